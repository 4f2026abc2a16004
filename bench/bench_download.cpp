/* Download benchmark driver: downloads a server head into a library of a
 * daemon data folder through the transfer manager, as a sync does, and
 * prints the download's wall and CPU time and its end. The first run creates
 * the library at the server's start commit (its stored bytes in
 * COMMIT_FILE, named by its id) with an empty folder; later runs on the same
 * data folder download what changed since.
 * Usage: bench_download DATA_DIR CONF_DIR WORKTREE SERVER_URL REPO_ID TOKEN COMMIT_FILE HEAD */
#include <event2/event.h>
#include <glib.h>
#include <stdio.h>
#include <string.h>

#include <chrono>

#include "bench-library.h"
#include "commit-mgr.h"
#include "http-tx-mgr.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"

int main(int argc, char **argv)
{
    if (argc != 9) {
        fprintf(stderr,
                "usage: %s DATA_DIR CONF_DIR WORKTREE SERVER_URL REPO_ID TOKEN COMMIT_FILE HEAD\n",
                argv[0]);
        return 2;
    }
    const char *url = argv[4], *repo_id = argv[5], *token = argv[6], *head = argv[8];
    if (!bench_open_session(argv[1], argv[2]))
        return 1;
    if (nimbrel_session_start(nimbrel) < 0)
        return 1;
    while (!nimbrel->started)
        event_base_loop(nimbrel->ev_base, EVLOOP_ONCE);

    NimbRepo *repo = nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id);
    if (!repo) {
        char *data = NULL, *start_id = g_path_get_basename(argv[7]);
        gsize len = 0;
        NimbCommit *c = g_file_get_contents(argv[7], &data, &len, NULL)
                            ? nimb_commit_from_data(start_id, data, len)
                            : NULL;
        g_free(data);
        g_free(start_id);
        g_mkdir_with_parents(argv[3], 0755);
        if (c && strcmp(c->repo_id, repo_id) == 0)
            repo = bench_add_library(nimbrel, c, argv[3]);
        if (c)
            nimb_commit_unref(c);
        if (repo)
            nimb_repo_manager_set_repo_token(nimbrel->repo_mgr, repo, token);
    }
    if (!repo) {
        fprintf(stderr, "cannot create the library\n");
        return 1;
    }

    BenchEnd end;
    g_signal_connect(nimbrel, "repo-http-fetched", G_CALLBACK(bench_on_task_end), &end);
    GError *error = NULL;
    double cpu0 = bench_cpu_seconds();
    auto start = std::chrono::steady_clock::now();
    if (http_tx_manager_add_download(nimbrel->http_tx_mgr, repo_id, 1, url, token, head, FALSE,
                                     NULL, NULL, 2, "bench@example.com", NULL, FALSE, "bench",
                                     &error) < 0) {
        fprintf(stderr, "download failed: %s\n", error->message);
        return 1;
    }
    while (!end.done)
        event_base_loop(nimbrel->ev_base, EVLOOP_ONCE);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = bench_cpu_seconds() - cpu0;
    nimb_repo_unref(repo);
    printf("state %s error %d\n", http_task_state_to_str(end.state), end.error);
    printf("wall_s %.3f\ncpu_s %.3f\n", wall, cpu);
    return end.state == HTTP_TASK_STATE_FINISHED ? 0 : 1;
}
