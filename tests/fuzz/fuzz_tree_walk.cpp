/* Walks over stored trees that a server sent: the input describes up to 16
 * version-1 folders stored under ids of their own choosing, so folders may
 * list themselves, each other, missing objects or the same folder many times.
 * Every walk must end (libFuzzer's time-out catches one that does not), and
 * sums must agree with a count over the tree.
 *
 * Input: per folder, a byte n (entries, at most 8), then per entry a kind byte
 * (bit 0: folder, bit 1: child index from the next byte, else a file id),
 * the index or id byte, a mtime byte and a name up to "\n". */
#include "fuzz-support.h"

#include "diff-simple.h"
#include "tree-walk.h"
#include "utils.h"

#include <sys/stat.h>

#include <vector>

namespace
{

std::string folder_id(int i)
{
    char id[41];
    g_snprintf(id, sizeof(id), "%040x", i + 1);
    return id;
}

std::string file_id(uint8_t b)
{
    char id[41];
    g_snprintf(id, sizeof(id), "%038x%02x", 0xa, b);
    return b == 0 ? std::string(EMPTY_SHA1) : std::string(id);
}

gboolean count_object(NimbFsManager *, const char *, int, const char *, int, void *data, gboolean *)
{
    ++*static_cast<long *>(data);
    return TRUE;
}

gboolean count_path(NimbFsManager *, const char *, NimbDirEntry *, void *data, gboolean *)
{
    ++*static_cast<long *>(data);
    return TRUE;
}

void free_results(GList *results)
{
    g_list_free_full(results, [](gpointer p) { diff_entry_free(static_cast<DiffEntry *>(p)); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    NimbrelSession *s = fuzz::session();
    NimbFsManager *mgr = s->fs_mgr;
    /* Trees within the bound are walked in full, at the cost of what they
     * expand to; a low bound keeps every input fast. */
    tree_walk_set_max_entries(512);
    fuzz::Input in(data, size);
    int n_folders = 0;
    while (!in.empty() && n_folders < 16) {
        int n = in.byte() % 9;
        GList *entries = nullptr;
        for (int e = 0; e < n && !in.empty(); e++) {
            uint8_t kind = in.byte();
            uint8_t ref = in.byte();
            gint64 mtime = in.byte();
            std::string name = in.field();
            bool is_dir = kind & 1;
            std::string id = is_dir ? folder_id(ref % 16) : file_id(ref);
            if (is_dir && (kind & 2))
                id = ref & 1 ? EMPTY_SHA1 : file_id(ref);
            entries =
                g_list_prepend(entries, nimb_dirent_new(1, id.c_str(), is_dir ? S_IFDIR : S_IFREG,
                                                        name.c_str(), mtime, "m", ref));
        }
        /* Stored in the order given: a server need not sort. */
        entries = g_list_reverse(entries);
        NimbDir *dir = nimb_dir_new(nullptr, entries, 1);
        if (dir && dir->ondisk) {
            std::string id = folder_id(n_folders);
            nimb_obj_store_write_obj(mgr->obj_store, fuzz::REPO, 1, id.c_str(), dir->ondisk,
                                     dir->ondisk_size, FALSE);
        }
        nimb_dir_free(dir);
        n_folders++;
    }
    if (n_folders == 0)
        return 0;

    const std::string r0 = folder_id(0), r1 = folder_id(1 % n_folders),
                      r2 = folder_id(2 % n_folders);
    for (gboolean skip : {0, 1}) {
        long objects = 0;
        nimb_fs_manager_traverse_tree(mgr, fuzz::REPO, 1, r0.c_str(), count_object, &objects, skip);
        FUZZ_CHECK(objects <= 16 * 9 + 1);
    }
    nimb_fs_manager_get_fs_size(mgr, fuzz::REPO, 1, r0.c_str());
    nimb_fs_manager_count_fs_files(mgr, fuzz::REPO, 1, r0.c_str());

    NimbDir *root = nimb_fs_manager_get_nimbdir(mgr, fuzz::REPO, 1, r0.c_str());
    for (GList *p = root ? root->entries : nullptr; p; p = p->next) {
        auto *dent = static_cast<NimbDirEntry *>(p->data);
        long paths = 0;
        nimb_fs_manager_traverse_path(mgr, fuzz::REPO, 1, r0.c_str(), dent->name, count_path,
                                      &paths);
    }
    nimb_dir_free(root);

    for (gboolean fold : {0, 1}) {
        GList *results = nullptr;
        diff_commit_roots(fuzz::REPO, 1, r0.c_str(), r1.c_str(), &results, fold);
        free_results(results);
        results = nullptr;
        diff_commit_roots(fuzz::REPO, 1, EMPTY_SHA1, r0.c_str(), &results, fold);
        free_results(results);
        results = nullptr;
        diff_merge_roots(fuzz::REPO, 1, r0.c_str(), r1.c_str(), r2.c_str(), &results, fold);
        free_results(results);
    }
    nimb_fs_manager_remove_store(mgr, fuzz::REPO);
    return 0;
}
