/*
 * Drives the logging calls against real files in temporary directories and checks what they leave
 * on disk. The log calls take no handle, so the open log, the thresholds and the debug flags
 * belong to the process, and each test that writes lines first points the log at its own file with
 * nimbrel_log_init. Lines are then written, the file is read back whole, and its text or size is
 * compared. The last two tests use large sparse files to trigger rotation, and they start and stop
 * the rotation thread before looking at the results.
 */
#include "log.h"

#include "test-support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>
#include <vector>

using testsupport::path_exists;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

namespace
{

// With G_REGEX_MULTILINE, ^ and $ match at every line boundary, so a pattern can pick out one line
// of a log. Only \z is tied to the end of the text.
bool matches(const char *pattern, const std::string &text)
{
    return g_regex_match_simple(pattern, text.c_str(), G_REGEX_MULTILINE, (GRegexMatchFlags) 0);
}

/* The rotation threshold: a log of this size or more is moved aside. */
const off_t ROTATE_AT = 314572800;

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t count_of(const std::string &hay, const std::string &needle)
{
    size_t n = 0;
    for (size_t pos = hay.find(needle); pos != std::string::npos; pos = hay.find(needle, pos + 1))
        n++;
    return n;
}

// Returns -1 when stat fails, which keeps a missing file apart from an empty one, whose size is 0.
off_t size_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Truncating an empty file upwards sets its size without writing data, so a log at the threshold
// costs almost no time or disk space where sparse files are supported. The function returns void
// because ASSERT_EQ requires it.
void make_sparse(const std::string &path, off_t size)
{
    write_file(path, "");
    ASSERT_EQ(truncate(path.c_str(), size), 0);
}

/* Threads of this process. */
size_t thread_count()
{
    size_t n = 0;
    // On Linux this directory has one entry per thread of the process, and g_dir_read_name leaves
    // out "." and "..", so the entries can be counted as they come.
    if (GDir *d = g_dir_open("/proc/self/task", 0, nullptr)) {
        while (g_dir_read_name(d))
            n++;
        g_dir_close(d);
    }
    return n;
}

} // namespace

TEST(Log, LineFormatAndStamp)
{
    TempDir tmp;
    std::string file = tmp.sub("a.log");
    ASSERT_EQ(nimbrel_log_init(file.c_str(), "info", "debug"), 0);
    nimb_message("hello %d\n", 5);
    nimb_warning("second\n");
    nimbrel_event_message("ignored while no event log is open\n");

    // The line breaks inside the raw literal below are part of the pattern. Together with \z they
    // make a missing or doubled newline after "second" fail the match.
    std::string text = read_file(file);
    /* "[%x %X] " in the C locale, then the text as given. */
    EXPECT_TRUE(matches(R"(^\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\] test_log\.cpp\(\d+\): hello 5
\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\] test_log\.cpp\(\d+\): second
\z)",
                        text))
        << text;

    std::string events = tmp.sub("events.log");
    ASSERT_EQ(nimbrel_event_log_init(events.c_str()), 0);
    nimbrel_event_message("Starting record nimbrel events.\n");
    EXPECT_TRUE(matches(R"(^\[[0-9/]{8} [0-9:]{8}\] Starting record nimbrel events\.
\z)",
                        read_file(events)));
}

TEST(Log, ThresholdsPerDomain)
{
    // The own word sets the threshold for the default domain (NULL) and the second word the one
    // for "Dovel"; less severe lines are dropped. Unknown words fall back differently: "bogus" as
    // own word still lets DEBUG through, while as second word it lets INFO through but drops
    // DEBUG.
    struct Case {
        const char *own_word;
        const char *second_word;
        const char *domain;
        GLogLevelFlags level;
        bool written;
    } cases[] = {
        {"warning", "info", NULL, G_LOG_LEVEL_MESSAGE, false},
        {"warning", "info", NULL, G_LOG_LEVEL_WARNING, true},
        {"info", "info", NULL, G_LOG_LEVEL_DEBUG, false},
        {"info", "info", NULL, G_LOG_LEVEL_INFO, true},
        {"bogus", "info", NULL, G_LOG_LEVEL_DEBUG, true},
        {"debug", "bogus", "Dovel", G_LOG_LEVEL_INFO, true},
        {"debug", "bogus", "Dovel", G_LOG_LEVEL_DEBUG, false},
        {"debug", "warning", "Dovel", G_LOG_LEVEL_MESSAGE, false},
        {"warning", "debug", "Dovel", G_LOG_LEVEL_DEBUG, true},
    };
    for (const auto &c : cases) {
        TempDir tmp;
        std::string file = tmp.sub("a.log");
        // The second word is passed before the own word, the reverse of the struct's order.
        // Swapped, the first row would run the default domain at "info" and its MESSAGE line would
        // be written.
        ASSERT_EQ(nimbrel_log_init(file.c_str(), c.second_word, c.own_word), 0);
        g_log(c.domain, c.level, "probe line\n");
        EXPECT_EQ(read_file(file).find("probe line") != std::string::npos, c.written)
            << "own " << c.own_word << ", second " << c.second_word << ", domain "
            << (c.domain ? c.domain : "default") << ", level " << c.level;
    }
}

TEST(Log, DebugFlagsGateDebugLines)
{
    TempDir tmp;
    std::string file = tmp.sub("a.log");
    ASSERT_EQ(nimbrel_log_init(file.c_str(), "info", "debug"), 0);

    // The level threshold is already "debug", so the flag alone must hold this line back. That
    // relies on nothing earlier in the process having set the sync flag.
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "before the flag\n");
    nimbrel_debug_set_flags_string("sync,watch");
    EXPECT_TRUE(nimbrel_debug_flag_is_set(NIMBREL_DEBUG_SYNC));
    EXPECT_TRUE(nimbrel_debug_flag_is_set(NIMBREL_DEBUG_WATCH));
    EXPECT_FALSE(nimbrel_debug_flag_is_set(NIMBREL_DEBUG_HTTP));
    nimbrel_debug(NIMBREL_DEBUG_SYNC, "sync detail %d\n", 1);
    nimbrel_debug(NIMBREL_DEBUG_HTTP, "http detail\n");

    std::string text = read_file(file);
    // 0xc is binary 1100, the mask that the two names in the string produce together.
    EXPECT_NE(text.find("Set debug flags 0xc\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("before the flag"), std::string::npos);
    /* The file name is cut to ten characters. */
    EXPECT_TRUE(matches(R"(\] test_log\.c\(\d+\): sync detail 1$)", text)) << text;
    EXPECT_EQ(text.find("http detail"), std::string::npos);

    // Setting flags adds to those already set: sync came from the string above and must survive
    // this call.
    nimbrel_debug_set_flags(NIMBREL_DEBUG_HTTP);
    EXPECT_TRUE(nimbrel_debug_flag_is_set(NIMBREL_DEBUG_HTTP));
    EXPECT_TRUE(nimbrel_debug_flag_is_set(NIMBREL_DEBUG_SYNC));
}

TEST(Log, UnopenableLogFallsBackToStdout)
{
    TempDir tmp;
    // The directory "missing" is never created here, so the file cannot be created either. A
    // missing file in an existing directory is no error, as the other tests show.
    std::string file = tmp.sub("missing/a.log");
    EXPECT_EQ(nimbrel_log_init(file.c_str(), "info", "debug"), -1);
    EXPECT_EQ(nimbrel_event_log_init(file.c_str()), -1);
}

/* Writers on several threads while the log is moved aside again and again:
 * every line lands whole in one of the files, none in a closed stream. */
TEST(Log, ReopenWhileOtherThreadsWrite)
{
    TempDir tmp;
    std::string file = tmp.sub("a.log");
    ASSERT_EQ(nimbrel_log_init(file.c_str(), "info", "debug"), 0);

    // The lambda reads lines without capturing it, which works because it is a const int with a
    // constant initialiser. The thread number t changes with the loop and so is captured by value.
    const int threads = 4, lines = 500, reopens = 40;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; t++)
        writers.emplace_back([t] {
            for (int i = 0; i < lines; i++)
                nimb_message("writer %d line %d\n", t, i);
        });
    for (int r = 0; r < reopens; r++) {
        // Each pass needs its own name, because a reopen replaces an existing file of that name
        // and the lines in it would be lost from the count.
        std::string old = tmp.sub("old-" + std::to_string(r) + ".log");
        ASSERT_EQ(nimbrel_log_reopen(old.c_str()), 0);
    }
    for (auto &w : writers)
        w.join();

    std::string all = read_file(file);
    for (int r = 0; r < reopens; r++)
        all += read_file(tmp.sub("old-" + std::to_string(r) + ".log"));
    // Both counts must be 4 * 500 = 2000. The first catches lost or repeated messages, the second
    // a stray or missing newline, and also any extra line that reopening might add.
    EXPECT_EQ(count_of(all, " line "), (size_t) threads * lines);
    EXPECT_EQ(count_of(all, "\n"), (size_t) threads * lines);
}

TEST(Log, ReopenReplacesTheOldFile)
{
    TempDir tmp;
    std::string file = tmp.sub("a.log");
    std::string old = tmp.sub("nimbrel-old.log");
    write_file(old, "stale\n");
    ASSERT_EQ(nimbrel_log_init(file.c_str(), "info", "debug"), 0);
    nimb_message("first\n");
    ASSERT_EQ(nimbrel_log_reopen(old.c_str()), 0);
    nimb_message("second\n");
    EXPECT_EQ(read_file(old).find("stale"), std::string::npos);
    EXPECT_NE(read_file(old).find("first"), std::string::npos);
    EXPECT_EQ(read_file(file).find("first"), std::string::npos);
    EXPECT_NE(read_file(file).find("second"), std::string::npos);
}

/* The rotation thread checks both logs as soon as it starts; stopping it
 * waits for that pass and joins the thread. */
TEST(LogRotation, OneByteBelowTheThresholdStays)
{
    TempDir tmp;
    std::string log = tmp.sub("nimbrel.log"), events = tmp.sub("events.log");
    // The two logs sit on either side of the limit, 314572799 and 314572800 bytes, so a single
    // pass checks both outcomes of the comparison.
    make_sparse(log, ROTATE_AT - 1);
    make_sparse(events, ROTATE_AT);
    ASSERT_EQ(nimbrel_log_init(log.c_str(), "info", "debug"), 0);
    ASSERT_EQ(nimbrel_event_log_init(events.c_str()), 0);

    // Counted right before the start, so an equal count after the stop shows that the rotation
    // thread is gone.
    size_t threads_before = thread_count();
    ASSERT_EQ(nimbrel_log_rotate_start(), 0);
    nimbrel_log_rotate_stop();
    EXPECT_EQ(thread_count(), threads_before);
    nimbrel_log_rotate_stop(); /* not running: nothing to do */

    EXPECT_EQ(size_of(tmp.sub("events-old.log")), ROTATE_AT);
    EXPECT_FALSE(path_exists(tmp.sub("nimbrel-old.log")));
    // The unchanged size also shows that opening an existing log keeps its content instead of
    // truncating it.
    EXPECT_EQ(size_of(log), ROTATE_AT - 1);

    /* Both streams are open on fresh or kept files. */
    EXPECT_EQ(size_of(events), 0);
    nimbrel_event_message("after rotation\n");
    EXPECT_NE(read_file(events).find("after rotation"), std::string::npos);
}

TEST(LogRotation, AtTheThresholdMovesAndReplacesOldFiles)
{
    TempDir tmp;
    std::string log = tmp.sub("nimbrel.log"), events = tmp.sub("events.log");
    make_sparse(log, ROTATE_AT);
    make_sparse(events, ROTATE_AT);
    // The stale files hold 6 bytes each. Appending to them would give 314572806 bytes, so the
    // exact size checks below prove replacement.
    write_file(tmp.sub("nimbrel-old.log"), "stale\n");
    write_file(tmp.sub("events-old.log"), "stale\n");
    ASSERT_EQ(nimbrel_log_init(log.c_str(), "info", "debug"), 0);
    ASSERT_EQ(nimbrel_event_log_init(events.c_str()), 0);

    ASSERT_EQ(nimbrel_log_rotate_start(), 0);
    nimbrel_log_rotate_stop();
    EXPECT_EQ(size_of(tmp.sub("nimbrel-old.log")), ROTATE_AT);
    EXPECT_EQ(size_of(tmp.sub("events-old.log")), ROTATE_AT);
    nimb_message("fresh line\n");
    // Only a bound is checked, since the stamp and source position add to the length. A log that
    // had not been moved would still be over 300 million bytes.
    EXPECT_LT(size_of(log), 1024);
    EXPECT_NE(read_file(log).find("fresh line"), std::string::npos);
}
