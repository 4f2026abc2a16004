// How the client's process ends when someone outside asks it to, and how the
// processes it starts end with it. Plain functions; the thread each may run
// on is given with it.
//
// Linux: the termination signals become a byte on a pipe that a QSocketNotifier
// reads on the GUI thread, which ends the event loop with
// QCoreApplication::exit(0) (not quit(), which a window that only hides could
// refuse); a child is tied to the client with PR_SET_PDEATHSIG (SIGKILL),
// checked against a parent that ended before the call.
#pragma once

// Termination requests from outside the program (a log-out, `kill`, Ctrl-C
// in a terminal: SIGTERM, SIGINT, SIGHUP) end the application's event loop
// with status 0, as the user's own quit does, so that everything the client
// does at its end is done (its daemon stopped). Call once, on the GUI thread,
// after the QCoreApplication exists; the request is acted on once the event
// loop runs. False when the signals cannot be caught; they then end the
// process at once, as without this call.
bool nimb_quit_on_termination_signals();

// For a child process, between fork and exec (only async-signal-safe work):
// makes the system kill the child with SIGKILL when its parent ends, however
// the parent ends (a crash, SIGKILL), as the parent's own end would. The
// child must be started by the thread that lives as long as the parent's
// process (the GUI thread). `parent_pid` is the parent's process id taken
// before the fork: a parent already gone kills the child at once.
void nimb_die_with_parent(int parent_pid);
