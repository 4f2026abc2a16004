/* Conflict names and the entry names they are built from: names come from
 * servers and other users, and so do the times (a file's mtime). Input: "path\nmodifier\n" and 8
 * bytes of time. A conflict name keeps the folder of the path and the extension of its last
 * component. */
#include "fuzz-support.h"

#include "vc-common.h"

#include <string.h>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quiet_logs();
    fuzz::Input in(data, size);
    std::string path = in.field(), modifier = in.field(), rest = in.rest();
    gint64 t = 0;
    memcpy(&t, rest.data(), std::min(rest.size(), sizeof(t)));

    nimb_dirent_name_is_valid(path.c_str(), (guint32) path.size());
    for (const char *m : {modifier.c_str(), (const char *) nullptr}) {
        char *name = gen_conflict_path(path.c_str(), m, t);
        FUZZ_CHECK(name != nullptr);
        const char *slash = strrchr(path.c_str(), '/');
        size_t dir_len = slash ? (size_t) (slash - path.c_str()) + 1 : 0;
        FUZZ_CHECK(strncmp(name, path.c_str(), dir_len) == 0);
        FUZZ_CHECK(strstr(name + dir_len, " (NBConflict ") != nullptr);
        const char *dot = strrchr(path.c_str() + dir_len, '.');
        if (dot)
            FUZZ_CHECK(g_str_has_suffix(name, dot));
        g_free(name);
    }
    return 0;
}
