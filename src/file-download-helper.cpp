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
    if (found == dirents.cend())
        fileMissingBox(file_name_, getParentPath(path_));
    else if (found->isDir())
        RepoService::instance()->openFolder(repo_.id, path_);
    else
        downloadFile(found->id);
    // Nothing else owns a helper made without a parent; its dialogs are over.
    if (!parent())
        deleteLater();
}

void FileDownloadHelper::onGetDirentsFailure(const ApiError &)
{
    // Without the file id no cached copy is taken as current by its id.
    downloadFile(QString());
    if (!parent())
        deleteLater();
}

void FileDownloadHelper::downloadFile(const QString &file_id)
{
    DataManager *data = nimbApplet->dataManager();
    const QString cached = data->getLocalCachedFile(repo_.id, path_, file_id);
    if (!cached.isEmpty()) {
        openFile(cached);
        return;
    }
    for (;;) {
        // A download of this file already queued (by the file browser, say)
        // is left to run.
        if (TransferManager::instance()->getDownloadTask(repo_.id, path_))
            return;
        // Watched, the replacement would go back up as a new version; the
        // finished download watches the new copy.
        AutoUpdateManager::instance()->removeWatch(
            DataManager::getLocalCacheFilePath(repo_.id, path_));
        FileDownloadTask *task = data->createDownloadTask(repo_.id, path_);
        task->setAutoDelete(false);
        int result;
        {
            FileBrowserProgressDialog dialog(task, parent_);
            result = runModal(&dialog);
        }
        // The dialog closes by itself only once the download ended; closed
        // before (by an answer hook) it ends the download as the user's
        // close would, so that no task deleted here stays in the queue.
        if (TransferManager::instance()->getDownloadTask(repo_.id, path_) == task)
            TransferManager::instance()->cancelDownload(repo_.id, path_);
        const FileNetworkTask::TaskError error = task->error();
        const int http_code = task->httpErrorCode();
        task->deleteLater();

        if (result == QDialog::Accepted) {
            const QString local = DataManager::getLocalCacheFilePath(repo_.id, path_);
            if (!local.isEmpty() && QFileInfo::exists(local))
                openFile(local);
            return;
        }
        if (error == FileNetworkTask::TaskCanceled)
            return;
        if (repo_.encrypted && http_code == 400) {
            SetRepoPasswordDialog password(repo_, parent_);
            if (runModal(&password) == QDialog::Accepted)
                continue;
            return;
        }
        warning(QCoreApplication::translate("", "Unable to download item \"%1\"").arg(path_));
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
