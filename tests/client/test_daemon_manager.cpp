// The daemon manager running the real amberstrand-daemon: start on the
// client's folders, probe, kill at exit, restarts after kill -9 within the
// limits and the exit message beyond them, and a daemon program that cannot
// be run.
#include "client-test-support.h"

#include "bramix.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace
{

// Generous bounds for a daemon to start and answer, and for a whole run of
// restarts; they only end a broken test.
const int kAnswerLimitMs = 60000;
const int kRunLimitMs = 240000;

// Sends signal 9 to the manager's running daemon process; false when none
// runs (never signals anything else).
bool killDaemon(DaemonManager *manager)
{
    for (QProcess *p : manager->findChildren<QProcess *>()) {
        if (p->state() == QProcess::Running && p->processId() > 0)
            return ::kill(pid_t(p->processId()), SIGKILL) == 0;
    }
    return false;
}

bool somethingListensOn(const QString &socket)
{
    BramixNamedPipeClient *t = bramix_create_named_pipe_client(QFile::encodeName(socket));
    const bool up = bramix_named_pipe_client_connect(t) == 0;
    bramix_named_pipe_client_free(t);
    return up;
}

// A stand-in daemon that is killed with signal 9 as soon as it runs, before
// it could ever answer; each run adds a line to "runs" beside it.
QString writeCrashingDaemon(const TestHome &home)
{
    const QString path = home.path("crashing-daemon");
    home.writeFile("crashing-daemon",
                   "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nkill -9 $$\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

int runsOf(const TestHome &home)
{
    return TestHome::readFile(home.path("runs")).count("run\n");
}

} // namespace

class DaemonManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsProbesAndKillsAtExit();
    void restartsWithinLimits_data();
    void restartsWithinLimits();
    void programThatCannotRunEndsWithMessage();
};

void DaemonManagerTest::startsProbesAndKillsAtExit()
{
    DaemonTestHome home;
    BoxAnswers boxes;
    QString socket;
    {
        TestApplet applet(&boxes);
        Configurator *cfg = applet->configurator();
        cfg->checkInit();
        socket = cfg->nimbrelDir() + "/nimbrel.sock";

        // A daemon left serving the same data folder is stopped first.
        QVERIFY(QDir().mkpath(cfg->dovelDir() + "/logs"));
        QProcess stray;
        QSignalSpy stray_end(&stray, &QProcess::finished);
        stray.start(AMBERSTRAND_DAEMON_PATH,
                    {"-c", cfg->dovelDir(), "-d", cfg->nimbrelDir(), "-w", cfg->worktreeDir()});
        QTRY_VERIFY_WITH_TIMEOUT(somethingListensOn(socket), kAnswerLimitMs);

        DaemonManager *mgr = applet->daemonManager();
        QSignalSpy started(mgr, &DaemonManager::daemonStarted);
        applet->start();
        QVERIFY(started.wait(kAnswerLimitMs));
        QVERIFY(stray_end.count() == 1 || stray_end.wait(kAnswerLimitMs));
        QCOMPARE(stray.exitStatus(), QProcess::CrashExit);
        QCOMPARE(mgr->state(), DaemonManager::DAEMON_CONNECTED);

        // The daemon runs on the client's three folders, and the daemon-ready
        // step has talked to it through the application's RPC client.
        NimbrelRpcClient *rpc = applet->rpcClient();
        QVERIFY(rpc->isConnected());
        QString value;
        QCOMPARE(rpc->nimbrelGetConfig("wktree", &value), 0);
        QCOMPARE(value, cfg->worktreeDir());
        QCOMPARE(rpc->nimbrelGetConfig("client_id", &value), 0);
        QCOMPARE(value, applet->getUniqueClientId());
        QVERIFY(QFileInfo::exists(cfg->dovelDir() + "/logs/amberstrand.log"));
        QVERIFY(somethingListensOn(socket));
        QVERIFY(boxes.texts.isEmpty());
    }
    // The application object's end killed the daemon.
    QVERIFY(!somethingListensOn(socket));
}

void DaemonManagerTest::restartsWithinLimits_data()
{
    QTest::addColumn<bool>("answerFirst");
    QTest::addColumn<int>("crashingRuns");
    // Before the client's RPC client has connected only the first unexpected
    // exit in a row is followed by a restart.
    QTest::newRow("never answered") << false << 2;
    // Once connected, nine restarts in a row; the answer of a restarted
    // daemon starts the count again.
    QTest::newRow("answered and connected") << true << 9;
}

void DaemonManagerTest::restartsWithinLimits()
{
    QFETCH(bool, answerFirst);
    QFETCH(int, crashingRuns);

    DaemonTestHome test_home;
    const TestHome &home = test_home.home;
    const QString crashing = writeCrashingDaemon(home);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    DaemonManager *mgr = applet->daemonManager();
    QSignalSpy dead(mgr, &DaemonManager::daemonDead);

    if (answerFirst) {
        QSignalSpy started(mgr, &DaemonManager::daemonStarted);
        QSignalSpy restarted(mgr, &DaemonManager::daemonRestarted);
        applet->start();
        QVERIFY(started.wait(kAnswerLimitMs));

        QVERIFY(killDaemon(mgr));
        QVERIFY(restarted.wait(kAnswerLimitMs));
        QCOMPARE(dead.count(), 1);
        QVERIFY(applet->rpcClient()->isConnected());

        // From here on every start is killed before it can answer.
        mgr->setDaemonProgram(crashing);
        QVERIFY(killDaemon(mgr));
    } else {
        mgr->setDaemonProgram(crashing);
        applet->start();
    }

    QCOMPARE(runEventLoopUntilExit(kRunLimitMs), 1);
    QCOMPARE(boxes.texts, QStringList{"Amberstrand exited unexpectedly"});
    QCOMPARE(runsOf(home), crashingRuns);
    // Exits while the daemon is being probed are not reported as deaths.
    QCOMPARE(dead.count(), answerFirst ? 2 : 0);
}

void DaemonManagerTest::programThatCannotRunEndsWithMessage()
{
    DaemonTestHome test_home;
    const TestHome &home = test_home.home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->daemonManager()->setDaemonProgram(home.path("no-such-dir/amberstrand-daemon"));
    applet->start();
    QCOMPARE(runEventLoopUntilExit(kRunLimitMs), 1);
    QCOMPARE(boxes.texts, QStringList{"Amberstrand client failed to initialize"});
}

QTEST_MAIN(DaemonManagerTest)
#include "test_daemon_manager.moc"
