/* RPC services and marshalling of the daemon.
 *
 * DESIGN
 * - Every marshal is one instance of Marshal<Ret, Args...>: it reads the
 *   arguments by kind, calls the function with them and an error
 *   out-parameter, and hands the result to the kind's reply setter. The
 *   family list below names each instance and fixes its kinds; the signature
 *   it is registered under is computed from the same kinds, so a name can
 *   never disagree with what the marshal does.
 * - The function table pairs each RPC function with its kinds through
 *   rpc_function<Ret, Args...>(), which only compiles when the function's C
 *   type matches the kinds; the marshal then calls it through exactly that
 *   type. */
#include "rpc-service.h"

#include "branch-mgr.h"
#include "bramix.h"
#include "commit-mgr.h"
#include "diff-simple.h"
#include "filelock-mgr.h"
#include "log.h"
#include "nimbrel-error.h"
#include "mq-mgr.h"
#include "nimbrel-config.h"
#include "session-record.h"
#include "owned.h"
#include "repo-commit.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "repo.h"
#include "rpc-args.h"
#include "sync-error.h"
#include "utils.h"

#include <stdint.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{

/* ---- argument kinds: element i of the parameter array (0 is the name) */

struct Int {
    using type = int;
    // The word stands for the kind in a computed signature. RInt uses the same one, and its place,
    // return first and then arguments, tells the two apart.
    static constexpr const char *word = "int";
    /* Cut to 32 bits; 0 when missing or not an integer. */
    static int read(json_t *params, size_t i)
    {
        // Jansson returns NULL for an index past the end, and json_is_integer is false for NULL,
        // so a call with too few arguments needs no length check.
        json_t *e = json_array_get(params, i);
        // Going through uint32_t keeps the low 32 bits and the last cast gives them a sign:
        // 4294967297 becomes 1 and 4294967295 becomes -1. A real number or a boolean is not a JSON
        // integer and gives 0.
        return json_is_integer(e)
                   ? static_cast<int32_t>(static_cast<uint32_t>(json_integer_value(e)))
                   : 0;
    }
};

// The argument kind for values that need more than 32 bits. It is apart from Int because the C
// parameter type differs, and a function called through the wrong width would be undefined
// behaviour.
struct Int64 {
    using type = gint64;
    static constexpr const char *word = "int64";
    static gint64 read(json_t *params, size_t i)
    {
        // A missing element gives NULL here, which ends as 0, so the called function cannot tell
        // an absent number from a real 0.
        json_t *e = json_array_get(params, i);
        return json_is_integer(e) ? json_integer_value(e) : 0;
    }
};

// The text argument kind. Its C type is const because the JSON array keeps the string: a function
// that needs it after it returns has to make its own copy.
struct Str {
    using type = const char *;
    static constexpr const char *word = "string";
    /* Borrowed from the parameter array for the length of the call; NULL
     * when missing or not a string. */
    static const char *read(json_t *params, size_t i)
    {
        // Missing, JSON null and a value of another type all end as NULL, so every function that
        // takes a Str has to be ready for NULL. That is what rpc_check_args and check_key are for.
        json_t *e = json_array_get(params, i);
        return json_is_string(e) ? json_string_value(e) : nullptr;
    }
};

/* ---- return kinds: each setter takes ownership of the result */

struct RInt {
    using type = int;
    static constexpr const char *word = "int";
    // A plain value, so there is nothing to free. A function that fails with -1 still has that -1
    // put into the reply, next to its error if it set one.
    static void set(json_t *o, int r) { bramix_set_int_to_ret_object(o, r); }
};

struct RInt64 {
    using type = gint64;
    static constexpr const char *word = "int64";
    // Shares the setter with RInt. The separate kind exists for the 64-bit C return type and for
    // its own word in the signature.
    static void set(json_t *o, gint64 r) { bramix_set_int_to_ret_object(o, r); }
};

// The result type is char * and not const char *, because the string changes hands. A function
// must return one it has allocated, never a literal or text that belongs to a record.
struct RStr {
    using type = char *;
    static constexpr const char *word = "string";
    static void set(json_t *o, char *r) { bramix_set_string_to_ret_object(o, r); }
};

// For one GObject. The function gives up its reference when it returns, and NULL stands for no
// object.
struct RObj {
    using type = GObject *;
    static constexpr const char *word = "object";
    static void set(json_t *o, GObject *r) { bramix_set_object_to_ret_object(o, r); }
};

// For a list of GObjects. Both the list and its objects pass to the setter, so a function must not
// keep or free either. An empty list is NULL, as everywhere in GLib.
struct RList {
    using type = GList *;
    static constexpr const char *word = "objlist";
    static void set(json_t *o, GList *r) { bramix_set_objlist_to_ret_object(o, r); }
};

// For a ready JSON value, which is put into the reply without a conversion from a GObject.
struct RJson {
    using type = json_t *;
    static constexpr const char *word = "json";
    static void set(json_t *o, json_t *r) { bramix_set_json_to_ret_object(o, r); }
};

// Ties a C function type to a reader for each argument and a setter for the result. Fn is built
// from the same kinds as the signature, so Marshal<RInt, Str, Int> calls an int (*)(const char *,
// int, GError **) and has the signature of an int result with a string and an int argument.
template <typename R, typename... A> struct Marshal {
    using Fn = typename R::type (*)(typename A::type..., GError **);

    // Matches BramixMarshalFunc, which knows the function as an untyped pointer. The cast back to
    // Fn is valid only for a function of exactly that type. rpc_function checks this when the
    // function is registered, and the signature then leads to the marshal of the same kinds.
    static gchar *run(void *func, json_t *params, gsize *len)
    {
        return call(reinterpret_cast<Fn>(func), params, len, std::index_sequence_for<A...>{});
    }

    // Computed from the kinds' words at each call. The count goes first because the words follow
    // as variable arguments, and it is 0 when there are none.
    static const char *signature()
    {
        return bramix_compute_signature(R::word, static_cast<int>(sizeof...(A)), A::word...);
    }

private:
    // The index pack gives each argument its position, as a pack of types alone carries no
    // numbers. With no arguments the pack is empty and params goes unread, hence the maybe_unused.
    template <size_t... I>
    static gchar *call(Fn fn, [[maybe_unused]] json_t *params, gsize *len,
                       std::index_sequence<I...>)
    {
        // GLib requires the error location to hold NULL before a function sets an error into it.
        GError *error = nullptr;
        // I + 1 skips the function name in element 0: for ["nimbrel_set_config_int", "k", 5] the
        // Str reads element 1 and the Int element 2. C++ leaves the order of the reads open, which
        // does no harm since each one uses its own index.
        typename R::type ret = fn(A::read(params, I + 1)..., &error);
        json_t *object = json_object();
        // Runs on failure too, so every setter has to accept what a failing function returns, such
        // as NULL or -1. The error joins the reply in the next step.
        R::set(object, ret);
        return bramix_marshal_set_ret_common(object, len, error);
    }
};

// One row of the family. The name is there for nimbrel_rpc_marshal_family; registration uses just
// the signature and the marshal.
struct MarshalEntry {
    const char *name;
    BramixMarshalFunc marshal;
    // A function and not a string, because the text is computed at run time. The table itself can
    // then hold nothing but constants.
    const char *(*signature)();
};

/* The family: every signature the interface registers, those its functions
 * use first. */
#define NIMBREL_MARSHALS(X)                                                                        \
    X(marshal_int__void, RInt)                                                                     \
    X(marshal_int__int, RInt, Int)                                                                 \
    X(marshal_int__string, RInt, Str)                                                              \
    X(marshal_int__string_int, RInt, Str, Int)                                                     \
    X(marshal_int__string_string, RInt, Str, Str)                                                  \
    X(marshal_int__string_string_string, RInt, Str, Str, Str)                                      \
    X(marshal_string__int, RStr, Int)                                                              \
    X(marshal_string__string, RStr, Str)                                                           \
    X(marshal_string__string_string, RStr, Str, Str)                                               \
    X(marshal_string__string_string_int, RStr, Str, Str, Int)                                      \
    X(marshal_string__string_int_string_string_string_string_string_string_string_int_string,      \
      RStr, Str, Int, Str, Str, Str, Str, Str, Str, Str, Int, Str)                                 \
    X(marshal_objlist__void, RList)                                                                \
    X(marshal_objlist__int_int, RList, Int, Int)                                                   \
    X(marshal_objlist__string_string_string_int, RList, Str, Str, Str, Int)                        \
    X(marshal_object__string, RObj, Str)                                                           \
    X(marshal_object__int_string_string_string_string, RObj, Int, Str, Str, Str, Str)              \
    X(marshal_json__void, RJson)                                                                   \
    X(marshal_int__int_int, RInt, Int, Int)                                                        \
    X(marshal_int__int_string, RInt, Int, Str)                                                     \
    X(marshal_int__int_string_int, RInt, Int, Str, Int)                                            \
    X(marshal_int__int_string_string, RInt, Int, Str, Str)                                         \
    X(marshal_int__int_string_int_int, RInt, Int, Str, Int, Int)                                   \
    X(marshal_int__int_int_string_string, RInt, Int, Int, Str, Str)                                \
    X(marshal_int__string_int_int, RInt, Str, Int, Int)                                            \
    X(marshal_int__string_int_string, RInt, Str, Int, Str)                                         \
    X(marshal_int__string_int_string_string, RInt, Str, Int, Str, Str)                             \
    X(marshal_int__string_int_int_string_string, RInt, Str, Int, Int, Str, Str)                    \
    X(marshal_int__string_string_int_int, RInt, Str, Str, Int, Int)                                \
    X(marshal_int__string_string_string_int, RInt, Str, Str, Str, Int)                             \
    X(marshal_int__string_string_string_int_string, RInt, Str, Str, Str, Int, Str)                 \
    X(marshal_int__string_string_string_string, RInt, Str, Str, Str, Str)                          \
    X(marshal_int__string_string_string_string_string, RInt, Str, Str, Str, Str, Str)              \
    X(marshal_int__string_string_string_string_string_string, RInt, Str, Str, Str, Str, Str, Str)  \
    X(marshal_int__string_string_string_int_string_string, RInt, Str, Str, Str, Int, Str, Str)     \
    X(marshal_int__string_string_string_string_string_string_string, RInt, Str, Str, Str, Str,     \
      Str, Str, Str)                                                                               \
    X(marshal_int__string_int64, RInt, Str, Int64)                                                 \
    X(marshal_int__int_int64, RInt, Int, Int64)                                                    \
    X(marshal_int__int_string_int64, RInt, Int, Str, Int64)                                        \
    X(marshal_int64__void, RInt64)                                                                 \
    X(marshal_int64__string, RInt64, Str)                                                          \
    X(marshal_int64__int, RInt64, Int)                                                             \
    X(marshal_int64__int_string, RInt64, Int, Str)                                                 \
    X(marshal_int64__string_int_string, RInt64, Str, Int, Str)                                     \
    X(marshal_string__void, RStr)                                                                  \
    X(marshal_string__int_int, RStr, Int, Int)                                                     \
    X(marshal_string__int_string, RStr, Int, Str)                                                  \
    X(marshal_string__int_int_string, RStr, Int, Int, Str)                                         \
    X(marshal_string__string_int, RStr, Str, Int)                                                  \
    X(marshal_string__string_int_int, RStr, Str, Int, Int)                                         \
    X(marshal_string__string_string_int_int, RStr, Str, Str, Int, Int)                             \
    X(marshal_string__string_string_string, RStr, Str, Str, Str)                                   \
    X(marshal_string__string_string_string_string, RStr, Str, Str, Str, Str)                       \
    X(marshal_string__string_string_string_string_int, RStr, Str, Str, Str, Str, Int)              \
    X(marshal_string__string_string_string_string_string, RStr, Str, Str, Str, Str, Str)           \
    X(marshal_string__string_string_string_string_string_int, RStr, Str, Str, Str, Str, Str, Int)  \
    X(marshal_string__string_string_string_string_string_string_int, RStr, Str, Str, Str, Str,     \
      Str, Str, Int)                                                                               \
    X(marshal_string__string_string_string_string_string_string_int_int, RStr, Str, Str, Str, Str, \
      Str, Str, Int, Int)                                                                          \
    X(marshal_string__string_string_string_string_string_string, RStr, Str, Str, Str, Str, Str,    \
      Str)                                                                                         \
    X(marshal_string__string_string_string_string_string_string_int64, RStr, Str, Str, Str, Str,   \
      Str, Str, Int64)                                                                             \
    X(marshal_string__string_string_string_string_string_string_int64_int, RStr, Str, Str, Str,    \
      Str, Str, Str, Int64, Int)                                                                   \
    X(marshal_string__string_string_string_string_string_string_string, RStr, Str, Str, Str, Str,  \
      Str, Str, Str)                                                                               \
    X(marshal_string__string_string_string_string_string_string_string_int64, RStr, Str, Str, Str, \
      Str, Str, Str, Str, Int64)                                                                   \
    X(marshal_string__string_string_string_string_string_string_string_string_string, RStr, Str,   \
      Str, Str, Str, Str, Str, Str, Str, Str)                                                      \
    X(marshal_string__string_int_string_int_int, RStr, Str, Int, Str, Int, Int)                    \
    X(marshal_string__string_int_string_string_string, RStr, Str, Int, Str, Str, Str)              \
    X(marshal_objlist__int, RList, Int)                                                            \
    X(marshal_objlist__int_string, RList, Int, Str)                                                \
    X(marshal_objlist__int_int_int, RList, Int, Int, Int)                                          \
    X(marshal_objlist__string, RList, Str)                                                         \
    X(marshal_objlist__string_int, RList, Str, Int)                                                \
    X(marshal_objlist__string_int_int, RList, Str, Int, Int)                                       \
    X(marshal_objlist__string_int_string, RList, Str, Int, Str)                                    \
    X(marshal_objlist__string_string, RList, Str, Str)                                             \
    X(marshal_objlist__string_string_string, RList, Str, Str, Str)                                 \
    X(marshal_objlist__string_string_int, RList, Str, Str, Int)                                    \
    X(marshal_objlist__string_string_int_int, RList, Str, Str, Int, Int)                           \
    X(marshal_objlist__string_string_int_int_int, RList, Str, Str, Int, Int, Int)                  \
    X(marshal_objlist__int_string_string_int_int, RList, Int, Str, Str, Int, Int)                  \
    X(marshal_objlist__string_int_string_string_string, RList, Str, Int, Str, Str, Str)            \
    X(marshal_objlist__string_int_string_int_int, RList, Str, Int, Str, Int, Int)                  \
    X(marshal_objlist__string_int_string_string_int, RList, Str, Int, Str, Str, Int)               \
    X(marshal_objlist__string_string_string_string_int_int, RList, Str, Str, Str, Str, Int, Int)   \
    X(marshal_object__int, RObj, Int)                                                              \
    X(marshal_object__string_string, RObj, Str, Str)                                               \
    X(marshal_object__string_string_string, RObj, Str, Str, Str)                                   \
    X(marshal_object__string_int_string, RObj, Str, Int, Str)                                      \
    X(marshal_object__int_string_string, RObj, Int, Str, Str)                                      \
    X(marshal_object__string_string_string_string_string_string_string_int_int, RObj, Str, Str,    \
      Str, Str, Str, Str, Str, Int, Int)                                                           \
    X(marshal_object__string_string_string_string_string_string_int_string_int_int, RObj, Str,     \
      Str, Str, Str, Str, Str, Int, Str, Int, Int)

// Makes a named function out of one row of the list. The name is free text to the compiler and the
// kinds after it decide what the marshal does. They are taken as variable macro arguments, since a
// row can have any number of them.
#define NIMBREL_DEFINE_MARSHAL(name, ...)                                                          \
    gchar *name(void *func, json_t *params, gsize *len)                                            \
    {                                                                                              \
        return Marshal<__VA_ARGS__>::run(func, params, len);                                       \
    }
// Makes the table row for the same marshal. #name turns the identifier into its text, so the
// listed name and the function cannot drift apart.
#define NIMBREL_MARSHAL_ENTRY(name, ...) {#name, name, Marshal<__VA_ARGS__>::signature},

// The list is expanded twice, here into functions and below into table rows. A new row in
// NIMBREL_MARSHALS therefore needs no other edit.
NIMBREL_MARSHALS(NIMBREL_DEFINE_MARSHAL)

const MarshalEntry marshal_family[] = {NIMBREL_MARSHALS(NIMBREL_MARSHAL_ENTRY)};

/* ---- the RPC functions */

struct RpcFunction {
    // The service that offers the function: NIMBREL_RPC_SERVICE or NIMBREL_THREADED_RPC_SERVICE.
    const char *service;
    // Untyped, so that functions of different types fit one table. The type is not lost: the
    // signature beside it selects the marshal that casts the pointer back.
    void *func;
    // The name a client calls. It is part of the interface, so renaming the C function must not
    // change it.
    const char *name;
    const char *(*signature)();
};

/* Compiles only when `func` has the C type that the kinds call it through. */
template <typename R, typename... A>
RpcFunction rpc_function(const char *service, typename Marshal<R, A...>::Fn func, const char *name)
{
    // The kinds have to be written out at each call, because the parameter type depends on them
    // and cannot be used to deduce them. A function returning int that is listed under RStr, or
    // one with a parameter too many, stops the build here.
    return RpcFunction{service, reinterpret_cast<void *>(func), name, Marshal<R, A...>::signature};
}

/* The interface in its order of registration: every function on
 * "nimbrel-rpcserver" but the commit diff, which alone is on
 * "nimbrel-threaded-rpcserver". "gen_default_worktree" is the one name that
 * differs from its function's. */
std::vector<RpcFunction> rpc_functions()
{
    // Shortens the rows below, nearly all of which name this service.
    const char *const S = NIMBREL_RPC_SERVICE;
    // To add a function, give its row the kinds of its C parameters without the final GError **.
    // The compiler checks those against the function, but not that NIMBREL_MARSHALS has a row with
    // the same kinds. A new combination has to be added there as well, or no marshal is registered
    // under its signature.
    return {
        rpc_function<RStr, Int>(S, nimbrel_sync_error_id_to_str, "nimbrel_sync_error_id_to_str"),
        rpc_function<RInt, Str, Int>(S, nimbrel_add_del_confirmation,
                                     "nimbrel_add_del_confirmation"),
        rpc_function<RStr, Str>(S, nimbrel_get_config, "nimbrel_get_config"),
        rpc_function<RInt, Str, Str>(S, nimbrel_set_config, "nimbrel_set_config"),
        rpc_function<RInt, Str>(S, nimbrel_get_config_int, "nimbrel_get_config_int"),
        rpc_function<RInt, Str, Int>(S, nimbrel_set_config_int, "nimbrel_set_config_int"),
        rpc_function<RInt, Int>(S, nimbrel_set_upload_rate_limit, "nimbrel_set_upload_rate_limit"),
        rpc_function<RInt, Int>(S, nimbrel_set_download_rate_limit,
                                "nimbrel_set_download_rate_limit"),
        rpc_function<RInt, Str, Str>(S, nimbrel_unsync_repos_by_account,
                                     "nimbrel_unsync_repos_by_account"),
        rpc_function<RInt, Str, Str>(S, nimbrel_remove_repo_tokens_by_account,
                                     "nimbrel_remove_repo_tokens_by_account"),
        rpc_function<RInt, Str, Str>(S, nimbrel_set_repo_token, "nimbrel_set_repo_token"),
        rpc_function<RInt>(S, nimbrel_get_upload_rate, "nimbrel_get_upload_rate"),
        rpc_function<RInt>(S, nimbrel_get_download_rate, "nimbrel_get_download_rate"),
        rpc_function<RInt, Str>(S, nimbrel_destroy_repo, "nimbrel_destroy_repo"),
        rpc_function<RInt, Str, Str, Str>(S, nimbrel_set_repo_property,
                                          "nimbrel_set_repo_property"),
        rpc_function<RStr, Str, Str>(S, nimbrel_get_repo_property, "nimbrel_get_repo_property"),
        rpc_function<RInt, Str, Str>(S, nimbrel_update_repos_server_host,
                                     "nimbrel_update_repos_server_host"),
        rpc_function<RInt>(S, nimbrel_disable_auto_sync, "nimbrel_disable_auto_sync"),
        rpc_function<RInt>(S, nimbrel_enable_auto_sync, "nimbrel_enable_auto_sync"),
        rpc_function<RInt>(S, nimbrel_is_auto_sync_enabled, "nimbrel_is_auto_sync_enabled"),
        rpc_function<RStr, Str, Str>(S, nimbrel_gen_default_worktree, "gen_default_worktree"),
        rpc_function<RInt, Str>(S, nimbrel_check_path_for_clone, "nimbrel_check_path_for_clone"),
        rpc_function<RStr, Str, Int, Str, Str, Str, Str, Str, Str, Str, Int, Str>(S, nimbrel_clone,
                                                                                  "nimbrel_clone"),
        rpc_function<RStr, Str, Int, Str, Str, Str, Str, Str, Str, Str, Int, Str>(
            S, nimbrel_download, "nimbrel_download"),
        rpc_function<RInt, Str>(S, nimbrel_cancel_clone_task, "nimbrel_cancel_clone_task"),
        rpc_function<RInt, Str>(S, nimbrel_remove_clone_task, "nimbrel_remove_clone_task"),
        rpc_function<RList>(S, nimbrel_get_clone_tasks, "nimbrel_get_clone_tasks"),
        rpc_function<RInt, Str, Str>(S, nimbrel_sync, "nimbrel_sync"),
        rpc_function<RList, Int, Int>(S, nimbrel_get_repo_list, "nimbrel_get_repo_list"),
        rpc_function<RObj, Str>(S, nimbrel_get_repo, "nimbrel_get_repo"),
        rpc_function<RObj, Str>(S, nimbrel_get_repo_sync_task, "nimbrel_get_repo_sync_task"),
        rpc_function<RObj, Str>(S, nimbrel_find_transfer_task, "nimbrel_find_transfer_task"),
        rpc_function<RStr, Str, Str, Int>(S, nimbrel_get_path_sync_status,
                                          "nimbrel_get_path_sync_status"),
        rpc_function<RInt, Str, Str>(S, nimbrel_mark_file_locked, "nimbrel_mark_file_locked"),
        rpc_function<RInt, Str, Str>(S, nimbrel_mark_file_unlocked, "nimbrel_mark_file_unlocked"),
        rpc_function<RObj, Int, Str, Str, Str, Str>(S, nimbrel_generate_magic_and_random_key,
                                                    "nimbrel_generate_magic_and_random_key"),
        rpc_function<RStr, Str, Str>(S, nimbrel_get_server_property, "nimbrel_get_server_property"),
        rpc_function<RInt, Str, Str, Str>(S, nimbrel_set_server_property,
                                          "nimbrel_set_server_property"),
        rpc_function<RList, Int, Int>(S, nimbrel_get_file_sync_errors,
                                      "nimbrel_get_file_sync_errors"),
        rpc_function<RInt, Int>(S, nimbrel_del_file_sync_error_by_id,
                                "nimbrel_del_file_sync_error_by_id"),
        rpc_function<RJson>(S, nimbrel_get_sync_notification, "nimbrel_get_sync_notification"),
        rpc_function<RInt>(S, nimbrel_shutdown, "nimbrel_shutdown"),
        rpc_function<RList, Str, Str, Str, Int>(NIMBREL_THREADED_RPC_SERVICE, nimbrel_diff,
                                                "nimbrel_diff"),
    };
}

} // namespace

// Passed to bramix_server_init as a callback. It registers the whole family, including signatures
// that no function in the table uses at present.
void register_marshals(void)
{
    // The name is left out on purpose: a marshal is found by its signature, which is how a
    // function registered with the same kinds gets to it.
    for (const MarshalEntry &m : marshal_family)
        bramix_server_register_marshal(m.signature(), m.marshal);
}

// Sets up the server in the order of its dependencies: marshals, then the two services, then the
// functions, which refer to a service by name and to a marshal by signature.
void nimbrel_rpc_service_register(void)
{
    bramix_server_init(register_marshals);
    bramix_create_service(NIMBREL_RPC_SERVICE);
    bramix_create_service(NIMBREL_THREADED_RPC_SERVICE);
    // The temporary vector lives until the loop ends. What is taken from it, function addresses
    // and literal names, stays valid for the life of the process.
    for (const RpcFunction &f : rpc_functions())
        bramix_server_register_function(f.service, f.func, f.name, f.signature());
}

// Lists the family by name and signature without registering anything, so it can be called before
// or without nimbrel_rpc_service_register. The array belongs to this function and must not be
// freed.
const NimbrelMarshalInfo *nimbrel_rpc_marshal_family(guint *n)
{
    // Static, so that the returned pointer stays valid after the call. Nothing may be appended
    // once the list is filled, as growth could move the array under a caller that still reads it.
    static std::vector<NimbrelMarshalInfo> family;
    static std::once_flag once;
    // Several threads may ask first at the same time. One fills the list while the others wait, so
    // none sees it half filled or filled twice.
    std::call_once(once, [] {
        for (const MarshalEntry &m : marshal_family)
            family.push_back(NimbrelMarshalInfo{m.name, m.signature()});
    });
    // The count is optional; a caller that passes NULL gets just the array.
    if (n)
        *n = static_cast<guint>(family.size());
    return family.data();
}

/* ---- settings ---- */

/* A key is never NULL: SQLite would store a NULL key as a row of its own. */
static bool check_key(const char *key, GError **error)
{
    if (key)
        return true;
    g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "Argument should not be null");
    return false;
}

// The string goes to the reply, which takes it over, so the session has to hand out one that the
// caller owns.
char *nimbrel_get_config(const char *key, GError **error)
{
    if (!check_key(key, error))
        return NULL;
    return nimbrel_session_config_get_string(nimbrel, key);
}

// Only the key is checked; the value goes on as it came, NULL included. The session's result is
// returned unchanged and no error is set for it here.
int nimbrel_set_config(const char *key, const char *value, GError **error)
{
    if (!check_key(key, error))
        return -1;
    return nimbrel_session_config_set_string(nimbrel, key, value);
}

// The number alone cannot show whether the key exists, because a stored -1 looks like the failure
// value. A client has to look at the error: a stored -1 comes back without one, a missing key with
// NIMBREL_ERR_CONFIG_NOT_EXISTS.
int nimbrel_get_config_int(const char *key, GError **error)
{
    if (!check_key(key, error))
        return -1;
    gboolean exists = FALSE;
    int value = nimbrel_session_config_get_int(nimbrel, key, &exists);
    // Checked apart from the value, since the session has to return some number for a missing key
    // as well.
    if (!exists) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_CONFIG_NOT_EXISTS, "Config not exists");
        return -1;
    }
    return value;
}

int nimbrel_set_config_int(const char *key, int value, GError **error)
{
    if (!check_key(key, error))
        return -1;
    return nimbrel_session_config_set_int(nimbrel, key, value);
}

/* ---- sync errors and notifications ---- */

char *nimbrel_sync_error_id_to_str(int error_id, GError **error)
{
    /* The id comes from the client: an unknown one is not a bug of ours. */
    if (error_id < 0 || error_id >= N_SYNC_ERROR_ID)
        return g_strdup("Unknown error");
    // Copied because the reply takes ownership of the string, while the text of an error id is
    // shared. The check above leaves ids from 0 to N_SYNC_ERROR_ID - 1.
    return g_strdup(sync_error_id_to_str(error_id));
}

// Takes the message off the queue, so each is delivered to one call and a client has to keep what
// it receives. Clients poll this for messages such as "sync.error".
json_t *nimbrel_get_sync_notification(GError **error)
{
    return nimb_mq_manager_pop_message(nimbrel->mq_mgr);
}

/* ---- library and server properties ---- */

/* A reference to the library's record, or NULL with "Can't find Repo". */
static RepoRef find_repo(const char *repo_id, GError **error)
{
    // RepoRef gives the reference back when the last holder leaves scope, on the error paths as
    // well.
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    // The id is printed into the message, so callers must have ruled out NULL first. They do this
    // with rpc_check_args, placed before the call.
    if (!repo)
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_REPO_NOT_FOUND, "Can't find Repo %s",
                    repo_id);
    return repo;
}

// Here the library is looked up just to tell an unknown id from a property that is not set. The
// reference is dropped at once and the property is read by id.
char *nimbrel_get_repo_property(const char *repo_id, const char *key, GError **error)
{
    if (!rpc_check_args({repo_id, key}, "Arguments should not be empty", error) ||
        !find_repo(repo_id, error))
        return NULL;
    return nimb_repo_manager_get_repo_property(nimbrel->repo_mgr, repo_id, key);
}

// A NULL value is refused along with a NULL id or key, so a property cannot be cleared by sending
// no value.
int nimbrel_set_repo_property(const char *repo_id, const char *key, const char *value,
                              GError **error)
{
    if (!rpc_check_args({repo_id, key, value}, "Arguments should not be empty", error) ||
        !find_repo(repo_id, error))
        return -1;
    // An unknown library was reported above with its own code. A failure here lies in storing the
    // value and is given as an internal error, so a client can tell the two apart.
    if (nimb_repo_manager_set_repo_property(nimbrel->repo_mgr, repo_id, key, value) < 0) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Failed to set key for repo %s",
                    repo_id);
        return -1;
    }
    return 0;
}

int nimbrel_set_repo_token(const char *repo_id, const char *token, GError **error)
{
    if (!rpc_check_args({repo_id, token}, "Arguments should not be empty", error))
        return -1;
    // Unlike in the property functions the reference is kept in a variable, because the manager is
    // given the record itself and it must stay alive for the whole call.
    RepoRef repo = find_repo(repo_id, error);
    if (!repo)
        return -1;
    if (nimb_repo_manager_set_repo_token(nimbrel->repo_mgr, repo.get(), token) < 0) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_INTERNAL, "Failed to set token for repo %s",
                    repo_id);
        return -1;
    }
    return 0;
}

// Both URLs go to the manager as the client wrote them; unlike the per-account functions, this one
// does not bring them into canonical form first.
int nimbrel_update_repos_server_host(const char *old_server_url, const char *new_server_url,
                                     GError **error)
{
    if (!rpc_check_args({old_server_url, new_server_url}, "Argument should not be null", error))
        return -1;
    return nimb_repo_manager_update_repos_server_host(nimbrel->repo_mgr, old_server_url,
                                                      new_server_url);
}

/* The client's record of a library, or NULL when the library has no head
 * yet (an unfinished clone), its folder is invalid and such folders are not
 * allowed, or its head commit cannot be read. */
static NimbrelRepo *convert_repo(NimbRepo *repo)
{
    // Holds the branch for the whole function, since its commit id is needed both to read the
    // commit and to fill the record. The deleter releases it on each early return.
    std::unique_ptr<NimbBranch, void (*)(NimbBranch *)> head(nimb_repo_get_head(repo),
                                                             nimb_branch_unref);
    if (!head)
        return NULL;
    // The setting is read at each call, so a change shows in the next list without a restart. The
    // test comes before the commit is read, which saves that work for a library that will not be
    // shown.
    if (repo->worktree_invalid && !nimbrel_session_config_get_allow_invalid_worktree(nimbrel))
        return NULL;
    // A commit is found by library, format version and commit id together. The reference obtained
    // here is released by hand at the end, so a new early return below has to release it too.
    NimbCommit *commit = nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo->id,
                                                        repo->version, head->commit_id);
    // The one refusal that is logged. A missing head or an invalid folder can be a normal state,
    // while a head whose commit cannot be read cannot.
    if (!commit) {
        nimb_warning("Failed to get head commit of repo %s.\n", repo->id);
        return NULL;
    }
    // The getters hand out strings that the caller must free. GStr does that at the end, so the
    // texts are valid for all the setters below.
    GStr name(nimb_repo_get_name(repo));
    GStr desc(nimb_repo_get_desc(repo));
    GStr magic(nimb_repo_get_magic(repo));
    GStr worktree(nimb_repo_get_worktree(repo));

    NimbrelRepo *r = nimbrel_repo_new();
    // Several values are stored under two property names: the id, the name, the description and
    // the modification time. A client may read either one, so a change to one has to be made to
    // its partner too.
    nimbrel_repo_set_id(r, repo->id);
    nimbrel_repo_set_repo_id(r, repo->id);
    nimbrel_repo_set_name(r, name.get());
    nimbrel_repo_set_repo_name(r, name.get());
    nimbrel_repo_set_desc(r, desc.get());
    nimbrel_repo_set_repo_desc(r, desc.get());
    nimbrel_repo_set_encrypted(r, repo->encrypted);
    nimbrel_repo_set_magic(r, magic.get());
    nimbrel_repo_set_enc_version(r, repo->enc_version);
    nimbrel_repo_set_head_cmmt_id(r, head->commit_id);
    // The root and the modification time come from the head commit and not from the library's
    // record. They describe the last committed state, not unsaved changes in the folder.
    nimbrel_repo_set_root(r, commit->root_id);
    nimbrel_repo_set_version(r, repo->version);
    nimbrel_repo_set_last_modify(r, (int) commit->ctime);
    nimbrel_repo_set_last_modified(r, (int) commit->ctime);
    nimbrel_repo_set_worktree(r, worktree.get());
    nimbrel_repo_set_worktree_invalid(r, repo->worktree_invalid);
    nimbrel_repo_set_last_sync_time(r, repo->last_sync_time);
    nimbrel_repo_set_auto_sync(r, repo->auto_sync);
    // Released only after the last use of root_id and ctime, which belong to the commit.
    nimb_commit_unref(commit);
    return r;
}

// Builds the client's records from the manager's list. Each is built by prepending, which takes
// constant time where appending would walk the list, and the final reversal restores the manager's
// order.
GList *nimbrel_get_repo_list(int start, int limit, GError **error)
{
    GList *repos = nimb_repo_manager_get_repo_list(nimbrel->repo_mgr);
    GList *ret = NULL;
    for (GList *p = repos; p; p = p->next) {
        /* A library that cannot be shown (an unfinished clone, say) is left
         * out rather than hiding every other library. */
        NimbrelRepo *r = convert_repo(static_cast<NimbRepo *>(p->data));
        if (r)
            ret = g_list_prepend(ret, r);
    }
    // The converted records hold their own values by now, so the references to the libraries can
    // go.
    nimb_repo_list_free(repos);
    return g_list_reverse(ret);
}

// NULL has two meanings here. With an error the id was missing or malformed; without one the
// library is unknown or convert_repo refused to show it. A client should take the second case as
// "nothing to show" and not as a failed call.
GObject *nimbrel_get_repo(const char *repo_id, GError **error)
{
    if (!rpc_check_args({repo_id}, "Argument should not be null", error))
        return NULL;
    if (!rpc_check_repo_id(repo_id, error))
        return NULL;
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo)
        return NULL;
    // GLib's cast lets NULL through, so a refusal by convert_repo reaches the client as an empty
    // object. The library's reference is held until the record is complete.
    return G_OBJECT(convert_repo(repo.get()));
}

// The URL is part of the lookup and is passed on as given. A client should therefore use the same
// spelling for reading and for writing a property.
char *nimbrel_get_server_property(const char *server_url, const char *key, GError **error)
{
    if (!rpc_check_args({server_url, key}, "Argument should not be null", error))
        return NULL;
    return nimb_repo_manager_get_server_property(nimbrel->repo_mgr, server_url, key);
}

// All three texts are required, and the manager's result is returned without an error being set
// for it.
int nimbrel_set_server_property(const char *server_url, const char *key, const char *value,
                                GError **error)
{
    if (!rpc_check_args({server_url, key, value}, "Argument should not be null", error))
        return -1;
    return nimb_repo_manager_set_server_property(nimbrel->repo_mgr, server_url, key, value);
}

/* ---- file locks ---- */

/* The path as the client gives it, less one leading and one trailing "/";
 * NULL with 503 "Invalid path" when nothing is left. */
static char *lock_path_arg(const char *path, GError **error)
{
    // Paths inside a library are kept without a leading "/": "/docs/a.txt" becomes "docs/a.txt".
    // The path is read here without a NULL check, which the callers must have made.
    if (*path == '/')
        path++;
    // Catches both "" and "/", which would name the library itself and not a file. It also ensures
    // a length of at least 1 for the index len - 1 below.
    if (*path == '\0') {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "Invalid path");
        return NULL;
    }
    char *p = g_strdup(path);
    size_t len = strlen(p);
    // "docs/" and "docs" have to end as the same text, because a lock set under one spelling must
    // be found under the other. The copy is changed and not the argument, which belongs to the
    // JSON array.
    if (p[len - 1] == '/')
        p[len - 1] = '\0';
    return p;
}

// Marks the file as locked by the local user. It has to bring the path into the same form as
// nimbrel_mark_file_unlocked does, so both use lock_path_arg and a change to the form belongs
// there.
int nimbrel_mark_file_locked(const char *repo_id, const char *path, GError **error)
{
    if (!rpc_check_args({repo_id, path}, "Argument should not be null", error))
        return -1;
    // g_autofree releases the copy at each return, so the lock manager gets it for the length of
    // the call.
    g_autofree char *p = lock_path_arg(path, error);
    if (!p)
        return -1;
    return nimb_filelock_manager_mark_file_locked(nimbrel->filelock_mgr, repo_id, p, LOCKED_BY_ME);
}

// The counterpart of nimbrel_mark_file_locked, with the same checks in the same order. The NULL
// check must come first because lock_path_arg reads the path.
int nimbrel_mark_file_unlocked(const char *repo_id, const char *path, GError **error)
{
    if (!rpc_check_args({repo_id, path}, "Argument should not be null", error))
        return -1;
    g_autofree char *p = lock_path_arg(path, error);
    if (!p)
        return -1;
    return nimb_filelock_manager_mark_file_unlocked(nimbrel->filelock_mgr, repo_id, p);
}

/* ---- file sync errors ---- */

GList *nimbrel_get_file_sync_errors(int offset, int limit, GError **error)
{
    // Offset and limit page through the stored errors, newest first. An error recorded between two
    // calls moves the later pages by one, so a client may see an entry twice.
    return nimb_repo_manager_get_file_sync_errors(nimbrel->repo_mgr, offset, limit);
}

int nimbrel_del_file_sync_error_by_id(int id, GError **error)
{
    // The id is that of a stored error record, not an error code as nimbrel_sync_error_id_to_str
    // takes.
    return nimb_repo_manager_del_file_sync_error_by_id(nimbrel->repo_mgr, id);
}

// Does not return, so the marshal never gets to build a reply. The client has to take the closed
// connection as the answer.
int nimbrel_shutdown(GError **error)
{
    nimb_warning("Got an exit command. Now exiting\n");
    /* At once: no manager is stopped and no destructor of static state runs
     * while RPC threads may still use it. The log line is already flushed. */
    _exit(0);
}

/* ---- commit diff (threaded service) ---- */

static const char *diff_status_word(char status)
{
    // The words are part of the interface with the client, which compares them as text. Files and
    // folders have separate words for adding and deleting.
    switch (status) {
    case DIFF_STATUS_ADDED:
        return "add";
    case DIFF_STATUS_DIR_ADDED:
        return "newdir";
    case DIFF_STATUS_DIR_DELETED:
        return "deldir";
    case DIFF_STATUS_DELETED:
        return "del";
    case DIFF_STATUS_MODIFIED:
        return "mod";
    case DIFF_STATUS_RENAMED:
        return "mov";
    // The caller leaves the status of such an entry unset but still lists the entry.
    default:
        return NULL;
    }
}

// Checks its arguments from cheap to costly, form before lookup, then turns the diff entries into
// objects for the client. The ids are checked first because they are used to find stored objects.
GList *nimbrel_diff(const char *repo_id, const char *old_commit_id, const char *new_commit_id,
                    int fold_dir_diff, GError **error)
{
    if (!rpc_check_args({repo_id, old_commit_id, new_commit_id}, "Argument should not be null",
                        error))
        return NULL;
    if (!rpc_check_repo_id(repo_id, error))
        return NULL;
    // The old id may be empty and is then passed on as such, while the new one must always be
    // valid. So "" with a valid new id passes, but a malformed old id or an empty new one is
    // refused.
    if ((*old_commit_id && !is_object_id_valid(old_commit_id)) ||
        !is_object_id_valid(new_commit_id)) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "Invalid commit id");
        return NULL;
    }
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo) {
        g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "No such repository");
        return NULL;
    }
    // Failure is told by this text and not by the returned list, because two equal commits also
    // give NULL, the empty list. It must start as NULL for the test below to work.
    const char *err = NULL;
    GList *diffs = nimb_repo_diff(repo.get(), old_commit_id, new_commit_id, fold_dir_diff, &err);
    if (err) {
        // The text goes through "%s" so that a percent sign in it is not taken as a format. The
        // code is a plain -1, so a client can tell the cause only from the message.
        g_set_error(error, NIMBREL_DOMAIN, -1, "%s", err);
        return NULL;
    }
    GList *ret = NULL;
    for (GList *p = diffs; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        auto *entry = nimbrel_diff_entry_new();
        // Looked up once and tested, so that NULL is not handed to the setter for a status without
        // a word.
        const char *word = diff_status_word(de->status);
        if (word)
            nimbrel_diff_entry_set_status(entry, word);
        nimbrel_diff_entry_set_name(entry, de->name);
        // Set for every entry and not just for renames; a client has to go by the status to know
        // whether the new name matters.
        nimbrel_diff_entry_set_new_name(entry, de->new_name);
        ret = g_list_prepend(ret, entry);
    }
    // Frees the entries together with the list. This has to wait until the loop is done, since the
    // names are read from them.
    g_list_free_full(diffs, (GDestroyNotify) diff_entry_free);
    // Undoes the reversal caused by prepending, so the client sees the entries in the order the
    // diff gave them.
    return g_list_reverse(ret);
}
