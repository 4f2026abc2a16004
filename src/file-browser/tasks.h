// The transfers a user sees: the download of one file of a library, the
// upload of one local file, of several files into one library folder, or of
// a local folder with its subfolders. Each task asks the REST API for a
// link, then runs a file-server task on it (file-server-task.h) and reports
// progress, the current name, retries and its end.
//
// Ownership: created with new and no parent; started once by its owner (a
// download by the transfer manager). Every task emits finished(bool) exactly
// once and then deletes itself later, unless its owner switched auto-delete
// off and deletes it itself. The task owns its link request and its server
// task and releases both (deleteLater) when it goes.
//
// Threads: the tasks live on the GUI thread and report there. A download's
// GetFileTask runs on the file-transfer worker thread (transfer-worker.h):
// it is started and cancelled by queued calls, reports through queued
// signals, and is read only after its finished has arrived. An upload's
// server task stays on the GUI thread; only its single posts run on the
// worker thread.
//
// A cancel emits finished at once; later reports of the server task are
// dropped. A folder upload walks the folder (hidden entries left out) and, on
// servers from 4.1.0, creates the empty folders one by one after the files. The
// download helper cancels a download whose progress dialog closed before the
// end; the dialog's question about a failed file runs through runModal.
#pragma once

#include "account.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class ApiError;
class CreateDirectoryRequest;
class FileServerTask;
class NimbrelApiRequest;
class QThread;

class FileNetworkTask : public QObject
{
    Q_OBJECT
public:
    // The kind of failure, shared with the server tasks.
    enum TaskError {
        NoError = 0,
        RequestError = 1,
        LocalFileError = 2,
        TaskCanceled = 3,
    };
    enum TaskType {
        Upload = 0,
        Download = 1,
    };
    struct Progress {
        qint64 transferred = 0;
        qint64 total = 0;
        // "pending" while the total is unknown, else the whole percent done.
        QString toString() const;
    };

    FileNetworkTask(const Account &account, const QString &repo_id, const QString &path,
                    const QString &local_path);
    // Releases the link request and the server task (a download's on the
    // worker thread, where it removes its temporary file).
    ~FileNetworkTask() override;

    virtual TaskType type() const = 0;

    const Account &account() const { return account_; }
    const QString &repoId() const { return repo_id_; }
    // A download: the file in the library; an upload: the receiving folder.
    const QString &path() const { return path_; }
    // A download: the target file; an upload: the local file or folder.
    const QString &localFilePath() const { return local_path_; }
    // The id the server task answered with (an upload's new file).
    const QString &oid() const { return oid_; }
    // The name of the file that failed last.
    const QString &failedPath() const { return failed_path_; }
    const Progress &progress() const { return progress_; }
    bool isCanceled() const { return canceled_; }
    TaskError error() const { return error_; }
    const QString &errorString() const { return error_string_; }
    // The HTTP status of a failed request; 0 for other failures.
    int httpErrorCode() const { return http_error_code_; }
    void setAutoDelete(bool auto_delete) { auto_delete_ = auto_delete; }

public Q_SLOTS:
    // Sends the link request. Called once.
    virtual void start();
    // Ends the task at once with finished(false) and TaskCanceled; whatever
    // the server task reports afterwards is ignored. Nothing once the task
    // has finished, nor for a download whose file is already going into
    // place: that one ends shortly with its own outcome.
    virtual void cancel();

protected Q_SLOTS:
    virtual void onLinkGet(const QString &link);
    virtual void onGetLinkFailed(const ApiError &error);
    virtual void startFileServerTask(const QString &link);
    virtual void onFileServerTaskFinished(bool success);
    virtual void onFinished(bool success);
    void onFileServerTaskProgressUpdate(qint64 transferred, qint64 total);
    void onFileServerTaskNameUpdate(QString current_name);

Q_SIGNALS:
    void progressUpdate(qint64 transferred, qint64 total);
    void nameUpdate(QString current_name);
    void finished(bool success);
    void retried(int retry_count);

protected:
    // A new link request, not yet sent; its success(const QString&) gives
    // the link.
    virtual NimbrelApiRequest *createGetLinkRequest() = 0;
    virtual FileServerTask *createFileServerTask(const QString &link) = 0;
    // Called once the server task is made and connected, before it starts.
    virtual void watchFileServerTask(FileServerTask *task) { Q_UNUSED(task); }

    // Replaces (and releases) the link request; connects the new one's
    // success to `on_link` and its failure to onGetLinkFailed, then sends
    // it.
    void sendLinkRequest(const char *on_link);
    NimbrelApiRequest *linkRequest() const { return link_req_; }
    FileServerTask *fileServerTask() const { return server_task_; }
    // Emits finished(success) the first time only; then deleteLater()
    // with auto-delete on.
    void emitFinished(bool success);
    void setRequestError(const ApiError &error);
    bool hasFinished() const { return finished_; }

    // The process's worker thread of file-server exchanges.
    static QThread *workerThread();

private:
    FileServerTask *server_task_ = nullptr;
    NimbrelApiRequest *link_req_ = nullptr;
    Account account_;
    QString repo_id_;
    QString path_;
    QString local_path_;
    QString failed_path_;
    QString oid_;
    TaskError error_ = NoError;
    QString error_string_;
    int http_error_code_ = 0;
    bool canceled_ = false;
    Progress progress_;
    bool auto_delete_ = true;
    bool finished_ = false;
};

// The download of one file of a library into `local_path`. Created by the
// transfer manager only. A Save As (`is_save_as`) writes a file of the
// user's own, whose permissions and symbolic link are kept
// (GetFileTask::setUserFile); any other download writes a cached copy.
class FileDownloadTask : public FileNetworkTask
{
    Q_OBJECT
public:
    FileDownloadTask(const Account &account, const QString &repo_id, const QString &path,
                     const QString &local_path, bool is_save_as);

    TaskType type() const override { return Download; }
    // The version the link named (its "oid" header); empty before the link.
    const QString &fileId() const { return file_id_; }
    bool isSaveAsTask() const { return is_save_as_; }
    // The download replaces the local file only while it is absent or has
    // this modification time (ms) and size (GetFileTask::replaceOnlyIf);
    // the owner of a cached copy sets what its index row recorded.
    void replaceOnlyIf(qint64 mtime_ms, qint64 size);
    // It failed because the local file had changed: that file is kept.
    bool keptChangedFile() const { return kept_changed_file_; }
    // A local file the owner knows nothing of is moved aside, not replaced,
    // never onto one of `claimed_names` (GetFileTask::moveAsideAnyLocalFile);
    // where it went once the task succeeded.
    void moveAsideAnyLocalFile(const QStringList &claimed_names)
    {
        move_aside_ = true;
        claimed_names_ = claimed_names;
    }
    const QString &movedAsideTo() const { return moved_aside_to_; }
    // The placed file's modification time (ms) and size as the download left
    // it (GetFileTask::placedMtime); after a success.
    qint64 placedMtime() const { return placed_mtime_; }
    qint64 placedSize() const { return placed_size_; }

protected Q_SLOTS:
    void onLinkGet(const QString &link) override;
    void onFileServerTaskFinished(bool success) override;

protected:
    NimbrelApiRequest *createGetLinkRequest() override;
    FileServerTask *createFileServerTask(const QString &link) override;

private:
    bool is_save_as_;
    QString file_id_;
    std::optional<std::pair<qint64, qint64>> replace_only_if_;
    bool kept_changed_file_ = false;
    bool move_aside_ = false;
    QStringList claimed_names_;
    QString moved_aside_to_;
    qint64 placed_mtime_ = 0;
    qint64 placed_size_ = -1;
};

// The upload of one local file into the library folder `path` under
// `name`: a new file (use_upload), or a new version of the file of that
// name (an update, sent with the parent commit as "head" when known).
class FileUploadTask : public FileNetworkTask
{
    Q_OBJECT
public:
    FileUploadTask(const Account &account, const QString &repo_id, const QString &path,
                   const QString &local_path, const QString &parent_commit_id, const QString &name,
                   bool use_upload, bool accept_user_confirmation);
    // A fresh task with the same account, library, paths, name and kind,
    // without the parent commit: the retry of a finished upload.
    FileUploadTask(const FileUploadTask &other);

    TaskType type() const override { return Upload; }
    const QString &name() const { return name_; }
    const QString &parentCommitId() const { return parent_commit_id_; }
    bool useUpload() const { return use_upload_; }
    bool acceptUserConfirmation() const { return accept_user_confirmation_; }
    // Off: a failed file ends the task at once instead of waiting for the
    // owner's Retry/Skip answer. Before start().
    void setAcceptUserConfirmation(bool accept) { accept_user_confirmation_ = accept; }

public Q_SLOTS:
    // The owner's answer after oneFileFailed: retry the failed file or skip
    // it (lists and folders only). A new link is fetched first.
    void continueWithFailedFile(bool retry);

protected Q_SLOTS:
    virtual void onOneFileFailed(const QString &filename, bool single_file);
    void onLinkGetAgain(const QString &link);

Q_SIGNALS:
    // A file failed for good; the task waits for continueWithFailedFile or
    // cancel(). With nothing connected the task ends with the file's error
    // instead.
    void oneFileFailed(const QString &filename, bool single_file);

protected:
    NimbrelApiRequest *createGetLinkRequest() override;
    FileServerTask *createFileServerTask(const QString &link) override;
    void watchFileServerTask(FileServerTask *task) override;

private:
    QString name_;
    bool use_upload_;
    bool accept_user_confirmation_;
    bool retry_answer_ = false;
    QString parent_commit_id_;
};

// The upload of the files `names` of the local folder `local_path` into
// the library folder `path`, one after another.
class FileUploadMultipleTask : public FileUploadTask
{
    Q_OBJECT
public:
    FileUploadMultipleTask(const Account &account, const QString &repo_id, const QString &path,
                           const QString &local_path, const QStringList &names, bool use_upload);

    // The names it was made with, in their order.
    const QStringList &names() const { return names_; }
    // The names that went up; empty while there is no server task.
    QStringList successfulNames() const;

protected:
    FileServerTask *createFileServerTask(const QString &link) override;

private:
    QStringList names_;
};

// The upload of the local folder `local_path` with its files and
// subfolders (hidden ones left out) into the library folder `path`. Servers
// from 4.1.0 on also get the empty folders, created one by one after the
// files went up; an empty local folder becomes one empty folder.
class FileUploadDirectoryTask : public FileUploadTask
{
    Q_OBJECT
public:
    FileUploadDirectoryTask(const Account &account, const QString &repo_id, const QString &path,
                            const QString &local_path, const QString &name);
    ~FileUploadDirectoryTask() override;

protected Q_SLOTS:
    void onFinished(bool success) override;
    void nextEmptyFolder();
    void onCreateDirFailed(const ApiError &error);

protected:
    FileServerTask *createFileServerTask(const QString &link) override;

private:
    QStringList empty_folders_;
    CreateDirectoryRequest *folder_req_ = nullptr;
};
