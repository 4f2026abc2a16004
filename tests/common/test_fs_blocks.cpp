#include <gtest/gtest.h>

#include "block-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "fs-blocks.h"
#include "fs-mgr.h"
#include "nimb-fs.h"
#include "nimbrel-crypt.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"
#include "store-test-util.h"
#include "test-support.h"
#include "utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

using testsupport::LogCapture;
using testsupport::path_exists;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

std::string hex_to_raw(const std::string &hex)
{
    std::string raw(hex.size() / 2, '\0');
    hex_to_rawdata(hex.c_str(), (unsigned char *) &raw[0], (int) raw.size());
    return raw;
}

std::string raw_to_hex(const unsigned char *raw)
{
    char hex[41];
    rawdata_to_hex(raw, hex, 20);
    return hex;
}

std::string random_bytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto &c : s)
        c = (char) (gen() & 0xff);
    return s;
}

/* The version-1 file object's text, written independently of the code under
 * test in the format of sorted-key JSON. */
std::string v1_file_text(const std::vector<std::string> &ids, size_t size)
{
    std::string text = "{\"block_ids\": [";
    for (size_t i = 0; i < ids.size(); i++)
        text += (i ? ", \"" : "\"") + ids[i] + "\"";
    return text + "], \"size\": " + std::to_string(size) + ", \"type\": 1, \"version\": 1}";
}

std::string xattr(const std::string &path, const char *name)
{
    char buf[64];
    ssize_t n = nimb_getxattr(path.c_str(), name, buf, sizeof(buf));
    return n < 0 ? std::string() : std::string(buf, (size_t) n);
}

bool xattrs_supported(const std::string &dir)
{
    std::string probe = dir + "/xattr-probe";
    write_file(probe, "x");
    bool ok = nimb_setxattr(probe.c_str(), "user.probe", "1", 1) == 0 &&
              xattr(probe, "user.probe") == "1";
    unlink(probe.c_str());
    return ok;
}

std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> names = list_dir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

/* Managers live as long as the process, as in the daemon. */
std::vector<NimbFsManager *> *kept_fs_managers = new std::vector<NimbFsManager *>;

} // namespace

class FsBlocksTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { cdc_init(); }

    void SetUp() override
    {
        session = new_test_session(store.path());
        ASSERT_EQ(g_mkdir_with_parents(session->tmp_file_dir, 0700), 0);
        session->block_mgr = nimb_block_manager_new(session, session->nimb_dir);
        ASSERT_NE(session->block_mgr, nullptr);
        mgr = nimb_fs_manager_new(session, session->nimb_dir);
        ASSERT_NE(mgr, nullptr);
        kept_fs_managers->push_back(mgr);
        ASSERT_EQ(nimb_fs_manager_init(mgr), 0);
        session->fs_mgr = mgr;
        nimbrel = session;
    }
    void TearDown() override
    {
        nimbrel = nullptr;
        nimb_block_manager_free(session->block_mgr);
        free_test_session(session);
    }

    std::string block(const std::string &id, int version = 1)
    {
        BlockHandle *h = nimb_block_manager_open_block(session->block_mgr, REPO, version,
                                                       id.c_str(), BLOCK_READ);
        if (!h)
            return "<missing>";
        std::string data;
        char buf[4096];
        int n;
        while ((n = nimb_block_manager_read_block(session->block_mgr, h, buf, sizeof(buf))) > 0)
            data.append(buf, (size_t) n);
        nimb_block_manager_close_block(session->block_mgr, h);
        nimb_block_manager_block_handle_free(session->block_mgr, h);
        return data;
    }

    /* Indexes `data` as a file; 0 or -1, with the hex id and the file's blocks. */
    int index(const std::string &data, int version, bool use_cdc, std::string *file_id,
              NimbrelCrypt *crypt = nullptr, int *indexed = nullptr)
    {
        std::string path = work.sub("src");
        write_file(path, data);
        unsigned char sha1[20];
        memset(sha1, 0xab, sizeof(sha1));
        gint64 size = -1;
        int rc = nimb_fs_manager_index_blocks(mgr, REPO, version, path.c_str(), sha1, &size, crypt,
                                              TRUE, use_cdc ? TRUE : FALSE, indexed);
        if (rc == 0) {
            EXPECT_EQ(size, (gint64) data.size());
            *file_id = raw_to_hex(sha1);
        }
        return rc;
    }

    std::vector<std::string> blocks_of(const std::string &file_id, int version = 1)
    {
        std::vector<std::string> ids;
        NimbFile *f = nimb_fs_manager_get_nimbrel(mgr, REPO, version, file_id.c_str());
        EXPECT_NE(f, nullptr);
        if (f) {
            for (guint32 i = 0; i < f->n_blocks; i++)
                ids.push_back(f->blk_sha1s[i]);
            nimbrel_unref(f);
        }
        return ids;
    }

    TempDir store;
    TempDir work;
    NimbrelSession *session = nullptr;
    NimbFsManager *mgr = nullptr;
};

/* ---- cutting ---- */

TEST_F(FsBlocksTest, EmptyFileIsTheZeroIdAndStoresNothing)
{
    std::string id;
    ASSERT_EQ(index("", 1, true, &id), 0);
    EXPECT_EQ(id, EMPTY_SHA1);
    EXPECT_EQ(nimb_block_manager_get_block_number(session->block_mgr, REPO, 1), 0);
}

/* Fixed-size: blocks of exactly the average size, the last one the rest, in
 * both object versions. */
TEST_F(FsBlocksTest, FixedSizeBlocksAndFileObject)
{
    session->block_size = 1024;
    std::string data = random_bytes(1024 * 7 + 300, 1);
    std::vector<std::string> expect;
    for (size_t off = 0; off < data.size(); off += 1024)
        expect.push_back(sha1_hex(data.substr(off, 1024)));

    std::string id;
    ASSERT_EQ(index(data, 1, false, &id), 0);
    EXPECT_EQ(id, sha1_hex(v1_file_text(expect, data.size())));
    EXPECT_EQ(blocks_of(id), expect);
    for (size_t i = 0; i < expect.size(); i++)
        EXPECT_EQ(block(expect[i]), data.substr(i * 1024, 1024));

    std::string raw_ids;
    for (auto &b : expect)
        raw_ids += hex_to_raw(b);
    ASSERT_EQ(index(data, 0, false, &id), 0);
    EXPECT_EQ(id, sha1_hex(raw_ids));
    EXPECT_EQ(blocks_of(id, 0), expect);
}

/* Content-defined: zero bytes never meet the break rule, so blocks are cut at
 * the maximum (2 x 1024); random bytes give blocks between minimum and
 * maximum that put the file back together. */
TEST_F(FsBlocksTest, ContentDefinedBlocks)
{
    session->block_size = 1024;
    std::string zeros(2048 * 2 + 100, '\0');
    std::string id;
    ASSERT_EQ(index(zeros, 1, true, &id), 0);
    std::vector<std::string> expect = {sha1_hex(zeros.substr(0, 2048)),
                                       sha1_hex(zeros.substr(0, 2048)),
                                       sha1_hex(zeros.substr(0, 100))};
    EXPECT_EQ(id, sha1_hex(v1_file_text(expect, zeros.size())));

    std::string data = random_bytes(64 * 1024, 2);
    ASSERT_EQ(index(data, 0, true, &id), 0);
    std::vector<std::string> ids = blocks_of(id, 0);
    ASSERT_GT(ids.size(), 16u);
    std::string joined, raw_ids;
    for (size_t i = 0; i < ids.size(); i++) {
        std::string b = block(ids[i], 0);
        EXPECT_EQ(sha1_hex(b), ids[i]);
        EXPECT_LE(b.size(), 2048u);
        if (i + 1 < ids.size()) {
            EXPECT_GE(b.size(), 512u);
        }
        joined += b;
        raw_ids += hex_to_raw(ids[i]);
    }
    EXPECT_EQ(joined, data);
    EXPECT_EQ(id, sha1_hex(raw_ids));
}

/* Encrypted libraries store ciphertext under the SHA-1 of the ciphertext, in
 * both ways of cutting. */
TEST_F(FsBlocksTest, EncryptedBlocks)
{
    session->block_size = 1024;
    unsigned char key[32], iv[16];
    for (int i = 0; i < 32; i++)
        key[i] = (unsigned char) (i * 7 + 1);
    for (int i = 0; i < 16; i++)
        iv[i] = (unsigned char) (i * 3 + 2);
    NimbrelCrypt *crypt = nimbrel_crypt_new(2, key, iv);
    std::string data = random_bytes(1024 * 3 + 10, 3);

    for (bool cdc : {true, false}) {
        SCOPED_TRACE(cdc ? "content-defined" : "fixed-size");
        std::string id;
        ASSERT_EQ(index(data, 1, cdc, &id, crypt), 0);
        std::string joined;
        for (const std::string &b : blocks_of(id)) {
            std::string stored = block(b);
            EXPECT_EQ(sha1_hex(stored), b);
            char *plain = nullptr;
            int plain_len = 0;
            ASSERT_EQ(
                nimbrel_decrypt(&plain, &plain_len, stored.data(), (int) stored.size(), crypt), 0);
            joined.append(plain, (size_t) plain_len);
            g_free(plain);
        }
        EXPECT_EQ(joined, data);
    }
    g_free(crypt);
}

TEST_F(FsBlocksTest, DisableBlockHashGivesFreshIdsEachTime)
{
    session->block_size = 1024;
    session->disable_block_hash = 1;
    std::string data = random_bytes(3000, 4);
    std::string id1, id2;
    ASSERT_EQ(index(data, 1, false, &id1), 0);
    ASSERT_EQ(index(data, 1, false, &id2), 0);
    EXPECT_NE(id1, id2);
    std::vector<std::string> b1 = blocks_of(id1), b2 = blocks_of(id2);
    ASSERT_EQ(b1.size(), 3u);
    ASSERT_EQ(b2.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
        EXPECT_NE(b1[i], b2[i]);
        EXPECT_NE(b1[i], sha1_hex(data.substr(i * 1024, 1024)));
        EXPECT_EQ(block(b1[i]), data.substr(i * 1024, 1024));
    }
}

/* Sizes beyond 512 MiB would overflow the chunker's maximum: the defaults
 * (8 MiB average) apply, as for an unset size. */
TEST_F(FsBlocksTest, HugeConfiguredBlockSizeFallsBackToDefaults)
{
    session->block_size = 1 << 30;
    std::string data(8 * 1024 * 1024 + 5, 'x');
    std::string id;
    ASSERT_EQ(index(data, 1, false, &id), 0);
    EXPECT_EQ(blocks_of(id).size(), 2u);
    ASSERT_EQ(index(data, 1, true, &id), 0);
    EXPECT_EQ(blocks_of(id).size(), 1u); /* below the 10 MiB maximum, no break in 'x's */
}

/* A sysfs attribute claims 4096 bytes and reads far fewer: a file that shrank
 * while it was cut. Both ways refuse it instead of storing an object whose
 * size disagrees with the recorded one. */
TEST_F(FsBlocksTest, FileThatShrinksFailsTheCut)
{
    const char *path = "/sys/devices/system/cpu/online";
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) ||
        (size_t) st.st_size <= read_file(path).size())
        GTEST_SKIP() << "no file that reads shorter than its size";
    for (int cdc : {1, 0}) {
        LogCapture log;
        unsigned char sha1[20];
        gint64 size = 0;
        int indexed = 1;
        EXPECT_EQ(nimb_fs_manager_index_blocks(mgr, REPO, 1, path, sha1, &size, nullptr, TRUE, cdc,
                                               &indexed),
                  -1);
        EXPECT_EQ(indexed, 0);
        EXPECT_TRUE(log.contains("File size changed while chunking.")) << log.all();
    }
}

TEST_F(FsBlocksTest, MissingFileAndWriteChunkWithoutStoring)
{
    LogCapture log;
    unsigned char sha1[20];
    gint64 size = 0;
    std::string missing = work.sub("missing");
    EXPECT_EQ(nimb_fs_manager_index_blocks(mgr, REPO, 1, missing.c_str(), sha1, &size, nullptr,
                                           TRUE, TRUE, nullptr),
              -1);
    EXPECT_TRUE(log.contains("Bad file " + missing + ": ")) << log.all();

    /* Hashing only, as the comparison of a local file does. */
    std::string data = "hello";
    CdcChunkDescriptor chunk = {};
    chunk.len = (guint32) data.size();
    chunk.block_buf = &data[0];
    uint8_t checksum[20];
    ASSERT_EQ(nimbrel_write_chunk(REPO, 1, &chunk, nullptr, checksum, FALSE), 0);
    EXPECT_EQ(raw_to_hex(checksum), sha1_hex("hello"));
    EXPECT_EQ(block(sha1_hex("hello")), "<missing>");
}

TEST(CalculateChunkSize, SizeSteps)
{
    const struct {
        gint64 size;
        int expect;
    } cases[] = {{0, 1048576},
                 {2147483647LL, 1048576},
                 {2147483648LL, 2097152},
                 {4294967295LL, 2097152},
                 {4294967296LL, 4194304},
                 {8589934591LL, 4194304},
                 {8589934592LL, 8388608},
                 {1LL << 40, 8388608}};
    for (auto &c : cases)
        EXPECT_EQ(calculate_chunk_size(c.size), c.expect) << c.size;
}

/* ---- checkout ---- */

namespace
{

/* Writes blocks from the block store; fails at block `fail_at` (counted over
 * all calls) when set. */
struct BlockSource {
    NimbBlockManager *block_mgr;
    int calls = 0;
    int fail_at = -1;
    std::vector<std::string> asked;
};

int write_block_cb(const char *repo_id, const char *block_id, int fd, NimbrelCrypt *,
                   void *user_data)
{
    auto *src = static_cast<BlockSource *>(user_data);
    int n = src->calls++;
    src->asked.push_back(block_id);
    if (n == src->fail_at)
        return -1;
    BlockHandle *h =
        nimb_block_manager_open_block(src->block_mgr, repo_id, 1, block_id, BLOCK_READ);
    if (!h)
        return -1;
    char buf[4096];
    int got, rc = 0;
    while ((got = nimb_block_manager_read_block(src->block_mgr, h, buf, sizeof(buf))) > 0)
        if (writen(fd, buf, (size_t) got) != got)
            rc = -1;
    nimb_block_manager_close_block(src->block_mgr, h);
    nimb_block_manager_block_handle_free(src->block_mgr, h);
    return rc;
}

} // namespace

class CheckoutTest : public FsBlocksTest
{
protected:
    void SetUp() override
    {
        FsBlocksTest::SetUp();
        session->block_size = 1024;
        content = random_bytes(1024 * 4 + 77, 9);
        ASSERT_EQ(index(content, 1, false, &file_id), 0);
        unlink(work.sub("src").c_str());
        dest = work.sub("report.txt");
        src.block_mgr = session->block_mgr;
    }

    CheckoutFileArgs args_for(const std::string &path)
    {
        CheckoutFileArgs a = {};
        a.repo_id = REPO;
        a.version = 1;
        a.file_id = file_id.c_str();
        path_buf = path;
        a.file_path = path_buf.c_str();
        a.mode = 0100644;
        a.in_repo_path = "report.txt";
        a.conflict_head_id = EMPTY_SHA1;
        a.conflicted = &conflicted;
        a.resumable = TRUE;
        return a;
    }

    BlockSource fresh_source()
    {
        BlockSource s;
        s.block_mgr = session->block_mgr;
        return s;
    }

    int checkout(CheckoutFileArgs &a, int *err)
    {
        *err = 0;
        return nimb_fs_manager_checkout_file(mgr, &a, err, write_block_cb, &src);
    }

    /* A checkout over "old" whose block callback fails on the third block:
     * error 3, and the file is left as it was. */
    void checkout_failing_at_third_block()
    {
        write_file(dest, "old");
        src.fail_at = 2;
        CheckoutFileArgs a = args_for(dest);
        int err;
        EXPECT_EQ(checkout(a, &err), -1);
        EXPECT_EQ(err, FETCH_CHECKOUT_TRANSFER_ERROR);
        EXPECT_EQ(read_file(dest), "old");
    }

    /* The new content is at dest and "local edit" in the one conflict copy,
     * whose name starts with `prefix`. */
    void expect_local_conflict_copy(const std::string &prefix)
    {
        EXPECT_TRUE(conflicted);
        EXPECT_EQ(read_file(dest), content);
        std::vector<std::string> names = names_in(work.path());
        ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
        EXPECT_EQ(names[1], "report.txt");
        EXPECT_EQ(names[0].rfind(prefix, 0), 0u) << names[0];
        EXPECT_EQ(names[0].substr(names[0].size() - 5), ").txt");
        EXPECT_EQ(read_file(work.sub(names[0])), "local edit");
    }

    std::string content;
    std::string file_id;
    std::string dest;
    std::string path_buf;
    gboolean conflicted = TRUE;
    BlockSource src;
};

TEST_F(CheckoutTest, FreshFileWithModeAndTime)
{
    CheckoutFileArgs a = args_for(dest);
    a.mode = 0100755;
    a.mtime = 1700000000;
    struct stat placed_st;
    gboolean placed = FALSE;
    a.placed_st = &placed_st;
    a.placed = &placed;
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_FALSE(conflicted);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(src.calls, 5);
    struct stat st;
    ASSERT_EQ(stat(dest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1700000000);
    /* The caller is told what the placed file shows. */
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed_st.st_ino, st.st_ino);
    EXPECT_EQ(placed_st.st_mtime, st.st_mtime);
    EXPECT_EQ(placed_st.st_size, st.st_size);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    EXPECT_EQ(xattr(dest, "user.file-id"), "");
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

/* Replacing a file: the old content goes (no conflict asked) and no backup
 * stays; a ".sbak" that was there before is kept under a free name. */
TEST_F(CheckoutTest, ReplaceKeepsAnEarlierBackup)
{
    write_file(dest, "old");
    write_file(dest + ".sbak", "user's own sbak");
    CheckoutFileArgs a = args_for(dest);
    a.mtime = 1700000000;
    struct stat placed_st;
    gboolean placed = FALSE;
    a.placed_st = &placed_st;
    a.placed = &placed;
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(read_file(dest), content);
    struct stat st;
    ASSERT_EQ(stat(dest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1700000000);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed_st.st_ino, st.st_ino);
    EXPECT_FALSE(path_exists(dest + ".sbak"));
    EXPECT_EQ(read_file(dest + ".1.sbak"), "user's own sbak");
    EXPECT_EQ(names_in(work.path()), (std::vector<std::string>{"report.txt", "report.txt.1.sbak"}));
}

/* With force_conflict the local file becomes the conflict copy. */
TEST_F(CheckoutTest, ForceConflictKeepsLocalFileAsConflictCopy)
{
    write_file(dest, "local edit");
    CheckoutFileArgs a = args_for(dest);
    a.force_conflict = TRUE;
    a.email = "alice";
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    expect_local_conflict_copy("report (NBConflict alice ");
}

/* Without an e-mail the library must be known, and that is settled before
 * anything is replaced; the conflict copy's name then has no user. */
TEST_F(CheckoutTest, ForceConflictWithoutEmailNeedsTheLibrary)
{
    write_file(dest, "local edit");
    CheckoutFileArgs a = args_for(dest);
    a.force_conflict = TRUE;
    int err;
    LogCapture log;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_FAILED);
    EXPECT_EQ(read_file(dest), "local edit");
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});

    session->repo_mgr = nimb_repo_manager_new(session);
    ASSERT_EQ(nimb_repo_manager_add_repo(session->repo_mgr,
                                         RepoRef(nimb_repo_new(REPO, "lib", "")).get()),
              0);
    ASSERT_EQ(checkout(a, &err), 0);
    expect_local_conflict_copy("report (NBConflict 2");
    nimb_repo_manager_free(session->repo_mgr);
    session->repo_mgr = nullptr;
}

/* A long name: the conflict copy's stem is cut so its name fits 255 bytes. */
TEST_F(CheckoutTest, ConflictNameOfALongNameFits)
{
    std::string long_name = std::string(200, 'a') + "\xc3\xa9" + std::string(40, 'b') + ".txt";
    std::string path = work.sub(long_name);
    write_file(path, "local edit");
    CheckoutFileArgs a = args_for(path);
    a.force_conflict = TRUE;
    a.email = "alice";
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(read_file(path), content);
    for (const std::string &n : names_in(work.path())) {
        EXPECT_LE(n.size(), 255u);
        EXPECT_TRUE(g_utf8_validate(n.c_str(), -1, nullptr)) << n;
        if (n != long_name) {
            EXPECT_NE(n.find(" (NBConflict alice "), std::string::npos) << n;
            EXPECT_EQ(read_file(work.sub(n)), "local edit");
        }
    }
    EXPECT_EQ(names_in(work.path()).size(), 2u);
}

/* When the local file cannot take its conflict name (here a name of nothing
 * but a long extension, which cannot be shortened), it keeps its place; the
 * new content cannot take one either, and the checkout fails so the caller
 * records the path. Nothing is left under an ignored name. */
TEST_F(CheckoutTest, LocalFileThatCannotBecomeConflictCopyKeepsItsPlace)
{
    std::string name = "." + std::string(240, 'e');
    std::string path = work.sub(name);
    write_file(path, "local edit");
    CheckoutFileArgs a = args_for(path);
    a.force_conflict = TRUE;
    a.email = "alice";
    session->commit_mgr = nimb_commit_manager_new(session);
    int err;
    LogCapture log;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_FAILED);
    EXPECT_TRUE(conflicted);
    EXPECT_EQ(read_file(path), "local edit");
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{name});
    nimb_commit_manager_free(session->commit_mgr);
    session->commit_mgr = nullptr;
}

/* The block callback fails on the third block: the file stays as it was, and
 * the partial file keeps two blocks and our attribute; a later checkout
 * resumes from block 2. */
TEST_F(CheckoutTest, FailedBlockThenResume)
{
    checkout_failing_at_third_block();
    if (!xattrs_supported(work.path()))
        GTEST_SKIP() << "no user attributes here: nothing to resume from";
    EXPECT_EQ(read_file(dest + "~"), content.substr(0, 2048));
    EXPECT_EQ(xattr(dest + "~", "user.file-id"), file_id + std::string(1, '\0'));

    /* Half a block more was written before an interruption. */
    std::string partial = content.substr(0, 2048 + 500);
    {
        int fd = open((dest + "~").c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, content.data() + 2048, 500), 500);
        close(fd);
    }
    src = fresh_source();
    CheckoutFileArgs a = args_for(dest);
    a.block_index = 2;
    a.block_offset = 2048;
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(src.calls, 3);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

namespace
{

int64_t no_xattr_get(const char *, const char *, void *, size_t)
{
    errno = ENOTSUP;
    return -1;
}
int no_xattr_set(const char *, const char *, const void *, size_t)
{
    errno = ENOTSUP;
    return -1;
}
int no_xattr_remove(const char *, const char *)
{
    errno = ENOTSUP;
    return -1;
}

/* Stands in for a file system without user attributes while in scope. */
class NoUserAttributes
{
public:
    NoUserAttributes() : saved_(nimb_fs_xattr_calls())
    {
        static const NimbFsXattrCalls none = {no_xattr_get, no_xattr_set, no_xattr_remove};
        nimb_fs_set_xattr_calls(&none);
    }
    ~NoUserAttributes() { nimb_fs_set_xattr_calls(saved_); }

private:
    const NimbFsXattrCalls *saved_;
};

} // namespace

/* Where no attribute can be stored, no later checkout could recognise a
 * partial file: a failed checkout leaves nothing behind, and the next one
 * writes the file whole. */
TEST_F(CheckoutTest, FailedBlockWithoutUserAttributesLeavesNothing)
{
    NoUserAttributes no_attributes;
    checkout_failing_at_third_block();
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});

    src = fresh_source();
    CheckoutFileArgs a = args_for(dest);
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(src.calls, 5);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

/* A file no later checkout would resume is written without a name: only
 * the path ever shows it, unmarked, with its time; a user's "report.txt~"
 * is left alone, and a failed block leaves nothing behind. With or without
 * user attributes, and for a name the system cannot tell apart in one step
 * (written the named way). */
TEST_F(CheckoutTest, UnresumableFileLeavesNoTemporaryName)
{
    struct Case {
        const char *what;
        bool attributes;
        const char *name;
        bool old_file, users_tilde;
    } cases[] = {
        {"free path", true, "report.txt", false, false},
        {"replaces a file", true, "report.txt", true, false},
        {"replaces a file, no attributes", false, "report.txt", true, false},
        {"user's tilde file beside", true, "report.txt", true, true},
        {"non-ASCII name", true, "r\xc3\xa9sum\xc3\xa9.txt", true, false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        std::string path = folder.sub(c.name);
        if (c.old_file)
            write_file(path, "old");
        if (c.users_tilde)
            write_file(path + "~", "editor backup");
        std::optional<NoUserAttributes> no_attributes;
        if (!c.attributes)
            no_attributes.emplace();
        src = fresh_source();
        conflicted = FALSE;
        CheckoutFileArgs a = args_for(path);
        a.in_repo_path = c.name;
        a.resumable = FALSE;
        a.mtime = 1700000000;
        struct stat placed_st;
        gboolean placed = FALSE;
        a.placed_st = &placed_st;
        a.placed = &placed;
        int fd = -2;
        a.placed_fd = &fd;
        int err;
        ASSERT_EQ(checkout(a, &err), 0);
        EXPECT_FALSE(conflicted);
        /* A free path took the file in one step: its descriptor is handed
         * over, the file itself, open. */
        struct stat fd_st;
        if (c.old_file) {
            EXPECT_EQ(fd, -1);
        } else {
            ASSERT_GE(fd, 0);
            ASSERT_EQ(fstat(fd, &fd_st), 0);
            EXPECT_EQ(fd_st.st_ino, placed_st.st_ino);
            close(fd);
        }
        EXPECT_EQ(read_file(path), content);
        EXPECT_EQ(xattr(path, "user.file-id"), "");
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtime, 1700000000);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed_st.st_ino, st.st_ino);
        std::vector<std::string> expect{c.name};
        if (c.users_tilde) {
            expect.push_back(std::string(c.name) + "~");
            EXPECT_EQ(read_file(path + "~"), "editor backup");
        }
        EXPECT_EQ(names_in(folder.path()), expect);
    }

    /* A failed block: the old file stays and nothing else is there. */
    write_file(dest, "old");
    src = fresh_source();
    src.fail_at = 2;
    CheckoutFileArgs a = args_for(dest);
    a.resumable = FALSE;
    int err;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_TRANSFER_ERROR);
    EXPECT_EQ(read_file(dest), "old");
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

/* A file object the caller holds is used as it is, without the store; one
 * of another id is not. */
TEST_F(CheckoutTest, HandedFileObjectIsUsedWithoutTheStore)
{
    NimbFileRef file(nimb_fs_manager_get_nimbrel(mgr, REPO, 1, file_id.c_str()));
    ASSERT_NE(file, nullptr);
    nimb_fs_manager_delete_object(mgr, REPO, 1, file_id.c_str());
    CheckoutFileArgs a = args_for(dest);
    a.file = file.get();
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(file->ref, 1);

    std::string other(40, 'e');
    a = args_for(work.sub("other.txt"));
    a.file_id = other.c_str();
    a.file = file.get();
    LogCapture log;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_FAILED);
    EXPECT_FALSE(path_exists(work.sub("other.txt")));
}

/* An encrypted library never keeps a partial file, and never resumes. */
TEST_F(CheckoutTest, EncryptedLibraryLeavesNothingAndStartsFresh)
{
    NimbrelCrypt crypt = {};
    crypt.version = 2;
    src.fail_at = 2;
    CheckoutFileArgs a = args_for(dest);
    a.crypt = &crypt;
    int err;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_TRANSFER_ERROR);
    EXPECT_TRUE(names_in(work.path()).empty());

    /* A resume point with a cipher writes every block from the first. */
    src = fresh_source();
    a = args_for(dest);
    a.crypt = &crypt;
    a.block_index = 2;
    a.block_offset = 2048;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(src.calls, 5);
    EXPECT_EQ(read_file(dest), content);
}

/* "report.txt~" without our attribute is the user's (an editor backup): it is
 * neither removed, resumed nor left with company. */
TEST_F(CheckoutTest, UsersTildeFileIsLeftAlone)
{
    write_file(dest + "~", "editor backup");
    for (int block_index : {0, 2}) {
        SCOPED_TRACE(block_index);
        src = fresh_source();
        CheckoutFileArgs a = args_for(dest);
        a.block_index = block_index;
        a.block_offset = block_index * 1024;
        int err;
        ASSERT_EQ(checkout(a, &err), 0);
        EXPECT_EQ(src.calls, 5);
        EXPECT_EQ(read_file(dest), content);
        EXPECT_EQ(read_file(dest + "~"), "editor backup");
        EXPECT_EQ(names_in(work.path()), (std::vector<std::string>{"report.txt", "report.txt~"}));
    }

    /* A failed block removes the other temporary name too. */
    src = fresh_source();
    src.fail_at = 1;
    CheckoutFileArgs a = args_for(dest);
    int err;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(read_file(dest + "~"), "editor backup");
    EXPECT_EQ(names_in(work.path()), (std::vector<std::string>{"report.txt", "report.txt~"}));
}

/* An empty unmarked "report.txt~" is what a checkout stopped (kill -9) right
 * after creating its file leaves: taken as ours, it goes. */
TEST_F(CheckoutTest, EmptyUnmarkedPartialFileIsTakenAsOurs)
{
    write_file(dest + "~", "");
    CheckoutFileArgs a = args_for(dest);
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

/* A partial file of ours for another file object is replaced, not resumed. */
TEST_F(CheckoutTest, OurPartialFileOfAnotherObjectIsReplaced)
{
    if (!xattrs_supported(work.path()))
        GTEST_SKIP() << "no user attributes here";
    std::string tmp = dest + "~";
    write_file(tmp, std::string(3000, 'z'));
    std::string other(41, '\0');
    other.replace(0, 40, std::string(40, 'f'));
    ASSERT_EQ(nimb_setxattr(tmp.c_str(), "user.file-id", other.data(), 41), 0);
    CheckoutFileArgs a = args_for(dest);
    a.block_index = 2;
    a.block_offset = 2048;
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_EQ(src.calls, 5);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
}

/* A folder where the file goes: an empty one gives way; one with content
 * keeps its place and everything in it, and the new content becomes a
 * conflict copy named after its modifier in the conflict head. */
TEST_F(CheckoutTest, FolderAtThePath)
{
    ASSERT_EQ(mkdir(dest.c_str(), 0755), 0);
    CheckoutFileArgs a = args_for(dest);
    int err;
    ASSERT_EQ(checkout(a, &err), 0);
    EXPECT_FALSE(conflicted);
    EXPECT_EQ(read_file(dest), content);
    EXPECT_EQ(names_in(work.path()), std::vector<std::string>{"report.txt"});
    ASSERT_EQ(unlink(dest.c_str()), 0);

    session->commit_mgr = nimb_commit_manager_new(session);
    NimbDirEntry *entry =
        nimb_dirent_new(1, file_id.c_str(), 0100644, "report.txt", 1700000000, "bob", 0);
    NimbDir *root = nimb_dir_new(nullptr, g_list_append(nullptr, entry), 1);
    ASSERT_EQ(nimb_dir_save(mgr, REPO, 1, root), 0);
    NimbCommit *head = nimb_commit_new(nullptr, REPO, root->dir_id, "bob", EMPTY_SHA1, "", 1);
    head->version = 1;
    nimb_dir_free(root);
    ASSERT_EQ(nimb_commit_manager_add_commit(session->commit_mgr, head), 0);

    ASSERT_EQ(mkdir(dest.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dest + "/deep").c_str(), 0755), 0);
    write_file(dest + "/inner.txt", "inner");
    write_file(dest + "/deep/x.txt", "x");
    /* Through "report.txt~", and written without a name. */
    for (gboolean resumable : {(gboolean) TRUE, (gboolean) FALSE}) {
        SCOPED_TRACE(resumable);
        src = fresh_source();
        conflicted = FALSE;
        a = args_for(dest);
        a.resumable = resumable;
        a.conflict_head_id = head->commit_id;
        a.mtime = 1700000000;
        struct stat placed_st;
        gboolean placed = FALSE;
        a.placed_st = &placed_st;
        a.placed = &placed;
        LogCapture log;
        ASSERT_EQ(checkout(a, &err), 0);
        EXPECT_TRUE(conflicted);
        EXPECT_FALSE(placed);
        EXPECT_EQ(read_file(dest + "/inner.txt"), "inner");
        EXPECT_EQ(read_file(dest + "/deep/x.txt"), "x");
        std::vector<std::string> names = names_in(work.path());
        ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
        EXPECT_EQ(names[0].rfind("report (NBConflict bob ", 0), 0u) << names[0];
        EXPECT_EQ(read_file(work.sub(names[0])), content);
        EXPECT_EQ(xattr(work.sub(names[0]), "user.file-id"), "");
        /* The copy shows when it was written, not the server's time. */
        struct stat st;
        ASSERT_EQ(stat(work.sub(names[0]).c_str(), &st), 0);
        EXPECT_NE(st.st_mtime, 1700000000);
        EXPECT_EQ(names[1], "report.txt");
        ASSERT_EQ(unlink(work.sub(names[0]).c_str()), 0);
    }

    nimb_commit_unref(head);
    nimb_commit_manager_free(session->commit_mgr);
    session->commit_mgr = nullptr;
}

/* A name of 255 bytes leaves no room for "~": a failure of this file only. */
TEST_F(CheckoutTest, NameTooLongForTheTemporaryFile)
{
    std::string path = work.sub(std::string(251, 'n') + ".txt");
    write_file(path, "old");
    CheckoutFileArgs a = args_for(path);
    int err;
    LogCapture log;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_FAILED);
    EXPECT_TRUE(log.contains("for checkout: " + std::string(strerror(ENAMETOOLONG)))) << log.all();
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(names_in(work.path()).size(), 1u);
}

TEST_F(CheckoutTest, MissingFileObject)
{
    CheckoutFileArgs a = args_for(dest);
    a.file_id = "1234567890123456789012345678901234567890";
    int err;
    LogCapture log;
    EXPECT_EQ(checkout(a, &err), -1);
    EXPECT_EQ(err, FETCH_CHECKOUT_FAILED);
    EXPECT_TRUE(log.contains("File 1234567890123456789012345678901234567890 does not exist."));
    EXPECT_EQ(src.calls, 0);
}

/* A folder the daemon may not write: the checkout fails with error 2 and the
 * file stays. Root ignores permissions, so then the checkout runs in a child
 * with the rights of an ordinary user. */
TEST_F(CheckoutTest, ReadOnlyFolder)
{
    std::string ro = work.sub("ro");
    ASSERT_EQ(mkdir(ro.c_str(), 0755), 0);
    std::string path = ro + "/report.txt";
    write_file(path, "old");
    ASSERT_EQ(chmod(ro.c_str(), 0555), 0);

    auto attempt = [&]() {
        CheckoutFileArgs a = args_for(path);
        int err;
        int rc = checkout(a, &err);
        return rc == -1 && err == FETCH_CHECKOUT_FAILED;
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(attempt());
    } else {
        /* The stores and the work folder must be reachable by that user. */
        auto open_up = [](const char *p, const struct stat *st, int, struct FTW *) {
            return chmod(p, S_ISDIR(st->st_mode) ? 0755 : 0644);
        };
        ASSERT_EQ(nftw(store.path().c_str(), open_up, 16, FTW_PHYS), 0);
        ASSERT_EQ(chmod(work.path().c_str(), 0755), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            /* The failure must come from the folder, not from the stores. */
            NimbFile *f = nimb_fs_manager_get_nimbrel(mgr, REPO, 1, file_id.c_str());
            if (!f)
                _exit(4);
            nimbrel_unref(f);
            _exit(attempt() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(names_in(ro), std::vector<std::string>{"report.txt"});
    chmod(ro.c_str(), 0755);
}

TEST(CheckoutBlockAux, FreeTakesNull)
{
    free_checkout_block_aux(nullptr);
    CheckoutBlockAux *aux = g_new0(CheckoutBlockAux, 1);
    aux->repo_id = g_strdup(REPO);
    aux->host = g_strdup("https://example.org");
    aux->token = g_strdup("t");
    free_checkout_block_aux(aux);
}
