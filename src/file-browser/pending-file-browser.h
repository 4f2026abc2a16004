// The file browser's services as far as the client's core uses them before
// the file browser is written. GUI thread only.
#pragma once

#include "account-manager.h"
#include "account.h"
#include "configurator.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"
#include "utils/paths.h"

#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Stand-in until the transfer tasks land: a task moves no bytes. Whoever runs
// its progress dialog ends it with finish(); until then it waits in the
// transfer manager's list.
class FileNetworkTask : public QObject
{
    Q_OBJECT
public:
    enum TaskError {
        NoError = 0,
        RequestError = 1,
        LocalFileError = 2,
        TaskCanceled = 3,
    };

    FileNetworkTask(const QString &repo_id, const QString &path, const QString &local_path)
        : repo_id_(repo_id), path_(path), local_path_(local_path)
    {
    }

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    const QString &localFilePath() const { return local_path_; }
    TaskError error() const { return error_; }
    // The HTTP status of a failed request; 0 for other failures.
    int httpErrorCode() const { return http_error_code_; }
    bool autoDelete() const { return auto_delete_; }
    void setAutoDelete(bool auto_delete) { auto_delete_ = auto_delete; }

    // Ends the task once: finished(success), then, with auto-delete on, it
    // deletes itself later.
    void finish(bool success, TaskError error = NoError, int http_error_code = 0)
    {
        if (done_)
            return;
        done_ = true;
        error_ = success ? NoError : error;
        http_error_code_ = http_error_code;
        Q_EMIT finished(success);
        if (auto_delete_)
            deleteLater();
    }
    bool isFinished() const { return done_; }

Q_SIGNALS:
    void finished(bool success);

private:
    QString repo_id_;
    QString path_;
    QString local_path_;
    TaskError error_ = NoError;
    int http_error_code_ = 0;
    bool auto_delete_ = true;
    bool done_ = false;
};

class FileDownloadTask : public FileNetworkTask
{
    Q_OBJECT
public:
    using FileNetworkTask::FileNetworkTask;
};

// Stand-in until the transfer tasks land: start() sends nothing; it only
// lists the task among the started ones, where whoever drives it (a test)
// ends it with finish() or fail(). A copy is a new task with the same
// parameters.
class FileUploadTask : public FileNetworkTask
{
    Q_OBJECT
public:
    FileUploadTask(const Account &account, const QString &repo_id, const QString &parent_path,
                   const QString &local_path, const QString &parent_commit_id, const QString &name,
                   bool use_upload, bool accept_user_confirmation)
        : FileNetworkTask(repo_id, parent_path, local_path), account_(account),
          parent_commit_id_(parent_commit_id), name_(name), use_upload_(use_upload),
          accept_user_confirmation_(accept_user_confirmation)
    {
    }
    FileUploadTask(const FileUploadTask &other)
        : FileUploadTask(other.account_, other.repoId(), other.path(), other.localFilePath(),
                         other.parent_commit_id_, other.name_, other.use_upload_,
                         other.accept_user_confirmation_)
    {
    }

    const Account &account() const { return account_; }
    const QString &parentCommitId() const { return parent_commit_id_; }
    const QString &name() const { return name_; }
    bool useUpload() const { return use_upload_; }
    bool acceptUserConfirmation() const { return accept_user_confirmation_; }
    const QString &errorString() const { return error_string_; }

    void start() { started().append(this); }
    void fail(TaskError error, int http_error_code, const QString &text)
    {
        error_string_ = text;
        finish(false, error, http_error_code);
    }

    // The tasks started and not yet destroyed, oldest first.
    static QList<QPointer<FileUploadTask>> &started()
    {
        static QList<QPointer<FileUploadTask>> tasks;
        return tasks;
    }

private:
    Account account_;
    QString parent_commit_id_;
    QString name_;
    bool use_upload_;
    bool accept_user_confirmation_;
    QString error_string_;
};

// Stand-in until the transfer manager lands: keeps the downloads that have
// not finished, in arrival order, and runs none of them.
class TransferManager
{
public:
    static TransferManager *instance() { return processInstance<TransferManager>(); }

    // The unfinished download of (library, path), or a new one queued.
    FileDownloadTask *addDownloadTask(const Account &account, const QString &repo_id,
                                      const QString &path, const QString &local_path,
                                      bool is_save_as)
    {
        Q_UNUSED(account);
        Q_UNUSED(is_save_as);
        if (FileDownloadTask *task = getDownloadTask(repo_id, path))
            return task;
        auto *task = new FileDownloadTask(repo_id, path, local_path);
        tasks_.append(task);
        return task;
    }
    FileDownloadTask *getDownloadTask(const QString &repo_id, const QString &path) const
    {
        const QString key = normalizedLibraryPath(path);
        for (const QPointer<FileDownloadTask> &task : tasks_) {
            if (task && !task->isFinished() && task->repoId() == repo_id &&
                normalizedLibraryPath(task->path()) == key)
                return task;
        }
        return nullptr;
    }

private:
    QList<QPointer<FileDownloadTask>> tasks_;
};

// Stand-in until the file browser window lands: relays the data manager's
// listing answers for one library only; the other operations it will relay
// do not exist yet.
class DataManagerNotify : public QObject
{
    Q_OBJECT
public:
    explicit DataManagerNotify(const QString &repo_id)
        : data_mgr_(nimbApplet->dataManager()), repo_id_(repo_id)
    {
        connect(data_mgr_, &DataManager::getDirentsSuccess, this,
                &DataManagerNotify::onGetDirentsSuccess);
        connect(data_mgr_, &DataManager::getDirentsFailed, this,
                &DataManagerNotify::onGetDirentsFailed);
    }

Q_SIGNALS:
    // The listed folder comes last, so a window tells its own folder's
    // answer from another's.
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents, const QString &path);
    void getDirentsFailed(const ApiError &error, const QString &path);

private Q_SLOTS:
    void onGetDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents,
                             const QString &repo_id, const QString &path)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsSuccess(readonly, dirents, path);
    }
    void onGetDirentsFailed(const ApiError &error, const QString &repo_id, const QString &path)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsFailed(error, path);
    }

private:
    DataManager *data_mgr_;
    QString repo_id_;
};

// Stand-in until the progress dialog lands: nothing transfers, so run
// without an answerer it ends the task as failed and closes rejected.
class FileBrowserProgressDialog : public QDialog
{
    Q_OBJECT
public:
    FileBrowserProgressDialog(FileNetworkTask *task, QWidget *parent = nullptr)
        : QDialog(parent), task_(task)
    {
        setWindowTitle(tr("Download"));
    }
    FileNetworkTask *task() const { return task_; }
    int exec() override
    {
        task_->finish(false, FileNetworkTask::RequestError);
        return QDialog::Rejected;
    }

private:
    FileNetworkTask *task_;
};

// Stand-in until the automatic upload lands: only remembers which cached
// files were opened; no change event is filtered yet.
class MacImageFilesWorkAround
{
public:
    static MacImageFilesWorkAround *instance()
    {
        return processInstance<MacImageFilesWorkAround>();
    }
    void fileOpened(const QString &path) { opened_.append(path); }
    const QStringList &openedFiles() const { return opened_; }

private:
    QStringList opened_;
};

// What the stand-ins below were asked to clean or close, oldest first, so
// tests can see the order of an account's logout.
inline QStringList &pendingFileBrowserCalls()
{
    static QStringList calls;
    return calls;
}

// Stand-in until the file browser lands: opens no window; each request is
// kept as (library id, folder) so that the caller's choice can be seen.
// With no window open there is none of an account to close.
class FileBrowserManager
{
public:
    static FileBrowserManager *getInstance() { return processInstance<FileBrowserManager>(); }
    void openOrActivateDialog(const Account &account, const ServerRepo &repo, const QString &path)
    {
        Q_UNUSED(account);
        requests_.append(repo.id + " " + path);
    }
    const QStringList &requests() const { return requests_; }
    void closeAllDialogByAccount(const Account &account)
    {
        pendingFileBrowserCalls() << "closeAllDialogByAccount " + account.username;
    }

private:
    QStringList requests_;
};

// Stand-in until the automatic upload lands: cleans and watches nothing, so
// its cache dump has nothing to write and only records the call; the cached
// copies it is asked to watch are only listed ("<library id> <path>").
class AutoUpdateManager
{
public:
    static AutoUpdateManager *instance() { return processInstance<AutoUpdateManager>(); }
    void start() {}
    void cleanCachedFile() { pendingFileBrowserCalls() << "cleanCachedFile"; }
    void dumpCacheStatus() { pendingFileBrowserCalls() << "dumpCacheStatus"; }
    void watchCachedFile(const Account &account, const QString &repo_id, const QString &path)
    {
        Q_UNUSED(account);
        watched_ << repo_id + " " + path;
    }
    const QStringList &watchedFiles() const { return watched_; }

private:
    QStringList watched_;
};

// Stand-in until thumbnails land: requests nothing.
class ThumbnailService
{
public:
    static ThumbnailService *instance() { return processInstance<ThumbnailService>(); }
    void start() {}
};

// What the link dialogs' stand-ins were opened with, oldest first, so tests
// can see what the user would have been shown.
inline QList<QStringList> &pendingLinkDialogsOpened()
{
    static QList<QStringList> opened;
    return opened;
}

// Stand-in until the link dialogs land: each opens nothing. show() only
// records the dialog's kind and arguments and releases the object, since no
// window exists that the user could close.
class PendingLinkDialog : public QObject
{
public:
    explicit PendingLinkDialog(const QStringList &args) : args_(args) {}
    void setAttribute(Qt::WidgetAttribute, bool = true) {}
    void show()
    {
        pendingLinkDialogsOpened() << args_;
        deleteLater();
    }
    void raise() {}
    void activateWindow() {}

private:
    QStringList args_;
};

class SharedLinkDialog : public PendingLinkDialog
{
public:
    SharedLinkDialog(const QString &link, const QString &repo_id, const QString &path)
        : PendingLinkDialog({"SharedLinkDialog", link, repo_id, path})
    {
    }
};

class NimbrelLinkDialog : public PendingLinkDialog
{
public:
    NimbrelLinkDialog(const QString &smart_link, const QString &protocol_link)
        : PendingLinkDialog({"NimbrelLinkDialog", smart_link, protocol_link})
    {
    }
};

class UploadLinkDialog : public PendingLinkDialog
{
public:
    explicit UploadLinkDialog(const QString &upload_link)
        : PendingLinkDialog({"UploadLinkDialog", upload_link})
    {
    }
};
