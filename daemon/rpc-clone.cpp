/* RPC functions of clones: requests to clone a library into a folder or
 * download it into a new one, their cancel and removal, the list of clone
 * tasks, and the folder checks a client makes before it asks. They run on the
 * RPC library's threads; the clone manager guards its own tasks and hands
 * out copies. */
#include "rpc-service.h"

#include "clone-mgr.h"
#include "session-record.h"
#include "rpc-args.h"
#include "task.h"

/* The checks both requests share, in their order: the id first (a UUID, so
 * that it can name stores and rows), then the folder, then token and e-mail. */
static bool check_clone_args(const char *repo_id, const char *worktree, const char *token,
                             const char *email, GError **error)
{
    return rpc_check_repo_id(repo_id, error) &&
           rpc_check_args({worktree}, "Worktre must be specified", error) &&
           rpc_check_args({token, email}, "Argument can't be NULL", error);
}

char *nimbrel_clone(const char *repo_id, int repo_version, const char *repo_name,
                    const char *worktree, const char *token, const char *passwd, const char *magic,
                    const char *email, const char *random_key, int enc_version,
                    const char *more_info, GError **error)
{
    if (!check_clone_args(repo_id, worktree, token, email, error))
        return NULL;
    return nimb_clone_manager_add_task(nimbrel->clone_mgr, repo_id, repo_version, repo_name, token,
                                       passwd, magic, enc_version, random_key, worktree, email,
                                       more_info, error);
}

char *nimbrel_download(const char *repo_id, int repo_version, const char *repo_name,
                       const char *wt_parent, const char *token, const char *passwd,
                       const char *magic, const char *email, const char *random_key,
                       int enc_version, const char *more_info, GError **error)
{
    if (!check_clone_args(repo_id, wt_parent, token, email, error))
        return NULL;
    return nimb_clone_manager_add_download_task(nimbrel->clone_mgr, repo_id, repo_version,
                                                repo_name, token, passwd, magic, enc_version,
                                                random_key, wt_parent, email, more_info, error);
}

int nimbrel_cancel_clone_task(const char *repo_id, GError **error)
{
    return nimb_clone_manager_cancel_task(nimbrel->clone_mgr, repo_id);
}

int nimbrel_remove_clone_task(const char *repo_id, GError **error)
{
    return nimb_clone_manager_remove_task(nimbrel->clone_mgr, repo_id, error);
}

GList *nimbrel_get_clone_tasks(GError **error)
{
    GList *tasks = nimb_clone_manager_get_tasks(nimbrel->clone_mgr);
    GList *ret = NULL;
    for (GList *p = tasks; p; p = p->next) {
        auto *task = static_cast<NimbCloneTask *>(p->data);
        NimbrelCloneTask *t = nimbrel_clone_task_new();
        nimbrel_clone_task_set_state(t, clone_task_state_to_str(task->state));
        nimbrel_clone_task_set_error(t, task->error);
        nimbrel_clone_task_set_repo_id(t, task->repo_id);
        nimbrel_clone_task_set_repo_name(t, task->repo_name);
        nimbrel_clone_task_set_worktree(t, task->worktree);
        ret = g_list_prepend(ret, t);
    }
    clone_task_list_free(tasks);
    return g_list_reverse(ret);
}

char *nimbrel_gen_default_worktree(const char *worktree_parent, const char *repo_name,
                                   GError **error)
{
    if (!rpc_check_args({worktree_parent, repo_name}, "Empty args", error))
        return NULL;
    return nimb_clone_manager_gen_default_worktree(nimbrel->clone_mgr, worktree_parent, repo_name);
}

int nimbrel_check_path_for_clone(const char *path, GError **error)
{
    return nimb_clone_manager_check_worktree_path(nimbrel->clone_mgr, path, error) ? 0 : -1;
}
