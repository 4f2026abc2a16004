// Downloads of file-server links against the test server, each run as the
// browser runs it, on the file-transfer worker thread: what lands at the
// local path (also on another file system, and what stays there when a
// download fails), the reply handling (statuses, redirects, retries,
// network failures), cancel and the replacement of the shared manager in
// the middle of a body, links that are no web address, and TLS with the
// stored and another certificate.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"
#include "server-task-test-support.h"

#include "certs-manager.h"
#include "configurator.h"
#include "file-browser/get-file-task.h"
#include "file-browser/transfer-worker.h"
#include "server-api/file-browser-requests.h"
#include "utils/paths.h"

#include <QDir>
#include <QJsonArray>
#include <QSslCertificate>

#include <memory>

#include <sys/stat.h>

namespace
{

const QString kAlice = "alice@example.com";

QByteArray compact(const QJsonValue &v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

QByteArray content()
{
    QByteArray data;
    for (int i = 0; i < 300000; ++i)
        data.append(char('a' + i % 23));
    return data;
}

// Waits until `task` (started) reports bytes of its body.
bool receiving(GetFileTask *task)
{
    QObject context;
    bool got = false;
    QObject::connect(task, &FileServerTask::progressUpdate, &context,
                     [&got](qint64 done, qint64) { got = got || done > 0; });
    return QTest::qWaitFor([&got] { return got; }, kReplyLimitMs);
}

// The file system `path` lies on; -1 when it cannot be read.
long long deviceOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<long long>(st.st_dev)
                                                                 : -1;
}

struct Outcome : TaskOutcome {
    // Whether the temporary folder was empty once the task was gone.
    bool tmp_cleaned = false;
};

// A download whose failed requests are retried, as the reliable upload's
// are: for the redirect count, which retries never reset.
class RetryingGetFileTask : public GetFileTask
{
public:
    using GetFileTask::GetFileTask;

protected:
    bool retryEnabled() const override { return true; }
};

} // namespace

class GetFileTaskTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void downloads_data();
    void downloads();
    void redirects_data();
    void redirects();
    void nonWebLinkRefusedBeforeAnyWrite();
    void userFileThroughLinks_data();
    void userFileThroughLinks();
    void ontoAnotherFileSystem();
    void cancelMidBody();
    void managerReplacedMidBody();
    void tlsWithStoredAndOtherCertificate();

private:
    // A download link of `path` in the library of `server`.
    QUrl link(RestTestServer *server, const QString &token, const QString &repo,
              const QString &path);
    // Runs `task` on the worker thread to its end, then releases it there
    // as its owner does; `during` runs once it was started.
    Outcome run(GetFileTask *task, const std::function<void(GetFileTask *)> &during = {});
    QString tmpDir() const;
    int downloadRequests() const;

    RestTestServer *server_ = nullptr;
    QString token_;
    QString lib_;
    QTemporaryDir certs_;
    std::unique_ptr<TestHome> home_;
    std::unique_ptr<BoxAnswers> boxes_;
    std::unique_ptr<TestApplet> applet_;
};

void GetFileTaskTest::initTestCase()
{
    FileServerTask::setRetryDelay(10);
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact(QJsonObject{{"email", kAlice}}));
    token_ = server_->newToken(kAlice);
    lib_ = server_
               ->controlObject("POST", "/repos",
                               compact(QJsonObject{{"owner", kAlice}, {"name", "l"}}))
               .value("repo_id")
               .toString();
    server_->control(
        "POST", "/repos/" + lib_ + "/commit-tree",
        compact(QJsonObject{
            {"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"a.txt"}},
                                               {"content", QString::fromLatin1(content())}}}}}));
}

void GetFileTaskTest::cleanupTestCase()
{
    delete server_;
}

void GetFileTaskTest::init()
{
    server_->reset();
    home_ = std::make_unique<TestHome>(kPreconfigure);
    boxes_ = std::make_unique<BoxAnswers>();
    applet_ = std::make_unique<TestApplet>(boxes_.get());
    (*applet_)->configurator()->checkInit();
}

void GetFileTaskTest::cleanup()
{
    applet_.reset();
    boxes_.reset();
    home_.reset();
}

QUrl GetFileTaskTest::link(RestTestServer *server, const QString &token, const QString &repo,
                           const QString &path)
{
    GetFileDownloadLinkRequest request(Account(server->url("/"), kAlice, token), repo, path);
    QString url;
    runRequest(&request, [&url](const QString &u) { url = u; });
    return QUrl(url);
}

QString GetFileTaskTest::tmpDir() const
{
    return QDir((*applet_)->configurator()->nimbrelDir()).filePath("fcachetmp");
}

int GetFileTaskTest::downloadRequests() const
{
    return server_->counters().value("endpoints").toObject().value("file-download").toInt();
}

Outcome GetFileTaskTest::run(GetFileTask *task, const std::function<void(GetFileTask *)> &during)
{
    Outcome out;
    QObject context;
    recordTask(task, &out, &context);
    bool gone = false;
    connect(task, &QObject::destroyed, &context, [&gone] { gone = true; });
    task->moveToThread(fileTransferWorkerThread());
    QMetaObject::invokeMethod(task, &FileServerTask::start);
    if (during)
        during(task);
    static_cast<void>(QTest::qWaitFor([&out] { return out.ended; }, kReplyLimitMs));
    task->deleteLater();
    static_cast<void>(QTest::qWaitFor([&gone] { return gone; }, kReplyLimitMs));
    out.tmp_cleaned = QDir(tmpDir()).isEmpty();
    return out;
}

void GetFileTaskTest::downloads_data()
{
    QTest::addColumn<QJsonObject>("fault");
    // What stands at the local path before: "" nothing, "file", "folder"
    // (not empty), "deep" (the path lies in folders still missing).
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("200") << QJsonObject() << "" << true << 0 << QString();
    QTest::newRow("over a file") << QJsonObject() << "file" << true << 0 << QString();
    QTest::newRow("into missing folders") << QJsonObject() << "deep" << true << 0 << QString();
    QTest::newRow("over a folder with files")
        << QJsonObject() << "folder" << false << 0
        << "Failed to remove the older version of the downloaded file";
    QTest::newRow("400 has no text")
        << QJsonObject{{"status", 400}} << "file" << false << 400 << QString();
    QTest::newRow("404 has no text")
        << QJsonObject{{"status", 404}} << "file" << false << 404 << QString();
    QTest::newRow("442") << QJsonObject{{"status", 442}} << "file" << false << 442
                         << "The uploaded file exceeds the size limit";
    QTest::newRow("443") << QJsonObject{{"status", 443}} << "file" << false << 443
                         << "The storage quota has been used up";
    QTest::newRow("520") << QJsonObject{{"status", 520}} << "file" << false << 520
                         << "The storage quota has been used up";
    QTest::newRow("500") << QJsonObject{{"status", 500}} << "file" << false << 500
                         << "Internal Server Error";
    // Only a 2xx answer is the file: a 304's body never replaces it.
    QTest::newRow("304 with a body of its own")
        << QJsonObject{{"status", 304}, {"body", "not the file"}} << "file" << false << 304
        << QString();
    QTest::newRow("connection dropped mid-body")
        << QJsonObject{{"drop_after", 100000}} << "file" << false << 0 << "*";
}

void GetFileTaskTest::downloads()
{
    QFETCH(QJsonObject, fault);
    QFETCH(QString, before);
    QFETCH(bool, success);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QUrl url = link(server_, token_, lib_, "/a.txt");
    QVERIFY(url.isValid());
    const QString target =
        home_->path(before == "deep" ? "downloads/new/deeper/a.txt" : "downloads/a.txt");
    if (before == "file")
        home_->writeFile("downloads/a.txt", "old copy");
    if (before == "folder")
        home_->writeFile("downloads/a.txt/inside.txt", "kept");
    if (!fault.isEmpty()) {
        fault["endpoint"] = "file-download";
        server_->fault(compact(fault));
    }
    const Outcome out = run(new GetFileTask(url, target));
    QVERIFY(out.ended);
    QCOMPARE(out.success, success);
    QCOMPARE(out.code, code);
    if (text == "*")
        QVERIFY(!out.text.isEmpty());
    else
        QCOMPARE(out.text, text);
    QCOMPARE(out.error, success              ? FileNetworkTask::NoError
                        : before == "folder" ? FileNetworkTask::LocalFileError
                                             : FileNetworkTask::RequestError);
    // Never retried, and no temporary file left behind. (The network stack
    // itself may send a GET again once when its connection drops.)
    QVERIFY(out.retries.isEmpty());
    if (!fault.contains("drop_after"))
        QCOMPARE(downloadRequests(), 1);
    QVERIFY(out.tmp_cleaned);
    // Nothing of the download is left beside the target either.
    const QFileInfo placed(target);
    QCOMPARE(QDir(placed.absolutePath()).entryList(QDir::Files | QDir::Hidden),
             placed.isFile() ? QStringList{"a.txt"} : QStringList());
    if (success)
        QCOMPARE(TestHome::readFile(target), content());
    else if (before == "folder")
        QCOMPARE(TestHome::readFile(target + "/inside.txt"), QByteArray("kept"));
    else
        QCOMPARE(TestHome::readFile(target), QByteArray("old copy"));
}

void GetFileTaskTest::redirects_data()
{
    QTest::addColumn<QJsonArray>("faults");
    QTest::addColumn<bool>("retrying");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QList<int>>("retries");

    const QString here = "/files/%1/a.txt";
    QTest::newRow("relative, with a body of its own")
        << QJsonArray{QJsonObject{{"location", here}, {"body", "moved"}, {"times", 1}}} << false
        << true << 2 << QList<int>();
    QTest::newRow("four followed") << QJsonArray{QJsonObject{{"location", here}, {"times", 4}}}
                                   << false << true << 5 << QList<int>();
    // Three, a failure that is retried, then the fourth and fifth: the
    // count is the task's, whatever retries came between.
    QTest::newRow("the fifth ends it across a retry")
        << QJsonArray{QJsonObject{{"location", here}, {"times", 3}},
                      QJsonObject{{"status", 503}, {"times", 1}}, QJsonObject{{"location", here}}}
        << true << false << 6 << QList<int>{1};
    QTest::newRow("to a local file")
        << QJsonArray{QJsonObject{{"location", "file:///etc/hostname"}}} << false << false << 1
        << QList<int>();
}

void GetFileTaskTest::redirects()
{
    QFETCH(QJsonArray, faults);
    QFETCH(bool, retrying);
    QFETCH(bool, success);
    QFETCH(int, requests);
    QFETCH(QList<int>, retries);
    const QUrl url = link(server_, token_, lib_, "/a.txt");
    const QString token = url.path().split('/').value(2);
    for (QJsonValueRef f : faults) {
        QJsonObject o = f.toObject();
        o["endpoint"] = "file-download";
        o["location"] = o.value("location").toString().replace("%1", token);
        f = o;
    }
    server_->fault(compact(faults));
    const QString target = home_->path("a.txt");
    const Outcome out =
        run(retrying ? new RetryingGetFileTask(url, target) : new GetFileTask(url, target));
    QVERIFY(out.ended);
    QCOMPARE(out.success, success);
    QCOMPARE(downloadRequests(), requests);
    QCOMPARE(out.retries, retries);
    if (success) {
        QCOMPARE(TestHome::readFile(target), content());
    } else {
        QCOMPARE(out.code, 500);
        QCOMPARE(out.text, QString("Internal Server Error"));
        QVERIFY(!QFile::exists(target));
    }
    QVERIFY(out.tmp_cleaned);
}

void GetFileTaskTest::nonWebLinkRefusedBeforeAnyWrite()
{
    home_->writeFile("secret.txt", "local secret");
    const QString target = home_->path("copy.txt");
    const Outcome out =
        run(new GetFileTask(QUrl::fromLocalFile(home_->path("secret.txt")), target));
    QVERIFY(out.ended && !out.success);
    QCOMPARE(out.error, FileNetworkTask::RequestError);
    QCOMPARE(out.code, 500);
    QCOMPARE(out.text, QString("Internal Server Error"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(tmpDir()));
}

void GetFileTaskTest::userFileThroughLinks_data()
{
    // Where the link at the local path leads, and whether the download may
    // write there.
    QTest::addColumn<QString>("leads_to");
    QTest::addColumn<bool>("lands");
    QTest::newRow("a file outside") << "outside/old.txt" << true;
    QTest::newRow("a file not there yet, outside") << "outside/new.txt" << true;
    QTest::newRow("a file in the data folder") << "data/kept.txt" << false;
    QTest::newRow("a file not there yet, in the data folder") << "data/new.txt" << false;
}

// A user's file (a Save As target) whose link was pointed into the data
// folder after the window checked it: the write that would land there fails,
// and nothing there changes; elsewhere the file the link leads to takes the
// download and the link stays.
void GetFileTaskTest::userFileThroughLinks()
{
    QFETCH(QString, leads_to);
    QFETCH(bool, lands);
    const QString data = (*applet_)->configurator()->nimbrelDir();
    home_->writeFile("outside/old.txt", "old");
    QVERIFY(QDir().mkpath(pathJoin(data, "file-cache")));
    QFile kept(pathJoin(data, "file-cache/kept.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
    kept.close();
    const QString end = leads_to.startsWith("data/") ? pathJoin(data, "file-cache", leads_to.mid(5))
                                                     : home_->path(leads_to);
    const QString target = home_->path("saved.txt");
    QVERIFY(QFile::link(end, target));
    auto *task = new GetFileTask(link(server_, token_, lib_, "/a.txt"), target);
    task->setUserFile(true);
    const Outcome out = run(task);
    QCOMPARE(out.success, lands);
    QVERIFY(QFileInfo(target).isSymLink());
    if (lands) {
        QCOMPARE(TestHome::readFile(end), content());
    } else {
        QCOMPARE(out.error, FileNetworkTask::LocalFileError);
        QCOMPARE(out.text, QString("Failed to write file to disk"));
        QCOMPARE(QDir(pathJoin(data, "file-cache")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kept.txt"});
        QCOMPARE(TestHome::readFile(pathJoin(data, "file-cache/kept.txt")), QByteArray("kept"));
    }
    QVERIFY(out.tmp_cleaned);
}

// The temporary file cannot be linked across file systems: the download is
// copied beside the target, which it replaces whole.
void GetFileTaskTest::ontoAnotherFileSystem()
{
    QTemporaryDir other("/dev/shm/nimb-get-XXXXXX");
    if (!other.isValid() ||
        deviceOf(other.path()) == deviceOf((*applet_)->configurator()->nimbrelDir()))
        QSKIP("no file system apart from the data folder's at /dev/shm");
    const QString target = other.filePath("a.txt");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old copy") == 8);
    old.close();
    const Outcome out = run(new GetFileTask(link(server_, token_, lib_, "/a.txt"), target));
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(TestHome::readFile(target), content());
    QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    QVERIFY(out.tmp_cleaned);
}

// The owner cancels while the body flows and the worker thread is busy
// (held right after the request went out, before it took any of the body):
// it marks the task from its own thread, and the queued cancel aborts the
// reply once the worker is free. Nothing more is taken, and the connection
// closes having carried some buffers' worth, not the body.
void GetFileTaskTest::cancelMidBody()
{
    const qint64 body = qint64(1) << 30;
    const QUrl url = link(server_, token_, lib_, "/a.txt");
    home_->writeFile("a.txt", "old copy");
    server_->fault(compact(QJsonObject{{"endpoint", "file-download"}, {"endless", body}}));
    Gate gate;
    bool flowing = false;
    const Outcome out =
        run(new HeldGetFileTask(url, home_->path("a.txt"), &gate, HeldGetFileTask::kSent),
            [&](GetFileTask *t) {
                flowing = gate.reached.tryAcquire(1, kReplyLimitMs) &&
                          server_->endlessBodyFlowing("file-download", kReplyLimitMs);
                t->markCanceled();
                QMetaObject::invokeMethod(t, &FileServerTask::cancel);
                gate.go.release();
            });
    QVERIFY(flowing);
    QVERIFY(out.ended && !out.success);
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    QCOMPARE(out.text, QString("task cancelled"));
    QCOMPARE(TestHome::readFile(home_->path("a.txt")), QByteArray("old copy"));
    QVERIFY(out.tmp_cleaned);
    const QJsonObject sent = server_->closedEndlessBody(kReplyLimitMs);
    QCOMPARE(sent.value("closed").toString(), QString("client"));
    QVERIFY2(sent.value("sent").toInteger() < body / 16,
             qPrintable(QString::number(sent.value("sent").toInteger())));
}

// After a reset the next download on the worker thread makes a new manager;
// the one still receiving a body on the old one ends as a network failure.
void GetFileTaskTest::managerReplacedMidBody()
{
    const QUrl url = link(server_, token_, lib_, "/a.txt");
    server_->fault(
        compact(QJsonObject{{"endpoint", "file-download"}, {"endless", 1 << 30}, {"times", 1}}));
    Outcome next;
    const Outcome held = run(new GetFileTask(url, home_->path("held.txt")), [&](GetFileTask *t) {
        // The body flows and this side has taken some of it: the manager
        // goes mid-body, not while its connection is being set up.
        QVERIFY(server_->endlessBodyFlowing("file-download", kReplyLimitMs));
        QVERIFY(receiving(t));
        FileServerTask::resetQNAM();
        next = run(new GetFileTask(url, home_->path("next.txt")));
    });
    QVERIFY(next.success);
    QCOMPARE(TestHome::readFile(home_->path("next.txt")), content());
    QVERIFY(held.ended && !held.success);
    QCOMPARE(held.error, FileNetworkTask::RequestError);
    QCOMPARE(held.code, 0);
    QVERIFY(!QFile::exists(home_->path("held.txt")));
    QVERIFY(held.tmp_cleaned);
}

void GetFileTaskTest::tlsWithStoredAndOtherCertificate()
{
    const QString dir = certs_.path();
    QVERIFY(makeSelfSigned(dir, "first", "/CN=127.0.0.1", "IP:127.0.0.1"));
    QVERIFY(makeSelfSigned(dir, "second", "/CN=127.0.0.1", "IP:127.0.0.1"));
    RestTestServer tls({"--cert", dir + "/first.pem", "--key", dir + "/first.key"});
    QVERIFY(tls.port > 0);
    tls.control("POST", "/accounts", compact(QJsonObject{{"email", kAlice}}));
    const QString token = tls.newToken(kAlice);
    const QString lib =
        tls.controlObject("POST", "/repos", compact(QJsonObject{{"owner", kAlice}, {"name", "l"}}))
            .value("repo_id")
            .toString();
    tls.control(
        "POST", "/repos/" + lib + "/commit-tree",
        compact(QJsonObject{{"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"t.txt"}},
                                                               {"content", "over tls"}}}}}));
    CertsManager *certs = (*applet_)->certsManager();
    const auto cert = [&dir](const QString &name) {
        return QSslCertificate::fromPath(dir + "/" + name + ".pem").first();
    };
    certs->saveCertificate(tls.url("/"), cert("first"));
    const QUrl url = link(&tls, token, lib, "/t.txt");
    QCOMPARE(url.scheme(), QString("https"));

    const Outcome stored = run(new GetFileTask(url, home_->path("t.txt")));
    QVERIFY(stored.success);
    QCOMPARE(TestHome::readFile(home_->path("t.txt")), QByteArray("over tls"));

    // A redirect from https to http is refused before anything is sent.
    const QUrl plain = link(server_, token_, lib_, "/a.txt");
    QCOMPARE(plain.scheme(), QString("http"));
    tls.fault(compact(
        QJsonObject{{"endpoint", "file-download"}, {"location", plain.toString()}, {"times", 1}}));
    const Outcome down = run(new GetFileTask(url, home_->path("down.txt")));
    QVERIFY(!down.success);
    QCOMPARE(down.code, 500);
    QCOMPARE(downloadRequests(), 0);
    QVERIFY(!QFile::exists(home_->path("down.txt")));

    // Another certificate stored: a new connection fails with the reply's
    // error.
    certs->saveCertificate(tls.url("/"), cert("second"));
    FileServerTask::resetQNAM();
    const Outcome other = run(new GetFileTask(url, home_->path("other.txt")));
    QVERIFY(other.ended && !other.success);
    QCOMPARE(other.error, FileNetworkTask::RequestError);
    QCOMPARE(other.code, 0);
    QVERIFY(!other.text.isEmpty());
    QVERIFY(!QFile::exists(home_->path("other.txt")));
}

QTEST_MAIN(GetFileTaskTest)
#include "test_get_file_task.moc"
