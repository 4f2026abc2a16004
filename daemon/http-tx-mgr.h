/* HTTP transfer manager: the daemon's client of the server's sync protocol.
 * It owns the upload and download tasks (at most one current task per
 * library), the per-host pools of reusable libcurl handles, the set-up every
 * request receives (headers, low-speed abort, proxy, TLS trust) and the two
 * tables that turn a failure into a sync error id. Tasks are owned by the
 * manager; result records handed to callbacks are borrowed for the call.
 * Tasks are added, cancelled and ended on the event-loop thread; requests run
 * on worker threads only.
 *
 * DESIGN (tasks, pools and redirects in http-tx-mgr.cpp)
 * - Every request goes out through one transport table: libcurl, one exchange
 *   per redirect hop; a fuzz target replaces it (http_tx_set_transport) to
 *   answer requests from its input.
 * - Every request gets the user agent, the token headers, a low-speed abort
 *   (1 byte/s over 300 s) instead of a time-out, the session's proxy and the
 *   TLS trust: "ca-bundle.pem" of the data folder when it exists, plus the
 *   certificates of "certs.db" (read only) in every TLS context, unless
 *   "disable_verify_certificate" turns verification off. A redirect elsewhere
 *   is sync error 20.
 * - Server answers are checked before use: object ids are 40 lower-case hex,
 *   library ids UUIDs, permission and lock paths free of "..", "." and empty
 *   elements; a malformed answer fails as a whole and changes nothing. A
 *   block GET hands its caller's callback only the body of a 200 answer;
 *   redirect and error bodies never reach a file.
 * - Files: http-tx-requests.cpp the requests outside the jobs;
 *   http-tx-blocks.cpp the block upload over three pooled connections, the
 *   block GET and block map, applying the sync manager's byte counters and
 *   bandwidth limits; http-tx-job.h what both jobs share; http-tx-upload.cpp
 *   and http-tx-download.cpp the jobs. A task ends in its job's done step on
 *   the loop thread ("repo-http-uploaded" / "repo-http-fetched"). */
#ifndef NIMB_HTTP_TX_MGR_H
#define NIMB_HTTP_TX_MGR_H

#include <glib.h>
#include <pthread.h>
#include <stdint.h>

struct _NimbrelSession;
struct _NimbTimer;

#ifdef __cplusplus
extern "C" {
#endif

#define HTTP_OK 200
#define HTTP_BAD_REQUEST 400
#define HTTP_FORBIDDEN 403
#define HTTP_NOT_FOUND 404
#define HTTP_NO_QUOTA 443
#define HTTP_REPO_DELETED 444
#define HTTP_REPO_CORRUPTED 445
#define HTTP_BLOCK_MISSING 446
#define HTTP_INTERNAL_SERVER_ERROR 500

/* The port of a server's file server and of its notification server. */
#define HTTP_FILESERVER_PORT 8082
#define HTTP_NOTIF_SERVER_PORT 8083

typedef enum { HTTP_TASK_TYPE_DOWNLOAD = 0, HTTP_TASK_TYPE_UPLOAD = 1 } HttpTaskType;

typedef enum {
    HTTP_TASK_STATE_NORMAL = 0,
    HTTP_TASK_STATE_CANCELED,
    HTTP_TASK_STATE_FINISHED,
    HTTP_TASK_STATE_ERROR,
    N_HTTP_TASK_STATE,
} HttpTaskState;

typedef enum {
    HTTP_TASK_RT_STATE_INIT = 0,
    HTTP_TASK_RT_STATE_CHECK,
    HTTP_TASK_RT_STATE_COMMIT,
    HTTP_TASK_RT_STATE_FS,
    HTTP_TASK_RT_STATE_BLOCK, /* "data" */
    HTTP_TASK_RT_STATE_UPDATE_BRANCH,
    HTTP_TASK_RT_STATE_FINISHED,
    N_HTTP_TASK_RT_STATE,
} HttpTaskRuntimeState;

typedef struct _HttpTxManager HttpTxManager;
typedef struct _HttpTxTask HttpTxTask;

struct _HttpTxManager {
    struct _NimbrelSession *session;
    GHashTable *download_tasks; /* repo id -> HttpTxTask, owned */
    GHashTable *upload_tasks;   /* the same for uploads */
    /* Guards both task tables: RPC threads look tasks up while the loop
     * thread adds or replaces them. Never held across I/O. */
    pthread_mutex_t tasks_lock;
    GHashTable *connection_pools; /* host -> ConnectionPool, kept for life */
    pthread_mutex_t pools_lock;
    struct _NimbTimer *reset_timer;
    char *ca_bundle_path;
    char *certs_db_path;
    GRegex *locked_regex;
    GRegex *folder_perm_regex;
    GRegex *too_many_files_regex;
    int n_pending_jobs; /* transfer jobs whose done step has not run; loop thread */

    /* The byte counters and limits of all transfers are the sync
     * manager's (sent_bytes, recv_bytes, upload_limit, download_limit). */
    /* The path status table the upload marks "syncing" and "synced"; set by
     * its owner, NULL while none exists. */
    struct ActivePaths *active_paths;
};

struct _HttpTxTask {
    HttpTxManager *manager;
    char repo_id[37];
    int repo_version;
    char *repo_name;
    char *token;
    int protocol_version;
    int type;
    char *host;
    gboolean is_clone;
    char *email;
    char *username;
    gboolean use_fileserver_port;
    char head[41];
    char *passwd;
    char *worktree;
    volatile int state;
    volatile int runtime_state;
    volatile int error;
    volatile gboolean all_stop;
    GHashTable *blk_ref_cnts;
    pthread_mutex_t ref_cnt_lock;
    int n_fs_objs;
    int done_fs_objs;
    int n_blocks;
    int done_blocks;
    guint64 total_download;
    guint64 done_download;
    gint tx_bytes;
    gint last_tx_bytes;

    /* Set by the done step when it emitted the end signal; a handler that
     * sees it set for a task it already handled ignores the task. */
    gboolean ended;
    /* The job of the task has been scheduled and its done step not yet run:
     * a task replaced in its table meanwhile is freed by that done step. */
    gboolean job_pending;
    gboolean detached;
};

typedef struct Connection {
    void *handle; /* CURL * */
    gint64 ctime;
    gboolean release;
} Connection;

typedef struct ConnectionPool {
    char *host;
    GQueue *queue; /* idle Connections, oldest first */
    pthread_mutex_t lock;
    int error_count;
} ConnectionPool;

HttpTxManager *http_tx_manager_new(struct _NimbrelSession *session);
int http_tx_manager_start(HttpTxManager *manager);
/* The daemon keeps its manager for life; a session made by a tool or a test
 * frees it here, after the worker pool is gone. NULL is ignored. */
void http_tx_manager_free(HttpTxManager *manager);

/* Adds the certificates the user accepted in the client ("certs.db" at
 * db_path, read only) to an OpenSSL X509_STORE; every TLS context of the
 * daemon trusts them. */
void http_tx_add_certs_from_db(void *x509_store, const char *db_path);

int http_tx_manager_add_upload(HttpTxManager *manager, const char *repo_id, int repo_version,
                               const char *host, const char *token, int protocol_version,
                               gboolean use_fileserver_port, GError **error);
int http_tx_manager_add_download(HttpTxManager *manager, const char *repo_id, int repo_version,
                                 const char *host, const char *token, const char *server_head_id,
                                 gboolean is_clone, const char *passwd, const char *worktree,
                                 int protocol_version, const char *email, const char *username,
                                 gboolean use_fileserver_port, const char *repo_name,
                                 GError **error);

/* New lists of the tasks of one table; the caller frees the list only. */
GList *http_tx_manager_get_upload_tasks(HttpTxManager *manager);
GList *http_tx_manager_get_download_tasks(HttpTxManager *manager);
/* The library's upload task, else its download task, else NULL; borrowed. */
HttpTxTask *http_tx_manager_find_task(HttpTxManager *manager, const char *repo_id);
void http_tx_manager_cancel_task(HttpTxManager *manager, const char *repo_id, int type);

/* What a client is shown of a library's transfer (its upload, else its
 * download), copied out for any thread. */
typedef struct HttpTxTaskProgress {
    int type;
    int state;
    int runtime_state;
    int n_fs_objs, done_fs_objs;
    int n_blocks, done_blocks;
    guint64 total_download, done_download;
    int rate; /* bytes per second */
} HttpTxTaskProgress;
/* Fills `out` from the library's task: TRUE, or FALSE when it has none. */
gboolean http_tx_manager_get_task_progress(HttpTxManager *manager, const char *repo_id,
                                           HttpTxTaskProgress *out);

int http_tx_task_get_rate(HttpTxTask *task);
/* Ends the task's current second: the bytes counted in it become its rate
 * and the count starts again from 0. The rate timer calls it each second. */
void http_tx_task_roll_rate(HttpTxTask *task);
const char *http_task_state_to_str(int state);
const char *http_task_rt_state_to_str(int runtime_state);

HttpTxTask *http_tx_task_new(HttpTxManager *manager, const char *repo_id, int repo_version,
                             int type, gboolean is_clone, const char *host, const char *token,
                             const char *passwd, const char *worktree);
void http_tx_task_free(HttpTxTask *task);

/* ---- shared by the requests and the transfer jobs ---- */

/* NULL (logged) when the pool cannot be made. Any thread. */
ConnectionPool *find_connection_pool(HttpTxManager *manager, const char *host);
/* The oldest idle connection of the pool, or a new one; NULL when no handle
 * can be made. */
Connection *connection_pool_get_connection(ConnectionPool *pool);
/* Pools a connection, or destroys it when `release` is set (counting the
 * failure; the third in a row empties the pool's idle connections). */
void connection_pool_return_connection(ConnectionPool *pool, Connection *conn);

typedef size_t (*HttpWriteCB)(void *ptr, size_t size, size_t nmemb, void *userp);
typedef size_t (*HttpReadCB)(char *buf, size_t size, size_t nmemb, void *userp);
typedef int (*HttpSeekCB)(void *userp, int64_t offset, int origin);

/* One request of the protocol: 0 with the status (and the body, caller frees
 * with g_free) when an answer came; -1 on a transport failure, with the
 * libcurl code in `transport_error` (0 when no status was available). */
int http_get(void *handle, const char *url, const char *token, int *rsp_status, char **rsp_content,
             gint64 *rsp_size, HttpWriteCB write_cb, void *cb_data, gboolean timeout,
             int timeout_sec, int *transport_error);
int http_put(void *handle, const char *url, const char *token, const char *req_content,
             gint64 req_size, HttpReadCB read_cb, void *cb_data, HttpSeekCB rewind_cb,
             int *rsp_status, char **rsp_content, gint64 *rsp_size, int *transport_error);
int http_post(void *handle, const char *url, const char *token, const char *req_content,
              gint64 req_size, int *rsp_status, char **rsp_content, gint64 *rsp_size,
              int *transport_error);

/* Largest answer body collected in memory, by kind of answer. Past it the
 * request fails as a transport failure (libcurl's write error, "Network
 * error"), so a server whose body never ends cannot take all memory.
 * http_get, http_put and http_post allow the JSON limit. */
/* Answers of bounded size: versions, heads, checks, permissions, locks,
 * commits, block maps. */
#define HTTP_MAX_JSON_BODY ((gint64) 16 << 20)
/* The fs-id list: some 45 bytes per file and folder object of a library. */
#define HTTP_MAX_ID_LIST_BODY ((gint64) 256 << 20)
/* A package of up to 100 fs objects, each possibly a large folder. */
#define HTTP_MAX_FS_PACKAGE_BODY ((gint64) 1 << 30)

/* http_get and http_post with the limit of another kind of answer. */
int http_get_limited(void *handle, const char *url, const char *token, int *rsp_status,
                     char **rsp_content, gint64 *rsp_size, HttpWriteCB write_cb, void *cb_data,
                     gboolean timeout, int timeout_sec, int *transport_error, gint64 max_body);
int http_post_limited(void *handle, const char *url, const char *token, const char *req_content,
                      gint64 req_size, int *rsp_status, char **rsp_content, gint64 *rsp_size,
                      int *transport_error, gint64 max_body);

int curl_error_to_http_task_error(int code);
int http_error_to_http_task_error(int status);

/* ---- the transport ---- */

/* One hop of a request as the transport carries it; http_get, http_put and
 * http_post follow redirects themselves, one exchange per hop. The libcurl
 * handle holds the whole request set-up (headers, proxy, TLS, the body
 * reader); the other fields describe the same request for a transport that
 * does not use libcurl. */
typedef struct HttpTxExchange {
    void *handle;       /* CURL * */
    const char *method; /* "GET", "PUT" or "POST" */
    const char *url;
    /* The request body of a PUT or POST: body_size bytes through read_body
     * (libcurl's read-callback contract); NULL for a GET. */
    HttpReadCB read_body;
    void *read_data;
    gint64 body_size;
    /* Takes the answer's body in pieces once its status is known; a return
     * below `len` aborts the exchange (libcurl's CURLE_WRITE_ERROR). */
    size_t (*write_body)(const char *data, size_t len, int status, void *userp);
    void *write_data;
} HttpTxExchange;

typedef struct HttpTxTransport {
    /* Performs one exchange: 0 with the answer's status (and for a 3xx
     * status the redirect target in a new *location, or NULL when the answer
     * names none), else the libcurl error code of a transport failure. */
    int (*perform)(const HttpTxExchange *exchange, int *status, char **location);
} HttpTxTransport;

/* Replaces how requests reach a server, for a fuzz target or a test that
 * answers them itself; NULL restores libcurl. The table is borrowed for
 * good. REQUIRES: no request runs. */
void http_tx_set_transport(const HttpTxTransport *transport);

/* Moves the task to (state, runtime_state) with its log line; the end of a
 * task is reported by its done step. */
void transition_state(HttpTxTask *task, int state, int runtime_state);

/* ---- requests outside the transfer jobs ---- */

typedef struct HttpProtocolVersion {
    gboolean check_success;
    gboolean not_supported;
    int version;
    int error_code;
} HttpProtocolVersion;

typedef struct HttpHeadCommit {
    gboolean check_success;
    gboolean is_corrupt;
    gboolean is_deleted;
    char head_commit[41];
    int error_code;
} HttpHeadCommit;

typedef struct HttpFolderPermReq {
    char repo_id[37];
    char *token;
    gint64 timestamp;
} HttpFolderPermReq;

typedef struct HttpFolderPermRes {
    char repo_id[37];
    gint64 timestamp;
    GList *user_perms;  /* FolderPerm */
    GList *group_perms; /* FolderPerm */
} HttpFolderPermRes;

typedef struct HttpLockedFilesReq {
    char repo_id[37];
    char *token;
    gint64 timestamp;
} HttpLockedFilesReq;

typedef struct HttpLockedFilesRes {
    char repo_id[37];
    gint64 timestamp;
    GHashTable *locked_files; /* path -> GINT_TO_POINTER(by_me) */
} HttpLockedFilesRes;

typedef struct HttpAPIGetResult {
    gboolean success;
    char *body;
    gint64 rsp_size;
    int error_code;
    int http_status;
} HttpAPIGetResult;

typedef struct GetFolderPermsResult {
    gboolean success;
    GList *results; /* HttpFolderPermRes */
} GetFolderPermsResult;

typedef struct GetLockedFilesResult {
    gboolean success;
    GList *results; /* HttpLockedFilesRes */
} GetLockedFilesResult;

void http_folder_perm_req_free(HttpFolderPermReq *req);
void http_folder_perm_res_free(HttpFolderPermRes *res);
void http_locked_files_req_free(HttpLockedFilesReq *req);
void http_locked_files_res_free(HttpLockedFilesRes *res);

typedef void (*HttpProtocolVersionCallback)(HttpProtocolVersion *result, void *user_data);
typedef void (*HttpNotifServerCallback)(gboolean is_alive, void *user_data);
typedef void (*HttpHeadCommitCallback)(HttpHeadCommit *result, void *user_data);
typedef void (*HttpGetFolderPermsCallback)(GetFolderPermsResult *result, void *user_data);
typedef void (*HttpGetLockedFilesCallback)(GetLockedFilesResult *result, void *user_data);
typedef void (*HttpAPIGetCallback)(HttpAPIGetResult *result, void *user_data);

/* `url` with the port after its scheme replaced by `port` (or appended);
 * URLs of 7 characters or fewer come back unchanged. Caller frees. */
char *http_fileserver_url(const char *url, int port);

/* Asynchronous: one worker job each, the callback runs on the event-loop
 * thread once the job has run, also after a failure. Negative when the job
 * cannot be scheduled (no callback then), else 0. */
int http_tx_manager_check_protocol_version(HttpTxManager *manager, const char *host,
                                           gboolean use_fileserver_port,
                                           HttpProtocolVersionCallback callback, void *user_data);
int http_tx_manager_check_notif_server(HttpTxManager *manager, const char *host,
                                       gboolean use_notif_server_port,
                                       HttpNotifServerCallback callback, void *user_data);
int http_tx_manager_check_head_commit(HttpTxManager *manager, const char *repo_id, int repo_version,
                                      const char *host, const char *token,
                                      gboolean use_fileserver_port, HttpHeadCommitCallback callback,
                                      void *user_data);
/* `requests` (HttpFolderPermReq / HttpLockedFilesReq) passes to the call. */
int http_tx_manager_get_folder_perms(HttpTxManager *manager, const char *host,
                                     gboolean use_fileserver_port, GList *requests,
                                     HttpGetFolderPermsCallback callback, void *user_data);
int http_tx_manager_get_locked_files(HttpTxManager *manager, const char *host,
                                     gboolean use_fileserver_port, GList *requests,
                                     HttpGetLockedFilesCallback callback, void *user_data);
int http_tx_manager_fileserver_api_get(HttpTxManager *manager, const char *host, const char *url,
                                       const char *token, HttpAPIGetCallback callback,
                                       void *user_data);

/* Synchronous, for worker and background threads. A new table repo id ->
 * head commit id, or NULL on any failure; `ret_status` is written whenever
 * an answer arrived. */
GHashTable *http_tx_manager_get_head_commit_ids(HttpTxManager *manager, const char *host,
                                                gboolean use_fileserver_port, GList *repo_id_list,
                                                int *ret_status);
/* 0 when the server answered 200, else -1. */
int http_tx_manager_lock_file(HttpTxManager *manager, const char *host,
                              gboolean use_fileserver_port, const char *token, const char *repo_id,
                              const char *path);
int http_tx_manager_unlock_file(HttpTxManager *manager, const char *host,
                                gboolean use_fileserver_port, const char *token,
                                const char *repo_id, const char *path);

/* The permission check of a transfer job on the job's connection: 0 when
 * allowed, else -1 with the task's error set. `op` is "upload" or
 * "download". */
int http_check_permission(HttpTxTask *task, Connection *conn, const char *op);
/* The quota check of an upload of `delta` bytes on the job's connection: 0
 * when the server accepts it, else -1 with the task's error set (quota full:
 * 12). */
int http_check_quota(HttpTxTask *task, Connection *conn, gint64 delta);

/* ---- block transfer ---- */

/* Sends the listed blocks (ids, duplicates sent once) over three pooled
 * connections. 0 when all were sent or a cancel stopped them (the caller
 * sees the task's state), negative with the task's error set otherwise. */
int multi_threaded_send_blocks(HttpTxTask *task, GList *block_list);
/* One block GET whose body goes to `callback`. 0, or -1 with `*error_id`. */
int http_tx_manager_get_block(HttpTxManager *manager, const char *repo_id, const char *block_id,
                              const char *host, const char *token, gboolean use_fileserver_port,
                              int *error_id, HttpWriteCB callback, void *user_data);
/* The sizes of a file's blocks in order (caller g_frees the array). 0 or -1. */
int http_tx_manager_get_file_block_map(HttpTxManager *manager, const char *repo_id,
                                       const char *file_id, const char *host, const char *token,
                                       gboolean use_fileserver_port, gint64 **pblock_map,
                                       int *n_blocks);
/* Counts n bytes received for the task (NULL: for no task) outside the
 * block store's own transfer, and holds the caller back while the download
 * limit is exceeded (not for NULL). Any thread. */
void http_tx_count_recv_bytes(HttpTxTask *task, gint64 n);
/* Fetches one block into the block store on the given connection. 0 or -1. */
int get_block(HttpTxTask *task, Connection *conn, const char *block_id);

/* The upload job of a task: runs on a worker thread; the task's done step
 * reports its end. Returns the task. */
void *http_upload_thread(void *vdata);
/* The download job of a task: fetches the head commit and the fs objects,
 * checks them out and moves the branches (or creates the library record of
 * a clone). Runs on a worker thread; the task's done step reports its end.
 * Returns the task. */
void *http_download_thread(void *vdata);

#ifdef __cplusplus
}

#include <string>

/* The address of `path` (no leading "/") on a sync server: under
 * "/nimbhttp/" unless the file server is addressed directly on its own
 * port. */
std::string http_tx_server_url(const char *host, gboolean use_fileserver_port,
                               const std::string &path);
#endif

#endif
