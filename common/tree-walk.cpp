/* Bounds on walks over a library's tree. See tree-walk.h. */
#include "tree-walk.h"

#include "fs-mgr.h"
#include "log.h"

#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace
{

std::atomic<gint64> max_entries{NIMB_TREE_MAX_ENTRIES};

} // namespace

bool nimb_tree_path_can_hold_entries(const char *path)
{
    size_t len = strlen(path);
    while (len > 0 && path[len - 1] == '/')
        len--;
    size_t start = len;
    while (start > 0 && path[start - 1] != '/')
        start--;
    /* The shortest entry below adds "/" and one byte. */
    return len - start <= NIMB_NAME_MAX && len + 2 < NIMB_PATH_MAX;
}

void tree_walk_set_max_entries(gint64 n)
{
    max_entries = n;
}

TreeWalkGuard::TreeWalkGuard(NimbFsManager *mgr, const char *repo_id, int version)
    : mgr_(mgr), repo_id_(repo_id ? repo_id : ""), version_(version)
{
}

void TreeWalkGuard::add_root(const char *dir_id)
{
    g_return_if_fail(n_roots_ < 3 && dir_id != nullptr);
    roots_[n_roots_++] = dir_id;
}

bool TreeWalkGuard::enter(int side, const char *dir_id, int depth)
{
    if (depth >= NIMB_TREE_MAX_DEPTH) {
        nimb_warning("Directory tree of repo %.8s too deep at %s.\n", repo_id_.c_str(), dir_id);
        return false;
    }
    /* A folder met for the first time costs one load; only repeated folders
     * can multiply the work, so only they pay for the count. The empty
     * folder, repeated in many trees, holds nothing to multiply. */
    if (strcmp(dir_id, EMPTY_SHA1) == 0)
        return true;
    std::string key = std::to_string(side) + ":" + dir_id;
    if (entered_.insert(std::move(key)).second || roots_checked_)
        return true;
    roots_checked_ = true;
    return check_roots();
}

bool TreeWalkGuard::check_roots()
{
    limit_ = max_entries;
    gint64 total = 0;
    for (int i = 0; i < n_roots_; i++) {
        gint64 n = expanded(roots_[i], 0);
        if (n < 0)
            return false;
        total = std::min(total + n, limit_ + 1);
    }
    if (total > limit_) {
        nimb_warning("Directory tree of repo %.8s repeats folders beyond %" G_GINT64_FORMAT
                     " entries.\n",
                     repo_id_.c_str(), limit_);
        return false;
    }
    return true;
}

/* Entries below and including the folder, along every path, saturated just
 * above the limit; -1 for a folder inside itself or too deep. A folder that
 * cannot be loaded counts as one: the walk reports it when it gets there. */
gint64 TreeWalkGuard::expanded(const std::string &dir_id, int depth)
{
    if (depth >= NIMB_TREE_MAX_DEPTH) {
        nimb_warning("Directory tree of repo %.8s too deep at %s.\n", repo_id_.c_str(),
                     dir_id.c_str());
        return -1;
    }
    auto known = sizes_.find(dir_id);
    if (known != sizes_.end())
        return known->second;
    if (!counting_.insert(dir_id).second) {
        nimb_warning("Folder %s of repo %.8s contains itself.\n", dir_id.c_str(), repo_id_.c_str());
        return -1;
    }
    gint64 total = 1;
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(mgr_, repo_id_.c_str(), version_, dir_id.c_str()));
    for (GList *p = dir ? dir->entries : nullptr; p; p = p->next) {
        auto *dent = static_cast<NimbDirEntry *>(p->data);
        gint64 n = 1;
        if (S_ISDIR(dent->mode)) {
            n = expanded(dent->id, depth + 1);
            if (n < 0) {
                counting_.erase(dir_id);
                return -1;
            }
        }
        total = std::min(total + n, limit_ + 1);
    }
    counting_.erase(dir_id);
    sizes_[dir_id] = total;
    return total;
}
