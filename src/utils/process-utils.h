// Process helpers: the process list of the current user and a sleep that
// survives signals. Plain functions; any thread.
#pragma once

// The number of processes of the current real user named `name` (compared by
// its first 16 characters), the calling process included.
// Stand-in until the process list is read: answers 1 (only the caller).
int count_process(const char *name);

// Sends SIGKILL to every matching process but the caller; does not wait.
// Stand-in until the process list is read: signals nothing.
void shutdown_process(const char *name);

// Sleeps `ms` milliseconds, resuming after a signal.
void msleep(int ms);
