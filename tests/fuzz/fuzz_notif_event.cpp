/* Events of a notification server as its websocket delivers them: JSON,
 * the members each type needs, library ids, commit ids, lock users and
 * paths, applied in order to a library that is subscribed on a pro server:
 * new heads go to the server checks' head-commit cache, locks to the file
 * locks and the modes of the files in the library's folder, permissions to
 * repo.db. Input: one event per line. */
#include "fuzz-server.h"

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "filelock-mgr.h"
#include "notif-mgr.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "utils.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct Target {
    NimbrelSession *session;
    NimbRepo *repo;
    NotifServer *server;
    ServerChecks *checks;
    std::string outside;
};

fuzz::Answer answer(const fuzz::Request &)
{
    fuzz::Answer a;
    a.body = "{\"version\": 2}";
    return a;
}

Target *setup()
{
    auto *t = new Target();
    t->session = fuzz::daemon_session();
    fuzz::Server::serve(answer);
    NimbRepoManager *mgr = t->session->repo_mgr;
    const std::string wt = fuzz::data_dir() + "/wt/lib";
    g_mkdir_with_parents((wt + "/dir").c_str(), 0755);
    FUZZ_CHECK(g_file_set_contents((wt + "/dir/doc.txt").c_str(), "d", 1, NULL));
    t->outside = fuzz::data_dir() + "/wt/outside.txt";
    FUZZ_CHECK(g_file_set_contents(t->outside.c_str(), "x", 1, NULL));
    chmod(t->outside.c_str(), 0644);

    NimbCommit *c = nimb_commit_new(NULL, fuzz::REPO, EMPTY_SHA1, "alice@example.com",
                                    "0123456789abcdef0123456789abcdef01234567", "init", 1);
    c->version = 1;
    FUZZ_CHECK(nimb_commit_manager_add_commit(t->session->commit_mgr, c) == 0);
    BranchRef master(nimb_branch_new("master", fuzz::REPO, c->commit_id));
    FUZZ_CHECK(nimb_branch_manager_add_branch(t->session->branch_mgr, master.get()) == 0);
    RepoRef r(nimb_repo_new(fuzz::REPO, "lib", ""));
    nimb_repo_from_commit(r.get(), c);
    nimb_commit_unref(c);
    FUZZ_CHECK(nimb_repo_manager_add_repo(mgr, r.get()) == 0);
    t->repo = nimb_repo_manager_get_repo(mgr, fuzz::REPO);
    FUZZ_CHECK(t->repo);
    nimb_repo_manager_set_repo_property(mgr, fuzz::REPO, "server-url", fuzz::SERVER);
    nimb_repo_manager_set_repo_email(mgr, t->repo, "alice@example.com");
    nimb_repo_manager_set_repo_worktree(mgr, t->repo, wt.c_str());
    nimb_repo_manager_set_server_property(mgr, fuzz::SERVER, "is_pro", "true");

    /* The checks know the server once its protocol version came. */
    t->checks = server_checks_new(t->session, NULL);
    check_http_protocol(t->checks, t->repo);
    fuzz::run_jobs(t->session);
    FUZZ_CHECK(server_checks_get_http_version(t->checks, fuzz::SERVER) == 2);

    /* A connection attempt that fails, then a long rest: from then on the
     * entry is this target's to mark connected. */
    NimbNotifManager *notif = t->session->notif_mgr;
    nimb_notif_manager_set_retry_interval(notif, 1 << 20);
    FUZZ_CHECK(nimb_notif_manager_connect_server(notif, fuzz::SERVER, FALSE) == 0);
    t->server = nimb_notif_manager_get_server(notif, fuzz::SERVER);
    for (int i = 0; i < 3000 && g_atomic_int_get(&t->server->status) != NOTIF_SERVER_DISCONNECTED;
         i++)
        usleep(10000);
    FUZZ_CHECK(g_atomic_int_get(&t->server->status) == NOTIF_SERVER_DISCONNECTED);
    g_atomic_int_set(&t->server->status, NOTIF_SERVER_CONNECTED);
    return t;
}

void check_head_cache(ServerChecks *checks)
{
    HttpServerState *state = server_checks_get_state(checks, fuzz::SERVER);
    FUZZ_CHECK(state);
    GHashTableIter iter;
    gpointer key, value;
    g_hash_table_iter_init(&iter, state->head_commits);
    while (g_hash_table_iter_next(&iter, &key, &value))
        FUZZ_CHECK(is_object_id_valid(static_cast<const char *>(value)));
    http_server_state_free(state);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target *t = setup();
    NimbNotifManager *notif = t->session->notif_mgr;
    fuzz::Input in(data, size);
    while (!in.empty()) {
        if (!nimb_notif_manager_is_repo_subscribed(notif, t->repo)) {
            /* Again after a "jwt-expired" event. */
            nimb_repo_set_jwt_token(t->repo, "token");
            nimb_notif_manager_subscribe_repo(notif, t->repo);
            FUZZ_CHECK(nimb_notif_manager_is_repo_subscribed(notif, t->repo));
        }
        std::string event = in.field();
        notif_server_handle_message(t->server, event.data(), event.size());
        /* Nothing outside the library's folder is ever locked. */
        FUZZ_CHECK(nimb_filelock_manager_get_lock_status(t->session->filelock_mgr, fuzz::REPO,
                                                         "../x") == LOCK_NONE);
        struct stat st;
        FUZZ_CHECK(stat(t->outside.c_str(), &st) == 0 && (st.st_mode & 0777) == 0644);
        check_head_cache(t->checks);
    }
    return 0;
}
