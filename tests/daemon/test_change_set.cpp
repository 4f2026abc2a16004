/*
 * Exercises the change set, the in-memory edit of a library's head tree, by applying index-style
 * changes and comparing what a commit stores with trees worked out by hand. Each test stores a
 * base tree under a fresh library id and makes it the head before opening, as a change set starts
 * from the head's root. Changes then go through apply(), commit() gives the new root id, and the
 * stored objects are read back for the comparison. The rest covers path checks, preloading,
 * folders that cannot be loaded or written, and failures at creation. The global session is
 * shared, so cases are kept apart by their library ids.
 */
#include "change-set.h"
#include "store-write-override.h"
#include "tree-test-util.h"

#include <time.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using testsupport::LogCapture;

namespace
{

// Passed to every store and folder call below, so that objects are written and read back in the
// same format.
const int VERSION = 1;

// Counts the folder and file objects stored for one library. Tests compare the count before and
// after a commit to see how many objects it really wrote.
int count_objects(const std::string &repo)
{
    int n = 0;
    nimb_obj_store_foreach_obj(
        nimbrel->fs_mgr->obj_store, repo.c_str(), VERSION,
        [](const char *, int, const char *, void *data) -> gboolean {
            // The lambda captures nothing, so that it converts to the plain function pointer the
            // store takes; the counter comes in through the user data pointer.
            ++*static_cast<int *>(data);
            // TRUE keeps the iteration going; stopping early would give too small a count.
            return TRUE;
        },
        &n);
    return n;
}

// Builds the stat data a change carries. Fields other than mode, mtime and size stay zero.
struct stat stat_of(mode_t mode, gint64 mtime, gint64 size)
{
    struct stat st = {};
    st.st_mode = mode;
    st.st_mtime = mtime;
    st.st_size = size;
    return st;
}

// Turns an id of 40 hex digits into the 20 raw bytes that add_to_changeset and
// changeset_check_path take.
std::vector<unsigned char> raw(const std::string &hex)
{
    std::vector<unsigned char> out(20);
    hex_to_rawdata(hex.c_str(), out.data(), 20);
    return out;
}

/* One change as the indexing of the work tree hands it over. */
struct Op {
    // Decides in apply() which function gets the change and which of the other fields are passed
    // on.
    char status; /* A M B R, or D C for removals */
    std::string path;
    std::string new_path; /* R */
    std::string id;       /* A M */
    mode_t mode = 0;      /* stat mode for A M B */
    gint64 mtime = 0;
    gint64 size = 0;
    // Asks that parents left empty by the removal go as well. Other kinds of change ignore it.
    bool remove_parent = false; /* D C */
};

// The path, raw content id and stat values of a new file. A mode of type S_IFLNK makes it a
// symbolic link instead.
Op add(const std::string &path, const std::string &id, gint64 mtime, gint64 size,
       mode_t mode = S_IFREG | 0644)
{
    return Op{'A', path, "", id, mode, mtime, size};
}
Op modify(const std::string &path, const std::string &id, gint64 mtime, gint64 size,
          mode_t mode = S_IFREG | 0644)
{
    return Op{'M', path, "", id, mode, mtime, size};
}
// An empty folder: it has no content of its own, so it carries EMPTY_SHA1 as its id.
Op add_dir(const std::string &path, gint64 mtime)
{
    return Op{'B', path, "", EMPTY_SHA1, S_IFDIR | 0755, mtime, 4096};
}
// A rename has only its two paths; id, mode, times and size stay at their defaults, since the
// moved entry keeps what the tree already holds.
Op rename_op(const std::string &from, const std::string &to)
{
    return Op{'R', from, to};
}
// Removes a single file ('D'). Removing a whole folder needs status 'C', which the table below
// writes out as Op{'C', "a"}.
Op remove_op(const std::string &path, bool remove_parent = false)
{
    Op op{'D', path};
    op.remove_parent = remove_parent;
    return op;
}

// Hands one change to the change set the way its status requires and returns the result, 0 or -1
// in these tests. Removals go to remove_from_changeset. The rest go to add_to_changeset, where a
// rename has a new path but no stat data, and only 'A' and 'M' name a modifier.
int apply(ChangeSet *cs, const Op &op)
{
    // The last argument is the folder at which the removal of empty parents stops: "" stands for
    // the library root, and it is given only together with the flag.
    if (op.status == 'D' || op.status == 'C')
        return remove_from_changeset(cs, op.status, op.path.c_str(), op.remove_parent,
                                     op.remove_parent ? "" : nullptr);
    struct stat st = stat_of(op.mode, op.mtime, op.size);
    // Renames carry no id, and raw() needs 40 digits to convert, so EMPTY_SHA1 fills in for them.
    std::vector<unsigned char> id = raw(op.id.empty() ? EMPTY_SHA1 : op.id);
    return add_to_changeset(cs, op.status, id.data(), op.status == 'R' ? nullptr : &st,
                            op.status == 'A' || op.status == 'M' ? "bob@example.com" : nullptr,
                            op.path.c_str(), op.status == 'R' ? op.new_path.c_str() : nullptr);
}

// The expected node of a file written by apply(), which names this same modifier for added and
// modified files. Files left alone keep the modifier that file() gives them in the base tree.
Node bobs(const std::string &id, gint64 mtime, gint64 size, guint32 mode = S_IFREG | 0644)
{
    return file(id, mtime, size, mode, "bob@example.com");
}

/* The head tree every case starts from. */
Tree base_tree()
{
    // Each entry serves some case: a has a file and a nested folder, c holds one file and so can
    // become empty, e is empty from the start, and Readme has a spelling that README can clash
    // with. The mtimes all differ, so an entry that took another one's time shows up.
    return {
        {"a", folder(100)},
        {"a/x.txt", file(oid("x"), 11, 1)},
        {"a/b", folder(101)},
        {"a/b/y.txt", file(oid("y"), 12, 2)},
        {"c", folder(102)},
        {"c/z.txt", file(oid("z"), 13, 3)},
        {"e", folder(103)},
        {"top.txt", file(oid("top"), 14, 4)},
        {"Readme", file(oid("readme"), 15, 5)},
        {"link",
         [] {
             // Starts as a file node and is turned into a link: the type bits alone as mode, no
             // modifier and size 0, which replaces the 6 passed here.
             Node n = file(oid("link"), 16, 6);
             n.kind = 'L';
             n.mode = S_IFLNK;
             n.modifier.clear();
             n.size = 0;
             return n;
         }()},
    };
}

class ChangeSetTest : public ::testing::Test
{
protected:
    // Makes a new library whose head is the base tree. The table test calls it again for each row,
    // so it must not depend on running once: a new id each time keeps the objects and head of
    // earlier rows out of the way.
    void SetUp() override
    {
        tree_test_session();
        repo = new_repo_id();
        base_root = store_tree(repo, VERSION, base_tree());
        set_head(repo, base_root);
    }

    // Opens a change set on the current head of `repo`; the caller frees it with changeset_free. A
    // NULL is recorded as a failure here, but the test goes on, so callers assert before they use
    // the pointer.
    ChangeSet *open()
    {
        ChangeSet *cs = changeset_new(repo.c_str());
        EXPECT_NE(cs, nullptr);
        return cs;
    }

    // Writes the changed folders and returns the new root id, or "" with a recorded failure. The
    // change set stays the caller's to free, and the library's head is not moved.
    std::string commit(ChangeSet *cs)
    {
        char *root = commit_tree_from_changeset(cs);
        EXPECT_NE(root, nullptr);
        std::string out = root ? root : "";
        g_free(root);
        return out;
    }

    std::string repo;
    // Root id of the stored base tree, for checks that a commit changed nothing or left a folder
    // alone.
    std::string base_root;
};

} // namespace

/* Each row applies index changes to the base tree; the committed tree must
 * equal the base tree edited by hand, built and stored independently. */
TEST_F(ChangeSetTest, OperationsGiveTheIndependentlyBuiltTree)
{
    // One row: `ops` are applied in order, and `expect` edits a copy of the base tree into the
    // wanted result. Rows that are refused or ignored leave it untouched, which checks that such a
    // change has no side effect on the tree.
    struct Case {
        const char *name;
        bool ignore_case;
        std::vector<Op> ops;
        std::function<void(Tree &)> expect;
        int result = 0; /* of every change of the row */
    } cases[] = {
        {"nested add creates folders",
         false,
         {add("n1/n2/new.txt", oid("new"), 50, 7)},
         [](Tree &t) {
             // Both created folders take the mtime of the added file, 50.
             t["n1"] = folder(50);
             t["n1/n2"] = folder(50);
             t["n1/n2/new.txt"] = bobs(oid("new"), 50, 7);
         }},
        {"modify with exec bit",
         false,
         {modify("a/x.txt", oid("x2"), 60, 8, S_IFREG | 0755)},
         [](Tree &t) { t["a/x.txt"] = bobs(oid("x2"), 60, 8, S_IFREG | 0755); }},
        {"delete file", false, {remove_op("top.txt")}, [](Tree &t) { t.erase("top.txt"); }},
        {"delete last file removes empty parents",
         false,
         {remove_op("a/b/y.txt", true)},
         [](Tree &t) {
             // Only a/b becomes empty and goes; a still holds x.txt, so the removal of parents
             // stops there.
             t.erase("a/b/y.txt");
             t.erase("a/b");
         }},
        {"delete without the flag keeps the empty folder",
         false,
         {remove_op("c/z.txt")},
         [](Tree &t) {
             t.erase("c/z.txt");
             // The -1 marks a time that cannot be known beforehand; the comparison below fills in
             // the one found in the result.
             t["c"] = folder(-1); /* mtime checked elsewhere */
         }},
        {"delete folder",
         false,
         {Op{'C', "a"}},
         [](Tree &t) {
             t.erase("a");
             t.erase("a/x.txt");
             t.erase("a/b");
             t.erase("a/b/y.txt");
         }},
        {"rename file into folder",
         false,
         {rename_op("top.txt", "c/top2.txt")},
         [](Tree &t) {
             // The whole node is copied, as a rename keeps id, mtime, size and modifier and
             // changes only the path.
             t["c/top2.txt"] = t["top.txt"];
             t.erase("top.txt");
         }},
        {"rename folder keeps its subtree",
         false,
         {rename_op("a", "d")},
         [](Tree &t) {
             // Paths are flat keys, so a folder move has to rename each entry below it; the suffix
             // "" moves the folder itself.
             for (const char *p : {"", "/x.txt", "/b", "/b/y.txt"}) {
                 t[std::string("d") + p] = t[std::string("a") + p];
                 t.erase(std::string("a") + p);
             }
         }},
        {"rename onto an existing folder replaces it",
         false,
         {rename_op("a", "c")},
         [](Tree &t) {
             // The old content of c must vanish: a rename replaces the target folder and does not
             // merge the two.
             t.erase("c/z.txt");
             for (const char *p : {"", "/x.txt", "/b", "/b/y.txt"}) {
                 t[std::string("c") + p] = t[std::string("a") + p];
                 t.erase(std::string("a") + p);
             }
         }},
        {"rename into a new nested folder",
         false,
         {rename_op("a/b/y.txt", "p/q/y.txt")},
         [](Tree &t) {
             t["p/q/y.txt"] = t["a/b/y.txt"];
             t.erase("a/b/y.txt");
             // Unlike a removal with the flag, a rename leaves the emptied source folder in place.
             t["a/b"] = folder(-1);
         }},
        {"rename of a missing path does nothing", false, {rename_op("nope", "p")}, [](Tree &) {}},
        {"empty folders",
         false,
         {add_dir("e2", 70), add_dir("a/b/e3", 71)},
         [](Tree &t) {
             t["e2"] = folder(70);
             t["a/b/e3"] = folder(71);
         }},
        {"file into an empty folder",
         false,
         {add("e/f.txt", oid("f"), 72, 9)},
         [](Tree &t) {
             t.erase("e");
             t["e/f.txt"] = bobs(oid("f"), 72, 9);
         }},
        {"file to symbolic link changes nothing",
         false,
         {modify("top.txt", oid("t2"), 80, 1, S_IFLNK | 0777)},
         [](Tree &) {}},
        {"file where a folder is changes nothing",
         false,
         {add("a", oid("a"), 81, 1)},
         [](Tree &) {}},
        {"file below a file is refused",
         false,
         {add("top.txt/in", oid("in"), 82, 1)},
         [](Tree &) {},
         -1},
        {"symbolic link added",
         false,
         {add("ln2", oid("ln2"), 83, 0, S_IFLNK | 0777)},
         [](Tree &t) {
             // The link is added with mode 0777, but the expected mode has only the type bits:
             // permissions are not kept for links.
             Node n = bobs(oid("ln2"), 83, 0, S_IFLNK);
             n.kind = 'L';
             n.modifier.clear(); /* not kept for links */
             t["ln2"] = n;
         }},
        {"case-sensitive: another spelling is another file",
         false,
         {add("README", oid("r2"), 90, 2)},
         [](Tree &t) { t["README"] = bobs(oid("r2"), 90, 2); }},
        {"case-insensitive: the entry takes the new spelling",
         true,
         {add("README", oid("r2"), 90, 2)},
         [](Tree &t) {
             t.erase("Readme");
             t["README"] = bobs(oid("r2"), 90, 2);
         }},
        {"case-insensitive: folder spelling on the way",
         true,
         {add("A/new.txt", oid("n"), 91, 1)},
         [](Tree &t) {
             // Adding below "A" respells the existing folder, so a's old content must now appear
             // under A, next to the new file.
             for (const char *p : {"", "/x.txt", "/b", "/b/y.txt"}) {
                 t[std::string("A") + p] = t[std::string("a") + p];
                 t.erase(std::string("a") + p);
             }
             t["A/new.txt"] = bobs(oid("n"), 91, 1);
         }},
        {"case-sensitive: a case-conflict copy keeps the base file",
         false,
         {add("top (case conflict 1).txt", oid("cc"), 92, 3)},
         [](Tree &t) { t["top (case conflict 1).txt"] = bobs(oid("cc"), 92, 3); }},
        {"case-insensitive: a case-conflict copy replaces the base file",
         true,
         {add("top (case conflict 1).txt", oid("cc"), 92, 3)},
         [](Tree &t) {
             // With letter case ignored, the name without its " (case conflict 1)" part is
             // top.txt, and that entry gives way to the copy.
             t.erase("top.txt");
             t["top (case conflict 1).txt"] = bobs(oid("cc"), 92, 3);
         }},
        {"add then remove with the flag leaves nothing",
         false,
         {add("n/m/only.txt", oid("o"), 93, 1), remove_op("n/m/only.txt", true)},
         [](Tree &) {}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ChangeSet *cs = open();
        ASSERT_NE(cs, nullptr);
        // Overrides what the probe of the work tree chose, so that both kinds of rules are tested
        // on any file system.
        cs->ignore_case = c.ignore_case;
        for (const Op &op : c.ops)
            EXPECT_EQ(apply(cs, op), c.result);
        std::string root = commit(cs);
        changeset_free(cs);

        Tree expected = base_tree();
        c.expect(expected);
        /* Folders with content are implied by it; listed folders are empty. */
        Tree want;
        // Drops folders that have content from the expectation, as list_tree does not list them.
        // This is also why the rows need not adjust the times of such parents.
        for (auto &[path, n] : expected) {
            bool has_child = false;
            // The "/" is part of the compared prefix: for "a", the first two characters of
            // "a/x.txt" match "a/", while those of a sibling such as "ab" would not.
            for (auto &[other, m] : expected)
                has_child |= other.compare(0, path.size() + 1, path + "/") == 0;
            if (!has_child)
                want[path] = n;
        }
        Tree got = list_tree(repo, VERSION, root);
        // A -1 takes the found mtime only if the folder is there; a missing folder still shows as
        // a difference.
        for (auto &[path, n] : want)
            if (n.kind == 'D' && n.mtime == -1 && got.count(path))
                n.mtime = got[path].mtime;
        EXPECT_EQ(describe(got), describe(want));
    }
}

// Existing folders on the way to a change take the time of the commit, not the file's mtime of 50,
// and folders off the way keep id and time.
TEST_F(ChangeSetTest, OnlyChangedFoldersAreStoredAndParentsGetTheTime)
{
    // Taken before the change set is opened, so that a folder time set at any later point is not
    // below it.
    gint64 before = (gint64) time(nullptr);
    int objects = count_objects(repo);
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(apply(cs, add("a/b/new.txt", oid("new"), 50, 7)), 0);
    std::string root = commit(cs);
    changeset_free(cs);

    /* The root, a and a/b are new; c keeps its id and was not written again. */
    EXPECT_EQ(count_objects(repo), objects + 3);
    for (const char *path : {"a", "a/b"}) {
        NimbDirEntry *d = stored_dirent(repo, VERSION, root, path);
        ASSERT_NE(d, nullptr) << path;
        EXPECT_GE(d->mtime, before) << path;
        nimb_dirent_free(d);
    }
    NimbDirEntry *old_c = stored_dirent(repo, VERSION, base_root, "c");
    NimbDirEntry *new_c = stored_dirent(repo, VERSION, root, "c");
    ASSERT_TRUE(old_c && new_c);
    EXPECT_STREQ(new_c->id, old_c->id);
    EXPECT_EQ(new_c->mtime, 102);
    nimb_dirent_free(old_c);
    nimb_dirent_free(new_c);
}

// Both changes return 0 without effect: a file cannot take the place of folder a/b, and the
// removed file does not exist. The commit must then give back the old root id and write no object.
TEST_F(ChangeSetTest, CommitWithoutChangeStoresNothing)
{
    int objects = count_objects(repo);
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    /* Changes that change nothing still walk the tree and load folders. */
    ASSERT_EQ(apply(cs, add("a/b", oid("x"), 1, 1)), 0);
    ASSERT_EQ(apply(cs, remove_op("a/b/missing.txt")), 0);
    EXPECT_EQ(commit(cs), base_root);
    changeset_free(cs);
    EXPECT_EQ(count_objects(repo), objects);
}

// The counterpart for folders that did not exist: they take the added file's mtime, 4242, and not
// the current time. The id check makes sure that the commit replaced the empty-folder id with that
// of the stored content.
TEST_F(ChangeSetTest, NewFoldersTakeTheFileMtimeAndGetRealIds)
{
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(apply(cs, add("q/r/c.txt", oid("c"), 4242, 1)), 0);
    std::string root = commit(cs);
    changeset_free(cs);
    for (const char *path : {"q", "q/r"}) {
        NimbDirEntry *d = stored_dirent(repo, VERSION, root, path);
        ASSERT_NE(d, nullptr) << path;
        EXPECT_EQ(d->mtime, 4242) << path;
        EXPECT_STRNE(d->id, EMPTY_SHA1) << path;
        nimb_dirent_free(d);
    }
}

// Compares index entries with the uncommitted change set; 1 means that they agree. Only folders
// loaded by the two changes can be checked: a and a/b are, while c is not, so c/z.txt is reported
// although it is in the head tree.
TEST_F(ChangeSetTest, CheckPath)
{
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(apply(cs, add("a/b/new.txt", oid("new"), 50, 7)), 0);
    ASSERT_EQ(apply(cs, add_dir("a/empty", 51)), 0);

    // Modes appear in decimal in the messages: 33261 is octal 100755 and 33188 is 100644. A row
    // without a message checks only the result. The a/empty row matches with mtime 0 although the
    // folder was added with 51, so times do not count for folders.
    struct Case {
        const char *path;
        std::string id;
        guint32 mode;
        gint64 mtime;
        int result;
        const char *message;
    } cases[] = {
        {"a/b/new.txt", oid("new"), S_IFREG | 0644, 50, 1, nullptr},
        {"a/b/new.txt", oid("new"), S_IFREG | 0755, 50, 0,
         "Changeset mismatch: a/b/new.txt mode mismatch, index: 33261, changeset: 33188"},
        {"a/b/new.txt", oid("new"), S_IFREG | 0644, 49, 0,
         "Changeset mismatch: a/b/new.txt mtime mismatch, index: 49, changeset: 50"},
        {"a/b/new.txt", oid("other"), S_IFREG | 0644, 50, 0,
         "Changeset mismatch: a/b/new.txt id mismatch"},
        {"a/empty", EMPTY_SHA1, S_IFDIR, 0, 1, nullptr},
        {"a/b", EMPTY_SHA1, S_IFDIR, 0, 0, "Changeset mismatch: a/b is not a empty dir"},
        {"a/x.txt", EMPTY_SHA1, S_IFDIR, 0, 0, nullptr},
        {"top.txt", EMPTY_SHA1, S_IFDIR, 0, 0, nullptr},
        {"a", EMPTY_SHA1, S_IFREG | 0644, 0, 0, "Changeset mismatch: a is not a dir"},
        {"a/nope", EMPTY_SHA1, S_IFDIR, 0, 0,
         "Changeset mismatch: path component nope of a/nope not found"},
        {"c/z.txt", oid("z"), S_IFREG | 0644, 13, 0,
         "Changeset mismatch: path component c of c/z.txt is not in changeset"},
        {"top.txt/in", EMPTY_SHA1, S_IFDIR, 0, 0,
         "Changeset mismatch: path component top.txt of top.txt/in is a file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + (c.message ? c.message : ""));
        // Created anew for each row, so that a message logged by an earlier row cannot satisfy
        // this one.
        LogCapture log;
        std::vector<unsigned char> id = raw(c.id);
        EXPECT_EQ(changeset_check_path(cs, c.path, id.data(), c.mode, c.mtime), c.result);
        if (c.message) {
            EXPECT_TRUE(log.contains(c.message)) << log.all();
        }
    }
    changeset_free(cs);
}

/* A folder object that cannot be loaded makes the change fail, so that the
 * commit is not made without it; a rename keeps its entry. */
TEST_F(ChangeSetTest, UnloadableFolderFailsTheChange)
{
    // Stores a sound tree in which c is empty, then rebuilds its root with c pointing at an id
    // that was never stored. The root itself loads, so the change set opens and the failure comes
    // only when a change has to enter c.
    Tree broken = base_tree();
    std::string missing = oid("missing folder");
    broken.erase("c/z.txt");
    broken["c"] = folder(102);
    std::string root = store_tree(repo, VERSION, broken);
    /* Point c at a folder object that is not stored. */
    NimbDir *dir =
        nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, repo.c_str(), VERSION, root.c_str());
    ASSERT_NE(dir, nullptr);
    GList *entries = nullptr;
    for (GList *p = dir->entries; p; p = p->next) {
        auto *e = static_cast<NimbDirEntry *>(p->data);
        // strcmp gives 0 for c alone, so that entry gets the missing id and the others are copied
        // as they are.
        entries = g_list_append(
            entries, nimb_dirent_new(VERSION, strcmp(e->name, "c") ? e->id : missing.c_str(),
                                     e->mode, e->name, e->mtime, e->modifier, e->size));
    }
    nimb_dir_free(dir);
    NimbDir *bad = nimb_dir_new(nullptr, entries, VERSION);
    ASSERT_EQ(nimb_dir_save(nimbrel->fs_mgr, repo.c_str(), VERSION, bad), 0);
    // Has to come before open(), which reads the root from the head.
    set_head(repo, bad->dir_id);
    std::string bad_root = bad->dir_id;
    nimb_dir_free(bad);

    LogCapture log;
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    /* A preload skips the folder it cannot load; the change still fails. */
    const char *preload[] = {"c/new.txt", "c/z.txt"};
    changeset_preload(cs, preload, 2);
    EXPECT_EQ(apply(cs, add("c/new.txt", oid("n"), 1, 1)), -1);
    EXPECT_EQ(apply(cs, remove_op("c/z.txt")), -1);
    EXPECT_EQ(apply(cs, rename_op("top.txt", "c/top.txt")), -1);
    EXPECT_TRUE(log.contains("Failed to load nimbdir " + repo + ":" + missing)) << log.all();

    std::vector<unsigned char> id = raw(oid("top"));
    // The failed rename must not have taken top.txt out of the root: it still matches with its old
    // id, mode and mtime.
    EXPECT_EQ(changeset_check_path(cs, "top.txt", id.data(), S_IFREG | 0644, 14), 1);
    // None of the three failed changes marked anything as changed, so the commit returns the root
    // it started from.
    EXPECT_EQ(commit(cs), bad_root);
    changeset_free(cs);
}

/* Letter-case rules follow the probe of the library's folder. */
TEST_F(ChangeSetTest, CaseRulesFollowTheWorkTree)
{
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    // The change set's flag is compared with a direct probe of the same folder, so the test holds
    // on either kind of file system.
    RepoRef r(nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo.c_str()));
    ASSERT_TRUE(r && r->worktree);
    EXPECT_EQ(cs->ignore_case, nimb_worktree_is_case_insensitive(r->worktree));
    changeset_free(cs);
}

// Two ways to get NULL: an id with no library behind it, and a library whose head names a root
// folder that is not in the store.
TEST_F(ChangeSetTest, CreationFailures)
{
    LogCapture log;
    std::string unknown = new_repo_id();
    EXPECT_EQ(changeset_new(unknown.c_str()), nullptr);
    EXPECT_TRUE(log.contains("Failed to find repo " + unknown + ".")) << log.all();

    std::string no_root = new_repo_id();
    std::string root = oid("never stored");
    set_head(no_root, root);
    EXPECT_EQ(changeset_new(no_root.c_str()), nullptr);
    EXPECT_TRUE(log.contains("Failed to find root dir " + root + " in repo " + no_root))
        << log.all();
}

namespace
{

// Stands in for the backend's write and reports each write as failed without storing anything.
int failing_write(ObjBackend *, const char *, int, const char *, void *, int, gboolean)
{
    return -1;
}

// Reads an object as it lies in the store. The length is passed on explicitly, as compressed data
// can hold zero bytes. A failed read gives "(missing)", which makes the caller's comparison fail
// visibly.
std::string stored_bytes(const std::string &repo, const std::string &id)
{
    void *data = nullptr;
    int len = 0;
    if (nimb_obj_store_read_obj(nimbrel->fs_mgr->obj_store, repo.c_str(), VERSION, id.c_str(),
                                &data, &len) < 0)
        return "(missing)";
    std::string out((const char *) data, (size_t) len);
    g_free(data);
    return out;
}

/* Every folder below root, by path ("" for the root) -> id. */
void folder_ids(const std::string &repo, const std::string &id, const std::string &path,
                std::map<std::string, std::string> &out)
{
    // Keys begin with a slash below the root, as in "/a/b". The function returns void because
    // ASSERT_NE leaves it with a plain return; that ends only this call, and the callers go on
    // with the next entry.
    out[path] = id;
    NimbDirPtr dir(nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, repo.c_str(), VERSION, id.c_str()));
    ASSERT_NE(dir, nullptr) << path;
    for (GList *p = dir->entries; p; p = p->next) {
        auto *e = static_cast<NimbDirEntry *>(p->data);
        // Empty folders are left out, so e does not appear in the map.
        if (S_ISDIR(e->mode) && strcmp(e->id, EMPTY_SHA1) != 0)
            folder_ids(repo, e->id, path + "/" + e->name, out);
    }
}

} // namespace

/* Folders are compressed and written on threads: the stored bytes of every
 * folder a commit writes are those the one-at-a-time build gives for its
 * entries, and its id is the SHA-1 of its text. */
TEST_F(ChangeSetTest, FoldersWrittenOnThreadsMatchTheSerialBuild)
{
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    /* Enough folders to keep several threads busy, each with a few files. */
    for (int d = 0; d < 40; d++) {
        // Names, ids, times and sizes vary, so each folder has its own content and id; bytes mixed
        // up between threads would not match.
        for (int f = 0; f < 5; f++) {
            std::string path = "many/d" + std::to_string(d) + "/f" + std::to_string(f) + ".txt";
            ASSERT_EQ(apply(cs, add(path, oid(path), 1000 + f, 100 + d)), 0);
        }
    }
    ASSERT_EQ(apply(cs, modify("a/b/y.txt", oid("y2"), 77, 9)), 0);
    std::string root = commit(cs);
    changeset_free(cs);
    ASSERT_FALSE(root.empty());

    std::map<std::string, std::string> folders;
    folder_ids(repo, root, "", folders);
    EXPECT_EQ(folders.size(), 45u); /* root, a, a/b, c, many and 40 below it; e is empty */
    for (const auto &[path, id] : folders) {
        SCOPED_TRACE(path);
        NimbDirPtr loaded(
            nimb_fs_manager_get_nimbdir(nimbrel->fs_mgr, repo.c_str(), VERSION, id.c_str()));
        ASSERT_NE(loaded, nullptr);
        GList *copies = nullptr;
        // The entries are duplicated so that the rebuilt folder shares none with `loaded`, as each
        // of the two frees its own.
        for (GList *p = loaded->entries; p; p = p->next)
            copies = g_list_append(copies, nimb_dirent_dup(static_cast<NimbDirEntry *>(p->data)));
        // No id is given, so it is computed from the entries and can be compared with the stored
        // one.
        NimbDirPtr serial(nimb_dir_new(nullptr, copies, VERSION));
        ASSERT_NE(serial, nullptr);
        EXPECT_EQ(std::string(serial->dir_id), id);
        EXPECT_EQ(stored_bytes(repo, id), std::string(serial->ondisk, serial->ondisk_size));
        EXPECT_TRUE(nimb_fs_manager_verify_nimbdir(nimbrel->fs_mgr, repo.c_str(), VERSION,
                                                   id.c_str(), TRUE, nullptr));
    }
}

/* A folder that cannot be written fails the commit of the change set: no
 * root id comes back, so no commit can point at a folder that is missing. */
TEST_F(ChangeSetTest, FailedFolderWriteFailsTheCommit)
{
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    // Ten sibling folders, besides n and the root, give the threads several writes that fail in
    // the same commit.
    for (int d = 0; d < 10; d++)
        ASSERT_EQ(apply(cs, add("n/d" + std::to_string(d) + "/x.txt", oid("x"), 1, 1)), 0);
    LogCapture log;
    char *root = nullptr;
    {
        // The inner block ends the override before the second commit, which needs the real write
        // again.
        StoreWriteOverride fail(nimbrel->fs_mgr->obj_store, failing_write);
        root = commit_tree_from_changeset(cs);
    }
    EXPECT_EQ(root, nullptr);
    g_free(root);
    EXPECT_TRUE(log.contains("Failed to save dir object")) << log.all();

    /* With the store back, the same change set commits. */
    EXPECT_FALSE(commit(cs).empty());
    changeset_free(cs);
}

/* A preload loads the folders holding the paths, level by level, and only
 * those; paths that lead nowhere are skipped. The changes then give the tree
 * they give without it. */
TEST_F(ChangeSetTest, PreloadLoadsTheFoldersOnTheWay)
{
    // Readme lies in the root and needs no folder, a/b/y.txt and a/x.txt share a, nope does not
    // exist, and the last two try to pass through a file and a link.
    const char *paths[] = {"Readme",       "a/b/y.txt", "a/x.txt", "nope/deeper/q.txt",
                           "top.txt/in/x", "link/x"};
    ChangeSet *cs = open();
    ASSERT_NE(cs, nullptr);
    changeset_preload(cs, paths, (int) G_N_ELEMENTS(paths));
    auto entry = [](ChangeSetDir *dir, const char *name) {
        return static_cast<ChangeSetDirent *>(g_hash_table_lookup(dir->entries, name));
    };
    ChangeSetDirent *a = entry(cs->root, "a");
    ASSERT_TRUE(a && a->subdir);
    ChangeSetDirent *b = entry(a->subdir, "b");
    ASSERT_TRUE(b && b->subdir);
    EXPECT_NE(entry(b->subdir, "y.txt"), nullptr);
    // A NULL subdir means that the folder is known only by its entry and was not loaded.
    EXPECT_EQ(entry(cs->root, "c")->subdir, nullptr);
    EXPECT_EQ(entry(cs->root, "e")->subdir, nullptr);
    // Preloading must not create folders; the add of nope/deeper/q.txt below does that.
    EXPECT_EQ(entry(cs->root, "nope"), nullptr);

    std::vector<Op> ops = {modify("a/b/y.txt", oid("y2"), 70, 8), remove_op("a/x.txt"),
                           add("nope/deeper/q.txt", oid("q"), 71, 9)};
    for (const Op &op : ops)
        ASSERT_EQ(apply(cs, op), 0);
    std::string preloaded = commit(cs);
    changeset_free(cs);

    // Starts from the same head as the first one, since committing a change set does not move the
    // head.
    cs = open();
    ASSERT_NE(cs, nullptr);
    for (const Op &op : ops)
        ASSERT_EQ(apply(cs, op), 0);
    std::string plain = commit(cs);
    changeset_free(cs);
    // The listings are compared and not the root ids: the folders on the way take the time of
    // their commit, so the ids can differ when the clock moves on between the two.
    EXPECT_EQ(describe(list_tree(repo, VERSION, preloaded)),
              describe(list_tree(repo, VERSION, plain)));
}
