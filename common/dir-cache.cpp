/* Folder cache of one thread. See dir-cache.h. */
#include "dir-cache.h"

#include <string.h>

#include <string>
#include <unordered_map>

/* A commit that changes files in a few thousand folders of a hundred
 * entries each fits; a larger one parses the rest again. */
#define DIR_CACHE_BYTES (32 * 1024 * 1024)

namespace
{

struct DirCache {
    int depth = 0;
    size_t bytes = 0;
    std::unordered_map<std::string, NimbDir *> dirs;

    ~DirCache()
    {
        for (auto &kv : dirs)
            nimb_dir_free(kv.second);
    }
};

thread_local DirCache *cache = nullptr;

/* Versions 1 and above share one store and one format. */
std::string key_of(const char *repo_id, int version, const char *dir_id)
{
    return std::string(repo_id) + (version > 0 ? "/1/" : "/0/") + dir_id;
}

/* What a folder's copy takes, roughly: the records and their strings. */
size_t footprint(const NimbDir *dir)
{
    size_t n = sizeof(NimbDir) + 64;
    for (GList *p = dir->entries; p; p = p->next) {
        auto *e = static_cast<const NimbDirEntry *>(p->data);
        n += sizeof(NimbDirEntry) + sizeof(GList) + e->name_len + 1 +
             (e->modifier ? strlen(e->modifier) + 1 : 0) + 48;
    }
    return n;
}

NimbDir *copy_dir(const NimbDir *dir, int type)
{
    NimbDir *copy = g_new0(NimbDir, 1);
    copy->type = type;
    copy->version = dir->version;
    memcpy(copy->dir_id, dir->dir_id, sizeof(copy->dir_id));
    GList *entries = nullptr;
    for (GList *p = dir->entries; p; p = p->next)
        entries = g_list_prepend(entries, nimb_dirent_dup(static_cast<NimbDirEntry *>(p->data)));
    copy->entries = g_list_reverse(entries);
    return copy;
}

/* Whether the open cache can keep a folder of `size` bytes under `key`. */
bool has_room(const std::string &key, size_t size)
{
    return cache->bytes + size <= DIR_CACHE_BYTES && !cache->dirs.count(key);
}

void add(std::string key, NimbDir *dir, size_t size)
{
    cache->dirs.emplace(std::move(key), dir);
    cache->bytes += size;
}

} // namespace

extern "C" {

void nimb_dir_cache_begin(void)
{
    if (!cache)
        cache = new DirCache();
    cache->depth++;
}

void nimb_dir_cache_end(void)
{
    g_return_if_fail(cache && cache->depth > 0);
    if (--cache->depth == 0) {
        delete cache;
        cache = nullptr;
    }
}

NimbDir *nimb_dir_cache_lookup(const char *repo_id, int version, const char *dir_id)
{
    if (!cache)
        return NULL;
    auto it = cache->dirs.find(key_of(repo_id, version, dir_id));
    return it == cache->dirs.end() ? NULL : copy_dir(it->second, it->second->type);
}

void nimb_dir_cache_keep(const char *repo_id, int version, const NimbDir *dir)
{
    if (!cache)
        return;
    size_t size = footprint(dir);
    std::string key = key_of(repo_id, version, dir->dir_id);
    /* As read from the store: a folder's type, no stored form. */
    if (has_room(key, size))
        add(std::move(key), copy_dir(dir, NIMB_METADATA_TYPE_DIR), size);
}

void nimb_dir_cache_take(const char *repo_id, int version, NimbDir *dir)
{
    if (!cache) {
        nimb_dir_free(dir);
        return;
    }
    size_t size = footprint(dir);
    std::string key = key_of(repo_id, version, dir->dir_id);
    if (has_room(key, size))
        add(std::move(key), dir, size);
    else
        nimb_dir_free(dir);
}

} // extern "C"
