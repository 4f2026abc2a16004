/* Sharded store folders. See sharded-dir.h. */
#include "sharded-dir.h"

#include "log.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

namespace
{

/* Whether unnamed files can be made and linked here: 0 untried, 1 yes, -1 no.
 * The stores live in one data folder, so one answer serves them all. */
std::atomic<int> unnamed_files{0};

bool has_length(const char *path, size_t len)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && (size_t) st.st_size == len;
}

std::string parent_of(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? std::string(path, slash - path) : std::string(".");
}

/* An unnamed file in `dir`, or -1 (errno set). */
int open_unnamed(const std::string &dir)
{
#ifdef O_TMPFILE
    if (unnamed_files.load(std::memory_order_relaxed) < 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    int fd;
    do {
        fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        unnamed_files.store(-1, std::memory_order_relaxed);
    return fd;
#else
    (void) dir;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

/* A stored file starts its way to the disk as soon as it is written, on the
 * thread that wrote it, so that the flush of the unit of work that follows
 * (one syncfs) finds most of the data on its way already. Large files always
 * do. Small ones do only on a thread that asked for it (indexing, see
 * ShardedWritebackAll): on the first commit of 100,000 files of 1-4 KiB
 * (ext4 on a virtual disk) it took the commit from 4.5-5.3 s to 4.2-4.3 s,
 * since the final flush otherwise allocates and writes all of them on one
 * kernel thread, for 10-25% more CPU; a download, whose fs objects are
 * written back by a background flush, spent 0.7 s more CPU per GiB with it
 * and gained nothing. */
const size_t WRITEBACK_FROM = 256 * 1024;

thread_local bool writeback_all = false;

void start_writeback(int fd, size_t len)
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (writeback_all || len >= WRITEBACK_FROM)
        sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); /* a hint: failures change nothing */
#else
    (void) fd;
    (void) len;
#endif
}

/* Gives the unnamed file `fd` the name `to`; -1 with errno (EEXIST when the
 * name is taken). Without /proc the file cannot be named: ENOTSUP. */
int link_unnamed(int fd, const char *to)
{
    char proc[64];
    snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    if (linkat(AT_FDCWD, proc, AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0) {
        unnamed_files.store(1, std::memory_order_relaxed);
        return 0;
    }
    if (errno == ENOENT) {
        unnamed_files.store(-1, std::memory_order_relaxed);
        errno = ENOTSUP;
    }
    return -1;
}

/* Replaces whatever `path` holds by the unnamed file: a fresh name beside
 * it, then a rename over it. */
int replace_with_unnamed(int fd, const char *path)
{
    for (int attempt = 0; attempt < 100; attempt++) {
        char tmp[NIMB_PATH_MAX];
        snprintf(tmp, sizeof(tmp), "%s.%06x", path, g_random_int() & 0xffffff);
        if (link_unnamed(fd, tmp) < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (rename(tmp, path) == 0)
            return 0;
        int err = errno;
        unlink(tmp);
        errno = err;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

/* The named way: "<tmp_prefix>.XXXXXX", written, closed, renamed. */
int store_named(const char *path, const void *data, size_t len, const char *tmp_prefix,
                const char *label)
{
    std::string tmpl = std::string(tmp_prefix ? tmp_prefix : path) + ".XXXXXX";
    int fd = mkostemp(&tmpl[0], O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && checkdir_with_mkdir(parent_of(tmpl.c_str()).c_str()) == 0)
        fd = mkostemp(&tmpl[0], O_CLOEXEC);
    if (fd < 0) {
        nimb_warning("[%s] Failed to open tmp file %s: %s.\n", label, tmpl.c_str(),
                     strerror(errno));
        return -1;
    }
    bool ok = false;
    if (writen(fd, data, len) < 0)
        nimb_warning("[%s] Failed to write %s: %s.\n", label, tmpl.c_str(), strerror(errno));
    else
        ok = true;
    if (close(fd) < 0 && ok) {
        nimb_warning("[%s] Failed to close %s: %s.\n", label, tmpl.c_str(), strerror(errno));
        ok = false;
    }
    if (ok) {
        int rc = rename(tmpl.c_str(), path);
        if (rc < 0 && errno == ENOENT && checkdir_with_mkdir(parent_of(path).c_str()) == 0)
            rc = rename(tmpl.c_str(), path);
        if (rc < 0) {
            nimb_warning("[%s] Failed to rename %s to %s: %s.\n", label, tmpl.c_str(), path,
                         strerror(errno));
            ok = false;
        }
    }
    if (!ok) {
        unlink(tmpl.c_str());
        return -1;
    }
    return 1;
}

} // namespace

ShardedWritebackAll::ShardedWritebackAll() : outer_(writeback_all)
{
    writeback_all = true;
}

ShardedWritebackAll::~ShardedWritebackAll()
{
    writeback_all = outer_;
}

void sharded_store_allow_unnamed(bool allow)
{
    unnamed_files.store(allow ? 0 : -1, std::memory_order_relaxed);
}

int sharded_store_file(const char *path, const void *data, size_t len, const char *tmp_prefix,
                       bool probe_first, const char *label)
{
    if (probe_first && has_length(path, len))
        return 0;

    std::string dir = parent_of(path);
    int fd = open_unnamed(dir);
    if (fd < 0 && errno == ENOENT) {
        if (checkdir_with_mkdir(dir.c_str()) < 0) {
            nimb_warning("[%s] Failed to create folder %s: %s.\n", label, dir.c_str(),
                         strerror(errno));
            return -1;
        }
        fd = open_unnamed(dir);
    }
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return store_named(path, data, len, tmp_prefix, label);
        nimb_warning("[%s] Failed to open tmp file in %s: %s.\n", label, dir.c_str(),
                     strerror(errno));
        return -1;
    }

    int ret = -1;
    bool written = writen(fd, data, len) >= 0;
    if (written)
        start_writeback(fd, len);
    if (!written) {
        nimb_warning("[%s] Failed to write %s: %s.\n", label, path, strerror(errno));
    } else if (link_unnamed(fd, path) == 0) {
        ret = 1;
    } else if (errno == EEXIST) {
        /* Same length: the same content, stored by someone else. Another
         * length: a file cut short by a crash, never to be trusted. */
        if (has_length(path, len))
            ret = 0;
        else if (replace_with_unnamed(fd, path) == 0)
            ret = 1;
        else
            nimb_warning("[%s] Failed to replace %s: %s.\n", label, path, strerror(errno));
    } else if (errno == ENOTSUP) {
        close(fd);
        return store_named(path, data, len, tmp_prefix, label);
    } else {
        nimb_warning("[%s] Failed to link %s: %s.\n", label, path, strerror(errno));
    }
    /* An unnamed file has no name to remove: closing it discards it. */
    if (close(fd) < 0 && ret == 1) {
        nimb_warning("[%s] Failed to close %s: %s.\n", label, path, strerror(errno));
        unlink(path);
        ret = -1;
    }
    return ret;
}
