/* What the store layer needs of the program that runs it: the folders of a
 * session, the program's stores for the helpers that take no manager, two
 * settings and whether a library is known. The store layer sees a session
 * only as an opaque handle and asks this table about it.
 * The program hands in one table at start-up, before it creates a session;
 * until then every question gets the empty answer given below. The table is
 * borrowed for the life of the process; any thread may call its functions. */
#ifndef NIMB_STORE_ENV_H
#define NIMB_STORE_ENV_H

#include <glib.h>

struct _NimbrelSession;
struct _NimbFsManager;
struct _NimbCommitManager;
struct _NimbBlockManager;

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _NimbStoreEnv {
    /* The data folder of `session` and the folder in it where new blocks are
     * written first; borrowed, valid as long as the session. Empty: NULL. */
    const char *(*data_dir)(struct _NimbrelSession *session);
    const char *(*tmp_file_dir)(struct _NimbrelSession *session);

    /* The program's file-object, commit and block stores. Empty: NULL. */
    struct _NimbFsManager *(*fs_mgr)(void);
    struct _NimbCommitManager *(*commit_mgr)(void);
    struct _NimbBlockManager *(*block_mgr)(void);

    /* Settings that may change while the program runs, so they are asked at
     * each use. The average block size in bytes, 0 for the default; whether
     * block ids are random instead of content hashes. Empty: 0 and FALSE. */
    int (*block_size)(void);
    gboolean (*disable_block_hash)(void);

    /* The store version of a known library, or -1 when the library is not
     * known. Empty: -1. */
    int (*repo_version)(const char *repo_id);
} NimbStoreEnv;

/* Installs `env` (borrowed for the life of the process; every member set).
 * REQUIRES: no other thread uses the store layer yet. */
void nimb_store_env_set(const NimbStoreEnv *env);

/* The installed table, or the empty one. Never NULL. */
const NimbStoreEnv *nimb_store_env(void);

#ifdef __cplusplus
}
#endif

#endif
