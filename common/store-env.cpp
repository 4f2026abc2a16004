/* The store layer's view of its program. See store-env.h. */
#include "store-env.h"

#include <atomic>

namespace
{

/* The answers before the program has handed in its table. */
const char *no_dir(struct _NimbrelSession *)
{
    return NULL;
}
struct _NimbFsManager *no_fs_mgr()
{
    return NULL;
}
struct _NimbCommitManager *no_commit_mgr()
{
    return NULL;
}
struct _NimbBlockManager *no_block_mgr()
{
    return NULL;
}
int default_block_size()
{
    return 0;
}
gboolean block_hash_enabled()
{
    return FALSE;
}
int no_repo(const char *)
{
    return -1;
}

const NimbStoreEnv empty_env = {
    no_dir,  no_dir, no_fs_mgr, no_commit_mgr, no_block_mgr, default_block_size, block_hash_enabled,
    no_repo,
};

std::atomic<const NimbStoreEnv *> installed{&empty_env};

} // namespace

void nimb_store_env_set(const NimbStoreEnv *env)
{
    g_return_if_fail(env != NULL);
    installed.store(env);
}

const NimbStoreEnv *nimb_store_env(void)
{
    return installed.load();
}
