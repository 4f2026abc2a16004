/* The upload job: sends what branch "local" has and branch "master" lacks
 * (the commit, the fs objects and the blocks the server does not hold),
 * moves the server's branch and then the local "master". Nothing is undone
 * after a failure; the next upload checks again and sends only what the
 * server still lacks. The job writes no object or block locally, so the
 * branch move needs no store flush of its own. */
#include "http-tx-job.h"

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "fs-mgr.h"
#include "log-macros.h"
#include "log.h"
#include "session-record.h"
#include "obj-store.h"
#include "owned.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "sync-status-tree.h"
#include "utils.h"

#include <curl/curl.h>
#include <jansson.h>
#include <string.h>
#include <sys/stat.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#define CHECK_SEGMENT 1000
// The size is tested before an object is added, so a package can pass this limit by the last
// object. At 1048575 bytes one more object still goes in, whatever its size.
#define PACKAGE_SIZE 1048576
// The kind of path stored in paths_ and handed to active_paths_update(). A changed entry gets one
// of these two values, whatever its own mode bits are.
#define PATH_FILE_MODE 0x8000
#define PATH_DIR_MODE 0x4000

namespace
{

// An entry with this id has no object behind it. The walks test for it so that the id is neither
// listed for sending nor loaded as a file object.
bool is_empty_id(const char *id)
{
    return strcmp(id, EMPTY_SHA1) == 0;
}

// One object serves one upload: run() is called once and the members carry results from step to
// step. Two threads touch it. The job thread does the network steps, while the helper walk fills
// block_ids_ and block_seen_, which the job thread must leave alone until block_walk_.get() has
// returned.
class UploadJob : public TransferJob
{
public:
    explicit UploadJob(HttpTxTask *task) : TransferJob(task) {}
    // Covers the early returns in run(), where the walk may still be using this object. The flag
    // is set before the wait so that the walk ends at its next file callback instead of going
    // through the rest of the tree. After get() the future is no longer valid and there is nothing
    // to wait for.
    ~UploadJob()
    {
        stop_walk_ = true;
        if (block_walk_.valid())
            block_walk_.wait();
    }

    void run();

private:
    bool load_heads();
    int diff_heads(DiffFileCB file_cb, DiffDirCB dir_cb, void *data);
    bool compute_size_and_paths();
    void mark_paths(int status);
    bool send_commit();
    bool check_ids(const char *endpoint, const std::vector<std::string> &ids,
                   std::vector<std::string> *needed);
    /* The fs objects of one recv-fs package; ok false when one could not be
     * read (logged). */
    struct FsPackage {
        std::string data;
        int count = 0;
        bool ok = true;
    };
    FsPackage pack_fs_objects(size_t *next);
    bool send_fs_objects();
    bool compute_block_list();
    bool update_server_branch();
    void update_master();

    static int size_file_cb(int n, const char *basedir, NimbDirEntry *files[], void *data);
    static int size_dir_cb(int n, const char *basedir, NimbDirEntry *dirs[], void *data,
                           gboolean *descend);
    static int fs_file_cb(int n, const char *basedir, NimbDirEntry *files[], void *data);
    static int block_file_cb(int n, const char *basedir, NimbDirEntry *files[], void *data);

    // Set by load_heads() before the helper thread starts and not changed afterwards, so both
    // threads can read them without a lock.
    CommitRef local_, master_;
    std::map<std::string, int> paths_; /* changed path -> mode */
    // Local size minus master size over the compared files, in bytes. It is negative when the
    // upload shrinks the repo.
    gint64 delta_ = 0;
    // The *_ids_ lists hold candidates found by the walks, and the needed_* lists hold the part
    // the server asked for. The lists keep the order of discovery, while the sets below keep an id
    // from being listed twice.
    std::vector<std::string> fs_ids_, needed_fs_, block_ids_, needed_blocks_;
    std::unordered_set<std::string> fs_seen_, block_seen_;
    /* The block list is a walk over every changed file object: it runs on a
     * helper thread while the job talks to the server about the commit and
     * the fs objects, and the job takes its result when it needs the list.
     * `stop_walk_` ends it early when the job ends first. */
    std::atomic<bool> stop_walk_{false};
    std::future<bool> block_walk_;
};

// master_ is loaded last, so it stays null after a failure at any step. compute_size_and_paths()
// relies on this to skip the diff.
bool UploadJob::load_heads()
{
    BranchRef local(nimb_branch_manager_get_branch(session_->branch_mgr, task_->repo_id, "local"));
    if (!local) {
        nimb_warning("Branch local not found for repo %.8s.\n", task_->repo_id);
        return false;
    }
    BranchRef master(
        nimb_branch_manager_get_branch(session_->branch_mgr, task_->repo_id, "master"));
    if (!master) {
        nimb_warning("Branch master not found for repo %.8s.\n", task_->repo_id);
        return false;
    }
    local_.reset(nimb_commit_manager_get_commit(session_->commit_mgr, task_->repo_id, version_,
                                                local->commit_id));
    if (!local_) {
        nimb_warning("Local head commit not found for repo %.8s.\n", task_->repo_id);
        return false;
    }
    master_.reset(nimb_commit_manager_get_commit(session_->commit_mgr, task_->repo_id, version_,
                                                 master->commit_id));
    if (!master_) {
        nimb_warning("Master head commit not found for repo %.8s.\n", task_->repo_id);
        return false;
    }
    return true;
}

// The order of the roots fixes the meaning of the callback arrays: index 0 is the local entry and
// index 1 the master entry, null where that side lacks the path. Swapping the roots would turn
// additions into deletions.
int UploadJob::diff_heads(DiffFileCB file_cb, DiffDirCB dir_cb, void *data)
{
    DiffOptions opt{};
    g_strlcpy(opt.store_id, task_->repo_id, sizeof(opt.store_id));
    opt.version = version_;
    opt.file_cb = file_cb;
    opt.dir_cb = dir_cb;
    opt.data = data;
    const char *roots[] = {local_->root_id, master_->root_id};
    int ret = diff_trees(2, roots, &opt);
    // A walk stopped through stop_walk_ also ends with a negative result, but that is a wanted end
    // and is not logged as a failure.
    if (ret < 0 && !stop_walk_)
        nimb_warning("Failed to diff local and master head for repo %.8s.\n", task_->repo_id);
    return ret;
}

// Example for the delta: a file grown from 300 to 500 bytes adds 200, a new file of 50 adds 50 and
// a deleted file of 100 subtracts 100, which gives 150.
int UploadJob::size_file_cb(int n, const char *basedir, NimbDirEntry *files[], void *data)
{
    auto *job = static_cast<UploadJob *>(data);
    fs_file_cb(n, basedir, files, data);
    NimbDirEntry *local = files[0], *master = files[1];
    if (local && master) {
        job->delta_ += local->size - master->size;
        // A change of mode or mtime alone marks the path as changed, even though the file's own id
        // is the same and fs_file_cb() lists nothing for it.
        if (strcmp(local->id, master->id) != 0 || local->mode != master->mode ||
            local->mtime != master->mtime)
            job->paths_[std::string(basedir) + local->name] = PATH_FILE_MODE;
    } else if (local) {
        job->delta_ += local->size;
        job->paths_[std::string(basedir) + local->name] = PATH_FILE_MODE;
    } else if (master) {
        // A path that exists just in master was deleted locally. It lowers the delta but is not
        // put in paths_, as there is no local file whose status could be shown.
        job->delta_ -= master->size;
    }
    return 0;
}

int UploadJob::size_dir_cb(int n, const char *basedir, NimbDirEntry *dirs[], void *data, gboolean *)
{
    auto *job = static_cast<UploadJob *>(data);
    // Directories go through the same id test as files, because changed directory objects must be
    // sent too.
    fs_file_cb(n, basedir, dirs, data);
    NimbDirEntry *local = dirs[0], *master = dirs[1];
    // Marks a directory that is empty locally and was absent or not empty in master. Directories
    // with content are not marked themselves; their changed files are.
    if (local && is_empty_id(local->id) && (!master || !is_empty_id(master->id)))
        job->paths_[std::string(basedir) + local->name] = PATH_DIR_MODE;
    return 0;
}

/* One walk over both trees finds the size delta, the changed paths and the
 * fs objects to send (the list the fs step asks the server about). */
bool UploadJob::compute_size_and_paths()
{
    if (load_heads()) {
        // The root is known by its id from the commit and has no directory entry of its own to
        // reach the callbacks, so it is added by hand. Without it the server could lack the object
        // that the commit points to.
        fs_ids_.push_back(local_->root_id);
        fs_seen_.insert(local_->root_id);
    }
    if (!local_ || !master_ || diff_heads(size_file_cb, size_dir_cb, this) < 0) {
        nimb_warning("Failed to calculate upload size delta for repo %s.\n", task_->repo_id);
        return false;
    }
    return true;
}

// Called with the syncing status before the transfer and with the synced status after the branches
// have moved. With no table in the manager it does nothing.
void UploadJob::mark_paths(int status)
{
    ActivePaths *table = task_->manager->active_paths;
    if (!table)
        return;
    for (const auto &p : paths_)
        active_paths_update(table, task_->repo_id, p.first.c_str(), p.second, status);
}

// Sends the stored commit object as it was read, without parsing it. The id comes from
// task_->head, the same field that later names the new head in update_server_branch() and
// update_master().
bool UploadJob::send_commit()
{
    void *raw = NULL;
    int len = 0;
    NimbCommitManager *cm = session_->commit_mgr;
    if (nimb_obj_store_read_obj(cm->obj_store, task_->repo_id, version_, task_->head, &raw, &len) <
        0) {
        nimb_warning("Failed to read commit %s.\n", task_->head);
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    GBuf data(static_cast<guint8 *>(raw));
    std::string u = url(std::string("commit/") + task_->head);
    int status = 0, curl_error = 0;
    int rc = http_put(conn_->handle, u.c_str(), task_->token, (const char *) data.get(), len, NULL,
                      NULL, NULL, &status, NULL, NULL, &curl_error);
    int ret = answered(rc, curl_error, status, "PUT", u);
    reset_handle();
    return ret == 0;
}

// Lists an id when the local entry has an object and master has a different one, or none, at the
// same path. Two new files with the same content share an id, and the failed second insert into
// fs_seen_ keeps it from being listed again.
int UploadJob::fs_file_cb(int, const char *, NimbDirEntry *files[], void *data)
{
    auto *job = static_cast<UploadJob *>(data);
    NimbDirEntry *local = files[0], *master = files[1];
    if (local && !is_empty_id(local->id) && (!master || strcmp(local->id, master->id) != 0) &&
        job->fs_seen_.insert(local->id).second)
        job->fs_ids_.push_back(local->id);
    return 0;
}

/* Asks the server, in segments of at most 1000 ids, which of the ids it
 * lacks. false on a failure (error set) or a cancel. */
bool UploadJob::check_ids(const char *endpoint, const std::vector<std::string> &ids,
                          std::vector<std::string> *needed)
{
    std::string u = url(std::string(endpoint) + "/");
    // With 2500 ids the requests cover 0-999, 1000-1999 and 2000-2499. An empty list sends no
    // request and returns true with nothing needed.
    for (size_t start = 0; start < ids.size(); start += CHECK_SEGMENT) {
        size_t end = MIN(ids.size(), start + CHECK_SEGMENT);
        nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Check %d ids for %s:%s.\n", (int) (end - start),
                      task_->host, task_->repo_id);
        json_t *array = json_array();
        for (size_t i = start; i < end; i++)
            json_array_append_new(array, json_string(ids[i].c_str()));
        // json_dumps() allocates the text separately, so the array can be released before the
        // request while the body stays owned until the end of the round.
        GStr body(json_dumps(array, JSON_COMPACT));
        json_decref(array);
        int status = 0, curl_error = 0;
        char *rsp = NULL;
        gint64 len = 0;
        int rc = http_post(conn_->handle, u.c_str(), task_->token, body.get(),
                           (gint64) strlen(body.get()), &status, &rsp, &len, &curl_error);
        GStr answer(rsp);
        if (answered(rc, curl_error, status, "POST", u) < 0)
            return false;
        reset_handle();
        json_error_t jerr;
        json_t *j = json_loadb(answer.get(), (size_t) len, 0, &jerr);
        bool valid = j && json_is_array(j);
        size_t index;
        json_t *value;
        // Ids are collected here first and reach *needed only after the whole answer has proved
        // valid, so one bad element rejects its segment entirely. The strings are copies, because
        // json_string_value() returns memory that belongs to j.
        std::vector<std::string> got;
        if (valid) {
            json_array_foreach(j, index, value)
            {
                const char *id = json_string_value(value);
                if (!id || !is_object_id_valid(id)) {
                    valid = false;
                    break;
                }
                got.push_back(id);
            }
        }
        json_decref(j);
        if (!valid) {
            nimb_warning("Invalid JSON response from the server: %s.\n",
                         j ? "not an array of ids" : jerr.text);
            fail(SYNC_ERROR_ID_SERVER);
            return false;
        }
        needed->insert(needed->end(), got.begin(), got.end());
        nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "%lu objects or blocks are needed for %s:%s.\n",
                      (unsigned long) got.size(), task_->host, task_->repo_id);
        // Ids from earlier segments are already in *needed at this point. Callers must therefore
        // not use the list after a false return.
        if (canceled())
            return false;
    }
    return true;
}

/* Reads the fs objects from needed_fs_[*next] on into one package of about
 * PACKAGE_SIZE bytes, advancing *next past them. */
UploadJob::FsPackage UploadJob::pack_fs_objects(size_t *next)
{
    NimbObjStore *store = session_->fs_mgr->obj_store;
    FsPackage pkg;
    while (*next < needed_fs_.size() && pkg.data.size() < PACKAGE_SIZE) {
        const std::string &id = needed_fs_[*next];
        void *raw = NULL;
        int len = 0;
        if (nimb_obj_store_read_obj(store, task_->repo_id, version_, id.c_str(), &raw, &len) < 0) {
            nimb_warning("Failed to read fs object %s in repo %s.\n", id.c_str(), task_->repo_id);
            // The package may already hold objects here. The sender tests ok before it posts, so a
            // partly filled package is not sent.
            pkg.ok = false;
            return pkg;
        }
        GBuf data(static_cast<guint8 *>(raw));
        // The length goes out in network byte order whatever the host uses: 300 becomes the bytes
        // 00 00 01 2C.
        guint32 be = GUINT32_TO_BE((guint32) len);
        pkg.data.append(id);
        pkg.data.append(reinterpret_cast<const char *>(&be), 4);
        pkg.data.append(reinterpret_cast<const char *>(data.get()), (size_t) len);
        (*next)++;
        pkg.count++;
    }
    return pkg;
}

/* The next package is read while the server takes the one before it, so the
 * server never waits for our disk. */
bool UploadJob::send_fs_objects()
{
    std::string u = url("recv-fs/");
    size_t next = 0;
    FsPackage pkg = pack_fs_objects(&next);
    while (pkg.ok && pkg.count > 0) {
        // The helper advances `next` through a reference, so the job thread does not look at it
        // again until get() has returned. On an early return the destructor of a std::async future
        // waits for the helper, which keeps `next` and this object alive long enough.
        std::future<FsPackage> following;
        if (next < needed_fs_.size())
            following =
                std::async(std::launch::async, [this, &next] { return pack_fs_objects(&next); });
        nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Sending %d fs objects for %s:%s.\n", pkg.count,
                      task_->host, task_->repo_id);
        int status = 0, curl_error = 0;
        int rc = http_post(conn_->handle, u.c_str(), task_->token, pkg.data.data(),
                           (gint64) pkg.data.size(), &status, NULL, NULL, &curl_error);
        if (answered(rc, curl_error, status, "POST", u) < 0)
            return false;
        reset_handle();
        // Counted after the server has accepted the package, so the progress figure does not
        // include objects still on their way.
        task_->done_fs_objs += pkg.count;
        if (canceled())
            return false;
        // If no read was started, the empty package with a count of 0 ends the loop. If the read
        // failed, its ok flag ends the loop and the test below sets the error.
        pkg = following.valid() ? following.get() : FsPackage();
    }
    if (!pkg.ok) {
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return false;
    }
    return true;
}

// Runs on the helper thread. A negative return makes the walk fail, either because it was told to
// stop or because a file object could not be loaded; going on without that object would leave its
// blocks out of the list.
int UploadJob::block_file_cb(int, const char *, NimbDirEntry *files[], void *data)
{
    auto *job = static_cast<UploadJob *>(data);
    if (job->stop_walk_)
        return -1;
    NimbDirEntry *local = files[0], *master = files[1];
    if (!local || is_empty_id(local->id) || (master && strcmp(local->id, master->id) == 0))
        return 0;
    auto load = [job](const char *id) {
        NimbFileRef f(nimb_fs_manager_get_nimbrel(job->session_->fs_mgr, job->task_->repo_id,
                                                  job->version_, id));
        if (!f)
            nimb_warning("Failed to get nimbrel object %s:%s.\n", job->task_->repo_id, id);
        return f;
    };
    NimbFileRef lf = load(local->id);
    if (!lf)
        return -1;
    // Blocks of master's version at the same path are left out, since the server's copy has them.
    // With old blocks A, B, C and new blocks A, X, C, X, just X is listed, and once. A renamed
    // file has no master entry, so its blocks are listed and check_ids() drops those the server
    // holds.
    std::unordered_set<std::string> old;
    if (master && !is_empty_id(master->id)) {
        NimbFileRef mf = load(master->id);
        if (!mf)
            return -1;
        for (guint32 i = 0; i < mf->n_blocks; i++)
            old.insert(mf->blk_sha1s[i]);
    }
    for (guint32 i = 0; i < lf->n_blocks; i++) {
        const char *id = lf->blk_sha1s[i];
        if (!old.count(id) && job->block_seen_.insert(id).second)
            job->block_ids_.push_back(id);
    }
    return 0;
}

// No directory callback is passed, because blocks hang on files alone. The result reaches the job
// thread through block_walk_.get().
bool UploadJob::compute_block_list()
{
    return diff_heads(block_file_cb, NULL, this) == 0;
}

// The request has no body; the new head travels in the query string. A refusal is turned into a
// specific sync error from the status and the text of the answer.
bool UploadJob::update_server_branch()
{
    std::string u = url(std::string("commit/HEAD/?head=") + task_->head);
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    int rc = http_put(conn_->handle, u.c_str(), task_->token, NULL, 0, NULL, NULL, NULL, &status,
                      &rsp, &len, &curl_error);
    GStr body(rsp);
    int ret = answered(rc, curl_error, status, "PUT", u);
    // rc of 0 with a negative result means that an answer came but was not a success, so its
    // status and body are worth reading. After a transport failure there is no such answer.
    if (ret < 0 && rc == 0) {
        std::string text = body ? std::string(body.get(), (size_t) len) : "";
        if (status == HTTP_BLOCK_MISSING) {
            nimb_warning("Failed to upload files: %s\n", text.c_str());
            fail(SYNC_ERROR_ID_BLOCK_MISSING);
        } else if (status == HTTP_FORBIDDEN) {
            nimb_warning("%s\n", text.c_str());
            HttpTxManager *mgr = task_->manager;
            GMatchInfo *info = NULL;
            if (g_regex_match(mgr->locked_regex, text.c_str(), (GRegexMatchFlags) 0, &info)) {
                GStr path(g_match_info_fetch(info, 1));
                send_file_sync_error_notification(task_->repo_id, task_->repo_name, path.get(),
                                                  SYNC_ERROR_ID_FILE_LOCKED);
                fail(SYNC_ERROR_ID_FILE_LOCKED);
            } else {
                // GLib fills in the match info even when the pattern does not match, so the first
                // one must be freed before the variable is used again. The last pattern captures
                // nothing that is needed and passes NULL instead.
                g_match_info_free(info);
                info = NULL;
                if (g_regex_match(mgr->folder_perm_regex, text.c_str(), (GRegexMatchFlags) 0,
                                  &info)) {
                    GStr path(g_match_info_fetch(info, 1));
                    // p points into the string owned by path, so it is valid until the end of this
                    // block. One leading slash is skipped: "/docs/a" is reported as "docs/a".
                    const char *p = path.get();
                    if (p[0] == '/')
                        p++;
                    send_file_sync_error_notification(task_->repo_id, task_->repo_name, p,
                                                      SYNC_ERROR_ID_FOLDER_PERM_DENIED);
                    fail(SYNC_ERROR_ID_FOLDER_PERM_DENIED);
                } else if (g_regex_match(mgr->too_many_files_regex, text.c_str(),
                                         (GRegexMatchFlags) 0, NULL)) {
                    fail(SYNC_ERROR_ID_FILES_LIMIT);
                }
            }
            g_match_info_free(info);
        }
    }
    reset_handle();
    return ret == 0;
}

// The branch is read again instead of relying on the earlier lookup in load_heads(), and it is
// created if it has gone since. A failure is logged but does not fail the job.
void UploadJob::update_master()
{
    NimbBranchManager *bm = session_->branch_mgr;
    BranchRef master(nimb_branch_manager_get_branch(bm, task_->repo_id, "master"));
    int rc;
    if (master) {
        nimb_branch_set_commit(master.get(), task_->head);
        rc = nimb_branch_manager_update_branch(bm, master.get());
    } else {
        master.reset(nimb_branch_new("master", task_->repo_id, task_->head));
        rc = nimb_branch_manager_add_branch(bm, master.get());
    }
    /* The server already has the commit: the next upload sends it again and
     * finds the branch there. */
    if (rc < 0)
        nimb_warning("Failed to move branch master of repo %.8s to %s.\n", task_->repo_id,
                     task_->head);
}

// The order of the steps is what keeps a retry possible. The server's branch moves after the
// commit, fs objects and blocks have gone out, and the local master moves after the server has
// accepted. Until then the next diff against master still finds the same changes.
void UploadJob::run()
{
    {
        BranchRef local(
            nimb_branch_manager_get_branch(session_->branch_mgr, task_->repo_id, "local"));
        if (!local) {
            nimb_warning("Failed to get branch local of repo %.8s.\n", task_->repo_id);
            fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
            return;
        }
        // Fixes the commit for this upload. The commit sent, the server's new head and the local
        // master all take their id from this copy.
        g_strlcpy(task_->head, local->commit_id, sizeof(task_->head));
    }
    if (!take_connection())
        return;
    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_CHECK);

    if (!compute_size_and_paths()) {
        fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return;
    }
    /* A commit that leaves the tree as master has it (its root equals
     * master's) has no objects or blocks to send; its commit still goes out
     * and the branch still moves. */
    bool same_root = strcmp(local_->root_id, master_->root_id) == 0;
    // Started after the size walk has finished, so the two walks do not overlap. Starting it this
    // early lets it run during the permission, quota, commit and fs requests below.
    if (!same_root)
        block_walk_ = std::async(std::launch::async, [this] { return compute_block_list(); });
    mark_paths(SYNC_STATUS_SYNCING);
    if (http_check_permission(task_, conn_, "upload") < 0) {
        nimb_warning("Upload permission denied for repo %.8s on server %s.\n", task_->repo_id,
                     task_->host);
        return;
    }
    nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "delta=%li\n", (long) delta_);
    if (http_check_quota(task_, conn_, delta_) < 0) {
        nimb_warning("Not enough quota for repo %.8s on server %s.\n", task_->repo_id, task_->host);
        return;
    }
    // Cancellation is checked between steps, and a canceled job returns without setting an error
    // here.
    if (canceled())
        return;

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_COMMIT);
    if (!send_commit()) {
        nimb_warning("Failed to send head commit for repo %.8s.\n", task_->repo_id);
        return;
    }
    if (canceled())
        return;

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_FS);
    if (!same_root) {
        if (!check_ids("check-fs", fs_ids_, &needed_fs_)) {
            if (!canceled())
                nimb_warning("Failed to check fs list for repo %.8s.\n", task_->repo_id);
            return;
        }
        task_->n_fs_objs = (int) needed_fs_.size();
        if (!send_fs_objects()) {
            if (!canceled())
                nimb_warning("Failed to send fs objects for repo %.8s.\n", task_->repo_id);
            return;
        }
    }

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_BLOCK);
    if (!same_root) {
        // get() waits for the walk to finish and makes its writes to block_ids_ visible to this
        // thread. It may be called once, and just when the walk was started, which is why it sits
        // under the same same_root test.
        if (!block_walk_.get()) {
            nimb_warning("Failed to calculate block list for repo %.8s.\n", task_->repo_id);
            fail(SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
            return;
        }
        if (!check_ids("check-blocks", block_ids_, &needed_blocks_)) {
            if (!canceled())
                nimb_warning("Failed to check block list for repo %.8s.\n", task_->repo_id);
            return;
        }
        task_->n_blocks = (int) needed_blocks_.size();
        nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "%d blocks to send for %s:%s.\n", task_->n_blocks,
                      task_->host, task_->repo_id);
        // Walking backwards while prepending gives a list in the original order without searching
        // for its tail at each step. The nodes point into the strings of needed_blocks_, so that
        // vector must not change until the send has returned; g_list_free() releases the nodes and
        // not the strings.
        GList *list = NULL;
        for (auto it = needed_blocks_.rbegin(); it != needed_blocks_.rend(); ++it)
            list = g_list_prepend(list, (gpointer) it->c_str());
        int rc = multi_threaded_send_blocks(task_, list);
        g_list_free(list);
        if (rc < 0 || canceled())
            return;
    }

    transition_state(task_, task_->state, HTTP_TASK_RT_STATE_UPDATE_BRANCH);
    if (!update_server_branch()) {
        nimb_warning("Failed to update branch of repo %.8s.\n", task_->repo_id);
        return;
    }
    update_master();
    mark_paths(SYNC_STATUS_SYNCED);
}

} // namespace

// The job is a temporary, so its destructor, with the wait for the helper walk, has finished
// before the task is returned. The task outlives the job and carries its state to whoever receives
// the result.
void *http_upload_thread(void *vdata)
{
    auto *task = static_cast<HttpTxTask *>(vdata);
    UploadJob(task).run();
    return task;
}
