/* Upload benchmark driver: commits a folder into a library of a daemon data
 * folder (not timed), then uploads the new head to a server through the
 * transfer manager, as a sync does, and prints the upload's wall and CPU
 * time and its end. The first run creates the library from the server's
 * head commit (its stored bytes in COMMIT_FILE); later runs on the same data
 * folder commit and upload what changed since.
 * Usage: bench_upload DATA_DIR CONF_DIR WORKTREE SERVER_URL REPO_ID TOKEN COMMIT_FILE */
#include <event2/event.h>
#include <glib.h>
#include <stdio.h>
#include <string.h>

#include <chrono>

#include "bench-library.h"
#include "commit-mgr.h"
#include "http-tx-mgr.h"
#include "log.h"
#include "nimbrel-session.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "sync-error.h"
#include "utils.h"

/* A library whose branches start at the server's head commit. */
static NimbRepo *create_library(NimbrelSession *session, const char *repo_id, const char *head,
                                const char *commit_file, const char *worktree, const char *token)
{
    char *data = NULL;
    gsize len = 0;
    if (!g_file_get_contents(commit_file, &data, &len, NULL))
        return NULL;
    NimbCommit *c = nimb_commit_from_data(head, data, len);
    g_free(data);
    if (!c)
        return NULL;
    NimbRepo *repo =
        strcmp(c->repo_id, repo_id) == 0 ? bench_add_library(session, c, worktree) : NULL;
    nimb_commit_unref(c);
    if (!repo)
        return NULL;
    nimb_repo_manager_set_repo_token(session->repo_mgr, repo, token);
    return repo;
}

int main(int argc, char **argv)
{
    if (argc != 8) {
        fprintf(stderr,
                "usage: %s DATA_DIR CONF_DIR WORKTREE SERVER_URL REPO_ID TOKEN COMMIT_FILE\n",
                argv[0]);
        return 2;
    }
    const char *url = argv[4], *repo_id = argv[5], *token = argv[6];
    if (!bench_open_session(argv[1], argv[2]))
        return 1;
    if (nimbrel_session_start(nimbrel) < 0)
        return 1;
    while (!nimbrel->started)
        event_base_loop(nimbrel->ev_base, EVLOOP_ONCE);

    NimbRepo *repo = nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id);
    if (!repo) {
        char *head = g_path_get_basename(argv[7]);
        repo = create_library(nimbrel, repo_id, head, argv[7], argv[3], token);
        g_free(head);
    }
    if (!repo) {
        fprintf(stderr, "cannot create the library\n");
        return 1;
    }
    GError *error = NULL;
    char *commit_id = nimb_repo_index_commit(repo, TRUE, FALSE, &error);
    if (error) {
        fprintf(stderr, "commit failed: %s\n", error->message);
        return 1;
    }

    BenchEnd end;
    g_signal_connect(nimbrel, "repo-http-uploaded", G_CALLBACK(bench_on_task_end), &end);
    double cpu0 = bench_cpu_seconds();
    auto start = std::chrono::steady_clock::now();
    if (http_tx_manager_add_upload(nimbrel->http_tx_mgr, repo_id, 1, url, token, 2, FALSE, &error) <
        0) {
        fprintf(stderr, "upload failed: %s\n", error->message);
        return 1;
    }
    while (!end.done)
        event_base_loop(nimbrel->ev_base, EVLOOP_ONCE);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = bench_cpu_seconds() - cpu0;
    nimb_repo_unref(repo);
    printf("commit %s\n", commit_id ? commit_id : "(nothing to commit)");
    printf("state %s error %d\n", http_task_state_to_str(end.state), end.error);
    printf("wall_s %.3f\ncpu_s %.3f\n", wall, cpu);
    g_free(commit_id);
    return end.state == HTTP_TASK_STATE_FINISHED ? 0 : 1;
}
