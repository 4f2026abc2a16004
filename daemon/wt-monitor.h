/* Work-tree change records: the per-library WtStatus that the work-tree
 * monitor fills with WtEvents and the commit consumes. WtStatus is reference
 * counted (atomic); events taken off the queue belong to the taker
 * (wt_event_free). Any thread may call these; the queues have their own
 * mutexes. */
#ifndef NIMB_WT_MONITOR_H
#define NIMB_WT_MONITOR_H

#include <glib.h>
#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Event types; their words in logs come from wt_event_type_word. */
enum {
    WT_EVENT_CREATE_OR_UPDATE = 0,
    WT_EVENT_DELETE = 1,
    WT_EVENT_RENAME = 2,
    WT_EVENT_SCAN_DIR = 5,
};

typedef struct WtEvent {
    int ev_type;
    char *path;           /* relative, form C */
    char *new_path;       /* rename only, else NULL */
    GQueue *remain_files; /* of relative paths (g_free), attached by a partial commit */
} WtEvent;

typedef struct WtStatus {
    gint ref; /* atomic */
    char repo_id[37];
    gint last_check;   /* seconds; written by the sync manager and the commit */
    gint last_changed; /* seconds; atomic, written by the monitor thread */
    gint partial_commit;

    pthread_mutex_t q_lock;
    GQueue *event_q; /* of WtEvent, oldest first */

    pthread_mutex_t ap_q_lock;
    GQueue *active_paths; /* of relative paths (g_free) */
} WtStatus;

/* New status with one reference. */
WtStatus *create_wt_status(const char *repo_id);
/* Returns its argument. */
WtStatus *wt_status_ref(WtStatus *status);
/* Drops one reference; frees the status and every queued event at zero.
 * NULL is ignored. */
void wt_status_unref(WtStatus *status);

/* New event owning copies of the paths (new_path may be NULL). */
WtEvent *wt_event_new(int type, const char *path, const char *new_path);
/* Frees the paths and any remaining-files queue. NULL is ignored. */
void wt_event_free(WtEvent *event);
/* "create/update", "delete", "rename", "scan dir", or "unknown". */
const char *wt_event_type_word(int type);

/* Appends an event (paths converted to form C) under the queue's mutex; a
 * create/update path also joins the active-paths queue unless it is already
 * its last element. */
void add_event_to_queue(WtStatus *status, int type, const char *path, const char *new_path);

/* The work-tree monitor itself (NimbWtMonitor, its run-loop thread and its
 * watch/unwatch/refresh commands) joins here. */

#ifdef __cplusplus
}
#endif

#endif
