/* What the daemon keeps per file server its libraries sync with: the
 * protocol version and base URL to use, whether the server offers a
 * notification service, the folder permissions and locked files of pro
 * servers (refreshed in batches every 30 s), and the cache of the server's
 * head commits that a background thread refreshes every 30 s, so that an
 * idle library costs no request of its own. Also the retry of files an
 * office application held open when a checkout reached them.
 *
 * The sync manager owns one ServerChecks: it creates it with its hooks,
 * starts the head-commit thread in its start (server_checks_start) and stops
 * it at teardown (server_checks_free). Its one-second pulse calls, on the
 * event-loop thread: first server_checks_check_folder_perms and
 * server_checks_check_server_locks; per library check_http_protocol (no sync
 * while it is FALSE), server_checks_check_locked_files, need_check_on_server
 * in its decision, check_and_subscribe_repo after each decision, and
 * server_checks_check_notif_server. The notification client
 * calls server_checks_update_repo and
 * server_checks_check_locks_and_folder_perms from its connection thread.
 * Every record of the table is guarded by the table's one mutex, which is
 * never held across a request. */
#ifndef NIMB_SERVER_CHECKS_H
#define NIMB_SERVER_CHECKS_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _NimbRepo;
struct _NimbRepoManager;
struct HttpFolderPermRes;

/* One per server URL; created the first time a library of the server is
 * looked at, freed with the table. Read and written only under the table's
 * mutex (the fields are those the checks and the head-commit thread share). */
typedef struct HttpServerState {
    int http_version; /* at most 2; 0 until a check succeeded */
    gboolean protocol_check_running;
    gint64 last_protocol_check;
    char *probe_url;
    char *transfer_url;
    gboolean direct_fileserver; /* transfer_url is the file-server URL */
    gboolean notif_ping_sent;
    gboolean notif_server_alive;
    gboolean server_unreachable; /* the last head refresh got 502, 503 or 504 */
    gboolean folder_perms_unsupported;
    gint64 folder_perms_checked_at;
    gboolean folder_perms_check_running;
    gboolean server_locks_unsupported;
    gint64 server_locks_checked_at;
    gboolean server_locks_check_running;
    gboolean folder_perms_check_now;
    gboolean server_locks_check_now;
    GHashTable *head_commits; /* library id -> head commit id (owned) */
    gboolean head_commits_loaded;
    gint64 head_commits_updated_at;
    gint64 jwt_requests; /* token requests not yet answered */
} HttpServerState;

/* What the checks ask of the sync manager. */
typedef struct ServerChecksHooks {
    /* Whether a sync task of the library is running. */
    gboolean (*repo_in_sync)(const char *repo_id, void *data);
    void *data;
} ServerChecksHooks;

typedef struct ServerChecks ServerChecks;

/* hooks may be NULL (no task is ever running). */
ServerChecks *server_checks_new(struct _NimbrelSession *session, const ServerChecksHooks *hooks);
/* Stops the head-commit thread and frees the table.
 * REQUIRES: no request of the checks is still unanswered (their answers run
 * on the event loop with pointers into the table). */
void server_checks_free(ServerChecks *checks);

/* Starts the head-commit thread: every 30 s a pass of
 * server_checks_update_head_commits. 0, or -1 when it cannot start. */
int server_checks_start(ServerChecks *checks);
/* Wakes and joins the head-commit thread, after the pass it has begun.
 * Idempotent; any thread but that one. */
void server_checks_stop(ServerChecks *checks);

/* ---- steps of the sync pulse (event-loop thread) ---- */

/* TRUE when the server's protocol version is known; the library then has its
 * transfer URL. FALSE otherwise, starting a check when due (10 s after the
 * last one; a plain-HTTP URL that fails is tried again on port 8082). */
gboolean check_http_protocol(ServerChecks *checks, struct _NimbRepo *repo);
/* Whether the library's own head check must be sent: the last task failed,
 * the server has no record, or the cached head is missing, older than 89 s
 * or different from `master_head_id`. */
gboolean need_check_on_server(ServerChecks *checks, struct _NimbRepo *repo,
                              const char *master_head_id, gboolean last_task_failed);
/* Pings the server's notification service once per run. */
void server_checks_check_notif_server(ServerChecks *checks, struct _NimbRepo *repo);
/* Requests the library's notification token when none was asked for in the
 * last 3 days. */
void check_and_subscribe_repo(ServerChecks *checks, struct _NimbRepo *repo);
/* The folder permissions, then the locked files, of every pro server whose
 * check is due. */
void server_checks_check_folder_perms(ServerChecks *checks);
void server_checks_check_server_locks(ServerChecks *checks);
/* Schedules the retry of the files of a library (version 1 or later, its
 * server's protocol known) that an office application held open when a
 * checkout or deletion reached them, at most every 10 s. 0 when scheduled,
 * -1 otherwise. */
int server_checks_check_locked_files(ServerChecks *checks, struct _NimbRepo *repo);

/* ---- the notification client (its connection thread) ---- */

/* The server announced a new head of the library (a malformed id is
 * ignored): a head other than that of
 * "master" enters the cache and makes the library due at the next pulse. */
void server_checks_update_repo(ServerChecks *checks, struct _NimbRepo *repo, const char *head_id);
/* The connection was made: a pro server's permissions and locks are checked
 * at the next pulse. */
void server_checks_check_locks_and_folder_perms(ServerChecks *checks, const char *server_url);

/* ---- the head-commit thread ---- */

/* One pass: asks every server that speaks version 2 for the heads of all
 * its libraries. Blocking; run by the thread, and by tests directly. */
void server_checks_update_head_commits(ServerChecks *checks);

/* A copy of the server's record for inspection (free with
 * http_server_state_free), or NULL when the server has none. */
HttpServerState *server_checks_get_state(ServerChecks *checks, const char *server_url);
/* The protocol version used with the server, 0 when unknown. */
int server_checks_get_http_version(ServerChecks *checks, const char *server_url);
void http_server_state_free(HttpServerState *state);

/* Stores one library's folder permissions from a server answer (both lists
 * and the time stamp) once their paths are normalised. FALSE, storing
 * nothing, when a path is malformed. */
gboolean server_checks_store_folder_perms(struct _NimbRepoManager *mgr,
                                          struct HttpFolderPermRes *res);

#ifdef __cplusplus
}
#endif

#endif
