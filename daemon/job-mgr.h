/* Worker pool, timers and cross-thread events of the daemon's event loop.
 * The job manager owns its job records until their completion has run; timers
 * are owned through a holder pointer and freed with nimb_timer_free().
 * Jobs may be scheduled from any thread; timers, done functions and event
 * handlers run on the event-loop thread.
 *
 * The worker pool is a non-exclusive GLib pool of 50 threads; completions and
 * cross-thread events reach the loop through one wake-up pipe per manager
 * (design in job-mgr.cpp), so pending jobs cost no file descriptors and the
 * open-file limit is left as it is. A poster never waits for the loop. */
#ifndef NIMB_JOB_MGR_H
#define NIMB_JOB_MGR_H

#include <glib.h>
#include <stdint.h>
#include <sys/time.h>

struct event;
struct _NimbrelSession;

#ifdef __cplusplus
extern "C" {
#endif

/* ---- worker pool ---- */

/* Runs on a pool thread; its result goes to the done function. */
typedef void *(*NimbJobFunc)(void *data);
/* Runs on the event-loop thread with the job's result; frees what it must. */
typedef void (*NimbJobDoneFunc)(void *result);

typedef struct _NimbJobManager NimbJobManager;
typedef struct _NimbJob NimbJob;

struct _NimbJob {
    NimbJobManager *manager;
    int id;
    NimbJobFunc thread_func;
    NimbJobDoneFunc done_func; /* may be NULL */
    void *data;
    void *result;
};

struct JobCompletionQueue; /* private to job-mgr.cpp */

struct _NimbJobManager {
    struct _NimbrelSession *session;
    GThreadPool *thread_pool;
    int next_job_id;
    struct JobCompletionQueue *done_queue;
};

/* Creates the pool (at most `max_threads` threads) and the completion channel
 * on the session's event loop. NULL when the channel cannot be made.
 * REQUIRES: session->ev_base is set; called on the event-loop thread. */
NimbJobManager *nimb_job_manager_new(struct _NimbrelSession *session, int max_threads);

/* Stops the pool at once: queued jobs are dropped (their records freed, their
 * done functions never called); running jobs are waited for. */
void nimb_job_manager_free(NimbJobManager *mgr);

/* Queues `func(data)` on the pool; `done_func(result)` runs later on the
 * event-loop thread. 0 when queued, -1 otherwise. Any thread. */
int nimb_job_manager_schedule_job(NimbJobManager *mgr, NimbJobFunc func, NimbJobDoneFunc done_func,
                                  void *data);

/* Jobs scheduled whose done function has not run yet. Any thread. */
int nimb_job_manager_n_pending(NimbJobManager *mgr);
/* A zeroed job record, and its release. Not used by the pool's callers. */
NimbJob *nimb_job_new(void);
void nimb_job_free(NimbJob *job);

/* ---- timers ---- */

/* Non-zero keeps the timer running; zero frees it. */
typedef int (*NimbTimerCB)(void *data);

typedef struct _NimbTimer NimbTimer;

struct _NimbTimer {
    struct event *event;
    struct timeval tv;
    NimbTimerCB func;
    void *user_data;
    guint8 in_callback;
};

/* A running timer on the global session's loop, first firing `timeout_ms`
 * after now; NULL when the loop event cannot be made. */
NimbTimer *nimb_timer_new(NimbTimerCB func, void *user_data, guint64 timeout_ms);

/* Takes the timer out of `*ptimer` (set to NULL) and frees it; from inside
 * the timer's own callback only the holder is cleared and the callback's
 * result decides whether the timer goes on. */
void nimb_timer_free(NimbTimer **ptimer);

/* ---- cross-thread events ---- */

/* An event as queued for the loop and handed to its handler. */
typedef struct CEvent {
    uint32_t id;
    void *data;
} CEvent;

typedef void (*cevent_handler)(CEvent *event, void *handler_data);

typedef struct _CEventManager CeventManager;

struct CEventHandlers; /* private to job-mgr.cpp */

struct _CEventManager {
    int pipefd[2];
    struct event *event;
    struct CEventHandlers *handler_table;
    uint32_t next_id;
    GMutex mutex;
};

CeventManager *cevent_manager_new(void);

/* Makes the pipe and watches it on the global session's loop. 0 or -1. */
int cevent_manager_start(CeventManager *manager);

/* Stops watching the pipe and frees the manager. NULL is ignored.
 * REQUIRES: no other thread adds events any more. */
void cevent_manager_free(CeventManager *manager);

/* Returns the id under which `handler` is called. Any thread. */
uint32_t cevent_manager_register(CeventManager *manager, cevent_handler handler,
                                 void *handler_data);
void cevent_manager_unregister(CeventManager *manager, uint32_t id);

/* Queues {id, data} for the loop, which calls the id's handler (or logs that
 * it has none). Never blocks on the loop. Any thread. */
void cevent_manager_add_event(CeventManager *manager, uint32_t id, void *data);

#ifdef __cplusplus
}
#endif

#endif
