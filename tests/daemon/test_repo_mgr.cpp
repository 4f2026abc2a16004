/* The repository manager on a real session: repo.db, loading at restart,
 * properties, keys, removal, the deleted store and record <-> commit. */
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "db.h"
#include "nimbrel-crypt.h"
#include "nimbrel-error.h"
#include "owned.h"
#include "deleted-store.h"
#include "repo-mgr.h"
#include "rpc-service.h"
#include "session-fixture.h"
#include "utils.h"

#include <glib/gstdio.h>

#include <atomic>
#include <set>
#include <thread>

using testsupport::LogCapture;
using testsupport::path_exists;
using testsupport::read_file;
using testsupport::write_file;

namespace
{

// The two ids have the full UUID form, since nimb_repo_new() returns null for a malformed one.
// ROOT and CREATOR are 40 hex digits; the tests compare or pass on their text and store no object
// under ROOT.
const char *const ID1 = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const char *const ID2 = "7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";
const char *const ROOT = "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1";
const char *const CREATOR = "0123456789abcdef0123456789abcdef01234567";

// Building a std::string from a null pointer is undefined, so null becomes a visible marker that
// can be compared and printed.
std::string str(const char *s)
{
    return s ? s : "<null>";
}

// Runs the manager on a session in a temporary folder. Tests change the library through the
// manager, then read the record, the stored property or the raw rows. restart() shows what
// survived on disk, and record or manager pointers taken before it must not be used afterwards.
class RepoMgrTest : public SessionTest
{
protected:
    /* A prepared session that is the global one, as the daemon has it. */
    NimbRepoManager *open_mgr()
    {
        if (!open())
            return nullptr;
        // Calls such as nimb_repo_get_head_commit() and nimb_repo_set_head() take no session, so
        // the global has to be set before the manager is used. Preparing the session then loads
        // the libraries from repo.db; a full start is not needed for that.
        nimbrel = session_;
        nimbrel_session_prepare(session_);
        return session_->repo_mgr;
    }
    NimbRepoManager *restart()
    {
        // The old session goes first, while its files stay in the temporary folder, so the new one
        // sees nothing but what was stored.
        drop();
        return open_mgr();
    }

    // The caller owns the reference and must release it. The strings are duplicated because the
    // commit frees its own fields, and the fixed time lets a test compare last_modify exactly.
    NimbCommit *make_commit(const char *id, const char *name, int version = 1)
    {
        NimbCommit *c = nimb_commit_new(nullptr, id, ROOT, nullptr, CREATOR, "", 1700000000);
        c->repo_name = g_strdup(name);
        c->repo_desc = g_strdup("desc");
        c->version = version;
        return c;
    }

    /* A finished clone: commit, branches "local" and "master", the record
     * with head and folder. Returns the record, borrowed from the table. */
    NimbRepo *add_library(const char *id, const char *name, int version = 1, bool with_head = true,
                          const std::string &folder = "")
    {
        NimbCommit *c = make_commit(id, name, version);
        // The commit has to be stored before the branches name its id: after a restart the record
        // gets its name from this commit.
        EXPECT_EQ(nimb_commit_manager_add_commit(session_->commit_mgr, c), 0);
        // Both branches point at the same commit, which is why listing a library's commits gives
        // two entries for one commit.
        for (const char *b : {"local", "master"}) {
            NimbBranch *branch = nimb_branch_new(b, id, c->commit_id);
            nimb_branch_manager_add_branch(session_->branch_mgr, branch);
            nimb_branch_unref(branch);
        }
        NimbRepo *repo = nimb_repo_new(id, NULL, NULL);
        // The record was created without a name or description; this fills them in, along with the
        // version and the other values held in the commit.
        nimb_repo_from_commit(repo, c);
        nimb_commit_unref(c);
        EXPECT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
        // Leaving out the head imitates a clone that did not finish: the branches exist but the
        // record points at neither.
        if (with_head) {
            NimbBranch *local = nimb_branch_manager_get_branch(session_->branch_mgr, id, "local");
            nimb_repo_set_head(repo, local);
            nimb_branch_unref(local);
        }
        // By default the folder bears the library's name, the condition for tests in which the
        // folder follows that name. It is created before it is recorded, since a library whose
        // folder is missing is dropped at load.
        std::string wt = folder.empty() ? tmp_.sub(std::string("wt/") + name) : folder;
        g_mkdir_with_parents(wt.c_str(), 0755);
        EXPECT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, repo, wt.c_str()), 0);
        nimb_repo_unref(repo); /* the table keeps its own */
        return repo;
    }

    // The RepoRef holds a reference until it goes out of scope and is empty if the library is not
    // in the table.
    RepoRef lookup(const char *id)
    {
        return RepoRef(nimb_repo_manager_get_repo(session_->repo_mgr, id));
    }

    // Reads the value stored in repo.db, which can differ from the field in the record. The
    // temporary holder lives until the whole expression is done, so str() copies the text before
    // it is freed.
    std::string prop(const char *id, const char *key)
    {
        return str(GStrHolder(nimb_repo_manager_get_repo_property(session_->repo_mgr, id, key)));
    }

    // Counts rows directly in repo.db, so it also sees what is left of libraries that the manager
    // does not list. The table needs a repo_id column.
    int rows(const char *table, const char *id)
    {
        std::string sql =
            std::string("SELECT COUNT(*) FROM ") + table + " WHERE repo_id='" + id + "'";
        return sqlite_get_int(session_->repo_mgr->db, sql.c_str());
    }

    // Frees a string returned by the manager once it has been read. It must not be copied, because
    // both copies would free the same pointer.
    struct GStrHolder {
        explicit GStrHolder(char *s) : s_(s) {}
        ~GStrHolder() { g_free(s_); }
        operator const char *() const { return s_; }
        char *s_;
    };
};

} // namespace

TEST_F(RepoMgrTest, DatabaseHasEveryTableAndIndex)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    ASSERT_NE(mgr->db, nullptr);
    EXPECT_TRUE(path_exists(data() + "/index"));
    std::set<std::string> names;
    // Names that begin with "sqlite_" belong to SQLite itself, such as the indexes it makes for
    // unique columns, and are left out.
    sqlite_foreach_selected_row(
        mgr->db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'",
        [](sqlite3_stmt *stmt, void *d) -> gboolean {
            // The text from SQLite is valid only until the next step of the statement, so it is
            // copied into the set at once. Returning TRUE asks for the next row.
            static_cast<std::set<std::string> *>(d)->insert(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
            return TRUE;
        },
        &names, 0);
    std::set<std::string> expected = {"Repo",
                                      "DeletedRepo",
                                      "RepoBranch",
                                      "RepoLanToken",
                                      "RepoTmpToken",
                                      "RepoPasswd",
                                      "RepoKeys",
                                      "RepoProperty",
                                      "RepoIndex",
                                      "MergeInfo",
                                      "CommonAncestor",
                                      "GarbageRepos",
                                      "LockedFiles",
                                      "FolderUserPerms",
                                      "folder_user_perms_repo_id_idx",
                                      "FolderGroupPerms",
                                      "folder_group_perms_repo_id_idx",
                                      "FolderPermTimestamp",
                                      "ServerProperty",
                                      "ServerIndex",
                                      "FileSyncError",
                                      "FileSyncErrorIndex"};
    // The sets must be equal, so a table or index added to the schema has to be added here too,
    // and a dropped one removed.
    EXPECT_EQ(names, expected);
}

TEST_F(RepoMgrTest, AddedLibraryIsLoadedAtRestart)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *repo = add_library(ID1, "Docs");
    nimb_repo_manager_set_repo_email(mgr, repo, "a@example.com");
    nimb_repo_manager_set_repo_token(mgr, repo, "tok");
    // Until this flag is set, changes to sync-interval and auto-sync are accepted but not stored.
    // Setting it by hand avoids a full start of the session.
    g_atomic_int_set(&session_->started, TRUE);
    ASSERT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://s.example/"), 0);
    ASSERT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "username", "alice"), 0);
    ASSERT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "sync-interval", "30"), 0);
    ASSERT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "auto-sync", "false"), 0);
    nimb_repo_set_readonly(repo);
    char *addr = nullptr, *port = nullptr;
    // With no relay stored the call leaves both pointers null. After the set below it returns
    // copies that the caller frees.
    nimb_repo_manager_get_repo_relay_info(mgr, ID1, &addr, &port);
    EXPECT_EQ(addr, nullptr);
    nimb_repo_manager_set_repo_relay_info(mgr, ID1, "relay", "10001");
    nimb_repo_manager_get_repo_relay_info(mgr, ID1, &addr, &port);
    EXPECT_STREQ(addr, "relay");
    EXPECT_STREQ(port, "10001");
    g_free(addr);
    g_free(port);

    mgr = restart();
    RepoRef held = lookup(ID1);
    // The record from before the restart went away with the old session, so the pointer is taken
    // again from the new table.
    repo = held.get();
    ASSERT_NE(repo, nullptr);
    EXPECT_EQ(repo->manager, mgr);
    EXPECT_STREQ(repo->name, "Docs");
    EXPECT_STREQ(repo->desc, "desc");
    EXPECT_EQ(repo->version, 1);
    EXPECT_EQ(repo->last_modify, 1700000000);
    EXPECT_STREQ(repo->root_id, ROOT);
    ASSERT_NE(repo->head, nullptr);
    EXPECT_STREQ(repo->head->name, "local");
    EXPECT_EQ(str(repo->worktree), wt() + "/Docs");
    EXPECT_FALSE(repo->worktree_invalid);
    EXPECT_EQ(str(repo->email), "a@example.com");
    EXPECT_EQ(str(repo->username), "alice");
    EXPECT_EQ(str(repo->token), "tok");
    EXPECT_EQ(str(repo->server_url), "https://s.example");
    EXPECT_EQ(repo->sync_interval, 30);
    EXPECT_EQ(repo->auto_sync, 0u);
    EXPECT_TRUE(repo->is_readonly);
    /* The folder already had the library's name: the folder follows it now. */
    EXPECT_EQ(prop(ID1, "sync-worktree-name"), "true");

    GList *list = nimb_repo_manager_get_repo_list(mgr);
    EXPECT_EQ(g_list_length(list), 1u);
    nimb_repo_list_free(list);
    // The lookup compares the text as stored, without the slash. The same address with a slash
    // therefore finds nothing, as the second call shows.
    GList *ids = nimb_repo_manager_get_repo_id_list_by_server(mgr, "https://s.example");
    ASSERT_EQ(g_list_length(ids), 1u);
    EXPECT_STREQ((char *) ids->data, ID1);
    string_list_free(ids);
    EXPECT_EQ(nimb_repo_manager_get_repo_id_list_by_server(mgr, "https://s.example/"), nullptr);

    NimbCommit *head = nimb_repo_get_head_commit(ID1);
    ASSERT_NE(head, nullptr);
    EXPECT_STREQ(head->commit_id, repo->head->commit_id);
    nimb_commit_unref(head);
    GList *commits = nimb_repo_get_commits(repo);
    EXPECT_EQ(g_list_length(commits), 2u); /* one commit, reached from both branches */
    g_list_free_full(commits, (GDestroyNotify) nimb_commit_unref);
}

TEST_F(RepoMgrTest, LoadingDropsBrokenAndInvalidLibraries)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    /* Branch that branch.db does not have. */
    add_library(ID1, "broken");
    // The library's row still names the branch "local" as its head, but the branch itself is now
    // gone.
    nimb_branch_manager_del_branch(session_->branch_mgr, ID1, "local");
    /* An unfinished clone: no head, only "master". */
    add_library(ID2, "unfinished", 1, false);
    /* A folder that is gone. */
    const char *gone = "a0000000-0000-4000-8000-000000000001";
    add_library(gone, "gone");
    // g_rmdir() removes empty folders only, which this one is, since add_library() puts nothing in
    // it.
    ASSERT_EQ(g_rmdir((wt() + "/gone").c_str()), 0);

    // Loading happens inside restart(), so the capture has to exist before it.
    LogCapture logs;
    mgr = restart();
    EXPECT_EQ(lookup(ID1), nullptr);
    EXPECT_TRUE(logs.contains("Broken branch name for repo " + std::string(ID1)));
    // A library that fails to load is left out of the table without losing its record. One whose
    // folder is gone, further down, is removed for good and listed as garbage.
    EXPECT_EQ(rows("Repo", ID1), 1); /* its rows stay */

    RepoRef unfinished = lookup(ID2);
    ASSERT_NE(unfinished, nullptr);
    EXPECT_EQ(unfinished->head, nullptr);
    EXPECT_STREQ(unfinished->name, "unfinished");

    EXPECT_EQ(lookup(gone), nullptr);
    EXPECT_TRUE(logs.contains("Worktree for repo \"gone\" is invalid, delete it."));
    EXPECT_EQ(rows("Repo", gone), 0);
    EXPECT_EQ(rows("GarbageRepos", gone), 1);

    /* Kept when invalid folders are allowed. */
    const char *kept = "a0000000-0000-4000-8000-000000000002";
    add_library(kept, "kept");
    ASSERT_EQ(g_rmdir((wt() + "/kept").c_str()), 0);
    // The setting is changed before the restart because the folder is checked at load. That the
    // library is kept afterwards shows that the setting itself outlives the session.
    nimbrel_session_config_set_allow_invalid_worktree(session_, TRUE);
    mgr = restart();
    RepoRef repo = lookup(kept);
    ASSERT_NE(repo, nullptr);
    EXPECT_TRUE(repo->worktree_invalid);
}

TEST_F(RepoMgrTest, PropertySideEffects)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *repo = add_library(ID1, "lib");

    /* Before start: auto-sync and sync-interval change nothing. */
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "auto-sync", "false"), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "sync-interval", "60"), 0);
    EXPECT_EQ(prop(ID1, "auto-sync"), "<null>");
    EXPECT_EQ(prop(ID1, "sync-interval"), "<null>");
    EXPECT_EQ(repo->auto_sync, 1u);

    g_atomic_int_set(&session_->started, TRUE);
    struct {
        const char *value;
        int interval;
    } intervals[] = {{"60", 60}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"15x", 15}};
    // The record gets the parsed number and repo.db keeps the text as given. "15x" counts as 15,
    // "abc" as 0, and "-5" is raised to 0 while the stored text stays "-5".
    for (const auto &c : intervals) {
        EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "sync-interval", c.value), 0);
        EXPECT_EQ(repo->sync_interval, c.interval) << c.value;
        EXPECT_EQ(prop(ID1, "sync-interval"), c.value);
    }
    // 99 is a marker. Turning auto-sync on again must reset it to 0, while the call that turns it
    // off is not checked for that.
    repo->last_sync_time = 99;
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "auto-sync", "false"), 0);
    EXPECT_EQ(repo->auto_sync, 0u);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "auto-sync", "true"), 0);
    EXPECT_EQ(repo->auto_sync, 1u);
    EXPECT_EQ(repo->last_sync_time, 0);

    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://a/"), 0);
    EXPECT_EQ(str(repo->server_url), "https://a");
    EXPECT_EQ(prop(ID1, "server-url"), "https://a");
    repo->transfer_url = g_strdup("https://a/files");
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://b//"), 0);
    EXPECT_EQ(str(repo->server_url), "https://b/");
    EXPECT_EQ(repo->transfer_url, nullptr);

    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "is-readonly", "true"), 0);
    EXPECT_TRUE(repo->is_readonly);
    // The value is compared with its case: "TRUE" does not mean true here and clears the flag that
    // "true" had set.
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "is-readonly", "TRUE"), 0);
    EXPECT_FALSE(repo->is_readonly);

    /* Only stored: their own calls change the record. */
    std::string folder = str(repo->worktree);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "token", "t2"), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "worktree", "/elsewhere"), 0);
    EXPECT_EQ(repo->token, nullptr);
    EXPECT_EQ(str(repo->worktree), folder);
    EXPECT_EQ(prop(ID1, "token"), "t2");

    nimb_repo_manager_set_repo_token(mgr, repo, "t3");
    EXPECT_EQ(str(repo->token), "t3");
    // Removing the token clears both places, the field in the record and the stored property.
    nimb_repo_manager_remove_repo_token(mgr, repo);
    EXPECT_EQ(repo->token, nullptr);
    EXPECT_EQ(prop(ID1, "token"), "<null>");

    /* Unknown or deleted libraries are refused. */
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID2, "username", "x"), -1);
    // Marking takes the library out of the lookup at once, although its rows are cleared at the
    // next start. The borrowed record is not touched after this.
    ASSERT_EQ(nimb_repo_manager_mark_repo_deleted(mgr, repo), 0);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "username", "x"), -1);
}

TEST_F(RepoMgrTest, FolderFollowsTheLibraryNameOnlyAsOneComponent)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *repo = add_library(ID1, "old");
    // Switches on the link between name and folder by writing the property directly; without it a
    // new name would not move the folder.
    save_repo_property(mgr, ID1, "sync-worktree-name", "true");

    LogCapture logs;
    // None of these can be a single folder name: they hold a slash, are a dot name, are empty or
    // exceed 255 bytes. The library still takes the name, and just the folder stays as it is.
    for (const std::string &bad : {std::string("../escaped"), std::string("a/b"), std::string(".."),
                                   std::string("."), std::string(""), std::string(256, 'n')}) {
        nimb_repo_set_name(repo, bad.c_str());
        EXPECT_EQ(str(repo->name), bad);
        EXPECT_EQ(str(repo->worktree), wt() + "/old") << bad;
        EXPECT_TRUE(path_exists(wt() + "/old")) << bad;
    }
    // "../escaped" joined to the parent folder would land here, one level above the libraries'
    // folders.
    EXPECT_FALSE(path_exists(tmp_.sub("escaped")));
    EXPECT_FALSE(path_exists(wt() + "/a"));

    // A valid name moves the folder on disk and updates both the record and the stored path; if
    // one lagged behind, the next load would look in the wrong place.
    nimb_repo_set_name(repo, "New Name");
    EXPECT_EQ(str(repo->worktree), wt() + "/New Name");
    EXPECT_TRUE(path_exists(wt() + "/New Name"));
    EXPECT_EQ(prop(ID1, "worktree"), wt() + "/New Name");

    /* At load, a folder that lost its name is renamed to the library name. */
    ASSERT_EQ(g_rename((wt() + "/New Name").c_str(), (wt() + "/other").c_str()), 0);
    // The folder was renamed without the manager, so the stored path is corrected by hand.
    // Otherwise the load would find the folder missing and drop the library.
    save_repo_property(mgr, ID1, "worktree", (wt() + "/other").c_str());
    mgr = restart();
    RepoRef held = lookup(ID1);
    repo = held.get();
    ASSERT_NE(repo, nullptr);
    // nimb_repo_set_name() did not change the commit, so the name is "old" again after the
    // restart, and the folder "other" is renamed to match.
    EXPECT_EQ(str(repo->worktree), wt() + "/old"); /* name from the commit */
    EXPECT_EQ(prop(ID1, "worktree"), wt() + "/old");
    EXPECT_TRUE(path_exists(wt() + "/old"));
}

/* A name whose folder exists already (say, another library's empty folder)
 * leaves both folders where they are: rename would silently replace an empty
 * folder with this library's files. Keeping the same name is no change. */
TEST_F(RepoMgrTest, FolderIsNotRenamedOntoAnExistingFolder)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *repo = add_library(ID1, "old");
    save_repo_property(mgr, ID1, "sync-worktree-name", "true");
    // The file marks which folder is which: after a wrong rename it would turn up under "Taken".
    write_file(wt() + "/old/mine.txt", "mine");
    ASSERT_EQ(g_mkdir((wt() + "/Taken").c_str(), 0755), 0);

    LogCapture logs;
    nimb_repo_set_name(repo, "Taken");
    EXPECT_EQ(str(repo->worktree), wt() + "/old");
    EXPECT_EQ(prop(ID1, "worktree"), wt() + "/old");
    EXPECT_TRUE(path_exists(wt() + "/old/mine.txt"));
    EXPECT_TRUE(path_exists(wt() + "/Taken"));
    EXPECT_FALSE(path_exists(wt() + "/Taken/mine.txt"));

    // The target exists here as well, but it is the library's own folder, so the check for an
    // existing folder must not treat it as a clash.
    nimb_repo_set_name(repo, "old");
    EXPECT_EQ(str(repo->worktree), wt() + "/old");
    EXPECT_TRUE(path_exists(wt() + "/old/mine.txt"));
}

TEST_F(RepoMgrTest, PasswordKeysRoundTrip)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    // Version 2 protects the file key with a random key, while version 1 has none, so the steps
    // that concern the random key run for version 2 alone.
    struct {
        const char *id;
        int version;
    } cases[] = {{ID1, 2}, {ID2, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        NimbRepo *repo = add_library(c.id, c.version == 1 ? "v1" : "v2");
        repo->encrypted = TRUE;
        repo->enc_version = c.version;
        if (c.version >= 2) {
            ASSERT_EQ(nimbrel_generate_random_key("secret", c.version, NULL, repo->random_key), 0);
        }

        if (c.version >= 2) {
            /* A key that cannot be decrypted stores nothing. */
            std::string good = repo->random_key;
            // An empty random key makes decryption fail. The call must report that before it
            // writes a row, and the good key is put back afterwards for the rest of the test.
            repo->random_key[0] = '\0';
            EXPECT_EQ(nimb_repo_manager_set_repo_passwd(mgr, repo, "secret"), -1);
            EXPECT_EQ(rows("RepoKeys", c.id), 0);
            g_strlcpy(repo->random_key, good.c_str(), sizeof(repo->random_key));
        }
        ASSERT_EQ(nimb_repo_manager_set_repo_passwd(mgr, repo, "secret"), 0);
        unsigned char key[32], iv[16];
        // The expected key and vector are worked out here apart from the manager, from the same
        // password and random key.
        ASSERT_EQ(
            nimbrel_decrypt_repo_enc_key(c.version, "secret", repo->random_key, NULL, key, iv), 0);
        // Version 1 fills just 16 of the 32 bytes, so the comparison stops there. The stored hex
        // has two digits a byte: 32 for version 1 and 64 for version 2.
        int key_len = c.version == 1 ? 16 : 32;
        EXPECT_EQ(memcmp(repo->enc_key, key, key_len), 0);
        std::string sql = std::string("SELECT key FROM RepoKeys WHERE repo_id='") + c.id + "'";
        char *hex = sqlite_get_string(mgr->db, sql.c_str());
        EXPECT_EQ(strlen(hex), (size_t) key_len * 2);
        g_free(hex);

        // A bare record outside the table, with the same id. Its version has to be set before
        // loading, because the key length depends on it; the key then comes from repo.db alone.
        NimbRepo *copy = nimb_repo_new(c.id, NULL, NULL);
        copy->enc_version = c.version;
        ASSERT_EQ(nimb_repo_manager_load_repo_enc_info(mgr, copy), 0);
        EXPECT_EQ(memcmp(copy->enc_key, key, key_len), 0);
        EXPECT_EQ(memcmp(copy->enc_iv, iv, 16), 0);
        nimb_repo_unref(copy);
    }
    /* The password itself is never stored. */
    EXPECT_EQ(sqlite_get_int(mgr->db, "SELECT COUNT(*) FROM RepoPasswd"), 0);
    // Searches the raw bytes of the file, so the password would be found in whatever table or page
    // it had been written to.
    EXPECT_EQ(read_file(data() + "/repo.db").find("secret"), std::string::npos);
}

TEST_F(RepoMgrTest, MarkedDeletedIsRemovedAtStart)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *v1 = add_library(ID1, "one", 1);
    NimbRepo *v0 = add_library(ID2, "zero", 0);
    // Placed by hand at the path of the library's index, so that the restart has a file to remove.
    write_file(data() + "/index/" + ID1, "index");
    // Marking hides the library from lookups and from the list. Its rows, branches and index file
    // are dealt with by the restart below.
    ASSERT_EQ(nimb_repo_manager_mark_repo_deleted(mgr, v1), 0);
    ASSERT_EQ(nimb_repo_manager_mark_repo_deleted(mgr, v0), 0);
    EXPECT_EQ(lookup(ID1), nullptr);
    EXPECT_FALSE(nimb_repo_manager_repo_exists(mgr, ID2));
    GList *list = nimb_repo_manager_get_repo_list(mgr);
    EXPECT_EQ(list, nullptr);

    mgr = restart();
    EXPECT_EQ(lookup(ID1), nullptr);
    EXPECT_EQ(lookup(ID2), nullptr);
    for (const char *id : {ID1, ID2}) {
        for (const char *table : {"Repo", "DeletedRepo", "RepoBranch", "RepoProperty"})
            EXPECT_EQ(rows(table, id), 0) << table;
        // The branches live in their own database, so the removal has to reach beyond repo.db.
        EXPECT_EQ(nimb_branch_manager_get_branch_list(session_->branch_mgr, id), nullptr);
    }
    EXPECT_FALSE(path_exists(data() + "/index/" + ID1));
    /* Garbage keeps version 1 and up only (removal at start adds both). */
    GList *garbage = nimb_repo_manager_list_garbage_repos(mgr);
    // The version 0 library is counted here, unlike after nimb_repo_manager_del_repo(), which
    // leaves no garbage row for one.
    EXPECT_EQ(g_list_length(garbage), 2u);
    string_list_free(garbage);
    EXPECT_EQ(nimb_repo_manager_remove_garbage_repo(mgr, ID1), 0);
    EXPECT_EQ(rows("GarbageRepos", ID1), 0);
}

TEST_F(RepoMgrTest, RemovalMovesStoresAside)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *v0 = add_library(ID2, "zero", 0);
    // Deleting a version 0 library removes its rows but adds no garbage entry; the version 1
    // library below does get one.
    ASSERT_EQ(nimb_repo_manager_del_repo(mgr, v0), 0);
    EXPECT_EQ(rows("GarbageRepos", ID2), 0);
    EXPECT_EQ(rows("Repo", ID2), 0);

    NimbRepo *repo = add_library(ID1, "lib");
    // The inner folder "ab" goes along with its store, so finding it later tells a moved store
    // from an empty folder that merely has the right name.
    for (const char *kind : {"commits", "fs", "blocks"})
        ASSERT_EQ(
            g_mkdir_with_parents((data() + "/storage/" + kind + "/" + ID1 + "/ab").c_str(), 0755),
            0);
    /* The plain name and "(1)" are taken in "fs". */
    std::string fs_deleted = data() + "/deleted_store/fs/";
    // g_mkdir() creates no parents, so this also relies on the opened session having made
    // deleted_store/fs already.
    ASSERT_EQ(g_mkdir(std::string(fs_deleted + ID1).c_str(), 0755), 0);
    ASSERT_EQ(g_mkdir(std::string(fs_deleted + ID1 + "(1)").c_str(), 0755), 0);

    ASSERT_EQ(nimb_repo_manager_del_repo(mgr, repo), 0);
    EXPECT_EQ(lookup(ID1), nullptr);
    EXPECT_EQ(rows("GarbageRepos", ID1), 1);
    EXPECT_TRUE(path_exists(data() + "/deleted_store/commits/" + ID1 + "/ab"));
    // The plain name and "(1)" are taken, so the store goes to "(2)". Merging it into a taken
    // folder would mix two deleted stores.
    EXPECT_TRUE(path_exists(fs_deleted + ID1 + "(2)/ab"));
    /* Blocks are the sync manager's to remove. */
    EXPECT_TRUE(path_exists(data() + "/storage/blocks/" + ID1 + "/ab"));

    /* All nine numbered names taken: the store stays. */
    std::string blocks_deleted = data() + "/deleted_store/blocks/";
    ASSERT_EQ(g_mkdir(std::string(blocks_deleted + ID1).c_str(), 0755), 0);
    // With the plain name, ten targets are now taken. The move gives up with -1 and leaves the
    // blocks where they were.
    for (int i = 1; i <= 9; i++)
        ASSERT_EQ(g_mkdir((blocks_deleted + ID1 + "(" + std::to_string(i) + ")").c_str(), 0755), 0);
    EXPECT_EQ(nimb_repo_manager_move_repo_store("blocks", ID1), -1);
    EXPECT_TRUE(path_exists(data() + "/storage/blocks/" + ID1 + "/ab"));
}

TEST_F(RepoMgrTest, CleanupEmptiesTheDeletedStoreWithPauses)
{
    testsupport::TempDir store;
    std::string type_dir = store.sub("blocks");
    /* 2,500 files over three stores; one store has a plain file where an
     * object folder should be, so it is left in place. */
    int n = 0;
    // Two stores with five object folders of 250 files each make 2,500 files.
    for (const char *s : {"s1", "s2"}) {
        for (int d = 0; d < 5; d++) {
            std::string dir = type_dir + "/" + s + "/" + std::to_string(d);
            ASSERT_EQ(g_mkdir_with_parents(dir.c_str(), 0755), 0);
            for (int f = 0; f < 250; f++, n++)
                write_file(dir + "/" + std::to_string(f), "");
        }
    }
    ASSERT_EQ(n, 2500);
    ASSERT_EQ(g_mkdir_with_parents((type_dir + "/s3").c_str(), 0755), 0);
    write_file(type_dir + "/s3/notadir", "x");
    // A plain file among the stores is not a store: it is passed over, neither deleted nor
    // counted.
    write_file(type_dir + "/stray-file", "x");

    std::vector<int> pauses;
    LogCapture logs;
    // The callback stands in for the wait: it notes the seconds asked for and returns TRUE to go
    // on, so the test does not sleep.
    guint64 deleted = cleanup_deleted_stores_by_type(
        store.path().c_str(), "blocks",
        [](int seconds, void *d) -> gboolean {
            static_cast<std::vector<int> *>(d)->push_back(seconds);
            return TRUE;
        },
        &pauses);
    EXPECT_EQ(deleted, 2500u);
    // Two rests of five seconds. An object folder holds just 250 files, so the count that leads to
    // a rest must run on from one object folder to the next.
    EXPECT_EQ(pauses, (std::vector<int>{5, 5}));
    EXPECT_FALSE(path_exists(type_dir + "/s1"));
    EXPECT_FALSE(path_exists(type_dir + "/s2"));
    EXPECT_TRUE(path_exists(type_dir + "/s3"));
    EXPECT_TRUE(path_exists(type_dir + "/stray-file"));
    EXPECT_TRUE(logs.contains("Failed to open obj dir " + type_dir + "/s3/notadir."));
    EXPECT_TRUE(logs.contains("Removing store " + type_dir + "/s1"));

    // There is no "fs" folder, so the call ends when it fails to open it. No rest is reached, and
    // the null callback is not needed.
    cleanup_deleted_stores_by_type(store.path().c_str(), "fs", nullptr, nullptr);
    EXPECT_TRUE(logs.contains("Failed to open store dir " + store.sub("fs") + ": "));
}

TEST_F(RepoMgrTest, ServerProperties)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    ASSERT_EQ(nimb_repo_manager_set_server_property(mgr, "https://s/", "is_pro", "TRUE"), 0);
    EXPECT_EQ(str(GStrHolder(nimb_repo_manager_get_server_property(mgr, "https://s", "is_pro"))),
              "TRUE");
    EXPECT_EQ(nimb_repo_manager_get_server_property(mgr, "https://s/", "is_pro"), nullptr);
    EXPECT_TRUE(nimb_repo_manager_server_is_pro("https://s"));
    EXPECT_FALSE(nimb_repo_manager_server_is_pro("https://s/"));
    EXPECT_FALSE(nimb_repo_manager_server_is_pro("https://other"));
    // "TRUE" counted as a professional server and "yes" does not, although the value itself is
    // stored as given.
    ASSERT_EQ(nimb_repo_manager_set_server_property(mgr, "https://s", "is_pro", "yes"), 0);
    EXPECT_FALSE(nimb_repo_manager_server_is_pro("https://s"));

    /* Two libraries of the old server move; a third stays. */
    g_atomic_int_set(&session_->started, TRUE);
    add_library(ID1, "a");
    add_library(ID2, "b");
    const char *other = "a0000000-0000-4000-8000-000000000003";
    add_library(other, "c");
    nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://s");
    nimb_repo_manager_set_repo_property(mgr, ID2, "server-url", "https://s");
    nimb_repo_manager_set_repo_property(mgr, other, "server-url", "https://t");
    ASSERT_EQ(nimb_repo_manager_update_repos_server_host(mgr, "https://s/", "https://n/"), 0);
    EXPECT_EQ(prop(ID1, "server-url"), "https://n");
    EXPECT_EQ(prop(ID2, "server-url"), "https://n");
    EXPECT_EQ(prop(other, "server-url"), "https://t");
    EXPECT_EQ(str(lookup(ID1)->server_url), "https://n");
    EXPECT_EQ(str(GStrHolder(nimb_repo_manager_get_server_property(mgr, "https://n", "is_pro"))),
              "yes");
    // The server's own property moved along with the libraries: one row remains, under the new
    // address, and none under the old.
    EXPECT_EQ(sqlite_get_int(mgr->db, "SELECT COUNT(*) FROM ServerProperty"), 1);
}

TEST_F(RepoMgrTest, RecordAndCommitConvertBothWays)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    // Each field is filled with a letter of its own, so a value copied into the wrong field would
    // show.
    const std::string magic64(64, 'a'), key96(96, 'b'), salt64(64, 'c'), hash64(64, 'd');
    // The commit below carries a magic, key and salt in every case, so the version alone decides
    // which of them are taken over. Version 1 cuts the 64-digit magic to 32, version 3 adds the
    // salt, and version 5 takes the magic but neither key nor salt.
    struct {
        int enc_version;
        bool hashed;
        size_t magic_len; /* expected in the record */
        bool key, salt;
    } cases[] = {
        {1, false, 32, false, false}, {2, false, 64, true, false},  {3, false, 64, true, true},
        {4, true, 0, true, true},     {5, false, 64, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.enc_version);
        NimbCommit *commit = make_commit(ID1, "enc");
        commit->encrypted = TRUE;
        commit->enc_version = c.enc_version;
        commit->magic = g_strdup(magic64.c_str());
        commit->key = g_strdup(key96.c_str());
        commit->salt = g_strdup(salt64.c_str());
        commit->no_local_history = 1;
        // With a password hash present the record's magic stays empty, hence the expected length
        // of 0 in that row.
        if (c.hashed) {
            commit->pwd_hash = g_strdup(hash64.c_str());
            commit->pwd_hash_algo = g_strdup("pbkdf2_sha256");
            commit->pwd_hash_params = g_strdup("iterations=1000");
        }
        NimbRepo *repo = nimb_repo_new(ID1, NULL, NULL);
        nimb_repo_from_commit(repo, commit);
        EXPECT_STREQ(repo->name, "enc");
        EXPECT_TRUE(repo->encrypted);
        EXPECT_EQ(repo->enc_version, c.enc_version);
        EXPECT_EQ(repo->no_local_history, 1);
        EXPECT_EQ(strlen(repo->magic), c.magic_len);
        EXPECT_EQ(std::string(repo->random_key), c.key ? key96 : "");
        EXPECT_EQ(std::string(repo->salt), c.salt ? salt64 : "");
        EXPECT_EQ(std::string(repo->pwd_hash), c.hashed ? hash64 : "");
        EXPECT_EQ(str(repo->pwd_hash_algo), c.hashed ? "pbkdf2_sha256" : "<null>");

        /* And back into a fresh commit. */
        NimbCommit *out = nimb_commit_new(nullptr, ID1, ROOT, nullptr, CREATOR, "", 1);
        nimb_repo_to_commit(repo, out);
        EXPECT_STREQ(out->repo_name, "enc");
        EXPECT_STREQ(out->repo_desc, "desc");
        EXPECT_TRUE(out->encrypted);
        EXPECT_EQ(out->enc_version, c.enc_version);
        EXPECT_EQ(out->version, 1);
        // What is an empty array in the record has to become a null pointer in the commit, not an
        // empty string. For version 1 the magic comes back as the 32 digits kept, not the original
        // 64.
        EXPECT_EQ(str(out->magic), c.magic_len ? magic64.substr(0, c.magic_len) : "<null>");
        EXPECT_EQ(str(out->key), c.key ? key96 : "<null>");
        EXPECT_EQ(str(out->salt), c.salt ? salt64 : "<null>");
        EXPECT_EQ(str(out->pwd_hash), c.hashed ? hash64 : "<null>");
        EXPECT_EQ(str(out->pwd_hash_params), c.hashed ? "iterations=1000" : "<null>");
        nimb_commit_unref(out);
        nimb_commit_unref(commit);
        nimb_repo_unref(repo);
    }

    /* Unencrypted: no encryption fields either way. */
    NimbCommit *plain = make_commit(ID1, "plain", 0);
    NimbRepo *repo = nimb_repo_new(ID1, NULL, NULL);
    nimb_repo_from_commit(repo, plain);
    EXPECT_FALSE(repo->encrypted);
    EXPECT_EQ(repo->version, 0);
    EXPECT_STREQ(repo->magic, "");
    nimb_commit_unref(plain);
    nimb_repo_unref(repo);
}

TEST_F(RepoMgrTest, CorruptRowsAreSkipped)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    add_library(ID1, "lib");
    /* A victim file outside the data folder that a hostile id would name. */
    write_file(tmp_.sub("victim"), "keep");
    for (const char *sql :
         {"INSERT INTO Repo VALUES ('../../victim')",
          "INSERT INTO DeletedRepo VALUES ('../victim')", "INSERT INTO Repo VALUES (NULL)"})
        ASSERT_EQ(sqlite_query_exec(mgr->db, sql, 0), 0);
    // Saving checks the library id but not the key text, so this succeeds. The bad text is met
    // when the key is loaded.
    ASSERT_EQ(nimb_repo_manager_save_repo_enc_info(mgr, ID1, "zz", "short"), 0);

    LogCapture logs;
    // The restart both loads the Repo rows and finishes the removals listed in DeletedRepo, so one
    // pass meets all three bad rows.
    mgr = restart();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(read_file(tmp_.sub("victim")), "keep");
    // The bad rows do not stop the load: the proper library is still found, and the list holds
    // nothing else.
    EXPECT_NE(lookup(ID1), nullptr);
    GList *list = nimb_repo_manager_get_repo_list(mgr);
    EXPECT_EQ(g_list_length(list), 1u);
    nimb_repo_list_free(list);
    EXPECT_TRUE(logs.contains("Invalid repo id '../../victim'"));

    /* A key row that is not hex of the right length leaves the key unset. */
    NimbRepo *copy = nimb_repo_new(ID1, NULL, NULL);
    copy->enc_version = 2;
    // A malformed key row is not an error for the caller: the result is 0, and the log message is
    // what tells it apart from a good load.
    EXPECT_EQ(nimb_repo_manager_load_repo_enc_info(mgr, copy), 0);
    const unsigned char zeros[32] = {0};
    EXPECT_EQ(memcmp(copy->enc_key, zeros, 32), 0);
    EXPECT_TRUE(logs.contains("Invalid encryption key stored for repo"));
    nimb_repo_unref(copy);
}

TEST_F(RepoMgrTest, InvalidIdsAreRefusedEverywhere)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    write_file(tmp_.sub("victim"), "keep");
    // The third id is ID1 without its last digit, so a near miss in length is refused as firmly as
    // a path.
    for (const char *bad : {"../../victim", "", "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e1", "x/../y"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(is_repo_id_valid(bad));
        EXPECT_EQ(nimb_repo_new(bad, "n", "d"), nullptr);
        EXPECT_EQ(lookup(bad), nullptr);
        EXPECT_FALSE(nimb_repo_manager_repo_exists(mgr, bad));
        EXPECT_EQ(nimb_repo_manager_get_repo_property(mgr, bad, "worktree"), nullptr);
        EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, bad, "worktree", "x"), -1);
        // The result is not checked here; the row count after the loop shows that nothing was
        // stored.
        save_repo_property(mgr, bad, "worktree", "x");
        EXPECT_EQ(nimb_repo_manager_remove_repo_ondisk(mgr, bad, TRUE), -1);
        EXPECT_EQ(nimb_repo_manager_move_repo_store("commits", bad), -1);
        EXPECT_EQ(nimb_repo_manager_save_repo_enc_info(mgr, bad, "00", "00"), -1);
    }
    EXPECT_FALSE(is_repo_id_valid(nullptr));
    EXPECT_EQ(lookup(nullptr), nullptr);
    // The kind of store becomes part of a path too, so a bad one is refused even with a valid
    // library id.
    EXPECT_EQ(nimb_repo_manager_move_repo_store("../x", ID1), -1);
    EXPECT_EQ(sqlite_get_int(mgr->db, "SELECT COUNT(*) FROM RepoProperty"), 0);
    EXPECT_EQ(read_file(tmp_.sub("victim")), "keep");
}

/* Only stores of libraries without a Repo row move into the deleted store: a
 * library that is recorded but failed to load (here its head branch is gone)
 * keeps its history and blocks, and so does every library when repo.db
 * cannot be read at all. */
TEST_F(RepoMgrTest, StartUpMovesStoresOfUnknownLibrariesOnly)
{
    const char *broken = "a0000000-0000-4000-8000-000000000004";
    const char *unknown = "a0000000-0000-4000-8000-000000000005";
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    add_library(broken, "broken");
    // The Repo row stays while the head branch disappears, which makes the library fail to load at
    // the restart below.
    ASSERT_EQ(nimb_branch_manager_del_branch(session_->branch_mgr, broken, "local"), 0);
    // Makes one store of each kind for every id given. The inner "ab" is what stored() looks for,
    // so a store that was moved away counts as gone.
    auto make_stores = [this](std::initializer_list<const char *> ids) {
        for (const char *kind : {"commits", "fs", "blocks"})
            for (const char *id : ids)
                g_mkdir_with_parents((data() + "/storage/" + kind + "/" + id + "/ab").c_str(),
                                     0755);
    };
    auto stored = [this](const char *kind, const char *id) {
        return path_exists(data() + "/storage/" + kind + "/" + id + "/ab");
    };

    LogCapture logs;
    mgr = restart();
    EXPECT_FALSE(nimb_repo_manager_repo_exists(mgr, broken));
    EXPECT_TRUE(logs.contains(std::string("Failed to load repo ") + broken));
    // Adding the library writes its Repo row, which is enough to keep its stores. It needs no
    // commit, branch or folder for this.
    RepoRef known(nimb_repo_new(ID1, "known", NULL));
    ASSERT_EQ(nimb_repo_manager_add_repo(mgr, known.get()), 0);
    // The stores are made after the restart and before the start, because it is the start that
    // moves them.
    make_stores({ID1, ID2, broken, "not-a-library"});
    ASSERT_TRUE(start_and_wait());
    for (const char *kind : {"commits", "fs", "blocks"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(stored(kind, ID1));
        EXPECT_TRUE(stored(kind, broken));
        // A folder whose name is not a library id is left alone, although no Repo row mentions it.
        // ID2 has a valid id and no row, so its stores are the ones that go.
        EXPECT_TRUE(stored(kind, "not-a-library"));
        EXPECT_FALSE(stored(kind, ID2));
        EXPECT_TRUE(
            logs.contains(std::string("Moving ") + kind + " for deleted repo " + ID2 + "."));
    }
    EXPECT_EQ(rows("Repo", broken), 1);

    /* repo.db unreadable: no library is known, and none is taken for gone. */
    drop();
    ASSERT_EQ(g_rename((data() + "/repo.db").c_str(), (data() + "/repo.db.saved").c_str()), 0);
    // A folder in place of repo.db keeps SQLite from opening it, so the manager comes up without a
    // database. The session was dropped first so that the file was not in use while it was
    // renamed.
    ASSERT_EQ(g_mkdir((data() + "/repo.db").c_str(), 0755), 0);
    mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    ASSERT_EQ(mgr->db, nullptr);
    make_stores({unknown});
    ASSERT_TRUE(start_and_wait());
    for (const char *kind : {"commits", "fs", "blocks"}) {
        // This id has no row either and would have been moved like ID2 with a working database.
        // Without one, a missing row proves nothing.
        EXPECT_TRUE(stored(kind, unknown)) << kind;
        EXPECT_TRUE(stored(kind, broken)) << kind;
    }
    drop(); /* joins the session's threads while the capture still exists */
}

/* While another connection holds repo.db's write lock, every change that must
 * be stored reports the refusal, through RPC too, and the record keeps what
 * repo.db still says. */
TEST_F(RepoMgrTest, RefusedWritesAreReported)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    NimbRepo *repo = add_library(ID1, "lib");
    g_atomic_int_set(&session_->started, TRUE);
    // Fetched before the lock is taken, ready for the attempt to change the head.
    NimbBranch *master = nimb_branch_manager_get_branch(session_->branch_mgr, ID1, "master");
    ASSERT_NE(master, nullptr);
    // A value stored before the lock, so that the checks below can tell an unchanged address from
    // one that was cleared.
    ASSERT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://a"), 0);

    sqlite3 *other = NULL;
    ASSERT_EQ(sqlite3_open((data() + "/repo.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and not at the first write. The manager can
    // still read, but its own writes fail while this transaction is open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", NULL, NULL, NULL), SQLITE_OK);
    LogCapture logs;
    EXPECT_EQ(save_repo_property(mgr, ID1, "k", "v"), -1);
    EXPECT_EQ(nimb_repo_manager_set_repo_token(mgr, repo, "tok"), -1);
    EXPECT_EQ(nimb_repo_manager_set_repo_email(mgr, repo, "a@example.com"), -1);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "username", "alice"), -1);
    EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", "https://s"), -1);
    EXPECT_EQ(nimb_repo_set_readonly(repo), -1);
    EXPECT_EQ(nimb_repo_set_head(repo, master), -1);
    RepoRef added(nimb_repo_new(ID2, "new", NULL));
    EXPECT_EQ(nimb_repo_manager_add_repo(mgr, added.get()), -1);
    EXPECT_EQ(nimb_repo_manager_update_repos_server_host(mgr, "https://a", "https://b"), -1);
    // A GError pointer must be null when it is passed in. g_clear_error() frees the error and sets
    // the pointer back to null, so it can be used for the second call.
    GError *error = NULL;
    EXPECT_EQ(nimbrel_set_repo_token(ID1, "tok", &error), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, NIMBREL_ERR_INTERNAL);
    g_clear_error(&error);
    EXPECT_EQ(nimbrel_set_repo_property(ID1, "username", "alice", &error), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, NIMBREL_ERR_INTERNAL);
    g_clear_error(&error);

    // The fields still match repo.db. If a setter changed the record although its write failed,
    // the new value would seem to hold until the next restart and then vanish.
    EXPECT_EQ(repo->token, nullptr);
    EXPECT_EQ(repo->email, nullptr);
    EXPECT_EQ(repo->username, nullptr);
    EXPECT_EQ(str(repo->server_url), "https://a");
    EXPECT_FALSE(repo->is_readonly);
    EXPECT_STREQ(repo->head->name, "local");
    EXPECT_FALSE(nimb_repo_manager_repo_exists(mgr, ID2));

    // Ends the transaction and with it the lock. The calls repeated below now succeed, which ties
    // the refusals above to the lock.
    sqlite3_exec(other, "ROLLBACK", NULL, NULL, NULL);
    sqlite3_close(other);
    EXPECT_EQ(nimb_repo_manager_set_repo_token(mgr, repo, "tok"), 0);
    EXPECT_EQ(nimb_repo_set_head(repo, master), 0);
    // The same record that was refused can be added now, so the failed attempt left nothing of it
    // in the table.
    EXPECT_EQ(nimb_repo_manager_add_repo(mgr, added.get()), 0);
    nimb_branch_unref(master);
    mgr = restart();
    RepoRef reloaded = lookup(ID1);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(str(reloaded->token), "tok");
    EXPECT_STREQ(reloaded->head->name, "master");
}

/* A reference from a lookup keeps the record usable after the library is
 * removed; the last holder frees it. */
TEST_F(RepoMgrTest, RecordOutlivesItsRemoval)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    add_library(ID1, "lib");
    // This reference is separate from the one the table holds. Removal gives up the table's
    // reference, and the record lives on until this one is released.
    RepoRef held = lookup(ID1);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(nimb_repo_manager_del_repo(mgr, held.get()), 0);
    EXPECT_EQ(lookup(ID1), nullptr);
    // The getters return copies, which the GStr holders free. The head comes with a reference of
    // its own and has to be released by hand.
    GStr name(nimb_repo_get_name(held.get()));
    GStr worktree(nimb_repo_get_worktree(held.get()));
    EXPECT_EQ(str(name.get()), "lib");
    EXPECT_EQ(str(worktree.get()), wt() + "/lib");
    NimbBranch *head = nimb_repo_get_head(held.get());
    ASSERT_NE(head, nullptr);
    EXPECT_STREQ(head->name, "local");
    nimb_branch_unref(head);
}

/* RPC-style setters replace fields while other threads look the library up
 * and copy them, until the library is removed under them. Under the address
 * sanitizer a borrowed string or record freed by a setter or the removal
 * aborts the test. */
TEST_F(RepoMgrTest, FieldsAreCopiedSafelyWhileReplaced)
{
    NimbRepoManager *mgr = open_mgr();
    ASSERT_NE(mgr, nullptr);
    add_library(ID1, "lib");
    g_atomic_int_set(&session_->started, TRUE);
    // Its name differs from the numbers used as names below, so each round replaces the name
    // twice.
    NimbCommit *commit = make_commit(ID1, "renamed");

    std::atomic<bool> removed{false};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; t++) {
        readers.emplace_back([&] {
            for (;;) {
                // The flag is read before the lookup, so a reader leaves only after a lookup that
                // began once the removal was complete has found nothing. An empty lookup with the
                // flag still unset falls between the removal and the flag, and the reader tries
                // again.
                bool last = removed.load();
                RepoRef repo = lookup(ID1);
                if (!repo) {
                    if (last)
                        return;
                    continue;
                }
                // Each getter returns a copy that the reader frees. Some fields may be unset,
                // which does no harm, as g_free() accepts null.
                for (char *(*get)(NimbRepo *) :
                     {nimb_repo_get_name, nimb_repo_get_desc, nimb_repo_get_worktree,
                      nimb_repo_get_email, nimb_repo_get_username, nimb_repo_get_token,
                      nimb_repo_get_server_url, nimb_repo_get_transfer_url, nimb_repo_get_magic})
                    g_free(get(repo.get()));
                nimb_branch_unref(nimb_repo_get_head(repo.get()));
                g_free(nimb_repo_get_crypt(repo.get()));
                // Each pass fills a commit of its own, so the record is the one object that the
                // threads share here.
                NimbCommit *out = make_commit(ID1, "x");
                nimb_repo_to_commit(repo.get(), out);
                nimb_commit_unref(out);
                reads++;
            }
        });
    }
    // The writer's own reference keeps the record valid through the removal below, when the table
    // gives up its reference.
    RepoRef repo = lookup(ID1);
    for (int i = 0; i < 50; i++) {
        std::string n = std::to_string(i);
        EXPECT_EQ(nimb_repo_manager_set_repo_token(mgr, repo.get(), ("t" + n).c_str()), 0);
        EXPECT_EQ(nimb_repo_manager_set_repo_email(mgr, repo.get(), (n + "@x").c_str()), 0);
        EXPECT_EQ(
            nimb_repo_manager_set_repo_property(mgr, ID1, "server-url", ("https://s" + n).c_str()),
            0);
        EXPECT_EQ(nimb_repo_manager_set_repo_property(mgr, ID1, "username", n.c_str()), 0);
        nimb_repo_set_name(repo.get(), n.c_str());
        nimb_repo_from_commit(repo.get(), commit);
    }
    ASSERT_EQ(nimb_repo_manager_del_repo(mgr, repo.get()), 0);
    // Set after the removal has returned; set earlier, it could let a reader stop before it had
    // run against the removal itself.
    removed = true;
    // The threads use the flag, the counter and the fixture by reference, so they have to end
    // before the test does.
    for (auto &r : readers)
        r.join();
    EXPECT_GT(reads.load(), 0);
    nimb_commit_unref(commit);
}

/* The session's teardown stops and joins the repository manager's threads,
 * so nothing of them runs after the session is freed. A stopping clean-up
 * pass ends at its next rest and leaves the rest for the next pass. */
TEST_F(RepoMgrTest, TeardownJoinsTheBackgroundThreads)
{
    // Counts this process's threads with a given name, from the entries Linux keeps under
    // /proc/self/task. The text in "comm" ends with a line break, so one is added before
    // comparing. Linux keeps at most 15 characters of a thread name, and both names used here fit.
    auto named = [](const char *name) {
        int n = 0;
        GDir *dir = g_dir_open("/proc/self/task", 0, NULL);
        for (const char *tid; dir && (tid = g_dir_read_name(dir)) != NULL;) {
            std::string comm = read_file(std::string("/proc/self/task/") + tid + "/comm");
            n += comm == std::string(name) + "\n";
        }
        if (dir)
            g_dir_close(dir);
        return n;
    };
    ASSERT_NE(open_mgr(), nullptr);
    ASSERT_TRUE(start_and_wait());
    // The threads have to be seen running first; otherwise the zero counts after drop() would
    // prove nothing.
    EXPECT_EQ(named("nimb-store-gc"), 1);
    EXPECT_EQ(named("nimb-office-lk"), 1);
    drop();
    EXPECT_EQ(named("nimb-store-gc"), 0);
    EXPECT_EQ(named("nimb-office-lk"), 0);

    testsupport::TempDir store;
    std::string dir = store.sub("fs/s1/00");
    ASSERT_EQ(g_mkdir_with_parents(dir.c_str(), 0755), 0);
    // All 1,500 files lie in one object folder, so stopping part way must leave that folder in
    // place.
    for (int f = 0; f < 1500; f++)
        write_file(dir + "/" + std::to_string(f), "");
    guint64 deleted = cleanup_deleted_stores_by_type(
        store.path().c_str(), "fs", [](int, void *) -> gboolean { return FALSE; }, nullptr);
    // The first rest comes after file 1,001, and the callback answers FALSE there, which ends the
    // pass. The other 499 files stay for a later pass.
    EXPECT_EQ(deleted, 1001u);
    EXPECT_TRUE(path_exists(dir));
}
