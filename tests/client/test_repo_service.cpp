// The repository list service against the test server and the real daemon:
// when a refresh runs, libraries the server dropped unsynced, sub-folder
// rows pruned and fetched, failures (401, 500 and its retry), the remote
// wipe, a list answering for an account no longer current, and pruning of
// unedited cached copies.
#include "library-test-support.h"

#include "server-api/repo-requests.h"

#include "bramix.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-cache.h"
#include "utils/paths.h"

#include <QTimer>

#include <csignal>

namespace
{

QStringList storedRows(LibraryFixture &f)
{
    return query(f.accountsDb(), "SELECT repo_id, parent_repo_id, parent_path FROM "
                                 "SyncedSubfolder ORDER BY repo_id");
}

ServerRepo subfolder(const QString &id, const QString &parent, const QString &path)
{
    ServerRepo r;
    r.id = id;
    r.name = "sub " + id.left(4);
    r.parent_repo_id = parent;
    r.parent_path = path;
    return r;
}

QTimer *retryTimer()
{
    return RepoService::instance()->findChild<QTimer *>("retryTimer");
}

} // namespace

class RepoServiceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refreshNeedsALoggedInAccount();
    void refreshOnceAtATimeUnlessForced();
    void librariesTheServerDroppedAreUnsynced();
    void subfolderRows();
    void listFailures_data();
    void listFailures();
    void remoteWipe();
    void listOfARemovedAccount_data();
    void listOfARemovedAccount();
    void unmodifiedCacheRemoved();
};

void RepoServiceTest::refreshNeedsALoggedInAccount()
{
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QCOMPARE(applet->accountManager()->start(), 0);
    RefreshLog log;

    // No account, then an account without a token: nothing is sent, and no
    // refresh is left in progress.
    RepoService::instance()->refresh();
    applet->accountManager()->setCurrentAccount(Account(f.alice.serverUrl, kAlice, QString()));
    RepoService::instance()->refresh();
    applet->accountManager()->setCurrentAccount(f.alice);
    QVERIFY(log.refreshAndWait());
    QCOMPARE(f.endpointCount("repos-list"), 1);
    QCOMPARE(log.reports, QStringList{"ok "});
}

void RepoServiceTest::refreshOnceAtATimeUnlessForced()
{
    LibraryFixture f;
    QVERIFY(f.start() && f.settle());
    const QString lib = f.makeLibrary(kAlice, "docs");
    RefreshLog log;
    f.server.fault(compact({{"endpoint", "repos-list"}, {"delay", 60}}));

    RepoService::instance()->refresh();
    QVERIFY(waitUntil([&] { return f.endpointCount("repos-list") == 1; }, kAnswerLimitMs));
    RepoService::instance()->refresh();
    RepoService::instance()->refresh(true);
    QVERIFY(waitUntil([&] { return f.endpointCount("repos-list") == 2; }, kAnswerLimitMs));
    f.server.control("DELETE", "/faults");
    // The first request was replaced: one report, from the second.
    QVERIFY(waitUntil([&] { return !log.reports.isEmpty(); }, kAnswerLimitMs));
    QVERIFY(log.refreshAndWait());
    QCOMPARE(log.reports, QStringList({"ok " + lib, "ok " + lib}));
    QCOMPARE(f.endpointCount("repos-list"), 3);
    QCOMPARE(RepoService::instance()->getRepo(lib).name, QString("docs"));
    QVERIFY(RepoService::instance()->getRepo("nope").id.isEmpty());
}

void RepoServiceTest::librariesTheServerDroppedAreUnsynced()
{
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    const QString kept = f.makeLibrary(kAlice, "kept");
    const QString deleted = f.makeLibrary(kAlice, "deleted");
    const QString unshared = f.makeLibrary(kBob, "unshared");
    const QString bobs = f.makeLibrary(kBob, "bobs");
    f.server.control("POST", "/repos/" + unshared + "/share",
                     compact({{"email", kAlice}, {"permission", "rw"}}));
    QVERIFY(f.start({f.planted(kept, "kept", kAlice), f.planted(deleted, "deleted", kAlice),
                     f.planted(unshared, "unshared", kAlice), f.planted(bobs, "bobs", kBob)}));
    RepoService::instance()->start();
    RefreshLog log;
    QVERIFY(log.refreshAndWait());
    QCOMPARE(log.reports.size(), 1);

    // The server takes two libraries from Alice: one deleted, one no
    // longer shared with her. Bob's library was never in her list.
    f.server.control("POST", "/repos/" + deleted + "/settings", compact({{"deleted", true}}));
    f.server.control("POST", "/repos/" + unshared + "/share",
                     compact({{"email", kAlice}, {"permission", QJsonValue()}}));
    MessageLog messages;
    QVERIFY(log.refreshAndWait());
    QCOMPARE(log.reports.last(), "ok " + kept);
    for (const QString &id : {deleted, unshared}) {
        QCOMPARE(messages.countContaining(QString("unsync local library %1/").arg(id) +
                                          (id == deleted ? "deleted" : "unshared") +
                                          " because you don't have permission to access it"),
                 1);
        QVERIFY(waitUntil([&] { return !f.rpc()->hasLocalRepo(id); }, kAnswerLimitMs));
    }
    QVERIFY(f.rpc()->hasLocalRepo(kept));
    QVERIFY(f.rpc()->hasLocalRepo(bobs));
}

void RepoServiceTest::subfolderRows()
{
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    const QString parent = f.makeLibrary(kAlice, "parent");
    f.commitTree(parent, {{{"docs", "a.txt"}, "a"}});
    // A sub-folder library as the server makes it: not in the list, but
    // served by its id.
    QString sub;
    {
        CreateSubrepoRequest request(f.alice, "docs", parent, "/docs", QString());
        QSignalSpy made(&request, &CreateSubrepoRequest::success);
        request.send();
        QVERIFY(made.wait(kAnswerLimitMs));
        sub = made.first().first().toString();
    }
    QVERIFY(!sub.isEmpty());
    QVERIFY(f.start({f.planted(sub, "docs", kAlice)}));
    RepoService *service = RepoService::instance();
    service->start();

    // Rows sort by id, so the two stale ones ("0..." and "1...") sit next to
    // each other before the synced one.
    const QString stale1 = "00000000-0000-4000-8000-000000000001";
    const QString stale2 = "10000000-0000-4000-8000-000000000002";
    for (const QString &id : {stale1, stale2, sub})
        service->saveSyncedSubfolder(subfolder(id, parent, "/docs"));
    QCOMPARE(storedRows(f).size(), 3);

    const QString marked = "<" + parent + ":/docs>";
    QStringList list{parent, sub + marked};
    list.sort();
    const QString listed = "ok " + list.join(',');

    // While the daemon does not answer, no row counts as stale: with its
    // lists unknown, a library being cloned would lose its row.
    {
        const std::vector<int> daemons = daemonsOf(f.cfg()->nimbrelDir());
        QCOMPARE(daemons.size(), size_t(1));
        RefreshLog refreshed;
        {
            // Stopped until the refresh has reported: its daemon calls come
            // after the server's answer.
            const StoppedDaemon stopped(daemons[0]);
            QVERIFY(stopped.stopped());
            service->refresh();
            QVERIFY(waitUntil([&] { return refreshed.reports.contains(listed); }, kAnswerLimitMs));
        }
        QCOMPARE(storedRows(f).size(), 3);
    }

    f.server.control("DELETE", "/counters");
    RefreshLog log;
    service->refresh();
    QVERIFY(waitUntil([&] { return log.reports.contains(listed); }, kAnswerLimitMs));
    QCOMPARE(storedRows(f), QStringList{sub + "|" + parent + "|/docs"});
    // Both stale rows went in one refresh, which reports once, after the
    // sub-folder library was fetched. The local sub-folder library is not
    // unsynced although the server's list lacks it.
    QCOMPARE(log.reports, QStringList{listed});
    QCOMPARE(f.endpointCount("repo-get"), 1);
    QVERIFY(f.rpc()->hasLocalRepo(sub));

    // Forgetting it drops it from the list, with a report.
    service->removeSyncedSubfolder(sub);
    QCOMPARE(storedRows(f), QStringList());
    QCOMPARE(log.reports.last(), "ok " + parent);
}

void RepoServiceTest::listFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<bool>("logged_out");
    QTest::newRow("401 ends the login") << 401 << QStringList() << false << true;
    QTest::newRow("500 is retried") << 500 << QStringList{"failed 500"} << true << false;
}

void RepoServiceTest::listFailures()
{
    QFETCH(int, status);
    QFETCH(QStringList, reports);
    QFETCH(bool, retry);
    QFETCH(bool, logged_out);
    LibraryFixture f;
    QVERIFY(f.start() && f.settle());
    RepoService *service = RepoService::instance();
    service->start();
    RefreshLog log;
    f.server.fault(compact({{"endpoint", "repos-list"}, {"status", status}, {"times", 1}}));
    service->refresh();
    QVERIFY(waitUntil(
        [&] { return !log.reports.isEmpty() || !f.manager()->currentAccount().isValid(); },
        kAnswerLimitMs));
    QCOMPARE(log.reports, reports);
    QCOMPARE(retryTimer()->isActive(), retry);
    QCOMPARE(retryTimer()->interval(), 10000);
    QCOMPARE(retryTimer()->isSingleShot(), true);
    QCOMPARE(!f.manager()->currentAccount().isValid(), logged_out);
    // A login that ended says so and opens the re-login dialog.
    const QStringList ended{"Authorization expired, please re-login", "Re-login"};
    QCOMPARE(f.boxes.texts, logged_out ? ended : QStringList());
    // The periodic refresh runs all along.
    QCOMPARE(service->findChild<QTimer *>("refreshTimer")->interval(), 300000);
    QVERIFY(service->findChild<QTimer *>("refreshTimer")->isActive());
}

void RepoServiceTest::remoteWipe()
{
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    const QString mine = "aaaaaaaa-0000-4000-8000-000000000001";
    const QString bobs = "bbbbbbbb-0000-4000-8000-000000000002";
    const QString holder = "cccccccc-0000-4000-8000-000000000003";
    const QString elsewhere = "dddddddd-0000-4000-8000-000000000004";
    const QString outer = "eeeeeeee-0000-4000-8000-000000000005";
    // `holder` is planted at the worktree folder itself, which holds the
    // data folder; `elsewhere` names the server by another host; `outer`
    // will hold the home folder, but none of the client's folders.
    QVERIFY(f.start({f.planted(mine, "mine", kAlice), f.planted(bobs, "bobs", kBob),
                     f.planted(holder, "", kAlice),
                     f.planted(elsewhere, "elsewhere", kAlice, "localhost"),
                     f.planted(outer, "outer", kAlice)}));
    writeLocalFile(f.worktree("mine/a.txt"), "a");
    writeLocalFile(f.worktree("outer/home/keep.txt"), "k");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(f.worktree("outer/home")));

    // Cached copies of Alice's and of Bob's.
    FileCache *cache = FileCache::instance();
    const QString alices_copy = DataManager::getLocalCacheFilePath(mine, "/c.txt");
    const QString bobs_copy = DataManager::getLocalCacheFilePath(bobs, "/c.txt");
    for (const QString &copy : {alices_copy, bobs_copy})
        writeLocalFile(copy, "cached");
    cache->saveCachedFileId(mine, "/c.txt", f.alice.getSignature(), "f1", "", alices_copy);
    cache->saveCachedFileId(bobs, "/c.txt", f.bob.getSignature(), "f1", "", bobs_copy);
    // A row naming a file beside the cache folder.
    const QString beside = QDir(f.cfg()->nimbrelDir()).filePath("beside.txt");
    writeLocalFile(beside, "keep");
    cache->saveCachedFileId("..", "/beside.txt", f.alice.getSignature(), "f1", "", beside);

    // The list answers that this device is to be wiped, twice; the report
    // is held until the second answer came.
    const QJsonObject wiped{{"X-Nimbrel-Wiped", "true"}};
    f.server.fault(compact({{"endpoint", "repos-list"}, {"status", 401}, {"headers", wiped}}));
    f.server.fault(compact({{"endpoint", "device-wiped"}, {"delay", 60}}));
    RepoService *service = RepoService::instance();
    service->start();
    RefreshLog log;
    MessageLog messages;
    service->refresh();
    QVERIFY(waitUntil([&] { return f.endpointCount("device-wiped") == 1; }, kAnswerLimitMs));
    service->refresh(true);
    QVERIFY(waitUntil(
        [&] {
            return messages.countContaining("current device is marked to be remote wiped") == 2;
        },
        kAnswerLimitMs));
    f.server.control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return !f.manager()->currentAccount().isValid(); }, kAnswerLimitMs));
    qputenv("HOME", home);

    // Every library of that host is unsynced, also Bob's; the folders go,
    // except the one holding the client's data and the one holding the home
    // folder.
    for (const QString &id : {mine, bobs, holder, outer})
        QVERIFY(waitUntil([&] { return !f.rpc()->hasLocalRepo(id); }, kAnswerLimitMs));
    QCOMPARE(TestHome::readFile(f.worktree("outer/home/keep.txt")), QByteArray("k"));
    QCOMPARE(messages.countContaining("refusing to remove " + f.worktree("outer")), 1);
    QVERIFY(f.rpc()->hasLocalRepo(elsewhere));
    QVERIFY(!QFileInfo::exists(f.worktree("mine")));
    QVERIFY(!QFileInfo::exists(f.worktree("bobs")));
    QVERIFY(QFileInfo::exists(f.worktree("elsewhere")));
    QVERIFY(QFileInfo::exists(QDir(f.cfg()->nimbrelDir()).filePath("accounts.db")));
    QCOMPARE(messages.countContaining("holds the client's own folders"), 1);
    QVERIFY(!QFileInfo::exists(alices_copy));
    QVERIFY(QFileInfo::exists(bobs_copy));
    QVERIFY(QFileInfo::exists(beside));

    // One report, then the login ends; nothing was signalled.
    QCOMPARE(f.endpointCount("device-wiped"), 1);
    QCOMPARE(f.server.controlObject("GET", "/api-tokens").value("wiped_devices").toArray().size(),
             1);
    QCOMPARE(f.boxes.texts, (QStringList{"Authorization expired, please re-login", "Re-login"}));
    QVERIFY(log.reports.isEmpty());
    QVERIFY(!retryTimer()->isActive());
}

// Alice's account is removed while the server holds her library list; the
// list answers afterwards, with a wipe order or with her libraries. It acts
// for nobody by then: the other account's synced folder stays, and no
// library of hers is listed.
void RepoServiceTest::listOfARemovedAccount_data()
{
    QTest::addColumn<bool>("other_account");
    QTest::addColumn<bool>("wipe_order");
    // Bob, next in the list, names the server by another host and has no
    // automatic login: he becomes current, logged out, his re-login open.
    QTest::newRow("another account left, wipe order") << true << true;
    // The login dialog opens before the change is announced; the list
    // answers while it is open.
    QTest::newRow("no account left, her libraries") << false << false;
}

void RepoServiceTest::listOfARemovedAccount()
{
    QFETCH(bool, other_account);
    QFETCH(bool, wipe_order);
    LibraryFixture f;
    QVERIFY(f.makeUsers());
    const Account bob(f.server.url("/", "localhost"), kBob, f.bob.token, 0, false, false);
    const QString bobs = f.makeLibrary(kBob, "bobs");
    QVERIFY(f.startClient({f.planted(bobs, "bobs", kBob, "localhost")}));
    writeLocalFile(f.worktree("bobs/b.txt"), "b");
    if (other_account)
        f.manager()->setCurrentAccount(bob);
    f.manager()->setCurrentAccount(f.alice);
    // Alice's server information arriving later would refresh the list anew.
    QVERIFY(waitUntil([&] { return f.manager()->currentAccount().serverInfo.majorVersion > 0; },
                      kAnswerLimitMs));
    QVERIFY(f.settle());
    const QString hers = f.makeLibrary(kAlice, "hers");

    QJsonObject fault{{"endpoint", "repos-list"}, {"delay", 600}, {"times", 1}};
    if (wipe_order) {
        fault["status"] = 401;
        fault["headers"] = QJsonObject{{"X-Nimbrel-Wiped", "true"}};
    }
    f.server.fault(compact(fault));
    RepoService *service = RepoService::instance();
    RefreshLog log;
    service->refresh(true);
    QVERIFY(waitUntil([&] { return f.endpointCount("repos-list") == 1; }, kAnswerLimitMs));
    // The answered request that this one replaced goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<ListReposRequest *> in_flight = service->findChildren<ListReposRequest *>();
    QCOMPARE(in_flight.size(), 1);
    QPointer<ListReposRequest> held = in_flight.first();
    // Connected after the service: once it is set, the service has taken the
    // answer.
    bool answered = false;
    connect(held, &ListReposRequest::success, held, [&] { answered = true; });
    connect(held, &NimbrelApiRequest::failed, held, [&] { answered = true; });

    // The dialog that removing her opens lets the held list answer.
    int dialogs = 0;
    f.boxes.dialogs = [&](QDialog *) {
        ++dialogs;
        f.server.control("DELETE", "/faults");
        QVERIFY(waitUntil([&] { return answered || held.isNull(); }, kAnswerLimitMs));
    };
    QCOMPARE(f.manager()->removeAccount(f.alice), 0);
    QCOMPARE(dialogs, 1);
    QCOMPARE(f.manager()->currentAccount(), other_account ? bob : Account());
    QVERIFY(!f.manager()->currentAccount().isValid());

    QVERIFY(f.rpc()->hasLocalRepo(bobs));
    QCOMPARE(TestHome::readFile(f.worktree("bobs/b.txt")), QByteArray("b"));
    QCOMPARE(f.endpointCount("device-wiped"), 0);
    QVERIFY(service->getRepo(hers).id.isEmpty());
    QCOMPARE(log.reports, QStringList());
}

void RepoServiceTest::unmodifiedCacheRemoved()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QCOMPARE(applet->accountManager()->start(), 0);
    const Account alice(QUrl("http://127.0.0.1:1/"), kAlice, "token-a");
    const Account bob(QUrl("http://127.0.0.1:1/"), kBob, "token-b");
    applet->accountManager()->setCurrentAccount(alice);
    FileCache::instance()->start();

    // (library, path, account, file id, how the copy changed since cached)
    struct Copy {
        QString repo, path;
        Account account;
        QString file_id;
        QString change;
        bool survives;
    };
    const QList<Copy> copies = {
        {"lib1", "/same.txt", alice, "F", "", false},
        // The same file id elsewhere, edited: kept with its row.
        {"lib2", "/edited.txt", alice, "F", "longer", true},
        {"lib1", "/touched.txt", alice, "G", "mtime", true},
        {"lib1", "/bobs.txt", bob, "H", "", true},
    };
    FileCache *cache = FileCache::instance();
    for (const Copy &c : copies) {
        const QString local = DataManager::getLocalCacheFilePath(c.repo, c.path);
        writeLocalFile(local, "content");
        cache->saveCachedFileId(c.repo, c.path, c.account.getSignature(), c.file_id, "", local);
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append));
        if (c.change == "longer")
            file.write(" and more");
        if (c.change == "mtime")
            QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(1000),
                                     QFileDevice::FileModificationTime));
    }

    // Rows naming a file beside the cache folder, with that file's size and
    // time: no cached copy of theirs is anywhere but below the cache folder.
    const QString data_dir = applet->configurator()->nimbrelDir();
    const QList<std::pair<QString, QString>> hostile = {
        {"..", "/victim.txt"}, {"lib1", "/../../victim2.txt"}, {"a/../..", "/victim3.txt"}};
    for (const auto &[repo, path] : hostile) {
        const QString victim = QDir(data_dir).filePath(getBaseName(path));
        writeLocalFile(victim, "keep");
        cache->saveCachedFileId(repo, path, alice.getSignature(), "V", "", victim);
    }

    // The account that logs out is cleaned, whichever is current.
    applet->accountManager()->setCurrentAccount(bob);
    RepoService::instance()->removeCloudFileBrowserCache(alice);
    for (const auto &[repo, path] : hostile)
        QVERIFY(QFileInfo::exists(QDir(data_dir).filePath(getBaseName(path))));
    for (const Copy &c : copies) {
        FileCache::CacheEntry row;
        QCOMPARE(QFileInfo::exists(DataManager::getLocalCacheFilePath(c.repo, c.path)), c.survives);
        QCOMPARE(cache->getCacheEntry(c.repo, c.path, &row), c.survives);
    }
}

QTEST_MAIN(RepoServiceTest)
#include "test_repo_service.moc"
