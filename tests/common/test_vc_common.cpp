/*
 * Tests the names of conflict copies, the search for who last changed a file, and the comparison
 * of commit histories. The naming tests work with a fixed time in a fixed zone. The history tests
 * build small trees in a temporary store from the bottom up, file, folder, then commit, because
 * each level holds the id of the one below. Their fixture also points the global nimbrel at its
 * session, since the functions under test take no session of their own.
 */
#include <gtest/gtest.h>

#include "commit-mgr.h"
#include "fs-mgr.h"
#include "nimbrel-session.h"
#include "store-test-util.h"
#include "test-support.h"
#include "utils.h"
#include "vc-common.h"

#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

using testsupport::TempDir;
using testsupport::write_file;

namespace
{

/* 2024-03-05 14:07:09 UTC */
const gint64 T = 1709647629;
// T as it appears in a name, which is true only while the zone is UTC.
const char *TS = "2024-03-05-14-07-09";
// Serves as the creator id of commits and, in some checks, as a well-formed id that no commit has.
const char *CREATOR = "0123456789012345678901234567890123456789";

// Takes over the string and frees it. Null becomes a visible word so that it can be compared like
// a value.
std::string take(char *s)
{
    std::string out = s ? s : "<null>";
    g_free(s);
    return out;
}

// Names show local time, so without a fixed zone the expected strings would depend on the machine.
// tzset makes the C library take up the changed variable.
class UtcZone : public ::testing::Environment
{
public:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};
// The variable exists so that registration runs before main. The test framework owns the object
// and deletes it.
const auto *utc_env = ::testing::AddGlobalTestEnvironment(new UtcZone);

} // namespace

TEST(ConflictName, Format)
{
    // The text goes in front of the last dot of the last path part: archive.tar.gz is split before
    // .gz, the dot in the folder notes.d does not count, and .profile is split at its leading dot,
    // leaving an empty stem. In the last row each slash and control character turns into an
    // underscore, while dots stay.
    struct {
        const char *path;
        const char *modifier;
        std::string expect;
    } cases[] = {
        {"report.docx", "alice", std::string("report (NBConflict alice ") + TS + ").docx"},
        {"report.docx", nullptr, std::string("report (NBConflict ") + TS + ").docx"},
        {"notes.d/readme", "alice", std::string("notes.d/readme (NBConflict alice ") + TS + ")"},
        {"archive.tar.gz", nullptr, std::string("archive.tar (NBConflict ") + TS + ").gz"},
        {"home/.profile", nullptr, std::string("home/ (NBConflict ") + TS + ").profile"},
        /* A user name from the server may not add folders or control
         * characters to the name. */
        {"d/report.docx", "../../etc/x\n\x01\x7f",
         std::string("d/report (NBConflict .._.._etc_x___ ") + TS + ").docx"},
    };
    for (auto &c : cases)
        EXPECT_EQ(take(gen_conflict_path(c.path, c.modifier, T)), c.expect) << c.path;
}

TEST(ConflictName, CounterKeepsOlderCopies)
{
    TempDir dir;
    // This file is not created, since what counts is whether the candidate names are taken.
    std::string file = dir.sub("report.docx");
    std::string first = dir.sub(std::string("report (NBConflict bob ") + TS + ").docx");
    std::string second = dir.sub(std::string("report (NBConflict bob ") + TS + ") (1).docx");
    std::string third = dir.sub(std::string("report (NBConflict bob ") + TS + ") (2).docx");

    // The test takes each returned name by writing a file there, which forces the next call to a
    // higher number. The number stands before the extension, so the file type stays recognisable.
    EXPECT_EQ(take(gen_conflict_path(file.c_str(), "bob", T)), first);
    write_file(first, "older copy");
    EXPECT_EQ(take(gen_conflict_path(file.c_str(), "bob", T)), second);
    write_file(second, "newer copy");
    EXPECT_EQ(take(gen_conflict_path(file.c_str(), "bob", T)), third);
}

class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = new_test_session(dir.path());
        session->fs_mgr = nimb_fs_manager_new(session, session->nimb_dir);
        session->commit_mgr = nimb_commit_manager_new(session);
        ASSERT_NE(session->fs_mgr, nullptr);
        ASSERT_NE(session->commit_mgr, nullptr);
        // Set after both managers have been checked, so the global does not point at a half-built
        // session.
        nimbrel = session;
    }
    void TearDown() override
    {
        // Cleared first so that nothing reaches a session being taken apart. The managers go
        // before the session they were created with.
        nimbrel = nullptr;
        nimb_fs_manager_free(session->fs_mgr);
        nimb_commit_manager_free(session->commit_mgr);
        free_test_session(session);
    }

    /* Saves a file object with one block named by `content` and returns its id.
     */
    std::string file(int version, const char *content)
    {
        unsigned char sha1[20];
        calculate_sha1(sha1, content, -1);
        char block[41];
        rawdata_to_hex(sha1, block, 20);
        // The block itself is not written; these tests need its id alone.
        char *blocks[] = {block};
        NimbFile *f = nimbrel_new(version, nullptr, 1, 1, blocks);
        // Version 0 gets its id by hand, 40 digits and the terminator. Equal content thus has
        // equal ids and changed content a new one, which is what the walk through history
        // compares.
        if (version == 0)
            memcpy(f->file_id, block, 41);
        EXPECT_EQ(nimbrel_save(session->fs_mgr, REPO, version, f), 0);
        // Copied before the reference is dropped, as the object may be gone afterwards.
        std::string id = f->file_id;
        nimbrel_unref(f);
        return id;
    }
    std::string dir_of(int version, std::vector<NimbDirEntry *> entries)
    {
        GList *list = nullptr;
        for (auto *e : entries)
            list = g_list_append(list, e);
        // Sorting lets callers list the entries in any order. The list then belongs to the folder
        // object and is not freed here.
        list = g_list_sort(list, compare_dirents);
        NimbDir *d = nimb_dir_new(nullptr, list, version);
        EXPECT_NE(d, nullptr);
        EXPECT_EQ(nimb_dir_save(session->fs_mgr, REPO, version, d), 0);
        std::string id = d->dir_id;
        nimb_dir_free(d);
        return id;
    }
    std::string commit(int version, const std::string &root, const char *creator, gint64 ctime,
                       const char *parent, const char *second = nullptr)
    {
        // An id does not cover the parents, so commits with the same root and creator need
        // different times. Otherwise they would share an id and overwrite one another.
        std::string desc = std::string("commit at ") + std::to_string(ctime);
        NimbCommit *c =
            nimb_commit_new(nullptr, REPO, root.c_str(), creator, CREATOR, desc.c_str(), ctime);
        // g_strdup returns null for null, so a first commit simply has no parent.
        c->parent_id = g_strdup(parent);
        c->second_parent_id = g_strdup(second);
        c->version = version;
        EXPECT_EQ(nimb_commit_manager_add_commit(session->commit_mgr, c), 0);
        std::string id = c->commit_id;
        nimb_commit_unref(c);
        return id;
    }
    // Works for version 1 commits only. The caller drops the reference.
    NimbCommit *load(const std::string &id)
    {
        return nimb_commit_manager_get_commit(session->commit_mgr, REPO, 1, id.c_str());
    }

    TempDir dir;
    NimbrelSession *session = nullptr;
};

TEST_F(HistoryTest, ModifierAndTimeFromDirectoryEntries)
{
    std::string a = file(1, "a");
    std::string docs =
        dir_of(1, {nimb_dirent_new(1, a.c_str(), 0100644, "a.txt", 1700000000, "bob", 1)});
    std::string root =
        dir_of(1, {nimb_dirent_new(1, docs.c_str(), 040000, "docs", 0, nullptr, 0),
                   nimb_dirent_new(1, a.c_str(), 0100644, "top.txt", 1600000000, "carol", 1)});
    // Neither this name nor this time may appear in the answers: in version 1 they come from the
    // directory entry, not from the commit.
    std::string head = commit(1, root, "dave", 1800000000, nullptr);

    struct {
        const char *path;
        int ret;
        std::string modifier;
        gint64 mtime;
    } cases[] = {
        {"docs/a.txt", 0, "bob", 1700000000},
        {"top.txt", 0, "carol", 1600000000},
        {"docs/gone.txt", 0, "<null>", 0}, /* not in its folder: empty outputs */
        {"nope/a.txt", -1, "<null>", 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.path);
        char *modifier = nullptr;
        // A value that no row expects, so it shows whether the time is set even when the call
        // fails.
        gint64 mtime = -5;
        EXPECT_EQ(get_file_modifier_mtime(REPO, REPO, 1, head.c_str(), c.path, &modifier, &mtime),
                  c.ret);
        EXPECT_EQ(take(modifier), c.modifier);
        EXPECT_EQ(mtime, c.mtime);
    }
    char *modifier = nullptr;
    gint64 mtime = 0;
    // No commit has this id, so the lookup fails at its first step.
    EXPECT_EQ(get_file_modifier_mtime(REPO, REPO, 1, CREATOR, "top.txt", &modifier, &mtime), -1);

    // The name carries the entry's time, 1700000000, and not the current one. The first path is
    // looked up in the commit, while the second is the one that gets renamed.
    EXPECT_EQ(take(gen_conflict_path_wrapper(REPO, 1, head.c_str(), "docs/a.txt", "/w/docs/a.txt")),
              "/w/docs/a (NBConflict bob 2023-11-14-22-13-20).txt");
    // If the lookup fails there is no name at all, not one without a modifier.
    EXPECT_EQ(take(gen_conflict_path_wrapper(REPO, 1, head.c_str(), "nope/a.txt", "/w/a.txt")),
              "<null>");
}

TEST_F(HistoryTest, Version0ModifierIsTheNewestCommitThatChangedTheFile)
{
    std::string v1 = file(0, "v1"), v2 = file(0, "v2"), other = file(0, "other");
    // The entries carry neither a modifier nor a time, as shown by the null and 0, so the answer
    // has to come from the commits.
    auto tree = [&](const std::string &f, const std::string &o) {
        return dir_of(0, {nimb_dirent_new(0, f.c_str(), 0100644, "f.txt", 0, nullptr, 0),
                          nimb_dirent_new(0, o.c_str(), 0100644, "o.txt", 0, nullptr, 0)});
    };
    std::string c1 = commit(0, EMPTY_SHA1, "init", 100, nullptr);
    std::string c2 = commit(0, tree(v1, EMPTY_SHA1), "carol", 200, c1.c_str());
    std::string c3 = commit(0, tree(v1, other), "dave", 300, c2.c_str());
    /* A side line changes the file; the merge takes the side's version. */
    std::string side = commit(0, tree(v2, EMPTY_SHA1), "frank", 250, c2.c_str());
    std::string merge = commit(0, tree(v2, other), "gina", 400, c3.c_str(), side.c_str());

    // From c3, f.txt is the same in c2 and absent in c1, so c2 brought it: carol, 200. From the
    // merge, f.txt equals the side line's, which differs from c2: frank, 250, although c3 is
    // newer. o.txt equals c3's, where it stopped being empty: dave, 300. A file absent from the
    // empty first commit gives success with empty outputs, but absence in c3 is an error.
    struct {
        const std::string &head;
        const char *path;
        int ret;
        std::string modifier;
        gint64 mtime;
    } cases[] = {
        {c3, "f.txt", 0, "carol", 200},       {merge, "f.txt", 0, "frank", 250},
        {merge, "o.txt", 0, "dave", 300},     {c1, "f.txt", 0, "<null>", 0},
        {c3, "missing.txt", -1, "<null>", 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(&c - cases));
        char *modifier = nullptr;
        gint64 mtime = -5;
        EXPECT_EQ(get_file_modifier_mtime(REPO, REPO, 0, c.head.c_str(), c.path, &modifier, &mtime),
                  c.ret);
        EXPECT_EQ(take(modifier), c.modifier);
        EXPECT_EQ(mtime, c.mtime);
    }
}

/* The id of a commit does not cover its parents, so a server can send a
 * commit that names itself (or a later commit) as its parent. The walk back
 * must end instead of going round forever. */
TEST_F(HistoryTest, Version0ModifierWalkEndsOnACycleOfParents)
{
    std::string v1 = file(0, "v1");
    std::string root = dir_of(0, {nimb_dirent_new(0, v1.c_str(), 0100644, "f.txt", 0, nullptr, 0)});
    NimbCommit *c = nimb_commit_new(nullptr, REPO, root.c_str(), "eve", CREATOR, "loop", 300);
    // Possible because the id is fixed at creation, before the parent is set.
    c->parent_id = g_strdup(c->commit_id);
    c->version = 0;
    ASSERT_EQ(nimb_commit_manager_add_commit(session->commit_mgr, c), 0);
    std::string self = c->commit_id;
    nimb_commit_unref(c);

    /* A two-commit ring: a -> b -> a. */
    NimbCommit *a = nimb_commit_new(nullptr, REPO, root.c_str(), "ann", CREATOR, "a", 400);
    NimbCommit *b = nimb_commit_new(nullptr, REPO, root.c_str(), "ben", CREATOR, "b", 500);
    // Each commit gets its own copy of the other's id, since both are released separately.
    a->parent_id = g_strdup(b->commit_id);
    b->parent_id = g_strdup(a->commit_id);
    ASSERT_EQ(nimb_commit_manager_add_commit(session->commit_mgr, a), 0);
    ASSERT_EQ(nimb_commit_manager_add_commit(session->commit_mgr, b), 0);
    std::string ring_head = b->commit_id;
    nimb_commit_unref(a);
    nimb_commit_unref(b);

    for (const std::string &head : {self, ring_head}) {
        SCOPED_TRACE(head);
        char *modifier = nullptr;
        gint64 mtime = 0;
        EXPECT_EQ(get_file_modifier_mtime(REPO, REPO, 0, head.c_str(), "f.txt", &modifier, &mtime),
                  0);
        // The commits of a ring hold the same tree, so none of them introduced the file. The test
        // asks for an end and some answer, not for a certain name.
        EXPECT_NE(take(modifier), "<null>");
        EXPECT_NE(mtime, 0);
    }
}

TEST_F(HistoryTest, CompareCommitsAndMergeBases)
{
    // The trees are empty throughout because only the parents matter here. b and c fork from a, d
    // and e both merge them in opposite order, and b2 continues b.
    std::string root = EMPTY_SHA1;
    std::string a = commit(1, root, "u", 100, nullptr);
    std::string b = commit(1, root, "u", 200, a.c_str());
    std::string c = commit(1, root, "u", 300, a.c_str());
    std::string d = commit(1, root, "u", 400, b.c_str(), c.c_str());
    std::string e = commit(1, root, "u", 500, c.c_str(), b.c_str());
    std::string b2 = commit(1, root, "u", 600, b.c_str());

    // 0 means equal or that the first is an ancestor of the second, 1 that the first is ahead, and
    // 2 that they have diverged or that one cannot be found.
    EXPECT_EQ(vc_compare_commits(REPO, 1, b.c_str(), b.c_str()), 0);
    EXPECT_EQ(vc_compare_commits(REPO, 1, a.c_str(), b2.c_str()), 0);
    EXPECT_EQ(vc_compare_commits(REPO, 1, b2.c_str(), a.c_str()), 1);
    EXPECT_EQ(vc_compare_commits(REPO, 1, b.c_str(), c.c_str()), 2);
    EXPECT_EQ(vc_compare_commits(REPO, 1, b.c_str(), CREATOR), 2);
    // The first commit is the new head: moving to it is a fast forward when the second is its
    // ancestor.
    EXPECT_TRUE(is_fast_forward(REPO, 1, b2.c_str(), a.c_str()));
    EXPECT_FALSE(is_fast_forward(REPO, 1, a.c_str(), b2.c_str()));
    EXPECT_FALSE(is_fast_forward(REPO, 1, b.c_str(), c.c_str()));

    struct {
        const std::string &x, &y, &base;
    } cases[] = {
        {b, c, a},  /* fork point */
        {b2, d, b}, /* d merged b */
        {d, e, a},  /* criss-cross: bases b and c are independent, their own base is a */
    };
    for (auto &cs : cases) {
        NimbCommit *x = load(cs.x), *y = load(cs.y);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        // The base comes with a reference of its own, released below apart from those of x and y.
        NimbCommit *base = get_merge_base(x, y);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(std::string(base->commit_id), cs.base);
        nimb_commit_unref(base);
        nimb_commit_unref(x);
        nimb_commit_unref(y);
    }

    /* A candidate that is an ancestor of another candidate is dropped: y's
     * parents are p and p's own parent a, both ancestors of x. */
    std::string p = commit(1, root, "u", 700, a.c_str());
    std::string x_id = commit(1, root, "u", 800, p.c_str());
    std::string y_id = commit(1, root, "u", 900, p.c_str(), a.c_str());
    NimbCommit *x = load(x_id), *y = load(y_id);
    NimbCommit *base = get_merge_base(x, y);
    ASSERT_NE(base, nullptr);
    // a is a common ancestor too, but starting from it would count the changes made in p as new on
    // both sides.
    EXPECT_EQ(std::string(base->commit_id), p);
    nimb_commit_unref(base);
    nimb_commit_unref(x);
    nimb_commit_unref(y);
}
