/* The daemon's session record: the folders, the config database, the
 * settings mirrored from Config and a pointer to every manager, reached
 * everywhere through the global `nimbrel`. It is filled and torn down by the
 * wiring in nimbrel-session.h, which sits above every manager; a manager
 * that needs a sibling reaches it through this record, so it includes this
 * header and the sibling's, never the wiring's.
 * The Config-derived fields are also written by the Config setters, which
 * RPC threads reach: the string mirrors (client name, proxy) change only
 * under `config_lock` and are read on other threads through the copy-out
 * getters below. */
#ifndef NIMBREL_SESSION_RECORD_H
#define NIMBREL_SESSION_RECORD_H

#include <glib-object.h>
#include <pthread.h>
#include <sqlite3.h>

struct event_base;

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbBlockManager;
struct _NimbFsManager;
struct _NimbCommitManager;
struct _NimbBranchManager;
struct _NimbRepoManager;
struct _NimbCloneManager;
struct _NimbSyncManager;
struct _NimbWTMonitor;
struct _NimbMqManager;
struct _CEventManager;
struct _NimbJobManager;
struct _HttpTxManager;
struct _NimbFilelockManager;
struct _NimbNotifManager;

typedef struct _NimbrelSession NimbrelSession;
typedef struct _NimbrelSessionClass NimbrelSessionClass;

struct _NimbrelSession {
    GObject parent_instance;

    struct event_base *ev_base;

    char *client_id;
    char *client_name; /* (C) */

    /* Guards the (C) fields; held only to copy or swap them. */
    pthread_mutex_t config_lock;

    char *nimb_dir;     /* data folder, absolute */
    char *tmp_file_dir; /* "tmpfiles" in the data folder */
    char *worktree_dir; /* absolute */
    char *conf_dir;     /* config folder, absolute */
    sqlite3 *config_db;
    char *deleted_store;
    char *rpc_socket_path;

    int block_size; /* average chunk size; 0 means the chunker's default */

    struct _NimbBlockManager *block_mgr;
    struct _NimbFsManager *fs_mgr;
    struct _NimbCommitManager *commit_mgr;
    struct _NimbBranchManager *branch_mgr;
    struct _NimbRepoManager *repo_mgr;
    struct _NimbCloneManager *clone_mgr;
    struct _NimbSyncManager *sync_mgr;
    struct _NimbWTMonitor *wt_monitor;
    struct _NimbMqManager *mq_mgr;
    struct _CEventManager *ev_mgr;
    struct _NimbJobManager *job_mgr;
    struct _HttpTxManager *http_tx_mgr;
    struct _NimbFilelockManager *filelock_mgr;
    struct _NimbNotifManager *notif_mgr;

    gint started; /* atomic (g_atomic_int_get/set): read on every thread */

    int sync_extra_temp_file;
    int disable_verify_certificate;
    int disable_block_hash;
    int hide_windows_incompatible_path_notification;
    int ignore_symlinks;

    int use_http_proxy;
    char *http_proxy_type;     /* (C) */
    char *http_proxy_addr;     /* (C) */
    int http_proxy_port;       /* (C) */
    char *http_proxy_username; /* (C) */
    char *http_proxy_password; /* (C) */

    int delete_confirm_threshold;
};

struct _NimbrelSessionClass {
    GObjectClass parent_class;
};

/* A copy of the proxy settings in force, for a request on any thread. */
typedef struct NimbrelProxy {
    gboolean use;
    char *type; /* NULL: none */
    char *addr;
    int port;
    char *username;
    char *password;
} NimbrelProxy;

/* The global session, set by the daemon's start-up. */
extern NimbrelSession *nimbrel;

/* Whether the start-up job has completed. Any thread. */
gboolean nimbrel_session_is_started(NimbrelSession *session);

/* The device name: a new string (g_free). Any thread. */
char *nimbrel_session_get_client_name(NimbrelSession *session);
/* Fills `proxy` with copies of the proxy settings; release them with
 * nimbrel_proxy_clear. Any thread. */
void nimbrel_session_get_proxy(NimbrelSession *session, NimbrelProxy *proxy);
/* Frees the copies (wiping the password) and zeroes the record. */
void nimbrel_proxy_clear(NimbrelProxy *proxy);
/* Replaces one (C) string field under `config_lock`. */
void nimbrel_session_set_config_string(NimbrelSession *session, char **field, const char *value);

#ifdef __cplusplus
}
#endif

#endif
