// Linux: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/<name>.desktop
// (~/.config when the variable is unset or not absolute). The program path is
// written as the first, quoted argument of Exec and read back the same way.
#include "autostart.h"

#include "xdg-linux.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string autostartDir()
{
    return nimb_xdg_config_home() + "/autostart";
}

std::string entryPath(const NimbAutostartEntry &entry)
{
    return autostartDir() + "/" + entry.file_name + ".desktop";
}

// Exec's quoting: inside double quotes, '"', '`', '$' and '\' take a
// backslash; then the value's own escaping doubles every backslash, and a
// literal '%' is written "%%".
std::string quoteExecArg(const std::string &arg)
{
    std::string quoted = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

// The first argument of an Exec value (the reverse of quoteExecArg; an
// unquoted first word is taken up to the first blank).
std::string firstExecArg(const std::string &value)
{
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\')
            ++i;
        else if (value[i] == '%' && i + 1 < value.size() && value[i + 1] == '%')
            ++i;
        unescaped += value[i];
    }
    std::string arg;
    if (unescaped.empty() || unescaped[0] != '"')
        return unescaped.substr(0, unescaped.find(' '));
    for (size_t i = 1; i < unescaped.size(); ++i) {
        if (unescaped[i] == '\\' && i + 1 < unescaped.size())
            arg += unescaped[++i];
        else if (unescaped[i] == '"')
            return arg;
        else
            arg += unescaped[i];
    }
    return std::string(); // unterminated quote
}

struct Parsed {
    bool exists = false;
    bool hidden = false;
    std::string exec_program;
};

Parsed readEntry(const std::string &path)
{
    Parsed p;
    std::ifstream in(path);
    if (!in)
        return p;
    p.exists = true;
    std::string line;
    bool in_main_group = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            in_main_group = line == "[Desktop Entry]";
            continue;
        }
        if (!in_main_group)
            continue;
        if (line.rfind("Exec=", 0) == 0)
            p.exec_program = firstExecArg(line.substr(5));
        else if (line == "Hidden=true")
            p.hidden = true;
    }
    return p;
}

// Temporary file beside the target, flushed and renamed over it.
bool writeWhole(const std::string &path, const std::string &data)
{
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkostemp(&tmp[0], O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0644) == 0;
    size_t done = 0;
    while (ok && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tmp.c_str());
    return ok;
}

} // namespace

bool nimb_autostart_get(const NimbAutostartEntry &entry)
{
    const Parsed p = readEntry(entryPath(entry));
    return p.exists && !p.hidden && p.exec_program == entry.program;
}

int nimb_autostart_set(const NimbAutostartEntry &entry, bool enable)
{
    const std::string path = entryPath(entry);
    if (!enable) {
        const Parsed p = readEntry(path);
        if (!p.exists || p.exec_program != entry.program)
            return 0; // not ours: left alone
        return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1;
    }
    if (!nimb_make_dirs(autostartDir(), 0755))
        return -1;
    std::ostringstream out;
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << entry.display_name << "\n"
        << "Icon=" << entry.icon << "\n"
        << "Exec=" << quoteExecArg(entry.program) << "\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    return writeWhole(path, out.str()) ? 0 : -1;
}
