/* Server checks and the head-commit cache. See server-checks.h.
 *
 * DESIGN: one mutex over the table and every record in it. The head-commit
 * thread, the event loop and the notification client's thread all read and
 * write record fields; each takes the mutex only to copy fields out or store
 * an answer, never across a request. Records are never removed before the
 * table is freed, so a request's answer may carry a record pointer. */
#include "server-checks.h"

#include "block-mgr.h"
#include "branch-mgr.h"
#include "fs-mgr.h"
#include "index/index.h"
#include "nimbrel-crypt.h"
#include "repo-checkout.h"
#include "repo-index.h"
#include "filelock-mgr.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "log.h"
#include "session-record.h"
#include "notif-mgr.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-ignore.h"
#include "repo-perms.h"
#include "sync-status-tree.h"
#include "utils.h"

#include <errno.h>
#include <jansson.h>
#include <string.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Upper bound for the version in use: a server answering 3 is used at 2, one answering 1 is used
// at 1. Head commits are fetched in bulk only from servers used at version 2 or higher.
const int CLIENT_PROTOCOL_VERSION = 2;
const int FILESERVER_PORT = 8082;
// Shortest time between two protocol probes of one server, counted from the start of the earlier
// probe.
const gint64 PROTOCOL_RECHECK_SECONDS = 10;
// Counted from the end of the last check of the same kind, not from its start.
const gint64 PRO_CHECK_INTERVAL = 30;
// With a round about every 30 seconds, a cache filled at second 0 survives failed rounds at 30 and
// 60 and counts as stale from second 90.
const gint64 HEAD_COMMITS_FRESH_SECONDS = 89;
// The pause between rounds. The time the requests of a round take comes on top of it.
const int HEAD_COMMITS_INTERVAL = 30;
const gint64 JWT_RENEW_SECONDS = 259200; /* 3 days */
// Compared with ">" before the count goes up: with 10 requests out one more may start, with 11 out
// none does.
const gint64 MAX_JWT_REQUESTS = 10;
const gint64 LOCKED_FILES_RETRY_SECONDS = 10;

// Whole seconds of wall-clock time; the fraction is cut off. The time stamps in the records are in
// this unit.
gint64 now_seconds()
{
    return g_get_real_time() / G_USEC_PER_SEC;
}

HttpServerState *state_new()
{
    // The zeroed fields carry meaning: http_version 0 is "not known yet", a checked_at of 0 is
    // "never checked", and last_protocol_check 0 lets the first probe start at once.
    auto *state = g_new0(HttpServerState, 1);
    state->head_commits = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    return state;
}

} // namespace

// Frees a record of the table as well as a copy from server_checks_get_state(), since both own
// their strings and their hash table. NULL is accepted.
void http_server_state_free(HttpServerState *state)
{
    if (!state)
        return;
    g_free(state->probe_url);
    g_free(state->transfer_url);
    if (state->head_commits)
        g_hash_table_destroy(state->head_commits);
    g_free(state);
}

// Owns the server records and the head-commit thread. The two mutexes are separate so that the
// thread can sleep and be stopped without holding up users of the records.
struct ServerChecks {
    NimbrelSession *session;
    // Value-initialised, so a table created without hooks has a NULL repo_in_sync, which the
    // caller of the hook tests for.
    ServerChecksHooks hooks{};

    std::mutex lock; /* the table and every field of its records */
    // Keyed by the server URL as the library holds it. The records are allocated one by one, so a
    // record pointer stays good while other servers are added.
    std::map<std::string, HttpServerState *> servers;

    /* The head-commit thread. */
    std::mutex thread_lock;
    // Used with thread_lock and "stopping", so that a stop ends the pause between rounds early.
    std::condition_variable wake;
    bool stopping = false;
    // Joinable exactly while a started thread has not been joined; start and stop use this to tell
    // whether there is one.
    std::thread head_thread;
};

namespace
{

// The caller must hold checks->lock. An unknown URL gives NULL and adds nothing to the table.
HttpServerState *find_state(ServerChecks *checks, const std::string &url)
{
    auto it = checks->servers.find(url);
    return it == checks->servers.end() ? NULL : it->second;
}

// The caller must hold checks->lock. Only check_http_protocol() creates records, so the other
// checks find nothing for a server until that function has been called for one of its libraries.
HttpServerState *get_or_create_state(ServerChecks *checks, const std::string &url)
{
    HttpServerState *state = find_state(checks, url);
    if (!state) {
        state = state_new();
        checks->servers.emplace(url, state);
    }
    return state;
}

// Turns a missing URL into an empty string, so callers need one test, empty(), for "no server".
std::string server_url_of(NimbRepo *repo)
{
    GStr url(nimb_repo_get_server_url(repo));
    return url ? url.get() : "";
}

/* ---- protocol version ---- */

struct ProtocolCheck {
    // Travels with a probe through one or two requests. The step that ends the probe deletes it;
    // when the first request is followed by the file-server one, the same object is passed on.
    ServerChecks *checks;
    HttpServerState *state;
};

// Ends a successful probe. The version and the transfer URL are stored under one lock, so whoever
// reads a version above 0 also finds a transfer URL that is set. "direct" records that the answer
// came from the file-server port.
void protocol_known(ServerChecks *checks, HttpServerState *state, int server_version,
                    const char *url, gboolean direct)
{
    int version = MIN(server_version, CLIENT_PROTOCOL_VERSION);
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        state->http_version = version;
        g_free(state->transfer_url);
        state->transfer_url = g_strdup(url);
        state->direct_fileserver = direct;
        state->protocol_check_running = FALSE;
    }
    nimb_message("File syncing protocol version on server %s is %d. "
                 "Client file syncing protocol version is %d. Use version %d.\n",
                 url, server_version, CLIENT_PROTOCOL_VERSION, version);
}

// Version 0 is refused too, because a stored 0 would read as "not known yet".
bool version_usable(const HttpProtocolVersion *result)
{
    return result->check_success && !result->not_supported && result->version > 0;
}

// Second and last step of a probe. Whatever the answer, the running flag is cleared here, so that
// a failed probe can be repeated after the recheck time.
void check_http_fileserver_protocol_done(HttpProtocolVersion *result, void *vdata)
{
    auto *check = static_cast<ProtocolCheck *>(vdata);
    ServerChecks *checks = check->checks;
    HttpServerState *state = check->state;
    // Both pointers have been copied out, so the object can go before the branches below and no
    // return path has to free it.
    delete check;
    std::string probe;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        state->protocol_check_running = FALSE;
        probe = state->probe_url ? state->probe_url : "";
    }
    if (!version_usable(result))
        return;
    // Rebuilt from probe_url in the same way as for the request, so this is the URL that has just
    // answered.
    GStr url(http_fileserver_url(probe.c_str(), FILESERVER_PORT));
    protocol_known(checks, state, result->version, url.get(), TRUE);
}

// First step of a probe, for the server's own URL. It ends in one of three ways: version stored, a
// second request on the file-server port, or failure with the running flag cleared.
void check_http_protocol_done(HttpProtocolVersion *result, void *vdata)
{
    auto *check = static_cast<ProtocolCheck *>(vdata);
    ServerChecks *checks = check->checks;
    HttpServerState *state = check->state;
    std::string probe;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        probe = state->probe_url ? state->probe_url : "";
    }
    if (version_usable(result)) {
        delete check;
        protocol_known(checks, state, result->version, probe.c_str(), FALSE);
        return;
    }
    /* A plain-HTTP server may serve the protocol only on its file-server
     * port; a TLS server is only ever asked on its own URL. */
    if (strncmp(probe.c_str(), "https", 5) != 0) {
        GStr url(http_fileserver_url(probe.c_str(), FILESERVER_PORT));
        // Once this request is scheduled, the second callback owns "check", and
        // protocol_check_running stays TRUE so that no other probe starts between the two steps.
        if (http_tx_manager_check_protocol_version(checks->session->http_tx_mgr, url.get(), TRUE,
                                                   check_http_fileserver_protocol_done, check) == 0)
            return;
    }
    // Reached for a TLS server without a usable answer, and when the second request could not be
    // scheduled. No callback is left to free the object or clear the flag.
    delete check;
    std::lock_guard<std::mutex> lock(checks->lock);
    state->protocol_check_running = FALSE;
}

} // namespace

// Meant to be called repeatedly: the first call starts a probe and returns FALSE, and a call after
// a usable answer returns TRUE. Only TRUE means that the library has a transfer URL and can be
// synced.
gboolean check_http_protocol(ServerChecks *checks, NimbRepo *repo)
{
    std::string url = server_url_of(repo);
    if (url.empty())
        return FALSE;

    std::unique_lock<std::mutex> lock(checks->lock);
    HttpServerState *state = get_or_create_state(checks, url);
    if (state->protocol_check_running)
        return FALSE;
    // A version once found is kept as long as the record lives; no further probe is sent to that
    // server.
    if (state->http_version > 0) {
        std::string transfer = state->transfer_url;
        gboolean direct = state->direct_fileserver;
        lock.unlock();
        // A transfer URL the library already has is left as it is, together with its direct flag.
        GStr current(nimb_repo_get_transfer_url(repo));
        if (!current)
            nimb_repo_set_transfer_url(repo, transfer.c_str(), direct);
        return TRUE;
    }
    gint64 now = now_seconds();
    // A probe started at second 100 allows the next one from second 110 on.
    if (now - state->last_protocol_check < PROTOCOL_RECHECK_SECONDS)
        return FALSE;
    g_free(state->probe_url);
    state->probe_url = g_strdup(url.c_str());
    // Set before the request is made, so a request that cannot be scheduled also waits out the
    // recheck time instead of being tried on every call.
    state->last_protocol_check = now;
    state->protocol_check_running = TRUE;
    // The mutex is not recursive, and both the callback and the failure path below lock it again.
    lock.unlock();

    auto *check = new ProtocolCheck{checks, state};
    if (http_tx_manager_check_protocol_version(checks->session->http_tx_mgr, url.c_str(), FALSE,
                                               check_http_protocol_done, check) < 0) {
        delete check;
        std::lock_guard<std::mutex> relock(checks->lock);
        state->protocol_check_running = FALSE;
    }
    return FALSE;
}

/* ---- the notification service ---- */

namespace
{

struct NotifPing {
    ServerChecks *checks;
    HttpServerState *state;
};

// Only a live answer changes the record. After any other answer notif_ping_sent stays set, so this
// record sends no second ping.
void check_notif_server_done(gboolean alive, void *vdata)
{
    auto *ping = static_cast<NotifPing *>(vdata);
    if (alive) {
        std::string transfer;
        {
            std::lock_guard<std::mutex> lock(ping->checks->lock);
            ping->state->notif_server_alive = TRUE;
            transfer = ping->state->transfer_url ? ping->state->transfer_url : "";
        }
        nimb_message("Notification server is enabled on the remote server %s.\n", transfer.c_str());
    }
    delete ping;
}

} // namespace

// Works over several calls: one sends the ping, and once a live answer is stored, later calls ask
// for the connection. It needs a record, so check_http_protocol() has to come first.
void server_checks_check_notif_server(ServerChecks *checks, NimbRepo *repo)
{
    std::string url = server_url_of(repo);
    if (url.empty())
        return;
    std::unique_lock<std::mutex> lock(checks->lock);
    HttpServerState *state = find_state(checks, url);
    if (!state)
        return;
    if (state->notif_server_alive) {
        lock.unlock();
        /* Nothing happens when the server has its connection already. */
        if (checks->session->notif_mgr)
            nimb_notif_manager_connect_server(checks->session->notif_mgr, url.c_str(),
                                              repo->direct_fileserver);
        return;
    }
    if (state->notif_ping_sent)
        return;
    gboolean direct = state->direct_fileserver;
    // Set while the lock is still held, so two callers cannot both send the ping. It is taken back
    // only when the request was not scheduled.
    state->notif_ping_sent = TRUE;
    lock.unlock();

    /* With the file-server URL the request itself goes to the service's own
     * port (8083) of the server URL. */
    auto *ping = new NotifPing{checks, state};
    if (http_tx_manager_check_notif_server(checks->session->http_tx_mgr, url.c_str(), direct,
                                           check_notif_server_done, ping) < 0) {
        delete ping;
        std::lock_guard<std::mutex> relock(checks->lock);
        state->notif_ping_sent = FALSE;
    }
}

/* ---- the notification token ---- */

namespace
{

// Holds the library's id and not a pointer: the library may be gone when the answer comes, and the
// lookup by id then finds nothing.
struct JwtTokenRequest {
    ServerChecks *checks;
    HttpServerState *state;
    std::string repo_id;
};

// Gives back the request's place in the per-server count first, whether it succeeded or not, then
// stores the token if the library still exists.
void fileserver_get_jwt_token_cb(HttpAPIGetResult *result, void *vdata)
{
    auto *req = static_cast<JwtTokenRequest *>(vdata);
    {
        std::lock_guard<std::mutex> lock(req->checks->lock);
        req->state->jwt_requests--;
    }
    RepoRef repo(
        result->success /* status 200 */
            ? nimb_repo_manager_get_repo(req->checks->session->repo_mgr, req->repo_id.c_str())
            : NULL);
    if (repo) {
        // The body is parsed by its length, so it need not end in a NUL byte.
        json_t *j =
            result->body ? json_loadb(result->body, (size_t) result->rsp_size, 0, NULL) : NULL;
        // A borrowed reference into j, which is why j is released only after the string has been
        // handed to the library.
        json_t *token = j && json_is_object(j) ? json_object_get(j, "jwt_token") : NULL;
        if (token && json_is_string(token))
            nimb_repo_set_jwt_token(repo.get(), json_string_value(token));
        else
            nimb_warning("Failed to parse jwt token for repo %s\n", req->repo_id.c_str());
        if (j)
            json_decref(j);
    }
    delete req;
}

} // namespace

// Each call takes one of two ways: if the token is due for renewal it requests one and returns,
// otherwise it subscribes the library with the token it has. A new library therefore needs one
// call to request and a later one to subscribe.
void check_and_subscribe_repo(ServerChecks *checks, NimbRepo *repo)
{
    std::string url = server_url_of(repo);
    GStr transfer(nimb_repo_get_transfer_url(repo));
    if (url.empty() || !transfer)
        return;
    gint64 now = now_seconds();
    HttpServerState *state;
    {
        // Testing the count and raising it happen under one lock, so callers cannot pass the limit
        // together.
        std::lock_guard<std::mutex> lock(checks->lock);
        state = find_state(checks, url);
        if (!state || !state->notif_server_alive || state->jwt_requests > MAX_JWT_REQUESTS)
            return;
        // From here on "state" doubles as the decision: non-NULL means a request has been counted
        // and must be sent, NULL means the present token is still young enough. A jwt_requested_at
        // of 0 is always old enough for a request.
        if (now - repo->jwt_requested_at > JWT_RENEW_SECONDS)
            state->jwt_requests++;
        else
            state = NULL;
    }
    if (state) {
        repo->jwt_requested_at = now;
        GStr token(nimb_repo_get_token(repo));
        std::string path = http_tx_server_url(transfer.get(), repo->direct_fileserver,
                                              std::string("repo/") + repo->id + "/jwt-token");
        auto *req = new JwtTokenRequest{checks, state, repo->id};
        if (http_tx_manager_fileserver_api_get(checks->session->http_tx_mgr, transfer.get(),
                                               path.c_str(), token.get(),
                                               fileserver_get_jwt_token_cb, req) < 0) {
            delete req;
            std::lock_guard<std::mutex> relock(checks->lock);
            // The callback will not run, so the place taken above is given back here.
            state->jwt_requests--;
        }
        return;
    }
    NimbNotifManager *notif = checks->session->notif_mgr;
    GStr jwt(nimb_repo_get_jwt_token(repo));
    if (notif && jwt && !nimb_notif_manager_is_repo_subscribed(notif, repo))
        nimb_notif_manager_subscribe_repo(notif, repo);
}

/* ---- folder permissions and locked files of pro servers ---- */

namespace
{

enum class ProCheck { FolderPerms, ServerLocks };

// Pointers to the fields of one kind of check, which lets both kinds share the same scheduling
// code. They point into the live record, so they may be used only while the table's lock is held.
struct ProCheckFields {
    gboolean *unsupported, *running, *check_now;
    gint64 *checked_at;
};

ProCheckFields fields_of(HttpServerState *s, ProCheck kind)
{
    if (kind == ProCheck::FolderPerms)
        return {&s->folder_perms_unsupported, &s->folder_perms_check_running,
                &s->folder_perms_check_now, &s->folder_perms_checked_at};
    return {&s->server_locks_unsupported, &s->server_locks_check_running,
            &s->server_locks_check_now, &s->server_locks_checked_at};
}

// One per request. It is deleted by the done callback, or by run_pro_checks() when the request
// could not be scheduled.
struct ProCheckAnswer {
    ServerChecks *checks;
    HttpServerState *state;
    ProCheck kind;
};

/* Records the end of a check; a failure of the very first check of the run
 * disables the check for the server. */
void pro_check_ended(ProCheckAnswer *answer, gboolean success, gint64 ended_at)
{
    std::lock_guard<std::mutex> lock(answer->checks->lock);
    ProCheckFields f = fields_of(answer->state, answer->kind);
    *f.running = FALSE;
    // This test must come before the time stamp is written, because 0 is what marks the first
    // check. If the first answer fails, the check is off; if one ended at 1000 and the next fails
    // at 1030, only the stamp moves to 1030.
    if (!success && *f.checked_at == 0)
        *f.unsupported = TRUE;
    *f.checked_at = ended_at;
}

// Without a hook no library counts as being in sync, so answers are stored for all of them.
bool repo_in_sync(ServerChecks *checks, const char *repo_id)
{
    return checks->hooks.repo_in_sync && checks->hooks.repo_in_sync(repo_id, checks->hooks.data);
}

/* A path of a permission or lock answer as this daemon keeps paths: NFC,
 * without outer "/". NULL (logged) when it is no valid UTF-8. The request
 * layer has already refused empty, "." and ".." elements. */
char *normalise_answer_path(const char *path)
{
    char *nfc =
        g_utf8_validate(path, -1, NULL) ? g_utf8_normalize(path, -1, G_NORMALIZE_NFC) : NULL;
    if (!nfc) {
        nimb_warning("Invalid path in server answer.\n");
        return NULL;
    }
    const char *start = nfc;
    // "/docs/a/" becomes "docs/a", and "/" becomes an empty string, which the caller takes for the
    // root.
    while (*start == '/')
        start++;
    size_t len = strlen(start);
    while (len > 0 && start[len - 1] == '/')
        len--;
    char *out = g_strndup(start, len);
    g_free(nfc);
    return out;
}

} // namespace

// Gives a new string for the caller to free, or NULL for a bad path. As a folder "/docs/" becomes
// "/docs" and "/" stays "/"; as a file "/docs/a.txt" becomes "docs/a.txt" and "/" is refused. NULL
// and empty input are refused in both cases.
char *server_checks_normalise_path(const char *path, gboolean folder)
{
    GStr rel(path && *path ? normalise_answer_path(path) : NULL);
    // The helper has logged this case already; returning here avoids a second message.
    if (!rel && path && *path)
        return NULL;
    /* The root is "/" and only a folder; an empty path names nothing. */
    bool valid = rel && (folder || *rel);
    // Checks one path element per pass. In "a//b" the second element has length 0, so the path is
    // refused. For the root the string is empty and the loop does not run.
    for (const char *elem = rel.get(); valid && *elem;) {
        const char *end = strchr(elem, '/');
        size_t len = end ? (size_t) (end - elem) : strlen(elem);
        valid = len > 0 && !(len == 1 && elem[0] == '.') &&
                !(len == 2 && elem[0] == '.' && elem[1] == '.');
        // Steps over the element and its "/"; after the last element it lands on the terminating
        // NUL, which ends the loop.
        elem += len + (end ? 1 : 0);
    }
    if (!valid) {
        nimb_warning("Invalid path in server answer.\n");
        return NULL;
    }
    return folder ? g_strconcat("/", rel.get(), NULL) : g_strdup(rel.get());
}

namespace
{

/* Folder-permission paths are "/" + the folder ("/" for the root). FALSE
 * when one of them is malformed: the library's answer is left out whole. */
bool normalise_perm_paths(GList *perms)
{
    // Paths are replaced in place, so after a failure the front of the list is already normalised.
    // The caller must then drop the whole list.
    for (GList *p = perms; p; p = p->next) {
        auto *perm = static_cast<FolderPerm *>(p->data);
        char *path = server_checks_normalise_path(perm->path, TRUE);
        if (!path)
            return false;
        g_free(perm->path);
        perm->path = path;
    }
    return true;
}

/* The lock table with normalised paths (a new table), or NULL when one of
 * them is malformed. */
GHashTable *normalise_lock_paths(GHashTable *locks)
{
    // The new table owns its keys but borrows the values from the server's answer, so it must not
    // outlive that answer.
    GHashTable *out = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    GHashTableIter iter;
    gpointer key, value;
    g_hash_table_iter_init(&iter, locks);
    while (g_hash_table_iter_next(&iter, &key, &value)) {
        char *rel = server_checks_normalise_path(static_cast<const char *>(key), FALSE);
        if (!rel) {
            g_hash_table_destroy(out);
            return NULL;
        }
        // If two keys become the same path, for example "a" and "/a", the entry met last stays and
        // the earlier key is freed.
        g_hash_table_replace(out, rel, value);
    }
    return out;
}

// Stores the permissions library by library. One that is skipped or malformed keeps its old
// timestamp, so the next request asks from the same point again.
void check_folder_perms_done(GetFolderPermsResult *result, void *vdata)
{
    auto *answer = static_cast<ProCheckAnswer *>(vdata);
    gint64 now = now_seconds();
    NimbRepoManager *mgr = answer->checks->session->repo_mgr;
    if (result->success) {
        for (GList *p = result->results; p; p = p->next) {
            auto *res = static_cast<HttpFolderPermRes *>(p->data);
            /* Permissions do not change under a running task; the next
             * check brings them again. */
            if (repo_in_sync(answer->checks, res->repo_id))
                continue;
            server_checks_store_folder_perms(mgr, res);
        }
    }
    pro_check_ended(answer, result->success, now);
    delete answer;
}

// Same pattern as the folder permissions, but without the test for a running task. A library with
// a malformed path keeps its former locks and timestamp.
void check_server_locks_done(GetLockedFilesResult *result, void *vdata)
{
    auto *answer = static_cast<ProCheckAnswer *>(vdata);
    gint64 now = now_seconds();
    NimbFilelockManager *locks = answer->checks->session->filelock_mgr;
    if (result->success) {
        for (GList *p = result->results; p; p = p->next) {
            auto *res = static_cast<HttpLockedFilesRes *>(p->data);
            GHashTable *files = normalise_lock_paths(res->locked_files);
            if (!files)
                continue;
            nimb_filelock_manager_update(locks, res->repo_id, files);
            // Written after the locks themselves, because the next request sends this timestamp as
            // the state this side already has.
            nimb_filelock_manager_update_timestamp(locks, res->repo_id, res->timestamp);
            g_hash_table_destroy(files);
        }
    }
    pro_check_ended(answer, result->success, now);
    delete answer;
}

/* The request entries of the server's libraries: those with a head, a
 * "token" property and this server URL; subscribed libraries are left out
 * of a periodic check (their changes arrive as events). */
GList *pro_check_requests(ServerChecks *checks, const std::string &url, ProCheck kind,
                          bool immediate)
{
    NimbRepoManager *mgr = checks->session->repo_mgr;
    NimbNotifManager *notif = checks->session->notif_mgr;
    GList *requests = NULL;
    GList *ids = nimb_repo_manager_get_repo_id_list_by_server(mgr, url.c_str());
    for (GList *p = ids; p; p = p->next) {
        const char *id = static_cast<const char *>(p->data);
        RepoRef repo(nimb_repo_manager_get_repo(mgr, id));
        // The library's own URL is compared again, since the entry carries its token and that must
        // go to no server but its own.
        if (!repo || server_url_of(repo.get()) != url)
            continue;
        if (!immediate && notif && nimb_notif_manager_is_repo_subscribed(notif, repo.get()))
            continue;
        NimbBranch *head = nimb_repo_get_head(repo.get());
        // Only the existence of a head matters, so the reference is returned straight away.
        if (!head)
            continue;
        nimb_branch_unref(head);
        GStr token(nimb_repo_manager_get_repo_property(mgr, id, "token"));
        if (!token)
            continue;
        if (kind == ProCheck::FolderPerms) {
            auto *req = g_new0(HttpFolderPermReq, 1);
            g_strlcpy(req->repo_id, id, sizeof(req->repo_id));
            req->token = g_strdup(token.get());
            // A negative stored timestamp is sent as 0.
            req->timestamp = MAX(nimb_repo_manager_get_folder_perm_timestamp(mgr, id), 0);
            requests = g_list_append(requests, req);
        } else {
            auto *req = g_new0(HttpLockedFilesReq, 1);
            g_strlcpy(req->repo_id, id, sizeof(req->repo_id));
            req->token = g_strdup(token.get());
            req->timestamp =
                MAX(nimb_filelock_manager_get_timestamp(checks->session->filelock_mgr, id), 0);
            requests = g_list_append(requests, req);
        }
    }
    g_list_free_full(ids, g_free);
    return requests;
}

// Runs one kind of check on each pro server that is due. The lock is taken for short steps only:
// to list the servers, to decide and copy the URL, and to set the running flag.
void run_pro_checks(ServerChecks *checks, ProCheck kind)
{
    // A copy, because the map may gain servers while the lock is open. The record pointers in it
    // remain valid.
    std::vector<std::pair<std::string, HttpServerState *>> servers;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        for (auto &s : checks->servers)
            servers.emplace_back(s.first, s.second);
    }
    for (auto &s : servers) {
        if (!nimb_repo_manager_server_is_pro(s.first.c_str()))
            continue;
        HttpServerState *state = s.second;
        std::string transfer;
        gboolean direct;
        bool immediate = false;
        {
            std::lock_guard<std::mutex> lock(checks->lock);
            ProCheckFields f = fields_of(state, kind);
            // A version of 0 means that there is no transfer URL yet.
            if (state->http_version == 0 || *f.unsupported || *f.running)
                continue;
            // A demanded check ignores the interval and also covers subscribed libraries. The
            // demand is used up here, so one that arrives later leads to another check.
            if (*f.check_now) {
                *f.check_now = FALSE;
                // After a check that ended at 1000, the next periodic one is allowed from 1030 on.
                immediate = true;
            } else if (*f.checked_at != 0 && now_seconds() - *f.checked_at < PRO_CHECK_INTERVAL) {
                continue;
            }
            transfer = state->transfer_url ? state->transfer_url : "";
            direct = state->direct_fileserver;
        }
        // Built without the lock, as it goes through the repository, branch and lock managers.
        GList *requests = pro_check_requests(checks, s.first, kind, immediate);
        if (!requests)
            continue;
        {
            // Set only when there is something to ask: with an empty list no answer would come to
            // clear the flag. It is set before the request, because the answer clears it.
            std::lock_guard<std::mutex> lock(checks->lock);
            *fields_of(state, kind).running = TRUE;
        }
        auto *answer = new ProCheckAnswer{checks, state, kind};
        int rc = kind == ProCheck::FolderPerms
                     ? http_tx_manager_get_folder_perms(checks->session->http_tx_mgr,
                                                        transfer.c_str(), direct, requests,
                                                        check_folder_perms_done, answer)
                     : http_tx_manager_get_locked_files(checks->session->http_tx_mgr,
                                                        transfer.c_str(), direct, requests,
                                                        check_server_locks_done, answer);
        if (rc < 0) {
            if (kind == ProCheck::FolderPerms)
                nimb_warning("Failed to schedule check folder permissions\n");
            else
                nimb_warning("Failed to schedule check server locked files\n");
            delete answer;
            std::lock_guard<std::mutex> lock(checks->lock);
            *fields_of(state, kind).running = FALSE;
        }
    }
}

} // namespace

// May be called more often than the interval, since each record keeps its own time of the last
// check.
void server_checks_check_folder_perms(ServerChecks *checks)
{
    run_pro_checks(checks, ProCheck::FolderPerms);
}

void server_checks_check_server_locks(ServerChecks *checks)
{
    run_pro_checks(checks, ProCheck::ServerLocks);
}

/* ---- requests of the notification client ---- */

void server_checks_update_repo(ServerChecks *checks, NimbRepo *repo, const char *head_id)
{
    if (!is_object_id_valid(head_id))
        return;
    std::string url = server_url_of(repo);
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        // An unknown server ends the call before the branch is looked up.
        if (!find_state(checks, url))
            return;
    }
    NimbBranch *master =
        nimb_branch_manager_get_branch(checks->session->branch_mgr, repo->id, "master");
    if (!master)
        return;
    // An event that names the commit the local master already has calls for no sync.
    bool changed = g_strcmp0(master->commit_id, head_id) != 0;
    nimb_branch_unref(master);
    if (!changed)
        return;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        // Not tested again: the record was found above, and records stay in the table until it is
        // freed.
        HttpServerState *state = find_state(checks, url);
        // Puts the announced head into the cache, so need_check_on_server() sees a difference
        // without waiting for the next round. The age of the cache is left as it was.
        g_hash_table_replace(state->head_commits, g_strdup(repo->id), g_strdup(head_id));
    }
    // Reset after the cache entry is written, so whoever reads 0 here can already find the new
    // head there.
    g_atomic_int_set(&repo->last_sync_time, 0);
}

// Sends nothing itself. It only raises the two demand flags, which the next folder-permission and
// lock checks each take up on their own.
void server_checks_check_locks_and_folder_perms(ServerChecks *checks, const char *server_url)
{
    if (!server_url || !nimb_repo_manager_server_is_pro(server_url))
        return;
    std::lock_guard<std::mutex> lock(checks->lock);
    HttpServerState *state = find_state(checks, server_url);
    if (!state)
        return;
    state->folder_perms_check_now = TRUE;
    state->server_locks_check_now = TRUE;
}

/* ---- the head-commit cache ---- */

gboolean need_check_on_server(ServerChecks *checks, NimbRepo *repo, const char *master_head_id,
                              gboolean last_task_failed)
{
    // After a failed task the cached head proves nothing about what is still to be done, so the
    // server is asked whatever the cache says.
    if (last_task_failed)
        return TRUE;
    std::string url = server_url_of(repo);
    std::lock_guard<std::mutex> lock(checks->lock);
    HttpServerState *state = find_state(checks, url);
    if (!state || !state->head_commits_loaded)
        return TRUE;
    // A cache filled at 1000 is used up to 1089; from 1090 on the server is asked directly.
    if (now_seconds() - state->head_commits_updated_at > HEAD_COMMITS_FRESH_SECONDS)
        return TRUE;
    // Points into the record's table, which a finished round replaces, so the lock is held until
    // the comparison is done.
    const char *cached =
        static_cast<const char *>(g_hash_table_lookup(state->head_commits, repo->id));
    // A library missing from the server's answer is checked directly as well. FALSE requires a
    // fresh entry equal to the local head.
    return !cached || g_strcmp0(cached, master_head_id) != 0;
}

// One round of the head-commit thread. For each server it asks for the heads of its libraries in
// one request and swaps the result in as a whole. A server that fails does not stop the round for
// the others.
void server_checks_update_head_commits(ServerChecks *checks)
{
    // Copies of what a request needs, so that no record has to be read while the lock is open.
    struct Server {
        std::string url, transfer;
        gboolean direct;
        HttpServerState *state;
    };
    std::vector<Server> servers;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        for (auto &s : checks->servers)
            if (s.second->http_version >= 2)
                servers.push_back({s.first, s.second->transfer_url ? s.second->transfer_url : "",
                                   s.second->direct_fileserver, s.second});
    }
    for (auto &s : servers) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Updating repo head commit ids for server %s.\n",
                      s.url.c_str());
        GList *ids =
            nimb_repo_manager_get_repo_id_list_by_server(checks->session->repo_mgr, s.url.c_str());
        if (!ids)
            continue;
        int status = 200;
        // Waits for the answer on this thread, with the lock open, so a slow server delays the
        // round but not the users of the cache.
        GHashTable *heads = http_tx_manager_get_head_commit_ids(
            checks->session->http_tx_mgr, s.transfer.c_str(), s.direct, ids, &status);
        g_list_free_full(ids, g_free);
        bool pro = heads && nimb_repo_manager_server_is_pro(s.url.c_str());
        std::lock_guard<std::mutex> lock(checks->lock);
        if (!heads) {
            // Only these gateway and availability errors mark the server as unreachable. Any
            // failure leaves the old heads in place, and they go stale by age.
            if (status == 502 || status == 503 || status == 504)
                s.state->server_unreachable = TRUE;
            continue;
        }
        if (s.state->server_unreachable && pro) {
            /* The server is back: its permissions and locks at once. */
            s.state->folder_perms_check_now = TRUE;
            s.state->server_locks_check_now = TRUE;
        }
        s.state->server_unreachable = FALSE;
        // Replacing the whole table also drops libraries that the server no longer lists. The
        // record owns the new one from here on.
        g_hash_table_destroy(s.state->head_commits);
        s.state->head_commits = heads;
        s.state->head_commits_loaded = TRUE;
        s.state->head_commits_updated_at = now_seconds();
    }
}

// Returns 0 also when the thread is already there. As "stopping" is cleared first, the thread can
// be started again after a stop.
int server_checks_start(ServerChecks *checks)
{
    if (checks->head_thread.joinable())
        return 0;
    {
        std::lock_guard<std::mutex> lock(checks->thread_lock);
        checks->stopping = false;
    }
    try {
        checks->head_thread = std::thread([checks] {
            std::unique_lock<std::mutex> lock(checks->thread_lock);
            for (;;) {
                // The lock is released during the wait. The condition is tested before sleeping,
                // so a stop requested early is not missed, and a time-out with "stopping" still
                // false leads to a round. The first round comes one interval after the start.
                if (checks->wake.wait_for(lock, std::chrono::seconds(HEAD_COMMITS_INTERVAL),
                                          [checks] { return checks->stopping; }))
                    return;
                // Open during the round, so that server_checks_stop() can set its flag while
                // requests are still running.
                lock.unlock();
                server_checks_update_head_commits(checks);
                lock.lock();
            }
        });
    } catch (const std::system_error &e) {
        nimb_warning("Failed to start head commit thread: %s\n", e.what());
        return -1;
    }
    return 0;
}

// Can be called without a running thread and more than once. It returns after the thread has
// ended, which includes waiting for a round in progress.
void server_checks_stop(ServerChecks *checks)
{
    {
        // Setting the flag under the lock keeps it from falling between the thread's test and its
        // sleep, where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(checks->thread_lock);
        checks->stopping = true;
    }
    checks->wake.notify_all();
    if (checks->head_thread.joinable())
        checks->head_thread.join();
}

/* ---- files held open locally during a checkout ---- */

namespace
{

struct LockedFilesJob {
    NimbrelSession *session;
    NimbRepo *repo; /* a reference, released by the done step */
};

/* A recorded deletion deletes the file only while it is as the checkout
 * found it; a file changed since is kept. */
void retry_delete(const std::string &full, gint64 old_mtime)
{
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0) {
        // A file that is already gone needs no deletion and no message.
        if (errno != ENOENT)
            nimb_warning("Failed to stat %s: %s.\n", full.c_str(), strerror(errno));
        return;
    }
    // Compared in whole seconds: recorded as 1000 and still 1000, it is deleted; now 1005, it has
    // been written since and stays.
    if ((gint64) st.st_mtime == old_mtime)
        nimb_util_unlink(full.c_str());
}

/* Writes a file that was held open when a checkout reached it, with the
 * id its index entry took then. Whether or not it was written, its blocks
 * are not kept: the checkout fetched them for the work tree only. */
void retry_update(NimbRepo *repo, IndexState *istate, CheckoutBlockAux *aux, const char *path,
                  const std::string &worktree, const LockedFile *file, gboolean locked_on_server)
{
    NimbrelSession *s = nimbrel;
    GStr name(nimb_repo_get_name(repo));
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "Update previously locked file %s in repo %.8s.\n", path,
                  repo->id);
    IndexCacheEntry *ce = index_name_exists(istate, path, FALSE);
    if (!ce) {
        nimb_warning("Cache entry for %s in repo %s(%.8s) is not found when update locked file.",
                     path, name.get(), repo->id);
        return;
    }
    // 40 hex digits for the 20-byte id and the closing NUL.
    char file_id[41];
    rawdata_to_hex(ce->sha1, file_id, 20);
    std::string full = worktree + "/" + path;
    struct stat st;
    // "st" is filled only for an existing file; the "force" expression below relies on testing
    // "exists" before reading it.
    bool exists = nimb_util_exists(full.c_str());
    if (exists && nimb_stat(full.c_str(), &st) < 0) {
        nimb_warning("Failed to stat %s: %s.\n", full.c_str(), strerror(errno));
    } else {
        GStr crypt((char *) nimb_repo_get_crypt(repo));
        NimbBranch *master = nimb_branch_manager_get_branch(s->branch_mgr, repo->id, "master");
        if (!master) {
            nimb_warning("No master branch found for repo %s(%.8s).\n", name.get(), repo->id);
        } else {
            GStr user(nimb_repo_get_username(repo));
            // The e-mail address stands in for a missing or empty user name.
            if (!user || !*user.get())
                user.reset(nimb_repo_get_email(repo));
            gboolean conflicted = FALSE;
            // TRUE only for a file that is there with another time than recorded. A missing file
            // is written without force.
            gboolean force = exists && (gint64) st.st_mtime != file->old_mtime;
            if (nimb_repo_manager_checkout_file(
                    repo, file_id, full.c_str(), ce->ce_mode, (guint64) ce->ce_mtime,
                    (NimbrelCrypt *) crypt.get(), path, master->commit_id, force, &conflicted,
                    user.get(), aux) < 0)
                nimb_warning("Failed to checkout previously locked file %s in repo %s(%.8s).\n",
                             path, name.get(), repo->id);
            nimb_branch_unref(master);
        }
        nimb_repo_index_set_path_status(repo->id, path, S_IFREG, SYNC_STATUS_SYNCED);
        // The server-side lock still applies to the newly written file, so it is put on the work
        // tree copy again.
        if (locked_on_server)
            nimb_filelock_manager_lock_wt_file(s->filelock_mgr, repo->id, path);
    }
    NimbFile *f = nimb_fs_manager_get_nimbrel(s->fs_mgr, repo->id, repo->version, file_id);
    if (f) {
        for (guint32 i = 0; i < f->n_blocks; i++)
            nimb_block_manager_remove_block(s->block_mgr, repo->id, repo->version, f->blk_sha1s[i]);
        nimbrel_unref(f);
    }
}

// The job itself. It returns the job object on every path, because check_locked_files_done() has
// to clear the running flag and drop the library reference in each case.
void *check_locked_files(void *vdata)
{
    auto *job = static_cast<LockedFilesJob *>(vdata);
    NimbRepo *repo = job->repo;
    LockedFileSet *set = nimb_repo_manager_get_locked_file_set(job->session->repo_mgr, repo->id);
    if (!set)
        return job;
    // With nothing recorded, the index is not loaded at all.
    if (g_hash_table_size(set->locked_files) == 0) {
        locked_file_set_free(set);
        return job;
    }
    IndexState istate;
    memset(&istate, 0, sizeof(istate));
    std::string index_path = std::string(job->session->repo_mgr->index_dir) + "/" + repo->id;
    if (read_index_from(&istate, index_path.c_str(), repo->version) < 0) {
        nimb_warning("Failed to load index.\n");
        locked_file_set_free(set);
        return job;
    }
    CheckoutBlockAux *aux = g_new0(CheckoutBlockAux, 1);
    aux->repo_id = g_strdup(repo->id);
    // This string and the token belong to aux and are released with it. The host may be NULL,
    // which the update branch tests for.
    aux->host = nimb_repo_get_transfer_url(repo);
    aux->token = nimb_repo_get_token(repo);
    aux->use_fileserver_port = repo->direct_fileserver;
    /* Without the transfer URL no block can be fetched: updates wait. */

    GStr worktree(nimb_repo_get_worktree(repo));
    // Collects the finished paths as copies: a GLib hash table must not be changed while it is
    // being iterated, and the keys are freed on removal.
    std::vector<std::string> dropped;
    GHashTableIter iter;
    gpointer key, value;
    g_hash_table_iter_init(&iter, set->locked_files);
    while (worktree && g_hash_table_iter_next(&iter, &key, &value)) {
        const char *path = static_cast<const char *>(key);
        auto *file = static_cast<LockedFile *>(value);
        gboolean locked_on_server =
            nimb_filelock_manager_is_file_locked(job->session->filelock_mgr, repo->id, path);
        // A file that is still held open stays in the set and is looked at again in a later run.
        if (do_check_file_locked(path, worktree.get(), locked_on_server))
            continue;
        std::string full = std::string(worktree.get()) + "/" + path;
        if (strcmp(file->operation, "delete") == 0) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "Delete previously locked file %s in repo %.8s.\n",
                          path, repo->id);
            retry_delete(full, file->old_mtime);
            // One attempt settles the record, also when the file was kept because it had changed.
            dropped.emplace_back(path);
        } else if (strcmp(file->operation, "update") == 0 && aux->host) {
            retry_update(repo, &istate, aux, path, worktree.get(), file, locked_on_server);
            dropped.emplace_back(path);
        }
    }
    for (const auto &path : dropped) {
        locked_file_set_remove(set, path.c_str(), TRUE);
        g_hash_table_remove(set->locked_files, path.c_str());
    }
    free_checkout_block_aux(aux);
    discard_index(&istate);
    locked_file_set_free(set);
    return job;
}

void check_locked_files_done(void *vdata)
{
    auto *job = static_cast<LockedFilesJob *>(vdata);
    // Cleared before the reference is dropped, since that may be the last one and free the
    // library.
    job->repo->locked_files_check_running = FALSE;
    nimb_repo_unref(job->repo);
    delete job;
}

} // namespace

// Returns 0 when a job was scheduled and -1 otherwise, which includes the ordinary cases of "not
// due yet" and "already running".
int server_checks_check_locked_files(ServerChecks *checks, NimbRepo *repo)
{
    gint64 now = now_seconds();
    if (repo->version < 1 || repo->locked_files_check_running ||
        now - repo->locked_files_checked_at < LOCKED_FILES_RETRY_SECONDS)
        return -1;
    {
        std::lock_guard<std::mutex> lock(checks->lock);
        // Waits until the protocol version is known, because updates fetch blocks from the server.
        HttpServerState *state = find_state(checks, server_url_of(repo));
        if (!state || state->http_version == 0)
            return -1;
    }
    // Set before scheduling, because the done step clears it. The failure path below undoes the
    // flag and the reference itself.
    repo->locked_files_check_running = TRUE;
    auto *job = new LockedFilesJob{checks->session, nimb_repo_ref(repo)};
    if (nimb_job_manager_schedule_job(checks->session->job_mgr, check_locked_files,
                                      check_locked_files_done, job) < 0) {
        nimb_warning("Failed to schedule check local locked files\n");
        repo->locked_files_check_running = FALSE;
        nimb_repo_unref(repo);
        delete job;
        return -1;
    }
    // Set only for a job that was scheduled, so a failed attempt may be repeated at once, while a
    // job started at 100 blocks the next until 110.
    repo->locked_files_checked_at = (int) now;
    return 0;
}

/* ---- the table ---- */

ServerChecks *server_checks_new(NimbrelSession *session, const ServerChecksHooks *hooks)
{
    auto *checks = new ServerChecks();
    checks->session = session;
    if (hooks)
        checks->hooks = *hooks;
    // Makes the table known to the notification client, whose events then arrive in it. The
    // head-commit thread is not started here; that takes server_checks_start().
    if (session->notif_mgr)
        nimb_notif_manager_set_server_checks(session->notif_mgr, checks);
    return checks;
}

// The order matters: first the notification client lets go of the table, then the thread is
// joined, and only then are the records freed, since both reach into them.
void server_checks_free(ServerChecks *checks)
{
    if (!checks)
        return;
    if (checks->session->notif_mgr)
        nimb_notif_manager_drop_server_checks(checks->session->notif_mgr, checks);
    server_checks_stop(checks);
    for (auto &s : checks->servers)
        http_server_state_free(s.second);
    delete checks;
}

// Returns a full copy that can be read without the lock, or NULL for an unknown server. The caller
// frees it with http_server_state_free().
HttpServerState *server_checks_get_state(ServerChecks *checks, const char *server_url)
{
    std::lock_guard<std::mutex> lock(checks->lock);
    HttpServerState *state = find_state(checks, server_url ? server_url : "");
    if (!state)
        return NULL;
    auto *copy = g_new0(HttpServerState, 1);
    *copy = *state;
    // The plain struct copy above shares its pointers with the live record. Each is replaced by a
    // duplicate, otherwise freeing the copy would free the record's data.
    copy->probe_url = g_strdup(state->probe_url);
    copy->transfer_url = g_strdup(state->transfer_url);
    copy->head_commits = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    GHashTableIter iter;
    gpointer k, v;
    g_hash_table_iter_init(&iter, state->head_commits);
    while (g_hash_table_iter_next(&iter, &k, &v))
        g_hash_table_insert(copy->head_commits, g_strdup((char *) k), g_strdup((char *) v));
    return copy;
}

// Both lists are checked before either is stored, so a bad group path cannot leave new user
// permissions beside old group permissions. FALSE means nothing was stored and the timestamp did
// not move.
gboolean server_checks_store_folder_perms(NimbRepoManager *mgr, HttpFolderPermRes *res)
{
    if (!normalise_perm_paths(res->user_perms) || !normalise_perm_paths(res->group_perms))
        return FALSE;
    nimb_repo_manager_update_folder_perms(mgr, res->repo_id, FOLDER_PERM_TYPE_USER,
                                          res->user_perms);
    nimb_repo_manager_update_folder_perms(mgr, res->repo_id, FOLDER_PERM_TYPE_GROUP,
                                          res->group_perms);
    // Comes last, because the next request sends it to the server as the state already held here.
    nimb_repo_manager_update_folder_perm_timestamp(mgr, res->repo_id, res->timestamp);
    return TRUE;
}

// 0 stands both for a server without a record and for one whose version has not been found yet.
int server_checks_get_http_version(ServerChecks *checks, const char *server_url)
{
    std::lock_guard<std::mutex> lock(checks->lock);
    HttpServerState *state = find_state(checks, server_url ? server_url : "");
    return state ? state->http_version : 0;
}
