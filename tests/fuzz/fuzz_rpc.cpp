/* RPC frames and requests as a local client sends them, through the real
 * server of the RPC library on a socket: frame lengths, JSON, the request's
 * shape and every argument kind of the daemon's marshal family. The input is
 * the byte stream of one connection (or its requests, framed by the target);
 * the target reads the replies until the server closes it. The server runs functions of its own
 * here (the daemon's would act on a session). */
#include "fuzz-support.h"

#include "bramix-transport.h"
#include "bramix.h"
#include "repo.h"
#include "rpc-service.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

const char *kService = "fuzz";

char *describe(const char *s, int i, GError **)
{
    return g_strdup_printf("%s|%d", s ? s : "(null)", i);
}

int record64(int, const char *, gint64, GError **)
{
    return 0;
}

gint64 parse64(const char *s, GError **error)
{
    if (!s) {
        g_set_error(error, g_quark_from_static_string("nimbrel"), 503, "Argument is null");
        return -1;
    }
    return g_ascii_strtoll(s, nullptr, 10);
}

GObject *get_repo(const char *id, GError **)
{
    if (!id)
        return nullptr;
    NimbrelRepo *r = nimbrel_repo_new();
    g_object_set(r, "id", id, "name", id, "version", 1, nullptr);
    return G_OBJECT(r);
}

GList *list_repos(int n, GError **)
{
    GList *l = nullptr;
    for (int i = 0; i < n && i < 16; i++)
        l = g_list_prepend(l, nimbrel_repo_new());
    return l;
}

json_t *notification(GError **)
{
    return json_pack("{s:s}", "type", "sync.done");
}

int set_many(const char *a, const char *b, const char *c, int d, const char *e, GError **)
{
    return (a ? 1 : 0) + (b ? 2 : 0) + (c ? 4 : 0) + d + (e ? 8 : 0);
}

std::string start_server()
{
    fuzz::quiet_logs();
    bramix_server_init(register_marshals);
    bramix_create_service(kService);
    struct {
        void *f;
        const char *name;
        const char *sig;
    } fns[] = {
        {(void *) describe, "describe", bramix_compute_signature("string", 2, "string", "int")},
        {(void *) record64, "record64",
         bramix_compute_signature("int", 3, "int", "string", "int64")},
        {(void *) parse64, "parse64", bramix_compute_signature("int64", 1, "string")},
        {(void *) get_repo, "get_repo", bramix_compute_signature("object", 1, "string")},
        {(void *) list_repos, "list_repos", bramix_compute_signature("objlist", 1, "int")},
        {(void *) notification, "notification", bramix_compute_signature("json", 0)},
        {(void *) set_many, "set_many",
         bramix_compute_signature("int", 5, "string", "string", "string", "int", "string")},
    };
    for (auto &f : fns)
        FUZZ_CHECK(bramix_server_register_function(kService, f.f, f.name, f.sig) == 0);
    std::string path = fuzz::data_dir() + "/rpc/nimbrel.sock";
    BramixNamedPipeServer *server = bramix_create_named_pipe_server(path.c_str());
    FUZZ_CHECK(server && bramix_named_pipe_server_start(server) == 0);
    /* The server serves until the process ends. */
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = start_server();
    if (size < 1)
        return 0;
    /* First byte odd: the rest is the raw stream. Even: the rest is requests
     * separated by NUL bytes, framed here, so that changes reach the JSON
     * and the marshals instead of breaking the framing. */
    std::string stream;
    fuzz::Input in(data + 1, size - 1);
    if (data[0] & 1) {
        stream = in.rest();
    } else {
        while (!in.empty()) {
            std::string req = in.field('\0');
            guint32 be = GUINT32_TO_BE((guint32) req.size());
            stream.append(reinterpret_cast<const char *>(&be), 4);
            stream += req;
        }
    }
    int fd = bramix_sock_connect(path.c_str());
    FUZZ_CHECK(fd >= 0);
    /* The library's connections do not block; this loop writes as a plain
     * peer does. */
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size_t off = 0;
    while (off < stream.size()) {
        ssize_t n = send(fd, stream.data() + off, stream.size() - off, MSG_NOSIGNAL);
        if (n <= 0)
            break; /* the server closed a connection that broke the protocol */
        off += (size_t) n;
    }
    shutdown(fd, SHUT_WR);
    std::string reply;
    while (bramix_sock_read_frame(fd, &reply) == BRAMIX_IO_OK) {
        json_error_t err;
        json_t *v = json_loadb(reply.data(), reply.size(), 0, &err);
        FUZZ_CHECK(v && (json_object_get(v, "ret") || json_object_get(v, "err_code")));
        json_decref(v);
    }
    bramix_sock_close(fd);
    return 0;
}
