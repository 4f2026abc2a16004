/* Indexing of a library folder. See repo-index.h.
 *
 * DESIGN
 * - One walk context per call carries what every level needs; the public
 *   functions only build it.
 * - Symbolic links to folders are followed (unless "ignore_symlinks"), so a
 *   link to an ancestor would recurse without end. The walk keeps the
 *   (device, inode) pairs of the folders on its current path and skips a
 *   folder already on it, logging each such loop once per walk.
 * - A file that changes while it is read would leave content in the store
 *   that matches none of its states, under stat data that make the next pass
 *   believe it unchanged. After indexing, the file is stat-ed again; when it
 *   moved it is read again (a few times). The index keeps whole seconds only,
 *   so an entry keeps its modification time only when no later write can
 *   leave the stat data as they are: the file was written before the clock
 *   tick in which its reading began (a write during the reading then moves
 *   its time, which the second stat sees), and the second stat came in a
 *   later second than that write (a write after it then moves the time by a
 *   second at least). The clock is the one the file system stamps files
 *   with (the coarse real-time clock). Otherwise the entry keeps no time and
 *   the next pass reads the file once more; a large file, whose reading
 *   takes a second or more, is not read again for having been written just
 *   before the commit.
 * - Names that are not UTF-8 or longer than 255 bytes, and names the file
 *   system refuses, are skipped and recorded as sync errors of the path; they
 *   never stop the walk.
 * - Library paths are in Unicode form C; names on disk may be in form D
 *   (copied from another system, unpacked from an archive). The walk carries
 *   both: every entry is opened by its name as listed and recorded under its
 *   form-C name, folders as files. Paths that come from the index or a caller
 *   are turned into names on disk once (DiskPaths), not per system call.
 * - Reading files runs in parallel, the index and the change set are built
 *   in walk order. A file whose stat data differ from its entry is handed to
 *   a pool of threads that cuts, hashes and stores it; the walk goes on, and
 *   the files are added to the index in the order the walk met them, each
 *   with the id its thread found (and read again on the walking thread when
 *   it moved meanwhile). Nothing the walk decides depends on a file's id but
 *   the partial-commit limit: once the sizes of the files in flight could
 *   reach it, they are added before the walk goes on, so the limit falls
 *   where the serial walk puts it. Every walk adds all its files before it
 *   returns.
 * - A whole-tree scan pays per unchanged file what a stat and a lookup cost.
 *   Its removal pass stats every indexed path through a descriptor of the
 *   path's folder (one component for the kernel to resolve, not the whole
 *   path), on several threads for a large index, and marks the entries whose
 *   files it found unchanged (CE_UPTODATE). The add walk that follows trusts
 *   those marks: such a file is neither stat-ed nor looked at again, as if
 *   the walk had stat-ed it at the time of the removal pass. Everything else
 *   is stat-ed in the open folder by its name as listed. */
#include "repo-index.h"
#include "owned.h"

#include "change-set.h"
#include "filelock-mgr.h"
#include "fs-blocks.h"
#include "fs-mgr.h"
#include "index/index.h"
#include "log.h"
#include "nimb-fs.h"
#include "session-record.h"
#include "repo-ignore.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "sync-status-tree.h"
#include "utils.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

gint64 nimb_commit_size_limit = 104857600;
int nimb_index_threads = 0;
unsigned int nimb_index_stat_batch = 4096;

namespace
{

struct DirStreamClose {
    void operator()(DIR *d) const { closedir(d); }
};
using DirStream = std::unique_ptr<DIR, DirStreamClose>;

const unsigned char ZERO_SHA1[20] = {0};
const int FILE_MODE = S_IFREG;
const int DIR_MODE = S_IFDIR;
/* Reads of a file that keeps changing before it is left to the next pass. */
const int MAX_REREADS = 3;

class ContentReader;

struct Walk {
    const char *repo_id;
    int version;
    const char *modifier;
    IndexState *istate;
    const char *worktree;
    NimbrelCrypt *crypt;
    GList *ignore_list;
    gint64 *total_size;
    GQueue **remain_files;
    IndexAddOptions *options;
    gboolean ignore_case;
    std::set<std::pair<dev_t, ino_t>> on_path; /* folders of the current walk path */
    std::set<std::pair<dev_t, ino_t>> loops_logged;
    bool changeset_failed = false;
    bool trust_uptodate = false;     /* CE_UPTODATE marks of this scan's removal pass */
    ContentReader *reader = nullptr; /* NULL: files are read on this thread */

    bool startup() const { return options && options->startup_scan; }
    ChangeSet *changeset() const { return options ? options->changeset : NULL; }
};

/* The next entry of the folder other than "." and "..", or NULL. */
struct dirent *next_entry(DIR *dir)
{
    struct dirent *de;
    while ((de = readdir(dir)) != NULL) {
        if (strcmp(de->d_name, ".") != 0 && strcmp(de->d_name, "..") != 0)
            return de;
    }
    return NULL;
}

/* worktree and modifier are the caller's copies of the record's fields,
 * which other threads may replace while the walk runs. */
Walk repo_walk(NimbRepo *repo, const char *worktree, const char *modifier, IndexState *istate,
               NimbrelCrypt *crypt, GList *ignore_list, gint64 *total_size, GQueue **remain_files,
               IndexAddOptions *options)
{
    return Walk{repo->id,
                repo->version,
                modifier,
                istate,
                worktree,
                crypt,
                ignore_list,
                total_size,
                remain_files,
                options,
                nimb_worktree_is_case_insensitive(worktree)};
}

std::string join_rel(const std::string &dir, const char *name)
{
    return dir.empty() ? std::string(name) : dir + "/" + name;
}

/* Appends the name as it goes into a relative path: form C, or the bytes as
 * read when they are not UTF-8 (such names are refused by the name rule). */
void append_nfc(std::string &out, const char *name)
{
    const char *p = name;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        p++;
    if (!*p) {
        out.append(name, p - name); /* ASCII is its own form C */
        return;
    }
    GStr n(normalize_utf8_path(name));
    out.append(n ? n.get() : name);
}

std::string nfc_name(const char *name)
{
    std::string out;
    append_nfc(out, name);
    return out;
}

bool is_ascii(const std::string &s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

/* Full paths of existing entries with each name as stored on disk, for
 * library paths (form C). ASCII paths are their own spelling; for the others
 * the folder resolved last is remembered, since index entries come sorted and
 * a folder's entries follow each other. A path that does not exist comes back
 * as the plain join, so the call that uses it fails as the system says. */
class DiskPaths
{
public:
    explicit DiskPaths(const char *worktree) : worktree_(worktree) {}

    std::string full(const std::string &rel)
    {
        if (is_ascii(rel))
            return join(rel);
        size_t slash = rel.rfind('/');
        std::string parent = slash == std::string::npos ? std::string() : rel.substr(0, slash);
        if (!have_dir_ || parent != dir_rel_) {
            dir_rel_ = parent;
            dir_full_ = existing(parent, join(parent));
            have_dir_ = true;
        }
        std::string base = slash == std::string::npos ? rel : rel.substr(slash + 1);
        return existing(rel, dir_full_ + "/" + base);
    }

private:
    std::string join(const std::string &rel) const
    {
        return rel.empty() ? worktree_ : worktree_ + "/" + rel;
    }

    /* `guess` when it exists (or cannot be checked), else the stored
     * spelling of rel, else the plain join. */
    std::string existing(const std::string &rel, const std::string &guess) const
    {
        struct stat st;
        if (is_ascii(rel) || lstat(guess.c_str(), &st) == 0 || errno != ENOENT)
            return guess;
        GStr stored(nimb_fs_stored_path(worktree_.c_str(), rel.c_str()));
        return stored ? join(stored.get()) : join(rel);
    }

    std::string worktree_;
    bool have_dir_ = false;
    std::string dir_rel_;  /* the folder resolved last, as a library path */
    std::string dir_full_; /* and as found on disk */
};

/* A path fit for the sync-error table and the client's JSON. */
void report_error(const char *repo_id, const std::string &path, int err_id)
{
    GStr shown(g_utf8_make_valid(path.c_str(), -1));
    send_file_sync_error_notification(repo_id, NULL, shown.get(), err_id);
}

bool is_symlink(const std::string &full)
{
    struct stat st;
    return lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

/* is_symlink for an entry as its folder listed it: the listing's type where
 * the file system gives one (DT_UNKNOWN otherwise). */
bool is_symlink(const std::string &full, unsigned char d_type)
{
    if (d_type == DT_LNK)
        return true;
    return d_type == DT_UNKNOWN && is_symlink(full);
}

bool lock_on_server(const char *repo_id, const char *path)
{
    return nimbrel->filelock_mgr &&
           nimb_filelock_manager_is_file_locked(nimbrel->filelock_mgr, repo_id, path);
}

/* The rule for names other systems cannot store: still synced, but the user
 * hears of it once, while the path is new. */
void check_windows_name(const char *repo_id, IndexState *istate, const std::string &path)
{
    if (!check_path_ignore_on_windows(path.c_str()))
        return;
    if (nimbrel->hide_windows_incompatible_path_notification)
        return;
    if (istate && index_name_exists(istate, path.c_str(), FALSE))
        return;
    report_error(repo_id, path, SYNC_ERROR_ID_INVALID_PATH_ON_WINDOWS);
}

#ifdef __APPLE__
const struct timespec &mtim(const struct stat &s)
{
    return s.st_mtimespec;
}
const struct timespec &ctim(const struct stat &s)
{
    return s.st_ctimespec;
}
#else
const struct timespec &mtim(const struct stat &s)
{
    return s.st_mtim;
}
const struct timespec &ctim(const struct stat &s)
{
    return s.st_ctim;
}
#endif

bool same_time(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool same_stat(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_ino == b.st_ino && same_time(mtim(a), mtim(b)) &&
           same_time(ctim(a), ctim(b));
}

/* Now, by the clock that stamps file times (see DESIGN). */
struct timespec file_clock_now()
{
    struct timespec ts;
#ifdef CLOCK_REALTIME_COARSE
    clock_gettime(CLOCK_REALTIME_COARSE, &ts);
#else
    clock_gettime(CLOCK_REALTIME, &ts);
#endif
    return ts;
}

/* Whether an entry may keep the time of the file indexed with stat data st,
 * read from read_start on and stat-ed again unchanged at checked (see
 * DESIGN). */
bool time_can_stay(const struct stat &st, const struct timespec &read_start,
                   const struct timespec &checked)
{
#ifdef CLOCK_REALTIME_COARSE
    const struct timespec &m = mtim(st);
    bool before_tick = m.tv_sec < read_start.tv_sec ||
                       (m.tv_sec == read_start.tv_sec && m.tv_nsec < read_start.tv_nsec);
    return before_tick && checked.tv_sec > st.st_mtime;
#else
    /* Without the file system's own clock, a whole second of margin. */
    (void) checked;
    return st.st_mtime < read_start.tv_sec;
#endif
}

/* A file handed to a reader thread, and what the thread found. */
struct FileRead {
    std::string path;
    std::string full;
    struct stat st; /* as the walk saw it */
    struct timespec read_start = {0, 0};
    int rc = -1;
    int report = 1;
    unsigned char sha1[20] = {0};
    bool done = false; /* under the reader's mutex */
    bool used = false;
};

struct ReadArg {
    FileRead *read;
    int *report;
};

/* The block callback of a file a thread has read: its result, once; a
 * second read (the file moved meanwhile) reads the file itself. */
int read_file_cb(const char *repo_id, int version, const char *path, unsigned char sha1[],
                 NimbrelCrypt *crypt, gboolean write_data, void *user_data)
{
    auto *arg = static_cast<ReadArg *>(user_data);
    FileRead *read = arg->read;
    if (read->used)
        return index_cb(repo_id, version, path, sha1, crypt, write_data, arg->report);
    read->used = true;
    if (arg->report)
        *arg->report = read->report;
    if (read->rc == 0)
        memcpy(sha1, read->sha1, 20);
    return read->rc;
}

/* add_to_index that does not trust content read while the file was being
 * written (see DESIGN). *st ends as the stat data of the content indexed.
 * `read`: what a reader thread found, or NULL. */
int add_stable_to_index(Walk &w, const std::string &path, const std::string &full, struct stat *st,
                        gboolean *added, int *report, FileRead *read = nullptr)
{
    for (int attempt = 0;; attempt++) {
        struct timespec read_start = file_clock_now();
        gboolean this_added = FALSE;
        ReadArg arg{read, report};
        bool from_thread = read && !read->used;
        if (from_thread)
            read_start = read->read_start;
        int rc =
            add_to_index(w.repo_id, w.version, w.istate, path.c_str(), full.c_str(), st, w.crypt,
                         from_thread ? read_file_cb : index_cb, w.modifier, &this_added,
                         from_thread ? (void *) &arg : (void *) report, w.ignore_case);
        if (rc < 0)
            return rc;
        *added = *added || this_added;
        if (!this_added)
            return 0;
        IndexCacheEntry *ce = index_name_exists(w.istate, path.c_str(), FALSE);
        struct timespec checked = file_clock_now();
        struct stat after;
        bool moved = nimb_stat(full.c_str(), &after) != 0 || !same_stat(*st, after);
        if (!moved) {
            if (ce && !time_can_stay(*st, read_start, checked))
                ce->ce_mtime = 0;
            return 0;
        }
        if (!ce || attempt + 1 >= MAX_REREADS || !S_ISREG(after.st_mode)) {
            nimb_message("%s changed while it was indexed, leaving it to the next commit.\n",
                         full.c_str());
            if (ce)
                ce->ce_mtime = 0;
            return 0;
        }
        /* Make the entry look changed so that add_to_index reads it again. */
        ce->ce_mtime = 0;
        ce->ce_size = (guint64) -1;
        *st = after;
    }
}

/* The content a file had in the index before this pass. When reading it
 * again gives the same object id and mode (a touched file, or one read again
 * after it was left without a time), the head tree already holds it: the
 * change set is not told, since that would only move its folders' times and
 * make a commit without a change. The index still takes the new stat data. */
struct ContentCheck {
    bool known = false;
    unsigned char sha1[20];
    guint32 mode = 0;

    ContentCheck(IndexState *istate, const std::string &path)
    {
        IndexCacheEntry *ce = index_name_exists(istate, path.c_str(), FALSE);
        if (ce) {
            known = true;
            memcpy(sha1, ce->sha1, 20);
            mode = ce->ce_mode;
        }
    }
    bool unchanged(IndexState *istate, const std::string &path) const
    {
        IndexCacheEntry *ce = index_name_exists(istate, path.c_str(), FALSE);
        return known && ce && ce->ce_mode == mode && memcmp(ce->sha1, sha1, 20) == 0;
    }
};

/* Whether add_to_index would read the file: no stage-0 entry whose stat
 * data match. */
bool needs_reading(IndexState *istate, const std::string &path, struct stat *st)
{
    IndexCacheEntry *ce = index_name_exists(istate, path.c_str(), FALSE);
    return !ce || ce_stage(ce) != 0 ||
           ie_match_stat(ce, st,
                         CE_MATCH_IGNORE_VALID | CE_MATCH_RACY_IS_DIRTY |
                             CE_MATCH_IGNORE_SKIP_WORKTREE) != 0 ||
           ie_is_racily_clean(istate, ce);
}

void add_file_content(Walk &w, const std::string &path, const std::string &full, struct stat *st,
                      FileRead *read);
bool hand_to_reader(Walk &w, const std::string &path, const std::string &full,
                    const struct stat &st);

/* `path` is the library path, `full` the file's path on disk; d_type as its
 * folder listed it. */
void add_file(Walk &w, const std::string &path, const std::string &full, struct stat *st,
              unsigned char d_type = DT_UNKNOWN)
{
    if (nimbrel->ignore_symlinks && is_symlink(full, d_type))
        return;

    gboolean writable =
        w.options ? is_path_writable(w.repo_id, w.options->is_repo_ro, path.c_str()) : TRUE;
    bool locked = lock_on_server(w.repo_id, path.c_str());

    if (w.startup()) {
        IndexCacheEntry *ce = index_name_exists(w.istate, path.c_str(), FALSE);
        bool unchanged = ce && ie_match_stat(ce, st, 0) == 0;
        if (unchanged || (writable && !locked)) {
            nimb_repo_index_set_path_status(w.repo_id, path.c_str(), FILE_MODE,
                                            unchanged ? SYNC_STATUS_SYNCED : SYNC_STATUS_SYNCING);
        }
        if (!writable && !unchanged) {
            report_error(w.repo_id, path, SYNC_ERROR_ID_UPDATE_TO_READ_ONLY_REPO);
            return;
        }
    }
    if (locked || !writable)
        return;

    if (w.options && w.options->fset) {
        std::unique_ptr<LockedFile, void (*)(LockedFile *)> lf(
            locked_file_set_lookup(w.options->fset, path.c_str()), locked_file_free);
        if (lf) {
            if (strcmp(lf->operation, "delete") != 0)
                return;
            if (lf->old_mtime == (gint64) st->st_mtime)
                return;
            locked_file_set_remove(w.options->fset, path.c_str(), FALSE);
        }
    }

    check_windows_name(w.repo_id, w.istate, path);

    if (w.remain_files && *w.remain_files) {
        if (w.total_size)
            *w.total_size += st->st_size;
        g_queue_push_tail(*w.remain_files, g_strdup(path.c_str()));
        return;
    }

    if (w.reader && needs_reading(w.istate, path, st) && hand_to_reader(w, path, full, *st))
        return;
    add_file_content(w, path, full, st, nullptr);
}

/* add_file for a file this scan's removal pass found unchanged (ce, marked
 * CE_UPTODATE): the same outcome without a stat or a look at the content.
 * `dir_full` is its folder on disk, `name` its name as listed there. */
void add_known_file(Walk &w, const std::string &path, IndexCacheEntry *ce,
                    const std::string &dir_full, const char *name, unsigned char d_type)
{
    if (w.options && w.options->fset && locked_file_set_contains(w.options->fset, path.c_str())) {
        /* Whether the file goes on depends on its time: the slow way. */
        std::string full = dir_full + "/" + name;
        struct stat st;
        if (nimb_stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            add_file(w, path, full, &st, d_type);
        return;
    }
    if (nimbrel->ignore_symlinks && is_symlink(dir_full + "/" + name, d_type))
        return;
    gboolean writable =
        w.options ? is_path_writable(w.repo_id, w.options->is_repo_ro, path.c_str()) : TRUE;
    bool locked = lock_on_server(w.repo_id, path.c_str());
    bool reported = false;
    if (w.startup()) {
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), FILE_MODE, SYNC_STATUS_SYNCED);
        reported = true;
    }
    if (locked || !writable)
        return;
    /* An indexed name needs no check of the names other systems cannot
     * store, and an unchanged file is not read. */
    if (w.remain_files && *w.remain_files) {
        if (w.total_size)
            *w.total_size += (gint64) ce->ce_size;
        g_queue_push_tail(*w.remain_files, g_strdup(path.c_str()));
        return;
    }
    if (!reported)
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), FILE_MODE, SYNC_STATUS_SYNCED);
}

/* ContentReader: hands changed files to a pool of threads and adds them to
 * the index in walk order (see DESIGN). One per walk, on the walk's thread. */
class ContentReader
{
public:
    ContentReader(const Walk &w, int threads)
        : repo_id_(w.repo_id), version_(w.version), crypt_(w.crypt), threads_(threads)
    {
    }
    ~ContentReader()
    {
        /* Every file was added by settle(); this only joins the threads. */
        if (pool_)
            g_thread_pool_free(pool_, FALSE, TRUE);
    }
    ContentReader(const ContentReader &) = delete;
    ContentReader &operator=(const ContentReader &) = delete;

    /* Hands the file to a thread. False when no thread can take it: the
     * caller reads it itself. */
    bool defer(Walk &w, const std::string &path, const std::string &full, const struct stat &st)
    {
        if (!pool_) {
            pool_ = g_thread_pool_new(run, this, threads_, FALSE, NULL);
            if (!pool_)
                return false;
        }
        /* Files read before it go into the index first. */
        auto read = std::make_unique<FileRead>();
        read->path = path;
        read->full = full;
        read->st = st;
        FileRead *raw = read.get();
        queue_.push_back(std::move(read));
        if (!g_thread_pool_push(pool_, raw, NULL)) {
            queue_.pop_back();
            settle(w);
            return false;
        }
        bytes_ += st.st_size;
        /* The partial-commit limit must fall where the serial walk puts it. */
        if (w.remain_files && w.total_size && *w.total_size + bytes_ >= nimb_commit_size_limit)
            settle(w);
        else if (queue_.size() >= MAX_WAITING)
            settle(w, MAX_WAITING / 2);
        return true;
    }

    /* Adds the files handed out, in walk order, until `keep` remain. */
    void settle(Walk &w, size_t keep = 0)
    {
        while (queue_.size() > keep) {
            FileRead *read = queue_.front().get();
            {
                std::unique_lock<std::mutex> lock(mutex_);
                done_.wait(lock, [read] { return read->done; });
            }
            bytes_ -= read->st.st_size;
            if (w.remain_files && *w.remain_files) {
                /* The limit was reached by a file before it. */
                if (w.total_size)
                    *w.total_size += read->st.st_size;
                g_queue_push_tail(*w.remain_files, g_strdup(read->path.c_str()));
            } else {
                add_file_content(w, read->path, read->full, &read->st, read);
            }
            queue_.pop_front();
        }
    }

private:
    /* Files waiting to be added before the walk stops to add some. */
    static constexpr size_t MAX_WAITING = 4096;

    static void run(gpointer data, gpointer user_data)
    {
        auto *read = static_cast<FileRead *>(data);
        auto *self = static_cast<ContentReader *>(user_data);
        read->read_start = file_clock_now();
        read->rc = index_cb(self->repo_id_, self->version_, read->full.c_str(), read->sha1,
                            self->crypt_, TRUE, &read->report);
        std::lock_guard<std::mutex> lock(self->mutex_);
        read->done = true;
        self->done_.notify_all();
    }

    const char *repo_id_;
    int version_;
    NimbrelCrypt *crypt_;
    int threads_;
    GThreadPool *pool_ = nullptr;
    std::deque<std::unique_ptr<FileRead>> queue_;
    gint64 bytes_ = 0;
    std::mutex mutex_;
    std::condition_variable done_;
};

bool hand_to_reader(Walk &w, const std::string &path, const std::string &full,
                    const struct stat &st)
{
    return w.reader->defer(w, path, full, st);
}

/* The content part of add_file: reads the file (or takes what a reader
 * thread found), adds it and records the change. */
void add_file_content(Walk &w, const std::string &path, const std::string &full, struct stat *st,
                      FileRead *read)
{
    gboolean added = FALSE;
    int report = 1;
    ContentCheck before(w.istate, path);
    if (add_stable_to_index(w, path, full, st, &added, &report, read) < 0) {
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), FILE_MODE, SYNC_STATUS_ERROR);
        if (report && nimb_util_exists(full.c_str()))
            report_error(w.repo_id, path, SYNC_ERROR_ID_INDEX_ERROR);
        return;
    }
    if (!added || before.unchanged(w.istate, path)) {
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), FILE_MODE, SYNC_STATUS_SYNCED);
        return;
    }
    if (w.total_size) {
        *w.total_size += st->st_size;
        if (w.remain_files && *w.total_size >= nimb_commit_size_limit)
            *w.remain_files = g_queue_new();
    }
    if (w.changeset()) {
        IndexCacheEntry *ce = index_name_exists(w.istate, path.c_str(), FALSE);
        if (!ce ||
            add_to_changeset(w.changeset(), 'A', ce->sha1, st, w.modifier, path.c_str(), NULL) < 0)
            w.changeset_failed = true;
    }
}

/* Whether the walk may enter the folder: not a folder already on its path. */
bool enter_folder(Walk &w, const std::string &full, const struct stat &st)
{
    auto key = std::make_pair(st.st_dev, st.st_ino);
    if (w.on_path.count(key)) {
        if (w.loops_logged.insert(key).second)
            nimb_warning("Folder %s leads back to a folder above it, skip.\n", full.c_str());
        return false;
    }
    w.on_path.insert(key);
    return true;
}

/* `path` is the library path, `full` the folder's path on disk. */
void add_dir_recursive(Walk &w, const std::string &path, const std::string &full, struct stat *st,
                       bool ignored)
{
    if (nimbrel->ignore_symlinks && !path.empty() && is_symlink(full))
        return;
    if (!enter_folder(w, full, *st))
        return;
    auto key = std::make_pair(st->st_dev, st->st_ino);
    struct Leave {
        Walk &w;
        std::pair<dev_t, ino_t> key;
        ~Leave() { w.on_path.erase(key); }
    } leave{w, key};

    DirStream dir(nimb_util_opendir(full.c_str()));
    if (!dir) {
        nimb_warning("Failed to open dir %s: %s.\n", full.c_str(), strerror(errno));
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), DIR_MODE, SYNC_STATUS_ERROR);
        if (!ignored)
            report_error(w.repo_id, path, SYNC_ERROR_ID_INDEX_ERROR);
        return;
    }
    if (!path.empty())
        check_windows_name(w.repo_id, w.istate, path);

    int n_total = 0, n_counted = 0;
    /* One buffer for the entries' library paths. */
    std::string sub = path.empty() ? std::string() : path + "/";
    const size_t sub_base = sub.size();
    struct dirent *de;
    while ((de = next_entry(dir.get())) != NULL) {
        n_total++;
        sub.resize(sub_base);
        append_nfc(sub, de->d_name);
        /* A file the removal pass of this scan found unchanged is taken as
         * it found it; other entries are stat-ed in the open folder by their
         * name as stored, rather than by resolving the whole path again. */
        IndexCacheEntry *known = nullptr;
        if (w.trust_uptodate) {
            IndexCacheEntry *ce = index_name_exists(w.istate, sub.c_str(), FALSE);
            if (ce && (ce->ce_flags & CE_UPTODATE))
                known = ce;
        }
        struct stat sub_st;
        if (!known && fstatat(dirfd(dir.get()), de->d_name, &sub_st, 0) < 0) {
            int err = errno;
            nimb_warning("Failed to stat %s/%s: %s.\n", full.c_str(), de->d_name, strerror(err));
            if (!ignored && (err == ENAMETOOLONG || err == EILSEQ))
                report_error(w.repo_id, sub, SYNC_ERROR_ID_INVALID_PATH);
            continue;
        }
        bool sub_ignored = ignored;
        if (!sub_ignored) {
            NameIgnoreReason why = should_ignore_reason(full.c_str(), de->d_name, w.ignore_list);
            sub_ignored = why != NAME_OK;
            if (why == NAME_NOT_UTF8 || why == NAME_TOO_LONG)
                report_error(w.repo_id, sub, SYNC_ERROR_ID_INVALID_PATH);
        }
        if (sub_ignored) {
            if (!w.startup())
                continue;
            if (known || S_ISREG(sub_st.st_mode))
                nimb_repo_index_set_path_status(w.repo_id, sub.c_str(), FILE_MODE,
                                                SYNC_STATUS_IGNORED);
            else if (S_ISDIR(sub_st.st_mode))
                add_dir_recursive(w, sub, full + "/" + de->d_name, &sub_st, true);
            continue;
        }
        n_counted++;
        if (known)
            add_known_file(w, sub, known, full, de->d_name, de->d_type);
        else if (S_ISDIR(sub_st.st_mode))
            add_dir_recursive(w, sub, full + "/" + de->d_name, &sub_st, false);
        else if (S_ISREG(sub_st.st_mode))
            add_file(w, sub, full + "/" + de->d_name, &sub_st, de->d_type);
    }

    if (ignored) {
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), DIR_MODE, SYNC_STATUS_IGNORED);
        return;
    }
    gboolean writable =
        w.options ? is_path_writable(w.repo_id, w.options->is_repo_ro, path.c_str()) : TRUE;
    if (w.startup() && n_total == 0) {
        if (index_name_exists(w.istate, path.c_str(), FALSE))
            nimb_repo_index_set_path_status(w.repo_id, path.c_str(), DIR_MODE, SYNC_STATUS_SYNCED);
        else if (writable)
            nimb_repo_index_set_path_status(w.repo_id, path.c_str(), DIR_MODE, SYNC_STATUS_SYNCING);
    }
    if (path.empty() || n_counted > 0 || !writable)
        return;
    if (w.remain_files && *w.remain_files) {
        g_queue_push_tail(*w.remain_files, g_strdup(path.c_str()));
        return;
    }
    if (add_empty_dir_to_index(w.istate, path.c_str(), st, w.ignore_case) == 1 && w.changeset()) {
        if (add_to_changeset(w.changeset(), 'B', ZERO_SHA1, st, NULL, path.c_str(), NULL) < 0)
            w.changeset_failed = true;
    }
}

/* `given` is a library path, or a path as a caller found it on disk: it is
 * recorded in form C and opened as named on disk. */
void add_recursive_walk(Walk &w, const std::string &given)
{
    std::string path = nfc_name(given.c_str());
    std::string full = DiskPaths(w.worktree).full(path);
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0) {
        if (errno == ENOENT && is_symlink(full))
            return; /* a dangling link */
        nimb_warning("Failed to stat %s.\n", full.c_str());
        nimb_repo_index_set_path_status(w.repo_id, path.c_str(), 0, SYNC_STATUS_ERROR);
        return;
    }
    if (S_ISREG(st.st_mode))
        add_file(w, path, full, &st);
    else if (S_ISDIR(st.st_mode))
        add_dir_recursive(w, path, full, &st, false);
}

/* The walk from `path`, with reader threads unless one thread is asked for.
 * Every file is in the index when it returns. */
void add_recursive_read(Walk &w, const std::string &path)
{
    int threads = nimb_index_threads > 0 ? nimb_index_threads : (int) g_get_num_processors();
    if (threads <= 1) {
        add_recursive_walk(w, path);
        return;
    }
    ContentReader reader(w, threads);
    w.reader = &reader;
    add_recursive_walk(w, path);
    reader.settle(w);
    w.reader = nullptr;
}

/* True when the folder holds an entry that the name rule lets through (or
 * cannot be read: its content is then the add walk's business). */
bool folder_has_syncable_entry(const std::string &full, GList *ignore_list, bool *unreadable)
{
    DirStream dir(nimb_util_opendir(full.c_str()));
    if (!dir) {
        if (unreadable)
            *unreadable = true;
        return false;
    }
    struct dirent *de;
    while ((de = next_entry(dir.get())) != NULL) {
        if (!should_ignore(full.c_str(), de->d_name, ignore_list))
            return true;
    }
    return false;
}

} // namespace

void nimb_repo_index_set_path_status(const char *repo_id, const char *path, int mode, int status)
{
    if (nimbrel && nimbrel->sync_mgr)
        nimb_sync_manager_update_active_path(nimbrel->sync_mgr, repo_id, path, mode, status);
}

void nimb_repo_index_delete_path_status(const char *repo_id, const char *path)
{
    if (nimbrel && nimbrel->sync_mgr)
        nimb_sync_manager_delete_active_path(nimbrel->sync_mgr, repo_id, path);
}

int index_cb(const char *repo_id, int version, const char *path, unsigned char sha1[],
             NimbrelCrypt *crypt, gboolean write_data, void *user_data)
{
    gint64 size = 0;
    int *report = static_cast<int *>(user_data);
    if (nimb_fs_manager_index_blocks(nimbrel->fs_mgr, repo_id, version, path, sha1, &size, crypt,
                                     write_data, !nimbrel->disable_block_hash, report) < 0) {
        nimb_warning("Failed to index file %s.\n", path);
        return -1;
    }
    return 0;
}

int add_recursive(const char *repo_id, int version, const char *modifier, IndexState *istate,
                  const char *worktree, const char *path, NimbrelCrypt *crypt, GList *ignore_list,
                  gint64 *total_size, GQueue **remain_files, IndexAddOptions *options)
{
    Walk w{repo_id,
           version,
           modifier,
           istate,
           worktree,
           crypt,
           ignore_list,
           total_size,
           remain_files,
           options,
           nimb_worktree_is_case_insensitive(worktree)};
    add_recursive_read(w, path ? path : "");
    return w.changeset_failed ? -1 : 0;
}

int add_path_to_index(NimbRepo *repo, IndexState *istate, NimbrelCrypt *crypt, const char *path,
                      GList *ignore_list, GList **scanned_dirs, gint64 *total_size,
                      GQueue **remain_files, LockedFileSet *fset)
{
    IndexAddOptions options = {fset, repo->changeset, repo->is_readonly, FALSE};
    if (!path || !*path)
        return index_whole_worktree(repo, istate, crypt, ignore_list, fset, TRUE, total_size,
                                    remain_files);

    for (GList *p = scanned_dirs ? *scanned_dirs : NULL; p; p = p->next) {
        const char *dir = static_cast<const char *>(p->data);
        size_t len = strlen(dir);
        if (strncmp(path, dir, len) == 0 && (path[len] == '\0' || path[len] == '/')) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "%s has been scanned before, skip adding.\n", path);
            return 0;
        }
    }
    GStr worktree(nimb_repo_get_worktree(repo));
    GStr modifier(nimb_repo_get_email(repo));
    if (!worktree || check_full_path_ignore(worktree.get(), path, ignore_list))
        return 0;

    std::string full = std::string(worktree.get()) + "/" + path;
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0) {
        int err = errno;
        nimb_warning("Failed to stat %s: %s.\n", full.c_str(), strerror(err));
        if (err != ENOENT && err != ENOTDIR)
            send_file_sync_error_notification(repo->id, NULL, path, SYNC_ERROR_ID_INDEX_ERROR);
        return 0;
    }
    if (S_ISDIR(st.st_mode) && scanned_dirs)
        *scanned_dirs = g_list_prepend(*scanned_dirs, g_strdup(path));
    return add_recursive(repo->id, repo->version, modifier.get(), istate, worktree.get(), path,
                         crypt, ignore_list, total_size, remain_files, &options);
}

int add_remain_file(NimbRepo *repo, IndexState *istate, NimbrelCrypt *crypt, GList *ignore_list,
                    const char *path, gint64 *total_size)
{
    GStr worktree(nimb_repo_get_worktree(repo));
    GStr modifier(nimb_repo_get_email(repo));
    if (!worktree)
        return 0;
    Walk w = repo_walk(repo, worktree.get(), modifier.get(), istate, crypt, ignore_list, total_size,
                       NULL, NULL);
    std::string full = DiskPaths(worktree.get()).full(path);
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0) {
        nimb_warning("Failed to stat %s: %s.\n", full.c_str(), strerror(errno));
        return 0;
    }
    /* Reported whether or not the path gets indexed now. */
    if (check_path_ignore_on_windows(path) && !nimbrel->hide_windows_incompatible_path_notification)
        report_error(repo->id, path, SYNC_ERROR_ID_INVALID_PATH_ON_WINDOWS);

    if (S_ISREG(st.st_mode)) {
        gboolean added = FALSE;
        int report = 1;
        ContentCheck before(istate, path);
        if (add_stable_to_index(w, path, full, &st, &added, &report) < 0) {
            nimb_repo_index_set_path_status(repo->id, path, FILE_MODE, SYNC_STATUS_ERROR);
            if (report && nimb_util_exists(full.c_str()))
                report_error(repo->id, path, SYNC_ERROR_ID_INDEX_ERROR);
            return 0;
        }
        if (!added || before.unchanged(istate, path)) {
            nimb_repo_index_set_path_status(repo->id, path, FILE_MODE, SYNC_STATUS_SYNCED);
            return 0;
        }
        IndexCacheEntry *ce = index_name_exists(istate, path, FALSE);
        if (repo->changeset && (!ce || add_to_changeset(repo->changeset, 'A', ce->sha1, &st,
                                                        modifier.get(), path, NULL) < 0))
            return -1;
        if (total_size)
            *total_size += st.st_size;
        return 1;
    }
    if (S_ISDIR(st.st_mode)) {
        bool unreadable = false;
        if (folder_has_syncable_entry(full, ignore_list, &unreadable) || unreadable)
            return 0;
        if (add_empty_dir_to_index(istate, path, &st, w.ignore_case) != 1)
            return 0;
        if (repo->changeset &&
            add_to_changeset(repo->changeset, 'B', ZERO_SHA1, &st, NULL, path, NULL) < 0)
            return -1;
        return 1;
    }
    return 0;
}

namespace
{

/* stat(2) of library paths of one folder after another through a descriptor
 * of the folder, so that the kernel resolves one component per file instead
 * of the whole path. Paths that are not ASCII go the way of DiskPaths (form-D
 * names on disk). Errors are those of a stat of the whole path. */
class FolderStat
{
public:
    explicit FolderStat(const char *worktree) : worktree_(worktree), disk_(worktree) {}
    ~FolderStat() { close_folder(); }
    FolderStat(const FolderStat &) = delete;
    FolderStat &operator=(const FolderStat &) = delete;

    int stat(const char *rel, struct stat *st)
    {
        size_t len = strlen(rel);
        if (!is_ascii(rel, len)) {
            std::string full = disk_.full(rel);
            return nimb_stat(full.c_str(), st);
        }
        const char *slash = static_cast<const char *>(memrchr(rel, '/', len));
        size_t dir_len = slash ? (size_t) (slash - rel) : 0;
        if (!have_ || dir_len != dir_rel_.size() || memcmp(rel, dir_rel_.data(), dir_len) != 0)
            open_folder(rel, dir_len);
        if (fd_ >= 0) {
            int rc;
            do
                rc = fstatat(fd_, slash ? slash + 1 : rel, st, 0);
            while (rc < 0 && errno == EINTR);
            return rc;
        }
        if (open_errno_ == ENOENT || open_errno_ == ENOTDIR || open_errno_ == EACCES) {
            errno = open_errno_; /* what a stat of the whole path would say */
            return -1;
        }
        return nimb_stat((worktree_ + "/" + rel).c_str(), st);
    }

private:
    static bool is_ascii(const char *s, size_t len)
    {
        for (size_t i = 0; i < len; i++)
            if (static_cast<unsigned char>(s[i]) >= 0x80)
                return false;
        return true;
    }

    void open_folder(const char *rel, size_t dir_len)
    {
        close_folder();
        have_ = true;
        dir_rel_.assign(rel, dir_len);
        std::string full = dir_len ? worktree_ + "/" + dir_rel_ : worktree_;
#ifdef O_PATH
        const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
        do
            fd_ = open(full.c_str(), flags);
        while (fd_ < 0 && errno == EINTR);
        open_errno_ = fd_ < 0 ? errno : 0;
    }

    void close_folder()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    std::string worktree_;
    DiskPaths disk_;
    bool have_ = false;
    std::string dir_rel_;
    int fd_ = -1;
    int open_errno_ = 0;
};

/* What a stat of an indexed path found. */
enum class Found : unsigned char { ERROR, GONE, FILE_SAME, FILE, DIR, OTHER };

/* Stat threads at most: beyond, the kernel's folder lookups contend. */
const int STAT_THREADS_MAX = 8;

/* Stats every indexed path; FILE_SAME where the entry matches its file as
 * add_to_index would find it unchanged. The index is only read. */
std::vector<Found> stat_entries(IndexState *istate, const char *worktree)
{
    std::vector<Found> found(istate->cache_nr);
    auto run = [istate, worktree, &found](unsigned int begin, unsigned int end) {
        FolderStat folders(worktree);
        for (unsigned int i = begin; i < end; i++) {
            IndexCacheEntry *ce = istate->cache[i];
            struct stat st;
            if (folders.stat(ce->name, &st) < 0) {
                found[i] = (errno == ENOENT || errno == ENOTDIR) ? Found::GONE : Found::ERROR;
            } else if (S_ISDIR(st.st_mode)) {
                found[i] = Found::DIR;
            } else if (!S_ISREG(st.st_mode)) {
                found[i] = Found::OTHER;
            } else {
                bool same = S_ISREG(ce->ce_mode) && ce_stage(ce) == 0 &&
                            ie_match_stat(ce, &st,
                                          CE_MATCH_IGNORE_VALID | CE_MATCH_RACY_IS_DIRTY |
                                              CE_MATCH_IGNORE_SKIP_WORKTREE) == 0 &&
                            !ie_is_racily_clean(istate, ce);
                found[i] = same ? Found::FILE_SAME : Found::FILE;
            }
        }
    };
    int threads = nimb_index_threads > 0 ? nimb_index_threads : (int) g_get_num_processors();
    threads = std::min({threads, STAT_THREADS_MAX,
                        (int) (istate->cache_nr / std::max(nimb_index_stat_batch, 1u)) + 1});
    if (threads <= 1) {
        run(0, istate->cache_nr);
        return found;
    }
    std::vector<std::thread> pool;
    unsigned int step = (istate->cache_nr + threads - 1) / threads;
    for (unsigned int begin = step; begin < istate->cache_nr; begin += step)
        pool.emplace_back(run, begin, std::min(begin + step, istate->cache_nr));
    run(0, std::min(step, istate->cache_nr));
    for (std::thread &t : pool)
        t.join();
    return found;
}

/* mark_unchanged: set CE_UPTODATE on the entries of files found unchanged
 * (for the add walk of a whole-tree scan). */
int remove_deleted_impl(IndexState *istate, const char *worktree, GList *ignore_list,
                        LockedFileSet *fset, const char *repo_id, gboolean is_repo_ro,
                        ChangeSet *changeset, bool mark_unchanged)
{
    int rc = 0;
    std::vector<Found> found = stat_entries(istate, worktree);
    if (changeset && mark_unchanged) {
        /* The folders of changed and deleted files load on threads now
         * rather than one by one as the walk meets them. */
        std::vector<const char *> changed;
        for (unsigned int i = 0; i < istate->cache_nr; i++) {
            if ((found[i] == Found::FILE || found[i] == Found::GONE) &&
                !S_ISDIR(istate->cache[i]->ce_mode))
                changed.push_back(istate->cache[i]->name);
        }
        changeset_preload(changeset, changed.data(), (int) changed.size());
    }
    DiskPaths disk(worktree);
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        IndexCacheEntry *ce = istate->cache[i];
        if (!is_path_writable(repo_id, is_repo_ro, ce->name))
            continue;
        if (lock_on_server(repo_id, ce->name)) {
            nimbrel_debug(NIMBREL_DEBUG_SYNC, "Remove deleted: %s is locked on server, ignore.\n",
                          ce->name);
            continue;
        }
        Found f = found[i];
        if (mark_unchanged && f == Found::FILE_SAME)
            ce->ce_flags |= CE_UPTODATE;
        if (ce->ce_ctime == 0 && ce_stage(ce) == 0)
            continue; /* never written to disk */

        if (S_ISDIR(ce->ce_mode)) {
            if (f == Found::GONE || f == Found::FILE || f == Found::FILE_SAME ||
                f == Found::OTHER) {
                ce->ce_flags |= CE_REMOVE;
                if (changeset && remove_from_changeset(changeset, 'C', ce->name, TRUE, "") < 0)
                    rc = -1;
                continue;
            }
            bool unreadable = false;
            if (folder_has_syncable_entry(disk.full(ce->name), ignore_list, &unreadable) ||
                unreadable)
                ce->ce_flags |= CE_REMOVE;
            continue;
        }
        if (f == Found::GONE || f == Found::DIR || f == Found::OTHER) {
            if (fset && locked_file_set_contains(fset, ce->name))
                continue;
            ce->ce_flags |= CE_REMOVE;
            if (changeset && remove_from_changeset(changeset, 'D', ce->name, TRUE, "") < 0)
                rc = -1;
        }
    }
    remove_marked_cache_entries(istate);
    return rc;
}

void clear_uptodate(IndexState *istate)
{
    for (unsigned int i = 0; i < istate->cache_nr; i++)
        istate->cache[i]->ce_flags &= ~CE_UPTODATE;
}

} // namespace

int remove_deleted(IndexState *istate, const char *worktree, GList *ignore_list,
                   LockedFileSet *fset, const char *repo_id, gboolean is_repo_ro,
                   ChangeSet *changeset)
{
    return remove_deleted_impl(istate, worktree, ignore_list, fset, repo_id, is_repo_ro, changeset,
                               false);
}

int index_whole_worktree(NimbRepo *repo, IndexState *istate, NimbrelCrypt *crypt,
                         GList *ignore_list, LockedFileSet *fset, gboolean startup_scan,
                         gint64 *total_size, GQueue **remain_files)
{
    GStr worktree(nimb_repo_get_worktree(repo));
    GStr modifier(nimb_repo_get_email(repo));
    if (!worktree)
        return -1;
    int rc = remove_deleted_impl(istate, worktree.get(), ignore_list, fset, repo->id,
                                 repo->is_readonly, repo->changeset, true);
    IndexAddOptions options = {fset, repo->changeset, repo->is_readonly, startup_scan};
    Walk w = repo_walk(repo, worktree.get(), modifier.get(), istate, crypt, ignore_list, total_size,
                       remain_files, &options);
    w.trust_uptodate = true;
    add_recursive_read(w, "");
    clear_uptodate(istate);
    return (rc < 0 || w.changeset_failed) ? -1 : 0;
}

void try_add_empty_parent_dir_entry_from_wt(const char *worktree, IndexState *istate,
                                            GList *ignore_list, const char *path)
{
    if (index_name_exists(istate, path, FALSE))
        return;
    const char *slash = strrchr(path, '/');
    if (!slash)
        return;
    std::string parent(path, slash - path);
    std::string full = DiskPaths(worktree).full(parent);
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0 || !S_ISDIR(st.st_mode))
        return;
    bool unreadable = false;
    if (folder_has_syncable_entry(full, ignore_list, &unreadable) || unreadable)
        return;
    add_empty_dir_to_index(istate, parent.c_str(), &st,
                           nimb_worktree_is_case_insensitive(worktree));
}

void update_active_file(NimbRepo *repo, const char *path, struct stat *st, IndexState *istate,
                        gboolean ignored)
{
    if (ignored) {
        nimb_repo_index_set_path_status(repo->id, path, FILE_MODE, SYNC_STATUS_IGNORED);
        return;
    }
    IndexCacheEntry *ce = index_name_exists(istate, path, FALSE);
    bool changed = !ce || ie_match_stat(ce, st, 0) != 0;
    if (changed && !is_path_writable(repo->id, repo->is_readonly, path)) {
        nimb_repo_index_delete_path_status(repo->id, path);
        return;
    }
    nimb_repo_index_set_path_status(repo->id, path, FILE_MODE,
                                    changed ? SYNC_STATUS_SYNCING : SYNC_STATUS_SYNCED);
}

namespace
{

/* `path` is the library path, `full` the folder's path on disk. */
void update_active_walk(NimbRepo *repo, const std::string &path, const std::string &full,
                        IndexState *istate, GList *ignore_list, bool ignored,
                        std::set<std::pair<dev_t, ino_t>> &on_path)
{
    struct stat dst;
    bool entered = false;
    if (nimb_stat(full.c_str(), &dst) == 0) {
        if (!on_path.insert(std::make_pair(dst.st_dev, dst.st_ino)).second)
            return; /* a link back to a folder above */
        entered = true;
    }
    DirStream dir(nimb_util_opendir(full.c_str()));
    if (!dir) {
        nimb_warning("Failed to open dir %s: %s.\n", full.c_str(), strerror(errno));
        return;
    }
    int n_total = 0;
    struct dirent *de;
    while ((de = next_entry(dir.get())) != NULL) {
        n_total++;
        std::string sub = join_rel(path, nfc_name(de->d_name).c_str());
        std::string sub_full = full + "/" + de->d_name;
        bool sub_ignored = ignored || should_ignore(full.c_str(), de->d_name, ignore_list);
        if (nimbrel->ignore_symlinks && is_symlink(sub_full))
            continue;
        struct stat st;
        if (nimb_stat(sub_full.c_str(), &st) < 0) {
            nimb_warning("Failed to stat %s: %s.\n", sub_full.c_str(), strerror(errno));
            continue;
        }
        if (S_ISDIR(st.st_mode))
            update_active_walk(repo, sub, sub_full, istate, ignore_list, sub_ignored, on_path);
        else if (S_ISREG(st.st_mode))
            update_active_file(repo, sub.c_str(), &st, istate, sub_ignored);
    }
    if (entered)
        on_path.erase(std::make_pair(dst.st_dev, dst.st_ino));
    if (path.empty() || n_total > 0 || !is_path_writable(repo->id, repo->is_readonly, path.c_str()))
        return;
    int status = ignored                                          ? SYNC_STATUS_IGNORED
                 : index_name_exists(istate, path.c_str(), FALSE) ? SYNC_STATUS_SYNCED
                                                                  : SYNC_STATUS_SYNCING;
    nimb_repo_index_set_path_status(repo->id, path.c_str(), DIR_MODE, status);
}

} // namespace

void update_active_path_recursive(NimbRepo *repo, const char *path, IndexState *istate,
                                  GList *ignore_list, gboolean ignored)
{
    GStr worktree(nimb_repo_get_worktree(repo));
    if (!worktree)
        return;
    std::set<std::pair<dev_t, ino_t>> on_path;
    std::string rel = nfc_name(path ? path : "");
    update_active_walk(repo, rel, DiskPaths(worktree.get()).full(rel), istate, ignore_list, ignored,
                       on_path);
}
