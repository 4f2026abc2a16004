/* Compression. See compress.h. */
#include "compress.h"
#include "log-macros.h"

#include <zlib.h>

#define ZLIB_BUF_SIZE 16384
/* Objects come from servers; an inflated object larger than this is treated
 * as damaged rather than allowed to exhaust memory. */
#define ZLIB_MAX_OUTPUT ((size_t) 1 << 30)

int nimb_compress(guint8 *input, int inlen, guint8 **output, int *outlen)
{
    if (inlen <= 0)
        return -1;
    z_stream strm;
    memset(&strm, 0, sizeof(strm));
    if (deflateInit(&strm, Z_DEFAULT_COMPRESSION) != Z_OK) {
        nimb_warning("deflateInit failed.\n");
        return -1;
    }
    GByteArray *barray = g_byte_array_new();
    guint8 out[ZLIB_BUF_SIZE];
    strm.next_in = input;
    strm.avail_in = (uInt) inlen;
    int ret;
    do {
        strm.next_out = out;
        strm.avail_out = ZLIB_BUF_SIZE;
        ret = deflate(&strm, Z_FINISH);
        g_byte_array_append(barray, out, ZLIB_BUF_SIZE - strm.avail_out);
    } while (ret == Z_OK);
    deflateEnd(&strm);
    if (ret != Z_STREAM_END) {
        g_byte_array_free(barray, TRUE);
        return -1;
    }
    *outlen = (int) barray->len;
    *output = g_byte_array_free(barray, FALSE);
    return 0;
}

int nimb_decompress(guint8 *input, int inlen, guint8 **output, int *outlen)
{
    if (inlen <= 0) {
        nimb_warning("Empty input for zlib, invalid.\n");
        return -1;
    }
    z_stream strm;
    memset(&strm, 0, sizeof(strm));
    if (inflateInit(&strm) != Z_OK) {
        nimb_warning("inflateInit failed.\n");
        return -1;
    }
    GByteArray *barray = g_byte_array_new();
    guint8 out[ZLIB_BUF_SIZE];
    strm.next_in = input;
    strm.avail_in = (uInt) inlen;
    int ret;
    do {
        strm.next_out = out;
        strm.avail_out = ZLIB_BUF_SIZE;
        ret = inflate(&strm, Z_NO_FLUSH);
        if (ret == Z_OK || ret == Z_STREAM_END)
            g_byte_array_append(barray, out, ZLIB_BUF_SIZE - strm.avail_out);
        /* Z_BUF_ERROR with input left means no progress: a cut stream. */
        if (ret == Z_OK && strm.avail_in == 0 && strm.avail_out != 0)
            ret = Z_DATA_ERROR;
        if (barray->len > ZLIB_MAX_OUTPUT)
            ret = Z_DATA_ERROR;
    } while (ret == Z_OK);
    inflateEnd(&strm);
    if (ret != Z_STREAM_END) {
        nimb_warning("Failed to inflate.\n");
        g_byte_array_free(barray, TRUE);
        return -1;
    }
    *outlen = (int) barray->len;
    *output = g_byte_array_free(barray, FALSE);
    return 0;
}
