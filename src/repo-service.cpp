/*
 * Keeps the client's picture of the libraries up to date, opens their files and folders, and
 * carries out a server's wipe order. refresh() reads the daemon's local libraries and the
 * subfolder rows of accounts.db, then asks the server for its list; onRefreshSuccess joins the
 * three and fetches subfolder libraries missing from the list one by one before refreshSuccess
 * goes out. list_account_ is the account the list was asked for, and answers are dropped once
 * another account is current. A null db_ turns subfolder records off while the rest works on. A
 * wipe runs from onRefreshFailed through wipeLocalFiles, a pool thread and the report to endWipe.
 */
#include "repo-service.h"

#include "account-manager.h"
#include "configurator.h"
#include "data-dir-helpers.h"
#include "file-browser/file-browser-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-cache.h"
#include "file-download-helper.h"
#include "nimbrel-applet.h"
#include "open-local-helper.h"
#include "process-singletons.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/account-requests.h"
#include "server-api/repo-requests.h"
#include "utils/paths.h"
#include "utils/sqlite-utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace
{

// Milliseconds: the list is renewed every 5 minutes, and a failed refresh is tried again after 10
// seconds.
const int kRefreshIntervalMs = 300000;
const int kRetryIntervalMs = 10000;

using SqlText = std::unique_ptr<char, decltype(&sqlite3_free)>;

// Row callback for the SELECT in refresh(). The columns are read by position, so that statement
// must keep the order repo_id, parent_repo_id, parent_path.
bool collectSubfolderRow(sqlite3_stmt *stmt, void *data)
{
    // A NULL column gives a null pointer, which fromUtf8 turns into an empty string.
    auto text = [stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
    };
    static_cast<QList<RepoService::SyncedSubfolder> *>(data)->append({text(0), text(1), text(2)});
    return true;
}

// A folder whose deletion would take the client's own state with it: one
// holding the configuration or the data folder.
bool holdsClientState(const QString &worktree)
{
    // The canonical form resolves symbolic links, so a worktree reached through a link is compared
    // by its real place. It is empty for a path that does not exist, where there is nothing to
    // protect.
    const QString folder = QFileInfo(worktree).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    const Configurator *cfg = nimbApplet->configurator();
    for (const QString &own : {cfg->dovelDir(), cfg->nimbrelDir()}) {
        // The test asks whether the client's folder lies in the worktree, not the reverse: with
        // the data folder at /home/u/work/state, a worktree /home/u/work is refused, while a
        // library kept inside the data folder is not caught here.
        if (isPathWithin(QFileInfo(own).canonicalFilePath(), folder))
            return true;
    }
    return false;
}

} // namespace

// The members must hold copies: wipeLocalFiles passes local lists that are gone before the pool
// runs the job.
WipeFilesThread::WipeFilesThread(const std::vector<LocalRepo> &repos, const QStringList &files)
    : repos_(repos), files_(files)
{
}

// Runs on a pool thread and uses only its own lists, never the service. The deletions are not
// checked one by one; done() follows in either case, so the wipe goes on to its report.
void WipeFilesThread::run()
{
    for (const LocalRepo &repo : repos_) {
        qWarning("removing all files of repo %s: %s\n", repo.name.toUtf8().constData(),
                 repo.worktree.toUtf8().constData());
        // Keeps an empty worktree and "/" from being deleted, a last check behind the guards of
        // wipeLocalFiles.
        if (repo.worktree.length() > 1)
            delete_dir_recursively(repo.worktree);
    }
    for (const QString &file : std::as_const(files_))
        QFile::remove(file);
    Q_EMIT done();
}

RepoService *RepoService::instance()
{
    return processInstance<RepoService>();
}

// Both timers call the refresh() without arguments; qOverload is needed because refresh(bool)
// exists too. The repeating timer gets its interval in start(), the retry timer runs once per
// failure.
RepoService::RepoService() : refresh_timer_(new QTimer(this)), retry_timer_(new QTimer(this))
{
    refresh_timer_->setObjectName("refreshTimer");
    connect(refresh_timer_, &QTimer::timeout, this, qOverload<>(&RepoService::refresh));
    retry_timer_->setObjectName("retryTimer");
    retry_timer_->setSingleShot(true);
    retry_timer_->setInterval(kRetryIntervalMs);
    connect(retry_timer_, &QTimer::timeout, this, qOverload<>(&RepoService::refresh));
    // Without an application object the service can still be built, but it then hears of no
    // account change.
    if (nimbApplet)
        connect(nimbApplet->accountManager(), &AccountManager::accountsChanged, this,
                &RepoService::onAccountsChanged);
}

// The list request is deleted here at once, unlike in dropRequests, because nothing can be waiting
// for its answer any more. Deleting a null pointer is harmless, so no state needs checking.
RepoService::~RepoService()
{
    clearGetRequests();
    delete list_request_;
    delete wipe_report_;
    closeDatabase();
}

// Opens the database unless an earlier start did, and tries again after a failed opening, which
// leaves db_ null. The first timed refresh comes only after a full interval; an earlier list needs
// a call of refresh().
void RepoService::start()
{
    if (!db_)
        openDatabase();
    refresh_timer_->start(kRefreshIntervalMs);
}

// The database stays open, so a later start() goes on with the same connection.
void RepoService::stop()
{
    refresh_timer_->stop();
}

// Either leaves db_ open with the table in place or, after a failure at one of the three steps,
// closed and null. The other methods read that null as "no subfolder records".
void RepoService::openDatabase()
{
    const QByteArray path =
        QFile::encodeName(QDir(nimbApplet->configurator()->nimbrelDir()).filePath("accounts.db"));
    // SQLite usually hands out a handle even when opening fails; it carries the error text and
    // must still be closed, hence closeDatabase() on this path.
    if (sqlite3_open(path.constData(), &db_) != SQLITE_OK) {
        const char *msg = db_ ? sqlite3_errmsg(db_) : nullptr;
        qWarning("failed to open synced subfolder database %s: %s", path.constData(),
                 msg ? msg : "no error given");
        closeDatabase();
        return;
    }
    // SQLite enforces foreign keys per connection and leaves them off by default, so this has to
    // come before the table is used.
    if (sqlite_query_exec(db_, "PRAGMA foreign_keys=ON;") < 0) {
        qWarning("sqlite version is too low to support foreign key feature\n");
        qWarning("feature synced_sub_folder is disabled\n");
        closeDatabase();
        return;
    }
    // repo_id alone is the key, so a library has one row whichever account saved it. The foreign
    // key ties a row to its account in Accounts, so that it goes when the account is deleted.
    // SQLite does not enforce the VARCHAR lengths: a longer address is stored whole.
    if (sqlite_query_exec(db_, "CREATE TABLE IF NOT EXISTS SyncedSubfolder (repo_id TEXT PRIMARY "
                               "KEY, parent_repo_id TEXT NOT NULL, url VARCHAR(24), username "
                               "VARCHAR(15), parent_path TEXT NOT NULL, FOREIGN KEY(url, "
                               "username) REFERENCES Accounts(url, username) ON DELETE CASCADE "
                               "ON UPDATE CASCADE )") < 0) {
        qWarning("failed to create synced subfolder table\n");
        closeDatabase();
    }
}

// May be called twice or after a failed opening: sqlite3_close does nothing for a null handle.
void RepoService::closeDatabase()
{
    sqlite3_close(db_);
    db_ = nullptr;
}

// Takes ownership of a string made by sqlite3_mprintf and frees it even when there is no database.
// A null string (out of memory) is skipped, and the result of the statement is not reported.
void RepoService::execSql(char *sql)
{
    SqlText owned(sql, &sqlite3_free);
    if (db_ && owned)
        sqlite_query_exec(db_, owned.get());
}

// Returns a copy; an unknown id gives a default ServerRepo, which callers recognise by its empty
// id.
ServerRepo RepoService::getRepo(const QString &repo_id) const
{
    for (const ServerRepo &repo : server_repos_) {
        if (repo.id == repo_id)
            return repo;
    }
    return ServerRepo();
}

// On failure the earlier list stays, so callers go on with the last known libraries rather than
// with none.
void RepoService::refreshLocalRepoList()
{
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    std::vector<LocalRepo> repos;
    if (!rpc || rpc->listLocalRepos(&repos) < 0) {
        qWarning("unable to refresh local repos\n");
        return;
    }
    local_repos_ = std::move(repos);
}

// Clearing the flag lets refresh() past its guard; dropRequests() there then abandons the request
// still in flight, so two lists never compete.
void RepoService::refresh(bool force)
{
    if (force)
        in_refresh_ = false;
    refresh();
}

// Does the local part at once and ends by sending the list request; the rest happens in
// onRefreshSuccess or onRefreshFailed. While a list request is in flight, a further call does
// nothing.
void RepoService::refresh()
{
    if (in_refresh_)
        return;
    AccountManager *accounts = nimbApplet->accountManager();
    const Account account = accounts->currentAccount();
    if (!accounts->hasAccount() || !account.isValid()) {
        in_refresh_ = false;
        return;
    }
    // Must come before the flag is set, because dropRequests() resets in_refresh_ to false.
    dropRequests();
    in_refresh_ = true;

    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    std::vector<LocalRepo> repos;
    // A null client counts as a failed call, so have_local being true also means that rpc may be
    // used below.
    const bool have_local = rpc && rpc->listLocalRepos(&repos) >= 0;
    if (have_local)
        local_repos_ = std::move(repos);
    else
        qWarning("unable to refresh local repos\n");

    synced_subfolders_.clear();
    if (db_) {
        // The same encoding as in saveSyncedSubfolder: the address is compared as text, so another
        // spelling of the same URL would find no rows.
        const QByteArray url = account.serverUrl.toEncoded(QUrl::FullyEncoded);
        SqlText sql(sqlite3_mprintf("SELECT repo_id, parent_repo_id, parent_path FROM "
                                    "SyncedSubfolder WHERE url = %Q AND username = %Q",
                                    url.constData(), account.username.toUtf8().constData()),
                    &sqlite3_free);
        if (sql)
            sqlite_foreach_selected_row(db_, sql.get(), collectSubfolderRow, &synced_subfolders_);
        std::vector<CloneTask> tasks;
        // A row is stale only when the daemon's answers are known: with the
        // local list or the clone tasks missing, a library still being
        // cloned would lose its row.
        if (have_local && rpc->getCloneTasks(&tasks) >= 0) {
            // An id counts as known when the daemon has the library or a clone task for it. With
            // rows A, B and C, a clone task for A and a local library B, only C is stale.
            QSet<QString> known;
            for (const CloneTask &task : tasks)
                known.insert(task.repo_id);
            for (const LocalRepo &repo : local_repos_)
                known.insert(repo.id);
            // Collected first and removed afterwards, because removeSyncedSubfolder takes rows out
            // of the very list this loop walks.
            QStringList stale;
            for (const SyncedSubfolder &row : std::as_const(synced_subfolders_)) {
                if (!known.contains(row.repo_id))
                    stale << row.repo_id;
            }
            for (const QString &repo_id : std::as_const(stale))
                removeSyncedSubfolder(repo_id);
        }
    }

    // Remembered for the whole exchange: the follow-up requests, the unsync check and a wipe work
    // on this account, not on whichever is current when the answer comes.
    list_account_ = account;
    list_request_ = new ListReposRequest(account);
    // A named child: the request in flight can be found and watched from
    // outside.
    list_request_->setParent(this);
    list_request_->setObjectName("listRequest");
    connect(list_request_, &ListReposRequest::success, this, &RepoService::onRefreshSuccess);
    connect(list_request_, &ListReposRequest::failed, this, &RepoService::onRefreshFailed);
    list_request_->send();
}

// The check before an answer is used. It is false after a logout as well, since the current
// account is then not valid.
bool RepoService::listAccountIsCurrent() const
{
    const Account current = nimbApplet->accountManager()->currentAccount();
    return current.isValid() && current == list_account_;
}

// Abandons the list request and the queued library requests, and frees the way for a new refresh.
// Safe to call when nothing is in flight.
void RepoService::dropRequests()
{
    in_refresh_ = false;
    clearGetRequests();
    if (list_request_) {
        // It must not report: deleteLater waits for an event loop that a
        // box's nested loop may not be.
        disconnect(list_request_, nullptr, this, nullptr);
        list_request_->deleteLater();
        list_request_ = nullptr;
    }
}

// Changes that leave the listed account current, such as another account being added, do not
// disturb a running refresh.
void RepoService::onAccountsChanged()
{
    if (!listAccountIsCurrent())
        dropRequests();
}

void RepoService::onRefreshSuccess(const std::vector<ServerRepo> &repos)
{
    if (!listAccountIsCurrent()) {
        qWarning("dropping a library list of an account that is no longer current\n");
        dropRequests();
        return;
    }
    // Cleared before the pending link is opened, so that a refresh started from that link's box is
    // not turned away.
    in_refresh_ = false;
    // Has to be in place before the pending link is opened, since openFromServer looks its library
    // up in this list.
    server_repos_ = repos;
    OpenLocalHelper::instance()->checkPendingOpenLocalRequest();
    // Its box runs a nested loop, in which the account may have changed.
    if (!listAccountIsCurrent())
        return;

    // The server's list knows nothing of a library's parent, so it is added from the stored rows.
    // A library with a row but not in the list is asked for by itself.
    for (const SyncedSubfolder &row : std::as_const(synced_subfolders_)) {
        auto it = std::find_if(server_repos_.begin(), server_repos_.end(),
                               [&](const ServerRepo &r) { return r.id == row.repo_id; });
        if (it != server_repos_.end()) {
            it->parent_repo_id = row.parent_repo_id;
            it->parent_path = row.parent_path;
        } else {
            startGetRequestFor(row.repo_id);
        }
    }

    // Only with a database: without the rows a synced subfolder could not be told from a library
    // the user has lost access to, and would be unsynced.
    if (db_) {
        const Account &account = list_account_;
        const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
        for (const LocalRepo &local : local_repos_) {
            // Libraries of other accounts are naturally missing from this list and must stay
            // synced.
            if (local.account.serverUrl != account.serverUrl ||
                local.account.username != account.username)
                continue;
            // A subfolder library missing from the list is still being asked for at this point, so
            // its absence proves nothing yet.
            const bool subfolder =
                std::any_of(synced_subfolders_.cbegin(), synced_subfolders_.cend(),
                            [&](const SyncedSubfolder &row) { return row.repo_id == local.id; });
            if (subfolder || !getRepo(local.id).id.isEmpty())
                continue;
            qWarning("unsync local library %s/%s because you don't have permission to access "
                     "it\n",
                     local.id.toUtf8().constData(), local.name.toUtf8().constData());
            if (rpc)
                rpc->unsync(local.id);
        }
    }

    // With requests queued, finishGetRequest emits the signal after the last one, so listeners get
    // the list once it is complete.
    if (get_requests_.isEmpty())
        Q_EMIT refreshSuccess(server_repos_);
}

// Sorts failures in a fixed order: an outdated account, a wipe order, a rejected login, then the
// rest. Only the last group starts the retry timer and emits refreshFailed.
void RepoService::onRefreshFailed(const ApiError &error)
{
    // Above all a wipe order: it names the server of the request's account.
    if (!listAccountIsCurrent()) {
        qWarning("dropping the failed library list of an account that is no longer current\n");
        dropRequests();
        return;
    }
    in_refresh_ = false;
    // The request still exists here: it is deleted only by a later dropRequests() or the
    // destructor, so its reply can be read for headers.
    auto *request = qobject_cast<ListReposRequest *>(sender());
    QNetworkReply *reply = request ? request->reply() : nullptr;
    // Tested before the status code, so a reply with both this header and a 401 starts the wipe
    // instead of merely ending the login.
    if (reply && reply->hasRawHeader("X-Nimbrel-Wiped")) {
        qWarning("current device is marked to be remote wiped\n");
        // The refresh timer keeps running during a wipe and may bring the same order again; the
        // flag keeps a second wipe from starting until endWipe().
        if (!in_wipe_) {
            in_wipe_ = true;
            wipeLocalFiles(list_account_);
        }
        return;
    }
    // A rejected login will not mend by itself, so there is no retry.
    if (error.type() == ApiError::HTTP_ERROR && error.httpErrorCode() == 401) {
        nimbApplet->accountManager()->invalidateCurrentLogin();
        return;
    }
    retry_timer_->start();
    Q_EMIT refreshFailed(error);
}

// Queues a request and sends it only when the queue was empty, so one is in flight at a time. With
// A, B and C missing, A is sent now, B after A's answer and C after B's.
void RepoService::startGetRequestFor(const QString &repo_id)
{
    auto *request = new GetRepoRequest(list_account_, repo_id);
    const bool idle = get_requests_.isEmpty();
    get_requests_.append(request);
    connect(request, &GetRepoRequest::success, this, &RepoService::onGetRequestSuccess);
    connect(request, &GetRepoRequest::failed, this, &RepoService::onGetRequestFailed);
    if (idle)
        request->send();
}

// Adds the library with its parent from the stored row. If the row has been removed meanwhile, the
// answer is ignored, but the queue still moves on.
void RepoService::onGetRequestSuccess(const ServerRepo &repo)
{
    if (!qobject_cast<GetRepoRequest *>(sender()))
        return;
    if (!listAccountIsCurrent()) {
        dropRequests();
        return;
    }
    for (const SyncedSubfolder &row : std::as_const(synced_subfolders_)) {
        if (row.repo_id == repo.id) {
            ServerRepo copy = repo;
            copy.parent_repo_id = row.parent_repo_id;
            copy.parent_path = row.parent_path;
            server_repos_.push_back(copy);
            break;
        }
    }
    finishGetRequest();
}

// A library that cannot be fetched is left out of the list; the others are still asked for and
// refreshSuccess still follows.
void RepoService::onGetRequestFailed(const ApiError &)
{
    if (!qobject_cast<GetRepoRequest *>(sender()))
        return;
    if (!listAccountIsCurrent()) {
        dropRequests();
        return;
    }
    finishGetRequest();
}

// The first entry is the one just answered, as only the head of the queue is ever sent. It is
// freed later because its own signal is being handled.
void RepoService::finishGetRequest()
{
    if (!get_requests_.isEmpty())
        get_requests_.takeFirst()->deleteLater();
    if (!get_requests_.isEmpty())
        get_requests_.first()->send();
    else
        Q_EMIT refreshSuccess(server_repos_);
}

void RepoService::clearGetRequests()
{
    // Later, not now: this may run inside one of their own signals (a box of
    // a pending link opened during a refresh's answer).
    for (GetRepoRequest *request : std::as_const(get_requests_)) {
        // A late answer of a dropped request would otherwise reach finishGetRequest and take the
        // head off a newer queue.
        disconnect(request, nullptr, this, nullptr);
        request->deleteLater();
    }
    get_requests_.clear();
}

// Records a subfolder library of the current account, first in the list in memory and then in the
// table. synced_subfolders_ gets the row when the next refresh() reads the table.
void RepoService::saveSyncedSubfolder(const ServerRepo &repo)
{
    if (!nimbApplet->accountManager()->hasAccount() || !repo.isSubfolder())
        return;
    auto it = std::find_if(server_repos_.begin(), server_repos_.end(),
                           [&](const ServerRepo &r) { return r.id == repo.id; });
    if (it != server_repos_.end()) {
        it->parent_repo_id = repo.parent_repo_id;
        it->parent_path = repo.parent_path;
    } else {
        server_repos_.push_back(repo);
    }
    if (!db_) {
        qWarning("synced subfolder database is not available\n");
        return;
    }
    const Account account = nimbApplet->accountManager()->currentAccount();
    // REPLACE overwrites an earlier row of the same library. %Q quotes the values and doubles
    // quote marks in them, so a folder named O'Neil cannot break the statement.
    execSql(sqlite3_mprintf("REPLACE INTO SyncedSubfolder(repo_id, parent_repo_id, url, "
                            "username, parent_path) VALUES (%Q, %Q, %Q, %Q, %Q)",
                            repo.id.toUtf8().constData(), repo.parent_repo_id.toUtf8().constData(),
                            account.serverUrl.toEncoded(QUrl::FullyEncoded).constData(),
                            account.username.toUtf8().constData(),
                            repo.parent_path.toUtf8().constData()));
    Q_EMIT refreshSuccess(server_repos_);
}

// Drops the row from the table and from memory, and the library from the list only if it is marked
// as a subfolder there. The signal is emitted only when the list changed.
void RepoService::removeSyncedSubfolder(const QString &repo_id)
{
    execSql(sqlite3_mprintf("DELETE FROM SyncedSubfolder WHERE repo_id = %Q",
                            repo_id.toUtf8().constData()));
    synced_subfolders_.removeIf([&](const SyncedSubfolder &row) { return row.repo_id == repo_id; });
    auto it = std::find_if(server_repos_.begin(), server_repos_.end(),
                           [&](const ServerRepo &r) { return r.id == repo_id && r.isSubfolder(); });
    if (it != server_repos_.end()) {
        server_repos_.erase(it);
        Q_EMIT refreshSuccess(server_repos_);
    }
}

// True means the request is dealt with, even when opening was refused; false means the library is
// not synced here and the caller should turn to the server.
bool RepoService::openFromSyncedFolder(const QString &repo_id, const QString &path)
{
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    LocalRepo repo;
    if (!rpc || rpc->getLocalRepo(repo_id, &repo) != 0)
        return false;
    const QString local = pathJoin(repo.worktree, path);
    // A missing file is for the opener to report; it leads nowhere else.
    if (!resolvesWithin(local, repo.worktree)) {
        qWarning("[RepoService] not opening %s: it leads outside the folder of library %s",
                 local.toUtf8().constData(), repo_id.toUtf8().constData());
        // Not false: that would send the caller on to the server with a path that has just been
        // refused.
        return true;
    }
    FileDownloadHelper::openFile(local);
    return true;
}

// Finds the library in the last list and runs `open` before returning, which is why callers may
// pass a lambda that captures their locals by reference.
bool RepoService::openFromServer(
    const QString &repo_id, const QString &path,
    const std::function<void(const Account &, const ServerRepo &)> &open)
{
    const ServerRepo repo = getRepo(repo_id);
    if (repo.id.isEmpty()) {
        nimbApplet->warningBox(
            tr("Unable to open file \"%1\" from nonexistent library \"%2\"").arg(path, repo_id));
        return false;
    }
    const Account account = nimbApplet->accountManager()->currentAccount();
    if (!account.isValid()) {
        qWarning("no valid account found");
        return false;
    }
    open(account, repo);
    return true;
}

// A path ending in "/" means a folder: "docs/" goes to openFolder as "docs". For a file, the
// synced copy comes first and the download from the server second.
void RepoService::openLocalFile(const QString &repo_id, const QString &path, QWidget *parent)
{
    if (path.endsWith('/')) {
        openFolder(repo_id, path.chopped(1));
        return;
    }
    if (hasParentPart(path)) {
        qWarning("[RepoService] refusing path %s of library %s: it names a parent folder",
                 path.toUtf8().constData(), repo_id.toUtf8().constData());
        return;
    }
    qInfo("[FileBrowser] double clicked file in search results %s", path.toUtf8().constData());
    if (openFromSyncedFolder(repo_id, path))
        return;
    openFromServer(repo_id, path, [&](const Account &account, const ServerRepo &repo) {
        // In its normal form: "/" + path would make "//x" of "/x", another
        // key of the cache and the transfers for the same file.
        auto *helper = new FileDownloadHelper(account, repo, normalizedLibraryPath(path), parent);
        helper->start();
    });
}

// Opens the synced folder if there is one, else the file browser on the server's copy.
void RepoService::openFolder(const QString &repo_id, const QString &path)
{
    if (hasParentPart(path)) {
        qWarning("[RepoService] refusing folder %s of library %s: it names a parent folder",
                 path.toUtf8().constData(), repo_id.toUtf8().constData());
        return;
    }
    qDebug("trying to open folder %s in library %s", path.toUtf8().constData(),
           repo_id.toUtf8().constData());
    if (openFromSyncedFolder(repo_id, path))
        return;
    // "." stands for the library's top folder, which joins well to a worktree but has to be "/"
    // for the file browser.
    const QString folder = path == "." ? QStringLiteral("/") : path;
    openFromServer(repo_id, path, [&](const Account &account, const ServerRepo &repo) {
        FileBrowserManager::getInstance()->openOrActivateDialog(account, repo, folder);
    });
}

// Removes the account's cached copies that are unchanged since they were recorded and not named in
// in_use, which holds local paths.
void RepoService::removeCloudFileBrowserCache(const Account &account, const QSet<QString> &in_use)
{
    const QString signature = account.getSignature();
    FileCache *cache = FileCache::instance();
    for (const FileCache::CacheEntry &entry : cache->getAllCachedFiles()) {
        if (entry.account_sig != signature)
            continue;
        const QString local = DataManager::getLocalCacheFilePath(entry.repo_id, entry.path);
        const QFileInfo info(local);
        // Time (in milliseconds) and size must both match the record. A copy recorded with 120
        // bytes that now has 121 counts as edited and stays, as does its row.
        if (local.isEmpty() || in_use.contains(local) || !info.exists() ||
            info.lastModified().toMSecsSinceEpoch() != entry.nimbrel_mtime ||
            info.size() != entry.nimbrel_size)
            continue;
        QFile::remove(local);
        // The row of this copy only: another copy of the same file version
        // (another library or account) may have been edited since.
        cache->removeCachedFile(entry.repo_id, entry.path);
        std::printf("removing unmodified cached file %s\n", local.toUtf8().constData());
    }
}

// Gathers on this thread what has to go and leaves the deleting to a pool thread, so that large
// folders do not block the GUI.
void RepoService::wipeLocalFiles(const Account &account)
{
    // Kept for the report and endWipe(), because the user may switch accounts while the files are
    // being deleted.
    wipe_account_ = account;
    refreshLocalRepoList();
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    const QString host = account.serverUrl.host(QUrl::FullyDecoded);
    std::vector<LocalRepo> wiped;
    for (const LocalRepo &repo : local_repos_) {
        QString server_url;
        // Libraries are matched by the host of their "server-url" alone; user name, scheme and
        // port play no part. One without a readable property is left alone.
        if (!rpc || rpc->getRepoProperty(repo.id, "server-url", &server_url) < 0 ||
            QUrl(server_url).host(QUrl::FullyDecoded) != host)
            continue;
        // Comes before the folder guards, so a library whose files are kept is still unsynced, and
        // before the thread starts deleting.
        rpc->unsync(repo.id);
        // The client's own folders, then the uninstall's guard ("/", the
        // home folder and its ancestors).
        if (holdsClientState(repo.worktree)) {
            qWarning("not removing the files of repo %s: its folder %s holds the client's own "
                     "folders",
                     repo.name.toUtf8().constData(), repo.worktree.toUtf8().constData());
            continue;
        }
        if (!may_remove_user_folder(repo.worktree))
            continue;
        wiped.push_back(repo);
    }
    QStringList files;
    const QString signature = account.getSignature();
    // Unlike removeCloudFileBrowserCache, this takes edited copies too: a wipe leaves no cached
    // file of the account on the list unless its path is empty.
    for (const FileCache::CacheEntry &entry : FileCache::instance()->getAllCachedFiles()) {
        if (entry.account_sig != signature)
            continue;
        // A row whose id or path would leave the cache folder has no copy.
        const QString local = DataManager::getLocalCacheFilePath(entry.repo_id, entry.path);
        if (!local.isEmpty())
            files << local;
    }
    auto *wiper = new WipeFilesThread(wiped, files);
    // done() is emitted on the pool thread; the queued connection brings onWiperDone back to this
    // object's thread, where the report request belongs.
    connect(wiper, &WipeFilesThread::done, this, &RepoService::onWiperDone, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(wiper);
}

// The report is sent only now, so the server does not hear of the wipe before the deleting has
// ended.
void RepoService::onWiperDone()
{
    wipe_report_ = new RemoteWipeReportRequest(wipe_account_);
    connect(wipe_report_, &RemoteWipeReportRequest::success, this,
            &RepoService::onRemoteWipeReportSuccess);
    connect(wipe_report_, &RemoteWipeReportRequest::failed, this,
            &RepoService::onRemoteWipeReportFailed);
    wipe_report_->send();
}

void RepoService::onRemoteWipeReportSuccess()
{
    endWipe();
}

// A failed report ends the wipe as well and is not repeated here; a new wipe order from the server
// can then start another.
void RepoService::onRemoteWipeReportFailed(const ApiError &)
{
    endWipe();
}

// The common end of both report outcomes. Clearing in_wipe_ allows a later order to be obeyed, and
// the request is freed later because this runs inside its signal.
void RepoService::endWipe()
{
    in_wipe_ = false;
    if (wipe_report_)
        wipe_report_->deleteLater();
    wipe_report_ = nullptr;
    // The server ended the wiped account's token with the report; another
    // account made current meanwhile keeps its login.
    AccountManager *accounts = nimbApplet->accountManager();
    if (accounts->currentAccount() == wipe_account_)
        accounts->invalidateCurrentLogin();
}
