/* Committing a library's work tree: turns local changes (a full scan, or the
 * change events queued in the library's WtStatus) into a commit on its head
 * branch, saves the index through its ".shadow" file, and diffs two commits
 * for the client. Returned ids and lists belong to the caller. One commit of a
 * library runs at a time, on a worker thread; the diff may run on any.
 *
 * Indexing and committing run in one commit job on a worker thread (design in
 * repo-commit.cpp). The index is written to "<index>.shadow", flushed and
 * renamed after the branch moved. Commit descriptions come from the tree diff
 * (common/diff-simple) in fixed English texts that the client reads back. After
 * a commit, and after a transfer ends, free memory held in the allocator's
 * arenas goes back to the system once there is much of it
 * (nimb_util_release_free_memory). */
#ifndef NIMB_REPO_COMMIT_H
#define NIMB_REPO_COMMIT_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbRepo;
struct IndexState;
struct _ChangeSet;
struct WtStatus;

/* New commit id (40 hex characters, g_free), or NULL: without an error there
 * was nothing to commit; with one (domain "nimbrel", 500 or 504) it failed.
 * is_force_commit rescans the whole work tree without a size limit;
 * is_initial_commit marks the first commit since the library was watched.
 * REQUIRES: the caller holds a reference to repo for the call. */
char *nimb_repo_index_commit(struct _NimbRepo *repo, gboolean is_force_commit,
                             gboolean is_initial_commit, GError **error);

/* The same with the library's WtStatus given (NULL: the library is not
 * watched). The status is borrowed; its events are consumed. */
char *nimb_repo_index_commit_with_status(struct _NimbRepo *repo, struct WtStatus *status,
                                         gboolean is_force_commit, gboolean is_initial_commit,
                                         GError **error);

/* Writes the index to "<index_path>.shadow" and renames it over index_path.
 * 0, or -1 with the old index left in place. */
int update_index(struct IndexState *istate, const char *index_path);

/* Diagnostic: checks every entry added in this pass against the change set. */
void compare_index_changeset(struct IndexState *istate, struct _ChangeSet *changeset);

/* Writes one event-log entry: events is a list of WtEvent copies. */
void print_event_log(const char *repo_name, const char *repo_id, const char *commit_id,
                     GList *events);

/* DiffEntry list (diff_entry_free each) from old_commit_id (NULL or "": the
 * first parent, or the merge's three-way diff) to new_commit_id. On failure
 * NULL with *error_str set to a static text; NULL without it for a first
 * commit. */
GList *nimb_repo_diff(struct _NimbRepo *repo, const char *old_commit_id, const char *new_commit_id,
                      int fold_dir_diff, const char **error_str);

#ifdef __cplusplus
}
#endif

#endif
