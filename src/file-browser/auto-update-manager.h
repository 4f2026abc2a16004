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
// HOW A WATCH STARTS: one door, watch(), reached through watchCachedFile
// (and reuploadCachedFile, which then sends the copy replacing the server's
// version). Every path that opens, places or keeps a copy goes through it:
// the browser's double click and Retry Upload, every download's end (done,
// kept, failed, cancelled), the download helper (search results, starred
// files, activity events, open-file links, a local copy opened), the start
// and every login. Its rules:
// - A watch starts from the copy's index row: the time and size the
//   download placed (or the last upload read). Any difference of the file
//   from that is an edit and goes up, however and whenever the copy came
//   to be watched; a copy already watched is compared with its row again.
//   A copy without a row, or without a file, is not watched.
// - A record names its account (server and user), never holds a copy of
//   it. The address and the token are the account manager's when the
//   upload is made; an address change renames the records and the rows,
//   and an opener that still names the old address (a window opened
//   before the change) is taken for the account at its new one. A record
//   is forgotten only when its account logs out or is removed; an edited
//   copy of a removed account is never dropped without a word: the user is
//   told, and the copy stays where it is.
// - At start and after every login a pass goes over the rows of each
//   account logged in (anew): each copy goes through the door, so one whose
//   file differs from its row goes up (or is skipped as a watch would skip
//   it), and a path that failed to watch still loses nothing. The row
//   records what went up, so no pass sends the same bytes twice, and an
//   upload is based on the row's commit as a watch's is; while the library
//   fetch after a download is to give that commit, an edit waits for it.
//
// DESIGN
// - A copy is watched (record + path in the watcher), uploading (record,
//   path out of the watcher), fetching its library after the upload, or
//   removed (record only in the queue of vanished copies, looked at again
//   5000 ms later, oldest first). The watcher follows the file, not the name:
//   an editor that saves by rename or by delete-then-write makes the copy
//   vanish, and the later check finds the new file.
// - A copy goes up as the account that opened it last (two accounts that
//   share a library share its copies), whichever account is current by
//   then. With no usable token (logged out, or the server refused the token
//   and the account holds no other) the copy waits, the user is told once,
//   and it goes up after the login; a refused token the account has already
//   replaced by a new login is retried at once. A log-out leaves alone the
//   copies another account has open.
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
#include <QUrl>

#include <utility>

class ApiError;
class NimbDirent;
class ServerRepo;

class AutoUpdateManager : public QObject
{
    Q_OBJECT
public:
    // An account of the account manager by its server and user name; the
    // rest (token, server details) is read from the manager when used.
    struct AccountName {
        QUrl serverUrl;
        QString username;
        static AccountName of(const Account &account)
        {
            return AccountName{account.serverUrl, account.username};
        }
        bool operator==(const AccountName &other) const
        {
            return serverUrl == other.serverUrl && username == other.username;
        }
        bool operator!=(const AccountName &other) const { return !(*this == other); }
    };
    struct WatchInfo {
        AccountName account;
        QString repo_id;
        // The file's path in the library, beginning with a slash.
        QString path;
        // The copy's modification time (ms since the epoch) and size as last
        // seen here: its row's, from the watch's start on.
        qint64 mtime = 0;
        qint64 fsize = 0;
        bool uploading = false;
    };

    static AutoUpdateManager *instance();

    AutoUpdateManager();
    ~AutoUpdateManager() override;

    // cleanCachedFile() for the current account, then the pass over the
    // rows of every account logged in; once the daemon answers.
    void start();
    // Cancels every download, forgets (and unwatches) the account's records,
    // those waiting for a re-creation check too, deletes its unmodified
    // cached copies with their index rows, and removes
    // "<data>/file-cache-tmp" on a pool thread. Called for the account that
    // logs out.
    void cleanCachedFile(const Account &account);
    // The door (see above): watches the cached copy of (library, path) from
    // its row, or takes a copy already watched, or waiting for its
    // re-creation check, as `account`'s; a copy that differs from its row
    // goes up. True when the copy is watched now (not for a copy without a
    // row or file, one being replaced, or an account logged out or gone).
    bool watchCachedFile(const Account &account, const QString &repo_id, const QString &path);
    // Retry Upload: the door without its upload of an edit, then the copy
    // goes up with no parent commit, replacing the server's version. False
    // (nothing sent) when the copy cannot be watched now.
    bool reuploadCachedFile(const Account &account, const QString &repo_id, const QString &path);
    // Forgets the copy's record and stops watching it.
    void removeWatch(const QString &local_path);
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

    // The one function that starts or refreshes a watch (the door); with
    // `send_edit`, a copy that differs from its row goes up.
    bool watch(const Account &account, const QString &repo_id, const QString &path, bool send_edit);
    // Each row of `account` goes through the door.
    void passOverRows(const Account &account);
    // Connects to the application's account manager, once per manager, and
    // notes the tokens its accounts hold.
    void followAccounts();
    // The account manager's entry of the account named (or of the one it
    // was renamed to) as it is now; an empty Account when it has none.
    Account liveAccount(const AccountName &name) const;
    // The copy waits for a new login of its account (tray message once),
    // still watched.
    void waitForLogin(const QString &local_path, const QString &refused_token,
                      bool ignore_cached_commit);
    void addPath(const QString &local_path);
    void removePath(const QString &local_path);
    // By value: a caller may name a record's own account, which this erases.
    void forgetAccount(AccountName account);
    // The account is gone: the user hears of each of its copies that holds
    // an edit not uploaded, then its records are forgotten.
    void forgetRemovedAccount(AccountName account);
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
    // Accounts whose address changed while the manager ran: old -> new.
    QList<std::pair<AccountName, AccountName>> renamed_;
    // The token each account held when last seen: a new one is a login.
    QList<std::pair<AccountName, QString>> tokens_seen_;
    int recreate_check_delay_ms_ = 5000;
};
