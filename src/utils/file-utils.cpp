/*
 * Writes small files so that a reader of the target path sees either the old content or the new,
 * and flushes files and folders to disk. writeFileAtomically runs create, mode, write, flush,
 * close, rename and folder flush in that order. The first step that fails is remembered by name
 * and error number, skips the later ones and leads to a single warning.
 */
#include "file-utils.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtDebug>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool writeAll(int fd, const char *data, size_t len)
{
    while (len > 0) {
        // write may take fewer bytes than asked: of 10000 it may take 4096, and the loop goes on
        // with the remaining 5904.
        ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        len -= size_t(n);
    }
    return true;
}

} // namespace

void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool syncFile(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    const char *step = nullptr;
    if (fd < 0)
        step = "open";
    else if (::fchmod(fd, mode) < 0)
        step = "set the mode of";
    else if (::fsync(fd) < 0)
        step = "flush";
    // Saved before close, which may overwrite errno.
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (step) {
        qWarning("failed to %s %s: %s", step, name.constData(), strerror(err));
        return false;
    }
    return true;
}

mode_t newFileMode()
{
    // Read where the kernel shows it: setting the umask to learn it would
    // change it for every other thread meanwhile.
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The value is octal: "0022" leaves 0644 of 0666, and "0077" leaves 0600.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666 & ~mask;
        }
    }
    // Kernels before 4.7 do not show it: the usual umask, 022.
    return 0644;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode)
{
    const QByteArray target = QFile::encodeName(path);
    // The temporary file lies in the target's folder because rename cannot cross file systems.
    // mkostemp replaces the X's in place, so tmpl holds the real name from then on.
    QByteArray tmpl = target + ".XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        qWarning("failed to create a temporary file for %s: %s", target.constData(),
                 strerror(errno));
        return false;
    }
    const char *step = nullptr;
    int err = 0;
    // mkostemp creates the file with mode 0600. fchmod is not reduced by the umask, so the file
    // gets exactly `mode`.
    if (::fchmod(fd, mode) < 0)
        step = "set the mode of";
    else if (!writeAll(fd, data.constData(), size_t(data.size())))
        step = "write";
    else if (::fsync(fd) < 0)
        step = "flush";
    if (step)
        err = errno;
    // close can still report a write error, so it counts as a step; an earlier failure keeps its
    // own name and number.
    if (::close(fd) < 0 && !step) {
        step = "close";
        err = errno;
    }
    // Renamed only after the flush, or a crash could leave the target name on incomplete data.
    if (!step && ::rename(tmpl.constData(), target.constData()) < 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        qWarning("failed to %s %s: %s", step, tmpl.constData(), strerror(err));
        ::unlink(tmpl.constData());
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

bool readFirstLine(const QString &path, QString *line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    *line = stream.readLine();
    return true;
}
