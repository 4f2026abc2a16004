/* Owner-write permission of work-tree files, and the refusal of lock paths
 * that could reach outside the library folder. */
#include "set-perm.h"
#include "test-support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace
{

// lstat does not follow links, so a link would report its own mode. The mask drops the file type
// and keeps the permission and special bits.
int mode_of(const std::string &path)
{
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return (int) (st.st_mode & 07777);
}

void make_file(const std::string &path, int mode)
{
    write_file(path, "x");
    // The mode is set by chmod after writing, because the umask can take bits away from a newly
    // created file.
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

TEST(SetPathPermission, OnlyOwnerWriteBitChanges)
{
    TempDir tmp;
    // Only 0200 may change: 0666 made read-only becomes 0466, with the write bits of group and
    // others kept, and 0464 made writable becomes 0664. The unknown request 7 changes nothing and
    // still returns 0.
    struct Case {
        int before;
        int request;
        int after;
    } cases[] = {
        {0644, PATH_READ_ONLY, 0444},
        {0444, PATH_WRITABLE, 0644},
        {0666, PATH_READ_ONLY, 0466},
        {0464, PATH_WRITABLE, 0664},
        {0644, 7, 0644},
        {0755, PATH_READ_ONLY, 0555},
    };
    for (const Case &c : cases) {
        std::string f = tmp.sub("f");
        make_file(f, c.before);
        EXPECT_EQ(nimb_set_path_permission(f.c_str(), c.request), 0);
        EXPECT_EQ(mode_of(f), c.after) << std::oct << c.before << " request " << c.request;
    }
    EXPECT_EQ(nimb_set_path_permission(tmp.sub("missing").c_str(), PATH_WRITABLE), -1);
}

/* Everything outside the library keeps its mode, whatever the path. */
TEST(SetWtPathPermission, HostilePathsLeaveOutsideUntouched)
{
    TempDir tmp;
    std::string wt = tmp.sub("lib");
    std::string outside = tmp.sub("outside");
    ASSERT_EQ(mkdir(wt.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(outside.c_str(), 0755), 0);
    // Real files wait where the bad paths would lead: from lib, "../x" and "d/../../x" reach the
    // second one, "../outside/x" and "dirlink/x" the first. A path that got through would visibly
    // change a mode.
    make_file(outside + "/x", 0644);
    make_file(tmp.sub("x"), 0644);
    ASSERT_EQ(symlink((outside + "/x").c_str(), (wt + "/link").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (wt + "/dirlink").c_str()), 0);
    ASSERT_EQ(mkdir((wt + "/d").c_str(), 0755), 0);

    // The form alone is enough for refusal: "./d", "d//x" and "d/" stay inside the library and are
    // still turned down.
    const char *refused[] = {"../x", "../outside/x", "/etc/x", "d/../../x", "./d",      "d/./x",
                             "d//x", "d\\..\\x",     "",       "d/",        "dirlink/x"};
    for (const char *p : refused) {
        EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), p, PATH_READ_ONLY), -1) << p;
    }
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), nullptr, PATH_READ_ONLY), -1);
    /* A link itself is skipped: it is not ours to follow. */
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "link", PATH_READ_ONLY), 0);

    // Each request was for read-only, so one that got through would have left 0444 here.
    EXPECT_EQ(mode_of(outside + "/x"), 0644);
    EXPECT_EQ(mode_of(tmp.sub("x")), 0644);
    EXPECT_EQ(mode_of(outside), 0755);
}

TEST(SetWtPathPermission, FilesInsideTheLibrary)
{
    TempDir tmp;
    std::string wt = tmp.path();
    ASSERT_EQ(mkdir(tmp.sub("a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(tmp.sub("a/b").c_str(), 0755), 0);
    make_file(tmp.sub("a/b/c.txt"), 0644);

    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "a/b/c.txt", PATH_READ_ONLY), 0);
    EXPECT_EQ(mode_of(tmp.sub("a/b/c.txt")), 0444);
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "a/b/c.txt", PATH_WRITABLE), 0);
    // Back to exactly 0644, so the round trip loses no other bit.
    EXPECT_EQ(mode_of(tmp.sub("a/b/c.txt")), 0644);

    /* Files that are not here are no error. */
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "a/none.txt", PATH_READ_ONLY), 0);
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "none/x.txt", PATH_READ_ONLY), 0);
    /* A file where a folder should be: refused, nothing changes. */
    EXPECT_EQ(nimb_set_wt_path_permission(wt.c_str(), "a/b/c.txt/y", PATH_READ_ONLY), -1);
    // The refused path runs through this file, whose mode must not be changed in place of the
    // missing "y".
    EXPECT_EQ(mode_of(tmp.sub("a/b/c.txt")), 0644);
}

} // namespace
