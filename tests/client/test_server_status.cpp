// The reachability of the account servers against the test server: when a
// status is added, removed or changed and when that is announced, which
// hosts are pinged, replies after the client began to quit, and a
// connection the server drops, seen through the REST client.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "server-api/api-client.h"
#include "server-status-service.h"

#include <QSignalSpy>

namespace
{

QString describe(const ServerStatusService &service)
{
    QStringList out;
    for (auto it = service.statuses().begin(); it != service.statuses().end(); ++it)
        out << it.key() + (it->connected ? " up" : " down");
    out.sort();
    return out.join(", ");
}

} // namespace

class ServerStatusTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void noAccount();
    void sameHostOneLoggedOut_data();
    void sameHostOneLoggedOut();
    void refreshOnlyUnconnected();
    void repliesByAccount();
    void repliesIgnoredWhileQuitting();
    void droppedConnection();

private:
    Account account(const QString &host, const QString &user, bool logged_in) const
    {
        return Account(server_->url("/", host), user, logged_in ? "token-" + user : QString());
    }
    // The pings the server answered, by the host they were sent to.
    QStringList pingedHosts();
    // One more round trip to the server after the requests under test, so
    // that anything sent along with them has reached the server's log (a
    // test that a request is sent only once cannot wait for the absence of
    // a second one).
    void settle() { QVERIFY(echoSucceeds(server_->url("/_test/echo/settle"))); }

    RestTestServer *server_ = nullptr;
};

void ServerStatusTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    // The process's service, which the REST client reports to, is made
    // while no account exists, so it pings nothing of the cases below.
    QVERIFY(!nimbApplet);
    QVERIFY(ServerStatusService::instance()->statuses().isEmpty());
}

void ServerStatusTest::cleanupTestCase()
{
    delete server_;
}

void ServerStatusTest::init()
{
    server_->reset();
}

QStringList ServerStatusTest::pingedHosts()
{
    QStringList hosts;
    for (const QJsonValue &v : server_->requests()) {
        if (v.toObject().value("endpoint").toString() == "api-ping")
            hosts << v.toObject().value("host").toString().section(':', 0, 0);
    }
    return hosts;
}

void ServerStatusTest::noAccount()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    ServerStatusService service;
    QSignalSpy changed(&service, &ServerStatusService::serverStatusChanged);
    service.refresh(false);
    service.refresh(true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(service.statuses().isEmpty());
    QVERIFY(service.allServersConnected());
    QVERIFY(!service.allServersDisconnected());
}

void ServerStatusTest::sameHostOneLoggedOut_data()
{
    QTest::addColumn<bool>("logged_out_first");
    QTest::addColumn<QString>("after_walk");
    // The last account of the walk decides what is left when it ends.
    QTest::newRow("logged-out account last") << false << "";
    QTest::newRow("logged-out account first") << true << "127.0.0.1 up";
}

void ServerStatusTest::sameHostOneLoggedOut()
{
    QFETCH(bool, logged_out_first);
    QFETCH(QString, after_walk);
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    // setCurrentAccount puts each account first.
    const Account in = account("127.0.0.1", "alice", true);
    const Account out = account("127.0.0.1", "bob", false);
    applet->accountManager()->setCurrentAccount(logged_out_first ? in : out);
    applet->accountManager()->setCurrentAccount(logged_out_first ? out : in);

    ServerStatusService service;
    QSignalSpy changed(&service, &ServerStatusService::serverStatusChanged);
    QCOMPARE(describe(service), after_walk);
    // The ping's outcome stores the host again.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kReplyLimitMs);
    QCOMPARE(describe(service), QString("127.0.0.1 up"));
    QCOMPARE(service.statuses().value("127.0.0.1").url, in.getAbsoluteUrl("api2/ping/"));
    settle();
    QCOMPARE(pingedHosts(), QStringList{"127.0.0.1"});
    QCOMPARE(changed.count(), 1);
}

void ServerStatusTest::refreshOnlyUnconnected()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    const Account a = account("127.0.0.1", "alice", true);
    const Account b = account("localhost", "bob", true);
    applet->accountManager()->setCurrentAccount(a);
    applet->accountManager()->setCurrentAccount(b);
    ServerStatusService service;
    QSignalSpy changed(&service, &ServerStatusService::serverStatusChanged);
    QCOMPARE(describe(service), QString("127.0.0.1 up, localhost up"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kReplyLimitMs);
    settle();
    server_->reset();

    // A network failure on one host; refresh(true) pings that host alone,
    // once however often it is called while the ping runs.
    service.updateOnFailedRequest(b.getAbsoluteUrl("api2/repos/"));
    QCOMPARE(describe(service), QString("127.0.0.1 up, localhost down"));
    QVERIFY(!service.allServersConnected());
    QVERIFY(!service.allServersDisconnected());
    QCOMPARE(changed.count(), 3);
    service.refresh(true);
    service.refresh(true);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 4, kReplyLimitMs);
    QCOMPARE(describe(service), QString("127.0.0.1 up, localhost up"));
    settle();
    QCOMPARE(pingedHosts(), QStringList{"localhost"});

    // Everything connected: nothing to ping.
    service.refresh(true);
    settle();
    QCOMPARE(pingedHosts(), QStringList{"localhost"});
    QCOMPARE(changed.count(), 4);
}

void ServerStatusTest::repliesByAccount()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    ServerStatusService service;
    QSignalSpy changed(&service, &ServerStatusService::serverStatusChanged);
    MessageLog log;

    // A host of no account: only the log.
    service.updateOnFailedRequest(QUrl("https://other.example/api2/"));
    QCOMPARE(log.count("ServerStatusService: ignore request for host \"other.example\""), 1);
    QVERIFY(service.statuses().isEmpty());

    // A reply adds the status of a logged-in account's host silently, and
    // announces each change of state, not each reply.
    const Account a = account("127.0.0.1", "alice", true);
    applet->accountManager()->setCurrentAccount(a);
    const QUrl url = a.getAbsoluteUrl("api2/repos/");
    service.updateOnSuccessfullRequest(url);
    QCOMPARE(describe(service), QString("127.0.0.1 up"));
    QCOMPARE(service.statuses().value("127.0.0.1").url, url);
    QCOMPARE(changed.count(), 0);
    service.updateOnFailedRequest(url);
    service.updateOnFailedRequest(url);
    QCOMPARE(changed.count(), 1);
    QVERIFY(service.allServersDisconnected());
    service.updateOnSuccessfullRequest(url);
    QCOMPARE(changed.count(), 2);

    // The host's account logged out (listed first): the status goes, with
    // a signal, and the logged-in account after it stores it again.
    applet->accountManager()->setCurrentAccount(account("127.0.0.1", "bob", false));
    service.updateOnFailedRequest(url);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(describe(service), QString("127.0.0.1 down"));
}

void ServerStatusTest::repliesIgnoredWhileQuitting()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    const Account a = account("127.0.0.1", "alice", true);
    applet->accountManager()->setCurrentAccount(a);
    ServerStatusService service;
    QSignalSpy changed(&service, &ServerStatusService::serverStatusChanged);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kReplyLimitMs);

    applet->onAboutToQuit();
    service.updateOnFailedRequest(a.getAbsoluteUrl("api2/repos/"));
    QCOMPARE(describe(service), QString("127.0.0.1 up"));
    QCOMPARE(changed.count(), 1);
}

void ServerStatusTest::droppedConnection()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->accountManager()->setCurrentAccount(account("127.0.0.1", "alice", true));
    // The process's service, as the REST client reports to it; earlier
    // cases may have left statuses of other hosts in it.
    ServerStatusService *service = ServerStatusService::instance();
    auto connected = [service] { return service->statuses().value("127.0.0.1").connected; };
    const QUrl url = server_->url("/_test/echo/status");
    QVERIFY(echoSucceeds(url));
    QVERIFY(connected());

    // The server drops the connection before answering: one announcement,
    // however many requests fail; the next answer turns it back.
    QSignalSpy changed(service, &ServerStatusService::serverStatusChanged);
    server_->fault(R"({"endpoint": "echo", "drop_request_after": 1})");
    QVERIFY(!echoSucceeds(url));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!connected());
    QVERIFY(!echoSucceeds(url));
    QCOMPARE(changed.count(), 1);
    server_->reset();
    QVERIFY(echoSucceeds(url));
    QCOMPARE(changed.count(), 2);
    QVERIFY(connected());
}

QTEST_MAIN(ServerStatusTest)
#include "test_server_status.moc"
