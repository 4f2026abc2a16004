// The browser window's commands that move file contents: opening a file
// (from the synced folder, from the local file cache, or after a download
// into it), saving files under chosen names, uploading local files and
// folders into the folder shown, and the commands on a file's cached copy.
// Downloads run in the transfer manager's queue and uploads in their own
// tasks; the window only listens to their ends, which change the rows of
// the folder still shown and box every failure but a cancel. File choosers
// run through runModal like every other dialog. GUI thread only.
#include "file-browser-dialog.h"

#include "configurator.h"
#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-table.h"
#include "file-browser/mac-image-files-work-around.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "utils/desktop-glue.h"
#include "utils/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QUrl>

namespace
{

const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kOwnerWritable = kReadOnly | QFile::WriteOwner;

// A save folder of the process: the user's download folder at first, the
// home folder whenever the folder it names is gone.
QDir &usable(QDir &folder)
{
    if (folder.path().isEmpty() || !folder.exists())
        folder = QDir::home();
    return folder;
}

QString firstDownloadDir()
{
    const QString dir = defaultDownloadDir();
    return dir.isEmpty() ? QDir::homePath() : dir;
}

// Where entries are saved: follows the user's last choice.
QDir &entriesSaveFolder()
{
    static QDir folder(firstDownloadDir());
    return usable(folder);
}

// Where cached copies are saved; it stays where it started.
QDir &localVersionSaveFolder()
{
    static QDir folder(firstDownloadDir());
    return usable(folder);
}

// The reason of a failed transfer as the boxes give it.
QString transferFailure(const FileNetworkTask *task, bool upload)
{
    switch (task->httpErrorCode()) {
    case 401:
        return FileBrowserDialog::tr("Authorization expired");
    case 403:
        if (upload)
            return FileBrowserDialog::tr("Permission Error!");
        break;
    case 404:
        return upload ? FileBrowserDialog::tr("Library/Folder not found.")
                      : FileBrowserDialog::tr("File does not exist");
    case 442:
        if (upload)
            return FileBrowserDialog::tr("File size exceeds limit");
        break;
    case 447:
        if (upload)
            return FileBrowserDialog::tr("Number of file exceeds limit");
        break;
    default:
        break;
    }
    return task->errorString();
}

QString sizeAndMtime(const QString &local)
{
    const QFileInfo info(local);
    return QString(", size = %1, mtime = %2")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

// A chooser of the window: starts in `start`, answers the chosen paths (none
// when cancelled, or when it went with its window).
QStringList choose(QWidget *parent, const QString &title, const QString &start,
                   QFileDialog::FileMode mode, QFileDialog::AcceptMode accept)
{
    ModalDialog<QFileDialog> chooser(parent, title, start);
    chooser->setFileMode(mode);
    chooser->setAcceptMode(accept);
    if (mode == QFileDialog::Directory)
        chooser->setOption(QFileDialog::ShowDirsOnly);
    if (chooser.run() != QDialog::Accepted || !chooser)
        return QStringList();
    QStringList paths = chooser->selectedFiles();
    paths.removeAll(QString());
    return paths;
}

// Copies `source` over `target` through a temporary file beside it, so that
// a copy that fails leaves the old target as it was.
bool replaceWithCopy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof(buffer));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    return out.commit();
}

// Whether a write to `target`, which need not exist yet, lands in the
// client's own data folder (linkEnd: every link followed, a dangling one
// too): a file saved there could take the place of a cached copy, whose
// watch would send it up as another file's version.
bool insideDataFolder(const QString &target)
{
    const QString data = QFileInfo(nimbApplet->configurator()->nimbrelDir()).canonicalFilePath();
    return isPathWithin(linkEnd(target), data);
}

} // namespace

bool FileBrowserDialog::refuseDataFolderTarget(const QString &target, const QString &name)
{
    if (!insideDataFolder(target))
        return false;
    qWarning("[FileBrowser] not saving %s: it lies in the client's data folder",
             qUtf8Printable(target));
    nimbApplet->warningBox(tr("Unable to save file \"%1\" into the client's own data folder, "
                              "please choose another folder")
                               .arg(name),
                           this);
    return true;
}

void FileBrowserDialog::openLocalCopy(const QString &local)
{
    if (!openInNativeExtension(local))
        showInGraphicalShell(local);
    MacImageFilesWorkAround::instance()->fileOpened(local);
}

void FileBrowserDialog::onFileClicked(const NimbDirent &dirent)
{
    const QString path = entryPath(dirent);
    qInfo("[FileBrowser] double clicked file %s", qUtf8Printable(path));

    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    LocalRepo local_repo;
    if (rpc && rpc->getLocalRepo(repo_.id, &local_repo) == 0) {
        const QString local = ::pathJoin(local_repo.worktree, path);
        // A path from a link, or a link in the folder, may lead elsewhere:
        // only a file that really lies in the library's folder is opened.
        if (hasParentPart(path) || !resolvesWithin(local, local_repo.worktree)) {
            qWarning("[FileBrowser] not opening %s: it leads outside the folder of library %s",
                     qUtf8Printable(local), repo_.id.toUtf8().constData());
            nimbApplet->warningBox(
                tr("Unable to open file \"%1\": its path leads outside the library's folder")
                    .arg(dirent.name),
                nullptr);
            return;
        }
        if (!QFileInfo::exists(local)) {
            nimbApplet->warningBox(tr("File \"%1\" haven't been synced").arg(dirent.name), nullptr);
            return;
        }
        openLocalCopy(local);
        return;
    }

    const QString cached = data_mgr_->getLocalCachedFile(repo_.id, path, dirent.id);
    if (!cached.isEmpty() && QFileInfo::exists(cached)) {
        qInfo("[FileBrowser] open cached file %s%s", qUtf8Printable(path),
              qUtf8Printable(sizeAndMtime(cached)));
        if (dirent.is_locked)
            QFile::setPermissions(cached, kReadOnly);
        AutoUpdateManager::instance()->watchCachedFile(account_, repo_.id, path);
        openLocalCopy(cached);
        return;
    }

    if (TransferManager::instance()->getDownloadTask(repo_.id, path)) {
        qInfo("[FileBrowser] file is downloading %s", qUtf8Printable(path));
        return;
    }

    qInfo("[FileBrowser] file will be downloaded %s", qUtf8Printable(path));
    const QString local = DataManager::getLocalCacheFilePath(repo_.id, path);
    AutoUpdateManager::instance()->removeWatch(local);
    // A copy made read-only for a lock must take the new version.
    if (!local.isEmpty() && QFileInfo::exists(local) &&
        !(QFile::permissions(local) & QFile::WriteOwner))
        QFile::setPermissions(local, kOwnerWritable);
    listenToDownload(data_mgr_->createDownloadTask(repo_.id, path), dirent.is_locked);
}

void FileBrowserDialog::listenToDownload(FileDownloadTask *task, bool is_locked)
{
    if (is_locked)
        locked_downloads_.insert(task);
    connect(task, &FileNetworkTask::finished, this,
            qOverload<bool>(&FileBrowserDialog::onDownloadFinished), Qt::UniqueConnection);
}

void FileBrowserDialog::onDownloadFinished(bool success)
{
    onDownloadFinished(success, locked_downloads_.remove(sender()));
}

void FileBrowserDialog::onDownloadFinished(bool success, bool is_locked)
{
    auto *task = qobject_cast<FileNetworkTask *>(sender());
    if (!task)
        return;
    locked_downloads_.remove(task);
    if (success) {
        auto *download = qobject_cast<FileDownloadTask *>(task);
        if (download && download->isSaveAsTask())
            return;
        const QString local = task->localFilePath();
        qInfo("[FileBrowser] download file success %s%s", qUtf8Printable(task->path()),
              qUtf8Printable(sizeAndMtime(local)));
        if (is_locked)
            QFile::setPermissions(local, kReadOnly);
        openLocalCopy(local);
        return;
    }
    if (repo_.encrypted && setPasswordAndRetry(task, is_locked))
        return;
    if (task->error() == FileNetworkTask::TaskCanceled)
        return;
    // The page first: the box's event loop may take the window along.
    if (task->httpErrorCode() == 401)
        showPage(LOGOUT_VIEW);
    nimbApplet->warningBox(tr("Failed to download file: %1").arg(transferFailure(task, false)),
                           this);
}

bool FileBrowserDialog::setPasswordAndRetry(FileNetworkTask *task, bool is_locked)
{
    if (task->httpErrorCode() != 400)
        return false;
    // One prompt per window: a transfer failing after it was shown is
    // reported like any other failure, not left without a word.
    if (password_prompt_mark_)
        return false;
    password_prompt_mark_ = true;
    // What the retry needs, taken before the prompt: the task may go in its
    // event loop, and so may the window. A save as goes on as the save as it
    // was, to its own target.
    const bool download = task->type() == FileNetworkTask::Download;
    const auto *save_as = qobject_cast<const FileDownloadTask *>(task);
    const QString save_as_target =
        save_as && save_as->isSaveAsTask() ? save_as->localFilePath() : QString();
    const QString path = task->path();
    // The upload is offered again with the local paths it had, into its
    // own folder. The names there are known only while the window shows it;
    // else none is taken for known, and a file of a taken name goes up under
    // another name instead of replacing one nobody was asked about.
    QList<QString> paths;
    if (auto *multi = qobject_cast<FileUploadMultipleTask *>(task)) {
        for (const QString &name : multi->names())
            paths << ::pathJoin(task->localFilePath(), name);
    } else {
        paths << task->localFilePath();
    }
    ShownFolder upload_target{path, {}};
    if (isCurrentFolder(path))
        upload_target = shownFolder();
    const QPointer<FileBrowserDialog> self(this);
    ModalDialog<SetRepoPasswordDialog> dialog(repo_, this);
    const int result = dialog.run();
    if (!self)
        return true;
    if (result != QDialog::Accepted)
        return false;

    if (download)
        listenToDownload(save_as_target.isEmpty()
                             ? data_mgr_->createDownloadTask(repo_.id, path)
                             : data_mgr_->createSaveAsTask(repo_.id, path, save_as_target),
                         is_locked);
    else
        uploadOrUpdateMutipleFile(paths, upload_target);
    return true;
}

void FileBrowserDialog::onDirentSaveAs(const QList<NimbDirent> &chosen)
{
    if (chosen.isEmpty())
        return;
    // The entries and their paths are taken before the chooser: in its event
    // loop the rows may change, the folder may be listed again or left, and
    // the window may go.
    const QList<NimbDirent> dirents = chosen;
    const QString folder_shown = current_path_;
    auto pathOf = [&folder_shown](const NimbDirent &dirent) {
        return ::pathJoin(folder_shown, dirent.name);
    };
    const QPointer<FileBrowserDialog> self(this);
    // Checked before the target is touched: the queue would hand back the
    // running download of the file, which writes the cached copy, and the
    // chosen file would be removed and never written.
    auto downloading = [this, &pathOf](const NimbDirent &dirent) {
        if (!TransferManager::instance()->getDownloadTask(repo_.id, pathOf(dirent)))
            return false;
        nimbApplet->warningBox(
            tr("File \"%1\" is being downloaded, please try again later").arg(dirent.name), this);
        return true;
    };
    // The download replaces the target only once it has arrived whole: the
    // user's file stays until then, and for good when the download fails.
    // Refused here is only a target that no download could replace.
    auto canReplace = [this](const QString &target, const NimbDirent &dirent) {
        // Through a link, the file it leads to is the one replaced, in its
        // own folder.
        const QString end = linkEnd(target);
        const QFileInfo old(end.isEmpty() ? target : end);
        if (!old.exists() || (!old.isDir() && QFileInfo(old.absolutePath()).isWritable()))
            return true;
        nimbApplet->warningBox(tr("Unable to remove file \"%1\"").arg(dirent.name), this);
        return false;
    };
    auto save = [this, &pathOf](const NimbDirent &dirent, const QString &target) {
        listenToDownload(data_mgr_->createSaveAsTask(repo_.id, pathOf(dirent), target), false);
    };

    QDir &folder = entriesSaveFolder();
    if (dirents.size() == 1) {
        const NimbDirent &dirent = dirents.first();
        const QString target =
            choose(this, tr("Enter name of file to save to..."), folder.filePath(dirent.name),
                   QFileDialog::AnyFile, QFileDialog::AcceptSave)
                .value(0);
        if (!self || target.isEmpty())
            return;
        folder.setPath(QFileInfo(target).absolutePath());
        // Each refusal shows a box and ends here.
        if (refuseDataFolderTarget(target, QFileInfo(target).fileName()) || !self ||
            downloading(dirent) || !canReplace(target, dirent))
            return;
        save(dirent, target);
        return;
    }

    const QString target_folder =
        choose(this, tr("Enter the path of the folder you want to save to..."), folder.path(),
               QFileDialog::Directory, QFileDialog::AcceptOpen)
            .value(0);
    if (!self || target_folder.isEmpty())
        return;
    folder.setPath(target_folder);
    if (refuseDataFolderTarget(target_folder, dirents.first().name))
        return;
    for (const NimbDirent &dirent : dirents) {
        // The name comes from the server: joined to the folder it must name
        // a file in it.
        if (!isEntryName(dirent.name)) {
            qWarning("[FileBrowser] not saving \"%s\": the name leads outside the folder",
                     qUtf8Printable(dirent.name));
            continue;
        }
        // A link of that name in the folder may lead into the data folder.
        const QString target = ::pathJoin(target_folder, dirent.name);
        if (refuseDataFolderTarget(target, dirent.name))
            return;
        const bool busy = downloading(dirent);
        if (!self)
            return;
        if (busy)
            continue;
        if (QFileInfo::exists(target)) {
            const bool replace = nimbApplet->yesOrNoBox(
                tr("Do you want to overwrite the existing file \"%1\"?").arg(dirent.name), nullptr,
                true);
            if (!self || !replace || !canReplace(target, dirent))
                return;
        }
        save(dirent, target);
    }
}

// The uploads go into the folder shown when the user asked for them, which
// the window may have left by the time the chooser or the overwrite question
// is answered; the question is about that folder's names.
void FileBrowserDialog::chooseFileToUpload()
{
    const ShownFolder target = shownFolder();
    const QPointer<FileBrowserDialog> self(this);
    const QStringList files = choose(this, tr("Select a file to upload"), QDir::homePath(),
                                     QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
    if (self && !files.isEmpty())
        uploadOrUpdateMutipleFile(files, target);
}

void FileBrowserDialog::chooseDirectoryToUpload()
{
    const ShownFolder target = shownFolder();
    const QPointer<FileBrowserDialog> self(this);
    const QString folder = choose(this, tr("Select a directory to upload"), QDir::homePath(),
                                  QFileDialog::Directory, QFileDialog::AcceptOpen)
                               .value(0);
    if (self && !folder.isEmpty())
        uploadOrUpdateFile(folder, target);
}

void FileBrowserDialog::uploadOrUpdateMutipleFile(const QList<QString> &paths)
{
    uploadOrUpdateMutipleFile(paths, shownFolder());
}

void FileBrowserDialog::uploadOrUpdateMutipleFile(const QList<QString> &paths,
                                                  const ShownFolder &target)
{
    qInfo("[FileBrowser] upload or update files: %s", qUtf8Printable(paths.join(", ")));
    if (paths.size() == 1)
        uploadOrUpdateFile(paths.first(), target);
    else
        uploadMultipleFile(paths, false, target);
}

void FileBrowserDialog::uploadOrUpdateFile(const QString &path, const ShownFolder &target)
{
    qInfo("[FileBrowser] upload or update file: %s", qUtf8Printable(path));
    const QString name = getBaseName(path);
    if (QFileInfo(path).isDir() || !target.names.contains(name)) {
        uploadFile(path, name, false, target.path);
        return;
    }
    const QPointer<FileBrowserDialog> self(this);
    const QMessageBox::StandardButton answer = nimbApplet->yesNoCancelBox(
        tr("File %1 already exists.<br/>Do you like to overwrite it?<br/><small>(Choose No to "
           "upload using an alternative name).</small>")
            .arg(name.toHtmlEscaped()),
        this, QMessageBox::Cancel, Qt::RichText);
    if (!self)
        return;
    if (answer == QMessageBox::Yes)
        uploadFile(path, name, true, target.path);
    else if (answer == QMessageBox::No)
        uploadFile(path, name, false, target.path);
}

void FileBrowserDialog::uploadFile(const QString &path, const QString &name, bool overwrite,
                                   const QString &folder)
{
    // The chosen file is no cached copy: the upload goes without a parent
    // commit.
    startUpload(data_mgr_->createUploadTask(repo_.id, folder, path, QString(), name, overwrite));
}

void FileBrowserDialog::uploadMultipleFile(const QList<QString> &paths, bool overwrite,
                                           const ShownFolder &target)
{
    QString folder;
    QStringList names;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            uploadOrUpdateFile(path, target);
            continue;
        }
        if (folder.isEmpty()) {
            folder = info.absolutePath();
        } else if (info.absolutePath() != folder) {
            qWarning("upload multiple files: ignore file %s because it's not in the same directory",
                     qUtf8Printable(info.absoluteFilePath()));
            continue;
        }
        names << info.fileName();
    }
    if (names.isEmpty())
        return;
    startUpload(
        data_mgr_->createUploadMultipleTask(repo_.id, target.path, folder, names, overwrite));
}

void FileBrowserDialog::startUpload(FileUploadTask *task)
{
    connect(task, &FileNetworkTask::finished, this, &FileBrowserDialog::onUploadFinished);
    auto *dialog = new FileBrowserProgressDialog(task, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    task->start();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void FileBrowserDialog::onGetDirentUpdate(const NimbDirent &dirent)
{
    const QString name = dirent.name;
    const QString folder = current_path_;
    const QPointer<FileBrowserDialog> self(this);
    const QString local = choose(this, tr("Select a file to update %1").arg(name), QDir::homePath(),
                                 QFileDialog::ExistingFile, QFileDialog::AcceptOpen)
                              .value(0);
    if (self && !local.isEmpty())
        uploadFile(local, name, true, folder);
}

void FileBrowserDialog::onUploadFinished(bool success)
{
    auto *task = qobject_cast<FileUploadTask *>(sender());
    if (!task)
        return;
    auto *folder_upload = qobject_cast<FileUploadDirectoryTask *>(task);
    if (success) {
        if (!isCurrentFolder(task->path()))
            return;
        QStringList names;
        QString local_folder;
        if (folder_upload) {
            names << task->name();
        } else if (auto *multi = qobject_cast<FileUploadMultipleTask *>(task)) {
            names = multi->successfulNames();
            local_folder = task->localFilePath();
        } else {
            names << task->name();
            local_folder = QFileInfo(task->localFilePath()).absolutePath();
        }
        // A name shown already may have been merged into, replaced or
        // numbered by the server: the listing tells.
        for (const QString &name : std::as_const(names)) {
            if (hasEntryNamed(name)) {
                fetchDirents(true);
                return;
            }
        }
        if (folder_upload) {
            table_model_->insertItem(0, NimbDirent::dir(task->name()));
        } else {
            for (const QString &name : std::as_const(names)) {
                const NimbDirent dirent =
                    NimbDirent::file(name, QFileInfo(::pathJoin(local_folder, name)).size());
                if (task->useUpload())
                    table_model_->insertItem(table_model_->rowCount(), dirent);
                else
                    table_model_->replaceItem(name, dirent);
            }
        }
        updateFileCount();
        return;
    }

    if (repo_.encrypted && setPasswordAndRetry(task, false))
        return;
    // Some files of the folder may have gone up.
    if (folder_upload)
        fetchDirents(true);
    if (task->error() == FileNetworkTask::TaskCanceled)
        return;
    QString file = task->failedPath();
    if (file.isEmpty())
        file = getBaseName(task->localFilePath());
    qWarning("failed to upload %s", qUtf8Printable(file));
    // The page first: the box's event loop may take the window along.
    if (task->httpErrorCode() == 401)
        showPage(LOGOUT_VIEW);
    nimbApplet->warningBox(
        tr("Failed to upload file %1: %2").arg(file, transferFailure(task, true)), this);
}

void FileBrowserDialog::onCancelDownload(const NimbDirent &dirent)
{
    TransferManager::instance()->cancelDownload(repo_.id, entryPath(dirent));
}

void FileBrowserDialog::onDeleteLocalVersion(const NimbDirent &dirent)
{
    const QString local = DataManager::getLocalCacheFilePath(repo_.id, entryPath(dirent));
    if (!local.isEmpty() && QFileInfo::exists(local))
        QFile::remove(local);
}

void FileBrowserDialog::onLocalVersionSaveAs(const NimbDirent &dirent)
{
    const QString local = DataManager::getLocalCacheFilePath(repo_.id, entryPath(dirent));
    if (local.isEmpty() || !QFileInfo::exists(local))
        return;
    const QPointer<FileBrowserDialog> self(this);
    const QString target = choose(this, tr("Enter name of file to save to..."),
                                  localVersionSaveFolder().filePath(dirent.name),
                                  QFileDialog::AnyFile, QFileDialog::AcceptSave)
                               .value(0);
    if (!self || target.isEmpty() || refuseDataFolderTarget(target, QFileInfo(target).fileName()))
        return;
    // The user agreed to replace the target: it goes only once the whole
    // copy is written beside it. Through a link, the file it leads to is
    // the one written, where the check above found it.
    const QString lands = linkEnd(target);
    if (lands.isEmpty() || !replaceWithCopy(local, lands)) {
        qWarning("[FileBrowser] failed to save %s", qUtf8Printable(target));
        nimbApplet->warningBox(tr("Failed to save file \"%1\"").arg(QFileInfo(target).fileName()),
                               this);
    }
}

void FileBrowserDialog::onGetDirentReupload(const NimbDirent &dirent)
{
    const QString path = entryPath(dirent);
    const QString local = DataManager::getLocalCacheFilePath(repo_.id, path);
    if (local.isEmpty() || !QFileInfo::exists(local))
        return;
    // The automatic upload sends it as it sends any watched copy: as the
    // account is now, watched again after the upload.
    if (!AutoUpdateManager::instance()->reuploadCachedFile(account_, repo_.id, path)) {
        qWarning("[FileBrowser] not uploading %s: the copy cannot be watched now",
                 qUtf8Printable(local));
        nimbApplet->warningBox(tr("Unable to upload file \"%1\" again: its local version is "
                                  "being replaced, please try again later")
                                   .arg(dirent.name),
                               this);
        return;
    }
}

void FileBrowserDialog::onOpenLocalCacheFolder()
{
    const QString root = data_mgr_->getRepoCacheFolder(repo_.id);
    // The folder shown may come from a link; joined to the cache folder it
    // must stay inside.
    const QString folder = root.isEmpty() || hasParentPart(current_path_)
                               ? QString()
                               : ::pathJoin(root, current_path_);
    if (folder.isEmpty() || !createDirIfNotExists(folder)) {
        nimbApplet->warningBox(tr("Unable to create cache folder"), this);
        return;
    }
    if (!openUrl(QUrl::fromLocalFile(folder)))
        nimbApplet->warningBox(tr("Unable to open cache folder"), this);
}
