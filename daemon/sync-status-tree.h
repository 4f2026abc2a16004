/* Sync status of the active paths of each library: the last status that
 * indexing, committing, transfers and checkout reported per path, and two
 * trees of the paths being synced and already synced, so that a folder's
 * status follows from what lies below it without a walk over its files.
 * Trees and tables are owned by their creator and freed with their _free.
 * A tree is not thread-safe; an ActivePaths table guards itself and may be
 * used from any thread.
 *
 * The tree keeps, per library, one node per path component (name, parent, the
 * status reported for the path, whether and how it is in the syncing and the
 * synced tree), found by (parent, name) in one open-addressing table; a node
 * goes once nothing is known of it or below it. Paths not in their plain form
 * keep their status in a side table under their text. */
#ifndef NIMB_SYNC_STATUS_TREE_H
#define NIMB_SYNC_STATUS_TREE_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Stored values 1..8; "paused", "readonly", "locked" and "locked_by_me" are
 * also computed when a status is asked for. */
typedef enum {
    SYNC_STATUS_NONE = 0,
    SYNC_STATUS_SYNCING = 1,
    SYNC_STATUS_ERROR = 2,
    SYNC_STATUS_IGNORED = 3,
    SYNC_STATUS_SYNCED = 4,
    SYNC_STATUS_PAUSED = 5,
    SYNC_STATUS_READONLY = 6,
    SYNC_STATUS_LOCKED = 7,
    SYNC_STATUS_LOCKED_BY_ME = 8,
    N_SYNC_STATUS = 9,
} PathSyncStatus;

/* ---- trees of paths ("/"-separated, no leading or trailing "/") ---- */

/* A set of paths with the folders above them: a folder exists as long as a
 * path was added below it. */
typedef struct SyncStatusTree SyncStatusTree;

SyncStatusTree *sync_status_tree_new(void);
void sync_status_tree_free(SyncStatusTree *tree);
/* Adds the path and the folders above it; an existing entry never changes
 * (a file entry stays a file, and nothing is added below it). mode: the
 * path's file-type bits; 0x4000 makes it a folder. */
void sync_status_tree_add(SyncStatusTree *tree, const char *path, int mode);
/* Removes the path, and the folders above it that become empty; a folder is
 * removed only when nothing is left below it. */
void sync_status_tree_del(SyncStatusTree *tree, const char *path);
/* A folder exists as soon as one path below it was added; "" is FALSE. */
gboolean sync_status_tree_exists(SyncStatusTree *tree, const char *path);

/* ---- the table of active paths ---- */

struct _NimbrelSession;

/* Per library id, the statuses reported for its paths and the trees of its
 * syncing and synced paths (a path is in the syncing tree exactly while its
 * status is syncing, in the synced tree exactly while it is synced), under
 * one mutex, which is never held together with another lock of the daemon.
 * The sync manager owns one. */
typedef struct ActivePaths ActivePaths;

ActivePaths *active_paths_new(struct _NimbrelSession *session);
void active_paths_free(ActivePaths *table);

/* Records the status (1..8) of a path of a library the repository manager
 * knows; a status outside 1..8 or a missing id or path is a caller's bug
 * (logged, nothing changes). */
void active_paths_update(ActivePaths *table, const char *repo_id, const char *path, int mode,
                         int status);
/* Forgets one path of a library. */
void active_paths_delete(ActivePaths *table, const char *repo_id, const char *path);
/* Forgets every status of a library. */
void active_paths_remove_info(ActivePaths *table, const char *repo_id);
/* The stored status of a path (SYNC_STATUS_NONE when none). A folder query
 * (`is_dir`) for a path without a status of its own answers from the trees:
 * syncing when something below is syncing, else synced when something below
 * is synced, else none. */
PathSyncStatus active_paths_lookup(ActivePaths *table, const char *repo_id, const char *path,
                                   gboolean is_dir);

/* The word the client is given for a status ("none" .. "locked_by_me"), or
 * NULL outside 0..8. Static. */
const char *path_sync_status_to_str(int status);

/* What the sync manager knows of a library's syncing, handed in for a
 * status question. Its readers take whichever values were last stored. */
typedef struct PathSyncFacts {
    gboolean error_latched;     /* the library's last three tasks failed */
    gboolean auto_sync_enabled; /* the daemon's own switch */
    gboolean in_sync;           /* a task of the library is running */
    gboolean task_transferring; /* that task is committing, downloading, merging or uploading */
    gboolean head_known;        /* the server's head was learnt since the daemon started */
} PathSyncFacts;

/* The status word of a path of a library, or of its root for the path "" (a
 * new string), or NULL with a warning for a missing id or path. A synced
 * path is reported "readonly" when the user may not change it, and
 * "locked_by_me" / "locked" when the server holds a lock on it; those checks
 * run after the table's mutex is released. */
char *active_paths_get_status_word(ActivePaths *table, const char *repo_id, const char *path,
                                   gboolean is_dir, const PathSyncFacts *facts);

/* The whole table as JSON: an array of {"repo_id", "paths": [{"path",
 * "status"}]} written with an indent of 4; a new string, or NULL. */
char *active_paths_list_json(ActivePaths *table);
/* The number of paths with a status, over all libraries. */
guint active_paths_number(ActivePaths *table);

#ifdef __cplusplus
}
#endif

#endif
