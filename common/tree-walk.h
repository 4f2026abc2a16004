/* Walks over a library's tree of directory objects, the sizes they add up
 * and lookups by path, with the bounds every walk keeps. Trees come
 * from servers and other users: a folder may list itself, a chain may be far
 * deeper than any path, and folders that each list the same folder twice
 * expand to 2^depth entries. Every recursive walk takes one TreeWalkGuard,
 * which fails the whole walk on such a tree before it costs more than
 * loading each folder once. A guard belongs to one walk on one thread.
 *
 * Every walk fails as a whole (skip_errors or not) below 2048 folders (half the
 * longest path). Walks that need each folder once (traverse_tree, sizes, file
 * counts) go into each folder id once per walk, so a folder inside itself ends
 * there and repeated folders cost one load. Walks that report paths (the tree
 * diff, traverse_path) take a TreeWalkGuard: the first time a walk enters a
 * folder id it has entered before, it counts the roots' entries along every
 * path, loading each folder once, and fails on a folder inside itself or more
 * than 2^24 entries; a walk of a tree without repeated folders pays nothing for
 * this. They report a folder whose name is longer than 255 bytes or below which
 * every path would reach 4096 bytes, but never go into it (the checkout records
 * it as an invalid path, sync error 6), so each level's path, and the walk's
 * memory, stay bounded. The two-way diff reports such a folder, when it is new
 * or changed, as added; a walk whose callback asks to go into one fails. */
#ifndef NIMB_TREE_WALK_H
#define NIMB_TREE_WALK_H

#include <glib.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "fs-mgr.h"
#include "utils.h"

/* ---- lookups by path ("/"-separated, relative to the root; empty
 * components skipped) ---- */

/* The directory at the path, or NULL with NIMB_ERR_DIR_MISSING (a directory
 * cannot be loaded) or NIMB_ERR_PATH_NO_EXIST (no directory entry of a
 * component's name). */
NimbDir *nimb_fs_manager_get_nimbdir_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error);
NimbDir *nimb_fs_manager_get_nimbdir_sorted_by_path(NimbFsManager *mgr, const char *repo_id,
                                                    int version, const char *root_id,
                                                    const char *path);
/* Copy of the entry at the path (free with nimb_dirent_free), or NULL. */
NimbDirEntry *nimb_fs_manager_get_dirent_by_path(NimbFsManager *mgr, const char *repo_id,
                                                 int version, const char *root_id, const char *path,
                                                 GError **error);
/* Newly allocated id of the object at the path and its mode; NULL with an
 * error when a folder on the way is missing, NULL without one when only the
 * last component is. "" and "/" name the root. */
char *nimb_fs_manager_path_to_obj_id(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *root_id, const char *path, guint32 *mode,
                                     GError **error);
/* The id when the path names a non-directory / a directory, else NULL. */
char *nimb_fs_manager_get_nimbrel_id_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error);
char *nimb_fs_manager_get_nimbdir_id_by_path(NimbFsManager *mgr, const char *repo_id, int version,
                                             const char *root_id, const char *path, GError **error);

/* ---- walks and sizes ---- */

/* Called for every directory (type 3) and non-empty regular file (type 1) of a
 * tree walk; TRUE on success. Setting *stop on a directory keeps the walk out
 * of it. */
typedef gboolean (*TraverseFSTreeCallback)(NimbFsManager *mgr, const char *repo_id, int version,
                                           const char *obj_id, int type, void *user_data,
                                           gboolean *stop);
/* Walks the tree below root_id, every directory before its contents. 0 or -1
 * (the first failure, unless skip_errors). The all-zero root gives 0. */
int nimb_fs_manager_traverse_tree(NimbFsManager *mgr, const char *repo_id, int version,
                                  const char *root_id, TraverseFSTreeCallback callback,
                                  void *user_data, gboolean skip_errors);

/* Called with the path and the entry of everything a path walk meets; the
 * entry is borrowed for the call. TRUE on success. */
typedef gboolean (*TraverseFSPathCallback)(NimbFsManager *mgr, const char *path, NimbDirEntry *dent,
                                           void *user_data, gboolean *stop);
/* Walks the entry at the path and, for a directory, everything below it. An
 * entry whose name does not fit a path (nimb_dirent_name_fits_path) is passed
 * over with a warning. 0 or -1. */
int nimb_fs_manager_traverse_path(NimbFsManager *mgr, const char *repo_id, int version,
                                  const char *root_id, const char *path,
                                  TraverseFSPathCallback callback, void *user_data);
/* As above; each entry passed over for its name is also appended to
 * *refused, in walk order, as the path a user reads (nimb_dirent_shown_path;
 * the caller frees each with g_free), so that whoever writes the walk's
 * paths can tell the user what it leaves out. */
int nimb_fs_manager_traverse_path_refused(NimbFsManager *mgr, const char *repo_id, int version,
                                          const char *root_id, const char *path,
                                          TraverseFSPathCallback callback, void *user_data,
                                          GList **refused);

/* Adds the block ids of every file below the root. 0 or -1. */
int nimb_fs_manager_populate_blocklist(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *root_id, BlockList *bl);

/* The size of the file object, or -1. Uses the session's fs manager; the
 * first argument is not used. */
gint64 nimb_fs_manager_get_file_size(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *file_id);
/* Total size / number of the regular files below the root; -1 when an object
 * cannot be loaded. */
gint64 nimb_fs_manager_get_fs_size(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *root_id);
int nimb_fs_manager_count_fs_files(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *root_id);

/* Paths are shorter than NIMB_PATH_MAX, so no real tree is deeper. */
constexpr int NIMB_TREE_MAX_DEPTH = NIMB_PATH_MAX / 2;
/* Entries (folders and files, counted once per path they are reached by)
 * that the trees of one walk may hold: far above any library a server
 * keeps, far below what a crafted tree of repeated folders expands to. */
constexpr gint64 NIMB_TREE_MAX_ENTRIES = gint64(1) << 24;

/* Whether a walk may go into the folder at `path` (relative, "/"-separated,
 * a trailing "/" allowed): its last name fits a file system (NIMB_NAME_MAX
 * bytes) and paths below it can still be shorter than NIMB_PATH_MAX. Walks
 * that report paths still report such a folder, where the checkout refuses
 * it as an invalid name, but never what lies below it. */
bool nimb_tree_path_can_hold_entries(const char *path);

/* Lowers that bound for the whole process. Only the fuzz target calls it:
 * each of its inputs must run in milliseconds, and walks below the bound
 * cost what they expand to. */
void tree_walk_set_max_entries(gint64 max_entries);

class TreeWalkGuard
{
public:
    TreeWalkGuard(struct _NimbFsManager *mgr, const char *repo_id, int version);
    TreeWalkGuard(const TreeWalkGuard &) = delete;
    TreeWalkGuard &operator=(const TreeWalkGuard &) = delete;

    /* Declares a root folder of the walk (one per tree compared). */
    void add_root(const char *dir_id);

    /* To be called before the walk goes into the folder `dir_id` of tree
     * `side`, `depth` folders below the roots (a root is at 0). The first
     * time a tree repeats a folder, the roots' sizes along every path are
     * counted, loading each folder once. false, after a warning, when the
     * walk must fail as a whole: the folder is too deep, or the trees contain
     * themselves or hold more than NIMB_TREE_MAX_ENTRIES entries. Trees
     * within the bound are walked in full. */
    bool enter(int side, const char *dir_id, int depth);

private:
    gint64 expanded(const std::string &dir_id, int depth);
    bool check_roots();

    struct _NimbFsManager *mgr_;
    std::string repo_id_;
    int version_;
    std::string roots_[3];
    int n_roots_ = 0;
    /* Folders entered so far, per tree ("side:id"). */
    std::unordered_set<std::string> entered_;
    bool roots_checked_ = false;
    gint64 limit_ = NIMB_TREE_MAX_ENTRIES;
    /* Of the count: entries below and including each folder, and the folders
     * on the path being counted. */
    std::unordered_map<std::string, gint64> sizes_;
    std::unordered_set<std::string> counting_;
};

#endif
