/* Argument checks shared by the files of the daemon's RPC functions: each
 * sets the caller's error (domain "nimbrel", code 503 unless said) the way
 * the client expects it and tells whether the call may go on. Header only;
 * for the RPC threads. */
#ifndef NIMBREL_RPC_ARGS_H
#define NIMBREL_RPC_ARGS_H

#include "nimbrel-error.h"
#include "repo-mgr.h"
#include "utils.h"

#include <glib.h>

#include <initializer_list>

/* False with 503 `message` when any argument is NULL. */
inline bool rpc_check_args(std::initializer_list<const char *> args, const char *message,
                           GError **error)
{
    for (const char *a : args) {
        if (!a) {
            g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "%s", message);
            return false;
        }
    }
    return true;
}

/* False with 503 "Invalid repo id" unless `repo_id` is a UUID text (NULL is
 * not), the form a library id must have before it names anything. */
inline bool rpc_check_repo_id(const char *repo_id, GError **error)
{
    if (is_uuid_valid(repo_id))
        return true;
    g_set_error(error, NIMBREL_DOMAIN, NIMBREL_ERR_BAD_ARGS, "Invalid repo id");
    return false;
}

#endif
