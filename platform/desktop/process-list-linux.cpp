// Linux: /proc. The name in /proc/<pid>/comm is cut at 15 characters, so a
// process matches when its comm equals the name cut to 15 and the base name of
// its argv[0] (from /proc/<pid>/cmdline) equals the name cut to 16.
#include "process-list.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

// Reads a small /proc file whole; false when it cannot be read.
bool readProcFile(const std::string &path, std::string *out)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    out->clear();
    char buf[4096];
    // Collects one read after another until one returns 0, the end of the file. A failure after
    // some data makes the call fail, though out already holds that part.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof(buf));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        out->append(buf, size_t(n));
    }
}

// The real uid from the "Uid:" line of /proc/<pid>/status; false when absent.
bool realUid(const std::string &dir, uid_t *uid)
{
    std::string status;
    if (!readProcFile(dir + "/status", &status))
        return false;
    // The leading newline pins the match to the start of a line. The text sought is five
    // characters long, hence the + 5 below; strtoul then skips the tab and stops after the first
    // number, so "Uid: 1000 1001" gives 1000, the real uid.
    size_t pos = status.find("\nUid:");
    if (pos == std::string::npos)
        return false;
    char *end = nullptr;
    unsigned long v = std::strtoul(status.c_str() + pos + 5, &end, 10);
    if (end == status.c_str() + pos + 5)
        return false;
    *uid = uid_t(v);
    return true;
}

// Empty arguments between two NULs are kept, the closing NUL adds none, and a last piece without a
// NUL still counts.
std::vector<std::string> splitNul(const std::string &data)
{
    std::vector<std::string> args;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\0', start);
        if (end == std::string::npos)
            end = data.size();
        args.push_back(data.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

} // namespace

std::vector<int> nimb_process_find(const char *name)
{
    std::vector<int> pids;
    const std::string want(name);
    const std::string want15 = want.substr(0, 15);
    // Names that differ first at their 16th character have the same comm; this longer cut still
    // tells them apart.
    const std::string want16 = want.substr(0, 16);
    const uid_t me = ::getuid();

    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (struct dirent *ent = ::readdir(proc)) {
        char *end = nullptr;
        // Only an entry that is wholly a positive number is a process: "1234" passes, while "self"
        // stops at its first letter and is skipped.
        long pid = std::strtol(ent->d_name, &end, 10);
        if (*end != '\0' || pid <= 0)
            continue;
        const std::string dir = std::string("/proc/") + ent->d_name;
        std::string comm;
        if (!readProcFile(dir + "/comm", &comm))
            continue; // gone meanwhile
        if (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        if (comm != want15)
            continue;
        uid_t uid;
        if (!realUid(dir, &uid) || uid != me)
            continue;
        // An empty list means the process ended meanwhile or has no command line, as with kernel
        // threads; front() below needs at least one entry.
        const std::vector<std::string> args = nimb_process_args(int(pid));
        if (args.empty())
            continue;
        const std::string &argv0 = args.front();
        const size_t slash = argv0.rfind('/');
        const std::string base = slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
        if (base.substr(0, 16) == want16)
            pids.push_back(int(pid));
    }
    ::closedir(proc);
    return pids;
}

std::vector<std::string> nimb_process_args(int pid)
{
    std::string data;
    if (!readProcFile("/proc/" + std::to_string(pid) + "/cmdline", &data))
        return {};
    return splitNul(data);
}

std::string nimb_process_cwd(int pid)
{
    const std::string link = "/proc/" + std::to_string(pid) + "/cwd";
    char buf[4096];
    // readlink writes no closing NUL, so the string is built from the returned length; a longer
    // target is cut at 4095 bytes.
    ssize_t n = ::readlink(link.c_str(), buf, sizeof(buf) - 1);
    if (n <= 0)
        return std::string();
    return std::string(buf, size_t(n));
}

int nimb_process_kill(int pid)
{
    return ::kill(pid_t(pid), SIGKILL) == 0 ? 0 : -1;
}

int nimb_process_self()
{
    return int(::getpid());
}
