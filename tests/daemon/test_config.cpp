/*
 * Exercises the session's stored settings from three sides: the typed setters and getters, the
 * fields of the running session that some setters also change, and the config.db file behind them.
 * Each test first opens a session through the fixture, then compares what the setters stored with
 * what config() reads back. Opening a second time within a test acts as a restart, so what is left
 * afterwards came from the database or from a default.
 */
#include "db.h"
#include "session-fixture.h"

#include <functional>

using ConfigTest = SessionTest;

TEST_F(ConfigTest, ValuesReadBackByKind)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(config("anything"), "<absent>");
    EXPECT_FALSE(nimbrel_session_config_exists(session_, "anything"));
    ASSERT_EQ(nimbrel_session_config_set_string(session_, "anything", "some text"), 0);
    EXPECT_EQ(config("anything"), "some text");
    EXPECT_TRUE(nimbrel_session_config_exists(session_, "anything"));
    ASSERT_EQ(nimbrel_session_config_set_string(session_, "anything", "replaced"), 0);
    EXPECT_EQ(config("anything"), "replaced");

    // One stored text is read through two getters, and the getter decides the kind. The integer is
    // taken from the leading number, so "42abc" gives 42 and "abc" gives 0, while an absent key
    // gives -1. The boolean is true for exactly "true": "1", "TRUE" and "true " with its trailing
    // space all read as false.
    struct {
        const char *stored; /* NULL: absent */
        int value;
        gboolean exists;
        gboolean as_bool;
    } cases[] = {
        {NULL, -1, FALSE, FALSE},  {"42", 42, TRUE, FALSE},   {"42abc", 42, TRUE, FALSE},
        {"abc", 0, TRUE, FALSE},   {"-7", -7, TRUE, FALSE},   {"", 0, TRUE, FALSE},
        {"true", 0, TRUE, TRUE},   {"true ", 0, TRUE, FALSE}, {"TRUE", 0, TRUE, FALSE},
        {"false", 0, TRUE, FALSE}, {"1", 1, TRUE, FALSE},
    };
    int i = 0;
    for (const auto &c : cases) {
        std::string key = "k" + std::to_string(i++);
        if (c.stored) {
            ASSERT_EQ(nimbrel_session_config_set_string(session_, key.c_str(), c.stored), 0);
        }
        // Starts as the opposite of the expected answer, so a getter that never writes exists
        // fails the check.
        gboolean exists = !c.exists;
        EXPECT_EQ(nimbrel_session_config_get_int(session_, key.c_str(), &exists), c.value)
            << (c.stored ? c.stored : "absent");
        EXPECT_EQ(exists, c.exists) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(nimbrel_session_config_get_bool(session_, key.c_str()), c.as_bool)
            << (c.stored ? c.stored : "absent");
    }

    // Integers are kept as decimal text, which is why the text reader sees "-12".
    ASSERT_EQ(nimbrel_session_config_set_int(session_, "n", -12), 0);
    EXPECT_EQ(config("n"), "-12");

    EXPECT_FALSE(nimbrel_session_config_get_allow_invalid_worktree(session_));
    ASSERT_EQ(nimbrel_session_config_set_allow_invalid_worktree(session_, TRUE), 0);
    EXPECT_EQ(config("allow_invalid_worktree"), "true");
    EXPECT_TRUE(nimbrel_session_config_get_allow_invalid_worktree(session_));
    ASSERT_EQ(nimbrel_session_config_set_allow_invalid_worktree(session_, FALSE), 0);
    EXPECT_EQ(config("allow_invalid_worktree"), "false");
    EXPECT_FALSE(nimbrel_session_config_get_allow_repo_not_found_on_server(session_));
    // The named getter reads the same key that the plain text setter writes, so either way of
    // setting the flag works.
    ASSERT_EQ(nimbrel_session_config_set_string(session_, "allow_repo_not_found_on_server", "true"),
              0);
    EXPECT_TRUE(nimbrel_session_config_get_allow_repo_not_found_on_server(session_));
}

TEST_F(ConfigTest, TextSetterChangesTheRunningSession)
{
    ASSERT_TRUE(open_prepared());
    auto s = [this] { return session_; };
    // A std::string must not be built from a null pointer, so a NULL field is turned into a text
    // that can be compared.
    auto str = [](const char *p) { return std::string(p ? p : "<none>"); };
    // The rows run in order on one session and build on each other. "yes" follows "true" for
    // sync_extra_temp_file to show that any other text switches the flag off instead of leaving it
    // on, and "none" follows "socks" to show that the proxy type goes back to NULL.
    struct Case {
        const char *key;
        const char *value;
        std::function<void()> check;
    } cases[] = {
        {"client_name", "laptop", [&] { EXPECT_EQ(str(s()->client_name), "laptop"); }},
        {"sync_extra_temp_file", "true", [&] { EXPECT_EQ(s()->sync_extra_temp_file, 1); }},
        {"sync_extra_temp_file", "yes", [&] { EXPECT_EQ(s()->sync_extra_temp_file, 0); }},
        {"disable_verify_certificate", "true",
         [&] { EXPECT_EQ(s()->disable_verify_certificate, 1); }},
        {"use_proxy", "true", [&] { EXPECT_EQ(s()->use_http_proxy, 1); }},
        {"use_proxy", "false", [&] { EXPECT_EQ(s()->use_http_proxy, 0); }},
        {"proxy_type", "socks", [&] { EXPECT_EQ(str(s()->http_proxy_type), "socks"); }},
        {"proxy_type", "none", [&] { EXPECT_EQ(str(s()->http_proxy_type), "<none>"); }},
        {"proxy_addr", "10.0.0.1", [&] { EXPECT_EQ(str(s()->http_proxy_addr), "10.0.0.1"); }},
        {"proxy_username", "u", [&] { EXPECT_EQ(str(s()->http_proxy_username), "u"); }},
        {"proxy_password", "p w", [&] { EXPECT_EQ(str(s()->http_proxy_password), "p w"); }},
        {"hide_windows_incompatible_path_notification", "maybe",
         [&] { EXPECT_EQ(s()->hide_windows_incompatible_path_notification, 0); }},
        {"hide_windows_incompatible_path_notification", "true",
         [&] { EXPECT_EQ(s()->hide_windows_incompatible_path_notification, 1); }},
        {"ignore_symlinks", "true", [&] { EXPECT_EQ(s()->ignore_symlinks, 1); }},
        /* Integer keys through the text setter are only stored. */
        {"proxy_port", "8080", [&] { EXPECT_EQ(s()->http_proxy_port, -1); }},
        {"delete_confirm_threshold", "7", [&] { EXPECT_EQ(s()->delete_confirm_threshold, 500); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        ASSERT_EQ(nimbrel_session_config_set_string(session_, c.key, c.value), 0);
        // The database keeps the text as given even where the field is interpreted: "yes" stays
        // "yes" beside a flag of 0.
        EXPECT_EQ(config(c.key), c.value);
        c.check();
    }
}

TEST_F(ConfigTest, IntSetterChangesPortAndThresholdUntilNextStart)
{
    ASSERT_TRUE(open_prepared());
    ASSERT_EQ(nimbrel_session_config_set_int(session_, "proxy_port", 3128), 0);
    EXPECT_EQ(session_->http_proxy_port, 3128);
    ASSERT_EQ(nimbrel_session_config_set_int(session_, "delete_confirm_threshold", 0), 0);
    EXPECT_EQ(session_->delete_confirm_threshold, 0);
    EXPECT_EQ(config("delete_confirm_threshold"), "0");

    // After the restart the port comes back from the database, but the stored threshold "0" is not
    // taken over and the session is at 500 again.
    ASSERT_TRUE(open_prepared());
    EXPECT_EQ(session_->delete_confirm_threshold, 500);
    EXPECT_EQ(session_->http_proxy_port, 3128);
}

TEST_F(ConfigTest, FailedStoreLeavesSessionUnchanged)
{
    ASSERT_TRUE(open_prepared());
    ASSERT_EQ(nimbrel_session_config_set_string(session_, "client_name", "before"), 0);

    sqlite3 *other;
    std::string path = data() + "/config.db";
    ASSERT_EQ(sqlite_open_db(path.c_str(), &other), 0);
    // The exclusive transaction of a second connection locks the session out of the database, so
    // both setters below fail with -1.
    ASSERT_EQ(sqlite_query_exec(other, "BEGIN EXCLUSIVE", 0), 0);
    EXPECT_EQ(nimbrel_session_config_set_string(session_, "client_name", "after"), -1);
    EXPECT_EQ(nimbrel_session_config_set_int(session_, "proxy_port", 1), -1);
    // A setter may touch the field only once the value is stored; otherwise the session would run
    // with a name the database never got.
    EXPECT_STREQ(session_->client_name, "before");
    EXPECT_EQ(session_->http_proxy_port, -1);
    /* A failed query reads as absent. */
    EXPECT_EQ(nimbrel_session_config_get_string(session_, "client_name"), nullptr);
    // The lock has to go before the last check, because config() would otherwise read the name as
    // absent.
    ASSERT_EQ(sqlite_query_exec(other, "COMMIT", 0), 0);
    sqlite_close_db(other);
    EXPECT_EQ(config("client_name"), "before");
}

TEST_F(ConfigTest, DatabaseIsReadableByItsOwnerOnly)
{
    ASSERT_TRUE(open());
    std::string path = data() + "/config.db";
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    /* A file left readable by an older start is tightened too. */
    drop();
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(open());
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
