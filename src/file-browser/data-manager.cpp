/*
 * Carries library operations between the GUI and the server: folder listings, changes to entries,
 * copies and moves, sub-libraries, and the transfers behind the local file cache. A typical call
 * builds a request with account_, and its answer brings the listing cache up to date before it
 * leaves as a signal. start() has to run first, since it fills account_. Simple requests live in
 * reqs_ until forget() releases them, while a copy or move across libraries is a small state
 * machine driven by a timer, one operation at a time. A finished cache download is written to the
 * file index and then watched for edits.
 */
#include "file-browser/data-manager.h"

#include "account-manager.h"
#include "configurator.h"
#include "file-browser/browser-clock.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/file-browser-requests.h"
#include "server-api/repo-requests.h"
#include "utils/paths.h"
#include "views/tray-icon.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

// Static, so a password set through one DataManager counts for every other instance. An entry is
// not dropped when its time is up; isRepoPasswordSet compares the expiry on each look.
QHash<QString, DataManager::PasswordEntry> DataManager::passwords_cache_;

namespace
{

// The pause between two looks at a running server task, one second.
const int kProgressIntervalMs = 1000;
// Thirty minutes: a password set at 10:00 still counts at 10:29 and no longer at 10:30, as the
// comparison with the expiry is strict.
const qint64 kPasswordExpireMs = 1800000;

// A library id that stays one folder below "file-cache".
bool isCacheFolderName(const QString &repo_id)
{
    return isEntryName(repo_id);
}

// Empty while there is no applet object, which the path functions below pass on as an empty path
// instead of building one relative to the working directory.
QString cacheRoot()
{
    if (!nimbApplet)
        return QString();
    return pathJoin(nimbApplet->configurator()->nimbrelDir(), "file-cache");
}

// The returned pointer belongs to `holder` and lasts until the holder is changed or destroyed. Two
// texts in one log call therefore need two holders; with a shared one the second conversion would
// replace the bytes the first pointer refers to.
const char *utf8(const QString &text, QByteArray *holder)
{
    *holder = text.toUtf8();
    return holder->constData();
}

// The tail of a log line, hence the leading comma. A file that does not exist gives size 0 and
// mtime 0, so it can be logged without a check first.
QString sizeAndMtime(const QString &local_path)
{
    const QFileInfo info(local_path);
    return QString(", size = %1, mtime = %2")
        .arg(info.size())
        .arg(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0);
}

} // namespace

// The timer only gets its interval and slot here. It starts once the server has named a task, in
// onBatchTaskStarted or onOneItemTaskStarted, because a query needs a task id.
DataManager::DataManager() : progress_timer_(new QTimer(this))
{
    progress_timer_->setObjectName("progressTimer");
    progress_timer_->setInterval(kProgressIntervalMs);
    connect(progress_timer_, &QTimer::timeout, this, &DataManager::slotQueryAsyncOperaProgress);
}

DataManager::~DataManager()
{
    // Transfer tasks are cancelled through this signal, so it has to go out while the object and
    // its connections still exist.
    Q_EMIT aboutToDestroy();
    for (NimbrelApiRequest *request : std::as_const(reqs_))
        request->deleteLater();
    // These four are held in members of their own and do not go through track(), so the loop over
    // reqs_ does not reach them. Any of them may be null.
    for (QObject *request : {static_cast<QObject *>(one_item_req_.data()),
                             static_cast<QObject *>(create_subrepo_req_.data()),
                             static_cast<QObject *>(get_repo_req_.data()),
                             static_cast<QObject *>(progress_query_.data())}) {
        if (request)
            request->deleteLater();
    }
}

// Fills account_, which nearly every request below is built with, so it has to run before them.
// The unique connection makes a second start() refresh the account without doubling the slot.
void DataManager::start()
{
    account_ = nimbApplet->accountManager()->currentAccount();
    connect(nimbApplet->accountManager(), &AccountManager::accountsChanged, this,
            &DataManager::onAccountChanged, Qt::UniqueConnection);
}

void DataManager::onAccountChanged()
{
    account_ = nimbApplet->accountManager()->currentAccount();
}

// Puts the request in reqs_ and lets a failure release it. A success does not: each success
// handler has to call forget() itself, after its last use of the request.
template <typename Request> Request *DataManager::track(Request *request)
{
    reqs_.append(request);
    // Released later, so the owner's own handlers still read it.
    connect(request, &NimbrelApiRequest::failed, this, [this, request] { forget(request); });
    return request;
}

// A request leaves the list once, so a second call for the same one does nothing. That matters
// where more than one signal of a request can lead here.
void DataManager::forget(NimbrelApiRequest *request)
{
    if (reqs_.removeOne(request))
        request->deleteLater();
}

// Answers from the cache alone and sends nothing. On a miss both outputs stay untouched and the
// caller goes on to getDirentsFromServer. On a hit the entries are appended, so the caller should
// pass an empty list; a cached empty folder is still a hit and returns true.
bool DataManager::getDirents(const QString &repo_id, const QString &path,
                             QList<NimbDirent> *dirents, bool *readonly)
{
    const auto [cached_readonly, cached] =
        DirentsCache::instance()->getCachedDirents(repo_id, path);
    if (!cached)
        return false;
    dirents->append(*cached);
    *readonly = cached_readonly;
    return true;
}

void DataManager::getDirentsFromServer(const QString &repo_id, const QString &path)
{
    auto *req = new GetDirentsRequest(account_, repo_id, path);
    // Read before the request is sent, so an expiry while the answer is on its way shows as a
    // different mark. If it is 7 here and 8 when the answer comes, the listing is shown but not
    // cached.
    const quint64 mark = DirentsCache::instance()->expiryMark(repo_id, path);
    connect(req, &GetDirentsRequest::success, this,
            [this, req, mark](bool readonly, const QList<NimbDirent> &dirents) {
                // The request supplies the library and path, so it is released after the listing
                // has been handled.
                onGetDirentsSuccess(req->repoId(), req->path(), mark, readonly, dirents);
                forget(req);
            });
    // A reply the listing cannot read comes on its own signal, network and
    // HTTP failures on the shared one.
    connect(req, &GetDirentsRequest::failed, this,
            [this, req, path](const ApiError &error, const QString &id) {
                forget(req);
                Q_EMIT getDirentsFailed(error, id, path);
            });
    connect(req, &NimbrelApiRequest::failed, this, [this, repo_id, path](const ApiError &error) {
        Q_EMIT getDirentsFailed(error, repo_id, path);
    });
    track(req)->send();
}

void DataManager::onGetDirentsSuccess(const QString &repo_id, const QString &path,
                                      quint64 expiry_mark, bool readonly,
                                      const QList<NimbDirent> &dirents)
{
    // The server's names are filtered once, before both the cache and the signal, so later cache
    // hits show the same list as this answer. Of 12 entries with one unusable name, 11 are kept
    // and the log reports one dropped.
    QList<NimbDirent> kept;
    kept.reserve(dirents.size());
    for (const NimbDirent &dirent : dirents) {
        if (isEntryName(dirent.name))
            kept.append(dirent);
    }
    if (kept.size() != dirents.size()) {
        QByteArray a, b;
        qWarning("[DataManager] dropped %lld entries of folder %s in library %s whose names are "
                 "no file names",
                 static_cast<long long>(dirents.size() - kept.size()), utf8(path, &a),
                 utf8(repo_id, &b));
    }
    // A change since the question may be missing from this answer: shown,
    // it is corrected by the next listing; cached, it would last a minute.
    DirentsCache *cache = DirentsCache::instance();
    if (cache->expiryMark(repo_id, path) == expiry_mark)
        cache->saveCachedDirents(repo_id, path, readonly, kept);
    Q_EMIT getDirentsSuccess(readonly, kept, repo_id, path);
}

void DataManager::createDirectory(const QString &repo_id, const QString &path)
{
    auto *req = track(new CreateDirectoryRequest(account_, repo_id, path, false));
    connect(req, &CreateDirectoryRequest::success, this, [this, req](const QString &id) {
        // Expired before the signal, here and in the operations below: a listener may list the
        // folder again from its handler, and would otherwise get the cached listing from before
        // the change.
        removeDirentsCache(id, req->path(), false);
        Q_EMIT createDirectorySuccess(req->path(), id);
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::createDirectoryFailed);
    req->send();
}

void DataManager::lockFile(const QString &repo_id, const QString &path, bool lock)
{
    auto *req = track(new LockFileRequest(account_, repo_id, path, lock));
    connect(req, &LockFileRequest::success, this, [this, req](const QString &id) {
        removeDirentsCache(id, req->path(), false);
        // The daemon shows the new state in synced folders without waiting
        // for its next look at the server.
        if (const auto rpc = nimbApplet->rpcClient())
            rpc->markFileLockState(req->repoId(), req->path(), req->lock());
        // Sent with or without an rpc client: the server has already accepted the change, and
        // telling the daemon is an extra step.
        Q_EMIT lockFileSuccess(req->path(), req->lock(), id);
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::lockFileFailed);
    req->send();
}

void DataManager::renameDirent(const QString &repo_id, const QString &path, const QString &new_name,
                               bool is_file)
{
    auto *req = track(new RenameDirentRequest(account_, repo_id, path, new_name, is_file));
    connect(req, &RenameDirentRequest::success, this, [this, req](const QString &id) {
        // The request's path is the one from before the rename. For a folder, the listing stored
        // under its former name goes together with the parent's.
        removeDirentsCache(id, req->path(), req->isFile());
        Q_EMIT renameDirentSuccess(req->path(), req->newName(), id);
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::renameDirentFailed);
    req->send();
}

void DataManager::removeDirent(const QString &repo_id, const QString &path, bool is_file)
{
    auto *req = track(new RemoveDirentRequest(account_, repo_id, path, is_file));
    connect(req, &RemoveDirentRequest::success, this, [this, req](const QString &id) {
        removeDirentsCache(id, req->path(), req->isFile());
        Q_EMIT removeDirentSuccess(req->path(), id);
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::removeDirentFailed);
    req->send();
}

void DataManager::removeDirents(const QString &repo_id, const QString &parent_path,
                                const QStringList &names)
{
    auto *req = track(new RemoveDirentsRequest(account_, repo_id, parent_path, names));
    connect(req, &RemoveDirentsRequest::success, this, [this, req](const QString &id) {
        // The path here is the folder that held the entries, not an entry itself. Removing names
        // from /docs therefore expires /docs, which changed, and also its parent, as
        // removeDirentsCache does for every folder.
        removeDirentsCache(id, req->parentPath(), false);
        Q_EMIT removeDirentsSuccess(req->parentPath(), req->names(), id);
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::removeDirentsFailed);
    req->send();
}

void DataManager::shareDirent(const QString &repo_id, const QString &path, bool is_file)
{
    Q_UNUSED(is_file);
    // The request writes the path into its address as given.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(path));
    auto *req = track(
        new GetSharedLinkRequest(nimbApplet->accountManager()->currentAccount(), repo_id, encoded));
    connect(req, &GetSharedLinkRequest::success, this, [this, req](const QString &link) {
        Q_EMIT sigShareDirentSuccess(link, req->repoId(), req->path());
        forget(req);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::shareDirentFailed);
    req->send();
}

// Expires the listing that shows the entry and, for a folder, the folder's own. For the file
// /docs/a.txt that is /docs alone; for the folder /docs/old it is /docs and /docs/old. Expiring
// also moves the mark that a listing still on its way is compared with.
void DataManager::removeDirentsCache(const QString &repo_id, const QString &path, bool is_file)
{
    DirentsCache::instance()->expireCachedDirents(repo_id, getParentPath(path));
    if (!is_file)
        DirentsCache::instance()->expireCachedDirents(repo_id, path);
}

// True only while the password is fresh; an unknown library and a lapsed entry both give false.
// createSubrepo asks here before it reads the password from the table.
bool DataManager::isRepoPasswordSet(const QString &repo_id) const
{
    const auto it = passwords_cache_.constFind(repo_id);
    return it != passwords_cache_.cend() && fileBrowserNowMs() < it->expiry;
}

// Setting a password again replaces the entry and starts its time anew.
void DataManager::setRepoPasswordSet(const QString &repo_id, const QString &password)
{
    passwords_cache_.insert(repo_id,
                            PasswordEntry{fileBrowserNowMs() + kPasswordExpireMs, password});
}

// Copy and move.

void DataManager::copyDirents(const QString &src_repo_id, const QString &src_dir,
                              const QMap<QString, int> &items, const QString &dst_repo_id,
                              const QString &dst_dir)
{
    startTransfer(Transfer::Copy, src_repo_id, src_dir, items, dst_repo_id, dst_dir);
}

void DataManager::moveDirents(const QString &src_repo_id, const QString &src_dir,
                              const QMap<QString, int> &items, const QString &dst_repo_id,
                              const QString &dst_dir)
{
    startTransfer(Transfer::Move, src_repo_id, src_dir, items, dst_repo_id, dst_dir);
}

// Common entry of copy and move. Within one library a single request does the work. Between
// libraries the server runs a task: first one for the whole batch, or, where the server lacks that
// call, one per item. Every path ends in endTransfer(), which opens the way for the next
// operation.
void DataManager::startTransfer(Transfer kind, const QString &src_repo_id, const QString &src_dir,
                                const QMap<QString, int> &items, const QString &dst_repo_id,
                                const QString &dst_dir)
{
    // The fields below describe one operation only, so a second one is turned away before it can
    // overwrite them. The caller gets no failure signal for it, only the message box.
    if (in_progress_) {
        nimbApplet->warningBox(
            tr("Another copy or move operation is in progress. Please wait until it finishes."));
        return;
    }
    in_progress_ = true;
    transfer_kind_ = kind;
    src_repo_id_ = src_repo_id;
    src_dir_ = src_dir;
    dst_repo_id_ = dst_repo_id;
    dst_dir_ = dst_dir;
    // Names mapped to their kind, where 1 is a folder and any other value a file. The item by item
    // fallback uses this up one entry at a time, so it needs its own copy.
    transfer_items_ = items;
    // Stays false until the server accepts a batch task. transferSucceeded reads it to tell
    // whether one finished task ends the operation or only one item of it.
    batch_mode_ = false;
    task_id_.clear();
    // Together with the stopped timer this clears what an earlier operation left behind, so
    // nothing asks about its task id.
    dropProgressQuery();
    progress_timer_->stop();

    if (src_repo_id == dst_repo_id) {
        // The server does it while it answers.
        const QStringList names = items.keys();
        SyncBatchItemsRequest *req;
        if (kind == Transfer::Copy)
            req = new CopyMultipleFilesRequest(account_, src_repo_id, src_dir, names, dst_repo_id,
                                               dst_dir);
        else
            req = new MoveMultipleFilesRequest(account_, src_repo_id, src_dir, names, dst_repo_id,
                                               dst_dir);
        track(req);
        // No task id and no timer here: the answer itself means that the work is done.
        // transfer_kind_ still belongs to this request, as in_progress_ has kept other transfers
        // out since it was sent.
        connect(req, &SyncBatchItemsRequest::success, this, [this, req](const QString &dst) {
            if (transfer_kind_ == Transfer::Move)
                DirentsCache::instance()->expireCachedDirents(req->srcRepoId(),
                                                              req->srcParentDir());
            forget(req);
            if (transfer_kind_ == Transfer::Copy)
                Q_EMIT copyDirentsSuccess(dst);
            else
                Q_EMIT moveDirentsSuccess(dst);
            // Last, so in_progress_ is still set while the success signal runs. A listener that
            // starts another transfer directly from that signal is turned away.
            endTransfer();
        });
        connect(req, &NimbrelApiRequest::failed, this, &DataManager::transferFailed);
        req->send();
        return;
    }

    AsyncBatchItemsRequest *req;
    if (kind == Transfer::Copy)
        req = new AsyncCopyMultipleItemsRequest(account_, src_repo_id, src_dir, items, dst_repo_id,
                                                dst_dir);
    else
        req = new AsyncMoveMultipleItemsRequest(account_, src_repo_id, src_dir, items, dst_repo_id,
                                                dst_dir);
    track(req);
    // This success only means that the server has accepted the task and named it. Whether the
    // items arrived is learned from the progress queries.
    connect(req, &AsyncTaskRequest::success, this, [this, req](const QString &task_id) {
        forget(req);
        onBatchTaskStarted(task_id);
    });
    connect(req, &NimbrelApiRequest::failed, this, &DataManager::onBatchTaskFailed);
    req->send();
}

void DataManager::onBatchTaskStarted(const QString &task_id)
{
    task_id_ = task_id;
    batch_mode_ = true;
    progress_timer_->start();
}

// A 404 is taken to mean that the server does not have the batch call, and the same items then go
// one by one. Any other error, such as 403 or 500, ends the operation and is reported.
void DataManager::onBatchTaskFailed(const ApiError &error)
{
    if (error.httpErrorCode() != 404) {
        transferFailed(error);
        return;
    }
    if (transfer_kind_ == Transfer::Copy)
        qWarning("new async copy API is not available on server, use old async copy single item "
                 "API");
    else
        qWarning("new async move API is not available on server, use old async move single item "
                 "API");
    batch_mode_ = false;
    asyncOneItemApi();
}

// Sends the next item and is called again by transferSucceeded after each finished one. With items
// a = 1 and b = 0 it sends a as DIR, then b as FILE, and the third call finds the map empty and
// ends the operation. Each item gives its own success signal.
void DataManager::asyncOneItemApi()
{
    qWarning(transfer_kind_ == Transfer::Copy ? "use old sync copy task api"
                                              : "use async move one item API");
    if (transfer_items_.isEmpty()) {
        endTransfer();
        return;
    }
    const auto first = transfer_items_.cbegin();
    const QString name = first.key();
    const QString type = first.value() == 1 ? "DIR" : "FILE";
    // The request of the item before. It is not in reqs_, so it is released here when its
    // successor takes the place.
    if (one_item_req_)
        one_item_req_->deleteLater();
    one_item_req_ = new AsyncCopyAndMoveOneItemRequest(
        account_, src_repo_id_, src_dir_, name, dst_repo_id_, dst_dir_,
        transfer_kind_ == Transfer::Copy ? "copy" : "move", type);
    connect(one_item_req_, &AsyncTaskRequest::success, this, &DataManager::onOneItemTaskStarted);
    connect(one_item_req_, &NimbrelApiRequest::failed, this, &DataManager::onOneItemTaskFailed);
    one_item_req_->send();
    // `name` is a copy, so it outlives the map entry removed here. Taking the entry out now is
    // what makes the next call move on to the following item.
    transfer_items_.remove(name);
}

void DataManager::onOneItemTaskStarted(const QString &task_id)
{
    // A replaced request may still deliver its signal before it is deleted. Its task id would then
    // overwrite the one of the current item.
    if (sender() != static_cast<QObject *>(one_item_req_.data()))
        return;
    task_id_ = task_id;
    dropProgressQuery();
    progress_timer_->start();
}

void DataManager::onOneItemTaskFailed(const ApiError &error)
{
    if (sender() != static_cast<QObject *>(one_item_req_.data()))
        return;
    // One refused item ends the whole operation; the items still in the map are not sent. Those
    // already finished have had their success signal.
    transferFailed(error);
}

// Runs on each timer tick. If an answer takes 2500 ms, the query sent at 1000 is left alone at
// 2000 and 3000, has answered by 3500, and is replaced by a new one at 4000.
void DataManager::slotQueryAsyncOperaProgress()
{
    if (progress_query_) {
        // A query that is still out keeps its place: a second one could
        // report the same finished task again. One that answered "still
        // running" (no signal) gives way to the next.
        const QNetworkReply *reply = progress_query_->reply();
        if (!reply || !reply->isFinished())
            return;
        dropProgressQuery();
    }
    progress_query_ = new QueryAsyncOperationProgress(account_, task_id_);
    connect(progress_query_, &QueryAsyncOperationProgress::success, this,
            &DataManager::onProgressSuccess);
    connect(progress_query_, &NimbrelApiRequest::failed, this, &DataManager::onProgressFailed);
    progress_query_->send();
}

// Setting the member to null does more than tidy up: the handlers compare it with sender(), so a
// signal from the dropped query no longer matches and is ignored.
void DataManager::dropProgressQuery()
{
    if (progress_query_)
        progress_query_->deleteLater();
    progress_query_ = nullptr;
}

void DataManager::onProgressSuccess()
{
    // An answer about an earlier task, or after the operation ended.
    if (sender() != static_cast<QObject *>(progress_query_.data()))
        return;
    dropProgressQuery();
    // Stopped before the success is handled. With single items the next request goes out from
    // there, and until the server names its task, task_id_ still holds the finished one; a tick in
    // between would ask about that again.
    progress_timer_->stop();
    transferSucceeded(dst_repo_id_);
}

void DataManager::onProgressFailed(const ApiError &error)
{
    if (sender() != static_cast<QObject *>(progress_query_.data()))
        return;
    // A failed query counts as a failed operation, with no second try, even if the server's task
    // goes on.
    transferFailed(error);
}

// Reached once for a batch, and once per item in the fallback. A move also expires the source
// folder, since its entries have left it; a copy leaves the source as it was.
void DataManager::transferSucceeded(const QString &dst_repo_id)
{
    if (transfer_kind_ == Transfer::Move) {
        DirentsCache::instance()->expireCachedDirents(src_repo_id_, src_dir_);
        Q_EMIT moveDirentsSuccess(dst_repo_id);
    } else {
        Q_EMIT copyDirentsSuccess(dst_repo_id);
    }
    if (batch_mode_)
        endTransfer();
    else
        asyncOneItemApi();
}

void DataManager::transferFailed(const ApiError &error)
{
    // Before the signal, unlike after a success: a listener may start the next transfer from its
    // failure handler. endTransfer() leaves transfer_kind_ alone, so the kind can still be read
    // below.
    endTransfer();
    if (transfer_kind_ == Transfer::Copy)
        Q_EMIT copyDirentsFailed(error);
    else
        Q_EMIT moveDirentsFailed(error);
}

// Only stops the polling and frees the slot. The paths, kind and leftover items stay until
// startTransfer overwrites them, and may be called stale from here on.
void DataManager::endTransfer()
{
    progress_timer_->stop();
    dropProgressQuery();
    in_progress_ = false;
}

// Sub-libraries.

void DataManager::createSubrepo(const QString &name, const QString &repo_id, const QString &path)
{
    // Kept for the answer, which comes in one or two steps and is completed in emitSubrepo. There
    // is one set of these fields, so a new call replaces the earlier one along with its requests.
    create_subrepo_parent_repo_id_ = repo_id;
    // Empty when no password was set or its thirty minutes are over; the request is sent all the
    // same.
    const QString password =
        isRepoPasswordSet(repo_id) ? passwords_cache_.value(repo_id).password : QString();
    // One trailing slash is dropped, so /docs/ becomes /docs, while the root stays "/". The same
    // form goes to the server and into the parent path of the reported library.
    QString folder = path;
    if (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    if (create_subrepo_req_)
        create_subrepo_req_->deleteLater();
    if (get_repo_req_)
        get_repo_req_->deleteLater();
    get_repo_req_ = nullptr;
    create_subrepo_req_ = new CreateSubrepoRequest(account_, name, repo_id, folder, password);
    create_subrepo_parent_path_ = folder;
    connect(create_subrepo_req_, &CreateSubrepoRequest::success, this,
            &DataManager::onCreateSubrepoSuccess);
    connect(create_subrepo_req_, &NimbrelApiRequest::failed, this,
            &DataManager::createSubrepoFailed);
    create_subrepo_req_->send();
}

// The server answers with an id only. A library the repo service already knows is reported at
// once; otherwise its details are fetched first, and the success signal waits for them.
void DataManager::onCreateSubrepoSuccess(const QString &sub_repo_id)
{
    const ServerRepo known = RepoService::instance()->getRepo(sub_repo_id);
    if (!known.id.isEmpty()) {
        emitSubrepo(known);
        return;
    }
    if (get_repo_req_)
        get_repo_req_->deleteLater();
    get_repo_req_ = new GetRepoRequest(account_, sub_repo_id);
    connect(get_repo_req_, &GetRepoRequest::success, this,
            &DataManager::onCreateSubrepoRefreshSuccess);
    connect(get_repo_req_, &NimbrelApiRequest::failed, this, &DataManager::createSubrepoFailed);
    get_repo_req_->send();
}

void DataManager::onCreateSubrepoRefreshSuccess(const ServerRepo &repo)
{
    // An answer without an id describes no library, so it is reported as a failure with the code
    // 500 instead of being passed on.
    if (repo.id.isEmpty()) {
        Q_EMIT createSubrepoFailed(ApiError::fromHttpError(500));
        return;
    }
    emitSubrepo(repo);
}

// Taken by value, so the parent fields can be set without changing the caller's object. The signal
// carries the parent's id beside the new library, for listeners that care for the library it was
// made in.
void DataManager::emitSubrepo(ServerRepo repo)
{
    repo.parent_repo_id = create_subrepo_parent_repo_id_;
    repo.parent_path = create_subrepo_parent_path_;
    Q_EMIT createSubrepoSuccess(repo, create_subrepo_parent_repo_id_);
}

// The local file cache.

QString DataManager::getLocalCacheFilePath(const QString &repo_id, const QString &path)
{
    // An empty result means that there is no usable place for this file, and callers have to check
    // for it. The id must be a single folder name, so that each library keeps to a folder of its
    // own.
    if (!isCacheFolderName(repo_id))
        return QString();
    const QString key = normalizedLibraryPath(path);
    // A part ".." could lead out of the library's folder, and a null character would end the path
    // early in system calls. One such part refuses the whole path; nothing is cut out or repaired.
    for (const QString &part : key.split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QChar(0)))
            return QString();
    }
    const QString root = cacheRoot();
    return root.isEmpty() ? QString() : pathJoin(root, repo_id, key);
}

QString DataManager::getRepoCacheFolder(const QString &repo_id) const
{
    const QString root = cacheRoot();
    if (!isCacheFolderName(repo_id) || root.isEmpty())
        return QString();
    return pathJoin(root, repo_id);
}

QString DataManager::getLocalCachedFile(const QString &repo_id, const QString &path,
                                        const QString &file_id) const
{
    // Decides whether the copy on disk can be opened as it is; an empty result tells the caller to
    // download. The index row is needed even when the file exists, because without it there is
    // nothing to compare the copy with.
    const QString local = getLocalCacheFilePath(repo_id, path);
    const QFileInfo info(local);
    if (local.isEmpty() || !info.exists())
        return QString();
    QByteArray p, id;
    FileCache::CacheEntry entry;
    if (!FileCache::instance()->getCacheEntry(repo_id, path, &entry)) {
        qWarning("No cache db entry for %s\n", utf8(path, &p));
        return QString();
    }
    // The row is based on the version asked for, so the copy is used without looking at its time
    // or size. Local edits on top of that version are kept this way too.
    if (entry.file_id == file_id) {
        qWarning("cache file id matched for %s: %s\n", utf8(path, &p), utf8(file_id, &id));
        return local;
    }
    // From here on the server has another version, and the question is whether the copy was
    // edited. With a row of mtime 5000 and size 120, a file at 5000 and 120 is untouched and gives
    // way to a download, while 6000 and 120, or 5000 and 130, is an edit and is opened.
    const qint64 mtime = info.lastModified().toMSecsSinceEpoch();
    if (mtime != entry.nimbrel_mtime) {
        // An edited copy is opened even when the server has a newer version.
        qWarning("cache file is updated locally (mtime changed from %lld to %lld), use it: %s\n",
                 static_cast<long long>(entry.nimbrel_mtime), static_cast<long long>(mtime),
                 utf8(path, &p));
        return local;
    }
    if (info.size() == entry.nimbrel_size) {
        qWarning("cache file is outdated, download newer version: %s\n", utf8(path, &p));
        return QString();
    }
    qWarning("cache file is updated locally (size changed from %lld to %lld), use it: %s\n",
             static_cast<long long>(entry.nimbrel_size), static_cast<long long>(info.size()),
             utf8(path, &p));
    return local;
}

// Transfer tasks.

FileDownloadTask *DataManager::createDownloadTask(const QString &repo_id, const QString &path)
{
    const QString local = getLocalCacheFilePath(repo_id, path);
    FileDownloadTask *task =
        TransferManager::instance()->addDownloadTask(account_, repo_id, path, local, false);
    // The same queued task handed out again gets no second recording.
    connect(task, &FileNetworkTask::finished, this, &DataManager::onFileDownloadFinished,
            Qt::UniqueConnection);
    connect(this, &DataManager::aboutToDestroy, task, &FileNetworkTask::cancel,
            Qt::UniqueConnection);
    // Set on every call, also when a queued task is handed out again, so the task works with the
    // row as it is now.
    keepEditsOf(task);
    qInfo("[DataManager] download task created, repo_id = %s, path = %s, local_path = %s%s",
          repo_id.toUtf8().constData(), path.toUtf8().constData(), local.toUtf8().constData(),
          sizeAndMtime(local).toUtf8().constData());
    return task;
}

FileDownloadTask *DataManager::createSaveAsTask(const QString &repo_id, const QString &path,
                                                const QString &local_path)
{
    // A copy for the user at a place of their own choice. Its end is not connected to
    // onFileDownloadFinished, so it gets no index row and is not watched for edits.
    FileDownloadTask *task =
        TransferManager::instance()->addDownloadTask(account_, repo_id, path, local_path, true);
    connect(this, &DataManager::aboutToDestroy, task, &FileNetworkTask::cancel,
            Qt::UniqueConnection);
    return task;
}

void DataManager::keepEditsOf(FileDownloadTask *task)
{
    // What the index knows of the copy: a copy that differs from it when
    // the new version is in is an edit, and stays. A copy the index does not
    // know (its row went at a start or log-out while an editor held it, or
    // the client stopped before writing it) has no version to be based on:
    // it is moved aside, never replaced, and never onto the path of a
    // file whose row is here, even while that file's copy is gone.
    FileCache *index = FileCache::instance();
    FileCache::CacheEntry row;
    if (index->getCacheEntry(task->repoId(), task->path(), &row))
        task->replaceOnlyIf(row.nimbrel_mtime, row.nimbrel_size);
    else
        task->moveAsideAnyLocalFile(
            index->namesHeldIn(task->repoId(), getParentPath(normalizedLibraryPath(task->path()))));
}

// Ends a cache download. On success the order counts: first the row, then the fetch of the
// library's head commit, then the watch, since each step builds on the one before.
void DataManager::onFileDownloadFinished(bool success)
{
    auto *task = qobject_cast<FileDownloadTask *>(sender());
    if (!task)
        return;
    qInfo("[DataManager] download task finished, success = %s, repo_id = %s, path = %s",
          success ? "true" : "false", task->repoId().toUtf8().constData(),
          task->path().toUtf8().constData());
    if (!success) {
        // A kept copy was edited while the newer version came, and goes up
        // as that edit; after a failure or a cancel the copy still there is
        // the user's. Either way it is watched again from its row.
        if (task->keptChangedFile())
            qWarning("[DataManager] kept the edited cached copy %s, uploading it",
                     task->localFilePath().toUtf8().constData());
        AutoUpdateManager::instance()->watchCachedFile(task->account(), task->repoId(),
                                                       task->path());
        return;
    }
    if (!task->movedAsideTo().isEmpty()) {
        qWarning("[DataManager] moved the unknown local file %s aside to %s",
                 task->localFilePath().toUtf8().constData(),
                 task->movedAsideTo().toUtf8().constData());
        if (nimbApplet->trayIcon())
            nimbApplet->trayIcon()->showMessage(
                QObject::tr("Local copy kept"),
                QObject::tr("An earlier local copy of \"%1\" was kept as \"%2\" in the local "
                            "cache folder")
                    .arg(getBaseName(task->path()), getBaseName(task->movedAsideTo())),
                task->repoId(), QString(), QString(), QSystemTrayIcon::Warning, false);
    }
    // The row names the copy at once, as the download left it: a save made
    // before the library's head commit is known is an edit of that, and a
    // later download keeps it.
    FileCache::instance()->saveCachedFileId(
        task->repoId(), task->path(), task->account().getSignature(), task->fileId(), QString(),
        task->localFilePath(), task->placedMtime(), task->placedSize());
    // Before the watch starts, because this call marks the base as being fetched. An edit noticed
    // right away then finds isFetchingBaseOf true and can wait for the commit.
    recordDownload(task->account(), task->repoId(), task->path(), task->fileId(),
                   task->localFilePath());
    // Watched from the row at once; an edit waits for the fetch's commit.
    AutoUpdateManager::instance()->watchCachedFile(task->account(), task->repoId(), task->path());
}

// Looked up by local cache path, the same key recordDownload uses, so spellings of a path that
// normalize alike count as one file.
bool DataManager::isFetchingBaseOf(const QString &repo_id, const QString &path) const
{
    return fetching_base_.contains(getLocalCacheFilePath(repo_id, path));
}

void DataManager::recordDownload(const Account &account, const QString &repo_id,
                                 const QString &path, const QString &file_id,
                                 const QString &local_path)
{
    auto *req = track(new GetRepoRequest(account, repo_id));
    const QString key = getLocalCacheFilePath(repo_id, path);
    // A count and not a flag, as two downloads of one file can overlap. With two fetches out it is
    // 2; the first answer leaves 1 and the file still counts as waiting, and the second brings it
    // to 0 and removes the key.
    ++fetching_base_[key];
    // Before either end's handler, which has the copy watched with its base.
    const auto answered = [this, key] {
        // The key has to go at zero, because isFetchingBaseOf only asks whether it is there, not
        // for its value.
        if (--fetching_base_[key] <= 0)
            fetching_base_.remove(key);
    };
    connect(
        req, &GetRepoRequest::success, this,
        [this, req, answered, account, repo_id, path, file_id, local_path](const ServerRepo &repo) {
            forget(req);
            answered();
            onGetRepoSuccess(repo, account, repo_id, path, file_id, local_path);
        });
    // The request is not released here; the handler that track() connected does that on a failure.
    connect(req, &NimbrelApiRequest::failed, this,
            [this, answered, account, repo_id, path, file_id, local_path](const ApiError &error) {
                answered();
                onGetRepoFailed(error, account, repo_id, path, file_id, local_path);
            });
    req->send();
}

void DataManager::onGetRepoSuccess(const ServerRepo &repo, const Account &account, QString repo_id,
                                   QString path, QString file_id, QString local_path)
{
    // The row keeps the copy's state as the download placed it; a newer
    // download's row is left alone.
    FileCache::CacheEntry row;
    // Time and size are taken from the row and not from the file on disk. An edit saved during the
    // fetch therefore still differs from the row and is recognized as one. If the row is gone,
    // none is written.
    if (FileCache::instance()->getCacheEntry(repo_id, path, &row) && row.file_id == file_id)
        FileCache::instance()->saveCachedFileId(repo_id, path, account.getSignature(), file_id,
                                                repo.head_commit_id, local_path, row.nimbrel_mtime,
                                                row.nimbrel_size);
    AutoUpdateManager::instance()->watchCachedFile(account, repo_id, path);
}

void DataManager::onGetRepoFailed(const ApiError &error, const Account &account, QString repo_id,
                                  QString path, QString file_id, QString local_path)
{
    Q_UNUSED(file_id);
    Q_UNUSED(local_path);
    // A failed fetch does not undo the download: the copy stays in use and goes on being watched.
    qWarning("onGetRepoFailed %s", error.toString().toUtf8().constData());
    // The row written at the download's end stays, with an empty commit:
    // the automatic upload then does not know the version it replaces.
    AutoUpdateManager::instance()->watchCachedFile(account, repo_id, path);
}

FileUploadTask *DataManager::createUploadTask(const QString &repo_id, const QString &parent_dir,
                                              const QString &local_path, const QString &commit_id,
                                              const QString &name, bool overwrite)
{
    // For the account in use now; the overload below takes any account the caller names.
    return createUploadTask(account_, repo_id, parent_dir, local_path, commit_id, name, overwrite);
}

// Picks the task by what is on disk. A folder task gets neither commit_id nor overwrite; a file
// task takes the overwrite choice in its opposite sense, hence the negation.
FileUploadTask *DataManager::createUploadTask(const Account &account, const QString &repo_id,
                                              const QString &parent_dir, const QString &local_path,
                                              const QString &commit_id, const QString &name,
                                              bool overwrite)
{
    // A path that does not exist is a file upload, which then fails with
    // "File does not exist", not an empty folder named like the file.
    FileUploadTask *task = nullptr;
    if (QFileInfo(local_path).isDir())
        task = new FileUploadDirectoryTask(account, repo_id, parent_dir, local_path, name);
    else
        task = new FileUploadTask(account, repo_id, parent_dir, local_path, commit_id, name,
                                  !overwrite, true);
    // Connected before the caller has the task in hand, so its end cannot be missed.
    watchUpload(task);
    qInfo("[DataManager] upload task created, repo_id = %s, parent_dir = %s, local_path = %s, "
          "commit_id = %s, name = %s, overwrite = %s%s",
          repo_id.toUtf8().constData(), parent_dir.toUtf8().constData(),
          local_path.toUtf8().constData(), commit_id.toUtf8().constData(),
          name.toUtf8().constData(), overwrite ? "true" : "false",
          sizeAndMtime(local_path).toUtf8().constData());
    return task;
}

FileUploadMultipleTask *DataManager::createUploadMultipleTask(const QString &repo_id,
                                                              const QString &parent_dir,
                                                              const QString &local_path,
                                                              const QStringList &names,
                                                              bool overwrite)
{
    auto *task =
        new FileUploadMultipleTask(account_, repo_id, parent_dir, local_path, names, !overwrite);
    watchUpload(task);
    qInfo("[DataManager] upload multiple task created, repo_id = %s, parent_dir = %s, "
          "local_path = %s, names = %s, overwrite = %s%s",
          repo_id.toUtf8().constData(), parent_dir.toUtf8().constData(),
          local_path.toUtf8().constData(), names.join(", ").toUtf8().constData(),
          overwrite ? "true" : "false", sizeAndMtime(local_path).toUtf8().constData());
    return task;
}

// Plain connections are enough, since both callers pass a task they have just made. A download
// task can be handed out twice, which is why those connections are unique.
void DataManager::watchUpload(FileUploadTask *task)
{
    connect(task, &FileNetworkTask::finished, this, &DataManager::onFileUploadFinished);
    connect(this, &DataManager::aboutToDestroy, task, &FileNetworkTask::cancel);
}

// The slot serves all the upload kinds made above, as each is a FileUploadTask. Only a success
// expires the listing; after a failure the cached one stays.
void DataManager::onFileUploadFinished(bool success)
{
    auto *task = qobject_cast<FileUploadTask *>(sender());
    if (!task)
        return;
    qInfo("[DataManager] upload (multiple) task finished, success = %s, repo_id = %s, path = %s",
          success ? "true" : "false", task->repoId().toUtf8().constData(),
          task->path().toUtf8().constData());
    if (success)
        DirentsCache::instance()->expireCachedDirents(task->repoId(), task->path());
}
