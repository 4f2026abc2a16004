/* Trees of syncing and synced paths. */
#include "repo-mgr.h"
#include "session-fixture.h"
#include "sync-status-tree.h"

#include <gtest/gtest.h>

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

} // namespace
