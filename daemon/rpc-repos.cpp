/* RPC functions that remove libraries or drop their tokens, one at a time or
 * all of an account, and the one that makes the values of a new encrypted
 * library. They run on the RPC library's threads and take no lock of their
 * own: the repository manager guards its table and "repo.db". */
#include "rpc-service.h"

#include "clone-mgr.h"
#include "log.h"
#include "nimbrel-crypt.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo.h"
#include "rpc-args.h"
#include "sync-mgr.h"
#include "wt-monitor.h"

/* Removes one library the way a user's request does: stops watching its
 * folder, and removes it now, or marks it deleted so that a running sync
 * removes it when it ends. -1 (no error set) before the start-up job is done
 * or when the manager fails. */
static int remove_repo(NimbRepo *repo)
{
    if (!nimbrel_session_is_started(nimbrel)) {
        nimb_warning("System not started, skip removing repo.\n");
        return -1;
    }
    if (repo->auto_sync && repo->sync_interval == 0)
        nimb_wt_monitor_unwatch_repo(nimbrel->wt_monitor, repo->id);

    nimb_sync_manager_cancel_sync_task(nimbrel->sync_mgr, repo->id);
    /* A running sync still uses the library: it removes it when it ends. */
    SyncInfo *info = nimb_sync_manager_get_sync_info(nimbrel->sync_mgr, repo->id);
    bool in_sync = info && info->in_sync;
    sync_info_free(info);
    if (in_sync)
        return nimb_repo_manager_mark_repo_deleted(nimbrel->repo_mgr, repo);
    return nimb_repo_manager_del_repo(nimbrel->repo_mgr, repo);
}

int nimbrel_destroy_repo(const char *repo_id, GError **error)
{
    if (!rpc_check_args({repo_id}, "Argument should not be null", error) ||
        !rpc_check_repo_id(repo_id, error))
        return -1;
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "No such repository");
        return -1;
    }
    return remove_repo(repo.get());
}

/* Applies `action` to every library of the account (server URL in canonical
 * form and e-mail), stopping at the first failure (-1, the clone tasks left
 * alone), then cancels the account's clone tasks. */
static int for_account_repos(const char *server_url, const char *email,
                             int (*action)(NimbRepo *repo), GError **error)
{
    if (!rpc_check_args({server_url, email}, "Argument should not be null", error))
        return -1;
    GStr canon(canonical_server_url(server_url));
    GList *repos = nimb_repo_manager_get_repo_list(nimbrel->repo_mgr);
    int ret = 0;
    for (GList *p = repos; p; p = p->next) {
        auto *repo = static_cast<NimbRepo *>(p->data);
        GStr url(nimb_repo_get_server_url(repo));
        GStr repo_email(nimb_repo_get_email(repo));
        if (g_strcmp0(url.get(), canon.get()) != 0 || g_strcmp0(repo_email.get(), email) != 0)
            continue;
        if (action(repo) < 0) {
            ret = -1;
            break;
        }
    }
    nimb_repo_list_free(repos);
    if (ret < 0)
        return -1;
    /* Also with no library at all: a clone still running for the account
     * would otherwise create a synced library after the account is gone. */
    GList *tasks = nimb_clone_manager_get_tasks(nimbrel->clone_mgr);
    for (GList *p = tasks; p; p = p->next) {
        auto *task = static_cast<NimbCloneTask *>(p->data);
        if (g_strcmp0(task->server_url, canon.get()) == 0 && g_strcmp0(task->email, email) == 0)
            nimb_clone_manager_cancel_task(nimbrel->clone_mgr, task->repo_id);
    }
    clone_task_list_free(tasks);
    return 0;
}

int nimbrel_unsync_repos_by_account(const char *server_url, const char *email, GError **error)
{
    return for_account_repos(server_url, email, remove_repo, error);
}

static int remove_token(NimbRepo *repo)
{
    return nimb_repo_manager_remove_repo_token(nimbrel->repo_mgr, repo);
}

int nimbrel_remove_repo_tokens_by_account(const char *server_url, const char *email, GError **error)
{
    return for_account_repos(server_url, email, remove_token, error);
}

GObject *nimbrel_generate_magic_and_random_key(int enc_version, const char *repo_id,
                                               const char *passwd, const char *pwd_hash_algo,
                                               const char *pwd_hash_params, GError **error)
{
    if (!rpc_check_args({repo_id, passwd}, "Argument should not be null", error))
        return NULL;
    char salt[65] = "";
    char magic[65] = "";
    char pwd_hash[65] = "";
    char random_key[97] = "";
    if (enc_version > 2 && nimbrel_generate_repo_salt(salt) < 0)
        return NULL;
    bool hash_mode =
        g_strcmp0(pwd_hash_algo, "pbkdf2_sha256") == 0 || g_strcmp0(pwd_hash_algo, "argon2id") == 0;
    /* A value that could not be made fails the call: a library created with
     * an empty magic or hash could never be opened. */
    int rc = hash_mode ? nimbrel_generate_pwd_hash(enc_version, repo_id, passwd, salt,
                                                   pwd_hash_algo, pwd_hash_params, pwd_hash)
                       : nimbrel_generate_magic(enc_version, repo_id, passwd, salt, magic);
    if (rc < 0 || nimbrel_generate_random_key(passwd, enc_version, salt, random_key) < 0)
        return NULL;

    NimbrelEncryptionInfo *info = nimbrel_encryption_info_new();
    nimbrel_encryption_info_set_repo_id(info, repo_id);
    nimbrel_encryption_info_set_passwd(info, passwd);
    nimbrel_encryption_info_set_enc_version(info, enc_version);
    nimbrel_encryption_info_set_magic(info, magic);
    nimbrel_encryption_info_set_pwd_hash(info, pwd_hash);
    nimbrel_encryption_info_set_random_key(info, random_key);
    if (enc_version > 2)
        nimbrel_encryption_info_set_salt(info, salt);
    return G_OBJECT(info);
}
