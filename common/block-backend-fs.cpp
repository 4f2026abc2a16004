/* Filesystem back end of the block store: {block dir}/{library}/{id 1-2}/
 * {id 3-40}, one file per block; blocks being written live in the shared
 * temporary folder as "{id}.XXXXXX" until their commit renames them. A whole
 * block stored in one step goes into an unnamed file in its final folder that
 * is then linked under its id, where the file system allows. Blocks are not
 * flushed here: the commit that cut them makes them durable at once, and a
 * block whose length does not match what is being stored is replaced. */
#include "block-backend.h"

#include "log.h"
#include "sharded-dir.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace
{

// Holds its own copies of both folder names, so the strings passed to block_backend_fs_new need
// not outlive that call. Created there and deleted in fs_destroy.
struct FsPriv {
    std::string block_dir;
    std::string tmp_dir;
};

FsPriv *priv_of(BlockBackend *bend)
{
    return static_cast<FsPriv *>(bend->priv);
}

/* Library ids become folder names: only a real id may (the front checks the
 * same for the calls it guards; this covers the rest). */
bool block_path(BlockBackend *bend, const char *repo_id, const char *block_id, char *path)
{
    // The library id is tested first, so with a bad one path is left unfilled. Callers may use
    // path only after a true result.
    return is_uuid_valid(repo_id) &&
           sharded_path(path, NIMB_PATH_MAX, priv_of(bend)->block_dir.c_str(), repo_id, block_id);
}

// A write handle gets a new temporary file and does not touch the final path, so a bad library id
// shows up only in fs_commit_block. A read handle opens the stored block itself. The handle is
// released with fs_block_handle_free.
BlockHandle *fs_open_block(BlockBackend *bend, const char *repo_id, int version,
                           const char *block_id, int rw_type)
{
    g_return_val_if_fail(block_id != NULL, NULL);
    g_return_val_if_fail(strlen(block_id) == 40, NULL);
    g_return_val_if_fail(rw_type == BLOCK_READ || rw_type == BLOCK_WRITE, NULL);

    int fd;
    std::string tmp_path;
    if (rw_type == BLOCK_WRITE) {
        tmp_path = priv_of(bend)->tmp_dir + "/" + block_id + ".XXXXXX";
        // mkostemp replaces the six X characters in place, so tmp_path holds the real file name
        // afterwards and can be copied into the handle below.
        fd = mkostemp(&tmp_path[0], O_CLOEXEC);
        if (fd < 0) {
            nimb_warning("[block bend] failed to open block %s for write: %s\n", block_id,
                         strerror(errno));
            return NULL;
        }
    } else {
        char path[NIMB_PATH_MAX];
        if (!block_path(bend, repo_id, block_id, path)) {
            // No system call has failed here, so errno is set by hand to give the shared warning
            // below a fitting reason.
            errno = EINVAL;
            fd = -1;
        } else {
            fd = nimb_util_open(path, O_RDONLY);
        }
        if (fd < 0) {
            nimb_warning("[block bend] failed to open block %s for read: %s\n", block_id,
                         strerror(errno));
            return NULL;
        }
    }

    BlockHandle *handle = g_new0(BlockHandle, 1);
    // g_strdup turns NULL into NULL, so a handle can carry no library id; the warnings that print
    // it allow for that.
    handle->repo_id = g_strdup(repo_id);
    handle->version = version;
    // Copies 40 characters and the terminator, which the length check at the top guarantees are
    // there.
    memcpy(handle->block_id, block_id, 41);
    handle->fd = fd;
    handle->rw_type = rw_type;
    // Read handles keep the NULL from g_new0, so tmp_file is set only while there is a temporary
    // file to commit or discard.
    if (rw_type == BLOCK_WRITE)
        handle->tmp_file = g_strdup(tmp_path.c_str());
    return handle;
}

int fs_read_block(BlockBackend *bend, BlockHandle *handle, void *buf, int len)
{
    return (int) readn(handle->fd, buf, len);
}

int fs_write_block(BlockBackend *bend, BlockHandle *handle, const void *buf, int len)
{
    return (int) writen(handle->fd, buf, len);
}

int fs_close_block(BlockBackend *bend, BlockHandle *handle)
{
    // Kept in a local because the handle's field is overwritten before the close.
    // fs_block_handle_free then sees -1 and does not close the same number again, which could by
    // then belong to another open file.
    int fd = handle->fd;
    /* Marked closed first: a failed close still released the descriptor. */
    handle->fd = -1;
    return close(fd);
}

// Publishes a written block by renaming its temporary file to the final path. It does not use the
// descriptor, so the handle may be closed beforehand. On failure tmp_file stays set and
// fs_block_handle_free removes the file; after success a second commit is refused by the tmp_file
// check.
int fs_commit_block(BlockBackend *bend, BlockHandle *handle)
{
    g_return_val_if_fail(handle->rw_type == BLOCK_WRITE, -1);
    g_return_val_if_fail(handle->tmp_file != NULL, -1);

    char path[NIMB_PATH_MAX];
    char parent[NIMB_PATH_MAX];
    if (!block_path(bend, handle->repo_id, handle->block_id, path)) {
        nimb_warning("Failed to create path for block %s:%s.\n",
                     handle->repo_id ? handle->repo_id : "(null)", handle->block_id);
        return -1;
    }
    // The folder named by the first two id characters is made on demand, and the rename would fail
    // without it.
    if (!sharded_make_parent(path, parent, sizeof(parent))) {
        nimb_warning("Failed to create object parent path: %s.\n", parent);
        nimb_warning("Failed to create path for block %s:%s.\n", handle->repo_id, handle->block_id);
        return -1;
    }
    if (nimb_util_rename(handle->tmp_file, path) < 0) {
        nimb_warning("[block bend] failed to commit block %s:%s: %s\n", handle->repo_id,
                     handle->block_id, strerror(errno));
        return -1;
    }
    /* The name is free again: another writer's mkstemp may take it, so the
     * handle must not unlink it when it is freed. */
    g_free(handle->tmp_file);
    handle->tmp_file = NULL;
    return 0;
}

/* Blocks this large are looked for before they are written again. */
constexpr int PROBE_BLOCK_SIZE = 64 * 1024;

// Stores a whole block without a handle, so there is no open, write and commit sequence and
// nothing for the caller to free.
int fs_store_block(BlockBackend *bend, const char *repo_id, int version, const char *block_id,
                   const void *buf, int len)
{
    char path[NIMB_PATH_MAX];
    if (!block_path(bend, repo_id, block_id, path)) {
        nimb_warning("Failed to create path for block %s:%s.\n", repo_id ? repo_id : "(null)",
                     block_id);
        return -1;
    }
    // Only a prefix: unlike in fs_open_block, no XXXXXX is appended here.
    std::string tmp_prefix = priv_of(bend)->tmp_dir + "/" + block_id;
    // The probe flag is set from the threshold upwards: a block of 65,536 bytes sets it, one of
    // 65,535 does not.
    if (sharded_store_file(path, buf, (size_t) len, tmp_prefix.c_str(), len >= PROBE_BLOCK_SIZE,
                           "block bend") < 0) {
        nimb_warning("[block bend] failed to commit block %s:%s.\n", repo_id, block_id);
        return -1;
    }
    return 0;
}

// An invalid library id counts as a block that does not exist, not as an error.
gboolean fs_block_exists(BlockBackend *bend, const char *repo_id, int version, const char *block_id)
{
    char path[NIMB_PATH_MAX];
    return block_path(bend, repo_id, block_id, path) && nimb_util_exists(path);
}

// Only the block file is unlinked here; the folders above it are left in place. An invalid id
// gives -1 without a warning.
int fs_remove_block(BlockBackend *bend, const char *repo_id, int version, const char *block_id)
{
    char path[NIMB_PATH_MAX];
    if (!block_path(bend, repo_id, block_id, path))
        return -1;
    return nimb_util_unlink(path);
}

// The size is kept in 32 bits, enough for lengths up to 4 GiB minus one byte. The result comes
// from g_new0, so it is released with g_free.
BlockMetadata *new_metadata(const char *block_id, const struct stat &st)
{
    BlockMetadata *md = g_new0(BlockMetadata, 1);
    g_strlcpy(md->id, block_id, sizeof(md->id));
    md->size = (uint32_t) st.st_size;
    return md;
}

BlockMetadata *fs_stat_block(BlockBackend *bend, const char *repo_id, int version,
                             const char *block_id)
{
    char path[NIMB_PATH_MAX];
    struct stat st;
    if (!block_path(bend, repo_id, block_id, path)) {
        // errno says nothing about a rejected id, so the text for EINVAL is printed directly.
        nimb_warning("[block bend] Failed to stat block %s:%s at %s: %s.\n",
                     repo_id ? repo_id : "(null)", block_id, "(invalid path)", strerror(EINVAL));
        return NULL;
    }
    if (nimb_stat(path, &st) < 0) {
        nimb_warning("[block bend] Failed to stat block %s:%s at %s: %s.\n", repo_id, block_id,
                     path, strerror(errno));
        return NULL;
    }
    return new_metadata(block_id, st);
}

// On a write handle this measures the temporary file, so it gives the length written so far,
// before the block has its final name. The handle must still be open: after fs_close_block the
// descriptor is -1 and the result is NULL.
BlockMetadata *fs_stat_block_by_handle(BlockBackend *bend, BlockHandle *handle)
{
    struct stat st;
    if (nimb_fstat(handle->fd, &st) < 0) {
        nimb_warning("[block bend] Failed to stat block %s:%s.\n",
                     handle->repo_id ? handle->repo_id : "(null)", handle->block_id);
        return NULL;
    }
    return new_metadata(handle->block_id, st);
}

// Freeing a write handle that was not committed is how a write is abandoned: the temporary file
// goes with it. A NULL handle is accepted.
void fs_block_handle_free(BlockBackend *bend, BlockHandle *handle)
{
    if (!handle)
        return;
    // 0 is a valid descriptor; only the -1 left by fs_close_block means there is nothing to close.
    if (handle->fd >= 0)
        close(handle->fd);
    /* An uncommitted block is discarded; after a commit tmp_file is NULL. */
    if (handle->rw_type == BLOCK_WRITE && handle->tmp_file)
        nimb_util_unlink(handle->tmp_file);
    g_free(handle->tmp_file);
    g_free(handle->repo_id);
    g_free(handle);
}

// The result is 0 even for an invalid library id or when the callback returns FALSE, so a caller
// that must know how the walk went has to record it in user_data.
int fs_foreach_block(BlockBackend *bend, const char *repo_id, int version, NimbBlockFunc process,
                     void *user_data)
{
    // The folder name is built without block_path, so the id check is repeated here.
    if (!is_uuid_valid(repo_id))
        return 0;
    std::string folder = priv_of(bend)->block_dir + "/" + repo_id;
    sharded_walk(folder.c_str(), "block",
                 [&](const char *id) -> bool { return process(repo_id, version, id, user_data); });
    return 0;
}

// Gives a second library the same block under the same id, working on paths alone without opening
// a handle. Both library ids and the block id are checked before the file system is touched.
int fs_copy(BlockBackend *bend, const char *src_repo_id, int src_version, const char *dst_repo_id,
            int dst_version, const char *block_id)
{
    char src_path[NIMB_PATH_MAX];
    char dst_path[NIMB_PATH_MAX];
    char parent[NIMB_PATH_MAX];
    if (!is_object_id_valid(block_id) || !block_path(bend, src_repo_id, block_id, src_path) ||
        !block_path(bend, dst_repo_id, block_id, dst_path)) {
        nimb_warning("[block bend] Invalid ids for copying block %s.\n",
                     block_id ? block_id : "(null)");
        return -1;
    }
    // A block already at the destination counts as success. The source is not looked at in that
    // case, so 0 does not prove that the source exists.
    if (nimb_util_exists(dst_path))
        return 0;
    if (!sharded_make_parent(dst_path, parent, sizeof(parent))) {
        nimb_warning("Failed to create object parent path: %s.\n", parent);
        nimb_warning("Failed to create dst path %s for block %s.\n", dst_path, block_id);
        return -1;
    }
    return sharded_link(src_path, dst_path);
}

int fs_remove_store(BlockBackend *bend, const char *store_id)
{
    return sharded_remove_store(priv_of(bend)->block_dir.c_str(), store_id, "block");
}

// Goes back to the start of the block so that it can be gone through again on the same descriptor,
// without a new open.
gint64 fs_rewind_block(BlockBackend *bend, BlockHandle *handle)
{
    return nimb_util_lseek(handle->fd, 0, SEEK_SET);
}

} // namespace

// The private data was made with new and the table with g_new0, so each needs its own kind of
// release. The table goes last because it holds the pointer to the other.
static void fs_destroy(BlockBackend *bend)
{
    delete static_cast<FsPriv *>(bend->priv);
    g_free(bend);
}

// Creates both folders if needed and fills in the function table. They belong on one file system,
// since fs_commit_block moves blocks from one to the other by renaming. Both checks come before
// the allocations, so the failure returns have nothing to release.
BlockBackend *block_backend_fs_new(const char *block_dir, const char *tmp_dir)
{
    g_return_val_if_fail(block_dir != NULL && tmp_dir != NULL, NULL);

    if (checkdir_with_mkdir(block_dir) < 0) {
        nimb_warning("Block dir %s does not exist and is unable to create\n", block_dir);
        return NULL;
    }
    if (checkdir_with_mkdir(tmp_dir) < 0) {
        nimb_warning("Blocks tmp dir %s does not exist and is unable to create\n", tmp_dir);
        return NULL;
    }

    // Allocated with new because the std::string members need their constructors run, which g_new0
    // would not do.
    auto *priv = new FsPriv{block_dir, tmp_dir};
    BlockBackend *bend = g_new0(BlockBackend, 1);
    bend->open_block = fs_open_block;
    bend->read_block = fs_read_block;
    bend->write_block = fs_write_block;
    bend->commit_block = fs_commit_block;
    bend->close_block = fs_close_block;
    bend->block_exists = fs_block_exists;
    bend->remove_block = fs_remove_block;
    bend->stat_block = fs_stat_block;
    bend->stat_block_by_handle = fs_stat_block_by_handle;
    bend->block_handle_free = fs_block_handle_free;
    bend->foreach_block = fs_foreach_block;
    bend->copy = fs_copy;
    bend->remove_store = fs_remove_store;
    bend->rewind_block = fs_rewind_block;
    bend->store_block = fs_store_block;
    bend->destroy = fs_destroy;
    bend->priv = priv;
    return bend;
}
