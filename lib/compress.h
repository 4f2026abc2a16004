/* Compression: one zlib stream (RFC 1950) in, one out. Any thread; each
 * thread keeps one zlib stream of each kind, set up on first use and freed
 * when it ends. The output is allocated with g_malloc and freed by the
 * caller with g_free(). */
#ifndef NIMB_COMPRESS_H
#define NIMB_COMPRESS_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

int nimb_compress(guint8 *input, int inlen, guint8 **output, int *outlen);
int nimb_decompress(guint8 *input, int inlen, guint8 **output, int *outlen);

#ifdef __cplusplus
}
#endif

#endif
