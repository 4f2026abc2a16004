// The trusted certificates in "certs.db": the key of a server, a replaced
// certificate, a restart, a row that does not parse, a folder in the file's
// place; the REST client's question answered Yes once for every later
// client; and the real daemon, which reaches a TLS server with a
// self-signed certificate only once the certificate is saved.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "certs-manager.h"
#include "configurator.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-client.h"

#include <QSignalSpy>

#include <sqlite3.h>

namespace
{

const int kAnswerLimitMs = 60000;
const int kCloneLimitMs = 180000;

QString certsDbPath()
{
    return QDir(nimbApplet->configurator()->nimbrelDir()).filePath("certs.db");
}

// The rows of "certs.db" as "key=PEM", read as the daemon reads them
// (Base64 of the PEM text).
QStringList storedRows(const QString &path)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT url, cert FROM Certs ORDER BY url", -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const QByteArray cert(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
            rows << QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) +
                        "=" + QString::fromUtf8(QByteArray::fromBase64(cert));
            // One line, as the daemon decodes it.
            if (cert.contains('\n'))
                rows.last() += " (several lines)";
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

bool execSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Sends a GET on a new connection (a new handshake) and waits for it; true
// when it succeeded.
bool fetch(const QUrl &url)
{
    // A new manager makes new connections; it goes before the request,
    // whose client would end with the old manager.
    NimbrelApiClient::resetQNAM();
    EchoRequest request(url, NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    return QTest::qWaitFor([&reports] { return reports.count > 0; }, kReplyLimitMs) && reports.ok;
}

QString cloneState(NimbrelRpcClient *rpc, const QString &repo_id, int *error)
{
    std::vector<CloneTask> tasks;
    rpc->getCloneTasks(&tasks);
    for (const CloneTask &task : tasks) {
        if (task.repo_id == repo_id) {
            *error = task.error;
            return task.state;
        }
    }
    return QString();
}

} // namespace

class CertsManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void keys_data();
    void keys();
    void storedReplacedAndReloaded();
    void folderInPlaceOfTheFile();
    void acceptedOnceForEveryLaterClient();
    void daemonTrustsOnlySavedCertificates();

private:
    QSslCertificate cert(const QString &name) const
    {
        return QSslCertificate::fromPath(certs_.filePath(name + ".pem")).value(0);
    }

    QTemporaryDir certs_;
};

void CertsManagerTest::initTestCase()
{
    QVERIFY(makeSelfSigned(certs_.path(), "first", "/CN=127.0.0.1", "IP:127.0.0.1"));
    QVERIFY(makeSelfSigned(certs_.path(), "second", "/CN=127.0.0.1", "IP:127.0.0.1"));
    QVERIFY(!cert("first").isNull());
    QVERIFY(cert("first") != cert("second"));
}

void CertsManagerTest::keys_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("path, query and letter case dropped") << "https://Host.Example/a/b?x=1"
                                                         << "https://host.example";
    QTest::newRow("another path, same key") << "https://host.example/c/"
                                            << "https://host.example";
    QTest::newRow("default port written out") << "https://host.example:443/"
                                              << "https://host.example:443";
    QTest::newRow("user and fragment dropped") << "https://user:pw@host.example:8443/p#f"
                                               << "https://host.example:8443";
    QTest::newRow("scheme kept") << "http://host.example/"
                                 << "http://host.example";
    // Qt writes a host outside its list of Unicode domains in its ASCII
    // form; either spelling gives the same key.
    QTest::newRow("Unicode host") << "http://bücher.example/"
                                  << "http://xn--bcher-kva.example";
    QTest::newRow("ASCII host") << "http://xn--bcher-kva.example/"
                                << "http://xn--bcher-kva.example";
    QTest::newRow("address literal") << "https://[::1]:8080/x"
                                     << "https://[::1]:8080";
}

void CertsManagerTest::keys()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QCOMPARE(CertsManager::certKey(QUrl(url)), key);
}

void CertsManagerTest::storedReplacedAndReloaded()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    const QString path = certsDbPath();
    const QUrl url("https://127.0.0.1:8443/a");
    {
        CertsManager certs;
        QVERIFY(certs.getCertificate(url).isNull());
        QCOMPARE(certs.start(), 0);
        certs.saveCertificate(url, cert("first"));
        certs.saveCertificate(QUrl("https://127.0.0.1:8443/other/path"), cert("second"));
        QCOMPARE(certs.getCertificate(url), cert("second"));
        QVERIFY(certs.getCertificate(QUrl("https://127.0.0.1/a")).isNull());
        QCOMPARE(storedRows(path), QStringList{"https://127.0.0.1:8443=" +
                                               QString::fromUtf8(cert("second").toPem())});
    }
    // A row that does not parse is passed over and left in the file.
    QVERIFY(
        execSql(path, "INSERT INTO Certs VALUES ('https://broken.example', 'bm90IGEgY2VydA==')"));
    CertsManager certs;
    QCOMPARE(certs.start(), 0);
    QCOMPARE(certs.getCertificate(url), cert("second"));
    QVERIFY(certs.getCertificate(QUrl("https://broken.example/")).isNull());
    QCOMPARE(storedRows(path).size(), 2);
    QVERIFY(boxes.texts.isEmpty());
}

void CertsManagerTest::folderInPlaceOfTheFile()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QVERIFY(QDir().mkpath(certsDbPath()));
    CertsManager certs;
    QCOMPARE(certs.start(), -1);
    QCOMPARE(boxes.texts, QStringList{"failed to open certs database"});
    QCOMPARE(runEventLoopOnce(), 1);
    // Still usable in memory for what is left of the run.
    certs.saveCertificate(QUrl("https://h/"), cert("first"));
    QCOMPARE(certs.getCertificate(QUrl("https://h/x")), cert("first"));
}

void CertsManagerTest::acceptedOnceForEveryLaterClient()
{
    RestTestServer server(
        {"--cert", certs_.filePath("first.pem"), "--key", certs_.filePath("first.key")});
    QVERIFY(server.port > 0);
    const QUrl url = server.url("/_test/echo/certs");
    TestHome home(kPreconfigure);
    {
        BoxAnswers boxes;
        boxes.answers = {"Yes"};
        TestApplet applet(&boxes);
        applet->configurator()->checkInit();
        QCOMPARE(applet->certsManager()->start(), 0);
        QVERIFY(fetch(url));
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(storedRows(certsDbPath()), QStringList{CertsManager::certKey(url) + "=" +
                                                        QString::fromUtf8(cert("first").toPem())});
    }
    // A new client: nothing is asked.
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QCOMPARE(applet->certsManager()->start(), 0);
    QVERIFY(fetch(url));
    QVERIFY(boxes.texts.isEmpty());
}

void CertsManagerTest::daemonTrustsOnlySavedCertificates()
{
    RestTestServer server(
        {"--cert", certs_.filePath("first.pem"), "--key", certs_.filePath("first.key")});
    QVERIFY(server.port > 0);
    const QJsonObject lib = server.controlObject(
        "POST", "/repos",
        QJsonDocument(QJsonObject{{"owner", "alice@example.com"}, {"name", "tls"}}).toJson());
    const QString repo_id = lib.value("repo_id").toString();
    QTemporaryDir folder;
    QFile file(folder.filePath("a.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("over tls");
    file.close();
    server.control("POST", "/repos/" + repo_id + "/commit-folder",
                   QJsonDocument(QJsonObject{{"folder", folder.path()}}).toJson());

    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QVERIFY(applet.startWithDaemon(kAnswerLimitMs));
    const std::shared_ptr<NimbrelRpcClient> rpc = applet->rpcClient();
    const QString more_info = QJsonDocument(QJsonObject{{"server_url", server.url("/").toString()}})
                                  .toJson(QJsonDocument::Compact);
    QString error;
    QCOMPARE(rpc->downloadRepo(repo_id, 1, "tls", applet->configurator()->worktreeDir(),
                               lib.value("token").toString(), QString(), QString(),
                               lib.value("email").toString(), QString(), 1, more_info, &error),
             0);

    // The certificate is not trusted: the clone stops with the TLS error.
    int task_error = 0;
    QTRY_VERIFY_WITH_TIMEOUT(cloneState(rpc.get(), repo_id, &task_error) == "error" && task_error == 17,
                             kCloneLimitMs);
    const QString worktree = QDir(applet->configurator()->worktreeDir()).filePath("tls");
    QVERIFY(!QFile::exists(worktree + "/a.txt"));

    // Saved: the daemon's retry of network errors gets through.
    applet->certsManager()->saveCertificate(server.url("/"), cert("first"));
    QTRY_COMPARE_WITH_TIMEOUT(cloneState(rpc.get(), repo_id, &task_error), QString("done"),
                              kCloneLimitMs);
    QCOMPARE(TestHome::readFile(worktree + "/a.txt"), QByteArray("over tls"));
}

QTEST_MAIN(CertsManagerTest)
#include "test_certs_manager.moc"
