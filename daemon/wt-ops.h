/* Work-tree file operations of the checkout: building the path of a file to
 * write, deleting files and folders only while they hold nothing the user
 * changed (the rest goes to the recycle bin), renaming, empty folders, the
 * content test of a local file against a file object and the name tests for
 * letter-case clashes and conflict copies. No state of their own: the
 * checkout calls them from its own thread, `compare_file_content` also from
 * its workers. Returned strings are the caller's (g_free). Paths named
 * "relative" are library paths ("/"-separated, no leading "/").
 *
 * Whether a local file is still the version last synced goes by its stat data
 * only when mtime and size both match its index entry (an entry whose server
 * time is the current second or later keeps no time); otherwise by its content:
 * the last synced version (touched only) is replaced or deleted as the server
 * says, anything else is the user's. Deleting keeps what the user changed: a
 * file goes only while it is the version last synced, a folder's remaining
 * content moves to "recycle-bin" in the worktree folder (name, name(1),
 * name(1)(2), ...; sync error 30). */
#ifndef NIMB_WT_OPS_H
#define NIMB_WT_OPS_H

#include <glib.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

struct IndexState;
struct IndexCacheEntry;
struct DiffEntry;
struct NimbrelCrypt;

/* Longest name of one path component we write. */
#define CHECKOUT_NAME_MAX 255

/* TRUE when every component of the relative path can name something inside
 * the work tree: not empty, not "." or "..", at most 255 bytes, and the path
 * is shorter than NIMB_PATH_MAX. Names from a server that fail this never
 * become a path on disk. */
gboolean checkout_path_is_valid(const char *path);

/* "<worktree>/<path>" (the first path_len bytes of path), creating every
 * parent folder that does not exist as a folder (mode 0777). NULL when the
 * path is empty or a parent cannot be made. */
char *build_checkout_path(const char *worktree, const char *path, int path_len);

/* Whether a file's stat data say it is as an index entry with this mtime
 * and size last saw it. An entry without a time (0: its file was written in
 * the second it was read, so a rewrite in that second would keep the time)
 * never matches, nor does a file whose size moved. */
gboolean stat_matches_entry(gint64 ce_mtime, guint64 ce_size, const struct stat *st);

/* Removes the file at the relative path when its mtime equals old_mtime (or
 * it is a mail file ".eml"); a folder mode removes the folder when it holds
 * nothing but default-ignored files. 0 also when nothing is there; -1 for
 * a changed file (kept) or a failure. */
int delete_path(const char *worktree, const char *name, unsigned int mode, gint64 old_mtime);

/* Removes a folder that holds nothing or only default-ignored files. 0 when
 * removed or not a folder; -1 otherwise. */
int nimb_remove_empty_dir(const char *path);

/* Deletes the folder tree at the relative path, keeping every file that is
 * not as the index knows it; a folder left non-empty is moved to
 * "recycle-bin" in the default library parent folder and recorded as sync
 * error 30. 0 or -1. */
int delete_worktree_dir(const char *repo_id, const char *repo_name, struct IndexState *istate,
                        const char *worktree, const char *path);
/* The walk of delete_worktree_dir below full_path (relative path `path`). */
int delete_worktree_dir_recursive(struct IndexState *istate, const char *path,
                                  const char *full_path);

/* Renames the entry's name to its new name on disk, when the old one exists. */
void do_rename_in_worktree(struct DiffEntry *de, const char *worktree);

/* Makes the empty folder of a checkout, sets its mtime (when not 0) and fills
 * ce's stat data. 0, or 2 (the checkout's "failed") when it cannot be made. */
int checkout_empty_dir(const char *worktree, const char *name, gint64 mtime,
                       struct IndexCacheEntry *ce);

/* After the relative path left the index: its parent, when it exists on disk
 * and nothing below it is indexed, becomes an empty-folder entry. */
void try_add_empty_parent_dir_entry(const char *worktree, struct IndexState *istate,
                                    const char *path);

/* 0 when the file's content has the 20-byte file id (cut with the configured
 * block sizes, then with the older size-dependent ones), non-zero otherwise
 * (-1 when the file cannot be cut). Only reads the file; any thread. */
int compare_file_content(const char *path, struct stat *st, const unsigned char *ce_sha1,
                         struct NimbrelCrypt *crypt, int repo_version);

/* Whether two new paths clash in letter case only; the clashing path of
 * path2 (itself or an ancestor) goes to *conflict_path (may be NULL). */
gboolean check_case_conflict(const char *path1, const char *path2, char **conflict_path);

/* What marks a conflict copy, compiled when the program loads; NULL when it
 * failed to compile. */
extern GRegex *conflict_pattern;

/* Whether the path is a conflict copy " (NBConflict ...)"; the path it was
 * copied from goes to *orig_path (may be NULL). */
gboolean check_path_conflict(const char *path, char **orig_path);

#ifdef __cplusplus
}
#endif

#endif
