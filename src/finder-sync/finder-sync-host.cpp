/*
 * Carries out file-manager commands on local paths and answers the listener's questions about
 * libraries and file states. A command resolves its path to library, account and in-library path
 * through lookUpOrDrop; one that needs the server's answer then creates a request, stores it with
 * hold, connects the result slots and only then sends it. FinderSyncCore owns the cached library
 * list and one RPC client, and locks its mutex around their use. Only a refresh fills the list, so
 * commands are dropped until the first one succeeds.
 */
#include "finder-sync/finder-sync-host.h"

#include "account-manager.h"
#include "daemon-manager.h"
#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"
#include "nimbrel-applet.h"
#include "paths.h"
#include "account-info-service.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/file-browser-requests.h"
#include "url-utils.h"
#include "views/main-window.h"

#include "views/private-share-dialog.h"

#include <QDir>

namespace
{

// Gives the core a client of its own instead of the applet's shared one, both at construction and
// after each daemon restart; the caller owns the result.
std::unique_ptr<NimbrelRpcClient> connectedRpcClient()
{
    std::unique_ptr<NimbrelRpcClient> rpc = nimbApplet->newRpcClient();
    rpc->connectDaemon(false);
    return rpc;
}

// Makes `request` the held one of its kind; the one it replaces is released
// through the event loop, so it never reports.
template <typename Request> void hold(Request *&held, Request *request)
{
    // Nothing here clears the pointer when a request finishes, so the result slots can still read
    // its path; the next command of the kind or the host's destructor releases it.
    if (held)
        held->deleteLater();
    held = request;
}

// Shows a dialog the way every command opens one: no parent, deleted on
// close, brought to the front.
template <typename Dialog> void openDialog(Dialog *dialog)
{
    // The callers keep no pointer, so the dialog must come from new, and closing it is what frees
    // it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void warning(const QString &text)
{
    nimbApplet->warningBox(text, nimbApplet->mainWindow());
}

void information(const QString &text)
{
    nimbApplet->messageBox(text, nimbApplet->mainWindow());
}

} // namespace

QString linkErrorMessage(int http_code, const QString &link_kind)
{
    switch (http_code) {
    case 400:
        return QObject::tr("path or repo_id invalid.");
    case 403:
        if (link_kind == QLatin1String("upload link"))
            return QObject::tr("no permissions to create an upload link");
        if (link_kind == QLatin1String("internal link"))
            return QObject::tr("no permissions to create an internal link");
        // Any other kind gets an empty text for 403, so a new link kind needs its own case here.
        return QString();
    case 404:
        return QObject::tr("the file or folder or library could not be found.");
    case 500:
        return QObject::tr("internal Server Error");
    default:
        return QObject::tr("unknown error");
    }
}

FinderSyncCore::FinderSyncCore(std::unique_ptr<NimbrelRpcClient> rpc) : rpc_(std::move(rpc)) {}

// Defined here, where NimbrelRpcClient is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
FinderSyncCore::~FinderSyncCore() = default;

// The caller must hold mutex_, which is not recursive. The lock spans the list call and one
// getSyncStatus call per library, so a lookup from the GUI thread can wait for the whole refresh.
// Without a client or a readable list the old entries go too, and findRepo finds nothing until a
// refresh succeeds.
void FinderSyncCore::updateWatchSetLocked()
{
    if (!rpc_ || rpc_->listLocalRepos(&watch_set_) < 0) {
        qWarning("[FinderSync] update watch set failed");
        watch_set_.clear();
        return;
    }
    // The library list already carries each library's account.
    for (LocalRepo &repo : watch_set_)
        rpc_->getSyncStatus(repo);
}

void FinderSyncCore::updateWatchSet()
{
    std::lock_guard<std::mutex> lock(mutex_);
    updateWatchSetLocked();
}

// The two steps lock separately because one thread cannot take a std::mutex twice. Another refresh
// may run between them; the records then come from that later set.
QByteArray FinderSyncCore::getWatchSet(int header_size, int max_entries)
{
    updateWatchSet();
    std::lock_guard<std::mutex> lock(mutex_);
    return finderSyncWatchSetRecords(watch_set_, header_size, max_entries);
}

PathStatus FinderSyncCore::getFileStatus(const QByteArray &request)
{
    const QString repo_id = finderSyncRequestRepoId(request);
    QString path;
    if (!finderSyncRequestPath(request, &path)) {
        qWarning("[FinderSync] invalid path %s", path.toUtf8().constData());
        return PATH_STATUS_NONE;
    }
    // A trailing slash marks a folder: "docs/" is asked for as "docs" with is_folder true, and "/"
    // as an empty path.
    bool is_folder = path.endsWith(QLatin1Char('/'));
    if (is_folder)
        path.chop(1);
    std::lock_guard<std::mutex> lock(mutex_);
    QString word;
    if (!rpc_ || rpc_->getRepoFileStatus(repo_id, path, is_folder, &word) < 0)
        return PATH_STATUS_NONE;
    return finderSyncPathStatusFromWord(word);
}

bool FinderSyncCore::findRepo(const QString &path, QString *repo_id, QString *worktree)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const LocalRepo &repo : watch_set_) {
        if (!path.startsWith(repo.worktree))
            continue;
        // Rejects a sibling that merely shares the prefix: for worktree "/u/Lib", "/u/Library/a"
        // has 'r' at index 6, while "/u/Lib/a" has the slash there. The size test comes first
        // because a path equal to the worktree has no character at that index. Worktrees are
        // expected without a trailing slash.
        if (path.size() != repo.worktree.size() && path.at(repo.worktree.size()) != '/')
            continue;
        *repo_id = repo.id;
        *worktree = repo.worktree;
        return !repo_id->isEmpty() && !worktree->isEmpty();
    }
    return false;
}

void FinderSyncCore::replaceRpcClient(std::unique_ptr<NimbrelRpcClient> rpc)
{
    // Declared outside the locked block so that the old client is destroyed after the mutex is
    // released. The watch set is kept for lookups, and the next refresh goes through the new
    // client.
    std::unique_ptr<NimbrelRpcClient> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        old = std::move(rpc_);
        rpc_ = std::move(rpc);
    }
}

FinderSyncHost::FinderSyncHost(QObject *parent)
    : QObject(parent), core_(std::make_shared<FinderSyncCore>(connectedRpcClient()))
{
    connect(nimbApplet->daemonManager(), &DaemonManager::daemonRestarted, this,
            &FinderSyncHost::onDaemonRestarted);
}

FinderSyncHost::~FinderSyncHost()
{
    // A held request reports to this host only; one that outlived it would
    // finish for nobody.
    for (QObject *held :
         std::initializer_list<QObject *>{get_shared_link_req_, get_smart_link_req_, lock_file_req_,
                                          get_lock_info_req_, get_upload_link_req_})
        if (held)
            held->deleteLater();
}

void FinderSyncHost::onDaemonRestarted()
{
    qDebug("reviving rpc client when daemon is restarted");
    core_->replaceRpcClient(connectedRpcClient());
}

void FinderSyncHost::updateWatchSet()
{
    core_->updateWatchSet();
}

bool FinderSyncHost::lookUpFileInformation(const QString &path, QString *repo_id, Account *account,
                                           QString *path_in_repo)
{
    QString worktree;
    if (!core_->findRepo(path, repo_id, &worktree))
        return false;
    // For worktree "/u/Lib", "/u/Lib/docs/a.txt" becomes "docs/a.txt" and then "/docs/a.txt".
    // cleanPath also removes a trailing slash, so the result no longer tells a folder from a file.
    QString relative = QDir(worktree).relativeFilePath(path);
    if (!relative.startsWith('/'))
        relative.prepend('/');
    *path_in_repo = QDir::cleanPath(relative);
    *account = nimbApplet->accountManager()->getAccountByRepo(*repo_id);
    // The out values are already written at this point, so callers must go by the result and not
    // by whether repo_id is filled.
    return account->isValid();
}

bool FinderSyncHost::lookUpOrDrop(const QString &path, QString *repo_id, Account *account,
                                  QString *path_in_repo)
{
    if (lookUpFileInformation(path, repo_id, account, path_in_repo))
        return true;
    qWarning("[FinderSync] invalid path %s", path.toUtf8().constData());
    return false;
}

void FinderSyncHost::doShareLink(const QString &path)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    auto *request = new GetSharedLinkRequest(account, repo_id, encodePathSegment(path_in_repo));
    hold(get_shared_link_req_, request);
    connect(request, &GetSharedLinkRequest::success, this, &FinderSyncHost::onShareLinkGenerated);
    connect(request, &GetSharedLinkRequest::failed, this,
            &FinderSyncHost::onShareLinkGeneratedFailed);
    request->send();
}

void FinderSyncHost::onShareLinkGenerated(const QString &link)
{
    // The dialog's library and path come from the request that emitted the signal; called
    // directly, without a sender, the slot does nothing.
    auto *request = qobject_cast<GetSharedLinkRequest *>(sender());
    if (!request)
        return;
    openDialog(new SharedLinkDialog(link, request->repoId(), request->path()));
}

void FinderSyncHost::onShareLinkGeneratedFailed(const ApiError &error)
{
    // linkErrorMessage has no 403 text for shared links, so the case is handled here; other codes
    // show the error's own text.
    if (error.httpErrorCode() == 403)
        warning(tr("No permissions to create a shared link"));
    else
        warning(tr("Failed to get shared link: %1").arg(error.toString()));
}

void FinderSyncHost::doInternalLink(const QString &path)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    // The folder flag comes from the original path, since path_in_repo has lost its trailing
    // slash: "/u/Lib/docs/" gives "/docs" and true.
    auto *request =
        new GetSmartLinkRequest(account, repo_id, path_in_repo, path.endsWith(QLatin1Char('/')));
    hold(get_smart_link_req_, request);
    connect(request, &GetSmartLinkRequest::success, this, &FinderSyncHost::onGetSmartLinkSuccess);
    connect(request, &GetSmartLinkRequest::failed, this, &FinderSyncHost::onGetSmartLinkFailed);
    request->send();
}

void FinderSyncHost::onGetSmartLinkSuccess(const QString &smart_link, const QString &protocol_link)
{
    openDialog(new NimbrelLinkDialog(smart_link, protocol_link));
}

void FinderSyncHost::onGetSmartLinkFailed(const ApiError &error)
{
    warning(tr("Failed to get internal link: %1")
                .arg(linkErrorMessage(error.httpErrorCode(), "internal link")));
}

void FinderSyncHost::doLockFile(const QString &path, bool lock)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    // Locking and unlocking share one request type and one held pointer, so an unlock replaces a
    // lock still under way.
    auto *request = new LockFileRequest(account, repo_id, path_in_repo, lock);
    hold(lock_file_req_, request);
    // A failed lock or unlock is silent; the daemon's mark stays as it was.
    connect(request, &LockFileRequest::success, this, &FinderSyncHost::onLockFileSuccess);
    request->send();
}

void FinderSyncHost::onLockFileSuccess()
{
    auto *request = qobject_cast<LockFileRequest *>(sender());
    if (!request)
        return;
    const QString repo_id = request->repoId();
    const QString path = request->path();
    const bool lock = request->lock();
    // The listener thread uses the same client.
    core_->withRpc([&](NimbrelRpcClient *rpc) {
        if (rpc)
            rpc->markFileLockState(repo_id, path, lock);
    });
}

void FinderSyncHost::doShowFileHistory(const QString &path)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    const QUrl url =
        includeQueryParams(QUrl("/repo/file_revisions/" + repo_id + "/"), {{"p", path_in_repo}});
    AutoLoginService::instance()->startAutoLogin(url.toString());
}

void FinderSyncHost::doShowFileLockedBy(const QString &path)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    auto *request = new GetFileLockInfoRequest(account, repo_id, "/" + path_in_repo);
    hold(get_lock_info_req_, request);
    connect(request, &GetFileLockInfoRequest::success, this,
            &FinderSyncHost::onGetFileLockInfoSuccess);
    connect(request, &GetFileLockInfoRequest::failed, this,
            &FinderSyncHost::onGetFileLockInfoFailed);
    request->send();
}

void FinderSyncHost::onGetFileLockInfoSuccess(bool found, const QString &lock_owner)
{
    // The signal carries no path, so the name is read from the held request and is empty without
    // one. onGetFileLockInfoFailed calls this slot directly and gets the name the same way.
    const QString name = get_lock_info_req_ ? getBaseName(get_lock_info_req_->path()) : QString();
    if (found)
        information(tr("File \"%1\" is locked by %2").arg(name, lock_owner));
    else
        information(tr("Failed to get lock information for file \"%1\"").arg(name));
}

void FinderSyncHost::onGetFileLockInfoFailed(const ApiError &)
{
    // The same box as for a file nobody locks.
    onGetFileLockInfoSuccess(false, QString());
}

void FinderSyncHost::doGetUploadLink(const QString &path)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    auto *request = new GetUploadLinkRequest(account, repo_id, "/" + path_in_repo);
    hold(get_upload_link_req_, request);
    connect(request, &GetUploadLinkRequest::success, this, &FinderSyncHost::onGetUploadLinkSuccess);
    connect(request, &GetUploadLinkRequest::failed, this, &FinderSyncHost::onGetUploadLinkFailed);
    request->send();
}

void FinderSyncHost::onGetUploadLinkSuccess(const QString &upload_link)
{
    openDialog(new UploadLinkDialog(upload_link));
}

void FinderSyncHost::onGetUploadLinkFailed(const ApiError &error)
{
    const QString name =
        get_upload_link_req_ ? getBaseName(get_upload_link_req_->path()) : QString();
    warning(tr("Failed to get upload link for file \"%1\": ").arg(name) +
            linkErrorMessage(error.httpErrorCode(), "upload link"));
}

void FinderSyncHost::doShareToUser(const QString &path)
{
    privateShare(path, false);
}

void FinderSyncHost::doShareToGroup(const QString &path)
{
    privateShare(path, true);
}

void FinderSyncHost::privateShare(const QString &path, bool to_group)
{
    QString repo_id, path_in_repo;
    Account account;
    if (!lookUpOrDrop(path, &repo_id, &account, &path_in_repo))
        return;
    // Only the name is wanted; a library the daemon does not know has none.
    LocalRepo repo;
    // Uses the applet's shared client, not the core's, so the watch-set mutex is not taken.
    // Without a client the dialog still opens, with the name a fresh LocalRepo has.
    if (std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient())
        rpc->getLocalRepo(repo_id, &repo);
    openDialog(new PrivateShareDialog(account, repo_id, repo.name, path_in_repo, to_group));
}
