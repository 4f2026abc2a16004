/* Branches in a real branch.db: add, update, read, list, delete, the
 * "fetch_head" rule and failed statements. */
#include <gtest/gtest.h>

#include "branch-mgr.h"
#include "nimbrel-session.h"
#include "test-support.h"

#include <sqlite3.h>

#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace
{

// Two libraries and two commits are enough to show that a row is found by name and repo id
// together: the same name under OTHER must stay apart from the one under REPO.
const char *REPO = "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f";
const char *OTHER = "00000000-1111-4222-8333-444444444444";
const char *C1 = "1111111111111111111111111111111111111111";
const char *C2 = "2222222222222222222222222222222222222222";

/* One data folder with its manager. */
class BranchDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nimbrel_session_set_store_env();
        session_.nimb_dir = g_strdup(dir_.path().c_str());
        mgr_ = nimb_branch_manager_new(&session_);
        ASSERT_EQ(nimb_branch_manager_init(mgr_), 0);
    }
    void TearDown() override
    {
        // The manager goes first, while the session it was created with still holds nimb_dir. The
        // folder itself outlives both, since dir_ is destroyed with the fixture, after TearDown.
        nimb_branch_manager_free(mgr_);
        g_free(session_.nimb_dir);
    }

    /* Rows of the table for (name, repo), read over a connection of our own. */
    std::vector<std::string> rows(const char *name, const char *repo)
    {
        sqlite3 *db = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // void functions.
        EXPECT_EQ(sqlite3_open(dir_.sub("branch.db").c_str(), &db), SQLITE_OK);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT commit_id FROM Branch WHERE name=? AND repo_id=?", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, repo, -1, SQLITE_TRANSIENT);
        std::vector<std::string> out;
        // SQLite owns the column text and may drop it at the next step, so it is copied into a
        // string. A duplicate row would show as a second element.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out.push_back((const char *) sqlite3_column_text(stmt, 0));
        // Finalize comes before close: sqlite3_close refuses with SQLITE_BUSY while a statement is
        // still open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    // Changes the database behind the manager's back, over a second connection that is closed
    // before the manager is used again. A failed ASSERT leaves just this helper, so the calling
    // test goes on.
    void exec_own(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(dir_.sub("branch.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    int add(const char *name, const char *repo, const char *commit)
    {
        NimbBranch *b = nimb_branch_new(name, repo, commit);
        int ret = nimb_branch_manager_add_branch(mgr_, b);
        nimb_branch_unref(b);
        return ret;
    }

    // Takes repo before name, the reverse of add. A missing branch gives "", and found_name is
    // then left untouched. That argument matters for "fetch_head", where the branch returned has
    // another name than the one asked for.
    std::string get(const char *repo, const char *name, std::string *found_name = nullptr)
    {
        NimbBranch *b = nimb_branch_manager_get_branch(mgr_, repo, name);
        if (!b)
            return "";
        std::string commit = b->commit_id;
        EXPECT_STREQ(b->repo_id, repo);
        if (found_name)
            *found_name = b->name;
        nimb_branch_unref(b);
        return commit;
    }

    testsupport::TempDir dir_;
    NimbrelSession session_{};
    NimbBranchManager *mgr_ = nullptr;
};

} // namespace

TEST(BranchRecord, RefCountAndSetCommit)
{
    NimbBranch *b = nimb_branch_new("local", REPO, C1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ref, 1);
    EXPECT_STREQ(b->name, "local");
    EXPECT_STREQ(b->repo_id, REPO);
    // The count goes from 1 to 2 here and back to 1 after the first unref, which is why b may
    // still be read at that point.
    EXPECT_EQ(nimb_branch_ref(b), b);
    nimb_branch_set_commit(b, C2);
    EXPECT_STREQ(b->commit_id, C2);
    nimb_branch_unref(b);
    EXPECT_EQ(b->ref, 1);
    nimb_branch_unref(b);
    nimb_branch_unref(nullptr);
    nimb_branch_free(nimb_branch_new("master", REPO, C1));
    EXPECT_EQ(nimb_branch_new(nullptr, REPO, C1), nullptr);
}

TEST_F(BranchDb, AddUpdateGetDelete)
{
    EXPECT_EQ(add("local", REPO, C1), 0);
    EXPECT_EQ(get(REPO, "local"), C1);
    EXPECT_EQ(get(OTHER, "local"), "");
    EXPECT_TRUE(nimb_branch_manager_branch_exists(mgr_, REPO, "local"));
    EXPECT_FALSE(nimb_branch_manager_branch_exists(mgr_, REPO, "master"));

    /* Adding again moves the one row. */
    EXPECT_EQ(add("local", REPO, C2), 0);
    EXPECT_EQ(rows("local", REPO), std::vector<std::string>{C2});

    NimbBranch *b = nimb_branch_manager_get_branch(mgr_, REPO, "local");
    ASSERT_NE(b, nullptr);
    nimb_branch_set_commit(b, C1);
    EXPECT_EQ(nimb_branch_manager_update_branch(mgr_, b), 0);
    nimb_branch_unref(b);
    EXPECT_EQ(get(REPO, "local"), C1);

    /* Updating a branch that was never added creates nothing. */
    b = nimb_branch_new("master", OTHER, C1);
    EXPECT_EQ(nimb_branch_manager_update_branch(mgr_, b), 0);
    nimb_branch_unref(b);
    EXPECT_TRUE(rows("master", OTHER).empty());

    EXPECT_EQ(nimb_branch_manager_del_branch(mgr_, REPO, "local"), 0);
    EXPECT_EQ(get(REPO, "local"), "");
    // Deleting a row that is already gone is a success: 0 means the statement ran, not that it
    // removed something.
    EXPECT_EQ(nimb_branch_manager_del_branch(mgr_, REPO, "local"), 0);

    /* An empty stored commit id reads as no branch. */
    exec_own("INSERT INTO Branch VALUES ('master', '5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f', '')");
    EXPECT_EQ(get(REPO, "master"), "");
}

// "fetch_head" is resolved at reading time: no branch gives nothing, master alone gives C1, and
// once local exists it wins with C2 although master is still there.
TEST_F(BranchDb, FetchHead)
{
    std::string name;
    EXPECT_EQ(get(REPO, "fetch_head"), "");

    ASSERT_EQ(add("master", REPO, C1), 0);
    EXPECT_EQ(get(REPO, "fetch_head", &name), C1);
    EXPECT_EQ(name, "master");

    ASSERT_EQ(add("local", REPO, C2), 0);
    EXPECT_EQ(get(REPO, "fetch_head", &name), C2);
    EXPECT_EQ(name, "local");
}

TEST_F(BranchDb, List)
{
    EXPECT_EQ(nimb_branch_manager_get_branch_list(mgr_, REPO), nullptr);

    ASSERT_EQ(add("local", REPO, C1), 0);
    ASSERT_EQ(add("master", REPO, C2), 0);
    ASSERT_EQ(add("local", OTHER, C2), 0);
    GList *list = nimb_branch_manager_get_branch_list(mgr_, REPO);
    // ASSERT, as list->next is read below. Three rows were added, but the one under OTHER must not
    // be counted. Insertion order and name order agree here, so the checks below fit either.
    ASSERT_EQ(g_list_length(list), 2u);
    auto *first = static_cast<NimbBranch *>(list->data);
    auto *second = static_cast<NimbBranch *>(list->next->data);
    EXPECT_STREQ(first->name, "local");
    EXPECT_STREQ(first->commit_id, C1);
    EXPECT_STREQ(second->name, "master");
    EXPECT_STREQ(second->commit_id, C2);
    EXPECT_STREQ(second->repo_id, REPO);
    nimb_branch_list_free(list);
}

/* Writers of one branch on several threads still leave one row. */
TEST_F(BranchDb, ConcurrentAddsKeepOneRow)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
        threads.emplace_back([this, t] {
            // t + i alternates between odd and even, so each thread writes both commits. The last
            // writer depends on scheduling, so the row count is checked and not the commit.
            for (int i = 0; i < 25; i++)
                EXPECT_EQ(add("master", REPO, (t + i) % 2 ? C1 : C2), 0);
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(rows("master", REPO).size(), 1u);
}

TEST_F(BranchDb, FailedStatementsAreReported)
{
    ASSERT_EQ(add("local", REPO, C1), 0);
    exec_own("DROP TABLE Branch");

    EXPECT_EQ(add("local", REPO, C2), -1);
    NimbBranch *b = nimb_branch_new("local", REPO, C2);
    EXPECT_EQ(nimb_branch_manager_update_branch(mgr_, b), -1);
    nimb_branch_unref(b);
    EXPECT_EQ(nimb_branch_manager_del_branch(mgr_, REPO, "local"), -1);
    // Writers report the failure as -1, while the readers give the same answer as for a branch
    // that does not exist.
    EXPECT_EQ(get(REPO, "local"), "");
    EXPECT_EQ(nimb_branch_manager_get_branch_list(mgr_, REPO), nullptr);
    EXPECT_FALSE(nimb_branch_manager_branch_exists(mgr_, REPO, "local"));
}

TEST(BranchInit, UnopenableDatabase)
{
    nimbrel_session_set_store_env();
    NimbrelSession session{};
    session.nimb_dir = g_strdup("/nonexistent/folder/for/branches");
    NimbBranchManager *mgr = nimb_branch_manager_new(&session);
    // SQLite creates a missing file but not missing folders, so the open fails.
    EXPECT_EQ(nimb_branch_manager_init(mgr), -1);
    EXPECT_EQ(mgr->db, nullptr);
    /* Without a database every statement fails cleanly. */
    NimbBranch *b = nimb_branch_new("local", REPO, C1);
    EXPECT_EQ(nimb_branch_manager_add_branch(mgr, b), -1);
    EXPECT_EQ(nimb_branch_manager_update_branch(mgr, b), -1);
    nimb_branch_unref(b);
    EXPECT_EQ(nimb_branch_manager_get_branch(mgr, REPO, "fetch_head"), nullptr);
    EXPECT_EQ(nimb_branch_manager_get_branch_list(mgr, REPO), nullptr);
    // Freeing has to work after a failed init too, with db still null.
    nimb_branch_manager_free(mgr);
    g_free(session.nimb_dir);
}
