// The low-delay switch on real loopback connections: it takes the one
// connection to the request's server that sent bytes after it was made,
// switches only that one and only from off to on, sets back only what it
// switched, takes no connection that another request's bytes went out on
// while another can be its own, and lists the process's descriptors only
// when what it knows does not settle which connection is the request's.
#include "socket-low-delay.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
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

    // Closes the connections opened since `opened` were.
    void closeFrom(size_t opened)
    {
        for (size_t i = opened; i < open_.size(); ++i)
            closeFd(&open_[i]);
        open_.resize(opened);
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
    // accepted end (in `*accepted` when asked for) is kept open with it,
    // until the test ends or closeFrom closes both.
    int connectTo(const char *address, int *accepted = nullptr)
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
        if (accepted)
            *accepted = open_.back();
        return fd;
    }

    static void send(int fd, int64_t bytes)
    {
        const std::string data(size_t(bytes), 'x');
        ASSERT_EQ(write(fd, data.data(), data.size()), ssize_t(bytes));
    }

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
    // made: a head of 100 bytes and the `offset` bytes of its body before
    // the last piece; whether its switch switched one on.
    bool request(const std::vector<int> &senders, NimbLowDelaySwitch **keep = nullptr,
                 int64_t offset = 0)
    {
        auto *sw = new NimbLowDelaySwitch("127.0.0.1", port_);
        for (int fd : senders)
            send(fd, 100 + offset);
        const bool switched = sw->switchOn(offset);
        if (keep)
            *keep = sw;
        else
            delete sw;
        return switched;
    }

    // A body handed out in more than one piece: this many bytes before its
    // last piece.
    static constexpr int64_t kPieces = 32 * 1024;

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

    // The next request on the same connection, its body in more than one
    // piece: what that connection sent can only be this request's, so it is
    // taken without listing the process's descriptors, and set back when
    // the switch goes.
    const int reads = NimbLowDelaySwitch::listReads();
    ASSERT_TRUE(request({mine}, &sw, kPieces));
    EXPECT_EQ(NimbLowDelaySwitch::listReads(), reads);
    EXPECT_EQ(lowDelay(mine), 1);
    delete sw;
    EXPECT_EQ(lowDelay(mine), 0);

    // A body in one piece: its head alone is no sign of whose bytes went
    // out, so the list is read; the connection is still the only one that
    // can be the request's.
    EXPECT_TRUE(request({mine}));
    EXPECT_EQ(NimbLowDelaySwitch::listReads(), reads + 1);

    // A request on a new connection: listed once, and taken.
    const int fresh = connectTo("127.0.0.1");
    EXPECT_TRUE(request({fresh}, nullptr, kPieces));
    EXPECT_EQ(NimbLowDelaySwitch::listReads(), reads + 2);
}

// A request goes out on a new connection while the connection the server's
// previous request used carries another request: the switch leaves that
// connection as it was, and switches the request's own or none.
TEST_F(LowDelayTest, AnotherRequestsConnectionIsNeverTaken)
{
    struct Case {
        const char *what;
        int64_t offset;      // the request's body before its last piece
        int64_t other_sent;  // what the other request sends meanwhile
        bool other_answered; // the other connection receives an answer
        bool other_switched; // the other request is made with a switch
    };
    const Case cases[] = {
        {"a body in one piece beside a download's head", 0, 300, false, false},
        {"pieces beside another post as long", kPieces, kPieces, false, true},
        {"pieces beside downloads that were answered", kPieces, kPieces, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const size_t opened = open_.size();
        // The previous request's connection, known to the thread's
        // switches as the server's last.
        int previous_end = -1;
        const int previous = connectTo("127.0.0.1", &previous_end);
        ASSERT_TRUE(request({previous}));

        std::unique_ptr<NimbLowDelaySwitch> other;
        if (c.other_switched)
            other = std::make_unique<NimbLowDelaySwitch>("127.0.0.1", port_);
        NimbLowDelaySwitch sw("127.0.0.1", port_);
        send(previous, c.other_sent);
        if (c.other_answered) {
            send(previous_end, 100);
            char answer[100];
            ASSERT_EQ(recv(previous, answer, sizeof(answer), MSG_WAITALL), 100);
        }
        const int own = connectTo("127.0.0.1");
        send(own, 100 + c.offset);
        const bool switched = sw.switchOn(c.offset);
        EXPECT_EQ(lowDelay(previous), 0);
        EXPECT_EQ(lowDelay(own), switched ? 1 : 0);
        sw.restore();
        EXPECT_EQ(lowDelay(own), 0);
        // The next case starts from connections of its own.
        closeFrom(opened);
    }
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
