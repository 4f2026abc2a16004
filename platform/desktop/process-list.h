// Process list: the processes of the current real user by program name, and
// what the command line and working folder of one of them are. Any
// implementation must skip processes that end while it reads them and must
// never fail as a whole on one unreadable process. Plain functions; any
// thread.
//
// Linux: walks /proc; a process matches a name when it belongs to the real uid
// ("Uid:" of status), its comm equals the name cut to 15 characters and the
// base name of its argv[0] equals the name cut to 16. count_process counts the
// caller too; shutdown_process never signals the caller;
// shutdown_process_in_data_dir stops only processes whose -d/--nimbdir names
// the given folder (both made canonical, a relative one taken from
// /proc/<pid>/cwd), the form the daemon manager uses.
#pragma once

#include <string>
#include <vector>

// The process ids of the current real user's processes whose program name is
// `name`, compared by its first 16 characters (the length a process list
// keeps), the calling process included. Empty when the list cannot be read.
std::vector<int> nimb_process_find(const char *name);

// The command-line arguments of `pid` (argv[0] first); empty when the process
// is gone or its command line is unreadable.
std::vector<std::string> nimb_process_args(int pid);

// The current working folder of `pid`; empty when unreadable.
std::string nimb_process_cwd(int pid);

// Sends SIGKILL to `pid`; 0 or -1.
int nimb_process_kill(int pid);

// The calling process's id.
int nimb_process_self();
