/*
 * Finds the current user's processes by program name and counts or kills them, with process-list
 * supplying the pids, command lines and working folders. Killing by data folder reads each
 * candidate's command line, takes the folder option from it and compares canonical paths with the
 * wanted one. A candidate whose folder cannot be told from that is left running.
 */
#include "process-utils.h"

#include "process-list.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

namespace
{

// The last value of -d / --nimbdir on a command line (getopt's rule: the
// last one wins); empty when the option is absent.
std::string dataDirOption(const std::vector<std::string> &args)
{
    std::string value;
    // Index 0 is the program itself, not an option.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--")
            break;
        // A final "-d" with nothing after it sets nothing: this test needs a following argument,
        // and the joined form below needs more than two characters. "--nimbdir=" is 10 characters
        // long, hence substr(10).
        if ((a == "-d" || a == "--nimbdir") && i + 1 < args.size())
            value = args[++i];
        else if (a.rfind("--nimbdir=", 0) == 0)
            value = a.substr(10);
        else if (a.size() > 2 && a.rfind("-d", 0) == 0)
            value = a.substr(2);
    }
    return value;
}

// The canonical form of `path` taken from `base`; the cleaned absolute form
// when the folder no longer exists.
QString canonicalFolder(const QString &path, const QString &base)
{
    // An absolute path passes through unchanged, so the base matters only for a relative one.
    const QString absolute = QDir(base).absoluteFilePath(path);
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(absolute) : canonical;
}

} // namespace

int count_process(const char *name)
{
    return int(nimb_process_find(name).size());
}

int count_own_copies()
{
    const std::vector<std::string> args = nimb_process_args(nimb_process_self());
    if (args.empty())
        return 0;
    const std::string &argv0 = args.front();
    // "/usr/bin/foo" is counted as "foo"; a name without a slash is used whole.
    const size_t slash = argv0.rfind('/');
    return count_process((slash == std::string::npos ? argv0 : argv0.substr(slash + 1)).c_str());
}

void shutdown_process(const char *name)
{
    const int self = nimb_process_self();
    for (int pid : nimb_process_find(name)) {
        if (pid != self)
            nimb_process_kill(pid);
    }
}

void shutdown_process_in_data_dir(const char *name, const char *data_dir)
{
    const int self = nimb_process_self();
    const QString want = canonicalFolder(QString::fromUtf8(data_dir), QDir::currentPath());
    for (int pid : nimb_process_find(name)) {
        if (pid == self)
            continue;
        const std::string dir = dataDirOption(nimb_process_args(pid));
        // Without the option the command line names no folder, so the process is spared whatever
        // folder it uses.
        if (dir.empty())
            continue;
        const std::string cwd = nimb_process_cwd(pid);
        if (dir[0] != '/' && cwd.empty())
            continue; // a relative folder we cannot place
        const QString theirs =
            canonicalFolder(QString::fromStdString(dir), QString::fromStdString(cwd));
        if (theirs == want)
            nimb_process_kill(pid);
    }
}

void msleep(int ms)
{
    // 1500 ms becomes 1 s and 500000000 ns; nanosleep rejects a nanosecond part of a full second
    // or more.
    struct timespec req = {ms / 1000, (ms % 1000) * 1000000L};
    struct timespec rem;
    // An interrupted nanosleep leaves the unslept time in rem, so signals do not restart the whole
    // wait.
    while (nanosleep(&req, &rem) < 0 && errno == EINTR)
        req = rem;
}
