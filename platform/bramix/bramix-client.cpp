/* bramix calling side: transports, clients of one service, and the typed
 * calls. A transport's mutex is held for a whole call (request and reply), so
 * calls on one transport never interleave on the wire; the call's deadline
 * bounds how long the mutex is held, and so how long a second caller of the
 * same transport waits. */
#include "bramix.h"
#include "bramix-transport.h"
#include "bramix-value.h"

#include <stdarg.h>
#include <stdint.h>
#include <string.h>

#include <atomic>
#include <mutex>
#include <string>

struct _BramixNamedPipeClient {
    std::string path;
    std::mutex mu; /* guards fd, connected_once and the wire */
    int fd = -1;
    /* Connected at least once: a lost connection is made again at the next
     * call. */
    bool connected_once = false;
};

struct _BramixClient {
    BramixNamedPipeClient *transport;
    std::string service;
};

namespace
{

std::atomic<unsigned int> call_timeout_ms{BRAMIX_DEFAULT_CALL_TIMEOUT_MS};
/* The calling thread's own bound (0: none), whether a call under it has
 * given up since it was set, and the thread's count of calls that gave up. */
thread_local unsigned int thread_call_timeout_ms = 0;
thread_local bool thread_bound_spent = false;
thread_local unsigned int thread_timeouts = 0;

/* The time-out of a call made now on this thread. */
unsigned int effective_call_timeout()
{
    const unsigned int process = call_timeout_ms.load();
    return thread_call_timeout_ms != 0 && thread_call_timeout_ms < process ? thread_call_timeout_ms
                                                                           : process;
}

/* The request's parameter array: the name, then each argument by its kind
 * word. NULL with *error set on an unknown word or a string that is not
 * UTF-8; the remaining variadic arguments are then not read. */
json_t *build_params(const char *fname, GError **error, int n_params, va_list ap)
{
    if (!g_utf8_validate(fname, -1, nullptr)) {
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL, "Function name is not UTF-8");
        return nullptr;
    }
    json_t *params = json_array();
    json_array_append_new(params, json_string(fname));
    for (int i = 0; i < n_params; i++) {
        const char *kind = va_arg(ap, const char *);
        json_t *arg = nullptr;
        if (kind && !strcmp(kind, "int")) {
            arg = json_integer(va_arg(ap, int));
        } else if (kind && !strcmp(kind, "int64")) {
            arg = json_integer(va_arg(ap, gint64));
        } else if (kind && !strcmp(kind, "string")) {
            const char *s = va_arg(ap, const char *);
            if (!s) {
                arg = json_null();
            } else if (g_utf8_validate(s, -1, nullptr)) {
                arg = json_string(s);
            } else {
                g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL,
                            "Argument %d of %s is not UTF-8", i + 1, fname);
                json_decref(params);
                return nullptr;
            }
        } else {
            g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL,
                        "Unknown kind %s of argument %d of %s", kind ? kind : "(null)", i + 1,
                        fname);
            json_decref(params);
            return nullptr;
        }
        json_array_append_new(params, arg);
    }
    return params;
}

/* Sends one frame and reads the answer under the transport's lock, within
 * the call time-out. Any failure leaves the transport closed: after a broken
 * exchange the stream's framing can no longer be trusted; a transport that
 * was connected before connects again at the next call. */
bool exchange(BramixNamedPipeClient *t, const char *fname, const char *text, size_t len,
              std::string *reply, GError **error)
{
    const unsigned int timeout_ms = effective_call_timeout();
    if (thread_call_timeout_ms != 0 && thread_bound_spent) {
        thread_timeouts++;
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_TRANSPORT,
                    "No answer to %s from %s: an earlier call gave up within %u ms", fname,
                    t->path.c_str(), timeout_ms);
        return false;
    }
    const int64_t deadline = bramix_sock_now_ms() + timeout_ms;
    std::lock_guard<std::mutex> lock(t->mu);
    if (t->fd < 0 && t->connected_once)
        t->fd = bramix_sock_connect(t->path.c_str());
    if (t->fd < 0) {
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_TRANSPORT, "Not connected to %s",
                    t->path.c_str());
        return false;
    }
    BramixIoResult r = bramix_sock_write_frame(t->fd, text, len, deadline);
    if (r == BRAMIX_IO_OK)
        r = bramix_sock_read_frame(t->fd, reply, deadline);
    if (r == BRAMIX_IO_OK)
        return true;
    bramix_sock_close(t->fd);
    t->fd = -1;
    if (r == BRAMIX_IO_TOO_LARGE)
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_REPLY, "Reply is too large");
    else if (r == BRAMIX_IO_TIMEOUT)
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_TRANSPORT,
                    "No answer to %s from %s within %u ms", fname, t->path.c_str(), timeout_ms);
    if (r == BRAMIX_IO_TIMEOUT) {
        thread_timeouts++;
        thread_bound_spent = thread_call_timeout_ms != 0;
    } else
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_TRANSPORT, "Connection to %s closed",
                    t->path.c_str());
    return false;
}

void drop_connection(BramixNamedPipeClient *t)
{
    std::lock_guard<std::mutex> lock(t->mu);
    bramix_sock_close(t->fd);
    t->fd = -1;
}

/* Makes the call and returns a new reference to the reply's "ret" value
 * (JSON null included), or NULL with *error set. */
json_t *call(BramixClient *client, const char *fname, GError **error, int n_params, va_list ap)
{
    if (!client || !fname || n_params < 0) {
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL, "Invalid call");
        return nullptr;
    }
    json_t *params = build_params(fname, error, n_params, ap);
    if (!params)
        return nullptr;
    json_t *request = json_object();
    json_object_set_new(request, "service", bramix_json_from_string(client->service.c_str()));
    json_object_set_new(request, "request", params);
    char *text = json_dumps(request, JSON_COMPACT);
    json_decref(request);
    if (!text) {
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL, "Cannot encode the call of %s",
                    fname);
        return nullptr;
    }
    size_t len = strlen(text);
    if (len > BRAMIX_MAX_FRAME) {
        free(text);
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL, "Call of %s is too large", fname);
        return nullptr;
    }
    std::string reply_text;
    bool sent = exchange(client->transport, fname, text, len, &reply_text, error);
    free(text);
    if (!sent)
        return nullptr;

    json_error_t jerr;
    json_t *reply = json_loadb(reply_text.data(), reply_text.size(), 0, &jerr);
    json_t *err_code = json_object_get(reply, "err_code");
    json_t *ret = json_object_get(reply, "ret");
    json_t *result = nullptr;
    if (json_is_integer(err_code)) {
        const char *msg = json_string_value(json_object_get(reply, "err_msg"));
        g_set_error_literal(error, BRAMIX_ERROR, static_cast<int>(json_integer_value(err_code)),
                            msg ? msg : "");
    } else if (ret) {
        result = json_incref(ret);
    } else {
        drop_connection(client->transport);
        g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_REPLY, "Malformed reply to %s", fname);
    }
    json_decref(reply);
    return result;
}

void bad_reply(json_t *ret, const char *fname, GError **error)
{
    g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_REPLY, "Reply to %s is of the wrong kind",
                fname);
    json_decref(ret);
}

bool check_object_type(GType type, GError **error)
{
    if (G_TYPE_IS_OBJECT(type) && !G_TYPE_IS_ABSTRACT(type))
        return true;
    g_set_error(error, BRAMIX_ERROR, BRAMIX_ERROR_BAD_CALL, "Not a record type");
    return false;
}

/* Conversions of a reply's value: each takes the reference to `ret` (NULL
 * after a failed call, which then keeps its error). */

gint64 take_int64(json_t *ret, const char *fname, GError **error)
{
    if (!ret)
        return -1;
    if (!json_is_integer(ret)) {
        bad_reply(ret, fname, error);
        return -1;
    }
    gint64 v = json_integer_value(ret);
    json_decref(ret);
    return v;
}

int take_int(json_t *ret, const char *fname, GError **error)
{
    return static_cast<int32_t>(static_cast<uint32_t>(take_int64(ret, fname, error)));
}

char *take_string(json_t *ret, const char *fname, GError **error)
{
    if (!ret)
        return nullptr;
    if (!json_is_null(ret) && !json_is_string(ret)) {
        bad_reply(ret, fname, error);
        return nullptr;
    }
    char *v = g_strdup(json_string_value(ret));
    json_decref(ret);
    return v;
}

GObject *take_object(json_t *ret, const char *fname, GError **error, GType type)
{
    if (!ret)
        return nullptr;
    if (!json_is_null(ret) && !json_is_object(ret)) {
        bad_reply(ret, fname, error);
        return nullptr;
    }
    GObject *v = bramix_object_from_json(ret, type);
    json_decref(ret);
    return v;
}

GList *take_objlist(json_t *ret, const char *fname, GError **error, GType type)
{
    if (!ret)
        return nullptr;
    if (!json_is_null(ret) && !json_is_array(ret)) {
        bad_reply(ret, fname, error);
        return nullptr;
    }
    GList *list = nullptr;
    size_t i;
    json_t *item;
    json_array_foreach(ret, i, item)
    {
        GObject *o = bramix_object_from_json(item, type);
        if (!o) {
            g_list_free_full(list, g_object_unref);
            bad_reply(ret, fname, error);
            return nullptr;
        }
        list = g_list_prepend(list, o);
    }
    json_decref(ret);
    return g_list_reverse(list);
}

json_t *take_json(json_t *ret, const char *fname, GError **error)
{
    if (ret && json_is_null(ret)) {
        json_decref(ret);
        return nullptr;
    }
    return ret;
}

} // namespace

BramixNamedPipeClient *bramix_create_named_pipe_client(const char *path)
{
    auto *t = new BramixNamedPipeClient;
    t->path = path ? path : "";
    return t;
}

int bramix_named_pipe_client_connect(BramixNamedPipeClient *transport)
{
    if (!transport)
        return -1;
    std::lock_guard<std::mutex> lock(transport->mu);
    if (transport->fd < 0)
        transport->fd = bramix_sock_connect(transport->path.c_str());
    if (transport->fd < 0)
        return -1;
    transport->connected_once = true;
    return 0;
}

int bramix_named_pipe_path_usable(const char *path)
{
    return bramix_sock_path_usable(path) ? 1 : 0;
}

void bramix_client_set_call_timeout(unsigned int ms)
{
    call_timeout_ms.store(ms == 0 ? BRAMIX_DEFAULT_CALL_TIMEOUT_MS : ms);
}

unsigned int bramix_client_get_call_timeout(void)
{
    return call_timeout_ms.load();
}

unsigned int bramix_client_set_thread_call_timeout(unsigned int ms)
{
    const unsigned int previous = thread_call_timeout_ms;
    thread_call_timeout_ms = ms;
    thread_bound_spent = false;
    return previous;
}

unsigned int bramix_client_thread_timeouts(void)
{
    return thread_timeouts;
}

void bramix_named_pipe_client_free(BramixNamedPipeClient *transport)
{
    if (!transport)
        return;
    bramix_sock_close(transport->fd);
    delete transport;
}

BramixClient *bramix_client_with_named_pipe_transport(BramixNamedPipeClient *transport,
                                                      const char *service)
{
    if (!transport || !service)
        return nullptr;
    return new BramixClient{transport, service};
}

void bramix_free_client_with_pipe_transport(BramixClient *client)
{
    if (!client)
        return;
    bramix_named_pipe_client_free(client->transport);
    delete client;
}

/* Every typed call: collect the variadic arguments, make the call, and hand
 * the reply's value (NULL on failure) to the kind's conversion. */
#define BRAMIX_TYPED_CALL(take, ...)                                                               \
    va_list ap;                                                                                    \
    va_start(ap, n_params);                                                                        \
    json_t *ret = call(client, fname, error, n_params, ap);                                        \
    va_end(ap);                                                                                    \
    return take(ret, fname, error, ##__VA_ARGS__)

int bramix_client_call__int(BramixClient *client, const char *fname, GError **error, int n_params,
                            ...)
{
    BRAMIX_TYPED_CALL(take_int);
}

gint64 bramix_client_call__int64(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...)
{
    BRAMIX_TYPED_CALL(take_int64);
}

char *bramix_client_call__string(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...)
{
    BRAMIX_TYPED_CALL(take_string);
}

GObject *bramix_client_call__object(BramixClient *client, const char *fname, GType object_type,
                                    GError **error, int n_params, ...)
{
    if (!check_object_type(object_type, error))
        return nullptr;
    BRAMIX_TYPED_CALL(take_object, object_type);
}

GList *bramix_client_call__objlist(BramixClient *client, const char *fname, GType object_type,
                                   GError **error, int n_params, ...)
{
    if (!check_object_type(object_type, error))
        return nullptr;
    BRAMIX_TYPED_CALL(take_objlist, object_type);
}

json_t *bramix_client_call__json(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...)
{
    BRAMIX_TYPED_CALL(take_json);
}
