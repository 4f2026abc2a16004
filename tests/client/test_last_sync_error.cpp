// The remembered sync errors in "sync_error.db": what each operation stores
// under the current account, what survives a restart, and a database that
// cannot be opened.
#include "client-test-support.h"

#include "configurator.h"
#include "last-sync-error.h"

#include <QtTest>

#include <sqlite3.h>

namespace
{

const QString kRepo1 = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const QString kRepo2 = "7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";
// Another account's signature: its rows must stay apart.
const char kOtherSig[] = "abc1234";

// The database file as another program sees it.
class RawDb
{
public:
    explicit RawDb(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool exec(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == 0; }
    // The rows of `sql`, each as its columns joined by "|".
    QStringList rows(const char *sql)
    {
        QStringList out;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return {"<error>"};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList cols;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                cols << QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
            out << cols.join('|');
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3 *db_ = nullptr;
};

QString dbPath(const TestHome &home)
{
    return home.path("sync/Amberstrand/.amberstrand-data/sync_error.db");
}

} // namespace

class LastSyncErrorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void operationsKeepToTheCurrentAccount();
    void rowsOutliveARestart();
    void unopenableDatabaseEndsTheClient();
};

void LastSyncErrorTest::operationsKeepToTheCurrentAccount()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    LastSyncError *errors = LastSyncError::instance();

    // Not started: nothing is written, reads give the defaults.
    errors->flagRepoSyncError(kRepo1, 4);
    errors->saveLatestErrorID(3);
    QCOMPARE(errors->getRepoSyncError(kRepo1), -1);
    QCOMPARE(errors->getLastSyncErrorID(), 0);
    QVERIFY(!QFileInfo::exists(dbPath(home)));

    errors->start();
    QVERIFY(QFileInfo::exists(dbPath(home)));
    {
        RawDb raw(dbPath(home));
        QVERIFY(raw.exec("INSERT INTO SyncErrorID VALUES (77, 'abc1234')"));
        QVERIFY(raw.exec("INSERT INTO RepoSyncError VALUES ('abc1234', "
                         "'0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11', 35)"));
    }
    // Without an account everything goes under the empty signature.
    QCOMPARE(errors->getLastSyncErrorID(), 0);
    QCOMPARE(errors->getRepoSyncError(kRepo1), -1);
    errors->saveLatestErrorID(7);
    errors->saveLatestErrorID(9);
    QCOMPARE(errors->getLastSyncErrorID(), 9);

    // A later flag replaces an earlier one; values are quoted, not SQL.
    errors->flagRepoSyncError(kRepo1, 4);
    errors->flagRepoSyncError(kRepo1, 9);
    errors->flagRepoSyncError(kRepo2, 30);
    errors->flagRepoSyncError("it's'); DROP TABLE RepoSyncError; --", 31);
    QCOMPARE(errors->getRepoSyncError(kRepo1), 9);
    QCOMPARE(errors->getRepoSyncError(kRepo2), 30);
    QCOMPARE(errors->getRepoSyncError("it's'); DROP TABLE RepoSyncError; --"), 31);

    errors->cleanRepoSyncErrors(kRepo1);
    QCOMPARE(errors->getRepoSyncError(kRepo1), -1);
    QCOMPARE(errors->getRepoSyncError(kRepo2), 30);
    errors->cleanAllSyncErrors();
    QCOMPARE(errors->getRepoSyncError(kRepo2), -1);

    // The other account's rows were never touched.
    RawDb raw(dbPath(home));
    QCOMPARE(raw.rows("SELECT accountsig, id FROM SyncErrorID ORDER BY accountsig"),
             (QStringList{"|9", "abc1234|77"}));
    QCOMPARE(raw.rows("SELECT * FROM RepoSyncError"),
             QStringList{QString(kOtherSig) + "|" + kRepo1 + "|35"});
}

void LastSyncErrorTest::rowsOutliveARestart()
{
    TestHome home(kPreconfigure);
    {
        BoxAnswers boxes;
        TestApplet applet(&boxes);
        applet->configurator()->checkInit();
        LastSyncError::instance()->start();
        LastSyncError::instance()->flagRepoSyncError(kRepo1, 37);
        LastSyncError::instance()->saveLatestErrorID(12);
        // A second start takes the place of the first connection.
        LastSyncError::instance()->start();
        LastSyncError::instance()->flagRepoSyncError(kRepo2, 0);
    }
    resetProcessSingletons();
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    LastSyncError::instance()->start();
    QCOMPARE(LastSyncError::instance()->getRepoSyncError(kRepo1), 37);
    QCOMPARE(LastSyncError::instance()->getRepoSyncError(kRepo2), 0);
    QCOMPARE(LastSyncError::instance()->getLastSyncErrorID(), 12);
}

void LastSyncErrorTest::unopenableDatabaseEndsTheClient()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QVERIFY(QDir().mkpath(dbPath(home)));

    LastSyncError::instance()->start();
    QCOMPARE(boxes.texts, QStringList{"failed to open sync error id database"});
    // Nothing is stored, and nothing fails on the way out.
    LastSyncError::instance()->flagRepoSyncError(kRepo1, 4);
    QCOMPARE(LastSyncError::instance()->getRepoSyncError(kRepo1), -1);
    QCOMPARE(runEventLoopOnce(), 1);
}

QTEST_MAIN(LastSyncErrorTest)
#include "test_last_sync_error.moc"
