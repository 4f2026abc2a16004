/* Block store front: checks identifiers, then hands over to the back end.
 * See block-mgr.h. */
#include "block-mgr.h"

#include "log.h"
#include "store-env.h"
#include "utils.h"

#include <string.h>

#include <string>

#define VERIFY_BUF_SIZE 10240

// Gate for the manager calls that open, store, test, remove or stat a block by id: each returns
// its failure value when this is false. Calls that take a handle don't repeat it, because
// open_block has already run it on the ids the handle was opened with.
static bool ids_valid(const char *repo_id, const char *block_id)
{
    return is_uuid_valid(repo_id) && is_object_id_valid(block_id);
}

NimbBlockManager *nimb_block_manager_new(struct _NimbrelSession *session, const char *nimb_dir)
{
    // The check has to come first, since building a std::string from a NULL pointer is undefined.
    g_return_val_if_fail(session != NULL && nimb_dir != NULL, NULL);

    std::string block_dir = std::string(nimb_dir) + "/storage/blocks";
    const char *tmp_dir = nimb_store_env()->tmp_file_dir(session);
    // A missing temporary folder skips the back end and joins its failure path. The manager is
    // allocated only after this succeeds, so that path has nothing to free.
    BlockBackend *bend = tmp_dir ? block_backend_fs_new(block_dir.c_str(), tmp_dir) : NULL;
    if (!bend) {
        nimb_warning("[Block mgr] Failed to load backend.\n");
        return NULL;
    }
    NimbBlockManager *mgr = g_new0(NimbBlockManager, 1);
    mgr->session = session;
    mgr->backend = bend;
    return mgr;
}

// Nothing is left to do here: nimb_block_manager_new has already built the back end.
int nimb_block_manager_init(NimbBlockManager *mgr)
{
    return 0;
}

void nimb_block_manager_free(NimbBlockManager *mgr)
{
    if (!mgr)
        return;
    // destroy is an optional entry of the table, so it is tested before the call. The session is
    // only borrowed and is left alone.
    if (mgr->backend && mgr->backend->destroy)
        mgr->backend->destroy(mgr->backend);
    g_free(mgr);
}

BlockHandle *nimb_block_manager_open_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                           const char *block_id, int rw_type)
{
    if (!ids_valid(repo_id, block_id))
        return NULL;
    return mgr->backend->open_block(mgr->backend, repo_id, version, block_id, rw_type);
}

int nimb_block_manager_read_block(NimbBlockManager *mgr, BlockHandle *handle, void *buf, int len)
{
    return mgr->backend->read_block(mgr->backend, handle, buf, len);
}

int nimb_block_manager_write_block(NimbBlockManager *mgr, BlockHandle *handle, const void *buf,
                                   int len)
{
    return mgr->backend->write_block(mgr->backend, handle, buf, len);
}

int nimb_block_manager_close_block(NimbBlockManager *mgr, BlockHandle *handle)
{
    return mgr->backend->close_block(mgr->backend, handle);
}

int nimb_block_manager_commit_block(NimbBlockManager *mgr, BlockHandle *handle)
{
    return mgr->backend->commit_block(mgr->backend, handle);
}

void nimb_block_manager_block_handle_free(NimbBlockManager *mgr, BlockHandle *handle)
{
    mgr->backend->block_handle_free(mgr->backend, handle);
}

// Prefers the back end's own one-step operation and otherwise builds the same result from the
// handle calls.
int nimb_block_manager_store_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                   const char *block_id, const void *buf, int len)
{
    // Negative lengths must stop here: a failed write returns -1, which would equal a len of -1 in
    // the comparison below and pass for a complete write. A length of 0 is accepted.
    if (!ids_valid(repo_id, block_id) || len < 0)
        return -1;
    BlockBackend *bend = mgr->backend;
    if (bend->store_block)
        return bend->store_block(bend, repo_id, version, block_id, buf, len);

    BlockHandle *handle = bend->open_block(bend, repo_id, version, block_id, BLOCK_WRITE);
    if (!handle)
        return -1;
    int ret = -1;
    // The order matters, as a commit expects a block that is fully written and closed. The &&
    // chain stops at the first failure, so a write of 10 bytes that returns -1 is neither closed
    // nor committed, and ret stays -1.
    if (bend->write_block(bend, handle, buf, len) == len && bend->close_block(bend, handle) == 0 &&
        bend->commit_block(bend, handle) == 0)
        ret = 0;
    // Runs on success and failure alike; after a failed step it is what discards the uncommitted
    // data.
    bend->block_handle_free(bend, handle);
    return ret;
}

// FALSE is also the answer for malformed ids, so it doesn't by itself prove that a well-formed
// block is absent.
gboolean nimb_block_manager_block_exists(NimbBlockManager *mgr, const char *repo_id, int version,
                                         const char *block_id)
{
    if (!ids_valid(repo_id, block_id))
        return FALSE;
    return mgr->backend->block_exists(mgr->backend, repo_id, version, block_id);
}

int nimb_block_manager_remove_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                    const char *block_id)
{
    if (!ids_valid(repo_id, block_id))
        return -1;
    return mgr->backend->remove_block(mgr->backend, repo_id, version, block_id);
}

BlockMetadata *nimb_block_manager_stat_block(NimbBlockManager *mgr, const char *repo_id,
                                             int version, const char *block_id)
{
    if (!ids_valid(repo_id, block_id))
        return NULL;
    return mgr->backend->stat_block(mgr->backend, repo_id, version, block_id);
}

BlockMetadata *nimb_block_manager_stat_block_by_handle(NimbBlockManager *mgr, BlockHandle *handle)
{
    return mgr->backend->stat_block_by_handle(mgr->backend, handle);
}

void nimb_block_manager_foreach_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                      NimbBlockFunc process, void *user_data)
{
    mgr->backend->foreach_block(mgr->backend, repo_id, version, process, user_data);
}

int nimb_block_manager_copy_block(NimbBlockManager *mgr, const char *src_repo_id, int src_version,
                                  const char *dst_repo_id, int dst_version, const char *block_id)
{
    // This id counts as copied without asking the back end. The NULL test keeps strcmp from
    // reading a missing id.
    if (block_id && strcmp(block_id, EMPTY_SHA1) == 0)
        return 0;
    return mgr->backend->copy(mgr->backend, src_repo_id, src_version, dst_repo_id, dst_version,
                              block_id);
}

// Walk callback for nimb_block_manager_get_block_number. vcount must point to a gint64, and
// returning TRUE keeps the walk going; FALSE would end the count at 1.
static gboolean count_block(const char *repo_id, int version, const char *block_id, void *vcount)
{
    ++*static_cast<gint64 *>(vcount);
    return TRUE;
}

// No total is stored: the library is walked and each block reported adds one, so the cost grows
// with the number of blocks, and a walk that reports none gives 0.
gint64 nimb_block_manager_get_block_number(NimbBlockManager *mgr, const char *repo_id, int version)
{
    gint64 count = 0;
    nimb_block_manager_foreach_block(mgr, repo_id, version, count_block, &count);
    return count;
}

// Reads the block back in pieces and compares its SHA-1 with the id. *io_error is only ever set to
// TRUE, so the caller must clear it first to tell a mismatch (FALSE, flag untouched) from a block
// that could not be read.
gboolean nimb_block_manager_verify_block(NimbBlockManager *mgr, const char *repo_id, int version,
                                         const char *block_id, gboolean *io_error)
{
    // Opening through the manager includes the id check, so malformed ids are also reported as an
    // I/O error.
    BlockHandle *handle =
        nimb_block_manager_open_block(mgr, repo_id, version, block_id, BLOCK_READ);
    if (!handle) {
        nimb_warning("Failed to open block %s:%.8s.\n", repo_id ? repo_id : "(null)",
                     block_id ? block_id : "(null)");
        *io_error = TRUE;
        return FALSE;
    }

    GChecksum *sha1 = g_checksum_new(G_CHECKSUM_SHA1);
    char buf[VERIFY_BUF_SIZE];
    int n;
    bool read_failed = false;
    // A block of 25000 bytes arrives as 10240, 10240 and 4520, and the short piece ends the loop
    // without another read. One of exactly 20480 bytes needs a third read, which returns 0.
    while ((n = nimb_block_manager_read_block(mgr, handle, buf, sizeof(buf))) > 0) {
        g_checksum_update(sha1, (const guchar *) buf, n);
        if (n < (int) sizeof(buf))
            break;
    }
    if (n < 0) {
        nimb_warning("Failed to read block %s:%.8s.\n", repo_id, block_id);
        read_failed = true;
    }
    nimb_block_manager_close_block(mgr, handle);
    nimb_block_manager_block_handle_free(mgr, handle);

    gboolean ok = FALSE;
    // A partial hash says nothing about the content, so after a failed read the digest isn't
    // compared and ok stays FALSE.
    if (read_failed)
        *io_error = TRUE;
    else
        ok = strcmp(g_checksum_get_string(sha1), block_id) == 0;
    // The string from g_checksum_get_string belongs to the checksum, so this has to follow the
    // comparison.
    g_checksum_free(sha1);
    return ok;
}

void nimb_block_manager_remove_store(NimbBlockManager *mgr, const char *store_id)
{
    mgr->backend->remove_store(mgr->backend, store_id);
}

gint64 nimb_block_manager_rewind_block(NimbBlockManager *mgr, BlockHandle *handle)
{
    return mgr->backend->rewind_block(mgr->backend, handle);
}
