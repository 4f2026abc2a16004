/* The folder-watch layer on real folders: what it refuses to watch and how
 * it says so, the events of one folder in order, the two halves of a move
 * with one cookie, and the end of a watch. */
#include <gtest/gtest.h>

#include "nimb-watch.h"
#include "test-support.h"

#include <poll.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using testsupport::TempDir;
using testsupport::write_file;

namespace
{

struct Seen {
    int id;
    uint32_t flags;
    uint32_t cookie;
    std::string name;
};

// data must point to a vector of Seen. Appending keeps the order of delivery, which the check of a
// move relies on.
void collect(const NimbWatchEvent *ev, void *data)
{
    static_cast<std::vector<Seen> *>(data)->push_back(
        Seen{ev->id, ev->flags, ev->cookie, ev->name});
}

/* Reads until pred holds for what was read (bounded wait, no sleep). */
template <typename Pred> bool read_until(NimbWatch *w, std::vector<Seen> &seen, Pred pred)
{
    return testsupport::wait_until(
        [&] {
            struct pollfd p = {nimb_watch_fd(w), POLLIN, 0};
            // Each round waits at most 100 ms and tests pred even when nothing came, so the 10000
            // ms limit still ends the wait. EXPECT_GE only records a failed read; the loop goes
            // on.
            if (poll(&p, 1, 100) > 0)
                EXPECT_GE(nimb_watch_read(w, collect, &seen), 0);
            return pred();
        },
        10000);
}

// Returns the first event with that name and at least one bit of flag. The pointer goes into seen,
// so reading more events into it or clearing it can leave the pointer dangling.
const Seen *find(const std::vector<Seen> &seen, uint32_t flag, const std::string &name)
{
    for (const Seen &s : seen)
        if ((s.flags & flag) && s.name == name)
            return &s;
    return nullptr;
}

} // namespace

TEST(WatchLayer, RefusesWhatIsNoFolderAndFollowsLinksOnlyWhenAsked)
{
    TempDir tmp;
    mkdir(tmp.sub("dir").c_str(), 0755);
    write_file(tmp.sub("file"), "x");
    ASSERT_EQ(symlink(tmp.sub("dir").c_str(), tmp.sub("link").c_str()), 0);
    NimbWatch *w = nimb_watch_open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(nimb_watch_add(w, tmp.sub("missing").c_str(), 0), NIMB_WATCH_ERR_GONE);
    EXPECT_EQ(nimb_watch_add(w, tmp.sub("file").c_str(), 0), NIMB_WATCH_ERR_GONE);
    EXPECT_EQ(nimb_watch_add(w, tmp.sub("link").c_str(), 0), NIMB_WATCH_ERR_GONE);
    int id = nimb_watch_add(w, tmp.sub("dir").c_str(), 0);
    ASSERT_GE(id, 0);
    EXPECT_EQ(nimb_watch_add(w, tmp.sub("link").c_str(), 1), id); /* the same folder */
    std::vector<Seen> seen;
    EXPECT_EQ(nimb_watch_read(w, collect, &seen), 0); /* nothing waiting: no block */
    nimb_watch_close(w);
}

TEST(WatchLayer, ReportsChangesMovesAndTheEndOfAWatch)
{
    TempDir tmp;
    const std::string dir = tmp.sub("dir");
    mkdir(dir.c_str(), 0755);
    NimbWatch *w = nimb_watch_open();
    ASSERT_NE(w, nullptr);
    int id = nimb_watch_add(w, dir.c_str(), 0);
    ASSERT_GE(id, 0);

    std::vector<Seen> seen;
    write_file(dir + "/a", "x");
    mkdir((dir + "/sub").c_str(), 0755);
    ASSERT_EQ(rename((dir + "/a").c_str(), (dir + "/b").c_str()), 0);
    unlink((dir + "/b").c_str());
    // The delete is the last change made, so once it is seen the events of the earlier steps
    // should be in seen too, and the checks below read nothing more.
    ASSERT_TRUE(read_until(w, seen, [&] { return find(seen, NIMB_WATCH_DELETED, "b"); }));

    const Seen *created = find(seen, NIMB_WATCH_CREATED, "a");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->id, id);
    EXPECT_NE(find(seen, NIMB_WATCH_MODIFIED, "a"), nullptr);
    const Seen *sub = find(seen, NIMB_WATCH_CREATED, "sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->flags & NIMB_WATCH_IS_DIR);
    const Seen *from = find(seen, NIMB_WATCH_MOVED_FROM, "a");
    const Seen *to = find(seen, NIMB_WATCH_MOVED_TO, "b");
    ASSERT_TRUE(from && to);
    EXPECT_NE(from->cookie, 0u);
    EXPECT_EQ(from->cookie, to->cookie);
    // Both point into one vector, so the lower address is the event delivered earlier.
    EXPECT_LT(from, to); /* in the order they happened */

    // From here on created, sub, from and to point to nothing valid.
    seen.clear();
    EXPECT_EQ(nimb_watch_remove(w, id), 0);
    // The end of the watch is itself an event to be read; after it the id is no longer accepted.
    ASSERT_TRUE(read_until(w, seen, [&] { return find(seen, NIMB_WATCH_GONE, ""); }));
    EXPECT_NE(nimb_watch_remove(w, id), 0);
    nimb_watch_close(w);
}
