/* Cache tree: folder nodes over the sorted index entries, computed bottom-up
 * with a callback that stores each folder's directory object. Nodes are owned
 * by their parent; the caller frees the root with cache_tree_free. No locks:
 * the caller's thread only. */
#ifndef NIMB_CACHE_TREE_H
#define NIMB_CACHE_TREE_H

#include "index.h"

#ifdef __cplusplus
extern "C" {
#endif

struct cache_tree;

struct cache_tree_sub {
    struct cache_tree *cache_tree;
    int namelen;
    int used;
    char name[]; /* namelen bytes, zero-terminated */
};

struct cache_tree {
    int entry_count; /* entries covered; -1 while not computed */
    int subtree_nr;
    int subtree_alloc;
    struct cache_tree_sub **down; /* by name length, then name bytes */
};

/* Stores the directory object of one folder. entries/count: the entries the
 * folder covers; base/baselen: the folder's path with its trailing "/"
 * ("" for the top). Negative on failure. */
typedef int (*CommitCB)(const char *repo_id, int version, const char *worktree,
                        struct cache_tree *it, IndexCacheEntry **cache, int entries,
                        const char *base, int baselen);

/* A new node with entry_count -1; free with cache_tree_free. */
struct cache_tree *cache_tree(void);
/* Frees the node and its subtrees recursively; sets *it_p to NULL. */
void cache_tree_free(struct cache_tree **it_p);
struct cache_tree_sub *cache_tree_find_subtree(struct cache_tree *it, const char *path, int pathlen,
                                               int create);
/* 0 or -1 (removed or staged entries, a name that is also a folder, or a
 * failing callback). */
int cache_tree_update(const char *repo_id, int version, const char *worktree, struct cache_tree *it,
                      IndexCacheEntry **cache, int entries, CommitCB commit_cb);

#ifdef __cplusplus
}
#endif

#endif
