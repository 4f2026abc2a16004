// The file-manager extension's core against the real client: its listener
// on the real socket, the real daemon and a library synced from the test
// server. The file manager's side is recorded; the core's timers are ticked
// by hand.
#include "account-manager.h"
#include "finder-sync-client.h"
#include "finder-sync-wire.h"
#include "finder-sync/finder-sync-protocol.h"
#include "finder-world.h"
#include "finder-sync.h"
#include "recording-controller.h"
#include "rpc/local-repo.h"

#include <QtTest>

namespace
{

std::vector<std::string> titles(const std::vector<fmext::FinderSyncMenuItem> &menu)
{
    std::vector<std::string> out;
    for (const auto &item : menu)
        out.push_back(item.title);
    return out;
}

} // namespace

class FinderExtensionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void watchSetRoundTrip_data();
    void watchSetRoundTrip();
    void againstTheClient();
};

void FinderExtensionTest::watchSetRoundTrip_data()
{
    QTest::addColumn<QString>("worktree");
    QTest::addColumn<int>("major");
    QTest::newRow("plain") << QString("/home/u/Docs") << 7;
    QTest::newRow("a tab in the name") << QString("/home/u/Docs\tx") << 7;
    QTest::newRow("a tab, old server") << QString("/home/u/Docs\tx") << 5;
    QTest::newRow("the flag's own text") << QString("/home/u/a\tinternal-link-supported") << 5;
    QTest::newRow("a trailing tab") << QString("/home/u/Docs\t") << 7;
}

// The client writes what the extension reads: the work tree whole, the
// flag as the server's version gives it.
void FinderExtensionTest::watchSetRoundTrip()
{
    QFETCH(QString, worktree);
    QFETCH(int, major);
    LocalRepo repo;
    repo.id = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
    repo.worktree = worktree;
    repo.sync_state = LocalRepo::SYNC_STATE_SYNCHRONIZED;
    repo.account.serverInfo.majorVersion = major;
    const QByteArray bytes = finderSyncWatchSetRecords({repo, repo}, 0, -1);
    std::unique_ptr<std::vector<fmext::LocalRepo>> got(
        fmext::deserializeWatchSet(bytes.constData(), unsigned(bytes.size())));
    QCOMPARE(got->size(), size_t(2));
    for (const fmext::LocalRepo &r : *got) {
        QCOMPARE(QString::fromStdString(r.repo_id), repo.id);
        QCOMPARE(QString::fromStdString(r.worktree), worktree);
        QCOMPARE(r.internal_link_supported, major >= 7);
        QCOMPARE(int(r.status), int(fmext::LocalRepo::SYNC_STATE_SYNCHRONIZED));
    }
}

void FinderExtensionTest::againstTheClient()
{
    FinderWorld world;
    QVERIFY(world.start());
    // The client answers from a thread of this busy test process: a slow
    // answer is not a lost client here.
    fmext::FinderSyncClient::setExchangeTimeoutForTesting(30000);
    exttest::RecordingController ctl;
    fmext::FinderSync core(&ctl);
    auto settle = [&] {
        core.flushCommandQueue();
        ctl.runPosts();
    };
    // Ticks the status poll until `path` shows `badge`.
    auto badgeBecomes = [&](const std::string &path, const std::string &badge) {
        return waitUntil(
            [&] {
                ctl.tick(2.0);
                settle();
                return ctl.badges[path] == badge;
            },
            kLimitMs);
    };
    QVERIFY(ctl.directories_nil);

    const QString id = world.addLibrary({{"a.txt", "a"}, {"docs/b.txt", "b"}});
    QVERIFY(!id.isEmpty());
    const std::string w = world.folder.toStdString();

    // Observed from the first watch set on.
    ctl.tick(5.0);
    settle();
    QCOMPARE(ctl.directories, std::vector<std::string>{w});
    QCOMPARE(core.watchedRepos().at(0).repo_id, id.toStdString());

    // Items shown get their badges from the daemon's words.
    ctl.folders = {w + "/docs"};
    core.requestBadgeIdentifierForURL(w + "/a.txt");
    core.requestBadgeIdentifierForURL(w + "/docs");
    QVERIFY(waitUntil(
        [&] {
            ctl.tick(2.0);
            settle();
            return ctl.badges[w] == "synced" && ctl.badges[w + "/a.txt"] == "synced" &&
                   ctl.badges[w + "/docs"] == "synced";
        },
        kLimitMs));

    // "Lock This File": the file is locked on the server for the user, and
    // its badge becomes locked-by-me.
    world.applet->accountManager()->setCurrentAccount(
        Account(world.server.url("/"), kEmail, world.server.newToken(kEmail)));
    ctl.selection = {w + "/a.txt"};
    std::vector<fmext::FinderSyncMenuItem> menu;
    QVERIFY(core.menuForMenuKind(fmext::FIMenuKindContextualMenuForItems, &menu));
    const std::vector<std::string> got = titles(menu);
    QVERIFY(std::find(got.begin(), got.end(), "Lock This File") != got.end());
    core.performAction(fmext::FinderSyncAction::LockFile);
    QVERIFY(badgeBecomes(w + "/a.txt", "locked_by_me"));
    QCOMPARE(world.server.controlObject("GET", "/repos/" + id).value("locks"),
             QJsonValue(QJsonObject{{"a.txt", kEmail}}));
    QVERIFY(core.menuForMenuKind(fmext::FIMenuKindContextualMenuForItems, &menu));
    QCOMPARE(titles(menu).at(1), std::string("Unlock This File"));
    core.performAction(fmext::FinderSyncAction::LockFile);
    QVERIFY(badgeBecomes(w + "/a.txt", "synced"));
    QCOMPARE(world.server.controlObject("GET", "/repos/" + id).value("locks"),
             QJsonValue(QJsonObject{}));

    // The client's listener stops: the extension loses it and clears every
    // badge it showed; once it is back, the badges return.
    finderSyncListenerStop();
    QVERIFY(waitUntil(
        [&] {
            ctl.tick(5.0);
            settle();
            return ctl.directories.empty();
        },
        kLimitMs));
    QVERIFY(core.fileStatus().empty());
    QCOMPARE(ctl.badges[w + "/a.txt"], std::string());
    QCOMPARE(ctl.badges[w], std::string());

    finderSyncListenerStart();
    QVERIFY(waitUntil(
        [&] {
            ctl.tick(5.0);
            settle();
            return ctl.directories == std::vector<std::string>{w};
        },
        kLimitMs));
    core.requestBadgeIdentifierForURL(w + "/a.txt");
    QVERIFY(badgeBecomes(w + "/a.txt", "synced"));
}

QTEST_MAIN(FinderExtensionTest)
#include "test_finder_extension.moc"
