/* Entry point of amberstrand-daemon: command line, global library set-up,
 * logs, the session, the RPC socket and the event loop, in that order. The
 * main thread becomes the event-loop thread. */
#include "bramix.h"
#include "cdc.h"
#include "log.h"
#include "nimbrel-config.h"
#include "nimbrel-session.h"
#include "rpc-service.h"
#include "utils.h"

#include <curl/curl.h>
#include <event2/event.h>
#include <event2/thread.h>
#include <getopt.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace
{

const char *const short_options = "hvc:d:w:l:D:bg:G:";

const struct option long_options[] = {
    {"help", no_argument, NULL, 'h'},
    {"version", no_argument, NULL, 'v'},
    {"config-file", required_argument, NULL, 'c'},
    {"nimbdir", required_argument, NULL, 'd'},
    {"daemon", no_argument, NULL, 'b'},
    {"debug", required_argument, NULL, 'D'},
    {"worktree", required_argument, NULL, 'w'},
    {"log", required_argument, NULL, 'l'},
    {"dovel-debug-level", required_argument, NULL, 'g'},
    {"nimbrel-debug-level", required_argument, NULL, 'G'},
    {NULL, 0, NULL, 0},
};

void usage()
{
    fprintf(stderr,
            "usage: nimb-daemon [-c config_dir] [-d nimbrel_dir] [-w worktree_dir] [--daemon]\n");
}

std::string path_join(const std::string &dir, const char *name)
{
    gchar *p = g_build_filename(dir.c_str(), name, NULL);
    std::string out = p;
    g_free(p);
    return out;
}

struct Options {
    std::string config_dir = "~/.dovel";
    std::string nimbrel_dir;
    std::string worktree_dir;
    std::string logfile;
    const char *debug_str = NULL;
    const char *dovel_debug_level_str = "info";
    const char *nimbrel_debug_level_str = "debug";
    bool daemon_mode = false;
};

} // namespace

int main(int argc, char **argv)
{
    Options opt;

    /* Unknown options get our usage line only, not getopt's own complaint. */
    opterr = 0;
    int c;
    while ((c = getopt_long(argc, argv, short_options, long_options, NULL)) != EOF) {
        switch (c) {
        case 'h':
            usage();
            exit(1);
        case 'v':
            exit(1);
        case 'c':
            opt.config_dir = optarg;
            break;
        case 'd':
            opt.nimbrel_dir = optarg;
            break;
        case 'b':
            opt.daemon_mode = true;
            break;
        case 'D':
            opt.debug_str = optarg;
            break;
        case 'w':
            opt.worktree_dir = optarg;
            break;
        case 'l':
            opt.logfile = optarg;
            break;
        case 'g':
            opt.dovel_debug_level_str = optarg;
            break;
        case 'G':
            opt.nimbrel_debug_level_str = optarg;
            break;
        default:
            usage();
            exit(1);
        }
    }

    if (opt.daemon_mode) {
        pid_t pid = fork();
        if (pid < 0) {
            nimb_warning("Failed to daemonize");
            exit(-1);
        }
        if (pid > 0)
            exit(0);
    }

    /* Global set-up, before any other thread exists. */
    cdc_init();
    curl_global_init(CURL_GLOBAL_ALL); /* 3: every global feature */
    evthread_use_pthreads();

    if (!opt.debug_str)
        opt.debug_str = g_getenv("NIMBREL_DEBUG");
    nimbrel_debug_set_flags_string(opt.debug_str);

    /* Defaults come from the config folder as given, before expansion. */
    std::string logs_dir = path_join(opt.config_dir, "logs");
    if (opt.logfile.empty())
        opt.logfile = path_join(logs_dir, "amberstrand.log");
    if (nimbrel_log_init(opt.logfile.c_str(), opt.dovel_debug_level_str,
                         opt.nimbrel_debug_level_str) < 0) {
        nimb_warning("Failed to init log.\n");
        exit(1);
    }

    std::string eventfile = path_join(logs_dir, "events.log");
    if (nimbrel_event_log_init(eventfile.c_str()) < 0) {
        nimb_warning("Failed to init event log.\n");
        exit(1);
    }
    nimbrel_event_message("Starting record nimbrel events.\n");
    /* Joined at exit, before the destructors of static objects run. */
    if (nimbrel_log_rotate_start() == 0)
        atexit(nimbrel_log_rotate_stop);

    if (opt.nimbrel_dir.empty())
        opt.nimbrel_dir = path_join(opt.config_dir, "amberstrand-data");
    if (opt.worktree_dir.empty())
        opt.worktree_dir = path_join(g_get_home_dir(), "nimbrel");

    nimbrel = nimbrel_session_new(opt.nimbrel_dir.c_str(), opt.worktree_dir.c_str(),
                                  opt.config_dir.c_str());
    if (!nimbrel) {
        nimb_warning("Failed to create nimbrel session.\n");
        exit(1);
    }

    nimb_message("starting nimbrel client %s\n", AMBERSTRAND_VERSION);

    /* A peer that goes away mid-write must cost an error return, not the
     * process. */
    signal(SIGPIPE, SIG_IGN);

    nimbrel_session_prepare(nimbrel);
    nimbrel_session_start(nimbrel);

    nimbrel_rpc_service_register();

    nimbrel->rpc_socket_path = g_build_filename(nimbrel->nimb_dir, "nimbrel.sock", NULL);
    BramixNamedPipeServer *rpc_server = bramix_create_named_pipe_server(nimbrel->rpc_socket_path);
    if (!rpc_server) {
        nimb_warning("Failed to create named pipe server.\n");
        nimb_warning("Failed to start bramix server.\n");
        exit(1);
    }
    if (bramix_named_pipe_server_start(rpc_server) < 0) {
        nimb_warning("Failed to start bramix server.\n");
        exit(1);
    }
    nimb_message("rpc server started.\n");

    nimbrel_session_config_set_string(nimbrel, KEY_WORKTREE, nimbrel->worktree_dir);

    /* Until the managers keep persistent events (the sync pulse and the
     * rest), the loop would find nothing to wait for and return at once. */
    event_base_loop(nimbrel->ev_base, EVLOOP_NO_EXIT_ON_EMPTY);
    return 0;
}
