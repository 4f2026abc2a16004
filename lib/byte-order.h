/* Big-endian integers in stored formats (the index file, file and directory
 * objects): read from and written into byte buffers. Header only; pure
 * functions, any thread. */
#ifndef NIMB_BYTE_ORDER_H
#define NIMB_BYTE_ORDER_H

#include <glib.h>

static inline guint16 nimb_get_be16(const unsigned char *p)
{
    return (guint16) ((p[0] << 8) | p[1]);
}

static inline guint32 nimb_get_be32(const unsigned char *p)
{
    return ((guint32) p[0] << 24) | ((guint32) p[1] << 16) | ((guint32) p[2] << 8) | p[3];
}

static inline guint64 nimb_get_be64(const unsigned char *p)
{
    return ((guint64) nimb_get_be32(p) << 32) | nimb_get_be32(p + 4);
}

static inline void nimb_put_be16(unsigned char *p, guint16 v)
{
    p[0] = (unsigned char) (v >> 8);
    p[1] = (unsigned char) v;
}

static inline void nimb_put_be32(unsigned char *p, guint32 v)
{
    p[0] = (unsigned char) (v >> 24);
    p[1] = (unsigned char) (v >> 16);
    p[2] = (unsigned char) (v >> 8);
    p[3] = (unsigned char) v;
}

static inline void nimb_put_be64(unsigned char *p, guint64 v)
{
    nimb_put_be32(p, (guint32) (v >> 32));
    nimb_put_be32(p + 4, (guint32) v);
}

#ifdef __cplusplus
#include <string>

/* Appends the integer to a buffer being built. */
inline void nimb_append_be32(std::string &out, guint32 v)
{
    unsigned char b[4];
    nimb_put_be32(b, v);
    out.append(reinterpret_cast<const char *>(b), sizeof(b));
}

inline void nimb_append_be64(std::string &out, guint64 v)
{
    unsigned char b[8];
    nimb_put_be64(b, v);
    out.append(reinterpret_cast<const char *>(b), sizeof(b));
}
#endif

#endif
