/* The notification-server client. See notif-mgr.h.
 *
 * DESIGN: one joinable thread per server URL runs its own libwebsockets
 * context: the service loop and every callback, so events are handled on
 * that thread. Other threads never touch the context except to wake it
 * (lws_cancel_service, thread-safe), and only under the server's `lock`,
 * under which the thread also drops the context; the wake-up then asks for a
 * writable callback on the service thread, where queued messages are
 * written one per callback. Subscriptions and queued messages live under
 * `lock` and are cleared together when a connection ends, so a library
 * counts as subscribed only on the connection its message went out on.
 * The manager mutex guards the table; lookups take a reference and release
 * the mutex before they use the entry. */
#include "notif-mgr.h"

#include "filelock-mgr.h"
#include "http-tx-mgr.h"
#include "log.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"

#include <jansson.h>
#include <libwebsockets.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <string.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

static_assert(LWS_PRE == 16, "a queued message keeps 16 bytes in front of its text");

namespace
{

const int DEFAULT_RETRY_SECONDS = 60;
const int FILESERVER_NOTIF_PORT = 8083;
const char USER_AGENT[] = "Nimbrel/9.0.21 (Apple OS X)";
/* A received event larger than this is dropped, not gathered. */
const size_t MAX_EVENT_SIZE = 1 << 20;

} // namespace

/* A text waiting to be written: LWS_PRE bytes of headroom, then the text. */
typedef struct NotifMessage {
    unsigned char *buf;
    size_t len;
    int mode; /* 0: a text frame */
} NotifMessage;

static void notif_message_free(gpointer data)
{
    auto *msg = static_cast<NotifMessage *>(data);
    g_free(msg->buf);
    g_free(msg);
}

struct NotifServerThread {
    NimbNotifManager *manager;
    pthread_t thread;
    bool started = false;

    std::mutex lock; /* subscriptions, messages, context, the waits */
    std::condition_variable wake;
    bool stopping = false;

    /* The connection thread's own, apart from `context`, which other
     * threads read under `lock` to wake the service loop. */
    struct lws_context *context = NULL;
    struct lws *wsi = NULL;
    std::string rx; /* the event being received */
    bool rx_too_big = false;
    bool socks_warned = false;
};

struct NotifManagerPriv {
    std::mutex lock;
    std::map<std::string, NotifServer *> servers;
    /* Held across every call into the checks, so that they are not freed
     * under a connection thread. */
    std::mutex checks_lock;
    ServerChecks *checks = NULL;
    gint retry_seconds = DEFAULT_RETRY_SECONDS;
};

namespace
{

/* ---- entries ---- */

NotifServer *server_new(NimbNotifManager *manager, const char *url, gboolean use_ssl,
                        const std::string &host, int port, const char *path)
{
    auto *server = g_new0(NotifServer, 1);
    server->server_url = g_strdup(url);
    server->use_ssl = use_ssl;
    server->host = g_strdup(host.c_str());
    server->port = port;
    server->path = g_strdup(path);
    server->subscriptions = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    server->messages = g_queue_new();
    server->refcount = 1;
    server->priv = new NotifServerThread();
    server->priv->manager = manager;
    return server;
}

/* Splits a server URL into TLS, host and port: "https://" gives port 443,
 * "http://" port 80, a last ":" the port that follows it. FALSE when no host
 * or no port in 1-65535 comes out (a URL of neither scheme needs its port). */
bool parse_server_url(const char *url, gboolean *use_ssl, std::string *host, int *port)
{
    const char *rest = url;
    int default_port = 0;
    if (g_str_has_prefix(url, "https://")) {
        rest = url + 8;
        default_port = 443;
    } else if (g_str_has_prefix(url, "http://")) {
        rest = url + 7;
        default_port = 80;
    }
    *use_ssl = g_str_has_prefix(url, "https");
    const char *colon = strrchr(rest, ':');
    if (!colon) {
        *host = rest;
        *port = default_port;
    } else {
        *host = std::string(rest, colon - rest);
        long p = 0;
        for (const char *c = colon + 1; g_ascii_isdigit(*c) && p <= 65535; c++)
            p = p * 10 + (*c - '0');
        *port = (int) p;
    }
    return !host->empty() && *port > 0 && *port <= 65535;
}

/* The entry of a URL with a new reference, or NULL. */
NotifServer *lookup(NimbNotifManager *manager, const char *url)
{
    if (!url)
        return NULL;
    std::lock_guard<std::mutex> lock(manager->priv->lock);
    auto it = manager->priv->servers.find(url);
    return it == manager->priv->servers.end() ? NULL : notif_server_ref(it->second);
}

struct ServerUnref {
    void operator()(NotifServer *s) const { notif_server_unref(s); }
};
using ServerRef = std::unique_ptr<NotifServer, ServerUnref>;

ServerRef server_of_repo(NimbNotifManager *manager, NimbRepo *repo)
{
    GStr url(nimb_repo_get_server_url(repo));
    return ServerRef(lookup(manager, url.get()));
}

/* Wakes the service loop and any wait of the connection thread. */
void wake_locked(NotifServer *server)
{
    if (server->priv->context)
        lws_cancel_service(server->priv->context);
    server->priv->wake.notify_all();
}

void wake(NotifServer *server)
{
    std::lock_guard<std::mutex> lock(server->priv->lock);
    wake_locked(server);
}

/* Runs fn(checks) when the manager has server checks. */
template <typename Fn> void with_checks(NotifServer *server, Fn fn)
{
    NotifManagerPriv *priv = server->priv->manager->priv;
    std::lock_guard<std::mutex> lock(priv->checks_lock);
    if (priv->checks)
        fn(priv->checks);
}

NimbrelSession *session_of(NotifServer *server)
{
    return server->priv->manager->session;
}

/* ---- messages ---- */

/* Queues {"type": type, "content": {"repos": [{"id": id[, "jwt_token":
 * jwt]}]}} and adds or removes the id from the subscriptions, only while
 * the server is connected. */
bool queue_repo_message(NotifServer *server, const char *type, const char *repo_id, const char *jwt)
{
    json_t *entry = json_pack("{ss}", "id", repo_id);
    if (jwt)
        json_object_set_new(entry, "jwt_token", json_string(jwt));
    json_t *msg = json_pack("{ss s{s[o]}}", "type", type, "content", "repos", entry);
    GStr text(msg ? json_dumps(msg, JSON_COMPACT | JSON_PRESERVE_ORDER) : NULL);
    if (msg)
        json_decref(msg);
    if (!text)
        return false;

    auto *m = g_new0(NotifMessage, 1);
    m->len = strlen(text.get());
    m->buf = static_cast<unsigned char *>(g_malloc(LWS_PRE + m->len));
    memcpy(m->buf + LWS_PRE, text.get(), m->len);
    {
        std::lock_guard<std::mutex> lock(server->priv->lock);
        if (g_atomic_int_get(&server->status) != NOTIF_SERVER_CONNECTED) {
            notif_message_free(m);
            return false;
        }
        g_queue_push_tail(server->messages, m);
        if (jwt)
            g_hash_table_add(server->subscriptions, g_strdup(repo_id));
        else
            g_hash_table_remove(server->subscriptions, repo_id);
        /* Nothing else asks for a writable callback: wake the loop so that
         * it asks for one. */
        wake_locked(server);
    }
    return true;
}

bool is_subscribed(NotifServer *server, const char *repo_id)
{
    std::lock_guard<std::mutex> lock(server->priv->lock);
    return g_atomic_int_get(&server->status) == NOTIF_SERVER_CONNECTED &&
           g_hash_table_contains(server->subscriptions, repo_id);
}

/* Ends the subscriptions of the connection that ended and drops what it
 * did not send. */
void clear_connection_state(NotifServer *server)
{
    std::lock_guard<std::mutex> lock(server->priv->lock);
    g_hash_table_remove_all(server->subscriptions);
    g_queue_free_full(server->messages, notif_message_free);
    server->messages = g_queue_new();
}

/* ---- events ---- */

/* A string member, NULL when missing or not a string. */
const char *string_member(json_t *obj, const char *key)
{
    json_t *v = json_object_get(obj, key);
    /* A NUL inside would cut the text short. */
    return json_is_string(v) && strlen(json_string_value(v)) == json_string_length(v)
               ? json_string_value(v)
               : NULL;
}

/* A string member the event needs, NULL after logging "Invalid <what>
 * notification: no <key>.". */
const char *require(json_t *content, const char *key, const char *what)
{
    const char *value = string_member(content, key);
    if (!value)
        nimb_warning("Invalid %s notification: no %s.\n", what, key);
    return value;
}

/* The "path" member: missing and null (or not a string) are told apart. */
const char *require_path(json_t *content, const char *what)
{
    if (!json_object_get(content, "path")) {
        nimb_warning("Invalid %s notification: no path.\n", what);
        return NULL;
    }
    const char *path = string_member(content, "path");
    if (!path)
        nimb_warning("Invalid repo %s notification: path is null.\n", what);
    return path;
}

/* The library of an event, when it names one ("repo_id", else logged) and
 * this connection may speak of it: known, of this server (and of a pro
 * server when `pro`), and subscribed here. Anything else is dropped
 * silently. */
RepoRef event_repo(NotifServer *server, json_t *content, const char *what, bool pro)
{
    const char *repo_id = require(content, "repo_id", what);
    RepoRef repo(repo_id ? nimb_repo_manager_get_repo(session_of(server)->repo_mgr, repo_id)
                         : NULL);
    if (!repo)
        return repo;
    GStr url(nimb_repo_get_server_url(repo.get()));
    if (!url || strcmp(url.get(), server->server_url) != 0 ||
        (pro && !nimb_repo_manager_server_is_pro(url.get())) || !is_subscribed(server, repo->id))
        repo.reset();
    return repo;
}

void handle_repo_update(NotifServer *server, json_t *content)
{
    RepoRef repo = event_repo(server, content, "repo update", false);
    if (!repo)
        return;
    if (!json_object_get(content, "commit_id")) {
        nimb_warning("Invalid repo update notification: no commit_id.\n");
        return;
    }
    const char *commit_id = string_member(content, "commit_id");
    if (!commit_id) {
        nimb_warning("Invalid repo update notification: commit_id is null.\n");
        return;
    }
    with_checks(server, [&](ServerChecks *checks) {
        server_checks_update_repo(checks, repo.get(), commit_id);
    });
}

void handle_file_lock_changed(NotifServer *server, json_t *content)
{
    const char *what = "file lock";
    RepoRef repo = event_repo(server, content, what, true);
    const char *raw_path = repo ? require_path(content, what) : NULL;
    const char *event = raw_path ? require(content, "change_event", what) : NULL;
    if (!event)
        return;
    bool locked = strcmp(event, "locked") == 0;
    const char *lock_user = locked ? require(content, "lock_user", what) : NULL;
    if ((locked && !lock_user) || (!locked && strcmp(event, "unlocked") != 0))
        return;
    GStr path(server_checks_normalise_path(raw_path, FALSE));
    if (!path) {
        nimb_warning("Invalid file lock notification: invalid path.\n");
        return;
    }

    NimbFilelockManager *locks = session_of(server)->filelock_mgr;
    FileLockStatus status = nimb_filelock_manager_get_lock_status(locks, repo->id, path.get());
    if (locked && status == LOCK_NONE) {
        GStr email(nimb_repo_get_email(repo.get()));
        int value = email && strcmp(lock_user, email.get()) == 0 ? LOCKED_BY_ME : LOCKED_BY_OTHER;
        nimb_filelock_manager_lock_file(locks, repo->id, path.get(), value);
    } else if (!locked && status != LOCK_NONE) {
        nimb_filelock_manager_unlock_file(locks, repo->id, path.get());
    }
}

void handle_folder_perm_changed(NotifServer *server, json_t *content)
{
    const char *what = "folder perm";
    RepoRef repo = event_repo(server, content, what, true);
    const char *raw_path = repo ? require_path(content, what) : NULL;
    const char *type = raw_path ? require(content, "type", what) : NULL;
    const char *event = type ? require(content, "change_event", what) : NULL;
    const char *perm_word = event ? require(content, "perm", what) : NULL;
    if (!perm_word)
        return;
    int kind;
    if (strcmp(type, "user") == 0)
        kind = FOLDER_PERM_TYPE_USER;
    else if (strcmp(type, "group") == 0)
        kind = FOLDER_PERM_TYPE_GROUP;
    else
        return;
    bool del = strcmp(event, "del") == 0;
    if (!del && strcmp(event, "add") != 0 && strcmp(event, "modify") != 0)
        return;

    /* Paths as the batch answer keeps them; the empty path of a deletion
     * stands for every permission of the type. */
    GStr path(del && !*raw_path ? g_strdup("") : server_checks_normalise_path(raw_path, TRUE));
    if (!path) {
        nimb_warning("Invalid folder perm notification: invalid path.\n");
        return;
    }
    FolderPerm *perm = folder_perm_new(path.get(), perm_word);
    NimbRepoManager *mgr = session_of(server)->repo_mgr;
    if (del)
        nimb_repo_manager_delete_folder_perm(mgr, repo->id, kind, perm);
    else
        nimb_repo_manager_update_folder_perm(mgr, repo->id, kind, perm);
    folder_perm_free(perm);
}

void handle_jwt_expired(NotifServer *server, json_t *content)
{
    RepoRef repo = event_repo(server, content, "jwt expired", false);
    if (!repo)
        return;
    {
        std::lock_guard<std::mutex> lock(server->priv->lock);
        g_hash_table_remove(server->subscriptions, repo->id);
    }
    /* The next pulse asks for a new token and subscribes again once it
     * came; the expired one is dropped so that no pulse in between
     * subscribes with it (the server would refuse it while the library
     * counted as subscribed). */
    nimb_repo_set_jwt_token(repo.get(), NULL);
    repo->jwt_requested_at = 0;
}

void handle_message(NotifServer *server, const std::string &text)
{
    nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "Receive repo notification: %s\n", text.c_str());
    json_error_t jerr;
    json_t *msg = json_loadb(text.data(), text.size(), 0, &jerr);
    if (!msg) {
        nimb_warning("Failed to parse notification: %s.\n", jerr.text);
        return;
    }
    const char *type = string_member(msg, "type");
    json_t *content = json_object_get(msg, "content");
    if (!type) {
        nimb_warning("Invalid notification info: no type.\n");
    } else if (!content) {
        nimb_warning("Invalid notification info: no content.\n");
    } else if (strcmp(type, "repo-update") == 0) {
        handle_repo_update(server, content);
    } else if (strcmp(type, "file-lock-changed") == 0) {
        handle_file_lock_changed(server, content);
    } else if (strcmp(type, "folder-perm-changed") == 0) {
        handle_folder_perm_changed(server, content);
    } else if (strcmp(type, "jwt-expired") == 0) {
        handle_jwt_expired(server, content);
    }
    json_decref(msg);
}

/* ---- the websocket ---- */

/* Gathers the fragments of one message; handles it once complete. */
void receive(NotifServer *server, struct lws *wsi, const char *data, size_t len)
{
    NotifServerThread *t = server->priv;
    if (lws_is_first_fragment(wsi)) {
        t->rx.clear();
        t->rx_too_big = false;
    }
    if (!t->rx_too_big && t->rx.size() + len <= MAX_EVENT_SIZE)
        t->rx.append(data, len);
    else
        t->rx_too_big = true;
    if (!lws_is_final_fragment(wsi) || lws_remaining_packet_payload(wsi) > 0)
        return;
    if (t->rx_too_big)
        nimb_warning("Notification larger than %zu bytes dropped.\n", MAX_EVENT_SIZE);
    else
        handle_message(server, t->rx);
    t->rx.clear();
    t->rx_too_big = false;
}

/* Writes one queued message. -1 closes the connection. */
int write_one(NotifServer *server, struct lws *wsi)
{
    NotifMessage *msg;
    bool more;
    {
        std::lock_guard<std::mutex> lock(server->priv->lock);
        msg = static_cast<NotifMessage *>(g_queue_pop_head(server->messages));
        more = !g_queue_is_empty(server->messages);
    }
    if (!msg)
        return 0;
    int n = lws_write(wsi, msg->buf + LWS_PRE, msg->len, LWS_WRITE_TEXT);
    bool short_write = n < (int) msg->len;
    notif_message_free(msg);
    if (short_write) {
        nimb_warning("Failed to write message to websocket\n");
        g_atomic_int_set(&server->status, NOTIF_SERVER_DISCONNECTED);
        return -1;
    }
    if (more)
        lws_callback_on_writable(wsi);
    return 0;
}

/* Whether the service thread should ask for a writable callback: a
 * reconnect to carry out or a message to send. */
bool wants_writable(NotifServer *server)
{
    std::lock_guard<std::mutex> lock(server->priv->lock);
    return g_atomic_int_get(&server->reconnect) || !g_queue_is_empty(server->messages);
}

void add_trusted_certs(NotifServer *server, SSL_CTX *ctx)
{
    /* Beside the CA file: the system's certificates and those the user
     * accepted in the client. */
    SSL_CTX_set_default_verify_paths(ctx);
    HttpTxManager *tx = session_of(server)->http_tx_mgr;
    if (tx && tx->certs_db_path && g_file_test(tx->certs_db_path, G_FILE_TEST_EXISTS))
        http_tx_add_certs_from_db(SSL_CTX_get_cert_store(ctx), tx->certs_db_path);
}

int event_callback(struct lws *wsi, enum lws_callback_reasons reason, void *user, void *in,
                   size_t len)
{
    (void) user; /* the server is the context's user data */
    struct lws_context *context = wsi ? lws_get_context(wsi) : NULL;
    auto *server = static_cast<NotifServer *>(context ? lws_context_user(context) : NULL);
    if (!server)
        return 0;
    NotifServerThread *t = server->priv;
    nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "Notification event: %d\n", (int) reason);

    switch (reason) {
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        g_atomic_int_set(&server->status, NOTIF_SERVER_DISCONNECTED);
        nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "websocket connection error: %s\n",
                      in ? (const char *) in : "(null)");
        t->wsi = NULL;
        return -1;
    case LWS_CALLBACK_CLIENT_ESTABLISHED: {
        with_checks(server, [server](ServerChecks *checks) {
            server_checks_check_locks_and_folder_perms(checks, server->server_url);
        });
        g_atomic_int_set(&server->status, NOTIF_SERVER_CONNECTED);
        nimb_message("Successfully connected to notification server: %s\n", server->server_url);
        if (wants_writable(server)) /* a reconnect asked for while connecting */
            lws_callback_on_writable(wsi);
        return 0;
    }
    case LWS_CALLBACK_CLIENT_RECEIVE:
        receive(server, wsi, static_cast<const char *>(in), len);
        return 0;
    case LWS_CALLBACK_CLIENT_WRITEABLE:
        if (g_atomic_int_get(&server->reconnect))
            return -1;
        return write_one(server, wsi);
    case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: {
        auto **p = static_cast<unsigned char **>(in);
        unsigned char *end = *p + len;
        if (lws_add_http_header_by_token(wsi, WSI_TOKEN_HTTP_USER_AGENT,
                                         (const unsigned char *) USER_AGENT,
                                         (int) sizeof(USER_AGENT) - 1, p, end))
            return -1;
        return 0;
    }
    case LWS_CALLBACK_CLIENT_CLOSED:
        g_atomic_int_set(&server->status, NOTIF_SERVER_DISCONNECTED);
        t->wsi = NULL;
        lws_cancel_service(context);
        return -1;
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
        if (t->wsi && g_atomic_int_get(&server->status) == NOTIF_SERVER_CONNECTED &&
            wants_writable(server))
            lws_callback_on_writable(t->wsi);
        return 0;
    case LWS_CALLBACK_OPENSSL_LOAD_EXTRA_CLIENT_VERIFY_CERTS:
        add_trusted_certs(server, static_cast<SSL_CTX *>(user));
        return 0;
    default:
        return 0;
    }
}

const struct lws_protocols protocols[] = {
    {NOTIF_PROTOCOL_NAME, event_callback, 0, 0, 0, NULL, 0},
    {NULL, NULL, 0, 0, 0, NULL, 0},
};

/* A ping after 1 s without valid traffic, hang-up after 5 s. */
const lws_retry_bo_t keepalive = {NULL, 0, 0, 1, 5, 0};

/* lws's own lines go to the Notification debug flag. */
void lws_log(int level, const char *line)
{
    (void) level;
    nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "libwebsockets: %s", line);
}

/* The proxy address for the context and the port to set beside it: with
 * a user name and a password, "user:password@address:port" and port 0. lws
 * takes what stands before the last "@" as it is for the proxy's Basic
 * authentication, so they go in unencoded. */
unsigned proxy_target(const NimbrelProxy &proxy, int port, std::string *addr)
{
    if (!(proxy.username && *proxy.username && proxy.password && *proxy.password)) {
        *addr = proxy.addr;
        return (unsigned) port;
    }
    char *s = g_strdup_printf("%s:%s@%s:%d", proxy.username, proxy.password, proxy.addr, port);
    *addr = s;
    memset(s, 0, strlen(s));
    g_free(s);
    return 0;
}

/* The context of one connection attempt, with the session's proxy. NULL
 * when it cannot be made (logged). */
struct lws_context *create_context(NotifServer *server)
{
    NimbrelSession *session = session_of(server);
    struct lws_context_creation_info info;
    memset(&info, 0, sizeof(info));
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.gid = -1;
    info.uid = -1;
    info.user = server;
    GStr ca(g_build_filename(session->nimb_dir, "ca-bundle.pem", NULL));
    if (server->use_ssl) {
        info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        if (g_file_test(ca.get(), G_FILE_TEST_EXISTS))
            info.client_ssl_ca_filepath = ca.get();
    }

    NimbrelProxy proxy{};
    nimbrel_session_get_proxy(session, &proxy);
    std::string proxy_addr;
    bool unusable_proxy = false;
    if (proxy.use && proxy.type && proxy.addr && *proxy.addr) {
        if (strcmp(proxy.type, "http") == 0) {
            info.http_proxy_port =
                proxy_target(proxy, proxy.port > 0 ? proxy.port : 80, &proxy_addr);
            info.http_proxy_address = proxy_addr.c_str();
        } else if (strcmp(proxy.type, "socks") == 0 && proxy.port >= 0) {
#if defined(LWS_WITH_SOCKS5)
            info.socks_proxy_port =
                proxy_target(proxy, proxy.port > 0 ? proxy.port : 1080, &proxy_addr);
            info.socks_proxy_address = proxy_addr.c_str();
#else
            /* Never around the proxy the user set. */
            unusable_proxy = true;
            if (!server->priv->socks_warned)
                nimb_warning("The websocket library has no SOCKS support; not connecting to "
                             "notification server %s through the SOCKS proxy.\n",
                             server->server_url);
            server->priv->socks_warned = true;
#endif
        }
    }
    nimbrel_proxy_clear(&proxy);

    struct lws_context *context = unusable_proxy ? NULL : lws_create_context(&info);
    if (!proxy_addr.empty())
        memset(&proxy_addr[0], 0, proxy_addr.size());
    if (!context && !unusable_proxy)
        nimb_warning("failed to create libwebsockets context\n");
    return context;
}

struct lws *start_connection(NotifServer *server, struct lws_context *context)
{
    struct lws_client_connect_info ccinfo;
    memset(&ccinfo, 0, sizeof(ccinfo));
    ccinfo.context = context;
    ccinfo.address = server->host;
    ccinfo.host = server->host;
    ccinfo.origin = server->host;
    ccinfo.port = server->port;
    ccinfo.path = server->path;
    ccinfo.protocol = NOTIF_PROTOCOL_NAME;
    ccinfo.local_protocol_name = NOTIF_PROTOCOL_NAME;
    ccinfo.userdata = server;
    ccinfo.pwsi = &server->priv->wsi;
    ccinfo.ssl_connection = server->use_ssl ? LCCSCF_USE_SSL : 0;
    ccinfo.retry_and_idle_policy = &keepalive;
    return lws_client_connect_via_info(&ccinfo);
}

/* Drops the context; wakers see none from then on. */
void destroy_context(NotifServer *server)
{
    struct lws_context *context;
    {
        std::lock_guard<std::mutex> lock(server->priv->lock);
        context = server->priv->context;
        server->priv->context = NULL;
    }
    server->priv->wsi = NULL;
    if (context)
        lws_context_destroy(context);
}

/* Waits the retry interval, or less when a reconnect or the stop is asked
 * for. FALSE when stopping. */
bool rest(NotifServer *server)
{
    int seconds = g_atomic_int_get(&server->priv->manager->priv->retry_seconds);
    std::unique_lock<std::mutex> lock(server->priv->lock);
    server->priv->wake.wait_for(lock, std::chrono::seconds(seconds), [server] {
        return server->priv->stopping || g_atomic_int_get(&server->reconnect);
    });
    return !server->priv->stopping;
}

bool stopping(NotifServer *server)
{
    std::lock_guard<std::mutex> lock(server->priv->lock);
    return server->priv->stopping;
}

/* The connection thread of one server. */
void *notification_worker(void *vserver)
{
    auto *server = static_cast<NotifServer *>(vserver);
    while (!stopping(server)) {
        destroy_context(server);
        g_atomic_int_set(&server->reconnect, 0);
        g_atomic_int_set(&server->status, NOTIF_SERVER_NOT_CONNECTED);

        struct lws_context *context = create_context(server);
        if (!context) {
            if (!rest(server))
                break;
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(server->priv->lock);
            server->priv->context = context;
        }
        if (!start_connection(server, context))
            g_atomic_int_set(&server->status, NOTIF_SERVER_DISCONNECTED);
        while (g_atomic_int_get(&server->status) != NOTIF_SERVER_DISCONNECTED &&
               !stopping(server)) {
            if (lws_service(context, 1000) < 0)
                break;
        }
        g_atomic_int_set(&server->status, NOTIF_SERVER_DISCONNECTED);
        clear_connection_state(server);

        if (g_atomic_int_get(&server->reconnect)) {
            nimb_message("Reconnecting to the notification server: %s.\n", server->server_url);
            continue;
        }
        if (!rest(server))
            break;
    }
    destroy_context(server);
    return NULL;
}

} // namespace

/* ---- interface ---- */

NimbNotifManager *nimb_notif_manager_new(NimbrelSession *session)
{
    static gsize log_set = 0;
    if (g_once_init_enter(&log_set)) {
        lws_set_log_level(LLL_ERR | LLL_WARN, lws_log);
        g_once_init_leave(&log_set, 1);
    }
    auto *manager = g_new0(NimbNotifManager, 1);
    manager->session = session;
    manager->priv = new NotifManagerPriv();
    return manager;
}

void nimb_notif_manager_free(NimbNotifManager *manager)
{
    if (!manager)
        return;
    std::vector<NotifServer *> servers;
    {
        std::lock_guard<std::mutex> lock(manager->priv->lock);
        for (auto &s : manager->priv->servers)
            servers.push_back(s.second);
        manager->priv->servers.clear();
    }
    for (NotifServer *server : servers) {
        {
            std::lock_guard<std::mutex> lock(server->priv->lock);
            server->priv->stopping = true;
            wake_locked(server);
        }
        if (server->priv->started)
            pthread_join(server->priv->thread, NULL);
        notif_server_unref(server);
    }
    delete manager->priv;
    g_free(manager);
}

void nimb_notif_manager_set_server_checks(NimbNotifManager *manager, ServerChecks *checks)
{
    std::lock_guard<std::mutex> lock(manager->priv->checks_lock);
    manager->priv->checks = checks;
}

void nimb_notif_manager_drop_server_checks(NimbNotifManager *manager, ServerChecks *checks)
{
    std::lock_guard<std::mutex> lock(manager->priv->checks_lock);
    if (manager->priv->checks == checks)
        manager->priv->checks = NULL;
}

void nimb_notif_manager_set_retry_interval(NimbNotifManager *manager, int seconds)
{
    g_atomic_int_set(&manager->priv->retry_seconds, MAX(seconds, 0));
}

int nimb_notif_manager_connect_server(NimbNotifManager *manager, const char *server_url,
                                      gboolean via_fileserver_port)
{
    g_return_val_if_fail(server_url != NULL, -1);
    std::lock_guard<std::mutex> lock(manager->priv->lock);
    if (manager->priv->servers.count(server_url))
        return 0;

    gboolean use_ssl;
    std::string host;
    int port;
    if (!parse_server_url(server_url, &use_ssl, &host, &port)) {
        nimb_warning("Invalid notification server url %s.\n", server_url);
        return -1;
    }
    NotifServer *server =
        via_fileserver_port
            ? server_new(manager, server_url, use_ssl, host, FILESERVER_NOTIF_PORT, "/")
            : server_new(manager, server_url, use_ssl, host, port, "/notification");
    int rc = pthread_create(&server->priv->thread, NULL, notification_worker, server);
    if (rc != 0) {
        nimb_warning("Failed to create event notification new thread: %s.\n", strerror(rc));
        notif_server_unref(server);
        return -1;
    }
    server->priv->started = true;
    manager->priv->servers.emplace(server_url, server);
    return 0;
}

void nimb_notif_manager_reconnect_servers(NimbNotifManager *manager)
{
    std::lock_guard<std::mutex> lock(manager->priv->lock);
    for (auto &s : manager->priv->servers) {
        NotifServer *server = s.second;
        g_atomic_int_set(&server->reconnect, 1);
        wake(server);
    }
}

void nimb_notif_manager_subscribe_repo(NimbNotifManager *manager, NimbRepo *repo)
{
    ServerRef server = server_of_repo(manager, repo);
    GStr jwt(nimb_repo_get_jwt_token(repo));
    if (!server || !jwt)
        return;
    if (queue_repo_message(server.get(), "subscribe", repo->id, jwt.get()))
        nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "Successfully subscribe repo %s\n", repo->id);
}

void nimb_notif_manager_unsubscribe_repo(NimbNotifManager *manager, NimbRepo *repo)
{
    ServerRef server = server_of_repo(manager, repo);
    if (!server)
        return;
    if (queue_repo_message(server.get(), "unsubscribe", repo->id, NULL))
        nimbrel_debug(NIMBREL_DEBUG_NOTIFICATION, "Successfully unsubscribe repo %s\n", repo->id);
}

gboolean nimb_notif_manager_is_repo_subscribed(NimbNotifManager *manager, NimbRepo *repo)
{
    ServerRef server = server_of_repo(manager, repo);
    return server && is_subscribed(server.get(), repo->id);
}

void notif_server_handle_message(NotifServer *server, const char *text, size_t len)
{
    handle_message(server, std::string(text, len));
}

NotifServer *nimb_notif_manager_get_server(NimbNotifManager *manager, const char *server_url)
{
    return lookup(manager, server_url);
}

NotifServer *notif_server_ref(NotifServer *server)
{
    g_atomic_int_inc(&server->refcount);
    return server;
}

void notif_server_unref(NotifServer *server)
{
    if (!server || !g_atomic_int_dec_and_test(&server->refcount))
        return;
    /* The thread is joined (or never ran) once the last reference goes, so
     * its context is gone too. */
    g_free(server->server_url);
    g_free(server->host);
    g_free(server->path);
    g_hash_table_destroy(server->subscriptions);
    g_queue_free_full(server->messages, notif_message_free);
    delete server->priv;
    g_free(server);
}
