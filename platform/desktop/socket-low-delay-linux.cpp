// Linux: the descriptors from /proc/self/fd. A descriptor closed or reused
// meanwhile fails one of the checks and is skipped, or is another TCP
// connection to the same port, which gets the option too.
#include "socket-low-delay.h"

#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace
{

int peerPort(int fd)
{
    int type = 0;
    socklen_t type_len = sizeof(type);
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &type_len) != 0 || type != SOCK_STREAM)
        return -1;
    sockaddr_storage peer = {};
    socklen_t peer_len = sizeof(peer);
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peer_len) != 0)
        return -1;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in *>(&peer)->sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port);
    return -1;
}

} // namespace

int nimb_socket_set_low_delay_to_port(int port, bool low)
{
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    const int own = dirfd(dir);
    int changed = 0;
    while (const dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own || peerPort(int(fd)) != port)
            continue;
        int on = 0;
        socklen_t on_len = sizeof(on);
        if (getsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &on, &on_len) != 0 || (on != 0) == low)
            continue;
        on = low ? 1 : 0;
        if (setsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0)
            ++changed;
    }
    closedir(dir);
    return changed;
}
