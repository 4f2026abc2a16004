/* Office-document locks on the server. See office-lock.h. */
#include "office-lock.h"

#include "filelock-mgr.h"
#include "http-tx-mgr.h"
#include "log.h"
#include "owned.h"
#include "repo-mgr.h"
#include "session-record.h"
#include "utils.h"

#include <sys/stat.h>

#include <string>

// Carries one queued job through to the server and then into the local lock records. The job's
// library and file are checked first, then the recorded lock status decides whether a request is
// sent. The local record changes only after the server call returns 0, so a failed request leaves
// it as it was.
void nimb_office_lock_run_job(NimbRepoManager *mgr, OfficeLockJob *job)
{
    NimbrelSession *session = mgr->session;
    RepoRef repo(nimb_repo_manager_get_repo(mgr, job->repo_id));
    if (!repo)
        return;
    GStr worktree(nimb_repo_get_worktree(repo.get()));
    if (!worktree)
        return;
    // The job's path is relative to the work tree; only this stat needs the absolute one, while
    // the lock records and the server get the relative path.
    std::string full = std::string(worktree.get()) + "/" + job->path;
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0 || !S_ISREG(st.st_mode))
        return;
    GStr name(nimb_repo_get_name(repo.get()));
    GStr url(nimb_repo_get_transfer_url(repo.get()));
    GStr token(nimb_repo_get_token(repo.get()));
    FileLockStatus status =
        nimb_filelock_manager_get_lock_status(session->filelock_mgr, job->repo_id, job->path);
    if (job->lock) {
        nimb_message("Auto lock file %s/%s\n", name.get(), job->path);
        // The message above is logged before this test, so it does not show that a request was
        // sent.
        if (status != LOCK_NONE)
            return;
        // A missing URL or token sends no request and ends in the warning, like a refused one.
        if (url && token &&
            http_tx_manager_lock_file(session->http_tx_mgr, url.get(), repo->direct_fileserver,
                                      token.get(), job->repo_id, job->path) == 0)
            nimb_filelock_manager_mark_file_locked(session->filelock_mgr, job->repo_id, job->path,
                                                   LOCKED_BY_ME_AUTO);
        else
            nimb_warning("Failed to lock %s in repo %.8s on server.\n", job->path, job->repo_id);
    } else {
        nimb_message("Auto unlock file %s/%s\n", name.get(), job->path);
        if (status != LOCK_MINE_AUTO)
            return;
        // After a failure the automatic mark stays, so a later unlock job can pass the status test
        // again.
        if (url && token &&
            http_tx_manager_unlock_file(session->http_tx_mgr, url.get(), repo->direct_fileserver,
                                        token.get(), job->repo_id, job->path) == 0)
            nimb_filelock_manager_mark_file_unlocked(session->filelock_mgr, job->repo_id,
                                                     job->path);
        else
            nimb_warning("Failed to unlock %s in repo %.8s on server.\n", job->path, job->repo_id);
    }
}
