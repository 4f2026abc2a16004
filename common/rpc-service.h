/* The daemon's RPC service: the marshal family that turns a call's JSON
 * parameters into a call of an RPC function and its result into a reply, the
 * two services, and the registration of the RPC functions.
 * Registration runs once on the main thread during start-up; the functions
 * then run on the RPC library's threads, concurrently with each other. */
#ifndef NIMBREL_RPC_SERVICE_H
#define NIMBREL_RPC_SERVICE_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMBREL_RPC_SERVICE "nimbrel-rpcserver"
#define NIMBREL_THREADED_RPC_SERVICE "nimbrel-threaded-rpcserver"

/* Registers one marshal per signature of the family with bramix; the
 * registration function handed to bramix_server_init(). */
void register_marshals(void);

/* Initialises the RPC server with register_marshals, creates
 * "nimbrel-rpcserver" and then "nimbrel-threaded-rpcserver", and registers
 * every RPC function in the interface's order. Results are not tested: a
 * failure shows up as an unknown function to the caller. */
void nimbrel_rpc_service_register(void);

/* One member of the marshal family, for checks of the family itself. */
typedef struct {
    const char *name;      /* "marshal_int__string_int" */
    const char *signature; /* as bramix_compute_signature gives it */
} NimbrelMarshalInfo;

/* The family in registration order; *n receives its size. Borrowed, static. */
const NimbrelMarshalInfo *nimbrel_rpc_marshal_family(guint *n);

/* ---- RPC functions. Each runs on an RPC thread; failures set `error`
 * (domain "nimbrel") with the code and message the client shows. ---- */

/* The Config text of `key`, or NULL (no error) when absent. */
char *nimbrel_get_config(const char *key, GError **error);
/* Stores `value` with the setter's side effects; 0 or -1. */
int nimbrel_set_config(const char *key, const char *value, GError **error);
/* The integer value; -1 with error 500 "Config not exists" when absent. */
int nimbrel_get_config_int(const char *key, GError **error);
int nimbrel_set_config_int(const char *key, int value, GError **error);

/* RPC "nimbrel_shutdown": logs the exit command and ends the process at once
 * with status 0, without stopping any manager; never returns. */
int nimbrel_shutdown(GError **error);

#ifdef __cplusplus
}
#endif

#endif
