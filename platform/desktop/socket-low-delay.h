// Low delay on one request's own TCP connection: the sender's small-segment
// rule (Nagle's algorithm) switched off on the connection that carries a
// request a library sends without letting its caller configure its sockets,
// and set back when the request is done. A switch is made, used and
// destroyed on one thread.
//
// DESIGN: the library does not say which of its connections carries the
// request. The switch takes the one connection of the calling process to
// the request's server that sent bytes after the switch was made (the
// request's head goes out before any of its body); when more than one did,
// or the one cannot be told, it changes nothing. The server is the peer
// address and port when the request names its host by a numeric address,
// else the port alone (a name is not resolved). The connections a thread's
// switches found are kept by descriptor and both ends, so that a request on
// the connection its server's previous request used is recognised without
// listing the process's descriptors; the list is read when that does not
// settle it (a new connection, or another known one sent too). Not handled:
// a request on a new connection while that previous connection sends at
// least half as many bytes for another request as the body handed out
// before its last piece; that connection is then taken, and sends its small
// segments at once until the request is done.
//
// Any implementation must:
// - change only a connected TCP socket of the calling process whose peer is
//   the switch's server, and of those only the one it took for its
//   request's;
// - switch low delay only from off to on, and set back only what it
//   switched, only while the descriptor is still the same connection (a
//   descriptor that other threads closed or reused is skipped);
// - not list the process's descriptors for a request on the connection its
//   server's previous request used;
// - never fail as a whole on one descriptor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class NimbLowDelaySwitch
{
public:
    // A switch for one request about to be sent to `host` (a numeric IPv4
    // or IPv6 address, or a name) on `port`. Make it before the request is
    // handed to the library: it notes what the known connections to that
    // server have sent so far.
    NimbLowDelaySwitch(const std::string &host, int port);
    // Sets back what it switched.
    ~NimbLowDelaySwitch();
    NimbLowDelaySwitch(const NimbLowDelaySwitch &) = delete;
    NimbLowDelaySwitch &operator=(const NimbLowDelaySwitch &) = delete;

    // Called right before the request's last piece is handed to the
    // library, `offset` bytes of its body after the body's start: switches
    // low delay on for the request's connection, which also sends at once
    // what the rule holds back. True when it switched one; false when it
    // took none, or the one it took had low delay on already.
    bool switchOn(int64_t offset);
    // Sets back what switchOn switched; the destructor does it too.
    void restore();

    // Tests only: how often this thread's switches listed the process's
    // descriptors, and how many connections they switched on.
    static int listReads();
    static int switchedOn();

private:
    struct State;
    std::unique_ptr<State> state_;
};
