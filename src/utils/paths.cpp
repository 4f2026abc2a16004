#include "paths.h"

#include <glib.h>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString pathJoin(const QString &base, const QList<QString> &parts)
{
    QString result = base;
    for (const QString &part : parts) {
        const bool ends = result.endsWith('/');
        const bool begins = part.startsWith('/');
        if (ends && begins)
            result += part.mid(1);
        else if (ends || begins)
            result += part;
        else
            result += '/' + part;
    }
    return result;
}

QString pathJoin(const QString &base, const QString &part)
{
    return pathJoin(base, QList<QString>{part});
}

QString pathJoin(const QString &base, const QString &p1, const QString &p2)
{
    return pathJoin(base, QList<QString>{p1, p2});
}

QString pathJoin(const QString &base, const QString &p1, const QString &p2, const QString &p3)
{
    return pathJoin(base, QList<QString>{p1, p2, p3});
}

namespace
{

// Drops trailing slashes (a lone "/" stays) and finds the last separator of
// what remains; -1 when there is none or the text is at most one character.
QString splitPath(const QString &path, int *last_slash)
{
    *last_slash = -1;
    if (path.isEmpty())
        return path;
    QString text = QDir::fromNativeSeparators(path);
    while (text.length() > 1 && text.endsWith('/'))
        text.chop(1);
    if (text.length() > 1)
        *last_slash = text.lastIndexOf('/');
    return text;
}

} // namespace

QString getParentPath(const QString &path)
{
    int pos;
    const QString text = splitPath(path, &pos);
    if (text.length() <= 1)
        return text == "/" ? text : QString("");
    if (pos < 0)
        return QString("");
    if (pos == 0)
        return QString("/");
    return text.left(pos);
}

QString getBaseName(const QString &path)
{
    int pos;
    const QString text = splitPath(path, &pos);
    if (pos >= 0)
        return text.mid(pos + 1);
    return text;
}

QString normalizedLibraryPath(const QString &path)
{
    return QLatin1Char('/') + path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join('/');
}

bool isEntryName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool hasParentPart(const QString &path)
{
    return path.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

bool isPathWithin(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return path == folder ||
           path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool resolvesWithin(const QString &local, const QString &folder)
{
    const QFileInfo info(local);
    return !info.exists() ||
           isPathWithin(info.canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

QString linkEnd(const QString &path)
{
    // As many links as the system follows in one path before it gives up.
    const int kMaxLinks = 40;
    // The path is walked as the system walks it, one part at a time: a
    // link's target is read in the folder the link really lies in, and ".."
    // leaves that folder, not the text before it.
    QStringList todo = (path.startsWith('/') ? path : QDir::currentPath() + '/' + path)
                           .split('/', Qt::SkipEmptyParts);
    // What was walked so far: a folder that exists with no link in it, or,
    // once a part is missing, that folder and the missing rest as given.
    QString done;
    bool missing = false;
    int links = 0;
    while (!todo.isEmpty()) {
        const QString part = todo.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            done.truncate(qMax(0, done.lastIndexOf('/')));
            continue;
        }
        const QString next = done + '/' + part;
        if (missing) {
            done = next;
            continue;
        }
        const QByteArray native = QFile::encodeName(next);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0) {
            if (errno != ENOENT)
                return QString();
            missing = true;
            done = next;
            continue;
        }
        if (!S_ISLNK(st.st_mode)) {
            // Only a folder has parts below it.
            if (!todo.isEmpty() && !S_ISDIR(st.st_mode))
                return QString();
            done = next;
            continue;
        }
        if (++links > kMaxLinks)
            return QString();
        // Some file systems give a link no size.
        QByteArray target(qMax<qint64>(st.st_size, PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(native.constData(), target.data(), target.size());
        if (n <= 0 || n >= target.size())
            return QString();
        target.truncate(n);
        todo = QFile::decodeName(target).split('/', Qt::SkipEmptyParts) + todo;
        if (target.startsWith('/'))
            done.clear();
    }
    return done.isEmpty() ? QString("/") : done;
}

bool createDirIfNotExists(const QString &path)
{
    QDir dir(getParentPath(path));
    if (!dir.exists(getBaseName(path)))
        dir.mkpath(getBaseName(path));
    return QFileInfo(path).isDir();
}

bool createPrivateDirIfNotExists(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) < 0 && errno != EEXIST)
        return false;
    return QFileInfo(path).isDir();
}

bool hasInvalidCharInPath(const QString &)
{
    return false;
}

QString expandVars(const QString &path)
{
    return path;
}

QString expandUser(const QString &path)
{
    if (!path.startsWith('~'))
        return path;
    int i = path.indexOf('/', 1);
    if (i < 0)
        i = path.length();
    QString home;
    if (i == 1)
        home = QDir::homePath();
    else
        home = QFileInfo(QDir::homePath()).dir().filePath(path.mid(1, i - 1));
    return pathJoin(home, path.mid(i));
}

QString defaultDovelDir()
{
    if (qEnvironmentVariableIsSet("DOVEL_CONF_DIR"))
        return QString::fromUtf8(qgetenv("DOVEL_CONF_DIR"));
    return QDir(QDir::homePath()).filePath(".dovel");
}

QString defaultDownloadDir()
{
    static const QString dir = [] {
        const QStringList qt = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation);
        if (!qt.isEmpty())
            return qt.first();
        const char *g = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        return g ? QString::fromUtf8(g) : QString();
    }();
    return dir;
}
