/* Work-tree index: the sorted list of files and empty folders of one library's
 * folder as last seen, with stat data, file-object ids and modifiers, and its
 * on-disk form ("DIRC", big-endian, trailing SHA-1). Entries handed to a state
 * belong to it; lookups return borrowed entries. No locks: one thread owns a
 * state at a time.
 *
 * DESIGN
 * - One in-memory IndexState per operation, without locks or threads:
 *   indexing, commit and checkout each load the library's index, change it
 *   and write it back. Entries are sorted by name bytes, then length, then
 *   stage, with an exact and a letter-case-blind name table: the exact one
 *   borrows each entry's name as its key, the other is made from the array
 *   when first needed (a lookup ignoring case, or the first change after
 *   reading), which is what inserting the entries in file order gives.
 * - On disk: "DIRC", big-endian version-4 entries padded to a multiple of 8,
 *   the modifiers extension (id 1, one line per file entry), then the SHA-1
 *   of everything before it (through libcrypto, the processor's SHA
 *   instructions). Reading maps the file; an index without the modifiers
 *   extension read for a library that keeps modifiers gets empty ones, so
 *   that it can be written back. Writing streams through 8 KiB and fsyncs,
 *   and the caller renames the file into place.
 * - Whether the work tree ignores letter case is the caller's input
 *   (ignore_case), from the file-system layer's probe.
 * - An entry matches its file when mode, size, mtime (whole seconds) and
 *   inode agree: another file moved or written into its place with the same
 *   size in the same second is read again. A commit also reads again every
 *   file whose mtime is not older than the index file's (racily clean:
 *   rewritten in place within that second, after a checkout wrote it and the
 *   index, it would look unchanged). An entry the indexing makes keeps its
 *   file's time only when the file was written before the clock tick in which
 *   its reading began and the stat that checks it afterwards came in a later
 *   second (the coarse real-time clock, the one file times come from);
 *   otherwise it keeps none and the next pass reads the file again. A large
 *   file written just before a commit is so read once. */
#ifndef NIMB_INDEX_H
#define NIMB_INDEX_H

#include <glib.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>

struct NimbrelCrypt;

#ifdef __cplusplus
extern "C" {
#endif

/* ---- entry flags ---- */
#define CE_NAMEMASK (0x0fff)
#define CE_STAGEMASK (0x3000)
#define CE_STAGESHIFT 12
#define CE_VALID (0x8000)
/* Only the low 16 bits are stored in the index file; the rest live in memory. */
#define CE_REMOVE (0x20000)
/* Set by a whole-tree scan on entries whose files it found unchanged, for
 * the rest of that scan; never set by this module and never written. */
#define CE_UPTODATE (0x40000)
#define CE_ADDED (0x80000)
#define CE_UNUSED_1 (0x1000000)
#define CE_UNUSED_2 (0x2000000)
#define CE_SKIP_WORKTREE (0x40000000)

/* ---- options of add_index_entry ---- */
#define ADD_CACHE_OK_TO_ADD 1
#define ADD_CACHE_OK_TO_REPLACE 2
#define ADD_CACHE_JUST_APPEND 8
#define ADD_CACHE_NEW_ONLY 16

/* ---- options and result bits of ie_match_stat ---- */
#define CE_MATCH_IGNORE_VALID 01
#define CE_MATCH_RACY_IS_DIRTY 02
#define CE_MATCH_IGNORE_SKIP_WORKTREE 04

#define MTIME_CHANGED 0x0001
#define MODE_CHANGED 0x0008
#define INODE_CHANGED 0x0010
#define DATA_CHANGED 0x0020
#define TYPE_CHANGED 0x0040

typedef struct IndexCacheEntry {
    gint64 ce_ctime; /* whole seconds */
    gint64 ce_mtime; /* whole seconds */
    guint32 ce_dev;
    guint32 ce_ino; /* low 32 bits */
    guint32 ce_mode;
    guint32 ce_uid;
    guint32 ce_gid;
    guint64 ce_size;
    guint32 ce_flags;
    unsigned char sha1[20]; /* raw file-object id; all zero for an empty folder */
    char *modifier;         /* owned, may be NULL */
    char name[];            /* zero-terminated, in the same allocation */
} IndexCacheEntry;

typedef struct IndexState {
    unsigned int version;     /* version of the file read; 4 without a file */
    IndexCacheEntry **cache;  /* sorted by name, then stage */
    unsigned int cache_nr;    /* entries in use */
    unsigned int cache_alloc; /* slots allocated */
    gboolean cache_changed;
    gint64 timestamp; /* mtime of the index file in seconds; 0 without one */
    gboolean initialized;
    GHashTable *name_hash;   /* exact name -> entry */
    GHashTable *i_name_hash; /* lower-cased name -> entry, last inserted wins; made
                                when first needed (see index.cpp) */
    gboolean has_modifier;   /* write the modifiers extension */
} IndexState;

static inline unsigned int ce_stage(const IndexCacheEntry *ce)
{
    return (ce->ce_flags & CE_STAGEMASK) >> CE_STAGESHIFT;
}

/* Length of the entry's name (the stored field is capped at 0xFFF). */
static inline size_t ce_namelen(const IndexCacheEntry *ce)
{
    size_t len = ce->ce_flags & CE_NAMEMASK;
    return len < CE_NAMEMASK ? len : CE_NAMEMASK + strlen(ce->name + CE_NAMEMASK);
}

/* Name-length field plus stage, as stored in an entry's flags. */
static inline guint32 create_ce_flags(size_t len, unsigned int stage)
{
    return (guint32) (len < CE_NAMEMASK ? len : CE_NAMEMASK) | ((stage & 3) << CE_STAGESHIFT);
}

/* 0120000, 040000, or 0100755/0100644 by the owner-execute bit. */
static inline unsigned int create_ce_mode(unsigned int mode)
{
    if (S_ISLNK(mode))
        return S_IFLNK;
    if (S_ISDIR(mode))
        return S_IFDIR;
    return S_IFREG | ((mode & 0100) ? 0755 : 0644);
}

/* ---- the state and its file ---- */

/* Loads the file at path into a zero-filled state. Returns the number of
 * entries, 0 for a missing file (empty, initialised index), -1 for an
 * unreadable or damaged file (the state is then left not initialised). An
 * already initialised state is returned as it is. */
int read_index_from(IndexState *istate, const char *path, int repo_version);

/* Writes the whole index (version 4) to fd and flushes it to disk (fsync), so
 * that the caller may rename the file into place. 0 or -1; on failure the
 * caller keeps its old index file. */
int write_index(IndexState *istate, int newfd);

/* Frees every entry and both tables; the state may be read again. 0. */
int discard_index(IndexState *istate);

gboolean is_index_unborn(IndexState *istate);
gboolean unmerged_index(IndexState *istate);

/* ---- lookups (entries are borrowed from the state) ---- */

/* With igncase the name is lower-cased and looked up in the table that
 * ignores letter case. */
IndexCacheEntry *index_name_exists(IndexState *istate, const char *name, gboolean igncase);

/* Position of the entry with that name and stage (from flags), or
 * -(insertion position) - 1. */
int index_name_pos(IndexState *istate, const char *name, int flags);

int cache_name_compare(const char *name1, int flags1, const char *name2, int flags2);
int df_name_compare(const char *name1, int len1, int mode1, const char *name2, int len2, int mode2);
gboolean ce_same_name(const IndexCacheEntry *a, const IndexCacheEntry *b);
gboolean ce_path_match(const IndexCacheEntry *ce, const char **pathspec);
gboolean verify_path(const char *path);

/* ---- changing the index ---- */

/* Inserts or replaces. 0 or -1. On success the state owns ce, except when
 * ADD_CACHE_NEW_ONLY finds the name already indexed (0, caller keeps ce). */
int add_index_entry(IndexState *istate, IndexCacheEntry *ce, int option);

/* Content callback of add_to_index: fills sha1 with the file object's id;
 * negative on failure. crypt is the library's cipher context (NimbrelCrypt)
 * or NULL, passed through untouched. */
typedef int (*IndexCB)(const char *repo_id, int version, const char *path, unsigned char sha1[],
                       struct NimbrelCrypt *crypt, gboolean write_data, void *user_data);

/* Adds or refreshes one file. *added is set when an entry was added or
 * replaced, cleared when the file was unchanged. ignore_case: the work tree's
 * file system ignores letter case, so an entry differing only in case is
 * the same file and is replaced; on a case-sensitive file system pass FALSE
 * and such entries are kept apart. 0 or -1. */
int add_to_index(const char *repo_id, int version, IndexState *istate, const char *path,
                 const char *full_path, struct stat *st, struct NimbrelCrypt *crypt,
                 IndexCB index_cb, const char *modifier, gboolean *added, void *user_data,
                 gboolean ignore_case);

/* 1 when an empty-folder entry was added, 0 when none was needed, -1 on
 * failure. ignore_case as in add_to_index. */
int add_empty_dir_to_index(IndexState *istate, const char *path, struct stat *st,
                           gboolean ignore_case);
/* Adds an empty-folder entry when nothing at or below path is indexed; 0. */
int add_empty_dir_to_index_with_check(IndexState *istate, const char *path, struct stat *st);

int remove_file_from_index(IndexState *istate, const char *path);
int remove_from_index_with_prefix(IndexState *istate, const char *path_prefix, gboolean *not_found);

/* Called once for every entry renamed with a folder; ce is the renamed copy. */
typedef void (*IndexEntryRenameCB)(IndexCacheEntry *ce, void *user_data);

/* Renames the entry src, or every entry below the folder src, to dst.
 * *not_found is set when nothing is indexed at src. 0 or -1. */
int rename_index_entries(IndexState *istate, const char *src, const char *dst, gboolean *not_found,
                         IndexEntryRenameCB cb, void *cb_data);

void remove_marked_cache_entries(IndexState *istate);
/* Returns 1 when an entry now occupies pos, else 0. */
int remove_index_entry_at(IndexState *istate, int pos);
void remove_empty_parent_dir_entry(IndexState *istate, const char *path);
void mark_all_ce_unused(IndexState *istate);

void add_name_hash(IndexState *istate, IndexCacheEntry *ce);
void remove_name_hash(IndexState *istate, IndexCacheEntry *ce);

/* ---- entries ---- */

void fill_stat_cache_info(IndexCacheEntry *ce, struct stat *st);
/* Bit set of differences (MTIME_CHANGED ...), 0 when unchanged, -1 for an
 * entry that is neither a file nor a symbolic link. */
int ie_match_stat(IndexCacheEntry *ce, struct stat *st, unsigned int options);
/* Whether the entry's stat data cannot show a later change of its file: the
 * file's time (seconds) is not older than the index file's, so the file may
 * have been rewritten in place, with the same size, within that second after
 * the entry was made (a checkout writes its files and the index in one go).
 * Callers that pass CE_MATCH_RACY_IS_DIRTY read such a file again. FALSE
 * without an index file. */
gboolean ie_is_racily_clean(const IndexState *istate, const IndexCacheEntry *ce);
/* New entry, freed with cache_entry_free (or owned by the state once added).
 * With refresh its stat fields come from full_path; NULL when that fails. */
IndexCacheEntry *make_cache_entry(unsigned int mode, const unsigned char *sha1, const char *path,
                                  const char *full_path, int stage, int refresh);
void cache_entry_free(IndexCacheEntry *ce);

/* ---- folder listing ---- */

typedef struct IndexDirent {
    char *dname; /* owned */
    gboolean is_dir;
    IndexCacheEntry *ce; /* borrowed; NULL for a folder */
} IndexDirent;

/* Direct children of dir ("" for the top), sorted by name; list and records
 * owned by the caller (g_list_free_full(l, (GDestroyNotify) index_dirent_free)). */
GList *list_dirents_from_index(IndexState *istate, const char *dir);
void index_dirent_free(IndexDirent *dent);

/* ---- content hashing ---- */

/* SHA-1 of a path's content (link text for a symbolic link). 0 or -1. */
int index_path(unsigned char *sha1, const char *path, struct stat *st);
int index_fd(unsigned char *sha1, int fd, const char *path, struct stat *st);

#ifdef __cplusplus
}
#endif

#endif
