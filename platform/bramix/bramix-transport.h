/* Socket transport of bramix: the only place that talks to the operating
 * system. Descriptors returned here belong to the caller (bramix_sock_close).
 * Every function may be called from any thread.
 *
 * An implementation must provide, on its platform:
 * - stream sockets bound to a file-system path, opened close-on-exec;
 * - the start rule of bramix_sock_listen (folder 0700, socket 0600, stale
 *   socket replaced, live socket or non-socket refused);
 * - the user id of a connected peer, taken from the kernel, never from data
 *   the peer sends;
 * - writes that report a closed peer as an error instead of raising SIGPIPE;
 * - system calls retried on EINTR, and frames capped at BRAMIX_MAX_FRAME
 *   without allocating what a peer merely announces;
 * - socket paths longer than a socket address holds reached where the
 *   platform allows it (Linux: through the open folder), so that a deep
 *   folder can still hold a socket;
 * - client connections that never block: connecting fails at once when the
 *   listener's queue is full, and a frame exchange gives up at its deadline. */
#ifndef BRAMIX_TRANSPORT_H
#define BRAMIX_TRANSPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

enum BramixIoResult {
    BRAMIX_IO_OK = 0,
    BRAMIX_IO_CLOSED = 1,     /* the peer closed the connection at a frame boundary */
    BRAMIX_IO_ERROR = -1,     /* I/O error, or the peer closed in the middle of a frame */
    BRAMIX_IO_TOO_LARGE = -2, /* announced length above BRAMIX_MAX_FRAME */
    BRAMIX_IO_TIMEOUT = -3,   /* the deadline passed before the frame was through */
};

/* A point in time on the monotonic clock, in milliseconds; BRAMIX_NO_DEADLINE
 * waits as long as it takes. */
const int64_t BRAMIX_NO_DEADLINE = -1;
int64_t bramix_sock_now_ms(void);

/* True when a socket at `path` can be bound and connected to: the path fits a
 * socket address, or (Linux) its folder's path is a valid path and its last
 * component is short enough to be reached through the open folder. Looks at
 * the text only; the folder need not exist yet. */
bool bramix_sock_path_usable(const char *path);

/* Creates the listening socket at `path` under the start rule. Returns the
 * descriptor and stores the socket file's identity in *file_id, or returns -1
 * after a warning saying why. */
int bramix_sock_listen(const char *path, unsigned long long *file_id);

/* Connects to `path` without waiting: the descriptor (non-blocking; use it
 * with a deadline), or -1 (nothing listens, no such file, no right to reach
 * it, or the listener's queue is full, as with a server that is stopped). */
int bramix_sock_connect(const char *path);

/* Waits for a connection on `listen_fd` or a byte on `wake_fd`. Returns 1
 * with *fd set, 0 when woken, -1 on a transient failure (the caller loops). */
int bramix_sock_accept(int listen_fd, int wake_fd, int *fd);

/* The user id of the peer of `fd`; 0 or -1. A forwarding pointer so that a
 * test can pose as another user. */
extern int (*bramix_sock_peer_uid)(int fd, unsigned *uid);
int bramix_sock_peer_uid_real(int fd, unsigned *uid);
unsigned bramix_sock_own_uid(void);

/* One frame: reads the 4-byte length and the payload into *payload.
 * BRAMIX_IO_TIMEOUT when `deadline_ms` passes first. */
BramixIoResult bramix_sock_read_frame(int fd, std::string *payload,
                                      int64_t deadline_ms = BRAMIX_NO_DEADLINE);
/* Writes the length and `len` bytes of `data` (len <= BRAMIX_MAX_FRAME). */
BramixIoResult bramix_sock_write_frame(int fd, const char *data, size_t len,
                                       int64_t deadline_ms = BRAMIX_NO_DEADLINE);

/* Ends both directions so that a thread blocked on `fd` returns. */
void bramix_sock_shutdown(int fd);
void bramix_sock_close(int fd);
/* Removes the socket file, unless it is no longer the one listen created
 * (a newer server replaced it). */
void bramix_sock_unlink(const char *path, unsigned long long file_id);

/* A wake-up pair for poll: fds[0] is polled, a byte written to fds[1] wakes. */
int bramix_sock_wake_pair(int fds[2]);
void bramix_sock_wake(int fd);

#endif
