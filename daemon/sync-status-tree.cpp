/* Sync status trees and the table of active paths. See sync-status-tree.h. */
#include "sync-status-tree.h"

#include "log.h"

#include <string.h>

#include <string>
#include <vector>

namespace
{

const int S_IFDIR_BITS = 0x4000;

bool is_dir_mode(int mode)
{
    return (mode & 0xF000) == S_IFDIR_BITS;
}

SyncStatusDir *dir_new();

void dirent_free(gpointer p)
{
    auto *dirent = static_cast<SyncStatusDirent *>(p);
    if (dirent->subdir) {
        g_hash_table_destroy(dirent->subdir->dirents);
        g_free(dirent->subdir);
    }
    g_free(dirent->name);
    g_free(dirent);
}

SyncStatusDir *dir_new()
{
    auto *dir = g_new0(SyncStatusDir, 1);
    dir->dirents = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, dirent_free);
    return dir;
}

SyncStatusDirent *dirent_new(const std::string &name, int mode)
{
    auto *dirent = g_new0(SyncStatusDirent, 1);
    dirent->name = g_strdup(name.c_str());
    dirent->mode = mode;
    if (is_dir_mode(mode))
        dirent->subdir = dir_new();
    return dirent;
}

/* Components between "/"; empty ones (doubled or outer slashes) dropped. */
std::vector<std::string> split_path(const char *path)
{
    std::vector<std::string> out;
    for (const char *p = path; *p;) {
        const char *end = strchrnul(p, '/');
        if (end > p)
            out.emplace_back(p, end);
        p = *end ? end + 1 : end;
    }
    return out;
}

void del_recursive(SyncStatusDir *dir, const std::vector<std::string> &comps, size_t i)
{
    auto *dirent =
        static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
    if (!dirent)
        return;
    bool last = i + 1 == comps.size();
    if (dirent->subdir) {
        if (!last)
            del_recursive(dirent->subdir, comps, i + 1);
        if (g_hash_table_size(dirent->subdir->dirents) == 0)
            g_hash_table_remove(dir->dirents, comps[i].c_str());
    } else if (last) {
        g_hash_table_remove(dir->dirents, comps[i].c_str());
    }
}

} // namespace

SyncStatusTree *sync_status_tree_new(void)
{
    auto *tree = g_new0(SyncStatusTree, 1);
    tree->root = dir_new();
    return tree;
}

void sync_status_tree_free(SyncStatusTree *tree)
{
    if (!tree)
        return;
    g_hash_table_destroy(tree->root->dirents);
    g_free(tree->root);
    g_free(tree);
}

void sync_status_tree_add(SyncStatusTree *tree, const char *path, int mode)
{
    std::vector<std::string> comps = split_path(path);
    SyncStatusDir *dir = tree->root;
    for (size_t i = 0; i < comps.size(); i++) {
        bool last = i + 1 == comps.size();
        auto *dirent =
            static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
        if (dirent) {
            if (!dirent->subdir || last)
                return;
        } else {
            dirent = dirent_new(comps[i], last ? mode : S_IFDIR_BITS);
            g_hash_table_insert(dir->dirents, g_strdup(comps[i].c_str()), dirent);
            if (last)
                return;
        }
        dir = dirent->subdir;
    }
}

void sync_status_tree_del(SyncStatusTree *tree, const char *path)
{
    std::vector<std::string> comps = split_path(path);
    if (!comps.empty())
        del_recursive(tree->root, comps, 0);
}

gboolean sync_status_tree_exists(SyncStatusTree *tree, const char *path)
{
    std::vector<std::string> comps = split_path(path);
    if (comps.empty())
        return FALSE;
    SyncStatusDir *dir = tree->root;
    for (size_t i = 0; i < comps.size(); i++) {
        bool last = i + 1 == comps.size();
        auto *dirent =
            static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
        if (!dirent)
            return FALSE;
        if (!dirent->subdir || last)
            return last ? TRUE : FALSE;
        dir = dirent->subdir;
    }
    return FALSE;
}
