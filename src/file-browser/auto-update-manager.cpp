#include "file-browser/auto-update-manager.h"

#include "account-manager.h"
#include "configurator.h"
#include "data-dir-helpers.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/mac-image-files-work-around.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "repo-service.h"
#include "server-api/api-error.h"
#include "server-api/nimb-dirent.h"
#include "server-api/repo-requests.h"
#include "server-api/server-repo.h"
#include "utils/paths.h"
#include "views/tray-icon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRunnable>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace
{

// Removes the leftover folder "file-cache-tmp" on a pool thread; it touches
// only the file system, and the folder's path is fixed before it starts.
class CachedFilesCleaner : public QRunnable
{
public:
    explicit CachedFilesCleaner(const QString &tmp_dir) : tmp_dir_(tmp_dir) {}

    void run() override
    {
        qDebug("[AutoUpdateManager] removing cached files");
        if (!tmp_dir_.isEmpty() && QFileInfo::exists(tmp_dir_))
            delete_dir_recursively(tmp_dir_);
    }

private:
    QString tmp_dir_;
};

// The copy's modification time in ms and its size, now.
qint64 mtimeOf(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

// Whether the copy is no longer what its row records: an edit of the
// row's version (a copy without a row counts as one).
bool differsFromRow(const QFileInfo &info, const FileCache::CacheEntry *row)
{
    return !row || mtimeOf(info) != row->nimbrel_mtime || info.size() != row->nimbrel_size;
}

// The signature the account has while logged in: the key of its rows in
// the file index, whether or not it holds a token now.
QString signatureOf(Account account)
{
    if (account.token.isEmpty())
        account.token = QStringLiteral("-");
    return account.getSignature();
}

const char *utf8(const QString &text, QByteArray *holder)
{
    *holder = text.toUtf8();
    return holder->constData();
}

void showTrayMessage(const QString &title, const QString &message, const QString &repo_id)
{
    if (nimbApplet && nimbApplet->trayIcon())
        nimbApplet->trayIcon()->showMessage(title, message, repo_id, QString(), QString(),
                                            QSystemTrayIcon::Information, false);
}

// The text of a failed upload's HTTP status; the task's own text for
// other statuses.
QString uploadErrorText(int http_error, const QString &error_string)
{
    switch (http_error) {
    case 401:
        return QObject::tr("Authorization expired");
    case 403:
        return QObject::tr("Permission Error!");
    case 441:
        return QObject::tr("File does not exist");
    case 442:
        return QObject::tr("File size exceeds limit");
    case 447:
        return QObject::tr("Number of file exceeds limit");
    default:
        return error_string;
    }
}

} // namespace

AutoUpdateManager *AutoUpdateManager::instance()
{
    return processInstance<AutoUpdateManager>();
}

AutoUpdateManager::AutoUpdateManager()
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &AutoUpdateManager::onFileChanged);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &AutoUpdateManager::systemShutDown);
}

AutoUpdateManager::~AutoUpdateManager() = default;

void AutoUpdateManager::followAccounts()
{
    AccountManager *accounts = nimbApplet ? nimbApplet->accountManager() : nullptr;
    if (!accounts || followed_accounts_ == accounts)
        return;
    followed_accounts_ = accounts;
    tokens_seen_.clear();
    for (const Account &entry : accounts->accounts())
        tokens_seen_.append({AccountName::of(entry), entry.token});
    connect(accounts, &AccountManager::accountsChanged, this,
            &AutoUpdateManager::onAccountsChanged);
    connect(accounts, &AccountManager::accountReplaced, this,
            &AutoUpdateManager::onAccountReplaced);
}

Account AutoUpdateManager::liveAccount(const AccountName &name) const
{
    if (!nimbApplet || !nimbApplet->accountManager())
        return Account();
    const std::vector<Account> entries = nimbApplet->accountManager()->accounts();
    const auto find = [&entries](const AccountName &key) {
        return std::find_if(entries.cbegin(), entries.cend(),
                            [&key](const Account &entry) { return AccountName::of(entry) == key; });
    };
    auto it = find(name);
    if (it == entries.cend()) {
        for (const auto &[from, to] : renamed_) {
            if (from == name) {
                it = find(to);
                break;
            }
        }
    }
    return it == entries.cend() ? Account() : *it;
}

void AutoUpdateManager::onAccountReplaced(const Account &before, const Account &after)
{
    const AccountName from = AccountName::of(before);
    const AccountName to = AccountName::of(after);
    if (from == to)
        return;
    // A new address of the same account: its copies go up there, and a
    // caller that still holds the old one means the same account.
    for (WatchInfo &record : watch_infos_) {
        if (record.account == from)
            record.account = to;
    }
    for (WatchInfo &queued : removed_watches_) {
        if (!queued.repo_id.isEmpty() && queued.account == from)
            queued.account = to;
    }
    for (auto &[name, token] : tokens_seen_) {
        if (name == from)
            name = to;
    }
    // Each old name leads to the live one in one step; the new name is
    // live, so it leads nowhere.
    for (auto &entry : renamed_) {
        if (entry.second == from)
            entry.second = to;
    }
    renamed_.erase(std::remove_if(renamed_.begin(), renamed_.end(),
                                  [&](const std::pair<AccountName, AccountName> &entry) {
                                      return entry.first == to || entry.first == entry.second;
                                  }),
                   renamed_.end());
    renamed_.append({from, to});
    // The rows of the account's copies are keyed by a signature of its
    // host: they follow it, so that its folder status and its passes find
    // them.
    FileCache::instance()->renameAccountSignature(signatureOf(before), signatureOf(after));
}

void AutoUpdateManager::onAccountsChanged()
{
    QList<AccountName> removed;
    QStringList retry;
    for (auto it = watch_infos_.cbegin(); it != watch_infos_.cend(); ++it) {
        const Account now = liveAccount(it.value().account);
        if (now.serverUrl.isEmpty()) {
            if (!removed.contains(it.value().account))
                removed << it.value().account;
            continue;
        }
        const auto waiting = awaiting_login_.constFind(it.key());
        // Logged in again since the upload found no usable token.
        if (waiting != awaiting_login_.cend() && now.isValid() &&
            now.token != waiting.value().refused_token)
            retry << it.key();
    }
    // A removed account's copies are forgotten as at its log-out, with a
    // word for each edit that did not go up.
    for (const AccountName &account : std::as_const(removed))
        forgetRemovedAccount(account);
    for (const QString &local : std::as_const(retry)) {
        const AwaitingLogin waiting = awaiting_login_.take(local);
        if (watch_infos_.contains(local) && QFileInfo::exists(local))
            uploadFile(local, waiting.ignore_cached_commit);
    }
    // The accounts logged in since they were last seen: their rows are
    // gone over, so that an edit made while no watch ran (logged out, or
    // before a restart) goes up now.
    if (!nimbApplet || !nimbApplet->accountManager())
        return;
    QList<Account> logins;
    QList<std::pair<AccountName, QString>> seen;
    for (const Account &entry : nimbApplet->accountManager()->accounts()) {
        const AccountName name = AccountName::of(entry);
        seen.append({name, entry.token});
        const auto before = std::find_if(
            tokens_seen_.cbegin(), tokens_seen_.cend(),
            [&name](const std::pair<AccountName, QString> &e) { return e.first == name; });
        if (entry.isValid() && (before == tokens_seen_.cend() || before->second != entry.token))
            logins << entry;
    }
    tokens_seen_ = seen;
    for (const Account &account : std::as_const(logins))
        passOverRows(account);
}

void AutoUpdateManager::start()
{
    followAccounts();
    if (!nimbApplet)
        return;
    cleanCachedFile(nimbApplet->accountManager()->currentAccount());
    for (const Account &account : nimbApplet->accountManager()->accounts()) {
        if (account.isValid())
            passOverRows(account);
    }
}

void AutoUpdateManager::passOverRows(const Account &account)
{
    const QString sig = account.getSignature();
    if (sig.isEmpty())
        return;
    for (const FileCache::CacheEntry &row : FileCache::instance()->getAllCachedFiles()) {
        if (row.account_sig == sig)
            watch(account, row.repo_id, row.path, true);
    }
}

void AutoUpdateManager::cleanCachedFile(const Account &account)
{
    qWarning("[AutoUpdateManager] cancel all download tasks");
    TransferManager::instance()->cancelAllDownloadTasks();

    if (!nimbApplet)
        return;
    forgetAccount(AccountName::of(account));

    qWarning("[AutoUpdateManager] clean file caches db");
    // A copy another account has opened since stays: that account's editor
    // may hold it.
    QSet<QString> in_use;
    for (auto it = watch_infos_.cbegin(); it != watch_infos_.cend(); ++it)
        in_use.insert(it.key());
    for (const WatchInfo &queued : std::as_const(removed_watches_)) {
        if (!queued.repo_id.isEmpty())
            in_use.insert(DataManager::getLocalCacheFilePath(queued.repo_id, queued.path));
    }
    RepoService::instance()->removeCloudFileBrowserCache(account, in_use);

    qWarning("[AutoUpdateManager] clean file caches");
    QThreadPool::globalInstance()->start(new CachedFilesCleaner(
        pathJoin(nimbApplet->configurator()->nimbrelDir(), "file-cache-tmp")));
}

void AutoUpdateManager::forgetAccount(AccountName account)
{
    for (auto it = watch_infos_.begin(); it != watch_infos_.end();) {
        if (it.value().account == account) {
            // Its events would be ignored anyway; unwatched, the path costs
            // no inotify watch.
            removePath(it.key());
            remote_changed_paths_.remove(it.key());
            fetching_.remove(it.key());
            awaiting_login_.remove(it.key());
            it = watch_infos_.erase(it);
        } else {
            ++it;
        }
    }
    // Each queued record has its check on a timer, oldest first: a forgotten
    // one keeps its place, empty, so that the others are not checked early.
    for (WatchInfo &queued : removed_watches_) {
        if (queued.account == account)
            queued = WatchInfo();
    }
}

void AutoUpdateManager::forgetRemovedAccount(AccountName account)
{
    QByteArray u;
    qWarning("[AutoUpdateManager] forgetting the cached files of the removed account %s",
             utf8(account.username, &u));
    const auto tell = [&account](const WatchInfo &record) {
        if (record.repo_id.isEmpty() || record.account != account)
            return;
        const QString local = DataManager::getLocalCacheFilePath(record.repo_id, record.path);
        FileCache::CacheEntry row;
        const bool has_row =
            FileCache::instance()->getCacheEntry(record.repo_id, record.path, &row);
        const QFileInfo info(local);
        if (info.exists() && differsFromRow(info, has_row ? &row : nullptr))
            showTrayMessage(QObject::tr("Upload Failure: %1").arg(QObject::tr("Account removed")),
                            QObject::tr("File \"%1\"\nwas not uploaded: its account was removed. "
                                        "The changed file stays in the local cache folder.")
                                .arg(getBaseName(local)),
                            record.repo_id);
    };
    for (const WatchInfo &record : std::as_const(watch_infos_))
        tell(record);
    for (const WatchInfo &queued : std::as_const(removed_watches_))
        tell(queued);
    forgetAccount(account);
}

bool AutoUpdateManager::watchCachedFile(const Account &account, const QString &repo_id,
                                        const QString &path)
{
    return watch(account, repo_id, path, true);
}

bool AutoUpdateManager::reuploadCachedFile(const Account &account, const QString &repo_id,
                                           const QString &path)
{
    if (!watch(account, repo_id, path, false))
        return false;
    uploadFile(DataManager::getLocalCacheFilePath(repo_id, path), true);
    return true;
}

bool AutoUpdateManager::watch(const Account &account, const QString &repo_id, const QString &path,
                              bool send_edit)
{
    followAccounts();
    const QString local = DataManager::getLocalCacheFilePath(repo_id, path);
    // The account as the account manager holds it: an opener that names an
    // address the account has left is the account at its new one.
    const Account opener = liveAccount(AccountName::of(account));
    QByteArray p;
    if (local.isEmpty())
        return false;
    if (!opener.isValid()) {
        // Nothing is watched for an account logged out or gone; the pass
        // after its next login looks at the copy.
        qInfo("[AutoUpdateManager] not watching %s: its account is not logged in", utf8(local, &p));
        return false;
    }
    FileCache::CacheEntry row;
    const QFileInfo info(local);
    if (!info.exists() || !FileCache::instance()->getCacheEntry(repo_id, path, &row))
        return false;
    const AccountName name = AccountName::of(opener);
    // Two accounts that share a library share its copies: the copy goes up
    // as the one that opened it last. A vanished copy's check decides on it.
    bool queued = false;
    for (WatchInfo &record : removed_watches_) {
        if (record.repo_id == repo_id && record.path == path) {
            record.account = name;
            queued = true;
        }
    }
    if (queued)
        return false;
    // Watched means the copy's saves count again; a file still changed on
    // the server is marked anew by the next folder status.
    remote_changed_paths_.remove(local);
    auto it = watch_infos_.find(local);
    if (it != watch_infos_.end()) {
        it.value().account = name;
        // The running update compares the copy once it has ended.
        if (it.value().uploading || fetching_.contains(local))
            return true;
    } else {
        WatchInfo record;
        record.repo_id = repo_id;
        record.path = path;
        it = watch_infos_.insert(local, record);
        it.value().account = name;
    }
    it.value().mtime = row.nimbrel_mtime;
    it.value().fsize = row.nimbrel_size;
    addPath(local);
    // Whatever differs from what the row records is an edit of its version.
    if (send_edit && differsFromRow(info, &row))
        onFileChanged(local);
    return true;
}

void AutoUpdateManager::removeWatch(const QString &local_path)
{
    watch_infos_.remove(local_path);
    awaiting_login_.remove(local_path);
    remote_changed_paths_.remove(local_path);
    removePath(local_path);
}

bool AutoUpdateManager::watchInfo(const QString &local_path, WatchInfo *info) const
{
    const auto it = watch_infos_.constFind(local_path);
    if (it == watch_infos_.constEnd())
        return false;
    *info = it.value();
    return true;
}

bool AutoUpdateManager::isWatching(const QString &local_path) const
{
    return watcher_.files().contains(local_path);
}

void AutoUpdateManager::addPath(const QString &local_path)
{
    if (watcher_.files().contains(local_path))
        return;
    if (!watcher_.addPath(local_path)) {
        QByteArray p;
        qWarning("[AutoUpdateManager] failed to watch cache file %s", utf8(local_path, &p));
    }
}

void AutoUpdateManager::removePath(const QString &local_path)
{
    if (!watcher_.files().contains(local_path))
        return;
    if (!watcher_.removePath(local_path)) {
        QByteArray p;
        qWarning("[AutoUpdateManager] failed to remove watch on cache file %s",
                 utf8(local_path, &p));
    }
}

void AutoUpdateManager::onFileChanged(const QString &local_path)
{
    QByteArray p;
    const char *local = utf8(local_path, &p);
    qInfo("[AutoUpdateManager] file changed %s", local);
    const auto it = watch_infos_.find(local_path);
    if (it == watch_infos_.end())
        return;
    if (remote_changed_paths_.contains(local_path)) {
        qInfo("[AutoUpdateManager] remote changed file %s is not synced yet, skip this event",
              local);
        keepWatching(local_path);
        return;
    }
    const QFileInfo info(local_path);
    const qint64 mtime = mtimeOf(info);
    if (info.exists() && mtime == it.value().mtime) {
        qInfo("[AutoUpdateManager] the mtime of file %s has not changed, skip this event", local);
        keepWatching(local_path);
        return;
    }
    if (MacImageFilesWorkAround::instance()->isRecentOpenedImage(local_path)) {
        qInfo("[AutoUpdateManager] skip the image file updates on mac for %s", local);
        keepWatching(local_path);
        return;
    }

    removePath(local_path);
    if (info.exists()) {
        qInfo("[AutoUpdateManager] uploading file %s , size = %lld , mtime = %lld", local,
              static_cast<long long>(info.size()), static_cast<long long>(mtime));
        uploadFile(local_path, false);
        return;
    }

    qInfo("[AutoUpdateManager] file renamed or removed %s", local);
    queueRecreateCheck(local_path);
}

void AutoUpdateManager::keepWatching(const QString &local_path)
{
    // inotify drops the path of a file deleted or renamed away (a save
    // through a new file) whatever this event decides: added again, the new
    // file is watched; with none there yet, the check after a removal
    // looks again.
    if (QFileInfo::exists(local_path))
        addPath(local_path);
    else
        queueRecreateCheck(local_path);
}

void AutoUpdateManager::queueRecreateCheck(const QString &local_path)
{
    const auto it = watch_infos_.find(local_path);
    if (it == watch_infos_.end())
        return;
    WatchInfo record = it.value();
    record.uploading = false;
    watch_infos_.erase(it);
    removePath(local_path);
    QTimer::singleShot(recreate_check_delay_ms_, this, &AutoUpdateManager::checkFileRecreated);
    removed_watches_.append(record);
}

void AutoUpdateManager::checkFileRecreated()
{
    if (removed_watches_.isEmpty())
        return;
    const WatchInfo record = removed_watches_.takeFirst();
    // The place of a record forgotten at a log-out.
    if (record.repo_id.isEmpty())
        return;
    const QString local = DataManager::getLocalCacheFilePath(record.repo_id, record.path);
    if (local.isEmpty() || !QFileInfo::exists(local))
        return;
    QByteArray p;
    qInfo("[AutoUpdateManager] file recreated %s", utf8(local, &p));
    addPath(local);
    watch_infos_.insert(local, record);
    onFileChanged(local);
}

void AutoUpdateManager::uploadFile(const QString &local_path, bool ignore_cached_commit)
{
    if (!nimbApplet)
        return;
    const auto found = watch_infos_.find(local_path);
    QByteArray p;
    if (found == watch_infos_.end()) {
        qWarning("[AutoUpdateManager] no watch info for file %s", utf8(local_path, &p));
        return;
    }
    WatchInfo &record = found.value();
    // One update per copy: a second one would read the copy while the
    // first goes up and record that as uploaded. The save that asked for
    // it is seen once the running one has ended (watchAfterUpload).
    if (record.uploading || fetching_.contains(local_path)) {
        qInfo("[AutoUpdateManager] an upload of %s runs already, not starting another",
              utf8(local_path, &p));
        return;
    }
    // The account as it is now: a re-login renews its token, the account
    // settings may have moved it to another address.
    followAccounts();
    const Account account = liveAccount(record.account);
    if (account.serverUrl.isEmpty()) {
        qWarning("[AutoUpdateManager] not uploading %s: its account is gone", utf8(local_path, &p));
        forgetRemovedAccount(record.account);
        return;
    }
    if (!account.isValid()) {
        waitForLogin(local_path, QString(), ignore_cached_commit);
        return;
    }
    FileCache::CacheEntry row;
    FileCache::instance()->getCacheEntry(record.repo_id, record.path, &row);
    // The version a download placed is known once the library fetch after
    // it answers; the edit goes up from there (the door looks again).
    if (!ignore_cached_commit && row.commit_id.isEmpty() &&
        nimbApplet->dataManager()->isFetchingBaseOf(record.repo_id, record.path)) {
        qInfo("[AutoUpdateManager] %s waits for the version it was downloaded from",
              utf8(local_path, &p));
        keepWatching(local_path);
        return;
    }
    record.account = AccountName::of(account);
    awaiting_login_.remove(local_path);
    // Out of the watcher until the upload and the fetch after it ended.
    removePath(local_path);
    const QString parent_commit = ignore_cached_commit ? QString() : row.commit_id;

    FileUploadTask *task = nimbApplet->dataManager()->createUploadTask(
        account, record.repo_id, getParentPath(record.path), local_path, parent_commit,
        getBaseName(local_path), true);
    task->setAcceptUserConfirmation(false);
    // What this upload reads, as it is now: a save written while it runs
    // must not count as uploaded when the answer comes.
    const QFileInfo info(local_path);
    uploads_.insert(task,
                    UploadedState{mtimeOf(info), info.size(), row.commit_id, ignore_cached_commit});
    connect(task, &FileNetworkTask::finished, this, &AutoUpdateManager::onUpdateTaskFinished);
    record.uploading = true;
    task->start();
}

void AutoUpdateManager::onUpdateTaskFinished(bool success)
{
    qDebug("on update task finished: %s", success ? "true" : "false");
    const UploadedState state = uploads_.take(sender());
    if (shutting_down_)
        return;
    auto *task = qobject_cast<FileUploadTask *>(sender());
    if (!task)
        return;
    const QString local = task->localFilePath();
    QByteArray p;
    if (!QFileInfo::exists(local)) {
        qWarning("[AutoUpdateManager] file %s not exists anymore", utf8(local, &p));
        // Deleted while it went up, maybe to be written again: removed, as
        // if the watcher had seen it go.
        queueRecreateCheck(local);
        return;
    }
    const auto it = watch_infos_.find(local);
    if (it == watch_infos_.end()) {
        qWarning("[AutoUpdateManager] no watch info for file %s", utf8(local, &p));
        return;
    }
    it.value().uploading = false;
    if (!success) {
        if (task->httpErrorCode() == 401) {
            // The token was refused. A login that came meanwhile gave the
            // account another one: the edit goes again at once. Otherwise it
            // goes up after the next login.
            const Account now = liveAccount(it.value().account);
            if (now.isValid() && now.token != task->account().token) {
                uploadFile(local, state.ignore_cached_commit);
                return;
            }
            waitForLogin(local, task->account().token, state.ignore_cached_commit);
            return;
        }
        onUploadFailed(local, it.value(), task->httpErrorCode(), task->errorString(), task->path());
        return;
    }

    const QString repo_id = task->repoId();
    const QString path = it.value().path;
    const QString account_sig = task->account().getSignature();
    const QString file_id = task->oid();
    fetching_.insert(local, state);
    auto *req = new GetRepoRequest(task->account(), repo_id);
    // Owned here until it reported, so a manager that goes takes it along.
    req->setParent(this);
    connect(req, &NimbrelApiRequest::failed, this,
            [this, req, repo_id, path, account_sig, file_id, local](const ApiError &error) {
                req->deleteLater();
                onGetRepoFailed(error);
                const UploadedState uploaded = fetching_.take(local);
                const auto record = watch_infos_.find(local);
                if (record == watch_infos_.end())
                    return;
                // The upload went up all the same: the copy is what the
                // server has now, based on the commit it was before.
                remote_changed_paths_.remove(local);
                record.value().mtime = uploaded.mtime;
                record.value().fsize = uploaded.fsize;
                FileCache::instance()->saveCachedFileId(repo_id, path, account_sig, file_id,
                                                        uploaded.base_commit_id, local,
                                                        uploaded.mtime, uploaded.fsize);
                watchAfterUpload(local);
            });
    connect(req, &GetRepoRequest::success, this,
            [this, req, repo_id, path, account_sig, file_id, local](const ServerRepo &repo) {
                req->deleteLater();
                onGetRepoSuccess(repo, repo_id, path, account_sig, file_id, local);
            });
    req->send();
}

void AutoUpdateManager::onUploadFailed(const QString &local_path, const WatchInfo &info,
                                       int http_error, const QString &error_string,
                                       const QString &folder)
{
    QByteArray p, e;
    qWarning("[AutoUpdateManager] failed to upload new version of file %s: %s",
             utf8(local_path, &p), utf8(error_string, &e));
    const QString name = getBaseName(local_path);
    QString message = QObject::tr("File \"%1\"\nfailed to upload.").arg(name);
    const QList<NimbDirent> *dirents =
        DirentsCache::instance()->getCachedDirents(info.repo_id, folder).second;
    if (dirents) {
        for (const NimbDirent &dirent : *dirents) {
            if (dirent.name == name && dirent.is_locked) {
                message = QObject::tr("The file is locked by %1, please try again later")
                              .arg(dirent.getLockOwnerDisplayString());
                break;
            }
        }
    }
    showTrayMessage(
        QObject::tr("Upload Failure: %1").arg(uploadErrorText(http_error, error_string)), message,
        info.repo_id);
    // The record keeps the time of the last upload, so the next save starts
    // a new one.
    addPath(local_path);
}

void AutoUpdateManager::waitForLogin(const QString &local_path, const QString &refused_token,
                                     bool ignore_cached_commit)
{
    const auto it = watch_infos_.constFind(local_path);
    if (it == watch_infos_.cend())
        return;
    QByteArray p;
    qWarning("[AutoUpdateManager] %s waits for a new login of its account", utf8(local_path, &p));
    // Told once per copy; later saves are taken along by the upload after
    // the re-login, which reads the copy as it is then.
    if (!awaiting_login_.contains(local_path))
        showTrayMessage(QObject::tr("Upload Failure: %1").arg(uploadErrorText(401, QString())),
                        QObject::tr("File \"%1\"\nwill be uploaded once you log in again.")
                            .arg(getBaseName(local_path)),
                        it.value().repo_id);
    awaiting_login_.insert(local_path, AwaitingLogin{refused_token, ignore_cached_commit});
    addPath(local_path);
}

void AutoUpdateManager::onGetRepoFailed(const ApiError &error)
{
    QByteArray e;
    qWarning("[AutoUpdateManager] failed to list repos: %s", utf8(error.toString(), &e));
}

void AutoUpdateManager::onGetRepoSuccess(const ServerRepo &repo, QString repo_id, QString path,
                                         QString account_sig, QString file_id, QString local_path)
{
    const auto it = watch_infos_.find(local_path);
    QByteArray p;
    if (it == watch_infos_.end()) {
        // Forgotten meanwhile (a log-out): the copy is no longer watched.
        fetching_.remove(local_path);
        qWarning("[AutoUpdateManager] no watch info for file %s", utf8(local_path, &p));
        return;
    }
    qDebug("[AutoUpdateManager] uploaded new version of file %s", utf8(local_path, &p));
    UploadedState uploaded;
    if (fetching_.contains(local_path)) {
        uploaded = fetching_.take(local_path);
    } else {
        const QFileInfo info(local_path);
        uploaded.mtime = mtimeOf(info);
        uploaded.fsize = info.size();
    }
    it.value().mtime = uploaded.mtime;
    it.value().fsize = uploaded.fsize;
    // The row names the version just uploaded: the copy is current again.
    remote_changed_paths_.remove(local_path);
    showTrayMessage(QObject::tr("Upload Success"),
                    QObject::tr("File \"%1\"\nuploaded successfully.").arg(getBaseName(local_path)),
                    repo_id);
    FileCache::instance()->saveCachedFileId(repo_id, path, account_sig, file_id,
                                            repo.head_commit_id, local_path, uploaded.mtime,
                                            uploaded.fsize);
    Q_EMIT fileUpdated(repo_id, path);
    watchAfterUpload(local_path);
}

void AutoUpdateManager::watchAfterUpload(const QString &local_path)
{
    addPath(local_path);
    WatchInfo record;
    if (!watchInfo(local_path, &record))
        return;
    const QFileInfo info(local_path);
    if (info.exists() && (mtimeOf(info) != record.mtime || info.size() != record.fsize))
        onFileChanged(local_path);
}

QHash<QString, int> AutoUpdateManager::getFileStatusForDirectory(const QString &account_sig,
                                                                 const QString &repo_id,
                                                                 const QString &parent_dir,
                                                                 const QList<NimbDirent> &dirents)
{
    const QList<FileCache::CachedCopy> copies =
        FileCache::instance()->getCachedCopiesForDirectory(account_sig, repo_id, parent_dir);
    // The listed file of each copy's name (the last of that name), looked up
    // in a table of the copies: a folder holds far more entries than copies.
    QHash<QString, const NimbDirent *> files;
    files.reserve(copies.size());
    for (const FileCache::CachedCopy &copy : copies)
        files.insert(getBaseName(copy.entry.path), nullptr);
    for (const NimbDirent &dirent : dirents) {
        if (dirent.type != NimbDirent::File)
            continue;
        const auto it = files.find(dirent.name);
        if (it != files.end())
            it.value() = &dirent;
    }
    QHash<QString, int> status;
    for (const FileCache::CachedCopy &copy : copies) {
        const FileCache::CacheEntry &row = copy.entry;
        const QString &local = copy.local_path;
        const QString name = getBaseName(row.path);
        const NimbDirent *file = files.value(name);
        if (!file) {
            remote_changed_paths_.remove(local);
            continue;
        }
        const auto record = watch_infos_.constFind(local);
        if (record != watch_infos_.constEnd() && record.value().uploading) {
            remote_changed_paths_.remove(local);
            status[name] = 1;
        } else if (file->id == row.file_id) {
            remote_changed_paths_.remove(local);
            status[name] = copy.mtime == row.nimbrel_mtime && copy.size == row.nimbrel_size ? 0 : 2;
        } else {
            remote_changed_paths_.insert(local);
            status[name] = 2;
        }
    }
    return status;
}

void AutoUpdateManager::dumpCacheStatus()
{
    std::printf("---------------BEGIN CACHE INFO -------------\n");
    for (const WatchInfo &info : std::as_const(watch_infos_))
        std::printf("%s mtime = %lld, fsize = %lld, uploading = %s\n",
                    info.path.toUtf8().constData(), static_cast<long long>(info.mtime),
                    static_cast<long long>(info.fsize), info.uploading ? "true" : "false");
    std::printf("---------------END CACHE INFO -------------\n");
    std::fflush(stdout);
}

void AutoUpdateManager::systemShutDown()
{
    shutting_down_ = true;
}
