/* Folder permissions, locked files and file sync errors of the libraries:
 * per-library state that the repository manager keeps in "repo.db" and, for
 * permissions and announced errors, in memory. Lists and sets returned are
 * owned by the caller. Every function may be called from any thread once the
 * repository manager is initialised.
 *
 * All of it lives under the manager's db_lock; "sync.error" is announced only
 * when the error of (library, path) changes. */
#ifndef NIMB_REPO_PERMS_H
#define NIMB_REPO_PERMS_H

#include <glib.h>

struct _NimbRepoManager;

#ifdef __cplusplus
extern "C" {
#endif

/* ---- folder permissions ---- */

enum {
    FOLDER_PERM_TYPE_USER = 0,
    FOLDER_PERM_TYPE_GROUP = 1,
};

typedef struct FolderPerm {
    char *path;       /* "/" + folder path inside the library; "/" is the root */
    char *permission; /* "rw" grants writing; anything else does not */
} FolderPerm;

FolderPerm *folder_perm_new(const char *path, const char *permission);
void folder_perm_free(FolderPerm *perm);
/* Frees a list of FolderPerm; the value free function of the manager's
 * `user_perms` and `group_perms`. */
void folder_perm_list_free(GList *perms);

/* The permission word of the first entry of `perms` (FolderPerm, in stored
 * order) covering `path` ("/" + path in the library): its own entry or one of
 * a folder above it. Borrowed from the list, or NULL. */
const char *lookup_folder_perm(GList *perms, const char *path);

/* Replaces the whole list of one type (a GList of FolderPerm, borrowed).
 * 0, or -1 when repo.db refuses (memory keeps the old list). */
int nimb_repo_manager_update_folder_perms(struct _NimbRepoManager *mgr, const char *repo_id,
                                          int type, GList *perms);
/* Adds or changes one entry; NULL perm: 0, nothing done. */
int nimb_repo_manager_update_folder_perm(struct _NimbRepoManager *mgr, const char *repo_id,
                                         int type, FolderPerm *perm);
/* Removes one entry, or every entry of the type when perm->path is "". */
int nimb_repo_manager_delete_folder_perm(struct _NimbRepoManager *mgr, const char *repo_id,
                                         int type, FolderPerm *perm);
int nimb_repo_manager_update_folder_perm_timestamp(struct _NimbRepoManager *mgr,
                                                   const char *repo_id, gint64 timestamp);
/* -1 when no time stamp is stored. */
gint64 nimb_repo_manager_get_folder_perm_timestamp(struct _NimbRepoManager *mgr,
                                                   const char *repo_id);
/* Reads the stored list of one type into memory (initialisation). */
void nimb_repo_manager_load_folder_perms(struct _NimbRepoManager *mgr, const char *repo_id,
                                         int type);
/* Drops both lists of a library from memory (its rows go with the library). */
void nimb_repo_manager_remove_folder_perms(struct _NimbRepoManager *mgr, const char *repo_id);

/* Whether the local user may change `path` (relative, no leading "/"): the
 * user list decides first, then the group list, the deepest matching folder
 * within a list; paths no entry covers follow the library's read-only flag.
 * FALSE when the library is not known. */
gboolean nimb_repo_manager_is_path_writable(struct _NimbRepoManager *mgr, const char *repo_id,
                                            const char *path);
/* The same with the read-only flag given by the caller. */
gboolean is_path_writable(const char *repo_id, gboolean is_readonly, const char *path);

/* ---- locked files ---- */

typedef struct LockedFile {
    char *operation; /* "update" or "delete" */
    gint64 old_mtime;
    char file_id[41]; /* "" for "delete" */
} LockedFile;

/* A snapshot of one library's locked files; every change is written through
 * to repo.db. Lookups and changes run under the manager's database mutex, so
 * a checkout may share one set among its workers. */
typedef struct LockedFileSet {
    struct _NimbRepoManager *mgr;
    char repo_id[37];
    GHashTable *locked_files; /* path (owned) -> LockedFile (owned) */
} LockedFileSet;

LockedFileSet *nimb_repo_manager_get_locked_file_set(struct _NimbRepoManager *mgr,
                                                     const char *repo_id);
void locked_file_set_free(LockedFileSet *set);
int locked_file_set_add_update(LockedFileSet *set, const char *path, const char *operation,
                               gint64 old_mtime, const char *file_id);
/* 0 also when the path is not in the set. With `db_only` the entry stays in
 * memory (for a caller iterating over the set). */
int locked_file_set_remove(LockedFileSet *set, const char *path, gboolean db_only);
/* A copy of the entry (free with locked_file_free), or NULL: the set's own
 * entry may change or go on another worker as soon as the lookup returns. */
LockedFile *locked_file_set_lookup(LockedFileSet *set, const char *path);
/* Whether the path is in the set. */
gboolean locked_file_set_contains(LockedFileSet *set, const char *path);
void locked_file_free(LockedFile *file);

/* ---- file sync errors ---- */

/* The one entry point for reporting a sync error of a library (path NULL) or
 * of one path; repo_name may be NULL (looked up). Records it and announces
 * it as "sync.error" only when the error of (library, path) changed. */
void send_file_sync_error_notification(const char *repo_id, const char *repo_name, const char *path,
                                       int err_id);
/* Only the database part: the newest error per (library, path). 0 or -1. */
int nimb_repo_manager_record_sync_error(const char *repo_id, const char *repo_name,
                                        const char *path, int err_id);
/* NimbrelFileSyncError records, newest first (g_object_unref each). */
GList *nimb_repo_manager_get_file_sync_errors(struct _NimbRepoManager *mgr, int offset, int limit);
int nimb_repo_manager_del_file_sync_error_by_id(struct _NimbRepoManager *mgr, int id);
/* Frees the manager's `sync_errors` list (the announced errors). */
void notified_sync_errors_free(GList *errors);
/* Queues the "sync.error" message. */
void send_sync_error_notification(const char *repo_id, const char *repo_name, const char *path,
                                  int err_id);

#ifdef __cplusplus
}
#endif

#endif
