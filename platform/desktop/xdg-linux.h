// What the Linux implementations of this folder share about the user's
// folders: the XDG configuration folder and making a path of folders. Only
// *-linux.cpp files include it. Any thread.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute (the XDG
// rules ignore a relative value).
inline std::string nimb_xdg_config_home()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

// Makes `path` and every missing folder above it with `mode`; true when it
// exists afterwards.
inline bool nimb_make_dirs(const std::string &path, mode_t mode)
{
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/')
            continue;
        const std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), mode) < 0 && errno != EEXIST)
            return false;
    }
    return true;
}
