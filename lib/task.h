/* RPC record types of transfers: NimbrelTask (a running upload or download)
 * and NimbrelCloneTask (a library being created locally). Names, kinds and
 * defaults are the wire contract with the client and must not change.
 * A record has one owner (g_object_unref frees it); string getters return the
 * record's own copy. Types may be used from any thread; a record from one at
 * a time. */
#ifndef NIMBREL_TASK_H
#define NIMBREL_TASK_H

#include "rpc-record.h"

/* Properties in installation order: (C name, property name, kind). */
#define NIMBREL_TASK_PROPERTIES(P, prefix, Type)                                                   \
    P(prefix, Type, ttype, "ttype", STRING)                                                        \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, state, "state", STRING)                                                        \
    P(prefix, Type, rt_state, "rt-state", STRING)                                                  \
    P(prefix, Type, block_total, "block-total", INT64)                                             \
    P(prefix, Type, block_done, "block-done", INT64)                                               \
    P(prefix, Type, fs_objects_total, "fs-objects-total", INT)                                     \
    P(prefix, Type, fs_objects_done, "fs-objects-done", INT)                                       \
    P(prefix, Type, rate, "rate", INT)

#define NIMBREL_CLONE_TASK_PROPERTIES(P, prefix, Type)                                             \
    P(prefix, Type, state, "state", STRING)                                                        \
    P(prefix, Type, error, "error", INT)                                                           \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, repo_name, "repo-name", STRING)                                                \
    P(prefix, Type, worktree, "worktree", STRING)

#ifdef __cplusplus
extern "C" {
#endif

#define NIMBREL_TYPE_TASK (nimbrel_task_get_type())
#define NIMBREL_TASK(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_TASK, NimbrelTask))
NIMBREL_RECORD_DECLARE(NimbrelTask, nimbrel_task, NIMBREL_TASK_PROPERTIES)

#define NIMBREL_TYPE_CLONE_TASK (nimbrel_clone_task_get_type())
#define NIMBREL_CLONE_TASK(obj)                                                                    \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_CLONE_TASK, NimbrelCloneTask))
NIMBREL_RECORD_DECLARE(NimbrelCloneTask, nimbrel_clone_task, NIMBREL_CLONE_TASK_PROPERTIES)

#ifdef __cplusplus
}
#endif

#endif
