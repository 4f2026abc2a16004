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
        ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        len -= size_t(n);
    }
    return true;
}

void syncFolder(const QByteArray &folder)
{
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray tmpl = target + ".XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        qWarning("failed to create a temporary file for %s: %s", target.constData(),
                 strerror(errno));
        return false;
    }
    const char *step = nullptr;
    int err = 0;
    if (::fchmod(fd, mode) < 0)
        step = "set the mode of";
    else if (!writeAll(fd, data.constData(), size_t(data.size())))
        step = "write";
    else if (::fsync(fd) < 0)
        step = "flush";
    if (step)
        err = errno;
    if (::close(fd) < 0 && !step) {
        step = "close";
        err = errno;
    }
    if (!step && ::rename(tmpl.constData(), target.constData()) < 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        qWarning("failed to %s %s: %s", step, tmpl.constData(), strerror(err));
        ::unlink(tmpl.constData());
        return false;
    }
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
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
