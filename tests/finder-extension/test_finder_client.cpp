// The extension's message client against a host on the real socket: ids,
// replies, the three connection states, and the failures it must survive
// (late and mismatched replies, a host that goes and comes back, a host
// that stops reading, paths that do not fit, calls on the main thread).
#include "ext-test-support.h"
#include "finder-sync-client.h"

using namespace fmext;
using namespace exttest;

namespace
{

const char kId[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// The owner: records what the client posts.
class Owner : public FinderSyncOwner
{
public:
    void updateWatchSet(std::vector<LocalRepo> *repos) override
    {
        sets.push_back(repos ? *repos : std::vector<LocalRepo>());
        nil_sets += repos == nullptr;
    }
    void updateFileStatus(const char *repo_id, const char *path, uint32_t status) override
    {
        statuses.push_back(std::string(repo_id) + "|" + path + "|" + std::to_string(status));
    }
    std::vector<std::vector<LocalRepo>> sets;
    int nil_sets = 0;
    std::vector<std::string> statuses;
};

class FinderClientTest : public ExtTest
{
protected:
    void SetUp() override
    {
        ExtTest::SetUp();
        owner = std::make_shared<Owner>();
        client.reset(new FinderSyncClient(owner, &controller));
    }
    void TearDown() override
    {
        client.reset();
        ExtTest::TearDown();
    }

    RecordingController controller;
    std::shared_ptr<Owner> owner;
    std::unique_ptr<FinderSyncClient> client;
};

} // namespace

TEST_F(FinderClientTest, ExchangesAndIds)
{
    FakeHost host;
    host.setRepos({{kId, "/home/a/Lib", true, 4}, {kId, "/home/a/Two", false, 200}});
    host.setStatus("docs/", 8);
    host.setStatus("big", 9);
    host.setStatus("huge", 4000000000u);

    offMain([&] {
        client->getWatchSet();
        client->doGetFileStatus(kId, "docs/");
        client->doSendCommandWithPath(FinderSyncClient::DoLockFile, "/home/a/Lib/x.txt");
        client->doGetFileStatus(kId, "big");
        client->doGetFileStatus(kId, "huge");
    });
    ASSERT_TRUE(host.waitFor([](const std::vector<Request> &r) { return r.size() == 5; }));
    EXPECT_EQ(1u, logged("connected to Nimbrel Client"));
    EXPECT_EQ(FinderSyncClient::Connected, client->state());

    std::vector<Request> got = host.requests();
    // +2 per exchange, +1 per one-way command.
    uint32_t base = got[0].id;
    std::vector<uint32_t> ids;
    for (const Request &r : got)
        ids.push_back(r.id - base);
    EXPECT_EQ((std::vector<uint32_t>{0, 2, 4, 5, 7}), ids);
    for (const Request &r : got) {
        EXPECT_EQ(1092u, r.size);
        EXPECT_EQ(4u, r.version);
    }
    EXPECT_TRUE(got[0].wants_reply);
    EXPECT_EQ(0u, got[0].command);
    EXPECT_EQ("", got[0].path);
    EXPECT_EQ(2u, got[1].command);
    EXPECT_EQ(kId, got[1].repo_id);
    EXPECT_EQ("docs/", got[1].path);
    EXPECT_FALSE(got[2].wants_reply);
    EXPECT_EQ(4u, got[2].command);
    EXPECT_EQ("", got[2].repo_id);
    EXPECT_EQ("/home/a/Lib/x.txt", got[2].path);

    // Results arrive only through the main thread's posts.
    EXPECT_TRUE(owner->sets.empty());
    controller.runPosts();
    ASSERT_EQ(1u, owner->sets.size());
    ASSERT_EQ(2u, owner->sets[0].size());
    EXPECT_EQ("/home/a/Lib", owner->sets[0][0].worktree);
    EXPECT_TRUE(owner->sets[0][0].internal_link_supported);
    EXPECT_EQ(LocalRepo::SYNC_STATE_INVALID, owner->sets[0][1].status);
    // A status of 9 or more is none.
    EXPECT_EQ((std::vector<std::string>{std::string(kId) + "|docs/|8", std::string(kId) + "|big|0",
                                        std::string(kId) + "|huge|0"}),
              owner->statuses);
}

TEST_F(FinderClientTest, LargeWatchSetArrivesThroughTheSecondReceive)
{
    FakeHost host;
    std::vector<HostRepo> repos;
    for (int i = 0; i < 60; ++i)
        repos.push_back({kId, "/home/a/library-with-a-long-name-" + std::to_string(i), i % 2 == 0,
                         uint8_t(i % 7)});
    size_t size = 24;
    for (const HostRepo &r : repos)
        size += watchSetRecord(r).size();
    ASSERT_GT(size, 4088u);
    host.setRepos(repos);

    offMain([&] { client->getWatchSet(); });
    controller.runPosts();
    ASSERT_EQ(1u, owner->sets.size());
    ASSERT_EQ(60u, owner->sets[0].size());
    EXPECT_EQ("/home/a/library-with-a-long-name-59", owner->sets[0][59].worktree);
    EXPECT_EQ(0u, loggedPrefix("failed"));
}

TEST_F(FinderClientTest, WrongIdResetsTheConnection)
{
    FakeHost host;
    // The host answers request N with N + 3 (105 for 102).
    host.setAnswer([](const NimbFmMessage &m, const Request &r) -> std::vector<Bytes> {
        return {reply(m, Bytes(12, 0), r.id + 3)};
    });
    offMain([&] { client->doGetFileStatus(kId, "a.txt"); });
    std::vector<Request> got = host.requests();
    ASSERT_EQ(1u, got.size());
    char want[128];
    snprintf(want, sizeof(want), "mach error unmatched message id %d, expected %d",
             int(got[0].id + 3), int(got[0].id + 1));
    EXPECT_EQ(1u, logged(want));
    EXPECT_EQ(1u, logged("lost connection with Nimbrel Client"));
    EXPECT_EQ(FinderSyncClient::NoPorts, client->state());
    controller.runPosts();
    // No status; the watch set emptied once.
    EXPECT_TRUE(owner->statuses.empty());
    EXPECT_EQ(1, owner->nil_sets);
}

TEST_F(FinderClientTest, LateReplyDiesWithTheConnection)
{
    FakeHost host;
    Gate client_gave_up;
    // The first status request is answered only after the client gave up on
    // it; later ones at once, with their own status.
    FinderSyncClient::setExchangeTimeoutForTesting(100);
    host.setAnswer([&](const NimbFmMessage &msg, const Request &r) -> std::vector<Bytes> {
        Bytes payload(12, 0);
        if (r.path == "late") {
            client_gave_up.wait();
            nimb_fm_put_u32(payload.data() + 8, 7);
        } else {
            nimb_fm_put_u32(payload.data() + 8, 4);
        }
        return {reply(msg, payload, r.id + 1)};
    });
    offMain([&] { client->doGetFileStatus(kId, "late"); });
    EXPECT_EQ(1u, logged("failed to receive Nimbrel Client's reply"));
    EXPECT_EQ(1u, logged("mach error timed out"));
    EXPECT_EQ(FinderSyncClient::NoPorts, client->state());
    client_gave_up.open();
    ASSERT_TRUE(host.waitFor([](const std::vector<Request> &r) { return r.size() == 1; }));

    offMain([&] { client->doGetFileStatus(kId, "next"); });
    controller.runPosts();
    EXPECT_EQ((std::vector<std::string>{std::string(kId) + "|next|4"}), owner->statuses);
    EXPECT_EQ(2u, logged("connected to Nimbrel Client"));
}

TEST_F(FinderClientTest, HostGoneAndBack)
{
    auto host = std::make_unique<FakeHost>();
    offMain([&] { client->getWatchSet(); });
    EXPECT_EQ(FinderSyncClient::Connected, client->state());
    host.reset();

    // The next send finds the host gone: not logged as a send failure; the
    // connection is lost once and the watch set emptied.
    clearLog();
    offMain([&] {
        client->getWatchSet();
        client->doGetFileStatus(kId, "a");
        client->doSendCommandWithPath(FinderSyncClient::DoShareLink, "/L/a");
    });
    EXPECT_EQ(0u, loggedPrefix("failed to send"));
    EXPECT_EQ(1u, logged("lost connection with Nimbrel Client"));
    // Without a host the look-up fails quietly: a receive port only.
    EXPECT_EQ(FinderSyncClient::ReceivePortOnly, client->state());
    controller.runPosts();
    EXPECT_EQ(1, owner->nil_sets);

    host = std::make_unique<FakeHost>();
    host->setRepos({{kId, "/home/a/Lib"}});
    clearLog();
    offMain([&] { client->getWatchSet(); });
    EXPECT_EQ(1u, logged("connected to Nimbrel Client"));
    controller.runPosts();
    ASSERT_EQ(3u, owner->sets.size());
    EXPECT_EQ(1u, owner->sets[2].size());

    // Dropping a connection that has no send right empties nothing.
    host.reset();
    offMain([&] { client->getWatchSet(); }); // lost: a second empty set
    controller.runPosts();
    offMain([&] { client->connectionBecomeInvalid(); });
    controller.runPosts();
    EXPECT_EQ(2, owner->nil_sets);
}

TEST_F(FinderClientTest, OneWayCommandsAreBoundedWhenTheHostStopsReading)
{
    FakeHost host;
    Gate release;
    host.setAnswer([&](const NimbFmMessage &, const Request &) -> std::vector<Bytes> {
        release.wait();
        return {};
    });
    // The host takes the first command and then reads nothing more, so the
    // socket fills up; a send then fails after its bound instead of hanging.
    bool failed = false;
    offMain([&] {
        for (int i = 0; i < 100000 && !failed; ++i) {
            client->doSendCommandWithPath(FinderSyncClient::DoShowFileHistory, "/L/a.txt");
            failed = client->state() != FinderSyncClient::Connected;
        }
    });
    release.open();
    ASSERT_TRUE(failed);
    EXPECT_EQ(1u, logged("failed to send sharing link request for /L/a.txt"));
    EXPECT_EQ(1u, loggedPrefix("mach error timed out from msg id "));
}

TEST_F(FinderClientTest, PathsThatDoNotFitAreNotSent)
{
    FakeHost host;
    const std::string fits(1023, 'a'), too_long(1024, 'b');
    offMain([&] {
        client->doGetFileStatus(kId, too_long.c_str());
        client->doSendCommandWithPath(FinderSyncClient::DoLockFile, too_long.c_str());
        client->doSendCommandWithPath(FinderSyncClient::DoLockFile, fits.c_str());
    });
    ASSERT_TRUE(host.waitFor([](const std::vector<Request> &r) { return r.size() == 1; }));
    EXPECT_EQ(fits, host.requests()[0].path);
    EXPECT_EQ(2u, loggedPrefix("path too long for a request, not sent: "));
    EXPECT_EQ(FinderSyncClient::Connected, client->state());
}

TEST_F(FinderClientTest, RefusedOnTheMainThread)
{
    FakeHost host;
    client->getWatchSet();
    client->doGetFileStatus(kId, "a");
    client->doSendCommandWithPath(FinderSyncClient::DoShareLink, "/L/a");
    EXPECT_EQ(1u, logged("void FinderSyncClient::getWatchSet() isn't supported to be called from "
                         "main thread"));
    EXPECT_EQ(1u, logged("void FinderSyncClient::doGetFileStatus(const char *, const char *) "
                         "isn't supported to be called from main thread"));
    EXPECT_EQ(1u, logged("void FinderSyncClient::doSendCommandWithPath(CommandType, const char *) "
                         "isn't supported to be called from main thread"));
    EXPECT_EQ(FinderSyncClient::NoPorts, client->state());
    // Proof that nothing went out: the next request is the host's first.
    offMain([&] { client->doSendCommandWithPath(FinderSyncClient::DoShareLink, "/L/b"); });
    ASSERT_TRUE(host.waitFor([](const std::vector<Request> &r) { return !r.empty(); }));
    EXPECT_EQ("/L/b", host.requests()[0].path);
}

TEST_F(FinderClientTest, DestructionLogsADisconnectOnlyWhenConnected)
{
    client.reset(new FinderSyncClient(owner, &controller));
    client.reset();
    EXPECT_EQ(0u, logged("disconnecting from Nimbrel Client"));
    FakeHost host;
    client.reset(new FinderSyncClient(owner, &controller));
    offMain([&] { client->getWatchSet(); });
    client.reset();
    EXPECT_EQ(1u, logged("disconnecting from Nimbrel Client"));
}
