/* File-system wrappers. See fs-util.h. */
#include "fs-util.h"
#include "exact-io.h"
#include "log-macros.h"
#include "nimb-fs.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <string>

// Forwards file operations to the nimb_fs layer and builds file copies and folder sizes on top of
// them. copy_file opens both ends through these wrappers and hands them to copy_fd, which moves
// the bytes with readn and writen and takes over the input descriptor. nimb_util_open passes mode
// 0, so creating a file belongs to nimb_util_create, which carries the permission bits. The folder
// size is a separate recursive walk that uses GLib and stat() directly.
int nimb_util_open(const char *path, int flags)
{
    return nimb_fs_open(path, flags, 0);
}

int nimb_util_create(const char *path, int flags, int mode)
{
    return nimb_fs_open(path, flags, mode);
}

DIR *nimb_util_opendir(const char *path)
{
    int fd = nimb_fs_open(path, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0)
        return NULL;
    // On success the stream owns fd and closedir() closes it. On failure fd is still ours, and
    // errno is saved because close() may overwrite it.
    DIR *dir = fdopendir(fd);
    if (!dir) {
        int err = errno;
        close(fd);
        errno = err;
    }
    return dir;
}

int nimb_util_unlink(const char *path)
{
    return nimb_fs_unlink(path);
}

int nimb_util_rmdir(const char *path)
{
    return nimb_fs_rmdir(path);
}

int nimb_util_mkdir(const char *path, int mode)
{
    return nimb_fs_mkdir(path, mode);
}

int nimb_util_rename(const char *oldpath, const char *newpath)
{
    return nimb_fs_rename(oldpath, newpath);
}

// Only a result of 1 counts as present, so a lookup that fails reads as FALSE.
gboolean nimb_util_exists(const char *path)
{
    return nimb_fs_exists(path) == 1;
}

int nimb_stat(const char *path, struct stat *st)
{
    return nimb_fs_stat(path, st);
}

int nimb_lstat(const char *path, struct stat *st)
{
    return nimb_fs_lstat(path, st);
}

int nimb_fstat(int fd, struct stat *st)
{
    return nimb_fs_fstat(fd, st);
}

gint64 nimb_util_lseek(int fd, gint64 offset, int whence)
{
    return nimb_fs_lseek(fd, offset, whence);
}

int nimb_set_file_time(const char *path, guint64 mtime)
{
    // The stat result is not used; the call makes a missing or unreachable path fail here with a
    // logged reason.
    struct stat st;
    if (nimb_fs_stat(path, &st) < 0) {
        nimb_warning("Failed to stat %s: %s.\n", path, strerror(errno));
        return -1;
    }
    return nimb_fs_set_mtime(path, (int64_t) mtime);
}

ssize_t nimb_getxattr(const char *path, const char *name, void *value, size_t size)
{
    return (ssize_t) nimb_fs_getxattr(path, name, value, size);
}

int nimb_setxattr(const char *path, const char *name, const void *value, size_t size)
{
    return nimb_fs_setxattr(path, name, value, size);
}

int nimb_removexattr(const char *path, const char *name)
{
    return nimb_fs_removexattr(path, name);
}

// Copies from the current offset of ifd to its end. ifd is closed on success and on failure, so
// the caller must not close it again; ofd stays open and belongs to the caller.
int copy_fd(int ifd, int ofd)
{
    char buf[8192];
    int ret = 0;
    for (;;) {
        ssize_t n = readn(ifd, buf, sizeof(buf));
        if (n < 0) {
            ret = -1;
            break;
        }
        if (n == 0)
            break;
        if (writen(ofd, buf, (size_t) n) != n) {
            ret = -1;
            break;
        }
        // readn comes back short only at the end of input, so no further read is needed: 10000
        // bytes move as 8192, then 1808, and the loop stops.
        if ((size_t) n < sizeof(buf))
            break;
    }
    close(ifd);
    return ret;
}

int copy_file(const char *dst, const char *src, int mode)
{
    int ifd = nimb_util_open(src, O_RDONLY);
    if (ifd < 0)
        return -1;
    // O_EXCL keeps an existing dst from being overwritten. That case returns 0 with the file
    // untouched, so success means that dst exists, not that its content came from src.
    int ofd = nimb_util_create(dst, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (ofd < 0) {
        int err = errno;
        close(ifd);
        return err == EEXIST ? 0 : -1;
    }
    int ret = copy_fd(ifd, ofd);
    // Some file systems report a delayed write error only at close(), so its result decides
    // success too.
    if (close(ofd) < 0)
        ret = -1;
    return ret < 0 ? -1 : 0;
}

static GQuark dovel_error_quark(void)
{
    return g_quark_from_static_string("dovel");
}

gint64 dovel_calc_directory_size(const char *path, GError **error)
{
    // A local error is needed because the caller may pass NULL for error, while the message text
    // is read below.
    GError *dir_err = NULL;
    GDir *dir = g_dir_open(path, 0, &dir_err);
    if (!dir) {
        g_set_error(error, dovel_error_quark(), 0, "g_open() dir %s failed:%s\n", path,
                    dir_err->message);
        g_clear_error(&dir_err);
        return -1;
    }
    gint64 total = 0;
    const char *name;
    // g_dir_read_name leaves out "." and "..", so the recursion does not re-enter the same folder
    // or climb to its parent.
    while ((name = g_dir_read_name(dir)) != NULL) {
        std::string full = std::string(path) + "/" + name;
        struct stat st;
        if (stat(full.c_str(), &st) < 0) {
            g_set_error(error, dovel_error_quark(), 0, "failed to stat on %s: %s\n", full.c_str(),
                        strerror(errno));
            total = -1;
            break;
        }
        if (S_ISDIR(st.st_mode)) {
            gint64 sub = dovel_calc_directory_size(full.c_str(), error);
            // The nested call has already filled error, and a GError must not be set twice. The
            // break still reaches g_dir_close, and the partial sum is dropped for -1.
            if (sub < 0) {
                total = -1;
                break;
            }
            total += sub;
        } else if (S_ISREG(st.st_mode)) {
            total += st.st_size;
        }
    }
    g_dir_close(dir);
    return total;
}
