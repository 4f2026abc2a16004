/* Identifiers and hashing. See ids.h. */
#include "ids.h"

#include <openssl/sha.h>
#include <string.h>
#include <uuid/uuid.h>

// Converts ids between raw bytes and hex text, hashes data with SHA-1, and makes and checks UUIDs.
// The output buffers belong to the caller and are not size-checked: hex text needs two characters
// per byte plus the terminator, a SHA-1 takes 20 bytes and a UUID string 37. dovel_sha1_hash and
// dovel_sha1_equal work as a pair for a GHashTable keyed by raw 20-byte ids.
void rawdata_to_hex(const unsigned char *rawdata, char *hex_str, int n_bytes)
{
    static const char hex[] = "0123456789abcdef";
    int i;
    for (i = 0; i < n_bytes; i++) {
        hex_str[2 * i] = hex[rawdata[i] >> 4];
        hex_str[2 * i + 1] = hex[rawdata[i] & 0xf];
    }
    hex_str[n_bytes > 0 ? 2 * n_bytes : 0] = '\0';
}

static int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads exactly 2 * n_bytes characters in either case and ignores what follows: "7f" gives (7 <<
// 4) | 15 = 127. On -1, the bytes before the bad digit have already been written.
int hex_to_rawdata(const char *hex_str, unsigned char *rawdata, int n_bytes)
{
    for (int i = 0; i < n_bytes; i++) {
        int hi = hexval(hex_str[2 * i]);
        // The second digit is skipped when the first is bad, so a string that ends early is not
        // read past its terminator.
        int lo = hi < 0 ? -1 : hexval(hex_str[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return -1;
        rawdata[i] = (unsigned char) ((hi << 4) | lo);
    }
    return 0;
}

int calculate_sha1(unsigned char *sha1, const char *msg, int len)
{
    // A negative len means that msg is NUL-terminated; otherwise it may hold any bytes.
    size_t n = len < 0 ? strlen(msg) : (size_t) len;
    SHA1((const unsigned char *) msg, n, sha1);
    return 0;
}

guint dovel_sha1_hash(gconstpointer v)
{
    const unsigned char *p = (const unsigned char *) v;
    guint32 h = p[0];
    // Unsigned arithmetic wraps modulo 2^32, which is harmless for a hash.
    for (int i = 1; i < 20; i++)
        h = h * 31 + p[i];
    return h;
}

gboolean dovel_sha1_equal(gconstpointer v1, gconstpointer v2)
{
    return memcmp(v1, v2, 20) == 0;
}

void gen_uuid_inplace(char *buf)
{
    uuid_t uu;
    uuid_generate(uu);
    uuid_unparse_lower(uu, buf);
}

char *gen_uuid(void)
{
    // 36 characters and the terminator.
    char *buf = (char *) g_malloc(37);
    gen_uuid_inplace(buf);
    return buf;
}

gboolean is_uuid_valid(const char *uuid_str)
{
    if (!uuid_str)
        return FALSE;
    uuid_t uu;
    return uuid_parse(uuid_str, uu) == 0;
}

gboolean is_object_id_valid(const char *obj_id)
{
    if (!obj_id)
        return FALSE;
    int i;
    for (i = 0; obj_id[i]; i++) {
        char c = obj_id[i];
        // Upper-case digits are refused, unlike in hex_to_rawdata. The test on i stops the scan at
        // a 41st character.
        if (i >= 40 || !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return FALSE;
    }
    return i == 40;
}
