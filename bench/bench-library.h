/* A library of the benchmark drivers: its start commit is stored, branches
 * "local" and "master" point at it, and the repository manager knows it with
 * its work tree; the session the drivers open; and what the transfer
 * drivers measure. */
#ifndef NIMB_BENCH_LIBRARY_H
#define NIMB_BENCH_LIBRARY_H

#include <sys/resource.h>

#include <initializer_list>

#include "branch-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "http-tx-mgr.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"

/* The global session over `data_dir` and `conf_dir` (created when
 * missing), prepared, with the chunking tables filled; NULL on failure. */
static inline NimbrelSession *bench_open_session(const char *data_dir, const char *conf_dir)
{
    g_mkdir_with_parents(conf_dir, 0755);
    cdc_init();
    char *session_wt = g_build_filename(data_dir, "worktrees", NULL);
    nimbrel = nimbrel_session_new(data_dir, session_wt, conf_dir);
    g_free(session_wt);
    if (nimbrel)
        nimbrel_session_prepare(nimbrel);
    return nimbrel;
}

/* The new library (a reference the caller drops), or NULL. */
static inline NimbRepo *bench_add_library(NimbrelSession *session, NimbCommit *start,
                                          const char *worktree)
{
    const char *repo_id = start->repo_id;
    if (nimb_commit_manager_add_commit(session->commit_mgr, start) < 0)
        return NULL;
    for (const char *name : {"local", "master"}) {
        NimbBranch *b = nimb_branch_new(name, repo_id, start->commit_id);
        nimb_branch_manager_add_branch(session->branch_mgr, b);
        nimb_branch_unref(b);
    }
    NimbRepo *repo = nimb_repo_new(repo_id, NULL, NULL);
    nimb_repo_from_commit(repo, start);
    if (nimb_repo_manager_add_repo(session->repo_mgr, repo) < 0) {
        nimb_repo_unref(repo);
        return NULL;
    }
    NimbBranch *local = nimb_branch_manager_get_branch(session->branch_mgr, repo_id, "local");
    nimb_repo_set_head(repo, local);
    nimb_branch_unref(local);
    nimb_repo_manager_set_repo_worktree(session->repo_mgr, repo, worktree);
    nimb_repo_manager_set_repo_email(session->repo_mgr, repo, "bench@example.com");
    return repo;
}

/* CPU seconds (user and system) of the process so far. */
static inline double bench_cpu_seconds()
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

/* How a transfer task ended; filled by the handler of the session's end
 * signal ("repo-http-uploaded" / "repo-http-fetched"). */
struct BenchEnd {
    bool done = false;
    int state = 0;
    int error = 0;
};

static inline void bench_on_task_end(NimbrelSession *, HttpTxTask *task, BenchEnd *end)
{
    end->done = true;
    end->state = task->state;
    end->error = task->error;
}

#endif
