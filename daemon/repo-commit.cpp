/* Committing a library's work tree. See repo-commit.h.
 *
 * DESIGN
 * - The commit job owns the index, the change set (also reachable as
 *   repo->changeset while the commit runs), the ignore list, the locked-file
 *   set and the event list. The WtStatus is shared with the work-tree
 *   monitor: its queues are touched only under their own mutexes, and an
 *   event is handled after it has left the queue. Only this job pops events,
 *   so the event behind the current one stays valid while it is looked at.
 * - The events of one commit are those queued when it started; later ones
 *   wait for the next commit. A partial commit stops at the size limit and
 *   puts the event carrying the remaining files back at the head.
 * - Objects and blocks are written without a flush each. Before the branch
 *   moves, everything the commit wrote is made durable at once; a crash
 *   before that leaves the old branch and the old index, and the next commit
 *   stores again what is missing (the stores replace a file cut short).
 * - The branch moves before the index is saved. A crash in between leaves the
 *   old index: the next commit reads the changed files again, finds the tree
 *   equal to the head's and saves the index without a new commit. The index
 *   itself is replaced by rename, so it is never half written.
 * - A change the change set refuses (a folder that cannot be loaded) fails
 *   the commit without saving the index, so the next commit tries it again. */
#include "repo-commit.h"
#include "owned.h"

#include "branch-mgr.h"
#include "change-set.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "dir-cache.h"
#include "filelock-mgr.h"
#include "index/index.h"
#include "log.h"
#include "nimbrel-crypt.h"
#include "nimbrel-error.h"
#include "session-record.h"
#include "repo-ignore.h"
#include "repo-index.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "store-flush.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "utils.h"
#include "wt-monitor.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace
{

const char *const CLIENT_VERSION = AMBERSTRAND_VERSION;

/* What one commit owns while it indexes. The library's folder, name and
 * e-mail are copied once at the start: other threads may replace them on
 * the record while the commit runs. */
struct CommitJob {
    NimbRepo *repo = nullptr;
    GStr worktree, name, email;
    IndexState istate{};
    NimbrelCrypt *crypt = nullptr;
    LockedFileSet *fset = nullptr;
    GList *ignore_list = nullptr;
    GList *events = nullptr;       /* copies of the handled events, newest first */
    GList *scanned_dirs = nullptr; /* g_free'd paths */
    gint64 total_size = 0;
    bool failed = false; /* a change could not be recorded */

    ~CommitJob()
    {
        if (repo && repo->changeset) {
            changeset_free(repo->changeset);
            repo->changeset = nullptr;
        }
        discard_index(&istate);
        g_free(crypt);
        if (fset)
            locked_file_set_free(fset);
        nimb_repo_free_ignore_files(ignore_list);
        g_list_free_full(events, (GDestroyNotify) wt_event_free);
        string_list_free(scanned_dirs);
    }
    const char *wt() const { return worktree.get(); }
};

bool lock_on_server(const char *repo_id, const char *path)
{
    return nimbrel->filelock_mgr &&
           nimb_filelock_manager_is_file_locked(nimbrel->filelock_mgr, repo_id, path);
}

void refresh_ignore_watch(NimbRepo *repo, const char *path)
{
    if (!path || strcmp(path, NIMB_IGNORE_FILE) != 0)
        return;
    /* The ignore file itself is read afresh by every commit; the monitor
     * watches or releases folders as it now says. */
    if (nimb_wt_monitor_refresh_repo(nimbrel->wt_monitor, repo->id) < 0) {
        nimb_warning("Failed to refresh watch for repo %s.\n", repo->id);
        send_file_sync_error_notification(repo->id, NULL, "/", SYNC_ERROR_ID_WATCH_FAILED);
    }
}

/* An office document's lock file appeared (lock) or went: on a
 * professional server the document is locked or unlocked by the office-lock
 * worker of the repository manager. */
void queue_office_lock(NimbRepo *repo, const char *path, gboolean lock)
{
    if (!repo->manager)
        return;
    GStr server(nimb_repo_get_server_url(repo));
    if (!server || !nimb_repo_manager_server_is_pro(server.get()))
        return;
    GStr worktree(nimb_repo_get_worktree(repo));
    char *office_path = NULL;
    if (!is_office_lock_file(worktree.get(), path, &office_path))
        return;
    OfficeLockJob *job = g_new0(OfficeLockJob, 1);
    g_strlcpy(job->repo_id, repo->id, sizeof(job->repo_id));
    job->path = office_path;
    job->lock = lock;
    g_async_queue_push(repo->manager->office_lock_queue, job);
}

bool writable(NimbRepo *repo, const char *path)
{
    return is_path_writable(repo->id, repo->is_readonly, path);
}

/* Adds the path of a create/update or scan event. Returns true when the
 * commit is full; *requeue when the event goes back to the queue's head. */
bool handle_add_files(CommitJob &job, WtStatus *status, WtEvent *event, bool *requeue)
{
    NimbRepo *repo = job.repo;
    if (!repo->partial_commit_mode) {
        if (add_path_to_index(repo, &job.istate, job.crypt, event->path, job.ignore_list,
                              &job.scanned_dirs, NULL, NULL, job.fset) < 0)
            job.failed = true;
        return false;
    }

    if (!event->remain_files) {
        GQueue *remain = NULL;
        if (add_path_to_index(repo, &job.istate, job.crypt, event->path, job.ignore_list,
                              &job.scanned_dirs, &job.total_size, &remain, job.fset) < 0)
            job.failed = true;
        if (job.total_size < nimb_commit_size_limit) {
            if (remain)
                g_queue_free_full(remain, g_free);
            return false;
        }
        nimb_message("Creating partial commit after adding %s.\n", event->path);
        status->partial_commit = TRUE;
        if (remain && !g_queue_is_empty(remain)) {
            nimb_message("Remain files for %s.\n", event->path);
            event->remain_files = remain;
            *requeue = true;
            nimb_sync_manager_start_multipart(nimbrel ? nimbrel->sync_mgr : NULL, repo->id,
                                              job.total_size);
        } else if (remain) {
            g_queue_free_full(remain, g_free);
        }
        return true;
    }

    nimb_message("Adding remaining files for %s.\n", event->path);
    char *path;
    while (job.total_size < nimb_commit_size_limit &&
           (path = static_cast<char *>(g_queue_pop_head(event->remain_files))) != NULL) {
        if (add_remain_file(repo, &job.istate, job.crypt, job.ignore_list, path, &job.total_size) <
            0)
            job.failed = true;
        g_free(path);
    }
    if (!g_queue_is_empty(event->remain_files))
        *requeue = true;
    else
        nimb_sync_manager_set_last_part_committed(nimbrel ? nimbrel->sync_mgr : NULL, repo->id);
    return true;
}

bool handle_create(CommitJob &job, WtStatus *status, WtEvent *event, bool next_same, bool *requeue)
{
    NimbRepo *repo = job.repo;
    if (next_same)
        return false;
    refresh_ignore_watch(repo, event->path);
    if (writable(repo, event->path)) {
        queue_office_lock(repo, event->path, TRUE);
        return handle_add_files(job, status, event, requeue);
    }
    GStr base(g_path_get_basename(event->path));
    if (nimb_repo_manager_is_ignored_hidden_file(base.get()))
        return false;
    std::string full = std::string(job.wt()) + "/" + event->path;
    IndexCacheEntry *ce = index_name_exists(&job.istate, event->path, FALSE);
    struct stat st;
    if (ce && nimb_stat(full.c_str(), &st) == 0 && ce->ce_mtime == (gint64) st.st_mtime &&
        ce->ce_size == (guint64) st.st_size)
        return false;
    send_file_sync_error_notification(repo->id, job.name.get(), event->path,
                                      SYNC_ERROR_ID_UPDATE_TO_READ_ONLY_REPO);
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "%s is not writable, ignore.\n", event->path);
    return false;
}

/* The file the index knows at path was deleted or moved away, and a file
 * stands there again under exactly that name: the checkout put a new version
 * where the local one left for its conflict copy, or a user made the name
 * anew. The entry stays and is compared with what is there, by the event
 * that brought the newcomer; dropping it or moving it along would make the
 * newcomer a new file of this user's. */
bool file_back_at(CommitJob &job, const char *path)
{
    IndexCacheEntry *ce = index_name_exists(&job.istate, path, FALSE);
    if (!ce || !S_ISREG(ce->ce_mode))
        return false;
    std::string full = std::string(job.wt()) + "/" + path;
    struct stat st;
    return nimb_lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           !is_path_case_conflict(job.wt(), path, NULL, NULL);
}

void handle_delete(CommitJob &job, WtEvent *event)
{
    NimbRepo *repo = job.repo;
    refresh_ignore_watch(repo, event->path);
    nimb_repo_index_delete_path_status(repo->id, event->path);
    queue_office_lock(repo, event->path, FALSE);
    if (check_full_path_ignore(job.wt(), event->path, job.ignore_list))
        return;
    if (!writable(repo, event->path)) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "%s is not writable, ignore.\n", event->path);
        return;
    }
    if (lock_on_server(repo->id, event->path)) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Delete: %s is locked on server, ignore.\n", event->path);
        return;
    }
    if (job.fset && locked_file_set_contains(job.fset, event->path))
        return;
    if (file_back_at(job, event->path))
        return;
    gboolean not_found = FALSE;
    remove_from_index_with_prefix(&job.istate, event->path, &not_found);
    if (remove_from_changeset(repo->changeset, 'D', event->path, FALSE, NULL) < 0)
        job.failed = true;
    try_add_empty_parent_dir_entry_from_wt(job.wt(), &job.istate, job.ignore_list, event->path);
}

void handle_rename(CommitJob &job, WtEvent *event)
{
    NimbRepo *repo = job.repo;
    const char *from = event->path, *to = event->new_path;
    if (!from || !to)
        return;
    refresh_ignore_watch(repo, from);
    refresh_ignore_watch(repo, to);
    nimb_repo_index_delete_path_status(repo->id, from);

    std::string to_full = std::string(job.wt()) + "/" + to;
    struct stat lst;
    if (nimbrel->ignore_symlinks && nimb_lstat(to_full.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode))
        return;
    if (!writable(repo, from) || !writable(repo, to)) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Rename: %s or %s is not writable, ignore.\n", from, to);
        return;
    }
    for (const char *p : {from, to}) {
        if (lock_on_server(repo->id, p)) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "Rename: %s is locked on server, ignore.\n", p);
            return;
        }
    }
    bool from_ignored = check_full_path_ignore(job.wt(), from, job.ignore_list);
    bool to_ignored = check_full_path_ignore(job.wt(), to, job.ignore_list);
    bool from_locked = job.fset && locked_file_set_contains(job.fset, from);
    bool from_kept = !from_ignored && file_back_at(job, from);

    if (!to_ignored) {
        if (!from_ignored && !ignore_xlsx_update(from, to) && !from_locked && !from_kept) {
            gboolean not_found = FALSE;
            rename_index_entries(&job.istate, from, to, &not_found, NULL, NULL);
            try_add_empty_parent_dir_entry_from_wt(job.wt(), &job.istate, job.ignore_list, from);
            if (add_to_changeset(repo->changeset, 'R', NULL, NULL, NULL, from, to) < 0)
                job.failed = true;
        }
        IndexAddOptions options = {job.fset, repo->changeset, repo->is_readonly, FALSE};
        if (add_recursive(repo->id, repo->version, job.email.get(), &job.istate, job.wt(), to,
                          job.crypt, job.ignore_list, &job.total_size, NULL, &options) < 0)
            job.failed = true;
        return;
    }
    if (!from_ignored && !is_nimbrel_backup_file(to) && !from_locked && !from_kept) {
        gboolean not_found = FALSE;
        remove_from_index_with_prefix(&job.istate, from, &not_found);
        if (remove_from_changeset(repo->changeset, 'D', from, FALSE, NULL) < 0)
            job.failed = true;
    }
}

void all_processed(WtStatus *status, NimbRepo *repo)
{
    nimb_message("All events are processed for repo %s.\n", repo->id);
    status->partial_commit = FALSE;
}

/* Handles the events queued when the commit started. */
void apply_worktree_events(CommitJob &job, WtStatus *status)
{
    NimbRepo *repo = job.repo;

    /* Active paths: only refresh sync statuses. */
    for (;;) {
        pthread_mutex_lock(&status->ap_q_lock);
        char *path = static_cast<char *>(g_queue_pop_head(status->active_paths));
        pthread_mutex_unlock(&status->ap_q_lock);
        if (!path)
            break;
        std::string full = std::string(job.wt()) + "/" + path;
        struct stat st;
        if (nimb_stat(full.c_str(), &st) == 0) {
            gboolean ignored = check_full_path_ignore(job.wt(), path, job.ignore_list);
            if (S_ISREG(st.st_mode) && !lock_on_server(repo->id, path))
                update_active_file(repo, path, &st, &job.istate, ignored);
            else
                update_active_path_recursive(repo, path, &job.istate, job.ignore_list, ignored);
        }
        g_free(path);
    }

    pthread_mutex_lock(&status->q_lock);
    WtEvent *last = static_cast<WtEvent *>(g_queue_peek_tail(status->event_q));
    pthread_mutex_unlock(&status->q_lock);
    if (!last) {
        all_processed(status, repo);
        return;
    }

    for (;;) {
        pthread_mutex_lock(&status->q_lock);
        WtEvent *event = static_cast<WtEvent *>(g_queue_pop_head(status->event_q));
        WtEvent *next = static_cast<WtEvent *>(g_queue_peek_head(status->event_q));
        bool next_same =
            event && next && event != last && event->ev_type == WT_EVENT_CREATE_OR_UPDATE &&
            next->ev_type == WT_EVENT_CREATE_OR_UPDATE && g_strcmp0(event->path, next->path) == 0;
        pthread_mutex_unlock(&status->q_lock);
        if (!event)
            break;
        if (!event->path)
            event->path = g_strdup("");

        job.events =
            g_list_prepend(job.events, wt_event_new(event->ev_type, event->path, event->new_path));
        if (event->ev_type != WT_EVENT_CREATE_OR_UPDATE) {
            string_list_free(job.scanned_dirs);
            job.scanned_dirs = NULL;
        }

        bool full = false, requeue = false;
        switch (event->ev_type) {
        case WT_EVENT_CREATE_OR_UPDATE:
            full = handle_create(job, status, event, next_same, &requeue);
            break;
        case WT_EVENT_SCAN_DIR:
            full = handle_add_files(job, status, event, &requeue);
            break;
        case WT_EVENT_DELETE:
            handle_delete(job, event);
            break;
        case WT_EVENT_RENAME:
            handle_rename(job, event);
            break;
        default:
            break;
        }

        if (requeue) {
            pthread_mutex_lock(&status->q_lock);
            g_queue_push_head(status->event_q, event);
            pthread_mutex_unlock(&status->q_lock);
            break;
        }
        bool was_last = event == last;
        wt_event_free(event);
        if (was_last) {
            all_processed(status, repo);
            break;
        }
        if (full)
            break;
    }
}

std::string index_path_of(NimbRepo *repo)
{
    return std::string(nimbrel->repo_mgr->index_dir) + "/" + repo->id;
}

/* Makes the stores' writes durable: every store folder of the data folder
 * (the library-version-0 layout included). */
int flush_stores()
{
    std::string data = nimbrel->nimb_dir;
    const std::string folders[] = {data + "/storage/blocks", data + "/storage/fs",
                                   data + "/storage/commits", data + "/fs", data + "/commits"};
    const char *paths[G_N_ELEMENTS(folders)];
    for (size_t i = 0; i < G_N_ELEMENTS(folders); i++)
        paths[i] = folders[i].c_str();
    return nimb_store_flush(paths, (int) G_N_ELEMENTS(folders));
}

void fsync_folder_of(const char *path)
{
    GStr dir(g_path_get_dirname(path));
    int fd = open(dir.get(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

int update_index(IndexState *istate, const char *index_path)
{
    std::string shadow = std::string(index_path) + ".shadow";
    int fd = nimb_util_create(shadow.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        nimb_warning("Failed to open shadow index: %s.\n", strerror(errno));
        return -1;
    }
    if (write_index(istate, fd) < 0) {
        nimb_warning("Failed to write shadow index: %s.\n", strerror(errno));
        close(fd);
        return -1;
    }
    close(fd);
    if (nimb_util_rename(shadow.c_str(), index_path) < 0) {
        nimb_warning("Failed to update index errno=%d %s\n", errno, strerror(errno));
        return -1;
    }
    /* The rename itself must survive a crash, or the old index comes back. */
    fsync_folder_of(index_path);
    return 0;
}

void compare_index_changeset(IndexState *istate, ChangeSet *changeset)
{
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        IndexCacheEntry *ce = istate->cache[i];
        if (!(ce->ce_flags & CE_ADDED))
            continue;
        nimb_message("checking %s in changeset.\n", ce->name);
        changeset_check_path(changeset, ce->name, ce->sha1, ce->ce_mode, ce->ce_mtime);
    }
}

void print_event_log(const char *repo_name, const char *repo_id, const char *commit_id,
                     GList *events)
{
    GString *msg = g_string_new(NULL);
    g_string_append_printf(msg, "%s %s %s\n", repo_name ? repo_name : "", repo_id, commit_id);
    int i = 1;
    for (GList *p = events; p; p = p->next, i++) {
        auto *ev = static_cast<WtEvent *>(p->data);
        g_string_append_printf(msg, "[event %d] %s, %s %s\n", i, wt_event_type_word(ev->ev_type),
                               ev->path ? ev->path : "", ev->new_path ? ev->new_path : "");
    }
    nimbrel_event_message(msg->str);
    g_string_free(msg, TRUE);
}

char *nimb_repo_index_commit(NimbRepo *repo, gboolean is_force_commit, gboolean is_initial_commit,
                             GError **error)
{
    WtStatus *status = nimb_wt_monitor_get_worktree_status(nimbrel->wt_monitor, repo->id);
    char *id =
        nimb_repo_index_commit_with_status(repo, status, is_force_commit, is_initial_commit, error);
    wt_status_unref(status);
    return id;
}

char *nimb_repo_index_commit_with_status(NimbRepo *repo, WtStatus *status, gboolean is_force_commit,
                                         gboolean is_initial_commit, GError **error)
{
    /* The change set loads the folders on changed paths and stores their new
     * versions; the description's diff then walks exactly those folders. */
    DirCacheScope folders;
    CommitJob job;
    job.repo = repo;
    job.name.reset(nimb_repo_get_name(repo));
    std::unique_ptr<NimbBranch, void (*)(NimbBranch *)> head_branch(nimb_repo_get_head(repo),
                                                                    nimb_branch_unref);
    if (!head_branch) {
        nimb_warning("Head for repo '%s'(%.8s) is not set.\n", job.name.get(), repo->id);
        return NULL;
    }
    if (nimb_repo_check_worktree(repo) < 0)
        return NULL;
    job.worktree.reset(nimb_repo_get_worktree(repo));
    job.email.reset(nimb_repo_get_email(repo));
    if (!job.worktree)
        return NULL;
    std::string index_path = index_path_of(repo);
    if (read_index_from(&job.istate, index_path.c_str(), repo->version) < 0) {
        nimb_warning("Failed to load index.\n");
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal data structure error");
        return NULL;
    }
    if (repo->changeset)
        changeset_free(repo->changeset);
    repo->changeset = changeset_new(repo->id);
    if (!repo->changeset) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal data structure error");
        return NULL;
    }
    job.crypt = nimb_repo_get_crypt(repo);
    if (repo->version > 0)
        job.fset = nimb_repo_manager_get_locked_file_set(nimbrel->repo_mgr, repo->id);
    job.ignore_list = nimb_repo_load_ignore_files(job.wt());

    if (is_force_commit) {
        if (index_whole_worktree(repo, &job.istate, job.crypt, job.ignore_list, job.fset, FALSE,
                                 NULL, NULL) < 0)
            job.failed = true;
    } else if (!status) {
        nimb_warning("Can't find worktree status for repo %s(%.8s).\n", job.name.get(), repo->id);
        nimb_warning("Failed to apply worktree changes to index.\n");
        g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_GENERAL, "Failed to add");
        return NULL;
    } else {
        apply_worktree_events(job, status);
    }

    if (job.failed) {
        /* The index is not saved: the next commit meets the same changes. */
        nimb_warning("Failed to apply worktree changes to index.\n");
        g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_GENERAL, "Failed to add");
        return NULL;
    }
    if (!job.istate.cache_changed)
        return NULL;

    GStr new_root(commit_tree_from_changeset(repo->changeset));
    if (!new_root) {
        nimb_warning("Create commit tree failed for repo %s\n", repo->id);
        g_set_error(error, NIMBREL_DOMAIN, NIMB_ERR_GENERAL, "Failed to generate commit");
        return NULL;
    }
    NimbCommit *head = nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo->id, repo->version,
                                                      head_branch->commit_id);
    if (!head) {
        nimb_warning("Head commit %s for repo %s not found\n", head_branch->commit_id, repo->id);
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Data corrupt");
        return NULL;
    }
    std::unique_ptr<NimbCommit, void (*)(NimbCommit *)> head_ref(head, nimb_commit_unref);

    if (strcmp(head->root_id, new_root.get()) == 0) {
        nimb_message("No change to the fs tree of repo %s\n", repo->id);
        if (!is_force_commit && !is_initial_commit)
            compare_index_changeset(&job.istate, repo->changeset);
        update_index(&job.istate, index_path.c_str());
        return NULL;
    }

    GList *results = NULL;
    diff_commit_roots(repo->id, repo->version, head->root_id, new_root.get(), &results, TRUE);
    GStr desc(diff_results_to_description(results));
    g_list_free_full(results, (GDestroyNotify) diff_entry_free);

    NimbCommit *commit =
        nimb_commit_new(NULL, repo->id, new_root.get(), job.email ? job.email.get() : "unknown",
                        nimbrel->client_id, desc ? desc.get() : "", 0);
    std::unique_ptr<NimbCommit, void (*)(NimbCommit *)> commit_ref(commit, nimb_commit_unref);
    commit->parent_id = g_strdup(head->commit_id);
    commit->device_name = nimbrel_session_get_client_name(nimbrel);
    commit->client_version = g_strdup(CLIENT_VERSION);
    nimb_repo_to_commit(repo, commit);
    if (nimb_commit_manager_add_commit(nimbrel->commit_mgr, commit) < 0) {
        nimb_warning("Failed to save commit file");
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal error");
        return NULL;
    }

    if (flush_stores() < 0) {
        nimb_warning("Failed to make commit %s of repo %s durable.\n", commit->commit_id, repo->id);
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal error");
        return NULL;
    }

    /* A branch that is not stored must not be followed by the index: after a
     * restart the head would be the old commit while the index already holds
     * the new files, and their changes would never be committed. */
    if (nimb_repo_set_head_commit(repo, commit->commit_id) < 0) {
        nimb_warning("Failed to update branch of repo %s.\n", repo->id);
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal error");
        return NULL;
    }

    if (job.events) {
        job.events = g_list_reverse(job.events);
        print_event_log(job.name.get(), repo->id, commit->commit_id, job.events);
    }

    if (update_index(&job.istate, index_path.c_str()) < 0) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Internal error");
        return NULL;
    }
    g_signal_emit_by_name(nimbrel, "repo-committed", repo);
    return g_strdup(commit->commit_id);
}

GList *nimb_repo_diff(NimbRepo *repo, const char *old_commit_id, const char *new_commit_id,
                      int fold_dir_diff, const char **error_str)
{
    NimbCommit *new_commit =
        nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo->id, repo->version, new_commit_id);
    if (!new_commit) {
        *error_str = "Can't find new commit";
        return NULL;
    }
    std::unique_ptr<NimbCommit, void (*)(NimbCommit *)> new_ref(new_commit, nimb_commit_unref);
    GList *results = NULL;

    if (!old_commit_id || !*old_commit_id) {
        if (!new_commit->parent_id)
            return NULL;
        if (new_commit->second_parent_id) {
            if (diff_merge(new_commit, &results, fold_dir_diff) < 0) {
                g_list_free_full(results, (GDestroyNotify) diff_entry_free);
                *error_str = "Failed to do diff";
                return NULL;
            }
            return results;
        }
        old_commit_id = new_commit->parent_id;
    }

    NimbCommit *old_commit =
        nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo->id, repo->version, old_commit_id);
    if (!old_commit) {
        *error_str = "Can't find old commit";
        return NULL;
    }
    std::unique_ptr<NimbCommit, void (*)(NimbCommit *)> old_ref(old_commit, nimb_commit_unref);
    if (diff_commits(old_commit, new_commit, &results, fold_dir_diff) < 0) {
        g_list_free_full(results, (GDestroyNotify) diff_entry_free);
        *error_str = "Failed to do diff";
        return NULL;
    }
    return results;
}
