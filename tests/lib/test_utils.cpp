/*
 * Calls the utility functions of utils.h with fixed or random inputs and compares return values,
 * written buffers, errno and files on disk with known results. Many cases sit in small tables that
 * a loop runs through. Returned strings mostly pass through GFreeStr and list contents through
 * to_vector, so that they compare as C++ values. Tests that touch files make their own TempDir,
 * and the pipe tests start a second thread so that reading and writing can overlap. The pipe tests
 * also change signal handling for the process and put the old handler back at their end.
 */
#include <gtest/gtest.h>

#include "test-support.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

// Owns one string until the end of the expression or scope, then releases it with g_free. Keep one
// object per pointer, since each destructor frees p. A null result reads as "(null)", so a missing
// string fails a comparison instead of building a std::string from null.
struct GFreeStr {
    char *p;
    explicit GFreeStr(char *s) : p(s) {}
    ~GFreeStr() { g_free(p); }
    std::string str() const { return p ? p : "(null)"; }
};

// Copies the text of each node, so the vector stays valid after the list is freed. A null list
// gives an empty vector; a node with null data is not allowed.
std::vector<std::string> to_vector(GList *l)
{
    std::vector<std::string> v;
    for (; l; l = l->next)
        v.emplace_back((const char *) l->data);
    return v;
}

} // namespace

/* ---- identifiers ---- */

TEST(Hex, RoundTripAndErrors)
{
    const unsigned char raw[] = {0x00, 0xab, 0xff};
    // Two digits for each of three bytes and the closing NUL: 3 * 2 + 1 = 7.
    char hex[7];
    rawdata_to_hex(raw, hex, 3);
    EXPECT_STREQ(hex, "00abff");

    struct Case {
        const char *hex;
        // Counts bytes, not digits: "00abff" goes with 3. A negative count converts nothing and
        // still returns 0.
        int n;
        int ret;
    } cases[] = {
        {"00ABff", 3, 0}, {"00abff", 3, 0}, {"0g", 1, -1}, {"g0", 1, -1}, {"", 0, 0}, {"ab", -1, 0},
    };
    for (const Case &c : cases) {
        // The filler 0x11 occurs nowhere in raw, so a call that returns 0 without writing fails
        // the comparison below.
        unsigned char back[3] = {0x11, 0x11, 0x11};
        EXPECT_EQ(hex_to_rawdata(c.hex, back, c.n), c.ret) << c.hex;
        if (c.ret == 0 && c.n == 3) {
            EXPECT_EQ(memcmp(back, raw, 3), 0) << c.hex;
        }
    }

    /* Bytes before a bad pair stay written. */
    unsigned char part[2] = {0, 0};
    // "7f" is stored before "zz" fails, so a caller cannot count on an untouched buffer after -1.
    EXPECT_EQ(hex_to_rawdata("7fzz", part, 2), -1);
    EXPECT_EQ(part[0], 0x7f);

    // Even with no bytes to convert the closing NUL is written, so the buffer needs room for one
    // character.
    char empty[1] = {'x'};
    rawdata_to_hex(raw, empty, 0);
    EXPECT_STREQ(empty, "");
}

TEST(Ids, ObjectIdAndUuidValidity)
{
    const std::string good(40, 'a');
    // The bad ids each break one rule: an upper-case B, 39 digits, 41 digits, a g, no text, no
    // pointer.
    struct Case {
        const char *id;
        gboolean valid;
    } ids[] = {
        {good.c_str(), TRUE},
        {"0123456789abcdef0123456789abcdef01234567", TRUE},
        {"0123456789abcdef0123456789aBcdef01234567", FALSE},
        {"0123456789abcdef0123456789abcdef0123456", FALSE},
        {"0123456789abcdef0123456789abcdef012345678", FALSE},
        {"0123456789abcdef0123456789abcdef0123456g", FALSE},
        {"", FALSE},
        {nullptr, FALSE},
    };
    for (const Case &c : ids)
        EXPECT_EQ(is_object_id_valid(c.id), c.valid) << (c.id ? c.id : "NULL");

    // Unlike object ids, these may be upper case, but the hyphens are required: the same 32 digits
    // without them are refused.
    Case uuids[] = {
        {"5f0c3a54-4e5b-4d8a-9a32-0c8e3d6f1b2a", TRUE},
        {"5F0C3A54-4E5B-4D8A-9A32-0C8E3D6F1B2A", TRUE},
        {"5f0c3a544e5b4d8a9a320c8e3d6f1b2a", FALSE},
        {"5f0c3a54-4e5b-4d8a-9a32-0c8e3d6f1b2", FALSE},
        {"5f0c3a54-4e5b-4d8a-9a32-0c8e3d6f1b2a0", FALSE},
        {"5f0c3a54-4e5b-4d8a-9a32-0c8e3d6f1b2g", FALSE},
        {nullptr, FALSE},
    };
    for (const Case &c : uuids)
        EXPECT_EQ(is_uuid_valid(c.id), c.valid) << (c.id ? c.id : "NULL");

    GFreeStr a(gen_uuid()), b(gen_uuid());
    EXPECT_EQ(strlen(a.p), 36u);
    EXPECT_TRUE(is_uuid_valid(a.p));
    EXPECT_STRNE(a.p, b.p);
    // is_uuid_valid also accepts capitals, so the lower-case form of generated ids needs its own
    // check.
    for (const char *p = a.p; *p; p++)
        EXPECT_FALSE(g_ascii_isupper(*p)) << a.p;
    char buf[37];
    gen_uuid_inplace(buf);
    EXPECT_TRUE(is_uuid_valid(buf));
}

TEST(Ids, Sha1AndHashTables)
{
    unsigned char d1[20], d2[20];
    char hex[41];
    EXPECT_EQ(calculate_sha1(d1, "abc", 3), 0);
    rawdata_to_hex(d1, hex, 20);
    EXPECT_STREQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A length of -1 makes the function measure the NUL-terminated text itself, which must give
    // the digest of the explicit length 3.
    calculate_sha1(d2, "abc", -1);
    EXPECT_TRUE(dovel_sha1_equal(d1, d2));
    // The difference is one bit in the last byte, so a comparison that stops early would miss it.
    d2[19] ^= 1;
    EXPECT_FALSE(dovel_sha1_equal(d1, d2));

    unsigned char ones[20];
    memset(ones, 1, sizeof(ones));
    // The hash starts with the first byte and takes in the other 19 as h * 31 + byte: 1, then 32,
    // then 993, wrapping at 32 bits.
    guint32 expect = 1;
    for (int i = 1; i < 20; i++)
        expect = expect * 31 + 1;
    EXPECT_EQ(dovel_sha1_hash(ones), expect);
}

/* ---- paths ---- */

TEST(Paths, ExpandPath)
{
    // The expected home folder comes from the account record. It is copied at once, because a
    // later account lookup may overwrite the record that getpwuid returned.
    struct passwd *pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    std::string home = pw->pw_dir;
    char *cwd_c = getcwd(nullptr, 0);
    std::string cwd = cwd_c;
    free(cwd_c);

    // In the first row the double slash shrinks to one, "." vanishes and ".." takes "c" with it,
    // while the trailing slash stays: "/a/b/d/". Going above the root stays at the root.
    struct Case {
        std::string in;
        const char *out; /* NULL: expect NULL */
    } cases[] = {
        {"/a//b/./c/../d/", "/a/b/d/"},
        {"/..", "/"},
        {"/../../x", "/x"},
        {"/", "/"},
        {"~", home.c_str()},
        {"~" + std::string(pw->pw_name), home.c_str()},
        {"~nimb-no-such-user-xq/x", nullptr},
        {"", nullptr},
        {std::string(NIMB_PATH_MAX + 1, 'a'), nullptr},
    };
    for (const Case &c : cases) {
        char *r = dovel_expand_path(c.in.c_str());
        if (c.out) {
            EXPECT_STREQ(r, c.out) << c.in;
        } else {
            EXPECT_EQ(r, nullptr) << c.in;
        }
        // These results are released with free, not g_free. For the rows that expect NULL, free
        // does nothing.
        free(r);
    }
    EXPECT_EQ(dovel_expand_path(nullptr), nullptr);

    char *rel = dovel_expand_path("x/y");
    // In the root folder a plain join would give "//x/y", so "/" counts as an empty prefix here.
    // The home folder below gets the same treatment.
    EXPECT_EQ(std::string(rel), (cwd == "/" ? "" : cwd) + "/x/y");
    free(rel);
    char *under_home = dovel_expand_path("~/a/./b/../c");
    EXPECT_EQ(std::string(under_home), (home == "/" ? "" : home) + "/a/c");
    free(under_home);
}

TEST(Paths, ShouldIgnoreOnCheckout)
{
    // Only a whole component "." or ".." makes a path ignored. Names that merely begin with dots,
    // such as ".b" or "...", are kept, as are doubled and leading slashes.
    struct Case {
        const char *path;
        gboolean ignore;
    } cases[] = {
        {"a/../b", TRUE}, {"./a", TRUE},    {"a/.", TRUE},   {"..", TRUE},    {"a/.b", FALSE},
        {"a/..b", FALSE}, {"a/...", FALSE}, {"a//b", FALSE}, {"/a/b", FALSE}, {"", FALSE},
    };
    for (const Case &c : cases) {
        // Starts at 0 so that the check below also shows that an accepted path leaves it alone.
        int reason = 0;
        EXPECT_EQ(should_ignore_on_checkout(c.path, &reason), c.ignore) << c.path;
        EXPECT_EQ(reason, c.ignore ? 1 : 0) << c.path;
    }
    EXPECT_TRUE(should_ignore_on_checkout("x/..", nullptr));
}

TEST(Paths, SmallStringHelpers)
{
    struct Case {
        const char *in;
        const char *out;
    };
    Case urls[] = {{"https://h/", "https://h"},
                   {"https://h", "https://h"},
                   {"https://h//", "https://h/"},
                   {"", ""}};
    for (const Case &c : urls)
        EXPECT_EQ(GFreeStr(canonical_server_url(c.in)).str(), c.out) << c.in;

    // Here all trailing slashes go and a leading one is added when it is absent, so "///" and ""
    // both end as "/".
    Case dirs[] = {{"a/b/", "/a/b"}, {"/a", "/a"}, {"///", "/"}, {"", "/"}, {"a", "/a"}};
    for (const Case &c : dirs)
        EXPECT_EQ(GFreeStr(format_dir_path(c.in)).str(), c.out) << c.in;

    /* e + combining acute (form D) composes to U+00E9. */
    EXPECT_EQ(GFreeStr(normalize_utf8_path("caf"
                                           "e\xcc\x81/x"))
                  .str(),
              "caf\xc3\xa9/x");
    // The byte 0xff occurs in no valid UTF-8 text, so there is nothing to normalise and the result
    // is null.
    EXPECT_EQ(normalize_utf8_path("bad\xff"), nullptr);

    // The ending matches in either letter case, but needs a name before it and nothing after it.
    EXPECT_TRUE(is_eml_file("a.EML"));
    EXPECT_TRUE(is_eml_file("x.eml"));
    EXPECT_FALSE(is_eml_file(".eml"));
    EXPECT_FALSE(is_eml_file("a.emlx"));
    EXPECT_TRUE(is_empty_string(nullptr));
    EXPECT_TRUE(is_empty_string(""));
    EXPECT_FALSE(is_empty_string(" "));
    EXPECT_TRUE(is_permission_valid("r"));
    EXPECT_TRUE(is_permission_valid("rw"));
    EXPECT_FALSE(is_permission_valid("w"));
    EXPECT_FALSE(is_permission_valid(nullptr));

    // The type is the text before the slash; an id without a slash has no type and gives null.
    EXPECT_EQ(GFreeStr(dovel_object_type_from_id("commit/abc")).str(), "commit");
    EXPECT_EQ(dovel_object_type_from_id("abc"), nullptr);
}

TEST(Paths, DirectoriesAndObjectStore)
{
    TempDir tmp;
    // The doubled and trailing slashes must not upset the creation of the nested folders; the next
    // check looks for them under the plain spelling.
    std::string deep = tmp.sub("a/b//c/");
    EXPECT_EQ(checkdir_with_mkdir(deep.c_str()), 0);
    EXPECT_EQ(checkdir(tmp.sub("a/b/c").c_str()), 0);
    // Repeating the call on folders that exist is a success, so callers need not test first.
    EXPECT_EQ(checkdir_with_mkdir(deep.c_str()), 0);
    write_file(tmp.sub("file"), "x");
    EXPECT_EQ(checkdir(tmp.sub("file").c_str()), -1);
    EXPECT_EQ(checkdir_with_mkdir(tmp.sub("file/sub").c_str()), -1);

    std::string store = tmp.sub("objects");
    ASSERT_EQ(objstore_mkdir(store.c_str()), 0);
    for (const char *sub : {"00", "0f", "a0", "ff"})
        EXPECT_EQ(checkdir((store + "/" + sub).c_str()), 0) << sub;
    char path[NIMB_PATH_MAX];
    // The first two digits name the folder and the other 38 the file. The call gets no buffer
    // size, so the caller must bring enough room.
    objstore_get_path(path, "/base", "0123456789abcdef0123456789abcdef01234567");
    EXPECT_STREQ(path, "/base/01/23456789abcdef0123456789abcdef01234567");
}

TEST(Paths, CaseConflictNeverOnCaseSensitiveFileSystem)
{
    TempDir tmp;
    // The expectations below hold only where "docs" and "Docs" are different names, so other file
    // systems skip the test.
    if (nimb_worktree_is_case_insensitive(tmp.path().c_str()))
        GTEST_SKIP() << "the temporary folder's file system ignores letter case";
    ASSERT_EQ(checkdir_with_mkdir(tmp.sub("Docs").c_str()), 0);
    write_file(tmp.sub("Docs/a.txt"), "x");
    // Keys are freed by the table through g_free, so a key put into it must be an allocated string
    // of its own. All calls below share this table.
    GHashTable *known = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, nullptr);
    char *conflict = nullptr;
    for (const char *p : {"docs/a.txt", "Docs/A.txt", "Docs/a.txt", "docs/new.txt", ".", ""})
        EXPECT_FALSE(is_path_case_conflict(tmp.path().c_str(), p, &conflict, known)) << p;
    EXPECT_EQ(conflict, nullptr);
    EXPECT_FALSE(is_path_case_conflict(tmp.path().c_str(), nullptr, &conflict, known));
    std::string too_long(NIMB_PATH_MAX, 'a');
    // A path of NIMB_PATH_MAX characters leaves no room for the NUL in a buffer of that size; it
    // is answered with FALSE, like a null path.
    EXPECT_FALSE(is_path_case_conflict(tmp.path().c_str(), too_long.c_str(), &conflict, known));
    g_hash_table_destroy(known);
}

/* ---- file-system wrappers ---- */

TEST(Wrappers, FormCNameReachableInBothForms)
{
    TempDir tmp;
    // Both names look the same on screen: one holds U+00E9 as a single character, the other an e
    // followed by the combining accent U+0301.
    const std::string c_name = tmp.sub("caf\xc3\xa9.txt");
    const std::string d_name = tmp.sub("cafe\xcc\x81.txt");
    int fd = nimb_util_create(c_name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // O_CLOEXEC is not among the flags passed above, so the wrapper has to add it itself. Without
    // it a started program would inherit the descriptor.
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    close(fd);
    EXPECT_TRUE(nimb_util_exists(c_name.c_str()));
    EXPECT_TRUE(nimb_util_exists(d_name.c_str()));
    struct stat st;
    EXPECT_EQ(nimb_stat(d_name.c_str(), &st), 0);
    /* Creating the form-D spelling exclusively finds the same file. */
    EXPECT_LT(nimb_util_create(d_name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644), 0);
    // Tells a name already taken apart from other reasons for failure, such as a bad path.
    EXPECT_EQ(errno, EEXIST);
    // Removing through the form-D spelling must delete the file that was made under form C.
    EXPECT_EQ(nimb_util_unlink(d_name.c_str()), 0);
    EXPECT_FALSE(nimb_util_exists(c_name.c_str()));
    EXPECT_FALSE(nimb_util_exists(tmp.sub("\xff").c_str()));
}

TEST(Wrappers, SetFileTimeKeepsAccessTime)
{
    TempDir tmp;
    std::string f = tmp.sub("f");
    write_file(f, "x");
    // utimensat takes the access time first and the modification time second. The values differ,
    // so a mix-up would show.
    struct timespec times[2] = {{1000, 0}, {2000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
    EXPECT_EQ(nimb_set_file_time(f.c_str(), 1700000000), 0);
    struct stat st;
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1700000000);
    EXPECT_EQ(st.st_atime, 1000);
    EXPECT_EQ(nimb_set_file_time(tmp.sub("missing").c_str(), 1), -1);
}

TEST(Wrappers, CopyFileAndDirectorySize)
{
    TempDir tmp;
    std::string big(20000, 'q'); /* more than two copy steps */
    // This mark is the last byte before offset 8192, so a byte lost or doubled at that boundary
    // changes the comparison.
    big[8191] = 'z';
    write_file(tmp.sub("src"), big);
    EXPECT_EQ(copy_file(tmp.sub("dst").c_str(), tmp.sub("src").c_str(), 0600), 0);
    EXPECT_EQ(read_file(tmp.sub("dst")), big);
    write_file(tmp.sub("other"), "keep");
    // An existing target counts as success but is not overwritten, so 0 does not prove that the
    // contents were copied.
    EXPECT_EQ(copy_file(tmp.sub("other").c_str(), tmp.sub("src").c_str(), 0600), 0);
    EXPECT_EQ(read_file(tmp.sub("other")), "keep");
    EXPECT_EQ(copy_file(tmp.sub("x").c_str(), tmp.sub("missing").c_str(), 0600), -1);

    std::string root = tmp.sub("tree");
    ASSERT_EQ(checkdir_with_mkdir((root + "/a/b").c_str()), 0);
    write_file(root + "/one", std::string(10, 'x'));
    write_file(root + "/a/two", std::string(100, 'x'));
    write_file(root + "/a/b/three", std::string(1000, 'x'));
    ASSERT_EQ(symlink("two", (root + "/a/link").c_str()), 0);
    GError *err = nullptr;
    // The files hold 10 + 100 + 1000 = 1110 bytes, and the link adds the 100 bytes of the file it
    // points to: 1210.
    EXPECT_EQ(dovel_calc_directory_size(root.c_str(), &err), 1210);
    EXPECT_EQ(err, nullptr);

    EXPECT_EQ(dovel_calc_directory_size(tmp.sub("none").c_str(), &err), -1);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->domain, g_quark_from_string("dovel"));
    EXPECT_EQ(err->code, 0);
    EXPECT_TRUE(g_str_has_prefix(err->message, "g_open() dir ")) << err->message;
    // Frees the error and sets err back to null, which GLib requires before the variable is passed
    // to another call.
    g_clear_error(&err);

    // Sizes are taken through links, so a link without a target cannot be measured and the whole
    // count fails instead of skipping it.
    ASSERT_EQ(symlink("nowhere", (root + "/dangling").c_str()), 0);
    EXPECT_EQ(dovel_calc_directory_size(root.c_str(), &err), -1);
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(g_str_has_prefix(err->message, "failed to stat on ")) << err->message;
    g_clear_error(&err);
}

/* ---- exact-length I/O ---- */

namespace
{
// Atomic because the handler adds to it on the reader thread while the test thread polls it.
std::atomic<int> g_signals{0};
void count_signal(int)
{
    g_signals++;
}
} // namespace

TEST(ExactIo, ReadnAcrossInterruptsAndEof)
{
    /* No SA_RESTART: a signal makes a blocked read fail with EINTR. */
    struct sigaction sa, old;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = count_signal;
    sigemptyset(&sa.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &sa, &old), 0);

    nimb_pipe_t p[2];
    ASSERT_EQ(nimb_pipe(p), 0);
    char got[10] = {0};
    // -2 is neither a byte count nor the failure value, so an assignment that never happened is
    // noticed.
    ssize_t n = -2;
    std::atomic<bool> reading{false};
    std::thread reader([&] {
        // Set before the read begins, so it shows that the thread is running, not that it is
        // already blocked.
        reading = true;
        n = nimb_pipe_readn(p[0], got, 10);
    });
    ASSERT_TRUE(testsupport::wait_until([&] { return reading.load(); }, 5000));
    // Three of the ten bytes arrive first, so the reader must keep what it has and go on waiting
    // while the signals come in.
    ASSERT_EQ(nimb_pipe_writen(p[1], "abc", 3), 3);
    g_signals = 0;
    EXPECT_TRUE(testsupport::wait_until(
        [&] {
            // Sent to the reader thread itself, so that its read is the one interrupted. The
            // thread is sure to be alive, since seven bytes are still missing.
            pthread_kill(reader.native_handle(), SIGUSR1);
            return g_signals >= 5;
        },
        5000));
    ASSERT_EQ(nimb_pipe_writen(p[1], "defghij", 7), 7);
    // n and got are plain variables, so they may be looked at only after the thread has ended.
    reader.join();
    EXPECT_EQ(n, 10);
    EXPECT_EQ(std::string(got, 10), "abcdefghij");

    /* End of input returns what arrived. */
    ASSERT_EQ(writen(p[1], "xy", 2), 2);
    nimb_pipe_close(p[1]);
    char short_buf[8];
    // The writing end is closed, so 2 of the 8 requested bytes come back. The next call finds
    // nothing left and returns 0, not an error.
    EXPECT_EQ(readn(p[0], short_buf, sizeof(short_buf)), 2);
    EXPECT_EQ(readn(p[0], short_buf, sizeof(short_buf)), 0);
    nimb_pipe_close(p[0]);
    EXPECT_EQ(readn(-1, short_buf, 1), -1);
    sigaction(SIGUSR1, &old, nullptr);
}

TEST(ExactIo, WritenCompletesShortWritesAndFailsOnClosedPipe)
{
    nimb_pipe_t p[2];
    ASSERT_EQ(nimb_pipe(p), 0);
    std::string data(1 << 20, '\0'); /* far more than a pipe holds */
    // Neighbouring bytes differ by 7 modulo 256, so a shift or a gap of a few bytes shows in the
    // comparison.
    for (size_t i = 0; i < data.size(); i++)
        data[i] = (char) (i * 7);
    std::string got(data.size(), '\0');
    ssize_t n = -2;
    // The reader must run at the same time: with nobody draining the pipe, the write below would
    // block for good.
    std::thread reader([&] { n = readn(p[0], &got[0], got.size()); });
    EXPECT_EQ(writen(p[1], data.data(), data.size()), (ssize_t) data.size());
    reader.join();
    EXPECT_EQ(n, (ssize_t) data.size());
    EXPECT_TRUE(got == data);

    // Writing to a pipe without a reader raises SIGPIPE, which ends the process by default.
    // Ignored, the write fails with an error that can be checked.
    void (*old)(int) = signal(SIGPIPE, SIG_IGN);
    nimb_pipe_close(p[0]);
    EXPECT_EQ(sendn(p[1], "x", 1), -1);
    signal(SIGPIPE, old);
    nimb_pipe_close(p[1]);
}

/* ---- compression ---- */

TEST(Zlib, RoundTripAndDamagedStreams)
{
    std::string random(100000, '\0');
    for (size_t i = 0; i < random.size(); i++)
        random[i] = (char) g_random_int();
    // A single byte, a long run that shrinks well, and random bytes that hardly shrink and so make
    // the output about as long as the input.
    const std::string inputs[] = {"x", std::string(70000, 'a'), random};
    for (const std::string &in : inputs) {
        guint8 *z = nullptr, *back = nullptr;
        int zlen = 0, blen = 0;
        ASSERT_EQ(nimb_compress((guint8 *) in.data(), (int) in.size(), &z, &zlen), 0);
        /* One RFC 1950 stream at the default level: header 78 9c. */
        EXPECT_EQ(z[0], 0x78);
        EXPECT_EQ(z[1], 0x9c);
        ASSERT_EQ(nimb_decompress(z, zlen, &back, &blen), 0);
        // Built from pointer and length, because the random data may contain NUL bytes.
        EXPECT_EQ(std::string((char *) back, blen), in);
        g_free(back);

        /* Cut by one byte: the trailer is incomplete. */
        back = nullptr;
        EXPECT_EQ(nimb_decompress(z, zlen - 1, &back, &blen), -1);
        // Set to null before the call, so this shows that a failed call hands out no buffer to
        // free.
        EXPECT_EQ(back, nullptr);

        /* Bytes after the end of the stream are ignored. */
        std::string padded((char *) z, zlen);
        padded += "trailing junk";
        ASSERT_EQ(nimb_decompress((guint8 *) padded.data(), (int) padded.size(), &back, &blen), 0);
        EXPECT_EQ(std::string((char *) back, blen), in);
        g_free(back);
        g_free(z);
    }

    guint8 *out = nullptr;
    int outlen = 0;
    guint8 one = 'x';
    // Empty input is refused in both directions, although a zlib stream could stand for it.
    EXPECT_EQ(nimb_compress(&one, 0, &out, &outlen), -1);
    EXPECT_EQ(nimb_decompress(&one, 0, &out, &outlen), -1);
    guint8 garbage[] = {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'};
    EXPECT_EQ(nimb_decompress(garbage, sizeof(garbage), &out, &outlen), -1);
    EXPECT_EQ(out, nullptr);
}

/* ---- text and lists ---- */

TEST(StringLists, AppendRemoveParseJoin)
{
    GList *l = nullptr;
    l = string_list_append(l, "b");
    l = string_list_append(l, "a");
    // "b" is already in the list, so this adds nothing. The result is assigned back each time
    // because the head of the list can change.
    l = string_list_append(l, "b");
    EXPECT_EQ(to_vector(l), (std::vector<std::string>{"b", "a"}));
    l = string_list_append(l, nullptr);
    EXPECT_EQ(g_list_length(l), 2u);
    EXPECT_TRUE(string_list_is_exists(l, "a"));
    EXPECT_FALSE(string_list_is_exists(l, "c"));
    l = string_list_remove(l, "b");
    // Removing a text that is not in the list leaves the list as it was.
    l = string_list_remove(l, "zz");
    EXPECT_EQ(to_vector(l), (std::vector<std::string>{"a"}));
    string_list_free(l);

    GList *s = nullptr;
    // The order goes by byte value, so capitals come before small letters, and the second "m" is
    // dropped as a duplicate.
    for (const char *x : {"m", "B", "a", "m", "Z"})
        s = string_list_append_sorted(s, x);
    EXPECT_EQ(to_vector(s), (std::vector<std::string>{"B", "Z", "a", "m"}));
    GString *buf = g_string_new("<");
    // Adds to the text already in buf, so "<" stays in front, and puts no separator after the last
    // item.
    string_list_join(s, buf, ", ");
    EXPECT_STREQ(buf->str, "<B, Z, a, m");
    string_list_join(nullptr, buf, ", ");
    EXPECT_STREQ(buf->str, "<B, Z, a, m");
    g_string_free(buf, TRUE);

    // Parsing keeps the order of the text and the empty piece between two separators.
    GList *p = string_list_parse("m\nB\n\nZ", "\n");
    EXPECT_EQ(to_vector(p), (std::vector<std::string>{"m", "B", "", "Z"}));
    GList *ps = string_list_parse_sorted("m;B;a;Z", ";");
    EXPECT_TRUE(string_list_sorted_is_equal(ps, s));
    // p holds an extra empty piece and is not sorted, so it differs from ps.
    EXPECT_FALSE(string_list_sorted_is_equal(ps, p));
    EXPECT_TRUE(string_list_sorted_is_equal(nullptr, nullptr));
    EXPECT_EQ(string_list_parse(nullptr, ";"), nullptr);
    EXPECT_EQ(string_list_parse_sorted(nullptr, ";"), nullptr);
    /* An empty separator occurs nowhere: the whole text is the one piece. */
    GList *whole = string_list_parse("a;b", "");
    EXPECT_EQ(to_vector(whole), (std::vector<std::string>{"a;b"}));
    string_list_free(whole);
    string_list_free(p);
    string_list_free(ps);
    string_list_free(s);
}

TEST(Text, SplitJoinAndArrays)
{
    // Ten commas give eleven pieces, among them an empty one at index 2 and another after the last
    // comma. The text is a writable array, not a literal.
    char text[] = "a,b,,c,d,e,f,g,h,i,";
    int n = -1;
    char **parts = strsplit_by_char(text, &n, ',');
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(n, 11);
    EXPECT_STREQ(parts[0], "a");
    EXPECT_STREQ(parts[2], "");
    EXPECT_STREQ(parts[9], "i");
    EXPECT_STREQ(parts[10], "");
    // Only the array of pointers is freed, not the single pieces.
    g_free(parts);

    char spaced[] = "k v w";
    parts = strsplit_by_space(spaced, &n);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(parts[2], "w");
    g_free(parts);
    char empty[] = "";
    // Starts at 5 to show that empty text sets the count to 0 as well as returning null.
    n = 5;
    EXPECT_EQ(strsplit_by_char(empty, &n, ','), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(strsplit_by_space(nullptr, &n), nullptr);

    char *words[] = {(char *) "x", (char *) "y", (char *) "z"};
    EXPECT_EQ(GFreeStr(strjoin_n("--", 3, words)).str(), "x--y--z");
    EXPECT_EQ(GFreeStr(strjoin_n("--", 1, words)).str(), "x");
    EXPECT_EQ(strjoin_n("--", 0, words), nullptr);
    char **copy = ncopy_string_array(words, 3);
    EXPECT_STREQ(copy[1], "y");
    // The copies have the same text at other addresses, so they need freeing string by string, for
    // which the count is passed again.
    EXPECT_NE(copy[1], words[1]);
    nfree_string_array(copy, 3);

    char dst[4];
    // Returns the length of the whole source, 6, not of the part copied. A result not below the
    // buffer size therefore means that the text was cut.
    EXPECT_EQ(dovel_strlcpy(dst, "abcdef", sizeof(dst)), 6u);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(dovel_strlcpy(dst, "ab", sizeof(dst)), 2u);
    EXPECT_STREQ(dst, "ab");
    // With a size of 0 nothing is written, not even a NUL, so "ab" from the previous call remains.
    EXPECT_EQ(dovel_strlcpy(dst, "zz", 0), 2u);
    EXPECT_STREQ(dst, "ab");
}

namespace
{
// Passed as the callbacks' data pointer. The default limit of 100 is above the number of pairs in
// these tests, so collection stops early only where a test lowers it.
struct Pairs {
    std::vector<std::string> seen;
    size_t stop_after = 100;
};
void collect(void *data, const char *key, char *value)
{
    ((Pairs *) data)->seen.push_back(std::string(key) + "=" + value);
}
// Returns FALSE to stop the parser. The pair is stored first, so the one that reaches the limit is
// still kept.
gboolean collect2(void *data, const char *key, const char *value)
{
    Pairs *p = (Pairs *) data;
    p->seen.push_back(std::string(key) + "=" + value);
    return p->seen.size() < p->stop_after;
}
} // namespace

TEST(Text, KeyValuePairs)
{
    // The empty line is skipped and "b 2 3" is split at its first space only. "bad" has no space
    // and ends the parsing, so "c 4" is not delivered.
    char text[] = "a 1\n\nb 2 3\nbad\nc 4";
    Pairs p;
    parse_key_value_pairs(text, collect, &p);
    EXPECT_EQ(p.seen, (std::vector<std::string>{"a=1", "b=2 3"}));

    char text2[] = "a 1\nb 2\nc 3\n";
    Pairs q;
    q.stop_after = 2;
    parse_key_value_pairs2(text2, collect2, &q);
    EXPECT_EQ(q.seen, (std::vector<std::string>{"a=1", "b=2"}));

    // A space with nothing after it still makes a pair, with an empty value.
    char text3[] = "x \ny z\n";
    Pairs r;
    parse_key_value_pairs2(text3, collect2, &r);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"x=", "y=z"}));
}

TEST(Text, CleanUtf8AndAddresses)
{
    // std::string carries the length, which the row with a NUL inside needs. The literal after
    // \xff is split because a hex escape would take in the following c and d.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"ab\xff"
         "cd",
         "ab?cd"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"cut\xc3", "cut?"},
        {std::string("nul\0x", 5), "nul?x"},
        {"\xff\xfe", "??"},
    };
    for (Case &c : cases) {
        // The cleaning works in place and keeps the length: every byte that does not fit, a NUL
        // included, becomes one "?".
        std::string buf = c.in;
        clean_utf8_data(&buf[0], (int) buf.size());
        EXPECT_EQ(buf, c.out);
    }

    struct Ip {
        const char *ip;
        gboolean ok;
    } ips[] = {{"127.0.0.1", TRUE},    {"::1", TRUE}, {"fe80::1:2", TRUE}, {"256.1.1.1", FALSE},
               {"example.com", FALSE}, {"", FALSE},   {nullptr, FALSE}};
    for (const Ip &c : ips)
        EXPECT_EQ(is_ipaddr_valid(c.ip), c.ok) << (c.ip ? c.ip : "NULL");

    EXPECT_EQ(dovel_locale_to_utf8(nullptr), nullptr);
    EXPECT_EQ(GFreeStr(dovel_locale_to_utf8("ascii")).str(), "ascii");
    EXPECT_EQ(dovel_locale_from_utf8(nullptr), nullptr);
}

TEST(Text, KeyFileAndJsonMembers)
{
    GKeyFile *kf = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_data(kf, "[g]\na=1\nempty=\n", -1, G_KEY_FILE_NONE, nullptr));
    EXPECT_EQ(GFreeStr(dovel_key_file_get_string(kf, "g", "a")).str(), "1");
    // A key with an empty value gives the same null as a key that is absent.
    EXPECT_EQ(dovel_key_file_get_string(kf, "g", "empty"), nullptr);
    EXPECT_EQ(dovel_key_file_get_string(kf, "g", "none"), nullptr);
    g_key_file_free(kf);

    json_t *o = json_object();
    EXPECT_EQ(json_object_set_string_member(o, "s", "v"), 0);
    EXPECT_EQ(json_object_set_string_member(o, "n", nullptr), -1);
    // 2 to the power of 40 does not fit in 32 bits, so a value cut to int on the way would be
    // noticed.
    EXPECT_EQ(json_object_set_int_member(o, "i", G_GINT64_CONSTANT(1) << 40), 0);
    EXPECT_STREQ(json_object_get_string_member(o, "s"), "v");
    EXPECT_EQ(json_object_get_string_member(o, "i"), nullptr);
    EXPECT_EQ(json_object_get_int_member(o, "i"), G_GINT64_CONSTANT(1) << 40);
    // A member of another type reads as 0, so 0 alone does not tell whether a number was there.
    EXPECT_EQ(json_object_get_int_member(o, "s"), 0);
    EXPECT_TRUE(json_object_has_member(o, "s"));
    // The refused null value above must not have left a member behind.
    EXPECT_FALSE(json_object_has_member(o, "n"));
    json_decref(o);
    EXPECT_FALSE(process_is_running("anything"));
}
