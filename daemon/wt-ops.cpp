/* Work-tree file operations of the checkout. Deleting is conservative: a
 * file goes only while it is exactly as the index (or the caller) last saw
 * it, and a folder that still holds something else is moved to the recycle
 * bin, never removed by force. */
#include "wt-ops.h"

#include "case-key.h"
#include "diff-simple.h"
#include "fs-blocks.h"
#include "index/index.h"
#include "log-macros.h"
#include "log.h"
#include "session-record.h"
#include "owned.h"
#include "repo-ignore.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "utils.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>

#include <string>
#include <vector>

// Collects what delete_worktree_dir could not delete. It lies under the default library parent
// folder, so a folder moved there has left the library it came from.
#define RECYCLE_BIN_NAME "recycle-bin"
#define RECYCLE_BIN_TRIES 9

namespace
{

std::string join(const char *a, const char *b)
{
    return std::string(a) + "/" + b;
}

/* Names of a folder's entries in form C; false when it cannot be read. */
bool list_dir(const char *path, std::vector<std::string> *names)
{
    DIR *dir = nimb_util_opendir(path);
    if (!dir) {
        nimb_warning("Failed to open dir %s: %s.\n", path, strerror(errno));
        return false;
    }
    while (struct dirent *de = readdir(dir)) {
        if (strcmp(de->d_name, ".") == 0 || strcmp(de->d_name, "..") == 0)
            continue;
        // Index names are compared in form C, so a name is converted before use. One that cannot
        // be converted is listed with its raw bytes, because a folder holding it must not look
        // empty.
        GStr norm(normalize_utf8_path(de->d_name));
        names->emplace_back(norm ? norm.get() : de->d_name);
    }
    closedir(dir);
    return true;
}

bool is_dir(const char *path)
{
    struct stat st;
    // lstat does not follow links: a symbolic link to a folder counts as no folder here.
    return nimb_lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

/* Default-ignored names, and with sync_extra_temp_file off the temporary
 * files of office programs: never synced, so never worth keeping a folder. */
bool is_disposable_name(const char *name)
{
    NameIgnoreReason r = should_ignore_reason(NULL, name, NULL);
    return r == NAME_DEFAULT_PATTERN || r == NAME_TEMP_PATTERN;
}

} // namespace

// Checks one component per round. An empty component has length 0, so "/a", "a//b" and "a/" all
// fail; "a/../b" fails on its second component, while a name such as "..." passes.
gboolean checkout_path_is_valid(const char *path)
{
    if (!path || !*path || strlen(path) >= NIMB_PATH_MAX)
        return FALSE;
    const char *p = path;
    while (true) {
        const char *slash = strchr(p, '/');
        size_t len = slash ? (size_t) (slash - p) : strlen(p);
        if (len == 0 || len > CHECKOUT_NAME_MAX)
            return FALSE;
        if ((len == 1 && p[0] == '.') || (len == 2 && p[0] == '.' && p[1] == '.'))
            return FALSE;
        if (!slash)
            return TRUE;
        p = slash + 1;
    }
}

// Walks the path slash by slash. With worktree "/w" and path "a/b/c.txt" it makes sure of "/w/a",
// then "/w/a/b", and returns "/w/a/b/c.txt"; the last component is never created. Folders already
// made stay when a later one fails.
char *build_checkout_path(const char *worktree, const char *path, int path_len)
{
    if (!path || path_len <= 0 || !*path) {
        nimb_warning("entry name should not be empty.\n");
        return NULL;
    }
    std::string rel(path, (size_t) path_len);
    std::string full = std::string(worktree) + "/";
    size_t start = 0;
    size_t slash;
    while ((slash = rel.find('/', start)) != std::string::npos) {
        full.append(rel, start, slash - start);
        struct stat st;
        // stat follows links, so a parent that is a symbolic link to a folder is used as it
        // stands. Anything that is not a folder leads to the mkdir, whose failure ends the build.
        if (nimb_stat(full.c_str(), &st) < 0 || !S_ISDIR(st.st_mode)) {
            if (nimb_util_mkdir(full.c_str(), 0777) < 0) {
                nimb_warning("Failed to create directory %s.\n", full.c_str());
                return NULL;
            }
        }
        full += "/";
        start = slash + 1;
    }
    full.append(rel, start, std::string::npos);
    return g_strdup(full.c_str());
}

int nimb_remove_empty_dir(const char *path)
{
    struct stat st;
    if (nimb_lstat(path, &st) < 0 || !S_ISDIR(st.st_mode))
        return 0;
    // A truly empty folder goes at once. Only when this fails is the folder listed and its ignored
    // files cleared for a second try.
    if (nimb_util_rmdir(path) == 0)
        return 0;
    std::vector<std::string> names;
    if (!list_dir(path, &names))
        return -1;
    for (const auto &name : names) {
        // Other entries are left alone. One of them is enough to make the second rmdir fail, since
        // rmdir removes only empty folders, and that gives the -1.
        if (!nimb_repo_manager_is_ignored_hidden_file(name.c_str()))
            continue;
        std::string full = join(path, name.c_str());
        if (nimb_util_unlink(full.c_str()) < 0)
            nimb_warning("Failed to remove file %s: %s.\n", full.c_str(), strerror(errno));
    }
    if (nimb_util_rmdir(path) < 0) {
        nimb_warning("Failed to remove dir %s: %s.\n", path, strerror(errno));
        return -1;
    }
    return 0;
}

// Times are compared in whole seconds, and both values must agree: for an entry with mtime 1000
// and size 512, a file with mtime 1000 and size 513 counts as changed.
gboolean stat_matches_entry(gint64 ce_mtime, guint64 ce_size, const struct stat *st)
{
    return ce_mtime != 0 && (gint64) st->st_mtime == ce_mtime && (guint64) st->st_size == ce_size;
}

int delete_path(const char *worktree, const char *name, unsigned int mode, gint64 old_mtime)
{
    if (!name || !*name) {
        nimb_warning("entry name should not be empty.\n");
        return -1;
    }
    std::string full = join(worktree, name);
    if (S_ISDIR(mode)) {
        if (nimb_remove_empty_dir(full.c_str()) < 0) {
            nimb_warning("Failed to remove dir %s: %s.\n", full.c_str(), strerror(errno));
            return -1;
        }
        return 0;
    }
    struct stat st;
    // Nothing there, or something that is no regular file such as a link or a folder: it is left
    // untouched and the deletion counts as done.
    if (nimb_lstat(full.c_str(), &st) < 0 || !S_ISREG(st.st_mode))
        return 0;
    // Only the time is compared here, not the size. Mail files skip the test and are deleted
    // whatever their mtime.
    if (!is_eml_file(name) && (gint64) st.st_mtime != old_mtime) {
        nimb_message("File %s is changed. Skip removing the file.\n", full.c_str());
        return -1;
    }
    if (nimb_util_unlink(full.c_str()) < 0) {
        nimb_warning("Failed to remove %s: %s.\n", full.c_str(), strerror(errno));
        return -1;
    }
    return 0;
}

// Works depth first, so that a subfolder is gone before its parent is tested for emptiness. The
// result reports failed operations only: a file kept because it changed does not make it -1, so a
// caller must look at the disk to learn whether the folder is gone.
int delete_worktree_dir_recursive(IndexState *istate, const char *path, const char *full_path)
{
    std::vector<std::string> names;
    if (!list_dir(full_path, &names))
        return -1;
    int ret = 0;
    for (const auto &name : names) {
        // An empty `path` stands for the library folder itself. Index names have no leading "/",
        // so the name is then used alone.
        std::string sub_path = *path ? join(path, name.c_str()) : name;
        std::string sub_full = join(full_path, name.c_str());
        struct stat st;
        if (nimb_lstat(sub_full.c_str(), &st) < 0) {
            nimb_warning("Failed to stat %s.\n", sub_full.c_str());
            ret = -1;
            continue;
        }
        // Since lstat was used, a link to a folder is not entered; it goes through the file test
        // below and its target's content is not touched.
        if (S_ISDIR(st.st_mode)) {
            if (delete_worktree_dir_recursive(istate, sub_path.c_str(), sub_full.c_str()) < 0)
                ret = -1;
            continue;
        }
        bool remove = is_disposable_name(name.c_str());
        if (!remove) {
            // A file without an index entry was never synced and is kept, just as one whose time
            // or size differs from its entry.
            IndexCacheEntry *ce = index_name_exists(istate, sub_path.c_str(), FALSE);
            remove = ce && stat_matches_entry(ce->ce_mtime, ce->ce_size, &st);
        }
        if (!remove) {
            nimb_message("File %s is changed, skip deleting it.\n", sub_full.c_str());
            continue;
        }
        if (nimb_util_unlink(sub_full.c_str()) < 0) {
            nimb_warning("Failed to delete file %s: %s.\n", sub_full.c_str(), strerror(errno));
            ret = -1;
        }
    }
    // The folder is listed again because the loop changed it. A folder that still holds kept files
    // is passed over silently instead of being reported as a failed rmdir.
    std::vector<std::string> left;
    if (list_dir(full_path, &left) && left.empty() && nimb_util_rmdir(full_path) < 0) {
        nimb_warning("Failed to delete dir %s: %s.\n", full_path, strerror(errno));
        ret = -1;
    }
    return ret;
}

int delete_worktree_dir(const char *repo_id, const char *repo_name, IndexState *istate,
                        const char *worktree, const char *path)
{
    std::string full = join(worktree, path);
    if (!is_dir(full.c_str()))
        return 0;
    // The result is not used: whether the folder still exists afterwards covers both kept files
    // and failed deletions, and either sends the remainder to the recycle bin.
    delete_worktree_dir_recursive(istate, path, full.c_str());
    if (!nimb_util_exists(full.c_str()))
        return 0;

    /* What is left was changed or never synced: keep it, out of the way. */
    const char *parent = nimbrel && nimbrel->worktree_dir ? nimbrel->worktree_dir : NULL;
    if (!parent)
        return -1;
    std::string bin = join(parent, RECYCLE_BIN_NAME);
    if (!is_dir(bin.c_str()) && nimb_util_mkdir(bin.c_str(), 0777) < 0) {
        nimb_warning("Nimbrel trash folder %s doesn't exist and cannot be created.\n", bin.c_str());
        return -1;
    }
    GStr base(g_path_get_basename(full.c_str()));
    std::string target = join(bin.c_str(), base.get());
    // Each suffix is added to the name tried before, not to the base name. With "docs" and
    // "docs(1)" taken, the second round gives "docs(1)(2)". The loop stops after the suffix "(9)",
    // and the rename is then tried with that name.
    for (int n = 1; n <= RECYCLE_BIN_TRIES && nimb_util_exists(target.c_str()); n++)
        target += "(" + std::to_string(n) + ")";
    if (nimb_util_rename(full.c_str(), target.c_str()) < 0) {
        nimb_warning("Failed to move %s to Nimbrel recycle bin %s: %s\n", full.c_str(),
                     target.c_str(), strerror(errno));
        return -1;
    }
    nimb_message("Moved folder %s to Nimbrel recycle bin %s.\n", full.c_str(), target.c_str());
    // Sent only once the move succeeded, so the recorded error tells of a folder that really is in
    // the recycle bin.
    send_file_sync_error_notification(repo_id, repo_name, path,
                                      SYNC_ERROR_ID_REMOVE_UNCOMMITTED_FOLDER);
    return 0;
}

// Failures are only logged; the caller gets no answer. The old path is tested first, so that no
// parent folders are created for a rename that has nothing to move.
void do_rename_in_worktree(DiffEntry *de, const char *worktree)
{
    std::string old_path = join(worktree, de->name);
    if (!nimb_util_exists(old_path.c_str()))
        return;
    // A rename does not create folders, so the parents of the new name must exist before it.
    GStr new_path(build_checkout_path(worktree, de->new_name, (int) strlen(de->new_name)));
    if (!new_path)
        return;
    if (nimb_util_rename(old_path.c_str(), new_path.get()) < 0)
        nimb_warning("Failed to rename %s to %s: %s.\n", old_path.c_str(), new_path.get(),
                     strerror(errno));
}

int checkout_empty_dir(const char *worktree, const char *name, gint64 mtime, IndexCacheEntry *ce)
{
    GStr path(build_checkout_path(worktree, name, (int) strlen(name)));
    if (!path)
        return FETCH_CHECKOUT_FAILED;
    if (!nimb_util_exists(path.get()) && nimb_util_mkdir(path.get(), 0777) < 0) {
        nimb_warning("Failed to create empty dir %s in checkout.\n", path.get());
        return FETCH_CHECKOUT_FAILED;
    }
    if (mtime != 0 && nimb_set_file_time(path.get(), (guint64) mtime) < 0)
        nimb_warning("Failed to set mtime for %s.\n", path.get());
    // Read after the time was set, so that the entry holds the folder's final mtime. If the stat
    // fails, the entry keeps what it had and the result is still 0.
    struct stat st;
    if (nimb_stat(path.get(), &st) == 0)
        fill_stat_cache_info(ce, &st);
    return 0;
}

void try_add_empty_parent_dir_entry(const char *worktree, IndexState *istate, const char *path)
{
    // The path must have left the index before this call; while it is still there the parent is
    // not empty.
    if (index_name_exists(istate, path, FALSE))
        return;
    GStr parent(g_path_get_dirname(path));
    // For a top-level name such as "a.txt" the parent is ".", the library folder itself, which
    // gets no entry.
    if (strcmp(parent.get(), ".") == 0 || strcmp(parent.get(), "/") == 0)
        return;
    std::string full = join(worktree, parent.get());
    struct stat st;
    if (nimb_stat(full.c_str(), &st) < 0 || !S_ISDIR(st.st_mode))
        return;
    add_empty_dir_to_index_with_check(istate, parent.get(), &st);
}

// Tries the cheapest test first: an empty file needs no reading, and the file is cut a second time
// only when the first id differs. Callers should test for zero only, since a plain mismatch may
// also give a negative number from memcmp.
int compare_file_content(const char *path, struct stat *st, const unsigned char *ce_sha1,
                         NimbrelCrypt *crypt, int repo_version)
{
    static const unsigned char zero[20] = {0};
    // An empty file has no blocks to hash; its id is twenty zero bytes.
    if (st->st_size == 0)
        return memcmp(ce_sha1, zero, 20) == 0 ? 0 : 1;
    /* Only the id matters: any library id names no store here. */
    const char *any_repo = "00000000-0000-0000-0000-000000000000";
    unsigned char sha1[20];
    if (nimb_fs_manager_file_content_id(any_repo, repo_version, path, crypt, 0, 0, 0, sha1) < 0) {
        nimb_warning("Failed to chunk file.\n");
        return -1;
    }
    if (memcmp(sha1, ce_sha1, 20) == 0)
        return 0;
    /* Files written by older clients were cut with size-dependent sizes. */
    int c = calculate_chunk_size(st->st_size);
    // The three sizes follow from c: with c at 1 MiB, c / 4 is 256 KiB and c * 4 is 4 MiB.
    if (nimb_fs_manager_file_content_id(any_repo, repo_version, path, crypt, c, c / 4, c * 4,
                                        sha1) < 0) {
        nimb_warning("Failed to chunk file.\n");
        return -1;
    }
    return memcmp(sha1, ce_sha1, 20);
}

// Compares the whole paths first, then climbs from the last component to find the deepest one
// whose spelling differs. "Docs/a.txt" and "docs/a.txt" agree in "a.txt", so the parents are
// compared and "docs" is reported. Identical paths climb to "." and give FALSE. Both paths must be
// relative, because the climb ends at ".".
gboolean check_case_conflict(const char *path1, const char *path2, char **conflict_path)
{
    if (!path1 || !path2 || strcmp(path1, ".") == 0 || strcmp(path2, ".") == 0)
        return FALSE;
    // The ASCII comparison settles the common case cheaply; the case keys are built only when it
    // finds a difference, which may be one of non-ASCII letters.
    if (g_ascii_strcasecmp(path1, path2) != 0) {
        GStr a(nimb_name_case_key(path1)), b(nimb_name_case_key(path2));
        if (strcmp(a.get(), b.get()) != 0)
            return FALSE;
    }
    GStr base1(g_path_get_basename(path1)), base2(g_path_get_basename(path2));
    if (strcmp(base1.get(), base2.get()) != 0) {
        if (conflict_path)
            *conflict_path = g_strdup(path2);
        return TRUE;
    }
    GStr dir1(g_path_get_dirname(path1)), dir2(g_path_get_dirname(path2));
    return check_case_conflict(dir1.get(), dir2.get(), conflict_path);
}

GRegex *conflict_pattern =
    compile_name_regex(" \\(NBConflict .+\\)", "%s(%d): Failed to create regex '%s': %s\n");

gboolean check_path_conflict(const char *path, char **orig_path)
{
    if (!path || !conflict_pattern)
        return FALSE;
    GMatchInfo *info = NULL;
    gboolean found = g_regex_match(conflict_pattern, path, (GRegexMatchFlags) 0, &info);
    if (found && orig_path) {
        // The offsets count bytes. In "a (NBConflict x).txt" the match runs from 1 to 16, so "a"
        // and ".txt" are joined to "a.txt".
        int start = 0, end = 0;
        g_match_info_fetch_pos(info, 0, &start, &end);
        std::string out(path, (size_t) start);
        out += path + end;
        *orig_path = g_strdup(out.c_str());
    }
    // GLib hands out match info even when nothing matched, so it is freed on both ways out.
    g_match_info_free(info);
    return found;
}
