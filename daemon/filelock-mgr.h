/* Server file locks: per library, the paths locked on the server and by whom,
 * kept in memory and in "filelocks.db"; files locked by another user lose
 * their owner-write bit locally. The manager belongs to the session; lists
 * returned are owned by the caller. Every function may be called from any
 * thread once nimb_filelock_manager_init() has returned.
 *
 * Lock order: the database mutex before the table mutex. Every mode change goes
 * through set-perm.h. */
#ifndef NIMB_FILELOCK_MGR_H
#define NIMB_FILELOCK_MGR_H

#include <glib.h>
#include <sqlite3.h>

struct _NimbrelSession;

#ifdef __cplusplus
extern "C" {
#endif

/* Lock value of a path, as the server reports it ("by_me"). */
enum {
    LOCKED_BY_OTHER = 0,
    LOCKED_BY_ME = 1,
    LOCKED_BY_ME_AUTO = 2, /* the office auto-lock took it */
};

typedef enum {
    LOCK_NONE = 0,
    LOCK_OTHER_USER = 1,
    LOCK_MINE = 2,
    LOCK_MINE_AUTO = 3,
} FileLockStatus;

struct FilelockTables; /* private to filelock-mgr.cpp */

typedef struct _NimbFilelockManager NimbFilelockManager;

struct _NimbFilelockManager {
    struct _NimbrelSession *session;
    sqlite3 *db;                 /* "filelocks.db"; NULL until init opened it */
    struct FilelockTables *priv; /* the table with its mutex, the db mutex */
};

/* One row of the auto-locked files; freed with file_lock_info_free(). */
typedef struct FileLockInfo {
    char repo_id[37];
    char *path;
} FileLockInfo;

void file_lock_info_free(FileLockInfo *info);

/* A manager with an empty table and no database. */
NimbFilelockManager *nimb_filelock_manager_new(struct _NimbrelSession *session);
/* For processes that drop their session; the daemon never calls it. */
void nimb_filelock_manager_free(NimbFilelockManager *mgr);

/* Opens "filelocks.db" in the data folder, creates its tables and loads
 * every row. 0, or -1 when the database cannot be opened or read. Without a
 * database every later change still updates memory and returns -1. */
int nimb_filelock_manager_init(NimbFilelockManager *mgr);

/* Makes read-only every existing local file that another user locks (a file
 * may have been made writable while the daemon was down). 0. */
int nimb_filelock_manager_start(NimbFilelockManager *mgr);

/* Lock value 0: locked by another user. */
gboolean nimb_filelock_manager_is_file_locked(NimbFilelockManager *mgr, const char *repo_id,
                                              const char *path);
/* Lock value 1 or 2. */
gboolean nimb_filelock_manager_is_file_locked_by_me(NimbFilelockManager *mgr, const char *repo_id,
                                                    const char *path);
FileLockStatus nimb_filelock_manager_get_lock_status(NimbFilelockManager *mgr, const char *repo_id,
                                                     const char *path);

/* Applies the server's complete lock list of one library: `server_locks`
 * maps paths (char *) to lock values stored with GINT_TO_POINTER (borrowed).
 * Local files follow: read-only when another user now holds the lock,
 * writable when it passed to me or is gone. Then the library's rows are
 * rewritten from memory. 0, or -1 when the rows cannot be written (memory is
 * already updated; the next list rewrites them). */
int nimb_filelock_manager_update(NimbFilelockManager *mgr, const char *repo_id,
                                 GHashTable *server_locks);

/* The server time stamp of the last lock list of a library; -1 when none. */
int nimb_filelock_manager_update_timestamp(NimbFilelockManager *mgr, const char *repo_id,
                                           gint64 timestamp);
gint64 nimb_filelock_manager_get_timestamp(NimbFilelockManager *mgr, const char *repo_id);

/* Forgets every lock and the time stamp of a library; local files keep their
 * modes. 0 or -1 (memory unchanged on failure).
 * May be called with the repository manager's database mutex held. */
int nimb_filelock_manager_remove(NimbFilelockManager *mgr, const char *repo_id);

/* Set or drop one entry without touching the local file. 0, or -1 when the
 * row cannot be written (memory keeps the change). */
int nimb_filelock_manager_mark_file_locked(NimbFilelockManager *mgr, const char *repo_id,
                                           const char *path, int lock_value);
int nimb_filelock_manager_mark_file_unlocked(NimbFilelockManager *mgr, const char *repo_id,
                                             const char *path);

/* Marks the path and, for lock value 0, makes the local file read-only /
 * unmarks it and makes the local file writable. -1 only when the marking
 * fails; a missing file or library is no error. */
int nimb_filelock_manager_lock_file(NimbFilelockManager *mgr, const char *repo_id, const char *path,
                                    int lock_value);
int nimb_filelock_manager_unlock_file(NimbFilelockManager *mgr, const char *repo_id,
                                      const char *path);

/* Makes the local file read-only / writable without changing the table
 * (checkout lifts and restores the mark around its writes). */
void nimb_filelock_manager_lock_wt_file(NimbFilelockManager *mgr, const char *repo_id,
                                        const char *path);
void nimb_filelock_manager_unlock_wt_file(NimbFilelockManager *mgr, const char *repo_id,
                                          const char *path);

/* The files the office auto-lock holds (lock value 2), in row order: a new
 * list of FileLockInfo; free each with file_lock_info_free(). */
GList *nimb_filelock_manager_get_auto_locked_files(NimbFilelockManager *mgr);

#ifdef __cplusplus
}
#endif

#endif
