/* Exact-length I/O: reads and writes that go on until all bytes moved
 * (retrying on EINTR), on descriptors, sockets and pipes. Any thread. */
#ifndef NIMB_EXACT_IO_H
#define NIMB_EXACT_IO_H

#include <glib.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

ssize_t readn(int fd, void *buf, size_t n);
ssize_t writen(int fd, const void *buf, size_t n);
ssize_t recvn(int fd, void *buf, size_t n);
ssize_t sendn(int fd, const void *buf, size_t n);

typedef int nimb_pipe_t;
int nimb_pipe(nimb_pipe_t handles[2]);
int nimb_pipe_read(nimb_pipe_t fd, char *buf, int len);
int nimb_pipe_write(nimb_pipe_t fd, const char *buf, int len);
int nimb_pipe_readn(nimb_pipe_t fd, void *buf, size_t len);
int nimb_pipe_writen(nimb_pipe_t fd, const void *buf, size_t len);
int nimb_pipe_close(nimb_pipe_t fd);

#ifdef __cplusplus
}
#endif

#endif
