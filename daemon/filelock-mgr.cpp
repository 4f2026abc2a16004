/* Server file locks. See filelock-mgr.h.
 *
 * DESIGN
 * - Two mutexes: `table_lock` over the in-memory table, `db_lock` over
 *   "filelocks.db". When both are held, `db_lock` comes first; the
 *   repository manager's database mutex may be held around
 *   nimb_filelock_manager_remove(), never taken inside this module.
 * - While `table_lock` is held the module looks libraries up in the
 *   repository manager (its read lock, taken and released inside the lookup)
 *   and changes file modes, so the table and the local files move together.
 * - Lock paths come from servers and clients. Every change of a local file
 *   goes through nimb_set_wt_path_permission(), which refuses paths that
 *   could leave the library folder and never follows symbolic links.
 * - ServerLockedFiles has no unique key: a path marked twice has two rows
 *   until the next list rewrites the library's rows; loading keeps the last
 *   row of a path. */
#include "filelock-mgr.h"

#include "db.h"
#include "log.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "set-perm.h"
#include "utils.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

using PathLocks = std::map<std::string, int>; /* ordered: rows are written by path */

// Keeps the C++ members behind a pointer so that the header stays usable from C. `repos` maps a
// library id to its paths and their lock values, and is read and changed under `table_lock`. For
// lookups, a library with an empty inner map is the same as a library without an entry.
struct FilelockTables {
    std::mutex db_lock;
    std::mutex table_lock;
    std::unordered_map<std::string, PathLocks> repos;
};

namespace
{

// Run in this order on each init; the index needs its table to exist first, and IF NOT EXISTS
// makes the statements harmless on a database that already has them.
const char *const CREATE_STATEMENTS[] = {
    "CREATE TABLE IF NOT EXISTS ServerLockedFiles (repo_id TEXT, path TEXT, locked_by_me "
    "INTEGER);",
    "CREATE INDEX IF NOT EXISTS server_locked_files_repo_id_idx ON ServerLockedFiles (repo_id);",
    "CREATE TABLE IF NOT EXISTS ServerLockedFilesTimestamp (repo_id TEXT, timestamp INTEGER, "
    "PRIMARY KEY (repo_id));",
};

// The functions that change memory first call this after the change, so a missing database costs
// the row but not the lock in memory.
bool db_ready(NimbFilelockManager *mgr)
{
    if (mgr->db)
        return true;
    nimb_warning("filelocks.db is not open.\n");
    return false;
}

/* The library's folder, or "" when the library is not in the table. */
std::string repo_worktree(NimbFilelockManager *mgr, const char *repo_id)
{
    // The session or its repository manager may be NULL; both cases end like an unknown library,
    // and callers then leave the local files alone.
    NimbRepoManager *repo_mgr = mgr->session ? mgr->session->repo_mgr : NULL;
    if (!repo_mgr)
        return {};
    RepoRef repo(nimb_repo_manager_get_repo(repo_mgr, repo_id));
    if (!repo)
        return {};
    // GStr owns the returned string. The copy into std::string outlives it and the library
    // reference, which are both released on return.
    GStr worktree(nimb_repo_get_worktree(repo.get()));
    return worktree ? worktree.get() : std::string();
}

/* Failures are logged where they happen and otherwise ignored: a file whose
 * mode cannot be changed still has its lock recorded. */
void set_file_permission(NimbFilelockManager *mgr, const char *repo_id, const char *path,
                         int request)
{
    std::string worktree = repo_worktree(mgr, repo_id);
    if (worktree.empty())
        return;
    nimb_set_wt_path_permission(worktree.c_str(), path, request);
}

// Row callback of init. TRUE goes on to the next row, also after one with a NULL column, which
// must be skipped because a std::string cannot be built from NULL. The assignment lets later rows
// win: (a, 0) followed by (a, 1) leaves a at 1.
gboolean load_row(sqlite3_stmt *stmt, void *data)
{
    auto *repos = static_cast<std::unordered_map<std::string, PathLocks> *>(data);
    const char *repo_id = (const char *) sqlite3_column_text(stmt, 0);
    const char *path = (const char *) sqlite3_column_text(stmt, 1);
    if (!repo_id || !path)
        return TRUE;
    (*repos)[repo_id][path] = sqlite3_column_int(stmt, 2);
    return TRUE;
}

// `found` is reported apart from the value because 0 is itself a lock value, LOCKED_BY_OTHER.
// Testing the returned number alone would take an unlocked path for one that another user holds.
int lock_value(NimbFilelockManager *mgr, const char *repo_id, const char *path, bool *found)
{
    std::lock_guard<std::mutex> table(mgr->priv->table_lock);
    *found = false;
    /* Without any lock no key needs to be built: the walk asks for every
     * path. */
    if (mgr->priv->repos.empty())
        return 0;
    // find() rather than operator[], so that a query does not add empty entries to the table.
    auto r = mgr->priv->repos.find(repo_id);
    if (r == mgr->priv->repos.end())
        return 0;
    auto p = r->second.find(path);
    if (p == r->second.end())
        return 0;
    *found = true;
    return p->second;
}

} // namespace

void file_lock_info_free(FileLockInfo *info)
{
    if (!info)
        return;
    g_free(info->path);
    g_free(info);
}

NimbFilelockManager *nimb_filelock_manager_new(NimbrelSession *session)
{
    // g_new0 leaves `db` NULL until init. `priv` needs new, because its mutexes and map have
    // constructors; the free function therefore pairs delete with `priv` and g_free with the
    // manager.
    auto *mgr = g_new0(NimbFilelockManager, 1);
    mgr->session = session;
    mgr->priv = new FilelockTables();
    return mgr;
}

// Takes no mutex, and deleting `priv` destroys both, so no other thread may still use the manager.
void nimb_filelock_manager_free(NimbFilelockManager *mgr)
{
    if (!mgr)
        return;
    if (mgr->db)
        sqlite_close_db(mgr->db);
    delete mgr->priv;
    g_free(mgr);
}

// Loads the locks without touching local files; nimb_filelock_manager_start() applies the modes
// afterwards and so has to come second.
int nimb_filelock_manager_init(NimbFilelockManager *mgr)
{
    char *db_path = g_build_filename(mgr->session->nimb_dir, "filelocks.db", NULL);
    int rc = sqlite_open_db(db_path, &mgr->db);
    g_free(db_path);
    if (rc < 0)
        return -1;

    // Held to the end of the function, with `table_lock` added below in the required order.
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    for (const char *sql : CREATE_STATEMENTS) {
        if (sqlite_query_exec(mgr->db, sql, 0) < 0)
            return -1;
    }

    std::lock_guard<std::mutex> table(mgr->priv->table_lock);
    if (sqlite_foreach_selected_row(mgr->db,
                                    "SELECT repo_id, path, locked_by_me FROM ServerLockedFiles",
                                    load_row, &mgr->priv->repos, 0) < 0) {
        // A read that fails midway may already have stored some rows. Clearing them keeps lookups
        // from answering out of a partial table.
        mgr->priv->repos.clear();
        return -1;
    }
    return 0;
}

int nimb_filelock_manager_start(NimbFilelockManager *mgr)
{
    // Held for the whole walk, so no other thread can change the maps under the iterators.
    // set_file_permission() does not take this mutex, which could not be locked twice by one
    // thread.
    std::lock_guard<std::mutex> table(mgr->priv->table_lock);
    for (const auto &repo : mgr->priv->repos) {
        for (const auto &lock : repo.second) {
            if (lock.second == LOCKED_BY_OTHER)
                set_file_permission(mgr, repo.first.c_str(), lock.first.c_str(), PATH_READ_ONLY);
        }
    }
    return 0;
}

gboolean nimb_filelock_manager_is_file_locked(NimbFilelockManager *mgr, const char *repo_id,
                                              const char *path)
{
    bool found;
    int value = lock_value(mgr, repo_id, path, &found);
    // Without `found`, the 0 returned for an unknown path would read as locked by another user.
    return found && value == LOCKED_BY_OTHER;
}

gboolean nimb_filelock_manager_is_file_locked_by_me(NimbFilelockManager *mgr, const char *repo_id,
                                                    const char *path)
{
    bool found;
    int value = lock_value(mgr, repo_id, path, &found);
    return found && value > 0;
}

// The two enums are shifted against each other, since a status needs its 0 for "no lock": lock
// value 0 becomes LOCK_OTHER_USER (1), 1 becomes LOCK_MINE (2) and 2 becomes LOCK_MINE_AUTO (3). A
// cast between them would be wrong.
FileLockStatus nimb_filelock_manager_get_lock_status(NimbFilelockManager *mgr, const char *repo_id,
                                                     const char *path)
{
    bool found;
    int value = lock_value(mgr, repo_id, path, &found);
    if (!found)
        return LOCK_NONE;
    if (value == LOCKED_BY_ME)
        return LOCK_MINE;
    if (value == LOCKED_BY_ME_AUTO)
        return LOCK_MINE_AUTO;
    return LOCK_OTHER_USER;
}

// Works in two stages. Under `table_lock`, memory and file modes are brought in line with the
// server's list; that mutex is then released, because `db_lock` must be taken first when both are
// held. The second stage reads the table afresh, so it also writes what another thread changed in
// between.
int nimb_filelock_manager_update(NimbFilelockManager *mgr, const char *repo_id,
                                 GHashTable *server_locks)
{
    FilelockTables *t = mgr->priv;
    guint n_server = server_locks ? g_hash_table_size(server_locks) : 0;

    {
        std::lock_guard<std::mutex> table(t->table_lock);
        auto r = t->repos.find(repo_id);
        // A library unknown so far gets an entry only if the list has locks to put in it. A NULL
        // list counts as an empty one.
        if (r == t->repos.end() && n_server > 0)
            r = t->repos.emplace(repo_id, PathLocks()).first;

        if (r != t->repos.end()) {
            std::string worktree = repo_worktree(mgr, repo_id);
            if (worktree.empty()) {
                // Without a folder neither memory nor modes change, and the second stage writes
                // the table back as it was.
                nimb_warning("Failed to find repo %s\n", repo_id);
            } else {
                auto chmod = [&](const std::string &path, int request) {
                    nimb_set_wt_path_permission(worktree.c_str(), path.c_str(), request);
                };
                PathLocks &local = r->second;
                // The loop header has no increment because erase() invalidates the current
                // iterator and returns the next one.
                for (auto it = local.begin(); it != local.end();) {
                    gpointer v;
                    // The extended lookup tells a missing key from a stored 0. LOCKED_BY_OTHER is
                    // kept as a NULL pointer, so g_hash_table_lookup() would make it look like a
                    // lock that is gone.
                    if (!server_locks ||
                        !g_hash_table_lookup_extended(server_locks, it->first.c_str(), NULL, &v)) {
                        chmod(it->first, PATH_WRITABLE);
                        it = local.erase(it);
                        continue;
                    }
                    int server_value = GPOINTER_TO_INT(v);
                    // The mode changes when a lock crosses between another user and me. Local 0
                    // and server 1 makes the file writable and stores 1; local 1 and server 0
                    // makes it read-only and stores 0.
                    if (it->second == LOCKED_BY_OTHER && server_value != LOCKED_BY_OTHER) {
                        chmod(it->first, PATH_WRITABLE);
                        it->second = server_value;
                    } else if (it->second != LOCKED_BY_OTHER && server_value == LOCKED_BY_OTHER) {
                        chmod(it->first, PATH_READ_ONLY);
                        it->second = LOCKED_BY_OTHER;
                    }
                    ++it;
                }
                if (server_locks) {
                    GHashTableIter iter;
                    gpointer k, v;
                    g_hash_table_iter_init(&iter, server_locks);
                    while (g_hash_table_iter_next(&iter, &k, &v)) {
                        std::string path = (const char *) k;
                        // Paths still in `local` were settled by the loop above; what remains are
                        // locks new to this client. Those held by me need no mode change.
                        if (local.count(path))
                            continue;
                        local[path] = GPOINTER_TO_INT(v);
                        if (GPOINTER_TO_INT(v) == LOCKED_BY_OTHER)
                            chmod(path, PATH_READ_ONLY);
                    }
                }
            }
        }
    }

    if (!db_ready(mgr))
        return -1;
    std::lock_guard<std::mutex> db(t->db_lock);
    // Removing all rows of the library first also clears duplicates and paths that left the list.
    if (sqlite_query_exec(mgr->db, "DELETE FROM ServerLockedFiles WHERE repo_id = ?", 1, "string",
                          repo_id) < 0) {
        nimb_warning("Failed to remove server locked files for %.8s: %s.\n", repo_id,
                     sqlite3_errmsg(mgr->db));
        return -1;
    }

    std::lock_guard<std::mutex> table(t->table_lock);
    // With no locks left the delete was the whole job, and the library ends without rows.
    auto r = t->repos.find(repo_id);
    if (r == t->repos.end() || r->second.empty())
        return 0;
    sqlite3_stmt *stmt = sqlite_query_prepare(
        mgr->db, "INSERT INTO ServerLockedFiles (repo_id, path, locked_by_me) VALUES (?, ?, ?)");
    if (!stmt)
        return -1;
    int ret = 0;
    for (const auto &lock : r->second) {
        // SQLite accepts new bindings only on a statement that has been reset after a step; on the
        // first round the call has no effect.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, repo_id, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, lock.first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 3, lock.second);
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            nimb_warning("Failed to insert server file lock for %.8s: %s.\n", repo_id,
                         sqlite3_errmsg(mgr->db));
            ret = -1;
            break;
        }
    }
    // Reached after a failed insert too, so the statement is released on both outcomes.
    sqlite3_finalize(stmt);
    return ret;
}

int nimb_filelock_manager_update_timestamp(NimbFilelockManager *mgr, const char *repo_id,
                                           gint64 timestamp)
{
    if (!db_ready(mgr))
        return -1;
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    // `repo_id` is the primary key of this table, so REPLACE overwrites the library's one row. The
    // type word before each value must match the C type passed, here a gint64 for "int64".
    return sqlite_query_exec(mgr->db, "REPLACE INTO ServerLockedFilesTimestamp VALUES (?, ?)", 2,
                             "string", repo_id, "int64", timestamp);
}

gint64 nimb_filelock_manager_get_timestamp(NimbFilelockManager *mgr, const char *repo_id)
{
    if (!db_ready(mgr))
        return -1;
    gint64 timestamp = -1;
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    // A failed read and a library without a stored stamp both end in -1.
    if (sqlite_foreach_selected_row(mgr->db,
                                    "SELECT timestamp FROM ServerLockedFilesTimestamp WHERE "
                                    "repo_id = ?",
                                    sqlite_row_get_int64, &timestamp, 1, "string", repo_id) <= 0)
        return -1;
    return timestamp;
}

// Deletes the rows before the memory entry, the reverse of the mark functions, so that a failed
// delete returns with the table as it was.
int nimb_filelock_manager_remove(NimbFilelockManager *mgr, const char *repo_id)
{
    if (!db_ready(mgr))
        return -1;
    {
        std::lock_guard<std::mutex> db(mgr->priv->db_lock);
        if (sqlite_query_exec(mgr->db, "DELETE FROM ServerLockedFiles WHERE repo_id = ?", 1,
                              "string", repo_id) < 0) {
            nimb_warning("Failed to remove server locked files for %.8s: %s.\n", repo_id,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
        if (sqlite_query_exec(mgr->db, "DELETE FROM ServerLockedFilesTimestamp WHERE repo_id = ?",
                              1, "string", repo_id) < 0) {
            nimb_warning("Failed to remove server locked files timestamp for %.8s: %s.\n", repo_id,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
    }
    std::lock_guard<std::mutex> table(mgr->priv->table_lock);
    mgr->priv->repos.erase(repo_id);
    return 0;
}

int nimb_filelock_manager_mark_file_locked(NimbFilelockManager *mgr, const char *repo_id,
                                           const char *path, int lock_value)
{
    {
        // The block ends before `db_lock` is taken. Keeping this mutex would deadlock with an
        // update that holds `db_lock` and waits for the table.
        std::lock_guard<std::mutex> table(mgr->priv->table_lock);
        // Creates the library's entry and the path's when missing, otherwise overwrites the value.
        // Lookups see the lock even if the write below fails.
        mgr->priv->repos[repo_id][path] = lock_value;
    }
    if (!db_ready(mgr))
        return -1;
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    if (sqlite_query_exec(mgr->db,
                          "REPLACE INTO ServerLockedFiles (repo_id, path, locked_by_me) VALUES (?, "
                          "?, ?)",
                          3, "string", repo_id, "string", path, "int", lock_value) < 0) {
        nimb_warning("Failed to update server locked files for %.8s: %s.\n", repo_id,
                     sqlite3_errmsg(mgr->db));
        return -1;
    }
    return 0;
}

int nimb_filelock_manager_mark_file_unlocked(NimbFilelockManager *mgr, const char *repo_id,
                                             const char *path)
{
    {
        std::lock_guard<std::mutex> table(mgr->priv->table_lock);
        auto r = mgr->priv->repos.find(repo_id);
        // A library without an entry succeeds at once, without a visit to the database.
        if (r == mgr->priv->repos.end())
            return 0;
        // Erasing a path that is not there does nothing. The delete below still runs and removes
        // each row of the path, including duplicates.
        r->second.erase(path);
    }
    if (!db_ready(mgr))
        return -1;
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    if (sqlite_query_exec(mgr->db, "DELETE FROM ServerLockedFiles WHERE repo_id = ? AND path = ?",
                          2, "string", repo_id, "string", path) < 0) {
        nimb_warning("Failed to remove locked file %s from %.8s: %s.\n", path, repo_id,
                     sqlite3_errmsg(mgr->db));
        return -1;
    }
    return 0;
}

// The mode follows once the row is written; after a failed write the file is left as it is. Lock
// values 1 and 2 do not change the mode.
int nimb_filelock_manager_lock_file(NimbFilelockManager *mgr, const char *repo_id, const char *path,
                                    int lock_value)
{
    if (nimb_filelock_manager_mark_file_locked(mgr, repo_id, path, lock_value) < 0)
        return -1;
    if (lock_value == LOCKED_BY_OTHER)
        set_file_permission(mgr, repo_id, path, PATH_READ_ONLY);
    return 0;
}

int nimb_filelock_manager_unlock_file(NimbFilelockManager *mgr, const char *repo_id,
                                      const char *path)
{
    if (nimb_filelock_manager_mark_file_unlocked(mgr, repo_id, path) < 0)
        return -1;
    // Runs also when the table had no lock for the path, since unmarking an unknown path succeeds.
    set_file_permission(mgr, repo_id, path, PATH_WRITABLE);
    return 0;
}

// Takes neither mutex of this module, and the outcome of the mode change is not reported to the
// caller.
void nimb_filelock_manager_lock_wt_file(NimbFilelockManager *mgr, const char *repo_id,
                                        const char *path)
{
    set_file_permission(mgr, repo_id, path, PATH_READ_ONLY);
}

void nimb_filelock_manager_unlock_wt_file(NimbFilelockManager *mgr, const char *repo_id,
                                          const char *path)
{
    set_file_permission(mgr, repo_id, path, PATH_WRITABLE);
}

// Row callback that runs with `db_lock` held, so it must not call functions of this module that
// take that mutex.
static gboolean collect_auto_locked(sqlite3_stmt *stmt, void *data)
{
    auto *list = static_cast<GList **>(data);
    const char *repo_id = (const char *) sqlite3_column_text(stmt, 0);
    const char *path = (const char *) sqlite3_column_text(stmt, 1);
    if (!repo_id || !path)
        return TRUE;
    auto *info = g_new0(FileLockInfo, 1);
    // The field holds 36 characters and the terminator; a longer id would be cut.
    g_strlcpy(info->repo_id, repo_id, sizeof(info->repo_id));
    info->path = g_strdup(path);
    *list = g_list_prepend(*list, info);
    return TRUE;
}

// Reads the database rather than the table, so a lock whose row could not be written is missing
// here. NULL stands for no such file as well as for no database.
GList *nimb_filelock_manager_get_auto_locked_files(NimbFilelockManager *mgr)
{
    if (!db_ready(mgr))
        return NULL;
    GList *list = NULL;
    std::lock_guard<std::mutex> db(mgr->priv->db_lock);
    sqlite_foreach_selected_row(
        mgr->db, "SELECT repo_id, path FROM ServerLockedFiles WHERE locked_by_me = ?",
        collect_auto_locked, &list, 1, "int", LOCKED_BY_ME_AUTO);
    // Prepending costs constant time per row but builds the list backwards; this restores the row
    // order.
    return g_list_reverse(list);
}
