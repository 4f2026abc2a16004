// The log upload against the test server with this build's daemon: the
// archive that reaches a library folder holds the logs folder, and every end
// (success, a refused post, no upload link, a cancel, an archive gone before
// the upload) shows its box, keeps or removes the archive and lets the next
// upload run; the progress dialog's scaling of large totals.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "dialogs/log-upload-progress-dialog.h"
#include "log-dir-uploader.h"

#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>

#include <JlCompress.h>

#include <memory>

namespace
{

const QString kAlice = "alice@example.com";

struct Fixture {
    RestTestServer server;
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    std::unique_ptr<TestApplet> applet;
    QString lib;
    QString page;

    bool start()
    {
        if (server.port <= 0)
            return false;
        server.control("POST", "/accounts", compact({{"email", kAlice}, {"name", "A"}}));
        lib = server.controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "l"}}))
                  .value("repo_id")
                  .toString();
        server.control(
            "POST", "/repos/" + lib + "/commit-tree",
            compact(
                {{"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"incoming", "keep.txt"}},
                                                    {"content", "k"}}}}}));
        page = server
                   .controlObject("POST", "/upload-links",
                                  compact({{"repo_id", lib}, {"path", "/incoming"}}))
                   .value("page")
                   .toString();
        qputenv("NIMBREL_LOG_UPLOAD_LINK", server.url(page).toEncoded());
        applet = std::make_unique<TestApplet>(&boxes);
        if (!applet->startWithDaemon())
            return false;
        const QString token = server.newToken(kAlice);
        (*applet)->accountManager()->setCurrentAccount(Account(server.url("/"), kAlice, token));
        home.writeFile(".dovel/logs/sub/x.log", "x log\n");
        if (!QFile::exists(logsDir() + "/applet.log"))
            home.writeFile(".dovel/logs/applet.log", "applet\n");
        return true;
    }
    ~Fixture() { qunsetenv("NIMBREL_LOG_UPLOAD_LINK"); }

    QString logsDir() const { return QDir((*applet)->configurator()->dovelDir()).filePath("logs"); }
    // The archives beside the logs folder.
    QStringList archives() const
    {
        return QDir((*applet)->configurator()->dovelDir())
            .entryList({"logs-*-" + kAlice + ".zip"}, QDir::Files);
    }
    // Runs one upload to its end; `during` runs with the uploader once it
    // started, on the event loop.
    bool upload(const std::function<void(LogDirUploader *)> &during = {})
    {
        auto *uploader = new LogDirUploader;
        QPointer<LogDirUploader> alive(uploader);
        QSignalSpy finished(uploader, &LogDirUploader::finished);
        uploader->start();
        if (during)
            during(uploader);
        return (finished.count() == 1 || finished.wait(kReplyLimitMs)) &&
               QTest::qWaitFor([&alive] { return alive.isNull(); }, kReplyLimitMs);
    }
    // The files of the library folder "incoming", with the test's own file
    // left out.
    QStringList uploaded()
    {
        QStringList out;
        const QJsonObject files =
            server.controlObject("GET", "/repos/" + lib + "/tree").value("files").toObject();
        for (auto it = files.begin(); it != files.end(); ++it)
            if (it.key() != "incoming/keep.txt")
                out << it.key();
        return out;
    }
};

} // namespace

class LogUploadTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void uploadReachesTheLibrary();
    void failedPosts_data();
    void failedPosts();
    void noUploadLink();
    void cancelWhileUploading();
    void archiveGoneBeforeTheUpload();
    void minimisedDialogStays();
    void linkPageSetting();
    void updateData_data();
    void updateData();
};

void LogUploadTest::uploadReachesTheLibrary()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.upload());
    QCOMPARE(f.boxes.texts, QStringList{"Successfully uploaded log files"});
    QCOMPARE(f.archives(), QStringList());
    const QStringList files = f.uploaded();
    QCOMPARE(files.size(), 1);
    QVERIFY2(
        QRegularExpression("^incoming/logs-\\d{4}\\.\\d\\d\\.\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d-" +
                           QRegularExpression::escape(kAlice) + "\\.zip$")
            .match(files[0])
            .hasMatch(),
        qPrintable(files[0]));
    // The archive read back from the server holds the logs folder's files.
    const QByteArray zip =
        f.server.control("POST", "/repos/" + f.lib + "/read-file", compact({{"path", files[0]}}));
    const QString local = f.home.path("back.zip");
    f.home.writeFile("back.zip", zip);
    QStringList names = JlCompress::getFileList(local);
    names.sort();
    QVERIFY2(names.contains("sub/x.log") && names.contains("applet.log"),
             qPrintable(names.join(',')));
    QCOMPARE(JlCompress::extractFile(local, "sub/x.log", f.home.path("x.log")),
             f.home.path("x.log"));
    QCOMPARE(TestHome::readFile(f.home.path("x.log")), QByteArray("x log\n"));
}

void LogUploadTest::failedPosts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("box");
    QTest::newRow("401") << 401 << "Upload log files failed :Authorization expired";
    QTest::newRow("403") << 403 << "Upload log files failed :Permission Error!";
    QTest::newRow("404") << 404 << "Upload log files failed :Library/Folder not found.";
    QTest::newRow("500") << 500 << "Upload log files failed :Internal Server Error";
    QTest::newRow("502") << 502 << "Upload log files failed :";
}

// A refused post keeps the archive beside the logs folder.
void LogUploadTest::failedPosts()
{
    QFETCH(int, status);
    QFETCH(QString, box);
    Fixture f;
    QVERIFY(f.start());
    f.server.fault(compact({{"endpoint", "upload-post"}, {"status", status}, {"times", 1}}));
    QVERIFY(f.upload());
    QCOMPARE(f.boxes.texts, QStringList{box});
    QCOMPARE(f.archives().size(), 1);
    QCOMPARE(f.uploaded(), QStringList());
}

void LogUploadTest::noUploadLink()
{
    Fixture f;
    QVERIFY(f.start());
    qputenv("NIMBREL_LOG_UPLOAD_LINK",
            f.server.url("/api/v2.1/upload-links/" + QString(20, '0') + "/upload/").toEncoded());
    QVERIFY(f.upload());
    QCOMPARE(f.boxes.texts, QStringList{"Upload log files failed"});
    QCOMPARE(f.archives().size(), 1);
    QCOMPARE(f.server.counters().value("endpoints").toObject().value("upload-post").toInt(), 0);
}

// A cancel while the post is held by the server ends the upload without a
// box and removes the archive; the next upload then runs to success. The
// logs do not compress and are larger than what the sockets between client
// and server buffer, so the body is still being sent when the user cancels
// (once the whole body is out, the dialog goes by itself).
void LogUploadTest::cancelWhileUploading()
{
    Fixture f;
    QVERIFY(f.start());
    QByteArray noise(32 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                  noise.size() / int(sizeof(quint32)));
    f.home.writeFile(".dovel/logs/noise.log", noise);
    f.server.fault(compact({{"endpoint", "upload-post"}, {"delay", 600}, {"times", 1}}));
    QVERIFY(f.upload([&f](LogDirUploader *uploader) {
        QTRY_VERIFY_WITH_TIMEOUT(
            f.server.counters().value("endpoints").toObject().value("upload-post").toInt() == 1,
            kReplyLimitMs);
        QVERIFY(uploader->dialog());
        QCOMPARE(uploader->dialog()->windowTitle(), "Upload log files");
        auto *button = uploader->dialog()->findChild<QPushButton *>();
        QVERIFY(button);
        QCOMPARE(button->text(), "Cancel");
        button->click();
    }));
    QCOMPARE(f.boxes.texts, QStringList());
    QCOMPARE(f.archives(), QStringList());
    f.server.reset();
    QVERIFY(f.upload());
    QCOMPARE(f.boxes.texts, QStringList{"Successfully uploaded log files"});
    QCOMPARE(f.uploaded().size(), 1);
}

// The archive removed while the upload page is asked: a box tells, and the
// uploader ends instead of leaving a dialog that waits for nothing.
void LogUploadTest::archiveGoneBeforeTheUpload()
{
    Fixture f;
    QVERIFY(f.start());
    f.server.fault(compact({{"endpoint", "log-upload-page"}, {"delay", 600}, {"times", 1}}));
    QVERIFY(f.upload([&f](LogDirUploader *) {
        QTRY_VERIFY_WITH_TIMEOUT(
            f.server.counters().value("endpoints").toObject().value("log-upload-page").toInt() == 1,
            kReplyLimitMs);
        for (const QString &a : f.archives())
            QVERIFY(QFile::remove(QDir(f.home.dovelDir()).filePath(a)));
        f.server.control("DELETE", "/faults");
    }));
    QCOMPARE(f.boxes.texts.join('|'), "Upload log files failed");
    QCOMPARE(f.uploaded(), QStringList());
}

// Minimising the dialog while the upload page is asked leaves it in place:
// the upload goes on and reports its end.
void LogUploadTest::minimisedDialogStays()
{
    Fixture f;
    QVERIFY(f.start());
    f.server.fault(compact({{"endpoint", "log-upload-page"}, {"delay", 600}, {"times", 1}}));
    QVERIFY(f.upload([&f](LogDirUploader *uploader) {
        QTRY_VERIFY_WITH_TIMEOUT(
            f.server.counters().value("endpoints").toObject().value("log-upload-page").toInt() == 1,
            kReplyLimitMs);
        const QPointer<LogUploadProgressDialog> dialog = uploader->dialog();
        QVERIFY(dialog);
        dialog->showMinimized();
        QVERIFY(dialog->isMinimized());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QCOMPARE(uploader->dialog(), dialog.data());
        f.server.control("DELETE", "/faults");
    }));
    QCOMPARE(f.boxes.texts, QStringList{"Successfully uploaded log files"});
    QCOMPARE(f.uploaded().size(), 1);
    QCOMPARE(f.archives(), QStringList());
}

void LogUploadTest::linkPageSetting()
{
    const QString built_in = AMBERSTRAND_LOG_UPLOAD_LINK;
    QVERIFY(QRegularExpression("^http://[^/]+:8000/api/v2\\.1/upload-links/[0-9a-f]{20}/upload/$")
                .match(built_in)
                .hasMatch());
    qputenv("NIMBREL_LOG_UPLOAD_LINK", "");
    QCOMPARE(logUploadLinkPage(), built_in);
    qputenv("NIMBREL_LOG_UPLOAD_LINK", "http://h:1/p/");
    QCOMPARE(logUploadLinkPage(), "http://h:1/p/");
    qunsetenv("NIMBREL_LOG_UPLOAD_LINK");
    QCOMPARE(logUploadLinkPage(), built_in);
}

void LogUploadTest::updateData_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    const qint64 gb3 = 3000000000LL;
    QTest::newRow("small") << 512LL << 2048LL << 2048 << 512 << "512B of 2KB";
    QTest::newRow("largest unscaled") << 1LL << 2147483647LL << 2147483647 << 1 << "1B of 2.1GB";
    QTest::newRow("3 GB, a third") << gb3 / 3 << gb3 << 2147483647 << 715827882 << "1.0GB of 3.0GB";
    QTest::newRow("3 GB, nothing yet") << 0LL << gb3 << 2147483647 << 0 << "0B of 3.0GB";
}

void LogUploadTest::updateData()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, label);
    QPointer<LogUploadProgressDialog> dialog = new LogUploadProgressDialog;
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), "Compressing");
    dialog->updateData(done, total);
    QCOMPARE(dialog->maximum(), maximum);
    QCOMPARE(dialog->value(), value);
    QCOMPARE(dialog->labelText(), label);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(LogUploadTest)
#include "test_log_upload.moc"
