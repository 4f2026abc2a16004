/* Folder permissions, locked files and file sync errors. See repo-perms.h.
 *
 * DESIGN
 * - repo.db statements run under the repository manager's `db_lock`; the
 *   in-memory permission lists under `perm_lock`; the two are never held
 *   together: each change writes the rows, releases `db_lock`, then swaps
 *   memory under `perm_lock`.
 * - A permission list is kept in descending byte order of path, so the first
 *   matching entry is the deepest folder that covers a path.
 * - Announced errors: one entry per (library, path) with the error last
 *   announced; `sync_errors_lock` is taken after the database work of a
 *   report and the notification queue is called while it is held, so two
 *   reports of one pair cannot both announce. Entries live as long as the
 *   process (one per pair that ever failed).
 * - A LockedFileSet is shared by a checkout's workers, so each lookup and
 *   change, in memory and in the table, runs under `db_lock`. */
#include "repo-perms.h"
#include "owned.h"

#include "db.h"
#include "log.h"
#include "mq-mgr.h"
#include "session-record.h"
#include "repo-mgr.h"
#include "repo.h"
#include "sync-mgr.h"
#include "utils.h"

#include <string.h>
#include <time.h>

#include <string>

namespace
{

/* ---- access to the manager's state (the one place that knows its types) */

GHashTable *perm_table(NimbRepoManager *mgr, int type)
{
    // Any value other than the user type selects the group table, so callers run type_valid first.
    // The two tables hold sorted lists keyed by library id, and the caller must hold `perm_lock`
    // for as long as it uses what it finds there.
    return type == FOLDER_PERM_TYPE_USER ? mgr->user_perms : mgr->group_perms;
}

// Stands in for g_return_val_if_fail: func is the caller's G_STRFUNC, so the message names the
// function that got the bad type and not this helper. The caller still has to return by itself
// when this yields false.
bool type_valid(const char *func, int type)
{
    if (type == FOLDER_PERM_TYPE_USER || type == FOLDER_PERM_TYPE_GROUP)
        return true;
    g_critical("%s: assertion '%s' failed", func,
               "(type == FOLDER_PERM_TYPE_USER || type == FOLDER_PERM_TYPE_GROUP)");
    return false;
}

/* Without repo.db (it could not be opened) every change fails and reads
 * find nothing; memory is left as it is. */
bool db_ready(NimbRepoManager *mgr)
{
    if (mgr->db)
        return true;
    nimb_warning("repo.db is not open.\n");
    return false;
}

// SQLite cannot bind a table name as a parameter, so the name is joined into the SQL text. It is
// one of two fixed strings, while library ids, paths and permissions go in as bound values.
const char *perm_table_name(int type)
{
    return type == FOLDER_PERM_TYPE_USER ? "FolderUserPerms" : "FolderGroupPerms";
}

/* Descending byte order: a folder's own entry before those of folders that
 * contain it. */
gint perm_cmp(gconstpointer a, gconstpointer b)
{
    return -strcmp(static_cast<const FolderPerm *>(a)->path,
                   static_cast<const FolderPerm *>(b)->path);
}

// Copies each entry along with its strings, so the caller keeps its own list and may free it
// afterwards. Prepending reverses the order, which does not matter because the copy is sorted
// before it is returned. An empty input gives NULL, which is the empty list.
GList *perm_list_copy_sorted(GList *perms)
{
    GList *copy = NULL;
    for (GList *p = perms; p; p = p->next) {
        auto *perm = static_cast<FolderPerm *>(p->data);
        copy = g_list_prepend(copy, folder_perm_new(perm->path, perm->permission));
    }
    return g_list_sort(copy, perm_cmp);
}

} // namespace

/* ---- folder permissions ---- */

const char *lookup_folder_perm(GList *perms, const char *path)
{
    // Expects the list in perm_cmp order and the path in the same form as the entries, with its
    // leading slash. With entries "/docs/old" and "/docs", in that order, "/docs/old/a.txt" stops
    // at the first and "/docs/b.txt" falls through to the second. The returned string belongs to
    // the list entry, so it may be used only while that list cannot change.
    if (!path)
        return NULL;
    std::string probe(path);
    for (GList *p = perms; p; p = p->next) {
        auto *perm = static_cast<FolderPerm *>(p->data);
        size_t len = strlen(perm->path);
        // The exact match comes first so that the prefix test below is left with paths longer than
        // the entry, which makes probe[len] a real character.
        if (probe == perm->path)
            return perm->permission;
        // A shared prefix counts only at a folder boundary. Entry "/docs" (length 5) covers
        // "/docs/a" because probe[5] is '/', but not "/docs2", where probe[5] is '2'. An entry
        // that ends in '/' is its own boundary, so "/" covers each path that starts with a slash.
        // An empty entry matches nothing but an empty path.
        if (len > 0 && probe.compare(0, len, perm->path) == 0 &&
            (perm->path[len - 1] == '/' || probe[len] == '/'))
            return perm->permission;
    }
    return NULL;
}

FolderPerm *folder_perm_new(const char *path, const char *permission)
{
    // Both strings are duplicated, so the entry owns them and has to be released with
    // folder_perm_free.
    auto *perm = g_new0(FolderPerm, 1);
    perm->path = g_strdup(path);
    perm->permission = g_strdup(permission);
    return perm;
}

void folder_perm_free(FolderPerm *perm)
{
    if (!perm)
        return;
    g_free(perm->path);
    g_free(perm->permission);
    g_free(perm);
}

void folder_perm_list_free(GList *perms)
{
    // Frees the entries together with the list nodes; a NULL list is the empty list and needs no
    // special case.
    g_list_free_full(perms, (GDestroyNotify) folder_perm_free);
}

int nimb_repo_manager_update_folder_perms(NimbRepoManager *mgr, const char *repo_id, int type,
                                          GList *perms)
{
    // Replaces the whole set of one library and type. An empty perms clears the rows and stores an
    // empty list in memory, which path_writable treats like a library where no entry matches.
    if (!type_valid(G_STRFUNC, type))
        return -1;
    if (!db_ready(mgr))
        return -1;
    {
        // The inner scope releases `db_lock` before `perm_lock` is taken further down. An early
        // return inside it leaves the in-memory list as it was.
        MutexGuard db(&mgr->db_lock);
        std::string del =
            std::string("DELETE FROM ") + perm_table_name(type) + " WHERE repo_id = ?";
        if (sqlite_query_exec(mgr->db, del.c_str(), 1, "string", repo_id) < 0) {
            nimb_warning("Failed to remove folder perms for %.8s: %s.\n", repo_id,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
        if (perms) {
            std::string ins =
                std::string("INSERT INTO ") + perm_table_name(type) + " VALUES (?, ?, ?)";
            sqlite3_stmt *stmt = sqlite_query_prepare(mgr->db, ins.c_str());
            if (!stmt)
                return -1;
            for (GList *p = perms; p; p = p->next) {
                auto *perm = static_cast<FolderPerm *>(p->data);
                // A statement that has been stepped must be reset before new values can be bound.
                // On the first round the reset has nothing to do.
                sqlite3_reset(stmt);
                // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does
                // not depend on how long the caller's strings live.
                sqlite3_bind_text(stmt, 1, repo_id, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(stmt, 2, perm->path, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(stmt, 3, perm->permission, -1, SQLITE_TRANSIENT);
                if (sqlite3_step(stmt) != SQLITE_DONE) {
                    // The message is read before the statement is finalized and while `db_lock` is
                    // held, since another statement on the same connection would overwrite it.
                    nimb_warning("Failed to insert folder perms for %.8s: %s.\n", repo_id,
                                 sqlite3_errmsg(mgr->db));
                    sqlite3_finalize(stmt);
                    return -1;
                }
            }
            sqlite3_finalize(stmt);
        }
    }

    // The copy is built before the lock is taken, which keeps the time under `perm_lock` down to
    // the swap. The replace also frees the list it displaces, so no pointer into the old list may
    // be kept beyond the lock.
    GList *copy = perm_list_copy_sorted(perms);
    MutexGuard perm(&mgr->perm_lock);
    g_hash_table_replace(perm_table(mgr, type), g_strdup(repo_id), copy);
    return 0;
}

int nimb_repo_manager_update_folder_perm(NimbRepoManager *mgr, const char *repo_id, int type,
                                         FolderPerm *perm)
{
    // Sets the permission of a single path and leaves the library's other entries alone. A NULL
    // perm is accepted as nothing to do and returns 0, even without repo.db.
    if (!type_valid(G_STRFUNC, type))
        return -1;
    if (!perm)
        return 0;
    if (!db_ready(mgr))
        return -1;
    {
        MutexGuard db(&mgr->db_lock);
        // Delete followed by insert serves both a new path and a changed one, so the row need not
        // be looked up first. Both statements run under one hold of `db_lock`, so no other user of
        // the lock sees the state between them.
        std::string del =
            std::string("DELETE FROM ") + perm_table_name(type) + " WHERE repo_id = ? and path = ?";
        if (sqlite_query_exec(mgr->db, del.c_str(), 2, "string", repo_id, "string", perm->path) <
            0) {
            nimb_warning("Failed to remove folder perm for %.8s(%s): %s.\n", repo_id, perm->path,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
        std::string ins = std::string("INSERT INTO ") + perm_table_name(type) + " VALUES (?, ?, ?)";
        if (sqlite_query_exec(mgr->db, ins.c_str(), 3, "string", repo_id, "string", perm->path,
                              "string", perm->permission) < 0) {
            nimb_warning("Failed to insert folder perm for %.8s(%s): %s.\n", repo_id, perm->path,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
    }

    MutexGuard lock(&mgr->perm_lock);
    GHashTable *table = perm_table(mgr, type);
    GList *list = static_cast<GList *>(g_hash_table_lookup(table, repo_id));
    for (GList *p = list; p; p = p->next) {
        auto *existing = static_cast<FolderPerm *>(p->data);
        // A known path keeps its place in the list, because the order depends on the path alone;
        // swapping the permission string is enough.
        if (strcmp(existing->path, perm->path) == 0) {
            g_free(existing->permission);
            existing->permission = g_strdup(perm->permission);
            return 0;
        }
    }
    /* Taken out and put back: replacing the value would free the list that
     * is being extended. */
    gpointer key = NULL;
    // Stealing hands the key back without running the destroy functions, so the key can be reused
    // for the insert below. For a library without an entry it returns FALSE and a fresh key is
    // made; list is NULL then and the sorted insert starts a new one.
    if (!g_hash_table_steal_extended(table, repo_id, &key, NULL))
        key = g_strdup(repo_id);
    // The new entry may become the head, for instance "/docs/old" in a list that held only
    // "/docs". The returned head therefore has to be stored back in the table.
    list = g_list_insert_sorted(list, folder_perm_new(perm->path, perm->permission), perm_cmp);
    g_hash_table_insert(table, key, list);
    return 0;
}

int nimb_repo_manager_delete_folder_perm(NimbRepoManager *mgr, const char *repo_id, int type,
                                         FolderPerm *perm)
{
    if (!type_valid(G_STRFUNC, type))
        return -1;
    if (!perm)
        return 0;
    if (!db_ready(mgr))
        return -1;
    // A missing or empty path means the whole library: all its entries of this type go, in the
    // table and in memory. With a path, only the entry with exactly that path goes, and entries
    // for folders below it stay.
    bool all = !perm->path || *perm->path == '\0';
    {
        MutexGuard db(&mgr->db_lock);
        std::string sql = std::string("DELETE FROM ") + perm_table_name(type) +
                          (all ? " WHERE repo_id = ?" : " WHERE repo_id = ? and path = ?");
        int rc = all ? sqlite_query_exec(mgr->db, sql.c_str(), 1, "string", repo_id)
                     : sqlite_query_exec(mgr->db, sql.c_str(), 2, "string", repo_id, "string",
                                         perm->path);
        if (rc < 0) {
            nimb_warning("Failed to remove folder perm for %.8s: %s.\n", repo_id,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
    }

    MutexGuard lock(&mgr->perm_lock);
    GHashTable *table = perm_table(mgr, type);
    if (all) {
        g_hash_table_remove(table, repo_id);
        return 0;
    }
    gpointer key, value;
    // The original key is fetched along with the list because the steal below leaves both to this
    // function, and the key goes back in with the shortened list. A library with nothing in memory
    // is a success, as its rows are already deleted.
    if (!g_hash_table_lookup_extended(table, repo_id, &key, &value))
        return 0;
    GList *list = static_cast<GList *>(value);
    for (GList *p = list; p; p = p->next) {
        auto *existing = static_cast<FolderPerm *>(p->data);
        if (strcmp(existing->path, perm->path) == 0) {
            // The table must let go of the list before it is changed, since removing the first
            // node changes the head. When the last entry goes, NULL is stored under the key, which
            // lookups read as an empty list.
            g_hash_table_steal(table, repo_id);
            list = g_list_delete_link(list, p);
            folder_perm_free(existing);
            g_hash_table_insert(table, key, list);
            break;
        }
    }
    return 0;
}

int nimb_repo_manager_update_folder_perm_timestamp(NimbRepoManager *mgr, const char *repo_id,
                                                   gint64 timestamp)
{
    // The timestamp lives in the database alone and has no copy in memory, so `db_lock` is enough
    // here and in the getter.
    if (!db_ready(mgr))
        return -1;
    MutexGuard db(&mgr->db_lock);
    return sqlite_query_exec(mgr->db, "REPLACE INTO FolderPermTimestamp VALUES (?, ?)", 2, "string",
                             repo_id, "int64", timestamp);
}

gint64 nimb_repo_manager_get_folder_perm_timestamp(NimbRepoManager *mgr, const char *repo_id)
{
    if (!db_ready(mgr))
        return -1;
    gint64 timestamp = -1;
    MutexGuard db(&mgr->db_lock);
    // Zero means that no row was found and a negative result that the query failed; callers get -1
    // for both, as they do when repo.db is not open.
    if (sqlite_foreach_selected_row(mgr->db,
                                    "SELECT timestamp FROM FolderPermTimestamp WHERE repo_id = ?",
                                    sqlite_row_get_int64, &timestamp, 1, "string", repo_id) <= 0)
        return -1;
    return timestamp;
}

static gboolean collect_perm(sqlite3_stmt *stmt, void *data)
{
    auto *list = static_cast<GList **>(data);
    const char *path = (const char *) sqlite3_column_text(stmt, 0);
    const char *permission = (const char *) sqlite3_column_text(stmt, 1);
    // Rows with a NULL column are left out, because perm_cmp and the lookups pass these strings to
    // strcmp, which cannot take NULL.
    if (path && permission)
        *list = g_list_prepend(*list, folder_perm_new(path, permission));
    return TRUE;
}

void nimb_repo_manager_load_folder_perms(NimbRepoManager *mgr, const char *repo_id, int type)
{
    if (!type_valid(G_STRFUNC, type))
        return;
    if (!db_ready(mgr))
        return;
    // Brings the stored rows of one library and type into memory. The list is built and sorted
    // privately and only then published under `perm_lock`, so a concurrent lookup sees either the
    // old list or the complete new one.
    std::string sql =
        std::string("SELECT path, permission FROM ") + perm_table_name(type) + " WHERE repo_id = ?";
    GList *list = NULL;
    int rc;
    {
        MutexGuard db(&mgr->db_lock);
        rc = sqlite_foreach_selected_row(mgr->db, sql.c_str(), collect_perm, &list, 1, "string",
                                         repo_id);
    }
    // On failure the rows gathered so far are dropped and memory keeps what it had, so that a
    // partial list never replaces a full one.
    if (rc < 0) {
        folder_perm_list_free(list);
        return;
    }
    // No rows also leaves memory untouched, so this call does not clear a list that is already
    // loaded. Clearing goes through an update with an empty list, a delete or
    // nimb_repo_manager_remove_folder_perms.
    if (!list)
        return;
    list = g_list_sort(list, perm_cmp);
    MutexGuard lock(&mgr->perm_lock);
    g_hash_table_replace(perm_table(mgr, type), g_strdup(repo_id), list);
}

void nimb_repo_manager_remove_folder_perms(NimbRepoManager *mgr, const char *repo_id)
{
    // Affects memory only: the rows stay in repo.db, and nimb_repo_manager_load_folder_perms can
    // bring them back. A library without entries is no error.
    MutexGuard lock(&mgr->perm_lock);
    g_hash_table_remove(mgr->user_perms, repo_id);
    g_hash_table_remove(mgr->group_perms, repo_id);
}

static gboolean path_writable(NimbRepoManager *mgr, const char *repo_id, gboolean is_readonly,
                              const char *path)
{
    // The lock is held until the answer is computed, because the permission string found below
    // points into a list that another thread could otherwise free or change.
    MutexGuard lock(&mgr->perm_lock);
    /* Only libraries of professional servers have folder permissions; the
     * walk asks for every path. */
    if (g_hash_table_size(mgr->user_perms) == 0 && g_hash_table_size(mgr->group_perms) == 0)
        return !is_readonly;
    gpointer user, group;
    gboolean has_user = g_hash_table_lookup_extended(mgr->user_perms, repo_id, NULL, &user);
    gboolean has_group = g_hash_table_lookup_extended(mgr->group_perms, repo_id, NULL, &group);
    if (!has_user && !has_group)
        return !is_readonly;

    // Callers pass paths relative to the library root without a leading slash, while the entries
    // are matched with one: "docs/a.txt" is looked up as "/docs/a.txt".
    std::string probe = std::string("/") + path;
    // User entries are asked first, and group entries count only if no user entry covers the path,
    // however deep the group's folder is. With user "/" set to "r" and group "/docs" set to "rw",
    // "docs/a.txt" gets "r" and is not writable.
    const char *permission = lookup_folder_perm(static_cast<GList *>(user), probe.c_str());
    if (!permission)
        permission = lookup_folder_perm(static_cast<GList *>(group), probe.c_str());
    if (!permission)
        return !is_readonly;
    // A matching entry overrides the library's read-only flag in both directions: "rw" opens a
    // folder in a read-only library, and a value other than "rw" closes one in a writable library.
    return strcmp(permission, "rw") == 0;
}

gboolean nimb_repo_manager_is_path_writable(NimbRepoManager *mgr, const char *repo_id,
                                            const char *path)
{
    // The library is fetched before path_writable takes `perm_lock`. An id that cannot be found
    // counts as not writable.
    RepoRef repo(nimb_repo_manager_get_repo(mgr, repo_id));
    if (!repo) {
        nimb_warning("Failed to get repo %s.\n", repo_id);
        return FALSE;
    }
    return path_writable(mgr, repo_id, repo->is_readonly, path);
}

// For callers that already know the read-only flag: it saves the library lookup and uses the
// global manager.
gboolean is_path_writable(const char *repo_id, gboolean is_readonly, const char *path)
{
    return path_writable(nimbrel->repo_mgr, repo_id, is_readonly, path);
}

/* ---- locked files ---- */

namespace
{

void free_locked_file(gpointer p)
{
    locked_file_free(static_cast<LockedFile *>(p));
}

LockedFile *locked_file_new(const char *operation, gint64 old_mtime, const char *file_id)
{
    // g_new0 zeroes the structure, so without a file id the field stays an empty string. The
    // operation is copied and the result is released with locked_file_free.
    auto *file = g_new0(LockedFile, 1);
    file->operation = g_strdup(operation);
    file->old_mtime = old_mtime;
    if (file_id)
        g_strlcpy(file->file_id, file_id, sizeof(file->file_id));
    return file;
}

gboolean load_locked_file(sqlite3_stmt *stmt, void *data)
{
    auto *set = static_cast<LockedFileSet *>(data);
    const char *path = (const char *) sqlite3_column_text(stmt, 0);
    const char *operation = (const char *) sqlite3_column_text(stmt, 1);
    // Such a row is skipped and the load goes on with the next one. The function fills the set
    // directly and relies on nimb_repo_manager_get_locked_file_set holding `db_lock`.
    if (!path || !operation)
        return TRUE;
    LockedFile *file = locked_file_new(operation, sqlite3_column_int64(stmt, 2),
                                       (const char *) sqlite3_column_text(stmt, 3));
    // Should a path occur in two rows, the later one wins, and the replace frees the earlier key
    // and record.
    g_hash_table_replace(set->locked_files, g_strdup(path), file);
    return TRUE;
}

} // namespace

LockedFileSet *nimb_repo_manager_get_locked_file_set(NimbRepoManager *mgr, const char *repo_id)
{
    // Returns a set even when repo.db is not open; it is then empty. The caller owns it and frees
    // it with locked_file_set_free. The set keeps a plain pointer to the manager, which must
    // outlive it.
    auto *set = g_new0(LockedFileSet, 1);
    set->mgr = mgr;
    g_strlcpy(set->repo_id, repo_id, sizeof(set->repo_id));
    set->locked_files = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, free_locked_file);

    if (!db_ready(mgr))
        return set;
    MutexGuard db(&mgr->db_lock);
    sqlite_foreach_selected_row(
        mgr->db, "SELECT path, operation, old_mtime, file_id FROM LockedFiles WHERE repo_id=?",
        load_locked_file, set, 1, "string", repo_id);
    return set;
}

void locked_file_set_free(LockedFileSet *set)
{
    if (!set)
        return;
    // Destroying the table frees the paths and records through its destroy functions. No lock is
    // taken, so the workers sharing the set must be done with it.
    g_hash_table_destroy(set->locked_files);
    g_free(set);
}

int locked_file_set_add_update(LockedFileSet *set, const char *path, const char *operation,
                               gint64 old_mtime, const char *file_id)
{
    if (!db_ready(set->mgr))
        return -1;
    NimbRepoManager *mgr = set->mgr;
    // Held from the lookup to the change in memory, so that two workers adding the same path
    // cannot both find it missing and both insert a row.
    MutexGuard db(&mgr->db_lock);

    // Memory decides between UPDATE and INSERT. In both branches the statement runs first and
    // memory follows only on success, so a failed write returns -1 with the set as it was.
    auto *file = static_cast<LockedFile *>(g_hash_table_lookup(set->locked_files, path));
    if (file) {
        nimbrel_debug(NIMBREL_DEBUG_SYNC, "Update locked file record %.8s, %s, %s.\n", set->repo_id,
                      path, operation);
        if (sqlite_query_exec(mgr->db,
                              "UPDATE LockedFiles SET operation = ?, file_id = ? WHERE repo_id = "
                              "? AND path = ?",
                              4, "string", operation, "string", file_id, "string", set->repo_id,
                              "string", path) < 0) {
            nimb_warning("Failed to update locked file %s to db: %s.\n", path,
                         sqlite3_errmsg(mgr->db));
            return -1;
        }
        /* old_mtime stays that of the first recording: the file must still
         * be as the user left it when the operation is finally carried out. */
        g_free(file->operation);
        file->operation = g_strdup(operation);
        /* The row's file id was just replaced, also by NULL. */
        g_strlcpy(file->file_id, file_id ? file_id : "", sizeof(file->file_id));
        return 0;
    }

    nimbrel_debug(NIMBREL_DEBUG_SYNC,
                  "New locked file record %.8s, %s, %s, %" G_GINT64_FORMAT ".\n", set->repo_id,
                  path, operation, old_mtime);
    // The statement names no columns, so its values must match the table's column order; the last
    // column is filled with NULL.
    if (sqlite_query_exec(mgr->db, "INSERT INTO LockedFiles VALUES (?, ?, ?, ?, ?, NULL)", 5,
                          "string", set->repo_id, "string", path, "string", operation, "int64",
                          old_mtime, "string", file_id) < 0) {
        nimb_warning("Failed to insert locked file %s to db: %s.\n", path, sqlite3_errmsg(mgr->db));
        return -1;
    }
    g_hash_table_insert(set->locked_files, g_strdup(path),
                        locked_file_new(operation, old_mtime, file_id));
    return 0;
}

int locked_file_set_remove(LockedFileSet *set, const char *path, gboolean db_only)
{
    NimbRepoManager *mgr = set->mgr;
    MutexGuard db(&mgr->db_lock);
    // An unknown path is a success without any database work, so this test stands before the check
    // for repo.db.
    if (!g_hash_table_contains(set->locked_files, path))
        return 0;
    if (!db_ready(mgr))
        return -1;
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "Remove locked file record %.8s, %s.\n", set->repo_id, path);
    if (sqlite_query_exec(mgr->db, "DELETE FROM LockedFiles WHERE repo_id = ? AND path = ?", 2,
                          "string", set->repo_id, "string", path) < 0) {
        nimb_warning("Failed to remove locked file %s from db: %s.\n", path,
                     sqlite3_errmsg(mgr->db));
        return -1;
    }
    // With db_only the row goes but the record stays in this set: lookups through it still find
    // the path, while a set loaded later does not.
    if (!db_only)
        g_hash_table_remove(set->locked_files, path);
    return 0;
}

void locked_file_free(LockedFile *file)
{
    if (!file)
        return;
    g_free(file->operation);
    g_free(file);
}

LockedFile *locked_file_set_lookup(LockedFileSet *set, const char *path)
{
    MutexGuard db(&set->mgr->db_lock);
    auto *file = static_cast<LockedFile *>(g_hash_table_lookup(set->locked_files, path));
    // Returns a copy, because once the lock is released another worker may change or free the
    // record in the table. The caller frees the copy with locked_file_free; NULL means that the
    // path is not recorded.
    return file ? locked_file_new(file->operation, file->old_mtime, file->file_id) : NULL;
}

gboolean locked_file_set_contains(LockedFileSet *set, const char *path)
{
    MutexGuard db(&set->mgr->db_lock);
    // The answer holds for the moment of the call only, since another worker may add or remove the
    // path right after. A caller that needs the record should take it from locked_file_set_lookup
    // and test for NULL.
    return g_hash_table_contains(set->locked_files, path);
}

/* ---- file sync errors ---- */

namespace
{

// One element of the manager's sync_errors list. The type is private to this file, so the function
// that frees the list has to live here too.
struct NotifiedSyncError {
    char repo_id[37];
    char *path; /* NULL: the whole library */
    int err_id;
};

} // namespace

void notified_sync_errors_free(GList *errors)
{
    // Takes no lock, so no report may be using the list any more.
    for (GList *p = errors; p; p = p->next) {
        auto *e = static_cast<NotifiedSyncError *>(p->data);
        g_free(e->path);
        g_free(e);
    }
    g_list_free(errors);
}

int nimb_repo_manager_record_sync_error(const char *repo_id, const char *repo_name,
                                        const char *path, int err_id)
{
    NimbRepoManager *mgr = nimbrel->repo_mgr;
    if (!db_ready(mgr))
        return -1;
    gint64 now = (gint64) time(NULL);
    MutexGuard db(&mgr->db_lock);
    // In SQL a comparison with NULL is never true, so "path=?" would not find the row of a
    // whole-library error. That case has its own pair of statements with IS NULL.
    if (path) {
        // The old row is removed first so that a repeated error leaves one row per library and
        // path instead of piling up. The new row gets its id from the database and carries the
        // current time, library name and error.
        if (sqlite_query_exec(mgr->db, "DELETE FROM FileSyncError WHERE repo_id=? AND path=?", 2,
                              "string", repo_id, "string", path) < 0)
            return -1;
        return sqlite_query_exec(mgr->db,
                                 "INSERT INTO FileSyncError (repo_id, repo_name, path, err_id, "
                                 "timestamp) VALUES (?, ?, ?, ?, ?)",
                                 5, "string", repo_id, "string", repo_name, "string", path, "int",
                                 err_id, "int64", now);
    }
    if (sqlite_query_exec(mgr->db, "DELETE FROM FileSyncError WHERE repo_id=? AND path IS NULL", 1,
                          "string", repo_id) < 0)
        return -1;
    return sqlite_query_exec(mgr->db,
                             "INSERT INTO FileSyncError (repo_id, repo_name, err_id, timestamp) "
                             "VALUES (?, ?, ?, ?)",
                             4, "string", repo_id, "string", repo_name, "int", err_id, "int64",
                             now);
}

void send_sync_error_notification(const char *repo_id, const char *repo_name, const char *path,
                                  int err_id)
{
    // The formatted text is owned here and freed after publishing. If formatting fails, the
    // notification is dropped with a warning.
    char *content = nimb_mq_format_sync_error(repo_id, repo_name, path, err_id);
    if (!content) {
        nimb_warning("Failed to format sync error notification for %.8s.\n", repo_id);
        return;
    }
    nimb_mq_manager_publish_notification(nimbrel->mq_mgr, NIMB_MQ_TYPE_SYNC_ERROR, content);
    g_free(content);
}

void send_file_sync_error_notification(const char *repo_id, const char *repo_name, const char *path,
                                       int err_id)
{
    NimbRepoManager *mgr = nimbrel->repo_mgr;
    std::string name;
    if (repo_name) {
        name = repo_name;
    } else {
        // Without a name from the caller it is taken from the library itself. If the library is
        // gone too, the report ends here: nothing is recorded, set on the sync task or announced.
        RepoRef repo(nimb_repo_manager_get_repo(mgr, repo_id));
        if (!repo)
            return;
        GStr repo_name(nimb_repo_get_name(repo.get()));
        name = repo_name ? repo_name.get() : "";
    }

    // The result is not needed for the rest: the error is still announced when repo.db is not
    // open. This step and the task's error code run for each report, also for repeats that are not
    // announced again.
    nimb_repo_manager_record_sync_error(repo_id, name.c_str(), path, err_id);

    nimb_sync_manager_set_task_error_code(nimbrel->sync_mgr, repo_id, err_id);

    MutexGuard lock(&mgr->sync_errors_lock);
    for (GList *p = mgr->sync_errors; p; p = p->next) {
        auto *e = static_cast<NotifiedSyncError *>(p->data);
        // g_strcmp0 accepts NULL: two whole-library errors compare equal, and neither equals an
        // error with a path.
        if (strcmp(e->repo_id, repo_id) != 0 || g_strcmp0(e->path, path) != 0)
            continue;
        // Only the last code is remembered. Reports with codes 1, 1, 2, 1 for the same path
        // announce three times: the first, the change to 2 and the change back to 1.
        if (e->err_id != err_id) {
            e->err_id = err_id;
            send_sync_error_notification(repo_id, name.c_str(), path, err_id);
        }
        return;
    }
    auto *e = g_new0(NotifiedSyncError, 1);
    g_strlcpy(e->repo_id, repo_id, sizeof(e->repo_id));
    // g_strdup passes NULL through, which keeps the mark for a whole-library error.
    e->path = g_strdup(path);
    e->err_id = err_id;
    mgr->sync_errors = g_list_prepend(mgr->sync_errors, e);
    send_sync_error_notification(repo_id, name.c_str(), path, err_id);
}

static gboolean collect_sync_error(sqlite3_stmt *stmt, void *data)
{
    auto *list = static_cast<GList **>(data);
    NimbrelFileSyncError *error = nimbrel_file_sync_error_new();
    nimbrel_file_sync_error_set_id(error, sqlite3_column_int(stmt, 0));
    nimbrel_file_sync_error_set_repo_id(error, (const char *) sqlite3_column_text(stmt, 1));
    nimbrel_file_sync_error_set_repo_name(error, (const char *) sqlite3_column_text(stmt, 2));
    // The column is NULL for an error that concerns the whole library, so the path handed on here
    // can be NULL.
    nimbrel_file_sync_error_set_path(error, (const char *) sqlite3_column_text(stmt, 3));
    nimbrel_file_sync_error_set_err_id(error, sqlite3_column_int(stmt, 4));
    nimbrel_file_sync_error_set_timestamp(error, sqlite3_column_int64(stmt, 5));
    *list = g_list_prepend(*list, error);
    return TRUE;
}

GList *nimb_repo_manager_get_file_sync_errors(NimbRepoManager *mgr, int offset, int limit)
{
    if (!db_ready(mgr))
        return NULL;
    // Pages through the errors from the highest id down: offset 10 with limit 5 skips the ten
    // newest rows and returns up to five after them. The limit is bound before the offset, the
    // reverse of the parameter order. NULL stands for an empty page as well as for a failure.
    GList *list = NULL;
    MutexGuard db(&mgr->db_lock);
    if (sqlite_foreach_selected_row(mgr->db,
                                    "SELECT id, repo_id, repo_name, path, err_id, timestamp FROM "
                                    "FileSyncError ORDER BY id DESC LIMIT ? OFFSET ?",
                                    collect_sync_error, &list, 2, "int", limit, "int",
                                    offset) < 0) {
        g_list_free_full(list, g_object_unref);
        return NULL;
    }
    // The callback prepends, which turns the query's order around; reversing restores newest
    // first. The caller owns the list and holds a reference on each object.
    return g_list_reverse(list);
}

int nimb_repo_manager_del_file_sync_error_by_id(NimbRepoManager *mgr, int id)
{
    if (!db_ready(mgr))
        return -1;
    // Removes the row only. The in-memory entry of announced errors stays, so the same error
    // reported again for that path is recorded anew but not announced.
    MutexGuard db(&mgr->db_lock);
    return sqlite_query_exec(mgr->db, "DELETE FROM FileSyncError WHERE id=?", 1, "int", id);
}
