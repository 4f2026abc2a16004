/*
 * Settles which folders the client works in. checkInit sends a missing configuration folder to
 * initConfig and an existing one to validateExistingConfig; both turn to initNimbrel when a data
 * folder still has to be chosen. That choice, preconfigured or made in the dialog, arrives in
 * onNimbrelDirSet, which writes the ini file before it changes the members. The errorAndExit hook
 * may come back to its caller, so each call is followed by a return.
 */
#include "configurator.h"

#include "bramix.h"
#include "dialogs/init-nimbrel-dialog.h"
#include "file-utils.h"
#include "modal.h"
#include "paths.h"
#include "text-utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace
{

const char kIniName[] = "amberstrand.ini";
const char kDataDirName[] = "amberstrand-data";
// The sockets the data folder holds: the daemon's and the client's own
// single-instance service's.
const char *const kSocketNames[] = {"nimbrel.sock", "nimbrel_client.sock"};

} // namespace

// Only the configuration folder is known from here on; the data folder and the worktree stay empty
// until checkInit has run, and the socket paths mean nothing before that.
Configurator::Configurator(CoreHooks hooks)
    : hooks_(std::move(hooks)), dovel_dir_(defaultDovelDir()), first_use_(false)
{
}

QString Configurator::daemonSocketPath() const
{
    // The position in kSocketNames carries the meaning: 0 is the daemon's socket, 1 the client's.
    // Reordering the array would swap the two paths.
    return QDir(nimbrel_dir_).filePath(kSocketNames[0]);
}

QString Configurator::appletSocketPath() const
{
    return QDir(nimbrel_dir_).filePath(kSocketNames[1]);
}

bool Configurator::canHoldSockets(const QString &dir)
{
    for (const char *name : kSocketNames) {
        // The check needs the encoded bytes, not the characters: in UTF-8 an "é" takes two. One
        // socket name that does not fit is enough to refuse the folder.
        const QByteArray path = QFile::encodeName(QDir(dir).filePath(name));
        if (!bramix_named_pipe_path_usable(path.constData()))
            return false;
    }
    return true;
}

QString Configurator::folderTooDeepText(const QString &folder)
{
    // Both values go into a single arg() call, which substitutes in one pass. With chained calls a
    // folder name containing "%2" would itself be replaced by the brand.
    return tr("The path of the folder %1 is too long to hold the data of %2. Please choose a "
              "folder with a shorter path.")
        .arg(folder, getBrand());
}

QVariant Configurator::readPreconfigureEntry(const QString &key, const QVariant &default_value)
{
    const QString path = QDir(QDir::homePath()).filePath(".nimbrelrc");
    if (!QFileInfo::exists(path))
        return default_value;
    QSettings rc(path, QSettings::IniFormat);
    // With the group open, the key "PreconfigureDirectory" is looked up in the section
    // [preconfigure] of the file.
    rc.beginGroup("preconfigure");
    return rc.value(key, default_value);
}

QString Configurator::iniPath() const
{
    return QDir(dovel_dir_).filePath(kIniName);
}

void Configurator::checkInit()
{
    if (!QFileInfo(dovel_dir_).isDir())
        initConfig();
    else
        validateExistingConfig();
}

void Configurator::initConfig()
{
    // Holds the log and, later, settings with tokens: private to the user.
    if (!createPrivateDirIfNotExists(dovel_dir_)) {
        hooks_.errorAndExit(tr("Error when creating dovel configuration"));
        return;
    }
    first_use_ = true;
    initNimbrel();
}

void Configurator::validateExistingConfig()
{
    if (!QFileInfo::exists(iniPath())) {
        initConfig();
        return;
    }
    // The left side fills nimbrel_dir_ and the right side tests it, so the order matters. A
    // recorded folder that has since disappeared is treated like a missing record: the user gets a
    // new choice.
    if (readNimbrelIni(&nimbrel_dir_) < 0 || !QFileInfo(nimbrel_dir_).isDir()) {
        // An unreadable file already ended start-up with its fatal error.
        if (!hooks_.closingDown())
            initNimbrel();
        return;
    }
    // An older layout kept the libraries in "nimbrel" beside the data folder.
    const QFileInfo old_worktree(QDir(nimbrel_dir_).filePath("../nimbrel/"));
    // For the data folder /home/u/Amberstrand/.amberstrand-data the worktree is
    // /home/u/Amberstrand/nimbrel if that folder exists, else /home/u/Amberstrand.
    if (old_worktree.isDir())
        worktree_dir_ = QDir::cleanPath(old_worktree.absoluteFilePath());
    else
        worktree_dir_ =
            QFileInfo(QDir::cleanPath(QDir(nimbrel_dir_).absolutePath())).absolutePath();
}

void Configurator::initNimbrel()
{
    const QString preconfigured =
        expandVars(expandUser(readPreconfigureEntry("PreconfigureDirectory").toString()));
    if (!preconfigured.isEmpty()) {
        const QString brand_dir = pathJoin(preconfigured, getBrand());
        const QString data_dir = pathJoin(brand_dir, QStringLiteral(".") + kDataDirName);
        if (!canHoldSockets(data_dir)) {
            // Refused before anything is made or written: a data folder whose
            // sockets cannot be reached would fail every later start.
            qWarning("[Configurator] preconfigure directory \"%s\" is too deep",
                     preconfigured.toUtf8().constData());
            hooks_.errorAndExit(folderTooDeepText(preconfigured));
            return;
        }
        // Each folder lies inside the one before, and || stops at the first failure. Only the
        // innermost, which holds the data, is made private.
        if (!createDirIfNotExists(preconfigured) || !createDirIfNotExists(brand_dir) ||
            !createPrivateDirIfNotExists(data_dir)) {
            const QByteArray dir = preconfigured.toUtf8();
            qWarning("[Configurator] unable to create preconfigure directory \"%s\"",
                     dir.constData());
            qWarning("[Configurator] exiting from an unrecovable error.");
            hooks_.warningBox(
                tr("Unable to create preconfigure directory \"%1\"").arg(preconfigured));
            std::exit(1);
        }
        first_use_ = true;
        onNimbrelDirSet(QFileInfo(data_dir).absoluteFilePath());
        return;
    }

    InitNimbrelDialog dialog;
    // The chosen folder comes through this signal; the dialog's result below says only whether the
    // user went through with it.
    connect(&dialog, &InitNimbrelDialog::nimbrelDirSet, this, &Configurator::onNimbrelDirSet);
    if (runModal(&dialog) != QDialog::Accepted)
        std::exit(1);
    // Set here and in the preconfigured branch as well, because validateExistingConfig can call
    // initNimbrel without passing through initConfig.
    first_use_ = true;
}

void Configurator::onNimbrelDirSet(const QString &dir)
{
    // Replaced whole, so a crash never leaves a truncated path behind.
    if (!writeFileAtomically(iniPath(), dir.toUtf8(), 0600)) {
        hooks_.errorAndExit(tr("failed to write %1").arg(iniPath()));
        return;
    }
    nimbrel_dir_ = dir;
    // cleanPath drops a trailing slash. Without it "/a/b/" would give "/a/b", the data folder
    // itself, instead of its parent "/a".
    worktree_dir_ = QFileInfo(QDir::cleanPath(dir)).absolutePath();
}

// `*dir` is written only on success. A missing file, an unreadable one and an empty first line all
// give -1, but only the unreadable one calls errorAndExit; validateExistingConfig tells it apart
// by asking closingDown(). Whether the folder exists is left to the caller.
int Configurator::readNimbrelIni(QString *dir)
{
    if (qEnvironmentVariableIsSet("NIMBREL_DATA_DIR")) {
        *dir = QString::fromUtf8(qgetenv("NIMBREL_DATA_DIR"));
        return 0;
    }
    if (!QFileInfo::exists(iniPath()))
        return -1;
    QString line;
    if (!readFirstLine(iniPath(), &line)) {
        hooks_.errorAndExit(tr("failed to read %1").arg(kIniName));
        return -1;
    }
    // An empty first line names no folder (it would stand for the current
    // working folder).
    if (line.isEmpty())
        return -1;
    *dir = line;
    return 0;
}
