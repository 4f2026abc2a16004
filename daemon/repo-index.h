/* Indexing of a library folder: the add walk that brings new and changed files
 * and empty folders into the work-tree index and the commit's change set,
 * the removal of deleted entries and the status-only walks. Everything runs on
 * the thread of the one commit job that owns the index, the change set, the
 * ignore list and the queues handed in; nothing here is shared.
 *
 * Commit readers: a walk that meets changed files starts a short-lived pool of
 * one thread per processor (nimb_index_threads; 1 reads on the walking thread),
 * joined before the walk returns. The removal pass of a whole-tree scan runs on
 * up to 8 threads for large indexes; its marks (CE_UPTODATE) live in memory
 * only. A form-D folder is found by one listing, not one per file. */
#ifndef NIMB_REPO_INDEX_H
#define NIMB_REPO_INDEX_H

#include <glib.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

struct IndexState;
struct NimbrelCrypt;
struct LockedFileSet;
struct _ChangeSet;
struct _NimbRepo;

/* Bytes of new file content after which a partial commit stops adding and
 * queues the rest: 104857600 (100 MiB). Written only before commits run
 * (tests lower it). */
extern gint64 nimb_commit_size_limit;

/* Threads that read, cut and store changed files while the walk goes on: 0
 * (the default) for one per processor, 1 to read each file on the walking
 * thread. Written only before commits run (tests set it). */
extern int nimb_index_threads;

/* Indexed paths per thread that stats them in a whole-tree scan (the scan
 * uses up to 8 such threads, as many as nimb_index_threads allows): 4096.
 * Written only before commits run (tests lower it). */
extern unsigned int nimb_index_stat_batch;

typedef struct IndexAddOptions {
    struct LockedFileSet *fset;   /* may be NULL */
    struct _ChangeSet *changeset; /* may be NULL */
    gboolean is_repo_ro;
    gboolean startup_scan; /* report a status for every path, ignored ones too */
} IndexAddOptions;

/* Block callback of add_to_index: cuts the file into blocks and stores them
 * and its file object. user_data is an int report flag (may be NULL), which
 * the cutter clears when a failure should not be reported. 0 or -1. */
int index_cb(const char *repo_id, int version, const char *path, unsigned char sha1[],
             struct NimbrelCrypt *crypt, gboolean write_data, void *user_data);

/* Adds one changed path ("" = the whole work tree, after removing deleted
 * entries) with the library's change set and read-only flag. Folders walked
 * are appended to *scanned_dirs (g_free'd strings) and not walked again.
 * total_size and remain_files may be NULL (no size limit). Per-path problems
 * are logged and recorded as sync errors. 0, or -1 when a change could not be
 * recorded in the change set (the commit must not go ahead). */
int add_path_to_index(struct _NimbRepo *repo, struct IndexState *istate, struct NimbrelCrypt *crypt,
                      const char *path, GList *ignore_list, GList **scanned_dirs,
                      gint64 *total_size, GQueue **remain_files, struct LockedFileSet *fset);

/* The whole work tree: drops entries whose files are gone, then adds the
 * tree from its root (each file is stat-ed once). startup_scan reports a
 * status for every path. Returns as add_path_to_index. */
int index_whole_worktree(struct _NimbRepo *repo, struct IndexState *istate,
                         struct NimbrelCrypt *crypt, GList *ignore_list, struct LockedFileSet *fset,
                         gboolean startup_scan, gint64 *total_size, GQueue **remain_files);

/* Adds one path, file or folder (walked), of the work tree. options may be
 * NULL (no permissions, no change set). Returns as add_path_to_index. */
int add_recursive(const char *repo_id, int version, const char *modifier, struct IndexState *istate,
                  const char *worktree, const char *path, struct NimbrelCrypt *crypt,
                  GList *ignore_list, gint64 *total_size, GQueue **remain_files,
                  IndexAddOptions *options);

/* Adds one path queued by an earlier partial commit (its permissions, server
 * locks and locked-file record were checked when it was queued): a regular
 * file, or a folder holding nothing syncable as an empty folder. Records it
 * in repo->changeset and adds an added file's size to *total_size. 1 when an
 * entry was added, 0 when not (gone, unchanged, failed: logged and reported),
 * -1 when the change set refused it. */
int add_remain_file(struct _NimbRepo *repo, struct IndexState *istate, struct NimbrelCrypt *crypt,
                    GList *ignore_list, const char *path, gint64 *total_size);

/* Drops index entries whose files or empty folders are gone, recording them
 * in the change set. 0, or -1 when the change set refused a removal. */
int remove_deleted(struct IndexState *istate, const char *worktree, GList *ignore_list,
                   struct LockedFileSet *fset, const char *repo_id, gboolean is_repo_ro,
                   struct _ChangeSet *changeset);

/* After path left the index: records its parent as an empty folder when
 * nothing syncable is left in it. The change set is not told. */
void try_add_empty_parent_dir_entry_from_wt(const char *worktree, struct IndexState *istate,
                                            GList *ignore_list, const char *path);

/* Status-only walks for paths the monitor reported; nothing is indexed. */
void update_active_file(struct _NimbRepo *repo, const char *path, struct stat *st,
                        struct IndexState *istate, gboolean ignored);
void update_active_path_recursive(struct _NimbRepo *repo, const char *path,
                                  struct IndexState *istate, GList *ignore_list, gboolean ignored);

/* Reports a path's sync status / forgets it. mode is a file or folder mode. */
void nimb_repo_index_set_path_status(const char *repo_id, const char *path, int mode, int status);
void nimb_repo_index_delete_path_status(const char *repo_id, const char *path);

#ifdef __cplusplus
}
#endif

#endif
