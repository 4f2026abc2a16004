/*
 * Runs each transfer in two stages: a link request, then a server task built on that link, whose
 * signals come back here and are passed on. The base class drives the sequence, and the subclasses
 * supply the request and the server task and override single steps. Success, failure and cancel
 * all end in emitFinished. Late callbacks are dropped by testing canceled_ and finished_, so a new
 * slot that continues the work needs the same test. A folder upload adds a chain of folder
 * requests between the last file and the end.
 */
#include "file-browser/tasks.h"

#include "file-browser/get-file-task.h"
#include "file-browser/post-files-task.h"
#include "file-browser/reliable-post-file-task.h"
#include "file-browser/transfer-worker.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"
#include "utils/paths.h"
#include "utils/url-utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaMethod>

namespace
{

// Servers from this version on take empty folders of a folder upload.
constexpr int versionNumber(int major, int minor, int patch)
{
    // Versions compare correctly as plain integers while minor and patch stay below 1024: 4.1.0
    // gives 4195328, one more than 4.0.1023.
    return major * 1048576 + minor * 1024 + patch;
}
const int kEmptyFoldersSince = versionNumber(4, 1, 0);

} // namespace

// ---- FileNetworkTask --------------------------------------------------------

QString FileNetworkTask::Progress::toString() const
{
    // This also keeps a zero total out of the division below.
    if (total <= 0)
        return QObject::tr("pending");
    // Multiplying first keeps the integer division from yielding 0 for every unfinished transfer:
    // 1 of 3 bytes gives 100 / 3, shown as 33%.
    return QString::number(transferred * 100 / total) + "%";
}

FileNetworkTask::FileNetworkTask(const Account &account, const QString &repo_id,
                                 const QString &path, const QString &local_path)
    : account_(account), repo_id_(repo_id), path_(path), local_path_(local_path)
{
}

FileNetworkTask::~FileNetworkTask()
{
    if (link_req_) {
        link_req_->disconnect(this);
        link_req_->deleteLater();
    }
    // Deleted on its own thread: a download's on the worker thread, where
    // its reply and temporary file live.
    if (server_task_)
        server_task_->deleteLater();
}

QThread *FileNetworkTask::workerThread()
{
    return fileTransferWorkerThread();
}

void FileNetworkTask::start()
{
    sendLinkRequest(SLOT(onLinkGet(const QString &)));
}

void FileNetworkTask::sendLinkRequest(const char *on_link)
{
    // deleteLater leaves the old request alive until the event loop runs, so it is disconnected
    // first; otherwise its answer could still reach this task alongside the new one.
    if (link_req_) {
        link_req_->disconnect(this);
        link_req_->deleteLater();
    }
    link_req_ = createGetLinkRequest();
    // The string form of connect finds the success signal by name on the request's actual class
    // and lets the caller choose the slot. A changed signature on either side shows up only at run
    // time.
    connect(link_req_, SIGNAL(success(const QString &)), this, on_link);
    connect(link_req_, &NimbrelApiRequest::failed, this, &FileNetworkTask::onGetLinkFailed);
    link_req_->send();
}

void FileNetworkTask::onLinkGet(const QString &link)
{
    if (canceled_ || finished_)
        return;
    startFileServerTask(link);
}

void FileNetworkTask::setRequestError(const ApiError &error)
{
    error_ = RequestError;
    error_string_ = error.toString();
    if (error.type() == ApiError::HTTP_ERROR)
        http_error_code_ = error.httpErrorCode();
}

void FileNetworkTask::onGetLinkFailed(const ApiError &error)
{
    if (canceled_ || finished_)
        return;
    setRequestError(error);
    onFinished(false);
}

void FileNetworkTask::startFileServerTask(const QString &link)
{
    if (server_task_)
        server_task_->deleteLater();
    FileServerTask *task = createFileServerTask(link);
    server_task_ = task;
    connect(task, &FileServerTask::progressUpdate, this,
            &FileNetworkTask::onFileServerTaskProgressUpdate);
    connect(task, &FileServerTask::nameUpdate, this, &FileNetworkTask::onFileServerTaskNameUpdate);
    // Reports of a server task this one has replaced no longer count.
    connect(task, &FileServerTask::finished, this, [this, task](bool success) {
        // The pointer is only compared, not followed. With this task as the context object, the
        // check runs on the task's own thread even when a download's worker emits the signal.
        if (task == server_task_)
            onFileServerTaskFinished(success);
    });
    connect(task, &FileServerTask::retried, this, &FileNetworkTask::retried);
    // All connections have to be in place by now, because an upload's start() can end the server
    // task before it returns.
    watchFileServerTask(task);
    QThread *worker = workerThread();
    if (type() == Download) {
        // From here on the server task belongs to the worker's event loop, so start is queued; a
        // direct call would run the download on the GUI thread. The connections made above pick
        // their delivery when a signal is emitted, so they become queued ones after the move.
        task->moveToThread(worker);
        QMetaObject::invokeMethod(task, "start", Qt::QueuedConnection);
        return;
    }
    // An upload's server task stays here; start() prepares it and sends its
    // first request unless preparing ended it.
    task->start();
}

void FileNetworkTask::onFileServerTaskProgressUpdate(qint64 transferred, qint64 total)
{
    if (canceled_ || finished_)
        return;
    progress_ = Progress{transferred, total};
    Q_EMIT progressUpdate(transferred, total);
}

void FileNetworkTask::onFileServerTaskNameUpdate(QString current_name)
{
    if (canceled_ || finished_)
        return;
    Q_EMIT nameUpdate(current_name);
}

void FileNetworkTask::onFileServerTaskFinished(bool success)
{
    if (canceled_ || finished_)
        return;
    if (!success && !server_task_->isCanceled()) {
        // The details are copied before onFinished, since slots connected to finished read them
        // from this task.
        error_ = server_task_->error();
        error_string_ = server_task_->errorString();
        http_error_code_ = server_task_->httpErrorCode();
        failed_path_ = server_task_->failedPath();
    }
    oid_ = server_task_->oid();
    onFinished(success);
}

void FileNetworkTask::onFinished(bool success)
{
    // The hook between the end of the transfer and the end of the task. FileUploadDirectoryTask
    // overrides it to create its empty folders first.
    emitFinished(success);
}

void FileNetworkTask::emitFinished(bool success)
{
    if (finished_)
        return;
    // Set before the signal goes out, so a slot that calls cancel() from finished changes nothing
    // and cannot cause a second emission.
    finished_ = true;
    Q_EMIT finished(success);
    // Read after the slots have run, so one of them may still switch auto-delete off. For the same
    // reason a directly connected slot must not delete the task outright, only through
    // deleteLater.
    if (auto_delete_)
        deleteLater();
}

void FileNetworkTask::cancel()
{
    if (canceled_ || finished_)
        return;
    // A download whose worker already began to put the file in place is
    // past stopping: it ends with the outcome of that step, so that its
    // report (and the cache row written from it) matches the file in place.
    if (server_task_ && type() == Download && !server_task_->markCanceled())
        return;
    // Set before the server task is stopped: an upload's cancel() is a direct call, and a finished
    // emitted from within it is then dropped instead of ending the task before TaskCanceled is
    // recorded.
    canceled_ = true;
    if (link_req_) {
        link_req_->disconnect(this);
        link_req_->deleteLater();
        link_req_ = nullptr;
    }
    if (server_task_) {
        if (type() == Download) {
            // Marked above, which stops the worker short of putting the file
            // in place; the queued call aborts the transfer.
            QMetaObject::invokeMethod(server_task_, "cancel", Qt::QueuedConnection);
        } else {
            server_task_->cancel();
        }
    }
    error_ = TaskCanceled;
    error_string_ = QObject::tr("Operation canceled");
    onFinished(false);
}

// ---- FileDownloadTask -------------------------------------------------------

FileDownloadTask::FileDownloadTask(const Account &account, const QString &repo_id,
                                   const QString &path, const QString &local_path, bool is_save_as)
    : FileNetworkTask(account, repo_id, path, local_path), is_save_as_(is_save_as)
{
}

NimbrelApiRequest *FileDownloadTask::createGetLinkRequest()
{
    return new GetFileDownloadLinkRequest(account(), repoId(), path());
}

void FileDownloadTask::onLinkGet(const QString &link)
{
    if (auto *request = qobject_cast<GetFileDownloadLinkRequest *>(linkRequest()))
        file_id_ = request->fileId();
    // The base call creates and starts the server task, so the file id is already known by then.
    FileNetworkTask::onLinkGet(link);
}

FileServerTask *FileDownloadTask::createFileServerTask(const QString &link)
{
    auto *task = new GetFileTask(QUrl(link), localFilePath());
    // These options are set by plain calls, which is possible only here, before the base class
    // moves the server task to the worker thread.
    task->setUserFile(is_save_as_);
    if (replace_only_if_)
        task->replaceOnlyIf(replace_only_if_->first, replace_only_if_->second);
    if (move_aside_)
        task->moveAsideAnyLocalFile(claimed_names_);
    return task;
}

void FileDownloadTask::replaceOnlyIf(qint64 mtime_ms, qint64 size)
{
    // Only stored here and handed over when the server task is created, so a call after the link
    // has arrived has no effect on the running download.
    replace_only_if_ = std::make_pair(mtime_ms, size);
}

void FileDownloadTask::onFileServerTaskFinished(bool success)
{
    // Read once the worker reported: it set them before.
    if (auto *task = qobject_cast<GetFileTask *>(fileServerTask())) {
        // Copied before the base class runs, because that emits finished and its slots may ask for
        // these values.
        if (success) {
            moved_aside_to_ = task->movedAsideTo();
            placed_mtime_ = task->placedMtime();
            placed_size_ = task->placedSize();
        } else {
            kept_changed_file_ = task->keptChangedFile();
        }
    }
    FileNetworkTask::onFileServerTaskFinished(success);
}

// ---- FileUploadTask ---------------------------------------------------------

FileUploadTask::FileUploadTask(const Account &account, const QString &repo_id, const QString &path,
                               const QString &local_path, const QString &parent_commit_id,
                               const QString &name, bool use_upload, bool accept_user_confirmation)
    : FileNetworkTask(account, repo_id, path, local_path), name_(name), use_upload_(use_upload),
      accept_user_confirmation_(accept_user_confirmation), parent_commit_id_(parent_commit_id)
{
}

// Progress, errors and auto-delete start from their defaults and signal connections are not
// carried over, so the owner has to connect to the new task itself. The empty parent commit means
// that an update is sent without "head".
FileUploadTask::FileUploadTask(const FileUploadTask &other)
    : FileUploadTask(other.account(), other.repoId(), other.path(), other.localFilePath(),
                     QString(), other.name_, other.use_upload_, other.accept_user_confirmation_)
{
}

NimbrelApiRequest *FileUploadTask::createGetLinkRequest()
{
    return new GetFileUploadLinkRequest(account(), repoId(), path(), use_upload_);
}

FileServerTask *FileUploadTask::createFileServerTask(const QString &link)
{
    QUrl url(link);
    if (url.isValid() && !use_upload_ && !parent_commit_id_.isEmpty()) {
        // The commit the local copy was made from: the server can tell a
        // file changed since then.
        url = includeQueryParams(url, {{"head", parent_commit_id_}});
    }
    return new ReliablePostFileTask(account(), repoId(), url, path(), localFilePath(), name_,
                                    use_upload_, accept_user_confirmation_);
}

void FileUploadTask::watchFileServerTask(FileServerTask *task)
{
    connect(task, &FileServerTask::oneFileFailed, this, &FileUploadTask::onOneFileFailed);
}

void FileUploadTask::onOneFileFailed(const QString &filename, bool single_file)
{
    if (isCanceled() || hasFinished())
        return;
    // The one who would answer (a progress dialog) may be gone with its
    // window while the task runs on: with nobody listening the task would
    // wait for ever, so the failed file ends it with its error instead.
    if (!isSignalConnected(QMetaMethod::fromSignal(&FileUploadTask::oneFileFailed))) {
        qWarning("[file server task] nobody to ask about failed file %s: the upload ends",
                 qUtf8Printable(filename));
        // Takes the same route as a failure reported by the server task, which is still waiting
        // for an answer and is released in the destructor.
        onFileServerTaskFinished(false);
        return;
    }
    Q_EMIT oneFileFailed(filename, single_file);
}

void FileUploadTask::continueWithFailedFile(bool retry)
{
    if (isCanceled() || hasFinished() || !fileServerTask())
        return;
    // Kept until the new link arrives, when onLinkGetAgain passes it on. If that link request
    // fails, the whole task ends with its error, even when the answer was to skip.
    retry_answer_ = retry;
    sendLinkRequest(SLOT(onLinkGetAgain(const QString &)));
}

void FileUploadTask::onLinkGetAgain(const QString &link)
{
    if (isCanceled() || hasFinished() || !fileServerTask())
        return;
    // The existing server task goes on with the new link. Going through onLinkGet would instead
    // create another one that starts again from the first file.
    fileServerTask()->continueWithFailedFile(retry_answer_, link);
}

// ---- FileUploadMultipleTask -------------------------------------------------

FileUploadMultipleTask::FileUploadMultipleTask(const Account &account, const QString &repo_id,
                                               const QString &path, const QString &local_path,
                                               const QStringList &names, bool use_upload)
    : FileUploadTask(account, repo_id, path, local_path, QString(), QString(), use_upload, true),
      names_(names)
{
}

QStringList FileUploadMultipleTask::successfulNames() const
{
    // The server task is kept until the destructor, so the names can still be read in a slot of
    // finished, after a failure or a cancel too.
    if (auto *task = qobject_cast<PostFilesTask *>(fileServerTask()))
        return task->successfulNames();
    return QStringList();
}

FileServerTask *FileUploadMultipleTask::createFileServerTask(const QString &link)
{
    return new PostFilesTask(QUrl(link), path(), localFilePath(), names_, false);
}

// ---- FileUploadDirectoryTask ------------------------------------------------

FileUploadDirectoryTask::FileUploadDirectoryTask(const Account &account, const QString &repo_id,
                                                 const QString &path, const QString &local_path,
                                                 const QString &name)
    : FileUploadTask(account, repo_id, path, local_path, QString(), name, true, true)
{
}

FileUploadDirectoryTask::~FileUploadDirectoryTask()
{
    if (folder_req_) {
        folder_req_->disconnect(this);
        folder_req_->deleteLater();
    }
}

FileServerTask *FileUploadDirectoryTask::createFileServerTask(const QString &link)
{
    if (localFilePath() == "/")
        qWarning("attempt to upload the root directory, you should avoid it\n");
    const QDir folder(localFilePath());
    const QString root = folder.absolutePath();
    const QString folder_name = getBaseName(localFilePath());
    const ServerInfo &server = account().serverInfo;
    const bool send_empty_folders = versionNumber(server.majorVersion, server.minorVersion,
                                                  server.patchVersion) >= kEmptyFoldersSince;

    QStringList files;
    // Rebuilt on each call, so that entries of an earlier walk are not created a second time.
    empty_folders_.clear();
    // The default filters leave hidden entries out, and so their contents.
    QDirIterator it(root, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QString name = it.fileName();
        // The iterator also reports these two entries, which would otherwise be taken for
        // subfolders.
        if (name == "." || name == "..")
            continue;
        const QFileInfo info = it.fileInfo();
        const QString relative = folder.relativeFilePath(entry);
        if (info.isFile()) {
            // File names are relative to the local folder, while empty folders also carry its
            // name, because they are created directly under path(). For a folder docs, the file
            // sub/x.txt is listed as "sub/x.txt" and the empty folder old as "docs/old".
            files << relative;
        } else if (info.isDir() && send_empty_folders && QDir(entry).entryList().size() == 2) {
            // Two entries are "." and "..", so a folder with nothing but hidden files counts as
            // empty. A folder that holds only an empty folder is not listed itself; it comes into
            // being as a parent of the inner one.
            empty_folders_ << pathJoin(folder_name, relative);
        }
    }
    // With nothing else to send, "." stands for the local folder itself. This applies to older
    // servers too, where empty subfolders are not collected.
    if (files.isEmpty() && empty_folders_.isEmpty())
        empty_folders_ << ".";
    return new PostFilesTask(QUrl(link), path(), root, files, true);
}

void FileUploadDirectoryTask::onFinished(bool success)
{
    // Success here means only that the files went up, so finished is held back until the list is
    // used up. After a failure or a cancel no folders are created.
    if (success && !empty_folders_.isEmpty()) {
        nextEmptyFolder();
        return;
    }
    emitFinished(success);
}

void FileUploadDirectoryTask::nextEmptyFolder()
{
    // cancel() does not touch the folder request, so its answer can still arrive afterwards; this
    // test stops the chain there.
    if (isCanceled() || hasFinished())
        return;
    // Each success calls this method again. With two folders it sends two requests, and the third
    // call finds the list empty and ends the task.
    if (empty_folders_.isEmpty()) {
        emitFinished(true);
        return;
    }
    QString entry = empty_folders_.takeFirst();
    // Only the local folder itself is created without its parents: it goes
    // straight into the receiving folder.
    const bool create_parents = entry != ".";
    // For a folder docs sent to /in, "." becomes /in/docs, while "docs/a/b" becomes /in/docs/a/b
    // and may need docs and a created on the way.
    if (!create_parents)
        entry = getBaseName(localFilePath());
    // This method usually runs inside the success signal of this very request, so it must not be
    // deleted at once.
    if (folder_req_) {
        folder_req_->disconnect(this);
        folder_req_->deleteLater();
    }
    folder_req_ =
        new CreateDirectoryRequest(account(), repoId(), pathJoin(path(), entry), create_parents);
    connect(folder_req_, &CreateDirectoryRequest::success, this,
            &FileUploadDirectoryTask::nextEmptyFolder);
    connect(folder_req_, &NimbrelApiRequest::failed, this,
            &FileUploadDirectoryTask::onCreateDirFailed);
    folder_req_->send();
}

void FileUploadDirectoryTask::onCreateDirFailed(const ApiError &error)
{
    if (isCanceled() || hasFinished())
        return;
    // A failed folder ends the task without a question to the owner: the folders still listed are
    // dropped, and the files already uploaded stay.
    setRequestError(error);
    emitFinished(false);
}
