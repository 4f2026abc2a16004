/* The notification-server client against the local test server's websocket
 * service, driven the way the sync pulse drives it: through the server
 * checks' notification step and token step. */
#include "branch-mgr.h"
#include "filelock-mgr.h"
#include "nimbrel-config.h"
#include "notif-mgr.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "server-checks.h"
#include "session-fixture.h"
#include "test-server-fixture.h"

#include <event2/event.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <sstream>

namespace
{

// Runs a real session against a local test server, with one library known to both sides, and
// checks what the notification client does with the events it receives. Set-up goes from session
// to server to library to server checks, since each step needs the one before it. A test then
// calls subscribe(), causes events through the server's control requests, and reads the result
// from the managers or the library's fields. Work on the session's event base advances only while
// loop_until() turns it, so effects of an event are waited for rather than read at once.
class NotifTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_prepared());
        ASSERT_TRUE(start_and_wait());
        notif = session_->notif_mgr;
        ASSERT_NE(notif, nullptr);
        // Keeps the pause between connection attempts short, so that a dropped connection comes
        // back well within loop_until()'s limit. Tests that must rule out a timed retry raise it
        // to 3600.
        nimb_notif_manager_set_retry_interval(notif, 1);
        server = std::make_unique<TestServer>(tmp_.sub(""));
        ASSERT_NE(server->port, 0);
        // The address has to be known before add_library(), which stores it as the library's
        // server-url.
        url = server->url();
        repo = add_library("lib", &repo_id, &head);
        ASSERT_NE(repo, nullptr);
        checks = server_checks_new(session_, NULL);
        // The protocol check is asked again on each poll, because its answer arrives through the
        // event loop and the first call cannot have it yet.
        ASSERT_TRUE(loop_until([&] { return check_http_protocol(checks, repo); }));
    }
    // The checks were made from the session, so they go before it. The library pointer is tested
    // because a failed assertion in SetUp() can leave it null, and TearDown() still runs then.
    void TearDown() override
    {
        server_checks_free(checks);
        if (repo)
            nimb_repo_unref(repo);
        server.reset();
        SessionTest::TearDown();
    }

    /* A library of alice's on the server, synced here (not subscribed). */
    NimbRepo *add_library(const char *name, std::string *id, std::string *head_id)
    {
        // The name is pasted into the JSON body as it is, so it must hold no quotes or
        // backslashes. The answer belongs to this method and is released once its strings are
        // copied.
        json_t *lib = server->control("POST", "/repos",
                                      std::string(R"({"owner": "alice@example.com", "name": ")") +
                                          name + "\"}");
        *id = str(lib, "repo_id");
        *head_id = str(lib, "head_commit_id");
        std::string token = str(lib, "token");
        json_decref(lib);
        NimbRepoManager *mgr = session_->repo_mgr;
        // This holder drops the creating reference on return. The pointer handed back comes from
        // the manager's lookup below and carries a reference of its own, which the caller must
        // release.
        RepoRef r(nimb_repo_new(id->c_str(), name, ""));
        r->version = 1;
        if (nimb_repo_manager_add_repo(mgr, r.get()) < 0)
            return nullptr;
        NimbRepo *added = nimb_repo_manager_get_repo(mgr, id->c_str());
        nimb_repo_manager_set_repo_property(mgr, id->c_str(), "server-url", url.c_str());
        nimb_repo_manager_set_repo_token(mgr, added, token.c_str());
        nimb_repo_manager_set_repo_email(mgr, added, "alice@example.com");
        // Each library made here gets the same work tree folder, so two of them in one test share
        // their files on disk.
        nimb_repo_manager_set_repo_worktree(mgr, added, wt().c_str());
        // Both branches start at the server's head commit, which makes the library look fully
        // synced. Only the branches are made; no commit object is stored here.
        for (const char *branch : {"local", "master"}) {
            NimbBranch *b = nimb_branch_new(branch, id->c_str(), head_id->c_str());
            nimb_branch_manager_add_branch(session_->branch_mgr, b);
            if (strcmp(branch, "local") == 0)
                nimb_repo_set_head(added, b);
            nimb_branch_unref(b);
        }
        return added;
    }

    // Returns false when the time runs out, so callers that depend on the condition wrap it in an
    // assertion.
    bool loop_until(const std::function<bool()> &done)
    {
        return testsupport::wait_until(
            [&] {
                // Handles what is ready without blocking, then the condition is tested, so it sees
                // the effects of this same pass.
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return done();
            },
            60000);
    }
    /* The notification service's view: open websockets, websockets ever
     * accepted, refused subscriptions, subscriptions of our library. */
    struct ServiceInfo {
        // The first field is a present count and the second a running total: after one drop and
        // reconnect, connections is 1 again while accepted has gone from 1 to 2.
        int connections, accepted, refused, subscriptions;
    };
    ServiceInfo service()
    {
        json_t *j = server->control("GET", "/notifications");
        // A missing key reads as 0, because jansson gives 0 for a null value. A library without an
        // entry under "subscriptions" therefore counts as having none.
        auto num = [&](const char *k) { return (int) json_integer_value(json_object_get(j, k)); };
        ServiceInfo info{num("connections"), num("accepted"), num("refused"),
                         (int) json_integer_value(json_object_get(
                             json_object_get(j, "subscriptions"), repo_id.c_str()))};
        json_decref(j);
        return info;
    }
    /* Runs the pulse's notification and token steps until the library is
     * subscribed on both sides. */
    void subscribe()
    {
        // Both sides are asked because the client's mark alone does not show that the server has
        // the subscription. The server is queried only once the client's half holds. A failed
        // assertion here ends this helper but not the calling test.
        ASSERT_TRUE(loop_until([&] {
            server_checks_check_notif_server(checks, repo);
            check_and_subscribe_repo(checks, repo);
            return nimb_notif_manager_is_repo_subscribed(notif, repo) &&
                   service().subscriptions == 1;
        }));
    }
    // The argument goes into the request body as a raw JSON value, so it must already be valid
    // JSON; push_event() quotes its text first.
    void push(const std::string &event)
    {
        json_decref(server->control("POST", "/notifications/push", R"({"text": )" + event + "}"));
    }
    // Turns any UTF-8 text into a JSON string literal, so {"a":1} becomes "{\"a\":1}". This lets
    // even malformed events travel inside a well-formed control request.
    std::string quoted(const std::string &json)
    {
        json_t *s = json_string(json.c_str());
        // The flag is needed because jansson by default encodes only arrays and objects at the top
        // level.
        char *text = json_dumps(s, JSON_ENCODE_ANY);
        std::string out = text;
        free(text);
        json_decref(s);
        return out;
    }
    void push_event(const std::string &event) { push(quoted(event)); }
    // Asks whether a library whose master is at this commit needs a check. The tests use it to
    // learn which head the cache holds: the cached id gives false, another id gives true.
    bool need_check(const std::string &master)
    {
        return need_check_on_server(checks, repo, master.c_str(), FALSE);
    }
    void make_pro()
    {
        nimb_repo_manager_set_server_property(session_->repo_mgr, url.c_str(), "is_pro", "true");
    }
    FileLockStatus lock_status(const char *path)
    {
        return nimb_filelock_manager_get_lock_status(session_->filelock_mgr, repo_id.c_str(), path);
    }
    // Asks about folder permissions by path alone; the file need not exist, and tests pass names
    // such as "ro/f" that are not on disk.
    bool writable(const char *path)
    {
        return nimb_repo_manager_is_path_writable(session_->repo_mgr, repo_id.c_str(), path);
    }
    // Looks at the owner's write bit instead of trying to write, so the answer is the same when
    // the tests run as root. A missing file counts as not writable.
    bool file_writable(const std::string &name)
    {
        struct stat st;
        return stat((wt() + "/" + name).c_str(), &st) == 0 && (st.st_mode & 0200);
    }
    std::string new_server_head(const char *content)
    {
        std::string folder = tmp_.sub("content");
        mkdir(folder.c_str(), 0755);
        testsupport::write_file(folder + "/a.txt", content);
        // The server is given a folder path, not the content, so it has to see the same file
        // system as the test.
        json_t *c = server->control("POST", "/repos/" + repo_id + "/commit-folder",
                                    R"({"folder": ")" + folder + R"("})");
        std::string id = str(c, "commit_id");
        json_decref(c);
        return id;
    }

    // Borrowed from the session and not released here, unlike repo and checks, which TearDown()
    // gives back.
    NimbNotifManager *notif = nullptr;
    std::unique_ptr<TestServer> server;
    std::string url, repo_id, head;
    NimbRepo *repo = nullptr;
    ServerChecks *checks = nullptr;
};

// The cases cover a port given in the URL, the default port of the scheme, and the file server
// route, where the URL's own port 9 gives way to 8083 and the path becomes "/".
TEST_F(NotifTest, OneEntryPerUrlWithItsHostPortAndPath)
{
    struct Case {
        const char *url;
        gboolean via_fileserver;
        gboolean ssl;
        int port;
        const char *path;
    } cases[] = {
        {"https://127.0.0.1:8443", FALSE, TRUE, 8443, "/notification"},
        {"http://127.0.0.1", FALSE, FALSE, 80, "/notification"},
        {"http://127.0.0.1:9", TRUE, FALSE, 8083, "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        // Zero means that an entry exists, not that a connection was made: the test starts no
        // server at these addresses.
        ASSERT_EQ(nimb_notif_manager_connect_server(notif, c.url, c.via_fileserver), 0);
        NotifServer *s = nimb_notif_manager_get_server(notif, c.url);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->use_ssl, c.ssl);
        EXPECT_STREQ(s->host, "127.0.0.1");
        EXPECT_EQ(s->port, c.port);
        EXPECT_STREQ(s->path, c.path);
        /* A second request for the URL makes nothing new. */
        ASSERT_EQ(nimb_notif_manager_connect_server(notif, c.url, !c.via_fileserver), 0);
        // The second request had the opposite file server flag, yet the same object comes back, so
        // the URL alone is the key. Each lookup gives a reference, hence the two releases.
        NotifServer *again = nimb_notif_manager_get_server(notif, c.url);
        EXPECT_EQ(again, s);
        notif_server_unref(again);
        notif_server_unref(s);
    }
    /* Without a scheme there is no port to default to. */
    EXPECT_EQ(nimb_notif_manager_connect_server(notif, "127.0.0.1", FALSE), -1);
    EXPECT_EQ(nimb_notif_manager_get_server(notif, "127.0.0.1"), nullptr);
}

// The accepted count tells the three stages apart: 0 with an unknown certificate, 1 through the
// bundle, 2 through the accepted certificates.
TEST_F(NotifTest, TlsServerIsTrustedThroughTheBundleOrAcceptedCertificates)
{
    std::string cert = tmp_.sub("cert.pem"), key = tmp_.sub("key.pem");
    ASSERT_TRUE(make_test_certificate(cert, key));
    mkdir(tmp_.sub("tls").c_str(), 0755);
    TestServer tls(tmp_.sub("tls"), {"--cert", cert, "--key", key});
    ASSERT_NE(tls.port, 0);
    auto accepted = [&] {
        json_t *j = tls.control("GET", "/notifications");
        int n = (int) json_integer_value(json_object_get(j, "accepted"));
        json_decref(j);
        return n;
    };
    nimb_notif_manager_set_retry_interval(notif, 3600); /* only reconnects try again */
    ASSERT_EQ(nimb_notif_manager_connect_server(notif, tls.url().c_str(), FALSE), 0);
    NotifServer *s = nimb_notif_manager_get_server(notif, tls.url().c_str());
    ASSERT_NE(s, nullptr);
    auto status_is = [&](int status) {
        return loop_until([&] { return g_atomic_int_get(&s->status) == status; });
    };

    /* An unknown certificate: no connection. */
    EXPECT_TRUE(status_is(NOTIF_SERVER_DISCONNECTED));
    // The refusal comes before the websocket is opened, so the service has counted nothing.
    EXPECT_EQ(accepted(), 0);

    std::string bundle = data() + "/ca-bundle.pem";
    testsupport::write_file(bundle, testsupport::read_file(cert));
    nimb_notif_manager_reconnect_servers(notif);
    EXPECT_TRUE(status_is(NOTIF_SERVER_CONNECTED));
    EXPECT_EQ(accepted(), 1);

    // With the bundle gone, the next connection can succeed only through the accepted certificate.
    unlink(bundle.c_str());
    ASSERT_TRUE(accept_certificate(data(), cert));
    nimb_notif_manager_reconnect_servers(notif);
    // The count is waited for first, because the status may still say connected from the earlier
    // connection and would pass at once.
    EXPECT_TRUE(loop_until([&] { return accepted() == 2; }));
    EXPECT_TRUE(status_is(NOTIF_SERVER_CONNECTED));
    notif_server_unref(s);
}

TEST_F(NotifTest, HttpProxyCarriesTheConnectionWithItsCredentials)
{
    std::string log = tmp_.sub("proxy.log"), ports = tmp_.sub("proxy.json");
    // With exec the shell is replaced by the proxy, so the background process is the proxy itself
    // and not a shell around it.
    testsupport::BackgroundProcess proxy(
        {"/bin/sh", "-c",
         "exec /usr/bin/python3 -B " CONNECT_PROXY_PATH " '" + log + "' > '" + ports + "'"});
    // The proxy prints its port as a line of JSON. Waiting for the newline keeps the test from
    // parsing an empty or half-written file.
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return testsupport::read_file(ports).find('\n') != std::string::npos; }, 30000));
    json_t *j = json_loads(testsupport::read_file(ports).c_str(), 0, NULL);
    int port = (int) json_integer_value(json_object_get(j, "port"));
    json_decref(j);

    /* Reserved characters in the password reach the proxy as they are. */
    const char *password = "p@ss%w:rd/x";
    for (auto kv :
         {std::make_pair(KEY_USE_PROXY, "true"), std::make_pair(KEY_PROXY_TYPE, "http"),
          std::make_pair(KEY_PROXY_ADDR, "127.0.0.1"), std::make_pair(KEY_PROXY_USERNAME, "alice"),
          std::make_pair(KEY_PROXY_PASSWORD, password)})
        ASSERT_EQ(nimbrel_session_config_set_string(session_, kv.first, kv.second), 0);
    ASSERT_EQ(nimbrel_session_config_set_int(session_, KEY_PROXY_PORT, port), 0);

    ASSERT_EQ(nimb_notif_manager_connect_server(notif, url.c_str(), FALSE), 0);
    ASSERT_TRUE(loop_until([&] { return service().connections == 1; }));
    /* Other requests of the session (the pulse's protocol check) may pass
     * the proxy too: take the tunnel's entry. */
    const std::string connect = "CONNECT 127.0.0.1:" + std::to_string(server->port) + " HTTP/1.1";
    json_t *entry = NULL;
    std::istringstream lines(testsupport::read_file(log));
    // Stops at the first matching entry and keeps its reference until the end of the test; other
    // entries are released at once, and lines that do not parse are skipped.
    for (std::string line; !entry && std::getline(lines, line);) {
        json_t *e = json_loads(line.c_str(), JSON_DISABLE_EOF_CHECK, NULL);
        if (e && str(e, "request") == connect)
            entry = e;
        else if (e)
            json_decref(e);
    }
    ASSERT_NE(entry, nullptr) << testsupport::read_file(log);
    // The length is 6 bytes for "alice:" plus 11 for the password, 17 in all, without the closing
    // null byte.
    GStr credentials(g_base64_encode((const guchar *) "alice:p@ss%w:rd/x", 17));
    std::string auth = str(entry, "auth"); /* the scheme's letter case is free */
    EXPECT_EQ(g_ascii_strncasecmp(auth.c_str(), "basic ", 6), 0) << auth;
    EXPECT_EQ(auth.substr(6), credentials.get());
    json_decref(entry);
}

TEST_F(NotifTest, ServerHeadChangeReachesTheHeadCacheAtOnce)
{
    subscribe();
    server_checks_update_head_commits(checks);
    EXPECT_FALSE(need_check(head));
    // Any non-zero value would do: handling the event sets the field to 0, which is the sign
    // waited for below.
    repo->last_sync_time = 100;

    /* No further refresh of the cache: the event alone brings the head. */
    std::string new_head = new_server_head("changed on the server");
    ASSERT_TRUE(loop_until([&] { return g_atomic_int_get(&repo->last_sync_time) == 0; }));
    EXPECT_FALSE(need_check(new_head));
    // The old head now needs a check while the new one does not, so the cached id was replaced and
    // not merely cleared.
    EXPECT_TRUE(need_check(head));
}

TEST_F(NotifTest, LockAndPermissionEventsApply)
{
    make_pro();
    subscribe();
    // The files must exist before the locks arrive, because the test reads the effect of a lock
    // from the file's mode.
    testsupport::write_file(wt() + "/doc.txt", "x");
    testsupport::write_file(wt() + "/mine.txt", "x");

    json_decref(server->control("POST", "/repos/" + repo_id + "/lock",
                                R"({"path": "doc.txt", "email": "bob@example.com"})"));
    json_decref(server->control("POST", "/repos/" + repo_id + "/lock",
                                R"({"path": "mine.txt", "email": "alice@example.com"})"));
    // Only the second lock is waited for. Events are handled in order, so the first one has been
    // applied by then and can be checked directly.
    ASSERT_TRUE(loop_until([&] { return lock_status("mine.txt") == LOCK_MINE; }));
    EXPECT_EQ(lock_status("doc.txt"), LOCK_OTHER_USER);
    EXPECT_FALSE(file_writable("doc.txt")); /* another user holds the lock */
    EXPECT_TRUE(file_writable("mine.txt"));

    json_decref(server->control("POST", "/repos/" + repo_id + "/unlock", R"({"path": "doc.txt"})"));
    /* The mark goes first, then the mode. */
    ASSERT_TRUE(loop_until(
        [&] { return lock_status("doc.txt") == LOCK_NONE && file_writable("doc.txt"); }));

    json_decref(server->control("PUT", "/repos/" + repo_id + "/folder-perms",
                                R"({"email": "alice@example.com",
                                    "user_perms": [{"path": "/ro/", "permission": "r"}],
                                    "group_perms": [{"path": "/grp", "permission": "r"}]})"));
    // The folders were sent as "/ro/" and "/grp", so this also shows that a closing slash makes no
    // difference to which paths are covered.
    ASSERT_TRUE(loop_until([&] { return !writable("ro/f") && !writable("grp/f"); }));
    EXPECT_TRUE(writable("rw/f"));

    /* A deletion names the folder as the batch answer does, whatever its
     * slashes; an empty path deletes every permission of the type. */
    push_event(R"({"type": "folder-perm-changed", "content": {"repo_id": ")" + repo_id +
               R"(", "path": "ro", "type": "user", "change_event": "del", "perm": "r"}})");
    ASSERT_TRUE(loop_until([&] { return writable("ro/f"); }));
    // Deleting the user permission must leave the group one alone, which is why the two types are
    // removed one after the other.
    EXPECT_FALSE(writable("grp/f"));
    push_event(R"({"type": "folder-perm-changed", "content": {"repo_id": ")" + repo_id +
               R"(", "path": "", "type": "group", "change_event": "del", "perm": "r"}})");
    ASSERT_TRUE(loop_until([&] { return writable("grp/f"); }));
}

TEST_F(NotifTest, EventsOfOtherLibrariesAndMalformedEventsChangeNothing)
{
    make_pro();
    std::string other_id, other_head;
    RepoRef other(add_library("other", &other_id, &other_head)); /* never subscribed */
    ASSERT_TRUE(other);
    subscribe();
    // Fills the head cache with the present head, so that a later need_check(head) would notice if
    // one of the bad updates had replaced it.
    server_checks_update_head_commits(checks);
    repo->last_sync_time = 100;
    other->last_sync_time = 100;
    gint64 jwt_at = repo->jwt_requested_at;
    // This lock has to be in place first: one of the events below claims the same path for another
    // user and must not take it over.
    json_decref(server->control("POST", "/repos/" + repo_id + "/lock",
                                R"({"path": "held.txt", "email": "bob@example.com"})"));
    ASSERT_TRUE(loop_until([&] { return lock_status("held.txt") == LOCK_OTHER_USER; }));

    std::string id = repo_id, unknown = "5a1e4f7c-0000-4000-8000-000000000000";
    // Forty hex digits make a well-formed commit id, so the updates that carry it are turned down
    // for their library and not for their format.
    std::string commit(40, 'a');
    auto update = [&](const std::string &lib, const std::string &commit_json) {
        return R"({"type": "repo-update", "content": {"repo_id": ")" + lib + R"(", "commit_id": )" +
               commit_json + "}}";
    };
    // Path and user are passed as JSON text rather than plain strings, so that a case can send
    // null or a number in their place.
    auto lock = [&](const std::string &path_json, const std::string &user_json) {
        return R"({"type": "file-lock-changed", "content": {"repo_id": ")" + id + R"(", "path": )" +
               path_json + R"(, "change_event": "locked", "lock_user": )" + user_json + "}}";
    };
    auto perm = [&](const std::string &path_json, const char *event) {
        return R"({"type": "folder-perm-changed", "content": {"repo_id": ")" + id +
               R"(", "path": )" + path_json + R"(, "type": "user", "change_event": ")" + event +
               R"(", "perm": "r"}})";
    };
    for (const std::string &text : {
             std::string("not json"),
             std::string(R"({"content": {}})"),
             std::string(R"({"type": "repo-update"})"),
             update(unknown, "\"" + commit + "\""),
             update(other_id, "\"" + commit + "\""),
             update(id, "null"),
             update(id, "\"not-an-id\""),
             std::string(R"({"type": "repo-update", "content": {"repo_id": 7}})"),
             lock("\"../escape.txt\"", "\"bob@example.com\""),
             lock("\"a//b.txt\"", "\"bob@example.com\""),
             lock("\"\"", "\"bob@example.com\""),
             lock("null", "\"bob@example.com\""),
             lock("\"nouser.txt\"", "5"),
             lock("\"held.txt\"", "\"alice@example.com\""), /* locked already */
             perm("\"/../x\"", "add"),
             perm("\"\"", "add"),
             perm("\"/x/./y\"", "modify"),
             std::string(R"({"type": "jwt-expired", "content": {"repo_id": ")") + other_id + "\"}}",
         })
        push_event(text);
    /* Events are handled in order: once this one is applied, so are those. */
    push_event(lock("\"marker.txt\"", "\"bob@example.com\""));
    ASSERT_TRUE(loop_until([&] { return lock_status("marker.txt") == LOCK_OTHER_USER; }));

    EXPECT_EQ(repo->last_sync_time, 100);
    EXPECT_EQ(other->last_sync_time, 100);
    EXPECT_FALSE(need_check(head));
    // Both the path as sent and its tidied form are looked up: "a//b.txt" must not have been
    // stored as "a/b.txt", nor "../escape.txt" as "escape.txt".
    for (const char *path : {"escape.txt", "../escape.txt", "a/b.txt", "nouser.txt"})
        EXPECT_EQ(lock_status(path), LOCK_NONE) << path;
    EXPECT_EQ(lock_status("held.txt"), LOCK_OTHER_USER);
    // Had "/../x" been shortened to "/x", or the empty path taken as the whole library, this file
    // would be read-only. The next line does the same for "/x/./y".
    EXPECT_TRUE(writable("x/f"));
    EXPECT_TRUE(writable("x/y/f"));
    EXPECT_TRUE(nimb_notif_manager_is_repo_subscribed(notif, repo));
    // The expiry event named the other library, so this one's token request time must not have
    // moved.
    EXPECT_EQ(repo->jwt_requested_at, jwt_at);
}

TEST_F(NotifTest, SubscribedLibraryIsLeftOutOfPeriodicProChecksOnly)
{
    make_pro();
    subscribe();
    /* Fresh checks: their first check is a periodic one. */
    ServerChecks *fresh = server_checks_new(session_, NULL);
    ASSERT_TRUE(loop_until([&] { return check_http_protocol(fresh, repo); }));
    // Each call fetches the state anew and frees it, so the flag is current whenever it is polled.
    auto running = [&] {
        HttpServerState *st = server_checks_get_state(fresh, url.c_str());
        bool r = st->folder_perms_check_running;
        http_server_state_free(st);
        return r;
    };
    server_checks_check_folder_perms(fresh);
    EXPECT_FALSE(running()); /* no library to ask for: no request */

    /* One the notification client asks for (a new connection) includes it. */
    server_checks_check_locks_and_folder_perms(fresh, url.c_str());
    server_checks_check_folder_perms(fresh);
    // Read before the event loop is turned again, so the answer cannot yet have ended the request.
    // The wait below lets it finish before the checks are freed.
    EXPECT_TRUE(running());
    ASSERT_TRUE(loop_until([&] { return !running(); }));
    server_checks_free(fresh);
}

TEST_F(NotifTest, LostConnectionIsMadeAgainAndLibrariesSubscribedAnew)
{
    subscribe();
    json_decref(server->control("POST", "/notifications/drop"));
    // The client must notice the loss first; otherwise subscribe() could be satisfied by what was
    // true before the drop.
    ASSERT_TRUE(loop_until([&] { return !nimb_notif_manager_is_repo_subscribed(notif, repo); }));
    subscribe();
    EXPECT_EQ(service().accepted, 2);

    /* A proxy change reconnects at once, not after the retry interval. */
    nimb_notif_manager_set_retry_interval(notif, 3600);
    ASSERT_EQ(nimbrel_session_config_set_string(session_, KEY_USE_PROXY, "false"), 0);
    // The count was 2 and the retry interval is now 3600, so a third connection within the wait
    // can only come from the setting's change.
    ASSERT_TRUE(loop_until([&] { return service().accepted == 3; }));
    subscribe();
}

TEST_F(NotifTest, ExpiredTokenIsRenewedAndTheLibrarySubscribedAgain)
{
    subscribe();
    GStr old_jwt(nimb_repo_get_jwt_token(repo));
    json_decref(server->control("POST", "/repos/" + repo_id + "/expire-jwt"));
    // Waits for both effects of the expiry, the ended subscription and the cleared request time,
    // so that the next subscribe() starts from the state after the event.
    ASSERT_TRUE(loop_until([&] {
        return !nimb_notif_manager_is_repo_subscribed(notif, repo) && repo->jwt_requested_at == 0;
    }));
    subscribe();
    GStr new_jwt(nimb_repo_get_jwt_token(repo));
    EXPECT_STRNE(new_jwt.get(), old_jwt.get());
    // No subscription was refused, so the client did not present the expired token again before it
    // had the new one.
    EXPECT_EQ(service().refused, 0);

    /* Removing the library ends its subscription on the server. */
    ASSERT_EQ(nimb_repo_manager_del_repo(session_->repo_mgr, repo), 0);
    ASSERT_TRUE(loop_until([&] { return service().subscriptions == 0; }));
}

} // namespace
