/* Repository manager: the daemon's table of libraries (one NimbRepo per
 * library, keyed by its id) and "repo.db", which keeps their head branch,
 * properties, keys and the per-server properties. Records are reference
 * counted: the table holds one reference, every lookup hands the caller a new
 * one (release it with nimb_repo_unref), and the last holder frees the record.
 * Any thread may call the lookups, the record getters and the property, key
 * and server calls.
 *
 * A stored change writes "repo.db" first and changes the record only when the
 * row was written; a refused write returns -1 (through RPC, error 504). Removed
 * libraries' stores are renamed into deleted_store/<kind>/<id> (or <id>(1) ...
 * <id>(9)) and emptied there (deleted-store.h). A library name renames a folder
 * only when it is one valid path component. */
#ifndef NIMB_REPO_MGR_H
#define NIMB_REPO_MGR_H

#include <glib.h>
#include <pthread.h>
#include <sqlite3.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _NimbBranch;
struct _NimbCommit;
struct _ChangeSet;
struct NimbrelCrypt;
struct RepoMgrThreads;
struct RepoMgrListeners;

typedef struct _NimbRepoManager NimbRepoManager;
typedef struct _NimbRepo NimbRepo;

/* Fields marked (L) are replaced while other threads use the record: they
 * are written only under `lock`, by this module, and read by other modules
 * through the copy-out getters below (never as borrowed pointers). `id` never
 * changes. The plain flags and numbers are single words whose readers take
 * whichever value was last stored. */
struct _NimbRepo {
    gint ref_count;       /* atomic; the last nimb_repo_unref frees the record */
    pthread_mutex_t lock; /* guards the (L) fields; held only to copy them */

    NimbRepoManager *manager; /* set when the record enters the table */

    char id[37];
    char *name; /* (L) */
    char *desc; /* (L) */
    gboolean encrypted;
    int enc_version;
    char salt[65];         /* (L) */
    char magic[65];        /* (L) 32 characters for encryption version 1, else 64 */
    char pwd_hash[65];     /* (L) */
    char *pwd_hash_algo;   /* (L) NULL: the magic checks the password */
    char *pwd_hash_params; /* (L) */
    char random_key[97];   /* (L) */
    int no_local_history;
    gint64 last_modify;

    /* (L) the record's own copy of the head branch; NULL while a clone is
     * unfinished. Read it with nimb_repo_get_head. */
    struct _NimbBranch *head;
    char root_id[41]; /* (L) */

    gboolean is_corrupted;
    gboolean marked_deleted; /* every lookup treats the record as absent */

    char *worktree; /* (L) */
    gboolean worktree_invalid;
    int last_sync_time;
    int locked_files_checked_at;
    gboolean locked_files_check_running;

    unsigned char enc_key[32]; /* (L) 16 bytes used for encryption version 1 */
    unsigned char enc_iv[16];  /* (L) */

    char *email;     /* (L) */
    char *username;  /* (L) */
    char *token;     /* (L) NULL: the library is not synchronised */
    char *jwt_token; /* (L) */
    gint64 jwt_requested_at;

    gboolean is_readonly;
    unsigned int auto_sync : 1;
    int version;
    gboolean partial_commit_mode;

    char *server_url;   /* (L) canonical: no trailing "/" */
    char *transfer_url; /* (L) */
    gboolean direct_fileserver;

    struct _ChangeSet *changeset; /* of the commit being built; the commit job's own */

    int sync_interval; /* 0: the folder is watched */
    gboolean empty_enc_key;
};

/* One request to lock (lock = 1) or unlock (0) an office document on the
 * server, queued by indexing when the document's lock file appears or goes
 * and taken by the repository manager's office-lock worker. */
typedef struct OfficeLockJob {
    char repo_id[37];
    char *path; /* relative to the library folder */
    gboolean lock;
} OfficeLockJob;

/* Frees the job and its path. NULL is ignored. */
void office_lock_job_free(OfficeLockJob *job);

/* Carries out one office-lock job on the office-lock worker thread. Locking
 * talks to the server through managers above this one, so the session's
 * wiring hands the runner in; without one the worker drops its jobs. */
typedef void (*NimbOfficeLockRunner)(NimbRepoManager *mgr, OfficeLockJob *job);

/* What the manager announces about a library to the managers above it, which
 * it never calls itself. */
typedef enum {
    NIMB_REPO_REMOVING,      /* nimb_repo_manager_del_repo removed its records on disk */
    NIMB_REPO_REMOVED,       /* ... and then took the record out of the table */
    NIMB_REPO_AUTO_SYNC_OFF, /* property "auto-sync" became "false" */
} NimbRepoEvent;

/* Called on the thread that made the change, with no lock of the manager
 * held; `repo` is borrowed for the call. */
typedef void (*NimbRepoListener)(NimbRepoEvent event, NimbRepo *repo, void *data);

struct _NimbRepoManager {
    struct _NimbrelSession *session;
    char *index_dir; /* "index" in the data folder: one index file per library */

    GHashTable *repo_table;     /* id -> NimbRepo; the table owns the keys only */
    pthread_rwlock_t repo_lock; /* membership of repo_table */

    sqlite3 *db;             /* "repo.db"; NULL when it could not be opened */
    pthread_mutex_t db_lock; /* around every statement on db */

    /* Folder permissions (library id -> list), kept by the permission code. */
    GHashTable *user_perms;
    GHashTable *group_perms;
    pthread_mutex_t perm_lock;

    GAsyncQueue *office_lock_queue; /* of OfficeLockJob */

    /* The deleted-store clean-up and office-lock threads; started by
     * nimb_repo_manager_start, stopped and joined by nimb_repo_manager_stop. */
    struct RepoMgrThreads *threads;
    NimbOfficeLockRunner office_lock_runner; /* set before start; see above */

    /* Added before the session starts, only read afterwards. */
    struct RepoMgrListeners *listeners;

    GList *sync_errors; /* kept by the file sync-error code */
    pthread_mutex_t sync_errors_lock;

    GHashTable *block_map_cache; /* file id -> GArray of gint64 block sizes; the checkout's */
    pthread_rwlock_t block_map_lock;
};

/* ---- lifecycle (session, main thread) ---- */

/* The manager with empty tables. Never NULL. */
NimbRepoManager *nimb_repo_manager_new(struct _NimbrelSession *session);
/* Creates the index folder, opens "repo.db", removes libraries left marked
 * deleted and loads the others. -1 when the index folder cannot be made;
 * 0 otherwise, also when repo.db cannot be opened (nothing is loaded). */
int nimb_repo_manager_init(NimbRepoManager *mgr);
/* Watches the libraries' folders and starts the deleted-store clean-up and
 * office-lock threads. Returns 0. */
int nimb_repo_manager_start(NimbRepoManager *mgr);
/* Hands in the runner of office-lock jobs and adds a listener of the
 * manager's announcements. Main thread, before nimb_repo_manager_start. */
void nimb_repo_manager_set_office_lock_runner(NimbRepoManager *mgr, NimbOfficeLockRunner run);
void nimb_repo_manager_add_listener(NimbRepoManager *mgr, NimbRepoListener listener, void *data);
/* Stops the manager's threads and waits for them: a clean-up pass ends at its
 * next rest, a sleeping thread wakes at once. Nothing of the manager runs
 * afterwards. Idempotent; the session's teardown calls it. */
void nimb_repo_manager_stop(NimbRepoManager *mgr);
/* Stops the threads, drops the table's references and frees the manager and
 * its database handle. The daemon never calls it; a process that made a
 * short-lived session does.
 * REQUIRES: no other thread uses the manager. */
void nimb_repo_manager_free(NimbRepoManager *mgr);

/* ---- lookups (any thread) ---- */

/* TRUE when id is present and a well-formed UUID text. */
gboolean is_repo_id_valid(const char *id);

/* A new reference to the record (release with nimb_repo_unref), or NULL when
 * unknown, marked deleted or id invalid. The record stays usable after the
 * library is removed, until the reference is released. */
NimbRepo *nimb_repo_manager_get_repo(NimbRepoManager *mgr, const gchar *id);
gboolean nimb_repo_manager_repo_exists(NimbRepoManager *mgr, const gchar *id);
/* New list of new references to the records not marked deleted; free it with
 * nimb_repo_list_free. */
GList *nimb_repo_manager_get_repo_list(NimbRepoManager *mgr);
/* Whether "repo.db" has a Repo row for the library (it is known even when it
 * failed to load): 1 yes, 0 no, -1 when the database cannot tell. */
int nimb_repo_manager_repo_is_recorded(NimbRepoManager *mgr, const char *id);
/* New list of new id copies (string_list_free) of the libraries not marked
 * deleted whose server_url equals server_url. */
GList *nimb_repo_manager_get_repo_id_list_by_server(NimbRepoManager *mgr, const char *server_url);

/* ---- records ---- */

/* A record outside the table with one reference held by the caller:
 * worktree_invalid set, auto_sync on. NULL for an invalid id. name and desc
 * may be NULL. */
NimbRepo *nimb_repo_new(const char *id, const char *name, const char *desc);
/* Returns its argument with one more reference. */
NimbRepo *nimb_repo_ref(NimbRepo *repo);
/* Drops one reference; the last frees the record (its head copy, strings and
 * key). NULL is ignored. */
void nimb_repo_unref(NimbRepo *repo);
/* Drops the reference of every record in the list and frees the list. */
void nimb_repo_list_free(GList *repos);

/* Copy-out getters of the (L) fields: a new string (g_free) or NULL. */
char *nimb_repo_get_name(NimbRepo *repo);
char *nimb_repo_get_desc(NimbRepo *repo);
char *nimb_repo_get_worktree(NimbRepo *repo);
char *nimb_repo_get_email(NimbRepo *repo);
char *nimb_repo_get_username(NimbRepo *repo);
char *nimb_repo_get_token(NimbRepo *repo);
char *nimb_repo_get_server_url(NimbRepo *repo);
char *nimb_repo_get_transfer_url(NimbRepo *repo);
char *nimb_repo_get_magic(NimbRepo *repo);
char *nimb_repo_get_jwt_token(NimbRepo *repo);
/* Setters of the (L) fields the server checks learn: the base URL of the
 * sync protocol with whether it is the file-server URL, and the token of
 * the notification service. */
void nimb_repo_set_transfer_url(NimbRepo *repo, const char *url, gboolean direct_fileserver);
void nimb_repo_set_jwt_token(NimbRepo *repo, const char *jwt_token);
/* A new branch (nimb_branch_unref) equal to the head, or NULL without one. */
struct _NimbBranch *nimb_repo_get_head(NimbRepo *repo);
/* A cipher context (g_free) from the record's key, or NULL when the library
 * is not encrypted. */
struct NimbrelCrypt *nimb_repo_get_crypt(NimbRepo *repo);

/* 0 when worktree is set, exists and is a folder; else -1 (logged). */
int nimb_repo_check_worktree(NimbRepo *repo);
/* Stores the RepoBranch row, then keeps a copy of branch as head. 0, or -1
 * when repo.db refuses (the head is then unchanged). */
int nimb_repo_set_head(NimbRepo *repo, struct _NimbBranch *branch);
/* Moves the head branch to commit_id: first in branch.db, then in the record.
 * 0, or -1 without a head or when branch.db refuses (the record keeps the old
 * commit). */
int nimb_repo_set_head_commit(NimbRepo *repo, const char *commit_id);
/* New reference to the commit named by the head branch, or NULL. */
struct _NimbCommit *nimb_repo_get_head_commit(const char *repo_id);
/* Copy the library fields between a commit and the record. */
void nimb_repo_from_commit(NimbRepo *repo, struct _NimbCommit *commit);
void nimb_repo_to_commit(NimbRepo *repo, struct _NimbCommit *commit);
/* Replaces name; with "sync-worktree-name" on, renames the folder when the
 * name is one valid path component. */
void nimb_repo_set_name(NimbRepo *repo, const char *new_name);
/* Every commit reachable from each branch, each with a reference (caller
 * unrefs them and frees the list); NULL on failure or without branches. */
GList *nimb_repo_get_commits(NimbRepo *repo);
int nimb_repo_set_readonly(NimbRepo *repo);
int nimb_repo_unset_readonly(NimbRepo *repo);

/* ---- properties ---- */

/* New string (g_free) or NULL. */
char *nimb_repo_manager_get_repo_property(NimbRepoManager *mgr, const char *repo_id,
                                          const char *key);
/* Stores one (library, key) value, replacing the previous one. 0, or -1 when
 * repo.db refuses the write (or is not open, or the id is invalid). */
int save_repo_property(NimbRepoManager *mgr, const char *repo_id, const char *key,
                       const char *value);
/* Stores the value and then applies the key's side effects on the record.
 * 0, or -1 for an unknown library or when the value could not be stored (the
 * record is then unchanged). */
int nimb_repo_manager_set_repo_property(NimbRepoManager *mgr, const char *repo_id, const char *key,
                                        const char *value);
int nimb_repo_manager_set_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo, const char *path);
void nimb_repo_manager_invalidate_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo);
void nimb_repo_manager_validate_repo_worktree(NimbRepoManager *mgr, NimbRepo *repo);
int nimb_repo_manager_set_repo_email(NimbRepoManager *mgr, NimbRepo *repo, const char *email);
int nimb_repo_manager_set_repo_token(NimbRepoManager *mgr, NimbRepo *repo, const char *token);
int nimb_repo_manager_remove_repo_token(NimbRepoManager *mgr, NimbRepo *repo);
int nimb_repo_manager_set_repo_relay_info(NimbRepoManager *mgr, const char *repo_id,
                                          const char *relay_addr, const char *relay_port);
/* Fills each output (g_free) only when that property exists. */
void nimb_repo_manager_get_repo_relay_info(NimbRepoManager *mgr, const char *repo_id,
                                           char **relay_addr, char **relay_port);

/* ---- adding and removing ---- */

/* Records the library and puts it in the table, which takes a reference of
 * its own (the caller keeps its reference). 0, or -1 when repo.db refuses the
 * Repo row or the table lock fails (nothing is added). */
int nimb_repo_manager_add_repo(NimbRepoManager *mgr, NimbRepo *repo);
/* A new library with a fresh id, already added; a new reference for the
 * caller. NULL on failure. */
NimbRepo *nimb_repo_manager_create_new_repo(NimbRepoManager *mgr, const char *name,
                                            const char *desc);
int nimb_repo_manager_mark_repo_deleted(NimbRepoManager *mgr, NimbRepo *repo);
/* Removes the library's rows, index file and branches, moves its commit and
 * file-object stores aside and drops the table's reference; the record lives
 * on until its other holders release theirs. 0 or -1. */
int nimb_repo_manager_del_repo(NimbRepoManager *mgr, NimbRepo *repo);
int nimb_repo_manager_remove_repo_ondisk(NimbRepoManager *mgr, const char *repo_id,
                                         gboolean add_to_garbage);
/* Moves "storage/<type>/<id>" of the data folder into the deleted store.
 * type is "commits", "fs" or "blocks". 0 when moved, -1 otherwise. */
int nimb_repo_manager_move_repo_store(const char *type, const char *store_id);
int nimb_repo_manager_remove_garbage_repo(NimbRepoManager *mgr, const char *repo_id);
/* New list of id copies (string_list_free). */
GList *nimb_repo_manager_list_garbage_repos(NimbRepoManager *mgr);
int nimb_repo_manager_branch_repo_unmap(NimbRepoManager *mgr, struct _NimbBranch *branch);

/* ---- encryption ---- */

int nimb_repo_manager_set_repo_passwd(NimbRepoManager *mgr, NimbRepo *repo, const char *passwd);
int nimb_repo_manager_save_repo_enc_info(NimbRepoManager *mgr, const char *repo_id,
                                         const char *key_hex, const char *iv_hex);
int nimb_repo_manager_load_repo_enc_info(NimbRepoManager *mgr, NimbRepo *repo);

/* ---- servers ---- */

/* Moves every library of the old server to the new one. 0, or -1 when a
 * write was refused (the libraries that could be moved are). */
int nimb_repo_manager_update_repos_server_host(NimbRepoManager *mgr, const char *old_server_url,
                                               const char *new_server_url);
/* New string (g_free) or NULL; the URL is used unchanged. */
char *nimb_repo_manager_get_server_property(NimbRepoManager *mgr, const char *server_url,
                                            const char *key);
/* Stored under the canonical URL. 0 or -1. */
int nimb_repo_manager_set_server_property(NimbRepoManager *mgr, const char *server_url,
                                          const char *key, const char *value);
gboolean nimb_repo_manager_server_is_pro(const char *server_url);

#ifdef __cplusplus
}

#include <memory>

/* Holds one record reference for a C++ scope. */
struct NimbRepoUnref {
    void operator()(NimbRepo *repo) const { nimb_repo_unref(repo); }
};
using RepoRef = std::unique_ptr<NimbRepo, NimbRepoUnref>;
#endif

#endif
