// The client's end of the file-manager extension: FinderSyncHost runs the
// extension's commands on the GUI thread and answers the two questions the
// listener thread asks directly (the watch set, the status of one path).
// Created and deleted on the GUI thread by the listener's start and stop.
//
// DESIGN
// - The watch set and the host's own RPC client live in a core shared with
//   the listener thread; one plain mutex (the watch-set mutex) guards both,
//   for a whole refresh, a status look-up and the client's replacement
//   after a daemon restart. The listener keeps the core alive for the
//   request at hand, so deleting the host never frees a client in use.
// - The new client after a restart connects before the mutex is taken, so
//   the listener waits only for the swap, never for the connection.
// - Commands: each names a local path; the host finds its library in the
//   watch set (mutex held only for that scan), the library's account, and
//   then asks the server without waiting. One request of each kind is held;
//   a new command of that kind releases the held one with deleteLater, so a
//   replaced request never reports. Results show in boxes and dialogs.
//
// - A path field without a zero byte, or with "." or ".." parts, is refused
//   ("[FinderSync] invalid path %s": status NONE, command dropped); so is a
//   path outside the watch set or whose library's account holds no token. A
//   lock success marks the daemon's lock state through the host's RPC client
//   under the watch-set mutex. The link dialogs and the share dialog open
//   parentless, deleted on close (the library tree runs the share dialog
//   modally); history pages open through AutoLoginService. The host's
//   destructor releases every held request.
#pragma once

#include "finder-sync/finder-sync-protocol.h"
#include "account.h"
#include "server-api/api-error.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

class GetFileLockInfoRequest;
class GetSharedLinkRequest;
class GetSmartLinkRequest;
class GetUploadLinkRequest;
class LockFileRequest;
class NimbrelRpcClient;

// The reason shown for a failed internal or upload link: by HTTP code and,
// for 403, the link kind ("upload link" or "internal link").
QString linkErrorMessage(int http_code, const QString &link_kind);

class FinderSyncCore
{
public:
    explicit FinderSyncCore(std::unique_ptr<NimbrelRpcClient> rpc);
    ~FinderSyncCore();

    // Refreshes the watch set from the daemon; an unreadable list leaves it
    // empty with "[FinderSync] update watch set failed".
    void updateWatchSet();
    // Refreshes, then returns the reply bytes with `header_size` zero bytes
    // left for the caller.
    QByteArray getWatchSet(int header_size, int max_entries);
    // The status of the path named by the request's repo_id and path
    // fields; PATH_STATUS_NONE on any failure or an invalid path.
    PathStatus getFileStatus(const QByteArray &request);
    // Replaces the RPC client.
    void replaceRpcClient(std::unique_ptr<NimbrelRpcClient> rpc);
    // The first library of the watch set whose worktree holds `path` (equal
    // to it, or followed in it by "/"): true with its id and worktree.
    bool findRepo(const QString &path, QString *repo_id, QString *worktree);
    // Runs `fn` with the RPC client under the watch-set mutex.
    template <typename Fn> auto withRpc(Fn fn)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return fn(rpc_.get());
    }

private:
    void updateWatchSetLocked();

    std::mutex mutex_;
    std::unique_ptr<NimbrelRpcClient> rpc_;
    std::vector<LocalRepo> watch_set_;
};

class FinderSyncHost : public QObject
{
    Q_OBJECT
public:
    explicit FinderSyncHost(QObject *parent = nullptr);
    ~FinderSyncHost() override;

    std::shared_ptr<FinderSyncCore> core() const { return core_; }
    QByteArray getWatchSet(int header_size, int max_entries)
    {
        return core_->getWatchSet(header_size, max_entries);
    }
    PathStatus getFileStatus(const QByteArray &request) { return core_->getFileStatus(request); }

    // The library that holds the full local `path`, its account and the
    // cleaned path inside it ("/" for the root); false when no library
    // holds it or its account is missing or logged out.
    bool lookUpFileInformation(const QString &path, QString *repo_id, Account *account,
                               QString *path_in_repo);

public Q_SLOTS:
    void onDaemonRestarted();
    void updateWatchSet();
    void doLockFile(const QString &path, bool lock);
    void doShareLink(const QString &path);
    void doInternalLink(const QString &path);
    void onShareLinkGenerated(const QString &link);
    void onShareLinkGeneratedFailed(const ApiError &error);
    void onLockFileSuccess();
    void doShowFileHistory(const QString &path);
    void doShowFileLockedBy(const QString &path);
    void onGetFileLockInfoSuccess(bool found, const QString &lock_owner);
    void onGetFileLockInfoFailed(const ApiError &error);
    void onGetSmartLinkSuccess(const QString &smart_link, const QString &protocol_link);
    void onGetSmartLinkFailed(const ApiError &error);
    void doShareToUser(const QString &path);
    void doShareToGroup(const QString &path);
    void doGetUploadLink(const QString &path);
    void onGetUploadLinkSuccess(const QString &upload_link);
    void onGetUploadLinkFailed(const ApiError &error);

private:
    // lookUpFileInformation, or the warning that drops the command.
    bool lookUpOrDrop(const QString &path, QString *repo_id, Account *account,
                      QString *path_in_repo);
    void privateShare(const QString &path, bool to_group);

    std::shared_ptr<FinderSyncCore> core_;
    GetSharedLinkRequest *get_shared_link_req_ = nullptr;
    GetSmartLinkRequest *get_smart_link_req_ = nullptr;
    LockFileRequest *lock_file_req_ = nullptr;
    GetFileLockInfoRequest *get_lock_info_req_ = nullptr;
    GetUploadLinkRequest *get_upload_link_req_ = nullptr;
};
