/* Worker pool, timers and cross-thread events. See job-mgr.h.
 *
 * DESIGN: jobs run on a GLib thread pool; their completions come back to the
 * event-loop thread through ONE pipe per manager and a mutex-guarded queue,
 * not a pipe per job, so the number of pending jobs is not bounded by the
 * open-file limit. A worker appends its finished job to the queue and writes
 * one wake-up byte only when no wake-up is outstanding; the loop's persistent
 * read event drains the pipe first and then takes the whole queue while
 * clearing the outstanding flag, so a job finished after the take always
 * writes a fresh byte and is never stranded. Workers make no libevent calls.
 * Completions run in the order the jobs finished, one at a time, outside the
 * lock, so a done function may schedule new jobs.
 * Cross-thread events use the same scheme: a poster appends {id, data} to
 * the manager's queue under its mutex and writes a wake-up byte outside it;
 * the loop handles every waiting event per wake-up, in posting order. No lock
 * is held while a pipe is written, so a poster never waits for the loop.
 * Timers and cross-thread events live on the global session's loop; timers
 * may be added from workers because the loop runs with thread support. */
#include "job-mgr.h"

#include "log.h"
#include "session-record.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <event2/event.h>

#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

struct JobCompletionQueue {
    std::mutex lock;
    std::deque<NimbJob *> done;
    bool wakeup_pending = false;
    /* Every record not yet completed, so that free() can release the jobs
     * the pool dropped. */
    std::unordered_set<NimbJob *> live;
    int pipefd[2] = {-1, -1};
    struct event *event = nullptr;
};

NimbJob *nimb_job_new(void)
{
    return g_new0(NimbJob, 1);
}

void nimb_job_free(NimbJob *job)
{
    g_free(job);
}

static bool make_wakeup_pipe(int fds[2])
{
    if (nimb_pipe(fds) < 0)
        return false;
    /* The loop drains until empty; workers never block on a full pipe (at most
     * one byte is outstanding, but a failed write must not hang a worker). */
    for (int i = 0; i < 2; i++) {
        int flags = fcntl(fds[i], F_GETFL);
        if (flags < 0 || fcntl(fds[i], F_SETFL, flags | O_NONBLOCK) < 0) {
            int saved = errno;
            nimb_pipe_close(fds[0]);
            nimb_pipe_close(fds[1]);
            errno = saved;
            return false;
        }
    }
    return true;
}

/* Writes the one wake-up byte. The caller's flag keeps at most one byte in
 * the pipe, so the write never finds it full. */
static bool ring_wakeup(int fd)
{
    char c = 'a';
    return nimb_pipe_writen(fd, &c, 1) == 1;
}

/* Empties the pipe; FALSE on a read error (errno set). */
static bool drain_wakeups(int fd)
{
    char buf[64];
    ssize_t n;
    while ((n = read(fd, buf, sizeof(buf))) > 0)
        ;
    return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

static void job_thread_wrapper(gpointer data, gpointer user_data)
{
    NimbJob *job = static_cast<NimbJob *>(data);
    JobCompletionQueue *q = job->manager->done_queue;

    job->result = job->thread_func(job->data);

    bool wake;
    {
        std::lock_guard<std::mutex> guard(q->lock);
        q->done.push_back(job);
        wake = !q->wakeup_pending;
        q->wakeup_pending = true;
    }
    if (!wake)
        return;
    if (!ring_wakeup(q->pipefd[1])) {
        nimb_warning("[Job Manager] write to pipe error: %s\n", strerror(errno));
        /* Let the next finished job try the wake-up again. */
        std::lock_guard<std::mutex> guard(q->lock);
        q->wakeup_pending = false;
    }
}

static void job_done_cb(evutil_socket_t fd, short event, void *arg)
{
    NimbJobManager *mgr = static_cast<NimbJobManager *>(arg);
    JobCompletionQueue *q = mgr->done_queue;

    if (!drain_wakeups(fd))
        nimb_warning("[Job Manager] read pipe error: %s\n", strerror(errno));

    std::deque<NimbJob *> ready;
    {
        std::lock_guard<std::mutex> guard(q->lock);
        ready.swap(q->done);
        q->wakeup_pending = false;
        for (NimbJob *job : ready)
            q->live.erase(job);
    }
    for (NimbJob *job : ready) {
        if (job->done_func)
            job->done_func(job->result);
        nimb_job_free(job);
    }
}

NimbJobManager *nimb_job_manager_new(struct _NimbrelSession *session, int max_threads)
{
    g_return_val_if_fail(session != NULL && session->ev_base != NULL, NULL);

    auto *q = new JobCompletionQueue();
    if (!make_wakeup_pipe(q->pipefd)) {
        nimb_warning("[Job Manager] pipe error: %s\n", strerror(errno));
        delete q;
        return NULL;
    }

    NimbJobManager *mgr = g_new0(NimbJobManager, 1);
    mgr->session = session;
    mgr->done_queue = q;

    q->event = event_new(session->ev_base, q->pipefd[0], EV_READ | EV_PERSIST, job_done_cb, mgr);
    GError *error = NULL;
    if (q->event)
        mgr->thread_pool = g_thread_pool_new(job_thread_wrapper, mgr, max_threads, FALSE, &error);
    if (!q->event || !mgr->thread_pool || event_add(q->event, NULL) < 0) {
        nimb_warning("[Job Manager] Failed to create job manager: %s\n",
                     error ? error->message : "event error");
        g_clear_error(&error);
        if (mgr->thread_pool)
            g_thread_pool_free(mgr->thread_pool, TRUE, TRUE);
        if (q->event)
            event_free(q->event);
        nimb_pipe_close(q->pipefd[0]);
        nimb_pipe_close(q->pipefd[1]);
        delete q;
        g_free(mgr);
        return NULL;
    }
    return mgr;
}

void nimb_job_manager_free(NimbJobManager *mgr)
{
    if (!mgr)
        return;
    JobCompletionQueue *q = mgr->done_queue;
    /* Queued jobs are dropped; running ones still hold the manager. */
    g_thread_pool_free(mgr->thread_pool, TRUE, TRUE);
    event_free(q->event);
    nimb_pipe_close(q->pipefd[0]);
    nimb_pipe_close(q->pipefd[1]);
    for (NimbJob *job : q->live)
        nimb_job_free(job);
    delete q;
    g_free(mgr);
}

int nimb_job_manager_n_pending(NimbJobManager *mgr)
{
    std::lock_guard<std::mutex> lock(mgr->done_queue->lock);
    return (int) mgr->done_queue->live.size();
}

int nimb_job_manager_schedule_job(NimbJobManager *mgr, NimbJobFunc func, NimbJobDoneFunc done_func,
                                  void *data)
{
    g_return_val_if_fail(mgr != NULL && func != NULL, -1);

    NimbJob *job = nimb_job_new();
    job->manager = mgr;
    job->id = g_atomic_int_add(&mgr->next_job_id, 1);
    job->thread_func = func;
    job->done_func = done_func;
    job->data = data;

    {
        std::lock_guard<std::mutex> guard(mgr->done_queue->lock);
        mgr->done_queue->live.insert(job);
    }
    GError *error = NULL;
    if (!g_thread_pool_push(mgr->thread_pool, job, &error)) {
        nimb_warning("[Job Manager] Failed to queue job: %s\n",
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        std::lock_guard<std::mutex> guard(mgr->done_queue->lock);
        mgr->done_queue->live.erase(job);
        nimb_job_free(job);
        return -1;
    }
    return 0;
}

/* ---- timers ---- */

static void timer_callback(evutil_socket_t fd, short event, void *vtimer)
{
    NimbTimer *timer = static_cast<NimbTimer *>(vtimer);

    timer->in_callback = 1;
    int more = timer->func(timer->user_data);
    timer->in_callback = 0;

    if (more) {
        /* Re-armed after the callback, so the next call comes one interval
         * after this one returned. */
        evtimer_add(timer->event, &timer->tv);
        return;
    }
    event_free(timer->event);
    g_free(timer);
}

NimbTimer *nimb_timer_new(NimbTimerCB func, void *user_data, guint64 timeout_ms)
{
    g_return_val_if_fail(nimbrel != NULL && nimbrel->ev_base != NULL, NULL);

    NimbTimer *timer = g_new0(NimbTimer, 1);
    timer->tv.tv_sec = (time_t) (timeout_ms / 1000);
    timer->tv.tv_usec = (suseconds_t) ((timeout_ms % 1000) * 1000);
    timer->func = func;
    timer->user_data = user_data;

    timer->event = evtimer_new(nimbrel->ev_base, timer_callback, timer);
    if (!timer->event) {
        g_free(timer);
        return NULL;
    }
    evtimer_add(timer->event, &timer->tv);
    return timer;
}

void nimb_timer_free(NimbTimer **ptimer)
{
    g_return_if_fail(ptimer);

    NimbTimer *timer = *ptimer;
    *ptimer = NULL;
    if (!timer || timer->in_callback)
        return;
    event_del(timer->event);
    event_free(timer->event);
    g_free(timer);
}

/* ---- cross-thread events ---- */

/* Guarded by the manager's mutex, which is never held while the pipe is
 * written or a handler runs: posters and the loop cannot wait on each other
 * however many events are waiting. */
struct CEventHandlers {
    struct Entry {
        cevent_handler handler;
        void *handler_data;
    };
    std::unordered_map<uint32_t, Entry> table;
    std::deque<CEvent> pending; /* posted, not yet handled, in posting order */
    bool wakeup_pending = false;
};

static_assert(sizeof(CEvent) == 16, "cross-thread event records are 16 bytes");

static void pipe_callback(evutil_socket_t fd, short event, void *vmgr)
{
    CeventManager *manager = static_cast<CeventManager *>(vmgr);
    CEventHandlers *h = manager->handler_table;

    /* Drained before the queue is taken: an event posted after the take
     * finds no wake-up outstanding and writes a fresh byte. */
    if (!drain_wakeups(fd))
        nimb_warning("read pipe error: %s\n", strerror(errno));
    std::deque<CEvent> ready;
    g_mutex_lock(&manager->mutex);
    ready.swap(h->pending);
    h->wakeup_pending = false;
    g_mutex_unlock(&manager->mutex);

    for (CEvent &cevent : ready) {
        CEventHandlers::Entry entry{};
        bool found;
        /* Copied out so that a handler may (un)register without deadlock. */
        g_mutex_lock(&manager->mutex);
        auto it = h->table.find(cevent.id);
        found = it != h->table.end();
        if (found)
            entry = it->second;
        g_mutex_unlock(&manager->mutex);
        if (!found) {
            nimb_warning("no handler for event type %d\n", (int) cevent.id);
            continue;
        }
        entry.handler(&cevent, entry.handler_data);
    }
}

CeventManager *cevent_manager_new(void)
{
    CeventManager *manager = g_new0(CeventManager, 1);
    manager->pipefd[0] = manager->pipefd[1] = -1;
    manager->handler_table = new CEventHandlers();
    g_mutex_init(&manager->mutex);
    return manager;
}

void cevent_manager_free(CeventManager *manager)
{
    if (!manager)
        return;
    if (manager->event)
        event_free(manager->event);
    for (int fd : manager->pipefd) {
        if (fd >= 0)
            nimb_pipe_close(fd);
    }
    delete manager->handler_table;
    g_mutex_clear(&manager->mutex);
    g_free(manager);
}

int cevent_manager_start(CeventManager *manager)
{
    g_return_val_if_fail(manager != NULL, -1);
    g_return_val_if_fail(nimbrel != NULL && nimbrel->ev_base != NULL, -1);

    if (!make_wakeup_pipe(manager->pipefd)) {
        nimb_warning("pipe error: %s\n", strerror(errno));
        return -1;
    }
    manager->event = event_new(nimbrel->ev_base, manager->pipefd[0], EV_READ | EV_PERSIST,
                               pipe_callback, manager);
    if (!manager->event || event_add(manager->event, NULL) < 0) {
        nimb_warning("Failed to add cross-thread event to the loop.\n");
        if (manager->event)
            event_free(manager->event);
        manager->event = NULL;
        nimb_pipe_close(manager->pipefd[0]);
        nimb_pipe_close(manager->pipefd[1]);
        manager->pipefd[0] = manager->pipefd[1] = -1;
        return -1;
    }
    return 0;
}

uint32_t cevent_manager_register(CeventManager *manager, cevent_handler handler, void *handler_data)
{
    g_mutex_lock(&manager->mutex);
    auto &table = manager->handler_table->table;
    /* Ids of unregistered handlers come back only after the counter wraps. */
    uint32_t id = manager->next_id;
    while (table.count(id))
        id++;
    manager->next_id = id + 1;
    table[id] = CEventHandlers::Entry{handler, handler_data};
    g_mutex_unlock(&manager->mutex);
    return id;
}

void cevent_manager_unregister(CeventManager *manager, uint32_t id)
{
    g_mutex_lock(&manager->mutex);
    manager->handler_table->table.erase(id);
    g_mutex_unlock(&manager->mutex);
}

void cevent_manager_add_event(CeventManager *manager, uint32_t id, void *data)
{
    CEvent cevent;
    memset(&cevent, 0, sizeof(cevent));
    cevent.id = id;
    cevent.data = data;

    CEventHandlers *h = manager->handler_table;
    g_mutex_lock(&manager->mutex);
    h->pending.push_back(cevent);
    bool wake = !h->wakeup_pending;
    h->wakeup_pending = true;
    g_mutex_unlock(&manager->mutex);
    if (!wake || ring_wakeup(manager->pipefd[1]))
        return;
    nimb_warning("add event error\n");
    /* The event stays queued; the next post tries the wake-up again. */
    g_mutex_lock(&manager->mutex);
    h->wakeup_pending = false;
    g_mutex_unlock(&manager->mutex);
}
