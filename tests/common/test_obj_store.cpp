/*
 * Drives the object store through its calls in a temporary folder and then looks at the files to
 * pin down the layout on disk. Version 0 objects share one tree, version 1 objects have a folder
 * per library, and both split an id into a two-digit folder and the remaining digits. The fixture
 * prepares a session and a store before each test and wraps reading and writing, so tests can
 * compare plain strings.
 */
#include <gtest/gtest.h>

#include "nimbrel-session.h"
#include "store-test-util.h"
#include "obj-store.h"
#include "test-support.h"
#include "utils.h"

#include <sys/stat.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

using testsupport::path_exists;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

// The first two ids share the folder 3f and the third goes to a1, so a walk has to handle both
// several objects in a folder and several folders.
const char *OBJ = "3fa1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3";
const char *OBJ2 = "3f00000000000000000000000000000000000001";
const char *OBJ3 = "a100000000000000000000000000000000000002";

} // namespace

/* Stores live as long as the process; keeping them here keeps them reachable. */
std::vector<NimbObjStore *> *kept_obj_stores = new std::vector<NimbObjStore *>;

class ObjStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = new_test_session(dir.path());
        store = nimb_obj_store_new(session, "commits");
        ASSERT_NE(store, nullptr);
        // Recorded before the store is initialised, so it stays reachable even if that step fails
        // and ends the setup.
        kept_obj_stores->push_back(store);
        ASSERT_EQ(nimb_obj_store_init(store, FALSE, nullptr), 0);
    }
    // The temporary folder is a member and outlives this call, so the session is released while
    // its folder object still exists.
    void TearDown() override { free_test_session(session); }
    int write(const char *repo, int version, const char *id, const std::string &data)
    {
        return nimb_obj_store_write_obj(store, repo, version, id, (void *) data.data(),
                                        (int) data.size(), FALSE);
    }
    /* The object's bytes, or "<missing>". */
    std::string read(const char *repo, int version, const char *id)
    {
        void *data = nullptr;
        int len = 0;
        // A failure becomes a visible word, which keeps a missing object apart from an empty one
        // that reads as "".
        if (nimb_obj_store_read_obj(store, repo, version, id, &data, &len) < 0)
            return "<missing>";
        std::string out((const char *) data, len);
        g_free(data);
        return out;
    }
    // For OBJ this gives commits/3f/a1b2 and so on. The library plays no part in the path.
    std::string v0_path(const char *id) const
    {
        return dir.path() + "/commits/" + std::string(id, 2) + "/" + (id + 2);
    }
    std::string v1_path(const char *repo, const char *id) const
    {
        return dir.path() + "/storage/commits/" + repo + "/" + std::string(id, 2) + "/" + (id + 2);
    }

    TempDir dir;
    NimbrelSession *session = nullptr;
    NimbObjStore *store = nullptr;
};

TEST_F(ObjStoreTest, BothLayoutsKeepSeparateObjects)
{
    ASSERT_EQ(write(REPO, 0, OBJ, "version zero"), 0);
    ASSERT_EQ(write(REPO, 1, OBJ, "version one"), 0);
    EXPECT_EQ(read_file(v0_path(OBJ)), "version zero");
    EXPECT_EQ(read_file(v1_path(REPO, OBJ)), "version one");
    EXPECT_EQ(read(REPO, 0, OBJ), "version zero");
    EXPECT_EQ(read(REPO, 1, OBJ), "version one");
    /* Version 0 has no library folder: any library finds it. */
    EXPECT_EQ(read(REPO2, 0, OBJ), "version zero");
    // The same id exists in REPO, but version 1 looks in the folder of the library it is asked
    // about.
    EXPECT_EQ(read(REPO2, 1, OBJ), "<missing>");

    struct stat st;
    ASSERT_EQ(stat(v1_path(REPO, OBJ).c_str(), &st), 0);
    // Objects are readable and writable by their owner alone; the mask drops the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    /* Writing again replaces the object; empty objects are objects too. */
    ASSERT_EQ(write(REPO, 1, OBJ, "replaced"), 0);
    EXPECT_EQ(read(REPO, 1, OBJ), "replaced");
    ASSERT_EQ(write(REPO, 1, OBJ2, ""), 0);
    EXPECT_EQ(read(REPO, 1, OBJ2), "");

    EXPECT_TRUE(nimb_obj_store_obj_exists(store, REPO, 1, OBJ));
    nimb_obj_store_delete_obj(store, REPO, 1, OBJ);
    EXPECT_FALSE(nimb_obj_store_obj_exists(store, REPO, 1, OBJ));
    EXPECT_EQ(read(REPO, 1, OBJ), "<missing>");
    // Deleting in one layout must leave the same id in the other layout alone.
    EXPECT_TRUE(nimb_obj_store_obj_exists(store, REPO, 0, OBJ));
}

TEST_F(ObjStoreTest, InvalidIdsAreRefusedBeforeTouchingFiles)
{
    ASSERT_EQ(write(REPO, 1, OBJ, "kept"), 0);
    // On a file system that ignores case this spelling would reach the file of the stored object,
    // so it has to be refused by its form.
    std::string upper = OBJ;
    for (char &c : upper)
        c = g_ascii_toupper(c);
    // Each row pairs one bad part with one good one, so a refusal can be traced to either the id
    // or the library.
    struct Case {
        const char *repo;
        const char *id;
    } cases[] = {
        {REPO, upper.c_str()},
        {REPO, "3fa1"},
        {REPO, nullptr},
        {REPO, "../../../../../../../../../../../../../../../../etc/passwd0000"},
        {"not-a-uuid", OBJ},
        {nullptr, OBJ},
        {"../4d9c8b0e-5f3a-4c2b-9e1d-7a6b5c4d3e2f", OBJ},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.repo ? c.repo : "(null)") + " " + (c.id ? c.id : "(null)"));
        EXPECT_EQ(write(c.repo, 1, c.id, "x"), -1);
        EXPECT_EQ(read(c.repo, 1, c.id), "<missing>");
        EXPECT_FALSE(nimb_obj_store_obj_exists(store, c.repo, 1, c.id));
        // Deleting gives no result to check here; what it left behind is looked at after the loop.
        nimb_obj_store_delete_obj(store, c.repo, 1, c.id);
    }
    /* The upper-case spelling of a stored id deleted nothing. */
    EXPECT_EQ(read(REPO, 1, OBJ), "kept");
    // The one entry is REPO's folder, so refused writes did not create folders either.
    EXPECT_EQ(list_dir(dir.path() + "/storage/commits").size(), 1u);
}

namespace
{
// The set hides repeats, so calls are counted apart: an object reported twice would show as three
// ids but four calls.
struct Walk {
    std::set<std::string> ids;
    int calls = 0;
    bool stop_first = false;
};

// Returning FALSE ends the walk.
gboolean collect(const char *repo_id, int version, const char *obj_id, void *data)
{
    auto *w = static_cast<Walk *>(data);
    w->ids.insert(obj_id);
    w->calls++;
    return !w->stop_first;
}
} // namespace

TEST_F(ObjStoreTest, WalkReportsOnlyObjects)
{
    Walk none;
    // A library without a folder yet is an empty walk and not an error.
    EXPECT_EQ(nimb_obj_store_foreach_obj(store, REPO, 1, collect, &none), 0);
    EXPECT_EQ(none.calls, 0);

    for (const char *id : {OBJ, OBJ2, OBJ3})
        ASSERT_EQ(write(REPO, 1, id, id), 0);
    /* Strays a crash or another program may leave: a temporary file of a
     * write, a foreign folder and a foreign file. */
    write_file(v1_path(REPO, OBJ) + ".Ab12cD", "partial");
    ASSERT_EQ(g_mkdir_with_parents((dir.path() + "/storage/commits/" + REPO + "/zz").c_str(), 0755),
              0);
    // The file name is well formed, so the folder name zz must be what rules it out. In 3f it is
    // the other way round: the folder is valid and the name is not.
    write_file(dir.path() + "/storage/commits/" + REPO + "/zz/" + (OBJ + 2), "x");
    write_file(dir.path() + "/storage/commits/" + REPO + "/3f/readme", "x");

    Walk all;
    EXPECT_EQ(nimb_obj_store_foreach_obj(store, REPO, 1, collect, &all), 0);
    EXPECT_EQ(all.ids, (std::set<std::string>{OBJ, OBJ2, OBJ3}));
    EXPECT_EQ(all.calls, 3);

    Walk first;
    first.stop_first = true;
    nimb_obj_store_foreach_obj(store, REPO, 1, collect, &first);
    EXPECT_EQ(first.calls, 1);

    // Written through one library and walked through another, because version 0 keeps no record of
    // the library.
    ASSERT_EQ(write(REPO2, 0, OBJ3, "v0"), 0);
    Walk v0;
    nimb_obj_store_foreach_obj(store, REPO, 0, collect, &v0);
    EXPECT_EQ(v0.ids, (std::set<std::string>{OBJ3}));
}

TEST_F(ObjStoreTest, CopyLinksAndKeepsExistingDestination)
{
    ASSERT_EQ(write(REPO, 0, OBJ, "source"), 0);
    ASSERT_EQ(nimb_obj_store_copy_obj(store, REPO, 0, REPO2, 1, OBJ), 0);
    struct stat a, b;
    ASSERT_EQ(stat(v0_path(OBJ).c_str(), &a), 0);
    ASSERT_EQ(stat(v1_path(REPO2, OBJ).c_str(), &b), 0);
    // Equal inode numbers mean a hard link, so the bytes exist once. A later write must therefore
    // put a new file in place and not write into the shared one.
    EXPECT_EQ(a.st_ino, b.st_ino);

    ASSERT_EQ(write(REPO, 1, OBJ2, "other source"), 0);
    ASSERT_EQ(write(REPO2, 1, OBJ2, "existing"), 0);
    // An existing destination counts as success and keeps its content.
    EXPECT_EQ(nimb_obj_store_copy_obj(store, REPO, 1, REPO2, 1, OBJ2), 0);
    EXPECT_EQ(read(REPO2, 1, OBJ2), "existing");

    // The id of the empty object has no file behind it: copying it succeeds and creates nothing.
    EXPECT_EQ(nimb_obj_store_copy_obj(store, REPO, 1, REPO2, 1, EMPTY_SHA1), 0);
    EXPECT_FALSE(path_exists(v1_path(REPO2, EMPTY_SHA1)));
    EXPECT_EQ(nimb_obj_store_copy_obj(store, REPO, 1, REPO2, 1, OBJ3), -1); /* no source */
}

TEST_F(ObjStoreTest, RemoveStore)
{
    EXPECT_EQ(nimb_obj_store_remove_store(store, REPO), 0); /* nothing there yet */
    ASSERT_EQ(write(REPO, 1, OBJ, "a"), 0);
    ASSERT_EQ(write(REPO, 1, OBJ3, "b"), 0);
    ASSERT_EQ(write(REPO2, 1, OBJ, "c"), 0);
    EXPECT_EQ(nimb_obj_store_remove_store(store, REPO), 0);
    EXPECT_FALSE(path_exists(dir.path() + "/storage/commits/" + REPO));
    EXPECT_EQ(read(REPO2, 1, OBJ), "c");
    // Without a library id the path would be the parent folder of all libraries, so the call has
    // to refuse.
    EXPECT_EQ(nimb_obj_store_remove_store(store, ""), -1);
    EXPECT_EQ(nimb_obj_store_remove_store(store, nullptr), -1);
    EXPECT_EQ(read(REPO2, 1, OBJ), "c");
}

/* A write whose rename fails reports the failure and leaves no temporary file. */
TEST_F(ObjStoreTest, FailedWriteLeavesNoTemporaryFile)
{
    // A folder with something in it stands where the object belongs. Renaming a file onto a folder
    // fails whatever the user's rights, so this works for root as well.
    ASSERT_EQ(g_mkdir_with_parents((v1_path(REPO, OBJ) + "/blocker").c_str(), 0755), 0);
    EXPECT_EQ(write(REPO, 1, OBJ, "data"), -1);
    std::string shard = dir.path() + "/storage/commits/" + REPO + "/3f";
    EXPECT_EQ(list_dir(shard), std::vector<std::string>{OBJ + 2});
}

/* Concurrent writers of one id: every write succeeds, the last rename wins,
 * readers only ever see a whole object, and no temporary file stays. */
TEST_F(ObjStoreTest, ConcurrentWritersOfOneObject)
{
    // Each writer fills its object with one letter of its own, so a mixture of two writes shows as
    // a second letter.
    const int writers = 8, rounds = 40, size = 16384;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0}, torn{0};
    std::atomic<bool> done{false};
    // The number t is captured by value because the loop changes it while threads start.
    for (int t = 0; t < writers; t++)
        threads.emplace_back([&, t] {
            std::string data(size, (char) ('a' + t));
            for (int r = 0; r < rounds; r++)
                if (write(REPO, 1, OBJ, data) != 0)
                    failures++;
        });
    std::thread reader([&] {
        while (!done) {
            std::string got = read(REPO, 1, OBJ);
            // Normal until the first write has finished.
            if (got == "<missing>")
                continue;
            if ((int) got.size() != size || got.find_first_not_of(got[0]) != std::string::npos)
                torn++;
        }
    });
    for (auto &th : threads)
        th.join();
    // Set once the writers have ended, so the reader overlaps them throughout. It is joined before
    // the locals it refers to go away.
    done = true;
    reader.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    std::string final_data = read(REPO, 1, OBJ);
    ASSERT_EQ((int) final_data.size(), size);
    EXPECT_EQ(final_data.find_first_not_of(final_data[0]), std::string::npos);
    EXPECT_EQ(list_dir(dir.path() + "/storage/commits/" + REPO + "/3f"),
              std::vector<std::string>{OBJ + 2});
}
