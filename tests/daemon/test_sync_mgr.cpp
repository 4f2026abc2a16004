/* The sync manager in a started session against the local test server. The
 * pulse timer is stopped: each test runs the pulse itself and moves the
 * library's clock (last sync time, change times) instead of waiting. */
#include "branch-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "mq-mgr.h"
#include "owned.h"
#include "repo-index.h"
#include "repo-mgr.h"
#include "server-checks.h"
#include "session-fixture.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "test-server-fixture.h"
#include "wt-monitor.h"

#include <event2/event.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using testsupport::LogCapture;

namespace
{

struct InfoDeleter {
    void operator()(SyncInfo *i) const { sync_info_free(i); }
};
using Info = std::unique_ptr<SyncInfo, InfoDeleter>;

struct Lib {
    std::string id, token, folder;
    NimbRepo *repo = nullptr; /* borrowed from the table */
};

class SyncMgrTest : public SessionTest
{
protected:
    static void SetUpTestSuite() { cdc_init(); }
    void SetUp() override
    {
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        json_decref(server->control("POST", "/accounts", R"({"email": "alice@example.com"})"));
        start();
    }
    void TearDown() override
    {
        quiesce();
        server.reset();
        SessionTest::TearDown();
    }
    /* Starts a session on the test's folders (again after a restart). */
    void start()
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        mgr = session_->sync_mgr;
        nimb_timer_free(&mgr->pulse_timer);
    }
    void restart()
    {
        quiesce();
        for (auto &l : libs)
            l.repo = nullptr;
        start();
        for (auto &l : libs) {
            RepoRef r(nimb_repo_manager_get_repo(session_->repo_mgr, l.id.c_str()));
            ASSERT_TRUE(r);
            l.repo = r.get();
        }
    }
    /* Waits until no task runs and every job's done step has run. */
    void quiesce()
    {
        if (!session_)
            return;
        EXPECT_TRUE(loop_until([&] {
            return mgr->running_task_count == 0 &&
                   nimb_job_manager_n_pending(session_->job_mgr) == 0;
        }));
    }
    /* A library synced with the server's first commit, its folder watched
     * and its server's protocol known. */
    Lib &add_library(const std::string &name)
    {
        Lib l;
        json_t *j = server->control("POST", "/repos",
                                    R"({"owner": "alice@example.com", "name": ")" + name + "\"}");
        l.id = str(j, "repo_id");
        l.token = str(j, "token");
        std::string head = str(j, "head_commit_id");
        json_decref(j);
        std::string data = server->raw("GET", "/repos/" + l.id + "/commits/" + head);
        NimbCommit *c = nimb_commit_from_data(head.c_str(), data.data(), data.size());
        EXPECT_TRUE(c);
        EXPECT_EQ(nimb_commit_manager_add_commit(session_->commit_mgr, c), 0);
        for (const char *b : {"local", "master"}) {
            NimbBranch *br = nimb_branch_new(b, l.id.c_str(), head.c_str());
            EXPECT_EQ(nimb_branch_manager_add_branch(session_->branch_mgr, br), 0);
            nimb_branch_unref(br);
        }
        RepoRef repo(nimb_repo_new(l.id.c_str(), NULL, NULL));
        nimb_repo_from_commit(repo.get(), c);
        nimb_commit_unref(c);
        NimbRepoManager *rm = session_->repo_mgr;
        EXPECT_EQ(nimb_repo_manager_add_repo(rm, repo.get()), 0);
        NimbBranch *local =
            nimb_branch_manager_get_branch(session_->branch_mgr, l.id.c_str(), "local");
        nimb_repo_set_head(repo.get(), local);
        nimb_branch_unref(local);
        l.folder = wt() + "/" + name;
        g_mkdir_with_parents(l.folder.c_str(), 0755);
        EXPECT_EQ(nimb_repo_manager_set_repo_worktree(rm, repo.get(), l.folder.c_str()), 0);
        nimb_repo_manager_set_repo_email(rm, repo.get(), "alice@example.com");
        nimb_repo_manager_set_repo_token(rm, repo.get(), l.token.c_str());
        EXPECT_EQ(nimb_repo_manager_set_repo_property(rm, l.id.c_str(), "server-url",
                                                      server->url().c_str()),
                  0);
        EXPECT_EQ(nimb_wt_monitor_watch_repo(session_->wt_monitor, l.id.c_str(), l.folder.c_str()),
                  0);
        l.repo = repo.get();
        libs.push_back(l);
        know_protocol(libs.back());
        /* The initial commit is made; no change is pending from here on. */
        WtStatus *st = nimb_wt_monitor_get_worktree_status(session_->wt_monitor, l.id.c_str());
        EXPECT_TRUE(st);
        if (st) {
            g_atomic_int_set(&st->last_changed, 0);
            wt_status_unref(st);
        }
        return libs.back();
    }
    /* Pulses until the server's protocol is known, then lets the tasks the
     * pulses started end. */
    void know_protocol(Lib &l)
    {
        EXPECT_TRUE(loop_until([&] {
            auto_sync_pulse(mgr);
            return check_http_protocol(mgr->server_checks, l.repo);
        }));
        quiesce();
    }

    Info info(const Lib &l) { return Info(nimb_sync_manager_get_sync_info(mgr, l.id.c_str())); }
    int task_state(const Lib &l)
    {
        Info i = info(l);
        return i && i->current_task ? i->current_task->state : -1;
    }
    int task_error(const Lib &l)
    {
        Info i = info(l);
        return i && i->current_task ? i->current_task->error : -1;
    }
    /* One pulse with the library due, then the loop until its task ended. */
    void sync_due(Lib &l)
    {
        g_atomic_int_set(&l.repo->last_sync_time, 0);
        auto_sync_pulse(mgr);
        quiesce();
    }
    std::string branch(const Lib &l, const char *name)
    {
        NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, l.id.c_str(), name);
        std::string id = b ? b->commit_id : "";
        if (b)
            nimb_branch_unref(b);
        return id;
    }
    std::string server_head(const Lib &l)
    {
        json_t *r = server->control("GET", "/repos/" + l.id + "/tree");
        std::string id = str(r, "commit_id");
        json_decref(r);
        return id;
    }
    /* The types of the queued messages, taken off the queue. */
    std::vector<std::string> messages(std::vector<std::string> *contents = nullptr)
    {
        std::vector<std::string> types;
        while (json_t *m = nimb_mq_manager_pop_message(session_->mq_mgr)) {
            types.push_back(str(m, "type"));
            if (contents)
                contents->push_back(str(m, "content"));
            json_decref(m);
        }
        return types;
    }
    static int count(const std::vector<std::string> &v, const char *s)
    {
        return (int) std::count(v.begin(), v.end(), s);
    }
    std::string status(const Lib &l, const char *path, bool is_dir)
    {
        GStr w(nimb_sync_manager_get_path_sync_status(mgr, l.id.c_str(), path, is_dir));
        return w ? w.get() : "<null>";
    }
    void put(const Lib &l, const std::string &rel, const std::string &data)
    {
        std::string path = l.folder + "/" + rel;
        GStr dir(g_path_get_dirname(path.c_str()));
        g_mkdir_with_parents(dir.get(), 0755);
        testsupport::write_file(path, data);
    }
    /* Moves the library's change times back, so that its changes have
     * settled for the pulse, until a pulse has committed them (the monitor
     * may still be reading events of the writes). */
    void commit_settled(const Lib &l)
    {
        std::string before = branch(l, "local");
        WtStatus *st = nimb_wt_monitor_get_worktree_status(session_->wt_monitor, l.id.c_str());
        ASSERT_TRUE(st);
        EXPECT_TRUE(loop_until([&] {
            if (g_atomic_int_get(&st->last_changed) == 0)
                return false;
            gint now = (gint) (g_get_real_time() / G_USEC_PER_SEC);
            g_atomic_int_set(&st->last_check, now - 10);
            g_atomic_int_set(&st->last_changed, now - 3);
            auto_sync_pulse(mgr);
            quiesce();
            return branch(l, "local") != before;
        }));
        wt_status_unref(st);
    }

    std::unique_ptr<TestServer> server;
    NimbSyncManager *mgr = nullptr;
    std::vector<Lib> libs;
};

TEST_F(SyncMgrTest, SettledLocalChangeIsCommittedAndUploaded)
{
    Lib &l = add_library("docs");
    /* The first pulse after watching began made the initial commit of an
     * empty folder: nothing to send, and the head check found the server
     * head equal. */
    EXPECT_EQ(task_state(l), SYNC_STATE_DONE);
    EXPECT_EQ(status(l, "", true), "synced");
    messages();

    put(l, "a.txt", "alpha\n");
    put(l, "sub/b.txt", "beta\n");
    /* An unsettled change is not committed. */
    WtStatus *st = nimb_wt_monitor_get_worktree_status(session_->wt_monitor, l.id.c_str());
    ASSERT_TRUE(loop_until([&] { return g_atomic_int_get(&st->last_changed) != 0; }));
    g_atomic_int_set(&st->last_changed, (gint) (g_get_real_time() / G_USEC_PER_SEC));
    wt_status_unref(st);
    std::string before = branch(l, "local");
    auto_sync_pulse(mgr);
    quiesce();
    EXPECT_EQ(branch(l, "local"), before);

    commit_settled(l);
    EXPECT_EQ(branch(l, "master"), branch(l, "local"));
    EXPECT_EQ(server_head(l), branch(l, "local"));
    EXPECT_EQ(task_state(l), SYNC_STATE_DONE);
    EXPECT_TRUE(task_error(l) == SYNC_ERROR_ID_NO_ERROR);
    std::vector<std::string> contents;
    std::vector<std::string> types = messages(&contents);
    ASSERT_EQ(count(types, NIMB_MQ_TYPE_SYNC_DONE), 1);
    EXPECT_EQ(config(KEY_NOTIFY_SYNC), "on"); /* absent: stored as "on" */
    std::string done = contents[std::find(types.begin(), types.end(), "sync.done") - types.begin()];
    EXPECT_EQ(done.rfind("docs\t" + l.id + "\t" + branch(l, "local") + "\t", 0), 0u) << done;

    /* Statuses of paths after the sync. */
    struct Case {
        const char *path;
        bool is_dir;
        const char *word;
    } cases[] = {
        {"", true, "synced"},           {"a.txt", false, "synced"}, {"sub", true, "synced"},
        {"sub/b.txt", false, "synced"}, {"nothing", false, "none"}, {"nothing", true, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(status(l, c.path, c.is_dir), c.word) << c.path;

    /* With "notify_sync" off an upload ends without a message. */
    nimbrel_session_config_set_string(session_, KEY_NOTIFY_SYNC, "off");
    put(l, "a.txt", "alpha 2\n");
    commit_settled(l);
    EXPECT_EQ(server_head(l), branch(l, "local"));
    EXPECT_EQ(count(messages(), NIMB_MQ_TYPE_SYNC_DONE), 0);

    /* Automatic syncing switched off for the daemon: the root is paused. */
    EXPECT_EQ(nimb_sync_manager_disable_auto_sync(mgr), 0);
    EXPECT_EQ(status(l, "", true), "paused");
    EXPECT_EQ(nimb_sync_manager_enable_auto_sync(mgr), 0);
    EXPECT_EQ(status(l, "", true), "synced");
}

TEST_F(SyncMgrTest, HeadCacheSparesTheHeadCheckUntilTheServerMoves)
{
    Lib &l = add_library("lib");
    ServerChecks *checks = mgr->server_checks;
    server_checks_update_head_commits(checks);
    json_decref(server->control("DELETE", "/counters"));

    /* The cached head equals "master": no task, no request, and the library
     * waits another interval. */
    g_atomic_int_set(&l.repo->last_sync_time, 0);
    auto_sync_pulse(mgr);
    Info after = info(l);
    EXPECT_EQ(after->current_task->state, SYNC_STATE_DONE);
    EXPECT_FALSE(after->in_sync);
    EXPECT_NE(g_atomic_int_get(&l.repo->last_sync_time), 0);
    quiesce();
    EXPECT_EQ(server->endpoint_count("head-commit"), 0);

    /* A commit made on the server enters the cache with the next refresh;
     * the due library then asks for its head and starts the download. */
    std::string other = tmp_.sub("other");
    g_mkdir_with_parents(other.c_str(), 0755);
    testsupport::write_file(other + "/new.txt", "from the server\n");
    json_t *c = server->control("POST", "/repos/" + l.id + "/commit-folder",
                                R"({"folder": ")" + other + "\"}");
    std::string server_commit = str(c, "commit_id");
    json_decref(c);
    server_checks_update_head_commits(checks);
    LogCapture log;
    g_atomic_int_set(&l.repo->last_sync_time, 0);
    auto_sync_pulse(mgr);
    ASSERT_TRUE(loop_until([&] { return log.contains("from 'initializing' to 'downloading'"); }))
        << log.all();
    EXPECT_EQ(server->endpoint_count("head-commit"), 1);
    quiesce();
    Info i = info(l);
    EXPECT_STREQ(i->head_commit, server_commit.c_str());
}

TEST_F(SyncMgrTest, AtMostFiveAutomaticTasksRunButTheUserMayAskForMore)
{
    for (int n = 0; n < 6; n++)
        add_library("lib" + std::to_string(n));
    for (auto &l : libs)
        g_atomic_int_set(&l.repo->last_sync_time, 0);
    /* The cache is empty, so every due library asks for its head. */
    auto_sync_pulse(mgr);
    EXPECT_EQ(mgr->running_task_count, 5);
    const Lib *waiting = nullptr;
    for (auto &l : libs)
        if (!info(l)->in_sync)
            waiting = &l;
    ASSERT_TRUE(waiting);
    GError *error = NULL;
    EXPECT_EQ(nimb_sync_manager_add_sync_task(mgr, waiting->id.c_str(), &error), 0);
    EXPECT_EQ(mgr->running_task_count, 6);
    quiesce();
    for (auto &l : libs)
        EXPECT_EQ(task_state(l), SYNC_STATE_DONE) << l.id;

    /* Errors of the request itself. */
    EXPECT_EQ(nimb_sync_manager_add_sync_task(mgr, "00000000-0000-0000-0000-000000000000", &error),
              -1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 501);
    g_clear_error(&error);
    std::string gone = libs[0].folder + ".gone";
    ASSERT_EQ(rename(libs[0].folder.c_str(), gone.c_str()), 0);
    EXPECT_EQ(nimb_sync_manager_add_sync_task(mgr, libs[0].id.c_str(), &error), -1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 512);
    g_clear_error(&error);

    /* The next pulse removes the library whose folder is gone. */
    messages();
    auto_sync_pulse(mgr);
    EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, libs[0].id.c_str()));
    std::vector<std::string> contents;
    EXPECT_EQ(messages(&contents), std::vector<std::string>{NIMB_MQ_TYPE_REPO_REMOVED});
    EXPECT_EQ(contents, std::vector<std::string>{"lib0"});
}

TEST_F(SyncMgrTest, CommitsOfTwoLibrariesRunOneAfterTheOther)
{
    add_library("a");
    add_library("b");
    put(libs[0], "one.txt", "one\n");
    put(libs[1], "two.txt", "two\n");
    GError *error = NULL;
    ASSERT_EQ(nimb_sync_manager_add_sync_task(mgr, libs[0].id.c_str(), &error), 0);
    EXPECT_EQ(task_state(libs[0]), SYNC_STATE_COMMIT);
    ASSERT_EQ(nimb_sync_manager_add_sync_task(mgr, libs[1].id.c_str(), &error), 0);
    /* The second waits for the first commit job, still "synchronized"; a
     * cancel does not stop a waiting task. */
    EXPECT_EQ(task_state(libs[1]), SYNC_STATE_DONE);
    EXPECT_TRUE(info(libs[1])->in_sync);
    {
        LogCapture log;
        nimb_sync_manager_cancel_sync_task(mgr, libs[1].id.c_str());
        EXPECT_TRUE(log.contains("should not be reached"));
    }
    quiesce();
    for (const Lib &l : libs) {
        EXPECT_EQ(task_state(l), SYNC_STATE_DONE);
        EXPECT_EQ(server_head(l), branch(l, "local"));
        EXPECT_EQ(branch(l, "master"), branch(l, "local"));
    }
}

TEST_F(SyncMgrTest, ThreePermissionErrorsStopAutomaticSyncUntilTheUserAsks)
{
    Lib &l = add_library("lib");
    server->fault(R"({"endpoint": "head-commit", "status": 403})");
    for (int round = 0; round < 3; round++) {
        sync_due(l);
        EXPECT_EQ(task_state(l), SYNC_STATE_ERROR);
        EXPECT_EQ(task_error(l), SYNC_ERROR_ID_ACCESS_DENIED);
    }
    Info i = info(l);
    EXPECT_EQ(i->perm_error_count, 3);
    EXPECT_TRUE(i->error_latched);
    /* Latched: the root reports the error, paths nothing. */
    EXPECT_EQ(status(l, "", true), "error");

    /* The pulse passes over the library however due it is. */
    server->clear_faults();
    g_atomic_int_set(&l.repo->last_sync_time, 0);
    auto_sync_pulse(mgr);
    EXPECT_EQ(mgr->running_task_count, 0);

    /* The user's request runs and its success clears the counters. */
    GError *error = NULL;
    EXPECT_EQ(nimb_sync_manager_add_sync_task(mgr, l.id.c_str(), &error), 0);
    quiesce();
    i = info(l);
    EXPECT_EQ(i->current_task->state, SYNC_STATE_DONE);
    EXPECT_EQ(i->perm_error_count, 0);
    EXPECT_FALSE(i->error_latched);
    EXPECT_EQ(status(l, "", true), "synced");
}

TEST_F(SyncMgrTest, UnreachableServerAndItsRecovery)
{
    Lib &l = add_library("lib");
    server->fault(R"({"endpoint": "head-commits-multi", "status": 502})");
    server->fault(R"({"endpoint": "head-commit", "status": 502})");
    server_checks_update_head_commits(mgr->server_checks);
    HttpServerState *s = server_checks_get_state(mgr->server_checks, server->url().c_str());
    EXPECT_TRUE(s->server_unreachable);
    http_server_state_free(s);
    sync_due(l);
    EXPECT_EQ(task_state(l), SYNC_STATE_ERROR);
    EXPECT_EQ(task_error(l), SYNC_ERROR_ID_NETWORK);

    server->clear_faults();
    server_checks_update_head_commits(mgr->server_checks);
    s = server_checks_get_state(mgr->server_checks, server->url().c_str());
    EXPECT_FALSE(s->server_unreachable);
    EXPECT_TRUE(s->head_commits_loaded);
    http_server_state_free(s);
    /* The cache now agrees with "master", but the failed task makes the
     * library ask for its head once more. */
    json_decref(server->control("DELETE", "/counters"));
    sync_due(l);
    EXPECT_EQ(task_state(l), SYNC_STATE_DONE);
    EXPECT_EQ(server->endpoint_count("head-commit"), 1);
    EXPECT_EQ(info(l)->error_count, 0);
}

TEST_F(SyncMgrTest, MassDeletionWaitsForTheUsersAnswer)
{
    Lib &l = add_library("lib");
    for (int n = 0; n < 4; n++)
        put(l, "d/f" + std::to_string(n) + ".txt", "file " + std::to_string(n) + "\n");
    put(l, "keep.txt", "kept\n");
    GError *error = NULL;
    ASSERT_EQ(nimb_sync_manager_add_sync_task(mgr, l.id.c_str(), &error), 0);
    quiesce();
    ASSERT_EQ(server_head(l), branch(l, "local"));
    messages();

    /* Deleting a folder of four files reaches a threshold of 4. */
    nimbrel_session_config_set_int(session_, KEY_DELETE_CONFIRM_THRESHOLD, 4);
    session_->delete_confirm_threshold = 4;
    for (int n = 0; n < 4; n++)
        ASSERT_EQ(unlink((l.folder + "/d/f" + std::to_string(n) + ".txt").c_str()), 0);
    ASSERT_EQ(rmdir((l.folder + "/d").c_str()), 0);
    std::string uploaded = server_head(l);
    ASSERT_EQ(nimb_sync_manager_add_sync_task(mgr, l.id.c_str(), &error), 0);
    quiesce();
    std::string id = branch(l, "local");
    EXPECT_NE(id, uploaded);
    EXPECT_EQ(server_head(l), uploaded);
    EXPECT_EQ(task_error(l), SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
    EXPECT_TRUE(info(l)->awaiting_delete_confirmation);
    std::vector<std::string> contents;
    std::vector<std::string> types = messages(&contents);
    /* Error 33 concerns the library: it is also announced as its error. */
    ASSERT_EQ(types,
              (std::vector<std::string>{NIMB_MQ_TYPE_DEL_CONFIRMATION, NIMB_MQ_TYPE_SYNC_ERROR}));
    json_t *m = json_loads(contents[0].c_str(), 0, NULL);
    EXPECT_EQ(str(m, "repo_name"), "lib");
    std::string text = str(m, "delete_files");
    EXPECT_EQ(text.rfind("Deleted \"f", 0), 0u) << text;
    EXPECT_NE(text.find(".txt\" and 3 more files.\n"), std::string::npos) << text;
    EXPECT_EQ(str(m, "confirmation_id"), id);
    json_decref(m);

    /* Waiting: each pulse ends a task with 33 at once, due or not. */
    auto_sync_pulse(mgr);
    quiesce();
    EXPECT_EQ(task_error(l), SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
    EXPECT_EQ(server_head(l), uploaded);

    /* A restart forgets the wait and asks again with the same id. */
    restart();
    Lib &r = libs[0];
    know_protocol(r);
    sync_due(r);
    contents.clear();
    types = messages(&contents);
    ASSERT_EQ(count(types, NIMB_MQ_TYPE_DEL_CONFIRMATION), 1);
    m = json_loads(contents[std::find(types.begin(), types.end(), NIMB_MQ_TYPE_DEL_CONFIRMATION) -
                            types.begin()]
                       .c_str(),
                   0, NULL);
    EXPECT_EQ(str(m, "confirmation_id"), id);
    json_decref(m);
    EXPECT_EQ(server_head(r), uploaded);

    /* An answer for another id is not taken; "upload" for this one is. */
    nimb_sync_manager_add_del_confirmation(mgr, uploaded.c_str(), FALSE);
    auto_sync_pulse(mgr);
    quiesce();
    EXPECT_EQ(server_head(r), uploaded);
    nimb_sync_manager_add_del_confirmation(mgr, id.c_str(), FALSE);
    auto_sync_pulse(mgr);
    quiesce();
    EXPECT_EQ(server_head(r), id);
    EXPECT_EQ(task_state(r), SYNC_STATE_DONE);
    EXPECT_FALSE(info(r)->awaiting_delete_confirmation);
}

TEST_F(SyncMgrTest, LargeChangeGoesUpInPartsEachAnnounced)
{
    Lib &l = add_library("lib");
    messages();
    /* Commits stop after 1000 bytes; a folder of five 600-byte files moved
     * in at once is committed and uploaded in three parts. */
    gint64 saved_limit = nimb_commit_size_limit;
    nimb_commit_size_limit = 1000;
    std::string outside = tmp_.sub("big");
    g_mkdir_with_parents(outside.c_str(), 0755);
    for (int n = 0; n < 5; n++)
        testsupport::write_file(outside + "/f" + std::to_string(n) + ".bin",
                                std::string(600, (char) ('a' + n)));
    ASSERT_EQ(rename(outside.c_str(), (l.folder + "/big").c_str()), 0);
    commit_settled(l);
    quiesce();
    nimb_commit_size_limit = saved_limit;

    EXPECT_EQ(server_head(l), branch(l, "local"));
    json_t *tree = server->control("GET", "/repos/" + l.id + "/tree");
    EXPECT_EQ(json_object_size(json_object_get(tree, "files")), 5u);
    json_decref(tree);
    std::vector<std::string> types = messages();
    EXPECT_GE(count(types, NIMB_MQ_TYPE_MULTIPART_UPLOAD), 1);
    ASSERT_EQ(count(types, NIMB_MQ_TYPE_SYNC_DONE), 1);
    EXPECT_EQ(types.back(), NIMB_MQ_TYPE_SYNC_DONE);
    Info i = info(l);
    EXPECT_EQ(i->current_task->state, SYNC_STATE_DONE);
    EXPECT_FALSE(i->multipart_upload);
    EXPECT_FALSE(i->last_part_committed);
    EXPECT_EQ(i->total_bytes, 0);
    EXPECT_EQ(i->uploaded_bytes, 0);
}

TEST_F(SyncMgrTest, StateWordsAndCancelOfAWaitingLibrary)
{
    EXPECT_STREQ(sync_state_to_str(SYNC_STATE_CANCEL_PENDING), "cancel pending");
    {
        LogCapture log;
        EXPECT_EQ(sync_state_to_str(9), nullptr);
        EXPECT_TRUE(log.contains("illegal sync state: 9"));
    }
    /* The rate tick turns the counters into the rates of the last second
     * and starts the counters again (which releases limited transfers). */
    g_atomic_int_set(&mgr->sent_bytes, 1234);
    g_atomic_int_set(&mgr->recv_bytes, 99);
    update_tx_state(mgr);
    EXPECT_EQ(nimb_sync_manager_get_upload_rate(mgr), 1234);
    EXPECT_EQ(nimb_sync_manager_get_download_rate(mgr), 99);
    EXPECT_EQ(g_atomic_int_get(&mgr->sent_bytes), 0);
    EXPECT_EQ(g_atomic_int_get(&mgr->recv_bytes), 0);

    Lib &l = add_library("lib");
    /* The limits come from Config at start; a library that never learnt
     * its server head since start reports none. */
    nimbrel_session_config_set_int(session_, KEY_UPLOAD_LIMIT, 5000);
    restart();
    EXPECT_EQ(mgr->upload_limit, 5000);
    EXPECT_EQ(mgr->download_limit, 0);
    EXPECT_EQ(status(libs[0], "", true), "none");
    know_protocol(libs[0]);

    /* A canceled commit ends "canceled" when its job ends. */
    GError *error = NULL;
    ASSERT_EQ(nimb_sync_manager_add_sync_task(mgr, l.id.c_str(), &error), 0);
    EXPECT_EQ(task_state(libs[0]), SYNC_STATE_COMMIT);
    nimb_sync_manager_cancel_sync_task(mgr, l.id.c_str());
    EXPECT_EQ(task_state(libs[0]), SYNC_STATE_CANCEL_PENDING);
    quiesce();
    EXPECT_EQ(task_state(libs[0]), SYNC_STATE_CANCELED);

    /* Requests from another thread run on the loop and return its answer. */
    std::atomic<bool> answered{false};
    int ret = 0;
    std::thread rpc([&] {
        GError *err = NULL;
        ret = nimb_sync_manager_add_sync_task(mgr, l.id.c_str(), &err);
        answered = true;
    });
    EXPECT_TRUE(loop_until([&] { return answered.load(); }));
    rpc.join();
    EXPECT_EQ(ret, 0);
    quiesce();
    EXPECT_EQ(task_state(libs[0]), SYNC_STATE_DONE); /* a new task, after the canceled one */
}

} // namespace
