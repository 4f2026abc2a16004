/*
 * Takes a session through creation, preparation and start on temporary folders, then compares its
 * fields, its files and the captured log with what is expected. Creation makes the folders and the
 * config database, preparation fills in identity, options and proxy from Config and side files,
 * and start moves the stores of unknown libraries aside. The table-driven tests of preparation
 * repeat one order for each case: drop the session, delete config.db, open, store settings,
 * prepare. Settings can be stored only through an open session and have to be there before
 * preparation reads them. The last test replaces Config strings on one thread while others copy
 * them.
 */
#include "db.h"
#include "owned.h"
#include "test-support.h"
#include "session-fixture.h"

#include <glib/gstdio.h>

#include <atomic>
#include <thread>

using testsupport::LogCapture;
using testsupport::path_exists;
using testsupport::write_file;

namespace
{

// Tests for the form of a generated id, 40 lower-case hex digits; NULL gives false. Ids taken from
// Config or dovel.conf, such as "c0ffee", need not have this form.
bool is_client_id(const char *id)
{
    return id &&
           g_regex_match_simple("^[0-9a-f]{40}$", id, (GRegexCompileFlags) 0, (GRegexMatchFlags) 0);
}

} // namespace

TEST_F(SessionTest, CreationMakesFoldersAndDatabase)
{
    // Only creation has run at this point, so the folders and the database below must exist
    // without preparation or start.
    ASSERT_TRUE(open());
    EXPECT_STREQ(session_->nimb_dir, data().c_str());
    EXPECT_STREQ(session_->worktree_dir, wt().c_str());
    EXPECT_STREQ(session_->conf_dir, conf().c_str());
    EXPECT_EQ(std::string(session_->tmp_file_dir), data() + "/tmpfiles");
    EXPECT_EQ(std::string(session_->deleted_store), data() + "/deleted_store");
    for (const char *sub : {"tmpfiles", "deleted_store/commits", "deleted_store/fs",
                            "deleted_store/blocks", "config.db"})
        EXPECT_TRUE(path_exists(data() + "/" + sub)) << sub;
    EXPECT_TRUE(path_exists(wt()));
    EXPECT_NE(session_->ev_base, nullptr);
    // Creation must leave this at 0, as the session has not been started yet.
    EXPECT_EQ(session_->started, 0);
}

TEST_F(SessionTest, CreationFailsOnFirstBadFolderOrDatabase)
{
    // Each blocker is a plain file at a path that creation needs as a folder. The later rows let
    // the earlier folders succeed, so creation has to get as far as the blocked one before it
    // fails.
    struct {
        const char *blocker; /* a plain file where a folder must go */
        const char *message;
    } cases[] = {
        {"data", "Config dir "},
        {"wt", "Worktree "},
        {"data/tmpfiles", "Temp file dir "},
        {"data/deleted_store", "Directory "},
        {"data/deleted_store/fs", "Directory "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.blocker);
        // A folder of its own for each case, so the blocker of one row cannot stop creation early
        // in the next.
        testsupport::TempDir tmp;
        std::string blocker = tmp.sub(c.blocker);
        // For "data/deleted_store/fs" this makes data/deleted_store as a real folder and leaves
        // only "fs" to be the plain file. For "data" it is the temporary folder itself.
        std::string parent = blocker.substr(0, blocker.rfind('/'));
        ASSERT_EQ(g_mkdir_with_parents(parent.c_str(), 0755), 0);
        write_file(blocker, "not a folder");
        LogCapture logs;
        EXPECT_EQ(nimbrel_session_new(tmp.sub("data").c_str(), tmp.sub("wt").c_str(),
                                      tmp.sub("conf").c_str()),
                  nullptr);
        // The message is matched by its beginning and its end; the text between them is not
        // checked.
        EXPECT_TRUE(logs.contains(c.message)) << logs.all();
        EXPECT_TRUE(logs.contains("does not exist and is unable to create\n"));
    }
}

TEST_F(SessionTest, UnusableConfigDatabaseFailsCreationAndIsKept)
{
    const std::string garbage(4096, '\x5a');
    // Two kinds of failure: a folder cannot be opened as a database file at all, while the garbage
    // is a readable file whose content is no database.
    for (bool as_folder : {true, false}) {
        SCOPED_TRACE(as_folder ? "folder" : "garbage");
        testsupport::TempDir tmp;
        std::string db = tmp.sub("data/config.db");
        ASSERT_EQ(g_mkdir_with_parents(tmp.sub("data").c_str(), 0755), 0);
        if (as_folder) {
            ASSERT_EQ(g_mkdir(db.c_str(), 0755), 0);
        } else {
            write_file(db, garbage);
        }
        LogCapture logs;
        EXPECT_EQ(nimbrel_session_new(tmp.sub("data").c_str(), tmp.sub("wt").c_str(),
                                      tmp.sub("conf").c_str()),
                  nullptr);
        EXPECT_TRUE(logs.contains("Failed to open config db.\n")) << logs.all();
        if (!as_folder) {
            // A byte-for-byte comparison, so creation may not truncate, replace or repair a file
            // it cannot use.
            EXPECT_EQ(testsupport::read_file(db), garbage);
        }
    }
}

TEST_F(SessionTest, SignalsCarryOnePointer)
{
    ASSERT_TRUE(open());
    for (const char *name : {"repo-committed", "repo-fetched", "repo-uploaded", "repo-http-fetched",
                             "repo-http-uploaded"}) {
        SCOPED_TRACE(name);
        GSignalQuery q;
        g_signal_query(g_signal_lookup(name, NIMBREL_TYPE_SESSION), &q);
        // An unknown name looks up as 0, and the query then reports signal_id 0 without describing
        // a signal. This must end the test before the other fields are read, since q starts out
        // uninitialised.
        ASSERT_NE(q.signal_id, 0u);
        EXPECT_TRUE(q.signal_flags & G_SIGNAL_RUN_LAST);
        EXPECT_EQ(q.return_type, G_TYPE_NONE);
        ASSERT_EQ(q.n_params, 1u);
        EXPECT_EQ(q.param_types[0], G_TYPE_POINTER);

        // Starts as null so that a handler that did not run is told apart from one that received
        // the payload. The value of payload does not matter, only its address.
        void *got = nullptr;
        int payload = 0;
        // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast.
        // The address of got travels as user data and comes back as the handler's last argument.
        gulong id =
            g_signal_connect(session_, name, G_CALLBACK(+[](NimbrelSession *, void *p, void *out) {
                                 *static_cast<void **>(out) = p;
                             }),
                             &got);
        // Emission is synchronous, so got is already set when this returns.
        g_signal_emit_by_name(session_, name, &payload);
        EXPECT_EQ(got, &payload);
        // The handler points at got, which ends with this round of the loop, so it must not stay
        // connected.
        g_signal_handler_disconnect(session_, id);
    }
    EXPECT_STREQ(g_type_name(NIMBREL_TYPE_SESSION), "NimbrelSession");
}

/* Where the client id and name come from, and what is kept in Config. */
TEST_F(SessionTest, Identity)
{
    const std::string file_id = std::string(40, 'a');
    // One row gives the sources and the expected result. In "name without id" the file has
    // NAME=file but no ID, so its name is not used either: an id is generated and the name is
    // "unknown". In "id without name" the id "aaaa" is still taken and only the name falls back.
    struct Case {
        const char *label;
        const char *config_id;   /* NULL: none stored */
        const char *config_name; /* NULL: none stored */
        const char *dovel_conf;  /* NULL: no file */
        const char *want_id;     /* NULL: a generated one */
        const char *want_name;
        const char *stored_name;
        const char *log;
    } cases[] = {
        {"config wins", "c0ffee", "desk", "[General]\nID=aaaa\nNAME=file\n", "c0ffee", "desk",
         "desk", NULL},
        {"from dovel.conf", NULL, NULL, "[General]\nID=aaaa\nNAME=file\n", "aaaa", "file", "file",
         NULL},
        {"nothing anywhere", NULL, NULL, NULL, NULL, "unknown", "<absent>", NULL},
        {"name without id", NULL, NULL, "[General]\nNAME=file\n", NULL, "unknown", "<absent>",
         "Failed to read client id from dovel.conf: "},
        {"id without name", NULL, NULL, "[General]\nID=aaaa\n", "aaaa", "unknown", "<absent>",
         "Failed to read client name from dovel.conf: "},
        {"no group", NULL, NULL, "[Other]\nID=aaaa\nNAME=file\n", NULL, "unknown", "<absent>",
         "Failed to read client id from dovel.conf: "},
        {"empty id", NULL, NULL, "[General]\nID=\nNAME=file\n", NULL, "unknown", "<absent>",
         "Failed to read client id from dovel.conf: "},
        {"not a key file", NULL, "desk", "\x01\x02 garbage = = [\n", NULL, "desk", "desk",
         "Failed to read dovel.conf: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The session is dropped before its database is deleted, and the next open creates an
        // empty one. Without this, the id stored by one row would win in the next.
        drop();
        g_unlink((data() + "/config.db").c_str());
        g_unlink((conf() + "/dovel.conf").c_str());
        ASSERT_TRUE(open());
        if (c.config_id)
            nimbrel_session_config_set_string(session_, "client_id", c.config_id);
        if (c.config_name)
            nimbrel_session_config_set_string(session_, "client_name", c.config_name);
        if (c.dovel_conf)
            write_file(conf() + "/dovel.conf", c.dovel_conf);

        // Capture starts after the setup, so the messages found below come from preparation.
        LogCapture logs;
        nimbrel_session_prepare(session_);
        if (c.want_id) {
            EXPECT_STREQ(session_->client_id, c.want_id);
        } else {
            EXPECT_TRUE(is_client_id(session_->client_id)) << session_->client_id;
        }
        // Whatever the source of the id, Config holds it after preparation, so the next start
        // finds it there.
        EXPECT_EQ(config("client_id"), session_->client_id);
        EXPECT_STREQ(session_->client_name, c.want_name);
        // The fallback name "unknown" is used by the session but not written to Config, which is
        // why those rows expect "<absent>".
        EXPECT_EQ(config("client_name"), c.stored_name);
        EXPECT_TRUE(logs.contains(std::string("client id = ") + session_->client_id +
                                  ", client_name = " + c.want_name + "\n"));
        if (c.log) {
            EXPECT_TRUE(logs.contains(c.log)) << logs.all();
        }
    }
}

TEST_F(SessionTest, GeneratedIdIsKeptAcrossStarts)
{
    ASSERT_TRUE(open_prepared());
    // Copied, because the next open_prepared replaces the session that owns the string.
    std::string first = session_->client_id;
    ASSERT_TRUE(is_client_id(first.c_str()));
    // config.db is left in place here, unlike in the table tests, so the second session must read
    // the id instead of generating another.
    ASSERT_TRUE(open_prepared());
    EXPECT_EQ(first, session_->client_id);
}

TEST_F(SessionTest, PreparationReadsConfigValues)
{
    // The pointer to member lets one table cover many int fields. Values out of range fall back: a
    // threshold of "0" or "-3" gives 500 while "12" is kept, and a block size of "512" gives 0
    // while "1024" is the first accepted. A flag needs the exact word: "true " with a trailing
    // blank leaves ignore_symlinks at 0, and "maybe" leaves the hide flag at its default of 1.
    struct Case {
        const char *key;
        const char *value; /* NULL: absent */
        int NimbrelSession::*field;
        int want;
    } cases[] = {
        {"delete_confirm_threshold", NULL, &NimbrelSession::delete_confirm_threshold, 500},
        {"delete_confirm_threshold", "0", &NimbrelSession::delete_confirm_threshold, 500},
        {"delete_confirm_threshold", "-3", &NimbrelSession::delete_confirm_threshold, 500},
        {"delete_confirm_threshold", "12", &NimbrelSession::delete_confirm_threshold, 12},
        {"block_size", NULL, &NimbrelSession::block_size, 0},
        {"block_size", "512", &NimbrelSession::block_size, 0},
        {"block_size", "1024", &NimbrelSession::block_size, 1024},
        {"hide_windows_incompatible_path_notification", NULL,
         &NimbrelSession::hide_windows_incompatible_path_notification, 1},
        {"hide_windows_incompatible_path_notification", "false",
         &NimbrelSession::hide_windows_incompatible_path_notification, 0},
        {"hide_windows_incompatible_path_notification", "maybe",
         &NimbrelSession::hide_windows_incompatible_path_notification, 1},
        {"ignore_symlinks", "true", &NimbrelSession::ignore_symlinks, 1},
        {"ignore_symlinks", "true ", &NimbrelSession::ignore_symlinks, 0},
        {"disable_block_hash", "true", &NimbrelSession::disable_block_hash, 1},
        {"sync_extra_temp_file", "true", &NimbrelSession::sync_extra_temp_file, 1},
        {"disable_verify_certificate", "true", &NimbrelSession::disable_verify_certificate, 1},
        {"use_proxy", "true", &NimbrelSession::use_http_proxy, 1},
        {"use_proxy", NULL, &NimbrelSession::use_http_proxy, 0},
        {"proxy_port", NULL, &NimbrelSession::http_proxy_port, -1},
        {"proxy_port", "8080", &NimbrelSession::http_proxy_port, 8080},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "<absent>"));
        drop();
        g_unlink((data() + "/config.db").c_str());
        ASSERT_TRUE(open());
        if (c.value)
            nimbrel_session_config_set_string(session_, c.key, c.value);
        LogCapture logs;
        nimbrel_session_prepare(session_);
        EXPECT_EQ(session_->*c.field, c.want);
        // An absent block size also gives 0 but must log nothing, so c.value is part of the
        // condition. Only the row with "512" makes this true.
        bool small_block = g_strcmp0(c.key, "block_size") == 0 && c.value && c.want == 0;
        // Compared as equal instead of merely expected, so the warning must also be missing from
        // the rows that should not cause it.
        EXPECT_EQ(logs.contains("Block size less than 1KB. Use default block size(8MB).\n"),
                  small_block);
    }
}

TEST_F(SessionTest, ProxyFromConfigOrSystemFile)
{
    // Rows with an unusable file expect NULL, NULL and -1: preparation must not fall back to the
    // "socks" and "config.host" stored in Config.
    struct Case {
        const char *label;
        const char *file; /* NULL: no system-proxy.txt */
        const char *want_type;
        const char *want_addr;
        int want_port;
        const char *log;
    } cases[] = {
        {"missing file", NULL, NULL, NULL, -1, "Can't load system proxy: file "},
        {"not json", "{type: http", NULL, NULL, -1, "Failed to load system proxy information: "},
        {"not an object", "[1, 2]", NULL, NULL, -1,
         "Failed to load system proxy information: proxy type missing\n"},
        {"no type", "{\"addr\": \"h\"}", NULL, NULL, -1,
         "Failed to load system proxy information: proxy type missing\n"},
        {"bad type", "{\"type\": \"ftp\"}", NULL, NULL, -1,
         "Failed to load system proxy information: invalid proxy type ftp\n"},
        {"none", "{\"type\": \"none\", \"addr\": \"h\"}", NULL, NULL, -1, NULL},
        {"http", "{\"type\": \"http\", \"addr\": \"proxy.lan\", \"port\": 3128}", "http",
         "proxy.lan", 3128, NULL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        drop();
        g_unlink((data() + "/config.db").c_str());
        // Removed along with the database, so a row without a file does not read the one an
        // earlier row wrote.
        g_unlink((data() + "/system-proxy.txt").c_str());
        ASSERT_TRUE(open());
        nimbrel_session_config_set_string(session_, "use_system_proxy", "true");
        nimbrel_session_config_set_string(session_, "use_proxy", "true");
        /* Ignored while the system proxy is in use. */
        nimbrel_session_config_set_string(session_, "proxy_type", "socks");
        nimbrel_session_config_set_string(session_, "proxy_addr", "config.host");
        if (c.file)
            write_file(data() + "/system-proxy.txt", c.file);

        /* A fresh session, as at a start. */
        ASSERT_TRUE(open());
        LogCapture logs;
        nimbrel_session_prepare(session_);
        // EXPECT_STREQ accepts NULL on both sides and treats NULL and an empty string as
        // different, so the rows expecting NULL check for a truly unset field.
        EXPECT_STREQ(session_->http_proxy_type, c.want_type);
        EXPECT_STREQ(session_->http_proxy_addr, c.want_addr);
        EXPECT_EQ(session_->http_proxy_port, c.want_port);
        // This follows "use_proxy" alone and stays 1 even when the file is missing or its type is
        // "none".
        EXPECT_EQ(session_->use_http_proxy, 1);
        if (c.log) {
            EXPECT_TRUE(logs.contains(c.log)) << logs.all();
        }
    }

    // The second half uses a new database without "use_system_proxy", so the proxy details must
    // come from Config this time. The system-proxy.txt of the last row is still there and must be
    // ignored.
    drop();
    g_unlink((data() + "/config.db").c_str());
    ASSERT_TRUE(open());
    for (auto kv : {std::make_pair("proxy_type", "http"), std::make_pair("proxy_addr", "h"),
                    std::make_pair("proxy_port", "81"), std::make_pair("proxy_username", "u"),
                    std::make_pair("proxy_password", "pw")})
        nimbrel_session_config_set_string(session_, kv.first, kv.second);
    nimbrel_session_prepare(session_);
    EXPECT_STREQ(session_->http_proxy_type, "http");
    EXPECT_STREQ(session_->http_proxy_addr, "h");
    EXPECT_EQ(session_->http_proxy_port, 81);
    EXPECT_STREQ(session_->http_proxy_username, "u");
    EXPECT_STREQ(session_->http_proxy_password, "pw");
    // The details are loaded even though "use_proxy" was not stored; the flag keeps its default of
    // 0.
    EXPECT_EQ(session_->use_http_proxy, 0);
}

/* Stores of a library the repository manager does not know are moved aside;
 * entries that are not library ids stay. */
TEST_F(SessionTest, StartMarksStartedAndMovesStoresOfUnknownLibraries)
{
    ASSERT_TRUE(open_prepared());
    // It has the form of a library id, but no such library was added to this session, whereas
    // "stray" is not an id at all.
    const std::string repo = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
    for (const char *kind : {"commits", "fs", "blocks"}) {
        for (const std::string &name : {repo, std::string("stray")}) {
            std::string dir = data() + "/storage/" + kind + "/" + name;
            ASSERT_EQ(g_mkdir_with_parents(dir.c_str(), 0755), 0);
            // A file inside makes the folders non-empty, so the move must cope with content, and
            // the stray one can be checked for having kept its own.
            write_file(dir + "/obj", "x");
        }
    }
    LogCapture logs;
    EXPECT_TRUE(start_and_wait());
    for (const char *kind : {"commits", "fs", "blocks"}) {
        EXPECT_FALSE(path_exists(data() + "/storage/" + kind + "/" + repo)) << kind;
        EXPECT_TRUE(path_exists(data() + "/storage/" + kind + "/stray/obj")) << kind;
        EXPECT_TRUE(logs.contains(std::string("Moving ") + kind + " for deleted repo " + repo));
    }
    drop(); /* joins the session's threads while the capture still exists */
}

/* A store folder that cannot be listed is logged and skipped; start goes on. */
TEST_F(SessionTest, UnreadableStoreDirIsSkipped)
{
    ASSERT_TRUE(open_prepared());
    std::string commits = data() + "/storage/commits";
    // Makes sure that the parent folder exists before the plain file is written into it.
    ASSERT_EQ(g_mkdir_with_parents(data().c_str(), 0755), 0);
    /* Replace the folder by a plain file so that listing it fails. */
    g_rmdir(commits.c_str());
    testsupport::write_file(commits, "not a folder");
    LogCapture logs;
    EXPECT_TRUE(start_and_wait());
    EXPECT_TRUE(logs.contains("Failed to open store dir " + commits + ": ")) << logs.all();
    drop(); /* joins the session's threads while the capture still exists */
}

/* The Config setters replace the client name and proxy strings on RPC
 * threads while commits and requests copy them on others; under the address
 * sanitizer a reader holding a string a setter freed aborts the test. */
TEST_F(SessionTest, ConfigMirrorsAreCopiedSafelyWhileReplaced)
{
    ASSERT_TRUE(open_prepared());
    // Atomic because the readers poll it while this thread sets it; a plain bool would be a data
    // race.
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; t++) {
        // The readers make no claim about the values, as any round may be current when they look.
        // They only copy and free, which is where a string freed too early would show.
        readers.emplace_back([&] {
            while (!done.load()) {
                // The getter hands over a string that the caller must free; the proxy strings are
                // released in the same way by nimbrel_proxy_clear.
                g_free(nimbrel_session_get_client_name(session_));
                NimbrelProxy proxy = {};
                nimbrel_session_get_proxy(session_, &proxy);
                nimbrel_proxy_clear(&proxy);
            }
        });
    }
    for (int i = 0; i < 30; i++) {
        std::string v = std::to_string(i);
        // Each key is set by a call of its own, so a reader may see a proxy whose fields come from
        // two different rounds.
        for (const char *key :
             {"client_name", "proxy_type", "proxy_addr", "proxy_username", "proxy_password"})
            EXPECT_EQ(nimbrel_session_config_set_string(session_, key, v.c_str()), 0);
        EXPECT_EQ(nimbrel_session_config_set_int(session_, "proxy_port", i), 0);
    }
    // Must come before the joins, since the readers loop until they see it.
    done = true;
    for (auto &r : readers)
        r.join();
    // Rounds run from 0 to 29, so the last values stored are "29". They are visible without
    // another preparation, which shows that the setters update the running session too.
    GStr name(nimbrel_session_get_client_name(session_));
    EXPECT_STREQ(name.get(), "29");
    NimbrelProxy proxy = {};
    nimbrel_session_get_proxy(session_, &proxy);
    EXPECT_STREQ(proxy.addr, "29");
    EXPECT_STREQ(proxy.password, "29");
    EXPECT_EQ(proxy.port, 29);
    nimbrel_proxy_clear(&proxy);
}
