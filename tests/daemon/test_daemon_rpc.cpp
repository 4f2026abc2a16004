/* The real amberstrand-daemon answering RPC calls on its socket: settings
 * round trips, the errors a client sees, and shutdown. */
#include "bramix.h"
#include "test-support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace
{

class DaemonRpc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_mkdir_with_parents(tmp_.sub("conf/logs").c_str(), 0755), 0);
        daemon_ = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{AMBERSTRAND_DAEMON_PATH, "-c", tmp_.sub("conf"), "-d",
                                     tmp_.sub("data"), "-w", tmp_.sub("wt")});
        client_ = connect_client("nimbrel-rpcserver");
        ASSERT_NE(client_, nullptr) << read_file(tmp_.sub("conf/logs/amberstrand.log"));
    }
    void TearDown() override { bramix_free_client_with_pipe_transport(client_); }

    /* Connects once the daemon serves its socket (it retries while starting). */
    BramixClient *connect_client(const char *service)
    {
        std::string sock = tmp_.sub("data/nimbrel.sock");
        BramixClient *client = nullptr;
        wait_until(
            [&] {
                BramixNamedPipeClient *t = bramix_create_named_pipe_client(sock.c_str());
                if (bramix_named_pipe_client_connect(t) < 0) {
                    bramix_named_pipe_client_free(t);
                    return false;
                }
                client = bramix_client_with_named_pipe_transport(t, service);
                return true;
            },
            30000);
        return client;
    }

    TempDir tmp_;
    std::unique_ptr<BackgroundProcess> daemon_;
    BramixClient *client_ = nullptr;
};

TEST_F(DaemonRpc, ConfigRoundTripsAndErrors)
{
    GError *error = NULL;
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
    EXPECT_EQ(bramix_client_call__int(client_, "nimbrel_get_config_int", &error, 1, "string",
                                      "delete_confirm_threshold"),
              42);

    /* Absent integer: -1 with 500. */
    EXPECT_EQ(
        bramix_client_call__int(client_, "nimbrel_get_config_int", &error, 1, "string", "nokey"),
        -1);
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
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 501);
    EXPECT_STREQ(error->message, "Can't find Repo 0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    g_clear_error(&error);
}

TEST_F(DaemonRpc, SocketIsPrivate)
{
    struct stat st;
    ASSERT_EQ(stat(tmp_.sub("data/nimbrel.sock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(tmp_.sub("data").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DaemonRpc, ShutdownEndsTheDaemonWithZero)
{
    GError *error = NULL;
    bramix_client_call__int(client_, "nimbrel_shutdown", &error, 0);
    /* The daemon exits without replying; the caller sees the connection end. */
    g_clear_error(&error);
    EXPECT_EQ(daemon_->wait(30000), 0);
}

} // namespace
