/* Sharded store folders. See sharded-dir.h. */
#include "sharded-dir.h"

#include "log.h"
#include "utils.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

bool sharded_path(char *buf, size_t size, const char *base, const char *sub, const char *id)
{
    if (!base || !id || strlen(id) < 3)
        return false;
    int n = sub ? snprintf(buf, size, "%s/%s/%.2s/%s", base, sub, id, id + 2)
                : snprintf(buf, size, "%s/%.2s/%s", base, id, id + 2);
    return n > 0 && (size_t) n < size;
}

bool sharded_make_parent(const char *path, char *parent_out, size_t size)
{
    const char *slash = strrchr(path, '/');
    size_t len = slash ? (size_t) (slash - path) : 0;
    if (len == 0 || len >= size) {
        errno = ENAMETOOLONG;
        if (size)
            parent_out[0] = '\0';
        return false;
    }
    memcpy(parent_out, path, len);
    parent_out[len] = '\0';
    if (checkdir(parent_out) == 0)
        return true;
    return checkdir_with_mkdir(parent_out) == 0;
}

static bool is_shard_name(const char *name)
{
    return strlen(name) == 2 && g_ascii_isxdigit(name[0]) && g_ascii_isxdigit(name[1]) &&
           !g_ascii_isupper(name[0]) && !g_ascii_isupper(name[1]);
}

void sharded_walk(const char *folder, const char *kind, const std::function<bool(const char *)> &fn)
{
    GDir *dir = g_dir_open(folder, 0, NULL);
    if (!dir)
        return;

    const char *name1;
    bool go_on = true;
    while (go_on && (name1 = g_dir_read_name(dir)) != NULL) {
        if (!is_shard_name(name1))
            continue;
        std::string shard = std::string(folder) + "/" + name1;
        GDir *sub = g_dir_open(shard.c_str(), 0, NULL);
        if (!sub) {
            nimb_warning("Failed to open %s dir %s.\n", kind, shard.c_str());
            continue;
        }
        const char *name2;
        while ((name2 = g_dir_read_name(sub)) != NULL) {
            std::string id = std::string(name1) + name2;
            /* A leftover temporary file ("<rest>.XXXXXX") is not an object. */
            if (!is_object_id_valid(id.c_str()))
                continue;
            if (!fn(id.c_str())) {
                go_on = false;
                break;
            }
        }
        g_dir_close(sub);
    }
    g_dir_close(dir);
}

int sharded_link(const char *src, const char *dst)
{
    if (link(src, dst) == 0)
        return 0;
    if (errno == EEXIST)
        return -1;
    nimb_warning("Failed to link %s to %s: %s.\n", src, dst, strerror(errno));
    return -1;
}

static bool remove_shard(const char *shard)
{
    GDir *dir = g_dir_open(shard, 0, NULL);
    if (!dir)
        return false;
    const char *name;
    while ((name = g_dir_read_name(dir)) != NULL) {
        std::string path = std::string(shard) + "/" + name;
        nimb_util_unlink(path.c_str());
    }
    g_dir_close(dir);
    nimb_util_rmdir(shard);
    return true;
}

int sharded_remove_store(const char *base, const char *store_id, const char *kind)
{
    /* The id becomes a folder name below `base`: anything but a library id
     * could name the whole store or a folder outside it. */
    if (!is_uuid_valid(store_id)) {
        nimb_warning("Refusing to remove %s store of invalid id %s.\n", kind,
                     store_id ? store_id : "(null)");
        return -1;
    }
    std::string folder = std::string(base) + "/" + store_id;
    GDir *dir = g_dir_open(folder.c_str(), 0, NULL);
    if (!dir)
        return 0;
    const char *name;
    int ret = 0;
    while ((name = g_dir_read_name(dir)) != NULL) {
        std::string shard = folder + "/" + name;
        if (!remove_shard(shard.c_str())) {
            nimb_warning("Failed to open %s dir %s.\n", kind, shard.c_str());
            ret = -1;
            break;
        }
    }
    g_dir_close(dir);
    if (ret == 0)
        nimb_util_rmdir(folder.c_str());
    return ret;
}
