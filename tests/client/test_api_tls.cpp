// Untrusted server certificates against the test server over TLS, with
// certificates made by openssl for the run: the question, a remembered
// answer, a swapped certificate, a private authority whose trust must not
// cover a certificate it did not issue or issued for another host, and
// redirects between http and https; an answer that comes after the request
// failed and was freed.
#include "api-test-support.h"
#include "client-test-support.h"
#include "modal.h"
#include "rest-test-server.h"

#include "certs-manager.h"
#include "server-api/api-client.h"

#include <QMessageBox>

namespace
{

const QString kQuestion =
    "<b>Warning:</b> The ssl certificate of this server is not trusted, proceed anyway?";

// Records each box's text and detail and clicks the next answer (else "No").
class Answers
{
public:
    QStringList texts;
    QStringList details;
    QStringList answers;

    ModalAnswerer answerer()
    {
        return [this](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box) {
                dialog->reject();
                return;
            }
            texts << box->text();
            details << box->detailedText();
            const QString want = answers.isEmpty() ? QString("No") : answers.takeFirst();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == want) {
                    b->click();
                    return;
                }
            }
        };
    }
};

} // namespace

// What one request reported.
struct Fetched {
    int count = 0;
    bool ok = false;
    ApiError error;
    QJsonObject echo;
};

class ApiTlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void askedRememberedAndSwapped();
    void privateAuthority_data();
    void privateAuthority();
    void redirectsBetweenSchemes();
    void answerAfterTheRequestWasFreed();

private:
    void serve(const QString &name);
    // Sends a request (a POST with `form` when it is not empty) on a new
    // connection, with a new handshake, and waits for its report.
    Fetched fetch(const QUrl &url, const QString &token = QString(),
                  const QHash<QString, QString> &form = {});

    QTemporaryDir certs_;
    RestTestServer *tls_ = nullptr;
    RestTestServer *plain_ = nullptr;
    Answers answers_;
};

void ApiTlsTest::initTestCase()
{
    const QString dir = certs_.path();
    QVERIFY(makeSelfSigned(dir, "first", "/CN=127.0.0.1", "IP:127.0.0.1"));
    QVERIFY(makeSelfSigned(dir, "second", "/CN=127.0.0.1", "IP:127.0.0.1"));
    // Two authorities of one name; only "ca" is ever presented.
    QVERIFY(makeSelfSigned(dir, "ca", "/CN=Test Private CA", "", true));
    QVERIFY(makeSelfSigned(dir, "ca2", "/CN=Test Private CA", "", true));
    QVERIFY(makeIssued(dir, "issued", "ca", "ca"));
    QVERIFY(makeIssued(dir, "reissued", "ca", "ca"));
    QVERIFY(makeIssued(dir, "other-host", "ca", "ca", "DNS:other.example"));
    QVERIFY(makeIssued(dir, "forged", "ca2", "ca"));
    tls_ = new RestTestServer(
        {"--cert", certs_.filePath("first.pem"), "--key", certs_.filePath("first.key")});
    QVERIFY(tls_->port > 0);
    plain_ = new RestTestServer;
    QVERIFY(plain_->port > 0);
}

void ApiTlsTest::cleanupTestCase()
{
    delete tls_;
    delete plain_;
}

void ApiTlsTest::init()
{
    tls_->reset();
    plain_->reset();
    answers_ = Answers();
}

void ApiTlsTest::serve(const QString &name)
{
    const QString pem = QFile::exists(certs_.filePath(name + "-chain.pem"))
                            ? certs_.filePath(name + "-chain.pem")
                            : certs_.filePath(name + ".pem");
    tls_->control("POST", "/tls",
                  QJsonDocument(QJsonObject{{"cert", pem}, {"key", certs_.filePath(name + ".key")}})
                      .toJson());
}

Fetched ApiTlsTest::fetch(const QUrl &url, const QString &token,
                          const QHash<QString, QString> &form)
{
    // A new manager makes new connections.
    NimbrelApiClient::resetQNAM();
    EchoRequest request(
        url, form.isEmpty() ? NimbrelApiRequest::METHOD_GET : NimbrelApiRequest::METHOD_POST,
        token);
    for (auto it = form.begin(); it != form.end(); ++it)
        request.setFormParam(it.key(), it.value());
    Reports reports(&request);
    request.send();
    if (!QTest::qWaitFor([&reports] { return reports.count > 0; }, kReplyLimitMs))
        return Fetched();
    return Fetched{reports.count, reports.ok, reports.error, reports.echo()};
}

void ApiTlsTest::askedRememberedAndSwapped()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    setModalAnswerer(answers_.answerer());
    serve("first");
    const QUrl url = tls_->url("/_test/echo/tls");

    // No: the request fails as a network error.
    {
        const Fetched reports = fetch(url);
        QVERIFY(reports.count > 0);
        QVERIFY(!reports.ok);
        QCOMPARE(reports.error.type(), ApiError::NETWORK_ERROR);
        QCOMPARE(answers_.texts, QStringList{kQuestion});
        QVERIFY(answers_.details[0].contains("self-signed") ||
                answers_.details[0].contains("self signed"));
        QVERIFY(applet->certsManager()->getCertificate(url).isNull());
    }
    // Yes: the certificate is remembered, and no later connection asks.
    for (int i = 0; i < 2; ++i) {
        answers_.answers = {"Yes"};
        const Fetched reports = fetch(url, "tok");
        QVERIFY(reports.count > 0);
        QVERIFY(reports.ok);
        QCOMPARE(reports.echo.value("path").toString(), QString("/_test/echo/tls"));
        QCOMPARE(answers_.texts.size(), 2);
    }
    QCOMPARE(applet->certsManager()->getCertificate(url),
             QSslCertificate::fromPath(certs_.filePath("first.pem")).first());

    // Another certificate on the same server: the untrusted-connection
    // question (refused for now) ends the request.
    serve("second");
    const Fetched reports = fetch(url);
    QVERIFY(reports.count > 0);
    QVERIFY(!reports.ok);
    QCOMPARE(reports.error.type(), ApiError::NETWORK_ERROR);
    QCOMPARE(reports.error.networkError(), QNetworkReply::OperationCanceledError);
    QCOMPARE(answers_.texts.size(), 2);
    QCOMPARE(tls_->requests().size(), 2);
}

void ApiTlsTest::privateAuthority_data()
{
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("another certificate it issued") << "reissued"
                                                   << "silent";
    // Its first error is about the certificate itself, which is not the one
    // kept: the untrusted-connection question (refused for now).
    QTest::newRow("a certificate it issued for another host") << "other-host"
                                                              << "refused";
    // Its first error is about the kept authority, but the signature error
    // is not settled by trusting it.
    QTest::newRow("a forged certificate naming it") << "forged"
                                                    << "asked";
}

void ApiTlsTest::privateAuthority()
{
    QFETCH(QString, later);
    QFETCH(QString, outcome);
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    setModalAnswerer(answers_.answerer());
    const QUrl url = tls_->url("/_test/echo/ca");

    // The first error is about the authority, whose certificate is the one
    // kept.
    serve("issued");
    answers_.answers = {"Yes"};
    {
        const Fetched reports = fetch(url);
        QVERIFY(reports.count > 0);
        QVERIFY(reports.ok);
    }
    QCOMPARE(applet->certsManager()->getCertificate(url),
             QSslCertificate::fromPath(certs_.filePath("ca.pem")).first());

    serve(later);
    const Fetched reports = fetch(url);
    QVERIFY(reports.count > 0);
    QCOMPARE(reports.ok, outcome == "silent");
    QCOMPARE(answers_.texts.size(), outcome == "asked" ? 2 : 1);
    if (outcome == "asked") {
        // Every error is shown, not only the one about the authority.
        QCOMPARE(answers_.texts.last(), kQuestion);
        QVERIFY2(answers_.details.last().contains("signature of the certificate is invalid") &&
                     answers_.details.last().contains("self-signed"),
                 qPrintable(answers_.details.last()));
    }
    QCOMPARE(tls_->requests().size(), outcome == "silent" ? 2 : 1);
}

void ApiTlsTest::redirectsBetweenSchemes()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    setModalAnswerer(answers_.answerer());
    serve("first");
    applet->certsManager()->saveCertificate(
        tls_->url("/"), QSslCertificate::fromPath(certs_.filePath("first.pem")).first());

    // From https to http: never, whatever the request carries.
    tls_->redirectEcho(plain_->url("/_test/echo/down"), 1);
    {
        const Fetched reports = fetch(tls_->url("/_test/echo/secure"));
        QVERIFY(reports.count > 0);
        QVERIFY(!reports.ok);
        QCOMPARE(reports.error.httpErrorCode(), 500);
        QCOMPARE(plain_->requests().size(), 0);
    }
    // From http to https on the same host: the token goes along.
    plain_->redirectEcho(tls_->url("/_test/echo/up"), 1);
    const Fetched reports = fetch(plain_->url("/_test/echo/plain"), "tok", {{"k", "v"}});
    QVERIFY(reports.count > 0);
    QVERIFY(reports.ok);
    QCOMPARE(reports.echo.value("form").toObject(), QJsonObject({{"k", "v"}}));
    QCOMPARE(reports.echo.value("headers").toObject().value("Authorization").toString(),
             QString("Token tok"));
    QVERIFY(answers_.texts.isEmpty());
}

// While the question is open its nested event loop runs: the reply fails
// (as the transfer time-out or a reset of the shared manager end it), and
// its owner frees the request, and with it the client. The answer that
// comes then touches neither, and the certificate is still trusted.
void ApiTlsTest::answerAfterTheRequestWasFreed()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    serve("first");
    const QUrl url = tls_->url("/_test/echo/late");
    NimbrelApiClient::resetQNAM();

    auto *request = new EchoRequest(url, NimbrelApiRequest::METHOD_GET);
    int failures = 0;
    ApiError error;
    // As the client's services do: the request goes once it has reported.
    connect(request, &NimbrelApiRequest::failed, request, [&](const ApiError &e) {
        ++failures;
        error = e;
        request->deleteLater();
    });
    request->send();
    const QPointer<QNetworkReply> reply = request->reply();
    const QPointer<QObject> client = reply->parent();
    QVERIFY(client);
    int asked = 0;
    setModalAnswerer([&](QDialog *dialog) {
        ++asked;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), kQuestion);
        reply->abort();
        QVERIFY(QTest::qWaitFor([&] { return client.isNull(); }, kReplyLimitMs));
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(QTest::qWaitFor([&] { return asked == 1 && client.isNull(); }, kReplyLimitMs));
    QCOMPARE(failures, 1);
    QCOMPARE(error.type(), ApiError::NETWORK_ERROR);
    QCOMPARE(error.networkError(), QNetworkReply::OperationCanceledError);
    // The reply left over from the question goes too.
    QVERIFY(QTest::qWaitFor([&] { return reply.isNull(); }, kReplyLimitMs));

    setModalAnswerer(answers_.answerer());
    QCOMPARE(applet->certsManager()->getCertificate(url),
             QSslCertificate::fromPath(certs_.filePath("first.pem")).first());
    const Fetched again = fetch(url);
    QVERIFY(again.ok);
    QVERIFY(answers_.texts.isEmpty());
}

QTEST_MAIN(ApiTlsTest)
#include "test_api_tls.moc"
