/* The daemon's session wiring. See nimbrel-session.h.
 *
 * DESIGN: creation and preparation run on the main thread before the event
 * loop. Creation also connects what the repository manager announces to the
 * managers above it, and hands it the runner of office-lock jobs. Start hands one clean-up job to
 * the worker pool; the job only reads (store folders, the library table, the clone database) and
 * moves stores of forgotten libraries aside, and its completion, back on the event-loop thread,
 * starts the active managers in a fixed order and only then sets `started`, which every request
 * that changes libraries tests. The Config-mirroring fields are written here and by the Config
 * setters; the strings among them are swapped whole under `config_lock` and read through copy-out
 * getters, so a reader never holds a string a setter frees. Teardown (the last unref, which only
 * tools and tests reach) first stops and joins the background threads, then frees the managers. */
#include "nimbrel-session.h"
#include "owned.h"

#include "block-mgr.h"
#include "clone-mgr.h"
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "fs-mgr.h"
#include "db.h"
#include "filelock-mgr.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "log.h"
#include "mq-mgr.h"
#include "nimbrel-config.h"
#include "notif-mgr.h"
#include "office-lock.h"
#include "repo-mgr.h"
#include "store-env.h"
#include "sync-mgr.h"
#include "utils.h"
#include "wt-monitor.h"

#include <event2/event.h>
#include <jansson.h>
#include <string.h>

#include <memory>
#include <string>

G_DEFINE_TYPE(NimbrelSession, nimbrel_session, G_TYPE_OBJECT)

namespace
{

enum {
    REPO_COMMITTED,
    REPO_FETCHED,
    REPO_UPLOADED,
    REPO_HTTP_FETCHED,
    REPO_HTTP_UPLOADED,
    LAST_SIGNAL,
};

guint signals[LAST_SIGNAL];

const int DEFAULT_DELETE_CONFIRM_THRESHOLD = 500;
const int MIN_BLOCK_SIZE = 1024;

std::string build_path(const char *dir, const char *name)
{
    GStr p(g_build_filename(dir, name, NULL));
    return p.get();
}

} // namespace

static void nimbrel_session_finalize(GObject *object)
{
    /* The daemon never drops its session; this lets a process that made one
     * for a short while (tools, tests) give back what it holds. The worker
     * pool goes first: its running jobs may still use the other managers. */
    NimbrelSession *session = NIMBREL_SESSION(object);
    /* The notification threads call into the other managers. */
    nimb_notif_manager_free(session->notif_mgr);
    session->notif_mgr = NULL;
    nimb_sync_manager_stop(session->sync_mgr);
    nimb_repo_manager_stop(session->repo_mgr);
    nimb_wt_monitor_free(session->wt_monitor);
    nimb_job_manager_free(session->job_mgr);
    nimb_sync_manager_free(session->sync_mgr);
    nimb_clone_manager_free(session->clone_mgr);
    http_tx_manager_free(session->http_tx_mgr);
    nimb_repo_manager_free(session->repo_mgr);
    nimb_filelock_manager_free(session->filelock_mgr);
    cevent_manager_free(session->ev_mgr);
    nimb_mq_manager_free(session->mq_mgr);
    nimb_branch_manager_free(session->branch_mgr);
    nimb_commit_manager_free(session->commit_mgr);
    nimb_fs_manager_free(session->fs_mgr);
    nimb_block_manager_free(session->block_mgr);
    if (session->ev_base)
        event_base_free(session->ev_base);
    if (session->config_db)
        sqlite_close_db(session->config_db);
    g_free(session->client_id);
    g_free(session->client_name);
    g_free(session->nimb_dir);
    g_free(session->tmp_file_dir);
    g_free(session->worktree_dir);
    g_free(session->conf_dir);
    g_free(session->deleted_store);
    g_free(session->rpc_socket_path);
    g_free(session->http_proxy_type);
    g_free(session->http_proxy_addr);
    g_free(session->http_proxy_username);
    g_free(session->http_proxy_password);
    pthread_mutex_destroy(&session->config_lock);
    G_OBJECT_CLASS(nimbrel_session_parent_class)->finalize(object);
}

static void nimbrel_session_class_init(NimbrelSessionClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = nimbrel_session_finalize;

    const char *names[LAST_SIGNAL] = {"repo-committed", "repo-fetched", "repo-uploaded",
                                      "repo-http-fetched", "repo-http-uploaded"};
    for (int i = 0; i < LAST_SIGNAL; i++)
        signals[i] = g_signal_new(names[i], NIMBREL_TYPE_SESSION, G_SIGNAL_RUN_LAST, 0, NULL, NULL,
                                  g_cclosure_marshal_VOID__POINTER, G_TYPE_NONE, 1, G_TYPE_POINTER);
}

static void nimbrel_session_init(NimbrelSession *session)
{
    pthread_mutex_init(&session->config_lock, NULL);
}

/* ---- the store layer's view of the session ---- */

namespace
{

/* Folders of the session the store layer was handed; the rest is the global
 * session's, as the store helpers without a manager argument expect. */
const NimbStoreEnv session_store_env = {
    [](NimbrelSession *s) -> const char * { return s->nimb_dir; },
    [](NimbrelSession *s) -> const char * { return s->tmp_file_dir; },
    []() -> NimbFsManager * { return nimbrel ? nimbrel->fs_mgr : NULL; },
    []() -> NimbCommitManager * { return nimbrel ? nimbrel->commit_mgr : NULL; },
    []() -> NimbBlockManager * { return nimbrel ? nimbrel->block_mgr : NULL; },
    []() { return nimbrel ? nimbrel->block_size : 0; },
    []() -> gboolean { return nimbrel && nimbrel->disable_block_hash; },
    [](const char *repo_id) {
        RepoRef repo(nimbrel && nimbrel->repo_mgr
                         ? nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id)
                         : NULL);
        return repo ? repo->version : -1;
    },
};

} // namespace

void nimbrel_session_set_store_env(void)
{
    nimb_store_env_set(&session_store_env);
}

/* ---- creation ---- */

namespace
{

/* What the managers above the repository manager do when it announces a
 * change to a library. The managers are read from the session at each call:
 * teardown frees the notification client first and clears its pointer. */
void on_repo_event(NimbRepoEvent event, NimbRepo *repo, void *data)
{
    auto *session = static_cast<NimbrelSession *>(data);
    switch (event) {
    case NIMB_REPO_REMOVING:
        if (session->sync_mgr)
            nimb_sync_manager_remove_active_path_info(session->sync_mgr, repo->id);
        break;
    case NIMB_REPO_REMOVED:
        if (session->notif_mgr)
            nimb_notif_manager_unsubscribe_repo(session->notif_mgr, repo);
        break;
    case NIMB_REPO_AUTO_SYNC_OFF:
        nimb_sync_manager_cancel_sync_task(session->sync_mgr, repo->id);
        nimb_sync_manager_remove_active_path_info(session->sync_mgr, repo->id);
        break;
    }
}

} // namespace

enum DirKind { DATA_DIR, WORKTREE_DIR, TMP_DIR, OTHER_DIR };

static int ensure_dir(const char *path, DirKind kind)
{
    if (checkdir_with_mkdir(path) == 0)
        return 0;
    switch (kind) {
    case DATA_DIR:
        nimb_warning("Config dir %s does not exist and is unable to create\n", path);
        break;
    case WORKTREE_DIR:
        nimb_warning("Worktree %s does not exist and is unable to create\n", path);
        break;
    case TMP_DIR:
        nimb_warning("Temp file dir %s does not exist and is unable to create\n", path);
        break;
    case OTHER_DIR:
        nimb_warning("Directory %s does not exist and is unable to create\n", path);
        break;
    }
    return -1;
}

NimbrelSession *nimbrel_session_new(const char *nimbrel_dir, const char *worktree_dir,
                                    const char *config_dir)
{
    CStr abs_data(dovel_expand_path(nimbrel_dir));
    CStr abs_wt(dovel_expand_path(worktree_dir));
    CStr abs_conf(dovel_expand_path(config_dir));
    if (!abs_data || !abs_wt || !abs_conf) {
        nimb_warning("Invalid path: %s, %s, %s\n", nimbrel_dir ? nimbrel_dir : "(null)",
                     worktree_dir ? worktree_dir : "(null)", config_dir ? config_dir : "(null)");
        return NULL;
    }

    nimbrel_session_set_store_env();

    std::string tmp_dir = build_path(abs_data.get(), "tmpfiles");
    std::string deleted = build_path(abs_data.get(), "deleted_store");

    if (ensure_dir(abs_data.get(), DATA_DIR) < 0 || ensure_dir(abs_wt.get(), WORKTREE_DIR) < 0 ||
        ensure_dir(tmp_dir.c_str(), TMP_DIR) < 0 || ensure_dir(deleted.c_str(), OTHER_DIR) < 0)
        return NULL;
    for (const char *kind : {"commits", "fs", "blocks"}) {
        if (ensure_dir(build_path(deleted.c_str(), kind).c_str(), OTHER_DIR) < 0)
            return NULL;
    }

    std::string db_path = build_path(abs_data.get(), "config.db");
    sqlite3 *config_db = nimbrel_session_config_open_db(db_path.c_str());
    if (!config_db) {
        nimb_warning("Failed to open config db.\n");
        return NULL;
    }

    NimbrelSession *session = NIMBREL_SESSION(g_object_new(NIMBREL_TYPE_SESSION, NULL));
    session->ev_base = event_base_new();
    session->config_db = config_db;
    session->nimb_dir = g_strdup(abs_data.get());
    session->tmp_file_dir = g_strdup(tmp_dir.c_str());
    session->worktree_dir = g_strdup(abs_wt.get());
    session->conf_dir = g_strdup(abs_conf.get());
    session->deleted_store = g_strdup(deleted.c_str());
    session->http_proxy_port = -1;
    if (!session->ev_base) {
        nimb_warning("Failed to create event base.\n");
        g_object_unref(session);
        return NULL;
    }

    /* Managers, created in this order, each given the session; a failure of
     * any but the worker pool and the notification-server client fails the
     * creation. */
    session->fs_mgr = nimb_fs_manager_new(session, session->nimb_dir);
    if (!session->fs_mgr)
        goto onerror;
    session->block_mgr = nimb_block_manager_new(session, session->nimb_dir);
    if (!session->block_mgr)
        goto onerror;
    session->commit_mgr = nimb_commit_manager_new(session);
    if (!session->commit_mgr)
        goto onerror;
    session->repo_mgr = nimb_repo_manager_new(session);
    if (!session->repo_mgr)
        goto onerror;
    session->branch_mgr = nimb_branch_manager_new(session);
    if (!session->branch_mgr)
        goto onerror;
    session->clone_mgr = nimb_clone_manager_new(session);
    if (!session->clone_mgr)
        goto onerror;
    session->sync_mgr = nimb_sync_manager_new(session);
    session->wt_monitor = nimb_wt_monitor_new(session);
    session->http_tx_mgr = http_tx_manager_new(session);
    session->filelock_mgr = nimb_filelock_manager_new(session);
    session->job_mgr = nimb_job_manager_new(session, 50);
    session->ev_mgr = cevent_manager_new();
    if (!session->ev_mgr)
        goto onerror;
    session->mq_mgr = nimb_mq_manager_new();
    if (!session->mq_mgr)
        goto onerror;
    session->notif_mgr = nimb_notif_manager_new(session);

    nimb_repo_manager_set_office_lock_runner(session->repo_mgr, nimb_office_lock_run_job);
    nimb_repo_manager_add_listener(session->repo_mgr, on_repo_event, session);
    return session;

onerror:
    g_object_unref(session);
    return NULL;
}

/* ---- preparation ---- */

namespace
{

struct Identity {
    GStr id;
    GStr name;
};

/* Reads "ID" and then "NAME" of group "General" from dovel.conf, when that
 * file exists. Missing parts are logged and left NULL. */
Identity read_identity_file(NimbrelSession *session)
{
    Identity ident;
    std::string path = build_path(session->conf_dir, "dovel.conf");
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR))
        return ident;

    g_autoptr(GKeyFile) keyf = g_key_file_new();
    g_autoptr(GError) error = NULL;
    if (!g_key_file_load_from_file(keyf, path.c_str(), G_KEY_FILE_NONE, &error)) {
        nimb_warning("Failed to read dovel.conf: %s.\n", error->message);
        return ident;
    }

    ident.id.reset(g_key_file_get_string(keyf, "General", "ID", &error));
    if (!ident.id || *ident.id == '\0') {
        /* An empty id would be sent to servers and written into commits. */
        nimb_warning("Failed to read client id from dovel.conf: %s.\n",
                     error ? error->message : "the value is empty");
        ident.id.reset();
        return ident;
    }

    ident.name.reset(g_key_file_get_string(keyf, "General", "NAME", &error));
    if (!ident.name)
        nimb_warning("Failed to read client name from dovel.conf: %s.\n", error->message);
    return ident;
}

/* A new device id: the SHA-1 of the first 20 characters of a fresh UUID
 * text, as 40 lower-case hex digits. */
char *generate_client_id()
{
    GStr uuid(gen_uuid());
    unsigned char sha1[20];
    calculate_sha1(sha1, uuid.get(), 20);
    char hex[41];
    rawdata_to_hex(sha1, hex, 20);
    return g_strdup(hex);
}

void set_proxy(NimbrelSession *session, const char *type, const char *addr, int port,
               const char *username, const char *password)
{
    nimbrel_session_set_config_string(session, &session->http_proxy_type, type);
    nimbrel_session_set_config_string(session, &session->http_proxy_addr, addr);
    nimbrel_session_set_config_string(session, &session->http_proxy_username, username);
    nimbrel_session_set_config_string(session, &session->http_proxy_password, password);
    MutexGuard lock(&session->config_lock);
    session->http_proxy_port = port;
}

/* The proxy the client found in the system settings, from
 * "system-proxy.txt" in the data folder. Any problem leaves no proxy set. */
void load_system_proxy(NimbrelSession *session)
{
    std::string path = build_path(session->nimb_dir, "system-proxy.txt");
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
        nimb_message("Can't load system proxy: file %s doesn't exist\n", path.c_str());
        return;
    }

    json_error_t jerror;
    json_t *obj = json_load_file(path.c_str(), 0, &jerror);
    if (!obj) {
        if (jerror.text[0] != '\0')
            nimb_warning("Failed to load system proxy information: %s.\n", jerror.text);
        else
            nimb_warning("Failed to load system proxy information\n");
        return;
    }

    const char *type = json_is_object(obj) ? json_object_get_string_member(obj, "type") : NULL;
    if (!type) {
        nimb_warning("Failed to load system proxy information: proxy type missing\n");
    } else if (g_strcmp0(type, "none") != 0 && g_strcmp0(type, "socks") != 0 &&
               g_strcmp0(type, "http") != 0) {
        nimb_warning("Failed to load system proxy information: invalid proxy type %s\n", type);
    } else if (g_strcmp0(type, "none") != 0) {
        set_proxy(session, type, json_object_get_string_member(obj, "addr"),
                  (int) json_object_get_int_member(obj, "port"),
                  json_object_get_string_member(obj, "username"),
                  json_object_get_string_member(obj, "password"));
    }
    json_decref(obj);
}

void load_config_proxy(NimbrelSession *session)
{
    GStr type(nimbrel_session_config_get_string(session, KEY_PROXY_TYPE));
    GStr addr(nimbrel_session_config_get_string(session, KEY_PROXY_ADDR));
    int port = nimbrel_session_config_get_int(session, KEY_PROXY_PORT, NULL);
    GStr username(nimbrel_session_config_get_string(session, KEY_PROXY_USERNAME));
    GStr password(nimbrel_session_config_get_string(session, KEY_PROXY_PASSWORD));
    set_proxy(session, type.get(), addr.get(), port, username.get(), password.get());
}

} // namespace

void nimbrel_session_prepare(NimbrelSession *session)
{
    Identity ident = read_identity_file(session);

    g_free(session->client_id);
    session->client_id = nimbrel_session_config_get_string(session, KEY_CLIENT_ID);
    if (!session->client_id) {
        session->client_id = ident.id ? g_strdup(ident.id.get()) : generate_client_id();
        nimbrel_session_config_set_string(session, KEY_CLIENT_ID, session->client_id);
    }

    GStr name(nimbrel_session_config_get_string(session, KEY_CLIENT_NAME));
    if (name) {
        nimbrel_session_set_config_string(session, &session->client_name, name.get());
    } else if (ident.name) {
        /* The setter stores the name and mirrors it. */
        if (nimbrel_session_config_set_string(session, KEY_CLIENT_NAME, ident.name.get()) < 0)
            nimbrel_session_set_config_string(session, &session->client_name, ident.name.get());
    } else {
        nimbrel_session_set_config_string(session, &session->client_name, "unknown");
    }

    GStr client_name(nimbrel_session_get_client_name(session));
    nimb_warning("client id = %s, client_name = %s\n", session->client_id, client_name.get());

    session->sync_extra_temp_file =
        nimbrel_session_config_get_bool(session, KEY_SYNC_EXTRA_TEMP_FILE);
    session->disable_verify_certificate =
        nimbrel_session_config_get_bool(session, KEY_DISABLE_VERIFY_CERTIFICATE);
    session->use_http_proxy = nimbrel_session_config_get_bool(session, KEY_USE_PROXY);

    if (nimbrel_session_config_get_bool(session, KEY_USE_SYSTEM_PROXY))
        load_system_proxy(session);
    else
        load_config_proxy(session);

    int threshold = nimbrel_session_config_get_int(session, KEY_DELETE_CONFIRM_THRESHOLD, NULL);
    session->delete_confirm_threshold =
        threshold < 1 ? DEFAULT_DELETE_CONFIRM_THRESHOLD : threshold;

    gboolean exists = FALSE;
    int block_size = nimbrel_session_config_get_int(session, KEY_BLOCK_SIZE, &exists);
    if (block_size >= MIN_BLOCK_SIZE) {
        session->block_size = block_size;
    } else {
        session->block_size = 0;
        if (exists)
            nimb_message("Block size less than 1KB. Use default block size(8MB).\n");
    }

    session->disable_block_hash = nimbrel_session_config_get_bool(session, KEY_DISABLE_BLOCK_HASH);
    GStr hide(nimbrel_session_config_get_string(session,
                                                KEY_HIDE_WINDOWS_INCOMPATIBLE_PATH_NOTIFICATION));
    session->hide_windows_incompatible_path_notification = g_strcmp0(hide.get(), "false") != 0;
    session->ignore_symlinks = nimbrel_session_config_get_bool(session, KEY_IGNORE_SYMLINKS);

    /* Managers with stored state are initialised here, in this order; their
     * results are not tested. */
    nimb_mq_manager_init(session->mq_mgr);
    nimb_commit_manager_init(session->commit_mgr);
    nimb_fs_manager_init(session->fs_mgr);
    nimb_branch_manager_init(session->branch_mgr);
    nimb_filelock_manager_init(session->filelock_mgr);
    /* Loads the libraries, which reads their branches and head commits. */
    nimb_repo_manager_init(session->repo_mgr);
    nimb_clone_manager_init(session->clone_mgr);
    nimb_sync_manager_init(session->sync_mgr);
}

/* ---- start ---- */

namespace
{

/* Whether the stores of this library belong to a library that is gone:
 * neither the repository manager nor a clone task knows it. A library with a
 * Repo row is known even when it failed to load (an unreadable branch or head
 * commit, an I/O error): its history and blocks not yet uploaded stay. When
 * repo.db cannot tell, nothing counts as gone. A library a stored clone task
 * is fetching is not gone either. Entries that are not library ids are never stores of a library.
 */
bool store_is_orphaned(NimbrelSession *session, const char *repo_id)
{
    if (!is_repo_id_valid(repo_id))
        return false;
    if (nimb_repo_manager_repo_exists(session->repo_mgr, repo_id))
        return false;
    int recorded = nimb_repo_manager_repo_is_recorded(session->repo_mgr, repo_id);
    if (recorded == 1)
        nimb_message("Repo %s is recorded but not loaded, keep its stores.\n", repo_id);
    if (recorded != 0)
        return false;
    return nimb_clone_manager_has_stored_task(session->clone_mgr, repo_id) == 0;
}

/* Worker thread: moves the stores of deleted libraries into the deleted
 * store, where the repository manager empties them later. */
void *on_start_cleanup(void *vdata)
{
    auto *session = static_cast<NimbrelSession *>(vdata);
    std::string storage = build_path(session->nimb_dir, "storage");

    for (const char *kind : {"commits", "fs", "blocks"}) {
        std::string dir = build_path(storage.c_str(), kind);
        GError *error = NULL;
        GDir *gdir = g_dir_open(dir.c_str(), 0, &error);
        if (!gdir) {
            nimb_warning("Failed to open store dir %s: %s.\n", dir.c_str(), error->message);
            g_clear_error(&error);
            continue;
        }
        const char *repo_id;
        while ((repo_id = g_dir_read_name(gdir)) != NULL) {
            if (!store_is_orphaned(session, repo_id))
                continue;
            nimb_message("Moving %s for deleted repo %s.\n", kind, repo_id);
            nimb_repo_manager_move_repo_store(kind, repo_id);
        }
        g_dir_close(gdir);
    }
    return vdata;
}

/* Event-loop thread: starts the active managers, in this order, then marks
 * the session started. A manager that cannot start ends the process
 * (g_error aborts). */
void on_start_cleanup_done(void *vdata)
{
    auto *session = static_cast<NimbrelSession *>(vdata);
    if (cevent_manager_start(session->ev_mgr) < 0)
        g_error("Failed to start event manager.\n");
    if (http_tx_manager_start(session->http_tx_mgr) < 0)
        g_error("Failed to start http transfer manager.\n");
    if (nimb_sync_manager_start(session->sync_mgr) < 0)
        g_error("Failed to start sync manager.\n");
    if (nimb_wt_monitor_start(session->wt_monitor) < 0)
        g_error("Failed to start worktree monitor.\n");
    if (nimb_repo_manager_start(session->repo_mgr) < 0)
        g_error("Failed to start repo manager.\n");
    if (nimb_clone_manager_start(session->clone_mgr) < 0)
        g_error("Failed to start clone manager.\n");
    if (nimb_filelock_manager_start(session->filelock_mgr) < 0)
        g_error("Failed to start filelock manager.\n");
    g_atomic_int_set(&session->started, TRUE);
}

} // namespace

int nimbrel_session_start(NimbrelSession *session)
{
    return nimb_job_manager_schedule_job(session->job_mgr, on_start_cleanup, on_start_cleanup_done,
                                         session);
}
