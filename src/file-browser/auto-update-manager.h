// The automatic upload of edited cached files: every copy the cloud file
// browser opened from the local file cache ("<data>/file-cache") is watched,
// and a save goes back to its library as a new version of the same file,
// based on the commit the copy was downloaded from; the user learns the
// outcome from a tray message. It also tells the file table which cached
// files of a folder are unchanged, uploading or different from the server,
// and clears the unmodified copies of an account (the current one at
// start-up, the one logged out at a log-out). One instance (instance()); GUI thread only, except
// the clean-up of "<data>/file-cache-tmp" on a thread of the global pool.
//
// DESIGN
// - A copy is watched (record + path in the watcher), uploading (record,
//   path out of the watcher), fetching its library after the upload, or
//   removed (record only in the queue of vanished copies, looked at again
//   5000 ms later, oldest first). The watcher follows the file, not the name:
//   an editor that saves by rename or by delete-then-write makes the copy
//   vanish, and the later check finds the new file.
// - A copy goes up as the account recorded with it (the one whose browser
//   opened it last: two accounts that share a library share its copies),
//   whichever account is current by then, and as the account manager holds
//   that account at the upload: a re-login's token, a new address. With no
//   usable token (logged out after a refusal, or the server answered 401)
//   the copy waits, the user is told once, and it goes up after the
//   re-login. A removed account's records are forgotten as at a log-out,
//   and a log-out leaves alone the copies another account has open.
// - A downloaded copy is watched from its index row, which holds the copy
//   as the download placed it: a save made before the watch began is an
//   edit and goes up. A download that fails or is cancelled watches the
//   copy that is still there again the same way.
// - The path is out of the watcher from the change event until the upload
//   and the library fetch after it have ended, so one save is one upload;
//   one update per copy runs at a time. A copy deleted while it goes up is
//   taken as removed and looked at again like any other.
// - inotify drops a path when its file is deleted or renamed away; every
//   event that leaves a copy watched adds its path again.
//   The time and size of the copy are taken when its upload starts; they,
//   not the copy's state when the answer comes, become the record and the
//   index row, so a save written meanwhile is uploaded once the path is
//   watched again instead of passing for uploaded.
// - After an upload the library's head commit becomes the copy's base. When
//   that fetch fails, the row keeps its earlier commit with the uploaded
//   file id, and the copy is watched again all the same.
// - Saves of a copy whose server file changed since the download are
//   ignored (the folder status keeps that set current); the copy keeps them
//   and shows as changed. The mark goes when the copy is watched, unwatched
//   or its row written, so that it never outlives what it was about.
// - After aboutToQuit, ending uploads change nothing.
//
// - The watcher is a QFileSystemWatcher (inotify). An upload goes with no
//   Retry/Skip prompt. Touches within 10 s of opening a picture or PDF file
//   are no edits (mac-image-files-work-around.h). cleanCachedFile (start,
//   log-out) cancels the downloads, forgets and unwatches the current
//   account's records, deletes its unedited copies and removes
//   "<data>/file-cache-tmp" (no link followed). Tests set the re-creation
//   delay and drive its checks, and step over the picture window with the
//   browser clock.
#pragma once

#include "account.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class ApiError;
class NimbDirent;
class ServerRepo;

class AutoUpdateManager : public QObject
{
    Q_OBJECT
public:
    struct WatchInfo {
        Account account;
        QString repo_id;
        // The file's path in the library, beginning with a slash.
        QString path;
        // The copy's modification time (ms since the epoch) and size as last
        // seen here.
        qint64 mtime = 0;
        qint64 fsize = 0;
        bool uploading = false;
    };

    static AutoUpdateManager *instance();

    AutoUpdateManager();
    ~AutoUpdateManager() override;

    // cleanCachedFile() for the current account; once the daemon answers.
    void start();
    // Cancels every download, forgets (and unwatches) the account's records,
    // those waiting for a re-creation check too, deletes its unmodified
    // cached copies with their index rows, and removes
    // "<data>/file-cache-tmp" on a pool thread. Called for the account that
    // logs out.
    void cleanCachedFile(const Account &account);
    // Watches the cached copy of (library, path) when it exists and is
    // neither watched nor waiting for its re-creation check; one that is
    // takes `account` as its opener.
    void watchCachedFile(const Account &account, const QString &repo_id, const QString &path);
    // The same with the copy's index row as the state last seen, for an
    // account still logged in: a copy that differs from its row goes up at
    // once. Nothing without a row or a copy.
    void watchFromRow(const Account &account, const QString &repo_id, const QString &path);
    // Forgets the copy's record and stops watching it.
    void removeWatch(const QString &local_path);
    // Watches the copy, as `account`'s, and uploads it as an edit: a
    // download kept it because it was edited while a newer version came.
    void uploadEditedCopy(const Account &account, const QString &repo_id, const QString &path);
    // Uploads a watched copy over its library file as the record's account,
    // based on the commit in the file index (none with
    // `ignore_cached_commit`). Nothing while an update of the copy runs.
    void uploadFile(const QString &local_path, bool ignore_cached_commit);
    // File name -> 0 (unchanged), 1 (uploading), 2 (changed here or on the
    // server) for the cached files of `parent_dir` still in `dirents`.
    QHash<QString, int> getFileStatusForDirectory(const QString &account_sig,
                                                  const QString &repo_id, const QString &parent_dir,
                                                  const QList<NimbDirent> &dirents);
    // Prints the records on standard output between two frame lines.
    void dumpCacheStatus();

    // The record of a copy, if any (tests and the browser).
    bool watchInfo(const QString &local_path, WatchInfo *info) const;
    bool isWatching(const QString &local_path) const;

    // Records of vanished copies waiting for their re-creation check.
    int pendingRecreateChecks() const { return int(removed_watches_.size()); }
    // Tests only: the delay of the re-creation check (5000 ms).
    void setRecreateCheckDelayMsForTests(int delay_ms) { recreate_check_delay_ms_ = delay_ms; }

Q_SIGNALS:
    // A new version of the library file went up from its cached copy.
    void fileUpdated(const QString &repo_id, const QString &path);

public Q_SLOTS:
    void onFileChanged(const QString &local_path);
    void onUpdateTaskFinished(bool success);
    void onGetRepoFailed(const ApiError &error);
    void onGetRepoSuccess(const ServerRepo &repo, QString repo_id, QString path,
                          QString account_sig, QString file_id, QString local_path);
    void checkFileRecreated();
    void systemShutDown();
    void onAccountsChanged();
    void onAccountReplaced(const Account &before, const Account &after);

private:
    // The copy as its upload read it at the start.
    struct UploadedState {
        qint64 mtime = 0;
        qint64 fsize = 0;
        QString base_commit_id;
        bool ignore_cached_commit = false;
    };
    // A copy whose upload found no usable token: the token the server
    // refused (empty: the account had none), and how it was to go up.
    struct AwaitingLogin {
        QString refused_token;
        bool ignore_cached_commit = false;
    };

    // Connects to the application's account manager, once per manager.
    void followAccounts();
    // The account manager's entry of `account` (same server and user) as it
    // is now; an empty Account when it has none.
    Account liveAccount(const Account &account) const;
    // Whether (library, path) is watched or queued for its check; each such
    // record takes `account` as its opener.
    bool takenByWatch(const Account &account, const QString &repo_id, const QString &path);
    // The copy waits for a new login of its account (tray message once),
    // still watched.
    void waitForLogin(const QString &local_path, const QString &refused_token,
                      bool ignore_cached_commit);
    void addPath(const QString &local_path);
    void removePath(const QString &local_path);
    void forgetAccount(const Account &account);
    // After an event that leaves the copy watched: its path in the watcher
    // again, or, with no file there, the removed state.
    void keepWatching(const QString &local_path);
    // The record of the copy goes to the queue of vanished copies, with its
    // check due in recreate_check_delay_ms_.
    void queueRecreateCheck(const QString &local_path);
    // Watches the copy again after its upload went up and, when it was saved
    // again meanwhile, takes that save as a change event.
    void watchAfterUpload(const QString &local_path);
    void onUploadFailed(const QString &local_path, const WatchInfo &info, int http_error,
                        const QString &error_string, const QString &folder);

    QFileSystemWatcher watcher_;
    QHash<QString, WatchInfo> watch_infos_;
    QList<WatchInfo> removed_watches_;
    QSet<QString> remote_changed_paths_;
    bool shutting_down_ = false;
    // By running upload task; then by copy while its library is fetched.
    QHash<const QObject *, UploadedState> uploads_;
    QHash<QString, UploadedState> fetching_;
    QHash<QString, AwaitingLogin> awaiting_login_;
    QPointer<QObject> followed_accounts_;
    int recreate_check_delay_ms_ = 5000;
};
