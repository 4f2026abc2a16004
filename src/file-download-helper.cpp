#include "file-download-helper.h"

#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/mac-image-files-work-around.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "server-api/file-browser-requests.h"
#include "utils/desktop-glue.h"
#include "utils/paths.h"
#include "utils/text-utils.h"
#include "views/main-window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace
{

// Over the main window, which stays where it is (a box without a parent
// would bring it forward).
void warning(const QString &text)
{
    nimbApplet->warningBox(text, nimbApplet->mainWindow());
}

void fileMissingBox(const QString &name, const QString &folder)
{
    warning(
        QCoreApplication::translate("", "File \"%1\" doesn't exist in \"%2\"").arg(name, folder));
}

} // namespace

FileDownloadHelper::FileDownloadHelper(const Account &account, const ServerRepo &repo,
                                       const QString &path, QWidget *parent)
    : QObject(parent), account_(account), repo_(repo), path_(normalizedLibraryPath(path)),
      file_name_(getBaseName(path_)), parent_(parent)
{
}

FileDownloadHelper::~FileDownloadHelper()
{
    if (req_) {
        disconnect(req_, nullptr, this, nullptr);
        req_->deleteLater();
    }
}

void FileDownloadHelper::start()
{
    if (req_)
        return;
    req_ = new GetDirentsRequest(account_, repo_.id, getParentPath(path_));
    connect(req_, &GetDirentsRequest::success, this, &FileDownloadHelper::onGetDirentsSuccess);
    // Both failure signals: the listing's own (bad reply) and the shared one
    // (network and HTTP errors).
    connect(req_, &GetDirentsRequest::failed, this, &FileDownloadHelper::onGetDirentsFailure);
    connect(req_, qOverload<const ApiError &>(&NimbrelApiRequest::failed), this,
            &FileDownloadHelper::onGetDirentsFailure);
    req_->send();
}

void FileDownloadHelper::onGetDirentsSuccess(bool, const QList<NimbDirent> &dirents)
{
    const auto found = std::find_if(dirents.cbegin(), dirents.cend(),
                                    [this](const NimbDirent &d) { return d.name == file_name_; });
    // Its boxes and dialogs may take the helper along with its parent.
    const QPointer<FileDownloadHelper> self(this);
    if (found == dirents.cend())
        fileMissingBox(file_name_, getParentPath(path_));
    else if (found->isDir())
        RepoService::instance()->openFolder(repo_.id, path_);
    else
        downloadFile(found->id);
    // Nothing else owns a helper made without a parent; its dialogs are over.
    if (self && !parent())
        deleteLater();
}

void FileDownloadHelper::onGetDirentsFailure(const ApiError &)
{
    const QPointer<FileDownloadHelper> self(this);
    // Without the file id no cached copy is taken as current by its id.
    downloadFile(QString());
    if (self && !parent())
        deleteLater();
}

void FileDownloadHelper::downloadFile(const QString &file_id)
{
    DataManager *data = nimbApplet->dataManager();
    const QString cached = data->getLocalCachedFile(repo_.id, path_, file_id);
    if (!cached.isEmpty()) {
        // Opened, the copy is watched like any other: an edit made before
        // (while logged out, say) goes up from its row now.
        AutoUpdateManager::instance()->watchCachedFile(account_, repo_.id, path_);
        openFile(cached);
        return;
    }
    // The values of this download, taken before the dialogs: in their event
    // loops the helper may go with its parent window.
    const QString repo_id = repo_.id;
    const QString path = path_;
    const QPointer<FileDownloadHelper> self(this);
    for (;;) {
        // A download of this file already queued (by the file browser, say)
        // is left to run.
        if (TransferManager::instance()->getDownloadTask(repo_id, path))
            return;
        // Watched, the replacement would go back up as a new version; the
        // finished download watches the new copy, a failed one the copy
        // still there.
        AutoUpdateManager::instance()->removeWatch(
            DataManager::getLocalCacheFilePath(repo_id, path));
        FileDownloadTask *task = data->createDownloadTask(repo_id, path);
        task->setAutoDelete(false);
        int result;
        {
            ModalDialog<FileBrowserProgressDialog> dialog(task, parent_);
            result = dialog.run();
        }
        // The dialog closes by itself only once the download ended; closed
        // before (by an answer hook, or with its parent) it ends the
        // download as the user's close would, so that no task deleted here
        // stays in the queue.
        if (TransferManager::instance()->getDownloadTask(repo_id, path) == task)
            TransferManager::instance()->cancelDownload(repo_id, path);
        const FileNetworkTask::TaskError error = task->error();
        const int http_code = task->httpErrorCode();
        const bool kept = task->keptChangedFile();
        const QString error_text = task->errorString();
        task->deleteLater();
        if (!self)
            return;

        const QString local = DataManager::getLocalCacheFilePath(repo_id, path);
        if (result == QDialog::Accepted) {
            if (!local.isEmpty() && QFileInfo::exists(local))
                openFile(local);
            return;
        }
        if (error == FileNetworkTask::TaskCanceled)
            return;
        if (kept) {
            // The copy edited meanwhile stays, and goes up: it is what the
            // user opens.
            warning(error_text);
            if (self && !local.isEmpty() && QFileInfo::exists(local))
                openFile(local);
            return;
        }
        if (repo_.encrypted && http_code == 400) {
            ModalDialog<SetRepoPasswordDialog> password(repo_, parent_);
            const int answer = password.run();
            if (!self || answer != QDialog::Accepted)
                return;
            continue;
        }
        warning(QCoreApplication::translate("", "Unable to download item \"%1\"").arg(path));
        return;
    }
}

void FileDownloadHelper::openFile(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        fileMissingBox(getBaseName(path), getParentPath(path));
        return;
    }
    if (openInNativeExtension(path) || showInGraphicalShell(path)) {
        MacImageFilesWorkAround::instance()->fileOpened(path);
        return;
    }
    warning(QCoreApplication::translate("", "%1 couldn't find an application to open file %2")
                .arg(getBrand(), getBaseName(path)));
}
