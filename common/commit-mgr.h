/* Commits: one version of a library, its id, its JSON form in the object store
 * "commits", and the walks over a library's history, newest first.
 * NimbCommit is reference counted (start 1, nimb_commit_unref frees at zero);
 * counts are plain integers, so one commit is used by one thread at a time.
 * The manager keeps no state besides its store: any thread may call it.
 *
 * Commits are immutable. The id is the SHA-1 over root id, creator id, creator
 * name (if any) and description, each with its zero byte, then ctime as 8
 * big-endian bytes; the JSON members come in a fixed order. Ids do not cover
 * parent ids, so every walk over history remembers the commits it has passed. A
 * commit is accepted only as it will be written: a password hash (which the
 * written form keeps in place of magic) has the check value's length, its
 * algorithm and parameters, and costs within password-hash.h's bounds. */
#ifndef NIMB_COMMIT_MGR_H
#define NIMB_COMMIT_MGR_H

#include <glib.h>

#include "obj-store.h"

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;

typedef struct _NimbCommitManager NimbCommitManager;
typedef struct _NimbCommit NimbCommit;

struct _NimbCommit {
    NimbCommitManager *manager; /* set when loaded by the manager, else NULL */
    int ref;

    char commit_id[41];
    char repo_id[37];
    char root_id[41];   /* EMPTY_SHA1 for an empty library */
    char *desc;         /* never NULL */
    char *creator_name; /* NULL when the commit has none */
    char creator_id[41];
    gint64 ctime;    /* seconds since 1970-01-01 UTC */
    char *parent_id; /* NULL only for a library's first commit */
    char *second_parent_id;
    char *repo_name; /* NULL until the creator sets it; "" when loaded without one */
    char *repo_desc;
    char *repo_category;
    char *device_name;
    char *client_version;

    gboolean encrypted;
    int enc_version; /* 0 to 4 */
    char *magic;
    char *key;
    char *salt;
    char *pwd_hash;
    char *pwd_hash_algo;
    char *pwd_hash_params;

    int no_local_history;
    int version; /* library version: 0 or 1 */
    int new_merge;
    int conflict;
    int repaired;
};

struct _NimbCommitManager {
    struct _NimbrelSession *session;
    NimbObjStore *obj_store;
};

/* New commit with ref 1. A ctime of 0 means now. With a NULL commit_id the id
 * is computed from root, creator, creator name, description and ctime;
 * otherwise the given id is taken. The ids are copied as 36/40/40 characters,
 * the strings are copied.
 * REQUIRES: repo_id, root_id, creator_id and desc not NULL ("" for no desc). */
NimbCommit *nimb_commit_new(const char *commit_id, const char *repo_id, const char *root_id,
                            const char *creator_name, const char *creator_id, const char *desc,
                            gint64 ctime);

/* Returns its argument. */
NimbCommit *nimb_commit_ref(NimbCommit *commit);
/* Drops one reference; frees the commit at zero. Accepts NULL. */
void nimb_commit_unref(NimbCommit *commit);

/* The commit's JSON form, newly allocated (g_free), without a trailing zero
 * byte counted in *len. NULL when it cannot be built. */
char *nimb_commit_to_data(NimbCommit *commit, gsize *len);
/* Parses the JSON form into a new commit with the given id (the stored
 * "commit_id" is not read), with the checks of loading. NULL on refusal. */
NimbCommit *nimb_commit_from_data(const char *id, const char *data, gsize len);

/* Manager over a new object store "commits"; NULL when the store cannot be
 * created. Never freed. */
NimbCommitManager *nimb_commit_manager_new(struct _NimbrelSession *session);
int nimb_commit_manager_init(NimbCommitManager *mgr);
/* Frees the manager, for processes that drop their session (tools, tests).
 * Its object store is not freed: the store module offers no free. Accepts
 * NULL. */
void nimb_commit_manager_free(NimbCommitManager *mgr);

/* Stores the commit's JSON form under (repo_id, version, commit_id). 0 or -1. */
int nimb_commit_manager_add_commit(NimbCommitManager *mgr, NimbCommit *commit);
void nimb_commit_manager_del_commit(NimbCommitManager *mgr, const char *repo_id, int version,
                                    const char *id);

/* New commit (ref 1, manager set), or NULL when it is not stored, cannot be
 * parsed or fails the checks. Each call loads afresh; there is no cache. */
NimbCommit *nimb_commit_manager_get_commit(NimbCommitManager *mgr, const char *repo_id, int version,
                                           const char *id);
/* get_commit with version 1, then with version 0. */
NimbCommit *nimb_commit_manager_get_commit_compatible(NimbCommitManager *mgr, const char *repo_id,
                                                      const char *id);

/* Walk callback: borrows the commit (take a reference to keep it). Setting
 * *stop keeps the walk out of this commit's parents; commits already queued
 * are still visited. Returns TRUE on success. */
typedef gboolean (*CommitTraverseFunc)(NimbCommit *commit, void *data, gboolean *stop);

/* Hands every commit reachable from head to func once, newest ctime first
 * (among equal ctimes the later-queued one first). TRUE when the walk ran to
 * its end; FALSE on a missing head, or, unless skip_errors, on a failed
 * callback or a parent that cannot be loaded. */
gboolean nimb_commit_manager_traverse_commit_tree(NimbCommitManager *mgr, const char *repo_id,
                                                  int version, const char *head,
                                                  CommitTraverseFunc func, void *data,
                                                  gboolean skip_errors);
/* The same walk, but parents that are not stored (history that was cut off)
 * are skipped silently. */
gboolean nimb_commit_manager_traverse_commit_tree_truncated(NimbCommitManager *mgr,
                                                            const char *repo_id, int version,
                                                            const char *head,
                                                            CommitTraverseFunc func, void *data,
                                                            gboolean skip_errors);
/* The same walk, ending with TRUE once limit (> 0) commits were handed to
 * func; a failed callback ends it with FALSE unless skip_errors. */
gboolean nimb_commit_manager_traverse_commit_tree_with_limit(NimbCommitManager *mgr,
                                                             const char *repo_id, int version,
                                                             const char *head,
                                                             CommitTraverseFunc func, int limit,
                                                             void *data, gboolean skip_errors);

gboolean nimb_commit_manager_commit_exists(NimbCommitManager *mgr, const char *repo_id, int version,
                                           const char *id);
/* Removes the library's folder of the version-1 layout. 0 or -1. */
int nimb_commit_manager_remove_store(NimbCommitManager *mgr, const char *store_id);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <memory>

/* A commit reference released when it goes out of scope. */
struct NimbCommitUnref {
    void operator()(NimbCommit *c) const { nimb_commit_unref(c); }
};
using CommitRef = std::unique_ptr<NimbCommit, NimbCommitUnref>;
#endif

#endif
