// NimbrelRpcClient against the real amberstrand-daemon started by the
// client: a table of round trips through the functions the daemon serves,
// on a daemon that has one library, and a daemon that is not there.
#include "client-test-support.h"
#include "daemon-test-support.h"

#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "rpc/sync-error.h"
#include "server-api/commit-details.h"

#include "bramix.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <functional>

namespace
{

const int kAnswerLimitMs = 60000;
// Well formed, but no library with this id is planted, so calls on it show how an unknown library
// is treated.
const char kRepo[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const char kCommit[] = "0123456789abcdef0123456789abcdef01234567";
// The id planted for "Docs" in roundTrips. The test with the stopped daemon passes it without
// planting anything, as that call is not meant to be answered.
const char kLibrary[] = "7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";

// The library "Docs" of the round trips, with a server and an e-mail.
QString plantLibrary(Configurator *cfg)
{
    // value(0) yields an empty string if nothing was planted, which roundTrips checks before it
    // starts the daemon.
    return plantLibraries(cfg, {{kLibrary, "Docs", "https://s.example/", "a@example.com", ""}},
                          kCommit)
        .value(0);
}

// Takes return codes and flags alike: a bool converts to 0 or 1, so "10" in an expected text can
// be two flags, true then false.
QString n(int v)
{
    return QString::number(v);
}

} // namespace

// Each test builds its own TestHome, BoxAnswers and TestApplet in that order. Locals are destroyed
// in reverse, so the applet goes before the boxes it was given a pointer to and before the home.
class RpcClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrips();
    void daemonNotThere();
    void stoppedDaemonFailsCallsWithinTheTimeOut();
};

// Starts one daemon on one planted library and runs the table against it from top to bottom. The
// rows share that daemon, so what one row sets is seen by the rows below it and their order
// matters: the two rows that expect the library's automatic sync to be off must stay above the one
// that switches it on.
void RpcClientTest::roundTrips()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    const QString commit = plantLibrary(applet->configurator());
    QVERIFY(!commit.isEmpty());
    // The spy must exist before start(), or a signal sent during that call would be missed and the
    // wait would run out.
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    QVERIFY(started.wait(kAnswerLimitMs));
    const auto rpc = applet->rpcClient();
    QVERIFY(rpc->isConnected());
    const QString worktree = applet->configurator()->worktreeDir();

    // Each row makes its calls and describes what came back.
    struct Row {
        const char *call;
        // The lambdas capture the locals by reference, which holds because they run before
        // roundTrips returns.
        std::function<QString()> run;
        QString want;
    };
    // Calls are made in statements of their own: the order in which the
    // operands of one expression are evaluated is not fixed.
    const QList<Row> rows = {
        {"nimbrel_get_config",
         [&] {
             // absent starts as "x" so that the empty brackets in the expected "0[]" prove the
             // call overwrote it: a missing key is a success with an empty value.
             QString v, absent = "x";
             const int ret = rpc->nimbrelGetConfig("wktree", &v);
             const int ret_absent = rpc->nimbrelGetConfig("nokey", &absent);
             return n(ret) + " " + v + " " + n(ret_absent) + "[" + absent + "]";
         },
         "0 " + worktree + " 0[]"},
        {"nimbrel_set_config",
         [&] {
             QString v;
             const int ret = rpc->nimbrelSetConfig("client_name", "Desk é");
             rpc->nimbrelGetConfig("client_name", &v);
             // A null key travels as null and is refused; an empty one is a key.
             const int null_key = rpc->nimbrelSetConfig(QString(), "x");
             const int empty_key = rpc->nimbrelSetConfig("", "empty");
             return n(ret) + " " + v + " " + n(null_key) + " " + n(empty_key);
         },
         "0 Desk é -1 0"},
        {"nimbrel_set_config_int, nimbrel_get_config_int",
         [&] {
             int v = 0;
             // The same missing key that reads as an empty text with 0 is a failure, -1, when an
             // integer is asked for.
             const int absent = rpc->nimbrelGetConfigInt("nokey", &v);
             const int set = rpc->nimbrelSetConfigInt("delete_confirm_threshold", 42);
             const int get = rpc->nimbrelGetConfigInt("delete_confirm_threshold", &v);
             return n(absent) + " " + n(set) + " " + n(get) + " " + n(v);
         },
         "-1 0 0 42"},
        {"nimbrel_get_repo_list",
         [&] {
             // Starts with two entries while one library exists; the expected count of 1 shows the
             // list is replaced, not added to.
             std::vector<LocalRepo> repos(2);
             const int ret = rpc->listLocalRepos(&repos);
             // For the planted library this gives 0, count 1, id, name, description and folder,
             // then 000 for no automatic sync, not encrypted and folder not invalid, then version
             // 1 and a last 1 for the empty account.
             QString got = n(ret) + " " + n(int(repos.size()));
             for (const LocalRepo &r : repos) {
                 // No account is kept yet, so none matches the library.
                 got += " " + r.id + " " + r.name + " " + r.description + " " + r.worktree + " " +
                        n(r.auto_sync) + n(r.encrypted) + n(r.worktree_invalid) + " " +
                        n(r.version) + " " + n(r.account.serverUrl.isEmpty());
             }
             return got;
         },
         QString("0 1 %1 Docs my docs %2/Docs 000 1 1").arg(kLibrary, worktree)},
        {"nimbrel_get_repo",
         [&] {
             LocalRepo repo;
             const int ret = rpc->getLocalRepo(kLibrary, &repo);
             // Automatic sync is off, so the state reads as such.
             QString got = n(ret) + " " + repo.name + " " + n(int(repo.sync_state)) + " " +
                           repo.sync_state_str;
             // Marks the struct so that the failing lookups below can be seen to leave the name
             // alone.
             repo.name = "kept";
             const int unknown = rpc->getLocalRepo(kRepo, &repo);
             const bool has = rpc->hasLocalRepo(kLibrary);
             const bool has_unknown = rpc->hasLocalRepo(kRepo);
             const int invalid = rpc->getLocalRepo("../x", &repo);
             return got + " | " + n(unknown) + " " + repo.name + " " + n(has) + n(has_unknown) +
                    " " + n(invalid);
         },
         "0 Docs 0 auto sync is turned off | -1 kept 10 -1"},
        {"nimbrel_set_repo_token, nimbrel_set_repo_property, nimbrel_get_repo_property",
         [&] {
             QString url, v = "kept";
             const int get = rpc->getRepoProperty(kLibrary, "server-url", &url);
             const int token = rpc->setRepoToken(kLibrary, "t");
             const int set = rpc->setRepoProperty(kLibrary, "k", "v é");
             rpc->getRepoProperty(kLibrary, "k", &v);
             // The effect is read back through getLocalRepo below. From here on the library has
             // automatic sync on.
             rpc->setRepoAutoSync(kLibrary, true);
             LocalRepo repo;
             rpc->getLocalRepo(kLibrary, &repo);
             const bool auto_sync = repo.auto_sync;
             rpc->setRepoAutoSync(kRepo, false); // its error is dropped
             QString unknown_v = "kept";
             const int unknown_token = rpc->setRepoToken(kRepo, "t");
             const int unknown_set = rpc->setRepoProperty(kRepo, "k", "v");
             // A failed read leaves the caller's text as it was, so "kept" comes back.
             const int unknown_get = rpc->getRepoProperty(kRepo, "server-url", &unknown_v);
             return n(get) + " " + url + " " + n(token) + " " + n(set) + " " + v + " " +
                    n(auto_sync) + " | " + n(unknown_token) + " " + n(unknown_set) + " " +
                    n(unknown_get) + " " + unknown_v;
         },
         "0 https://s.example 0 0 v é 1 | -1 -1 -1 kept"},
        {"nimbrel_update_repos_server_host",
         [&] {
             QString error = "none";
             // The planted library is on s.example, so the old host matches nothing; that counts
             // as success and leaves error untouched.
             const int ret = rpc->updateReposServerHost(QUrl("https://a.example"),
                                                        QUrl("https://b.example"), &error);
             return n(ret) + " " + error;
         },
         "0 none"},
        {"nimbrel_set_server_property",
         [&] { return n(rpc->setServerProperty(QUrl("https://s.example/"), "is_pro", "true")); },
         "1"},
        {"nimbrel_mark_file_locked, nimbrel_mark_file_unlocked",
         [&] {
             // The path is accepted with and without a leading slash, and for a library id that
             // was not planted.
             const int lock = rpc->markFileLockState(kRepo, "/a/b.txt", true);
             const int unlock = rpc->markFileLockState(kRepo, "a/b.txt", false);
             const int root = rpc->markFileLockState(kRepo, "/", true);
             return n(lock) + " " + n(unlock) + " " + n(root);
         },
         "0 0 -1"},
        {"nimbrel_get_file_sync_errors, nimbrel_del_file_sync_error_by_id",
         [&] {
             std::vector<SyncError> errors(1);
             const bool got = rpc->getSyncErrors(&errors, 0, 10);
             const bool deleted = rpc->deleteFileAsyncErrorById(7);
             return n(got) + " " + n(int(errors.size())) + " " + n(deleted);
         },
         "1 1 1"},
        {"nimbrel_get_sync_notification",
         [&] {
             json_t *message = nullptr;
             const bool got = rpc->getSyncNotification(&message);
             return n(got) + " " + n(message == nullptr);
         },
         "0 1"},
        {"nimbrel_set_upload_rate_limit, nimbrel_set_download_rate_limit, nimbrel_get_*_rate",
         [&] {
             // All start at -1, a value none of them is expected to have afterwards, so each 0
             // read from them must have been written by a call.
             int up_limit = -1, down_limit = -1, up = -1, down = -1;
             const int set_up = rpc->setUploadRateLimit(100);
             const int set_down = rpc->setDownloadRateLimit(-5); // below 1: no limit
             // The setters keep the limits under these config keys, so they can be read back: 100
             // stays 100, while -5 is stored as 0.
             rpc->nimbrelGetConfigInt("upload_limit", &up_limit);
             rpc->nimbrelGetConfigInt("download_limit", &down_limit);
             const int get_up = rpc->getUploadRate(&up);
             const int get_down = rpc->getDownloadRate(&down);
             // Nothing moves, so both rates are 0.
             return n(set_up) + " " + n(set_down) + " " + n(up_limit) + " " + n(down_limit) + " " +
                    n(get_up) + " " + n(up) + " " + n(get_down) + " " + n(down);
         },
         "0 0 100 0 0 0 0 0"},
        {"nimbrel_disable_auto_sync, nimbrel_enable_auto_sync",
         [&] {
             const int off = rpc->setAutoSync(false);
             const int on = rpc->setAutoSync(true);
             return n(off) + " " + n(on);
         },
         "0 0"},
        {"nimbrel_get_clone_tasks, nimbrel_cancel_clone_task, nimbrel_remove_clone_task",
         [&] {
             std::vector<CloneTask> tasks; // the call appends
             int count = -1;
             const int list = rpc->getCloneTasks(&tasks);
             const int counted = rpc->getCloneTasksCount(&count);
             QString cancel_error, remove_error;
             const int cancel = rpc->cancelCloneTask(kRepo, &cancel_error);
             const int remove = rpc->removeCloneTask(kRepo, &remove_error);
             return n(list) + " " + n(int(tasks.size())) + " " + n(counted) + " " + n(count) + " " +
                    n(cancel) + " " + n(remove) + " " + n(!remove_error.isEmpty());
         },
         "0 0 0 0 -1 -1 1"},
        {"nimbrel_check_path_for_clone",
         [&] {
             QString inside_error, free_error;
             // A folder inside a synced library is refused; a new one is free.
             const int inside = rpc->checkPathForClone(worktree + "/Docs/sub", &inside_error);
             const int free = rpc->checkPathForClone(worktree + "/Fresh", &free_error);
             return n(inside) + " " + n(!inside_error.isEmpty()) + " " + n(free) + " " +
                    n(free_error.isEmpty());
         },
         "-1 1 0 1"},
        {"nimbrel_add_del_confirmation", [&] { return n(rpc->addDelConfirmation(kCommit, false)); },
         "1"},
        {"nimbrel_get_path_sync_status, nimbrel_find_transfer_task",
         [&] {
             // Unlike the property read above, an unknown library is no failure here: the call
             // returns 0 and replaces "kept" with "none".
             QString root, unknown = "kept";
             const int ret = rpc->getRepoFileStatus(kLibrary, "/", true, &root);
             const int ret_unknown = rpc->getRepoFileStatus(kRepo, "/a.txt", false, &unknown);
             int rate = -1, percent = -1;
             // No transfer runs for the library.
             const int transfer = rpc->getRepoTransferInfo(kLibrary, &rate, &percent);
             return n(ret) + " " + root + " " + n(ret_unknown) + " " + unknown + " " + n(transfer);
         },
         "0 none 0 none -1"},
        {"nimbrel_generate_magic_and_random_key",
         [&] {
             // Only the lengths of magic and random_key are compared, 64 and 96 characters; the
             // two other outputs do not enter the result.
             QString magic, pwd_hash, random_key, salt;
             const int ret = rpc->generateMagicAndRandomKey(2, kLibrary, "secret", "", "", &magic,
                                                            &pwd_hash, &random_key, &salt);
             return n(ret) + " " + n(magic.size()) + " " + n(random_key.size());
         },
         "0 64 96"},
        {"nimbrel_clone, nimbrel_unsync_repos_by_account, nimbrel_remove_repo_tokens_by_account",
         [&] {
             QString clone_error, unsync_error, tokens_error;
             const int clone = rpc->cloneRepo("../x", 1, "N", worktree + "/N", "t", "", "",
                                              "a@example.com", "", 0, "{}", &clone_error);
             // An account without libraries: nothing to do.
             const int unsync = rpc->unsyncReposByAccount(QUrl("https://other.example"),
                                                          "nobody@example.com", &unsync_error);
             const int tokens = rpc->removeSyncTokensByAccount(QUrl("https://other.example"),
                                                               "nobody@example.com", &tokens_error);
             return n(clone) + " " + clone_error + " " + n(unsync) + " " + n(tokens);
         },
         "-1 Invalid repo id 0 0"},
        {"nimbrel_diff",
         [&] {
             CommitDetails details;
             // A marker that both failing calls must leave in place; if they cleared the list,
             // at(0) would have no element to return.
             details.added_files.push_back("kept");
             const bool unknown = rpc->getCommitDiff(kRepo, "", kCommit, &details);
             const bool invalid = rpc->getCommitDiff("../x", "", kCommit, &details);
             QString got = n(unknown) + " " + n(invalid) + " " + details.added_files.at(0);
             // The first commit of an empty tree changes nothing.
             const bool first = rpc->getCommitDiff(kLibrary, "", commit, &details);
             // got was built before the successful call, since that one replaces the list: the
             // marker is gone and the size is 0.
             return got + " " + n(first) + " " + n(int(details.added_files.size()));
         },
         "0 0 kept 1 0"},
    };

    // Gathered over the whole table, so one run reports all the rows that differ instead of
    // stopping at the first.
    QStringList mismatches;
    for (const Row &row : rows) {
        const QString got = row.run();
        if (got != row.want)
            mismatches << QString("%1: got \"%2\", want \"%3\"").arg(row.call, got, row.want);
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
    // None of the failures provoked above may put up a message box; they reach the caller through
    // results and error texts.
    QVERIFY(boxes.texts.isEmpty());
}

// start() is not called, so this test launches no daemon to listen on the socket path. It covers
// two cases: a client that was never told to connect, and one that tries to and gives up.
void RpcClientTest::daemonNotThere()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    // Never connected: every call fails and changes nothing.
    NimbrelRpcClient idle(applet->configurator()->daemonSocketPath());
    std::vector<SyncError> errors;
    QVERIFY(!idle.getSyncErrors(&errors, 0, 10));
    QVERIFY(errors.empty());
    QString value = "kept";
    QCOMPARE(idle.nimbrelGetConfig("wktree", &value), -1);
    QCOMPARE(value, QString("kept"));
    QString error;
    QCOMPARE(idle.cancelCloneTask(kRepo, &error), -1);
    QVERIFY(!error.isEmpty());

    // Connecting gives up after its retries; a client of the application
    // object then ends the program through its error sink.
    const std::unique_ptr<NimbrelRpcClient> rpc = applet->newRpcClient();
    QVERIFY(!rpc->connectDaemon(true));
    QVERIFY(!rpc->isConnected());
    QCOMPARE(boxes.texts, QStringList{"internal error: failed to connect to daemon"});
    // The end of the program shows as exit code 1 of the event loop, so the test has to run the
    // loop to see it.
    QCOMPARE(runEventLoopOnce(), 1);
}

// Checks that a daemon that is alive but silent cannot block the client for good, and that the
// same client object works again afterwards.
void RpcClientTest::stoppedDaemonFailsCallsWithinTheTimeOut()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    QVERIFY(started.wait(kAnswerLimitMs));
    const auto rpc = applet->rpcClient();
    // The process is found as a child object of the daemon manager; the test needs its process id
    // to stop it.
    QProcess *daemon = applet->daemonManager()->findChild<QProcess *>();
    QVERIFY(daemon && daemon->state() == QProcess::Running);

    // A stopped daemon takes the calls and never answers: each call fails
    // (its usual failure result) once the time-out has passed.
    QString value = "kept";
    // Each starts with the opposite of the failure result, 0 against -1 and true against false, so
    // the checks below pass only if the calls really returned failure.
    int get = 0;
    bool diff = true, sync_errors = true;
    std::vector<SyncError> errors;
    {
        // The daemon is held only for this block: when stopped goes out of scope, the process runs
        // on. The results are declared outside so that they can be checked after that.
        const StoppedDaemon stopped(int(daemon->processId()));
        QVERIFY(stopped.stopped());
        get = rpc->nimbrelGetConfig("wktree", &value);
        CommitDetails details;
        diff = rpc->getCommitDiff(kLibrary, "", kCommit, &details);
        sync_errors = rpc->getSyncErrors(&errors, 0, 10);
    }
    QCOMPARE(get, -1);
    QCOMPARE(value, QString("kept"));
    QVERIFY(!diff);
    QVERIFY(!sync_errors);

    // Running again, it answers the next calls on new connections.
    QCOMPARE(rpc->nimbrelGetConfig("wktree", &value), 0);
    QCOMPARE(value, applet->configurator()->worktreeDir());
    QVERIFY(rpc->getSyncErrors(&errors, 0, 10));
    // A call that times out shows no box, whereas the failed connectDaemon in daemonNotThere does.
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(RpcClientTest)
#include "test_rpc_client.moc"
