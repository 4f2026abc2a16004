/* Sync status trees and the table of active paths. See sync-status-tree.h. */
#include "sync-status-tree.h"

#include "log.h"
#include "nimbrel-session.h"
#include "filelock-mgr.h"
#include "repo-mgr.h"
#include "repo-perms.h"

#include <jansson.h>

#include <string.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

const int S_IFDIR_BITS = 0x4000;

bool is_dir_mode(int mode)
{
    return (mode & 0xF000) == S_IFDIR_BITS;
}

SyncStatusDir *dir_new();

void dirent_free(gpointer p)
{
    auto *dirent = static_cast<SyncStatusDirent *>(p);
    if (dirent->subdir) {
        g_hash_table_destroy(dirent->subdir->dirents);
        g_free(dirent->subdir);
    }
    g_free(dirent->name);
    g_free(dirent);
}

SyncStatusDir *dir_new()
{
    auto *dir = g_new0(SyncStatusDir, 1);
    dir->dirents = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, dirent_free);
    return dir;
}

SyncStatusDirent *dirent_new(const std::string &name, int mode)
{
    auto *dirent = g_new0(SyncStatusDirent, 1);
    dirent->name = g_strdup(name.c_str());
    dirent->mode = mode;
    if (is_dir_mode(mode))
        dirent->subdir = dir_new();
    return dirent;
}

/* Components between "/"; empty ones (doubled or outer slashes) dropped. */
std::vector<std::string> split_path(const char *path)
{
    std::vector<std::string> out;
    for (const char *p = path; *p;) {
        const char *end = strchrnul(p, '/');
        if (end > p)
            out.emplace_back(p, end);
        p = *end ? end + 1 : end;
    }
    return out;
}

void del_recursive(SyncStatusDir *dir, const std::vector<std::string> &comps, size_t i)
{
    auto *dirent =
        static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
    if (!dirent)
        return;
    bool last = i + 1 == comps.size();
    if (dirent->subdir) {
        if (!last)
            del_recursive(dirent->subdir, comps, i + 1);
        if (g_hash_table_size(dirent->subdir->dirents) == 0)
            g_hash_table_remove(dir->dirents, comps[i].c_str());
    } else if (last) {
        g_hash_table_remove(dir->dirents, comps[i].c_str());
    }
}

} // namespace

SyncStatusTree *sync_status_tree_new(void)
{
    auto *tree = g_new0(SyncStatusTree, 1);
    tree->root = dir_new();
    return tree;
}

void sync_status_tree_free(SyncStatusTree *tree)
{
    if (!tree)
        return;
    g_hash_table_destroy(tree->root->dirents);
    g_free(tree->root);
    g_free(tree);
}

void sync_status_tree_add(SyncStatusTree *tree, const char *path, int mode)
{
    std::vector<std::string> comps = split_path(path);
    SyncStatusDir *dir = tree->root;
    for (size_t i = 0; i < comps.size(); i++) {
        bool last = i + 1 == comps.size();
        auto *dirent =
            static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
        if (dirent) {
            if (!dirent->subdir || last)
                return;
        } else {
            dirent = dirent_new(comps[i], last ? mode : S_IFDIR_BITS);
            g_hash_table_insert(dir->dirents, g_strdup(comps[i].c_str()), dirent);
            if (last)
                return;
        }
        dir = dirent->subdir;
    }
}

void sync_status_tree_del(SyncStatusTree *tree, const char *path)
{
    std::vector<std::string> comps = split_path(path);
    if (!comps.empty())
        del_recursive(tree->root, comps, 0);
}

gboolean sync_status_tree_exists(SyncStatusTree *tree, const char *path)
{
    std::vector<std::string> comps = split_path(path);
    if (comps.empty())
        return FALSE;
    SyncStatusDir *dir = tree->root;
    for (size_t i = 0; i < comps.size(); i++) {
        bool last = i + 1 == comps.size();
        auto *dirent =
            static_cast<SyncStatusDirent *>(g_hash_table_lookup(dir->dirents, comps[i].c_str()));
        if (!dirent)
            return FALSE;
        if (!dirent->subdir || last)
            return last ? TRUE : FALSE;
        dir = dirent->subdir;
    }
    return FALSE;
}

/* ---- the table of active paths ----
 *
 * DESIGN: one mutex over the table, the records and their trees. Whether the
 * repository manager knows a library is asked before the mutex is taken, so
 * it is never held together with the repository manager's table lock. */

struct ActivePaths {
    NimbrelSession *session;
    std::mutex lock;
    std::unordered_map<std::string, ActivePathsInfo *> repos;
};

namespace
{

ActivePathsInfo *active_paths_info_new()
{
    auto *info = g_new0(ActivePathsInfo, 1);
    info->paths = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    info->syncing_tree = sync_status_tree_new();
    info->synced_tree = sync_status_tree_new();
    return info;
}

void active_paths_info_free(ActivePathsInfo *info)
{
    g_hash_table_destroy(info->paths);
    sync_status_tree_free(info->syncing_tree);
    sync_status_tree_free(info->synced_tree);
    g_free(info);
}

bool repo_known(NimbrelSession *session, const char *repo_id)
{
    return session && session->repo_mgr &&
           nimb_repo_manager_repo_exists(session->repo_mgr, repo_id);
}

} // namespace

ActivePaths *active_paths_new(NimbrelSession *session)
{
    auto *table = new ActivePaths();
    table->session = session;
    return table;
}

void active_paths_free(ActivePaths *table)
{
    if (!table)
        return;
    for (auto &r : table->repos)
        active_paths_info_free(r.second);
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
            r = table->repos.emplace(repo_id, active_paths_info_new()).first;
    }
    ActivePathsInfo *info = r->second;

    gpointer old;
    if (g_hash_table_lookup_extended(info->paths, path, NULL, &old)) {
        int previous = GPOINTER_TO_INT(old);
        if (previous == status)
            return;
        if (previous == SYNC_STATUS_SYNCING)
            sync_status_tree_del(info->syncing_tree, path);
        else if (previous == SYNC_STATUS_SYNCED)
            sync_status_tree_del(info->synced_tree, path);
    }
    g_hash_table_replace(info->paths, g_strdup(path), GINT_TO_POINTER(status));

    if (status == SYNC_STATUS_SYNCING)
        sync_status_tree_add(info->syncing_tree, path, mode);
    else if (status == SYNC_STATUS_SYNCED)
        sync_status_tree_add(info->synced_tree, path, mode);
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
    g_hash_table_remove(r->second->paths, path);
    sync_status_tree_del(r->second->syncing_tree, path);
    sync_status_tree_del(r->second->synced_tree, path);
}

void active_paths_remove_info(ActivePaths *table, const char *repo_id)
{
    std::lock_guard<std::mutex> lock(table->lock);
    auto r = table->repos.find(repo_id);
    if (r == table->repos.end())
        return;
    active_paths_info_free(r->second);
    table->repos.erase(r);
}

PathSyncStatus active_paths_lookup(ActivePaths *table, const char *repo_id, const char *path,
                                   gboolean is_dir)
{
    std::lock_guard<std::mutex> lock(table->lock);
    auto r = table->repos.find(repo_id);
    if (r == table->repos.end())
        return SYNC_STATUS_NONE;
    ActivePathsInfo *info = r->second;
    gpointer v;
    if (g_hash_table_lookup_extended(info->paths, path, NULL, &v))
        return (PathSyncStatus) GPOINTER_TO_INT(v);
    if (!is_dir)
        return SYNC_STATUS_NONE;
    if (sync_status_tree_exists(info->syncing_tree, path))
        return SYNC_STATUS_SYNCING;
    if (sync_status_tree_exists(info->synced_tree, path))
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

char *active_paths_list_json(ActivePaths *table)
{
    json_t *array = json_array();
    {
        std::lock_guard<std::mutex> lock(table->lock);
        for (auto &r : table->repos) {
            json_t *paths = json_array();
            GHashTableIter iter;
            gpointer key, value;
            g_hash_table_iter_init(&iter, r.second->paths);
            while (g_hash_table_iter_next(&iter, &key, &value)) {
                json_t *entry = json_object();
                json_object_set_new(entry, "path", json_string(static_cast<char *>(key)));
                json_object_set_new(entry, "status",
                                    json_string(path_sync_status_to_str(GPOINTER_TO_INT(value))));
                json_array_append_new(paths, entry);
            }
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
        n += g_hash_table_size(r.second->paths);
    return n;
}
