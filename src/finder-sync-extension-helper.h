// The switch of the file-manager extension, as the settings see it: whether
// the extension is installed, whether it is on, and turning it on or off.
// On this desktop the file manager loads the extension's module from its own
// folder at its start, so there is nothing to register: the switch is a flag
// file the extension obeys (platform/desktop/file-manager-extension.h).
// Static functions; GUI thread.
//
// installed = bundled = the Nautilus module exists; enabled = installed and no
// disable flag; turning it on or off removes or writes the flag; reinstall
// registers nothing.
#pragma once

class FinderSyncExtensionHelper
{
public:
    // True when the extension's module is installed.
    static bool isInstalled();
    // Installed and not switched off.
    static bool isEnabled();
    // True when the module exists (the copy that comes with the client);
    // logs where it was looked for at debug level.
    static bool isBundled();
    // Registers nothing (the file manager's folder is not the user's): true
    // when the module is there. `force` changes nothing here.
    static bool reinstall(bool force = false);
    // Turns the extension on or off; true on success.
    static bool setEnable(bool enable);
};
