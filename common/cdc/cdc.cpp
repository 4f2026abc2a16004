#include "cdc.h"
#include "owned.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "log-macros.h"
#include "rabin-checksum.h"
#include "utils.h"

/* Boundaries are a stored format (block ids are shared with servers and
 * other computers): a position ends a block when (checksum ^ 0x13) & mask
 * is 0, or when the block reaches its maximum size. How much is read at a
 * time does not change where blocks end, only how often read() is called:
 * the scan stops at the same first qualifying position either way. */

namespace
{

const uint32_t kBreakValue = 0x13;

/* Bytes read per step beyond what the scan already holds. Large reads keep
 * system calls off the profile; the buffer never grows past block_max_sz. */
const size_t kReadStep = 1024 * 1024;

struct ChecksumDeleter {
    void operator()(GChecksum *c) const { g_checksum_free(c); }
};

/* Hands one block to the write callback and records its id. */
int emit_block(CdcFileDescriptor *fd, GChecksum *file_sum, char *buf, uint32_t len, uint64_t offset,
               NimbrelCrypt *crypt, gboolean write_data)
{
    if ((int64_t) fd->block_nr >= fd->max_block_nr) {
        nimb_warning("Block id array is not large enough, bail out.\n");
        return -1;
    }

    CdcChunkDescriptor chunk = {};
    chunk.offset = offset;
    chunk.len = len;
    chunk.block_buf = buf;
    if (fd->write_block(fd->repo_id, fd->version, &chunk, crypt, chunk.checksum, write_data) < 0) {
        g_warning("CDC: failed to write chunk.\n");
        return -1;
    }

    memcpy(fd->blk_sha1s + (size_t) fd->block_nr * CHECKSUM_LENGTH, chunk.checksum,
           CHECKSUM_LENGTH);
    g_checksum_update(file_sum, chunk.checksum, CHECKSUM_LENGTH);
    fd->block_nr++;
    return 0;
}

} // namespace

void cdc_init(void)
{
    rabin_init(BLOCK_WIN_SZ);
}

int file_chunk_cdc(int fd_src, CdcFileDescriptor *file_descr, NimbrelCrypt *crypt,
                   gboolean write_data)
{
    g_return_val_if_fail(file_descr != nullptr && file_descr->write_block != nullptr, -1);

    struct stat sb;
    if (nimb_fstat(fd_src, &sb) < 0) {
        nimb_warning("CDC: failed to stat: %s.\n", strerror(errno));
        return -1;
    }
    const uint64_t expected_size = (uint64_t) sb.st_size;

    if (file_descr->block_min_sz <= 0)
        file_descr->block_min_sz = BLOCK_MIN_SZ;
    if (file_descr->block_max_sz <= 0)
        file_descr->block_max_sz = BLOCK_MAX_SZ;
    if (file_descr->block_sz <= 0)
        file_descr->block_sz = BLOCK_SZ;

    const size_t min_sz = (size_t) file_descr->block_min_sz;
    const size_t max_sz = (size_t) file_descr->block_max_sz;
    /* The first checksum of a block covers the window ending at min - 1,
     * and the buffer holds at most max bytes: other sizes cannot work. */
    if (min_sz < BLOCK_WIN_SZ || min_sz > max_sz) {
        nimb_warning("CDC: invalid block sizes: min %d, max %d.\n", file_descr->block_min_sz,
                     file_descr->block_max_sz);
        return -1;
    }
    const uint32_t mask = (uint32_t) file_descr->block_sz - 1;

    const uint64_t max_block_nr = (expected_size + min_sz - 1) / min_sz;
    if (max_block_nr > (uint64_t) G_MAXINT / CHECKSUM_LENGTH) {
        nimb_warning("CDC: file too large for block size %d.\n", file_descr->block_min_sz);
        return -1;
    }
    file_descr->block_nr = 0;
    file_descr->max_block_nr = (int) max_block_nr;
    file_descr->blk_sha1s = nullptr;
    if (max_block_nr > 0) {
        file_descr->blk_sha1s = (uint8_t *) g_try_malloc0(max_block_nr * CHECKSUM_LENGTH);
        if (!file_descr->blk_sha1s)
            return -1;
    }

    std::unique_ptr<char, GFreeDeleter> buffer((char *) g_try_malloc(max_sz));
    if (!buffer)
        return -1;
    char *const buf = buffer.get();
    const unsigned char *const ubuf = (const unsigned char *) buf;
    std::unique_ptr<GChecksum, ChecksumDeleter> file_sum(g_checksum_new(G_CHECKSUM_SHA1));

    size_t tail = 0;     /* bytes in the buffer */
    size_t cur = 0;      /* next position to test; 0 starts a fresh window */
    uint64_t offset = 0; /* file position of buf[0] */
    uint32_t fingerprint = 0;

    for (;;) {
        size_t want = tail < min_sz ? min_sz + kReadStep - tail : kReadStep;
        want = std::min(want, max_sz - tail);
        ssize_t n = readn(fd_src, buf + tail, want);
        if (n < 0) {
            nimb_warning("CDC: failed to read: %s.\n", strerror(errno));
            return -1;
        }
        file_descr->file_size += (uint64_t) n;
        if (file_descr->file_size > expected_size) {
            nimb_warning("File size changed while chunking.\n");
            return -1;
        }
        tail += (size_t) n;

        if (tail < min_sz || cur >= tail) {
            if (tail > 0 && emit_block(file_descr, file_sum.get(), buf, (uint32_t) tail, offset,
                                       crypt, write_data) < 0)
                return -1;
            break;
        }

        /* Find the first boundary at or after max(cur, min - 1). */
        size_t end = 0; /* one past the boundary, 0 while none is found */
        size_t i = cur;
        if (cur == 0) {
            i = min_sz - 1;
            fingerprint = rabin_checksum(buf + i + 1 - BLOCK_WIN_SZ, BLOCK_WIN_SZ);
            if (((fingerprint ^ kBreakValue) & mask) == 0 || i + 1 >= max_sz)
                end = i + 1;
            i++;
        }
        if (!end) {
            /* Position max - 1 always ends a block; test the pattern before it. */
            const size_t stop = std::min(tail, max_sz - 1);
            for (; i < stop; i++) {
                fingerprint = rabin_roll(fingerprint, ubuf[i - BLOCK_WIN_SZ], ubuf[i]);
                if (((fingerprint ^ kBreakValue) & mask) == 0) {
                    end = i + 1;
                    break;
                }
            }
            if (!end && tail == max_sz)
                end = max_sz;
        }

        if (!end) {
            cur = tail;
            continue;
        }

        if (emit_block(file_descr, file_sum.get(), buf, (uint32_t) end, offset, crypt, write_data) <
            0)
            return -1;
        offset += end;
        memmove(buf, buf + end, tail - end);
        tail -= end;
        cur = 0;
    }

    gsize digest_len = CHECKSUM_LENGTH;
    g_checksum_get_digest(file_sum.get(), file_descr->file_sum, &digest_len);
    return 0;
}

int filename_chunk_cdc(const char *filename, CdcFileDescriptor *file_descr, NimbrelCrypt *crypt,
                       gboolean write_data)
{
    g_return_val_if_fail(filename != nullptr, -1);

    int fd = nimb_util_open(filename, O_RDONLY);
    if (fd < 0) {
        nimb_warning("CDC: failed to open %s.\n", filename);
        return -1;
    }
    int ret = file_chunk_cdc(fd, file_descr, crypt, write_data);
    close(fd);
    return ret;
}
