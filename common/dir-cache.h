/* Folder cache of one thread: while a scope is open on a thread, the folders
 * that thread loads or stores stay parsed in memory, so a commit that loads
 * a folder for its change set, stores its new version and then compares the
 * two trees for its description reads and parses each folder once. Objects
 * never change under their id, so nothing in the cache goes stale; the
 * cache holds at most DIR_CACHE_BYTES and is dropped when the outermost
 * scope closes. Only the thread that opened a scope sees it. */
#ifndef NIMB_DIR_CACHE_H
#define NIMB_DIR_CACHE_H

#include "fs-mgr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Opens a scope on the calling thread (scopes nest). */
void nimb_dir_cache_begin(void);
/* Closes it; the outermost close frees the cache. */
void nimb_dir_cache_end(void);

/* A copy of the cached folder (the caller frees it), or NULL when no scope
 * is open or the folder is not cached. */
NimbDir *nimb_dir_cache_lookup(const char *repo_id, int version, const char *dir_id);
/* Keeps a copy of the folder's entries under its id, as a load of it would
 * give them, while a scope is open and the cache has room. */
void nimb_dir_cache_keep(const char *repo_id, int version, const NimbDir *dir);
/* The same without a copy: takes the folder over (its type as a load would
 * give it, no stored form) and keeps it, or frees it at once when no scope
 * is open, the cache is full or the id is cached already. */
void nimb_dir_cache_take(const char *repo_id, int version, NimbDir *dir);

#ifdef __cplusplus
}

/* A scope for the life of a C++ block. */
class DirCacheScope
{
public:
    DirCacheScope() { nimb_dir_cache_begin(); }
    ~DirCacheScope() { nimb_dir_cache_end(); }
    DirCacheScope(const DirCacheScope &) = delete;
    DirCacheScope &operator=(const DirCacheScope &) = delete;
};
#endif

#endif
