/* Compression. See compress.h. */
#include "compress.h"
#include "log-macros.h"

#include <zlib.h>

#define ZLIB_BUF_SIZE 16384
/* Objects come from servers; an inflated object larger than this is treated
 * as damaged rather than allowed to exhaust memory. */
#define ZLIB_MAX_OUTPUT ((size_t) 1 << 30)

namespace
{

/* A zlib stream kept for the life of its thread: setting one up allocates
 * about 270 KiB and clears a 64 KiB table, which for the small objects of a
 * commit (a folder, a file's block list) cost more than compressing them. A
 * reset stream gives the bytes a new one would. */
class ThreadDeflater
{
public:
    ~ThreadDeflater()
    {
        if (ready_)
            deflateEnd(&strm_);
    }
    /* The stream, ready for a new input; NULL when zlib cannot set it up. */
    z_stream *get()
    {
        if (ready_) {
            if (deflateReset(&strm_) == Z_OK)
                return &strm_;
            deflateEnd(&strm_);
            ready_ = false;
        }
        memset(&strm_, 0, sizeof(strm_));
        if (deflateInit(&strm_, Z_DEFAULT_COMPRESSION) != Z_OK)
            return nullptr;
        ready_ = true;
        return &strm_;
    }

private:
    z_stream strm_;
    bool ready_ = false;
};

class ThreadInflater
{
public:
    ~ThreadInflater()
    {
        if (ready_)
            inflateEnd(&strm_);
    }
    z_stream *get()
    {
        if (ready_) {
            if (inflateReset(&strm_) == Z_OK)
                return &strm_;
            inflateEnd(&strm_);
            ready_ = false;
        }
        memset(&strm_, 0, sizeof(strm_));
        if (inflateInit(&strm_) != Z_OK)
            return nullptr;
        ready_ = true;
        return &strm_;
    }

private:
    z_stream strm_;
    bool ready_ = false;
};

thread_local ThreadDeflater deflater;
thread_local ThreadInflater inflater;

} // namespace

int nimb_compress(guint8 *input, int inlen, guint8 **output, int *outlen)
{
    if (inlen <= 0)
        return -1;
    z_stream *strm = deflater.get();
    if (!strm) {
        nimb_warning("deflateInit failed.\n");
        return -1;
    }
    /* The bound holds the whole stream: one call, no copies. */
    uLong bound = deflateBound(strm, (uLong) inlen);
    guint8 *out = (guint8 *) g_malloc(bound);
    strm->next_in = input;
    strm->avail_in = (uInt) inlen;
    strm->next_out = out;
    strm->avail_out = (uInt) bound;
    int ret = deflate(strm, Z_FINISH);
    if (ret != Z_STREAM_END) {
        g_free(out);
        return -1;
    }
    *outlen = (int) strm->total_out;
    *output = (guint8 *) g_realloc(out, strm->total_out);
    return 0;
}

int nimb_decompress(guint8 *input, int inlen, guint8 **output, int *outlen)
{
    if (inlen <= 0) {
        nimb_warning("Empty input for zlib, invalid.\n");
        return -1;
    }
    z_stream *strm = inflater.get();
    if (!strm) {
        nimb_warning("inflateInit failed.\n");
        return -1;
    }
    GByteArray *barray = g_byte_array_new();
    guint8 out[ZLIB_BUF_SIZE];
    strm->next_in = input;
    strm->avail_in = (uInt) inlen;
    int ret;
    do {
        strm->next_out = out;
        strm->avail_out = ZLIB_BUF_SIZE;
        ret = inflate(strm, Z_NO_FLUSH);
        if (ret == Z_OK || ret == Z_STREAM_END)
            g_byte_array_append(barray, out, ZLIB_BUF_SIZE - strm->avail_out);
        /* Z_BUF_ERROR with input left means no progress: a cut stream. */
        if (ret == Z_OK && strm->avail_in == 0 && strm->avail_out != 0)
            ret = Z_DATA_ERROR;
        if (barray->len > ZLIB_MAX_OUTPUT)
            ret = Z_DATA_ERROR;
    } while (ret == Z_OK);
    if (ret != Z_STREAM_END) {
        nimb_warning("Failed to inflate.\n");
        g_byte_array_free(barray, TRUE);
        return -1;
    }
    *outlen = (int) barray->len;
    *output = g_byte_array_free(barray, FALSE);
    return 0;
}
