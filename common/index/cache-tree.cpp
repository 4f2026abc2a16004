/* Cache tree. See cache-tree.h. */
#include "cache-tree.h"

#include "log-macros.h"

#include <stdio.h>
#include <string.h>

// Turns a sorted array of index entries into a tree of folder nodes and calls a callback for each
// folder not yet computed, subfolders before their parent. An update first rejects unusable
// entries, then recurses from the root: it finds or creates a child node per subfolder, steps over
// the entries that child covers, drops children it did not meet, and commits the folder itself.
// The shared state is entry_count: zero or more means computed and skipped next time, -1 means
// still to do. Entries of one folder must be adjacent in the array.
struct cache_tree *cache_tree(void)
{
    auto *it = g_new0(struct cache_tree, 1);
    it->entry_count = -1;
    return it;
}

void cache_tree_free(struct cache_tree **it_p)
{
    struct cache_tree *it = *it_p;
    if (!it)
        return;
    for (int i = 0; i < it->subtree_nr; i++) {
        if (it->down[i]) {
            cache_tree_free(&it->down[i]->cache_tree);
            g_free(it->down[i]);
        }
    }
    g_free(it->down);
    g_free(it);
    *it_p = nullptr;
}

namespace
{

// Shorter names sort first, so "z" comes before "aa"; memcmp runs only on equal lengths and stays
// inside both names. Search and insertion both depend on this order.
int subtree_name_cmp(const char *one, int onelen, const char *two, int twolen)
{
    if (onelen < twolen)
        return -1;
    if (twolen < onelen)
        return 1;
    return memcmp(one, two, onelen);
}

/* Position of the subtree, or -(insertion position) - 1. */
int subtree_pos(struct cache_tree *it, const char *path, int pathlen)
{
    int lo = 0, hi = it->subtree_nr;
    while (lo < hi) {
        int mi = lo + (hi - lo) / 2;
        struct cache_tree_sub *mdl = it->down[mi];
        int cmp = subtree_name_cmp(path, pathlen, mdl->name, mdl->namelen);
        if (!cmp)
            return mi;
        if (cmp < 0)
            hi = mi;
        else
            lo = mi + 1;
    }
    // The extra -1 keeps "insert at 0" (-1) distinct from "found at 0".
    return -lo - 1;
}

// Relies on the used marks update_one has just set. Survivors move down in their old order, so the
// binary search still works.
void discard_unused_subtrees(struct cache_tree *it)
{
    int dst = 0;
    for (int src = 0; src < it->subtree_nr; src++) {
        struct cache_tree_sub *s = it->down[src];
        if (s->used) {
            it->down[dst++] = s;
        } else {
            cache_tree_free(&s->cache_tree);
            g_free(s);
        }
    }
    it->subtree_nr = dst;
}

/* Entries that cannot form a tree: removed or staged ones, and a name that
 * is also the folder of the next one. */
int verify_cache(IndexCacheEntry **cache, int entries)
{
    for (int i = 0; i < entries; i++) {
        if ((cache[i]->ce_flags & CE_REMOVE) || ce_stage(cache[i]))
            return -1;
    }
    int funny = 0;
    for (int i = 0; i + 1 < entries; i++) {
        const IndexCacheEntry *this_ce = cache[i];
        const IndexCacheEntry *next_ce = cache[i + 1];
        size_t this_len = ce_namelen(this_ce);
        if (this_len < ce_namelen(next_ce) && memcmp(this_ce->name, next_ce->name, this_len) == 0 &&
            next_ce->name[this_len] == '/') {
            // Ten clashes are named; the eleventh prints "..." and ends the scan, which fails
            // either way.
            if (10 < ++funny) {
                fprintf(stderr, "...\n");
                break;
            }
            nimb_warning("You have both %s and %s\n", this_ce->name, next_ce->name);
        }
    }
    return funny ? -1 : 0;
}

bool below_base(const IndexCacheEntry *ce, const char *base, int baselen)
{
    // The strict length test excludes an entry equal to base and keeps memcmp inside the name.
    return ce_namelen(ce) > (size_t) baselen && memcmp(base, ce->name, baselen) == 0;
}

// Returns how many leading entries of cache lie below base, or a negative value. For "a/x", "a/y",
// "b" at the top, the child "a" returns 2, "b" adds 1, and the callback gets 3 entries.
int update_one(const char *repo_id, int version, const char *worktree, struct cache_tree *it,
               IndexCacheEntry **cache, int entries, const char *base, int baselen,
               CommitCB commit_cb)
{
    if (it->entry_count >= 0)
        return it->entry_count;

    for (int i = 0; i < it->subtree_nr; i++)
        it->down[i]->used = 0;

    /* Compute the subtrees first: a folder's object names its subfolders'. */
    int i = 0;
    while (i < entries) {
        const IndexCacheEntry *ce = cache[i];
        if (!below_base(ce, base, baselen))
            break;
        const char *slash = strchr(ce->name + baselen, '/');
        if (!slash) {
            i++;
            continue;
        }
        int sublen = (int) (slash - (ce->name + baselen));
        struct cache_tree_sub *sub = cache_tree_find_subtree(it, ce->name + baselen, sublen, 1);
        // The child's base is the front of this entry's own name, not terminated at baselen: for
        // "a/b/c" with baselen 2 and sublen 1 it is the first 4 bytes, "a/b/".
        int subcnt = update_one(repo_id, version, worktree, sub->cache_tree, cache + i, entries - i,
                                ce->name, baselen + sublen + 1, commit_cb);
        // This node stays at -1 and is retried by a later update, while subtrees already finished
        // keep their counts.
        if (subcnt < 0)
            return subcnt;
        /* A node kept from an earlier update whose count does not fit these
         * entries would stall the walk or run past the array. */
        if (subcnt == 0 || subcnt > entries - i) {
            nimb_warning("Stale cache tree node for %.*s.\n", baselen + sublen, ce->name);
            return -1;
        }
        i += subcnt;
        sub->used = 1;
    }
    discard_unused_subtrees(it);

    // Set before the callback, which receives the node, and put back to -1 if it fails so the
    // folder is not taken as stored.
    it->entry_count = i;
    if (commit_cb(repo_id, version, worktree, it, cache, i, base, baselen) < 0) {
        nimb_warning("save nimbrel dirent failed\n");
        it->entry_count = -1;
        return -1;
    }
    return i;
}

} // namespace

struct cache_tree_sub *cache_tree_find_subtree(struct cache_tree *it, const char *path, int pathlen,
                                               int create)
{
    int pos = subtree_pos(it, path, pathlen);
    if (pos >= 0)
        return it->down[pos];
    if (!create)
        return nullptr;
    pos = -pos - 1;
    if (it->subtree_nr == it->subtree_alloc) {
        // Capacity grows from 0 to 24, then 60.
        it->subtree_alloc = (it->subtree_alloc + 16) * 3 / 2;
        it->down = g_renew(struct cache_tree_sub *, it->down, it->subtree_alloc);
    }
    it->subtree_nr++;
    auto *down = static_cast<struct cache_tree_sub *>(
        g_malloc0(sizeof(struct cache_tree_sub) + pathlen + 1));
    down->cache_tree = cache_tree();
    down->namelen = pathlen;
    memcpy(down->name, path, pathlen);
    down->name[pathlen] = '\0';
    // subtree_nr already counts the new child: inserting at 1 among 3 children moves 4 - 1 - 1 = 2
    // pointers.
    if (pos < it->subtree_nr - 1)
        memmove(it->down + pos + 1, it->down + pos,
                sizeof(struct cache_tree_sub *) * (it->subtree_nr - pos - 1));
    it->down[pos] = down;
    return down;
}

int cache_tree_update(const char *repo_id, int version, const char *worktree, struct cache_tree *it,
                      IndexCacheEntry **cache, int entries, CommitCB commit_cb)
{
    if (verify_cache(cache, entries) < 0)
        return -1;
    int i = update_one(repo_id, version, worktree, it, cache, entries, "", 0, commit_cb);
    return i < 0 ? i : 0;
}
