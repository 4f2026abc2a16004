/* Sync manager: the scheduler of the sync engine. A one-second pulse walks
 * the libraries and decides for each whether to commit local changes, upload
 * them, ask the server whether its head moved, download a new server head or
 * resume an interrupted download. Each attempt is one SyncTask; one SyncInfo
 * per library outlives its tasks. The manager also owns the per-server
 * checks (server-checks.h), the path statuses (sync-status-tree.h), the
 * answers to deletion confirmations and the byte counters and limits of the
 * transfers.
 *
 * The manager is created with the session and kept for life. Its pulse,
 * timers, job done steps and signal handlers run on the event-loop thread;
 * the requests below may come from any thread (see the DESIGN comment in
 * sync-mgr.cpp). Records handed to other threads are copies.
 *
 * DESIGN
 * - Started after the transfer manager: a pulse timer and a rate timer (1 s
 *   each) on the loop, the two transfer-end signal handlers and the
 *   head-commit thread of the server checks.
 * - The pulse runs the pro servers' permission and lock checks, then walks
 *   the libraries by last_sync_time (oldest first): folder check, protocol
 *   check, locked-file retry, notification ping, then one decision per
 *   library: resume "download-head", upload when "local" differs from
 *   "master", commit once changes have settled for 2 s (the first pulse after
 *   watching, and after a partial commit, at once; a library without a change
 *   queue gets a full-scan commit when due), else a head check when the
 *   cached server head is missing, stale or different. At most 5 automatic
 *   tasks run; one commit job runs at a time (the others wait on a 1 s
 *   timer).
 * - Task steps are asynchronous (worker jobs, the head-check request,
 *   transfer tasks), so the pulse never waits. An upload that would delete at
 *   least the session's threshold of files waits for the user's answer
 *   ("sync.del_confirmation", task error 33); answers live only in memory,
 *   keyed by the head of "local", so a restart asks again with the same id.
 *   Byte counters are atomic.
 * - Retries: a library whose sync task ended is taken up again by the pulse
 *   once its sync_interval (30 s) has passed since its last sync; the clone
 *   manager, the download job and the connection pool keep their own retry
 *   rules (clone-mgr.h, http-tx-job.h, http-tx-mgr.h). */
#ifndef NIMB_SYNC_MGR_H
#define NIMB_SYNC_MGR_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _NimbRepo;
struct _NimbTimer;
struct ServerChecks;
struct ActivePaths;
struct SyncMgrPriv;

typedef enum {
    SYNC_STATE_DONE = 0,       /* "synchronized" */
    SYNC_STATE_COMMIT = 1,     /* "committing" */
    SYNC_STATE_INIT = 2,       /* "initializing" */
    SYNC_STATE_GET_DATA = 3,   /* "downloading" */
    SYNC_STATE_MERGE = 4,      /* "merging", never entered */
    SYNC_STATE_PUT_DATA = 5,   /* "uploading" */
    SYNC_STATE_ERROR = 6,      /* "error" */
    SYNC_STATE_CANCELED = 7,   /* "canceled" */
    SYNC_STATE_CANCEL_PENDING, /* "cancel pending" */
    SYNC_STATE_NUM,
} SyncTaskState;

typedef struct _NimbSyncManager NimbSyncManager;
typedef struct _SyncInfo SyncInfo;
typedef struct _SyncTask SyncTask;

struct _SyncTask {
    NimbSyncManager *mgr;
    SyncInfo *info;
    gboolean user_requested;
    gboolean first_commit_after_watch;
    int state;
    int error; /* atomic: also set by the reporting of file sync errors */
    struct _NimbTimer *commit_retry_timer;
    gboolean uploaded;
    int http_version;
    struct _NimbRepo *repo; /* a reference held by the task */
};

struct _SyncInfo {
    char repo_id[37];
    char head_commit[41]; /* the server head last learnt; "" until then */
    SyncTask *current_task;
    gboolean in_sync;
    int error_count;
    gboolean error_latched;
    gboolean deleted_on_server;
    gboolean damaged_on_server;
    gboolean multipart_upload;
    gint64 total_bytes;
    gint64 uploaded_bytes;
    gboolean last_part_committed;
    int perm_error_count;
    gboolean awaiting_delete_confirmation;
};

struct _NimbSyncManager {
    struct _NimbrelSession *session;
    GHashTable *sync_info_table; /* repo id (the record's own) -> SyncInfo */
    int running_task_count;
    gboolean commit_in_progress;
    int sync_interval; /* 30 s */
    struct ServerChecks *server_checks;

    /* Bytes moved since the last rate tick (atomic adds by the transfer
     * threads, exchanged with 0 by the tick), the rates of the last second
     * and the limits in bytes per second (0: none), read without a lock. */
    gint sent_bytes;
    gint recv_bytes;
    volatile gint upload_rate;
    volatile gint download_rate;
    volatile gint64 upload_limit;
    volatile gint64 download_limit;

    struct _NimbTimer *pulse_timer;
    struct _NimbTimer *rate_timer;
    volatile gboolean auto_sync_enabled;

    struct ActivePaths *active_paths; /* guards itself */

    GHashTable *delete_confirmations; /* confirmation id -> int * resync */
    GMutex delete_confirmations_lock;

    struct SyncMgrPriv *priv;
};

/* ---- lifecycle (the session) ---- */

NimbSyncManager *nimb_sync_manager_new(struct _NimbrelSession *session);
int nimb_sync_manager_init(NimbSyncManager *mgr);
/* Starts the pulse and rate timers, connects to the transfer-end signals and
 * starts the head-commit thread. 0, or -1 when that thread cannot start.
 * Event-loop thread. */
int nimb_sync_manager_start(NimbSyncManager *mgr);
/* Stops the timers and the head-commit thread. Idempotent. */
void nimb_sync_manager_stop(NimbSyncManager *mgr);
/* For sessions made by tools and tests; the daemon keeps its manager.
 * REQUIRES: the worker pool is gone. NULL is ignored. */
void nimb_sync_manager_free(NimbSyncManager *mgr);

/* ---- requests (any thread) ---- */

/* A copy of the library's record (free with sync_info_free), with a copy of
 * its current task (its `repo` is NULL), or NULL when there is none. */
SyncInfo *nimb_sync_manager_get_sync_info(NimbSyncManager *mgr, const char *repo_id);
void sync_info_free(SyncInfo *info);

int nimb_sync_manager_add_sync_task(NimbSyncManager *mgr, const char *repo_id, GError **error);
void nimb_sync_manager_cancel_sync_task(NimbSyncManager *mgr, const char *repo_id);
void nimb_sync_manager_set_task_error_code(NimbSyncManager *mgr, const char *repo_id, int error);
int nimb_sync_manager_disable_auto_sync(NimbSyncManager *mgr);
int nimb_sync_manager_enable_auto_sync(NimbSyncManager *mgr);
int nimb_sync_manager_is_auto_sync_enabled(NimbSyncManager *mgr);

/* The word of a state, or NULL (with a warning) outside 0..8. */
const char *sync_state_to_str(int state);

/* Rates of the last second; limits in bytes per second (below 1: none). */
int nimb_sync_manager_get_upload_rate(NimbSyncManager *mgr);
int nimb_sync_manager_get_download_rate(NimbSyncManager *mgr);
void nimb_sync_manager_set_upload_limit(NimbSyncManager *mgr, gint64 limit);
void nimb_sync_manager_set_download_limit(NimbSyncManager *mgr, gint64 limit);

/* The user's answer to a deletion confirmation: resync (non-zero) or upload.
 * Returns 0. */
int nimb_sync_manager_add_del_confirmation(NimbSyncManager *mgr, const char *confirmation_id,
                                           gboolean resync);

/* ---- the multipart upload (the commit and the block upload) ---- */

/* A commit stopped in the middle of a folder's files: the library's upload
 * is shown in parts of `total_bytes` in all (kept when already set). */
void nimb_sync_manager_start_multipart(NimbSyncManager *mgr, const char *repo_id,
                                       gint64 total_bytes);
/* The folder's last remaining file was committed. */
void nimb_sync_manager_set_last_part_committed(NimbSyncManager *mgr, const char *repo_id);
/* A block of `bytes` was sent; counted while a multipart upload is shown. */
void nimb_sync_manager_add_uploaded_bytes(NimbSyncManager *mgr, const char *repo_id, gint64 bytes);

/* ---- the notification client (its connection thread) ---- */

/* The server announced a new head of the library. */
void nimb_sync_manager_update_repo(NimbSyncManager *mgr, struct _NimbRepo *repo,
                                   const char *head_id);
/* The connection to the server's notification service was made. */
void nimb_sync_manager_check_locks_and_folder_perms(NimbSyncManager *mgr, const char *server_url);

/* ---- path statuses (any thread) ---- */

void nimb_sync_manager_update_active_path(NimbSyncManager *mgr, const char *repo_id,
                                          const char *path, int mode, int status);
void nimb_sync_manager_delete_active_path(NimbSyncManager *mgr, const char *repo_id,
                                          const char *path);
void nimb_sync_manager_remove_active_path_info(NimbSyncManager *mgr, const char *repo_id);
/* The status word of a path ("" for the library's root): a new string, or
 * NULL for a missing id or path. */
char *nimb_sync_manager_get_path_sync_status(NimbSyncManager *mgr, const char *repo_id,
                                             const char *path, gboolean is_dir);
char *nimb_sync_manager_list_active_paths_json(NimbSyncManager *mgr);
int nimb_sync_manager_active_paths_number(NimbSyncManager *mgr);

/* ---- steps the timers run (event-loop thread; tests call them directly) ---- */

/* One pass of the pulse over every library. */
void auto_sync_pulse(NimbSyncManager *mgr);
/* One rate tick: the counters become the rates, "transfer" is queued. */
void update_tx_state(NimbSyncManager *mgr);

#ifdef __cplusplus
}
#endif

#endif
