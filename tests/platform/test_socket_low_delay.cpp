// The low-delay switch on real loopback connections: it takes the one
// connection to the request's server that sent bytes after it was made,
// switches only that one and only from off to on, sets back only what it
// switched, and lists the process's descriptors only when what it knows does
// not settle which connection is the request's.
#include "socket-low-delay.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{

class LowDelayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A server on 127.0.0.1 and another host on the same port.
        for (int tries = 0; tries < 20 && other_ < 0; ++tries) {
            closeFd(&server_);
            server_ = listenOn("127.0.0.1", 0);
            ASSERT_GE(server_, 0);
            sockaddr_in bound = {};
            socklen_t len = sizeof(bound);
            ASSERT_EQ(getsockname(server_, reinterpret_cast<sockaddr *>(&bound), &len), 0);
            port_ = ntohs(bound.sin_port);
            other_ = listenOn("127.0.0.2", port_);
        }
        ASSERT_GE(other_, 0);
    }

    void TearDown() override
    {
        for (int &fd : open_)
            closeFd(&fd);
        closeFd(&server_);
        closeFd(&other_);
    }

    static void closeFd(int *fd)
    {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }

    static int listenOn(const char *address, int port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa = {};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, address, &sa.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof(sa)) != 0 || listen(fd, 16) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // A connection of this process to `address` on the test's port; the
    // accepted end is kept open until the test ends.
    int connectTo(const char *address)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa = {};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(uint16_t(port_));
        inet_pton(AF_INET, address, &sa.sin_addr);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof(sa)), 0);
        const int listener = std::string(address) == "127.0.0.1" ? server_ : other_;
        open_.push_back(fd);
        open_.push_back(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
        return fd;
    }

    static void send100(int fd) { ASSERT_EQ(write(fd, std::string(100, 'x').data(), 100), 100); }

    static int lowDelay(int fd)
    {
        int on = -1;
        socklen_t len = sizeof(on);
        getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &len);
        return on != 0 ? 1 : 0;
    }

    static void setLowDelay(int fd, int on)
    {
        ASSERT_EQ(setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)), 0);
    }

    // A request to the server that sends on `senders` once its switch is
    // made; whether its switch switched one on.
    bool request(const std::vector<int> &senders, NimbLowDelaySwitch **keep = nullptr)
    {
        auto *sw = new NimbLowDelaySwitch("127.0.0.1", port_);
        for (int fd : senders)
            send100(fd);
        const bool switched = sw->switchOn(0);
        if (keep)
            *keep = sw;
        else
            delete sw;
        return switched;
    }

    int server_ = -1;
    int other_ = -1;
    int port_ = 0;
    std::vector<int> open_;
};

TEST_F(LowDelayTest, SwitchesOnlyTheRequestsConnection)
{
    const int mine = connectTo("127.0.0.1");
    const int idle = connectTo("127.0.0.1");
    const int elsewhere = connectTo("127.0.0.2");
    // The first request finds two connections to the server it knew
    // nothing of: it cannot tell which one is its own.
    EXPECT_FALSE(request({mine}));
    EXPECT_EQ(lowDelay(mine), 0);

    // Now it can: only its own connection sent bytes. Another host on the
    // same port sending meanwhile is no candidate.
    NimbLowDelaySwitch *sw = nullptr;
    ASSERT_TRUE(request({mine, elsewhere}, &sw));
    EXPECT_EQ(lowDelay(mine), 1);
    EXPECT_EQ(lowDelay(idle), 0);
    EXPECT_EQ(lowDelay(elsewhere), 0);
    // A second call switches nothing more; the end sets it back.
    EXPECT_FALSE(sw->switchOn(0));
    sw->restore();
    EXPECT_EQ(lowDelay(mine), 0);
    delete sw;
    EXPECT_EQ(lowDelay(mine), 0);

    // The next request on the same connection: taken without listing the
    // process's descriptors, and set back when the switch goes.
    const int reads = NimbLowDelaySwitch::listReads();
    ASSERT_TRUE(request({mine}, &sw));
    EXPECT_EQ(NimbLowDelaySwitch::listReads(), reads);
    EXPECT_EQ(lowDelay(mine), 1);
    delete sw;
    EXPECT_EQ(lowDelay(mine), 0);

    // A request on a new connection: listed once, and taken.
    const int fresh = connectTo("127.0.0.1");
    EXPECT_TRUE(request({fresh}));
    EXPECT_EQ(NimbLowDelaySwitch::listReads(), reads + 1);
}

TEST_F(LowDelayTest, UnsureOrNotItsOwnChangesNothing)
{
    const int a = connectTo("127.0.0.1");
    const int b = connectTo("127.0.0.1");
    request({});
    // Two connections sent: the switch cannot tell which one is the
    // request's.
    EXPECT_FALSE(request({a, b}));
    EXPECT_EQ(lowDelay(a), 0);
    EXPECT_EQ(lowDelay(b), 0);
    // The request's connection has low delay on already (set by whoever
    // owns it): it stays on after the request.
    setLowDelay(a, 1);
    NimbLowDelaySwitch *sw = nullptr;
    EXPECT_FALSE(request({a}, &sw));
    delete sw;
    EXPECT_EQ(lowDelay(a), 1);
}

TEST_F(LowDelayTest, ReusedDescriptorIsLeftAlone)
{
    const int mine = connectTo("127.0.0.1");
    request({});
    NimbLowDelaySwitch *sw = nullptr;
    ASSERT_TRUE(request({mine}, &sw));
    // The connection ends and its descriptor now holds another connection
    // to the same server, whose owner set low delay on.
    const int other = connectTo("127.0.0.1");
    setLowDelay(other, 1);
    ASSERT_EQ(dup2(other, mine), mine);
    delete sw;
    EXPECT_EQ(lowDelay(mine), 1);
}

} // namespace
