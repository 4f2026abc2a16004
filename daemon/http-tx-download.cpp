/* The download job: fetches the server head commit and the fs objects the
 * local store lacks, records "download-head", checks the head out into the
 * library folder and moves both branches (or, for a clone, creates the
 * library record). Everything from the server is checked before it is
 * stored: the commit must parse and belong to the task's library, every fs
 * object must match its id. The stores are flushed once before a branch
 * moves, so a branch never names something a power cut could lose. */
#include "http-tx-job.h"

#include "background-flush.h"
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "fs-mgr.h"
#include "log-macros.h"
#include "log.h"
#include "session-record.h"
#include "obj-store.h"
#include "owned.h"
#include "repo-checkout.h"
#include "repo-mgr.h"
#include "store-flush.h"
#include "sync-error.h"
#include "utils.h"

#include <curl/curl.h>
#include <jansson.h>
#include <string.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#define FS_BATCH 100
/* Helpers storing fetched batches at once (see get_fs_objects). */
#define FS_STORERS 3
/* Fewer fs objects than this are left to the flush before the branches
 * move: a flush of its own would cost more than it saves. */
#define EARLY_FLUSH_MIN_OBJECTS 1000
#define FS_ID_LIST_TIMEOUT_SEC 1800
/* A server that keeps leaving an object out of its packages would make the
 * job ask for it forever. */
#define MAX_OMISSIONS 3
/* File objects fetched are handed to the checkout in memory up to about
 * this many bytes (some 300,000 files of one block); the rest is read back
 * from the store as any stored object is. */
#define HANDED_FILES_BUDGET (64 * 1024 * 1024)

namespace
{

/* One helper thread that runs one job at a time for its owner, which joins
 * it when it goes (after the job in hand). Lives for a whole download: a
 * thread started per batch would cost a start and an exit per 100
 * objects. */
class Helper
{
public:
    Helper() : thread_([this] { loop(); }) {}
    ~Helper()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    Helper(const Helper &) = delete;
    Helper &operator=(const Helper &) = delete;

    /* REQUIRES: no job in hand (the last one waited for). */
    void start(std::function<int()> job)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = std::move(job);
            done_ = false;
        }
        in_hand_ = true;
        cv_.notify_all();
    }
    bool in_hand() const { return in_hand_; }
    /* The result of the job in hand, once it is done. */
    int wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [this] { return done_; });
        in_hand_ = false;
        return result_;
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return stop_ || job_; });
            if (!job_)
                return;
            std::function<int()> job = std::move(job_);
            job_ = nullptr;
            lock.unlock();
            int result = job();
            lock.lock();
            result_ = result;
            done_ = true;
            cv_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::function<int()> job_;
    bool done_ = false, stop_ = false;
    int result_ = 0;
    bool in_hand_ = false; /* the owner's own record */
    std::thread thread_;   /* last: started once the rest is set up */
};

class DownloadJob : public TransferJob
{
public:
    explicit DownloadJob(HttpTxTask *task)
        : TransferJob(task), files_(g_hash_table_new_full(g_str_hash, g_str_equal, g_free,
                                                          (GDestroyNotify) nimbrel_unref)),
          early_flush_(std::string(session_->nimb_dir) + "/storage/fs")
    {
    }
    ~DownloadJob() { g_hash_table_destroy(files_); }
    DownloadJob(const DownloadJob &) = delete;
    DownloadJob &operator=(const DownloadJob &) = delete;

    void run();

private:
    bool get_commit();
    bool get_fs_id_list();
    /* One pack-fs request: the ids asked for (those not yet stored) and the
     * answer. */
    struct FsBatch {
        std::unordered_set<std::string> requested;
        GStr answer;
        gint64 len = 0;
        int rc = 0, status = 0, curl_error = 0;
        /* Set by a failed store; the job thread reports it in batch order. */
        int error = 0;
    };
    bool get_fs_objects();
    void post_fs_batch(const std::string &u, FsBatch *batch);
    int store_package(FsBatch *batch);
    void hand_on(NimbFile *file);
    bool batch_stored(FsBatch *batch, int received);
    bool flush_stores();
    bool update_local_repo();
    bool create_clone_repo(NimbCommit *commit);
    bool move_branches(NimbCommit *commit);

    std::deque<std::string> needed_;
    std::unordered_map<std::string, int> omissions_;
    /* File id -> file object, kept as fetched so the checkout need not read
     * each one back from the store it was just written to. Changed only by
     * the batches being stored (under files_mutex_), read by the checkout
     * after the last batch. */
    GHashTable *files_;
    size_t files_bytes_ = 0;
    std::mutex files_mutex_; /* batches are stored on several helpers at once */
    /* Writes the fs objects to disk while the checkout runs; finished
     * before the flush that counts. */
    BackgroundFlush early_flush_;
    size_t fetched_fs_ = 0; /* fs objects asked for */
};

/* Keeps a fetched file object (takes the reference) for the checkout while
 * the budget lasts. */
void DownloadJob::hand_on(NimbFile *file)
{
    size_t cost = sizeof(NimbFile) + 64 + (size_t) file->n_blocks * (sizeof(char *) + 64);
    std::lock_guard<std::mutex> lock(files_mutex_);
    if (files_bytes_ + cost > HANDED_FILES_BUDGET) {
        nimbrel_unref(file);
        return;
    }
    files_bytes_ += cost;
    g_hash_table_replace(files_, g_strdup(file->file_id), file);
}

bool DownloadJob::get_commit()
{
    std::string u = url(std::string("commit/") + task_->head);
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    int rc = http_get(conn_->handle, u.c_str(), task_->token, &status, &rsp, &len, NULL, NULL, TRUE,
                      300, &curl_error);
    GStr body(rsp);
    bool ok = answered(rc, curl_error, status, "GET", u) == 0;
    if (ok) {
        /* Only a commit of this library that we can read is ever stored:
         * another library's commit must never move this library's branches. */
        CommitRef commit(body ? nimb_commit_from_data(task_->head, body.get(), (gsize) len) : NULL);
        if (!commit || strcmp(commit->repo_id, task_->repo_id) != 0) {
            nimb_warning("Invalid commit %s from the server for repo %.8s.\n", task_->head,
                         task_->repo_id);
            fail(SYNC_ERROR_ID_SERVER);
            ok = false;
        } else if (nimb_obj_store_write_obj(session_->commit_mgr->obj_store, task_->repo_id,
                                            version_, task_->head, body.get(), (int) len,
                                            FALSE) < 0) {
            nimb_warning("Failed to save commit %s in repo %.8s.\n", task_->head, task_->repo_id);
            fail(SYNC_ERROR_ID_WRITE_LOCAL_DATA);
            ok = false;
        }
    }
    if (!ok)
        nimb_warning("Failed to get server head commit for repo %.8s on server %s.\n",
                     task_->repo_id, task_->host);
    reset_handle();
    return ok;
}

bool DownloadJob::get_fs_id_list()
{
    std::string path = std::string("fs-id-list/?server-head=") + task_->head;
    if (!task_->is_clone) {
        BranchRef master(
            nimb_branch_manager_get_branch(session_->branch_mgr, task_->repo_id, "master"));
        if (!master) {
            nimb_warning("Failed to get branch master for repo %.8s.\n", task_->repo_id);
            fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
            return false;
        }
        path += std::string("&client-head=") + master->commit_id;
    }
    std::string u = url(path);
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    int rc = http_get_limited(conn_->handle, u.c_str(), task_->token, &status, &rsp, &len, NULL,
                              NULL, !task_->is_clone, FS_ID_LIST_TIMEOUT_SEC, &curl_error,
                              HTTP_MAX_ID_LIST_BODY);
    GStr body(rsp);
    bool ok = answered(rc, curl_error, status, "GET", u) == 0;
    std::vector<std::string> ids;
    if (ok) {
        json_error_t jerr;
        json_t *array = json_loadb(body ? body.get() : "", (size_t) len, 0, &jerr);
        ok = array && json_is_array(array);
        size_t i;
        json_t *v;
        if (ok) {
            json_array_foreach(array, i, v)
            {
                const char *id = json_string_value(v);
                if (!id || !is_object_id_valid(id)) {
                    ok = false;
                    break;
                }
                ids.emplace_back(id);
            }
        }
        if (!ok) {
            nimb_warning("Invalid JSON response from the server: %s.\n",
                         array ? "not an array of ids" : jerr.text);
            fail(SYNC_ERROR_ID_SERVER);
        }
        json_decref(array);
    }
    reset_handle();
    if (!ok) {
        nimb_warning("Failed to get fs id list for repo %.8s on server %s.\n", task_->repo_id,
                     task_->host);
        return false;
    }
    nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Received fs object list size %lu from %s:%s.\n",
                  (unsigned long) ids.size(), task_->host, task_->repo_id);
    task_->n_fs_objs = (int) ids.size();
    std::unordered_set<std::string> seen;
    NimbFsManager *fs = session_->fs_mgr;
    /* A clone's store is usually empty or small: one walk over it tells
     * what it holds, where a look per object would cost a call per file. */
    bool listed = task_->is_clone && version_ > 0;
    std::unordered_set<std::string> stored;
    if (listed)
        nimb_obj_store_foreach_obj(
            fs->obj_store, task_->repo_id, version_,
            [](const char *, int, const char *obj_id, void *data) -> gboolean {
                static_cast<std::unordered_set<std::string> *>(data)->insert(obj_id);
                return TRUE;
            },
            &stored);
    for (const auto &id : ids) {
        bool present = !seen.insert(id).second;
        if (!present && strcmp(id.c_str(), EMPTY_SHA1) == 0)
            present = true;
        if (!present &&
            (listed ? stored.count(id) > 0
                    : nimb_fs_manager_object_exists(fs, task_->repo_id, version_, id.c_str()))) {
            gboolean io_error = FALSE;
            present = !task_->is_clone ||
                      nimb_fs_manager_verify_object(fs, task_->repo_id, version_, id.c_str(), TRUE,
                                                    &io_error) ||
                      io_error;
        }
        if (present)
            task_->done_fs_objs++;
        else
            needed_.push_back(id);
    }
    return true;
}

/* Verifies and stores the objects of one pack-fs answer; the number
 * stored, or -1 with the batch's error set (the objects before the bad
 * record are kept). Stored ids leave the batch's requested set. Runs on a
 * helper, beside the helpers storing other batches. */
int DownloadJob::store_package(FsBatch *batch)
{
    NimbObjStore *store = session_->fs_mgr->obj_store;
    const char *data = batch->answer.get();
    gint64 len = batch->len, pos = 0;
    int received = 0;
    while (pos < len) {
        if (len - pos < 44) {
            nimb_warning("Incomplete object package received for repo %.8s.\n", task_->repo_id);
            batch->error = SYNC_ERROR_ID_SERVER;
            return -1;
        }
        std::string id(data + pos, 40);
        guint32 size;
        memcpy(&size, data + pos + 40, 4);
        size = GUINT32_FROM_BE(size);
        pos += 44;
        if ((guint64) (len - pos) < size) {
            nimb_warning("Incomplete object package received for repo %.8s.\n", task_->repo_id);
            batch->error = SYNC_ERROR_ID_SERVER;
            return -1;
        }
        const char *obj = data + pos;
        pos += size;
        if (!batch->requested.count(id))
            continue; /* nothing we asked for is stored unasked */
        NimbFile *file = NULL;
        if (!nimb_fs_object_data_check(version_, id.c_str(), (const uint8_t *) obj, (int) size,
                                       &file)) {
            nimb_warning("Fs object %s from the server for repo %.8s does not match its id.\n",
                         id.c_str(), task_->repo_id);
            batch->error = SYNC_ERROR_ID_SERVER;
            return -1;
        }
        if (nimb_obj_store_write_obj(store, task_->repo_id, version_, id.c_str(), (void *) obj,
                                     (int) size, FALSE) < 0) {
            nimb_warning("Failed to write fs object %s in repo %.8s.\n", id.c_str(),
                         task_->repo_id);
            nimbrel_unref(file);
            batch->error = SYNC_ERROR_ID_WRITE_LOCAL_DATA;
            return -1;
        }
        /* Handed on only once stored: the checkout's content is always what
         * the store holds, as a restart would read it. */
        if (file)
            hand_on(file);
        batch->requested.erase(id);
        g_atomic_int_inc(&task_->done_fs_objs);
        received++;
    }
    nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Received %d fs objects from %s:%s.\n", received,
                  task_->host, task_->repo_id);
    return received;
}

/* Asks for the next ids of the queue (at most one batch); the caller looks
 * at the answer. */
void DownloadJob::post_fs_batch(const std::string &u, FsBatch *batch)
{
    json_t *array = json_array();
    while (!needed_.empty() && batch->requested.size() < FS_BATCH) {
        const std::string &id = needed_.front();
        if (batch->requested.insert(id).second)
            json_array_append_new(array, json_string(id.c_str()));
        needed_.pop_front();
    }
    nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Requesting %d fs objects from %s:%s.\n",
                  (int) batch->requested.size(), task_->host, task_->repo_id);
    GStr body(json_dumps(array, JSON_COMPACT));
    json_decref(array);
    char *rsp = NULL;
    batch->rc = http_post_limited(conn_->handle, u.c_str(), task_->token, body.get(),
                                  (gint64) strlen(body.get()), &batch->status, &rsp, &batch->len,
                                  &batch->curl_error, HTTP_MAX_FS_PACKAGE_BODY);
    batch->answer.reset(rsp);
}

/* After a batch was stored: what the server left out is asked again in a
 * later batch, but only while the server makes progress. */
bool DownloadJob::batch_stored(FsBatch *batch, int received)
{
    if (received < 0) {
        fail(batch->error);
        return false;
    }
    if (batch->requested.empty())
        return true;
    bool stuck = received == 0;
    for (const auto &id : batch->requested)
        if (++omissions_[id] >= MAX_OMISSIONS)
            stuck = true;
    if (stuck) {
        nimb_warning("Server keeps leaving out %d requested fs objects of repo %.8s.\n",
                     (int) batch->requested.size(), task_->repo_id);
        fail(SYNC_ERROR_ID_SERVER);
        return false;
    }
    for (const auto &id : batch->requested)
        needed_.push_front(id);
    return true;
}

/* The objects of each answer are verified and stored on a helper thread
 * while the next batches are asked for, so the server never waits for our
 * disk: storing 100 objects (inflate, hash, an unnamed file each) takes
 * longer than the server takes to pack them, so one helper would leave the
 * server idle for part of every batch. Batches are taken back in the order
 * they were asked for, and a failed one ends the job only after the
 * batches before it were stored, so the first error is the one reported. */
bool DownloadJob::get_fs_objects()
{
    if (needed_.empty())
        return true;
    fetched_fs_ = needed_.size();
    std::string u = url("pack-fs/");
    FsBatch batches[FS_STORERS];
    Helper storers[FS_STORERS]; /* declared after `batches`: joined first */
    size_t oldest = 0, in_flight = 0;
    bool ok = true, posted_ok = true;
    while (ok && (!needed_.empty() || in_flight > 0)) {
        if (canceled())
            return false;
        if (posted_ok && !needed_.empty() && in_flight < FS_STORERS) {
            FsBatch next;
            post_fs_batch(u, &next);
            /* A failed request is reported once the batches before it
             * were stored: one of them may have failed first. */
            posted_ok = answered(next.rc, next.curl_error, next.status, "POST", u) == 0;
            if (posted_ok) {
                reset_handle();
                size_t slot = (oldest + in_flight) % FS_STORERS;
                batches[slot] = std::move(next);
                FsBatch *batch = &batches[slot];
                storers[slot].start([this, batch] { return store_package(batch); });
                in_flight++;
            }
            continue;
        }
        if (in_flight == 0) {
            ok = false; /* the last request failed */
            break;
        }
        ok = batch_stored(&batches[oldest], storers[oldest].wait());
        oldest = (oldest + 1) % FS_STORERS;
        in_flight--;
    }
    if (ok && !posted_ok)
        ok = false;
    if (!ok)
        nimb_warning("Failed to get fs objects for repo %.8s on server %s.\n", task_->repo_id,
                     task_->host);
    return ok;
}

bool DownloadJob::flush_stores()
{
    early_flush_.finish();
    std::string data = session_->nimb_dir;
    const std::string folders[] = {data + "/storage/blocks", data + "/storage/fs",
                                   data + "/storage/commits", data + "/fs", data + "/commits"};
    const char *paths[G_N_ELEMENTS(folders) + 1];
    int n = 0;
    for (const auto &f : folders)
        paths[n++] = f.c_str();
    /* The files just written into the folder must outlive a crash too. */
    std::string wt;
    if (task_->is_clone && task_->worktree) {
        wt = task_->worktree;
    } else {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, task_->repo_id));
        GStr w(repo ? nimb_repo_get_worktree(repo.get()) : NULL);
        wt = w ? w.get() : "";
    }
    if (!wt.empty())
        paths[n++] = wt.c_str();
    if (nimb_store_flush(paths, n) < 0) {
        fail(SYNC_ERROR_ID_WRITE_LOCAL_DATA);
        return false;
    }
    return true;
}

bool DownloadJob::create_clone_repo(NimbCommit *commit)
{
    NimbRepoManager *mgr = session_->repo_mgr;
    GStr flag(nimb_repo_manager_get_repo_property(mgr, task_->repo_id, "empty-enc-key"));
    gboolean empty_key = flag && strcmp(flag.get(), "true") == 0;
    RepoRef repo(nimb_repo_manager_get_repo(mgr, commit->repo_id));
    if (repo) {
        repo->empty_enc_key = empty_key;
        return true;
    }
    repo.reset(nimb_repo_new(commit->repo_id, NULL, NULL));
    if (!repo) {
        fail(SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return false;
    }
    nimb_repo_from_commit(repo.get(), commit);
    repo->empty_enc_key = empty_key;
    NimbBranchManager *bm = session_->branch_mgr;
    BranchRef local(nimb_branch_new("local", commit->repo_id, commit->commit_id));
    BranchRef master(nimb_branch_new("master", commit->repo_id, commit->commit_id));
    /* No head: the clone manager's finishing step gives the record its
     * folder and then its head, so a record that never got a folder never
     * has a head either, and the clone task that made it can remove it. */
    if (nimb_branch_manager_add_branch(bm, local.get()) < 0 ||
        nimb_branch_manager_add_branch(bm, master.get()) < 0 ||
        nimb_repo_manager_add_repo(mgr, repo.get()) < 0) {
        nimb_warning("Failed to create repo %.8s from the downloaded commit.\n", commit->repo_id);
        fail(SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return false;
    }
    return true;
}

bool DownloadJob::move_branches(NimbCommit *commit)
{
    NimbRepoManager *mgr = session_->repo_mgr;
    RepoRef repo(nimb_repo_manager_get_repo(mgr, commit->repo_id));
    if (!repo) {
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    NimbBranchManager *bm = session_->branch_mgr;
    BranchRef master(nimb_branch_manager_get_branch(bm, commit->repo_id, "master"));
    if (!master) {
        nimb_warning("Branch master not found for repo %.8s.\n", commit->repo_id);
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    /* Checked before "master" moves: a download that fails must leave
     * "master" where it was, or the next sync takes the server head as
     * already merged. */
    BranchRef head(nimb_repo_get_head(repo.get()));
    if (!head) {
        nimb_warning("Repo %.8s has no head branch.\n", commit->repo_id);
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    nimb_branch_set_commit(master.get(), commit->commit_id);
    if (nimb_branch_manager_update_branch(bm, master.get()) < 0 ||
        nimb_repo_set_head_commit(repo.get(), commit->commit_id) < 0) {
        nimb_warning("Failed to move branches of repo %.8s to %s.\n", commit->repo_id,
                     commit->commit_id);
        fail(SYNC_ERROR_ID_WRITE_LOCAL_DATA);
        return false;
    }
    GStr name(nimb_repo_get_name(repo.get()));
    if (commit->repo_name && *commit->repo_name &&
        (!name || strcmp(name.get(), commit->repo_name) != 0))
        nimb_repo_set_name(repo.get(), commit->repo_name);
    return true;
}

bool DownloadJob::update_local_repo()
{
    CommitRef commit(nimb_commit_manager_get_commit(session_->commit_mgr, task_->repo_id, version_,
                                                    task_->head));
    if (!commit) {
        nimb_warning("Failed to get commit %s:%s.\n", task_->repo_id, task_->head);
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    if (!flush_stores())
        return false;
    return task_->is_clone ? create_clone_repo(commit.get()) : move_branches(commit.get());
}

void DownloadJob::run()
{
    if (!take_connection())
        return;
    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_CHECK);
    if (http_check_permission(task_, conn_, "download") < 0) {
        nimb_warning("Download permission denied for repo %.8s on server %s.\n", task_->repo_id,
                     task_->host);
        return;
    }
    if (canceled())
        return;

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_COMMIT);
    if (!get_commit() || canceled())
        return;

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_FS);
    if (!get_fs_id_list() || !get_fs_objects())
        return;
    if (canceled())
        return;
    /* The fs objects are thousands of small files the stores leave to the
     * flush before the branches move, where they would wait behind the last
     * work-tree files: a flush now writes them while the blocks travel. */
    if (fetched_fs_ >= EARLY_FLUSH_MIN_OBJECTS)
        early_flush_.request();

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_BLOCK);
    /* From here until the download ends well, the sync manager resumes this
     * head, also after a restart. */
    save_repo_property(session_->repo_mgr, task_->repo_id, "download-head", task_->head);
    /* The connection is not needed while the workers fetch blocks. */
    return_connection();
    FetchCheckoutResult rc = nimb_repo_fetch_and_checkout(task_, task_->head, files_);
    switch (rc) {
    case FETCH_CHECKOUT_SUCCESS:
        update_local_repo();
        break;
    case FETCH_CHECKOUT_FAILED:
        fail(SYNC_ERROR_ID_WRITE_LOCAL_DATA);
        break;
    default: /* canceled, or the block transfer set the error */
        if (rc == FETCH_CHECKOUT_TRANSFER_ERROR && task_->error == SYNC_ERROR_ID_NO_ERROR)
            fail(SYNC_ERROR_ID_TX);
        break;
    }
}

} // namespace

void *http_download_thread(void *vdata)
{
    auto *task = static_cast<HttpTxTask *>(vdata);
    DownloadJob(task).run();
    return task;
}
