/* Configuration store. See nimbrel-config.h. */
#include "nimbrel-config.h"

#include "db.h"
#include "log.h"
#include "notif-mgr.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace
{

/* Runs the lookup; 1 when the key is present (value copied to *value), 0 when
 * it is absent or the query failed. */
int lookup(NimbrelSession *session, const char *key, char **value)
{
    *value = NULL;
    // The key is the table's primary key, so at most one row matches and the callback fills *value
    // at most once. The key is bound as a parameter, so quotes in it need no escaping.
    int n = sqlite_foreach_selected_row(session->config_db, "SELECT value FROM Config WHERE key=?",
                                        sqlite_row_get_string, value, 1, "string", key);
    if (n <= 0) {
        // The callback may have stored a copy before the query failed. Freeing it and resetting
        // the pointer means callers have nothing to release when 0 comes back.
        g_free(*value);
        *value = NULL;
        return 0;
    }
    return 1;
}

/* Proxy settings changed: the notification-server client drops and remakes
 * every websocket connection so it picks them up. */
void reconnect_notification_servers(NimbrelSession *session)
{
    // The session can run without a notification client: its creation is allowed to fail, and
    // teardown clears the pointer.
    if (session->notif_mgr)
        nimb_notif_manager_reconnect_servers(session->notif_mgr);
}

// REPLACE relies on the primary key: writing a key a second time overwrites its row instead of
// adding another.
int store(NimbrelSession *session, const char *key, const char *value)
{
    return sqlite_query_exec(session->config_db, "REPLACE INTO Config VALUES (?, ?)", 2, "string",
                             key, "string", value);
}

} // namespace

sqlite3 *nimbrel_session_config_open_db(const char *db_path)
{
    sqlite3 *db;
    if (sqlite_open_db(db_path, &db) < 0)
        return NULL;

    if (sqlite_query_exec(
            db, "CREATE TABLE IF NOT EXISTS Config (key TEXT PRIMARY KEY, value TEXT);", 0) < 0) {
        // The caller gets only NULL on failure, so the handle has to be closed here.
        sqlite_close_db(db);
        return NULL;
    }
    /* The proxy password is kept here; SQLite gives its journal files the
     * same mode as the database file. */
    if (chmod(db_path, S_IRUSR | S_IWUSR) < 0)
        nimb_warning("Failed to set permission of %s: %s.\n", db_path, g_strerror(errno));
    return db;
}

char *nimbrel_session_config_get_string(NimbrelSession *session, const char *key)
{
    char *value;
    // The result can be ignored because lookup() leaves NULL in value whenever it returns 0.
    lookup(session, key, &value);
    return value;
}

int nimbrel_session_config_get_int(NimbrelSession *session, const char *key, gboolean *exists)
{
    char *value;
    int present = lookup(session, key, &value);
    if (exists)
        *exists = present;
    // A stored "-1" gives the same return value, so a caller that must tell the two apart has to
    // pass exists.
    if (!present)
        return -1;

    // Parsed wider than int so that the clamps below work: "3000000000" becomes INT_MAX, where a
    // plain cast would typically turn negative. "12abc" gives 12 and "abc" gives 0. The column may
    // hold NULL, which counts as 0.
    long long v = value ? strtoll(value, NULL, 10) : 0;
    g_free(value);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int) v;
}

gboolean nimbrel_session_config_get_bool(NimbrelSession *session, const char *key)
{
    char *value = nimbrel_session_config_get_string(session, key);
    // The comparison accepts NULL and is case-sensitive, so an absent key, "TRUE" and "1" all give
    // FALSE.
    gboolean ret = g_strcmp0(value, "true") == 0;
    g_free(value);
    return ret;
}

int nimbrel_session_config_set_string(NimbrelSession *session, const char *key, const char *value)
{
    // The row is written before any field changes, so a failed write cannot leave the session
    // ahead of the database. nimbrel_session_prepare() relies on this -1 to set the client name
    // itself.
    if (store(session, key, value) < 0)
        return -1;

    gboolean is_true = g_strcmp0(value, "true") == 0;
    if (g_strcmp0(key, KEY_CLIENT_NAME) == 0) {
        nimbrel_session_set_config_string(session, &session->client_name, value);
    } else if (g_strcmp0(key, KEY_SYNC_EXTRA_TEMP_FILE) == 0) {
        session->sync_extra_temp_file = is_true;
    } else if (g_strcmp0(key, KEY_DISABLE_VERIFY_CERTIFICATE) == 0) {
        session->disable_verify_certificate = is_true;
    } else if (g_strcmp0(key, KEY_USE_PROXY) == 0) {
        session->use_http_proxy = is_true;
        // Turning the proxy off reconnects at once; turning it on only sets the flag.
        if (!is_true)
            reconnect_notification_servers(session);
    } else if (g_strcmp0(key, KEY_PROXY_TYPE) == 0) {
        // The row keeps the text "none", while the session field becomes NULL.
        nimbrel_session_set_config_string(session, &session->http_proxy_type,
                                          g_strcmp0(value, "none") == 0 ? NULL : value);
    } else if (g_strcmp0(key, KEY_PROXY_ADDR) == 0) {
        nimbrel_session_set_config_string(session, &session->http_proxy_addr, value);
    } else if (g_strcmp0(key, KEY_PROXY_USERNAME) == 0) {
        nimbrel_session_set_config_string(session, &session->http_proxy_username, value);
    } else if (g_strcmp0(key, KEY_PROXY_PASSWORD) == 0) {
        nimbrel_session_set_config_string(session, &session->http_proxy_password, value);
        // Type, address, port and user name only update the session. Storing the password is what
        // triggers the reconnect, so it must come after them for the new connections to use the
        // whole set.
        reconnect_notification_servers(session);
    } else if (g_strcmp0(key, KEY_HIDE_WINDOWS_INCOMPATIBLE_PATH_NOTIFICATION) == 0) {
        session->hide_windows_incompatible_path_notification = is_true;
    } else if (g_strcmp0(key, KEY_IGNORE_SYMLINKS) == 0) {
        session->ignore_symlinks = is_true;
    }
    // Keys without a branch above, such as the client id, are only stored and still count as
    // success.
    return 0;
}

int nimbrel_session_config_set_int(NimbrelSession *session, const char *key, int value)
{
    // The longest int, "-2147483648", takes 12 bytes with its terminator.
    char buf[16];
    g_snprintf(buf, sizeof(buf), "%d", value);
    if (store(session, key, buf) < 0)
        return -1;

    if (g_strcmp0(key, KEY_PROXY_PORT) == 0) {
        // Same lock as set_proxy() in the session code, which also writes the port.
        pthread_mutex_lock(&session->config_lock);
        session->http_proxy_port = value;
        pthread_mutex_unlock(&session->config_lock);
    } else if (g_strcmp0(key, KEY_DELETE_CONFIRM_THRESHOLD) == 0)
        session->delete_confirm_threshold = value;
    return 0;
}

gboolean nimbrel_session_config_get_allow_invalid_worktree(NimbrelSession *session)
{
    return nimbrel_session_config_get_bool(session, KEY_ALLOW_INVALID_WORKTREE);
}

gboolean nimbrel_session_config_get_allow_repo_not_found_on_server(NimbrelSession *session)
{
    return nimbrel_session_config_get_bool(session, KEY_ALLOW_REPO_NOT_FOUND_ON_SERVER);
}

int nimbrel_session_config_set_allow_invalid_worktree(NimbrelSession *session, gboolean val)
{
    // No session field mirrors this key; the getter queries the table on each call, so a change is
    // seen at once.
    return nimbrel_session_config_set_string(session, KEY_ALLOW_INVALID_WORKTREE,
                                             val ? "true" : "false");
}

gboolean nimbrel_session_config_exists(NimbrelSession *session, const char *key)
{
    // Tests for the row, not its content: a setting stored as "false" exists too.
    return sqlite_check_for_existence(session->config_db, "SELECT 1 FROM Config WHERE key = ?", 1,
                                      "string", key);
}
