/* Block store: the content-addressed blocks of the libraries, written through
 * handles into a temporary file and moved into place by a commit, over a back
 * end reached through a table of operations. Handles and metadata belong to
 * the caller. No locks: any thread may call; one thread uses a handle at a time.
 *
 * Write: open_block(BLOCK_WRITE), write_block..., close_block, commit_block,
 * block_handle_free. Read: open_block(BLOCK_READ), read_block until short,
 * close_block, block_handle_free. After a failed step only block_handle_free.
 *
 * A whole block stored in one step (nimb_block_manager_store_block, used when
 * cutting) goes the objects' way (sharded-dir.h), with {data}/tmpfiles for its
 * named fallback, and a block of 64 KiB or more is looked for (by length)
 * before it is written. Nothing is flushed per block (store-flush.h). Library
 * and block ids name files only after is_uuid_valid / is_object_id_valid. */
#ifndef NIMB_BLOCK_MGR_H
#define NIMB_BLOCK_MGR_H

#include <glib.h>

#include "block-backend.h"

struct _NimbrelSession;

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _NimbBlockManager NimbBlockManager;

struct _NimbBlockManager {
    struct _NimbrelSession *session;
    BlockBackend *backend;
};

/* Store over {nimb_dir}/storage/blocks and the session's temporary folder;
 * NULL when the back end cannot be created. */
NimbBlockManager *nimb_block_manager_new(struct _NimbrelSession *session, const char *nimb_dir);

int nimb_block_manager_init(NimbBlockManager *mgr);

/* Frees the manager and its back end (the daemon keeps its manager for life;
 * short-lived sessions of tools and tests give it back). NULL is ignored. */
void nimb_block_manager_free(NimbBlockManager *mgr);

/* NULL for invalid ids or when the block cannot be opened. */
BlockHandle *nimb_block_manager_open_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                           const char *block_id, int rw_type);

/* Bytes read (short only at the end of the block), or -1. */
int nimb_block_manager_read_block(NimbBlockManager *mgr, BlockHandle *handle, void *buf, int len);

/* `len`, or -1. */
int nimb_block_manager_write_block(NimbBlockManager *mgr, BlockHandle *handle, const void *buf,
                                   int len);

int nimb_block_manager_close_block(NimbBlockManager *mgr, BlockHandle *handle);

/* Moves a written, closed block under its id (replacing an equal one). 0 or -1. */
int nimb_block_manager_commit_block(NimbBlockManager *mgr, BlockHandle *handle);

/* Frees the handle; an uncommitted written block is discarded. */
void nimb_block_manager_block_handle_free(NimbBlockManager *mgr, BlockHandle *handle);

/* Stores a whole block under its id without a flush: the caller's unit of
 * work makes what it stored durable at once. A block already stored with
 * this length is kept; one of another length (cut short by a crash) is
 * replaced. 0 or -1 (invalid ids, or the write failed). */
int nimb_block_manager_store_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                   const char *block_id, const void *buf, int len);

gboolean nimb_block_manager_block_exists(NimbBlockManager *mgr, const char *repo_id, int version,
                                         const char *block_id);

int nimb_block_manager_remove_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                    const char *block_id);

/* Newly allocated (g_free), or NULL. */
BlockMetadata *nimb_block_manager_stat_block(NimbBlockManager *mgr, const char *repo_id,
                                             int version, const char *block_id);

BlockMetadata *nimb_block_manager_stat_block_by_handle(NimbBlockManager *mgr, BlockHandle *handle);

/* Calls `process` for every block of the library; FALSE stops the walk. */
void nimb_block_manager_foreach_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                      NimbBlockFunc process, void *user_data);

int nimb_block_manager_copy_block(NimbBlockManager *mgr, const char *src_repo_id, int src_version,
                                  const char *dst_repo_id, int dst_version, const char *block_id);

gint64 nimb_block_manager_get_block_number(NimbBlockManager *mgr, const char *repo_id, int version);

/* TRUE when the stored bytes hash to `block_id`; `*io_error` is set to TRUE
 * when the block could not be opened or read. */
gboolean nimb_block_manager_verify_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                         const char *block_id, gboolean *io_error);

void nimb_block_manager_remove_store(NimbBlockManager *mgr, const char *store_id);

/* New file position (0), or -1. */
gint64 nimb_block_manager_rewind_block(NimbBlockManager *mgr, BlockHandle *handle);

#ifdef __cplusplus
}
#endif

#endif
