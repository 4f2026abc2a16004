/* History helpers. See vc-common.h. */
#include "vc-common.h"
#include "owned.h"

#include "fs-mgr.h"
#include "log.h"
#include "store-env.h"
#include "tree-walk.h"
#include "utils.h"

#include <string.h>
#include <time.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{

/* Numbered variants tried before giving up on a free conflict name. */
const int MAX_CONFLICT_COPIES = 10000;

/* The modifier is a user name from the server and ends up inside a file name:
 * it must not add a folder level or control characters to it. */
std::string sanitize_modifier(const char *modifier)
{
    std::string out(modifier);
    for (char &c : out) {
        // Compared as unsigned because plain char may be signed: the bytes of a UTF-8 letter would
        // then be negative, test below 0x20 and turn into "_". "a/b" becomes "a_b", while "é"
        // stays as it is.
        unsigned char u = (unsigned char) c;
        if (c == '/' || u < 0x20 || u == 0x7f)
            c = '_';
    }
    return out;
}

std::string local_time_text(gint64 t)
{
    time_t secs = (time_t) t;
    struct tm tm;
    // localtime_r fails when the year does not fit struct tm. Falling back to time 0 gives
    // strftime a filled struct instead of an uninitialised one.
    if (!localtime_r(&secs, &tm)) {
        secs = 0;
        localtime_r(&secs, &tm);
    }
    char buf[64];
    strftime(buf, sizeof(buf), "%Y-%m-%d-%H-%M-%S", &tm);
    return buf;
}

/* Id of the object at path in the tree: 0 with *id set, 1 when nothing is
 * there (also when a folder on the way is missing), -1 on a failed load. */
int lookup_path(const char *store_id, int version, const char *root_id, const char *path, char **id)
{
    GError *error = NULL;
    guint32 mode = 0;
    *id = nimb_fs_manager_path_to_obj_id(nimb_store_env()->fs_mgr(), store_id, version, root_id,
                                         path, &mode, &error);
    if (*id)
        return 0;
    // NULL without an error means that just the last component is missing; a missing folder on the
    // way comes with an error and is sorted out by its code below.
    if (!error)
        return 1;
    int code = error->code;
    g_error_free(error);
    return code == NIMB_ERR_PATH_NO_EXIST ? 1 : -1;
}

// The caller owns the returned reference, so callers wrap it in a CommitRef at once. NULL when the
// load fails.
NimbCommit *load_commit(const char *repo_id, int version, const char *id)
{
    return nimb_commit_manager_get_commit(nimb_store_env()->commit_mgr(), repo_id, version, id);
}

// Reads the folder that holds the file and takes both values from the entry with the file's name.
// Without such an entry it still returns 0 and leaves the outputs as get_file_modifier_mtime
// cleared them.
int modifier_from_dirent(const char *repo_id, const char *store_id, int version, NimbCommit *commit,
                         const char *path, char **modifier, gint64 *mtime)
{
    GStr parent(g_path_get_dirname(path));
    GStr name(g_path_get_basename(path));
    // g_path_get_dirname gives "." for a path without a slash, which the lookup would take for an
    // entry of that name. "a.txt" is therefore looked for in "/", and "docs/a.txt" in "docs".
    const char *folder = strcmp(parent.get(), ".") == 0 ? "/" : parent.get();
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir_by_path(nimb_store_env()->fs_mgr(), store_id,
                                                       version, commit->root_id, folder, NULL));
    if (!dir) {
        nimb_warning("dir %s doesn't exist in repo %s.\n", parent.get(), repo_id);
        return -1;
    }
    for (GList *p = dir->entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        if (strcmp(dent->name, name.get()) == 0) {
            *modifier = g_strdup(dent->modifier);
            *mtime = dent->mtime;
            break;
        }
    }
    return 0;
}

/* Version-0 entries carry no modifier: walk back along the parents that hold
 * the same file id to the commit that last changed it. */
int modifier_from_history(const char *repo_id, const char *store_id, int version, CommitRef commit,
                          const char *path, char **modifier, gint64 *mtime)
{
    /* A commit's id does not cover its parents: a damaged or hostile history
     * may lead back to a commit already passed, where the walk ends. */
    std::unordered_set<std::string> visited;
    while (commit->parent_id) {
        // Recorded before the parents are looked at, so a commit that names itself as its parent
        // also ends the walk. The set keeps its own copy of the id, since the commit is released
        // when the walk moves on.
        visited.insert(commit->commit_id);
        char *raw = NULL;
        if (lookup_path(store_id, version, commit->root_id, path, &raw) != 0)
            return -1;
        GStr file_id(raw);

        CommitRef p1(load_commit(repo_id, version, commit->parent_id));
        if (!p1) {
            g_warning("Failed to find commit %s.\n", commit->parent_id);
            return -1;
        }
        CommitRef next;
        // A parent with the empty root cannot hold the file, so next stays unset and this commit
        // counts as the one that added it.
        if (strcmp(p1->root_id, EMPTY_SHA1) != 0) {
            char *id1_raw = NULL;
            int r1 = lookup_path(store_id, version, p1->root_id, path, &id1_raw);
            GStr id1(id1_raw);
            if (r1 < 0)
                return -1;
            CommitRef p2;
            GStr id2;
            int r2 = 1;
            if (commit->second_parent_id) {
                p2.reset(load_commit(repo_id, version, commit->second_parent_id));
                if (!p2) {
                    g_warning("Failed to find commit %s.\n", commit->second_parent_id);
                    return -1;
                }
                char *id2_raw = NULL;
                r2 = lookup_path(store_id, version, p2->root_id, path, &id2_raw);
                id2.reset(id2_raw);
                if (r2 < 0)
                    return -1;
            }
            // The first parent wins when both hold the same file id. In a merge where the first
            // parent has the file as X, the second as Y and the merge result is Y, the walk goes
            // on through the second parent.
            if (id1 && strcmp(id1.get(), file_id.get()) == 0)
                next = std::move(p1);
            else if (id2 && strcmp(id2.get(), file_id.get()) == 0)
                next = std::move(p2);
        }
        if (!next || visited.count(next->commit_id))
            break; /* this commit changed the file */
        // Releases the commit just passed, so nothing borrowed from it may be used after this
        // line.
        commit = std::move(next);
    }
    // Leaving by the break means a parent exists and this commit made the change. When the walk
    // instead runs down to a commit without a parent, the modifier stays NULL and the time 0.
    if (commit->parent_id) {
        *modifier = g_strdup(commit->creator_name);
        *mtime = commit->ctime;
    }
    return 0;
}

/* ---- merge bases ---- */

NimbCommitManager *manager_of(NimbCommit *commit)
{
    // A commit that carries its own manager is walked through that one; the session's manager is
    // the fallback.
    return commit->manager ? commit->manager : nimb_store_env()->commit_mgr();
}

gboolean collect_ancestor(NimbCommit *commit, void *data, gboolean *stop)
{
    (void) stop;
    g_hash_table_add((GHashTable *) data, g_strdup(commit->commit_id));
    return TRUE;
}

// Shared by the walks of one merge_bases_many call. The ancestor table is borrowed and destroyed
// there; the list holds one reference per candidate.
struct CandidateSearch {
    GHashTable *ancestors;
    GList *candidates; /* references, newest first */
};

// Collects the first commits on each line of history that are also in the ancestor table. The walk
// is told to stop there because whatever lies behind a common ancestor is common too, but older,
// and so no better base.
gboolean find_candidate(NimbCommit *commit, void *data, gboolean *stop)
{
    auto *search = (CandidateSearch *) data;
    if (!g_hash_table_contains(search->ancestors, commit->commit_id))
        return TRUE;
    // Different lines of history can lead to the same commit. A duplicate must not enter the list:
    // independent_commits would find that the merge base of the pair is the commit itself, match
    // both slots and drop both copies.
    bool known = false;
    for (GList *p = search->candidates; p && !known; p = p->next)
        known = strcmp(((NimbCommit *) p->data)->commit_id, commit->commit_id) == 0;
    if (!known)
        search->candidates = g_list_insert_sorted(search->candidates, nimb_commit_ref(commit),
                                                  compare_commit_by_time);
    *stop = TRUE;
    return TRUE;
}

void free_commit_list(GList *list)
{
    g_list_free_full(list, (GDestroyNotify) nimb_commit_unref);
}

// Declared ahead because independent_commits and merge_bases_many call each other.
GList *merge_bases_many(NimbCommit *one, int n, NimbCommit **twos);

/* Drops every candidate that is a merge base of a pair of candidates (it is
 * an ancestor of the other one). Takes over the list. */
GList *independent_commits(GList *commits)
{
    std::vector<NimbCommit *> cand;
    for (GList *p = commits; p; p = p->next)
        cand.push_back((NimbCommit *) p->data);
    g_list_free(commits);

    for (size_t i = 0; i < cand.size(); i++) {
        for (size_t j = i + 1; j < cand.size(); j++) {
            // Slots are set to NULL instead of erased, which keeps the indices of both loops
            // valid. Either slot may have been emptied by an earlier pair, cand[i] even in the
            // middle of the inner loop.
            if (!cand[i] || !cand[j])
                continue;
            GList *bases = merge_bases_many(cand[i], 1, &cand[j]);
            for (GList *p = bases; p; p = p->next) {
                auto *base = (NimbCommit *) p->data;
                // If B is an ancestor of A, the base of the pair is B, and B goes while A stays.
                // If the two merely share an older C, neither id matches and both stay.
                for (size_t k : {i, j}) {
                    if (cand[k] && strcmp(base->commit_id, cand[k]->commit_id) == 0) {
                        nimb_commit_unref(cand[k]);
                        cand[k] = NULL;
                    }
                }
            }
            free_commit_list(bases);
        }
    }
    GList *result = NULL;
    for (NimbCommit *c : cand)
        if (c)
            result = g_list_append(result, c);
    return result;
}

/* Merge bases of one commit against the others, newest first (references). */
GList *merge_bases_many(NimbCommit *one, int n, NimbCommit **twos)
{
    // Compares pointers, not ids, as a shortcut for the same object. The result carries a new
    // reference, as on the other paths, so the caller can free it alike.
    for (int i = 0; i < n; i++)
        if (one == twos[i])
            return g_list_append(NULL, nimb_commit_ref(one));

    GHashTable *ancestors = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    if (!nimb_commit_manager_traverse_commit_tree(manager_of(one), one->repo_id, one->version,
                                                  one->commit_id, collect_ancestor, ancestors,
                                                  FALSE)) {
        g_warning("Failed to load commit hash.\n");
        g_hash_table_destroy(ancestors);
        return NULL;
    }
    CandidateSearch search = {ancestors, NULL};
    // The walks fill one list, so a candidate is an ancestor of the first commit and of at least
    // one of the others. If one walk fails, the partial list is dropped, because it could name a
    // wrong base.
    for (int i = 0; i < n; i++) {
        if (!nimb_commit_manager_traverse_commit_tree(manager_of(twos[i]), twos[i]->repo_id,
                                                      twos[i]->version, twos[i]->commit_id,
                                                      find_candidate, &search, FALSE)) {
            free_commit_list(search.candidates);
            g_hash_table_destroy(ancestors);
            return NULL;
        }
    }
    g_hash_table_destroy(ancestors);
    // None or a single candidate has no pair to compare, which also spares the common case the
    // extra history walks.
    if (!search.candidates || !search.candidates->next)
        return search.candidates;
    nimbrel_debug(NIMBREL_DEBUG_MERGE, "Get independent commits.\n");
    return independent_commits(search.candidates);
}

} // namespace

char *gen_conflict_path(const char *origin_path, const char *modifier, gint64 mtime)
{
    g_return_val_if_fail(origin_path != NULL, NULL);
    std::string marker = " (NBConflict ";
    if (modifier)
        marker += sanitize_modifier(modifier) + " ";
    marker += local_time_text(mtime) + ")";

    // The dot is looked for behind the last slash, so "v1.2/readme" has no extension.
    // "docs/a.tar.gz" splits into "docs/a.tar" and ".gz"; ".profile" has an empty stem and the
    // marker comes first.
    const char *slash = strrchr(origin_path, '/');
    const char *dot = strrchr(slash ? slash + 1 : origin_path, '.');
    std::string stem = dot ? std::string(origin_path, dot - origin_path) : origin_path;
    std::string ext = dot ? dot : "";

    for (int n = 0; n < MAX_CONFLICT_COPIES; n++) {
        std::string path = stem + marker;
        if (n > 0)
            path += " (" + std::to_string(n) + ")";
        path += ext;
        if (!nimb_util_exists(path.c_str()))
            return g_strdup(path.c_str());
    }
    nimb_warning("No free conflict name for %s.\n", origin_path);
    return NULL;
}

char *gen_conflict_path_wrapper(const char *repo_id, int version, const char *head,
                                const char *in_repo_path, const char *original_path)
{
    char *modifier = NULL;
    gint64 mtime = 0;
    // Both lookups return -1 before they set the modifier, so there is nothing to free on this
    // path.
    if (get_file_modifier_mtime(repo_id, repo_id, version, head, in_repo_path, &modifier, &mtime) <
        0)
        return NULL;
    GStr owned(modifier);
    return gen_conflict_path(original_path, modifier, mtime);
}

int get_file_modifier_mtime(const char *repo_id, const char *store_id, int version,
                            const char *head, const char *path, char **modifier, gint64 *mtime)
{
    g_return_val_if_fail(head && path && modifier && mtime, -1);
    *modifier = NULL;
    *mtime = 0;
    CommitRef commit(load_commit(repo_id, version, head));
    if (!commit) {
        nimb_warning("Failed to get commit %s.\n", head);
        return -1;
    }
    if (version > 0)
        return modifier_from_dirent(repo_id, store_id, version, commit.get(), path, modifier,
                                    mtime);
    return modifier_from_history(repo_id, store_id, version, std::move(commit), path, modifier,
                                 mtime);
}

int vc_compare_commits(const char *store_id, int version, const char *c1, const char *c2)
{
    if (strcmp(c1, c2) == 0)
        return 0;
    CommitRef commit1(load_commit(store_id, version, c1));
    if (!commit1)
        return 2;
    CommitRef commit2(load_commit(store_id, version, c2));
    if (!commit2)
        return 2;
    // The base tells the direction. In a history A, B, C, comparing A with C gives base A and the
    // result 0; C with A gives 1. Two commits that branched off B have base B, which is neither of
    // them, and give 2.
    CommitRef base(get_merge_base(commit1.get(), commit2.get()));
    if (!base)
        return 2;
    if (strcmp(base->commit_id, c1) == 0)
        return 0;
    if (strcmp(base->commit_id, c2) == 0)
        return 1;
    return 2;
}

gboolean is_fast_forward(const char *store_id, int version, const char *new_id, const char *old_id)
{
    // The new commit goes first, so 1 means the old one is its ancestor. Equal ids give 0 and thus
    // FALSE, as does a commit that cannot be loaded.
    return vc_compare_commits(store_id, version, new_id, old_id) == 1;
}

NimbCommit *get_merge_base(NimbCommit *head, NimbCommit *remote)
{
    GList *bases = merge_bases_many(head, 1, &remote);
    // Histories that merged each other can leave several independent bases. The newest is then
    // compared with the rest, and the result replaces the list until one base or none is left.
    while (bases && bases->next) {
        std::vector<NimbCommit *> rest;
        for (GList *p = bases->next; p; p = p->next)
            rest.push_back((NimbCommit *) p->data);
        GList *next = merge_bases_many((NimbCommit *) bases->data, (int) rest.size(), rest.data());
        // Freed after the call above, since rest borrows its commits from this list.
        free_commit_list(bases);
        bases = next;
    }
    NimbCommit *result = bases ? (NimbCommit *) bases->data : NULL;
    // Frees just the list node; the reference it held passes to the caller.
    g_list_free(bases);
    return result;
}

gint compare_commit(gconstpointer a, gconstpointer b)
{
    return strcmp(((const NimbCommit *) a)->commit_id, ((const NimbCommit *) b)->commit_id);
}

gint compare_commit_by_time(gconstpointer a, gconstpointer b)
{
    gint64 ta = ((const NimbCommit *) a)->ctime;
    gint64 tb = ((const NimbCommit *) b)->ctime;
    // Compared instead of subtracted, because a 64-bit difference may not fit the gint result.
    // Times 200 and 100 give -1, which puts the newer commit first.
    return ta > tb ? -1 : (ta < tb ? 1 : 0);
}
