/* Sync status trees and the table of active paths. See sync-status-tree.h. */
#include "sync-status-tree.h"

#include "log.h"
#include "session-record.h"
#include "filelock-mgr.h"
#include "repo-mgr.h"
#include "repo-perms.h"

#include <jansson.h>

#include <stddef.h>
#include <string.h>
#include <sys/mman.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{

const int S_IFDIR_BITS = 0x4000;

bool is_dir_mode(int mode)
{
    return (mode & 0xF000) == S_IFDIR_BITS;
}

/* ---- the paths of a library, one node per path component ----
 *
 * DESIGN: a library of 100,000 files reports a status for every file and
 * keeps it while the daemon runs, so each path costs one small node: its
 * name, its parent and what is known of it (the status stored for the path,
 * and whether and how it is in the syncing and the synced tree). Nodes are
 * found by (parent, name) in one open-addressing table per library, so no
 * path is copied and nothing is allocated per component beyond the node.
 * A node goes as soon as nothing is known of it and nothing lies below it.
 * Paths that are not in their plain form ("", a leading, trailing or doubled
 * "/") keep their status in a table of their own, under their text as given,
 * as the trees file them under their non-empty components. */

const int TREE_SYNCING = 0;
const int TREE_SYNCED = 1;

struct PathNode {
    PathNode *parent;      /* NULL at the top */
    guint32 children;      /* nodes whose parent this is */
    guint32 tree_below[2]; /* of those, the ones in each tree */
    guint8 status;         /* stored for this path; SYNC_STATUS_NONE when none */
    guint8 trees;          /* in_tree / folder_in_tree bits */
    char name[];
};

guint8 in_tree_bit(int t)
{
    return (guint8) (1u << (2 * t));
}

guint8 folder_bit(int t)
{
    return (guint8) (2u << (2 * t));
}

bool in_tree(const PathNode *n, int t)
{
    return n->trees & in_tree_bit(t);
}

bool folder_in_tree(const PathNode *n, int t)
{
    return n->trees & folder_bit(t);
}

/* One component of a path: [p, p + len). */
struct Comp {
    const char *p;
    size_t len;
};

/* The next non-empty component between "/" from *rest on; false at the end.
 * *rest moves past it. */
bool next_comp(const char **rest, Comp *c)
{
    const char *p = *rest;
    while (*p == '/')
        p++;
    if (!*p)
        return false;
    const char *end = strchrnul(p, '/');
    *c = Comp{p, (size_t) (end - p)};
    *rest = end;
    return true;
}

/* Whether no component follows. */
bool at_end(const char *rest)
{
    while (*rest == '/')
        rest++;
    return !*rest;
}

/* Whether the path is in its plain form: components joined by single "/". */
bool plain_path(const char *path)
{
    if (!*path || *path == '/')
        return false;
    for (const char *p = path; *p; p++) {
        if (*p == '/' && (p[1] == '/' || p[1] == '\0'))
            return false;
    }
    return true;
}

/* The nodes of one trie, in blocks of their own rather than one allocation
 * each: a library keeps its nodes while the daemon runs, and spread among
 * the allocator's arenas between the short-lived allocations of the commits
 * and transfers that made them, they would keep those arenas' pages from
 * going back to the system. Sizes are rounded to 8 bytes; a freed node is
 * kept for the next one of its size. */
class NodePool
{
public:
    NodePool() = default;
    ~NodePool()
    {
        for (void *block : blocks_)
            munmap(block, BLOCK_SIZE);
    }
    NodePool(const NodePool &) = delete;
    NodePool &operator=(const NodePool &) = delete;

    void *alloc(size_t size)
    {
        size_t units = (size + 7) / 8;
        if (units > MAX_UNITS)
            return g_malloc0(size);
        if (units < free_.size() && free_[units]) {
            void *p = free_[units];
            free_[units] = *static_cast<void **>(p);
            memset(p, 0, units * 8);
            return p;
        }
        if (blocks_.empty() || used_ + units * 8 > BLOCK_SIZE) {
            /* Mapped on their own, never from an arena of the allocator
             * (which would place blocks this large there once larger ones
             * were freed). */
            void *block =
                mmap(NULL, BLOCK_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED)
                g_error("%s(%d): Out of memory for path statuses.\n", NIMB_FILE, __LINE__);
            blocks_.push_back(block);
            used_ = 0;
        }
        void *p = static_cast<char *>(blocks_.back()) + used_;
        used_ += units * 8;
        memset(p, 0, units * 8);
        return p;
    }

    /* Whether nodes of this size come from the blocks (the others are
     * allocated one by one and must each be released). */
    static bool pooled(size_t size) { return (size + 7) / 8 <= MAX_UNITS; }

    void release(void *p, size_t size)
    {
        size_t units = (size + 7) / 8;
        if (units > MAX_UNITS) {
            g_free(p);
            return;
        }
        if (free_.size() <= units)
            free_.resize(units + 1, nullptr);
        *static_cast<void **>(p) = free_[units];
        free_[units] = p;
    }

private:
    static constexpr size_t BLOCK_SIZE = 256 * 1024;
    static constexpr size_t MAX_UNITS = 64; /* longer names: one allocation each */

    std::vector<void *> blocks_;
    size_t used_ = 0;
    std::vector<void *> free_; /* by size in 8-byte units; linked through the nodes */
};

size_t node_size(size_t name_len)
{
    return offsetof(PathNode, name) + name_len + 1;
}

/* Nodes by (parent, name): linear probing over slots, each with 16 bits of
 * the hash beside it so that a probe reads a node only when those agree. */
class PathTrie
{
public:
    PathTrie() = default;
    ~PathTrie()
    {
        /* The pool frees its blocks; nodes with the longest names were
         * allocated on their own. */
        for (PathNode *n : slots_)
            if (n && !NodePool::pooled(node_size(strlen(n->name))))
                pool_.release(n, node_size(strlen(n->name)));
    }
    PathTrie(const PathTrie &) = delete;
    PathTrie &operator=(const PathTrie &) = delete;

    PathNode *find(const PathNode *parent, const Comp &c) const
    {
        if (slots_.empty())
            return nullptr;
        size_t h = hash(parent, c), mask = slots_.size() - 1;
        guint16 t = tag(h);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            PathNode *n = slots_[i];
            if (!n)
                return nullptr;
            if (tags_[i] == t && n->parent == parent && strncmp(n->name, c.p, c.len) == 0 &&
                n->name[c.len] == '\0')
                return n;
        }
    }

    /* The node, made when missing. */
    PathNode *get(PathNode *parent, const Comp &c)
    {
        PathNode *n = find(parent, c);
        if (n)
            return n;
        /* Up to 7 in 8 slots in use: the tags keep long probes cheap, and a
         * library's table is its largest part after the nodes. */
        if ((used_ + 1) * 8 > slots_.size() * 7)
            resize(slots_.empty() ? 16 : slots_.size() * 2);
        n = static_cast<PathNode *>(pool_.alloc(node_size(c.len)));
        n->parent = parent;
        memcpy(n->name, c.p, c.len);
        n->name[c.len] = '\0';
        place(n, hash(parent, c));
        used_++;
        if (parent)
            parent->children++;
        return n;
    }

    /* The node of a plain path, or NULL; with `make`, made when missing. */
    PathNode *path_node(const char *path, bool make)
    {
        PathNode *n = nullptr;
        Comp c;
        for (const char *rest = path; next_comp(&rest, &c);) {
            n = make ? get(n, c) : find(n, c);
            if (!n)
                return nullptr;
        }
        return n;
    }

    /* Frees the node, and the nodes above it, while nothing is known of them
     * and nothing lies below them. */
    void release(PathNode *n)
    {
        while (n && n->status == SYNC_STATUS_NONE && n->trees == 0 && n->children == 0) {
            PathNode *parent = n->parent;
            erase(n);
            pool_.release(n, node_size(strlen(n->name)));
            if (parent)
                parent->children--;
            n = parent;
        }
        if (used_ * 8 < slots_.size() && slots_.size() > 16)
            resize(slots_.size() / 2);
    }

    template <typename F> void for_each(F f) const
    {
        for (PathNode *n : slots_)
            if (n)
                f(n);
    }

private:
    static size_t hash(const PathNode *parent, const Comp &c)
    {
        size_t h = std::hash<std::string_view>()(std::string_view(c.p, c.len));
        return h ^ ((reinterpret_cast<uintptr_t>(parent) >> 4) * 0x9E3779B97F4A7C15ull);
    }
    static size_t hash(const PathNode *n)
    {
        return hash(n->parent, Comp{n->name, strlen(n->name)});
    }
    static guint16 tag(size_t h) { return (guint16) (h >> 48); }

    void place(PathNode *n, size_t h)
    {
        size_t mask = slots_.size() - 1;
        size_t i = h & mask;
        while (slots_[i])
            i = (i + 1) & mask;
        slots_[i] = n;
        tags_[i] = tag(h);
    }

    void resize(size_t size)
    {
        std::vector<PathNode *> old(size, nullptr);
        old.swap(slots_);
        tags_.assign(size, 0);
        for (PathNode *n : old)
            if (n)
                place(n, hash(n));
    }

    /* Linear probing: the entries after the hole that may no longer be
     * reached move back into it. */
    void erase(PathNode *n)
    {
        size_t mask = slots_.size() - 1;
        size_t i = hash(n) & mask;
        while (slots_[i] != n)
            i = (i + 1) & mask;
        slots_[i] = nullptr;
        used_--;
        for (size_t j = (i + 1) & mask; slots_[j]; j = (j + 1) & mask) {
            size_t home = hash(slots_[j]) & mask;
            bool reachable = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (reachable)
                continue;
            slots_[i] = slots_[j];
            tags_[i] = tags_[j];
            slots_[j] = nullptr;
            i = j;
        }
    }

    NodePool pool_;
    std::vector<PathNode *> slots_;
    std::vector<guint16> tags_;
    size_t used_ = 0;
};

/* The tree operations of the header, on tree t of a trie. */

void tree_add(PathTrie &trie, int t, const char *path, int mode)
{
    PathNode *parent = nullptr;
    Comp c;
    for (const char *rest = path; next_comp(&rest, &c);) {
        bool last = at_end(rest);
        PathNode *n = trie.get(parent, c);
        if (in_tree(n, t)) {
            if (!folder_in_tree(n, t) || last)
                return;
        } else {
            n->trees |= in_tree_bit(t);
            if (!last || is_dir_mode(mode))
                n->trees |= folder_bit(t);
            if (parent)
                parent->tree_below[t]++;
            if (last)
                return;
        }
        parent = n;
    }
}

void tree_remove_node(PathTrie &trie, int t, PathNode *n)
{
    n->trees &= (guint8) ~(in_tree_bit(t) | folder_bit(t));
    if (n->parent)
        n->parent->tree_below[t]--;
    trie.release(n);
}

/* Deletes the path that continues at `rest` below `parent`. */
void tree_del_below(PathTrie &trie, int t, PathNode *parent, const char *rest)
{
    Comp c;
    if (!next_comp(&rest, &c))
        return;
    PathNode *n = trie.find(parent, c);
    if (!n || !in_tree(n, t))
        return;
    bool last = at_end(rest);
    if (folder_in_tree(n, t)) {
        /* n stays while it is in the tree, so the walk below cannot free it. */
        if (!last)
            tree_del_below(trie, t, n, rest);
        if (n->tree_below[t] == 0)
            tree_remove_node(trie, t, n);
    } else if (last) {
        tree_remove_node(trie, t, n);
    }
}

void tree_del(PathTrie &trie, int t, const char *path)
{
    tree_del_below(trie, t, nullptr, path);
}

bool tree_exists(const PathTrie &trie, int t, const char *path)
{
    const PathNode *parent = nullptr;
    Comp c;
    for (const char *rest = path; next_comp(&rest, &c);) {
        bool last = at_end(rest);
        const PathNode *n = trie.find(parent, c);
        if (!n || !in_tree(n, t))
            return false;
        if (!folder_in_tree(n, t) || last)
            return last;
        parent = n;
    }
    return false;
}

} // namespace

/* A standalone tree is a trie of which only the syncing tree is used. */
struct SyncStatusTree {
    PathTrie trie;
};

SyncStatusTree *sync_status_tree_new(void)
{
    return new SyncStatusTree();
}

void sync_status_tree_free(SyncStatusTree *tree)
{
    delete tree;
}

void sync_status_tree_add(SyncStatusTree *tree, const char *path, int mode)
{
    tree_add(tree->trie, TREE_SYNCING, path, mode);
}

void sync_status_tree_del(SyncStatusTree *tree, const char *path)
{
    tree_del(tree->trie, TREE_SYNCING, path);
}

gboolean sync_status_tree_exists(SyncStatusTree *tree, const char *path)
{
    return tree_exists(tree->trie, TREE_SYNCING, path);
}

/* ---- the table of active paths ----
 *
 * DESIGN: one mutex over the table, the records and their tries. Whether the
 * repository manager knows a library is asked before the mutex is taken, so
 * it is never held together with the repository manager's table lock. */

namespace
{

/* One library's reported statuses and its two trees. */
struct ActivePathsInfo {
    PathTrie trie;
    std::unordered_map<std::string, guint8> odd_paths; /* statuses of paths not in plain form */
    guint n_paths = 0;

    guint8 status_of(const char *path)
    {
        if (!plain_path(path)) {
            auto it = odd_paths.find(path);
            return it == odd_paths.end() ? (guint8) SYNC_STATUS_NONE : it->second;
        }
        PathNode *n = trie.path_node(path, false);
        return n ? n->status : (guint8) SYNC_STATUS_NONE;
    }
};

bool repo_known(NimbrelSession *session, const char *repo_id)
{
    return session && session->repo_mgr &&
           nimb_repo_manager_repo_exists(session->repo_mgr, repo_id);
}

} // namespace

struct ActivePaths {
    NimbrelSession *session;
    std::mutex lock;
    /* std::less<> finds a library by its id without copying it. */
    std::map<std::string, std::unique_ptr<ActivePathsInfo>, std::less<>> repos;
};

ActivePaths *active_paths_new(NimbrelSession *session)
{
    auto *table = new ActivePaths();
    table->session = session;
    return table;
}

void active_paths_free(ActivePaths *table)
{
    delete table;
}

void active_paths_update(ActivePaths *table, const char *repo_id, const char *path, int mode,
                         int status)
{
    if (!repo_id || !path) {
        nimb_warning("BUG: empty repo_id or path.\n");
        return;
    }
    if (status <= SYNC_STATUS_NONE || status >= N_SYNC_STATUS) {
        nimb_warning("BUG: invalid sync status %d.\n", status);
        return;
    }

    std::unique_lock<std::mutex> lock(table->lock);
    auto r = table->repos.find(repo_id);
    if (r == table->repos.end()) {
        lock.unlock();
        if (!repo_known(table->session, repo_id))
            return;
        lock.lock();
        r = table->repos.find(repo_id);
        if (r == table->repos.end())
            r = table->repos.emplace(repo_id, std::make_unique<ActivePathsInfo>()).first;
    }
    ActivePathsInfo *info = r->second.get();

    guint8 previous;
    if (plain_path(path)) {
        /* The node keeps a status from here on, so no tree change frees it. */
        PathNode *n = info->trie.path_node(path, true);
        previous = n->status;
        n->status = (guint8) status;
    } else {
        guint8 &slot = info->odd_paths[path];
        previous = slot;
        slot = (guint8) status;
    }
    if (previous == status)
        return;
    if (previous == SYNC_STATUS_NONE)
        info->n_paths++;
    else if (previous == SYNC_STATUS_SYNCING)
        tree_del(info->trie, TREE_SYNCING, path);
    else if (previous == SYNC_STATUS_SYNCED)
        tree_del(info->trie, TREE_SYNCED, path);

    if (status == SYNC_STATUS_SYNCING)
        tree_add(info->trie, TREE_SYNCING, path, mode);
    else if (status == SYNC_STATUS_SYNCED)
        tree_add(info->trie, TREE_SYNCED, path, mode);
}

void active_paths_delete(ActivePaths *table, const char *repo_id, const char *path)
{
    if (!repo_id || !path) {
        nimb_warning("BUG: empty repo_id or path.\n");
        return;
    }
    std::lock_guard<std::mutex> lock(table->lock);
    auto r = table->repos.find(repo_id);
    if (r == table->repos.end())
        return;
    ActivePathsInfo *info = r->second.get();
    tree_del(info->trie, TREE_SYNCING, path);
    tree_del(info->trie, TREE_SYNCED, path);
    /* Looked up after the trees let go of it: they may have freed its node. */
    if (plain_path(path)) {
        PathNode *n = info->trie.path_node(path, false);
        if (n && n->status != SYNC_STATUS_NONE) {
            n->status = SYNC_STATUS_NONE;
            info->n_paths--;
            info->trie.release(n);
        }
    } else if (info->odd_paths.erase(path) > 0) {
        info->n_paths--;
    }
}

void active_paths_remove_info(ActivePaths *table, const char *repo_id)
{
    std::unique_ptr<ActivePathsInfo> gone;
    {
        std::lock_guard<std::mutex> lock(table->lock);
        auto r = table->repos.find(repo_id);
        if (r == table->repos.end())
            return;
        gone = std::move(r->second);
        table->repos.erase(r);
    }
    /* Freed outside the mutex: a large library has many nodes. */
}

PathSyncStatus active_paths_lookup(ActivePaths *table, const char *repo_id, const char *path,
                                   gboolean is_dir)
{
    std::lock_guard<std::mutex> lock(table->lock);
    auto r = table->repos.find(repo_id);
    if (r == table->repos.end())
        return SYNC_STATUS_NONE;
    ActivePathsInfo *info = r->second.get();
    guint8 status = info->status_of(path);
    if (status != SYNC_STATUS_NONE)
        return (PathSyncStatus) status;
    if (!is_dir)
        return SYNC_STATUS_NONE;
    if (tree_exists(info->trie, TREE_SYNCING, path))
        return SYNC_STATUS_SYNCING;
    if (tree_exists(info->trie, TREE_SYNCED, path))
        return SYNC_STATUS_SYNCED;
    return SYNC_STATUS_NONE;
}

const char *path_sync_status_to_str(int status)
{
    static const char *const words[N_SYNC_STATUS] = {
        "none",   "syncing",  "error",  "ignored",      "synced",
        "paused", "readonly", "locked", "locked_by_me",
    };
    if (status < 0 || status >= N_SYNC_STATUS)
        return NULL;
    return words[status];
}

namespace
{

/* The root of a library: its syncing as a whole. */
PathSyncStatus root_status(NimbrelSession *session, const char *repo_id, const PathSyncFacts &facts)
{
    if (facts.error_latched)
        return SYNC_STATUS_ERROR;
    NimbRepo *repo = session && session->repo_mgr
                         ? nimb_repo_manager_get_repo(session->repo_mgr, repo_id)
                         : NULL;
    if (!repo)
        return SYNC_STATUS_NONE;
    RepoRef held(repo);
    if (!repo->auto_sync || !facts.auto_sync_enabled)
        return SYNC_STATUS_PAUSED;
    if (facts.in_sync && facts.task_transferring)
        return SYNC_STATUS_SYNCING;
    if (!facts.in_sync && !facts.head_known)
        return SYNC_STATUS_NONE;
    return repo->is_readonly ? SYNC_STATUS_READONLY : SYNC_STATUS_SYNCED;
}

/* A synced path, refined by what the user may do with it. */
PathSyncStatus synced_status(NimbrelSession *session, const char *repo_id, const char *path)
{
    if (!session || !session->repo_mgr)
        return SYNC_STATUS_SYNCED;
    if (!nimb_repo_manager_is_path_writable(session->repo_mgr, repo_id, path))
        return SYNC_STATUS_READONLY;
    if (session->filelock_mgr) {
        if (nimb_filelock_manager_is_file_locked_by_me(session->filelock_mgr, repo_id, path))
            return SYNC_STATUS_LOCKED_BY_ME;
        if (nimb_filelock_manager_is_file_locked(session->filelock_mgr, repo_id, path))
            return SYNC_STATUS_LOCKED;
    }
    return SYNC_STATUS_SYNCED;
}

} // namespace

char *active_paths_get_status_word(ActivePaths *table, const char *repo_id, const char *path,
                                   gboolean is_dir, const PathSyncFacts *facts)
{
    if (!repo_id || !path) {
        nimb_warning("BUG: empty repo_id or path.\n");
        return NULL;
    }
    PathSyncStatus status;
    if (*path == '\0') {
        status = root_status(table->session, repo_id, *facts);
    } else if (facts->error_latched) {
        status = SYNC_STATUS_NONE;
    } else {
        /* The lookup takes and releases the table's mutex; the permission
         * and lock checks below take other locks. */
        status = active_paths_lookup(table, repo_id, path, is_dir);
        if (status == SYNC_STATUS_SYNCED)
            status = synced_status(table->session, repo_id, path);
    }
    return g_strdup(path_sync_status_to_str(status));
}

namespace
{

/* The plain path of a node, from its components. */
std::string node_path(const PathNode *n)
{
    std::vector<const PathNode *> up;
    for (; n; n = n->parent)
        up.push_back(n);
    std::string path;
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->name;
    }
    return path;
}

json_t *path_entry(const char *path, int status)
{
    json_t *entry = json_object();
    json_object_set_new(entry, "path", json_string(path));
    json_object_set_new(entry, "status", json_string(path_sync_status_to_str(status)));
    return entry;
}

} // namespace

char *active_paths_list_json(ActivePaths *table)
{
    json_t *array = json_array();
    {
        std::lock_guard<std::mutex> lock(table->lock);
        for (auto &r : table->repos) {
            json_t *paths = json_array();
            r.second->trie.for_each([paths](const PathNode *n) {
                if (n->status != SYNC_STATUS_NONE)
                    json_array_append_new(paths, path_entry(node_path(n).c_str(), n->status));
            });
            for (auto &odd : r.second->odd_paths)
                json_array_append_new(paths, path_entry(odd.first.c_str(), odd.second));
            json_t *repo = json_object();
            json_object_set_new(repo, "repo_id", json_string(r.first.c_str()));
            json_object_set_new(repo, "paths", paths);
            json_array_append_new(array, repo);
        }
    }
    char *text = json_dumps(array, JSON_INDENT(4));
    json_decref(array);
    if (!text) {
        nimb_warning("Failed to convert active paths to json\n");
        return NULL;
    }
    /* json_dumps allocates with malloc; hand out GLib memory. */
    char *out = g_strdup(text);
    free(text);
    return out;
}

guint active_paths_number(ActivePaths *table)
{
    std::lock_guard<std::mutex> lock(table->lock);
    guint n = 0;
    for (auto &r : table->repos)
        n += r.second->n_paths;
    return n;
}
