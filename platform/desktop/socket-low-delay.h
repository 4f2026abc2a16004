// Low delay on the calling process's own TCP connections: the sender's
// small-segment rule (Nagle's algorithm) switched off or on again on
// connections that a library opened and does not let its caller configure.
// Plain function; any thread.
//
// Any implementation must touch only connected TCP sockets of the calling
// process, must tolerate descriptors that other threads close or reuse
// while it runs (a descriptor that is no longer such a socket is skipped),
// and must never fail as a whole on one descriptor.
#pragma once

// Sets the low-delay option (TCP_NODELAY) to `low` on every connected TCP
// socket of the calling process whose peer port is `port`. Switching it on
// also sends at once what the rule was holding back. Returns how many
// sockets it changed (those that had the option so already are not
// counted), or -1 when the process's descriptors cannot be listed.
int nimb_socket_set_low_delay_to_port(int port, bool low);
