/*
 * Runs the SQLite helper functions against a real database file in a temporary folder and checks
 * their return values together with the text they log. The DbTest cases start from an empty table
 * t and call insert3 when they need rows. Row queries go through count_cb, which keeps its count
 * in a StopAt owned by the test, so the function's result can be compared with the calls really
 * made. DbOpen does without the fixture, because there the open itself has to fail.
 */
#include "db.h"

#include "test-support.h"
#include "test-support.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;
using testsupport::TempDir;

namespace
{

class DbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path_ = tmp_.sub("test.db");
        ASSERT_EQ(sqlite_open_db(path_.c_str(), &db_), 0);
        ASSERT_EQ(sqlite_query_exec(db_, "CREATE TABLE t (k TEXT, n INTEGER, big INTEGER)", 0), 0);
    }
    // Runs before the members are destroyed, so the connection is closed while tmp_ still exists.
    void TearDown() override { sqlite_close_db(db_); }

    void insert3()
    {
        // Row i holds n = i and big = i * 2^40, which needs more than 32 bits. The cast comes
        // before the shift, and it also gives the variadic call the 64-bit argument that "int64"
        // announces.
        for (int i = 1; i <= 3; i++)
            ASSERT_EQ(sqlite_query_exec(db_, "INSERT INTO t VALUES (?, ?, ?)", 3, "string", "row",
                                        "int", i, "int64", (gint64) i << 40),
                      0);
    }

    TempDir tmp_;
    std::string path_;
    sqlite3 *db_ = nullptr;
};

struct StopAt {
    int stop_at; /* 0: never stop */
    int calls = 0;
};

// Counts the row before deciding, so the row that stops the walk is included: with stop_at 2, the
// first call gives 1 < 2 and goes on, the second 2 < 2 and stops.
gboolean count_cb(sqlite3_stmt *stmt, void *data)
{
    auto *s = static_cast<StopAt *>(data);
    s->calls++;
    return s->stop_at == 0 || s->calls < s->stop_at;
}

} // namespace

TEST_F(DbTest, ForeachCountsRowsUpToTheStop)
{
    // An empty result is 0, distinct from the -1 of a failed query.
    StopAt none{0};
    EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELECT n FROM t", count_cb, &none, 0), 0);

    insert3();
    struct {
        int stop_at;
        int expected;
    } cases[] = {{0, 3}, {2, 2}, {1, 1}};
    for (auto &c : cases) {
        StopAt s{c.stop_at};
        EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELECT n FROM t ORDER BY n", count_cb, &s, 0),
                  c.expected)
            << "stop at " << c.stop_at;
        EXPECT_EQ(s.calls, c.expected);
    }

    StopAt filtered{0};
    EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELECT n FROM t WHERE n > ? AND k = ?", count_cb,
                                          &filtered, 2, "int", 1, "string", "row"),
              2);
}

TEST_F(DbTest, ForeachOnALockedDatabaseFailsInsteadOfReportingPartialRows)
{
    insert3();
    sqlite3 *other;
    ASSERT_EQ(sqlite_open_db(path_.c_str(), &other), 0);
    // EXCLUSIVE takes the lock at once, without a write, so reads through db_ fail with
    // SQLITE_BUSY, the 5 in the log text.
    ASSERT_EQ(sqlite_query_exec(other, "BEGIN EXCLUSIVE", 0), 0);

    LogCapture logs;
    StopAt s{0};
    EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELECT n FROM t", count_cb, &s, 0), -1);
    EXPECT_TRUE(logs.contains("Couldn't execute query, error: 5->"));
    /* The other query functions read the lock as "no" and say why. */
    EXPECT_FALSE(sqlite_check_for_existence(db_, "SELECT 1 FROM t", 0));
    EXPECT_EQ(sqlite_query_exec(db_, "DELETE FROM t", 0), -1);

    ASSERT_EQ(sqlite_query_exec(other, "COMMIT", 0), 0);
    sqlite_close_db(other);
    // Three rows show both that COMMIT released the lock and that the refused DELETE removed
    // nothing.
    EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELECT n FROM t", count_cb, &s, 0), 3);
}

TEST_F(DbTest, BindsEveryTypeAndNullStrings)
{
    const gint64 big = G_GINT64_CONSTANT(1) << 50;
    ASSERT_EQ(sqlite_query_exec(db_, "INSERT INTO t VALUES (?, ?, ?)", 3, "string", NULL, "int", -7,
                                "int64", big),
              0);
    // IS NULL matches only a real NULL, so a NULL string stored as "" would fail here.
    EXPECT_TRUE(
        sqlite_check_for_existence(db_, "SELECT 1 FROM t WHERE k IS NULL AND n = ?", 1, "int", -7));
    EXPECT_TRUE(sqlite_check_for_existence(db_, "SELECT 1 FROM t WHERE big = ?", 1, "int64", big));
    EXPECT_FALSE(sqlite_check_for_existence(db_, "SELECT 1 FROM t WHERE n = ?", 1, "int", 8));
    EXPECT_EQ(sqlite_get_int(db_, "SELECT n FROM t"), -7);
    EXPECT_EQ(sqlite_get_int64(db_, "SELECT big FROM t"), big);
    EXPECT_EQ(sqlite_get_string(db_, "SELECT k FROM t"), nullptr);
}

TEST_F(DbTest, InvalidParameterTypeExecutesNothing)
{
    LogCapture logs;
    EXPECT_EQ(sqlite_query_exec(db_, "INSERT INTO t VALUES (?, 1, 1)", 1, "float", 1.5), -1);
    EXPECT_TRUE(logs.contains("BUG: invalid prep stmt parameter type float.\n"));
    EXPECT_TRUE(logs.contains("should not be reached"));
    // COUNT(*) gives a row even for an empty table, which keeps this 0 apart from the -1 of a
    // query without rows.
    EXPECT_EQ(sqlite_get_int(db_, "SELECT COUNT(*) FROM t"), 0);
}

TEST_F(DbTest, FailureValuesOfEachFunction)
{
    LogCapture logs;
    /* Syntax error: logged at preparation, every function fails. */
    EXPECT_FALSE(sqlite_check_for_existence(db_, "SELEC 1", 0));
    EXPECT_TRUE(logs.contains("Couldn't prepare query, error:1->'near \"SELEC\": syntax error'"));
    EXPECT_EQ(sqlite_query_exec(db_, "SELEC 1", 0), -1);
    EXPECT_EQ(sqlite_query_prepare(db_, "SELEC 1"), nullptr);
    StopAt s{0};
    EXPECT_EQ(sqlite_foreach_selected_row(db_, "SELEC 1", count_cb, &s, 0), -1);
    EXPECT_EQ(sqlite_get_int(db_, "SELEC 1"), 0);
    EXPECT_EQ(sqlite_get_int64(db_, "SELEC 1"), 0);
    EXPECT_EQ(sqlite_get_string(db_, "SELEC 1"), nullptr);

    /* Text without a statement, and a query without a row. */
    EXPECT_EQ(sqlite_get_int(db_, "-- nothing"), 0);
    EXPECT_EQ(sqlite_query_exec(db_, "", 0), -1);
    // The table is still empty: the query prepares but yields no row, hence -1, where a failed
    // preparation gave 0.
    EXPECT_EQ(sqlite_get_int(db_, "SELECT n FROM t"), -1);
    EXPECT_EQ(sqlite_get_int64(db_, "SELECT n FROM t"), -1);

    /* A statement that is not done after one step is not a success. */
    insert3();
    // The first step returns SQLITE_ROW, the 100 in the log, and not SQLITE_DONE.
    EXPECT_EQ(sqlite_query_exec(db_, "SELECT n FROM t", 0), -1);
    EXPECT_TRUE(logs.contains("Couldn't execute query, error: 100->"));
}

TEST_F(DbTest, PreparedStatementStaysWithTheCaller)
{
    insert3();
    sqlite3_stmt *stmt = sqlite_query_prepare(db_, "SELECT n FROM t WHERE n = ?");
    ASSERT_NE(stmt, nullptr);
    for (int i = 1; i <= 3; i++) {
        sqlite3_bind_int(stmt, 1, i);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), i);
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
        // round depends on this.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);

    ASSERT_EQ(sqlite_begin_transaction(db_), 0);
    ASSERT_EQ(sqlite_query_exec(db_, "DELETE FROM t WHERE n = 1", 0), 0);
    ASSERT_EQ(sqlite_end_transaction(db_), 0);
    char *k = sqlite_get_string(db_, "SELECT k FROM t ORDER BY n");
    EXPECT_STREQ(k, "row");
    g_free(k);
}

TEST(DbOpen, MissingFolderFailsWithWarning)
{
    TempDir tmp;
    LogCapture logs;
    // A non-null start value proves that the failed open itself sets the pointer to null.
    sqlite3 *db = reinterpret_cast<sqlite3 *>(1);
    std::string path = tmp.sub("no/such/dir/x.db");
    EXPECT_EQ(sqlite_open_db(path.c_str(), &db), -1);
    EXPECT_EQ(db, nullptr);
    EXPECT_TRUE(logs.contains("Couldn't open database:'" + path + "', "));
}
