/* Walks over a library's tree, their bounds and lookups by path. See
 * tree-walk.h. */
#include "tree-walk.h"

#include "fs-mgr.h"
#include "log.h"
#include "owned.h"
#include "store-env.h"

#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace
{

// Atomic because tree_walk_set_max_entries may store a new bound while a walk on another thread
// reads it in check_roots.
std::atomic<gint64> max_entries{NIMB_TREE_MAX_ENTRIES};

} // namespace

// Measures the last name of the path with trailing slashes left out. For "a/bc//" len drops from 6
// to 4 and start stops at 2, so the name is 2 bytes long. A path of slashes alone gives a name of
// 0 bytes and passes.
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

// Takes effect for counts that start afterwards; a guard that has already copied the bound into
// limit_ keeps the old one.
void tree_walk_set_max_entries(gint64 n)
{
    max_entries = n;
}

// Loads nothing. A null repo_id becomes an empty string because std::string must not be built from
// a null pointer.
TreeWalkGuard::TreeWalkGuard(NimbFsManager *mgr, const char *repo_id, int version)
    : mgr_(mgr), repo_id_(repo_id ? repo_id : ""), version_(version)
{
}

// Takes at most three roots; a further one is logged by GLib and dropped. Every root has to be
// added before the first enter that meets a repeated folder, since the roots are counted just once
// per guard.
void TreeWalkGuard::add_root(const char *dir_id)
{
    g_return_if_fail(n_roots_ < 3 && dir_id != nullptr);
    roots_[n_roots_++] = dir_id;
}

// Called before a folder is loaded. A caller has to end its walk at the first false: the count is
// not run again, so later calls would let repeated folders through.
bool TreeWalkGuard::enter(int side, const char *dir_id, int depth)
{
    // The starting folder has depth 0, so depths 0 to NIMB_TREE_MAX_DEPTH - 1 are allowed. This
    // also bounds the recursion of the caller.
    if (depth >= NIMB_TREE_MAX_DEPTH) {
        nimb_warning("Directory tree of repo %.8s too deep at %s.\n", repo_id_.c_str(), dir_id);
        return false;
    }
    /* A folder met for the first time costs one load; only repeated folders
     * can multiply the work, so only they pay for the count. The empty
     * folder, repeated in many trees, holds nothing to multiply. */
    if (strcmp(dir_id, EMPTY_SHA1) == 0)
        return true;
    // The side keeps trees that are walked together apart: "0:" and "1:" in front of the same id
    // are two keys, so a folder present once in each tree is not taken for a repeated one.
    std::string key = std::to_string(side) + ":" + dir_id;
    // The second member is false when the key was there already. Once the roots have been counted
    // and found within the bound, repeats need no further check, as the count covered every path
    // below the roots.
    if (entered_.insert(std::move(key)).second || roots_checked_)
        return true;
    // Set before counting, so the cost of the full count is paid at most once.
    roots_checked_ = true;
    return check_roots();
}

// Adds up the expanded sizes of all roots and compares the sum with the bound. Each folder is
// loaded once for this, however many paths lead to it, because expanded remembers its results.
bool TreeWalkGuard::check_roots()
{
    // Copied once so that the capping in expanded and the comparison below use the same bound even
    // if the setting changes meanwhile.
    limit_ = max_entries;
    gint64 total = 0;
    for (int i = 0; i < n_roots_; i++) {
        gint64 n = expanded(roots_[i], 0);
        if (n < 0)
            return false;
        // Capping at limit_ + 1 keeps the sum from growing towards overflow and still shows that
        // the bound was passed. With a limit of 10, 8 + 7 is stored as 11, which is refused below.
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
    // A finished folder is answered from here, so the work grows with the number of distinct
    // folders and not of paths. A folder with two files counts 3; a parent that lists it twice
    // counts 1 + 3 + 3 = 7 after two loads. Depth is not looked at again below a remembered
    // folder; enter still checks it for each folder the walk goes into.
    auto known = sizes_.find(dir_id);
    if (known != sizes_.end())
        return known->second;
    // counting_ holds the folders between the root and this one. Finding the id there means the
    // recursion came back to a folder that is not finished, which would never end.
    if (!counting_.insert(dir_id).second) {
        nimb_warning("Folder %s of repo %.8s contains itself.\n", dir_id.c_str(), repo_id_.c_str());
        return -1;
    }
    // Starts with the folder itself; if the load fails the loop does not run and this 1 is the
    // result.
    gint64 total = 1;
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(mgr_, repo_id_.c_str(), version_, dir_id.c_str()));
    for (GList *p = dir ? dir->entries : nullptr; p; p = p->next) {
        auto *dent = static_cast<NimbDirEntry *>(p->data);
        gint64 n = 1;
        if (S_ISDIR(dent->mode)) {
            n = expanded(dent->id, depth + 1);
            if (n < 0) {
                // Taken out on failure too, so that counting_ names only folders still open on the
                // recursion path.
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

/* ---- lookups by path ---- */

NimbDir *nimb_fs_manager_get_nimbdir_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error)
{
    // Walks down from the root with one load for each name in the path. The caller can tell a
    // folder object that cannot be loaded (NIMB_ERR_DIR_MISSING) from a name that is not in the
    // tree (NIMB_ERR_PATH_NO_EXIST).
    g_return_val_if_fail(root_id && path, NULL);
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(mgr, repo_id, version, root_id));
    if (!dir) {
        g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_DIR_MISSING, "directory is missing");
        return NULL;
    }
    GStrvPtr parts(g_strsplit(path, "/", 0));
    for (char **part = parts.get(); *part; part++) {
        // Leading, doubled and trailing slashes give empty parts: "/a//b/" splits into "", "a",
        // "", "b", "". Skipping them makes it equal to "a/b", and "" or "/" leaves the root folder
        // as the result.
        if (**part == '\0')
            continue;
        const NimbDirEntry *found = NULL;
        for (GList *p = dir->entries; p; p = p->next) {
            auto *dent = (const NimbDirEntry *) p->data;
            // Only folders match, so a path that leads through a file ends as one that does not
            // exist.
            if (S_ISDIR(dent->mode) && nimb_dirent_name_equals(dent, *part)) {
                found = dent;
                break;
            }
        }
        if (!found) {
            g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_PATH_NO_EXIST, "Path does not exists %s",
                        path);
            return NULL;
        }
        // `found` points into the folder that reset frees. The new folder is loaded from found->id
        // before that happens; `found` must not be used after this line.
        dir.reset(nimb_fs_manager_get_nimbdir(mgr, repo_id, version, found->id));
        if (!dir) {
            g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_DIR_MISSING, "directory is missing");
            return NULL;
        }
    }
    // Ownership passes to the caller.
    return dir.release();
}

NimbDir *nimb_fs_manager_get_nimbdir_sorted_by_path(NimbFsManager *mgr, const char *repo_id,
                                                    int version, const char *root_id,
                                                    const char *path)
{
    // No error is asked for, so a missing path and a folder that cannot be loaded look the same to
    // callers of this function.
    NimbDir *dir = nimb_fs_manager_get_nimbdir_by_path(mgr, repo_id, version, root_id, path, NULL);
    nimb_dir_sort_v0(dir, version);
    return dir;
}

NimbDirEntry *nimb_fs_manager_get_dirent_by_path(NimbFsManager *mgr, const char *repo_id,
                                                 int version, const char *root_id, const char *path,
                                                 GError **error)
{
    g_return_val_if_fail(root_id && path, NULL);
    // The path should come without a trailing slash: for "a/b/" GLib returns the parent "a/b" and
    // the name "b", which would look for b inside itself.
    GStr parent(g_path_get_dirname(path));
    GStr name(g_path_get_basename(path));
    NimbDirPtr dir;
    // GLib returns "." for a path without a slash, which means the entry is in the root. For "/a"
    // the parent is "/", which the lookup by path resolves to the root as well.
    if (strcmp(parent.get(), ".") == 0) {
        dir.reset(nimb_fs_manager_get_nimbdir(mgr, repo_id, version, root_id));
        if (!dir)
            g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_DIR_MISSING, "directory is missing");
    } else {
        dir.reset(nimb_fs_manager_get_nimbdir_by_path(mgr, repo_id, version, root_id, parent.get(),
                                                      error));
    }
    if (!dir) {
        nimb_warning("dir %s doesn't exist in repo %.8s.\n", parent.get(), repo_id);
        return NULL;
    }
    for (GList *p = dir->entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        // The entry belongs to `dir`, which is freed on return, so the caller gets a copy of its
        // own.
        if (nimb_dirent_name_equals(dent, name.get()))
            return nimb_dirent_dup(dent);
    }
    // The parent exists but has no such entry: NULL with `error` left unset, so callers have to
    // test the result and not the error.
    return NULL;
}

char *nimb_fs_manager_path_to_obj_id(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *root_id, const char *path, guint32 *mode,
                                     GError **error)
{
    g_return_val_if_fail(root_id && path, NULL);
    // A private copy, since trailing slashes and the last separator are overwritten with zero
    // bytes below.
    GStr copy(g_strdup(path));
    size_t len = strlen(copy.get());
    while (len > 0 && copy.get()[len - 1] == '/')
        copy.get()[--len] = '\0';
    // The root has no entry that could supply a mode, so only the folder type bit is reported,
    // without permission bits.
    if (len == 0) {
        if (mode)
            *mode = S_IFDIR;
        return g_strdup(root_id);
    }

    NimbDirPtr dir;
    const char *name;
    // Splits at the last slash: "a/b/c" becomes the parent "a/b" and the name "c". For "/c" the
    // parent is empty, which resolves to the root. `name` points into the copy and lives as long
    // as it does.
    char *slash = strrchr(copy.get(), '/');
    if (slash) {
        *slash = '\0';
        name = slash + 1;
        // A local error is needed because `error` may be NULL while the code is still examined
        // below: a path that is simply absent is an ordinary answer and gets no warning.
        GError *tmp = NULL;
        dir.reset(
            nimb_fs_manager_get_nimbdir_by_path(mgr, repo_id, version, root_id, copy.get(), &tmp));
        if (!dir) {
            if (tmp && tmp->code != NIMB_ERR_PATH_NO_EXIST)
                nimb_warning("Failed to get dir for %s.\n", path);
            // Hands the error to the caller, or frees it when the caller passed NULL.
            g_propagate_error(error, tmp);
            return NULL;
        }
    } else {
        name = copy.get();
        dir.reset(nimb_fs_manager_get_nimbdir(mgr, repo_id, version, root_id));
        if (!dir) {
            nimb_warning("Failed to find root dir %s.\n", root_id);
            g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_GENERAL, " ");
            return NULL;
        }
    }
    for (GList *p = dir->entries; p; p = p->next) {
        auto *dent = (const NimbDirEntry *) p->data;
        // An entry whose id is not valid is passed over as if it were absent, and the search goes
        // on.
        if (is_object_id_valid(dent->id) && nimb_dirent_name_equals(dent, name)) {
            if (mode)
                *mode = dent->mode;
            return g_strdup(dent->id);
        }
    }
    return NULL;
}

char *nimb_fs_manager_get_nimbrel_id_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error)
{
    guint32 mode = 0;
    char *id = nimb_fs_manager_path_to_obj_id(mgr, repo_id, version, root_id, path, &mode, error);
    // The path names a folder, which is not what was asked for: the id is freed and NULL returned
    // without an error.
    if (id && S_ISDIR(mode)) {
        g_free(id);
        return NULL;
    }
    return id;
}

char *nimb_fs_manager_get_nimbdir_id_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error)
{
    guint32 mode = 0;
    char *id = nimb_fs_manager_path_to_obj_id(mgr, repo_id, version, root_id, path, &mode, error);
    // The counterpart for folders. An empty path or "/" passes, because the root is reported with
    // S_IFDIR.
    if (id && !S_ISDIR(mode)) {
        g_free(id);
        return NULL;
    }
    return id;
}

/* ---- walks ---- */

namespace
{

/* A hard failure of a tree walk: the tree itself is unsound (too deep), so
 * skip_errors does not apply. */
const int WALK_ABORT = -2;

// What all levels of one traverse_dir recursion share. Only folders are recorded in `visited`; a
// file listed in several places is reported each time.
struct TreeWalk {
    NimbFsManager *mgr;
    const char *repo_id;
    int version;
    TraverseFSTreeCallback callback;
    void *user_data;
    gboolean skip_errors;
    /* Ids name content: a folder met again holds what was walked already,
     * and a folder inside itself is met again before its contents. */
    std::unordered_set<std::string> visited;
};

// Reports the folder before its contents. Returns 0 to go on, -1 for an error that skip_errors
// would have tolerated, and WALK_ABORT for one that it does not.
int traverse_dir(TreeWalk &w, const char *dir_id, int depth)
{
    if (depth >= NIMB_TREE_MAX_DEPTH) {
        nimb_warning("Directory tree of repo %.8s too deep at %s.\n", w.repo_id, dir_id);
        return WALK_ABORT;
    }
    // Recorded before the callback and the load, so that a folder containing itself ends here at
    // the second meeting instead of recursing.
    if (!w.visited.insert(dir_id).second)
        return 0;
    gboolean stop = FALSE;
    // With skip_errors a failed callback does not keep the walk out of the folder; `stop` is still
    // respected.
    if (!w.callback(w.mgr, w.repo_id, w.version, dir_id, NIMB_METADATA_TYPE_DIR, w.user_data,
                    &stop) &&
        !w.skip_errors)
        return -1;
    // Leaves out only what lies below this folder. Returning 0 lets the parent go on with its next
    // entry.
    if (stop)
        return 0;

    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(w.mgr, w.repo_id, w.version, dir_id));
    if (!dir) {
        nimb_warning("[fs-mgr]get nimbdir %s failed\n", dir_id);
        return w.skip_errors ? 0 : -1;
    }
    for (GList *p = dir->entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        if (S_ISDIR(dent->mode)) {
            int ret = traverse_dir(w, dent->id, depth + 1);
            // WALK_ABORT is passed up through every level whatever skip_errors says.
            if (ret == WALK_ABORT || (ret < 0 && !w.skip_errors))
                return ret;
        } else if (S_ISREG(dent->mode) && strcmp(dent->id, EMPTY_SHA1) != 0) {
            /* stop has no meaning for a file */
            gboolean file_stop = FALSE;
            if (!w.callback(w.mgr, w.repo_id, w.version, dent->id, NIMB_METADATA_TYPE_FILE,
                            w.user_data, &file_stop) &&
                !w.skip_errors)
                return -1;
        }
    }
    return 0;
}

// Unlike traverse_dir this reports every path, so a folder listed twice is walked twice; the guard
// is what bounds that work. `path` and `dent` belong to the calling frame, so a callback that
// wants to keep them has to copy them.
int traverse_path_entry(NimbFsManager *mgr, const char *repo_id, int version, const char *path,
                        NimbDirEntry *dent, TraverseFSPathCallback callback, void *user_data,
                        TreeWalkGuard &guard, int depth, GList **refused)
{
    gboolean stop = FALSE;
    // A callback that returns false ends the whole walk with -1, while `stop` only keeps it out of
    // this folder.
    if (!callback(mgr, path, dent, user_data, &stop))
        return -1;
    if (stop || !S_ISDIR(dent->mode))
        return 0;
    /* The callback has seen the folder; what lies below a name or a path
     * no file system takes is never a path either. Not going in keeps every
     * path of the walk, and so its memory, bounded. */
    if (!nimb_tree_path_can_hold_entries(path)) {
        nimb_warning("Not entering folder %.300s of repo %.8s: name or path too long.\n", path,
                     repo_id);
        return 0;
    }

    // Asked before the load, so a refused folder costs nothing more. The side is 0 throughout
    // because a single tree is walked.
    if (!guard.enter(0, dent->id, depth))
        return -1;
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(mgr, repo_id, version, dent->id));
    if (!dir) {
        nimb_warning("get nimbdir %s:%s failed\n", repo_id, dent->id);
        return -1;
    }
    for (GList *p = dir->entries; p; p = p->next) {
        auto *child = (NimbDirEntry *) p->data;
        // Entries that are neither folders nor regular files are left out without a warning.
        if (!S_ISDIR(child->mode) && !S_ISREG(child->mode))
            continue;
        // Has to come before the name is joined to the path below. A refused entry is skipped
        // together with all it holds, and the walk goes on with its siblings.
        if (!nimb_dirent_name_fits_path(child->name, child->name_len)) {
            GStr shown(g_strescape(child->name, NULL));
            nimb_warning("Refusing entry with invalid name \"%.300s\" in %.300s of repo %.8s.\n",
                         shown.get(), path, repo_id);
            if (refused)
                *refused = g_list_prepend(
                    *refused, nimb_dirent_shown_path((std::string(path) + "/").c_str(), child));
            continue;
        }
        std::string child_path = std::string(path) + "/" + child->name;
        if (S_ISDIR(child->mode)) {
            if (traverse_path_entry(mgr, repo_id, version, child_path.c_str(), child, callback,
                                    user_data, guard, depth + 1, refused) < 0)
                return -1;
        } else {
            // Required by the callback's signature; its value is not read, as a file has nothing
            // below it.
            gboolean file_stop = FALSE;
            if (!callback(mgr, child_path.c_str(), child, user_data, &file_stop))
                return -1;
        }
    }
    return 0;
}

/* A sum over the regular files of a tree. Identical folders hold identical
 * sums, so each folder is summed once per walk however often the tree lists
 * it; a folder inside itself fails the walk. */
struct TreeSum {
    NimbFsManager *mgr;
    const char *repo_id;
    int version;
    /* The value of one regular file of the folder, or -1. */
    gint64 (*file_value)(TreeSum &s, NimbDir *dir, NimbDirEntry *dent);
    // Finished folders with their sums.
    std::unordered_map<std::string, gint64> sums;
    // Folders whose sum is still being built, from the root down to the current one.
    std::unordered_set<std::string> on_path;
};

// Any failure below makes the whole sum -1. The early returns leave on_path as it is, which is
// fine because the TreeSum is used for one walk and then dropped.
gint64 sum_tree(TreeSum &s, const char *dir_id, int depth)
{
    if (depth >= NIMB_TREE_MAX_DEPTH) {
        nimb_warning("Directory tree of repo %.8s too deep at %s.\n", s.repo_id, dir_id);
        return -1;
    }
    // A folder with the sum 5 that is listed twice adds 10 to its parent but is loaded once.
    auto known = s.sums.find(dir_id);
    if (known != s.sums.end())
        return known->second;
    if (!s.on_path.insert(dir_id).second) {
        nimb_warning("Folder %s of repo %.8s contains itself.\n", dir_id, s.repo_id);
        return -1;
    }
    // A folder that cannot be loaded fails the sum, since a total without it would be wrong;
    // TreeWalkGuard::expanded, which only estimates work, counts such a folder as one entry.
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(s.mgr, s.repo_id, s.version, dir_id));
    if (!dir)
        return -1;
    gint64 total = 0;
    for (GList *p = dir->entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        gint64 n;
        if (S_ISREG(dent->mode))
            n = s.file_value(s, dir.get(), dent);
        else if (S_ISDIR(dent->mode))
            n = sum_tree(s, dent->id, depth + 1);
        else
            continue;
        /* Values are as the server sent them; a sum that does not fit is a
         * damaged tree. */
        if (n < 0)
            return -1;
        // The builtin returns true when the exact sum does not fit in 64 bits; the wrapped value
        // it leaves in `total` is not used.
        if (__builtin_add_overflow(total, n, &total)) {
            nimb_warning("Size of dir %s does not fit.\n", dir_id);
            return -1;
        }
    }
    // Moves the folder from open to finished, so that a later listing of it is answered from
    // `sums` and not mistaken for a loop.
    s.on_path.erase(dir_id);
    s.sums[dir_id] = total;
    return total;
}

gint64 file_size_value(TreeSum &s, NimbDir *dir, NimbDirEntry *dent)
{
    if (dir->version > 0) /* the entry carries the size */
        return dent->size;
    // With version 0 the size is read from the file object itself, at the cost of one load for
    // each listed file. If that object cannot be loaded, -1 makes sum_tree fail.
    NimbFileRef f(nimb_fs_manager_get_nimbrel(s.mgr, s.repo_id, s.version, dent->id));
    return f ? f->file_size : -1;
}

// Makes sum_tree count files: each regular entry adds 1, so a file listed in two folders counts
// twice.
gint64 file_count_value(TreeSum &, NimbDir *, NimbDirEntry *)
{
    return 1;
}

// Callback for nimb_fs_manager_traverse_tree that gathers the block ids of every file. Folders are
// accepted without action so that the walk goes into them.
gboolean collect_blocks(NimbFsManager *mgr, const char *repo_id, int version, const char *obj_id,
                        int type, void *user_data, gboolean *stop)
{
    (void) stop;
    if (type != NIMB_METADATA_TYPE_FILE)
        return TRUE;
    NimbFileRef f(nimb_fs_manager_get_nimbrel(mgr, repo_id, version, obj_id));
    if (!f) {
        nimb_warning("[fs mgr] Failed to find file %s.\n", obj_id);
        // Ends the walk, as nimb_fs_manager_populate_blocklist passes FALSE for skip_errors.
        return FALSE;
    }
    for (guint32 i = 0; i < f->n_blocks; i++)
        block_list_insert((BlockList *) user_data, f->blk_sha1s[i]);
    return TRUE;
}

} // namespace

int nimb_fs_manager_traverse_tree(NimbFsManager *mgr, const char *repo_id, int version,
                                  const char *root_id, TraverseFSTreeCallback callback,
                                  void *user_data, gboolean skip_errors)
{
    g_return_val_if_fail(root_id && callback, -1);
    // An empty tree succeeds at once, without a call to the callback and without a load.
    if (strcmp(root_id, EMPTY_SHA1) == 0)
        return 0;
    TreeWalk walk{mgr, repo_id, version, callback, user_data, skip_errors, {}};
    // WALK_ABORT stays internal; callers see -1 for either kind of failure.
    return traverse_dir(walk, root_id, 0) < 0 ? -1 : 0;
}

int nimb_fs_manager_traverse_path(NimbFsManager *mgr, const char *repo_id, int version,
                                  const char *root_id, const char *path,
                                  TraverseFSPathCallback callback, void *user_data)
{
    // Refused entries are then only logged, not collected.
    return nimb_fs_manager_traverse_path_refused(mgr, repo_id, version, root_id, path, callback,
                                                 user_data, NULL);
}

int nimb_fs_manager_traverse_path_refused(NimbFsManager *mgr, const char *repo_id, int version,
                                          const char *root_id, const char *path,
                                          TraverseFSPathCallback callback, void *user_data,
                                          GList **refused)
{
    g_return_val_if_fail(root_id && path && callback, -1);
    NimbDirentPtr dent(
        nimb_fs_manager_get_dirent_by_path(mgr, repo_id, version, root_id, path, NULL));
    if (!dent) {
        nimb_warning("Failed to get dirent for %.8s:%s.\n", repo_id, path);
        return -1;
    }
    // Only a folder is given as a root: for a single file the walk reports one path and never asks
    // the guard.
    TreeWalkGuard guard(mgr, repo_id, version);
    if (S_ISDIR(dent->mode))
        guard.add_root(dent->id);
    GList *found = NULL;
    int rc = traverse_path_entry(mgr, repo_id, version, path, dent.get(), callback, user_data,
                                 guard, 0, refused ? &found : NULL);
    // Entries were prepended during the walk, so the list is reversed into walk order and appended
    // to what the caller already holds. This happens on failure too, so `*refused` has to be NULL
    // or a valid list on entry, and the caller owns the result.
    if (refused)
        *refused = g_list_concat(*refused, g_list_reverse(found));
    return rc;
}

int nimb_fs_manager_populate_blocklist(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *root_id, BlockList *bl)
{
    // On -1 the list may already hold the blocks of the files met before the failure.
    return nimb_fs_manager_traverse_tree(mgr, repo_id, version, root_id, collect_blocks, bl, FALSE);
}

gint64 nimb_fs_manager_get_file_size(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *file_id)
{
    (void) mgr;
    // Reads from the store that the installed table names and not from `mgr`, so the program must
    // have called nimb_store_env_set first.
    NimbFileRef f(
        nimb_fs_manager_get_nimbrel(nimb_store_env()->fs_mgr(), repo_id, version, file_id));
    if (!f) {
        nimb_warning("Couldn't get file %s:%s\n", repo_id, file_id);
        return -1;
    }
    return f->file_size;
}

gint64 nimb_fs_manager_get_fs_size(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *root_id)
{
    g_return_val_if_fail(root_id != NULL, -1);
    if (strcmp(root_id, EMPTY_SHA1) == 0)
        return 0;
    // Starts with empty maps, so sums are shared within this one walk and not between calls.
    TreeSum sum{mgr, repo_id, version, file_size_value, {}, {}};
    return sum_tree(sum, root_id, 0);
}

int nimb_fs_manager_count_fs_files(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *root_id)
{
    g_return_val_if_fail(root_id != NULL, -1);
    if (strcmp(root_id, EMPTY_SHA1) == 0)
        return 0;
    TreeSum sum{mgr, repo_id, version, file_count_value, {}, {}};
    gint64 n = sum_tree(sum, root_id, 0);
    // The count is kept in 64 bits and has to fit the int returned. A failure of sum_tree is -1,
    // which passes this test and is returned unchanged.
    if (n > G_MAXINT) {
        nimb_warning("Repo %.8s holds too many files to count.\n", repo_id);
        return -1;
    }
    return (int) n;
}
