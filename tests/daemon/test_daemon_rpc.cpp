/* The real amberstrand-daemon answering RPC calls on its socket: settings
 * round trips, the errors a client sees, and shutdown. */
#include "bramix.h"
#include "repo.h"
#include "test-support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace
{

// Runs each test against a daemon of its own with fresh folders, so settings made by one test
// cannot reach another. SetUp returns only after a client is connected, which means the tests can
// call at once without waiting for the start themselves.
class DaemonRpc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The daemon opens its log in this folder and would end at once if it were missing, so it
        // has to be there before the start.
        ASSERT_EQ(g_mkdir_with_parents(tmp_.sub("conf/logs").c_str(), 0755), 0);
        daemon_ = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{AMBERSTRAND_DAEMON_PATH, "-c", tmp_.sub("conf"), "-d",
                                     tmp_.sub("data"), "-w", tmp_.sub("wt")});
        client_ = connect_client("nimbrel-rpcserver");
        // A start that failed shows up here as a missing client, and the daemon's log printed with
        // it tells why.
        ASSERT_NE(client_, nullptr) << read_file(tmp_.sub("conf/logs/amberstrand.log"));
    }
    void TearDown() override { bramix_free_client_with_pipe_transport(client_); }

    /* Connects once the daemon serves its socket (it retries while starting). */
    BramixClient *connect_client(const char *service)
    {
        // The services share one socket; the name passed along picks the one that answers.
        std::string sock = tmp_.sub("data/nimbrel.sock");
        BramixClient *client = nullptr;
        wait_until(
            [&] {
                // Every attempt uses a new transport, and one that failed to connect is freed
                // before the next try, so retries do not pile up. After a success the client goes
                // on using the transport, so it is not freed here.
                BramixNamedPipeClient *t = bramix_create_named_pipe_client(sock.c_str());
                if (bramix_named_pipe_client_connect(t) < 0) {
                    bramix_named_pipe_client_free(t);
                    return false;
                }
                client = bramix_client_with_named_pipe_transport(t, service);
                return true;
            },
            30000);
        // Still NULL when 30 seconds passed without a connection, which callers must check.
        return client;
    }

    // Declared first and so destroyed last: the folders outlive the process object that works in
    // them.
    TempDir tmp_;
    std::unique_ptr<BackgroundProcess> daemon_;
    BramixClient *client_ = nullptr;
};

TEST_F(DaemonRpc, ConfigRoundTripsAndErrors)
{
    // One variable serves all calls below. GLib expects it to be NULL when a call starts, which is
    // why every expected failure is followed by g_clear_error.
    GError *error = NULL;
    // The number after the error argument counts the type and value pairs that follow, here two;
    // it has to match them, since the arguments are variadic and the compiler cannot check it.
    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_set_config", &error, 2, "string",
                                      "client_name", "string", "desk"),
              0);
    ASSERT_EQ(error, nullptr);
    char *v = bramix_client_call__string(client_, "nimbrel_get_config", &error, 1, "string",
                                         "client_name");
    EXPECT_STREQ(v, "desk");
    g_free(v);

    /* The worktree of this start is stored, expanded. */
    v = bramix_client_call__string(client_, "nimbrel_get_config", &error, 1, "string", "wktree");
    EXPECT_STREQ(v, tmp_.sub("wt").c_str());
    g_free(v);

    /* Absent text: NULL without an error. */
    v = bramix_client_call__string(client_, "nimbrel_get_config", &error, 1, "string", "nokey");
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(error, nullptr);

    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_set_config_int", &error, 2, "string",
                                      "delete_confirm_threshold", "int", 42),
              0);
    // The integer getter returns what the integer setter stored, without the error that an absent
    // key raises.
    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_get_config_int", &error, 1, "string",
                                      "delete_confirm_threshold"),
              42);

    /* Absent integer: -1 with 500. */
    EXPECT_EQ(
        bramix_client_call__int(client_, "nimbrel_get_config_int", &error, 1, "string", "nokey"),
        -1);
    // The return value -1 could also be a stored number, so a caller has to look at the error to
    // know that the key is absent.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 500);
    EXPECT_STREQ(error->message, "Config not exists");
    g_clear_error(&error);

    /* A NULL key is refused rather than stored. */
    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_set_config", &error, 2, "string", NULL,
                                      "string", "x"),
              -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 503);
    g_clear_error(&error);
}

TEST_F(DaemonRpc, ErrorTextsNotificationsAndServerProperties)
{
    GError *error = NULL;
    // An id without a text of its own still yields a string, "Unknown error", and not NULL.
    char *v =
        bramix_client_call__string(client_, "nimbrel_sync_error_id_to_str", &error, 1, "int", 29);
    EXPECT_STREQ(v, "No error");
    g_free(v);
    v = bramix_client_call__string(client_, "nimbrel_sync_error_id_to_str", &error, 1, "int", 41);
    EXPECT_STREQ(v, "Unknown error");
    g_free(v);

    /* Nothing queued yet: null without an error. */
    json_t *msg = bramix_client_call__json(client_, "nimbrel_get_sync_notification", &error, 0);
    EXPECT_EQ(msg, nullptr);
    EXPECT_EQ(error, nullptr);

    // Stored under the address with a trailing slash and read back without it, so both spellings
    // have to lead to the same server entry.
    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_set_server_property", &error, 3, "string",
                                      "https://s.example/", "string", "is_pro", "string", "true"),
              0);
    v = bramix_client_call__string(client_, "nimbrel_get_server_property", &error, 2, "string",
                                   "https://s.example", "string", "is_pro");
    EXPECT_STREQ(v, "true");
    g_free(v);

    /* Unknown library: 501. */
    v = bramix_client_call__string(client_, "nimbrel_get_repo_property", &error, 2, "string",
                                   "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11", "string", "worktree");
    EXPECT_EQ(v, nullptr);
    // NULL alone would not be enough here: for an absent setting it comes without an error, for an
    // unknown library with one.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 501);
    EXPECT_STREQ(error->message, "Can't find Repo 0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    g_clear_error(&error);
}

TEST_F(DaemonRpc, SocketIsPrivate)
{
    struct stat st;
    ASSERT_EQ(stat(tmp_.sub("data/nimbrel.sock").c_str(), &st), 0);
    // Read and write for the owner alone on the socket, and 0700 on the folder around it, so other
    // users can neither reach the socket nor list its folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(tmp_.sub("data").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DaemonRpc, ShutdownEndsTheDaemonWithZero)
{
    GError *error = NULL;
    // The result is ignored on purpose, as the call may come back with an error even when the
    // shutdown worked. The exit status decides.
    bramix_client_call__int(client_, "nimbrel_shutdown", &error, 0);
    /* The daemon exits without replying; the caller sees the connection end. */
    g_clear_error(&error);
    EXPECT_EQ(daemon_->wait(30000), 0);
}

TEST_F(DaemonRpc, FileLockMarksAndSyncErrors)
{
    const char *repo = "0b2a6a4c-1f2e-4c3d-9e8f-0123456789ab";
    GError *error = NULL;
    // Slashes around the path are accepted, so "/a/b.txt/" is as good as "a/b.txt". "/" has
    // nothing left without them and is refused with 503 just like an empty or a NULL path.
    struct Case {
        const char *fname;
        const char *path;
        int result;
        int code;
    } cases[] = {
        {"nimbrel_mark_file_locked", "/a/b.txt/", 0, 0},
        {"nimbrel_mark_file_unlocked", "a/b.txt", 0, 0},
        {"nimbrel_mark_file_locked", "/", -1, 503},
        {"nimbrel_mark_file_unlocked", "", -1, 503},
        {"nimbrel_mark_file_locked", NULL, -1, 503},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            bramix_client_call__int(client_, c.fname, &error, 2, "string", repo, "string", c.path),
            c.result)
            << c.fname << " " << (c.path ? c.path : "(null)");
        if (c.code) {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->code, c.code);
        }
        // Also run after the successful rows, where it does nothing, so the next call starts with
        // NULL in any case.
        g_clear_error(&error);
    }

    // An empty list is NULL in GLib, so only the untouched error tells "no entries" from a failed
    // call.
    GList *errors =
        bramix_client_call__objlist(client_, "nimbrel_get_file_sync_errors",
                                    NIMBREL_TYPE_FILE_SYNC_ERROR, &error, 2, "int", 0, "int", 10);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(errors, nullptr);
    // No errors are recorded, as the list above showed, yet deleting id 7 succeeds: removing what
    // is not there is no error.
    EXPECT_EQ(
        bramix_client_call__int(client_, "nimbrel_del_file_sync_error_by_id", &error, 1, "int", 7),
        0);
    EXPECT_EQ(error, nullptr);
}

} // namespace

TEST_F(DaemonRpc, CommitDiffIsServedOnTheThreadedService)
{
    // A second connection beside the fixture's. TearDown frees only client_, so this one is freed
    // at the end of the test.
    BramixClient *threaded = connect_client("nimbrel-threaded-rpcserver");
    ASSERT_NE(threaded, nullptr);
    const char *repo = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
    const char *commit = "0123456789abcdef0123456789abcdef01234567";
    // The rows also fix the order of the checks. The second names the same unknown library as the
    // first but is answered with "Invalid commit id", so the ids are checked before the library is
    // looked up. The empty old id passes that check.
    struct {
        const char *repo, *old_id, *new_id, *message;
    } cases[] = {
        {repo, "", commit, "No such repository"},
        {repo, "", "xyz", "Invalid commit id"},
        {"not-a-uuid", "", commit, "Invalid repo id"},
    };
    for (const auto &c : cases) {
        GError *error = NULL;
        GList *diff = bramix_client_call__objlist(threaded, "nimbrel_diff", NIMBREL_TYPE_DIFF_ENTRY,
                                                  &error, 4, "string", c.repo, "string", c.old_id,
                                                  "string", c.new_id, "int", 1);
        EXPECT_EQ(diff, nullptr);
        ASSERT_NE(error, nullptr) << c.message;
        EXPECT_STREQ(error->message, c.message);
        EXPECT_EQ(error->code, 503);
        g_clear_error(&error);
    }
    bramix_free_client_with_pipe_transport(threaded);
}
