/* The real amberstrand-daemon on temporary folders: options, exit codes,
 * folders, log destinations, identity across restarts and bad input. */
#include "test-support.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

using namespace testsupport;

namespace
{

const char *const DAEMON = AMBERSTRAND_DAEMON_PATH;
// Compared as the whole of standard error, so a changed option text has to be changed here too.
const char *const USAGE =
    "usage: nimb-daemon [-c config_dir] [-d nimbrel_dir] [-w worktree_dir] [--daemon]\n";
// Shared limit of 30 seconds for process runs and for waiting on a start.
const int START_TIMEOUT_MS = 30000;

/* A Config value read through a read-only connection of our own, or nothing
 * while the database is missing or busy. */
std::optional<std::string> config_value(const std::string &db_path, const char *key)
{
    sqlite3 *db = nullptr;
    std::optional<std::string> out;
    // Opened without the create flag, so polling before the daemon has made its database cannot
    // leave an empty config.db in its place.
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, NULL) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM Config WHERE key=?", -1, &stmt, NULL) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
            // A row whose value is NULL counts as absent, since a string cannot be assigned from a
            // null pointer.
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                out = (const char *) sqlite3_column_text(stmt, 0);
        }
        // When the prepare failed, stmt is still NULL, which sqlite3_finalize accepts as nothing
        // to do.
        sqlite3_finalize(stmt);
    }
    // Needed after a failed open as well: SQLite usually hands out a handle even then, and closing
    // it releases the memory.
    sqlite3_close(db);
    return out;
}

/* "wktree" is the last thing a start writes before the event loop runs. */
bool wait_started(const std::string &data_dir, const std::string &want_wktree)
{
    // An empty optional never equals a string, so a missing or locked database just means another
    // try. The value itself is compared, not its presence, because a data folder used before still
    // holds the worktree of the previous start until the new one overwrites it.
    return wait_until(
        [&] { return config_value(data_dir + "/config.db", "wktree") == want_wktree; },
        START_TIMEOUT_MS);
}

// The list is taken by value, so the program path goes into a copy and the case tables stay as
// they are.
std::vector<std::string> daemon_args(std::vector<std::string> opts)
{
    opts.insert(opts.begin(), DAEMON);
    return opts;
}

/* Runs the daemon from `dir` with its standard output in dir/stdout.txt. */
std::vector<std::string> in_dir(const std::string &dir, const std::vector<std::string> &opts)
{
    // With sh -c the argument after the script becomes $0, here the folder, and the rest becomes
    // "$@", the daemon and its options. The quotes keep arguments with spaces whole. exec replaces
    // the shell, so the process the test holds and ends is the daemon itself, not a shell around
    // it.
    std::vector<std::string> argv = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\" > stdout.txt", dir,
                                     DAEMON};
    argv.insert(argv.end(), opts.begin(), opts.end());
    return argv;
}

bool is_dir(const std::string &p)
{
    return g_file_test(p.c_str(), G_FILE_TEST_IS_DIR);
}

} // namespace

TEST(DaemonCli, OptionsThatEndAtOnce)
{
    TempDir tmp;
    // The folder exists but lacks the logs subfolder, which is what makes the log fail to open in
    // the last row.
    g_mkdir(tmp.sub("nologs").c_str(), 0755);
    struct Case {
        std::vector<std::string> opts;
        const char *err; /* exact standard error, or NULL to skip */
        const char *out_has;
    } cases[] = {
        {{"-v"}, "", ""},
        {{"--version"}, "", ""},
        {{"-h"}, USAGE, ""},
        {{"--help"}, USAGE, ""},
        {{"-x"}, USAGE, ""},
        {{"--bogus"}, USAGE, ""},
        {{"-c"}, USAGE, ""},
        {{"-c", tmp.sub("nologs"), "-d", tmp.sub("data"), "-w", tmp.sub("wt")},
         NULL,
         "Failed to init log.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opts[0] + (c.opts.size() > 1 ? " " + c.opts[1] : ""));
        ProcessResult r = run_process(daemon_args(c.opts), START_TIMEOUT_MS);
        // Each row ends with 1, the version and help options included, so the exit code alone does
        // not tell help from a mistake.
        EXPECT_EQ(r.exit_status, 1) << r.err;
        if (c.err) {
            EXPECT_EQ(r.err, c.err);
        }
        // An empty out_has demands silence on standard output. Searching for an empty string would
        // succeed on any output and prove nothing.
        if (*c.out_has) {
            EXPECT_NE(r.out.find(c.out_has), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out, "");
        }
    }
    /* No session was made for the config folder without logs. */
    EXPECT_FALSE(path_exists(tmp.sub("data")));
    EXPECT_FALSE(path_exists(tmp.sub("wt")));
}

TEST(DaemonCli, StartFailuresExitWithOne)
{
    TempDir tmp;
    // 2048 bytes that do not begin with the SQLite file header, so the file is refused as a
    // database.
    const std::string garbage(2048, 'G');
    struct Case {
        const char *label;
        std::function<void(const std::string &)> setup;
        const char *log_has;
    } cases[] = {
        {"event log cannot be opened",
         [](const std::string &d) {
             // A folder at the path of events.log cannot be opened as a file for writing.
             g_mkdir_with_parents((d + "/c/logs/events.log").c_str(), 0755);
         },
         "Failed to init event log.\n"},
        {"corrupt config.db",
         [&](const std::string &d) {
             g_mkdir_with_parents((d + "/d").c_str(), 0755);
             write_file(d + "/d/config.db", garbage);
         },
         "Failed to create nimbrel session.\n"},
        {"config.db is a folder",
         [](const std::string &d) { g_mkdir_with_parents((d + "/d/config.db").c_str(), 0755); },
         "Failed to open config db.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Every case gets its own folders, because a broken database left by one would decide the
        // outcome of the next.
        TempDir dir;
        g_mkdir_with_parents(dir.sub("c/logs").c_str(), 0755);
        c.setup(dir.path());
        ProcessResult r =
            run_process(daemon_args({"-c", dir.sub("c"), "-d", dir.sub("d"), "-w", dir.sub("w")}),
                        START_TIMEOUT_MS);
        EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
        // These failures come after the main log was opened, so their texts are looked for in the
        // log file and not on standard error.
        EXPECT_NE(read_file(dir.sub("c/logs/amberstrand.log")).find(c.log_has), std::string::npos)
            << read_file(dir.sub("c/logs/amberstrand.log"));
    }
    TempDir dir;
    g_mkdir_with_parents(dir.sub("c/logs").c_str(), 0755);
    g_mkdir_with_parents(dir.sub("d").c_str(), 0755);
    write_file(dir.sub("d/config.db"), garbage);
    run_process(daemon_args({"-c", dir.sub("c"), "-d", dir.sub("d"), "-w", dir.sub("w")}),
                START_TIMEOUT_MS);
    // A start that cannot read the database must leave it byte for byte as it was, not replace it
    // with a new one, since it may hold settings worth recovering.
    EXPECT_EQ(read_file(dir.sub("d/config.db")), garbage);
}

/* A start that fails just after the log rotation began still lets its first
 * pass finish: exit joins the thread before the log's state is destroyed. */
TEST(DaemonCli, ExitWaitsForTheLogRotation)
{
    // 300 * 1024 * 1024 bytes, the size given to the log before the start.
    const off_t rotate_at = 314572800;
    TempDir dir;
    g_mkdir_with_parents(dir.sub("c/logs").c_str(), 0755);
    g_mkdir_with_parents(dir.sub("d").c_str(), 0755);
    // The corrupt database makes the start fail soon after the log is open, which leaves the
    // rotation little time unless exit waits for it.
    write_file(dir.sub("d/config.db"), std::string(2048, 'G'));
    write_file(dir.sub("c/logs/amberstrand.log"), "");
    // Extending with truncate sets the size without writing the bytes, so the large log costs next
    // to no time, and little disk space where sparse files are supported.
    ASSERT_EQ(truncate(dir.sub("c/logs/amberstrand.log").c_str(), rotate_at), 0);

    ProcessResult r =
        run_process(daemon_args({"-c", dir.sub("c"), "-d", dir.sub("d"), "-w", dir.sub("w")}),
                    START_TIMEOUT_MS);
    EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
    struct stat st;
    // The old log under its new name is the proof that the pass ran; had exit not waited, it could
    // be missing.
    ASSERT_EQ(stat(dir.sub("c/logs/nimbrel-old.log").c_str(), &st), 0);
    // At least the prepared size, because the daemon may have appended lines of its own before the
    // file was moved.
    EXPECT_GE(st.st_size, rotate_at);
    EXPECT_TRUE(path_exists(dir.sub("c/logs/amberstrand.log")));
}

/* Option sets of a daemon that starts: where its folders and log end up. */
TEST(DaemonCli, FoldersAndLogDestination)
{
    struct Case {
        const char *label;
        std::vector<std::string> opts; /* relative to the run folder */
        const char *data;              /* expected data folder, relative */
        const char *worktree;          /* expected worktree folder, relative */
        const char *log;               /* relative file, or "-" for stdout */
    } cases[] = {
        {"short options",
         {"-c", "conf", "-d", "data", "-w", "wt"},
         "data",
         "wt",
         "conf/logs/amberstrand.log"},
        {"long options",
         {"--config-file", "conf", "--nimbdir", "d2", "--worktree", "w2/sub", "--log", "my.log",
          "--dovel-debug-level", "warning", "--nimbrel-debug-level", "info", "--debug", "Sync"},
         "d2",
         "w2/sub",
         "my.log"},
        {"defaults from config folder and home",
         {"-c", "conf"},
         "conf/amberstrand-data",
         "home/nimbrel",
         "conf/logs/amberstrand.log"},
        {"log to stdout", {"-c", "conf", "-d", "data", "-w", "wt", "-l", "-"}, "data", "wt", "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TempDir tmp;
        ASSERT_EQ(g_mkdir_with_parents(tmp.sub("conf/logs").c_str(), 0755), 0);
        ASSERT_EQ(g_mkdir_with_parents(tmp.sub("home").c_str(), 0755), 0);
        // The relative options resolve against the run folder that the shell changes into. HOME
        // points into the temporary folder, so the default worktree of the third case lands there
        // and not in the home of whoever runs the tests.
        BackgroundProcess daemon(in_dir(tmp.path(), c.opts), {"HOME=" + tmp.sub("home")});

        std::string data = tmp.sub(c.data), wt = tmp.sub(c.worktree);
        // The stored worktree is expected as the full path although most cases pass a relative
        // one: "-w wt" has to come back as the run folder followed by "/wt".
        ASSERT_TRUE(wait_started(data, wt));
        for (const char *sub :
             {"tmpfiles", "deleted_store/commits", "deleted_store/fs", "deleted_store/blocks"})
            EXPECT_TRUE(is_dir(data + "/" + sub)) << sub;
        EXPECT_TRUE(is_dir(wt));
        auto id = config_value(data + "/config.db", "client_id");
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->size(), 40u);

        std::string log = std::string(c.log) == "-" ? tmp.sub("stdout.txt") : tmp.sub(c.log);
        // The database tells that the start is done but not when a log line reaches its file, so
        // this line is polled for.
        EXPECT_TRUE(wait_until(
            [&] { return read_file(log).find("client id = " + *id) != std::string::npos; },
            START_TIMEOUT_MS))
            << read_file(log);
        EXPECT_NE(read_file(log).find("starting nimbrel client " AMBERSTRAND_VERSION "\n"),
                  std::string::npos);
        // Choosing another destination must move the log, not add a second copy in the default
        // place.
        if (std::string(c.log) != "conf/logs/amberstrand.log") {
            EXPECT_FALSE(path_exists(tmp.sub("conf/logs/amberstrand.log")));
        }
        // The event log stays in the config folder whatever destination the main log was given.
        EXPECT_NE(
            read_file(tmp.sub("conf/logs/events.log")).find("Starting record nimbrel events.\n"),
            std::string::npos);
        // Still alive at the end, so the start led into the event loop and not to an exit after
        // the last write.
        EXPECT_TRUE(daemon.running());
    }
}

TEST(DaemonCli, IdentityAndWorktreeKeptAcrossRestarts)
{
    TempDir tmp;
    ASSERT_EQ(g_mkdir_with_parents(tmp.sub("conf/logs").c_str(), 0755), 0);
    std::string db = tmp.sub("data/config.db");
    std::optional<std::string> first_id;
    // The second round starts on the data folder of the first but with another worktree. Waiting
    // for "wt2" therefore cannot be satisfied by the "wt1" still stored there.
    for (const char *wt : {"wt1", "wt2"}) {
        SCOPED_TRACE(wt);
        BackgroundProcess daemon(
            daemon_args({"-c", tmp.sub("conf"), "-d", tmp.sub("data"), "-w", tmp.sub(wt)}));
        ASSERT_TRUE(wait_started(tmp.sub("data"), tmp.sub(wt)));
        auto id = config_value(db, "client_id");
        ASSERT_TRUE(id.has_value());
        if (!first_id)
            first_id = id;
        // Both rounds have already checked that an id is present, so this equality cannot come
        // from two missing values.
        EXPECT_EQ(id, first_id);
        // The first daemon has to be gone before the next round starts another one on the same
        // data folder.
        daemon.kill_now();
    }
    struct stat st;
    ASSERT_EQ(stat(db.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(DaemonCli, BackgroundParentExitsAtOnce)
{
    TempDir tmp;
    ASSERT_EQ(g_mkdir_with_parents(tmp.sub("conf/logs").c_str(), 0755), 0);
    BackgroundProcess parent(
        daemon_args({"-b", "-c", tmp.sub("conf"), "-d", tmp.sub("data"), "-w", tmp.sub("wt")}));
    EXPECT_EQ(parent.wait(START_TIMEOUT_MS), 0);

    /* The child goes on and starts; find it by its unique folder and end it. */
    bool started = wait_started(tmp.sub("data"), tmp.sub("wt"));
    int child = -1;
    GDir *proc = g_dir_open("/proc", 0, NULL);
    for (const char *name; proc && (name = g_dir_read_name(proc));) {
        std::string cmdline = read_file(std::string("/proc/") + name + "/cmdline");
        // The arguments in cmdline are separated by NUL bytes, which std::string searches across.
        // The program path must be at position 0, so a process that merely mentions it, such as a
        // shell, is not taken for the daemon, and the data folder tells it from other daemons on
        // the machine.
        if (cmdline.find(DAEMON) == 0 && cmdline.find(tmp.sub("data")) != std::string::npos)
            child = atoi(name);
    }
    if (proc)
        g_dir_close(proc);
    // Guards the kill below. With no match child is still -1, and kill(-1, SIGKILL) would go to
    // every process the user may signal; 0 would hit the test's own process group.
    ASSERT_GT(child, 0);
    kill(child, SIGKILL);
    EXPECT_TRUE(started);
}

TEST(DaemonCli, DebugFlagsFromOptionOrEnvironment)
{
    TempDir tmp;
    g_mkdir(tmp.sub("nologs").c_str(), 0755);
    // Two names give two bits, 0xc being 0x4 plus 0x8. An option replaces the environment instead
    // of adding to it: "Http" on top of "sync,watch" gives 0x10, not 0x1c.
    struct Case {
        std::vector<std::string> opts;
        const char *env;
        const char *want;
    } cases[] = {
        {{}, "NIMBREL_DEBUG=sync,watch", "Set debug flags 0xc\n"},
        {{"-D", "Http"}, "NIMBREL_DEBUG=sync,watch", "Set debug flags 0x10\n"},
        {{"--debug", "all"}, "NIMBREL_DEBUG=", "Set debug flags 0x1fe\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.want);
        /* The flags are set before the log opens; a config folder without
         * logs ends the daemon right after. */
        std::vector<std::string> opts = c.opts;
        opts.insert(opts.end(), {"-c", tmp.sub("nologs")});
        ProcessResult r = run_process(daemon_args(opts), START_TIMEOUT_MS, {c.env});
        EXPECT_EQ(r.exit_status, 1);
        // Both streams are joined, so the check does not depend on which of them carries messages
        // before the log is open.
        std::string all = r.out + r.err;
        EXPECT_NE(all.find(c.want), std::string::npos) << all;
    }
}

/* Bad identity and proxy files are logged and the daemon starts anyway. */
TEST(DaemonCli, BadIdentityAndProxyFilesAreSurvived)
{
    TempDir tmp;
    ASSERT_EQ(g_mkdir_with_parents(tmp.sub("conf/logs").c_str(), 0755), 0);
    ASSERT_EQ(g_mkdir_with_parents(tmp.sub("data").c_str(), 0755), 0);
    write_file(tmp.sub("conf/dovel.conf"), "ID=0123\nNAME=laptop\n");
    write_file(tmp.sub("data/system-proxy.txt"), "type=http; not json");
    {
        // The setting is stored before the daemon's first start, so that start already finds the
        // system proxy switched on and tries to load the bad file. The connection is closed again
        // before the daemon opens the database.
        sqlite3 *db;
        ASSERT_EQ(sqlite3_open(tmp.sub("data/config.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE Config (key TEXT PRIMARY KEY, value TEXT);"
                               "INSERT INTO Config VALUES ('use_system_proxy', 'true');",
                               NULL, NULL, NULL),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    BackgroundProcess daemon(
        daemon_args({"-c", tmp.sub("conf"), "-d", tmp.sub("data"), "-w", tmp.sub("wt")}));
    ASSERT_TRUE(wait_started(tmp.sub("data"), tmp.sub("wt")));
    std::string log = read_file(tmp.sub("conf/logs/amberstrand.log"));
    EXPECT_NE(log.find("Failed to read dovel.conf: "), std::string::npos) << log;
    EXPECT_NE(log.find("Failed to load system proxy information"), std::string::npos) << log;
    EXPECT_NE(log.find("client_name = unknown\n"), std::string::npos) << log;
    // A missing id becomes an empty text and fails on its size. The 40 characters also show that
    // the four digit ID of the bad file was not taken over, just as the client name stays
    // "unknown" instead of "laptop".
    EXPECT_EQ(config_value(tmp.sub("data/config.db"), "client_id").value_or("").size(), 40u);
    EXPECT_TRUE(daemon.running());
}
