/* DESIGN
 *
 * Cutting. The content-defined way runs on the caller's thread. The
 * fixed-size way hands blocks to a GLib pool of 3 threads: each worker opens
 * the file itself, reads its block, stores it, writes its id into its own slot
 * of the shared id array and always pushes its piece onto the result queue.
 * The caller keeps a small window of pieces in flight (so a huge file with a
 * small block size does not queue millions of pieces), pops one result per
 * piece pushed, stops at the first failure, and frees the pool with
 * `immediate`: pieces not yet started are dropped, running ones are waited
 * for, so no worker touches the caller's state after the call returns.
 *
 * Checkout. The new content is written to "<path>~" and then renamed over the
 * file, whose old content is kept as "<path>.sbak" until the new one is in
 * place. Rules that keep user data safe:
 * - "<path>~" is removed or resumed only when it carries our "user.file-id"
 *   attribute, or is empty (ours, stopped before it was marked); any other
 *   file of that name (an editor backup) is left alone and the content goes
 *   to a unique temporary name ending in "~". The mark comes off once the
 *   content is in place, so a stop just before that leaves no unmarked
 *   partial file behind.
 * - A partial file is kept for a resume only when its attribute was stored
 *   (a file system without user attributes refuses it); otherwise nothing
 *   could recognise it later, and a failed checkout removes it.
 * - A folder at the path that holds anything keeps its place and its
 *   content: the new content goes to its conflict name, and the caller is
 *   told of the conflict. An empty folder gives way to the file.
 * - An existing "<path>.sbak" is moved aside before the backup is made, and
 *   only a backup this call made is ever removed.
 * - With a forced conflict the local file goes straight to its conflict name
 *   (never through the backup, which is ignored and would hide the user's
 *   content if the process stopped there); when that rename fails, the
 *   local file keeps its place and the new content goes to a conflict name.
 * - Names of conflict copies are made before anything is replaced and cut to
 *   fit the file system's name limit.
 * Two checkouts of the same path at once are not supported. */
#include "fs-blocks.h"
#include "owned.h"

#include "block-mgr.h"
#include "log.h"
#include "nimb-fs.h"
#include "sharded-dir.h"
#include "store-env.h"
#include "utils.h"
#include "vc-common.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

/* Closes a descriptor when it goes out of scope, unless released first. */
class Fd
{
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }
    /* Gives up ownership without closing. */
    void release() { fd_ = -1; }
    /* close(2)'s result: a failed close can mean lost writes. */
    int close_now()
    {
        int rc = close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

constexpr int DEFAULT_BLOCK_SIZE = 8 * 1024 * 1024;
constexpr int DEFAULT_MIN_BLOCK_SIZE = 6 * 1024 * 1024;
constexpr int DEFAULT_MAX_BLOCK_SIZE = 10 * 1024 * 1024;
/* The session keeps 0 for sizes below this. */
constexpr int MIN_CONFIGURED_BLOCK_SIZE = 1024;
/* Twice the average is the maximum, an int of the chunker: far below 2^31. */
constexpr int MAX_CONFIGURED_BLOCK_SIZE = 512 * 1024 * 1024;

/* Fixed-size pieces in flight per cut: the 3 workers' pieces and 3 waiting. */
constexpr int FIXED_CUT_THREADS = 3;
constexpr size_t FIXED_CUT_WINDOW = 2 * FIXED_CUT_THREADS;

constexpr const char *FILE_ID_ATTR = "user.file-id";
/* The longest name most file systems take, in bytes. */
constexpr size_t NAME_MAX_BYTES = 255;
/* Tries at a free name beside a file before giving up. */
constexpr int MAX_NAME_TRIES = 100;

struct CutSizes {
    int avg;
    int min;
    int max;
};

CutSizes cut_sizes()
{
    int b = nimb_store_env()->block_size();
    if (b < MIN_CONFIGURED_BLOCK_SIZE || b > MAX_CONFIGURED_BLOCK_SIZE)
        return {DEFAULT_BLOCK_SIZE, DEFAULT_MIN_BLOCK_SIZE, DEFAULT_MAX_BLOCK_SIZE};
    return {b, b / 2, 2 * b};
}

/* ---- fixed-size cutting ---- */

struct FixedCut {
    const char *repo_id;
    int version;
    int avg;
    const char *path;
    NimbrelCrypt *crypt;
    uint8_t *blk_sha1s; /* 20 bytes per block; each worker writes its own slot */
    GAsyncQueue *done;
};

void chunk_worker(gpointer data, gpointer user_data)
{
    auto *chunk = static_cast<CdcChunkDescriptor *>(data);
    auto *cut = static_cast<FixedCut *>(user_data);
    chunk->result = -1;

    GStr buf((char *) g_try_malloc(chunk->len));
    Fd fd(buf ? nimb_util_open(cut->path, O_RDONLY) : -1);
    if (!buf) {
        nimb_warning("Failed to allow chunk buffer\n");
    } else if (fd.get() < 0) {
        nimb_warning("Failed to open %s: %s\n", cut->path, strerror(errno));
    } else if (nimb_util_lseek(fd.get(), (gint64) chunk->offset, SEEK_SET) < 0) {
        nimb_warning("Failed to lseek %s: %s\n", cut->path, strerror(errno));
    } else {
        ssize_t n = readn(fd.get(), buf.get(), chunk->len);
        if (n < 0) {
            nimb_warning("Failed to read chunk from %s: %s\n", cut->path, strerror(errno));
        } else if ((size_t) n != chunk->len) {
            /* The file shrank since it was measured: its object would not
             * match the size the index records. */
            nimb_warning("File size changed while chunking.\n");
        } else {
            chunk->block_buf = buf.get();
            chunk->result = nimbrel_write_chunk(cut->repo_id, cut->version, chunk, cut->crypt,
                                                chunk->checksum, TRUE);
            chunk->block_buf = NULL;
            if (chunk->result == 0)
                memcpy(cut->blk_sha1s + CHECKSUM_LENGTH * (chunk->offset / (guint64) cut->avg),
                       chunk->checksum, CHECKSUM_LENGTH);
        }
    }
    buf.reset();
    fd.reset(-1);
    g_async_queue_push(cut->done, chunk);
}

/* Cuts `size` bytes of the file into blocks of `avg` bytes on a pool of 3
 * threads. 0 with the raw ids in *ids (caller g_free()s), or -1. */
int cut_fixed_size(const char *repo_id, int version, const char *path, gint64 size, int avg,
                   NimbrelCrypt *crypt, uint8_t **ids)
{
    guint64 n_blocks = ((guint64) size + (guint64) avg - 1) / (guint64) avg;
    GBuf blk_sha1s((guint8 *) g_try_malloc0_n(n_blocks, CHECKSUM_LENGTH));
    if (!blk_sha1s) {
        nimb_warning("Failed to allocate block_sha1s.\n");
        return -1;
    }

    FixedCut cut = {repo_id, version, avg, path, crypt, blk_sha1s.get(), g_async_queue_new()};
    GThreadPool *pool = g_thread_pool_new(chunk_worker, &cut, FIXED_CUT_THREADS, FALSE, NULL);
    if (!pool) {
        nimb_warning("Failed to allocate thread pool\n");
        g_async_queue_unref(cut.done);
        return -1;
    }

    std::vector<CdcChunkDescriptor> slots(std::min<guint64>(FIXED_CUT_WINDOW, n_blocks));
    guint64 next = 0;
    size_t in_flight = 0;
    bool failed = false;
    auto push = [&](CdcChunkDescriptor *chunk) {
        memset(chunk, 0, sizeof(*chunk));
        chunk->offset = next * (guint64) avg;
        chunk->len = (guint32) std::min<guint64>((guint64) avg, (guint64) size - chunk->offset);
        if (!g_thread_pool_push(pool, chunk, NULL)) {
            nimb_warning("Failed to allocate thread pool\n");
            return false;
        }
        next++;
        in_flight++;
        return true;
    };

    for (size_t i = 0; i < slots.size() && !failed; i++)
        failed = !push(&slots[i]);
    while (in_flight > 0 && !failed) {
        auto *chunk = static_cast<CdcChunkDescriptor *>(g_async_queue_pop(cut.done));
        in_flight--;
        if (chunk->result < 0)
            failed = true;
        else if (next < n_blocks)
            failed = !push(chunk);
    }
    /* Drops pieces not started yet and waits for the running ones, which
     * write into `slots` and `blk_sha1s`. */
    g_thread_pool_free(pool, TRUE, TRUE);
    g_async_queue_unref(cut.done);
    if (failed)
        return -1;
    *ids = blk_sha1s.release();
    return 0;
}

/* Stores the file object of the raw block ids; 0 with its raw id, or -1. */
int save_file_object(NimbFsManager *mgr, const char *repo_id, int version, gint64 size,
                     const uint8_t *ids, guint32 n_blocks, unsigned char *file_id)
{
    std::vector<std::string> hex(n_blocks, std::string(40, '0'));
    std::vector<char *> hex_ptrs(n_blocks);
    for (guint32 i = 0; i < n_blocks; i++) {
        rawdata_to_hex(ids + CHECKSUM_LENGTH * i, &hex[i][0], CHECKSUM_LENGTH);
        hex_ptrs[i] = &hex[i][0];
    }

    NimbFileRef file;
    if (version <= 0) {
        /* The version-0 id: SHA-1 of the concatenated raw block ids. */
        unsigned char raw[CHECKSUM_LENGTH];
        char id[41];
        calculate_sha1(raw, (const char *) ids, (int) (n_blocks * CHECKSUM_LENGTH));
        rawdata_to_hex(raw, id, CHECKSUM_LENGTH);
        file.reset(nimbrel_new(0, id, size, n_blocks, hex_ptrs.data()));
    } else {
        file.reset(nimbrel_new(nimbrel_version_from_repo_version(version), NULL, size, n_blocks,
                               hex_ptrs.data()));
    }
    if (!file || nimbrel_save(mgr, repo_id, version, file.get()) < 0)
        return -1;
    return hex_to_rawdata(file->file_id, file_id, CHECKSUM_LENGTH) < 0 ? -1 : 0;
}

} // namespace

int calculate_chunk_size(gint64 total_size)
{
    const gint64 GiB = 1024LL * 1024 * 1024;
    const int MiB = 1024 * 1024;
    if (total_size >= 8 * GiB)
        return 8 * MiB;
    if (total_size >= 4 * GiB)
        return 4 * MiB;
    if (total_size >= 2 * GiB)
        return 2 * MiB;
    return MiB;
}

int nimbrel_write_chunk(const char *repo_id, int version, CdcChunkDescriptor *chunk,
                        NimbrelCrypt *crypt, uint8_t *checksum, gboolean write_data)
{
    g_return_val_if_fail(chunk != NULL && checksum != NULL, -1);

    const char *data = chunk->block_buf;
    int len = (int) chunk->len;
    GStr encrypted;
    if (crypt && chunk->len > 0) {
        char *out = NULL;
        int out_len = -1;
        if (nimbrel_encrypt(&out, &out_len, chunk->block_buf, (int) chunk->len, crypt) < 0 ||
            !out) {
            nimb_warning("Error: failed to encrypt block\n");
            return -1;
        }
        encrypted.reset(out);
        data = out;
        len = out_len;
    }

    if (nimb_store_env()->disable_block_hash()) {
        /* A fresh random id, so that no two blocks are ever shared. */
        char uuid[37];
        gen_uuid_inplace(uuid);
        calculate_sha1(checksum, uuid, 36);
    } else {
        calculate_sha1(checksum, data, len);
    }
    if (!write_data)
        return 0;

    NimbBlockManager *block_mgr = nimb_store_env()->block_mgr();
    g_return_val_if_fail(block_mgr != NULL, -1);
    /* No "exists" probe here: the store keeps a block already stored with
     * this length and replaces one cut short by a crash. */
    char block_id[41];
    rawdata_to_hex(checksum, block_id, CHECKSUM_LENGTH);
    if (nimb_block_manager_store_block(block_mgr, repo_id, version, block_id, data, len) < 0) {
        nimb_warning("failed to commit chunk %s.\n", block_id);
        return -1;
    }
    return 0;
}

int nimb_fs_manager_index_blocks(NimbFsManager *mgr, const char *repo_id, int version,
                                 const char *file_path, unsigned char sha1[], gint64 *size,
                                 NimbrelCrypt *crypt, gboolean write_data, gboolean use_cdc,
                                 int *indexed)
{
    g_return_val_if_fail(mgr && repo_id && file_path && sha1 && size, -1);

    /* Opened first and stat-ed through the descriptor: one lookup of the
     * path, and the size the cut expects is that of the file it reads. Not
     * blocking on the open: a pipe put in the file's place is refused below
     * instead of waiting for a writer. */
    Fd src(nimb_util_open(file_path, O_RDONLY | O_NONBLOCK));
    /* The blocks and the fs object stored on this thread start their way to
     * disk at once, small or not: the commit's flush then finds little left. */
    ShardedWritebackAll writeback;
    struct stat sb;
    if (src.get() < 0 || nimb_fstat(src.get(), &sb) < 0) {
        nimb_warning("Bad file %s: %s.\n", file_path, strerror(errno));
        return -1;
    }
    if (!S_ISREG(sb.st_mode)) {
        nimb_warning("Bad file %s: not a regular file.\n", file_path);
        return -1;
    }

    if (sb.st_size == 0) {
        memset(sha1, 0, CHECKSUM_LENGTH);
        *size = 0;
        return 0;
    }

    CutSizes sizes = cut_sizes();
    GBuf ids;
    guint32 n_blocks = 0;
    if (use_cdc) {
        CdcFileDescriptor cdc;
        memset(&cdc, 0, sizeof(cdc));
        cdc.block_sz = sizes.avg;
        cdc.block_min_sz = sizes.min;
        cdc.block_max_sz = sizes.max;
        cdc.write_block = nimbrel_write_chunk;
        cdc.parallel_blocks = 1; /* the callback is safe on any thread */
        g_strlcpy(cdc.repo_id, repo_id, sizeof(cdc.repo_id));
        cdc.version = version;
        int rc = file_chunk_cdc_sized(src.get(), (uint64_t) sb.st_size, &cdc, crypt, write_data);
        ids.reset(cdc.blk_sha1s);
        if (rc == 0 && cdc.file_size != (guint64) sb.st_size) {
            /* Growth is caught by the chunker; a file that shrank would give an
             * object whose size disagrees with the one the index records. */
            nimb_warning("File size changed while chunking.\n");
            rc = -1;
        }
        if (rc < 0) {
            if (indexed)
                *indexed = 0;
            nimb_warning("Failed to chunk file with CDC.\n");
            return -1;
        }
        n_blocks = cdc.block_nr;
    } else {
        uint8_t *raw = NULL;
        if (cut_fixed_size(repo_id, version, file_path, sb.st_size, sizes.avg, crypt, &raw) < 0) {
            if (indexed)
                *indexed = 0;
            return -1;
        }
        ids.reset(raw);
        n_blocks = (guint32) (((guint64) sb.st_size + sizes.avg - 1) / (guint64) sizes.avg);
    }

    if (!write_data) {
        *size = sb.st_size;
        return 0;
    }
    if (save_file_object(mgr, repo_id, version, sb.st_size, ids.get(), n_blocks, sha1) < 0) {
        nimb_warning("Failed to write nimbrel for %s.\n", file_path);
        return -1;
    }
    *size = sb.st_size;
    return 0;
}

int nimb_fs_manager_file_content_id(const char *repo_id, int version, const char *file_path,
                                    NimbrelCrypt *crypt, int avg, int min, int max,
                                    unsigned char sha1[])
{
    g_return_val_if_fail(repo_id && file_path && sha1, -1);
    if (avg <= 0) {
        CutSizes sizes = cut_sizes();
        avg = sizes.avg;
        min = sizes.min;
        max = sizes.max;
    }
    CdcFileDescriptor cdc;
    memset(&cdc, 0, sizeof(cdc));
    cdc.block_sz = avg;
    cdc.block_min_sz = min;
    cdc.block_max_sz = max;
    cdc.write_block = nimbrel_write_chunk;
    g_strlcpy(cdc.repo_id, repo_id, sizeof(cdc.repo_id));
    cdc.version = version;
    int rc = filename_chunk_cdc(file_path, &cdc, crypt, FALSE);
    GBuf ids(cdc.blk_sha1s);
    if (rc < 0)
        return -1;
    if (version <= 0) {
        memcpy(sha1, cdc.file_sum, CHECKSUM_LENGTH);
        return 0;
    }
    return nimb_fs_manager_calculate_nimbrel_id_json(version, &cdc, sha1);
}

/* ---- checkout ---- */

namespace
{

/* Length in bytes of the path's last component. */
size_t last_component_len(const char *path)
{
    const char *slash = strrchr(path, '/');
    return strlen(slash ? slash + 1 : path);
}

/* Cuts `excess` bytes from the end of the stem of the path's last component
 * (the part before its last "."), at a character boundary. FALSE when the
 * stem is too short to give that much. */
bool shorten_stem(std::string &path, size_t excess)
{
    size_t slash = path.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    size_t stem_end = (dot != std::string::npos && dot >= start) ? dot : path.size();
    if (stem_end - start <= excess)
        return false;
    size_t cut = stem_end - excess;
    while (cut > start && ((unsigned char) path[cut] & 0xC0) == 0x80)
        cut--;
    if (cut == start)
        return false;
    path.erase(cut, stem_end - cut);
    return true;
}

/* A conflict name made by `gen` from the file path, with the stem cut until
 * the name fits the file system's limit (a too long name stays too long only
 * when its stem cannot give enough; the rename then fails for this file). */
template <typename Gen> char *fitting_conflict_path(const char *file_path, Gen gen)
{
    std::string base = file_path;
    for (int attempt = 0;; attempt++) {
        char *path = gen(base.c_str());
        if (!path)
            return NULL;
        size_t len = last_component_len(path);
        if (len <= NAME_MAX_BYTES || attempt == 3 || !shorten_stem(base, len - NAME_MAX_BYTES))
            return path;
        g_free(path);
    }
}

/* TRUE when the file carries the attribute a checkout puts on its temporary
 * file; with `file_id`, when it holds that id. */
bool has_file_id_attr(const std::string &path, const char *file_id)
{
    char value[41];
    ssize_t len = nimb_getxattr(path.c_str(), FILE_ID_ATTR, value, sizeof(value));
    if (len < 0)
        return false;
    if (!file_id)
        return true;
    return len >= 40 && strncmp(value, file_id, 40) == 0;
}

/* An empty regular file at "<path>~" without our attribute is taken as ours:
 * a checkout stopped between creating it and marking it leaves just that. */
bool is_empty_file(const std::string &path)
{
    struct stat st;
    return nimb_lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

class FileCheckout
{
public:
    FileCheckout(CheckoutFileArgs *args, NimbFile *file)
        : args_(args), file_(file), path_(args->file_path), tmp_(path_ + "~"),
          backup_(path_ + ".sbak")
    {
    }

    /* 0, or -1 with *error_id set. */
    int run(int *error_id, CheckoutBlockCallback callback, void *cb_user_data)
    {
        int err = write_temp_file(callback, cb_user_data);
        if (err == 0)
            err = put_in_place();
        if (err == 0)
            return 0;
        *error_id = err;
        /* A plain library's partial file under our own name is kept for a
         * later resume of the same file; anything else is removed. */
        bool keep = err == FETCH_CHECKOUT_TRANSFER_ERROR && !args_->crypt && tmp_is_resumable_;
        if (tmp_owned_ && !keep)
            nimb_util_unlink(tmp_.c_str());
        return -1;
    }

private:
    void set_conflicted()
    {
        if (args_->conflicted)
            *args_->conflicted = TRUE;
    }

    bool can_resume()
    {
        if (args_->crypt || args_->block_index <= 0 || args_->block_offset < 0 ||
            (guint32) args_->block_index > file_->n_blocks)
            return false;
        struct stat st;
        if (nimb_stat(tmp_.c_str(), &st) < 0 || !S_ISREG(st.st_mode) ||
            st.st_size < args_->block_offset)
            return false;
        /* Only a partial file we wrote for this very file object. */
        return has_file_id_attr(tmp_, args_->file_id);
    }

    /* Opens the partial file at the resume point; the first block to write,
     * or -1 with the error. */
    int open_for_resume(Fd &fd, int *err)
    {
        tmp_owned_ = tmp_is_resumable_ = marked_ = true;
        fd.reset(nimb_util_open(tmp_.c_str(), O_WRONLY));
        if (fd.get() < 0) {
            nimb_warning("Failed to open file %s for checkout: %s.\n", tmp_.c_str(),
                         strerror(errno));
            *err = FETCH_CHECKOUT_FAILED;
            return -1;
        }
        /* Bytes past the resume point belong to a block that was not
         * finished; the block is written again. */
        if (nimb_util_lseek(fd.get(), args_->block_offset, SEEK_SET) < 0 ||
            ftruncate(fd.get(), args_->block_offset) < 0) {
            nimb_warning("Failed to seek file %s for checkout: %s.\n", tmp_.c_str(),
                         strerror(errno));
            *err = FETCH_CHECKOUT_FAILED;
            return -1;
        }
        return args_->block_index;
    }

    /* Takes a name for the temporary file: "<path>~" unless someone
     * else's file (such as an editor's backup of this file) is there, which
     * is left alone for a free name that is ignored alike. `take(name)`
     * makes the file under the name: 0, or -1 with errno (EEXIST when the
     * name is taken). 0 with tmp_ set, or -1 with errno. */
    template <typename Take> int claim_temp_name(Take take)
    {
        if (take(tmp_.c_str()) == 0)
            return 0;
        if (errno != EEXIST)
            return -1;
        bool exists = nimb_util_exists(tmp_.c_str());
        if (exists && !has_file_id_attr(tmp_, NULL) && !is_empty_file(tmp_)) {
            tmp_is_resumable_ = false;
            for (int i = 1; i <= MAX_NAME_TRIES; i++) {
                std::string name = path_ + "." + std::to_string(i) + "~";
                if (take(name.c_str()) == 0) {
                    tmp_ = name;
                    return 0;
                }
                if (errno != EEXIST)
                    return -1;
            }
            return -1;
        }
        if (exists) {
            tmp_owned_ = true; /* a partial file of ours */
            nimb_util_unlink(tmp_.c_str());
        }
        return take(tmp_.c_str());
    }

    int open_fresh(Fd &fd, int *err)
    {
        int perm = (args_->mode & 0100) ? 0777 : 0666;
        int flags = O_WRONLY | O_CREAT | O_EXCL | O_TRUNC;
        tmp_is_resumable_ = true;
        int rc = claim_temp_name([&](const char *name) {
            fd.reset(nimb_util_create(name, flags, perm));
            return fd.get() >= 0 ? 0 : -1;
        });
        if (rc < 0) {
            nimb_warning("Failed to open file %s for checkout: %s.\n", tmp_.c_str(),
                         strerror(errno));
            *err = FETCH_CHECKOUT_FAILED;
            return -1;
        }
        tmp_owned_ = true;
        mark(nimb_setxattr(tmp_.c_str(), FILE_ID_ATTR, file_id_value(), FILE_ID_VALUE_SIZE), tmp_);
        return 0;
    }

    /* A file that no later checkout could resume is written without a
     * name: nothing is left of it when the checkout stops, so it needs no
     * mark, and a free path takes it in one step. Only ASCII paths, which
     * the system tells apart in that step. False where the folder's file
     * system has no such files: the caller writes "<path>~". */
    bool open_unnamed(Fd &fd)
    {
        if (args_->resumable && !args_->crypt)
            return false;
        for (const char *p = path_.c_str(); *p; p++)
            if ((unsigned char) *p >= 0x80)
                return false;
        size_t slash = path_.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return false;
        int perm = (args_->mode & 0100) ? 0777 : 0666;
        fd.reset(nimb_fs_open_unnamed(path_.substr(0, slash).c_str(), perm));
        return fd.get() >= 0;
    }

    /* The file id attribute's value: the id and its terminating zero. */
    static constexpr size_t FILE_ID_VALUE_SIZE = 41;
    const char *file_id_value()
    {
        g_strlcpy(id_value_, args_->file_id, sizeof(id_value_));
        return id_value_;
    }

    /* Notes whether the temporary file carries our attribute; without it
     * no later checkout could recognise the file, so it is removed on
     * failure instead of being kept for a resume. */
    void mark(int set_rc, const std::string &what)
    {
        if (set_rc == 0) {
            marked_ = true;
            return;
        }
        if (errno != ENOTSUP)
            nimb_warning("Failed to set file id of %s: %s.\n", what.c_str(), strerror(errno));
        tmp_is_resumable_ = false;
    }

    /* Something is at the path: the unnamed file, marked first, takes a
     * temporary name for the long way. 0 or an error code. */
    int name_unnamed()
    {
        mark(nimb_fs_fsetxattr(unnamed_.get(), FILE_ID_ATTR, file_id_value(), FILE_ID_VALUE_SIZE),
             tmp_);
        tmp_is_resumable_ = false; /* complete: there is nothing to resume */
        int fd = unnamed_.get();
        if (claim_temp_name([fd](const char *name) { return nimb_fs_link_unnamed(fd, name); }) <
            0) {
            nimb_warning("Failed to name the checked out content of %s: %s.\n", path_.c_str(),
                         strerror(errno));
            return FETCH_CHECKOUT_FAILED;
        }
        tmp_owned_ = true;
        unnamed_.reset(-1);
        return 0;
    }

    /* Writes every block into the temporary file; 0 or an error code. */
    int write_temp_file(CheckoutBlockCallback callback, void *cb_user_data)
    {
        Fd fd;
        int err = 0;
        int first = 0;
        if (can_resume())
            first = open_for_resume(fd, &err);
        else if (open_unnamed(fd))
            unnamed_written_ = true;
        else
            first = open_fresh(fd, &err);
        if (first < 0)
            return err;

        for (guint32 i = (guint32) first; i < file_->n_blocks; i++) {
            if (callback(args_->repo_id, file_->blk_sha1s[i], fd.get(), args_->crypt,
                         cb_user_data) != 0)
                return FETCH_CHECKOUT_TRANSFER_ERROR;
        }

        /* The time is set on the open file: renaming keeps it, and the stat
         * data taken next is then what the placed file shows. */
        if (args_->mtime != 0 && nimb_fs_set_fd_mtime(fd.get(), args_->mtime) == 0)
            mtime_set_ = true;
        if (nimb_fstat(fd.get(), &st_) < 0 || st_.st_size != file_->file_size) {
            nimb_warning("Checked out content of %s does not match the size of file %s.\n",
                         path_.c_str(), args_->file_id);
            return FETCH_CHECKOUT_FAILED;
        }
        if (unnamed_written_) {
            /* Kept open: closing it would drop the content. */
            unnamed_.reset(fd.get());
            fd.release();
            return 0;
        }
        if (fd.close_now() < 0) {
            nimb_warning("Failed to close %s: %s.\n", tmp_.c_str(), strerror(errno));
            return FETCH_CHECKOUT_FAILED;
        }
        return 0;
    }

    /* The conflict name for the new content when it cannot take the file's
     * place, named after the version's modifier in the conflict head. */
    char *server_conflict_path()
    {
        return fitting_conflict_path(path_.c_str(), [this](const char *p) {
            return gen_conflict_path_wrapper(args_->repo_id, args_->version,
                                             args_->conflict_head_id, args_->in_repo_path, p);
        });
    }

    /* Moves the new content to a conflict copy; 0 or an error code. */
    int move_tmp_to_conflict()
    {
        GStr conflict(server_conflict_path());
        if (!conflict)
            return FETCH_CHECKOUT_FAILED;
        if (nimb_util_rename(tmp_.c_str(), conflict.get()) < 0) {
            nimb_warning("Failed to rename %s to %s: %s.\n", tmp_.c_str(), conflict.get(),
                         strerror(errno));
            return FETCH_CHECKOUT_FAILED;
        }
        tmp_owned_ = false;
        if (marked_)
            nimb_removexattr(conflict.get(), FILE_ID_ATTR);
        /* A conflict copy shows when it was written, not the server's time. */
        if (mtime_set_)
            nimb_fs_set_mtime(conflict.get(), (gint64) time(NULL));
        return 0;
    }

    /* An earlier "<path>.sbak" (a backup left by a failed move, or the
     * user's own file) goes to a free name, so the backup never replaces
     * it. 0 or -1. */
    int move_old_backup_aside()
    {
        if (!nimb_util_exists(backup_.c_str()))
            return 0;
        for (int i = 1; i <= MAX_NAME_TRIES; i++) {
            std::string name = path_ + "." + std::to_string(i) + ".sbak";
            if (nimb_util_exists(name.c_str()))
                continue;
            if (nimb_util_rename(backup_.c_str(), name.c_str()) < 0)
                break;
            nimb_message("Moved earlier backup %s to %s.\n", backup_.c_str(), name.c_str());
            return 0;
        }
        nimb_warning("Failed to move earlier backup %s aside: %s.\n", backup_.c_str(),
                     strerror(errno));
        return -1;
    }

    /* The new content is at the path: it loses the temporary file's mark
     * and gets its time, and the caller its stat data. */
    void placed()
    {
        tmp_owned_ = false;
        if (marked_)
            nimb_removexattr(path_.c_str(), FILE_ID_ATTR);
        if (!mtime_set_ && args_->mtime != 0 &&
            nimb_fs_set_mtime(path_.c_str(), args_->mtime) < 0) {
            nimb_warning("Failed to set mtime for %s: %s.\n", path_.c_str(), strerror(errno));
        } else if (args_->placed_st && args_->placed) {
            *args_->placed_st = st_;
            *args_->placed = TRUE;
        }
    }

    enum class Folder { missing, none, empty, full };

    /* Whether the path is a folder (not a link to one), and whether it holds
     * anything; `missing` when nothing at all is there. A folder's content
     * can never be backed up as a file is, so a folder that is not empty
     * keeps its place. */
    Folder folder_at_path()
    {
        struct stat st;
        if (nimb_lstat(path_.c_str(), &st) < 0)
            return errno == ENOENT ? Folder::missing : Folder::none;
        if (!S_ISDIR(st.st_mode))
            return Folder::none;
        DIR *dir = nimb_util_opendir(path_.c_str());
        if (!dir)
            return Folder::full;
        Folder result = Folder::empty;
        while (struct dirent *de = readdir(dir)) {
            if (strcmp(de->d_name, ".") != 0 && strcmp(de->d_name, "..") != 0) {
                result = Folder::full;
                break;
            }
        }
        closedir(dir);
        return result;
    }

    /* Replaces the file with the temporary file; 0 or an error code. The
     * local file is moved aside first: with force_conflict straight to its
     * conflict name, so that a stop at any moment leaves the user's content
     * under a name that syncs; otherwise to the backup, removed once the new
     * content is in place. */
    int put_in_place()
    {
        /* The name for the local file is made before anything is replaced, so
         * that a failure leaves everything as it was. */
        GStr local_conflict;
        if (args_->force_conflict) {
            /* Without an e-mail the library must still be known. */
            if (!args_->email && nimb_store_env()->repo_version(args_->repo_id) < 0) {
                nimb_warning("Repo %s does not exist.\n", args_->repo_id);
                return FETCH_CHECKOUT_FAILED;
            }
            gint64 now = (gint64) time(NULL);
            const char *email = args_->email;
            local_conflict.reset(fitting_conflict_path(path_.c_str(), [email, now](const char *p) {
                return gen_conflict_path(p, email, now);
            }));
            if (!local_conflict)
                return FETCH_CHECKOUT_FAILED;
        }

        /* Usually nothing is at the path: one step puts the file there. */
        if (unnamed_.get() >= 0 ? nimb_fs_link_unnamed(unnamed_.get(), path_.c_str()) == 0
                                : nimb_fs_rename_noreplace(tmp_.c_str(), path_.c_str()) == 0) {
            if (unnamed_.get() >= 0 && args_->placed_fd) {
                *args_->placed_fd = unnamed_.get();
                unnamed_.release();
            } else if (unnamed_.get() >= 0 && unnamed_.close_now() < 0) {
                nimb_warning("Failed to close %s: %s.\n", path_.c_str(), strerror(errno));
            }
            placed();
            if (local_conflict)
                set_conflicted();
            return 0;
        }
        if (unnamed_.get() >= 0) {
            if (errno != EEXIST && errno != ENOTSUP) {
                nimb_warning("Failed to link the checked out content to %s: %s.\n", path_.c_str(),
                             strerror(errno));
                return FETCH_CHECKOUT_FAILED;
            }
            int err = name_unnamed();
            if (err != 0)
                return err;
        }

        Folder at_path = folder_at_path();
        switch (at_path) {
        case Folder::missing:
        case Folder::none:
            break;
        case Folder::empty:
            if (nimb_util_rmdir(path_.c_str()) == 0)
                break;
            /* Filled meanwhile, or not ours to remove. */
            [[fallthrough]];
        case Folder::full:
            nimb_warning("%s is a folder that is not empty. Checkout server version as conflict "
                         "file.\n",
                         path_.c_str());
            set_conflicted();
            return move_tmp_to_conflict();
        }

        /* Where the local file went, when it was there. */
        const char *moved_to = NULL;
        if (at_path != Folder::missing && nimb_util_exists(path_.c_str())) {
            if (!local_conflict && move_old_backup_aside() < 0)
                return FETCH_CHECKOUT_FAILED;
            const char *aside = local_conflict ? local_conflict.get() : backup_.c_str();
            if (nimb_util_rename(path_.c_str(), aside) < 0) {
                nimb_warning("Failed to rename %s to %s: %s. Checkout server version as conflict "
                             "file.\n",
                             path_.c_str(), aside, strerror(errno));
                set_conflicted();
                return move_tmp_to_conflict();
            }
            moved_to = aside;
        }

        if (nimb_util_rename(tmp_.c_str(), path_.c_str()) < 0) {
            nimb_warning("Failed to rename %s to %s: %s. Checkout server version as conflict "
                         "file.\n",
                         tmp_.c_str(), path_.c_str(), strerror(errno));
            set_conflicted();
            bool restored = true;
            if (moved_to && nimb_util_rename(moved_to, path_.c_str()) < 0) {
                nimb_warning("Failed to rename %s to %s: %s. Failed to restore backup file.\n",
                             moved_to, path_.c_str(), strerror(errno));
                /* The local content still syncs under its conflict name; a
                 * backup is ignored, so the caller must record the path. */
                restored = local_conflict != nullptr;
            }
            int err = move_tmp_to_conflict();
            return restored ? err : FETCH_CHECKOUT_FAILED;
        }
        placed();
        if (local_conflict) {
            set_conflicted();
        } else if (moved_to && nimb_util_unlink(backup_.c_str()) < 0) {
            nimb_warning("Failed to remove backup %s: %s.\n", backup_.c_str(), strerror(errno));
        }
        return 0;
    }

    CheckoutFileArgs *args_;
    NimbFile *file_;
    std::string path_;
    std::string tmp_;
    std::string backup_;
    bool tmp_owned_ = false;        /* tmp_ is a file of ours, to remove on failure */
    bool tmp_is_resumable_ = false; /* tmp_ is "<path>~" carrying our attribute */
    bool mtime_set_ = false;        /* the written file has args_->mtime */
    bool marked_ = false;           /* tmp_ carries our attribute */
    bool unnamed_written_ = false;  /* the content went into a file without a name */
    Fd unnamed_;                    /* that file until it is named */
    char id_value_[FILE_ID_VALUE_SIZE] = {0};
    struct stat st_ {
    }; /* of the written file, once complete */
};

} // namespace

int nimb_fs_manager_checkout_file(NimbFsManager *mgr, CheckoutFileArgs *args, int *error_id,
                                  CheckoutBlockCallback callback, void *cb_user_data)
{
    g_return_val_if_fail(mgr && args && args->file_id && args->file_path && error_id && callback,
                         -1);
    if (args->conflicted)
        *args->conflicted = FALSE;
    if (args->placed_fd)
        *args->placed_fd = -1;

    NimbFileRef file(
        args->file && strcmp(args->file->file_id, args->file_id) == 0
            ? nimbrel_ref(args->file)
            : nimb_fs_manager_get_nimbrel(mgr, args->repo_id, args->version, args->file_id));
    if (!file) {
        nimb_warning("File %s does not exist.\n", args->file_id);
        *error_id = FETCH_CHECKOUT_FAILED;
        return -1;
    }
    FileCheckout checkout(args, file.get());
    return checkout.run(error_id, callback, cb_user_data);
}

void free_checkout_block_aux(CheckoutBlockAux *aux)
{
    if (!aux)
        return;
    g_free(aux->repo_id);
    g_free(aux->host);
    g_free(aux->token);
    g_free(aux);
}
