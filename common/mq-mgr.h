/* Notification queue: JSON messages {"type", "content"} that the daemon queues
 * for the desktop client, which takes them one at a time over RPC.
 * The manager is owned by the session; a popped message belongs to the caller
 * (json_decref). Publish and pop may be called from any thread once
 * nimb_mq_manager_init() has returned.
 *
 * prepare creates the one channel "nimbrel.notification"; its consumer is the
 * RPC call nimbrel_get_sync_notification, which never waits. */
#ifndef NIMB_MQ_MGR_H
#define NIMB_MQ_MGR_H

#include <glib.h>
#include <jansson.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMBREL_NOTIFY_CHAN "nimbrel.notification"

/* The message types; the client dispatches on these exact words. */
#define NIMB_MQ_TYPE_TRANSFER "transfer"
#define NIMB_MQ_TYPE_SYNC_DONE "sync.done"
#define NIMB_MQ_TYPE_MULTIPART_UPLOAD "sync.multipart_upload"
#define NIMB_MQ_TYPE_DEL_CONFIRMATION "sync.del_confirmation"
#define NIMB_MQ_TYPE_SYNC_ERROR "sync.error"
#define NIMB_MQ_TYPE_REPO_REMOVED "repo.removed"

typedef struct _NimbMqManager NimbMqManager;

/* A manager with no channel yet. Never fails; freed with nimb_mq_manager_free(). */
NimbMqManager *nimb_mq_manager_new(void);

/* Frees the manager and every message still queued. NULL is ignored. */
void nimb_mq_manager_free(NimbMqManager *mgr);

/* Creates the channel "nimbrel.notification", replacing any queue of that
 * name (and the messages it held). Returns 0.
 * REQUIRES: no publisher or consumer runs yet. */
int nimb_mq_manager_init(NimbMqManager *mgr);

/* Queues {"type": type, "content": content} (both copied) at the tail.
 * An unread "transfer" message is replaced by a newer one, which goes to the
 * tail; every other type keeps its place. Logs and drops the message when the
 * channel is missing or type/content is NULL. A content that is not valid
 * UTF-8 gives a message without "content". */
void nimb_mq_manager_publish_notification(NimbMqManager *mgr, const char *type,
                                          const char *content);

/* Takes the head of the queue without waiting: a new reference the caller
 * releases with json_decref(), or NULL when the queue is empty or the channel
 * is missing. */
json_t *nimb_mq_manager_pop_message(NimbMqManager *mgr);

/* ---- contents of the message types ----
 * Each returns a newly allocated string (g_free) to pass as `content`. */

/* Appends one "transfer" line, "%s\t%d %s\n" (kind "upload" or "download",
 * rate in bytes per second, library name), to `lines`. */
void nimb_mq_append_transfer_line(GString *lines, const char *kind, int rate,
                                  const char *repo_name);

/* "sync.done" and "sync.multipart_upload": five tab-separated fields. */
char *nimb_mq_format_sync_done(const char *repo_name, const char *repo_id, const char *commit_id,
                               const char *parent_id, const char *desc);

/* "sync.del_confirmation": compact JSON {"repo_name", "delete_files",
 * "confirmation_id"}; `first_path` is the first deleted path and `n_others`
 * the number of the other deleted files. NULL if a text is not valid UTF-8. */
char *nimb_mq_format_del_confirmation(const char *repo_name, const char *first_path, int n_others,
                                      const char *confirmation_id);

/* "sync.error": JSON {"repo_id", "repo_name", "path", "err_id"} with ", " and
 * ": " separators; "path" is left out when `path` is NULL (an error of the
 * whole library). NULL if a text is not valid UTF-8. */
char *nimb_mq_format_sync_error(const char *repo_id, const char *repo_name, const char *path,
                                int err_id);

#ifdef __cplusplus
}
#endif

#endif
