// The client's three folders: the configuration folder (log and settings;
// the daemon's -c), the data folder (daemon store, client databases and
// sockets; -d) and the worktree (default parent of synchronised libraries;
// -w). Owned by the application object; GUI thread only. checkInit may run
// more than once in a process. Its fatal errors and boxes go through the
// hooks it is built with; only the first-run dialog needs the application
// object.
//
// The configuration folder is DOVEL_CONF_DIR or ~/.dovel; the data folder is
// read from "amberstrand.ini" (or NIMBREL_DATA_DIR) and on first use created as
// <parent>/Amberstrand/.amberstrand-data in the preconfigured parent or the one
// picked in the first-run dialog; the worktree is the data folder's parent (or
// an older "nimbrel" folder beside it). A data folder whose sockets could not
// be reached (a path near the system's 4,096-byte limit) is refused by the
// first-run dialog and the preconfigured path with a message, before anything
// is made or written; when "amberstrand.ini" cannot be written during the
// first-use check the client ends through errorAndExit.
#pragma once

#include "core-hooks.h"

#include <QObject>
#include <QString>
#include <QVariant>

class Configurator : public QObject
{
    Q_OBJECT
public:
    explicit Configurator(CoreHooks hooks);

    // Finds the folders, or creates them on first use (the preconfigured
    // folder or the first-run dialog). Ends the client through the fatal-error
    // exit, or the process at once with status 1 when no data folder can be
    // had.
    void checkInit();

    const QString &dovelDir() const { return dovel_dir_; }
    const QString &nimbrelDir() const { return nimbrel_dir_; }
    const QString &worktreeDir() const { return worktree_dir_; }
    bool isFirstUse() const { return first_use_; }
    // The daemon's socket, "nimbrel.sock" in the data folder.
    QString daemonSocketPath() const;
    // The client's own single-instance socket, "nimbrel_client.sock" in the
    // data folder.
    QString appletSocketPath() const;

    // True when the daemon's and the client's sockets can live in the data
    // folder `dir` (a socket address holds about 100 bytes; a longer path is
    // reached through the open folder, which a path near the system's limit
    // does not allow). Judges the path only.
    static bool canHoldSockets(const QString &dir);
    // The message that refuses `folder` (the folder the user picked or
    // preconfigured) when the data folder in it cannot hold the sockets.
    static QString folderTooDeepText(const QString &folder);

    // `key` of the group "preconfigure" in ~/.nimbrelrc, read anew each call;
    // `default_value` when the file or the key is missing.
    static QVariant readPreconfigureEntry(const QString &key,
                                          const QVariant &default_value = QVariant());

    // 0 and the data folder ($NIMBREL_DATA_DIR when set, else the first line
    // of "amberstrand.ini"), or -1.
    int readNimbrelIni(QString *dir);

public Q_SLOTS:
    // Records `dir` as the data folder in "amberstrand.ini". When the file
    // cannot be written the folders keep their previous values and the
    // client ends with the fatal-error exit: without the file it would run on
    // no data folder at all.
    void onNimbrelDirSet(const QString &dir);

private:
    void initConfig();
    void validateExistingConfig();
    void initNimbrel();
    QString iniPath() const;

    CoreHooks hooks_;
    QString dovel_dir_;
    QString nimbrel_dir_;
    QString worktree_dir_;
    bool first_use_;
};
