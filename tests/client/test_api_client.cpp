// The REST transport and request base against the test server's echo route:
// verbs, bodies, headers and queries as the server received them, HTTP
// errors, a second send, redirects (the limit, the rename exception, what is
// sent again and where), the one proxy retry, and the network status
// detector's reset of the shared manager; reply bodies past their cap and
// requests past their deadline.
#include "api-test-support.h"
#include "rest-test-server.h"

#include "network-manager.h"
#include "server-api/account-requests.h"
#include "server-api/api-client.h"
#include "server-api/network-status-detector.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using Params = QHash<QString, QString>;
// QFETCH and addColumn pass their values through QVariant, so both types have to be declared
// before the first data table. The alias is needed because the comma in QHash<QString, QString>
// would split the macro's argument in two.
Q_DECLARE_METATYPE(Params)
Q_DECLARE_METATYPE(NimbrelApiRequest::Method)

namespace
{

// A header the echo route saw (names compared without case); undefined
// when it was not sent.
QJsonValue headerValue(const QJsonObject &echo, const QString &name)
{
    const QJsonObject headers = echo.value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    // Undefined is kept apart from an empty string so that a test can tell a header that was not
    // sent from one sent without a value.
    return QJsonValue(QJsonValue::Undefined);
}

// The header as text. A header that was not sent comes out as an empty string, so where its
// absence matters, ask headerValue() instead.
QString header(const QJsonObject &echo, const QString &name)
{
    return headerValue(echo, name).toString();
}

// The form fields as the JSON object the echo route answers with. JSON objects compare by key, so
// the unspecified order of the hash does not matter.
QJsonObject object(const Params &params)
{
    QJsonObject o;
    for (auto it = params.begin(); it != params.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A request that handles HTTP errors in its own slot of the base class's
// signature, as a subclass keeping the server's message does.
class KeepingRequest : public EchoRequest
{
    Q_OBJECT
public:
    using EchoRequest::EchoRequest;
    // Tells the slot below from the base class's handling, since the error code alone would not
    // show which of the two ran.
    bool handled_here = false;

protected Q_SLOTS:
    // The flag goes up before the signal, so it is already set when a listener hears of the
    // failure. The slot has to emit failed() itself, as it is the handler the test waits on for
    // its one report.
    void onHttpError(int code)
    {
        handled_here = true;
        Q_EMIT failed(ApiError::fromHttpError(code));
    }
};

} // namespace

// Qt Test runs the slots in the order they are declared and calls a test once for each row of its
// _data slot. The cases share one server and also process-wide state (the shared network manager,
// the proxy, the request deadline, the detector's flag), so a case that changes such state has to
// put it back or begin by clearing it.
class ApiClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void verbsBodiesAndHeaders_data();
    void verbsBodiesAndHeaders();
    void secondSendCarriesTheFormAndReportsOnce();
    void httpErrorReachesTheSubclassSlot();

    void redirectLimit_data();
    void redirectLimit();
    void redirectedFileRenameIsASuccess_data();
    void redirectedFileRenameIsASuccess();
    void redirectSendsVerbBodyAndTokenAgain_data();
    void redirectSendsVerbBodyAndTokenAgain();
    void redirectElsewhere_data();
    void redirectElsewhere();

    void proxyErrorRetriedOncePerApplication();
    void detectorCountsFailures_data();
    void detectorCountsFailures();
    void detectorResetAbortsHeldRequest();

    void bodyThatNeverEndsStopsAtTheCap();
    void announcedLengthPastTheCap();
    void requestPastItsDeadline();

private:
    // Made in initTestCase() and deleted in cleanupTestCase(). Data slots may use it too, as
    // redirectElsewhere_data() does, because they run after initTestCase().
    RestTestServer *server_ = nullptr;
};

void ApiClientTest::initTestCase()
{
    server_ = new RestTestServer;
    // A failure here stops the whole run, so no test has to check the server again.
    QVERIFY(server_->port > 0);
}

void ApiClientTest::init()
{
    // Runs before every data row, so the request counts compared below belong to that row alone.
    server_->reset();
}

void ApiClientTest::cleanupTestCase()
{
    delete server_;
}

// The columns up to "headers" are what the request is given; those from "verb" on are what the
// server should have received. Rows that expect a form leave sentBody empty, because for them the
// decoded form is compared instead.
void ApiClientTest::verbsBodiesAndHeaders_data()
{
    QTest::addColumn<NimbrelApiRequest::Method>("method");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Params>("urlParams");
    QTest::addColumn<Params>("form");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Params>("headers");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QJsonObject>("query");
    QTest::addColumn<QByteArray>("sentBody");
    QTest::addColumn<QString>("contentType");

    const QString form_type = "application/x-www-form-urlencoded";
    // The values hold characters that form encoding has to escape. Sent as it is, "a+b&c" would be
    // read back as "a b" followed by a second field named "c".
    const Params form{{"k", "v w"}, {"plus", "a+b&c"}};
    // Setting one URL parameter drops the query the URL came with: old=1 is gone and only a="b c"
    // arrives.
    QTest::newRow("GET with token, own query replaced")
        << NimbrelApiRequest::METHOD_GET << "tok1"
        << "/_test/echo/get?old=1" << Params{{"a", "b c"}} << Params() << QByteArray() << Params()
        << "GET" << QJsonObject{{"a", "b c"}} << QByteArray() << QString();
    QTest::newRow("GET without token keeps its query")
        << NimbrelApiRequest::METHOD_GET << ""
        << "/_test/echo/get?old=1" << Params() << Params() << QByteArray() << Params() << "GET"
        << QJsonObject{{"old", "1"}} << QByteArray() << QString();
    QTest::newRow("POST form") << NimbrelApiRequest::METHOD_POST << "tok1"
                               << "/_test/echo/post" << Params() << form << QByteArray() << Params()
                               << "POST" << QJsonObject() << QByteArray() << form_type;
    // Both a form and a body are set. Only the body arrives, and the content type is the caller's,
    // not the form's.
    QTest::newRow("POST raw body wins over the form, own content type")
        << NimbrelApiRequest::METHOD_POST << ""
        << "/_test/echo/post" << Params() << form << QByteArray(R"({"a": 1})")
        << Params{{"Content-Type", "application/json"}} << "POST" << QJsonObject()
        << QByteArray(R"({"a": 1})") << "application/json";
    QTest::newRow("PUT form") << NimbrelApiRequest::METHOD_PUT << "tok1"
                              << "/_test/echo/put" << Params() << form << QByteArray() << Params()
                              << "PUT" << QJsonObject() << QByteArray() << form_type;
    // The form is set as well but does not go out: a DELETE carries just the raw body, and no
    // content type is expected with it.
    QTest::newRow("DELETE with body, no form")
        << NimbrelApiRequest::METHOD_DELETE << "tok1"
        << "/_test/echo/del" << Params{{"q", "1"}} << form << QByteArray("x=1") << Params()
        << "DELETE" << QJsonObject{{"q", "1"}} << QByteArray("x=1") << QString();
    // The caller tries to set the version header to 0.0.1, yet the test below expects 9.0.21 on
    // every row. X-Extra shows that other extra headers still get through.
    QTest::newRow("client version wins over an extra header")
        << NimbrelApiRequest::METHOD_GET << ""
        << "/_test/echo/v" << Params() << Params() << QByteArray()
        << Params{{"X-Nimbrel-Client-Version", "0.0.1"}, {"X-Extra", "yes"}} << "GET"
        << QJsonObject() << QByteArray() << QString();
}

void ApiClientTest::verbsBodiesAndHeaders()
{
    QFETCH(NimbrelApiRequest::Method, method);
    QFETCH(QString, token);
    QFETCH(QString, path);
    QFETCH(Params, urlParams);
    QFETCH(Params, form);
    QFETCH(QByteArray, body);
    QFETCH(Params, headers);
    QFETCH(QString, verb);
    QFETCH(QJsonObject, query);
    QFETCH(QByteArray, sentBody);
    QFETCH(QString, contentType);

    EchoRequest request(server_->url(path), method, token);
    for (auto it = urlParams.begin(); it != urlParams.end(); ++it)
        request.setUrlParam(it.key(), it.value());
    for (auto it = form.begin(); it != form.end(); ++it)
        request.setFormParam(it.key(), it.value());
    // Set only when the row has a body, so that the form rows show what a request sends when
    // setRequestBody() was never called.
    if (!body.isEmpty())
        request.setRequestBody(body);
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setHeader(it.key(), it.value());
    // Attached before send() so that no report can be missed.
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QVERIFY(reports.ok);
    QCOMPARE(reports.status, 200);

    const QJsonObject echo = reports.echo();
    QCOMPARE(echo.value("method").toString(), verb);
    QCOMPARE(echo.value("query").toObject(), query);
    QCOMPARE(header(echo, "X-Nimbrel-Client-Version"), QString("9.0.21"));
    // Presence is compared rather than text: without a token the header must be absent, not merely
    // empty.
    QCOMPARE(!headerValue(echo, "Authorization").isUndefined(), !token.isEmpty());
    if (!token.isEmpty())
        QCOMPARE(header(echo, "Authorization"), "Token " + token);
    // An empty expected value stands for a content type that was not sent, since header() turns a
    // missing one into an empty string.
    QCOMPARE(header(echo, "Content-Type"), contentType);
    if (headers.contains("X-Extra"))
        QCOMPARE(header(echo, "X-Extra"), QString("yes"));
    // The form fields come from a hash, so their order in the raw body is not fixed. The decoded
    // fields are compared for form rows, and the exact bytes for the others.
    if (contentType == "application/x-www-form-urlencoded")
        QCOMPARE(echo.value("form").toObject(), object(form));
    else
        QCOMPARE(echo.value("body").toString().toUtf8(), sentBody);
    // The URL with its replaced query stays in the request.
    QCOMPARE(QUrlQuery(request.url()).hasQueryItem("old"),
             urlParams.isEmpty() && path.contains("old"));
}

void ApiClientTest::secondSendCarriesTheFormAndReportsOnce()
{
    EchoRequest request(server_->url("/_test/echo/twice"), NimbrelApiRequest::METHOD_POST);
    request.setFormParam("name", "form");
    request.setRequestBody("raw");
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QCOMPARE(reports.echo().value("body").toString(), QString("raw"));

    // The body went with the first send; the form goes with the second, and
    // the second send reports once.
    request.send();
    // The first send has already brought the count to 1, so the wait has to be for the second
    // report. The exact comparison after it would show a send that reported twice.
    QTRY_VERIFY_WITH_TIMEOUT(reports.count >= 2, kReplyLimitMs);
    QCOMPARE(reports.echo().value("form").toObject(), QJsonObject({{"name", "form"}}));
    QCOMPARE(reports.count, 2);
    QCOMPARE(server_->requests().size(), 2);
}

// First the base class's handling: the code and the reply body are kept, while the error's own
// text stays the general "Server Error". Then a subclass with its own slot, which must take the
// place of that handling.
void ApiClientTest::httpErrorReachesTheSubclassSlot()
{
    {
        EchoRequest request(server_->url("/api2/account/info/"), NimbrelApiRequest::METHOD_GET,
                            "not-a-token");
        Reports reports(&request);
        request.send();
        WAIT_REPORT(reports);
        QVERIFY(!reports.ok);
        QCOMPARE(reports.error.type(), ApiError::HTTP_ERROR);
        QCOMPARE(reports.error.httpErrorCode(), 401);
        QCOMPARE(request.replyBody(), QByteArray(R"({"detail": "Invalid token"})"));
        QCOMPARE(reports.error.toString(), QString("Server Error"));
    }
    KeepingRequest request(server_->url("/no-such-route"), NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QVERIFY(request.handled_here);
    // Had the base class's handling run besides the subclass slot, there would be two reports.
    QCOMPARE(reports.count, 1);
    QCOMPARE(reports.error.httpErrorCode(), 404);
}

void ApiClientTest::redirectLimit_data()
{
    QTest::addColumn<int>("redirects");
    QTest::addColumn<bool>("ok");
    QTest::newRow("4 followed") << 4 << true;
    QTest::newRow("the 5th fails") << 5 << false;
}

void ApiClientTest::redirectLimit()
{
    QFETCH(int, redirects);
    QFETCH(bool, ok);
    // The first "redirects" echo requests are answered with a redirect to the same target, so the
    // chain is exactly as long as the row says.
    server_->redirectEcho(server_->url("/_test/echo/again"), redirects);
    EchoRequest request(server_->url("/_test/echo/start"), NimbrelApiRequest::METHOD_GET, "t");
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QCOMPARE(reports.ok, ok);
    if (ok) {
        QCOMPARE(reports.status, 200);
        QCOMPARE(reports.echo().value("path").toString(), QString("/_test/echo/again"));
    } else {
        QCOMPARE(reports.error.type(), ApiError::HTTP_ERROR);
        QCOMPARE(reports.error.httpErrorCode(), 500);
    }
    // Both rows end at five requests. With 4 redirects, the first request and three more are
    // redirected and the fifth is answered with 200. With 5, the fifth request is redirected as
    // well, and that redirect is not followed but reported as a 500.
    QCOMPARE(server_->requests().size(), 5);
}

// The request below is a rename of p=/a. A redirect naming a different p is taken as the renamed
// file, so the 302 itself is the successful status and the server sees one request. With the same
// p, or none, the redirect is an ordinary one: it is followed and ends in a 200 after two
// requests.
void ApiClientTest::redirectedFileRenameIsASuccess_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("requests");
    QTest::newRow("another path: a success, not followed")
        << "/_test/echo/api2/repos/r1/file/?p=/b" << 302 << 1;
    QTest::newRow("the same path: followed") << "/_test/echo/api2/repos/r1/file/?p=/a" << 200 << 2;
    QTest::newRow("no path: followed") << "/_test/echo/api2/repos/r1/file/" << 200 << 2;
}

void ApiClientTest::redirectedFileRenameIsASuccess()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(int, requests);
    server_->redirectEcho(server_->url(target), 1);
    EchoRequest request(server_->url("/_test/echo/api2/repos/r1/file/"),
                        NimbrelApiRequest::METHOD_POST, "t");
    // Both parts matter to this case: the p in the query is what the redirect's p differs from or
    // equals, and the operation field marks the POST as a rename.
    request.setUrlParam("p", "/a");
    request.setFormParam("operation", "rename");
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QVERIFY(reports.ok);
    QCOMPARE(reports.status, status);
    QCOMPARE(server_->requests().size(), requests);
}

void ApiClientTest::redirectSendsVerbBodyAndTokenAgain_data()
{
    QTest::addColumn<NimbrelApiRequest::Method>("method");
    QTest::addColumn<QString>("target");
    QTest::newRow("DELETE") << NimbrelApiRequest::METHOD_DELETE << "/_test/echo/moved";
    QTest::newRow("POST") << NimbrelApiRequest::METHOD_POST << "/_test/echo/moved";
    QTest::newRow("PUT, relative target") << NimbrelApiRequest::METHOD_PUT << "moved";
}

void ApiClientTest::redirectSendsVerbBodyAndTokenAgain()
{
    QFETCH(NimbrelApiRequest::Method, method);
    QFETCH(QString, target);
    // A target without a leading slash goes out as a relative location, which the client has to
    // resolve against the request's URL: "moved" next to /_test/echo/first gives
    // /_test/echo/moved. Status 307 is used because it asks for the same verb and body to be sent
    // again.
    server_->redirectEcho(target.startsWith('/') ? server_->url(target) : QUrl(target), 1, 307);
    EchoRequest request(server_->url("/_test/echo/first"), method, "tok2");
    request.setRequestBody("k=v");
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QVERIFY(reports.ok);
    const QJsonArray log = server_->requests();
    // Checked before log[1] is read; a failed comparison leaves the test here.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[1].toObject().value("path").toString(), QString("/_test/echo/moved"));
    // Both entries are checked, so the first send is shown to have carried the body and token that
    // the second must repeat.
    for (const QJsonValue &v : log) {
        const QJsonObject entry = v.toObject();
        QCOMPARE(entry.value("method").toString(), log[0].toObject().value("method").toString());
        QCOMPARE(entry.value("body").toString(), QString("k=v"));
        QCOMPARE(header(entry, "Authorization"), QString("Token tok2"));
    }
}

void ApiClientTest::redirectElsewhere_data()
{
    QTest::addColumn<NimbrelApiRequest::Method>("method");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("followed");
    // The same test server under another name. To the client it is a different host, while the
    // server can still record whatever arrives there.
    const QString other_host = server_->url("/_test/echo/there", "localhost").toString();
    QTest::newRow("token to another host")
        << NimbrelApiRequest::METHOD_GET << "tok3" << QByteArray() << other_host << false;
    QTest::newRow("body to another host")
        << NimbrelApiRequest::METHOD_POST << "" << QByteArray("secret=1") << other_host << false;
    QTest::newRow("neither: followed anywhere")
        << NimbrelApiRequest::METHOD_GET << "" << QByteArray() << other_host << true;
    // Only the port differs. Were the redirect followed to port 1, the request would be expected
    // to end in a network error, not in the HTTP 500 checked below.
    QTest::newRow("another port of the host")
        << NimbrelApiRequest::METHOD_GET << "tok3" << QByteArray()
        << QString("http://127.0.0.1:1/_test/echo/there") << false;
    // Neither a token nor a body is at stake here, so the scheme alone has to be the reason for
    // the refusal.
    QTest::newRow("not http") << NimbrelApiRequest::METHOD_GET << "" << QByteArray()
                              << QString("ftp://127.0.0.1/there") << false;
}

void ApiClientTest::redirectElsewhere()
{
    QFETCH(NimbrelApiRequest::Method, method);
    QFETCH(QString, token);
    QFETCH(QByteArray, body);
    QFETCH(QString, location);
    QFETCH(bool, followed);
    server_->redirectEcho(QUrl(location), 1);
    EchoRequest request(server_->url("/_test/echo/here"), method, token);
    if (!body.isEmpty())
        request.setRequestBody(body);
    // Has to exist before the request is sent, so that the refusal line is among the messages it
    // counts.
    MessageLog log;
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QCOMPARE(reports.ok, followed);
    const QJsonArray received = server_->requests();
    if (followed) {
        QCOMPARE(received.size(), 2);
        // The Host header of the second request proves that it really went to the other name.
        QCOMPARE(received[1].toObject().value("host").toString(),
                 QString("localhost:%1").arg(server_->port));
    } else {
        QCOMPARE(reports.error.type(), ApiError::HTTP_ERROR);
        QCOMPARE(reports.error.httpErrorCode(), 500);
        QCOMPARE(received.size(), 1);
        // The log line names the URL that was asked for, not the target of the redirect.
        QCOMPARE(log.count(QString("refused redirect for %1\n")
                               .arg(server_->url("/_test/echo/here").toString())),
                 1);
    }
    // No token ever went to the other host.
    const QJsonObject hosts = server_->counters().value("token_hosts").toObject();
    QVERIFY(!hosts.contains(QString("localhost:%1").arg(server_->port)));
}

void ApiClientTest::proxyErrorRetriedOncePerApplication()
{
    // A tunnelling proxy that hangs up at once: Qt reports "proxy connection
    // closed" (a refused proxy reaches the client as an unknown network
    // error, which is no proxy error and is not retried).
    QTcpServer closing;
    QVERIFY(closing.listen(QHostAddress::LocalHost));
    connect(&closing, &QTcpServer::newConnection, &closing, [&closing] {
        // One newConnection signal may stand for several waiting connections, so the loop takes
        // them until none is left.
        while (QTcpSocket *s = closing.nextPendingConnection()) {
            s->abort();
            s->deleteLater();
        }
    });
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, "127.0.0.1", closing.serverPort());
    const QString retrying = "[api] network proxy error, retrying\n";
    MessageLog log;

    // Each call makes a request of its own, so the counts below show that the retry is used up for
    // the whole application and not per request. The URL is https because Qt then asks the proxy
    // for a tunnel, which is the step that fails here.
    auto send = []() {
        EchoRequest request(QUrl("https://127.0.0.1:1/never"), NimbrelApiRequest::METHOD_GET);
        Reports reports(&request);
        request.send();
        QTRY_VERIFY_WITH_TIMEOUT(reports.count > 0, kReplyLimitMs);
        QVERIFY(!reports.ok);
        QCOMPARE(reports.error.type(), ApiError::NETWORK_ERROR);
        QCOMPARE(reports.error.networkError(), QNetworkReply::ProxyConnectionClosedError);
    };
    // The shared manager is registered, so it gets the proxy itself (Qt
    // sends loopback addresses past the application proxy).
    NimbrelApiClient client;
    // Comes after the client is made, since the shared manager has to exist to be given the proxy.
    NetworkManager::instance()->applyProxy(proxy);
    QCOMPARE(QNetworkProxy::applicationProxy(), proxy);
    QCOMPARE(NimbrelApiClient::sharedManager()->proxy(), proxy);
    send();
    // The first failure is retried once and logged; the retry fails too, and only then does the
    // request report its error.
    QCOMPARE(log.count(retrying), 1);
    // Disarmed until the proxy is applied again.
    send();
    QCOMPARE(log.count(retrying), 1);
    NetworkManager::instance()->applyProxy(proxy);
    send();
    QCOMPARE(log.count(retrying), 2);

    // The proxy belongs to the whole process, and the tests after this one have to reach their
    // servers directly.
    NetworkManager::instance()->applyProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QCOMPARE(server_->requests().size(), 0);
}

// Errors that are not counted leave the shared manager alone; counted ones have it replaced at the
// next detect(). A cancelled request is counted, which detectorResetAbortsHeldRequest() relies on.
void ApiClientTest::detectorCountsFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("counted");
    QTest::newRow("connection refused") << int(QNetworkReply::ConnectionRefusedError) << false;
    QTest::newRow("remote host closed") << int(QNetworkReply::RemoteHostClosedError) << false;
    QTest::newRow("TLS handshake") << int(QNetworkReply::SslHandshakeFailedError) << false;
    QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << true;
    QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError) << true;
}

void ApiClientTest::detectorCountsFailures()
{
    QFETCH(int, code);
    QFETCH(bool, counted);
    NetworkStatusDetector *detector = NetworkStatusDetector::instance();
    // The detector is one object for the whole process, so a failure noted by an earlier test or
    // row is cleared first.
    detector->detect();
    QVERIFY(!detector->networkFailure());

    new NimbrelApiClient(this); // makes the shared manager
    MessageLog log;
    // A QPointer turns null when its object is deleted, which is how the last check sees the old
    // manager go without touching freed memory.
    const QPointer<QNetworkAccessManager> before = NimbrelApiClient::sharedManager();
    // Reported twice on purpose: a counted failure is logged only the first time, so the count
    // below is 1 and not 2.
    detector->setNetworkFailure(QNetworkReply::NetworkError(code));
    detector->setNetworkFailure(QNetworkReply::NetworkError(code));
    QCOMPARE(detector->networkFailure(), counted);
    QCOMPARE(log.count(QString("[network detector] got a network failure: %1").arg(code)),
             counted ? 1 : 0);

    // A tick with a failure noted replaces the manager and clears the flag; without one it leaves
    // the manager as it is.
    detector->detect();
    QVERIFY(!detector->networkFailure());
    QCOMPARE(NimbrelApiClient::sharedManager() != before.data(), counted);
    // The next tick without a new failure does nothing.
    const QPointer<QNetworkAccessManager> after = NimbrelApiClient::sharedManager();
    detector->detect();
    QCOMPARE(NimbrelApiClient::sharedManager(), after.data());
    QCOMPARE(log.count("[network detector] resetting the qt network access manager"),
             counted ? 1 : 0);
    // The replaced manager goes.
    QTRY_VERIFY_WITH_TIMEOUT(before.isNull() == counted, kReplyLimitMs);
}

void ApiClientTest::detectorResetAbortsHeldRequest()
{
    NetworkStatusDetector *detector = NetworkStatusDetector::instance();
    detector->detect();
    server_->fault(R"({"endpoint": "echo", "delay": 600, "times": 1})");
    EchoRequest request(server_->url("/_test/echo/held"), NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    // The server must have counted the request before the reset, so that the reset meets a request
    // in flight and not one still to be sent.
    QTRY_VERIFY_WITH_TIMEOUT(
        server_->counters().value("endpoints").toObject().value("echo").toInt() == 1,
        kReplyLimitMs);
    QCOMPARE(reports.count, 0);

    detector->setNetworkFailure(QNetworkReply::HostNotFoundError);
    detector->detect();
    // Has to be checked before the wait below: the abort is reported while the event loop runs and
    // sets the flag again.
    QVERIFY(!detector->networkFailure());
    WAIT_REPORT(reports);
    QCOMPARE(reports.error.type(), ApiError::NETWORK_ERROR);
    QCOMPARE(reports.error.networkError(), QNetworkReply::OperationCanceledError);
    // The abort counts as a failure again, so the next tick resets once more.
    QVERIFY(detector->networkFailure());
    server_->reset();
}

// A JSON answer whose body never ends: the client stops taking it at the
// JSON cap and the request fails as an unusable answer, with a log line.
void ApiClientTest::bodyThatNeverEndsStopsAtTheCap()
{
    const qint64 cap = NimbrelApiClient::kMaxJsonReplyBytes;
    // The body does end, at eight times the cap, so a client that ignored the cap would still
    // finish, and the byte count would then show it.
    server_->fault(QByteArray(R"({"endpoint": "server-info", "endless": )") +
                   QByteArray::number(8 * cap) + "}");
    MessageLog log;
    ServerInfoRequest request(server_->url("/"));
    const RequestOutcome out = runRequest(&request);
    QCOMPARE(out.reports, 1);
    QCOMPARE(out.error.type(), ApiError::HTTP_ERROR);
    QCOMPARE(out.error.httpErrorCode(), 500);
    QCOMPARE(log.countContaining(QString("is larger than %1 bytes").arg(cap)), 1);
    // Counts what the server wrote, which can run past what the client read because sockets buffer
    // data. The check therefore allows a range from the cap up to, but not including, eight times
    // the cap. The count is read as a 64-bit integer.
    const qint64 sent =
        server_->counters().value("endless_sent").toObject().value("server-info").toInteger();
    // The client hung up long before the server's end.
    QVERIFY2(sent >= cap && sent < 8 * cap, qPrintable(QString::number(sent)));

    // Lifts the fault so that the same kind of request can be made again, showing that the cut-off
    // reply does not spoil later ones.
    server_->reset();
    ServerInfoRequest again(server_->url("/"));
    QVERIFY(runRequest(&again).ok);
}

// A length past the cap fails as soon as the headers say so, not when a
// time-out ends the wait for a body that never comes.
void ApiClientTest::announcedLengthPastTheCap()
{
    QTcpServer announcing;
    QVERIFY(announcing.listen(QHostAddress::LocalHost));
    // Each connection (a child of the server) gets the headers and one byte
    // once its request is in, then nothing more.
    connect(&announcing, &QTcpServer::newConnection, &announcing, [&] {
        while (QTcpSocket *s = announcing.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [s] {
                // A request may arrive in several pieces, so they are gathered on the socket until
                // the blank line that ends the headers. The "answered" property keeps a later
                // piece from getting a second answer.
                const QByteArray got = s->property("got").toByteArray() + s->readAll();
                s->setProperty("got", got);
                if (!got.contains("\r\n\r\n") || s->property("answered").toBool())
                    return;
                s->setProperty("answered", true);
                // Announces 10^12 bytes but sends one and leaves the connection open, so neither
                // the amount received nor a close can be what ends the request.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                         "Content-Length: 1000000000000\r\n\r\n{");
            });
        }
    });
    EchoRequest request(QUrl(QString("http://127.0.0.1:%1/big").arg(announcing.serverPort())),
                        NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    QCOMPARE(reports.count, 1);
    QCOMPARE(reports.error.type(), ApiError::HTTP_ERROR);
    QCOMPARE(reports.error.httpErrorCode(), 500);
}

void ApiClientTest::requestPastItsDeadline()
{
    // The deadline has to be shorter than the server's delay: 300 against 600, so it runs out
    // while the answer is still held back.
    NimbrelApiClient::setRequestDeadline(300);
    server_->fault(R"({"endpoint": "echo", "delay": 600, "times": 1})");
    MessageLog log;
    EchoRequest request(server_->url("/_test/echo/slow"), NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    WAIT_REPORT(reports);
    // The deadline is a static setting that outlives this test. It is put back to 300000 ms, five
    // minutes, before the comparisons, because a failed one returns at once and would leave the
    // short deadline in force.
    NimbrelApiClient::setRequestDeadline(300000);
    QCOMPARE(reports.count, 1);
    QCOMPARE(reports.error.type(), ApiError::NETWORK_ERROR);
    // TimeoutError sets an expired deadline apart from the OperationCanceledError that a request
    // gets when the detector resets the manager.
    QCOMPARE(reports.error.networkError(), QNetworkReply::TimeoutError);
    QCOMPARE(log.countContaining("did not end within 300 ms"), 1);
    server_->reset();
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc code has to be included here, after them.
QTEST_MAIN(ApiClientTest)
#include "test_api_client.moc"
