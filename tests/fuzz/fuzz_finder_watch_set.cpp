/* The extension's parser of a watch-set reply's payload, on any bytes: it
 * never reads past the payload (the input is an exact-size copy), and every
 * record it keeps is whole. */
#include "finder-sync-wire.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> payload(data, data + size);
    std::unique_ptr<std::vector<fmext::LocalRepo>> repos(
        fmext::deserializeWatchSet(payload.data(), unsigned(payload.size())));
    size_t used = 0;
    for (const fmext::LocalRepo &r : *repos) {
        if (r.repo_id.size() != 36 || r.status > fmext::LocalRepo::SYNC_STATE_INVALID ||
            r.worktree.find('\0') != std::string::npos)
            __builtin_trap();
        used += 39 + r.worktree.size();
    }
    if (used > size)
        __builtin_trap();
    fmext::split_string(std::string(payload.begin(), payload.end()), '\t');
    return 0;
}
