/* The file-manager host transport over real sockets: start rule, peers of
 * other users, header rewriting, replies, sizes and wake-ups. */
#include <gtest/gtest.h>

#include "fm-host.h"
#include "test-support.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <errno.h>
#include <string.h>

#include <thread>

using testsupport::TempDir;

namespace
{

class FmHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *old = getenv("XDG_RUNTIME_DIR");
        had_old_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
        chmod(dir_.path().c_str(), 0700);
    }
    void TearDown() override
    {
        nimb_fm_peer_uid = nimb_fm_peer_uid_real;
        if (had_old_)
            setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    std::string socketPath() const { return dir_.sub(kFinderSyncMachPortName); }

    /* A plain seqpacket socket bound (`bind`) or connected to the service's
     * path, past the transport's own checks; -1 on failure. */
    int rawSocket(bool bind_it) const
    {
        int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        struct sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        strcpy(addr.sun_path, socketPath().c_str());
        auto *a = reinterpret_cast<sockaddr *>(&addr);
        if ((bind_it ? bind(fd, a, sizeof(addr)) : connect(fd, a, sizeof(addr))) < 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    /* A message of `len` bytes whose header asks for a reply when `reply`. */
    static std::vector<uint8_t> message(size_t len, bool reply, uint32_t id = 7)
    {
        std::vector<uint8_t> m(len, 0xab);
        NimbFmHeader h;
        h.bits = 0x1513;
        h.size = 9999; /* a false claim the host must not pass on */
        h.remote_port = 42;
        h.local_port = reply ? 5 : 0;
        h.voucher_port = 3;
        h.id = id;
        nimb_fm_write_header(m.data(), h);
        return m;
    }

    TempDir dir_;
    bool had_old_ = false;
    std::string old_;
};

int pose_as_other(int, unsigned *uid)
{
    *uid = geteuid() + 1;
    return 0;
}

TEST_F(FmHostTest, HeaderAsDeliveredAndReplyOnItsConnection)
{
    int err = 0;
    auto host = NimbFmHost::open(&err);
    ASSERT_TRUE(host) << strerror(err);
    struct stat st;
    ASSERT_EQ(0, stat(socketPath().c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    NimbFmResult r;
    auto a = NimbFmPeer::connect(&r);
    auto b = NimbFmPeer::connect(&r);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(NIMB_FM_OK, a->send(message(1092, true).data(), 1092, 1000));
    ASSERT_EQ(NIMB_FM_OK, b->send(message(30, false).data(), 30, 1000));

    NimbFmMessage m1, m2;
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m1));
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m2));
    if (m1.header.size != 1092)
        std::swap(m1, m2);
    EXPECT_EQ(1092u, m1.header.size);
    EXPECT_EQ(kNimbFmReplyBits, m1.header.bits);
    EXPECT_NE(0u, m1.header.remote_port);
    EXPECT_EQ(0u, m1.header.local_port);
    EXPECT_EQ(7u, m1.header.id);
    EXPECT_EQ(m1.header.size, nimb_fm_read_header(m1.bytes).size);
    EXPECT_EQ(0xab, m1.bytes[1091]);
    EXPECT_EQ(30u, m2.header.size);
    EXPECT_EQ(0u, m2.header.remote_port);
    EXPECT_EQ(0u, m2.header.bits);

    std::vector<uint8_t> reply = message(36, false, 8);
    ASSERT_EQ(NIMB_FM_OK, host->send(m1.header.remote_port, reply.data(), reply.size(), &err));
    std::vector<uint8_t> got;
    size_t real = 0;
    ASSERT_EQ(NIMB_FM_OK, a->receive(&got, 1024, 5000, &real));
    EXPECT_EQ(reply, got);
    /* Nothing went to the other peer, and a handle of 0 reaches nobody. */
    EXPECT_EQ(NIMB_FM_TIMED_OUT, b->receive(&got, 1024, 0, &real));
    EXPECT_EQ(NIMB_FM_INVALID_DEST, host->send(0, reply.data(), reply.size(), &err));
}

TEST_F(FmHostTest, SizesAndClosedPeers)
{
    int err = 0;
    auto host = NimbFmHost::open(&err);
    ASSERT_TRUE(host);
    NimbFmResult r;
    auto a = NimbFmPeer::connect(&r);
    ASSERT_TRUE(a);
    ASSERT_EQ(NIMB_FM_OK, a->send(message(1092, true).data(), 1092, 1000));
    NimbFmMessage m;
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m));

    /* A reply larger than the receiver's room: consumed, real size told. */
    std::vector<uint8_t> big(500, 1);
    ASSERT_EQ(NIMB_FM_OK, host->send(m.header.remote_port, big.data(), big.size(), &err));
    std::vector<uint8_t> got;
    size_t real = 0;
    EXPECT_EQ(NIMB_FM_TOO_LARGE, a->receive(&got, 100, 5000, &real));
    EXPECT_EQ(500u, real);

    /* A message shorter than a header still reports its real size. */
    ASSERT_EQ(NIMB_FM_OK, a->send(big.data(), 3, 1000));
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m));
    EXPECT_EQ(3u, m.header.size);
    EXPECT_EQ(3u, m.bytes.size());

    uint32_t handle = m.header.remote_port;
    a.reset();
    /* The closed connection is dropped on the next receive; wake it up. */
    host->wake();
    EXPECT_EQ(NIMB_FM_WOKEN, host->receive(&m));
    EXPECT_NE(NIMB_FM_OK, host->send(handle, big.data(), 4, &err));
}

TEST_F(FmHostTest, StartRule)
{
    int err = 0;
    {
        auto host = NimbFmHost::open(&err);
        ASSERT_TRUE(host);
        /* A live host is refused, and stays reachable. */
        EXPECT_FALSE(NimbFmHost::open(&err));
        EXPECT_EQ(EADDRINUSE, err);
        NimbFmResult r;
        EXPECT_TRUE(NimbFmPeer::connect(&r));
    }
    /* Stopping removed the file: nothing to find. */
    struct stat st;
    EXPECT_NE(0, lstat(socketPath().c_str(), &st));
    NimbFmResult r;
    EXPECT_FALSE(NimbFmPeer::connect(&r));
    EXPECT_EQ(NIMB_FM_INVALID_DEST, r);

    /* A stale socket (bound, nobody listening) is replaced. */
    int fd = rawSocket(true);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        auto host = NimbFmHost::open(&err);
        EXPECT_TRUE(host) << strerror(err);
    }

    /* A file of another kind is refused and kept. */
    FILE *f = fopen(socketPath().c_str(), "w");
    fclose(f);
    EXPECT_FALSE(NimbFmHost::open(&err));
    EXPECT_EQ(EEXIST, err);
    EXPECT_EQ(0, lstat(socketPath().c_str(), &st));
    unlink(socketPath().c_str());

    /* A folder opened up is tightened. */
    chmod(dir_.path().c_str(), 0755);
    EXPECT_TRUE(NimbFmHost::open(&err));
    ASSERT_EQ(0, stat(dir_.path().c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);

    /* No runtime folder, or one too deep for a socket address. */
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(NimbFmHost::open(&err));
    setenv("XDG_RUNTIME_DIR", (dir_.path() + "/" + std::string(120, 'd')).c_str(), 1);
    EXPECT_FALSE(NimbFmHost::open(&err));
    EXPECT_EQ(ENAMETOOLONG, err);
}

TEST_F(FmHostTest, OtherUsersAreRefusedByBothEnds)
{
    int err = 0;
    auto host = NimbFmHost::open(&err);
    ASSERT_TRUE(host);
    nimb_fm_peer_uid = pose_as_other;
    NimbFmResult r;
    /* The extension's end refuses a host of another user. */
    EXPECT_FALSE(NimbFmPeer::connect(&r));
    EXPECT_EQ(NIMB_FM_INVALID_DEST, r);

    /* The host refuses a peer of another user: its message never arrives. */
    int fd = rawSocket(false);
    ASSERT_GE(fd, 0);
    std::vector<uint8_t> m = message(1092, true);
    send(fd, m.data(), m.size(), MSG_NOSIGNAL);
    std::thread waker([&] {
        /* The host closes the refused connection; then wake the receive. */
        char c;
        recv(fd, &c, 1, 0);
        host->wake();
    });
    NimbFmMessage got;
    EXPECT_EQ(NIMB_FM_WOKEN, host->receive(&got));
    waker.join();
    close(fd);
}

} // namespace

TEST_F(FmHostTest, AllocatedEndLooksUpUntilTheServiceIsThere)
{
    NimbFmResult r;
    auto peer = NimbFmPeer::allocate(&r);
    ASSERT_TRUE(peer);
    /* No service yet, and one of another user: the end stays usable. */
    EXPECT_EQ(NIMB_FM_INVALID_DEST, peer->lookUp());
    int err = 0;
    auto host = NimbFmHost::open(&err);
    ASSERT_TRUE(host);
    nimb_fm_peer_uid = pose_as_other;
    EXPECT_EQ(NIMB_FM_INVALID_DEST, peer->lookUp());
    nimb_fm_peer_uid = nimb_fm_peer_uid_real;
    ASSERT_EQ(NIMB_FM_OK, peer->lookUp());

    /* A reply too large for the first receive stays queued for the second. */
    ASSERT_EQ(NIMB_FM_OK, peer->send(message(1092, true).data(), 1092, 1000));
    NimbFmMessage m;
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m));
    std::vector<uint8_t> big(500, 7), small(30, 8);
    ASSERT_EQ(NIMB_FM_OK, host->send(m.header.remote_port, big.data(), big.size(), &err));
    std::vector<uint8_t> got;
    size_t real = 0;
    EXPECT_EQ(NIMB_FM_TOO_LARGE, peer->receive(&got, 100, 5000, &real, true));
    EXPECT_EQ(500u, real);
    EXPECT_EQ(NIMB_FM_OK, peer->receive(&got, real + 8, 5000, &real, true));
    EXPECT_EQ(big, got);
    /* A message that fits is taken at once, also when peeking first. */
    ASSERT_EQ(NIMB_FM_OK, peer->send(message(1092, true).data(), 1092, 1000));
    ASSERT_EQ(NIMB_FM_OK, host->receive(&m));
    ASSERT_EQ(NIMB_FM_OK, host->send(m.header.remote_port, small.data(), small.size(), &err));
    EXPECT_EQ(NIMB_FM_OK, peer->receive(&got, 100, 5000, &real, true));
    EXPECT_EQ(small, got);
    EXPECT_EQ(NIMB_FM_TIMED_OUT, peer->receive(&got, 100, 0, &real, true));
}
