/*
 * Compares two or three versions of a library's folder tree and collects the differences as
 * DiffEntry records, which other functions here rework or print as text. An entry point passes
 * root ids to walk_trees, which loads the roots and starts a recursion: diff_trees_recursive lines
 * up entries by name, diff_entries hands each set to the callbacks, and diff_directories loads the
 * folders below for the next level. The callbacks prepend to the caller's list, in which
 * compare_roots then turns matching deletions and additions into renames. A negative return at any
 * level ends the walk and leaves the entries found so far in the list.
 */
#include "diff-simple.h"

#include "commit-mgr.h"
#include "fs-mgr.h"
#include "log.h"
#include "store-env.h"
#include "tree-walk.h"
#include "utils.h"

#include <string.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

// Compares each entry with its neighbour. Equal names pass, and a folder with no entry or a single
// one counts as sorted.
bool entries_descending(const NimbDir *dir)
{
    for (GList *p = dir->entries; p && p->next; p = p->next) {
        auto *a = static_cast<NimbDirEntry *>(p->data);
        auto *b = static_cast<NimbDirEntry *>(p->next->data);
        if (strcmp(a->name, b->name) < 0)
            return false;
    }
    return true;
}

/* The merge below needs every folder in descending name order. Folders the
 * daemon writes are; old-format folders from servers may not be, and the
 * sorted load re-sorts those. The check after it covers any other folder that
 * arrives out of order, at the cost of one pass when it is already sorted. */
NimbDir *load_dir(const DiffOptions *opt, const char *dir_id)
{
    NimbDir *dir = nimb_fs_manager_get_nimbdir_sorted(nimb_store_env()->fs_mgr(), opt->store_id,
                                                      opt->version, dir_id);
    if (!dir) {
        nimb_warning("Failed to find dir %s:%s.\n", opt->store_id, dir_id);
        return nullptr;
    }
    if (!entries_descending(dir))
        dir->entries = g_list_sort(dir->entries, compare_dirents);
    return dir;
}

// Names are not compared: callers match them first. As mtime counts, a file saved again with the
// same content is still a difference, and so is a folder whose id is unchanged but whose mtime
// moved.
bool same_dirent(const NimbDirEntry *a, const NimbDirEntry *b)
{
    return strcmp(a->id, b->id) == 0 && a->mode == b->mode && a->mtime == b->mtime;
}

/* One walk: the caller's options and the bounds on the trees it walks;
 * where to tell of new or changed entries of the last tree that no path can
 * name, when the caller asks (NULL: they are only logged). */
struct Walk {
    DiffOptions *opt;
    TreeWalkGuard guard;
    GList **refused = nullptr;
};

// Declared early because the recursion is mutual: this function calls diff_entries, which calls
// diff_directories, which calls this one for the level below.
int diff_trees_recursive(int n, NimbDir *trees[], const char *basedir, Walk &w, int depth);

// Loads the folders behind one name and compares their contents. At least one of dents must be a
// folder, since name is taken from the first one found; diff_entries ensures this by calling only
// when n_dirs > 0.
int diff_directories(int n, NimbDirEntry *dents[], const char *basedir, Walk &w, int depth)
{
    DiffOptions *opt = w.opt;
    const char *name = nullptr;
    for (int i = 0; i < n && !name; i++)
        if (dents[i] && S_ISDIR(dents[i]->mode))
            name = dents[i]->name;
    /* The folder itself was reported; below a name or a path no file system
     * takes lies nothing that could be a path. Not going in keeps each
     * level's path, and so the walk's memory, bounded. */
    std::string new_base = std::string(basedir) + name + "/";
    if (!nimb_tree_path_can_hold_entries(new_base.c_str())) {
        /* Asked to compare what lies below, the walk cannot: a comparison
         * that went on would pass it over as if nothing differed. */
        nimb_warning("Cannot enter folder \"%.300s\": name or path too long.\n", new_base.c_str());
        return -1;
    }
    // Keeps the loaded folders alive until the recursion below returns, because the cursors and
    // entries used there point into them.
    NimbDirPtr owned[3];
    NimbDir *subdirs[3] = {};
    for (int i = 0; i < n; i++) {
        if (!dents[i] || !S_ISDIR(dents[i]->mode))
            continue;
        // The guard is asked before the folder is loaded, so a refused folder costs no load. The
        // index tells it which of the trees is being entered.
        if (!w.guard.enter(i, dents[i]->id, depth))
            return -1;
        owned[i].reset(load_dir(opt, dents[i]->id));
        if (!owned[i])
            return -1;
        subdirs[i] = owned[i].get();
    }
    /* A tree whose entry is not a folder takes part with no entries. */
    NimbDir empty = {};
    // With a NULL entry list the cursor of such a tree starts at its end, so everything in the
    // other trees shows up as missing here. A folder new in the second tree thus yields its files
    // as added.
    for (int i = 0; i < n; i++)
        if (!subdirs[i])
            subdirs[i] = &empty;
    return diff_trees_recursive(n, subdirs, new_base.c_str(), w, depth);
}

// Handles one name across the trees; a NULL slot means the tree lacks it. Files and folders are
// split into separate arrays that keep the tree index, so a name that changed kind reaches both
// callbacks. If "a" is a file in tree 0 and a folder in tree 1, file_cb gets {a, NULL} and dir_cb
// gets {NULL, a}.
int diff_entries(int n, NimbDirEntry *dents[], const char *basedir, Walk &w, int depth)
{
    DiffOptions *opt = w.opt;
    // Equal folders are dropped here without being loaded, which spares the walk their whole
    // subtree. With three trees all three must agree; a merge equal to just one parent still goes
    // on to the callbacks.
    if (n == 2 && dents[0] && dents[1] && same_dirent(dents[0], dents[1]))
        return 0;
    if (n == 3 && dents[0] && dents[1] && dents[2] && same_dirent(dents[0], dents[1]) &&
        same_dirent(dents[0], dents[2]))
        return 0;

    NimbDirEntry *files[3] = {}, *dirs[3] = {};
    int n_files = 0, n_dirs = 0;
    for (int i = 0; i < n; i++) {
        if (!dents[i])
            continue;
        if (S_ISREG(dents[i]->mode)) {
            files[i] = dents[i];
            n_files++;
        } else if (S_ISDIR(dents[i]->mode)) {
            dirs[i] = dents[i];
            n_dirs++;
        }
    }

    if (n_files > 0 && opt->file_cb) {
        int ret = opt->file_cb(n, basedir, files, opt->data);
        if (ret < 0)
            return ret;
    }
    if (n_dirs > 0) {
        // Starts as TRUE so that a callback which leaves it alone, or no callback at all, means
        // going in.
        gboolean descend = TRUE;
        if (opt->dir_cb) {
            int ret = opt->dir_cb(n, basedir, dirs, opt->data, &descend);
            if (ret < 0)
                return ret;
        }
        if (descend)
            return diff_directories(n, dirs, basedir, w, depth + 1);
    }
    return 0;
}

// Merges n name-sorted lists. Each round takes the greatest name under the cursors and advances
// the trees that hold it. With [c, a] and [b, a] the rounds are c (first tree), b (second tree)
// and a (both). An unsorted list would let a cursor pass a name before the other tree reaches it,
// and one entry would read as a deletion plus an addition.
int diff_trees_recursive(int n, NimbDir *trees[], const char *basedir, Walk &w, int depth)
{
    GList *cursor[3] = {};
    for (int i = 0; i < n; i++)
        cursor[i] = trees[i]->entries;

    for (;;) {
        const char *greatest = nullptr;
        for (int i = 0; i < n; i++) {
            if (!cursor[i])
                continue;
            auto *e = static_cast<NimbDirEntry *>(cursor[i]->data);
            if (!greatest || strcmp(e->name, greatest) > 0)
                greatest = e->name;
        }
        if (!greatest)
            return 0;

        // Each cursor moves by at most one entry a round, so a name that occurs twice in a folder
        // comes up again in the next round. With [a, a] against [a], the second a meets an empty
        // slot.
        NimbDirEntry *dents[3] = {};
        for (int i = 0; i < n; i++) {
            if (!cursor[i])
                continue;
            auto *e = static_cast<NimbDirEntry *>(cursor[i]->data);
            if (strcmp(e->name, greatest) == 0) {
                dents[i] = e;
                cursor[i] = cursor[i]->next;
            }
        }

        /* Names come from servers: one that would be misread as another path
         * never becomes part of a reported path; the trees holding it take
         * part as if they had no entry of that name. */
        NimbDirEntry *refused[3] = {};
        bool any = false;
        for (int i = 0; i < n; i++) {
            if (dents[i] && !nimb_dirent_name_fits_path(dents[i]->name, dents[i]->name_len)) {
                nimb_warning("Invalid entry name \"%.300s\" in folder \"%.300s\", skipped.\n",
                             dents[i]->name, basedir);
                refused[i] = dents[i];
                dents[i] = nullptr;
            }
            any = any || dents[i];
        }
        // Tells of a refused name in the last tree unless the tree before it holds the same
        // refused name with an equal entry, so an old, unchanged bad name stays quiet. The lengths
        // are compared first, which keeps memcmp within both names.
        NimbDirEntry *last = refused[n - 1], *before = refused[n - 2];
        if (w.refused && last &&
            !(before && before->name_len == last->name_len &&
              memcmp(before->name, last->name, last->name_len) == 0 && same_dirent(before, last)))
            *w.refused = g_list_prepend(*w.refused, nimb_dirent_shown_path(basedir, last));
        // All holders of this name were refused. Their cursors have already moved on, so the loop
        // still makes progress.
        if (!any)
            continue;

        int ret = diff_entries(n, dents, basedir, w, depth);
        if (ret < 0)
            return ret;
    }
}

/* What the two-way and three-way comparisons pass to their callbacks. */
struct DiffData {
    // The list head belongs to the caller and changes with each prepended entry, hence the double
    // pointer. With fold set, an added or deleted folder stands as one entry and its contents are
    // not walked.
    GList **results;
    gboolean fold;
};

// Prepending costs the same however long the list is. It also reverses the walk's descending
// order: files c, b, a of one folder end up as a, b, c.
void add_entry(DiffData *data, char status, NimbDirEntry *dent, const char *basedir)
{
    *data->results = g_list_prepend(
        *data->results, diff_entry_new_from_dirent(DIFF_TYPE_COMMITS, status, dent, basedir));
}

// Slot 0 is the older tree and slot 1 the newer. At least one is set, because diff_entries calls
// this only when it found a file. A modification carries the newer entry's data.
int twoway_diff_files(int n, const char *basedir, NimbDirEntry *files[], void *vdata)
{
    (void) n;
    auto *data = static_cast<DiffData *>(vdata);
    NimbDirEntry *tree1 = files[0], *tree2 = files[1];

    if (!tree1) {
        add_entry(data, DIFF_STATUS_ADDED, tree2, basedir);
    } else if (!tree2) {
        add_entry(data, DIFF_STATUS_DELETED, tree1, basedir);
    } else if (!same_dirent(tree1, tree2)) {
        add_entry(data, DIFF_STATUS_MODIFIED, tree2, basedir);
    }
    return 0;
}

// Decides whether a folder gets an entry of its own and whether the walk goes in. A folder present
// in both trees normally gets none; its changes show through its contents. Without fold, a deleted
// folder is reported along with what lay in it, while an added one shows through its contents
// alone.
int twoway_diff_dirs(int n, const char *basedir, NimbDirEntry *dirs[], void *vdata,
                     gboolean *descend)
{
    (void) n;
    auto *data = static_cast<DiffData *>(vdata);
    NimbDirEntry *tree1 = dirs[0], *tree2 = dirs[1];

    if (!tree2) {
        add_entry(data, DIFF_STATUS_DIR_DELETED, tree1, basedir);
        if (data->fold)
            *descend = FALSE;
    } else if (!tree1) {
        // An empty new folder has no contents to show it, so it gets an entry even without fold.
        if (data->fold || strcmp(tree2->id, EMPTY_SHA1) == 0) {
            add_entry(data, DIFF_STATUS_DIR_ADDED, tree2, basedir);
            *descend = FALSE;
        }
    }
    if (!*descend)
        return 0;
    /* Below a name or a path no file system takes lies nothing that could
     * be a path. A deleted folder was reported whole; a new or changed one
     * is reported whole as well, as added, for the checkout to refuse: left
     * out, its changes would read as none. */
    const char *name = (tree2 ? tree2 : tree1)->name;
    // This is the same path and test that diff_directories uses. Stopping here turns what would be
    // a failure of the whole walk into a single skipped folder.
    std::string path = std::string(basedir) + name + "/";
    if (nimb_tree_path_can_hold_entries(path.c_str()))
        return 0;
    *descend = FALSE;
    // Equal ids mean that only mode or mtime differ, so nothing below is lost by staying out and
    // no entry is needed.
    if (tree2 && (!tree1 || strcmp(tree1->id, tree2->id) != 0)) {
        nimb_warning("Folder \"%.300s\" cannot be entered: name or path too long.\n", path.c_str());
        add_entry(data, DIFF_STATUS_DIR_ADDED, tree2, basedir);
    }
    return 0;
}

// Reports what the merge result m does not share with either parent. If m equals p1 but not p2,
// the content simply came from p1 and is left out; if it differs from both, it is a modification.
// A file gone from m counts as deleted only when both parents had it; if just one had it, nothing
// is reported.
int threeway_diff_files(int n, const char *basedir, NimbDirEntry *files[], void *vdata)
{
    (void) n;
    auto *data = static_cast<DiffData *>(vdata);
    NimbDirEntry *m = files[0], *p1 = files[1], *p2 = files[2];

    if (m && p1 && p2) {
        if (!same_dirent(m, p1) && !same_dirent(m, p2))
            add_entry(data, DIFF_STATUS_MODIFIED, m, basedir);
    } else if (!m && p1 && p2) {
        add_entry(data, DIFF_STATUS_DELETED, p1, basedir);
    } else if (m && !p1 && p2) {
        if (!same_dirent(m, p2))
            add_entry(data, DIFF_STATUS_MODIFIED, m, basedir);
    } else if (m && p1 && !p2) {
        if (!same_dirent(m, p1))
            add_entry(data, DIFF_STATUS_MODIFIED, m, basedir);
    } else if (m && !p1 && !p2) {
        add_entry(data, DIFF_STATUS_ADDED, m, basedir);
    }
    return 0;
}

// Reports no folders and leaves descend at TRUE, so a three-way walk enters every folder that
// differs and fold has no effect on it.
int threeway_diff_dirs(int, const char *, NimbDirEntry *[], void *, gboolean *)
{
    return 0;
}

// Returns a pointer into path, not a copy: "docs/a.txt" gives "a.txt", and a path without a slash
// is returned as it is.
const char *base_name(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int walk_trees(int n, const char *roots[], DiffOptions *opt, GList **refused);

/* Walks the n roots with the comparison's callbacks, then pairs renames.
 * The walk's result: on failure the list holds what was found before it. */
int compare_roots(const char *store_id, int version, int n, const char *roots[], DiffFileCB file_cb,
                  DiffDirCB dir_cb, GList **results, gboolean fold, GList **refused = nullptr)
{
    // Both structs live on this stack frame, which is enough because the callbacks run only inside
    // walk_trees.
    DiffData data = {results, fold};
    DiffOptions opt = {};
    g_strlcpy(opt.store_id, store_id, sizeof(opt.store_id));
    opt.version = version;
    opt.file_cb = file_cb;
    opt.dir_cb = dir_cb;
    opt.data = &data;

    int ret = walk_trees(n, roots, &opt, refused);
    // Runs after a failed walk as well, so a partial list has its renames paired too. Entries the
    // caller already had in the list take part in the pairing.
    diff_resolve_renames(results);
    return ret;
}

int walk_trees(int n, const char *roots[], DiffOptions *opt, GList **refused)
{
    /* Trees may come from a server: the guard bounds their depth and the
     * work that repeated folders can cause. */
    Walk w{opt, TreeWalkGuard(nimb_store_env()->fs_mgr(), opt->store_id, opt->version), refused};
    for (int i = 0; i < n; i++)
        w.guard.add_root(roots[i]);
    NimbDirPtr owned[3];
    NimbDir *trees[3] = {};
    for (int i = 0; i < n; i++) {
        if (!w.guard.enter(i, roots[i], 0))
            return -1;
        owned[i].reset(load_dir(opt, roots[i]));
        if (!owned[i])
            return -1;
        trees[i] = owned[i].get();
    }
    // The roots get an empty base path, so reported paths have no leading slash: "" then "docs/"
    // gives "docs/a.txt".
    return diff_trees_recursive(n, trees, "", w, 0);
}

} // namespace

extern "C" {

// Runs the walk with the caller's own callbacks and does no rename pairing. The limit on n matters
// because the per-tree arrays hold three slots and the refused-name check looks at tree n - 2.
int diff_trees(int n, const char *roots[], DiffOptions *opt)
{
    g_return_val_if_fail(n == 2 || n == 3, -1);
    return walk_trees(n, roots, opt, nullptr);
}

// root1 is the older state and root2 the newer; swapping them turns additions into deletions. New
// entries go in front of what *results already holds.
int diff_commit_roots(const char *store_id, int version, const char *root1, const char *root2,
                      GList **results, gboolean fold)
{
    const char *roots[2] = {root1, root2};
    return compare_roots(store_id, version, 2, roots, twoway_diff_files, twoway_diff_dirs, results,
                         fold);
}

// Like diff_commit_roots, but also hands over the names the walk refused. They were prepended
// during the walk, so they are reversed into walk order and then put after what *refused already
// holds, even when the walk failed.
int diff_commit_roots_refused(const char *store_id, int version, const char *root1,
                              const char *root2, GList **results, gboolean fold, GList **refused)
{
    const char *roots[2] = {root1, root2};
    GList *found = nullptr;
    int ret = compare_roots(store_id, version, 2, roots, twoway_diff_files, twoway_diff_dirs,
                            results, fold, &found);
    *refused = g_list_concat(*refused, g_list_reverse(found));
    return ret;
}

// The second root is looked up in the first commit's library and with its version, so both commits
// must have their trees in that store.
int diff_commits(NimbCommit *commit1, NimbCommit *commit2, GList **results, gboolean fold)
{
    int version = nimb_store_env()->repo_version(commit1->repo_id);
    if (version < 0) {
        nimb_warning("Failed to get repo %s.\n", commit1->repo_id);
        return -1;
    }
    return diff_commit_roots(commit1->repo_id, version, commit1->root_id, commit2->root_id, results,
                             fold);
}

// The merged root goes first, as threeway_diff_files expects its slots. The list must be empty on
// entry.
int diff_merge_roots(const char *store_id, int version, const char *merged_root,
                     const char *p1_root, const char *p2_root, GList **results, gboolean fold)
{
    g_return_val_if_fail(*results == NULL, -1);

    /* A failed walk is reported: the list then holds only part of the
     * differences, which a caller must not take for the whole. */
    const char *roots[3] = {merged_root, p1_root, p2_root};
    return compare_roots(store_id, version, 3, roots, threeway_diff_files, threeway_diff_dirs,
                         results, fold);
}

// Loads both parents just for their root ids, then compares as diff_merge_roots does. A commit
// with fewer than two parents is refused with -1.
int diff_merge(NimbCommit *merge, GList **results, gboolean fold)
{
    g_return_val_if_fail(*results == NULL, -1);
    g_return_val_if_fail(merge->parent_id != NULL && merge->second_parent_id != NULL, -1);

    const char *repo_id = merge->repo_id;
    int version = nimb_store_env()->repo_version(repo_id);
    if (version < 0) {
        nimb_warning("Failed to get repo %s.\n", repo_id);
        return -1;
    }

    CommitRef parent1(nimb_commit_manager_get_commit(nimb_store_env()->commit_mgr(), repo_id,
                                                     version, merge->parent_id));
    if (!parent1) {
        nimb_warning("failed to find commit %s:%s.\n", repo_id, merge->parent_id);
        return -1;
    }
    CommitRef parent2(nimb_commit_manager_get_commit(nimb_store_env()->commit_mgr(), repo_id,
                                                     version, merge->second_parent_id));
    if (!parent2) {
        nimb_warning("failed to find commit %s:%s.\n", repo_id, merge->second_parent_id);
        return -1;
    }

    // The parent root ids are borrowed from the commits, which parent1 and parent2 keep alive
    // until the comparison has returned.
    const char *roots[3] = {merge->root_id, parent1->root_id, parent2->root_id};
    return compare_roots(repo_id, version, 3, roots, threeway_diff_files, threeway_diff_dirs,
                         results, fold);
}

// Replaces a deletion and an addition of the same object by one rename entry. If a.txt is deleted
// and b.txt added with the same id, the result has name a.txt and new_name b.txt. A deletion pairs
// once: when the same content was added at two places, one becomes the rename and the other stays
// an addition.
void diff_resolve_renames(GList **results)
{
    // Entries with this id are kept out of both sides below, so they never pair up.
    static const unsigned char empty_sha1[20] = {};
    auto key_of = [](const DiffEntry *de) {
        return std::string(reinterpret_cast<const char *>(de->sha1), 20);
    };

    /* Of two deletions of the same object, the later one in list order pairs. */
    std::unordered_map<std::string, GList *> deleted;
    for (GList *p = *results; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if ((de->status == DIFF_STATUS_DELETED || de->status == DIFF_STATUS_DIR_DELETED) &&
            memcmp(de->sha1, empty_sha1, 20) != 0)
            deleted[key_of(de)] = p;
    }

    // The links are gathered before any pairing because the loop below removes and prepends links
    // while it runs. Removing one link leaves the other stored pointers valid.
    std::vector<GList *> added;
    for (GList *p = g_list_last(*results); p; p = p->prev) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if ((de->status == DIFF_STATUS_ADDED || de->status == DIFF_STATUS_DIR_ADDED) &&
            memcmp(de->sha1, empty_sha1, 20) != 0)
            added.push_back(p);
    }

    for (GList *add_link : added) {
        auto *add = static_cast<DiffEntry *>(add_link->data);
        auto found = deleted.find(key_of(add));
        if (found == deleted.end())
            continue;
        GList *del_link = found->second;
        auto *del = static_cast<DiffEntry *>(del_link->data);

        // Built before the two old entries are freed, since it copies their names. Its mtime,
        // mode, size and modifier stay zero.
        DiffEntry *rename = diff_entry_new(
            del->type,
            add->status == DIFF_STATUS_DIR_ADDED ? DIFF_STATUS_DIR_RENAMED : DIFF_STATUS_RENAMED,
            add->sha1, del->name);
        rename->new_name = g_strdup(add->name);

        // Must go before the link is deleted, or a later addition with the same id would find a
        // freed link.
        deleted.erase(found);
        diff_entry_free(add);
        diff_entry_free(del);
        *results = g_list_delete_link(*results, add_link);
        *results = g_list_delete_link(*results, del_link);
        *results = g_list_prepend(*results, rename);
    }
}

// Drops folder entries that are side effects of file changes: an added folder when the list has a
// deletion below it, and a deleted folder when the list has an addition below it. Each folder
// entry is checked against the whole list, so the cost grows with the square of its length.
void diff_resolve_empty_dirs(GList **results)
{
    GList *p = g_list_last(*results);
    while (p) {
        // Saved first because the link p may be deleted in this round.
        GList *prev = p->prev;
        auto *dir = static_cast<DiffEntry *>(p->data);
        char wanted = 0;
        if (dir->status == DIFF_STATUS_DIR_ADDED)
            wanted = DIFF_STATUS_DELETED;
        else if (dir->status == DIFF_STATUS_DIR_DELETED)
            wanted = DIFF_STATUS_ADDED;
        if (wanted) {
            size_t len = strlen(dir->name);
            for (GList *q = *results; q; q = q->next) {
                // Once the first len bytes match, de->name has at least len characters, so reading
                // name[len] stays within the string. For "dir" and "dir/x", len is 3 and name[3]
                // is the slash.
                auto *de = static_cast<DiffEntry *>(q->data);
                /* Below the folder, not merely sharing the start of its
                 * name ("dir2/x" is not below "dir"). */
                if (de->status == wanted && strncmp(de->name, dir->name, len) == 0 &&
                    de->name[len] == '/') {
                    diff_entry_free(dir);
                    *results = g_list_delete_link(*results, p);
                    // The entry dir is freed by now, so the search must not compare against it
                    // again.
                    break;
                }
            }
        }
        p = prev;
    }
}

// The lowest bit of the mask makes no difference: 6 and 7 both give 4. Masks below 4 or above 15
// are logged and give 0.
int diff_unmerged_state(int mask)
{
    switch (mask) {
    case 4:
    case 5:
        return 5;
    case 6:
    case 7:
        return 4;
    case 8:
    case 9:
        return 6;
    case 10:
    case 11:
        return 3;
    case 12:
    case 13:
        return 2;
    case 14:
    case 15:
        return 1;
    default:
        nimb_warning("Unexpected unmerged case\n");
        return 0;
    }
}

// Builds one line per group that has entries, naming the first entry in list order without its
// folder. Three modified files starting with docs/a.txt give: Added or modified "a.txt" and 2 more
// files. The caller frees the text with g_free; an empty list gives NULL.
char *diff_results_to_description(GList *results)
{
    if (!results)
        return nullptr;

    /* Groups in the order their lines appear. */
    struct Group {
        const char *statuses;
        const char *one;
        const char *more;
        int count = 0;
        // Borrowed from the entry, which stays in the list while the text is built.
        const char *first = nullptr;
    } groups[] = {
        {"AM", "Added or modified \"%s\".\n", "Added or modified \"%s\" and %d more files.\n"},
        {"D", "Deleted \"%s\".\n", "Deleted \"%s\" and %d more files.\n"},
        {"R", "Renamed \"%s\".\n", "Renamed \"%s\" and %d more files.\n"},
        {"E", "Renamed directory \"%s\".\n", "Renamed \"%s\" and %d more directories.\n"},
        {"B", "Added directory \"%s\".\n", "Added \"%s\" and %d more directories.\n"},
        {"C", "Removed directory \"%s\".\n", "Removed \"%s\" and %d more directories.\n"},
    };

    for (GList *p = results; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        for (Group &g : groups) {
            // The test for zero is needed because strchr also finds the terminating zero byte,
            // which would put an entry without a status into the first group.
            if (de->status && strchr(g.statuses, de->status)) {
                if (g.count++ == 0)
                    g.first = de->name;
                break;
            }
        }
    }

    GString *desc = g_string_new("");
    for (const Group &g : groups) {
        if (g.count == 0)
            continue;
        if (g.count == 1)
            g_string_append_printf(desc, g.one, base_name(g.first));
        else
            g_string_append_printf(desc, g.more, base_name(g.first), g.count - 1);
    }
    return g_string_free(desc, FALSE);
}

// Writes one line per entry with the byte length before each name, so a reader can take names that
// contain spaces or line breaks: "a b" is written as 3 a b. An empty list gives an empty string,
// not NULL; the caller frees it with g_free.
char *format_diff_results(GList *results)
{
    GString *str = g_string_new("");
    for (GList *p = results; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        if (de->status == DIFF_STATUS_RENAMED) {
            const char *new_name = de->new_name ? de->new_name : "";
            g_string_append_printf(str, "%c %c %d %u %s %u %s\n", de->type, de->status,
                                   de->unmerged_state, (unsigned) strlen(de->name), de->name,
                                   (unsigned) strlen(new_name), new_name);
        } else {
            g_string_append_printf(str, "%c %c %d %u %s\n", de->type, de->status,
                                   de->unmerged_state, (unsigned) strlen(de->name), de->name);
        }
    }
    return g_string_free(str, FALSE);
}

// Takes the id as 20 raw bytes, not as hex, and copies the name. The remaining fields start as
// zero or NULL.
DiffEntry *diff_entry_new(char type, char status, const unsigned char *sha1, const char *name)
{
    DiffEntry *de = g_new0(DiffEntry, 1);
    de->type = type;
    de->status = status;
    memcpy(de->sha1, sha1, 20);
    de->name = g_strdup(name);
    return de;
}

// The path is a plain concatenation, so basedir must be empty or end in a slash. The strings are
// copied because the folder that owns dent is freed as the walk leaves it.
DiffEntry *diff_entry_new_from_dirent(char type, char status, NimbDirEntry *dent,
                                      const char *basedir)
{
    unsigned char sha1[20] = {};
    hex_to_rawdata(dent->id, sha1, 20);
    std::string path = std::string(basedir) + dent->name;
    DiffEntry *de = diff_entry_new(type, status, sha1, path.c_str());
    // A deleted file is not in this set, so its entry has zero mtime, mode and size and no
    // modifier.
    if (type == DIFF_TYPE_COMMITS &&
        (status == DIFF_STATUS_ADDED || status == DIFF_STATUS_DIR_ADDED ||
         status == DIFF_STATUS_DIR_DELETED || status == DIFF_STATUS_MODIFIED)) {
        de->mtime = dent->mtime;
        de->mode = dent->mode;
        de->modifier = g_strdup(dent->modifier);
        de->size = dent->size;
    }
    return de;
}

// Frees the entry and its strings but does not unlink it, so callers remove the list link
// themselves.
void diff_entry_free(DiffEntry *de)
{
    if (!de)
        return;
    g_free(de->name);
    g_free(de->new_name);
    g_free(de->modifier);
    g_free(de);
}

} // extern "C"
