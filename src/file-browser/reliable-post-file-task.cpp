/*
 * Runs one upload as a loop over posts. sendRequest() either posts straight away or first asks for
 * the bytes already held; startPost() builds and launches a post; onPostFileTaskFinished() then
 * chooses between the next range, a retry, a question to the owner and the end. file_size_,
 * offset_ and chunk_size_ carry the position from step to step, so prepare() has to set the size
 * before isResumable() is asked. post_task_ names the one post whose signals are listened to.
 */
#include "file-browser/reliable-post-file-task.h"

#include "file-browser/post-file-task.h"
#include "file-browser/transfer-worker.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"

#include <QFile>

#include <algorithm>

namespace
{

// Files above this size go up resumably (100 MiB, not 100 MB).
const quint64 kResumableAbove = 104857600;
const quint64 kChunkSize = 1048576;

} // namespace

// resumable_ starts as use_upload, so an update goes up in one post whatever its size.
ReliablePostFileTask::ReliablePostFileTask(const Account &account, const QString &repo_id,
                                           const QUrl &url, const QString &parent_dir,
                                           const QString &local_path, const QString &name,
                                           bool use_upload, bool accept_user_confirmation)
    : FileServerTask(url, local_path), account_(account), repo_id_(repo_id),
      parent_dir_(parent_dir), name_(name), use_upload_(use_upload), resumable_(use_upload),
      accept_user_confirmation_(accept_user_confirmation)
{
}

// resumable_ keeps its default of false, so checkUploadedBytes(), the one user of the account and
// repo id left empty here, is not reached.
ReliablePostFileTask::ReliablePostFileTask(const QUrl &url, const QString &parent_dir,
                                           const QString &local_path, const QString &name,
                                           const QString &relative_path)
    : FileServerTask(url, local_path), list_mode_(true), parent_dir_(parent_dir), name_(name),
      relative_path_(relative_path)
{
}

ReliablePostFileTask::~ReliablePostFileTask()
{
    // The post lives on the worker thread and may be busy there, so it is cut off from this object
    // and left to its own event loop to delete.
    if (post_task_) {
        post_task_->disconnect(this);
        post_task_->deleteLater();
    }
    if (uploaded_bytes_req_)
        uploaded_bytes_req_->deleteLater();
}

const QString &ReliablePostFileTask::oid() const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QString none;
    return post_task_ ? post_task_->oid() : none;
}

bool ReliablePostFileTask::isResumable() const
{
    // The bound is exclusive: a file of exactly 104857600 bytes still goes up in one post.
    return resumable_ && file_size_ > kResumableAbove;
}

void ReliablePostFileTask::continueWithFailedFile(bool, const QString &)
{
    start();
}

void ReliablePostFileTask::cancel()
{
    FileServerTask::cancel();
    if (post_task_)
        QMetaObject::invokeMethod(post_task_, &FileServerTask::cancel);
}

void ReliablePostFileTask::prepare()
{
    // A post that still reads the previous file keeps it.
    file_.reset();
    if (QFile::exists(localPath()))
        file_ = openFileForPost(localPath());
    // A missing file and one that could not be opened both leave file_ null and end here with the
    // same error.
    if (!file_) {
        setError(FileNetworkTask::LocalFileError, tr("File does not exist"));
        finish(false);
        return;
    }
    // Measured on the open file rather than on the path, so the size belongs to the very file the
    // posts read.
    file_size_ = quint64(file_->size());
}

void ReliablePostFileTask::sendRequest()
{
    if (isResumable()) {
        checkUploadedBytes();
        return;
    }
    Q_EMIT progressUpdate(qint64(offset_), qint64(file_size_));
    startPost();
}

void ReliablePostFileTask::checkUploadedBytes()
{
    // An answered request is kept until the next check or the destructor; a retry releases it
    // here.
    if (uploaded_bytes_req_)
        uploaded_bytes_req_->deleteLater();
    uploaded_bytes_req_ = new GetFileUploadedBytesRequest(account_, repo_id_, parent_dir_, name_);
    connect(uploaded_bytes_req_, &GetFileUploadedBytesRequest::success, this,
            &ReliablePostFileTask::onGetFileUploadedBytesSuccess);
    connect(uploaded_bytes_req_, &GetFileUploadedBytesRequest::failed, this,
            &ReliablePostFileTask::onGetFileUploadedBytesFailed);
    uploaded_bytes_req_->send();
}

void ReliablePostFileTask::onGetFileUploadedBytesSuccess(bool support_chunked_uploading,
                                                         quint64 uploaded_bytes)
{
    // Nothing sets resumable_ again, so later retries of this task also skip the question and send
    // the whole file.
    if (!support_chunked_uploading) {
        resumable_ = false;
        uploaded_bytes = 0;
    }
    offset_ = uploaded_bytes;
    Q_EMIT progressUpdate(qint64(offset_), qint64(file_size_));
    if (!isCanceled())
        startPost();
}

void ReliablePostFileTask::onGetFileUploadedBytesFailed(const ApiError &)
{
    // The server cannot say: the file goes up whole.
    resumable_ = false;
    offset_ = 0;
    Q_EMIT progressUpdate(0, qint64(file_size_));
    if (!isCanceled())
        startPost();
}

void ReliablePostFileTask::createPostFileTask()
{
    PostFileTask *post;
    if (list_mode_) {
        post = new PostFileTask(url(), parent_dir_, localPath(), file_, name_, relative_path_,
                                file_size_);
    } else {
        // Zero stands for a post of the whole file; onPostFileTaskFinished() goes on to another
        // range just for a non-zero chunk. With 105000000 bytes and offset 104857600, the chunk is
        // the remaining 142400 bytes, not a full 1048576.
        chunk_size_ = 0;
        // A server that holds the whole file (or claims more) gets it once
        // more in one piece.
        if (isResumable() && offset_ < file_size_)
            chunk_size_ = quint32(std::min(file_size_ - offset_, kChunkSize));
        post = new PostFileTask(url(), parent_dir_, localPath(), file_, name_, use_upload_,
                                file_size_, offset_, chunk_size_);
    }
    if (post_task_)
        post_task_->deleteLater();
    post_task_ = post;
    // Reports of an earlier post (queued before it was replaced) no longer
    // count.
    connect(post, &FileServerTask::finished, this, [this, post](bool result) {
        if (post == post_task_)
            onPostFileTaskFinished(result);
    });
    connect(post, &FileServerTask::progressUpdate, this, [this, post](qint64 done, qint64 total) {
        if (post == post_task_)
            onPostFileTaskProgressUpdate(done, total);
    });
    // Qt refuses to move an object that has a parent, so the post must stay without one. The
    // lambdas above still run on this task's thread, because `this` is their context object.
    post->moveToThread(fileTransferWorkerThread());
}

void ReliablePostFileTask::startPost()
{
    createPostFileTask();
    QMetaObject::invokeMethod(post_task_, &FileServerTask::start);
}

void ReliablePostFileTask::onPostFileTaskProgressUpdate(qint64 uploaded, qint64)
{
    // A chunk's post counts from its own start: at offset 5242880, a report of 300000 is passed on
    // as 5542880 of the whole file.
    Q_EMIT progressUpdate(qint64(offset_) + uploaded, qint64(file_size_));
}

void ReliablePostFileTask::onPostFileTaskFinished(bool result)
{
    // Must come first: the tests below read the error from this task, not from the post.
    takeError(*post_task_);
    // Tested ahead of maybeRetry() and oneFileFailed(), so neither code leads to a retry or a
    // question.
    if (httpErrorCode() == 442 || httpErrorCode() == 443) {
        finish(false);
        return;
    }
    // The retry prepares and sends anew: a resumable upload asks the
    // server for its bytes again and goes on from there.
    if (!result && error() == FileNetworkTask::RequestError && maybeRetry())
        return;
    if (result && chunk_size_ > 0) {
        const quint64 next = offset_ + chunk_size_;
        if (next >= file_size_) {
            finish(true);
            return;
        }
        // A chunk can succeed before a cancel reaches its post; without this test the next chunk
        // would still start. The last chunk has already returned above as a success.
        if (isCanceled()) {
            finishCanceled();
            return;
        }
        offset_ = next;
        Q_EMIT progressUpdate(qint64(offset_), qint64(file_size_));
        startPost();
        return;
    }
    if (result) {
        finish(true);
        return;
    }
    // Returns without finish(), so the task stays open until the owner answers;
    // continueWithFailedFile() then runs it from the start.
    if (!isCanceled() && accept_user_confirmation_) {
        Q_EMIT oneFileFailed(name_, true);
        return;
    }
    finish(false);
}
