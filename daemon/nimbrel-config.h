/* Configuration store: the daemon's settings as text pairs in the table
 * Config of "config.db". Strings returned are newly allocated (g_free).
 * Any thread may call; each call is one statement on the session's handle.
 * Setters also update the session fields that mirror their keys.
 *
 * "config.db" is one table Config(key TEXT PRIMARY KEY, value TEXT), mode 0600
 * (it holds the proxy password), one handle shared by all threads without a
 * lock (one statement per call). */
#ifndef NIMBREL_CONFIG_H
#define NIMBREL_CONFIG_H

#include <glib.h>
#include <sqlite3.h>

#include "session-record.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KEY_CLIENT_ID "client_id"
#define KEY_CLIENT_NAME "client_name"
#define KEY_WORKTREE "wktree"
#define KEY_UPLOAD_LIMIT "upload_limit"
#define KEY_DOWNLOAD_LIMIT "download_limit"
#define KEY_NOTIFY_SYNC "notify_sync"
#define KEY_USE_PROXY "use_proxy"
#define KEY_USE_SYSTEM_PROXY "use_system_proxy"
#define KEY_PROXY_TYPE "proxy_type"
#define KEY_PROXY_ADDR "proxy_addr"
#define KEY_PROXY_PORT "proxy_port"
#define KEY_PROXY_USERNAME "proxy_username"
#define KEY_PROXY_PASSWORD "proxy_password"
#define KEY_DELETE_CONFIRM_THRESHOLD "delete_confirm_threshold"
#define KEY_BLOCK_SIZE "block_size"
#define KEY_DISABLE_BLOCK_HASH "disable_block_hash"
#define KEY_SYNC_EXTRA_TEMP_FILE "sync_extra_temp_file"
#define KEY_DISABLE_VERIFY_CERTIFICATE "disable_verify_certificate"
#define KEY_HIDE_WINDOWS_INCOMPATIBLE_PATH_NOTIFICATION                                            \
    "hide_windows_incompatible_path_notification"
#define KEY_IGNORE_SYMLINKS "ignore_symlinks"
#define KEY_ALLOW_INVALID_WORKTREE "allow_invalid_worktree"
#define KEY_ALLOW_REPO_NOT_FOUND_ON_SERVER "allow_repo_not_found_on_server"

/* Opens the database file, creates the table and makes the file readable by
 * its owner only (it holds the proxy password). The handle, or NULL. */
sqlite3 *nimbrel_session_config_open_db(const char *db_path);

/* The value, or NULL when the key is absent or the query fails. */
char *nimbrel_session_config_get_string(NimbrelSession *session, const char *key);

/* The leading decimal integer of the value (0 when it has none), or -1 when
 * the key is absent or the query fails. *exists, when given, gets 1 or 0. */
int nimbrel_session_config_get_int(NimbrelSession *session, const char *key, gboolean *exists);

/* TRUE only for the stored text "true". */
gboolean nimbrel_session_config_get_bool(NimbrelSession *session, const char *key);

/* Store the value and apply its run-time effect. 0, or -1 when storing failed
 * (the session is then unchanged). */
int nimbrel_session_config_set_string(NimbrelSession *session, const char *key, const char *value);
int nimbrel_session_config_set_int(NimbrelSession *session, const char *key, int value);

gboolean nimbrel_session_config_get_allow_invalid_worktree(NimbrelSession *session);
gboolean nimbrel_session_config_get_allow_repo_not_found_on_server(NimbrelSession *session);
int nimbrel_session_config_set_allow_invalid_worktree(NimbrelSession *session, gboolean val);

gboolean nimbrel_session_config_exists(NimbrelSession *session, const char *key);

#ifdef __cplusplus
}
#endif

#endif
