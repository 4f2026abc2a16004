/* RPC functions of sync control and state: the user's sync request, the
 * switch of automatic syncing, rates and limits, the answer to a deletion
 * confirmation, the state of a library's sync task and transfer, and the
 * status word of a path. They run on the RPC library's threads; what they
 * read of the sync and transfer managers comes as copies taken under those
 * managers' own locks. */
#include "rpc-service.h"

#include "http-tx-mgr.h"
#include "nimbrel-config.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo.h"
#include "rpc-args.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "task.h"

#include <memory>
#include <string>

namespace
{

struct SyncInfoFree {
    void operator()(SyncInfo *info) const { sync_info_free(info); }
};
using SyncInfoCopy = std::unique_ptr<SyncInfo, SyncInfoFree>;

} // namespace

int nimbrel_sync(const char *repo_id, const char *unused, GError **error)
{
    if (!rpc_check_args({repo_id}, "Repo ID should not be null", error))
        return -1;
    return nimb_sync_manager_add_sync_task(nimbrel->sync_mgr, repo_id, error);
}

int nimbrel_disable_auto_sync(GError **error)
{
    return nimb_sync_manager_disable_auto_sync(nimbrel->sync_mgr);
}

int nimbrel_enable_auto_sync(GError **error)
{
    return nimb_sync_manager_enable_auto_sync(nimbrel->sync_mgr);
}

int nimbrel_is_auto_sync_enabled(GError **error)
{
    return nimb_sync_manager_is_auto_sync_enabled(nimbrel->sync_mgr);
}

/* The limit takes effect at once and is then stored; the result is the
 * store's. */
static int set_rate_limit(const char *key, int limit, void (*apply)(NimbSyncManager *, gint64))
{
    if (limit < 0)
        limit = 0;
    apply(nimbrel->sync_mgr, limit);
    return nimbrel_session_config_set_int(nimbrel, key, limit);
}

int nimbrel_set_upload_rate_limit(int limit, GError **error)
{
    return set_rate_limit("upload_limit", limit, nimb_sync_manager_set_upload_limit);
}

int nimbrel_set_download_rate_limit(int limit, GError **error)
{
    return set_rate_limit("download_limit", limit, nimb_sync_manager_set_download_limit);
}

int nimbrel_get_upload_rate(GError **error)
{
    return nimb_sync_manager_get_upload_rate(nimbrel->sync_mgr);
}

int nimbrel_get_download_rate(GError **error)
{
    return nimb_sync_manager_get_download_rate(nimbrel->sync_mgr);
}

int nimbrel_add_del_confirmation(const char *confirmation_id, int resync, GError **error)
{
    /* An answer under a NULL id could never match a library's head. */
    if (!rpc_check_args({confirmation_id}, "Argument should not be null", error))
        return -1;
    return nimb_sync_manager_add_del_confirmation(nimbrel->sync_mgr, confirmation_id, resync);
}

static GObject *error_sync_task(const char *repo_id, int error_id)
{
    NimbrelSyncTask *t = nimbrel_sync_task_new();
    nimbrel_sync_task_set_state(t, "error");
    nimbrel_sync_task_set_error(t, error_id);
    nimbrel_sync_task_set_force_upload(t, FALSE);
    nimbrel_sync_task_set_repo_id(t, repo_id);
    return G_OBJECT(t);
}

GObject *nimbrel_get_repo_sync_task(const char *repo_id, GError **error)
{
    if (!repo_id)
        return NULL;
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo)
        return NULL;
    GStr token(nimb_repo_get_token(repo.get()));
    if (!token)
        return error_sync_task(repo_id, SYNC_ERROR_ID_STOPPED_BY_LOGOUT);
    if (repo->empty_enc_key)
        return error_sync_task(repo_id, SYNC_ERROR_ID_ENC_KEY_CORRUPT);

    SyncInfoCopy info(nimb_sync_manager_get_sync_info(nimbrel->sync_mgr, repo_id));
    if (!info || !info->current_task)
        return NULL;
    const SyncTask *task = info->current_task;
    const char *word = sync_state_to_str(task->state);
    /* The server's head has not been learnt since the start. */
    if (!info->in_sync && info->head_commit[0] == '\0')
        word = "waiting for sync";
    NimbrelSyncTask *t = nimbrel_sync_task_new();
    nimbrel_sync_task_set_state(t, word);
    nimbrel_sync_task_set_error(t, task->error);
    nimbrel_sync_task_set_force_upload(t, task->user_requested);
    nimbrel_sync_task_set_repo_id(t, repo_id);
    return G_OBJECT(t);
}

GObject *nimbrel_find_transfer_task(const char *repo_id, GError **error)
{
    if (!repo_id)
        return NULL;
    HttpTxTaskProgress p;
    if (!http_tx_manager_get_task_progress(nimbrel->http_tx_mgr, repo_id, &p))
        return NULL;
    NimbrelTask *t = nimbrel_task_new();
    nimbrel_task_set_repo_id(t, repo_id);
    nimbrel_task_set_state(t, http_task_state_to_str(p.state));
    nimbrel_task_set_rt_state(t, http_task_rt_state_to_str(p.runtime_state));

    bool counts = false;
    if (p.type == HTTP_TASK_TYPE_UPLOAD) {
        nimbrel_task_set_ttype(t, "upload");
        if (p.runtime_state == HTTP_TASK_RT_STATE_BLOCK) {
            SyncInfoCopy info(nimb_sync_manager_get_sync_info(nimbrel->sync_mgr, repo_id));
            if (info && info->multipart_upload) {
                nimbrel_task_set_block_total(t, info->total_bytes);
                nimbrel_task_set_block_done(t, info->uploaded_bytes);
            } else {
                nimbrel_task_set_block_total(t, p.n_blocks);
                nimbrel_task_set_block_done(t, p.done_blocks);
            }
            counts = true;
        }
    } else {
        nimbrel_task_set_ttype(t, "download");
        if (p.runtime_state == HTTP_TASK_RT_STATE_FS) {
            nimbrel_task_set_fs_objects_total(t, p.n_fs_objs);
            nimbrel_task_set_fs_objects_done(t, p.done_fs_objs);
        } else if (p.runtime_state == HTTP_TASK_RT_STATE_BLOCK) {
            nimbrel_task_set_block_total(t, (gint64) p.total_download);
            nimbrel_task_set_block_done(t, (gint64) p.done_download);
            counts = true;
        }
    }
    if (counts)
        nimbrel_task_set_rate(t, p.rate);
    return G_OBJECT(t);
}

char *nimbrel_get_path_sync_status(const char *repo_id, const char *path, int is_dir,
                                   GError **error)
{
    if (!rpc_check_args({repo_id, path}, "Argument should not be null", error))
        return NULL;
    /* One leading and one trailing "/" go: "/" alone is the root (""). */
    std::string p = path;
    if (!p.empty() && p.front() == '/')
        p.erase(0, 1);
    if (!p.empty() && p.back() == '/')
        p.pop_back();
    return nimb_sync_manager_get_path_sync_status(nimbrel->sync_mgr, repo_id, p.c_str(), is_dir);
}
