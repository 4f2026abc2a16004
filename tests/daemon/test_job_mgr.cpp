/*
 * Drives a job manager, repeating timers and a cross-thread event queue against a real libevent
 * loop that runs on the test's own thread. The shared fixture builds a fresh session and event
 * base for each test and publishes the session through a global. Tests that wait for work pump the
 * loop with a guarded helper until their own condition holds, then check what the callbacks
 * recorded. Callbacks reach that record through a void pointer to a local of the test, so the
 * local must outlive the work that uses it.
 */
#include <gtest/gtest.h>

#include "job-mgr.h"
#include "nimbrel-session.h"

#include <event2/event.h>
#include <event2/thread.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{

void guard_cb(evutil_socket_t, short, void *arg)
{
    *static_cast<bool *>(arg) = true;
}

class LoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Libevent locking has to be enabled before a base is created, or that base gets no locks
        // and other threads cannot wake it. The static initializer runs this once per process.
        static bool threads_on = (evthread_use_pthreads(), true);
        (void) threads_on;
        session = g_new0(NimbrelSession, 1);
        session->ev_base = event_base_new();
        nimbrel = session;
    }
    void TearDown() override
    {
        nimbrel = nullptr;
        event_base_free(session->ev_base);
        g_free(session);
    }
    /* Runs the loop until `done` holds; a 60 s guard keeps a broken completion
     * path from hanging the test. False if the guard fired. */
    bool run_until(const std::function<bool()> &done)
    {
        bool guard_fired = false;
        // The pending guard also gives EVLOOP_ONCE something to block on; with no events in the
        // base the call would return at once and the loop below would spin.
        struct event *guard = evtimer_new(session->ev_base, guard_cb, &guard_fired);
        struct timeval tv = {60, 0};
        evtimer_add(guard, &tv);
        while (!guard_fired && !done())
            event_base_loop(session->ev_base, EVLOOP_ONCE);
        // Removes the guard from the base even if it has not fired, so later event counts exclude
        // it and nothing points at the dead local flag.
        event_free(guard);
        // If the guard fires in the same pass that makes done() true, the result is still false.
        return !guard_fired;
    }

    NimbrelSession *session = nullptr;
};

struct JobRun {
    std::thread::id loop_thread;
    // Atomic because workers increment it. Atomics cannot be moved, so the vector gets its full
    // size in the constructor and must not grow.
    std::vector<std::atomic<int>> ran;
    std::vector<int> completed;
    // Plain like the other completion fields, as job_done is expected on one thread. Packed bits
    // would race if several threads wrote neighbouring entries.
    std::vector<bool> on_loop;
    int remaining;
    explicit JobRun(int n) : ran(n), completed(n, 0), on_loop(n, false), remaining(n) {}
};

// One object serves as job input and as result: job_func returns the pointer it was given, so the
// array holding these must not reallocate while jobs are pending.
struct JobArg {
    JobRun *run;
    int index;
    int result;
};

void *job_func(void *data)
{
    auto *arg = static_cast<JobArg *>(data);
    arg->run->ran[arg->index]++;
    // Job 7 yields 14. The starting value of -1 matches no index, so a completion without a run is
    // caught.
    arg->result = arg->index * 2;
    return arg;
}

void job_done(void *result)
{
    auto *arg = static_cast<JobArg *>(result);
    JobRun *run = arg->run;
    EXPECT_EQ(arg->result, arg->index * 2);
    run->completed[arg->index]++;
    run->on_loop[arg->index] = std::this_thread::get_id() == run->loop_thread;
    run->remaining--;
}

// Shared by several tests, so each user resets it before scheduling.
std::atomic<int> no_done_runs{0};

void *job_without_done(void *data)
{
    no_done_runs++;
    return nullptr;
}

} // namespace

using JobManagerTest = LoopTest;

/* More jobs pending at once than a descriptor-per-job design could hold under
 * a 1024-file limit; each completes once, on the loop thread, with its result. */
TEST_F(JobManagerTest, ManyJobsCompleteOnceOnLoopThread)
{
    NimbJobManager *mgr = nimb_job_manager_new(session, 50);
    ASSERT_NE(mgr, nullptr);

    const int n = 3000;
    JobRun run(n);
    run.loop_thread = std::this_thread::get_id();
    std::vector<JobArg> args(n);
    for (int i = 0; i < n; i++) {
        args[i] = JobArg{&run, i, -1};
        ASSERT_EQ(nimb_job_manager_schedule_job(mgr, job_func, job_done, &args[i]), 0) << i;
    }
    /* Jobs without a done function are released all the same (LeakSanitizer). */
    no_done_runs = 0;
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(nimb_job_manager_schedule_job(mgr, job_without_done, nullptr, nullptr), 0);

    // Jobs without a done function cannot lower remaining, so their own counter is checked too.
    ASSERT_TRUE(run_until([&] { return run.remaining == 0 && no_done_runs == 100; }));
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(run.ran[i].load(), 1) << i;
        EXPECT_EQ(run.completed[i], 1) << i;
        EXPECT_TRUE(run.on_loop[i]) << i;
    }
    nimb_job_manager_free(mgr);
}

namespace
{

struct Chain {
    NimbJobManager *mgr;
    // Starts at -2 so that a job that never ran is not mistaken for a successful schedule, which
    // gives 0.
    int scheduled_from_worker = -2;
    bool inner_done = false;
    bool outer_done = false;
};

void *inner_job(void *data)
{
    return data;
}

void inner_done(void *result)
{
    static_cast<Chain *>(result)->inner_done = true;
}

void *outer_job(void *data)
{
    auto *chain = static_cast<Chain *>(data);
    // The outer job does not wait for the inner one, so either may complete first; the test waits
    // for both flags.
    chain->scheduled_from_worker =
        nimb_job_manager_schedule_job(chain->mgr, inner_job, inner_done, chain);
    return chain;
}

void outer_done(void *result)
{
    static_cast<Chain *>(result)->outer_done = true;
}

} // namespace

TEST_F(JobManagerTest, JobScheduledFromJobCompletes)
{
    Chain chain;
    chain.mgr = nimb_job_manager_new(session, 2);
    ASSERT_NE(chain.mgr, nullptr);
    ASSERT_EQ(nimb_job_manager_schedule_job(chain.mgr, outer_job, outer_done, &chain), 0);
    ASSERT_TRUE(run_until([&] { return chain.inner_done && chain.outer_done; }));
    EXPECT_EQ(chain.scheduled_from_worker, 0);
    nimb_job_manager_free(chain.mgr);
}

/* Freeing with jobs queued and unfinished completions drops them cleanly. */
TEST_F(JobManagerTest, FreeWithPendingJobs)
{
    NimbJobManager *mgr = nimb_job_manager_new(session, 1);
    ASSERT_NE(mgr, nullptr);
    no_done_runs = 0;
    for (int i = 0; i < 200; i++)
        ASSERT_EQ(nimb_job_manager_schedule_job(mgr, job_without_done, nullptr, nullptr), 0);
    nimb_job_manager_free(mgr);
    // How many jobs ran before the free depends on timing, so just the upper bound can be checked.
    EXPECT_LE(no_done_runs.load(), 200);
}

/* ---- timers ---- */

namespace
{

struct TimerState {
    int calls = 0;
    int stop_after = 0;
    NimbTimer *holder = nullptr;
    bool free_inside = false;
    bool holder_cleared_inside = false;
};

// A non-zero return asks for another call. With stop_after at 3, calls 1 and 2 return 1 and call 3
// returns 0.
int timer_cb(void *data)
{
    auto *st = static_cast<TimerState *>(data);
    st->calls++;
    if (st->free_inside && st->calls == 1) {
        // Happens on the first call only. The holder must be null straight away, yet with
        // stop_after at 2 this call still returns 1 and a second call is expected.
        nimb_timer_free(&st->holder);
        st->holder_cleared_inside = st->holder == nullptr;
    }
    return st->calls < st->stop_after;
}

} // namespace

using TimerTest = LoopTest;

TEST_F(TimerTest, RepeatsWhileCallbackReturnsNonZero)
{
    TimerState st;
    st.stop_after = 3;
    st.holder = nimb_timer_new(timer_cb, &st, 5);
    ASSERT_NE(st.holder, nullptr);
    /* The loop runs out of events once the timer has freed itself. */
    ASSERT_TRUE(run_until([&] { return st.calls >= 3; }));
    event_base_loop(session->ev_base, EVLOOP_NONBLOCK);
    EXPECT_EQ(st.calls, 3);
    // A timer that had rearmed itself would still count as an added event here.
    EXPECT_EQ(event_base_get_num_events(session->ev_base, EVENT_BASE_COUNT_ADDED), 0);
}

TEST_F(TimerTest, FreedInsideOwnCallbackRunsUntilItReturnsZero)
{
    TimerState st;
    st.stop_after = 2;
    st.free_inside = true;
    st.holder = nimb_timer_new(timer_cb, &st, 5);
    ASSERT_NE(st.holder, nullptr);
    ASSERT_TRUE(run_until([&] { return st.calls >= 2; }));
    EXPECT_TRUE(st.holder_cleared_inside);
    EXPECT_EQ(st.calls, 2);
    EXPECT_EQ(event_base_get_num_events(session->ev_base, EVENT_BASE_COUNT_ADDED), 0);
}

TEST_F(TimerTest, FreedFromOutsideNeverFires)
{
    TimerState st;
    st.stop_after = 100;
    st.holder = nimb_timer_new(timer_cb, &st, 1);
    ASSERT_NE(st.holder, nullptr);
    nimb_timer_free(&st.holder);
    EXPECT_EQ(st.holder, nullptr);
    nimb_timer_free(&st.holder); /* the cleared holder: nothing happens */
    // Checked before the loop runs, which shows the event is gone and not merely not yet due.
    EXPECT_EQ(event_base_get_num_events(session->ev_base, EVENT_BASE_COUNT_ADDED), 0);
    event_base_loop(session->ev_base, EVLOOP_NONBLOCK);
    EXPECT_EQ(st.calls, 0);
}

/* ---- cross-thread events ---- */

namespace
{

struct EventSink {
    std::vector<int> seen;
    int received = 0;
    std::thread::id loop_thread;
    bool all_on_loop = true;
};

void sink_handler(CEvent *event, void *handler_data)
{
    auto *sink = static_cast<EventSink *>(handler_data);
    // The payload is a number carried in the pointer, used as an index and not dereferenced, so
    // seen must be sized before any event is posted.
    sink->seen[(int) (intptr_t) event->data]++;
    sink->received++;
    if (std::this_thread::get_id() != sink->loop_thread)
        sink->all_on_loop = false;
}

void unused_handler(CEvent *, void *) {}

} // namespace

using CeventTest = LoopTest;

/* Posters run while the loop handles: far more events than a pipe holds
 * wait at once, and every one is handled exactly once, on the loop. */
TEST_F(CeventTest, EventsFromThreadsReachHandlerOnLoop)
{
    CeventManager *mgr = cevent_manager_new();
    ASSERT_EQ(cevent_manager_start(mgr), 0);

    uint32_t first = cevent_manager_register(mgr, unused_handler, nullptr);
    cevent_manager_unregister(mgr, first);
    EventSink sink;
    sink.loop_thread = std::this_thread::get_id();
    uint32_t id = cevent_manager_register(mgr, sink_handler, &sink);
    EXPECT_NE(id, first); /* ids are not reused before the counter wraps */

    const int per_thread = 12500, threads = 8;
    sink.seen.assign(per_thread * threads, 0);
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; t++)
        writers.emplace_back([=] {
            // Each thread posts its own range: thread 2 at i = 5 sends 25005. The 100000 values
            // are distinct, so a lost or doubled event shows up in its own slot.
            for (int i = 0; i < per_thread; i++)
                cevent_manager_add_event(mgr, id, (void *) (intptr_t) (t * per_thread + i));
        });
    bool all = run_until([&] { return sink.received == per_thread * threads; });
    // Joined before the assertion, which returns on failure; destroying a joinable std::thread
    // would terminate the process.
    for (auto &w : writers)
        w.join();
    ASSERT_TRUE(all);
    for (int v : sink.seen)
        EXPECT_EQ(v, 1);
    EXPECT_TRUE(sink.all_on_loop);

    /* An unknown id is logged and dropped; the loop goes on. */
    cevent_manager_unregister(mgr, id);
    // A null payload would index slot 0, so wrongly reaching the old handler would raise received
    // above 100000.
    cevent_manager_add_event(mgr, id, nullptr);
    event_base_loop(session->ev_base, EVLOOP_NONBLOCK);
    EXPECT_EQ(sink.received, per_thread * threads);
    cevent_manager_free(mgr);
}
