// The client's three folders: the configuration folder (log and settings;
// the daemon's -c), the data folder (daemon store, client databases and
// sockets; -d) and the worktree (default parent of synchronised libraries;
// -w). Owned by the application object; GUI thread only. checkInit may run
// more than once in a process.
#pragma once

#include <QObject>
#include <QString>

class Configurator : public QObject
{
    Q_OBJECT
public:
    Configurator();

    // Finds the folders, or creates them on first use (the preconfigured
    // folder or the first-run dialog). Ends the client through the fatal-error
    // exit, or the process at once with status 1 when no data folder can be
    // had.
    void checkInit();

    const QString &dovelDir() const { return dovel_dir_; }
    const QString &nimbrelDir() const { return nimbrel_dir_; }
    const QString &worktreeDir() const { return worktree_dir_; }
    bool isFirstUse() const { return first_use_; }

    // 0 and the data folder ($NIMBREL_DATA_DIR when set, else the first line
    // of "amberstrand.ini"), or -1.
    int readNimbrelIni(QString *dir);

public Q_SLOTS:
    // Records `dir` as the data folder in "amberstrand.ini"; when the file
    // cannot be written the folders keep their previous values.
    void onNimbrelDirSet(const QString &dir);

private:
    void initConfig();
    void validateExistingConfig();
    void initNimbrel();
    QString iniPath() const;

    QString dovel_dir_;
    QString nimbrel_dir_;
    QString worktree_dir_;
    bool first_use_;
};
