// Open-file links and the file download helper against the test server and
// the real daemon: links checked and opened from the synced folder, the
// cloud file browser or the server; paths that would leave a library
// refused; links kept until the first library list; and the helper's
// listing, cache check, download (real bytes through the download link),
// password retry and failures.
#include "library-test-support.h"

#include "application.h"
#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/mac-image-files-work-around.h"
#include "file-download-helper.h"
#include "open-local-helper.h"
#include "server-api/account-requests.h"
#include "server-api/file-browser-requests.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-cache.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"

#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>

namespace
{

// Has the 36 characters that a link's library id must have, so a link with it passes the id check
// and fails only when the library is looked up.
const QString kUnknownId = "ffffffff-ffff-4fff-8fff-ffffffffffff";
// Each name has characters with a meaning of their own in a URL. A path decoded once too often
// would turn "x%41y.txt" into "xAy.txt", and a bare "&", "+" or "#" would split or change the
// query.
const QStringList kExactNames = {"x%41y.txt", "report%20final.pdf", "a&b=c+d #e.txt"};
// Used with kUnknownId, so that the path ends up in the text of the "nonexistent library" box.
const QString kPhishingPath = "/<a href=\"https://evil.example/\">session expired</a>";

// Makes the link with the client's own generator, so the tests cover writing and reading together.
// The full encoding lets the string go through QUrl(link) again without a change to the path.
QString linkTo(const QString &repo_id, const QString &path)
{
    return QString::fromUtf8(OpenLocalHelper::instance()
                                 ->generateLocalFileNimbrelUrl(repo_id, Account(), path)
                                 .toEncoded(QUrl::FullyEncoded));
}

// Answers a progress dialog by letting its download run: the dialog closes
// itself when the task ends.
void download(FileBrowserProgressDialog *dialog)
{
    // QDialog::finished comes for an accepted and a rejected dialog alike, so the wait also ends
    // when the download fails. A QVERIFY that fails here returns from this function only; the
    // caller goes on, with the failure recorded.
    bool closed = false;
    QObject::connect(dialog, &QDialog::finished, dialog, [&closed] { closed = true; });
    QVERIFY(waitUntil([&] { return closed; }, kAnswerLimitMs));
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and init() before each test and each
// data row. The tests share one client, one server and one file cache, so a test that plants a
// cached copy, a watch or a queued task has to take it away again for the tests after it.
class OpenLocalTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void links_data();
    void links();
    void helperFindsTheEntry_data();
    void helperFindsTheEntry();
    void helperSkipsQueuedDownload();
    void helperOpensGoodCachedCopy();
    void helperReplacesAWatchedCopy();
    void linkOpensTheCachedCopyOfItsPath();
    void helperDownloads_data();
    void helperDownloads();
    void helperAsksForThePassword();
    // Has to stay after helperDownloads, which expects the server's first bytes "o" in
    // "/a/b/other.txt"; this test leaves "my edit" there.
    void helperOpensAKeptCopy();
    void openFile();
    // Last: each case builds a client of its own, which leaves the shared one
    // unpublished.
    void pendingLinkOpensAfterFirstList_data();
    void pendingLinkOpensAfterFirstList();

private:
    // Runs a helper for `path` of `repo` (without a parent, so it frees
    // itself) until it is done.
    bool runHelper(const QString &repo_id, const QString &path);
    // An unedited cached copy of an older version of the cloud library's
    // `path` holding `bytes`, with its row; its local path.
    QString plantOlderCopy(const QString &path, const QByteArray &bytes);

    // The client and server that the tests share, built once in initTestCase().
    // pendingLinkOpensAfterFirstList() makes another one for itself.
    std::unique_ptr<LibraryFixture> f_;
    // Collects the local paths the client asks the desktop to open; init() empties the list, so a
    // test sees only its own.
    std::unique_ptr<OpenedFiles> opened_;
    // Library ids: synced_ has a local folder, cloud_ is on the server only, and secret_ is on the
    // server only and encrypted with "right-pw".
    QString synced_, cloud_, secret_;
};

// The order matters: the libraries have to be on the server before the client starts, and the
// client needs one finished library list before the tests, since links are held back until then
// and runHelper() looks its library up in RepoService.
void OpenLocalTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    LibraryFixture &f = *f_;
    QVERIFY(f.makeUsers());
    synced_ = f.makeLibrary(kAlice, "synced");
    cloud_ = f.makeLibrary(kAlice, "cloud");
    // The tree serves several cases: "/docs/sub" is a folder where a file is asked for, and "/a/b"
    // exists but has no "c.txt", so that lookup fails at the name and not at the folder.
    f.commitTree(cloud_, {{{"docs", "a b.txt"}, "cloud bytes"},
                          {{"docs", "sub", "x.txt"}, "x"},
                          {{"a", "b", "other.txt"}, "o"}});
    secret_ = f.makeLibrary(kAlice, "secret", "right-pw");
    // Deleted with its contents when this function returns, so the commit below has to take the
    // file before that.
    QTemporaryDir folder;
    writeLocalFile(folder.filePath("s.txt"), "hidden bytes");
    f.server.control("POST", "/repos/" + secret_ + "/commit-folder",
                     compact({{"folder", folder.path()}, {"password", "right-pw"}}));
    // Only this library gets a local folder; links into the other two have to go through the file
    // browser or the download helper.
    QVERIFY(f.start({f.planted(synced_, "synced", kAlice)}));

    // The cloud library has the same path with "cloud bytes", so the content tells which of the
    // two a test has read.
    writeLocalFile(f.worktree("synced/docs/a b.txt"), "synced bytes");
    // Names that a link must carry exactly.
    for (const QString &name : kExactNames)
        writeLocalFile(f.worktree("synced/" + name), "exact");
    // A link inside the library's folder that leads out of it.
    writeLocalFile(f.home.path("outside/secret.txt"), "not the library's");
    QVERIFY(QFile::link(f.home.path("outside"), f.worktree("synced/escape")));

    RefreshLog log;
    QVERIFY(log.refreshAndWait());
    // One report shows that the list arrived once; the links tests rely on it, as a link opened
    // before it would only be kept.
    QCOMPARE(log.reports.size(), 1);
    opened_ = std::make_unique<OpenedFiles>();
}

void OpenLocalTest::init()
{
    if (!f_)
        return;
    f_->boxes.texts.clear();
    f_->boxes.titles.clear();
    f_->boxes.formats.clear();
    f_->boxes.parents.clear();
    // The handlers that tests set here capture their local variables by reference, so one must not
    // stay behind for the next test's dialogs.
    f_->boxes.dialogs = nullptr;
    opened_->paths.clear();
    // Drops faults that a test set but did not use up; otherwise the next request to that endpoint
    // would get them.
    f_->server.control("DELETE", "/faults");
}

void OpenLocalTest::cleanupTestCase()
{
    // The recorder goes while the fixture is still there, the reverse of the order in which they
    // were made.
    opened_.reset();
    f_.reset();
}

void OpenLocalTest::links_data()
{
    QTest::addColumn<QString>("link");
    // What openLocalFile() returns, which is not whether something opened: only a wrong scheme, a
    // wrong command or a malformed id gives false. "/../outside/secret.txt" is accepted as a link,
    // and then its path is refused with a log line.
    QTest::addColumn<bool>("accepted");
    // Expected: opened local paths (relative to the worktree folder), file
    // browser requests, box texts, and a log line.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("browser");
    QTest::addColumn<QStringList>("texts");
    // An empty string means that the row does not check the log.
    QTest::addColumn<QString>("log");
    const QString open_prefix = "[OpenLocalHelper] open local file: repo ";
    const QString refused = "[RepoService] refusing ";

    QTest::newRow("round trip") << linkTo(synced_, "/docs/a b.txt") << true
                                << QStringList{"synced/docs/a b.txt"} << QStringList()
                                << QStringList() << open_prefix + synced_ + ", path /docs/a b.txt";
    // The name goes in through "%s", because its own percent signs would be read as conversions if
    // it were the format string.
    for (const QString &name : kExactNames)
        QTest::addRow("made: %s", qPrintable(name))
            << linkTo(synced_, "/" + name) << true << QStringList{"synced/" + name} << QStringList()
            << QStringList() << open_prefix + synced_ + ", path /" + name;
    // Typed by hand, with "%" written as "%25" as a link has it.
    QTest::newRow("typed: x%41y.txt")
        << "amberstrand://openfile?repo_id=" + synced_ + "&path=/x%2541y.txt" << true
        << QStringList{"synced/x%41y.txt"} << QStringList() << QStringList()
        << open_prefix + synced_ + ", path /x%41y.txt";
    // Here the slash is encoded too: "%2Freport%2520final.pdf" decoded once gives
    // "/report%20final.pdf", the file's real name. A second decoding would look for "report
    // final.pdf".
    QTest::newRow("typed: report%20final.pdf")
        << "amberstrand://openfile?repo_id=" + synced_ + "&path=%2Freport%2520final.pdf" << true
        << QStringList{"synced/report%20final.pdf"} << QStringList() << QStringList()
        << open_prefix + synced_ + ", path /report%20final.pdf";
    // A web page's link whose path is markup: the box shows it as text.
    QTest::newRow("markup in the path")
        << linkTo(kUnknownId, kPhishingPath) << true << QStringList() << QStringList()
        << QStringList{"Unable to open file \"" + kPhishingPath + "\" from nonexistent library \"" +
                       kUnknownId + "\""}
        << QString();
    // Apart from the command this link is valid and names a file that exists, so only the command
    // can be the reason for the refusal.
    QTest::newRow("other command")
        << "amberstrand://open?repo_id=" + synced_ + "&path=/docs/a%20b.txt" << false
        << QStringList() << QStringList() << QStringList()
        << "[OpenLocalHelper] unknown command open";
    QTest::newRow("other scheme") << "nimbrel://openfile?repo_id=" + synced_ << false
                                  << QStringList() << QStringList() << QStringList()
                                  << "[OpenLocalHelper] unknown scheme nimbrel";
    // One character short: the id is rejected by its form, with a log line and no box, unlike the
    // next row, whose id is well formed but unknown.
    QTest::newRow("35 characters")
        << linkTo(synced_.left(35), "/docs/a b.txt") << false << QStringList() << QStringList()
        << QStringList() << "[OpenLocalHelper] invalid repo_id " + synced_.left(35);
    QTest::newRow("36 characters, unknown")
        << linkTo(kUnknownId, "/x.txt") << true << QStringList() << QStringList()
        << QStringList{"Unable to open file \"/x.txt\" from nonexistent library \"" + kUnknownId +
                       "\""}
        << QString();
    QTest::newRow("parent part") << linkTo(synced_, "/../outside/secret.txt") << true
                                 << QStringList() << QStringList() << QStringList()
                                 << refused + "path /../outside/secret.txt";
    // "%2F..%2F..%2Fouts" shows its parent parts only after decoding, so the check has to look at
    // the decoded path, as the logged "/../../outs" proves.
    QTest::newRow("encoded parent part")
        << "amberstrand://openfile?repo_id=" + synced_ + "&path=%2F..%2F..%2Fouts" << true
        << QStringList() << QStringList() << QStringList() << refused + "path /../../outs";
    // The library has no local folder, and still the path is refused before a browser window
    // opens. The log has the path without its last slash.
    QTest::newRow("parent part, unsynced folder")
        << linkTo(cloud_, "/docs/../../") << true << QStringList() << QStringList() << QStringList()
        << refused + "folder /docs/../..";
    // The path has no ".." in it, so a check of the text alone would let it through; the refusal
    // depends on where the symbolic link leads on disk.
    QTest::newRow("symbolic link out of the folder")
        << linkTo(synced_, "/escape/secret.txt") << true << QStringList() << QStringList()
        << QStringList() << "leads outside the folder of library " + synced_;
    // The slash at the end asks for a folder; the opened path comes without it.
    QTest::newRow("synced folder")
        << linkTo(synced_, "/docs/") << true << QStringList{"synced/docs"} << QStringList()
        << QStringList() << QString();
    QTest::newRow("synced, missing file")
        << linkTo(synced_, "/docs/gone.txt") << true << QStringList() << QStringList()
        << QStringList{"File \"gone.txt\" doesn't exist in \"" + f_->worktree("synced/docs") + "\""}
        << QString();
    QTest::newRow("unsynced folder")
        << linkTo(cloud_, "/docs/") << true << QStringList() << QStringList{cloud_ + " /docs/"}
        << QStringList() << QString();
    // "./" has no leading slash and still comes out as the root "/", the form the file browser is
    // given.
    QTest::newRow("unsynced root") << linkTo(cloud_, "./") << true << QStringList()
                                   << QStringList{cloud_ + " /"} << QStringList() << QString();
    // The helper lists the folder and shows the progress dialog, which
    // nobody answers here: closed before the end, as a user's close, it
    // cancels the download.
    QTest::newRow("unsynced file") << linkTo(cloud_, "/docs/a b.txt") << true << QStringList()
                                   << QStringList() << QStringList{"Download"} << QString();
}

void OpenLocalTest::links()
{
    QFETCH(QString, link);
    QFETCH(bool, accepted);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, browser);
    QFETCH(QStringList, texts);
    QFETCH(QString, log);
    LibraryFixture &f = *f_;
    // Windows left open by an earlier row would be counted among this row's requests.
    closeBrowserWindows();
    // Has to exist before the link is opened, since the refusals are logged during that call.
    MessageLog messages;

    QCOMPARE(OpenLocalHelper::instance()->openLocalFile(QUrl(link)), accepted);
    // Boxes for files on the server come only after a request. Waiting for "at least" the expected
    // number lets a surplus box fail in the comparison below and not in a timeout; with none
    // expected the wait ends at once.
    QVERIFY(waitUntil([&] { return f.boxes.texts.size() >= texts.size(); }, kAnswerLimitMs));
    QCOMPARE(f.boxes.texts, texts);
    // Box texts contain paths taken from links, so they have to be shown as plain text; otherwise
    // the row with markup would be rendered as a link.
    for (Qt::TextFormat format : std::as_const(f.boxes.formats))
        QCOMPARE(format, Qt::PlainText);
    QStringList expected;
    for (const QString &rel : opened)
        expected << f.worktree(rel);
    QCOMPARE(opened_->paths, expected);
    QCOMPARE(browserWindows(), browser);
    closeBrowserWindows();
    if (!log.isEmpty())
        QCOMPARE(messages.countContaining(log), 1);
}

void OpenLocalTest::pendingLinkOpensAfterFirstList_data()
{
    // Names handed over the way "-f" does it, before the names in "events", which arrive as
    // file-open events. The last link given replaces the one kept before it.
    QTest::addColumn<QStringList>("command_line");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("opened");
    QTest::newRow("-f, no copy running") << QStringList{"a.txt"} << QStringList() << "a.txt";
    QTest::newRow("two links: the second")
        << QStringList() << QStringList{"a.txt", "b.txt"} << "b.txt";
    QTest::newRow("-f, then a link") << QStringList{"a.txt"} << QStringList{"b.txt"} << "b.txt";
}

void OpenLocalTest::pendingLinkOpensAfterFirstList()
{
    QFETCH(QStringList, command_line);
    QFETCH(QStringList, events);
    QFETCH(QString, opened);
    // A client of its own, which has not listed the libraries yet.
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    const QString lib = f.makeLibrary(kAlice, "lib");
    OpenedFiles files;
    // The callback runs during the start, before the client has a library list, so each link has
    // to be kept instead of opened.
    QVERIFY(f.start({f.planted(lib, "lib", kAlice)}, [&] {
        for (const QString &name : command_line)
            OpenLocalHelper::instance()->handleOpenLocalFromCommandLine(linkTo(lib, "/" + name));
        for (const QString &name : events) {
            // The event can live on the stack because sendEvent() delivers it before returning;
            // the Application object receives it and passes the link on.
            QFileOpenEvent event(QUrl(linkTo(lib, "/" + name)));
            QCoreApplication::sendEvent(qApp, &event);
        }
    }));
    // Both files exist, so opening the replaced link as well would show up as an additional path.
    for (const QString &name : {"a.txt", "b.txt"})
        writeLocalFile(f.worktree("lib/" + name), "x");
    QVERIFY(!OpenLocalHelper::instance()->pendingLink().isEmpty());
    QVERIFY(files.paths.isEmpty());

    RefreshLog log;
    QVERIFY(log.refreshAndWait());
    QCOMPARE(files.paths, QStringList{f.worktree("lib/" + opened)});
    QVERIFY(OpenLocalHelper::instance()->pendingLink().isEmpty());
    // A second list must not open the link again: it is used up by the first.
    QVERIFY(log.refreshAndWait());
    QCOMPARE(files.paths.size(), 1);
}

// The helper has no parent and deletes itself at its end, so the QPointer turning null is the sign
// that it is done. Returns false if that does not happen within the limit. The library has to be
// in RepoService's list already.
bool OpenLocalTest::runHelper(const QString &repo_id, const QString &path)
{
    QPointer<FileDownloadHelper> helper =
        new FileDownloadHelper(f_->alice, RepoService::instance()->getRepo(repo_id), path, nullptr);
    helper->start();
    return waitUntil([&] { return helper.isNull(); }, kAnswerLimitMs);
}

// Returns an empty path if the file's time cannot be set; the callers catch that by checking that
// the copy exists. "older-id" is not the server's id for the file, so the helper takes the copy
// for out of date and downloads.
QString OpenLocalTest::plantOlderCopy(const QString &path, const QByteArray &bytes)
{
    const QString copy = DataManager::getLocalCacheFilePath(cloud_, path);
    writeLocalFile(copy, bytes);
    QFile file(copy);
    // ReadWrite keeps the bytes just written, and setFileTime() needs an open file. The time, one
    // second after the epoch, cannot be confused with that of a fresh download.
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::fromMSecsSinceEpoch(1000), QFileDevice::FileModificationTime))
        return QString();
    file.close();
    FileCache::instance()->saveCachedFileId(cloud_, path, f_->alice.getSignature(), "older-id", "",
                                            copy);
    return copy;
}

void OpenLocalTest::helperFindsTheEntry_data()
{
    QTest::addColumn<QString>("path");
    // Empty for the server's real listing; otherwise the body of a single made-up answer.
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("browser");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("a folder named as the file")
        << "/docs/sub" << QByteArray() << QStringList{"/docs/sub/"} << QStringList();
    QTest::newRow("missing file") << "/a/b/c.txt" << QByteArray() << QStringList()
                                  << QStringList{"File \"c.txt\" doesn't exist in \"/a/b\""};
    // Two entries of one name: the first counts.
    QTest::newRow("same name twice")
        << "/twice" << QByteArray(R"([{"type": "dir", "name": "twice", "id": "d"},
                                      {"type": "file", "name": "twice", "id": "f", "size": 1}])")
        << QStringList{"/twice/"} << QStringList();
    // "Twice" does not match the entry "twice": names are compared with their case.
    QTest::newRow("the name exactly")
        << "/Twice" << QByteArray(R"([{"type": "dir", "name": "twice", "id": "d"}])")
        << QStringList() << QStringList{"File \"Twice\" doesn't exist in \"/\""};
}

void OpenLocalTest::helperFindsTheEntry()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, browser);
    QFETCH(QStringList, texts);
    // The fault answers one request with status 200 and the row's body, which allows listings that
    // a real folder could not have, such as two entries of one name.
    if (!listing.isEmpty())
        f_->server.fault(compact({{"endpoint", "dir-list"},
                                  {"status", 200},
                                  {"body", QString::fromUtf8(listing)},
                                  {"headers", QJsonObject{{"oid", QString(40, '0')}}},
                                  {"times", 1}}));
    closeBrowserWindows();
    MainWindow *window = (*f_->applet)->mainWindow();
    // Hidden beforehand, so that the last check can tell whether the helper brought the window up.
    window->hide();
    QVERIFY(runHelper(cloud_, path));
    QStringList expected;
    for (const QString &folder : browser)
        expected << cloud_ + " " + folder;
    QCOMPARE(browserWindows(), expected);
    closeBrowserWindows();
    QCOMPARE(f_->boxes.texts, texts);
    QVERIFY(opened_->paths.isEmpty());
    // Its boxes stand over the main window, which stays where it was.
    for (const QPointer<QWidget> &parent : std::as_const(f_->boxes.parents))
        QCOMPARE(parent.data(), static_cast<QWidget *>(window));
    QVERIFY(!window->isVisible());
}

void OpenLocalTest::helperSkipsQueuedDownload()
{
    // The file browser queued this download already (its link held by the
    // server): it is left to run.
    f_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    const QString elsewhere = f_->home.path("elsewhere/a b.txt");
    // The target is outside the cache, so a file there could only come from this task and not from
    // the helper.
    FileDownloadTask *queued = TransferManager::instance()->addDownloadTask(
        f_->alice, cloud_, "/docs/a b.txt", elsewhere, false);
    QVERIFY(runHelper(cloud_, "/docs/a b.txt"));
    QVERIFY(f_->boxes.titles.isEmpty());
    QVERIFY(opened_->paths.isEmpty());
    // The same task object is still registered, so the helper neither replaced nor cancelled it.
    QCOMPARE(TransferManager::instance()->getDownloadTask(cloud_, "/docs/a b.txt"), queued);
    // Ends the held download, which would otherwise still be queued for this path when the next
    // tests ask for it.
    queued->cancel();
    QVERIFY(!QFileInfo::exists(elsewhere));
}

void OpenLocalTest::helperOpensGoodCachedCopy()
{
    // A copy of the server's current version: opened without a download.
    const QString copy = DataManager::getLocalCacheFilePath(cloud_, "/docs/a b.txt");
    writeLocalFile(copy, "cloud bytes");
    // The row holds the file id the server has now; this match is what makes the copy current and
    // the download unnecessary.
    FileCache::instance()->saveCachedFileId(cloud_, "/docs/a b.txt", f_->alice.getSignature(),
                                            f_->fileId(cloud_, "docs/a b.txt"), "", copy);
    QVERIFY(runHelper(cloud_, "/docs/a b.txt"));
    QVERIFY(f_->boxes.titles.isEmpty());
    QCOMPARE(opened_->paths, QStringList{copy});
    // Later tests use this path too and expect a download, so both the row and the file have to
    // go.
    FileCache::instance()->removeCachedFile(cloud_, "/docs/a b.txt");
    QFile::remove(copy);
}

// A watched, unedited copy of an older version: the helper downloads the
// new one over it, and the replacement is no edit to send back.
void OpenLocalTest::helperReplacesAWatchedCopy()
{
    const QString path = "/docs/a b.txt";
    const QString copy = plantOlderCopy(path, "older bytes");
    QVERIFY(QFileInfo::exists(copy));
    AutoUpdateManager *updates = AutoUpdateManager::instance();
    // The watch is in place before the download, so the replaced file is a change that the manager
    // could take for an edit.
    updates->watchCachedFile(f_->alice, cloud_, path);
    QVERIFY(updates->isWatching(copy));
    // Taken before the helper runs; an unchanged count at the end means that no upload was started
    // for the replacement.
    const int posts = f_->endpointCount("update-post");
    f_->boxes.dialogs = [](QDialog *dialog) {
        download(qobject_cast<FileBrowserProgressDialog *>(dialog));
    };
    QVERIFY(runHelper(cloud_, path));
    QCOMPARE(opened_->paths, QStringList{copy});
    QCOMPARE(TestHome::readFile(copy), QByteArray("cloud bytes"));
    // Watched anew as the downloaded version, not sent up as an edit of the
    // older one.
    const qint64 mtime = QFileInfo(copy).lastModified().toMSecsSinceEpoch();
    AutoUpdateManager::WatchInfo info;
    // The new watch is set up some time after the file is opened, so its recorded time is awaited:
    // it changes from the planted copy's old time to that of the downloaded file.
    QVERIFY(waitUntil([&] { return updates->watchInfo(copy, &info) && info.mtime == mtime; },
                      kAnswerLimitMs));
    QCOMPARE(f_->endpointCount("update-post"), posts);
    QVERIFY(!info.uploading);
    // The watch goes first, so that deleting the file is not one more change for it to handle.
    updates->removeWatch(copy);
    FileCache::instance()->removeCachedFile(cloud_, path);
    QFile::remove(copy);
}

// A link's path and the file cache's rows name the file in one form: the
// copy cached for "/docs/a b.txt" is the one its link opens, with no
// download.
void OpenLocalTest::linkOpensTheCachedCopyOfItsPath()
{
    const QString copy = DataManager::getLocalCacheFilePath(cloud_, "/docs/a b.txt");
    writeLocalFile(copy, "cloud bytes");
    FileCache::instance()->saveCachedFileId(cloud_, "/docs/a b.txt", f_->alice.getSignature(),
                                            f_->fileId(cloud_, "docs/a b.txt"), "", copy);
    QVERIFY(OpenLocalHelper::instance()->openLocalFile(QUrl(linkTo(cloud_, "/docs/a b.txt"))));
    // A box ends the wait as well: if the copy were not found, the download dialog would appear
    // and the checks below would fail at once, without running into the limit.
    QVERIFY(waitUntil([&] { return !opened_->paths.isEmpty() || !f_->boxes.titles.isEmpty(); },
                      kAnswerLimitMs));
    QCOMPARE(opened_->paths, QStringList{copy});
    QVERIFY(f_->boxes.titles.isEmpty());
    FileCache::instance()->removeCachedFile(cloud_, "/docs/a b.txt");
    QFile::remove(copy);
}

void OpenLocalTest::helperDownloads_data()
{
    QTest::addColumn<QString>("path");
    // The endpoint that answers its next request with 500; empty for none.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("opened");
    QTest::newRow("downloaded and opened") << "/docs/sub/x.txt"
                                           << "" << false << QStringList{"Download"} << true;
    // Without the listing there is no file id: the download is tried.
    QTest::newRow("listing failed") << "/a/b/other.txt"
                                    << "dir-list" << false << QStringList{"Download"} << true;
    // The listing works and the link request fails, so a second box reports the failure after the
    // progress dialog, and nothing is opened.
    QTest::newRow("download failed")
        << "/docs/sub/x.txt"
        << "file-link" << false
        << QStringList{"Download", "Unable to download item \"/docs/sub/x.txt\""} << false;
    QTest::newRow("cancelled") << "/docs/sub/x.txt"
                               << "" << true << QStringList{"Download"} << false;
}

void OpenLocalTest::helperDownloads()
{
    QFETCH(QString, path);
    QFETCH(QString, fault);
    QFETCH(bool, cancel);
    QFETCH(QStringList, texts);
    QFETCH(bool, opened);
    if (!fault.isEmpty())
        f_->server.fault(compact({{"endpoint", fault}, {"status", 500}, {"times", 1}}));
    f_->boxes.dialogs = [&](QDialog *dialog) {
        auto *progress = qobject_cast<FileBrowserProgressDialog *>(dialog);
        QVERIFY(progress);
        if (cancel)
            progress->cancel();
        else
            download(progress);
    };
    QVERIFY(runHelper(cloud_, path));
    QCOMPARE(f_->boxes.texts, texts);
    const QString copy = DataManager::getLocalCacheFilePath(cloud_, path);
    QCOMPARE(opened_->paths, opened ? QStringList{copy} : QStringList());
    if (opened)
        QCOMPARE(TestHome::readFile(copy), QByteArray(path.endsWith("x.txt") ? "x" : "o"));
    // Several rows download "/docs/sub/x.txt"; a copy left here could be opened from the cache
    // without the dialog they expect.
    QFile::remove(copy);
}

void OpenLocalTest::helperAsksForThePassword()
{
    // The server serves the encrypted library's files only once it has the
    // password: a first attempt fails with 400, a wrong password is
    // refused in the dialog, the right one accepted, and the second attempt
    // opens the file.
    int password_answers = 0;
    // Called for each dialog in turn: the first download's progress, the password dialog, then the
    // second download's progress. The cast tells the two kinds apart.
    f_->boxes.dialogs = [&](QDialog *dialog) {
        if (auto *progress = qobject_cast<FileBrowserProgressDialog *>(dialog)) {
            download(progress);
            return;
        }
        ++password_answers;
        auto *field = dialog->findChild<QLineEdit *>("mPassword");
        auto *ok = dialog->findChild<QPushButton *>("mOkBtn");
        auto *error = dialog->findChild<QLabel *>("mErrorText");
        QVERIFY(field && ok && error);
        field->setText("wrong-pw");
        ok->click();
        // The error label is empty until the server has refused the password, so text in it marks
        // the answer; the dialog stays open for another try.
        QVERIFY(waitUntil([&] { return !error->text().isEmpty(); }, kAnswerLimitMs));
        QCOMPARE(error->text(), QString("Incorrect password"));
        field->setText("right-pw");
        ok->click();
        QVERIFY(waitUntil([&] { return dialog->result() == QDialog::Accepted; }, kAnswerLimitMs));
    };
    QVERIFY(runHelper(secret_, "/s.txt"));
    QCOMPARE(f_->boxes.texts,
             QStringList({"Download", "Please provide the library password", "Download"}));
    // One password dialog took both tries: a wrong password must not close it and bring up a new
    // one.
    QCOMPARE(password_answers, 1);
    const QString copy = DataManager::getLocalCacheFilePath(secret_, "/s.txt");
    QCOMPARE(opened_->paths, QStringList{copy});
    QCOMPARE(TestHome::readFile(copy), QByteArray("hidden bytes"));
}

// A copy saved while its newer version downloads is kept: the helper says
// so and opens it, and the edit goes up.
void OpenLocalTest::helperOpensAKeptCopy()
{
    const QString path = "/a/b/other.txt";
    const QString copy = plantOlderCopy(path, "older");
    QVERIFY(QFileInfo::exists(copy));
    const int links = f_->endpointCount("file-link");
    // Holds back the download link, which leaves time to change the local copy while the download
    // is under way.
    f_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    f_->boxes.dialogs = [&](QDialog *dialog) {
        auto *progress = qobject_cast<FileBrowserProgressDialog *>(dialog);
        QVERIFY(progress);
        // The edit has to fall within the download. Once the server has counted the link request,
        // the helper has already chosen to download; an earlier write could change that choice.
        QVERIFY(
            waitUntil([&] { return f_->endpointCount("file-link") == links + 1; }, kAnswerLimitMs));
        // Written before the delay is lifted, so the copy differs from the planted one by the time
        // the new version is ready to replace it.
        writeLocalFile(copy, "my edit");
        f_->server.control("DELETE", "/faults");
        download(progress);
    };
    QVERIFY(runHelper(cloud_, path));
    QCOMPARE(f_->boxes.texts,
             (QStringList{"Download",
                          "The local copy was changed during the download and has been kept"}));
    QCOMPARE(opened_->paths, QStringList{copy});
    QCOMPARE(TestHome::readFile(copy), QByteArray("my edit"));
    QVERIFY(waitUntil(
        [&] {
            // "my edit" has 7 bytes, while the planted "older" has 5 and the server's "o" has 1,
            // so the size alone shows that the edit arrived.
            return f_->server.controlObject("GET", "/repos/" + cloud_ + "/tree")
                       .value("files")
                       .toObject()
                       .value("a/b/other.txt")
                       .toObject()
                       .value("size")
                       .toInt() == 7;
        },
        kAnswerLimitMs));
    AutoUpdateManager::instance()->removeWatch(copy);
}

void OpenLocalTest::openFile()
{
    const QString present = f_->worktree("synced/docs/a b.txt");
    FileDownloadHelper::openFile(present);
    QCOMPARE(opened_->paths, QStringList{present});
    FileDownloadHelper::openFile(f_->worktree("synced/docs/none.txt"));
    QCOMPARE(f_->boxes.texts, QStringList{"File \"none.txt\" doesn't exist in \"" +
                                          f_->worktree("synced/docs") + "\""});
    // Still one path: the missing file led to a box and was not handed to the desktop.
    QCOMPARE(opened_->paths.size(), 1);

    // An opened picture's first touches are no edits; a text file's are.
    const QString picture = f_->home.path("pic.png");
    // The bytes are not a real picture, so it is the file's name that makes it count as one.
    writeLocalFile(picture, "png");
    FileDownloadHelper::openFile(picture);
    QCOMPARE(opened_->paths.last(), picture);
    QVERIFY(MacImageFilesWorkAround::instance()->isRecentOpenedImage(picture));
    // This text file was opened above in the same way and still is not recorded, so its next
    // change counts as an edit.
    QVERIFY(!MacImageFilesWorkAround::instance()->isRecentOpenedImage(present));
}

// The client's own application class: it turns file-open events into
// links.
int main(int argc, char **argv)
{
    // Made before the test object, since the fixture, its dialogs and the file-open events all
    // need a running application object.
    Application app(argc, argv);
    OpenLocalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_open_local.moc"
