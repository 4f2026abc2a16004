/* Moving file contents between the work tree and the stores: cutting a local
 * file into stored blocks and a file object, and writing a file object back
 * into the work tree through a temporary file, a backup and conflict copies.
 * Results are the caller's (raw ids into caller buffers). Stateless: any
 * thread may call; two checkouts of the same path at once are not supported.
 *
 * Cutting runs on the commit's reader threads (fixed-size cutting adds a
 * short-lived pool of 3 threads per file). Checkout writes a file that could be
 * resumed (over 16 MiB, plain library) as "<path>~" carrying the "user.file-id"
 * attribute; any other file goes into a file without a name in its folder
 * (nimb_fs_open_unnamed), which needs no mark and of which a stop leaves
 * nothing. A free path takes the file in one step that never replaces
 * (nimb_fs_link_unnamed, or nimb_fs_rename_noreplace for "<path>~"; non-ASCII
 * paths and file systems without unnamed files use "<path>~"). Anything at the
 * path goes the long way (fs-blocks.cpp): the unnamed file is marked and named
 * "<path>~", the old file renamed to "<path>.sbak" (or straight to its conflict
 * name when the local version is kept) and "<path>~" over the path; a backup is
 * removed only once its content is safe elsewhere. The time is set on the open
 * file and its stat data handed to the caller. */
#ifndef NIMB_FS_BLOCKS_H
#define NIMB_FS_BLOCKS_H

#include <glib.h>
#include <stdint.h>

#include "cdc/cdc.h"
#include "fs-mgr.h"
#include "nimbrel-crypt.h"

#ifdef __cplusplus
extern "C" {
#endif

struct _HttpTxTask;

/* Result codes of a failed checkout, those of the caller's checkout task. */
#define FETCH_CHECKOUT_FAILED 2
#define FETCH_CHECKOUT_TRANSFER_ERROR 3

/* Cuts the regular file at `file_path` into blocks (content-defined with
 * use_cdc, else fixed-size on a pool of 3 threads), encrypting each with
 * `crypt` when given, stores the blocks and, with write_data, the file object.
 * 0 with the raw 20-byte id in `sha1` (left alone without write_data) and the
 * size in `size`; -1 otherwise. `indexed` (may be NULL) is set to 0 when the
 * cutting itself fails and is not touched otherwise. An empty file gives the
 * all-zero id and stores nothing. */
int nimb_fs_manager_index_blocks(NimbFsManager *mgr, const char *repo_id, int version,
                                 const char *file_path, unsigned char sha1[], gint64 *size,
                                 NimbrelCrypt *crypt, gboolean write_data, gboolean use_cdc,
                                 int *indexed);

/* The write callback of both ways of cutting: encrypts the chunk with `crypt`
 * when given, puts its 20-byte block id in `checksum` (random when the
 * session's disable_block_hash is on) and, with write_data, stores the block
 * unless it exists. 0 or -1. */
int nimbrel_write_chunk(const char *repo_id, int version, CdcChunkDescriptor *chunk,
                        NimbrelCrypt *crypt, uint8_t *checksum, gboolean write_data);

/* The raw 20-byte id a file object of the local file would get, computed
 * without storing anything: cut at content-defined boundaries with the given
 * average, minimum and maximum sizes (avg 0: the configured sizes), each
 * block encrypted with `crypt` when given. 0, or -1 when the file cannot be
 * cut. Any thread. */
int nimb_fs_manager_file_content_id(const char *repo_id, int version, const char *file_path,
                                    NimbrelCrypt *crypt, int avg, int min, int max,
                                    unsigned char sha1[]);

/* Average block size of the size-dependent comparison of a local file with a
 * file object: 1, 2, 4 or 8 MiB from 0, 2, 4 and 8 GiB on. */
int calculate_chunk_size(gint64 total_size);

/* Writes the block's plain content at the descriptor's current position.
 * 0 on success, anything else on failure. */
typedef int (*CheckoutBlockCallback)(const char *repo_id, const char *block_id, int fd,
                                     NimbrelCrypt *crypt, void *user_data);

/* Arguments of one file checkout; every pointer is borrowed. */
typedef struct _CheckoutFileArgs {
    const char *repo_id;
    int version;
    const char *file_id;
    NimbFile *file;        /* the file object when the caller holds it; NULL: read from the store */
    const char *file_path; /* absolute */
    guint32 mode;          /* only the owner-execute bit is used */
    gint64 mtime;          /* 0 leaves the time as written */
    NimbrelCrypt *crypt;   /* handed to the block callback; NULL for a plain library */
    const char *in_repo_path; /* for naming a conflict copy */
    const char *conflict_head_id;
    gboolean force_conflict; /* keep the previous local file as a conflict copy */
    gboolean *conflicted;    /* out: TRUE when a conflict copy is involved */
    const char *email;       /* user name in the conflict copy's name; may be NULL */
    gint64 block_offset;     /* bytes already in the partial temporary file */
    int block_index;         /* first block still to fetch; 0 for a fresh checkout */
    /* A failed transfer may keep "<path>~" for a later resume (plain
     * libraries). Otherwise the content is written into a file without a
     * name where the file system has them, of which a stop leaves nothing. */
    gboolean resumable;
    /* out, may be NULL: the stat data of the file the new content took the
     * path as (left alone when it went to a conflict copy), so the caller
     * need not look at the path again; *placed tells which. */
    struct stat *placed_st;
    gboolean *placed;
    /* out, may be NULL: where the new content took the path from a file
     * without a name, its descriptor (open for writing, caller closes) in
     * place of closing it, so the caller can start its write to disk
     * without opening it again; -1 otherwise. */
    int *placed_fd;
} CheckoutFileArgs;

/* Writes the file object `args->file_id` to `args->file_path` through
 * "<path>~" (resumed from block_index when that partial file is ours and the
 * library is plain) or, unless resumable, through a file without a name
 * where the file system has them; the file it replaces goes to the backup "<path>.sbak",
 * or with force_conflict to its conflict copy. 0 on success, also when the
 * new content went to a conflict copy; -1 with `*error_id` set to
 * FETCH_CHECKOUT_FAILED or FETCH_CHECKOUT_TRANSFER_ERROR (the block callback
 * failed; a plain library's partial file is then kept for a resume). The file
 * path never ends up without the file it had before, and a backup is never
 * removed unless the old content is safe elsewhere. */
int nimb_fs_manager_checkout_file(NimbFsManager *mgr, CheckoutFileArgs *args, int *error_id,
                                  CheckoutBlockCallback callback, void *cb_user_data);

/* Callback data of the checkout's block callback, built by the work-tree
 * checkout: where and how to fetch missing blocks. */
typedef struct _CheckoutBlockAux {
    char *repo_id;
    char *host;
    char *token;
    gboolean use_fileserver_port;
    struct _HttpTxTask *task; /* borrowed */
} CheckoutBlockAux;

/* Frees the three strings and the record. NULL is ignored. */
void free_checkout_block_aux(CheckoutBlockAux *aux);

#ifdef __cplusplus
}
#endif

#endif
