// Login item: whether a program starts with the user's desktop session. Any
// implementation answers "on" only for an entry that runs `program` and
// removes only such an entry. Plain functions; any thread, one caller at a
// time.
//
// Linux: the login item is
// $XDG_CONFIG_HOME/autostart/amberstrand-client.desktop (Name "Nimbrel Client",
// the program path quoted in Exec), written atomically; it reads as on only
// when present, not hidden and naming our program.
#pragma once

#include <string>

struct NimbAutostartEntry {
    std::string file_name;    // the entry's own name, e.g. "amberstrand-client"
    std::string display_name; // shown by the desktop's session settings
    std::string icon;         // an icon name of the desktop's icon theme
    std::string program;      // absolute path of the program to start
};

// True when the entry exists, is not hidden and runs `entry.program`.
bool nimb_autostart_get(const NimbAutostartEntry &entry);

// Writes the entry (enable) or removes it when it runs our program (disable).
// 0 on success (also when nothing had to change), -1 on failure.
int nimb_autostart_set(const NimbAutostartEntry &entry, bool enable);
