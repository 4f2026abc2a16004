/* POSIX implementation of the bramix socket transport (Linux; the BSD
 * branches cover macOS). */
#include "bramix-transport.h"
#include "bramix.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#define bramix_warning(fmt, ...)                                                                   \
    g_warning("%s(%d): " fmt, "bramix-transport", __LINE__, ##__VA_ARGS__)

namespace
{

/* Payload is read in steps of this size, so a peer that announces a large
 * frame and sends little makes us hold little. */
const size_t kReadStep = 1u << 20;

/* One mapping of errno to our results: a peer that went away is "closed",
 * everything else an error. */
BramixIoResult io_result_from_errno(int err)
{
    return (err == EPIPE || err == ECONNRESET) ? BRAMIX_IO_CLOSED : BRAMIX_IO_ERROR;
}

void set_cloexec_nosigpipe(int fd)
{
    fcntl(fd, F_SETFD, FD_CLOEXEC);
#ifdef SO_NOSIGPIPE
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof(one));
#endif
}

int new_stream_socket()
{
#ifdef SOCK_CLOEXEC
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
#else
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
#endif
    if (fd >= 0)
        set_cloexec_nosigpipe(fd);
    return fd;
}

#ifdef __linux__
/* A path too long for a socket address is reached as
 * /proc/self/fd/<folder descriptor>/<name>: the kernel resolves the open
 * folder, so only the name has to fit. */
const char kFdFolder[] = "/proc/self/fd/";
/* Room the descriptor number may take in such an address. */
const size_t kFdDigits = 10;
#endif

/* The address of the socket at `path`, valid while the object lives (it may
 * hold the socket's folder open). */
class SockAddr
{
public:
    SockAddr() { memset(&addr_, 0, sizeof(addr_)); }
    ~SockAddr()
    {
        if (dir_fd_ >= 0)
            close(dir_fd_);
    }
    SockAddr(const SockAddr &) = delete;
    SockAddr &operator=(const SockAddr &) = delete;

    /* False when `path` cannot be reached: empty, too long for this
     * platform, or (for a long one) its folder cannot be opened. */
    bool set(const char *path)
    {
        addr_.sun_family = AF_UNIX;
        size_t len = strlen(path);
        if (len == 0)
            return false;
        if (len < sizeof(addr_.sun_path)) {
            memcpy(addr_.sun_path, path, len);
            return true;
        }
#ifdef __linux__
        if (!bramix_sock_path_usable(path))
            return false;
        gchar *folder = g_path_get_dirname(path);
        gchar *name = g_path_get_basename(path);
        dir_fd_ = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
        bool ok = dir_fd_ >= 0;
        if (ok) {
            int n = snprintf(addr_.sun_path, sizeof(addr_.sun_path), "%s%d/%s", kFdFolder, dir_fd_,
                             name);
            ok = n > 0 && size_t(n) < sizeof(addr_.sun_path);
        }
        g_free(folder);
        g_free(name);
        return ok;
#else
        return false;
#endif
    }
    const struct sockaddr *get() const
    {
        return reinterpret_cast<const struct sockaddr *>(&addr_);
    }

private:
    struct sockaddr_un addr_;
    int dir_fd_ = -1;
};

/* connect() retried on EINTR; returns 0 or the errno. */
int connect_to(int fd, const SockAddr &addr)
{
    while (connect(fd, addr.get(), sizeof(struct sockaddr_un)) < 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

/* The folder holding the socket: created 0700 when missing, tightened to 0700
 * when it is ours, so that no other user can reach the socket file at all. */
bool prepare_folder(const char *path)
{
    gchar *folder = g_path_get_dirname(path);
    bool ok = true;
    struct stat st;
    if (stat(folder, &st) < 0) {
        if (errno != ENOENT || g_mkdir_with_parents(folder, 0700) < 0) {
            bramix_warning("Cannot create socket folder %s: %s\n", folder, g_strerror(errno));
            ok = false;
        }
    } else if (!S_ISDIR(st.st_mode)) {
        bramix_warning("Socket folder %s is not a folder\n", folder);
        ok = false;
    } else if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) {
        if (chmod(folder, 0700) < 0) {
            bramix_warning("Cannot restrict socket folder %s: %s\n", folder, g_strerror(errno));
            ok = false;
        }
    }
    g_free(folder);
    return ok;
}

/* A socket file at the path is stale when nothing accepts on it: remove it.
 * A live listener or a file of another kind makes the start fail. */
bool clear_stale_socket(const char *path, const SockAddr &addr)
{
    struct stat st;
    if (lstat(path, &st) < 0)
        return errno == ENOENT;
    if (!S_ISSOCK(st.st_mode)) {
        bramix_warning("%s exists and is not a socket\n", path);
        return false;
    }
    int fd = new_stream_socket();
    if (fd < 0)
        return false;
    int err = connect_to(fd, addr);
    close(fd);
    if (err == 0) {
        bramix_warning("Another server is listening on %s\n", path);
        return false;
    }
    if (err != ECONNREFUSED && err != ENOENT) {
        bramix_warning("Cannot probe socket %s: %s\n", path, g_strerror(err));
        return false;
    }
    if (err == ECONNREFUSED && unlink(path) < 0 && errno != ENOENT) {
        bramix_warning("Cannot remove stale socket %s: %s\n", path, g_strerror(errno));
        return false;
    }
    return true;
}

/* Waits until `fd` is ready for `events` or the deadline passes: OK, or
 * TIMEOUT, or ERROR. */
BramixIoResult wait_ready(int fd, short events, int64_t deadline_ms)
{
    for (;;) {
        int timeout = -1;
        if (deadline_ms != BRAMIX_NO_DEADLINE) {
            int64_t left = deadline_ms - bramix_sock_now_ms();
            if (left <= 0)
                return BRAMIX_IO_TIMEOUT;
            timeout = int(std::min<int64_t>(left, INT_MAX));
        }
        struct pollfd p = {fd, events, 0};
        int r = poll(&p, 1, timeout);
        if (r > 0)
            return BRAMIX_IO_OK;
        if (r == 0)
            return BRAMIX_IO_TIMEOUT;
        if (errno != EINTR)
            return BRAMIX_IO_ERROR;
    }
}

bool would_block(int err)
{
    return err == EAGAIN || err == EWOULDBLOCK;
}

/* Exactly `n` bytes; BRAMIX_IO_CLOSED only when the peer closed before the
 * first byte. A non-blocking descriptor waits for data until the deadline. */
BramixIoResult read_exact(int fd, char *buf, size_t n, int64_t deadline_ms)
{
    size_t done = 0;
    while (done < n) {
        ssize_t r = recv(fd, buf + done, n - done, 0);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (would_block(errno)) {
                BramixIoResult w = wait_ready(fd, POLLIN, deadline_ms);
                if (w != BRAMIX_IO_OK)
                    return w;
                continue;
            }
            BramixIoResult res = io_result_from_errno(errno);
            return (done == 0 && res == BRAMIX_IO_CLOSED) ? res : BRAMIX_IO_ERROR;
        }
        if (r == 0)
            return done == 0 ? BRAMIX_IO_CLOSED : BRAMIX_IO_ERROR;
        done += static_cast<size_t>(r);
    }
    return BRAMIX_IO_OK;
}

BramixIoResult write_exact(int fd, const char *buf, size_t n, int64_t deadline_ms)
{
#ifdef MSG_NOSIGNAL
    const int flags = MSG_NOSIGNAL;
#else
    const int flags = 0; /* SO_NOSIGPIPE is set on every socket instead */
#endif
    size_t done = 0;
    while (done < n) {
        ssize_t r = send(fd, buf + done, n - done, flags);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (would_block(errno)) {
                BramixIoResult w = wait_ready(fd, POLLOUT, deadline_ms);
                if (w != BRAMIX_IO_OK)
                    return w;
                continue;
            }
            return io_result_from_errno(errno);
        }
        done += static_cast<size_t>(r);
    }
    return BRAMIX_IO_OK;
}

/* Device and inode folded into one number; 0 when the file is missing. */
unsigned long long file_identity(const char *path)
{
    struct stat st;
    if (lstat(path, &st) < 0)
        return 0;
    return (static_cast<unsigned long long>(st.st_dev) << 40) ^
           static_cast<unsigned long long>(st.st_ino) ^ 1ull;
}

} // namespace

int64_t bramix_sock_now_ms(void)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool bramix_sock_path_usable(const char *path)
{
    size_t len = path ? strlen(path) : 0;
    if (len == 0)
        return false;
    if (len < sizeof(((struct sockaddr_un *) nullptr)->sun_path))
        return true;
#ifdef __linux__
    if (len >= PATH_MAX)
        return false;
    const char *slash = strrchr(path, '/');
    if (!slash || slash == path)
        return false;
    size_t name_len = strlen(slash + 1);
    return name_len > 0 && sizeof(kFdFolder) - 1 + kFdDigits + 1 + name_len <
                               sizeof(((struct sockaddr_un *) nullptr)->sun_path);
#else
    return false;
#endif
}

int bramix_sock_listen(const char *path, unsigned long long *file_id)
{
    if (!bramix_sock_path_usable(path)) {
        bramix_warning("Socket path %s is empty or too long\n", path);
        return -1;
    }
    /* The folder must exist before a long path can be reached through it. */
    if (!prepare_folder(path))
        return -1;
    SockAddr addr;
    if (!addr.set(path)) {
        bramix_warning("Cannot reach the socket folder of %s: %s\n", path, g_strerror(errno));
        return -1;
    }
    if (!clear_stale_socket(path, addr))
        return -1;

    int fd = new_stream_socket();
    if (fd < 0) {
        bramix_warning("Cannot create socket: %s\n", g_strerror(errno));
        return -1;
    }
    if (bind(fd, addr.get(), sizeof(struct sockaddr_un)) < 0) {
        bramix_warning("Cannot bind socket %s: %s\n", path, g_strerror(errno));
        close(fd);
        return -1;
    }
    /* The folder is 0700, so nobody else can reach the file between bind and
     * chmod; the mode still matters should the folder be opened up later. */
    if (chmod(path, 0600) < 0 || listen(fd, 64) < 0) {
        bramix_warning("Cannot listen on socket %s: %s\n", path, g_strerror(errno));
        close(fd);
        unlink(path);
        return -1;
    }
    *file_id = file_identity(path);
    return fd;
}

int bramix_sock_connect(const char *path)
{
    SockAddr addr;
    if (!path || !addr.set(path))
        return -1;
    int fd = new_stream_socket();
    if (fd < 0)
        return -1;
    /* Non-blocking, so that a full queue (a stopped server) fails the connect
     * (EAGAIN) instead of blocking it. */
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0 || connect_to(fd, addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int bramix_sock_accept(int listen_fd, int wake_fd, int *fd)
{
    struct pollfd fds[2] = {{listen_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0)
        return -1;
    if (fds[1].revents != 0)
        return 0;
    if (fds[0].revents == 0)
        return -1;
#ifdef SOCK_CLOEXEC
    int c = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
#else
    int c = accept(listen_fd, nullptr, nullptr);
#endif
    if (c < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            /* The pending connection stays queued; back off instead of
             * spinning until a descriptor is free again. */
            bramix_warning("Cannot accept a connection: %s\n", g_strerror(errno));
            g_usleep(100 * 1000);
        }
        return -1;
    }
    set_cloexec_nosigpipe(c);
    *fd = c;
    return 1;
}

int bramix_sock_peer_uid_real(int fd, unsigned *uid)
{
#if defined(SO_PEERCRED)
    struct ucred cred;
    socklen_t len = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) < 0 || len != sizeof(cred))
        return -1;
    *uid = cred.uid;
    return 0;
#else
    uid_t u;
    gid_t g;
    if (getpeereid(fd, &u, &g) < 0)
        return -1;
    *uid = u;
    return 0;
#endif
}

int (*bramix_sock_peer_uid)(int fd, unsigned *uid) = bramix_sock_peer_uid_real;

unsigned bramix_sock_own_uid(void)
{
    return geteuid();
}

BramixIoResult bramix_sock_read_frame(int fd, std::string *payload, int64_t deadline_ms)
{
    unsigned char head[4];
    BramixIoResult r = read_exact(fd, reinterpret_cast<char *>(head), sizeof(head), deadline_ms);
    if (r != BRAMIX_IO_OK)
        return r;
    size_t len = (size_t(head[0]) << 24) | (size_t(head[1]) << 16) | (size_t(head[2]) << 8) |
                 size_t(head[3]);
    if (len > BRAMIX_MAX_FRAME)
        return BRAMIX_IO_TOO_LARGE;
    payload->clear();
    while (payload->size() < len) {
        size_t old = payload->size();
        size_t step = std::min(kReadStep, len - old);
        payload->resize(old + step);
        r = read_exact(fd, &(*payload)[old], step, deadline_ms);
        if (r != BRAMIX_IO_OK)
            return r == BRAMIX_IO_TIMEOUT ? r : BRAMIX_IO_ERROR;
    }
    return BRAMIX_IO_OK;
}

BramixIoResult bramix_sock_write_frame(int fd, const char *data, size_t len, int64_t deadline_ms)
{
    if (len > BRAMIX_MAX_FRAME)
        return BRAMIX_IO_TOO_LARGE;
    unsigned char head[4] = {(unsigned char) (len >> 24), (unsigned char) (len >> 16),
                             (unsigned char) (len >> 8), (unsigned char) len};
    BramixIoResult r =
        write_exact(fd, reinterpret_cast<const char *>(head), sizeof(head), deadline_ms);
    if (r != BRAMIX_IO_OK)
        return r;
    return write_exact(fd, data, len, deadline_ms);
}

void bramix_sock_shutdown(int fd)
{
    shutdown(fd, SHUT_RDWR);
}

void bramix_sock_close(int fd)
{
    if (fd >= 0)
        close(fd);
}

void bramix_sock_unlink(const char *path, unsigned long long file_id)
{
    if (file_id != 0 && file_identity(path) == file_id)
        unlink(path);
}

int bramix_sock_wake_pair(int fds[2])
{
    if (pipe(fds) < 0)
        return -1;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return 0;
}

void bramix_sock_wake(int fd)
{
    char c = 1;
    while (write(fd, &c, 1) < 0 && errno == EINTR) {
    }
}
