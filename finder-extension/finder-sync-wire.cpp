/*
 * Turns the raw bytes exchanged with the desktop client into the extension's records and back. A
 * request has one fixed size and is filled field by field at the offsets in the header, while a
 * watch-set payload is walked record by record, each starting where the last one ended. Nothing
 * here keeps state between calls.
 */
#include "finder-sync-wire.h"

#include "fm-host.h"

#include <cstring>

namespace fmext
{

namespace
{

// Library id (36) + text terminator + state + end.
const size_t kMinRecord = kFinderSyncRepoIdSize + 3;

} // namespace

// Empty fields inside the text are kept and only a trailing one is dropped: "a,,b," gives "a", ""
// and "b".
std::vector<std::string> split_string(const std::string &text, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// `at` moves only past a record found whole, so it never exceeds `length` and the unsigned `length
// - at` cannot wrap. A null payload gives an empty vector, not null.
std::vector<LocalRepo> *deserializeWatchSet(const char *payload, unsigned length)
{
    auto *repos = new std::vector<LocalRepo>();
    size_t at = 0;
    while (payload && length - at >= kMinRecord) {
        const char *record = payload + at;
        const char *text = record + kFinderSyncRepoIdSize;
        const char *end = payload + length;
        const char *zero = static_cast<const char *>(memchr(text, '\0', size_t(end - text)));
        // The state byte and the zero after it must lie inside the payload.
        if (!zero || end - zero < 3 || zero[2] != '\0')
            break;
        LocalRepo repo;
        repo.repo_id.assign(record, kFinderSyncRepoIdSize);
        // The flag is the last field: a folder name may hold a tab itself.
        std::string fields(text, zero);
        size_t tab = fields.rfind('\t');
        if (tab != std::string::npos) {
            repo.worktree = fields.substr(0, tab);
            repo.internal_link_supported =
                fields.compare(tab + 1, std::string::npos, "internal-link-supported") == 0;
        } else {
            repo.worktree = std::move(fields);
        }
        // Values 0 to 6 are taken as they are; 7 and above become SYNC_STATE_INVALID, so no value
        // outside the enum is stored.
        uint8_t state = uint8_t(zero[1]);
        repo.status = state <= LocalRepo::SYNC_STATE_UNKNOWN ? LocalRepo::SyncState(state)
                                                             : LocalRepo::SYNC_STATE_INVALID;
        repos->push_back(std::move(repo));
        at = size_t(zero + 3 - payload);
    }
    return repos;
}

bool buildRequest(uint32_t command, uint32_t id, bool with_reply, const char *repo_id,
                  const char *path, uint8_t out[kFinderSyncRequestSize])
{
    size_t path_len = path ? strlen(path) : 0;
    // A path of 1023 bytes still fits with its zero; 1024 is refused before `out` is touched.
    if (path_len >= kFinderSyncPathSize)
        return false;
    // The zero fill supplies the path's terminator and clears unused fields. An id of 36 bytes
    // fills its field with no zero after it.
    memset(out, 0, kFinderSyncRequestSize);
    NimbFmHeader h;
    h.bits = with_reply ? kFinderSyncReplyRequestBits : kFinderSyncOneWayBits;
    h.size = uint32_t(kFinderSyncRequestSize);
    h.local_port = with_reply ? kFinderSyncReplyPort : 0;
    h.id = id;
    nimb_fm_write_header(out, h);
    nimb_fm_put_u32(out + 24, kFinderSyncProtocolVersion);
    nimb_fm_put_u32(out + 28, command);
    if (repo_id)
        memcpy(out + kFinderSyncRepoIdOffset, repo_id, strnlen(repo_id, kFinderSyncRepoIdSize));
    if (path_len)
        memcpy(out + kFinderSyncPathOffset, path, path_len);
    return true;
}

} // namespace fmext
