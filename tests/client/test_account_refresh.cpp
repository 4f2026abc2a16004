// The account manager's talks with the server for stored accounts, against
// the test server and the real daemon: server information stored, told to
// the daemon ("is_pro") and signalled only when it changed, and the library
// sync tokens a logged-out account lost fetched again, each failure boxed.
#include "library-test-support.h"

#include "account-manager.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/account-requests.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <sqlite3.h>

namespace
{

// The test server with two users, and a client whose daemon runs with the
// libraries planted for it; no account is current until a test makes one.
struct Fixture : LibraryFixture {
    bool start(const std::vector<PlantedLibrary> &libraries = {}) { return startClient(libraries); }
    // The daemon's "is_pro" of every server, read from its own database.
    QStringList isPro()
    {
        QDirIterator it((*applet)->configurator()->nimbrelDir(), {"repo.db"}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (!it.hasNext())
            return {"no repo.db"};
        return query(it.next(), "SELECT server_url, value FROM ServerProperty WHERE key = "
                                "'is_pro' ORDER BY server_url");
    }
    QString tokenOf(const QString &repo)
    {
        QString token = "unset";
        const int ret = rpc()->getRepoProperty(repo, "token", &token);
        return QString::number(ret) + " " + token;
    }
    // A request of the test's own, answered: every reply the server sent
    // before it was asked has reached the client.
    bool roundTrip()
    {
        ServerInfoRequest request(alice);
        QSignalSpy done(&request, &ServerInfoRequest::success);
        request.send();
        return done.wait(kAnswerLimitMs);
    }
};

Account entry(AccountManager *m, const Account &a)
{
    for (const Account &e : m->accounts()) {
        if (e == a)
            return e;
    }
    return Account();
}

} // namespace

class AccountRefreshTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void serverInfoChangedAndUnchanged();
    void updateAccountInfo();
    void missingSyncTokensFetched();
    void failingTokenRequestTriedFourTimes();
    void emptyUserNameSyncsAfterRelogin();
};

void AccountRefreshTest::serverInfoChangedAndUnchanged()
{
    Fixture f;
    QVERIFY(f.start());
    // Bob reaches the same server by another name, so the daemon keeps a
    // property for each.
    f.bob.serverUrl = f.server.url("/", "localhost");
    f.server.control("POST", "/server-info",
                     compact({{"features", QJsonArray{"nimbrel-pro", "file-search"}},
                              {"desktop-custom-brand", "Brand"}}));
    AccountManager *m = f.manager();
    m->setCurrentAccount(f.bob);
    m->setCurrentAccount(f.alice);
    SignalLog log(m);

    // Both replies changed what the accounts had; only the current one's is
    // signalled. Making each current also fetched its profile, whose replies
    // come in any order with the others'.
    QTRY_VERIFY_WITH_TIMEOUT(
        entry(m, f.alice).serverInfo.proEdition && entry(m, f.bob).serverInfo.proEdition &&
            log.names.count("info " + kAlice) == 1 && log.names.count("info " + kBob) == 1,
        kAnswerLimitMs);
    QStringList server_names = log.names;
    server_names.removeIf([](const QString &name) { return name.startsWith("info "); });
    QCOMPARE(server_names, QStringList({"before", "changed"}));
    QCOMPARE(log.names.size(), 4);
    QCOMPARE(entry(m, f.bob).serverInfo.customBrand, QString("Brand"));
    QCOMPARE(f.isPro(), QStringList({f.server.url("").toString() + "|true",
                                     f.server.url("", "localhost").toString() + "|true"}));
    const QStringList rows = {"custom-brand|Brand", "custom-logo|", "encrypted_library_version|2",
                              "features|nimbrel-pro,file-search", "version|9.0.5"};
    // The server information and the profile share the table.
    auto withProfile = [&rows](const QString &email, const QString &name) {
        QStringList all = rows + QStringList{"contact_email|", "email|" + email, "name|" + name,
                                             "storage.total|-2", "storage.used|0"};
        all.sort();
        return all;
    };
    const QString rows_sql = "SELECT key, value FROM ServerInfo WHERE username = '%1' ORDER BY key";
    QCOMPARE(query(f.accountsDb(), rows_sql.arg(kAlice)), withProfile(kAlice, "Alice"));
    QCOMPARE(query(f.accountsDb(), rows_sql.arg(kBob)), withProfile(kBob, "Bob"));

    // The same reply again: the rows are written anew, the daemon is not
    // told (its value stays as changed behind the manager's back) and
    // nothing is signalled.
    QVERIFY(f.rpc()->setServerProperty(f.server.url("/"), "is_pro", "stale"));
    query(f.accountsDb(), "DELETE FROM ServerInfo");
    log.names.clear();
    m->updateAccountServerInfo(m->currentAccount());
    QTRY_COMPARE_WITH_TIMEOUT(query(f.accountsDb(), rows_sql.arg(kAlice)), rows, kAnswerLimitMs);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(f.isPro().value(0), f.server.url("").toString() + "|stale");

    // A change for the other account: its entry and the daemon change
    // without a signal.
    f.server.control("POST", "/server-info", compact({{"features", QJsonArray()}}));
    m->updateAccountServerInfo(entry(m, f.bob));
    QTRY_VERIFY_WITH_TIMEOUT(!entry(m, f.bob).serverInfo.proEdition, kAnswerLimitMs);
    QVERIFY(log.names.isEmpty());
    QVERIFY(entry(m, f.alice).serverInfo.proEdition);
    QCOMPARE(f.isPro(), QStringList({f.server.url("").toString() + "|stale",
                                     f.server.url("", "localhost").toString() + "|false"}));
    QCOMPARE(query(f.accountsDb(), rows_sql.arg(kBob)).value(3), QString("features|"));

    // A failed request changes nothing.
    f.server.fault(compact({{"endpoint", "server-info"}, {"status", 500}, {"times", 1}}));
    MessageLog messages;
    m->updateAccountServerInfo(entry(m, f.bob));
    QTRY_COMPARE_WITH_TIMEOUT(messages.countStartingWith("update server info failed "), 1,
                              kAnswerLimitMs);
    QVERIFY(log.names.isEmpty());
    QVERIFY(f.boxes.texts.isEmpty());
}

void AccountRefreshTest::updateAccountInfo()
{
    Fixture f;
    QVERIFY(f.start());
    AccountManager *m = f.manager();
    m->setCurrentAccount(f.alice);
    SignalLog log(m);
    AccountInfo info;
    info.email = "a@mail.example";
    info.name = "Alice A.";
    info.contactEmail = "contact@example.com";
    info.totalStorage = Q_INT64_C(5000000000);
    info.usedStorage = 12;
    m->updateAccountInfo(f.alice, info);
    QCOMPARE(log.names, QStringList({"info " + kAlice}));
    const Account a = entry(m, f.alice);
    QCOMPARE(a.accountInfo.name, info.name);
    QCOMPARE(a.accountInfo.email, info.email);
    QCOMPARE(a.accountInfo.contactEmail, info.contactEmail);
    QCOMPARE(a.accountInfo.totalStorage, info.totalStorage);
    QCOMPARE(a.accountInfo.usedStorage, qint64(12));
    const QString sql = "SELECT key, value FROM ServerInfo WHERE username = '%1' AND key IN "
                        "('storage.total', 'storage.used', 'name', 'email', 'contact_email') "
                        "ORDER BY key";
    QCOMPARE(query(f.accountsDb(), sql.arg(kAlice)),
             QStringList({"contact_email|contact@example.com", "email|a@mail.example",
                          "name|Alice A.", "storage.total|5000000000", "storage.used|12"}));

    // Not in the list (and no row of its own): nothing stored, no signal.
    m->updateAccountInfo(f.bob, info);
    QCOMPARE(log.names.size(), 1);
    QCOMPARE(query(f.accountsDb(), sql.arg(kBob)), QStringList());
}

void AccountRefreshTest::missingSyncTokensFetched()
{
    Fixture f;
    QVERIFY(f.makeUsers());
    const QString a1 = f.makeLibrary(kAlice, "A1"), a2 = f.makeLibrary(kAlice, "A2"),
                  b1 = f.makeLibrary(kBob, "B1");
    QVERIFY(!a1.isEmpty() && !a2.isEmpty() && !b1.isEmpty());
    const QString url = f.server.url("/").toString();
    QVERIFY(f.start({{a1, "A1", url, kAlice, "ta1"},
                     {a2, "A2", url, kAlice, "ta2"},
                     {b1, "B1", url, kBob, "tb1"}}));
    AccountManager *m = f.manager();
    // The daemon knows each library's user by the display name the download
    // information gave it.
    for (const auto &[id, name] :
         {std::pair{a1, "Alice"}, std::pair{a2, "Alice"}, std::pair{b1, "Bob"}})
        QCOMPARE(f.rpc()->setRepoProperty(id, "username", name), 0);

    // Both users on one host logged out; Alice's A2 got its token back some
    // other way.
    m->clearSyncToken(f.alice);
    m->clearSyncToken(f.bob);
    QVERIFY(f.boxes.texts.isEmpty());
    QCOMPARE(f.tokenOf(a1), QString("0 "));
    QCOMPARE(f.tokenOf(b1), QString("0 "));
    QCOMPARE(f.rpc()->setRepoToken(a2, "kept"), 0);
    f.server.reset();

    // One request, for Alice's library without a token only.
    m->getSyncedReposToken(f.alice);
    QTRY_VERIFY_WITH_TIMEOUT(f.tokenOf(a1) != "0 ", kAnswerLimitMs);
    QVERIFY(f.roundTrip());
    QJsonArray asked;
    for (const QJsonValue &r : f.server.requests()) {
        if (r.toObject().value("path") == "/api2/repo-tokens/")
            asked << r.toObject().value("query").toObject().value("repos");
    }
    QCOMPARE(asked, QJsonArray({a1}));
    QCOMPARE(f.tokenOf(a2), QString("0 kept"));
    QCOMPARE(f.tokenOf(b1), QString("0 "));

    // A fresh token from the server, not the one the daemon had.
    const QString fetched = f.tokenOf(a1).mid(2);
    QVERIFY(fetched != "ta1");

    // Bob's turn; with nothing missing, nothing is asked.
    m->getSyncedReposToken(f.bob);
    QTRY_VERIFY_WITH_TIMEOUT(f.tokenOf(b1) != "0 ", kAnswerLimitMs);
    f.server.reset();
    m->getSyncedReposToken(f.alice);
    m->getSyncedReposToken(f.bob);
    QVERIFY(f.roundTrip());
    QCOMPARE(f.server.counters().value("endpoints").toObject().value("repo-tokens").toInt(), 0);
    QCOMPARE(f.tokenOf(a1).mid(2), fetched);
    QVERIFY(f.boxes.texts.isEmpty());
}

void AccountRefreshTest::failingTokenRequestTriedFourTimes()
{
    Fixture f;
    QVERIFY(f.makeUsers());
    const QString a1 = f.makeLibrary(kAlice, "A1");
    QVERIFY(f.start({{a1, "A1", f.server.url("/").toString(), kAlice, ""}}));
    QCOMPARE(f.rpc()->setRepoProperty(a1, "username", "Alice"), 0);
    f.server.reset();
    // A fifth request would fail too, and show a fifth box.
    f.server.fault(compact({{"endpoint", "repo-tokens"}, {"status", 500}, {"times", 5}}));
    MessageLog messages;

    f.manager()->getSyncedReposToken(f.alice);
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.texts.size(), 4, kAnswerLimitMs);
    QVERIFY(f.roundTrip());
    QCOMPARE(f.boxes.texts.size(), 4);
    for (const QString &text : f.boxes.texts)
        QVERIFY2(text.startsWith("Failed to get repo sync information from server: "),
                 qPrintable(text));
    QCOMPARE(messages.countStartingWith("retry get repo tokens request, error = "), 4);
    QCOMPARE(f.server.counters().value("endpoints").toObject().value("repo-tokens").toInt(), 4);
    QCOMPARE(f.tokenOf(a1), QString("0 "));
}

void AccountRefreshTest::emptyUserNameSyncsAfterRelogin()
{
    // A library synced before the account's profile had arrived: the daemon
    // was given an empty display name.
    Fixture f;
    QVERIFY(f.makeUsers());
    f.server.control("POST", "/accounts", compact({{"email", kAlice}, {"password", "secret"}}));
    const QJsonObject library =
        f.server.controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "Docs"}}));
    const QString id = library.value("repo_id").toString();
    QVERIFY(!id.isEmpty());
    f.commitTree(id, {{{"a.txt"}, "one"}});
    QVERIFY(f.start());
    f.manager()->setCurrentAccount(f.alice);
    // The main window's list loads, which unsync what a list lacks, are over.
    QVERIFY(f.settle());
    const QString folder = f.worktree("Docs");
    const QString more =
        QString::fromUtf8(compact({{"server_url", f.server.url("").toString()}, {"username", ""}}));
    QString error;
    // Refused without an error until the daemon's start-up job is done.
    QVERIFY(waitUntil(
        [&] {
            error.clear();
            return f.rpc()->cloneRepo(id, library.value("version").toInt(), "Docs", folder,
                                      library.value("token").toString(), QString(), QString(),
                                      kAlice, QString(), 0, more, &error) == 0 ||
                   !error.isEmpty();
        },
        kAnswerLimitMs));
    QCOMPARE(error, QString());
    // The library exists once its download is done.
    QVERIFY(waitUntil([&] { return f.rpc()->hasLocalRepo(id); }, kAnswerLimitMs));
    QCOMPARE(TestHome::readFile(folder + "/a.txt"), QByteArray("one"));
    QString username = "unset";
    QCOMPARE(f.rpc()->getRepoProperty(id, "username", &username), 0);
    QCOMPARE(username, QString());

    // Logged out, the library loses its token; a change on the server waits.
    f.manager()->logoutDevice(f.alice);
    QCOMPARE(f.tokenOf(id), QString("0 "));
    f.commitTree(id, {{{"a.txt"}, "one"}, {{"b.txt"}, "two"}});

    // Logged in again with the password; the profile names Alice.
    f.boxes.dialogs = [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("mPassword")->setText("secret");
        dialog->findChild<QPushButton *>("mSubmitBtn")->click();
        QTest::qWaitFor([dialog] { return dialog->result() == QDialog::Accepted; }, kAnswerLimitMs);
    };
    f.manager()->reloginAccount(f.manager()->accounts().front());
    QCOMPARE(f.manager()->currentAccount().accountInfo.name, QString("Alice"));
    QVERIFY2(waitUntil([&] { return f.tokenOf(id) != "0 "; }, kAnswerLimitMs),
             qPrintable(f.tokenOf(id)));
    QVERIFY(waitUntil([&] { return TestHome::readFile(folder + "/b.txt") == "two"; },
                      kAnswerLimitMs, [&] { f.rpc()->syncRepoImmediately(id); }));
    QCOMPARE(f.boxes.texts, QStringList{"Re-login"});
}

QTEST_MAIN(AccountRefreshTest)
#include "test_account_refresh.moc"
