/*
 * Uploads the named files strictly in sequence: each is handed to a child task, and the child's
 * end decides what follows. The sizes are summed first; startNext then moves the index on, and a
 * child's success calls it again while a failure is passed to the owner. The child's progress is
 * only stored, and a timer reports it added to the bytes of the entries already dealt with.
 */
#include "file-browser/post-files-task.h"

#include "file-browser/reliable-post-file-task.h"
#include "utils/paths.h"

#include <QFileInfo>
#include <QTimer>

namespace
{

const int kProgressIntervalMs = 100;
// Counted for every file beside its size.
const qint64 kSizeOverhead = 1024;

} // namespace

PostFilesTask::PostFilesTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                             const QStringList &names, bool use_relative_path)
    : FileServerTask(url, local_path),
      parent_dir_(parent_dir.endsWith('/') ? parent_dir : parent_dir + '/'), names_(names),
      progress_timer_(new QTimer(this)), use_relative_path_(use_relative_path)
{
    connect(progress_timer_, &QTimer::timeout, this, &PostFilesTask::onProgressUpdate);
}

PostFilesTask::~PostFilesTask()
{
    // The child is created without a QObject parent, so it has to be released here.
    if (current_task_)
        current_task_->deleteLater();
}

void PostFilesTask::prepare()
{
    current_bytes_ = 0;
    done_bytes_ = 0;
    total_bytes_ = 0;
    sizes_.clear();
    for (const QString &name : names_) {
        // sizes_ runs parallel to names_. Files of 0 and 5000 bytes count as 1024 and 6024, a
        // total of 7048.
        const qint64 size = QFileInfo(pathJoin(localPath(), name)).size() + kSizeOverhead;
        sizes_.append(size);
        total_bytes_ += size;
    }
}

void PostFilesTask::sendRequest()
{
    startNext(QString());
}

void PostFilesTask::startNext(const QString &link)
{
    progress_timer_->stop();
    // From -1 the first call lands on entry 0; an empty list succeeds at once.
    if (++index_ >= names_.size()) {
        finish(true);
        return;
    }
    const QString entry = names_.at(index_);
    current_name_ = getBaseName(entry);
    Q_EMIT nameUpdate(current_name_);
    QString relative_path;
    if (use_relative_path_)
        relative_path = pathJoin(getBaseName(localPath()), getParentPath(entry));
    if (!link.isEmpty())
        setUrl(QUrl(link));
    auto *task = new ReliablePostFileTask(url(), parent_dir_, pathJoin(localPath(), entry),
                                          current_name_, relative_path);
    // This call may come from the old child's own finished signal, so the child must not be
    // deleted directly.
    if (current_task_)
        current_task_->deleteLater();
    current_task_ = task;
    connect(task, &FileServerTask::progressUpdate, this, &PostFilesTask::onPostTaskProgressUpdate);
    connect(task, &FileServerTask::finished, this, &PostFilesTask::onPostTaskFinished);
    current_bytes_ = 0;
    progress_timer_->start(kProgressIntervalMs);
    task->start();
}

void PostFilesTask::onPostTaskProgressUpdate(qint64 uploaded, qint64)
{
    current_bytes_ = uploaded;
}

void PostFilesTask::onProgressUpdate()
{
    Q_EMIT progressUpdate(done_bytes_ + current_bytes_, total_bytes_);
}

void PostFilesTask::onPostTaskFinished(bool success)
{
    if (isCanceled())
        return;
    progress_timer_->stop();
    if (success) {
        clearError();
        successful_names_.append(names_.at(index_));
        done_bytes_ += sizes_.at(index_);
        startNext(QString());
        return;
    }
    takeError(*current_task_);
    setFailedPath(getBaseName(names_.at(index_)));
    if (httpErrorCode() == 442) {
        finish(false);
        return;
    }
    Q_EMIT oneFileFailed(failedPath(), false);
}

void PostFilesTask::continueWithFailedFile(bool retry, const QString &link)
{
    if (isCanceled() || hasEnded() || index_ < 0 || index_ >= names_.size())
        return;
    // startNext adds one again: at index 2 a retry steps to 1 and back to 2. A skipped entry
    // counts as done, so that the sum can still reach the total.
    if (retry)
        --index_;
    else
        done_bytes_ += sizes_.at(index_);
    startNext(link);
}

void PostFilesTask::cancel()
{
    if (isCanceled())
        return;
    progress_timer_->stop();
    // This task is canceled before its child, so that a finished signal from the child is ignored.
    FileServerTask::cancel();
    if (current_task_)
        current_task_->cancel();
}
