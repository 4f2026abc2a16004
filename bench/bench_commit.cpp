/* Commit benchmark driver: indexes and commits a whole folder into a library
 * of a daemon data folder, as a sync the user asked for does (full scan, no
 * size limit). The first run creates the library; later runs on the same data
 * folder commit what changed since. Prints the commit's wall and CPU time and
 * the process's peak RSS.
 * Usage: bench_commit DATA_DIR CONF_DIR WORKTREE */
#include <glib.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <chrono>

#include "bench-library.h"
#include "branch-mgr.h"
#include "commit-mgr.h"
#include "log.h"
#include "nimbrel-session.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "utils.h"

static const char *const REPO_ID = "9d3c1b2a-4e5f-4a6b-8c7d-0e1f2a3b4c5d";

static double cpu_seconds()
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

/* A library whose head is an empty start commit, with its folder. */
static NimbRepo *create_library(NimbrelSession *session, const char *worktree)
{
    NimbCommit *c =
        nimb_commit_new(NULL, REPO_ID, EMPTY_SHA1, "bench@example.com", session->client_id, "", 0);
    c->repo_name = g_strdup("bench");
    c->repo_desc = g_strdup("");
    c->version = 1;
    NimbRepo *repo = bench_add_library(session, c, worktree);
    nimb_commit_unref(c);
    return repo;
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s DATA_DIR CONF_DIR WORKTREE\n", argv[0]);
        return 2;
    }
    if (!bench_open_session(argv[1], argv[2]))
        return 1;

    NimbRepo *repo = nimb_repo_manager_get_repo(nimbrel->repo_mgr, REPO_ID);
    if (!repo)
        repo = create_library(nimbrel, argv[3]);
    if (!repo) {
        fprintf(stderr, "cannot create the library\n");
        return 1;
    }

    double cpu0 = cpu_seconds();
    auto start = std::chrono::steady_clock::now();
    GError *error = NULL;
    char *commit_id = nimb_repo_index_commit(repo, TRUE, FALSE, &error);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = cpu_seconds() - cpu0;
    if (error) {
        fprintf(stderr, "commit failed: %s\n", error->message);
        return 1;
    }
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    nimb_repo_unref(repo);
    printf("commit %s\n", commit_id ? commit_id : "(nothing to commit)");
    printf("wall_s %.3f\ncpu_s %.3f\npeak_rss_kib %ld\n", wall, cpu, ru.ru_maxrss);
    g_free(commit_id);
    return 0;
}
