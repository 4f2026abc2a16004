/* Folders sharded by the first two hexadecimal digits of a 40-digit id, as
 * the object and block back ends lay them out: {folder}/{id 1-2}/{id 3-40}.
 * Internal to those back ends; stateless, callable from any thread. */
#ifndef NIMB_SHARDED_DIR_H
#define NIMB_SHARDED_DIR_H

#include <functional>

/* Builds {base}/{id 1-2}/{id 3-40} (or {base}/{sub}/... when `sub` is given)
 * into a buffer of `size` bytes. False when it would not fit. */
bool sharded_path(char *buf, size_t size, const char *base, const char *sub, const char *id);

/* Makes sure the folder holding `path` exists, creating missing parents
 * (mode 0755). On failure `*parent_out` names the folder and errno is set. */
bool sharded_make_parent(const char *path, char *parent_out, size_t size);

/* Calls `fn` with every id of a sharded folder; `fn` returning false ends the
 * walk. Names that do not form a 40-digit lower-case id (temporary files,
 * strays) are skipped. A missing folder calls nothing. `kind` ("object",
 * "block") goes into the warning for a shard that cannot be opened. */
void sharded_walk(const char *folder, const char *kind,
                  const std::function<bool(const char *)> &fn);

/* Hard-links `dst` to `src`. 0; -1 without a log line when `dst` came into
 * existence meanwhile; -1 after a warning otherwise. */
int sharded_link(const char *src, const char *dst);

/* Removes the folder {base}/{store_id} with its shards. A missing folder is
 * success (0); a store id that is not a library id, or a shard that cannot be
 * opened, is -1 (what was removed stays removed). `kind` ("obj", "block")
 * goes into the warning. */
int sharded_remove_store(const char *base, const char *store_id, const char *kind);

#endif
