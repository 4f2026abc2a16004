/* Paths: expanding and making folders, object-store paths, path forms and
 * the letter-case questions of a work tree. Any thread (the letter-case
 * probe caches its answer per work tree, thread-safe). Newly allocated
 * results are freed with g_free() unless said otherwise. */
#ifndef NIMB_PATHS_H
#define NIMB_PATHS_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMB_PATH_MAX 4096
/* The longest name of one path component file systems take, in bytes. */
#define NIMB_NAME_MAX 255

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

#ifdef __cplusplus
}
#endif

#endif
