/* Chunking throughput: cuts one file with the daemon's default block sizes
 * (average 8 MiB, minimum 6 MiB, maximum 10 MiB) and a write callback that
 * only hashes each block, as indexing a file without storing it does.
 * Prints the chunk+hash rate in MB/s (10^6 bytes per second). */
#include <glib.h>
#include <openssl/sha.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>

#include "cdc.h"

static int hash_block(const char *repo_id, int version, CdcChunkDescriptor *chunk,
                      NimbrelCrypt *crypt, uint8_t *checksum, gboolean write_data)
{
    SHA1((const unsigned char *) chunk->block_buf, chunk->len, checksum);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s FILE [average-block-size]\n", argv[0]);
        return 2;
    }
    cdc_init();
    CdcFileDescriptor fd = {};
    if (argc > 2) {
        /* A configured block size B: minimum B / 2, maximum 2 B. */
        long avg = atol(argv[2]);
        fd.block_sz = (int) avg;
        fd.block_min_sz = (int) (avg / 2);
        fd.block_max_sz = (int) (avg * 2);
    } else {
        fd.block_sz = 8 * 1024 * 1024;
        fd.block_min_sz = 6 * 1024 * 1024;
        fd.block_max_sz = 10 * 1024 * 1024;
    }
    fd.write_block = hash_block;

    auto start = std::chrono::steady_clock::now();
    int rc = filename_chunk_cdc(argv[1], &fd, nullptr, FALSE);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_free(fd.blk_sha1s);
    if (rc < 0) {
        fprintf(stderr, "chunking failed\n");
        return 1;
    }
    printf("chunk+hash MB/s: %.1f (%u blocks, %.3f s)\n", fd.file_size / secs / 1e6, fd.block_nr,
           secs);
    return 0;
}
