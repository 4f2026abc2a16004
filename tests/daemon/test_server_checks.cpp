/* Server checks and the head-commit cache against the local test server. */
#include "branch-mgr.h"
#include "filelock-mgr.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "session-fixture.h"
#include "sync-mgr.h"
#include "test-server-fixture.h"

#include <event2/event.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

namespace
{

// Releases the state through http_server_state_free, so a test that an ASSERT ends early does not
// leak it.
struct StateDeleter {
    void operator()(HttpServerState *s) const { http_server_state_free(s); }
};
using State = std::unique_ptr<HttpServerState, StateDeleter>;

// Gives each test a running session with one library registered on a local test server. Tests call
// the checks by hand and, where the answer arrives through the event loop, wait for it with
// loop_until before reading the state.
class ServerChecksTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        /* The checks under test are driven by hand, not by the sync pulse. */
        nimb_sync_manager_stop(session_->sync_mgr);
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        json_t *lib =
            server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "lib"})");
        repo_id = str(lib, "repo_id");
        head = str(lib, "head_commit_id");
        std::string token = str(lib, "token");
        json_decref(lib);

        // This reference is dropped when SetUp returns. The one fetched below with
        // nimb_repo_manager_get_repo is the fixture's own, and TearDown gives it back.
        RepoRef r(nimb_repo_new(repo_id.c_str(), "lib", ""));
        r->version = 1;
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, r.get()), 0);
        repo = nimb_repo_manager_get_repo(session_->repo_mgr, repo_id.c_str());
        ASSERT_EQ(nimb_repo_manager_set_repo_property(session_->repo_mgr, repo_id.c_str(),
                                                      "server-url", server->url().c_str()),
                  0);
        ASSERT_EQ(nimb_repo_manager_set_repo_token(session_->repo_mgr, repo, token.c_str()), 0);
        ASSERT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, repo, wt().c_str()), 0);
        // Both branches start at the server's head commit, so the library begins level with the
        // server. Only "local" becomes the library's head; the creating reference is dropped once
        // a branch has been handed over.
        for (const char *name : {"local", "master"}) {
            NimbBranch *b = nimb_branch_new(name, repo_id.c_str(), head.c_str());
            nimb_branch_manager_add_branch(session_->branch_mgr, b);
            if (strcmp(name, "local") == 0)
                nimb_repo_set_head(repo, b);
            nimb_branch_unref(b);
        }
        checks = server_checks_new(session_, NULL);
        // check_http_protocol is polled until the answer is known. The tests rely on this: state()
        // is looked up by server URL, and they dereference it without a null check.
        ASSERT_TRUE(loop_until([&] { return check_http_protocol(checks, repo); }));
    }
    // Runs even when an ASSERT cut SetUp short, hence the test on repo. The checks go first, while
    // the library, the server and the session they were created with still exist.
    void TearDown() override
    {
        server_checks_free(checks);
        if (repo)
            nimb_repo_unref(repo);
        server.reset();
        SessionTest::TearDown();
    }
    // Fetches the state anew and gives the caller ownership. Call it again after an update instead
    // of reading on from an earlier result.
    State state() { return State(server_checks_get_state(checks, server->url().c_str())); }
    bool need_check(const std::string &master)
    {
        // FALSE says that the last task did not fail; with TRUE the check is wanted whatever the
        // cache holds.
        return need_check_on_server(checks, repo, master.c_str(), FALSE);
    }
    /* Runs both pro checks and waits for their answers. */
    void run_pro_checks()
    {
        // Both checks are started before the wait, so one loop covers both answers. A check that
        // is not due or is disabled leaves its flag clear and does not hold up the loop.
        server_checks_check_folder_perms(checks);
        server_checks_check_server_locks(checks);
        // A failed wait leaves only this helper; the calling test carries on with its own
        // expectations.
        ASSERT_TRUE(loop_until([&] {
            State s = state();
            return !s->folder_perms_check_running && !s->server_locks_check_running;
        }));
    }

    std::unique_ptr<TestServer> server;
    std::string repo_id, head;
    NimbRepo *repo = nullptr;
    ServerChecks *checks = nullptr;
};

TEST_F(ServerChecksTest, ProtocolKnownGivesTheLibraryItsTransferUrl)
{
    /* The head-commit thread is owned: freeing the checks wakes and joins it. */
    ASSERT_EQ(server_checks_start(checks), 0);
    // No wait is needed here, because SetUp has already seen the protocol answer arrive.
    State s = state();
    EXPECT_EQ(s->http_version, 2);
    EXPECT_FALSE(s->direct_fileserver);
    GStr transfer(nimb_repo_get_transfer_url(repo));
    EXPECT_STREQ(transfer.get(), server->url().c_str());
}

TEST_F(ServerChecksTest, HeadCacheSparesTheLibrarysOwnHeadCheck)
{
    EXPECT_TRUE(need_check(head)); /* nothing cached yet */
    server_checks_update_head_commits(checks);
    EXPECT_FALSE(need_check(head));
    EXPECT_TRUE(need_check_on_server(checks, repo, head.c_str(), TRUE)); /* last task failed */

    /* A change on the server is noticed by the next refresh alone. */
    std::string folder = tmp_.sub("content");
    // The commit is made on the server through its control interface, so the session's own
    // branches stay at the old head and only a refresh can reveal the new one.
    mkdir(folder.c_str(), 0755);
    testsupport::write_file(folder + "/a.txt", "hello");
    json_t *c = server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                R"({"folder": ")" + folder + R"("})");
    std::string new_head = str(c, "commit_id");
    json_decref(c);
    server_checks_update_head_commits(checks);
    // The cache now holds new_head: a master still at the old head differs and needs a check,
    // while one at new_head matches and does not.
    EXPECT_TRUE(need_check(head));
    EXPECT_FALSE(need_check(new_head));
    // The refreshes use "head-commits-multi", the endpoint made to fail below, so the endpoint for
    // a single library was not asked at all.
    EXPECT_EQ(server->endpoint_count("head-commit"), 0);

    /* An unreachable server keeps the old table; once back, a pro server's
     * permissions and locks are due at once. */
    nimb_repo_manager_set_server_property(session_->repo_mgr, server->url().c_str(), "is_pro",
                                          "true");
    server->fault(R"({"endpoint": "head-commits-multi", "status": 502})");
    server_checks_update_head_commits(checks);
    State s = state();
    EXPECT_TRUE(s->server_unreachable);
    // If the failed refresh had emptied the table, this would be true, as it was before the first
    // refresh.
    EXPECT_FALSE(need_check(new_head));
    server->clear_faults();
    server_checks_update_head_commits(checks);
    s = state();
    EXPECT_FALSE(s->server_unreachable);
    EXPECT_TRUE(s->folder_perms_check_now && s->server_locks_check_now);
}

TEST_F(ServerChecksTest, AnnouncedHeadEntersTheCacheOnlyWhenNew)
{
    server_checks_update_head_commits(checks);
    // 100 is a marker: it survives an announcement that changes nothing and becomes 0 when a new
    // head is taken in.
    repo->last_sync_time = 100;
    server_checks_update_repo(checks, repo, head.c_str());
    EXPECT_EQ(repo->last_sync_time, 100);
    EXPECT_FALSE(need_check(head));

    server_checks_update_repo(checks, repo, "not-an-id"); /* a malformed announcement */
    EXPECT_EQ(repo->last_sync_time, 100);

    // Forty hex digits have the form of a commit id, which "not-an-id" lacks, and they differ from
    // the cached head, so this announcement is accepted.
    std::string other(40, 'a');
    server_checks_update_repo(checks, repo, other.c_str());
    EXPECT_EQ(repo->last_sync_time, 0);
    EXPECT_TRUE(need_check(head)); /* the cached head differs from master */
}

TEST_F(ServerChecksTest, ProChecksApplyFolderPermsAndLocks)
{
    nimb_repo_manager_set_server_property(session_->repo_mgr, server->url().c_str(), "is_pro",
                                          "true");
    // The file has to exist before the locks arrive, since its mode is checked afterwards.
    testsupport::write_file(wt() + "/doc.txt", "x");
    json_decref(server->control(
        "PUT", "/repos/" + repo_id + "/folder-perms",
        R"({"email": "alice@example.com", "user_perms": [{"path": "/ro/", "permission": "r"}]})"));
    /* Answer paths are taken in NFC without outer "/". */
    json_decref(server->control("POST", "/repos/" + repo_id + "/lock",
                                R"({"path": "cafe\u0301.txt", "email": "bob@example.com"})"));
    json_decref(server->control("POST", "/repos/" + repo_id + "/lock",
                                R"({"path": "doc.txt", "email": "bob@example.com"})"));
    run_pro_checks();

    // The rule for "/ro/" covers "ro/f" beneath it; "rw/f" falls under no rule and stays writable.
    EXPECT_FALSE(nimb_repo_manager_is_path_writable(session_->repo_mgr, repo_id.c_str(), "ro/f"));
    EXPECT_TRUE(nimb_repo_manager_is_path_writable(session_->repo_mgr, repo_id.c_str(), "rw/f"));
    EXPECT_TRUE(
        nimb_filelock_manager_is_file_locked(session_->filelock_mgr, repo_id.c_str(), "doc.txt"));
    // The lock was sent as "e" followed by U+0301. Looking it up with the single character U+00E9
    // works because both spellings have the same NFC form.
    EXPECT_TRUE(nimb_filelock_manager_is_file_locked(session_->filelock_mgr, repo_id.c_str(),
                                                     "caf\u00e9.txt"));
    struct stat st;
    ASSERT_EQ(stat((wt() + "/doc.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0u); /* a file another user locks is read-only */

    /* Not due again within 30 s, unless asked for. */
    int perm_requests = server->endpoint_count("folder-perm");
    server_checks_check_folder_perms(checks);
    EXPECT_EQ(server->endpoint_count("folder-perm"), perm_requests);
    // Asking for the checks makes them due at once, so the next run adds exactly one "folder-perm"
    // request to the count.
    server_checks_check_locks_and_folder_perms(checks, server->url().c_str());
    run_pro_checks();
    EXPECT_EQ(server->endpoint_count("folder-perm"), perm_requests + 1);
}

TEST_F(ServerChecksTest, FirstFailedProCheckDisablesItForTheRun)
{
    nimb_repo_manager_set_server_property(session_->repo_mgr, server->url().c_str(), "is_pro",
                                          "true");
    server->fault(R"({"endpoint": "folder-perm", "status": 500})");
    run_pro_checks();
    State s = state();
    // The two checks are disabled separately: the 500 for folder permissions leaves the lock check
    // in use.
    EXPECT_TRUE(s->folder_perms_unsupported);
    EXPECT_FALSE(s->server_locks_unsupported);

    server->clear_faults();
    server_checks_check_locks_and_folder_perms(checks, server->url().c_str());
    // Counted after the failed request, so an unchanged number shows that neither the cleared
    // fault nor the explicit demand brings the check back.
    int perm_requests = server->endpoint_count("folder-perm");
    run_pro_checks();
    EXPECT_EQ(server->endpoint_count("folder-perm"), perm_requests);
}

TEST_F(ServerChecksTest, ServerVersionAboveOursIsUsedAsOurs)
{
    json_decref(server->control("POST", "/server", R"({"protocol_version": 3})"));
    // The fixture's checks learned the version during SetUp, so a new object is needed to see the
    // changed one. Its state must be read from fresh, as state() asks the fixture's object.
    ServerChecks *fresh = server_checks_new(session_, NULL);
    ASSERT_TRUE(loop_until([&] { return check_http_protocol(fresh, repo); }));
    State s(server_checks_get_state(fresh, server->url().c_str()));
    EXPECT_EQ(s->http_version, 2);
    server_checks_free(fresh);
}

TEST_F(ServerChecksTest, NotificationPingOnceThenTokenRequested)
{
    server_checks_check_notif_server(checks, repo);
    ASSERT_TRUE(loop_until([&] { return state()->notif_server_alive; }));
    // The server is already known to be alive, so this second call sends nothing and the ping
    // count stays at 1.
    server_checks_check_notif_server(checks, repo);
    EXPECT_EQ(server->endpoint_count("ping"), 1);

    check_and_subscribe_repo(checks, repo);
    // jwt_requests counts requests still unanswered; the token can be read once it is back to 0.
    ASSERT_TRUE(loop_until([&] { return state()->jwt_requests == 0; }));
    GStr jwt(nimb_repo_get_jwt_token(repo));
    ASSERT_TRUE(jwt);
    // A JWT starts with its base64url-encoded JSON header, and an encoded {" begins with "ey". A
    // find result of 0 means the token starts with it.
    EXPECT_EQ(std::string(jwt.get()).find("ey"), 0u);

    /* Renewed only after 3 days. */
    check_and_subscribe_repo(checks, repo);
    EXPECT_EQ(state()->jwt_requests, 0);
    EXPECT_EQ(server->endpoint_count("jwt-token"), 1);
}

TEST_F(ServerChecksTest, RecordedDeletionSparesAFileChangedSince)
{
    struct stat st;
    testsupport::write_file(wt() + "/same.txt", "x");
    testsupport::write_file(wt() + "/changed.txt", "x");
    ASSERT_EQ(stat((wt() + "/same.txt").c_str(), &st), 0);
    LockedFileSet *set = nimb_repo_manager_get_locked_file_set(session_->repo_mgr, repo_id.c_str());
    ASSERT_NE(set, nullptr);
    locked_file_set_add_update(set, "same.txt", "delete", st.st_mtime, "");
    // The recorded time lies 100 seconds before the file's own, so the file counts as changed
    // since. The time of same.txt serves for both, as the files were written one right after the
    // other.
    locked_file_set_add_update(set, "changed.txt", "delete", st.st_mtime - 100, "");
    locked_file_set_add_update(set, "update.txt", "update", st.st_mtime,
                               std::string(40, '0').c_str());
    locked_file_set_free(set);

    // The first call leaves the check running, which is why the next one is refused with -1. The
    // files and the set may be looked at only after the running flag clears.
    ASSERT_EQ(server_checks_check_locked_files(checks, repo), 0);
    EXPECT_EQ(server_checks_check_locked_files(checks, repo), -1); /* one at a time */
    ASSERT_TRUE(loop_until([&] { return !repo->locked_files_check_running; }));

    EXPECT_FALSE(testsupport::path_exists(wt() + "/same.txt"));
    EXPECT_TRUE(testsupport::path_exists(wt() + "/changed.txt"));
    set = nimb_repo_manager_get_locked_file_set(session_->repo_mgr, repo_id.c_str());
    EXPECT_FALSE(locked_file_set_contains(set, "same.txt"));
    // The record goes although the file stays: a deletion that was passed over is not tried again.
    EXPECT_FALSE(locked_file_set_contains(set, "changed.txt"));
    /* An update the index does not know of has nothing to write: dropped. */
    EXPECT_FALSE(locked_file_set_contains(set, "update.txt"));
    locked_file_set_free(set);
}

} // namespace
