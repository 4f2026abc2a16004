/*
 * Checks the notification queue and the functions that build the text of its messages. Queue tests
 * create a manager, initialise it, publish type and content pairs, then pop them and compare the
 * serialised JSON exactly. Messages leave in the order they were published, except that a new
 * "transfer" displaces an unread older one. The MqContent tests need no manager and compare the
 * returned strings directly. The last test publishes from several threads while the main thread
 * pops.
 */
#include <gtest/gtest.h>

#include <jansson.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mq-mgr.h"
#include "test-support.h"

using testsupport::LogCapture;

namespace
{

// Lets unique_ptr release the manager through its C function, so a test that returns early from a
// failed ASSERT still frees it.
struct MqDeleter {
    void operator()(NimbMqManager *m) const { nimb_mq_manager_free(m); }
};
using MqPtr = std::unique_ptr<NimbMqManager, MqDeleter>;

// Uses EXPECT_EQ because ASSERT_EQ cannot be used in a function that returns a value. The manager
// is handed back even if init fails, and the failure is still recorded.
MqPtr new_ready_manager()
{
    MqPtr mgr(nimb_mq_manager_new());
    EXPECT_EQ(nimb_mq_manager_init(mgr.get()), 0);
    return mgr;
}

/* Pops one message and returns it serialised as the RPC layer would send it
 * (default separators), or "" when the queue was empty. */
std::string pop_text(NimbMqManager *mgr)
{
    json_t *msg = nimb_mq_manager_pop_message(mgr);
    if (!msg)
        return "";
    // Two things are owned here: the string from json_dumps, which comes from malloc and goes to
    // free, and the popped message, whose reference the caller must drop.
    char *s = json_dumps(msg, JSON_COMPACT);
    std::string out = s;
    free(s);
    json_decref(msg);
    return out;
}

// Takes ownership of a formatter's result and releases it with g_free. A null result becomes
// "<null>", since building a std::string from a null pointer is undefined, and it can then be
// compared like any other text.
std::string take(char *s)
{
    std::string out = s ? s : "<null>";
    g_free(s);
    return out;
}

} // namespace

TEST(MqManager, EmptyAndMissingChannel)
{
    // This manager has not been through init, so it has no channel yet. Pop returns null and
    // publish drops the message, and each logs one line, which makes the two counted below.
    MqPtr bare(nimb_mq_manager_new());
    {
        LogCapture log;
        EXPECT_EQ(nimb_mq_manager_pop_message(bare.get()), nullptr);
        nimb_mq_manager_publish_notification(bare.get(), "repo.removed", "x");
        EXPECT_EQ(log.count("Unkonwn message channel nimbrel.notification.\n"), 2);
    }

    MqPtr mgr = new_ready_manager();
    EXPECT_EQ(nimb_mq_manager_pop_message(mgr.get()), nullptr);

    // A null type or content is refused with a log line and leaves nothing queued, as the final
    // pop confirms.
    LogCapture log;
    nimb_mq_manager_publish_notification(mgr.get(), nullptr, "x");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", nullptr);
    EXPECT_EQ(log.count("type and content should not be NULL.\n"), 2);
    EXPECT_EQ(nimb_mq_manager_pop_message(mgr.get()), nullptr);
}

TEST(MqManager, OrderAcrossTypesAndMessageShape)
{
    MqPtr mgr = new_ready_manager();
    // The types are interleaved to show that they share one queue. With a queue per type, D could
    // come out straight after A.
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "A");
    nimb_mq_manager_publish_notification(mgr.get(), "sync.error", "B");
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "C");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "D");

    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"repo.removed","content":"A"})");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"sync.error","content":"B"})");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"transfer","content":"C"})");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"repo.removed","content":"D"})");
    EXPECT_EQ(pop_text(mgr.get()), "");
}

TEST(MqManager, InvalidUtf8ContentLeavesContentOut)
{
    MqPtr mgr = new_ready_manager();
    // The byte 0xff never occurs in valid UTF-8, so it cannot become a JSON string. The message is
    // still queued, carrying its type alone.
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "bad\xff");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"repo.removed"})");
}

TEST(MqManager, OnlyTheNewestUnreadTransferStays)
{
    MqPtr mgr = new_ready_manager();
    // After each publish the queue reads: t1; t1 r1; r1 t2; r1 t2 r2; r1 r2 t3. A new transfer
    // goes to the tail and does not take over the place of the one it displaces.
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "t1");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "r1");
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "t2");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "r2");
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "t3");

    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"repo.removed","content":"r1"})");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"repo.removed","content":"r2"})");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"transfer","content":"t3"})");
    EXPECT_EQ(pop_text(mgr.get()), "");

    /* Once read, the next transfer is queued again normally. */
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "t4");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"transfer","content":"t4"})");
}

TEST(MqManager, InitReplacesTheQueueAndFreeReleasesMessages)
{
    MqPtr mgr = new_ready_manager();
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "old");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "old");
    // A second init on the same manager is allowed and discards everything queued so far, both the
    // transfer and the ordinary message.
    ASSERT_EQ(nimb_mq_manager_init(mgr.get()), 0);
    EXPECT_EQ(pop_text(mgr.get()), "");
    /* The replaced channel's transfer must not be taken for the new one's. */
    nimb_mq_manager_publish_notification(mgr.get(), "transfer", "new");
    nimb_mq_manager_publish_notification(mgr.get(), "repo.removed", "left for free");
    EXPECT_EQ(pop_text(mgr.get()), R"({"type":"transfer","content":"new"})");
    /* LeakSanitizer checks that the manager releases what is still queued. */
}

TEST(MqContent, TransferLines)
{
    GString *lines = g_string_new(nullptr);
    // Each call appends one line: direction, tab, number, space, name. The name comes last and may
    // contain spaces itself, as "My Photos" does, so only the first space after the number
    // separates fields.
    nimb_mq_append_transfer_line(lines, "upload", 1024, "Docs");
    nimb_mq_append_transfer_line(lines, "download", 0, "My Photos");
    EXPECT_STREQ(lines->str, "upload\t1024 Docs\ndownload\t0 My Photos\n");
    g_string_free(lines, TRUE);
}

TEST(MqContent, SyncDone)
{
    const std::string c1(40, '1'), c0(40, '0');
    // The fields are joined by tabs as plain text, so the quotes in the description come through
    // unescaped.
    EXPECT_EQ(take(nimb_mq_format_sync_done("Docs", "0f6b2a51-3c2e-4c3e-9d0a-6a3b4c5d6e7f",
                                            c1.c_str(), c0.c_str(), "Added \"a.txt\".")),
              "Docs\t0f6b2a51-3c2e-4c3e-9d0a-6a3b4c5d6e7f\t" + c1 + "\t" + c0 +
                  "\tAdded \"a.txt\".");
    /* A root commit still gives five fields. */
    std::string root = take(nimb_mq_format_sync_done("Docs", "id", c1.c_str(), nullptr, "init"));
    // A null parent leaves its field empty, giving two tabs in a row, so the description remains
    // the fifth field.
    EXPECT_EQ(root, "Docs\tid\t" + c1 + "\t\tinit");
}

TEST(MqContent, DelConfirmationIsCompact)
{
    // In the raw literal, \" and \n are the JSON escapes as they appear in the output, so the
    // quotes in the file name and the final newline must both arrive escaped. The number is
    // printed as passed, 12.
    EXPECT_EQ(
        take(nimb_mq_format_del_confirmation("Docs", "dir/a \"b\".txt", 12, "abc123")),
        R"({"repo_name":"Docs","delete_files":"Deleted \"dir/a \"b\".txt\" and 12 more files.\n","confirmation_id":"abc123"})");
    // A name that is not valid UTF-8 gives no string at all, unlike publishing, where only the
    // content member is left out.
    EXPECT_EQ(take(nimb_mq_format_del_confirmation("Docs", "x\xff", 1, "abc")), "<null>");
}

TEST(MqContent, SyncErrorWithAndWithoutPath)
{
    // This text has a space after each colon and comma, unlike the delete confirmation, and the
    // comparison is exact, so the two formats are not interchangeable.
    EXPECT_EQ(take(nimb_mq_format_sync_error("rid", "Docs", "a/b.txt", 35)),
              R"({"repo_id": "rid", "repo_name": "Docs", "path": "a/b.txt", "err_id": 35})");
    /* An error of the whole library has exactly three members. */
    EXPECT_EQ(take(nimb_mq_format_sync_error("rid", "Docs", nullptr, 12)),
              R"({"repo_id": "rid", "repo_name": "Docs", "err_id": 12})");
    EXPECT_EQ(take(nimb_mq_format_sync_error("rid", "Docs", "bad\xff", 3)), "<null>");
}

TEST(MqManager, ManyProducersOneConsumer)
{
    MqPtr mgr = new_ready_manager();
    const int n_producers = 8, per_producer = 500;
    const int total = n_producers * per_producer;

    std::vector<std::thread> producers;
    for (int p = 0; p < n_producers; p++) {
        // The manager is captured by reference and must outlive the threads, which holds because
        // they are joined before the test ends. The producer number is copied, as p changes with
        // the loop.
        producers.emplace_back([&mgr, p] {
            for (int i = 0; i < per_producer; i++) {
                std::string content = std::to_string(p) + ":" + std::to_string(i);
                nimb_mq_manager_publish_notification(mgr.get(), "sync.error", content.c_str());
                nimb_mq_manager_publish_notification(mgr.get(), "transfer", content.c_str());
            }
        });
    }

    /* Every non-transfer message arrives once, in each producer's order. */
    std::vector<int> next(n_producers, 0);
    // Counts only "sync.error" messages, up to 8 * 500 = 4000. Transfers cannot be counted on,
    // because how many get displaced depends on timing.
    int received = 0;
    while (received < total) {
        json_t *msg = nimb_mq_manager_pop_message(mgr.get());
        // An empty queue only means that the producers are behind, so the loop yields and tries
        // again; the count decides when it ends.
        if (!msg) {
            std::this_thread::yield();
            continue;
        }
        // Both strings are copied before the decref, because the pointers from json_string_value
        // belong to the message.
        std::string type = json_string_value(json_object_get(msg, "type"));
        std::string content = json_string_value(json_object_get(msg, "content"));
        json_decref(msg);
        if (type == "transfer")
            continue;
        int p = std::stoi(content.substr(0, content.find(':')));
        int i = std::stoi(content.substr(content.find(':') + 1));
        // Content "3:17" must arrive when next[3] is 17. If 17 had been lost, 18 would turn up
        // here instead, and a repeat would show as 16.
        ASSERT_EQ(i, next[p]) << "producer " << p;
        next[p]++;
        received++;
    }
    for (auto &t : producers)
        t.join();

    /* Whatever is left is at most the one newest transfer. */
    int left = 0;
    // With the producers joined, nothing more can be queued. The last transfer may already have
    // been popped in the loop above, so none or one remains.
    while (json_t *msg = nimb_mq_manager_pop_message(mgr.get())) {
        EXPECT_STREQ(json_string_value(json_object_get(msg, "type")), "transfer");
        json_decref(msg);
        left++;
    }
    EXPECT_LE(left, 1);
}
