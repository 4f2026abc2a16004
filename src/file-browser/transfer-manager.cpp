/*
 * Runs downloads one after another, with the running task in current_task_ and the waiting ones in
 * queue_. addDownloadTask fills these records; a task's finished and destroyed signals both lead
 * to taskEnded, the one place that starts a waiting task. Lookups go through both records, the
 * running task first.
 */
#include "file-browser/transfer-manager.h"

#include "utils/paths.h"

#include <QCoreApplication>

TransferManager::TransferManager()
{
    // Downloads only fill the file cache: a quitting client drops them
    // before its network goes, rather than starting waiting ones on it.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &TransferManager::cancelAllDownloadTasks);
}

FileDownloadTask *TransferManager::addDownloadTask(const Account &account, const QString &repo_id,
                                                   const QString &path, const QString &local_path,
                                                   bool is_save_as)
{
    if (FileDownloadTask *task = getDownloadTask(repo_id, path))
        return task;
    auto *task = new FileDownloadTask(account, repo_id, path, local_path, is_save_as);
    connect(task, &FileNetworkTask::finished, this, &TransferManager::onDownloadTaskFinished);
    // A cancel that comes too late lets a download end a moment later; an
    // owner may delete it before that.
    connect(task, &QObject::destroyed, this, [this, task] { taskEnded(task); });
    if (current_task_) {
        queue_.append(task);
    } else {
        // Recorded before start(), so that a task ending within that call is already known to
        // taskEnded as the running one.
        current_task_ = task;
        task->start();
    }
    return task;
}

FileDownloadTask *TransferManager::getDownloadTask(const QString &repo_id, const QString &path)
{
    qDebug("get download task repo_id is %s, path is %s", repo_id.toUtf8().constData(),
           path.toUtf8().constData());
    const auto matches = [&](const FileDownloadTask *task) {
        return task->repoId() == repo_id && task->path() == path;
    };
    if (current_task_ && matches(current_task_))
        return current_task_;
    for (FileDownloadTask *task : std::as_const(queue_)) {
        if (matches(task))
            return task;
    }
    return nullptr;
}

void TransferManager::cancelDownload(const QString &repo_id, const QString &path)
{
    // The records are not touched here: the task leaves them through taskEnded when it reports its
    // end.
    if (FileDownloadTask *task = getDownloadTask(repo_id, path))
        task->cancel();
}

void TransferManager::cancelAllDownloadTasks()
{
    // Out of the records first, so that no cancellation starts a waiting
    // download.
    FileDownloadTask *running = current_task_;
    // A copy of its own, which stays whole when queue_ is cleared below.
    const QList<FileDownloadTask *> waiting = queue_;
    current_task_ = nullptr;
    queue_.clear();
    if (running)
        running->cancel();
    for (FileDownloadTask *task : waiting)
        task->cancel();
}

QList<FileDownloadTask *> TransferManager::getDownloadTasks(const QString &repo_id,
                                                            const QString &parent_dir)
{
    QList<FileDownloadTask *> tasks;
    const auto add = [&](FileDownloadTask *task) {
        // Only the immediate parent counts: a download of /docs/a/x.txt is not listed for /docs.
        if (task->repoId() == repo_id && getParentPath(task->path()) == parent_dir)
            tasks.append(task);
    };
    if (current_task_)
        add(current_task_);
    for (FileDownloadTask *task : std::as_const(queue_))
        add(task);
    return tasks;
}

void TransferManager::onDownloadTaskFinished(bool)
{
    taskEnded(sender());
}

void TransferManager::taskEnded(QObject *task)
{
    // Also reached by a task that has left the records already, as when destroyed follows
    // finished; nothing is removed then and the running download goes on. The pointer is only
    // compared, never followed, since on destroyed the task's own members are gone.
    if (task != current_task_) {
        queue_.removeIf([task](const FileDownloadTask *queued) { return queued == task; });
        return;
    }
    current_task_ = nullptr;
    if (queue_.isEmpty() || QCoreApplication::closingDown())
        return;
    // With A running and B and C waiting, the end of A makes B the running task and leaves C in
    // the queue. As in addDownloadTask, the record is set before start().
    current_task_ = queue_.takeFirst();
    current_task_->start();
}
