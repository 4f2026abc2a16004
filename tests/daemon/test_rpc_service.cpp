/* The daemon's marshal family and services, called through the real RPC
 * library over a socket. */
#include <gtest/gtest.h>

#include "bramix.h"
#include "repo.h"
#include "rpc-service.h"
#include "task.h"
#include "test-support.h"

#include <climits>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

using testsupport::TempDir;

namespace
{

// Kept apart from the daemon's own service names, so the small functions below can be called
// without adding anything to the real services.
const char *kService = "nimbrel-test";

/* "int(string, int)" -> "int__string_int" */
std::string signature_of(const std::string &decl)
{
    // The return type is everything before the parenthesis. The rest, less its closing
    // parenthesis, is the argument list.
    std::string ret = decl.substr(0, decl.find('('));
    std::string args = decl.substr(decl.find('(') + 1);
    args.pop_back();
    std::string out = ret + "__";
    std::istringstream in(args);
    std::string a;
    bool first = true;
    // For "int()" the argument text is empty, the loop does not run and first stays true, which
    // gives "int__void".
    while (std::getline(in, a, ',')) {
        // Splitting "string, int" at the comma leaves " int", and the blank must not get into the
        // signature.
        a.erase(0, a.find_first_not_of(' '));
        out += (first ? "" : "_") + a;
        first = false;
    }
    return first ? out + "void" : out;
}

/* The registered signatures as the interface lists them. */
const char *kFamily[] = {
    "int()",
    "int(int)",
    "int(string)",
    "int(string, int)",
    "int(string, string)",
    "int(string, string, string)",
    "string(int)",
    "string(string)",
    "string(string, string)",
    "string(string, string, int)",
    "string(string, int, string, string, string, string, string, string, string, int, string)",
    "objlist()",
    "objlist(int, int)",
    "objlist(string, string, string, int)",
    "object(string)",
    "object(int, string, string, string, string)",
    "json()",
    "int(int, int)",
    "int(int, string)",
    "int(int, string, int)",
    "int(int, string, string)",
    "int(int, string, int, int)",
    "int(int, int, string, string)",
    "int(string, int, int)",
    "int(string, int, string)",
    "int(string, int, string, string)",
    "int(string, int, int, string, string)",
    "int(string, string, int, int)",
    "int(string, string, string, int)",
    "int(string, string, string, int, string)",
    "int(string, string, string, string)",
    "int(string, string, string, string, string)",
    "int(string, string, string, string, string, string)",
    "int(string, string, string, int, string, string)",
    "int(string, string, string, string, string, string, string)",
    "int(string, int64)",
    "int(int, int64)",
    "int(int, string, int64)",
    "int64()",
    "int64(string)",
    "int64(int)",
    "int64(int, string)",
    "int64(string, int, string)",
    "string()",
    "string(int, int)",
    "string(int, string)",
    "string(int, int, string)",
    "string(string, int)",
    "string(string, int, int)",
    "string(string, string, int, int)",
    "string(string, string, string)",
    "string(string, string, string, string)",
    "string(string, string, string, string, int)",
    "string(string, string, string, string, string)",
    "string(string, string, string, string, string, int)",
    "string(string, string, string, string, string, string, int)",
    "string(string, string, string, string, string, string, int, int)",
    "string(string, string, string, string, string, string)",
    "string(string, string, string, string, string, string, int64)",
    "string(string, string, string, string, string, string, int64, int)",
    "string(string, string, string, string, string, string, string)",
    "string(string, string, string, string, string, string, string, int64)",
    "string(string, string, string, string, string, string, string, string, string)",
    "string(string, int, string, int, int)",
    "string(string, int, string, string, string)",
    "objlist(int)",
    "objlist(int, string)",
    "objlist(int, int, int)",
    "objlist(string)",
    "objlist(string, int)",
    "objlist(string, int, int)",
    "objlist(string, int, string)",
    "objlist(string, string)",
    "objlist(string, string, string)",
    "objlist(string, string, int)",
    "objlist(string, string, int, int)",
    "objlist(string, string, int, int, int)",
    "objlist(int, string, string, int, int)",
    "objlist(string, int, string, string, string)",
    "objlist(string, int, string, int, int)",
    "objlist(string, int, string, string, int)",
    "objlist(string, string, string, string, int, int)",
    "object(int)",
    "object(string, string)",
    "object(string, string, string)",
    "object(string, int, string)",
    "object(int, string, string)",
    "object(string, string, string, string, string, string, string, int, int)",
    "object(string, string, string, string, string, string, int, string, int, int)",
};

/* ---- functions of the test service */

char *describe(const char *s, int i, GError **error)
{
    // NULL is spelled out so that a missing string can be told from an empty one. The result is
    // allocated and is released once the reply is made.
    return g_strdup_printf("%s|%d", s ? s : "(null)", i);
}

/* No string(..., int64) signature exists: the arguments are kept here. */
std::string last_args;

// Takes a 32-bit int and a 64-bit one side by side, so a test can see which of them gets cut. The
// test reads last_args after the call has returned, when the text is complete.
int record64(int i, const char *s, gint64 l, GError **error)
{
    // The format macro is needed because the printf length of a gint64 differs between platforms.
    gchar *text = g_strdup_printf("%d|%s|%" G_GINT64_FORMAT, i, s ? s : "(null)", l);
    last_args = text;
    g_free(text);
    return 0;
}

// NULL gives -1 and sets no error, which makes -1 an ordinary result the caller must be able to
// receive.
gint64 parse64(const char *s, GError **error)
{
    return s ? g_ascii_strtoll(s, nullptr, 10) : -1;
}

// Hands the number back unchanged, so a difference at the caller comes from the way there or back.
int echo_int(int i, GError **error)
{
    return i;
}

// Fails as the daemon's functions do: the error is set and -1 returned together. On success the
// error is left alone.
int require(const char *s, GError **error)
{
    if (!s) {
        g_set_error(error, g_quark_from_static_string("nimbrel"), 503,
                    "Argument should not be null");
        return -1;
    }
    return 0;
}

// Sets an error and still returns a string. The caller must then see the error and NULL, not the
// string.
char *fail_after_alloc(const char *s, GError **error)
{
    g_set_error(error, g_quark_from_static_string("nimbrel"), 501, "Can't find Repo %s", s);
    return g_strdup(s); /* released with the reply */
}

/* A repo with a value of every kind, and NULL strings left in place. */
NimbrelRepo *full_repo(const char *id)
{
    // Called by the service to build the reply and by the test to build what it expects, so both
    // sides hold the same values.
    NimbrelRepo *r = nimbrel_repo_new();
    // The numbers sit at the limits of their types, the name has characters outside ASCII and desc
    // is empty but not NULL. g_object_set reads each value by the type of its property, so a
    // 64-bit property needs a 64-bit argument, and the list must end with a null pointer.
    g_object_set(r, "id", id, "name", "Bücher ✓", "desc", "", "version", 1, "last_modify",
                 G_MININT32, "size", G_MAXINT64, "file-count", G_MININT64, "encrypted", TRUE,
                 "auto-sync", TRUE, "last-sync-time", G_MAXINT32, nullptr);
    return r;
}

// A NULL id gives a NULL object without an error, the "not found" case of a record call.
GObject *get_repo(const char *id, GError **error)
{
    return id ? G_OBJECT(full_repo(id)) : nullptr;
}

GList *list_tasks(int n, GError **error)
{
    GList *l = nullptr;
    // The index goes into rate and picks the ttype, so the receiver can check the order as well as
    // the content. With n = 0 the list stays NULL, which is GLib's empty list.
    for (int i = 0; i < n; i++) {
        NimbrelTask *t = nimbrel_task_new();
        // The cast makes the shift 64 bits wide; 1 << 40 does not fit an int. The value also shows
        // whether the upper half survives the trip.
        g_object_set(t, "rate", i, "ttype", i % 2 ? "upload" : "download", "block_total",
                     (gint64) 1 << 40, nullptr);
        l = g_list_prepend(l, t);
    }
    // Prepending and reversing once avoids walking the list for each append.
    return g_list_reverse(l);
}

json_t *notification(GError **error)
{
    // Gives {"type": "sync.done", "content": {"n": 1}}, an object nested in another.
    return json_pack("{s:s, s:{s:i}}", "type", "sync.done", "content", "n", 1);
}

// Stands for an empty queue: NULL and no error.
json_t *no_notification(GError **error)
{
    return nullptr;
}

void register_test_service()
{
    static std::once_flag once;
    // SetUp calls this for each test, but the registrations last as long as the process, so they
    // may be made just once.
    std::call_once(once, [] {
        // The daemon's registration comes first. The test service adds no marshal of its own, so
        // each signature in the table has to be one the daemon registers.
        nimbrel_rpc_service_register();
        bramix_create_service(kService);
        // The functions have different types and are stored as plain pointers. Nothing checks the
        // pointer against its signature at compile time, so a changed parameter list must be
        // changed in both places.
        struct {
            void *f;
            const char *name;
            const char *sig;
        } fns[] = {
            {(void *) describe, "describe", bramix_compute_signature("string", 2, "string", "int")},
            {(void *) record64, "record64",
             bramix_compute_signature("int", 3, "int", "string", "int64")},
            {(void *) parse64, "parse64", bramix_compute_signature("int64", 1, "string")},
            {(void *) echo_int, "echo_int", bramix_compute_signature("int", 1, "int")},
            {(void *) require, "require", bramix_compute_signature("int", 1, "string")},
            {(void *) fail_after_alloc, "fail_after_alloc",
             bramix_compute_signature("string", 1, "string")},
            {(void *) get_repo, "get_repo", bramix_compute_signature("object", 1, "string")},
            {(void *) list_tasks, "list_tasks", bramix_compute_signature("objlist", 1, "int")},
            {(void *) notification, "notification", bramix_compute_signature("json", 0)},
            {(void *) no_notification, "no_notification", bramix_compute_signature("json", 0)},
        };
        for (auto &f : fns)
            bramix_server_register_function(kService, f.f, f.name, f.sig);
    });
}

// Runs a server and one connected client in the test process, on a socket in a folder that belongs
// to the single test. Tests use client_ for the test service and open() for a further connection
// to another one.
class RpcService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        register_test_service();
        path_ = dir_.sub("nimbrel.sock");
        // The server must be started before open() is called, as connecting needs a socket that is
        // already there.
        server_ = bramix_create_named_pipe_server(path_.c_str());
        ASSERT_EQ(bramix_named_pipe_server_start(server_), 0);
        client_ = open(kService);
        ASSERT_NE(client_, nullptr);
    }
    void TearDown() override
    {
        // The client goes first, while its server is still running. The folder is a member and is
        // removed only after this.
        bramix_free_client_with_pipe_transport(client_);
        bramix_named_pipe_server_free(server_);
    }
    // Makes a new connection for the given service, or returns nullptr if connecting fails. The
    // transport is freed here only on failure; otherwise it is part of the client and goes with
    // bramix_free_client_with_pipe_transport.
    BramixClient *open(const char *service)
    {
        BramixNamedPipeClient *t = bramix_create_named_pipe_client(path_.c_str());
        if (bramix_named_pipe_client_connect(t) < 0) {
            bramix_named_pipe_client_free(t);
            return nullptr;
        }
        return bramix_client_with_named_pipe_transport(t, service);
    }
    std::string str(char *s)
    {
        // "NULL" for a missing result differs from the "(null)" that describe writes for a missing
        // argument. The passed string is freed, so it must not be used afterwards.
        std::string out = s ? s : "NULL";
        g_free(s);
        return out;
    }
    TempDir dir_;
    std::string path_;
    BramixNamedPipeServer *server_ = nullptr;
    BramixClient *client_ = nullptr;
};

// Walks the properties that the class itself lists, so a property added later is compared too.
// Both objects must be of the same class, as the names are taken from the first.
void expect_same_properties(GObject *a, GObject *b)
{
    guint n = 0;
    GParamSpec **specs = g_object_class_list_properties(G_OBJECT_GET_CLASS(a), &n);
    for (guint i = 0; i < n; i++) {
        GValue va = G_VALUE_INIT, vb = G_VALUE_INIT;
        // A GValue has to be set to the type of its property before the property is read into it.
        g_value_init(&va, G_PARAM_SPEC_VALUE_TYPE(specs[i]));
        g_value_init(&vb, G_PARAM_SPEC_VALUE_TYPE(specs[i]));
        g_object_get_property(a, specs[i]->name, &va);
        g_object_get_property(b, specs[i]->name, &vb);
        // The comparison follows the type of the property; for strings NULL and "" count as
        // different.
        EXPECT_EQ(g_param_values_cmp(specs[i], &va, &vb), 0) << specs[i]->name;
        g_value_unset(&va);
        g_value_unset(&vb);
    }
    // Just the array is ours; the specs in it belong to the class.
    g_free(specs);
}

} // namespace

TEST(RpcMarshals, FamilyIsTheInterfaceList)
{
    guint n = 0;
    const NimbrelMarshalInfo *family = nimbrel_rpc_marshal_family(&n);
    std::set<std::string> expected, registered;
    for (const char *decl : kFamily)
        expected.insert(signature_of(decl));
    // A line listed twice would vanish in the set, so the size is checked before the sets are
    // compared.
    ASSERT_EQ(expected.size(), 89u);
    for (guint i = 0; i < n; i++) {
        // Must stop the test, since a std::string cannot be made from NULL.
        ASSERT_NE(family[i].signature, nullptr) << family[i].name;
        // The name follows from the signature, for example "marshal_int__string_int".
        EXPECT_EQ(std::string(family[i].name), std::string("marshal_") + family[i].signature);
        registered.insert(family[i].signature);
    }
    // The count is checked apart from the set, which would hide a signature registered twice.
    EXPECT_EQ(n, 89u);
    EXPECT_EQ(registered, expected);
}

TEST_F(RpcService, ArgumentsDecodeByKind)
{
    GError *error = nullptr;
    // The calls run while the table is filled, in the order written, and the results are compared
    // afterwards.
    struct {
        std::string got, want;
    } cases[] = {
        {str(bramix_client_call__string(client_, "describe", &error, 2, "string", "a", "int", 7)),
         "a|7"},
        /* an int sent as a string reads 0, a string sent as an int reads NULL */
        {str(bramix_client_call__string(client_, "describe", &error, 2, "int", 5, "string", "9")),
         "(null)|0"},
        /* missing arguments */
        {str(bramix_client_call__string(client_, "describe", &error, 1, "string", "only")),
         "only|0"},
        {str(bramix_client_call__string(client_, "describe", &error, 0)), "(null)|0"},
    };
    for (auto &c : cases)
        EXPECT_EQ(c.got, c.want);

    /* an "int" is cut to 32 bits, an "int64" is not */
    EXPECT_EQ(bramix_client_call__int(client_, "record64", &error, 3, "int64",
                                      (gint64) 0x100000005LL, "string", nullptr, "int64",
                                      (gint64) G_MININT64),
              0);
    EXPECT_EQ(last_args, "5|(null)|-9223372036854775808");
    // The other way round, an "int" is sent where an int64 is expected and keeps its value. The
    // empty string arrives empty and not as NULL, hence nothing between the two bars.
    EXPECT_EQ(bramix_client_call__int(client_, "record64", &error, 3, "int", -3, "string", "",
                                      "int", INT_MAX),
              0);
    EXPECT_EQ(last_args, "-3||2147483647");
    // None of the calls above may have set an error: wrong kinds and missing arguments turn into 0
    // or NULL silently.
    EXPECT_EQ(error, nullptr);
}

TEST_F(RpcService, ScalarResultsRoundTrip)
{
    GError *error = nullptr;
    // Both ends of the int range, and -1, which here is a value and not a failure.
    for (int v : {0, -1, INT_MAX, INT_MIN})
        EXPECT_EQ(bramix_client_call__int(client_, "echo_int", &error, 1, "int", v), v);
    // The largest int64 has more digits than a double can hold, so it comes back right only if it
    // is carried as an integer throughout. The next call does the same for a negative value beyond
    // 32 bits, -2^40.
    EXPECT_EQ(
        bramix_client_call__int64(client_, "parse64", &error, 1, "string", "9223372036854775807"),
        G_MAXINT64);
    EXPECT_EQ(bramix_client_call__int64(client_, "parse64", &error, 1, "string", "-1099511627776"),
              -1099511627776LL);
    /* -1 without an error is a plain result */
    EXPECT_EQ(bramix_client_call__int64(client_, "parse64", &error, 1, "string", nullptr), -1);
    EXPECT_EQ(error, nullptr);

    json_t *j = bramix_client_call__json(client_, "notification", &error, 0);
    ASSERT_NE(j, nullptr);
    // json_object_get lends its result, so releasing j at the end is enough.
    EXPECT_STREQ(json_string_value(json_object_get(j, "type")), "sync.done");
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(j, "content"), "n")), 1);
    json_decref(j);
    // A NULL result arrives as NULL, not as an error.
    EXPECT_EQ(bramix_client_call__json(client_, "no_notification", &error, 0), nullptr);
    EXPECT_EQ(error, nullptr);
}

TEST_F(RpcService, RecordsAndListsRoundTrip)
{
    GError *error = nullptr;
    const char *id = "0c5e5b9a-4d6e-4a0b-9b7d-1f2e3d4c5b6a";
    // The caller names the type, and the client library builds the record from the reply as an
    // object of that type.
    GObject *got =
        bramix_client_call__object(client_, "get_repo", NIMBREL_TYPE_REPO, &error, 1, "string", id);
    ASSERT_NE(got, nullptr);
    ASSERT_TRUE(G_TYPE_CHECK_INSTANCE_TYPE(got, NIMBREL_TYPE_REPO));
    NimbrelRepo *want = full_repo(id);
    // Compares with a fresh record made from the same values, which covers the limits, the
    // non-ASCII name and the properties that were never set.
    expect_same_properties(got, G_OBJECT(want));
    // The salt was never set and must stay NULL rather than turn into an empty string.
    EXPECT_EQ(nimbrel_repo_get_salt(NIMBREL_REPO(got)), nullptr);
    g_object_unref(want);
    g_object_unref(got);
    // A NULL record comes back as NULL without an error, so the caller has to look at both.
    EXPECT_EQ(bramix_client_call__object(client_, "get_repo", NIMBREL_TYPE_REPO, &error, 1,
                                         "string", nullptr),
              nullptr);
    EXPECT_EQ(error, nullptr);

    GList *tasks =
        bramix_client_call__objlist(client_, "list_tasks", NIMBREL_TYPE_TASK, &error, 1, "int", 3);
    ASSERT_EQ(g_list_length(tasks), 3u);
    int i = 0;
    // i moves along with the list, so each task must carry its own place as its rate: 0, 1, 2.
    for (GList *l = tasks; l; l = l->next, i++) {
        NimbrelTask *t = NIMBREL_TASK(l->data);
        EXPECT_EQ(nimbrel_task_get_rate(t), i);
        EXPECT_STREQ(nimbrel_task_get_ttype(t), i % 2 ? "upload" : "download");
        // 2^40 would come back as 0 if it were cut to 32 bits.
        EXPECT_EQ(nimbrel_task_get_block_total(t), (gint64) 1 << 40);
        EXPECT_EQ(nimbrel_task_get_repo_id(t), nullptr);
    }
    g_list_free_full(tasks, g_object_unref);
    /* an empty list and a NULL list both arrive as NULL */
    EXPECT_EQ(
        bramix_client_call__objlist(client_, "list_tasks", NIMBREL_TYPE_TASK, &error, 1, "int", 0),
        nullptr);
    EXPECT_EQ(error, nullptr);
}

TEST_F(RpcService, ErrorsReachTheCaller)
{
    GError *error = nullptr;
    // The same -1 that parse64 gives as a plain result; here the error beside it marks the
    // failure.
    EXPECT_EQ(bramix_client_call__int(client_, "require", &error, 1, "string", nullptr), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 503);
    EXPECT_STREQ(error->message, "Argument should not be null");
    g_clear_error(&error);
    // After a failed call the same connection still works, and a success leaves the error NULL.
    EXPECT_EQ(bramix_client_call__int(client_, "require", &error, 1, "string", "x"), 0);
    EXPECT_EQ(error, nullptr);

    // The function did return "r1", but with an error set the string is dropped and the caller
    // gets NULL.
    EXPECT_EQ(bramix_client_call__string(client_, "fail_after_alloc", &error, 1, "string", "r1"),
              nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 501);
    EXPECT_STREQ(error->message, "Can't find Repo r1");
    g_clear_error(&error);
}

TEST_F(RpcService, DaemonServicesHoldTheirFunctions)
{
    /* Each function lives on its own service, and only under its name. */
    struct {
        // Each name is asked for on the other of the two services. The client can be opened there,
        // so the failure must come from the lookup of the name.
        const char *service, *fname;
    } absent[] = {
        {NIMBREL_THREADED_RPC_SERVICE, "nimbrel_shutdown"},
        {NIMBREL_RPC_SERVICE, "nimbrel_gen_default_worktree"},
    };
    for (auto &a : absent) {
        GError *error = nullptr;
        BramixClient *c = open(a.service);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(bramix_client_call__int(c, a.fname, &error, 0), -1);
        ASSERT_NE(error, nullptr) << a.fname;
        // The code tells an unknown name apart from an error raised by a function that did run.
        EXPECT_EQ(error->code, BRAMIX_ERROR_NO_FUNCTION) << a.fname;
        g_clear_error(&error);
        bramix_free_client_with_pipe_transport(c);
    }
}

/* The death test's child runs this body again on its own and ends inside the
 * call, so nothing may be left for a destructor: the folder of the socket is
 * removed once the connection stands. */
TEST(RpcShutdown, EndsTheProcessWithZero)
{
    // In this style the child starts the test program anew instead of going on from a plain fork,
    // which would copy only the calling thread into the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner block removes the folder before the call; an open Unix socket connection goes on
    // working without its path. The exit code must be 0, so the 3 after the call shows up as a
    // failure, and the last argument is matched against what the child writes to stderr.
    EXPECT_EXIT(
        {
            register_test_service();
            BramixClient *c = nullptr;
            {
                TempDir dir;
                std::string path = dir.sub("shutdown.sock");
                BramixNamedPipeServer *s = bramix_create_named_pipe_server(path.c_str());
                bramix_named_pipe_server_start(s);
                BramixNamedPipeClient *t = bramix_create_named_pipe_client(path.c_str());
                bramix_named_pipe_client_connect(t);
                c = bramix_client_with_named_pipe_transport(t, NIMBREL_RPC_SERVICE);
            }
            bramix_client_call__int(c, "nimbrel_shutdown", nullptr, 0);
            _exit(3); /* the call returned: the daemon did not exit */
        },
        ::testing::ExitedWithCode(0), "Got an exit command. Now exiting");
}
