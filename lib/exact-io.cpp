/* Exact-length I/O. See exact-io.h. */
#include "exact-io.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

// Repeats read() and write() until the asked byte count has moved, so that callers need not handle
// partial transfers. The socket functions and the exact-length pipe functions run on the same two
// loops, while nimb_pipe_read and nimb_pipe_write make a single system call and may move fewer
// bytes. A non-negative count below n from readn means that the input ended early.
ssize_t readn(int fd, void *vptr, size_t n)
{
    size_t nleft = n;
    char *ptr = (char *) vptr;
    while (nleft > 0) {
        ssize_t nread = read(fd, ptr, nleft);
        if (nread < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (nread == 0)
            break;
        nleft -= nread;
        ptr += nread;
    }
    return (ssize_t) (n - nleft);
}

ssize_t writen(int fd, const void *vptr, size_t n)
{
    size_t nleft = n;
    const char *ptr = (const char *) vptr;
    while (nleft > 0) {
        ssize_t nwritten = write(fd, ptr, nleft);
        // A return of 0 counts as failure, because repeating it might never make progress; bytes
        // already written are not reported.
        if (nwritten <= 0) {
            if (nwritten < 0 && errno == EINTR)
                continue;
            return -1;
        }
        nleft -= nwritten;
        ptr += nwritten;
    }
    return (ssize_t) n;
}

/* Sockets are descriptors here; one loop serves both. */
ssize_t recvn(int fd, void *buf, size_t n)
{
    return readn(fd, buf, n);
}

ssize_t sendn(int fd, const void *buf, size_t n)
{
    return writen(fd, buf, n);
}

// pipe2() sets close-on-exec as it creates the ends, so a child exec'ed from another thread cannot
// inherit them in between.
int nimb_pipe(nimb_pipe_t handles[2])
{
    return pipe2(handles, O_CLOEXEC);
}

int nimb_pipe_read(nimb_pipe_t fd, char *buf, int len)
{
    return (int) read(fd, buf, len);
}

int nimb_pipe_write(nimb_pipe_t fd, const char *buf, int len)
{
    return (int) write(fd, buf, len);
}

int nimb_pipe_readn(nimb_pipe_t fd, void *buf, size_t len)
{
    return (int) readn(fd, buf, len);
}

int nimb_pipe_writen(nimb_pipe_t fd, const void *buf, size_t len)
{
    return (int) writen(fd, buf, len);
}

int nimb_pipe_close(nimb_pipe_t fd)
{
    return close(fd);
}
