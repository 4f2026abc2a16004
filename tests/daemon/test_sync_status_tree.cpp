/* Trees of syncing and synced paths. */
#include "filelock-mgr.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "session-fixture.h"
#include "sync-status-tree.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const int DIR_MODE = 040755;
const int FILE_MODE = 0100644;

struct Tree {
    SyncStatusTree *t = sync_status_tree_new();
    ~Tree() { sync_status_tree_free(t); }
    bool has(const char *p) { return sync_status_tree_exists(t, p); }
};

TEST(SyncStatusTree, FoldersExistWhilePathsBelowThem)
{
    Tree tree;
    sync_status_tree_add(tree.t, "a/b/c/d", FILE_MODE);
    EXPECT_TRUE(tree.has("a"));
    EXPECT_TRUE(tree.has("a/b"));
    EXPECT_TRUE(tree.has("a/b/c/d"));
    EXPECT_FALSE(tree.has("a/b/c/d/e")); /* below a file */
    EXPECT_FALSE(tree.has("a/x"));
    EXPECT_FALSE(tree.has(""));

    sync_status_tree_add(tree.t, "a/b/e", FILE_MODE);
    sync_status_tree_del(tree.t, "a/b/c/d");
    EXPECT_FALSE(tree.has("a/b/c")); /* emptied folders go */
    EXPECT_TRUE(tree.has("a/b"));
    sync_status_tree_del(tree.t, "a/b/e");
    EXPECT_FALSE(tree.has("a"));
    EXPECT_EQ(g_hash_table_size(tree.t->root->dirents), 0u);
}

TEST(SyncStatusTree, FolderPathsAndExistingEntries)
{
    Tree tree;
    sync_status_tree_add(tree.t, "dir", DIR_MODE);
    EXPECT_TRUE(tree.has("dir"));
    sync_status_tree_add(tree.t, "dir/f", FILE_MODE);
    /* A folder with something below it stays. */
    sync_status_tree_del(tree.t, "dir");
    EXPECT_TRUE(tree.has("dir/f"));

    /* An existing file entry is never turned into a folder. */
    sync_status_tree_add(tree.t, "file", FILE_MODE);
    sync_status_tree_add(tree.t, "file/sub", FILE_MODE);
    EXPECT_FALSE(tree.has("file/sub"));
    EXPECT_TRUE(tree.has("file"));
    sync_status_tree_del(tree.t, "missing/x");
    EXPECT_TRUE(tree.has("file"));
}

class ActivePathsTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(open_prepared(), nullptr);
        RepoRef repo(nimb_repo_new(REPO, "lib", ""));
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo.get()), 0);
        table = active_paths_new(session_);
    }
    void TearDown() override
    {
        active_paths_free(table);
        SessionTest::TearDown();
    }
    PathSyncStatus file(const char *p) { return active_paths_lookup(table, REPO, p, FALSE); }
    PathSyncStatus dir(const char *p) { return active_paths_lookup(table, REPO, p, TRUE); }

    const char *REPO = "0b2a6a4c-1f2e-4c3d-9e8f-0123456789ab";
    ActivePaths *table = nullptr;
};

TEST_F(ActivePathsTest, FolderStatusFollowsWhatLiesBelow)
{
    active_paths_update(table, REPO, "a/x", FILE_MODE, SYNC_STATUS_SYNCING);
    active_paths_update(table, REPO, "a/y", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(dir("a"), SYNC_STATUS_SYNCING);
    EXPECT_EQ(file("a"), SYNC_STATUS_NONE);
    active_paths_update(table, REPO, "a/x", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(dir("a"), SYNC_STATUS_SYNCED);
    EXPECT_EQ(file("a/x"), SYNC_STATUS_SYNCED);

    active_paths_update(table, REPO, "a/b/c/d", FILE_MODE, SYNC_STATUS_ERROR);
    EXPECT_EQ(dir("a/b"), SYNC_STATUS_NONE); /* errors are not in the trees */
    EXPECT_EQ(file("a/b/c/d"), SYNC_STATUS_ERROR);

    active_paths_delete(table, REPO, "a/x");
    active_paths_delete(table, REPO, "a/y");
    EXPECT_EQ(dir("a"), SYNC_STATUS_NONE);

    {
        testsupport::LogCapture log;
        active_paths_update(table, REPO, "z", FILE_MODE, 0);
        active_paths_update(table, REPO, "z", FILE_MODE, 9);
        active_paths_update(table, NULL, "z", FILE_MODE, SYNC_STATUS_SYNCED);
        EXPECT_EQ(log.count("BUG: invalid sync status"), 2);
        EXPECT_TRUE(log.contains("BUG: empty repo_id or path."));
    }
    EXPECT_EQ(file("z"), SYNC_STATUS_NONE);

    /* Unknown libraries get no record. */
    const char *other = "1c3b7b5d-2a3f-4d4e-8f9a-123456789abc";
    active_paths_update(table, other, "f", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(active_paths_lookup(table, other, "f", FALSE), SYNC_STATUS_NONE);

    active_paths_remove_info(table, REPO);
    EXPECT_EQ(file("a/b/c/d"), SYNC_STATUS_NONE);
}

/* The word the client gets for paths in every state, and for the root. */
class StatusWordTest : public ActivePathsTest
{
protected:
    std::string word(const char *path, bool is_dir, const PathSyncFacts &f)
    {
        char *w = active_paths_get_status_word(table, REPO, path, is_dir, &f);
        std::string out = w ? w : "<null>";
        g_free(w);
        return out;
    }
    PathSyncFacts idle{FALSE, TRUE, FALSE, FALSE, TRUE};
};

TEST_F(StatusWordTest, PathsInEachState)
{
    FolderPerm ro = {(char *) "/ro", (char *) "r"};
    ASSERT_EQ(
        nimb_repo_manager_update_folder_perm(session_->repo_mgr, REPO, FOLDER_PERM_TYPE_USER, &ro),
        0);
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, REPO, "theirs", 0);
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, REPO, "mine", 1);

    struct Reported {
        const char *path;
        int mode, status;
    } reported[] = {
        {"busy/f", FILE_MODE, SYNC_STATUS_SYNCING},  {"done/f", FILE_MODE, SYNC_STATUS_SYNCED},
        {"bad", FILE_MODE, SYNC_STATUS_ERROR},       {"skip", DIR_MODE, SYNC_STATUS_IGNORED},
        {"ro/f", FILE_MODE, SYNC_STATUS_SYNCED},     {"theirs", FILE_MODE, SYNC_STATUS_SYNCED},
        {"mine", FILE_MODE, SYNC_STATUS_SYNCED},     {"deep/b/c/d", FILE_MODE, SYNC_STATUS_SYNCED},
        {"mixed/x", FILE_MODE, SYNC_STATUS_SYNCING}, {"mixed/y", FILE_MODE, SYNC_STATUS_SYNCED},
    };
    for (const auto &r : reported)
        active_paths_update(table, REPO, r.path, r.mode, r.status);

    struct Case {
        const char *path;
        bool is_dir;
        const char *word;
    } cases[] = {
        {"busy/f", false, "syncing"},    {"busy", true, "syncing"},  {"done/f", false, "synced"},
        {"done", true, "synced"},        {"bad", false, "error"},    {"skip", true, "ignored"},
        {"ro/f", false, "readonly"},     {"ro", true, "readonly"},   {"theirs", false, "locked"},
        {"mine", false, "locked_by_me"}, {"deep/b", true, "synced"}, {"deep/b", false, "none"},
        {"mixed", true, "syncing"},      {"unknown", false, "none"}, {"unknown", true, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(word(c.path, c.is_dir, idle), c.word) << c.path << (c.is_dir ? "/" : "");

    /* A latched error hides every path's status and shows on the root. */
    PathSyncFacts latched = idle;
    latched.error_latched = TRUE;
    EXPECT_EQ(word("done/f", false, latched), "none");
    EXPECT_EQ(word("", true, latched), "error");

    testsupport::LogCapture log;
    EXPECT_EQ(word(nullptr, false, idle), "<null>");
    EXPECT_TRUE(log.contains("BUG: empty repo_id or path."));
}

TEST_F(StatusWordTest, RootFollowsTheLibrarysSyncing)
{
    /* error_latched, auto_sync_enabled, in_sync, task_transferring, head_known */
    struct Case {
        PathSyncFacts facts;
        const char *word;
    } cases[] = {
        {{FALSE, TRUE, FALSE, FALSE, FALSE}, "none"},  /* head never learnt */
        {{FALSE, TRUE, FALSE, FALSE, TRUE}, "synced"}, /* idle */
        {{FALSE, TRUE, TRUE, TRUE, FALSE}, "syncing"}, /* uploading, say */
        {{FALSE, TRUE, TRUE, FALSE, FALSE}, "synced"}, /* initializing */
        {{FALSE, FALSE, TRUE, TRUE, TRUE}, "paused"},  /* the daemon's switch off */
        {{TRUE, FALSE, FALSE, FALSE, TRUE}, "error"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(word("", true, c.facts), c.word);

    /* The library's own switch, and a read-only library. */
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, REPO));
        repo->auto_sync = 0;
    }
    EXPECT_EQ(word("", true, idle), "paused");
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, REPO));
        repo->auto_sync = 1;
        repo->is_readonly = TRUE;
    }
    EXPECT_EQ(word("", true, idle), "readonly");

    char *w = active_paths_get_status_word(table, "1c3b7b5d-2a3f-4d4e-8f9a-123456789abc", "", TRUE,
                                           &idle);
    EXPECT_STREQ(w, "none");
    g_free(w);
}

TEST_F(ActivePathsTest, ListsEveryPathAsJson)
{
    active_paths_update(table, REPO, "a", FILE_MODE, SYNC_STATUS_SYNCED);
    active_paths_update(table, REPO, "b", FILE_MODE, SYNC_STATUS_LOCKED_BY_ME);
    EXPECT_EQ(active_paths_number(table), 2u);
    char *text = active_paths_list_json(table);
    ASSERT_NE(text, nullptr);
    std::string json = text;
    g_free(text);
    EXPECT_NE(json.find("\"repo_id\": \"" + std::string(REPO) + "\""), std::string::npos);
    EXPECT_NE(json.find("\"path\": \"b\""), std::string::npos);
    EXPECT_NE(json.find("\"status\": \"locked_by_me\""), std::string::npos);
}

} // namespace
