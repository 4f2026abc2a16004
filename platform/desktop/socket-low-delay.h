// Low delay on one request's own TCP connection: the sender's small-segment
// rule (Nagle's algorithm) switched off on the connection that carries a
// request a library sends without letting its caller configure its sockets,
// and set back when the request is done. A switch is made, used and
// destroyed on one thread.
//
// DESIGN: the library does not say which of its connections carries the
// request. The switch takes the one connection of the calling process to
// the request's server that can be the request's: the request's head goes
// out before any of its body, so its connection sent bytes after the switch
// was made. When more than one can be, or the one cannot be told, it
// changes nothing. The server is the peer address and port when the
// request names its host by a numeric address, else the port alone (a name
// is not resolved). The connections a thread's switches found are kept by
// descriptor and both ends, and the process's descriptors are listed
// unless the counts settle which one is the request's:
// - Without the list, only the connection its server's previous request
//   used, when it is the only known one that sent since the switch was
//   made and it received nothing meanwhile. A connection carries one
//   request at a time and sends the next only once it has the answer to
//   the one before, so what it sent is one request's. That is this one's
//   when no other switch of the thread to that server is under way (made
//   and not yet set back) and it sent at least half of the body handed out
//   before the last piece, at least 8 KiB (more than a request's head), and
//   less than that part of the body plus 8 KiB. A body in one piece (or one
//   under 16 KiB before its last piece) never settles it.
// - With the list, the one known connection that sent when no connection is
//   new, or the one new connection when no known one sent. Any other case,
//   such as a new connection beside a known one that carried another
//   request meanwhile, switches none.
// Not handled: a request on a new connection while the previous one carries
// a request the thread makes without a switch that sends as many bytes as
// the counts take for this one's and receives nothing (a body sent without
// a switch, or a head of 8 KiB or more); that connection is then taken, and
// sends its small segments at once until the request is done.
//
// Any implementation must:
// - change only a connected TCP socket of the calling process whose peer is
//   the switch's server, and of those only the one it took for its
//   request's; take one that another request's bytes may have gone out on
//   since the switch was made only when the list shows that no other can
//   be the request's, or the counts say as above that they are its own;
// - switch low delay only from off to on, and set back only what it
//   switched, only while the descriptor is still the same connection (a
//   descriptor that other threads closed or reused is skipped);
// - not list the process's descriptors for a request on the connection its
//   server's previous request used when the counts settle it as above (16
//   KiB or more of body before the last piece, at least half of it gone
//   out, nothing else carried meanwhile, no other switch of the thread to
//   that server under way);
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
    // library, `offset` bytes of its body after the body's start (0 for a
    // body in one piece): switches low delay on for the request's
    // connection, which also sends at once what the rule holds back. True
    // when it switched one; false when it took none, or the one it took had
    // low delay on already.
    bool switchOn(int64_t offset);
    // Sets back what switchOn switched, when the request is done; the
    // switch is no longer under way. The destructor does it too.
    void restore();

    // Tests only: how often this thread's switches listed the process's
    // descriptors, and how many connections they switched on.
    static int listReads();
    static int switchedOn();

private:
    struct State;
    std::unique_ptr<State> state_;
};
