/* Change set: an editable copy of a library's head tree that the indexing of
 * the work tree changes path by path; committing it stores only the folders on
 * changed paths. The change set owns every folder and entry it loaded; the new
 * root id is the caller's. Used by the one commit job that created it.
 *
 * The head tree is loaded lazily. After the stat pass of a whole-tree scan,
 * changeset_preload loads the folders of changed and deleted files level by
 * level on a few threads. Storing a folder, the commit thread writes its text
 * and takes its id; compressing and writing the object run on a pool the store
 * step owns and joins before the root id is handed out, and a failed write
 * fails the commit before anything is flushed. A change it refuses fails the
 * commit without saving the index. */
#ifndef NIMB_CHANGE_SET_H
#define NIMB_CHANGE_SET_H

#include <glib.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _ChangeSetDir ChangeSetDir;

typedef struct _ChangeSetDirent {
    guint32 mode; /* 040000, 0100644, 0100755 or 0120000 */
    char id[41];
    char *name;
    gint64 mtime;
    char *modifier; /* may be NULL */
    gint64 size;
    ChangeSetDir *subdir; /* loaded or created folder; NULL for files and folders not visited */
} ChangeSetDirent;

struct _ChangeSetDir {
    int version;         /* object version of the folder, given to folders created below it */
    char dir_id[41];     /* id it was loaded from; EMPTY_SHA1 when created here */
    GHashTable *entries; /* name -> ChangeSetDirent; owns keys and entries */
    /* lower-cased name -> entry; owns its keys only. NULL until a name is
     * first looked up in it (only when the work tree ignores letter case). */
    GHashTable *entries_ignoring_case;
};

typedef struct _ChangeSet {
    char repo_id[37];
    ChangeSetDir *root;
    GRegex *case_conflict_pattern; /* " \(case conflict \d+\)" */
    /* The work tree's file system ignores letter case. Only then does an
     * added name take over an entry that differs in case, and does a
     * "(case conflict N)" copy replace its base name: on a case-sensitive
     * file system both names are distinct files. */
    gboolean ignore_case;
} ChangeSet;

/* New change set over the root folder of the library's head commit, or NULL
 * after a warning. Free with changeset_free. */
ChangeSet *changeset_new(const char *repo_id);
/* Frees every loaded folder and entry. Accepts NULL. */
void changeset_free(ChangeSet *changeset);

/* Applies one change: 'A' file added, 'M' file modified, 'B' empty folder
 * added (all-zero id, no modifier), 'R' path renamed to new_path (id, st and
 * modifier unused); other letters are ignored. sha1 is the raw 20-byte id.
 * 0, also when nothing had to change; -1 when a folder on the way cannot be
 * loaded or a component before the last is not a folder: the change is then
 * not made (a rename keeps the entry at its old path) and the commit must not
 * go ahead without it. */
int add_to_changeset(ChangeSet *changeset, char status, const unsigned char *sha1, struct stat *st,
                     const char *modifier, const char *path, const char *new_path);

/* Removes the path ('D' file or 'C' folder; the letter is not used). With
 * remove_parent, folders left empty are removed too, up to paths as long as
 * top_dir. 0, also when the path is not there; -1 when a folder on the way
 * cannot be loaded. */
int remove_from_changeset(ChangeSet *changeset, char status, const char *path,
                          gboolean remove_parent, const char *top_dir);

/* Loads, on a few threads, the folders holding these paths (sorted, as an
 * index lists them) that are not loaded yet, as changes to the paths would
 * load them one by one. Only a speed-up: a path that cannot be reached is
 * skipped, and the change that needs it fails as it would have. */
void changeset_preload(ChangeSet *changeset, const char *const *paths, int n_paths);

/* Stores every folder on a changed path; the new root id (40 hexadecimal
 * digits, caller frees with g_free), or NULL. */
char *commit_tree_from_changeset(ChangeSet *changeset);

/* 1 when the change set holds exactly this entry (raw id, mode, mtime), else
 * 0 after a message saying why. */
int changeset_check_path(ChangeSet *changeset, const char *path, const unsigned char *sha1,
                         guint32 mode, gint64 mtime);

#ifdef __cplusplus
}
#endif

#endif
