/*
 * Stores folder trees, compares them and checks the reported differences, then runs the other tree
 * walks over the same kind of data, up to trees too deep, too repetitive or circular to be walked
 * in full. A tree becomes a root id, two or three root ids go into a diff, and the resulting list
 * is turned into short text lines that compare in one step. The caller owns a result list with its
 * entries and sets the pointer to NULL before a call. Trees that the Tree helper cannot express
 * are built folder by folder, children first, because a parent refers to the ids of its children.
 */
#include "diff-simple.h"
#include "tree-test-util.h"
#include "tree-walk.h"

#include <string>
#include <vector>

using testsupport::LogCapture;

namespace
{

using Lines = std::vector<std::string>;

/* The result list as "status name [new name]" lines, in list order. */
Lines lines_of(GList *results)
{
    // A, M, D and R stand for a file added, modified, deleted or renamed; B, C and E for a folder
    // added, deleted or renamed. A file moved from a.txt to b/a.txt reads "R a.txt b/a.txt".
    Lines out;
    for (GList *p = results; p; p = p->next) {
        auto *de = static_cast<DiffEntry *>(p->data);
        std::string line = std::string(1, de->status) + " " + de->name;
        if (de->new_name)
            line += std::string(" ") + de->new_name;
        out.push_back(line);
    }
    return out;
}

void free_results(GList *results)
{
    // Frees the entries along with the list; an empty list is fine, so tests call it after failed
    // diffs as well.
    g_list_free_full(results, [](gpointer p) { diff_entry_free(static_cast<DiffEntry *>(p)); });
}

class DiffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree_test_session();
        // A new library id for each test keeps its objects apart from those that other tests
        // stored.
        repo = new_repo_id();
    }

    // Both trees are stored under the same library and version as the diff reads, and a failed
    // diff is reported without ending the test, so the remaining rows of a table still run.
    Lines diff2(const Tree &old_tree, const Tree &new_tree, bool fold, int version = 1)
    {
        std::string r1 = store_tree(repo, version, old_tree);
        std::string r2 = store_tree(repo, version, new_tree);
        GList *results = nullptr;
        EXPECT_EQ(diff_commit_roots(repo.c_str(), version, r1.c_str(), r2.c_str(), &results, fold),
                  0);
        Lines out = lines_of(results);
        free_results(results);
        return out;
    }

    std::string repo;
};

// Renames are found by equal content ids, so files that must not pair up need different ones.
const std::string F1 = oid("content 1"), F2 = oid("content 2"), F3 = oid("content 3");

} // namespace

TEST_F(DiffTest, TwoWayTable)
{
    // Two files and two folders without content. Without folding, "d" gets no line of its own
    // because its files imply it, while the empty folders "d/e" and "f" are reported as B, since
    // nothing else would tell of them.
    Tree full = {{"a.txt", file(F1)}, {"d/b.txt", file(F2)}, {"d/e", folder(5)}, {"f", folder(6)}};
    struct Case {
        const char *name;
        Tree old_tree, new_tree;
        // Folding reports an added or deleted folder as one entry and does not go into it. That
        // costs renames: a.txt moved into a new folder b is "D a.txt" and "B b", because the new
        // file is never seen. If b existed before, it is entered and the move is found either way.
        bool fold;
        // The order of the lines is part of the expectation, as the lists are compared element by
        // element.
        Lines want;
    } cases[] = {
        {"identical", full, full, false, {}},
        {"everything added", {}, full, false, {"A a.txt", "A d/b.txt", "B d/e", "B f"}},
        {"everything added, folded", {}, full, true, {"A a.txt", "B d", "B f"}},
        {"mtime only", {{"a.txt", file(F1, 1)}}, {{"a.txt", file(F1, 2)}}, false, {"M a.txt"}},
        {"content", {{"a.txt", file(F1)}}, {{"a.txt", file(F2)}}, false, {"M a.txt"}},
        {"mode",
         {{"a.txt", file(F1)}},
         {{"a.txt", file(F1, 1000, 10, S_IFREG | 0755)}},
         false,
         {"M a.txt"}},
        {"only size or modifier differ: same entry",
         {{"a.txt", file(F1, 1, 10, S_IFREG | 0644, "x")}},
         {{"a.txt", file(F1, 1, 11, S_IFREG | 0644, "y")}},
         false,
         {}},
        {"file becomes folder",
         {{"x", file(F1)}},
         {{"x/y.txt", file(F2)}},
         false,
         {"A x/y.txt", "D x"}},
        {"file becomes folder, folded",
         {{"x", file(F1)}},
         {{"x/y.txt", file(F2)}},
         true,
         {"B x", "D x"}},
        {"move into an existing folder",
         {{"a.txt", file(F1)}, {"b/c.txt", file(F2)}},
         {{"b/a.txt", file(F1)}, {"b/c.txt", file(F2)}},
         false,
         {"R a.txt b/a.txt"}},
        {"move into an existing folder, folded",
         {{"a.txt", file(F1)}, {"b/c.txt", file(F2)}},
         {{"b/a.txt", file(F1)}, {"b/c.txt", file(F2)}},
         true,
         {"R a.txt b/a.txt"}},
        {"move into a new folder",
         {{"a.txt", file(F1)}},
         {{"b/a.txt", file(F1)}},
         false,
         {"R a.txt b/a.txt"}},
        {"move into a new folder, folded",
         {{"a.txt", file(F1)}},
         {{"b/a.txt", file(F1)}},
         true,
         {"D a.txt", "B b"}},
        {"empty files are never paired",
         {{"a.txt", file(EMPTY_SHA1)}},
         {{"b.txt", file(EMPTY_SHA1)}},
         false,
         {"D a.txt", "A b.txt"}},
        {"two deletions, one addition: the later deletion pairs",
         {{"d1.txt", file(F1)}, {"d2.txt", file(F1)}},
         {{"n.txt", file(F1)}},
         false,
         {"R d2.txt n.txt", "D d1.txt"}},
        {"folder deleted",
         {{"k/a.txt", file(F1)}, {"k/b.txt", file(F2)}},
         {},
         false,
         {"D k/a.txt", "D k/b.txt", "C k"}},
        {"folder deleted, folded",
         {{"k/a.txt", file(F1)}, {"k/b.txt", file(F2)}},
         {},
         true,
         {"C k"}},
        {"folder renamed, folded",
         {{"k/a.txt", file(F1)}},
         {{"m/a.txt", file(F1)}},
         true,
         {"E k m"}},
        {"folder renamed",
         {{"k/a.txt", file(F1)}},
         {{"m/a.txt", file(F1)}},
         false,
         {"R k/a.txt m/a.txt", "C k"}},
        {"symbolic links are not reported",
         {},
         {{"ln",
           [] {
               // Same id and data as a regular file, so only the mode can be the reason that
               // nothing is reported.
               Node n = file(F3);
               n.mode = S_IFLNK;
               return n;
           }()}},
         false,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diff2(c.old_tree, c.new_tree, c.fold), c.want);
    }
}

TEST_F(DiffTest, EntriesCarryTheirData)
{
    std::string r1 = store_tree(repo, 1, {{"gone.txt", file(F1)}});
    std::string r2 = store_tree(repo, 1, {{"new.txt", file(F2, 77, 5, S_IFREG | 0755, "bob")}});
    GList *results = nullptr;
    ASSERT_EQ(diff_commit_roots(repo.c_str(), 1, r1.c_str(), r2.c_str(), &results, FALSE), 0);
    // The contents differ, so the deletion and the addition do not merge into one rename. The
    // deletion comes first.
    ASSERT_EQ(g_list_length(results), 2u);
    auto *added = static_cast<DiffEntry *>(g_list_nth_data(results, 1));
    EXPECT_EQ(added->type, 'C');
    EXPECT_EQ(added->status, 'A');
    EXPECT_EQ(added->mtime, 77);
    EXPECT_EQ(added->mode, (guint32) (S_IFREG | 0755));
    EXPECT_STREQ(added->modifier, "bob");
    EXPECT_EQ(added->size, 5);
    // Twenty bytes become 40 hex digits, plus the terminating NUL.
    char hex[41];
    rawdata_to_hex(added->sha1, hex, 20);
    EXPECT_EQ(hex, F2);
    auto *deleted = static_cast<DiffEntry *>(results->data);
    EXPECT_EQ(deleted->status, 'D');
    rawdata_to_hex(deleted->sha1, hex, 20);
    EXPECT_EQ(hex, F1);
    // A deletion still carries the id of the lost content, but no time and no modifier.
    EXPECT_EQ(deleted->mtime, 0);
    EXPECT_EQ(deleted->modifier, nullptr);

    // The number right before a name is its length: 8 for gone.txt and 7 for new.txt. A reader can
    // so take the name whole even if it contains spaces.
    char *text = format_diff_results(results);
    EXPECT_STREQ(text, "C D 0 8 gone.txt\nC A 0 7 new.txt\n");
    g_free(text);
    free_results(results);
}

/* Old-format folders may list their entries in ascending order; the walk
 * must still pair equal names. */
TEST_F(DiffTest, AscendingVersion0FolderIsSorted)
{
    // Prepending turns the names around, which gives the descending order c, b, a; reversing the
    // list gives the ascending one.
    auto entries = [](bool ascending) {
        GList *l = nullptr;
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            l = g_list_prepend(
                l, nimb_dirent_new(0, oid(name).c_str(), S_IFREG | 0644, name, 0, nullptr, 0));
        return ascending ? g_list_reverse(l) : l;
    };
    NimbDir *up = nimb_dir_new(nullptr, entries(true), 0);
    NimbDir *down = nimb_dir_new(nullptr, entries(false), 0);
    ASSERT_TRUE(up && down);
    // The ids have to differ. Equal roots could be recognised as the same without looking at any
    // entry, and the test would then show nothing about the order.
    ASSERT_STRNE(up->dir_id, down->dir_id);
    ASSERT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), 0, up), 0);
    ASSERT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), 0, down), 0);

    GList *results = nullptr;
    EXPECT_EQ(diff_commit_roots(repo.c_str(), 0, up->dir_id, down->dir_id, &results, FALSE), 0);
    EXPECT_EQ(lines_of(results), Lines{});
    free_results(results);
    nimb_dir_free(up);
    nimb_dir_free(down);
}

/* "." and ".." are reported as they are, for the checkout to refuse and
 * report. A name with "/" would be read as another path: it stays out of the
 * list and, where the caller asks, is named as the path a user reads, once
 * it is new or changed. */
TEST_F(DiffTest, NamesThatAreNoPathAreRefused)
{
    EXPECT_EQ(diff2({}, {{"..", file(F1)}, {"ok.txt", file(F2)}}, false),
              (Lines{"A ..", "A ok.txt"}));
    struct Named {
        const char *name;
        std::string id;
        bool folder;
    };
    // Builds a folder entry by entry, because a Tree reads "/" as a separator and so cannot hold a
    // name that contains one. The entries are sorted before the folder is made, and the id is
    // copied before the folder that owns it is freed.
    auto put = [&](const std::vector<Named> &entries) {
        GList *list = nullptr;
        for (const Named &e : entries)
            list = g_list_prepend(
                list, e.folder
                          ? nimb_dirent_new(1, e.id.c_str(), S_IFDIR, e.name, 0, nullptr, 0)
                          : nimb_dirent_new(1, e.id.c_str(), S_IFREG | 0644, e.name, 0, "bob", 1));
        NimbDir *dir = nimb_dir_new(nullptr, g_list_sort(list, compare_dirents), 1);
        EXPECT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), 1, dir), 0);
        std::string id = dir->dir_id;
        nimb_dir_free(dir);
        return id;
    };
    // Copies the paths out and frees the list with its strings, so each refused list must be
    // passed here exactly once.
    auto take = [](GList *list) {
        Lines out;
        for (GList *p = list; p; p = p->next)
            out.emplace_back(static_cast<char *>(p->data));
        g_list_free_full(list, g_free);
        return out;
    };
    const std::string sub = put({{"x/../../y", F3, false}, {"fine", F1, false}});
    const std::string root = put({{"ok.txt", F1, false}, {"a/b", F2, false}, {"sub", sub, true}});
    // Differs from root in the content of "a/b" alone, so any refusal must come from that entry
    // and not from the unchanged folder beside it.
    const std::string changed =
        put({{"ok.txt", F1, false}, {"a/b", F3, false}, {"sub", sub, true}});

    // The plain diff has no way to hand out refused names, so the log is the one place where they
    // show.
    LogCapture log;
    GList *results = nullptr;
    EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, EMPTY_SHA1, root.c_str(), &results, FALSE), 0);
    EXPECT_EQ(lines_of(results), (Lines{"A ok.txt", "A sub/fine"}));
    EXPECT_TRUE(log.contains("Invalid entry name")) << log.all();
    free_results(results);

    // An entry is refused only where it would otherwise be reported as new or changed. From root
    // to changed that is "a/b" but not the bad name inside the unchanged "sub"; comparing root
    // with itself, or deleting everything, refuses nothing. Folding leaves "sub" closed, so its
    // inner name stays unmentioned there.
    struct Case {
        std::string old_root, new_root;
        gboolean fold;
        Lines diffed, refused;
    } cases[] = {
        {EMPTY_SHA1, root, FALSE, {"A ok.txt", "A sub/fine"}, {"sub/x/../../y", "a/b"}},
        /* The folder is the checkout's to expand, with the path walk. */
        {EMPTY_SHA1, root, TRUE, {"A ok.txt", "B sub"}, {"a/b"}},
        {root, changed, FALSE, {}, {"a/b"}},
        {root, root, FALSE, {}, {}},
        {root, EMPTY_SHA1, FALSE, {"D ok.txt", "D sub/fine", "C sub"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.old_root + " -> " + c.new_root);
        results = nullptr;
        GList *refused = nullptr;
        EXPECT_EQ(diff_commit_roots_refused(repo.c_str(), 1, c.old_root.c_str(), c.new_root.c_str(),
                                            &results, c.fold, &refused),
                  0);
        EXPECT_EQ(lines_of(results), c.diffed);
        EXPECT_EQ(take(refused), c.refused);
        free_results(results);
    }

    // The walk over a path applies the same rule to the folder that the folded diff left closed.
    // It reports "sub" itself first, then "sub/fine", and puts the bad name in the refused list
    // instead of handing it to the callback.
    std::vector<std::string> paths;
    GList *refused = nullptr;
    EXPECT_EQ(nimb_fs_manager_traverse_path_refused(
                  nimbrel->fs_mgr, repo.c_str(), 1, root.c_str(), "sub",
                  [](NimbFsManager *, const char *path, NimbDirEntry *, void *data,
                     gboolean *) -> gboolean {
                      static_cast<std::vector<std::string> *>(data)->push_back(path);
                      // TRUE lets the walk go on; the test needs all paths, not just the first.
                      return TRUE;
                  },
                  &paths, &refused),
              0);
    EXPECT_EQ(paths, (Lines{"sub", "sub/fine"}));
    EXPECT_EQ(take(refused), Lines{"sub/x/../../y"});
}

TEST_F(DiffTest, Failures)
{
    LogCapture log;
    // An id for which no folder was ever stored, so loading it has to fail.
    std::string missing = oid("not stored");
    std::string root = store_tree(repo, 1, {{"a.txt", file(F1)}});
    GList *results = nullptr;
    EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, root.c_str(), missing.c_str(), &results, FALSE),
              -1);
    EXPECT_TRUE(log.contains("Failed to find dir " + repo + ":" + missing + ".")) << log.all();
    free_results(results);

    DiffOptions opt = {};
    const char *roots[4] = {root.c_str(), root.c_str(), root.c_str(), root.c_str()};
    // The comparison is made for two or three trees; four are turned away with the violated
    // condition in the log.
    EXPECT_EQ(diff_trees(4, roots, &opt), -1);
    EXPECT_TRUE(log.contains("n == 2 || n == 3")) << log.all();

    // A list that already has an entry is refused, so old and new results cannot mix. It stays
    // with the caller, who frees it below.
    results = g_list_prepend(nullptr, diff_entry_new('C', 'A',
                                                     (const unsigned char *) "0123456789"
                                                                             "0123456789",
                                                     "x"));
    EXPECT_EQ(diff_merge_roots(repo.c_str(), 1, root.c_str(), root.c_str(), root.c_str(), &results,
                               FALSE),
              -1);
    EXPECT_TRUE(log.contains("*results == NULL")) << log.all();
    free_results(results);
}

TEST_F(DiffTest, ThreeWayMerge)
{
    // First parent. The names tell how each file relates to the second parent and to the merge,
    // which decides whether it is reported.
    Tree p1 = {
        {"same.txt", file(F1)},
        {"from_p2.txt", file(oid("p1 version"))},
        {"both_changed.txt", file(oid("bc p1"))},
        {"deleted.txt", file(oid("del"))},
        {"m_p1_only.txt", file(oid("mp1 old"))},
        {"m_p1_same.txt", file(oid("mp1 same"))},
        {"sub/s.txt", file(oid("sub p1"))},
    };
    Tree p2 = {
        {"same.txt", file(F1)},
        {"from_p2.txt", file(oid("p2 version"))},
        {"both_changed.txt", file(oid("bc p2"))},
        {"deleted.txt", file(oid("del"))},
        {"sub/s.txt", file(oid("sub p2"))},
    };
    Tree merged = {
        {"same.txt", file(F1)},
        {"from_p2.txt", file(oid("p2 version"))},
        {"both_changed.txt", file(oid("bc merged"))},
        {"m_p1_only.txt", file(oid("mp1 new"))},
        {"m_p1_same.txt", file(oid("mp1 same"))},
        {"only_m.txt", file(oid("only m"))},
        {"sub/s.txt", file(oid("sub merged"))},
    };
    // A file is reported only if the merge differs from both parents. from_p2.txt equals the
    // second parent and m_p1_same.txt the first, so neither shows up. both_changed.txt matches no
    // parent and is M, deleted.txt was in both and is gone, only_m.txt was in neither.
    // m_p1_only.txt is M and not A, because one parent had it.
    const Lines want = {"M both_changed.txt", "D deleted.txt", "M m_p1_only.txt", "A only_m.txt",
                        "M sub/s.txt"};
    std::string rm = store_tree(repo, 1, merged), r1 = store_tree(repo, 1, p1),
                r2 = store_tree(repo, 1, p2);

    GList *results = nullptr;
    EXPECT_EQ(
        diff_merge_roots(repo.c_str(), 1, rm.c_str(), r1.c_str(), r2.c_str(), &results, FALSE), 0);
    EXPECT_EQ(lines_of(results), want);
    free_results(results);

    /* The same through commits with two parents of a known library. */
    set_head(repo, rm);
    const char *creator = "0123456789abcdef0123456789abcdef01234567";
    NimbCommit *c1 = nimb_commit_new(nullptr, repo.c_str(), r1.c_str(), "a", creator, "p1", 1);
    NimbCommit *c2 = nimb_commit_new(nullptr, repo.c_str(), r2.c_str(), "a", creator, "p2", 2);
    NimbCommit *cm = nimb_commit_new(nullptr, repo.c_str(), rm.c_str(), "a", creator, "m", 3);
    // Set to the version the trees were stored with, so that the folders are looked up in the
    // format they have.
    c1->version = c2->version = cm->version = 1;
    cm->parent_id = g_strdup(c1->commit_id);
    cm->second_parent_id = g_strdup(c2->commit_id);
    // The parents have to be in the store because the merge names them by id alone. The merge
    // itself is passed as a pointer and needs no storing.
    ASSERT_EQ(nimb_commit_manager_add_commit(nimbrel->commit_mgr, c1), 0);
    ASSERT_EQ(nimb_commit_manager_add_commit(nimbrel->commit_mgr, c2), 0);

    results = nullptr;
    EXPECT_EQ(diff_merge(cm, &results, FALSE), 0);
    EXPECT_EQ(lines_of(results), want);
    free_results(results);

    /* A two-way diff of the commits goes through the same store. */
    results = nullptr;
    // Against the second parent alone, both files that only the first parent had count as added,
    // even the one the merge took over unchanged.
    EXPECT_EQ(diff_commits(c2, cm, &results, FALSE), 0);
    EXPECT_EQ(lines_of(results), (Lines{"M both_changed.txt", "D deleted.txt", "A m_p1_only.txt",
                                        "A m_p1_same.txt", "A only_m.txt", "M sub/s.txt"}));
    free_results(results);

    LogCapture log;
    std::string unknown = new_repo_id();
    // Belongs to a library id that was never set up, so the diff has to stop before it can read
    // any tree.
    NimbCommit *stranger =
        nimb_commit_new(nullptr, unknown.c_str(), r1.c_str(), "a", creator, "s", 4);
    results = nullptr;
    EXPECT_EQ(diff_commits(stranger, cm, &results, FALSE), -1);
    EXPECT_TRUE(log.contains("Failed to get repo " + unknown + ".")) << log.all();
    nimb_commit_unref(stranger);

    // The old id is freed before it is replaced, as the commit owns the string.
    g_free(cm->second_parent_id);
    cm->second_parent_id = g_strdup(oid("no such commit").c_str());
    results = nullptr;
    EXPECT_EQ(diff_merge(cm, &results, FALSE), -1);
    EXPECT_TRUE(log.contains("failed to find commit " + repo + ":" + oid("no such commit") + "."))
        << log.all();
    // The failed lookup happened before any comparison, so the list is untouched and can be used
    // for the next call.
    EXPECT_EQ(results, nullptr);

    g_free(cm->second_parent_id);
    cm->second_parent_id = nullptr;
    // With one parent there is nothing to merge. The call is refused with -1 instead of falling
    // back to a two-way diff.
    EXPECT_EQ(diff_merge(cm, &results, FALSE), -1);
    EXPECT_TRUE(log.contains("merge->parent_id != NULL && merge->second_parent_id != NULL"))
        << log.all();

    nimb_commit_unref(c1);
    nimb_commit_unref(c2);
    nimb_commit_unref(cm);
}

TEST(DiffDescription, Texts)
{
    struct E {
        char status;
        const char *name;
        const char *new_name = nullptr;
    };
    // The sentences come in a fixed order, whatever the order of the entries: files added or
    // modified, deleted, renamed, then folders renamed, added, removed. Each names the first entry
    // of its group by its last path component and counts the rest, so a/x.txt, b.txt and c.txt
    // give "x.txt" and 2 more files. A rename shows the old name.
    struct Case {
        std::vector<E> entries;
        const char *want;
    } cases[] = {
        {{{'A', "a/x.txt"}}, "Added or modified \"x.txt\".\n"},
        {{{'M', "m.txt"}}, "Added or modified \"m.txt\".\n"},
        {{{'A', "a/x.txt"}, {'A', "b.txt"}, {'A', "c.txt"}, {'D', "d.txt"}},
         "Added or modified \"x.txt\" and 2 more files.\nDeleted \"d.txt\".\n"},
        {{{'C', "k/gone"},
          {'B', "new/dir"},
          {'E', "old/dir", "moved/dir"},
          {'R', "r/one.txt", "r/two.txt"},
          {'D', "del.txt"},
          {'M', "mod.txt"}},
         "Added or modified \"mod.txt\".\n"
         "Deleted \"del.txt\".\n"
         "Renamed \"one.txt\".\n"
         "Renamed directory \"dir\".\n"
         "Added directory \"dir\".\n"
         "Removed directory \"gone\".\n"},
        {{{'D', "d1"},
          {'D', "d2"},
          {'R', "r1", "x"},
          {'R', "r2", "y"},
          {'E', "e1", "z"},
          {'E', "e2", "w"},
          {'B', "b1"},
          {'B', "b2"},
          {'B', "b3"},
          {'C', "c1"},
          {'C', "c2"}},
         "Deleted \"d1\" and 1 more files.\n"
         "Renamed \"r1\" and 1 more files.\n"
         "Renamed \"e1\" and 1 more directories.\n"
         "Added \"b1\" and 2 more directories.\n"
         "Removed \"c1\" and 1 more directories.\n"},
        {{{'X', "other"}}, ""},
    };
    // One id serves all entries, since the description is made from status and name.
    static const unsigned char sha1[20] = {1};
    for (const Case &c : cases) {
        GList *results = nullptr;
        for (const E &e : c.entries) {
            DiffEntry *de = diff_entry_new('C', e.status, sha1, e.name);
            // g_strdup returns NULL for NULL, so entries without a new name keep none.
            de->new_name = g_strdup(e.new_name);
            // Appended and not prepended, because the first entry of each group is the one named
            // in the text.
            results = g_list_append(results, de);
        }
        char *text = diff_results_to_description(results);
        EXPECT_STREQ(text, c.want);
        g_free(text);
        free_results(results);
    }
    // No entries at all give NULL, whereas a list with only an unknown status gives an empty text.
    // Callers have to handle both.
    EXPECT_EQ(diff_results_to_description(nullptr), nullptr);
}

TEST(DiffHelpers, UnmergedStateAndEmptyDirs)
{
    // Indexed by the mask. Neighbouring values are equal in pairs, so the lowest bit has no
    // influence: 8 and 9 both give 6, 14 and 15 both give 1.
    const int want[16] = {0, 0, 0, 0, 5, 5, 4, 4, 6, 6, 3, 3, 2, 2, 1, 1};
    for (int mask = 0; mask < 16; mask++)
        EXPECT_EQ(diff_unmerged_state(mask), want[mask]) << mask;

    static const unsigned char sha1[20] = {1};
    GList *results = nullptr;
    // "B dir" disappears from the list because something below it was deleted: the folder was
    // there before and has merely lost its content. "keep" has nothing below it and stays as a new
    // empty folder.
    const std::vector<std::pair<char, const char *>> entries = {
        {'B', "dir"}, {'D', "dir/old.txt"}, {'C', "gone"}, {'A', "gone2/new.txt"}, {'B', "keep"}};
    for (auto [status, name] : entries)
        results = g_list_append(results, diff_entry_new('C', status, sha1, name));
    /* "gone2/new.txt" is not below "gone". */
    diff_resolve_empty_dirs(&results);
    EXPECT_EQ(lines_of(results), (Lines{"D dir/old.txt", "C gone", "A gone2/new.txt", "B keep"}));
    free_results(results);
}

namespace
{

/* Stores a version-1 folder of subfolders under `id`, or under its own id
 * when `id` is empty; returns the id. A server can send any object under any
 * id, so a folder may even list itself. */
std::string put_dir(const std::string &repo, const std::vector<std::string> &children,
                    const std::string &id = "", const std::string &file_id = "")
{
    // Children are named d0, d1 and so on by position, so the same id may be listed more than once
    // without two equal names. The optional file is always "f" with a size of 10, which the size
    // check further down relies on.
    GList *entries = nullptr;
    for (size_t i = 0; i < children.size(); i++)
        entries = g_list_prepend(entries,
                                 nimb_dirent_new(1, children[i].c_str(), S_IFDIR,
                                                 ("d" + std::to_string(i)).c_str(), 0, nullptr, 0));
    if (!file_id.empty())
        entries = g_list_prepend(entries,
                                 nimb_dirent_new(1, file_id.c_str(), S_IFREG, "f", 0, "alice", 10));
    entries = g_list_sort(entries, compare_dirents);
    NimbDir *dir = nimb_dir_new(nullptr, entries, 1);
    std::string stored_id = id.empty() ? dir->dir_id : id;
    // Written straight to the object store, where the id is a free choice. That is what makes a
    // folder containing its own id possible, as no one could find content that hashes to an id it
    // contains.
    EXPECT_EQ(nimb_obj_store_write_obj(nimbrel->fs_mgr->obj_store, repo.c_str(), 1,
                                       stored_id.c_str(), dir->ondisk, dir->ondisk_size, FALSE),
              0);
    nimb_dir_free(dir);
    return stored_id;
}

gboolean count_objects(NimbFsManager *, const char *, int, const char *, int, void *data,
                       gboolean *)
{
    // Counts through the pointer given to the walk and returns TRUE, so the total covers
    // everything the walk visits.
    ++*static_cast<int *>(data);
    return TRUE;
}

gboolean count_paths(NimbFsManager *, const char *, NimbDirEntry *, void *data, gboolean *)
{
    ++*static_cast<int *>(data);
    return TRUE;
}

} // namespace

/* Trees from a server: a folder that lists itself, a chain deeper than any
 * path, and folders that each list the next one twice (2^40 paths) fail every
 * walk at once, or, where a walk only needs each folder once, are walked once
 * per folder. Each case here used to overflow the stack or run for hours.
 * Trees that stay within the bounds are walked in full. */
TEST_F(DiffTest, WalksOfHostileTreesFailQuickly)
{
    /* Just short of the longest path: a real tree, walked in full. */
    const int longest = (NIMB_PATH_MAX - 2) / 3; /* "d0/" per level, then "f" */
    // Starts with a folder that holds the file, and each round wraps it in a parent whose one
    // child is d0. Two rounds give d0/d0/f; the outermost folder is the root and adds no name.
    std::string chain = put_dir(repo, {}, "", F1);
    for (int i = 0; i < longest; i++)
        chain = put_dir(repo, {chain});
    GList *results = nullptr;
    ASSERT_EQ(diff_commit_roots(repo.c_str(), 1, EMPTY_SHA1, chain.c_str(), &results, FALSE), 0);
    ASSERT_EQ(g_list_length(results), 1u);
    auto *de = static_cast<DiffEntry *>(results->data);
    EXPECT_EQ(strlen(de->name), size_t(3 * longest + 1));
    free_results(results);

    /* The same folder listed several times is not an attack by itself. */
    Tree copies = {{"x/f", file(F1)}, {"y/f", file(F1)}, {"z/f", file(F1)}};
    EXPECT_EQ(diff2({}, copies, false), (Lines{"A x/f", "A y/f", "A z/f"}));
    std::string root = store_tree(repo, 1, copies);
    int paths = 0;
    for (const char *path : {"x", "y", "z"})
        EXPECT_EQ(nimb_fs_manager_traverse_path(nimbrel->fs_mgr, repo.c_str(), 1, root.c_str(),
                                                path, count_paths, &paths),
                  0);
    // Each of the three walks reports the folder itself and the file in it.
    EXPECT_EQ(paths, 3 * 2);
    EXPECT_EQ(nimb_fs_manager_count_fs_files(nimbrel->fs_mgr, repo.c_str(), 1, root.c_str()), 3);

    // Goes on from the levels already built, so the whole chain ends up ten levels deeper than the
    // tree limit.
    for (int i = longest; i < NIMB_TREE_MAX_DEPTH + 10; i++)
        chain = put_dir(repo, {chain});
    // Stored under the very id that both of its children carry, so going into either leads back to
    // the same folder.
    const std::string self = put_dir(repo, {oid("self"), oid("self")}, oid("self"));
    // Each round lists the folder before it twice. After 40 rounds there are 41 folder objects,
    // but 2^40 paths to the one file.
    std::string doubling = put_dir(repo, {}, "", F1);
    for (int i = 0; i < 40; i++)
        doubling = put_dir(repo, {doubling, doubling});

    LogCapture log;
    /* Below the longest path the chain holds nothing that could be a path:
     * the walks that report paths do not go further. */
    for (const std::string &roots : {std::string("old"), std::string("new")}) {
        results = nullptr;
        EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, roots == "old" ? chain.c_str() : EMPTY_SHA1,
                                    roots == "old" ? EMPTY_SHA1 : chain.c_str(), &results, FALSE),
                  0);
        // A deleted chain gives longest + 1 entries, as many as there are folders down to the
        // first one not entered. An added chain gives just that last folder, because the ones
        // above it are implied by its path.
        EXPECT_EQ(g_list_length(results), size_t(roots == "old" ? longest + 1 : 1));
        free_results(results);
    }
    /* The first folder the walk cannot go into is reported whole, as added,
     * when it is new or its content changed: it used to be passed over, so
     * a commit that changed the file at the bottom read as no change. */
    std::string changed = put_dir(repo, {}, "", F2);
    // As deep as the other chain, with different content at the bottom. That changes the id of
    // each folder on the way up.
    for (int i = 0; i < NIMB_TREE_MAX_DEPTH + 10; i++)
        changed = put_dir(repo, {changed});
    // One d0 more than the longest path allows, so this names the first folder that is not
    // entered.
    std::string too_deep = "d0";
    for (int i = 0; i < longest; i++)
        too_deep += "/d0";
    // The result has to be the same whether the old side is empty or is the other chain.
    for (const char *old_root : {EMPTY_SHA1, chain.c_str()}) {
        results = nullptr;
        EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, old_root, changed.c_str(), &results, FALSE),
                  0);
        EXPECT_EQ(lines_of(results), Lines{"B " + too_deep});
        free_results(results);
    }
    results = nullptr;
    // Folding makes no difference here: the folders exist on both sides, so they are entered until
    // the path gets too long.
    EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, chain.c_str(), changed.c_str(), &results, TRUE),
              0);
    EXPECT_EQ(lines_of(results), Lines{"B " + too_deep});
    free_results(results);
    /* A walk that compares what lies below such a folder fails. */
    results = nullptr;
    EXPECT_LT(diff_merge_roots(repo.c_str(), 1, chain.c_str(), changed.c_str(), changed.c_str(),
                               &results, FALSE),
              0);
    // A walk that failed may have added entries before it stopped, so the list is freed here too.
    free_results(results);
    paths = 0;
    EXPECT_EQ(nimb_fs_manager_traverse_path(nimbrel->fs_mgr, repo.c_str(), 1, chain.c_str(), "d0",
                                            count_paths, &paths),
              0);
    // The folder that is too deep is still passed to the callback, so the caller learns of it, but
    // nothing below it is.
    EXPECT_EQ(paths, longest + 1);
    EXPECT_TRUE(log.contains("name or path too long"));
    // A count that leaves out part of the tree would look like a valid number, so the call fails
    // as a whole.
    EXPECT_EQ(nimb_fs_manager_count_fs_files(nimbrel->fs_mgr, repo.c_str(), 1, chain.c_str()), -1);
    for (const std::string &hostile : {self, doubling}) {
        /* Folded, added and deleted folders are not entered. */
        results = nullptr;
        EXPECT_LT(diff_commit_roots(repo.c_str(), 1, EMPTY_SHA1, hostile.c_str(), &results, FALSE),
                  0);
        free_results(results);
        results = nullptr;
        EXPECT_LT(diff_commit_roots(repo.c_str(), 1, hostile.c_str(), EMPTY_SHA1, &results, FALSE),
                  0);
        free_results(results);
        EXPECT_EQ(nimb_fs_manager_traverse_path(nimbrel->fs_mgr, repo.c_str(), 1, hostile.c_str(),
                                                "d0", count_paths, &paths),
                  -1);
        // Counting files adds up every path, not every object, and so meets the same limits as the
        // walks that report paths.
        EXPECT_EQ(nimb_fs_manager_count_fs_files(nimbrel->fs_mgr, repo.c_str(), 1, hostile.c_str()),
                  -1);
    }
    // Three causes with a text of their own each: a folder inside itself, a depth beyond the
    // limit, and too many repeated folders.
    EXPECT_TRUE(log.contains("contains itself."));
    EXPECT_TRUE(log.contains("too deep"));
    EXPECT_TRUE(log.contains("repeats folders beyond"));

    /* The chain fails the whole walk, skip_errors or not. */
    for (gboolean skip : {0, 1}) {
        int objects = 0;
        EXPECT_EQ(nimb_fs_manager_traverse_tree(nimbrel->fs_mgr, repo.c_str(), 1, chain.c_str(),
                                                count_objects, &objects, skip),
                  -1);
    }
    // A folder inside itself has no finite size, and the chain goes beyond the depth limit. Both
    // give -1 and no partial sum.
    EXPECT_EQ(nimb_fs_manager_get_fs_size(nimbrel->fs_mgr, repo.c_str(), 1, self.c_str()), -1);
    EXPECT_EQ(nimb_fs_manager_get_fs_size(nimbrel->fs_mgr, repo.c_str(), 1, chain.c_str()), -1);

    /* A walk that needs each folder once, and sums that are the same for
     * identical folders, take one step per folder. */
    int objects = 0;
    EXPECT_EQ(nimb_fs_manager_traverse_tree(nimbrel->fs_mgr, repo.c_str(), 1, doubling.c_str(),
                                            count_objects, &objects, FALSE),
              0);
    // 41 folders and the one file they all lead to, each visited a single time.
    EXPECT_EQ(objects, 41 + 1);
    objects = 0;
    EXPECT_EQ(nimb_fs_manager_traverse_tree(nimbrel->fs_mgr, repo.c_str(), 1, self.c_str(),
                                            count_objects, &objects, FALSE),
              0);
    // The folder's children carry an id that was already visited, so the walk ends after one
    // object and counts as a success, unlike the walks over paths.
    EXPECT_EQ(objects, 1);
    // The file has 10 bytes and each of the 40 levels doubles the sum, so every path counts
    // although each folder is computed once. The shift needs a 64-bit operand, as it would
    // overflow an int.
    EXPECT_EQ(nimb_fs_manager_get_fs_size(nimbrel->fs_mgr, repo.c_str(), 1, doubling.c_str()),
              10 * (gint64(1) << 40));
}

/* A server's tree with names longer than a file system takes, or paths
 * longer than it takes: the walks report the folder where it becomes
 * invalid (the checkout refuses it, error 6) and never go into it. Each
 * level used to keep a copy of its whole path, so a chain of long names cost
 * memory quadratic in its depth (gigabytes from a few kilobytes of
 * objects). */
TEST_F(DiffTest, LongNamesAndPathsAreNotEntered)
{
    // Like the put_dir chain, but with one given name on every level, so the length of the names
    // and the depth can be varied separately.
    auto chain_of = [&](const std::string &name, int depth) {
        std::string id = put_dir(repo, {}, "", F1);
        for (int i = 0; i < depth; i++) {
            GList *entries = g_list_prepend(
                nullptr, nimb_dirent_new(1, id.c_str(), S_IFDIR, name.c_str(), 0, nullptr, 0));
            NimbDir *dir = nimb_dir_new(nullptr, entries, 1);
            EXPECT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), 1, dir), 0);
            id = dir->dir_id;
            nimb_dir_free(dir);
        }
        return id;
    };
    auto add_path = [](NimbFsManager *, const char *path, NimbDirEntry *, void *data,
                       gboolean *) -> gboolean {
        static_cast<std::vector<std::string> *>(data)->push_back(path);
        return TRUE;
    };
    struct Case {
        size_t name_len;
        int depth;
        char status;     /* of the one entry of the diff against the empty tree */
        // Sixteen names joined by fifteen slashes make 16 * (NIMB_NAME_MAX + 1) - 1 characters.
        // For the 14 levels that fit, every name has a slash after it and the file adds one more
        // character.
        size_t path_len; /* and the length of its path */
        // Counts "top" as well: 2 is "top" and the first folder with too long a name, 17 is "top"
        // and sixteen levels, 16 is "top", fourteen levels and the file.
        size_t expanded; /* paths of the path walk from a folder "top" */
    } cases[] = {
        /* Too long a name: the first such folder is the last path. */
        {4000, 300, 'B', 4000, 2},
        {NIMB_NAME_MAX + 1, 30, 'B', NIMB_NAME_MAX + 1, 2},
        /* Names that fit, and a path that outgrows the system's at the
         * sixteenth level. */
        {NIMB_NAME_MAX, 30, 'B', 16 * (NIMB_NAME_MAX + 1) - 1, 17},
        /* Within both limits: walked in full, down to the file. */
        {NIMB_NAME_MAX, 14, 'A', 14 * (NIMB_NAME_MAX + 1) + 1, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.name_len) + " x " + std::to_string(c.depth));
        std::string name(c.name_len, 'n');
        LogCapture log;
        std::string root = chain_of(name, c.depth);
        GList *results = nullptr;
        EXPECT_EQ(diff_commit_roots(repo.c_str(), 1, EMPTY_SHA1, root.c_str(), &results, FALSE), 0);
        // A single entry in each case, either the folder where the walk stopped or the file at the
        // bottom. The folders above it get no entry of their own.
        ASSERT_EQ(g_list_length(results), 1u);
        auto *de = static_cast<DiffEntry *>(results->data);
        EXPECT_EQ(de->status, c.status);
        EXPECT_EQ(strlen(de->name), c.path_len);
        free_results(results);

        /* A checkout expands an added folder with the path walk. */
        GList *entries = g_list_prepend(
            nullptr, nimb_dirent_new(1, root.c_str(), S_IFDIR, "top", 0, nullptr, 0));
        // The chain is hung below a folder named "top", because the path walk starts from a named
        // path within a root.
        NimbDir *dir = nimb_dir_new(nullptr, entries, 1);
        ASSERT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), 1, dir), 0);
        std::vector<std::string> paths;
        EXPECT_EQ(nimb_fs_manager_traverse_path(nimbrel->fs_mgr, repo.c_str(), 1, dir->dir_id,
                                                "top", add_path, &paths),
                  0);
        nimb_dir_free(dir);
        EXPECT_EQ(paths.size(), c.expanded);
        // Only the last step may cross the limit, so a path is longer than it by no more than one
        // name. A walk that went on would exceed this.
        for (const std::string &path : paths)
            EXPECT_LE(path.size(), size_t(NIMB_PATH_MAX) + c.name_len);
        // The message has to appear exactly when the walk stopped early; a tree within the limits
        // must not cause it.
        EXPECT_EQ(log.contains("name or path too long"), c.status == 'B') << log.all();
    }
}
