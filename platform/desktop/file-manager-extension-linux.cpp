// Linux: the Nautilus module in libnautilus-extension-4's extension folder
// (NIMB_FM_EXTENSION_DIR, fixed when the build is configured), and the flag
// $XDG_CONFIG_HOME/amberstrand/file-manager-extension-disabled.
#include "file-manager-extension.h"

#include "xdg-linux.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char kModuleName[] = "libamberstrand-nautilus.so";

// Guards moduleOverride(). Built on first use, so it works whatever the order of static
// initialisation.
std::mutex &seamMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string &moduleOverride()
{
    static std::string path;
    return path;
}

std::string flagDir()
{
    return nimb_xdg_config_home() + "/amberstrand";
}

} // namespace

std::string nimb_fm_extension_module_path()
{
    std::lock_guard<std::mutex> lock(seamMutex());
    if (!moduleOverride().empty())
        return moduleOverride();
    return std::string(NIMB_FM_EXTENSION_DIR) + "/" + kModuleName;
}

void nimb_fm_extension_set_module_path(const std::string &path)
{
    std::lock_guard<std::mutex> lock(seamMutex());
    moduleOverride() = path;
}

std::string nimb_fm_extension_flag_path()
{
    return flagDir() + "/file-manager-extension-disabled";
}

bool nimb_fm_extension_installed()
{
    struct stat st;
    // stat() follows links: a link to a regular file counts as installed, a directory or a
    // dangling link does not.
    return ::stat(nimb_fm_extension_module_path().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool nimb_fm_extension_disabled()
{
    struct stat st;
    // lstat() does not follow links, so even a dangling link at this path means disabled.
    return ::lstat(nimb_fm_extension_flag_path().c_str(), &st) == 0;
}

int nimb_fm_extension_set_disabled(bool disabled)
{
    const std::string flag = nimb_fm_extension_flag_path();
    // ENOENT means the flag was already gone, which is the state asked for.
    if (!disabled)
        return ::unlink(flag.c_str()) == 0 || errno == ENOENT ? 0 : -1;
    // An existing flag is left as it is; this also covers a link, which O_NOFOLLOW below would
    // refuse to open.
    if (nimb_fm_extension_disabled())
        return 0;
    if (!nimb_make_dirs(flagDir(), 0700))
        return -1;
    // The flag is an empty file: its presence is the whole message.
    int fd;
    // Without O_EXCL, a flag created by another process since the check still counts as success.
    do
        fd = ::open(flag.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    ::close(fd);
    return 0;
}
