/* Commit objects as a server or the store hands them over: parsing must
 * refuse or accept without harm, and what is accepted must be written so that
 * it reads back the same. */
#include "fuzz-support.h"

#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quiet_logs();
    const char *id = "0123456789abcdef0123456789abcdef01234567";
    NimbCommit *commit = nimb_commit_from_data(id, reinterpret_cast<const char *>(data), size);
    if (!commit)
        return 0;
    gsize len = 0;
    char *written = nimb_commit_to_data(commit, &len);
    FUZZ_CHECK(written != nullptr);
    NimbCommit *again = nimb_commit_from_data(id, written, len);
    FUZZ_CHECK(again != nullptr);
    gsize len2 = 0;
    char *rewritten = nimb_commit_to_data(again, &len2);
    FUZZ_CHECK(rewritten != nullptr && len2 == len && memcmp(written, rewritten, len) == 0);
    g_free(written);
    g_free(rewritten);
    nimb_commit_unref(commit);
    nimb_commit_unref(again);
    return 0;
}
