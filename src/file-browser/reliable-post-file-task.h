// The upload of one local file through a series of posts (PostFileTask):
// failed posts are retried, a file above 100 MiB goes up resumably in
// chunks of 1 MiB after the server said how much of it it already holds,
// and the owner is asked what to do when the file still fails. Lives on
// the GUI thread, where its owner calls it; its posts run on the
// file-transfer worker thread.
//
// DESIGN: one post at a time. The task and its current post share the open
// file (a shared owner): prepare() opens the file anew, and a post still
// running or waiting for its deletion on the worker thread keeps the one
// it read. The post is started by a queued call and reports through queued
// signals; only the current post's reports count. Every range of one
// upload names the size prepare() found, so a file that changes meanwhile
// cannot make two chunks disagree on it. Request errors of a post are
// retried through maybeRetry (at most 3 in the task's life), which asks the
// server for its bytes again; 442 and 443 end the upload at once.
#pragma once

#include "file-browser/file-server-task.h"

#include "account.h"

#include <QString>

#include <memory>

class ApiError;
class GetFileUploadedBytesRequest;
class PostFileTask;
class QFile;

class ReliablePostFileTask : public FileServerTask
{
    Q_OBJECT
public:
    // One file of the user's: an upload into `parent_dir` (use_upload,
    // resumable above 100 MiB) or an update of parent dir + name. With
    // accept_user_confirmation a file that still fails is reported with
    // oneFileFailed(name, true) and waits for the owner.
    ReliablePostFileTask(const Account &account, const QString &repo_id, const QUrl &url,
                         const QString &parent_dir, const QString &local_path, const QString &name,
                         bool use_upload, bool accept_user_confirmation);
    // One file of a list: always the whole file, uploaded below
    // `relative_path`; a file that still fails ends the task.
    ReliablePostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                         const QString &name, const QString &relative_path);
    ~ReliablePostFileTask() override;

    // The current post's answer; empty while there is no post.
    const QString &oid() const override;

public Q_SLOTS:
    // Starts the whole upload again on the task's own link; the arguments
    // are not used.
    void continueWithFailedFile(bool retry, const QString &link) override;
    // Cancels the current post, which then ends the task as cancelled.
    void cancel() override;

protected:
    // Opens the file; "File does not exist" when it cannot.
    void prepare() override;
    bool retryEnabled() const override { return true; }
    void sendRequest() override;
    // The task sends nothing of its own.
    void onHttpRequestFinished() override {}

private Q_SLOTS:
    void onGetFileUploadedBytesSuccess(bool support_chunked_uploading, quint64 uploaded_bytes);
    void onGetFileUploadedBytesFailed(const ApiError &error);
    void onPostFileTaskFinished(bool result);
    void onPostFileTaskProgressUpdate(qint64 uploaded, qint64 total);

private:
    bool isResumable() const;
    void checkUploadedBytes();
    void createPostFileTask();
    // A new post from the offset, started on the worker thread.
    void startPost();

    Account account_;
    QString repo_id_;
    bool list_mode_ = false;
    QString parent_dir_;
    std::shared_ptr<QFile> file_;
    QString name_;
    bool use_upload_ = true;
    QString relative_path_;
    quint64 file_size_ = 0;
    bool resumable_ = false;
    quint64 offset_ = 0;
    quint32 chunk_size_ = 0;
    PostFileTask *post_task_ = nullptr;
    GetFileUploadedBytesRequest *uploaded_bytes_req_ = nullptr;
    bool accept_user_confirmation_ = false;
};
