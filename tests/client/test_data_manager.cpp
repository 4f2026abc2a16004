// The file browser's data manager against the test server and the real
// daemon: listings through the one-minute cache (entries with names that
// are no file names dropped), each file operation's request and the
// listings it expires, share links, copy and move (one library, across
// libraries with progress polls, the one-entry fallback, failures, a slow
// server), sub-libraries, the library password cache, and what happens
// when a download or upload made here ends.
#include "library-test-support.h"

#include "file-browser/browser-clock.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/tasks.h"

#include <QTimer>

namespace
{

// The data manager's signals as lines, in order.
class Signals : public QObject
{
public:
    // Each connected signal appends one line to `lines` when it arrives, so comparing the whole
    // list checks at once what was emitted, in which order and how often.
    explicit Signals(DataManager *d)
    {
        // The lambdas below take `add` and `code` by copy, since they run long after this
        // constructor has returned. A capture by reference would point into a dead stack frame.
        auto add = [this](const QString &line) { lines << line; };
        auto code = [](const ApiError &e) { return QString::number(e.httpErrorCode()); };
        connect(d, &DataManager::getDirentsSuccess, this,
                [=](bool ro, const QList<NimbDirent> &dirents, const QString &repo,
                    const QString &path) {
                    QStringList names;
                    for (const NimbDirent &e : dirents)
                        names << e.name;
                    // The texts go into one arg() call, which fills all places in a single pass. A
                    // file name that holds "%1" is therefore not taken for a place to fill.
                    add(QString("listed %1 %2 %3 %4")
                            .arg(repo, path, ro ? "ro" : "rw", names.join(',')));
                });
        connect(d, &DataManager::getDirentsFailed, this,
                [=](const ApiError &e, const QString &repo, const QString &path) {
                    add(QString("listing failed %1 %2 %3").arg(code(e), repo, path));
                });
        connect(d, &DataManager::createDirectorySuccess, this,
                [=](const QString &path, const QString &) { add("created " + path); });
        connect(d, &DataManager::lockFileSuccess, this,
                [=](const QString &path, bool lock, const QString &) {
                    add(QString(lock ? "locked " : "unlocked ") + path);
                });
        connect(d, &DataManager::renameDirentSuccess, this,
                [=](const QString &path, const QString &name, const QString &) {
                    add("renamed " + path + " " + name);
                });
        connect(d, &DataManager::removeDirentSuccess, this,
                [=](const QString &path, const QString &) { add("removed " + path); });
        connect(d, &DataManager::removeDirentsSuccess, this,
                [=](const QString &parent, const QStringList &names, const QString &) {
                    add("removed " + parent + " " + names.join(','));
                });
        // The path is printed before the link, so an empty link leaves a line that ends in a
        // space.
        connect(d, &DataManager::sigShareDirentSuccess, this,
                [=](const QString &link, const QString &, const QString &path) {
                    add("shared " + path + " " + link);
                });
        connect(d, &DataManager::copyDirentsSuccess, this,
                [=](const QString &dst) { add("copied " + dst); });
        connect(d, &DataManager::copyDirentsFailed, this,
                [=](const ApiError &e) { add("copy failed " + code(e)); });
        connect(d, &DataManager::moveDirentsSuccess, this,
                [=](const QString &dst) { add("moved " + dst); });
        connect(d, &DataManager::moveDirentsFailed, this,
                [=](const ApiError &e) { add("move failed " + code(e)); });
        connect(d, &DataManager::createSubrepoSuccess, this,
                [=](const ServerRepo &r, const QString &parent) {
                    add(QString("sub-library %1 of %2:%3 (%4)")
                            .arg(r.name, r.parent_repo_id, r.parent_path, parent));
                });
        connect(d, &DataManager::createSubrepoFailed, this,
                [=](const ApiError &e) { add("sub-library failed " + code(e)); });
        // These six signals have the same signature, so their pointers fit into one list. The line
        // holds just the HTTP status; which operation failed follows from what the test called.
        for (auto failed : {&DataManager::createDirectoryFailed, &DataManager::lockFileFailed,
                            &DataManager::renameDirentFailed, &DataManager::removeDirentFailed,
                            &DataManager::removeDirentsFailed, &DataManager::shareDirentFailed})
            connect(d, failed, this, [=](const ApiError &e) { add("failed " + code(e)); });
    }
    // Waits until `count` lines came.
    bool waitFor(int count)
    {
        // More lines than asked for also end the wait. Tests that must rule out an extra signal
        // compare the whole list afterwards, some of them after a further pause.
        return waitUntil([&] { return lines.size() >= count; }, kAnswerLimitMs);
    }

    QStringList lines;
};

// The folders whose listings are in the cache, of those given.
QStringList cachedFolders(const QString &repo_id, const QStringList &folders)
{
    // The result keeps the order of `folders`, so a test can compare it directly with a list
    // written in the order of kFolders.
    QStringList out;
    for (const QString &folder : folders) {
        // The second half of the pair tells whether a listing is cached. The listing itself is not
        // looked at, so an empty one counts as cached, which plantListings needs.
        if (DirentsCache::instance()->getCachedDirents(repo_id, folder).second)
            out << folder;
    }
    return out;
}

// A fixed test clock for the listing and password caches while it lives.
struct TestClock {
    // Milliseconds. The caches read this field through the lambda at each call, so a test moves
    // the time simply by assigning to it.
    qint64 now = 1700000000000;
    TestClock()
    {
        // The lambda keeps a pointer to this object, so the clock has to be taken back in the
        // destructor, before that pointer goes stale.
        setFileBrowserClockForTests([this] { return now; });
    }
    ~TestClock() { setFileBrowserClockForTests({}); }
};

// The set holds the root, a folder, its subfolder, a folder that resetTree does not create, and a
// sibling. An operation that expires too much or too little thus shows up as a wrong remainder.
// Expected lists must keep this order.
const QStringList kFolders = {"/", "/a", "/a/b", "/a/new", "/docs"};

// The automatic upload watches the copy as that library file.
bool isWatched(const QString &local, const QString &repo_id, const QString &path)
{
    // Both the record and the running watch are checked: a record alone would not show that edits
    // of the local copy are noticed.
    AutoUpdateManager::WatchInfo info;
    return AutoUpdateManager::instance()->watchInfo(local, &info) && info.repo_id == repo_id &&
           info.path == path && AutoUpdateManager::instance()->isWatching(local);
}

// Waits for the task's one end; `ok` gets its success.
bool waitForEnd(FileNetworkTask *task, bool *ok)
{
    // The flag is shared with the connection because the task may still end after this function
    // gave up waiting. Call this before control returns to the event loop once the task runs, or
    // its signal may already have passed.
    auto ended = std::make_shared<bool>(false);
    QObject::connect(task, &FileNetworkTask::finished, task, [ended, ok](bool success) {
        *ended = true;
        *ok = success;
    });
    // On a timeout `ok` keeps its old value, so callers test the return value first, as in
    // `waitForEnd(task, &ok) && ok`.
    return waitUntil([&] { return *ended; }, kReplyLimitMs);
}

} // namespace

// All tests share one fixture with its server, daemon and data manager, built in initTestCase.
// What a test leaves behind in requests, faults, files, message boxes and cached listings is put
// back by init before the next one. Most tests then record signals with Signals, make one call,
// and check the signals, the server's request log and the remaining cached listings.
class DataManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void listingsGoThroughTheCache();
    void namesThatAreNoFileNamesAreDropped();
    void listingsForgetChanges();
    void operations_data();
    void operations();
    void shareLinkPathIsEncoded();
    void copyWithinOneLibrary();
    void copyAcrossLibrariesPolls();
    void oneEntryFallback();
    void oneEntryFallbackThirdFails();
    void moveExpiresItsSource();
    void slowServerAnswersOncePerTask();
    void subLibrary();
    void passwordsLastHalfAnHour();
    void downloadIsRecorded();
    void downloadRecordedWhenTheLibraryFetchFails();
    void uploadExpiresItsFolder();
    void folderAndSeveralFilesUpload();
    void tasksCancelWithTheDataManager();

private:
    // This is the applet's own data manager, and it outlives the single tests. Each test therefore
    // keeps its Signals on the stack, whose end also ends the connections.
    DataManager *data() { return (*f_->applet)->dataManager(); }
    // The library's files anew: /a/f.txt, /a/g.txt, /a/b/x.txt, /a/b/y.txt,
    // /docs/d.txt.
    void resetTree(const QString &repo_id)
    {
        // The contents matter to downloadIsRecorded: it expects "f" in the local copy of /a/f.txt
        // and a recorded size of 1.
        f_->commitTree(repo_id, {{{"a", "f.txt"}, "f"},
                                 {{"a", "g.txt"}, "g"},
                                 {{"a", "b", "x.txt"}, "x"},
                                 {{"a", "b", "y.txt"}, "y"},
                                 {{"docs", "d.txt"}, "d"}});
    }
    // Puts empty, writable listings straight into the cache without asking the server. The folders
    // that are missing afterwards are those the tested operation expired. Existence on the server
    // plays no part, so /a/new can be planted too.
    void plantListings(const QString &repo_id)
    {
        for (const QString &folder : kFolders)
            DirentsCache::instance()->saveCachedDirents(repo_id, folder, false, {});
    }
    // The last request the server logged, as receivedLine gives it, with the
    // library ids as "<lib>" and "<other>".
    // The account's avatar is fetched whenever its account info comes in,
    // which may be at any time; it is not a request of the data manager.
    QString lastRequest()
    {
        const QJsonArray log = f_->server.requests();
        // Walks back from the newest entry. The iterator is decremented before it is read, because
        // end() itself must not be dereferenced; with an empty log the loop does not run and the
        // result is an empty string.
        for (auto it = log.end(); it != log.begin();) {
            QString line = receivedLine((--it)->toObject());
            if (line.startsWith("GET ") && line.contains("/avatars/"))
                continue;
            // The ids are known only after the libraries were made, while the rows of
            // operations_data are fixed text, so the ids are replaced by names.
            return line.replace(lib_, "<lib>").replace(other_, "<other>");
        }
        return QString();
    }
    // Gives the matching requests, oldest first, with the real library ids left in, unlike
    // lastRequest. The text may match anywhere in the line, so pass a part of the path that no
    // other request contains.
    QStringList requestsOf(const QString &endpoint_path)
    {
        QStringList out;
        for (const QJsonValue &v : f_->server.requests()) {
            const QString line = receivedLine(v.toObject());
            if (line.contains(endpoint_path))
                out << line;
        }
        return out;
    }

    std::unique_ptr<LibraryFixture> f_;
    QString lib_, other_;
};

void DataManagerTest::initTestCase()
{
    // The order counts: the users must exist before a library can belong to one, and start() is
    // given the id that makeLibrary returned. `other_` is not among the planted libraries.
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    lib_ = f_->makeLibrary(kAlice, "lib");
    other_ = f_->makeLibrary(kAlice, "other");
    QVERIFY(f_->start({f_->planted(lib_, "lib", kAlice)}) && f_->settle());
}

void DataManagerTest::init()
{
    if (!f_)
        return;
    f_->boxes.texts.clear();
    f_->server.reset();
    // With "polls" at 0 a copy or move task is reported done at the first progress query. This
    // also undoes the value set by copyAcrossLibrariesPolls.
    f_->server.control("POST", "/tasks", compact({{"polls", 0}, {"fail", false}}));
    resetTree(lib_);
    f_->commitTree(other_, {{{"in", "o.txt"}, "o"}});
    // The listing cache is one object for the whole process, so a listing from the test before
    // could still be fresh and hide a missing request. Both libraries are cleared because the
    // moves and copies touch both.
    for (const QString &id : {lib_, other_}) {
        for (const QString &folder : kFolders)
            DirentsCache::instance()->expireCachedDirents(id, folder);
    }
}

void DataManagerTest::cleanupTestCase()
{
    f_.reset();
}

void DataManagerTest::listingsGoThroughTheCache()
{
    Signals s(data());
    QList<NimbDirent> dirents;
    // Starts as true so that the false read later is known to come from the cached listing and not
    // from the initial value.
    bool readonly = true;
    QVERIFY(!data()->getDirents(lib_, "/a", &dirents, &readonly));
    QVERIFY(readonly);

    data()->getDirentsFromServer(lib_, "/a");
    QVERIFY(s.waitFor(1));
    QCOMPARE(s.lines.last(), "listed " + lib_ + " /a rw b,f.txt,g.txt");
    QVERIFY(data()->getDirents(lib_, "/a", &dirents, &readonly));
    QVERIFY(!readonly);
    QCOMPARE(dirents.size(), 3);
    // Still one request: neither the miss before the listing nor the hit after it made getDirents
    // ask the server.
    QCOMPARE(f_->endpointCount("dir-list"), 1);

    // A failure names the library and the folder, and caches nothing.
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"status", 500}, {"times", 1}}));
    data()->getDirentsFromServer(lib_, "/docs");
    QVERIFY(s.waitFor(2));
    QCOMPARE(s.lines.last(), "listing failed 500 " + lib_ + " /docs");
    QVERIFY(!data()->getDirents(lib_, "/docs", &dirents, &readonly));
}

void DataManagerTest::namesThatAreNoFileNamesAreDropped()
{
    // Six entries, of which four are no file names: the empty one, ".", ".." and "a/b". "..kept"
    // begins with dots but is an ordinary name, so a check by prefix would wrongly drop it.
    const QByteArray body = R"([{"type": "file", "name": "", "id": "1", "size": 1},
        {"type": "dir", "name": ".", "id": "2"}, {"type": "dir", "name": "..", "id": "3"},
        {"type": "file", "name": "a/b", "id": "4", "size": 1},
        {"type": "file", "name": "kept.txt", "id": "6", "size": 1},
        {"type": "dir", "name": "..kept", "id": "7"}])";
    // The server answers one listing with this body and status 200, so the names reach the data
    // manager as a regular, successful answer.
    f_->server.fault(compact({{"endpoint", "dir-list"},
                              {"status", 200},
                              {"body", QString::fromUtf8(body)},
                              {"headers", QJsonObject{{"oid", QString(40, '0')}}},
                              {"times", 1}}));
    Signals s(data());
    MessageLog log;
    data()->getDirentsFromServer(lib_, "/a");
    QVERIFY(s.waitFor(1));
    QCOMPARE(s.lines, QStringList{"listed " + lib_ + " /a rw kept.txt,..kept"});
    // One message covers the whole listing and gives the count, 6 - 2 = 4, instead of one message
    // for each name.
    QCOMPARE(log.countContaining("[DataManager] dropped 4 entries of folder /a"), 1);
    QList<NimbDirent> cached;
    bool readonly = false;
    // The cached listing must be the filtered one as well, or the dropped names would come back at
    // the next cache hit.
    QVERIFY(data()->getDirents(lib_, "/a", &cached, &readonly));
    QCOMPARE(cached.size(), 2);
}

// The browser lists a folder as "/docs/" while a change in it expires
// "/docs": one folder. A listing asked for before a change and answered
// after it is shown but not cached.
void DataManagerTest::listingsForgetChanges()
{
    Signals s(data());
    QList<NimbDirent> dirents;
    bool readonly = false;
    data()->getDirentsFromServer(lib_, "/docs/");
    QVERIFY(s.waitFor(1));
    QVERIFY(data()->getDirents(lib_, "/docs/", &dirents, &readonly));
    // The removal works out the parent "/docs" from the file's path, while the listing was stored
    // for "/docs/". The lookup below misses only if both spellings lead to the same cache entry.
    data()->removeDirent(lib_, "/docs/d.txt", true);
    QVERIFY(s.waitFor(2));
    QCOMPARE(s.lines.last(), QString("removed /docs/d.txt"));
    QVERIFY(!data()->getDirents(lib_, "/docs/", &dirents, &readonly));

    // The long delay holds the listing's answer back until the faults are deleted below, so the
    // rename is sure to finish in between.
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"delay", 60}, {"times", 1}}));
    data()->getDirentsFromServer(lib_, "/a/");
    // The count is 2 because /docs/ was listed before. Without this wait the rename could reach
    // the server first, and the listing would no longer be one asked for before the change.
    QVERIFY(waitUntil([&] { return f_->endpointCount("dir-list") == 2; }, kAnswerLimitMs));
    data()->renameDirent(lib_, "/a/f.txt", "f2.txt", true);
    QVERIFY(s.waitFor(3));
    QCOMPARE(s.lines.last(), QString("renamed /a/f.txt f2.txt"));
    // Taking the fault away lets the held answer come, after the rename has already expired the
    // folder.
    f_->server.control("DELETE", "/faults");
    QVERIFY(s.waitFor(4));
    // The names are left out of the comparison: whether the answer shows f.txt or f2.txt depends
    // on when the server read the folder.
    QVERIFY(s.lines.last().startsWith("listed " + lib_ + " /a/ rw "));
    QVERIFY(!data()->getDirents(lib_, "/a", &dirents, &readonly));

    // The next answer, asked for after the change, is cached.
    data()->getDirentsFromServer(lib_, "/a/");
    QVERIFY(s.waitFor(5));
    QCOMPARE(s.lines.last(), "listed " + lib_ + " /a/ rw b,f2.txt,g.txt");
    QVERIFY(data()->getDirents(lib_, "/a", &dirents, &readonly));
}

// Each row holds the call as words separated by blanks, the request as lastRequest writes it, the
// one expected signal line and the folders whose listings must be gone. Paths and names in `op`
// must not contain blanks, since operations() splits there.
void DataManagerTest::operations_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("expired");
    // The new folder's own path expires along with its parent, so an old listing kept under that
    // path is not shown for the new folder.
    QTest::newRow("new folder") << "mkdir /a/new"
                                << "POST /api2/repos/<lib>/dir/ ?p=/a/new "
                                   "form:create_parents=false&operation=mkdir"
                                << "created /a/new" << QStringList{"/a", "/a/new"};
    QTest::newRow("lock") << "lock /a/f.txt"
                          << "PUT /api2/repos/<lib>/file/ form:operation=lock&p=/a/f.txt"
                          << "locked /a/f.txt" << QStringList{"/a"};
    // Renaming a file changes just the listing it stands in: /a/b goes, while /a, which shows b
    // unchanged, stays.
    QTest::newRow("rename file") << "rename /a/b/x.txt x2.txt file"
                                 << "POST /api2/repos/<lib>/file/ ?p=/a/b/x.txt "
                                    "form:newname=x2.txt&operation=rename"
                                 << "renamed /a/b/x.txt x2.txt" << QStringList{"/a/b"};
    // For a folder two listings are wrong afterwards: /a still shows the old name, and /a/b is
    // stored under a path that no longer exists.
    QTest::newRow("rename folder") << "rename /a/b b2 dir"
                                   << "POST /api2/repos/<lib>/dir/ ?p=/a/b "
                                      "form:newname=b2&operation=rename"
                                   << "renamed /a/b b2" << QStringList{"/a", "/a/b"};
    QTest::newRow("delete file") << "delete /docs/d.txt file"
                                 << "DELETE /api2/repos/<lib>/file/ ?p=/docs/d.txt"
                                 << "removed /docs/d.txt" << QStringList{"/docs"};
    // The parent of a top-level folder is "/", not an empty path; an empty one would leave the
    // root listing in the cache.
    QTest::newRow("delete folder") << "delete /docs dir"
                                   << "DELETE /api2/repos/<lib>/dir/ ?p=/docs"
                                   << "removed /docs" << QStringList{"/", "/docs"};
    QTest::newRow("delete many") << "delete-many /a/b x.txt,y.txt"
                                 << "DELETE /api/v2.1/repos/batch-delete-item/"
                                 << "removed /a/b x.txt,y.txt" << QStringList{"/a", "/a/b"};
}

void DataManagerTest::operations()
{
    QFETCH(QString, op);
    QFETCH(QString, request);
    QFETCH(QString, signal);
    QFETCH(QStringList, expired);
    // The same folders are planted for both libraries, which shows that an expiry is bound to the
    // library id and not to the path alone.
    plantListings(lib_);
    plantListings(other_);
    Signals s(data());
    const QStringList w = op.split(' ');
    if (w[0] == "mkdir")
        data()->createDirectory(lib_, w[1]);
    else if (w[0] == "lock")
        data()->lockFile(lib_, w[1], true);
    else if (w[0] == "rename")
        data()->renameDirent(lib_, w[1], w[2], w[3] == "file");
    else if (w[0] == "delete")
        data()->removeDirent(lib_, w[1], w[2] == "file");
    else
        data()->removeDirents(lib_, w[1], w[2].split(','));
    QVERIFY(s.waitFor(1));
    // Comparing the whole list also rules out a failure signal or a second success signal that
    // came before the wait ended.
    QCOMPARE(s.lines, QStringList{signal});
    QCOMPARE(lastRequest(), request);
    // Removing from a copy of kFolders keeps its order, which cachedFolders uses too.
    QStringList kept = kFolders;
    for (const QString &folder : expired)
        kept.removeOne(folder);
    QCOMPARE(cachedFolders(lib_, kFolders), kept);
    QCOMPARE(cachedFolders(other_, kFolders), kFolders);
    // The lock is read straight from the daemon's database, where the path stands without its
    // leading slash. The final 1 is the locked_by_me column.
    if (w[0] == "lock") {
        // The daemon knows at once.
        QCOMPARE(query(QDir(f_->cfg()->nimbrelDir()).filePath("filelocks.db"),
                       "SELECT repo_id, path, locked_by_me FROM ServerLockedFiles"),
                 QStringList{lib_ + "|a/f.txt|1"});
    }
}

void DataManagerTest::shareLinkPathIsEncoded()
{
    Signals s(data());
    // The name is chosen for its characters: the blank becomes %20, the slash %2F, the letter ü
    // its two UTF-8 bytes %C3%BC, and the ampersand %26. Sent plainly, the ampersand would end the
    // path parameter.
    data()->shareDirent(lib_, "/a b/ü&.txt", true);
    QVERIFY(s.waitFor(1));
    // The signal hands back the path in its encoded form. The link is empty here, hence the blank
    // at the end.
    QCOMPARE(s.lines, QStringList{"shared %2Fa%20b%2F%C3%BC%26.txt "});
    const QJsonObject entry = f_->server.requests().last().toObject();
    // The raw query is compared because receivedLine shows decoded values, in which a wrong
    // encoding could not be seen.
    QCOMPARE(entry.value("raw_query").toString(),
             "repo_id=" + lib_ + "&path=%2Fa%20b%2F%C3%BC%26.txt");
}

void DataManagerTest::copyWithinOneLibrary()
{
    plantListings(lib_);
    Signals s(data());
    // The number beside each name is 0 for a file and 1 for a folder. The names go out sorted, so
    // "b" comes before "f.txt" in the body although it is given second.
    data()->copyDirents(lib_, "/a", {{"f.txt", 0}, {"b", 1}}, lib_, "/docs");
    QVERIFY(s.waitFor(1));
    QCOMPARE(s.lines, QStringList{"copied " + lib_});
    QCOMPARE(lastRequest(), QString("POST /api/v2.1/repos/sync-batch-copy-item/"));
    // The body is compared as text, with its keys in alphabetical order. One arg() fills both %1,
    // as source and target are the same library.
    QCOMPARE(f_->server.requests().last()["body"].toString(),
             QString(R"({"dst_parent_dir":"/docs","dst_repo_id":"%1","src_dirents":["b","f.txt"],)"
                     R"("src_parent_dir":"/a","src_repo_id":"%1"})")
                 .arg(lib_));
    // A copy changes no listing this client holds.
    QCOMPARE(cachedFolders(lib_, kFolders), kFolders);
    // Longer than the progress timer's interval of 1000 ms, so a timer started by mistake would
    // have sent at least one query by now.
    QTest::qWait(1500);
    QCOMPARE(f_->endpointCount("copy-move-progress"), 0);
}

void DataManagerTest::copyAcrossLibrariesPolls()
{
    // Two progress queries are answered as unfinished and the third as done, which gives the three
    // queries counted below.
    f_->server.control("POST", "/tasks", compact({{"polls", 2}}));
    Signals s(data());
    data()->copyDirents(lib_, "/a", {{"f.txt", 0}}, other_, "/in");
    // Waits until the first copy has reached the server, so the next call surely meets a running
    // operation.
    QVERIFY(waitUntil([&] { return f_->endpointCount("async-batch-copy") == 1; }, kAnswerLimitMs));
    // One at a time.
    data()->copyDirents(lib_, "/a", {{"g.txt", 0}}, lib_, "/docs");
    QCOMPARE(f_->boxes.texts,
             QStringList{"Another copy or move operation is in progress. Please wait until it "
                         "finishes."});
    QVERIFY(s.waitFor(1));
    QCOMPARE(s.lines, QStringList{"copied " + other_});
    QCOMPARE(f_->endpointCount("copy-move-progress"), 3);
    // The refused copy would have used this endpoint, since it stays within one library; no
    // request for it was sent.
    QCOMPARE(f_->endpointCount("sync-batch-copy"), 0);
    QCOMPARE(data()->findChild<QTimer *>("progressTimer")->interval(), 1000);
    // The timer has to stop once the copy is done, or it would go on asking about a finished task.
    QVERIFY(!data()->findChild<QTimer *>("progressTimer")->isActive());
    QVERIFY(!f_->fileId(other_, "in/f.txt").isEmpty());
}

void DataManagerTest::oneEntryFallback()
{
    // The 404 tells the client that the server has no batch call for this, and it then sends the
    // entries singly. No "times" is given, so the fault lasts for the whole test.
    f_->server.fault(compact({{"endpoint", "async-batch-copy"}, {"status", 404}}));
    Signals s(data());
    MessageLog log;
    data()->copyDirents(lib_, "/a", {{"g.txt", 0}, {"b", 1}, {"f.txt", 0}}, other_, "/in");
    QVERIFY(s.waitFor(1));
    // One of the three entries is done, but the operation as a whole still runs, so this copy is
    // refused with a message box.
    data()->copyDirents(lib_, "/a", {{"g.txt", 0}}, lib_, "/docs");
    QCOMPARE(f_->boxes.texts.size(), 1);
    QVERIFY(s.waitFor(3));
    // Leaves time for a further progress tick, so that a fourth signal would be in the list
    // compared next.
    QTest::qWait(1500);
    QCOMPARE(s.lines, QStringList(3, "copied " + other_));
    // One entry at a time, in ascending order of name.
    QStringList items;
    // Picks the single-entry requests out of the log and writes each as name, type, operation,
    // source folder and target folder. The entries were handed over as g.txt, b, f.txt, so the
    // order checked here is not merely the order of the call.
    for (const QJsonValue &v : f_->server.requests()) {
        const QJsonObject form = v["form"].toObject();
        if (v["path"].toString().endsWith("/copy-move-task/"))
            items << QStringList{form["src_dirent_name"].toString(), form["dirent_type"].toString(),
                                 form["operation"].toString(), form["src_parent_dir"].toString(),
                                 form["dst_parent_dir"].toString()}
                         .join(' ');
    }
    QCOMPARE(items, QStringList(
                        {"b DIR copy /a /in", "f.txt FILE copy /a /in", "g.txt FILE copy /a /in"}));
    // The fallback is chosen once for the whole operation, so the message appears once although
    // three entries follow.
    QCOMPARE(log.count("new async copy API is not available on server, use old async copy single "
                       "item API"),
             1);
    // The folder is sent as one entry, and its file b/x.txt must have come along with it.
    for (const char *name : {"in/b/x.txt", "in/f.txt", "in/g.txt"})
        QVERIFY2(!f_->fileId(other_, name).isEmpty(), name);
}

void DataManagerTest::oneEntryFallbackThirdFails()
{
    f_->server.fault(compact({{"endpoint", "async-batch-move"}, {"status", 404}}));
    Signals s(data());
    // Connected after Signals made its own connection, and slots run in the order of connection,
    // so `lines` already holds the new line here. The count is thus 2 at the second success, and
    // the fault hits the third entry.
    connect(data(), &DataManager::moveDirentsSuccess, &s, [&] {
        if (s.lines.count("moved " + other_) == 2)
            f_->server.fault(
                compact({{"endpoint", "copy-move-task"}, {"status", 500}, {"times", 1}}));
    });
    data()->moveDirents(lib_, "/a", {{"g.txt", 0}, {"b", 1}, {"f.txt", 0}}, other_, "/in");
    QVERIFY(s.waitFor(3));
    QCOMPARE(s.lines, QStringList({"moved " + other_, "moved " + other_, "move failed 500"}));
    // Three requests for three entries: the failed one is not sent again.
    QCOMPARE(requestsOf("/copy-move-task/").size(), 3);
    // In order of name g.txt comes last, after b and f.txt, so it is the entry that failed. It
    // must be absent from the target and still present in the source.
    QVERIFY(f_->fileId(other_, "in/g.txt").isEmpty());
    QVERIFY(!f_->fileId(lib_, "a/g.txt").isEmpty());
    // The next operation is accepted.
    data()->copyDirents(lib_, "/a", {{"g.txt", 0}}, lib_, "/docs");
    QVERIFY(s.waitFor(4));
    QCOMPARE(s.lines.last(), "copied " + lib_);
    QVERIFY(f_->boxes.texts.isEmpty());
}

void DataManagerTest::moveExpiresItsSource()
{
    // The first round moves within one library, the second across two, since these take different
    // requests but must expire the same listing.
    for (const bool across : {false, true}) {
        // The first round moved x.txt away, so the second needs the files anew.
        resetTree(lib_);
        plantListings(lib_);
        plantListings(other_);
        Signals s(data());
        data()->moveDirents(lib_, "/a/b", {{"x.txt", 0}}, across ? other_ : lib_,
                            across ? "/" : "/docs");
        QVERIFY(s.waitFor(1));
        QCOMPARE(s.lines, QStringList{"moved " + (across ? other_ : lib_)});
        // Just the source folder /a/b is missing. The target's listing stays cached: /docs in the
        // first round, and / of the other library in the second.
        QCOMPARE(cachedFolders(lib_, kFolders), QStringList({"/", "/a", "/a/new", "/docs"}));
        QCOMPARE(cachedFolders(other_, kFolders), kFolders);
    }
}

void DataManagerTest::slowServerAnswersOncePerTask()
{
    // Every progress answer takes longer than a tick: without a limit a
    // second query would be sent for each task and report it done again.
    f_->server.fault(compact({{"endpoint", "copy-move-progress"}, {"delay", 2.5}}));
    // Without the batch call the two files become two server tasks, one after the other. Each
    // progress answer takes 2.5 seconds, so two more ticks of the one-second timer pass while a
    // query is still out.
    f_->server.fault(compact({{"endpoint", "async-batch-copy"}, {"status", 404}}));
    Signals s(data());
    data()->copyDirents(lib_, "/a", {{"f.txt", 0}, {"g.txt", 0}}, other_, "/in");
    QVERIFY(s.waitFor(2));
    // Whatever was still out has answered meanwhile.
    QTest::qWait(6000);
    // One success for each file and no more, although several ticks fell into the waiting time of
    // each query.
    QCOMPARE(s.lines, QStringList(2, "copied " + other_));
    QCOMPARE(requestsOf("/copy-move-task/").size(), 2);
}

void DataManagerTest::subLibrary()
{
    Signals s(data());
    // The trailing slash must be gone both from the request and from the parent path in the
    // signal.
    data()->createSubrepo("docs sub", lib_, "/docs/");
    QVERIFY(s.waitFor(1));
    QCOMPARE(s.lines, QStringList{"sub-library docs sub of " + lib_ + ":/docs (" + lib_ + ")"});
    const QStringList sent = requestsOf("/dir/sub_repo/");
    QCOMPARE(sent,
             QStringList{"GET /api2/repos/" + lib_ + "/dir/sub_repo/ ?name=docs sub&p=/docs"});
    // The library list does not know it yet: it is fetched.
    QCOMPARE(f_->endpointCount("repo-get"), 1);

    // Empties the request log, so that requestsOf sees just the requests of the call that follows.
    f_->server.reset();
    data()->createSubrepo("docs sub", lib_, "/docs");
    QVERIFY(s.waitFor(2));
    // The path without the trailing slash leads to the very same request as the one with it.
    QCOMPARE(requestsOf("/dir/sub_repo/"), sent);

    f_->server.reset();
    // For the root the slash is the whole path and must stay; cutting it off would send an empty
    // `p`.
    data()->createSubrepo("all", lib_, "/");
    QVERIFY(s.waitFor(3));
    QCOMPARE(requestsOf("/dir/sub_repo/"),
             QStringList{"GET /api2/repos/" + lib_ + "/dir/sub_repo/ ?name=all&p=/"});
}

void DataManagerTest::passwordsLastHalfAnHour()
{
    TestClock clock;
    const qint64 t = clock.now;
    QVERIFY(!data()->isRepoPasswordSet(lib_));
    data()->setRepoPasswordSet(lib_, "pw");
    // Half an hour is 30 * 60 * 1000 = 1800000 ms, so this is the last millisecond at which the
    // password counts as set.
    clock.now = t + 1799999;
    QVERIFY(data()->isRepoPasswordSet(lib_));
    QCOMPARE(DataManager::passwords_cache_.value(lib_).password, QString("pw"));
    // At exactly half an hour it is expired. The query one millisecond earlier did not prolong it:
    // the term runs from when the password was set.
    clock.now = t + 1800000;
    QVERIFY(!data()->isRepoPasswordSet(lib_));
    data()->setRepoPasswordSet(lib_, "pw2");
    // The second password was set at t + 1800000, so its term ends at t + 3600000. Setting a
    // password again starts a full new term.
    clock.now = t + 3599999;
    QVERIFY(data()->isRepoPasswordSet(lib_));
    clock.now = t + 3600000;
    QVERIFY(!data()->isRepoPasswordSet(lib_));
}

void DataManagerTest::downloadIsRecorded()
{
    const QString path = "/a/f.txt";
    const QString local = DataManager::getLocalCacheFilePath(lib_, path);
    // Opened twice while it runs: one task, one recording.
    FileDownloadTask *task = data()->createDownloadTask(lib_, path);
    // A second request for the same file while the first still runs gives back the same task. The
    // test does not start it, unlike the upload tasks below.
    QCOMPARE(data()->createDownloadTask(lib_, path), task);
    QCOMPARE(task->localFilePath(), local);
    bool ok = false;
    QVERIFY(waitForEnd(task, &ok) && ok);
    FileCache::CacheEntry row;
    // The row may come later than the task's end, because the library is fetched first to learn
    // its head commit.
    QVERIFY(waitUntil([&] { return FileCache::instance()->getCacheEntry(lib_, path, &row); },
                      kAnswerLimitMs));
    QCOMPARE(TestHome::readFile(local), QByteArray("f"));
    // The row names the version that was downloaded, so an unedited copy
    // opens without a new download.
    QCOMPARE(row.file_id, f_->fileId(lib_, path.mid(1)));
    QCOMPARE(data()->getLocalCachedFile(lib_, path, row.file_id), local);
    const QString head =
        f_->server.controlObject("GET", "/repos/" + lib_).value("head_commit_id").toString();
    QVERIFY(!head.isEmpty());
    QCOMPARE(row.commit_id, head);
    QCOMPARE(row.account_sig, f_->alice.getSignature());
    QCOMPARE(row.nimbrel_size, qint64(1));
    QVERIFY(isWatched(local, lib_, path));
    // One fetch of the library, though the download was asked for twice.
    QCOMPARE(f_->endpointCount("repo-get"), 1);

    // A failed download records nothing and leaves no copy.
    FileDownloadTask *failed = data()->createDownloadTask(lib_, "/a/missing.txt");
    QVERIFY(waitForEnd(failed, &ok) && !ok);
    QVERIFY(!FileCache::instance()->getCacheEntry(lib_, "/a/missing.txt", &row));
    QVERIFY(!QFile::exists(DataManager::getLocalCacheFilePath(lib_, "/a/missing.txt")));
    // The count has not moved: a failed download does not fetch the library.
    QCOMPARE(f_->endpointCount("repo-get"), 1);
}

void DataManagerTest::downloadRecordedWhenTheLibraryFetchFails()
{
    const QString path = "/docs/d.txt";
    // Fetching the library serves just to learn the commit. If it fails, the copy is still
    // recorded and watched, with an empty commit id.
    f_->server.fault(compact({{"endpoint", "repo-get"}, {"status", 500}, {"times", 1}}));
    FileDownloadTask *task = data()->createDownloadTask(lib_, path);
    bool ok = false;
    QVERIFY(waitForEnd(task, &ok) && ok);
    FileCache::CacheEntry row;
    QVERIFY(waitUntil([&] { return FileCache::instance()->getCacheEntry(lib_, path, &row); },
                      kAnswerLimitMs));
    QCOMPARE(row.commit_id, QString());
    QCOMPARE(row.file_id, f_->fileId(lib_, path.mid(1)));
    QVERIFY(isWatched(DataManager::getLocalCacheFilePath(lib_, path), lib_, path));
}

void DataManagerTest::uploadExpiresItsFolder()
{
    plantListings(lib_);
    const QString file = f_->home.path("up.txt");
    writeLocalFile(file, "u");
    // The last argument says whether an existing file is overwritten. False makes it an upload,
    // which useUpload() reports; true, further down, makes it an update.
    FileUploadTask *task = data()->createUploadTask(lib_, "/a", file, "c1", "up.txt", false);
    QVERIFY(task->useUpload());
    QCOMPARE(task->parentCommitId(), QString("c1"));
    task->start();
    bool ok = false;
    QVERIFY(waitForEnd(task, &ok) && ok);
    QVERIFY(!f_->fileId(lib_, "a/up.txt").isEmpty());
    // Just /a, the folder that received the file, has lost its listing; its parent and its
    // subfolders keep theirs.
    QCOMPARE(cachedFolders(lib_, kFolders), QStringList({"/", "/a/b", "/a/new", "/docs"}));

    // A failed upload changes no listing; an overwrite updates.
    plantListings(lib_);
    // An overwrite asks for an update link, so this fault hits the second task.
    f_->server.fault(compact({{"endpoint", "update-link"}, {"status", 500}, {"times", 1}}));
    FileUploadTask *update = data()->createUploadTask(lib_, "/a", file, "", "up.txt", true);
    QVERIFY(!update->useUpload());
    update->start();
    QVERIFY(waitForEnd(update, &ok) && !ok);
    QCOMPARE(cachedFolders(lib_, kFolders), kFolders);

    // A path that does not exist is a file upload, which fails as one.
    FileUploadTask *missing =
        data()->createUploadTask(lib_, "/a", f_->home.path("gone.txt"), "", "gone.txt", false);
    QVERIFY(!qobject_cast<FileUploadDirectoryTask *>(missing));
    // The error text is read after the end, so the task must not delete itself; the test deletes
    // it instead.
    missing->setAutoDelete(false);
    missing->start();
    QVERIFY(waitForEnd(missing, &ok) && !ok);
    QCOMPARE(missing->errorString(), QString("File does not exist"));
    delete missing;
}

// A local folder goes up with what it holds, whatever commit and overwrite
// say; several files of one folder go up as one task; both expire the
// folder they went into.
void DataManagerTest::folderAndSeveralFilesUpload()
{
    QDir home(f_->home.path(""));
    QVERIFY(home.mkpath("pics/inner"));
    writeLocalFile(f_->home.path("pics/p.txt"), "p");
    writeLocalFile(f_->home.path("pics/inner/q.txt"), "q");
    plantListings(lib_);
    // The commit "c1" and the overwrite flag are passed on purpose, though neither has a bearing
    // on a folder: the local path decides that the task is a folder upload.
    FileUploadTask *folder =
        data()->createUploadTask(lib_, "/docs", f_->home.path("pics"), "c1", "pics", true);
    QVERIFY(qobject_cast<FileUploadDirectoryTask *>(folder));
    folder->start();
    bool ok = false;
    QVERIFY(waitForEnd(folder, &ok) && ok);
    QVERIFY(!f_->fileId(lib_, "docs/pics/p.txt").isEmpty());
    QVERIFY(!f_->fileId(lib_, "docs/pics/inner/q.txt").isEmpty());
    QCOMPARE(cachedFolders(lib_, kFolders), QStringList({"/", "/a", "/a/b", "/a/new"}));

    plantListings(lib_);
    writeLocalFile(f_->home.path("m1.txt"), "1");
    writeLocalFile(f_->home.path("m2.txt"), "2");
    // The names are relative to the local folder given before them. The last argument again says
    // whether to overwrite.
    FileUploadMultipleTask *several = data()->createUploadMultipleTask(
        lib_, "/a/b", f_->home.path(""), {"m1.txt", "m2.txt"}, false);
    several->setAutoDelete(false);
    several->start();
    QVERIFY(waitForEnd(several, &ok) && ok);
    QCOMPARE(several->successfulNames(), QStringList({"m1.txt", "m2.txt"}));
    QVERIFY(!f_->fileId(lib_, "a/b/m2.txt").isEmpty());
    QCOMPARE(cachedFolders(lib_, kFolders), QStringList({"/", "/a", "/a/new", "/docs"}));
    delete several;
}

// The data manager's end cancels what it made and what is still running.
void DataManagerTest::tasksCancelWithTheDataManager()
{
    // Holds back the answer to the download link request, so the task is still running when the
    // data manager's end is announced.
    f_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 30}, {"times", 1}}));
    FileDownloadTask *task = data()->createDownloadTask(lib_, "/a/g.txt");
    // Both checks read the task after it was canceled, so it has to outlive its own end and is
    // deleted by hand.
    task->setAutoDelete(false);
    // The signal is emitted by hand, since the data manager itself belongs to the fixture. The
    // test is declared last, and Qt runs tests in the order of declaration, so no other test
    // follows this announcement.
    Q_EMIT data()->aboutToDestroy();
    // Checked without returning to the event loop: the cancel has to take effect during the
    // signal, because the data manager would be gone right after it.
    QVERIFY(task->isCanceled());
    QCOMPARE(task->error(), FileNetworkTask::TaskCanceled);
    delete task;
}

QTEST_MAIN(DataManagerTest)
#include "test_data_manager.moc"
