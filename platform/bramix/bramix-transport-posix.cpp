/* POSIX implementation of the bramix socket transport (Linux; the BSD
 * branches cover macOS). */
#include "bramix-transport.h"
#include "bramix.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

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

bool fill_address(const char *path, struct sockaddr_un *addr)
{
    memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    size_t len = strlen(path);
    if (len == 0 || len >= sizeof(addr->sun_path))
        return false;
    memcpy(addr->sun_path, path, len);
    return true;
}

/* connect() retried on EINTR; returns 0 or the errno. */
int connect_to(int fd, const struct sockaddr_un *addr)
{
    while (connect(fd, reinterpret_cast<const struct sockaddr *>(addr), sizeof(*addr)) < 0) {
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
bool clear_stale_socket(const char *path, const struct sockaddr_un *addr)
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

/* Exactly `n` bytes; BRAMIX_IO_CLOSED only when the peer closed before the
 * first byte. */
BramixIoResult read_exact(int fd, char *buf, size_t n)
{
    size_t done = 0;
    while (done < n) {
        ssize_t r = recv(fd, buf + done, n - done, 0);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            BramixIoResult res = io_result_from_errno(errno);
            return (done == 0 && res == BRAMIX_IO_CLOSED) ? res : BRAMIX_IO_ERROR;
        }
        if (r == 0)
            return done == 0 ? BRAMIX_IO_CLOSED : BRAMIX_IO_ERROR;
        done += static_cast<size_t>(r);
    }
    return BRAMIX_IO_OK;
}

BramixIoResult write_exact(int fd, const char *buf, size_t n)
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

size_t bramix_sock_max_path(void)
{
    return sizeof(((struct sockaddr_un *) nullptr)->sun_path) - 1;
}

int bramix_sock_listen(const char *path, unsigned long long *file_id)
{
    struct sockaddr_un addr;
    if (!fill_address(path, &addr)) {
        bramix_warning("Socket path %s is empty or too long\n", path);
        return -1;
    }
    if (!prepare_folder(path) || !clear_stale_socket(path, &addr))
        return -1;

    int fd = new_stream_socket();
    if (fd < 0) {
        bramix_warning("Cannot create socket: %s\n", g_strerror(errno));
        return -1;
    }
    if (bind(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr)) < 0) {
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
    struct sockaddr_un addr;
    if (!path || !fill_address(path, &addr))
        return -1;
    int fd = new_stream_socket();
    if (fd < 0)
        return -1;
    if (connect_to(fd, &addr) != 0) {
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

BramixIoResult bramix_sock_read_frame(int fd, std::string *payload)
{
    unsigned char head[4];
    BramixIoResult r = read_exact(fd, reinterpret_cast<char *>(head), sizeof(head));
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
        r = read_exact(fd, &(*payload)[old], step);
        if (r != BRAMIX_IO_OK)
            return BRAMIX_IO_ERROR;
    }
    return BRAMIX_IO_OK;
}

BramixIoResult bramix_sock_write_frame(int fd, const char *data, size_t len)
{
    if (len > BRAMIX_MAX_FRAME)
        return BRAMIX_IO_TOO_LARGE;
    unsigned char head[4] = {(unsigned char) (len >> 24), (unsigned char) (len >> 16),
                             (unsigned char) (len >> 8), (unsigned char) len};
    BramixIoResult r = write_exact(fd, reinterpret_cast<const char *>(head), sizeof(head));
    if (r != BRAMIX_IO_OK)
        return r;
    return write_exact(fd, data, len);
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
