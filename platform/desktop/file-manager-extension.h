// The file-manager extension's switch: where the extension's module lies and
// the flag that turns it off. The client reads and sets the switch; the
// extension, loaded by the file manager, shows nothing while the flag
// exists. Plain functions without Qt, so that the extension can use them too;
// any thread, one caller at a time.
//
// An implementation provides the module path fixed at build time (the file
// manager loads extensions from its own folder, not the user's) and a flag
// file in the user's configuration folder. Nothing here registers anything:
// the file manager finds the module at its own start.
//
// Linux: the module path is libnautilus-extension-4's extensiondir (Debian's
// folder when its pkg-config file is missing) + "libamberstrand-nautilus.so",
// fixed at configure time (nimb_fm_extension_set_module_path moves it for
// tests); the disable flag is
// $XDG_CONFIG_HOME/amberstrand/file-manager-extension-disabled.
#pragma once

#include <string>

// The path of the extension's module, or the one a test set.
std::string nimb_fm_extension_module_path();

// Test seam: the module is looked for at `path` from now on; an empty path
// restores the built-in one.
void nimb_fm_extension_set_module_path(const std::string &path);

// The flag file: present means "turned off".
std::string nimb_fm_extension_flag_path();

// True when the module file exists.
bool nimb_fm_extension_installed();

// True when the flag file exists.
bool nimb_fm_extension_disabled();

// Writes the flag (`disabled`) or removes it; 0 on success (also when there
// was nothing to change), -1 on failure.
int nimb_fm_extension_set_disabled(bool disabled);
