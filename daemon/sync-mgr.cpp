/* The sync manager. See sync-mgr.h.
 *
 * DESIGN: the manager's state (the SyncInfo table and records, the tasks,
 * running_task_count, commit_in_progress, auto_sync_enabled) changes only on
 * the event-loop thread, and every change is made under `priv->lock`, so the
 * loop reads it without the lock and other threads read it under the lock
 * and take copies (nimb_sync_manager_get_sync_info, the path status facts).
 * Requests of other threads that change state (the user's sync request,
 * cancel, the auto-sync switch) are posted to the loop as a cross-thread
 * event and wait for their answer there; on the loop thread itself they run
 * at once. Three writes come from other threads, each under the lock: a
 * task's error id (file sync errors are reported from any thread; the field
 * is also atomic), and the multipart fields set by the commit job and the
 * block upload. The lock is a leaf: it is never held while calling another
 * manager, a request or a job. The server-state table has its own mutex
 * (server-checks.cpp), the path statuses theirs (sync-status-tree.cpp), the
 * confirmation answers `delete_confirmations_lock`. A task holds a
 * reference to its library record; a task is freed only on the loop, when
 * the next task of its library replaces it or the manager is freed, and a
 * pending step (commit job, head check, block removal) always belongs to a
 * running task, which no new task replaces. */
#include "sync-mgr.h"

#include "block-mgr.h"
#include "branch-mgr.h"
#include "clone-mgr.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "log.h"
#include "mq-mgr.h"
#include "nimbrel-config.h"
#include "nimbrel-error.h"
#include "session-record.h"
#include "owned.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "sync-error.h"
#include "sync-status-tree.h"
#include "utils.h"
#include "wt-monitor.h"

#include <jansson.h>
#include <pthread.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A limit for starts that go through is_due. Manual syncs, commits for worktree changes and tasks
// with an open delete question do not ask it, so more than five tasks can run at once.
#define MAX_RUNNING_SYNC_TASKS 5
#define DEFAULT_SYNC_INTERVAL 30
#define CHANGE_SETTLE_SECONDS 2
// Compared with ">" in pulse_one: the counter has to reach 3 before the pulse passes a library
// over. A manual request does not look at the counter.
#define PERM_ERROR_STOP_COUNT 2
// Compared with "==" in end_task, so error_latched turns on at the third failure since the last
// task that ended without one.
#define ERROR_LATCH_COUNT 3
/* The error code of a sync request for a library whose folder is gone. */
#define ERR_WORKTREE_MISSING 512

struct SyncMgrPriv {
    // Not recursive: set_state and end_task take it themselves, so their callers must not hold it.
    std::mutex lock;
    pthread_t loop_thread{};
    // Until nimb_sync_manager_start sets this, loop_thread has no meaning and on_loop_thread
    // answers true for any caller.
    bool loop_known = false;
    uint32_t request_event = 0;
    // Makes nimb_sync_manager_stop do its work once, although nimb_sync_manager_free calls it
    // again.
    bool started = false;
};

namespace
{

// Indexed directly by the SYNC_STATE_ value, so the words must stay in the order of the enum. A
// new state without a word would leave a null pointer here, which log_transition would hand to a
// "%s".
const char *const state_words[SYNC_STATE_NUM] = {
    "synchronized", "committing", "initializing", "downloading",    "merging",
    "uploading",    "error",      "canceled",     "cancel pending",
};

// A "download-head" property with this value is treated in sync_repo_v2 like an absent one.
const char ZERO_ID[] = "0000000000000000000000000000000000000000";

gint64 now_seconds()
{
    return g_get_real_time() / G_USEC_PER_SEC;
}

// A missing name becomes an empty string, so callers can pass c_str() to a format without a null
// check.
std::string repo_name(NimbRepo *repo)
{
    GStr name(nimb_repo_get_name(repo));
    return name ? name.get() : "";
}

/* ---- running requests on the loop ---- */

struct LoopRequest {
    // The request lives on the stack of the waiting thread and the event carries a bare pointer to
    // it. It stays valid because run_on_loop does not return before `done` is set.
    std::function<void()> fn;
    std::mutex m;
    std::condition_variable cv;
    // Lets the waiter tell a real answer from a spurious wakeup, and covers a loop that finishes
    // before the waiter starts to wait.
    bool done = false;
};

void on_loop_request(CEvent *event, void *)
{
    auto *req = static_cast<LoopRequest *>(event->data);
    req->fn();
    // The flag is set and the waiter notified while `m` is held. The waiter cannot leave its wait
    // until `m` is free, so it cannot destroy the request, and the condition variable in it, while
    // notify_all still runs.
    std::lock_guard<std::mutex> lock(req->m);
    req->done = true;
    req->cv.notify_all();
}

bool on_loop_thread(NimbSyncManager *mgr)
{
    return !mgr->priv->loop_known || pthread_equal(pthread_self(), mgr->priv->loop_thread);
}

/* Runs fn on the event-loop thread and returns once it has run. */
void run_on_loop(NimbSyncManager *mgr, const std::function<void()> &fn)
{
    // A request posted from the loop thread would wait for an event that only this same thread can
    // deliver, and so would block forever. It is run in place instead, as it is when there is no
    // event manager.
    if (on_loop_thread(mgr) || !mgr->session->ev_mgr) {
        fn();
        return;
    }
    LoopRequest req;
    req.fn = fn;
    cevent_manager_add_event(mgr->session->ev_mgr, mgr->priv->request_event, &req);
    std::unique_lock<std::mutex> lock(req.m);
    req.cv.wait(lock, [&] { return req.done; });
}

/* ---- records ---- */

SyncInfo *lookup_info(NimbSyncManager *mgr, const char *repo_id)
{
    // Gives the live record, not a copy. Off the loop thread the caller must hold the lock for the
    // lookup and for as long as it uses the result.
    return static_cast<SyncInfo *>(g_hash_table_lookup(mgr->sync_info_table, repo_id));
}

/* Loop thread. */
SyncInfo *get_or_create_info(NimbSyncManager *mgr, const char *repo_id)
{
    // This lookup needs no lock because records are inserted on this thread alone. The insert
    // below does, since other threads may be searching the table.
    SyncInfo *info = lookup_info(mgr, repo_id);
    if (info)
        return info;
    info = g_new0(SyncInfo, 1);
    g_strlcpy(info->repo_id, repo_id, sizeof(info->repo_id));
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    // The key is the id inside the record itself. The table is therefore created without a key
    // destructor, and the key lives exactly as long as its value.
    g_hash_table_insert(mgr->sync_info_table, info->repo_id, info);
    return info;
}

// Accepts null because create_sync_task passes the previous task, which does not exist on a
// library's first sync.
void sync_task_free(SyncTask *task)
{
    if (!task)
        return;
    // The timer carries the task as its callback data, so it has to go before the task's memory
    // does.
    nimb_timer_free(&task->commit_retry_timer);
    nimb_repo_unref(task->repo);
    g_free(task);
}

// The value destructor of sync_info_table. It is meant for live records; copies handed to callers
// go through sync_info_free, since their task owns no timer and no library reference.
void free_info(gpointer vinfo)
{
    auto *info = static_cast<SyncInfo *>(vinfo);
    sync_task_free(info->current_task);
    g_free(info);
}

int task_error(SyncTask *task)
{
    return g_atomic_int_get(&task->error);
}

// The commit id is copied before the branch reference is given back, as the branch may be freed
// then. A missing branch gives an empty string, which callers must test for.
std::string branch_head(NimbSyncManager *mgr, const char *repo_id, const char *name)
{
    NimbBranch *b = nimb_branch_manager_get_branch(mgr->session->branch_mgr, repo_id, name);
    if (!b)
        return "";
    std::string id = b->commit_id;
    nimb_branch_unref(b);
    return id;
}

// Like branch_head, but for whichever branch the library's head points to; empty when there is no
// head.
std::string head_branch_commit(NimbRepo *repo)
{
    NimbBranch *head = nimb_repo_get_head(repo);
    if (!head)
        return "";
    std::string id = head->commit_id;
    nimb_branch_unref(head);
    return id;
}

// Wider than its name: a full quota and the limit on the number of files count as well. Errors
// listed here raise perm_error_count, which makes the pulse stop retrying the library.
bool is_perm_error(int error)
{
    return error == SYNC_ERROR_ID_FOLDER_PERM_DENIED || error == SYNC_ERROR_ID_PERM_NOT_SYNCABLE ||
           error == SYNC_ERROR_ID_ACCESS_DENIED || error == SYNC_ERROR_ID_NO_WRITE_PERMISSION ||
           error == SYNC_ERROR_ID_QUOTA_FULL || error == SYNC_ERROR_ID_FILES_LIMIT;
}

/* ---- task states ---- */

void log_transition(SyncTask *task, int new_state)
{
    std::string name = repo_name(task->repo);
    int error = task_error(task);
    // nimb_sync_manager_set_task_error_code records a file's error without ending the task, so a
    // task can move on, and even finish normally, with an error id set.
    if (error != SYNC_ERROR_ID_NO_ERROR)
        nimb_message("Repo '%s' sync is finished but with error: %s\n", name.c_str(),
                     sync_error_id_to_str(error));
    nimb_message("Repo '%s' sync state transition from '%s' to '%s'.\n", name.c_str(),
                 state_words[task->state], state_words[new_state]);
}

/* Moves a running task to a state that is not an end. */
void set_state(SyncTask *task, int new_state)
{
    if (task->state == new_state)
        return;
    // A new task starts out as DONE, so DONE to INIT is the start of a routine head check. It
    // recurs for idle libraries and is left out of the log, as is the way back from INIT in
    // transition_to_synchronized.
    if (!(task->state == SYNC_STATE_DONE && new_state == SYNC_STATE_INIT))
        log_transition(task, new_state);
    std::lock_guard<std::mutex> lock(task->mgr->priv->lock);
    task->state = new_state;
}

// The one place where a task stops counting as running. It must run once per task, or
// running_task_count would drift; the callers guard this by returning early when the task is
// already in their end state. The task's memory stays in current_task, so its last state and error
// can still be read.
void end_task(SyncTask *task, int new_state, bool failed)
{
    NimbSyncManager *mgr = task->mgr;
    SyncInfo *info = task->info;
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    task->state = new_state;
    info->in_sync = FALSE;
    mgr->running_task_count--;
    // Three failures in a row with SYNC_ERROR_ID_ACCESS_DENIED leave error_count at 3,
    // error_latched on and perm_error_count at 3, which is above PERM_ERROR_STOP_COUNT. From then
    // on the pulse leaves the library alone.
    if (failed) {
        info->error_count++;
        if (info->error_count == ERROR_LATCH_COUNT)
            info->error_latched = TRUE;
        if (is_perm_error(task_error(task)))
            info->perm_error_count++;
    } else if (info->error_count > 0) {
        // A canceled task comes through here too, because cancel_end passes failed as false. A
        // cancel therefore wipes the failure history just as a success does.
        info->error_count = 0;
        info->error_latched = FALSE;
        info->perm_error_count = 0;
    }
}

void set_task_error(SyncTask *task, int error)
{
    g_return_if_fail(error >= 0 && error < N_SYNC_ERROR_ID);
    // A task that has already failed keeps its first error and is not ended a second time.
    if (task->state == SYNC_STATE_ERROR)
        return;
    std::string name = repo_name(task->repo);
    nimb_message("Repo '%s' sync state transition from %s to '%s': '%s'.\n", name.c_str(),
                 state_words[task->state], state_words[SYNC_STATE_ERROR],
                 sync_error_id_to_str(error));
    // Stored before end_task, which reads it back to decide whether this counts as a permission
    // failure.
    g_atomic_int_set(&task->error, error);
    end_task(task, SYNC_STATE_ERROR, true);
    // Just errors that concern the library as a whole are announced here, hence the null path.
    if (sync_error_level(error) == SYNC_ERROR_LEVEL_REPO)
        send_file_sync_error_notification(task->info->repo_id, name.c_str(), NULL, error);
}

void cancel_end(SyncTask *task)
{
    if (task->state == SYNC_STATE_CANCELED)
        return;
    log_transition(task, SYNC_STATE_CANCELED);
    end_task(task, SYNC_STATE_CANCELED, false);
}

// Declared early because commit_repo and transition_to_synchronized reach each other: a multipart
// upload goes back to a commit after each part.
void commit_repo(SyncTask *task);

/* Queues "sync.done" or "sync.multipart_upload" for the newest commit of
 * the library's head that is not a plain merge. */
void notify_sync(SyncTask *task, bool multipart)
{
    NimbrelSession *session = task->mgr->session;
    // An unset option is written back as "on" and the notification goes out. Any other value than
    // "on" silences it.
    GStr value(nimbrel_session_config_get_string(session, KEY_NOTIFY_SYNC));
    if (!value)
        nimbrel_session_config_set_string(session, KEY_NOTIFY_SYNC, "on");
    else if (strcmp(value.get(), "on") != 0)
        return;

    NimbRepo *repo = task->repo;
    std::string head = head_branch_commit(repo);
    if (head.empty())
        return;
    struct Found {
        NimbCommit *commit = NULL;
    } found;
    gboolean ok = nimb_commit_manager_traverse_commit_tree_truncated(
        session->commit_mgr, repo->id, repo->version, head.c_str(),
        [](NimbCommit *commit, void *data, gboolean *stop) -> gboolean {
            auto *f = static_cast<Found *>(data);
            // Passes over a commit that has a second parent, is marked new_merge and has no
            // conflict. A merge with a conflict is accepted, and so is one without the new_merge
            // mark.
            if (!commit->second_parent_id || !commit->new_merge || commit->conflict) {
                // The reference keeps the commit alive after the traversal. Each way out below,
                // the failed traversal included, has to give it back.
                f->commit = nimb_commit_ref(commit);
                *stop = TRUE;
            }
            return TRUE;
        },
        &found, FALSE);
    if (!ok) {
        nimb_warning("Failed to traverse commit tree of %.8s.\n", repo->id);
        if (found.commit)
            nimb_commit_unref(found.commit);
        return;
    }
    if (!found.commit)
        return;
    std::string name = repo_name(repo);
    GStr content(nimb_mq_format_sync_done(name.c_str(), repo->id, found.commit->commit_id,
                                          found.commit->parent_id ? found.commit->parent_id : "",
                                          found.commit->desc));
    nimb_mq_manager_publish_notification(
        session->mq_mgr, multipart ? NIMB_MQ_TYPE_MULTIPART_UPLOAD : NIMB_MQ_TYPE_SYNC_DONE,
        content.get());
    nimb_commit_unref(found.commit);
}

// The normal way out of a task, though not necessarily its end. While a multipart upload still has
// parts to commit, the same task goes back to commit_repo and keeps its in_sync flag and its place
// in running_task_count.
void transition_to_synchronized(SyncTask *task)
{
    // Read first, since commit_repo and end_task overwrite the state that decides about the
    // notification and the log line.
    int from = task->state;
    if (from == SYNC_STATE_DONE)
        return;
    NimbSyncManager *mgr = task->mgr;
    SyncInfo *info = task->info;
    bool multipart;
    {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        multipart = info->multipart_upload && !info->last_part_committed;
    }
    // INIT with `uploaded` is the head check that follows an upload, and GET_DATA is a finished
    // download. A commit that found nothing or a plain head check moved no data and sends no
    // notification.
    if ((from == SYNC_STATE_INIT && task->uploaded) || from == SYNC_STATE_GET_DATA)
        notify_sync(task, multipart);
    if (multipart) {
        // One round of a multipart upload goes COMMIT, PUT_DATA, INIT and then back to COMMIT from
        // here. It stops once nimb_sync_manager_set_last_part_committed has been called.
        commit_repo(task);
        return;
    }
    if (from != SYNC_STATE_INIT)
        log_transition(task, SYNC_STATE_DONE);
    end_task(task, SYNC_STATE_DONE, false);
    // Cleared so that the next large upload starts from zero; nimb_sync_manager_start_multipart
    // does nothing while multipart_upload is still set.
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    info->multipart_upload = FALSE;
    info->total_bytes = 0;
    info->uploaded_bytes = 0;
    info->last_part_committed = FALSE;
}

/* ---- creating tasks ---- */

SyncTask *create_sync_task(NimbSyncManager *mgr, NimbRepo *repo, bool manual, bool initial)
{
    // The library must have no running task, because its previous task is freed below. pulse_one
    // and nimb_sync_manager_add_sync_task make sure of that by testing in_sync first.
    SyncInfo *info = get_or_create_info(mgr, repo->id);
    auto *task = g_new0(SyncTask, 1);
    task->mgr = mgr;
    task->info = info;
    task->user_requested = manual;
    task->first_commit_after_watch = initial;
    task->state = SYNC_STATE_DONE;
    task->error = SYNC_ERROR_ID_NO_ERROR;
    task->repo = nimb_repo_ref(repo);
    GStr url(nimb_repo_get_server_url(repo));
    task->http_version = url ? server_checks_get_http_version(mgr->server_checks, url.get()) : 0;
    // Stamped when the task starts, not when it ends. The interval thus runs from the start, and a
    // task that fails at once is not due again on the next pulse.
    g_atomic_int_set(&repo->last_sync_time, (int) now_seconds());
    SyncTask *old;
    {
        // The pointer, the count and in_sync change together, so a reader holding the lock sees
        // either the old task or the new running one.
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        mgr->running_task_count++;
        old = info->current_task;
        info->current_task = task;
        info->in_sync = TRUE;
    }
    // Freed after the lock is released, since this calls into the timer and library code. Other
    // threads reach a task through current_task under the lock, so none can find the old one any
    // more.
    sync_task_free(old);
    return task;
}

/* ---- the steps of a task ---- */

struct TransferArgs {
    // Owned copies of the library's strings. The struct has to outlive the transfer call that is
    // given the raw pointers.
    GStr transfer_url;
    GStr token;
    gboolean direct;
};

TransferArgs transfer_args(NimbRepo *repo)
{
    TransferArgs a;
    a.transfer_url.reset(nimb_repo_get_transfer_url(repo));
    a.token.reset(nimb_repo_get_token(repo));
    a.direct = repo->direct_fileserver;
    return a;
}

void start_upload(SyncTask *task)
{
    NimbRepo *repo = task->repo;
    TransferArgs a = transfer_args(repo);
    GError *error = NULL;
    // Success here means that the transfer was accepted. Its outcome arrives later in
    // on_repo_http_uploaded, which carries the task on.
    if (http_tx_manager_add_upload(task->mgr->session->http_tx_mgr, repo->id, repo->version,
                                   a.transfer_url.get(), a.token.get(), task->http_version,
                                   a.direct, &error) < 0) {
        nimb_warning("Failed to start http upload: %s\n", error ? error->message : "");
        g_clear_error(&error);
        // Every failure to start is reported under this one id; the actual reason is in the log
        // line above.
        set_task_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return;
    }
    // Set once the transfer exists, because a cancel uses PUT_DATA or GET_DATA to choose which
    // transfer to stop.
    set_state(task, SYNC_STATE_PUT_DATA);
}

// `head` is either the server head that check_head_commit_done has just received or the
// "download-head" of an unfinished download. The outcome arrives in on_repo_http_fetched.
void start_fetch(SyncTask *task, const char *head)
{
    NimbRepo *repo = task->repo;
    TransferArgs a = transfer_args(repo);
    GStr email(nimb_repo_get_email(repo));
    GStr username(nimb_repo_get_username(repo));
    std::string name = repo_name(repo);
    GError *error = NULL;
    if (http_tx_manager_add_download(task->mgr->session->http_tx_mgr, repo->id, repo->version,
                                     a.transfer_url.get(), a.token.get(), head, FALSE, NULL, NULL,
                                     task->http_version, email.get(), username.get(), a.direct,
                                     name.c_str(), &error) < 0) {
        nimb_warning("Failed to start http download: %s.\n", error ? error->message : "");
        g_clear_error(&error);
        set_task_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return;
    }
    set_state(task, SYNC_STATE_GET_DATA);
}

void remove_repo_now(NimbSyncManager *mgr, NimbRepo *repo)
{
    nimb_repo_manager_del_repo(mgr->session->repo_mgr, repo);
}

void on_repo_deleted_on_server(SyncTask *task)
{
    NimbRepo *repo = task->repo;
    std::string name = repo_name(repo);
    // The task is ended before the library is removed, so in_sync and the running count are
    // settled by then. The task's own reference keeps `repo` usable for the lines after that.
    set_task_error(task, SYNC_ERROR_ID_SERVER_REPO_DELETED);
    nimb_warning("repo %s(%.8s) not found on server\n", name.c_str(), repo->id);
    // With this option set, the library stays on this machine and just shows the error.
    if (nimbrel_session_config_get_allow_repo_not_found_on_server(task->mgr->session))
        return;
    nimb_message("remove repo %s(%.8s) since it's deleted on relay\n", name.c_str(), repo->id);
    remove_repo_now(task->mgr, repo);
}

/* ---- removing local blocks after a sync ---- */

struct RemoveBlocksJob {
    // Points at the running task without owning it. The task stays in INIT until
    // remove_repo_blocks_done, so no new task can replace and free it meanwhile.
    SyncTask *task;
    NimbrelSession *session;
    std::string repo_id;
    int version;
};

// Runs on a job thread after the head check has found the local head equal to the server's. The
// local blocks are dropped then, apart from those that files in the locked set still refer to.
void *remove_repo_blocks(void *vdata)
{
    auto *job = static_cast<RemoveBlocksJob *>(vdata);
    NimbrelSession *session = job->session;
    const char *repo_id = job->repo_id.c_str();
    std::set<std::string> kept;
    LockedFileSet *set = nimb_repo_manager_get_locked_file_set(session->repo_mgr, repo_id);
    if (set) {
        GHashTableIter iter;
        gpointer key, value;
        g_hash_table_iter_init(&iter, set->locked_files);
        while (g_hash_table_iter_next(&iter, &key, &value)) {
            auto *file = static_cast<LockedFile *>(value);
            // Entries with another operation contribute no blocks to keep.
            if (strcmp(file->operation, "update") != 0)
                continue;
            NimbFile *f = nimb_fs_manager_get_nimbrel(session->fs_mgr, repo_id, 1, file->file_id);
            if (!f) {
                nimb_warning("Failed to find file %s in repo %.8s.\n", (char *) key, repo_id);
                continue;
            }
            for (guint32 i = 0; i < f->n_blocks; i++)
                kept.insert(f->blk_sha1s[i]);
            nimbrel_unref(f);
        }
        locked_file_set_free(set);
    }
    // With nothing to keep, the whole store goes in one call and the walk over the single blocks
    // is not needed.
    if (kept.empty()) {
        nimb_block_manager_remove_store(session->block_mgr, repo_id);
        return job;
    }
    // Ids are collected first and removed after the walk, so the store does not change under the
    // iteration. With a and b kept and a, b and c stored, `drop` ends up holding c.
    struct Walk {
        std::set<std::string> *kept;
        std::vector<std::string> drop;
    } walk{&kept, {}};
    nimb_block_manager_foreach_block(
        session->block_mgr, repo_id, job->version,
        [](const char *, int, const char *block_id, void *data) -> gboolean {
            auto *w = static_cast<Walk *>(data);
            if (!w->kept->count(block_id))
                w->drop.emplace_back(block_id);
            return TRUE;
        },
        &walk);
    for (const auto &id : walk.drop)
        nimb_block_manager_remove_block(session->block_mgr, repo_id, job->version, id.c_str());
    return job;
}

/* ---- the head check ---- */

/* A library removed while one of its task's steps ran (the pulse found its
 * folder gone) is removed once that step ends. */
bool step_ended_on_deleted_repo(SyncTask *task)
{
    // A true result means the task has ended and the library is being removed, so the caller has
    // to return without starting another step.
    if (!task->repo->marked_deleted)
        return false;
    cancel_end(task);
    remove_repo_now(task->mgr, task->repo);
    return true;
}

// Back on the loop. The result of the removal is not looked at: the library is already in step
// with the server, and the blocks are local storage.
void remove_repo_blocks_done(void *vdata)
{
    auto *job = static_cast<RemoveBlocksJob *>(vdata);
    if (!step_ended_on_deleted_repo(job->task))
        transition_to_synchronized(job->task);
    delete job;
}

// Decides how a head check goes on. A failed check, a missing branch, or a damaged or deleted
// library on the server ends the task. A server head other than the local one starts a download,
// and an equal one leads to the block cleanup and then to the end.
void check_head_commit_done(HttpHeadCommit *result, void *vdata)
{
    auto *task = static_cast<SyncTask *>(vdata);
    NimbSyncManager *mgr = task->mgr;
    SyncInfo *info = task->info;
    NimbRepo *repo = task->repo;
    if (step_ended_on_deleted_repo(task))
        return;
    if (!result->check_success) {
        set_task_error(task, result->error_code);
        return;
    }
    {
        // These three are read by other threads through nimb_sync_manager_get_sync_info and the
        // path status facts, hence the lock around plain assignments.
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        info->deleted_on_server = result->is_deleted;
        info->damaged_on_server = result->is_corrupt;
        g_strlcpy(info->head_commit, result->head_commit, sizeof(info->head_commit));
    }
    std::string local = branch_head(mgr, repo->id, "local");
    std::string master = branch_head(mgr, repo->id, "master");
    std::string name = repo_name(repo);
    if (local.empty() || master.empty()) {
        nimb_warning("[sync-mgr] Branch %s not found for repo %s(%.8s).\n",
                     local.empty() ? "local" : "master", name.c_str(), repo->id);
        set_task_error(task, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
        return;
    }
    if (result->is_corrupt) {
        set_task_error(task, SYNC_ERROR_ID_SERVER_REPO_CORRUPT);
        return;
    }
    if (result->is_deleted) {
        on_repo_deleted_on_server(task);
        return;
    }
    // Local commits are uploaded before a head check is reached, so a different head here means
    // that the server has something to fetch, for instance after another client's upload.
    if (strcmp(result->head_commit, local.c_str()) != 0) {
        start_fetch(task, result->head_commit);
        return;
    }
    GStr blocks(g_build_filename(mgr->session->nimb_dir, "storage", "blocks", repo->id, NULL));
    // Without a block folder there is nothing to clean up and no job is needed.
    if (!g_file_test(blocks.get(), G_FILE_TEST_IS_DIR)) {
        transition_to_synchronized(task);
        return;
    }
    nimb_message("Removing blocks for repo %s(%.8s).\n", name.c_str(), repo->id);
    auto *job = new RemoveBlocksJob{task, mgr->session, repo->id, repo->version};
    if (nimb_job_manager_schedule_job(mgr->session->job_mgr, remove_repo_blocks,
                                      remove_repo_blocks_done, job) < 0) {
        // Not treated as a sync error: the blocks simply stay on disk and the task ends as
        // synchronized.
        delete job;
        transition_to_synchronized(task);
    }
}

// Reached from the pulse with a fresh task, from commit_job_done when nothing had changed, and
// after an upload. The answer comes to check_head_commit_done.
void check_head_commit(SyncTask *task)
{
    NimbRepo *repo = task->repo;
    TransferArgs a = transfer_args(repo);
    if (http_tx_manager_check_head_commit(task->mgr->session->http_tx_mgr, repo->id, repo->version,
                                          a.transfer_url.get(), a.token.get(), a.direct,
                                          check_head_commit_done, task) < 0) {
        set_task_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
        return;
    }
    set_state(task, SYNC_STATE_INIT);
}

/* ---- commits ---- */

struct CommitJobResult {
    // Made by commit_repo, filled in by the job thread and deleted in commit_job_done.
    SyncTask *task;
    gboolean changed;
    gboolean success;
};

// Runs on a job thread, so it leaves the task's state alone and reports through `changed` and
// `success`. The loop acts on them in commit_job_done.
void *commit_job(void *vdata)
{
    auto *res = static_cast<CommitJobResult *>(vdata);
    SyncTask *task = res->task;
    NimbRepo *repo = task->repo;
    res->changed = TRUE;
    res->success = TRUE;
    // No commit is made for a library on its way out. commit_job_done tests the same flag first
    // and removes the library there.
    if (repo->marked_deleted) {
        res->changed = FALSE;
        res->success = FALSE;
        return res;
    }
    GError *error = NULL;
    char *commit_id =
        nimb_repo_index_commit(repo, task->user_requested, task->first_commit_after_watch, &error);
    // Three outcomes: an id means a new commit, no id with an error means failure, and no id
    // without an error means that there was nothing to commit.
    if (commit_id) {
        g_free(commit_id);
    } else if (error) {
        std::string name = repo_name(repo);
        nimb_warning("[Sync mgr] Failed to commit to repo %s(%.8s).\n", name.c_str(), repo->id);
        g_clear_error(&error);
        res->success = FALSE;
    } else {
        res->changed = FALSE;
    }
    /* A whole-tree commit of a large library frees its index and walk here. */
    nimb_util_release_free_memory();
    return res;
}

/* Counts the files the upload of every local commit not yet on the server
 * would delete: a text for the confirmation message when they reach the
 * threshold, else an empty string. */
struct DeletedFiles {
    int count = 0;
    // Name of the first deleted file without its folders, shown in the confirmation message.
    std::string first;
};

// "docs/2020/a.txt" gives "a.txt"; a path without a slash comes back whole.
std::string last_component(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Compares the tree of the master branch with that of the local branch, so the deletions of all
// commits waiting for upload are counted together. When a branch or commit cannot be loaded it
// returns false and leaves `out` as it was.
bool exceed_max_deleted_files(NimbSyncManager *mgr, NimbRepo *repo, DeletedFiles *out)
{
    NimbrelSession *session = mgr->session;
    std::string name = repo_name(repo);
    std::string local = branch_head(mgr, repo->id, "local");
    if (local.empty()) {
        nimb_warning("No local branch found for repo %s(%.8s).\n", name.c_str(), repo->id);
        return false;
    }
    std::string master = branch_head(mgr, repo->id, "master");
    if (master.empty()) {
        nimb_warning("No master branch found for repo %s(%.8s).\n", name.c_str(), repo->id);
        return false;
    }
    NimbCommit *local_head =
        nimb_commit_manager_get_commit(session->commit_mgr, repo->id, repo->version, local.c_str());
    if (!local_head) {
        nimb_warning("Failed to get head of local branch for repo %s.\n", repo->id);
        return false;
    }
    NimbCommit *master_head = nimb_commit_manager_get_commit(session->commit_mgr, repo->id,
                                                             repo->version, master.c_str());
    if (!master_head) {
        nimb_warning("Failed to get head of master branch for repo %s.\n", repo->id);
        nimb_commit_unref(local_head);
        return false;
    }
    GList *results = NULL;
    diff_commit_roots(repo->id, repo->version, master_head->root_id, local_head->root_id, &results,
                      TRUE);
    /* The diff prepends: walk the entries in the order it found them. */
    results = g_list_reverse(results);
    DeletedFiles d;
    for (GList *p = results; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_DELETED) {
            if (d.count == 0)
                d.first = last_component(de->name);
            d.count++;
        } else if (de->status == DIFF_STATUS_DIR_DELETED) {
            // A deleted folder is a single entry in the diff, so the files below it are counted
            // one by one. They are looked up in the master tree, because the local one no longer
            // has the folder. Two deleted files and a deleted folder with 30 files make 32; a
            // folder holding just empty subfolders adds 0.
            DeletedFiles in_dir;
            int rc = nimb_fs_manager_traverse_path(
                session->fs_mgr, repo->id, repo->version, master_head->root_id, de->name,
                [](NimbFsManager *, const char *path, NimbDirEntry *dent, void *data,
                   gboolean *) -> gboolean {
                    auto *c = static_cast<DeletedFiles *>(data);
                    if (S_ISREG(dent->mode)) {
                        if (c->count == 0)
                            c->first = last_component(path);
                        c->count++;
                    }
                    return TRUE;
                },
                &in_dir);
            if (rc == 0) {
                // The folder supplies the name for the message when no deleted file was found
                // before it.
                if (d.count == 0 && in_dir.count > 0)
                    d.first = in_dir.first;
                d.count += in_dir.count;
            }
        }
    }
    g_list_free_full(results, (GDestroyNotify) diff_entry_free);
    nimb_commit_unref(local_head);
    nimb_commit_unref(master_head);
    *out = d;
    // The threshold itself already triggers the question: with a threshold of 100, 99 deletions
    // pass and 100 do not.
    return d.count >= session->delete_confirm_threshold;
}

// Asks the user and ends the task; nothing waits in the background. `id` is the local head commit,
// and the answer must come back under the same id through nimb_sync_manager_add_del_confirmation,
// since upload_with_confirmation looks it up by that head.
void ask_delete_confirmation(SyncTask *task, const DeletedFiles &d, const std::string &id)
{
    NimbSyncManager *mgr = task->mgr;
    std::string name = repo_name(task->repo);
    // One less than the count, as the first file is named: 32 deletions read as that file and 31
    // others.
    GStr content(
        nimb_mq_format_del_confirmation(name.c_str(), d.first.c_str(), d.count - 1, id.c_str()));
    if (content)
        nimb_mq_manager_publish_notification(mgr->session->mq_mgr, NIMB_MQ_TYPE_DEL_CONFIRMATION,
                                             content.get());
    nimb_warning("Delete more than %d files, add delete confirmation.\n",
                 mgr->session->delete_confirm_threshold);
    {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        // This flag makes sync_repo_v2 start a task for the library on each pulse instead of once
        // per interval, so the user's answer takes effect quickly.
        task->info->awaiting_delete_confirmation = TRUE;
    }
    // Not one of the ids in is_perm_error, so repeated rounds without an answer do not make the
    // pulse give up.
    set_task_error(task, SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
}

void resync_repo(NimbSyncManager *mgr, NimbRepo *repo);

/* Uploads the local commits of a new task unless they delete too many files
 * and the user has not answered yet. -1 when the library was resynced. */
int upload_with_confirmation(SyncTask *task)
{
    NimbSyncManager *mgr = task->mgr;
    SyncInfo *info = task->info;
    NimbRepo *repo = task->repo;
    std::string local = branch_head(mgr, repo->id, "local");
    if (info->awaiting_delete_confirmation) {
        // -1 stands for no answer yet, 0 for uploading the deletions and 1 for dropping them and
        // resyncing.
        int resync = -1;
        {
            g_mutex_lock(&mgr->delete_confirmations_lock);
            gpointer key = NULL, value = NULL;
            if (g_hash_table_lookup_extended(mgr->delete_confirmations, local.c_str(), &key,
                                             &value)) {
                resync = *static_cast<int *>(value);
                // An answer is used up by its first reader, so it cannot approve a later upload.
                g_hash_table_remove(mgr->delete_confirmations, local.c_str());
            }
            g_mutex_unlock(&mgr->delete_confirmations_lock);
        }
        if (resync < 0) {
            // Still unanswered: the task ends with the same error as before,
            // awaiting_delete_confirmation stays set, and the next pulse looks again.
            set_task_error(task, SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
            return 0;
        }
        {
            std::lock_guard<std::mutex> lock(mgr->priv->lock);
            info->awaiting_delete_confirmation = FALSE;
        }
        if (resync == 0) {
            start_upload(task);
            return 0;
        }
        // The task has to be ended first, because resync_repo deletes the library it belongs to.
        set_task_error(task, SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
        resync_repo(mgr, repo);
        // Tells pulse_one not to subscribe to a library that has just been deleted.
        return -1;
    }
    DeletedFiles d;
    if (exceed_max_deleted_files(mgr, repo, &d)) {
        ask_delete_confirmation(task, d, local);
        return 0;
    }
    start_upload(task);
    return 0;
}

void commit_job_done(void *vdata)
{
    auto *res = static_cast<CommitJobResult *>(vdata);
    SyncTask *task = res->task;
    NimbSyncManager *mgr = task->mgr;
    {
        // The flag is released before any branch below runs. transition_to_synchronized may call
        // commit_repo for the next part of a multipart upload, which would otherwise take the slot
        // for busy and wait for its retry timer.
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        mgr->commit_in_progress = FALSE;
    }
    // Removal and cancel take precedence over the job's result. A commit that was made although
    // the task was canceled is not lost: sync_repo_v2 later finds master and local different and
    // uploads it.
    if (task->repo->marked_deleted) {
        cancel_end(task);
        remove_repo_now(mgr, task->repo);
    } else if (task->state == SYNC_STATE_CANCEL_PENDING) {
        cancel_end(task);
    } else if (!res->success) {
        set_task_error(task, SYNC_ERROR_ID_INDEX_ERROR);
    } else if (res->changed) {
        // The local head now differs from master, so the deletion check covers this commit and any
        // earlier ones not uploaded yet.
        DeletedFiles d;
        if (exceed_max_deleted_files(mgr, task->repo, &d))
            ask_delete_confirmation(task, d, head_branch_commit(task->repo));
        else
            start_upload(task);
    } else if (task->user_requested || task->first_commit_after_watch) {
        // A manual sync and the first commit after a watch starts also ask the server, even with
        // nothing to upload. Other commits without changes end here and leave the server to the
        // interval check in sync_repo_v2.
        check_head_commit(task);
    } else {
        transition_to_synchronized(task);
    }
    delete res;
}

int check_commit_state(void *vdata)
{
    auto *task = static_cast<SyncTask *>(vdata);
    // A return of 1 keeps the timer going for another try a second later.
    if (task->mgr->commit_in_progress)
        return 1;
    // Removed before commit_repo, which starts a new retry timer only if the task has none.
    nimb_timer_free(&task->commit_retry_timer);
    commit_repo(task);
    return 0;
}

// One commit job runs at a time across all libraries, with commit_in_progress as the slot. A task
// that finds it taken keeps its current state and tries again every second, while it goes on
// counting as running.
void commit_repo(SyncTask *task)
{
    NimbSyncManager *mgr = task->mgr;
    if (mgr->commit_in_progress) {
        if (!task->commit_retry_timer)
            task->commit_retry_timer = nimb_timer_new(check_commit_state, task, 1000);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        // Claimed before the job is scheduled and given back in commit_job_done, or below when
        // scheduling fails. If it stayed set, no library could commit again.
        mgr->commit_in_progress = TRUE;
    }
    set_state(task, SYNC_STATE_COMMIT);
    auto *res = new CommitJobResult{task, FALSE, FALSE};
    if (nimb_job_manager_schedule_job(mgr->session->job_mgr, commit_job, commit_job_done, res) <
        0) {
        delete res;
        {
            std::lock_guard<std::mutex> lock(mgr->priv->lock);
            mgr->commit_in_progress = FALSE;
        }
        set_task_error(task, SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
    }
}

/* ---- resync ---- */

void resync_repo(NimbSyncManager *mgr, NimbRepo *repo)
{
    // Replaces the local library by a fresh clone into the same folder. Everything the clone needs
    // is copied into locals first, because the library is deleted halfway through.
    NimbrelSession *session = mgr->session;
    std::string id = repo->id;
    int version = repo->version;
    std::string name = repo_name(repo);
    GStr token(nimb_repo_get_token(repo));
    GStr magic(nimb_repo_get_magic(repo));
    GStr worktree(nimb_repo_get_worktree(repo));
    GStr email(nimb_repo_get_email(repo));
    GStr username(nimb_repo_get_username(repo));
    GStr server_url(nimb_repo_get_server_url(repo));
    int enc_version = repo->enc_version;
    std::string random_key, salt, pwd_hash, algo, params, key_hex, iv_hex;
    {
        MutexGuard lock(&repo->lock);
        random_key = repo->random_key;
        salt = repo->salt;
        pwd_hash = repo->pwd_hash;
        algo = repo->pwd_hash_algo ? repo->pwd_hash_algo : "";
        params = repo->pwd_hash_params ? repo->pwd_hash_params : "";
        if (repo->encrypted) {
            char key[65], iv[33];
            // Version 1 keys have 16 bytes and give 32 hex digits, other versions have 32 bytes
            // and give 64. The buffers of 65 and 33 characters hold the longest text and its
            // terminator.
            rawdata_to_hex(repo->enc_key, key, enc_version == 1 ? 16 : 32);
            rawdata_to_hex(repo->enc_iv, iv, 16);
            key_hex = key;
            iv_hex = iv;
            memset(key, 0, sizeof(key));
        }
    }

    json_t *info = json_object();
    json_object_set_new(info, "is_readonly", json_integer(repo->is_readonly ? 1 : 0));
    json_object_set_new(info, "repo_salt", json_string(salt.c_str()));
    json_object_set_new(info, "server_url", json_string(server_url ? server_url.get() : ""));
    if (username)
        json_object_set_new(info, "username", json_string(username.get()));
    if (repo->encrypted) {
        json_object_set_new(info, "resync_enc_repo", json_integer(1));
        if (!algo.empty()) {
            json_object_set_new(info, "pwd_hash_algo", json_string(algo.c_str()));
            json_object_set_new(info, "pwd_hash_params", json_string(params.c_str()));
            json_object_set_new(info, "pwd_hash", json_string(pwd_hash.c_str()));
        }
    }
    char *more_info = json_dumps(info, 0);
    json_decref(info);

    // Libraries with an interval of their own are not watched, so there is a watch to drop only
    // when sync_interval is 0.
    if (repo->auto_sync && repo->sync_interval == 0)
        nimb_wt_monitor_unwatch_repo(session->wt_monitor, id.c_str());
    // Read before the deletion, like the strings above.
    gboolean encrypted = repo->encrypted;
    nimb_repo_manager_del_repo(session->repo_mgr, repo);
    // Written after the deletion and before the clone task is added, so the key is in place
    // whenever that task runs.
    if (encrypted)
        nimb_repo_manager_save_repo_enc_info(session->repo_mgr, id.c_str(), key_hex.c_str(),
                                             iv_hex.c_str());
    /* A clone task into the same folder takes the server's state and
     * creates the library anew. */
    GError *error = NULL;
    char *cloned = nimb_clone_manager_add_task(
        session->clone_mgr, id.c_str(), version, name.c_str(), token.get(), NULL, magic.get(),
        enc_version, random_key.c_str(), worktree.get(), email.get(), more_info, &error);
    // A null result need not come with an error, so the message has a fallback text.
    if (!cloned)
        nimb_warning("Failed to clone repo %s: %s\n", id.c_str(),
                     error ? error->message : "not added");
    g_free(cloned);
    g_clear_error(&error);
    free(more_info);
    // Overwrites the hex copy of the key before its memory is released; the stack buffer was
    // cleared above.
    std::fill(key_hex.begin(), key_hex.end(), '\0');
}

/* ---- the decision ---- */

bool is_due(NimbSyncManager *mgr, NimbRepo *repo)
{
    // A last_sync_time of 0 makes the library due at once, if a slot is free. With the interval of
    // 30 seconds and a last sync at 1000, 1030 is still too early and 1031 is due.
    int last = g_atomic_int_get(&repo->last_sync_time);
    return (last == 0 || last < now_seconds() - mgr->sync_interval) &&
           mgr->running_task_count < MAX_RUNNING_SYNC_TASKS;
}

// Picks at most one step, in a fixed order: resume an unfinished download, upload waiting commits,
// commit on request, commit worktree changes, and last ask the server. The library must not be in
// sync already. A return of -1 means a missing branch or a library that was resynced away; 0 does
// not say that a task was started.
int sync_repo_v2(NimbSyncManager *mgr, NimbRepo *repo, bool manual)
{
    std::string name = repo_name(repo);
    std::string master = branch_head(mgr, repo->id, "master");
    if (master.empty()) {
        nimb_warning("No master branch found for repo %s(%.8s).\n", name.c_str(), repo->id);
        return -1;
    }
    std::string local = branch_head(mgr, repo->id, "local");
    if (local.empty()) {
        nimb_warning("No local branch found for repo %s(%.8s).\n", name.c_str(), repo->id);
        return -1;
    }

    GStr download_head(
        nimb_repo_manager_get_repo_property(mgr->session->repo_mgr, repo->id, "download-head"));
    // An unfinished download comes before any commit or upload, and is continued with the head it
    // was started for.
    if (download_head && strcmp(download_head.get(), ZERO_ID) != 0) {
        if (manual || is_due(mgr, repo)) {
            SyncTask *task = create_sync_task(mgr, repo, manual, false);
            start_fetch(task, download_head.get());
        }
        return 0;
    }

    SyncInfo *info = get_or_create_info(mgr, repo->id);

    // The two branches differ while local commits have not reached the server. Nothing new is
    // committed until those are uploaded or the user has answered the delete question.
    if (master != local) {
        if (manual || is_due(mgr, repo) || info->awaiting_delete_confirmation) {
            SyncTask *task = create_sync_task(mgr, repo, manual, false);
            return upload_with_confirmation(task);
        }
        return 0;
    }

    if (manual) {
        // Manual syncs commit first. If that finds nothing, commit_job_done goes on to the head
        // check because user_requested is set.
        SyncTask *task = create_sync_task(mgr, repo, true, false);
        commit_repo(task);
        return 0;
    }

    WtStatus *status = nimb_wt_monitor_get_worktree_status(mgr->session->wt_monitor, repo->id);
    if (status) {
        // Taken before the commit starts and stored as last_check, so a change that arrives during
        // the commit compares as newer and is picked up afterwards.
        gint now = (gint) now_seconds();
        gint last_check = g_atomic_int_get(&status->last_check);
        gint last_changed = g_atomic_int_get(&status->last_changed);
        // A last_check of 0 means that no commit has been started for this watch yet.
        bool initial = last_check == 0;
        // The previous commit left part of its changes for later; that rest is taken without
        // waiting for the folder to settle.
        bool partial = !initial && g_atomic_int_get(&status->partial_commit);
        // With last_check at 100 and a change at 105, a pulse at 106 waits and one at 107 commits.
        // Each further change moves last_changed on and the wait starts over. The ">=" also
        // catches a change in the same second as the last check.
        bool settled = !initial && !partial && last_changed != 0 && last_changed >= last_check &&
                       now - last_changed >= CHANGE_SETTLE_SECONDS;
        if (initial || partial || settled) {
            SyncTask *task = create_sync_task(mgr, repo, false, initial);
            repo->partial_commit_mode = TRUE;
            commit_repo(task);
            // Continuing a partial commit leaves last_check alone, so a change reported between
            // two parts still counts as newer than it.
            if (!partial)
                g_atomic_int_set(&status->last_check, now);
            wt_status_unref(status);
            return 0;
        }
        wt_status_unref(status);
    } else if (repo->sync_interval == 0 && is_due(mgr, repo)) {
        /* A library the monitor cannot watch (its watch failed or hit the
         * system's limit) has no change queue: its changes are found by a
         * full-scan commit, which is followed by the head check. */
        SyncTask *task = create_sync_task(mgr, repo, true, false);
        repo->partial_commit_mode = TRUE;
        commit_repo(task);
        return 0;
    }

    if (is_due(mgr, repo)) {
        // Passed on so that need_check_on_server can take a failed last task into account.
        bool last_failed = info->current_task && info->current_task->state == SYNC_STATE_ERROR;
        if (need_check_on_server(mgr->server_checks, repo, master.c_str(), last_failed)) {
            SyncTask *task = create_sync_task(mgr, repo, false, false);
            check_head_commit(task);
        } else {
            GStr url(nimb_repo_get_server_url(repo));
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "Repo %s is not changed on server %s.\n",
                          name.c_str(), url ? url.get() : "");
            // No task was needed, yet the time is stamped as if one had run. The library waits a
            // full interval again and falls behind the others in the pulse's order.
            g_atomic_int_set(&repo->last_sync_time, (int) now_seconds());
        }
    }
    return 0;
}

/* ---- cancel ---- */

void cancel_sync_task_on_loop(NimbSyncManager *mgr, const char *repo_id)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("sync manager is not started, skip cancel request.\n");
        return;
    }
    SyncInfo *info = lookup_info(mgr, repo_id);
    if (!info)
        return;
    SyncTask *task = info->current_task;
    // Cancels a running task in two steps: it is marked here and ended later, when the step it is
    // in reports back. The function returns while the task is usually still running.
    if (info->in_sync && task) {
        switch (task->state) {
        // A commit job that is already running is not interrupted. commit_job_done finds
        // CANCEL_PENDING and ends the task there.
        case SYNC_STATE_COMMIT:
        case SYNC_STATE_INIT:
        case SYNC_STATE_MERGE:
            set_state(task, SYNC_STATE_CANCEL_PENDING);
            break;
        case SYNC_STATE_GET_DATA:
        case SYNC_STATE_PUT_DATA:
            // The kind of transfer is worked out from task->state, so this has to come before
            // set_state overwrites it. transfer_finished ends the task when the transfer reports
            // that it was canceled.
            http_tx_manager_cancel_task(mgr->session->http_tx_mgr, repo_id,
                                        task->state == SYNC_STATE_GET_DATA ? HTTP_TASK_TYPE_DOWNLOAD
                                                                           : HTTP_TASK_TYPE_UPLOAD);
            set_state(task, SYNC_STATE_CANCEL_PENDING);
            break;
        case SYNC_STATE_CANCEL_PENDING:
            break;
        default:
            g_critical("file %s: line %d (%s): should not be reached", __FILE__, __LINE__,
                       G_STRFUNC);
            break;
        }
        return;
    }
    // For a task that has already failed, a cancel clears the failure counters. This gets a
    // library going again that the pulse had given up on for permission errors.
    if (task && task->state == SYNC_STATE_ERROR) {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        info->error_count = 0;
        info->error_latched = FALSE;
        info->perm_error_count = 0;
    }
}

/* ---- the pulse ---- */

bool worktree_checked(NimbSyncManager *mgr, NimbRepo *repo)
{
    NimbrelSession *session = mgr->session;
    if (nimb_repo_check_worktree(repo) < 0) {
        // The missing folder was dealt with on an earlier pulse, and the library was kept.
        if (repo->worktree_invalid)
            return false;
        nimb_repo_manager_invalidate_repo_worktree(session->repo_mgr, repo);
        if (nimbrel_session_config_get_allow_invalid_worktree(session))
            return false;
        std::string name = repo_name(repo);
        nimb_message("Auto deleted repo '%s'.\n", name.c_str());
        cancel_sync_task_on_loop(mgr, repo->id);
        // The cancel above may leave a step running that still uses the library. In that case it
        // is just marked, and the end of the step removes it; otherwise it is deleted at once.
        SyncInfo *info = lookup_info(mgr, repo->id);
        if (info && info->in_sync)
            nimb_repo_manager_mark_repo_deleted(session->repo_mgr, repo);
        else
            nimb_repo_manager_del_repo(session->repo_mgr, repo);
        nimb_mq_manager_publish_notification(session->mq_mgr, NIMB_MQ_TYPE_REPO_REMOVED,
                                             name.c_str());
        return false;
    }
    // The folder has come back. The library is marked valid again and syncing resumes with the
    // next pulse, not this one.
    if (repo->worktree_invalid) {
        nimb_repo_manager_validate_repo_worktree(session->repo_mgr, repo);
        return false;
    }
    return true;
}

bool enc_key_empty(NimbRepo *repo)
{
    MutexGuard lock(&repo->lock);
    return repo->enc_key[0] == 0;
}

// Takes one library through the conditions for an automatic sync, and returns at the first that
// fails. Nothing is queued for later, because the pulse comes by again after a second.
void pulse_one(NimbSyncManager *mgr, NimbRepo *repo)
{
    ServerChecks *checks = mgr->server_checks;
    if (!mgr->auto_sync_enabled || !repo->auto_sync)
        return;
    NimbBranch *head = nimb_repo_get_head(repo);
    // After the unref the pointer may dangle. Further down it is just tested for null, to know
    // whether the library has a head.
    if (head) {
        nimb_branch_unref(head);
        if (!worktree_checked(mgr, repo))
            return;
    }
    repo->worktree_invalid = FALSE;
    GStr token(nimb_repo_get_token(repo));
    if (!token) {
        std::string name = repo_name(repo);
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "repo token of %s (%.8s) is null, would not sync it\n",
                      name.c_str(), repo->id);
        return;
    }
    if (!head)
        return;
    if (repo->version >= 1) {
        // A check of the locked files is still running for this library, so the whole library
        // waits for a later pulse.
        if (repo->locked_files_check_running)
            return;
        if (check_http_protocol(checks, repo))
            server_checks_check_locked_files(checks, repo);
    }
    SyncInfo *info = get_or_create_info(mgr, repo->id);
    // Keeps a library to one task at a time, which create_sync_task relies on when it frees the
    // previous one.
    if (info->in_sync || info->perm_error_count > PERM_ERROR_STOP_COUNT)
        return;
    // Without its key an encrypted library is not synced; the flag records why.
    if (repo->encrypted && enc_key_empty(repo)) {
        repo->empty_enc_key = TRUE;
        return;
    }
    if (repo->version == 0) {
        std::string name = repo_name(repo);
        nimb_warning("Repo %s(%s) is version 0 library. Syncing is no longer supported.\n",
                     name.c_str(), repo->id);
        return;
    }
    if (!check_http_protocol(checks, repo))
        return;
    server_checks_check_notif_server(checks, repo);
    int ret;
    if (repo->sync_interval > 0) {
        int last = g_atomic_int_get(&repo->last_sync_time);
        // With an interval of 600 and a last sync at 1000, the library waits through 1600 and
        // syncs at 1601. The cast keeps the sum from overflowing an int.
        if ((gint64) last + repo->sync_interval >= now_seconds())
            return;
        // Passed as manual, so a library with its own interval skips is_due and the limit on
        // running tasks, and gets a commit followed by a head check.
        ret = sync_repo_v2(mgr, repo, true);
    } else {
        ret = sync_repo_v2(mgr, repo, false);
    }
    if (ret != -1)
        check_and_subscribe_repo(checks, repo);
}

int pulse_timer_cb(void *vdata)
{
    auto_sync_pulse(static_cast<NimbSyncManager *>(vdata));
    // A return of 1 keeps the timer running.
    return 1;
}

int rate_timer_cb(void *vdata)
{
    update_tx_state(static_cast<NimbSyncManager *>(vdata));
    return 1;
}

/* ---- the end of transfers ---- */

/* What both transfer ends share: a removed library, a cancel and a failure
 * end the task. TRUE when the transfer finished and the caller goes on. */
bool transfer_finished(NimbSyncManager *mgr, HttpTxTask *tx, SyncTask *task)
{
    // A removed library wins over the result of the transfer, even a successful one.
    if (task->repo->marked_deleted) {
        cancel_end(task);
        remove_repo_now(mgr, task->repo);
        return false;
    }
    switch (tx->state) {
    case HTTP_TASK_STATE_CANCELED:
        cancel_end(task);
        return false;
    case HTTP_TASK_STATE_ERROR:
        if (tx->error == SYNC_ERROR_ID_SERVER_REPO_DELETED)
            on_repo_deleted_on_server(task);
        else
            set_task_error(task, tx->error);
        return false;
    case HTTP_TASK_STATE_FINISHED: {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        // The head the transfer ended with becomes the known server head, so path statuses need no
        // extra check for it.
        g_strlcpy(task->info->head_commit, tx->head, sizeof(task->info->head_commit));
        return true;
    }
    default:
        return false;
    }
}

void on_repo_http_fetched(NimbrelSession *, HttpTxTask *tx, gpointer vmgr)
{
    auto *mgr = static_cast<NimbSyncManager *>(vmgr);
    nimb_util_release_free_memory(); /* what the download and its checkout freed */
    if (tx->is_clone)
        return; /* the clone manager's */
    SyncInfo *info = get_or_create_info(mgr, tx->repo_id);
    SyncTask *task = info->current_task;
    /* A task that has ended already (a second end of a canceled transfer)
     * is left alone, so that the count of running tasks stays right. */
    if (!task || !info->in_sync)
        return;
    // A finished download ends the sync directly, without another head check.
    if (transfer_finished(mgr, tx, task))
        transition_to_synchronized(task);
}

void on_repo_http_uploaded(NimbrelSession *, HttpTxTask *tx, gpointer vmgr)
{
    auto *mgr = static_cast<NimbSyncManager *>(vmgr);
    nimb_util_release_free_memory(); /* what the upload freed */
    SyncInfo *info = get_or_create_info(mgr, tx->repo_id);
    SyncTask *task = info->current_task;
    // An upload belongs to a running task. The test also keeps a second end of the same upload
    // from ending its task twice.
    g_return_if_fail(task != NULL && info->in_sync);
    if (!transfer_finished(mgr, tx, task))
        return;
    std::string head = head_branch_commit(task->repo);
    save_repo_property(mgr->session->repo_mgr, tx->repo_id, "local-head", head.c_str());
    // Lets transition_to_synchronized tell this head check from a routine one and send the
    // notification.
    task->uploaded = TRUE;
    // The server is asked again after an upload, so changes that another client made meanwhile are
    // fetched by the same task.
    check_head_commit(task);
}

// Handed to the server checks as a callback. It takes the lock itself, so it must not be called
// with the lock held.
bool repo_in_sync_hook(const char *repo_id, void *data)
{
    auto *mgr = static_cast<NimbSyncManager *>(data);
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    return info && info->in_sync;
}

} // namespace

/* ---- lifecycle ---- */

NimbSyncManager *nimb_sync_manager_new(NimbrelSession *session)
{
    auto *mgr = g_new0(NimbSyncManager, 1);
    mgr->session = session;
    // Made before server_checks_new, as the hook passed there uses the lock in it.
    mgr->priv = new SyncMgrPriv();
    mgr->sync_info_table = g_hash_table_new_full(g_str_hash, g_str_equal, NULL, free_info);
    mgr->sync_interval = DEFAULT_SYNC_INTERVAL;
    ServerChecksHooks hooks{[](const char *repo_id, void *data) -> gboolean {
                                return repo_in_sync_hook(repo_id, data);
                            },
                            mgr};
    mgr->server_checks = server_checks_new(session, &hooks);
    mgr->auto_sync_enabled = TRUE;
    gboolean exists = FALSE;
    int limit = nimbrel_session_config_get_int(session, KEY_DOWNLOAD_LIMIT, &exists);
    mgr->download_limit = exists && limit > 0 ? limit : 0;
    // Reset because the variable still holds the answer for the download limit.
    exists = FALSE;
    limit = nimbrel_session_config_get_int(session, KEY_UPLOAD_LIMIT, &exists);
    mgr->upload_limit = exists && limit > 0 ? limit : 0;
    mgr->active_paths = active_paths_new(session);
    // The table owns both keys and values, so nimb_sync_manager_add_del_confirmation gives up what
    // it inserts.
    mgr->delete_confirmations = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    g_mutex_init(&mgr->delete_confirmations_lock);
    return mgr;
}

int nimb_sync_manager_init(NimbSyncManager *)
{
    return 0;
}

int nimb_sync_manager_start(NimbSyncManager *mgr)
{
    NimbrelSession *session = mgr->session;
    // Has to be called on the event-loop thread, which is recorded here. From now on requests of
    // other threads are posted to it.
    mgr->priv->loop_thread = pthread_self();
    mgr->priv->loop_known = true;
    mgr->priv->request_event = cevent_manager_register(session->ev_mgr, on_loop_request, mgr);
    session->http_tx_mgr->active_paths = mgr->active_paths;
    mgr->pulse_timer = nimb_timer_new(pulse_timer_cb, mgr, 1000);
    mgr->rate_timer = nimb_timer_new(rate_timer_cb, mgr, 1000);
    g_signal_connect(session, "repo-http-fetched", G_CALLBACK(on_repo_http_fetched), mgr);
    g_signal_connect(session, "repo-http-uploaded", G_CALLBACK(on_repo_http_uploaded), mgr);
    // Set before the server checks start, so that after a failure below nimb_sync_manager_stop
    // still removes the timers, signal handlers and event.
    mgr->priv->started = true;
    if (server_checks_start(mgr->server_checks) < 0) {
        nimb_warning("Failed to create update cached head commit id thread.\n");
        return -1;
    }
    return 0;
}

void nimb_sync_manager_stop(NimbSyncManager *mgr)
{
    if (!mgr || !mgr->priv->started)
        return;
    mgr->priv->started = false;
    server_checks_stop(mgr->server_checks);
    nimb_timer_free(&mgr->pulse_timer);
    nimb_timer_free(&mgr->rate_timer);
    // Both transfer handlers were connected with the manager as their data, so this drops them
    // together.
    g_signal_handlers_disconnect_by_data(mgr->session, mgr);
    if (mgr->session->ev_mgr)
        cevent_manager_unregister(mgr->session->ev_mgr, mgr->priv->request_event);
    // Cleared only while it still points to this manager's table, which nimb_sync_manager_free is
    // about to free.
    if (mgr->session->http_tx_mgr && mgr->session->http_tx_mgr->active_paths == mgr->active_paths)
        mgr->session->http_tx_mgr->active_paths = NULL;
}

void nimb_sync_manager_free(NimbSyncManager *mgr)
{
    if (!mgr)
        return;
    nimb_sync_manager_stop(mgr);
    // Freed before the table and the lock, both of which its hook uses.
    server_checks_free(mgr->server_checks);
    // Frees each record through free_info, and with it the last task and that task's library
    // reference.
    g_hash_table_destroy(mgr->sync_info_table);
    active_paths_free(mgr->active_paths);
    g_hash_table_destroy(mgr->delete_confirmations);
    g_mutex_clear(&mgr->delete_confirmations_lock);
    delete mgr->priv;
    g_free(mgr);
}

/* ---- requests ---- */

SyncInfo *nimb_sync_manager_get_sync_info(NimbSyncManager *mgr, const char *repo_id)
{
    // Returns a copy that the caller releases with sync_info_free. It is a snapshot and does not
    // follow later changes.
    if (!repo_id)
        return NULL;
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    if (!info)
        return NULL;
    auto *copy = static_cast<SyncInfo *>(g_memdup2(info, sizeof(SyncInfo)));
    if (info->current_task) {
        copy->current_task =
            static_cast<SyncTask *>(g_memdup2(info->current_task, sizeof(SyncTask)));
        // The copied task must point at the copied record. Library and timer are cleared, because
        // the copy holds no reference to either and would otherwise expose pointers that the loop
        // may free.
        copy->current_task->info = copy;
        copy->current_task->repo = NULL;
        copy->current_task->commit_retry_timer = NULL;
        // Read again atomically, since file errors are reported while the plain memory copy is
        // made.
        copy->current_task->error = task_error(info->current_task);
    }
    return copy;
}

void sync_info_free(SyncInfo *info)
{
    if (!info)
        return;
    // For copies from nimb_sync_manager_get_sync_info. A live record belongs to the table and must
    // not be passed here.
    g_free(info->current_task);
    g_free(info);
}

int nimb_sync_manager_add_sync_task(NimbSyncManager *mgr, const char *repo_id, GError **error)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("sync manager is not started, skip sync request.\n");
        return -1;
    }
    // Written by the lambda through a reference, which works on another thread because run_on_loop
    // waits for it. A return of 0 means that the request was taken, not that a sync ran.
    int ret = 0;
    run_on_loop(mgr, [&] {
        RepoRef repo(nimb_repo_manager_get_repo(mgr->session->repo_mgr, repo_id));
        if (!repo) {
            nimb_warning("[sync mgr] cannot find repo %s.\n", repo_id ? repo_id : "(null)");
            g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_REPO_NOT_FOUND, "Invalid repo");
            ret = -1;
            return;
        }
        if (nimb_repo_check_worktree(repo.get()) < 0) {
            g_set_error(error, NIMBREL_DOMAIN, ERR_WORKTREE_MISSING, "Worktree doesn't exist");
            ret = -1;
            return;
        }
        SyncInfo *info = get_or_create_info(mgr, repo->id);
        // A sync is already running; the request counts as met and starts no second task.
        if (info->in_sync)
            return;
        if (repo->version == 0) {
            std::string name = repo_name(repo.get());
            nimb_warning("Repo %s(%s) is version 0 library. Syncing is no longer supported.\n",
                         name.c_str(), repo->id);
            return;
        }
        if (!check_http_protocol(mgr->server_checks, repo.get()))
            return;
        sync_repo_v2(mgr, repo.get(), true);
    });
    return ret;
}

void nimb_sync_manager_cancel_sync_task(NimbSyncManager *mgr, const char *repo_id)
{
    if (!mgr || !repo_id)
        return;
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("sync manager is not started, skip cancel request.\n");
        return;
    }
    run_on_loop(mgr, [&] { cancel_sync_task_on_loop(mgr, repo_id); });
}

void nimb_sync_manager_set_task_error_code(NimbSyncManager *mgr, const char *repo_id, int error)
{
    if (!mgr || !repo_id)
        return;
    // Sets just the error id. The task goes on in its current state, and end_task later judges a
    // failure by whatever id is stored then.
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    if (info && info->current_task)
        g_atomic_int_set(&info->current_task->error, error);
}

int nimb_sync_manager_disable_auto_sync(NimbSyncManager *mgr)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("sync manager is not started, skip disable auto sync.\n");
        return -1;
    }
    run_on_loop(mgr, [&] {
        GList *repos = nimb_repo_manager_get_repo_list(mgr->session->repo_mgr);
        for (GList *p = repos; p; p = p->next) {
            auto *repo = static_cast<NimbRepo *>(p->data);
            // Libraries with an interval of their own have no watch to remove.
            if (repo->sync_interval == 0)
                nimb_wt_monitor_unwatch_repo(mgr->session->wt_monitor, repo->id);
            cancel_sync_task_on_loop(mgr, repo->id);
            active_paths_remove_info(mgr->active_paths, repo->id);
        }
        nimb_repo_list_free(repos);
        // The flag changes last, but no pulse can slip in between, since the pulse runs on this
        // same thread.
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        mgr->auto_sync_enabled = FALSE;
    });
    g_debug("[sync mgr] auto sync is disabled\n");
    return 0;
}

int nimb_sync_manager_enable_auto_sync(NimbSyncManager *mgr)
{
    if (!nimbrel_session_is_started(mgr->session)) {
        nimb_message("sync manager is not started, skip enable auto sync.\n");
        return -1;
    }
    run_on_loop(mgr, [&] {
        GList *repos = nimb_repo_manager_get_repo_list(mgr->session->repo_mgr);
        for (GList *p = repos; p; p = p->next) {
            auto *repo = static_cast<NimbRepo *>(p->data);
            if (repo->sync_interval != 0)
                continue;
            // A library without a folder gets no watch, and sync_repo_v2 then finds its changes by
            // a full commit.
            GStr worktree(nimb_repo_get_worktree(repo));
            if (worktree)
                nimb_wt_monitor_watch_repo(mgr->session->wt_monitor, repo->id, worktree.get());
        }
        nimb_repo_list_free(repos);
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        mgr->auto_sync_enabled = TRUE;
    });
    g_debug("[sync mgr] auto sync is enabled\n");
    return 0;
}

int nimb_sync_manager_is_auto_sync_enabled(NimbSyncManager *mgr)
{
    return mgr->auto_sync_enabled;
}

const char *sync_state_to_str(int state)
{
    // An unknown state gives null, so callers must be ready for it. The words are static and must
    // not be freed.
    if (state < 0 || state >= SYNC_STATE_NUM) {
        nimb_warning("illegal sync state: %d\n", state);
        return NULL;
    }
    return state_words[state];
}

int nimb_sync_manager_get_upload_rate(NimbSyncManager *mgr)
{
    return g_atomic_int_get(&mgr->upload_rate);
}

int nimb_sync_manager_get_download_rate(NimbSyncManager *mgr)
{
    return g_atomic_int_get(&mgr->download_rate);
}

void nimb_sync_manager_set_upload_limit(NimbSyncManager *mgr, gint64 limit)
{
    // Values below 1 are stored as 0, the same form the constructor uses for an absent limit.
    mgr->upload_limit = limit < 1 ? 0 : limit;
}

void nimb_sync_manager_set_download_limit(NimbSyncManager *mgr, gint64 limit)
{
    mgr->download_limit = limit < 1 ? 0 : limit;
}

int nimb_sync_manager_add_del_confirmation(NimbSyncManager *mgr, const char *confirmation_id,
                                           gboolean resync)
{
    if (!confirmation_id)
        return 0;
    int *value = g_new(int, 1);
    *value = resync ? 1 : 0;
    g_mutex_lock(&mgr->delete_confirmations_lock);
    // A second answer for the same id replaces the first, until upload_with_confirmation takes it
    // out. The table frees the key and value it drops.
    g_hash_table_replace(mgr->delete_confirmations, g_strdup(confirmation_id), value);
    g_mutex_unlock(&mgr->delete_confirmations_lock);
    return 0;
}

/* ---- the multipart upload ---- */

void nimb_sync_manager_start_multipart(NimbSyncManager *mgr, const char *repo_id,
                                       gint64 total_bytes)
{
    if (!mgr)
        return;
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    // A call during a multipart upload is ignored, so the total stays what the first part
    // announced. A library without a record is skipped, as one is made here on the loop only.
    if (!info || info->multipart_upload)
        return;
    info->multipart_upload = TRUE;
    info->total_bytes = total_bytes;
}

void nimb_sync_manager_set_last_part_committed(NimbSyncManager *mgr, const char *repo_id)
{
    if (!mgr)
        return;
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    // Does not end the task itself. transition_to_synchronized sees the flag after this part's
    // upload and ends the task instead of starting another commit.
    if (info && info->multipart_upload)
        info->last_part_committed = TRUE;
}

void nimb_sync_manager_add_uploaded_bytes(NimbSyncManager *mgr, const char *repo_id, gint64 bytes)
{
    if (!mgr)
        return;
    std::lock_guard<std::mutex> lock(mgr->priv->lock);
    SyncInfo *info = lookup_info(mgr, repo_id);
    if (info && info->multipart_upload)
        info->uploaded_bytes += bytes;
}

/* ---- the notification client ---- */

void nimb_sync_manager_update_repo(NimbSyncManager *mgr, NimbRepo *repo, const char *head_id)
{
    server_checks_update_repo(mgr->server_checks, repo, head_id);
}

void nimb_sync_manager_check_locks_and_folder_perms(NimbSyncManager *mgr, const char *server_url)
{
    server_checks_check_locks_and_folder_perms(mgr->server_checks, server_url);
}

/* ---- path statuses ---- */

void nimb_sync_manager_update_active_path(NimbSyncManager *mgr, const char *repo_id,
                                          const char *path, int mode, int status)
{
    active_paths_update(mgr->active_paths, repo_id, path, mode, status);
}

void nimb_sync_manager_delete_active_path(NimbSyncManager *mgr, const char *repo_id,
                                          const char *path)
{
    active_paths_delete(mgr->active_paths, repo_id, path);
}

void nimb_sync_manager_remove_active_path_info(NimbSyncManager *mgr, const char *repo_id)
{
    active_paths_remove_info(mgr->active_paths, repo_id);
}

char *nimb_sync_manager_get_path_sync_status(NimbSyncManager *mgr, const char *repo_id,
                                             const char *path, gboolean is_dir)
{
    // All facts start out false and stay so when repo_id is null or the library has no record yet.
    PathSyncFacts facts{};
    if (repo_id) {
        std::lock_guard<std::mutex> lock(mgr->priv->lock);
        facts.auto_sync_enabled = mgr->auto_sync_enabled;
        SyncInfo *info = lookup_info(mgr, repo_id);
        if (info) {
            facts.error_latched = info->error_latched;
            facts.in_sync = info->in_sync;
            int state = info->current_task ? info->current_task->state : SYNC_STATE_DONE;
            // The head check and a pending cancel do not count as transferring.
            facts.task_transferring = state == SYNC_STATE_COMMIT || state == SYNC_STATE_GET_DATA ||
                                      state == SYNC_STATE_MERGE || state == SYNC_STATE_PUT_DATA;
            // Empty until a head check or a transfer has succeeded since the record was made.
            facts.head_known = info->head_commit[0] != '\0';
        }
    }
    // Called after the lock is released, because the path statuses take a mutex of their own.
    return active_paths_get_status_word(mgr->active_paths, repo_id, path, is_dir, &facts);
}

char *nimb_sync_manager_list_active_paths_json(NimbSyncManager *mgr)
{
    return active_paths_list_json(mgr->active_paths);
}

int nimb_sync_manager_active_paths_number(NimbSyncManager *mgr)
{
    return (int) active_paths_number(mgr->active_paths);
}

/* ---- the timers' steps ---- */

void auto_sync_pulse(NimbSyncManager *mgr)
{
    ServerChecks *checks = mgr->server_checks;
    server_checks_check_folder_perms(checks);
    server_checks_check_server_locks(checks);

    GList *list = nimb_repo_manager_get_repo_list(mgr->session->repo_mgr);
    std::vector<NimbRepo *> repos;
    for (GList *p = list; p; p = p->next)
        repos.push_back(static_cast<NimbRepo *>(p->data));
    // The library synced longest ago comes first, so the limited slots go round instead of staying
    // with the head of the list. Libraries never synced have time 0 and lead; equal times keep the
    // list's order.
    std::stable_sort(repos.begin(), repos.end(), [](NimbRepo *a, NimbRepo *b) {
        return g_atomic_int_get(&a->last_sync_time) < g_atomic_int_get(&b->last_sync_time);
    });
    for (NimbRepo *repo : repos)
        pulse_one(mgr, repo);
    // Freed last, since the vector holds bare pointers taken from this list.
    nimb_repo_list_free(list);
}

void update_tx_state(NimbSyncManager *mgr)
{
    // Reading and resetting in one atomic step loses no bytes that a transfer adds at the same
    // moment. The timer runs once a second, so the sum is the rate: 300000 bytes since the last
    // call give 300000 per second.
    g_atomic_int_set(&mgr->upload_rate, __atomic_exchange_n(&mgr->sent_bytes, 0, __ATOMIC_SEQ_CST));
    g_atomic_int_set(&mgr->download_rate,
                     __atomic_exchange_n(&mgr->recv_bytes, 0, __ATOMIC_SEQ_CST));

    HttpTxManager *tx = mgr->session->http_tx_mgr;
    GString *lines = g_string_new(NULL);
    for (int type : {HTTP_TASK_TYPE_UPLOAD, HTTP_TASK_TYPE_DOWNLOAD}) {
        GList *tasks = type == HTTP_TASK_TYPE_UPLOAD ? http_tx_manager_get_upload_tasks(tx)
                                                     : http_tx_manager_get_download_tasks(tx);
        for (GList *p = tasks; p; p = p->next) {
            auto *task = static_cast<HttpTxTask *>(p->data);
            // Leaves out transfers that have not begun to move data or are done with it.
            if (task->state != HTTP_TASK_STATE_NORMAL ||
                task->runtime_state == HTTP_TASK_RT_STATE_INIT ||
                task->runtime_state == HTTP_TASK_RT_STATE_FINISHED)
                continue;
            RepoRef repo(nimb_repo_manager_get_repo(mgr->session->repo_mgr, task->repo_id));
            std::string name;
            if (repo) {
                name = repo_name(repo.get());
            } else {
                /* The download of a clone task whose library is not known
                 * yet is listed under the clone task's name. */
                NimbCloneTask *clone =
                    nimb_clone_manager_get_task(mgr->session->clone_mgr, task->repo_id);
                // Neither a library nor a clone task is known for this transfer, so it has no name
                // to be listed under.
                if (!clone)
                    continue;
                name = clone->repo_name ? clone->repo_name : "";
                clone_task_free(clone);
            }
            nimb_mq_append_transfer_line(
                lines, task->type == HTTP_TASK_TYPE_UPLOAD ? "upload" : "download",
                http_tx_task_get_rate(task), name.c_str());
        }
        // Frees the list alone; the transfer tasks in it are not freed here.
        g_list_free(tasks);
    }
    // With no active transfer nothing is published.
    if (lines->len > 0)
        nimb_mq_manager_publish_notification(mgr->session->mq_mgr, NIMB_MQ_TYPE_TRANSFER,
                                             lines->str);
    g_string_free(lines, TRUE);
}
