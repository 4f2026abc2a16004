#include "cdc.h"
#include "owned.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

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

/* Blocks of large files are hashed and stored on a few threads while the
 * boundary scan goes on: at most this many threads per file... */
const int kBlockThreads = 3;
/* ...with at most this many copied blocks waiting per file... */
const int kBlocksInFlight = kBlockThreads + 1;
/* ...and in the whole process (each up to block_max_sz bytes). When none is
 * free the block is handled on the scanning thread, without a copy. */
std::atomic<int> blocks_in_flight{0};
int max_blocks_in_flight()
{
    static const int n = std::max(4, 2 * (int) g_get_num_processors());
    return n;
}

/* Owns the scan's read buffer and hands blocks to the write callback, their
 * ids in file order: on the calling thread, or (for a file of several
 * blocks) on a small pool that writes each id into its own slot of
 * blk_sha1s. A block handed to the pool takes the read buffer with it and
 * the scan goes on in another, into which only the bytes after the block are
 * copied. Every block handed out is finished when the emitter is destroyed. */
class BlockEmitter
{
public:
    BlockEmitter(CdcFileDescriptor *fd, NimbrelCrypt *crypt, gboolean write_data, bool parallel)
        : fd_(fd), crypt_(crypt), write_data_(write_data), parallel_(parallel)
    {
    }
    ~BlockEmitter()
    {
        wait_all();
        for (char *buf : free_)
            g_free(buf);
        g_free(buffer_);
    }
    BlockEmitter(const BlockEmitter &) = delete;
    BlockEmitter &operator=(const BlockEmitter &) = delete;

    /* The read buffer (block_max_sz bytes); NULL when none could be had.
     * It changes with every block handed to the pool. */
    char *buffer()
    {
        if (!buffer_)
            buffer_ = take_buffer();
        return buffer_;
    }

    /* Hands on the `len` bytes at the start of the read buffer, which holds
     * `tail` bytes; afterwards the buffer starts with the other tail - len. */
    int emit(uint32_t len, size_t tail, uint64_t offset)
    {
        char *buf = buffer_;
        if ((int64_t) fd_->block_nr >= fd_->max_block_nr) {
            nimb_warning("Block id array is not large enough, bail out.\n");
            return -1;
        }
        uint32_t index = fd_->block_nr++;
        if (failed_.load())
            return -1;
        if (parallel_ && start_pool()) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                done_.wait(lock, [this] { return in_flight_ < kBlocksInFlight; });
            }
            if (blocks_in_flight.fetch_add(1) < max_blocks_in_flight()) {
                char *next = take_buffer();
                if (next) {
                    memcpy(next, buf + len, tail - len);
                    auto *job = new Job{this, index, offset, len, buf};
                    {
                        std::lock_guard<std::mutex> lock(mutex_);
                        in_flight_++;
                    }
                    if (g_thread_pool_push(pool_, job, NULL)) {
                        buffer_ = next;
                        return 0;
                    }
                    delete job;
                    std::lock_guard<std::mutex> lock(mutex_);
                    in_flight_--;
                    free_.push_back(next);
                }
            }
            blocks_in_flight.fetch_sub(1);
        }
        int rc = write(index, buf, len, offset);
        memmove(buf, buf + len, tail - len);
        return rc;
    }

    /* Waits for every block handed out; -1 when one failed. */
    int finish()
    {
        wait_all();
        return failed_.load() ? -1 : 0;
    }

private:
    struct Job {
        BlockEmitter *self;
        uint32_t index;
        uint64_t offset;
        uint32_t len;
        char *data;
    };

    /* A buffer of the largest block size, reused across blocks: fresh pages
     * cost a fault each. NULL when none can be had. */
    char *take_buffer()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!free_.empty()) {
            char *buf = free_.back();
            free_.pop_back();
            return buf;
        }
        return (char *) g_try_malloc((gsize) fd_->block_max_sz);
    }

    bool start_pool()
    {
        if (!pool_)
            pool_ = g_thread_pool_new(run, this, kBlockThreads, FALSE, NULL);
        return pool_ != nullptr;
    }

    int write(uint32_t index, char *buf, uint32_t len, uint64_t offset)
    {
        CdcChunkDescriptor chunk = {};
        chunk.offset = offset;
        chunk.len = len;
        chunk.block_buf = buf;
        if (fd_->write_block(fd_->repo_id, fd_->version, &chunk, crypt_, chunk.checksum,
                             write_data_) < 0) {
            g_warning("CDC: failed to write chunk.\n");
            failed_.store(true);
            return -1;
        }
        memcpy(fd_->blk_sha1s + (size_t) index * CHECKSUM_LENGTH, chunk.checksum, CHECKSUM_LENGTH);
        return 0;
    }

    static void run(gpointer data, gpointer)
    {
        auto *job = static_cast<Job *>(data);
        BlockEmitter *self = job->self;
        self->write(job->index, job->data, job->len, job->offset);
        blocks_in_flight.fetch_sub(1);
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->free_.push_back(job->data);
        delete job;
        self->in_flight_--;
        self->done_.notify_all();
    }

    void wait_all()
    {
        if (!pool_)
            return;
        g_thread_pool_free(pool_, FALSE, TRUE);
        pool_ = nullptr;
    }

    CdcFileDescriptor *fd_;
    NimbrelCrypt *crypt_;
    gboolean write_data_;
    bool parallel_;
    GThreadPool *pool_ = nullptr;
    std::mutex mutex_;
    std::condition_variable done_;
    int in_flight_ = 0;
    std::vector<char *> free_; /* buffers of finished blocks */
    char *buffer_ = nullptr;   /* the scan's */
    std::atomic<bool> failed_{false};
};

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
    return file_chunk_cdc_sized(fd_src, (uint64_t) sb.st_size, file_descr, crypt, write_data);
}

int file_chunk_cdc_sized(int fd_src, uint64_t expected_size, CdcFileDescriptor *file_descr,
                         NimbrelCrypt *crypt, gboolean write_data)
{
    g_return_val_if_fail(file_descr != nullptr && file_descr->write_block != nullptr, -1);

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

    /* A file of several blocks may have its blocks hashed and stored on a pool. */
    BlockEmitter emitter(file_descr, crypt, write_data,
                         file_descr->parallel_blocks && expected_size >= 2 * (uint64_t) max_sz);
    char *buf = emitter.buffer();
    if (!buf)
        return -1;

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
            if (tail > 0 && emitter.emit((uint32_t) tail, tail, offset) < 0)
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
                fingerprint = rabin_roll(fingerprint, (unsigned char) buf[i - BLOCK_WIN_SZ],
                                         (unsigned char) buf[i]);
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

        if (emitter.emit((uint32_t) end, tail, offset) < 0)
            return -1;
        buf = emitter.buffer();
        offset += end;
        tail -= end;
        cur = 0;
    }

    if (emitter.finish() < 0)
        return -1;
    GChecksum *file_sum = g_checksum_new(G_CHECKSUM_SHA1);
    g_checksum_update(file_sum, file_descr->blk_sha1s,
                      (gssize) file_descr->block_nr * CHECKSUM_LENGTH);
    gsize digest_len = CHECKSUM_LENGTH;
    g_checksum_get_digest(file_sum, file_descr->file_sum, &digest_len);
    g_checksum_free(file_sum);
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
