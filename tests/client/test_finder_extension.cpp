// The file-manager extension's core against the real client: its listener
// on the real socket, the real daemon and a library synced from the test
// server. The file manager's side is recorded; the core's timers are ticked
// by hand.
#include "finder-world.h"
#include "finder-sync.h"
#include "recording-controller.h"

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
    void againstTheClient();
};

void FinderExtensionTest::againstTheClient()
{
    FinderWorld world;
    QVERIFY(world.start());
    exttest::RecordingController ctl;
    fmext::FinderSync core(&ctl);
    auto settle = [&] {
        core.flushCommandQueue();
        ctl.runPosts();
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
    ctl.selection = {w + "/a.txt"};
    std::vector<fmext::FinderSyncMenuItem> menu;
    QVERIFY(core.menuForMenuKind(fmext::FIMenuKindContextualMenuForItems, &menu));
    const std::vector<std::string> got = titles(menu);
    QVERIFY(std::find(got.begin(), got.end(), "Lock This File") != got.end());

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
    QVERIFY(waitUntil(
        [&] {
            ctl.tick(2.0);
            settle();
            return ctl.badges[w + "/a.txt"] == "synced";
        },
        kLimitMs));
}

QTEST_MAIN(FinderExtensionTest)
#include "test_finder_extension.moc"
