/* Flushing the stores' file systems. See store-flush.h. */
#include "store-flush.h"

#include "log.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace
{

/* One flush of the file system that holds the open folder `fd`. */
int flush_file_system(int fd)
{
#ifdef __linux__
    if (syncfs(fd) == 0)
        return 0;
    if (errno != ENOSYS)
        return -1;
#endif
    /* Without a per-file-system flush: everything, then the device's cache
     * where the platform can ask for it. */
    sync();
#ifdef F_FULLFSYNC
    return fcntl(fd, F_FULLFSYNC);
#else
    return fsync(fd);
#endif
}

} // namespace

int nimb_store_flush(const char *const *folders, int n_folders)
{
    std::set<dev_t> flushed;
    for (int i = 0; i < n_folders; i++) {
        int fd = open(folders[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            nimb_warning("Failed to open %s for flushing: %s.\n", folders[i], strerror(errno));
            return -1;
        }
        struct stat st;
        int rc = fstat(fd, &st);
        if (rc == 0 && flushed.insert(st.st_dev).second)
            rc = flush_file_system(fd);
        int err = errno;
        close(fd);
        if (rc < 0) {
            nimb_warning("Failed to flush the file system of %s: %s.\n", folders[i], strerror(err));
            return -1;
        }
    }
    return 0;
}
