/* Events of a notification server as its websocket delivers them: JSON,
 * the members each type needs, library ids, commit ids, lock users and
 * paths, applied to a library that is subscribed on a pro server (file
 * locks in its folder, folder permissions in repo.db). */
#include "fuzz-support.h"

#include "filelock-mgr.h"
#include "notif-mgr.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"

#include <unistd.h>

namespace
{

const char *kServer = "http://127.0.0.1:1";

struct Target {
    NimbrelSession *session;
    NimbRepo *repo;
    NotifServer *server;
};

Target *setup()
{
    fuzz::quiet_logs();
    std::string root = fuzz::data_dir();
    g_mkdir_with_parents((root + "/conf").c_str(), 0700);
    g_mkdir_with_parents((root + "/wt").c_str(), 0700);
    auto *t = new Target();
    t->session = nimbrel_session_new((root + "/data").c_str(), (root + "/wt").c_str(),
                                     (root + "/conf").c_str());
    FUZZ_CHECK(t->session);
    nimbrel = t->session;
    nimbrel_session_prepare(t->session);
    NimbRepoManager *mgr = t->session->repo_mgr;

    RepoRef r(nimb_repo_new(fuzz::REPO, "lib", ""));
    r->version = 1;
    FUZZ_CHECK(nimb_repo_manager_add_repo(mgr, r.get()) == 0);
    t->repo = nimb_repo_manager_get_repo(mgr, fuzz::REPO);
    FUZZ_CHECK(t->repo);
    nimb_repo_manager_set_repo_property(mgr, fuzz::REPO, "server-url", kServer);
    nimb_repo_manager_set_repo_email(mgr, t->repo, "alice@example.com");
    nimb_repo_manager_set_repo_worktree(mgr, t->repo, (root + "/wt").c_str());
    nimb_repo_manager_set_server_property(mgr, kServer, "is_pro", "true");

    /* A connection attempt that fails, then a long rest: from then on the
     * entry is this target's to mark connected. */
    NimbNotifManager *notif = t->session->notif_mgr;
    nimb_notif_manager_set_retry_interval(notif, 1 << 20);
    FUZZ_CHECK(nimb_notif_manager_connect_server(notif, kServer, FALSE) == 0);
    t->server = nimb_notif_manager_get_server(notif, kServer);
    for (int i = 0; i < 3000 && g_atomic_int_get(&t->server->status) != NOTIF_SERVER_DISCONNECTED;
         i++)
        usleep(10000);
    FUZZ_CHECK(g_atomic_int_get(&t->server->status) == NOTIF_SERVER_DISCONNECTED);
    g_atomic_int_set(&t->server->status, NOTIF_SERVER_CONNECTED);
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target *t = setup();
    NimbNotifManager *notif = t->session->notif_mgr;
    if (!nimb_notif_manager_is_repo_subscribed(notif, t->repo)) {
        /* Again after a "jwt-expired" event. */
        nimb_repo_set_jwt_token(t->repo, "token");
        nimb_notif_manager_subscribe_repo(notif, t->repo);
        FUZZ_CHECK(nimb_notif_manager_is_repo_subscribed(notif, t->repo));
    }
    notif_server_handle_message(t->server, reinterpret_cast<const char *>(data), size);
    /* Nothing outside the library's folder is ever locked. */
    FUZZ_CHECK(nimb_filelock_manager_get_lock_status(t->session->filelock_mgr, fuzz::REPO,
                                                     "../x") == LOCK_NONE);
    return 0;
}
