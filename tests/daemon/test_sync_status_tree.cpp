/* Trees of syncing and synced paths. */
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

} // namespace
