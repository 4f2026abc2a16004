// The JSON view and the client's SQLite helpers on a real database file.
#include "json-utils.h"
#include "sqlite-utils.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The default of -1 never equals a list size, so such a walk runs through all rows.
struct Walk {
    int stop_after = -1;
    QStringList seen;
};

// Row callback of sqlite_foreach_selected_row; returning false ends the walk. The row is stored
// before the check, so with stop_after 2 the walk has seen "a" and "b" when it stops, and both are
// counted.
bool collect(sqlite3_stmt *stmt, void *data)
{
    auto *walk = static_cast<Walk *>(data);
    walk->seen << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    return walk->seen.size() != walk->stop_after;
}

} // namespace

class JsonSqliteTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jsonGetters();
    void sqliteWalk();
    void sqliteBusyEndsWalk();
};

void JsonSqliteTest::jsonGetters()
{
    json_error_t err;
    json_t *root = json_loads(R"({"s": "t\u00e9xt", "i": 7, "r": 2.5, "t": true, "f": false,
                                  "st": "true", "z": 0, "o": {"a": 1}, "n": null})",
                              0, &err);
    QVERIFY(root);
    const Json j(root);
    QCOMPARE(j.getString("s"), QString::fromUtf8("t\xc3\xa9xt"));
    // A value of another type reads like a missing one. For getLong that holds for the real too:
    // 2.5 gives 0, not 2.
    QVERIFY(j.getString("i").isNull());
    QVERIFY(j.getString("missing").isNull());
    QCOMPARE(j.getLong("i"), 7);
    QCOMPARE(j.getLong("r"), 0);
    QCOMPARE(j.getLong("s"), 0);
    // Integers count as true unless zero. The string "true", the real 2.5, null and a missing key
    // are all false.
    const QList<QPair<const char *, bool>> bools = {
        {"t", true},   {"f", false}, {"i", true},  {"z", false},
        {"st", false}, {"r", false}, {"n", false}, {"missing", false},
    };
    for (const auto &b : bools)
        QVERIFY2(j.getBool(b.first) == b.second, b.first);
    // Compares pointers: getObject hands out the node inside root, not a copy, so it lives no
    // longer than root.
    QCOMPARE(j.getObject("o"), json_object_get(root, "o"));
    QVERIFY(!j.getObject("i"));

    const Json none(nullptr);
    QVERIFY(none.getString("s").isNull());
    QCOMPARE(none.getLong("i"), 0);
    QVERIFY(!none.getBool("t"));
    QVERIFY(!none.getObject("o"));
    json_decref(root);
}

void JsonSqliteTest::sqliteWalk()
{
    QTemporaryDir dir;
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.filePath("t.db")).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite_query_exec(db, "CREATE TABLE T (k TEXT PRIMARY KEY)"), 0);
    QCOMPARE(sqlite_query_exec(db, "INSERT INTO T VALUES ('a'), ('b'), ('c')"), 0);
    QCOMPARE(sqlite_query_exec(db, "INSERT INTO T VALUES ('a')"), -1); // constraint

    struct Case {
        const char *sql;
        int stop_after;
        int want;
        QStringList seen;
    };
    // want is the number of rows passed to the callback, the one that stops the walk included; no
    // match is 0. SQL that cannot be prepared gives -1, and so does blank SQL, for which SQLite
    // reports success but makes no statement.
    const QList<Case> cases = {
        {"SELECT k FROM T ORDER BY k", -1, 3, {"a", "b", "c"}},
        {"SELECT k FROM T ORDER BY k", 2, 2, {"a", "b"}},
        {"SELECT k FROM T WHERE k = 'x'", -1, 0, {}},
        {"SELEC k FROM T", -1, -1, {}},
        {"   ", -1, -1, {}},
        {"SELECT k FROM Missing", -1, -1, {}},
    };
    for (const Case &c : cases) {
        Walk walk;
        walk.stop_after = c.stop_after;
        QCOMPARE(sqlite_foreach_selected_row(db, c.sql, collect, &walk), c.want);
        QCOMPARE(walk.seen, c.seen);
    }
    sqlite3_close(db);
}

void JsonSqliteTest::sqliteBusyEndsWalk()
{
    // A reader whose step meets another connection's exclusive lock ends the
    // walk with what it counted, not with a failure.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("t.db"));
    sqlite3 *reader = nullptr, *writer = nullptr;
    QCOMPARE(sqlite3_open(path.constData(), &reader), SQLITE_OK);
    QCOMPARE(sqlite3_open(path.constData(), &writer), SQLITE_OK);
    QCOMPARE(sqlite_query_exec(reader, "CREATE TABLE T (k TEXT)"), 0);
    QCOMPARE(sqlite_query_exec(reader, "INSERT INTO T VALUES ('a')"), 0);
    Walk warm;
    // By now this connection has loaded the schema, so the same SELECT can be prepared again under
    // the lock and meets it in the step. A failure to prepare would give -1 instead of 0.
    QCOMPARE(sqlite_foreach_selected_row(reader, "SELECT k FROM T", collect, &warm), 1);
    QCOMPARE(sqlite_query_exec(writer, "BEGIN EXCLUSIVE"), 0);
    Walk walk;
    QCOMPARE(sqlite_foreach_selected_row(reader, "SELECT k FROM T", collect, &walk), 0);
    // Releases the lock before both connections are closed.
    QCOMPARE(sqlite_query_exec(writer, "COMMIT"), 0);
    sqlite3_close(writer);
    sqlite3_close(reader);
}

QTEST_MAIN(JsonSqliteTest)
#include "test_json_sqlite.moc"
