/* The work-tree monitor on real folders and real inotify: its commands, the
 * events that changes of files and folders become, ignored folders and
 * links, and lost events and the watch limit through the layer's operation
 * table. Every wait is for a condition, with a generous bound. */
#include "session-fixture.h"
#include "test-support.h"

#include "nimb-watch.h"
#include "watch-faults.h"
#include "wt-monitor.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using testsupport::write_file;

namespace
{

const char *const REPO_ID = "5a0c7e8e-2f3b-4c55-9d1a-6b7c8d9e0f12";
const int WAIT_MS = 10000;

class WtMonitorTest : public SessionTest
{
public:
    void SetUp() override
    {
        faults.reset();
        nimb_watch_set_ops(&FAULTY_OPS);
        ASSERT_NE(open(), nullptr);
        nimbrel = session_;
        mon_ = session_->wt_monitor;
        ASSERT_EQ(nimb_wt_monitor_start(mon_), 0);
        g_mkdir_with_parents(lib().c_str(), 0755);
        g_mkdir_with_parents(outside().c_str(), 0755);
    }
    void TearDown() override
    {
        if (status_)
            wt_status_unref(status_);
        SessionTest::TearDown();
        nimb_watch_set_ops(NULL);
    }

    std::string lib() const { return tmp_.sub("library"); }
    std::string outside() const { return tmp_.sub("outside"); }
    std::string at(const std::string &rel) const { return lib() + "/" + rel; }
    void put(const std::string &rel, const std::string &data = "x") { write_file(at(rel), data); }
    void mkdirs(const std::string &rel) { g_mkdir_with_parents(at(rel).c_str(), 0755); }

    void watch()
    {
        if (status_)
            wt_status_unref(status_);
        status_ = nullptr;
        seen_.clear();
        ASSERT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, lib().c_str()), 0);
        status_ = nimb_wt_monitor_get_worktree_status(mon_, REPO_ID);
        ASSERT_NE(status_, nullptr);
        take();
        ASSERT_EQ(seen_, std::vector<std::string>{"scan dir "});
        seen_.clear();
    }

    /* Moves what the monitor queued into seen_, as "word path[ new]". */
    void take()
    {
        pthread_mutex_lock(&status_->q_lock);
        while (auto *ev = static_cast<WtEvent *>(g_queue_pop_head(status_->event_q))) {
            std::string s = std::string(wt_event_type_word(ev->ev_type)) + " " + ev->path;
            if (ev->new_path)
                s += std::string(" ") + ev->new_path;
            seen_.push_back(s);
            wt_event_free(ev);
        }
        pthread_mutex_unlock(&status_->q_lock);
    }
    /* event may list alternatives, "a|b": either one was queued. */
    bool has(const std::string &event) const
    {
        gchar **alternatives = g_strsplit(event.c_str(), "|", -1);
        bool found = false;
        for (const std::string &s : seen_)
            for (gchar **a = alternatives; *a; a++)
                found = found || s == *a;
        g_strfreev(alternatives);
        return found;
    }
    /* Waits until the event was queued. */
    bool wait_for(const std::string &event)
    {
        return testsupport::wait_until(
            [&] {
                take();
                return has(event);
            },
            WAIT_MS);
    }
    /* A new file as a barrier: once its event arrived, every event of what
     * happened before it has arrived too. */
    bool settle()
    {
        std::string name = "marker-" + std::to_string(markers_++);
        put(name);
        return wait_for("create/update " + name);
    }
    std::string all() const
    {
        std::string out;
        for (const std::string &s : seen_)
            out += "[" + s + "] ";
        return out;
    }

    NimbWtMonitor *mon_ = nullptr;
    WtStatus *status_ = nullptr;
    std::vector<std::string> seen_;
    int markers_ = 0;
};

} // namespace

TEST_F(WtMonitorTest, CommandsAnswerAndWatchQueuesOneScan)
{
    EXPECT_EQ(nimb_wt_monitor_unwatch_repo(mon_, REPO_ID), 0);
    EXPECT_EQ(nimb_wt_monitor_refresh_repo(mon_, REPO_ID), 0);
    EXPECT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, tmp_.sub("missing").c_str()), -1);
    EXPECT_EQ(nimb_wt_monitor_get_worktree_status(mon_, REPO_ID), nullptr);

    watch();
    EXPECT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, lib().c_str()), 0);
    EXPECT_EQ(nimb_wt_monitor_refresh_repo(mon_, REPO_ID), 0);
    take();
    EXPECT_TRUE(seen_.empty()) << all();

    put("a.txt");
    ASSERT_TRUE(wait_for("create/update a.txt")) << all();
    EXPECT_GT(g_atomic_int_get(&status_->last_changed), 0);

    /* After unwatching, the borrowed status lives on and hears nothing. */
    EXPECT_EQ(nimb_wt_monitor_unwatch_repo(mon_, REPO_ID), 0);
    EXPECT_EQ(nimb_wt_monitor_get_worktree_status(mon_, REPO_ID), nullptr);
    EXPECT_EQ(faults.watched(), 0u);
    put("b.txt");
    WtStatus *again = nullptr;
    ASSERT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, lib().c_str()), 0);
    again = nimb_wt_monitor_get_worktree_status(mon_, REPO_ID);
    ASSERT_NE(again, status_);
    EXPECT_EQ(g_queue_get_length(again->event_q), 1u);
    wt_status_unref(again);
    take();
    EXPECT_FALSE(has("create/update b.txt")) << all();

    /* A stopped monitor answers -1. */
    nimb_wt_monitor_stop(mon_);
    EXPECT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, lib().c_str()), -1);
}

/* One change after the watch began, the events that must follow, and those
 * that must not (checked once a later file's event has arrived). */
struct ChangeCase {
    const char *what;
    std::function<void(WtMonitorTest *)> before; /* before the watch */
    std::function<void(WtMonitorTest *)> change;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
};

TEST_F(WtMonitorTest, ChangesBecomeEvents)
{
    auto mv = [](const std::string &from, const std::string &to) {
        ASSERT_EQ(rename(from.c_str(), to.c_str()), 0) << from;
    };
    const std::string nfd = "cafe\xcc\x81.txt", nfc = "caf\xc3\xa9.txt";
    const std::vector<ChangeCase> cases = {
        {"file created, changed, removed",
         nullptr,
         [](WtMonitorTest *t) {
             t->put("a.txt");
             t->put("a.txt", "changed");
             unlink(t->at("a.txt").c_str());
         },
         {"create/update a.txt", "delete a.txt"},
         {}},
        {"file renamed",
         [](WtMonitorTest *t) { t->put("old.txt"); },
         [&](WtMonitorTest *t) { mv(t->at("old.txt"), t->at("new.txt")); },
         {"rename old.txt new.txt"},
         {"delete old.txt"}},
        {"nested folders watched from the start",
         [](WtMonitorTest *t) { t->mkdirs("x/y/z"); },
         [](WtMonitorTest *t) { t->put("x/y/z/f"); },
         {"create/update x/y/z/f"},
         {}},
        {"folder renamed keeps its watches under the new path",
         [](WtMonitorTest *t) {
             t->mkdirs("d/sub");
             t->put("d/sub/f");
         },
         [&](WtMonitorTest *t) {
             mv(t->at("d"), t->at("e"));
             t->put("e/sub/g");
             t->put("e/sub/f", "changed");
         },
         {"rename d e", "create/update e/sub/g", "create/update e/sub/f"},
         {"create/update d/sub/g", "delete d"}},
        {"folder made and filled at once, then watched",
         nullptr,
         [](WtMonitorTest *t) {
             t->mkdirs("n/m");
             t->put("n/m/early");
             ASSERT_TRUE(t->wait_for("create/update n"));
             t->put("n/m/late");
         },
         /* m may still be on its way: then its own event covers late */
         {"create/update n", "create/update n/m/late|create/update n/m"},
         {}},
        {"folder removed",
         [](WtMonitorTest *t) { t->mkdirs("gone/sub"); },
         [](WtMonitorTest *t) {
             rmdir(t->at("gone/sub").c_str());
             rmdir(t->at("gone").c_str());
         },
         {"delete gone/sub", "delete gone"},
         {}},
        {"moved in from outside",
         [](WtMonitorTest *t) {
             write_file(t->outside() + "/in.txt", "x");
             g_mkdir_with_parents((t->outside() + "/indir/deep").c_str(), 0755);
         },
         [&](WtMonitorTest *t) {
             mv(t->outside() + "/in.txt", t->at("in.txt"));
             mv(t->outside() + "/indir", t->at("indir"));
             ASSERT_TRUE(t->wait_for("create/update indir"));
             t->put("indir/deep/f");
         },
         {"create/update in.txt", "create/update indir", "create/update indir/deep/f"},
         {}},
        {"moved out to outside",
         [](WtMonitorTest *t) {
             t->put("out.txt");
             t->mkdirs("outdir");
         },
         [&](WtMonitorTest *t) {
             mv(t->at("out.txt"), t->outside() + "/out.txt");
             mv(t->at("outdir"), t->outside() + "/outdir");
             ASSERT_TRUE(t->wait_for("delete outdir"));
             write_file(t->outside() + "/outdir/after", "x");
         },
         {"delete out.txt", "delete outdir"},
         {"create/update outdir/after"}},
        {"ignored folders and linked folders are not watched",
         [](WtMonitorTest *t) {
             t->put("nimbrel-ignore.txt", "build/\n");
             t->mkdirs("build");
             t->mkdirs("keep~");
             g_mkdir_with_parents((t->outside() + "/target").c_str(), 0755);
             ASSERT_EQ(symlink((t->outside() + "/target").c_str(), t->at("link").c_str()), 0);
         },
         [](WtMonitorTest *t) {
             t->put("build/x");
             t->put("keep~/x");
             write_file(t->outside() + "/target/x", "x");
         },
         {},
         {"create/update build/x", "create/update keep~/x", "create/update link/x"}},
        {"names become form C",
         nullptr,
         [&](WtMonitorTest *t) { t->put(nfd); },
         {"create/update " + nfc},
         {}},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        /* Each case on an empty library folder of its own. */
        nimb_wt_monitor_unwatch_repo(mon_, REPO_ID);
        std::string cmd = "rm -rf '" + lib() + "' '" + outside() + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
        g_mkdir_with_parents(lib().c_str(), 0755);
        g_mkdir_with_parents(outside().c_str(), 0755);
        if (c.before)
            c.before(this);
        watch();
        c.change(this);
        for (const std::string &e : c.expected)
            EXPECT_TRUE(wait_for(e)) << e << ": " << all();
        ASSERT_TRUE(settle()) << all();
        for (const std::string &e : c.absent)
            EXPECT_FALSE(has(e)) << e << ": " << all();
    }
}

TEST_F(WtMonitorTest, LostEventsQueueAScanAndWatchNewFolders)
{
    watch();
    faults.lose_next = true;
    mkdirs("unseen/deeper");
    ASSERT_TRUE(wait_for("scan dir ")) << all();
    EXPECT_FALSE(faults.lose_next.load());
    put("unseen/deeper/f");
    /* deeper may still be on its way: then its own event covers f */
    EXPECT_TRUE(wait_for("create/update unseen/deeper/f|create/update unseen/deeper")) << all();
}

TEST_F(WtMonitorTest, WatchLimitLeavesNoWatches)
{
    mkdirs("a/b/c");
    faults.adds_left = 2;
    EXPECT_EQ(nimb_wt_monitor_watch_repo(mon_, REPO_ID, lib().c_str()), -1);
    EXPECT_EQ(nimb_wt_monitor_get_worktree_status(mon_, REPO_ID), nullptr);
    EXPECT_EQ(faults.watched(), 0u);

    /* A refresh that meets the limit (a folder no longer ignored) drops the
     * library too. */
    faults.adds_left = -1;
    put("nimbrel-ignore.txt", "a/\n");
    watch();
    EXPECT_EQ(faults.watched(), 1u); /* the root only */
    faults.adds_left = 0;
    unlink(at("nimbrel-ignore.txt").c_str());
    EXPECT_EQ(nimb_wt_monitor_refresh_repo(mon_, REPO_ID), -1);
    EXPECT_EQ(nimb_wt_monitor_get_worktree_status(mon_, REPO_ID), nullptr);
    EXPECT_EQ(faults.watched(), 0u);

    /* With room again, a refresh adds the folders the rules now keep. */
    faults.adds_left = -1;
    put("nimbrel-ignore.txt", "a/\n");
    watch();
    unlink(at("nimbrel-ignore.txt").c_str());
    EXPECT_EQ(nimb_wt_monitor_refresh_repo(mon_, REPO_ID), 0);
    EXPECT_EQ(faults.watched(), 4u);
    put("a/b/c/f");
    EXPECT_TRUE(wait_for("create/update a/b/c/f")) << all();
}

/* A new folder when the system has no watch left: the library is dropped
 * whole, and its id stays readable for the sync error that says so. */
TEST_F(WtMonitorTest, WatchLimitAtANewFolderDropsTheLibrary)
{
    watch();
    faults.adds_left = 0;
    mkdirs("new");
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            WtStatus *s = nimb_wt_monitor_get_worktree_status(mon_, REPO_ID);
            wt_status_unref(s);
            return s == nullptr;
        },
        WAIT_MS));
    EXPECT_EQ(faults.watched(), 0u);
    faults.adds_left = -1;
    watch();
    put("new/f");
    EXPECT_TRUE(wait_for("create/update new/f")) << all();
}

/* The checkout's moves (the old file aside, the new one into its place)
 * with other writers' events between the two halves of each move: the
 * halves still pair, and a file that is there again when the monitor looks
 * is never reported deleted. A folder moved away is, with what it held,
 * also when another one stands in its place, which is watched. */
TEST_F(WtMonitorTest, MoveHalvesPairAcrossOtherEvents)
{
    put("a.txt", "old");
    put("c.txt", "moved away and made again");
    mkdirs("d");
    put("d/old");
    watch();
    faults.hold_reads = true;
    faults.split_moves = true;
    put("a.txt~", "new");
    ASSERT_EQ(rename(at("a.txt").c_str(), at("a.txt.sbak").c_str()), 0);
    put("b.txt", "another writer");
    ASSERT_EQ(rename(at("a.txt~").c_str(), at("a.txt").c_str()), 0);
    ASSERT_EQ(unlink(at("a.txt.sbak").c_str()), 0);
    ASSERT_EQ(rename(at("c.txt").c_str(), (outside() + "/c.txt").c_str()), 0);
    put("c.txt", "new c");
    ASSERT_EQ(rename(at("d").c_str(), (outside() + "/d").c_str()), 0);
    mkdirs("d");
    faults.hold_reads = false;
    ASSERT_TRUE(settle()) << all();
    for (const char *e : {"rename a.txt a.txt.sbak", "rename a.txt~ a.txt", "create/update c.txt",
                          "delete d", "create/update d"})
        EXPECT_TRUE(has(e)) << e << ": " << all();
    for (const char *gone : {"delete a.txt", "delete c.txt"})
        EXPECT_FALSE(has(gone)) << gone << ": " << all();
    put("d/new");
    EXPECT_TRUE(wait_for("create/update d/new")) << all();
}
