// Linux: the descriptors from /proc/self/fd; a connection's two ends from
// getsockname and getpeername; what it has sent and received from TCP_INFO
// (sent: the bytes the program wrote, those sent once plus those not sent
// yet, so that neither the peer's acknowledgements nor retransmissions move
// it; received: the bytes the peer sent, read or not).
#include "socket-low-delay.h"

#include <arpa/inet.h>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <linux/tcp.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace
{

// More than a request's head: what a connection sent since a switch was
// made is taken for a body's only when it reaches this.
constexpr uint64_t kHeadBytes = 8 * 1024;

// The server of a request: its port and, when known, its address (IPv4 in
// its IPv6-mapped form, as an IPv6 socket sees an IPv4 peer).
struct Server {
    int port = 0;
    bool has_address = false;
    in6_addr address = {};
};

// A connection as a switch knows it: the descriptor and the bytes of both
// its ends, so that a descriptor closed and reused meanwhile is never taken
// for it, and its peer for matching without a system call.
struct Conn {
    int fd = -1;
    std::string ends;
    int port = 0;
    in6_addr peer = {};

    bool operator==(const Conn &o) const { return fd == o.fd && ends == o.ends; }
};

// What this thread's switches found: the connections to servers they looked
// for, per server (host, port) the one its last request was taken to use,
// and per server how many of its switches are under way (made and not yet
// set back).
struct Seen {
    std::vector<Conn> known;
    std::map<std::pair<std::string, int>, Conn> last;
    std::map<std::pair<std::string, int>, int> under_way;
    int list_reads = 0;
    int switched = 0;
};

thread_local Seen t_seen;

bool peerOf(const sockaddr_storage &sa, int *port, in6_addr *address)
{
    if (sa.ss_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(&sa);
        *port = ntohs(in->sin_port);
        std::memset(address, 0, sizeof(*address));
        address->s6_addr[10] = 0xff;
        address->s6_addr[11] = 0xff;
        std::memcpy(&address->s6_addr[12], &in->sin_addr, 4);
        return true;
    }
    if (sa.ss_family == AF_INET6) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(&sa);
        *port = ntohs(in6->sin6_port);
        *address = in6->sin6_addr;
        return true;
    }
    return false;
}

bool serves(const Server &server, int port, const in6_addr &peer)
{
    return port == server.port &&
           (!server.has_address || std::memcmp(&peer, &server.address, sizeof(peer)) == 0);
}

// The connection on `fd` when it is a connected IP socket whose peer is
// `server`; false otherwise.
bool connectionOn(int fd, const Server &server, Conn *conn)
{
    sockaddr_storage local = {}, peer = {};
    socklen_t local_len = sizeof(local), peer_len = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &local_len) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peer_len) != 0)
        return false;
    if (!peerOf(peer, &conn->port, &conn->peer) || !serves(server, conn->port, conn->peer))
        return false;
    conn->fd = fd;
    conn->ends.assign(reinterpret_cast<const char *>(&local), local_len);
    conn->ends.append(reinterpret_cast<const char *>(&peer), peer_len);
    return true;
}

// Whether `conn.fd` still is that connection.
bool current(const Conn &conn)
{
    Server any;
    any.port = conn.port;
    Conn now;
    return connectionOn(conn.fd, any, &now) && now == conn;
}

// What a TCP connection has carried: the bytes the program wrote to it and
// those it received.
struct Counts {
    uint64_t sent = 0;
    uint64_t received = 0;
};

// The counts of the TCP connection on `fd`; false when it is no TCP socket
// or the kernel does not count them.
bool countsOf(int fd, Counts *out)
{
    tcp_info info = {};
    socklen_t len = sizeof(info);
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0 ||
        len < offsetof(tcp_info, tcpi_bytes_retrans) + sizeof(info.tcpi_bytes_retrans))
        return false;
    out->sent = info.tcpi_bytes_sent - info.tcpi_bytes_retrans + info.tcpi_notsent_bytes;
    out->received = info.tcpi_bytes_received;
    return true;
}

// Whether `sent` bytes, one request's (see the caller), that the connection
// its server's previous request used sent since a switch was made can only
// be the switch's request's, of whose body `offset` bytes were handed out
// before the last piece. That request has written its head and those bytes
// less what the network stack still holds of them (taken to be less than
// half), and nothing more; a request without such a body writes little
// more than its head, which is shorter than kHeadBytes. So the counts tell
// only for a body whose part before the last piece is at least twice
// kHeadBytes: never for a body in one piece (`offset` 0), whose request has
// written its head only.
bool onlyOwnBytes(uint64_t sent, int64_t offset)
{
    if (offset < int64_t(2 * kHeadBytes))
        return false;
    const auto handed = uint64_t(offset);
    return sent * 2 >= handed && sent < handed + kHeadBytes;
}

// 1 when low delay is on, 0 when off, -1 when it cannot be read.
int lowDelay(int fd)
{
    int on = 0;
    socklen_t len = sizeof(on);
    if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &len) != 0)
        return -1;
    return on != 0 ? 1 : 0;
}

bool setLowDelay(int fd, bool on)
{
    int value = on ? 1 : 0;
    return setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)) == 0;
}

// The process's connected TCP sockets whose peer is `server`.
std::vector<Conn> listConnections(const Server &server)
{
    std::vector<Conn> found;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return found;
    ++t_seen.list_reads;
    const int own = dirfd(dir);
    while (const dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        int type = 0;
        socklen_t type_len = sizeof(type);
        Conn conn;
        if (getsockopt(int(fd), SOL_SOCKET, SO_TYPE, &type, &type_len) == 0 &&
            type == SOCK_STREAM && connectionOn(int(fd), server, &conn))
            found.push_back(std::move(conn));
    }
    closedir(dir);
    return found;
}

bool contains(const std::vector<Conn> &list, const Conn &conn)
{
    for (const Conn &c : list) {
        if (c == conn)
            return true;
    }
    return false;
}

} // namespace

struct NimbLowDelaySwitch::State {
    std::pair<std::string, int> key;
    Server server;
    // The known connections to the server and what each had carried when
    // the switch was made.
    std::vector<std::pair<Conn, Counts>> before;
    std::vector<Conn> switched;
    // Counted in t_seen.under_way until set back.
    bool under_way = false;
};

NimbLowDelaySwitch::NimbLowDelaySwitch(const std::string &host, int port)
    : state_(std::make_unique<State>())
{
    State &s = *state_;
    s.key = {host, port};
    s.server.port = port;
    in_addr v4 = {};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        sockaddr_storage sa = {};
        auto *in = reinterpret_cast<sockaddr_in *>(&sa);
        in->sin_family = AF_INET;
        in->sin_addr = v4;
        int ignored = 0;
        s.server.has_address = peerOf(sa, &ignored, &s.server.address);
    } else {
        s.server.has_address = inet_pton(AF_INET6, host.c_str(), &s.server.address) == 1;
    }
    ++t_seen.under_way[s.key];
    s.under_way = true;
    // Known connections that are gone are dropped here, where they are
    // checked anyway.
    std::vector<Conn> &known = t_seen.known;
    for (auto it = known.begin(); it != known.end();) {
        Counts counts;
        if (!serves(s.server, it->port, it->peer)) {
            ++it;
        } else if (current(*it) && countsOf(it->fd, &counts)) {
            s.before.emplace_back(*it, counts);
            ++it;
        } else {
            it = known.erase(it);
        }
    }
}

NimbLowDelaySwitch::~NimbLowDelaySwitch()
{
    restore();
}

bool NimbLowDelaySwitch::switchOn(int64_t offset)
{
    State &s = *state_;
    if (s.server.port <= 0)
        return false;
    // The known connections that sent bytes since the switch was made,
    // with what they carried meanwhile.
    std::vector<std::pair<Conn, Counts>> sent;
    for (const auto &[conn, before] : s.before) {
        Counts now;
        if (current(conn) && countsOf(conn.fd, &now) && now.sent > before.sent)
            sent.emplace_back(conn, Counts{now.sent - before.sent, now.received - before.received});
    }
    Conn taken;
    bool found = false;
    const auto last = t_seen.last.find(s.key);
    // The connection the server's previous request used, again. A
    // connection carries one request at a time and sends the next only
    // once it has the answer to the one before: when it received nothing
    // meanwhile, what it sent is one request's, and with no other switch
    // of this thread to the server under way, that is this one, one that
    // sends no body, or one that sends a body without a switch.
    if (sent.size() == 1 && last != t_seen.last.end() && sent[0].first == last->second &&
        sent[0].second.received == 0 && s.under_way && t_seen.under_way[s.key] == 1 &&
        onlyOwnBytes(sent[0].second.sent, offset)) {
        taken = sent[0].first;
        found = true;
    } else {
        std::vector<Conn> noted;
        for (const auto &entry : s.before)
            noted.push_back(entry.first);
        std::vector<Conn> fresh;
        for (Conn &conn : listConnections(s.server)) {
            if (!contains(t_seen.known, conn))
                t_seen.known.push_back(conn);
            if (!contains(noted, conn))
                fresh.push_back(std::move(conn));
        }
        // A connection that was not known may have sent anything before:
        // it is taken only when it is the only one the request can be on.
        if (sent.size() == 1 && fresh.empty()) {
            taken = sent[0].first;
            found = true;
        } else if (sent.empty() && fresh.size() == 1) {
            taken = fresh[0];
            found = true;
        }
    }
    if (!found)
        return false;
    t_seen.last[s.key] = taken;
    if (!current(taken) || lowDelay(taken.fd) != 0 || !setLowDelay(taken.fd, true))
        return false;
    s.switched.push_back(taken);
    ++t_seen.switched;
    return true;
}

void NimbLowDelaySwitch::restore()
{
    State &s = *state_;
    for (const Conn &conn : s.switched) {
        if (current(conn))
            setLowDelay(conn.fd, false);
    }
    s.switched.clear();
    if (s.under_way) {
        s.under_way = false;
        const auto it = t_seen.under_way.find(s.key);
        if (it != t_seen.under_way.end() && --it->second <= 0)
            t_seen.under_way.erase(it);
    }
}

int NimbLowDelaySwitch::listReads()
{
    return t_seen.list_reads;
}

int NimbLowDelaySwitch::switchedOn()
{
    return t_seen.switched;
}
