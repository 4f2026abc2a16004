/* The server's answers to the requests of the sync protocol, through the
 * daemon's real request code and what it hands them to: the protocol version
 * and notification ping (server checks), the notification token, the head
 * commit of one library and of all (the head-commit cache), folder
 * permissions and locked files of a pro server (stored in repo.db and the
 * file-lock table, local file modes), file locks, and a whole upload job of a
 * library whose "local" is ahead of "master" (permission, quota, commit,
 * check-fs, recv-fs, check-blocks, blocks, the branch update with its error
 * texts). Every step runs every input; a step without a scripted answer gets
 * a well-behaved server's. Checked besides the sanitizers: what is stored
 * from an answer is well-formed (ids, permission paths, nothing locked
 * outside the library, no file mode changed outside it), "master" moves
 * exactly with the server's branch, and what the upload sends matches its
 * ids.
 *
 * Input: records of a byte naming the request kind (kKinds), a status byte,
 * a delivery byte (fuzz-server.h) and a body up to "\n"; each kind answers
 * its requests with its records in order. "@R", "@M" and "@L" in a body
 * stand for the library id and the commits of "master" and "local". */
#include "fuzz-server.h"

#include "branch-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "filelock-mgr.h"
#include "fs-mgr.h"
#include "owned.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "utils.h"

#include <sys/stat.h>

#include <deque>
#include <map>

namespace
{

const char *const kKinds[] = {"protocol-version",   "ping",
                              "jwt-token",          "commit/HEAD",
                              "head-commits-multi", "folder-perm",
                              "locked-files",       "lock-file",
                              "unlock-file",        "permission-check",
                              "quota-check",        "commit",
                              "check-fs",           "recv-fs",
                              "check-blocks",       "block"};

struct Scripted {
    int status;
    uint8_t mode;
    std::string body;
};

struct Target {
    NimbrelSession *session;
    NimbRepo *repo; /* the table's, borrowed */
    std::string master, local, outside;
    std::map<std::string, std::deque<Scripted>> script;
};

Target *target;

std::string body_of(const std::string &text)
{
    return fuzz::expand(text, {{"R", fuzz::REPO}, {"M", target->master}, {"L", target->local}});
}

/* What a server that works answers. */
fuzz::Answer well_behaved(const std::string &kind, const fuzz::Request &req)
{
    fuzz::Answer a;
    if (kind == "protocol-version")
        a.body = "{\"version\": 2}";
    else if (kind == "jwt-token")
        a.body = "{\"jwt_token\": \"jwt\"}";
    else if (kind == "commit/HEAD" && req.method == "GET")
        a.body = body_of("{\"is_corrupted\": 0, \"head_commit_id\": \"@M\"}");
    else if (kind == "head-commits-multi")
        a.body = body_of("{\"@R\": \"@M\"}");
    else if (kind == "folder-perm" || kind == "locked-files")
        a.body = "[]";
    else if (kind == "check-fs" || kind == "check-blocks")
        a.body = req.body; /* the server lacks everything */
    else if (kind.empty() || kind == "repo")
        a.status = 404;
    return a;
}

/* What the upload sends is what the library holds: each fs object and block
 * matches its id, the commit is the library's. */
void check_upload(const std::string &kind, const fuzz::Request &req)
{
    if (req.method == "PUT" && kind == "block") {
        std::string id = req.path.substr(req.path.rfind('/') + 1);
        unsigned char raw[20];
        calculate_sha1(raw, req.body.data(), (int) req.body.size());
        char hex[41];
        rawdata_to_hex(raw, hex, 20);
        FUZZ_CHECK(id == hex);
    } else if (req.method == "PUT" && kind == "commit") {
        std::string id = req.path.substr(req.path.rfind('/') + 1);
        CommitRef c(nimb_commit_from_data(id.c_str(), req.body.data(), req.body.size()));
        FUZZ_CHECK(c && strcmp(c->repo_id, fuzz::REPO) == 0 && id == target->local);
    } else if (kind == "recv-fs") {
        const std::string &p = req.body;
        for (size_t pos = 0; pos < p.size();) {
            FUZZ_CHECK(p.size() - pos >= 44);
            guint32 size;
            memcpy(&size, p.data() + pos + 40, 4);
            size = GUINT32_FROM_BE(size);
            FUZZ_CHECK(p.size() - pos - 44 >= size);
            std::string id = p.substr(pos, 40);
            FUZZ_CHECK(nimb_fs_object_data_is_valid(
                1, id.c_str(), reinterpret_cast<const uint8_t *>(p.data() + pos + 44), (int) size));
            pos += 44 + size;
        }
    }
}

fuzz::Answer answer(const fuzz::Request &req)
{
    std::string kind = fuzz::endpoint(req);
    check_upload(kind, req);
    auto it = target->script.find(kind);
    if (it == target->script.end() || it->second.empty())
        return well_behaved(kind, req);
    Scripted s = it->second.front();
    it->second.pop_front();
    fuzz::Answer a;
    a.status = s.status;
    a.body = body_of(s.body);
    fuzz::apply_delivery(s.mode, req, &a);
    return a;
}

NimbCommit *first_commit()
{
    NimbCommit *c = nimb_commit_new(NULL, fuzz::REPO, EMPTY_SHA1, "alice@example.com",
                                    "0123456789abcdef0123456789abcdef01234567", "init", 1);
    c->version = 1;
    g_free(c->repo_name);
    c->repo_name = g_strdup("lib");
    return c;
}

/* A library of the pro server whose "master" is an empty first commit and
 * whose "local" adds a few files and a folder. */
Target *setup()
{
    auto *t = new Target();
    target = t;
    cdc_init();
    t->session = fuzz::daemon_session();
    fuzz::Server::serve(answer);
    NimbrelSession *s = t->session;
    NimbRepoManager *mgr = s->repo_mgr;

    NimbCommit *c = first_commit();
    FUZZ_CHECK(nimb_commit_manager_add_commit(s->commit_mgr, c) == 0);
    t->master = c->commit_id;
    for (const char *name : {"local", "master"}) {
        NimbBranch *b = nimb_branch_new(name, fuzz::REPO, c->commit_id);
        FUZZ_CHECK(nimb_branch_manager_add_branch(s->branch_mgr, b) == 0);
        nimb_branch_unref(b);
    }
    RepoRef repo(nimb_repo_new(fuzz::REPO, NULL, NULL));
    nimb_repo_from_commit(repo.get(), c);
    nimb_commit_unref(c);
    FUZZ_CHECK(nimb_repo_manager_add_repo(mgr, repo.get()) == 0);
    BranchRef local(nimb_branch_manager_get_branch(s->branch_mgr, fuzz::REPO, "local"));
    nimb_repo_set_head(repo.get(), local.get());

    const std::string wt = fuzz::data_dir() + "/wt/lib";
    g_mkdir_with_parents((wt + "/dir/empty").c_str(), 0755);
    FUZZ_CHECK(nimb_repo_manager_set_repo_worktree(mgr, repo.get(), wt.c_str()) == 0);
    nimb_repo_manager_set_repo_email(mgr, repo.get(), "alice@example.com");
    nimb_repo_manager_set_repo_token(mgr, repo.get(), "token");
    nimb_repo_manager_set_repo_property(mgr, fuzz::REPO, "server-url", fuzz::SERVER);
    nimb_repo_manager_set_server_property(mgr, fuzz::SERVER, "is_pro", "true");
    const std::pair<const char *, std::string> files[] = {
        {"a.txt", "alpha\n"}, {"dir/b.bin", std::string(70000, 'b')}, {"dir/c.docx", "c"}};
    for (const auto &f : files)
        FUZZ_CHECK(g_file_set_contents((wt + "/" + f.first).c_str(), f.second.data(),
                                       (gssize) f.second.size(), NULL));
    GError *error = NULL;
    GStr id(nimb_repo_index_commit(repo.get(), TRUE, FALSE, &error));
    FUZZ_CHECK(id && !error);
    t->local = id.get();
    t->repo = repo.get();

    /* A file beside the library: no lock answer may change its mode. */
    t->outside = fuzz::data_dir() + "/wt/outside.txt";
    FUZZ_CHECK(g_file_set_contents(t->outside.c_str(), "x", 1, NULL));
    chmod(t->outside.c_str(), 0644);
    return t;
}

void load_script(const uint8_t *data, size_t size)
{
    target->script.clear();
    fuzz::Input in(data, size);
    while (!in.empty()) {
        const char *kind = kKinds[in.byte() % G_N_ELEMENTS(kKinds)];
        int status = fuzz::pick_status(in.byte());
        uint8_t mode = in.byte();
        target->script[kind].push_back({status, mode, in.field()});
    }
}

/* A path of a folder permission as stored: "/" + a path without empty, "."
 * or ".." elements, valid UTF-8. */
bool stored_perm_path_ok(const char *path)
{
    if (!path || path[0] != '/' || !g_utf8_validate(path, -1, NULL))
        return false;
    if (strcmp(path, "/") == 0)
        return true;
    char **parts = g_strsplit(path + 1, "/", -1);
    bool ok = true;
    for (char **p = parts; *p && ok; p++)
        ok = **p && strcmp(*p, ".") != 0 && strcmp(*p, "..") != 0;
    g_strfreev(parts);
    return ok;
}

void check_folder_perms(NimbRepoManager *mgr)
{
    MutexGuard lock(&mgr->perm_lock);
    for (GHashTable *table : {mgr->user_perms, mgr->group_perms}) {
        auto *perms = static_cast<GList *>(g_hash_table_lookup(table, fuzz::REPO));
        for (GList *p = perms; p; p = p->next)
            FUZZ_CHECK(stored_perm_path_ok(static_cast<FolderPerm *>(p->data)->path));
    }
}

void head_commit_done(HttpHeadCommit *result, void *data)
{
    *static_cast<HttpHeadCommit *>(data) = *result;
}

void check_head_cache(ServerChecks *checks)
{
    HttpServerState *state = server_checks_get_state(checks, fuzz::SERVER);
    if (!state)
        return;
    GHashTableIter iter;
    gpointer key, value;
    g_hash_table_iter_init(&iter, state->head_commits);
    while (g_hash_table_iter_next(&iter, &key, &value)) {
        FUZZ_CHECK(is_uuid_valid(static_cast<const char *>(key)));
        FUZZ_CHECK(is_object_id_valid(static_cast<const char *>(value)));
    }
    http_server_state_free(state);
}

void move_master(const std::string &id)
{
    BranchRef master(
        nimb_branch_manager_get_branch(target->session->branch_mgr, fuzz::REPO, "master"));
    nimb_branch_set_commit(master.get(), id.c_str());
    FUZZ_CHECK(nimb_branch_manager_update_branch(target->session->branch_mgr, master.get()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target *t = setup();
    NimbrelSession *s = t->session;
    NimbRepo *repo = t->repo;
    load_script(data, size);
    fuzz::forget_notifications(s);
    nimb_filelock_manager_remove(s->filelock_mgr, fuzz::REPO);
    nimb_repo_set_transfer_url(repo, NULL, FALSE);
    nimb_repo_set_jwt_token(repo, NULL);
    repo->jwt_requested_at = 0;

    /* Fresh checks: a failed first permission or lock check disables the
     * check for the run. */
    ServerChecks *checks = server_checks_new(s, NULL);
    check_http_protocol(checks, repo);
    fuzz::run_jobs(s);
    int version = server_checks_get_http_version(checks, fuzz::SERVER);
    FUZZ_CHECK(version >= 0 && version <= 2);
    if (check_http_protocol(checks, repo)) {
        server_checks_check_notif_server(checks, repo);
        fuzz::run_jobs(s);
        check_and_subscribe_repo(checks, repo);
        fuzz::run_jobs(s);
    }
    GStr transfer(nimb_repo_get_transfer_url(repo));
    const char *host = transfer ? transfer.get() : fuzz::SERVER;
    gboolean direct = repo->direct_fileserver;

    HttpHeadCommit head{};
    if (http_tx_manager_check_head_commit(s->http_tx_mgr, fuzz::REPO, 1, host, "token", direct,
                                          head_commit_done, &head) == 0) {
        fuzz::run_jobs(s);
        if (head.check_success && !head.is_corrupt && !head.is_deleted)
            FUZZ_CHECK(is_object_id_valid(head.head_commit));
    }

    server_checks_update_head_commits(checks);
    check_head_cache(checks);
    need_check_on_server(checks, repo, t->master.c_str(), FALSE);

    server_checks_check_locks_and_folder_perms(checks, fuzz::SERVER);
    server_checks_check_folder_perms(checks);
    fuzz::run_jobs(s);
    server_checks_check_server_locks(checks);
    fuzz::run_jobs(s);
    check_folder_perms(s->repo_mgr);
    FUZZ_CHECK(nimb_filelock_manager_get_lock_status(s->filelock_mgr, fuzz::REPO, "../x") ==
               LOCK_NONE);
    struct stat st;
    FUZZ_CHECK(stat(t->outside.c_str(), &st) == 0 && (st.st_mode & 0777) == 0644);

    http_tx_manager_lock_file(s->http_tx_mgr, host, direct, "token", fuzz::REPO, "a.txt");
    http_tx_manager_unlock_file(s->http_tx_mgr, host, direct, "token", fuzz::REPO, "a.txt");

    GError *error = NULL;
    if (http_tx_manager_add_upload(s->http_tx_mgr, fuzz::REPO, 1, host, "token", 2, direct,
                                   &error) == 0) {
        fuzz::run_jobs(s);
        HttpTxTask *task = http_tx_manager_find_task(s->http_tx_mgr, fuzz::REPO);
        FUZZ_CHECK(task && task->ended);
        BranchRef master(nimb_branch_manager_get_branch(s->branch_mgr, fuzz::REPO, "master"));
        /* "master" moves only with the server's branch, to "local". */
        if (task->state == HTTP_TASK_STATE_FINISHED)
            FUZZ_CHECK(t->local == master->commit_id);
        else
            FUZZ_CHECK(t->master == master->commit_id);
        move_master(t->master);
    }
    g_clear_error(&error);
    server_checks_free(checks);
    return 0;
}
