/* File-system wrappers over the file-system layer (platform/fs/nimb-fs.h),
 * file copies and folder sizes. Any thread; results and errno as the
 * system calls they wrap. */
#ifndef NIMB_FS_UTIL_H
#define NIMB_FS_UTIL_H

#include <dirent.h>
#include <glib.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* File-system wrappers.
 * Paths go through the file-system layer (platform/fs/nimb-fs.h): an existing
 * name is reached in whichever Unicode form it is stored, new names are made
 * in form C. Extended attributes on a file system without them read as absent
 * (-1, ENODATA), remove as a no-op (0) and fail to be set (-1, ENOTSUP). */
int nimb_util_open(const char *path, int flags);
int nimb_util_create(const char *path, int flags, int mode);
/* opendir(3) of an existing folder; closed with closedir(). NULL, errno set. */
DIR *nimb_util_opendir(const char *path);
int nimb_util_unlink(const char *path);
int nimb_util_rmdir(const char *path);
int nimb_util_mkdir(const char *path, int mode);
int nimb_util_rename(const char *oldpath, const char *newpath);
gboolean nimb_util_exists(const char *path);
int nimb_stat(const char *path, struct stat *st);
/* A symbolic link itself is described, never its target. */
int nimb_lstat(const char *path, struct stat *st);
int nimb_fstat(int fd, struct stat *st);
gint64 nimb_util_lseek(int fd, gint64 offset, int whence);
int nimb_set_file_time(const char *path, guint64 mtime);
ssize_t nimb_getxattr(const char *path, const char *name, void *value, size_t size);
int nimb_setxattr(const char *path, const char *name, const void *value, size_t size);
int nimb_removexattr(const char *path, const char *name);
int copy_file(const char *dst, const char *src, int mode);
int copy_fd(int ifd, int ofd);
gint64 dovel_calc_directory_size(const char *path, GError **error);

#ifdef __cplusplus
}
#endif

#endif
