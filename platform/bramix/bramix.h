/* bramix: the RPC library shared by the daemon (server side) and the desktop
 * client (calling side), over Unix-domain stream sockets.
 * Everything a call returns belongs to the caller (strings g_free, records
 * g_object_unref, lists of records unref each + g_list_free, JSON json_decref).
 * Registration, servers and clients may be used from any thread; one client
 * object runs one call at a time (calls on it are serialised by the library).
 *
 * DESIGN
 * - Wire: every message is one frame, a 4-byte unsigned big-endian length and
 *   that many bytes of UTF-8 JSON; frames larger than BRAMIX_MAX_FRAME are a
 *   protocol violation. A request is {"service": S, "request": [F, arg1, ...]};
 *   the reply is {"ret": V} or {"err_code": C, "err_msg": M}. One request
 *   frame, one reply frame, in order, on a connection that stays open.
 * - Values: "int"/"int64" are JSON integers, "string" a JSON string or null,
 *   "object" a JSON object of the record's readable string, int, int64 and
 *   boolean properties by their (dash) names, or null; "objlist" an array of
 *   such objects (an empty or NULL list travels as []); "json" the value.
 * - Server threads: one acceptor thread per server and one handler thread per
 *   connection. Calls on one connection run in order, calls on different
 *   connections run in parallel; registered functions must be thread-safe.
 *   A connection that breaks the framing, sends malformed JSON or a request of
 *   the wrong shape is closed; the server keeps serving the others.
 * - Security: the socket is created with mode 0600 in a folder of mode 0700,
 *   and every accepted peer must run as the server's own user.
 * - Calling side: a call sends its frame and waits for the reply for at most
 *   the call time-out (bramix_client_set_call_timeout), so a stopped or
 *   deadlocked server never holds a caller for good. A time-out, a closed
 *   connection or a broken reply fails the call with a BRAMIX_ERROR_* code and
 *   closes the connection (its framing can no longer be trusted); the next
 *   call on that transport connects again first. A transport whose first
 *   connect failed stays unconnected and fails every call at once.
 * - Socket paths: a path longer than a socket address holds still works where
 *   the platform can reach it through the open folder (Linux);
 *   bramix_named_pipe_path_usable says whether a path can serve.
 * - Writes never raise SIGPIPE.
 *
 * - More: at most 128 connections per server. A stale socket is replaced; a
 *   live one or a non-socket file refuses the start. The call time-out is 30
 *   s by default (shorter in tests); a thread may set a shorter bound of its
 *   own (bramix_client_set_thread_call_timeout), which one time-out spends.
 *   Connecting never blocks (a full queue fails it). A long socket path is
 *   bound and reached as /proc/self/fd/<open folder>/<name>, so a data folder
 *   of any depth below the path limit serves. Only bramix-transport-posix.cpp
 *   touches the OS. */
#ifndef BRAMIX_H
#define BRAMIX_H

#include <glib-object.h>
#include <jansson.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Largest frame (request or reply) either side sends or accepts. */
#define BRAMIX_MAX_FRAME (64u * 1024u * 1024u)

/* Error domain of every error a client call reports. Errors that a remote
 * function set carry its code and message; the library's own failures use the
 * codes below, which the applications never use for their own errors. */
#define BRAMIX_ERROR (bramix_error_quark())
GQuark bramix_error_quark(void);

enum {
    BRAMIX_ERROR_TRANSPORT = 11001,   /* not connected, connection closed, I/O failure */
    BRAMIX_ERROR_BAD_REPLY = 11002,   /* reply frame malformed or of the wrong kind */
    BRAMIX_ERROR_NO_SERVICE = 11003,  /* the server has no such service */
    BRAMIX_ERROR_NO_FUNCTION = 11004, /* the service has no such function */
    BRAMIX_ERROR_BAD_CALL = 11005,    /* the call itself is invalid (argument words, UTF-8, size) */
    BRAMIX_ERROR_INTERNAL = 11006,    /* the server could not run or answer the call */
};

/* ---------------------------------------------------------------- server */

/* A marshal: reads the arguments of `func` from `param_array` (element 0 is
 * the called name), calls it and returns the reply text of
 * bramix_marshal_set_ret_common(), storing its length in *ret_len. */
typedef gchar *(*BramixMarshalFunc)(void *func, json_t *param_array, gsize *ret_len);
typedef void (*BramixMarshalRegisterFunc)(void);

/* Calls `register_marshals` once, before returning; it registers the
 * marshals with bramix_server_register_marshal(). */
void bramix_server_init(BramixMarshalRegisterFunc register_marshals);

/* Creates the service `svc_name` (no effect when it exists). 0, or -1 on a
 * NULL name. */
int bramix_create_service(const char *svc_name);

/* Signature of a function returning `ret_type` ("int", "int64", "string",
 * "object", "objlist", "json") and taking `pnum` arguments whose kind words
 * ("int", "int64", "string") follow as const char *. Equal inputs give the
 * same text, e.g. "int__string_int", "objlist__void". The text is owned by
 * the library and lives as long as the process; NULL on an unknown word. */
const char *bramix_compute_signature(const char *ret_type, int pnum, ...);

/* Calls of functions with `signature` go to `marshal` (a later registration
 * of the same signature replaces the earlier). 0, or -1 on NULL input. */
int bramix_server_register_marshal(const char *signature, BramixMarshalFunc marshal);

/* A call of `fname` on `service` runs the marshal of `signature` with `func`
 * (a later registration of the same name replaces the earlier). 0, or -1
 * when the service does not exist or an argument is NULL. */
int bramix_server_register_function(const char *service, void *func, const char *fname,
                                    const char *signature);

typedef struct _BramixNamedPipeServer BramixNamedPipeServer;

/* A server for the socket `path`; nothing is opened yet. NULL (after a
 * warning) when the path is empty or cannot serve (see
 * bramix_named_pipe_path_usable). */
BramixNamedPipeServer *bramix_create_named_pipe_server(const char *path);

/* Publishes the socket and starts serving on the library's threads.
 * The socket's folder is created with mode 0700 when missing and tightened to
 * 0700 when it is ours and looser. An existing socket file that nobody
 * listens on is stale and replaced; a live one, or a path that is not a
 * socket, makes the start fail. Returns 0, or -1 after a warning. */
int bramix_named_pipe_server_start(BramixNamedPipeServer *server);

/* Stops serving: closes the listener and every connection (calls running in
 * registered functions finish first), removes the socket file and frees the
 * server. NULL does nothing. */
void bramix_named_pipe_server_free(BramixNamedPipeServer *server);

/* Reply setters used by marshals: each puts the result into `object` as its
 * "ret" member and takes ownership of it: the string is freed, the record and
 * every record of the list released, the JSON value released. */
void bramix_set_int_to_ret_object(json_t *object, gint64 ret);
void bramix_set_string_to_ret_object(json_t *object, char *ret);
void bramix_set_object_to_ret_object(json_t *object, GObject *ret);
void bramix_set_objlist_to_ret_object(json_t *object, GList *ret);
void bramix_set_json_to_ret_object(json_t *object, json_t *ret);

/* The reply text (freed with g_free) for `object`, or, when `error` is set,
 * for its code and message in place of the result. Releases `object` and
 * frees `error`. Stores the text's length in *len. */
gchar *bramix_marshal_set_ret_common(json_t *object, gsize *len, GError *error);

/* 1 when a server and its clients can use a socket at `path`: it fits a
 * socket address, or the platform reaches it through its open folder (Linux,
 * for a path shorter than PATH_MAX whose last component is short); else 0.
 * Judges the text only: the folder need not exist yet. */
int bramix_named_pipe_path_usable(const char *path);

/* ---------------------------------------------------------- calling side */

/* The longest time one call (request and reply) may take, in milliseconds,
 * for every client of the process; the default is
 * BRAMIX_DEFAULT_CALL_TIMEOUT_MS. A call that takes longer fails with
 * BRAMIX_ERROR_TRANSPORT. 0 restores the default. Any thread; calls already
 * running keep the time-out they started with. */
#define BRAMIX_DEFAULT_CALL_TIMEOUT_MS 30000u
void bramix_client_set_call_timeout(unsigned int ms);
unsigned int bramix_client_get_call_timeout(void);

/* A bound of the calling thread's own, for calls nobody waits for (a
 * program's periodic refreshes): while it is set (not 0), a call made on this
 * thread gives up at the earlier of it and the process-wide time-out, and once
 * one has given up, the thread's later calls fail at once (nothing sent), so
 * a batch of calls costs one time-out, not one per call; setting a bound
 * again (any value) starts afresh. 0 removes it. Returns the thread's
 * previous bound. */
unsigned int bramix_client_set_thread_call_timeout(unsigned int ms);
/* How many calls made on the calling thread have given up at their
 * time-out (or failed at once after one did) so far; a caller compares two
 * readings. */
unsigned int bramix_client_thread_timeouts(void);

typedef struct _BramixNamedPipeClient BramixNamedPipeClient;
typedef struct _BramixClient BramixClient;

/* A transport to the socket `path`, not connected yet. */
BramixNamedPipeClient *bramix_create_named_pipe_client(const char *path);

/* Connects the transport. 0, or -1 when nothing listens (or the path cannot
 * be reached, or the server is not accepting: its queue is full); never
 * blocks. */
int bramix_named_pipe_client_connect(BramixNamedPipeClient *transport);

/* Frees a transport that was never handed to a client. */
void bramix_named_pipe_client_free(BramixNamedPipeClient *transport);

/* A client of `service` that takes ownership of `transport`. */
BramixClient *bramix_client_with_named_pipe_transport(BramixNamedPipeClient *transport,
                                                      const char *service);

/* Frees the client and its transport (closing the connection). NULL does
 * nothing. */
void bramix_free_client_with_pipe_transport(BramixClient *client);

/* Calls `fname` with `n_params` arguments, each given as a kind word
 * ("int" followed by an int, "int64" followed by a gint64, "string" followed
 * by a const char * that may be NULL). On failure *error is set (when error
 * is not NULL) and the int calls return -1, the others NULL. A NULL result
 * without an error is a NULL the function returned (or an empty list). */
int bramix_client_call__int(BramixClient *client, const char *fname, GError **error, int n_params,
                            ...);
gint64 bramix_client_call__int64(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...);
char *bramix_client_call__string(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...);
/* Rebuilds the record as an instance of `object_type` (a GObject type):
 * members that the type has as writable properties of a matching kind are
 * set, all others are ignored. */
GObject *bramix_client_call__object(BramixClient *client, const char *fname, GType object_type,
                                    GError **error, int n_params, ...);
GList *bramix_client_call__objlist(BramixClient *client, const char *fname, GType object_type,
                                   GError **error, int n_params, ...);
json_t *bramix_client_call__json(BramixClient *client, const char *fname, GError **error,
                                 int n_params, ...);

#ifdef __cplusplus
}
#endif

#endif
