/* Ignore rules on real folders: name rules, temporary-file patterns on and
 * off, the ignore file, Windows-incompatible names and office lock files. */
#include "repo-ignore.h"
#include "index/index.h"
#include "repo-index.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "session-fixture.h"

#include <glib/gstdio.h>

#include <string>
#include <vector>

using testsupport::write_file;

namespace
{

// Gives each test an opened session and an empty folder "lib" that stands for the top of a
// library. lib() and at() build paths without touching the disk; mkdirs() creates the folder.
class IgnoreTest : public SessionTest
{
protected:
    // should_ignore() takes no session argument, yet its answer changes with a setting on
    // session_. The global must therefore point at this fixture's session before a test calls any
    // rule.
    void SetUp() override
    {
        // A fatal failure here ends SetUp(), and googletest then skips the test body, so no test
        // runs with a null session.
        ASSERT_NE(open(), nullptr);
        nimbrel = session_;
        g_mkdir_with_parents(lib().c_str(), 0755);
    }
    std::string lib() const { return tmp_.sub("lib"); }
    std::string at(const std::string &rel) const { return lib() + "/" + rel; }
    // Missing parents are created too, and an existing folder is no error, so calls may overlap,
    // such as "docs" after "docs/x".
    void mkdirs(const std::string &rel) { g_mkdir_with_parents(at(rel).c_str(), 0755); }
};

} // namespace

TEST_F(IgnoreTest, NameRules)
{
    // One name with the answer expected under each value of the setting. The name is a std::string
    // because two rows are built at run time from a repeated letter.
    struct Case {
        std::string name;
        bool ignored_default; /* sync_extra_temp_file off */
        bool ignored_extra;   /* sync_extra_temp_file on */
    };
    // The four rows that go from true to false are temporary names, which the setting lets
    // through. The other rows must give the same answer twice. The length limit counts 255 as
    // accepted and 256 as refused, and "a.tmpx" shows that ".tmp" must end the name.
    const Case cases[] = {
        {"report.docx~", true, true},
        {"x.sbak", true, true},
        {"#notes#", true, true},
        {"Thumbs.db", true, true},
        {".DS_Store", true, true},
        {"._x", true, true},
        {"~$report.docx", true, false},
        {"a.tmp", true, false},
        {".~lock.a.odt#", true, false},
        {".~x", true, false},
        {"report.docx", false, false},
        {"a.tmpx", false, false},
        {std::string(255, 'n'), false, false},
        {std::string(256, 'n'), true, true},
        {"bad\xff\xfe", true, true},
        {"a/b", true, true},
    };
    for (int extra = 0; extra < 2; extra++) {
        session_->sync_extra_temp_file = extra;
        // Comparing with FALSE turns the gboolean into a bool, so a nonzero result other than 1
        // would still equal the expected true.
        for (const Case &c : cases)
            EXPECT_EQ(should_ignore(NULL, c.name.c_str(), NULL) != FALSE,
                      extra ? c.ignored_extra : c.ignored_default)
                << c.name.substr(0, 40) << " extra=" << extra;
    }
    // Created after the table loop, so that the messages looked for below come from the two calls
    // that follow and not from the same names in the table.
    testsupport::LogCapture log;
    EXPECT_EQ(should_ignore_reason(NULL, std::string(256, 'n').c_str(), NULL), NAME_TOO_LONG);
    EXPECT_EQ(should_ignore_reason(NULL, "bad\xff", NULL), NAME_NOT_UTF8);
    EXPECT_TRUE(log.contains("is too long, skip."));
    EXPECT_TRUE(log.contains("contains non-UTF8 characters, skip."));
    // This check covers less than should_ignore(): "a.tmp" is ignored by the full rules while the
    // setting is off, but it does not count as a hidden file.
    EXPECT_TRUE(nimb_repo_manager_is_ignored_hidden_file(".DS_Store"));
    EXPECT_FALSE(nimb_repo_manager_is_ignored_hidden_file("a.tmp"));
}

/* The name patterns match as GLib's pattern specs do, over names made of the
 * pieces the patterns are made of (and a two-byte character for "?"). */
TEST_F(IgnoreTest, NamePatternsMatchAsGLibPatternSpecsDo)
{
    // The office patterns apply only while this setting is off. With it on, the expected value
    // computed below from both lists would be wrong for names such as "~$a".
    session_->sync_extra_temp_file = FALSE;
    const char *pieces[] = {"~", "#", ".", "$", "a", "\xc3\xa9", "sbak", "tmp",
                            "lock", "_", "Thumbs.db", ".DS_Store", ".~", "~$"};
    // The reference answer: GLib itself matches the name against each pattern of a list that ends
    // with a null pointer.
    auto globs = [](const char *const *patterns, const std::string &name) {
        for (const char *const *p = patterns; *p; p++)
            if (g_pattern_match_simple(*p, name.c_str()))
                return true;
        return false;
    };
    // The empty string is the seed from which longer names grow. With 14 pieces the list has 15
    // entries after one round, 225 after two and 3,375 after three.
    std::vector<std::string> names = {""};
    for (int len = 0; len < 3; len++) {
        std::vector<std::string> longer;
        for (const std::string &n : names)
            for (const char *piece : pieces)
                longer.push_back(n + piece);
        // Shorter names stay in the list, so the next round builds them again as well. The
        // duplicates cost a little time but change no result.
        names.insert(names.end(), longer.begin(), longer.end());
    }
    int ignored = 0;
    for (const std::string &name : names) {
        // The seed is not a file name and is left out of the comparison.
        if (name.empty())
            continue;
        // A hidden name is also an ignored one, so the full rules must match either list while the
        // narrower check must match the first list alone.
        bool hidden = globs(ignore_patterns, name);
        bool expected = hidden || globs(office_temp_ignore_patterns, name);
        ASSERT_EQ(nimb_repo_manager_is_ignored_hidden_file(name.c_str()) != FALSE, hidden) << name;
        ASSERT_EQ(should_ignore(NULL, name.c_str(), NULL) != FALSE, expected) << name;
        // The bool adds 0 or 1. The total guards against a run in which both sides agree merely
        // because no name matches.
        ignored += expected;
    }
    EXPECT_GT(ignored, 100); /* the pieces do make ignored names */
}

TEST_F(IgnoreTest, IgnoreFile)
{
    // Seven lines give five rules: the comment and the empty line drop out. The rules are matched
    // against the path below the library's top folder, not against the bare name.
    write_file(at(NIMB_IGNORE_FILE), "# comment line\n"
                                     "tmp/\n"
                                     "build\n"
                                     "*.bak\n"
                                     "   a.txt  \n"
                                     "\n"
                                     "docs/*.log\n");
    // The folders must exist before the checks, because the answer depends on what is on disk:
    // "build" is not ignored as a folder here but is ignored as a plain file further down.
    mkdirs("tmp/inner");
    mkdirs("sub/tmp");
    mkdirs("build");
    mkdirs("docs/x");
    GList *list = nimb_repo_load_ignore_files(lib().c_str());
    ASSERT_EQ(g_list_length(list), 5u);

    struct Case {
        const char *parent; /* relative folder, "" for the top */
        const char *name;
        bool ignored;
    };
    const Case cases[] = {
        {"", "tmp", true}, /* folder tmp and below */
        {"tmp", "inner", true},
        {"tmp/inner", "f", true},
        {"", "build", false}, /* "build" without "/" misses the folder */
        {"", "# comment line", false},
        {"", "a.txt", true}, /* spaces around the line are trimmed */
        {"sub", "a.txt", false},
        {"sub", "x.bak", true},
        {"docs/x", "y.bak", true}, /* "*" crosses "/" */
        {"docs/x", "deep.log", true},
        {"", "top.log", false},
        {"sub", "tmp", false},
    };
    for (const Case &c : cases) {
        // at("") would end in a slash, so the top folder is passed as lib() itself.
        std::string parent = *c.parent ? at(c.parent) : lib();
        EXPECT_EQ(should_ignore(parent.c_str(), c.name, list) != FALSE, c.ignored)
            << c.parent << "/" << c.name;
    }
    write_file(at("tmpfile"), "x");
    /* The plain file "tmp" would be ignored by "tmp" but not by "tmp/". */
    EXPECT_FALSE(nimb_repo_check_ignore_file(list, at("tmpfile").c_str()));
    // This call takes a relative path and judges its parts too: in "ok/.DS_Store/x" neither "ok"
    // nor "x" fits a rule, but the part between them does.
    EXPECT_TRUE(check_full_path_ignore(lib().c_str(), "tmp/inner", list));
    EXPECT_TRUE(check_full_path_ignore(lib().c_str(), "ok/.DS_Store/x", list));
    EXPECT_FALSE(check_full_path_ignore(lib().c_str(), "docs/x", list));
    nimb_repo_free_ignore_files(list);

    /* A file named build is ignored by the line "build". */
    g_rmdir(at("build").c_str());
    // The folder had to be removed first, since a file cannot be created under a name that a
    // folder holds.
    write_file(at("build"), "x");
    list = nimb_repo_load_ignore_files(lib().c_str());
    EXPECT_TRUE(should_ignore(lib().c_str(), "build", list));
    nimb_repo_free_ignore_files(list);
}

TEST_F(IgnoreTest, IgnoreFileLinesNotUtf8AreSkipped)
{
    /* Anyone sharing the library can write this file; GLib's pattern
     * compiler aborts the process on text that is not UTF-8. */
    write_file(at(NIMB_IGNORE_FILE), "*.bak\n"
                                     "\xff\xfe*\n"
                                     "x\xc3(\n"
                                     "*.log\n");
    testsupport::LogCapture log;
    GList *list = nimb_repo_load_ignore_files(lib().c_str());
    // Two of the four lines are dropped, yet the message below is expected once, so it is given
    // per load and not per line.
    EXPECT_EQ(g_list_length(list), 2u);
    EXPECT_EQ(log.count("that are not valid UTF-8"), 1);
    EXPECT_TRUE(should_ignore(lib().c_str(), "a.bak", list));
    EXPECT_TRUE(should_ignore(lib().c_str(), "a.log", list));
    // "x(" is what the third line would be with its stray byte taken out. It must not match, which
    // shows that the line is dropped whole and not repaired.
    EXPECT_FALSE(should_ignore(lib().c_str(), "x(", list));
    nimb_repo_free_ignore_files(list);
}

/* Folder names on disk are bytes, not text, and the ignore file is synced
 * from other users. A line whose fixed tail is longer than its head makes
 * GLib's matcher reverse the path, which runs off the end of a cut UTF-8
 * sequence: such paths are ignored before any pattern sees them. */
TEST_F(IgnoreTest, PathsNotUtf8AreIgnoredWithoutReachingThePatterns)
{
    // The tail is 4,032 letters long, which gives rules of 4,033 and 4,034 bytes with a
    // one-character head. Both still load, as the count of three below confirms.
    std::string tail(4096 - 64, 't');
    write_file(at(NIMB_IGNORE_FILE), "*" + tail + "\n?" + tail + "x\n*.log\n");
    // The byte 0xE9 opens a three-byte UTF-8 sequence. Nothing valid follows it here, whether the
    // name ends or a slash comes next.
    const std::string bad = "bad\xe9";
    mkdirs(bad + "/inner" + "\xc3");
    write_file(at(bad + "/a.txt"), "a");
    GList *list = nimb_repo_load_ignore_files(lib().c_str());
    ASSERT_EQ(g_list_length(list), 3u);

    const std::string folder = at(bad);
    // The same folder goes through each way into the rules: a full path, a parent with a name, and
    // a path relative to the library.
    EXPECT_TRUE(nimb_repo_check_ignore_file(list, folder.c_str()));
    EXPECT_TRUE(nimb_repo_check_ignore_file(list, (folder + "/a.txt").c_str()));
    EXPECT_TRUE(should_ignore(folder.c_str(), "a.txt", list));
    EXPECT_TRUE(should_ignore(lib().c_str(), bad.c_str(), list));
    EXPECT_TRUE(check_full_path_ignore(lib().c_str(), (bad + "/a.txt").c_str(), list));
    /* Text paths still meet the patterns. */
    EXPECT_TRUE(should_ignore(lib().c_str(), "x.log", list));
    // "a.txt" was ignored inside the badly named folder and is kept here, so the folder's bytes
    // decided the earlier answer and not the file name.
    EXPECT_FALSE(should_ignore(lib().c_str(), "a.txt", list));

    /* The active-path walk goes into folders it already ignores and asks the
     * rules about every name inside them. */
    RepoRef repo(nimb_repo_new("1b671a64-40d5-491e-99b0-da01ff1f3341", "lib", NULL));
    repo->worktree = g_strdup(lib().c_str());
    IndexState istate = {};
    // The first walk starts at the top. The second starts inside the bad folder with the last
    // argument TRUE, as for a folder already ignored. Nothing is compared: the test passes if both
    // walks return.
    update_active_path_recursive(repo.get(), "", &istate, list, FALSE);
    update_active_path_recursive(repo.get(), bad.c_str(), &istate, list, TRUE);
    discard_index(&istate);
    nimb_repo_free_ignore_files(list);
}

TEST_F(IgnoreTest, IgnoreFileAbsentOrFolder)
{
    EXPECT_EQ(nimb_repo_load_ignore_files(lib().c_str()), nullptr);
    // A folder that bears the ignore file's name has no lines to read. The result is NULL as for a
    // missing file, which GLib treats as an empty list.
    mkdirs(NIMB_IGNORE_FILE);
    EXPECT_EQ(nimb_repo_load_ignore_files(lib().c_str()), nullptr);
}

TEST_F(IgnoreTest, WindowsNamesAndOfficeSaves)
{
    // Each part of the path counts: "dir./x" fails for the dot that ends its first part, although
    // "x" alone would pass.
    const std::pair<const char *, bool> cases[] = {
        {"a:b", true},   {"dir/trail ", true}, {"dir./x", true},       {"q?", true},
        {"pipe|", true}, {"tab\tname", true},  {"ok name.txt", false}, {"dir/ok", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check_path_ignore_on_windows(c.first) != FALSE, c.second) << c.first;
    EXPECT_TRUE(is_nimbrel_backup_file("a/b.sbak"));
    EXPECT_FALSE(is_nimbrel_backup_file("a/b.sbak2"));
    // True needs a first name without ".xlsx" and a second with it. Two ".xlsx" names, or two
    // names without it, give false.
    EXPECT_TRUE(ignore_xlsx_update("a/TMP123", "a/book.xlsx"));
    EXPECT_FALSE(ignore_xlsx_update("a/old.xlsx", "a/book.xlsx"));
    EXPECT_FALSE(ignore_xlsx_update("a/x", "a/y"));
}

TEST_F(IgnoreTest, OfficeLockFiles)
{
    mkdirs("docs");
    // "~$port.docx" is "report.docx" with its first two letters replaced, the short form of a lock
    // name. "~$gone.docx" fits no document under either form.
    write_file(at("docs/report.docx"), "doc");
    write_file(at("docs/~$report.docx"), "lock");
    write_file(at("docs/~$port.docx"), "lock");
    write_file(at("docs/~$gone.docx"), "lock");
    write_file(at("top.xlsx"), "x");

    // On success the call hands over a string that the caller frees. Resetting the pointer before
    // each call shows that the three failing calls leave it null.
    char *office = nullptr;
    EXPECT_TRUE(is_office_lock_file(lib().c_str(), "docs/~$report.docx", &office));
    EXPECT_STREQ(office, "docs/report.docx");
    g_free(office);
    office = nullptr;
    EXPECT_TRUE(is_office_lock_file(lib().c_str(), "docs/~$port.docx", &office));
    EXPECT_STREQ(office, "docs/report.docx");
    g_free(office);
    office = nullptr;
    EXPECT_FALSE(is_office_lock_file(lib().c_str(), "docs/~$gone.docx", &office));
    EXPECT_FALSE(is_office_lock_file(lib().c_str(), "docs/report.docx", &office));
    EXPECT_FALSE(is_office_lock_file(lib().c_str(), "nodir/~$x.docx", &office));
    EXPECT_EQ(office, nullptr);

    // The reverse question: given the document, is there a lock file beside it? "top.xlsx" has
    // none until the short form is written below.
    EXPECT_TRUE(do_check_file_locked("docs/report.docx", lib().c_str(), FALSE));
    EXPECT_FALSE(do_check_file_locked("top.xlsx", lib().c_str(), FALSE));
    write_file(at("~$p.xlsx"), "lock"); /* shortened: "to" replaced by "~$" */
    EXPECT_TRUE(do_check_file_locked("top.xlsx", lib().c_str(), FALSE));
    write_file(at("~$notes.txt"), "lock");
    write_file(at("notes.txt"), "x");
    // A "~$" file next to a text file is not a lock, because the type of the document counts as
    // well.
    EXPECT_FALSE(do_check_file_locked("notes.txt", lib().c_str(), FALSE));
}

TEST(FolderPermLookup, DeepestEntryInStoredOrderWins)
{
    // The first entry that covers the path wins, so the list order matters: with "/" in front, it
    // would answer for "/docs/x" too.
    GList *perms = NULL;
    /* Stored in descending path order, as the repository manager keeps them. */
    for (auto p : {std::make_pair("/docs/private", "r"), std::make_pair("/docs", "rw"),
                   std::make_pair("/", "r")})
        perms = g_list_append(perms, folder_perm_new(p.first, p.second));
    // "/docs/privateer" gets "rw" from "/docs": an entry covers itself and what lies below it, not
    // longer names that merely begin alike.
    const std::pair<const char *, const char *> cases[] = {
        {"/docs/private/a.txt", "r"},
        {"/docs/private", "r"},
        {"/docs/privateer", "rw"},
        {"/docs/x", "rw"},
        {"/other", "r"},
        {"/", "r"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(lookup_folder_perm(perms, c.first), c.second) << c.first;
    // Without an entry for "/" a path can be left uncovered, and the result is then null. "/doc"
    // also shows that an entry does not cover a shorter name.
    GList *sub = g_list_append(NULL, folder_perm_new("/docs", "rw"));
    EXPECT_EQ(lookup_folder_perm(sub, "/doc"), nullptr);
    g_list_free_full(sub, (GDestroyNotify) folder_perm_free);
    g_list_free_full(perms, (GDestroyNotify) folder_perm_free);
}
