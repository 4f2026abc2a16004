/* Repository manager. See repo-mgr.h.
 *
 * DESIGN
 * - repo_table maps library ids to records and holds one reference on each.
 *   repo_lock (read-write) guards only its membership: lookups and lists take
 *   the read side (and a new reference for the caller), adding and removing
 *   the write side, and nothing else is locked while it is held. Removal
 *   drops the table's reference, so a record a commit, transfer or RPC thread
 *   still holds stays valid until that thread lets it go.
 * - A record's replaceable fields, the (L) fields of repo-mgr.h, change under
 *   the record's own `lock`: a setter makes the new copy first and frees the
 *   old one after unlocking, a getter copies under the lock. The lock is a
 *   leaf: nothing else is taken, and no I/O is done, while it is held; a
 *   change that is also stored writes repo.db first and changes the record
 *   only when the row was written, so the two never disagree.
 * - The head branch is the record's own copy, never shared: readers get a
 *   copy, and a commit moves it in branch.db before moving it in memory.
 * - db_lock is held around every statement (or short group) on repo.db and
 *   never across a call into another manager but the file locks', whose
 *   database mutex a removal takes while holding db_lock (never the other way).
 * - Loading reads the ids first and then loads each library, so that a
 *   library removed while loading never changes a query still running.
 * - Library ids name files and folders (index file, stores); every entry that
 *   takes an id checks it with is_uuid_valid before the disk is touched.
 * - Two threads run from start until nimb_repo_manager_stop (the session's
 *   teardown) joins them: the deleted-store clean-up (deleted-store.cpp) and
 *   the office-lock worker, blocked on its queue until a job without a path
 *   stops it. The office-lock worker hands each job to the runner the
 *   session's wiring installed (office-lock.cpp), without any lock of this
 *   module held.
 * - The managers above this one hear of a removed library and of a library
 *   whose automatic sync stopped through the listeners the wiring added;
 *   this module never calls them. */
#include "repo-mgr.h"
#include "owned.h"

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "db.h"
#include "deleted-store.h"
#include "filelock-mgr.h"
#include "log.h"
#include "nimbrel-config.h"
#include "nimbrel-crypt.h"
#include "session-record.h"
#include "repo-perms.h"
#include "utils.h"
#include "wt-monitor.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

/* The listeners the session's wiring added. */
struct RepoMgrListeners {
    // Called in the order they were added. Neither the append nor the loop in announce takes a
    // lock, so listeners belong in place before another thread can announce an event.
    std::vector<std::pair<NimbRepoListener, void *>> list;
};

/* The manager's two threads. */
struct RepoMgrThreads {
    // Made by deleted_store_cleanup_start and handed back to deleted_store_cleanup_stop when the
    // manager stops.
    DeletedStoreCleanup *cleanup = nullptr;
    pthread_t office_lock{};
    // pthread_t has no portable value for "no thread", so this flag tells the stop whether there
    // is a worker to send the stop job to and to join.
    bool office_lock_started = false;
};

namespace
{

std::string build_path(const char *a, const char *b)
{
    // The GStr owns the GLib string while it is copied into the std::string, so callers have
    // nothing to free.
    GStr p(g_build_filename(a, b, NULL));
    return p.get();
}

std::string build_path(const char *a, const char *b, const char *c)
{
    GStr p(g_build_filename(a, b, c, NULL));
    return p.get();
}

void replace_str(char **field, const char *value)
{
    // The copy is made before the old string goes, so value may point into the string being
    // replaced. A NULL value clears the field, as g_strdup(NULL) is NULL. No lock is taken here:
    // the caller holds the record's lock or has an object no other thread sees.
    char *copy = g_strdup(value);
    g_free(*field);
    *field = copy;
}

/* Replaces an (L) string field of a record other threads may be reading. */
void set_field(NimbRepo *repo, char **field, const char *value)
{
    replace_string_locked(&repo->lock, field, value);
}

char *get_field(NimbRepo *repo, char *const *field)
{
    // The field's address is passed, not its value, so the pointer is read under the lock. A
    // pointer loaded here beforehand could be freed by a setter before it was copied.
    return copy_string_locked(&repo->lock, field);
}

/* Copies a hex field of fixed width; anything longer is cut to the field. */
void copy_fixed(char *dst, size_t size, const char *src)
{
    // size counts the closing NUL, so a field of 33 bytes takes 32 hex digits. NULL empties the
    // field.
    g_strlcpy(dst, src ? src : "", size);
}

// Run in this order at each start, so an index comes after its table. IF NOT EXISTS leaves a table
// that is already there untouched: a column added to one of these texts would not reach an
// existing repo.db. RepoProperty has no unique key, which is why save_repo_property has to look
// for a row before writing one.
const char *const CREATE_STATEMENTS[] = {
    "CREATE TABLE IF NOT EXISTS Repo (repo_id TEXT PRIMARY KEY);",
    "CREATE TABLE IF NOT EXISTS DeletedRepo (repo_id TEXT PRIMARY KEY);",
    "CREATE TABLE IF NOT EXISTS RepoBranch (repo_id TEXT PRIMARY KEY, branch_name TEXT);",
    "CREATE TABLE IF NOT EXISTS RepoLanToken (repo_id TEXT PRIMARY KEY, token TEXT);",
    "CREATE TABLE IF NOT EXISTS RepoTmpToken (repo_id TEXT, peer_id TEXT, token TEXT, timestamp "
    "INTEGER, PRIMARY KEY (repo_id, peer_id));",
    "CREATE TABLE IF NOT EXISTS RepoPasswd (repo_id TEXT PRIMARY KEY, passwd TEXT NOT NULL);",
    "CREATE TABLE IF NOT EXISTS RepoKeys (repo_id TEXT PRIMARY KEY, key TEXT NOT NULL, iv TEXT "
    "NOT NULL);",
    "CREATE TABLE IF NOT EXISTS RepoProperty (repo_id TEXT, key TEXT, value TEXT);",
    "CREATE INDEX IF NOT EXISTS RepoIndex ON RepoProperty (repo_id);",
    "CREATE TABLE IF NOT EXISTS MergeInfo (repo_id TEXT PRIMARY KEY, in_merge INTEGER, branch "
    "TEXT);",
    "CREATE TABLE IF NOT EXISTS CommonAncestor (repo_id TEXT PRIMARY KEY, ca_id TEXT, head_id "
    "TEXT);",
    "CREATE TABLE IF NOT EXISTS GarbageRepos (repo_id TEXT PRIMARY KEY);",
    "CREATE TABLE IF NOT EXISTS LockedFiles (repo_id TEXT, path TEXT, operation TEXT, old_mtime "
    "INTEGER, file_id TEXT, new_path TEXT, PRIMARY KEY (repo_id, path));",
    "CREATE TABLE IF NOT EXISTS FolderUserPerms (repo_id TEXT, path TEXT, permission TEXT);",
    "CREATE INDEX IF NOT EXISTS folder_user_perms_repo_id_idx ON FolderUserPerms (repo_id);",
    "CREATE TABLE IF NOT EXISTS FolderGroupPerms (repo_id TEXT, path TEXT, permission TEXT);",
    "CREATE INDEX IF NOT EXISTS folder_group_perms_repo_id_idx ON FolderGroupPerms (repo_id);",
    "CREATE TABLE IF NOT EXISTS FolderPermTimestamp (repo_id TEXT, timestamp INTEGER, PRIMARY KEY "
    "(repo_id));",
    "CREATE TABLE IF NOT EXISTS ServerProperty (server_url TEXT, key TEXT, value TEXT, PRIMARY KEY "
    "(server_url, key));",
    "CREATE INDEX IF NOT EXISTS ServerIndex ON ServerProperty (server_url);",
    "CREATE TABLE IF NOT EXISTS FileSyncError (id INTEGER PRIMARY KEY AUTOINCREMENT, repo_id "
    "TEXT, repo_name TEXT, path TEXT, err_id INTEGER, timestamp INTEGER);",
    "CREATE INDEX IF NOT EXISTS FileSyncErrorIndex ON FileSyncError (repo_id, path)",
};

/* One statement under db_lock; -1 also when repo.db is not open. */
int exec_locked(NimbRepoManager *mgr, const char *sql, const char *id)
{
    // The handle is set during init and closed in the manager's free, so it is tested without the
    // lock.
    if (!mgr->db)
        return -1;
    // db_lock is not recursive: a caller that already holds it must use sqlite_query_exec
    // directly, as the grouped deletes of nimb_repo_manager_remove_repo_ondisk do.
    MutexGuard lock(&mgr->db_lock);
    return sqlite_query_exec(mgr->db, sql, 1, "string", id);
}

gboolean collect_string(sqlite3_stmt *stmt, void *data)
{
    auto *out = static_cast<std::vector<std::string> *>(data);
    // SQLite's text pointer is good only until the statement moves on, hence the copy into the
    // vector. A NULL column becomes an empty string, so the number of strings still equals the
    // number of rows.
    const char *s = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
    out->push_back(s ? s : "");
    return TRUE;
}

/* Column 0 of every row, or -1 when the query fails. */
int select_strings(NimbRepoManager *mgr, const char *sql, std::vector<std::string> *out)
{
    if (!mgr->db)
        return -1;
    // Rows are gathered under the lock and handled by the caller after it is released. Init relies
    // on this: load_repo and the on-disk removal take db_lock themselves for each id and would
    // block if they ran inside the query.
    MutexGuard lock(&mgr->db_lock);
    return sqlite_foreach_selected_row(mgr->db, sql, collect_string, out, 0);
}

bool property_is(NimbRepoManager *mgr, const char *id, const char *key, const char *value)
{
    // A missing property and a failed read both give false, whatever value is asked for. Callers
    // therefore ask for the value that departs from the default: auto-sync is compared with
    // "false", so a library without that row keeps syncing.
    GStr v(nimb_repo_manager_get_repo_property(mgr, id, key));
    return v && strcmp(v.get(), value) == 0;
}

/* A library name may become a folder name only as one path component. */
bool is_valid_folder_name(const char *name)
{
    if (!name || name[0] == '\0' || strchr(name, '/') != NULL)
        return false;
    // Joined to the parent folder, "." would name the parent itself and ".." the folder above it.
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    // The limit counts bytes, not characters: a name of 100 characters of three UTF-8 bytes each
    // is 300 bytes long and is refused.
    return strlen(name) <= 255;
}

/* The work-tree monitor's answer (0 or -1) to watching the library's folder
 * or to no longer watching it; the caller logs a failure. */
int watch_worktree(NimbRepoManager *mgr, NimbRepo *repo)
{
    // A private copy of the path, so the record's lock is not held during the call into the
    // monitor.
    GStr worktree(nimb_repo_get_worktree(repo));
    if (!worktree)
        return -1;
    return nimb_wt_monitor_watch_repo(mgr->session->wt_monitor, repo->id, worktree.get());
}

int unwatch_worktree(NimbRepoManager *mgr, NimbRepo *repo)
{
    // The monitor finds the watch by library id alone, so this still works after the record has
    // been given another path.
    return nimb_wt_monitor_unwatch_repo(mgr->session->wt_monitor, repo->id);
}

/* Keeps the folder name equal to the library name. The new path is stored
 * directly: the property setter refuses a library that is not in the table
 * yet, which is the case while it is being loaded. */
void update_repo_worktree_name(NimbRepo *repo, const char *new_name, gboolean rewatch)
{
    // The steps run in a fixed order: check the name, rename the folder, store the path, change
    // the record, renew the watch. A return before the record changes leaves its old path in
    // place. rewatch is FALSE while loading, since nimb_repo_manager_start sets the watches later,
    // and TRUE when a running library gets a new name.
    GStr worktree(nimb_repo_get_worktree(repo));
    if (!worktree)
        return;
    nimb_message("Update worktree folder name of repo %s to %s.\n", repo->id, new_name);

    GStr parent(g_path_get_dirname(worktree.get()));
    // g_path_get_dirname answers "." for a path without a folder part; there is then no parent
    // folder to build the new path from.
    if (strcmp(parent.get(), ".") == 0)
        return;
    if (!is_valid_folder_name(new_name)) {
        nimb_warning("Library name '%s' of repo %s is not a valid folder name, keep worktree %s.\n",
                     new_name ? new_name : "", repo->id, worktree.get());
        return;
    }

    std::string new_path = build_path(parent.get(), new_name);
    /* rename() replaces an empty folder of that name, which may be another
     * library's. The folder itself under the name (same name, or another
     * letter case on a case-insensitive disk) is no clash. */
    struct stat cur, dst;
    if (nimb_stat(new_path.c_str(), &dst) == 0 &&
        !(nimb_stat(worktree.get(), &cur) == 0 && cur.st_dev == dst.st_dev &&
          cur.st_ino == dst.st_ino)) {
        nimb_warning("Failed to rename worktree from %s to %s: %s.\n", worktree.get(),
                     new_path.c_str(), strerror(EEXIST));
        return;
    }
    if (nimb_util_rename(worktree.get(), new_path.c_str()) < 0) {
        nimb_warning("Failed to rename worktree from %s to %s: %s.\n", worktree.get(),
                     new_path.c_str(), strerror(errno));
        return;
    }
    // The new path is stored only once the folder can be seen under it; until then the row and the
    // record keep the old one.
    if (!nimb_util_exists(new_path.c_str()))
        return;

    /* A folder whose new path is not stored would be missing at the next
     * start, and the library removed: it goes back where the row says. */
    if (save_repo_property(repo->manager, repo->id, "worktree", new_path.c_str()) < 0) {
        if (nimb_util_rename(new_path.c_str(), worktree.get()) < 0)
            nimb_warning("Failed to rename worktree back from %s to %s: %s.\n", new_path.c_str(),
                         worktree.get(), strerror(errno));
        return;
    }
    // The record must have the new path before the watch is renewed, because watch_worktree reads
    // it from there.
    set_field(repo, &repo->worktree, new_path.c_str());
    repo->worktree_invalid = FALSE;
    if (!rewatch)
        return;
    // The old watch goes first, as both calls use the same library id; if it cannot be dropped, no
    // new one is asked for.
    if (unwatch_worktree(repo->manager, repo) < 0)
        nimb_warning("Failed to unwatch repo %s old worktree.\n", repo->id);
    else if (watch_worktree(repo->manager, repo) < 0)
        nimb_warning("Failed to watch repo %s new worktree.\n", repo->id);
}

/* Reads RepoKeys into the record; a row that is not hex of the right length
 * leaves the key unset. 0, or -1 on a query error. */
int load_enc_keys(NimbRepoManager *mgr, NimbRepo *repo)
{
    if (!mgr->db)
        return -1;
    // Holds the hex text between the query and the decoding, so that db_lock covers just the read.
    // found tells a library without a row, which is no error, from a row with empty columns, which
    // is reported as invalid.
    struct Keys {
        std::string key, iv;
        bool found = false;
    } keys;
    auto cb = [](sqlite3_stmt *stmt, void *data) -> gboolean {
        auto *k = static_cast<Keys *>(data);
        const char *key = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        const char *iv = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
        k->key = key ? key : "";
        k->iv = iv ? iv : "";
        k->found = true;
        // repo_id is the primary key of RepoKeys, so there is no second row to wait for.
        return FALSE;
    };
    int n;
    {
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(mgr->db, "SELECT key, iv FROM RepoKeys WHERE repo_id=?", cb,
                                        &keys, 1, "string", repo->id);
    }
    if (n < 0)
        return -1;
    // No key stored yet: the record's key is left as it is, and the caller gets 0 since the query
    // itself worked.
    if (!keys.found)
        return 0;

    // Version 1 has a 16-byte key, so 32 hex digits; the other versions have 32 bytes, so 64
    // digits. The IV is 16 bytes, 32 digits, in both cases. The lengths are compared before
    // decoding, which keeps the decoded bytes within the two buffers. Decoding into locals means
    // that a good key beside a bad IV changes nothing in the record.
    size_t key_len = repo->enc_version == 1 ? 16 : 32;
    unsigned char key[32], iv[16];
    if (keys.key.size() != key_len * 2 || keys.iv.size() != 32 ||
        hex_to_rawdata(keys.key.c_str(), key, (int) key_len) < 0 ||
        hex_to_rawdata(keys.iv.c_str(), iv, 16) < 0) {
        nimb_warning("Invalid encryption key stored for repo %s.\n", repo->id);
        return 0;
    }
    // Key and IV change under one lock, so nimb_repo_get_crypt cannot pick up a new key with an
    // old IV.
    MutexGuard lock(&repo->lock);
    memcpy(repo->enc_key, key, key_len);
    memcpy(repo->enc_iv, iv, 16);
    return 0;
}

/* Drops a record that failed to load. Its rows and stores stay: the library
 * is still known (it has a Repo row), and its local history and blocks not
 * yet uploaded are kept for a later start that can read them. */
void drop_unloaded(NimbRepo *repo)
{
    // The message reads the id, so it comes before the unref. The loader's reference is the only
    // one at this point, so the record is freed here and must not be touched afterwards.
    nimb_warning("Failed to load repo %s; its data is kept.\n", repo->id);
    nimb_repo_unref(repo);
}

/* Builds one record from its Repo row and puts it in the table, or drops it
 * (rows stay) when its branch or commit is missing. */
void load_repo(NimbRepoManager *mgr, const char *repo_id)
{
    NimbrelSession *session = mgr->session;
    if (!is_repo_id_valid(repo_id)) {
        nimb_warning("Invalid repo id '%s' in repo db, skip it.\n", repo_id);
        return;
    }

    // The id was checked above, so this does not return NULL. Until the insert at the end no other
    // thread can find the record, which is why most fields below are set without its lock.
    NimbRepo *repo = nimb_repo_new(repo_id, NULL, NULL);
    // Set by hand because loading does not go through nimb_repo_manager_add_repo;
    // update_repo_worktree_name needs it to store a new path.
    repo->manager = mgr;

    std::vector<std::string> branch_names;
    int n;
    {
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(
            mgr->db, "SELECT branch_name FROM RepoBranch WHERE repo_id=?",
            [](sqlite3_stmt *stmt, void *data) -> gboolean {
                collect_string(stmt, data);
                return FALSE;
            },
            &branch_names, 1, "string", repo_id);
    }
    // An error must be kept apart from an empty result: without a branch name the code below would
    // take the library for an unfinished clone and leave it without a head.
    if (n < 0) {
        nimb_warning("Error read branch for repo %s.\n", repo_id);
        drop_unloaded(repo);
        return;
    }

    // A RepoBranch row means that the head was set once, so its branch and that branch's commit
    // must both be found. The row holds just the branch name; the commit id comes from the branch
    // manager.
    if (!branch_names.empty()) {
        NimbBranch *branch =
            nimb_branch_manager_get_branch(session->branch_mgr, repo_id, branch_names[0].c_str());
        if (!branch) {
            nimb_warning("Broken branch name for repo %s\n", repo_id);
            repo->is_corrupted = TRUE;
        } else {
            NimbCommit *commit = nimb_commit_manager_get_commit_compatible(
                session->commit_mgr, repo_id, branch->commit_id);
            if (commit) {
                // The record gets a branch object of its own, and the one from the branch manager
                // is released below.
                repo->head = nimb_branch_new(branch->name, branch->repo_id, branch->commit_id);
                nimb_repo_from_commit(repo, commit);
                nimb_commit_unref(commit);
            } else {
                nimb_warning("Commit %s is missing\n", branch->commit_id);
                repo->is_corrupted = TRUE;
            }
            nimb_branch_unref(branch);
        }
        if (repo->is_corrupted) {
            drop_unloaded(repo);
            return;
        }
    } else {
        /* A clone that was not finished: known, but neither listed nor
         * synchronised until its head is set. */
        NimbBranch *branch = nimb_branch_manager_get_branch(session->branch_mgr, repo_id, "master");
        if (!branch) {
            nimb_warning("[repo-mgr] Failed to get branch master\n");
            drop_unloaded(repo);
            return;
        }
        NimbCommit *commit = nimb_commit_manager_get_commit_compatible(session->commit_mgr, repo_id,
                                                                       branch->commit_id);
        if (!commit) {
            nimb_warning("[repo-mgr] Can not find commit %s\n", branch->commit_id);
            nimb_branch_unref(branch);
            drop_unloaded(repo);
            return;
        }
        nimb_repo_from_commit(repo, commit);
        nimb_commit_unref(commit);
        nimb_branch_unref(branch);
    }

    // nimb_repo_from_commit sets enc_version only for an encrypted library; for the others it is
    // still 0 from nimb_repo_new and no key is looked up.
    if (repo->enc_version >= 1)
        load_enc_keys(mgr, repo);

    // nimb_repo_new turned automatic sync on, so only a stored "false" matters.
    if (property_is(mgr, repo_id, "auto-sync", "false"))
        repo->auto_sync = 0;
    // The string passes into the record without another copy. worktree_invalid was TRUE from
    // nimb_repo_new and is cleared before the check below, as nimb_repo_check_worktree keeps quiet
    // about a missing folder when the flag is set.
    char *worktree = nimb_repo_manager_get_repo_property(mgr, repo_id, "worktree");
    if (worktree) {
        g_free(repo->worktree);
        repo->worktree = worktree;
        repo->worktree_invalid = FALSE;
    }
    g_free(repo->email);
    repo->email = nimb_repo_manager_get_repo_property(mgr, repo_id, "email");
    g_free(repo->username);
    repo->username = nimb_repo_manager_get_repo_property(mgr, repo_id, "username");
    g_free(repo->token);
    repo->token = nimb_repo_manager_get_repo_property(mgr, repo_id, "token");
    g_free(repo->server_url);
    repo->server_url = nimb_repo_manager_get_repo_property(mgr, repo_id, "server-url");

    if (repo->head && nimb_repo_check_worktree(repo) < 0) {
        if (!nimbrel_session_config_get_allow_invalid_worktree(session)) {
            nimb_warning("Worktree for repo \"%s\" is invalid, delete it.\n", repo->name);
            // The record is not in the table yet, so nimb_repo_manager_del_repo finds nothing to
            // take out and drops no reference; the loader's own is dropped on the next line.
            // Listeners hear that the library is being removed, but not that it was removed.
            nimb_repo_manager_del_repo(mgr, repo);
            nimb_repo_unref(repo);
            return;
        }
        nimb_message("Worktree for repo \"%s\" is invalid, but still keep it.\n", repo->name);
        repo->worktree_invalid = TRUE;
    }

    if (property_is(mgr, repo_id, "is-readonly", "true"))
        repo->is_readonly = TRUE;
    GStr interval(nimb_repo_manager_get_repo_property(mgr, repo_id, "sync-interval"));
    if (interval) {
        // Text that is not a number gives 0 and, like a negative value, leaves the interval at 0,
        // which means the folder is watched instead of synced by time. A value too large for an
        // int is cut: "3000000000" becomes G_MAXINT, 2147483647.
        gint64 v = g_ascii_strtoll(interval.get(), NULL, 10);
        if (v > 0)
            repo->sync_interval = v > G_MAXINT ? G_MAXINT : (int) v;
    }

    if (repo->worktree) {
        GStr folder(g_path_get_basename(repo->worktree));
        // Two cases act. If folder and library have the same name and the property is not "true",
        // it is turned on, so later renames carry over. If it is on but the names differ, say
        // folder "Notes" and library "Work notes", the folder is renamed to "Work notes". With the
        // property off and different names, the user's folder name stays.
        bool sync_name = property_is(mgr, repo_id, "sync-worktree-name", "true");
        bool same = repo->name && strcmp(folder.get(), repo->name) == 0;
        if (!sync_name && same)
            save_repo_property(mgr, repo_id, "sync-worktree-name", "true");
        else if (sync_name && !same && repo->name)
            update_repo_worktree_name(repo, repo->name, FALSE);
    }

    if (property_is(mgr, repo_id, "empty-enc-key", "true"))
        repo->empty_enc_key = TRUE;

    /* The table takes the loader's reference. */
    pthread_rwlock_wrlock(&mgr->repo_lock);
    // No nimb_repo_ref here, unlike in nimb_repo_manager_add_repo, where the caller keeps a
    // reference of its own. The key is a copy because the table frees its keys.
    g_hash_table_insert(mgr->repo_table, g_strdup(repo->id), repo);
    pthread_rwlock_unlock(&mgr->repo_lock);
}

/* The office-lock worker: takes the jobs that indexing queues and locks or
 * unlocks the documents on the server, until its stop (a job without a
 * path). */
void *lock_office_file_worker(void *vdata)
{
    auto *mgr = static_cast<NimbRepoManager *>(vdata);
    for (;;) {
        auto *job = static_cast<OfficeLockJob *>(g_async_queue_pop(mgr->office_lock_queue));
        // Read before the job is freed below, since the decision to leave comes after that.
        bool stop = job->path == NULL;
        // Without an installed runner the job is taken off the queue and dropped. The runner must
        // not keep the job, which is freed as soon as it returns.
        if (!stop && mgr->office_lock_runner)
            mgr->office_lock_runner(mgr, job);
        office_lock_job_free(job);
        if (stop)
            return NULL;
    }
}

void announce(NimbRepoManager *mgr, NimbRepoEvent event, NimbRepo *repo)
{
    // Listeners run one after another on the caller's thread, so a slow one delays the caller. The
    // record is passed without an extra reference: a listener that keeps it must take its own.
    // Callers announce without holding repo_lock, so a listener may look libraries up.
    for (const auto &l : mgr->listeners->list)
        l.first(event, repo, l.second);
}

} // namespace

/* ---- records ---- */

void office_lock_job_free(OfficeLockJob *job)
{
    // Also the free function of the job queue, so it clears jobs nobody took. The stop job has a
    // NULL path, which g_free accepts.
    if (!job)
        return;
    g_free(job->path);
    g_free(job);
}

gboolean is_repo_id_valid(const char *id)
{
    return id != NULL && is_uuid_valid(id);
}

NimbRepo *nimb_repo_new(const char *id, const char *name, const char *desc)
{
    if (!is_repo_id_valid(id)) {
        nimb_warning("Invalid repo id %s.\n", id ? id : "(null)");
        return NULL;
    }
    // Zeroed memory matters: head, the address fields, the sync interval and the read-only flag
    // all start as NULL, 0 or FALSE, and load_repo sets them only where something is stored.
    NimbRepo *repo = g_new0(NimbRepo, 1);
    // The first reference belongs to the caller.
    repo->ref_count = 1;
    pthread_mutex_init(&repo->lock, NULL);
    g_strlcpy(repo->id, id, sizeof(repo->id));
    repo->name = g_strdup(name);
    repo->desc = g_strdup(desc);
    // Stays TRUE until a work tree is loaded or set, so a library without a folder is not watched
    // at start.
    repo->worktree_invalid = TRUE;
    repo->auto_sync = 1;
    return repo;
}

static void nimb_repo_free(NimbRepo *repo)
{
    // Reached from the last unref only, when no other thread can hold the record, so the fields
    // are released without taking the lock.
    nimb_branch_unref(repo->head);
    g_free(repo->name);
    g_free(repo->desc);
    g_free(repo->pwd_hash_algo);
    g_free(repo->pwd_hash_params);
    g_free(repo->worktree);
    g_free(repo->email);
    g_free(repo->username);
    g_free(repo->token);
    g_free(repo->jwt_token);
    g_free(repo->server_url);
    g_free(repo->transfer_url);
    /* The change set of a commit in progress belongs to that commit job,
     * which frees it before the library can be removed. */
    memset(repo->enc_key, 0, sizeof(repo->enc_key));
    pthread_mutex_destroy(&repo->lock);
    g_free(repo);
}

NimbRepo *nimb_repo_ref(NimbRepo *repo)
{
    g_return_val_if_fail(repo != NULL, NULL);
    // The caller must already hold a reference, or the table's lock with the record still in the
    // table. Once the count has reached zero the record is being freed, and raising the count
    // would not bring it back.
    g_atomic_int_inc(&repo->ref_count);
    return repo;
}

void nimb_repo_unref(NimbRepo *repo)
{
    if (!repo)
        return;
    g_assert(g_atomic_int_get(&repo->ref_count) > 0);
    // Decrement and test are one atomic step, so of two threads letting go together exactly one
    // sees zero and frees the record.
    if (g_atomic_int_dec_and_test(&repo->ref_count))
        nimb_repo_free(repo);
}

void nimb_repo_list_free(GList *repos)
{
    // The list holds one reference for each record, so both the references and the list cells are
    // released. This is the counterpart of nimb_repo_manager_get_repo_list.
    g_list_free_full(repos, (GDestroyNotify) nimb_repo_unref);
}

char *nimb_repo_get_name(NimbRepo *repo)
{
    // This and the getters below give a copy that the caller frees with g_free, or NULL when the
    // field is not set. Two calls are two separate looks at the record: another thread may change
    // it in between.
    return get_field(repo, &repo->name);
}

char *nimb_repo_get_desc(NimbRepo *repo)
{
    return get_field(repo, &repo->desc);
}

char *nimb_repo_get_worktree(NimbRepo *repo)
{
    return get_field(repo, &repo->worktree);
}

char *nimb_repo_get_email(NimbRepo *repo)
{
    return get_field(repo, &repo->email);
}

char *nimb_repo_get_username(NimbRepo *repo)
{
    return get_field(repo, &repo->username);
}

char *nimb_repo_get_token(NimbRepo *repo)
{
    return get_field(repo, &repo->token);
}

char *nimb_repo_get_server_url(NimbRepo *repo)
{
    return get_field(repo, &repo->server_url);
}

char *nimb_repo_get_transfer_url(NimbRepo *repo)
{
    return get_field(repo, &repo->transfer_url);
}

char *nimb_repo_get_jwt_token(NimbRepo *repo)
{
    return get_field(repo, &repo->jwt_token);
}

void nimb_repo_set_transfer_url(NimbRepo *repo, const char *url, gboolean direct_fileserver)
{
    set_field(repo, &repo->transfer_url, url);
    repo->direct_fileserver = direct_fileserver;
}

void nimb_repo_set_jwt_token(NimbRepo *repo, const char *jwt_token)
{
    set_field(repo, &repo->jwt_token, jwt_token);
}

char *nimb_repo_get_magic(NimbRepo *repo)
{
    MutexGuard lock(&repo->lock);
    // magic is an array inside the record, not a pointer, so it is copied directly instead of
    // through get_field.
    return g_strdup(repo->magic);
}

NimbBranch *nimb_repo_get_head(NimbRepo *repo)
{
    MutexGuard lock(&repo->lock);
    // An unfinished clone has no head. Otherwise the caller gets a branch object of its own and
    // must unref it; a later move of the head does not show in it.
    if (!repo->head)
        return NULL;
    return nimb_branch_new(repo->head->name, repo->head->repo_id, repo->head->commit_id);
}

NimbrelCrypt *nimb_repo_get_crypt(NimbRepo *repo)
{
    MutexGuard lock(&repo->lock);
    if (!repo->encrypted)
        return NULL;
    // Version, key and IV are read under the same lock that the key setters hold while writing, so
    // they belong together. The caller owns the result.
    return nimbrel_crypt_new(repo->enc_version, repo->enc_key, repo->enc_iv);
}

int nimb_repo_check_worktree(NimbRepo *repo)
{
    GStr worktree(nimb_repo_get_worktree(repo));
    GStr repo_name(nimb_repo_get_name(repo));
    // A record may have no name, and the messages below print it with %s, which needs a string.
    const char *name = repo_name ? repo_name.get() : "";
    if (!worktree) {
        nimb_warning("Worktree for repo '%s'(%.8s) is not set.\n", name, repo->id);
        return -1;
    }
    if (!nimb_util_exists(worktree.get())) {
        // A library already marked invalid stays quiet, so repeated checks of a missing folder do
        // not fill the log. The result is -1 either way.
        if (!repo->worktree_invalid)
            nimb_warning("Failed to access worktree %s for repo '%s'(%.8s)\n", worktree.get(), name,
                         repo->id);
        return -1;
    }
    struct stat st;
    if (nimb_stat(worktree.get(), &st) < 0) {
        nimb_warning("Failed to stat worktree %s for repo '%s'(%.8s)\n", worktree.get(), name,
                     repo->id);
        return -1;
    }
    if (!S_ISDIR(st.st_mode)) {
        nimb_warning("Worktree %s for repo '%s'(%.8s) is not a directory.\n", worktree.get(), name,
                     repo->id);
        return -1;
    }
    return 0;
}

int nimb_repo_set_head(NimbRepo *repo, NimbBranch *branch)
{
    // A record not yet added to the manager has no manager pointer, so the session's one is used.
    NimbRepoManager *mgr = repo->manager ? repo->manager : nimbrel->repo_mgr;
    if (!mgr->db)
        return -1;
    int rc;
    {
        MutexGuard lock(&mgr->db_lock);
        // The row names the branch but not its commit. Moving the head to another commit is the
        // work of nimb_repo_set_head_commit and leaves this row alone.
        rc = sqlite_query_exec(mgr->db, "REPLACE INTO RepoBranch VALUES (?, ?)", 2, "string",
                               branch->repo_id, "string", branch->name);
    }
    if (rc < 0) {
        nimb_warning("Failed to set head of repo %s to branch %s.\n", repo->id, branch->name);
        return -1;
    }
    // Built before the lock is taken, and the old head is released after it is dropped, so the
    // locked part is a swap of two pointers.
    NimbBranch *copy = nimb_branch_new(branch->name, branch->repo_id, branch->commit_id);
    NimbBranch *old;
    {
        MutexGuard lock(&repo->lock);
        old = repo->head;
        repo->head = copy;
    }
    nimb_branch_unref(old);
    return 0;
}

int nimb_repo_set_head_commit(NimbRepo *repo, const char *commit_id)
{
    // The new commit id is tried on a copy. If the branch manager refuses the update, the copy is
    // thrown away and the record still shows the old commit. Without a head there is nothing to
    // move and the result is -1.
    NimbBranch *moved = nimb_repo_get_head(repo);
    if (!moved)
        return -1;
    nimb_branch_set_commit(moved, commit_id);
    int rc = nimb_branch_manager_update_branch(nimbrel->branch_mgr, moved);
    if (rc == 0) {
        MutexGuard lock(&repo->lock);
        // The lock was free while the branch was stored, so nimb_repo_set_head may have switched
        // the record to another branch meanwhile. The id is applied only if the head still has the
        // same branch name.
        if (repo->head && strcmp(repo->head->name, moved->name) == 0)
            nimb_branch_set_commit(repo->head, commit_id);
    }
    nimb_branch_unref(moved);
    return rc < 0 ? -1 : 0;
}

NimbCommit *nimb_repo_get_head_commit(const char *repo_id)
{
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo) {
        nimb_warning("Failed to get repo %s.\n", repo_id ? repo_id : "(null)");
        return NULL;
    }
    // Works on a copy of the head, so a commit that moves the head meanwhile does not change the
    // id being read. The copy is released after the commit lookup, which uses its commit_id. The
    // caller unrefs the commit.
    NimbBranch *head = nimb_repo_get_head(repo.get());
    if (!head) {
        nimb_warning("Failed to get head for repo %s.\n", repo_id);
        return NULL;
    }
    NimbCommit *commit = nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo_id, repo->version,
                                                        head->commit_id);
    nimb_branch_unref(head);
    return commit;
}

void nimb_repo_from_commit(NimbRepo *repo, NimbCommit *commit)
{
    /* Only copies memory: the lock is held for the whole record. */
    MutexGuard lock(&repo->lock);
    // replace_str and not set_field: the lock is already held, it is not recursive, and set_field
    // would take it again.
    replace_str(&repo->name, commit->repo_name);
    replace_str(&repo->desc, commit->repo_desc);
    repo->encrypted = commit->encrypted;
    repo->no_local_history = commit->no_local_history;
    repo->version = commit->version;
    repo->last_modify = commit->ctime;
    copy_fixed(repo->root_id, sizeof(repo->root_id), commit->root_id);
    // For a library that is not encrypted the fields below stay as they were.
    if (!repo->encrypted)
        return;

    repo->enc_version = commit->enc_version;
    bool hashed = commit->pwd_hash_algo != NULL;
    int v = repo->enc_version;
    // Widths include the closing NUL: version 1 has 32 hex digits of magic, the others 64. Which
    // fields are taken depends on the version. A version 1 commit fills magic alone; version 2
    // adds the random key; versions 3 and 4 add the salt as well. If the commit names a password
    // hash algorithm, the hash and its parameters take the place of magic, while key and salt
    // still follow the version.
    if (v >= 1 && !hashed)
        copy_fixed(repo->magic, v == 1 ? 33 : 65, commit->magic);
    if (v >= 2 && v <= 4)
        copy_fixed(repo->random_key, sizeof(repo->random_key), commit->key);
    if (v == 3 || v == 4)
        copy_fixed(repo->salt, sizeof(repo->salt), commit->salt);
    if (hashed) {
        copy_fixed(repo->pwd_hash, sizeof(repo->pwd_hash), commit->pwd_hash);
        replace_str(&repo->pwd_hash_algo, commit->pwd_hash_algo);
        replace_str(&repo->pwd_hash_params, commit->pwd_hash_params);
    }
}

void nimb_repo_to_commit(NimbRepo *repo, NimbCommit *commit)
{
    MutexGuard lock(&repo->lock);
    // The reverse of nimb_repo_from_commit; the version tests in the two must be changed together,
    // or a field would be read but not written back. The lock covers the record only, so the
    // commit must not be shared yet. root_id and the time are not passed on: the commit keeps its
    // own.
    replace_str(&commit->repo_name, repo->name);
    replace_str(&commit->repo_desc, repo->desc);
    commit->encrypted = repo->encrypted;
    commit->no_local_history = repo->no_local_history;
    commit->version = repo->version;
    if (!commit->encrypted)
        return;

    commit->enc_version = repo->enc_version;
    bool hashed = repo->pwd_hash_algo != NULL;
    int v = repo->enc_version;
    if (v >= 1 && !hashed)
        replace_str(&commit->magic, std::string(repo->magic, 0, v == 1 ? 32 : 64).c_str());
    if (v >= 2 && v <= 4)
        replace_str(&commit->key, repo->random_key);
    if (v == 3 || v == 4)
        replace_str(&commit->salt, repo->salt);
    if (hashed) {
        replace_str(&commit->pwd_hash, repo->pwd_hash);
        replace_str(&commit->pwd_hash_algo, repo->pwd_hash_algo);
        replace_str(&commit->pwd_hash_params, repo->pwd_hash_params);
    }
}

void nimb_repo_set_name(NimbRepo *repo, const char *new_name)
{
    if (!new_name)
        return;
    // Changes the record only; at the next start the name comes from the head commit again, not
    // from a property.
    set_field(repo, &repo->name, new_name);
    NimbRepoManager *mgr = repo->manager;
    // The folder follows the name only when the library opted in, and just for a record that has a
    // manager. TRUE asks for the watch to be moved to the renamed folder.
    if (mgr && property_is(mgr, repo->id, "sync-worktree-name", "true"))
        update_repo_worktree_name(repo, new_name, TRUE);
}

GList *nimb_repo_get_commits(NimbRepo *repo)
{
    GList *branches = nimb_branch_manager_get_branch_list(nimbrel->branch_mgr, repo->id);
    if (!branches) {
        nimb_warning("Failed to get branch list of repo %s.\n", repo->id);
        return NULL;
    }

    GList *commits = NULL;
    // Takes a reference for the list, since the traversal's own commit object may not outlast the
    // callback. Prepending avoids walking the list for each commit, and the final g_list_reverse
    // restores the order of traversal.
    auto collect = [](NimbCommit *commit, void *data, gboolean *stop) -> gboolean {
        auto **list = static_cast<GList **>(data);
        *list = g_list_prepend(*list, nimb_commit_ref(commit));
        return TRUE;
    };
    bool ok = true;
    // Stops at the first branch whose history cannot be walked. The commits gathered so far are
    // then released and NULL is returned, so a caller does not mistake part of the history for the
    // whole.
    for (GList *p = branches; p && ok; p = p->next) {
        auto *branch = static_cast<NimbBranch *>(p->data);
        ok = nimb_commit_manager_traverse_commit_tree_truncated(nimbrel->commit_mgr, repo->id,
                                                                repo->version, branch->commit_id,
                                                                collect, &commits, FALSE);
    }
    nimb_branch_list_free(branches);
    if (!ok) {
        g_list_free_full(commits, (GDestroyNotify) nimb_commit_unref);
        return NULL;
    }
    return g_list_reverse(commits);
}

int nimb_repo_set_readonly(NimbRepo *repo)
{
    // The row is written first; if that fails, the record keeps its old state and the caller gets
    // -1.
    if (save_repo_property(repo->manager, repo->id, "is-readonly", "true") < 0)
        return -1;
    repo->is_readonly = TRUE;
    return 0;
}

int nimb_repo_unset_readonly(NimbRepo *repo)
{
    // Writes "false" instead of deleting the row. Loading compares with "true", so both would read
    // the same.
    if (save_repo_property(repo->manager, repo->id, "is-readonly", "false") < 0)
        return -1;
    repo->is_readonly = FALSE;
    return 0;
}

/* ---- lifecycle ---- */

NimbRepoManager *nimb_repo_manager_new(NimbrelSession *session)
{
    NimbRepoManager *mgr = g_new0(NimbRepoManager, 1);
    mgr->session = session;
    mgr->index_dir = g_build_filename(session->nimb_dir, "index", NULL);
    // Keys are freed by the table, but values have no free function: taking a record out does not
    // drop the table's reference. Code that removes or replaces an entry must call nimb_repo_unref
    // itself, and can do so after repo_lock is released.
    mgr->repo_table = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    pthread_rwlock_init(&mgr->repo_lock, NULL);
    pthread_mutex_init(&mgr->db_lock, NULL);
    /* Library id -> permission list, filled by the permission code. */
    mgr->user_perms = g_hash_table_new_full(g_str_hash, g_str_equal, g_free,
                                            (GDestroyNotify) folder_perm_list_free);
    mgr->group_perms = g_hash_table_new_full(g_str_hash, g_str_equal, g_free,
                                             (GDestroyNotify) folder_perm_list_free);
    pthread_mutex_init(&mgr->perm_lock, NULL);
    // With a free function, jobs still queued when the queue is destroyed are released too.
    mgr->office_lock_queue = g_async_queue_new_full((GDestroyNotify) office_lock_job_free);
    pthread_mutex_init(&mgr->sync_errors_lock, NULL);
    mgr->block_map_cache =
        g_hash_table_new_full(g_str_hash, g_str_equal, g_free, (GDestroyNotify) g_array_unref);
    pthread_rwlock_init(&mgr->block_map_lock, NULL);
    mgr->listeners = new RepoMgrListeners;
    return mgr;
}

int nimb_repo_manager_init(NimbRepoManager *mgr)
{
    // The only failure that is passed on as -1. Trouble with repo.db below returns 0, and the
    // session goes on without stored libraries.
    if (checkdir_with_mkdir(mgr->index_dir) < 0) {
        nimb_warning("Index dir %s does not exist and is unable to create\n", mgr->index_dir);
        return -1;
    }

    std::string db_path = build_path(mgr->session->nimb_dir, "repo.db");
    if (sqlite_open_db(db_path.c_str(), &mgr->db) < 0)
        return 0;
    for (const char *sql : CREATE_STATEMENTS) {
        if (sqlite_query_exec(mgr->db, sql, 0) < 0) {
            /* A database whose tables cannot be made is treated as not open. */
            sqlite_close_db(mgr->db);
            mgr->db = NULL;
            return 0;
        }
    }

    // Finishes removals that were marked but not carried out before the last stop. This must come
    // before the Repo table is read: the removal deletes the Repo row, so the library is not
    // loaded again. If the marks cannot be read, no library is loaded at all, as a deleted one
    // could be among them.
    std::vector<std::string> deleted;
    if (select_strings(mgr, "SELECT repo_id FROM DeletedRepo", &deleted) < 0) {
        nimb_warning("Error removing deleted repos.\n");
        return 0;
    }
    for (const std::string &id : deleted)
        nimb_repo_manager_remove_repo_ondisk(mgr, id.c_str(), TRUE);

    std::vector<std::string> ids;
    if (select_strings(mgr, "SELECT repo_id FROM Repo;", &ids) < 0)
        nimb_warning("Error read repo db.\n");
    for (const std::string &id : ids)
        load_repo(mgr, id.c_str());

    // A second pass, because load_repo may have dropped a library or removed it. Only ids that
    // made it into the table get their permission lists.
    for (const std::string &id : ids) {
        if (!nimb_repo_manager_repo_exists(mgr, id.c_str()))
            continue;
        nimb_repo_manager_load_folder_perms(mgr, id.c_str(), FOLDER_PERM_TYPE_USER);
        nimb_repo_manager_load_folder_perms(mgr, id.c_str(), FOLDER_PERM_TYPE_GROUP);
    }
    return 0;
}

int nimb_repo_manager_start(NimbRepoManager *mgr)
{
    // threads doubles as the "started" mark, so a second call does nothing.
    if (mgr->threads)
        return 0;
    GList *repos = nimb_repo_manager_get_repo_list(mgr);
    for (GList *p = repos; p; p = p->next) {
        auto *repo = static_cast<NimbRepo *>(p->data);
        // A folder is watched only when automatic sync is on, the folder is usable and no interval
        // is set. The property setter and the invalidate and validate calls keep to the same idea
        // when one of these changes later.
        if (repo->auto_sync && !repo->worktree_invalid && repo->sync_interval == 0)
            if (watch_worktree(mgr, repo) < 0)
                nimb_warning("failed to watch repo %s.\n", repo->id);
    }
    // Gives back the references that came with the list; the table still holds its own.
    nimb_repo_list_free(repos);
    auto *threads = new RepoMgrThreads;
    mgr->threads = threads;
    threads->cleanup = deleted_store_cleanup_start(mgr->session->deleted_store);
    int rc = nimb_start_named_thread(&threads->office_lock, "nimb-office-lk",
                                     lock_office_file_worker, mgr);
    if (rc != 0)
        g_warning("%s(%d): Failed to start lock office file thread: %s\n", NIMB_FILE, __LINE__,
                  strerror(rc));
    // A worker that did not start is logged but does not fail the start. Its jobs then stay in the
    // queue until the manager is freed.
    threads->office_lock_started = rc == 0;
    return 0;
}

void nimb_repo_manager_set_office_lock_runner(NimbRepoManager *mgr, NimbOfficeLockRunner run)
{
    // The worker reads this pointer without a lock, so it should be set before
    // nimb_repo_manager_start.
    mgr->office_lock_runner = run;
}

void nimb_repo_manager_add_listener(NimbRepoManager *mgr, NimbRepoListener listener, void *data)
{
    mgr->listeners->list.emplace_back(listener, data);
}

void nimb_repo_manager_stop(NimbRepoManager *mgr)
{
    // threads is NULL before a start and again after a stop, so a repeated call is harmless;
    // nimb_repo_manager_free depends on that.
    RepoMgrThreads *threads = mgr ? mgr->threads : NULL;
    if (!threads)
        return;
    deleted_store_cleanup_stop(threads->cleanup);
    if (threads->office_lock_started) {
        /* A job without a path is the worker's stop. */
        g_async_queue_push(mgr->office_lock_queue, g_new0(OfficeLockJob, 1));
        // The queue is first in, first out, so jobs queued before the stop job are still handed to
        // the runner. The join lasts until they are done.
        pthread_join(threads->office_lock, NULL);
    }
    delete threads;
    mgr->threads = NULL;
}

void nimb_repo_manager_free(NimbRepoManager *mgr)
{
    if (!mgr)
        return;
    // Must come first: the office-lock worker uses the manager and its queue, both of which are
    // released below.
    nimb_repo_manager_stop(mgr);
    GHashTableIter iter;
    gpointer value;
    g_hash_table_iter_init(&iter, mgr->repo_table);
    while (g_hash_table_iter_next(&iter, NULL, &value))
        nimb_repo_unref(static_cast<NimbRepo *>(value));
    g_hash_table_destroy(mgr->repo_table);
    pthread_rwlock_destroy(&mgr->repo_lock);
    if (mgr->db)
        sqlite_close_db(mgr->db);
    pthread_mutex_destroy(&mgr->db_lock);
    g_hash_table_destroy(mgr->user_perms);
    g_hash_table_destroy(mgr->group_perms);
    pthread_mutex_destroy(&mgr->perm_lock);
    g_async_queue_unref(mgr->office_lock_queue);
    notified_sync_errors_free(mgr->sync_errors);
    pthread_mutex_destroy(&mgr->sync_errors_lock);
    g_hash_table_destroy(mgr->block_map_cache);
    pthread_rwlock_destroy(&mgr->block_map_lock);
    delete mgr->listeners;
    g_free(mgr->index_dir);
    g_free(mgr);
}

/* ---- lookups ---- */

NimbRepo *nimb_repo_manager_get_repo(NimbRepoManager *mgr, const gchar *id)
{
    if (!is_repo_id_valid(id))
        return NULL;
    if (pthread_rwlock_rdlock(&mgr->repo_lock) != 0) {
        nimb_warning("[repo mgr] failed to lock repo cache.\n");
        return NULL;
    }
    auto *repo = static_cast<NimbRepo *>(g_hash_table_lookup(mgr->repo_table, id));
    // The reference is taken while the read lock is held. Removal needs the write lock before it
    // can drop the table's reference, so the record cannot be freed between lookup and ref. A
    // record marked deleted is treated as absent even though it is still in the table.
    if (repo && !repo->marked_deleted)
        nimb_repo_ref(repo);
    else
        repo = NULL;
    pthread_rwlock_unlock(&mgr->repo_lock);
    return repo;
}

gboolean nimb_repo_manager_repo_exists(NimbRepoManager *mgr, const gchar *id)
{
    // Says whether a lookup would succeed now: a library marked deleted, or one that failed to
    // load, counts as not existing. The reference from the lookup is released on return.
    RepoRef repo(nimb_repo_manager_get_repo(mgr, id));
    return repo != NULL;
}

int nimb_repo_manager_repo_is_recorded(NimbRepoManager *mgr, const char *id)
{
    if (!is_repo_id_valid(id))
        return 0;
    if (!mgr->db)
        return -1;
    // Asks repo.db and not the table, so it differs from nimb_repo_manager_repo_exists. A library
    // whose commit was missing at start still has its Repo row: this gives 1 while the other gives
    // FALSE. -1 means the answer is unknown and must not be read as "not recorded".
    int found = 0;
    int n;
    {
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(
            mgr->db, "SELECT 1 FROM Repo WHERE repo_id=?",
            [](sqlite3_stmt *, void *data) -> gboolean {
                *static_cast<int *>(data) = 1;
                return FALSE;
            },
            &found, 1, "string", id);
    }
    return n < 0 ? -1 : found;
}

/* Calls f on every record not marked deleted, under the read lock (f must
 * not take another lock). false when the lock cannot be taken. */
template <typename F> static bool for_each_visible_repo(NimbRepoManager *mgr, F f)
{
    if (pthread_rwlock_rdlock(&mgr->repo_lock) != 0) {
        nimb_warning("[repo mgr] failed to lock repo cache.\n");
        return false;
    }
    GHashTableIter iter;
    gpointer value;
    g_hash_table_iter_init(&iter, mgr->repo_table);
    while (g_hash_table_iter_next(&iter, NULL, &value)) {
        auto *repo = static_cast<NimbRepo *>(value);
        if (!repo->marked_deleted)
            f(repo);
    }
    pthread_rwlock_unlock(&mgr->repo_lock);
    return true;
}

GList *nimb_repo_manager_get_repo_list(NimbRepoManager *mgr)
{
    GList *list = NULL;
    // Each record is referenced under the read lock, so the list stays usable after libraries are
    // removed. The order is that of the hash table, so callers should not rely on it. NULL stands
    // for no libraries and also for a lock that could not be taken.
    for_each_visible_repo(
        mgr, [&](NimbRepo *repo) { list = g_list_prepend(list, nimb_repo_ref(repo)); });
    return list;
}

GList *nimb_repo_manager_get_repo_id_list_by_server(NimbRepoManager *mgr, const char *server_url)
{
    if (!server_url)
        return NULL;
    /* The records' own locks are taken after the table's is released. */
    GList *repos = nimb_repo_manager_get_repo_list(mgr);
    GList *ids = NULL;
    for (GList *p = repos; p; p = p->next) {
        auto *repo = static_cast<NimbRepo *>(p->data);
        GStr url(nimb_repo_get_server_url(repo));
        // g_strcmp0 copes with a library that has no server address. The comparison is exact, and
        // server-url is stored in canonical form by the property setter, so the caller should pass
        // a canonical address.
        if (g_strcmp0(url.get(), server_url) == 0)
            ids = g_list_prepend(ids, g_strdup(repo->id));
    }
    nimb_repo_list_free(repos);
    return ids;
}

/* ---- properties ---- */

char *nimb_repo_manager_get_repo_property(NimbRepoManager *mgr, const char *repo_id,
                                          const char *key)
{
    if (!mgr->db || !is_repo_id_valid(repo_id) || !key)
        return NULL;
    char *value = NULL;
    int n;
    {
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(
            mgr->db, "SELECT value FROM RepoProperty WHERE repo_id=? and key=?",
            sqlite_row_get_string, &value, 2, "string", repo_id, "string", key);
    }
    // NULL therefore covers a missing property, bad arguments, a closed repo.db and a failed
    // query; callers that need to tell them apart cannot do so here. The g_free covers a value
    // read before the error came.
    if (n < 0) {
        nimb_warning("Error read property %s for repo %s.\n", key, repo_id);
        g_free(value);
        return NULL;
    }
    return value;
}

int save_repo_property(NimbRepoManager *mgr, const char *repo_id, const char *key,
                       const char *value)
{
    if (!mgr || !mgr->db || !is_repo_id_valid(repo_id) || !key)
        return -1;
    // One lock spans the probe and the write. RepoProperty has no unique key, so if they were
    // locked separately two threads could both find no row and each insert one. Only the form of
    // the id is checked, not whether the library is in the table, which lets loading and new
    // libraries use this.
    MutexGuard lock(&mgr->db_lock);
    /* The existence probe reads "absent" also when it fails; the INSERT that
     * follows then fails the same way and reports it. */
    int rc;
    if (sqlite_check_for_existence(mgr->db,
                                   "SELECT repo_id FROM RepoProperty WHERE repo_id=? AND key=?", 2,
                                   "string", repo_id, "string", key))
        rc = sqlite_query_exec(mgr->db, "UPDATE RepoProperty SET value=? WHERE repo_id=? and key=?",
                               3, "string", value, "string", repo_id, "string", key);
    else
        rc = sqlite_query_exec(mgr->db, "INSERT INTO RepoProperty VALUES (?, ?, ?)", 3, "string",
                               repo_id, "string", key, "string", value);
    if (rc < 0) {
        nimb_warning("Failed to save property %s of repo %s.\n", key, repo_id);
        return -1;
    }
    return 0;
}

int nimb_repo_manager_set_repo_property(NimbRepoManager *mgr, const char *repo_id, const char *key,
                                        const char *value)
{
    // Requires the library to be in the table. The reference held here keeps the record valid to
    // the end, even if another thread removes the library.
    RepoRef holder(nimb_repo_manager_get_repo(mgr, repo_id));
    NimbRepo *repo = holder.get();
    if (!repo || !key || !value)
        return -1;

    bool started = nimbrel_session_is_started(mgr->session);
    // These two keys also switch the folder watch, so before the session has started they are
    // neither stored nor applied. The caller still gets 0.
    if ((strcmp(key, "auto-sync") == 0 || strcmp(key, "sync-interval") == 0) && !started) {
        nimb_message("System not started, skip setting auto sync value.\n");
        return 0;
    }
    GStr canonical;
    if (strcmp(key, "server-url") == 0) {
        // From here value points into canonical, which must therefore outlive the save and the
        // update of the record below.
        canonical.reset(canonical_server_url(value));
        value = canonical.get();
    }
    /* Stored first: a record changed for a value repo.db refused would
     * differ from what the next start reads back. */
    if (save_repo_property(mgr, repo_id, key, value) < 0)
        return -1;

    if (strcmp(key, "auto-sync") == 0) {
        if (strcmp(value, "true") == 0) {
            repo->auto_sync = 1;
            // With an interval set the folder is not watched, so there is a watch to add or drop
            // only when it is 0.
            if (repo->sync_interval == 0)
                if (watch_worktree(mgr, repo) < 0)
                    nimb_warning("failed to watch repo %s.\n", repo->id);
            // Cleared so that no earlier sync time counts against the library once automatic sync
            // is on again.
            repo->last_sync_time = 0;
        } else {
            repo->auto_sync = 0;
            if (repo->sync_interval == 0)
                if (unwatch_worktree(mgr, repo) < 0)
                    nimb_warning("failed to unwatch repo %s.\n", repo->id);
            // Comes after the flag is off and the watch is gone, so listeners see a library that
            // has already stopped.
            announce(mgr, NIMB_REPO_AUTO_SYNC_OFF, repo);
        }
    } else if (strcmp(key, "sync-interval") == 0) {
        // A positive interval replaces the folder watch; 0, a negative number or text that is no
        // number brings it back. "600" sets 600 and unwatches, "abc" parses as 0 and watches. The
        // row keeps the text as given, and load_repo applies the same upper bound when it reads
        // it.
        gint64 interval = g_ascii_strtoll(value, NULL, 10);
        if (interval > 0) {
            repo->sync_interval = interval > G_MAXINT ? G_MAXINT : (int) interval;
            if (repo->auto_sync)
                if (unwatch_worktree(mgr, repo) < 0)
                    nimb_warning("failed to unwatch repo %s.\n", repo->id);
        } else {
            repo->sync_interval = 0;
            if (repo->auto_sync)
                if (watch_worktree(mgr, repo) < 0)
                    nimb_warning("failed to watch repo %s.\n", repo->id);
        }
    } else if (strcmp(key, "server-url") == 0) {
        // The copy is made before the lock and the old strings are freed after it. The transfer
        // address belonged to the previous server, so it is cleared in the same locked step; a
        // reader cannot see it beside the new address once the swap is done. On a first address
        // there is no previous server and it is left alone.
        char *url = g_strdup(value);
        char *old_url, *old_transfer = NULL;
        {
            MutexGuard lock(&repo->lock);
            old_url = repo->server_url;
            repo->server_url = url;
            if (old_url) {
                old_transfer = repo->transfer_url;
                repo->transfer_url = NULL;
            }
        }
        g_free(old_url);
        g_free(old_transfer);
    } else if (strcmp(key, "is-readonly") == 0) {
        repo->is_readonly = strcmp(value, "true") == 0;
    } else if (strcmp(key, "username") == 0) {
        set_field(repo, &repo->username, value);
    }
    return 0;
}

int nimb_repo_manager_set_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo, const char *path)
{
    if (!path || !nimb_util_exists(path))
        return -1;
    // Goes through the property setter, so a library that is not in the table is refused. The
    // record changes after the row was stored; the folder watch is not touched here.
    if (nimb_repo_manager_set_repo_property(mgr, repo->id, "worktree", path) < 0)
        return -1;
    set_field(repo, &repo->worktree, path);
    repo->worktree_invalid = FALSE;
    return 0;
}

void nimb_repo_manager_invalidate_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo)
{
    // Returns when nothing changes, so the watch is dropped once per transition and not at each
    // failed check. The flag lives in memory only; the next start checks the folder anew.
    if (repo->worktree_invalid)
        return;
    repo->worktree_invalid = TRUE;
    if (repo->auto_sync && repo->sync_interval == 0)
        if (unwatch_worktree(mgr, repo) < 0)
            nimb_warning("failed to unwatch repo %s.\n", repo->id);
}

void nimb_repo_manager_validate_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo)
{
    if (!repo->worktree_invalid)
        return;
    // The folder is not examined here: the caller must have found it usable, for instance with
    // nimb_repo_check_worktree. The watch comes back under the same conditions under which
    // invalidating dropped it.
    repo->worktree_invalid = FALSE;
    if (repo->auto_sync && repo->sync_interval == 0)
        if (watch_worktree(mgr, repo) < 0)
            nimb_warning("failed to watch repo %s.\n", repo->id);
}

int nimb_repo_manager_set_repo_email(NimbRepoManager *mgr, NimbRepo *repo, const char *email)
{
    // Saves directly, not through nimb_repo_manager_set_repo_property, so it also works for a
    // record that is not in the table yet. The token setter below does the same.
    if (save_repo_property(mgr, repo->id, "email", email) < 0)
        return -1;
    set_field(repo, &repo->email, email);
    return 0;
}

int nimb_repo_manager_set_repo_token(NimbRepoManager *mgr, NimbRepo *repo, const char *token)
{
    if (save_repo_property(mgr, repo->id, "token", token) < 0)
        return -1;
    set_field(repo, &repo->token, token);
    return 0;
}

int nimb_repo_manager_remove_repo_token(NimbRepoManager *mgr, NimbRepo *repo)
{
    if (!mgr->db)
        return -1;
    int rc;
    {
        MutexGuard lock(&mgr->db_lock);
        // The row is deleted, not emptied, so the next start reads no token, just as the record
        // shows after this call.
        rc = sqlite_query_exec(mgr->db, "DELETE FROM RepoProperty WHERE repo_id = ? AND key = ?", 2,
                               "string", repo->id, "string", "token");
    }
    if (rc < 0)
        return -1;
    set_field(repo, &repo->token, NULL);
    return 0;
}

int nimb_repo_manager_set_repo_relay_info(NimbRepoManager *mgr, const char *repo_id,
                                          const char *relay_addr, const char *relay_port)
{
    if (save_repo_property(mgr, repo_id, "relay-address", relay_addr) < 0 ||
        save_repo_property(mgr, repo_id, "relay-port", relay_port) < 0)
        return -1;
    return 0;
}

void nimb_repo_manager_get_repo_relay_info(NimbRepoManager *mgr, const char *repo_id,
                                           char **relay_addr, char **relay_port)
{
    char *addr = nimb_repo_manager_get_repo_property(mgr, repo_id, "relay-address");
    char *port = nimb_repo_manager_get_repo_property(mgr, repo_id, "relay-port");
    // An output is written only when the property exists, so callers should set their pointers to
    // NULL beforehand. A value nobody takes is freed here; one handed out is the caller's to free.
    if (relay_addr && addr)
        *relay_addr = addr;
    else
        g_free(addr);
    if (relay_port && port)
        *relay_port = port;
    else
        g_free(port);
}

/* ---- adding and removing ---- */

int nimb_repo_manager_add_repo(NimbRepoManager *mgr, NimbRepo *repo)
{
    if (!is_repo_id_valid(repo->id))
        return -1;
    /* A library without its Repo row would be forgotten at the next start.
     * Without repo.db at all the manager keeps its libraries in memory. */
    if (mgr->db && (exec_locked(mgr, "REPLACE INTO Repo VALUES (?)", repo->id) < 0 ||
                    exec_locked(mgr, "DELETE FROM GarbageRepos WHERE repo_id=?", repo->id) < 0)) {
        nimb_warning("Failed to add repo %s to repo db.\n", repo->id);
        return -1;
    }
    repo->manager = mgr;
    if (pthread_rwlock_wrlock(&mgr->repo_lock) != 0) {
        nimb_warning("[repo mgr] failed to lock repo cache.\n");
        return -1;
    }
    /* A record this one replaces loses the table's reference. */
    NimbRepo *old = NULL;
    gpointer old_key = NULL, old_value = NULL;
    // The old entry is taken out without the table freeing its key, so the key is freed here and
    // the record is kept until the lock is released; its unref may be the last one and free it.
    // Adding the same record again is fine: the new reference is taken before the old one is
    // dropped, so the count goes from 2 to 3 and back to 2.
    if (g_hash_table_steal_extended(mgr->repo_table, repo->id, &old_key, &old_value)) {
        g_free(old_key);
        old = static_cast<NimbRepo *>(old_value);
    }
    g_hash_table_insert(mgr->repo_table, g_strdup(repo->id), nimb_repo_ref(repo));
    pthread_rwlock_unlock(&mgr->repo_lock);
    nimb_repo_unref(old);
    return 0;
}

NimbRepo *nimb_repo_manager_create_new_repo(NimbRepoManager *mgr, const char *name,
                                            const char *desc)
{
    GStr id(gen_uuid());
    NimbRepo *repo = nimb_repo_new(id.get(), name, desc);
    if (!repo)
        return NULL;
    // On success the record has two references, the table's and the one returned to the caller,
    // who must unref it. On failure the only one is dropped here.
    if (nimb_repo_manager_add_repo(mgr, repo) < 0) {
        nimb_repo_unref(repo);
        return NULL;
    }
    return repo;
}

int nimb_repo_manager_mark_repo_deleted(NimbRepoManager *mgr, NimbRepo *repo)
{
    // The row comes first, so a removal cut short by the end of the process is finished by
    // nimb_repo_manager_init at the next start. repo_id is the primary key and this is a plain
    // INSERT, so marking the same library twice fails with -1.
    if (exec_locked(mgr, "INSERT INTO DeletedRepo VALUES (?)", repo->id) < 0)
        return -1;
    /* Lookups test the flag under the table's read lock. */
    pthread_rwlock_wrlock(&mgr->repo_lock);
    // From here lookups and lists skip the record, while threads that already hold it can go on
    // using it.
    repo->marked_deleted = TRUE;
    pthread_rwlock_unlock(&mgr->repo_lock);
    return 0;
}

int nimb_repo_manager_del_repo(NimbRepoManager *mgr, NimbRepo *repo)
{
    // The caller must hold a reference of its own, as the record is used up to the end. A library
    // of version 0 is not entered in GarbageRepos.
    nimb_repo_manager_remove_repo_ondisk(mgr, repo->id, repo->version > 0);

    // Sent while the record can still be in the table and no lock is held, so listeners can stop
    // their work on it before the stores are moved.
    announce(mgr, NIMB_REPO_REMOVING, repo);

    pthread_mutex_lock(&mgr->perm_lock);
    g_hash_table_remove(mgr->user_perms, repo->id);
    g_hash_table_remove(mgr->group_perms, repo->id);
    pthread_mutex_unlock(&mgr->perm_lock);

    // Only these two stores are moved here; the blocks are left where they are.
    nimb_repo_manager_move_repo_store("commits", repo->id);
    nimb_repo_manager_move_repo_store("fs", repo->id);

    if (pthread_rwlock_wrlock(&mgr->repo_lock) != 0) {
        nimb_warning("[repo mgr] failed to lock repo cache.\n");
        return -1;
    }
    /* Only this record: a newer record of the same id may have been added. */
    bool in_table = g_hash_table_lookup(mgr->repo_table, repo->id) == repo;
    if (in_table)
        g_hash_table_remove(mgr->repo_table, repo->id);
    pthread_rwlock_unlock(&mgr->repo_lock);

    // Sent after the lock is released and before the table's reference goes, so listeners may call
    // back into this module and the record is still valid.
    if (in_table)
        announce(mgr, NIMB_REPO_REMOVED, repo);
    if (in_table)
        nimb_repo_unref(repo); /* the table's reference */
    return 0;
}

int nimb_repo_manager_remove_repo_ondisk(NimbRepoManager *mgr, const char *repo_id,
                                         gboolean add_to_garbage)
{
    if (!is_repo_id_valid(repo_id)) {
        nimb_warning("Invalid repo id '%s', nothing removed.\n", repo_id ? repo_id : "(null)");
        return -1;
    }
    if (!mgr->db)
        return -1;

    // The garbage entry is written before the Repo row goes. A stop between the two leaves the
    // library in both tables, not in neither, where its leftover data would no longer be listed.
    // If either statement fails, nothing further is removed.
    if (add_to_garbage && exec_locked(mgr, "REPLACE INTO GarbageRepos VALUES (?)", repo_id) < 0)
        return -1;
    if (exec_locked(mgr, "DELETE FROM Repo WHERE repo_id = ?", repo_id) < 0)
        return -1;
    exec_locked(mgr, "DELETE FROM DeletedRepo WHERE repo_id = ?", repo_id);

    std::string index_file = build_path(mgr->index_dir, repo_id);
    // ENOENT is normal: a library that was never indexed has no index file.
    if (nimb_util_unlink(index_file.c_str()) < 0 && errno != ENOENT)
        nimb_warning("Failed to remove index file %s: %s.\n", index_file.c_str(), strerror(errno));

    GList *branches = nimb_branch_manager_get_branch_list(mgr->session->branch_mgr, repo_id);
    for (GList *p = branches; p; p = p->next) {
        auto *branch = static_cast<NimbBranch *>(p->data);
        // Removes the library's RepoBranch row if it names this branch, before the branch itself
        // is deleted.
        nimb_repo_manager_branch_repo_unmap(mgr, branch);
        nimb_branch_manager_del_branch(mgr->session->branch_mgr, repo_id, branch->name);
    }
    nimb_branch_list_free(branches);

    exec_locked(mgr, "DELETE FROM RepoProperty WHERE repo_id = ?", repo_id);

    {
        // The statements share one hold of db_lock, so they call sqlite_query_exec directly;
        // exec_locked would try to take the lock again. They are separate statements, not a
        // transaction, and a failure of one does not keep the next from running.
        MutexGuard lock(&mgr->db_lock);
        for (const char *sql :
             {"DELETE FROM RepoPasswd WHERE repo_id = ?", "DELETE FROM RepoKeys WHERE repo_id = ?",
              "DELETE FROM MergeInfo WHERE repo_id = ?",
              "DELETE FROM LockedFiles WHERE repo_id = ?",
              "DELETE FROM FolderUserPerms WHERE repo_id = ?",
              "DELETE FROM FolderGroupPerms WHERE repo_id = ?",
              "DELETE FROM FolderPermTimestamp WHERE repo_id = ?"})
            sqlite_query_exec(mgr->db, sql, 1, "string", repo_id);
        if (mgr->session->filelock_mgr)
            nimb_filelock_manager_remove(mgr->session->filelock_mgr, repo_id);
    }
    return 0;
}

int nimb_repo_manager_move_repo_store(const char *type, const char *store_id)
{
    // type becomes part of a path, so only these three store names are accepted; the id is checked
    // below for the same reason.
    if (!type ||
        (strcmp(type, "commits") != 0 && strcmp(type, "fs") != 0 && strcmp(type, "blocks") != 0))
        return -1;
    if (!nimbrel)
        return -1;
    if (!is_repo_id_valid(store_id)) {
        nimb_warning("Invalid store id '%s', store not moved.\n", store_id ? store_id : "(null)");
        return -1;
    }

    // The store is renamed into the deleted store, not deleted in place, which keeps this call
    // short even for a large library.
    std::string src = build_path(nimbrel->nimb_dir, "storage", type);
    src = build_path(src.c_str(), store_id);
    std::string dst_dir = build_path(nimbrel->deleted_store, type);
    std::string dst = build_path(dst_dir.c_str(), store_id);
    // Finds a free name when the library was removed before. If the plain id is taken, "id(1)" is
    // tried, then on to "id(9)"; if that exists too, i has reached 10 and the store is left where
    // it is with -1.
    for (int i = 1; nimb_util_exists(dst.c_str()); i++) {
        if (i > 9)
            return -1;
        GStr name(g_strdup_printf("%s(%d)", store_id, i));
        dst = build_path(dst_dir.c_str(), name.get());
    }
    return nimb_util_rename(src.c_str(), dst.c_str()) < 0 ? -1 : 0;
}

int nimb_repo_manager_remove_garbage_repo(NimbRepoManager *mgr, const char *repo_id)
{
    return exec_locked(mgr, "DELETE FROM GarbageRepos WHERE repo_id=?", repo_id);
}

GList *nimb_repo_manager_list_garbage_repos(NimbRepoManager *mgr)
{
    std::vector<std::string> ids;
    // The result is not looked at: a failed query and an empty table both give a short or NULL
    // list. The caller frees the strings and the list.
    select_strings(mgr, "SELECT repo_id FROM GarbageRepos", &ids);
    GList *list = NULL;
    for (const std::string &id : ids)
        list = g_list_prepend(list, g_strdup(id.c_str()));
    return g_list_reverse(list);
}

int nimb_repo_manager_branch_repo_unmap(NimbRepoManager *mgr, NimbBranch *branch)
{
    int rc = -1;
    if (mgr->db) {
        MutexGuard lock(&mgr->db_lock);
        // Both columns must match, so removing a branch that is not the library's head leaves the
        // head row in place.
        rc = sqlite_query_exec(mgr->db,
                               "DELETE FROM RepoBranch WHERE branch_name = ? AND repo_id = ?", 2,
                               "string", branch->name, "string", branch->repo_id);
    }
    if (rc < 0) {
        nimb_warning("Unmap branch repo failed\n");
        return -1;
    }
    return 0;
}

/* ---- encryption ---- */

int nimb_repo_manager_set_repo_passwd(NimbRepoManager *mgr, NimbRepo *repo, const char *passwd)
{
    if (!passwd)
        return -1;
    // Copied out so that the lock is free while the key is derived from the password, which can
    // take long and would hold up each reader of the record.
    char random_key[sizeof(repo->random_key)], salt[sizeof(repo->salt)];
    {
        MutexGuard lock(&repo->lock);
        memcpy(random_key, repo->random_key, sizeof(random_key));
        memcpy(salt, repo->salt, sizeof(salt));
    }
    unsigned char key[32], iv[16];
    // On failure neither RepoKeys nor the record has been changed, so a key set earlier stays in
    // use.
    if (nimbrel_decrypt_repo_enc_key(repo->enc_version, passwd, random_key, salt, key, iv) < 0)
        return -1;

    // The same lengths that load_enc_keys demands: 16 bytes give 32 hex digits for version 1, 32
    // bytes give 64 for the others. The buffers have one byte more for the NUL, so 65 and 33.
    int key_len = repo->enc_version == 1 ? 16 : 32;
    char key_hex[65], iv_hex[33];
    rawdata_to_hex(key, key_hex, key_len);
    rawdata_to_hex(iv, iv_hex, 16);
    if (nimb_repo_manager_save_repo_enc_info(mgr, repo->id, key_hex, iv_hex) < 0)
        return -1;
    // The record follows only after the row was written. Key and IV are set under one lock for the
    // sake of nimb_repo_get_crypt.
    MutexGuard lock(&repo->lock);
    memcpy(repo->enc_key, key, sizeof(key));
    memcpy(repo->enc_iv, iv, sizeof(iv));
    return 0;
}

int nimb_repo_manager_save_repo_enc_info(NimbRepoManager *mgr, const char *repo_id,
                                         const char *key_hex, const char *iv_hex)
{
    if (!mgr->db || !is_repo_id_valid(repo_id) || !key_hex || !iv_hex)
        return -1;
    MutexGuard lock(&mgr->db_lock);
    // repo_id is the primary key, so REPLACE leaves one row per library. The hex text is not
    // checked here; load_enc_keys does that when it reads the row back.
    return sqlite_query_exec(mgr->db, "REPLACE INTO RepoKeys VALUES (?, ?, ?)", 3, "string",
                             repo_id, "string", key_hex, "string", iv_hex);
}

int nimb_repo_manager_load_repo_enc_info(NimbRepoManager *mgr, NimbRepo *repo)
{
    return load_enc_keys(mgr, repo);
}

/* ---- servers ---- */

int nimb_repo_manager_update_repos_server_host(NimbRepoManager *mgr, const char *old_server_url,
                                               const char *new_server_url)
{
    if (!old_server_url || !new_server_url)
        return 0;
    // Stored addresses are canonical, so both arguments are brought to that form before they are
    // compared or written.
    GStr old_url(canonical_server_url(old_server_url));
    GStr new_url(canonical_server_url(new_server_url));

    /* A library that could not be moved is reported, and the others are
     * still moved. */
    int rc = 0;
    GList *repos = nimb_repo_manager_get_repo_list(mgr);
    for (GList *p = repos; p; p = p->next) {
        auto *repo = static_cast<NimbRepo *>(p->data);
        GStr url(nimb_repo_manager_get_repo_property(mgr, repo->id, "server-url"));
        if (!url || strcmp(url.get(), old_url.get()) != 0)
            continue;
        if (mgr->db) {
            MutexGuard lock(&mgr->db_lock);
            // Placed inside the loop, so the server's properties move only if a library uses the
            // old address. For a second library of the same server there are no rows left under
            // the old address and the statement changes nothing.
            if (sqlite_query_exec(mgr->db,
                                  "UPDATE ServerProperty SET server_url=? WHERE server_url=?", 2,
                                  "string", new_url.get(), "string", old_url.get()) < 0)
                rc = -1;
        }
        // Called with db_lock released, as it takes that lock itself. It updates the record too
        // and clears the transfer address of the old server.
        if (nimb_repo_manager_set_repo_property(mgr, repo->id, "server-url", new_url.get()) < 0)
            rc = -1;
    }
    nimb_repo_list_free(repos);
    return rc;
}

char *nimb_repo_manager_get_server_property(NimbRepoManager *mgr, const char *server_url,
                                            const char *key)
{
    if (!mgr->db || !server_url || !key)
        return NULL;
    char *value = NULL;
    MutexGuard lock(&mgr->db_lock);
    // The address is matched as given, while nimb_repo_manager_set_server_property stores it in
    // canonical form, so callers should pass a canonical one. NULL is returned when there is no
    // such property; otherwise the caller frees the string.
    sqlite_foreach_selected_row(
        mgr->db, "SELECT value FROM ServerProperty WHERE server_url=? AND key=?",
        sqlite_row_get_string, &value, 2, "string", server_url, "string", key);
    return value;
}

int nimb_repo_manager_set_server_property(NimbRepoManager *mgr, const char *server_url,
                                          const char *key, const char *value)
{
    if (!mgr->db || !server_url || !key || !value)
        return -1;
    // Done before the lock, as it needs no database. Together with the primary key on address and
    // key, the canonical form keeps different spellings of one server from having separate rows.
    GStr url(canonical_server_url(server_url));
    MutexGuard lock(&mgr->db_lock);
    return sqlite_query_exec(mgr->db, "REPLACE INTO ServerProperty VALUES (?, ?, ?)", 3, "string",
                             url.get(), "string", key, "string", value);
}

gboolean nimb_repo_manager_server_is_pro(const char *server_url)
{
    if (!nimbrel || !nimbrel->repo_mgr)
        return FALSE;
    GStr value(nimb_repo_manager_get_server_property(nimbrel->repo_mgr, server_url, "is_pro"));
    // A server nothing is known about counts as not pro. Upper and lower case are treated alike,
    // so "True" and "true" both match.
    return value && g_ascii_strcasecmp(value.get(), "true") == 0;
}
