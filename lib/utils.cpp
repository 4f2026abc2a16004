/* Daemon utilities. See utils.h. */
#include "utils.h"

#include "log.h"

#include <errno.h>
#include <fcntl.h>
#include <openssl/sha.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>
#include <uuid/uuid.h>
#include <zlib.h>

#include <string>
#include <vector>

/* ---- identifiers and hashing ---- */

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

int hex_to_rawdata(const char *hex_str, unsigned char *rawdata, int n_bytes)
{
    for (int i = 0; i < n_bytes; i++) {
        int hi = hexval(hex_str[2 * i]);
        int lo = hi < 0 ? -1 : hexval(hex_str[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return -1;
        rawdata[i] = (unsigned char)((hi << 4) | lo);
    }
    return 0;
}

int calculate_sha1(unsigned char *sha1, const char *msg, int len)
{
    size_t n = len < 0 ? strlen(msg) : (size_t)len;
    SHA1((const unsigned char *)msg, n, sha1);
    return 0;
}

guint dovel_sha1_hash(gconstpointer v)
{
    const unsigned char *p = (const unsigned char *)v;
    guint32 h = p[0];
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
    char *buf = (char *)g_malloc(37);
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
        if (i >= 40 || !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return FALSE;
    }
    return i == 40;
}

/* ---- paths ---- */

char *dovel_expand_path(const char *src)
{
    if (!src || !*src || strlen(src) > NIMB_PATH_MAX)
        return NULL;

    std::string out;
    const char *rest = src;

    if (src[0] == '~') {
        const char *slash = strchr(src + 1, '/');
        std::string name = slash ? std::string(src + 1, slash) : std::string(src + 1);
        struct passwd pwbuf, *pw = NULL;
        std::vector<char> buf(16384);
        int rc = name.empty() ? getpwuid_r(geteuid(), &pwbuf, buf.data(), buf.size(), &pw)
                              : getpwnam_r(name.c_str(), &pwbuf, buf.data(), buf.size(), &pw);
        if (rc != 0 || !pw || !pw->pw_dir)
            return NULL;
        if (!slash)
            return strdup(pw->pw_dir);
        out = pw->pw_dir;
        rest = slash;
    } else if (src[0] != '/') {
        char *cwd = getcwd(NULL, 0);
        if (!cwd)
            return NULL;
        out = cwd;
        free(cwd);
    }
    /* The prefix (home or working folder) is itself absolute; drop a trailing
     * "/" so that appending components never doubles it. */
    while (!out.empty() && out.back() == '/')
        out.pop_back();

    const char *p = rest;
    bool trailing_slash = false;
    while (*p) {
        while (*p == '/')
            p++;
        if (!*p) {
            trailing_slash = (p > rest && p[-1] == '/');
            break;
        }
        const char *end = strchr(p, '/');
        std::string comp = end ? std::string(p, end) : std::string(p);
        p = end ? end : p + comp.size();
        if (comp == ".")
            continue;
        if (comp == "..") {
            size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
            continue;
        }
        out += '/';
        out += comp;
    }
    if (trailing_slash)
        out += '/';
    if (out.empty())
        out = "/";
    if (out.size() > NIMB_PATH_MAX)
        return NULL;
    return strdup(out.c_str());
}

int checkdir(const char *dir)
{
    struct stat st;
    if (stat(dir, &st) < 0 || !S_ISDIR(st.st_mode))
        return -1;
    return 0;
}

int checkdir_with_mkdir(const char *path)
{
    if (!path)
        return -1;
    if (g_mkdir_with_parents(path, 0755) < 0)
        return -1;
    return checkdir(path);
}

/* ---- file-system wrappers ---- */

int nimb_util_open(const char *path, int flags)
{
    return open(path, flags | O_CLOEXEC);
}

int nimb_util_create(const char *path, int flags, int mode)
{
    return open(path, flags | O_CLOEXEC, mode);
}

int nimb_util_unlink(const char *path)
{
    return unlink(path);
}

int nimb_util_rmdir(const char *path)
{
    return rmdir(path);
}

int nimb_util_mkdir(const char *path, int mode)
{
    return mkdir(path, mode);
}

int nimb_util_rename(const char *oldpath, const char *newpath)
{
    return rename(oldpath, newpath);
}

gboolean nimb_util_exists(const char *path)
{
    return access(path, F_OK) == 0;
}

int nimb_stat(const char *path, struct stat *st)
{
    return stat(path, st);
}

int nimb_fstat(int fd, struct stat *st)
{
    return fstat(fd, st);
}

gint64 nimb_util_lseek(int fd, gint64 offset, int whence)
{
    return lseek(fd, (off_t)offset, whence);
}

/* ---- exact-length I/O ---- */

ssize_t readn(int fd, void *vptr, size_t n)
{
    size_t nleft = n;
    char *ptr = (char *)vptr;
    while (nleft > 0) {
        ssize_t nread = read(fd, ptr, nleft);
        if (nread < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (nread == 0)
            break;
        nleft -= nread;
        ptr += nread;
    }
    return (ssize_t)(n - nleft);
}

ssize_t writen(int fd, const void *vptr, size_t n)
{
    size_t nleft = n;
    const char *ptr = (const char *)vptr;
    while (nleft > 0) {
        ssize_t nwritten = write(fd, ptr, nleft);
        if (nwritten <= 0) {
            if (nwritten < 0 && errno == EINTR)
                continue;
            return -1;
        }
        nleft -= nwritten;
        ptr += nwritten;
    }
    return (ssize_t)n;
}

int nimb_pipe(nimb_pipe_t handles[2])
{
    return pipe2(handles, O_CLOEXEC);
}

int nimb_pipe_read(nimb_pipe_t fd, char *buf, int len)
{
    return (int)read(fd, buf, len);
}

int nimb_pipe_write(nimb_pipe_t fd, const char *buf, int len)
{
    return (int)write(fd, buf, len);
}

int nimb_pipe_readn(nimb_pipe_t fd, void *buf, size_t len)
{
    return (int)readn(fd, buf, len);
}

int nimb_pipe_writen(nimb_pipe_t fd, const void *buf, size_t len)
{
    return (int)writen(fd, buf, len);
}

int nimb_pipe_close(nimb_pipe_t fd)
{
    return close(fd);
}

/* ---- compression ---- */

#define ZLIB_BUF_SIZE 16384
/* Objects come from servers; an inflated object larger than this is treated
 * as damaged rather than allowed to exhaust memory. */
#define ZLIB_MAX_OUTPUT ((size_t)1 << 30)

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
    strm.avail_in = (uInt)inlen;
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
    *outlen = (int)barray->len;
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
    strm.avail_in = (uInt)inlen;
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
    *outlen = (int)barray->len;
    *output = g_byte_array_free(barray, FALSE);
    return 0;
}

/* ---- text and lists ---- */

void string_list_free(GList *str_list)
{
    g_list_free_full(str_list, g_free);
}

gchar *dovel_key_file_get_string(GKeyFile *keyf, const char *category, const char *key)
{
    gchar *v = g_key_file_get_string(keyf, category, key, NULL);
    if (v && *v == '\0') {
        g_free(v);
        return NULL;
    }
    return v;
}

/* ---- time ---- */

gint64 get_current_time(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return (gint64)tv.tv_sec * 1000000 + tv.tv_usec;
}

/* ---- JSON members ---- */

const char *json_object_get_string_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_string(v) ? json_string_value(v) : NULL;
}

gboolean json_object_has_member(json_t *object, const char *key)
{
    return json_object_get(object, key) != NULL;
}

gint64 json_object_get_int_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_integer(v) ? (gint64)json_integer_value(v) : 0;
}

int json_object_set_string_member(json_t *object, const char *key, const char *value)
{
    return json_object_set_new(object, key, json_string(value));
}

int json_object_set_int_member(json_t *object, const char *key, gint64 value)
{
    return json_object_set_new(object, key, json_integer(value));
}
