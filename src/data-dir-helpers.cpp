/*
 * Removes folder trees with an fts walk, judges whether a folder may be removed at all, and
 * locates the configuration and data folders. The removal does not consult the guard, so a caller
 * must ask may_remove_user_folder first. The folder found by get_dovel_dir is what
 * get_nimbrel_data_dir takes as input.
 */
#include "data-dir-helpers.h"

#include "file-utils.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

int delete_dir_recursively(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    qWarning("removing folder %s\n", path.toUtf8().constData());
    struct stat st;
    if (::lstat(p.constData(), &st) < 0) {
        qWarning("dir %s doesn't exists", path.toUtf8().constData());
        return -1;
    }
    char *const paths[] = {const_cast<char *>(p.constData()), nullptr};
    // FTS_NOCHDIR keeps the process-wide working directory unchanged, which other threads rely on.
    // With FTS_XDEV a mount point inside is not entered; its rmdir then fails and the result is
    // -1.
    FTS *fts = fts_open(paths, FTS_PHYSICAL | FTS_NOCHDIR | FTS_XDEV, nullptr);
    if (!fts) {
        qWarning("failed to fts_open: %s", strerror(errno));
        return -1;
    }
    // Every entry that stays is logged where it is met, and fails the whole.
    bool left_behind = false;
    errno = 0;
    FTSENT *ent;
    while ((ent = fts_read(fts)) != nullptr) {
        switch (ent->fts_info) {
        case FTS_F:
        case FTS_SL:
        case FTS_SLNONE:
        case FTS_DEFAULT:
            // An entry that has vanished meanwhile counts as removed.
            if (::unlink(ent->fts_accpath) < 0 && errno != ENOENT) {
                qWarning("failed to remove file %s: %s", ent->fts_path, strerror(errno));
                left_behind = true;
            }
            break;
        case FTS_DP:
            // Folders come here after their contents. One file that stays therefore also fails the
            // rmdir of each folder above it, and each is logged.
            if (::rmdir(ent->fts_accpath) < 0 && errno != ENOENT) {
                qWarning("failed to remove dir %s: %s", ent->fts_path, strerror(errno));
                left_behind = true;
            }
            break;
        case FTS_DNR:
            // Not walked into, and not returned again after its contents:
            // an empty one still goes.
            if (::rmdir(ent->fts_accpath) < 0 && errno != ENOENT) {
                qWarning("failed to read dir %s: %s", ent->fts_path, strerror(ent->fts_errno));
                left_behind = true;
            }
            break;
        case FTS_NS:
        case FTS_ERR:
            qWarning("failed to examine %s: %s", ent->fts_path, strerror(ent->fts_errno));
            left_behind = true;
            break;
        default:
            // Folders before their contents.
            break;
        }
        // fts_read returns null both at the end and on failure, and only errno tells them apart. A
        // leftover from a failed unlink would look like a broken walk.
        errno = 0;
    }
    // Saved first, because fts_close may change errno.
    const int walk_errno = errno;
    const bool closed = fts_close(fts) == 0;
    if (walk_errno != 0 || !closed) {
        qWarning("failed to walk %s: %s", path.toUtf8().constData(),
                 strerror(walk_errno != 0 ? walk_errno : errno));
        return -1;
    }
    if (left_behind) {
        qWarning("removing folder %s left the entries above behind", path.toUtf8().constData());
        return -1;
    }
    return 0;
}

bool may_remove_user_folder(const QString &dir)
{
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    // With home /home/ann, "/home" is refused, while "/home/an" passes thanks to the added slash.
    // "/" needs its own test, as "//" would match nothing. A path that does not exist has an empty
    // canonical form and is not refused.
    const bool refused =
        !canonical.isEmpty() && (canonical == QLatin1String("/") || canonical == home ||
                                 home.startsWith(canonical + QLatin1Char('/')));
    if (refused)
        qWarning("refusing to remove %s: it is the home folder or holds it",
                 dir.toUtf8().constData());
    return !refused;
}

int get_dovel_dir(QString *dir)
{
    const QString d = defaultDovelDir();
    if (!QFileInfo(d).isDir())
        return -1;
    *dir = d;
    return 0;
}

int get_nimbrel_data_dir(const QString &dovel_dir, QString *data_dir)
{
    QString line;
    // An empty line is rejected because QDir would take it as the current directory. On failure
    // *data_dir stays untouched.
    if (!readFirstLine(QDir(dovel_dir).filePath("amberstrand.ini"), &line) || line.isEmpty())
        return -1;
    if (!QFileInfo::exists(QDir(line).filePath("repo.db")))
        return -1;
    *data_dir = line;
    return 0;
}
