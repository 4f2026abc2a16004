// The data facade of the cloud file browser for the current account: folder
// listings through the listing cache, the file operations on the server
// (new folder, lock, rename, delete, share link, copy and move, sub-library),
// the library password cache, the local file cache (where a library file's
// copy lives and when it may be opened) and the transfer tasks of the
// browser. One object, made and deleted by the application object; answers
// come as its signals, each naming the library it concerns. Requests are
// owned here and released once they reported. GUI thread only.
//
// DESIGN
// - Listings and file operations may overlap freely; their answers are told
//   apart by library id and, for listings, by the listed folder. The
//   listing cache changes only after a success.
// - One copy or move runs at a time in the whole application. Within one
//   library it is one synchronous batch; across libraries an asynchronous
//   batch the server runs as a task, asked for its progress once a second,
//   with at most one progress query outstanding (a slow server would
//   otherwise answer success twice for one task). A server without the batch
//   task (404) gets one task per entry, in ascending order of name. An
//   answer that belongs to an earlier task is dropped.
// - Listing entries whose names would name another path than their row
//   ("", ".", "..", a "/" or NUL inside) are dropped before they are cached
//   or shown, so a rename or delete never hits another file.
// - The caches are reached through their instance() at each use, never
//   kept: a test's fresh process singletons replace them.
// - The local copy of (library, path) is "<data>/file-cache/<id>/<path>".
//   Library ids and paths come from servers and links: an id or path that
//   could leave that folder has no local copy (the empty path), so nothing
//   outside the cache folder is read, written or deleted through it.
//
// - Listing signals carry the folder; DataManagerNotify relays the eleven
//   success signals of one library (copies and moves by their destination);
//   failures name no library and reach every listener. A finished download is
//   recorded in the file cache (head commit, or an empty one when the library
//   fetch fails) and watched; a finished upload expires its folder's listing;
//   a row names the file id the download link carried. A local folder uploads
//   as a folder task; a path that does not exist is a file upload (it fails).
//   Every task made here is cancelled when the data manager announces its
//   end.
#pragma once

#include "account.h"
#include "server-api/api-error.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CreateSubrepoRequest;
class FileDownloadTask;
class FileUploadMultipleTask;
class FileUploadTask;
class GetRepoRequest;
class NimbrelApiRequest;
class QTimer;
class AsyncCopyAndMoveOneItemRequest;
class QueryAsyncOperationProgress;

class DataManager : public QObject
{
    Q_OBJECT
public:
    struct PasswordEntry {
        // Milliseconds since the epoch (fileBrowserNowMs).
        qint64 expiry = 0;
        QString password;
    };
    // The passwords of encrypted libraries the user typed in the browser, by
    // library id, each counted for 1800000 ms; never removed.
    static QHash<QString, PasswordEntry> passwords_cache_;

    DataManager();
    // Emits aboutToDestroy (tasks made here cancel on it), then releases every
    // request it still holds.
    ~DataManager() override;

    // Follows the account manager's current account from now on.
    void start();

    // Appends the cached listing of the folder (less than a minute old) to
    // *dirents, sets *readonly and answers true; else false, both untouched.
    bool getDirents(const QString &repo_id, const QString &path, QList<NimbDirent> *dirents,
                    bool *readonly);
    // Lists the folder on the server: getDirentsSuccess (after caching) or
    // getDirentsFailed, both naming the library and the folder.
    void getDirentsFromServer(const QString &repo_id, const QString &path);
    void createDirectory(const QString &repo_id, const QString &path);
    void lockFile(const QString &repo_id, const QString &path, bool lock);
    void renameDirent(const QString &repo_id, const QString &path, const QString &new_name,
                      bool is_file);
    void removeDirent(const QString &repo_id, const QString &path, bool is_file);
    void removeDirents(const QString &repo_id, const QString &parent_path,
                       const QStringList &names);
    // The first share link of the entry, asked with the account current at
    // the call; the path travels percent-encoded ("/" too) and comes back so.
    void shareDirent(const QString &repo_id, const QString &path, bool is_file);
    // `items`: entry name -> 1 for a folder, 0 for a file. While another copy
    // or move runs: a warning box, nothing sent, no signal.
    void copyDirents(const QString &src_repo_id, const QString &src_dir,
                     const QMap<QString, int> &items, const QString &dst_repo_id,
                     const QString &dst_dir);
    void moveDirents(const QString &src_repo_id, const QString &src_dir,
                     const QMap<QString, int> &items, const QString &dst_repo_id,
                     const QString &dst_dir);
    // A copy or move runs (a new one would be refused).
    bool transferInProgress() const { return in_progress_; }
    // A library made of the folder `path` ("/docs/" as "/docs"); the answer
    // carries the new library marked as a sub-library of `repo_id`.
    void createSubrepo(const QString &name, const QString &repo_id, const QString &path);

    // Drops the cached listing of the entry's folder, and of the entry itself
    // unless it is a file.
    void removeDirentsCache(const QString &repo_id, const QString &path, bool is_file);
    bool isRepoPasswordSet(const QString &repo_id) const;
    void setRepoPasswordSet(const QString &repo_id, const QString &password);

    // "<data dir>/file-cache/<repo_id>/<path>", whether or not a file is
    // there; "" (no copy) for an id that is empty, "." or "..", or holds "/"
    // or NUL, and for a path with a "." or ".." part or a NUL.
    static QString getLocalCacheFilePath(const QString &repo_id, const QString &path);
    // "<data dir>/file-cache/<repo_id>"; "" for such an id.
    QString getRepoCacheFolder(const QString &repo_id) const;
    // The cached copy of (library, path) when it may be opened for the
    // server's version `file_id`: the same id, or edited locally since it
    // was cached; else (no copy, no row, or an unedited older version) "".
    QString getLocalCachedFile(const QString &repo_id, const QString &path,
                               const QString &file_id) const;
    // The download of the file into its local copy: the transfer manager's
    // task of (library, path) when one is queued or running, else a new one.
    // A successful end records the copy in the file index; every end has
    // the automatic upload watch the copy there (watchCachedFile).
    FileDownloadTask *createDownloadTask(const QString &repo_id, const QString &path);
    // Whether the library fetch after a download of (library, path) is still
    // out: the copy's row gets its base commit when it answers.
    bool isFetchingBaseOf(const QString &repo_id, const QString &path) const;
    // A download to a path the user chose; not recorded in the index.
    FileDownloadTask *createSaveAsTask(const QString &repo_id, const QString &path,
                                       const QString &local_path);
    // The upload of one local file, or of one local folder with what it
    // holds, into `parent_dir` (not started); a successful one expires the
    // folder's cached listing. A path that does not exist is a file upload
    // (it fails with "File does not exist"). A folder upload ignores
    // `commit_id` and `overwrite`.
    FileUploadTask *createUploadTask(const QString &repo_id, const QString &parent_dir,
                                     const QString &local_path, const QString &commit_id,
                                     const QString &name, bool overwrite);
    // The same, sent as `account` (a cached copy goes up as the account
    // that opened it, whichever is current).
    FileUploadTask *createUploadTask(const Account &account, const QString &repo_id,
                                     const QString &parent_dir, const QString &local_path,
                                     const QString &commit_id, const QString &name, bool overwrite);
    // The upload of the files `names` of the local folder `local_path` into
    // `parent_dir` (not started), ending as createUploadTask's does.
    FileUploadMultipleTask *createUploadMultipleTask(const QString &repo_id,
                                                     const QString &parent_dir,
                                                     const QString &local_path,
                                                     const QStringList &names, bool overwrite);

Q_SIGNALS:
    void aboutToDestroy();
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents, const QString &repo_id,
                           const QString &path);
    void getDirentsFailed(const ApiError &error, const QString &repo_id, const QString &path);
    void createDirectorySuccess(const QString &path, const QString &repo_id);
    void createDirectoryFailed(const ApiError &error);
    void lockFileSuccess(const QString &path, bool lock, const QString &repo_id);
    void lockFileFailed(const ApiError &error);
    void renameDirentSuccess(const QString &path, const QString &new_name, const QString &repo_id);
    void renameDirentFailed(const ApiError &error);
    void removeDirentSuccess(const QString &path, const QString &repo_id);
    void removeDirentFailed(const ApiError &error);
    void removeDirentsSuccess(const QString &parent_path, const QStringList &names,
                              const QString &repo_id);
    void removeDirentsFailed(const ApiError &error);
    void sigShareDirentSuccess(const QString &link, const QString &repo_id, const QString &path);
    void shareDirentFailed(const ApiError &error);
    void copyDirentsSuccess(const QString &dst_repo_id);
    void copyDirentsFailed(const ApiError &error);
    void moveDirentsSuccess(const QString &dst_repo_id);
    void moveDirentsFailed(const ApiError &error);
    void createSubrepoSuccess(const ServerRepo &repo, const QString &repo_id);
    void createSubrepoFailed(const ApiError &error);

public Q_SLOTS:
    void onFileUploadFinished(bool success);
    void onFileDownloadFinished(bool success);
    // The library fetched after a download as the download's account: the
    // copy's row, written when the download ended with the copy as it was
    // placed, gets its head commit and that account (unless a newer
    // download's row replaced it), and the automatic upload watches the
    // copy from that row, so a save made meanwhile goes up.
    void onGetRepoSuccess(const ServerRepo &repo, const Account &account, QString repo_id,
                          QString path, QString file_id, QString local_path);
    // The fetch failed: the row keeps its empty commit, and the copy is
    // watched from it all the same.
    void onGetRepoFailed(const ApiError &error, const Account &account, QString repo_id,
                         QString path, QString file_id, QString local_path);

private Q_SLOTS:
    void onAccountChanged();
    void slotQueryAsyncOperaProgress();

private:
    // How a copy or move runs; the two differ only in requests, texts,
    // signals and the source listing a move expires.
    enum class Transfer { Copy, Move };

    template <typename Request> Request *track(Request *request);
    void forget(NimbrelApiRequest *request);
    // An upload made here: its end expires the folder's listing, and the
    // data manager's end cancels it.
    void watchUpload(FileUploadTask *task);
    // `expiry_mark`: the folder's listing-cache mark when it was asked for.
    void onGetDirentsSuccess(const QString &repo_id, const QString &path, quint64 expiry_mark,
                             bool readonly, const QList<NimbDirent> &dirents);

    void startTransfer(Transfer kind, const QString &src_repo_id, const QString &src_dir,
                       const QMap<QString, int> &items, const QString &dst_repo_id,
                       const QString &dst_dir);
    void onBatchTaskStarted(const QString &task_id);
    void onBatchTaskFailed(const ApiError &error);
    void asyncOneItemApi();
    void onOneItemTaskStarted(const QString &task_id);
    void onOneItemTaskFailed(const ApiError &error);
    void onProgressSuccess();
    void onProgressFailed(const ApiError &error);
    void dropProgressQuery();
    // The end of one transferred item (the whole operation in batch mode).
    void transferSucceeded(const QString &dst_repo_id);
    void transferFailed(const ApiError &error);
    void endTransfer();

    void onCreateSubrepoSuccess(const QString &sub_repo_id);
    void onCreateSubrepoRefreshSuccess(const ServerRepo &repo);
    void emitSubrepo(ServerRepo repo);

    // Fetches the library after a download of (library, path): its head
    // commit becomes the base of the copy's row.
    void recordDownload(const Account &account, const QString &repo_id, const QString &path,
                        const QString &file_id, const QString &local_path);
    // A download into a cached copy keeps the copy when it was edited
    // meanwhile (then sent up as the edit it is); a copy without a row is
    // moved aside (the user is told where), never replaced.
    void keepEditsOf(FileDownloadTask *task);

    Account account_;
    // By cached copy: the library fetches after its downloads still out.
    QHash<QString, int> fetching_base_;
    QPointer<CreateSubrepoRequest> create_subrepo_req_;
    QString create_subrepo_parent_repo_id_;
    QString create_subrepo_parent_path_;
    QPointer<GetRepoRequest> get_repo_req_;
    QList<NimbrelApiRequest *> reqs_;

    QMap<QString, int> transfer_items_;
    QString src_repo_id_;
    QString src_dir_;
    QString dst_repo_id_;
    QString dst_dir_;
    Transfer transfer_kind_ = Transfer::Copy;
    bool batch_mode_ = false;
    QString task_id_;
    QTimer *progress_timer_;
    QPointer<AsyncCopyAndMoveOneItemRequest> one_item_req_;
    // The one progress query outstanding, if any.
    QPointer<QueryAsyncOperationProgress> progress_query_;
    bool in_progress_ = false;
};
