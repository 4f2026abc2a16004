/* Branches: named pointers from a library to one of its commits ("local",
 * "master"), kept in "branch.db" in the data folder.
 * NimbBranch is reference counted (start 1, nimb_branch_unref frees at zero;
 * plain counts, one thread at a time). The manager may be called from any
 * thread: one mutex serialises every use of its database handle.
 *
 * Table Branch(name, repo_id, commit_id). */
#ifndef NIMB_BRANCH_MGR_H
#define NIMB_BRANCH_MGR_H

#include <glib.h>
#include <pthread.h>
#include <sqlite3.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;

typedef struct _NimbBranch NimbBranch;
typedef struct _NimbBranchManager NimbBranchManager;

struct _NimbBranch {
    int ref;
    char *name;
    char repo_id[37];
    char commit_id[41];
};

struct _NimbBranchManager {
    struct _NimbrelSession *session;
    sqlite3 *db;
    pthread_mutex_t db_lock; /* held for each whole call that touches db */
};

/* New branch with ref 1; copies the name, 36 characters of the library id
 * and 40 of the commit id.
 * REQUIRES: name, repo_id, commit_id not NULL. */
NimbBranch *nimb_branch_new(const char *name, const char *repo_id, const char *commit_id);
/* Returns its argument. */
NimbBranch *nimb_branch_ref(NimbBranch *branch);
/* Drops one reference; frees at zero. Accepts NULL. */
void nimb_branch_unref(NimbBranch *branch);
/* Frees the branch whatever its reference count. Accepts NULL. */
void nimb_branch_free(NimbBranch *branch);
/* Moves the branch in memory only; store it with update_branch. */
void nimb_branch_set_commit(NimbBranch *branch, const char *commit_id);
/* Drops one reference to each branch of the list and frees the list. */
void nimb_branch_list_free(GList *blist);

/* New manager; the database is opened by init. Never freed. */
NimbBranchManager *nimb_branch_manager_new(struct _NimbrelSession *session);
/* Closes the database and frees the manager; for processes that drop their
 * session (tools, tests). Accepts NULL. */
void nimb_branch_manager_free(NimbBranchManager *mgr);
/* Opens {data folder}/branch.db and creates its table and index. 0 or -1. */
int nimb_branch_manager_init(NimbBranchManager *mgr);

/* Stores the branch, replacing the commit id of an existing one. 0, or -1
 * when a statement failed (the stored value is then unchanged). */
int nimb_branch_manager_add_branch(NimbBranchManager *mgr, NimbBranch *branch);
/* Moves a stored branch; a branch that was never added is not created.
 * 0, or -1 when the statement failed. */
int nimb_branch_manager_update_branch(NimbBranchManager *mgr, NimbBranch *branch);
/* 0, or -1 when the statement failed. */
int nimb_branch_manager_del_branch(NimbBranchManager *mgr, const char *repo_id, const char *name);

/* New branch (ref 1), or NULL when it is not stored or the query failed.
 * "fetch_head" reads "local", else "master"; the result carries the name of
 * the branch found. */
NimbBranch *nimb_branch_manager_get_branch(NimbBranchManager *mgr, const char *repo_id,
                                           const char *name);
/* New branches of the library in row order (free with nimb_branch_list_free);
 * NULL when there are none or the query failed. */
GList *nimb_branch_manager_get_branch_list(NimbBranchManager *mgr, const char *repo_id);
gboolean nimb_branch_manager_branch_exists(NimbBranchManager *mgr, const char *repo_id,
                                           const char *name);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <memory>

/* A branch reference released when it goes out of scope. */
struct NimbBranchUnref {
    void operator()(NimbBranch *b) const { nimb_branch_unref(b); }
};
using BranchRef = std::unique_ptr<NimbBranch, NimbBranchUnref>;
#endif

#endif
