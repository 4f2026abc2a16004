// The extension's core with a recording controller, hand-run timers and
// posts, against a host on the real socket: watch sets, polling, badges,
// observing, menus, actions, the bound on queued status requests and the
// switch's flag.
#include "ext-test-support.h"
#include "finder-sync.h"

using namespace fmext;
using namespace exttest;

namespace
{

const char kId1[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const char kId2[] = "1c6e1def-7a6e-4f9b-8e3f-9d6a9a8b2f22";
const char kId3[] = "2d7f2ef0-8b7f-4a0c-9f40-0e7b0b9c3a33";
const std::string kW1 = "/home/a/Lib";
const std::string kW2 = "/home/a/Old";

class FinderCoreTest : public ExtTest
{
protected:
    void SetUp() override
    {
        ExtTest::SetUp();
        host.reset(new FakeHost());
        host->setRepos({{kId1, kW1, true, 4}, {kId2, kW2, false, 4}});
        core.reset(new FinderSync(&ctl));
    }
    void TearDown() override
    {
        core.reset();
        host.reset();
        ExtTest::TearDown();
    }

    // Lets the queue run what was queued, then delivers the results.
    void settle()
    {
        core->flushCommandQueue();
        ctl.runPosts();
    }
    void watchSet()
    {
        ctl.tick(5.0);
        settle();
    }
    void poll()
    {
        ctl.tick(2.0);
        settle();
    }
    std::vector<std::string> keys()
    {
        std::vector<std::string> out;
        for (const auto &e : core->fileStatus())
            out.push_back(e.first);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> statusPaths()
    {
        std::vector<std::string> out;
        for (const Request &r : host->requests())
            if (r.command == 2)
                out.push_back(r.path);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> titles(const std::vector<FinderSyncMenuItem> &menu)
    {
        std::vector<std::string> out;
        for (const auto &item : menu)
            out.push_back(item.title);
        return out;
    }

    RecordingController ctl;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<FinderSync> core;
};

} // namespace

TEST_F(FinderCoreTest, NothingBeforeTheFirstWatchSet)
{
    EXPECT_TRUE(ctl.directories_set);
    EXPECT_TRUE(ctl.directories_nil);
    EXPECT_EQ((std::set<double>{2.0, 5.0}), ctl.timerIntervals());
    EXPECT_EQ(1u, loggedPrefix("FinderSync::FinderSync launched from /test/bundle ; compiled at "));
    core->requestBadgeIdentifierForURL(kW1 + "/a.txt");
    core->beginObservingDirectoryAtURL(kW1);
    poll();
    EXPECT_TRUE(host->requests().empty());
    EXPECT_TRUE(core->fileStatus().empty());
    EXPECT_TRUE(ctl.badge_images.empty());

    watchSet();
    EXPECT_EQ((std::vector<std::string>{kW1, kW2}), ctl.directories);
    EXPECT_FALSE(ctl.directories_nil);
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW2 + "/"}), keys());
    EXPECT_EQ(
        (std::vector<std::string>{
            "syncing=status-syncing.icns/Syncing", "error=status-error.icns/Error",
            "synced=status-done.icns/Finished", "paused=status-ignored.icns/Paused",
            "locked=status-locked.icns/Locked", "locked_by_me=status-locked-by-me.icns/Locked"}),
        ctl.badge_images);
    watchSet();
    EXPECT_EQ(6u, ctl.badge_images.size()); // once
}

TEST_F(FinderCoreTest, BadgesAreRegisteredOnAnEmptyFirstSetToo)
{
    host->setRepos({});
    watchSet();
    EXPECT_EQ(6u, ctl.badge_images.size());
    EXPECT_TRUE(ctl.directories.empty());
    EXPECT_FALSE(ctl.directories_nil);
}

TEST_F(FinderCoreTest, BadgeRequestsAndPolling)
{
    watchSet();
    ctl.folders = {kW1, kW1 + "/a"};
    host->clearRequests();

    struct {
        std::string url;
        const char *sent; // "" for nothing
    } cases[] = {
        {kW1 + "/a/b.txt", "a/b.txt"},
        {kW1 + "/a", "a/"},
        {kW1, ""},            // the root: polled, never asked at once
        {kW1 + "-old/x", ""}, // shares W's first characters only
        {"/elsewhere/x", ""},
        {std::string("/home/a/Lib/Cafe\xcc\x81.txt"), "Caf\xc3\xa9.txt"}, // made NFC
        {std::string("/home/a/Lib/bad\xff"), ""},                         // no UTF-8
    };
    for (const auto &c : cases) {
        host->clearRequests();
        ctl.badge_calls.clear();
        core->requestBadgeIdentifierForURL(c.url);
        settle();
        std::vector<std::string> want;
        if (*c.sent)
            want.push_back(c.sent);
        EXPECT_EQ(want, statusPaths()) << c.url;
        if (*c.sent) {
            // The badge is cleared at once.
            ASSERT_FALSE(ctl.badge_calls.empty()) << c.url;
            EXPECT_EQ("=", ctl.badge_calls.front().substr(ctl.badge_calls.front().size() - 1));
            EXPECT_EQ(kId1, host->requests()[0].repo_id);
        }
    }

    // One poll: one request per key; the root asks for "/".
    host->clearRequests();
    host->setStatus("/", 4);
    host->setStatus("a/", 5);
    host->setStatus("a/b.txt", 3);
    poll();
    EXPECT_EQ((std::vector<std::string>{"/", "/", "Caf\xc3\xa9.txt", "a/", "a/b.txt"}),
              statusPaths());
    // Readonly shows "paused", ignored none; a folder key is badged as a folder.
    EXPECT_EQ("synced", ctl.badges[kW1]);
    EXPECT_EQ("paused", ctl.badges[kW1 + "/a"]);
    EXPECT_EQ("", ctl.badges[kW1 + "/a/b.txt"]);
    EXPECT_EQ(PATH_STATUS_IGNORED, core->fileStatus().at(kW1 + "/a/b.txt"));
    // A badge is set on every reply, changed or not.
    size_t calls = ctl.badge_calls.size();
    poll();
    EXPECT_EQ(calls + 5, ctl.badge_calls.size());

    // Replies for paths or libraries no longer known are dropped.
    core->updateFileStatus(kId1, "gone.txt", 4);
    core->updateFileStatus(kId3, "a/", 4);
    EXPECT_EQ(calls + 5, ctl.badge_calls.size());
}

TEST_F(FinderCoreTest, NestedWorkTreesFirstInOrderWins)
{
    host->setRepos({{kId1, kW1}, {kId3, kW1 + "/sub"}});
    watchSet();
    host->clearRequests();
    core->requestBadgeIdentifierForURL(kW1 + "/sub/x.txt");
    settle();
    ASSERT_EQ(1u, host->requests().size());
    EXPECT_EQ(kId1, host->requests()[0].repo_id);
    EXPECT_EQ("sub/x.txt", host->requests()[0].path);
}

TEST_F(FinderCoreTest, ObservingFolders)
{
    watchSet();
    ctl.folders = {kW1 + "/a/c"};
    core->beginObservingDirectoryAtURL(kW1 + "/a");
    core->beginObservingDirectoryAtURL(kW1 + "/a/c");
    core->beginObservingDirectoryAtURL("/elsewhere");
    core->requestBadgeIdentifierForURL(kW1 + "/a/b.txt");
    core->requestBadgeIdentifierForURL(kW1 + "/a/c");
    core->requestBadgeIdentifierForURL(kW1 + "/a/c/d.txt");
    settle();
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW1 + "/a/", kW1 + "/a/b.txt", kW1 + "/a/c/",
                                        kW1 + "/a/c/d.txt", kW2 + "/"}),
              keys());
    // An observed folder keeps the status it has.
    core->updateFileStatus(kId1, "a/", 4);
    core->beginObservingDirectoryAtURL(kW1 + "/a");
    EXPECT_EQ(PATH_STATUS_SYNCED, core->fileStatus().at(kW1 + "/a/"));

    // Direct children go, deeper entries stay; badges are left alone.
    size_t calls = ctl.badge_calls.size();
    core->endObservingDirectoryAtURL(kW1 + "/a");
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW1 + "/a/c/d.txt", kW2 + "/"}), keys());
    EXPECT_EQ(calls, ctl.badge_calls.size());

    // An item that goes takes its key along, in either form; a library's
    // root is polled for as long as the library is watched.
    core->requestBadgeIdentifierForURL(kW1 + "/a/b.txt");
    core->requestBadgeIdentifierForURL(kW1 + "/a/c");
    ASSERT_EQ(5u, keys().size());
    core->endObservingItemAtURL(kW1 + "/a/b.txt");
    core->endObservingItemAtURL(kW1 + "/a/c");
    core->endObservingItemAtURL(kW1);
    core->endObservingItemAtURL(kW2 + "/");
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW1 + "/a/c/d.txt", kW2 + "/"}), keys());
    core->endObservingItemAtURL(kW1 + "/a/c/d.txt");
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW2 + "/"}), keys());
    EXPECT_EQ(calls + 2, ctl.badge_calls.size()); // the requests' clearing only
}

TEST_F(FinderCoreTest, LibrariesLeavingAndTheClientGone)
{
    watchSet();
    core->requestBadgeIdentifierForURL(kW2 + "/x.txt");
    core->requestBadgeIdentifierForURL(kW1 + "/y.txt");
    host->setStatus("x.txt", 4);
    host->setStatus("y.txt", 4);
    poll();
    ASSERT_EQ("synced", ctl.badges[kW2 + "/x.txt"]);

    // The second library leaves: its root and items lose their badges and
    // their entries; it is no longer observed.
    host->setRepos({{kId1, kW1, true, 4}});
    ctl.badge_calls.clear();
    watchSet();
    EXPECT_EQ((std::vector<std::string>{kW1}), ctl.directories);
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW1 + "/y.txt"}), keys());
    EXPECT_EQ("", ctl.badges[kW2]);
    EXPECT_EQ("", ctl.badges[kW2 + "/x.txt"]);

    // A library whose work tree moved is matched by id: its entries stay.
    host->setRepos({{kId1, "/home/a/Moved", true, 4}});
    watchSet();
    EXPECT_EQ((std::vector<std::string>{kW1 + "/", kW1 + "/y.txt"}), keys());

    // The client goes: the next exchange fails and the watch set empties.
    host->setRepos({{kId1, kW1, true, 4}});
    watchSet();
    host.reset();
    watchSet();
    EXPECT_TRUE(ctl.directories.empty());
    EXPECT_TRUE(core->fileStatus().empty());
    EXPECT_EQ("", ctl.badges[kW1 + "/y.txt"]);
    EXPECT_EQ(1u, logged("lost connection with Nimbrel Client"));

    // Back: the next watch set starts over.
    host.reset(new FakeHost());
    host->setRepos({{kId1, kW1, true, 4}});
    watchSet();
    EXPECT_EQ((std::vector<std::string>{kW1}), ctl.directories);
    EXPECT_EQ((std::vector<std::string>{kW1 + "/"}), keys());
}

TEST_F(FinderCoreTest, Menus)
{
    watchSet();
    ctl.folders = {kW2 + "/dir", kW1 + "/dir"};
    struct {
        std::string selected;
        uint32_t status; // 99: never polled
        std::vector<std::string> want;
    } cases[] = {
        {kW2 + "/dir",
         99,
         {"Get Download Link", "Share to a user", "Share to a group", "Get Upload Link"}},
        {kW1 + "/dir",
         99,
         {"Get Download Link", "Get Internal Link", "Share to a user", "Share to a group",
          "Get Upload Link"}},
        {kW1 + "/locked.txt",
         PATH_STATUS_LOCKED,
         {"Get Download Link", "Get Internal Link", "Locked by ...", "View File History"}},
        {kW1 + "/mine.txt",
         PATH_STATUS_LOCKED_BY_ME,
         {"Get Download Link", "Get Internal Link", "Unlock This File", "View File History"}},
        {kW1 + "/synced.txt",
         PATH_STATUS_SYNCED,
         {"Get Download Link", "Get Internal Link", "Lock This File", "View File History"}},
        {kW1 + "/ro.txt",
         PATH_STATUS_READONLY,
         {"Get Download Link", "Get Internal Link", "View File History"}},
        {kW1 + "/new.txt", 99, {"Get Download Link", "Get Internal Link", "View File History"}},
        {kW2 + "/x.txt",
         PATH_STATUS_SYNCED,
         {"Get Download Link", "Lock This File", "View File History"}},
        {"/elsewhere/x.txt", 99, {"Get Download Link", "View File History"}},
    };
    for (const auto &c : cases) {
        if (c.status != 99) {
            core->requestBadgeIdentifierForURL(c.selected);
            const LocalRepo &repo = core->watchedRepos()[c.selected.rfind(kW1, 0) == 0 ? 0 : 1];
            core->updateFileStatus(repo.repo_id.c_str(),
                                   c.selected.substr(repo.worktree.size() + 1).c_str(), c.status);
        }
        ctl.selection = {c.selected, kW1 + "/other"};
        std::vector<FinderSyncMenuItem> menu;
        ASSERT_TRUE(core->menuForMenuKind(FIMenuKindContextualMenuForItems, &menu)) << c.selected;
        EXPECT_EQ(c.want, titles(menu)) << c.selected;
        for (const auto &item : menu)
            EXPECT_EQ("nimbrel.icns", item.icon);
    }
    std::vector<FinderSyncMenuItem> menu;
    EXPECT_TRUE(core->menuForMenuKind(FIMenuKindContextualMenuForContainer, &menu));
    EXPECT_FALSE(core->menuForMenuKind(FIMenuKindContextualMenuForSidebar, &menu));
    EXPECT_FALSE(core->menuForMenuKind(FIMenuKindToolbarItemMenu, &menu));
    ctl.selection.clear();
    EXPECT_FALSE(core->menuForMenuKind(FIMenuKindContextualMenuForItems, &menu));
    EXPECT_TRUE(menu.empty());
}

TEST_F(FinderCoreTest, Actions)
{
    watchSet();
    ctl.folders = {kW1 + "/dir"};
    for (const char *name : {"mine.txt", "locked.txt", "synced.txt"})
        core->requestBadgeIdentifierForURL(kW1 + "/" + name);
    settle();
    core->updateFileStatus(kId1, "mine.txt", PATH_STATUS_LOCKED_BY_ME);
    core->updateFileStatus(kId1, "locked.txt", PATH_STATUS_LOCKED);
    core->updateFileStatus(kId1, "synced.txt", PATH_STATUS_SYNCED);

    struct {
        FinderSyncAction action;
        std::string selected;
        int command; // -1: nothing sent
        std::string path;
    } cases[] = {
        {FinderSyncAction::ShareLink, kW1 + "/dir", 1, kW1 + "/dir/"},
        {FinderSyncAction::ShareLink, kW1 + "/synced.txt", 1, kW1 + "/synced.txt"},
        {FinderSyncAction::InternalLink, kW1 + "/dir", 3, kW1 + "/dir/"},
        {FinderSyncAction::LockFile, kW1 + "/synced.txt", 4, kW1 + "/synced.txt"},
        {FinderSyncAction::LockFile, kW1 + "/mine.txt", 5, kW1 + "/mine.txt"},
        {FinderSyncAction::LockFile, kW1 + "/locked.txt", -1, ""},
        {FinderSyncAction::LockFile, kW1 + "/never-polled.txt", -1, ""},
        {FinderSyncAction::LockFile, kW1 + "/dir", -1, ""},
        {FinderSyncAction::ShowHistory, kW1 + "/synced.txt", 6, kW1 + "/synced.txt"},
        {FinderSyncAction::ShowLockedBy, kW1 + "/locked.txt", 7, kW1 + "/locked.txt"},
        {FinderSyncAction::GetUploadLink, kW1 + "/dir", 8, kW1 + "/dir"},
        {FinderSyncAction::ShareToUser, kW1 + "/dir", 9, kW1 + "/dir"},
        {FinderSyncAction::ShareToGroup, kW1 + "/dir", 10, kW1 + "/dir"},
    };
    // One-way commands arrive in order on one connection, so the whole list
    // shows both what was sent and that nothing came between.
    host->clearRequests();
    std::vector<std::string> want;
    for (const auto &c : cases) {
        ctl.selection = {c.selected, kW1 + "/synced.txt"};
        core->performAction(c.action);
        if (c.command >= 0)
            want.push_back(std::to_string(c.command) + " " + c.path);
    }
    // The named actions are the same calls; none without a selection.
    ctl.selection = {kW1 + "/dir"};
    core->shareToGroupAction();
    want.push_back("10 " + kW1 + "/dir");
    ctl.selection.clear();
    core->shareLinkAction();
    ctl.selection = {kW1 + "/synced.txt"};
    core->showHistoryAction();
    want.push_back("6 " + kW1 + "/synced.txt");
    settle();
    ASSERT_TRUE(
        host->waitFor([&](const std::vector<Request> &r) { return r.size() >= want.size(); }));
    std::vector<std::string> got;
    for (const Request &r : host->requests()) {
        got.push_back(std::to_string(r.command) + " " + r.path);
        EXPECT_FALSE(r.wants_reply);
    }
    EXPECT_EQ(want, got);
}

TEST_F(FinderCoreTest, AStatusTickWaitsForTheLastBatch)
{
    watchSet();
    core->requestBadgeIdentifierForURL(kW1 + "/a.txt");
    core->requestBadgeIdentifierForURL(kW1 + "/b.txt");
    settle();
    host->clearRequests();
    // Four keys: two roots and two files. The second tick comes while the
    // first batch still waits on the queue (held there), and adds nothing.
    ctl.holdWorker(true);
    ctl.tick(2.0);
    ctl.tick(2.0);
    ctl.holdWorker(false);
    settle();
    EXPECT_EQ(4u, host->count(2));
    // Once it ran, the next tick queues again.
    poll();
    EXPECT_EQ(8u, host->count(2));
}

TEST_F(FinderCoreTest, TheSwitchTurnsEverythingOff)
{
    watchSet();
    core->requestBadgeIdentifierForURL(kW1 + "/a.txt");
    settle();
    host->clearRequests();
    ctl.off = true;
    ctl.selection = {kW1 + "/a.txt"};
    ctl.tick(5.0);
    ctl.tick(2.0);
    core->requestBadgeIdentifierForURL(kW1 + "/b.txt");
    core->shareLinkAction();
    std::vector<FinderSyncMenuItem> menu;
    EXPECT_FALSE(core->menuForMenuKind(FIMenuKindContextualMenuForItems, &menu));
    settle();
    EXPECT_TRUE(host->requests().empty());
    ctl.off = false;
    poll();
    // The poll's requests come after anything sent before on the same
    // connection: the share link is not among them.
    ASSERT_TRUE(host->waitFor([](const std::vector<Request> &r) { return !r.empty(); }));
    EXPECT_EQ(0u, host->count(1));
}
