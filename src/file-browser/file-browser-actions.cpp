// The browser window's commands on the entries of the folder it shows that
// change them on the server: new folders, locks, renames, deletes, links
// and sharing, copy, cut and paste between windows, and a folder made a
// library of its own and synchronised. Each request goes through the data
// manager (or, for links, a request the window owns until it reported);
// successes come back through the window's relay and change only the rows
// of the folder still shown, failures reach every open window, each of
// which shows its box. GUI thread only.
#include "file-browser-dialog.h"

#include "dialogs/download-repo-dialog.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-browser-manager.h"
#include "file-browser/file-table.h"
#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/file-browser-requests.h"
#include "utils/paths.h"
#include "utils/process-utils.h"
#include "views/private-share-dialog.h"

namespace
{

// The path of an entry as the link requests take it: a folder's ends with
// "/".
QString linkPath(const QString &path, const NimbDirent &dirent)
{
    return dirent.isDir() && !path.endsWith('/') ? path + "/" : path;
}

QString withSlash(const QString &path)
{
    return path.endsWith('/') ? path : path + "/";
}

} // namespace

QString FileBrowserDialog::entryPath(const NimbDirent &dirent) const
{
    return ::pathJoin(current_path_, dirent.name);
}

bool FileBrowserDialog::isInCurrentFolder(const QString &path) const
{
    return isCurrentFolder(::getParentPath(path));
}

bool FileBrowserDialog::hasEntryNamed(const QString &name) const
{
    const QList<NimbDirent> &dirents = table_model_->dirents();
    return std::any_of(dirents.begin(), dirents.end(),
                       [&](const NimbDirent &d) { return d.name == name; });
}

FileBrowserDialog::ShownFolder FileBrowserDialog::shownFolder() const
{
    ShownFolder shown{current_path_, {}};
    for (const NimbDirent &dirent : table_model_->dirents())
        shown.names.insert(dirent.name);
    return shown;
}

void FileBrowserDialog::onMkdirButtonClicked()
{
    // Checked against the folder the new one is made in, not the one shown
    // after the prompt.
    const ShownFolder folder = shownFolder();
    const QPointer<FileBrowserDialog> self(this);
    const QString name =
        nimbApplet->getText(this, tr("Create a folder"), tr("Folder name"), QLineEdit::Normal)
            .trimmed();
    if (!self || name.isEmpty())
        return;
    // "." and ".." name the folder itself and its parent, not a new one.
    if (name.contains('/') || name == "." || name == "..") {
        nimbApplet->warningBox(tr("Invalid folder name!"), this);
        return;
    }
    if (folder.names.contains(name)) {
        nimbApplet->warningBox(tr("The name \"%1\" is already taken.").arg(name), this);
        return;
    }
    data_mgr_->createDirectory(repo_.id, ::pathJoin(folder.path, name));
}

void FileBrowserDialog::onDirectoryCreateSuccess(const QString &path)
{
    if (!isInCurrentFolder(path))
        return;
    table_model_->insertItem(0, NimbDirent::dir(::getBaseName(path)));
    updateFileCount();
}

void FileBrowserDialog::onDirectoryCreateFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Create folder failed"), this);
}

void FileBrowserDialog::onGetDirentLock(const NimbDirent &dirent)
{
    data_mgr_->lockFile(repo_.id, entryPath(dirent), !dirent.is_locked);
}

void FileBrowserDialog::onFileLockSuccess(const QString &path, bool lock)
{
    if (!isInCurrentFolder(path))
        return;
    const QString name = ::getBaseName(path);
    const QList<NimbDirent> &dirents = table_model_->dirents();
    auto it = std::find_if(dirents.begin(), dirents.end(),
                           [&](const NimbDirent &d) { return d.name == name; });
    if (it == dirents.end())
        return;
    NimbDirent dirent = *it;
    dirent.is_locked = lock;
    dirent.locked_by_me = lock;
    dirent.lock_owner = account_.username;
    dirent.lock_owner_name = account_.accountInfo.name;
    table_model_->replaceItem(name, dirent);
}

void FileBrowserDialog::onFileLockFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Lock file failed"), this);
}

void FileBrowserDialog::onGetDirentRename(const NimbDirent &dirent, QString new_name)
{
    // Taken before the prompt: in its event loop the rows may change, the
    // folder may be listed again or left, and the window may go.
    const QString name = dirent.name;
    const QString path = entryPath(dirent);
    const bool is_file = dirent.type == NimbDirent::File;
    if (new_name.isEmpty()) {
        const QPointer<FileBrowserDialog> self(this);
        new_name = nimbApplet
                       ->getText(this, tr("Rename"), QObject::tr("Rename %1 to").arg(name),
                                 QLineEdit::Normal, name)
                       .trimmed();
        if (!self || new_name.isEmpty() || new_name == name)
            return;
    }
    data_mgr_->renameDirent(repo_.id, path, new_name, is_file);
}

void FileBrowserDialog::onDirentRenameSuccess(const QString &path, const QString &new_name)
{
    if (isInCurrentFolder(path))
        table_model_->renameItemNamed(::getBaseName(path), new_name);
}

void FileBrowserDialog::onDirentRenameFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Rename failed"), this);
}

void FileBrowserDialog::onGetDirentRemove(const NimbDirent &dirent)
{
    // Taken before the question, as for a rename.
    const QString path = entryPath(dirent);
    const bool is_file = dirent.type == NimbDirent::File;
    const QString question = dirent.isDir() ? tr("Do you really want to delete folder \"%1\"?")
                                            : tr("Do you really want to delete file \"%1\"?");
    const QPointer<FileBrowserDialog> self(this);
    if (!nimbApplet->yesOrNoBox(question.arg(dirent.name), this, false) || !self)
        return;
    data_mgr_->removeDirent(repo_.id, path, is_file);
}

void FileBrowserDialog::onGetDirentRemove(const QList<NimbDirent> &dirents)
{
    if (dirents.isEmpty())
        return;
    const QString folder = current_path_;
    QStringList names;
    for (const NimbDirent &dirent : dirents)
        names << dirent.name;
    const QPointer<FileBrowserDialog> self(this);
    if (!nimbApplet->yesOrNoBox(tr("Do you really want to delete these items"), this, false) ||
        !self)
        return;
    data_mgr_->removeDirents(repo_.id, folder, names);
}

void FileBrowserDialog::onDirentRemoveSuccess(const QString &path)
{
    if (!isInCurrentFolder(path))
        return;
    table_model_->removeItemNamed(::getBaseName(path));
    updateFileCount();
}

void FileBrowserDialog::onDirentRemoveFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Remove failed"), this);
}

void FileBrowserDialog::onDirentsRemoveSuccess(const QString &parent_path, const QStringList &names)
{
    if (!isCurrentFolder(parent_path))
        return;
    for (const QString &name : names)
        table_model_->removeItemNamed(name);
    updateFileCount();
}

void FileBrowserDialog::onDirentsRemoveFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Remove failed"), this);
}

void FileBrowserDialog::onGetDirentShare(const NimbDirent &dirent)
{
    data_mgr_->shareDirent(repo_.id, entryPath(dirent), dirent.type == NimbDirent::File);
}

void FileBrowserDialog::onDirentShareSuccess(const QString &link, const QString &repo_id,
                                             const QString &path)
{
    ModalDialog<SharedLinkDialog> dialog(link, repo_id, path, this);
    dialog.run();
}

void FileBrowserDialog::onDirentShareFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Share failed"), this);
}

void FileBrowserDialog::onGetDirentShareToUserOrGroup(const NimbDirent &dirent, bool to_group)
{
    ModalDialog<PrivateShareDialog> dialog(account_, repo_.id, repo_.name, entryPath(dirent),
                                           to_group, this);
    dialog.run();
}

void FileBrowserDialog::onGetDirentUploadLink(const NimbDirent &dirent)
{
    // Owned by the window, so that one still waiting goes with it.
    auto *request =
        new GetUploadLinkRequest(account_, repo_.id, linkPath(entryPath(dirent), dirent));
    request->setParent(this);
    connect(request, &GetUploadLinkRequest::success, this,
            &FileBrowserDialog::onGetUploadLinkSuccess);
    connect(request, &NimbrelApiRequest::failed, this, &FileBrowserDialog::onGetUploadLinkFailed);
    request->send();
}

void FileBrowserDialog::onGetUploadLinkSuccess(const QString &link)
{
    if (QObject *request = sender())
        request->deleteLater();
    auto *dialog = new UploadLinkDialog(link);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void FileBrowserDialog::onGetUploadLinkFailed(const ApiError &error)
{
    Q_UNUSED(error);
    auto *request = qobject_cast<GetUploadLinkRequest *>(sender());
    if (!request)
        return;
    request->deleteLater();
    nimbApplet->messageBox(tr("Failed to get upload link information for file \"%1\"")
                               .arg(getBaseName(request->path())),
                           nullptr);
}

void FileBrowserDialog::onGetDirentShareNimbrel(const NimbDirent &dirent)
{
    auto *request = new GetSmartLinkRequest(account_, repo_.id, linkPath(entryPath(dirent), dirent),
                                            dirent.isDir());
    request->setParent(this);
    connect(request, &GetSmartLinkRequest::success, this,
            &FileBrowserDialog::onGetSmartLinkSuccess);
    connect(request, &NimbrelApiRequest::failed, this, &FileBrowserDialog::onGetSmartLinkFailed);
    request->send();
}

void FileBrowserDialog::onGetSmartLinkSuccess(const QString &link, const QString &protocol_link)
{
    if (QObject *request = sender())
        request->deleteLater();
    ModalDialog<NimbrelLinkDialog> dialog(link, protocol_link, this);
    dialog.run();
}

void FileBrowserDialog::onGetSmartLinkFailed(const ApiError &error)
{
    Q_UNUSED(error);
    if (QObject *request = sender())
        request->deleteLater();
    nimbApplet->warningBox(tr("Failed to get link"), nullptr);
}

void FileBrowserDialog::onGetDirentsPaste()
{
    if (file_names_to_be_pasted_.isEmpty())
        return;
    if (repo_id_to_be_pasted_from_ == repo_.id) {
        if (isCurrentFolder(dir_path_to_be_pasted_from_)) {
            nimbApplet->warningBox(tr("Cannot paste files from the same folder"), this);
            return;
        }
        const QString target = withSlash(current_path_);
        for (auto it = file_names_to_be_pasted_.cbegin(); it != file_names_to_be_pasted_.cend();
             ++it) {
            const QString source = withSlash(::pathJoin(dir_path_to_be_pasted_from_, it.key()));
            if (target.startsWith(source)) {
                nimbApplet->warningBox(tr("Cannot paste the folder to its subfolder"), this);
                return;
            }
        }
    }
    if (is_copyed_when_pasted_) {
        data_mgr_->copyDirents(repo_id_to_be_pasted_from_, dir_path_to_be_pasted_from_,
                               file_names_to_be_pasted_, repo_.id, current_path_);
        return;
    }
    // The move keeps what it took: the clipboard may be replaced before it
    // ends. One refused because another runs is not this window's.
    const bool starts = !data_mgr_->transferInProgress();
    data_mgr_->moveDirents(repo_id_to_be_pasted_from_, dir_path_to_be_pasted_from_,
                           file_names_to_be_pasted_, repo_.id, current_path_);
    if (starts)
        move_ = PendingMove{account_to_be_pasted_from_, repo_id_to_be_pasted_from_,
                            dir_path_to_be_pasted_from_, file_names_to_be_pasted_};
}

void FileBrowserDialog::onDirentsCopySuccess()
{
    fetchDirents(true);
}

void FileBrowserDialog::onDirentsCopyFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Copy failed"), this);
}

void FileBrowserDialog::onDirentsMoveSuccess()
{
    // A move this window asked for: what was cut is gone from its folder,
    // so a clipboard still holding it has nothing left to paste (a newer
    // cut or copy stays), and the window showing that folder lists it
    // again. A move asked for elsewhere only lists this folder again.
    if (move_) {
        const PendingMove &move = *move_;
        if (!is_copyed_when_pasted_ && account_to_be_pasted_from_ == move.account &&
            repo_id_to_be_pasted_from_ == move.repo_id && dir_path_to_be_pasted_from_ == move.dir &&
            file_names_to_be_pasted_ == move.names)
            file_names_to_be_pasted_.clear();
        FileBrowserDialog *source =
            FileBrowserManager::getInstance()->getDialog(move.account, move.repo_id);
        if (source && source->isCurrentFolder(move.dir))
            source->fetchDirents(true);
        // Done: a later move into this library that another asked for must
        // not be taken for it.
        move_.reset();
    }
    // The server may list the moved entries a moment late; the pause (it
    // blocks the window on purpose) lets it catch up before this folder is
    // asked for.
    ::msleep(500);
    fetchDirents(true);
}

void FileBrowserDialog::onDirentsMoveFailed(const ApiError &error)
{
    Q_UNUSED(error);
    move_.reset();
    nimbApplet->warningBox(tr("Move failed"), this);
}

void FileBrowserDialog::onGetSyncSubdirectory(const QString &folder_name)
{
    data_mgr_->createSubrepo(folder_name, repo_.id, ::pathJoin(current_path_, folder_name));
}

void FileBrowserDialog::onCreateSubrepoSuccess(const ServerRepo &created)
{
    const ServerRepo repo = created;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    if (!rpc || !rpc->hasLocalRepo(repo.id)) {
        QString password;
        if (repo.encrypted && data_mgr_->isRepoPasswordSet(repo_.id))
            password = DataManager::passwords_cache_.value(repo_.id).password;
        ModalDialog<DownloadRepoDialog> dialog(account_, repo, password, this);
        if (dialog.run() != QDialog::Accepted)
            return;
    }
    RepoService::instance()->saveSyncedSubfolder(repo);
}

void FileBrowserDialog::onCreateSubrepoFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Create library failed!"), this);
}
