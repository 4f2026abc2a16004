// The file browser's services as far as the client's core uses them before
// the file browser is written. GUI thread only.
#pragma once

#include "account-manager.h"
#include "account.h"
#include "configurator.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"
#include "utils/paths.h"

#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Stand-in until the file cache lands: its rows live in memory only (no
// "autoupdate-cache.db"), so a restart forgets every cached copy. Paths
// are keys in their normal form (normalizedLibraryPath), as everywhere a
// path inside a library is one.
class FileCache
{
public:
    struct CacheEntry {
        QString repo_id;
        QString path;
        QString account_sig;
        QString file_id;
        QString commit_id;
        // Milliseconds since the epoch and bytes, as the copy had them when
        // the row was written.
        qint64 nimbrel_mtime = 0;
        qint64 nimbrel_size = 0;
    };

    static FileCache *instance() { return processInstance<FileCache>(); }
    void start() {}

    // The row of (library, path), with size and modification time read from
    // the local copy now.
    void saveCachedFileId(const QString &repo_id, const QString &path, const QString &account_sig,
                          const QString &file_id, const QString &commit_id,
                          const QString &local_file_path)
    {
        removeCachedFile(repo_id, path);
        const QFileInfo info(local_file_path);
        rows_.append(CacheEntry{repo_id, normalizedLibraryPath(path), account_sig, file_id,
                                commit_id, info.lastModified().toMSecsSinceEpoch(), info.size()});
    }
    bool getCacheEntry(const QString &repo_id, const QString &path, CacheEntry *entry) const
    {
        const QString key = normalizedLibraryPath(path);
        for (const CacheEntry &row : rows_) {
            if (row.repo_id == repo_id && row.path == key) {
                *entry = row;
                return true;
            }
        }
        return false;
    }
    QList<CacheEntry> getAllCachedFiles() const { return rows_; }
    // Deletes the one row of (library, path): an edited copy of the same file
    // elsewhere keeps its row.
    void removeCachedFile(const QString &repo_id, const QString &path)
    {
        const QString key = normalizedLibraryPath(path);
        rows_.removeIf(
            [&](const CacheEntry &row) { return row.repo_id == repo_id && row.path == key; });
    }

private:
    QList<CacheEntry> rows_;
};

// Stand-in until the file browser's data layer lands: follows no account
// (each listing carries the current account's token at the time it is
// sent) and keeps no listing cache, so every listing goes to the server; a
// download runs for the current account, and nothing records a finished one
// in the file cache.
class DataManager : public QObject
{
    Q_OBJECT
public:
    DataManager() = default;
    void start() {}

    // The cached listing of (library, folder): with no cache, never.
    bool getDirents(const QString &repo_id, const QString &path, QList<NimbDirent> *dirents,
                    bool *readonly)
    {
        Q_UNUSED(repo_id);
        Q_UNUSED(path);
        Q_UNUSED(dirents);
        Q_UNUSED(readonly);
        return false;
    }
    // Lists the folder on the server; the answer comes as getDirentsSuccess
    // or getDirentsFailed with the library id.
    void getDirentsFromServer(const QString &repo_id, const QString &path)
    {
        auto *request =
            new GetDirentsRequest(nimbApplet->accountManager()->currentAccount(), repo_id, path);
        connect(
            request, &GetDirentsRequest::success, this,
            [this, request](bool readonly, const QList<NimbDirent> &dirents, const QString &id) {
                request->deleteLater();
                Q_EMIT getDirentsSuccess(readonly, dirents, id);
            });
        connect(request, &GetDirentsRequest::failed, this,
                [this, request](const ApiError &error, const QString &id) {
                    request->deleteLater();
                    Q_EMIT getDirentsFailed(error, id);
                });
        connect(request, qOverload<const ApiError &>(&NimbrelApiRequest::failed), this,
                [this, request, repo_id](const ApiError &error) {
                    request->deleteLater();
                    Q_EMIT getDirentsFailed(error, repo_id);
                });
        request->send();
    }

    // <data folder>/file-cache/<library id>/<path>; the file need not exist.
    static QString getLocalCacheFilePath(const QString &repo_id, const QString &path)
    {
        return pathJoin(nimbApplet->configurator()->nimbrelDir(), "file-cache", repo_id,
                        normalizedLibraryPath(path));
    }
    // The cached copy of (library, path) when it may be opened for the
    // server's version `file_id`: the same id, or edited locally since it
    // was cached; else (no copy, no row, or an unedited older version) "".
    QString getLocalCachedFile(const QString &repo_id, const QString &path,
                               const QString &file_id) const
    {
        const QString local = getLocalCacheFilePath(repo_id, path);
        const QFileInfo info(local);
        FileCache::CacheEntry row;
        if (!info.exists() || !FileCache::instance()->getCacheEntry(repo_id, path, &row))
            return QString();
        if (row.file_id == file_id)
            return local;
        // An edited copy is opened even when the server has a newer version.
        if (info.lastModified().toMSecsSinceEpoch() != row.nimbrel_mtime ||
            info.size() != row.nimbrel_size)
            return local;
        return QString();
    }
    FileDownloadTask *createDownloadTask(const QString &repo_id, const QString &path)
    {
        return TransferManager::instance()->addDownloadTask(
            nimbApplet->accountManager()->currentAccount(), repo_id, path,
            getLocalCacheFilePath(repo_id, path), false);
    }

Q_SIGNALS:
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents, const QString &repo_id);
    void getDirentsFailed(const ApiError &error, const QString &repo_id);
};

// Stand-in until the file browser window lands: relays the data manager's
// listing answers for one library only; the other operations it will relay
// do not exist yet.
class DataManagerNotify : public QObject
{
    Q_OBJECT
public:
    explicit DataManagerNotify(const QString &repo_id)
        : data_mgr_(nimbApplet->dataManager()), repo_id_(repo_id)
    {
        connect(data_mgr_, &DataManager::getDirentsSuccess, this,
                &DataManagerNotify::onGetDirentsSuccess);
        connect(data_mgr_, &DataManager::getDirentsFailed, this,
                &DataManagerNotify::onGetDirentsFailed);
    }

Q_SIGNALS:
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents);
    void getDirentsFailed(const ApiError &error);

private Q_SLOTS:
    void onGetDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents,
                             const QString &repo_id)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsSuccess(readonly, dirents);
    }
    void onGetDirentsFailed(const ApiError &error, const QString &repo_id)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsFailed(error);
    }

private:
    DataManager *data_mgr_;
    QString repo_id_;
};

// Stand-in until the automatic upload lands: only remembers which cached
// files were opened; no change event is filtered yet.
class MacImageFilesWorkAround
{
public:
    static MacImageFilesWorkAround *instance()
    {
        return processInstance<MacImageFilesWorkAround>();
    }
    void fileOpened(const QString &path) { opened_.append(path); }
    const QStringList &openedFiles() const { return opened_; }

private:
    QStringList opened_;
};

// What the stand-ins below were asked to clean or close, oldest first, so
// tests can see the order of an account's logout.
inline QStringList &pendingFileBrowserCalls()
{
    static QStringList calls;
    return calls;
}

// Stand-in until the file browser lands: opens no window; each request is
// kept as (library id, folder) so that the caller's choice can be seen.
// With no window open there is none of an account to close.
class FileBrowserManager
{
public:
    static FileBrowserManager *getInstance() { return processInstance<FileBrowserManager>(); }
    void openOrActivateDialog(const Account &account, const ServerRepo &repo, const QString &path)
    {
        Q_UNUSED(account);
        requests_.append(repo.id + " " + path);
    }
    const QStringList &requests() const { return requests_; }
    void closeAllDialogByAccount(const Account &account)
    {
        pendingFileBrowserCalls() << "closeAllDialogByAccount " + account.username;
    }

private:
    QStringList requests_;
};

// Stand-in until the automatic upload lands: cleans and watches nothing, so
// its cache dump has nothing to write and only records the call.
class AutoUpdateManager
{
public:
    static AutoUpdateManager *instance() { return processInstance<AutoUpdateManager>(); }
    void start() {}
    void cleanCachedFile() { pendingFileBrowserCalls() << "cleanCachedFile"; }
    void dumpCacheStatus() { pendingFileBrowserCalls() << "dumpCacheStatus"; }
};
