// The client's typed way into the daemon: one method per remote call on the
// daemon's socket "nimbrel.sock" in the data folder, over two connections
// (the main service, and the threaded one that serves the commit diff).
// Methods never show a message or throw: they return 0 or a non-negative
// value (true) on success and -1 (false) on failure, hand error texts back
// through QString* where callers need them, and free everything the RPC
// library returns, except the JSON of getSyncNotification.
//
// Threads: an instance's main connection is used from one thread at a time
// (its owner's); getCommitDiff may run on another thread at the same time,
// since it uses the threaded connection under the instance's mutex. A
// client connects once: after a daemon restart its owner builds a new one.
// Every call gives up after the RPC library's call time-out (a stopped or
// deadlocked daemon) with the call's failure result; the next call connects
// again.
//
// The lowest part of the client's core: it knows the daemon's socket path and
// an error sink, handed in by its owner, and nothing of the application
// object or the folders. It does use two records of the layers above: the
// account (account.h), which the account lookup answers and a listed library
// carries, and the server API's commit details, which getCommitDetails
// fills.
//
// A connect makes 22 attempts half a second apart. The owner also hands in the
// account lookup of listLocalRepos. Each owner (application object, poller,
// file-manager host, probe) has its own instance; owners other than the probe
// get theirs from NimbrelApplet::newRpcClient().
#pragma once

#include "account.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <jansson.h>

#include <functional>
#include <vector>

class CloneTask;
class CommitDetails;
class LocalRepo;
class SyncError;
typedef struct _BramixClient BramixClient;

class NimbrelRpcClient : public QObject
{
    Q_OBJECT
public:
    // Where connectDaemon(true) reports that the daemon never answered (the
    // application object's fatal-error exit).
    using ErrorSink = std::function<void(const QString &message)>;
    // The account a library belongs to, which listLocalRepos gives each
    // library (the account manager's lookup; it may call back into `rpc`).
    using AccountLookup = std::function<Account(const QString &repo_id, NimbrelRpcClient *rpc)>;

    // A client of the daemon listening on `socket_path`; not connected. An
    // empty sink or lookup drops the report or leaves the accounts empty.
    explicit NimbrelRpcClient(const QString &socket_path, ErrorSink error_sink = ErrorSink(),
                              AccountLookup account_lookup = AccountLookup());
    ~NimbrelRpcClient() override;

    // Opens both connections, trying `attempts` times half a second apart
    // (22: blocking the caller for up to 11 s). False when the daemon never
    // answered; then, with `exit_on_failure`, the message goes to the error
    // sink.
    bool connectDaemon(bool exit_on_failure = false, int attempts = 22);
    // True once connectDaemon succeeded; never cleared.
    bool isConnected() const { return connected_; }

    // Libraries. listLocalRepos replaces *repos (and gives each its account);
    // getLocalRepo also reads the library's sync state.
    int listLocalRepos(std::vector<LocalRepo> *repos);
    int getLocalRepo(const QString &repo_id, LocalRepo *repo);
    bool hasLocalRepo(const QString &repo_id);
    void getSyncStatus(LocalRepo &repo);
    int getRepoTransferInfo(const QString &repo_id, int *rate, int *percent,
                            QString *rt_state = nullptr);
    int getRepoProperty(const QString &repo_id, const QString &key, QString *value);
    int setRepoProperty(const QString &repo_id, const QString &key, const QString &value);
    void setRepoAutoSync(const QString &repo_id, bool auto_sync);
    int setRepoToken(const QString &repo_id, const QString &token);
    int unsync(const QString &repo_id);
    void syncRepoImmediately(const QString &repo_id);
    int getRepoFileStatus(const QString &repo_id, const QString &path, bool is_dir,
                          QString *status);
    int markFileLockState(const QString &repo_id, const QString &path, bool lock);
    // True with *details filled; false leaves it untouched.
    bool getCommitDiff(const QString &repo_id, const QString &previous_commit_id,
                       const QString &commit_id, CommitDetails *details);

    // Creating libraries.
    int downloadRepo(const QString &id, int repo_version, const QString &name, const QString &wt,
                     const QString &token, const QString &passwd, const QString &magic,
                     const QString &email, const QString &random_key, int enc_version,
                     const QString &more_info, QString *error);
    int cloneRepo(const QString &id, int repo_version, const QString &name, const QString &wt,
                  const QString &token, const QString &passwd, const QString &magic,
                  const QString &email, const QString &random_key, int enc_version,
                  const QString &more_info, QString *error);
    int checkPathForClone(const QString &path, QString *error);
    int generateMagicAndRandomKey(int enc_version, const QString &repo_id, const QString &passwd,
                                  const QString &pwd_hash_algo, const QString &pwd_hash_params,
                                  QString *magic, QString *pwd_hash, QString *random_key,
                                  QString *salt);
    int getCloneTasks(std::vector<CloneTask> *tasks);
    int getCloneTasksCount(int *count);
    int cancelCloneTask(const QString &repo_id, QString *error);
    int removeCloneTask(const QString &repo_id, QString *error);

    // Accounts and servers.
    int unsyncReposByAccount(const QUrl &server_addr, const QString &email, QString *error);
    int removeSyncTokensByAccount(const QUrl &server_addr, const QString &email, QString *error);
    int updateReposServerHost(const QUrl &old_server_url, const QUrl &new_server_url,
                              QString *error);
    bool setServerProperty(const QUrl &server_url, const QString &key, const QString &value);

    // Settings and rates. nimbrelGetConfig gives a null string for a key the
    // daemon never stored.
    int nimbrelGetConfig(const QString &key, QString *value);
    int nimbrelGetConfigInt(const QString &key, int *value);
    int nimbrelSetConfig(const QString &key, const QString &value);
    int nimbrelSetConfigInt(const QString &key, int value);
    int setAutoSync(bool auto_sync);
    int setUploadRateLimit(int limit);
    int setDownloadRateLimit(int limit);
    int getUploadRate(int *rate);
    int getDownloadRate(int *rate);

    // Sync errors and notifications. getSyncNotification hands the message
    // to the caller, who releases it with json_decref; false when the queue
    // is empty or the call failed.
    bool getSyncErrors(std::vector<SyncError> *errors, int offset = 0, int limit = 50);
    bool deleteFileAsyncErrorById(int id);
    bool getSyncNotification(json_t **message);
    bool addDelConfirmation(const QString &confirmation_id, bool resync);

private:
    // One of the int calls that report a negative result with an error
    // text (or "Unknown error" when none came).
    int callIntWithErrorText(const char *fname, const QString &arg1, const QString &arg2, int nargs,
                             QString *error);
    int setRateLimit(const char *fname, int limit);
    int getRate(const char *fname, int *rate);
    int createRepo(const char *fname, const QString &id, int repo_version, const QString &name,
                   const QString &wt, const QString &token, const QString &passwd,
                   const QString &magic, const QString &email, const QString &random_key,
                   int enc_version, const QString &more_info, QString *error);

    const QString socket_path_;
    const ErrorSink error_sink_;
    const AccountLookup account_lookup_;
    bool connected_;
    QMutex threaded_mutex_;
    BramixClient *main_client_;
    BramixClient *threaded_client_;
};
