// Start and stop of the listener of the file-manager extension: a thread
// that owns the host transport's port, answers the watch set and path
// statuses itself and queues the other commands to the current
// FinderSyncHost on the GUI thread. Start and stop: GUI thread only.
//
// DESIGN
// - start raises the running flag and, on the next turn of the GUI thread's
//   event loop, creates the host and the thread. A thread whose port cannot
//   be registered ends and leaves the flag raised, so no later start runs.
// - stop lowers the flag, wakes the thread through the transport's wake-up
//   descriptor and clears the host on the next turn; the thread is joined by
//   the next start, by stop, or at process exit, and ends after the request
//   at hand (each daemon call is bounded by the RPC time-out).
// - A request of the wrong protocol version runs the same stop from the
//   listener thread itself.
//
// - The thread polls the listening socket, its connections and a wake-up
//   pipe; it reaches the host's core through a shared pointer held for the
//   request at hand and queues the other commands to the host's slots by
//   name, holding the host-pointer mutex while it posts. The flag is lowered
//   once (compare-and-swap); the host is parented to the application.
#pragma once

#include <QByteArray>

class FinderSyncHost;

void finderSyncListenerStart();
void finderSyncListenerStop();

// For tests: the running flag, and the current host (GUI thread).
int finderSyncListenerRunning();
FinderSyncHost *finderSyncCurrentHost();
