/* Clone manager: turns a library that exists only on a server into a local
 * library synced with a folder, through clone tasks kept in "clone.db" so that
 * they survive a restart. The manager owns its tasks; the lookups hand out
 * copies that the caller frees. Requests come from RPC threads and the sync
 * manager; the checks, the download's end and the retry timer run on the
 * event-loop thread.
 *
 * DESIGN (locks, lifetime and secrets in clone-mgr.cpp)
 * - A task: request checks (arguments, password, folder), then on the event
 *   loop the protocol check, the head check, a download with the clone flag,
 *   and the finishing steps (folder, head branch, key, flags, watch, heads).
 *   Tasks live in a table in first-added order and in "clone.db" (CloneTasks,
 *   CloneTasksMoreInfo, CloneEncInfo, CloneVersionInfo; CloneServerURL is
 *   created but never used), so a restart resumes every task that is neither
 *   done nor canceled; tasks that failed with a network error are retried
 *   every 5 s (CHECK_CONNECT_INTERVAL_MS). "clone.db" runs with
 *   secure_delete; at start the password of an older row gives way to the
 *   key. The task keeps only the flag resync_enc_repo (stored in its more
 *   info), and the finishing step loads the key.
 * - The sync manager's resync after a deletion confirmation drops the library
 *   (saving its key first) and adds a key-based clone task into the same
 *   folder; a library with a running sync task refuses a clone ("Repo already
 *   exists").
 * - The clone's download makes the library record and its branches without a
 *   head; only the finishing step gives it its folder and then its head. A
 *   task that ends canceled, or in an error that is not a network error
 *   (those are retried and finish the record), removes the record before its
 *   rows, so an unfinished record never outlives its task. A request refuses
 *   a library only when its record has both a head and a folder; a record
 *   short of either is replaced (a resync's record is kept for its key), and
 *   a restored task finishes it. */
#ifndef NIMB_CLONE_MGR_H
#define NIMB_CLONE_MGR_H

#include <glib.h>
#include <pthread.h>
#include <sqlite3.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _NimbTimer;
struct CloneTaskTable;

typedef struct _NimbCloneManager NimbCloneManager;
typedef struct _NimbCloneTask NimbCloneTask;

/* Stored nowhere but sent to the client as words (clone_task_state_to_str);
 * never renumber them. */
typedef enum {
    CLONE_STATE_INIT = 0,
    CLONE_STATE_CHECK_SERVER = 1,
    CLONE_STATE_FETCH = 2,
    CLONE_STATE_DONE = 3,
    CLONE_STATE_ERROR = 4,
    CLONE_STATE_CANCEL_PENDING = 5,
    CLONE_STATE_CANCELED = 6,
    /* Never entered; kept for the words the client knows. */
    CLONE_STATE_CONNECT = 7,
    CLONE_STATE_CONNECT_2 = 8,
    CLONE_STATE_INDEX = 9,
    CLONE_STATE_CHECKOUT = 10,
    CLONE_STATE_MERGE = 11,
    N_CLONE_STATES,
} CloneTaskState;

struct _NimbCloneTask {
    NimbCloneManager *manager;
    int state; /* CloneTaskState */
    int error; /* sync error id; 29 (none) at creation */
    char repo_id[37];
    int repo_version; /* 0: the library is no longer synchronised */
    char *token;
    char *email;
    char *username;
    char *repo_name;
    char *worktree;
    /* Only for a task restored from a row written before keys were derived
     * at request time; new tasks never hold a password (resync_enc_repo). */
    char *passwd;
    int enc_version;
    char *repo_salt;
    char *random_key;
    /* The library's key and iv are saved in repo.db and are loaded when the
     * clone finishes, instead of a password being set. */
    gboolean resync_enc_repo;
    gboolean is_readonly;
    gboolean sync_wt_name;
    char *server_url;
    char *transfer_url;
    gboolean direct_fileserver;
    int server_protocol_version;
    char server_head_id[41];

    guint64 serial; /* tells a task from an earlier one of the same library */
};

struct _NimbCloneManager {
    struct _NimbrelSession *session;
    sqlite3 *db; /* "clone.db" */
    pthread_mutex_t db_lock;
    /* Guards `tasks` and the state, error and server fields of its tasks. */
    pthread_mutex_t lock;
    struct CloneTaskTable *tasks;
    /* Serialises add requests, from their checks to the new task's entry in
     * the table; never taken on the event-loop thread. */
    pthread_mutex_t add_lock;
    struct _NimbTimer *check_timer;
    guint64 next_serial;
    guint32 cancel_event_id;
    gulong fetched_handler;
};

/* ---- lifecycle (session, main thread) ---- */

/* Opens "clone.db" in the data folder. NULL (logged) when it cannot be. */
NimbCloneManager *nimb_clone_manager_new(struct _NimbrelSession *session);
/* Creates the tables when absent. 0, or -1 at the first that fails. */
int nimb_clone_manager_init(NimbCloneManager *mgr);
/* Starts the 5-second retry timer, restores the stored tasks and follows the
 * end of clone downloads. 0, or -1 when the stored tasks cannot be read. */
int nimb_clone_manager_start(NimbCloneManager *mgr);
/* Stops the timer and the signal handler and frees everything. The daemon
 * never calls it; a short-lived session does, after its worker pool is gone.
 * NULL is ignored. */
void nimb_clone_manager_free(NimbCloneManager *mgr);
/* Whether "clone.db" holds a task of the library (its stores must stay):
 * 1 yes, 0 no, -1 when the database cannot tell. Any thread. */
int nimb_clone_manager_has_stored_task(NimbCloneManager *mgr, const char *repo_id);

/* ---- requests (any thread) ---- */

/* A clone into `worktree` (merged with what is there). `passwd`, `magic`,
 * `random_key` and `more_info` may be NULL. Returns a new copy of the library
 * id (g_free), or NULL: with `error` set for a refusal (codes 500/503), without
 * one when the session has not started or `more_info` is not JSON. */
char *nimb_clone_manager_add_task(NimbCloneManager *mgr, const char *repo_id, int repo_version,
                                  const char *repo_name, const char *token, const char *passwd,
                                  const char *magic, int enc_version, const char *random_key,
                                  const char *worktree, const char *email, const char *more_info,
                                  GError **error);
/* The same into a new folder named after the library below `worktree`. */
char *nimb_clone_manager_add_download_task(NimbCloneManager *mgr, const char *repo_id,
                                           int repo_version, const char *repo_name,
                                           const char *token, const char *passwd, const char *magic,
                                           int enc_version, const char *random_key,
                                           const char *worktree, const char *email,
                                           const char *more_info, GError **error);
/* 0 when the task ends or will end "canceled", -1 otherwise (logged). */
int nimb_clone_manager_cancel_task(NimbCloneManager *mgr, const char *repo_id);
/* Drops a task in state "done" or "canceled": 0. Any other state or an
 * unknown library: -1 with `error`. */
int nimb_clone_manager_remove_task(NimbCloneManager *mgr, const char *repo_id, GError **error);

/* A copy of the library's task (clone_task_free), or NULL. The copy holds
 * no password. */
NimbCloneTask *nimb_clone_manager_get_task(NimbCloneManager *mgr, const char *repo_id);
/* A new list of copies of every task (clone_task_list_free). */
GList *nimb_clone_manager_get_tasks(NimbCloneManager *mgr);
void clone_task_free(NimbCloneTask *task);
void clone_task_list_free(GList *tasks);

/* A new path: parent/name when usable, else its first free numbered
 * variant "parent/name-N". */
char *nimb_clone_manager_gen_default_worktree(NimbCloneManager *mgr, const char *worktree_parent,
                                              const char *repo_name);
/* FALSE with `error` (500) when the folder is, holds or lies inside a system
 * folder, a library's folder or a running clone's folder. */
gboolean nimb_clone_manager_check_worktree_path(NimbCloneManager *mgr, const char *path,
                                                GError **error);

/* The state's word, or NULL for a value outside the table. */
const char *clone_task_state_to_str(int state);

#ifdef __cplusplus
}
#endif

#endif
