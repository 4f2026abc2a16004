/* Paths. See paths.h. */
#include "paths.h"
#include "case-key.h"
#include "fs-util.h"
#include "log-macros.h"
#include "nimb-fs.h"

#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

// Builds, tidies and checks path strings, creates the folders they name and detects names that
// clash only by case. dovel_expand_path works on the text alone once it knows the home or working
// folder, so symbolic links are not resolved. objstore_mkdir prepares the subfolders that the
// paths from objstore_get_path point into. is_path_case_conflict splits the stored and the wanted
// path with the same helper and compares them in form C, then by case key. The string from
// dovel_expand_path is released with free(), the other new strings with g_free().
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
        // The passwd strings live inside buf, so pw_dir has to be copied before this block ends.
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
            // Remembers a final "/" so that it survives: "/a/b/" keeps it, while "/a/b/." ends as
            // "/a/b".
            trailing_slash = (p > rest && p[-1] == '/');
            break;
        }
        const char *end = strchr(p, '/');
        std::string comp = end ? std::string(p, end) : std::string(p);
        p = end ? end : p + comp.size();
        if (comp == ".")
            continue;
        // Drops the last component. At the root out is already empty and stays so, hence
        // "/a/../../b" becomes "/b".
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
    // Checked again because the home or working folder may have made the result longer than src.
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
    // Stops at the end of each component: "/a//b" tries "/a" at i = 2, skips the doubled slash at
    // i = 3 and tries "/a//b" at i = 5.
    for (size_t i = 1; i <= p.size(); i++) {
        if (i < p.size() && p[i] != '/')
            continue;
        if (p[i - 1] == '/')
            continue;
        std::string prefix = p.substr(0, i);
        if (checkdir(prefix.c_str()) == 0)
            continue;
        // EEXIST is tolerated because another thread or process may create the folder after the
        // check above. The final checkdir rejects a path that is not a folder.
        if (nimb_fs_mkdir(prefix.c_str(), 0755) < 0 && errno != EEXIST)
            return -1;
    }
    return checkdir(path);
}

// Creates base and its 256 subfolders "00" to "ff", one for each possible first byte of a hex id.
// Running it again on a complete store succeeds.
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

// Splits the id after two characters: base "/s" and id "ab12..." give "/s/ab/12...". The caller
// supplies the buffer, which for a 40-character id needs strlen(base) + 43 bytes, and obj_id must
// have at least two characters.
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

// Gives one leading slash to a path without any and strips trailing ones: "a/b//" becomes "/a/b",
// and an empty path becomes "/". path must not be NULL.
char *format_dir_path(const char *path)
{
    std::string out = path[0] == '/' ? std::string(path) : "/" + std::string(path);
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return g_strdup(out.c_str());
}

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

// TRUE when a whole component is "." or "..", so "a/../b" matches but "a..b" does not.
// *ignore_reason is written only in that case.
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

// Expects form C, so that two spellings of the same accented name cannot yield different keys
// through their encoding alone.
static std::string component_case_key(const std::string &form_c)
{
    char *f = nimb_name_case_key(form_c.c_str());
    std::string r(f);
    g_free(f);
    return r;
}

// TRUE when path exists in the worktree under a spelling that differs only in case. With "Docs" on
// disk, "docs" is a conflict. *conflict_path is set only on TRUE, to a new string that the caller
// frees.
gboolean is_path_case_conflict(const char *worktree, const char *path, char **conflict_path,
                               GHashTable *no_conflict_hash)
{
    if (!worktree || !path || strlen(path) >= NIMB_PATH_MAX)
        return FALSE;
    if (strcmp(path, ".") == 0)
        return FALSE;
    if (no_conflict_hash && g_hash_table_contains(no_conflict_hash, path))
        return FALSE;
    /* A case-sensitive file system keeps names that differ in case apart. */
    if (!nimb_worktree_is_case_insensitive(worktree))
        return FALSE;

    std::string full = std::string(worktree) + "/" + path;
    // A name not yet on disk cannot clash itself, but its parents can: for "docs/new.txt" the
    // check moves on to "docs", which is then what *conflict_path reports. The recursion ends at
    // "." or when the parent equals the path.
    if (!nimb_fs_exists(full.c_str())) {
        char *parent = g_path_get_dirname(path);
        gboolean ret = FALSE;
        if (strcmp(parent, path) != 0)
            ret = is_path_case_conflict(worktree, parent, conflict_path, no_conflict_hash);
        g_free(parent);
        return ret;
    }

    // Fetches the path as spelled on disk, since the existence check above also succeeds for
    // another case.
    char *stored = nimb_fs_stored_path(worktree, path);
    if (!stored)
        return FALSE;
    std::vector<std::string> disk = path_components(stored);
    std::vector<std::string> want = path_components(path);
    g_free(stored);

    /* Both sides in form C, component by component: a name stored in form D
     * is the same name, not a conflict. */
    bool same_ignoring_case = disk.size() == want.size();
    bool same_bytes = same_ignoring_case;
    for (size_t i = 0; same_ignoring_case && i < disk.size(); i++) {
        std::string a = component_form_c(disk[i]);
        std::string b = component_form_c(want[i]);
        if (a == b)
            continue;
        same_bytes = false;
        if (component_case_key(a) != component_case_key(b))
            same_ignoring_case = false;
    }
    if (same_ignoring_case && !same_bytes) {
        if (conflict_path)
            *conflict_path = g_strdup(path);
        return TRUE;
    }
    if (no_conflict_hash) {
        // Remembers a cleared path so that siblings below it skip the disk lookups. Key and value
        // are the same allocation, so the table must free it through only one of its two destroy
        // functions.
        char *copy = g_strdup(path);
        g_hash_table_replace(no_conflict_hash, copy, copy);
    }
    return FALSE;
}

gboolean is_eml_file(const char *path)
{
    size_t len = path ? strlen(path) : 0;
    // At least one character must precede the suffix: "a.EML" matches, ".eml" alone does not.
    return len >= 5 && g_ascii_strcasecmp(path + len - 4, ".eml") == 0;
}

gboolean is_empty_string(const char *str)
{
    return !str || *str == '\0';
}

gboolean is_permission_valid(const char *perm)
{
    return perm && (strcmp(perm, "r") == 0 || strcmp(perm, "rw") == 0);
}

// Removes a single trailing slash, so "host/" and "host" compare equal. url_in must not be NULL.
char *canonical_server_url(const char *url_in)
{
    char *url = g_strdup(url_in);
    size_t len = strlen(url);
    if (len > 0 && url[len - 1] == '/')
        url[len - 1] = '\0';
    return url;
}
