/* Ignore rules of a library folder: the name rules (default and temporary-file
 * patterns, bad names), the library's "nimbrel-ignore.txt", names other
 * systems cannot store and office lock files. Ignore lists are owned by the
 * caller (nimb_repo_free_ignore_files); returned strings are g_free'd.
 * Any thread may call these; the compiled patterns are only read.
 *
 * The ignore file is synced, so its patterns come from other users: a path that
 * is not valid UTF-8 is ignored before any pattern sees it (GLib's matcher
 * takes only text). */
#ifndef NIMB_REPO_IGNORE_H
#define NIMB_REPO_IGNORE_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMB_IGNORE_FILE "nimbrel-ignore.txt"

/* Process-wide name patterns, compiled when the program loads and only read
 * afterwards. The globs follow GLib's pattern specs ("*" any run of
 * characters, "?" one character, nothing else special) and are matched by
 * the name rules below. A regular expression that failed to compile is
 * NULL. */
extern const char *const *ignore_patterns;             /* NULL-terminated */
extern const char *const *office_temp_ignore_patterns; /* NULL-terminated */
extern GRegex *office_lock_pattern;
extern GRegex *libre_office_lock_pattern;
extern GRegex *wps_lock_pattern;

/* A compiled name pattern, or NULL after a warning made of failure_format
 * (source file, line, pattern, GLib's message). For patterns compiled once
 * per process. */
GRegex *compile_name_regex(const char *pattern, const char *failure_format);

/* Why the name rule refused a name (NAME_OK: it did not). */
typedef enum {
    NAME_OK = 0,
    NAME_NOT_UTF8,
    NAME_TOO_LONG,
    NAME_HAS_SLASH,
    NAME_DEFAULT_PATTERN,
    NAME_TEMP_PATTERN,
    NAME_IGNORE_LIST,
} NameIgnoreReason;

/* The rule for one name as read from disk. basepath (absolute folder, may be
 * NULL) joins the name for the ignore list; without it the list is not
 * consulted. */
gboolean should_ignore(const char *basepath, const char *filename, GList *ignore_list);
/* The same, telling which rule refused the name. */
NameIgnoreReason should_ignore_reason(const char *basepath, const char *filename,
                                      GList *ignore_list);

/* Every component of the relative path against the name rules (no list), then
 * the absolute path against the ignore list. */
gboolean check_full_path_ignore(const char *worktree, const char *path, GList *ignore_list);

/* The ignore list alone; a folder's path is matched with a trailing "/".
 * With a non-empty list, a path that is not valid UTF-8 is ignored. */
gboolean nimb_repo_check_ignore_file(GList *ignore_list, const char *fullpath);

/* The patterns of "nimbrel-ignore.txt" in the work tree's root, each prefixed
 * with the work-tree path; NULL (empty) when there is no such regular file. */
GList *nimb_repo_load_ignore_files(const char *worktree);
void nimb_repo_free_ignore_files(GList *ignore_list);

/* The default ignore patterns alone. */
gboolean nimb_repo_manager_is_ignored_hidden_file(const char *filename);

/* TRUE when a component of the "/"-separated name ends with a space or ".",
 * or holds \ : * ? " < > | or a control character 1..31. */
gboolean check_path_ignore_on_windows(const char *file_path);
gboolean is_nimbrel_backup_file(const char *path);
/* TRUE when src does not end in ".xlsx" and dst does (an office save). */
gboolean ignore_xlsx_update(const char *src_path, const char *dst_path);

/* TRUE when the relative path is an office lock file ("~$name") whose
 * document exists in the work tree; *office_path gets the document's relative
 * path. */
gboolean is_office_lock_file(const char *worktree, const char *path, char **office_path);
/* TRUE while an office application holds the file open (its "~$" lock file
 * sits next to it). locked_on_server is not consulted. */
gboolean do_check_file_locked(const char *path, const char *worktree, gboolean locked_on_server);

#ifdef __cplusplus
}
#endif

#endif
