/* bramix as a library: sockets, framing, dispatch, errors and threads, with
 * marshals written here so that only the library is under test. */
#include <gtest/gtest.h>

#include "bramix.h"
#include "bramix-transport.h"
#include "test-support.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using testsupport::TempDir;

namespace
{

// The hand-written JSON requests further down spell this name out, so both must change together.
const char *kService = "bramix-test";

/* ---- functions and their marshals */

char *echo(const char *s, GError **error)
{
    // g_strdup gives null for null, so a null argument comes back as a null result.
    return g_strdup(s);
}

char *fail(const char *s, GError **error)
{
    // Sets an error and also returns a string, to check that the caller then gets the error alone.
    g_set_error(error, g_quark_from_static_string("test"), 503, "%s", s ? s : "none");
    return g_strdup("dropped with the error");
}

/* A call held inside the function until the test lets it go. */
struct Gate {
    // Guards inside and open, which server threads and test threads both use.
    std::mutex mu;
    std::condition_variable cv;
    // Counts the calls that have entered and never goes down during a test; the fixture sets it
    // back to 0.
    int inside = 0;
    bool open = false;
};
// Global because the served functions are plain functions with no place for test data.
Gate gate;

int held(GError **error)
{
    std::unique_lock<std::mutex> lock(gate.mu);
    gate.inside++;
    gate.cv.notify_all();
    // Waiting releases the lock, so others can enter or open the gate. After ten seconds the call
    // returns 1 all the same, which keeps a failed test from hanging.
    gate.cv.wait_for(lock, std::chrono::seconds(10), [] { return gate.open; });
    return 1;
}

/* Returns 1 once two calls are inside at the same time; an error when the
 * other never comes (the calls were serialised). */
int meet(GError **error)
{
    std::unique_lock<std::mutex> lock(gate.mu);
    gate.inside++;
    gate.cv.notify_all();
    // The first call waits with a count of 1; the second raises it to 2 and its notification
    // releases the first. If calls ran one after another, the first would wait out its ten seconds
    // alone.
    if (!gate.cv.wait_for(lock, std::chrono::seconds(10), [] { return gate.inside >= 2; })) {
        g_set_error(error, g_quark_from_static_string("test"), 1, "alone");
        return -1;
    }
    return 1;
}

gchar *marshal_string__string(void *func, json_t *params, gsize *len)
{
    // The function arrives as an untyped pointer, so the cast must match the signature it was
    // registered under; nothing checks this at run time.
    auto fn = reinterpret_cast<char *(*) (const char *, GError **)>(func);
    // Element 0 of the request is the function's name, so the arguments start at 1.
    json_t *a = json_array_get(params, 1);
    GError *error = nullptr;
    // A JSON null, or anything else that is not a string, is passed on as a null pointer.
    char *r = fn(json_is_string(a) ? json_string_value(a) : nullptr, &error);
    json_t *o = json_object();
    bramix_set_string_to_ret_object(o, r);
    return bramix_marshal_set_ret_common(o, len, error);
}

// Serves held and meet alike, since a marshal belongs to a signature and not to one function.
// There are no arguments, so params is not read.
gchar *marshal_int__void(void *func, json_t *params, gsize *len)
{
    auto fn = reinterpret_cast<int (*)(GError **)>(func);
    GError *error = nullptr;
    int r = fn(&error);
    json_t *o = json_object();
    bramix_set_int_to_ret_object(o, r);
    return bramix_marshal_set_ret_common(o, len, error);
}

void register_test_marshals()
{
    bramix_server_register_marshal(bramix_compute_signature("string", 1, "string"),
                                   marshal_string__string);
    bramix_server_register_marshal(bramix_compute_signature("int", 0), marshal_int__void);
}

void register_test_service()
{
    // Several tests call this in one process, in whatever order they run; the flag makes the
    // registration happen once.
    static std::once_flag once;
    std::call_once(once, [] {
        bramix_server_init(register_test_marshals);
        // The service must exist before functions are added to it: registering on an unknown name
        // returns -1.
        bramix_create_service(kService);
        const char *ss = bramix_compute_signature("string", 1, "string");
        const char *iv = bramix_compute_signature("int", 0);
        bramix_server_register_function(kService, (void *) echo, "echo", ss);
        bramix_server_register_function(kService, (void *) fail, "fail", ss);
        bramix_server_register_function(kService, (void *) held, "held", iv);
        bramix_server_register_function(kService, (void *) meet, "meet", iv);
        /* A signature nobody registered a marshal for. */
        bramix_server_register_function(kService, (void *) echo, "orphan",
                                        bramix_compute_signature("json", 1, "int64"));
    });
}

// Returns null when the connection fails, after freeing the transport. On success the client takes
// the transport over, and freeing the client frees both. An unknown service name still connects
// and shows only when a call is made.
BramixClient *connect_client(const std::string &path, const char *service = kService)
{
    BramixNamedPipeClient *t = bramix_create_named_pipe_client(path.c_str());
    if (bramix_named_pipe_client_connect(t) < 0) {
        bramix_named_pipe_client_free(t);
        return nullptr;
    }
    return bramix_client_with_named_pipe_transport(t, service);
}

std::string call_echo(BramixClient *c, const char *s)
{
    GError *error = nullptr;
    char *r = bramix_client_call__string(c, "echo", &error, 1, "string", s);
    // An error takes precedence over a result. The prefix lets a test compare outcome and message
    // in one string.
    std::string out = error ? std::string("error: ") + error->message : (r ? r : "(null)");
    g_clear_error(&error);
    g_free(r);
    return out;
}

/* A socket connected (`bind_it` false) or bound (true) to `path` without
 * the library; -1 on failure. */
int raw_socket(const std::string &path, bool bind_it)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds. The structure was zeroed, so the path
    // always ends in a NUL.
    strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
    int r = bind_it ? bind(fd, (struct sockaddr *) &addr, sizeof(addr))
                    : connect(fd, (struct sockaddr *) &addr, sizeof(addr));
    // Closes the descriptor itself, so callers have nothing to clean up after -1.
    if (r < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int raw_connect(const std::string &path)
{
    return raw_socket(path, false);
}

int raw_bind(const std::string &path)
{
    return raw_socket(path, true);
}

/* True when the server closes the connection (a read sees EOF or a reset). */
bool closed_by_peer(int fd)
{
    char buf[64];
    ssize_t r;
    // Throws away whatever the server still sends and blocks until the connection ends.
    while ((r = recv(fd, buf, sizeof(buf), 0)) > 0) {
    }
    // A peer that closes with unread bytes left can cause a reset instead of a plain end of input,
    // so both count.
    return r == 0 || errno == ECONNRESET;
}

std::string frame(const std::string &payload)
{
    // The header is the payload length as four bytes, highest first: 10 bytes of payload give 00
    // 00 00 0a.
    uint32_t n = htonl(static_cast<uint32_t>(payload.size()));
    return std::string(reinterpret_cast<char *>(&n), 4) + payload;
}

class BramixServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Functions are registered before the server starts, so that the first call already finds
        // them.
        register_test_service();
        path_ = dir_.sub("data/test.sock");
        server_ = bramix_create_named_pipe_server(path_.c_str());
        ASSERT_NE(server_, nullptr);
        ASSERT_EQ(bramix_named_pipe_server_start(server_), 0);
        // Earlier tests leave the gate open and the count raised. Without this reset a held call
        // would return at once.
        std::lock_guard<std::mutex> lock(gate.mu);
        gate.inside = 0;
        gate.open = false;
    }
    void TearDown() override
    {
        {
            // Lets held calls finish before the server is freed. The inner block ends first,
            // because those calls need the mutex to wake up.
            std::lock_guard<std::mutex> lock(gate.mu);
            gate.open = true;
            gate.cv.notify_all();
        }
        bramix_named_pipe_server_free(server_);
    }
    // Destroyed after TearDown has run, so the folder outlives the server whose socket lies in it.
    TempDir dir_;
    std::string path_;
    BramixNamedPipeServer *server_ = nullptr;
};

} // namespace

TEST(BramixSignature, EqualInputsGiveEqualText)
{
    // The return type is followed by two underscores, the parameter types are joined by one, and
    // an empty list is written "void".
    EXPECT_STREQ(bramix_compute_signature("int", 2, "string", "int"), "int__string_int");
    // Compares addresses, not text: equal signatures must give the very same pointer.
    EXPECT_EQ(bramix_compute_signature("int", 2, "string", "int"),
              bramix_compute_signature("int", 2, "string", "int"));
    EXPECT_STREQ(bramix_compute_signature("objlist", 0), "objlist__void");
    // "float" as a result and "object" as a parameter are not known types, so there is no
    // signature.
    EXPECT_EQ(bramix_compute_signature("float", 0), nullptr);
    EXPECT_EQ(bramix_compute_signature("int", 1, "object"), nullptr);
    EXPECT_EQ(bramix_server_register_function("no-such-service", (void *) echo, "x",
                                              bramix_compute_signature("int", 0)),
              -1);
}

TEST_F(BramixServer, SocketIsPrivateAndCallsWork)
{
    struct stat st;
    // lstat does not follow links, so a link to a socket elsewhere would not pass as the socket.
    ASSERT_EQ(lstat(path_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(dir_.sub("data").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(call_echo(c, "héllo"), "héllo");
    // An empty string and a null must stay different on the way there and back.
    EXPECT_EQ(call_echo(c, ""), "");
    EXPECT_EQ(call_echo(c, nullptr), "(null)");
    bramix_free_client_with_pipe_transport(c);
}

TEST_F(BramixServer, ErrorsCarryCodeAndMessage)
{
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    GError *error = nullptr;
    char *r = bramix_client_call__string(c, "fail", &error, 1, "string", "Invalid repo id");
    // The string that fail also returns must not reach the caller.
    EXPECT_EQ(r, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 503);
    EXPECT_STREQ(error->message, "Invalid repo id");
    g_clear_error(&error);

    // Three failures on the server side: unknown function, unknown service, and a known function
    // whose signature has no marshal.
    struct {
        const char *service, *fname;
        int code;
    } cases[] = {
        {kService, "nope", BRAMIX_ERROR_NO_FUNCTION},
        {"no-such-service", "echo", BRAMIX_ERROR_NO_SERVICE},
        {kService, "orphan", BRAMIX_ERROR_INTERNAL},
    };
    for (auto &k : cases) {
        // The service name is fixed when a client is made, so each case needs a client of its own.
        BramixClient *other = connect_client(path_, k.service);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(bramix_client_call__json(other, k.fname, &error, 0), nullptr);
        ASSERT_NE(error, nullptr) << k.fname;
        EXPECT_EQ(error->code, k.code) << k.fname;
        g_clear_error(&error);
        bramix_free_client_with_pipe_transport(other);
    }

    /* Calls the library refuses before sending; the connection stays usable. */
    EXPECT_EQ(bramix_client_call__int(c, "echo", &error, 1, "string", "\xff\xfe"), -1);
    // The argument is not valid UTF-8 and so cannot be put into JSON.
    EXPECT_EQ(error->code, BRAMIX_ERROR_BAD_CALL);
    g_clear_error(&error);
    EXPECT_EQ(bramix_client_call__int(c, "echo", &error, 1, "float", 1.0), -1);
    EXPECT_EQ(error->code, BRAMIX_ERROR_BAD_CALL);
    g_clear_error(&error);
    /* A reply of another kind than the call expects. */
    EXPECT_EQ(bramix_client_call__int(c, "echo", &error, 1, "string", "x"), -1);
    // echo answers with a string where the call wants a number.
    EXPECT_EQ(error->code, BRAMIX_ERROR_BAD_REPLY);
    g_clear_error(&error);
    /* No error place: the failure value alone. */
    EXPECT_EQ(bramix_client_call__string(c, "fail", nullptr, 1, "string", "x"), nullptr);
    // After refused calls and a mismatched reply, the same connection must still pair each call
    // with its own answer.
    EXPECT_EQ(call_echo(c, "still here"), "still here");
    bramix_free_client_with_pipe_transport(c);
}

TEST_F(BramixServer, TwoClientsRunInParallel)
{
    // Each client has its own connection, and each call blocks its thread, so two of both are
    // needed for the calls to meet.
    BramixClient *a = connect_client(path_);
    BramixClient *b = connect_client(path_);
    ASSERT_TRUE(a && b);
    int ra = 0, rb = 0;
    std::thread ta([&] { ra = bramix_client_call__int(a, "meet", nullptr, 0); });
    std::thread tb([&] { rb = bramix_client_call__int(b, "meet", nullptr, 0); });
    ta.join();
    tb.join();
    // Each result is 1 only if the other call was inside at the same time.
    EXPECT_EQ(ra, 1);
    EXPECT_EQ(rb, 1);
    bramix_free_client_with_pipe_transport(a);
    bramix_free_client_with_pipe_transport(b);
}

TEST_F(BramixServer, MalformedFramesCloseOnlyThatConnection)
{
    // As a length header this announces 4294967295 bytes. The explicit 4 makes the length
    // independent of any NUL.
    const std::string huge("\xff\xff\xff\xff", 4);
    // The cases move from framing to content: an excessive length, bad JSON, no payload, an array
    // instead of an object, no service, an empty request, a number as function name, a request
    // that is no array, and broken UTF-8.
    const std::string cases[] = {
        huge,
        frame("{not json"),
        frame(""),
        frame("[\"echo\"]"),
        frame("{\"request\": [\"echo\", \"x\"]}"),
        frame("{\"service\": \"bramix-test\", \"request\": []}"),
        frame("{\"service\": \"bramix-test\", \"request\": [7]}"),
        frame("{\"service\": \"bramix-test\", \"request\": \"echo\"}"),
        frame("{\"service\": \"bramix-test\", \"request\": [\"echo\", \"\xc3\x28\"]}"),
    };
    // This connection stays open throughout and is used after each bad frame, to show that the
    // others' faults do not touch it.
    BramixClient *steady = connect_client(path_);
    ASSERT_NE(steady, nullptr);
    for (const std::string &bytes : cases) {
        int fd = raw_connect(path_);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), (ssize_t) bytes.size());
        EXPECT_TRUE(closed_by_peer(fd));
        close(fd);
        EXPECT_EQ(call_echo(steady, "ok"), "ok");
    }
    /* Cut off inside the header and inside the payload. */
    for (const std::string &bytes : {std::string("\0\0", 2), frame("{\"service\"").substr(0, 9)}) {
        // The second piece is nine bytes long: a header that promises ten bytes of payload, then
        // only five of them.
        int fd = raw_connect(path_);
        ASSERT_GE(fd, 0);
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        close(fd);
    }
    EXPECT_EQ(call_echo(steady, "ok"), "ok");
    bramix_free_client_with_pipe_transport(steady);
}

TEST_F(BramixServer, ClientLeavingMidCallDoesNotHurtTheServer)
{
    /* SIGPIPE is left at its default here: a write to the departed peer must
     * not end this process. */
    int fd = raw_connect(path_);
    ASSERT_GE(fd, 0);
    std::string req = frame("{\"service\": \"bramix-test\", \"request\": [\"held\"]}");
    ASSERT_EQ(send(fd, req.data(), req.size(), MSG_NOSIGNAL), (ssize_t) req.size());
    {
        std::unique_lock<std::mutex> lock(gate.mu);
        // The connection may be closed only once the call is inside held; before that the server
        // might not have begun it.
        ASSERT_TRUE(
            gate.cv.wait_for(lock, std::chrono::seconds(10), [] { return gate.inside == 1; }));
    }
    close(fd);
    {
        // Now held returns and the server tries to answer a peer that has gone.
        std::lock_guard<std::mutex> lock(gate.mu);
        gate.open = true;
        gate.cv.notify_all();
    }
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    // The gate is already open, so held comes straight back.
    EXPECT_EQ(bramix_client_call__int(c, "held", nullptr, 0), 1);
    EXPECT_EQ(call_echo(c, "alive"), "alive");
    bramix_free_client_with_pipe_transport(c);
}

TEST_F(BramixServer, ServerGoneTurnsIntoErrors)
{
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    bramix_named_pipe_server_free(server_);
    // Cleared so that TearDown does not free the same server again.
    server_ = nullptr;
    EXPECT_FALSE(testsupport::path_exists(path_));
    EXPECT_EQ(call_echo(c, "x"), "error: Connection to " + path_ + " closed");
    /* The transport stays closed: later calls fail at once. */
    GError *error = nullptr;
    EXPECT_EQ(bramix_client_call__int(c, "held", &error, 0), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, BRAMIX_ERROR_TRANSPORT);
    g_clear_error(&error);
    bramix_free_client_with_pipe_transport(c);

    BramixNamedPipeClient *t = bramix_create_named_pipe_client(path_.c_str());
    EXPECT_LT(bramix_named_pipe_client_connect(t), 0);
    // A transport that failed to connect can still be wrapped in a client; its calls then report
    // "Not connected" instead of "closed".
    BramixClient *unconnected = bramix_client_with_named_pipe_transport(t, kService);
    EXPECT_EQ(call_echo(unconnected, "x"), "error: Not connected to " + path_);
    bramix_free_client_with_pipe_transport(unconnected);
}

TEST_F(BramixServer, LiveSocketIsRefusedStaleOneReplaced)
{
    BramixNamedPipeServer *second = bramix_create_named_pipe_server(path_.c_str());
    ASSERT_NE(second, nullptr);
    // Creating a second server on the same path works; only starting it finds the live one.
    EXPECT_LT(bramix_named_pipe_server_start(second), 0);
    bramix_named_pipe_server_free(second);
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    // Freeing the refused server must not have removed the socket file of the running one.
    EXPECT_EQ(call_echo(c, "first"), "first");
    bramix_free_client_with_pipe_transport(c);

    /* A socket file left behind by a server that died. */
    std::string stale = dir_.sub("stale.sock");
    int fd = raw_bind(stale);
    ASSERT_GE(fd, 0);
    // Closing a bound socket leaves its file in place, with nobody listening behind it.
    close(fd);
    BramixNamedPipeServer *fresh = bramix_create_named_pipe_server(stale.c_str());
    ASSERT_EQ(bramix_named_pipe_server_start(fresh), 0);
    c = connect_client(stale);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(call_echo(c, "fresh"), "fresh");
    bramix_free_client_with_pipe_transport(c);
    bramix_named_pipe_server_free(fresh);

    /* A file that is not a socket is never removed. */
    std::string plain = dir_.sub("plain");
    testsupport::write_file(plain, "data");
    BramixNamedPipeServer *refused = bramix_create_named_pipe_server(plain.c_str());
    EXPECT_LT(bramix_named_pipe_server_start(refused), 0);
    bramix_named_pipe_server_free(refused);
    EXPECT_EQ(testsupport::read_file(plain), "data");
}

TEST(BramixPaths, FolderIsTightenedAndLongPathsRefused)
{
    TempDir dir;
    std::string folder = dir.sub("open");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // mkdir applies the process's umask, so chmod makes sure the folder really starts at 0755.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    BramixNamedPipeServer *s = bramix_create_named_pipe_server((folder + "/s.sock").c_str());
    ASSERT_EQ(bramix_named_pipe_server_start(s), 0);
    struct stat st;
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    bramix_named_pipe_server_free(s);

    /* Paths that no socket can have: empty, a name alone too long for an
     * address, a path at the system's path limit. */
    EXPECT_EQ(bramix_create_named_pipe_server(""), nullptr);
    EXPECT_EQ(bramix_create_named_pipe_server(std::string(200, 'a').c_str()), nullptr);
    // A short folder does not help when the last part of the path is too long by itself.
    EXPECT_EQ(bramix_create_named_pipe_server((folder + "/" + std::string(200, 'a')).c_str()),
              nullptr);
    std::string at_limit = folder;
    // Each step adds 101 characters, so the loop ends once the folder alone has reached the limit.
    while (at_limit.size() < PATH_MAX)
        at_limit += "/" + std::string(100, 'b');
    EXPECT_EQ(bramix_named_pipe_path_usable((at_limit + "/s.sock").c_str()), 0);
}

TEST(BramixPaths, DeepFolderServes)
{
    /* A socket path far longer than a socket address holds (108 bytes). */
    register_test_service();
    TempDir dir;
    // Each name stays below the usual limit of 255 characters for one name, but together they are
    // far longer than an address. "/deep.sock" brings these parts to 251 characters even before
    // the temporary folder is added.
    std::string folder = dir.sub(std::string(120, 'x') + "/" + std::string(120, 'y'));
    std::string path = folder + "/deep.sock";
    ASSERT_GT(path.size(), 250u);
    EXPECT_EQ(bramix_named_pipe_path_usable(path.c_str()), 1);
    BramixNamedPipeServer *s = bramix_create_named_pipe_server(path.c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(bramix_named_pipe_server_start(s), 0);
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    BramixClient *c = connect_client(path);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(call_echo(c, "deep"), "deep");
    bramix_free_client_with_pipe_transport(c);

    /* A second server on the live socket is refused; once the first is gone
     * its socket file is removed by the path it was made at. */
    BramixNamedPipeServer *second = bramix_create_named_pipe_server(path.c_str());
    EXPECT_LT(bramix_named_pipe_server_start(second), 0);
    bramix_named_pipe_server_free(second);
    bramix_named_pipe_server_free(s);
    EXPECT_FALSE(testsupport::path_exists(path));
}

TEST_F(BramixServer, CallsGiveUpAtTheTimeOutAndConnectAgain)
{
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    /* The server holds the call (a daemon that hangs): the caller gets a
     * transport error within the time-out instead of waiting for good. */
    bramix_client_set_call_timeout(200);
    GError *error = nullptr;
    EXPECT_EQ(bramix_client_call__int(c, "held", &error, 0), -1);
    // 0 brings back the default. The time-out applies to the whole process, so it is restored
    // before any assertion can leave the test.
    bramix_client_set_call_timeout(0);
    EXPECT_EQ(bramix_client_get_call_timeout(), BRAMIX_DEFAULT_CALL_TIMEOUT_MS);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, BRAMIX_ERROR_TRANSPORT);
    EXPECT_EQ(std::string(error->message), "No answer to held from " + path_ + " within 200 ms");
    g_clear_error(&error);
    {
        // Lets the abandoned call finish, so that its late reply really exists when the next call
        // is made.
        std::lock_guard<std::mutex> lock(gate.mu);
        gate.open = true;
        gate.cv.notify_all();
    }
    /* The next call runs on a new connection: no late reply of the held call
     * is taken for its own. */
    EXPECT_EQ(call_echo(c, "again"), "again");
    EXPECT_EQ(bramix_client_call__int(c, "held", nullptr, 0), 1);
    bramix_free_client_with_pipe_transport(c);
}

TEST_F(BramixServer, ThreadBoundShortensOnlyItsThreadsCalls)
{
    BramixClient *mine = connect_client(path_);
    BramixClient *other = connect_client(path_);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    // The longer process-wide value stands beside the thread's 150 ms, so the message shows which
    // of the two applied.
    bramix_client_set_call_timeout(400);
    // Earlier tests on this thread may have added to the count, so later checks compare with this
    // value.
    const unsigned int before = bramix_client_thread_timeouts();
    // Returns the bound that was set before; 0 means there was none.
    EXPECT_EQ(bramix_client_set_thread_call_timeout(150), 0u);

    GError *error = nullptr;
    EXPECT_EQ(bramix_client_call__int(mine, "held", &error, 0), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::string(error->message), "No answer to held from " + path_ + " within 150 ms");
    g_clear_error(&error);
    EXPECT_EQ(bramix_client_thread_timeouts(), before + 1);
    /* The bound is spent: the thread's next call fails at once, on any
     * connection, until a bound is set again; an answered call counts
     * nothing. */
    BramixClient *third = connect_client(path_);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(call_echo(third, "quick"),
              "error: No answer to echo from " + path_ + ": an earlier call gave up within 150 ms");
    EXPECT_EQ(bramix_client_thread_timeouts(), before + 2);
    // Setting the same value again renews the spent bound, so the next call may wait again.
    EXPECT_EQ(bramix_client_set_thread_call_timeout(150), 150u);
    EXPECT_EQ(call_echo(third, "quick"), "quick");
    EXPECT_EQ(bramix_client_thread_timeouts(), before + 2);

    /* Another thread keeps the process-wide time-out and its own count. */
    std::string other_error;
    unsigned int other_count = 1;
    // A new thread starts without a bound and with its own count, so its call waits the full 400
    // ms.
    std::thread t([&] {
        GError *e = nullptr;
        bramix_client_call__int(other, "held", &e, 0);
        other_error = e ? e->message : "";
        g_clear_error(&e);
        other_count = bramix_client_thread_timeouts();
    });
    t.join();
    EXPECT_EQ(other_error, "No answer to held from " + path_ + " within 400 ms");
    EXPECT_EQ(other_count, 1u);
    EXPECT_EQ(bramix_client_thread_timeouts(), before + 2);

    /* A process-wide time-out shorter than the thread's bound wins. */
    EXPECT_EQ(bramix_client_set_thread_call_timeout(5000), 150u);
    bramix_client_set_call_timeout(100);
    // The held call on this client gave up earlier, yet the client is usable again without being
    // made anew.
    EXPECT_EQ(call_echo(mine, "x"), "x");
    BramixClient *fourth = connect_client(path_);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(bramix_client_call__int(fourth, "held", &error, 0), -1);
    ASSERT_NE(error, nullptr);
    // The shorter of 5000 and 100 applies.
    EXPECT_EQ(std::string(error->message), "No answer to held from " + path_ + " within 100 ms");
    g_clear_error(&error);
    // The bound belongs to the thread that runs the tests, so leaving it set would shorten calls
    // in later ones.
    EXPECT_EQ(bramix_client_set_thread_call_timeout(0), 5000u);
    bramix_client_set_call_timeout(0);
    for (BramixClient *c : {mine, other, third, fourth})
        bramix_free_client_with_pipe_transport(c);
}

TEST(BramixPaths, ConnectNeverWaitsForAServerThatDoesNotAccept)
{
    /* A listener that never accepts (a stopped server): once its queue is
     * full, connecting fails at once instead of blocking. */
    TempDir dir;
    std::string path = dir.sub("stopped.sock");
    int listener = raw_bind(path);
    ASSERT_GE(listener, 0);
    // A short queue fills after a few connections, well within the 64 tries below.
    ASSERT_EQ(listen(listener, 1), 0);
    std::vector<BramixNamedPipeClient *> transports;
    bool refused = false;
    for (int i = 0; i < 64 && !refused; i++) {
        BramixNamedPipeClient *t = bramix_create_named_pipe_client(path.c_str());
        refused = bramix_named_pipe_client_connect(t) < 0;
        // Kept whether it connected or not, since both kinds have to be freed.
        transports.push_back(t);
    }
    EXPECT_TRUE(refused);
    /* A call on a queued connection gives up at the time-out. */
    BramixClient *c = bramix_client_with_named_pipe_transport(transports.front(), kService);
    // The client now owns this transport, so it leaves the list; otherwise the loop at the end
    // would free it twice.
    transports.erase(transports.begin());
    bramix_client_set_call_timeout(100);
    EXPECT_EQ(call_echo(c, "x"), "error: No answer to echo from " + path + " within 100 ms");
    bramix_client_set_call_timeout(0);
    bramix_free_client_with_pipe_transport(c);
    for (BramixNamedPipeClient *t : transports)
        bramix_named_pipe_client_free(t);
    close(listener);
}

TEST_F(BramixServer, PeersOfAnotherUserAreRefused)
{
    /* The kernel's answer replaced by another user's id. */
    bramix_sock_peer_uid = [](int fd, unsigned *uid) {
        // Asks the real function first, so the id is one off from the true owner and can never
        // match it.
        int r = bramix_sock_peer_uid_real(fd, uid);
        *uid += 1;
        return r;
    };
    BramixClient *c = connect_client(path_);
    ASSERT_NE(c, nullptr); /* the kernel accepts; the server closes at once */
    GError *error = nullptr;
    EXPECT_EQ(bramix_client_call__string(c, "echo", &error, 1, "string", "x"), nullptr);
    // Put back before the assertions, which could leave the test and spoil every later connection.
    bramix_sock_peer_uid = bramix_sock_peer_uid_real;
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, BRAMIX_ERROR_TRANSPORT);
    g_clear_error(&error);
    bramix_free_client_with_pipe_transport(c);

    c = connect_client(path_);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(call_echo(c, "own user"), "own user");
    bramix_free_client_with_pipe_transport(c);

    // Only root can change to another user. The checks above have already run by then.
    if (geteuid() != 0)
        GTEST_SKIP() << "cannot switch to another user";
    /* A real second user cannot even reach the socket. */
    pid_t pid = fork();
    if (pid == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (setgid(65534) < 0 || setuid(65534) < 0)
            _exit(2);
        int fd = raw_connect(path_);
        // 0 means the connection was refused as wanted, 1 that it got through, and 2 above that
        // the user could not be changed. _exit skips the cleanup that belongs to the parent.
        _exit(fd < 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
