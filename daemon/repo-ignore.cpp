/* Ignore rules of a library folder. See repo-ignore.h. */
#include "repo-ignore.h"
#include "owned.h"

#include "log.h"
#include "session-record.h"
#include "repo-mgr.h"
#include "utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <string>

namespace
{

const char *const IGNORE_PATTERNS[] = {"*~",        "*.sbak", "#*#", "Thumbs.db",
                                       ".DS_Store", "._*",    NULL};
const char *const OFFICE_TEMP_PATTERNS[] = {"~$*", "*.tmp", ".~lock*#", ".~*", NULL};

} // namespace

GRegex *compile_name_regex(const char *pattern, const char *failure_format)
{
    GError *error = NULL;
    GRegex *re = g_regex_new(pattern, (GRegexCompileFlags) 0, (GRegexMatchFlags) 0, &error);
    if (!re) {
        g_warning(failure_format, NIMB_FILE, __LINE__, pattern, error->message);
        g_clear_error(&error);
    }
    return re;
}

const char *const *ignore_patterns = IGNORE_PATTERNS;
const char *const *office_temp_ignore_patterns = OFFICE_TEMP_PATTERNS;
GRegex *office_lock_pattern =
    compile_name_regex("~\\$(.+)$", "%s(%d): Failed to create regex '%s': %s\n");
GRegex *libre_office_lock_pattern = compile_name_regex(
    "\\.~lock\\.(.+)#$", "%s(%d): Failed to create libre office regex '%s': %s\n");
GRegex *wps_lock_pattern =
    compile_name_regex("\\.~(.+)$", "%s(%d): Failed to create wps regex '%s': %s\n");

namespace
{

/* The character after p, never past the terminator (names that are not
 * UTF-8 are stepped through byte by byte). */
const char *next_char(const char *p)
{
    p++;
    while ((static_cast<unsigned char>(*p) & 0xC0) == 0x80)
        p++;
    return p;
}

/* A glob as GLib's pattern specs match it: "*" any run of characters (also
 * "/"), "?" one UTF-8 character, every other byte itself, the whole name.
 * Our own loop rather than GLib's: the walk asks for every name, and GLib
 * reverses the name for each pattern anchored at its end. */
bool glob_match(const char *pattern, const char *name)
{
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = ++pattern;
            resume = name;
        } else if (*pattern == '?') {
            pattern++;
            name = next_char(name);
        } else if (*pattern == *name) {
            pattern++;
            name++;
        } else if (star) {
            /* Let the last "*" take one more character. */
            pattern = star;
            resume = next_char(resume);
            name = resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        pattern++;
    return !*pattern;
}

/* A pattern's first and last bytes, when they are not wildcards, must be the
 * name's: most names fail there before the loop. */
bool ends_fit(const char *pattern, const char *name, size_t name_len)
{
    size_t plen = strlen(pattern);
    if (plen == 0 || name_len == 0)
        return true;
    char first = pattern[0], last = pattern[plen - 1];
    if (first != '*' && first != '?' && first != name[0])
        return false;
    return last == '*' || last == '?' || last == name[name_len - 1];
}

bool match_any(const char *const *patterns, const char *name)
{
    size_t len = strlen(name);
    for (const char *const *p = patterns; p && *p; p++)
        if (ends_fit(*p, name, len) && glob_match(*p, name))
            return true;
    return false;
}

/* Office documents whose "~$" lock file marks them as open. Not anchored:
 * "a.docx.bak" qualifies as well, as office applications' helpers expect. */
GRegex *office_doc_regex()
{
    static GRegex *re;
    static std::once_flag once;
    std::call_once(once, [] {
        re = g_regex_new(".*\\.(docx|xlsx|pptx|doc|xls|ppt|vsdx)", (GRegexCompileFlags) 0,
                         (GRegexMatchFlags) 0, NULL);
    });
    return re;
}

bool is_regular_file(const std::string &path)
{
    struct stat st;
    return nimb_stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

NameIgnoreReason should_ignore_reason(const char *basepath, const char *filename,
                                      GList *ignore_list)
{
    if (!filename)
        return NAME_HAS_SLASH;
    if (!g_utf8_validate(filename, -1, NULL)) {
        /* The name is not text: print it with replacement characters. */
        GStr shown(g_utf8_make_valid(filename, -1));
        nimb_warning("File name %s contains non-UTF8 characters, skip.\n", shown.get());
        return NAME_NOT_UTF8;
    }
    if (strlen(filename) > 255) {
        nimb_warning("File name %s is too long, skip.\n", filename);
        return NAME_TOO_LONG;
    }
    if (strchr(filename, '/'))
        return NAME_HAS_SLASH;
    if (match_any(ignore_patterns, filename))
        return NAME_DEFAULT_PATTERN;
    if (nimbrel && !nimbrel->sync_extra_temp_file &&
        match_any(office_temp_ignore_patterns, filename))
        return NAME_TEMP_PATTERN;
    if (basepath && ignore_list) {
        std::string full = std::string(basepath) + "/" + filename;
        if (nimb_repo_check_ignore_file(ignore_list, full.c_str()))
            return NAME_IGNORE_LIST;
    }
    return NAME_OK;
}

gboolean should_ignore(const char *basepath, const char *filename, GList *ignore_list)
{
    return should_ignore_reason(basepath, filename, ignore_list) != NAME_OK;
}

gboolean check_full_path_ignore(const char *worktree, const char *path, GList *ignore_list)
{
    GStr copy(g_strdup(path ? path : ""));
    char **parts = g_strsplit(copy.get(), "/", 0);
    gboolean ignored = FALSE;
    for (char **p = parts; *p && !ignored; p++) {
        if (**p && should_ignore(NULL, *p, NULL))
            ignored = TRUE;
    }
    g_strfreev(parts);
    if (ignored)
        return TRUE;
    std::string full = std::string(worktree) + "/" + (path ? path : "");
    return nimb_repo_check_ignore_file(ignore_list, full.c_str());
}

gboolean nimb_repo_check_ignore_file(GList *ignore_list, const char *fullpath)
{
    if (!ignore_list || !fullpath)
        return FALSE;
    /* GLib's matcher takes only text (it reverses the string for some
     * patterns and runs off the end of a cut sequence), and the patterns come
     * from a synced file that another user may write: a path that is not
     * text is ignored without reaching it, as its name would be. */
    if (!g_utf8_validate(fullpath, -1, NULL))
        return TRUE;
    std::string probe(fullpath);
    struct stat st;
    if (nimb_stat(fullpath, &st) == 0 && S_ISDIR(st.st_mode))
        probe += "/";
    for (GList *p = ignore_list; p; p = p->next) {
        GPatternSpec *spec = g_pattern_spec_new(static_cast<const char *>(p->data));
        gboolean hit = g_pattern_spec_match_string(spec, probe.c_str());
        g_pattern_spec_free(spec);
        if (hit)
            return TRUE;
    }
    return FALSE;
}

GList *nimb_repo_load_ignore_files(const char *worktree)
{
    if (!worktree)
        return NULL;
    std::string path = std::string(worktree) + "/" NIMB_IGNORE_FILE;
    if (!is_regular_file(path))
        return NULL;
    int fd = nimb_util_open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return NULL;
    FILE *fp = fdopen(fd, "r");
    if (!fp) {
        close(fd);
        return NULL;
    }
    GList *list = NULL;
    /* A line longer than the buffer arrives as several lines: patterns of
     * that length cannot name a path anyway. */
    char buf[4096];
    int not_utf8 = 0;
    while (fgets(buf, sizeof(buf), fp)) {
        char *line = g_strstrip(buf);
        if (!*line || *line == '#')
            continue;
        /* The file is synced, so anyone sharing the library writes it; GLib's
         * pattern compiler must only ever see text. */
        if (!g_utf8_validate(line, -1, NULL)) {
            not_utf8++;
            continue;
        }
        char *pattern;
        if (line[strlen(line) - 1] == '/')
            pattern = g_strconcat(worktree, "/", line, "*", NULL);
        else
            pattern = g_strconcat(worktree, "/", line, NULL);
        list = g_list_prepend(list, pattern);
    }
    fclose(fp);
    if (not_utf8 > 0)
        nimb_warning("Skipped %d lines of %s that are not valid UTF-8.\n", not_utf8, path.c_str());
    return g_list_reverse(list);
}

void nimb_repo_free_ignore_files(GList *ignore_list)
{
    g_list_free_full(ignore_list, g_free);
}

gboolean nimb_repo_manager_is_ignored_hidden_file(const char *filename)
{
    return filename && match_any(ignore_patterns, filename);
}

gboolean check_path_ignore_on_windows(const char *file_path)
{
    if (!file_path)
        return FALSE;
    /* One pass over the bytes: the walk asks this for every path. */
    for (const char *p = file_path; *p; p++) {
        unsigned char ch = static_cast<unsigned char>(*p);
        bool component_end = p[1] == '\0' || p[1] == '/';
        if (ch != '/' && component_end && (ch == ' ' || ch == '.'))
            return TRUE;
        if (ch < 32 || strchr("\\:*?\"<>|", ch))
            return TRUE;
    }
    return FALSE;
}

gboolean is_nimbrel_backup_file(const char *path)
{
    return path && g_pattern_match_simple("*.sbak", path);
}

gboolean ignore_xlsx_update(const char *src_path, const char *dst_path)
{
    return src_path && dst_path && !g_pattern_match_simple("*.xlsx", src_path) &&
           g_pattern_match_simple("*.xlsx", dst_path);
}

gboolean is_office_lock_file(const char *worktree, const char *path, char **office_path)
{
    if (!office_lock_pattern || !worktree || !path ||
        !g_regex_match(office_lock_pattern, path, (GRegexMatchFlags) 0, NULL))
        return FALSE;
    GStr candidate(
        g_regex_replace(office_lock_pattern, path, -1, 0, "\\1", (GRegexMatchFlags) 0, NULL));
    if (!candidate)
        return FALSE;
    std::string full = std::string(worktree) + "/" + candidate.get();
    if (nimb_util_exists(full.c_str())) {
        if (office_path)
            *office_path = candidate.release();
        return TRUE;
    }

    /* Office applications shorten a long name by putting "~$" in place of its
     * first two characters: look for the document that name came from. */
    GStr dirname(g_path_get_dirname(candidate.get()));
    GStr basename(g_path_get_basename(candidate.get()));
    bool top = strcmp(dirname.get(), ".") == 0;
    std::string dir_full =
        top ? std::string(worktree) : std::string(worktree) + "/" + dirname.get();
    DIR *dir = nimb_util_opendir(dir_full.c_str());
    if (!dir) {
        nimb_warning("Failed to open dir %s: %s.\n", dir_full.c_str(), strerror(errno));
        return FALSE;
    }
    gboolean found = FALSE;
    struct dirent *de;
    while (!found && (de = readdir(dir)) != NULL) {
        GStr name(normalize_utf8_path(de->d_name));
        if (!name || g_utf8_strlen(name.get(), -1) <= 1 || g_str_has_prefix(name.get(), "~$"))
            continue;
        const char *rest = g_utf8_offset_to_pointer(name.get(), 2);
        if (strcmp(rest, basename.get()) != 0)
            continue;
        found = TRUE;
        if (office_path)
            *office_path =
                top ? g_strdup(name.get()) : g_strconcat(dirname.get(), "/", name.get(), NULL);
    }
    closedir(dir);
    return found;
}

gboolean do_check_file_locked(const char *path, const char *worktree, gboolean locked_on_server)
{
    (void) locked_on_server;
    GRegex *re = office_doc_regex();
    if (!re || !path || !worktree || !g_regex_match(re, path, (GRegexMatchFlags) 0, NULL))
        return FALSE;
    GStr dirname(g_path_get_dirname(path));
    GStr basename(g_path_get_basename(path));
    std::string dir = strcmp(dirname.get(), ".") == 0 ? std::string(worktree)
                                                      : std::string(worktree) + "/" + dirname.get();
    if (is_regular_file(dir + "/~$" + basename.get()))
        return TRUE;
    if (g_utf8_strlen(basename.get(), -1) > 1) {
        const char *rest = g_utf8_offset_to_pointer(basename.get(), 2);
        if (is_regular_file(dir + "/~$" + rest))
            return TRUE;
    }
    return FALSE;
}
