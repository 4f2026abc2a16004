// The account manager on real "accounts.db" files: loading (order, an older
// file migrated, stored server information), a file that cannot be opened
// or is no database, switching, removing and replacing accounts with their
// rows, logging out when the server refuses the token, and quitting; with
// the real daemon where the manager calls it (sync tokens, the library's
// account, the application's start-up account steps).
#include "account-test-support.h"
#include "api-test-support.h"
#include "client-test-support.h"
#include "modal.h"
#include "daemon-test-support.h"

#include "account-manager.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

namespace
{

// Drives the account manager against real SQLite files and compares three results of each action:
// the list in memory, the stored rows, and the signals, boxes and log messages. Tests without the
// daemon mostly go through ManagerFixture, whose start() must run before its manager pointer or
// database path is used. Tests that need an existing file plant it with execSql after the
// configurator has made the client's folder and before the manager starts. The last two tests
// start the whole application and wait for the daemon before they look at anything.
const int kAnswerLimitMs = 60000;
const char kLibraryA[] = "1a2b3c4d-0000-4000-8000-00000000000a";
const char kLibraryB[] = "1a2b3c4d-0000-4000-8000-00000000000b";
const char kLibraryC[] = "1a2b3c4d-0000-4000-8000-00000000000c";

// The key is the pair of url and user name, so the same user may appear on two servers. The flags
// and the second-factor token have no column here; the manager has to add them when it loads such
// a file.
const char kOldAccountsTable[] = "CREATE TABLE Accounts (url VARCHAR(24), username VARCHAR(15), "
                                 "token VARCHAR(40), lastVisited INTEGER, "
                                 "PRIMARY KEY(url, username))";
// Each row belongs to the account with the same url and user name. The cascades make the rows
// follow when that account is removed or renamed, but SQLite applies them only on a connection
// that has foreign keys switched on.
const char kServerInfoTable[] =
    "CREATE TABLE ServerInfo (key TEXT NOT NULL, value TEXT, url VARCHAR(24), username "
    "VARCHAR(15), PRIMARY KEY(url, username, key), FOREIGN KEY(url, username) REFERENCES "
    "Accounts(url, username) ON DELETE CASCADE ON UPDATE CASCADE )";

QString dbPath(NimbrelApplet &applet)
{
    return QDir(applet.configurator()->nimbrelDir()).filePath("accounts.db");
}

// Runs `sqls` on a connection of its own; false (with a warning) when one
// fails.
bool execSql(const QString &path, const QStringList &sqls)
{
    sqlite3 *db = nullptr;
    // SQLite usually hands back a handle even when opening fails, so the close at the end runs on
    // both paths; closing a null handle does nothing.
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    for (const QString &sql : sqls) {
        if (!ok)
            break;
        // There is no surrounding transaction: each statement is committed by itself unless the
        // caller passes BEGIN. When the third of five fails, the first two stay in the file and
        // the last two are skipped.
        ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            qWarning("%s: %s", qPrintable(sql), sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return ok;
}

// The stored accounts, ordered by user name: url, user name, token, the two
// flags and the second-factor token.
QStringList accountRows(const QString &path)
{
    // The order by user name keeps the expected lists independent of insertion order. In the rows
    // compared below a SQL NULL reads as NULL and an empty text as nothing, so a cleared token and
    // an empty one can be told apart.
    return query(path, "SELECT url, username, token, isShibboleth, AutomaticLogin, s2fa_token "
                       "FROM Accounts ORDER BY username");
}

QStringList serverInfoRows(const QString &path)
{
    return query(path, "SELECT username, key, value FROM ServerInfo ORDER BY username, key");
}

QStringList names(const std::vector<Account> &accounts)
{
    QStringList list;
    for (const Account &a : accounts)
        list << a.username + (a.token.isEmpty() ? "" : "+");
    return list;
}

Account account(const QString &name, const QString &token, bool automatic = true)
{
    return Account(QUrl("https://" + name + ".example/"), name + "@example.com", token, 0, false,
                   automatic);
}

// A client home whose manager has started on an empty database (no daemon).
struct ManagerFixture {
    // The order of these members matters: the home exists before the applet is built, and both the
    // home and the box answers, which the applet is given by address, are destroyed after it.
    TestHome home{"PreconfigureDirectory=~/sync\n"};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    AccountManager *manager = nullptr;
    QString db;

    bool start()
    {
        // The configurator is initialised first because the database path is taken from its
        // folder.
        applet->configurator()->checkInit();
        manager = applet->accountManager();
        db = dbPath(applet.applet);
        return manager->start() == 0;
    }
};

} // namespace

// Each test makes its own home and applet, so no account or row is carried from one test to the
// next.
class AccountManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noAccount();
    void loadMigratesAndOrders();
    void openFailureEndsTheClient();
    void notADatabaseChangesTheListOnly();
    void setCurrentAccountExistingAndNew();
    void removeAccount_data();
    void removeAccount();
    void replaceAccountKeepsSecondFactorAndRows();
    void invalidateCurrentLogin();
    void quitBoxesDoNotHoldLookups();
    void startAndQuitWithTheDaemon();
    void preconfiguredAccountBecomesCurrent();
};

// With an empty list the current account is a default one with an empty url. Invalidating the
// login must then stop early: no signal, no box.
void AccountManagerTest::noAccount()
{
    ManagerFixture f;
    QVERIFY(f.start());
    SignalLog log(f.manager);
    QVERIFY(!f.manager->hasAccount());
    QVERIFY(f.manager->accounts().empty());
    QCOMPARE(f.manager->currentAccount().serverUrl, QUrl());
    f.manager->invalidateCurrentLogin();
    QVERIFY(log.names.isEmpty());
    QVERIFY(f.boxes.texts.isEmpty());

    // The file holds tokens: the owner's alone.
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(f.db).constData(), &st), 0);
    // The mask drops the file type bits, so only the permission bits are compared.
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

// Plants last visits of 100 for a, 300 for b and 200 for c. b is the newest but has no token, so
// it has to come last, and c becomes current because it is the newer of the two that are logged
// in.
void AccountManagerTest::loadMigratesAndOrders()
{
    ManagerFixture f;
    f.applet->configurator()->checkInit();
    const QString db = dbPath(f.applet.applet);
    // A file of an older client: four columns, no s2fa_token, no flags.
    QVERIFY(execSql(
        db, {kOldAccountsTable, kServerInfoTable,
             "INSERT INTO Accounts VALUES ('https://a.example/', 'a@example.com', 'ta', 100)",
             "INSERT INTO Accounts VALUES ('https://b.example/', 'b@example.com', NULL, 300)",
             "INSERT INTO Accounts VALUES ('https://c.example/', 'c@example.com', 'tc', 200)",
             "INSERT INTO ServerInfo VALUES ('features', 'office-preview,file-search', "
             "'https://c.example/', 'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('version', '9', 'https://c.example/', "
             "'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('encrypted_library_version', '4', "
             "'https://c.example/', 'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('custom-brand', 'Cee Brand', 'https://c.example/', "
             "'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('storage.total', '5000000000', "
             "'https://c.example/', 'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('name', 'Cee', 'https://c.example/', "
             "'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('unknown', 'x', 'https://c.example/', "
             "'c@example.com')",
             "INSERT INTO ServerInfo VALUES ('features', '', 'https://a.example/', "
             "'a@example.com')",
             "INSERT INTO ServerInfo VALUES ('version', '8.0.1', 'https://a.example/', "
             "'a@example.com')"}));
    QVERIFY(f.start());

    // Logged-in accounts first, each group newest first.
    QCOMPARE(names(f.manager->accounts()),
             QStringList({"c@example.com+", "a@example.com+", "b@example.com"}));
    const Account c = f.manager->currentAccount();
    QCOMPARE(c.username, QString("c@example.com"));
    // The migrated columns must read as usable defaults: automatic login is 1, while the NULL in
    // the other two columns turns into false and an empty string.
    for (const Account &a : f.manager->accounts()) {
        QVERIFY(a.isAutomaticLogin);
        QVERIFY(!a.isShibboleth);
        QCOMPARE(a.s2faToken, QString());
    }
    QCOMPARE(c.serverInfo.getFeatureStrings(), QStringList({"office-preview", "file-search"}));
    // The stored version "9" has fewer than three numbers and is refused, so the initial 0.0.0
    // stays. The complete "8.0.1" of account a is taken over.
    QCOMPARE(c.serverInfo.getVersionString(), QString("0.0.0"));
    QCOMPARE(c.serverInfo.encryptedLibraryVersion, 4);
    QCOMPARE(c.serverInfo.customBrand, QString("Cee Brand"));
    // The value does not fit in 32 bits, so this also checks that the text is parsed as a 64-bit
    // number.
    QCOMPARE(c.accountInfo.totalStorage, Q_INT64_C(5000000000));
    QCOMPARE(c.accountInfo.name, QString("Cee"));
    const Account a = f.manager->accounts().at(1);
    // An empty stored value has to give an empty list, not a list with one empty name.
    QCOMPARE(a.serverInfo.getFeatureStrings(), QStringList());
    QCOMPARE(a.serverInfo.getVersionString(), QString("8.0.1"));

    QCOMPARE(f.manager->getAccountByHostAndUsername("a.example", "a@example.com").token,
             QString("ta"));
    // Host and user name must match together. This user exists, but on c.example, so the lookup
    // returns an account without a token.
    QCOMPARE(f.manager->getAccountByHostAndUsername("a.example", "c@example.com").token, QString());

    // Migrated in place: the old rows read automatic login 1.
    QCOMPARE(accountRows(db), QStringList({"https://a.example/|a@example.com|ta|NULL|1|NULL",
                                           "https://b.example/|b@example.com|NULL|NULL|1|NULL",
                                           "https://c.example/|c@example.com|tc|NULL|1|NULL"}));
    QVERIFY(f.boxes.texts.isEmpty());
}

void AccountManagerTest::openFailureEndsTheClient()
{
    ManagerFixture f;
    f.applet->configurator()->checkInit();
    // A directory is created under the database's own name, which makes SQLite fail at the open
    // itself, before any statement is run.
    QVERIFY(QDir().mkpath(dbPath(f.applet.applet)));
    MessageLog log;
    QCOMPARE(f.applet->accountManager()->start(), -1);
    QCOMPARE(log.countStartingWith("failed to open account database " + dbPath(f.applet.applet)),
             1);
    QCOMPARE(f.boxes.texts, QStringList{"failed to open account database"});
    // The failed start has asked the application to end with code 1, which shows only once an
    // event loop runs. The garbage file in the next test leads to code 0 instead.
    QCOMPARE(runEventLoopOnce(), 1);
}

void AccountManagerTest::notADatabaseChangesTheListOnly()
{
    ManagerFixture f;
    f.applet->configurator()->checkInit();
    const QString db = dbPath(f.applet.applet);
    QFile garbage(db);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // SQLite does not read the header when it opens a file, so the open succeeds here and the
    // first statement fails. That is why the message expected below is about creating the table
    // and not about opening.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    MessageLog log;
    QCOMPARE(f.applet->accountManager()->start(), -1);
    QCOMPARE(log.count("failed to create accounts table\n"), 1);
    AccountManager *m = f.applet->accountManager();
    QVERIFY(!m->hasAccount());

    // Without a database the list still changes; the file is left alone.
    m->setCurrentAccount(account("a", "ta"));
    m->setCurrentAccount(account("b", "tb"));
    m->replaceAccount(account("a", ""), account("c", "tc"));
    m->clearAccountToken(account("b", ""));
    m->removeAccount(account("c", ""));
    // Traced through the calls: a and b are added, a is replaced by c, b loses its token and c is
    // removed. What remains is b without a plus, and the calls matched their accounts although
    // most passed an empty token.
    QCOMPARE(names(m->accounts()), QStringList({"b@example.com"}));
    QCOMPARE(TestHome::readFile(db), QByteArray(4096, 'x'));
    QCOMPARE(runEventLoopOnce(), 0);
}

void AccountManagerTest::setCurrentAccountExistingAndNew()
{
    ManagerFixture f;
    QVERIFY(f.start());
    SignalLog log(f.manager);
    // Taken before the first call, so that any time the manager stores for the row must be equal
    // or later. Both are in milliseconds.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();

    Account a = account("a", "ta");
    // A time that cannot be mistaken for the present, so the entry in memory and the stored row
    // can be told apart below.
    a.lastVisited = 5;
    f.manager->setCurrentAccount(a);
    f.manager->setCurrentAccount(account("b", "tb"));
    QCOMPARE(names(f.manager->accounts()), QStringList({"b@example.com+", "a@example.com+"}));
    QCOMPARE(log.names, QStringList({"before", "changed", "before", "changed"}));
    // The entry keeps the caller's time; the row gets now.
    QCOMPARE(f.manager->accounts().at(1).lastVisited, qint64(5));
    // A missing row would read as 0 here and fail the comparison with the start time, so the check
    // also proves that the row exists.
    const qint64 stored =
        query(f.db, "SELECT lastVisited FROM Accounts WHERE username = 'a@example.com'")
            .value(0)
            .toLongLong();
    QVERIFY2(stored >= before, qPrintable(QString::number(stored)));

    // An existing account moves to the front and its row is updated.
    log.names.clear();
    // Same url and user name as the first account, but every other field differs. The row must
    // therefore end as ta2|1|0|s2, which proves that an update writes the flags and the
    // second-factor token and not only the login token.
    Account again(a.serverUrl, a.username, "ta2", 7, true, false, "s2");
    f.manager->setCurrentAccount(again);
    QCOMPARE(log.names, QStringList({"before", "changed"}));
    QCOMPARE(names(f.manager->accounts()), QStringList({"a@example.com+", "b@example.com+"}));
    QCOMPARE(f.manager->currentAccount().token, QString("ta2"));
    QCOMPARE(accountRows(f.db), QStringList({"https://a.example/|a@example.com|ta2|1|0|s2",
                                             "https://b.example/|b@example.com|tb|0|1|"}));

    // Quotes and non-ASCII text are values, never SQL.
    Account odd(QUrl("https://o.example/x'y"), "o'); DROP TABLE Accounts; --é", "t'o");
    f.manager->setCurrentAccount(odd);
    // The quote is doubled only because this query is written as SQL text; the stored url has a
    // single one.
    QCOMPARE(query(f.db, "SELECT username, token FROM Accounts WHERE url = "
                         "'https://o.example/x''y'"),
             QStringList({"o'); DROP TABLE Accounts; --é|t'o"}));
    QVERIFY(f.boxes.texts.isEmpty());
}

// Each row gives the removed account, the state of y before the removal, and everything expected
// after it. A nextToken of "-" means that y is not added at all, while an empty one adds y as an
// account that is logged out.
void AccountManagerTest::removeAccount_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("nextAutomatic");
    QTest::addColumn<QString>("nextToken");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("relogins");
    QTest::addColumn<QStringList>("rows");

    // x is current, y (when there is one) next.
    QTest::newRow("current, next logged in")
        << "x" << true << "ty" << QStringList({"y@example.com+"})
        << QStringList({"before", "changed", "changed"}) << 0 << QStringList({"y@example.com|ty"});
    // y has a token but may not be used without asking, so the token is dropped: the row ends with
    // NULL and the user is sent to log in again. No "before" signal is expected, since no usable
    // account takes over.
    QTest::newRow("current, next without automatic login")
        << "x" << false << "ty" << QStringList({"y@example.com"})
        << QStringList({"changed", "changed"}) << 1 << QStringList({"y@example.com|NULL"});
    // y had no token to drop, so its row keeps the empty text instead of NULL and there is one
    // "changed" signal fewer than in the case above.
    QTest::newRow("current, next logged out")
        << "x" << true << "" << QStringList({"y@example.com"}) << QStringList({"changed"}) << 1
        << QStringList({"y@example.com|"});
    QTest::newRow("not current") << "y" << true << "ty" << QStringList({"x@example.com+"})
                                 << QStringList({"changed"}) << 0
                                 << QStringList({"x@example.com|tx"});
    // No account is left to log in to again, so the re-login count is 0 and the dialog for adding
    // an account is expected instead.
    QTest::newRow("the last one") << "x" << true << "-" << QStringList() << QStringList({"changed"})
                                  << 0 << QStringList();
}

void AccountManagerTest::removeAccount()
{
    QFETCH(QString, removed);
    QFETCH(bool, nextAutomatic);
    QFETCH(QString, nextToken);
    QFETCH(QStringList, list);
    QFETCH(QStringList, emitted);
    QFETCH(int, relogins);
    QFETCH(QStringList, rows);
    ManagerFixture f;
    QVERIFY(f.start());
    QStringList present{"x"};
    // y is stored first and x after it, because the account set last goes to the front and x has
    // to be the current one.
    if (nextToken != "-") {
        f.manager->setCurrentAccount(account("y", nextToken, nextAutomatic));
        present << "y";
    }
    f.manager->setCurrentAccount(account("x", "tx"));
    QStringList info_rows;
    for (const QString &name : present) {
        const QString key = QString("'https://%1.example/', '%1@example.com'").arg(name);
        QVERIFY(execSql(f.db, {"INSERT INTO ServerInfo VALUES ('version', '9.0.1', " + key + ")",
                               "INSERT INTO ServerInfo VALUES ('name', 'N', " + key + ")"}));
        // Only the surviving account's rows are expected. They are listed as name, then version,
        // to match the key order of serverInfoRows.
        if (name != removed)
            info_rows << name + "@example.com|name|N" << name + "@example.com|version|9.0.1";
    }

    // The logs start after the setup, so that the signals of adding x and y are not counted.
    SignalLog log(f.manager);
    MessageLog messages;
    // The account passed in has an empty token: removal finds its entry by url and user name.
    QCOMPARE(f.manager->removeAccount(account(removed, "")), 0);
    QCOMPARE(names(f.manager->accounts()), list);
    QCOMPARE(log.names, emitted);
    QCOMPARE(messages.countStartingWith("Relogin to account "), relogins);
    // The removed account's rows went with it.
    QCOMPARE(query(f.db, "SELECT username, token FROM Accounts"), rows);
    QCOMPARE(serverInfoRows(f.db), info_rows);
    // The login dialog opens (and is closed) for each re-login, and when no
    // account is left.
    QStringList dialogs;
    for (int i = 0; i < relogins; ++i)
        dialogs << "Re-login";
    if (list.isEmpty())
        dialogs << "Add an account";
    QCOMPARE(f.boxes.texts, dialogs);
}

// Renames a stored account to another server and user while the second-factor token, the place in
// the list and the server information stay with it.
void AccountManagerTest::replaceAccountKeepsSecondFactorAndRows()
{
    ManagerFixture f;
    QVERIFY(f.start());
    f.manager->setCurrentAccount(account("b", "tb"));
    Account a(QUrl("https://a.example/"), "a@example.com", "ta", 0, false, true, "s2");
    f.manager->setCurrentAccount(a);
    QVERIFY(execSql(f.db, {"INSERT INTO ServerInfo VALUES ('version', '9.0.1', "
                           "'https://a.example/', 'a@example.com')"}));

    SignalLog log(f.manager);
    // No second-factor token is given here, so the s2 expected in the row below can only come from
    // the account being replaced.
    const Account moved(QUrl("https://new.example:8443/"), "a2@example.com", "tn", 0, true, false);
    QCOMPARE(f.manager->replaceAccount(a, moved), 0);
    // The replaced account was already in front, and the new one takes its place. Only "changed"
    // is expected, without the "before" that setCurrentAccount emits.
    QCOMPARE(log.names, QStringList({"changed"}));
    QCOMPARE(names(f.manager->accounts()), QStringList({"a2@example.com+", "b@example.com+"}));
    QCOMPARE(f.manager->currentAccount().serverUrl, moved.serverUrl);
    QCOMPARE(accountRows(f.db), QStringList({"https://new.example:8443/|a2@example.com|tn|1|0|s2",
                                             "https://b.example/|b@example.com|tb|0|1|"}));
    QCOMPARE(serverInfoRows(f.db), QStringList({"a2@example.com|version|9.0.1"}));
}

void AccountManagerTest::invalidateCurrentLogin()
{
    ManagerFixture f;
    QVERIFY(f.start());
    f.manager->setCurrentAccount(account("e", "te"));
    SignalLog log(f.manager);
    MessageLog messages;

    // No daemon: the sync tokens cannot be dropped, which is said too.
    f.manager->invalidateCurrentLogin();
    // The order is part of the check: listeners hear about the coming re-login first, then that
    // the list changed, and are asked to log in last.
    QCOMPARE(log.names, QStringList({"aboutToRelogin e@example.com", "changed",
                                     "requireRelogin e@example.com"}));
    QCOMPARE(f.boxes.texts.size(), 3);
    QVERIFY2(f.boxes.texts[0].startsWith("Failed to remove local repos sync token: "),
             qPrintable(f.boxes.texts[0]));
    QCOMPARE(f.boxes.texts[1], QString("Authorization expired, please re-login"));
    QCOMPARE(f.boxes.texts[2], QString("Re-login"));
    QCOMPARE(messages.count("Relogin to account e@example.com"), 1);
    QCOMPARE(names(f.manager->accounts()), QStringList({"e@example.com"}));
    // Field 2, counted from 0, is the token: in "url|user|token|..." it follows the url and the
    // user name. It has to be NULL, not an empty text.
    QCOMPARE(accountRows(f.db).value(0).section('|', 2, 2), QString("NULL"));

    // Logged out already: nothing more happens.
    f.manager->invalidateCurrentLogin();
    QCOMPARE(log.names.size(), 3);
    QCOMPARE(f.boxes.texts.size(), 3);
}

void AccountManagerTest::quitBoxesDoNotHoldLookups()
{
    ManagerFixture f;
    QVERIFY(f.start());
    f.manager->setCurrentAccount(account("p", "tp", false));
    f.manager->setCurrentAccount(account("q", "tq", false));
    f.manager->setCurrentAccount(account("r", "tr", true));

    // While each box is open, a lookup from another thread (as the Finder
    // listener makes, with its own RPC client) must come back.
    int boxes = 0, lookups = 0;
    // The answerer runs on the main thread while the box is open. If the manager held its accounts
    // lock at that moment, the lookup would wait for the main thread while the main thread waits
    // for the lookup, and the count of lookups would fall short.
    setModalAnswerer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        ++boxes;
        QThread *thread = QThread::create([&] {
            NimbrelRpcClient rpc{QString()};
            f.manager->getAccountByRepo(kLibraryA, &rpc);
            // A plain int is enough because the main thread reads it after waiting for the thread
            // to finish.
            ++lookups;
        });
        thread->start();
        // The bound only ends a broken run.
        thread->wait(QDeadlineTimer(kAnswerLimitMs));
        // Destroying a QThread that still runs aborts the program, so after a timeout the deletion
        // is left to the finished signal.
        if (thread->isFinished())
            delete thread;
        else
            QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // The click comes last: the box must stay open until the lookup has come back or the limit
        // has passed.
        box->buttons().first()->click();
    });

    f.manager->removeNonautoLoginSyncTokens();
    // p and q have no automatic login and get one box each; r has it and gets none.
    QCOMPARE(boxes, 2);
    QCOMPARE(lookups, 2);

    // Quitting: the event loop's end emits aboutToQuit.
    SignalLog log(f.manager);
    QCOMPARE(runEventLoopOnce(), 0);
    // Quitting asks for the same two accounts again, which brings both counts from 2 to 4.
    QCOMPARE(boxes, 4);
    QCOMPARE(lookups, 4);
    QVERIFY(log.names.isEmpty());
    // r leads because it was set last and kept its token; q and p follow in the order they already
    // had.
    QCOMPARE(names(f.manager->accounts()),
             QStringList({"r@example.com+", "q@example.com", "p@example.com"}));
    QStringList tokens;
    for (const QString &row : accountRows(f.db))
        tokens << row.section('|', 2, 2);
    // The rows come by user name, p, q, r, so the two cleared tokens are first and the one of r is
    // last.
    QCOMPARE(tokens, QStringList({"NULL", "NULL", "tr"}));
}

void AccountManagerTest::startAndQuitWithTheDaemon()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    {
        // A first run makes the folders, so that the start below is not a
        // first use; the daemon finds three libraries, two with sync tokens,
        // and the client two accounts: A (newer, without automatic login)
        // and B.
        TestApplet first(&boxes);
        // This applet lives only in the inner block and is gone before the second one opens the
        // same home.
        first->configurator()->checkInit();
        QCOMPARE(plantLibraries(first->configurator(),
                                {{kLibraryA, "LA", "https://a.example/", "a@example.com", "la"},
                                 {kLibraryB, "LB", "https://b.example/", "b@example.com", "lb"},
                                 {kLibraryC, "LC", "", "", ""}})
                     .size(),
                 3);
        // The added columns come after the original four, so the seven values fill url, username,
        // token, lastVisited, isShibboleth, AutomaticLogin and s2fa_token. For A that gives a last
        // visit of 200 and automatic login 0, for B 100 and 1.
        QVERIFY(execSql(dbPath(first.applet),
                        {kOldAccountsTable, kServerInfoTable,
                         "ALTER TABLE Accounts ADD COLUMN isShibboleth INTEGER",
                         "ALTER TABLE Accounts ADD COLUMN AutomaticLogin INTEGER default 1",
                         "ALTER TABLE Accounts ADD COLUMN s2fa_token TEXT",
                         "INSERT INTO Accounts VALUES ('https://a.example/', 'a@example.com', "
                         "'ta', 200, 0, 0, '')",
                         "INSERT INTO Accounts VALUES ('https://b.example/', 'b@example.com', "
                         "'tb', 100, 0, 1, '')"}));
    }
    TestApplet applet(&boxes);
    // The spy is connected before start() so that the signal cannot be missed.
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    // After start, which installs the client's own message handler.
    MessageLog messages;
    QVERIFY(started.wait(kAnswerLimitMs));
    QVERIFY(!applet->configurator()->isFirstUse());
    AccountManager *m = applet->accountManager();
    const QString db = dbPath(applet.applet);
    auto token_of = [&applet](const char *repo) {
        // The starting text shows whether the call wrote anything. "0 " means that it succeeded
        // with an empty token, while a call that leaves the text alone would show "unset" after
        // its return code.
        QString token = "unset";
        const int ret = applet->rpcClient()->getRepoProperty(repo, "token", &token);
        return QString::number(ret) + " " + token;
    };

    // Start-up: the account without automatic login lost its libraries'
    // sync tokens and its own token, and went to the re-login dialog.
    QCOMPARE(token_of(kLibraryA), QString("0 "));
    QCOMPARE(token_of(kLibraryB), QString("0 lb"));
    QCOMPARE(messages.count("Relogin to account a@example.com"), 1);
    QCOMPARE(names(m->accounts()), QStringList({"a@example.com", "b@example.com+"}));
    QCOMPARE(query(db, "SELECT username, token FROM Accounts ORDER BY username"),
             QStringList({"a@example.com|NULL", "b@example.com|tb"}));

    // Libraries find their accounts through the daemon; one without a
    // server is not given one.
    QCOMPARE(m->getAccountByRepo(kLibraryB).username, QString("b@example.com"));
    QCOMPARE(m->getAccountByRepo(kLibraryA).username, QString("a@example.com"));
    QCOMPARE(m->getAccountByRepo(kLibraryC).serverUrl, QUrl());
    applet->updateReposPropertyForHttpSync();
    // As in the helper above, a text that is not empty makes sure the empty url was really written
    // by the call.
    QString url = "unset";
    QCOMPARE(applet->rpcClient()->getRepoProperty(kLibraryC, "server-url", &url), 0);
    QCOMPARE(url, QString());

    // A logs in again; at quit it is logged out once more, B is left alone.
    m->setCurrentAccount(
        Account(QUrl("https://a.example/"), "a@example.com", "ta2", 0, false, false));
    // The library's token was already removed at start-up. Without a new one the check after
    // quitting would pass even if quitting removed nothing.
    QCOMPARE(applet->rpcClient()->setRepoToken(kLibraryA, "la2"), 0);
    SignalLog log(m);
    QCOMPARE(runEventLoopOnce(), 0);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(token_of(kLibraryA), QString("0 "));
    QCOMPARE(token_of(kLibraryB), QString("0 lb"));
    // Only the token is cleared at quit; A keeps its row and its automatic login of 0, and B keeps
    // both values.
    QCOMPARE(query(db, "SELECT username, token, AutomaticLogin FROM Accounts ORDER BY username"),
             QStringList({"a@example.com|NULL|0", "b@example.com|tb|1"}));
    // Only the start-up's re-login dialog opened.
    QCOMPARE(boxes.texts, QStringList{"Re-login"});
}

// The home has no database and no earlier run, so this start counts as a first use, and the
// account described in the configuration has to become current without any dialog.
void AccountManagerTest::preconfiguredAccountBecomesCurrent()
{
    TestHome home(kPreconfigure + "PreconfigureUsername=pre@example.com\n"
                                  "PreconfigureUserToken=tpre\n"
                                  "PreconfigureServerAddr=https://pre.example/\n");
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    // Connected before the start for the same reason as in the test above.
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    QVERIFY(started.wait(kAnswerLimitMs));
    QVERIFY(applet->configurator()->isFirstUse());

    const Account current = applet->accountManager()->currentAccount();
    QCOMPARE(current.serverUrl, QUrl("https://pre.example/"));
    QCOMPARE(current.username, QString("pre@example.com"));
    QCOMPARE(current.token, QString("tpre"));
    QVERIFY(current.isAutomaticLogin);
    // The row shows that the account was stored and not just held in memory, with automatic login
    // 1 and an empty second-factor token.
    QCOMPARE(accountRows(dbPath(applet.applet)),
             QStringList({"https://pre.example/|pre@example.com|tpre|0|1|"}));
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(AccountManagerTest)
#include "test_account_manager.moc"
