/* File and directory objects of a library's tree: the records, their two stored
 * formats (version 0 packed bytes, version 1 zlib-compressed sorted-key JSON),
 * their ids, and the fs manager's loads, path lookups, walks and checks.
 * Loaded records are new each time and owned by the caller (NimbFile: unref;
 * NimbDir, NimbDirEntry: free). The manager has no state besides its object
 * store and takes no locks: any thread may call it.
 *
 * Version 1 ids are the SHA-1 of the text. Folders list entries in descending
 * byte order; their text goes through dir-text.h, and while a thread holds a
 * DirCacheScope (dir-cache.h; the commit job does) the folders it loads or
 * stores stay parsed, up to 32 MiB. Names from servers that cannot be a path
 * component ("", ".", "..", "/" or NUL inside) never become one: the tree diff
 * and the path walk keep "", "/" and NUL out of their paths (they would read as
 * another path), and on request hand such entries of the new tree over as the
 * text a user reads (diff_commit_roots_refused,
 * nimb_fs_manager_traverse_path_refused); they report "." and ".." as they are.
 * The checkout refuses both with sync error 6; sizes from servers are summed
 * with overflow checks. */
#ifndef NIMB_FS_MGR_H
#define NIMB_FS_MGR_H

#include <glib.h>

#include "nimbrel-error.h"
#include <stdint.h>

#include "obj-store.h"

#ifdef __cplusplus
extern "C" {
#endif

struct _NimbrelSession;
struct _CdcFileDescriptor;

/* Object types as stored in both formats. */
#define NIMB_METADATA_TYPE_INVALID 0
#define NIMB_METADATA_TYPE_FILE 1
#define NIMB_METADATA_TYPE_DIR 3

/* Object format of a library version: 0 for version 0, else 1. */
int dir_version_from_repo_version(int repo_version);
int nimbrel_version_from_repo_version(int repo_version);

/* ---- records ---- */

typedef struct _NimbFsManager NimbFsManager;

struct _NimbFsManager {
    struct _NimbrelSession *nimb;
    NimbObjStore *obj_store; /* the store "fs" */
};

/* What NimbFile and NimbDir have in common: the type comes first in both. */
typedef struct _NimbFSObject {
    int type;
} NimbFSObject;

typedef struct _NimbFile {
    int type; /* NIMB_METADATA_TYPE_FILE */
    int version;
    char file_id[41];
    gint64 file_size;
    guint32 n_blocks;
    char **blk_sha1s; /* n_blocks ids of 40 hexadecimal characters, in file order */
    int ref;
} NimbFile;

typedef struct _NimbDirEntry {
    int version;
    guint32 mode;
    char id[41];
    guint32 name_len;
    char *name;
    gint64 mtime;   /* version 1 only */
    char *modifier; /* version 1 regular files only; may be NULL */
    gint64 size;    /* version 1 regular files only */
} NimbDirEntry;

typedef struct _NimbDir {
    int type; /* 3 when read from the store, 0 when built in memory */
    int version;
    char dir_id[41];
    GList *entries; /* of NimbDirEntry, owned, in stored order */
    char *ondisk;   /* stored form, only for a directory built by nimb_dir_new */
    int ondisk_size;
} NimbDir;

/* New file object (ref 1) holding copies of the ids. For a version-1 object
 * the id is set by nimbrel_save; file_id may then be NULL. */
NimbFile *nimbrel_new(int version, const char *file_id, gint64 file_size, guint32 n_blocks,
                      char **blk_sha1s);
/* Returns its argument. */
NimbFile *nimbrel_ref(NimbFile *nimbrel);
/* Drops one reference; frees at zero. Accepts NULL. */
void nimbrel_unref(NimbFile *nimbrel);

/* Stores the file object in the format of its own version (version 1: sets its
 * file_id to the id of the JSON text first) under the library. 0 or -1; -1
 * also for a block id that is not a valid object id. */
int nimbrel_save(NimbFsManager *fs_mgr, const char *repo_id, int version, NimbFile *nimbrel);

/* Whether a directory-entry name may become a path component: not empty, not
 * "." or "..", without "/" or NUL. Names come from servers unchecked; every
 * place that builds a path from an entry refuses an entry that fails this. */
gboolean nimb_dirent_name_is_valid(const char *name, guint32 name_len);
/* Whether a name can stand as one component of a reported path: valid as
 * above, or "." or "..". Walks that report paths pass those two on, so that
 * whoever turns the path into a file refuses it and tells the user (the
 * checkout records a sync error for them); a name with "/" or NUL, or an
 * empty one, would be misread as another path and is passed over. */
gboolean nimb_dirent_name_fits_path(const char *name, guint32 name_len);
/* The path a user reads for an entry whose name may fail the above: prefix
 * (the folder's path with its "/", or "") followed by the whole name, a NUL
 * and bytes that are not UTF-8 shown as U+FFFD. Only for telling the user;
 * never a path to act on. Caller frees with g_free. */
char *nimb_dirent_shown_path(const char *prefix, const NimbDirEntry *dent);

/* New entry. A regular file's mode gets 0644 added. With version above 0 the
 * mtime is kept, and for a regular file a copy of modifier and the size. */
NimbDirEntry *nimb_dirent_new(int version, const char *id, guint32 mode, const char *name,
                              gint64 mtime, const char *modifier, gint64 size);
NimbDirEntry *nimb_dirent_dup(NimbDirEntry *dent);
void nimb_dirent_free(NimbDirEntry *dent);

/* Descending byte order of names (strcmp of b with a): the order of every
 * directory the daemon builds, on which the ids depend. */
int compare_dirents(gconstpointer a, gconstpointer b);
/* Whether the entry's name (not zero-terminated in every format) is `name`. */
gboolean nimb_dirent_name_equals(const NimbDirEntry *dent, const char *name);
/* Version-0 directories may have been written in another order by older
 * clients; the walks and the change set rely on descending names, which
 * this restores (in place). Directories of later versions are left alone. */
void nimb_dir_sort_v0(NimbDir *dir, int version);

/* New directory built in memory, taking over `entries` (freed on failure too).
 * Without entries the id is the all-zero id. Otherwise the stored form is made
 * and, for version 1 and above, its SHA-1 becomes the id; for version 0 a
 * given id is kept and a NULL one computed. For version 1 and above, NULL
 * (after a warning) when an entry's name or a regular file's modifier is
 * absent or not UTF-8: the JSON could not carry it and readers require it. */
NimbDir *nimb_dir_new(const char *id, GList *entries, int version);
/* Frees the directory, its entries and its stored form. Accepts NULL. */
void nimb_dir_free(NimbDir *dir);

/* Writes the stored form under the id (no full flush). The all-zero id writes
 * nothing and gives 0; a directory without a stored form gives -1. */
int nimb_dir_save(NimbFsManager *fs_mgr, const char *repo_id, int version, NimbDir *dir);

/* ---- the manager ---- */

/* Manager over a new object store "fs" in nimb_dir (the session's data
 * folder); NULL when the store cannot be created. */
NimbFsManager *nimb_fs_manager_new(struct _NimbrelSession *nimb, const char *nimb_dir);
/* Frees the manager and its store, for processes that drop their session
 * (tools, tests). Accepts NULL. */
void nimb_fs_manager_free(NimbFsManager *mgr);
/* Initialises the store; 0 (the store's initialisation cannot fail). */
int nimb_fs_manager_init(NimbFsManager *mgr);

/* The directory (caller frees with nimb_dir_free), or NULL for a missing or
 * malformed object. The all-zero id gives an empty directory. */
NimbDir *nimb_fs_manager_get_nimbdir(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *dir_id);
/* As get_nimbdir; a version-0 directory whose entries are not in descending
 * order is re-sorted. */
NimbDir *nimb_fs_manager_get_nimbdir_sorted(NimbFsManager *mgr, const char *repo_id, int version,
                                            const char *dir_id);
/* The file object (ref 1, caller unrefs), or NULL. The all-zero id gives an
 * empty file without reading. */
NimbFile *nimb_fs_manager_get_nimbrel(NimbFsManager *mgr, const char *repo_id, int version,
                                      const char *file_id);

/* Raw 20-byte id of the version-1 file object that the descriptor's blocks
 * give, without storing anything. 0 or -1. */
int nimb_fs_manager_calculate_nimbrel_id_json(int repo_version, struct _CdcFileDescriptor *cdc,
                                              guint8 *file_id_sha1);

gboolean nimb_fs_manager_object_exists(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *id);
void nimb_fs_manager_delete_object(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *id);
int nimb_fs_manager_remove_store(NimbFsManager *mgr, const char *store_id);

/* Decodes a stored object of either type (is_json: the zlib-compressed JSON
 * format); free with nimb_fs_object_free. NULL when it cannot be decoded. */
NimbFSObject *nimb_fs_object_from_data(const char *obj_id, const uint8_t *data, int len,
                                       gboolean is_json);
void nimb_fs_object_free(NimbFSObject *obj);
/* The type field of a stored object, or NIMB_METADATA_TYPE_INVALID. */
int nimb_metadata_type_from_data(const char *obj_id, const uint8_t *data, int len,
                                 gboolean is_json);

/* A set of block ids with their insertion order. */
typedef struct _BlockList {
    GHashTable *block_hash; /* id -> id (the strings of block_ids) */
    GPtrArray *block_ids;   /* owned strings, in insertion order */
    guint32 n_blocks;
} BlockList;

BlockList *block_list_new(void);
void block_list_free(BlockList *bl);
/* Adds the id unless the list holds it already. */
void block_list_insert(BlockList *bl, const char *block_id);
/* New list of the ids of bl1 that are not in bl2, in bl1's order. */
BlockList *block_list_difference(BlockList *bl1, BlockList *bl2);

/* Lookups by path, walks over a tree and the sizes they add up:
 * tree-walk.h. */

/* ---- verification (never changes the store) ---- */

/* TRUE when the bytes are a well-formed fs object of the library version
 * whose content matches obj_id (version 1: the SHA-1 of the decompressed
 * text). For bytes from a server, before they are stored. */
gboolean nimb_fs_object_data_is_valid(int version, const char *obj_id, const uint8_t *data,
                                      int len);

/* nimb_fs_object_data_is_valid, and in the same pass the parsed file
 * object: TRUE with *file set (ref 1, caller unrefs) when the bytes are a
 * file object, left NULL for a directory or a file object that does not
 * parse (a reader of the stored copy then fails as it would have). FALSE,
 * *file NULL, for bytes that are not the object. */
gboolean nimb_fs_object_data_check(int version, const char *obj_id, const uint8_t *data, int len,
                                   NimbFile **file);
/* TRUE when the stored object is well formed and, with verify_id (always for
 * version 1), matches its id. *io_error is set to TRUE when it cannot be read
 * and left alone otherwise. */
gboolean nimb_fs_manager_verify_object(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *obj_id, gboolean verify_id, gboolean *io_error);
gboolean nimb_fs_manager_verify_nimbdir(NimbFsManager *mgr, const char *repo_id, int version,
                                        const char *dir_id, gboolean verify_id, gboolean *io_error);
gboolean nimb_fs_manager_verify_nimbrel(NimbFsManager *mgr, const char *repo_id, int version,
                                        const char *file_id, gboolean verify_id,
                                        gboolean *io_error);

/* Cutting files into blocks and checking files out
 * (nimb_fs_manager_index_blocks, nimb_fs_manager_checkout_file): fs-blocks.h. */

#ifdef __cplusplus
}

#include <memory>

/* Scope holders: a directory object freed with nimb_dir_free, a directory
 * entry freed with nimb_dirent_free, and one file object reference released
 * with nimbrel_unref. */
struct NimbDirFree {
    void operator()(NimbDir *d) const { nimb_dir_free(d); }
};
using NimbDirPtr = std::unique_ptr<NimbDir, NimbDirFree>;

struct NimbDirentFree {
    void operator()(NimbDirEntry *d) const { nimb_dirent_free(d); }
};
using NimbDirentPtr = std::unique_ptr<NimbDirEntry, NimbDirentFree>;

struct NimbFileUnref {
    void operator()(NimbFile *f) const { nimbrel_unref(f); }
};
using NimbFileRef = std::unique_ptr<NimbFile, NimbFileUnref>;
#endif

#endif
