#include <gtest/gtest.h>

#include "nimb-fs.h"
#include "test-support.h"
#include "utils.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

/* U+00E9 composed (form C) and as e + combining acute (form D). */
const std::string kCafeC = "caf\xc3\xa9";
const std::string kCafeD = "cafe\xcc\x81";
const std::string kUmlautC = "\xc3\x9c";  /* U+00DC */
const std::string kUmlautD = "U\xcc\x88"; /* U + combining diaeresis */

std::vector<std::string> list_dir(const std::string &dir)
{
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d)
        return names;
    while (struct dirent *e = readdir(d)) {
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
            names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string g_str(char *s)
{
    std::string r = s ? s : "(null)";
    g_free(s);
    return r;
}

} // namespace

TEST(FsNames, FormDFileFoundAndRenamedThroughFormCPath)
{
    TempDir tmp;
    /* Another program made a folder and a file with form-D names. */
    ASSERT_EQ(mkdir(tmp.sub(kUmlautD).c_str(), 0755), 0);
    write_file(tmp.sub(kUmlautD + "/" + kCafeD), "content");
    const std::string c_path = tmp.sub(kUmlautC + "/" + kCafeC);

    EXPECT_EQ(nimb_fs_exists(c_path.c_str()), 1);
    struct stat st;
    ASSERT_EQ(nimb_fs_stat(c_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 7);
    int fd = nimb_fs_open(c_path.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    char buf[8] = {0};
    EXPECT_EQ(read(fd, buf, sizeof(buf)), 7);
    close(fd);

    /* Opening with O_CREAT finds the existing file instead of making a
     * look-alike twin. */
    fd = nimb_fs_open(c_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write(fd, "!", 1), 1);
    close(fd);
    EXPECT_EQ(list_dir(tmp.sub(kUmlautD)), std::vector<std::string>{kCafeD});

    /* Rename through form-C paths; the new name is created in form C. */
    const std::string new_c = tmp.sub(kUmlautC + "/new-" + kCafeC);
    ASSERT_EQ(nimb_fs_rename(c_path.c_str(), new_c.c_str()), 0);
    EXPECT_EQ(list_dir(tmp.sub(kUmlautD)), std::vector<std::string>{"new-" + kCafeC});
    EXPECT_EQ(read_file(tmp.sub(kUmlautD + "/new-" + kCafeC)), "content!");

    /* A rename onto a form-C name whose form-D twin exists replaces the twin. */
    write_file(tmp.sub(kUmlautD + "/" + kCafeD), "old");
    write_file(tmp.sub("src"), "fresh");
    ASSERT_EQ(nimb_fs_rename(tmp.sub("src").c_str(), tmp.sub(kUmlautC + "/" + kCafeC).c_str()), 0);
    EXPECT_EQ(list_dir(tmp.sub(kUmlautD)), (std::vector<std::string>{kCafeD, "new-" + kCafeC}));
    EXPECT_EQ(read_file(tmp.sub(kUmlautD + "/" + kCafeD)), "fresh");

    /* set_mtime, xattr and unlink reach the form-D file too. */
    EXPECT_EQ(nimb_fs_set_mtime(c_path.c_str(), 1234567), 0);
    ASSERT_EQ(stat(tmp.sub(kUmlautD + "/" + kCafeD).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1234567);
    EXPECT_EQ(nimb_fs_unlink(c_path.c_str()), 0);
    EXPECT_EQ(nimb_fs_exists(c_path.c_str()), 0);
    EXPECT_EQ(nimb_fs_unlink(c_path.c_str()), -1);
    EXPECT_EQ(errno, ENOENT);

    /* New folders are made in form C, even when asked for in form D. */
    ASSERT_EQ(nimb_fs_mkdir(tmp.sub("d-" + kCafeD).c_str(), 0755), 0);
    EXPECT_EQ(nimb_fs_exists(tmp.sub("d-" + kCafeC).c_str()), 1);
    struct stat c_st;
    EXPECT_EQ(lstat(tmp.sub("d-" + kCafeC).c_str(), &c_st), 0);
    EXPECT_EQ(nimb_fs_rmdir(tmp.sub("d-" + kCafeD).c_str()), 0);

    /* Names that are not UTF-8 are bytes: reachable as given, never matched. */
    write_file(tmp.sub("bad\xff"), "x");
    EXPECT_EQ(nimb_fs_exists(tmp.sub("bad\xff").c_str()), 1);
    EXPECT_EQ(nimb_fs_exists(tmp.sub("bad\xfe").c_str()), 0);
    /* An overlong NUL must not cut the name short onto another entry, in a
     * question or in a call that changes the folder. */
    write_file(tmp.sub("keep"), "mine");
    const std::string overlong = tmp.sub("keep\xc0\x80x");
    EXPECT_EQ(nimb_fs_exists(overlong.c_str()), 0);
    EXPECT_EQ(nimb_fs_unlink(overlong.c_str()), -1);
    EXPECT_EQ(read_file(tmp.sub("keep")), "mine");
}

/* The checkout's one-step placing and the file cache's move aside: a free
 * path takes the file, anything there (a file, a folder, a link, a name
 * spelt otherwise) is left alone. */
TEST(FsNames, RenameWithoutReplacingLeavesWhatIsThere)
{
    TempDir tmp;
    write_file(tmp.sub("src"), "new");
    ASSERT_EQ(nimb_fs_rename_noreplace(tmp.sub("src").c_str(), tmp.sub("free").c_str()), 0);
    EXPECT_EQ(read_file(tmp.sub("free")), "new");
    EXPECT_EQ(nimb_fs_exists(tmp.sub("src").c_str()), 0);

    write_file(tmp.sub("src"), "newer");
    write_file(tmp.sub("file"), "mine");
    ASSERT_EQ(mkdir(tmp.sub("dir").c_str(), 0755), 0);
    ASSERT_EQ(symlink("nowhere", tmp.sub("link").c_str()), 0);
    for (const char *taken : {"file", "dir", "link", "free"}) {
        errno = 0;
        EXPECT_EQ(nimb_fs_rename_noreplace(tmp.sub("src").c_str(), tmp.sub(taken).c_str()), -1)
            << taken;
        EXPECT_EQ(errno, EEXIST) << taken;
    }
    EXPECT_EQ(read_file(tmp.sub("file")), "mine");
    EXPECT_EQ(read_file(tmp.sub("src")), "newer");

    /* A twin under the other form counts as taken, in a folder spelt in
     * either form too; a free name is made in form C. */
    ASSERT_EQ(mkdir(tmp.sub(kUmlautD).c_str(), 0755), 0);
    write_file(tmp.sub(kCafeD), "twin");
    write_file(tmp.sub(kUmlautD + "/" + kCafeC), "twin in a folder");
    for (const std::string &taken : {kCafeC, kUmlautC + "/" + kCafeD, kUmlautD + "/" + kCafeD}) {
        errno = 0;
        EXPECT_EQ(nimb_fs_rename_noreplace(tmp.sub("src").c_str(), tmp.sub(taken).c_str()), -1)
            << taken;
        EXPECT_EQ(errno, EEXIST) << taken;
    }
    EXPECT_EQ(read_file(tmp.sub(kCafeD)), "twin");
    EXPECT_EQ(read_file(tmp.sub(kUmlautD + "/" + kCafeC)), "twin in a folder");
    EXPECT_EQ(read_file(tmp.sub("src")), "newer");
    ASSERT_EQ(nimb_fs_rename_noreplace(tmp.sub("src").c_str(),
                                       tmp.sub(kUmlautC + "/new " + kCafeD).c_str()),
              0);
    EXPECT_EQ(list_dir(tmp.sub(kUmlautD)), (std::vector<std::string>{kCafeC, "new " + kCafeC}));
    EXPECT_EQ(read_file(tmp.sub(kUmlautD + "/new " + kCafeC)), "newer");
    ASSERT_EQ(nimb_fs_rename_noreplace(tmp.sub(kUmlautC + "/new " + kCafeC).c_str(),
                                       tmp.sub("src").c_str()),
              0);

    /* The time set on an open file is what the placed file shows. */
    int fd = open(tmp.sub("src").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(nimb_fs_set_fd_mtime(fd, 1234567), 0);
    close(fd);
    ASSERT_EQ(nimb_fs_rename_noreplace(tmp.sub("src").c_str(), tmp.sub("placed").c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat(tmp.sub("placed").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1234567);
}

/* A checkout asks for every folder of a deep path in turn (exists? else
 * make it). Under form-D names each question used to resolve every folder
 * above it again: depth cubed. Each folder's listing is now read once. */
TEST(FsNames, EachFolderOfADeepPathIsResolvedOnce)
{
    TempDir tmp;
    const int depth = 40;
    std::vector<std::string> folders{tmp.path()};
    std::string d_path = tmp.path();
    for (int i = 0; i < depth; i++) {
        d_path += "/" + kUmlautD;
        ASSERT_EQ(mkdir(d_path.c_str(), 0755), 0);
        folders.push_back(d_path);
    }
    /* Every opening of a folder, its listing included, is an event. */
    int in = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(in, 0);
    std::map<int, size_t> level_of;
    for (size_t i = 0; i < folders.size(); i++) {
        int wd = inotify_add_watch(in, folders[i].c_str(), IN_OPEN);
        ASSERT_GE(wd, 0);
        level_of[wd] = i;
    }

    std::string c_path = tmp.path();
    for (int i = 0; i < depth; i++) {
        c_path += "/" + kUmlautC;
        struct stat st;
        ASSERT_EQ(nimb_fs_stat(c_path.c_str(), &st), 0) << i;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
    }
    int fd = nimb_fs_open((c_path + "/f.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(read_file(d_path + "/f.txt"), "");

    std::vector<int> opened(folders.size(), 0);
    alignas(struct inotify_event) char buf[65536];
    ssize_t n;
    while ((n = read(in, buf, sizeof(buf))) > 0) {
        for (char *p = buf; p < buf + n;) {
            auto *ev = reinterpret_cast<struct inotify_event *>(p);
            if ((ev->mask & IN_OPEN) && ev->len == 0 && level_of.count(ev->wd))
                opened[level_of[ev->wd]]++;
            p += sizeof(struct inotify_event) + ev->len;
        }
    }
    close(in);
    for (size_t i = 0; i < folders.size(); i++)
        EXPECT_LE(opened[i], 1) << "folder at level " << i;
}

TEST(FsCase, ProbeOnTemporaryFileSystem)
{
    TempDir tmp;
    /* The usual Linux file systems keep letter case apart. */
    struct stat st;
    write_file(tmp.sub("Probe"), "x");
    bool folds = stat(tmp.sub("pROBE").c_str(), &st) == 0;
    unlink(tmp.sub("Probe").c_str());

    EXPECT_EQ(nimb_fs_is_case_insensitive(tmp.path().c_str()), folds ? 1 : 0);
    EXPECT_EQ(nimb_fs_is_case_insensitive((tmp.path() + "/").c_str()), folds ? 1 : 0);
    EXPECT_EQ(nimb_worktree_is_case_insensitive(tmp.path().c_str()), folds ? TRUE : FALSE);
    EXPECT_TRUE(list_dir(tmp.path()).empty()) << "probe file left behind";
    EXPECT_EQ(nimb_fs_is_case_insensitive(tmp.sub("missing").c_str()), 0);

    ASSERT_EQ(mkdir(tmp.sub("Docs").c_str(), 0755), 0);
    write_file(tmp.sub("Docs/" + kCafeD), "x");
    EXPECT_EQ(g_str(nimb_fs_stored_path(tmp.path().c_str(), ("Docs/" + kCafeC).c_str())),
              "Docs/" + kCafeD);
    if (!folds) {
        EXPECT_EQ(nimb_fs_stored_path(tmp.path().c_str(), "docs"), nullptr);
    }
}

namespace
{

/* Runs the letter-case checks inside a private user and mount namespace on a
 * casefolded tmpfs. Returns the results as lines, or a line starting with
 * "skip:" when such a file system cannot be made here. */
std::string run_on_casefold_tmpfs(const std::string &dir)
{
    int out[2];
    if (pipe(out) != 0)
        return "skip: pipe";
    uid_t uid = getuid();
    gid_t gid = getgid();
    pid_t pid = fork();
    if (pid < 0)
        return "skip: fork";
    if (pid == 0) {
        close(out[0]);
        auto say = [&](const std::string &s) {
            std::string line = s + "\n";
            (void) !write(out[1], line.data(), line.size());
        };
        auto put = [](const char *file, const std::string &s) {
            int fd = open(file, O_WRONLY);
            bool ok = fd >= 0 && write(fd, s.data(), s.size()) == (ssize_t) s.size();
            if (fd >= 0)
                close(fd);
            return ok;
        };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            say(std::string("skip: no user namespace: ") + strerror(errno));
            _exit(0);
        }
        put("/proc/self/setgroups", "deny");
        put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (mount("none", dir.c_str(), "tmpfs", 0, "casefold") != 0) {
            say(std::string("skip: no casefolded tmpfs on this kernel: ") + strerror(errno));
            _exit(0);
        }
        const char *wt = dir.c_str();
        mkdir((dir + "/Docs").c_str(), 0755);
        int fd = open((dir + "/Docs/a.txt").c_str(), O_WRONLY | O_CREAT, 0644);
        close(fd);
        say("probe=" + std::to_string(nimb_fs_is_case_insensitive(wt)));
        say("stored=" + g_str(nimb_fs_stored_path(wt, "docs/A.TXT")));
        GHashTable *known = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, nullptr);
        for (const char *p : {"docs/a.txt", "docs/new.txt", "Docs/a.txt", "Docs/a.txt"}) {
            char *conflict = nullptr;
            gboolean c = is_path_case_conflict(wt, p, &conflict, known);
            say(std::string(p) + "=" + (c ? "conflict " + g_str(conflict) : "free"));
            say(std::string("known ") + p + "=" + (g_hash_table_contains(known, p) ? "yes" : "no"));
        }
        g_hash_table_destroy(known);
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buf[512];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof(buf))) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            result.append(buf, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child crashed\n" + result;
    return result;
}

} // namespace

TEST(FsCase, CaseInsensitiveFileSystem)
{
    TempDir tmp;
    std::string mnt = tmp.sub("mnt");
    ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
    std::string result = run_on_casefold_tmpfs(mnt);
    if (result.rfind("skip:", 0) == 0)
        GTEST_SKIP() << "cannot make a case-insensitive file system without root here ("
                     << result.substr(6, result.size() - 7) << ")";
    EXPECT_EQ(result, "probe=1\n"
                      "stored=Docs/a.txt\n"
                      "docs/a.txt=conflict docs/a.txt\n"
                      "known docs/a.txt=no\n"
                      "docs/new.txt=conflict docs\n"
                      "known docs/new.txt=no\n"
                      "Docs/a.txt=free\n"
                      "known Docs/a.txt=yes\n"
                      "Docs/a.txt=free\n"
                      "known Docs/a.txt=yes\n");
}

TEST(FsXattr, RoundTripAndUnsupportedFileSystem)
{
    TempDir tmp;
    std::string f = tmp.sub(kCafeD);
    write_file(f, "x");
    const char value[] = "0123456789abcdef0123456789abcdef01234567"; /* 41 bytes with NUL */
    std::string via_c = tmp.sub(kCafeC);
    int rc = nimb_fs_setxattr(via_c.c_str(), "user.file-id", value, sizeof(value));
    if (rc < 0 && errno == ENOTSUP)
        GTEST_SKIP() << "the temporary folder's file system keeps no user attributes";
    ASSERT_EQ(rc, 0);
    char got[64] = {0};
    int64_t n = nimb_fs_getxattr(via_c.c_str(), "user.file-id", got, sizeof(got));
    ASSERT_EQ(n, (int64_t) sizeof(value));
    EXPECT_STREQ(got, value);
    EXPECT_EQ(nimb_getxattr(f.c_str(), "user.file-id", nullptr, 0), (ssize_t) sizeof(value));
    EXPECT_EQ(nimb_removexattr(f.c_str(), "user.file-id"), 0);
    EXPECT_EQ(nimb_getxattr(f.c_str(), "user.file-id", got, sizeof(got)), -1);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_EQ(nimb_removexattr(f.c_str(), "user.file-id"), -1);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_EQ(nimb_getxattr(tmp.sub("missing").c_str(), "user.file-id", got, sizeof(got)), -1);
    EXPECT_EQ(errno, ENOENT);
}

/* Without user attributes nothing is found or removed, and a set fails so
 * that its caller knows the attribute is not there. */
TEST(FsXattr, UnsupportedMeansNoAttribute)
{
    /* procfs has no user attributes: the system answers ENOTSUP. */
    const char *f = "/proc/self/comm";
    char got[8];
    if (getxattr(f, "user.file-id", got, sizeof(got)) >= 0 || errno != ENOTSUP)
        GTEST_SKIP() << "procfs answers attribute calls differently here";
    errno = 0;
    EXPECT_EQ(nimb_setxattr(f, "user.file-id", "id", 3), -1);
    EXPECT_EQ(errno, ENOTSUP);
    EXPECT_EQ(nimb_getxattr(f, "user.file-id", got, sizeof(got)), -1);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_EQ(nimb_removexattr(f, "user.file-id"), 0);
}
