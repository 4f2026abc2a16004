/*
 * Tests the content-defined chunker, which cuts a file where a rolling checksum over 48 bytes
 * meets a break rule. Results are held against fixed vectors and against Reference, a plain
 * in-memory version of the same rule. Most tests go through cut_file, which runs
 * filename_chunk_cdc with record_block as the write callback; that callback fills the thread-local
 * seen, and the block lengths are then copied into a Cut. The parallel test uses a callback of its
 * own that keeps no per-thread state. The fixture calls cdc_init before the first test.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cdc.h"
#include "nimbrel-crypt.h"
#include "rabin-checksum.h"
#include "test-support.h"

using testsupport::TempDir;
using testsupport::write_file;

namespace
{

// Bit 63 is set, so the polynomial has degree 63 and residues fit in 63 bits. The other bits are
// the remainder of x^63.
const uint64_t kPoly = 0xbfe6b8a5bf378d83ULL;

/* ---- an independent reference of the break rule, one byte at a time ----
 * GF(2) arithmetic by shift-and-reduce on 64-bit words, tables straight from
 * their definitions, and the cut as a single pass over an in-memory string
 * (no read buffer, no carried scan position). */
struct Reference {
    // T reduces the eight bits that an append pushes past x^62; U holds what a byte contributes
    // once 47 more bytes have followed it.
    uint64_t T[256];
    uint64_t U[256];

    static uint64_t mulmod(uint64_t a, uint64_t b)
    {
        /* b stays below x^63, so doubling it overflows into bit 63 at most. */
        uint64_t r = 0;
        // Horner's scheme from the top bit of a: double r, reduce it if bit 63 appears, then add b
        // if the bit is set. For a = 2, r becomes b and is then doubled once.
        for (int i = 63; i >= 0; i--) {
            r <<= 1;
            if (r >> 63)
                r ^= kPoly;
            if ((a >> i) & 1)
                r ^= b;
        }
        return r;
    }

    // Computes p * x^8 + m modulo kPoly. p must be below 2^63, or the index p >> 55 would exceed
    // 255.
    uint64_t append8(uint64_t p, unsigned m) const { return ((p << 8) | m) ^ T[p >> 55]; }

    Reference()
    {
        const uint64_t x63 = kPoly ^ (1ULL << 63);
        // After p << 8 the lowest bit of the index still sits in bit 63, while the higher ones
        // have fallen off. The extra (j & 1) << 63 cancels that bit, so the result stays below
        // 2^63.
        for (int j = 0; j < 256; j++)
            T[j] = mulmod(j, x63) | ((uint64_t) (j & 1) << 63);
        // Appending 47 zero bytes to 1 gives x^376, the weight of the oldest byte in a 48-byte
        // window.
        uint64_t s = 1;
        for (int k = 0; k < 47; k++)
            s = append8(s, 0);
        for (int i = 0; i < 256; i++)
            U[i] = mulmod(i, s);
    }

    std::vector<uint32_t> cut(const std::string &d, size_t mn, size_t mx, uint32_t avg) const
    {
        const unsigned char *b = (const unsigned char *) d.data();
        std::vector<uint32_t> lens;
        size_t pos = 0;
        while (pos < d.size()) {
            size_t rest = d.size() - pos, len = rest;
            // A remainder of at most mn bytes is the last block, with no search for a cut.
            if (rest > mn) {
                uint32_t c = 0;
                // Seeds the checksum with the 48 bytes that end at the minimum length, so the
                // first possible cut is after exactly mn bytes. This needs mn >= 48; a smaller
                // value would wrap the unsigned start index.
                for (size_t k = mn - 48; k < mn; k++)
                    c = (uint32_t) append8(c, b[pos + k]);
                for (size_t i = mn - 1;; i++) {
                    // The first turn tests the seeded checksum as it is; rolling starts with the
                    // next byte.
                    if (i > mn - 1) {
                        if (i >= rest) {
                            len = rest;
                            break;
                        }
                        // The outgoing byte is cancelled before the shift, while its weight is
                        // still x^376. Only the low 32 bits are carried on to the next step.
                        c = (uint32_t) append8((uint64_t) c ^ U[b[pos + i - 48]], b[pos + i]);
                    }
                    // avg must be a power of two for the mask to work. With 4096 the low 12 bits
                    // must equal 0x013, which random data meets about once in 4096 positions. The
                    // maximum forces a cut in any case.
                    if (((c ^ 0x13) & (avg - 1)) == 0 || i + 1 >= mx) {
                        len = i + 1;
                        break;
                    }
                }
            }
            lens.push_back((uint32_t) len);
            pos += len;
        }
        return lens;
    }
};

std::string lcg_bytes(size_t n, uint64_t seed)
{
    std::string out(n, '\0');
    uint64_t x = seed;
    for (size_t k = 0; k < n; k++) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the top byte because the low bits of a generator modulo 2^64 repeat after short
        // periods.
        out[k] = (char) (x >> 56);
    }
    return out;
}

/* What the write callback saw, per thread (the callback has no user data). */
struct Seen {
    std::vector<uint64_t> offsets;
    std::vector<uint32_t> lens;
    NimbrelCrypt *crypt = nullptr;
    gboolean write_data = FALSE;
    std::string repo_id;
    int version = -1;
    int fail_at = -1; /* block index whose write fails */
};
// Thread-local, so cuts running at once don't mix their records. It also means a test sees only
// callbacks made on its own thread.
thread_local Seen seen;

int record_block(const char *repo_id, int version, CdcChunkDescriptor *chunk, NimbrelCrypt *crypt,
                 uint8_t *checksum, gboolean write_data)
{
    // Tested before anything is recorded, so lens holds just the blocks that succeeded. The
    // default of -1 never matches a size.
    if ((int) seen.lens.size() == seen.fail_at)
        return -1;
    seen.offsets.push_back(chunk->offset);
    seen.lens.push_back(chunk->len);
    seen.crypt = crypt;
    seen.write_data = write_data;
    seen.repo_id = repo_id;
    seen.version = version;
    SHA1((const unsigned char *) chunk->block_buf, chunk->len, checksum);
    return 0;
}

// Owns the id array that the chunker leaves in fd. Pass it by reference: a copy would free the
// same array twice.
struct Cut {
    int rc = -1;
    CdcFileDescriptor fd = {};
    std::vector<uint32_t> lens;
    ~Cut() { g_free(fd.blk_sha1s); }
};

void cut_file(Cut &c, const std::string &path, int mn, int mx, int avg, int fail_at = -1)
{
    // Starts a fresh record, so checks on seen after this call concern the latest cut only.
    seen = Seen();
    seen.fail_at = fail_at;
    c.fd.block_min_sz = mn;
    c.fd.block_max_sz = mx;
    c.fd.block_sz = avg;
    c.fd.write_block = record_block;
    g_strlcpy(c.fd.repo_id, "5f0c1d9e-8a7b-4c3d-9e2f-1a0b9c8d7e6f", sizeof(c.fd.repo_id));
    c.fd.version = 1;
    c.rc = filename_chunk_cdc(path.c_str(), &c.fd, nullptr, TRUE);
    c.lens = seen.lens;
}

std::string hex(const uint8_t *p, size_t n)
{
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; i++) {
        snprintf(b, sizeof(b), "%02x", p[i]);
        s += b;
    }
    return s;
}

class Cdc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { cdc_init(); }
    TempDir dir;
};

} // namespace

/* Values from gen_cdc_vectors.py (plain Python integers, schoolbook GF(2)). */
TEST_F(Cdc, TablesAndChecksumsMatchTheirDefinitions)
{
    // x63 is kPoly without its top bit, and s is x^376, the factor behind the U table.
    const uint64_t x63 = 0x3fe6b8a5bf378d83ULL, s = 0x30ce60d7420a4013ULL;
    EXPECT_EQ(polymod(0, 1ULL << 63, kPoly), x63);
    EXPECT_EQ(polymmult(2, x63, kPoly), 0x7fcd714b7e6f1b06ULL);
    // Odd indexes carry the extra bit 63 of their T entry, as in Reference.
    EXPECT_EQ(polymmult(3, x63, kPoly) | (1ULL << 63), 0xc02bc9eec1589685ULL);
    EXPECT_EQ(polymmult(255, x63, kPoly) | (1ULL << 63), 0xcb87fd289db983edULL);
    EXPECT_EQ(polymmult(2, s, kPoly), 0x619cc1ae84148026ULL);
    EXPECT_EQ(polymmult(255, s, kPoly), 0x1604e6da649da906ULL);

    uint64_t hi, lo;
    // x^63 * (x^63 + x^62) is x^126 + x^125, which lands in bits 62 and 61 of the high word.
    polymult(&hi, &lo, 1ULL << 63, 0x3ULL << 62);
    EXPECT_EQ(hi, 0x6000000000000000ULL);
    EXPECT_EQ(lo, 0u);

    const char five[] = {1, 2, 3, 4, 5};
    // The checksum keeps 32 bits, so the first of five bytes has been shifted out.
    EXPECT_EQ(rabin_checksum(five, 5), 0x02030405u);
    EXPECT_EQ(rabin_checksum(five, 2), 0x0102u);

    struct {
        uint32_t c;
        unsigned char out, in;
        uint32_t want;
    } rolls[] = {
        {0, 0, 0, 0},
        {0x12345678, 0x80, 0x7f, 0xa4801564},
        {0xffffffff, 0xff, 0xff, 0x45ffdf1a},
        {0xdeadbeef, 0x01, 0x55, 0x4212544c},
    };
    for (auto &r : rolls) {
        // 0x80 and 0xff are negative where char is signed, so these rows would expose a table
        // index that was sign-extended.
        EXPECT_EQ(rabin_rolling_checksum(r.c, 48, (char) r.out, (char) r.in), r.want);
        EXPECT_EQ(rabin_roll(r.c, r.out, r.in), r.want);
    }
}

/* 256 KiB of LCG bytes cut with min 1024, max 16384, average 4096; lengths
 * and file_sum (SHA-1 of the blocks' SHA-1s) from gen_cdc_vectors.py. */
TEST_F(Cdc, KnownBoundariesOfFixedInput)
{
    const std::vector<uint32_t> want = {
        5913, 3641,  1794, 2667,  1405, 7929, 8228, 6619,  7485, 1321, 7380, 4288,  16384,
        1894, 4505,  9243, 10368, 5738, 4821, 3062, 3027,  2633, 3086, 1721, 11244, 13887,
        2112, 10168, 3681, 8321,  3125, 2477, 6156, 9332,  1684, 2186, 2636, 3959,  4156,
        2045, 13389, 3278, 1788,  1668, 5143, 2795, 16384, 3364, 2014};
    const std::string data = lcg_bytes(256 * 1024, 42);
    write_file(dir.sub("f"), data);

    Cut c;
    cut_file(c, dir.sub("f"), 1024, 16384, 4096);
    ASSERT_EQ(c.rc, 0);
    EXPECT_EQ(c.lens, want);
    EXPECT_EQ(c.fd.block_nr, want.size());
    EXPECT_EQ(c.fd.file_size, data.size());
    EXPECT_EQ(hex(c.fd.file_sum, 20), "14091d6ebcfea85b889c65c2a3ae01f25ac82d7b");

    uint64_t off = 0;
    for (size_t i = 0; i < want.size(); i++) {
        // Blocks must follow each other without gaps: offsets 0, 5913, then 5913 + 3641 = 9554.
        EXPECT_EQ(seen.offsets[i], off);
        uint8_t id[20];
        SHA1((const unsigned char *) data.data() + off, want[i], id);
        EXPECT_EQ(memcmp(c.fd.blk_sha1s + 20 * i, id, 20), 0) << "block " << i;
        off += want[i];
    }
    EXPECT_EQ(seen.repo_id, "5f0c1d9e-8a7b-4c3d-9e2f-1a0b9c8d7e6f");
    EXPECT_EQ(seen.version, 1);
    EXPECT_TRUE(seen.write_data);
}

/* Many inputs and size combinations, including ones where the minimum is
 * close to the maximum and where blocks are much larger than one read. */
TEST_F(Cdc, AgreesWithReferenceAndKeepsSizeLimits)
{
    static const Reference ref;
    // In the first row minimum and maximum are equal, so 5000 bytes give 104 blocks of 48 and one
    // of 8. In the last row the average exceeds the maximum, which is allowed because it only sets
    // the mask.
    struct {
        int mn, mx, avg;
        size_t size;
    } cases[] = {
        {48, 48, 64, 5000},
        {48, 4096, 256, 70000},
        {1000, 1100, 128, 60000},
        {4096, 8192, 4096, 300000},
        {64 * 1024, 1 << 20, 1 << 18, 3 << 20},
        {256 * 1024, 512 * 1024, 1 << 20, 2 << 20},
    };
    int seed = 1;
    for (auto &k : cases) {
        const std::string data = lcg_bytes(k.size, seed++);
        write_file(dir.sub("f"), data);
        Cut c;
        cut_file(c, dir.sub("f"), k.mn, k.mx, k.avg);
        ASSERT_EQ(c.rc, 0);
        EXPECT_EQ(c.lens, ref.cut(data, k.mn, k.mx, k.avg)) << k.mn << "/" << k.mx;
        // Leaves out the last block, which may be shorter than the minimum.
        for (size_t i = 0; i + 1 < c.lens.size(); i++) {
            EXPECT_GE(c.lens[i], (uint32_t) k.mn);
            EXPECT_LE(c.lens[i], (uint32_t) k.mx);
        }
        EXPECT_LE((int) c.fd.block_nr, c.fd.max_block_nr);
    }
}

TEST_F(Cdc, EarlyEditLeavesLaterBoundaries)
{
    std::string data = lcg_bytes(512 * 1024, 7);
    write_file(dir.sub("a"), data);
    // Shifts everything behind it by 14 bytes. Cuts depend on nearby content, so they fall back
    // into step after the edit, where blocks of fixed size would all change.
    data.insert(3000, "inserted bytes");
    // Byte 100 lies inside the first block, since the minimum is 2048, so that block's id must
    // change wherever its end falls.
    data[100] ^= 0x5a;
    write_file(dir.sub("b"), data);

    Cut a, b;
    cut_file(a, dir.sub("a"), 2048, 32768, 8192);
    cut_file(b, dir.sub("b"), 2048, 32768, 8192);
    ASSERT_EQ(a.rc, 0);
    ASSERT_EQ(b.rc, 0);
    ASSERT_GT(a.fd.block_nr, 10u);
    /* All but the first couple of blocks keep their ids. */
    size_t na = a.fd.block_nr, nb = b.fd.block_nr;
    // Counts equal ids from the end, because the edit may change the number of blocks.
    size_t same = 0;
    while (same < std::min(na, nb) && memcmp(a.fd.blk_sha1s + 20 * (na - 1 - same),
                                             b.fd.blk_sha1s + 20 * (nb - 1 - same), 20) == 0)
        same++;
    EXPECT_GE(same, na - 2);
    EXPECT_NE(memcmp(a.fd.blk_sha1s, b.fd.blk_sha1s, 20), 0);
}

TEST_F(Cdc, EmptyTinyAndAllZeroFiles)
{
    write_file(dir.sub("empty"), "");
    Cut e;
    cut_file(e, dir.sub("empty"), 0, 0, 0);
    ASSERT_EQ(e.rc, 0);
    EXPECT_EQ(e.fd.block_nr, 0u);
    EXPECT_EQ(e.fd.file_size, 0u);
    EXPECT_EQ(hex(e.fd.file_sum, 20), "da39a3ee5e6b4b0d3255bfef95601890afd80709"); /* SHA-1 of "" */
    /* Zero sizes take the defaults and are written back. */
    EXPECT_EQ(e.fd.block_min_sz, 262144);
    EXPECT_EQ(e.fd.block_max_sz, 4194304);
    EXPECT_EQ(e.fd.block_sz, 1048576);

    write_file(dir.sub("tiny"), "hello");
    Cut t;
    cut_file(t, dir.sub("tiny"), 0, 0, 0);
    ASSERT_EQ(t.rc, 0);
    EXPECT_EQ(t.lens, std::vector<uint32_t>{5});
    EXPECT_EQ(t.fd.max_block_nr, 1);

    /* No position of a zero file meets the break rule: max, then the rest. */
    write_file(dir.sub("zeros"), std::string(65537, '\0'));
    Cut z;
    cut_file(z, dir.sub("zeros"), 1024, 65536, 4096);
    ASSERT_EQ(z.rc, 0);
    // The checksum of zeros is 0, whose low bits never equal 0x13. The one byte left over is a
    // block of its own, although it is below the minimum.
    EXPECT_EQ(z.lens, (std::vector<uint32_t>{65536, 1}));

    /* Exactly min bytes: one block. */
    write_file(dir.sub("min"), lcg_bytes(1024, 3));
    Cut m;
    cut_file(m, dir.sub("min"), 1024, 65536, 4096);
    ASSERT_EQ(m.rc, 0);
    EXPECT_EQ(m.lens, std::vector<uint32_t>{1024});
}

TEST_F(Cdc, FailuresAreReported)
{
    write_file(dir.sub("f"), lcg_bytes(100000, 9));

    Cut missing;
    cut_file(missing, dir.sub("missing"), 0, 0, 0);
    EXPECT_EQ(missing.rc, -1);

    Cut bad_write;
    cut_file(bad_write, dir.sub("f"), 1024, 8192, 2048, /*fail_at=*/2);
    EXPECT_EQ(bad_write.rc, -1);
    // Blocks 0 and 1 were recorded. The refused third one leaves the count at 2, so a further call
    // would be refused as well.
    EXPECT_EQ(bad_write.lens.size(), 2u);

    /* Sizes the scan cannot work with are refused, not overrun. */
    Cut small_min, inverted;
    // A minimum of 16 is shorter than the 48-byte window, which would then start before the block.
    cut_file(small_min, dir.sub("f"), 16, 8192, 2048);
    cut_file(inverted, dir.sub("f"), 8192, 4096, 2048);
    EXPECT_EQ(small_min.rc, -1);
    EXPECT_EQ(inverted.rc, -1);

    /* A source that delivers more than its size said at the start: a pipe
     * reports size 0 and then yields bytes, as a growing file would. */
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(write(p[1], "grown", 5), 5);
    // Closing the write end lets the reader reach the end of the data instead of waiting for more.
    close(p[1]);
    CdcFileDescriptor fd = {};
    fd.write_block = record_block;
    EXPECT_EQ(file_chunk_cdc(p[0], &fd, nullptr, FALSE), -1);
    close(p[0]);
    g_free(fd.blk_sha1s);
}

TEST_F(Cdc, CryptAndWriteFlagPassThroughAndThreadsCutAtOnce)
{
    const std::string data = lcg_bytes(600000, 11);
    write_file(dir.sub("f"), data);
    static const Reference ref;
    const auto want = ref.cut(data, 4096, 65536, 16384);

    unsigned char key[32] = {}, iv[16] = {};
    NimbrelCrypt *crypt = nimbrel_crypt_new(2, key, iv);
    // Sized up front, so each thread writes its own slot without a lock or a reallocation.
    std::vector<std::vector<uint32_t>> got(4);
    std::vector<std::thread> threads;
    std::atomic<int> pass_through_ok{0};
    for (int t = 0; t < 4; t++) {
        // t is captured by value because the loop goes on changing it; the other captures outlive
        // the threads, which are joined below.
        threads.emplace_back([&, t] {
            seen = Seen();
            CdcFileDescriptor fd = {};
            fd.block_min_sz = 4096;
            fd.block_max_sz = 65536;
            fd.block_sz = 16384;
            fd.write_block = record_block;
            if (filename_chunk_cdc(dir.sub("f").c_str(), &fd, crypt, FALSE) == 0 &&
                seen.crypt == crypt && !seen.write_data)
                pass_through_ok++;
            // Copied out here because this thread's seen ends with the thread.
            got[t] = seen.lens;
            g_free(fd.blk_sha1s);
        });
    }
    for (auto &th : threads)
        th.join();
    // Freed only after the joins, since all four cuts share the pointer.
    g_free(crypt);
    EXPECT_EQ(pass_through_ok.load(), 4);
    for (auto &g : got)
        EXPECT_EQ(g, want);
}

namespace
{

/* A write callback safe on any thread: hashes, and fails at one offset. */
std::atomic<uint64_t> fail_offset{UINT64_MAX};
// Picks the failing block by offset, as the order of calls is not fixed once several threads hash.
int hash_block_anywhere(const char *, int, CdcChunkDescriptor *chunk, NimbrelCrypt *,
                        uint8_t *checksum, gboolean)
{
    if (chunk->offset == fail_offset.load())
        return -1;
    SHA1((const unsigned char *) chunk->block_buf, chunk->len, checksum);
    return 0;
}

} // namespace

/* With parallel_blocks the blocks of a large file may be hashed on other
 * threads: ids, count and file sum equal those of the serial cut, and a block
 * that fails fails the cut once every block handed out has finished. */
TEST_F(Cdc, ParallelBlocksGiveTheSerialResult)
{
    const std::string data = lcg_bytes(2000000, 21);
    write_file(dir.sub("f"), data);
    Cut serial;
    cut_file(serial, dir.sub("f"), 4096, 65536, 16384);
    ASSERT_EQ(serial.rc, 0);
    ASSERT_GT(serial.fd.block_nr, 50u);

    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "a block fails" : "all blocks stored");
        fail_offset = UINT64_MAX;
        CdcFileDescriptor fd = {};
        fd.block_min_sz = 4096;
        fd.block_max_sz = 65536;
        fd.block_sz = 16384;
        fd.write_block = hash_block_anywhere;
        fd.parallel_blocks = 1;
        if (fail) {
            /* Fail at the offset of a block in the middle. */
            uint64_t off = 0;
            // The sum of the first half of the serial lengths is the exact start of a block, so
            // one block fails.
            for (size_t i = 0; i < serial.lens.size() / 2; i++)
                off += serial.lens[i];
            fail_offset = off;
        }
        int rc = filename_chunk_cdc(dir.sub("f").c_str(), &fd, nullptr, TRUE);
        if (fail) {
            EXPECT_EQ(rc, -1);
        } else {
            ASSERT_EQ(rc, 0);
            ASSERT_EQ(fd.block_nr, serial.fd.block_nr);
            // Ids must stand in file order, whichever thread finished first.
            EXPECT_EQ(hex(fd.blk_sha1s, fd.block_nr * CHECKSUM_LENGTH),
                      hex(serial.fd.blk_sha1s, serial.fd.block_nr * CHECKSUM_LENGTH));
            EXPECT_EQ(hex(fd.file_sum, CHECKSUM_LENGTH), hex(serial.fd.file_sum, CHECKSUM_LENGTH));
        }
        // This descriptor is not held by a Cut, so its ids are freed by hand, after a failed cut
        // too.
        g_free(fd.blk_sha1s);
    }
    // The offset is global, so it is reset for whatever uses the callback next.
    fail_offset = UINT64_MAX;
}
