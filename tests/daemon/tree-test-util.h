/* Trees for the change-set and diff tests: a process-wide store (the
 * managers live as long as the process, as in the daemon), a builder that
 * stores a tree described as a flat table of paths, and a reader that lists a
 * stored tree the same way. */
#ifndef TREE_TEST_UTIL_H
#define TREE_TEST_UTIL_H

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"
#include "test-support.h"
#include "utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

/* One path of a tree. Folders on the way are made with mtime 0 unless the
 * table lists them; an empty folder is listed with kind 'D'. */
struct Node {
    char kind = 'F'; /* 'F' regular file, 'D' folder, 'L' symbolic link */
    std::string id = EMPTY_SHA1;
    guint32 mode = S_IFREG | 0644;
    gint64 mtime = 0;
    std::string modifier = "alice@example.com";
    gint64 size = 0;
};
using Tree = std::map<std::string, Node>;

inline Node file(const std::string &id, gint64 mtime = 1000, gint64 size = 10,
                 guint32 mode = S_IFREG | 0644, const std::string &modifier = "alice@example.com")
{
    Node n;
    n.id = id;
    n.mtime = mtime;
    n.size = size;
    n.mode = mode;
    n.modifier = modifier;
    return n;
}

inline Node folder(gint64 mtime = 0)
{
    Node n;
    n.kind = 'D';
    n.mode = S_IFDIR;
    n.mtime = mtime;
    n.modifier.clear();
    return n;
}

/* A made-up object id from a short tag. */
inline std::string oid(const std::string &tag)
{
    char *hex = g_compute_checksum_for_string(G_CHECKSUM_SHA1, tag.c_str(), -1);
    std::string out = hex;
    g_free(hex);
    return out;
}

/* The process-wide session with the fs, commit and branch managers, installed
 * as the global session. */
inline NimbrelSession *tree_test_session()
{
    static testsupport::TempDir dir_holder; /* removed at exit */
    static testsupport::TempDir *dir = &dir_holder;
    static NimbrelSession *session = [] {
        nimbrel_session_set_store_env();
        NimbrelSession *s = g_new0(NimbrelSession, 1);
        s->nimb_dir = g_strdup(dir->path().c_str());
        s->tmp_file_dir = g_strdup((dir->path() + "/tmpfiles").c_str());
        g_mkdir_with_parents(s->tmp_file_dir, 0700);
        s->fs_mgr = nimb_fs_manager_new(s, s->nimb_dir);
        nimb_fs_manager_init(s->fs_mgr);
        s->commit_mgr = nimb_commit_manager_new(s);
        nimb_commit_manager_init(s->commit_mgr);
        s->branch_mgr = nimb_branch_manager_new(s);
        nimb_branch_manager_init(s->branch_mgr);
        s->repo_mgr = nimb_repo_manager_new(s);
        nimb_repo_manager_init(s->repo_mgr);
        return s;
    }();
    nimbrel = session;
    return session;
}

/* A fresh library id for each call, so that each test sees its own store. */
inline std::string new_repo_id()
{
    static int n = 0;
    char buf[37];
    snprintf(buf, sizeof(buf), "7f3e2d1c-0b9a-4876-a543-%012d", ++n);
    return buf;
}

/* Makes `root` the head of the library: a commit on its branch "local",
 * which becomes the head of the library's record (added, with a folder of its
 * own, on first use). */
inline void set_head(const std::string &repo_id, const std::string &root, int version = 1)
{
    static testsupport::TempDir worktrees;
    NimbCommit *commit = nimb_commit_new(nullptr, repo_id.c_str(), root.c_str(), "alice",
                                         "0123456789abcdef0123456789abcdef01234567", "", 0);
    commit->version = version;
    ASSERT_EQ(nimb_commit_manager_add_commit(nimbrel->commit_mgr, commit), 0);
    NimbBranch *branch = nimb_branch_new("local", repo_id.c_str(), commit->commit_id);
    ASSERT_EQ(nimb_branch_manager_add_branch(nimbrel->branch_mgr, branch), 0);

    RepoRef repo(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id.c_str()));
    if (!repo) {
        repo.reset(nimb_repo_new(repo_id.c_str(), nullptr, nullptr));
        ASSERT_NE(repo, nullptr);
        ASSERT_EQ(nimb_repo_manager_add_repo(nimbrel->repo_mgr, repo.get()), 0);
        std::string wt = worktrees.sub(repo_id);
        g_mkdir_with_parents(wt.c_str(), 0755);
        ASSERT_EQ(nimb_repo_manager_set_repo_worktree(nimbrel->repo_mgr, repo.get(), wt.c_str()),
                  0);
    }
    nimb_repo_from_commit(repo.get(), commit);
    nimb_repo_set_head(repo.get(), branch);
    nimb_branch_unref(branch);
    nimb_commit_unref(commit);
}

namespace treeutil_detail
{

/* Stores the folder at `prefix` ("" or "a/b/") of the table; returns its id. */
inline std::string store_dir(const std::string &repo, int version, const Tree &tree,
                             const std::string &prefix)
{
    GList *entries = nullptr;
    std::map<std::string, bool> seen;
    for (const auto &[path, node] : tree) {
        if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size())
            continue;
        std::string rest = path.substr(prefix.size());
        size_t slash = rest.find('/');
        std::string name = rest.substr(0, slash);
        if (seen[name])
            continue;
        seen[name] = true;
        auto listed = tree.find(prefix + name);
        bool is_folder =
            slash != std::string::npos || (listed != tree.end() && listed->second.kind == 'D');
        if (is_folder) {
            std::string id = store_dir(repo, version, tree, prefix + name + "/");
            gint64 mtime = listed != tree.end() ? listed->second.mtime : 0;
            entries = g_list_prepend(entries, nimb_dirent_new(version, id.c_str(), S_IFDIR,
                                                              name.c_str(), mtime, nullptr, 0));
        } else {
            const Node &n = listed->second;
            entries =
                g_list_prepend(entries, nimb_dirent_new(version, n.id.c_str(), n.mode, name.c_str(),
                                                        n.mtime, n.modifier.c_str(), n.size));
        }
    }
    entries = g_list_sort(entries, compare_dirents);
    NimbDir *dir = nimb_dir_new(nullptr, entries, version);
    EXPECT_NE(dir, nullptr);
    if (!dir)
        return EMPTY_SHA1;
    EXPECT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), version, dir), 0);
    std::string id = dir->dir_id;
    nimb_dir_free(dir);
    return id;
}

inline void list_dir(const std::string &repo, int version, const std::string &dir_id,
                     const std::string &prefix, Tree &out)
{
    NimbDir *dir =
        nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, repo.c_str(), version, dir_id.c_str());
    ASSERT_NE(dir, nullptr) << "folder " << prefix << " (" << dir_id << ") is not stored";
    for (GList *p = dir->entries; p; p = p->next) {
        auto *e = static_cast<NimbDirEntry *>(p->data);
        std::string path = prefix + e->name;
        Node n;
        n.mode = e->mode;
        n.mtime = e->mtime;
        n.size = e->size;
        n.modifier = e->modifier ? e->modifier : "";
        n.id = e->id;
        if (S_ISDIR(e->mode)) {
            n.kind = 'D';
            if (strcmp(e->id, EMPTY_SHA1) != 0) {
                list_dir(repo, version, e->id, path + "/", out);
                continue; /* non-empty folders are implied by their contents */
            }
        } else if (S_ISLNK(e->mode)) {
            n.kind = 'L';
        }
        out[path] = n;
    }
    nimb_dir_free(dir);
}

} // namespace treeutil_detail

/* Stores the tree and returns its root id. */
inline std::string store_tree(const std::string &repo, int version, const Tree &tree)
{
    return treeutil_detail::store_dir(repo, version, tree, "");
}

/* The stored tree as a table: files, links and empty folders (folders with
 * content are implied). Folder mtimes are not compared this way. */
inline Tree list_tree(const std::string &repo, int version, const std::string &root)
{
    Tree out;
    treeutil_detail::list_dir(repo, version, root, "", out);
    return out;
}

/* The folder entry at a path ("a/b"), read from the stored tree. */
inline NimbDirEntry *stored_dirent(const std::string &repo, int version, const std::string &root,
                                   const std::string &path)
{
    return nimb_fs_manager_get_dirent_by_path(nimbrel->fs_mgr, repo.c_str(), version, root.c_str(),
                                              path.c_str(), nullptr);
}

inline std::string describe(const Tree &t)
{
    std::string s;
    for (const auto &[path, n] : t) {
        char buf[512];
        snprintf(buf, sizeof(buf), "%s %c %s %o %lld %s %lld\n", path.c_str(), n.kind, n.id.c_str(),
                 n.mode, (long long) n.mtime, n.modifier.c_str(), (long long) n.size);
        s += buf;
    }
    return s;
}

#endif
