/*
 * Exercises the block store through its C interface, over a real temporary folder that is new for
 * each test. Data enters by opening a write handle, writing, closing, committing and freeing, in
 * that order, or in one call through nimb_block_manager_store_block. Until the commit the bytes
 * sit under tmpfiles; afterwards they are at storage/blocks, under the library id and the block's
 * SHA-1. The tests check results both through the manager and by looking at the files directly, so
 * a mistake shared by its writing and reading sides still shows.
 */
#include <gtest/gtest.h>

#include "block-mgr.h"
#include "nimbrel-session.h"
#include "sharded-dir.h"
#include "store-test-util.h"
#include "test-support.h"
#include "utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using testsupport::path_exists;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

/* Managers live as long as the process; a never-freed holder keeps them
 * reachable for LeakSanitizer. */
std::vector<NimbBlockManager *> *kept_block_managers = new std::vector<NimbBlockManager *>;

// Gives each test its own folder, session and manager, so blocks stored by one test are not seen
// by another. TearDown frees the session while the folder, a member, still exists; the manager
// itself stays in kept_block_managers.
class BlockStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = new_test_session(dir.path());
        mgr = nimb_block_manager_new(session, session->nimb_dir);
        // A fatal failure here leaves SetUp before a null manager is kept, and GoogleTest then
        // skips the test body but still runs TearDown.
        ASSERT_NE(mgr, nullptr);
        kept_block_managers->push_back(mgr);
        EXPECT_EQ(nimb_block_manager_init(mgr), 0);
    }
    void TearDown() override { free_test_session(session); }
    std::string block_path(const char *repo, const std::string &id) const
    {
        // The first two digits of the id name a subfolder and the other 38 the file: an id
        // starting "ab12" is stored as "ab/12...".
        return dir.path() + "/storage/blocks/" + repo + "/" + id.substr(0, 2) + "/" + id.substr(2);
    }
    /* Writes `data` as a block through a handle; the id is its SHA-1 unless given. */
    std::string put(const char *repo, int version, const std::string &data, std::string id = "")
    {
        // Passing an id that is not the hash of the data plants a mismatching block; the commit is
        // still expected to return 0, as the hash is checked only by the verify call.
        if (id.empty())
            id = sha1_hex(data);
        BlockHandle *h = nimb_block_manager_open_block(mgr, repo, version, id.c_str(), BLOCK_WRITE);
        EXPECT_NE(h, nullptr);
        // EXPECT_NE does not stop the function, and the ASSERT macros cannot be used where a value
        // is returned, so a null handle needs its own exit.
        if (!h)
            return "";
        EXPECT_EQ(nimb_block_manager_write_block(mgr, h, data.data(), (int) data.size()),
                  (int) data.size());
        EXPECT_EQ(nimb_block_manager_close_block(mgr, h), 0);
        EXPECT_EQ(nimb_block_manager_commit_block(mgr, h), 0);
        nimb_block_manager_block_handle_free(mgr, h);
        return id;
    }

    TempDir dir;
    NimbrelSession *session = nullptr;
    NimbBlockManager *mgr = nullptr;
};

TEST_F(BlockStoreTest, WriteCommitReadInPieces)
{
    std::string data(10000, '\0');
    // Byte i is i * 7 modulo 256, so byte 0 is zero and byte 37 is 3 (259 - 256). The zero bytes
    // would expose code that treats the block as a C string.
    for (size_t i = 0; i < data.size(); i++)
        data[i] = (char) (i * 7);
    std::string id = sha1_hex(data);

    BlockHandle *w = nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), BLOCK_WRITE);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(nimb_block_manager_write_block(mgr, w, data.data(), 4000), 4000);
    ASSERT_EQ(nimb_block_manager_write_block(mgr, w, data.data() + 4000, 6000), 6000);
    ASSERT_EQ(nimb_block_manager_close_block(mgr, w), 0);
    /* Not visible under its id until committed. */
    EXPECT_FALSE(nimb_block_manager_block_exists(mgr, REPO, 1, id.c_str()));
    // Closing a write handle leaves its temporary file in place; it goes only with the commit or
    // the free.
    EXPECT_EQ(list_dir(dir.sub("tmpfiles")).size(), 1u);
    ASSERT_EQ(nimb_block_manager_commit_block(mgr, w), 0);
    nimb_block_manager_block_handle_free(mgr, w);
    EXPECT_TRUE(nimb_block_manager_block_exists(mgr, REPO, 1, id.c_str()));
    EXPECT_TRUE(list_dir(dir.sub("tmpfiles")).empty());
    EXPECT_EQ(read_file(block_path(REPO, id)), data);

    BlockMetadata *md = nimb_block_manager_stat_block(mgr, REPO, 1, id.c_str());
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(md->size, 10000u);
    EXPECT_STREQ(md->id, id.c_str());
    // The caller owns the metadata returned by either stat call and releases it with g_free.
    g_free(md);

    BlockHandle *r = nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), BLOCK_READ);
    ASSERT_NE(r, nullptr);
    md = nimb_block_manager_stat_block_by_handle(mgr, r);
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(md->size, 10000u);
    g_free(md);
    // The second pass works only if the rewind returned the handle to the start. Each read fills
    // the buffer while enough is left: 4096 + 4096 + 1808 = 10000, then 0 marks the end, as
    // opposed to a negative error.
    for (int pass = 0; pass < 2; pass++) {
        std::string got;
        char buf[4096];
        std::vector<int> sizes;
        int n;
        while ((n = nimb_block_manager_read_block(mgr, r, buf, sizeof(buf))) > 0) {
            sizes.push_back(n);
            got.append(buf, n);
        }
        EXPECT_EQ(n, 0);
        EXPECT_EQ(sizes, (std::vector<int>{4096, 4096, 1808}));
        EXPECT_EQ(got, data);
        EXPECT_EQ(nimb_block_manager_rewind_block(mgr, r), 0);
    }
    gboolean io_error = FALSE;
    EXPECT_TRUE(nimb_block_manager_verify_block(mgr, REPO, 1, id.c_str(), &io_error));
    EXPECT_FALSE(io_error);
    EXPECT_EQ(nimb_block_manager_close_block(mgr, r), 0);
    EXPECT_EQ(nimb_block_manager_commit_block(mgr, r), -1); /* a read handle */
    nimb_block_manager_block_handle_free(mgr, r);

    EXPECT_EQ(nimb_block_manager_remove_block(mgr, REPO, 1, id.c_str()), 0);
    EXPECT_FALSE(nimb_block_manager_block_exists(mgr, REPO, 1, id.c_str()));
    // Removing a block that is already gone is reported as a failure, not as success.
    EXPECT_EQ(nimb_block_manager_remove_block(mgr, REPO, 1, id.c_str()), -1);
}

TEST_F(BlockStoreTest, UncommittedBlockIsDiscarded)
{
    std::string id = sha1_hex("never committed");
    BlockHandle *h = nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), BLOCK_WRITE);
    ASSERT_NE(h, nullptr);
    nimb_block_manager_write_block(mgr, h, "never committed", 15);
    nimb_block_manager_close_block(mgr, h);
    // Freeing a handle that was closed but not committed is what deletes its temporary file.
    nimb_block_manager_block_handle_free(mgr, h);
    EXPECT_TRUE(list_dir(dir.sub("tmpfiles")).empty());
    EXPECT_FALSE(nimb_block_manager_block_exists(mgr, REPO, 1, id.c_str()));
}

/* After a commit the temporary name is free; whoever takes it next (another
 * writer's mkstemp) keeps its file when the committed handle is freed. */
TEST_F(BlockStoreTest, FreeAfterCommitLeavesReusedTemporaryNameAlone)
{
    std::string id = sha1_hex("shared name");
    BlockHandle *h = nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), BLOCK_WRITE);
    ASSERT_NE(h, nullptr);
    // Copied into a string because the name is still needed after the handle is freed.
    std::string tmp = h->tmp_file;
    nimb_block_manager_write_block(mgr, h, "shared name", 11);
    nimb_block_manager_close_block(mgr, h);
    ASSERT_EQ(nimb_block_manager_commit_block(mgr, h), 0);
    write_file(tmp, "another writer's data");
    nimb_block_manager_block_handle_free(mgr, h);
    EXPECT_EQ(read_file(tmp), "another writer's data");
}

TEST_F(BlockStoreTest, InvalidArgumentsAreRefused)
{
    // A real block is stored so that there is something to lose: the last checks show that the
    // refused removals left it alone. Its id must contain a letter, or the upper-case form would
    // be the same id.
    std::string id = put(REPO, 1, "data");
    std::string upper = id;
    for (char &c : upper)
        c = g_ascii_toupper(c);
    std::string no_hex(40, 'z');
    // Each of the three library ids meets both bad block ids. With REPO, the block id alone must
    // cause the refusal; the null library must be refused without a crash.
    for (const char *repo : {REPO, "not-a-uuid", (const char *) nullptr}) {
        for (const std::string *bid : {&upper, &no_hex}) {
            EXPECT_EQ(nimb_block_manager_open_block(mgr, repo, 1, bid->c_str(), BLOCK_READ),
                      nullptr);
            EXPECT_FALSE(nimb_block_manager_block_exists(mgr, repo, 1, bid->c_str()));
            EXPECT_EQ(nimb_block_manager_remove_block(mgr, repo, 1, bid->c_str()), -1);
            EXPECT_EQ(nimb_block_manager_stat_block(mgr, repo, 1, bid->c_str()), nullptr);
        }
    }
    EXPECT_EQ(nimb_block_manager_open_block(mgr, "not-a-uuid", 1, id.c_str(), BLOCK_READ), nullptr);
    // Library and block id are both good here, so only the mode can be the reason for the refusal.
    EXPECT_EQ(nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), 2), nullptr);
    EXPECT_TRUE(nimb_block_manager_block_exists(mgr, REPO, 1, id.c_str()));
    EXPECT_TRUE(list_dir(dir.sub("tmpfiles")).empty());
}

TEST_F(BlockStoreTest, VerifyDetectsWrongAndMissingBlocks)
{
    std::string good = put(REPO, 0, "good bytes");
    /* Version-0 libraries share the one blocks layout. */
    EXPECT_TRUE(path_exists(block_path(REPO, good)));
    std::string wrong = put(REPO, 0, "other bytes", sha1_hex("claimed bytes"));

    // The two outputs together tell three outcomes apart: intact, readable but not matching its
    // id, and not readable at all. Only the last sets io_error.
    struct Case {
        std::string id;
        gboolean ok;
        gboolean io_error;
    } cases[] = {
        {good, TRUE, FALSE},
        {wrong, FALSE, FALSE},
        {sha1_hex("absent"), FALSE, TRUE},
    };
    for (const Case &c : cases) {
        gboolean io_error = FALSE;
        EXPECT_EQ(nimb_block_manager_verify_block(mgr, REPO, 0, c.id.c_str(), &io_error), c.ok);
        EXPECT_EQ(io_error, c.io_error);
    }
}

namespace
{
gboolean collect(const char *repo_id, int version, const char *block_id, void *data)
{
    // A set hides a block that is reported twice, so the walk test also checks the separate block
    // count.
    static_cast<std::set<std::string> *>(data)->insert(block_id);
    return TRUE;
}
} // namespace

TEST_F(BlockStoreTest, WalkCopyAndRemoveStore)
{
    // A library without any stored block counts as 0, not as an error.
    EXPECT_EQ(nimb_block_manager_get_block_number(mgr, REPO, 1), 0);
    std::set<std::string> ids = {put(REPO, 1, "one"), put(REPO, 1, "two"), put(REPO, 1, "three")};
    std::string first = *ids.begin();
    // Two stray files next to a real block, one being its name with a suffix and one unrelated.
    // Neither may reach the callback or the count.
    write_file(block_path(REPO, first) + ".a1B2c3", "stray");
    write_file(dir.path() + "/storage/blocks/" + REPO + "/" + first.substr(0, 2) + "/notes",
               "stray");

    std::set<std::string> seen;
    nimb_block_manager_foreach_block(mgr, REPO, 1, collect, &seen);
    EXPECT_EQ(seen, ids);
    EXPECT_EQ(nimb_block_manager_get_block_number(mgr, REPO, 1), 3);

    ASSERT_EQ(nimb_block_manager_copy_block(mgr, REPO, 1, REPO2, 1, first.c_str()), 0);
    struct stat a, b;
    ASSERT_EQ(stat(block_path(REPO, first).c_str(), &a), 0);
    ASSERT_EQ(stat(block_path(REPO2, first).c_str(), &b), 0);
    // Equal inode numbers show that the copy is a hard link, sharing the data instead of
    // duplicating it.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(nimb_block_manager_copy_block(mgr, REPO, 1, REPO2, 1, first.c_str()), 0);
    // EMPTY_SHA1 was never stored in REPO, yet copying it succeeds and creates nothing, so the
    // count below stays at 1. Repeating an earlier copy also succeeds.
    EXPECT_EQ(nimb_block_manager_copy_block(mgr, REPO, 1, REPO2, 1, EMPTY_SHA1), 0);
    EXPECT_EQ(nimb_block_manager_get_block_number(mgr, REPO2, 1), 1);

    nimb_block_manager_remove_store(mgr, REPO);
    EXPECT_FALSE(path_exists(dir.path() + "/storage/blocks/" + REPO));
    // Removing one library drops only its own links; the shared data lives on through the other
    // library's link.
    EXPECT_TRUE(nimb_block_manager_block_exists(mgr, REPO2, 1, first.c_str()));
    // An empty library id must not be taken as the blocks folder itself, which would wipe all
    // libraries.
    nimb_block_manager_remove_store(mgr, "");
    EXPECT_TRUE(nimb_block_manager_block_exists(mgr, REPO2, 1, first.c_str()));
}

TEST_F(BlockStoreTest, StatReportsLow32BitsOfSize)
{
    std::string id = put(REPO, 1, "small");
    int fd = open(block_path(REPO, id).c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, (off_t) 0x100000005LL), 0); /* sparse: 4 GiB + 5 */
    close(fd);
    BlockMetadata *md = nimb_block_manager_stat_block(mgr, REPO, 1, id.c_str());
    ASSERT_NE(md, nullptr);
    // 0x100000005 is 4294967301, and less 4294967296 that leaves 5, so sizes from 4 GiB up wrap
    // around in this field.
    EXPECT_EQ(md->size, 5u);
    g_free(md);
}

/* Concurrent writers of one block: all succeed, the block is whole, and the
 * temporary folder is empty afterwards. */
TEST_F(BlockStoreTest, ConcurrentWritersOfOneBlock)
{
    const std::string data(65536, 'q');
    const std::string id = sha1_hex(data);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; t++)
        threads.emplace_back([&] {
            // Eight threads of 20 rounds make 160 commits of the same id. Threads only count
            // failures, at most one per round, and the main thread checks the total after joining
            // them.
            for (int r = 0; r < 20; r++) {
                BlockHandle *h =
                    nimb_block_manager_open_block(mgr, REPO, 1, id.c_str(), BLOCK_WRITE);
                if (!h) {
                    failures++;
                    continue;
                }
                if (nimb_block_manager_write_block(mgr, h, data.data(), (int) data.size()) !=
                        (int) data.size() ||
                    nimb_block_manager_close_block(mgr, h) != 0 ||
                    nimb_block_manager_commit_block(mgr, h) != 0)
                    failures++;
                // Runs after a failed step too, so that a round does not leave its temporary file
                // behind.
                nimb_block_manager_block_handle_free(mgr, h);
            }
        });
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(read_file(block_path(REPO, id)), data);
    EXPECT_TRUE(list_dir(dir.sub("tmpfiles")).empty());
    gboolean io_error = FALSE;
    EXPECT_TRUE(nimb_block_manager_verify_block(mgr, REPO, 1, id.c_str(), &io_error));
}

/* A whole block stored in one step, with unnamed files and with named
 * temporary files (file systems without unnamed files): a new block, one cut
 * short or emptied by a crash (replaced) and an intact one (kept), for blocks
 * below and above the size that is looked for before writing. */
TEST_F(BlockStoreTest, StoreBlockReplacesOnlyBlocksCutShort)
{
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "named files");
        sharded_store_allow_unnamed(unnamed);
        for (size_t size : {100u, 200000u}) {
            std::string data(size, '\0');
            // Mixing in the size and the mode gives each round its own id: at size 100 the first
            // byte is 101 with unnamed files and 100 with named ones. Without this the second mode
            // would start with the block already stored.
            for (size_t i = 0; i < size; i++)
                data[i] = (char) (i * 7 + size + unnamed);
            const std::string id = sha1_hex(data);
            const std::string path = block_path(REPO, id);
            auto store = [&] {
                return nimb_block_manager_store_block(mgr, REPO, 1, id.c_str(), data.data(),
                                                      (int) data.size());
            };
            ASSERT_EQ(store(), 0);
            EXPECT_EQ(read_file(path), data);
            // The file under the final name is overwritten with half the data (50 or 100000
            // bytes), then with nothing; storing again must bring back the full contents each
            // time.
            for (const std::string &left : {data.substr(0, size / 2), std::string()}) {
                write_file(path, left);
                ASSERT_EQ(store(), 0);
                EXPECT_EQ(read_file(path), data);
            }
            struct stat before, after;
            ASSERT_EQ(stat(path.c_str(), &before), 0);
            ASSERT_EQ(store(), 0);
            ASSERT_EQ(stat(path.c_str(), &after), 0);
            EXPECT_EQ(read_file(path), data);
            // An unchanged inode proves that the intact block was kept, not rewritten. For the
            // small block with named files only the contents are checked, so a replacement by an
            // equal file is accepted there.
            if (unnamed || size > 65536) {
                EXPECT_EQ(after.st_ino, before.st_ino);
            }
            /* Nothing but blocks is left behind. */
            for (const std::string &name : list_dir(path.substr(0, path.rfind('/')))) {
                // A block's file name is the 40-digit id less the two digits of its folder; a
                // leftover temporary name of another length would fail here.
                EXPECT_EQ(name.size(), 38u) << name;
            }
        }
        EXPECT_TRUE(list_dir(dir.sub("tmpfiles")).empty());
        EXPECT_EQ(
            nimb_block_manager_store_block(mgr, "not-a-library", 1, sha1_hex("x").c_str(), "x", 1),
            -1);
    }
    // The last round switched unnamed files off, and the switch is not tied to this fixture's
    // manager, so it is turned on again for whatever runs next.
    sharded_store_allow_unnamed(true);
}
