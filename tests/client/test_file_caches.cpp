// The file browser's caches and its local file cache, without a server: the
// one-minute listing cache on a test clock, the file index on real SQLite
// files (schema upgrade, rows, the folder query, a database that cannot be
// opened), where a library file's copy lives (hostile ids and paths have
// none), and when a cached copy may be opened.
#include "account-test-support.h"
#include "api-test-support.h"
#include "client-test-support.h"

#include "file-browser/browser-clock.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "utils/paths.h"

#include <QDateTime>

#include <sqlite3.h>

namespace
{

// The tests share this one library id, which serves both as the key of listings and rows and as a
// single folder name below "file-cache". The cachePaths rows join it to a path as it stands, so it
// must hold no slash and must not be a dot name.
const QString kLib = "aaaaaaaa-0000-4000-8000-000000000001";

// Makes the parent folders first, because the cached copies lie several folders deep in a new
// home. An open that fails is passed over in silence and shows up only in the checks that follow.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

// Opens with ReadWrite because setFileTime() needs an open file and WriteOnly alone would empty
// it. Call it after writeFile(), since writing moves the modification time again.
void setMtime(const QString &path, qint64 ms)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(ms), QFileDevice::FileModificationTime);
}

// Runs `sql` on the database at `path`.
bool exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // The && keeps the statement from running when the open failed. The close below runs either
    // way, since SQLite can hand back a handle even for a failed open and accepts a null one.
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Joins just the text columns, so size and mtime need checks of their own. An empty value still
// gets its separator: a row without a commit id ends in "|".
QString rowText(const FileCache::CacheEntry &e)
{
    return QStringList{e.repo_id, e.path, e.account_sig, e.file_id, e.commit_id}.join('|');
}

// A fixed test clock for the listing and password caches while it lives.
struct TestClock {
    // In milliseconds. The installed function reads this field at each call, so a test moves time
    // by assigning to it.
    qint64 now = 1700000000000;
    TestClock()
    {
        // The lambda holds a pointer to this object, so a TestClock has to stay where it was made.
        setFileBrowserClockForTests([this] { return now; });
    }
    // Takes the lambda away before the object it points to is gone; a later test would otherwise
    // read a dead clock.
    ~TestClock() { setFileBrowserClockForTests({}); }
};

// The application object with its folders made (no daemon) and the file
// index open in its data folder.
struct Ground {
    // The order of these members matters: the home has to be in place before the applet is made,
    // and the applet takes the address of boxes.
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    TestHooks hooks;
    Ground()
    {
        // Has to come before start(), which opens the database in this folder and fails when the
        // folder is missing, as indexThatCannotOpen shows.
        applet->configurator()->checkInit();
        // The instance is shared by the whole process, so each Ground starts it again on its own
        // new folder. The exact row counts in the tests depend on beginning with an empty index.
        FileCache::instance()->start(dataDir(), hooks.hooks());
    }
    QString dataDir() { return applet->configurator()->nimbrelDir(); }
    QString indexPath() { return QDir(dataDir()).filePath("autoupdate-cache.db"); }
};

} // namespace

// Qt Test runs the slots in the order declared and calls a test once for each row of its "_data"
// slot. Tests that use Ground build a new one on every call, so rows and copies do not carry over.
class FileCachesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listingLastsOneMinute();
    void listingKeepsAHundredFolders();
    void indexGainsCommitId();
    void indexRows();
    void indexFolderQuery();
    void indexThatCannotOpen();
    void cachePaths_data();
    void cachePaths();
    void cachedCopyChoice_data();
    void cachedCopyChoice();
};

void FileCachesTest::listingLastsOneMinute()
{
    TestHome home;
    TestClock clock;
    DirentsCache *cache = DirentsCache::instance();
    const qint64 t = clock.now;
    // Saved as read-only so that the flag from a hit differs from the false that comes with a
    // miss.
    cache->saveCachedDirents(kLib, "/docs", true, {NimbDirent::file("a.txt", 1)});

    // The last millisecond of the minute: an age of 59999 is still a hit, and 60000 below is
    // already a miss.
    clock.now = t + 59999;
    auto [readonly, dirents] = cache->getCachedDirents(kLib, "/docs");
    QVERIFY(dirents);
    QVERIFY(readonly);
    QCOMPARE(dirents->size(), 1);
    QCOMPARE(dirents->first().name, QString("a.txt"));
    // One folder in every spelling of its path.
    for (const QString &spelling : {"/docs/", "docs", "//docs//"})
        QCOMPARE(cache->getCachedDirents(kLib, spelling).second, dirents);
    // The library id is part of the key, so the same path in another library is a miss.
    QVERIFY(!cache->getCachedDirents("other", "/docs").second);

    clock.now = t + 60000;
    QCOMPARE(cache->getCachedDirents(kLib, "/docs"),
             (std::pair<bool, const QList<NimbDirent> *>(false, nullptr)));

    // Saved again: a new minute from then.
    cache->saveCachedDirents(kLib, "/docs", false, {});
    // The second save was made at t + 60000, so it holds through t + 119999 and is gone at t +
    // 120000. The list saved is empty, yet its lookup is a hit: only a null pointer means a miss.
    clock.now = t + 119999;
    QVERIFY(cache->getCachedDirents(kLib, "/docs").second);
    clock.now = t + 120000;
    QVERIFY(!cache->getCachedDirents(kLib, "/docs").second);

    // The browser lists "/docs/"; a change in it expires "/docs". Each
    // expiry moves the folder's mark, and only that folder's.
    cache->saveCachedDirents(kLib, "/docs/", false, {});
    // Marks are read after the save and before the expiry, so that a difference can come only from
    // the expiry. A folder that was never listed has a mark too.
    const quint64 mark = cache->expiryMark(kLib, "/docs/");
    const quint64 other_mark = cache->expiryMark(kLib, "/other");
    cache->expireCachedDirents(kLib, "/docs");
    // The clock has not moved since the save, so age cannot explain this miss.
    QVERIFY(!cache->getCachedDirents(kLib, "/docs/").second);
    QVERIFY(cache->expiryMark(kLib, "/docs/") != mark);
    QCOMPARE(cache->expiryMark(kLib, "/other"), other_mark);
}

void FileCachesTest::listingKeepsAHundredFolders()
{
    TestHome home;
    // With the clock standing still no listing grows old, so a miss in this test means that the
    // entry was pushed out.
    TestClock clock;
    DirentsCache *cache = DirentsCache::instance();
    auto folder = [](int i) { return QString("/f%1").arg(i); };
    // One save more than the cache holds: the 101st pushes out folder 0, the oldest.
    for (int i = 0; i < 101; ++i)
        cache->saveCachedDirents(kLib, folder(i), false, {});
    QVERIFY(!cache->getCachedDirents(kLib, folder(0)).second);
    // These lookups also count as uses, which leaves the folders in the order 1, 2, ... 100 with 1
    // as the next to go.
    for (int i = 1; i < 101; ++i)
        QVERIFY(cache->getCachedDirents(kLib, folder(i)).second);

    // A folder looked up is used again: the least recently used goes.
    QVERIFY(cache->getCachedDirents(kLib, folder(1)).second);
    // The lookup above made folder 1 the newest, so these two saves push out 2 and 3. If the order
    // of saving decided, 1 and 2 would go instead.
    for (int i = 101; i < 103; ++i)
        cache->saveCachedDirents(kLib, folder(i), false, {});
    QVERIFY(cache->getCachedDirents(kLib, folder(1)).second);
    QVERIFY(!cache->getCachedDirents(kLib, folder(2)).second);
    QVERIFY(!cache->getCachedDirents(kLib, folder(3)).second);
}

void FileCachesTest::indexGainsCommitId()
{
    TestHome home;
    TestHooks hooks;
    QTemporaryDir old_dir, new_dir;
    const QString old_db = old_dir.filePath("autoupdate-cache.db");
    // A database from before the commit_id column, with one row that must survive and two older
    // tables that must be dropped.
    QVERIFY(exec(old_db, "CREATE TABLE FileCacheV2 (repo_id VARCHAR(36), path VARCHAR(4096), "
                         "account_sig VARCHAR(40) NOT NULL, file_id VARCHAR(40) NOT NULL, "
                         "nimbrel_mtime integer NOT NULL, nimbrel_size integer NOT NULL, "
                         "PRIMARY KEY (repo_id, path));"
                         "INSERT INTO FileCacheV2 VALUES ('r', '/a.txt', 'sig', 'f', 5, 6);"
                         "CREATE TABLE FileCache (x); CREATE TABLE FileCacheV1 (x);"));
    {
        // The block ends this cache before query() looks at the upgraded file.
        FileCache cache;
        QVERIFY(cache.start(old_dir.path(), hooks.hooks()));
        const QList<FileCache::CacheEntry> rows = cache.getAllCachedFiles();
        QCOMPARE(rows.size(), 1);
        // The closing "|" shows that the old row got an empty commit id.
        QCOMPARE(rowText(rows.first()), QString("r|/a.txt|sig|f|"));
        QCOMPARE(rows.first().nimbrel_mtime, qint64(5));
        QCOMPARE(rows.first().nimbrel_size, qint64(6));
    }
    QCOMPARE(query(old_db, "SELECT name FROM sqlite_master WHERE type = 'table'"),
             QStringList{"FileCacheV2"});
    // SQLite adds a new column at the end, so commit_id comes last in an upgraded table. A new
    // database must have the same order.
    const QStringList columns = {"0|repo_id",       "1|path",         "2|account_sig", "3|file_id",
                                 "4|nimbrel_mtime", "5|nimbrel_size", "6|commit_id"};
    QCOMPARE(query(old_db, "SELECT cid, name FROM pragma_table_info('FileCacheV2')"), columns);

    // A new database, and then the same one at a second start.
    for (int start = 0; start < 2; ++start) {
        FileCache cache;
        QVERIFY(cache.start(new_dir.path(), hooks.hooks()));
        QCOMPARE(query(new_dir.filePath("autoupdate-cache.db"),
                       "SELECT cid, name FROM pragma_table_info('FileCacheV2')"),
                 columns);
    }
    QVERIFY(hooks.fatal.isEmpty());
}

void FileCachesTest::indexRows()
{
    Ground g;
    FileCache *cache = FileCache::instance();
    const QString copy = g.home.path("copy.txt");
    writeFile(copy, "12345");
    setMtime(copy, 1600000000000);
    // The size and mtime are not passed in: the row takes them from the file at the last argument,
    // which need not lie in the cache folder.
    cache->saveCachedFileId(kLib, "/a.txt", "sig", "f1", "c1", copy);
    writeFile(copy, "1234567");
    setMtime(copy, 1600000001000);
    // Library and path are the key, so this save replaces the first row. The file now has 7 bytes
    // and a time one second later, and both must reach the row.
    cache->saveCachedFileId(kLib, "/a.txt", "sig2", "f2", "c2", copy);

    FileCache::CacheEntry entry;
    QVERIFY(cache->getCacheEntry(kLib, "/a.txt", &entry));
    QCOMPARE(rowText(entry), kLib + "|/a.txt|sig2|f2|c2");
    QCOMPARE(entry.nimbrel_size, qint64(7));
    QCOMPARE(entry.nimbrel_mtime, qint64(1600000001000));

    // Values with quotes stay values.
    const QString quoted = "/it's \"x\"'; DROP TABLE FileCacheV2; --.txt";
    cache->saveCachedFileId(kLib, quoted, "s'g", "f'3", QString(), copy);
    QVERIFY(cache->getCacheEntry(kLib, quoted, &entry));
    // A missing commit id is allowed, unlike a missing signature or file id, and reads back as
    // empty.
    QCOMPARE(rowText(entry), kLib + "|" + quoted + "|s'g|f'3|");

    // No signature or no file id: no row.
    cache->saveCachedFileId(kLib, "/nosig.txt", QString(), "f", "c", copy);
    cache->saveCachedFileId(kLib, "/noid.txt", "sig", QString(), "c", copy);
    // The two are "/a.txt" and the quoted path; neither of the refused saves added a row.
    QCOMPARE(cache->getAllCachedFiles().size(), 2);

    // A miss leaves the entry as it was.
    FileCache::CacheEntry untouched;
    untouched.file_id = "kept";
    QVERIFY(!cache->getCacheEntry(kLib, "/none.txt", &untouched));
    QCOMPARE(untouched.file_id, QString("kept"));

    cache->removeCachedFile(kLib, quoted);
    QCOMPARE(cache->getAllCachedFiles().size(), 1);

    // The rows outlive the process's handle.
    FileCache again;
    QVERIFY(again.start(g.dataDir(), g.hooks.hooks()));
    QVERIFY(again.getCacheEntry(kLib, "/a.txt", &entry));
    QCOMPARE(entry.file_id, QString("f2"));

    // Without an open handle every call answers empty.
    FileCache closed;
    closed.saveCachedFileId(kLib, "/b.txt", "sig", "f", "c", copy);
    QVERIFY(!closed.getCacheEntry(kLib, "/a.txt", &entry));
    QVERIFY(closed.getAllCachedFiles().isEmpty());
    QVERIFY(closed.getCachedFilesForDirectory("sig2", kLib, "/").isEmpty());
}

void FileCachesTest::indexFolderQuery()
{
    Ground g;
    FileCache *cache = FileCache::instance();
    // Chosen to catch a loose match on "/docs": a file one folder deeper, a name that differs only
    // in case, and "/docs_x", which shares the prefix.
    const QStringList paths = {"/docs/a.txt",   "/docs/b.txt",    "/docs/sub/a.txt", "/Docs/a.txt",
                               "/docs_x/a.txt", "/docs/gone.txt", "/top.txt"};
    for (const QString &path : paths) {
        const QString local = DataManager::getLocalCacheFilePath(kLib, path);
        writeFile(local, "x");
        cache->saveCachedFileId(kLib, path, "sig", "f", "c", local);
    }
    cache->saveCachedFileId(kLib, "/docs/other.txt", "other-sig", "f", "c",
                            DataManager::getLocalCacheFilePath(kLib, "/docs/a.txt"));
    // Removed after its row was saved, so the row is still there while the copy is not. The folder
    // query must leave such a row out.
    QFile::remove(DataManager::getLocalCacheFilePath(kLib, "/docs/gone.txt"));

    auto pathsIn = [&](const QString &dir) {
        QStringList out;
        for (const FileCache::CacheEntry &e : cache->getCachedFilesForDirectory("sig", kLib, dir))
            out << e.path;
        // Sorted so that the checks do not depend on the order in which the rows come.
        out.sort();
        return out;
    };
    QCOMPARE(pathsIn("/docs"), (QStringList{"/docs/a.txt", "/docs/b.txt"}));
    QCOMPARE(pathsIn("/docs/"), (QStringList{"/docs/a.txt", "/docs/b.txt"}));
    // The root already ends in a slash, so it must not become "//" in the match, nor bring in the
    // files of its subfolders.
    QCOMPARE(pathsIn("/"), QStringList{"/top.txt"});
    QCOMPARE(pathsIn("/docs/sub"), QStringList{"/docs/sub/a.txt"});
}

void FileCachesTest::indexThatCannotOpen()
{
    TestHome home;
    TestHooks hooks;
    MessageLog log;
    FileCache cache;
    // SQLite can create a missing database file but not the folders above it, so this open is sure
    // to fail.
    const QString missing = home.path("no/such/folder");
    QVERIFY(!cache.start(missing, hooks.hooks()));
    // The fatal hook gets the plain text without the path; the full path goes to the log, which is
    // matched by its start because the reason after the colon may vary.
    QCOMPARE(hooks.fatal, QStringList{"failed to open file cache database"});
    QCOMPARE(log.countStartingWith("failed to open file cache database " + missing +
                                   "/autoupdate-cache.db: "),
             1);
    QVERIFY(cache.getAllCachedFiles().isEmpty());
}

void FileCachesTest::cachePaths_data()
{
    QTest::addColumn<QString>("repo_id");
    QTest::addColumn<QString>("path");
    // Relative to the "file-cache" folder; empty means that there must be no path at all.
    QTest::addColumn<QString>("expected");
    QTest::newRow("a file") << kLib << "/docs/a b.txt" << kLib + "/docs/a b.txt";
    QTest::newRow("one form of the path") << kLib << "docs//a.txt/" << kLib + "/docs/a.txt";
    // Only a whole segment of dots is refused, so names that merely contain ".." must pass.
    QTest::newRow("dots inside names") << kLib << "/..a/b..txt" << kLib + "/..a/b..txt";
    // Nothing that could leave the library's cache folder.
    for (const QString &id : {QString(), QString("."), QString(".."), QString("a/b"),
                              QString("../x"), QString("a") + QChar(0)})
        QTest::newRow(qPrintable("id " + QString(id).replace(QChar(0), "\\0")))
            << id << "/a.txt" << QString();
    // "/a/./b" would stay inside the library's folder but is refused as well: dot segments are
    // rejected, not resolved.
    for (const QString &path : {QString(".."), QString("/../x"), QString("/a/../../b"),
                                QString("/a/./b"), QString("/a") + QChar(0) + "/b"})
        QTest::newRow(qPrintable("path " + QString(path).replace(QChar(0), "\\0")))
            << kLib << path << QString();
}

void FileCachesTest::cachePaths()
{
    QFETCH(QString, repo_id);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    Ground g;
    const QString root = QDir(g.dataDir()).filePath("file-cache");
    const QString got = DataManager::getLocalCacheFilePath(repo_id, path);
    QCOMPARE(got, expected.isEmpty() ? QString() : root + "/" + expected);
    // The folder depends on the id alone. Rows with a bad id all use "/a.txt" and expect no
    // folder; rows with a bad path have a good id, so their folder is still given.
    QCOMPARE(g.applet->dataManager()->getRepoCacheFolder(repo_id),
             expected.isEmpty() && path == "/a.txt" ? QString() : root + "/" + repo_id);
}

void FileCachesTest::cachedCopyChoice_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("row");
    QTest::addColumn<QString>("row_file_id");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("opened");
    // An empty text means that the log is not checked for that row.
    QTest::addColumn<QString>("warning");
    QTest::newRow("no copy") << false << true << "cur"
                             << "" << false << "";
    QTest::newRow("no row") << true << false << ""
                            << "" << false << "No cache db entry for /d/a.txt\n";
    QTest::newRow("current version") << true << true << "cur"
                                     << "" << true << "cache file id matched for /d/a.txt: cur\n";
    QTest::newRow("older, untouched")
        << true << true << "old"
        << "" << false << "cache file is outdated, download newer version: /d/a.txt\n";
    // The server has a newer version, but the copy no longer matches its row, so it counts as
    // edited here and is opened instead of being replaced.
    QTest::newRow("older, mtime changed")
        << true << true << "old"
        << "mtime" << true
        << "cache file is updated locally (mtime changed from 1600000000000 to 1600000005000), "
           "use it: /d/a.txt\n";
    QTest::newRow("older, size changed")
        << true << true << "old"
        << "size" << true
        << "cache file is updated locally (size changed from 5 to 9), use it: /d/a.txt\n";
}

void FileCachesTest::cachedCopyChoice()
{
    QFETCH(bool, copy);
    QFETCH(bool, row);
    QFETCH(QString, row_file_id);
    QFETCH(QString, change);
    QFETCH(bool, opened);
    QFETCH(QString, warning);
    Ground g;
    const QString local = DataManager::getLocalCacheFilePath(kLib, "/d/a.txt");
    // The row must be saved while the copy has its first size and time, 5 bytes and 1600000000000.
    // The removal and the changes come afterwards, so that they show as differences from the row.
    writeFile(local, "12345");
    setMtime(local, 1600000000000);
    if (row)
        FileCache::instance()->saveCachedFileId(kLib, "/d/a.txt", "sig", row_file_id, "c", local);
    if (!copy)
        QFile::remove(local);
    if (change == "size") {
        writeFile(local, "123456789");
        // Writing moved the mtime, so it is set back; otherwise the size would not be the only
        // difference.
        setMtime(local, 1600000000000);
    } else if (change == "mtime") {
        setMtime(local, 1600000005000);
    }
    // Started after the preparations, so that it counts just the messages of the lookup.
    MessageLog log;
    QCOMPARE(g.applet->dataManager()->getLocalCachedFile(kLib, "/d/a.txt", "cur"),
             opened ? local : QString());
    if (!warning.isEmpty())
        QCOMPARE(log.count(warning), 1);
}

QTEST_MAIN(FileCachesTest)
#include "test_file_caches.moc"
