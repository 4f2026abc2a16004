/* Downloads and checkouts against the local test server: server changes
 * meeting local states, bad server data, hostile names, the resume of a
 * partial file and of a download killed half-way; and the work-tree
 * operations of the checkout on their own. */
#include "branch-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "http-tx-mgr.h"
#include "index/index.h"
#include "nimbrel-crypt.h"
#include "owned.h"
#include "repo-checkout.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "repo.h"
#include "server-checks.h"
#include "session-fixture.h"
#include "sync-error.h"
#include "test-server-fixture.h"
#include "utils.h"
#include "watch-faults.h"
#include "wt-monitor.h"
#include "wt-ops.h"

#include <jansson.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <utime.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using testsupport::BackgroundProcess;
using testsupport::read_file;
using testsupport::wait_until;
using testsupport::write_file;

namespace
{

const gint64 T1 = 1700000000, T2 = 1700000100;
const std::string ZERO_HEAD(40, '0');

struct Entry {
    std::vector<std::string> path;
    std::string content;
    gint64 mtime = T1;
    gint64 size = -1; /* -1: the content's */
};

std::string random_bytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char &ch : s)
        ch = (char) (gen() & 0xff);
    return s;
}

/* The id of a one-block file's block. */
std::string oid_of(const std::string &content)
{
    GStr hex(g_compute_checksum_for_data(G_CHECKSUM_SHA1, (const guchar *) content.data(),
                                         content.size()));
    return hex.get();
}

void set_mtime(const std::string &path, gint64 mtime)
{
    struct utimbuf t {
        (time_t) mtime, (time_t) mtime
    };
    ASSERT_EQ(utime(path.c_str(), &t), 0) << path;
}

ino_t inode_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

/* Names of a folder's entries (one level). */
std::vector<std::string> list(const std::string &dir)
{
    std::vector<std::string> out;
    GDir *d = g_dir_open(dir.c_str(), 0, NULL);
    if (!d)
        return out;
    while (const char *n = g_dir_read_name(d))
        out.emplace_back(n);
    g_dir_close(d);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

/* A started session with one library known locally at the server's first
 * head, its folder "lib" in the worktree folder (whose "recycle-bin" then
 * lies beside it). */
class DownloadTest : public SessionTest
{
protected:
    static void SetUpTestSuite() { cdc_init(); }
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        json_decref(server->control("POST", "/accounts", R"({"email": "alice@example.com"})"));
        json_t *lib =
            server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "lib"})");
        repo_id = str(lib, "repo_id");
        token = str(lib, "token");
        std::string head = str(lib, "head_commit_id");
        json_decref(lib);
        register_library(head);
        g_signal_connect(session_, "repo-http-fetched", G_CALLBACK(on_end), this);
    }
    void TearDown() override
    {
        server.reset();
        SessionTest::TearDown();
    }

    std::string lib() const { return wt() + "/lib"; }

    void register_library(const std::string &head)
    {
        std::string data = server->raw("GET", "/repos/" + repo_id + "/commits/" + head);
        repo_ = add_synced_library(repo_id, head, data, lib(), token);
        ASSERT_TRUE(repo_);
    }

    static void on_end(NimbrelSession *, HttpTxTask *task, DownloadTest *self)
    {
        self->end = {task->state, task->error};
        self->ended = true;
    }
    struct End {
        int state = -1, error = -1;
    };

    /* Commits the entries on the server as its new head, by `email` when
     * given (else by the library's owner). */
    std::string server_commit(const std::vector<Entry> &entries, const char *email = nullptr)
    {
        json_t *arr = json_array();
        for (const auto &e : entries) {
            json_t *path = json_array();
            for (const auto &c : e.path)
                json_array_append_new(path, json_string(c.c_str()));
            json_t *o = json_pack("{so s:s% s:I}", "path", path, "content", e.content.data(),
                                  e.content.size(), "mtime", (json_int_t) e.mtime);
            if (e.size >= 0)
                json_object_set_new(o, "size", json_integer(e.size));
            json_array_append_new(arr, o);
        }
        json_t *body = json_pack("{so}", "entries", arr);
        if (email)
            json_object_set_new(body, "email", json_string(email));
        GStr text(json_dumps(body, JSON_COMPACT));
        json_decref(body);
        json_t *r = server->control("POST", "/repos/" + repo_id + "/commit-tree", text.get());
        std::string id = str(r, "commit_id");
        json_decref(r);
        return id;
    }
    /* Commits big.bin with fixed-size blocks as the server's new head. */
    void server_commit_big_file(const std::string &content, size_t block_size)
    {
        std::string folder = tmp_.sub("server-folder");
        g_mkdir_with_parents(folder.c_str(), 0755);
        write_file(folder + "/big.bin", content);
        json_t *body =
            json_pack("{ss si}", "folder", folder.c_str(), "block_size", (int) block_size);
        GStr text(json_dumps(body, JSON_COMPACT));
        json_decref(body);
        json_decref(server->control("POST", "/repos/" + repo_id + "/commit-folder", text.get()));
    }
    std::string server_head()
    {
        json_t *r = server->control("GET", "/repos/" + repo_id + "/tree");
        std::string id = str(r, "commit_id");
        json_decref(r);
        return id;
    }
    End download()
    {
        ended = false;
        GError *error = NULL;
        EXPECT_EQ(http_tx_manager_add_download(session_->http_tx_mgr, repo_id.c_str(), 1,
                                               server->url().c_str(), token.c_str(),
                                               server_head().c_str(), FALSE, NULL, NULL, 2,
                                               "alice@example.com", NULL, FALSE, "lib", &error),
                  0);
        g_clear_error(&error);
        EXPECT_TRUE(
            loop_until([&] { return ended && session_->http_tx_mgr->n_pending_jobs == 0; }));
        return end;
    }
    /* Runs the clone download of a library into dest (made first, as the
     * clone manager does) until it ends. */
    End clone(const std::string &id, const std::string &tok, const std::string &head,
              const std::string &dest, const char *name)
    {
        g_mkdir_with_parents(dest.c_str(), 0755);
        ended = false;
        GError *error = NULL;
        EXPECT_EQ(http_tx_manager_add_download(session_->http_tx_mgr, id.c_str(), 1,
                                               server->url().c_str(), tok.c_str(), head.c_str(),
                                               TRUE, NULL, dest.c_str(), 2, "alice@example.com",
                                               NULL, FALSE, name, &error),
                  0);
        g_clear_error(&error);
        EXPECT_TRUE(
            loop_until([&] { return ended && session_->http_tx_mgr->n_pending_jobs == 0; }));
        return end;
    }
    bool loop_until(const std::function<bool()> &done)
    {
        return wait_until(
            [&] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return done();
            },
            120000);
    }

    void put(const std::string &rel, const std::string &data, gint64 mtime)
    {
        std::string path = lib() + "/" + rel;
        GStr dir(g_path_get_dirname(path.c_str()));
        g_mkdir_with_parents(dir.get(), 0755);
        write_file(path, data);
        set_mtime(path, mtime);
    }
    std::string local(const std::string &rel) { return read_file(lib() + "/" + rel); }
    /* A commit of the folder finds no change, and no error. */
    void expect_nothing_to_commit()
    {
        GError *error = NULL;
        char *id = nimb_repo_index_commit(repo_, TRUE, FALSE, &error);
        EXPECT_EQ(id, nullptr);
        EXPECT_EQ(error, nullptr);
        g_free(id);
        g_clear_error(&error);
    }
    bool exists(const std::string &rel) { return testsupport::path_exists(lib() + "/" + rel); }
    /* The conflict copies of a file "stem.ext" in its folder. */
    std::vector<std::string> conflict_copies(const std::string &dir, const std::string &stem)
    {
        std::vector<std::string> out;
        for (const auto &n : list(dir.empty() ? lib() : lib() + "/" + dir))
            if (n.rfind(stem + " (NBConflict ", 0) == 0)
                out.push_back(n);
        return out;
    }

    std::string branch(const char *name)
    {
        NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, repo_id.c_str(), name);
        std::string id = b ? b->commit_id : "";
        if (b)
            nimb_branch_unref(b);
        return id;
    }
    std::string property(const char *key)
    {
        GStr v(nimb_repo_manager_get_repo_property(session_->repo_mgr, repo_id.c_str(), key));
        return v ? v.get() : "";
    }
    /* Recorded sync errors of an id, by path. */
    std::vector<std::string> errors(int err_id)
    {
        std::vector<std::string> out;
        GList *list = nimb_repo_manager_get_file_sync_errors(session_->repo_mgr, 0, 1000);
        for (GList *p = list; p; p = p->next) {
            gint id = 0;
            gchar *path = NULL;
            g_object_get(p->data, "err-id", &id, "path", &path, NULL);
            if (id == err_id)
                out.emplace_back(path ? path : "");
            g_free(path);
        }
        g_list_free_full(list, g_object_unref);
        std::sort(out.begin(), out.end());
        return out;
    }
    /* Dismisses every recorded sync error, as a user may. */
    void clear_errors()
    {
        GList *list = nimb_repo_manager_get_file_sync_errors(session_->repo_mgr, 0, 1000);
        for (GList *p = list; p; p = p->next) {
            gint id = 0;
            g_object_get(p->data, "id", &id, NULL);
            nimb_repo_manager_del_file_sync_error_by_id(session_->repo_mgr, id);
        }
        g_list_free_full(list, g_object_unref);
    }
    bool has_fs_object(const std::string &id)
    {
        return nimb_fs_manager_object_exists(session_->fs_mgr, repo_id.c_str(), 1, id.c_str());
    }
    /* The id a path has in the server's head tree. */
    /* A new library "other" of the same owner on the server: its id and
     * token. */
    void new_server_library(std::string *id, std::string *tok)
    {
        json_t *lib =
            server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "other"})");
        *id = str(lib, "repo_id");
        *tok = str(lib, "token");
        json_decref(lib);
    }
    std::string server_file_id(const std::string &path)
    {
        json_t *tree = server->control("GET", "/repos/" + repo_id + "/tree");
        std::string id = str(json_object_get(json_object_get(tree, "files"), path.c_str()), "id");
        json_decref(tree);
        return id;
    }
    int count(const char *endpoint)
    {
        json_t *c = server->control("GET", "/counters");
        int n =
            (int) json_integer_value(json_object_get(json_object_get(c, "endpoints"), endpoint));
        json_decref(c);
        return n;
    }
    std::map<std::string, int> ids(const char *endpoint)
    {
        json_t *c = server->control("GET", "/counters");
        std::map<std::string, int> out;
        const char *k;
        json_t *v;
        json_object_foreach(json_object_get(json_object_get(c, "ids"), endpoint), k, v) out[k] =
            (int) json_integer_value(v);
        json_decref(c);
        return out;
    }

    std::unique_ptr<TestServer> server;
    std::string repo_id, token;
    NimbRepo *repo_ = nullptr;
    End end;
    bool ended = false;
};

TEST_F(DownloadTest, ServerChangesMeetLocalStates)
{
    /* First download: the server's tree arrives whole. */
    std::string s1 = server_commit({
        {{"keep.txt"}, "k1"},
        {{"unchanged.txt"}, "u1"},
        {{"edited.txt"}, "e1"},
        {{"gone.txt"}, "g1"},
        {{"edited-gone.txt"}, "eg1"},
        {{"old-name.txt"}, "renamed content"},
        {{"moved.txt"}, "moved content"},
        {{"doc.docx"}, "d1"},
        {{"dir", "a.txt"}, "a1"},
        {{"dir2", "b.txt"}, "b1"},
    });
    End e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(local("dir/a.txt"), "a1");
    EXPECT_EQ(local("edited.txt"), "e1");
    EXPECT_EQ(branch("master"), s1);
    EXPECT_EQ(branch("local"), s1);

    /* Local states. */
    put("edited.txt", "e-local", T1 + 50);
    put("edited-gone.txt", "eg-local", T1 + 50);
    put("dir2/new-local.txt", "mine", T1);
    put("~$doc.docx", "lock", T1); /* doc.docx is open in an office program */
    put("untracked.txt", "local-untracked", T2);
    put("target.txt", "local-target", T1); /* where the server moves moved.txt */

    std::string s2 = server_commit({
        {{"keep.txt"}, "k1"},
        {{"unchanged.txt"}, "u2", T2},
        {{"edited.txt"}, "e2", T2},
        {{"new-name.txt"}, "renamed content"},
        {{"target.txt"}, "moved content"},
        {{"doc.docx"}, "d2", T2},
        {{"untracked.txt"}, "server-untracked", T2},
    });
    e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;

    struct Want {
        const char *path;
        const char *content; /* nullptr: absent */
    } want[] = {
        {"keep.txt", "k1"},
        {"unchanged.txt", "u2"},
        {"edited.txt", "e2"},
        {"gone.txt", nullptr},
        {"edited-gone.txt", "eg-local"}, /* changed locally: kept */
        {"old-name.txt", nullptr},
        {"new-name.txt", "renamed content"},
        {"moved.txt", nullptr},
        {"target.txt", "moved content"},
        {"doc.docx", "d1"}, /* held open: written later */
        {"dir", nullptr},
        {"dir2", nullptr},
        {"untracked.txt", "server-untracked"},
    };
    for (const auto &w : want) {
        if (w.content)
            EXPECT_EQ(local(w.path), w.content) << w.path;
        else
            EXPECT_FALSE(exists(w.path)) << w.path;
    }
    /* Local content that the server's version replaced survives as a
     * conflict copy: an edit, an untracked file whose mtime matched, and an
     * untracked file where the server moved a file to. */
    std::map<std::string, std::string> kept = {
        {"edited", "e-local"}, {"untracked", "local-untracked"}, {"target", "local-target"}};
    for (const auto &k : kept) {
        auto copies = conflict_copies("", k.first);
        ASSERT_EQ(copies.size(), 1u) << k.first;
        EXPECT_EQ(local(copies[0]), k.second);
    }
    EXPECT_EQ(errors(SYNC_ERROR_ID_CONFLICT),
              (std::vector<std::string>{"edited.txt", "target.txt", "untracked.txt"}));
    /* The folder with a new local file went to the recycle bin beside the
     * library folders. */
    EXPECT_EQ(read_file(wt() + "/recycle-bin/dir2/new-local.txt"), "mine");
    EXPECT_EQ(errors(SYNC_ERROR_ID_REMOVE_UNCOMMITTED_FOLDER), (std::vector<std::string>{"dir2"}));
    EXPECT_EQ(errors(SYNC_ERROR_ID_FILE_LOCKED_BY_APP), (std::vector<std::string>{"doc.docx"}));
    LockedFileSet *fset =
        nimb_repo_manager_get_locked_file_set(session_->repo_mgr, repo_id.c_str());
    LockedFile *lf = locked_file_set_lookup(fset, "doc.docx");
    ASSERT_TRUE(lf);
    EXPECT_STREQ(lf->operation, "update");
    EXPECT_EQ(std::string(lf->file_id), server_file_id("doc.docx"));
    locked_file_free(lf);
    locked_file_set_free(fset);

    EXPECT_EQ(branch("master"), s2);
    EXPECT_EQ(branch("local"), s2);
    EXPECT_EQ(property("download-head"), ZERO_HEAD);

    /* Once the office program lets go, the retry writes the server's version. */
    unlink((lib() + "/~$doc.docx").c_str());
    ASSERT_EQ(nimb_repo_manager_set_repo_property(session_->repo_mgr, repo_id.c_str(), "server-url",
                                                  server->url().c_str()),
              0);
    ServerChecks *checks = server_checks_new(session_, NULL);
    ASSERT_TRUE(loop_until([&] { return check_http_protocol(checks, repo_); }));
    ASSERT_EQ(server_checks_check_locked_files(checks, repo_), 0);
    ASSERT_TRUE(loop_until([&] { return !repo_->locked_files_check_running; }));
    server_checks_free(checks);
    EXPECT_EQ(local("doc.docx"), "d2");
    fset = nimb_repo_manager_get_locked_file_set(session_->repo_mgr, repo_id.c_str());
    EXPECT_FALSE(locked_file_set_contains(fset, "doc.docx"));
    locked_file_set_free(fset);
}

/* Whether a local file is still the version last synced goes by its stat
 * data only when they all match the index entry; otherwise by its content.
 * A touched file is no edit, a same-second rewrite of another size is one,
 * and a file whose server time is still to come keeps no time in its entry
 * (a rewrite within that second would keep it). */
TEST_F(DownloadTest, LocalStateGoesByContentWhenStatDataDiffer)
{
    const gint64 future = (gint64) time(NULL) + 3600;
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    server_commit({
        {{"touched.txt"}, "t1"},
        {{"same-second.txt"}, "s1"},
        {{"future.txt"}, "f1", future},
        {{"gone-touched.txt"}, "g1"},
        {{"gone-same-second.txt"}, "h1"},
    });
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);

    set_mtime(lib() + "/touched.txt", T1 + 50);
    put("same-second.txt", "s1 longer", T1);
    put("future.txt", "F1", future);
    set_mtime(lib() + "/gone-touched.txt", T1 + 50);
    put("gone-same-second.txt", "h1 longer", T1);
    server_commit({
        {{"touched.txt"}, "t2", T2},
        {{"same-second.txt"}, "s2", T2},
        {{"future.txt"}, "f2", T2},
    });
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);

    EXPECT_EQ(local("touched.txt"), "t2");
    EXPECT_TRUE(conflict_copies("", "touched").empty());
    EXPECT_FALSE(exists("gone-touched.txt"));
    EXPECT_EQ(local("gone-same-second.txt"), "h1 longer");
    const std::pair<const char *, const char *> edited[] = {{"same-second", "s1 longer"},
                                                            {"future", "F1"}};
    for (const auto &e : edited) {
        EXPECT_EQ(local(std::string(e.first) + ".txt"), e.first[0] == 's' ? "s2" : "f2");
        auto copies = conflict_copies("", e.first);
        ASSERT_EQ(copies.size(), 1u) << e.first;
        EXPECT_EQ(local(copies[0]), e.second);
    }
}

/* A file the server moved to another folder that was deleted here
 * meanwhile: the new path is written, and the next commit finds nothing to
 * upload (it used to find the new path known but absent, and delete it). */
TEST_F(DownloadTest, RenameOfAFileDeletedHereWritesTheNewPath)
{
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    server_commit({{{"moved.txt"}, "moved content"}, {{"dir", "keep.txt"}, "k"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    ASSERT_EQ(unlink((lib() + "/moved.txt").c_str()), 0);
    server_commit({{{"dir", "moved.txt"}, "moved content"}, {{"dir", "keep.txt"}, "k"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(local("dir/moved.txt"), "moved content");
    EXPECT_FALSE(exists("moved.txt"));
    expect_nothing_to_commit();
}

/* The library's folder watched by the work-tree monitor (through the watch
 * layer's fault hooks), committed by the test instead of the pulse. */
class WatchedDownloadTest : public DownloadTest
{
protected:
    void SetUp() override
    {
        nimb_watch_set_ops(&FAULTY_OPS);
        DownloadTest::SetUp();
        if (HasFatalFailure())
            return;
        repo_->auto_sync = FALSE;
        NimbWtMonitor *mon = session_->wt_monitor;
        ASSERT_EQ(nimb_wt_monitor_watch_repo(mon, repo_id.c_str(), lib().c_str()), 0);
        status_ = nimb_wt_monitor_get_worktree_status(mon, repo_id.c_str());
        ASSERT_NE(status_, nullptr);
    }
    void TearDown() override
    {
        faults.reset();
        wt_status_unref(status_);
        DownloadTest::TearDown();
        nimb_watch_set_ops(NULL);
    }
    /* Once a later file's event is queued, every event before it is. */
    void settle()
    {
        put("marker~", "x", T1);
        ASSERT_TRUE(wait_until(
            [&] {
                pthread_mutex_lock(&status_->q_lock);
                auto *last = static_cast<WtEvent *>(g_queue_peek_tail(status_->event_q));
                bool seen = last && g_strcmp0(last->path, "marker~") == 0;
                pthread_mutex_unlock(&status_->q_lock);
                return seen;
            },
            60000));
    }
    /* A commit of the queued events: the new commit's id, the error's
     * message, or "" for nothing to commit. */
    std::string commit()
    {
        GError *error = NULL;
        char *id = nimb_repo_index_commit_with_status(repo_, status_, FALSE, FALSE, &error);
        std::string out = id ? id : error ? error->message : "";
        g_free(id);
        g_clear_error(&error);
        return out;
    }
    /* Who last changed the file at path in a commit's tree. */
    std::string modifier(const std::string &commit_id, const std::string &path)
    {
        NimbCommit *c = nimb_commit_manager_get_commit(session_->commit_mgr, repo_id.c_str(), 1,
                                                       commit_id.c_str());
        if (!c)
            return "<no commit>";
        NimbDirEntry *d = nimb_fs_manager_get_dirent_by_path(session_->fs_mgr, repo_id.c_str(), 1,
                                                             c->root_id, path.c_str(), NULL);
        nimb_commit_unref(c);
        std::string out = d ? (d->modifier ? d->modifier : "") : "<absent>";
        nimb_dirent_free(d);
        return out;
    }

    WtStatus *status_ = nullptr;
};

/* Another user's commit of hundreds of files, checked out while the monitor
 * sees other writers' events between the two halves of the checkout's moves
 * (as its three workers make them): the next commit finds nothing of this
 * user's to send. */
TEST_F(WatchedDownloadTest, CheckoutWritesAreNoLocalEdits)
{
    std::vector<Entry> first, second;
    for (int i = 0; i < 300; i++) {
        std::string name = "f" + std::to_string(i) + ".txt";
        first.push_back({{"bulk", name}, "first " + name});
        second.push_back({{"bulk", name}, "second " + name, T2});
    }
    server_commit(first);
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    settle();
    EXPECT_EQ(commit(), "");

    faults.hold_reads = true;
    faults.split_moves = true;
    server_commit(second, "bob@example.com");
    End e = download();
    faults.hold_reads = false;
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(local("bulk/f299.txt"), "second f299.txt");
    settle();
    EXPECT_EQ(commit(), "");
}

/* A local edit meeting another user's change: the next commit brings the
 * conflict copy, as this user's, and leaves the file the checkout wrote the
 * other user's. */
TEST_F(WatchedDownloadTest, ConflictCopyIsTheNextCommitsOnlyChange)
{
    server_commit({{{"doc.txt"}, "first"}, {{"other.txt"}, "o"}}, "bob@example.com");
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    settle();
    EXPECT_EQ(commit(), "");

    put("doc.txt", "mine", T1 + 50);
    server_commit({{{"doc.txt"}, "theirs", T2}, {{"other.txt"}, "o"}}, "bob@example.com");
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    settle();
    std::string id = commit();
    ASSERT_EQ(id.size(), 40u) << id;
    auto copies = conflict_copies("", "doc");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(local(copies[0]), "mine");
    EXPECT_EQ(local("doc.txt"), "theirs");
    EXPECT_EQ(modifier(id, copies[0]), "alice@example.com");
    EXPECT_EQ(modifier(id, "doc.txt"), "bob@example.com");
    EXPECT_EQ(modifier(id, "other.txt"), "bob@example.com");
}

TEST_F(DownloadTest, FailedWriteKeepsTheIndexEntryAndUploadsNothing)
{
    server_commit({{{"f.txt"}, "v1"}, {{"g.txt"}, "g1"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);

    /* A file object whose size disagrees with its blocks cannot be written. */
    std::string s2 = server_commit({{{"f.txt"}, "v2", T2, 999}, {{"g.txt"}, "g2", T2}});
    End e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(local("f.txt"), "v1");
    EXPECT_EQ(local("g.txt"), "g2");
    EXPECT_EQ(errors(SYNC_ERROR_ID_CHECKOUT_FILE), (std::vector<std::string>{"f.txt"}));
    EXPECT_EQ(branch("master"), s2);

    /* The index still knows f.txt as it is on disk: a commit finds nothing
     * to send, so the old content never reverts the server's change. */
    expect_nothing_to_commit();
}

TEST_F(DownloadTest, HostileNamesStayInsideTheFolder)
{
    std::string long_name(300, 'n');
    server_commit({
        {{"..", "escape.txt"}, "x"},
        {{"sub", "..", "..", "escape2.txt"}, "x"},
        {{"a/b", "slash.txt"}, "x"},
        {{"new", "x/../../y.txt"}, "x"},
        {{"."}, "x"},
        {{long_name}, "x"},
        {{"ok", "fine.txt"}, "fine"},
    });
    std::vector<std::string> before = list(wt()), above = list(tmp_.path());
    End e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(local("ok/fine.txt"), "fine");
    EXPECT_EQ(list(lib()), std::vector<std::string>{"ok"});
    EXPECT_EQ(list(wt()), before);
    EXPECT_EQ(list(tmp_.path()), above);
    /* Each name that cannot be written is reported, a folder once for all
     * it holds; a name with "/" as it reads, at the top or in a new folder,
     * never as the path it would make. */
    EXPECT_EQ(
        errors(SYNC_ERROR_ID_PATH_INVALID_CHARACTER),
        (std::vector<std::string>{".", "..", "a/b", "new/x/../../y.txt", long_name, "sub/.."}));

    /* Moved to a name that cannot be written: reported, and the old name
     * goes as the server's file left it. Hostile names the server dropped
     * are no errors of their own. */
    server_commit({{{"ok", ".."}, "fine"}});
    e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_FALSE(exists("ok/fine.txt"));
    EXPECT_EQ(list(wt()), before);
    EXPECT_EQ(list(tmp_.path()), above);
    EXPECT_EQ(errors(SYNC_ERROR_ID_PATH_INVALID_CHARACTER),
              (std::vector<std::string>{".", "..", "a/b", "new/x/../../y.txt", long_name, "ok/..",
                                        "sub/.."}));
}

/* Folders named or nested beyond what a file system takes: the checkout
 * goes no further than the folder where the path becomes invalid, writes
 * nothing below it and records it as an invalid path. */
TEST_F(DownloadTest, TooLongNamesAndPathsEndTheirBranchOfTheTree)
{
    std::vector<std::string> long_chain(200, std::string(4000, 'n'));
    long_chain.push_back("f.txt");
    std::vector<std::string> deep_chain = {"deep"};
    for (int i = 0; i < 30; i++)
        deep_chain.push_back(std::string(255, 'd'));
    deep_chain.push_back("g.txt");
    server_commit({{long_chain, "x"}, {deep_chain, "y"}, {{"ok", "fine.txt"}, "fine"}});
    End e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(local("ok/fine.txt"), "fine");
    EXPECT_EQ(list(lib()), (std::vector<std::string>{"ok"}));
    std::string too_deep = "deep";
    while (too_deep.size() + 2 < NIMB_PATH_MAX)
        too_deep += "/" + std::string(255, 'd');
    EXPECT_EQ(errors(SYNC_ERROR_ID_PATH_INVALID_CHARACTER),
              (std::vector<std::string>{too_deep, long_chain[0]}));
}

/* A chain of folders deeper than paths go, whose last folder that paths
 * reach leaves no room below it although its own path fits: it is reported
 * and nothing of it is written, when it arrives and again each time what it
 * holds changes (a change down there used to read as no change at all). */
TEST_F(DownloadTest, ChangesBelowWherePathsEndAreReported)
{
    std::vector<std::string> chain = {"deep"};
    for (int i = 0; i < 15; i++)
        chain.push_back(std::string(NIMB_NAME_MAX, 'd'));
    chain.push_back(std::string(249, 'e'));
    std::string last;
    for (const std::string &name : chain)
        last += (last.empty() ? "" : "/") + name;
    ASSERT_EQ(last.size(), size_t(NIMB_PATH_MAX - 2));
    chain.push_back("f");
    chain.push_back("g.txt");

    for (const char *content : {"first", "second"}) {
        SCOPED_TRACE(content);
        clear_errors();
        server_commit({{chain, content}, {{"ok.txt"}, content}});
        End e = download();
        ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
        EXPECT_EQ(local("ok.txt"), content);
        EXPECT_EQ(list(lib()), std::vector<std::string>{"ok.txt"});
        EXPECT_EQ(errors(SYNC_ERROR_ID_PATH_INVALID_CHARACTER), std::vector<std::string>{last});
    }
}

TEST_F(DownloadTest, BadServerDataEndsTheDownloadWithNothingStored)
{
    std::string s1 = server_commit({{{"a.txt"}, "a1"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    std::string s2 = server_commit({{{"a.txt"}, "a1"}, {{"new", "b.txt"}, "b2"}});
    std::string b_id = server_file_id("new/b.txt");

    /* Another library's commit served as ours. */
    json_t *other =
        server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "other"})");
    std::string other_commit = server->raw("GET", "/repos/" + str(other, "repo_id") + "/commits/" +
                                                      str(other, "head_commit_id"));
    json_decref(other);

    struct Case {
        const char *what;
        json_t *fault;
    } cases[] = {
        {"corrupt fs object",
         json_pack("{ss s[s]}", "endpoint", "pack-fs", "corrupt_ids", b_id.c_str())},
        {"object always left out",
         json_pack("{ss s[s]}", "endpoint", "pack-fs", "omit_ids", b_id.c_str())},
        {"commit of another library", json_pack("{ss si ss}", "endpoint", "commit-get", "status",
                                                200, "body", other_commit.c_str())},
    };
    for (auto &c : cases) {
        GStr spec(json_dumps(c.fault, JSON_COMPACT));
        json_decref(c.fault);
        server->fault(spec.get());
        End e = download();
        EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR) << c.what;
        EXPECT_EQ(e.error, SYNC_ERROR_ID_SERVER) << c.what;
        EXPECT_FALSE(has_fs_object(b_id)) << c.what;
        EXPECT_EQ(branch("master"), s1) << c.what;
        EXPECT_FALSE(exists("new")) << c.what;
        server->clear_faults();
    }
    /* With the server sound again, the same download goes through. */
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(local("new/b.txt"), "b2");
    EXPECT_EQ(branch("master"), s2);
}

/* Several pack-fs batches, stored on helpers at once while the next are
 * asked for. A bad object ends the download whichever batch brings it; an
 * object left out once is asked again in a later batch. Each case downloads
 * a new head of 250 new files. */
TEST_F(DownloadTest, FsObjectsOfSeveralBatches)
{
    std::string head = server_commit({{{"a.txt"}, "a1"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    struct Case {
        const char *what;
        const char *fault; /* the ids of the first and the last file follow */
        int state, error;
    } cases[] = {
        {"corrupt objects", R"({"endpoint": "pack-fs", "corrupt_ids": )", HTTP_TASK_STATE_ERROR,
         SYNC_ERROR_ID_SERVER},
        {"objects always left out", R"({"endpoint": "pack-fs", "omit_ids": )",
         HTTP_TASK_STATE_ERROR, SYNC_ERROR_ID_SERVER},
        {"objects left out once", R"({"endpoint": "pack-fs", "times": 1, "omit_ids": )",
         HTTP_TASK_STATE_FINISHED, SYNC_ERROR_ID_NO_ERROR},
    };
    for (auto &c : cases) {
        std::vector<Entry> entries;
        for (int i = 0; i < 250; i++)
            entries.push_back(
                {{"many", "f" + std::to_string(i) + ".txt"}, c.what + std::to_string(i)});
        std::string next = server_commit(entries);
        std::string first = server_file_id("many/f0.txt"), last = server_file_id("many/f249.txt");
        server->fault(c.fault + ("[\"" + first + "\", \"" + last + "\"]}"));
        End e = download();
        server->clear_faults();
        EXPECT_EQ(e.state, c.state) << c.what;
        EXPECT_EQ(e.error, c.error) << c.what;
        bool done = c.state == HTTP_TASK_STATE_FINISHED;
        EXPECT_EQ(has_fs_object(first) && has_fs_object(last), done) << c.what;
        if (done)
            head = next;
        EXPECT_EQ(branch("master"), head) << c.what;
    }
    EXPECT_EQ(list(lib() + "/many").size(), 250u);
    EXPECT_EQ(local("many/f249.txt"), "objects left out once249");
}

/* A download large enough for the background flushes (over 1,000 fs
 * objects, over 32 MiB of small files) writes every file whole, keeps every
 * fs object and moves the branch; so does the next one, which has only a
 * few new files and flushes nothing early. */
TEST_F(DownloadTest, ManySmallFilesAreWrittenBackInTheBackground)
{
    server_commit({{{"a.txt"}, "a1"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    auto content = [](int i) {
        return std::string(40 * 1024, (char) ('a' + i % 26)) + std::to_string(i);
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 1100; i++)
        entries.push_back({{"d" + std::to_string(i % 10), "f" + std::to_string(i)}, content(i)});
    std::string big = server_commit(entries);
    std::vector<std::string> ids;
    for (int i : {0, 549, 1099})
        ids.push_back(server_file_id("d" + std::to_string(i % 10) + "/f" + std::to_string(i)));
    End e = download();
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(branch("master"), big);
    for (int i = 0; i < 1100; i++)
        ASSERT_EQ(local("d" + std::to_string(i % 10) + "/f" + std::to_string(i)), content(i)) << i;
    for (const auto &id : ids)
        EXPECT_TRUE(has_fs_object(id)) << id;

    entries.push_back({{"new.txt"}, "n"});
    std::string next = server_commit(entries);
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(branch("master"), next);
    EXPECT_EQ(local("new.txt"), "n");
}

/* A partial file resumes after its last block whose bytes hash to the
 * block's id: the server's block map only says where blocks would end, and
 * neither a wrong map nor damaged bytes may place content elsewhere. */
TEST_F(DownloadTest, PartialLargeFileResumesAfterItsLastVerifiedBlock)
{
    const size_t MiB = 1 << 20;
    std::string partial = lib() + "/big.bin~";
    unsigned seed = 7;
    struct {
        const char *what;
        std::string map;   /* empty: the true map */
        size_t damaged_at; /* a byte of the partial file changed; 0: none */
        int fetched;       /* blocks fetched */
    } cases[] = {
        /* Two whole blocks and part of the third. */
        {"true map", "", 0, 3},
        {"second block damaged", "", 5 * MiB, 4},
        /* The same total, so that it passes for the file; its first
         * boundaries are not the file's. */
        {"boundaries moved", "[2097152, 4194304, 6291456, 4194304, 4194304]", 0, 5},
    };
    for (auto &c : cases) {
        /* A new version of the file each time, so that each is a download. */
        std::string content = random_bytes(20 * MiB, seed++);
        server_commit_big_file(content, 4 * MiB);
        std::string file_id = server_file_id("big.bin");
        std::string bytes = content.substr(0, 9 * MiB);
        if (c.damaged_at)
            bytes[c.damaged_at] ^= 1;
        write_file(partial, bytes);
        std::string attr = file_id + std::string(1, '\0');
        ASSERT_EQ(setxattr(partial.c_str(), "user.file-id", attr.data(), attr.size(), 0), 0);
        if (!c.map.empty())
            server->fault(R"({"endpoint": "block-map", "status": 200, "body": ")" + c.map + "\"}");

        json_decref(server->control("DELETE", "/counters"));
        End e = download();
        server->clear_faults();
        ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << c.what << ": " << e.error;
        EXPECT_TRUE(local("big.bin") == content) << c.what;
        EXPECT_FALSE(testsupport::path_exists(partial)) << c.what;
        EXPECT_EQ(count("block-get"), c.fetched) << c.what;
        EXPECT_EQ(count("block-map"), 1) << c.what;
    }
}

TEST_F(DownloadTest, ErrorAnswerOfABlockNeverEntersThePartialFile)
{
    /* Four whole blocks and a last one of 10 bytes: an error text of 10
     * bytes written in its place would pass for it when the file resumes. */
    const size_t MiB = 1 << 20;
    std::string content = random_bytes(16 * MiB + 10, 9);
    server_commit_big_file(content, 4 * MiB);

    server->fault(R"({"endpoint": "block-get", "status": 500, "body": "0123456789", "id": ")" +
                  oid_of(content.substr(16 * MiB)) + "\"}");
    End e = download();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR);
    EXPECT_FALSE(exists("big.bin"));
    server->clear_faults();
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_TRUE(local("big.bin") == content);
}

TEST_F(DownloadTest, NamesDifferingInCaseAreTwoFilesOnACaseSensitiveFolder)
{
    if (nimb_worktree_is_case_insensitive(lib().c_str()))
        GTEST_SKIP() << "the temporary folder ignores letter case";
    server_commit({{{"a", "X.txt"}, "upper"}, {{"a", "x.txt"}, "lower"}, {{"A", "y.txt"}, "y"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(local("a/X.txt"), "upper");
    EXPECT_EQ(local("a/x.txt"), "lower");
    EXPECT_EQ(local("A/y.txt"), "y");
    EXPECT_TRUE(errors(SYNC_ERROR_ID_CASE_CONFLICT).empty());
}

/* Another device renamed a file and a folder in letter case only: here,
 * where names differing in case are two names, the old ones go as for any
 * rename, from the folder and from the index. */
TEST_F(DownloadTest, CaseOnlyRenameOnACaseSensitiveFolderRemovesTheOldName)
{
    if (nimb_worktree_is_case_insensitive(lib().c_str()))
        GTEST_SKIP() << "the temporary folder ignores letter case";
    server_commit({{{"Report.TXT"}, "report"}, {{"Docs", "a.txt"}, "a"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    server_commit({{{"report.txt"}, "report"}, {{"docs", "a.txt"}, "a"}});
    ASSERT_EQ(download().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(list(lib()), (std::vector<std::string>{"docs", "report.txt"}));
    EXPECT_EQ(local("report.txt"), "report");
    EXPECT_EQ(local("docs/a.txt"), "a");
    expect_nothing_to_commit();
}

TEST_F(DownloadTest, CancelWhileWritingMovesNothing)
{
    std::string s1 = branch("master");
    std::vector<Entry> entries;
    for (int i = 0; i < 4; i++)
        entries.push_back({{"f" + std::to_string(i) + ".txt"}, "content " + std::to_string(i)});
    entries.push_back({{"slow.txt"}, "slow content"});
    std::string head = server_commit(entries);
    server->fault(R"({"endpoint": "block-get", "delay": 600, "id": ")" + oid_of("slow content") +
                  "\"}");
    ended = false;
    GError *error = NULL;
    ASSERT_EQ(http_tx_manager_add_download(session_->http_tx_mgr, repo_id.c_str(), 1,
                                           server->url().c_str(), token.c_str(), head.c_str(),
                                           FALSE, NULL, NULL, 2, "alice@example.com", NULL, FALSE,
                                           "lib", &error),
              0);
    ASSERT_TRUE(loop_until([&] { return exists("f0.txt") && exists("f3.txt"); }));
    http_tx_manager_cancel_task(session_->http_tx_mgr, repo_id.c_str(), HTTP_TASK_TYPE_DOWNLOAD);
    server->clear_faults(); /* releases the held block */
    ASSERT_TRUE(loop_until([&] { return ended && session_->http_tx_mgr->n_pending_jobs == 0; }));
    EXPECT_EQ(end.state, HTTP_TASK_STATE_CANCELED);
    EXPECT_EQ(branch("master"), s1);
    EXPECT_EQ(property("download-head"), head); /* resumed by the next sync */
    EXPECT_FALSE(exists("slow.txt"));
}

TEST_F(DownloadTest, CloneCreatesTheLibraryRecord)
{
    std::string other, other_token;
    new_server_library(&other, &other_token);
    std::swap(repo_id, other);
    std::string head = server_commit({{{"docs", "a.txt"}, "alpha"}});
    std::swap(repo_id, other);
    ASSERT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, other.c_str()));

    std::string folder = wt() + "/other";
    End e = clone(other, other_token, head, folder, "other");
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(read_file(folder + "/docs/a.txt"), "alpha");
    RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, other.c_str()));
    ASSERT_TRUE(repo);
    GStr name(nimb_repo_get_name(repo.get()));
    EXPECT_STREQ(name.get(), "other");
    for (const char *b : {"local", "master"}) {
        NimbBranch *br = nimb_branch_manager_get_branch(session_->branch_mgr, other.c_str(), b);
        ASSERT_TRUE(br) << b;
        EXPECT_EQ(std::string(br->commit_id), head) << b;
        nimb_branch_unref(br);
    }

    /* The record has its folder but not yet the head the clone manager's
     * finishing step gives it: a download over it fails and moves no
     * branch. */
    ASSERT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, repo.get(), folder.c_str()),
              0);
    std::swap(repo_id, other);
    std::swap(token, other_token);
    std::string next = server_commit({{{"docs", "a.txt"}, "beta"}});
    e = download();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR);
    EXPECT_EQ(e.error, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
    EXPECT_EQ(branch("master"), head);
    EXPECT_EQ(branch("local"), head);
    std::swap(repo_id, other);
    std::swap(token, other_token);
}

/* A clone into a store that already holds some of the library's objects
 * (a library synced here before) takes those it can verify and fetches a
 * damaged one again. */
TEST_F(DownloadTest, CloneVerifiesTheObjectsItsStoreHolds)
{
    std::string other, other_token;
    new_server_library(&other, &other_token);
    std::swap(repo_id, other);
    std::string head = server_commit({{{"a.txt"}, "alpha"}, {{"b.txt"}, "beta"}});
    std::string a_id = server_file_id("a.txt");
    std::swap(repo_id, other);
    NimbObjStore *store = session_->fs_mgr->obj_store;
    ASSERT_EQ(nimb_obj_store_write_obj(store, other.c_str(), 1, a_id.c_str(), (void *) "damaged", 7,
                                       FALSE),
              0);

    std::string folder = wt() + "/other";
    End e = clone(other, other_token, head, folder, "other");
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_EQ(read_file(folder + "/a.txt"), "alpha");
    EXPECT_EQ(read_file(folder + "/b.txt"), "beta");
    EXPECT_TRUE(nimb_fs_manager_verify_object(session_->fs_mgr, other.c_str(), 1, a_id.c_str(),
                                              TRUE, NULL));
}

TEST_F(DownloadTest, EncryptedCloneDecryptsWithTheKeyKeptForIt)
{
    json_t *lib = server->control(
        "POST", "/repos",
        R"({"owner": "alice@example.com", "name": "secret", "password": "pw", "enc_version": 2})");
    std::string enc_id = str(lib, "repo_id"), enc_token = str(lib, "token");
    /* The key the clone request derives and keeps (no password stored). */
    unsigned char key[32], iv[16];
    ASSERT_EQ(nimbrel_decrypt_repo_enc_key(2, "pw", str(lib, "random_key").c_str(),
                                           str(lib, "salt").c_str(), key, iv),
              0);
    json_decref(lib);
    char key_hex[65], iv_hex[33];
    rawdata_to_hex(key, key_hex, 32);
    rawdata_to_hex(iv, iv_hex, 16);
    ASSERT_EQ(
        nimb_repo_manager_save_repo_enc_info(session_->repo_mgr, enc_id.c_str(), key_hex, iv_hex),
        0);
    std::string content = random_bytes(300000, 3);
    std::string folder = tmp_.sub("plain");
    g_mkdir_with_parents(folder.c_str(), 0755);
    write_file(folder + "/data.bin", content);
    json_t *body =
        json_pack("{ss ss si}", "folder", folder.c_str(), "password", "pw", "block_size", 65536);
    GStr text(json_dumps(body, JSON_COMPACT));
    json_decref(body);
    json_t *c = server->control("POST", "/repos/" + enc_id + "/commit-folder", text.get());
    std::string head = str(c, "commit_id");
    json_decref(c);

    std::string dest = wt() + "/secret";
    End e = clone(enc_id, enc_token, head, dest, "secret");
    ASSERT_EQ(e.state, HTTP_TASK_STATE_FINISHED) << e.error;
    EXPECT_TRUE(read_file(dest + "/data.bin") == content);
}

/* The download killed with SIGKILL while it writes files, then run again in
 * a new process from "download-head". */
TEST_F(DownloadTest, KilledDownloadResumesFromItsRecordedHead)
{
    std::vector<Entry> entries;
    for (int i = 0; i < 6; i++)
        entries.push_back({{"f" + std::to_string(i) + ".txt"}, "content " + std::to_string(i)});
    entries.push_back({{"slow.txt"}, "slow content"});
    std::string head = server_commit(entries);
    std::string slow_block = oid_of("slow content");
    /* The last file's block is held back until the faults are cleared. */
    server->fault(R"({"endpoint": "block-get", "delay": 600, "id": ")" + slow_block + "\"}");
    drop(); /* the driver process owns the folders now */

    std::vector<std::string> args = {DOWNLOAD_DRIVER_PATH, conf(), data(),  wt(),
                                     server->url(),        token,  repo_id, head};
    auto first = std::make_unique<BackgroundProcess>(args);
    ASSERT_TRUE(wait_until(
        [&] {
            for (int i = 0; i < 6; i++)
                if (!exists("f" + std::to_string(i) + ".txt"))
                    return false;
            return true;
        },
        60000));
    kill(first->pid(), SIGKILL);
    first->wait(10000);
    first.reset();
    server->clear_faults();

    std::map<std::string, ino_t> inodes;
    for (int i = 0; i < 6; i++) {
        std::string name = "f" + std::to_string(i) + ".txt";
        inodes[name] = inode_of(lib() + "/" + name);
    }
    EXPECT_FALSE(exists("slow.txt"));
    args.back() = "resume";
    BackgroundProcess second(args);
    ASSERT_EQ(second.wait(120000), 0);

    /* Finished files were recognised, not written again. */
    for (const auto &f : inodes)
        EXPECT_EQ(inode_of(lib() + "/" + f.first), f.second) << f.first;
    EXPECT_EQ(local("slow.txt"), "slow content");
    ASSERT_TRUE(open_prepared());
    EXPECT_EQ(branch("master"), head);
    EXPECT_EQ(branch("local"), head);
    EXPECT_EQ(property("download-head"), ZERO_HEAD);
}

/* ---- the work-tree operations on their own ---- */

class WtOpsTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        nimbrel = session_;
        g_mkdir_with_parents(lib().c_str(), 0755);
        memset(&istate, 0, sizeof(istate));
        istate.initialized = TRUE;
    }
    void TearDown() override
    {
        discard_index(&istate);
        SessionTest::TearDown();
    }
    std::string lib() const { return wt() + "/lib"; }
    void put(const std::string &rel, const std::string &data, gint64 mtime)
    {
        std::string path = lib() + "/" + rel;
        GStr dir(g_path_get_dirname(path.c_str()));
        g_mkdir_with_parents(dir.get(), 0755);
        write_file(path, data);
        set_mtime(path, mtime);
    }
    void index(const std::string &rel, gint64 mtime)
    {
        IndexCacheEntry *ce = make_cache_entry(S_IFREG | 0644, NULL, rel.c_str(), NULL, 0, 0);
        ce->ce_mtime = mtime;
        ce->ce_size = read_file(lib() + "/" + rel).size();
        ASSERT_EQ(add_index_entry(&istate, ce, ADD_CACHE_OK_TO_ADD), 0);
    }
    IndexState istate;
    const char *repo_id = "5a3f4c2e-1b7d-4e8a-9c6f-0d2b4a6e8c1f";
};

TEST_F(WtOpsTest, NameTests)
{
    struct {
        const char *a, *b;
        bool conflict;
        const char *named;
    } cases[] = {
        {"a/B/c", "a/b/c", true, "a/b"},
        {"a/b", "a/b", false, nullptr},
        {"a/b", "a/c", false, nullptr},
        {"docs/Report.txt", "docs/report.txt", true, "docs/report.txt"},
        {".", ".", false, nullptr},
    };
    for (const auto &c : cases) {
        char *named = NULL;
        EXPECT_EQ(check_case_conflict(c.a, c.b, &named), c.conflict) << c.a << " " << c.b;
        EXPECT_STREQ(named, c.named);
        g_free(named);
    }

    char *orig = NULL;
    EXPECT_TRUE(
        check_path_conflict("docs/report (NBConflict alice 2024-03-05-14-07-09).docx", &orig));
    EXPECT_STREQ(orig, "docs/report.docx");
    g_free(orig);
    EXPECT_FALSE(check_path_conflict("docs/report.docx", NULL));

    for (const char *bad : {"", "..", "a/../b", "./a", "a//b", "a/", "/a"})
        EXPECT_FALSE(checkout_path_is_valid(bad)) << bad;
    EXPECT_FALSE(checkout_path_is_valid(std::string(256, 'x').c_str()));
    for (const char *good : {"a", "a/b.txt", "..a/b..", ".hidden"})
        EXPECT_TRUE(checkout_path_is_valid(good)) << good;
    EXPECT_TRUE(checkout_path_is_valid(std::string(255, 'x').c_str()));
}

TEST_F(WtOpsTest, DeletingKeepsWhatTheUserChanged)
{
    put("same.txt", "x", T1);
    put("changed.txt", "x", T1 + 1);
    put("mail.eml", "x", T1 + 1);
    EXPECT_EQ(delete_path(lib().c_str(), "same.txt", S_IFREG | 0644, T1), 0);
    EXPECT_EQ(delete_path(lib().c_str(), "changed.txt", S_IFREG | 0644, T1), -1);
    EXPECT_EQ(delete_path(lib().c_str(), "mail.eml", S_IFREG | 0644, T1), 0);
    EXPECT_EQ(delete_path(lib().c_str(), "missing.txt", S_IFREG | 0644, T1), 0);
    EXPECT_EQ(list(lib()), std::vector<std::string>{"changed.txt"});

    /* A folder of known files and a .DS_Store goes; one holding a changed
     * file goes to the recycle bin, as name, name(1), name(1)(2). */
    put("d/known.txt", "x", T1);
    put("d/.DS_Store", "x", T1);
    index("d/known.txt", T1);
    EXPECT_EQ(delete_worktree_dir(repo_id, "lib", &istate, lib().c_str(), "d"), 0);
    EXPECT_FALSE(testsupport::path_exists(lib() + "/d"));
    for (int round = 0; round < 3; round++) {
        put("d/known.txt", "x", T1);
        put("d/.DS_Store", "x", T1);
        put("d/edited.txt", "mine", T1);
        EXPECT_EQ(delete_worktree_dir(repo_id, "lib", &istate, lib().c_str(), "d"), 0);
    }
    std::string bin = wt() + "/recycle-bin";
    EXPECT_EQ(list(bin), (std::vector<std::string>{"d", "d(1)", "d(1)(2)"}));
    EXPECT_EQ(list(bin + "/d(1)"), std::vector<std::string>{"edited.txt"});
    /* A known file rewritten in the second of its entry, to another size,
     * is a change too. */
    put("e/known.txt", "x", T1);
    index("e/known.txt", T1);
    put("e/known.txt", "xy", T1);
    EXPECT_EQ(delete_worktree_dir(repo_id, "lib", &istate, lib().c_str(), "e"), 0);
    EXPECT_EQ(read_file(bin + "/e/known.txt"), "xy");

    /* Parents are made as needed; a file in the way fails. */
    GStr p(build_checkout_path(lib().c_str(), "x/y/z.txt", 9));
    ASSERT_TRUE(p);
    EXPECT_TRUE(g_file_test((lib() + "/x/y").c_str(), G_FILE_TEST_IS_DIR));
    put("file", "x", T1);
    EXPECT_EQ(build_checkout_path(lib().c_str(), "file/z.txt", 10), nullptr);
}
