/* Tree diff: a walk over two or three sorted directory trees of one library
 * with caller callbacks, the two-way and three-way comparisons built on it,
 * rename pairing and the one-paragraph description of a change list.
 * Result lists and their DiffEntry records belong to the caller (free each
 * with diff_entry_free). No shared state: any thread may call it. */
#ifndef NIMB_DIFF_SIMPLE_H
#define NIMB_DIFF_SIMPLE_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbDirEntry;
struct _NimbCommit;

/* Kind of diff; the daemon only compares trees and commits. */
#define DIFF_TYPE_COMMITS 'C'

#define DIFF_STATUS_ADDED 'A'
#define DIFF_STATUS_MODIFIED 'M'
#define DIFF_STATUS_DELETED 'D'
#define DIFF_STATUS_DIR_ADDED 'B'
#define DIFF_STATUS_DIR_DELETED 'C'
#define DIFF_STATUS_RENAMED 'R'
#define DIFF_STATUS_DIR_RENAMED 'E'

typedef struct DiffEntry {
    char type;              /* DIFF_TYPE_COMMITS */
    char status;            /* one of DIFF_STATUS_* */
    int unmerged_state;     /* always 0 here */
    unsigned char sha1[20]; /* new version (A, M, B), old (D, C), both (R, E) */
    char *name;             /* path from the root; the old path of a rename */
    char *new_name;         /* the new path of a rename, else NULL */
    gint64 mtime;           /* mtime, mode, modifier, size: set for A, M, B, C */
    guint32 mode;
    char *modifier;
    gint64 size;
} DiffEntry;

/* Walk callbacks. `entries` holds one slot per tree, NULL where the tree has
 * no entry of that kind under the name; the entries are borrowed for the call.
 * A negative return stops the walk with that value. The folder callback may
 * clear *descend to keep the walk out of the folders. */
typedef int (*DiffFileCB)(int n, const char *basedir, struct _NimbDirEntry *files[], void *data);
typedef int (*DiffDirCB)(int n, const char *basedir, struct _NimbDirEntry *dirs[], void *data,
                         gboolean *descend);

typedef struct DiffOptions {
    char store_id[37]; /* library whose store holds the trees */
    int version;       /* library version */
    DiffFileCB file_cb;
    DiffDirCB dir_cb;
    void *data;
} DiffOptions;

/* Walks n (2 or 3) trees given by their root ids. 0, -1 when a folder cannot
 * be loaded or cannot be entered (its name or path is longer than file
 * systems take: a folder callback keeps the walk out of such a folder), or
 * the negative value a callback returned. */
int diff_trees(int n, const char *roots[], DiffOptions *opt);

/* Two-way diff of the root trees of commit1 (old) and commit2 (new), then
 * rename pairing. Entries are prepended to *results; on failure the list
 * keeps what was found. fold: report a wholly added or deleted folder as one
 * entry. 0 or a negative value. */
int diff_commits(struct _NimbCommit *commit1, struct _NimbCommit *commit2, GList **results,
                 gboolean fold);
int diff_commit_roots(const char *store_id, int version, const char *root1, const char *root2,
                      GList **results, gboolean fold);
/* As diff_commit_roots. An entry whose name no path can hold (empty, or with
 * "/" or NUL) is never in the list; each such entry of root2 that is new or
 * changed is also appended to *refused, in walk order, as the path a user
 * reads (nimb_dirent_shown_path; the caller frees each with g_free), so that
 * a checkout can tell the user what it cannot write. */
int diff_commit_roots_refused(const char *store_id, int version, const char *root1,
                              const char *root2, GList **results, gboolean fold, GList **refused);

/* Three-way diff of a merge commit against both parents, then rename pairing.
 * REQUIRES: *results == NULL; merge has both parents. 0 or a negative value. */
int diff_merge(struct _NimbCommit *merge, GList **results, gboolean fold);
int diff_merge_roots(const char *store_id, int version, const char *merged_root,
                     const char *p1_root, const char *p2_root, GList **results, gboolean fold);

/* Pairs deletions with additions of the same non-empty object into renames. */
void diff_resolve_renames(GList **results);
/* Drops folder-added (folder-deleted) entries when the list also deletes
 * (adds) a file below them. */
void diff_resolve_empty_dirs(GList **results);

/* The state of a path from the mask of the trees that hold it; 0 for a mask
 * without a defined state. */
int diff_unmerged_state(int mask);

/* Commit description of the list, owned by the caller (g_free); NULL for an
 * empty list. */
char *diff_results_to_description(GList *results);
/* One line per entry, owned by the caller (g_free). */
char *format_diff_results(GList *results);

/* New entry with the name copied; the other fields zero. */
DiffEntry *diff_entry_new(char type, char status, const unsigned char *sha1, const char *name);
/* New entry named basedir + dent->name with dent's id; for type 'C' and
 * status A, B, C or M also its mtime, mode, modifier (copied) and size. */
DiffEntry *diff_entry_new_from_dirent(char type, char status, struct _NimbDirEntry *dent,
                                      const char *basedir);
/* Accepts NULL. */
void diff_entry_free(DiffEntry *de);

#ifdef __cplusplus
}
#endif

#endif
