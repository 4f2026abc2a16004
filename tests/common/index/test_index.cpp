/* Work-tree index: the file format to the byte, damaged files, and the
 * operations the indexing, commit and checkout rely on. */
#include "cache-tree.h"
#include "index.h"
#include "test-support.h"
#include "utils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using testsupport::LogCapture;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

/* Independent fixtures, made with /usr/bin/python3 (struct + hashlib):
 *
 *   def ent4(ctime, mtime, dev, ino, mode, uid, gid, size, sha, name):
 *       n = name.encode()
 *       b = struct.pack('>qqqqIIIIIQ', ctime, 0, mtime, 0, dev, ino, mode, uid,
 *                       gid, size) + sha + struct.pack('>H', min(len(n), 0xfff)) + n
 *       return b + b'\0' * (((82 + len(n) + 8) & ~7) - len(b))
 *   def ent3(...):  same with '>IIIIIIIIIQ', 66 in place of 82
 *   def index(ver, ents, ext=b''):
 *       body = b'DIRC' + struct.pack('>II', ver, len(ents)) + b''.join(ents) + ext
 *       return body + hashlib.sha1(body).digest()
 *   h = hashlib.sha1(b'hello').digest(); mods = b'alice@example.com\nbob\n'
 *   kV4Index = index(4, [
 *       ent4(1700000000, 1700000001, 2049, 12345, 0o100644, 1000, 1000, 5, h, 'a'),
 *       ent4(1700000003, 1700000002, 0, 0, 0o40000, 0, 0, 0, b'\0'*20, 'dir/empty'),
 *       ent4(1700000004, 1700000005, 7, 8, 0o100755, 501, 20, 123456789012, h,
 *            'docs/notes.txt')],
 *       struct.pack('>II', 1, len(mods)) + mods)
 *   kV3Index = index(3, [ent3(1600000000, 1600000001, 3, 4, 0o100644, 1, 2, 10, h,
 *                             'x/y.txt')])
 */
const std::string kV4Index("\x44\x49\x52\x43\x00\x00\x00\x04\x00\x00\x00\x03\x00\x00\x00\x00"
                           "\x65\x53\xf1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                           "\x65\x53\xf1\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x08\x01"
                           "\x00\x00\x30\x39\x00\x00\x81\xa4\x00\x00\x03\xe8\x00\x00\x03\xe8"
                           "\x00\x00\x00\x00\x00\x00\x00\x05\xaa\xf4\xc6\x1d\xdc\xc5\xe8\xa2"
                           "\xda\xbe\xde\x0f\x3b\x48\x2c\xd9\xae\xa9\x43\x4d\x00\x01\x61\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x65\x53\xf1\x03\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x65\x53\xf1\x02\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x40\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x09\x64\x69\x72\x2f\x65\x6d\x70\x74\x79\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x65\x53\xf1\x04\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x65\x53\xf1\x05\x00\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x08\x00\x00\x81\xed"
                           "\x00\x00\x01\xf5\x00\x00\x00\x14\x00\x00\x00\x1c\xbe\x99\x1a\x14"
                           "\xaa\xf4\xc6\x1d\xdc\xc5\xe8\xa2\xda\xbe\xde\x0f\x3b\x48\x2c\xd9"
                           "\xae\xa9\x43\x4d\x00\x0e\x64\x6f\x63\x73\x2f\x6e\x6f\x74\x65\x73"
                           "\x2e\x74\x78\x74\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01"
                           "\x00\x00\x00\x16\x61\x6c\x69\x63\x65\x40\x65\x78\x61\x6d\x70\x6c"
                           "\x65\x2e\x63\x6f\x6d\x0a\x62\x6f\x62\x0a\x1e\xe2\x1e\xe6\xff\x02"
                           "\x8c\x54\xa8\x23\xd5\xef\x3f\x09\x9b\xdd\xb8\x71\xa9\xcc",
                           350);
// The explicit length is needed because the literal contains zero bytes, at which the plain
// C-string constructor would stop. The 112 bytes are 12 of header, 80 of entry and 20 of digest.
// The entry takes 66 fixed bytes plus the 7 of "x/y.txt", padded with zeros to the next multiple
// of 8.
const std::string kV3Index("\x44\x49\x52\x43\x00\x00\x00\x03\x00\x00\x00\x01\x5f\x5e\x10\x00"
                           "\x00\x00\x00\x00\x5f\x5e\x10\x01\x00\x00\x00\x00\x00\x00\x00\x03"
                           "\x00\x00\x00\x04\x00\x00\x81\xa4\x00\x00\x00\x01\x00\x00\x00\x02"
                           "\x00\x00\x00\x00\x00\x00\x00\x0a\xaa\xf4\xc6\x1d\xdc\xc5\xe8\xa2"
                           "\xda\xbe\xde\x0f\x3b\x48\x2c\xd9\xae\xa9\x43\x4d\x00\x07\x78\x2f"
                           "\x79\x2e\x74\x78\x74\x00\x00\x00\x00\x00\x00\x00\x0d\x4d\xf9\xc1"
                           "\xec\x1d\x01\x73\xa7\xda\x38\x6a\x69\x5e\x12\xa6\x0a\x71\x95\x5b",
                           112);

// SHA-1 of the five bytes "hello". Tests that write that text to disk, or point a link at it,
// compare the computed digest with this one.
const unsigned char kHelloSha1[20] = {0xaa, 0xf4, 0xc6, 0x1d, 0xdc, 0xc5, 0xe8, 0xa2, 0xda, 0xbe,
                                      0xde, 0x0f, 0x3b, 0x48, 0x2c, 0xd9, 0xae, 0xa9, 0x43, 0x4d};

/* An index state that is discarded at the end of the test. */
struct Index {
    // Value-initialised, so counts and pointers start at zero even when the read that follows
    // fails and leaves the state untouched.
    IndexState st{};
    Index() { st.initialized = FALSE; }
    // Entries that went into the index are given up here, which is why tests free just those
    // entries that add_index_entry did not take. Tests declare the TempDir first, so the state is
    // discarded before the folder goes.
    ~Index() { discard_index(&st); }
    IndexState *operator->() { return &st; }
    IndexState *get() { return &st; }
};

// Builds an entry without touching the disk: the null path and zero refresh argument mean that no
// file is looked at, and the fixed times and size stand in for stat data. A null modifier is meant
// for folders and for indexes that keep no modifiers.
IndexCacheEntry *entry(const char *name, unsigned int mode = 0100644, const char *modifier = "u")
{
    IndexCacheEntry *ce = make_cache_entry(mode, kHelloSha1, name, nullptr, 0, 0);
    // The copy has to come from GLib's allocator, because the entry owns its modifier and it is
    // released with g_free.
    ce->modifier = modifier ? g_strdup(modifier) : nullptr;
    ce->ce_mtime = 1000;
    ce->ce_ctime = 999;
    ce->ce_size = 5;
    return ce;
}

/* Writes the index through a temporary file and a rename, as callers do. */
std::string save(IndexState *istate, const std::string &path)
{
    // The checks here are EXPECT and not ASSERT, since a fatal assertion can't be used in a
    // function that returns a value. After a failure the remaining steps still run.
    std::string tmp = path + ".shadow";
    // O_TRUNC matters because several tests save to the same path again and again; leftover bytes
    // of a longer file would otherwise follow the new digest.
    int fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write_index(istate, fd), 0);
    close(fd);
    EXPECT_EQ(rename(tmp.c_str(), path.c_str()), 0);
    return read_file(path);
}

// Keeps the order of the cache array, so comparing the result checks the sorting as well as the
// set of names.
std::vector<std::string> names(IndexState *istate)
{
    std::vector<std::string> v;
    for (unsigned int i = 0; i < istate->cache_nr; i++)
        v.push_back(istate->cache[i]->name);
    return v;
}

std::string with_sha1(std::string body)
{
    unsigned char d[20];
    // In and out parameter: the room in the buffer going in, the bytes written coming out. Reading
    // the digest closes the checksum, so no more data could be added to it afterwards.
    gsize len = sizeof(d);
    GChecksum *c = g_checksum_new(G_CHECKSUM_SHA1);
    g_checksum_update(c, reinterpret_cast<const guchar *>(body.data()), body.size());
    g_checksum_get_digest(c, d, &len);
    g_checksum_free(c);
    return body + std::string(reinterpret_cast<char *>(d), 20);
}

/* The file without its digest, changed, then sealed with a fresh digest. */
std::string resealed(const std::string &file, size_t off, const std::string &bytes)
{
    // With a correct digest the reader gets past its checksum test and reaches the check that a
    // damaged field is meant to trigger.
    std::string body = file.substr(0, file.size() - 20);
    // Overwrites as many bytes as it is given and never shifts the rest, so offsets worked out
    // from the original file still hold. The range must lie before the digest.
    body.replace(off, bytes.size(), bytes);
    return with_sha1(body);
}

// Big-endian, as the file stores its numbers: 23 becomes the bytes 00 00 00 17.
std::string be32(guint32 v)
{
    std::string s(4, '\0');
    s[0] = (char) (v >> 24);
    s[1] = (char) (v >> 16);
    s[2] = (char) (v >> 8);
    s[3] = (char) v;
    return s;
}

void expect_same_entry(const IndexCacheEntry *a, const IndexCacheEntry *b)
{
    EXPECT_STREQ(a->name, b->name);
    EXPECT_EQ(a->ce_ctime, b->ce_ctime);
    EXPECT_EQ(a->ce_mtime, b->ce_mtime);
    EXPECT_EQ(a->ce_dev, b->ce_dev);
    EXPECT_EQ(a->ce_ino, b->ce_ino);
    EXPECT_EQ(a->ce_mode, b->ce_mode);
    EXPECT_EQ(a->ce_uid, b->ce_uid);
    EXPECT_EQ(a->ce_gid, b->ce_gid);
    EXPECT_EQ(a->ce_size, b->ce_size);
    // The file has 16 bits for the flags, holding the name length and the stage. Higher bits live
    // in memory only and may differ after a round trip.
    EXPECT_EQ(a->ce_flags & 0xFFFF, b->ce_flags & 0xFFFF);
    EXPECT_EQ(0, memcmp(a->sha1, b->sha1, 20));
    // A null modifier and an empty one are different states, so they are compared before the text.
    // The text comparison then runs only when both are present.
    EXPECT_EQ(a->modifier == nullptr, b->modifier == nullptr);
    if (a->modifier && b->modifier) {
        EXPECT_STREQ(a->modifier, b->modifier);
    }
}

/* Content callback: SHA-1 of the file's bytes, counting its calls. */
int g_index_calls = 0;
// The last argument may be null or point to a bool; when that is true the callback fails, which
// lets a test see what add_to_index leaves behind. The call is counted before that check, so
// failed calls count too.
int hash_content(const char *, int, const char *path, unsigned char sha1[], struct NimbrelCrypt *,
                 gboolean, void *fail)
{
    g_index_calls++;
    if (fail && *static_cast<bool *>(fail))
        return -1;
    struct stat st;
    // lstat does not follow links, so a link is described as a link and index_path hashes its text
    // and not the target's content.
    if (lstat(path, &st) < 0)
        return -1;
    return index_path(sha1, path, &st);
}

// Uses lstat for the same reason as hash_content: the link test needs the link's own type and
// size.
struct stat stat_of(const std::string &path)
{
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

} // namespace

/* ---- the file ---- */

TEST(IndexFile, WritesTheExactLayoutAndReadsItBack)
{
    TempDir dir;
    Index idx;
    // Reading a path that does not exist gives an initialised, empty index, which is how most
    // tests here start. The last argument says whether the library keeps modifiers; with 1, saving
    // demands one for each file entry.
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);

    IndexCacheEntry *a = entry("a", 0100644, "alice@example.com");
    a->ce_ctime = 1700000000;
    a->ce_mtime = 1700000001;
    a->ce_dev = 2049;
    a->ce_ino = 12345;
    a->ce_uid = a->ce_gid = 1000;
    a->ce_size = 5;
    // The null digest ends up as the 20 zero bytes of the fixture. No modifier is set, because a
    // folder has no line in the modifiers extension.
    IndexCacheEntry *d = make_cache_entry(S_IFDIR, nullptr, "dir/empty", nullptr, 0, 0);
    d->ce_ctime = 1700000003;
    d->ce_mtime = 1700000002;
    IndexCacheEntry *n = entry("docs/notes.txt", 0100755, "bob");
    n->ce_ctime = 1700000004;
    n->ce_mtime = 1700000005;
    n->ce_dev = 7;
    n->ce_ino = 8;
    n->ce_uid = 501;
    n->ce_gid = 20;
    // Larger than 32 bits on purpose: it is stored as 00 00 00 1c be 99 1a 14, so a size cut to
    // four bytes would not match the fixture.
    n->ce_size = 123456789012ULL;
    /* Out of order on purpose: insertion sorts. */
    ASSERT_EQ(add_index_entry(idx.get(), n, 3), 0);
    // With 3 as its last argument the call both inserts a new name and replaces an existing one;
    // OrderOfNames shows what happens with fewer rights.
    ASSERT_EQ(add_index_entry(idx.get(), a, 3), 0);
    ASSERT_EQ(add_index_entry(idx.get(), d, 3), 0);

    std::string path = dir.sub("index");
    // The fixture was made outside this program, so a mistake shared by writer and reader still
    // shows. Its 350 bytes are a 12-byte header, entries of 88, 96 and 104 bytes, an extension of
    // 8 plus 22 bytes and a 20-byte digest.
    EXPECT_EQ(save(idx.get(), path), kV4Index);
    EXPECT_GT(idx->timestamp, 0);

    Index back;
    ASSERT_EQ(read_index_from(back.get(), path.c_str(), 1), 3);
    EXPECT_EQ(back->version, 4u);
    EXPECT_TRUE(back->has_modifier);
    for (unsigned int i = 0; i < 3; i++)
        expect_same_entry(idx->cache[i], back->cache[i]);
    // The folder sits between the two files, so this shows that the reader skips it when handing
    // out lines: the second line, "bob", belongs to the third entry.
    EXPECT_EQ(back->cache[1]->modifier, nullptr);
    // Compares pointers: the lookup must return the very entry held in the array and not a copy.
    EXPECT_EQ(index_name_exists(back.get(), "DOCS/Notes.TXT", TRUE), back->cache[2]);
    EXPECT_EQ(index_name_exists(back.get(), "DOCS/Notes.TXT", FALSE), nullptr);
    // Writing what was just read must give the same bytes, so reading loses nothing and adds
    // nothing.
    EXPECT_EQ(save(back.get(), dir.sub("again")), kV4Index);
}

TEST(IndexFile, EntryPaddingFollowsNameLength)
{
    TempDir dir;
    struct Case {
        // The size is (82 + length + 8) rounded down to a multiple of 8, which leaves one to eight
        // zero bytes after the name. Length 5 makes 95, hence 88 with one zero; length 6 makes 96,
        // hence 96 with eight. The name is thus terminated even when it would have fitted exactly.
        size_t namelen, entry_size;
    } cases[] = {{1, 88},   {5, 88},      {6, 96},      {13, 96},
                 {14, 104}, {4094, 4184}, {4095, 4184}, {5000, 5088}};
    for (const auto &c : cases) {
        Index idx;
        // Read without modifiers, so the null modifier below is accepted by the writer and no
        // extension adds to the file size.
        ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 0), 0);
        std::string name(c.namelen, 'n');
        ASSERT_EQ(add_index_entry(idx.get(), entry(name.c_str(), 0100644, nullptr), 3), 0);
        std::string file = save(idx.get(), dir.sub("index"));
        EXPECT_EQ(file.size(), 12 + c.entry_size + 20) << c.namelen;
        /* The stored length field saturates at 0xFFF. */
        guint16 field = (guint8) file[12 + 80] << 8 | (guint8) file[12 + 81];
        // Names of 4095 and 5000 bytes both store 4095, so at that value the field no longer gives
        // the length and the end has to come from the terminating zero. The comparison covers the
        // whole 16 bits, so it also requires the stage bits to be zero.
        EXPECT_EQ(field, std::min<size_t>(c.namelen, 0xFFF));
        Index back;
        ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 0), 1) << c.namelen;
        EXPECT_EQ(std::string(back->cache[0]->name), name);
        // The length in memory must be the real one: 5000, and not the 4095 taken from the field.
        EXPECT_EQ(ce_namelen(back->cache[0]), c.namelen);
        EXPECT_NE(index_name_exists(back.get(), name.c_str(), FALSE), nullptr);
    }
}

TEST(IndexFile, RoundTripKeepsEveryField)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    const char *list[] = {"z", "a b/ünïcödé.txt", "deep/er/and/deeper/file", "x.eml", "link"};
    // Grows with each entry and feeds each numeric field, so values swapped between entries or
    // between fields would show up in the comparison.
    guint32 k = 1;
    for (const char *name : list) {
        IndexCacheEntry *ce = entry(name, strcmp(name, "link") ? 0100755 : 0120000, name);
        ce->ce_ctime = -(gint64) k; /* signed times survive */
        ce->ce_mtime = G_GINT64_CONSTANT(0x7000000000000000) + k;
        // The highest value is 0xFFFFFFF5, for the fifth name, so nothing wraps. The top bit is
        // set here and in the inode number, which would expose a signed 32-bit conversion on the
        // way.
        ce->ce_dev = 0xFFFFFFF0u + k;
        ce->ce_ino = 0x80000000u + k;
        ce->ce_uid = k * 3;
        ce->ce_gid = k * 5;
        // Adding k carries past 40 bits, for example to 0x10000000001 for k = 2, so the upper half
        // of the 64-bit field is in use.
        ce->ce_size = G_GUINT64_CONSTANT(0xFFFFFFFFFF) + k;
        for (int i = 0; i < 20; i++)
            ce->sha1[i] = (unsigned char) (k * 7 + i);
        ASSERT_EQ(add_index_entry(idx.get(), ce, 3), 0);
        k++;
    }
    struct stat folder {
    };
    // This variant returns 0 on success whether or not an entry was added; the count of 6 below is
    // what proves that "empty" joined the five files.
    ASSERT_EQ(add_empty_dir_to_index_with_check(idx.get(), "empty", &folder), 0);
    save(idx.get(), dir.sub("index"));

    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 6);
    // Must hold before the loop: entries are compared by position, which makes sense only if both
    // indexes have the same names in the same order.
    ASSERT_EQ(names(back.get()), names(idx.get()));
    for (unsigned int i = 0; i < idx->cache_nr; i++)
        expect_same_entry(idx->cache[i], back->cache[i]);
    /* The time stamp is the file's modification time. */
    EXPECT_EQ(back->timestamp, stat_of(dir.sub("index")).st_mtime);
}

TEST(IndexFile, Version3IsReadAndWrittenAsVersion4)
{
    TempDir dir;
    write_file(dir.sub("v3"), kV3Index);
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("v3").c_str(), 0), 1);
    // The state remembers the version it was read from; the writer does not look at it and stores
    // version 4 in any case.
    EXPECT_EQ(idx->version, 3u);
    EXPECT_FALSE(idx->has_modifier);
    const IndexCacheEntry *ce = idx->cache[0];
    EXPECT_STREQ(ce->name, "x/y.txt");
    EXPECT_EQ(ce->ce_ctime, 1600000000);
    EXPECT_EQ(ce->ce_mtime, 1600000001);
    EXPECT_EQ(ce->ce_dev, 3u);
    EXPECT_EQ(ce->ce_ino, 4u);
    EXPECT_EQ(ce->ce_mode, 0100644u);
    EXPECT_EQ(ce->ce_uid, 1u);
    EXPECT_EQ(ce->ce_gid, 2u);
    EXPECT_EQ(ce->ce_size, 10u);
    EXPECT_EQ(0, memcmp(ce->sha1, kHelloSha1, 20));

    std::string out = save(idx.get(), dir.sub("v4"));
    EXPECT_EQ(out.substr(4, 4), be32(4));
    // The same entry grows from 80 to 96 bytes: the fixed part is 82 bytes instead of 66, and 82 +
    // 7 + 8 = 97 rounds down to 96.
    EXPECT_EQ(out.size(), 12u + 96 + 20);
    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("v4").c_str(), 0), 1);
    expect_same_entry(ce, back->cache[0]);
}

/* An index without modifiers read for a library that keeps them (the version-3
 * file has no extension) can be written back, so the next commit saves. */
TEST(IndexFile, IndexWithoutModifiersOfAVersion1LibraryCanBeSaved)
{
    TempDir dir;
    write_file(dir.sub("v3"), kV3Index);
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("v3").c_str(), 1), 1);
    // The flag follows the caller's argument and not the file, which has no modifiers. Without a
    // value in each file entry the writer would then refuse to save.
    EXPECT_TRUE(idx->has_modifier);
    std::string out = save(idx.get(), dir.sub("saved"));
    ASSERT_FALSE(out.empty());
    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("saved").c_str(), 1), 1);
    expect_same_entry(idx->cache[0], back->cache[0]);
    // The gap is filled with an empty string. It goes out as an empty line and comes back as an
    // empty string, not as null.
    EXPECT_STREQ(back->cache[0]->modifier, "");
}

TEST(IndexFile, MissingAndMinimalFiles)
{
    TempDir dir;
    {
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("missing").c_str(), 1), 0);
        EXPECT_TRUE(idx->initialized);
        // A missing file is no error, but it is remembered: the index is "unborn", unlike the one
        // read below from a file with zero entries.
        EXPECT_TRUE(is_index_unborn(idx.get()));
        /* An initialised state is returned as it is. */
        write_file(dir.sub("missing"), "garbage");
        // The file now holds seven bytes that could not pass as an index, so the result 0 proves
        // that it was not opened again.
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("missing").c_str(), 1), 0);
    }
    {
        LogCapture log;
        // 4 + 4 + 4 + 19 = 31 bytes, one less than the smallest possible file of a 12-byte header
        // and a 20-byte digest.
        write_file(dir.sub("short"), std::string("DIRC") + be32(4) + be32(0) + std::string(19, 0));
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("short").c_str(), 1), -1);
        EXPECT_TRUE(log.contains("index file smaller than expected")) << log.all();
    }
    {
        write_file(dir.sub("empty"), with_sha1(std::string("DIRC") + be32(4) + be32(0)));
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("empty").c_str(), 1), 0);
        EXPECT_TRUE(idx->initialized);
        EXPECT_FALSE(is_index_unborn(idx.get())); /* it has a file */
    }
    {
        // Header and digest are correct but the count promises an entry that is not there, so the
        // refusal has to come from the bounds check.
        write_file(dir.sub("one"), with_sha1(std::string("DIRC") + be32(4) + be32(1)));
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("one").c_str(), 1), -1);
        EXPECT_FALSE(idx->initialized);
    }
}

TEST(IndexFile, DamagedFilesAreRefused)
{
    TempDir dir;
    const size_t ext = kV4Index.size() - 20 - 8 - 22; /* offset of the modifiers extension */
    std::string flipped = kV4Index;
    // Byte 100 is the first byte of the second entry, after the 12-byte header and the 88-byte
    // first entry. The old digest is kept, so the checksum is what must catch it.
    flipped[100] ^= 1;
    // The offset 12 + 80 is the first entry's length field. The value 0x0ffe claims more name than
    // the file has left, while 3 runs over the zero after "a". In the extension, 23 bytes are
    // claimed where 22 remain; overwriting byte 21 removes the last line feed, leaving one line
    // for two files; a line feed in place of the "@" at byte 5 makes three.
    struct Case {
        const char *what;
        std::string file;
        // Text that must appear in the log. The return value is -1 for each row, so the message is
        // what shows that the intended check refused the file.
        const char *message;
    } cases[] = {
        {"signature", resealed(kV4Index, 0, "DIRX"), "bad signature"},
        {"version 5", resealed(kV4Index, 4, be32(5)), "bad index version"},
        {"version 1", resealed(kV4Index, 4, be32(1)), "bad index version"},
        {"flipped byte", flipped, "bad index file sha1 signature"},
        {"last byte cut", kV4Index.substr(0, kV4Index.size() - 1), "bad index file sha1 signature"},
        {"cut in an entry", with_sha1(kV4Index.substr(0, 150)), "index file corrupt"},
        {"count one too many", resealed(kV4Index, 8, be32(4)), "index file corrupt"},
        {"huge count", resealed(kV4Index, 8, be32(0xFFFFFFFF)), "index file corrupt"},
        {"name runs into the digest", resealed(kV4Index, 12 + 80, std::string("\x0f\xfe", 2)),
         "index file corrupt"},
        {"long name without end",
         with_sha1(std::string("DIRC") + be32(4) + be32(1) + std::string(80, '\0') +
                   std::string("\x0f\xff", 2) + "abcdefghijklmnop"),
         "index file corrupt"},
        {"zero inside a name", resealed(kV4Index, 12 + 80, std::string("\x00\x03", 2)),
         "index file corrupt"},
        {"extension too large", resealed(kV4Index, ext + 4, be32(23)), "index file corrupt"},
        {"one modifier line short", resealed(kV4Index, ext + 8 + 21, std::string("x", 1)),
         "Less modifiers than cached entries."},
        {"one modifier line more", resealed(kV4Index, ext + 8 + 5, std::string("\n", 1)),
         "More modifiers than cache entries."},
    };
    for (const auto &c : cases) {
        // A new capture for each row, so that a message logged for an earlier row can't satisfy a
        // later one.
        LogCapture log;
        write_file(dir.sub("index"), c.file);
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("index").c_str(), 1), -1) << c.what;
        EXPECT_TRUE(log.contains(c.message)) << c.what << ": " << log.all();
        // A refused file leaves the state uninitialised and without entries, so nothing half read
        // can be used or saved.
        EXPECT_FALSE(idx->initialized) << c.what;
        EXPECT_EQ(idx->cache_nr, 0u);
    }
    /* Unknown extensions are skipped. */
    {
        LogCapture log;
        // Changes the extension's type from 1 to 7 and keeps its size field, by which the reader
        // can step over the contents to the digest.
        write_file(dir.sub("index"), resealed(kV4Index, ext, be32(7)));
        Index idx;
        EXPECT_EQ(read_index_from(idx.get(), dir.sub("index").c_str(), 0), 3);
        EXPECT_TRUE(log.contains("unknown extension 7.")) << log.all();
    }
}

TEST(IndexFile, ModifierLinesMustMatchFileEntries)
{
    /* Three file entries and one folder: folders take no line. */
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"f1", "f2", "f3"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n, 0100644, n), 3), 0);
    // Sorts before "f1", so the folder is entry 0 and the three files are entries 1 to 3.
    ASSERT_EQ(add_index_entry(idx.get(), entry("d", S_IFDIR, nullptr), 3), 0);
    std::string file = save(idx.get(), dir.sub("index"));
    const std::string mods = "f1\nf2\nf3\n";
    ASSERT_EQ(file.substr(file.size() - 20 - mods.size()), mods + file.substr(file.size() - 20));
    // Cuts off the digest, the three modifier lines and the extension's 8-byte header, leaving
    // header and entries. Each case appends its own extension to this and seals it again.
    std::string body = file.substr(0, file.size() - 20 - 8 - mods.size());
    struct Case {
        std::string payload;
        // What read_index_from returns: 4 entries or -1. Lines are counted by their line feeds, so
        // the text "trailing" after the third one is not a fourth line and the file is accepted.
        int result;
    } cases[] = {{"a\nb\n", -1}, {"a\nb\nc\nd\n", -1}, {"a\nb\nc\n", 4}, {"a\nb\nc\ntrailing", 4}};
    for (const auto &c : cases) {
        write_file(dir.sub("index"),
                   with_sha1(body + be32(1) + be32(c.payload.size()) + c.payload));
        Index back;
        EXPECT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), c.result) << c.payload;
        if (c.result > 0) {
            EXPECT_EQ(back->cache[0]->modifier, nullptr); /* "d" */
            // The third line goes to the third file, at position 3. In the last case this also
            // shows that the unfinished tail was not joined to it.
            EXPECT_STREQ(back->cache[3]->modifier, "c");
        }
    }

    /* A carriage return inside a line is read as the writer writes it, so
     * that the index reads back the same after it is saved. */
    const std::string cr = "a\nb\r\nc\n";
    write_file(dir.sub("index"), with_sha1(body + be32(1) + be32(cr.size()) + cr));
    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 4);
    // Position 2 is "f2". The carriage return became a space while reading; the writer would make
    // the same change, so memory and file agree.
    EXPECT_STREQ(back->cache[2]->modifier, "b ");
}

TEST(IndexFile, WriteFailures)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    ASSERT_EQ(add_index_entry(idx.get(), entry("a", 0100644, nullptr), 3), 0);
    {
        LogCapture log;
        int fd = open(dir.sub("out").c_str(), O_RDWR | O_CREAT, 0644);
        // The index keeps modifiers but the file entry has none. The writer finds this before it
        // puts out anything, as the empty file below shows.
        EXPECT_EQ(write_index(idx.get(), fd), -1);
        close(fd);
        EXPECT_TRUE(log.contains("BUG: index entry a doesn't have modifier info.")) << log.all();
        EXPECT_EQ(read_file(dir.sub("out")), "");
    }
    // Removes the cause of the first failure, so that the descriptor is the one thing left to go
    // wrong in the second.
    idx->cache[0]->modifier = g_strdup("m");
    // A descriptor opened for reading refuses writes whoever runs the test; file permissions would
    // not stop the superuser.
    int fd = open(dir.sub("out").c_str(), O_RDONLY);
    EXPECT_EQ(write_index(idx.get(), fd), -1);
    close(fd);
}

/* ---- changing the index ---- */

TEST(IndexOps, OrderOfNames)
{
    // Plain byte order, with "-" (0x2D), "." (0x2E) and "/" (0x2F) directly in a row. The files of
    // a folder "a" therefore do not follow the name "a" at once: "a-b" and "a.txt" come between.
    const char *sorted[] = {"a", "a-b", "a.txt", "a/x", "ab"};
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++) {
            int c = cache_name_compare(sorted[i], strlen(sorted[i]), sorted[j], strlen(sorted[j]));
            EXPECT_EQ(c < 0, i < j) << sorted[i] << " " << sorted[j];
            EXPECT_EQ(c == 0, i == j);
        }
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"ab", "a/x", "a.txt", "a-b"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n), 3), 0);
    EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"a-b", "a.txt", "a/x", "ab"}));
    EXPECT_EQ(index_name_pos(idx.get(), "a.txt", 0), 1);
    // A name that is merely the beginning of others is not found, and a missing name gives a
    // negative number.
    EXPECT_EQ(index_name_pos(idx.get(), "a", 0), -1);
    /* Replacing keeps one entry; new-only leaves the old one. */
    IndexCacheEntry *again = entry("ab");
    again->ce_size = 77;
    ASSERT_EQ(add_index_entry(idx.get(), again, 3), 0);
    EXPECT_EQ(index_name_exists(idx.get(), "ab", FALSE)->ce_size, 77u);
    IndexCacheEntry *kept = entry("ab");
    // Returns 0 although the new entry was not taken, so success does not mean that ownership has
    // passed. The pointer comparison must come before the entry is freed.
    EXPECT_EQ(add_index_entry(idx.get(), kept, ADD_CACHE_NEW_ONLY | 1), 0);
    EXPECT_NE(index_name_exists(idx.get(), "ab", FALSE), kept);
    cache_entry_free(kept);
    IndexCacheEntry *refused = entry("new");
    // The right to replace does not include the right to add: the name is unknown, so the call
    // fails and the entry stays with the caller.
    EXPECT_EQ(add_index_entry(idx.get(), refused, ADD_CACHE_OK_TO_REPLACE), -1);
    cache_entry_free(refused);
    EXPECT_EQ(idx->cache_nr, 4u);
}

TEST(IndexOps, EmptyFolderEntries)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    struct stat st {
    };
    st.st_mtime = 42;
    // Returns 1 when an entry was added and 0 when there was nothing to do, as the repeated call
    // below shows.
    EXPECT_EQ(add_empty_dir_to_index(idx.get(), "a", &st, FALSE), 1);
    EXPECT_TRUE(index_name_exists(idx.get(), "a", FALSE)->ce_flags & CE_ADDED);
    EXPECT_EQ(add_empty_dir_to_index(idx.get(), "a", &st, FALSE), 0);
    /* A file below the folder replaces the folder's own entry. */
    ASSERT_EQ(add_index_entry(idx.get(), entry("a/b"), 3), 0);
    // A folder has an entry of its own only while it is empty. Once "a/b" exists the folder is
    // implied by it, and adding "a" again changes nothing.
    EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"a/b"}));
    EXPECT_EQ(add_empty_dir_to_index(idx.get(), "a", &st, FALSE), 0);
    EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"a/b"}));

    ASSERT_EQ(add_index_entry(idx.get(), entry("docs.zip"), 3), 0);
    ASSERT_EQ(add_index_entry(idx.get(), entry("docs0"), 3), 0);
    // "docs.zip" directly follows "docs" in the sort order, and "docs0" follows where files below
    // "docs/" would be. Neither is below the folder, so a search for its contents must not stop at
    // or accept them, and the entry is added.
    EXPECT_EQ(add_empty_dir_to_index_with_check(idx.get(), "docs", &st), 0);
    EXPECT_EQ(add_empty_dir_to_index_with_check(idx.get(), "a", &st), 0);
    EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"a/b", "docs", "docs.zip", "docs0"}));
    const IndexCacheEntry *docs = index_name_exists(idx.get(), "docs", FALSE);
    EXPECT_EQ(docs->ce_mode, (unsigned) S_IFDIR);
    EXPECT_EQ(docs->ce_mtime, 42);
    // The variant with the check does not mark its entry as added, unlike add_empty_dir_to_index
    // above.
    EXPECT_FALSE(docs->ce_flags & CE_ADDED);
}

TEST(IndexOps, AddToIndexRefreshesOnlyChangedFiles)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    write_file(dir.sub("f.txt"), "hello");
    // Passed unchanged to the first two calls, so the second one sees a file whose stat data
    // agrees with its entry.
    struct stat st = stat_of(dir.sub("f.txt"));
    gboolean added = TRUE;
    // The counter is shared by all tests that use hash_content, so it has to start from zero here.
    g_index_calls = 0;
    ASSERT_EQ(add_to_index("repo", 1, idx.get(), "f.txt", dir.sub("f.txt").c_str(), &st, nullptr,
                           hash_content, "me", &added, nullptr, FALSE),
              0);
    EXPECT_TRUE(added);
    const IndexCacheEntry *ce = index_name_exists(idx.get(), "f.txt", FALSE);
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(0, memcmp(ce->sha1, kHelloSha1, 20));
    EXPECT_STREQ(ce->modifier, "me");
    EXPECT_TRUE(ce->ce_flags & CE_ADDED);
    EXPECT_EQ(ce->ce_mode, 0100644u);

    ASSERT_EQ(add_to_index("repo", 1, idx.get(), "f.txt", dir.sub("f.txt").c_str(), &st, nullptr,
                           hash_content, "me", &added, nullptr, FALSE),
              0);
    EXPECT_FALSE(added);
    // Still one call: for an unchanged file the entry is kept and the content is not hashed again.
    EXPECT_EQ(g_index_calls, 1);

    // The new text also has a different length, 12 bytes instead of 5, so the change is noticed
    // even when both writes fall into the same second.
    write_file(dir.sub("f.txt"), "hello, world");
    st = stat_of(dir.sub("f.txt"));
    bool fail = true;
    EXPECT_EQ(add_to_index("repo", 1, idx.get(), "f.txt", dir.sub("f.txt").c_str(), &st, nullptr,
                           hash_content, "me", &added, &fail, FALSE),
              -1);
    // When hashing fails the old entry stays in place, still with the size of the old content.
    EXPECT_EQ(index_name_exists(idx.get(), "f.txt", FALSE)->ce_size, 5u);
    fail = false;
    ASSERT_EQ(add_to_index("repo", 1, idx.get(), "f.txt", dir.sub("f.txt").c_str(), &st, nullptr,
                           hash_content, "you", &added, &fail, FALSE),
              0);
    EXPECT_TRUE(added);
    EXPECT_EQ(index_name_exists(idx.get(), "f.txt", FALSE)->ce_size, 12u);
    EXPECT_EQ(idx->cache_nr, 1u);

    // A pipe is neither a regular file, a link nor a folder, so it can't be indexed.
    ASSERT_EQ(mkfifo(dir.sub("fifo").c_str(), 0644), 0);
    st = stat_of(dir.sub("fifo"));
    EXPECT_EQ(add_to_index("repo", 1, idx.get(), "fifo", dir.sub("fifo").c_str(), &st, nullptr,
                           hash_content, "me", &added, nullptr, FALSE),
              -1);
}

TEST(IndexOps, LetterCaseVariantsFollowTheFileSystem)
{
    TempDir dir;
    write_file(dir.sub("README"), "one");
    write_file(dir.sub("Readme"), "two");
    mkdir(dir.sub("Docs").c_str(), 0755);
    // Runs the same steps in both modes. When case counts, all four spellings stay; when it is
    // ignored, the later spelling takes the place of the earlier one, leaving "Docs" and "Readme".
    for (gboolean ignore_case : {0, 1}) {
        Index idx;
        ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
        gboolean added;
        for (const char *n : {"README", "Readme"}) {
            struct stat st = stat_of(dir.sub(n));
            ASSERT_EQ(add_to_index("repo", 1, idx.get(), n, dir.sub(n).c_str(), &st, nullptr,
                                   hash_content, "me", &added, nullptr, ignore_case),
                      0);
            EXPECT_TRUE(added);
        }
        // Just "Docs" exists on disk; its stat data serves for both spellings, since the names are
        // passed separately.
        struct stat dst = stat_of(dir.sub("Docs"));
        ASSERT_EQ(add_empty_dir_to_index(idx.get(), "docs", &dst, ignore_case), 1);
        // Returns 1 in both modes: even when case is ignored, the second spelling counts as a
        // change because it replaces the first.
        ASSERT_EQ(add_empty_dir_to_index(idx.get(), "Docs", &dst, ignore_case), 1);
        if (ignore_case)
            EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"Docs", "Readme"}));
        else
            EXPECT_EQ(names(idx.get()),
                      (std::vector<std::string>{"Docs", "README", "Readme", "docs"}));
        EXPECT_STREQ(index_name_exists(idx.get(), "readme", TRUE)->name, "Readme");
    }
}

/* Of names that differ only in letter case, a lookup ignoring case finds the
 * one inserted last: in file order after reading, then the later insertions;
 * removing either name removes the lower-cased key. */
TEST(IndexOps, LookupIgnoringCaseFindsTheLastInserted)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"readme", "README"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n, 0100644, "me"), 3), 0);
    // "README" was inserted second and wins here. In the file it comes first, because capitals
    // sort before small letters, so after reading back "readme" is the last one in and wins
    // instead.
    EXPECT_STREQ(index_name_exists(idx.get(), "ReadMe", TRUE)->name, "README");
    save(idx.get(), dir.sub("index"));

    // Both passes must end the same, so the answer can't depend on whether a lookup ignoring case
    // happened before the insertion.
    for (bool asked_first : {false, true}) {
        Index back;
        ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 2);
        if (asked_first) {
            EXPECT_STREQ(index_name_exists(back.get(), "ReadMe", TRUE)->name, "readme");
        }
        /* Sorts between the two, inserted after both. */
        ASSERT_EQ(add_index_entry(back.get(), entry("Readme", 0100644, "me"), 3), 0);
        EXPECT_STREQ(index_name_exists(back.get(), "ReadMe", TRUE)->name, "Readme");
        ASSERT_EQ(remove_file_from_index(back.get(), "README"), 0);
        EXPECT_EQ(index_name_exists(back.get(), "ReadMe", TRUE), nullptr) << asked_first;
        // The exact lookup is separate: "readme" is still in the index and is found by its own
        // spelling after the shared key has gone.
        EXPECT_STREQ(index_name_exists(back.get(), "readme", FALSE)->name, "readme");
    }
}

TEST(IndexOps, RemoveWithPrefix)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    // The names ending in "-x", ".txt" and "0" sort directly around "p/" and "q/". They share the
    // first letter but are not inside a folder of that name and must stay.
    for (const char *n : {"p", "p-x", "p.txt", "p0", "q/1", "q/2/3", "q-x", "q.txt", "q0"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n), 3), 0);
    gboolean not_found = TRUE;
    // Here the name is a file, and in the next call it is a folder; the same function removes
    // either one.
    EXPECT_EQ(remove_from_index_with_prefix(idx.get(), "p", &not_found), 0);
    EXPECT_FALSE(not_found);
    EXPECT_EQ(remove_from_index_with_prefix(idx.get(), "q", &not_found), 0);
    EXPECT_FALSE(not_found);
    EXPECT_EQ(names(idx.get()),
              (std::vector<std::string>{"p-x", "p.txt", "p0", "q-x", "q.txt", "q0"}));
    // Nothing is left to remove. That is still success, and the caller learns of it through the
    // flag alone.
    EXPECT_EQ(remove_from_index_with_prefix(idx.get(), "q", &not_found), 0);
    EXPECT_TRUE(not_found);
    EXPECT_EQ(index_name_exists(idx.get(), "q/1", FALSE), nullptr);
    // Both ways of looking up must forget a removed name; a leftover key would lead to an entry
    // that is no longer in the index.
    EXPECT_EQ(index_name_exists(idx.get(), "Q/1", TRUE), nullptr);
}

namespace
{
// Receives the caller's vector through the untyped pointer and notes each entry's name, which by
// then is the new one.
void collect_renamed(IndexCacheEntry *ce, void *data)
{
    static_cast<std::vector<std::string> *>(data)->push_back(ce->name);
}
} // namespace

TEST(IndexOps, RenameEntriesAndFolders)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    // Each modifier repeats the original name, so after a rename it tells which entry was moved.
    // "b.txt" and "b0" sort around the folder "b" and must survive when that folder is replaced.
    for (const char *n : {"a/1", "a/2/3", "b.txt", "b0", "b/old", "one.txt"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n, 0100644, n), 3), 0);
    // Cleared after the insertions, so that the check further down shows the rename itself marking
    // the index as changed.
    idx->cache_changed = FALSE;

    /* A single entry: the old name goes, every field but the name stays. */
    IndexCacheEntry *before = index_name_exists(idx.get(), "one.txt", FALSE);
    // The one thing that is not carried over: the renamed entry is expected to come out without
    // this mark.
    before->ce_flags |= CE_ADDED;
    before->ce_size = 31;
    gboolean not_found = TRUE;
    std::vector<std::string> seen;
    ASSERT_EQ(
        rename_index_entries(idx.get(), "one.txt", "two.txt", &not_found, collect_renamed, &seen),
        0);
    EXPECT_FALSE(not_found);
    // For a single entry the callback is not called; it reports entries moved along with a folder.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(index_name_exists(idx.get(), "one.txt", FALSE), nullptr);
    const IndexCacheEntry *two = index_name_exists(idx.get(), "two.txt", FALSE);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->ce_size, 31u);
    EXPECT_STREQ(two->modifier, "one.txt");
    EXPECT_FALSE(two->ce_flags & CE_ADDED);
    EXPECT_TRUE(idx->cache_changed);

    /* A folder: whatever was at the destination is replaced. */
    ASSERT_EQ(rename_index_entries(idx.get(), "a", "b", &not_found, collect_renamed, &seen), 0);
    // Called in index order, once for each entry moved. "b/old", which had been at the
    // destination, is neither reported nor kept.
    EXPECT_EQ(seen, (std::vector<std::string>{"b/1", "b/2/3"}));
    EXPECT_EQ(names(idx.get()),
              (std::vector<std::string>{"b.txt", "b/1", "b/2/3", "b0", "two.txt"}));
    EXPECT_STREQ(index_name_exists(idx.get(), "b/2/3", FALSE)->modifier, "a/2/3");
    EXPECT_EQ(index_name_exists(idx.get(), "A/1", TRUE), nullptr);

    ASSERT_EQ(rename_index_entries(idx.get(), "nothing", "else", &not_found, nullptr, nullptr), 0);
    EXPECT_TRUE(not_found);
    EXPECT_EQ(idx->cache_nr, 5u);

    /* The renamed index survives the file. */
    save(idx.get(), dir.sub("index"));
    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 5);
    EXPECT_EQ(names(back.get()), names(idx.get()));
}

TEST(IndexOps, ModifiersWithLineBreaksKeepTheFileReadable)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    write_file(dir.sub("f"), "hello");
    struct stat st = stat_of(dir.sub("f"));
    gboolean added;
    // The modifier is cleaned while the entry is being made: the line feed and the carriage return
    // each become one space.
    ASSERT_EQ(add_to_index("repo", 1, idx.get(), "f", dir.sub("f").c_str(), &st, nullptr,
                           hash_content, "evil\nname\r", &added, nullptr, FALSE),
              0);
    ASSERT_EQ(add_index_entry(idx.get(), entry("g", 0100644, "a\nb"), 3), 0);
    ASSERT_EQ(add_index_entry(idx.get(), entry("h", 0100644, "ok"), 3), 0);
    /* Changed in place after it was added: the writer still keeps one line. */
    g_free(idx->cache[2]->modifier);
    // Goes around the functions that add entries, so the writer is the last place where the line
    // feed can be replaced. Left as it was, it would give four lines for three files, and the
    // reader would refuse the index.
    idx->cache[2]->modifier = g_strdup("x\ny");
    save(idx.get(), dir.sub("index"));

    Index back;
    ASSERT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 3);
    EXPECT_STREQ(back->cache[0]->modifier, "evil name ");
    EXPECT_STREQ(back->cache[1]->modifier, "a b");
    EXPECT_STREQ(back->cache[2]->modifier, "x y");
}

TEST(IndexOps, MarkedEntriesAreNeitherWrittenNorKept)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"a", "b", "c"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n), 3), 0);
    // The mark hides the entry from the writer while it still occupies its place in the array, so
    // the file has two entries and memory has three until the marked ones are removed.
    idx->cache[1]->ce_flags |= CE_REMOVE;
    save(idx.get(), dir.sub("index"));
    Index back;
    EXPECT_EQ(read_index_from(back.get(), dir.sub("index").c_str(), 1), 2);
    remove_marked_cache_entries(idx.get());
    EXPECT_EQ(names(idx.get()), (std::vector<std::string>{"a", "c"}));
    // Removal has to cover the name lookup as well as the array.
    EXPECT_EQ(index_name_exists(idx.get(), "b", FALSE), nullptr);
}

TEST(IndexOps, ListDirents)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"a.txt", "a/x", "a/y/z", "b", "c/e"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n), 3), 0);
    ASSERT_EQ(add_index_entry(idx.get(), entry("d", S_IFDIR, nullptr), 3), 0);
    // Turns each directory item into text: a slash after the name marks a folder, and "=" with the
    // full path follows where the item carries an index entry.
    auto listing = [&](const char *folder) {
        std::vector<std::string> out;
        GList *l = list_dirents_from_index(idx.get(), folder);
        for (GList *p = l; p; p = p->next) {
            auto *d = static_cast<IndexDirent *>(p->data);
            out.push_back(std::string(d->dname) + (d->is_dir ? "/" : "") +
                          (d->ce ? "=" + std::string(d->ce->name) : ""));
        }
        // The list and its items belong to the caller. They can go now because the strings
        // collected above are copies.
        g_list_free_full(l, (GDestroyNotify) index_dirent_free);
        return out;
    };
    // The list has its own order, with the folder "a" ahead of "a.txt", whereas the index holds
    // "a.txt" before "a/x". The two entries below "a" give one item, and the empty folder "d"
    // appears without its entry.
    EXPECT_EQ(listing(""), (std::vector<std::string>{"a/", "a.txt=a.txt", "b=b", "c/", "d/"}));
    EXPECT_EQ(listing("a"), (std::vector<std::string>{"x=a/x", "y/"}));
    EXPECT_TRUE(listing("d").empty());
    // A file has no contents to list; the result is empty, just as for an unknown folder.
    EXPECT_TRUE(listing("b").empty());
    EXPECT_TRUE(listing("nowhere").empty());
}

TEST(IndexOps, HelpersOnNames)
{
    EXPECT_TRUE(verify_path("a/b.txt"));
    // Refused are an empty path, a slash at either end, an empty part in the middle, and parts
    // that are ".", ".." or ".git" at whatever depth.
    for (const char *bad : {"", "/a", "a/", "a//b", "./a", "a/../b", ".git/x", "a/.git"})
        EXPECT_FALSE(verify_path(bad)) << bad;
    // Parts are compared whole, so a name that merely begins with ".git" is allowed.
    EXPECT_TRUE(verify_path(".gitignore"));

    IndexCacheEntry *ce = entry("src/lib/x.c");
    const char *match_dir[] = {"src", nullptr};
    const char *match_slash[] = {"nope", "src/lib/", nullptr};
    // A pattern has to end where a part of the path ends: here the next character would be "b", so
    // this one fails while "src" matches. An empty pattern, or no list at all, matches the entry.
    const char *partial[] = {"src/li", nullptr};
    const char *whole[] = {"", nullptr};
    EXPECT_TRUE(ce_path_match(ce, nullptr));
    EXPECT_TRUE(ce_path_match(ce, match_dir));
    EXPECT_TRUE(ce_path_match(ce, match_slash));
    EXPECT_FALSE(ce_path_match(ce, partial));
    EXPECT_TRUE(ce_path_match(ce, whole));
    cache_entry_free(ce);

    // The comparison treats a folder's name as if a slash followed it, except that equal names
    // count as equal whatever their types. This allows a file and a folder of one name to meet.
    EXPECT_EQ(df_name_compare("a", 1, S_IFDIR, "a", 1, S_IFREG), 0);
    EXPECT_EQ(df_name_compare("a", 1, S_IFDIR, "a/", 2, S_IFREG), 0);
    EXPECT_LT(df_name_compare("a", 1, S_IFREG, "a.b", 3, S_IFREG), 0);
    // As a folder "a" compares like "a/", and the slash (0x2F) comes after the dot (0x2E). As a
    // file it simply ends there and comes first, as in the line above.
    EXPECT_GT(df_name_compare("a", 1, S_IFDIR, "a.b", 3, S_IFREG), 0);
}

/* ---- comparing with stat data ---- */

TEST(IeMatchStat, Cases)
{
    // Each row is compared with an entry of time 100 and size 10, so a row that differs in one
    // value shows the bit for that value. Just the owner's execute bit counts, so 0654 is no
    // change. Mail files, with ".eml" in either case after a name, are judged by size and not by
    // time.
    struct Case {
        const char *what;
        const char *name;
        unsigned int ce_mode;
        guint32 extra_flags;
        mode_t st_mode;
        time_t mtime;
        off_t size;
        // As the rows show, 1 makes the comparison disregard the valid bit and 4 the skip bit.
        // With 0 or 1 the respective bit is honoured and hides real differences; 7 includes both.
        unsigned int options;
        int expected;
    } cases[] = {
        {"same", "f", 0100644, 0, S_IFREG | 0644, 100, 10, 7, 0},
        {"mtime", "f", 0100644, 0, S_IFREG | 0644, 101, 10, 7, MTIME_CHANGED},
        {"size", "f", 0100644, 0, S_IFREG | 0644, 100, 11, 7, DATA_CHANGED},
        {"exec bit", "f", 0100644, 0, S_IFREG | 0755, 100, 10, 7, MODE_CHANGED},
        {"group exec only", "f", 0100644, 0, S_IFREG | 0654, 100, 10, 7, 0},
        {"now a link", "f", 0100644, 0, S_IFLNK | 0777, 100, 10, 7, TYPE_CHANGED | MODE_CHANGED},
        {"link now a file", "l", 0120000, 0, S_IFREG | 0644, 100, 10, 7, TYPE_CHANGED},
        {"link same", "l", 0120000, 0, S_IFLNK | 0777, 100, 10, 7, 0},
        {"mail ignores mtime", "mail.EML", 0100644, 0, S_IFREG | 0644, 555, 10, 7, 0},
        {"mail size", "mail.eml", 0100644, 0, S_IFREG | 0644, 555, 12, 7, DATA_CHANGED},
        {"short .eml name", ".eml", 0100644, 0, S_IFREG | 0644, 555, 10, 7, MTIME_CHANGED},
        {"removed", "f", 0100644, CE_REMOVE, S_IFREG | 0644, 100, 10, 7, 0x68},
        {"valid bit", "f", 0100644, CE_VALID, S_IFREG | 0644, 101, 11, 0, 0},
        {"valid bit ignored", "f", 0100644, CE_VALID, S_IFREG | 0644, 101, 10, 1, MTIME_CHANGED},
        {"skip bit", "f", 0100644, CE_SKIP_WORKTREE, S_IFREG | 0644, 101, 10, 1, 0},
        {"skip bit ignored", "f", 0100644, CE_SKIP_WORKTREE, S_IFREG | 0644, 101, 10, 4,
         MTIME_CHANGED},
        {"folder entry", "d", S_IFDIR, 0, S_IFDIR | 0755, 100, 0, 7, -1},
    };
    for (const auto &c : cases) {
        IndexCacheEntry *ce = entry(c.name, c.ce_mode);
        // Set once more because make_cache_entry normalises the mode it is given; the row's value
        // has to reach the comparison as written.
        ce->ce_mode = c.ce_mode;
        ce->ce_mtime = 100;
        ce->ce_size = 10;
        // Added with OR, since the flags already hold the length of the name.
        ce->ce_flags |= c.extra_flags;
        struct stat st {
        };
        st.st_mode = c.st_mode;
        st.st_mtime = c.mtime;
        st.st_size = c.size;
        EXPECT_EQ(ie_match_stat(ce, &st, c.options), c.expected) << c.what;
        cache_entry_free(ce);
    }
}

TEST(IndexEntries, MakeCacheEntryAndHashing)
{
    TempDir dir;
    write_file(dir.sub("f"), "hello");
    // Sets permissions that the index does not store as such, so the mode below has to come out as
    // 0755: the owner's execute bit decides.
    chmod(dir.sub("f").c_str(), 0750);
    // Given a path and a refresh argument of 1, the entry takes size and time from the file on
    // disk. The 2 is the stage.
    IndexCacheEntry *ce = make_cache_entry(0100750, kHelloSha1, "f", dir.sub("f").c_str(), 2, 1);
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->ce_mode, 0100755u);
    EXPECT_EQ(ce_stage(ce), 2u);
    // The low 12 bits hold the name length, 1 for "f", and the stage starts at bit 12, which gives
    // 0x2001.
    EXPECT_EQ(ce->ce_flags, 1u | (2u << 12));
    EXPECT_EQ(ce->ce_size, 5u);
    EXPECT_EQ(ce->ce_mtime, stat_of(dir.sub("f")).st_mtime);
    cache_entry_free(ce);
    // Refreshing needs the file; if it can't be found there is no entry at all.
    EXPECT_EQ(make_cache_entry(0100644, kHelloSha1, "g", dir.sub("g").c_str(), 0, 1), nullptr);

    unsigned char sha1[20];
    struct stat st = stat_of(dir.sub("f"));
    ASSERT_EQ(index_path(sha1, dir.sub("f").c_str(), &st), 0);
    EXPECT_EQ(0, memcmp(sha1, kHelloSha1, 20));
    /* A large file, hashed in pieces. */
    std::string big(100000, 'z');
    write_file(dir.sub("big"), big);
    st = stat_of(dir.sub("big"));
    unsigned char want[20];
    // Hashes the buffer in one go, so the expected value does not depend on how index_path splits
    // its reading.
    calculate_sha1(want, big.data(), (int) big.size());
    ASSERT_EQ(index_path(sha1, dir.sub("big").c_str(), &st), 0);
    EXPECT_EQ(0, memcmp(sha1, want, 20));
    /* A link hashes its text; a size that no longer matches is an error. */
    ASSERT_EQ(symlink("hello", dir.sub("l").c_str()), 0);
    st = stat_of(dir.sub("l"));
    ASSERT_EQ(index_path(sha1, dir.sub("l").c_str(), &st), 0);
    EXPECT_EQ(0, memcmp(sha1, kHelloSha1, 20));
    // The link text has five bytes. The size in the stat data must agree with it, otherwise the
    // link is taken to have changed in between.
    st.st_size = 3;
    EXPECT_EQ(index_path(sha1, dir.sub("l").c_str(), &st), -1);
    st = stat_of(dir.path());
    // Folders have no content to hash, so index_path refuses them.
    EXPECT_EQ(index_path(sha1, dir.path().c_str(), &st), -1);
    /* A file that shrank since its stat is a short read. */
    st = stat_of(dir.sub("big"));
    // Written after the stat was taken: index_path expects 100000 bytes and meets the end of the
    // file after 5.
    write_file(dir.sub("big"), "small");
    EXPECT_EQ(index_path(sha1, dir.sub("big").c_str(), &st), -1);
}

/* ---- cache tree ---- */

namespace
{
// Global because the callback has no argument for the caller's own data. A test that uses it must
// clear it first.
std::vector<std::string> g_folders;
int record_folder(const char *, int, const char *, struct cache_tree *it, IndexCacheEntry **,
                  int entries, const char *base, int baselen)
{
    // Built with the length given, so it does not rely on the path being terminated at that point.
    // The root has an empty path and appears as ":5".
    g_folders.push_back(std::string(base, baselen) + ":" + std::to_string(entries));
    return 0;
}
// Stands for a folder that can't be saved; the update must stop and pass the failure on.
int fail_folder(const char *, int, const char *, struct cache_tree *, IndexCacheEntry **, int,
                const char *, int)
{
    return -1;
}
} // namespace

TEST(CacheTree, FoldersAreComputedBottomUp)
{
    TempDir dir;
    Index idx;
    ASSERT_EQ(read_index_from(idx.get(), dir.sub("none").c_str(), 1), 0);
    for (const char *n : {"a/b/c", "a/b/d", "a/e", "f", "g/h"})
        ASSERT_EQ(add_index_entry(idx.get(), entry(n), 3), 0);
    struct cache_tree *root = cache_tree();
    g_folders.clear();
    ASSERT_EQ(cache_tree_update("r", 1, "/wt", root, idx->cache, idx->cache_nr, record_folder), 0);
    // A folder is reported after the folders inside it, since its own record depends on theirs.
    // The counts include nested files: "a/" has 3, two from "a/b/" and "a/e". The file "f" counts
    // for the root alone.
    EXPECT_EQ(g_folders, (std::vector<std::string>{"a/b/:2", "a/:3", "g/:1", ":5"}));
    EXPECT_EQ(root->entry_count, 5);
    ASSERT_EQ(root->subtree_nr, 2);
    EXPECT_STREQ(root->down[0]->name, "a");
    struct cache_tree_sub *a = cache_tree_find_subtree(root, "a", 1, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->cache_tree->entry_count, 3);
    // With 0 as the last argument a missing folder is looked up but not created.
    EXPECT_EQ(cache_tree_find_subtree(root, "zz", 2, 0), nullptr);
    cache_tree_free(&root);
    // Freeing also clears the caller's pointer, so the variable can take a new tree below.
    EXPECT_EQ(root, nullptr);

    // A new tree, so that no folder counts as already computed and the failing callback is certain
    // to be reached.
    root = cache_tree();
    LogCapture log;
    EXPECT_EQ(cache_tree_update("r", 1, "/wt", root, idx->cache, idx->cache_nr, fail_folder), -1);
    EXPECT_TRUE(log.contains("save nimbrel dirent failed"));
    cache_tree_free(&root);

    /* A name that is also a folder cannot form a tree. */
    IndexCacheEntry *x = entry("x");
    IndexCacheEntry *xy = entry("x/y");
    // Put together by hand and not through an index, so the test owns both entries and has to free
    // them after the tree.
    IndexCacheEntry *pair[] = {x, xy};
    root = cache_tree();
    EXPECT_EQ(cache_tree_update("r", 1, "/wt", root, pair, 2, record_folder), -1);
    EXPECT_TRUE(log.contains("You have both x and x/y"));
    cache_tree_free(&root);
    cache_entry_free(x);
    cache_entry_free(xy);
}
