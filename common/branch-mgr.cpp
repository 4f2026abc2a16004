/* Branches and the branch manager. See branch-mgr.h.
 *
 * The table has no key: one row per (name, repo_id) is kept by the manager,
 * which updates first and inserts only when no row changed, all under its
 * mutex so that two writers of one branch cannot both insert. */
#include "branch-mgr.h"
#include "owned.h"

#include "db.h"
#include "log.h"
#include "store-env.h"

#include <string.h>

namespace
{

// Row callback for nimb_branch_manager_get_branch_list; the column numbers follow the order in
// that SELECT. SQLite owns the texts and may drop them at the next step, so nimb_branch_new copies
// them. Prepending avoids walking the list for each row and leaves it in reverse order.
gboolean get_branches_cb(sqlite3_stmt *stmt, void *data)
{
    GList **branches = (GList **) data;
    const char *name = (const char *) sqlite3_column_text(stmt, 0);
    const char *repo_id = (const char *) sqlite3_column_text(stmt, 1);
    const char *commit_id = (const char *) sqlite3_column_text(stmt, 2);
    /* A row with a NULL column was never written by this manager: skip it. */
    if (name && repo_id && commit_id)
        *branches = g_list_prepend(*branches, nimb_branch_new(name, repo_id, commit_id));
    return TRUE;
}

// Looks up one exact name, without the "fetch_head" mapping. It takes db_lock itself, so callers
// must not already hold it.
NimbBranch *get_branch(NimbBranchManager *mgr, const char *repo_id, const char *name)
{
    char *commit_id = NULL;
    int n;
    {
        // The lock covers just the query; the record is built from a private string after it is
        // released.
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(
            mgr->db, "SELECT commit_id FROM Branch WHERE name=? AND repo_id=?",
            sqlite_row_get_string, &commit_id, 2, "string", name, "string", repo_id);
    }
    // A failed query is logged, while a missing branch returns NULL silently. commit_id may still
    // be NULL here, which g_free accepts.
    if (n < 0) {
        nimb_warning("[branch mgr] DB error when get branch %s.\n", name);
        g_free(commit_id);
        return NULL;
    }
    // No matching row leaves the pointer NULL. A row with an empty commit id is treated the same
    // way, as it points to no commit.
    if (!commit_id || *commit_id == '\0') {
        g_free(commit_id);
        return NULL;
    }
    NimbBranch *branch = nimb_branch_new(name, repo_id, commit_id);
    g_free(commit_id);
    return branch;
}

} // namespace

/* ---- branch records ---- */

NimbBranch *nimb_branch_new(const char *name, const char *repo_id, const char *commit_id)
{
    g_return_val_if_fail(name != NULL && repo_id != NULL && commit_id != NULL, NULL);
    NimbBranch *branch = g_new0(NimbBranch, 1);
    branch->ref = 1;
    branch->name = g_strdup(name);
    g_strlcpy(branch->repo_id, repo_id, sizeof(branch->repo_id));
    g_strlcpy(branch->commit_id, commit_id, sizeof(branch->commit_id));
    return branch;
}

NimbBranch *nimb_branch_ref(NimbBranch *branch)
{
    branch->ref++;
    return branch;
}

// Ignores the count, so any other holder is left with a dangling pointer; nimb_branch_unref is the
// call for shared branches.
void nimb_branch_free(NimbBranch *branch)
{
    if (!branch)
        return;
    g_free(branch->name);
    g_free(branch);
}

void nimb_branch_unref(NimbBranch *branch)
{
    if (!branch)
        return;
    // Aborts on a count that is already 0 or less, before the decrement could carry it past zero
    // and miss the free. With two holders the count goes 2, 1, 0 and the second call frees.
    g_assert(branch->ref > 0);
    if (--branch->ref == 0)
        nimb_branch_free(branch);
}

void nimb_branch_set_commit(NimbBranch *branch, const char *commit_id)
{
    g_strlcpy(branch->commit_id, commit_id, sizeof(branch->commit_id));
}

// A branch on which a caller took an extra reference with nimb_branch_ref outlives the list.
void nimb_branch_list_free(GList *blist)
{
    for (GList *p = blist; p; p = p->next)
        nimb_branch_unref((NimbBranch *) p->data);
    g_list_free(blist);
}

/* ---- manager ---- */

NimbBranchManager *nimb_branch_manager_new(struct _NimbrelSession *session)
{
    // Zeroed memory leaves db NULL until init opens it, which is how free knows whether there is a
    // database to close.
    NimbBranchManager *mgr = g_new0(NimbBranchManager, 1);
    mgr->session = session;
    pthread_mutex_init(&mgr->db_lock, NULL);
    return mgr;
}

// No other thread may still be inside a manager call, because the mutex is destroyed along with
// the database handle.
void nimb_branch_manager_free(NimbBranchManager *mgr)
{
    if (!mgr)
        return;
    if (mgr->db)
        sqlite_close_db(mgr->db);
    pthread_mutex_destroy(&mgr->db_lock);
    g_free(mgr);
}

int nimb_branch_manager_init(NimbBranchManager *mgr)
{
    const char *data_dir = nimb_store_env()->data_dir(mgr->session);
    char *db_path = data_dir ? g_build_filename(data_dir, "branch.db", NULL) : NULL;
    // Without a data folder no open is tried, and -1 leads to the same error path as a failed
    // open.
    int ret = db_path ? sqlite_open_db(db_path, &mgr->db) : -1;
    g_free(db_path);
    if (ret < 0) {
        g_critical("[Branch mgr] Failed to open branch db\n");
        return -1;
    }

    // IF NOT EXISTS lets init run against a database from an earlier start and keep its rows. The
    // trailing 0 says that no parameters are bound.
    if (sqlite_query_exec(mgr->db,
                          "CREATE TABLE IF NOT EXISTS Branch (name TEXT, repo_id TEXT, "
                          "commit_id TEXT);",
                          0) < 0)
        return -1;
    // With repo_id first, the index serves both the lookup by library and name and the listing by
    // library alone. It isn't UNIQUE, so it does not itself prevent duplicate rows.
    if (sqlite_query_exec(
            mgr->db, "CREATE INDEX IF NOT EXISTS branch_index ON Branch(repo_id, name);", 0) < 0)
        return -1;
    return 0;
}

int nimb_branch_manager_add_branch(NimbBranchManager *mgr, NimbBranch *branch)
{
    // Held across both statements and the change count between them; releasing it earlier would
    // let another writer insert the same branch in the gap.
    MutexGuard lock(&mgr->db_lock);
    if (sqlite_query_exec(mgr->db, "UPDATE Branch SET commit_id=? WHERE name=? and repo_id=?", 3,
                          "string", branch->commit_id, "string", branch->name, "string",
                          branch->repo_id) < 0)
        return -1;
    // SQLite counts rows matched by the UPDATE even when the value stays the same, so adding
    // "master" again with an unchanged commit gives 1 and no second row. It reports on the latest
    // statement of this connection, so no other may run in between.
    if (sqlite3_changes(mgr->db) > 0)
        return 0;
    if (sqlite_query_exec(mgr->db, "INSERT INTO Branch VALUES (?, ?, ?)", 3, "string", branch->name,
                          "string", branch->repo_id, "string", branch->commit_id) < 0)
        return -1;
    return 0;
}

// An UPDATE that matches no row also returns 0, so success doesn't prove that the branch is
// stored.
int nimb_branch_manager_update_branch(NimbBranchManager *mgr, NimbBranch *branch)
{
    MutexGuard lock(&mgr->db_lock);
    if (sqlite_query_exec(mgr->db, "UPDATE Branch SET commit_id = ? WHERE name = ? AND repo_id = ?",
                          3, "string", branch->commit_id, "string", branch->name, "string",
                          branch->repo_id) < 0)
        return -1;
    return 0;
}

// Deleting a branch that isn't stored succeeds too.
int nimb_branch_manager_del_branch(NimbBranchManager *mgr, const char *repo_id, const char *name)
{
    MutexGuard lock(&mgr->db_lock);
    if (sqlite_query_exec(mgr->db, "DELETE FROM Branch WHERE name = ? AND repo_id = ?", 2, "string",
                          name, "string", repo_id) < 0) {
        nimb_warning("Delete branch %s failed\n", name);
        return -1;
    }
    return 0;
}

NimbBranch *nimb_branch_manager_get_branch(NimbBranchManager *mgr, const char *repo_id,
                                           const char *name)
{
    g_return_val_if_fail(repo_id != NULL && name != NULL, NULL);
    // "fetch_head" is never looked up as a row. "master" is tried whenever "local" gives NULL.
    if (strcmp(name, "fetch_head") == 0) {
        NimbBranch *branch = get_branch(mgr, repo_id, "local");
        return branch ? branch : get_branch(mgr, repo_id, "master");
    }
    return get_branch(mgr, repo_id, name);
}

GList *nimb_branch_manager_get_branch_list(NimbBranchManager *mgr, const char *repo_id)
{
    GList *branches = NULL;
    int n;
    {
        MutexGuard lock(&mgr->db_lock);
        n = sqlite_foreach_selected_row(
            mgr->db, "SELECT name, repo_id, commit_id FROM branch WHERE repo_id = ?",
            get_branches_cb, &branches, 1, "string", repo_id);
    }
    if (n < 0) {
        nimb_warning("[branch mgr] DB error when get branch list.\n");
        // Rows collected before the error are released, so a caller never gets a partial list.
        nimb_branch_list_free(branches);
        return NULL;
    }
    // Rows A, B, C were prepended to C, B, A; reversing restores row order. An empty list stays
    // NULL.
    return g_list_reverse(branches);
}

// Tests for the row alone: a branch with an empty commit id exists here although get_branch
// returns NULL for it, and "fetch_head" is taken literally.
gboolean nimb_branch_manager_branch_exists(NimbBranchManager *mgr, const char *repo_id,
                                           const char *name)
{
    MutexGuard lock(&mgr->db_lock);
    return sqlite_check_for_existence(mgr->db,
                                      "SELECT name FROM Branch WHERE name = ? AND repo_id=?", 2,
                                      "string", name, "string", repo_id);
}
