/* Clone tasks against the local test server: the checks of a request, the
 * folders, "clone.db", the server checks, cancel, retry and restart. */
#include "branch-mgr.h"
#include "clone-mgr.h"
#include "db.h"
#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "mq-mgr.h"
#include "nimbrel-config.h"
#include "owned.h"
#include "repo-mgr.h"
#include "server-checks.h"
#include "session-fixture.h"
#include "sync-error.h"
#include "sync-mgr.h"
#include "test-server-fixture.h"
#include "watch-faults.h"

#include <event2/event.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace
{

// What the control server answered when a library was made. make_lib() fills it once; a number
// missing from the answer reads as 0.
struct Lib {
    std::string id, token, head, magic, random_key, salt, pwd_hash, pwd_hash_algo, pwd_hash_params;
    int enc_version = 0;
};

// The arguments of one add call, kept as plain fields so that a test can take a valid request and
// spoil a single value before add() passes it on.
struct Request {
    std::string id;
    int version = 1;
    std::string name = "lib";
    // Borrowed, not copied: the text must outlive the request. The tests pass literals or strings
    // that live longer.
    const char *passwd = nullptr;
    std::string magic, random_key;
    // Whether the string above goes to the manager at all. A cleared flag passes NULL, which is
    // another input than an empty string.
    bool has_magic = false, has_random_key = false;
    int enc_version = 0;
    std::string worktree;
    std::string more_info;
};

// The pointer reaches into `s`, so it is good only while that string lives unchanged; add() uses
// it within one call.
const char *opt(bool set, const std::string &s)
{
    return set ? s.c_str() : nullptr;
}

// Runs the session under test against a local server that outlives session restarts, so libraries
// and accounts made before a restart are still there after it.
class CloneTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        server = std::make_unique<TestServer>(srv_dir_.path());
        ASSERT_NE(server->port, 0);
        // The owner that make_lib() names and the mail address that add() passes; it must exist
        // before the first library is made.
        json_decref(server->control("POST", "/accounts", R"({"email": "alice@example.com"})"));
    }
    void TearDown() override
    {
        // The server is missing when start() failed in SetUp. Faults are lifted first so that no
        // request stays held while the session ends, and the server goes last because the session
        // may still be talking to it.
        if (server)
            server->clear_faults();
        SessionTest::TearDown();
        server.reset();
    }

    NimbCloneManager *mgr() { return session_->clone_mgr; }

    /* A started session whose sync manager runs only when a test pulses it,
     * so that a finished clone stays as it was cloned. */
    bool start()
    {
        if (!open_prepared() || !start_and_wait())
            return false;
        // From here on a test drives synchronisation itself, by calling auto_sync_pulse().
        nimb_timer_free(&session_->sync_mgr->pulse_timer);
        return true;
    }
    /* Waits until no sync task runs and every job's done step has run. */
    bool quiesce()
    {
        return loop_until([&] {
            return session_->sync_mgr->running_task_count == 0 &&
                   nimb_job_manager_n_pending(session_->job_mgr) == 0;
        });
    }

    // `extra` is raw JSON members without braces, put in after the name: passing "enc_version": 2
    // gives {"owner": ..., "name": "lib", "enc_version": 2}. Its content is not escaped or
    // checked.
    Lib make_lib(const std::string &extra = "")
    {
        std::string body = R"({"owner": "alice@example.com", "name": "lib")" +
                           (extra.empty() ? "" : ", " + extra) + "}";
        json_t *j = server->control("POST", "/repos", body);
        Lib lib;
        lib.id = str(j, "repo_id");
        lib.token = str(j, "token");
        lib.head = str(j, "head_commit_id");
        lib.magic = str(j, "magic");
        lib.random_key = str(j, "random_key");
        lib.salt = str(j, "salt");
        lib.pwd_hash = str(j, "pwd_hash");
        lib.pwd_hash_algo = str(j, "pwd_hash_algo");
        lib.pwd_hash_params = str(j, "pwd_hash_params");
        lib.enc_version = (int) json_integer_value(json_object_get(j, "enc_version"));
        json_decref(j);
        return lib;
    }
    // Changes the library on the server alone, for instance to mark it deleted; the session learns
    // of it when it next asks.
    void set_lib(const Lib &lib, const std::string &settings)
    {
        json_decref(server->control("POST", "/repos/" + lib.id + "/settings", settings));
    }

    // Builds the JSON text that goes with a request. The server address is there in each case,
    // with a slash at its end; `extra` follows as raw members, as in make_lib().
    std::string more_info(const std::string &extra = "")
    {
        return R"({"server_url": ")" + server->url() + "/\"" + (extra.empty() ? "" : ", " + extra) +
               "}";
    }
    /* The more info of a library whose password is checked by its hash. */
    std::string hash_more_info(const Lib &lib)
    {
        // The four values are set between quotes unescaped, so they must hold no quote or
        // backslash.
        return more_info(R"("repo_salt": ")" + lib.salt + R"(", "pwd_hash_algo": ")" +
                         lib.pwd_hash_algo + R"(", "pwd_hash_params": ")" + lib.pwd_hash_params +
                         R"(", "pwd_hash": ")" + lib.pwd_hash + "\"");
    }
    /* A request for the library into a new folder below clones/; in
     * password-hash mode the hash stands in the magic's place. */
    Request request(const Lib &lib, const char *passwd = nullptr)
    {
        Request r;
        r.id = lib.id;
        // Named after the first eight characters of the id, so two requests for one library get
        // the same folder. Nothing is created here; a test that needs the folder to exist makes
        // it.
        r.worktree = tmp_.sub("clones/" + lib.id.substr(0, 8));
        r.more_info = more_info(lib.salt.empty() ? "" : R"("repo_salt": ")" + lib.salt + "\"");
        // Without a password the encryption fields keep their defaults, so the manager gets NULL
        // for magic and random key and 0 for the version.
        if (passwd) {
            r.passwd = passwd;
            r.magic = lib.magic;
            r.has_magic = true;
            r.random_key = lib.random_key;
            r.has_random_key = !lib.random_key.empty();
            r.enc_version = lib.enc_version;
            // This replaces the whole more info, not just a part of it; hash_more_info() repeats
            // the server address and the salt, so neither is lost.
            if (!lib.pwd_hash_algo.empty()) {
                r.magic = lib.pwd_hash;
                r.more_info = hash_more_info(lib);
            }
        }
        return r;
    }
    /* The new id, or "" with `err` set to "code: message". */
    std::string add(const Request &r, std::string *err = nullptr, bool download = false)
    {
        GError *error = NULL;
        // Both functions take the same arguments, so one call serves both. In the download form
        // the worktree is the parent folder, and the manager picks a folder name below it.
        auto fn = download ? nimb_clone_manager_add_download_task : nimb_clone_manager_add_task;
        // Looking up a token for an unknown id inserts an empty one, so a request with a spoiled
        // id still passes a valid, empty string.
        char *id = fn(mgr(), r.id.c_str(), r.version, r.name.c_str(), tokens[r.id].c_str(),
                      r.passwd, opt(r.has_magic, r.magic), r.enc_version,
                      opt(r.has_random_key, r.random_key), r.worktree.c_str(), "alice@example.com",
                      r.more_info.empty() ? NULL : r.more_info.c_str(), &error);
        std::string out = id ? id : "";
        g_free(id);
        // Written on each call, so no text of an earlier call remains. It is also "" when the call
        // failed without setting an error, which is why tests check the returned id as well.
        if (err)
            *err = error ? std::to_string(error->code) + ": " + error->message : "";
        g_clear_error(&error);
        return out;
    }

    std::string state(const std::string &id)
    {
        NimbCloneTask *t = nimb_clone_manager_get_task(mgr(), id.c_str());
        std::string s = t ? clone_task_state_to_str(t->state) : "<none>";
        clone_task_free(t);
        return s;
    }
    int task_error(const std::string &id)
    {
        NimbCloneTask *t = nimb_clone_manager_get_task(mgr(), id.c_str());
        // -1 stands for "no task", so it can't be taken for the error of a task that exists.
        int e = t ? t->error : -1;
        clone_task_free(t);
        return e;
    }
    bool reaches(const std::string &id, const std::string &word)
    {
        // Looks at the state between turns of the event loop. A state that comes and goes between
        // two looks is missed, so tests hold the server back where they need to catch a short one.
        return loop_until([&] { return state(id) == word; });
    }

    /* Rows of every table of clone.db that name the library, read through a
     * connection of our own. */
    int rows_of(const std::string &id)
    {
        sqlite3 *db = NULL;
        // EXPECT and not ASSERT, since an ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(sqlite_open_db((data() + "/clone.db").c_str(), &db), 0);
        int n = 0;
        for (const char *table :
             {"CloneTasks", "CloneEncInfo", "CloneVersionInfo", "CloneTasksMoreInfo"}) {
            std::string sql = std::string("SELECT 1 FROM ") + table + " WHERE repo_id=?";
            // Each table adds at most one, however many rows it has for the library, so the result
            // lies between 0 and 4.
            n += sqlite_check_for_existence(db, sql.c_str(), 1, "string", id.c_str()) ? 1 : 0;
        }
        sqlite_close_db(db);
        return n;
    }
    // Returns the value the query selects for the library. A NULL column and a missing row both
    // give "<null>", so a test that expects it should also check that the task's rows exist.
    std::string clone_db_column(const std::string &sql, const std::string &id)
    {
        sqlite3 *db = NULL;
        EXPECT_EQ(sqlite_open_db((data() + "/clone.db").c_str(), &db), 0);
        char *v = NULL;
        sqlite_foreach_selected_row(db, sql.c_str(), sqlite_row_get_string, &v, 1, "string",
                                    id.c_str());
        sqlite_close_db(db);
        std::string out = v ? v : "<null>";
        g_free(v);
        return out;
    }

    /* A library known locally, with a head and a folder. */
    void add_local_library(const std::string &id, const std::string &folder)
    {
        mkdir(folder.c_str(), 0755);
        // A failed ASSERT in this helper leaves the helper, not the test that called it.
        RepoRef r(nimb_repo_new(id.c_str(), "local-lib", ""));
        r->version = 1;
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, r.get()), 0);
        ASSERT_EQ(nimb_repo_manager_set_repo_worktree(session_->repo_mgr, r.get(), folder.c_str()),
                  0);
        // Forty times 'a' has the form of a commit id but names no real commit. That is enough
        // here, as nothing reads the commit behind it.
        NimbBranch *b = nimb_branch_new("local", id.c_str(), std::string(40, 'a').c_str());
        nimb_branch_manager_add_branch(session_->branch_mgr, b);
        ASSERT_EQ(nimb_repo_set_head(r.get(), b), 0);
        // Drops the reference that came with the new branch.
        nimb_branch_unref(b);
    }

    // The usual way to get a library: add() looks the token up by id, and expect_cloned() compares
    // it with the one stored in the cloned library.
    Lib lib_with_token(const std::string &extra = "")
    {
        Lib lib = make_lib(extra);
        tokens[lib.id] = lib.token;
        return lib;
    }

    /* Makes `files` (path -> content) the library's server head. */
    std::string commit_files(const Lib &lib, const std::map<std::string, std::string> &files,
                             const char *passwd = nullptr)
    {
        // One source folder for each library. Nothing here empties it, so a second commit for the
        // same library would start from the files of the first.
        std::string src = srv_dir_.sub("src-" + lib.id);
        for (const auto &f : files) {
            std::string path = src + "/" + f.first;
            // For "dir/b.txt" this makes src/dir, for "a.txt" just src itself, so nested paths
            // need no extra step in the tests.
            GStr dir(g_path_get_dirname(path.c_str()));
            g_mkdir_with_parents(dir.get(), 0755);
            testsupport::write_file(path, f.second);
        }
        // The files lie in the source folder as plain text. The password goes along for an
        // encrypted library, and the server needs it to store them encrypted.
        std::string body = R"({"folder": ")" + src + "\"" +
                           (passwd ? std::string(R"(, "password": ")") + passwd + "\"" : "") + "}";
        json_t *j = server->control("POST", "/repos/" + lib.id + "/commit-folder", body);
        std::string id = str(j, "commit_id");
        json_decref(j);
        return id;
    }
    /* Waits until the clone of `r` is done and its folder holds `files`. */
    void expect_cloned(const Request &r, const std::string &head,
                       const std::map<std::string, std::string> &files)
    {
        // Waits for either end, so that a failed clone is reported at once with its error number
        // instead of running into the time limit.
        ASSERT_TRUE(loop_until([&] {
            std::string s = state(r.id);
            return s == "done" || s == "error";
        }));
        ASSERT_EQ(state(r.id), "done") << "error " << task_error(r.id);
        EXPECT_EQ(rows_of(r.id), 0);
        // Other files in the folder are not looked at. The merge test relies on this when it
        // leaves out a file whose final content it can't tell beforehand.
        for (const auto &f : files)
            EXPECT_EQ(testsupport::read_file(r.worktree + "/" + f.first), f.second) << f.first;
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, r.id.c_str()));
        ASSERT_TRUE(repo);
        GStr wt(nimb_repo_get_worktree(repo.get()));
        // Compared as text, so the request must name its folder as the manager stores it, without
        // a slash at the end.
        EXPECT_EQ(std::string(wt.get()), r.worktree);
        NimbBranch *h = nimb_repo_get_head(repo.get());
        ASSERT_TRUE(h);
        EXPECT_EQ(std::string(h->commit_id), head);
        nimb_branch_unref(h);
        GStr remote(
            nimb_repo_manager_get_repo_property(session_->repo_mgr, r.id.c_str(), "remote-head"));
        // The local head above and the remembered server head must be the same commit: a finished
        // clone has nothing left to upload or download.
        EXPECT_EQ(std::string(remote ? remote.get() : ""), head);
        GStr token(nimb_repo_get_token(repo.get()));
        EXPECT_EQ(std::string(token ? token.get() : ""), tokens[r.id]);
    }
    /* A restart in which the download job that is running finishes before
     * the session goes (the daemon's own end would cut it short). */
    bool restart()
    {
        // The member is cleared before the reference is dropped, so the fixture doesn't hold a
        // pointer to a session that is going away.
        NimbrelSession *s = session_;
        session_ = nullptr;
        g_object_unref(s);
        // The global would still point at the old session until start() opens the next one.
        nimbrel = nullptr;
        return start();
    }

    // Declared before the server, so it is destroyed after it: members go in reverse order, and
    // the server works inside this folder.
    testsupport::TempDir srv_dir_;
    std::unique_ptr<TestServer> server;
    // Tokens by library id. It is kept by the fixture and not by the session, so it survives a
    // restart.
    std::map<std::string, std::string> tokens;
};

TEST_F(CloneTest, RequestChecksRefuseAndLeaveNothingBehind)
{
    Lib lib = lib_with_token(R"("password": "secret", "enc_version": 3)");
    Lib hashed = lib_with_token(
        R"("password": "secret", "enc_version": 3, "pwd_hash_algo": "pbkdf2_sha256")");
    std::string hash_info = hash_more_info(hashed);
    // Each case starts from a request that would be accepted and changes what its name says, so
    // the expected message points at that one check.
    struct Case {
        const char *what;
        std::function<void(Request &)> change;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"short id", [](Request &r) { r.id.pop_back(); }, "503: Invalid repo id"},
        {"no server url", [](Request &r) { r.more_info = R"({"repo_salt": "x"})"; },
         "503: Server url not specified"},
        {"no magic", [](Request &r) { r.has_magic = false; }, "503: Magic must be specified"},
        {"hash mode without hash",
         [&](Request &r) {
             // The magic of the first library stays in place. The missing hash must be reported
             // before any password is checked.
             r.id = hashed.id;
             r.more_info = more_info(R"("pwd_hash_algo": "pbkdf2_sha256")");
         },
         "503: Password hash must be specified"},
        {"hash mode without magic",
         [&](Request &r) {
             r.id = hashed.id;
             r.more_info = hash_info;
             r.has_magic = false;
         },
         "503: Magic must be specified"},
        {"enc version 5", [](Request &r) { r.enc_version = 5; }, "503: Unsupported enc version"},
        {"short random key", [](Request &r) { r.random_key.pop_back(); },
         "503: Random key not specified"},
        {"version 3 without salt", [&](Request &r) { r.more_info = more_info(); },
         "503: Repo salt not specified"},
        {"wrong password", [](Request &r) { r.passwd = "wrong"; }, "500: Incorrect password"},
        {"wrong password, hash mode",
         [&](Request &r) {
             // A complete hash-mode request except for the password. The encryption version needs
             // no change, because both libraries were made with version 3.
             r.id = hashed.id;
             r.more_info = hash_info;
             r.magic = hashed.pwd_hash;
             r.random_key = hashed.random_key;
             r.passwd = "wrong";
         },
         "500: Incorrect password"},
        {"more info not JSON", [](Request &r) { r.more_info = "{not json"; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case. Most cases share one id, so a task left behind by one would
        // show up in the next as "already in progress".
        Request r = request(lib, "secret");
        c.change(r);
        std::string err;
        // The last case fails without an error being set: the empty id alone tells of the refusal,
        // and the expected text is "".
        EXPECT_EQ(add(r, &err), "");
        EXPECT_EQ(err, c.expected);
        EXPECT_EQ(state(r.id), "<none>");
        EXPECT_EQ(rows_of(r.id), 0);
        // A refused request must not have created its folder.
        EXPECT_FALSE(testsupport::path_exists(r.worktree));
    }
}

TEST_F(CloneTest, FolderChecks)
{
    Lib lib = lib_with_token();
    std::string known_id = "0b0c4c6e-6d5e-4c1a-9d1e-3f2a1b0c9d8e";
    std::string known_dir = tmp_.sub("known");
    add_local_library(known_id, known_dir);
    testsupport::write_file(tmp_.sub("a-file"), "x");
    mkdir(tmp_.sub("clones").c_str(), 0755);

    /* A task that stays in "init" (version 0) holds its folder. */
    Request held = request(lib);
    // The task starts no download, so its folder stays taken for the whole test without any
    // timing.
    held.version = 0;
    held.worktree = tmp_.sub("held");
    ASSERT_EQ(add(held), lib.id);
    EXPECT_EQ(state(lib.id), "init");

    struct Case {
        std::string folder;
        std::string expected;
    };
    // Folders are refused in both directions: inside a system folder, and above one, as the temp
    // folder that holds them all. The doubled and trailing slashes check that paths are normalised
    // before they are compared. The folder held by a waiting task counts like that of an existing
    // library.
    std::vector<Case> cases = {
        {data(), "500: Worktree conflicts system path"},
        {data() + "/sub/", "500: Worktree conflicts system path"},
        {conf(), "500: Worktree conflicts system path"},
        {wt(), "500: Worktree conflicts system path"},
        {tmp_.path(), "500: Worktree conflicts system path"},
        {known_dir, "500: Worktree conflicts existing repo"},
        {known_dir + "//inner", "500: Worktree conflicts existing repo"},
        {held.worktree + "/inner", "500: Worktree conflicts existing repo"},
        {tmp_.sub("a-file"), "500: Invalid local directory"},
    };
    Lib other = lib_with_token();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        Request r = request(other);
        // Should a case be accepted by mistake, its task would stay in "init" and not disturb the
        // next ones.
        r.version = 0;
        r.worktree = c.folder;
        std::string err;
        EXPECT_EQ(add(r, &err), "");
        EXPECT_EQ(err, c.expected);
        EXPECT_EQ(rows_of(other.id), 0);
    }
    /* Inside the worktree folder is allowed. */
    std::string inside = wt() + "/sub";
    // Checks the path alone, without making a task, so nothing needs to be undone.
    EXPECT_TRUE(nimb_clone_manager_check_worktree_path(mgr(), inside.c_str(), NULL));

    /* The same library again, or one that is synchronised already. */
    std::string err;
    // This request names another folder than the held task does, so the refusal comes from the
    // library id and not from the folder.
    Request again = request(lib);
    EXPECT_EQ(add(again, &err), "");
    EXPECT_EQ(err, "500: Task is already in progress");
    // The folder of this request is free; what stands in the way is the id of the library that is
    // already known.
    Request known = request(lib);
    known.id = known_id;
    tokens[known_id] = "t";
    EXPECT_EQ(add(known, &err), "");
    EXPECT_EQ(err, "500: Repo already exists");

    /* A download below a parent that holds Photos and Photos-1 makes Photos-2,
     * an existing empty folder nobody uses is merged into. */
    std::string parent = tmp_.sub("parent");
    mkdir(parent.c_str(), 0755);
    mkdir((parent + "/Photos").c_str(), 0755);
    mkdir((parent + "/Photos-1").c_str(), 0755);
    // The refused cases above left no task for this library, so its id can still be used.
    Request photos = request(other);
    photos.version = 0;
    photos.name = "Photos";
    photos.worktree = parent;
    ASSERT_EQ(add(photos, &err, true), other.id) << err;
    NimbCloneTask *t = nimb_clone_manager_get_task(mgr(), other.id.c_str());
    ASSERT_TRUE(t);
    // Photos is taken, Photos-1 is taken, so the first free number is 2.
    EXPECT_EQ(std::string(t->worktree), parent + "/Photos-2");
    EXPECT_TRUE(t->sync_wt_name);
    clone_task_free(t);
    testsupport::write_file(parent + "/File", "x");
    // A plain file takes a name just as a folder does: File exists, so File-1 is next.
    GStr gen(nimb_clone_manager_gen_default_worktree(mgr(), parent.c_str(), "File"));
    EXPECT_EQ(std::string(gen.get()), parent + "/File-1");

    Lib third = lib_with_token();
    Request dots = request(third);
    // Joined to the parent folder, this name would lead out of it.
    dots.name = "..";
    dots.worktree = parent;
    EXPECT_EQ(add(dots, &err, true), "");
    EXPECT_EQ(err, "503: Library name contains invalid characters such as ':', '*', '|', '?'");
    Request merge = request(third);
    merge.version = 0;
    // Accepted although another task holds Photos-2, whose path begins with the same characters:
    // folders conflict by whole path parts, not by text. The slash at the end must not matter
    // either.
    merge.worktree = parent + "/Photos/";
    EXPECT_EQ(add(merge, &err), third.id) << err;
}

TEST_F(CloneTest, EncryptedRequestsStoreTheKeyAndNoPassword)
{
    // An unusual text, so that finding it in the raw bytes of a file can't be chance.
    const std::string passwd = "pa55-w0rd-secret";
    std::vector<std::string> variants = {R"("enc_version": 1)", R"("enc_version": 2)",
                                         R"("enc_version": 3)", R"("enc_version": 4)",
                                         R"("enc_version": 4, "pwd_hash_algo": "pbkdf2_sha256")"};
    for (const std::string &v : variants) {
        SCOPED_TRACE(v);
        Lib lib = lib_with_token(R"("password": ")" + passwd + "\", " + v);
        /* Deleted on the server: the task stops before any download. */
        set_lib(lib, R"({"deleted": true})");
        Request r = request(lib, passwd.c_str());
        std::string err;
        ASSERT_EQ(add(r, &err), lib.id) << err;
        EXPECT_EQ(clone_db_column("SELECT passwd FROM CloneTasks WHERE repo_id=?", lib.id),
                  "<null>");
        // The flag is looked for in the stored JSON text, so the search depends on the blank after
        // the colon. It has to survive in the database, because the password does not.
        EXPECT_NE(
            clone_db_column("SELECT more_info FROM CloneTasksMoreInfo WHERE repo_id=?", lib.id)
                .find("\"resync_enc_repo\": 1"),
            std::string::npos);
        // SQLite's write-ahead log and rollback journal can hold pages that the main file does
        // not, so a password could show up there alone.
        for (const char *file : {"/clone.db", "/clone.db-wal", "/clone.db-journal"})
            EXPECT_EQ(testsupport::read_file(data() + file).find(passwd), std::string::npos);

        sqlite3 *repo_db = NULL;
        ASSERT_EQ(sqlite_open_db((data() + "/repo.db").c_str(), &repo_db), 0);
        // The key stored here is what the task works with in place of the password.
        EXPECT_TRUE(sqlite_check_for_existence(repo_db, "SELECT 1 FROM RepoKeys WHERE repo_id=?", 1,
                                               "string", lib.id.c_str()));
        sqlite_close_db(repo_db);
        // Waits for the end of this task before the next variant starts.
        ASSERT_TRUE(reaches(lib.id, "error"));
        EXPECT_EQ(task_error(lib.id), 24);
    }
}

TEST_F(CloneTest, ServerAnswersEndTheTaskAndNetworkErrorsAreRetried)
{
    Lib deleted = lib_with_token(), damaged = lib_with_token(), flaky = lib_with_token();
    set_lib(deleted, R"({"deleted": true})");
    set_lib(damaged, R"({"corrupted": true})");
    ASSERT_EQ(add(request(deleted)), deleted.id);
    ASSERT_EQ(add(request(damaged)), damaged.id);
    ASSERT_TRUE(reaches(deleted.id, "error"));
    ASSERT_TRUE(reaches(damaged.id, "error"));
    EXPECT_EQ(task_error(deleted.id), 24);
    EXPECT_EQ(task_error(damaged.id), 25);
    /* A task in "error" keeps its rows and its folder taken until canceled. */
    EXPECT_EQ(rows_of(deleted.id), 3);
    // Nothing runs for a task in "error", so the cancel takes effect at once; a running task goes
    // through "canceling" first.
    EXPECT_EQ(nimb_clone_manager_cancel_task(mgr(), deleted.id.c_str()), 0);
    EXPECT_EQ(state(deleted.id), "canceled");
    EXPECT_EQ(rows_of(deleted.id), 0);

    /* A connection dropped before the answer is a network error: the task
     * checks the server again by itself and gets past the check. */
    server->fault(R"({"endpoint": "protocol-version", "drop_after": 0, "times": 1})");
    ASSERT_EQ(add(request(flaky)), flaky.id);
    // Ends at the first look that finds another number than 29; the state must already be "error"
    // by then.
    ASSERT_TRUE(loop_until([&] { return task_error(flaky.id) != 29; }));
    EXPECT_EQ(state(flaky.id), "error");
    // The count takes no library, so requests for the deleted and the damaged one are in it too.
    // The third shows that the retry got past the protocol check.
    EXPECT_TRUE(loop_until([&] { return server->endpoint_count("head-commit") >= 3; }));
    /* Let its requests end before the session goes. */
    ASSERT_TRUE(loop_until([&] {
        // "error" alone would not do as an end: a task that waits for its next try after a network
        // error reads "error" as well. Error 28 is the one that counts as final here.
        std::string s = state(flaky.id);
        return s == "done" || (s == "error" && task_error(flaky.id) == 28);
    }));

    /* Removing: only an ended task, never an unknown one. */
    GError *error = NULL;
    // A task in "error" has not ended in this sense. It must be canceled before it can be removed.
    EXPECT_EQ(nimb_clone_manager_remove_task(mgr(), damaged.id.c_str(), &error), -1);
    EXPECT_TRUE(error);
    // GLib wants a NULL error on entry, so it is cleared before it is passed again.
    g_clear_error(&error);
    EXPECT_EQ(nimb_clone_manager_remove_task(mgr(), deleted.id.c_str(), &error), 0);
    EXPECT_EQ(state(deleted.id), "<none>");
    EXPECT_EQ(nimb_clone_manager_remove_task(mgr(), deleted.id.c_str(), &error), -1);
    EXPECT_TRUE(error);
    g_clear_error(&error);
}

TEST_F(CloneTest, CancelInEachRunningState)
{
    /* "init": a library that is no longer synchronised (version 0). */
    Lib idle = lib_with_token();
    Request r = request(idle);
    r.version = 0;
    ASSERT_EQ(add(r), idle.id);
    EXPECT_EQ(state(idle.id), "init");
    EXPECT_EQ(nimb_clone_manager_cancel_task(mgr(), idle.id.c_str()), 0);
    EXPECT_EQ(state(idle.id), "canceled");
    EXPECT_EQ(rows_of(idle.id), 0);
    // There is nothing left to cancel, and the second call says so.
    EXPECT_EQ(nimb_clone_manager_cancel_task(mgr(), idle.id.c_str()), -1);

    /* "check server" and "fetch": the running step is held by the server and
     * the task ends "canceled" when its answer arrives. */
    struct Case {
        const char *endpoint;
        const char *running_state;
    };
    // The order matters: the server counts requests over the whole test, and the first case stops
    // before any permission check. Turned round, the wait for the protocol request would be
    // satisfied by the earlier case.
    for (const Case &c :
         {Case{"protocol-version", "check server"}, Case{"permission-check", "fetch"}}) {
        SCOPED_TRACE(c.endpoint);
        Lib lib = lib_with_token();
        // Without "times" the delay stays in force until the faults are cleared below.
        server->fault(std::string(R"({"endpoint": ")") + c.endpoint + R"(", "delay": 120})");
        ASSERT_EQ(add(request(lib)), lib.id);
        ASSERT_TRUE(reaches(lib.id, c.running_state));
        // The state changes before the request has arrived. Waiting for it makes sure that the
        // cancel meets a step that is really under way.
        ASSERT_TRUE(loop_until([&] { return server->endpoint_count(c.endpoint) >= 1; }));
        EXPECT_EQ(nimb_clone_manager_cancel_task(mgr(), lib.id.c_str()), 0);
        // The loop has not run since the cancel, so the task can't have ended yet.
        EXPECT_EQ(state(lib.id), "canceling");
        // Lets the held answer go, so that the step can end.
        server->clear_faults();
        ASSERT_TRUE(reaches(lib.id, "canceled"));
        EXPECT_EQ(rows_of(lib.id), 0);
        EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, lib.id.c_str()));
    }
}

/* The library record a clone's download makes never outlives its task: a
 * cancel that reaches the download after its last look at the state, or a
 * finishing step that fails, takes the record along, and a new clone of
 * the library is done in the end. */
TEST_F(CloneTest, AnUnfinishedLibraryGoesWithItsTask)
{
    std::map<std::string, std::string> files = {{"a.txt", "server a"}};
    Lib lib = lib_with_token();
    std::string head = commit_files(lib, files);
    Request r = request(lib);
    ASSERT_EQ(add(r), lib.id);
    ASSERT_TRUE(reaches(lib.id, "fetch"));
    /* The loop stands still: once the download made the record, the job has
     * passed its last cancel check and its done step waits for the loop. */
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return nimb_repo_manager_repo_exists(session_->repo_mgr, lib.id.c_str()); },
        60000));
    ASSERT_EQ(nimb_clone_manager_cancel_task(mgr(), lib.id.c_str()), 0);
    /* The cancel reaches the transfer before the job's done step runs. */
    http_tx_manager_cancel_task(session_->http_tx_mgr, lib.id.c_str(), HTTP_TASK_TYPE_DOWNLOAD);
    ASSERT_TRUE(reaches(lib.id, "canceled"));
    EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, lib.id.c_str()));
    Request again = request(lib);
    // A new folder, since the canceled clone may have left files in the first one.
    again.worktree = tmp_.sub("clones/again");
    std::string err;
    ASSERT_EQ(add(again, &err), lib.id) << err;
    expect_cloned(again, head, files);

    /* The finishing step fails when the folder cannot be watched (error
     * 28); the user cancels the failed task and asks again. */
    faults.reset();
    nimb_watch_set_ops(&FAULTY_OPS);
    // From now on no watch can be added, so the download itself works and the step after it fails.
    faults.adds_left = 0;
    Lib lib2 = lib_with_token();
    head = commit_files(lib2, files);
    Request r2 = request(lib2);
    ASSERT_EQ(add(r2), lib2.id);
    ASSERT_TRUE(reaches(lib2.id, "error"));
    // Lifts the limit again, before the second attempt needs a watch.
    faults.adds_left = -1;
    EXPECT_EQ(task_error(lib2.id), SYNC_ERROR_ID_GENERAL_ERROR);
    EXPECT_FALSE(nimb_repo_manager_repo_exists(session_->repo_mgr, lib2.id.c_str()));
    ASSERT_EQ(nimb_clone_manager_cancel_task(mgr(), lib2.id.c_str()), 0);
    // The very same request, folder included: files from the failed attempt must not get in the
    // way of the new clone.
    ASSERT_EQ(add(r2, &err), lib2.id) << err;
    expect_cloned(r2, head, files);
    nimb_watch_set_ops(NULL);

    /* A record as a clone's download made it before: a head, no folder. */
    Lib lib3 = lib_with_token();
    head = commit_files(lib3, files);
    {
        // Compare the library in FolderChecks, which has a folder and is refused with "Repo
        // already exists". This one has none, so it must not block a new clone.
        RepoRef rec(nimb_repo_new(lib3.id.c_str(), "lib", ""));
        rec->version = 1;
        ASSERT_EQ(nimb_repo_manager_add_repo(session_->repo_mgr, rec.get()), 0);
        NimbBranch *b = nimb_branch_new("local", lib3.id.c_str(), head.c_str());
        nimb_branch_manager_add_branch(session_->branch_mgr, b);
        ASSERT_EQ(nimb_repo_set_head(rec.get(), b), 0);
        nimb_branch_unref(b);
    }
    Request r3 = request(lib3);
    ASSERT_EQ(add(r3, &err), lib3.id) << err;
    expect_cloned(r3, head, files);
}

TEST_F(CloneTest, StoredTasksComeBackAfterARestart)
{
    Lib idle = lib_with_token();
    Request r = request(idle);
    r.version = 0;
    ASSERT_EQ(add(r), idle.id);

    Lib enc = lib_with_token(R"("password": "secret", "enc_version": 2)");
    set_lib(enc, R"({"deleted": true})");
    ASSERT_EQ(add(request(enc, "secret")), enc.id);
    // The task has settled before the restart, so the restart finds rows of a task that failed,
    // not of one at work.
    ASSERT_TRUE(reaches(enc.id, "error"));

    /* A row as older versions wrote it, password included. */
    Lib old = lib_with_token(R"("password": "secret", "enc_version": 2)");
    set_lib(old, R"({"deleted": true})");
    {
        sqlite3 *db = NULL;
        ASSERT_EQ(sqlite_open_db((data() + "/clone.db").c_str(), &db), 0);
        std::string folder = tmp_.sub("old");
        // The values go by position and must follow the order of the table's columns. The sixth is
        // the password in plain text.
        ASSERT_EQ(sqlite_query_exec(db,
                                    "INSERT INTO CloneTasks VALUES (?, 'lib', ?, NULL, ?, "
                                    "'secret', NULL, NULL, 'alice@example.com')",
                                    3, "string", old.id.c_str(), "string", old.token.c_str(),
                                    "string", folder.c_str()),
                  0);
        ASSERT_EQ(sqlite_query_exec(db, "INSERT INTO CloneEncInfo VALUES (?, 2, ?)", 2, "string",
                                    old.id.c_str(), "string", old.random_key.c_str()),
                  0);
        // Version 1 makes the task run after the restart; with 0 it would stay in "init" like the
        // idle one.
        ASSERT_EQ(sqlite_query_exec(db, "INSERT INTO CloneVersionInfo VALUES (?, 1)", 1, "string",
                                    old.id.c_str()),
                  0);
        // Neither the flag for the stored key nor a slash after the address is in here, so both
        // must be dealt with when the row is loaded.
        std::string info = R"({"server_url": ")" + server->url() + "\"}";
        ASSERT_EQ(sqlite_query_exec(db, "INSERT INTO CloneTasksMoreInfo VALUES (?, ?)", 2, "string",
                                    old.id.c_str(), "string", info.c_str()),
                  0);
        sqlite_close_db(db);
    }

    // The new session works on the same data folder and builds its tasks from the rows in
    // clone.db.
    ASSERT_TRUE(start());
    EXPECT_EQ(state(idle.id), "init");
    // The state is not taken over from before: the task is checked with the server again and ends
    // with the same error.
    ASSERT_TRUE(reaches(enc.id, "error"));
    EXPECT_EQ(task_error(enc.id), 24);
    NimbCloneTask *t = nimb_clone_manager_get_task(mgr(), enc.id.c_str());
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->resync_enc_repo); /* no password asked for after the restart */
    clone_task_free(t);
    ASSERT_TRUE(reaches(old.id, "error"));
    EXPECT_EQ(task_error(old.id), 24);
    /* Its password gave way to the key in repo.db. */
    EXPECT_EQ(rows_of(old.id), 3);
    EXPECT_EQ(clone_db_column("SELECT passwd FROM CloneTasks WHERE repo_id=?", old.id), "<null>");
    // SQLite may leave old bytes in freed space when a value is changed, so the column being NULL
    // would not prove that the password is gone from the file.
    EXPECT_EQ(testsupport::read_file(data() + "/clone.db").find("secret"), std::string::npos);
    t = nimb_clone_manager_get_task(mgr(), old.id.c_str());
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->resync_enc_repo);
    clone_task_free(t);
}

TEST_F(CloneTest, CloneIntoAnEmptyFolderAndMergeIntoAFullOne)
{
    std::map<std::string, std::string> files = {{"a.txt", "server a"}, {"dir/b.txt", "server b"}};
    Lib lib = lib_with_token();
    std::string head = commit_files(lib, files);
    Request r = request(lib);
    mkdir(tmp_.sub("clones").c_str(), 0755);
    // Here the folder exists before the clone; in most other tests the clone has to make it.
    mkdir(r.worktree.c_str(), 0755);
    ASSERT_EQ(add(r), lib.id);
    expect_cloned(r, head, files);

    /* Into a folder with files of its own: a file of the same name but other
     * content keeps both versions, one under a conflict name. */
    Lib lib2 = lib_with_token();
    head = commit_files(lib2, files);
    Request full = request(lib2);
    mkdir(full.worktree.c_str(), 0755);
    testsupport::write_file(full.worktree + "/a.txt", "local a");
    testsupport::write_file(full.worktree + "/mine.txt", "mine");
    ASSERT_EQ(add(full), lib2.id);
    // a.txt is left out, because the test does not settle which version keeps the name.
    expect_cloned(full, head, {{"dir/b.txt", "server b"}, {"mine.txt", "mine"}});
    std::vector<std::string> versions;
    GDir *dir = g_dir_open(full.worktree.c_str(), 0, NULL);
    ASSERT_TRUE(dir);
    // Matches a.txt and its conflict copy, whose name begins the same way, but neither mine.txt
    // nor dir.
    while (const char *name = g_dir_read_name(dir))
        if (g_str_has_prefix(name, "a"))
            versions.push_back(testsupport::read_file(full.worktree + "/" + name));
    g_dir_close(dir);
    // A folder is read in no fixed order.
    std::sort(versions.begin(), versions.end());
    EXPECT_EQ(versions, (std::vector<std::string>{"local a", "server a"}));
}

TEST_F(CloneTest, EncryptedLibrariesOfEachVersion)
{
    const std::string passwd = "pa55-w0rd-secret";
    // A long file and one of a single byte, so that decryption is checked at both sizes.
    std::map<std::string, std::string> files = {{"secret.txt", std::string(70000, 's')},
                                                {"d/small", "x"}};
    for (const char *v :
         {R"("enc_version": 1)", R"("enc_version": 2)", R"("enc_version": 3)",
          R"("enc_version": 4)", R"("enc_version": 4, "pwd_hash_algo": "pbkdf2_sha256")"}) {
        SCOPED_TRACE(v);
        Lib lib = lib_with_token(R"("password": ")" + passwd + "\", " + v);
        std::string head = commit_files(lib, files, passwd.c_str());
        Request r = request(lib, passwd.c_str());
        std::string err;
        ASSERT_EQ(add(r, &err), lib.id) << err;
        // The contents are compared as plain text, so this also proves that the files were
        // decrypted with the right key.
        expect_cloned(r, head, files);
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, lib.id.c_str()));
        ASSERT_TRUE(repo);
        EXPECT_TRUE(repo->encrypted);
        // The cast serves to have GStr free the result. NULL would mean that the library has no
        // usable key after the clone.
        GStr crypt((char *) nimb_repo_get_crypt(repo.get()));
        EXPECT_TRUE(crypt);
    }
}

TEST_F(CloneTest, RestartDuringFetchResumesTheStoredTask)
{
    std::map<std::string, std::string> files = {{"one", "1"}, {"two", std::string(5000, '2')}};
    Lib lib = lib_with_token();
    std::string head = commit_files(lib, files);
    /* The blocks are held back a while: the restart comes in "fetch". */
    server->fault(R"({"endpoint": "block-get", "delay": 3, "times": 1})");
    Request r = request(lib);
    ASSERT_EQ(add(r), lib.id);
    ASSERT_TRUE(reaches(lib.id, "fetch"));
    // The download has come as far as the blocks, so the restart interrupts real work and not just
    // its preparation.
    ASSERT_TRUE(loop_until([&] { return server->endpoint_count("block-get") >= 1; }));
    // The rows are still there during the fetch, and the new session depends on them to find the
    // task.
    EXPECT_EQ(rows_of(lib.id), 3);

    ASSERT_TRUE(restart());
    EXPECT_NE(state(lib.id), "<none>");
    // The request from before the restart is the measure: folder, token and head must have come
    // through the database unchanged.
    expect_cloned(r, head, files);
}

TEST_F(CloneTest, DeletionConfirmationAnsweredWithResyncClonesTheFolderAgain)
{
    std::map<std::string, std::string> files = {
        {"d/f0.txt", "0"}, {"d/f1.txt", "1"}, {"d/f2.txt", "2"}, {"d/f3.txt", "3"}, {"keep", "k"}};
    Lib lib = lib_with_token();
    std::string head = commit_files(lib, files);
    Request r = request(lib);
    ASSERT_EQ(add(r), lib.id);
    expect_cloned(r, head, files);

    NimbSyncManager *sm = session_->sync_mgr;
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, lib.id.c_str()));
        // Nothing pulses the sync manager by itself in these tests, so each turn does it by hand
        // until the protocol check for this library has its answer.
        ASSERT_TRUE(loop_until([&] {
            auto_sync_pulse(sm);
            return check_http_protocol(sm->server_checks, repo.get());
        }));
    }
    ASSERT_TRUE(quiesce());

    /* Deleting four files reaches a threshold of 4: the user is asked. */
    nimbrel_session_config_set_int(session_, KEY_DELETE_CONFIRM_THRESHOLD, 4);
    // The session keeps its own copy of the setting, so it is changed along with the stored one.
    session_->delete_confirm_threshold = 4;
    for (int n = 0; n < 4; n++)
        ASSERT_EQ(unlink((r.worktree + "/d/f" + std::to_string(n) + ".txt").c_str()), 0);
    GError *error = NULL;
    ASSERT_EQ(nimb_sync_manager_add_sync_task(sm, lib.id.c_str(), &error), 0);
    ASSERT_TRUE(quiesce());
    SyncInfo *info = nimb_sync_manager_get_sync_info(sm, lib.id.c_str());
    ASSERT_TRUE(info && info->current_task);
    EXPECT_EQ(info->current_task->error, SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING);
    sync_info_free(info);
    std::string confirmation;
    // Empties the queue, as other messages may stand before the one looked for. Its content is
    // JSON packed into a string and has to be parsed a second time.
    while (json_t *m = nimb_mq_manager_pop_message(session_->mq_mgr)) {
        if (str(m, "type") == NIMB_MQ_TYPE_DEL_CONFIRMATION) {
            json_t *c = json_loads(str(m, "content").c_str(), 0, NULL);
            confirmation = str(c, "confirmation_id");
            json_decref(c);
        }
        json_decref(m);
    }
    ASSERT_FALSE(confirmation.empty());

    /* "Resync": the library is dropped and cloned again into its folder,
     * which brings the deleted files back; the server never saw the
     * deletion. */
    nimb_sync_manager_add_del_confirmation(sm, confirmation.c_str(), TRUE);
    {
        RepoRef repo(nimb_repo_manager_get_repo(session_->repo_mgr, lib.id.c_str()));
        ASSERT_TRUE(repo);
        // Makes the library due again, so that the pulse below does not pass it over as just
        // synchronised.
        g_atomic_int_set(&repo->last_sync_time, 0);
    }
    auto_sync_pulse(sm);
    // The task of the first clone still reads "done". Without this wait expect_cloned() could take
    // that old task for the new one.
    ASSERT_TRUE(loop_until([&] { return state(lib.id) != "done"; }));
    expect_cloned(r, head, files);
    json_t *tree = server->control("GET", "/repos/" + lib.id + "/tree");
    // The server's head is still the first commit, so the deletion was not uploaded.
    EXPECT_EQ(str(tree, "commit_id"), head);
    json_decref(tree);
}

TEST(CloneStates, Words)
{
    EXPECT_STREQ(clone_task_state_to_str(CLONE_STATE_CANCEL_PENDING), "canceling");
    // Two numbers share one word, so the word can't be turned back into a number.
    EXPECT_STREQ(clone_task_state_to_str(7), "connect");
    EXPECT_STREQ(clone_task_state_to_str(8), "connect");
    // Numbers beyond either end of the table give a null pointer, not a word, and a caller has to
    // allow for that.
    EXPECT_EQ(clone_task_state_to_str(12), nullptr);
    EXPECT_EQ(clone_task_state_to_str(-1), nullptr);
}

} // namespace
