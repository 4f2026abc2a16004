/* The work-tree index file as found on disk: reading must refuse or accept
 * without harm; what is accepted is written, read back to the same entries,
 * and written again to the same bytes. The first byte picks the library
 * version (bit 0: 0, or 1 with modifiers) and whether the target appends the
 * file's digest (bit 1). */
#include "fuzz-support.h"

#include "index/index.h"

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

namespace
{

std::string write_to(IndexState *istate, const std::string &path)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0);
    int ret = write_index(istate, fd);
    close(fd);
    if (ret < 0)
        return std::string();
    gchar *text = nullptr;
    gsize len = 0;
    FUZZ_CHECK(g_file_get_contents(path.c_str(), &text, &len, nullptr));
    std::string out(text, len);
    g_free(text);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quiet_logs();
    if (size < 1)
        return 0;
    const int version = data[0] & 1;
    const std::string in = fuzz::data_dir() + "/index", out = fuzz::data_dir() + "/index.out";
    std::string file(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] & 2) {
        /* Sealed here with its digest, so that changes reach the parser
         * instead of stopping at the digest check. */
        guint8 digest[20];
        gsize len = sizeof(digest);
        GChecksum *sum = g_checksum_new(G_CHECKSUM_SHA1);
        g_checksum_update(sum, (const guchar *) file.data(), file.size());
        g_checksum_get_digest(sum, digest, &len);
        g_checksum_free(sum);
        file.append(reinterpret_cast<const char *>(digest), sizeof(digest));
    }
    FUZZ_CHECK(g_file_set_contents(in.c_str(), file.data(), (gssize) file.size(), nullptr));

    IndexState istate;
    memset(&istate, 0, sizeof(istate));
    int count = read_index_from(&istate, in.c_str(), version);
    if (count < 0)
        return 0;
    for (unsigned i = 0; i < istate.cache_nr; i++) {
        index_name_exists(&istate, istate.cache[i]->name, FALSE);
        index_name_exists(&istate, istate.cache[i]->name, TRUE);
    }
    GList *top = list_dirents_from_index(&istate, "");
    g_list_free_full(top, (GDestroyNotify) index_dirent_free);

    /* Every index that reads can be saved again. */
    std::string first = write_to(&istate, out);
    FUZZ_CHECK(!first.empty());
    IndexState back;
    memset(&back, 0, sizeof(back));
    FUZZ_CHECK(read_index_from(&back, out.c_str(), version) == count);
    for (unsigned i = 0; i < istate.cache_nr; i++) {
        const IndexCacheEntry *a = istate.cache[i], *b = back.cache[i];
        FUZZ_CHECK(strcmp(a->name, b->name) == 0 && a->ce_mode == b->ce_mode &&
                   a->ce_size == b->ce_size && a->ce_mtime == b->ce_mtime &&
                   memcmp(a->sha1, b->sha1, 20) == 0 && g_strcmp0(a->modifier, b->modifier) == 0);
    }
    std::string second = write_to(&back, out);
    FUZZ_CHECK(first == second);

    remove_marked_cache_entries(&istate);
    discard_index(&istate);
    discard_index(&back);
    return 0;
}
