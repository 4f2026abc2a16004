/* The RPC functions over the repository manager and the notification queue,
 * called in process on a prepared session: argument checks, error codes and
 * round trips. */
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "mq-mgr.h"
#include "nimbrel-crypt.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo.h"
#include "rpc-service.h"
#include "session-fixture.h"

namespace
{

// Well formed, so it gets past the check that answers "Invalid repo id" and reaches the lookup.
// Tests that need a malformed id use "../../etc" instead.
const char *const ID = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// Gives each test an opened session that looks fully started, so the RPC functions can be called
// directly, with no client or socket between. A test that needs the state before start-up sets the
// started flag back to FALSE itself.
class RepoRpcTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open());
        // The RPC functions take no session argument, so the global must point at this test's
        // session before the first call.
        nimbrel = session_;
        nimbrel_session_prepare(session_);
        // The start-up job does not set the flag here, so it is set by hand. While it is FALSE,
        // nimbrel_destroy_repo and nimbrel_unsync_repos_by_account return -1 and change nothing.
        g_atomic_int_set(&session_->started, TRUE);
    }

    /* The error's code and message, or "none"; clears it. */
    static std::string take(GError **error)
    {
        // Lets a test tell a plain NULL or -1 result from a failure that carries an error.
        if (!*error)
            return "none";
        // Code and text are joined, as in "503 Invalid repo id", so that one comparison checks
        // both.
        std::string out = std::to_string((*error)->code) + " " + (*error)->message;
        // GLib wants the pointer to be NULL before it is handed to the next call, so reading the
        // error also resets it.
        g_clear_error(error);
        return out;
    }
};

} // namespace

TEST_F(RepoRpcTest, RepoPropertyCallsCheckArgumentsAndLibrary)
{
    GError *error = NULL;
    // Each of the three calls lacks a different argument: the id, the value, then the token.
    EXPECT_EQ(nimbrel_get_repo_property(NULL, "k", &error), nullptr);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");
    EXPECT_EQ(nimbrel_set_repo_property(ID, "k", NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");
    EXPECT_EQ(nimbrel_set_repo_token(ID, NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Arguments should not be empty");

    // An unknown id and a malformed one get the same answer from these three calls, code 501 with
    // the id repeated as it was given.
    for (const char *id : {ID, "../../etc"}) {
        EXPECT_EQ(nimbrel_get_repo_property(id, "k", &error), nullptr);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
        EXPECT_EQ(nimbrel_set_repo_property(id, "k", "v", &error), -1);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
        EXPECT_EQ(nimbrel_set_repo_token(id, "t", &error), -1);
        EXPECT_EQ(take(&error), std::string("501 Can't find Repo ") + id);
    }

    // The holder keeps the library for the whole test; repo is only the plain pointer to it.
    RepoRef holder(nimb_repo_new(ID, "lib", NULL));
    NimbRepo *repo = holder.get();
    ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
    EXPECT_EQ(nimbrel_set_repo_property(ID, "server-url", "https://s/", &error), 0);
    char *v = nimbrel_get_repo_property(ID, "server-url", &error);
    EXPECT_STREQ(v, "https://s");
    g_free(v);
    // A property that was never set gives NULL without an error, unlike an unknown library, which
    // gives 501.
    EXPECT_EQ(nimbrel_get_repo_property(ID, "absent", &error), nullptr);
    EXPECT_EQ(take(&error), "none");
    EXPECT_EQ(nimbrel_set_repo_token(ID, "tok", &error), 0);
    // The token must also show in the library object in memory, not just in the stored properties.
    EXPECT_STREQ(repo->token, "tok");

    EXPECT_EQ(nimbrel_update_repos_server_host(ID, NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    // The old host is matched against the URL without its slash, as it was stored above. The new
    // one must appear in the loaded library as well.
    EXPECT_EQ(nimbrel_update_repos_server_host("https://s", "https://n", &error), 0);
    EXPECT_STREQ(repo->server_url, "https://n");
}

TEST_F(RepoRpcTest, ServerPropertiesErrorTextsAndNotifications)
{
    GError *error = NULL;
    // Setter and getter each miss a different argument here, the key and then the server URL.
    EXPECT_EQ(nimbrel_set_server_property("https://s", NULL, "v", &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_get_server_property(NULL, "k", &error), nullptr);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    // Written under the URL with a slash and read under the one without, so both forms must lead
    // to the same entry.
    EXPECT_EQ(nimbrel_set_server_property("https://s/", "k", "v", &error), 0);
    char *v = nimbrel_get_server_property("https://s", "k", &error);
    EXPECT_STREQ(v, "v");
    g_free(v);

    // Id 29 has a text of its own, while -1 and 41 both fall back to "Unknown error" rather than
    // to NULL or an error.
    struct {
        int id;
        const char *text;
    } cases[] = {{29, "No error"}, {-1, "Unknown error"}, {41, "Unknown error"}};
    for (const auto &c : cases) {
        v = nimbrel_sync_error_id_to_str(c.id, &error);
        EXPECT_STREQ(v, c.text) << c.id;
        g_free(v);
    }

    // An empty queue is a normal state: the result is NULL and no error is set.
    EXPECT_EQ(nimbrel_get_sync_notification(&error), nullptr);
    nimb_mq_manager_publish_notification(session_->mq_mgr, NIMB_MQ_TYPE_REPO_REMOVED, "lib");
    json_t *msg = nimbrel_get_sync_notification(&error);
    ASSERT_NE(msg, nullptr);
    // The whole text is compared, so the order of the keys counts too. The string comes from
    // jansson's allocator, hence free and not g_free.
    char *text = json_dumps(msg, 0);
    EXPECT_STREQ(text, "{\"type\": \"repo.removed\", \"content\": \"lib\"}");
    free(text);
    json_decref(msg);
    // Reading took the message off the queue, so it is delivered once.
    EXPECT_EQ(nimbrel_get_sync_notification(&error), nullptr);
    // The error has not been cleared since the argument checks, so this one line covers every call
    // after them.
    EXPECT_EQ(take(&error), "none");
}

TEST_F(RepoRpcTest, LibraryRecordsForTheClient)
{
    GError *error = NULL;
    // Three ways to get NULL: a missing id and a malformed id set a 503, while a well formed id
    // that is not known sets no error at all.
    EXPECT_EQ(nimbrel_get_repo(NULL, &error), nullptr);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_get_repo("../../etc", &error), nullptr);
    EXPECT_EQ(take(&error), "503 Invalid repo id");
    EXPECT_EQ(nimbrel_get_repo(ID, &error), nullptr);
    EXPECT_EQ(take(&error), "none");

    /* A finished library and an unfinished clone (no head). */
    NimbCommit *c =
        nimb_commit_new(nullptr, ID, "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1", nullptr,
                        "0123456789abcdef0123456789abcdef01234567", "", 1700000000);
    // The strings are duplicated because the commit owns its fields. Name, description and version
    // are expected back in the client's record.
    c->repo_name = g_strdup("Docs");
    c->repo_desc = g_strdup("d");
    c->version = 1;
    ASSERT_EQ(nimb_commit_manager_add_commit(session_->commit_mgr, c), 0);
    NimbBranch *local = nimb_branch_new("local", ID, c->commit_id);
    RepoRef holder(nimb_repo_new(ID, NULL, NULL));
    NimbRepo *repo = holder.get();
    // The library was created with a NULL name, so the "Docs" expected below can only come from
    // the commit.
    nimb_repo_from_commit(repo, c);
    ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
    // The head is what separates this library from the unfinished one, which never gets a branch.
    nimb_repo_set_head(repo, local);
    ASSERT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, repo, wt().c_str()), 0);
    RepoRef unfinished(nimb_repo_new("7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6", "u", NULL));
    ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, unfinished.get()), 0);

    // The record is a separate object that the caller must unref.
    GObject *obj = nimbrel_get_repo(ID, &error);
    ASSERT_NE(obj, nullptr);
    NimbrelRepo *r = NIMBREL_REPO(obj);
    EXPECT_STREQ(nimbrel_repo_get_id(r), ID);
    // Some values are offered under two property names, here the id and below the modification
    // time, and both must be filled. The time is the one passed to nimb_commit_new.
    EXPECT_STREQ(nimbrel_repo_get_repo_id(r), ID);
    EXPECT_STREQ(nimbrel_repo_get_name(r), "Docs");
    EXPECT_STREQ(nimbrel_repo_get_repo_desc(r), "d");
    EXPECT_STREQ(nimbrel_repo_get_head_cmmt_id(r), c->commit_id);
    EXPECT_STREQ(nimbrel_repo_get_root(r), "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1");
    EXPECT_EQ(nimbrel_repo_get_version(r), 1);
    EXPECT_EQ(nimbrel_repo_get_last_modify(r), 1700000000);
    EXPECT_EQ(nimbrel_repo_get_last_modified(r), 1700000000);
    EXPECT_STREQ(nimbrel_repo_get_worktree(r), wt().c_str());
    EXPECT_FALSE(nimbrel_repo_get_worktree_invalid(r));
    EXPECT_TRUE(nimbrel_repo_get_auto_sync(r));
    EXPECT_EQ(nimbrel_repo_get_relay_id(r), nullptr);
    g_object_unref(obj);

    // This library is in the manager, but without a head it is treated like an unknown one: NULL
    // from the single lookup and left out of the list, which therefore has one entry and not two.
    EXPECT_EQ(nimbrel_get_repo("7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6", &error), nullptr);
    GList *list = nimbrel_get_repo_list(-1, -1, &error);
    ASSERT_EQ(g_list_length(list), 1u);
    EXPECT_STREQ(nimbrel_repo_get_id(NIMBREL_REPO(list->data)), ID);
    // Both the list cells and the records in them belong to the caller.
    g_list_free_full(list, g_object_unref);

    /* An invalid folder hides the library unless such folders are allowed. */
    repo->worktree_invalid = TRUE;
    EXPECT_EQ(nimbrel_get_repo(ID, &error), nullptr);
    nimbrel_session_config_set_allow_invalid_worktree(session_, TRUE);
    // Now the same library is returned, with the flag set in the record so that the client can
    // tell the folder is invalid.
    obj = nimbrel_get_repo(ID, &error);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(nimbrel_repo_get_worktree_invalid(NIMBREL_REPO(obj)));
    g_object_unref(obj);
    // These drop the references the test got when it created the branch and the commit.
    nimb_branch_unref(local);
    nimb_commit_unref(c);
}

namespace
{

/* Adds a library of the account (server URL, e-mail) with a token. */
RepoRef add_account_repo(NimbrelSession *session, const char *id, const char *url,
                         const char *email)
{
    // The library has to be in the manager first, since the URL is then set by id alone. The
    // checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    RepoRef repo(nimb_repo_new(id, "lib", NULL));
    EXPECT_EQ(nimb_repo_manager_add_repo(session->repo_mgr, repo.get()), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(session->repo_mgr, id, "server-url", url), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_email(session->repo_mgr, repo.get(), email), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_token(session->repo_mgr, repo.get(), "tok"), 0);
    return repo;
}

} // namespace

TEST_F(RepoRpcTest, DestroyRepoChecksArgumentsAndStartUp)
{
    GError *error = NULL;
    // A missing id, a malformed one and one that is not known. Unlike nimbrel_get_repo, the last
    // case is an error here.
    struct {
        const char *id;
        const char *expected;
    } cases[] = {
        {NULL, "503 Argument should not be null"},
        {"../../etc/passwd", "503 Invalid repo id"},
        {ID, "503 No such repository"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nimbrel_destroy_repo(c.id, &error), -1);
        EXPECT_EQ(take(&error), c.expected);
    }

    RepoRef repo = add_account_repo(session_, ID, "https://s", "a@x");
    // Before start-up is done the call fails with -1 but no error, and the library must still
    // exist afterwards.
    g_atomic_int_set(&session_->started, FALSE);
    EXPECT_EQ(nimbrel_destroy_repo(ID, &error), -1);
    EXPECT_EQ(take(&error), "none");
    EXPECT_TRUE(nimb_repo_manager_repo_exists(session_->repo_mgr, ID));

    g_atomic_int_set(&session_->started, TRUE);
    // The same call now succeeds, so the flag alone made the difference.
    EXPECT_EQ(nimbrel_destroy_repo(ID, &error), 0);
    EXPECT_EQ(take(&error), "none");
    EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, ID));
}

TEST_F(RepoRpcTest, AccountCallsTouchOnlyThatAccountsLibraries)
{
    // Each id is named for the half of the account in which its library differs from "mine". If
    // only the URL or only the e-mail were compared, one of the two would be hit by mistake.
    const char *other_email = "7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";
    const char *other_server = "1c2d3e4f-5a6b-4c7d-8e9f-a0b1c2d3e4f5";
    RepoRef mine = add_account_repo(session_, ID, "https://s", "a@x");
    RepoRef by_email = add_account_repo(session_, other_email, "https://s", "b@x");
    RepoRef by_server = add_account_repo(session_, other_server, "https://t", "a@x");

    GError *error = NULL;
    // The two calls each leave out a different half of the account.
    EXPECT_EQ(nimbrel_remove_repo_tokens_by_account(NULL, "a@x", &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");
    EXPECT_EQ(nimbrel_unsync_repos_by_account("https://s", NULL, &error), -1);
    EXPECT_EQ(take(&error), "503 Argument should not be null");

    /* The URL is compared without its trailing "/". */
    EXPECT_EQ(nimbrel_remove_repo_tokens_by_account("https://s/", "a@x", &error), 0);
    EXPECT_EQ(take(&error), "none");
    GStr token(nimb_repo_get_token(mine.get()));
    EXPECT_EQ(token, nullptr);
    // The first check looked at the loaded library; this one reads the stored property.
    token.reset(nimb_repo_manager_get_repo_property(session_->repo_mgr, ID, "token"));
    EXPECT_EQ(token, nullptr) << "the token stays removed after a restart";
    for (NimbRepo *r : {by_email.get(), by_server.get()}) {
        token.reset(nimb_repo_get_token(r));
        EXPECT_STREQ(token.get(), "tok") << r->id;
    }

    // The token of this library is already gone, so the match must rest on URL and e-mail alone.
    EXPECT_EQ(nimbrel_unsync_repos_by_account("https://s/", "a@x", &error), 0);
    EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, ID));
    EXPECT_TRUE(nimb_repo_manager_repo_exists(session_->repo_mgr, other_email));
    EXPECT_TRUE(nimb_repo_manager_repo_exists(session_->repo_mgr, other_server));

    /* Before the start-up job is done nothing is removed. */
    g_atomic_int_set(&session_->started, FALSE);
    // "b@x" does match the library that is left, so it survives only because the flag is FALSE.
    EXPECT_EQ(nimbrel_unsync_repos_by_account("https://s", "b@x", &error), -1);
    EXPECT_EQ(take(&error), "none");
    EXPECT_TRUE(nimb_repo_manager_repo_exists(session_->repo_mgr, other_email));
}

TEST_F(RepoRpcTest, GeneratedEncryptionValuesOpenTheLibrary)
{
    GError *error = NULL;
    EXPECT_EQ(nimbrel_generate_magic_and_random_key(2, ID, NULL, NULL, NULL, &error), nullptr);
    EXPECT_EQ(take(&error), "503 Argument should not be null");

    // Without an algorithm the password check value is the magic; with one it is the password
    // hash. hash_mode says which of the two to expect.
    struct {
        int version;
        const char *algo, *params;
        bool hash_mode;
    } cases[] = {
        {2, NULL, NULL, false},
        {4, NULL, NULL, false},
        {3, "pbkdf2_sha256", "1000", true},
        {4, "argon2id", "2,1024,1", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        GObject *obj = nimbrel_generate_magic_and_random_key(c.version, ID, "secret", c.algo,
                                                             c.params, &error);
        // The error text is built only if the check fails, and then says why.
        ASSERT_NE(obj, nullptr) << take(&error);
        auto *info = NIMBREL_ENCRYPTION_INFO(obj);
        EXPECT_STREQ(nimbrel_encryption_info_get_repo_id(info), ID);
        EXPECT_STREQ(nimbrel_encryption_info_get_passwd(info), "secret");
        EXPECT_EQ(nimbrel_encryption_info_get_enc_version(info), c.version);
        const char *salt = nimbrel_encryption_info_get_salt(info);
        // Version 2 has no salt, and NULL or "" is accepted for that. Versions 3 and 4 must give
        // 64 characters.
        EXPECT_EQ(salt ? strlen(salt) : 0u, c.version > 2 ? 64u : 0u);
        EXPECT_EQ(strlen(nimbrel_encryption_info_get_random_key(info)), 96u);
        const char *magic = nimbrel_encryption_info_get_magic(info);
        const char *hash = nimbrel_encryption_info_get_pwd_hash(info);
        if (c.hash_mode) {
            // The value that is not used is an empty string, not NULL; the other branch expects
            // the same of the hash.
            EXPECT_STREQ(magic, "");
            EXPECT_EQ(nimbrel_pwd_hash_verify_repo_passwd(c.version, ID, "secret", salt, hash,
                                                          c.algo, c.params),
                      0);
            // The wrong password must be refused with the same salt, hash and parameters, which
            // shows that the check depends on the password.
            EXPECT_EQ(nimbrel_pwd_hash_verify_repo_passwd(c.version, ID, "wrong", salt, hash,
                                                          c.algo, c.params),
                      -1);
        } else {
            EXPECT_STREQ(hash, "");
            EXPECT_EQ(nimbrel_verify_repo_passwd(ID, "secret", magic, c.version, salt), 0);
            EXPECT_EQ(nimbrel_verify_repo_passwd(ID, "wrong", magic, c.version, salt), -1);
        }
        /* The random key opens with the password. */
        unsigned char key[32], iv[16];
        // This takes no algorithm or parameters, so the random key opens in the same way in both
        // modes. Only the result is checked, not the bytes written to key and iv.
        EXPECT_EQ(nimbrel_decrypt_repo_enc_key(c.version, "secret",
                                               nimbrel_encryption_info_get_random_key(info), salt,
                                               key, iv),
                  0);
        g_object_unref(obj);
    }
}
