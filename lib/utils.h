/* Daemon utilities: ids and hashing, path handling, file-system wrappers,
 * exact-length I/O, zlib framing, string lists, JSON members and time.
 * Stateless (but for the file-system layer's per-work-tree letter-case
 * cache); every function may be called from any thread. Newly allocated
 * results are freed by the caller with g_free() unless said otherwise. */
#ifndef NIMB_UTILS_H
#define NIMB_UTILS_H

#include <dirent.h>
#include <glib.h>
#include <jansson.h>
#include <stdint.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMB_PATH_MAX 4096
/* The longest name of one path component file systems take, in bytes. */
#define NIMB_NAME_MAX 255
#define EMPTY_SHA1 "0000000000000000000000000000000000000000"

/* ---- identifiers and hashing ---- */
void rawdata_to_hex(const unsigned char *rawdata, char *hex_str, int n_bytes);
int hex_to_rawdata(const char *hex_str, unsigned char *rawdata, int n_bytes);
int calculate_sha1(unsigned char *sha1, const char *msg, int len);
guint dovel_sha1_hash(gconstpointer v);
gboolean dovel_sha1_equal(gconstpointer v1, gconstpointer v2);
char *gen_uuid(void);
void gen_uuid_inplace(char *buf);
gboolean is_uuid_valid(const char *uuid_str);
gboolean is_object_id_valid(const char *obj_id);

/* ---- paths ---- */
/* Absolute, folded path, or NULL. Freed with free(). */
char *dovel_expand_path(const char *src);
int checkdir_with_mkdir(const char *path);
int checkdir(const char *dir);
int objstore_mkdir(const char *base);
/* REQUIRES: path holds strlen(base) + 42 bytes. */
void objstore_get_path(char *path, const char *base, const char *obj_id);
char *format_dir_path(const char *path);
char *normalize_utf8_path(const char *path);
gboolean should_ignore_on_checkout(const char *file_path, int *ignore_reason);
/* TRUE when path (relative to worktree) collides with a stored name that
 * differs only in letter case; *conflict_path then gets the colliding path
 * (g_free). Never TRUE on a case-sensitive file system. Paths found free are
 * added to no_conflict_hash with one copy as key and value, so the table must
 * free keys only (g_hash_table_new_full(g_str_hash, g_str_equal, g_free,
 * NULL)). */
gboolean is_path_case_conflict(const char *worktree, const char *path, char **conflict_path,
                               GHashTable *no_conflict_hash);
/* TRUE when the file system of the work tree ignores letter case (probed once
 * per work tree with a temporary file, then cached; thread-safe). Letter-case
 * rules of the index, change sets and checkout apply only then. */
gboolean nimb_worktree_is_case_insensitive(const char *worktree);
gboolean is_eml_file(const char *path);
gboolean is_empty_string(const char *str);
gboolean is_permission_valid(const char *perm);
char *canonical_server_url(const char *url_in);

/* ---- file-system wrappers ----
 * Paths go through the file-system layer (platform/fs/nimb-fs.h): an existing
 * name is reached in whichever Unicode form it is stored, new names are made
 * in form C. Extended attributes on a file system without them read as absent
 * (-1, ENODATA), remove as a no-op (0) and fail to be set (-1, ENOTSUP). */
int nimb_util_open(const char *path, int flags);
int nimb_util_create(const char *path, int flags, int mode);
/* opendir(3) of an existing folder; closed with closedir(). NULL, errno set. */
DIR *nimb_util_opendir(const char *path);
int nimb_util_unlink(const char *path);
int nimb_util_rmdir(const char *path);
int nimb_util_mkdir(const char *path, int mode);
int nimb_util_rename(const char *oldpath, const char *newpath);
gboolean nimb_util_exists(const char *path);
int nimb_stat(const char *path, struct stat *st);
/* A symbolic link itself is described, never its target. */
int nimb_lstat(const char *path, struct stat *st);
int nimb_fstat(int fd, struct stat *st);
gint64 nimb_util_lseek(int fd, gint64 offset, int whence);
int nimb_set_file_time(const char *path, guint64 mtime);
ssize_t nimb_getxattr(const char *path, const char *name, void *value, size_t size);
int nimb_setxattr(const char *path, const char *name, const void *value, size_t size);
int nimb_removexattr(const char *path, const char *name);
int copy_file(const char *dst, const char *src, int mode);
int copy_fd(int ifd, int ofd);
gint64 dovel_calc_directory_size(const char *path, GError **error);

/* ---- exact-length I/O ---- */
ssize_t readn(int fd, void *buf, size_t n);
ssize_t writen(int fd, const void *buf, size_t n);
ssize_t recvn(int fd, void *buf, size_t n);
ssize_t sendn(int fd, const void *buf, size_t n);

typedef int nimb_pipe_t;
int nimb_pipe(nimb_pipe_t handles[2]);
int nimb_pipe_read(nimb_pipe_t fd, char *buf, int len);
int nimb_pipe_write(nimb_pipe_t fd, const char *buf, int len);
int nimb_pipe_readn(nimb_pipe_t fd, void *buf, size_t len);
int nimb_pipe_writen(nimb_pipe_t fd, const void *buf, size_t len);
int nimb_pipe_close(nimb_pipe_t fd);

/* ---- compression: one zlib stream (RFC 1950) ---- */
int nimb_compress(guint8 *input, int inlen, guint8 **output, int *outlen);
int nimb_decompress(guint8 *input, int inlen, guint8 **output, int *outlen);

/* ---- text and lists ---- */
void string_list_free(GList *str_list);
GList *string_list_append(GList *str_list, const char *string);
GList *string_list_append_sorted(GList *str_list, const char *string);
GList *string_list_remove(GList *str_list, const char *string);
gboolean string_list_is_exists(GList *str_list, const char *string);
void string_list_join(GList *str_list, GString *strbuf, const char *seperator);
GList *string_list_parse(const char *list_in_str, const char *seperator);
GList *string_list_parse_sorted(const char *list_in_str, const char *seperator);
gboolean string_list_sorted_is_equal(GList *list1, GList *list2);
char **ncopy_string_array(char **orig, int n);
void nfree_string_array(char **array, int n);
char **strsplit_by_space(char *string, int *length);
char **strsplit_by_char(char *string, int *length, char c);
char *strjoin_n(const char *seperator, int argc, char **argv);

typedef void (*KeyValueFunc)(void *data, const char *key, char *value);
void parse_key_value_pairs(char *string, KeyValueFunc func, void *data);
typedef gboolean (*KeyValueFunc2)(void *data, const char *key, const char *value);
void parse_key_value_pairs2(char *string, KeyValueFunc2 func, void *data);

gchar *dovel_key_file_get_string(GKeyFile *keyf, const char *category, const char *key);
void clean_utf8_data(char *data, int len);
char *dovel_locale_to_utf8(const gchar *src);
char *dovel_locale_from_utf8(const gchar *src);
size_t dovel_strlcpy(char *dst, const char *src, size_t size);
char *dovel_object_type_from_id(const char *id);
gboolean is_ipaddr_valid(const char *ip);

/* ---- JSON members ---- */
const char *json_object_get_string_member(json_t *object, const char *key);
gboolean json_object_has_member(json_t *object, const char *key);
gint64 json_object_get_int_member(json_t *object, const char *key);
int json_object_set_string_member(json_t *object, const char *key, const char *value);
int json_object_set_int_member(json_t *object, const char *key, gint64 value);

/* ---- threads ---- */
/* Starts func(data) on a detached thread: 0, or the error number when no
 * thread could be made (data is then still the caller's). */
int nimb_start_detached_thread(void *(*func)(void *), void *data);

/* ---- memory ---- */
/* Hands memory freed by a large job (a commit of a large library, a
 * transfer) back to the system when much of it lies free in the allocator's
 * arenas, so that an idle daemon does not keep its peak size. Any thread;
 * does nothing where the allocator cannot do it. */
void nimb_util_release_free_memory(void);

/* ---- time and processes ---- */
gint64 get_current_time(void);
gboolean process_is_running(const char *name);

#ifdef __cplusplus
}
#endif

#endif
