/* Work-tree change records. See wt-monitor.h. */
#include "wt-monitor.h"

#include "log.h"
#include "utils.h"

#include <string.h>

namespace
{

/* Slots 3, 4 and 6 are types the monitor does not produce. */
const char *const EVENT_WORDS[] = {"create/update", "delete",   "rename", "unknown",
                                   "unknown",       "scan dir", "unknown"};

// Returns a new string the caller must g_free, or NULL for a NULL path. When normalization fails,
// the bytes are kept as they are; is_repeat in the monitor falls back the same way, so its
// comparison with queued paths holds.
char *to_nfc(const char *path)
{
    if (!path)
        return NULL;
    char *n = normalize_utf8_path(path);
    return n ? n : g_strdup(path);
}

} // namespace

// The caller owns the first reference; the monitor keeps it in its Library, whose destructor drops
// it.
WtStatus *create_wt_status(const char *repo_id)
{
    WtStatus *status = g_new0(WtStatus, 1);
    status->ref = 1;
    g_strlcpy(status->repo_id, repo_id ? repo_id : "", sizeof(status->repo_id));
    pthread_mutex_init(&status->q_lock, NULL);
    status->event_q = g_queue_new();
    pthread_mutex_init(&status->ap_q_lock, NULL);
    status->active_paths = g_queue_new();
    return status;
}

WtStatus *wt_status_ref(WtStatus *status)
{
    g_atomic_int_inc(&status->ref);
    return status;
}

void wt_status_unref(WtStatus *status)
{
    if (!status)
        return;
    g_return_if_fail(g_atomic_int_get(&status->ref) > 0);
    // Only the thread that brings the count to zero goes on to free the queues and whatever they
    // still hold.
    if (!g_atomic_int_dec_and_test(&status->ref))
        return;
    g_queue_free_full(status->event_q, (GDestroyNotify) wt_event_free);
    g_queue_free_full(status->active_paths, g_free);
    pthread_mutex_destroy(&status->q_lock);
    pthread_mutex_destroy(&status->ap_q_lock);
    g_free(status);
}

// Copies both paths, so the caller keeps its own; a NULL new_path stays NULL.
WtEvent *wt_event_new(int type, const char *path, const char *new_path)
{
    WtEvent *event = g_new0(WtEvent, 1);
    event->ev_type = type;
    event->path = g_strdup(path);
    event->new_path = g_strdup(new_path);
    return event;
}

void wt_event_free(WtEvent *event)
{
    if (!event)
        return;
    g_free(event->path);
    g_free(event->new_path);
    if (event->remain_files)
        g_queue_free_full(event->remain_files, g_free);
    g_free(event);
}

const char *wt_event_type_word(int type)
{
    if (type < 0 || type >= (int) G_N_ELEMENTS(EVENT_WORDS))
        return "unknown";
    return EVENT_WORDS[type];
}

// The two queues are locked one after the other, never together.
void add_event_to_queue(WtStatus *status, int type, const char *path, const char *new_path)
{
    char *nfc_path = to_nfc(path);
    char *nfc_new = to_nfc(new_path);
    WtEvent *event = wt_event_new(type, nfc_path, nfc_new);
    nimbrel_debug(NIMBREL_DEBUG_WATCH, "Adding event: %s, %s %s\n", wt_event_type_word(type),
                  nfc_path ? nfc_path : "", nfc_new ? nfc_new : "");

    pthread_mutex_lock(&status->q_lock);
    g_queue_push_tail(status->event_q, event);
    pthread_mutex_unlock(&status->q_lock);

    // Reads nfc_path, not event->path: once q_lock is released, another thread may take the event
    // and free it.
    if (type == WT_EVENT_CREATE_OR_UPDATE && nfc_path) {
        pthread_mutex_lock(&status->ap_q_lock);
        const char *last = static_cast<const char *>(g_queue_peek_tail(status->active_paths));
        // Only the tail is compared, so updates of a, a, b, a leave a, b, a.
        if (!last || strcmp(last, nfc_path) != 0)
            g_queue_push_tail(status->active_paths, g_strdup(nfc_path));
        pthread_mutex_unlock(&status->ap_q_lock);
    }
    g_free(nfc_path);
    g_free(nfc_new);
}
