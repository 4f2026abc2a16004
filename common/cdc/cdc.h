/* Content-defined chunking: cuts a file into blocks at content-defined
 * boundaries and hands each block to the descriptor's write callback.
 * The caller owns the descriptor and frees blk_sha1s with g_free().
 * cdc_init() runs once at start-up; then any number of threads may cut
 * files at once, each with its own descriptor.
 *
 * Each cutting thread reads into one buffer of block_max_sz bytes. Blocks leave
 * only through the descriptor's write_block callback: on the cutting thread in
 * file order, or, with parallel_blocks set (indexing sets it), for a file of at
 * least two maximum blocks on a pool of 3 threads per file, from at most 4
 * reused copies per file and 2 per processor in the process (beyond that a
 * block is handled on the cutting thread). The boundary rule is a stored format
 * shared with servers: a block ends where (checksum ^ 0x13) & (block_sz-1) == 0
 * at or after block_min_sz - 1, or at block_max_sz. The rolling step uses one
 * folded 32-bit table and reads 1 MiB at a time; neither changes a boundary. */
#ifndef NIMB_CDC_H
#define NIMB_CDC_H

#include <glib.h>
#include <stdint.h>

/* The chunker only hands a library's key on to the write callback, which
 * encrypts (common/nimbrel-crypt); it never looks inside. */
typedef struct NimbrelCrypt NimbrelCrypt;

#ifdef __cplusplus
extern "C" {
#endif

#define CHECKSUM_LENGTH 20

/* Default sizes for a field left at 0. */
#define BLOCK_MIN_SZ (256 * 1024)
#define BLOCK_MAX_SZ (4 * 1024 * 1024)
#define BLOCK_SZ (1024 * 1024)

/* The rolling checksum's window. */
#define BLOCK_WIN_SZ 48

/* One block as handed to the write callback. */
typedef struct _CdcChunkDescriptor {
    uint64_t offset;                   /* position of the block in the file */
    uint32_t len;                      /* block length */
    uint8_t checksum[CHECKSUM_LENGTH]; /* block id, filled in by the callback */
    char *block_buf;                   /* the block's bytes, valid during the call only */
    int result;                        /* used by fixed-size chunking */
} CdcChunkDescriptor;

/* Stores (or only hashes, with write_data FALSE) one block and writes its
 * 20-byte id to `checksum`. Returns a negative value on failure. `crypt` and
 * `write_data` are passed through from the chunking call unchanged. */
typedef int (*WriteblockFunc)(const char *repo_id, int version, CdcChunkDescriptor *chunk_descr,
                              NimbrelCrypt *crypt, uint8_t *checksum, gboolean write_data);

/* State and result of cutting one file. The caller sets the three sizes
 * (0 for the defaults, which are written back), write_block, repo_id and
 * version, and zeroes the rest. */
typedef struct _CdcFileDescriptor {
    int block_min_sz;
    int block_max_sz; /* also the size of the read buffer */
    int block_sz;     /* average size; block_sz - 1 is the break mask */
    uint64_t file_size;
    uint32_t block_nr;
    uint8_t *blk_sha1s; /* block_nr raw ids in file order; caller g_free()s */
    int max_block_nr;
    uint8_t file_sum[CHECKSUM_LENGTH]; /* SHA-1 of the concatenated block ids */
    WriteblockFunc write_block;
    char repo_id[37];
    int version;
    /* Non-zero: write_block may run on other threads, several at once and in
     * any order (each block's id still lands in its own slot), so that the
     * blocks of a large file are hashed and stored while the scan goes on.
     * Zero: every call is on the cutting thread, in file order. */
    int parallel_blocks;
} CdcFileDescriptor;

/* Computes the rolling-checksum tables. Call once before any chunking. */
void cdc_init(void);

/* Cuts the file open on `fd_src` from its current position. Returns 0 with
 * block_nr, blk_sha1s, file_size and file_sum filled, or -1 (blocks already
 * handed to the callback stay where it put them; the counts then describe
 * only those and are no result). */
int file_chunk_cdc(int fd_src, CdcFileDescriptor *file_descr, NimbrelCrypt *crypt,
                   gboolean write_data);

/* file_chunk_cdc for a caller that has just stat-ed `fd_src` and found
 * `size` bytes in it: the same result without a second stat. A file that
 * grew past `size` fails as it does there. */
int file_chunk_cdc_sized(int fd_src, uint64_t size, CdcFileDescriptor *file_descr,
                         NimbrelCrypt *crypt, gboolean write_data);

/* Opens `filename` read-only and cuts it with file_chunk_cdc. */
int filename_chunk_cdc(const char *filename, CdcFileDescriptor *file_descr, NimbrelCrypt *crypt,
                       gboolean write_data);

#ifdef __cplusplus
}
#endif

#endif
