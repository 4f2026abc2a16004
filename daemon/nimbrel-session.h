/* The daemon's one session: owns the event loop, the folders, the config
 * database and every manager; reached everywhere through the global `nimbrel`.
 * Created, prepared and started on the main thread; the Config-derived fields
 * are also written by the Config setters, which RPC threads reach. */
#ifndef NIMBREL_SESSION_H
#define NIMBREL_SESSION_H

#include <glib-object.h>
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

#define NIMBREL_TYPE_SESSION (nimbrel_session_get_type())
#define NIMBREL_SESSION(obj)                                                                       \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_SESSION, NimbrelSession))

typedef struct _NimbrelSession NimbrelSession;
typedef struct _NimbrelSessionClass NimbrelSessionClass;

struct _NimbrelSession {
    GObject parent_instance;

    struct event_base *ev_base;

    char *client_id;
    char *client_name;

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

    int started;

    int sync_extra_temp_file;
    int disable_verify_certificate;
    int disable_block_hash;
    int hide_windows_incompatible_path_notification;
    int ignore_symlinks;

    int use_http_proxy;
    char *http_proxy_type;
    char *http_proxy_addr;
    int http_proxy_port;
    char *http_proxy_username;
    char *http_proxy_password;

    int delete_confirm_threshold;
};

struct _NimbrelSessionClass {
    GObjectClass parent_class;
};

/* The global session, set by the daemon's start-up. */
extern NimbrelSession *nimbrel;

GType nimbrel_session_get_type(void);

/* Expands the folders, creates them and the managers, opens config.db.
 * Returns the new session, or NULL after logging why. */
NimbrelSession *nimbrel_session_new(const char *nimbrel_dir, const char *worktree_dir,
                                    const char *config_dir);

/* Hands the store layer its view of the daemon (common/store-env.h): the
 * folders of the session it is given, and the managers, the settings and the
 * library table of the global session. nimbrel_session_new calls it first;
 * tools and tests that fill a session by hand call it themselves. */
void nimbrel_session_set_store_env(void);

/* Reads identity, Config values and proxy; initialises managers with stored
 * state. Never fails. */
void nimbrel_session_prepare(NimbrelSession *session);

/* Schedules the start-up clean-up job; its completion starts the managers and
 * sets `started`. Returns the scheduling result (0 or -1). */
int nimbrel_session_start(NimbrelSession *session);

#ifdef __cplusplus
}
#endif

#endif
