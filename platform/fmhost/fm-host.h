/* File-manager host transport: the message port between the desktop client
 * (the host, which listens) and the file-manager extension (which sends one
 * fixed-size request and may wait for one answer). Plain POSIX C++ without
 * Qt or GLib, so that the extension links it too. Objects returned here are
 * owned by the caller; a NimbFmHost is used by one thread at a time, except
 * wake(), which any thread may call.
 *
 * An implementation must provide, on its platform:
 * - one service per user, found by the name kFinderSyncMachPortName;
 * - message boundaries kept: one send is one receive, bytes unchanged except
 *   the header, which reads as the host's platform delivers it: size = the
 *   real length received (never the sender's claim), remote port = a reply
 *   handle when the sender asked for an answer (a non-zero local port) else
 *   0, bits = kNimbFmReplyBits with a handle else 0, local and voucher 0;
 * - peers of the host's own user only, taken from the kernel, checked by
 *   both ends;
 * - a reply that never blocks the host: a full or closed peer fails it;
 * - descriptors close-on-exec, system calls retried on EINTR, no SIGPIPE.
 *
 * Linux: a SOCK_SEQPACKET socket "$XDG_RUNTIME_DIR/<kFinderSyncMachPortName>"
 * under the start rule of our RPC socket (folder ours and 0700, socket 0600,
 * a stale socket replaced, a live one or a non-socket refused).
 *
 * Linux details: at most 64 connections; the reply-handle bits are 0x12;
 * replies go back on the request's connection with MSG_DONTWAIT. No runtime
 * folder, or too long a path, fails the start. */
#ifndef NIMB_FM_HOST_H
#define NIMB_FM_HOST_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/* The service name both the client and the extension use. */
extern const char kFinderSyncMachPortName[];

const size_t kNimbFmHeaderSize = 24;
/* Disposition of a reply right as delivered (a send-once right). */
const uint32_t kNimbFmReplyBits = 0x12;
/* The largest message either end accepts; a longer one is cut and reported
 * with its real size. */
const size_t kNimbFmMaxMessage = 64 * 1024;

/* The first 24 bytes of every message, little-endian 32-bit fields. */
struct NimbFmHeader {
    uint32_t bits = 0;
    uint32_t size = 0;
    uint32_t remote_port = 0;
    uint32_t local_port = 0;
    uint32_t voucher_port = 0;
    uint32_t id = 0;
};

uint32_t nimb_fm_get_u32(const uint8_t *p);
void nimb_fm_put_u32(uint8_t *p, uint32_t v);
/* Reads the header of `bytes`; missing bytes read as zero. */
NimbFmHeader nimb_fm_read_header(const std::vector<uint8_t> &bytes);
/* Writes `h` over the first 24 bytes of `out` (which holds at least 24). */
void nimb_fm_write_header(uint8_t *out, const NimbFmHeader &h);

enum NimbFmResult {
    NIMB_FM_OK = 0,
    NIMB_FM_WOKEN = 1,         /* receive: wake() was called */
    NIMB_FM_ERROR = -1,        /* other failure; errno-style code kept */
    NIMB_FM_TIMED_OUT = -2,    /* MACH_SEND_TIMED_OUT / MACH_RCV_TIMED_OUT */
    NIMB_FM_TOO_LARGE = -3,    /* MACH_RCV_TOO_LARGE; the real size is reported */
    NIMB_FM_INVALID_DEST = -4, /* MACH_SEND_INVALID_DEST: no service, or it went away */
};

/* The text of an errno value, for "[FinderSync] mach error %s". */
std::string nimb_fm_error_text(int err);

/* The socket path of the service: "$XDG_RUNTIME_DIR/<name>"; empty (with
 * *err set) when the variable is unset, empty, or the path is too long for a
 * socket address. */
std::string nimb_fm_service_path(int *err);

/* The user id of the peer of `fd`; 0 or -1. A forwarding pointer so that a
 * test can pose as another user. */
extern int (*nimb_fm_peer_uid)(int fd, unsigned *uid);
int nimb_fm_peer_uid_real(int fd, unsigned *uid);

/* One received message with its header as delivered. */
struct NimbFmMessage {
    NimbFmHeader header;
    std::vector<uint8_t> bytes; /* the whole message, header rewritten */
};

class NimbFmHost
{
public:
    /* bootstrap_register (with the receive right of mach_port_allocate):
     * binds and listens under the start rule. Null with *err set (an errno
     * value) on failure. */
    static std::unique_ptr<NimbFmHost> open(int *err);
    /* Unregisters: closes every connection and unlinks the socket file
     * unless a newer host replaced it. */
    ~NimbFmHost();
    NimbFmHost(const NimbFmHost &) = delete;
    NimbFmHost &operator=(const NimbFmHost &) = delete;

    /* mach_msg receive, without a time-out: waits for the next message of
     * any peer (accepting and checking new ones on the way) or a wake-up.
     * NIMB_FM_OK with *msg filled, NIMB_FM_WOKEN, or NIMB_FM_ERROR for a
     * transient failure (the caller loops). */
    NimbFmResult receive(NimbFmMessage *msg);

    /* mach_msg_send of a reply to `reply_handle` (a received remote port):
     * never blocks. NIMB_FM_OK, else NIMB_FM_INVALID_DEST (no such handle,
     * peer gone) or NIMB_FM_ERROR (*err set; EAGAIN when the peer's queue
     * is full). The handle is used up either way. */
    NimbFmResult send(uint32_t reply_handle, const uint8_t *data, size_t len, int *err);

    /* NSRunLoop stop from another thread: the current or next receive
     * returns NIMB_FM_WOKEN. Any thread. */
    void wake();

    const std::string &path() const { return path_; }

private:
    struct Conn {
        int fd;
        uint32_t handle;
    };
    NimbFmHost() = default;
    bool acceptOne();
    void dropConn(size_t i);

    std::string path_;
    int listen_fd_ = -1;
    int wake_fds_[2] = {-1, -1};
    unsigned long long file_id_ = 0;
    uint32_t next_handle_ = 0;
    std::vector<Conn> conns_;
    size_t next_poll_ = 0;
};

/* The extension's end: one connection to the service. */
class NimbFmPeer
{
public:
    /* bootstrap_look_up: connects to the service and checks that its owner
     * is our user. Null with *result NIMB_FM_INVALID_DEST (nothing listens,
     * ENOENT/ECONNREFUSED, or another user's) or NIMB_FM_ERROR. */
    static std::unique_ptr<NimbFmPeer> connect(NimbFmResult *result);

    /* The two halves of connect(), for a sender that keeps its receiving end
     * while the service is away. allocate (mach_port_allocate): an end not
     * yet connected; null with *result NIMB_FM_ERROR. */
    static std::unique_ptr<NimbFmPeer> allocate(NimbFmResult *result);
    /* bootstrap_look_up on an allocated end: NIMB_FM_OK once connected to a
     * service of our user; else NIMB_FM_INVALID_DEST or NIMB_FM_ERROR, and
     * the end stays unconnected, so the call may be repeated. */
    NimbFmResult lookUp();
    ~NimbFmPeer();
    NimbFmPeer(const NimbFmPeer &) = delete;
    NimbFmPeer &operator=(const NimbFmPeer &) = delete;

    /* mach_msg MACH_SEND_MSG|MACH_SEND_TIMEOUT: NIMB_FM_OK,
     * NIMB_FM_TIMED_OUT, NIMB_FM_INVALID_DEST (EPIPE: the host went away)
     * or NIMB_FM_ERROR. */
    NimbFmResult send(const uint8_t *data, size_t len, int timeout_ms);

    /* mach_msg MACH_RCV_MSG|MACH_RCV_TIMEOUT into at most `capacity` bytes:
     * NIMB_FM_OK, NIMB_FM_TIMED_OUT, NIMB_FM_TOO_LARGE (*real_size holds its
     * size; the message is consumed, or with `leave_large`
     * (MACH_RCV_LARGE) stays queued for a receive with more room),
     * NIMB_FM_INVALID_DEST (closed) or NIMB_FM_ERROR. */
    NimbFmResult receive(std::vector<uint8_t> *out, size_t capacity, int timeout_ms,
                         size_t *real_size, bool leave_large = false);

    int fd() const { return fd_; }

private:
    explicit NimbFmPeer(int fd) : fd_(fd) {}
    int fd_;
};

#endif
