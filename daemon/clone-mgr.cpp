/* Clone manager. See clone-mgr.h.
 *
 * DESIGN
 * - Threads. Add, cancel, remove and the lookups run on RPC threads (and the
 *   sync manager's); the protocol and head checks' answers, the folder
 *   permissions' answer, the end of a download ("repo-http-fetched"), the
 *   retry timer and the restart run on the event-loop thread. The transfer
 *   manager is only ever asked to add or cancel a download on the loop
 *   thread: a cancel from an RPC thread is posted there as a cross-thread
 *   event.
 * - Locks. `lock` guards the task table and the fields of a task that
 *   change (state, error and what the server checks learn); the other fields
 *   are set before a task enters the table and never change. `db_lock`
 *   guards each use of "clone.db"; the two are never held together, and
 *   neither is held while another manager is called. `add_lock` serialises
 *   whole add requests, so that two requests cannot both pass the checks for
 *   one library or one folder.
 * - Lifetime. A task leaves the table (and is freed) only when a new task of
 *   its library replaces it or it is removed, and both need it in "done" or
 *   "canceled". Only the loop thread moves a task out of "check server",
 *   "fetch" or "canceling" into one of those two states; so a task the loop
 *   thread found in one of them stays valid until the loop itself ends it,
 *   and the loop works on it without holding `lock` across the calls into
 *   other managers. An answer finds its task again by library id and serial
 *   number and is ignored when the task was replaced meanwhile.
 * - Secrets. The password of an encrypted library is checked at request
 *   time and turned into the library's key and iv, which are saved in
 *   repo.db at once; the task keeps only the flag that its key was saved, so
 *   "clone.db" never holds a password. Rows written by older versions with a
 *   password are still read and used. */
#include "clone-mgr.h"

#include "branch-mgr.h"
#include "db.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "log-macros.h"
#include "nimbrel-crypt.h"
#include "nimbrel-error.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "utils.h"
#include "wt-monitor.h"

#include <jansson.h>
#include <openssl/crypto.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

struct CloneTaskTable {
    std::vector<NimbCloneTask *> list; /* in the order tasks were first added */
};

namespace
{

const int CHECK_CONNECT_INTERVAL_MS = 5000;

const char *const state_words[N_CLONE_STATES] = {
    "init",     "check server", "fetch",   "done",  "error",    "canceling",
    "canceled", "connect",      "connect", "index", "checkout", "merge",
};

const char *const create_sql[] = {
    "CREATE TABLE IF NOT EXISTS CloneTasks (repo_id TEXT PRIMARY KEY, repo_name TEXT, token TEXT, "
    "dest_id TEXT,worktree_parent TEXT, passwd TEXT, server_addr TEXT, server_port TEXT, email "
    "TEXT);",
    "CREATE TABLE IF NOT EXISTS CloneTasksMoreInfo (repo_id TEXT PRIMARY KEY, more_info TEXT);",
    "CREATE TABLE IF NOT EXISTS CloneEncInfo (repo_id TEXT PRIMARY KEY, enc_version INTEGER, "
    "random_key TEXT);",
    "CREATE TABLE IF NOT EXISTS CloneVersionInfo (repo_id TEXT PRIMARY KEY, repo_version "
    "INTEGER);",
    "CREATE TABLE IF NOT EXISTS CloneServerURL (repo_id TEXT PRIMARY KEY, server_url TEXT);",
};

struct TaskFree {
    void operator()(NimbCloneTask *t) const { clone_task_free(t); }
};
using TaskPtr = std::unique_ptr<NimbCloneTask, TaskFree>;

bool is_terminal(int state)
{
    return state == CLONE_STATE_DONE || state == CLONE_STATE_CANCELED;
}

const char *state_word(int state)
{
    const char *w = clone_task_state_to_str(state);
    return w ? w : "unknown";
}

void set_error(GError **error, int code, const char *msg)
{
    g_set_error(error, NIMBREL_DOMAIN, code, "%s", msg);
}

/* ---- the table (callers hold mgr->lock) ---- */

NimbCloneTask *find_locked(NimbCloneManager *mgr, const char *repo_id)
{
    for (NimbCloneTask *t : mgr->tasks->list)
        if (strcmp(t->repo_id, repo_id) == 0)
            return t;
    return NULL;
}

/* ---- clone.db ---- */

int db_exec(NimbCloneManager *mgr, const char *sql, const char *repo_id)
{
    MutexGuard guard(&mgr->db_lock);
    return sqlite_query_exec(mgr->db, sql, 1, "string", repo_id);
}

void delete_task_rows(NimbCloneManager *mgr, const char *repo_id)
{
    for (const char *sql :
         {"DELETE FROM CloneTasks WHERE repo_id=?", "DELETE FROM CloneEncInfo WHERE repo_id=?",
          "DELETE FROM CloneVersionInfo WHERE repo_id=?",
          "DELETE FROM CloneTasksMoreInfo WHERE repo_id=?"})
        if (db_exec(mgr, sql, repo_id) < 0)
            return;
}

/* The more info as stored: only the members that are set, is_readonly
 * always. `resync_enc_repo` is stored so that a restored task knows that its
 * key was saved and asks for no password. */
std::string more_info_text(const NimbCloneTask *task)
{
    JsonRef obj(json_object());
    json_object_set_new(obj.get(), "is_readonly", json_integer(task->is_readonly));
    if (task->server_url)
        json_object_set_new(obj.get(), "server_url", json_string(task->server_url));
    if (task->repo_salt)
        json_object_set_new(obj.get(), "repo_salt", json_string(task->repo_salt));
    if (task->username)
        json_object_set_new(obj.get(), "username", json_string(task->username));
    if (task->resync_enc_repo)
        json_object_set_new(obj.get(), "resync_enc_repo", json_integer(1));
    CStr text(json_dumps(obj.get(), 0));
    return text ? text.get() : "";
}

/* All rows of a task in one transaction: 0, or -1 with nothing stored. */
int save_task_rows(NimbCloneManager *mgr, const NimbCloneTask *task)
{
    MutexGuard guard(&mgr->db_lock);
    sqlite3 *db = mgr->db;
    if (sqlite_begin_transaction(db) < 0)
        return -1;
    bool ok =
        sqlite_query_exec(db, "REPLACE INTO CloneTasks VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", 9,
                          "string", task->repo_id, "string", task->repo_name, "string", task->token,
                          "string", NULL, "string", task->worktree, "string", task->passwd,
                          "string", NULL, "string", NULL, "string", task->email) == 0;
    if (ok && task->passwd && task->enc_version >= 2 && task->random_key)
        ok = sqlite_query_exec(db, "REPLACE INTO CloneEncInfo VALUES (?, ?, ?)", 3, "string",
                               task->repo_id, "int", task->enc_version, "string",
                               task->random_key) == 0;
    if (ok)
        ok = sqlite_query_exec(db, "REPLACE INTO CloneVersionInfo VALUES (?, ?)", 2, "string",
                               task->repo_id, "int", task->repo_version) == 0;
    if (ok && (task->is_readonly || task->server_url || task->repo_salt || task->username ||
               task->resync_enc_repo)) {
        std::string text = more_info_text(task);
        ok = sqlite_query_exec(db, "REPLACE INTO CloneTasksMoreInfo VALUES (?, ?)", 2, "string",
                               task->repo_id, "string", text.c_str()) == 0;
    }
    if (!ok) {
        sqlite_query_exec(db, "ROLLBACK", 0);
        return -1;
    }
    return sqlite_end_transaction(db);
}

/* ---- tasks ---- */

NimbCloneTask *task_new(NimbCloneManager *mgr, const char *repo_id)
{
    auto *task = g_new0(NimbCloneTask, 1);
    task->manager = mgr;
    task->state = CLONE_STATE_INIT;
    task->error = SYNC_ERROR_ID_NO_ERROR;
    g_strlcpy(task->repo_id, repo_id, sizeof(task->repo_id));
    task->enc_version = 1;
    return task;
}

struct MoreInfo {
    gboolean is_readonly = FALSE;
    gboolean resync_enc_repo = FALSE;
    GStr server_url, repo_salt, username;
    GStr pwd_hash_algo, pwd_hash_params, pwd_hash;
};

/* FALSE (logged) when the text is not a JSON object. */
bool parse_more_info(const char *text, MoreInfo *info)
{
    if (!text)
        return true;
    json_error_t jerror;
    JsonRef obj(json_loads(text, 0, &jerror));
    if (!obj || !json_is_object(obj.get())) {
        nimb_warning("Failed to load more sync info from json: %s.\n",
                     obj ? "not an object" : jerror.text);
        return false;
    }
    json_t *o = obj.get();
    info->is_readonly = json_object_get_int_member(o, "is_readonly") != 0;
    info->resync_enc_repo = json_object_get_int_member(o, "resync_enc_repo") != 0;
    info->server_url.reset(g_strdup(json_object_get_string_member(o, "server_url")));
    info->repo_salt.reset(g_strdup(json_object_get_string_member(o, "repo_salt")));
    info->username.reset(g_strdup(json_object_get_string_member(o, "username")));
    info->pwd_hash_algo.reset(g_strdup(json_object_get_string_member(o, "pwd_hash_algo")));
    info->pwd_hash_params.reset(g_strdup(json_object_get_string_member(o, "pwd_hash_params")));
    info->pwd_hash.reset(g_strdup(json_object_get_string_member(o, "pwd_hash")));
    return true;
}

struct Transition {
    std::string repo_id;
    int from;
    int to;
    int error;
};

void log_transition(const Transition &t)
{
    if (t.to == CLONE_STATE_ERROR)
        nimb_message("Transition clone state for %.8s from [%s] to [error]: %s.\n",
                     t.repo_id.c_str(), state_word(t.from), sync_error_id_to_str(t.error));
    else
        nimb_message("Transition clone state for %.8s from [%s] to [%s].\n", t.repo_id.c_str(),
                     state_word(t.from), state_word(t.to));
}

/* Under mgr->lock: changes the state and returns what to log and store once
 * the lock is released (finish_transition). */
Transition transition_locked(NimbCloneTask *task, int to, int error = SYNC_ERROR_ID_NO_ERROR)
{
    Transition t{task->repo_id, task->state, to, error};
    task->state = to;
    if (to == CLONE_STATE_ERROR)
        task->error = error;
    return t;
}

/* The library record of a clone that did not finish: made by the task's
 * download, or by one before a restart, and without a head or with one that
 * a failed finishing step gave it. Only a clone task's end calls this: while
 * a task that is not done exists, its library has no other record (a
 * request is refused while a finished library exists). */
void drop_unfinished_repo(NimbCloneManager *mgr, const char *repo_id)
{
    NimbRepoManager *repo_mgr = mgr->session->repo_mgr;
    RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, repo_id));
    if (!repo)
        return;
    nimb_message("[Clone mgr] removing the unfinished library %.8s.\n", repo_id);
    nimb_repo_manager_del_repo(repo_mgr, repo.get());
}

/* A task that ends canceled, or in an error no retry will clear, takes the
 * library record its download made with it: hidden from the list and
 * skipped by the sync pulse, such a record would otherwise refuse every
 * later clone of the library. A network error keeps it for the retry,
 * which finishes it. It goes before the task's rows, so that a crash in
 * between leaves a stored task that downloads again. */
void finish_transition(NimbCloneManager *mgr, const Transition &t)
{
    log_transition(t);
    if (t.to == CLONE_STATE_CANCELED ||
        (t.to == CLONE_STATE_ERROR && sync_error_level(t.error) != SYNC_ERROR_LEVEL_NETWORK))
        drop_unfinished_repo(mgr, t.repo_id.c_str());
    if (is_terminal(t.to))
        delete_task_rows(mgr, t.repo_id.c_str());
}

void transition(NimbCloneTask *task, int to, int error = SYNC_ERROR_ID_NO_ERROR)
{
    NimbCloneManager *mgr = task->manager;
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        t = transition_locked(task, to, error);
    }
    finish_transition(mgr, t);
}

/* A task whose cancel is pending ends "canceled" instead. */
void transition_to_error(NimbCloneTask *task, int error)
{
    NimbCloneManager *mgr = task->manager;
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        t = transition_locked(task,
                              task->state == CLONE_STATE_CANCEL_PENDING ? CLONE_STATE_CANCELED
                                                                        : CLONE_STATE_ERROR,
                              error);
    }
    finish_transition(mgr, t);
}

/* A failed request's error id; a failure without one is the server's. */
int result_error(int code)
{
    if (code <= 0 || code >= N_SYNC_ERROR_ID || code == SYNC_ERROR_ID_NO_ERROR)
        return SYNC_ERROR_ID_SERVER;
    return code;
}

/* What an answer carries to find its task again. */
struct TaskRef {
    NimbCloneManager *mgr;
    std::string repo_id;
    guint64 serial;
};

/* Loop thread: the task the answer belongs to, when it is still that task
 * and still waits for an answer; else NULL. A task in "canceling" ends
 * "canceled" here and NULL is returned too. */
NimbCloneTask *task_for_answer(const TaskRef &ref)
{
    NimbCloneManager *mgr = ref.mgr;
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        NimbCloneTask *task = find_locked(mgr, ref.repo_id.c_str());
        if (!task || task->serial != ref.serial)
            return NULL;
        if (task->state == CLONE_STATE_CHECK_SERVER)
            return task;
        if (task->state != CLONE_STATE_CANCEL_PENDING)
            return NULL;
        t = transition_locked(task, CLONE_STATE_CANCELED);
    }
    finish_transition(mgr, t);
    return NULL;
}

TaskRef *task_ref(NimbCloneTask *task)
{
    return new TaskRef{task->manager, task->repo_id, task->serial};
}

void start_head_check(NimbCloneTask *task);

void protocol_known(NimbCloneTask *task, int version, const char *url, gboolean direct)
{
    {
        MutexGuard guard(&task->manager->lock);
        task->server_protocol_version = version;
        g_free(task->transfer_url);
        task->transfer_url = g_strdup(url);
        task->direct_fileserver = direct;
    }
    start_head_check(task);
}

bool version_usable(const HttpProtocolVersion *result)
{
    return result->check_success && !result->not_supported && result->version > 0;
}

void check_http_fileserver_protocol_done(HttpProtocolVersion *result, void *vdata)
{
    std::unique_ptr<TaskRef> ref(static_cast<TaskRef *>(vdata));
    NimbCloneTask *task = task_for_answer(*ref);
    if (!task)
        return;
    if (!version_usable(result)) {
        transition_to_error(task, result_error(result->error_code));
        return;
    }
    GStr url(http_fileserver_url(task->server_url, HTTP_FILESERVER_PORT));
    protocol_known(task, result->version, url.get(), TRUE);
}

void check_http_protocol_done(HttpProtocolVersion *result, void *vdata)
{
    std::unique_ptr<TaskRef> ref(static_cast<TaskRef *>(vdata));
    NimbCloneTask *task = task_for_answer(*ref);
    if (!task)
        return;
    if (version_usable(result)) {
        protocol_known(task, result->version, task->server_url, FALSE);
        return;
    }
    /* A plain-HTTP server may serve the protocol only on its file-server
     * port; a TLS server is only ever asked on its own URL. */
    if (strncmp(task->server_url, "https", 5) == 0) {
        transition_to_error(task, result_error(result->error_code));
        return;
    }
    GStr url(http_fileserver_url(task->server_url, HTTP_FILESERVER_PORT));
    TaskRef *next = task_ref(task);
    if (http_tx_manager_check_protocol_version(task->manager->session->http_tx_mgr, url.get(), TRUE,
                                               check_http_fileserver_protocol_done, next) < 0) {
        delete next;
        transition_to_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
    }
}

/* Any thread: asks the server for its protocol version. The caller has
 * moved the task to "check server" under the lock, in the same step that
 * made it runnable, so no cancel or removal can come in between. */
void check_http_protocol(NimbCloneTask *task)
{
    NimbCloneManager *mgr = task->manager;
    TaskRef *ref = task_ref(task);
    if (http_tx_manager_check_protocol_version(mgr->session->http_tx_mgr, task->server_url, FALSE,
                                               check_http_protocol_done, ref) < 0) {
        delete ref;
        transition_to_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
    }
}

/* ---- finishing ---- */

void give_repo_task_info(NimbRepoManager *repo_mgr, NimbRepo *repo, NimbCloneTask *task)
{
    nimb_repo_manager_set_repo_token(repo_mgr, repo, task->token);
    nimb_repo_manager_set_repo_email(repo_mgr, repo, task->email);
    nimb_repo_manager_set_repo_relay_info(repo_mgr, repo->id, NULL, NULL);
    if (task->server_url)
        nimb_repo_manager_set_repo_property(repo_mgr, repo->id, "server-url", task->server_url);
    if (task->username)
        nimb_repo_manager_set_repo_property(repo_mgr, repo->id, "username", task->username);
}

/* Loop thread: the library exists; gives it its folder, head, key and flags,
 * watches it and ends the task "done". */
void mark_clone_done_v2(NimbRepo *repo, NimbCloneTask *task)
{
    NimbCloneManager *mgr = task->manager;
    NimbRepoManager *repo_mgr = mgr->session->repo_mgr;

    if (nimb_repo_manager_set_repo_worktree(repo_mgr, repo, task->worktree) < 0) {
        nimb_warning("[Clone mgr] failed to set worktree of repo %s(%.10s).\n", task->repo_name,
                     repo->id);
        transition_to_error(task, SYNC_ERROR_ID_GENERAL_ERROR);
        return;
    }

    NimbBranch *local = nimb_branch_manager_get_branch(mgr->session->branch_mgr, repo->id, "local");
    if (!local) {
        nimb_warning("Cannot get branch local for repo %s(%.10s).\n", task->repo_name, repo->id);
        transition_to_error(task, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return;
    }
    std::string head_id = local->commit_id;
    int rc = nimb_repo_set_head(repo, local);
    nimb_branch_unref(local);
    if (rc < 0) {
        nimb_warning("[Clone mgr] failed to set head of repo %s(%.10s).\n", task->repo_name,
                     repo->id);
        transition_to_error(task, SYNC_ERROR_ID_GENERAL_ERROR);
        return;
    }

    if (repo->encrypted) {
        if (task->resync_enc_repo) {
            if (nimb_repo_manager_load_repo_enc_info(repo_mgr, repo) < 0) {
                nimb_warning("[Clone mgr] failed to set enc info for %s.\n", repo->id);
                transition_to_error(task, SYNC_ERROR_ID_GENERAL_ERROR);
                return;
            }
        } else if (nimb_repo_manager_set_repo_passwd(repo_mgr, repo, task->passwd) < 0) {
            nimb_warning("[Clone mgr] failed to set passwd for %s.\n", repo->id);
            transition_to_error(task, SYNC_ERROR_ID_GENERAL_ERROR);
            return;
        }
    }

    if (task->is_readonly)
        nimb_repo_set_readonly(repo);
    if (task->sync_wt_name)
        nimb_repo_manager_set_repo_property(repo_mgr, repo->id, "sync-worktree-name", "true");
    /* The record's server URL came with the property "server-url" above. */

    if (repo->auto_sync && repo->sync_interval == 0 &&
        nimb_wt_monitor_watch_repo(mgr->session->wt_monitor, repo->id, task->worktree) < 0) {
        nimb_warning("failed to watch repo %s(%.10s).\n", task->repo_name, repo->id);
        transition_to_error(task, SYNC_ERROR_ID_GENERAL_ERROR);
        return;
    }

    nimb_repo_manager_set_repo_property(repo_mgr, repo->id, "remote-head", head_id.c_str());
    nimb_repo_manager_set_repo_property(repo_mgr, repo->id, "local-head", head_id.c_str());
    transition(task, CLONE_STATE_DONE);
}

void get_folder_perms_done(GetFolderPermsResult *result, void *vdata)
{
    std::unique_ptr<TaskRef> ref(static_cast<TaskRef *>(vdata));
    NimbCloneManager *mgr = ref->mgr;
    NimbCloneTask *task;
    {
        MutexGuard guard(&mgr->lock);
        task = find_locked(mgr, ref->repo_id.c_str());
        if (task && (task->serial != ref->serial || (task->state != CLONE_STATE_FETCH &&
                                                     task->state != CLONE_STATE_CANCEL_PENDING)))
            task = NULL;
    }
    if (!task)
        return;
    RepoRef repo(nimb_repo_manager_get_repo(mgr->session->repo_mgr, task->repo_id));
    if (!repo) {
        nimb_warning("[Clone mgr] cannot find repo %s after fetched.\n", task->repo_id);
        transition_to_error(task, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return;
    }
    if (result->success)
        for (GList *p = result->results; p; p = p->next)
            server_checks_store_folder_perms(mgr->session->repo_mgr,
                                             static_cast<HttpFolderPermRes *>(p->data));
    mark_clone_done_v2(repo.get(), task);
}

/* Loop thread: the download of the task ended "finished". */
void clone_fetched(NimbCloneTask *task)
{
    NimbCloneManager *mgr = task->manager;
    NimbRepoManager *repo_mgr = mgr->session->repo_mgr;
    RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, task->repo_id));
    if (!repo) {
        nimb_warning("[Clone mgr] cannot find repo %s after fetched.\n", task->repo_id);
        transition_to_error(task, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return;
    }
    give_repo_task_info(repo_mgr, repo.get(), task);

    if (!nimb_repo_manager_server_is_pro(task->server_url)) {
        mark_clone_done_v2(repo.get(), task);
        return;
    }
    auto *req = g_new0(HttpFolderPermReq, 1);
    g_strlcpy(req->repo_id, task->repo_id, sizeof(req->repo_id));
    req->token = g_strdup(task->token);
    req->timestamp = 0;
    GList *requests = g_list_append(NULL, req);
    TaskRef *ref = task_ref(task);
    if (http_tx_manager_get_folder_perms(mgr->session->http_tx_mgr, task->transfer_url,
                                         task->direct_fileserver, requests, get_folder_perms_done,
                                         ref) < 0) {
        delete ref;
        transition_to_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
    }
}

/* ---- checking the server's head ---- */

void check_head_commit_done(HttpHeadCommit *result, void *vdata)
{
    std::unique_ptr<TaskRef> ref(static_cast<TaskRef *>(vdata));
    NimbCloneTask *task = task_for_answer(*ref);
    if (!task)
        return;
    NimbCloneManager *mgr = task->manager;
    if (!result->check_success) {
        transition_to_error(task, result_error(result->error_code));
        return;
    }
    if (result->is_deleted) {
        transition_to_error(task, SYNC_ERROR_ID_SERVER_REPO_DELETED);
        return;
    }
    if (result->is_corrupt) {
        transition_to_error(task, SYNC_ERROR_ID_SERVER_REPO_CORRUPT);
        return;
    }
    {
        MutexGuard guard(&mgr->lock);
        g_strlcpy(task->server_head_id, result->head_commit, sizeof(task->server_head_id));
    }

    if (!nimb_util_exists(task->worktree) && checkdir_with_mkdir(task->worktree) < 0) {
        nimb_warning("[clone mgr] Failed to create worktree %s.\n", task->worktree);
        transition_to_error(task, SYNC_ERROR_ID_WRITE_LOCAL_DATA);
        return;
    }

    NimbRepoManager *repo_mgr = mgr->session->repo_mgr;
    RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, task->repo_id));
    if (repo) {
        /* A download of this task completed before a restart. */
        give_repo_task_info(repo_mgr, repo.get(), task);
        mark_clone_done_v2(repo.get(), task);
        return;
    }

    g_autoptr(GError) error = NULL;
    if (http_tx_manager_add_download(mgr->session->http_tx_mgr, task->repo_id, task->repo_version,
                                     task->transfer_url, task->token, task->server_head_id, TRUE,
                                     task->passwd, task->worktree, task->server_protocol_version,
                                     task->email, task->username, task->direct_fileserver,
                                     task->repo_name, &error) < 0) {
        nimb_warning("[Clone mgr] failed to add download of repo %.8s: %s.\n", task->repo_id,
                     error ? error->message : "unknown error");
        transition_to_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return;
    }
    /* A cancel that came meanwhile stays: its event cancels this download. */
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        if (task->state != CLONE_STATE_CHECK_SERVER)
            return;
        t = transition_locked(task, CLONE_STATE_FETCH);
    }
    finish_transition(mgr, t);
}

void start_head_check(NimbCloneTask *task)
{
    TaskRef *ref = task_ref(task);
    if (http_tx_manager_check_head_commit(task->manager->session->http_tx_mgr, task->repo_id,
                                          task->repo_version, task->transfer_url, task->token,
                                          task->direct_fileserver, check_head_commit_done,
                                          ref) < 0) {
        delete ref;
        transition_to_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
    }
}

/* ---- the end of a download ---- */

void on_repo_http_fetched(NimbrelSession *, HttpTxTask *tx_task, gpointer vmgr)
{
    auto *mgr = static_cast<NimbCloneManager *>(vmgr);
    if (!tx_task->is_clone)
        return;
    NimbCloneTask *task;
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        task = find_locked(mgr, tx_task->repo_id);
        if (!task) {
            nimb_warning("[Clone mgr] no clone task for repo %.8s.\n", tx_task->repo_id);
            return;
        }
        /* A later signal of a download this task no longer waits for. */
        if (task->state != CLONE_STATE_FETCH && task->state != CLONE_STATE_CANCEL_PENDING)
            return;
        if (tx_task->state == HTTP_TASK_STATE_FINISHED) {
            /* finished: the library record exists; finish it below */
        } else if (tx_task->state == HTTP_TASK_STATE_CANCELED ||
                   task->state == CLONE_STATE_CANCEL_PENDING) {
            t = transition_locked(task, CLONE_STATE_CANCELED);
            task = NULL;
        } else {
            t = transition_locked(task, CLONE_STATE_ERROR, result_error(tx_task->error));
            task = NULL;
        }
    }
    if (!task) {
        finish_transition(mgr, t);
        return;
    }
    clone_fetched(task);
}

/* ---- retry ---- */

int check_connect_pulse(void *vmgr)
{
    auto *mgr = static_cast<NimbCloneManager *>(vmgr);
    std::vector<std::pair<NimbCloneTask *, Transition>> retry;
    {
        MutexGuard guard(&mgr->lock);
        for (NimbCloneTask *t : mgr->tasks->list) {
            if (t->state == CLONE_STATE_ERROR && t->repo_version > 0 &&
                sync_error_level(t->error) == SYNC_ERROR_LEVEL_NETWORK) {
                t->error = SYNC_ERROR_ID_NO_ERROR;
                retry.emplace_back(t, transition_locked(t, CLONE_STATE_CHECK_SERVER));
            }
        }
    }
    for (auto &r : retry) {
        finish_transition(mgr, r.second);
        check_http_protocol(r.first);
    }
    return 1;
}

void cancel_download_event(CEvent *event, void *vmgr)
{
    auto *mgr = static_cast<NimbCloneManager *>(vmgr);
    GStr repo_id(static_cast<char *>(event->data));
    http_tx_manager_cancel_task(mgr->session->http_tx_mgr, repo_id.get(), HTTP_TASK_TYPE_DOWNLOAD);
}

/* ---- folders ---- */

bool is_sep(char c)
{
    return c == '/' || c == '\\';
}

std::string strip_trailing_seps(const char *p)
{
    std::string s(p);
    while (!s.empty() && is_sep(s.back()))
        s.pop_back();
    return s;
}

/* 1 when `path` lies inside `dir`, -1 when `dir` lies inside `path` or both
 * are the same folder, 0 otherwise. "/" and "\" are one character and a run
 * of them counts as one. */
int check_dir_inclusiveness(const char *path_in, const char *dir_in)
{
    std::string path = strip_trailing_seps(path_in);
    std::string dir = strip_trailing_seps(dir_in);
    size_t i = 0, j = 0;
    while (true) {
        bool path_end = i >= path.size(), dir_end = j >= dir.size();
        if (dir_end && !path_end)
            return is_sep(path[i]) ? 1 : 0;
        if (path_end)
            return (dir_end || is_sep(dir[j])) ? -1 : 0;
        if (is_sep(path[i]) && is_sep(dir[j])) {
            while (i < path.size() && is_sep(path[i]))
                i++;
            while (j < dir.size() && is_sep(dir[j]))
                j++;
            continue;
        }
        if (path[i] != dir[j])
            return 0;
        i++;
        j++;
    }
}

bool is_dir(const char *path)
{
    struct stat st;
    return nimb_stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string try_worktree(const std::string &path)
{
    for (int n = 1;; n++) {
        GStr candidate(g_strdup_printf("%s-%d", path.c_str(), n));
        if (!nimb_util_exists(candidate.get()))
            return candidate.get();
    }
}

/* Whether a library's or a running clone's folder is exactly `path`. */
bool folder_in_use(NimbCloneManager *mgr, const std::string &path)
{
    GList *repos = nimb_repo_manager_get_repo_list(mgr->session->repo_mgr);
    bool used = false;
    for (GList *p = repos; p && !used; p = p->next) {
        GStr wt(nimb_repo_get_worktree(static_cast<NimbRepo *>(p->data)));
        used = wt && path == wt.get();
    }
    nimb_repo_list_free(repos);
    if (used)
        return true;
    MutexGuard guard(&mgr->lock);
    for (NimbCloneTask *t : mgr->tasks->list)
        if (!is_terminal(t->state) && path == t->worktree)
            return true;
    return false;
}

/* The folder a clone into `path` uses; "" with `error` when there is none. */
std::string make_worktree(NimbCloneManager *mgr, const char *path_in, bool rename, GError **error)
{
    std::string path = strip_trailing_seps(path_in);
    if (!nimb_util_exists(path.c_str()))
        return path;
    if (!is_dir(path.c_str())) {
        if (rename)
            return try_worktree(path);
        set_error(error, NIMB_ERR_GENERAL, "Invalid local directory");
        return "";
    }
    if (folder_in_use(mgr, path)) {
        if (rename)
            return try_worktree(path);
        set_error(error, NIMB_ERR_GENERAL, "Already in sync");
        return "";
    }
    return path;
}

std::string make_worktree_for_download(NimbCloneManager *mgr, const std::string &path,
                                       GError **error)
{
    std::string wt = nimb_util_exists(path.c_str()) ? try_worktree(path) : path;
    if (!nimb_clone_manager_check_worktree_path(mgr, wt.c_str(), error))
        return "";
    return wt;
}

/* ---- adding ---- */

/* The key and iv of the library as hex text, wiped when dropped. */
struct DerivedKey {
    char key_hex[65] = {0};
    char iv_hex[33] = {0};
    ~DerivedKey()
    {
        OPENSSL_cleanse(key_hex, sizeof(key_hex));
        OPENSSL_cleanse(iv_hex, sizeof(iv_hex));
    }
};

bool derive_key(int enc_version, const char *passwd, const char *random_key, const char *salt,
                DerivedKey *out)
{
    unsigned char key[32], iv[16];
    if (nimbrel_decrypt_repo_enc_key(enc_version, passwd, random_key, salt, key, iv) < 0)
        return false;
    rawdata_to_hex(key, out->key_hex, enc_version == 1 ? 16 : 32);
    rawdata_to_hex(iv, out->iv_hex, 16);
    OPENSSL_cleanse(key, sizeof(key));
    OPENSSL_cleanse(iv, sizeof(iv));
    return true;
}

bool check_enc_args(int enc_version, const char *random_key, const char *salt, GError **error)
{
    if (enc_version < 1 || enc_version > 4) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Unsupported enc version");
        return false;
    }
    if (enc_version >= 2 && (!random_key || strlen(random_key) != 96)) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Random key not specified");
        return false;
    }
    if (enc_version >= 3 && (!salt || strlen(salt) != 64)) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Repo salt not specified");
        return false;
    }
    return true;
}

struct AddArgs {
    const char *repo_id;
    int repo_version;
    const char *repo_name;
    const char *token;
    const char *passwd;
    const char *magic;
    int enc_version;
    const char *random_key;
    const char *worktree;
    const char *email;
    const char *more_info;
};

bool running_task_locked(NimbCloneManager *mgr, const char *repo_id)
{
    NimbCloneTask *t = find_locked(mgr, repo_id);
    return t && !is_terminal(t->state);
}

/* Puts the task into the table, replacing (and freeing) an ended task of the
 * same library, and starts it. Returns a copy of the id. */
char *enter_and_start(NimbCloneManager *mgr, NimbCloneTask *task)
{
    NimbCloneTask *old = NULL;
    bool check = task->repo_version > 0;
    Transition t;
    {
        MutexGuard guard(&mgr->lock);
        task->serial = ++mgr->next_serial;
        if (check)
            t = transition_locked(task, CLONE_STATE_CHECK_SERVER);
        std::vector<NimbCloneTask *> &list = mgr->tasks->list;
        bool replaced = false;
        for (NimbCloneTask *&slot : list) {
            if (strcmp(slot->repo_id, task->repo_id) == 0) {
                old = slot;
                slot = task;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            list.push_back(task);
    }
    clone_task_free(old);
    char *id = g_strdup(task->repo_id);
    if (check) {
        finish_transition(mgr, t);
        check_http_protocol(task);
    }
    return id;
}

char *add_task_common(NimbCloneManager *mgr, const AddArgs &a, bool download, GError **error)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("System not started, skip adding clone task.\n");
        return NULL;
    }
    /* The id names files (stores, index) before anything else looks at it. */
    if (!a.repo_id || !is_uuid_valid(a.repo_id)) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Invalid repo id");
        return NULL;
    }
    if (!a.token || !a.email || !a.worktree) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Argument can't be NULL");
        return NULL;
    }
    MoreInfo info;
    if (!parse_more_info(a.more_info, &info))
        return NULL;
    GStr server_url(info.server_url ? canonical_server_url(info.server_url.get()) : NULL);
    /* Checked before anything is stored: such a task could never start. */
    if (a.repo_version > 0 && !server_url) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Server url not specified");
        return NULL;
    }
    const char *salt = info.repo_salt.get();

    if (a.passwd) {
        if (info.pwd_hash_algo && !info.pwd_hash) {
            set_error(error, NIMBREL_ERR_BAD_ARGS, "Password hash must be specified");
            return NULL;
        }
        if (info.pwd_hash_algo && !check_enc_args(a.enc_version, a.random_key, salt, error))
            return NULL;
        if (!a.magic) {
            set_error(error, NIMBREL_ERR_BAD_ARGS, "Magic must be specified");
            return NULL;
        }
        if (!check_enc_args(a.enc_version, a.random_key, salt, error))
            return NULL;
    }

    MutexGuard add_guard(&mgr->add_lock);
    NimbRepoManager *repo_mgr = mgr->session->repo_mgr;
    {
        SyncInfo *info = nimb_sync_manager_get_sync_info(mgr->session->sync_mgr, a.repo_id);
        bool syncing = info && info->in_sync;
        sync_info_free(info);
        if (syncing) {
            set_error(error, NIMB_ERR_GENERAL, "Repo already exists");
            return NULL;
        }
    }
    bool unfinished = false;
    {
        RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, a.repo_id));
        NimbBranch *head = repo ? nimb_repo_get_head(repo.get()) : NULL;
        GStr folder(repo ? nimb_repo_get_worktree(repo.get()) : NULL);
        bool has_head = head != NULL;
        nimb_branch_unref(head);
        /* Only the finishing step gives a record its folder and then its
         * head: a record short of either is a clone that never finished. */
        if (has_head && folder) {
            set_error(error, NIMB_ERR_GENERAL, "Repo already exists");
            return NULL;
        }
        unfinished = repo != NULL;
    }
    {
        MutexGuard guard(&mgr->lock);
        if (running_task_locked(mgr, a.repo_id)) {
            set_error(error, NIMB_ERR_GENERAL, "Task is already in progress");
            return NULL;
        }
    }

    DerivedKey key;
    if (a.passwd) {
        int rc =
            info.pwd_hash_algo
                ? nimbrel_pwd_hash_verify_repo_passwd(a.enc_version, a.repo_id, a.passwd, salt,
                                                      info.pwd_hash.get(), info.pwd_hash_algo.get(),
                                                      info.pwd_hash_params.get())
                : nimbrel_verify_repo_passwd(a.repo_id, a.passwd, a.magic, a.enc_version, salt);
        if (rc < 0 || !derive_key(a.enc_version, a.passwd, a.random_key, salt, &key)) {
            set_error(error, NIMB_ERR_GENERAL, "Incorrect password");
            return NULL;
        }
    }

    std::string worktree;
    bool sync_wt_name;
    if (!download) {
        if (!nimb_clone_manager_check_worktree_path(mgr, a.worktree, error))
            return NULL;
        worktree = make_worktree(mgr, a.worktree, false, error);
        if (worktree.empty())
            return NULL;
        GStr base(g_path_get_basename(worktree.c_str()));
        sync_wt_name = a.repo_name && strcmp(base.get(), a.repo_name) == 0;
    } else {
        if (!a.repo_name || a.repo_name[0] == '\0' ||
            should_ignore_on_checkout(a.repo_name, NULL)) {
            set_error(error, NIMBREL_ERR_BAD_ARGS,
                      "Library name contains invalid characters such as ':', '*', '|', '?'");
            return NULL;
        }
        GStr joined(g_build_filename(a.worktree, a.repo_name, NULL));
        worktree = make_worktree_for_download(mgr, joined.get(), error);
        if (worktree.empty())
            return NULL;
        sync_wt_name = true;
    }

    /* Checked out by an ended task, perhaps into another folder: this task
     * downloads again. A resync keeps the record, whose key it needs. */
    if (unfinished && !info.resync_enc_repo) {
        nimb_message("[Clone mgr] replacing the unfinished library %.8s.\n", a.repo_id);
        RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, a.repo_id));
        if (repo)
            nimb_repo_manager_del_repo(repo_mgr, repo.get());
    }
    bool known = false;
    if (a.repo_version > 0) {
        nimb_repo_manager_remove_garbage_repo(repo_mgr, a.repo_id);
        known = nimb_repo_manager_repo_is_recorded(repo_mgr, a.repo_id) != 0 ||
                nimb_repo_manager_repo_exists(repo_mgr, a.repo_id);
        if (!known && (download || !info.resync_enc_repo))
            nimb_repo_manager_remove_repo_ondisk(repo_mgr, a.repo_id, FALSE);
    }
    /* The key goes to repo.db after the leftovers went, which takes keys
     * with them; the task itself keeps no password. */
    bool key_saved = false;
    if (a.passwd) {
        if (nimb_repo_manager_save_repo_enc_info(repo_mgr, a.repo_id, key.key_hex, key.iv_hex) <
            0) {
            nimb_warning("[Clone mgr] failed to save enc info for %.8s.\n", a.repo_id);
            set_error(error, NIMB_ERR_GENERAL, "Failed to save the library key");
            return NULL;
        }
        key_saved = true;
    }

    TaskPtr task(task_new(mgr, a.repo_id));
    task->repo_version = a.repo_version;
    task->repo_name = g_strdup(a.repo_name);
    task->token = g_strdup(a.token);
    task->email = g_strdup(a.email);
    task->worktree = g_strdup(worktree.c_str());
    task->enc_version = a.enc_version;
    task->random_key = g_strdup(a.random_key);
    task->repo_salt = g_strdup(salt);
    task->username = g_strdup(info.username.get());
    task->server_url = server_url.release();
    task->is_readonly = info.is_readonly;
    task->resync_enc_repo = key_saved || info.resync_enc_repo;
    task->sync_wt_name = sync_wt_name;

    if (save_task_rows(mgr, task.get()) < 0) {
        nimb_warning("[Clone mgr] failed to save task.\n");
        if (key_saved && !known)
            nimb_repo_manager_remove_repo_ondisk(repo_mgr, a.repo_id, FALSE);
        set_error(error, NIMB_ERR_GENERAL, "Failed to save task");
        return NULL;
    }
    return enter_and_start(mgr, task.release());
}

/* ---- restart ---- */

struct StoredRow {
    std::string repo_id;
    GStr repo_name, token, worktree, passwd, email;
};

gboolean collect_row(sqlite3_stmt *stmt, void *vrows)
{
    auto *rows = static_cast<std::vector<StoredRow> *>(vrows);
    auto col = [stmt](int i) {
        const unsigned char *s = sqlite3_column_text(stmt, i);
        return s ? g_strdup(reinterpret_cast<const char *>(s)) : NULL;
    };
    GStr id(col(0));
    if (!id || !is_uuid_valid(id.get())) {
        nimb_warning("[Clone mgr] skipping stored task with invalid repo id.\n");
        return TRUE;
    }
    StoredRow row;
    row.repo_id = id.get();
    row.repo_name.reset(col(1));
    row.token.reset(col(2));
    row.worktree.reset(col(4));
    row.passwd.reset(col(5));
    row.email.reset(col(8));
    rows->push_back(std::move(row));
    return TRUE;
}

struct EncRow {
    gint64 enc_version = 1;
    GStr random_key;
};

gboolean read_enc_row(sqlite3_stmt *stmt, void *vrow)
{
    auto *row = static_cast<EncRow *>(vrow);
    row->enc_version = sqlite3_column_int64(stmt, 0);
    const unsigned char *s = sqlite3_column_text(stmt, 1);
    row->random_key.reset(s ? g_strdup(reinterpret_cast<const char *>(s)) : NULL);
    return FALSE;
}

/* A row written before keys were derived at request time holds the
 * password: the key takes its place in repo.db and the rows are written
 * again without it. When that fails the task keeps using the password. */
void forget_password(NimbCloneManager *mgr, NimbCloneTask *task)
{
    DerivedKey key;
    if (!derive_key(task->enc_version, task->passwd, task->random_key, task->repo_salt, &key) ||
        nimb_repo_manager_save_repo_enc_info(mgr->session->repo_mgr, task->repo_id, key.key_hex,
                                             key.iv_hex) < 0) {
        nimb_warning("[Clone mgr] cannot derive the key of stored task %.8s.\n", task->repo_id);
        return;
    }
    char *passwd = task->passwd;
    task->passwd = NULL;
    task->resync_enc_repo = TRUE;
    if (save_task_rows(mgr, task) < 0 ||
        db_exec(mgr, "DELETE FROM CloneEncInfo WHERE repo_id=?", task->repo_id) < 0)
        nimb_warning("[Clone mgr] failed to save task.\n");
    OPENSSL_cleanse(passwd, strlen(passwd));
    g_free(passwd);
}

void restart_task(NimbCloneManager *mgr, StoredRow &row)
{
    const char *id = row.repo_id.c_str();
    if (!row.token || !row.worktree || !row.email) {
        nimb_warning("[Clone mgr] stored task of %.8s is incomplete, skipped.\n", id);
        return;
    }
    TaskPtr task(task_new(mgr, id));
    task->repo_name = row.repo_name.release();
    task->token = row.token.release();
    task->worktree = row.worktree.release();
    task->passwd = row.passwd.release();
    task->email = row.email.release();

    if (task->passwd) {
        EncRow enc;
        int n;
        {
            MutexGuard guard(&mgr->db_lock);
            n = sqlite_foreach_selected_row(
                mgr->db, "SELECT enc_version, random_key FROM CloneEncInfo WHERE repo_id=?",
                read_enc_row, &enc, 1, "string", id);
        }
        if (n < 0)
            return;
        if (n > 0) {
            task->enc_version = (int) enc.enc_version;
            task->random_key = enc.random_key.release();
        }
    }
    gint64 version = 0;
    GStr more;
    {
        MutexGuard guard(&mgr->db_lock);
        sqlite_foreach_selected_row(mgr->db,
                                    "SELECT repo_version FROM CloneVersionInfo WHERE repo_id=?",
                                    sqlite_row_get_int64, &version, 1, "string", id);
        char *text = NULL;
        sqlite_foreach_selected_row(mgr->db,
                                    "SELECT more_info FROM CloneTasksMoreInfo WHERE repo_id=?",
                                    sqlite_row_get_string, &text, 1, "string", id);
        more.reset(text);
    }
    task->repo_version = (int) version;
    MoreInfo info;
    if (more && parse_more_info(more.get(), &info)) {
        task->is_readonly = info.is_readonly;
        task->server_url = info.server_url.release();
        task->repo_salt = info.repo_salt.release();
        task->username = info.username.release();
        task->resync_enc_repo = info.resync_enc_repo;
    }

    RepoRef repo(nimb_repo_manager_get_repo(mgr->session->repo_mgr, id));
    NimbBranch *head = repo ? nimb_repo_get_head(repo.get()) : NULL;
    if (head) {
        nimb_branch_unref(head);
        finish_transition(mgr, Transition{id, CLONE_STATE_INIT, CLONE_STATE_DONE, 0});
        return;
    }
    if (task->repo_version > 0 && !task->server_url) {
        log_transition(
            Transition{id, CLONE_STATE_INIT, CLONE_STATE_ERROR, SYNC_ERROR_ID_GENERAL_ERROR});
        return;
    }
    if (task->passwd)
        forget_password(mgr, task.get());
    g_free(enter_and_start(mgr, task.release()));
}

NimbCloneTask *task_copy_locked(const NimbCloneTask *t)
{
    auto *c = g_new0(NimbCloneTask, 1);
    *c = *t;
    c->token = g_strdup(t->token);
    c->email = g_strdup(t->email);
    c->username = g_strdup(t->username);
    c->repo_name = g_strdup(t->repo_name);
    c->worktree = g_strdup(t->worktree);
    c->passwd = NULL;
    c->repo_salt = g_strdup(t->repo_salt);
    c->random_key = g_strdup(t->random_key);
    c->server_url = g_strdup(t->server_url);
    c->transfer_url = g_strdup(t->transfer_url);
    return c;
}

} // namespace

/* ---- lifecycle ---- */

NimbCloneManager *nimb_clone_manager_new(NimbrelSession *session)
{
    GStr path(g_build_filename(session->nimb_dir, "clone.db", NULL));
    sqlite3 *db = NULL;
    if (sqlite_open_db(path.get(), &db) < 0) {
        g_critical("[Clone mgr] Failed to open db\n");
        return NULL;
    }
    /* Rows of older versions held passwords: what is deleted or replaced is
     * overwritten in the file, not just unlinked from its pages. */
    sqlite3_exec(db, "PRAGMA secure_delete = ON", NULL, NULL, NULL);
    auto *mgr = g_new0(NimbCloneManager, 1);
    mgr->session = session;
    mgr->db = db;
    pthread_mutex_init(&mgr->db_lock, NULL);
    pthread_mutex_init(&mgr->lock, NULL);
    pthread_mutex_init(&mgr->add_lock, NULL);
    mgr->tasks = new CloneTaskTable;
    return mgr;
}

int nimb_clone_manager_init(NimbCloneManager *mgr)
{
    MutexGuard guard(&mgr->db_lock);
    for (const char *sql : create_sql)
        if (sqlite_query_exec(mgr->db, sql, 0) < 0)
            return -1;
    return 0;
}

int nimb_clone_manager_start(NimbCloneManager *mgr)
{
    mgr->check_timer = nimb_timer_new(check_connect_pulse, mgr, CHECK_CONNECT_INTERVAL_MS);
    mgr->cancel_event_id =
        cevent_manager_register(mgr->session->ev_mgr, cancel_download_event, mgr);

    std::vector<StoredRow> rows;
    int n;
    {
        MutexGuard guard(&mgr->db_lock);
        n = sqlite_foreach_selected_row(mgr->db, "SELECT * FROM CloneTasks", collect_row, &rows, 0);
    }
    if (n < 0)
        return -1;
    for (StoredRow &row : rows)
        restart_task(mgr, row);

    mgr->fetched_handler =
        g_signal_connect(mgr->session, "repo-http-fetched", G_CALLBACK(on_repo_http_fetched), mgr);
    return 0;
}

void nimb_clone_manager_free(NimbCloneManager *mgr)
{
    if (!mgr)
        return;
    /* From the session's finalize its handlers are gone already. */
    if (mgr->fetched_handler && g_signal_handler_is_connected(mgr->session, mgr->fetched_handler))
        g_signal_handler_disconnect(mgr->session, mgr->fetched_handler);
    nimb_timer_free(&mgr->check_timer);
    if (mgr->cancel_event_id && mgr->session->ev_mgr)
        cevent_manager_unregister(mgr->session->ev_mgr, mgr->cancel_event_id);
    for (NimbCloneTask *t : mgr->tasks->list)
        clone_task_free(t);
    delete mgr->tasks;
    sqlite_close_db(mgr->db);
    pthread_mutex_destroy(&mgr->db_lock);
    pthread_mutex_destroy(&mgr->lock);
    pthread_mutex_destroy(&mgr->add_lock);
    g_free(mgr);
}

int nimb_clone_manager_has_stored_task(NimbCloneManager *mgr, const char *repo_id)
{
    MutexGuard guard(&mgr->db_lock);
    gint64 one = 0;
    int n = sqlite_foreach_selected_row(mgr->db, "SELECT 1 FROM CloneTasks WHERE repo_id=?",
                                        sqlite_row_get_int64, &one, 1, "string", repo_id);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

/* ---- requests ---- */

char *nimb_clone_manager_add_task(NimbCloneManager *mgr, const char *repo_id, int repo_version,
                                  const char *repo_name, const char *token, const char *passwd,
                                  const char *magic, int enc_version, const char *random_key,
                                  const char *worktree, const char *email, const char *more_info,
                                  GError **error)
{
    AddArgs a{repo_id,     repo_version, repo_name, token, passwd,   magic,
              enc_version, random_key,   worktree,  email, more_info};
    return add_task_common(mgr, a, false, error);
}

char *nimb_clone_manager_add_download_task(NimbCloneManager *mgr, const char *repo_id,
                                           int repo_version, const char *repo_name,
                                           const char *token, const char *passwd, const char *magic,
                                           int enc_version, const char *random_key,
                                           const char *worktree, const char *email,
                                           const char *more_info, GError **error)
{
    AddArgs a{repo_id,     repo_version, repo_name, token, passwd,   magic,
              enc_version, random_key,   worktree,  email, more_info};
    return add_task_common(mgr, a, true, error);
}

int nimb_clone_manager_cancel_task(NimbCloneManager *mgr, const char *repo_id)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("System not started, skip canceling clone task.\n");
        return -1;
    }
    if (!repo_id)
        return -1;
    Transition t;
    bool cancel_download = false;
    {
        MutexGuard guard(&mgr->lock);
        NimbCloneTask *task = find_locked(mgr, repo_id);
        if (!task)
            return -1;
        switch (task->state) {
        case CLONE_STATE_INIT:
        case CLONE_STATE_ERROR:
        case CLONE_STATE_CONNECT:
            t = transition_locked(task, CLONE_STATE_CANCELED);
            break;
        case CLONE_STATE_CHECK_SERVER:
        case CLONE_STATE_FETCH:
            t = transition_locked(task, CLONE_STATE_CANCEL_PENDING);
            cancel_download = true;
            break;
        case CLONE_STATE_CONNECT_2:
        case CLONE_STATE_INDEX:
        case CLONE_STATE_CHECKOUT:
        case CLONE_STATE_MERGE:
            t = transition_locked(task, CLONE_STATE_CANCEL_PENDING);
            break;
        case CLONE_STATE_CANCEL_PENDING:
            return 0;
        default:
            nimb_warning("[Clone mgr] cannot cancel a not-running task.\n");
            return -1;
        }
    }
    finish_transition(mgr, t);
    /* The transfer manager is used on the loop thread only. */
    if (cancel_download)
        cevent_manager_add_event(mgr->session->ev_mgr, mgr->cancel_event_id, g_strdup(repo_id));
    return 0;
}

int nimb_clone_manager_remove_task(NimbCloneManager *mgr, const char *repo_id, GError **error)
{
    NimbCloneTask *removed = NULL;
    {
        MutexGuard guard(&mgr->lock);
        std::vector<NimbCloneTask *> &list = mgr->tasks->list;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (repo_id && strcmp((*it)->repo_id, repo_id) == 0) {
                if (!is_terminal((*it)->state)) {
                    set_error(error, NIMB_ERR_GENERAL, "Task is still in progress");
                    return -1;
                }
                removed = *it;
                list.erase(it);
                break;
            }
        }
    }
    if (!removed) {
        set_error(error, NIMB_ERR_GENERAL, "Task not found");
        return -1;
    }
    clone_task_free(removed);
    return 0;
}

NimbCloneTask *nimb_clone_manager_get_task(NimbCloneManager *mgr, const char *repo_id)
{
    if (!repo_id)
        return NULL;
    MutexGuard guard(&mgr->lock);
    NimbCloneTask *t = find_locked(mgr, repo_id);
    return t ? task_copy_locked(t) : NULL;
}

GList *nimb_clone_manager_get_tasks(NimbCloneManager *mgr)
{
    GList *out = NULL;
    MutexGuard guard(&mgr->lock);
    for (NimbCloneTask *t : mgr->tasks->list)
        out = g_list_prepend(out, task_copy_locked(t));
    return g_list_reverse(out);
}

void clone_task_free(NimbCloneTask *task)
{
    if (!task)
        return;
    g_free(task->token);
    g_free(task->email);
    g_free(task->username);
    g_free(task->repo_name);
    g_free(task->worktree);
    if (task->passwd) {
        OPENSSL_cleanse(task->passwd, strlen(task->passwd));
        g_free(task->passwd);
    }
    g_free(task->repo_salt);
    g_free(task->random_key);
    g_free(task->server_url);
    g_free(task->transfer_url);
    g_free(task);
}

void clone_task_list_free(GList *tasks)
{
    g_list_free_full(tasks, [](gpointer t) { clone_task_free(static_cast<NimbCloneTask *>(t)); });
}

char *nimb_clone_manager_gen_default_worktree(NimbCloneManager *mgr, const char *worktree_parent,
                                              const char *repo_name)
{
    GStr joined(g_build_filename(worktree_parent, repo_name, NULL));
    std::string wt = make_worktree(mgr, joined.get(), true, NULL);
    return g_strdup(wt.c_str());
}

gboolean nimb_clone_manager_check_worktree_path(NimbCloneManager *mgr, const char *path,
                                                GError **error)
{
    NimbrelSession *s = mgr->session;
    if (!path) {
        set_error(error, NIMBREL_ERR_BAD_ARGS, "Worktre must be specified");
        return FALSE;
    }
    if (check_dir_inclusiveness(path, s->nimb_dir) != 0 ||
        check_dir_inclusiveness(path, s->worktree_dir) == -1 ||
        check_dir_inclusiveness(path, s->conf_dir) != 0) {
        nimb_warning("Worktree path conflicts with nimbrel system path.\n");
        set_error(error, NIMB_ERR_GENERAL, "Worktree conflicts system path");
        return FALSE;
    }

    GList *repos = nimb_repo_manager_get_repo_list(s->repo_mgr);
    std::string conflict;
    for (GList *p = repos; p && conflict.empty(); p = p->next) {
        auto *repo = static_cast<NimbRepo *>(p->data);
        GStr wt(nimb_repo_get_worktree(repo));
        if (wt && check_dir_inclusiveness(path, wt.get()) != 0) {
            GStr name(nimb_repo_get_name(repo));
            conflict = name ? name.get() : repo->id;
        }
    }
    nimb_repo_list_free(repos);
    if (!conflict.empty()) {
        nimb_warning("Worktree path conflict with repo %s.\n", conflict.c_str());
        set_error(error, NIMB_ERR_GENERAL, "Worktree conflicts existing repo");
        return FALSE;
    }

    {
        MutexGuard guard(&mgr->lock);
        for (NimbCloneTask *t : mgr->tasks->list)
            if (!is_terminal(t->state) && check_dir_inclusiveness(path, t->worktree) != 0) {
                conflict = t->repo_id;
                break;
            }
    }
    if (!conflict.empty()) {
        nimb_warning("Worktree path conflict with clone %.8s.\n", conflict.c_str());
        set_error(error, NIMB_ERR_GENERAL, "Worktree conflicts existing repo");
        return FALSE;
    }
    return TRUE;
}

const char *clone_task_state_to_str(int state)
{
    if (state < 0 || state >= N_CLONE_STATES)
        return NULL;
    return state_words[state];
}
