/*
 * Carries typed calls to the daemon over two connections and turns the answers into plain values.
 * connectDaemon must succeed first, since it fills both connection pointers, which start as null.
 * A typical method then makes a named call with type and value pairs, checks the Error it passed
 * in, copies what it needs out of the returned records and lets local owner objects free them on
 * return. The calls share main_client_ without a lock, except getCommitDiff, which makes its call
 * on threaded_client_ under threaded_mutex_. Several public methods only pick a call name for a
 * shared private helper.
 */
#include "nimbrel-rpc-client.h"

#include "bramix.h"
#include "bramix-call.h"
#include "clone-task.h"
#include "local-repo.h"
#include "process-utils.h"
#include "record-props.h"
#include "repo.h"
#include "server-api/commit-details.h"
#include "sync-error.h"
#include "task.h"
#include "transfer-percent.h"

#include <QFile>
#include <QMutexLocker>

namespace
{

using bramix_call::Error;
using bramix_call::openConnection;
using bramix_call::String;
using bramix_call::Utf8;

const char kService[] = "nimbrel-rpcserver";
const char kThreadedService[] = "nimbrel-threaded-rpcserver";
const int kConnectRetryMs = 500;

// Owners of the records one call hands back.
struct Object {
    // Holds the one reference the call returned, so the struct must not be copied: a copy would
    // release the same reference twice.
    GObject *value;
    ~Object()
    {
        if (value)
            g_object_unref(value);
    }
};

struct ObjectList {
    GList *value;
    // An empty GList is a null pointer, which g_list_free_full accepts, so no check is needed
    // here. The records go away with the list, so values have to be built from them before the
    // owner leaves scope.
    ~ObjectList() { g_list_free_full(value, g_object_unref); }
};

// The library list call of the daemon's interface.
GList *nimbrel_get_repo_list(BramixClient *client, int start, int limit, GError **error)
{
    // The number after the error argument counts the type and value pairs that follow: here 2, for
    // start and limit. The pairs are variadic arguments, so the compiler checks neither their
    // count nor their types, and both must be kept in step by hand.
    return bramix_client_call__objlist(client, "nimbrel_get_repo_list", NIMBREL_TYPE_REPO, error, 2,
                                       "int", start, "int", limit);
}

} // namespace

NimbrelRpcClient::NimbrelRpcClient(const QString &socket_path, ErrorSink error_sink,
                                   AccountLookup account_lookup)
    : socket_path_(socket_path), error_sink_(std::move(error_sink)),
      account_lookup_(std::move(account_lookup)), connected_(false), main_client_(nullptr),
      threaded_client_(nullptr)
{
}

NimbrelRpcClient::~NimbrelRpcClient()
{
    // No lock is taken here, so a getCommitDiff on another thread must have returned before the
    // client is destroyed.
    bramix_free_client_with_pipe_transport(main_client_);
    bramix_free_client_with_pipe_transport(threaded_client_);
}

bool NimbrelRpcClient::connectDaemon(bool exit_on_failure, int attempts)
{
    // The counter goes up after a failed round, so one round runs even when attempts is 0. With
    // the default 22 there are 22 rounds and 21 pauses of 500 ms between them, which makes 10.5 s
    // of pauses when every round fails.
    for (int failures = 0;;) {
        bramix_free_client_with_pipe_transport(main_client_);
        main_client_ = openConnection(socket_path_, kService);
        if (main_client_) {
            // The mutex keeps a running getCommitDiff from using the threaded connection while it
            // is replaced. Its scope ends with this block, so it is not held during the pause
            // below.
            QMutexLocker lock(&threaded_mutex_);
            bramix_free_client_with_pipe_transport(threaded_client_);
            threaded_client_ = openConnection(socket_path_, kThreadedService);
            if (threaded_client_) {
                connected_ = true;
                qWarning("[Rpc Client] connected to daemon");
                return true;
            }
            // The two connections count as one: without the threaded one, the main one is given up
            // too. The null pointer keeps the next round or the destructor from freeing it a
            // second time.
            bramix_free_client_with_pipe_transport(main_client_);
            main_client_ = nullptr;
        }
        if (++failures >= attempts)
            break;
        msleep(kConnectRetryMs);
    }
    if (exit_on_failure && error_sink_)
        error_sink_(tr("internal error: failed to connect to daemon"));
    return false;
}

int NimbrelRpcClient::listLocalRepos(std::vector<LocalRepo> *repos)
{
    Error error;
    ObjectList list{nimbrel_get_repo_list(main_client_, 0, 0, error.out())};
    if (error) {
        qWarning("failed to get repo list: %s\n", error.text());
        return -1;
    }
    // Cleared only once the call has succeeded, so after -1 the caller still has its earlier list.
    // The new entries carry the default sync state; getSyncStatus has to be called for each one
    // that needs the real one.
    repos->clear();
    for (GList *ptr = list.value; ptr; ptr = ptr->next)
        repos->push_back(LocalRepo::fromGObject(static_cast<GObject *>(ptr->data)));
    // The list call is finished by now, so a lookup that calls back into this client does not
    // overlap it on the main connection.
    if (account_lookup_) {
        for (LocalRepo &repo : *repos)
            repo.account = account_lookup_(repo.id, this);
    }
    return 0;
}

int NimbrelRpcClient::getLocalRepo(const QString &repo_id, LocalRepo *repo)
{
    Error error;
    Object record{bramix_client_call__object(main_client_, "nimbrel_get_repo", NIMBREL_TYPE_REPO,
                                             error.out(), 1, "string", Utf8(repo_id).get())};
    // An answer without an error can still hold no record; both cases leave *repo untouched.
    if (error || !record.value)
        return -1;
    *repo = LocalRepo::fromGObject(record.value);
    // The outcome does not change the return value: a failed sync query shows up as
    // SYNC_STATE_UNKNOWN, or as SYNC_STATE_AUTO_SYNC_OFF when auto_sync is false, and the method
    // still returns 0.
    getSyncStatus(*repo);
    return 0;
}

bool NimbrelRpcClient::hasLocalRepo(const QString &repo_id)
{
    // Costs a full getLocalRepo, including its sync queries, and a failed call reads the same as a
    // missing library.
    LocalRepo repo;
    return getLocalRepo(repo_id, &repo) == 0;
}

void NimbrelRpcClient::getSyncStatus(LocalRepo &repo)
{
    // Returning here keeps sync_state and the texts as the caller passed them in; straight after
    // fromGObject that means SYNC_STATE_AUTO_SYNC_OFF with empty texts.
    if (repo.worktree_invalid) {
        qWarning("get a invalid worktree when getting sync status");
        return;
    }
    Error error;
    Object task{bramix_client_call__object(main_client_, "nimbrel_get_repo_sync_task",
                                           NIMBREL_TYPE_SYNC_TASK, error.out(), 1, "string",
                                           Utf8(repo.id).get())};
    if (error) {
        // The word "unknown" matches no case in setSyncState, so it reaches the last branch, which
        // logs it and sets SYNC_STATE_UNKNOWN. The 29 has no effect there, because the error id is
        // read only for "error".
        repo.setSyncState("unknown", 29);
        return;
    }
    if (!task.value) {
        repo.setSyncState("waiting for sync", 29);
        return;
    }
    const QString state = recordString(task.value, "state");
    repo.setSyncState(state, recordInt(task.value, "error", 29));
    // setSyncState keeps this state even when auto_sync is off, so such a transfer gets its
    // figures too. "committing" and "merging" also come through here; when no transfer task is
    // found, rate, percentage and phase keep their earlier values.
    if (repo.sync_state == LocalRepo::SYNC_STATE_IN_PROGRESS) {
        getRepoTransferInfo(repo.id, &repo.transfer_rate, &repo.transfer_percentage,
                            &repo.rt_state);
        // Must follow setSyncState, which has just set the text "uploading" and has_data_transfer
        // to true; in phase "fs" both are replaced. For a download in phase "fs" they stay as they
        // are.
        if (state == "uploading" && repo.rt_state == "fs") {
            repo.sync_state_str = tr("uploading file list");
            repo.has_data_transfer = false;
        }
    }
}

int NimbrelRpcClient::getRepoTransferInfo(const QString &repo_id, int *rate, int *percent,
                                          QString *rt_state)
{
    Error error;
    Object task{bramix_client_call__object(main_client_, "nimbrel_find_transfer_task",
                                           NIMBREL_TYPE_TASK, error.out(), 1, "string",
                                           Utf8(repo_id).get())};
    // The outputs are written only past this point, so a failure leaves them as they were. A null
    // output pointer skips that figure.
    if (error || !task.value)
        return -1;
    const qint64 done = recordInt64(task.value, "block_done");
    const qint64 total = recordInt64(task.value, "block_total");
    if (rate)
        *rate = recordInt(task.value, "rate");
    if (percent)
        *percent = transferPercent(done, total);
    // A null phase keeps the caller's text instead of clearing it, so a caller that reuses a
    // variable can still see the phase of an earlier call.
    const QString phase = recordString(task.value, "rt_state");
    if (rt_state && !phase.isNull())
        *rt_state = phase;
    return 0;
}

int NimbrelRpcClient::getRepoProperty(const QString &repo_id, const QString &key, QString *value)
{
    Error error;
    // The Utf8 temporaries live until the end of this whole declaration, so their pointers can be
    // used throughout the call. Do not store the get() pointer of a temporary in a variable.
    String result{bramix_client_call__string(main_client_, "nimbrel_get_repo_property", error.out(),
                                             2, "string", Utf8(repo_id).get(), "string",
                                             Utf8(key).get())};
    if (error)
        return -1;
    *value = result.text();
    return 0;
}

int NimbrelRpcClient::setRepoProperty(const QString &repo_id, const QString &key,
                                      const QString &value)
{
    Error error;
    const int ret = bramix_client_call__int(main_client_, "nimbrel_set_repo_property", error.out(),
                                            3, "string", Utf8(repo_id).get(), "string",
                                            Utf8(key).get(), "string", Utf8(value).get());
    return error ? -1 : ret;
}

void NimbrelRpcClient::setRepoAutoSync(const QString &repo_id, bool auto_sync)
{
    Error error; // dropped: the library list shows the state that took
    bramix_client_call__int(main_client_, "nimbrel_set_repo_property", error.out(), 3, "string",
                            Utf8(repo_id).get(), "string", "auto-sync", "string",
                            auto_sync ? "true" : "false");
}

int NimbrelRpcClient::setRepoToken(const QString &repo_id, const QString &token)
{
    Error error;
    const int ret =
        bramix_client_call__int(main_client_, "nimbrel_set_repo_token", error.out(), 2, "string",
                                Utf8(repo_id).get(), "string", Utf8(token).get());
    return error ? -1 : ret;
}

int NimbrelRpcClient::unsync(const QString &repo_id)
{
    Error error;
    return bramix_client_call__int(main_client_, "nimbrel_destroy_repo", error.out(), 1, "string",
                                   Utf8(repo_id).get());
}

void NimbrelRpcClient::syncRepoImmediately(const QString &repo_id)
{
    bramix_client_call__int(main_client_, "nimbrel_sync", nullptr, 2, "string", Utf8(repo_id).get(),
                            "string", nullptr);
}

int NimbrelRpcClient::getRepoFileStatus(const QString &repo_id, const QString &path, bool is_dir,
                                        QString *status)
{
    Error error;
    String result{bramix_client_call__string(main_client_, "nimbrel_get_path_sync_status",
                                             error.out(), 3, "string", Utf8(repo_id).get(),
                                             "string", Utf8(path).get(), "int", is_dir ? 1 : 0)};
    if (error) {
        qWarning("failed to get path status: %s\n", error.text());
        return -1;
    }
    *status = result.text();
    return 0;
}

int NimbrelRpcClient::markFileLockState(const QString &repo_id, const QString &path, bool lock)
{
    Error error;
    // The name picks one of two remote calls; both take the same two strings, so they share one
    // argument list. The integer result is dropped and the error alone decides.
    bramix_client_call__int(
        main_client_, lock ? "nimbrel_mark_file_locked" : "nimbrel_mark_file_unlocked", error.out(),
        2, "string", Utf8(repo_id).get(), "string", Utf8(path).get());
    if (error) {
        qWarning("failed to mark file lock state: %s\n", error.text());
        return -1;
    }
    return 0;
}

bool NimbrelRpcClient::getCommitDiff(const QString &repo_id, const QString &previous_commit_id,
                                     const QString &commit_id, CommitDetails *details)
{
    // Declared first, so it is released last: the lock covers the call, the conversion and the
    // freeing of the entries. Diffs asked for from several threads therefore run one after
    // another, and connectDaemon waits for a running one.
    QMutexLocker lock(&threaded_mutex_);
    Error error;
    ObjectList entries{bramix_client_call__objlist(
        threaded_client_, "nimbrel_diff", NIMBREL_TYPE_DIFF_ENTRY, error.out(), 4, "string",
        Utf8(repo_id).get(), "string", Utf8(previous_commit_id).get(), "string",
        Utf8(commit_id).get(), "int", 1)};
    if (error) {
        qWarning("failed to get changes in commit %.7s of repo %.7s",
                 previous_commit_id.toUtf8().constData(), repo_id.toUtf8().constData());
        return false;
    }
    *details = CommitDetails::fromObjList(entries.value);
    return true;
}

int NimbrelRpcClient::downloadRepo(const QString &id, int repo_version, const QString &name,
                                   const QString &wt, const QString &token, const QString &passwd,
                                   const QString &magic, const QString &email,
                                   const QString &random_key, int enc_version,
                                   const QString &more_info, QString *error)
{
    return createRepo("nimbrel_download", id, repo_version, name, wt, token, passwd, magic, email,
                      random_key, enc_version, more_info, error);
}

int NimbrelRpcClient::cloneRepo(const QString &id, int repo_version, const QString &name,
                                const QString &wt, const QString &token, const QString &passwd,
                                const QString &magic, const QString &email,
                                const QString &random_key, int enc_version,
                                const QString &more_info, QString *error)
{
    return createRepo("nimbrel_clone", id, repo_version, name, wt, token, passwd, magic, email,
                      random_key, enc_version, more_info, error);
}

int NimbrelRpcClient::createRepo(const char *fname, const QString &id, int repo_version,
                                 const QString &name, const QString &wt, const QString &token,
                                 const QString &passwd, const QString &magic, const QString &email,
                                 const QString &random_key, int enc_version,
                                 const QString &more_info, QString *error)
{
    Error err;
    // These 11 pairs must keep their order, which the compiler cannot check: exchanging two
    // strings, such as token and passwd, would still compile. The returned string is not handed
    // on; success is judged by the error alone.
    String ret{bramix_client_call__string(
        main_client_, fname, err.out(), 11, "string", Utf8(id).get(), "int", repo_version, "string",
        Utf8(name).get(), "string", Utf8(wt).get(), "string", Utf8(token).get(), "string",
        Utf8(passwd).get(), "string", Utf8(magic).get(), "string", Utf8(email).get(), "string",
        Utf8(random_key).get(), "int", enc_version, "string", Utf8(more_info).get())};
    if (err) {
        if (error)
            *error = err.message();
        return -1;
    }
    return 0;
}

int NimbrelRpcClient::checkPathForClone(const QString &path, QString *error)
{
    Error err;
    const int ret = bramix_client_call__int(main_client_, "nimbrel_check_path_for_clone", err.out(),
                                            1, "string", Utf8(path).get());
    // Both tests are needed: a nonzero result counts as a refusal of the path, and a failed call
    // counts as one even if ret is 0.
    if (ret == 0 && !err)
        return 0;
    if (error)
        *error = err.message();
    return -1;
}

int NimbrelRpcClient::generateMagicAndRandomKey(int enc_version, const QString &repo_id,
                                                const QString &passwd, const QString &pwd_hash_algo,
                                                const QString &pwd_hash_params, QString *magic,
                                                QString *pwd_hash, QString *random_key,
                                                QString *salt)
{
    Error error;
    Object info{bramix_client_call__object(main_client_, "nimbrel_generate_magic_and_random_key",
                                           NIMBREL_TYPE_ENCRYPTION_INFO, error.out(), 5, "int",
                                           enc_version, "string", Utf8(repo_id).get(), "string",
                                           Utf8(passwd).get(), "string", Utf8(pwd_hash_algo).get(),
                                           "string", Utf8(pwd_hash_params).get())};
    if (error || !info.value) {
        qWarning("failed to generate magic and random_key : %s\n", error.text());
        return -1;
    }
    *magic = recordString(info.value, "magic");
    *pwd_hash = recordString(info.value, "pwd_hash");
    *random_key = recordString(info.value, "random_key");
    // Only versions 3 and 4 deliver a salt. With enc_version 2, for example, *salt keeps what the
    // caller had in it and must not be taken for a new one.
    if (enc_version == 3 || enc_version == 4)
        *salt = recordString(info.value, "salt");
    return 0;
}

int NimbrelRpcClient::getCloneTasks(std::vector<CloneTask> *tasks)
{
    Error error;
    ObjectList list{bramix_client_call__objlist(main_client_, "nimbrel_get_clone_tasks",
                                                NIMBREL_TYPE_CLONE_TASK, error.out(), 0)};
    if (error)
        return -1;
    // Entries are added behind what *tasks already holds, unlike listLocalRepos, which clears
    // first; a caller that polls with the same vector must empty it itself.
    for (GList *ptr = list.value; ptr; ptr = ptr->next) {
        CloneTask task = CloneTask::fromGObject(static_cast<GObject *>(ptr->data));
        if (task.state == "fetch") {
            // A failed transfer lookup does not fail the list: the task stays in it with an empty
            // rt_state and zero counters. Each task in "fetch" costs one such extra call.
            Error ignored;
            Object transfer{bramix_client_call__object(main_client_, "nimbrel_find_transfer_task",
                                                       NIMBREL_TYPE_TASK, ignored.out(), 1,
                                                       "string", Utf8(task.repo_id).get())};
            if (transfer.value) {
                task.rt_state = recordString(transfer.value, "rt_state");
                // Only the counters of the current phase are read. A task in phase "data" with 30
                // of 120 blocks gets block_done 30 and block_total 120, while both fs_objects
                // counters stay 0; in phase "fs" it is the other way round.
                if (task.rt_state == "data") {
                    task.block_done = recordInt64(transfer.value, "block_done");
                    task.block_total = recordInt64(transfer.value, "block_total");
                } else if (task.rt_state == "fs") {
                    task.fs_objects_done = recordInt(transfer.value, "fs_objects_done");
                    task.fs_objects_total = recordInt(transfer.value, "fs_objects_total");
                }
            }
        }
        // Must come after the counters are filled, because the state text is made from them.
        task.translateStateInfo();
        tasks->push_back(task);
    }
    return 0;
}

int NimbrelRpcClient::getCloneTasksCount(int *count)
{
    Error error;
    ObjectList list{bramix_client_call__objlist(main_client_, "nimbrel_get_clone_tasks",
                                                NIMBREL_TYPE_CLONE_TASK, error.out(), 0)};
    if (error)
        return -1;
    if (count)
        *count = int(g_list_length(list.value));
    return 0;
}

int NimbrelRpcClient::callIntWithErrorText(const char *fname, const QString &arg1,
                                           const QString &arg2, int nargs, QString *error)
{
    Error err;
    // The number of arguments in a variadic call is fixed where it is written, so the two forms
    // are spelled out. Any nargs other than 1 sends both strings.
    const int ret =
        nargs == 1
            ? bramix_client_call__int(main_client_, fname, err.out(), 1, "string", Utf8(arg1).get())
            : bramix_client_call__int(main_client_, fname, err.out(), 2, "string", Utf8(arg1).get(),
                                      "string", Utf8(arg2).get());
    if (ret >= 0 && !err)
        return ret;
    if (error)
        *error = err ? err.message() : tr("Unknown error");
    // The result is always negative here. A daemon result of -2 without an error returns -2 with
    // the text "Unknown error"; a result of 0 with an error set returns -1 with that error's text.
    return ret < 0 ? ret : -1;
}

int NimbrelRpcClient::cancelCloneTask(const QString &repo_id, QString *error)
{
    return callIntWithErrorText("nimbrel_cancel_clone_task", repo_id, QString(), 1, error);
}

int NimbrelRpcClient::removeCloneTask(const QString &repo_id, QString *error)
{
    return callIntWithErrorText("nimbrel_remove_clone_task", repo_id, QString(), 1, error);
}

int NimbrelRpcClient::unsyncReposByAccount(const QUrl &server_addr, const QString &email,
                                           QString *error)
{
    return callIntWithErrorText("nimbrel_unsync_repos_by_account", server_addr.toString(), email, 2,
                                error);
}

int NimbrelRpcClient::removeSyncTokensByAccount(const QUrl &server_addr, const QString &email,
                                                QString *error)
{
    return callIntWithErrorText("nimbrel_remove_repo_tokens_by_account", server_addr.toString(),
                                email, 2, error);
}

int NimbrelRpcClient::updateReposServerHost(const QUrl &old_server_url, const QUrl &new_server_url,
                                            QString *error)
{
    return callIntWithErrorText("nimbrel_update_repos_server_host", old_server_url.toString(),
                                new_server_url.toString(), 2, error);
}

bool NimbrelRpcClient::setServerProperty(const QUrl &server_url, const QString &key,
                                         const QString &value)
{
    Error error;
    const QString url = server_url.toString();
    bramix_client_call__int(main_client_, "nimbrel_set_server_property", error.out(), 3, "string",
                            Utf8(url).get(), "string", Utf8(key).get(), "string",
                            Utf8(value).get());
    if (error) {
        qWarning("Unable to set server property %s %s", url.toUtf8().constData(),
                 key.toUtf8().constData());
        return false;
    }
    return true;
}

int NimbrelRpcClient::nimbrelGetConfig(const QString &key, QString *value)
{
    Error error;
    String result{bramix_client_call__string(main_client_, "nimbrel_get_config", error.out(), 1,
                                             "string", Utf8(key).get())};
    if (error)
        return -1;
    // A key never stored reads as a null string, apart from an empty value.
    *value = result.value ? result.text() : QString();
    return 0;
}

int NimbrelRpcClient::nimbrelGetConfigInt(const QString &key, int *value)
{
    Error error;
    // The result goes into *value even when the call failed, so callers may use it only after a
    // return value of 0.
    const int ret = bramix_client_call__int(main_client_, "nimbrel_get_config_int", error.out(), 1,
                                            "string", Utf8(key).get());
    *value = ret;
    return error ? -1 : 0;
}

int NimbrelRpcClient::nimbrelSetConfig(const QString &key, const QString &value)
{
    Error error;
    bramix_client_call__int(main_client_, "nimbrel_set_config", error.out(), 2, "string",
                            Utf8(key).get(), "string", Utf8(value).get());
    if (error) {
        qWarning("Unable to set config value %s", key.toUtf8().constData());
        return -1;
    }
    return 0;
}

int NimbrelRpcClient::nimbrelSetConfigInt(const QString &key, int value)
{
    Error error;
    bramix_client_call__int(main_client_, "nimbrel_set_config_int", error.out(), 2, "string",
                            Utf8(key).get(), "int", value);
    return error ? -1 : 0;
}

int NimbrelRpcClient::setAutoSync(bool auto_sync)
{
    Error error;
    // The setting is chosen by the call name and not by an argument, hence the count of 0 pairs.
    const int ret = bramix_client_call__int(
        main_client_, auto_sync ? "nimbrel_enable_auto_sync" : "nimbrel_disable_auto_sync",
        error.out(), 0);
    if (error)
        qWarning("failed to set auto_sync: %s\n", error.text());
    return ret;
}

int NimbrelRpcClient::setUploadRateLimit(int limit)
{
    return setRateLimit("nimbrel_set_upload_rate_limit", limit);
}

int NimbrelRpcClient::setDownloadRateLimit(int limit)
{
    return setRateLimit("nimbrel_set_download_rate_limit", limit);
}

int NimbrelRpcClient::setRateLimit(const char *fname, int limit)
{
    Error error;
    bramix_client_call__int(main_client_, fname, error.out(), 1, "int", limit);
    return error ? -1 : 0;
}

int NimbrelRpcClient::getUploadRate(int *rate)
{
    return getRate("nimbrel_get_upload_rate", rate);
}

int NimbrelRpcClient::getDownloadRate(int *rate)
{
    return getRate("nimbrel_get_download_rate", rate);
}

int NimbrelRpcClient::getRate(const char *fname, int *rate)
{
    Error error;
    // Success and rate are kept apart: the method returns 0 for success, and a rate of 0 is an
    // ordinary answer in *rate, which is left alone on failure.
    const int ret = bramix_client_call__int(main_client_, fname, error.out(), 0);
    if (error)
        return -1;
    *rate = ret;
    return 0;
}

bool NimbrelRpcClient::getSyncErrors(std::vector<SyncError> *errors, int offset, int limit)
{
    Error error;
    ObjectList list{bramix_client_call__objlist(main_client_, "nimbrel_get_file_sync_errors",
                                                NIMBREL_TYPE_FILE_SYNC_ERROR, error.out(), 2, "int",
                                                offset, "int", limit)};
    if (error)
        return false;
    // Appends to *errors, so pages can be gathered in one vector: with the default limit of 50, a
    // call with offset 0 and one with offset 50 ask for the first 100 entries.
    for (GList *ptr = list.value; ptr; ptr = ptr->next)
        errors->push_back(SyncError::fromGObject(static_cast<GObject *>(ptr->data)));
    return true;
}

bool NimbrelRpcClient::deleteFileAsyncErrorById(int id)
{
    Error error;
    bramix_client_call__int(main_client_, "nimbrel_del_file_sync_error_by_id", error.out(), 1,
                            "int", id);
    return !error;
}

bool NimbrelRpcClient::getSyncNotification(json_t **message)
{
    Error error;
    json_t *value =
        bramix_client_call__json(main_client_, "nimbrel_get_sync_notification", error.out(), 0);
    if (error) {
        qWarning("failed to get sync notification: %s\n", error.text());
        json_decref(value);
        return false;
    }
    // An empty queue gives null without an error. This false is not logged, unlike the one above,
    // so regular polling does not fill the log.
    if (!value)
        return false;
    *message = value;
    return true;
}

bool NimbrelRpcClient::addDelConfirmation(const QString &confirmation_id, bool resync)
{
    Error error;
    const int ret =
        bramix_client_call__int(main_client_, "nimbrel_add_del_confirmation", error.out(), 2,
                                "string", Utf8(confirmation_id).get(), "int", resync ? 1 : 0);
    if (error) {
        qWarning("failed to add del confirmation: %s\n", error.text());
        return false;
    }
    // Two kinds of failure give false: a call error, which is logged, and a nonzero answer from
    // the daemon, which is not.
    return ret == 0;
}
