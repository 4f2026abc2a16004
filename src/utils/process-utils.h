// Process helpers: the current user's processes by program name, and a sleep
// that survives signals. Plain functions; any thread.
#pragma once

// The number of the current real user's processes named `name` (compared by
// its first 16 characters), the calling process included; 0 when the list
// cannot be read.
int count_process(const char *name);

// count_process for the calling program's own name: the base name it was
// started under ("amberstrand-client" when installed; a link gives another).
int count_own_copies();

// Sends SIGKILL to every such process but the caller; does not wait. This
// also stops processes that serve other data folders.
void shutdown_process(const char *name);

// Sends SIGKILL to every such process but the caller whose "-d" (or
// "--nimbdir") option names `data_dir`; both paths are made canonical, and a
// relative one is taken from that process's working folder. The daemon
// manager stops stray daemons with this form, so parallel clients (and test
// runs) with other data folders keep theirs. Does not wait.
void shutdown_process_in_data_dir(const char *name, const char *data_dir);

// Sleeps `ms` milliseconds, resuming after a signal.
void msleep(int ms);
