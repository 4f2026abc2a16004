/* Work-tree change records: the per-library WtStatus that the work-tree
 * monitor fills with WtEvents and the commit consumes. WtStatus is reference
 * counted (atomic); events taken off the queue belong to the taker
 * (wt_event_free). Any thread may call these; the queues have their own
 * mutexes.
 *
 * The monitor itself (wt-monitor-watch.cpp, design there) runs on
 * platform/watch/nimb-watch.h. Libraries with auto_sync on, a valid folder and
 * sync_interval 0 are watched: at the repository manager's start, and when
 * those settings, the folder's validity or its name change. Links to folders
 * are not followed below the library folder. Events: create, change, metadata
 * and close-after-write are create/update (a repeat of the queue's last event
 * is dropped), removal is delete; a first half of a move waits until 200 ms
 * after the read that brought it; a folder that moved out is a delete either
 * way, and its watches are dropped. The last-change time is set once per read.
 * The commit takes a delete or a move-away of a file the index knows, while a
 * file stands at that path again, as no change of that path: the entry stays
 * and is compared with the newcomer (the checkout's new version where a local
 * edit left for its conflict copy keeps the other user's name). At the watch
 * limit (ENOSPC/ENOMEM) sync error 40 is recorded on "/" and the watch answers
 * -1; the sync manager schedules full-scan commits for an auto-sync library
 * without a WtStatus. A refresh meeting the limit also drops the library. */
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

/* ---- The work-tree monitor ----
 * One thread of its own watches the folders of the libraries it is asked to
 * watch, through the folder-watch layer (platform/watch), and queues their
 * changes in each library's WtStatus. Other threads ask it to watch, unwatch
 * or refresh a library and wait for its answer; those calls and
 * nimb_wt_monitor_get_worktree_status may come from any thread. */

struct _NimbrelSession;
struct WtMonitorPriv;

typedef struct _NimbWTMonitor {
    struct _NimbrelSession *session;
    struct WtMonitorPriv *priv;
} NimbWtMonitor;

/* The monitor, not yet running; freed with nimb_wt_monitor_free. */
NimbWtMonitor *nimb_wt_monitor_new(struct _NimbrelSession *session);
/* Starts the monitor thread. 0, or -1 when its channel or thread cannot be
 * made. Starting a running monitor does nothing. */
int nimb_wt_monitor_start(NimbWtMonitor *monitor);
/* Ends the monitor thread and drops every watch; returns once it has
 * ended. A stopped monitor answers -1 to every command. */
void nimb_wt_monitor_stop(NimbWtMonitor *monitor);
/* Stops the monitor and frees it. NULL is ignored. */
void nimb_wt_monitor_free(NimbWtMonitor *monitor);

/* Watches the library's folder and every folder below it that the ignore
 * rules keep (symbolic links are not followed below the library folder);
 * then queues one "scan dir" event, so that the first commit catches up
 * with what happened before. 0 when watched (also when it already was); -1
 * when the folder cannot be watched. When the system's watch limit is
 * reached, the library keeps no watch, sync error 40 is recorded on "/" and
 * -1 answered: its changes are then found only by full-scan commits (the
 * sync manager commits a due auto-sync library that has no WtStatus with the
 * full-scan flag). */
int nimb_wt_monitor_watch_repo(NimbWtMonitor *monitor, const char *repo_id, const char *worktree);
/* Stops watching; 0 (also when the library was not watched), -1 when the
 * monitor is not running. The WtStatus lives on while borrowers hold it. */
int nimb_wt_monitor_unwatch_repo(NimbWtMonitor *monitor, const char *repo_id);
/* The ignore file changed: folders are watched or released as the rules now
 * say. 0 (also when the library is not watched); -1 when the watch limit is
 * reached, after which the library is no longer watched. */
int nimb_wt_monitor_refresh_repo(NimbWtMonitor *monitor, const char *repo_id);
/* The library's WtStatus with a new reference (wt_status_unref), or NULL
 * when it is not watched. */
WtStatus *nimb_wt_monitor_get_worktree_status(NimbWtMonitor *monitor, const char *repo_id);

#ifdef __cplusplus
}
#endif

#endif
