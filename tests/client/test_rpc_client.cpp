// NimbrelRpcClient against the real amberstrand-daemon started by the
// client: a table of round trips through the functions the daemon serves,
// and a daemon that is not there.
#include "client-test-support.h"

#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "rpc/sync-error.h"
#include "server-api/commit-details.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace
{

const int kAnswerLimitMs = 60000;
const char kRepo[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
const char kCommit[] = "0123456789abcdef0123456789abcdef01234567";

QString n(int v)
{
    return QString::number(v);
}

} // namespace

class RpcClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrips();
    void daemonNotThere();
};

void RpcClientTest::roundTrips()
{
    DaemonTestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    QVERIFY(started.wait(kAnswerLimitMs));
    NimbrelRpcClient *rpc = applet->rpcClient();
    QVERIFY(rpc->isConnected());
    const QString worktree = applet->configurator()->worktreeDir();

    // Each row makes its calls and describes what came back. Functions that
    // the daemon does not serve yet get their rows when it does (the removal
    // of a finished clone task among them).
    struct Row {
        const char *call;
        std::function<QString()> run;
        QString want;
    };
    // Calls are made in statements of their own: the order in which the
    // operands of one expression are evaluated is not fixed.
    const QList<Row> rows = {
        {"nimbrel_get_config",
         [&] {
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
             const int absent = rpc->nimbrelGetConfigInt("nokey", &v);
             const int set = rpc->nimbrelSetConfigInt("delete_confirm_threshold", 42);
             const int get = rpc->nimbrelGetConfigInt("delete_confirm_threshold", &v);
             return n(absent) + " " + n(set) + " " + n(get) + " " + n(v);
         },
         "-1 0 0 42"},
        {"nimbrel_get_repo_list",
         [&] {
             std::vector<LocalRepo> repos(2);
             const int ret = rpc->listLocalRepos(&repos);
             return n(ret) + " " + n(int(repos.size()));
         },
         "0 0"},
        {"nimbrel_get_repo",
         [&] {
             LocalRepo repo;
             repo.name = "kept";
             const int unknown = rpc->getLocalRepo(kRepo, &repo);
             const bool has = rpc->hasLocalRepo(kRepo);
             const int invalid = rpc->getLocalRepo("../x", &repo);
             return n(unknown) + " " + repo.name + " " + n(has) + " " + n(invalid);
         },
         "-1 kept 0 -1"},
        {"nimbrel_set_repo_token, nimbrel_set_repo_property, nimbrel_get_repo_property",
         [&] {
             QString v = "kept";
             rpc->setRepoAutoSync(kRepo, false); // its error is dropped
             const int token = rpc->setRepoToken(kRepo, "t");
             const int set = rpc->setRepoProperty(kRepo, "k", "v");
             const int get = rpc->getRepoProperty(kRepo, "server-url", &v);
             return n(token) + " " + n(set) + " " + n(get) + " " + v;
         },
         "-1 -1 -1 kept"},
        {"nimbrel_update_repos_server_host",
         [&] {
             QString error = "none";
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
        {"nimbrel_diff",
         [&] {
             CommitDetails details;
             details.added_files.push_back("kept");
             const bool unknown = rpc->getCommitDiff(kRepo, "", kCommit, &details);
             const bool invalid = rpc->getCommitDiff("../x", "", kCommit, &details);
             return n(unknown) + " " + n(invalid) + " " + details.added_files.at(0);
         },
         "0 0 kept"},
    };

    QStringList mismatches;
    for (const Row &row : rows) {
        const QString got = row.run();
        if (got != row.want)
            mismatches << QString("%1: got \"%2\", want \"%3\"").arg(row.call, got, row.want);
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
    QVERIFY(boxes.texts.isEmpty());
}

void RpcClientTest::daemonNotThere()
{
    DaemonTestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    // Never connected: every call fails and changes nothing.
    NimbrelRpcClient idle;
    std::vector<SyncError> errors;
    QVERIFY(!idle.getSyncErrors(&errors, 0, 10));
    QVERIFY(errors.empty());
    QString value = "kept";
    QCOMPARE(idle.nimbrelGetConfig("wktree", &value), -1);
    QCOMPARE(value, QString("kept"));
    QString error;
    QCOMPARE(idle.cancelCloneTask(kRepo, &error), -1);
    QVERIFY(!error.isEmpty());

    // Connecting gives up after its retries; the application's own client
    // then ends the program.
    NimbrelRpcClient rpc;
    QVERIFY(!rpc.connectDaemon(true));
    QVERIFY(!rpc.isConnected());
    QCOMPARE(boxes.texts, QStringList{"internal error: failed to connect to daemon"});
    QCOMPARE(runEventLoopOnce(), 1);
}

QTEST_MAIN(RpcClientTest)
#include "test_rpc_client.moc"
