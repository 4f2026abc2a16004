/* The transfer manager and the protocol requests against the local test
 * server (tools/test-server), started as a process on port 0. */
#include "filelock-mgr.h"
#include "http-tx-mgr.h"
#include "log.h"
#include "owned.h"
#include "repo-perms.h"
#include "repo-mgr.h"
#include "session-fixture.h"
#include "sync-error.h"
#include "test-server-fixture.h"

#include <curl/curl.h>
#include <jansson.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <functional>
#include <memory>

using testsupport::BackgroundProcess;
using testsupport::LogCapture;
using testsupport::TempDir;
using testsupport::wait_until;

namespace
{

/* A port on which nothing listens (bound, then closed). */
int closed_port()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, (sockaddr *) &a, sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(fd, (sockaddr *) &a, &len);
    close(fd);
    return ntohs(a.sin_port);
}

} // namespace

class HttpTxTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        mgr = session_->http_tx_mgr;
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        json_decref(server->control("POST", "/accounts", R"({"email": "alice@example.com"})"));
        json_t *lib =
            server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "lib"})");
        repo_id = str(lib, "repo_id");
        token = str(lib, "token");
        head = str(lib, "head_commit_id");
        json_decref(lib);
    }
    void TearDown() override
    {
        server.reset();
        SessionTest::TearDown();
    }

    /* Runs the loop until `done` holds. */
    bool loop_until(const std::function<bool()> &done)
    {
        return wait_until(
            [&] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return done();
            },
            60000);
    }

    HttpHeadCommit head_commit(const std::string &host, const std::string &tok)
    {
        struct Out {
            bool done = false;
            HttpHeadCommit r{};
        } out;
        EXPECT_EQ(http_tx_manager_check_head_commit(
                      mgr, repo_id.c_str(), 1, host.c_str(), tok.c_str(), FALSE,
                      [](HttpHeadCommit *r, void *u) {
                          static_cast<Out *>(u)->r = *r;
                          static_cast<Out *>(u)->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(loop_until([&] { return out.done; }));
        return out.r;
    }

    HttpProtocolVersion protocol_version(const std::string &host, bool direct)
    {
        struct Out {
            bool done = false;
            HttpProtocolVersion r{};
        } out;
        EXPECT_EQ(http_tx_manager_check_protocol_version(
                      mgr, host.c_str(), direct,
                      [](HttpProtocolVersion *r, void *u) {
                          static_cast<Out *>(u)->r = *r;
                          static_cast<Out *>(u)->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(loop_until([&] { return out.done; }));
        return out.r;
    }

    json_t *counters() { return server->control("GET", "/counters"); }

    HttpTxManager *mgr = nullptr;
    std::unique_ptr<TestServer> server;
    std::string repo_id, token, head;
};

TEST_F(HttpTxTest, ProtocolVersionWithPrefixAndFileServerFallback)
{
    HttpProtocolVersion v = protocol_version(server->url(), false);
    EXPECT_TRUE(v.check_success && !v.not_supported);
    EXPECT_EQ(v.version, 2);

    /* The prefixed check is refused: the URL with the file-server port and
     * without the prefix is tried next and answers. */
    server->fault(R"({"endpoint": "protocol-version", "layout": "nimbhttp", "status": 404})");
    v = protocol_version(server->url(), false);
    EXPECT_TRUE(v.check_success && v.not_supported);
    EXPECT_EQ(v.error_code, SYNC_ERROR_ID_SERVER);
    char *direct = http_fileserver_url(server->url().c_str(), server->fs_port);
    EXPECT_EQ(std::string(direct), server->url(true));
    v = protocol_version(direct, true);
    g_free(direct);
    EXPECT_TRUE(v.check_success && !v.not_supported);
    EXPECT_EQ(v.version, 2);

    struct Case {
        const char *url;
        const char *expected;
    } cases[] = {
        {"http://example.com", "http://example.com:8082"},
        {"http://example.com:8000", "http://example.com:8082"},
        {"http://a.b", "http://a.b:8082"}, /* exactly 8 characters */
        {"http://", "http://"},            /* 7 characters: unchanged */
        {"https://h:443/sub", "https://h:8082"},
    };
    for (const Case &c : cases) {
        char *u = http_fileserver_url(c.url, HTTP_FILESERVER_PORT);
        EXPECT_STREQ(u, c.expected) << c.url;
        g_free(u);
    }
}

TEST_F(HttpTxTest, RequestsGoThroughTheConfiguredProxy)
{
    /* The test server answers requests in proxy form, so it stands in for
     * an HTTP proxy: a name that cannot resolve still reaches it. */
    session_->use_http_proxy = 1;
    nimbrel_session_set_config_string(session_, &session_->http_proxy_type, "http");
    nimbrel_session_set_config_string(session_, &session_->http_proxy_addr, "127.0.0.1");
    session_->http_proxy_port = server->port;
    HttpProtocolVersion v = protocol_version("http://sync.invalid", false);
    EXPECT_TRUE(v.check_success && !v.not_supported);

    /* A SOCKS proxy with a negative port is not used at all. */
    nimbrel_session_set_config_string(session_, &session_->http_proxy_type, "socks");
    session_->http_proxy_port = -1;
    v = protocol_version("http://sync.invalid", false);
    EXPECT_FALSE(v.check_success);
    EXPECT_EQ(v.error_code, SYNC_ERROR_ID_RESOLVE_HOST);
    session_->use_http_proxy = 0;
}

TEST_F(HttpTxTest, HeadCommitAnswersAndStatusTable)
{
    HttpHeadCommit r = head_commit(server->url(), token);
    EXPECT_TRUE(r.check_success);
    EXPECT_EQ(std::string(r.head_commit), head);

    struct Case {
        const char *fault; /* forced answer to head-commit */
        bool success;
        int error;
        bool deleted, corrupt;
    } cases[] = {
        {R"({"status": 444})", true, 0, true, false},
        {R"({"status": 200, "body": "{\"is_corrupted\": 1}"})", true, 0, false, true},
        {R"({"status": 200, "body": "{\"head_commit_id\": \"abc\"}"})", false, 13},
        /* 40 characters, but not an object id */
        {R"({"status": 200, "body": "{\"head_commit_id\": \"../../../../../../../../../../../../../x\"}"})",
         false, 13},
        {R"({"status": 200, "body": "not json"})", false, 13},
        {R"({"status": 403})", false, 10},
        {R"({"status": 404})", false, 21},
        {R"({"status": 500})", false, 21},
        {R"({"status": 408})", false, 32},
        {R"({"status": 447})", false, 32},
        {R"({"status": 443})", false, 12},
        {R"({"status": 445})", false, 25},
        {R"({"status": 502})", false, 13},
        {R"({"status": 503})", false, 13},
        {R"({"status": 504})", false, 13},
        {R"({"status": 418})", false, 28},
        /* transport failures */
        /* the connection dropped mid-body: a partial answer, "Network error" */
        {R"({"drop_after": 5})", false, SYNC_ERROR_ID_NETWORK},
    };
    for (const Case &c : cases) {
        std::string spec = std::string(c.fault);
        spec.insert(1, R"("endpoint": "head-commit", )");
        server->fault(spec);
        r = head_commit(server->url(), token);
        server->clear_faults();
        EXPECT_EQ(r.check_success, c.success) << c.fault;
        if (!c.success) {
            EXPECT_EQ(r.error_code, c.error) << c.fault;
        }
        EXPECT_EQ(r.is_deleted, c.deleted) << c.fault;
        EXPECT_EQ(r.is_corrupt, c.corrupt) << c.fault;
    }

    r = head_commit("http://127.0.0.1:" + std::to_string(closed_port()), token);
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_CONNECT);
}

TEST_F(HttpTxTest, RedirectsStayOnTheirHostAndTheTraceHidesTokens)
{
    std::string path = "/nimbhttp/repo/" + repo_id + "/commit/HEAD";
    /* The same host: followed. */
    server->fault(R"({"endpoint": "head-commit", "times": 1, "location": ")" + server->url() +
                  path + "\"}");
    HttpHeadCommit r = head_commit(server->url(), token);
    EXPECT_TRUE(r.check_success);
    EXPECT_EQ(std::string(r.head_commit), head);

    /* Another host name for the same server: refused, the token stays home. */
    json_decref(server->control("DELETE", "/counters"));
    std::string other = "http://localhost:" + std::to_string(server->port);
    server->fault(R"({"endpoint": "head-commit", "times": 1, "location": ")" + other + path +
                  "\"}");
    nimbrel_debug_set_flags(NIMBREL_DEBUG_CURL);
    LogCapture log;
    r = head_commit(server->url(), token);
    nimbrel_debug_set_flags((NimbrelDebugFlags) 0);
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_UNHANDLED_REDIRECT);
    json_t *c = counters();
    EXPECT_EQ(json_object_size(json_object_get(c, "token_hosts")), 1u);
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(c, "endpoints"), "head-commit")),
              1);
    json_decref(c);

    /* The "Curl" trace shows the headers, never the token. */
    EXPECT_TRUE(log.contains("Nimbrel-Repo-Token: ***")) << log.all();
    EXPECT_TRUE(log.contains("Authorization: ***")) << log.all();
    EXPECT_FALSE(log.contains(token)) << log.all();
}

TEST_F(HttpTxTest, ConnectionsArePooledPerHost)
{
    json_decref(server->control("DELETE", "/counters"));
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(head_commit(server->url(), token).check_success);
    json_t *c = counters();
    EXPECT_EQ(json_integer_value(json_object_get(c, "connections")), 1);
    json_decref(c);

    /* A dropped connection is not pooled: the next request opens a new one. */
    server->fault(R"({"endpoint": "head-commit", "times": 1, "drop_after": 1})");
    EXPECT_FALSE(head_commit(server->url(), token).check_success);
    EXPECT_TRUE(head_commit(server->url(), token).check_success);
    c = counters();
    EXPECT_EQ(json_integer_value(json_object_get(c, "connections")), 2);
    json_decref(c);
}

TEST_F(HttpTxTest, LocksPermissionsAndHeadsOfSeveralLibraries)
{
    std::string host = server->url();
    std::string folder = tmp_.sub("content");
    g_mkdir_with_parents((folder + "/dir").c_str(), 0755);
    testsupport::write_file(folder + "/dir/a b&c.docx", "doc");
    testsupport::write_file(folder + "/x.docx", "doc");
    json_t *commit = server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                     "{\"folder\": \"" + folder + "\"}");
    head = str(commit, "commit_id");
    json_decref(commit);
    /* Lock and unlock; a path with characters that need escaping. */
    EXPECT_EQ(http_tx_manager_lock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                        "dir/a b&c.docx"),
              0);
    server->fault(R"({"endpoint": "lock-file", "times": 1, "status": 403})");
    EXPECT_EQ(http_tx_manager_lock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                        "x.docx"),
              -1);

    struct LockOut {
        bool done = false;
        bool success = false;
        int by_me = -1;
        int n = 0;
    } lo;
    auto locked_files = [&](LockOut &out) {
        out = LockOut{};
        HttpLockedFilesReq *req = g_new0(HttpLockedFilesReq, 1);
        g_strlcpy(req->repo_id, repo_id.c_str(), sizeof(req->repo_id));
        req->token = g_strdup(token.c_str());
        EXPECT_EQ(http_tx_manager_get_locked_files(
                      mgr, host.c_str(), FALSE, g_list_append(NULL, req),
                      [](GetLockedFilesResult *r, void *u) {
                          auto *o = static_cast<LockOut *>(u);
                          o->success = r->success;
                          o->n = (int) g_list_length(r->results);
                          if (r->results) {
                              auto *res = static_cast<HttpLockedFilesRes *>(r->results->data);
                              gpointer v;
                              if (g_hash_table_lookup_extended(res->locked_files, "dir/a b&c.docx",
                                                               NULL, &v) ||
                                  g_hash_table_lookup_extended(res->locked_files, "/dir/a b&c.docx",
                                                               NULL, &v))
                                  o->by_me = GPOINTER_TO_INT(v);
                          }
                          o->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(loop_until([&] { return out.done; }));
    };
    locked_files(lo);
    EXPECT_TRUE(lo.success);
    EXPECT_EQ(lo.by_me, 1);
    /* A hostile path discards the whole answer. */
    server->fault(
        R"({"endpoint": "locked-files", "times": 1, "status": 200, "body": "[{\"repo_id\": \")" +
        repo_id +
        R"(\", \"ts\": 1, \"locked_files\": [{\"path\": \"../../etc/passwd\", \"by_me\": 0}]}]"})");
    locked_files(lo);
    EXPECT_FALSE(lo.success);
    EXPECT_EQ(lo.n, 0);
    EXPECT_EQ(http_tx_manager_unlock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                          "dir/a b&c.docx"),
              0);
    locked_files(lo);
    EXPECT_EQ(lo.by_me, -1);

    /* Folder permissions: paths normalised; a missing member fails all. */
    json_decref(server->control(
        "PUT", "/repos/" + repo_id + "/folder-perms",
        R"({"email": "alice@example.com", "user_perms": [{"path": "sub/", "permission": "r"}],)"
        R"( "group_perms": [{"path": "/", "permission": "rw"}]})"));
    struct PermOut {
        bool done = false;
        bool success = false;
        std::vector<std::string> perms;
    } po;
    auto folder_perms = [&](PermOut &out) {
        out = PermOut{};
        HttpFolderPermReq *req = g_new0(HttpFolderPermReq, 1);
        g_strlcpy(req->repo_id, repo_id.c_str(), sizeof(req->repo_id));
        req->token = g_strdup(token.c_str());
        EXPECT_EQ(http_tx_manager_get_folder_perms(
                      mgr, host.c_str(), FALSE, g_list_append(NULL, req),
                      [](GetFolderPermsResult *r, void *u) {
                          auto *o = static_cast<PermOut *>(u);
                          o->success = r->success;
                          for (GList *l = r->results; l; l = l->next) {
                              auto *res = static_cast<HttpFolderPermRes *>(l->data);
                              GList *lists[] = {res->user_perms, res->group_perms};
                              for (GList *p : lists)
                                  for (; p; p = p->next) {
                                      auto *fp = static_cast<FolderPerm *>(p->data);
                                      o->perms.push_back(std::string(fp->path) + "=" +
                                                         fp->permission);
                                  }
                          }
                          o->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(loop_until([&] { return out.done; }));
    };
    folder_perms(po);
    EXPECT_TRUE(po.success);
    EXPECT_EQ(po.perms, (std::vector<std::string>{"/sub=r", "/=rw"}));
    for (
        const char *bad :
        {R"(\"user_perms\": []})",
         R"(\"user_perms\": [{\"path\": \"a/../..\", \"permission\": \"r\"}], \"group_perms\": []})"}) {
        server->fault(
            R"({"endpoint": "folder-perm", "times": 1, "status": 200, "body": "[{\"repo_id\": \")" +
            repo_id + R"(\", \"ts\": 1, )" + bad + "]\"}");
        folder_perms(po);
        EXPECT_FALSE(po.success) << bad;
        EXPECT_TRUE(po.perms.empty()) << bad;
    }

    /* Heads of several libraries. */
    GList *ids = g_list_append(NULL, (gpointer) repo_id.c_str());
    int status = 0;
    GHashTable *heads = http_tx_manager_get_head_commit_ids(mgr, host.c_str(), FALSE, ids, &status);
    ASSERT_TRUE(heads);
    EXPECT_EQ(status, 200);
    EXPECT_STREQ(static_cast<char *>(g_hash_table_lookup(heads, repo_id.c_str())), head.c_str());
    g_hash_table_destroy(heads);
    server->fault(R"({"endpoint": "head-commits-multi", "times": 1, "status": 200, "body": "{\")" +
                  repo_id + R"(\": 5}"})");
    EXPECT_EQ(http_tx_manager_get_head_commit_ids(mgr, host.c_str(), FALSE, ids, &status), nullptr);
    g_list_free(ids);
}

TEST_F(HttpTxTest, PlainGetAndNotificationPing)
{
    struct Out {
        bool done = false;
        HttpAPIGetResult r{};
        std::string body;
    } out;
    std::string url = server->url() + "/nimbhttp/repo/" + repo_id + "/jwt-token";
    auto get = [&](const std::string &tok) {
        out = Out{};
        ASSERT_EQ(http_tx_manager_fileserver_api_get(
                      mgr, server->url().c_str(), url.c_str(), tok.c_str(),
                      [](HttpAPIGetResult *r, void *u) {
                          auto *o = static_cast<Out *>(u);
                          o->r = *r;
                          o->body.assign(r->body ? r->body : "", r->body ? r->rsp_size : 0);
                          o->r.body = NULL;
                          o->done = true;
                      },
                      &out),
                  0);
        ASSERT_TRUE(loop_until([&] { return out.done; }));
    };
    get(token);
    EXPECT_TRUE(out.r.success);
    EXPECT_NE(out.body.find("jwt_token"), std::string::npos);
    get("wrong-token");
    EXPECT_FALSE(out.r.success);
    EXPECT_EQ(out.r.http_status, 403);
    EXPECT_EQ(out.r.error_code, SYNC_ERROR_ID_ACCESS_DENIED);

    struct Ping {
        bool done = false;
        gboolean alive = FALSE;
    } ping;
    ASSERT_EQ(http_tx_manager_check_notif_server(
                  mgr, server->url().c_str(), FALSE,
                  [](gboolean alive, void *u) {
                      static_cast<Ping *>(u)->alive = alive;
                      static_cast<Ping *>(u)->done = true;
                  },
                  &ping),
              0);
    ASSERT_TRUE(loop_until([&] { return ping.done; }));
    EXPECT_TRUE(ping.alive);
}

class HttpTxTlsTest : public SessionTest
{
};

TEST_F(HttpTxTlsTest, TrustComesFromTheBundleOrCertsDb)
{
    ASSERT_TRUE(open_prepared());
    ASSERT_TRUE(start_and_wait());
    std::string cert = tmp_.sub("cert.pem"), key = tmp_.sub("key.pem");
    /* A self-signed certificate for 127.0.0.1, made with the library the
     * test server itself uses. */
    const char *script = R"(
import datetime, ipaddress, sys
from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID
key = ec.generate_private_key(ec.SECP256R1())
name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
now = datetime.datetime.utcnow()
cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
        .public_key(key.public_key()).serial_number(x509.random_serial_number())
        .not_valid_before(now - datetime.timedelta(days=1))
        .not_valid_after(now + datetime.timedelta(days=2))
        .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), False)
        .add_extension(x509.BasicConstraints(ca=True, path_length=None), True)
        .sign(key, hashes.SHA256()))
open(sys.argv[1], "wb").write(cert.public_bytes(serialization.Encoding.PEM))
open(sys.argv[2], "wb").write(key.private_bytes(serialization.Encoding.PEM,
    serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))
)";
    auto gen = testsupport::run_process({"/usr/bin/python3", "-c", script, cert, key}, 60000);
    ASSERT_EQ(gen.exit_status, 0) << gen.err;
    mkdir(tmp_.sub("srv").c_str(), 0755);
    TestServer server(tmp_.sub("srv"), {"--cert", cert, "--key", key});
    ASSERT_NE(server.port, 0);
    HttpTxManager *mgr = session_->http_tx_mgr;

    auto check = [&] {
        struct Out {
            bool done = false;
            HttpProtocolVersion r{};
        } out;
        EXPECT_EQ(http_tx_manager_check_protocol_version(
                      mgr, server.url().c_str(), FALSE,
                      [](HttpProtocolVersion *r, void *u) {
                          static_cast<Out *>(u)->r = *r;
                          static_cast<Out *>(u)->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(wait_until(
            [&] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return out.done;
            },
            60000));
        return out.r;
    };

    /* Unknown CA. */
    HttpProtocolVersion r = check();
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_SSL);

    /* Trusted through the data folder's CA bundle. */
    std::string bundle = data() + "/ca-bundle.pem";
    testsupport::write_file(bundle, testsupport::read_file(cert));
    r = check();
    EXPECT_TRUE(r.check_success && !r.not_supported);
    unlink(bundle.c_str());

    /* Trusted through a certificate the user accepted (certs.db); a broken
     * row next to it is skipped. */
    sqlite3 *db = NULL;
    ASSERT_EQ(sqlite3_open((data() + "/certs.db").c_str(), &db), SQLITE_OK);
    GStr b64(g_base64_encode((const guchar *) testsupport::read_file(cert).data(),
                             testsupport::read_file(cert).size()));
    std::string sql = "CREATE TABLE Certs (cert TEXT); INSERT INTO Certs VALUES ('!!!');"
                      "INSERT INTO Certs VALUES ('" +
                      std::string(b64.get()) + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL), SQLITE_OK);
    sqlite3_close(db);
    r = check();
    EXPECT_TRUE(r.check_success && !r.not_supported);
}

class HttpTxTaskTest : public HttpTxTest
{
protected:
    void SetUp() override
    {
        HttpTxTest::SetUp();
        NimbRepo *repo = nimb_repo_new(repo_id.c_str(), "lib", NULL);
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
        nimb_repo_unref(repo);
        g_signal_connect(session_, "repo-http-uploaded", G_CALLBACK(on_end), this);
        g_signal_connect(session_, "repo-http-fetched", G_CALLBACK(on_end), this);
    }
    static void on_end(NimbrelSession *, HttpTxTask *task, HttpTxTaskTest *self)
    {
        self->ends.push_back({task->state, task->runtime_state, task->error});
    }
    struct End {
        int state, rt, error;
    };
    std::vector<End> ends;
};

TEST_F(HttpTxTaskTest, AddCheckCancelAndEnd)
{
    GError *error = NULL;
    std::string host = server->url();
    EXPECT_EQ(
        http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), NULL, 2, FALSE, &error),
        -1);
    EXPECT_STREQ(error->message, "Empty argument(token)");
    g_clear_error(&error);
    EXPECT_EQ(http_tx_manager_add_upload(mgr, "00000000-0000-0000-0000-000000000000", 1,
                                         host.c_str(), token.c_str(), 2, FALSE, &error),
              -1);
    EXPECT_STREQ(error->message, "Repo not found");
    EXPECT_EQ(error->code, 503);
    g_clear_error(&error);

    /* A refused permission check ends the upload with its sync error. */
    server->fault(R"({"endpoint": "permission-check", "status": 403, "times": 1,)"
                  R"( "body": "{\"reason\": \"no write permission\"}"})");
    ASSERT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), token.c_str(), 2,
                                         FALSE, &error),
              0);
    ASSERT_TRUE(loop_until([&] { return !ends.empty(); }));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].state, HTTP_TASK_STATE_ERROR);
    EXPECT_EQ(ends[0].rt, HTTP_TASK_RT_STATE_FINISHED);
    EXPECT_EQ(ends[0].error, SYNC_ERROR_ID_NO_WRITE_PERMISSION);
    HttpTxTask *task = http_tx_manager_find_task(mgr, repo_id.c_str());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->type, HTTP_TASK_TYPE_UPLOAD);
    EXPECT_STREQ(task->repo_name, "lib");

    /* A download replaces the finished upload; cancelled at once, it ends
     * exactly once, cancelled, whether or not its job had started. */
    ends.clear();
    ASSERT_EQ(http_tx_manager_add_download(mgr, repo_id.c_str(), 1, host.c_str(), token.c_str(),
                                           head.c_str(), FALSE, NULL, NULL, 2, "alice@example.com",
                                           NULL, FALSE, "lib", &error),
              0);
    task = http_tx_manager_find_task(mgr, repo_id.c_str());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->type, HTTP_TASK_TYPE_DOWNLOAD);
    http_tx_manager_cancel_task(mgr, repo_id.c_str(), HTTP_TASK_TYPE_DOWNLOAD);
    LogCapture log;
    http_tx_manager_cancel_task(mgr, repo_id.c_str(), HTTP_TASK_TYPE_DOWNLOAD);
    EXPECT_TRUE(log.contains("Cannot cancel task not in NORMAL state."));
    /* A new task of the library while the cancelled job may still run. */
    ASSERT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), token.c_str(), 2,
                                         FALSE, &error),
              0);
    /* Once both jobs are done, the replaced download has sent no end of its
     * own: the one end is the upload's. */
    ASSERT_TRUE(loop_until([&] { return mgr->n_pending_jobs == 0; }));
    EXPECT_EQ(http_tx_manager_get_download_tasks(mgr), nullptr);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].state, HTTP_TASK_STATE_ERROR); /* the data steps are not there yet */

    EXPECT_STREQ(http_task_state_to_str(7), "unknown");
    EXPECT_STREQ(http_task_rt_state_to_str(9), "unknown");
    EXPECT_STREQ(http_task_rt_state_to_str(HTTP_TASK_RT_STATE_BLOCK), "data");
}

TEST_F(HttpTxTaskTest, QuotaCheckOnAJobConnection)
{
    json_decref(server->control("POST", "/repos/" + repo_id + "/settings", R"({"quota": 1000})"));
    HttpTxTask *task = http_tx_task_new(mgr, repo_id.c_str(), 1, HTTP_TASK_TYPE_UPLOAD, FALSE,
                                        server->url().c_str(), token.c_str(), NULL, NULL);
    ConnectionPool *pool = find_connection_pool(mgr, task->host);
    Connection *conn = connection_pool_get_connection(pool);
    EXPECT_EQ(http_check_quota(task, conn, 10), 0);
    EXPECT_EQ(task->error, SYNC_ERROR_ID_NO_ERROR);
    EXPECT_EQ(http_check_quota(task, conn, 5000), -1);
    EXPECT_EQ(task->error, SYNC_ERROR_ID_QUOTA_FULL);
    EXPECT_FALSE(conn->release);
    connection_pool_return_connection(pool, conn);
    http_tx_task_free(task);
}

TEST_F(HttpTxTaskTest, OfficeLockWorkerLocksAndUnlocksOnTheServer)
{
    std::string folder = tmp_.sub("content");
    g_mkdir_with_parents(folder.c_str(), 0755);
    g_mkdir_with_parents(wt().c_str(), 0755);
    for (const std::string &dir : {folder, wt()}) {
        testsupport::write_file(dir + "/report.docx", "doc");
        testsupport::write_file(dir + "/other.docx", "doc");
    }
    json_decref(server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                "{\"folder\": \"" + folder + "\"}"));
    NimbRepoManager *rm = session_->repo_mgr;
    NimbRepo *repo = nimb_repo_manager_get_repo(rm, repo_id.c_str());
    ASSERT_TRUE(repo);
    ASSERT_EQ(nimb_repo_manager_set_repo_worktree(rm, repo, wt().c_str()), 0);
    ASSERT_EQ(nimb_repo_manager_set_repo_token(rm, repo, token.c_str()), 0);
    pthread_mutex_lock(&repo->lock);
    repo->transfer_url = g_strdup(server->url().c_str());
    pthread_mutex_unlock(&repo->lock);
    nimb_repo_unref(repo);

    auto queue = [&](const char *path, gboolean lock) {
        OfficeLockJob *job = g_new0(OfficeLockJob, 1);
        g_strlcpy(job->repo_id, repo_id.c_str(), sizeof(job->repo_id));
        job->path = g_strdup(path);
        job->lock = lock;
        g_async_queue_push(rm->office_lock_queue, job);
    };
    auto status = [&](const char *path = "report.docx") {
        return nimb_filelock_manager_get_lock_status(session_->filelock_mgr, repo_id.c_str(), path);
    };
    auto count = [&](const char *endpoint) {
        json_t *c = counters();
        int n =
            (int) json_integer_value(json_object_get(json_object_get(c, "endpoints"), endpoint));
        json_decref(c);
        return n;
    };

    /* A document that is gone is dropped without asking the server. */
    queue("gone.docx", TRUE);
    queue("report.docx", TRUE);
    ASSERT_TRUE(wait_until([&] { return status() == LOCK_MINE_AUTO; }, 60000));
    EXPECT_EQ(count("lock-file"), 1);
    EXPECT_EQ(status("gone.docx"), LOCK_NONE);

    /* A lock taken by hand is not undone by the auto-unlock. */
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, repo_id.c_str(), "report.docx",
                                           LOCKED_BY_ME);
    queue("report.docx", FALSE);
    queue("other.docx", TRUE); /* done once the unlock job before it is */
    ASSERT_TRUE(wait_until([&] { return status("other.docx") == LOCK_MINE_AUTO; }, 60000));
    EXPECT_EQ(status(), LOCK_MINE);
    EXPECT_EQ(count("unlock-file"), 0);

    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, repo_id.c_str(), "report.docx",
                                           LOCKED_BY_ME_AUTO);
    queue("report.docx", FALSE);
    ASSERT_TRUE(wait_until([&] { return status() == LOCK_NONE; }, 60000));
    EXPECT_EQ(count("unlock-file"), 1);
}
