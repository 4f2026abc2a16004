/* A daemon process that runs one download of a known library, for tests that
 * kill a download half-way: it opens the session on the given folders as the
 * daemon does, starts the download of HEAD (or, with "resume", of the head
 * recorded as "download-head") and exits when the task ends: 0 when the
 * download finished, 1 otherwise. Usage:
 *   download-driver CONF DATA WORKTREE SERVER_URL TOKEN REPO_ID HEAD|resume */
#include "http-tx-mgr.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"
#include "cdc/cdc.h"

#include <curl/curl.h>
#include <event2/event.h>
#include <event2/thread.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace
{

bool ended = false;
int end_state = -1;

void on_fetched(NimbrelSession *, HttpTxTask *task, gpointer)
{
    ended = true;
    end_state = task->state;
    fprintf(stderr, "download ended: state %d error %d\n", task->state, task->error);
}

void loop_until(NimbrelSession *s, bool (*done)(NimbrelSession *))
{
    while (!done(s)) {
        event_base_loop(s->ev_base, EVLOOP_NONBLOCK);
        g_usleep(10000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 8) {
        fprintf(stderr, "usage: %s CONF DATA WORKTREE SERVER_URL TOKEN REPO_ID HEAD|resume\n",
                argv[0]);
        return 2;
    }
    cdc_init();
    curl_global_init(CURL_GLOBAL_ALL);
    evthread_use_pthreads();
    NimbrelSession *s = nimbrel_session_new(argv[2], argv[3], argv[1]);
    if (!s)
        return 2;
    nimbrel = s;
    nimbrel_session_prepare(s);
    if (nimbrel_session_start(s) < 0)
        return 2;
    loop_until(s, [](NimbrelSession *x) { return g_atomic_int_get(&x->started) != 0; });

    const char *repo_id = argv[6];
    std::string head = argv[7];
    if (head == "resume") {
        char *h = nimb_repo_manager_get_repo_property(s->repo_mgr, repo_id, "download-head");
        head = h ? h : "";
        g_free(h);
        fprintf(stderr, "resuming download of %s\n", head.c_str());
    }
    g_signal_connect(s, "repo-http-fetched", G_CALLBACK(on_fetched), NULL);
    GError *error = NULL;
    if (http_tx_manager_add_download(s->http_tx_mgr, repo_id, 1, argv[4], argv[5], head.c_str(),
                                     FALSE, NULL, NULL, 2, "alice@example.com", NULL, FALSE, "lib",
                                     &error) < 0) {
        fprintf(stderr, "cannot start the download: %s\n", error ? error->message : "");
        return 2;
    }
    loop_until(s, [](NimbrelSession *) { return ended; });
    /* Like the daemon, leave without tearing the managers down. */
    fflush(NULL);
    _exit(end_state == HTTP_TASK_STATE_FINISHED ? 0 : 1);
}
