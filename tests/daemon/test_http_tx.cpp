/* The transfer manager and the protocol requests against the local test
 * server (tools/test-server), started as a process on port 0. */
#include "block-mgr.h"
#include "branch-mgr.h"
#include "cdc/cdc.h"
#include "commit-mgr.h"
#include "filelock-mgr.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "http-tx-mgr.h"
#include "repo-commit.h"
#include "repo.h"
#include "sync-status-tree.h"
#include "utils.h"
#include "log.h"
#include "obj-store.h"
#include "owned.h"
#include "repo-perms.h"
#include "repo-mgr.h"
#include "session-fixture.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "test-server-fixture.h"

#include <curl/curl.h>
#include <jansson.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

using testsupport::BackgroundProcess;
using testsupport::LogCapture;
using testsupport::TempDir;
using testsupport::wait_until;

namespace
{

/* A port on which nothing listens (bound, then closed). */
int closed_port()
{
    // a{} leaves the port at zero, so bind lets the kernel pick a free one, and getsockname has to
    // read it back before close gives it up. A connection attempt to that port is then refused at
    // once instead of timing out.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, (sockaddr *) &a, sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(fd, (sockaddr *) &a, &len);
    close(fd);
    // The kernel stores the port in network byte order; callers put the number into a URL as plain
    // decimal, so it is converted first.
    return ntohs(a.sin_port);
}

} // namespace

// Fixture with a running session and a test server that holds one account and one library. Its
// helpers turn the manager's asynchronous calls into blocking ones: start the request with a
// callback, run the event loop until the callback has set a flag, return the copied result.
// Nothing is delivered unless the test itself runs the loop.
class HttpTxTest : public SessionTest
{
protected:
    // The session has to be started before its transfer manager is read, and the account has to
    // exist before a library can name it as owner. Derived fixtures call this first and then build
    // on repo_id, token and head.
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        mgr = session_->http_tx_mgr;
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        // control() hands over a JSON reference; an answer nobody needs is still released.
        json_decref(server->control("POST", "/accounts", R"({"email": "alice@example.com"})"));
        json_t *lib =
            server->control("POST", "/repos", R"({"owner": "alice@example.com", "name": "lib"})");
        // The three values are copied into strings here, because the JSON object that holds them
        // is released right after.
        repo_id = str(lib, "repo_id");
        token = str(lib, "token");
        head = str(lib, "head_commit_id");
        json_decref(lib);
    }
    void TearDown() override
    {
        // The server object is destroyed before the base fixture tears down the session and
        // whatever else it set up.
        server.reset();
        SessionTest::TearDown();
    }

    /* Runs the loop until `done` holds. */
    bool loop_until(const std::function<bool()> &done)
    {
        // Each round makes one non-blocking pass over the loop and then tests the condition. What
        // the loop dispatches runs on this thread, between two tests of done, so plain bools are
        // enough for flags set there. A condition that never holds ends in false once the wait
        // runs out, not in a hang.
        return wait_until(
            [&] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return done();
            },
            60000);
    }

    // Asks for the library's head at the given host and waits for the answer. The host and the
    // token are parameters so that tests can point the request at a dead port or send a redirect
    // without touching the fixture.
    HttpHeadCommit head_commit(const std::string &host, const std::string &tok)
    {
        // The lambda passed below captures nothing, which lets it convert to a C function pointer;
        // its state travels through the user-data pointer to this struct. The struct is on the
        // stack, so the wait below has to see done before the function returns.
        struct Out {
            bool done = false;
            HttpHeadCommit r{};
        } out;
        // EXPECT instead of ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. If the call fails, the caller gets the zeroed
        // result.
        EXPECT_EQ(http_tx_manager_check_head_commit(
                      mgr, repo_id.c_str(), 1, host.c_str(), tok.c_str(), FALSE,
                      [](HttpHeadCommit *r, void *u) {
                          // The result is copied as a whole before done is set, so the returned
                          // value does not depend on how long the manager keeps its own.
                          static_cast<Out *>(u)->r = *r;
                          static_cast<Out *>(u)->done = true;
                      },
                      &out),
                  0);
        EXPECT_TRUE(loop_until([&] { return out.done; }));
        return out.r;
    }

    // Same pattern as head_commit. The direct flag tells the manager that the host is already the
    // file server's own URL, as in the last check of the first test.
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

    // Returns a new reference that the caller has to release with json_decref; values looked up
    // inside it are borrowed and end with it.
    json_t *counters() { return server->control("GET", "/counters"); }

    // Borrowed from the session, never freed by the tests.
    HttpTxManager *mgr = nullptr;
    std::unique_ptr<TestServer> server;
    // head is the commit the server's library points at; a test that makes the server commit again
    // has to update it before comparing.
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
    // The fault is limited to the prefixed layout and has no count, so it is still in force during
    // the direct check below, which succeeds all the same because it uses the other layout.
    v = protocol_version(server->url(), false);
    // Both flags are true: the check itself ran to its end, and its outcome is that this URL does
    // not speak the protocol. A caller has to look at not_supported as well as check_success.
    EXPECT_TRUE(v.check_success && v.not_supported);
    EXPECT_EQ(v.error_code, SYNC_ERROR_ID_SERVER);
    char *direct = http_fileserver_url(server->url().c_str(), server->fs_port);
    // The URL derived from the ordinary address has to be the one under which the test server
    // really offers its file-server layout.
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
        // The function returns a newly allocated string even when nothing changed, so it is freed
        // in each round.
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
    // Names under .invalid are reserved and never resolve. Success therefore means that the client
    // did not look the name up itself but sent the full URL to the proxy address.
    HttpProtocolVersion v = protocol_version("http://sync.invalid", false);
    EXPECT_TRUE(v.check_success && !v.not_supported);

    /* A SOCKS proxy with a negative port is not used at all. */
    nimbrel_session_set_config_string(session_, &session_->http_proxy_type, "socks");
    // Only the type and the port change; the address and use_http_proxy stay set. The negative
    // port alone has to be enough to bypass the proxy.
    session_->http_proxy_port = -1;
    v = protocol_version("http://sync.invalid", false);
    EXPECT_FALSE(v.check_success);
    // The request now goes out directly, so the lookup that the proxy spared it fails with the
    // resolver's error.
    EXPECT_EQ(v.error_code, SYNC_ERROR_ID_RESOLVE_HOST);
    session_->use_http_proxy = 0;
}

// Walks the head check through forced answers. A failure must carry the right error id, while a
// deleted or corrupt library counts as a successful check with a flag set. Garbage in a 200 answer
// has to be refused just like an error status.
TEST_F(HttpTxTest, HeadCommitAnswersAndStatusTable)
{
    HttpHeadCommit r = head_commit(server->url(), token);
    EXPECT_TRUE(r.check_success);
    EXPECT_EQ(std::string(r.head_commit), head);

    // One forced answer and what the check has to report for it. The fault text leaves out the
    // endpoint, which the loop adds. The error is compared only when success is false, so the 0 in
    // the successful rows is a filler.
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
        // The text is inserted behind the opening brace: {"status": 444} becomes {"endpoint":
        // "head-commit", "status": 444}. Each row therefore has to start with a brace directly
        // followed by its first key.
        std::string spec = std::string(c.fault);
        spec.insert(1, R"("endpoint": "head-commit", )");
        server->fault(spec);
        r = head_commit(server->url(), token);
        // These faults have no count and would stay in force, so each one is removed before the
        // next row adds its own.
        server->clear_faults();
        EXPECT_EQ(r.check_success, c.success) << c.fault;
        if (!c.success) {
            EXPECT_EQ(r.error_code, c.error) << c.fault;
        }
        EXPECT_EQ(r.is_deleted, c.deleted) << c.fault;
        EXPECT_EQ(r.is_corrupt, c.corrupt) << c.fault;
    }

    // With no listener the connection is refused before any HTTP is spoken, which has to be told
    // apart from the dropped answer in the table.
    r = head_commit("http://127.0.0.1:" + std::to_string(closed_port()), token);
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_CONNECT);
}

// A redirect is followed only if it stays on the host that was asked, because the library token
// travels in a header and would be handed to whatever host the Location names. The second half
// also checks that the request trace masks that token.
TEST_F(HttpTxTest, RedirectsStayOnTheirHostAndTheTraceHidesTokens)
{
    std::string path = "/nimbhttp/repo/" + repo_id + "/commit/HEAD";
    /* The same host: followed. */
    server->fault(R"({"endpoint": "head-commit", "times": 1, "location": ")" + server->url() +
                  path + "\"}");
    // The fault answers one request only. The redirect leads back to the same endpoint, so without
    // the count the second request would be redirected again instead of getting the real head.
    HttpHeadCommit r = head_commit(server->url(), token);
    EXPECT_TRUE(r.check_success);
    EXPECT_EQ(std::string(r.head_commit), head);

    /* Another host name for the same server: refused, the token stays home. */
    json_decref(server->control("DELETE", "/counters"));
    // Same machine and port under another name. Hosts are compared by name, so this counts as
    // foreign although it would reach the same process.
    std::string other = "http://localhost:" + std::to_string(server->port);
    server->fault(R"({"endpoint": "head-commit", "times": 1, "location": ")" + other + path +
                  "\"}");
    // The trace is switched on just for this one request, and the flags are cleared again so that
    // later requests are not traced.
    nimbrel_debug_set_flags(NIMBREL_DEBUG_CURL);
    LogCapture log;
    r = head_commit(server->url(), token);
    nimbrel_debug_set_flags((NimbrelDebugFlags) 0);
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_UNHANDLED_REDIRECT);
    json_t *c = counters();
    // The server records the host names under which it saw a token. One name and one head-commit
    // request together show that the redirect target was never contacted.
    EXPECT_EQ(json_object_size(json_object_get(c, "token_hosts")), 1u);
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(c, "endpoints"), "head-commit")),
              1);
    json_decref(c);

    /* The "Curl" trace shows the headers, never the token. */
    EXPECT_TRUE(log.contains("Nimbrel-Repo-Token: ***")) << log.all();
    EXPECT_TRUE(log.contains("Authorization: ***")) << log.all();
    // Checked over the whole captured log, not just the header lines, so a token printed anywhere
    // in the trace fails the test.
    EXPECT_FALSE(log.contains(token)) << log.all();
}

TEST_F(HttpTxTest, ConnectionsArePooledPerHost)
{
    // Counting starts here, so what the fixture's setup did is left out.
    json_decref(server->control("DELETE", "/counters"));
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(head_commit(server->url(), token).check_success);
    json_t *c = counters();
    // Three requests in a row share one connection, since each is finished and its connection
    // given back before the next begins. The control requests made by the test itself do not show
    // up in this number.
    EXPECT_EQ(json_integer_value(json_object_get(c, "connections")), 1);
    json_decref(c);

    /* A dropped connection is not pooled: the next request opens a new one. */
    server->fault(R"({"endpoint": "head-commit", "times": 1, "drop_after": 1})");
    // This request still runs on the pooled connection, which the server then drops in the middle
    // of the answer.
    EXPECT_FALSE(head_commit(server->url(), token).check_success);
    EXPECT_TRUE(head_commit(server->url(), token).check_success);
    c = counters();
    // Connection one carried the first three requests and the dropped one; connection two carried
    // the request after it. A broken connection put back into the pool would make that last
    // request fail instead.
    EXPECT_EQ(json_integer_value(json_object_get(c, "connections")), 2);
    json_decref(c);
}

TEST_F(HttpTxTest, LocksPermissionsAndHeadsOfSeveralLibraries)
{
    // Covers the calls that act on single files or on several libraries at once. The common rule
    // is that an answer is taken whole or not at all: one malformed entry makes the whole result a
    // failure with nothing in it.
    std::string host = server->url();
    std::string folder = tmp_.sub("content");
    g_mkdir_with_parents((folder + "/dir").c_str(), 0755);
    testsupport::write_file(folder + "/dir/a b&c.docx", "doc");
    testsupport::write_file(folder + "/x.docx", "doc");
    // The server commits the folder itself, so the paths to be locked exist in its library without
    // an upload from the client.
    json_t *commit = server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                     "{\"folder\": \"" + folder + "\"}");
    // That commit moved the server's head; the last part of the test compares against the new
    // value.
    head = str(commit, "commit_id");
    json_decref(commit);
    /* Lock and unlock; a path with characters that need escaping. */
    EXPECT_EQ(http_tx_manager_lock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                        "dir/a b&c.docx"),
              0);
    // A refusal by the server reaches the caller as plain -1. The fault counts one request and
    // needs no clearing.
    server->fault(R"({"endpoint": "lock-file", "times": 1, "status": 403})");
    EXPECT_EQ(http_tx_manager_lock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                        "x.docx"),
              -1);

    // by_me stays at -1 when the path is not in the answer, which keeps "no lock" apart from a
    // lock held by someone else, stored as 0.
    struct LockOut {
        bool done = false;
        bool success = false;
        int by_me = -1;
        int n = 0;
    } lo;
    auto locked_files = [&](LockOut &out) {
        // The same struct serves several calls, so it is reset first; a done flag left over from
        // the last call would end the wait immediately.
        out = LockOut{};
        // The request, its token copy and the list around it are handed over to the call; nothing
        // here frees them afterwards.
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
                              // The extended lookup tells a key whose stored value is 0 from a
                              // missing key; a plain lookup returns NULL for both. The path is
                              // accepted with or without a leading slash.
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
    // The status was 200 and the JSON well-formed, yet the path climbs out of the library, so the
    // answer counts as failed and no result is delivered.
    EXPECT_FALSE(lo.success);
    EXPECT_EQ(lo.n, 0);
    EXPECT_EQ(http_tx_manager_unlock_file(mgr, host.c_str(), FALSE, token.c_str(), repo_id.c_str(),
                                          "dir/a b&c.docx"),
              0);
    locked_files(lo);
    // After the unlock the request succeeds as before, but the path is no longer listed, so by_me
    // keeps its initial -1.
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
    // Fetches the folder permissions and flattens them to "path=permission" strings, user entries
    // before group entries, so that one vector comparison checks content, order and normalisation
    // together.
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
                              // User and group lists have the same element type and can share one
                              // loop; an empty list is NULL and simply contributes nothing.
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
    // "sub/" was stored and "/sub" comes back: a leading slash is added and the trailing one
    // removed. The root "/" is left alone, since stripping it would leave an empty path.
    EXPECT_EQ(po.perms, (std::vector<std::string>{"/sub=r", "/=rw"}));
    for (
        const char *bad :
        {R"(\"user_perms\": []})",
         R"(\"user_perms\": [{\"path\": \"a/../..\", \"permission\": \"r\"}], \"group_perms\": []})"}) {
        // The body is JSON inside a JSON string, hence the escaped quotes. Each bad fragment
        // closes the object of its library itself; the tail added here closes the array, the
        // string and the fault. The first fragment lacks group_perms, the second has a path that
        // leads above the root.
        server->fault(
            R"({"endpoint": "folder-perm", "times": 1, "status": 200, "body": "[{\"repo_id\": \")" +
            repo_id + R"(\", \"ts\": 1, )" + bad + "]\"}");
        folder_perms(po);
        EXPECT_FALSE(po.success) << bad;
        EXPECT_TRUE(po.perms.empty()) << bad;
    }

    /* Heads of several libraries. */
    GList *ids = g_list_append(NULL, (gpointer) repo_id.c_str());
    // The list built above borrows the characters of repo_id, so repo_id must not change while the
    // list is in use.
    int status = 0;
    // This call is synchronous: it returns the map directly and needs no event loop.
    GHashTable *heads = http_tx_manager_get_head_commit_ids(mgr, host.c_str(), FALSE, ids, &status);
    ASSERT_TRUE(heads);
    EXPECT_EQ(status, 200);
    EXPECT_STREQ(static_cast<char *>(g_hash_table_lookup(heads, repo_id.c_str())), head.c_str());
    g_hash_table_destroy(heads);
    server->fault(R"({"endpoint": "head-commits-multi", "times": 1, "status": 200, "body": "{\")" +
                  repo_id + R"(\": 5}"})");
    // The number 5 stands where a commit id string belongs, so the call returns no map at all, not
    // one with a missing entry.
    EXPECT_EQ(http_tx_manager_get_head_commit_ids(mgr, host.c_str(), FALSE, ids, &status), nullptr);
    // Frees only the list cells, as the id inside belongs to repo_id.
    g_list_free(ids);
}

TEST_F(HttpTxTest, PlainGetAndNotificationPing)
{
    // The body is kept apart from the copied result, because r.body is only a pointer into memory
    // that the test does not own.
    struct Out {
        bool done = false;
        HttpAPIGetResult r{};
        std::string body;
    } out;
    std::string url = server->url() + "/nimbhttp/repo/" + repo_id + "/jwt-token";
    auto get = [&](const std::string &tok) {
        // Clears the result of the previous request, whose done flag would otherwise end the wait
        // at once. The ASSERTs below leave only this lambda, not the test.
        out = Out{};
        ASSERT_EQ(http_tx_manager_fileserver_api_get(
                      mgr, server->url().c_str(), url.c_str(), tok.c_str(),
                      [](HttpAPIGetResult *r, void *u) {
                          auto *o = static_cast<Out *>(u);
                          o->r = *r;
                          // The length comes from rsp_size, so the body need not end in a zero
                          // byte; a missing body becomes an empty string.
                          o->body.assign(r->body ? r->body : "", r->body ? r->rsp_size : 0);
                          // Drops the borrowed pointer from the copy, so nothing can read it after
                          // the callback has returned.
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
    // A wrong token produces an ordinary HTTP answer. The caller gets the raw status next to the
    // error id derived from it.
    EXPECT_EQ(out.r.http_status, 403);
    EXPECT_EQ(out.r.error_code, SYNC_ERROR_ID_ACCESS_DENIED);

    // The ping's callback carries only a yes or no, so a separate done flag is needed to tell "not
    // alive" from "no answer yet".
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

// Derives straight from SessionTest because the plain HTTP server of HttpTxTest is of no use here;
// the test starts its own server with a certificate.
class HttpTxTlsTest : public SessionTest
{
};

TEST_F(HttpTxTlsTest, TrustComesFromTheBundleOrCertsDb)
{
    ASSERT_TRUE(open_prepared());
    ASSERT_TRUE(start_and_wait());
    std::string cert = tmp_.sub("cert.pem"), key = tmp_.sub("key.pem");
    ASSERT_TRUE(make_test_certificate(cert, key));
    // The server gets a folder of its own, apart from the session's data and the generated key
    // files.
    mkdir(tmp_.sub("srv").c_str(), 0755);
    // The certificate and key files have to exist before the server starts with them as arguments.
    TestServer server(tmp_.sub("srv"), {"--cert", cert, "--key", key});
    ASSERT_NE(server.port, 0);
    HttpTxManager *mgr = session_->http_tx_mgr;

    // Runs one protocol check against the TLS server. The session is never restarted between
    // calls, so a change in the trust files has to take effect on the next request.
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
    // The generated certificate is in no trust store yet. This check has to come first, before
    // either of the two ways of trusting it is set up.
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_SSL);

    /* Trusted through the data folder's CA bundle. */
    std::string bundle = data() + "/ca-bundle.pem";
    // The server's own certificate serves as the whole bundle, so no separate authority is needed.
    testsupport::write_file(bundle, testsupport::read_file(cert));
    r = check();
    EXPECT_TRUE(r.check_success && !r.not_supported);
    // The bundle is removed so that it cannot be what the next check relies on; only the accepted
    // certificate is left as a source of trust.
    unlink(bundle.c_str());

    /* Trusted through a certificate the user accepted (certs.db); a broken
     * row next to it is skipped. */
    ASSERT_TRUE(accept_certificate(data(), cert));
    r = check();
    EXPECT_TRUE(r.check_success && !r.not_supported);
}

// Adds a local library entry to the fixture and records how each task ends. The entry has no
// branches, so an upload fails on local data before it needs anything from the server, which makes
// its end predictable.
class HttpTxTaskTest : public HttpTxTest
{
protected:
    void SetUp() override
    {
        HttpTxTest::SetUp();
        NimbRepo *repo = nimb_repo_new(repo_id.c_str(), "lib", NULL);
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo), 0);
        // Drops the reference from nimb_repo_new once the manager has the library.
        nimb_repo_unref(repo);
        // Uploads and downloads report through different signals but land in the same handler, so
        // ends lists them in the order in which they finished.
        g_signal_connect(session_, "repo-http-uploaded", G_CALLBACK(on_end), this);
        g_signal_connect(session_, "repo-http-fetched", G_CALLBACK(on_end), this);
    }
    static void on_end(NimbrelSession *, HttpTxTask *task, HttpTxTaskTest *self)
    {
        // Copies the numbers out of the task at the moment of the signal; the task itself may be
        // replaced by a later one for the same library.
        self->ends.push_back({task->state, task->runtime_state, task->error});
    }
    struct End {
        int state, rt, error;
    };
    std::vector<End> ends;
};

// Follows the tasks of one library through rejected arguments, a failing upload, and a download
// that is cancelled and then replaced. The manager keeps one task per library, and the ends
// recorded by the fixture show which of them was reported.
TEST_F(HttpTxTaskTest, AddCheckCancelAndEnd)
{
    GError *error = NULL;
    std::string host = server->url();
    EXPECT_EQ(
        http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), NULL, 2, FALSE, &error),
        -1);
    EXPECT_STREQ(error->message, "Empty argument(token)");
    // A GError pointer has to be NULL before it is passed on again, so it is cleared between the
    // calls that are expected to fail.
    g_clear_error(&error);
    EXPECT_EQ(http_tx_manager_add_upload(mgr, "00000000-0000-0000-0000-000000000000", 1,
                                         host.c_str(), token.c_str(), 2, FALSE, &error),
              -1);
    // The id is well-formed but unknown locally. The call is refused immediately, without creating
    // a task, so there is no end to wait for.
    EXPECT_STREQ(error->message, "Repo not found");
    EXPECT_EQ(error->code, 503);
    g_clear_error(&error);

    /* A library without a branch "local" ends with local data corrupt, and
     * the end is still reported. */
    ASSERT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), token.c_str(), 2,
                                         FALSE, &error),
              0);
    ASSERT_TRUE(loop_until([&] { return !ends.empty(); }));
    // Accepting the task and failing later is the other kind of error: add_upload returned 0, and
    // the failure arrives as exactly one end.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].state, HTTP_TASK_STATE_ERROR);
    EXPECT_EQ(ends[0].rt, HTTP_TASK_RT_STATE_FINISHED);
    EXPECT_EQ(ends[0].error, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
    // A finished task stays with the manager and can still be looked up until another task for the
    // library takes its place.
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
    // The capture starts after the first cancel, so the message it holds can only stem from the
    // second one.
    LogCapture log;
    // The first call has already moved the task out of its normal state; a repeated cancel changes
    // nothing and just logs.
    http_tx_manager_cancel_task(mgr, repo_id.c_str(), HTTP_TASK_TYPE_DOWNLOAD);
    EXPECT_TRUE(log.contains("Cannot cancel task not in NORMAL state."));
    /* A new task of the library while the cancelled job may still run. */
    ASSERT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, host.c_str(), token.c_str(), 2,
                                         FALSE, &error),
              0);
    /* Once both jobs are done, the replaced download has sent no end of its
     * own: the one end is the upload's. */
    ASSERT_TRUE(loop_until([&] { return mgr->n_pending_jobs == 0; }));
    // The new upload has pushed the cancelled download out of the manager, so the list of
    // downloads is empty, which GLib represents as NULL.
    EXPECT_EQ(http_tx_manager_get_download_tasks(mgr), nullptr);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].state, HTTP_TASK_STATE_ERROR);
    EXPECT_EQ(ends[0].error, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT); /* no branch "local" */

    // A number outside the known states gives a fixed word and does not index past the name table.
    EXPECT_STREQ(http_task_state_to_str(7), "unknown");
    EXPECT_STREQ(http_task_rt_state_to_str(9), "unknown");
    EXPECT_STREQ(http_task_rt_state_to_str(HTTP_TASK_RT_STATE_BLOCK), "data");
}

TEST_F(HttpTxTaskTest, QuotaCheckOnAJobConnection)
{
    // With a quota of 1000 bytes, the request for 10 passes and the one for 5000 is refused.
    json_decref(server->control("POST", "/repos/" + repo_id + "/settings", R"({"quota": 1000})"));
    // The task is built directly and never added to the manager, so no job runs for it and the
    // test has to free it.
    HttpTxTask *task = http_tx_task_new(mgr, repo_id.c_str(), 1, HTTP_TASK_TYPE_UPLOAD, FALSE,
                                        server->url().c_str(), token.c_str(), NULL, NULL);
    ConnectionPool *pool = find_connection_pool(mgr, task->host);
    Connection *conn = connection_pool_get_connection(pool);
    EXPECT_EQ(http_check_quota(task, conn, 10), 0);
    EXPECT_EQ(task->error, SYNC_ERROR_ID_NO_ERROR);
    EXPECT_EQ(http_check_quota(task, conn, 5000), -1);
    EXPECT_EQ(task->error, SYNC_ERROR_ID_QUOTA_FULL);
    // A full quota is a proper answer, not a broken transfer, so the connection is not marked for
    // release and goes back to the pool for others.
    EXPECT_FALSE(conn->release);
    connection_pool_return_connection(pool, conn);
    http_tx_task_free(task);
}

/* Transfer callbacks add bytes on their threads while the rate timer ends
 * each second: every byte lands in exactly one second's rate. */
TEST_F(HttpTxTaskTest, RateSecondsLoseNoBytes)
{
    // Again a task without a job: the only writers of tx_bytes are the threads started below.
    HttpTxTask *task = http_tx_task_new(mgr, repo_id.c_str(), 1, HTTP_TASK_TYPE_DOWNLOAD, FALSE,
                                        server->url().c_str(), token.c_str(), NULL, NULL);
    // Four threads adding 500000 times one byte make 2000000, the sum that has to come out at the
    // end.
    const int threads = 4, adds = 500000;
    std::atomic<int> running{threads};
    std::vector<std::thread> adders;
    for (int i = 0; i < threads; i++)
        adders.emplace_back([&] {
            for (int n = 0; n < adds; n++)
                g_atomic_int_add(&task->tx_bytes, 1);
            running--;
        });
    gint64 counted = 0;
    // This loop plays the rate timer at full speed. Each roll ends one "second" and get_rate
    // returns what fell into it. Were the counter read and then zeroed in two steps, bytes added
    // in between would vanish and the sum would stay below 2000000.
    while (running.load() > 0) {
        http_tx_task_roll_rate(task);
        counted += http_tx_task_get_rate(task);
    }
    for (std::thread &t : adders)
        t.join();
    // The adders may have written after the last roll inside the loop. Once they are joined, one
    // more roll collects that rest.
    http_tx_task_roll_rate(task);
    counted += http_tx_task_get_rate(task);
    EXPECT_EQ(counted, (gint64) threads * adds);
    // Nothing was added since, so the next second has to be 0; otherwise bytes would be counted
    // twice.
    http_tx_task_roll_rate(task);
    EXPECT_EQ(http_tx_task_get_rate(task), 0);
    http_tx_task_free(task);
}

/* A server whose answer body never ends: the daemon stops taking it at the
 * limit of that kind of answer and the request fails with "Network error";
 * the fs-id list and fs packages may be far larger than a JSON answer. */
TEST_F(HttpTxTaskTest, BodiesThatNeverEndStopAtTheLimitOfTheirKind)
{
    // Bytes the server got rid of for an endless answer. An endpoint without an entry gives 0, as
    // the JSON getters accept NULL.
    auto sent = [&](const char *endpoint) {
        json_t *c = counters();
        gint64 n =
            json_integer_value(json_object_get(json_object_get(c, "endless_sent"), endpoint));
        json_decref(c);
        return n;
    };
    // The server would send four times the JSON limit if it were allowed to. Ending between one
    // and four times the limit shows that the client cut the answer off.
    const gint64 cap = 4 * HTTP_MAX_JSON_BODY;
    server->fault(R"({"endpoint": "head-commit", "endless": )" + std::to_string(cap) + "}");
    HttpHeadCommit r = head_commit(server->url(), token);
    server->clear_faults();
    EXPECT_FALSE(r.check_success);
    EXPECT_EQ(r.error_code, SYNC_ERROR_ID_NETWORK);
    EXPECT_GE(sent("head-commit"), HTTP_MAX_JSON_BODY);
    /* What went out past the limit is what the sockets' buffers held. */
    EXPECT_LT(sent("head-commit"), cap);
    // Hitting the limit costs one request only; the next one works normally.
    EXPECT_TRUE(head_commit(server->url(), token).check_success);

    /* A clone's download fetches the fs-id list and a package of the tree;
     * each is taken whole beyond the JSON limit and fails only because the
     * server then drops the connection. */
    std::string folder = tmp_.sub("content");
    g_mkdir_with_parents(folder.c_str(), 0755);
    testsupport::write_file(folder + "/a.txt", "a");
    json_t *commit = server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                     "{\"folder\": \"" + folder + "\"}");
    head = str(commit, "commit_id");
    json_decref(commit);
    // Twice the JSON limit: enough to prove that this limit does not apply to the fs-id list or to
    // fs packages.
    const gint64 big = 2 * HTTP_MAX_JSON_BODY;
    for (const char *endpoint : {"fs-id-list", "pack-fs"}) {
        // One endpoint at a time. The pack-fs round needs a good fs-id list first, which is why
        // the fault of the round before has to be gone by then.
        server->fault(std::string(R"({"endpoint": ")") + endpoint + R"(", "endless": )" +
                      std::to_string(big) + "}");
        ends.clear();
        GError *error = NULL;
        // Each round clones into a folder of its own, so leftovers of the first cannot affect the
        // second.
        std::string clone_wt = tmp_.sub(std::string("clone-") + endpoint);
        ASSERT_EQ(http_tx_manager_add_download(mgr, repo_id.c_str(), 1, server->url().c_str(),
                                               token.c_str(), head.c_str(), TRUE, NULL,
                                               clone_wt.c_str(), 2, "alice@example.com", NULL,
                                               FALSE, "lib", &error),
                  0);
        ASSERT_TRUE(loop_until([&] { return !ends.empty(); })) << endpoint;
        server->clear_faults();
        EXPECT_EQ(ends[0].state, HTTP_TASK_STATE_ERROR) << endpoint;
        EXPECT_EQ(ends[0].error, SYNC_ERROR_ID_NETWORK) << endpoint;
        // Exactly the full amount went out, so the client did not stop early; the error came from
        // the dropped connection.
        EXPECT_EQ(sent(endpoint), big) << endpoint;
    }
}

TEST_F(HttpTxTaskTest, OfficeLockWorkerLocksAndUnlocksOnTheServer)
{
    std::string folder = tmp_.sub("content");
    g_mkdir_with_parents(folder.c_str(), 0755);
    g_mkdir_with_parents(wt().c_str(), 0755);
    // The same files are placed in the folder the server commits and in the local work tree, so
    // that a lock job finds the document on both sides.
    for (const std::string &dir : {folder, wt()}) {
        testsupport::write_file(dir + "/report.docx", "doc");
        testsupport::write_file(dir + "/other.docx", "doc");
    }
    json_decref(server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                "{\"folder\": \"" + folder + "\"}"));
    NimbRepoManager *rm = session_->repo_mgr;
    NimbRepo *repo = nimb_repo_manager_get_repo(rm, repo_id.c_str());
    ASSERT_TRUE(repo);
    // Work tree, token and transfer URL are what the worker has to find in the library entry to
    // serve a job; no sync has run in this test to fill them in.
    ASSERT_EQ(nimb_repo_manager_set_repo_worktree(rm, repo, wt().c_str()), 0);
    ASSERT_EQ(nimb_repo_manager_set_repo_token(rm, repo, token.c_str()), 0);
    // The URL is shared with other threads and guarded by the library's lock. The string is
    // duplicated, so the entry owns its copy.
    pthread_mutex_lock(&repo->lock);
    repo->transfer_url = g_strdup(server->url().c_str());
    pthread_mutex_unlock(&repo->lock);
    nimb_repo_unref(repo);

    // Puts a job straight into the queue that the worker reads. The job belongs to the receiving
    // side once it is pushed.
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
    // Jobs are taken in order. When report.docx is locked, gone.docx has already been dealt with,
    // so a count of one lock request proves that the missing file caused none.
    queue("report.docx", TRUE);
    ASSERT_TRUE(wait_until([&] { return status() == LOCK_MINE_AUTO; }, 60000));
    EXPECT_EQ(count("lock-file"), 1);
    EXPECT_EQ(status("gone.docx"), LOCK_NONE);

    /* A lock taken by hand is not undone by the auto-unlock. */
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, repo_id.c_str(), "report.docx",
                                           LOCKED_BY_ME);
    // The lock was just changed to one taken by hand, so this unlock job has to leave it alone.
    // Since that produces nothing to wait for, the job for other.docx behind it serves as the
    // marker.
    queue("report.docx", FALSE);
    queue("other.docx", TRUE); /* done once the unlock job before it is */
    ASSERT_TRUE(wait_until([&] { return status("other.docx") == LOCK_MINE_AUTO; }, 60000));
    EXPECT_EQ(status(), LOCK_MINE);
    EXPECT_EQ(count("unlock-file"), 0);

    // Turns the same lock back into an automatic one. An identical unlock job now goes through, so
    // the kind of lock is what decides.
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, repo_id.c_str(), "report.docx",
                                           LOCKED_BY_ME_AUTO);
    queue("report.docx", FALSE);
    ASSERT_TRUE(wait_until([&] { return status() == LOCK_NONE; }, 60000));
    EXPECT_EQ(count("unlock-file"), 1);
}

/* A library whose branches "local" and "master" start at the server's first
 * commit, committed from its work tree and uploaded by the transfer manager. */
class UploadTest : public HttpTxTest
{
protected:
    // Prepares the content-defined chunking once for the whole suite, before a commit splits its
    // first file.
    static void SetUpTestSuite() { cdc_init(); }
    void SetUp() override
    {
        HttpTxTest::SetUp();
        // At 65536 bytes, the 600000-byte test file is more than nine times the block size, so its
        // upload involves several blocks.
        session_->block_size = 1 << 16; /* several blocks per test file */
        // The commit object is fetched raw from the server, so that both local branches can start
        // at a commit that exists on both sides.
        std::string data = server->raw("GET", "/repos/" + repo_id + "/commits/" + head);
        repo_ = add_synced_library(repo_id, head, data, wt(), token);
        ASSERT_TRUE(repo_);
        g_signal_connect(session_, "repo-http-uploaded", G_CALLBACK(on_end), this);
    }
    // Keeps just the latest end, because these tests run one upload at a time. end is written
    // before ended, the flag that the waits look at.
    static void on_end(NimbrelSession *, HttpTxTask *task, UploadTest *self)
    {
        self->end = {task->state, task->runtime_state, task->error};
        self->ended = true;
    }

    // Points a local branch at a commit, creating the branch if there is none. Changing the loaded
    // branch is not enough; update_branch has to store it.
    void set_branch(const char *name, const std::string &commit_id)
    {
        NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, repo_id.c_str(), name);
        if (b) {
            nimb_branch_set_commit(b, commit_id.c_str());
            EXPECT_EQ(nimb_branch_manager_update_branch(session_->branch_mgr, b), 0);
        } else {
            b = nimb_branch_new(name, repo_id.c_str(), commit_id.c_str());
            EXPECT_EQ(nimb_branch_manager_add_branch(session_->branch_mgr, b), 0);
        }
        nimb_branch_unref(b);
    }
    // Reads the commit id a branch points at, or an empty string if the branch does not exist. The
    // id is copied before the branch is released.
    std::string branch(const char *name)
    {
        NimbBranch *b = nimb_branch_manager_get_branch(session_->branch_mgr, repo_id.c_str(), name);
        std::string id = b ? b->commit_id : "";
        if (b)
            nimb_branch_unref(b);
        return id;
    }
    std::string server_head()
    {
        json_t *r = server->control("GET", "/repos/" + repo_id + "/tree");
        std::string id = str(r, "commit_id");
        json_decref(r);
        return id;
    }

    // Writes a file below the work tree and creates the folders leading to it, so tests can name
    // nested paths freely.
    void put(const std::string &rel, const std::string &data)
    {
        std::string path = wt() + "/" + rel;
        GStr dir(g_path_get_dirname(path.c_str()));
        g_mkdir_with_parents(dir.get(), 0755);
        testsupport::write_file(path, data);
    }
    // The same seed gives the same bytes in each run, so the block boundaries and counts do not
    // vary between runs.
    static std::string random_bytes(size_t n, unsigned seed)
    {
        std::mt19937 gen(seed);
        std::string s(n, '\0');
        for (char &ch : s)
            ch = (char) (gen() & 0xff);
        return s;
    }
    /* The usual content: small and multi-block files, nested and empty
     * folders. */
    void fill()
    {
        put("a.txt", "alpha\n");
        put("docs/big.bin", random_bytes(600000, 1));
        put("docs/sub/note.txt", "note\n");
        // Another seed than big.bin, so the two files do not have the same content and do not
        // share their blocks.
        put("docs/sub/other.bin", random_bytes(200000, 2));
        g_mkdir_with_parents((wt() + "/empty").c_str(), 0755);
    }
    // Commits the work tree and returns the new id, or an empty string if no commit was made.
    // Callers check for the empty string before they upload.
    std::string commit()
    {
        GError *error = NULL;
        char *id = nimb_repo_index_commit_with_status(repo_, NULL, TRUE, FALSE, &error);
        // The streamed message is evaluated only if the check fails, that is, only when error is
        // not NULL.
        EXPECT_EQ(error, nullptr) << error->message;
        g_clear_error(&error);
        std::string out = id ? id : "";
        g_free(id);
        return out;
    }

    struct End {
        int state = -1, rt = -1, error = -1;
    };
    End upload()
    {
        // Cleared before the task is added, or the end of an earlier upload would satisfy the wait
        // below.
        ended = false;
        GError *error = NULL;
        EXPECT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, server->url().c_str(),
                                             token.c_str(), 2, FALSE, &error),
                  0);
        // The signal alone is not enough: waiting for the pending jobs as well makes sure that no
        // job of this upload overlaps with what the test does next.
        EXPECT_TRUE(loop_until([&] { return ended && mgr->n_pending_jobs == 0; }));
        return end;
    }

    /* Files of the work tree by relative path. */
    void local_files(const std::string &rel, std::map<std::string, std::string> &out,
                     std::set<std::string> &dirs)
    {
        // Walks the tree recursively from the given folder. An empty rel means the work tree
        // itself, so resulting paths never start with a slash.
        std::string path = rel.empty() ? wt() : wt() + "/" + rel;
        GDir *dir = g_dir_open(path.c_str(), 0, NULL);
        ASSERT_TRUE(dir);
        while (const char *name = g_dir_read_name(dir)) {
            std::string sub = rel.empty() ? name : rel + "/" + name;
            if (g_file_test((wt() + "/" + sub).c_str(), G_FILE_TEST_IS_DIR)) {
                // Folders are recorded even when they contain nothing; that is how an empty folder
                // can be compared.
                dirs.insert(sub);
                local_files(sub, out, dirs);
            } else {
                out[sub] = testsupport::read_file(wt() + "/" + sub);
            }
        }
        g_dir_close(dir);
    }
    /* The server's head tree holds exactly the files of the work tree, with
     * their bytes, and its folders. */
    void expect_server_tree_equals_folder()
    {
        std::map<std::string, std::string> files;
        std::set<std::string> dirs;
        local_files("", files, dirs);
        json_t *tree = server->control("GET", "/repos/" + repo_id + "/tree");
        json_t *sfiles = json_object_get(tree, "files");
        // Equal counts, plus each local file being found on the server, rule out extra files there
        // as well.
        EXPECT_EQ(json_object_size(sfiles), files.size());
        for (const auto &f : files) {
            EXPECT_TRUE(json_object_get(sfiles, f.first.c_str())) << f.first;
            // The path goes through the JSON encoder, so characters that need escaping survive.
            json_t *body = json_pack("{ss}", "path", f.first.c_str());
            GStr text(json_dumps(body, JSON_COMPACT));
            json_decref(body);
            // Compared with == on purpose: a failing EXPECT_EQ would print hundreds of kilobytes
            // of binary data.
            EXPECT_TRUE(server->raw("POST", "/repos/" + repo_id + "/read-file", text.get()) ==
                        f.second)
                << f.first;
        }
        std::set<std::string> sdirs;
        size_t i;
        json_t *d;
        json_array_foreach(json_object_get(tree, "dirs"), i, d)
        {
            // The server's paths may begin with slashes, the local ones do not: "/docs/sub"
            // becomes "docs/sub". The root itself ends up empty and is left out.
            std::string p = json_string_value(d) ? json_string_value(d) : "";
            while (!p.empty() && p[0] == '/')
                p.erase(0, 1);
            if (!p.empty())
                sdirs.insert(p);
        }
        EXPECT_EQ(sdirs, dirs);
        // files and dirs were borrowed from this object, so it is released after their last use.
        json_decref(tree);
    }

    /* Requests of an endpoint, and the distinct ids it carried, since the
     * counters were last cleared. */
    int count(const char *endpoint)
    {
        json_t *c = counters();
        int n =
            (int) json_integer_value(json_object_get(json_object_get(c, "endpoints"), endpoint));
        json_decref(c);
        return n;
    }
    // The server keeps the ids of an endpoint as the keys of an object, so an id sent twice counts
    // once. This differs from count, which counts requests.
    int ids(const char *endpoint)
    {
        json_t *c = counters();
        int n = (int) json_object_size(json_object_get(json_object_get(c, "ids"), endpoint));
        json_decref(c);
        return n;
    }
    void clear_counters() { json_decref(server->control("DELETE", "/counters")); }

    // Block ids of the tree that "local" points at, so it has to be called after a commit. The ids
    // are copied into strings before the block list is freed.
    std::vector<std::string> head_blocks()
    {
        NimbCommit *c = nimb_commit_manager_get_commit(session_->commit_mgr, repo_id.c_str(), 1,
                                                       branch("local").c_str());
        BlockList *bl = block_list_new();
        EXPECT_EQ(nimb_fs_manager_populate_blocklist(session_->fs_mgr, repo_id.c_str(), 1,
                                                     c->root_id, bl),
                  0);
        std::vector<std::string> out;
        for (guint i = 0; i < bl->block_ids->len; i++)
            out.push_back(static_cast<const char *>(g_ptr_array_index(bl->block_ids, i)));
        block_list_free(bl);
        nimb_commit_unref(c);
        return out;
    }

    NimbRepo *repo_ = nullptr;
    End end;
    bool ended = false;
};

TEST_F(UploadTest, BlocksGoOutOnceAndComeBack)
{
    fill();
    ASSERT_FALSE(commit().empty());
    std::vector<std::string> blocks = head_blocks();
    // The test picks blocks by index later and needs a list long enough for several workers to
    // share.
    ASSERT_GT(blocks.size(), 4u);

    /* A list naming a block twice sends it once. */
    HttpTxTask *task = http_tx_task_new(mgr, repo_id.c_str(), 1, HTTP_TASK_TYPE_UPLOAD, FALSE,
                                        server->url().c_str(), token.c_str(), NULL, NULL);
    GList *list = NULL;
    for (const auto &b : blocks)
        list = g_list_append(list, (gpointer) b.c_str());
    list = g_list_append(list, (gpointer) blocks[0].c_str());
    EXPECT_EQ(multi_threaded_send_blocks(task, list), 0);
    g_list_free(list);
    // The list had one entry more than blocks, but both the task's counter and the server's
    // request count come to the number of distinct blocks.
    EXPECT_EQ(task->done_blocks, (int) blocks.size());
    EXPECT_EQ(task->error, SYNC_ERROR_ID_NO_ERROR);
    EXPECT_EQ(count("block-put"), (int) blocks.size());
    // The two random files alone make 800000 bytes, so the counter must have followed real block
    // data.
    EXPECT_GT(task->tx_bytes, 600000);

    /* The upload then finds every block on the server. */
    clear_counters();
    End e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    // The upload asks about every block and is told that none is missing, so no block is sent a
    // second time.
    EXPECT_EQ(ids("check-blocks"), (int) blocks.size());
    EXPECT_EQ(count("block-put"), 0);

    /* A block comes back whole; one the server lacks answers its error. */
    std::string got;
    int err = SYNC_ERROR_ID_NO_ERROR;
    // Follows libcurl's write-callback convention: returning anything but s * n would make libcurl
    // abort the transfer.
    HttpWriteCB append = [](void *p, size_t s, size_t n, void *u) -> size_t {
        static_cast<std::string *>(u)->append(static_cast<char *>(p), s * n);
        return s * n;
    };
    ASSERT_EQ(http_tx_manager_get_block(mgr, repo_id.c_str(), blocks[1].c_str(),
                                        server->url().c_str(), token.c_str(), FALSE, &err, append,
                                        &got),
              0);
    BlockMetadata *md =
        nimb_block_manager_stat_block(session_->block_mgr, repo_id.c_str(), 1, blocks[1].c_str());
    ASSERT_TRUE(md);
    // The size in the local block store is the reference for the number of bytes received.
    EXPECT_EQ(got.size(), md->size);
    g_free(md);
    // The id has the right form but names no stored block, so the refusal comes from the server
    // and not from a local check.
    EXPECT_EQ(
        http_tx_manager_get_block(mgr, repo_id.c_str(), "0123456789abcdef0123456789abcdef01234567",
                                  server->url().c_str(), token.c_str(), FALSE, &err, append, &got),
        -1);
    EXPECT_EQ(err, SYNC_ERROR_ID_SERVER);

    /* The block map of a file adds up to its size. */
    char *file_id = nimb_fs_manager_get_nimbrel_id_by_path(
        session_->fs_mgr, repo_id.c_str(), 1,
        [&] {
            // Resolves the branch to its root directory id. The id is copied before the commit is
            // released, and the temporary string lives until the surrounding call has returned.
            NimbCommit *c = nimb_commit_manager_get_commit(session_->commit_mgr, repo_id.c_str(), 1,
                                                           branch("local").c_str());
            std::string r = c->root_id;
            nimb_commit_unref(c);
            return r;
        }()
            .c_str(),
        "/docs/big.bin", NULL);
    ASSERT_TRUE(file_id);
    gint64 *map = NULL;
    int n = 0;
    ASSERT_EQ(http_tx_manager_get_file_block_map(mgr, repo_id.c_str(), file_id,
                                                 server->url().c_str(), token.c_str(), FALSE, &map,
                                                 &n),
              0);
    gint64 total = 0;
    // The map holds one size per block; for big.bin they have to add up to the 600000 bytes that
    // fill() wrote.
    for (int i = 0; i < n; i++)
        total += map[i];
    EXPECT_GT(n, 1);
    EXPECT_EQ(total, 600000);
    g_free(map);
    g_free(file_id);

    /* A block fetched on a job connection goes into the block store. */
    ASSERT_EQ(
        nimb_block_manager_remove_block(session_->block_mgr, repo_id.c_str(), 1, blocks[2].c_str()),
        0);
    // The block was just removed from the local store, so finding it there afterwards can only be
    // the work of this fetch. The pool is looked up by the task's host, and the connection goes
    // back into it when the block is done.
    ConnectionPool *pool = find_connection_pool(mgr, task->host);
    Connection *conn = connection_pool_get_connection(pool);
    EXPECT_EQ(get_block(task, conn, blocks[2].c_str()), 0);
    connection_pool_return_connection(pool, conn);
    // Verifying checks the stored content against the id, which is stronger than just finding a
    // block under that name.
    EXPECT_TRUE(nimb_block_manager_verify_block(session_->block_mgr, repo_id.c_str(), 1,
                                                blocks[2].c_str(), NULL));
    http_tx_task_free(task);
}

// Checks the upload limit by watching the shared byte counter while nothing resets it. The workers
// have to stall shortly after passing the limit, and a cancel has to free them from that wait.
TEST_F(UploadTest, UploadLimitHoldsBytesBackUntilTheCounterIsReset)
{
    fill();
    ASSERT_FALSE(commit().empty());
    std::vector<std::string> blocks = head_blocks();
    HttpTxTask *task = http_tx_task_new(mgr, repo_id.c_str(), 1, HTTP_TASK_TYPE_UPLOAD, FALSE,
                                        server->url().c_str(), token.c_str(), NULL, NULL);
    GList *list = NULL;
    for (const auto &b : blocks)
        list = g_list_append(list, (gpointer) b.c_str());
    /* The loop does not run here, so the one-second reset never comes: past
     * the limit every worker passes at most one more read buffer, then
     * waits. A cancel releases them. */
    const gint64 limit = 100000;
    session_->sync_mgr->upload_limit = limit;
    int ret = -1;
    // The send call blocks until its workers are done, so it runs on a thread of its own while the
    // test watches the counter.
    std::thread sender([&] { ret = multi_threaded_send_blocks(task, list); });
    ASSERT_TRUE(wait_until(
        [&] { return g_atomic_int_get(&session_->sync_mgr->sent_bytes) > limit; }, 60000));
    // Setting the state is the whole cancel here, since the task was never added to the manager.
    // The stalled workers have to notice it by themselves.
    task->state = HTTP_TASK_STATE_CANCELED;
    // ret and the list belong to the sender until the join; reading the one or freeing the other
    // earlier would race with it.
    sender.join();
    g_list_free(list);
    // A cancel is not a failure, so the call returns 0; that the work is incomplete shows in
    // all_stop and done_blocks.
    EXPECT_EQ(ret, 0);
    EXPECT_TRUE(task->all_stop);
    const gint64 read_buffer = 65536; /* libcurl's default upload buffer */
    // The bound is 100000 + 3 * 65536 = 296608 bytes, one extra read buffer for each of three
    // workers. The content exceeds 800000 bytes, so blocks must remain unsent.
    EXPECT_LE(g_atomic_int_get(&session_->sync_mgr->sent_bytes), limit + 3 * read_buffer);
    EXPECT_LT(task->done_blocks, (int) blocks.size());
    session_->sync_mgr->upload_limit = 0;
    http_tx_task_free(task);
}

// The first upload sends everything, the second only what one small edit touched. After each, the
// server's head, the local "master" and the files have to agree. The path statuses shown to the
// user are followed along the way.
TEST_F(UploadTest, UploadThenOnlyWhatChangedTravels)
{
    fill();
    std::string first = commit();
    ASSERT_FALSE(first.empty());
    End e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(e.error, SYNC_ERROR_ID_NO_ERROR);
    EXPECT_EQ(server_head(), first);
    EXPECT_EQ(branch("master"), first);
    expect_server_tree_equals_folder();

    /* One small file changes: the root, the folders on its path and the file
     * are checked and sent, and only its new block. */
    clear_counters();
    ActivePaths *paths = active_paths_new(session_);
    // The manager reports path statuses to this object while it is attached. It is created after
    // the first upload, so it knows only about paths changed from here on.
    mgr->active_paths = paths;
    put("docs/sub/note.txt", "note, longer now\n");
    std::string second = commit();
    ASSERT_FALSE(second.empty());
    e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(count("check-fs"), 1);
    // The four ids are the root, "docs", "docs/sub" and the file note.txt. Unchanged neighbours
    // such as big.bin keep their ids and are not even asked about.
    EXPECT_EQ(ids("check-fs"), 4);
    EXPECT_EQ(ids("recv-fs"), 4);
    EXPECT_EQ(ids("check-blocks"), 1);
    EXPECT_EQ(ids("block-put"), 1);
    EXPECT_EQ(server_head(), second);
    EXPECT_EQ(branch("master"), second);
    expect_server_tree_equals_folder();
    EXPECT_EQ(active_paths_lookup(paths, repo_id.c_str(), "docs/sub/note.txt", FALSE),
              SYNC_STATUS_SYNCED);
    // a.txt was not part of the second commit, so it has no status at all and must not be reported
    // as synced.
    EXPECT_EQ(active_paths_lookup(paths, repo_id.c_str(), "a.txt", FALSE), SYNC_STATUS_NONE);

    /* A refused upload leaves its changed paths syncing. */
    put("a.txt", "alpha 2\n");
    ASSERT_FALSE(commit().empty());
    server->fault(R"({"endpoint": "update-branch", "status": 500, "times": 1})");
    e = upload();
    EXPECT_EQ(e.error, SYNC_ERROR_ID_SERVER);
    // The data went out but the server refused to move its branch, so the path must not be shown
    // as synced.
    EXPECT_EQ(active_paths_lookup(paths, repo_id.c_str(), "a.txt", FALSE), SYNC_STATUS_SYNCING);
    // Detached before it is freed, because the manager would otherwise keep a pointer to released
    // memory.
    mgr->active_paths = NULL;
    active_paths_free(paths);
}

TEST_F(UploadTest, RefusalsGiveTheirErrorIds)
{
    fill();
    std::string id = commit();
    ASSERT_FALSE(id.empty());
    // A 403 on update-branch is told apart by its body text: it can mean a locked file, a folder
    // permission or a file limit, and unknown text falls back to access denied. The path is cut
    // out of the message, and "/docs/sub" is reported as "docs/sub". The last row is valid JSON
    // whose entries are not ids.
    struct Case {
        const char *fault;
        int error;
        const char *notified; /* path of the file sync error, or NULL */
    } cases[] = {
        {R"({"endpoint": "permission-check", "status": 403,)"
         R"( "body": "{\"reason\": \"no write permission\"}"})",
         SYNC_ERROR_ID_NO_WRITE_PERMISSION, NULL},
        {R"({"endpoint": "quota-check", "status": 443})", SYNC_ERROR_ID_QUOTA_FULL, NULL},
        {R"({"endpoint": "update-branch", "status": 403, "body": "File docs/a b.txt is locked"})",
         SYNC_ERROR_ID_FILE_LOCKED, "docs/a b.txt"},
        {R"({"endpoint": "update-branch", "status": 403,)"
         R"( "body": "Update to path /docs/sub is not allowed by folder permission settings"})",
         SYNC_ERROR_ID_FOLDER_PERM_DENIED, "docs/sub"},
        {R"({"endpoint": "update-branch", "status": 403, "body": "Too many files in library"})",
         SYNC_ERROR_ID_FILES_LIMIT, NULL},
        {R"({"endpoint": "update-branch", "status": 403, "body": "Something else"})",
         SYNC_ERROR_ID_ACCESS_DENIED, NULL},
        {R"({"endpoint": "update-branch", "status": 446, "body": "block x missing"})",
         SYNC_ERROR_ID_BLOCK_MISSING, NULL},
        {R"({"endpoint": "check-fs", "status": 200, "body": "[1, 2]"})", SYNC_ERROR_ID_SERVER,
         NULL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        // Only the fault of this row may be in force, as one left over could stop the upload at an
        // earlier step.
        server->clear_faults();
        server->fault(c.fault);
        End e = upload();
        EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR);
        EXPECT_EQ(e.error, c.error);
        // Whatever step refused, neither side may have moved: the local "master" and the server's
        // head both stay at the first commit.
        EXPECT_EQ(branch("master"), head);
        EXPECT_EQ(server_head(), head);
        if (c.notified) {
            // Asks for a single entry from the start of the list, which has to be the error this
            // upload has just recorded.
            GList *errors = nimb_repo_manager_get_file_sync_errors(session_->repo_mgr, 0, 1);
            ASSERT_TRUE(errors);
            char *path = NULL;
            int err_id = -1;
            // g_object_get returns its own copy of the string, which is freed below; the argument
            // list has to end with NULL.
            g_object_get(errors->data, "path", &path, "err-id", &err_id, NULL);
            EXPECT_STREQ(path, c.notified);
            EXPECT_EQ(err_id, c.error);
            g_free(path);
            g_list_free_full(errors, g_object_unref);
        }
    }
    server->clear_faults();
    // The refusals must leave nothing behind that blocks the library: the same commit goes through
    // once the faults are gone.
    EXPECT_EQ(upload().state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(server_head(), id);
}

TEST_F(UploadTest, DroppedBlockThenRetrySendsOnlyWhatIsMissing)
{
    fill();
    ASSERT_FALSE(commit().empty());
    // The server drops the connection while it is still receiving a block. This happens once, so
    // the retry meets a normal server.
    server->fault(R"({"endpoint": "block-put", "drop_request_after": 1000, "times": 1})");
    End e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR);
    // Depending on when the client notices the break, it appears as a transfer error or as a
    // network error; both are accepted.
    EXPECT_TRUE(e.error == SYNC_ERROR_ID_TX || e.error == SYNC_ERROR_ID_NETWORK) << e.error;
    EXPECT_EQ(branch("master"), head);

    clear_counters();
    e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(ids("recv-fs"), 0); /* every fs object went out the first time */
    // At least the block that was cut off has to be sent again; how many others were still
    // outstanding depends on the timing of the workers.
    EXPECT_GE(ids("block-put"), 1);
    expect_server_tree_equals_folder();
}

TEST_F(UploadTest, CancelDuringBlocksMovesNoBranch)
{
    fill();
    ASSERT_FALSE(commit().empty());
    // The delay holds the block requests open, so the cancel is sure to arrive while blocks are
    // under way.
    server->fault(R"({"endpoint": "block-put", "delay": 60})");
    // upload() would wait for the end, but this test has to step in halfway, so it adds the task
    // and waits by hand.
    ended = false;
    GError *error = NULL;
    ASSERT_EQ(http_tx_manager_add_upload(mgr, repo_id.c_str(), 1, server->url().c_str(),
                                         token.c_str(), 2, FALSE, &error),
              0);
    ASSERT_TRUE(loop_until([&] { return count("block-put") >= 1; }));
    http_tx_manager_cancel_task(mgr, repo_id.c_str(), HTTP_TASK_TYPE_UPLOAD);
    // Lifted before the wait, so that block requests arriving from now on are not held up as well.
    server->clear_faults();
    ASSERT_TRUE(loop_until([&] { return ended && mgr->n_pending_jobs == 0; }));
    // A cancel ends the task in its own state and without an error id, so it can be told apart
    // from a failure.
    EXPECT_EQ(end.state, HTTP_TASK_STATE_CANCELED);
    EXPECT_EQ(end.error, SYNC_ERROR_ID_NO_ERROR);
    // The branch update comes after the blocks, so a task cancelled during them must never have
    // asked for it.
    EXPECT_EQ(count("update-branch"), 0);
    EXPECT_EQ(branch("master"), head);
    EXPECT_EQ(server_head(), head);
}

TEST_F(UploadTest, LocalObjectThatCannotBeReadEndsWithDataCorrupt)
{
    fill();
    std::string id = commit();
    ASSERT_FALSE(id.empty());
    NimbCommit *c =
        nimb_commit_manager_get_commit(session_->commit_mgr, repo_id.c_str(), 1, id.c_str());
    ASSERT_TRUE(c);
    // The directory entry carries the id of the file's fs object, the object that is about to be
    // removed.
    NimbDirEntry *dent = nimb_fs_manager_get_dirent_by_path(session_->fs_mgr, repo_id.c_str(), 1,
                                                            c->root_id, "docs/sub/note.txt", NULL);
    nimb_commit_unref(c);
    ASSERT_TRUE(dent);
    // The commit and its directories stay readable; only the object of one new file is missing.
    // The upload has to send that object, so it cannot avoid reading it.
    nimb_obj_store_delete_obj(session_->fs_mgr->obj_store, repo_id.c_str(), 1, dent->id);
    nimb_dirent_free(dent);

    clear_counters();
    End e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_ERROR);
    EXPECT_EQ(e.error, SYNC_ERROR_ID_LOCAL_DATA_CORRUPT);
    // The missing object is noticed before any block is sent, so the failure costs no block
    // traffic and leaves both branches where they were.
    EXPECT_EQ(count("block-put"), 0);
    EXPECT_EQ(count("update-branch"), 0);
    EXPECT_EQ(branch("master"), head);
    EXPECT_EQ(server_head(), head);
}

TEST_F(UploadTest, CommitWithMastersTreeStillMovesTheBranch)
{
    fill();
    std::string first = commit();
    ASSERT_EQ(upload().state, HTTP_TASK_STATE_FINISHED);
    /* A commit on top whose tree equals master's. */
    NimbCommit *parent =
        nimb_commit_manager_get_commit(session_->commit_mgr, repo_id.c_str(), 1, first.c_str());
    ASSERT_TRUE(parent);
    // Takes over the parent's root id, so the new commit has a different id but exactly the same
    // tree.
    NimbCommit *c = nimb_commit_new(NULL, repo_id.c_str(), parent->root_id, "alice@example.com",
                                    session_->client_id, "No change", 0);
    // The commit owns its strings, so each one is given as a heap copy.
    c->parent_id = g_strdup(first.c_str());
    c->repo_name = g_strdup("lib");
    c->repo_desc = g_strdup("");
    c->version = 1;
    // The commit has to be in the store before the branch is pointed at it below.
    ASSERT_EQ(nimb_commit_manager_add_commit(session_->commit_mgr, c), 0);
    std::string second = c->commit_id;
    nimb_commit_unref(c);
    nimb_commit_unref(parent);
    set_branch("local", second);

    clear_counters();
    End e = upload();
    EXPECT_EQ(e.state, HTTP_TASK_STATE_FINISHED);
    EXPECT_EQ(e.error, SYNC_ERROR_ID_NO_ERROR);
    // With equal trees there is nothing to compare or send, so both checks are skipped. The commit
    // must still reach the server and move both heads; stopping at "no changes" would leave
    // "local" ahead of "master".
    EXPECT_EQ(count("check-fs"), 0);
    EXPECT_EQ(count("check-blocks"), 0);
    EXPECT_EQ(server_head(), second);
    EXPECT_EQ(branch("master"), second);
}
