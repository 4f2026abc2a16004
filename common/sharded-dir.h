/* Folders sharded by the first two hexadecimal digits of a 40-digit id, as
 * the object and block back ends lay them out: {folder}/{id 1-2}/{id 3-40}.
 * Internal to those back ends; stateless, callable from any thread.
 *
 * Files are mode 0600, written without a flush but with their write-back
 * started at once (sync_file_range, so that the commit's one flush finds most
 * bytes on the disk already): files of 256 KiB or more always, smaller ones
 * only on a thread that indexes (ShardedWritebackAll), since a download's fs
 * objects go by a background flush instead. sharded_store_file writes into an
 * unnamed file in the final folder (O_TMPFILE) linked under the id (linkat
 * through /proc/self/fd), or, where the file system or /proc lacks that, into
 * "<final>.XXXXXX" renamed into place. A file already under the id is kept when
 * its length matches and replaced otherwise (cut short by a crash); there is no
 * existence probe in front. A failed write leaves nothing behind. Walks report
 * only names that form a valid id. */
#ifndef NIMB_SHARDED_DIR_H
#define NIMB_SHARDED_DIR_H

#include <stddef.h>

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

/* Stores `len` bytes as the file `path` of a store where a name stands for
 * its content, without a flush: the caller's unit of work makes what it
 * wrote durable at once. The bytes go into an unnamed file in the final
 * folder (O_TMPFILE) that is then linked under its name; where the file
 * system cannot do that, into a named temporary file "<tmp_prefix>.XXXXXX"
 * that is renamed. Missing folders are created (mode 0755).
 * A file already under the name with the same length is kept (another
 * writer stored the same content); one of another length (cut short by a
 * crash before it was flushed) is replaced. With `probe_first`, an existing
 * file of the right length is looked for before anything is written, which
 * saves writing large contents again.
 * 1 when stored, 0 when kept, -1 after a warning prefixed with `label`
 * (nothing is left behind). Any thread. */
int sharded_store_file(const char *path, const void *data, size_t len, const char *tmp_prefix,
                       bool probe_first, const char *label);

/* While one lives on a thread, every file sharded_store_file stores on that
 * thread starts its way to disk at once, however small (by default only
 * files of 256 KiB or more do). For a unit of work that stores many small
 * files and then flushes, such as indexing. */
class ShardedWritebackAll
{
public:
    ShardedWritebackAll();
    ~ShardedWritebackAll();
    ShardedWritebackAll(const ShardedWritebackAll &) = delete;
    ShardedWritebackAll &operator=(const ShardedWritebackAll &) = delete;

private:
    bool outer_;
};

/* Whether sharded_store_file may use unnamed files (the default where the
 * system has them). Off, every store goes through named temporary files, as
 * on a file system without unnamed files. Set before stores are used. */
void sharded_store_allow_unnamed(bool allow);

#endif
