/* Checking a fetched head commit out into a library's folder: deletions,
 * renames, empty folders and new or changed files (written by three workers
 * that fetch missing blocks from the server), conflict copies of local edits,
 * the resume of a large file from its partial "<path>~" file, and the index
 * kept in step. Also the rewrite of one file for the locked-file retry.
 * Runs on the download job's thread (or the retry's worker thread); records
 * it returns nothing the caller must free.
 *
 * DESIGN (passes, workers and names in repo-checkout.cpp)
 * - Workers fetch blocks through http_tx_manager_get_block: plain blocks
 *   stream into the file in writes of up to 256 KiB, encrypted ones are
 *   buffered whole, never beyond the largest block size. Only the checkout
 *   thread changes the index, saved every 100 MiB and at the end (not after a
 *   cancel or a transfer error).
 * - As each written file of 256 KiB or more comes back, the checkout thread
 *   starts its way to disk (nimb_fs_start_writeback, on the descriptor a
 *   worker handed over with the file where it has one, at most 64 at a time);
 *   smaller files go by a background flush of the folder's file system after
 *   every 32 MiB of them (one system call and one disk request per small file
 *   cost more than the kernel's flusher writing them in a batch). So the
 *   flush before the branch moves finds little left; the workers never do it,
 *   as a full disk queue would hold up their next request. The file pass
 *   looks at each parent folder once per checkout, and only a file over 16
 *   MiB looks for a partial file.
 * - A rename to an invalid path deletes the old one as the server did; a
 *   rename onto a path something unknown occupies is written like a new file.
 *   Local content the server's version replaces is kept as a conflict copy.
 *   Where case is not ignored, a rename in letter case only is a rename like
 *   any other.
 * - A large plain file (over 16 MiB) resumes from its "<path>~" file at its
 *   last whole block, placed by the server's block map (cached per file id,
 *   used only when it adds up to the file object's size).
 * - Files held open by an office program are left to the locked-file retry
 *   (server-checks.h), which writes them with nimb_repo_manager_checkout_file
 *   once the program lets go. */
#ifndef NIMB_REPO_CHECKOUT_H
#define NIMB_REPO_CHECKOUT_H

#include <glib.h>

#include "fs-blocks.h"

#ifdef __cplusplus
extern "C" {
#endif

struct _HttpTxTask;
struct _NimbRepo;
struct _NimbRepoManager;
struct NimbrelCrypt;

/* Result of a checkout and of each file of it. */
typedef int FetchCheckoutResult;
#define FETCH_CHECKOUT_SUCCESS 0
#define FETCH_CHECKOUT_CANCELED 1
/* FETCH_CHECKOUT_FAILED (2) and FETCH_CHECKOUT_TRANSFER_ERROR (3): fs-blocks.h */

/* Makes the work tree of the task's library match commit remote_head_id,
 * whose commit and fs objects are stored. `files` (may be NULL; borrowed,
 * not changed while the checkout runs) maps file ids to file objects the
 * caller already holds, which are then not read back from the store.
 * 0 when done (single files that
 * failed carry sync error 35), 1 when the task was canceled, 2 when the
 * checkout could not start or the index not be saved, 3 when a block could
 * not be fetched (the task's error holds why). On 1 and 3 the index is not
 * saved: written files are recognised by the next checkout. */
FetchCheckoutResult nimb_repo_fetch_and_checkout(struct _HttpTxTask *task,
                                                 const char *remote_head_id, GHashTable *files);

/* Writes file object file_id to file_path (absolute), fetching missing
 * blocks through aux; a plain library's partial file is resumed. email names
 * a conflict copy of the local file (force_conflict). 0 or -1. */
int nimb_repo_manager_checkout_file(struct _NimbRepo *repo, const char *file_id,
                                    const char *file_path, guint32 mode, guint64 mtime,
                                    struct NimbrelCrypt *crypt, const char *in_repo_path,
                                    const char *conflict_head_id, gboolean force_conflict,
                                    gboolean *conflicted, const char *email, CheckoutBlockAux *aux);

/* The block callback of a checkout: fetches one block into fd (decrypting
 * an encrypted library's block whole). 0 or -1; the task's error says why. */
int checkout_block_cb(const char *repo_id, const char *block_id, int fd, struct NimbrelCrypt *crypt,
                      void *user_data);

/* Where an interrupted download of a large file (over 16 MiB) resumes: the
 * bytes of whole blocks already in "<file_path>~" and the first block still
 * to fetch. Both stay 0 when nothing can be resumed. */
void check_and_get_block_offset(struct _NimbRepoManager *mgr, CheckoutBlockAux *aux,
                                const char *repo_id, int repo_version, const char *file_id,
                                const char *file_path, gint64 *block_offset, int *block_index);

#ifdef __cplusplus
}
#endif

#endif
