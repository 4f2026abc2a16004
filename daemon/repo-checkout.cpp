/* Checking a fetched head commit out into the work tree.
 *
 * DESIGN
 * - The download job's thread runs three passes over the diff of "master"
 *   against the new head (deletions, renames, then files and empty folders)
 *   and the results loop. Files are written by a pool of 3 threads; a task
 *   goes to a worker by the pool and comes back by the result queue.
 * - Workers never touch the index: each task carries a copy of what the
 *   worker needs of its index entry, and the worker's findings (stat data,
 *   whether it wrote) go back in the task. Only the checkout thread changes
 *   the index, when it takes a result, so an intermediate save never reads
 *   an entry a worker is changing.
 * - Names come from the server: a path with a component that cannot name
 *   something inside the folder ("", ".", "..", over 255 bytes) is never
 *   written, renamed or deleted (sync error 6). So is an entry whose name
 *   holds "/" or NUL, which the walks keep out of their paths and hand over
 *   as the path a user reads, and a folder whose path leaves no room for
 *   what it holds, which the walks do not go into: nothing of it is written
 *   and each is reported with error 6.
 * - A file whose write failed keeps the index entry it had (a new one is
 *   dropped): the next scan then finds the old content unchanged instead of
 *   taking it for a local edit that would revert the server's change.
 * - A file the index does not know is compared by content, never by mtime.
 * - Letter-case clashes are only tested where the work tree's file system
 *   ignores letter case.
 * - Cancel and block failures set the task's stop-all flag; the pool is shut
 *   down (queued files dropped, running ones finish quickly) and the index is
 *   not saved, so the next checkout finds written files by content. */
#include "repo-checkout.h"

#include "background-flush.h"
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "filelock-mgr.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "http-tx-mgr.h"
#include "index/index.h"
#include "log-macros.h"
#include "log.h"
#include "nimb-fs.h"
#include "nimbrel-crypt.h"
#include "session-record.h"
#include "owned.h"
#include "repo-commit.h"
#include "repo-ignore.h"
#include "repo-index.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "sync-status-tree.h"
#include "utils.h"
#include "wt-ops.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#define RESUME_MIN_FILE_SIZE (16 * 1024 * 1024)
#define INDEX_SAVE_BYTES 104857600
/* The largest block any client cuts: the older size-dependent cut reaches
 * 4 x 8 MiB; larger configured sizes allow twice their size. One more AES
 * block for the padding of an encrypted block. */
#define MAX_FIXED_BLOCK_SIZE (32 * 1024 * 1024)
#define INITIAL_BLOCK_BUF 8192
#define BLOCK_WRITE_SIZE (256 * 1024)
/* Descriptors of written files the workers may hand to the checkout thread
 * at once, far below the process's limit even when that thread is held up
 * by an index save. */
#define MAX_HANDED_FDS 64
/* A file this large starts its way to disk by itself as it comes back; the
 * smaller ones go together, by a flush of the folder's file system after
 * every SMALL_FLUSH_BYTES of them: starting each one costs a system call
 * and a request to the disk (most files of a tree are small), where the
 * kernel's flusher writes thousands of them in one batch. */
#define SINGLE_WRITEBACK_FROM (256 * 1024)
#define SMALL_FLUSH_BYTES (32 * 1024 * 1024)

namespace
{

struct FsetFree {
    void operator()(LockedFileSet *s) const { locked_file_set_free(s); }
};
using FsetRef = std::unique_ptr<LockedFileSet, FsetFree>;
struct AuxFree {
    void operator()(CheckoutBlockAux *a) const { free_checkout_block_aux(a); }
};

bool task_stopped(HttpTxTask *task)
{
    return task && (g_atomic_int_get(&task->state) == HTTP_TASK_STATE_CANCELED || task->all_stop);
}

bool task_canceled(HttpTxTask *task)
{
    return task && g_atomic_int_get(&task->state) == HTTP_TASK_STATE_CANCELED;
}

void add_done_bytes(HttpTxTask *task, gint64 n)
{
    if (task && n > 0)
        __atomic_fetch_add(&task->done_download, (guint64) n, __ATOMIC_RELAXED);
}

size_t max_block_size()
{
    size_t configured = nimbrel && nimbrel->block_size > 0 ? 2 * (size_t) nimbrel->block_size : 0;
    return MAX(configured, (size_t) MAX_FIXED_BLOCK_SIZE) + 16;
}

/* ---- blocks ---- */

struct BlockFillState {
    int fd;
    NimbrelCrypt *crypt;
    const char *repo_id;
    std::string buf; /* an encrypted block, whole */
    size_t cap;
    HttpTxTask *task;
    bool local_failure = false;
    gint64 written = 0;
    /* A plain block's bytes not yet written: the transfer hands them over
     * in small pieces, the file gets them in large writes. */
    char *pending = nullptr;
    size_t n_pending = 0;
};

/* The thread's buffer for a plain block's pending bytes: one per worker for
 * the checkout's life, not an allocation per block. */
char *pending_buffer()
{
    thread_local std::unique_ptr<char[]> buf;
    if (!buf)
        buf.reset(new char[BLOCK_WRITE_SIZE]);
    return buf.get();
}

int write_pending(BlockFillState *st)
{
    if (st->n_pending == 0)
        return 0;
    if (writen(st->fd, st->pending, st->n_pending) != (ssize_t) st->n_pending) {
        nimb_warning("Failed to write block data: %s.\n", strerror(errno));
        return -1;
    }
    st->written += (gint64) st->n_pending;
    st->n_pending = 0;
    return 0;
}

size_t update_block_cb(void *ptr, size_t size, size_t nmemb, void *userp)
{
    auto *st = static_cast<BlockFillState *>(userp);
    if (task_stopped(st->task))
        return 0;
    size_t n = size * nmemb;
    if (!st->crypt) {
        if (st->n_pending + n > BLOCK_WRITE_SIZE && write_pending(st) < 0) {
            st->local_failure = true;
            return 0;
        }
        if (n >= BLOCK_WRITE_SIZE) {
            if (writen(st->fd, ptr, n) != (ssize_t) n) {
                nimb_warning("Failed to write block data: %s.\n", strerror(errno));
                st->local_failure = true;
                return 0;
            }
            st->written += (gint64) n;
        } else {
            if (!st->pending)
                st->pending = pending_buffer();
            memcpy(st->pending + st->n_pending, ptr, n);
            st->n_pending += n;
        }
    } else {
        /* The buffer grows as the block arrives, never past the largest
         * block there can be: a server that keeps sending fails the block. */
        if (st->buf.size() + n > st->cap) {
            nimb_warning("Not enough memory.\n");
            st->local_failure = true;
            return 0;
        }
        if (st->buf.capacity() < st->buf.size() + n) {
            size_t want = MAX(st->buf.capacity(), (size_t) INITIAL_BLOCK_BUF);
            while (want < st->buf.size() + n)
                want *= 2;
            st->buf.reserve(MIN(want, st->cap));
        }
        st->buf.append(static_cast<const char *>(ptr), n);
    }
    http_tx_count_recv_bytes(st->task, (gint64) n);
    return n;
}

int fill_block(BlockFillState *st)
{
    if (!st->crypt)
        return write_pending(st);
    char *out = NULL;
    int out_len = 0;
    if (nimbrel_decrypt(&out, &out_len, st->buf.data(), (int) st->buf.size(), st->crypt) < 0) {
        /* Libraries made by some old clients encrypted with an all-zero key. */
        unsigned char zero_key[32] = {0}, zero_iv[16] = {0};
        GStr zero_crypt((char *) nimbrel_crypt_new(st->crypt->version, zero_key, zero_iv));
        if (nimbrel_decrypt(&out, &out_len, st->buf.data(), (int) st->buf.size(),
                            (NimbrelCrypt *) zero_crypt.get()) < 0) {
            nimb_warning("Decrypt block failed.\n");
            return -1;
        }
        save_repo_property(nimbrel->repo_mgr, st->repo_id, "empty-enc-key", "true");
    }
    GStr plain(out);
    if (writen(st->fd, plain.get(), (size_t) out_len) != (ssize_t) out_len) {
        nimb_warning("Failed to write block data: %s.\n", strerror(errno));
        return -1;
    }
    st->written = out_len;
    return 0;
}

/* ---- one file ---- */

struct FileTxTask {
    std::string rel;               /* library path */
    std::string path;              /* absolute; empty when skipped */
    DiffEntry *de = nullptr;       /* borrowed from the checkout's list */
    IndexCacheEntry *ce = nullptr; /* owned while new_ce and not yet added */
    bool new_ce = false;
    bool skip = false;
    /* What the worker needs of the index entry, copied when the task is
     * made: the worker never reads the shared index. */
    gint64 old_mtime = 0;
    guint64 old_size = 0;
    guint32 old_mode = 0;
    unsigned char old_sha1[20] = {0};
    /* Set by the worker. */
    int result = FETCH_CHECKOUT_SUCCESS;
    bool no_checkout = false;
    bool force_conflict = false;
    bool have_stat = false;
    struct stat st {
    };
    int fd = -1; /* the written file, handed over to start its write to disk */

    ~FileTxTask()
    {
        if (new_ce)
            cache_entry_free(ce);
        if (fd >= 0)
            close(fd);
    }
};

struct FileTxData {
    char repo_id[37];
    int repo_version;
    NimbrelCrypt *crypt;
    HttpTxTask *task;
    char remote_head[41];
    GAsyncQueue *results;
    std::string worktree;
    LockedFileSet *fset;
    std::string repo_name;
    std::string email; /* names conflict copies */
    /* File id -> file object the download still holds; borrowed, read-only
     * while the workers run. May be NULL. */
    GHashTable *files;
    /* Descriptors in tasks not yet taken by the checkout thread. */
    std::atomic<int> handed_fds{0};
};

void set_status(const FileTxData *d, const std::string &rel, guint32 mode, int status)
{
    if (!d->task->is_clone)
        nimb_repo_index_set_path_status(d->repo_id, rel.c_str(), (int) mode, status);
}

CheckoutBlockAux *make_aux(HttpTxTask *task)
{
    auto *aux = g_new0(CheckoutBlockAux, 1);
    aux->repo_id = g_strdup(task->repo_id);
    aux->host = g_strdup(task->host);
    aux->token = g_strdup(task->token);
    aux->use_fileserver_port = task->use_fileserver_port;
    aux->task = task;
    return aux;
}

/* Whether the checkout starts this file's write-back by itself; a smaller
 * one is left to a flush of the whole folder. */
bool writes_back_alone(const FileTxTask *t)
{
    return t->de->size >= SINGLE_WRITEBACK_FROM;
}

/* Writes one file (worker step 4). */
int write_file(FileTxData *d, FileTxTask *t)
{
    const char *rel = t->rel.c_str();
    HttpTxTask *task = d->task;
    NimbrelSession *s = nimbrel;
    char file_id[41];
    rawdata_to_hex(t->de->sha1, file_id, 20);

    gboolean locked_on_server =
        nimb_filelock_manager_is_file_locked(s->filelock_mgr, d->repo_id, rel);
    if (do_check_file_locked(rel, d->worktree.c_str(), locked_on_server)) {
        /* Open in an office program: the locked-file retry writes it later. */
        if (!locked_file_set_contains(d->fset, rel))
            send_file_sync_error_notification(d->repo_id, NULL, rel,
                                              SYNC_ERROR_ID_FILE_LOCKED_BY_APP);
        locked_file_set_add_update(d->fset, rel, "update", t->old_mtime, file_id);
        return FETCH_CHECKOUT_SUCCESS;
    }
    if (locked_on_server)
        nimb_filelock_manager_unlock_wt_file(s->filelock_mgr, d->repo_id, rel);

    gint64 offset = 0;
    int index = 0;
    std::unique_ptr<CheckoutBlockAux, AuxFree> aux(make_aux(task));
    /* Only a large file resumes; the size its entry gives saves every
     * smaller one the look for a partial file. */
    if (!d->crypt && t->de->size > RESUME_MIN_FILE_SIZE) {
        check_and_get_block_offset(s->repo_mgr, aux.get(), d->repo_id, d->repo_version, file_id,
                                   t->path.c_str(), &offset, &index);
        add_done_bytes(task, offset);
    }
    gboolean conflicted = FALSE;
    CheckoutFileArgs args{};
    args.repo_id = d->repo_id;
    args.version = d->repo_version;
    args.file_id = file_id;
    if (d->files)
        args.file = static_cast<NimbFile *>(g_hash_table_lookup(d->files, file_id));
    args.file_path = t->path.c_str();
    args.mode = t->de->mode;
    args.mtime = t->de->mtime;
    args.crypt = d->crypt;
    args.in_repo_path = rel;
    args.conflict_head_id = d->remote_head;
    args.force_conflict = t->force_conflict;
    args.conflicted = &conflicted;
    args.email = d->email.empty() ? NULL : d->email.c_str();
    args.block_offset = offset;
    args.block_index = index;
    args.resumable = !d->crypt && t->de->size > RESUME_MIN_FILE_SIZE;
    gboolean placed = FALSE;
    args.placed_st = &t->st;
    args.placed = &placed;
    /* Only a file whose write-back the checkout starts by itself. */
    bool hand_fd = writes_back_alone(t);
    if (hand_fd && d->handed_fds.fetch_add(1) >= MAX_HANDED_FDS) {
        d->handed_fds.fetch_sub(1);
        hand_fd = false;
    }
    if (hand_fd)
        args.placed_fd = &t->fd;
    int error_id = 0;
    int rc =
        nimb_fs_manager_checkout_file(s->fs_mgr, &args, &error_id, checkout_block_cb, aux.get());
    if (hand_fd && t->fd < 0)
        d->handed_fds.fetch_sub(1);
    if (locked_on_server)
        nimb_filelock_manager_lock_wt_file(s->filelock_mgr, d->repo_id, rel);
    if (rc < 0) {
        nimb_warning("Failed to checkout file %s.\n", t->path.c_str());
        return error_id ? error_id : FETCH_CHECKOUT_FAILED;
    }
    if (conflicted) {
        send_file_sync_error_notification(d->repo_id, NULL, rel, SYNC_ERROR_ID_CONFLICT);
    } else if (!task->is_clone) {
        char *orig = NULL;
        if (check_path_conflict(rel, &orig))
            send_file_sync_error_notification(d->repo_id, NULL, orig, SYNC_ERROR_ID_CONFLICT);
        g_free(orig);
    }
    t->have_stat = placed || nimb_stat(t->path.c_str(), &t->st) == 0;
    return FETCH_CHECKOUT_SUCCESS;
}

void fetch_file_thread_func(gpointer data, gpointer user_data)
{
    auto *t = static_cast<FileTxTask *>(data);
    auto *d = static_cast<FileTxData *>(user_data);
    if (t->skip) {
        t->result = FETCH_CHECKOUT_SUCCESS;
        g_async_queue_push(d->results, t);
        return;
    }
    set_status(d, t->rel, t->de->mode, SYNC_STATUS_SYNCING);

    bool write = true;
    struct stat st;
    if (nimb_lstat(t->path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (!t->new_ce && stat_matches_entry(t->old_mtime, t->old_size, &st)) {
            if (memcmp(t->old_sha1, t->de->sha1, 20) == 0) {
                nimbrel_debug(NIMBREL_DEBUG_SYNC, "wt and index are consistent. no need to "
                                                  "checkout.\n");
                if (create_ce_mode(t->de->mode) != t->old_mode)
                    chmod(t->path.c_str(), create_ce_mode(t->de->mode) & 07777);
                if (t->de->mtime != t->old_mtime)
                    nimb_set_file_time(t->path.c_str(), (guint64) t->de->mtime);
                write = false;
            }
            /* Unchanged locally, changed on the server: plain write. */
        } else if (compare_file_content(t->path.c_str(), &st, t->de->sha1, d->crypt,
                                        d->repo_version) == 0) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "update index only.\n");
            write = false;
        } else if (!t->new_ce && compare_file_content(t->path.c_str(), &st, t->old_sha1, d->crypt,
                                                      d->repo_version) == 0) {
            /* Touched, or its entry left without a time: still the version
             * last synced, so the server's version replaces it. */
        } else {
            nimb_message("File %s is updated by user. Will checkout to conflict file later.\n",
                         t->path.c_str());
            t->force_conflict = true;
        }
    }
    if (!write) {
        t->no_checkout = true;
        t->have_stat = nimb_stat(t->path.c_str(), &t->st) == 0;
        t->result = FETCH_CHECKOUT_SUCCESS;
    } else {
        t->result = write_file(d, t);
    }
    if (task_canceled(d->task)) {
        nimbrel_debug(NIMBREL_DEBUG_TRANSFER, "Transfer canceled.\n");
        t->result = FETCH_CHECKOUT_CANCELED;
    } else if (t->result == FETCH_CHECKOUT_TRANSFER_ERROR) {
        nimb_warning("Transfer failed.\n");
    }
    g_async_queue_push(d->results, t);
}

/* Starts writing a file the checkout wrote to disk; false for a small file,
 * which is left to a flush of the whole folder (see results_loop). The
 * download flushes the folder's file system once, at its end; files sent on
 * their way as they complete, while later ones still arrive, leave that
 * flush little to wait for. Done on the checkout thread, which mostly waits
 * for results: a worker would stall its next request whenever the disk's
 * queue is full. A file written without a name comes with its descriptor
 * and is not opened again. Only a hint: a failure changes nothing, and
 * whatever took the path meanwhile (a link, a pipe) is neither followed nor
 * waited for. */
bool start_writeback(FileTxData *d, FileTxTask *t)
{
    if (!writes_back_alone(t))
        return false;
    if (t->fd >= 0) {
        nimb_fs_start_writeback(t->fd);
        close(t->fd);
        t->fd = -1;
        d->handed_fds.fetch_sub(1);
        return true;
    }
    const std::string &path = t->path;
    int fd = nimb_util_open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return true;
    nimb_fs_start_writeback(fd);
    close(fd);
    return true;
}

/* A folder with content whose path leaves no room for it: the walks do not
 * go into it, so none of it can be written. */
bool unreachable_dir(const char *path, const char *id)
{
    return strcmp(id, EMPTY_SHA1) != 0 && !nimb_tree_path_can_hold_entries(path);
}

/* ---- the checkout ---- */

class Checkout
{
public:
    Checkout(HttpTxTask *task, const char *remote_head, GHashTable *files)
        : task_(task), remote_head_(remote_head)
    {
        shared_.files = files;
        memset(&istate_, 0, sizeof(istate_));
        known_free_ = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    }
    ~Checkout()
    {
        stop_pool();
        tasks_.clear();
        g_list_free_full(results_, (GDestroyNotify) diff_entry_free);
        g_hash_table_destroy(known_free_);
        discard_index(&istate_);
        if (shared_.results)
            g_async_queue_unref(shared_.results);
        g_free(crypt_);
    }
    Checkout(const Checkout &) = delete;
    Checkout &operator=(const Checkout &) = delete;

    FetchCheckoutResult run();

private:
    bool prepare();
    bool load_crypt(NimbCommit *head);
    void delete_pass();
    void rename_pass();
    FetchCheckoutResult file_pass();
    FetchCheckoutResult results_loop();
    void stop_pool()
    {
        if (pool_) {
            g_thread_pool_free(pool_, TRUE, TRUE);
            pool_ = NULL;
        }
    }

    /* A path to write or rename to that cannot be one here is reported; one
     * to delete is only logged (nothing of it was ever written). */
    bool valid_path(const char *path, const char *what, bool report = true)
    {
        if (checkout_path_is_valid(path))
            return true;
        if (report)
            report_invalid(path, what);
        else
            nimb_message("Path %s is invalid on Windows, skip %s.\n", path, what);
        return false;
    }
    void report_invalid(const char *path, const char *what)
    {
        nimb_message("Path %s is invalid on Windows, skip %s.\n", path, what);
        send_file_sync_error_notification(task_->repo_id, task_->repo_name, path,
                                          SYNC_ERROR_ID_PATH_INVALID_CHARACTER);
    }
    /* Takes over a walk's list of refused entries. */
    void keep_refused(GList *list)
    {
        for (GList *p = list; p; p = p->next)
            refused_.emplace_back(static_cast<char *>(p->data));
        g_list_free_full(list, g_free);
    }
    bool case_conflict(const char *path, char **conflict)
    {
        return case_insensitive_ &&
               is_path_case_conflict(worktree_.c_str(), path, conflict, known_free_);
    }
    void report_case_conflict(const char *path)
    {
        send_file_sync_error_notification(task_->repo_id, task_->repo_name, path,
                                          SYNC_ERROR_ID_CASE_CONFLICT);
    }
    void remove_below(const char *path)
    {
        gboolean not_found = FALSE;
        remove_from_index_with_prefix(&istate_, path, &not_found);
        try_add_empty_parent_dir_entry(worktree_.c_str(), &istate_, path);
    }
    bool expand_dir(const char *root_id, const char *path);
    void convert_rename_to_checkout(DiffEntry *de);
    void rename_in_index(const char *old_path, const char *new_path);
    void delete_entry(DiffEntry *de, const char *path);
    void delete_file(const char *path, const IndexCacheEntry *ce);
    void delete_as_server(const char *path, bool is_dir);
    IndexCacheEntry *take_entry(DiffEntry *de, bool *is_new);
    bool checkout_path(const char *rel, std::string *path);
    void apply_result(FileTxTask *t);

    HttpTxTask *task_;
    const char *remote_head_;
    /* Flushes the folder's file system while small files still arrive;
     * made with the first request. */
    std::unique_ptr<BackgroundFlush> flusher_;
    IndexState istate_;
    std::string index_path_;
    std::string worktree_;
    CommitRef master_, head_;
    NimbrelCrypt *crypt_ = nullptr;
    FsetRef fset_;
    GList *results_ = nullptr; /* DiffEntry, owned */
    std::vector<DiffEntry *> appended_;
    /* Entries of the new tree no path can name, as a user reads them. */
    std::vector<std::string> refused_;
    GHashTable *known_free_;
    std::unordered_set<std::string> reported_;
    std::vector<std::string> queued_;
    /* Folders this pass has made or found for a file's path. */
    std::unordered_set<std::string> made_dirs_;
    bool case_insensitive_ = false;
    FileTxData shared_{};
    GThreadPool *pool_ = nullptr;
    std::vector<std::unique_ptr<FileTxTask>> tasks_;
    std::map<std::string, FileTxTask *> pending_;
    bool first_failure_reported_ = false;
};

bool Checkout::load_crypt(NimbCommit *head)
{
    if (!head->encrypted)
        return true;
    NimbRepoManager *mgr = nimbrel->repo_mgr;
    if (!task_->is_clone) {
        RepoRef repo(nimb_repo_manager_get_repo(mgr, task_->repo_id));
        crypt_ = repo ? nimb_repo_get_crypt(repo.get()) : NULL;
        return crypt_ != NULL;
    }
    if (task_->passwd) {
        unsigned char key[32], iv[16];
        if (nimbrel_decrypt_repo_enc_key(head->enc_version, task_->passwd, head->key, head->salt,
                                         key, iv) < 0) {
            nimb_warning("Failed to decrypt repo enc key: %s\n", "wrong password");
            return false;
        }
        crypt_ = nimbrel_crypt_new(head->enc_version, key, iv);
        memset(key, 0, sizeof(key));
        return true;
    }
    /* A clone whose key was derived when it was requested. */
    RepoRef tmp(nimb_repo_new(task_->repo_id, NULL, NULL));
    if (!tmp)
        return false;
    tmp->encrypted = TRUE;
    tmp->enc_version = head->enc_version;
    if (nimb_repo_manager_load_repo_enc_info(mgr, tmp.get()) < 0)
        return false;
    crypt_ = nimb_repo_get_crypt(tmp.get());
    return crypt_ != NULL;
}

bool Checkout::prepare()
{
    NimbrelSession *s = nimbrel;
    const char *repo_id = task_->repo_id;
    int version = task_->repo_version;
    index_path_ = std::string(s->repo_mgr->index_dir) + "/" + repo_id;
    if (read_index_from(&istate_, index_path_.c_str(), version) < 0) {
        nimb_warning("Failed to load index.\n");
        return false;
    }
    const char *master_root = EMPTY_SHA1;
    if (!task_->is_clone) {
        RepoRef repo(nimb_repo_manager_get_repo(s->repo_mgr, repo_id));
        if (!repo) {
            nimb_warning("Failed to get repo %.8s.\n", repo_id);
            return true; /* gone meanwhile: nothing to do */
        }
        BranchRef master(nimb_branch_manager_get_branch(s->branch_mgr, repo_id, "master"));
        if (!master) {
            nimb_warning("Failed to get master branch for repo %.8s.\n", repo_id);
            return false;
        }
        master_.reset(
            nimb_commit_manager_get_commit(s->commit_mgr, repo_id, version, master->commit_id));
        if (!master_) {
            nimb_warning("Failed to get master head %s of repo %.8s.\n", master->commit_id,
                         repo_id);
            return false;
        }
        master_root = master_->root_id;
        GStr wt(nimb_repo_get_worktree(repo.get()));
        worktree_ = wt ? wt.get() : "";
    } else {
        worktree_ = task_->worktree ? task_->worktree : "";
    }
    if (worktree_.empty()) {
        nimb_warning("No worktree for repo %.8s.\n", repo_id);
        return false;
    }
    head_.reset(nimb_commit_manager_get_commit(s->commit_mgr, repo_id, version, remote_head_));
    if (!head_) {
        nimb_warning("Failed to get remote head %s of repo %.8s.\n", remote_head_, repo_id);
        return false;
    }
    GList *refused = NULL;
    int diffed = diff_commit_roots_refused(repo_id, version, master_root, head_->root_id, &results_,
                                           TRUE, &refused);
    keep_refused(refused);
    if (diffed < 0) {
        nimb_warning("Failed to diff for repo %.8s.\n", repo_id);
        return false;
    }
    results_ = g_list_reverse(results_);
    /* Wholly added folders become their files and empty folders, appended
     * at the end (only the entries of the diff itself are expanded). One
     * whose path cannot be written stays as it is, to be reported. */
    std::vector<GList *> added_dirs;
    for (GList *p = results_; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_DIR_ADDED && checkout_path_is_valid(de->name))
            added_dirs.push_back(p);
    }
    for (GList *link : added_dirs) {
        auto *de = static_cast<DiffEntry *>(link->data);
        std::string path = de->name;
        results_ = g_list_delete_link(results_, link);
        diff_entry_free(de);
        if (!expand_dir(head_->root_id, path.c_str()))
            return false;
    }
    if (!load_crypt(head_.get()))
        return false;
    fset_.reset(nimb_repo_manager_get_locked_file_set(s->repo_mgr, repo_id));
    case_insensitive_ = nimb_worktree_is_case_insensitive(worktree_.c_str());
    return true;
}

/* Appends to the list an 'A' entry per file and a 'B' entry per empty
 * folder at or below path in the tree of root_id, in walk order. false when
 * the walk failed (nothing appended). */
bool Checkout::expand_dir(const char *root_id, const char *path)
{
    auto cb = [](NimbFsManager *, const char *p, NimbDirEntry *dent, void *data,
                 gboolean *stop) -> gboolean {
        auto *self = static_cast<Checkout *>(data);
        const char *rel = p[0] == '/' ? p + 1 : p;
        char status = 0;
        if (S_ISREG(dent->mode)) {
            status = DIFF_STATUS_ADDED;
        } else if (S_ISDIR(dent->mode) &&
                   (!checkout_path_is_valid(rel) || unreachable_dir(rel, dent->id))) {
            /* Reported once as the folder it is; nothing below it can be
             * written. */
            status = DIFF_STATUS_DIR_ADDED;
            *stop = TRUE;
        } else if (S_ISDIR(dent->mode) && strcmp(dent->id, EMPTY_SHA1) == 0) {
            status = DIFF_STATUS_DIR_ADDED;
        }
        if (!status)
            return TRUE;
        unsigned char sha1[20];
        hex_to_rawdata(dent->id, sha1, 20);
        DiffEntry *de = diff_entry_new(DIFF_TYPE_COMMITS, status, sha1, rel);
        de->mtime = dent->mtime;
        de->mode = dent->mode;
        de->modifier = g_strdup(dent->modifier);
        de->size = dent->size;
        self->appended_.push_back(de);
        return TRUE;
    };
    appended_.clear();
    GList *refused = NULL;
    int rc = nimb_fs_manager_traverse_path_refused(
        nimbrel->fs_mgr, task_->repo_id, task_->repo_version, root_id, path, cb, this, &refused);
    keep_refused(refused);
    GList *extra = NULL;
    for (DiffEntry *e : appended_) {
        if (rc < 0)
            diff_entry_free(e);
        else
            extra = g_list_prepend(extra, e);
    }
    appended_.clear();
    results_ = g_list_concat(results_, g_list_reverse(extra));
    return rc >= 0;
}

void Checkout::convert_rename_to_checkout(DiffEntry *de)
{
    const char *new_path = de->new_name;
    DiffEntry *out = NULL;
    if (de->status == DIFF_STATUS_DIR_RENAMED) {
        expand_dir(head_->root_id, new_path);
        return;
    }
    NimbDirEntry *dent = nimb_fs_manager_get_dirent_by_path(
        nimbrel->fs_mgr, task_->repo_id, task_->repo_version, head_->root_id, new_path, NULL);
    if (!dent) {
        nimb_warning("Failed to find %s in repo %s\n", new_path, task_->repo_id);
        return;
    }
    out = diff_entry_new(DIFF_TYPE_COMMITS, DIFF_STATUS_ADDED, de->sha1, new_path);
    out->mtime = dent->mtime;
    out->mode = dent->mode;
    out->modifier = g_strdup(dent->modifier);
    out->size = dent->size;
    nimb_dirent_free(dent);
    results_ = g_list_append(results_, out);
}

void Checkout::delete_entry(DiffEntry *de, const char *path)
{
    if (de->status == DIFF_STATUS_DIR_RENAMED || de->status == DIFF_STATUS_DIR_DELETED) {
        delete_worktree_dir(task_->repo_id, task_->repo_name, &istate_, worktree_.c_str(), path);
        return;
    }
    IndexCacheEntry *ce = index_name_exists(&istate_, path, FALSE);
    if (ce)
        delete_file(path, ce);
}

/* A file deleted on the server goes when it is still the version last
 * synced. Stat data that match the entry say so; otherwise (a touch, an
 * entry left without a time) its content decides. A rewrite in the second
 * of the entry's time that changed the size is a change. */
void Checkout::delete_file(const char *path, const IndexCacheEntry *ce)
{
    gint64 seen = ce->ce_mtime;
    std::string full = worktree_ + "/" + path;
    struct stat st;
    if (!S_ISDIR(ce->ce_mode) && !is_eml_file(path) && nimb_lstat(full.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode)) {
        if (!stat_matches_entry(ce->ce_mtime, ce->ce_size, &st) &&
            compare_file_content(full.c_str(), &st, ce->sha1, crypt_, task_->repo_version) != 0) {
            nimb_message("File %s is changed. Skip removing the file.\n", full.c_str());
            return;
        }
        seen = (gint64) st.st_mtime;
    }
    delete_path(worktree_.c_str(), path, ce->ce_mode, seen);
}

/* A path the server no longer has, as the delete pass handles it. */
void Checkout::delete_as_server(const char *path, bool is_dir)
{
    NimbrelSession *s = nimbrel;
    if (is_dir) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Delete dir %s.\n", path);
        if (!valid_path(path, "delete", false))
            return;
        if (case_conflict(path, NULL)) {
            nimb_message("Path %s is case conflict, skip delete\n", path);
            report_case_conflict(path);
        } else {
            delete_worktree_dir(task_->repo_id, task_->repo_name, &istate_, worktree_.c_str(),
                                path);
        }
        remove_below(path);
        return;
    }
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "Delete file %s.\n", path);
    IndexCacheEntry *ce = index_name_exists(&istate_, path, FALSE);
    if (!ce)
        return;
    if (!valid_path(path, "delete", false))
        return;
    if (nimb_filelock_manager_is_file_locked(s->filelock_mgr, task_->repo_id, path))
        nimb_filelock_manager_unlock_wt_file(s->filelock_mgr, task_->repo_id, path);
    if (do_check_file_locked(path, worktree_.c_str(), FALSE)) {
        if (!locked_file_set_contains(fset_.get(), path))
            send_file_sync_error_notification(task_->repo_id, task_->repo_name, path,
                                              SYNC_ERROR_ID_FILE_LOCKED_BY_APP);
        locked_file_set_add_update(fset_.get(), path, "delete", ce->ce_mtime, NULL);
    } else {
        locked_file_set_remove(fset_.get(), path, FALSE);
        if (case_conflict(path, NULL)) {
            nimb_message("Path %s is case conflict, skip delete\n", path);
            report_case_conflict(path);
        } else {
            delete_file(path, ce);
        }
    }
    remove_below(path);
}

void Checkout::delete_pass()
{
    for (GList *p = results_; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_DELETED || de->status == DIFF_STATUS_DIR_DELETED)
            delete_as_server(de->name, de->status == DIFF_STATUS_DIR_DELETED);
    }
}

void Checkout::rename_in_index(const char *old_path, const char *new_path)
{
    gboolean not_found = FALSE;
    auto cb = [](IndexCacheEntry *ce, void *data) {
        auto *self = static_cast<Checkout *>(data);
        if (!self->task_->is_clone)
            nimb_repo_index_set_path_status(self->task_->repo_id, ce->name, (int) ce->ce_mode,
                                            SYNC_STATUS_SYNCED);
    };
    rename_index_entries(&istate_, old_path, new_path, &not_found, cb, this);
    try_add_empty_parent_dir_entry(worktree_.c_str(), &istate_, old_path);
}

void Checkout::rename_pass()
{
    NimbrelSession *s = nimbrel;
    /* Converted renames append to the list: only the entries there now. */
    std::vector<DiffEntry *> renames;
    for (GList *p = results_; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_RENAMED || de->status == DIFF_STATUS_DIR_RENAMED)
            renames.push_back(de);
    }
    for (DiffEntry *de : renames) {
        const char *old_path = de->name, *new_path = de->new_name;
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Rename %s to %s.\n", old_path, new_path);
        if (!valid_path(new_path, "rename")) {
            /* The new name cannot be written here; the old one goes all the
             * same, or it would stay here while the server has it no more. */
            if (checkout_path_is_valid(old_path))
                delete_as_server(old_path, de->status == DIFF_STATUS_DIR_RENAMED);
            continue;
        }
        if (!checkout_path_is_valid(old_path)) {
            convert_rename_to_checkout(de);
            continue;
        }
        if (nimb_filelock_manager_is_file_locked(s->filelock_mgr, task_->repo_id, old_path))
            nimb_filelock_manager_unlock_wt_file(s->filelock_mgr, task_->repo_id, old_path);
        bool old_conflict = case_conflict(old_path, NULL);
        bool new_conflict = case_conflict(new_path, NULL);
        /* Names that differ in letter case only are one name only where the
         * file system ignores case; elsewhere this is a rename like any. */
        bool same = case_insensitive_ && g_ascii_strcasecmp(old_path, new_path) == 0;
        std::string new_full = worktree_ + "/" + new_path;
        std::string old_full = worktree_ + "/" + old_path;
        if (!same && !old_conflict && !new_conflict && !nimb_util_exists(old_full.c_str())) {
            /* Deleted here meanwhile. Renamed in the index, the new path
             * would be known but absent, and the next commit would delete
             * the server's file there: write it as the server has it. */
            remove_below(old_path);
            convert_rename_to_checkout(de);
            continue;
        }
        if (!same && !old_conflict && !new_conflict && nimb_util_exists(new_full.c_str())) {
            /* Something the index does not know is in the way; a rename
             * would replace it. Write the server's version there the way a
             * new file is written (the local one then becomes a conflict
             * copy), and delete the old path as the server did. */
            delete_entry(de, old_path);
            remove_below(old_path);
            convert_rename_to_checkout(de);
            continue;
        }
        if (!same && !old_conflict && !new_conflict) {
            do_rename_in_worktree(de, worktree_.c_str());
            rename_in_index(old_path, new_path);
        } else if (!same && old_conflict && !new_conflict) {
            nimb_message("Case conflict path %s is renamed to %s without case conflict, check it "
                         "out\n",
                         old_path, new_path);
            convert_rename_to_checkout(de);
        } else if (!same && !old_conflict && new_conflict) {
            nimb_message("Path %s is renamed to %s, which has case conflict and will not be "
                         "checked out. Delete it\n",
                         old_path, new_path);
            report_case_conflict(new_path);
            delete_entry(de, old_path);
            rename_in_index(old_path, new_path);
        } else if (same && !old_conflict && !new_conflict) {
            convert_rename_to_checkout(de);
        } else if (same && !old_conflict && new_conflict) {
            do_rename_in_worktree(de, worktree_.c_str());
            rename_in_index(old_path, new_path);
        } else {
            nimb_message("Path %s is renamed to %s, which has case conflict and will not be "
                         "checked out.\n",
                         old_path, new_path);
            report_case_conflict(new_path);
            rename_in_index(old_path, new_path);
        }
    }
}

IndexCacheEntry *Checkout::take_entry(DiffEntry *de, bool *is_new)
{
    IndexCacheEntry *ce = index_name_exists(&istate_, de->name, FALSE);
    *is_new = ce == NULL;
    if (ce)
        return ce;
    unsigned int mode =
        S_ISREG(de->mode) ? (S_IFREG | ((de->mode & 0100) ? 0755 : 0644)) : (unsigned int) S_IFDIR;
    ce = make_cache_entry(mode, de->sha1, de->name, NULL, 0, 0);
    ce->ce_mtime = de->mtime;
    ce->ce_size = (guint64) de->size;
    ce->modifier = g_strdup(de->modifier);
    return ce;
}

/* The absolute path of a file to write, its parent folders made; false when
 * a folder cannot be made. Files come folder by folder: a folder already
 * made or found for an earlier file of this pass is not looked at again (one
 * removed meanwhile fails that file's write, which the next sync repeats). */
bool Checkout::checkout_path(const char *rel, std::string *path)
{
    const char *slash = strrchr(rel, '/');
    std::string parent = slash ? std::string(rel, (size_t) (slash - rel)) : std::string();
    if (parent.empty() || made_dirs_.count(parent)) {
        *path = worktree_ + "/" + rel;
        return true;
    }
    GStr full(build_checkout_path(worktree_.c_str(), rel, (int) strlen(rel)));
    if (!full)
        return false;
    made_dirs_.insert(parent);
    *path = full.get();
    return true;
}

FetchCheckoutResult Checkout::file_pass()
{
    for (GList *p = results_; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_ADDED || de->status == DIFF_STATUS_MODIFIED)
            task_->total_download += (guint64) MAX(de->size, 0);
    }
    shared_.results = g_async_queue_new();
    pool_ = g_thread_pool_new(fetch_file_thread_func, &shared_, 3, FALSE, NULL);

    for (const std::string &path : refused_)
        report_invalid(path.c_str(), "checkout");

    for (GList *p = results_; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_ADDED || de->status == DIFF_STATUS_MODIFIED) {
            if (!checkout_path_is_valid(de->name)) {
                valid_path(de->name, "checkout");
                continue;
            }
            auto t = std::make_unique<FileTxTask>();
            t->de = de;
            t->rel = de->name;
            t->ce = take_entry(de, &t->new_ce);
            t->old_mtime = t->ce->ce_mtime;
            t->old_size = t->ce->ce_size;
            t->old_mode = t->ce->ce_mode;
            memcpy(t->old_sha1, t->ce->sha1, 20);
            char *conflict = NULL;
            bool clash = case_conflict(de->name, &conflict);
            if (!clash && case_insensitive_ && !g_hash_table_contains(known_free_, de->name)) {
                for (const auto &q : queued_)
                    if (check_case_conflict(q.c_str(), de->name, &conflict)) {
                        clash = true;
                        break;
                    }
            }
            if (clash) {
                t->skip = true;
                if (conflict && reported_.insert(conflict).second) {
                    nimb_message("Path %s is case conflict, skip checkout\n", conflict);
                    report_case_conflict(conflict);
                }
            }
            g_free(conflict);
            if (!t->skip) {
                if (!checkout_path(de->name, &t->path))
                    continue; /* the task frees a new entry */
            }
            queued_.push_back(t->rel);
            if (pending_.count(t->rel))
                continue;
            pending_[t->rel] = t.get();
            FileTxTask *raw = t.get();
            tasks_.push_back(std::move(t));
            g_thread_pool_push(pool_, raw, NULL);
        } else if (de->status == DIFF_STATUS_DIR_ADDED) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "Checkout empty dir %s.\n", de->name);
            if (!valid_path(de->name, "checkout"))
                continue;
            char id[41];
            rawdata_to_hex(de->sha1, id, 20);
            if (unreachable_dir(de->name, id)) {
                report_invalid(de->name, "checkout");
                continue;
            }
            bool is_new = false;
            IndexCacheEntry *ce = take_entry(de, &is_new);
            if (case_conflict(de->name, NULL)) {
                nimb_message("Path %s is case conflict, skip checkout\n", de->name);
                report_case_conflict(de->name);
            } else if (checkout_empty_dir(worktree_.c_str(), de->name, de->mtime, ce) == 0 &&
                       !task_->is_clone) {
                nimb_repo_index_set_path_status(task_->repo_id, de->name, S_IFDIR,
                                                SYNC_STATUS_SYNCED);
            }
            if (!is_new)
                ce->ce_mtime = de->mtime;
            else if (add_index_entry(&istate_, ce, ADD_CACHE_OK_TO_ADD | ADD_CACHE_OK_TO_REPLACE) <
                     0)
                cache_entry_free(ce);
        }
    }
    return results_loop();
}

/* The time an entry takes from the server. A file whose time is the current
 * second (or later) could be rewritten within that second and keep it; its
 * entry keeps no time, as the indexer does, so that the next look at the
 * file goes by its content. */
static gint64 entry_mtime(const DiffEntry *de)
{
    return de->mtime >= (gint64) time(NULL) ? 0 : de->mtime;
}

void Checkout::apply_result(FileTxTask *t)
{
    DiffEntry *de = t->de;
    if (t->result == FETCH_CHECKOUT_FAILED)
        return; /* the entry stays as it was; a new one is dropped */
    if (t->new_ce) {
        if (t->have_stat)
            fill_stat_cache_info(t->ce, &t->st);
        t->ce->ce_mtime = entry_mtime(de);
        if (add_index_entry(&istate_, t->ce, ADD_CACHE_OK_TO_ADD | ADD_CACHE_OK_TO_REPLACE) == 0)
            t->new_ce = false; /* the index owns it now */
        return;
    }
    IndexCacheEntry *ce = t->ce;
    if (t->have_stat)
        fill_stat_cache_info(ce, &t->st);
    ce->ce_mtime = entry_mtime(de);
    ce->ce_size = (guint64) de->size;
    memcpy(ce->sha1, de->sha1, 20);
    g_free(ce->modifier);
    ce->modifier = g_strdup(de->modifier);
    ce->ce_mode = create_ce_mode(de->mode);
    istate_.cache_changed = TRUE;
}

FetchCheckoutResult Checkout::results_loop()
{
    guint64 since_save = 0, small_unflushed = 0;
    while (!pending_.empty()) {
        auto *t = static_cast<FileTxTask *>(g_async_queue_pop(shared_.results));
        if (t->result == FETCH_CHECKOUT_CANCELED || t->result == FETCH_CHECKOUT_TRANSFER_ERROR) {
            task_->all_stop = TRUE;
            stop_pool();
            return t->result;
        }
        if (t->result == FETCH_CHECKOUT_FAILED) {
            if (!first_failure_reported_) {
                send_file_sync_error_notification(task_->repo_id, task_->repo_name, t->rel.c_str(),
                                                  SYNC_ERROR_ID_CHECKOUT_FILE);
                first_failure_reported_ = true;
            } else {
                nimb_repo_manager_record_sync_error(task_->repo_id, task_->repo_name,
                                                    t->rel.c_str(), SYNC_ERROR_ID_CHECKOUT_FILE);
            }
        }
        if (!task_->is_clone)
            nimb_repo_index_set_path_status(
                task_->repo_id, t->rel.c_str(), (int) t->de->mode,
                t->result == FETCH_CHECKOUT_FAILED ? SYNC_STATUS_ERROR : SYNC_STATUS_SYNCED);
        if (t->result == FETCH_CHECKOUT_SUCCESS && !t->no_checkout && !t->path.empty() &&
            !start_writeback(&shared_, t)) {
            small_unflushed += (guint64) MAX(t->de->size, 0);
            if (small_unflushed >= SMALL_FLUSH_BYTES) {
                if (!flusher_)
                    flusher_.reset(new BackgroundFlush(worktree_));
                flusher_->request();
                small_unflushed = 0;
            }
        }
        apply_result(t);
        pending_.erase(t->rel);
        since_save += (guint64) MAX(t->de->size, 0);
        if (since_save >= INDEX_SAVE_BYTES) {
            update_index(&istate_, index_path_.c_str());
            since_save = 0;
        }
    }
    stop_pool();
    if (update_index(&istate_, index_path_.c_str()) < 0)
        return FETCH_CHECKOUT_FAILED;
    return FETCH_CHECKOUT_SUCCESS;
}

FetchCheckoutResult Checkout::run()
{
    if (!prepare())
        return FETCH_CHECKOUT_FAILED;
    if (!head_)
        return FETCH_CHECKOUT_SUCCESS; /* the library is gone */

    delete_pass();
    rename_pass();
    if (istate_.cache_changed && update_index(&istate_, index_path_.c_str()) < 0)
        return FETCH_CHECKOUT_FAILED;

    g_strlcpy(shared_.repo_id, task_->repo_id, sizeof(shared_.repo_id));
    shared_.repo_version = task_->repo_version;
    shared_.crypt = crypt_;
    shared_.task = task_;
    g_strlcpy(shared_.remote_head, remote_head_, sizeof(shared_.remote_head));
    shared_.worktree = worktree_;
    shared_.fset = fset_.get();
    shared_.repo_name = task_->repo_name ? task_->repo_name : "";
    const char *who = task_->username && *task_->username ? task_->username : task_->email;
    shared_.email = who ? who : "";
    return file_pass();
}

} // namespace

FetchCheckoutResult nimb_repo_fetch_and_checkout(HttpTxTask *task, const char *remote_head_id,
                                                 GHashTable *files)
{
    Checkout checkout(task, remote_head_id, files);
    return checkout.run();
}

int checkout_block_cb(const char *repo_id, const char *block_id, int fd, NimbrelCrypt *crypt,
                      void *user_data)
{
    auto *aux = static_cast<CheckoutBlockAux *>(user_data);
    HttpTxTask *task = aux->task;
    BlockFillState st{fd, crypt, repo_id, std::string(), max_block_size(), task};
    int error_id = SYNC_ERROR_ID_NO_ERROR;
    int rc = http_tx_manager_get_block(nimbrel->http_tx_mgr, aux->repo_id, block_id, aux->host,
                                       aux->token, aux->use_fileserver_port, &error_id,
                                       update_block_cb, &st);
    if (rc < 0 || st.local_failure) {
        if (task && !task_canceled(task)) {
            int err = st.local_failure ? SYNC_ERROR_ID_WRITE_LOCAL_DATA : error_id;
            g_atomic_int_compare_and_exchange((gint *) &task->error, SYNC_ERROR_ID_NO_ERROR, err);
            nimb_warning("Failed to get block %s from server.\n", block_id);
        }
        return -1;
    }
    if (fill_block(&st) < 0) {
        nimb_warning("Failed to fill block %s.\n", block_id);
        if (task)
            g_atomic_int_compare_and_exchange((gint *) &task->error, SYNC_ERROR_ID_NO_ERROR,
                                              SYNC_ERROR_ID_WRITE_LOCAL_DATA);
        return -1;
    }
    add_done_bytes(task, st.written);
    return 0;
}

namespace
{

/* True when the bytes [offset, offset + size) of fd hash to block_id. */
bool partial_block_matches(int fd, gint64 offset, gint64 size, const char *block_id)
{
    std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1),
                                                               g_checksum_free);
    std::vector<guchar> buf(1 << 20);
    while (size > 0) {
        size_t want = (size_t) MIN(size, (gint64) buf.size());
        ssize_t n = pread(fd, buf.data(), want, (off_t) offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        g_checksum_update(sum.get(), buf.data(), n);
        offset += n;
        size -= n;
    }
    return g_ascii_strcasecmp(g_checksum_get_string(sum.get()), block_id) == 0;
}

} // namespace

void check_and_get_block_offset(NimbRepoManager *mgr, CheckoutBlockAux *aux, const char *repo_id,
                                int repo_version, const char *file_id, const char *file_path,
                                gint64 *block_offset, int *block_index)
{
    *block_offset = 0;
    *block_index = 0;
    /* Most files have no partial file: that is looked at before the file
     * object is read. */
    std::string tmp = std::string(file_path) + "~";
    struct stat st;
    if (nimb_stat(tmp.c_str(), &st) < 0 || !S_ISREG(st.st_mode))
        return;
    NimbFileRef file(nimb_fs_manager_get_nimbrel(nimbrel->fs_mgr, repo_id, repo_version, file_id));
    if (!file || file->file_size <= RESUME_MIN_FILE_SIZE)
        return;
    char attr[41] = {0};
    ssize_t len = nimb_getxattr(tmp.c_str(), "user.file-id", attr, sizeof(attr));
    if (len < 40 || strncmp(attr, file_id, 40) != 0)
        return;

    std::vector<gint64> sizes;
    {
        pthread_rwlock_rdlock(&mgr->block_map_lock);
        auto *cached = static_cast<GArray *>(g_hash_table_lookup(mgr->block_map_cache, file_id));
        if (cached)
            sizes.assign((gint64 *) cached->data, (gint64 *) cached->data + cached->len);
        pthread_rwlock_unlock(&mgr->block_map_lock);
    }
    if (sizes.empty()) {
        gint64 *map = NULL;
        int n = 0;
        if (http_tx_manager_get_file_block_map(nimbrel->http_tx_mgr, repo_id, file_id, aux->host,
                                               aux->token, aux->use_fileserver_port, &map, &n) < 0)
            return;
        sizes.assign(map, map + n);
        g_free(map);
        /* The map places our bytes: one that does not describe the file
         * object is not used. */
        gint64 total = 0;
        bool sane = true;
        for (gint64 v : sizes) {
            if (v <= 0 || total > G_MAXINT64 - v) {
                sane = false;
                break;
            }
            total += v;
        }
        if ((guint32) n != file->n_blocks || !sane || total != file->file_size) {
            nimb_warning("Block number return from server does not matchnimbrel object. File-id "
                         "is %s.Returned %d, expect %d\n",
                         file_id, n, (int) file->n_blocks);
            return;
        }
        GArray *arr = g_array_sized_new(FALSE, FALSE, sizeof(gint64), (guint) n);
        g_array_append_vals(arr, sizes.data(), (guint) n);
        pthread_rwlock_wrlock(&mgr->block_map_lock);
        g_hash_table_replace(mgr->block_map_cache, g_strdup(file_id), arr);
        pthread_rwlock_unlock(&mgr->block_map_lock);
    }
    /* The map only says where blocks would end: a block counts as done
     * when the partial file's bytes there hash to its id, so that neither a
     * wrong map nor a damaged partial file puts bytes at the wrong place. */
    int fd = nimb_util_open(tmp.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    gint64 offset = 0;
    int index = 0;
    while (index < (int) sizes.size() && offset + sizes[(size_t) index] <= st.st_size &&
           partial_block_matches(fd, offset, sizes[(size_t) index], file->blk_sha1s[index])) {
        offset += sizes[(size_t) index];
        index++;
    }
    close(fd);
    *block_offset = offset;
    *block_index = index;
}

int nimb_repo_manager_checkout_file(NimbRepo *repo, const char *file_id, const char *file_path,
                                    guint32 mode, guint64 mtime, NimbrelCrypt *crypt,
                                    const char *in_repo_path, const char *conflict_head_id,
                                    gboolean force_conflict, gboolean *conflicted,
                                    const char *email, CheckoutBlockAux *aux)
{
    gint64 offset = 0;
    int index = 0;
    if (!crypt)
        check_and_get_block_offset(nimbrel->repo_mgr, aux, repo->id, repo->version, file_id,
                                   file_path, &offset, &index);
    CheckoutFileArgs args{};
    args.repo_id = repo->id;
    args.version = repo->version;
    args.file_id = file_id;
    args.file_path = file_path;
    args.mode = mode;
    args.mtime = (gint64) mtime;
    args.crypt = crypt;
    args.in_repo_path = in_repo_path;
    args.conflict_head_id = conflict_head_id;
    args.force_conflict = force_conflict;
    args.conflicted = conflicted;
    args.email = email;
    args.block_offset = offset;
    args.block_index = index;
    args.resumable = !crypt;
    int error_id = 0;
    return nimb_fs_manager_checkout_file(nimbrel->fs_mgr, &args, &error_id, checkout_block_cb, aux);
}
