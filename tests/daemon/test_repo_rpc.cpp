/* The RPC functions over the repository manager and the notification queue,
 * called in process on a prepared session: argument checks, error codes and
 * round trips. */
#include "mq-mgr.h"
#include "repo-mgr.h"
#include "rpc-service.h"
#include "session-fixture.h"

namespace
{

const char *const ID = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

class RepoRpcTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open());
        nimbrel = session_;
        nimbrel_session_prepare(session_);
        session_->started = TRUE;
    }

    /* The error's code and message, or "none"; clears it. */
    static std::string take(GError **error)
    {
        if (!*error)
            return "none";
        std::string out = std::to_string((*error)->code) + " " + (*error)->message;
        g_clear_error(error);
        return out;
    }
};

} // namespace

TEST_F(RepoRpcTest, RepoPropertyCallsCheckArgumentsAndLibrary)
{
    GError *error = NULL;
    EXPECT_EQ(nimbrel_get_repo_property(NULL, "k", &error), nullptr);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");
    EXPECT_EQ(nimbrel_set_repo_property(ID, "k", NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");
    EXPECT_EQ(nimbrel_set_repo_token(ID, NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");

    for (const char *id : {ID, "../../etc"}) {
        EXPECT_EQ(nimbrel_get_repo_property(id, "k", &error), nullptr);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
        EXPECT_EQ(nimbrel_set_repo_property(id, "k", "v", &error), -1);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
        EXPECT_EQ(nimbrel_set_repo_token(id, "t", &error), -1);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
    }

    NimbRepo *repo = nimb_repo_new(ID, "lib", NULL);
    ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
    EXPECT_EQ(nimbrel_set_repo_property(ID, "server-url", "https://s/", &error), 0);
    char *v = nimbrel_get_repo_property(ID, "server-url", &error);
    EXPECT_STREQ(v, "https://s");
    g_free(v);
    EXPECT_EQ(nimbrel_get_repo_property(ID, "absent", &error), nullptr);
    EXPECT_EQ(take(&error), "none");
    EXPECT_EQ(nimbrel_set_repo_token(ID, "tok", &error), 0);
    EXPECT_STREQ(repo->token, "tok");

    EXPECT_EQ(nimbrel_update_repos_server_host(ID, NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_update_repos_server_host("https://s", "https://n", &error), 0);
    EXPECT_STREQ(repo->server_url, "https://n");
}

TEST_F(RepoRpcTest, ServerPropertiesErrorTextsAndNotifications)
{
    GError *error = NULL;
    EXPECT_EQ(nimbrel_set_server_property("https://s", NULL, "v", &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_get_server_property(NULL, "k", &error), nullptr);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_set_server_property("https://s/", "k", "v", &error), 0);
    char *v = nimbrel_get_server_property("https://s", "k", &error);
    EXPECT_STREQ(v, "v");
    g_free(v);

    struct {
        int id;
        const char *text;
    } cases[] = {{29, "No error"}, {-1, "Unknown error"}, {41, "Unknown error"}};
    for (const auto &c : cases) {
        v = nimbrel_sync_error_id_to_str(c.id, &error);
        EXPECT_STREQ(v, c.text) << c.id;
        g_free(v);
    }

    EXPECT_EQ(nimbrel_get_sync_notification(&error), nullptr);
    nimb_mq_manager_publish_notification(session_->mq_mgr, NIMB_MQ_TYPE_REPO_REMOVED, "lib");
    json_t *msg = nimbrel_get_sync_notification(&error);
    ASSERT_NE(msg, nullptr);
    char *text = json_dumps(msg, 0);
    EXPECT_STREQ(text, "{\"type\": \"repo.removed\", \"content\": \"lib\"}");
    free(text);
    json_decref(msg);
    EXPECT_EQ(nimbrel_get_sync_notification(&error), nullptr);
    EXPECT_EQ(take(&error), "none");
}
