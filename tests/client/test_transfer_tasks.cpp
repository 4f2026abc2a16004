// Transfer tasks and the download queue against the test server: downloads
// (what lands, the file id, cancels during the link and the body, refused
// links), uploads (new file, update with and without the parent commit, the
// retry copy, a failing file retried on a new link, a list skipping a
// file), folder uploads (the walk, empty folders by server version, the
// folder requests and their failures) and the queue's order and cancels.
#include "server-task-test-support.h"
#include "transfer-test-support.h"

#include "file-browser/transfer-worker.h"
#include "server-api/api-client.h"
#include "server-api/file-browser-requests.h"

#include <QScopeGuard>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kOld = "old copy";

// Runs what the worker thread has queued (a cancel, say) and then what it
// sent back here: reports of a server task arrive after this.
void drainWorker()
{
    auto *on_worker = new QObject;
    on_worker->moveToThread(fileTransferWorkerThread());
    QMetaObject::invokeMethod(
        on_worker, [] {}, Qt::BlockingQueuedConnection);
    on_worker->deleteLater();
    QCoreApplication::processEvents();
}

// A download whose server task holds the worker thread (HeldGetFileTask).
class HeldDownload : public FileDownloadTask
{
public:
    HeldDownload(const Account &account, const QString &repo_id, const QString &path,
                 const QString &local_path, Gate *gate, HeldGetFileTask::Stop stop)
        : FileDownloadTask(account, repo_id, path, local_path, false), gate_(gate), stop_(stop)
    {
    }

protected:
    FileServerTask *createFileServerTask(const QString &link) override
    {
        return new HeldGetFileTask(QUrl(link), localFilePath(), gate_, stop_);
    }

private:
    Gate *gate_;
    HeldGetFileTask::Stop stop_;
};

} // namespace

class TransferTasksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void progressText_data();
    void progressText();
    void downloads_data();
    void downloads();
    void cancelDuringLink();
    void cancelMidBody();
    void cancelRacesThePlacing_data();
    void cancelRacesThePlacing();
    void savedFileOnDisk_data();
    void savedFileOnDisk();
    void uploads_data();
    void uploads();
    void failingFileRetriedOnNewLink();
    void listSkipsFailingFile();
    void listLinkFails();
    void folderTree();
    void emptyFolder();
    void olderServerNoEmptyFolders();
    void folderPostFails();
    void folderRequestFails();
    void queueSamePath();
    void queueRunsInOrder();
    void queueCancelWaiting();
    void queueCancelRunning();
    void queueCancelAll();
    void queueFolderListing();
    void queueAtQuit();

private:
    // A started download of the queue with its record.
    FileDownloadTask *download(const QString &repo_id, const QString &path, const QString &local,
                               TransferRecord *out, bool save_as = false);
    // Runs `task` (started here) to its end.
    void run(FileNetworkTask *task, TransferRecord *out,
             const std::function<void(const QString &, bool)> &on_question = {});
    QString local(const QString &rel, const QByteArray &data);
    Account account(const QString &version = "4.1.0");
    // A fresh receiving folder of the library, made on the server.
    QString newFolder();
    QStringList treeBelow(const QString &folder);

    std::unique_ptr<TransferServer> s_;
    std::unique_ptr<TransferGround> g_;
    QString enc_;
    int folders_ = 0;
};

void TransferTasksTest::initTestCase()
{
    s_ = std::make_unique<TransferServer>();
    QVERIFY(s_->server.port > 0);
    enc_ = s_->newLibrary("enc", "enc-pw");
    QTemporaryDir folder;
    QFile f(folder.filePath("s.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("secret") == 6);
    f.close();
    s_->server.control("POST", "/repos/" + enc_ + "/commit-folder",
                       compact({{"folder", folder.path()}, {"password", "enc-pw"}}));
}

void TransferTasksTest::init()
{
    s_->server.reset();
    g_ = std::make_unique<TransferGround>();
}

void TransferTasksTest::cleanup()
{
    g_.reset();
}

FileDownloadTask *TransferTasksTest::download(const QString &repo_id, const QString &path,
                                              const QString &local, TransferRecord *out,
                                              bool save_as)
{
    FileDownloadTask *task =
        TransferManager::instance()->addDownloadTask(s_->account, repo_id, path, local, save_as);
    recordTransfer(task, out);
    return task;
}

void TransferTasksTest::run(FileNetworkTask *task, TransferRecord *out,
                            const std::function<void(const QString &, bool)> &on_question)
{
    recordTransfer(task, out, on_question);
    task->start();
    QVERIFY(ends(*out));
}

QString TransferTasksTest::local(const QString &rel, const QByteArray &data)
{
    g_->home.writeFile("up/" + rel, data);
    return g_->home.path("up/" + rel);
}

Account TransferTasksTest::account(const QString &version)
{
    Account a = s_->account;
    a.serverInfo.setVersionFromString(version);
    return a;
}

QString TransferTasksTest::newFolder()
{
    const QString folder = QString("/in%1").arg(++folders_);
    CreateDirectoryRequest request(s_->account, s_->lib, folder);
    runRequest(&request);
    s_->server.control("DELETE", "/requests");
    return folder;
}

// Files and folders below `folder` on the server, relative, sorted; folders
// end in "/".
QStringList TransferTasksTest::treeBelow(const QString &folder)
{
    const QString prefix = folder.mid(1) + "/";
    QStringList out;
    for (const QString &path : s_->files(s_->lib).keys())
        if (path.startsWith(prefix))
            out << path.mid(prefix.size());
    for (const QJsonValue &dir : s_->dirs(s_->lib)) {
        const QString path = dir.toString();
        if (path.startsWith(prefix))
            out << path.mid(prefix.size()) + "/";
    }
    out.sort();
    return out;
}

void TransferTasksTest::progressText_data()
{
    QTest::addColumn<qint64>("transferred");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("no total") << qint64(50) << qint64(0) << "pending";
    QTest::newRow("a third") << qint64(1) << qint64(3) << "33%";
    QTest::newRow("unknown") << qint64(-1) << qint64(-1) << "pending";
}

void TransferTasksTest::progressText()
{
    QFETCH(qint64, transferred);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QCOMPARE((FileNetworkTask::Progress{transferred, total}.toString()), text);
}

void TransferTasksTest::downloads_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("lands") << false << "/a.txt" << true << 0 << QString();
    QTest::newRow("no such file") << false << "/none.txt" << false << 404 << "Server Error";
    // Kept for the browser, which asks for the password on a 400.
    QTest::newRow("encrypted, no password") << true << "/s.txt" << false << 400 << "Server Error";
}

void TransferTasksTest::downloads()
{
    QFETCH(bool, encrypted);
    QFETCH(QString, path);
    QFETCH(bool, success);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QString repo = encrypted ? enc_ : s_->lib;
    const QString target = g_->home.path("cache/file.txt");
    g_->home.writeFile("cache/file.txt", kOld.toUtf8());
    TransferRecord out;
    FileDownloadTask *task = download(repo, path, target, &out);
    QCOMPARE(task->type(), FileNetworkTask::Download);
    QVERIFY(ends(out));
    QCOMPARE(out.finished, 1);
    QCOMPARE(out.success, success);
    QCOMPARE(out.code, code);
    QCOMPARE(out.text, text);
    QCOMPARE(out.error, success ? FileNetworkTask::NoError : FileNetworkTask::RequestError);
    if (success) {
        QCOMPARE(out.file_id, s_->files(repo).value("a.txt").toObject().value("id").toString());
        QCOMPARE(out.progress.last().first, qint64(s_->content.size()));
    }
    QCOMPARE(TestHome::readFile(target), success ? s_->content : kOld.toUtf8());
    // Gone by itself, its temporary file with it.
    QVERIFY(waitUntil([&] { return out.gone && QDir(g_->tmpDir()).isEmpty(); }, kReplyLimitMs));
}

void TransferTasksTest::cancelDuringLink()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    const QString target = g_->home.path("cache/a.txt");
    TransferRecord out;
    FileDownloadTask *task = download(s_->lib, "/a.txt", target, &out);
    QVERIFY(waitUntil([&] { return s_->count("file-link") == 1; }, kReplyLimitMs));
    task->cancel();
    QCOMPARE(out.finished, 1);
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    QCOMPARE(out.text, QString("Operation canceled"));
    // The link's answer comes, and goes nowhere: a later download is the
    // only one that fetches the file.
    s_->server.control("DELETE", "/faults");
    TransferRecord next;
    download(s_->lib, "/a.txt", g_->home.path("cache/next.txt"), &next);
    QVERIFY(ends(next));
    QVERIFY(next.success);
    QCOMPARE(s_->count("file-download"), 1);
    QCOMPARE(out.finished, 1);
    QVERIFY(!QFileInfo::exists(target));
}

// The user cancels while the body flows and the worker thread is busy (held
// right after the request went out, before it took any of the body): the
// task reports at once; the worker, once free, takes nothing more and
// closes the connection, which carried some buffers' worth, not the body.
void TransferTasksTest::cancelMidBody()
{
    const qint64 body = qint64(1) << 30;
    s_->server.fault(compact({{"endpoint", "file-download"}, {"times", 1}, {"endless", body}}));
    const QString target = g_->home.path("cache/a.txt");
    g_->home.writeFile("cache/a.txt", kOld.toUtf8());
    Gate gate;
    auto task = std::make_unique<HeldDownload>(s_->account, s_->lib, "/a.txt", target, &gate,
                                               HeldGetFileTask::kSent);
    task->setAutoDelete(false);
    TransferRecord out;
    recordTransfer(task.get(), &out);
    task->start();
    QVERIFY(waitUntil([&] { return gate.reached.tryAcquire(); }, kReplyLimitMs));
    const bool flowing = s_->server.endlessBodyFlowing("file-download", kReplyLimitMs);
    task->cancel();
    gate.go.release();
    QVERIFY(flowing);
    QCOMPARE(out.finished, 1);
    QVERIFY(!out.success);
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    const QJsonObject sent = s_->server.closedEndlessBody(kReplyLimitMs);
    QCOMPARE(sent.value("closed").toString(), QString("client"));
    QVERIFY2(sent.value("sent").toInteger() < body / 16,
             qPrintable(QString::number(sent.value("sent").toInteger())));
    // The worker's end of the task is ignored.
    drainWorker();
    QCOMPARE(out.finished, 1);
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    task.reset();
    QVERIFY(waitUntil([&] { return QDir(g_->tmpDir()).isEmpty(); }, kReplyLimitMs));
    QCOMPARE(TestHome::readFile(target), kOld.toUtf8());
}

void TransferTasksTest::cancelRacesThePlacing_data()
{
    QTest::addColumn<bool>("placed_first");
    // The mark a cancel leaves stops the worker short of the file.
    QTest::newRow("cancel first") << false;
    // Too late: the task ends with the file it put in place, and its
    // success, from which the cache row is written.
    QTest::newRow("file placed first") << true;
}

// The cancel meets the worker thread at the end of the body, the race the
// thread's own order would only rarely show.
void TransferTasksTest::cancelRacesThePlacing()
{
    QFETCH(bool, placed_first);
    const QString target = g_->home.path("cache/a.txt");
    g_->home.writeFile("cache/a.txt", kOld.toUtf8());
    Gate gate;
    auto task = std::make_unique<HeldDownload>(s_->account, s_->lib, "/a.txt", target, &gate,
                                               HeldGetFileTask::kEnd);
    task->setAutoDelete(false);
    TransferRecord out;
    recordTransfer(task.get(), &out);
    task->start();
    QVERIFY(waitUntil([&] { return gate.reached.tryAcquire(); }, kReplyLimitMs));
    if (placed_first) {
        gate.go.release();
        // A wait outside this thread's event loop: the worker's report stays
        // queued here.
        QVERIFY(gate.done.tryAcquire(1, kReplyLimitMs));
        QCOMPARE(TestHome::readFile(target), s_->content);
        task->cancel();
        QCOMPARE(out.finished, 0);
        QVERIFY(!task->isCanceled());
    } else {
        task->cancel();
        QCOMPARE(out.finished, 1);
        gate.go.release();
        QVERIFY(gate.done.tryAcquire(1, kReplyLimitMs));
    }
    QVERIFY(ends(out));
    drainWorker();
    QCOMPARE(out.finished, 1);
    QCOMPARE(out.success, placed_first);
    QCOMPARE(out.error, placed_first ? FileNetworkTask::NoError : FileNetworkTask::TaskCanceled);
    if (placed_first)
        QCOMPARE(out.file_id, s_->files(s_->lib).value("a.txt").toObject().value("id").toString());
    QCOMPARE(TestHome::readFile(target), placed_first ? s_->content : kOld.toUtf8());
    // Nothing left beside the target, nor in the temporary folder once the
    // task went.
    QCOMPARE(QDir(g_->home.path("cache")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"a.txt"});
    task.reset();
    QVERIFY(waitUntil([&] { return QDir(g_->tmpDir()).isEmpty(); }, kReplyLimitMs));
}

void TransferTasksTest::savedFileOnDisk_data()
{
    QTest::addColumn<bool>("save_as");
    // What stands at the target before: "" nothing, "file" a file of mode
    // 0755, "link" a relative link to such a file in another folder,
    // "dangling" the same link before its file exists.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("mode");
    // The umask is 027 meanwhile: a new file of the user's gets 0640.
    QTest::newRow("save as, new file") << true << "" << 0640;
    QTest::newRow("save as over a 0755 file") << true << "file" << 0755;
    QTest::newRow("save as through a link") << true << "link" << 0755;
    QTest::newRow("save as through a dangling link") << true << "dangling" << 0640;
    QTest::newRow("cached copy, new") << false << "" << 0600;
    QTest::newRow("cached copy over a 0755 file") << false << "file" << 0600;
}

// A Save As writes a file of the user's own: a link there stays and its
// file gets the bytes, and the permissions are the replaced file's or a new
// file's usual ones. A cached copy is the user's alone, whatever stood
// there.
void TransferTasksTest::savedFileOnDisk()
{
    QFETCH(bool, save_as);
    QFETCH(QString, before);
    QFETCH(int, mode);
    const mode_t old_mask = ::umask(027);
    const auto restore = qScopeGuard([old_mask] { ::umask(old_mask); });
    const auto modeOf = [](const QString &path) {
        struct stat st {
        };
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777)
                                                                      : -1;
    };
    const QString target = g_->home.path("out/a.txt");
    const QString linked = g_->home.path("real/b.txt");
    QVERIFY(QDir().mkpath(g_->home.path("out")) && QDir().mkpath(g_->home.path("real")));
    const bool through_link = before == "link" || before == "dangling";
    if (through_link)
        QCOMPARE(::symlink("../real/b.txt", QFile::encodeName(target).constData()), 0);
    if (before == "file" || before == "link") {
        const QString old = before == "file" ? target : linked;
        g_->home.writeFile(QDir(g_->home.path()).relativeFilePath(old), kOld.toUtf8());
        QCOMPARE(::chmod(QFile::encodeName(old).constData(), 0755), 0);
    }
    TransferRecord out;
    download(s_->lib, "/a.txt", target, &out, save_as);
    QVERIFY(ends(out));
    QVERIFY2(out.success, qPrintable(out.text));
    const QString written = through_link ? linked : target;
    QCOMPARE(TestHome::readFile(written), s_->content);
    QCOMPARE(modeOf(written), mode);
    if (through_link)
        QCOMPARE(QFile::symLinkTarget(target), linked);
    // Nothing of the download is left beside the target or the linked file.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    };
    QCOMPARE(entries(g_->home.path("out")), QStringList{"a.txt"});
    QCOMPARE(entries(g_->home.path("real")), through_link ? QStringList{"b.txt"} : QStringList());
}

void TransferTasksTest::uploads_data()
{
    QTest::addColumn<bool>("use_upload");
    QTest::addColumn<bool>("with_commit");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("head");
    QTest::newRow("new file") << true << false << false << "";
    QTest::newRow("update with its commit") << false << true << false << "<head>";
    QTest::newRow("update without") << false << false << false << "";
    QTest::newRow("retry copy of an update") << false << true << true << "";
}

void TransferTasksTest::uploads()
{
    QFETCH(bool, use_upload);
    QFETCH(bool, with_commit);
    QFETCH(bool, copy);
    QFETCH(QString, head);
    const QString commit =
        s_->server.controlObject("GET", "/repos/" + s_->lib).value("head_commit_id").toString();
    const QString name = use_upload ? "new.txt" : "b.txt";
    const QByteArray data = QTest::currentDataTag();
    FileUploadTask first(s_->account, s_->lib, "/docs", local(name, data),
                         with_commit ? commit : QString(), name, use_upload, false);
    std::unique_ptr<FileUploadTask> task(copy ? new FileUploadTask(first) : nullptr);
    FileUploadTask *running = copy ? task.get() : &first;
    running->setAutoDelete(false);
    QCOMPARE(running->type(), FileNetworkTask::Upload);
    if (copy)
        QVERIFY(running->parentCommitId().isEmpty());
    TransferRecord out;
    run(running, &out);
    QVERIFY2(out.success, qPrintable(out.text));
    const QString stored = use_upload ? "docs/new.txt" : "docs/b.txt";
    QCOMPARE(out.oid, s_->files(s_->lib).value(stored).toObject().value("id").toString());
    QCOMPARE(s_->read(s_->lib, stored), data);
    const QList<QJsonObject> posts = s_->requestsOf(use_upload ? "upload-post" : "update-post");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].value("query").toObject().value("head").toString(),
             head.isEmpty() ? QString() : commit);
    QCOMPARE(s_->count(use_upload ? "upload-link" : "update-link"), 1);
}

// Four posts fail (the first and three retries); the answer Retry fetches
// a new link, and the file lands.
void TransferTasksTest::failingFileRetriedOnNewLink()
{
    s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
    auto *task = new FileUploadTask(s_->account, s_->lib, "/docs", local("r.txt", "retried"), "",
                                    "r.txt", true, true);
    TransferRecord out;
    run(task, &out, [task](const QString &, bool) { task->continueWithFailedFile(true); });
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(out.questions, QStringList{"r.txt:single"});
    QCOMPARE(out.retries, (QList<int>{1, 2, 3}));
    QCOMPARE(s_->count("upload-link"), 2);
    QCOMPARE(s_->count("upload-post"), 5);
    QCOMPARE(s_->read(s_->lib, "docs/r.txt"), QByteArray("retried"));
}

void TransferTasksTest::listSkipsFailingFile()
{
    local("list/a.txt", "a");
    local("list/c.txt", "c");
    auto *task = new FileUploadMultipleTask(s_->account, s_->lib, "/docs", g_->home.path("up/list"),
                                            {"a.txt", "missing.txt", "c.txt"}, true);
    task->setAutoDelete(false);
    std::unique_ptr<FileUploadMultipleTask> owned(task);
    TransferRecord out;
    run(task, &out, [task](const QString &, bool) { task->continueWithFailedFile(false); });
    QVERIFY(out.success);
    QCOMPARE(out.questions, QStringList{"missing.txt:list"});
    QCOMPARE(out.names, (QStringList{"a.txt", "missing.txt", "c.txt"}));
    QCOMPARE(task->successfulNames(), (QStringList{"a.txt", "c.txt"}));
    QCOMPARE(s_->read(s_->lib, "docs/a.txt"), QByteArray("a"));
    QCOMPARE(s_->read(s_->lib, "docs/c.txt"), QByteArray("c"));
    QCOMPARE(s_->count("upload-link"), 2);
}

void TransferTasksTest::listLinkFails()
{
    s_->server.fault(compact({{"endpoint", "upload-link"}, {"status", 500}}));
    local("list/a.txt", "a");
    FileUploadMultipleTask task(s_->account, s_->lib, "/docs", g_->home.path("up/list"), {"a.txt"},
                                true);
    task.setAutoDelete(false);
    TransferRecord out;
    run(&task, &out);
    QVERIFY(!out.success);
    QCOMPARE(out.code, 500);
    QVERIFY(task.successfulNames().isEmpty());
    QCOMPARE(s_->count("upload-post"), 0);
}

void TransferTasksTest::folderTree()
{
    const QString folder = newFolder();
    local("top/a.txt", "a");
    local("top/sub/b.txt", "b");
    local("top/.hidden/c.txt", "c");
    local("top/.h.txt", "h");
    QVERIFY(QDir().mkpath(g_->home.path("up/top/empty")));
    QVERIFY(QDir().mkpath(g_->home.path("up/top/sub/deep")));
    TransferRecord out;
    run(new FileUploadDirectoryTask(account(), s_->lib, folder, g_->home.path("up/top"), "top"),
        &out);
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(treeBelow(folder), (QStringList{"top/", "top/a.txt", "top/empty/", "top/sub/",
                                             "top/sub/b.txt", "top/sub/deep/"}));
    QStringList made;
    for (const QJsonObject &r : s_->requestsOf("dir-change"))
        made << receivedLine(r);
    made.sort();
    QCOMPARE(made, (QStringList{"POST /api2/repos/" + s_->lib + "/dir/ ?p=" + folder +
                                    "/top/empty form:create_parents=true&operation=mkdir",
                                "POST /api2/repos/" + s_->lib + "/dir/ ?p=" + folder +
                                    "/top/sub/deep form:create_parents=true&operation=mkdir"}));
    QVERIFY(out.gone || waitUntil([&] { return out.gone; }, kReplyLimitMs));
}

void TransferTasksTest::emptyFolder()
{
    const QString folder = newFolder();
    QVERIFY(QDir().mkpath(g_->home.path("up/lonely")));
    TransferRecord out;
    run(new FileUploadDirectoryTask(account(), s_->lib, folder, g_->home.path("up/lonely"),
                                    "lonely"),
        &out);
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(treeBelow(folder), QStringList{"lonely/"});
    const QList<QJsonObject> made = s_->requestsOf("dir-change");
    QCOMPARE(made.size(), 1);
    QCOMPARE(receivedLine(made[0]), "POST /api2/repos/" + s_->lib + "/dir/ ?p=" + folder +
                                        "/lonely form:create_parents=false&operation=mkdir");
    QCOMPARE(s_->count("upload-post"), 0);
}

void TransferTasksTest::olderServerNoEmptyFolders()
{
    const QString folder = newFolder();
    local("old/a.txt", "a");
    QVERIFY(QDir().mkpath(g_->home.path("up/old/empty")));
    TransferRecord out;
    run(new FileUploadDirectoryTask(account("4.0.9"), s_->lib, folder, g_->home.path("up/old"),
                                    "old"),
        &out);
    QVERIFY(out.success);
    QCOMPARE(treeBelow(folder), (QStringList{"old/", "old/a.txt"}));
    QVERIFY(s_->requestsOf("dir-change").isEmpty());
}

void TransferTasksTest::folderPostFails()
{
    const QString folder = newFolder();
    local("big/a.txt", "a");
    QVERIFY(QDir().mkpath(g_->home.path("up/big/empty")));
    s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 442}}));
    TransferRecord out;
    run(new FileUploadDirectoryTask(account(), s_->lib, folder, g_->home.path("up/big"), "big"),
        &out);
    QVERIFY(!out.success);
    QCOMPARE(out.code, 442);
    QCOMPARE(out.text, QString("The uploaded file exceeds the size limit"));
    QVERIFY(s_->requestsOf("dir-change").isEmpty());
    QVERIFY(treeBelow(folder).isEmpty());
}

void TransferTasksTest::folderRequestFails()
{
    const QString folder = newFolder();
    QVERIFY(QDir().mkpath(g_->home.path("up/refused")));
    s_->server.fault(compact({{"endpoint", "dir-change"}, {"status", 403}}));
    TransferRecord out;
    run(new FileUploadDirectoryTask(account(), s_->lib, folder, g_->home.path("up/refused"),
                                    "refused"),
        &out);
    QVERIFY(!out.success);
    QCOMPARE(out.error, FileNetworkTask::RequestError);
    QCOMPARE(out.code, 403);
    QCOMPARE(out.text, QString("Permission denied"));
}

void TransferTasksTest::queueSamePath()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferManager *queue = TransferManager::instance();
    TransferRecord out;
    FileDownloadTask *first = download(s_->lib, "/a.txt", g_->home.path("one"), &out);
    QCOMPARE(queue->addDownloadTask(s_->account, s_->lib, "/a.txt", g_->home.path("two"), false),
             first);
    QCOMPARE(queue->addDownloadTask(s_->account, s_->lib, "/a.txt", g_->home.path("one"), true),
             first);
    QVERIFY(!first->isSaveAsTask());
    // Exact: another letter case or form is another download.
    FileDownloadTask *other =
        queue->addDownloadTask(s_->account, s_->lib, "/A.txt", g_->home.path("three"), false);
    QVERIFY(other != first);
    QCOMPARE(queue->getDownloadTask(s_->lib, "/A.txt"), other);
    queue->cancelAllDownloadTasks();
    QCOMPARE(out.finished, 1);
}

// The second starts when the first ended (here with success), the third
// when the second ended (here with a failure).
void TransferTasksTest::queueRunsInOrder()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    QList<TransferRecord> out(3);
    QStringList order;
    const QStringList paths{"/a.txt", "/none.txt", "/docs/b.txt"};
    for (int i = 0; i < 3; ++i) {
        FileDownloadTask *task =
            download(s_->lib, paths[i], g_->home.path(QString("q%1").arg(i)), &out[i]);
        connect(task, &FileNetworkTask::finished, this,
                [&order, i] { order << QString::number(i); });
    }
    QVERIFY(waitUntil([&] { return s_->count("file-link") >= 1; }, kReplyLimitMs));
    QCOMPARE(s_->count("file-link"), 1);
    QVERIFY(TransferManager::instance()->getDownloadTask(s_->lib, "/docs/b.txt"));
    s_->server.control("DELETE", "/faults");
    QVERIFY(ends(out[2]));
    QCOMPARE(order, (QStringList{"0", "1", "2"}));
    QVERIFY(out[0].success && !out[1].success && out[2].success);
    QCOMPARE(out[1].code, 404);
    QCOMPARE(TestHome::readFile(g_->home.path("q2")), s_->read(s_->lib, "docs/b.txt"));
    QVERIFY(!TransferManager::instance()->getDownloadTask(s_->lib, "/docs/b.txt"));
}

void TransferTasksTest::queueCancelWaiting()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferManager *queue = TransferManager::instance();
    TransferRecord running, waiting;
    download(s_->lib, "/a.txt", g_->home.path("run"), &running);
    download(s_->lib, "/docs/b.txt", g_->home.path("wait"), &waiting);
    queue->cancelDownload(s_->lib, "/docs/b.txt");
    QCOMPARE(waiting.finished, 1);
    QVERIFY(!waiting.success);
    QCOMPARE(waiting.error, FileNetworkTask::TaskCanceled);
    QVERIFY(!queue->getDownloadTask(s_->lib, "/docs/b.txt"));
    QVERIFY(queue->getDownloadTask(s_->lib, "/a.txt"));
    s_->server.control("DELETE", "/faults");
    QVERIFY(ends(running));
    QVERIFY(running.success);
    QCOMPARE(TestHome::readFile(g_->home.path("run")), s_->content);
    QVERIFY(!QFileInfo::exists(g_->home.path("wait")));
}

void TransferTasksTest::queueCancelRunning()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferRecord running, waiting;
    download(s_->lib, "/a.txt", g_->home.path("run"), &running);
    download(s_->lib, "/docs/b.txt", g_->home.path("wait"), &waiting);
    // The held answer is the first one's: a request cancelled before it went
    // out would leave the hold to the second, for as long as this test may
    // wait.
    QVERIFY(waitUntil([&] { return s_->count("file-link") == 1; }, kReplyLimitMs));
    TransferManager::instance()->cancelDownload(s_->lib, "/a.txt");
    QCOMPARE(running.finished, 1);
    QCOMPARE(running.error, FileNetworkTask::TaskCanceled);
    QVERIFY(ends(waiting));
    QVERIFY(waiting.success);
    QCOMPARE(TestHome::readFile(g_->home.path("wait")), s_->read(s_->lib, "docs/b.txt"));
}

void TransferTasksTest::queueCancelAll()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferManager *queue = TransferManager::instance();
    QList<TransferRecord> out(3);
    const QStringList paths{"/a.txt", "/docs/b.txt", "/docs/c.txt"};
    for (int i = 0; i < 3; ++i)
        download(s_->lib, paths[i], g_->home.path(QString("q%1").arg(i)), &out[i]);
    QVERIFY(waitUntil([&] { return s_->count("file-link") >= 1; }, kReplyLimitMs));
    queue->cancelAllDownloadTasks();
    for (const TransferRecord &r : std::as_const(out)) {
        QCOMPARE(r.finished, 1);
        QCOMPARE(r.error, FileNetworkTask::TaskCanceled);
    }
    for (const QString &path : paths)
        QVERIFY(!queue->getDownloadTask(s_->lib, path));
    // None of the waiting ones started: the next download is the second
    // link request the server sees.
    s_->server.control("DELETE", "/faults");
    TransferRecord next;
    download(s_->lib, "/a.txt", g_->home.path("next"), &next);
    QVERIFY(ends(next));
    QVERIFY(next.success);
    QCOMPARE(s_->count("file-link"), 2);
}

void TransferTasksTest::queueFolderListing()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferManager *queue = TransferManager::instance();
    const QString other = s_->newLibrary("other");
    QList<TransferRecord> out(5);
    const QList<QPair<QString, QString>> tasks{{s_->lib, "/a/x"},
                                               {s_->lib, "/a/b/z"},
                                               {s_->lib, "/x"},
                                               {other, "/a/x"},
                                               {s_->lib, "/a/y"}};
    QList<FileDownloadTask *> made;
    for (int i = 0; i < tasks.size(); ++i)
        made << download(tasks[i].first, tasks[i].second, g_->home.path(QString::number(i)),
                         &out[i]);
    QCOMPARE(queue->getDownloadTasks(s_->lib, "/a"), (QList<FileDownloadTask *>{made[0], made[4]}));
    QCOMPARE(queue->getDownloadTasks(s_->lib, "/"), QList<FileDownloadTask *>{made[2]});
    QCOMPARE(queue->getDownloadTasks(other, "/a"), QList<FileDownloadTask *>{made[3]});
    queue->cancelAllDownloadTasks();
    QVERIFY(queue->getDownloadTasks(s_->lib, "/a").isEmpty());
}

// The client quits while one download asks for its link and two wait: the
// quit cancels them all; and should the application's network manager go
// first (with the application object), the failed request's successor is
// not sent on the dead manager.
void TransferTasksTest::queueAtQuit()
{
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 2}}));
    const QStringList paths{"/a.txt", "/docs/b.txt", "/docs/c.txt"};
    QList<TransferRecord> out(3);
    for (int i = 0; i < 3; ++i)
        download(s_->lib, paths[i], g_->home.path(QString("q%1").arg(i)), &out[i]);
    QVERIFY(waitUntil([&] { return s_->count("file-link") >= 1; }, kReplyLimitMs));
    delete NimbrelApiClient::sharedManager();
    QCOMPARE(out[0].finished, 1);
    QCOMPARE(out[0].error, FileNetworkTask::RequestError);
    // The next one asks on a manager of its own.
    QVERIFY(waitUntil([&] { return s_->count("file-link") >= 2; }, kReplyLimitMs));

    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    for (int i : {1, 2}) {
        QCOMPARE(out[i].finished, 1);
        QCOMPARE(out[i].error, FileNetworkTask::TaskCanceled);
        QVERIFY(!TransferManager::instance()->getDownloadTask(s_->lib, paths[i]));
    }
    drainWorker();
    QCOMPARE(s_->count("file-link"), 2);
}

QTEST_MAIN(TransferTasksTest)
#include "test_transfer_tasks.moc"
