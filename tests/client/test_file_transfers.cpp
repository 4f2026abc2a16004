// The browser window's transfers against the test server and the real data
// manager and daemon: opening a file (from the synced folder, from the file
// cache, after a download; queued, cancelled, locked), failed downloads and
// the library password prompt, saving one or several files, uploads of
// files and folders (the overwrite question, several files, failures, a
// folder no longer shown), and the commands on a cached copy. Boxes, file
// choosers and the password prompt are answered through the answer hook,
// the desktop's "open" is caught; each test case works on libraries of its
// own.
#include "library-test-support.h"

#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-table.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/transfer-manager.h"
#include "utils/paths.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <atomic>

namespace
{

QStringList rowNames(FileBrowserDialog *w)
{
    QStringList names;
    for (const NimbDirent &d : w->tableModel()->dirents())
        names << d.name;
    names.sort();
    return names;
}

// A copy of the row named `name`.
NimbDirent row(FileBrowserDialog *w, const QString &name)
{
    for (const NimbDirent &d : w->tableModel()->dirents())
        if (d.name == name)
            return d;
    return NimbDirent();
}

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
    int count(const QString &text) const
    {
        QMutexLocker locker(&mutex_);
        return int(std::count_if(lines_.begin(), lines_.end(),
                                 [&](const QString &line) { return line.contains(text); }));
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

} // namespace

class FileTransfersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openSynced();
    void openFromCache();
    void secondClickWhileQueuedThenCancel();
    void lockedCopyIsReadOnly();
    void downloadFailures_data();
    void downloadFailures();
    void encryptedDownloadAsksOnce();
    void encryptedUploadOfferedAgain();
    void encryptedSaveAsGoesOn();
    void saveOne();
    void saveSeveral_data();
    void saveSeveral();
    void saveWhileTheFileDownloads();
    void saveAsTargets_data();
    void saveAsTargets();
    void failedSaveKeepsTheTarget_data();
    void failedSaveKeepsTheTarget();
    void uploadOverwriteQuestion_data();
    void uploadOverwriteQuestion();
    void uploadSeveral();
    void updateFromChosenFile();
    void uploadFailures_data();
    void uploadFailures();
    void uploadFolder();
    void uploadIntoFolderNoLongerShown();
    void cachedCopyCommands();
    void failedLocalSaveKeepsTheTarget();
    void reuploadAfterRestart();
    void reuploadOfACopyBeingReplaced();
    void cacheFolderOfLinkPath();

private:
    // A plain library of Alice with these files (path parts -> content).
    QString library(const QList<std::pair<QStringList, QString>> &files)
    {
        const QString id = f_->makeLibrary(kAlice, "lib");
        f_->commitTree(id, files);
        return id;
    }
    // The library's window at `path` through the manager, once listed.
    FileBrowserDialog *open(const QString &repo_id, const QString &path, bool encrypted = false)
    {
        FileBrowserDialog *w = window(repo_id, path, encrypted);
        listed(w);
        return w;
    }
    FileBrowserDialog *window(const QString &repo_id, const QString &path, bool encrypted = false)
    {
        ServerRepo repo;
        repo.id = repo_id;
        repo.name = "lib";
        repo.encrypted = encrypted;
        return FileBrowserManager::getInstance()->openOrActivateDialog(f_->alice, repo, path);
    }
    // The window at "/" of a new encrypted library holding `<word>.txt`
    // with `word` in it for each word, its id in *secret. The password is
    // known to the browser, not yet to the server: listings go, transfers
    // want it, and the prompt is answered with it.
    FileBrowserDialog *secretWindow(const QStringList &words, QString *secret)
    {
        *secret = f_->makeLibrary(kAlice, "secret", "pw-secret");
        QTemporaryDir content;
        for (const QString &word : words)
            writeLocalFile(content.filePath(word + ".txt"), word.toUtf8());
        f_->server.control("POST", "/repos/" + *secret + "/commit-folder",
                           compact({{"folder", content.path()}, {"password", "pw-secret"}}));
        nimbApplet->dataManager()->setRepoPasswordSet(*secret, "pw-secret");
        password_ = "pw-secret";
        return open(*secret, "/", true);
    }
    // The library's window at "/" once the file `name` was opened from it
    // and its cached copy is watched; null when that did not happen.
    FileBrowserDialog *openCopy(const QString &repo_id, const QString &name)
    {
        FileBrowserDialog *w = open(repo_id, "/");
        click(w, name);
        return opened(1) && watched(cached(repo_id, "/" + name)) ? w : nullptr;
    }
    bool listed(FileBrowserDialog *w)
    {
        return waitUntil([&] { return w->currentPage() == FileBrowserDialog::TABLE_VIEW; },
                         kAnswerLimitMs);
    }
    bool boxes(int count)
    {
        return waitUntil([&] { return f_->boxes.texts.size() >= count; }, kAnswerLimitMs);
    }
    void click(FileBrowserDialog *w, const QString &name)
    {
        Q_EMIT w->tableView()->direntClicked(row(w, name));
    }
    bool opened(int count)
    {
        return waitUntil([&] { return opened_->paths.size() >= count; }, kAnswerLimitMs);
    }
    static QString cached(const QString &repo_id, const QString &path)
    {
        return DataManager::getLocalCacheFilePath(repo_id, path);
    }
    // Waits until the automatic upload watches the copy: its download was
    // recorded in the file index.
    bool watched(const QString &local)
    {
        AutoUpdateManager::WatchInfo info;
        return waitUntil([&] { return AutoUpdateManager::instance()->watchInfo(local, &info); },
                         kAnswerLimitMs);
    }
    QByteArray serverFile(const QString &repo_id, const QString &path)
    {
        return f_->server.control("POST", "/repos/" + repo_id + "/read-file",
                                  compact({{"path", path}}));
    }
    QJsonObject files(const QString &repo_id)
    {
        return f_->server.controlObject("GET", "/repos/" + repo_id + "/tree")
            .value("files")
            .toObject();
    }
    // Waits until the window's uploads ended (their progress dialogs close
    // after the window heard of the end) and its table shows.
    bool uploadsEnded(FileBrowserDialog *w)
    {
        return waitUntil(
            [&] {
                return w->findChildren<FileBrowserProgressDialog *>().isEmpty() &&
                       w->currentPage() != FileBrowserDialog::LOADING_VIEW;
            },
            kAnswerLimitMs);
    }
    // A chooser answered as a user would: the files picked (several from
    // one folder), a replaced file agreed to, accepted.
    static void pick(QFileDialog *chooser, const QStringList &paths)
    {
        chooser->setOption(QFileDialog::DontConfirmOverwrite);
        if (paths.size() == 1) {
            chooser->selectFile(paths.first());
        } else {
            chooser->setDirectory(QFileInfo(paths.first()).absolutePath());
            QStringList quoted;
            for (const QString &path : paths)
                quoted << '"' + QFileInfo(path).fileName() + '"';
            chooser->findChild<QLineEdit *>("fileNameEdit")->setText(quoted.join(' '));
        }
        QMetaObject::invokeMethod(chooser, "accept");
    }
    static QString tempFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
    {
        writeLocalFile(dir.filePath(name), data);
        return dir.filePath(name);
    }

    std::unique_ptr<LibraryFixture> f_;
    QString synced_;
    std::unique_ptr<OpenedFiles> opened_;
    // What the next choosers are answered with, in turn (an empty pick
    // cancels), and the folders they started in.
    QList<QStringList> picks_;
    QStringList chooser_folders_;
    // Runs in a chooser before it is answered.
    std::function<void()> while_choosing_;
    QString password_;
};

void FileTransfersTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    synced_ = f_->makeLibrary(kAlice, "synced");
    f_->commitTree(synced_, {{{"s.txt"}, "s"}, {{"gone.txt"}, "g"}, {{"link.txt"}, "l"}});
    QVERIFY(f_->start({f_->planted(synced_, "synced", kAlice)}) && f_->settle());
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    // The server information arriving later would close the windows as an
    // account switch does.
    QVERIFY(waitUntil([&] { return f_->manager()->currentAccount().serverInfo.majorVersion > 0; },
                      kAnswerLimitMs));
}

void FileTransfersTest::init()
{
    if (!f_)
        return;
    f_->boxes.texts.clear();
    f_->boxes.parents.clear();
    f_->boxes.formats.clear();
    f_->boxes.answers.clear();
    f_->boxes.before = nullptr;
    f_->server.reset();
    picks_.clear();
    chooser_folders_.clear();
    while_choosing_ = nullptr;
    password_.clear();
    opened_ = std::make_unique<OpenedFiles>();
    f_->boxes.dialogs = [this](QDialog *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser_folders_ << chooser->directory().path();
            const QStringList paths = picks_.isEmpty() ? QStringList() : picks_.takeFirst();
            if (while_choosing_)
                while_choosing_();
            if (!paths.isEmpty())
                pick(chooser, paths);
        } else if (qobject_cast<SetRepoPasswordDialog *>(dialog) && !password_.isEmpty()) {
            dialog->findChild<QLineEdit *>("mPassword")->setText(password_);
            dialog->findChild<QPushButton *>("mOkBtn")->click();
            waitUntil([&] { return dialog->result() == QDialog::Accepted; }, kAnswerLimitMs);
        }
    };
}

void FileTransfersTest::cleanup()
{
    if (!f_)
        return;
    closeBrowserWindows();
    opened_.reset();
    f_->server.reset();
}

void FileTransfersTest::cleanupTestCase()
{
    opened_.reset();
    f_.reset();
}

void FileTransfersTest::openSynced()
{
    const QString worktree = f_->worktree("synced");
    writeLocalFile(worktree + "/s.txt", "s");
    // A link in the library's folder to a file outside it, and a file
    // beside the folder that a path from a link could name.
    const QString outside = f_->home.path("outside.txt");
    writeLocalFile(outside, "secret");
    QVERIFY(QFile::link(outside, worktree + "/link.txt"));
    writeLocalFile(QFileInfo(worktree).absolutePath() + "/beside.txt", "beside");

    FileBrowserDialog *w = open(synced_, "/");
    click(w, "s.txt");
    QCOMPARE(opened_->paths, QStringList{worktree + "/s.txt"});

    click(w, "gone.txt");
    QCOMPARE(f_->boxes.texts, QStringList{"File \"gone.txt\" haven't been synced"});
    QVERIFY(f_->boxes.parents.first() != w);

    // Neither a link out of the folder nor a path climbing out of it opens;
    // each refusal says why.
    click(w, "link.txt");
    w->enterPath("/../");
    Q_EMIT w->tableView()->direntClicked(NimbDirent::file("beside.txt", 6));
    QCOMPARE(opened_->paths.size(), 1);
    const QString leaves =
        "Unable to open file \"%1\": its path leads outside the library's folder";
    QCOMPARE(f_->boxes.texts, (QStringList{"File \"gone.txt\" haven't been synced",
                                           leaves.arg("link.txt"), leaves.arg("beside.txt")}));
    QCOMPARE(f_->endpointCount("file-link"), 0);
}

void FileTransfersTest::openFromCache()
{
    const QString lib = library({{{"a.txt"}, "a1"}, {{"b.txt"}, "b"}});
    const QString local = cached(lib, "/a.txt");
    FileBrowserDialog *w = open(lib, "/");
    click(w, "a.txt");
    QVERIFY(opened(1));
    QCOMPARE(opened_->paths, QStringList{local});
    QCOMPARE(TestHome::readFile(local), QByteArray("a1"));
    QVERIFY(watched(local));

    // The server's version is the cached one: opened without a request.
    click(w, "a.txt");
    QCOMPARE(opened_->paths.size(), 2);
    QCOMPARE(f_->endpointCount("file-link"), 1);

    // A newer version on the server replaces a copy nobody touched.
    f_->commitTree(lib, {{{"a.txt"}, "a2"}, {{"b.txt"}, "b"}});
    w->fetchDirents(true);
    QVERIFY(listed(w));
    click(w, "a.txt");
    QVERIFY(opened(3));
    QCOMPARE(TestHome::readFile(local), QByteArray("a2"));
    QCOMPARE(f_->endpointCount("file-link"), 2);
    QVERIFY(watched(local));

    // A copy edited here is opened as it is, whatever the server has.
    AutoUpdateManager::instance()->removeWatch(local);
    writeLocalFile(local, "edited here");
    f_->commitTree(lib, {{{"a.txt"}, "a3"}, {{"b.txt"}, "b"}});
    w->fetchDirents(true);
    QVERIFY(listed(w));
    click(w, "a.txt");
    QCOMPARE(opened_->paths.size(), 4);
    QCOMPARE(TestHome::readFile(local), QByteArray("edited here"));
    QCOMPARE(f_->endpointCount("file-link"), 2);
    QCOMPARE(f_->boxes.texts, QStringList());
}

void FileTransfersTest::secondClickWhileQueuedThenCancel()
{
    const QString lib = library({{{"a.txt"}, "a"}});
    FileBrowserDialog *w = open(lib, "/");
    LogLines log;
    f_->server.fault(compact({{"endpoint", "file-download"}, {"delay", 600}}));
    click(w, "a.txt");
    QVERIFY(waitUntil([&] { return f_->endpointCount("file-download") == 1; }, kAnswerLimitMs));
    click(w, "a.txt");
    QCOMPARE(log.count("[FileBrowser] file is downloading /a.txt"), 1);
    QCOMPARE(f_->endpointCount("file-link"), 1);

    // Cancelled: silent, nothing opened.
    Q_EMIT w->tableView()->cancelDownload(row(w, "a.txt"));
    QVERIFY(waitUntil([&] { return !TransferManager::instance()->getDownloadTask(lib, "/a.txt"); },
                      kAnswerLimitMs));
    QCoreApplication::processEvents();
    QCOMPARE(f_->boxes.texts, QStringList());
    QCOMPARE(opened_->paths, QStringList());
    QVERIFY(!QFileInfo::exists(cached(lib, "/a.txt")));
}

void FileTransfersTest::lockedCopyIsReadOnly()
{
    const QString lib = library({{{"a.txt"}, "a"}});
    const QString local = cached(lib, "/a.txt");
    f_->server.control("POST", "/repos/" + lib + "/lock",
                       compact({{"path", "/a.txt"}, {"email", kBob}}));
    FileBrowserDialog *w = open(lib, "/");
    QVERIFY(row(w, "a.txt").is_locked);
    click(w, "a.txt");
    QVERIFY(opened(1));
    QCOMPARE(modeOf(local), 0444u);
    QVERIFY(watched(local));
    // Opened from the cache while still locked: read-only still.
    QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner);
    click(w, "a.txt");
    QCOMPARE(opened_->paths.size(), 2);
    QCOMPARE(modeOf(local), 0444u);

    // The lock is gone: the next listing makes the copy writable.
    f_->server.control("POST", "/repos/" + lib + "/unlock", compact({{"path", "/a.txt"}}));
    w->fetchDirents(true);
    QVERIFY(listed(w));
    QCOMPARE(modeOf(local), 0644u);
}

void FileTransfersTest::downloadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("logged_out");
    const QString long_name = QString(296, 'n') + ".txt";
    QTest::newRow("404") << "a.txt" << 404 << "Failed to download file: File does not exist"
                         << false;
    QTest::newRow("401") << "a.txt" << 401 << "Failed to download file: Authorization expired"
                         << true;
    // 300 bytes: more than a file name may have here.
    QTest::newRow("name too long")
        << long_name << 0 << "Failed to download file: Failed to move file" << false;
}

void FileTransfersTest::downloadFailures()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, box);
    QFETCH(bool, logged_out);
    const QString lib = library({{{name}, "content"}});
    FileBrowserDialog *w = open(lib, "/");
    if (status)
        f_->server.fault(compact({{"endpoint", "file-link"}, {"status", status}, {"times", 1}}));
    click(w, name);
    QVERIFY(boxes(1));
    QCOMPARE(f_->boxes.texts, QStringList{box});
    QCOMPARE(f_->boxes.parents.first(), QPointer<QWidget>(w));
    QCOMPARE(w->currentPage(),
             logged_out ? FileBrowserDialog::LOGOUT_VIEW : FileBrowserDialog::TABLE_VIEW);
    QCOMPARE(opened_->paths, QStringList());
    // Nothing is left of the download: no copy, no temporary file.
    const QDir tmp(pathJoin(f_->cfg()->nimbrelDir(), "fcachetmp"));
    QVERIFY(waitUntil([&] { return tmp.entryList(QDir::Files | QDir::Hidden).isEmpty(); },
                      kAnswerLimitMs));
    QVERIFY(!QFileInfo::exists(cached(lib, "/" + name)));
}

void FileTransfersTest::encryptedDownloadAsksOnce()
{
    QString secret;
    FileBrowserDialog *w = secretWindow({"one", "two"}, &secret);
    click(w, "one.txt");
    QVERIFY(opened(1));
    QCOMPARE(TestHome::readFile(cached(secret, "/one.txt")), QByteArray("one"));
    QCOMPARE(f_->boxes.texts.size(), 1);

    // A later failure for want of the password: no second prompt, but a box.
    f_->server.fault(compact({{"endpoint", "file-link"}, {"status", 400}, {"times", 1}}));
    click(w, "two.txt");
    QVERIFY(boxes(2));
    QVERIFY2(f_->boxes.texts.last().startsWith("Failed to download file: "),
             qPrintable(f_->boxes.texts.last()));
    QCOMPARE(opened_->paths.size(), 1);
}

void FileTransfersTest::encryptedUploadOfferedAgain()
{
    QString secret;
    FileBrowserDialog *w = secretWindow({"one", "sub/two"}, &secret);
    // Refused for want of the password, then sent again with the same
    // files once it was given, into the folder they were dropped on though
    // the window went elsewhere while the prompt was open.
    f_->boxes.before = [&](QDialog *) {
        f_->boxes.before = nullptr;
        w->enterPath("/sub/");
        QVERIFY(listed(w));
    };
    QTemporaryDir dir;
    dropOnBrowser(w, {tempFile(dir, "x.txt", "x"), tempFile(dir, "y.txt", "yy")});
    QVERIFY(waitUntil([&] { return files(secret).contains("y.txt"); }, kAnswerLimitMs));
    QVERIFY(uploadsEnded(w));
    QStringList on_server = files(secret).keys();
    on_server.sort();
    QCOMPARE(on_server, (QStringList{"one.txt", "sub/two.txt", "x.txt", "y.txt"}));
    QCOMPARE(rowNames(w), QStringList{"two.txt"});
    QCOMPARE(f_->boxes.texts.size(), 1);
    QCOMPARE(f_->endpointCount("upload-link"), 2);
}

// A save as refused for want of the password goes on, once it is given, as
// the save as it was: the chosen file is written, nothing cached or opened.
void FileTransfersTest::encryptedSaveAsGoesOn()
{
    QString secret;
    FileBrowserDialog *w = secretWindow({"one"}, &secret);
    QTemporaryDir target_dir;
    const QString target = tempFile(target_dir, "saved.txt", "old");
    picks_ = {{target}};
    const NimbDirent one = row(w, "one.txt");
    Q_EMIT w->tableView()->direntSaveAs({one});
    QVERIFY(waitUntil([&] { return TestHome::readFile(target) == "one"; }, kAnswerLimitMs));
    QVERIFY(
        waitUntil([&] { return !TransferManager::instance()->getDownloadTask(secret, "/one.txt"); },
                  kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts.size(), 2);
    QCOMPARE(f_->endpointCount("file-link"), 2);
    QCOMPARE(opened_->paths, QStringList());
    QVERIFY(!QFileInfo::exists(cached(secret, "/one.txt")));
}

void FileTransfersTest::saveOne()
{
    const QString lib = library({{{"a.txt"}, "server a"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir target_dir;
    const QString target = tempFile(target_dir, "saved.txt", "old");
    picks_ = {{target}};
    const NimbDirent a = row(w, "a.txt");
    Q_EMIT w->tableView()->direntSaveAs({a});
    QVERIFY(waitUntil([&] { return TestHome::readFile(target) == "server a"; }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, QStringList{"Enter name of file to save to..."});
    // Saved, not opened, and no cached copy made.
    QCOMPARE(opened_->paths, QStringList());
    QVERIFY(!QFileInfo::exists(cached(lib, "/a.txt")));

    // The next save starts where this one went.
    Q_EMIT w->tableView()->direntSaveAs({a});
    QCOMPARE(chooser_folders_.size(), 2);
    QCOMPARE(chooser_folders_.last(), target_dir.path());
    QCOMPARE(f_->endpointCount("file-link"), 1);
}

void FileTransfersTest::saveSeveral_data()
{
    QTest::addColumn<bool>("first_exists");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("none exists") << false << "" << QByteArray("A") << QByteArray("B");
    QTest::newRow("first exists, No")
        << true << "No" << QByteArray("old") << QByteArray("<missing>");
    QTest::newRow("first exists, Yes") << true << "Yes" << QByteArray("A") << QByteArray("B");
}

void FileTransfersTest::saveSeveral()
{
    QFETCH(bool, first_exists);
    QFETCH(QString, answer);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const QString lib = library({{{"a.txt"}, "A"}, {{"b.txt"}, "B"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir parent;
    const QString folder = parent.filePath("chosen");
    QDir().mkpath(folder);
    if (first_exists)
        writeLocalFile(folder + "/a.txt", "old");
    // An entry whose name would climb out of the chosen folder.
    writeLocalFile(parent.filePath("evil.txt"), "keep");
    const NimbDirent evil = NimbDirent::file("../evil.txt", 4);
    const NimbDirent a = row(w, "a.txt"), b = row(w, "b.txt");
    picks_ = {{folder}};
    if (!answer.isEmpty())
        f_->boxes.answers = {answer};
    Q_EMIT w->tableView()->direntSaveAs({evil, a, b});

    QStringList texts{"Enter the path of the folder you want to save to..."};
    if (first_exists)
        texts << "Do you want to overwrite the existing file \"a.txt\"?";
    QCOMPARE(f_->boxes.texts, texts);
    if (first_exists)
        QVERIFY(f_->boxes.parents.last() != w);
    QVERIFY(waitUntil(
        [&] {
            return TestHome::readFile(folder + "/a.txt") == first &&
                   TestHome::readFile(folder + "/b.txt") == second &&
                   !TransferManager::instance()->getDownloadTask(lib, "/b.txt");
        },
        kAnswerLimitMs));
    QCOMPARE(f_->endpointCount("file-link"), second == "B" ? 2 : 0);
    QCOMPARE(TestHome::readFile(parent.filePath("evil.txt")), QByteArray("keep"));
    QCOMPARE(f_->boxes.texts, texts);
}

void FileTransfersTest::saveWhileTheFileDownloads()
{
    const QString lib = library({{{"a.txt"}, "server a"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir target_dir;
    const QString target = tempFile(target_dir, "a.txt", "old");
    f_->server.fault(compact({{"endpoint", "file-download"}, {"delay", 600}}));
    click(w, "a.txt");
    QVERIFY(waitUntil([&] { return f_->endpointCount("file-download") == 1; }, kAnswerLimitMs));

    picks_ = {{target}};
    const NimbDirent a = row(w, "a.txt");
    Q_EMIT w->tableView()->direntSaveAs({a});
    QCOMPARE(f_->boxes.texts, (QStringList{"Enter name of file to save to...",
                                           "File \"a.txt\" is being downloaded, please try "
                                           "again later"}));
    QCOMPARE(TestHome::readFile(target), QByteArray("old"));
    QCOMPARE(f_->endpointCount("file-link"), 1);

    // The download goes on into the cache and opens; the target stays.
    f_->server.reset();
    QVERIFY(opened(1));
    QCOMPARE(opened_->paths, QStringList{cached(lib, "/a.txt")});
    QCOMPARE(TestHome::readFile(target), QByteArray("old"));
    QCOMPARE(f_->endpointCount("file-link"), 0);
}

void FileTransfersTest::saveAsTargets_data()
{
    // What stands where the save is pointed: "b.txt" in a chosen folder
    // outside (a plain file, a link out, a link to a's cached copy, a link
    // to where a's copy was before Delete Local Version), a link to the
    // library's cache folder, or the cache itself. "local" saves b's cached
    // copy ("Save local version as"); "several" saves c and b, in that
    // order, into the folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    // The name the refusal box gives; empty: the bytes land.
    QTest::addColumn<QString>("refused");
    const QStringList kinds = {"plain file",
                               "link to a file outside",
                               "link into the cache",
                               "dangling link into the cache",
                               "link to a folder in the data folder",
                               "the cache itself"};
    for (const QString &kind : kinds) {
        for (const QString how : {"one", "several", "local"}) {
            QString refused;
            if (kind.startsWith("link into") || kind.startsWith("dangling"))
                refused = "b.txt";
            else if (kind.contains("folder") || kind.contains("cache itself"))
                refused = how == "several" ? "c.txt" : "a.txt";
            QTest::newRow(qPrintable(kind + ", " + how)) << kind << how << refused;
        }
    }
}

// A saved file in the client's own data folder could take the place of a
// cached copy, whose watch would send it up as that file's new version: a
// save is refused wherever it would land there, and else goes where the
// links lead.
void FileTransfersTest::saveAsTargets()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(QString, refused);
    const QString lib =
        library({{{"a.txt"}, "server a"}, {{"b.txt"}, "server b"}, {{"c.txt"}, "server c"}});
    FileBrowserDialog *w = openCopy(lib, "a.txt");
    QVERIFY(w);
    click(w, "b.txt");
    QVERIFY(opened(2) && watched(cached(lib, "/b.txt")));
    const QString copy = cached(lib, "/a.txt");
    const QString cache = QFileInfo(copy).absolutePath();

    QTemporaryDir outside;
    const QString chosen = outside.filePath("chosen");
    const QString elsewhere = tempFile(outside, "elsewhere.txt", "old");
    const QString cache_link = outside.filePath("cache");
    QVERIFY(QDir().mkpath(chosen) && QFile::link(cache, cache_link));
    // Where the save is pointed (one file) and the folder chosen (several).
    QString target = chosen + "/b.txt";
    QString folder = chosen;
    // Where the bytes of b land when the save goes.
    QString lands = target;
    if (kind == "plain file") {
        writeLocalFile(target, "old");
    } else if (kind == "link to a file outside") {
        QVERIFY(QFile::link(elsewhere, target));
        lands = elsewhere;
    } else if (kind == "link into the cache") {
        QVERIFY(QFile::link(copy, target));
    } else if (kind == "dangling link into the cache") {
        Q_EMIT w->tableView()->deleteLocalVersion(row(w, "a.txt"));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(QFile::link(copy, target));
    } else if (kind == "link to a folder in the data folder") {
        target = cache_link + "/a.txt";
        folder = cache_link;
    } else {
        target = copy;
        folder = cache;
    }
    const auto cacheContents = [&cache] {
        QMap<QString, QByteArray> contents;
        QDirIterator it(cache,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            contents[info.filePath()] = info.isSymLink()
                                            ? "link to " + info.symLinkTarget().toUtf8()
                                            : TestHome::readFile(info.filePath());
        }
        return contents;
    };
    const QMap<QString, QByteArray> cache_before = cacheContents();
    const int links = f_->endpointCount("file-link");
    f_->boxes.texts.clear();

    QStringList texts;
    int saved = 0;
    if (how == "several") {
        picks_ = {{folder}};
        f_->boxes.answers = {"Yes"};
        Q_EMIT w->tableView()->direntSaveAs({row(w, "c.txt"), row(w, "b.txt")});
        texts << "Enter the path of the folder you want to save to...";
        if (refused.isEmpty())
            texts << "Do you want to overwrite the existing file \"b.txt\"?";
        saved = refused.isEmpty() ? 2 : refused == "b.txt" ? 1 : 0;
    } else {
        picks_ = {{target}};
        if (how == "one")
            Q_EMIT w->tableView()->direntSaveAs({row(w, "b.txt")});
        else
            Q_EMIT w->tableView()->localVersionSaveAs(row(w, "b.txt"));
        texts << "Enter name of file to save to...";
        saved = how == "one" && refused.isEmpty() ? 1 : 0;
    }
    if (!refused.isEmpty())
        texts << QString("Unable to save file \"%1\" into the client's own data folder, please "
                         "choose another folder")
                     .arg(refused);
    QVERIFY(waitUntil(
        [&] {
            TransferManager *transfers = TransferManager::instance();
            return !transfers->getDownloadTask(lib, "/b.txt") &&
                   !transfers->getDownloadTask(lib, "/c.txt");
        },
        kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, texts);
    QCOMPARE(f_->endpointCount("file-link"), links + saved);
    QCOMPARE(cacheContents(), cache_before);
    if (refused.isEmpty()) {
        QCOMPARE(TestHome::readFile(lands), QByteArray("server b"));
        // A link stays, and the file it leads to took the bytes.
        QCOMPARE(QFileInfo(target).isSymLink(), lands != target);
    }
    if (how == "several" && refused != "c.txt")
        QCOMPARE(TestHome::readFile(chosen + "/c.txt"), QByteArray("server c"));
    QCOMPARE(serverFile(lib, "/a.txt"), QByteArray("server a"));
}

void FileTransfersTest::failedSaveKeepsTheTarget_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("404") << QJsonObject{{"status", 404}} << false;
    QTest::newRow("body cut short") << QJsonObject{{"drop_after", 3}} << false;
    QTest::newRow("Cancel Download") << QJsonObject{{"delay", 600}} << true;
}

// The chosen file is replaced only by a download that arrived whole.
void FileTransfersTest::failedSaveKeepsTheTarget()
{
    QFETCH(QJsonObject, fault);
    QFETCH(bool, cancel);
    const QString lib = library({{{"a.txt"}, "server a"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir target_dir;
    const QString target = tempFile(target_dir, "saved.txt", "my old work");
    fault["endpoint"] = "file-download";
    f_->server.fault(compact(fault));
    picks_ = {{target}};
    const NimbDirent a = row(w, "a.txt");
    Q_EMIT w->tableView()->direntSaveAs({a});
    QVERIFY(waitUntil([&] { return f_->endpointCount("file-download") >= 1; }, kAnswerLimitMs));
    if (cancel)
        Q_EMIT w->tableView()->cancelDownload(a);
    QVERIFY(waitUntil([&] { return !TransferManager::instance()->getDownloadTask(lib, "/a.txt"); },
                      kAnswerLimitMs));
    QCOMPARE(TestHome::readFile(target), QByteArray("my old work"));
    QCOMPARE(QDir(target_dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"saved.txt"});
}

void FileTransfersTest::uploadOverwriteQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("Yes") << "Yes"
                         << "" << QByteArray("new text");
    QTest::newRow("No") << "No"
                        << "R&D <plan> (1).txt" << QByteArray("t");
    QTest::newRow("Cancel") << "Cancel"
                            << "" << QByteArray("t");
}

void FileTransfersTest::uploadOverwriteQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QString, made);
    QFETCH(QByteArray, kept);
    const QString name = "R&D <plan>.txt";
    const QString lib = library({{{name}, "t"}, {{"other.txt"}, "o"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir dir;
    picks_ = {{tempFile(dir, name, "new text")}};
    f_->boxes.answers = {answer};
    w->uploadMenu()->actions().at(0)->trigger();

    // The name shows as itself in the question's rich text.
    QCOMPARE(f_->boxes.texts,
             (QStringList{"Select a file to upload",
                          "File R&amp;D &lt;plan&gt;.txt already exists.<br/>Do you like to "
                          "overwrite it?<br/><small>(Choose No to upload using an alternative "
                          "name).</small>"}));
    QCOMPARE(f_->boxes.formats.last(), Qt::RichText);
    QCOMPARE(f_->boxes.parents.last(), QPointer<QWidget>(w));
    QCOMPARE(chooser_folders_, QStringList{QDir::homePath()});
    if (answer == "Cancel") {
        QVERIFY(w->findChildren<FileBrowserProgressDialog *>().isEmpty());
        QCOMPARE(f_->endpointCount("upload-link") + f_->endpointCount("update-link"), 0);
        return;
    }
    QVERIFY(uploadsEnded(w));
    QCOMPARE(serverFile(lib, "/" + name), kept);
    QStringList names{name, "other.txt"};
    if (!made.isEmpty()) {
        QCOMPARE(serverFile(lib, "/" + made), QByteArray("new text"));
        names << made;
    }
    names.sort();
    // Listed again: the name was shown already.
    QVERIFY(waitUntil([&] { return rowNames(w) == names; }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts.size(), 2);
}

void FileTransfersTest::uploadSeveral()
{
    const QString lib = library({{{"top.txt"}, "t"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir one, two;
    LogLines log;

    // Two chosen files, one of a taken name: no question, a new name.
    picks_ = {{tempFile(one, "a.txt", "aa"), tempFile(one, "top.txt", "new")}};
    w->uploadMenu()->actions().at(0)->trigger();
    QVERIFY(uploadsEnded(w));
    QCOMPARE(f_->boxes.texts, QStringList{"Select a file to upload"});
    QCOMPARE(serverFile(lib, "/a.txt"), QByteArray("aa"));
    QCOMPARE(serverFile(lib, "/top (1).txt"), QByteArray("new"));
    QCOMPARE(serverFile(lib, "/top.txt"), QByteArray("t"));
    QVERIFY(waitUntil(
        [&] {
            return rowNames(w) == QStringList({"a.txt", "top (1).txt", "top.txt"});
        },
        kAnswerLimitMs));

    // Three dropped from two folders: those beside the first go up, in one
    // upload, as new rows with their sizes.
    const QString c = tempFile(two, "c.txt", "c");
    dropOnBrowser(w, {tempFile(one, "b.txt", "bbb"), c, tempFile(one, "d.txt", "dddd")});
    QVERIFY(uploadsEnded(w));
    QCOMPARE(log.count(QString("upload multiple files: ignore file %1 because it's not in the "
                               "same directory")
                           .arg(c)),
             1);
    QCOMPARE(serverFile(lib, "/b.txt"), QByteArray("bbb"));
    QCOMPARE(serverFile(lib, "/d.txt"), QByteArray("dddd"));
    QVERIFY(!files(lib).contains("c.txt"));
    QCOMPARE(rowNames(w), (QStringList{"a.txt", "b.txt", "d.txt", "top (1).txt", "top.txt"}));
    QCOMPARE(row(w, "b.txt").size, quint64(3));
    QCOMPARE(row(w, "d.txt").size, quint64(4));
    QCOMPARE(w->itemCountLabel()->text(), QString("5 items"));
    QCOMPARE(f_->endpointCount("upload-link"), 2);
    QCOMPARE(f_->boxes.texts.size(), 1);
}

void FileTransfersTest::updateFromChosenFile()
{
    const QString lib = library({{{"a.txt"}, "a"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir dir;
    picks_ = {{tempFile(dir, "newer version.txt", "newer")}};
    // The chosen file replaces the entry under the entry's name.
    QVERIFY(QMetaObject::invokeMethod(w, "onGetDirentUpdate", Q_ARG(NimbDirent, row(w, "a.txt"))));
    QCOMPARE(f_->boxes.texts, QStringList{"Select a file to update a.txt"});
    QVERIFY(uploadsEnded(w));
    QCOMPARE(serverFile(lib, "/a.txt"), QByteArray("newer"));
    QVERIFY(!files(lib).contains("newer version.txt"));
    QCOMPARE(rowNames(w), QStringList{"a.txt"});
}

void FileTransfersTest::uploadFailures_data()
{
    QTest::addColumn<QByteArray>("faults");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("logged_out");
    auto refused = [](int status) {
        return compact({{"endpoint", "upload-link"}, {"status", status}, {"times", 1}});
    };
    QTest::newRow("403") << refused(403) << QStringList{"n.txt"}
                         << "Failed to upload file n.txt: Permission Error!" << false;
    QTest::newRow("404") << refused(404) << QStringList{"n.txt"}
                         << "Failed to upload file n.txt: Library/Folder not found." << false;
    QTest::newRow("447") << refused(447) << QStringList{"n.txt"}
                         << "Failed to upload file n.txt: Number of file exceeds limit" << false;
    QTest::newRow("401") << refused(401) << QStringList{"n.txt"}
                         << "Failed to upload file n.txt: Authorization expired" << true;
    // The first post goes through, the second is refused.
    const QByteArray second =
        QJsonDocument(
            QJsonArray{QJsonObject{{"endpoint", "upload-post"}, {"times", 1}},
                       QJsonObject{{"endpoint", "upload-post"}, {"status", 442}, {"times", 1}}})
            .toJson(QJsonDocument::Compact);
    QTest::newRow("442 on the second of two")
        << second << QStringList{"n1.txt", "n2.txt"}
        << "Failed to upload file n2.txt: File size exceeds limit" << false;
}

void FileTransfersTest::uploadFailures()
{
    QFETCH(QByteArray, faults);
    QFETCH(QStringList, names);
    QFETCH(QString, box);
    QFETCH(bool, logged_out);
    const QString lib = library({{{"top.txt"}, "t"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir dir;
    QStringList paths;
    for (const QString &name : names)
        paths << tempFile(dir, name, name.toUtf8());
    f_->server.fault(faults);
    dropOnBrowser(w, paths);
    QVERIFY(boxes(1));
    QCOMPARE(f_->boxes.texts, QStringList{box});
    QCOMPARE(f_->boxes.parents.first(), QPointer<QWidget>(w));
    QCOMPARE(w->currentPage(),
             logged_out ? FileBrowserDialog::LOGOUT_VIEW : FileBrowserDialog::TABLE_VIEW);
}

void FileTransfersTest::uploadFolder()
{
    const QString lib = library({{{"docs", "d.txt"}, "d"}, {{"top.txt"}, "t"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir dir;
    tempFile(dir, "new folder/f.txt", "f");
    picks_ = {{dir.filePath("new folder")}};
    w->uploadMenu()->actions().at(1)->trigger();
    QVERIFY(uploadsEnded(w));
    QCOMPARE(f_->boxes.texts, QStringList{"Select a directory to upload"});
    QCOMPARE(serverFile(lib, "/new folder/f.txt"), QByteArray("f"));
    // A new row at the top, counted.
    QCOMPARE(w->tableModel()->dirents().first().name, QString("new folder"));
    QVERIFY(w->tableModel()->dirents().first().isDir());
    QCOMPARE(w->itemCountLabel()->text(), QString("3 items"));

    // A folder of a name shown already goes into it: listed again, one row.
    tempFile(dir, "docs/e.txt", "e");
    picks_ = {{dir.filePath("docs")}};
    const int listings = f_->endpointCount("dir-list");
    w->uploadMenu()->actions().at(1)->trigger();
    QVERIFY(uploadsEnded(w));
    QCOMPARE(serverFile(lib, "/docs/e.txt"), QByteArray("e"));
    QVERIFY(f_->endpointCount("dir-list") > listings);
    QCOMPARE(rowNames(w), (QStringList{"docs", "new folder", "top.txt"}));

    // A failed folder upload lists the folder again and says why.
    tempFile(dir, "later/g.txt", "g");
    picks_ = {{dir.filePath("later")}};
    f_->server.fault(compact({{"endpoint", "upload-link"}, {"status", 404}, {"times", 1}}));
    const int before = f_->endpointCount("dir-list");
    w->uploadMenu()->actions().at(1)->trigger();
    QVERIFY(boxes(4));
    QCOMPARE(f_->boxes.texts.last(), QString("Failed to upload file later: Library/Folder not "
                                             "found."));
    QVERIFY(waitUntil([&] { return f_->endpointCount("dir-list") > before; }, kAnswerLimitMs));
}

void FileTransfersTest::uploadIntoFolderNoLongerShown()
{
    const QString lib = library({{{"docs", "d.txt"}, "d"}, {{"top.txt"}, "t"}});
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir dir;
    f_->server.fault(compact({{"endpoint", "upload-post"}, {"delay", 600}}));
    dropOnBrowser(w, {tempFile(dir, "late.txt", "late")});
    QVERIFY(waitUntil([&] { return f_->endpointCount("upload-post") == 1; }, kAnswerLimitMs));
    w->enterPath("/docs/");
    QVERIFY(listed(w));
    f_->server.reset();
    QVERIFY(uploadsEnded(w));
    QCOMPARE(serverFile(lib, "/late.txt"), QByteArray("late"));
    QCOMPARE(rowNames(w), QStringList{"d.txt"});
    QCOMPARE(w->itemCountLabel()->text(), QString("1 item"));
    QCOMPARE(f_->boxes.texts, QStringList());
}

void FileTransfersTest::cachedCopyCommands()
{
    const QString lib = library({{{"a.txt"}, "server a"}, {{"docs", "d.txt"}, "d"}});
    const QString local = cached(lib, "/a.txt");
    FileBrowserDialog *w = openCopy(lib, "a.txt");
    QVERIFY(w);

    // Saved over an existing file.
    QTemporaryDir dir;
    const QString target = tempFile(dir, "out.txt", "old");
    picks_ = {{target}};
    Q_EMIT w->tableView()->localVersionSaveAs(row(w, "a.txt"));
    QCOMPARE(TestHome::readFile(target), QByteArray("server a"));
    QCOMPARE(f_->boxes.texts, QStringList{"Enter name of file to save to..."});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});

    // The cache folder of the folder shown opens, made when missing.
    w->enterPath("/docs/");
    QVERIFY(listed(w));
    w->onOpenLocalCacheFolder();
    const QString folder = pathJoin(nimbApplet->dataManager()->getRepoCacheFolder(lib), "/docs/");
    QCOMPARE(opened_->paths.last(), folder);
    QVERIFY(QFileInfo(folder).isDir());

    // The copy goes, the row stays.
    w->enterPath("/");
    QVERIFY(listed(w));
    Q_EMIT w->tableView()->deleteLocalVersion(row(w, "a.txt"));
    QVERIFY(!QFileInfo::exists(local));
    QCOMPARE(rowNames(w), (QStringList{"a.txt", "docs"}));
    QCOMPARE(f_->boxes.texts.size(), 1);
}

void FileTransfersTest::failedLocalSaveKeepsTheTarget()
{
    const QString lib = library({{{"a.txt"}, "server a"}});
    const QString local = cached(lib, "/a.txt");
    FileBrowserDialog *w = openCopy(lib, "a.txt");
    QVERIFY(w);
    AutoUpdateManager::instance()->removeWatch(local);
    QTemporaryDir dir;
    const QString target = tempFile(dir, "out.txt", "old");
    picks_ = {{target}};
    // The copy cannot be read by the time the user chose.
    while_choosing_ = [&] {
        QFile::remove(local);
        QDir().mkpath(local);
    };
    Q_EMIT w->tableView()->localVersionSaveAs(row(w, "a.txt"));
    QCOMPARE(f_->boxes.texts,
             (QStringList{"Enter name of file to save to...", "Failed to save file \"out.txt\""}));
    QCOMPARE(f_->boxes.parents.last(), QPointer<QWidget>(w));
    QCOMPARE(TestHome::readFile(target), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
    QDir(local).removeRecursively();
}

void FileTransfersTest::reuploadAfterRestart()
{
    const QString lib = library({{{"a.txt"}, "server a"}, {{"b.txt"}, "b"}});
    const QString local = cached(lib, "/a.txt");
    FileBrowserDialog *w = openCopy(lib, "a.txt");
    QVERIFY(w);
    // What a restart leaves: the copy and its index row, no watch.
    AutoUpdateManager::instance()->removeWatch(local);
    writeLocalFile(local, "edited here");

    w->onGetDirentReupload(row(w, "a.txt"));
    QVERIFY(waitUntil([&] { return serverFile(lib, "/a.txt") == "edited here"; }, kAnswerLimitMs));
    // Without a copy there is nothing to send.
    w->onGetDirentReupload(row(w, "b.txt"));
    QCOMPARE(f_->endpointCount("update-link"), 1);
    QCOMPARE(f_->boxes.texts, QStringList());
}

// An edited copy whose file was just replaced (an editor saving through a
// new file) is not watched until the automatic upload saw it come back:
// Retry Upload then says why it sends nothing.
void FileTransfersTest::reuploadOfACopyBeingReplaced()
{
    const QString lib = library({{{"a.txt"}, "server a"}});
    const QString local = cached(lib, "/a.txt");
    FileBrowserDialog *w = openCopy(lib, "a.txt");
    QVERIFY(w);
    AutoUpdateManager *updates = AutoUpdateManager::instance();
    updates->setRecreateCheckDelayMsForTests(kAnswerLimitMs * 10);
    QVERIFY(QFile::remove(local));
    AutoUpdateManager::WatchInfo info;
    QVERIFY(waitUntil([&] { return !updates->watchInfo(local, &info); }, kAnswerLimitMs));
    writeLocalFile(local, "edited here");

    w->onGetDirentReupload(row(w, "a.txt"));
    QCOMPARE(f_->boxes.texts, QStringList{"Unable to upload file \"a.txt\" again: its local "
                                          "version is being replaced, please try again later"});
    QCOMPARE(f_->boxes.parents.last(), QPointer<QWidget>(w));
    QCOMPARE(f_->endpointCount("update-link"), 0);
    updates->setRecreateCheckDelayMsForTests(5000);
}

void FileTransfersTest::cacheFolderOfLinkPath()
{
    const QString lib = library({{{"a.txt"}, "a"}});
    FileBrowserDialog *w = window(lib, "/../x/");
    QCOMPARE(w->currentPath(), QString("/../x/"));
    w->onOpenLocalCacheFolder();
    QCOMPARE(f_->boxes.texts, QStringList{"Unable to create cache folder"});
    QCOMPARE(f_->boxes.parents.first(), QPointer<QWidget>(w));
    const QString root = pathJoin(f_->cfg()->nimbrelDir(), "file-cache");
    QVERIFY(!QFileInfo::exists(pathJoin(root, "x")));
    QCOMPARE(opened_->paths, QStringList());
}

QTEST_MAIN(FileTransfersTest)
#include "test_file_transfers.moc"
