// The client's picture of the current account's libraries: the server's list
// (refreshed every five minutes and on demand), the libraries the daemon
// syncs, and the sub-folder libraries the user synced (table SyncedSubfolder
// of "accounts.db"). Around it: unsyncing libraries the server no longer
// lists, the remote wipe, opening a file or folder of a library wherever it
// is, and pruning unedited cached copies. One process-wide instance
// (instance()); GUI thread only, except WipeFilesThread::run.
//
// DESIGN
// - A refresh is one list request; while it runs, further refresh() calls
//   (the timer's too) do nothing, and refresh(true) starts another at once.
//   Sub-folder libraries missing from the list are fetched one at a time
//   (GetRepoRequest queue); refreshSuccess comes once per refresh, after
//   the last of them answered.
// - Paths from links come from anywhere: a path with a ".." part is refused,
//   and a synced path opens only when it resolves (links followed) inside
//   the library's folder.
// - The wipe deletes folders on a pool thread from its own copies of the
//   lists and reports through a queued signal. A folder that is "/", the
//   home folder, or that holds the client's configuration or data folder is
//   never deleted (its library is still unsynced): deleting it would take
//   the client's and the daemon's own databases with it.
// - Database failures switch only the sub-folder feature off; the list
//   refresh goes on without it.
//
// - A list request, and the sub-folder library requests of its answer, act
//   for the account they were sent for: a reply arriving when another
//   account, or none, is current is dropped, and every account change drops
//   the requests of an account no longer current. The re-login that removing
//   the current account opens runs its nested loop before the change is
//   announced, so a reply checks the account itself. The request in flight
//   is the service's child "listRequest".
// - A replaced list request is disconnected before it is freed. 401 ends the
//   login, "X-Nimbrel-Wiped" starts one wipe, of the libraries of the
//   request's own server (not of the account current at its answer), other
//   failures one retry after 10 s (retryTimer). Rows are pruned only when
//   both the daemon's library list and clone tasks were read. The libraries
//   tab starts the service while shown.
// - The wipe (WipeFilesThread on the global pool) also never deletes what the
//   uninstall's guard (may_remove_user_folder: "/", the home folder and its
//   ancestors) refuses; delete_dir_recursively fails when any entry stayed,
//   naming each. Pruning the cache deletes the row of each unedited copy by
//   (library, path), not by file id, so an edited copy of the same version
//   elsewhere keeps its row.
// - A path inside a library becomes a key (file cache, transfers) or a text
//   in one form, normalizedLibraryPath (one leading "/", no empty component).
#pragma once

#include "account.h"
#include "rpc/local-repo.h"
#include "server-api/api-error.h"
#include "server-api/server-repo.h"

#include <QList>
#include <QObject>
#include <QRunnable>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

#include <sqlite3.h>

class GetRepoRequest;
class ListReposRequest;
class RemoteWipeReportRequest;
class QWidget;

// Deletes the worktrees of wiped libraries and the account's cached files on
// the global thread pool (which deletes it after run), then emits done().
class WipeFilesThread : public QObject, public QRunnable
{
    Q_OBJECT
public:
    WipeFilesThread(const std::vector<LocalRepo> &repos, const QStringList &files);
    void run() override;

Q_SIGNALS:
    void done();

private:
    std::vector<LocalRepo> repos_;
    QStringList files_;
};

class RepoService : public QObject
{
    Q_OBJECT
public:
    // One row of SyncedSubfolder for the current account.
    struct SyncedSubfolder {
        QString repo_id;
        QString parent_repo_id;
        QString parent_path;
    };

    static RepoService *instance();
    RepoService();
    ~RepoService() override;

    // Opens the database when it is not open (a failure switches the
    // sub-folder feature off), then refreshes every 300000 ms.
    void start();
    void stop();

    // A copy of the library from the server list, or an empty one.
    ServerRepo getRepo(const QString &repo_id) const;
    const std::vector<ServerRepo> &serverRepos() const { return server_repos_; }
    const std::vector<LocalRepo> &localRepos() const { return local_repos_; }
    // Rereads the daemon's libraries; on failure the old list stays.
    void refreshLocalRepoList();

    // Remembers a sub-folder library (nothing for other libraries).
    void saveSyncedSubfolder(const ServerRepo &repo);
    // Forgets one; refreshSuccess when it left the server list.
    void removeSyncedSubfolder(const QString &repo_id);

    // Opens a file (or, with a trailing "/", a folder) of a library: from
    // its synced folder, else from the server (download helper, owned by
    // `parent`), else a warning box.
    void openLocalFile(const QString &repo_id, const QString &path, QWidget *parent = nullptr);
    // Opens a folder of a library: its synced folder, else the cloud file
    // browser, else a warning box.
    void openFolder(const QString &repo_id, const QString &path);

    // Deletes the account's cached copies that were not edited, with their
    // index rows; the copies at the local paths in `in_use` stay.
    void removeCloudFileBrowserCache(const Account &account,
                                     const QSet<QString> &in_use = QSet<QString>());
    // Unsyncs the libraries of `account`'s server and deletes their folders
    // and the account's cached files, then reports the wipe with the
    // account's token and, when it is still current, ends its login.
    void wipeLocalFiles(const Account &account);

public Q_SLOTS:
    void refresh();
    void refresh(bool force);

Q_SIGNALS:
    void refreshSuccess(const std::vector<ServerRepo> &repos);
    void refreshFailed(const ApiError &error);

private Q_SLOTS:
    void onRefreshSuccess(const std::vector<ServerRepo> &repos);
    void onRefreshFailed(const ApiError &error);
    void onGetRequestSuccess(const ServerRepo &repo);
    void onGetRequestFailed(const ApiError &error);
    void onWiperDone();
    void onRemoteWipeReportSuccess();
    void onRemoteWipeReportFailed(const ApiError &error);
    void onAccountsChanged();

private:
    void openDatabase();
    void closeDatabase();
    // Runs one statement built by sqlite3_mprintf (takes `sql`).
    void execSql(char *sql);
    void startGetRequestFor(const QString &repo_id);
    // The head of the queue answered: the next is sent, or refreshSuccess.
    void finishGetRequest();
    void clearGetRequests();
    // Whether the account of the list request is the current, logged-in one.
    bool listAccountIsCurrent() const;
    // Drops the list request and its sub-folder library requests unheard.
    void dropRequests();
    void endWipe();
    // False when the daemon does not sync the library; else the library's
    // folder joined with `path` is opened, unless it exists and resolves,
    // links followed, outside that folder (a log line then).
    bool openFromSyncedFolder(const QString &repo_id, const QString &path);
    // With the library from the server list and a logged-in current account,
    // runs `open`; else the box of a missing library or a log line.
    bool openFromServer(const QString &repo_id, const QString &path,
                        const std::function<void(const Account &, const ServerRepo &)> &open);

    std::vector<ServerRepo> server_repos_;
    std::vector<LocalRepo> local_repos_;
    QList<SyncedSubfolder> synced_subfolders_;
    sqlite3 *db_ = nullptr;
    ListReposRequest *list_request_ = nullptr;
    // The account the list request was sent for.
    Account list_account_;
    QList<GetRepoRequest *> get_requests_;
    RemoteWipeReportRequest *wipe_report_ = nullptr;
    Account wipe_account_;
    QTimer *refresh_timer_;
    QTimer *retry_timer_;
    bool in_refresh_ = false;
    bool in_wipe_ = false;
};
