/* Linux implementation of the file-manager host transport: SOCK_SEQPACKET
 * sockets in $XDG_RUNTIME_DIR, SO_PEERCRED, poll with a wake-up pipe. */
#include "fm-host.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

// Last part of the service's socket path. Host and peer both get the path from
// nimb_fm_service_path, which appends this name to the runtime folder, so a client and an
// extension built with different values do not find each other.
const char kFinderSyncMachPortName[] = "org.amberstrand.client.finder-sync";

namespace
{

/* Connections the host keeps at once; a newer one beyond it is refused, so
 * that a runaway extension cannot use up the client's descriptors. */
const size_t kMaxConns = 64;

// SOCK_SEQPACKET keeps message boundaries, so one send arrives as one recv and no framing is
// needed. SOCK_CLOEXEC keeps the socket out of programs the process starts.
int new_seqpacket()
{
    return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
}

bool make_addr(const std::string &path, struct sockaddr_un *addr)
{
    memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    // The path must leave room for a closing NUL, which the memset above has put there: with
    // Linux's 108-byte sun_path, 107 characters fit and 108 are refused.
    if (path.empty() || path.size() >= sizeof(addr->sun_path))
        return false;
    memcpy(addr->sun_path, path.data(), path.size());
    return true;
}

// Returns the errno value instead of leaving it in errno, because clear_stale closes the socket
// before it looks at the result.
int connect_addr(int fd, const struct sockaddr_un *addr)
{
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const struct sockaddr *>(addr), sizeof(*addr));
    while (rc < 0 && errno == EINTR);
    return rc < 0 ? errno : 0;
}

// Mixes device and inode number into one value, by which the destructor tells the file its host
// bound from one made later at the same path; 0 when the file cannot be examined. lstat makes a
// symbolic link count as itself, not as its target.
unsigned long long file_identity(const std::string &path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) < 0)
        return 0;
    return (static_cast<unsigned long long>(st.st_dev) << 40) ^
           static_cast<unsigned long long>(st.st_ino) ^ 1ull;
}

/* The runtime folder: ours, and 0700 (tightened when ours and wider);
 * created 0700 when missing. 0 or an errno value. */
int prepare_folder(const std::string &folder)
{
    struct stat st;
    if (stat(folder.c_str(), &st) < 0) {
        if (errno != ENOENT)
            return errno;
        if (mkdir(folder.c_str(), 0700) < 0)
            return errno;
        return 0;
    }
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // Checked before the chmod below: another user's folder is refused, not changed.
    if (st.st_uid != geteuid())
        return EPERM;
    // Any group or other bit counts as too wide: 0755 & 077 is 055, so the folder is tightened,
    // while 0700 gives 0 and is left alone.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) < 0)
        return errno;
    return 0;
}

/* A socket file nothing accepts on is removed; a live listener or a file of
 * another kind refuses the start. 0 or an errno value. */
int clear_stale(const std::string &path, const struct sockaddr_un *addr)
{
    struct stat st;
    if (lstat(path.c_str(), &st) < 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISSOCK(st.st_mode))
        return EEXIST;
    int fd = new_seqpacket();
    if (fd < 0)
        return errno;
    // Connecting is the test for a live listener: success means another host is running, and
    // ECONNREFUSED means the file outlived its host. ENOENT means the file went away since the
    // lstat, which leaves nothing to remove.
    int err = connect_addr(fd, addr);
    close(fd);
    if (err == 0)
        return EADDRINUSE;
    if (err != ECONNREFUSED && err != ENOENT)
        return err;
    if (err == ECONNREFUSED && unlink(path.c_str()) < 0 && errno != ENOENT)
        return errno;
    return 0;
}

// A peer whose uid cannot be read counts as foreign. The host applies this to each connection it
// accepts, and the extension's end to the service it reached.
bool own_peer(int fd)
{
    unsigned uid = 0;
    return nimb_fm_peer_uid(fd, &uid) == 0 && uid == geteuid();
}

int64_t now_ms()
{
    struct timespec ts;
    // The monotonic clock keeps deadlines right when the system time is changed.
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

/* Polls one descriptor until `deadline` (ms on the monotonic clock). */
NimbFmResult wait_fd(int fd, short events, int64_t deadline)
{
    for (;;) {
        // A negative timeout would make poll wait without end, so a passed deadline becomes 0: one
        // last look without waiting. The time left is worked out anew after each interruption.
        int64_t left = deadline - now_ms();
        if (left < 0)
            left = 0;
        struct pollfd p = {fd, events, 0};
        int rc = poll(&p, 1, int(left));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return NIMB_FM_ERROR;
        if (rc == 0)
            return NIMB_FM_TIMED_OUT;
        // Says only that something happened on the descriptor, which may be an error or a hang-up;
        // the caller's next send or recv finds out which.
        return NIMB_FM_OK;
    }
}

} // namespace

uint32_t nimb_fm_get_u32(const uint8_t *p)
{
    // Lowest byte first, whatever the machine's own order: 01 02 00 00 reads as 513. The bytes are
    // widened before the shift so that a high p[3] does not shift into a sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void nimb_fm_put_u32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

NimbFmHeader nimb_fm_read_header(const std::vector<uint8_t> &bytes)
{
    // The zero-filled copy lets a message shorter than a header be read: the missing bytes count
    // as 0. Six bytes give all of bits, the low half of size and zeros for the rest.
    uint8_t raw[kNimbFmHeaderSize] = {};
    memcpy(raw, bytes.data(), bytes.size() < sizeof(raw) ? bytes.size() : sizeof(raw));
    NimbFmHeader h;
    h.bits = nimb_fm_get_u32(raw);
    h.size = nimb_fm_get_u32(raw + 4);
    h.remote_port = nimb_fm_get_u32(raw + 8);
    h.local_port = nimb_fm_get_u32(raw + 12);
    h.voucher_port = nimb_fm_get_u32(raw + 16);
    h.id = nimb_fm_get_u32(raw + 20);
    return h;
}

// out must have room for 24 bytes; the offsets must stay the same as in nimb_fm_read_header.
void nimb_fm_write_header(uint8_t *out, const NimbFmHeader &h)
{
    nimb_fm_put_u32(out, h.bits);
    nimb_fm_put_u32(out + 4, h.size);
    nimb_fm_put_u32(out + 8, h.remote_port);
    nimb_fm_put_u32(out + 12, h.local_port);
    nimb_fm_put_u32(out + 16, h.voucher_port);
    nimb_fm_put_u32(out + 20, h.id);
}

std::string nimb_fm_error_text(int err)
{
    return strerror(err);
}

// An empty string is the sign of failure, and only then is *err set; on success it is left as it
// was.
std::string nimb_fm_service_path(int *err)
{
    const char *dir = getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir) {
        *err = ENOENT;
        return std::string();
    }
    std::string path = std::string(dir) + "/" + kFinderSyncMachPortName;
    struct sockaddr_un addr;
    // The address is built here just to test the length, so callers that get a path know that it
    // fits.
    if (!make_addr(path, &addr)) {
        *err = ENAMETOOLONG;
        return std::string();
    }
    return path;
}

int nimb_fm_peer_uid_real(int fd, unsigned *uid)
{
    struct ucred cred;
    socklen_t len = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) < 0)
        return -1;
    *uid = cred.uid;
    return 0;
}

// own_peer asks through this pointer, so replacing it changes the check at both ends of the
// transport.
int (*nimb_fm_peer_uid)(int fd, unsigned *uid) = nimb_fm_peer_uid_real;

/* ---- host */

std::unique_ptr<NimbFmHost> NimbFmHost::open(int *err)
{
    *err = 0;
    std::string path = nimb_fm_service_path(err);
    if (path.empty())
        return nullptr;
    struct sockaddr_un addr;
    make_addr(path, &addr);
    if ((*err = prepare_folder(path.substr(0, path.rfind('/')))) != 0)
        return nullptr;
    // Has to come before bind, which fails on a path that already exists, even when nothing
    // listens there.
    if ((*err = clear_stale(path, &addr)) != 0)
        return nullptr;

    // From here on the host object owns what is opened, and each early return leaves the cleanup
    // to its destructor.
    std::unique_ptr<NimbFmHost> host(new NimbFmHost());
    host->listen_fd_ = new_seqpacket();
    if (host->listen_fd_ < 0 || pipe2(host->wake_fds_, O_CLOEXEC | O_NONBLOCK) < 0) {
        *err = errno;
        return nullptr;
    }
    if (bind(host->listen_fd_, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr)) < 0) {
        *err = errno;
        return nullptr;
    }
    // Set only once bind has succeeded: with an empty path_ the destructor unlinks nothing, so a
    // failed bind cannot remove a file that is not this host's.
    host->path_ = path;
    host->file_id_ = file_identity(path);
    /* The folder is 0700, so nobody else reaches the file before chmod. */
    if (chmod(path.c_str(), 0600) < 0 || listen(host->listen_fd_, 16) < 0) {
        *err = errno;
        return nullptr; /* the destructor unlinks the file */
    }
    // receive accepts until nothing is waiting; on a blocking listener the last of those calls
    // would hang.
    fcntl(host->listen_fd_, F_SETFL, fcntl(host->listen_fd_, F_GETFL) | O_NONBLOCK);
    return host;
}

NimbFmHost::~NimbFmHost()
{
    for (const Conn &c : conns_)
        close(c.fd);
    if (listen_fd_ >= 0)
        close(listen_fd_);
    for (int fd : wake_fds_)
        if (fd >= 0)
            close(fd);
    /* Only our own file: a newer host may have replaced a stale one of ours. */
    if (!path_.empty() && file_identity(path_) == file_id_)
        unlink(path_.c_str());
}

// False only when accept4 yields nothing more. A refused connection still returns true, so that
// the caller's loop goes on to the next one waiting.
bool NimbFmHost::acceptOne()
{
    int fd;
    do
        fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    if (!own_peer(fd) || conns_.size() >= kMaxConns) {
        close(fd);
        return true;
    }
    /* Handles are never 0 (0 means "no reply wanted") and not reused soon. */
    if (++next_handle_ == 0)
        ++next_handle_;
    conns_.push_back(Conn{fd, next_handle_});
    return true;
}

// Later connections move down by one index, so the caller must not go on with indexes taken before
// the call.
void NimbFmHost::dropConn(size_t i)
{
    close(conns_[i].fd);
    conns_.erase(conns_.begin() + long(i));
}

// Waits without a time limit for a wake-up or one message. Each round looks at the wake-up pipe
// first, then takes in new connections, then serves at most one message; the others stay queued in
// their sockets for the next call.
NimbFmResult NimbFmHost::receive(NimbFmMessage *msg)
{
    for (;;) {
        std::vector<struct pollfd> fds;
        fds.push_back({wake_fds_[0], POLLIN, 0});
        fds.push_back({listen_fd_, POLLIN, 0});
        for (const Conn &c : conns_)
            fds.push_back({c.fd, POLLIN, 0});
        int rc = poll(fds.data(), fds.size(), -1);
        if (rc < 0)
            return NIMB_FM_ERROR;
        if (fds[0].revents) {
            char buf[64];
            // Emptying the pipe merges several wake-ups into one NIMB_FM_WOKEN; a byte left behind
            // would wake the next call too.
            while (read(wake_fds_[0], buf, sizeof(buf)) > 0) {
            }
            return NIMB_FM_WOKEN;
        }
        if (fds[1].revents & POLLIN)
            while (acceptOne()) {
            }
        /* Start after the last connection served, so one busy peer cannot
         * starve the others. */
        size_t n = conns_.size() < fds.size() - 2 ? conns_.size() : fds.size() - 2;
        // Connections accepted just now sit at the end of conns_ without a poll entry, so n covers
        // only those polled and conns_[i] belongs to fds[2 + i]. With n 3 and next_poll_ 2 the
        // order is 2, 0, 1.
        for (size_t k = 0; k < n; ++k) {
            size_t i = (next_poll_ + k) % n;
            if (!fds[2 + i].revents)
                continue;
            Conn conn = conns_[i];
            std::vector<uint8_t> buf(kNimbFmMaxMessage);
            ssize_t got;
            do
                got = recv(conn.fd, buf.data(), buf.size(), MSG_TRUNC | MSG_DONTWAIT);
            while (got < 0 && errno == EINTR);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (got <= 0) {
                /* Closed or failed: the peer is gone; handles of it die. */
                dropConn(i);
                next_poll_ = 0;
                // Indexes no longer match the poll entries after the removal, so the outer loop
                // polls afresh.
                break;
            }
            // With MSG_TRUNC, got is the message's full length even when the buffer held less. The
            // bytes are cut to the buffer, while the header's size keeps the full length, so a cut
            // message can be recognised.
            size_t real = size_t(got);
            buf.resize(real < buf.size() ? real : buf.size());
            NimbFmHeader sent = nimb_fm_read_header(buf);
            NimbFmHeader h = sent;
            h.size = uint32_t(real);
            // A nonzero local_port from the sender only says that it wants a reply; its value is
            // replaced by the connection's handle, which send looks up. A sender's 7 on the
            // connection with handle 3 arrives as remote_port 3.
            h.remote_port = sent.local_port ? conn.handle : 0;
            h.bits = sent.local_port ? kNimbFmReplyBits : 0;
            h.local_port = 0;
            h.voucher_port = 0;
            // A message too short for a header keeps its bytes as sent; only msg->header carries
            // the rewritten values.
            if (buf.size() >= kNimbFmHeaderSize)
                nimb_fm_write_header(buf.data(), h);
            msg->header = h;
            msg->bytes = std::move(buf);
            next_poll_ = i + 1;
            return NIMB_FM_OK;
        }
    }
}

// Never waits: a full queue at the receiver gives NIMB_FM_ERROR with EAGAIN in *err. Handle 0, or
// one whose connection was dropped, gives NIMB_FM_INVALID_DEST with EPIPE. MSG_NOSIGNAL turns a
// closed peer into an error instead of a SIGPIPE that could end the process.
NimbFmResult NimbFmHost::send(uint32_t reply_handle, const uint8_t *data, size_t len, int *err)
{
    *err = 0;
    for (const Conn &c : conns_) {
        if (c.handle != reply_handle || reply_handle == 0)
            continue;
        ssize_t rc;
        do
            rc = ::send(c.fd, data, len, MSG_DONTWAIT | MSG_NOSIGNAL);
        while (rc < 0 && errno == EINTR);
        if (rc == ssize_t(len))
            return NIMB_FM_OK;
        *err = rc < 0 ? errno : EMSGSIZE;
        return (*err == EPIPE || *err == ECONNRESET) ? NIMB_FM_INVALID_DEST : NIMB_FM_ERROR;
    }
    *err = EPIPE;
    return NIMB_FM_INVALID_DEST;
}

// Touches nothing but the pipe, whose byte makes the poll in receive return.
void NimbFmHost::wake()
{
    char b = 1;
    ssize_t rc;
    do
        rc = write(wake_fds_[1], &b, 1);
    while (rc < 0 && errno == EINTR);
    /* A full pipe already holds a wake-up. */
}

/* ---- extension's end */

std::unique_ptr<NimbFmPeer> NimbFmPeer::connect(NimbFmResult *result)
{
    std::unique_ptr<NimbFmPeer> peer = allocate(result);
    if (!peer)
        return nullptr;
    *result = peer->lookUp();
    if (*result != NIMB_FM_OK)
        return nullptr;
    return peer;
}

// Gives a peer with a socket that is not connected yet; lookUp must succeed before messages can
// pass.
std::unique_ptr<NimbFmPeer> NimbFmPeer::allocate(NimbFmResult *result)
{
    int fd = new_seqpacket();
    if (fd < 0) {
        *result = NIMB_FM_ERROR;
        return nullptr;
    }
    *result = NIMB_FM_OK;
    return std::unique_ptr<NimbFmPeer>(new NimbFmPeer(fd));
}

NimbFmResult NimbFmPeer::lookUp()
{
    int err = 0;
    std::string path = nimb_fm_service_path(&err);
    struct sockaddr_un addr;
    if (path.empty() || !make_addr(path, &addr))
        return NIMB_FM_INVALID_DEST;
    err = connect_addr(fd_, &addr);
    if (err == 0 && own_peer(fd_)) {
        // Made non-blocking only after the connect, which may therefore wait while the host's
        // backlog is full.
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
        return NIMB_FM_OK;
    }
    if (err == 0) {
        /* Connected to another user's service: that socket is spent; keep
         * an unconnected one in its place. */
        int fresh = new_seqpacket();
        if (fresh < 0)
            return NIMB_FM_ERROR;
        // Puts the new socket under the old number and closes the old one in the same step, so fd_
        // stays valid and lookUp can be tried again.
        dup3(fresh, fd_, O_CLOEXEC);
        close(fresh);
    }
    return (err == 0 || err == ENOENT || err == ECONNREFUSED) ? NIMB_FM_INVALID_DEST
                                                              : NIMB_FM_ERROR;
}

NimbFmPeer::~NimbFmPeer()
{
    close(fd_);
}

NimbFmResult NimbFmPeer::send(const uint8_t *data, size_t len, int timeout_ms)
{
    // One deadline for the whole call, so that repeated waits do not add up to more than
    // timeout_ms.
    int64_t deadline = now_ms() + timeout_ms;
    for (;;) {
        ssize_t rc = ::send(fd_, data, len, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (rc == ssize_t(len))
            return NIMB_FM_OK;
        if (rc >= 0)
            return NIMB_FM_ERROR;
        if (errno == EINTR)
            continue;
        if (errno == EPIPE || errno == ECONNRESET || errno == ENOENT || errno == ECONNREFUSED)
            return NIMB_FM_INVALID_DEST;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return NIMB_FM_ERROR;
        // The receiver's queue is full; once there is room the send is tried again from the start,
        // as none of the message has gone out.
        NimbFmResult w = wait_fd(fd_, POLLOUT, deadline);
        if (w != NIMB_FM_OK)
            return w;
    }
}

// *real_size is set only when a message was there. On NIMB_FM_TOO_LARGE out keeps its capacity and
// the first part of the message; without leave_large the rest is lost.
NimbFmResult NimbFmPeer::receive(std::vector<uint8_t> *out, size_t capacity, int timeout_ms,
                                 size_t *real_size, bool leave_large)
{
    int64_t deadline = now_ms() + timeout_ms;
    out->assign(capacity, 0);
    for (;;) {
        /* Peeking first leaves a message that does not fit in the queue. */
        int flags = MSG_TRUNC | MSG_DONTWAIT | (leave_large ? MSG_PEEK : 0);
        ssize_t rc = recv(fd_, out->data(), capacity, flags);
        // The peek showed that the message fits, so this second recv takes it off the queue. With
        // capacity 100, a message of 80 is taken, while one of 150 stays queued and is reported
        // with real_size 150.
        if (rc > 0 && leave_large && size_t(rc) <= capacity) {
            do
                rc = recv(fd_, out->data(), capacity, MSG_TRUNC | MSG_DONTWAIT);
            while (rc < 0 && errno == EINTR);
        }
        if (rc > 0) {
            *real_size = size_t(rc);
            if (size_t(rc) > capacity)
                return NIMB_FM_TOO_LARGE;
            out->resize(size_t(rc));
            return NIMB_FM_OK;
        }
        if (rc == 0)
            return NIMB_FM_INVALID_DEST;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return NIMB_FM_ERROR;
        NimbFmResult w = wait_fd(fd_, POLLIN, deadline);
        if (w != NIMB_FM_OK)
            return w;
    }
}
