/* History helpers: names of conflict copies, the last modifier and time of a
 * file in a commit, and comparisons of commits (fast-forward, merge base).
 * Returned strings and commits belong to the caller (g_free,
 * nimb_commit_unref). Stateless; any thread may call it. Lookups by id go
 * through the session's commit and fs managers. */
#ifndef NIMB_VC_COMMON_H
#define NIMB_VC_COMMON_H

#include <glib.h>

#include "commit-mgr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Path of a conflict copy of origin_path in the same folder:
 * "{stem} (NBConflict {modifier} {local time}).{extension}", without the
 * modifier part when it is NULL. "/" and control characters of the modifier
 * become "_". When that path exists, " (1)", " (2)", ... is added after the
 * marker so an older copy is never replaced. Newly allocated; NULL only when
 * no free name is found. */
char *gen_conflict_path(const char *origin_path, const char *modifier, gint64 mtime);

/* The conflict path of original_path (in the work tree) made with the modifier
 * and mtime that in_repo_path has in commit `head`; NULL when they cannot be
 * found. */
char *gen_conflict_path_wrapper(const char *repo_id, int version, const char *head,
                                const char *in_repo_path, const char *original_path);

/* Last modifier (newly allocated, may stay NULL) and mtime of the file at
 * `path` as of commit `head`: from its directory entry for version 1 and
 * above, from the newest commit that changed it for version 0. 0, also when
 * the file is not there (outputs empty), or -1. */
int get_file_modifier_mtime(const char *repo_id, const char *store_id, int version,
                            const char *head, const char *path, char **modifier, gint64 *mtime);

/* 0 when the ids are equal or c1 is an ancestor of c2; 1 when c2 is an
 * ancestor of c1; 2 otherwise, and when a commit cannot be loaded. */
int vc_compare_commits(const char *store_id, int version, const char *c1, const char *c2);

/* TRUE when old_id is an ancestor of new_id. */
gboolean is_fast_forward(const char *store_id, int version, const char *new_id, const char *old_id);

/* A new reference to the merge base of the two commits, or NULL. */
NimbCommit *get_merge_base(NimbCommit *head, NimbCommit *remote);

/* By commit id / by ctime, newest first. */
gint compare_commit(gconstpointer a, gconstpointer b);
gint compare_commit_by_time(gconstpointer a, gconstpointer b);

#ifdef __cplusplus
}
#endif

#endif
