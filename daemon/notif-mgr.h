/* The notification-server client: one websocket per server URL, each served
 * by a thread of its own, on which libraries are subscribed with their
 * notification token (jwt_token) and over which the server announces a new
 * head, a changed file lock or a changed folder permission of a library, or
 * that a token expired. Events become work at once: a new head enters the
 * head-commit cache and makes the library due at the next pulse, lock and
 * permission changes are applied to the file locks and folder permissions.
 *
 * The session creates the manager. The sync pulse drives it through the
 * server checks: server_checks_check_notif_server connects a server whose
 * notification service answered its ping, and check_and_subscribe_repo
 * subscribes a library that holds a token and is not subscribed (and
 * fetches a new token after a "jwt-expired" event). The repository manager
 * unsubscribes a library it removes; the configuration store reconnects
 * every server when the proxy settings change.
 *
 * Every function may be called from any thread.
 *
 * DESIGN (threads and locks in notif-mgr.cpp)
 * - One entry per server URL, kept for the life of the manager; its thread
 *   makes a libwebsockets context per attempt (the session's proxy; TLS
 *   verified against "ca-bundle.pem", the system's certificates and those of
 *   "certs.db"). A lost connection or failed attempt is retried after the
 *   retry interval (60 s; a setting of the manager), a reconnect request
 *   (proxy change) at once, also out of that wait. An HTTP proxy is asked
 *   with CONNECT and gets the user name and password as they are (Basic;
 *   libwebsockets does not decode them, so they are not percent-encoded). A
 *   SOCKS proxy, which Debian's libwebsockets cannot use, means no connection
 *   rather than one around the proxy.
 * - Events are taken only for libraries of that server that are subscribed on
 *   that connection (lock and permission events also only on pro servers).
 *   Event paths are checked and normalised as the batch answers' are
 *   (server_checks_normalise_path); an empty path of a permission "del"
 *   stands for all. "repo-update" and a new connection report to the server
 *   checks, which hand themselves to the client when created and take
 *   themselves back (waiting for a running call) when freed. "jwt-expired"
 *   drops the subscription and the expired token, so that the next pulse
 *   fetches a new one before it subscribes again. The session's teardown
 *   wakes and joins the threads first. */
#ifndef NIMB_NOTIF_MGR_H
#define NIMB_NOTIF_MGR_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _NimbRepo;
struct ServerChecks;
struct NotifServerThread;

/* The websocket sub-protocol the notification service speaks. */
#define NOTIF_PROTOCOL_NAME "notification.amberstrand.org"

enum {
    NOTIF_SERVER_NOT_CONNECTED = 0, /* initial, and while connecting */
    NOTIF_SERVER_CONNECTED = 1,
    NOTIF_SERVER_DISCONNECTED = 2,
};

/* One server URL and its connection thread. Reference counted; the
 * manager's table holds one reference until the manager is freed. */
typedef struct NotifServer {
    char *server_url; /* the table key */
    gboolean use_ssl;
    char *host;
    int port;
    char *path; /* "/notification", or "/" on the notification port */

    gint status;    /* atomic: NOTIF_SERVER_* */
    gint reconnect; /* atomic: drop the connection and connect again at once */

    /* The library ids subscribed on the current connection and the
     * messages waiting to be written, both under `lock`. */
    GHashTable *subscriptions;
    GQueue *messages; /* of NotifMessage */

    gint refcount; /* atomic */

    /* The connection thread's own state (its context and connection, the
     * condition its waits end on, the message being received); `lock`
     * guards what other threads touch of it. */
    struct NotifServerThread *priv;
} NotifServer;

typedef struct _NimbNotifManager NimbNotifManager;

struct _NimbNotifManager {
    struct _NimbrelSession *session;
    struct NotifManagerPriv *priv; /* the mutex, the table, the settings */
};

/* The manager with an empty table. */
NimbNotifManager *nimb_notif_manager_new(struct _NimbrelSession *session);
/* Stops and joins every connection thread, then frees the manager. The
 * daemon never calls it; a process that drops its session does. */
void nimb_notif_manager_free(NimbNotifManager *manager);

/* The server checks that "repo-update" events and new connections report to
 * (server_checks_update_repo, server_checks_check_locks_and_folder_perms):
 * server_checks_new hands itself over, server_checks_free takes itself back
 * (drop: only when they are still the ones set), waiting for a call into
 * them that runs. Without checks such events change nothing. */
void nimb_notif_manager_set_server_checks(NimbNotifManager *manager, struct ServerChecks *checks);
void nimb_notif_manager_drop_server_checks(NimbNotifManager *manager, struct ServerChecks *checks);

/* Seconds between a lost connection (or a failed attempt) and the next
 * attempt; 60 unless changed. */
void nimb_notif_manager_set_retry_interval(NimbNotifManager *manager, int seconds);

/* Makes sure a connection thread exists for server_url: with
 * via_fileserver_port the service is reached on port 8083 at "/", else on
 * the URL's port at "/notification". 0, or -1 for a URL without a usable
 * host and port or when no thread can be started (the next call tries
 * again). */
int nimb_notif_manager_connect_server(NimbNotifManager *manager, const char *server_url,
                                      gboolean via_fileserver_port);
/* Drops every connection and connects again at once (the proxy changed). */
void nimb_notif_manager_reconnect_servers(NimbNotifManager *manager);

/* Queues a subscription of the library with its jwt_token on its server's
 * connection, which must be connected; the library counts as subscribed
 * from then on. */
void nimb_notif_manager_subscribe_repo(NimbNotifManager *manager, struct _NimbRepo *repo);
void nimb_notif_manager_unsubscribe_repo(NimbNotifManager *manager, struct _NimbRepo *repo);
/* TRUE when the library's server is connected and the library subscribed. */
gboolean nimb_notif_manager_is_repo_subscribed(NimbNotifManager *manager, struct _NimbRepo *repo);

/* Handles one received event of the server's connection as its thread
 * does (the websocket callback calls it; so does the fuzz target). */
void notif_server_handle_message(NotifServer *server, const char *text, size_t len);

/* A new reference to the server entry of the URL, or NULL. */
NotifServer *nimb_notif_manager_get_server(NimbNotifManager *manager, const char *server_url);
NotifServer *notif_server_ref(NotifServer *server);
/* Drops one reference; the last frees the entry, its subscriptions and
 * every queued message. */
void notif_server_unref(NotifServer *server);

#ifdef __cplusplus
}
#endif

#endif
