/* Daemon utilities. See utils.h. */
#include "utils.h"

#include "case-key.h"
#include "log-macros.h"
#include "nimb-fs.h"

#include <errno.h>
#include <event2/util.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fcntl.h>
#include <openssl/sha.h>
#include <pthread.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <uuid/uuid.h>
#include <zlib.h>

#include <string>
#include <vector>

/* ---- identifiers and hashing ---- */

void rawdata_to_hex(const unsigned char *rawdata, char *hex_str, int n_bytes)
{
    // Each byte becomes two lowercase digits, high half first: 0xa5 gives "a5". hex_str needs 2 *
    // n_bytes + 1 bytes, counting the terminator.
    static const char hex[] = "0123456789abcdef";
    int i;
    for (i = 0; i < n_bytes; i++) {
        hex_str[2 * i] = hex[rawdata[i] >> 4];
        hex_str[2 * i + 1] = hex[rawdata[i] & 0xf];
    }
    // A count of zero or less writes only the terminator, giving an empty string.
    hex_str[n_bytes > 0 ? 2 * n_bytes : 0] = '\0';
}

// Takes both letter cases, unlike is_object_id_valid, and returns -1 for other characters, the
// terminator included.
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

// Reads exactly 2 * n_bytes digits and ignores what follows them. On -1 the bytes decoded before
// the bad digit have already been written to rawdata.
int hex_to_rawdata(const char *hex_str, unsigned char *rawdata, int n_bytes)
{
    for (int i = 0; i < n_bytes; i++) {
        int hi = hexval(hex_str[2 * i]);
        // The second digit is read only when the first was good, so a string that ends early is
        // not read past its terminator.
        int lo = hi < 0 ? -1 : hexval(hex_str[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return -1;
        // For "7f" this is (7 << 4) | 15, which is 127.
        rawdata[i] = (unsigned char) ((hi << 4) | lo);
    }
    return 0;
}

// Writes 20 bytes to sha1. A negative len means msg is a terminated string and its length is
// measured; otherwise msg may hold any bytes, zeros included.
int calculate_sha1(unsigned char *sha1, const char *msg, int len)
{
    size_t n = len < 0 ? strlen(msg) : (size_t) len;
    SHA1((const unsigned char *) msg, n, sha1);
    return 0;
}

// Hash half of a GHashTable pair with dovel_sha1_equal. Keys are raw 20-byte digests, not hex
// strings. Both functions read the same 20 bytes, so equal keys hash alike; the unsigned
// arithmetic simply wraps.
guint dovel_sha1_hash(gconstpointer v)
{
    const unsigned char *p = (const unsigned char *) v;
    guint32 h = p[0];
    for (int i = 1; i < 20; i++)
        h = h * 31 + p[i];
    return h;
}

gboolean dovel_sha1_equal(gconstpointer v1, gconstpointer v2)
{
    return memcmp(v1, v2, 20) == 0;
}

// buf must hold 37 bytes: 36 characters of text and the terminator.
void gen_uuid_inplace(char *buf)
{
    uuid_t uu;
    uuid_generate(uu);
    uuid_unparse_lower(uu, buf);
}

char *gen_uuid(void)
{
    char *buf = (char *) g_malloc(37);
    gen_uuid_inplace(buf);
    return buf;
}

// Parsing is the whole check, so uppercase digits pass although gen_uuid produces lowercase ones.
gboolean is_uuid_valid(const char *uuid_str)
{
    if (!uuid_str)
        return FALSE;
    uuid_t uu;
    return uuid_parse(uuid_str, uu) == 0;
}

// Accepts exactly 40 lowercase hex digits, the form rawdata_to_hex gives a 20-byte SHA-1.
// Uppercase is refused, so one object has one spelling.
gboolean is_object_id_valid(const char *obj_id)
{
    if (!obj_id)
        return FALSE;
    int i;
    for (i = 0; obj_id[i]; i++) {
        char c = obj_id[i];
        // The length test comes first, which ends the scan at the 41st character however long the
        // input is.
        if (i >= 40 || !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return FALSE;
    }
    // Reaching the terminator early leaves i below 40, so short and empty strings fail here.
    return i == 40;
}

/* ---- paths ---- */

char *dovel_expand_path(const char *src)
{
    // Makes an absolute path by text alone: "~", "~name" or the working folder supplies the
    // prefix, then "." and ".." are resolved without looking at the disk. A symbolic link before
    // ".." is therefore not followed. NULL covers empty or overlong input and a failed lookup. For
    // example "/a/./b/../c/" becomes "/a/c/".
    if (!src || !*src || strlen(src) > NIMB_PATH_MAX)
        return NULL;

    std::string out;
    const char *rest = src;

    if (src[0] == '~') {
        const char *slash = strchr(src + 1, '/');
        // The text between "~" and the first slash is the user name; it is empty for "~" and
        // "~/x", which then use the effective user's home.
        std::string name = slash ? std::string(src + 1, slash) : std::string(src + 1);
        struct passwd pwbuf, *pw = NULL;
        // The strings in pwbuf point into this buffer, so pw_dir must be copied before the block
        // ends.
        std::vector<char> buf(16384);
        int rc = name.empty() ? getpwuid_r(geteuid(), &pwbuf, buf.data(), buf.size(), &pw)
                              : getpwnam_r(name.c_str(), &pwbuf, buf.data(), buf.size(), &pw);
        // An unknown user gives rc 0 with pw left NULL, so both have to be tested.
        if (rc != 0 || !pw || !pw->pw_dir)
            return NULL;
        // A bare "~" or "~name" returns the home folder as the password database spells it,
        // without the clean-up below.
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
            // A final slash is remembered here and put back at the end, because the loop stores
            // components without one.
            trailing_slash = (p > rest && p[-1] == '/');
            break;
        }
        const char *end = strchr(p, '/');
        std::string comp = end ? std::string(p, end) : std::string(p);
        p = end ? end : p + comp.size();
        if (comp == ".")
            continue;
        if (comp == "..") {
            // Drops the last component. At the root out is already empty and stays so, which makes
            // "/../a" resolve to "/a".
            size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
            continue;
        }
        out += '/';
        out += comp;
    }
    if (trailing_slash)
        out += '/';
    // An empty result means every component was cancelled out, which is the root itself.
    if (out.empty())
        out = "/";
    // Checked again because the home or working folder may have pushed a short input over the
    // limit.
    if (out.size() > NIMB_PATH_MAX)
        return NULL;
    return strdup(out.c_str());
}

int checkdir(const char *dir)
{
    struct stat st;
    if (!dir || nimb_fs_stat(dir, &st) < 0 || !S_ISDIR(st.st_mode))
        return -1;
    return 0;
}

int checkdir_with_mkdir(const char *path)
{
    if (!path || !*path)
        return -1;
    /* Each missing ancestor in turn, through the file-system layer, so a
     * folder that exists under another Unicode spelling is used as it is. */
    std::string p(path);
    // Stops at each slash and at the end. For "/a/b" the prefixes tried are "/a" at i = 2 and
    // "/a/b" at i = 4.
    for (size_t i = 1; i <= p.size(); i++) {
        if (i < p.size() && p[i] != '/')
            continue;
        // A prefix ending in a slash is the root or repeats the one before it, as in "a//b" or a
        // trailing slash.
        if (p[i - 1] == '/')
            continue;
        std::string prefix = p.substr(0, i);
        if (checkdir(prefix.c_str()) == 0)
            continue;
        // EEXIST is tolerated because another thread or process may create the folder between the
        // check and this call.
        if (nimb_fs_mkdir(prefix.c_str(), 0755) < 0 && errno != EEXIST)
            return -1;
    }
    // EEXIST could also have meant a plain file, so the final answer comes from checking the
    // complete path.
    return checkdir(path);
}

// Creates base and its 256 subfolders "00" to "ff", the layout objstore_get_path relies on.
// Existing folders are accepted, so it can be repeated; a failure leaves those already made.
int objstore_mkdir(const char *base)
{
    if (checkdir_with_mkdir(base) < 0)
        return -1;
    for (int i = 0; i < 256; i++) {
        char sub[3];
        snprintf(sub, sizeof(sub), "%02x", i);
        std::string dir = std::string(base) + "/" + sub;
        if (nimb_util_mkdir(dir.c_str(), 0755) < 0 &&
            (errno != EEXIST || checkdir(dir.c_str()) < 0))
            return -1;
    }
    return 0;
}

// The first two digits of the id name the subfolder: base "/o" and id "ab12" give "/o/ab/12". The
// id needs at least two characters, and path must hold both lengths plus 3 bytes for two slashes
// and the terminator.
void objstore_get_path(char *path, const char *base, const char *obj_id)
{
    size_t n = strlen(base);
    memcpy(path, base, n);
    path[n] = '/';
    path[n + 1] = obj_id[0];
    path[n + 2] = obj_id[1];
    path[n + 3] = '/';
    strcpy(path + n + 4, obj_id + 2);
}

// Gives one leading slash if there was none and no trailing ones: "a/b//" becomes "/a/b". The size
// test keeps the root "/" from being emptied.
char *format_dir_path(const char *path)
{
    std::string out = path[0] == '/' ? std::string(path) : "/" + std::string(path);
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return g_strdup(out.c_str());
}

// Returns a new string in composed form (NFC), so one name typed or stored with separate accents
// compares equal. NULL for NULL or invalid UTF-8; free with g_free.
char *normalize_utf8_path(const char *path)
{
    if (!path || !g_utf8_validate(path, -1, NULL))
        return NULL;
    return g_utf8_normalize(path, -1, G_NORMALIZE_NFC);
}

/* Splits at "/" and drops empty components. */
static std::vector<std::string> path_components(const char *path)
{
    std::vector<std::string> out;
    const char *p = path;
    while (*p) {
        const char *end = strchrnul(p, '/');
        if (end > p)
            out.emplace_back(p, end);
        p = *end ? end + 1 : end;
    }
    return out;
}

// True when a whole component is "." or "..", which would lead a checkout elsewhere than the name
// says: "a/../b" matches, "a/..b" does not. ignore_reason may be NULL and is left untouched when
// the result is FALSE.
gboolean should_ignore_on_checkout(const char *file_path, int *ignore_reason)
{
    if (!file_path)
        return FALSE;
    for (const std::string &c : path_components(file_path)) {
        if (c == "." || c == "..") {
            if (ignore_reason)
                *ignore_reason = 1;
            return TRUE;
        }
    }
    return FALSE;
}

gboolean nimb_worktree_is_case_insensitive(const char *worktree)
{
    // Results other than 1 count as case-sensitive.
    return nimb_fs_is_case_insensitive(worktree) == 1;
}

/* A component in form C, or as it is when it is not valid UTF-8. */
static std::string component_form_c(const std::string &s)
{
    char *n = normalize_utf8_path(s.c_str());
    if (!n)
        return s;
    std::string r(n);
    g_free(n);
    return r;
}

static std::string component_case_key(const std::string &form_c)
{
    char *f = nimb_name_case_key(form_c.c_str());
    std::string r(f);
    g_free(f);
    return r;
}

// Tells whether path, or its nearest existing ancestor, is already on disk under a spelling that
// differs only in case. On TRUE, conflict_path receives a new copy of the wanted path at the level
// where the clash was found, not the spelling on disk. With "docs" on disk and "Docs/new.txt"
// wanted, it is "Docs".
gboolean is_path_case_conflict(const char *worktree, const char *path, char **conflict_path,
                               GHashTable *no_conflict_hash)
{
    if (!worktree || !path || strlen(path) >= NIMB_PATH_MAX)
        return FALSE;
    // g_path_get_dirname turns a single name into ".", so this is where the climb through the
    // parents of a relative path ends.
    if (strcmp(path, ".") == 0)
        return FALSE;
    // Only paths found on disk without a conflict are stored, so a hit saves the disk lookups. The
    // entry goes stale if the path is later renamed in another case.
    if (no_conflict_hash && g_hash_table_contains(no_conflict_hash, path))
        return FALSE;
    /* A case-sensitive file system keeps names that differ in case apart. */
    if (!nimb_worktree_is_case_insensitive(worktree))
        return FALSE;

    std::string full = std::string(worktree) + "/" + path;
    // A missing path cannot clash itself, but a parent may, so the question moves up one level.
    if (!nimb_fs_exists(full.c_str())) {
        char *parent = g_path_get_dirname(path);
        gboolean ret = FALSE;
        // The root is its own parent; without this test the recursion would not end for it.
        if (strcmp(parent, path) != 0)
            ret = is_path_case_conflict(worktree, parent, conflict_path, no_conflict_hash);
        g_free(parent);
        return ret;
    }

    char *stored = nimb_fs_stored_path(worktree, path);
    if (!stored)
        return FALSE;
    std::vector<std::string> disk = path_components(stored);
    std::vector<std::string> want = path_components(path);
    g_free(stored);

    /* Both sides in form C, component by component: a name stored in form D
     * is the same name, not a conflict. */
    bool same_ignoring_case = disk.size() == want.size();
    // Starts false when the component counts differ, in which case the loop is skipped and no
    // conflict is reported.
    bool same_bytes = same_ignoring_case;
    for (size_t i = 0; same_ignoring_case && i < disk.size(); i++) {
        std::string a = component_form_c(disk[i]);
        std::string b = component_form_c(want[i]);
        if (a == b)
            continue;
        same_bytes = false;
        // The keys are compared only after the form C texts differed. One component that differs
        // by more than case settles the matter for the whole path.
        if (component_case_key(a) != component_case_key(b))
            same_ignoring_case = false;
    }
    if (same_ignoring_case && !same_bytes) {
        if (conflict_path)
            *conflict_path = g_strdup(path);
        return TRUE;
    }
    if (no_conflict_hash) {
        char *copy = g_strdup(path);
        // One string serves as key and value, so the table may have a destroy function for only
        // one of them; with both it would be freed twice.
        g_hash_table_replace(no_conflict_hash, copy, copy);
    }
    return FALSE;
}

// Needs at least one character before the extension, in either case: "a.EML" matches, ".eml" alone
// does not.
gboolean is_eml_file(const char *path)
{
    size_t len = path ? strlen(path) : 0;
    return len >= 5 && g_ascii_strcasecmp(path + len - 4, ".eml") == 0;
}

gboolean is_empty_string(const char *str)
{
    return !str || *str == '\0';
}

// The only accepted values are "r" and "rw", in lowercase and without spaces.
gboolean is_permission_valid(const char *perm)
{
    return perm && (strcmp(perm, "r") == 0 || strcmp(perm, "rw") == 0);
}

// Removes one trailing slash at most, so "host//" becomes "host/". The caller frees the copy, and
// url_in must not be NULL.
char *canonical_server_url(const char *url_in)
{
    char *url = g_strdup(url_in);
    size_t len = strlen(url);
    if (len > 0 && url[len - 1] == '/')
        url[len - 1] = '\0';
    return url;
}

/* ---- file-system wrappers ---- */

int nimb_util_open(const char *path, int flags)
{
    return nimb_fs_open(path, flags, 0);
}

int nimb_util_create(const char *path, int flags, int mode)
{
    return nimb_fs_open(path, flags, mode);
}

// Opens through the file-system layer first, then wraps the descriptor. On success the DIR owns it
// and closedir closes it.
DIR *nimb_util_opendir(const char *path)
{
    int fd = nimb_fs_open(path, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0)
        return NULL;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        // close may overwrite errno, and callers need the reason fdopendir failed.
        int err = errno;
        close(fd);
        errno = err;
    }
    return dir;
}

int nimb_util_unlink(const char *path)
{
    return nimb_fs_unlink(path);
}

int nimb_util_rmdir(const char *path)
{
    return nimb_fs_rmdir(path);
}

int nimb_util_mkdir(const char *path, int mode)
{
    return nimb_fs_mkdir(path, mode);
}

int nimb_util_rename(const char *oldpath, const char *newpath)
{
    return nimb_fs_rename(oldpath, newpath);
}

gboolean nimb_util_exists(const char *path)
{
    return nimb_fs_exists(path) == 1;
}

int nimb_stat(const char *path, struct stat *st)
{
    return nimb_fs_stat(path, st);
}

int nimb_lstat(const char *path, struct stat *st)
{
    return nimb_fs_lstat(path, st);
}

int nimb_fstat(int fd, struct stat *st)
{
    return nimb_fs_fstat(fd, st);
}

gint64 nimb_util_lseek(int fd, gint64 offset, int whence)
{
    return nimb_fs_lseek(fd, offset, whence);
}

int nimb_set_file_time(const char *path, guint64 mtime)
{
    struct stat st;
    if (nimb_fs_stat(path, &st) < 0) {
        nimb_warning("Failed to stat %s: %s.\n", path, strerror(errno));
        return -1;
    }
    return nimb_fs_set_mtime(path, (int64_t) mtime);
}

ssize_t nimb_getxattr(const char *path, const char *name, void *value, size_t size)
{
    return (ssize_t) nimb_fs_getxattr(path, name, value, size);
}

int nimb_setxattr(const char *path, const char *name, const void *value, size_t size)
{
    return nimb_fs_setxattr(path, name, value, size);
}

int nimb_removexattr(const char *path, const char *name)
{
    return nimb_fs_removexattr(path, name);
}

// Copies from the current offset of ifd to its end. It closes ifd on success and on failure but
// leaves ofd open, so the caller must not close ifd again.
int copy_fd(int ifd, int ofd)
{
    char buf[8192];
    int ret = 0;
    for (;;) {
        ssize_t n = readn(ifd, buf, sizeof(buf));
        if (n < 0) {
            ret = -1;
            break;
        }
        if (n == 0)
            break;
        // writen returns either the full count or -1, so anything else than n is a failure.
        if (writen(ofd, buf, (size_t) n) != n) {
            ret = -1;
            break;
        }
        // readn returns fewer bytes than asked only at the end of input. A file of 20000 bytes is
        // read as 8192, 8192 and 3616, and the last read ends the loop.
        if ((size_t) n < sizeof(buf))
            break;
    }
    close(ifd);
    return ret;
}

// Copies src to a new dst. An existing dst counts as success and is left as it is, whatever its
// contents.
int copy_file(const char *dst, const char *src, int mode)
{
    int ifd = nimb_util_open(src, O_RDONLY);
    if (ifd < 0)
        return -1;
    // O_EXCL makes the existence test and the creation one step, so a file made meanwhile by
    // someone else is not overwritten.
    int ofd = nimb_util_create(dst, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (ofd < 0) {
        // errno is saved because close may change it before the EEXIST test.
        int err = errno;
        close(ifd);
        return err == EEXIST ? 0 : -1;
    }
    // ifd is closed inside copy_fd, which leaves only ofd to close here.
    int ret = copy_fd(ifd, ofd);
    // Some file systems report a failed write only at close, so its result counts as part of the
    // copy.
    if (close(ofd) < 0)
        ret = -1;
    return ret < 0 ? -1 : 0;
}

static GQuark dovel_error_quark(void)
{
    return g_quark_from_static_string("dovel");
}

// Adds up the lengths of the regular files below path, going down into subfolders; these are file
// sizes, not disk blocks. The first failure ends the walk with -1 and discards the partial sum.
gint64 dovel_calc_directory_size(const char *path, GError **error)
{
    GError *dir_err = NULL;
    GDir *dir = g_dir_open(path, 0, &dir_err);
    if (!dir) {
        g_set_error(error, dovel_error_quark(), 0, "g_open() dir %s failed:%s\n", path,
                    dir_err->message);
        g_clear_error(&dir_err);
        return -1;
    }
    gint64 total = 0;
    const char *name;
    while ((name = g_dir_read_name(dir)) != NULL) {
        std::string full = std::string(path) + "/" + name;
        struct stat st;
        // stat follows symbolic links, so a link counts with its target's size or contents.
        if (stat(full.c_str(), &st) < 0) {
            g_set_error(error, dovel_error_quark(), 0, "failed to stat on %s: %s\n", full.c_str(),
                        strerror(errno));
            total = -1;
            break;
        }
        if (S_ISDIR(st.st_mode)) {
            // The nested call has already filled error, so it is passed on unchanged; a GError
            // must not be set twice.
            gint64 sub = dovel_calc_directory_size(full.c_str(), error);
            if (sub < 0) {
                total = -1;
                break;
            }
            total += sub;
        } else if (S_ISREG(st.st_mode)) {
            total += st.st_size;
        }
    }
    g_dir_close(dir);
    return total;
}

/* ---- exact-length I/O ---- */

ssize_t readn(int fd, void *vptr, size_t n)
{
    size_t nleft = n;
    char *ptr = (char *) vptr;
    while (nleft > 0) {
        ssize_t nread = read(fd, ptr, nleft);
        if (nread < 0) {
            // A signal interrupted the call before it moved data, so it is simply tried again.
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (nread == 0)
            break;
        nleft -= nread;
        ptr += nread;
    }
    return (ssize_t) (n - nleft);
}

// Returns n or -1, never a smaller count. After -1 part of the data may have been written, and the
// caller cannot tell how much.
ssize_t writen(int fd, const void *vptr, size_t n)
{
    size_t nleft = n;
    const char *ptr = (const char *) vptr;
    while (nleft > 0) {
        ssize_t nwritten = write(fd, ptr, nleft);
        // A write of 0 for a non-empty request is treated as failure, since retrying could loop
        // forever.
        if (nwritten <= 0) {
            if (nwritten < 0 && errno == EINTR)
                continue;
            return -1;
        }
        nleft -= nwritten;
        ptr += nwritten;
    }
    return (ssize_t) n;
}

/* Sockets are descriptors here; one loop serves both. */
ssize_t recvn(int fd, void *buf, size_t n)
{
    return readn(fd, buf, n);
}

ssize_t sendn(int fd, const void *buf, size_t n)
{
    return writen(fd, buf, n);
}

// handles[0] is the reading end and handles[1] the writing end. O_CLOEXEC closes both in programs
// started by exec, so such a child cannot hold the pipe open and delay its end of input.
int nimb_pipe(nimb_pipe_t handles[2])
{
    return pipe2(handles, O_CLOEXEC);
}

// One plain read: it may return fewer bytes than len and does not retry after a signal.
// nimb_pipe_readn waits for the full length.
int nimb_pipe_read(nimb_pipe_t fd, char *buf, int len)
{
    return (int) read(fd, buf, len);
}

int nimb_pipe_write(nimb_pipe_t fd, const char *buf, int len)
{
    return (int) write(fd, buf, len);
}

int nimb_pipe_readn(nimb_pipe_t fd, void *buf, size_t len)
{
    return (int) readn(fd, buf, len);
}

int nimb_pipe_writen(nimb_pipe_t fd, const void *buf, size_t len)
{
    return (int) writen(fd, buf, len);
}

int nimb_pipe_close(nimb_pipe_t fd)
{
    return close(fd);
}

/* ---- compression ---- */

#define ZLIB_BUF_SIZE 16384
/* Objects come from servers; an inflated object larger than this is treated
 * as damaged rather than allowed to exhaust memory. */
#define ZLIB_MAX_OUTPUT ((size_t) 1 << 30)

// Produces one complete zlib stream in a new buffer that the caller frees with g_free. Empty input
// is refused. On -1 neither output nor outlen is written.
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
        // All input is supplied at once, hence Z_FINISH. Z_OK then means the output buffer filled
        // up and another round is needed; Z_STREAM_END means the stream is complete.
        ret = deflate(&strm, Z_FINISH);
        // Only the used part of the buffer is kept: its size less the space deflate left over.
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

// Reverses nimb_compress and needs a complete stream: cut, damaged or oversized data gives -1 with
// the outputs untouched. The inflated size is not known beforehand, so the result grows by up to
// 16384 bytes a round.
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
        // Tested after each round, so the array exceeds the limit by less than one buffer before
        // the loop stops. It also keeps the length within the int written to outlen.
        if (barray->len > ZLIB_MAX_OUTPUT)
            ret = Z_DATA_ERROR;
    } while (ret == Z_OK);
    inflateEnd(&strm);
    if (ret != Z_STREAM_END) {
        nimb_warning("Failed to inflate.\n");
        // TRUE frees the collected bytes as well; the success path passes FALSE to hand them to
        // the caller.
        g_byte_array_free(barray, TRUE);
        return -1;
    }
    *outlen = (int) barray->len;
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

static gint compare_bytes(gconstpointer a, gconstpointer b)
{
    return strcmp((const char *) a, (const char *) b);
}

// The list holds its own copy, so the caller keeps ownership of string. A duplicate, or a NULL
// string, returns the list unchanged.
GList *string_list_append(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    if (string_list_is_exists(str_list, string))
        return str_list;
    return g_list_append(str_list, g_strdup(string));
}

GList *string_list_append_sorted(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    if (string_list_is_exists(str_list, string))
        return str_list;
    // Equal strings were ruled out above, so the position is unambiguous.
    return g_list_insert_sorted(str_list, g_strdup(string), compare_bytes);
}

GList *string_list_remove(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    GList *link = g_list_find_custom(str_list, string, compare_bytes);
    if (!link)
        return str_list;
    // If string is the list's own element, it is invalid from here on.
    g_free(link->data);
    return g_list_delete_link(str_list, link);
}

gboolean string_list_is_exists(GList *str_list, const char *string)
{
    return string && g_list_find_custom(str_list, string, compare_bytes) != NULL;
}

void string_list_join(GList *str_list, GString *strbuf, const char *seperator)
{
    for (GList *p = str_list; p; p = p->next) {
        if (p != str_list)
            g_string_append(strbuf, seperator);
        g_string_append(strbuf, (const char *) p->data);
    }
}

GList *string_list_parse(const char *list_in_str, const char *seperator)
{
    if (!list_in_str)
        return NULL;
    g_return_val_if_fail(seperator != NULL, NULL);
    /* An empty separator occurs nowhere: the text is one piece (g_strsplit
     * would refuse it and return NULL). */
    if (!*seperator)
        return g_list_prepend(NULL, g_strdup(list_in_str));
    GList *list = NULL;
    char **pieces = g_strsplit(list_in_str, seperator, -1);
    for (char **p = pieces; *p; p++)
        list = g_list_prepend(list, g_strdup(*p));
    g_strfreev(pieces);
    return g_list_reverse(list);
}

// Gives the order string_list_sorted_is_equal expects, so two texts that list the same names in
// different orders compare equal. Duplicates stay and count.
GList *string_list_parse_sorted(const char *list_in_str, const char *seperator)
{
    return g_list_sort(string_list_parse(list_in_str, seperator), compare_bytes);
}

gboolean string_list_sorted_is_equal(GList *list1, GList *list2)
{
    GList *a = list1, *b = list2;
    for (; a && b; a = a->next, b = b->next) {
        if (strcmp((const char *) a->data, (const char *) b->data) != 0)
            return FALSE;
    }
    return !a && !b;
}

char **ncopy_string_array(char **orig, int n)
{
    char **copy = g_new0(char *, n > 0 ? n : 1);
    // NULL entries stay NULL, because g_strdup passes NULL through.
    for (int i = 0; i < n; i++)
        copy[i] = g_strdup(orig[i]);
    return copy;
}

void nfree_string_array(char **array, int n)
{
    if (!array)
        return;
    for (int i = 0; i < n; i++)
        g_free(array[i]);
    g_free(array);
}

char **strsplit_by_char(char *string, int *length, char c)
{
    *length = 0;
    if (!string || !*string)
        return NULL;
    size_t size = 8, num = 0;
    char **array = g_try_new(char *, size);
    if (!array)
        return NULL;
    char *piece = string;
    for (;;) {
        char *sep = strchr(piece, c);
        if (num == size) {
            // Doubling from 8 to 16, 32 and so on keeps the number of reallocations small for long
            // inputs.
            size *= 2;
            char **bigger = g_try_renew(char *, array, size);
            if (!bigger) {
                g_free(array);
                return NULL;
            }
            array = bigger;
        }
        // Stored before the test for a separator, so the last piece, even an empty one after a
        // final separator, is counted.
        array[num++] = piece;
        if (!sep)
            break;
        *sep = '\0';
        piece = sep + 1;
    }
    *length = (int) num;
    return array;
}

char **strsplit_by_space(char *string, int *length)
{
    return strsplit_by_char(string, length, ' ');
}

// Joins argc strings into a new one; an argc of zero or less gives NULL, not an empty string.
char *strjoin_n(const char *seperator, int argc, char **argv)
{
    if (argc <= 0)
        return NULL;
    GString *buf = g_string_new(argv[0]);
    for (int i = 1; i < argc; i++) {
        g_string_append(buf, seperator);
        g_string_append(buf, argv[i]);
    }
    return g_string_free(buf, FALSE);
}

/* Walks the lines of text; for each non-empty line calls fn(key, value) and
 * stops when it returns false or a line has no space. */
template <typename Fn> static void walk_key_value_lines(char *string, Fn fn)
{
    char *line = string;
    while (line && *line) {
        char *next = strchr(line, '\n');
        if (next)
            *next++ = '\0';
        if (*line) {
            // Only the first space separates, so "name My Library" gives the key "name" and the
            // value "My Library".
            char *space = strchr(line, ' ');
            if (!space) {
                nimb_warning("Bad key value format: %s\n", line);
                // Pairs from earlier lines have already been delivered when a malformed line ends
                // the walk.
                return;
            }
            *space = '\0';
            if (!fn(line, space + 1))
                return;
        }
        line = next;
    }
}

void parse_key_value_pairs(char *string, KeyValueFunc func, void *data)
{
    walk_key_value_lines(string, [&](const char *key, char *value) {
        func(data, key, value);
        return true;
    });
}

void parse_key_value_pairs2(char *string, KeyValueFunc2 func, void *data)
{
    walk_key_value_lines(
        string, [&](const char *key, char *value) { return func(data, key, value) != FALSE; });
}

// Replaces bytes in place, so the length never changes. With an explicit length g_utf8_validate
// also rejects zero bytes, which become "?" too.
void clean_utf8_data(char *data, int len)
{
    char *p = data;
    gssize left = len;
    const gchar *end;
    while (left > 0 && !g_utf8_validate(p, left, &end)) {
        char *bad = (char *) end;
        *bad = '?';
        left -= (bad + 1) - p;
        p = bad + 1;
    }
}

// A NULL result stands for NULL input or a failed conversion; the error details are dropped.
char *dovel_locale_to_utf8(const gchar *src)
{
    return src ? g_locale_to_utf8(src, -1, NULL, NULL, NULL) : NULL;
}

char *dovel_locale_from_utf8(const gchar *src)
{
    return src ? g_locale_from_utf8(src, -1, NULL, NULL, NULL) : NULL;
}

size_t dovel_strlcpy(char *dst, const char *src, size_t size)
{
    size_t len = strlen(src);
    if (size > 0) {
        // One byte is reserved for the terminator: "hello" with size 4 is stored as "hel", and 5
        // is returned.
        size_t n = len < size - 1 ? len : size - 1;
        memcpy(dst, src, n);
        dst[n] = '\0';
    }
    return len;
}

// Returns the text before the first slash, so "repo/12" gives "repo". Without a slash the result
// is NULL; a leading slash gives an empty string.
char *dovel_object_type_from_id(const char *id)
{
    const char *slash = id ? strchr(id, '/') : NULL;
    return slash ? g_strndup(id, slash - id) : NULL;
}

// Accepts numeric IPv4 or IPv6 text only; host names fail because nothing is looked up.
gboolean is_ipaddr_valid(const char *ip)
{
    if (!ip)
        return FALSE;
    unsigned char addr[16];
    return evutil_inet_pton(AF_INET, ip, addr) == 1 || evutil_inet_pton(AF_INET6, ip, addr) == 1;
}

/* ---- threads ---- */

int nimb_start_detached_thread(void *(*func)(void *), void *data)
{
    pthread_t tid;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    int rc = pthread_create(&tid, &attr, func, data);
    pthread_attr_destroy(&attr);
    return rc;
}

/* ---- time ---- */

gint64 get_current_time(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    // Microseconds since the Unix epoch: 2 seconds and 5 microseconds give 2000005. The cast comes
    // first so the product is computed in 64 bits. This is wall-clock time and may jump when the
    // clock is set.
    return (gint64) tv.tv_sec * 1000000 + tv.tv_usec;
}

gboolean process_is_running(const char *name)
{
    return FALSE;
}

/* ---- JSON members ---- */

const char *json_object_get_string_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_string(v) ? json_string_value(v) : NULL;
}

// A member holding JSON null counts as present, since Jansson represents it by a real value.
gboolean json_object_has_member(json_t *object, const char *key)
{
    return json_object_get(object, key) != NULL;
}

// Missing or non-integer members read as 0, the same as a stored 0; json_object_has_member tells a
// missing one apart.
gint64 json_object_get_int_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_integer(v) ? (gint64) json_integer_value(v) : 0;
}

int json_object_set_string_member(json_t *object, const char *key, const char *value)
{
    // json_object_set_new takes over the new value, so there is nothing to release here. For a
    // NULL or invalid UTF-8 value json_string returns NULL, and the call then fails with -1.
    return json_object_set_new(object, key, json_string(value));
}

int json_object_set_int_member(json_t *object, const char *key, gint64 value)
{
    return json_object_set_new(object, key, json_integer(value));
}

/* ---- memory ---- */

void nimb_util_release_free_memory(void)
{
#ifdef __GLIBC__
    /* glibc keeps freed memory in each thread's arena (there is one per
     * worker thread that allocated) and returns only the top of the main
     * heap by itself; malloc_trim walks every arena and gives back the free
     * pages inside them too. Below the threshold the walk is not worth it. */
    const size_t RELEASE_FROM = 8 << 20;
    // The fields are size_t, so the count does not wrap in large processes as the int fields of
    // mallinfo can. fordblks is the number of free bytes malloc holds, compared here with 8 MiB.
    struct mallinfo2 info = mallinfo2();
    if (info.fordblks >= RELEASE_FROM)
        malloc_trim(0);
#endif
}
