// The extension's byte formats: the watch-set parser (cut and padded
// payloads, odd texts and states), split_string, and the request bytes.
#include "ext-test-support.h"
#include "finder-sync-client.h"
#include "finder-sync-wire.h"

#include <memory>

using namespace fmext;
using exttest::Bytes;
using exttest::HostRepo;
using exttest::watchSetRecord;

namespace
{

// Both ids have exactly 36 characters. Nothing separates the id from the text in a record, so an
// id of another length would shift everything after it.
const char kId1[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const char kId2[] = "1c6e1def-7a6e-4f9b-8e3f-9d6a9a8b2f22";

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies the characters without a terminating zero; the tests add the zeros themselves, and can
// leave them out to build cut records.
Bytes raw(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

// A record with an arbitrary text and state byte.
Bytes record(const std::string &id, const std::string &text, uint8_t state)
{
    // The zero ends the text, then come the state and an end byte. With an empty text this makes
    // the smallest record: 36 + 3 = 39 bytes.
    return concat({raw(id), raw(text), Bytes{0, state, 0}});
}

struct ParseCase {
    const char *name;
    Bytes payload;
    // "<id>|<worktree>|<flag>|<state>" per record
    std::vector<std::string> want;
};

// Flattens a repo into one string, so that a whole result compares as a list of strings and a
// mismatch prints readably.
std::string describe(const LocalRepo &r)
{
    return r.repo_id + "|" + r.worktree + "|" + (r.internal_link_supported ? "1" : "0") + "|" +
           std::to_string(int(r.status));
}

} // namespace

TEST(FinderWire, DeserializeWatchSet)
{
    const Bytes one = watchSetRecord({kId1, "/home/a/Lib", true, 4});
    const Bytes two = watchSetRecord({kId2, "/home/a/Other", false, 0});
    const std::string want1 = std::string(kId1) + "|/home/a/Lib|1|4";
    const std::string want2 = std::string(kId2) + "|/home/a/Other|0|0";
    // The 38-byte payload is one byte short of the smallest record.
    std::vector<ParseCase> cases = {
        {"empty", {}, {}},
        {"one byte", {0}, {}},
        {"38 bytes", Bytes(38, 'x'), {}},
        {"two records", concat({one, two}), {want1, want2}},
    };
    // Up to three zero bytes after a complete record must not produce another entry.
    for (size_t pad = 0; pad <= 3; ++pad)
        cases.push_back({"padding", concat({one, Bytes(pad, 0)}), {want1}});
    cases.push_back({"no tab: whole text, flag false",
                     record(kId1, "/home/a/Lib", 2),
                     {std::string(kId1) + "|/home/a/Lib|0|2"}});
    // Splitting at the first tab instead would cut the work tree down to "/home/a/L" and lose the
    // flag.
    cases.push_back({"tab in the work tree: the flag is the last field",
                     record(kId1, "/home/a/L\tx\tinternal-link-supported", 1),
                     {std::string(kId1) + "|/home/a/L\tx|1|1"}});
    cases.push_back(
        {"trailing tab: an empty flag", record(kId1, "/L\t", 3), {std::string(kId1) + "|/L|0|3"}});
    // An out-of-range state does not drop the record: the repo stays in the list, with its state
    // reported as 7.
    cases.push_back({"state 200 is invalid",
                     record(kId1, "/L\tinternal-link-supported", 200),
                     {std::string(kId1) + "|/L|1|7"}});
    cases.push_back({"state 7 is invalid too",
                     record(kId1, "/L\tinternal-link-supported", 7),
                     {std::string(kId1) + "|/L|1|7"}});
    // Cut records end the parse; what came before stays.
    Bytes cut_text = concat({one, raw(kId2), raw("/home/a/Other\tinternal-link-supported")});
    cases.push_back({"second text without its zero", cut_text, {want1}});
    // The cut record still has 36 + 13 + 2 = 51 bytes, more than the smallest record, so a check
    // of the minimum length alone would let it through.
    Bytes no_end = concat({one, raw(kId2), raw("/home/a/Other"), Bytes{0, 4}});
    cases.push_back({"state without its end byte", no_end, {want1}});
    Bytes bad_end = concat({one, raw(kId2), raw("/home/a/Other"), Bytes{0, 4, 9}});
    cases.push_back({"end byte not zero", bad_end, {want1}});

    for (const ParseCase &c : cases) {
        // An exact-size heap copy, so that a read past the payload shows.
        std::unique_ptr<char[]> copy(new char[c.payload.size() + 1]);
        // An empty vector's data() may be null, which memcpy must not be given even for zero
        // bytes.
        if (!c.payload.empty())
            memcpy(copy.get(), c.payload.data(), c.payload.size());
        // The parser hands over a heap-allocated vector, which the caller has to delete. It is
        // dereferenced below for empty payloads too, so null is not a valid result.
        std::unique_ptr<std::vector<LocalRepo>> got(
            deserializeWatchSet(copy.get(), unsigned(c.payload.size())));
        std::vector<std::string> have;
        for (const LocalRepo &r : *got)
            have.push_back(describe(r));
        EXPECT_EQ(c.want, have) << c.name;
    }
}

TEST(FinderWire, SplitString)
{
    // An empty field is kept at the start or between two separators, but not after the last one:
    // "a\t" gives one field, and "\t" gives the single empty field before the tab.
    struct {
        const char *text;
        std::vector<std::string> want;
    } cases[] = {
        {"", {}},           {"a\tb", {"a", "b"}},       {"a\t", {"a"}},
        {"\ta", {"", "a"}}, {"a\t\tb", {"a", "", "b"}}, {"\t", {""}},
        {"abc", {"abc"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.want, split_string(c.text, '\t')) << "[" << c.text << "]";
}

TEST(FinderWire, RequestBytes)
{
    // The same buffer serves all the requests below, so the later checks for zeros also show that
    // bytes of an earlier request are cleared.
    uint8_t req[kFinderSyncRequestSize];
    ASSERT_TRUE(
        buildRequest(FinderSyncClient::DoGetFileStatus, 102, true, kId1, "docs/a.txt", req));
    NimbFmHeader h = nimb_fm_read_header(Bytes(req, req + 24));
    // The second byte, 0x15, is present when a reply is wanted and goes with a nonzero local port;
    // the one-way request below has neither.
    EXPECT_EQ(0x1513u, h.bits);
    // 32 bytes of header and numbers, 36 of library id and 1024 of path.
    EXPECT_EQ(1092u, h.size);
    EXPECT_EQ(0u, h.remote_port);
    EXPECT_NE(0u, h.local_port);
    EXPECT_EQ(0u, h.voucher_port);
    EXPECT_EQ(102u, h.id);
    EXPECT_EQ(4u, nimb_fm_get_u32(req + 24));
    EXPECT_EQ(2u, nimb_fm_get_u32(req + 28));
    EXPECT_EQ(std::string(kId1), std::string(reinterpret_cast<char *>(req + 32), 36));
    EXPECT_EQ("docs/a.txt", exttest::fieldText(Bytes(req, req + 1092), 68, 1024));
    // The path field starts at 32 + 36 = 68, and "docs/a.txt" takes 10 bytes, so zeros must fill
    // it from 78 on.
    EXPECT_EQ(Bytes(1024 - 10, 0), Bytes(req + 78, req + 1092));

    // One-way: no reply port, no library id.
    ASSERT_TRUE(buildRequest(FinderSyncClient::DoShareToGroup, 7, false, nullptr, "/L/x", req));
    h = nimb_fm_read_header(Bytes(req, req + 24));
    EXPECT_EQ(0x13u, h.bits);
    EXPECT_EQ(0u, h.local_port);
    EXPECT_EQ(10u, nimb_fm_get_u32(req + 28));
    // These bytes held kId1 after the first request.
    EXPECT_EQ(Bytes(36, 0), Bytes(req + 32, req + 68));

    // The watch-set request: both fields zero.
    ASSERT_TRUE(buildRequest(FinderSyncClient::GetWatchSet, 100, true, nullptr, nullptr, req));
    EXPECT_EQ(Bytes(1092 - 32, 0), Bytes(req + 32, req + 1092));

    // A path must fit with its zero: 1023 bytes do, 1024 do not.
    EXPECT_TRUE(buildRequest(1, 1, false, nullptr, std::string(1023, 'a').c_str(), req));
    // The last byte of the path field, 68 + 1023, is left for the terminating zero.
    EXPECT_EQ(0, req[1091]);
    EXPECT_FALSE(buildRequest(1, 1, false, nullptr, std::string(1024, 'a').c_str(), req));
}
