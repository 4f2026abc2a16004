/* bramix server side: registry of marshals and services, reply building, and
 * the named-pipe server with its acceptor and connection threads.
 *
 * DESIGN
 * - The registry is one process-wide table behind a reader-writer lock:
 *   registration takes it exclusively, each call takes it shared only for the
 *   lookup, so a long call never holds it.
 * - A server has one acceptor thread. Each accepted connection whose peer runs
 *   as our user gets a handler thread that reads a frame, dispatches it, writes
 *   the reply, and repeats until the peer closes or breaks the protocol.
 *   Finished handlers are joined by the acceptor on its next accept and by
 *   bramix_named_pipe_server_free(); a connection's descriptor is closed only
 *   after its thread is joined, so a shutdown never hits a reused number.
 * - At most kMaxConnections connections are served at once; further ones are
 *   closed at accept. Nothing the peer sends can make a handler allocate more
 *   than BRAMIX_MAX_FRAME or block another connection. */
#include "bramix.h"
#include "bramix-transport.h"
#include "bramix-value.h"

#include <stdarg.h>
#include <string.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>

// __LINE__ expands where the macro is used, so each warning carries the line that raised it.
#define bramix_warning(fmt, ...) g_warning("%s(%d): " fmt, "bramix-server", __LINE__, ##__VA_ARGS__)

namespace
{

// Compared with the size of conns, which still counts connections whose handler has ended until
// reap_finished() takes them out.
const size_t kMaxConnections = 128;

// The function pointer is untyped: only the marshal registered under the same signature knows how
// to call it, so the signature must match the function's real parameters and return type.
struct FunctionEntry {
    void *func;
    const char *signature; /* interned */
};

// Marshals are keyed by signature text; functions are found in two steps, by service name and then
// by function name.
struct Registry {
    std::shared_mutex mu;
    std::unordered_map<std::string, BramixMarshalFunc> marshals;
    std::unordered_map<std::string, std::unordered_map<std::string, FunctionEntry>> services;
};

/* Never destroyed: handler threads may still be running while the process
 * exits. */
Registry &registry()
{
    // A local static is initialised once even when several threads get here first, so the table
    // needs no separate set-up call.
    static Registry *r = new Registry;
    return *r;
}

// These are the same three words that build_params() accepts on the calling side; a new argument
// kind has to be added in both places.
bool is_arg_kind(const char *w)
{
    return w && (!strcmp(w, "int") || !strcmp(w, "int64") || !strcmp(w, "string"));
}

// Each argument kind can also be returned, while object, objlist and json are return kinds only.
bool is_ret_kind(const char *w)
{
    return is_arg_kind(w) ||
           (w && (!strcmp(w, "object") || !strcmp(w, "objlist") || !strcmp(w, "json")));
}

// The format must hold exactly one %s, filled with `what`. The empty object is only a placeholder:
// bramix_marshal_set_ret_common() replaces it with one holding the error. The caller releases the
// text with g_free().
gchar *error_reply(int code, const char *fmt, const char *what, gsize *len)
{
    return bramix_marshal_set_ret_common(json_object(), len,
                                         g_error_new(BRAMIX_ERROR, code, fmt, what));
}

/* Runs one request. Returns false when the request breaks the protocol, in
 * which case the connection is closed without a reply. */
bool dispatch(const std::string &frame, std::string *reply)
{
    json_error_t jerr;
    json_t *req = json_loadb(frame.data(), frame.size(), 0, &jerr);
    if (!req)
        return false;
    json_t *service = json_object_get(req, "service");
    json_t *params = json_object_get(req, "request");
    // A request for f(5) carries the array ["f", 5]: the function name is element 0 and the
    // arguments start at element 1. An empty array has no name and is refused.
    if (!json_is_string(service) || !json_is_array(params) || json_array_size(params) == 0 ||
        !json_is_string(json_array_get(params, 0))) {
        json_decref(req);
        return false;
    }
    // Both strings point into req, so req has to live until the last error text that quotes them
    // is built.
    const char *svc = json_string_value(service);
    const char *fname = json_string_value(json_array_get(params, 0));

    // After the lookup either marshal or text is set: every failed step writes an error reply, and
    // only a complete match leaves a marshal to run.
    FunctionEntry entry = {nullptr, nullptr};
    BramixMarshalFunc marshal = nullptr;
    gchar *text = nullptr;
    gsize len = 0;
    {
        Registry &r = registry();
        std::shared_lock<std::shared_mutex> lock(r.mu);
        auto s = r.services.find(svc);
        if (s == r.services.end()) {
            text = error_reply(BRAMIX_ERROR_NO_SERVICE, "Unknown service %s", svc, &len);
        } else {
            auto f = s->second.find(fname);
            if (f == s->second.end()) {
                text = error_reply(BRAMIX_ERROR_NO_FUNCTION, "Unknown function %s", fname, &len);
            } else {
                // The entry is copied so that it can be used after the lock is released; its
                // signature is interned and so stays valid too.
                entry = f->second;
                auto m = r.marshals.find(entry.signature);
                if (m != r.marshals.end())
                    marshal = m->second;
                else
                    text = error_reply(BRAMIX_ERROR_INTERNAL, "No marshal for signature %s",
                                       entry.signature, &len);
            }
        }
    }
    if (marshal) {
        // Runs without the registry lock, so the function may take long or register something
        // itself. The marshal gets the whole array, name included, and req keeps its ownership.
        text = marshal(entry.func, params, &len);
        if (!text)
            text = error_reply(BRAMIX_ERROR_INTERNAL, "Function %s gave no reply", fname, &len);
        else if (len > BRAMIX_MAX_FRAME) {
            // The oversized text is swapped for a short error, so the caller learns the reason and
            // the connection goes on.
            g_free(text);
            text = error_reply(BRAMIX_ERROR_INTERNAL, "Reply of %s is too large", fname, &len);
        }
    }
    reply->assign(text, len);
    g_free(text);
    json_decref(req);
    return true;
}

// Shared by the handler thread, which sets done, and the thread that joins it. The object must
// outlive the handler, and the thread must be joined before the object is destroyed, since
// destroying a joinable std::thread ends the process.
struct Connection {
    int fd = -1;
    std::thread thread;
    std::atomic<bool> done{false};
};

// Handles one request at a time, so replies leave in the order of the requests. Both buffers are
// reused between rounds. An unknown service or function is still answered and keeps the
// connection; only a failed read or write or a malformed request ends the loop.
void serve_connection(Connection *c)
{
    std::string frame, reply;
    for (;;) {
        BramixIoResult r = bramix_sock_read_frame(c->fd, &frame);
        if (r == BRAMIX_IO_CLOSED)
            break;
        if (r == BRAMIX_IO_TOO_LARGE) {
            bramix_warning("Closing a connection that sent a frame above the limit\n");
            break;
        }
        if (r != BRAMIX_IO_OK)
            break; /* cut off in the middle of a frame */
        if (!dispatch(frame, &reply)) {
            bramix_warning("Closing a connection that sent a malformed request\n");
            break;
        }
        /* A peer that left while its call ran makes this fail quietly. */
        if (bramix_sock_write_frame(c->fd, reply.data(), reply.size()) != BRAMIX_IO_OK)
            break;
    }
    bramix_sock_shutdown(c->fd);
    // Set last, so that a join made after seeing it waits only for this function to return.
    c->done = true;
}

} // namespace

// listen_fd is -1 until a start succeeds and so also tells whether the server is started. The
// acceptor waits on listen_fd and wake[0]; bramix_named_pipe_server_free() signals wake[1] to end
// it. file_id is filled in when listening starts and handed back when the socket file is removed.
struct _BramixNamedPipeServer {
    std::string path;
    int listen_fd = -1;
    unsigned long long file_id = 0;
    int wake[2] = {-1, -1};
    std::thread acceptor;
    std::mutex mu; /* guards conns */
    std::list<std::unique_ptr<Connection>> conns;

    // Finished connections are moved to a local list under the lock, then joined and closed after
    // it is released, so the lock is not held while waiting for a thread.
    void reap_finished()
    {
        std::list<std::unique_ptr<Connection>> finished;
        {
            std::lock_guard<std::mutex> lock(mu);
            for (auto it = conns.begin(); it != conns.end();) {
                // The successor is taken first because splice moves the node: afterwards `it`
                // belongs to the other list, and stepping it would leave conns.
                auto next = std::next(it);
                if ((*it)->done)
                    finished.splice(finished.end(), conns, it);
                it = next;
            }
        }
        for (auto &c : finished) {
            c->thread.join();
            bramix_sock_close(c->fd);
        }
    }

    // Takes over fd: it is either stored in a connection or closed here. With 128 connections in
    // the list, the next one is closed at once.
    void add_connection(int fd)
    {
        std::lock_guard<std::mutex> lock(mu);
        if (conns.size() >= kMaxConnections) {
            bramix_warning("Too many connections on %s, refusing one\n", path.c_str());
            bramix_sock_close(fd);
            return;
        }
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        try {
            // The thread keeps a plain pointer to the connection. Moving the unique_ptr into the
            // list later does not move the object, so that pointer stays valid.
            c->thread = std::thread(serve_connection, c.get());
        } catch (...) {
            bramix_warning("Cannot start a connection thread on %s\n", path.c_str());
            bramix_sock_close(fd);
            return;
        }
        conns.push_back(std::move(c));
    }

    void accept_loop()
    {
        for (;;) {
            int fd = -1;
            int r = bramix_sock_accept(listen_fd, wake[0], &fd);
            // Zero is the request to stop, raised through the wake-up pair; a negative result is
            // simply tried again.
            if (r == 0)
                return;
            if (r < 0)
                continue;
            unsigned uid = 0;
            // A peer whose user cannot be determined is refused like one of another user.
            if (bramix_sock_peer_uid(fd, &uid) < 0 || uid != bramix_sock_own_uid()) {
                bramix_warning("Refused a connection of another user on %s\n", path.c_str());
                bramix_sock_close(fd);
                continue;
            }
            // Reaping comes first so that handlers already ended do not count against the limit
            // for the new connection.
            reap_finished();
            add_connection(fd);
        }
    }
};

// The callback may be NULL. It runs with no registry lock held, as
// bramix_server_register_marshal() takes that lock exclusively.
void bramix_server_init(BramixMarshalRegisterFunc register_marshals)
{
    registry();
    if (register_marshals)
        register_marshals();
}

int bramix_create_service(const char *svc_name)
{
    if (!svc_name)
        return -1;
    Registry &r = registry();
    std::unique_lock<std::shared_mutex> lock(r.mu);
    // Indexing inserts an empty function table for a new name; for a name already present it
    // changes nothing, so its functions stay registered.
    r.services[svc_name];
    return 0;
}

// Joins the kinds into one key: return int with arguments string and int64 gives
// "int__string_int64", and no arguments gives "int__void". The result is interned: equal
// signatures share one pointer, which the caller must not free. NULL on any unknown kind.
const char *bramix_compute_signature(const char *ret_type, int pnum, ...)
{
    if (!is_ret_kind(ret_type) || pnum < 0) {
        bramix_warning("Invalid signature: return kind %s, %d arguments\n",
                       ret_type ? ret_type : "(null)", pnum);
        return nullptr;
    }
    std::string sig = std::string(ret_type) + "__";
    va_list ap;
    va_start(ap, pnum);
    bool ok = true;
    for (int i = 0; i < pnum; i++) {
        const char *w = va_arg(ap, const char *);
        if (!is_arg_kind(w)) {
            bramix_warning("Invalid argument kind %s in a signature\n", w ? w : "(null)");
            ok = false;
            break;
        }
        if (i > 0)
            sig += "_";
        sig += w;
    }
    va_end(ap);
    if (!ok)
        return nullptr;
    if (pnum == 0)
        sig += "void";
    return g_intern_string(sig.c_str());
}

int bramix_server_register_marshal(const char *signature, BramixMarshalFunc marshal)
{
    if (!signature || !marshal)
        return -1;
    Registry &r = registry();
    std::unique_lock<std::shared_mutex> lock(r.mu);
    r.marshals[signature] = marshal;
    return 0;
}

// The service must have been created before. Registering the same name again replaces the entry.
// No marshal is looked for here; if none exists for the signature, calls are answered with an
// internal error.
int bramix_server_register_function(const char *service, void *func, const char *fname,
                                    const char *signature)
{
    if (!service || !func || !fname || !signature)
        return -1;
    Registry &r = registry();
    std::unique_lock<std::shared_mutex> lock(r.mu);
    auto s = r.services.find(service);
    if (s == r.services.end()) {
        bramix_warning("Cannot register %s: no service %s\n", fname, service);
        return -1;
    }
    s->second[fname] = FunctionEntry{func, g_intern_string(signature)};
    return 0;
}

BramixNamedPipeServer *bramix_create_named_pipe_server(const char *path)
{
    if (!bramix_sock_path_usable(path)) {
        bramix_warning("Socket path %s is empty or too long\n", path ? path : "(null)");
        return nullptr;
    }
    auto *server = new BramixNamedPipeServer;
    server->path = path;
    return server;
}

int bramix_named_pipe_server_start(BramixNamedPipeServer *server)
{
    if (!server || server->listen_fd >= 0)
        return -1;
    // The pair survives a failed start, so a later attempt reuses it.
    if (server->wake[0] < 0 && bramix_sock_wake_pair(server->wake) < 0) {
        bramix_warning("Cannot create a wake-up pipe\n");
        return -1;
    }
    server->listen_fd = bramix_sock_listen(server->path.c_str(), &server->file_id);
    if (server->listen_fd < 0)
        return -1;
    try {
        server->acceptor = std::thread(&BramixNamedPipeServer::accept_loop, server);
    } catch (...) {
        bramix_warning("Cannot start the acceptor thread of %s\n", server->path.c_str());
        // Undoes the listening step, so that the server counts as not started and a new start can
        // be tried.
        bramix_sock_close(server->listen_fd);
        server->listen_fd = -1;
        bramix_sock_unlink(server->path.c_str(), server->file_id);
        return -1;
    }
    return 0;
}

// The acceptor is stopped first, so no connection can be added once the list is taken. A handler
// in the middle of a call is waited for until the call returns; hence a registered function must
// not free the server that is running it.
void bramix_named_pipe_server_free(BramixNamedPipeServer *server)
{
    if (!server)
        return;
    if (server->acceptor.joinable()) {
        bramix_sock_wake(server->wake[1]);
        server->acceptor.join();
    }
    std::list<std::unique_ptr<Connection>> conns;
    {
        std::lock_guard<std::mutex> lock(server->mu);
        conns.swap(server->conns);
    }
    // All sockets are shut down before the first join, so the handlers wind down side by side
    // rather than one after another.
    for (auto &c : conns)
        bramix_sock_shutdown(c->fd);
    for (auto &c : conns) {
        c->thread.join();
        bramix_sock_close(c->fd);
    }
    if (server->listen_fd >= 0) {
        bramix_sock_close(server->listen_fd);
        bramix_sock_unlink(server->path.c_str(), server->file_id);
    }
    bramix_sock_close(server->wake[0]);
    bramix_sock_close(server->wake[1]);
    delete server;
}

// The calling side looks for "ret" when there is no "err_code", and drops the connection if both
// are absent.
void bramix_set_int_to_ret_object(json_t *object, gint64 ret)
{
    json_object_set_new(object, "ret", json_integer(ret));
}

// Takes ownership of the string and frees it once converted.
void bramix_set_string_to_ret_object(json_t *object, char *ret)
{
    json_object_set_new(object, "ret", bramix_json_from_string(ret));
    g_free(ret);
}

void bramix_set_object_to_ret_object(json_t *object, GObject *ret)
{
    json_object_set_new(object, "ret", bramix_json_from_object(ret));
    if (ret)
        g_object_unref(ret);
}

// Takes over the list and one reference to each record. NULL entries are skipped, the others keep
// their order, and an empty list becomes an empty array.
void bramix_set_objlist_to_ret_object(json_t *object, GList *ret)
{
    json_t *array = json_array();
    for (GList *l = ret; l; l = l->next) {
        if (l->data) {
            json_array_append_new(array, bramix_json_from_object(G_OBJECT(l->data)));
            g_object_unref(l->data);
        }
    }
    g_list_free(ret);
    json_object_set_new(object, "ret", array);
}

// The reference to ret passes to the object, so it is not released here.
void bramix_set_json_to_ret_object(json_t *object, json_t *ret)
{
    json_object_set_new(object, "ret", ret ? ret : json_null());
}

// Takes ownership of object and error, either of which may be NULL. The returned text is released
// with g_free(); len is optional and excludes the terminating zero.
gchar *bramix_marshal_set_ret_common(json_t *object, gsize *len, GError *error)
{
    json_t *reply = object ? object : json_object();
    if (error) {
        // A result already stored is discarded, so a reply never carries both "ret" and
        // "err_code".
        json_decref(reply);
        reply = json_object();
        json_object_set_new(reply, "err_code", json_integer(error->code));
        json_object_set_new(reply, "err_msg", bramix_json_from_string(error->message));
        g_error_free(error);
    }
    char *text = json_dumps(reply, JSON_COMPACT);
    json_decref(reply);
    gchar *out;
    if (text) {
        // Copied because the text from json_dumps() is released with free(), while callers here
        // use g_free().
        out = g_strdup(text);
        free(text);
    } else {
        // Written by hand, without the JSON encoder that just failed, so the caller still gets a
        // valid reply.
        out = g_strdup_printf("{\"err_code\":%d,\"err_msg\":\"Cannot encode the reply\"}",
                              BRAMIX_ERROR_INTERNAL);
    }
    if (len)
        *len = strlen(out);
    return out;
}
