/* The daemon's RPC service: the marshal family that turns a call's JSON
 * parameters into a call of an RPC function and its result into a reply, the
 * two services, and the registration of the RPC functions.
 * Registration runs once on the main thread during start-up; the functions
 * then run on the RPC library's threads, concurrently with each other.
 *
 * The RPC functions here are those of settings, library records and properties,
 * file locks, sync errors, notifications, the diff and shutdown; rpc-repos.cpp
 * removes libraries (one, or all of an account, with the account's clone
 * tasks), drops tokens and makes the values of a new encrypted library;
 * rpc-sync.cpp holds sync control, rates and limits, deletion answers, the sync
 * and transfer task records (the transfer's counts are copied under the
 * transfer manager's tasks_lock) and path states; rpc-clone.cpp the clone
 * requests, their cancel and removal and the folder checks. A library id from a
 * client is checked by the RPC function itself (rpc_check_repo_id) only where
 * the call reads a record or a diff by it, clones or removes (nimbrel_get_repo,
 * nimbrel_diff, the clone requests, library removal); the other calls hand it
 * to a manager whose lookup finds no library for an id that is not a UUID, and
 * the stores refuse it before it names a file. The record types (lib/repo.h,
 * lib/task.h) are the wire contract: type names, property names, kinds and
 * defaults. */
#ifndef NIMBREL_RPC_SERVICE_H
#define NIMBREL_RPC_SERVICE_H

#include <glib-object.h>
#include <jansson.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMBREL_RPC_SERVICE "nimbrel-rpcserver"
#define NIMBREL_THREADED_RPC_SERVICE "nimbrel-threaded-rpcserver"

/* Registers one marshal per signature of the family with bramix; the
 * registration function handed to bramix_server_init(). */
void register_marshals(void);

/* Initialises the RPC server with register_marshals, creates
 * "nimbrel-rpcserver" and then "nimbrel-threaded-rpcserver", and registers
 * every RPC function in the interface's order. Results are not tested: a
 * failure shows up as an unknown function to the caller. */
void nimbrel_rpc_service_register(void);

/* One member of the marshal family, for checks of the family itself. */
typedef struct {
    const char *name;      /* "marshal_int__string_int" */
    const char *signature; /* as bramix_compute_signature gives it */
} NimbrelMarshalInfo;

/* The family in registration order; *n receives its size. Borrowed, static. */
const NimbrelMarshalInfo *nimbrel_rpc_marshal_family(guint *n);

/* ---- RPC functions. Each runs on an RPC thread; failures set `error`
 * (domain "nimbrel") with the code and message the client shows. ---- */

/* The Config text of `key`, or NULL (no error) when absent. */
char *nimbrel_get_config(const char *key, GError **error);
/* Stores `value` with the setter's side effects; 0 or -1. */
int nimbrel_set_config(const char *key, const char *value, GError **error);
/* The integer value; -1 with error 500 "Config not exists" when absent. */
int nimbrel_get_config_int(const char *key, GError **error);
int nimbrel_set_config_int(const char *key, int value, GError **error);

/* A copy of the message of a sync error id; "Unknown error" outside 0..40. */
char *nimbrel_sync_error_id_to_str(int error_id, GError **error);
/* The next queued notification {"type", "content"} (the caller releases it),
 * or NULL when the queue is empty. Never waits. */
json_t *nimbrel_get_sync_notification(GError **error);

/* Library properties. A NULL argument: 503 "Arguments should not be empty";
 * an unknown library: 501 "Can't find Repo %s". */
/* The value (g_free) or NULL. */
char *nimbrel_get_repo_property(const char *repo_id, const char *key, GError **error);
/* 0, or -1 (504 "Failed to set key for repo %s" when storing failed). */
int nimbrel_set_repo_property(const char *repo_id, const char *key, const char *value,
                              GError **error);
/* 0, or -1 (504 "Failed to set token for repo %s" when storing failed). */
int nimbrel_set_repo_token(const char *repo_id, const char *token, GError **error);

/* Removes the library (or marks it deleted while a sync of it runs, which
 * removes it at its end) and stops watching its folder. NULL id: 503
 * "Argument should not be null"; not a UUID: 503 "Invalid repo id"; unknown:
 * 503 "No such repository". -1 without an error before the start-up job is
 * done. */
int nimbrel_destroy_repo(const char *repo_id, GError **error);
/* Removes every library of the account (server URL, compared without one
 * trailing "/", and e-mail) as nimbrel_destroy_repo does, then cancels the
 * account's clone tasks. The first failure returns -1 and leaves the rest.
 * A NULL argument: 503 "Argument should not be null". */
int nimbrel_unsync_repos_by_account(const char *server_url, const char *email, GError **error);
/* Drops the sync token of every library of the account, then cancels the
 * account's clone tasks; as above otherwise. */
int nimbrel_remove_repo_tokens_by_account(const char *server_url, const char *email,
                                          GError **error);

/* The values of a new encrypted library (NimbrelEncryptionInfo, caller
 * unrefs): a salt above version 2, the password hash for the algorithms
 * "pbkdf2_sha256" and "argon2id" or else the magic, and the random key.
 * NULL id or password: 503 "Argument should not be null"; a value that
 * cannot be made: NULL without an error. */
GObject *nimbrel_generate_magic_and_random_key(int enc_version, const char *repo_id,
                                               const char *passwd, const char *pwd_hash_algo,
                                               const char *pwd_hash_params, GError **error);

/* Every library that can be shown (it has a head, and a valid folder unless
 * invalid ones are allowed) as a new NimbrelRepo; the integers are not
 * used. The caller unrefs the records and frees the list. */
GList *nimbrel_get_repo_list(int start, int limit, GError **error);
/* The library's NimbrelRepo (caller unrefs), or NULL without an error when
 * it is unknown or cannot be shown. NULL id: 503 "Argument should not be
 * null"; not a UUID: 503 "Invalid repo id". */
GObject *nimbrel_get_repo(const char *repo_id, GError **error);

/* Server properties. A NULL argument: 503 "Argument should not be null". */
int nimbrel_update_repos_server_host(const char *old_server_url, const char *new_server_url,
                                     GError **error);
/* The value (g_free) or NULL; the URL is used as given. */
char *nimbrel_get_server_property(const char *server_url, const char *key, GError **error);
/* Stored under the URL without one trailing "/". 0 or -1. */
int nimbrel_set_server_property(const char *server_url, const char *key, const char *value,
                                GError **error);

/* The client marks a file it locked (lock value 1) or unlocked on the
 * server. One leading and one trailing "/" of the path are dropped; 503
 * "Argument should not be null" or "Invalid path" (nothing left). 0 or -1. */
int nimbrel_mark_file_locked(const char *repo_id, const char *path, GError **error);
int nimbrel_mark_file_unlocked(const char *repo_id, const char *path, GError **error);

/* Recorded sync errors (NimbrelFileSyncError), newest first; and the removal
 * of one by its id (0 or -1). */
GList *nimbrel_get_file_sync_errors(int offset, int limit, GError **error);

/* The changes from old_commit_id ("" for the first parent) to new_commit_id
 * as NimbrelDiffEntry records (caller unrefs them and frees the list).
 * Bad arguments: 503; an unknown library: 503 "No such repository"; a diff
 * failure: code -1 with its message. Served on the threaded service. */
GList *nimbrel_diff(const char *repo_id, const char *old_commit_id, const char *new_commit_id,
                    int fold_dir_diff, GError **error);
int nimbrel_del_file_sync_error_by_id(int id, GError **error);

/* ---- sync control and state (rpc-sync.cpp) ---- */

/* The user's sync request; the second argument is not used. NULL id: 503
 * "Repo ID should not be null"; else the sync manager's result and error. */
int nimbrel_sync(const char *repo_id, const char *unused, GError **error);
int nimbrel_disable_auto_sync(GError **error);
int nimbrel_enable_auto_sync(GError **error);
int nimbrel_is_auto_sync_enabled(GError **error);
/* Bytes per second, 0 or less lifting the limit: applied at once, then
 * stored as Config "upload_limit" / "download_limit"; the store's result. */
int nimbrel_set_upload_rate_limit(int limit, GError **error);
int nimbrel_set_download_rate_limit(int limit, GError **error);
/* Bytes moved during the last second. */
int nimbrel_get_upload_rate(GError **error);
int nimbrel_get_download_rate(GError **error);
/* Records the answer to a "sync.del_confirmation" message: 0. A NULL id: 503
 * "Argument should not be null". */
int nimbrel_add_del_confirmation(const char *confirmation_id, int resync, GError **error);
/* The library's NimbrelSyncTask (caller unrefs) or NULL, never an error:
 * state "error" with 38 without a token, 39 with a damaged key; otherwise
 * its current task ("waiting for sync" until the server's head is known). */
GObject *nimbrel_get_repo_sync_task(const char *repo_id, GError **error);
/* The library's transfer as a NimbrelTask (caller unrefs) or NULL, never an
 * error: type, states, and the counts and rate of its running step. */
GObject *nimbrel_find_transfer_task(const char *repo_id, GError **error);
/* The status word of a path (one leading and one trailing "/" dropped; "/"
 * is the root), a new string. NULL argument: 503 "Argument should not be
 * null". */
char *nimbrel_get_path_sync_status(const char *repo_id, const char *path, int is_dir,
                                   GError **error);

/* ---- clones (rpc-clone.cpp) ---- */

/* A clone of the library into `worktree` (nimbrel_clone) or into a new
 * folder below `wt_parent` (nimbrel_download): the library id (g_free), or
 * NULL with the clone manager's error. Checked first, in this order: an id
 * that is not a UUID: 503 "Invalid repo id"; no folder: 503 "Worktre must be
 * specified"; no token or e-mail: 503 "Argument can't be NULL". */
char *nimbrel_clone(const char *repo_id, int repo_version, const char *repo_name,
                    const char *worktree, const char *token, const char *passwd, const char *magic,
                    const char *email, const char *random_key, int enc_version,
                    const char *more_info, GError **error);
char *nimbrel_download(const char *repo_id, int repo_version, const char *repo_name,
                       const char *wt_parent, const char *token, const char *passwd,
                       const char *magic, const char *email, const char *random_key,
                       int enc_version, const char *more_info, GError **error);
/* 0 when the task ends or will end "canceled", else -1. */
int nimbrel_cancel_clone_task(const char *repo_id, GError **error);
/* Drops a task in state "done" or "canceled": 0; any other state or an
 * unknown library: -1 with the clone manager's error. */
int nimbrel_remove_clone_task(const char *repo_id, GError **error);
/* One NimbrelCloneTask per clone task (caller unrefs them, frees the list). */
GList *nimbrel_get_clone_tasks(GError **error);
/* Registered as "gen_default_worktree": the parent joined with the name, or
 * its first free numbered variant. NULL argument: 503 "Empty args". */
char *nimbrel_gen_default_worktree(const char *worktree_parent, const char *repo_name,
                                   GError **error);
/* 0 when a clone may use the folder, else -1 with the clone manager's error
 * (500; 503 "Worktre must be specified" for a NULL path). */
int nimbrel_check_path_for_clone(const char *path, GError **error);

/* RPC "nimbrel_shutdown": logs the exit command and ends the process at once
 * with status 0, without stopping any manager; never returns. */
int nimbrel_shutdown(GError **error);

#ifdef __cplusplus
}
#endif

#endif
