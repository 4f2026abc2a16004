/* Committing real folders: full scans and queued work-tree events, read back
 * from the stored trees, descriptions, blocks and the saved index. */
#include "block-mgr.h"
#include "cdc/cdc.h"
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "compress.h"
#include "diff-simple.h"
#include "fs-mgr.h"
#include "index/index.h"
#include "repo-commit.h"
#include "repo-index.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "rpc-record.h"
#include "repo.h"
#include "rpc-service.h"
#include "session-fixture.h"
#include "store-write-override.h"
#include "sync-error.h"
#include "utils.h"
#include "watch-faults.h"
#include "wt-monitor.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <glib/gstdio.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>

#include <sys/syscall.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

using testsupport::LogCapture;
using testsupport::read_file;
using testsupport::write_file;

namespace
{

const char *const REPO_ID = "5a0c7e8e-2f3b-4c55-9d1a-6b7c8d9e0f12";
const char *const REPO_ID2 = "6b1d8f9f-3a4c-4d66-8e2b-7c8d9e0f1a23";

/* What the file-system flush saw: the branch row of REPO_ID at that moment. */
struct FlushProbe {
    int calls = 0;
    std::string branch_at_flush;
    bool fail = false;
};
FlushProbe flush_probe;

/* A fixed clock for the commit (folder times and commit times come from it),
 * so that two commits of one tree can be compared; 0 = the real clock. */
std::atomic<time_t> fixed_now{0};

} // namespace

/* Forwarding wrappers of the system calls, seen by the code under test. */
extern "C" int syncfs(int fd) __THROW
{
    using Fn = int (*)(int);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "syncfs"));
    flush_probe.calls++;
    if (nimbrel && nimbrel->branch_mgr) {
        NimbBranch *b = nimb_branch_manager_get_branch(nimbrel->branch_mgr, REPO_ID, "local");
        flush_probe.branch_at_flush = b ? b->commit_id : "<none>";
        if (b)
            nimb_branch_unref(b);
    }
    if (flush_probe.fail) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

/* Readings of the coarse real-time clock (the one file times come from)
 * that the next calls get, in order; the real clock once they are used up. */
std::mutex file_clock_mutex;
std::deque<struct timespec> file_clock_script;

extern "C" int clock_gettime(clockid_t clock, struct timespec *ts) __THROW
{
    if (clock == CLOCK_REALTIME_COARSE) {
        std::lock_guard<std::mutex> lock(file_clock_mutex);
        if (!file_clock_script.empty()) {
            *ts = file_clock_script.front();
            file_clock_script.pop_front();
            return 0;
        }
    }
    return (int) syscall(SYS_clock_gettime, clock, ts);
}

extern "C" time_t time(time_t *out) __THROW
{
    time_t now = fixed_now.load();
    if (!now) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        now = ts.tv_sec;
    }
    if (out)
        *out = now;
    return now;
}

namespace
{

struct Entry {
    bool is_dir;
    std::string id;
};
using Tree = std::map<std::string, Entry>;

class CommitTest : public SessionTest
{
protected:
    static void SetUpTestSuite() { cdc_init(); }
    void SetUp() override
    {
        ASSERT_NE(open(), nullptr);
        nimbrel = session_;
        nimbrel_session_prepare(session_);
        repo_ = add_library();
        ASSERT_NE(repo_, nullptr);
        status_ = create_wt_status(REPO_ID);
    }
    void TearDown() override
    {
        wt_status_unref(status_);
        nimb_commit_size_limit = 104857600;
        nimb_index_threads = 0;
        nimb_index_stat_batch = 4096;
        fixed_now = 0;
        flush_probe = FlushProbe();
        SessionTest::TearDown();
    }

    NimbRepo *add_library(const char *repo_id = REPO_ID, const std::string &folder = "")
    {
        const std::string worktree = folder.empty() ? lib() : folder;
        NimbCommit *c = nimb_commit_new(NULL, repo_id, EMPTY_SHA1, "me@example.com",
                                        "0123456789abcdef0123456789abcdef01234567", "", 0);
        c->repo_name = g_strdup("lib");
        c->repo_desc = g_strdup("");
        c->version = 1;
        EXPECT_EQ(nimb_commit_manager_add_commit(session_->commit_mgr, c), 0);
        for (const char *b : {"local", "master"}) {
            NimbBranch *branch = nimb_branch_new(b, repo_id, c->commit_id);
            nimb_branch_manager_add_branch(session_->branch_mgr, branch);
            nimb_branch_unref(branch);
        }
        NimbRepo *repo = nimb_repo_new(repo_id, NULL, NULL);
        nimb_repo_from_commit(repo, c);
        nimb_commit_unref(c);
        EXPECT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
        NimbBranch *local = nimb_branch_manager_get_branch(session_->branch_mgr, repo_id, "local");
        nimb_repo_set_head(repo, local);
        nimb_branch_unref(local);
        g_mkdir_with_parents(worktree.c_str(), 0755);
        EXPECT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, repo, worktree.c_str()),
                  0);
        nimb_repo_manager_set_repo_email(session_->repo_mgr, repo, "me@example.com");
        nimb_repo_unref(repo); /* borrowed from the table from here on */
        return repo;
    }

    std::string lib() const { return tmp_.sub("library"); }
    std::string at(const std::string &rel) const { return lib() + "/" + rel; }
    void mkdirs(const std::string &rel) { g_mkdir_with_parents(at(rel).c_str(), 0755); }
    void put(const std::string &rel, const std::string &data) { write_file(at(rel), data); }

    /* Commits; returns the new id or "" (nothing to commit). Fails the test
     * on an error unless expect_error. */
    std::string commit(bool full_scan, bool expect_error = false)
    {
        return commit_repo(repo_, status_, full_scan, expect_error);
    }
    std::string commit_repo(NimbRepo *repo, WtStatus *status, bool full_scan,
                            bool expect_error = false)
    {
        GError *error = NULL;
        char *id = nimb_repo_index_commit_with_status(repo, full_scan ? NULL : status, full_scan,
                                                      FALSE, &error);
        EXPECT_EQ(error != NULL, expect_error) << (error ? error->message : "");
        g_clear_error(&error);
        std::string out = id ? id : "";
        g_free(id);
        return out;
    }

    NimbCommit *head()
    {
        return nimb_commit_manager_get_commit(session_->commit_mgr, REPO_ID, 1,
                                              repo_->head->commit_id);
    }
    std::string head_desc()
    {
        NimbCommit *c = head();
        std::string d = c ? c->desc : "<none>";
        nimb_commit_unref(c);
        return d;
    }

    void read_tree(const std::string &dir_id, const std::string &prefix, Tree &out)
    {
        NimbDir *dir = nimb_fs_manager_get_nimbdir(session_->fs_mgr, REPO_ID, 1, dir_id.c_str());
        ASSERT_NE(dir, nullptr) << dir_id;
        for (GList *p = dir->entries; p; p = p->next) {
            auto *d = static_cast<NimbDirEntry *>(p->data);
            std::string path = prefix.empty() ? d->name : prefix + "/" + d->name;
            bool is_dir = S_ISDIR(d->mode);
            out[path] = Entry{is_dir, d->id};
            if (is_dir)
                read_tree(d->id, path, out);
        }
        nimb_dir_free(dir);
    }
    Tree tree()
    {
        NimbCommit *c = head();
        Tree t;
        if (c)
            read_tree(c->root_id, "", t);
        nimb_commit_unref(c);
        return t;
    }
    std::string tree_root()
    {
        NimbCommit *c = head();
        std::string root = c ? c->root_id : "<none>";
        nimb_commit_unref(c);
        return root;
    }
    std::string paths(const Tree &t)
    {
        std::string s;
        for (const auto &e : t)
            s += e.first + (e.second.is_dir ? "/ " : " ");
        return s;
    }

    /* The content stored for a file id, from its blocks. */
    std::string stored(const std::string &file_id)
    {
        NimbFile *f = nimb_fs_manager_get_nimbrel(session_->fs_mgr, REPO_ID, 1, file_id.c_str());
        if (!f)
            return "<missing>";
        std::string out;
        for (guint32 i = 0; i < f->n_blocks; i++) {
            BlockHandle *h = nimb_block_manager_open_block(session_->block_mgr, REPO_ID, 1,
                                                           f->blk_sha1s[i], BLOCK_READ);
            if (!h)
                return "<no block>";
            char buf[65536];
            int n;
            while ((n = nimb_block_manager_read_block(session_->block_mgr, h, buf, sizeof(buf))) >
                   0)
                out.append(buf, n);
            nimb_block_manager_close_block(session_->block_mgr, h);
            nimb_block_manager_block_handle_free(session_->block_mgr, h);
        }
        nimbrel_unref(f);
        return out;
    }

    int sync_errors(int err_id)
    {
        int n = 0;
        GList *errors = nimb_repo_manager_get_file_sync_errors(session_->repo_mgr, 0, 1000);
        for (GList *p = errors; p; p = p->next) {
            gint id = 0;
            g_object_get(p->data, "err-id", &id, NULL);
            if (id == err_id)
                n++;
        }
        g_list_free_full(errors, g_object_unref);
        return n;
    }

    /* Sets every time below root to one second, files first, then folders
     * from the deepest. */
    static void fix_times(const std::string &root)
    {
        gchar *out = NULL;
        std::string cmd = "find '" + root + "' -depth -exec touch -h -d @1600000000 {} +";
        ASSERT_TRUE(g_spawn_command_line_sync(cmd.c_str(), &out, NULL, NULL, NULL));
        g_free(out);
    }

    /* A second library (REPO_ID2) on a folder of its own; `make` fills both
     * folders alike. */
    NimbRepo *twin_library(const std::function<void(const std::string &)> &make, WtStatus **status)
    {
        make(lib());
        const std::string lib2 = tmp_.sub("library2");
        make(lib2);
        *status = create_wt_status(REPO_ID2);
        return add_library(REPO_ID2, lib2);
    }

    /* Whole-tree commits of this library on one thread and of the twin on
     * eight: {serial, parallel} commit ids. */
    std::pair<std::string, std::string> commit_on_one_and_eight(NimbRepo *twin, WtStatus *status)
    {
        nimb_index_threads = 1;
        std::string serial = commit(true);
        nimb_index_threads = 8;
        std::string parallel = commit_repo(twin, status, true);
        return {serial, parallel};
    }

    NimbRepo *repo_ = nullptr;
    WtStatus *status_ = nullptr;
};

} // namespace

TEST_F(CommitTest, FullScanCommitsFolderAndChanges)
{
    mkdirs("docs/deep");
    mkdirs("empty");
    mkdirs("tmp");
    put("docs/a.txt", "alpha");
    put("docs/deep/b.txt", "beta");
    put("c.txt", "gamma");
    put(".DS_Store", "x");
    put("docs/x.tmp", "x");
    put("tmp/t.txt", "x");
    put("nimbrel-ignore.txt", "tmp/\n");

    std::string first = commit(true);
    ASSERT_FALSE(first.empty());
    Tree t = tree();
    EXPECT_EQ(paths(t), "c.txt docs/ docs/a.txt docs/deep/ docs/deep/b.txt empty/ "
                        "nimbrel-ignore.txt ");
    EXPECT_EQ(t["empty"].id, EMPTY_SHA1);
    EXPECT_EQ(stored(t["docs/deep/b.txt"].id), "beta");
    EXPECT_NE(head_desc().find("Added"), std::string::npos) << head_desc();
    NimbCommit *c = head();
    EXPECT_STREQ(c->creator_name, "me@example.com");
    EXPECT_STREQ(c->client_version, AMBERSTRAND_VERSION);
    EXPECT_EQ(c->version, 1);
    nimb_commit_unref(c);

    /* Nothing changed: no commit, no error. */
    EXPECT_EQ(commit(true), "");

    /* Modify, add, delete (its folder is left empty), add to the empty one. */
    put("c.txt", "gamma, longer");
    put("new.txt", "new");
    g_unlink(at("docs/deep/b.txt").c_str());
    put("empty/now.txt", "filled");
    std::string second = commit(true);
    ASSERT_FALSE(second.empty());
    t = tree();
    EXPECT_EQ(paths(t), "c.txt docs/ docs/a.txt docs/deep/ empty/ empty/now.txt new.txt "
                        "nimbrel-ignore.txt ");
    EXPECT_EQ(t["docs/deep"].id, EMPTY_SHA1);
    EXPECT_EQ(stored(t["c.txt"].id), "gamma, longer");
    c = head();
    EXPECT_STREQ(c->parent_id, first.c_str());
    nimb_commit_unref(c);

    /* The diff behind nimbrel_diff, with the client's status words. */
    GError *error = NULL;
    GList *diff = nimbrel_diff(REPO_ID, "", second.c_str(), 1, &error);
    ASSERT_EQ(error, nullptr);
    std::map<std::string, std::string> words;
    for (GList *p = diff; p; p = p->next) {
        char *status = NULL, *name = NULL;
        g_object_get(p->data, "status", &status, "name", &name, NULL);
        words[name ? name : ""] = status ? status : "";
        g_free(status);
        g_free(name);
    }
    g_list_free_full(diff, g_object_unref);
    EXPECT_EQ(words["c.txt"], "mod");
    EXPECT_EQ(words["new.txt"], "add");
    EXPECT_EQ(words["docs/deep/b.txt"], "del");
    EXPECT_EQ(nimbrel_diff(REPO_ID, "", "nothex", 1, &error), nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->message, "Invalid commit id");
    g_clear_error(&error);
    const char *err = NULL;
    c = nimb_commit_manager_get_commit(session_->commit_mgr, REPO_ID, 1, first.c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(nimb_repo_diff(repo_, "", c->parent_id, 1, &err), nullptr);
    EXPECT_EQ(err, nullptr); /* the library's start has no parent */
    nimb_commit_unref(c);
    EXPECT_EQ(nimb_repo_diff(repo_, "", "0123456789012345678901234567890123456789", 1, &err),
              nullptr);
    EXPECT_STREQ(err, "Can't find new commit");
}

/* A touched file whose content is the same changes no tree: no commit, and
 * the next change still commits. */
TEST_F(CommitTest, TouchedFileWithSameContentMakesNoCommit)
{
    put("a.txt", "alpha");
    put("b.txt", "beta");
    ASSERT_FALSE(commit(true).empty());
    std::string root = tree_root();

    struct utimbuf times = {1000000000, 1000000000};
    ASSERT_EQ(utime(at("a.txt").c_str(), &times), 0);
    EXPECT_EQ(commit(true), "");
    EXPECT_EQ(tree_root(), root);

    put("b.txt", "beta, changed");
    EXPECT_FALSE(commit(true).empty());
    EXPECT_NE(tree_root(), root);
}

TEST_F(CommitTest, FileReplacedByOneOfTheSameSizeAndTimeIsCommitted)
{
    /* Written in one go, a.txt and b.txt share size and second; b.txt then
     * takes a.txt's place. The stat data of a.txt's entry still match. */
    put("a.txt", "alpha");
    put("b.txt", "bravo");
    struct utimbuf times = {1000000000, 1000000000};
    ASSERT_EQ(utime(at("a.txt").c_str(), &times), 0);
    ASSERT_EQ(utime(at("b.txt").c_str(), &times), 0);
    ASSERT_FALSE(commit(true).empty());

    ASSERT_EQ(rename(at("b.txt").c_str(), at("a.txt").c_str()), 0);
    EXPECT_FALSE(commit(true).empty());
    Tree t = tree();
    EXPECT_EQ(paths(t), "a.txt ");
    EXPECT_EQ(stored(t["a.txt"].id), "bravo");
}

TEST_F(CommitTest, RewriteInTheSecondOfTheIndexIsCommitted)
{
    /* The index written in the same second as a.txt (as a checkout writes
     * its files and the index together); a.txt is then rewritten in place
     * with the same size in that second: its stat data still match. */
    struct utimbuf times = {1000000000, 1000000000};
    put("a.txt", "alpha");
    ASSERT_EQ(utime(at("a.txt").c_str(), &times), 0);
    ASSERT_FALSE(commit(true).empty());
    std::string index = std::string(session_->repo_mgr->index_dir) + "/" + REPO_ID;
    ASSERT_EQ(utime(index.c_str(), &times), 0);

    put("a.txt", "omega");
    ASSERT_EQ(utime(at("a.txt").c_str(), &times), 0);
    EXPECT_FALSE(commit(true).empty());
    EXPECT_EQ(stored(tree()["a.txt"].id), "omega");
}

/* A file written just before the commit keeps its time in the index when its
 * reading began in a later clock tick and its second stat came in a later
 * second: the next commit trusts its stat data and does not read it again
 * (seen here by a rewrite in place that puts size and time back, which only
 * a reading finds). Had the second stat come in the second of the write, the
 * next commit reads it again. */
TEST_F(CommitTest, FileWrittenJustBeforeTheCommitIsReadOnceWhenItsTimeIsSafe)
{
    nimb_index_threads = 1; /* the clock readings come in walk order */
    const time_t written = 1600000000;
    fixed_now = written; /* the commit runs in the second of the write */
    struct timespec times[2] = {{written, 300000000}, {written, 300000000}};
    auto write_at = [&](const std::string &data) {
        put("a.bin", data);
        ASSERT_EQ(utimensat(AT_FDCWD, at("a.bin").c_str(), times, 0), 0);
    };
    struct Case {
        struct timespec read_start, checked;
        bool read_again;
    } cases[] = {
        {{written, 400000000}, {written + 1, 100000000}, false},
        {{written, 400000000}, {written, 900000000}, true},     /* checked in the same second */
        {{written, 300000000}, {written + 1, 100000000}, true}, /* read in the tick of the write */
    };
    int round = 0;
    for (const Case &c : cases) {
        std::string first(1000, (char) ('a' + round++));
        write_at(first);
        {
            std::lock_guard<std::mutex> lock(file_clock_mutex);
            file_clock_script = {c.read_start, c.checked};
        }
        ASSERT_FALSE(commit(true).empty());
        {
            std::lock_guard<std::mutex> lock(file_clock_mutex);
            EXPECT_TRUE(file_clock_script.empty()); /* both readings were taken */
            file_clock_script.clear();
        }
        std::string second(1000, (char) ('a' + round++));
        write_at(second);
        std::string id = commit(true);
        EXPECT_EQ(!id.empty(), c.read_again) << "case " << (&c - cases);
        EXPECT_EQ(stored(tree()["a.bin"].id), c.read_again ? second : first);
        /* Leave the index agreeing with the file for the next case. */
        put("a.bin", "x");
        commit(true);
    }
}

TEST_F(CommitTest, EventsCommitRenamesDeletesAndSkipRepeats)
{
    mkdirs("A");
    put("A/one.txt", "1");
    put("two.txt", "2");
    put("gone.txt", "g");
    add_event_to_queue(status_, WT_EVENT_SCAN_DIR, "", NULL);
    ASSERT_FALSE(commit(false).empty());
    EXPECT_EQ(paths(tree()), "A/ A/one.txt gone.txt two.txt ");

    /* Nothing queued: nothing to commit, the partial-commit flag clears. */
    status_->partial_commit = TRUE;
    EXPECT_EQ(commit(false), "");
    EXPECT_FALSE(status_->partial_commit);

    g_rename(at("A").c_str(), at("B").c_str());
    g_rename(at("two.txt").c_str(), at("B/two.txt").c_str());
    g_unlink(at("gone.txt").c_str());
    put("three.txt", "3");
    add_event_to_queue(status_, WT_EVENT_RENAME, "A", "B");
    add_event_to_queue(status_, WT_EVENT_RENAME, "two.txt", "B/two.txt");
    add_event_to_queue(status_, WT_EVENT_DELETE, "gone.txt", NULL);
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "three.txt", NULL);
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "three.txt", NULL);
    ASSERT_FALSE(commit(false).empty());
    Tree t = tree();
    EXPECT_EQ(paths(t), "B/ B/one.txt B/two.txt three.txt ");
    EXPECT_EQ(stored(t["B/two.txt"].id), "2");
    /* Folders are folded in the description: B is a new folder. */
    EXPECT_NE(head_desc().find("Deleted \"gone.txt\""), std::string::npos) << head_desc();
    EXPECT_EQ(g_queue_get_length(status_->event_q), 0u);
    g_rename(at("B/one.txt").c_str(), at("B/uno.txt").c_str());
    add_event_to_queue(status_, WT_EVENT_RENAME, "B/one.txt", "B/uno.txt");
    ASSERT_FALSE(commit(false).empty());
    EXPECT_EQ(head_desc(), "Renamed \"one.txt\".\n");

    /* Office save: a temporary name renamed to .xlsx is a changed file, and
     * renaming to an ignored name deletes; to .sbak records nothing. */
    put("~tmp123", "sheet");
    put("book.xlsx", "old sheet");
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "book.xlsx", NULL);
    ASSERT_FALSE(commit(false).empty());
    g_rename(at("~tmp123").c_str(), at("book.xlsx").c_str());
    add_event_to_queue(status_, WT_EVENT_RENAME, "~tmp123", "book.xlsx");
    g_rename(at("three.txt").c_str(), at("three.txt~").c_str());
    add_event_to_queue(status_, WT_EVENT_RENAME, "three.txt", "three.txt~");
    ASSERT_FALSE(commit(false).empty());
    t = tree();
    EXPECT_EQ(paths(t), "B/ B/two.txt B/uno.txt book.xlsx ");
    EXPECT_EQ(stored(t["book.xlsx"].id), "sheet");
    g_rename(at("B/uno.txt").c_str(), at("B/uno.txt.sbak").c_str());
    add_event_to_queue(status_, WT_EVENT_RENAME, "B/uno.txt", "B/uno.txt.sbak");
    EXPECT_EQ(commit(false), "");
}

/* Names in Unicode form D on disk (another system's copy, an archive):
 * folders and files are read by their names as listed and committed under
 * their form-C names, and a second scan finds nothing changed. */
TEST_F(CommitTest, FormDNamesAreCommittedInFormC)
{
    const std::string cafe_d = "cafe\xcc\x81", cafe_c = "caf\xc3\xa9";
    const std::string ano_d = "an\xcc\x83o.txt", ano_c = "a\xc3\xb1o.txt";
    const std::string vide_d = "vide\xcc\x81", vide_c = "vid\xc3\xa9";
    mkdirs(cafe_d + "/" + vide_d);
    put(cafe_d + "/" + ano_d, "year");
    put(cafe_d + "/plain.txt", "plain");
    ASSERT_FALSE(commit(true).empty());
    Tree t = tree();
    EXPECT_EQ(paths(t), cafe_c + "/ " + cafe_c + "/" + ano_c + " " + cafe_c + "/plain.txt " +
                            cafe_c + "/" + vide_c + "/ ");
    EXPECT_EQ(stored(t[cafe_c + "/" + ano_c].id), "year");
    EXPECT_EQ(sync_errors(SYNC_ERROR_ID_INDEX_ERROR), 0);
    EXPECT_EQ(commit(true), "");

    /* A change inside, found by a scan and by an event named as on disk. */
    put(cafe_d + "/plain.txt", "plain, changed");
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(stored(tree()[cafe_c + "/plain.txt"].id), "plain, changed");
    put(cafe_d + "/" + vide_d + "/new.txt", "new");
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, (cafe_d + "/" + vide_d).c_str(), NULL);
    ASSERT_FALSE(commit(false).empty());
    t = tree();
    EXPECT_EQ(stored(t[cafe_c + "/" + vide_c + "/new.txt"].id), "new");
    EXPECT_EQ(t.size(), 5u) << paths(t);
    EXPECT_EQ(commit(true), "");
}

TEST_F(CommitTest, SymbolicLinkLoopIsSkippedOnce)
{
    mkdirs("dir/sub");
    mkdirs("other");
    put("dir/sub/f.txt", "f");
    put("other/o.txt", "o");
    ASSERT_EQ(symlink(lib().c_str(), at("dir/sub/up").c_str()), 0);
    ASSERT_EQ(symlink("../..", at("dir/sub/up2").c_str()), 0);
    ASSERT_EQ(symlink("../other", at("dir/to-other").c_str()), 0);
    LogCapture log;
    session_->ignore_symlinks = 1;
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(paths(tree()), "dir/ dir/sub/ dir/sub/f.txt other/ other/o.txt ");
    EXPECT_EQ(log.count("leads back to a folder above it"), 0) << log.all();

    /* Followed links: the loops end at the folder already on the walk. */
    session_->ignore_symlinks = 0;
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(paths(tree()), "dir/ dir/sub/ dir/sub/f.txt dir/to-other/ dir/to-other/o.txt "
                             "other/ other/o.txt ");
    /* up and up2 lead to the same folder: one line. */
    EXPECT_EQ(log.count("leads back to a folder above it"), 1) << log.all();
}

TEST_F(CommitTest, BadNamesAreSkippedAndReported)
{
    session_->hide_windows_incompatible_path_notification = 0;
    put("good.txt", "g");
    put(std::string(255, 'n'), "long but fine");
    put("bad\xff.txt", "not utf-8");
    put("a:b.txt", "windows-incompatible");
    ASSERT_FALSE(commit(true).empty());
    Tree t = tree();
    EXPECT_EQ(t.size(), 3u) << paths(t);
    EXPECT_TRUE(t.count(std::string(255, 'n')));
    EXPECT_TRUE(t.count("a:b.txt"));
    EXPECT_EQ(sync_errors(3), 1); /* "Path is invalid" */
    EXPECT_EQ(sync_errors(31), 1);
}

TEST_F(CommitTest, PartialCommitsAtSizeLimit)
{
    nimb_commit_size_limit = 3000;
    repo_->partial_commit_mode = TRUE;
    mkdirs("d/e");
    for (int i = 0; i < 7; i++)
        put("d/f" + std::to_string(i), std::string(1000, 'a' + i));
    add_event_to_queue(status_, WT_EVENT_SCAN_DIR, "", NULL);
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "later.txt", NULL);
    put("later.txt", "l");

    ASSERT_FALSE(commit(false).empty());
    EXPECT_TRUE(status_->partial_commit);
    int files = 0;
    for (const auto &e : tree())
        files += !e.second.is_dir;
    /* Three files reach the limit; later.txt may come first in the walk. */
    EXPECT_GE(files, 3) << paths(tree());
    EXPECT_LE(files, 4) << paths(tree());
    int rounds = 0;
    while (status_->partial_commit && rounds++ < 10)
        commit(false);
    Tree t = tree();
    EXPECT_EQ(paths(t), "d/ d/e/ d/f0 d/f1 d/f2 d/f3 d/f4 d/f5 d/f6 later.txt ");
    EXPECT_EQ(stored(t["d/f6"].id), std::string(1000, 'g'));
    EXPECT_FALSE(status_->partial_commit);
    EXPECT_EQ(g_queue_get_length(status_->event_q), 0u);
}

TEST_F(CommitTest, FileChangingWhileReadEndsCommittedAsLastWritten)
{
    const size_t size = 6 << 20;
    put("big.bin", std::string(size, 'x'));
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int round = 0; !stop; round++)
            write_file(at("big.bin"), std::string(size, 'a' + round % 26));
    });
    commit(true);
    stop = true;
    writer.join();
    commit(true);
    Tree t = tree();
    ASSERT_TRUE(t.count("big.bin"));
    EXPECT_TRUE(stored(t["big.bin"].id) == read_file(at("big.bin")));
}

TEST_F(CommitTest, IndexSurvivesCrashBeforeRename)
{
    put("a.txt", "one");
    ASSERT_FALSE(commit(true).empty());
    std::string index = std::string(session_->repo_mgr->index_dir) + "/" + REPO_ID;
    std::string old_index = read_file(index);

    /* Commit 2 moves the branch; then the daemon dies with the new index
     * only in ".shadow" (here: the old index put back, the shadow left). */
    put("a.txt", "two, longer");
    std::string second = commit(true);
    ASSERT_FALSE(second.empty());
    std::string new_index = read_file(index);
    write_file(index, old_index);
    write_file(index + ".shadow", new_index.substr(0, new_index.size() / 2));

    /* The next commit reads a.txt again, finds the head's tree and saves the
     * index without a new commit. */
    EXPECT_EQ(commit(true), "");
    EXPECT_EQ(repo_->head->commit_id, second);
    EXPECT_EQ(stored(tree()["a.txt"].id), "two, longer");
    EXPECT_FALSE(testsupport::path_exists(index + ".shadow"));
    IndexState istate{};
    ASSERT_GE(read_index_from(&istate, index.c_str(), 1), 1);
    IndexCacheEntry *ce = index_name_exists(&istate, "a.txt", FALSE);
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->ce_size, 11u);
    discard_index(&istate);

    put("b.txt", "b");
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(paths(tree()), "a.txt b.txt ");
}

TEST_F(CommitTest, ReadOnlyFolderIsNotCommitted)
{
    FolderPerm *ro = folder_perm_new("/ro", "r");
    GList *perms = g_list_append(NULL, ro);
    ASSERT_EQ(nimb_repo_manager_update_folder_perms(session_->repo_mgr, REPO_ID,
                                                    FOLDER_PERM_TYPE_USER, perms),
              0);
    g_list_free_full(perms, (GDestroyNotify) folder_perm_free);
    mkdirs("ro");
    mkdirs("rw");
    put("ro/x.txt", "x");
    put("rw/y.txt", "y");
    add_event_to_queue(status_, WT_EVENT_SCAN_DIR, "", NULL);
    ASSERT_FALSE(commit(false).empty());
    EXPECT_EQ(paths(tree()), "rw/ rw/y.txt ");
    EXPECT_EQ(sync_errors(9), 1);
}

TEST(WtStatusTest, QueuesEventsAndActivePathsOnce)
{
    WtStatus *status = create_wt_status(REPO_ID);
    add_event_to_queue(status, WT_EVENT_CREATE_OR_UPDATE, "a.txt", NULL);
    add_event_to_queue(status, WT_EVENT_CREATE_OR_UPDATE, "a.txt", NULL);
    add_event_to_queue(status, WT_EVENT_RENAME, "a.txt", "b.txt");
    add_event_to_queue(status, WT_EVENT_CREATE_OR_UPDATE, "Cafe\xcc\x81", NULL); /* form D */
    EXPECT_EQ(g_queue_get_length(status->event_q), 4u);
    EXPECT_EQ(g_queue_get_length(status->active_paths), 2u);
    auto *last = static_cast<WtEvent *>(g_queue_peek_tail(status->event_q));
    EXPECT_STREQ(last->path, "Caf\xc3\xa9");
    EXPECT_STREQ(wt_event_type_word(WT_EVENT_SCAN_DIR), "scan dir");
    EXPECT_STREQ(wt_event_type_word(9), "unknown");
    wt_status_unref(wt_status_ref(status));
    wt_status_unref(status);
}

/* A branch that cannot be stored fails the commit: the head stays where it
 * was and the index is not saved, so the change is committed again later
 * rather than recorded in the index only. */
TEST_F(CommitTest, BranchStoreFailureFailsCommitAndKeepsHead)
{
    put("a.txt", "one");
    std::string first = commit(true);
    ASSERT_FALSE(first.empty());
    std::string index = std::string(session_->repo_mgr->index_dir) + "/" + REPO_ID;
    std::string old_index = read_file(index);

    /* Another connection takes the branch table away. */
    std::string db_path = data() + "/branch.db";
    sqlite3 *other = NULL;
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE Branch RENAME TO Gone", NULL, NULL, NULL),
              SQLITE_OK);

    put("a.txt", "two, longer");
    EXPECT_EQ(commit(true, true), "");
    EXPECT_EQ(repo_->head->commit_id, first);
    EXPECT_EQ(read_file(index), old_index);

    /* With the table back the change is committed. */
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE Gone RENAME TO Branch", NULL, NULL, NULL),
              SQLITE_OK);
    sqlite3_close(other);
    std::string second = commit(true);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(stored(tree()["a.txt"].id), "two, longer");
}

namespace
{

/* The fs store's write, failing for folder objects only (their text starts
 * with the list of entries), so that files are stored and folders are not. */

int folder_write_fails(ObjBackend *bend, const char *repo_id, int version, const char *obj_id,
                       void *data, int len, gboolean need_sync)
{
    guint8 *text = NULL;
    int text_len = 0;
    bool folder = false;
    if (nimb_decompress((guint8 *) data, len, &text, &text_len) == 0) {
        folder = text_len > 11 && memcmp(text, "{\"dirents\":", 11) == 0;
        g_free(text);
    }
    if (folder)
        return -1;
    return StoreWriteOverride::real(bend, repo_id, version, obj_id, data, len, need_sync);
}

} // namespace

/* Folders are stored on threads of the commit; one that cannot be written
 * fails the commit before anything is flushed: head and index stay, and the
 * next commit stores the change. */
TEST_F(CommitTest, FolderWriteFailureFailsCommitAndKeepsHead)
{
    put("a.txt", "one");
    mkdirs("sub/deeper");
    put("sub/deeper/b.txt", "b");
    std::string first = commit(true);
    ASSERT_FALSE(first.empty());
    std::string index = std::string(session_->repo_mgr->index_dir) + "/" + REPO_ID;
    std::string old_index = read_file(index);

    put("sub/deeper/b.txt", "b, changed");
    put("sub/c.txt", "c");
    flush_probe = FlushProbe();
    {
        StoreWriteOverride fail(session_->fs_mgr->obj_store, folder_write_fails);
        EXPECT_EQ(commit(true, true), "");
    }
    EXPECT_EQ(flush_probe.calls, 0);
    EXPECT_EQ(repo_->head->commit_id, first);
    NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, REPO_ID, "local");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b->commit_id), first);
    nimb_branch_unref(b);
    EXPECT_EQ(read_file(index), old_index);

    std::string second = commit(true);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(paths(tree()), "a.txt sub/ sub/c.txt sub/deeper/ sub/deeper/b.txt ");
    EXPECT_EQ(stored(tree()["sub/deeper/b.txt"].id), "b, changed");
}

/* An office lock file on a professional server queues a lock request for
 * its document when it appears and an unlock request when it goes; the same
 * files on another server queue nothing. */
TEST_F(CommitTest, OfficeLockFilesQueueLockRequests)
{
    g_atomic_int_set(&session_->started, TRUE);
    ASSERT_EQ(nimb_repo_manager_set_repo_property(session_->repo_mgr, REPO_ID, "server-url",
                                                  "https://pro.example"),
              0);
    put("report.docx", "doc");
    put("~$report.docx", "lock");
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "report.docx", NULL);
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "~$report.docx", NULL);
    ASSERT_FALSE(commit(false).empty());
    EXPECT_EQ(g_async_queue_length(session_->repo_mgr->office_lock_queue), 0);

    ASSERT_EQ(nimb_repo_manager_set_server_property(session_->repo_mgr, "https://pro.example",
                                                    "is_pro", "true"),
              0);
    put("~$report.docx", "lock again");
    add_event_to_queue(status_, WT_EVENT_CREATE_OR_UPDATE, "~$report.docx", NULL);
    commit(false);
    g_unlink(at("~$report.docx").c_str());
    add_event_to_queue(status_, WT_EVENT_DELETE, "~$report.docx", NULL);
    commit(false);
    ASSERT_EQ(g_async_queue_length(session_->repo_mgr->office_lock_queue), 2);
    for (gboolean lock : {(gboolean) TRUE, (gboolean) FALSE}) {
        auto *job =
            static_cast<OfficeLockJob *>(g_async_queue_pop(session_->repo_mgr->office_lock_queue));
        EXPECT_STREQ(job->repo_id, REPO_ID);
        EXPECT_STREQ(job->path, "report.docx");
        EXPECT_EQ(job->lock, lock);
        office_lock_job_free(job);
    }
}

/* Objects and blocks are written without a flush each; the stores are
 * flushed once, before the branch row moves. A failed flush fails the commit
 * like a failed branch write: head and index stay, the change comes later. */
TEST_F(CommitTest, StoresAreFlushedBeforeTheBranchMoves)
{
    put("a.txt", "one");
    std::string first = commit(true);
    ASSERT_FALSE(first.empty());
    std::string index = std::string(session_->repo_mgr->index_dir) + "/" + REPO_ID;

    flush_probe = FlushProbe();
    put("a.txt", "two, longer");
    put("b.txt", "b");
    std::string second = commit(true);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(flush_probe.calls, 1);
    EXPECT_EQ(flush_probe.branch_at_flush, first);
    NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, REPO_ID, "local");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b->commit_id), second);
    nimb_branch_unref(b);

    /* Nothing to commit: nothing to flush. */
    EXPECT_EQ(commit(true), "");
    EXPECT_EQ(flush_probe.calls, 1);

    std::string old_index = read_file(index);
    flush_probe.fail = true;
    put("c.txt", "c");
    EXPECT_EQ(commit(true, true), "");
    EXPECT_EQ(flush_probe.branch_at_flush, second);
    EXPECT_EQ(repo_->head->commit_id, second);
    b = nimb_branch_manager_get_branch(session_->branch_mgr, REPO_ID, "local");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b->commit_id), second);
    nimb_branch_unref(b);
    EXPECT_EQ(read_file(index), old_index);

    flush_probe.fail = false;
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(paths(tree()), "a.txt b.txt c.txt ");
}

/* After a power cut before the branch moved, blocks and objects of the lost
 * commit can sit under their ids empty or cut short. The next commit stores
 * them again; an intact one is kept as it is. */
TEST_F(CommitTest, FileCutShortUnderItsIdIsStoredAgain)
{
    std::mt19937 rng(7);
    std::string big(200 * 1024, '\0'); /* looked for before it is written */
    for (char &c : big)
        c = (char) rng();
    const std::string small = "a small block";
    const std::string kept = "an intact block";
    auto sha1 = [](const std::string &data) {
        gchar *hex =
            g_compute_checksum_for_data(G_CHECKSUM_SHA1, (const guchar *) data.data(), data.size());
        std::string out = hex;
        g_free(hex);
        return out;
    };
    auto path_of = [&](const char *store, const std::string &id) {
        return data() + "/storage/" + store + "/" + REPO_ID + "/" + id.substr(0, 2) + "/" +
               id.substr(2);
    };
    for (const auto &bad : {std::make_pair(big, big.substr(0, big.size() / 2)),
                            std::make_pair(small, std::string()), std::make_pair(kept, kept)}) {
        std::string path = path_of("blocks", sha1(bad.first));
        g_mkdir_with_parents(path.substr(0, path.rfind('/')).c_str(), 0755);
        write_file(path, bad.second);
    }
    struct stat kept_before;
    ASSERT_EQ(stat(path_of("blocks", sha1(kept)).c_str(), &kept_before), 0);

    put("big.bin", big);
    put("small.txt", small);
    put("kept.txt", kept);
    ASSERT_FALSE(commit(true).empty());
    Tree t = tree();
    EXPECT_EQ(stored(t["big.bin"].id), big);
    EXPECT_EQ(stored(t["small.txt"].id), small);
    EXPECT_EQ(stored(t["kept.txt"].id), kept);
    struct stat kept_after;
    ASSERT_EQ(stat(path_of("blocks", sha1(kept)).c_str(), &kept_after), 0);
    EXPECT_EQ(kept_after.st_ino, kept_before.st_ino);

    /* A file object cut short is written again by the next file of the same
     * content. */
    std::string obj = path_of("fs", t["small.txt"].id);
    write_file(obj, "");
    put("again.txt", small);
    ASSERT_FALSE(commit(true).empty());
    EXPECT_EQ(stored(tree()["again.txt"].id), small);
    EXPECT_GT(read_file(obj).size(), 0u);
}

/* Files are read on many threads and added in walk order: the same tree
 * gives the same commits as reading on one thread, for a whole commit and
 * for partial commits cut at the size limit. */
TEST_F(CommitTest, ParallelAndSerialReadingGiveTheSameCommits)
{
    session_->block_size = 4096; /* several blocks per file */
    fixed_now = 1700000000;
    nimb_commit_size_limit = 60000;

    /* Folders, empty files and folders, a folder holding only an ignored
     * file, and contents that repeat (so threads store one block at once). */
    auto make_tree = [&](const std::string &root) {
        std::mt19937 rng(11);
        std::vector<std::string> contents;
        std::vector<std::string> dirs;
        for (int i = 0; i < 120; i++) {
            std::string dir = "d" + std::to_string(i % 5) + "/e" + std::to_string(i % 3);
            g_mkdir_with_parents((root + "/" + dir).c_str(), 0755);
            dirs.push_back(root + "/" + dir);
            std::string data;
            if (i % 7 == 3 && !contents.empty()) {
                data = contents[rng() % contents.size()];
            } else if (i % 11 != 5) {
                data.resize(rng() % 20000);
                for (char &c : data)
                    c = (char) rng();
            }
            contents.push_back(data);
            write_file(root + "/" + dir + "/f" + std::to_string(i), data);
        }
        for (const char *empty : {"empty", "d1/empty", "only-ignored"})
            g_mkdir_with_parents((root + "/" + empty).c_str(), 0755);
        write_file(root + "/only-ignored/x.tmp", "x");
        fix_times(root);
    };
    WtStatus *status2 = nullptr;
    NimbRepo *repo2 = twin_library(make_tree, &status2);
    ASSERT_NE(repo2, nullptr);
    const std::string lib2 = tmp_.sub("library2");

    /* A whole commit of each... */
    auto [serial, parallel] = commit_on_one_and_eight(repo2, status2);
    ASSERT_FALSE(serial.empty());
    EXPECT_EQ(parallel, serial);

    /* ...then changes committed in parts of at most about 60,000 bytes. */
    for (const std::string &root : {lib(), lib2}) {
        for (int i = 0; i < 120; i += 4) {
            std::string dir = root + "/d" + std::to_string(i % 5) + "/e" + std::to_string(i % 3);
            write_file(dir + "/f" + std::to_string(i), std::string(9000 + i, 'a' + i % 26));
            g_mkdir_with_parents((dir + "/new" + std::to_string(i)).c_str(), 0755);
        }
        write_file(root + "/d2/new", "new");
        fix_times(root);
    }
    repo_->partial_commit_mode = TRUE;
    repo2->partial_commit_mode = TRUE;
    add_event_to_queue(status_, WT_EVENT_SCAN_DIR, "", NULL);
    add_event_to_queue(status2, WT_EVENT_SCAN_DIR, "", NULL);
    std::vector<std::string> serial_parts, parallel_parts;
    nimb_index_threads = 1;
    for (int round = 0; round < 20 && (round == 0 || status_->partial_commit); round++)
        serial_parts.push_back(commit(false));
    nimb_index_threads = 8;
    for (int round = 0; round < 20 && (round == 0 || status2->partial_commit); round++)
        parallel_parts.push_back(commit_repo(repo2, status2, false));
    EXPECT_GT(serial_parts.size(), 3u);
    EXPECT_EQ(parallel_parts, serial_parts);
    wt_status_unref(status2);
}

/* A whole-tree scan of a larger index (its removal pass stats on several
 * threads and the walk takes unchanged files as that pass found them) commits
 * what a scan on one thread commits, deletions, type changes and edits
 * included. */
TEST_F(CommitTest, LargeWholeTreeScansOnThreadsCommitAsOnOne)
{
    fixed_now = 1700000000;
    nimb_index_stat_batch = 50; /* a few threads for a few hundred files */
    const int files = 400;
    auto file = [](int i) { return "d" + std::to_string(i % 30) + "/f" + std::to_string(i); };
    auto make_tree = [&](const std::string &root) {
        for (int i = 0; i < files; i++) {
            g_mkdir_with_parents((root + "/d" + std::to_string(i % 30)).c_str(), 0755);
            write_file(root + "/" + file(i), "content " + std::to_string(i));
        }
        g_mkdir_with_parents((root + "/gone/deep").c_str(), 0755);
        write_file(root + "/gone/deep/x", "x");
        fix_times(root);
    };
    auto change_tree = [&](const std::string &root) {
        for (int i = 0; i < files; i += 97)
            write_file(root + "/" + file(i), "edited " + std::to_string(i));
        for (int i = 5; i < files; i += 41)
            g_unlink((root + "/" + file(i)).c_str());
        /* A file becomes a folder, a folder a file, a folder goes. */
        g_unlink((root + "/" + file(7)).c_str());
        g_mkdir_with_parents((root + "/" + file(7)).c_str(), 0755);
        write_file(root + "/" + file(7) + "/inside", "inside");
        ASSERT_EQ(system(("rm -rf '" + root + "/d29'").c_str()), 0);
        write_file(root + "/d29", "was a folder");
        ASSERT_EQ(system(("rm -rf '" + root + "/gone'").c_str()), 0);
        fix_times(root);
    };
    WtStatus *status2 = nullptr;
    NimbRepo *repo2 = twin_library(make_tree, &status2);
    ASSERT_NE(repo2, nullptr);
    auto first = commit_on_one_and_eight(repo2, status2);
    ASSERT_FALSE(first.first.empty());
    EXPECT_EQ(first.second, first.first);
    EXPECT_EQ(commit_repo(repo2, status2, true), ""); /* nothing changed */

    change_tree(lib());
    change_tree(tmp_.sub("library2"));
    auto second = commit_on_one_and_eight(repo2, status2);
    ASSERT_FALSE(second.first.empty());
    EXPECT_EQ(second.second, second.first);

    Tree t = tree();
    EXPECT_EQ(stored(t[file(97)].id), "edited 97");
    EXPECT_EQ(stored(t[file(1)].id), "content 1");
    EXPECT_EQ(t.count(file(5)), 0u);
    EXPECT_TRUE(t[file(7)].is_dir);
    EXPECT_EQ(stored(t[file(7) + "/inside"].id), "inside");
    EXPECT_FALSE(t["d29"].is_dir);
    EXPECT_EQ(t.count("d29/f29"), 0u);
    EXPECT_EQ(t.count("gone"), 0u);
    wt_status_unref(status2);
}

namespace
{

/* True once the queue holds an event of this type and path. */
bool queued(WtStatus *status, int type, const char *path)
{
    pthread_mutex_lock(&status->q_lock);
    bool found = false;
    for (GList *p = status->event_q->head; p; p = p->next) {
        auto *ev = static_cast<WtEvent *>(p->data);
        found = found || (ev->ev_type == type && ev->path && strcmp(ev->path, path) == 0);
    }
    pthread_mutex_unlock(&status->q_lock);
    return found;
}

} // namespace

class MonitoredCommitTest : public CommitTest
{
protected:
    void SetUp() override
    {
        faults.reset();
        nimb_watch_set_ops(&FAULTY_OPS);
        CommitTest::SetUp();
        ASSERT_EQ(nimb_wt_monitor_start(session_->wt_monitor), 0);
    }
    void TearDown() override
    {
        wt_status_unref(watched_);
        CommitTest::TearDown();
        nimb_watch_set_ops(NULL);
    }
    /* Commits what the monitor queued; "" when nothing changed. */
    std::string commit_events(bool initial = false)
    {
        GError *error = NULL;
        char *id = nimb_repo_index_commit(repo_, FALSE, initial, &error);
        EXPECT_EQ(error, nullptr) << error->message;
        g_clear_error(&error);
        std::string out = id ? id : "";
        g_free(id);
        return out;
    }
    /* Writes the marker file and waits until the monitor has queued it, and
     * so every change made before it. */
    bool settle(const char *marker)
    {
        put(marker, "m");
        return testsupport::wait_until(
            [&] { return queued(watched_, WT_EVENT_CREATE_OR_UPDATE, marker); }, 10000);
    }
    WtStatus *watched_ = nullptr;
};

TEST_F(MonitoredCommitTest, MonitorEventsDriveCommitsAndLostEventsRescan)
{
    mkdirs("docs");
    put("docs/a.txt", "alpha");
    put("keep.txt", "k");
    ASSERT_EQ(nimb_wt_monitor_watch_repo(session_->wt_monitor, REPO_ID, lib().c_str()), 0);
    watched_ = nimb_wt_monitor_get_worktree_status(session_->wt_monitor, REPO_ID);
    ASSERT_NE(watched_, nullptr);
    ASSERT_FALSE(commit_events(true).empty()); /* the scan queued by the watch */
    EXPECT_EQ(paths(tree()), "docs/ docs/a.txt keep.txt ");

    ASSERT_EQ(rename(at("docs").c_str(), at("papers").c_str()), 0);
    put("papers/a.txt", "changed");
    put("papers/b.txt", "beta");
    unlink(at("keep.txt").c_str());
    mkdirs("new/deep");
    put("new/deep/c.txt", "gamma");
    ASSERT_TRUE(settle("m1"));
    ASSERT_FALSE(commit_events().empty());
    Tree t = tree();
    EXPECT_EQ(paths(t), "m1 new/ new/deep/ new/deep/c.txt papers/ papers/a.txt papers/b.txt ");
    EXPECT_EQ(stored(t["papers/a.txt"].id), "changed");

    /* Events lost: the scan that takes their place finds every change. */
    faults.lose_next = true;
    put("new/lost.txt", "lost");
    unlink(at("m1").c_str());
    mkdirs("new/made");
    ASSERT_TRUE(
        testsupport::wait_until([&] { return queued(watched_, WT_EVENT_SCAN_DIR, ""); }, 10000));
    ASSERT_FALSE(commit_events().empty());
    EXPECT_EQ(paths(tree()), "new/ new/deep/ new/deep/c.txt new/lost.txt new/made/ papers/ "
                             "papers/a.txt papers/b.txt ");
    /* The folder made meanwhile is watched as well. */
    put("new/made/later.txt", "l");
    ASSERT_TRUE(settle("m2"));
    ASSERT_FALSE(commit_events().empty());
    EXPECT_NE(tree().count("new/made/later.txt"), 0u) << paths(tree());
}

TEST_F(MonitoredCommitTest, WatchLimitRecordsErrorAndFullScansStillCommit)
{
    mkdirs("a/b");
    put("a/b/f.txt", "f");
    faults.adds_left = 1;
    EXPECT_EQ(nimb_wt_monitor_watch_repo(session_->wt_monitor, REPO_ID, lib().c_str()), -1);
    EXPECT_EQ(faults.watched(), 0u);
    EXPECT_EQ(sync_errors(SYNC_ERROR_ID_WATCH_FAILED), 1);

    /* Unwatched: an event commit fails, a full scan finds the change. */
    GError *error = NULL;
    EXPECT_EQ(nimb_repo_index_commit(repo_, FALSE, FALSE, &error), nullptr);
    EXPECT_NE(error, nullptr);
    g_clear_error(&error);
    char *id = nimb_repo_index_commit(repo_, TRUE, FALSE, &error);
    EXPECT_NE(id, nullptr);
    g_free(id);
    EXPECT_EQ(paths(tree()), "a/ a/b/ a/b/f.txt ");
}
