// The automatic upload of edited cached files against the test server and
// the real daemon: copies downloaded by the data manager, watched by the
// real file watcher, and uploaded by real update posts. Each save goes up
// once with the commit it was based on; the saves that are no edits, the
// image viewers' touches, the saves that replace the file, failures with
// their tray texts, a server version that changed, a library fetch that
// fails, a save made while its upload runs, the clean-up at start and
// log-out, the dump, and the end of the application.
#include "library-test-support.h"

#include "file-browser/auto-update-manager.h"
#include "file-browser/browser-clock.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/mac-image-files-work-around.h"
#include "file-browser/tasks.h"
#include "utils/paths.h"
#include "views/tray-icon.h"

#include <QMutex>
#include <QScopeGuard>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

namespace
{

// The log lines of the process while it lives, passed on to the handler
// before it.
class LogLines
{
public:
    LogLines()
    {
        self_ = this;
        previous_ = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines()
    {
        qInstallMessageHandler(previous_);
        self_ = nullptr;
    }
    // Waits until `count` lines that contain `text` (and `path`, if given)
    // were logged.
    bool waitFor(const QString &text, const QString &path = QString(), int count = 1)
    {
        return waitUntil([&] { return matching(text, path).size() >= count; }, kAnswerLimitMs);
    }
    QStringList matching(const QString &text, const QString &path = QString()) const
    {
        QStringList out;
        QMutexLocker locker(&mutex_);
        for (const QString &line : lines_)
            if (line.contains(text) && (path.isEmpty() || line.contains(path)))
                out << line;
        return out;
    }

private:
    // Lines come from the transfer worker thread too.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        LogLines *self = self_.load();
        if (!self)
            return;
        {
            QMutexLocker locker(&self->mutex_);
            self->lines_ << message;
        }
        if (self->previous_)
            self->previous_(type, context, message);
    }

    mutable QMutex mutex_;
    QStringList lines_;
    static inline std::atomic<LogLines *> self_{nullptr};
    QtMessageHandler previous_ = nullptr;
};

// A fixed browser clock while it lives.
struct TestClock {
    qint64 now = fileBrowserNowMs();
    TestClock()
    {
        setFileBrowserClockForTests([this] { return now; });
    }
    ~TestClock() { setFileBrowserClockForTests({}); }
};

QString describe(const TrayMessage &m)
{
    return m.title + " | " + m.message;
}

// Writes the file with a modification time of its own, so that no edit
// passes for another by falling on the same millisecond.
void writeWithTime(const QString &path, const QByteArray &bytes, qint64 mtime_ms)
{
    writeLocalFile(path, bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(mtime_ms),
                             QFileDevice::FileModificationTime));
}

} // namespace

class AutoUpdateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyAndFullDump();
    void editGoesUpOnce();
    void changesThatAreNoEdits();
    void savesThatReplaceTheCopy();
    void failedUploadsKeepTheEdit();
    void serverVersionChanged();
    void libraryFetchFailsAfterUpload();
    void saveWhileItsUploadRuns();
    void oneUpdatePerCopy();
    void editWhileANewerVersionDownloads();
    void editGoesUpAsTheAccountThatOpenedIt();
    void deletedWhileItGoesUp();
    void serverChangeMarkEnds();
    void watchedAgainAfterTheWatcherDropsIt();
    void cleanForgetsTheCurrentAccountOnly();
    void logOutForgetsQueuedCopies();
    void unknownCopyIsMovedAside_data();
    void unknownCopyIsMovedAside();
    void saveBeforeTheRowIsWritten();
    void uploadsAsTheAccountIsNow();
    void refusalAfterTheRelogin();
    void waitingEditOutlivesARestart();
    void watchedAgainAfterAFailedDownload_data();
    void watchedAgainAfterAFailedDownload();
    void sharedCopyFollowsItsLastOpener();
    void nothingChangesAfterQuit();

private:
    DataManager *data() { return (*f_->applet)->dataManager(); }
    AutoUpdateManager *manager() { return AutoUpdateManager::instance(); }
    static QString local(const QString &path, const QString &repo_id = lib_)
    {
        return DataManager::getLocalCacheFilePath(repo_id, path);
    }
    // Downloads the file into its copy and waits until the copy is watched.
    bool open(const QString &path, const QString &repo_id = lib_)
    {
        data()->createDownloadTask(repo_id, path);
        AutoUpdateManager::WatchInfo info;
        return waitUntil([&] { return manager()->watchInfo(local(path, repo_id), &info); },
                         kAnswerLimitMs) &&
               manager()->isWatching(local(path, repo_id));
    }
    // What a double click on the file opens, as the browser decides it: the
    // cached copy when the index says it may be opened, else the download.
    QByteArray opensWith(const QString &repo_id, const QString &path)
    {
        const QString cached =
            data()->getLocalCachedFile(repo_id, path, f_->fileId(repo_id, path.mid(1)));
        if (!cached.isEmpty())
            return TestHome::readFile(cached);
        return open(path, repo_id) ? TestHome::readFile(local(path, repo_id))
                                   : QByteArray("<not opened>");
    }
    bool waitForMessages(int count)
    {
        return waitUntil([&] { return messages_.size() >= count; }, kAnswerLimitMs);
    }
    QStringList messageTexts() const
    {
        QStringList out;
        for (const TrayMessage &m : messages_)
            out << describe(m);
        return out;
    }
    FileCache::CacheEntry row(const QString &path)
    {
        FileCache::CacheEntry entry;
        FileCache::instance()->getCacheEntry(lib_, path, &entry);
        return entry;
    }
    // The update posts the server got, by their "head".
    // The "Authorization" of each request of an endpoint.
    QStringList tokensOf(const QString &endpoint)
    {
        QStringList tokens;
        for (const QJsonValue &v : f_->server.requests()) {
            const QJsonObject entry = v.toObject();
            if (entry.value("endpoint").toString() == endpoint)
                tokens << receivedHeader(entry, "Authorization");
        }
        return tokens;
    }
    QStringList updateHeads()
    {
        QStringList heads;
        for (const QJsonValue &v : f_->server.requests()) {
            const QJsonObject entry = v.toObject();
            if (entry.value("endpoint").toString() == "update-post")
                heads << entry.value("query").toObject().value("head").toString();
        }
        return heads;
    }
    int serverSize(const QString &path)
    {
        return f_->server.controlObject("GET", "/repos/" + lib_ + "/tree")
            .value("files")
            .toObject()
            .value(path)
            .toObject()
            .value("size")
            .toInt();
    }
    NimbDirent serverFile(const QString &path)
    {
        NimbDirent dirent = NimbDirent::file(getBaseName(path), 0);
        dirent.id = f_->fileId(lib_, path.mid(1));
        return dirent;
    }

    std::unique_ptr<LibraryFixture> f_;
    static inline QString lib_;
    QList<TrayMessage> messages_;
    const QStringList files_ = {"/a.txt", "/b.txt", "/c.txt",   "/d.txt",   "/p.jpg",
                                "/r.pdf", "/t.txt", "/x/e.txt", "/y/h.txt", "/y/i.txt"};
};

void AutoUpdateTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    lib_ = f_->makeLibrary(kAlice, "lib");
    QVERIFY(f_->start({f_->planted(lib_, "lib", kAlice)}) && f_->settle());
    (*f_->applet)->trayIcon()->setMessageHook([this](const TrayMessage &m) { messages_ << m; });
    // The checks after removals are run by the tests themselves, so that a
    // copy is written again before its check, however slow the machine.
    manager()->setRecreateCheckDelayMsForTests(kAnswerLimitMs * 10);
}

void AutoUpdateTest::init()
{
    if (!f_)
        return;
    for (const QString &path : files_) {
        manager()->removeWatch(local(path));
        QFile::remove(local(path));
        FileCache::instance()->removeCachedFile(lib_, path);
    }
    QList<std::pair<QStringList, QString>> tree;
    for (const QString &path : files_)
        tree.append({path.mid(1).split('/'), path.mid(1)});
    f_->commitTree(lib_, tree);
    f_->server.reset();
    messages_.clear();
}

void AutoUpdateTest::cleanupTestCase()
{
    f_.reset();
}

void AutoUpdateTest::emptyAndFullDump()
{
    const QByteArray empty = captureStdout([this] { manager()->dumpCacheStatus(); });
    QCOMPARE(empty, QByteArray("---------------BEGIN CACHE INFO -------------\n"
                               "---------------END CACHE INFO -------------\n"));

    QVERIFY(open("/a.txt"));
    const qint64 mtime = QFileInfo(local("/a.txt")).lastModified().toMSecsSinceEpoch();
    const QByteArray full = captureStdout([this] { manager()->dumpCacheStatus(); });
    QCOMPARE(full, QString("---------------BEGIN CACHE INFO -------------\n"
                           "/a.txt mtime = %1, fsize = 5, uploading = false\n"
                           "---------------END CACHE INFO -------------\n")
                       .arg(mtime)
                       .toUtf8());
}

void AutoUpdateTest::editGoesUpOnce()
{
    QVERIFY(open("/a.txt"));
    const FileCache::CacheEntry before = row("/a.txt");
    QVERIFY(!before.commit_id.isEmpty());
    QSignalSpy updated(manager(), &AutoUpdateManager::fileUpdated);

    writeLocalFile(local("/a.txt"), "edited a");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"a.txt\"\nuploaded successfully."});
    QCOMPARE(messages_[0].repo_id, lib_);
    QCOMPARE(updateHeads(), QStringList{before.commit_id});
    QCOMPARE(serverSize("a.txt"), 8);

    const FileCache::CacheEntry after = row("/a.txt");
    QCOMPARE(after.file_id, f_->fileId(lib_, "a.txt"));
    QVERIFY(after.file_id != before.file_id);
    const QString head =
        f_->server.controlObject("GET", "/repos/" + lib_).value("head_commit_id").toString();
    QCOMPARE(after.commit_id, head);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated[0], (QList<QVariant>{lib_, "/a.txt"}));
    QVERIFY(manager()->isWatching(local("/a.txt")));
    const QHash<QString, int> status = manager()->getFileStatusForDirectory(
        f_->alice.getSignature(), lib_, "/", {serverFile("/a.txt")});
    QCOMPARE(status, (QHash<QString, int>{{"a.txt", 0}}));
}

// A save that restores the modification time, and the touches of images and
// PDF files in the first seconds after they were opened, upload nothing.
void AutoUpdateTest::changesThatAreNoEdits()
{
    LogLines log;
    QVERIFY(open("/b.txt"));
    QFile copy(local("/b.txt"));
    const QDateTime mtime = QFileInfo(copy).lastModified();
    writeLocalFile(copy.fileName(), "edited b");
    QVERIFY(copy.open(QIODevice::ReadWrite));
    QVERIFY(copy.setFileTime(mtime, QFileDevice::FileModificationTime));
    copy.close();
    QVERIFY(log.waitFor("has not changed, skip this event", copy.fileName()));

    TestClock clock;
    qint64 &now = clock.now;
    MacImageFilesWorkAround *images = MacImageFilesWorkAround::instance();
    QVERIFY(open("/p.jpg") && open("/r.pdf") && open("/t.txt"));
    for (const QString &path : {"/p.jpg", "/r.pdf", "/t.txt"})
        images->fileOpened(local(path));
    QVERIFY(images->isRecentOpenedImage(local("/p.jpg")));
    QVERIFY(!images->isRecentOpenedImage(local("/t.txt")));
    now += 9999;
    for (const QString &path : {"/p.jpg", "/r.pdf"}) {
        writeLocalFile(local(path), "touched");
        QVERIFY(log.waitFor("skip the image file updates on mac", local(path)));
    }
    // A text file goes up at once.
    writeLocalFile(local("/t.txt"), "edited t");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"t.txt\"\nuploaded successfully."});

    now += 1;
    for (const QString &path : {"/p.jpg", "/r.pdf"})
        writeLocalFile(local(path), "edited picture");
    QVERIFY(waitForMessages(3));
    QCOMPARE(updateHeads().size(), 3);
    QCOMPARE(serverSize("p.jpg"), 14);
    QCOMPARE(serverSize("r.pdf"), 14);
    QCOMPARE(serverSize("b.txt"), 5);
}

// Editors that save through a new file: renamed over the copy, or the copy
// deleted and written again. A copy deleted for good is dropped.
void AutoUpdateTest::savesThatReplaceTheCopy()
{
    LogLines log;
    QVERIFY(open("/c.txt"));
    const QString temp = local("/c.txt") + ".tmp";
    writeLocalFile(temp, "renamed c");
    QCOMPARE(std::rename(temp.toUtf8().constData(), local("/c.txt").toUtf8().constData()), 0);
    QVERIFY(waitForMessages(1));
    QCOMPARE(serverSize("c.txt"), 9);

    // Deleted, then written: watching it meanwhile adds nothing; the check
    // finds it and uploads it.
    QVERIFY(open("/d.txt"));
    QVERIFY(QFile::remove(local("/d.txt")));
    QVERIFY(log.waitFor("file renamed or removed", local("/d.txt")));
    writeLocalFile(local("/d.txt"), "rewritten d");
    manager()->watchCachedFile(f_->alice, lib_, "/d.txt");
    AutoUpdateManager::WatchInfo info;
    QVERIFY(!manager()->watchInfo(local("/d.txt"), &info));
    QVERIFY(!manager()->isWatching(local("/d.txt")));
    manager()->checkFileRecreated();
    QVERIFY(waitForMessages(2));
    QCOMPARE(messageTexts()[1], "Upload Success | File \"d.txt\"\nuploaded successfully.");
    QCOMPARE(serverSize("d.txt"), 11);
    QCOMPARE(updateHeads().size(), 2);

    // Deleted for good, checked by its timer.
    QVERIFY(open("/x/e.txt"));
    manager()->setRecreateCheckDelayMsForTests(100);
    QVERIFY(QFile::remove(local("/x/e.txt")));
    QVERIFY(log.waitFor("file renamed or removed", local("/x/e.txt")));
    QVERIFY(waitUntil([&] { return manager()->pendingRecreateChecks() == 0; }, kAnswerLimitMs));
    manager()->setRecreateCheckDelayMsForTests(kAnswerLimitMs * 10);
    QVERIFY(!manager()->watchInfo(local("/x/e.txt"), &info));
    QVERIFY(!manager()->isWatching(local("/x/e.txt")));
    QVERIFY(log.matching("file recreated").size() == 1);

    // Two removals, two checks, the oldest first.
    QVERIFY(open("/y/h.txt") && open("/y/i.txt"));
    for (const QString &path : {"/y/h.txt", "/y/i.txt"}) {
        QVERIFY(QFile::remove(local(path)));
        QVERIFY(log.waitFor("file renamed or removed", local(path)));
    }
    for (const QString &path : {"/y/h.txt", "/y/i.txt"})
        writeLocalFile(local(path), "new " + path.toUtf8());
    manager()->checkFileRecreated();
    manager()->checkFileRecreated();
    QVERIFY(waitForMessages(4));
    const QStringList recreated = log.matching("file recreated");
    QCOMPARE(recreated.size(), 3);
    QVERIFY(recreated[1].endsWith(local("/y/h.txt")));
    QVERIFY(recreated[2].endsWith(local("/y/i.txt")));
    QCOMPARE(serverSize("y/i.txt"), 12);
    QCOMPARE(updateHeads().size(), 4);
}

void AutoUpdateTest::failedUploadsKeepTheEdit()
{
    QVERIFY(open("/a.txt"));
    f_->server.fault(compact({{"endpoint", "update-post"}, {"status", 442}, {"times", 1}}));
    writeLocalFile(local("/a.txt"), "too big");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(), QStringList{"Upload Failure: File size exceeds limit | File "
                                         "\"a.txt\"\nfailed to upload."});
    QVERIFY(manager()->isWatching(local("/a.txt")));

    // Locked by Bob in the cached listing: the message names him.
    NimbDirent locked = serverFile("/a.txt");
    locked.is_locked = true;
    locked.lock_owner = kBob;
    locked.lock_owner_name = "Bob";
    DirentsCache::instance()->saveCachedDirents(lib_, "/", false, {locked});
    f_->server.fault(compact({{"endpoint", "update-post"}, {"status", 442}, {"times", 1}}));
    writeLocalFile(local("/a.txt"), "still too big");
    QVERIFY(waitForMessages(2));
    QCOMPARE(messageTexts()[1], "Upload Failure: File size exceeds limit | The file is locked by "
                                "Bob, please try again later");
    QCOMPARE(serverSize("a.txt"), 5);

    // The next save goes up.
    writeLocalFile(local("/a.txt"), "fits now");
    QVERIFY(waitForMessages(3));
    QCOMPARE(messageTexts()[2], "Upload Success | File \"a.txt\"\nuploaded successfully.");
    QCOMPARE(serverSize("a.txt"), 8);
    QCOMPARE(updateHeads().size(), 3);
}

// The server got another version since the download: the copy shows as
// changed, and its saves stay local.
void AutoUpdateTest::serverVersionChanged()
{
    LogLines log;
    QVERIFY(open("/b.txt"));
    f_->commitTree(lib_, {{{"b.txt"}, "changed on the server"}});
    const QString sig = f_->alice.getSignature();
    QCOMPARE(manager()->getFileStatusForDirectory(sig, lib_, "/", {serverFile("/b.txt")}),
             (QHash<QString, int>{{"b.txt", 2}}));
    writeLocalFile(local("/b.txt"), "local edit");
    QVERIFY(log.waitFor("is not synced yet, skip this event", local("/b.txt")));
    QVERIFY(manager()->isWatching(local("/b.txt")));
    QCOMPARE(f_->endpointCount("update-link"), 0);
    QCOMPARE(TestHome::readFile(local("/b.txt")), QByteArray("local edit"));

    // Gone from the listing: no status, and saves count again.
    QVERIFY(manager()->getFileStatusForDirectory(sig, lib_, "/", {}).isEmpty());
}

void AutoUpdateTest::libraryFetchFailsAfterUpload()
{
    LogLines log;
    QVERIFY(open("/c.txt"));
    const FileCache::CacheEntry before = row("/c.txt");
    f_->server.fault(compact({{"endpoint", "repo-get"}, {"status", 500}, {"times", 1}}));
    writeLocalFile(local("/c.txt"), "first edit");
    QVERIFY(log.waitFor("[AutoUpdateManager] failed to list repos:"));
    QVERIFY(messages_.isEmpty());
    // The row names the uploaded version on the commit it was based on.
    const FileCache::CacheEntry after = row("/c.txt");
    QCOMPARE(after.file_id, f_->fileId(lib_, "c.txt"));
    QCOMPARE(after.commit_id, before.commit_id);
    QCOMPARE(after.nimbrel_size, qint64(10));
    QVERIFY(manager()->isWatching(local("/c.txt")));

    writeLocalFile(local("/c.txt"), "second edit");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"c.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("c.txt"), 11);
    QCOMPARE(updateHeads(), (QStringList{before.commit_id, before.commit_id}));
}

// A save written while the upload of the one before runs is uploaded after
// it, and a start meanwhile does not take the copy for unedited.
void AutoUpdateTest::saveWhileItsUploadRuns()
{
    QVERIFY(open("/d.txt"));
    f_->server.fault(compact({{"endpoint", "update-post"}, {"delay", 60}, {"times", 1}}));
    writeLocalFile(local("/d.txt"), "one!");
    QVERIFY(waitUntil([&] { return f_->endpointCount("update-post") == 1; }, kAnswerLimitMs));
    writeLocalFile(local("/d.txt"), "second version");

    bool survived = false;
    connect(manager(), &AutoUpdateManager::fileUpdated, this, [&] {
        if (messages_.size() != 1)
            return;
        // What the next start does with the copy.
        RepoService::instance()->removeCloudFileBrowserCache(f_->alice);
        survived = QFile::exists(local("/d.txt"));
    });
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitForMessages(2));
    disconnect(manager(), &AutoUpdateManager::fileUpdated, this, nullptr);
    QVERIFY(survived);
    QCOMPARE(serverSize("d.txt"), 14);
    QCOMPARE(f_->endpointCount("update-post"), 2);
    QCOMPARE(manager()->getFileStatusForDirectory(f_->alice.getSignature(), lib_, "/",
                                                  {serverFile("/d.txt")}),
             (QHash<QString, int>{{"d.txt", 0}}));
}

// A Retry Upload while the automatic upload of the copy runs starts no
// second update, which would take a save made meanwhile for uploaded.
void AutoUpdateTest::oneUpdatePerCopy()
{
    LogLines log;
    QVERIFY(open("/d.txt"));
    f_->server.fault(compact({{"endpoint", "update-post"}, {"delay", 60}, {"times", 1}}));
    writeLocalFile(local("/d.txt"), "automatic");
    QVERIFY(waitUntil([&] { return f_->endpointCount("update-post") == 1; }, kAnswerLimitMs));
    manager()->uploadFile(local("/d.txt"), true);
    QCOMPARE(log.matching("runs already, not starting another", local("/d.txt")).size(), 1);
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"d.txt\"\nuploaded successfully."});
    QCOMPARE(f_->endpointCount("update-link"), 1);
    QVERIFY(manager()->isWatching(local("/d.txt")));
}

// A save made while a newer version downloads into the copy (the download
// link held by the server): the copy keeps the edit, the download fails
// saying so, and the edit goes up.
void AutoUpdateTest::editWhileANewerVersionDownloads()
{
    QVERIFY(open("/a.txt"));
    f_->commitTree(lib_, {{{"a.txt"}, "newer a on the server"}});
    // What the browser does before it downloads a newer version.
    manager()->removeWatch(local("/a.txt"));
    const int links = f_->endpointCount("file-link");
    f_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    FileDownloadTask *download = data()->createDownloadTask(lib_, "/a.txt");
    download->setAutoDelete(false);
    QSignalSpy ended(download, &FileNetworkTask::finished);
    QVERIFY(waitUntil([&] { return f_->endpointCount("file-link") == links + 1; }, kAnswerLimitMs));
    writeLocalFile(local("/a.txt"), "my edit");
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return !ended.isEmpty(); }, kAnswerLimitMs));
    QCOMPARE(ended[0][0].toBool(), false);
    QVERIFY(download->keptChangedFile());
    QCOMPARE(download->errorString(),
             QString("The local copy was changed during the download and has been kept"));
    delete download;
    QCOMPARE(TestHome::readFile(local("/a.txt")), QByteArray("my edit"));
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"a.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("a.txt"), 7);
    QVERIFY(manager()->isWatching(local("/a.txt")));
}

// Alice's copy saved after Bob became the current account goes up as
// Alice: her token asks for the link and the library, and the row stays
// hers.
void AutoUpdateTest::editGoesUpAsTheAccountThatOpenedIt()
{
    QVERIFY(open("/b.txt"));
    f_->manager()->setCurrentAccount(f_->bob);
    const auto back = qScopeGuard([this] { f_->manager()->setCurrentAccount(f_->alice); });
    writeLocalFile(local("/b.txt"), "alice's edit");
    QVERIFY(waitForMessages(1));
    // Bob may not read the library: the fetch after the upload, which the
    // success message follows, went as Alice too.
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"b.txt\"\nuploaded successfully."});
    QCOMPARE(tokensOf("update-link"), QStringList{"Token " + f_->alice.token});
    QCOMPARE(row("/b.txt").account_sig, f_->alice.getSignature());
    QCOMPARE(serverSize("b.txt"), 12);
}

// A copy deleted while its upload runs and written again afterwards is
// taken as removed: its check finds it and it goes up, and so do later
// saves.
void AutoUpdateTest::deletedWhileItGoesUp()
{
    LogLines log;
    QVERIFY(open("/c.txt"));
    f_->server.fault(compact({{"endpoint", "update-post"}, {"delay", 60}, {"times", 1}}));
    writeLocalFile(local("/c.txt"), "first");
    QVERIFY(waitUntil([&] { return f_->endpointCount("update-post") == 1; }, kAnswerLimitMs));
    QVERIFY(QFile::remove(local("/c.txt")));
    f_->server.control("DELETE", "/faults");
    QVERIFY(log.waitFor("not exists anymore", local("/c.txt")));
    QCOMPARE(manager()->pendingRecreateChecks(), 1);
    writeWithTime(local("/c.txt"), "written again", 1000);
    manager()->checkFileRecreated();
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"c.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("c.txt"), 13);
    writeLocalFile(local("/c.txt"), "and saved");
    QVERIFY(waitForMessages(2));
    QCOMPARE(serverSize("c.txt"), 9);
}

// A file changed on the server marks its copy, whose saves are then kept
// local; the mark ends when the copy is watched again and when its row is
// written, so that later saves are not dropped unseen.
void AutoUpdateTest::serverChangeMarkEnds()
{
    LogLines log;
    const QString sig = f_->alice.getSignature();
    for (const QString &path : {"/t.txt", "/x/e.txt"}) {
        QVERIFY(open(path));
        NimbDirent changed = serverFile(path);
        changed.id = "changed-on-the-server";
        QCOMPARE(manager()->getFileStatusForDirectory(sig, lib_, getParentPath(path), {changed}),
                 (QHash<QString, int>{{getBaseName(path), 2}}));
    }
    // Opened from the cache again.
    manager()->watchCachedFile(f_->alice, lib_, "/t.txt");
    // Uploaded by a Retry Upload: the row names the new version.
    manager()->uploadFile(local("/x/e.txt"), true);
    QVERIFY(waitForMessages(1));
    for (const QString &path : {"/t.txt", "/x/e.txt"})
        writeLocalFile(local(path), "saved again");
    QVERIFY(waitForMessages(3));
    QVERIFY(log.matching("is not synced yet").isEmpty());
    QCOMPARE(serverSize("t.txt"), 11);
    QCOMPARE(serverSize("x/e.txt"), 11);
}

// inotify drops the path of a copy replaced by a rename; a replacement
// that the change handler ignores (the same modification time) leaves the
// new file watched, and its next save goes up.
void AutoUpdateTest::watchedAgainAfterTheWatcherDropsIt()
{
    LogLines log;
    QVERIFY(open("/t.txt"));
    const qint64 mtime = QFileInfo(local("/t.txt")).lastModified().toMSecsSinceEpoch();
    const QString temp = local("/t.txt") + ".tmp";
    writeWithTime(temp, "t.txt", mtime);
    QCOMPARE(std::rename(temp.toUtf8().constData(), local("/t.txt").toUtf8().constData()), 0);
    QVERIFY(log.waitFor("has not changed, skip this event", local("/t.txt")));
    QVERIFY(waitUntil([&] { return manager()->isWatching(local("/t.txt")); }, kAnswerLimitMs));
    writeLocalFile(local("/t.txt"), "edited t");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"t.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("t.txt"), 8);
}

// Alice's records go, Bob's stay; Alice's unedited copies go with their
// rows, her edited ones stay; downloads are cancelled; the leftover
// temporary folder goes without following a link out of it.
void AutoUpdateTest::cleanForgetsTheCurrentAccountOnly()
{
    QVERIFY(open("/a.txt") && open("/b.txt"));
    // An edit that was never uploaded (made while the client was not running).
    manager()->removeWatch(local("/b.txt"));
    writeLocalFile(local("/b.txt"), "offline edit");
    // A copy Bob opened.
    writeLocalFile(local("/c.txt"), "c.txt");
    FileCache::instance()->saveCachedFileId(lib_, "/c.txt", f_->bob.getSignature(), "bob-id", "",
                                            local("/c.txt"));
    manager()->watchCachedFile(f_->bob, lib_, "/c.txt");

    const QString data_dir = f_->cfg()->nimbrelDir();
    const QString outside = f_->home.path("outside.txt");
    writeLocalFile(outside, "keep me");
    writeLocalFile(data_dir + "/file-cache-tmp/inner/x.txt", "x");
    QVERIFY(QFile::link(outside, data_dir + "/file-cache-tmp/inner/link"));

    f_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    FileDownloadTask *download = data()->createDownloadTask(lib_, "/d.txt");
    download->setAutoDelete(false);

    manager()->cleanCachedFile(f_->alice);
    QThreadPool::globalInstance()->waitForDone();
    f_->server.control("DELETE", "/faults");

    QVERIFY(download->isCanceled());
    delete download;
    AutoUpdateManager::WatchInfo info;
    QVERIFY(!manager()->watchInfo(local("/a.txt"), &info));
    QVERIFY(!manager()->isWatching(local("/a.txt")));
    QVERIFY(!QFile::exists(local("/a.txt")));
    QVERIFY(row("/a.txt").file_id.isEmpty());
    QCOMPARE(TestHome::readFile(local("/b.txt")), QByteArray("offline edit"));
    QVERIFY(!row("/b.txt").file_id.isEmpty());
    QVERIFY(manager()->watchInfo(local("/c.txt"), &info));
    QCOMPARE(info.account.username, kBob);
    QVERIFY(manager()->isWatching(local("/c.txt")));
    QVERIFY(QFile::exists(local("/c.txt")));
    QVERIFY(!QFileInfo::exists(data_dir + "/file-cache-tmp"));
    QCOMPARE(TestHome::readFile(outside), QByteArray("keep me"));
    QVERIFY(QFileInfo::exists(data_dir + "/file-cache"));
    manager()->removeWatch(local("/c.txt"));
}

// A log-out forgets the account's copies waiting for their re-creation
// check too, while another account's queued copy keeps its turn.
void AutoUpdateTest::logOutForgetsQueuedCopies()
{
    LogLines log;
    const QList<std::pair<QString, Account>> copies = {{"/a.txt", f_->bob}, {"/b.txt", f_->alice}};
    for (const auto &[path, account] : copies) {
        writeWithTime(local(path), "cached", 1000);
        FileCache::instance()->saveCachedFileId(lib_, path, account.getSignature(), "id", "",
                                                local(path));
        QVERIFY(manager()->watchCachedFile(account, lib_, path));
        QVERIFY(QFile::remove(local(path)));
        QVERIFY(log.waitFor("file renamed or removed", local(path)));
        writeWithTime(local(path), "written again", 2000);
    }
    QCOMPARE(manager()->pendingRecreateChecks(), 2);
    manager()->cleanCachedFile(f_->bob);
    QThreadPool::globalInstance()->waitForDone();
    manager()->checkFileRecreated();
    AutoUpdateManager::WatchInfo info;
    QVERIFY(!manager()->watchInfo(local("/a.txt"), &info));
    QVERIFY(!manager()->isWatching(local("/a.txt")));
    QVERIFY(!manager()->watchInfo(local("/b.txt"), &info));
    manager()->checkFileRecreated();
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"b.txt\"\nuploaded successfully."});
    QCOMPARE(tokensOf("update-link"), QStringList{"Token " + f_->alice.token});
    QCOMPARE(serverSize("a.txt"), 5);
}

// A copy the index does not know (its row went with a start's clean-up
// while an editor held it, which then saved it again) is not replaced by
// the next download: it is moved aside in its folder, the user is told
// where, and it is not uploaded.
void AutoUpdateTest::unknownCopyIsMovedAside_data()
{
    // The file whose copy the index does not know, another file of the
    // library beside it (or none), whether that one left only its row (its
    // copy went by Delete Local Version) or only its copy (its row went),
    // and the name the unknown copy is kept under.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("row_only");
    QTest::addColumn<QString>("aside");
    const QString e_c = QString::fromUtf8("\xc3\xa9"), e_d = QString::fromUtf8("e\xcc\x81");
    QTest::newRow("free name") << "/a.txt" << QString() << false << "a (local copy).txt";
    // The server spells the other file in form D, and so does its copy.
    QTest::newRow("another copy under the other Unicode form")
        << "/" + e_c + ".txt"
        << "/" + e_d + " (local copy).txt" << false << e_c + " (local copy 2).txt";
    QTest::newRow("a name another file's row holds")
        << "/a.txt"
        << "/a (local copy).txt" << true << "a (local copy 2).txt";
}

// A copy the index does not know is kept under a name beside it that no
// file of the library can take: nothing is replaced, and each file opens
// with its own bytes.
void AutoUpdateTest::unknownCopyIsMovedAside()
{
    QFETCH(QString, file);
    QFETCH(QString, other);
    QFETCH(bool, row_only);
    QFETCH(QString, aside);
    const QString lib = f_->makeLibrary(kAlice, "aside");
    QList<std::pair<QStringList, QString>> tree{{{file.mid(1)}, file.mid(1)}};
    if (!other.isEmpty())
        tree.append({{other.mid(1)}, other.mid(1)});
    f_->commitTree(lib, tree);
    const QString copy = local(file, lib);
    // The row goes (a start or log-out while an editor held the copy), and
    // the editor saves the copy again.
    QVERIFY(open(file, lib));
    manager()->cleanCachedFile(f_->alice);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(copy));
    if (!other.isEmpty()) {
        QVERIFY(open(other, lib));
        manager()->removeWatch(local(other, lib));
        if (row_only)
            QVERIFY(QFile::remove(local(other, lib)));
        else
            FileCache::instance()->removeCachedFile(lib, other);
    }
    writeLocalFile(copy, "saved by the editor");

    QVERIFY(open(file, lib));
    QCOMPARE(TestHome::readFile(copy), file.mid(1).toUtf8());
    QCOMPARE(TestHome::readFile(QFileInfo(copy).absolutePath() + "/" + aside),
             QByteArray("saved by the editor"));
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts().first(),
             QString("Local copy kept | An earlier local copy of \"%1\" was kept as \"%2\" in the "
                     "local cache folder")
                 .arg(getBaseName(file), aside));
    if (!other.isEmpty() && !row_only)
        QCOMPARE(TestHome::readFile(local(other, lib)), other.mid(1).toUtf8());
    QCOMPARE(opensWith(lib, file), file.mid(1).toUtf8());
    if (!other.isEmpty())
        QCOMPARE(opensWith(lib, other), other.mid(1).toUtf8());
    QCOMPARE(f_->endpointCount("update-post"), 0);
}

// The row is written as the download placed the copy, before the library's
// head commit is known: a save made while that fetch is held is an edit,
// and goes up once the copy is watched.
void AutoUpdateTest::saveBeforeTheRowIsWritten()
{
    const int fetches = f_->endpointCount("repo-get");
    f_->server.fault(compact({{"endpoint", "repo-get"}, {"delay", 60}, {"times", 1}}));
    data()->createDownloadTask(lib_, "/b.txt");
    QVERIFY(
        waitUntil([&] { return f_->endpointCount("repo-get") == fetches + 1; }, kAnswerLimitMs));
    const FileCache::CacheEntry placed = row("/b.txt");
    QCOMPARE(placed.file_id, f_->fileId(lib_, "b.txt"));
    QVERIFY(placed.commit_id.isEmpty());
    writeWithTime(local("/b.txt"), "saved early", placed.nimbrel_mtime + 1000);
    f_->server.control("DELETE", "/faults");

    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"b.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("b.txt"), 11);
    QCOMPARE(updateHeads().size(), 1);
    QVERIFY(!updateHeads().first().isEmpty());
}

// A copy goes up as its account is when it goes: a re-login's new token, a
// new address; with no token it waits, the user is told, and it goes up
// after the login.
void AutoUpdateTest::uploadsAsTheAccountIsNow()
{
    AccountManager *accounts = f_->manager();
    QVERIFY(open("/c.txt"));
    const QString refused = f_->alice.token;
    f_->alice.token = f_->server.newToken(kAlice);
    f_->server.control("DELETE", "/api-tokens/" + refused);
    accounts->setCurrentAccount(f_->alice);
    writeLocalFile(local("/c.txt"), "after the re-login");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"c.txt\"\nuploaded successfully."});
    QCOMPARE(tokensOf("update-link"), QStringList{"Token " + f_->alice.token});
    QCOMPARE(serverSize("c.txt"), 18);

    Account moved = f_->alice;
    moved.serverUrl = f_->server.url("/", "localhost");
    accounts->replaceAccount(f_->alice, moved);
    const auto back = qScopeGuard([&] { accounts->replaceAccount(moved, f_->alice); });
    f_->server.reset();
    writeLocalFile(local("/c.txt"), "at the address");
    QVERIFY(waitForMessages(2));
    QCOMPARE(messages_[1].title, QString("Upload Success"));
    QJsonObject link;
    for (const QJsonValue &v : f_->server.requests())
        if (v.toObject().value("endpoint").toString() == "update-link")
            link = v.toObject();
    QVERIFY(link.value("host").toString().startsWith("localhost"));
    QCOMPARE(serverSize("c.txt"), 14);
    accounts->replaceAccount(moved, f_->alice);

    accounts->clearAccountToken(f_->alice);
    writeLocalFile(local("/c.txt"), "while logged out");
    QVERIFY(waitForMessages(3));
    QCOMPARE(describe(messages_[2]), QString("Upload Failure: Authorization expired | File "
                                             "\"c.txt\"\nwill be uploaded once you log in "
                                             "again."));
    QCOMPARE(serverSize("c.txt"), 14);
    accounts->setCurrentAccount(f_->alice);
    QVERIFY(waitForMessages(4));
    QCOMPARE(messages_[3].title, QString("Upload Success"));
    QCOMPARE(serverSize("c.txt"), 16);
}

// The server refuses the token of an upload that was sent before the user
// logged in again: the edit goes again at once with the new token, instead
// of waiting for a login that already happened.
void AutoUpdateTest::refusalAfterTheRelogin()
{
    AccountManager *accounts = f_->manager();
    QVERIFY(open("/a.txt"));
    const QString refused = f_->alice.token;
    f_->server.fault(compact({{"endpoint", "update-link"}, {"delay", 60}, {"times", 1}}));
    writeLocalFile(local("/a.txt"), "edited a");
    QVERIFY(waitUntil([&] { return f_->endpointCount("update-link") == 1; }, kAnswerLimitMs));
    f_->server.control("DELETE", "/api-tokens/" + refused);
    f_->alice.token = f_->server.newToken(kAlice);
    accounts->setCurrentAccount(f_->alice);
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"a.txt\"\nuploaded successfully."});
    QCOMPARE(tokensOf("update-link"),
             (QStringList{"Token " + refused, "Token " + f_->alice.token}));
    QCOMPARE(serverSize("a.txt"), 8);
}

// An edit that waits for a login outlives the client: after a restart (the
// manager remembers nothing, and starts again) the pass after the login
// sends it, once, based on the version it was downloaded from.
void AutoUpdateTest::waitingEditOutlivesARestart()
{
    AccountManager *accounts = f_->manager();
    QVERIFY(open("/b.txt"));
    const QString base = row("/b.txt").commit_id;
    accounts->clearAccountToken(f_->alice);
    writeLocalFile(local("/b.txt"), "while logged out");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages_[0].title, QString("Upload Failure: Authorization expired"));

    manager()->removeWatch(local("/b.txt"));
    manager()->start();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(TestHome::readFile(local("/b.txt")), QByteArray("while logged out"));
    accounts->setCurrentAccount(f_->alice);
    QVERIFY(waitForMessages(2));
    QCOMPARE(messageTexts()[1], "Upload Success | File \"b.txt\"\nuploaded successfully.");
    QCOMPARE(serverSize("b.txt"), 16);
    QCOMPARE(updateHeads(), QStringList{base});
    // Gone up, the row says so: a later pass sends nothing.
    manager()->start();
    QCOMPARE(f_->endpointCount("update-post"), 1);
}

void AutoUpdateTest::watchedAgainAfterAFailedDownload_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"times", 1}} << false;
    QTest::newRow("network error") << QJsonObject{{"drop_after", 2}, {"times", 1}} << false;
    QTest::newRow("cancel") << QJsonObject{{"delay", 60}, {"times", 1}} << true;
}

// The watch goes before a download of a newer version; whatever that
// download's end, the copy still there is watched again and saves go up.
void AutoUpdateTest::watchedAgainAfterAFailedDownload()
{
    QFETCH(QJsonObject, fault);
    QFETCH(bool, cancel);
    QVERIFY(open("/d.txt"));
    manager()->removeWatch(local("/d.txt"));
    fault["endpoint"] = cancel ? "file-link" : "file-download";
    f_->server.fault(compact(fault));
    FileDownloadTask *download = data()->createDownloadTask(lib_, "/d.txt");
    download->setAutoDelete(false);
    const auto drop = qScopeGuard([&] { delete download; });
    QSignalSpy ended(download, &FileNetworkTask::finished);
    if (cancel) {
        QVERIFY(waitUntil([&] { return f_->endpointCount("file-link") >= 2; }, kAnswerLimitMs));
        download->cancel();
    }
    QVERIFY(waitUntil([&] { return !ended.isEmpty(); }, kAnswerLimitMs));
    QCOMPARE(ended[0][0].toBool(), false);
    f_->server.control("DELETE", "/faults");
    QVERIFY(manager()->isWatching(local("/d.txt")));
    writeLocalFile(local("/d.txt"), "saved after");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"d.txt\"\nuploaded successfully."});
    QCOMPARE(serverSize("d.txt"), 11);
}

// A copy Alice opened and Bob opened again (they share the library) goes up
// as Bob; Alice's log-out leaves it alone; Bob's removal forgets it, and
// says so of the edit that had not gone up.
void AutoUpdateTest::sharedCopyFollowsItsLastOpener()
{
    f_->server.control("POST", "/repos/" + lib_ + "/share",
                       compact({{"email", kBob}, {"permission", "rw"}}));
    AccountManager *accounts = f_->manager();
    const auto back = qScopeGuard([&] {
        f_->server.control("POST", "/repos/" + lib_ + "/share",
                           QJsonDocument(QJsonObject{{"email", kBob}, {"permission", QJsonValue()}})
                               .toJson(QJsonDocument::Compact));
        accounts->setCurrentAccount(f_->bob);
        accounts->setCurrentAccount(f_->alice);
    });
    QVERIFY(open("/t.txt"));
    manager()->watchCachedFile(f_->bob, lib_, "/t.txt");
    manager()->cleanCachedFile(f_->alice);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(local("/t.txt")));
    QVERIFY(manager()->isWatching(local("/t.txt")));

    writeLocalFile(local("/t.txt"), "bob's edit");
    QVERIFY(waitForMessages(1));
    QCOMPARE(messageTexts(),
             QStringList{"Upload Success | File \"t.txt\"\nuploaded successfully."});
    QCOMPARE(tokensOf("update-link"), QStringList{"Token " + f_->bob.token});
    QCOMPARE(serverSize("t.txt"), 10);

    // An edit of Bob's that waits for his login when he is removed: he is
    // told, and the copy keeps it.
    accounts->clearAccountToken(f_->bob);
    writeLocalFile(local("/t.txt"), "bob's last edit");
    QVERIFY(waitForMessages(2));
    accounts->removeAccount(f_->bob);
    QVERIFY(waitForMessages(3));
    QCOMPARE(describe(messages_[2]),
             QString("Upload Failure: Account removed | File \"t.txt\"\nwas not uploaded: its "
                     "account was removed. The changed file stays in the local cache folder."));
    QCOMPARE(TestHome::readFile(local("/t.txt")), QByteArray("bob's last edit"));
    AutoUpdateManager::WatchInfo info;
    QVERIFY(!manager()->watchInfo(local("/t.txt"), &info));
    QVERIFY(!manager()->isWatching(local("/t.txt")));
}

// Once the application is about to quit, an upload that ends changes
// nothing: no message, no row, no watch.
void AutoUpdateTest::nothingChangesAfterQuit()
{
    LogLines log;
    QVERIFY(open("/t.txt"));
    const FileCache::CacheEntry before = row("/t.txt");
    manager()->systemShutDown();
    writeLocalFile(local("/t.txt"), "late edit");
    QVERIFY(log.waitFor("on update task finished: true"));
    QCOMPARE(serverSize("t.txt"), 9);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(row("/t.txt").file_id, before.file_id);
    QCOMPARE(row("/t.txt").nimbrel_mtime, before.nimbrel_mtime);
    QVERIFY(!manager()->isWatching(local("/t.txt")));
}

QTEST_MAIN(AutoUpdateTest)
#include "test_auto_update.moc"
