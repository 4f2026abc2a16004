/* Server file locks: the table and filelocks.db across restarts, the
 * read-only mark on files locked by others, and lock paths from a hostile
 * server that must leave everything outside the library untouched. */
#include "filelock-mgr.h"
#include "repo-mgr.h"
#include "session-fixture.h"

#include <sqlite3.h>
#include <unistd.h>

using namespace testsupport;

namespace
{

const char *const REPO = "0b2a6a4c-1f2e-4c3d-9e8f-0123456789ab";
// Not registered through add_library in any test, so it stands for a library the repository
// manager does not know.
const char *const OTHER = "1c3b7b5d-2a3f-4d4e-8f9a-123456789abc";

// Uses lstat, so a symlink would report its own mode and not its target's. The mask drops the file
// type and keeps the permission bits: a regular file with st_mode 0100644 gives 0644.
int mode_of(const std::string &path)
{
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return (int) (st.st_mode & 07777);
}

class Filelock : public SessionTest
{
protected:
    void SetUp() override { restart(); }

    /* A new session on the same folders, as after a daemon restart. */
    void restart()
    {
        // A failed ASSERT returns from restart() only; the test that called it carries on.
        ASSERT_NE(open_prepared(), nullptr);
        nimbrel = session_;
        // Taken again from each new session, so calls after a restart reach the new manager and
        // not a pointer kept from the earlier one.
        mgr = session_->filelock_mgr;
        lib = tmp_.sub("lib");
        // The result is ignored because a second restart within a test finds the folder already
        // there. mkdir then fails and the files in it keep their contents and modes.
        mkdir(lib.c_str(), 0755);
        add_library(REPO, lib);
    }
    void add_library(const char *id, const std::string &worktree)
    {
        RepoRef repo(nimb_repo_new(id, "lib", ""));
        // The string belongs to GLib's allocator, so the old value is released with g_free and the
        // new one is made with g_strdup.
        g_free(repo->worktree);
        repo->worktree = g_strdup(worktree.c_str());
        repo->worktree_invalid = FALSE;
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo.get()), 0);
    }
    std::string file(const char *rel, int mode = 0644)
    {
        std::string p = lib + "/" + rel;
        write_file(p, "x");
        // Set explicitly because the mode given at creation is subject to the umask, while the
        // tests compare exact modes.
        chmod(p.c_str(), mode);
        return p;
    }
    // Reads the database through its own connection, so it sees what was written to disk and not
    // the manager's table. It returns the first column of the first row, not a row count; -1 means
    // no row or a failed query, which keeps that apart from a COUNT of 0.
    int rows(const char *sql)
    {
        sqlite3 *db;
        sqlite3_open((data() + "/filelocks.db").c_str(), &db);
        sqlite3_stmt *stmt;
        sqlite3_prepare_v2(db, sql, -1, &stmt, NULL);
        int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return n;
    }
    FileLockStatus status(const char *path)
    {
        return nimb_filelock_manager_get_lock_status(mgr, REPO, path);
    }
    // A lock list as passed to nimb_filelock_manager_update: value 1 for a path this user holds, 0
    // for one held by someone else. The table has no destroy functions and borrows its keys, so
    // each path string must outlive it.
    struct Locks {
        GHashTable *t = g_hash_table_new(g_str_hash, g_str_equal);
        ~Locks() { g_hash_table_destroy(t); }
        Locks &add(const char *path, int value)
        {
            // A value of 0 is stored as a NULL pointer, so a plain g_hash_table_lookup cannot tell
            // it from a missing key.
            g_hash_table_insert(t, (gpointer) path, GINT_TO_POINTER(value));
            return *this;
        }
    };

    NimbFilelockManager *mgr = nullptr;
    std::string lib;
};

TEST_F(Filelock, MarksSurviveRestartAndStatuses)
{
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, REPO, "a.txt", LOCKED_BY_ME), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, REPO, "a.txt", LOCKED_BY_ME), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, REPO, "b.txt", LOCKED_BY_ME_AUTO), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, REPO, "c.txt", LOCKED_BY_OTHER), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, REPO, "gone.txt", LOCKED_BY_OTHER), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_unlocked(mgr, REPO, "gone.txt"), 0);
    EXPECT_EQ(nimb_filelock_manager_mark_file_unlocked(mgr, OTHER, "x"), 0); /* no table */
    EXPECT_EQ(nimb_filelock_manager_update_timestamp(mgr, REPO, 1700000000123), 0);
    // The repeated mark of a.txt adds a second row, so a path is not unique in this table.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ServerLockedFiles WHERE path = 'a.txt'"), 2);

    restart();
    EXPECT_EQ(status("a.txt"), LOCK_MINE);
    EXPECT_EQ(status("b.txt"), LOCK_MINE_AUTO);
    EXPECT_EQ(status("c.txt"), LOCK_OTHER_USER);
    EXPECT_EQ(status("gone.txt"), LOCK_NONE);
    EXPECT_TRUE(nimb_filelock_manager_is_file_locked(mgr, REPO, "c.txt"));
    // is_file_locked is about other users' locks only: a.txt is locked, but by this user, so the
    // answer is false.
    EXPECT_FALSE(nimb_filelock_manager_is_file_locked(mgr, REPO, "a.txt"));
    EXPECT_TRUE(nimb_filelock_manager_is_file_locked_by_me(mgr, REPO, "b.txt"));
    EXPECT_FALSE(nimb_filelock_manager_is_file_locked_by_me(mgr, REPO, "c.txt"));
    // Too large for 32 bits, so a narrowed column or variable would show up here.
    EXPECT_EQ(nimb_filelock_manager_get_timestamp(mgr, REPO), 1700000000123);
    EXPECT_EQ(nimb_filelock_manager_get_timestamp(mgr, OTHER), -1);

    GList *autos = nimb_filelock_manager_get_auto_locked_files(mgr);
    // Must be an ASSERT, since the next line dereferences the first node. The manual lock on a.txt
    // does not count as automatic.
    ASSERT_EQ(g_list_length(autos), 1u);
    auto *info = static_cast<FileLockInfo *>(autos->data);
    EXPECT_STREQ(info->repo_id, REPO);
    EXPECT_STREQ(info->path, "b.txt");
    // The caller owns both the list and its entries.
    g_list_free_full(autos, (GDestroyNotify) file_lock_info_free);

    EXPECT_EQ(nimb_filelock_manager_remove(mgr, REPO), 0);
    EXPECT_EQ(status("a.txt"), LOCK_NONE);
    EXPECT_EQ(nimb_filelock_manager_get_timestamp(mgr, REPO), -1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ServerLockedFiles"), 0);
}

TEST_F(Filelock, ServerListsMoveReadOnlyMarks)
{
    std::string other = file("other.txt");
    std::string mine = file("mine.txt");
    std::string passes = file("passes.txt");
    std::string taken = file("taken.txt");
    // Unlike the mark calls, lock_file also changes the file on disk: a lock by another user takes
    // 0644 to 0444, while one by this user leaves 0644.
    EXPECT_EQ(nimb_filelock_manager_lock_file(mgr, REPO, "passes.txt", LOCKED_BY_OTHER), 0);
    EXPECT_EQ(nimb_filelock_manager_lock_file(mgr, REPO, "taken.txt", LOCKED_BY_ME), 0);
    EXPECT_EQ(nimb_filelock_manager_lock_file(mgr, REPO, "unlisted.txt", LOCKED_BY_OTHER), 0);
    EXPECT_EQ(mode_of(passes), 0444);
    EXPECT_EQ(mode_of(taken), 0644);

    Locks server;
    // Covers each change of holder: other.txt and mine.txt are new, passes.txt goes from another
    // user to this one, taken.txt goes the opposite way, and absent-file.txt has no file on disk.
    // unlisted.txt is left out, which must drop its entry.
    server.add("other.txt", 0)
        .add("mine.txt", 1)
        .add("passes.txt", 1)
        .add("taken.txt", 0)
        .add("absent-file.txt", 0);
    EXPECT_EQ(nimb_filelock_manager_update(mgr, REPO, server.t), 0);
    EXPECT_EQ(mode_of(other), 0444);
    EXPECT_EQ(mode_of(mine), 0644);
    EXPECT_EQ(mode_of(passes), 0644);
    EXPECT_EQ(mode_of(taken), 0444);
    EXPECT_EQ(status("unlisted.txt"), LOCK_NONE);
    EXPECT_EQ(status("absent-file.txt"), LOCK_OTHER_USER);
    // One row for each of the five listed paths; the row for unlisted.txt is gone.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ServerLockedFiles"), 5);

    /* Made writable behind the daemon's back: start marks it again. */
    chmod(other.c_str(), 0644);
    restart();
    EXPECT_EQ(nimb_filelock_manager_start(mgr), 0);
    EXPECT_EQ(mode_of(other), 0444);

    /* Unlock event, then a list without the path. */
    EXPECT_EQ(nimb_filelock_manager_unlock_file(mgr, REPO, "taken.txt"), 0);
    EXPECT_EQ(mode_of(taken), 0644);
    Locks empty;
    EXPECT_EQ(nimb_filelock_manager_update(mgr, REPO, empty.t), 0);
    EXPECT_EQ(mode_of(other), 0644);
    EXPECT_EQ(status("other.txt"), LOCK_NONE);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ServerLockedFiles"), 0);

    /* A library the repository manager does not know keeps its entries. */
    EXPECT_EQ(nimb_filelock_manager_mark_file_locked(mgr, OTHER, "k", LOCKED_BY_OTHER), 0);
    // The same empty list that cleared REPO returns 0 here too, yet leaves the entry in place.
    EXPECT_EQ(nimb_filelock_manager_update(mgr, OTHER, empty.t), 0);
    EXPECT_TRUE(nimb_filelock_manager_is_file_locked(mgr, OTHER, "k"));
}

TEST_F(Filelock, HostileLockPathsChangeNothingOutside)
{
    std::string outside = tmp_.sub("outside");
    mkdir(outside.c_str(), 0755);
    write_file(outside + "/x", "x");
    chmod((outside + "/x").c_str(), 0644);
    write_file(tmp_.sub("x"), "x");
    chmod(tmp_.sub("x").c_str(), 0644);
    ASSERT_EQ(symlink((outside + "/x").c_str(), (lib + "/link").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (lib + "/dir").c_str()), 0);

    std::string absolute = tmp_.sub("x");
    // From lib, these leave by a parent step, by an absolute path, through a link to a file,
    // through a linked folder, and by a parent step behind a leading "./".
    const char *hostile[] = {"../x", "../outside/x", absolute.c_str(), "link", "dir/x", "./../x"};
    Locks server;
    for (const char *p : hostile) {
        // Success is expected even for these paths, so the return value does not tell whether a
        // file was touched; the modes below do.
        EXPECT_EQ(nimb_filelock_manager_lock_file(mgr, REPO, p, LOCKED_BY_OTHER), 0) << p;
        server.add(p, 0);
    }
    EXPECT_EQ(nimb_filelock_manager_update(mgr, REPO, server.t), 0);
    EXPECT_EQ(nimb_filelock_manager_start(mgr), 0);
    EXPECT_EQ(mode_of(outside + "/x"), 0644);
    EXPECT_EQ(mode_of(tmp_.sub("x")), 0644);

    // Calls the working-tree step directly, without going through a lock entry. The result is
    // ignored because only the modes matter.
    for (const char *p : hostile)
        nimb_filelock_manager_lock_wt_file(mgr, REPO, p);
    EXPECT_EQ(mode_of(outside + "/x"), 0644);
    EXPECT_EQ(mode_of(tmp_.sub("x")), 0644);
    EXPECT_EQ(mode_of(outside), 0755);
}

} // namespace
