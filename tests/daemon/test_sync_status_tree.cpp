/* Trees of syncing and synced paths. */
#include "filelock-mgr.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "session-fixture.h"
#include "sync-status-tree.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The type bits tell the two apart: 040755 & 0xF000 is 0x4000, the folder type, while 0100644
// gives 0x8000.
const int DIR_MODE = 040755;
const int FILE_MODE = 0100644;

// Owns one tree until the end of the test. A copy would free the same tree twice, so use it in
// place.
struct Tree {
    SyncStatusTree *t = sync_status_tree_new();
    ~Tree() { sync_status_tree_free(t); }
    bool has(const char *p) { return sync_status_tree_exists(t, p); }
};

TEST(SyncStatusTree, FoldersExistWhilePathsBelowThem)
{
    Tree tree;
    // The mode speaks for the last component only; "a", "a/b" and "a/b/c" come into being as
    // folders on the way to "d".
    sync_status_tree_add(tree.t, "a/b/c/d", FILE_MODE);
    EXPECT_TRUE(tree.has("a"));
    EXPECT_TRUE(tree.has("a/b"));
    EXPECT_TRUE(tree.has("a/b/c/d"));
    EXPECT_FALSE(tree.has("a/b/c/d/e")); /* below a file */
    EXPECT_FALSE(tree.has("a/x"));
    EXPECT_FALSE(tree.has(""));

    // With "e" as a second entry in "a/b", deleting "a/b/c/d" takes "a/b/c" with it but stops at
    // "a/b", which is not empty.
    sync_status_tree_add(tree.t, "a/b/e", FILE_MODE);
    sync_status_tree_del(tree.t, "a/b/c/d");
    EXPECT_FALSE(tree.has("a/b/c")); /* emptied folders go */
    EXPECT_TRUE(tree.has("a/b"));
    sync_status_tree_del(tree.t, "a/b/e");
    for (const char *gone : {"a", "a/b", "a/b/e", "a/b/c/d"})
        EXPECT_FALSE(tree.has(gone)) << gone;
    /* Emptied, the tree takes paths as a new one does. */
    sync_status_tree_add(tree.t, "a", FILE_MODE);
    EXPECT_TRUE(tree.has("a"));
    EXPECT_FALSE(tree.has("a/b"));
}

TEST(SyncStatusTree, FolderPathsAndExistingEntries)
{
    Tree tree;
    // A folder reported by itself exists with nothing below it.
    sync_status_tree_add(tree.t, "dir", DIR_MODE);
    EXPECT_TRUE(tree.has("dir"));
    sync_status_tree_add(tree.t, "dir/f", FILE_MODE);
    /* A folder with something below it stays. */
    sync_status_tree_del(tree.t, "dir");
    EXPECT_TRUE(tree.has("dir/f"));

    /* An existing file entry is never turned into a folder. */
    sync_status_tree_add(tree.t, "file", FILE_MODE);
    // The walk meets "file" as a file before its last component and ends there, so nothing is
    // added.
    sync_status_tree_add(tree.t, "file/sub", FILE_MODE);
    EXPECT_FALSE(tree.has("file/sub"));
    EXPECT_TRUE(tree.has("file"));
    sync_status_tree_del(tree.t, "missing/x");
    EXPECT_TRUE(tree.has("file"));
}

class ActivePathsTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(open_prepared(), nullptr);
        // The library must be in the manager before the first report, because reports for an
        // unknown library leave no record.
        RepoRef repo(nimb_repo_new(REPO, "lib", ""));
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, repo.get()), 0);
        table = active_paths_new(session_);
    }
    void TearDown() override
    {
        // The table was made from the session, so it is freed before the base class tears down.
        active_paths_free(table);
        SessionTest::TearDown();
    }
    // The same path can be asked for as a file or as a folder. Only the folder question falls back
    // to the trees when the path has no status of its own.
    PathSyncStatus file(const char *p) { return active_paths_lookup(table, REPO, p, FALSE); }
    PathSyncStatus dir(const char *p) { return active_paths_lookup(table, REPO, p, TRUE); }

    const char *REPO = "0b2a6a4c-1f2e-4c3d-9e8f-0123456789ab";
    ActivePaths *table = nullptr;
};

TEST_F(ActivePathsTest, FolderStatusFollowsWhatLiesBelow)
{
    // Folder "a" now lies in both trees, through "x" in the syncing one and "y" in the synced one;
    // syncing wins.
    active_paths_update(table, REPO, "a/x", FILE_MODE, SYNC_STATUS_SYNCING);
    active_paths_update(table, REPO, "a/y", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(dir("a"), SYNC_STATUS_SYNCING);
    EXPECT_EQ(file("a"), SYNC_STATUS_NONE);
    // The new status moves "a/x" from one tree to the other. That empties "a" in the syncing tree,
    // so the folder turns to synced.
    active_paths_update(table, REPO, "a/x", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(dir("a"), SYNC_STATUS_SYNCED);
    EXPECT_EQ(file("a/x"), SYNC_STATUS_SYNCED);

    active_paths_update(table, REPO, "a/b/c/d", FILE_MODE, SYNC_STATUS_ERROR);
    EXPECT_EQ(dir("a/b"), SYNC_STATUS_NONE); /* errors are not in the trees */
    EXPECT_EQ(file("a/b/c/d"), SYNC_STATUS_ERROR);

    // The error on "a/b/c/d" is still recorded, but as it is in neither tree, "a" has nothing left
    // to take a status from.
    active_paths_delete(table, REPO, "a/x");
    active_paths_delete(table, REPO, "a/y");
    EXPECT_EQ(dir("a"), SYNC_STATUS_NONE);

    {
        testsupport::LogCapture log;
        // 0 and 9 lie outside the valid statuses. Both are refused with a log line, and "z" stays
        // unrecorded.
        active_paths_update(table, REPO, "z", FILE_MODE, 0);
        active_paths_update(table, REPO, "z", FILE_MODE, 9);
        active_paths_update(table, NULL, "z", FILE_MODE, SYNC_STATUS_SYNCED);
        EXPECT_EQ(log.count("BUG: invalid sync status"), 2);
        EXPECT_TRUE(log.contains("BUG: empty repo_id or path."));
    }
    EXPECT_EQ(file("z"), SYNC_STATUS_NONE);

    /* Unknown libraries get no record. */
    const char *other = "1c3b7b5d-2a3f-4d4e-8f9a-123456789abc";
    active_paths_update(table, other, "f", FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(active_paths_lookup(table, other, "f", FALSE), SYNC_STATUS_NONE);

    // Dropping the library's record also drops statuses kept outside the trees, such as this
    // error.
    active_paths_remove_info(table, REPO);
    EXPECT_EQ(file("a/b/c/d"), SYNC_STATUS_NONE);
}

/* The table as the statuses and trees are described: a map of path texts
 * and two trees of named entries, walked component by component. */
class PlainModel
{
public:
    // The path leaves the tree of its old status before it enters that of the new one. Statuses
    // other than syncing and synced live in the map alone.
    void update(const std::string &path, int mode, int status)
    {
        auto it = paths_.find(path);
        if (it != paths_.end()) {
            // A repeated status changes nothing, not even the kind of entry: "a" reported synced
            // as a file and then synced as a folder remains a file in the tree.
            if (it->second == status)
                return;
            if (it->second == SYNC_STATUS_SYNCING)
                del(trees_[0], path);
            else if (it->second == SYNC_STATUS_SYNCED)
                del(trees_[1], path);
        }
        // The map keeps the spelling as given, while the trees split it. "a/b" and "a//b" are
        // therefore two map entries that share one tree entry.
        paths_[path] = status;
        if (status == SYNC_STATUS_SYNCING)
            add(trees_[0], path, mode);
        else if (status == SYNC_STATUS_SYNCED)
            add(trees_[1], path, mode);
    }
    // Clears both trees whatever the old status was, even for a path never reported. Removing
    // "a//b" thus takes the tree entry of "a/b" too, though the map still lists "a/b"; the real
    // table has to behave the same way.
    void remove(const std::string &path)
    {
        paths_.erase(path);
        del(trees_[0], path);
        del(trees_[1], path);
    }
    // A status reported for the path itself comes first. Only then does a folder question look at
    // the trees, syncing before synced, so one syncing file below outweighs any number of synced
    // ones.
    int lookup(const std::string &path, bool is_dir) const
    {
        auto it = paths_.find(path);
        if (it != paths_.end())
            return it->second;
        if (!is_dir)
            return SYNC_STATUS_NONE;
        if (exists(trees_[0], path))
            return SYNC_STATUS_SYNCING;
        return exists(trees_[1], path) ? SYNC_STATUS_SYNCED : SYNC_STATUS_NONE;
    }
    const std::map<std::string, int> &paths() const { return paths_; }

private:
    struct Dir;
    struct Ent {
        // Null marks a file. A folder has a Dir here even when that Dir is empty.
        std::unique_ptr<Dir> sub; /* folders only */
    };
    struct Dir {
        std::map<std::string, Ent> ents;
    };

    // Drops empty components: "b//c/" gives "b" and "c", "/a" gives "a", and "" gives an empty
    // list.
    static std::vector<std::string> split(const std::string &path)
    {
        std::vector<std::string> out;
        size_t start = 0;
        // After a trailing slash start equals the size, and one more round finds an empty piece,
        // which is skipped.
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            if (end > start)
                out.push_back(path.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
    // Walks down from the root and creates missing folders. An empty path has no components and
    // adds nothing.
    static void add(Dir &root, const std::string &path, int mode)
    {
        Dir *dir = &root;
        std::vector<std::string> comps = split(path);
        for (size_t i = 0; i < comps.size(); i++) {
            bool last = i + 1 == comps.size();
            auto it = dir->ents.find(comps[i]);
            if (it != dir->ents.end()) {
                // Two cases end here: a file stands where a folder is needed, or the full path is
                // already present and keeps its kind.
                if (!it->second.sub || last)
                    return;
            } else {
                Ent ent;
                // Components before the last are folders whatever the mode says.
                if (!last || (mode & 0xF000) == 0x4000)
                    ent.sub = std::make_unique<Dir>();
                it = dir->ents.emplace(comps[i], std::move(ent)).first;
                if (last)
                    return;
            }
            // sub is set here: an existing file has returned above, and a new entry that is not
            // the last was made a folder.
            dir = it->second.sub.get();
        }
    }
    // Goes down to the last component first and removes emptied folders on the way back. The
    // recursion erases only in the map below, so the iterator held at this level stays valid.
    static void del_below(Dir &dir, const std::vector<std::string> &comps, size_t i)
    {
        auto it = dir.ents.find(comps[i]);
        if (it == dir.ents.end())
            return;
        bool last = i + 1 == comps.size();
        if (it->second.sub) {
            if (!last)
                del_below(*it->second.sub, comps, i + 1);
            // Also reached when nothing was found below: deleting "a/x" while "a" is an empty
            // folder removes "a". A folder that still has entries stays, even if it was the path
            // to delete.
            if (it->second.sub->ents.empty())
                dir.ents.erase(it);
        } else if (last) {
            // If components remain after a file, the path does not exist and the file is kept.
            dir.ents.erase(it);
        }
    }
    static void del(Dir &root, const std::string &path)
    {
        std::vector<std::string> comps = split(path);
        // del_below reads comps[i] at once, so an empty list must not reach it.
        if (!comps.empty())
            del_below(root, comps, 0);
    }
    static bool exists(const Dir &root, const std::string &path)
    {
        std::vector<std::string> comps = split(path);
        const Dir *dir = &root;
        for (size_t i = 0; i < comps.size(); i++) {
            bool last = i + 1 == comps.size();
            auto it = dir->ents.find(comps[i]);
            if (it == dir->ents.end())
                return false;
            // A file or the last component ends the walk, and the path exists only if it was the
            // last: with "a/b" a file, "a/b/c" is not found.
            if (!it->second.sub || last)
                return last;
            dir = it->second.sub.get();
        }
        // Only an empty path gets here, so the root itself never counts as existing.
        return false;
    }

    std::map<std::string, int> paths_;
    // Index 0 holds syncing paths, index 1 synced ones.
    Dir trees_[2];
};

// Flattens the JSON into path and status word. Paths of different libraries would fall together,
// which is no matter with the one library of this fixture.
std::map<std::string, std::string> listed_paths(ActivePaths *table)
{
    std::map<std::string, std::string> out;
    char *text = active_paths_list_json(table);
    json_t *array = json_loads(text, 0, NULL);
    // json_loads builds its own values, so the text can go before the array is read.
    g_free(text);
    size_t i, j;
    json_t *repo, *entry;
    json_array_foreach(array, i, repo)
    {
        json_array_foreach(json_object_get(repo, "paths"), j, entry)
        {
            out[json_string_value(json_object_get(entry, "path"))] =
                json_string_value(json_object_get(entry, "status"));
        }
    }
    // The strings read above belong to the array; they were copied into the map before this
    // release.
    json_decref(array);
    return out;
}

/* Random reports and removals (fixed seed) over paths that share folders,
 * odd spellings among them, give what the plain description gives, and so
 * do a few thousand paths coming and going in one folder. */
TEST_F(ActivePathsTest, MatchesThePlainDescriptionOverManyChanges)
{
    const std::string long_name(600, 'n'); /* a node too large for the pooled sizes */
    std::vector<std::string> universe = {"",        "/a", "a/", "a//b", "b//c/", long_name,
                                         long_name + "/a"};
    // Names on up to three levels give 3 + 9 + 27 = 39 paths, 46 with the odd ones above. Short
    // ones such as "a" get reported as files and also serve as folders for longer ones, which
    // makes the two kinds collide.
    const char *names[] = {"a", "b", "c"};
    for (const char *x : names) {
        universe.push_back(x);
        for (const char *y : names) {
            universe.push_back(std::string(x) + "/" + y);
            for (const char *z : names)
                universe.push_back(std::string(x) + "/" + y + "/" + z);
        }
    }
    PlainModel model;
    GRand *rng = g_rand_new_with_seed(40);
    // Asks for every path both as a file and as a folder, reported or not, so a side effect on
    // some other path shows at the step that caused it.
    auto check = [&](int step) {
        for (const std::string &p : universe) {
            for (bool is_dir : {false, true}) {
                ASSERT_EQ((int) active_paths_lookup(table, REPO, p.c_str(), is_dir),
                          model.lookup(p, is_dir))
                    << "step " << step << " path '" << p << "'" << (is_dir ? " as folder" : "");
            }
        }
    };
    for (int step = 0; step < 3000; step++) {
        const std::string &p = universe[g_rand_int_range(rng, 0, (int) universe.size())];
        // Draws 0 to 5 report and 6 to 9 remove, so the table fills up yet keeps losing entries.
        if (g_rand_int_range(rng, 0, 10) < 6) {
            int mode = g_rand_boolean(rng) ? DIR_MODE : FILE_MODE;
            // The upper bound is exclusive, hence the + 1 to include synced.
            int status = g_rand_int_range(rng, SYNC_STATUS_SYNCING, SYNC_STATUS_SYNCED + 1);
            active_paths_update(table, REPO, p.c_str(), mode, status);
            model.update(p, mode, status);
        } else {
            active_paths_delete(table, REPO, p.c_str());
            model.remove(p);
        }
        check(step);
        // A failed ASSERT inside the lambda only leaves the lambda, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            break;
    }
    // The number counts reported paths, not the folders that the trees made for them.
    EXPECT_EQ(active_paths_number(table), model.paths().size());
    std::map<std::string, std::string> expected;
    for (const auto &p : model.paths())
        expected[p.first] = path_sync_status_to_str(p.second);
    EXPECT_EQ(listed_paths(table), expected);

    /* Many paths: the library's table grows and shrinks again. */
    std::vector<std::string> many;
    // "big" is not among the random names, so these paths start without any status.
    for (int i = 0; i < 5000; i++)
        many.push_back("big/f" + std::to_string(i));
    for (const std::string &p : many)
        active_paths_update(table, REPO, p.c_str(), FILE_MODE, SYNC_STATUS_SYNCED);
    EXPECT_EQ(dir("big"), SYNC_STATUS_SYNCED);
    // Shuffles from the end, swapping each place with one at or before it, so the deletions follow
    // no order of insertion.
    for (int i = (int) many.size() - 1; i > 0; i--)
        std::swap(many[i], many[g_rand_int_range(rng, 0, i + 1)]);
    // Leaves the last path in place: one file is enough to keep "big" synced.
    for (size_t i = 0; i + 1 < many.size(); i++) {
        active_paths_delete(table, REPO, many[i].c_str());
        // A sample, at i = 0, 499, 998 and so on, checks that the path just deleted is gone and
        // the next one to go is still there.
        if (i % 499 == 0) {
            EXPECT_EQ(file(many[i].c_str()), SYNC_STATUS_NONE);
            EXPECT_EQ(file(many[i + 1].c_str()), SYNC_STATUS_SYNCED) << many[i + 1];
        }
    }
    EXPECT_EQ(dir("big"), SYNC_STATUS_SYNCED);
    active_paths_delete(table, REPO, many.back().c_str());
    EXPECT_EQ(dir("big"), SYNC_STATUS_NONE);
    // Back at the model's count, so none of the 5000 paths was left behind.
    EXPECT_EQ(active_paths_number(table), model.paths().size());
    g_rand_free(rng);
}

/* The word the client gets for paths in every state, and for the root. */
class StatusWordTest : public ActivePathsTest
{
protected:
    std::string word(const char *path, bool is_dir, const PathSyncFacts &f)
    {
        char *w = active_paths_get_status_word(table, REPO, path, is_dir, &f);
        // A NULL result becomes a text of its own, so that it cannot pass for the word "none".
        std::string out = w ? w : "<null>";
        g_free(w);
        return out;
    }
    // No error, automatic syncing on, no task at work and the server head known: the root then
    // reads "synced".
    PathSyncFacts idle{FALSE, TRUE, FALSE, FALSE, TRUE};
};

TEST_F(StatusWordTest, PathsInEachState)
{
    // Permission paths begin with a slash, reported paths do not. "/ro" covers "ro" and what lies
    // below it.
    FolderPerm ro = {(char *) "/ro", (char *) "r"};
    ASSERT_EQ(
        nimb_repo_manager_update_folder_perm(session_->repo_mgr, REPO, FOLDER_PERM_TYPE_USER, &ro),
        0);
    // The last argument tells whose lock it is: 0 gives "locked", 1 gives "locked_by_me".
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, REPO, "theirs", 0);
    nimb_filelock_manager_mark_file_locked(session_->filelock_mgr, REPO, "mine", 1);

    // "ro/f", "theirs" and "mine" are reported as synced, so the other words expected for them
    // below come from the permission and the locks, which outrank that report.
    struct Reported {
        const char *path;
        int mode, status;
    } reported[] = {
        {"busy/f", FILE_MODE, SYNC_STATUS_SYNCING},  {"done/f", FILE_MODE, SYNC_STATUS_SYNCED},
        {"bad", FILE_MODE, SYNC_STATUS_ERROR},       {"skip", DIR_MODE, SYNC_STATUS_IGNORED},
        {"ro/f", FILE_MODE, SYNC_STATUS_SYNCED},     {"theirs", FILE_MODE, SYNC_STATUS_SYNCED},
        {"mine", FILE_MODE, SYNC_STATUS_SYNCED},     {"deep/b/c/d", FILE_MODE, SYNC_STATUS_SYNCED},
        {"mixed/x", FILE_MODE, SYNC_STATUS_SYNCING}, {"mixed/y", FILE_MODE, SYNC_STATUS_SYNCED},
    };
    for (const auto &r : reported)
        active_paths_update(table, REPO, r.path, r.mode, r.status);

    struct Case {
        const char *path;
        bool is_dir;
        const char *word;
    } cases[] = {
        {"busy/f", false, "syncing"},    {"busy", true, "syncing"},  {"done/f", false, "synced"},
        {"done", true, "synced"},        {"bad", false, "error"},    {"skip", true, "ignored"},
        {"ro/f", false, "readonly"},     {"ro", true, "readonly"},   {"theirs", false, "locked"},
        {"mine", false, "locked_by_me"}, {"deep/b", true, "synced"}, {"deep/b", false, "none"},
        {"mixed", true, "syncing"},      {"unknown", false, "none"}, {"unknown", true, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(word(c.path, c.is_dir, idle), c.word) << c.path << (c.is_dir ? "/" : "");

    /* A latched error hides every path's status and shows on the root. */
    PathSyncFacts latched = idle;
    // Only this fact differs from idle, under which "done/f" was "synced" just above.
    latched.error_latched = TRUE;
    EXPECT_EQ(word("done/f", false, latched), "none");
    EXPECT_EQ(word("", true, latched), "error");

    testsupport::LogCapture log;
    EXPECT_EQ(word(nullptr, false, idle), "<null>");
    EXPECT_TRUE(log.contains("BUG: empty repo_id or path."));
}

TEST_F(StatusWordTest, RootFollowsTheLibrarysSyncing)
{
    /* error_latched, auto_sync_enabled, in_sync, task_transferring, head_known */
    struct Case {
        PathSyncFacts facts;
        const char *word;
    } cases[] = {
        {{FALSE, TRUE, FALSE, FALSE, FALSE}, "none"},  /* head never learnt */
        {{FALSE, TRUE, FALSE, FALSE, TRUE}, "synced"}, /* idle */
        {{FALSE, TRUE, TRUE, TRUE, FALSE}, "syncing"}, /* uploading, say */
        {{FALSE, TRUE, TRUE, FALSE, FALSE}, "synced"}, /* initializing */
        {{FALSE, FALSE, TRUE, TRUE, TRUE}, "paused"},  /* the daemon's switch off */
        {{TRUE, FALSE, FALSE, FALSE, TRUE}, "error"},
    };
    // The rows also fix the order of the rules. A latched error beats the switch being off, and
    // the switch beats a running transfer. An unknown head gives "none" only while no sync is
    // under way: the third and fourth rows lack it too, yet read "syncing" and "synced".
    for (const auto &c : cases)
        EXPECT_EQ(word("", true, c.facts), c.word);

    /* The library's own switch, and a read-only library. */
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, REPO));
        // The change is made on the object the manager holds, so it lasts after this reference is
        // dropped.
        repo->auto_sync = 0;
    }
    EXPECT_EQ(word("", true, idle), "paused");
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, REPO));
        // Switched on again, so that only the read-only mark can change the word.
        repo->auto_sync = 1;
        repo->is_readonly = TRUE;
    }
    EXPECT_EQ(word("", true, idle), "readonly");

    // Without a library of this id the root is "none", although the same facts gave "synced" for a
    // known one.
    char *w = active_paths_get_status_word(table, "1c3b7b5d-2a3f-4d4e-8f9a-123456789abc", "", TRUE,
                                           &idle);
    EXPECT_STREQ(w, "none");
    g_free(w);
}

TEST_F(ActivePathsTest, ListsEveryPathAsJson)
{
    active_paths_update(table, REPO, "a", FILE_MODE, SYNC_STATUS_SYNCED);
    active_paths_update(table, REPO, "b", FILE_MODE, SYNC_STATUS_LOCKED_BY_ME);
    EXPECT_EQ(active_paths_number(table), 2u);
    char *text = active_paths_list_json(table);
    ASSERT_NE(text, nullptr);
    std::string json = text;
    g_free(text);
    // The texts searched for have a space after the colon, as jansson writes by default; a compact
    // dump would not match.
    EXPECT_NE(json.find("\"repo_id\": \"" + std::string(REPO) + "\""), std::string::npos);
    EXPECT_NE(json.find("\"path\": \"b\""), std::string::npos);
    EXPECT_NE(json.find("\"status\": \"locked_by_me\""), std::string::npos);
}

} // namespace
