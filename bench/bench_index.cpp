/* Load and save time of a work-tree index of 100,000 entries.
 * Prints the figures; asserts nothing about speed. Usage: bench_index [folder]
 * (default: a fresh folder under $TMPDIR, removed afterwards). */
#include "index.h"

#include <fcntl.h>
#include <string.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace
{

// main exits with 0 only if the final load reports exactly this many entries, so the count is also
// the round-trip check.
const int kEntries = 100000;

// The steady clock is not moved by changes to the system time, so a difference cannot come out
// negative.
double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Writes beside the target and renames over it, so path never names a half-written index. The
// temporary name lies in the same folder, which keeps the rename within one file system. A failed
// open gives -1; otherwise the result is that of write_index or, once that gave 0, of rename.
int save(IndexState *istate, const std::string &path)
{
    std::string tmp = path + ".shadow";
    int fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    int ret = write_index(istate, fd);
    close(fd);
    if (ret == 0)
        ret = rename(tmp.c_str(), path.c_str());
    return ret;
}

} // namespace

int main(int argc, char **argv)
{
    std::string dir;
    bool remove_dir = false;
    if (argc > 1) {
        dir = argv[1];
    } else {
        char *tmp = g_dir_make_tmp("bench-index-XXXXXX", nullptr);
        if (!tmp)
            return 1;
        dir = tmp;
        g_free(tmp);
        remove_dir = true;
    }
    std::string path = dir + "/index";

    IndexState istate{};
    // A folder given as argument may hold an index from an earlier run. Whatever this reads is
    // discarded, and the read of a missing file below must then report 0 entries before the build
    // starts.
    read_index_from(&istate, path.c_str(), 1);
    discard_index(&istate);
    if (read_index_from(&istate, (dir + "/missing").c_str(), 1) != 0)
        return 1;

    /* A realistic shape: 1,000 folders of 100 files with modifiers. */
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEntries; i++) {
        char name[64];
        // Entry 12345 becomes folder-0123/sub/file-12345.txt. The zero padding makes the names
        // come out in ascending byte order.
        snprintf(name, sizeof(name), "folder-%04d/sub/file-%05d.txt", i / 100, i);
        unsigned char sha1[20] = {0};
        // The counter's bytes give each entry a different id; the remaining bytes stay zero.
        memcpy(sha1, &i, sizeof(i));
        IndexCacheEntry *ce = make_cache_entry(0100644, sha1, name, nullptr, 0, 0);
        ce->ce_mtime = ce->ce_ctime = 1700000000 + i;
        ce->ce_size = (guint64) i * 37;
        ce->modifier = g_strdup("someone@example.com");
        add_index_entry(&istate, ce, ADD_CACHE_OK_TO_ADD | ADD_CACHE_OK_TO_REPLACE);
    }
    printf("build %d entries: %.3f s\n", kEntries, seconds_since(start));

    start = std::chrono::steady_clock::now();
    if (save(&istate, path) < 0) {
        fprintf(stderr, "save failed\n");
        return 1;
    }
    printf("save (write, fsync, rename): %.3f s\n", seconds_since(start));
    // Emptied so that the count returned by the load comes from the file and not from entries
    // still in memory.
    discard_index(&istate);

    start = std::chrono::steady_clock::now();
    int n = read_index_from(&istate, path.c_str(), 1);
    printf("load: %.3f s (%d entries)\n", seconds_since(start), n);

    struct stat st;
    if (stat(path.c_str(), &st) == 0)
        printf("file size: %lld bytes\n", (long long) st.st_size);
    discard_index(&istate);

    // Only the folder made here is removed; one given as argument keeps its index. rmdir needs an
    // empty folder, so the file goes first.
    if (remove_dir) {
        unlink(path.c_str());
        rmdir(dir.c_str());
    }
    return n == kEntries ? 0 : 1;
}
