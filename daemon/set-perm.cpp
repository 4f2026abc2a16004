/* Owner-write permission of work-tree files. See set-perm.h. */
#include "set-perm.h"

#include "log.h"
#include "nimb-fs.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

int nimb_set_path_permission(const char *path, int request)
{
    struct stat st;
    if (nimb_fs_lstat(path, &st) < 0) {
        nimb_warning("Failed to stat %s: %s\n", path, strerror(errno));
        return -1;
    }
    /* chmod would change the link's target, which need not belong to us. */
    if (S_ISLNK(st.st_mode)) {
        nimb_message("Not changing permission of symbolic link %s\n", path);
        return 0;
    }

    int mode = (int) (st.st_mode & 07777);
    if (request == PATH_WRITABLE)
        mode |= S_IWUSR;
    else if (request == PATH_READ_ONLY)
        mode &= ~S_IWUSR;

    if (nimb_fs_chmod(path, mode) < 0) {
        nimb_warning("Failed to chmod %s to %d: %s\n", path, mode, strerror(errno));
        return -1;
    }
    return 0;
}

namespace
{

/* A relative library path that cannot climb out of the folder it is
 * joined to. */
bool is_plain_relative_path(const char *path)
{
    if (!path || *path == '\0' || *path == '/' || strchr(path, '\\'))
        return false;
    const char *p = path;
    for (;;) {
        const char *end = strchrnul(p, '/');
        size_t len = (size_t) (end - p);
        if (len == 0 || (len == 1 && p[0] == '.') || (len == 2 && p[0] == '.' && p[1] == '.'))
            return false;
        if (*end == '\0')
            return true;
        p = end + 1;
    }
}

} // namespace

int nimb_set_wt_path_permission(const char *worktree, const char *path, int request)
{
    if (!worktree || !is_plain_relative_path(path)) {
        nimb_warning("Refusing to change permission of invalid path %s\n", path ? path : "(null)");
        return -1;
    }

    /* Each folder on the way is checked with lstat, so a link planted in the
     * library cannot redirect the change. A missing part means the file is
     * not here (yet): nothing to do. */
    std::string full = worktree;
    const char *p = path;
    for (;;) {
        const char *end = strchrnul(p, '/');
        full.push_back('/');
        full.append(p, (size_t) (end - p));
        if (*end == '\0')
            break;
        struct stat st;
        if (nimb_fs_lstat(full.c_str(), &st) < 0) {
            if (errno == ENOENT)
                return 0;
            nimb_warning("Failed to stat %s: %s\n", full.c_str(), strerror(errno));
            return -1;
        }
        if (!S_ISDIR(st.st_mode)) {
            nimb_warning("Refusing to change permission of %s: %s is not a folder\n", path,
                         full.c_str());
            return -1;
        }
        p = end + 1;
    }

    struct stat st;
    if (nimb_fs_lstat(full.c_str(), &st) < 0 && errno == ENOENT)
        return 0;
    return nimb_set_path_permission(full.c_str(), request);
}
