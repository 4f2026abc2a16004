/* Folder-watch layer on Linux inotify. See nimb-watch.h.
 *
 * DESIGN
 * - One inotify descriptor per watcher, non-blocking and close-on-exec; the
 *   caller polls it and reads whatever is waiting. A read takes at most one
 *   64 KiB buffer, so the caller's loop stays responsive to its commands.
 * - Watches carry IN_ONLYDIR (files are never watched) and IN_EXCL_UNLINK
 *   (a file unlinked while still open reports nothing more), and
 *   IN_DONT_FOLLOW unless the caller follows a link on purpose (a library
 *   folder that is itself a link).
 * - ENOSPC (max_user_watches) and ENOMEM are the watch limits; the caller
 *   decides what a library does without watches. */
#include "nimb-watch.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>

struct NimbWatch {
    int fd;
};

namespace
{

const uint32_t WATCH_MASK = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                            IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                            IN_ONLYDIR | IN_EXCL_UNLINK;

/* The one mapping of errno to the layer's results. */
int map_errno(int err)
{
    switch (err) {
    case ENOSPC:
    case ENOMEM:
        return NIMB_WATCH_ERR_LIMIT;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return NIMB_WATCH_ERR_GONE;
    default:
        return NIMB_WATCH_ERR_IO;
    }
}

uint32_t flags_of(uint32_t mask)
{
    uint32_t flags = 0;
    if (mask & IN_CREATE)
        flags |= NIMB_WATCH_CREATED;
    if (mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB))
        flags |= NIMB_WATCH_MODIFIED;
    if (mask & IN_DELETE)
        flags |= NIMB_WATCH_DELETED;
    if (mask & IN_MOVED_FROM)
        flags |= NIMB_WATCH_MOVED_FROM;
    if (mask & IN_MOVED_TO)
        flags |= NIMB_WATCH_MOVED_TO;
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF))
        flags |= NIMB_WATCH_SELF_GONE;
    if (mask & IN_IGNORED)
        flags |= NIMB_WATCH_GONE;
    if (mask & IN_Q_OVERFLOW)
        flags |= NIMB_WATCH_OVERFLOW;
    if (mask & IN_ISDIR)
        flags |= NIMB_WATCH_IS_DIR;
    return flags;
}

int system_add(NimbWatch *watch, const char *path, int follow_link)
{
    uint32_t mask = WATCH_MASK | (follow_link ? 0 : IN_DONT_FOLLOW);
    int wd;
    do {
        wd = inotify_add_watch(watch->fd, path, mask);
    } while (wd < 0 && errno == EINTR);
    return wd < 0 ? map_errno(errno) : wd;
}

int system_remove(NimbWatch *watch, int id)
{
    int rc;
    do {
        rc = inotify_rm_watch(watch->fd, id);
    } while (rc < 0 && errno == EINTR);
    return rc < 0 ? map_errno(errno) : 0;
}

int system_read(NimbWatch *watch, NimbWatchEventFunc func, void *data)
{
    alignas(struct inotify_event) char buf[65536];
    ssize_t n;
    do {
        n = read(watch->fd, buf, sizeof(buf));
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno == EAGAIN ? 0 : map_errno(errno);

    int count = 0;
    for (char *p = buf; p + sizeof(struct inotify_event) <= buf + n;) {
        auto *ie = reinterpret_cast<struct inotify_event *>(p);
        NimbWatchEvent ev;
        ev.id = ie->wd;
        ev.flags = flags_of(ie->mask);
        ev.cookie = ie->cookie;
        ev.name = ie->len ? ie->name : "";
        func(&ev, data);
        count++;
        p += sizeof(struct inotify_event) + ie->len;
    }
    return count;
}

const NimbWatchOps SYSTEM_OPS = {system_add, system_remove, system_read};
std::atomic<const NimbWatchOps *> current_ops{&SYSTEM_OPS};

} // namespace

NimbWatch *nimb_watch_open(void)
{
    int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return NULL;
    auto *watch = static_cast<NimbWatch *>(calloc(1, sizeof(NimbWatch)));
    if (!watch) {
        close(fd);
        errno = ENOMEM;
        return NULL;
    }
    watch->fd = fd;
    return watch;
}

void nimb_watch_close(NimbWatch *watch)
{
    if (!watch)
        return;
    close(watch->fd); /* ends every watch of the descriptor */
    free(watch);
}

int nimb_watch_fd(NimbWatch *watch)
{
    return watch->fd;
}

int nimb_watch_add(NimbWatch *watch, const char *path, int follow_link)
{
    return current_ops.load()->add(watch, path, follow_link);
}

int nimb_watch_remove(NimbWatch *watch, int id)
{
    return current_ops.load()->remove(watch, id);
}

int nimb_watch_read(NimbWatch *watch, NimbWatchEventFunc func, void *data)
{
    return current_ops.load()->read(watch, func, data);
}

const NimbWatchOps *nimb_watch_system_ops(void)
{
    return &SYSTEM_OPS;
}

void nimb_watch_set_ops(const NimbWatchOps *ops)
{
    current_ops.store(ops ? ops : &SYSTEM_OPS);
}
