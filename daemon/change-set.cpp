#include "change-set.h"

#include "branch-mgr.h"
#include "case-key.h"
#include "commit-mgr.h"
#include "compress.h"
#include "dir-cache.h"
#include "dir-text.h"
#include "fs-mgr.h"
#include "log.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "utils.h"

#include <string.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{

void changeset_dir_free(ChangeSetDir *dir);

void changeset_dirent_free(gpointer p)
{
    auto *dent = static_cast<ChangeSetDirent *>(p);
    if (!dent)
        return;
    g_free(dent->name);
    g_free(dent->modifier);
    changeset_dir_free(dent->subdir);
    g_free(dent);
}

void changeset_dir_free(ChangeSetDir *dir)
{
    if (!dir)
        return;
    if (dir->entries_ignoring_case)
        g_hash_table_destroy(dir->entries_ignoring_case);
    g_hash_table_destroy(dir->entries);
    g_free(dir);
}

ChangeSetDir *changeset_dir_new(int version, const char *dir_id)
{
    ChangeSetDir *dir = g_new0(ChangeSetDir, 1);
    dir->version = version;
    g_strlcpy(dir->dir_id, dir_id, sizeof(dir->dir_id));
    dir->entries = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, changeset_dirent_free);
    return dir;
}

/* The folder's table of lower-cased names, made on first need: only a work
 * tree that ignores letter case looks names up in it, and lower-casing every
 * name of every loaded folder cost a large commit a tenth of its time. */
GHashTable *case_table(ChangeSetDir *dir)
{
    if (!dir->entries_ignoring_case) {
        dir->entries_ignoring_case =
            g_hash_table_new_full(g_str_hash, g_str_equal, g_free, nullptr);
        GHashTableIter iter;
        gpointer value;
        g_hash_table_iter_init(&iter, dir->entries);
        while (g_hash_table_iter_next(&iter, nullptr, &value)) {
            auto *dent = static_cast<ChangeSetDirent *>(value);
            g_hash_table_replace(dir->entries_ignoring_case, nimb_name_case_key(dent->name), dent);
        }
    }
    return dir->entries_ignoring_case;
}

void insert_dirent(ChangeSetDir *dir, ChangeSetDirent *dent)
{
    g_hash_table_replace(dir->entries, g_strdup(dent->name), dent);
    if (dir->entries_ignoring_case)
        g_hash_table_replace(dir->entries_ignoring_case, nimb_name_case_key(dent->name), dent);
}

/* Takes the entry out of both tables without freeing it. */
void steal_dirent(ChangeSetDir *dir, ChangeSetDirent *dent)
{
    /* Two names differing only in case share one key; leave it to the other. */
    if (dir->entries_ignoring_case) {
        char *lower = nimb_name_case_key(dent->name);
        if (g_hash_table_lookup(dir->entries_ignoring_case, lower) == dent)
            g_hash_table_remove(dir->entries_ignoring_case, lower);
        g_free(lower);
    }

    gpointer key = nullptr;
    if (g_hash_table_steal_extended(dir->entries, dent->name, &key, nullptr))
        g_free(key);
}

ChangeSetDirent *lookup(ChangeSetDir *dir, const char *name)
{
    return static_cast<ChangeSetDirent *>(g_hash_table_lookup(dir->entries, name));
}

/* The entry's name and modifier move over; `e` keeps neither. */
ChangeSetDirent *dirent_from_nimb(NimbDirEntry *e)
{
    ChangeSetDirent *dent = g_new0(ChangeSetDirent, 1);
    dent->mode = e->mode;
    memcpy(dent->id, e->id, sizeof(dent->id));
    dent->name = e->name;
    e->name = nullptr;
    dent->mtime = e->mtime;
    dent->modifier = e->modifier;
    e->modifier = nullptr;
    dent->size = e->size;
    return dent;
}

/* A change-set folder of a loaded one, whose entries it empties. */
ChangeSetDir *dir_from_nimb(NimbDir *nd)
{
    ChangeSetDir *dir = changeset_dir_new(nd->version, nd->dir_id);
    for (GList *p = nd->entries; p; p = p->next)
        insert_dirent(dir, dirent_from_nimb(static_cast<NimbDirEntry *>(p->data)));
    return dir;
}

/* Folders per thread of a preload: enough to keep a few threads busy. */
constexpr int PRELOAD_THREADS_MAX = 4;

/* One folder a preload reads on a thread: the entry is only read there. */
struct Preload {
    const char *repo_id;
    int version;
    ChangeSetDirent *dent;
    NimbDir *loaded = nullptr;
};

void preload_run(gpointer data, gpointer)
{
    auto *job = static_cast<Preload *>(data);
    /* No folder cache is open on a pool thread: this reads the store. */
    job->loaded =
        nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, job->repo_id, job->version, job->dent->id);
}

/* The folder of a folder entry, loaded from the store on first need. */
ChangeSetDir *subdir_of(ChangeSet *cs, ChangeSetDirent *dent)
{
    if (dent->subdir)
        return dent->subdir;
    NimbDirPtr nd(
        nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, cs->repo_id, cs->root->version, dent->id));
    if (!nd) {
        nimb_warning("Failed to load nimbdir %s:%s\n", cs->repo_id, dent->id);
        return nullptr;
    }
    dent->subdir = dir_from_nimb(nd.get());
    return dent->subdir;
}

std::vector<std::string> split_path(const char *path)
{
    std::vector<std::string> parts;
    std::string cur;
    for (const char *p = path; *p; p++) {
        if (*p == '/') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    return parts;
}

void touch(const std::vector<ChangeSetDirent *> &passed)
{
    gint64 now = (gint64) time(nullptr);
    for (ChangeSetDirent *dent : passed)
        dent->mtime = now;
}

ChangeSetDirent *new_folder_entry(ChangeSetDir *parent, const char *name, gint64 mtime)
{
    ChangeSetDirent *dent = g_new0(ChangeSetDirent, 1);
    dent->mode = S_IFDIR;
    g_strlcpy(dent->id, EMPTY_SHA1, sizeof(dent->id));
    dent->name = g_strdup(name);
    dent->mtime = mtime;
    dent->subdir = changeset_dir_new(parent->version, EMPTY_SHA1);
    insert_dirent(parent, dent);
    return dent;
}

guint32 file_mode(const struct stat *st)
{
    return (st && (st->st_mode & S_IXUSR)) ? (S_IFREG | 0755) : (S_IFREG | 0644);
}

ChangeSetDirent *new_leaf(const char *name, const char *id, const struct stat *st,
                          const char *modifier)
{
    ChangeSetDirent *dent = g_new0(ChangeSetDirent, 1);
    if (st && S_ISLNK(st->st_mode))
        dent->mode = S_IFLNK;
    else if (st && S_ISDIR(st->st_mode))
        dent->mode = S_IFDIR;
    else
        dent->mode = file_mode(st);
    g_strlcpy(dent->id, id, sizeof(dent->id));
    dent->name = g_strdup(name);
    dent->mtime = st ? (gint64) st->st_mtime : 0;
    dent->size = st ? (gint64) st->st_size : 0;
    dent->modifier = g_strdup(modifier);
    return dent;
}

/* A "(case conflict N)" copy is the checkout's second name for a file whose
 * name differs from another only in letter case; once the copy is committed
 * under its own name, the entry of the base name goes. */
void drop_case_conflict_base(ChangeSet *cs, ChangeSetDir *dir, const char *name)
{
    if (!g_regex_match(cs->case_conflict_pattern, name, (GRegexMatchFlags) 0, nullptr))
        return;
    GError *error = nullptr;
    char *base = g_regex_replace_literal(cs->case_conflict_pattern, name, -1, 0, "",
                                         (GRegexMatchFlags) 0, &error);
    if (!base) {
        nimb_warning("Failed to replace regex for %s: %s\n", name,
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        return;
    }
    if (ChangeSetDirent *old = lookup(dir, base)) {
        steal_dirent(dir, old);
        changeset_dirent_free(old);
    }
    g_free(base);
}

/* Adds or updates the path. With `moved` (a rename) the entry is placed at
 * the path and belongs to the tree afterwards; on failure it stays the
 * caller's. 0, or -1 when the path cannot be reached. */
int add_path(ChangeSet *cs, const char *path, const char *id, struct stat *st, const char *modifier,
             ChangeSetDirent *moved)
{
    std::vector<std::string> parts = split_path(path);
    if (parts.empty())
        return moved ? -1 : 0;

    ChangeSetDir *dir = cs->root;
    std::vector<ChangeSetDirent *> passed;
    bool changed = false;

    for (size_t i = 0; i < parts.size(); i++) {
        const char *name = parts[i].c_str();
        bool last = i + 1 == parts.size();
        ChangeSetDirent *dent = lookup(dir, name);

        if (moved) {
            if (!dent && !last) {
                dir = new_folder_entry(dir, name, 0)->subdir;
                continue;
            }
            if (last) {
                /* The caller cleared the new path; replace anything that is
                 * still there rather than lose the moved entry. */
                if (dent) {
                    steal_dirent(dir, dent);
                    changeset_dirent_free(dent);
                }
                g_free(moved->name);
                moved->name = g_strdup(name);
                insert_dirent(dir, moved);
                changed = true;
                break;
            }
        } else if (!dent) {
            if (cs->ignore_case) {
                char *lower = nimb_name_case_key(name);
                dent = static_cast<ChangeSetDirent *>(g_hash_table_lookup(case_table(dir), lower));
                g_free(lower);
                if (dent) {
                    steal_dirent(dir, dent);
                    g_free(dent->name);
                    dent->name = g_strdup(name);
                    insert_dirent(dir, dent);
                }
            }
            if (!dent) {
                if (cs->ignore_case)
                    drop_case_conflict_base(cs, dir, name);
                if (!last) {
                    dir = new_folder_entry(dir, name, st ? (gint64) st->st_mtime : 0)->subdir;
                    continue;
                }
                insert_dirent(dir, new_leaf(name, id, st, modifier));
                changed = true;
                break;
            }
        }

        if (S_ISDIR(dent->mode)) {
            if (last)
                break;
            ChangeSetDir *sub = subdir_of(cs, dent);
            if (!sub)
                return -1;
            passed.push_back(dent);
            dir = sub;
            continue;
        }
        if (!last) {
            nimb_warning("Path component %s of %s is not a folder.\n", name, path);
            return -1;
        }
        if (S_ISREG(dent->mode) && st && S_ISREG(st->st_mode)) {
            dent->mode = file_mode(st);
            dent->mtime = (gint64) st->st_mtime;
            dent->size = (gint64) st->st_size;
            g_strlcpy(dent->id, id, sizeof(dent->id));
            g_free(dent->modifier);
            dent->modifier = g_strdup(modifier);
            changed = true;
        }
        break;
    }

    if (changed)
        touch(passed);
    return 0;
}

/* Takes the entry at the path out of the tree. *removed is the entry (now
 * the caller's) or NULL when nothing is there; *parent is the folder that held
 * it and *parent_empty tells whether that folder is empty now. 0, or -1 when
 * a folder on the way cannot be loaded. */
int delete_path(ChangeSet *cs, const char *path, ChangeSetDirent **removed, ChangeSetDir **parent,
                bool *parent_empty)
{
    *removed = nullptr;
    *parent = nullptr;
    *parent_empty = false;

    std::vector<std::string> parts = split_path(path);
    ChangeSetDir *dir = cs->root;
    std::vector<ChangeSetDirent *> passed;

    for (size_t i = 0; i < parts.size(); i++) {
        ChangeSetDirent *dent = lookup(dir, parts[i].c_str());
        if (!dent)
            return 0;
        if (i + 1 == parts.size()) {
            if (!S_ISREG(dent->mode) && !S_ISDIR(dent->mode))
                return 0;
            steal_dirent(dir, dent);
            touch(passed);
            *removed = dent;
            *parent = dir;
            *parent_empty = g_hash_table_size(dir->entries) == 0;
            return 0;
        }
        /* Below a file there is nothing to delete. */
        if (!S_ISDIR(dent->mode))
            return 0;
        ChangeSetDir *sub = subdir_of(cs, dent);
        if (!sub)
            return -1;
        passed.push_back(dent);
        dir = sub;
    }
    return 0;
}

int rename_path(ChangeSet *cs, const char *old_path, const char *new_path)
{
    ChangeSetDirent *moved = nullptr;
    ChangeSetDir *old_parent = nullptr;
    bool empty = false;
    if (delete_path(cs, old_path, &moved, &old_parent, &empty) < 0)
        return -1;
    if (!moved)
        return 0;

    /* On failure the entry goes back where it was. Clearing the new path
     * frees old_parent only when the old path lies below the new one, and
     * then every folder of the new path is loaded already, so neither step
     * below can fail after that. */
    ChangeSetDirent *victim = nullptr;
    ChangeSetDir *victim_parent = nullptr;
    if (delete_path(cs, new_path, &victim, &victim_parent, &empty) < 0) {
        insert_dirent(old_parent, moved);
        return -1;
    }
    changeset_dirent_free(victim);

    if (add_path(cs, new_path, nullptr, nullptr, nullptr, moved) < 0) {
        insert_dirent(old_parent, moved);
        return -1;
    }
    return 0;
}

/* FolderWriter: compresses and stores the folders of one commit of the
 * change set on a few threads of its own.
 * DESIGN
 * - The commit's thread writes each folder's text and takes its id (the
 *   SHA-1 of the text), which the parent folder's text needs, and hands the
 *   text over; compressing it (most of a folder's cost) and writing the
 *   object run on the pool, in any order.
 * - The writer owns its pool and joins it in finish() (or its destructor):
 *   when commit_tree_from_changeset returns, every folder object is written
 *   or the commit has failed. Nothing is flushed here; the commit flushes the
 *   stores before it moves the branch.
 * - A failed write is remembered and fails the whole commit; the remaining
 *   folders are still written (they are valid objects) but the root id is
 *   not handed out. */
class FolderWriter
{
public:
    FolderWriter(const char *repo_id, int version) : repo_id_(repo_id), version_(version) {}
    ~FolderWriter() { finish(); }
    FolderWriter(const FolderWriter &) = delete;
    FolderWriter &operator=(const FolderWriter &) = delete;

    /* Queues the folder's text for storing under `id`; when no thread can be
     * had, stores it at once. */
    void store(const char *id, std::string &&text)
    {
        auto job = std::make_unique<Job>();
        job->self = this;
        g_strlcpy(job->id, id, sizeof(job->id));
        job->text = std::move(text);
        if (!pool_ && !failed_pool_) {
            int threads = std::min((int) g_get_num_processors(), MAX_THREADS);
            pool_ = g_thread_pool_new(run, nullptr, threads, FALSE, nullptr);
            failed_pool_ = pool_ == nullptr;
        }
        if (pool_ && g_thread_pool_push(pool_, job.get(), nullptr)) {
            job.release();
            return;
        }
        write(*job);
    }

    /* Waits for every queued folder; true when all were stored. */
    bool finish()
    {
        if (pool_) {
            g_thread_pool_free(pool_, FALSE, TRUE);
            pool_ = nullptr;
        }
        return !failed_.load();
    }

private:
    /* Enough to keep up with the commit's thread writing the texts. */
    static constexpr int MAX_THREADS = 4;

    struct Job {
        FolderWriter *self;
        char id[41];
        std::string text;
    };

    static void run(gpointer data, gpointer)
    {
        std::unique_ptr<Job> job(static_cast<Job *>(data));
        job->self->write(*job);
    }

    void write(Job &job)
    {
        guint8 *out = nullptr;
        int outlen = 0;
        if (nimb_compress((guint8 *) job.text.data(), (int) job.text.size(), &out, &outlen) < 0) {
            nimb_warning("Failed to compress dir object %s.\n", job.id);
            failed_.store(true);
            return;
        }
        /* Written even when an object of this id exists: the store keeps an
         * intact one and replaces one cut short by a crash before it was
         * flushed. */
        if (nimb_obj_store_write_obj(nimbrel->fs_mgr->obj_store, repo_id_, version_, job.id, out,
                                     outlen, FALSE) < 0) {
            nimb_warning("Failed to save dir object %s to repo %s.\n", job.id, repo_id_);
            failed_.store(true);
        }
        g_free(out);
    }

    const char *repo_id_;
    int version_;
    GThreadPool *pool_ = nullptr;
    bool failed_pool_ = false;
    std::atomic<bool> failed_{false};
};

void free_entries(GList *entries)
{
    g_list_free_full(entries, [](gpointer e) { nimb_dirent_free(static_cast<NimbDirEntry *>(e)); });
}

/* Stores the folder after the folders below it that lie on changed paths. */
bool commit_dir(ChangeSet *cs, ChangeSetDir *dir, FolderWriter &writer)
{
    GList *entries = nullptr;
    GHashTableIter iter;
    gpointer value;
    g_hash_table_iter_init(&iter, dir->entries);
    while (g_hash_table_iter_next(&iter, nullptr, &value)) {
        auto *dent = static_cast<ChangeSetDirent *>(value);
        if (dent->subdir) {
            if (!commit_dir(cs, dent->subdir, writer)) {
                free_entries(entries);
                return false;
            }
            g_strlcpy(dent->id, dent->subdir->dir_id, sizeof(dent->id));
        }
        entries =
            g_list_prepend(entries, nimb_dirent_new(dir->version, dent->id, dent->mode, dent->name,
                                                    dent->mtime, dent->modifier, dent->size));
    }
    entries = g_list_sort(entries, compare_dirents);

    if (dir->version == 0 || !entries) {
        /* nimb_dir_new takes the entries over, also when it fails. */
        NimbDirPtr nd(nimb_dir_new(nullptr, entries, dir->version));
        if (!nd || nimb_dir_save(nimbrel->fs_mgr, cs->repo_id, dir->version, nd.get()) < 0) {
            nimb_warning("Failed to save dir object %s to repo %s.\n", dir->dir_id, cs->repo_id);
            return false;
        }
        g_strlcpy(dir->dir_id, nd->dir_id, sizeof(dir->dir_id));
        return true;
    }

    std::string text;
    if (!dir_text_with_id(entries, dir->version, &text, dir->dir_id)) {
        free_entries(entries);
        return false;
    }
    writer.store(dir->dir_id, std::move(text));

    /* The description's diff reads the new folder next. */
    NimbDir *nd = g_new0(NimbDir, 1);
    nd->type = NIMB_METADATA_TYPE_DIR;
    nd->version = dir->version;
    memcpy(nd->dir_id, dir->dir_id, sizeof(nd->dir_id));
    nd->entries = entries;
    nimb_dir_cache_take(cs->repo_id, dir->version, nd);
    return true;
}

} // namespace

extern "C" {

ChangeSet *changeset_new(const char *repo_id)
{
    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id));
    if (!repo) {
        nimb_warning("Failed to find repo %s.\n", repo_id);
        return nullptr;
    }
    NimbBranch *head = nimb_repo_get_head(repo.get());
    std::string head_id = head ? head->commit_id : "(none)";
    NimbCommit *commit = head ? nimb_commit_manager_get_commit(nimbrel->commit_mgr, repo_id,
                                                               repo->version, head->commit_id)
                              : nullptr;
    nimb_branch_unref(head);
    if (!commit) {
        nimb_warning("Failed to find head commit %s for repo %s.\n", head_id.c_str(), repo_id);
        return nullptr;
    }
    NimbDirPtr root(nimb_fs_manager_get_nimbdir_sorted(nimbrel->fs_mgr, repo_id, repo->version,
                                                       commit->root_id));
    if (!root) {
        nimb_warning("Failed to find root dir %s in repo %s\n", commit->root_id, repo_id);
        nimb_commit_unref(commit);
        return nullptr;
    }
    nimb_commit_unref(commit);

    GError *error = nullptr;
    const char *pattern = " \\(case conflict \\d+\\)";
    GRegex *regex = g_regex_new(pattern, (GRegexCompileFlags) 0, (GRegexMatchFlags) 0, &error);
    if (!regex) {
        nimb_warning("Failed to create regex '%s': %s\n", pattern,
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        return nullptr;
    }

    ChangeSet *cs = g_new0(ChangeSet, 1);
    g_strlcpy(cs->repo_id, repo_id, sizeof(cs->repo_id));
    cs->case_conflict_pattern = regex;
    GStr worktree(nimb_repo_get_worktree(repo.get()));
    cs->ignore_case = worktree && nimb_worktree_is_case_insensitive(worktree.get());
    cs->root = dir_from_nimb(root.get());
    return cs;
}

void changeset_free(ChangeSet *changeset)
{
    if (!changeset)
        return;
    changeset_dir_free(changeset->root);
    if (changeset->case_conflict_pattern)
        g_regex_unref(changeset->case_conflict_pattern);
    g_free(changeset);
}

int add_to_changeset(ChangeSet *changeset, char status, const unsigned char *sha1, struct stat *st,
                     const char *modifier, const char *path, const char *new_path)
{
    g_return_val_if_fail(changeset != NULL && path != NULL, -1);

    char id[41];
    if (sha1)
        rawdata_to_hex(sha1, id, 20);
    else
        g_strlcpy(id, EMPTY_SHA1, sizeof(id));

    switch (status) {
    case 'A':
    case 'M':
    case 'B':
        return add_path(changeset, path, id, st, modifier, nullptr);
    case 'R':
        g_return_val_if_fail(new_path != NULL, -1);
        return rename_path(changeset, path, new_path);
    default:
        return 0;
    }
}

int remove_from_changeset(ChangeSet *changeset, char status, const char *path,
                          gboolean remove_parent, const char *top_dir)
{
    (void) status;
    g_return_val_if_fail(changeset != NULL && path != NULL, -1);

    size_t top_len = top_dir ? strlen(top_dir) : 0;
    std::string cur = path;
    for (;;) {
        ChangeSetDirent *removed = nullptr;
        ChangeSetDir *parent = nullptr;
        bool empty = false;
        if (delete_path(changeset, cur.c_str(), &removed, &parent, &empty) < 0)
            return -1;
        changeset_dirent_free(removed);
        if (!remove_parent || !removed || !empty)
            return 0;
        size_t slash = cur.rfind('/');
        if (slash == std::string::npos)
            return 0;
        cur.resize(slash);
        if (cur.size() < top_len)
            return 0;
    }
}

void changeset_preload(ChangeSet *changeset, const char *const *paths, int n_paths)
{
    g_return_if_fail(changeset != NULL);
    if (n_paths <= 0)
        return;
    /* The folders holding the paths, each given as its components. */
    std::vector<std::vector<std::string>> folders;
    for (int i = 0; i < n_paths; i++) {
        std::vector<std::string> parts = split_path(paths[i]);
        if (parts.size() < 2)
            continue;
        parts.pop_back();
        if (folders.empty() || folders.back() != parts)
            folders.push_back(std::move(parts));
    }
    /* Level by level: a folder's id is known once its parent is loaded. */
    std::unordered_set<ChangeSetDirent *> failed;
    int threads = std::min((int) g_get_num_processors(), PRELOAD_THREADS_MAX);
    for (;;) {
        std::vector<Preload> round;
        std::unordered_set<ChangeSetDirent *> queued;
        size_t kept = 0;
        for (size_t f = 0; f < folders.size(); f++) {
            ChangeSetDir *dir = changeset->root;
            ChangeSetDirent *next = nullptr;
            for (const std::string &name : folders[f]) {
                ChangeSetDirent *dent = lookup(dir, name.c_str());
                if (!dent || !S_ISDIR(dent->mode) || failed.count(dent))
                    break;
                if (!dent->subdir) {
                    next = dent;
                    break;
                }
                dir = dent->subdir;
            }
            if (!next)
                continue; /* loaded all the way, or left to the change itself */
            if (queued.insert(next).second)
                round.push_back(Preload{changeset->repo_id, changeset->root->version, next});
            if (kept != f)
                folders[kept] = std::move(folders[f]);
            kept++;
        }
        folders.resize(kept);
        if (round.empty())
            return;

        GThreadPool *pool = threads > 1 && round.size() > 1
                                ? g_thread_pool_new(preload_run, nullptr, threads, FALSE, nullptr)
                                : nullptr;
        for (Preload &job : round) {
            if (!pool || !g_thread_pool_push(pool, &job, nullptr))
                preload_run(&job, nullptr);
        }
        if (pool)
            g_thread_pool_free(pool, FALSE, TRUE);

        for (Preload &job : round) {
            if (!job.loaded) {
                failed.insert(job.dent); /* the change that needs it reports it */
                continue;
            }
            /* Kept for the description's diff, as a load on this thread is. */
            nimb_dir_cache_keep(changeset->repo_id, changeset->root->version, job.loaded);
            job.dent->subdir = dir_from_nimb(job.loaded);
            nimb_dir_free(job.loaded);
        }
    }
}

char *commit_tree_from_changeset(ChangeSet *changeset)
{
    g_return_val_if_fail(changeset != NULL, NULL);
    FolderWriter writer(changeset->repo_id, changeset->root->version);
    bool stored = commit_dir(changeset, changeset->root, writer);
    if (!writer.finish() || !stored)
        return nullptr;
    return g_strdup(changeset->root->dir_id);
}

int changeset_check_path(ChangeSet *changeset, const char *path, const unsigned char *sha1,
                         guint32 mode, gint64 mtime)
{
    g_return_val_if_fail(changeset != NULL && path != NULL, 0);

    char id[41];
    rawdata_to_hex(sha1, id, 20);

    std::vector<std::string> parts = split_path(path);
    ChangeSetDir *dir = changeset->root;
    for (size_t i = 0; i < parts.size(); i++) {
        const char *name = parts[i].c_str();
        bool last = i + 1 == parts.size();
        ChangeSetDirent *dent = lookup(dir, name);
        if (!dent) {
            nimb_message("Changeset mismatch: path component %s of %s not found\n", name, path);
            return 0;
        }
        if (S_ISDIR(dent->mode)) {
            if (last) {
                if (dent->mode != mode) {
                    nimb_message("Changeset mismatch: %s is not a dir\n", path);
                    return 0;
                }
                if (strcmp(dent->id, EMPTY_SHA1) != 0) {
                    nimb_message("Changeset mismatch: %s is not a empty dir\n", path);
                    return 0;
                }
                return 1;
            }
            if (!dent->subdir) {
                nimb_message("Changeset mismatch: path component %s of %s is not in changeset\n",
                             name, path);
                return 0;
            }
            dir = dent->subdir;
            continue;
        }
        if (!last) {
            nimb_message("Changeset mismatch: path component %s of %s is a file\n", name, path);
            return 0;
        }
        if (!S_ISREG(dent->mode))
            return 0;
        if (dent->mode != mode) {
            nimb_message("Changeset mismatch: %s mode mismatch, index: %u, changeset: %u\n", path,
                         mode, dent->mode);
            return 0;
        }
        if (dent->mtime != mtime) {
            nimb_message("Changeset mismatch: %s mtime mismatch, index: %li, changeset: %li\n",
                         path, (long) mtime, (long) dent->mtime);
            return 0;
        }
        if (strcmp(dent->id, id) != 0) {
            nimb_message("Changeset mismatch: %s id mismatch, index: %s, changeset: %s\n", path, id,
                         dent->id);
            return 0;
        }
        return 1;
    }
    return 0;
}

} // extern "C"
