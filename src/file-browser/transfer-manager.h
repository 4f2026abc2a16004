// The download queue: every download of a library's file (to open it from
// the file cache, or to save it under a chosen name) runs through it, one
// at a time, in the order they came. A download is known by its library
// id and its path in the library, both compared exactly; at most one runs
// or waits per pair. The manager does not own the tasks: each deletes
// itself after finished unless its owner switched auto-delete off, and
// leaves the manager's records when it emits finished (or, deleted by its
// owner before it ended, when it goes). When the application
// is about to quit, every download is cancelled; while it closes, none is
// started. GUI thread only.
#pragma once

#include "file-browser/tasks.h"
#include "process-singletons.h"

#include <QList>
#include <QObject>
#include <QString>

class TransferManager : public QObject
{
    Q_OBJECT
public:
    static TransferManager *instance() { return processInstance<TransferManager>(); }
    TransferManager();

    // The running or waiting download of (repo_id, path), whatever its
    // local path and save-as flag; else a new one, started at once when
    // nothing runs, otherwise queued.
    FileDownloadTask *addDownloadTask(const Account &account, const QString &repo_id,
                                      const QString &path, const QString &local_path,
                                      bool is_save_as);
    // The running or waiting download of the pair, or null.
    FileDownloadTask *getDownloadTask(const QString &repo_id, const QString &path);
    void cancelDownload(const QString &repo_id, const QString &path);
public Q_SLOTS:
    // Cancels the running download and every waiting one without starting
    // any of the waiting ones.
    void cancelAllDownloadTasks();

public:
    // The downloads of the library folder `parent_dir`: the running one
    // first, then the waiting ones in queue order.
    QList<FileDownloadTask *> getDownloadTasks(const QString &repo_id, const QString &parent_dir);

private Q_SLOTS:
    void onDownloadTaskFinished(bool success);

private:
    // Takes `task` out of the records; the next waiting download starts
    // when it was the running one.
    void taskEnded(QObject *task);

    FileDownloadTask *current_task_ = nullptr;
    QList<FileDownloadTask *> queue_;
};
