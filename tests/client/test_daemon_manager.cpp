// The daemon manager running the real amberstrand-daemon: start on the
// client's folders, probe, kill at exit, restarts after kill -9 within the
// limits and the exit message beyond them, a daemon program that cannot be
// run, a daemon that never answers, and the application object's steps and
// RPC client around a daemon's start and restart.
#include "client-test-support.h"

#include "bramix.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/commit-details.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/types.h>
#include <thread>

namespace
{

// Generous bounds for a daemon to start and answer, and for a whole run of
// restarts; they only end a broken test.
const int kAnswerLimitMs = 60000;
const int kRunLimitMs = 240000;

// The manager's running daemon process, or null.
QProcess *runningDaemon(DaemonManager *manager)
{
    for (QProcess *p : manager->findChildren<QProcess *>()) {
        if (p->state() == QProcess::Running && p->processId() > 0)
            return p;
    }
    return nullptr;
}

// Sends signal 9 to the manager's running daemon process; false when none
// runs (never signals anything else).
bool killDaemon(DaemonManager *manager)
{
    QProcess *p = runningDaemon(manager);
    return p && ::kill(pid_t(p->processId()), SIGKILL) == 0;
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

// A stand-in daemon that listens and never answers; each run adds a line to
// "runs" beside it.
QString writeSilentDaemon(const TestHome &home)
{
    const QString path = home.path("silent-daemon");
    home.writeFile("silent-daemon", "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nexec "
                                    "python3 " SILENT_DAEMON_PATH " \"$@\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A stand-in daemon that runs and never listens.
QString writeIdleDaemon(const TestHome &home)
{
    const QString path = home.path("idle-daemon");
    home.writeFile("idle-daemon", "#!/bin/sh\nexec sleep 100000\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

int runsOf(const TestHome &home)
{
    return TestHome::readFile(home.path("runs")).count("run\n");
}

// Sets the RPC library's call time-out while it lives.
class CallTimeout
{
public:
    explicit CallTimeout(unsigned ms) { bramix_client_set_call_timeout(ms); }
    ~CallTimeout() { bramix_client_set_call_timeout(0); }
};

} // namespace

class DaemonManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsProbesAndKillsAtExit();
    void deepDataFolderServes();
    void restartsWithinLimits_data();
    void restartsWithinLimits();
    void programThatCannotRunEndsWithMessage();
    void fatalExitStopsProbesAndRestarts();
    void daemonReadyStepStopsAfterFailedConnect();
    void oldRpcClientOutlivesARestartOnAWorker();
};

void DaemonManagerTest::startsProbesAndKillsAtExit()
{
    TestHome home(kPreconfigure);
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
        const auto rpc = applet->rpcClient();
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

void DaemonManagerTest::deepDataFolderServes()
{
    // The daemon's socket path is far longer than a socket address holds.
    const QString deep = QString(100, 'p') + "/" + QString(100, 'q');
    TestHome home("PreconfigureDirectory=~/" + deep.toUtf8() + "\nHideConfigurationWizard=1\n");
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    const QString socket = applet->configurator()->daemonSocketPath();
    QVERIFY(socket.startsWith(home.path(deep)));
    QVERIFY(socket.size() > 200);
    QVERIFY(started.wait(kAnswerLimitMs));
    QString value;
    QCOMPARE(applet->rpcClient()->nimbrelGetConfig("wktree", &value), 0);
    QCOMPARE(value, applet->configurator()->worktreeDir());
    QVERIFY(somethingListensOn(socket));
    QVERIFY(boxes.texts.isEmpty());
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

    TestHome home(kPreconfigure);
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
    // The manager alone, with its configurator and hooks of the test's own.
    TestHome home(kPreconfigure);
    TestHooks hooks;
    Configurator cfg(hooks.hooks());
    cfg.checkInit();
    QCOMPARE(cfg.nimbrelDir(), home.path("sync/Amberstrand/.amberstrand-data"));
    DaemonManager mgr(&cfg, hooks.hooks(), [] { return false; });
    mgr.setDaemonProgram(home.path("no-such-dir/amberstrand-daemon"));
    mgr.startNimbrelDaemon();
    QCOMPARE(runEventLoopUntilExit(kRunLimitMs), 1);
    QCOMPARE(hooks.fatal, QStringList{"Amberstrand client failed to initialize"});
}

void DaemonManagerTest::fatalExitStopsProbesAndRestarts()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    DaemonManager *mgr = applet->daemonManager();
    mgr->setDaemonProgram(writeSilentDaemon(home));
    // Each probe gives up quickly on the silent daemon.
    CallTimeout timeout(200);

    // The fatal box, open: its event loop runs while the daemon ends.
    QStringList texts;
    bool daemon_ended = false;
    QStringList active_timers;
    setModalAnswerer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        texts << box->text();
        QProcess *daemon = runningDaemon(mgr);
        if (daemon) {
            QSignalSpy finished(daemon, &QProcess::finished);
            ::kill(pid_t(daemon->processId()), SIGKILL);
            daemon_ended = finished.wait(kAnswerLimitMs);
        }
        // Nothing is left to probe or restart the daemon on the way out.
        for (QTimer *t : mgr->findChildren<QTimer *>()) {
            if (t->isActive())
                active_timers << QString::number(t->interval());
        }
        box->buttons().first()->click();
    });
    applet->start();
    QCOMPARE(runEventLoopUntilExit(kRunLimitMs), 1);
    QCOMPARE(texts, QStringList{"Amberstrand client failed to initialize"});
    QVERIFY(daemon_ended);
    QCOMPARE(active_timers, QStringList());
    QCOMPARE(runsOf(home), 1);
}

void DaemonManagerTest::daemonReadyStepStopsAfterFailedConnect()
{
    // Without an account the step would go on to the login dialog.
    TestHome home("PreconfigureDirectory=~/sync\n");
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->daemonManager()->setDaemonProgram(writeIdleDaemon(home));
    applet->start();
    // The daemon-ready step with no daemon to connect to: the fatal exit, and
    // nothing after it (no login dialog, no start of the tray or services).
    applet->onDaemonStarted();
    QCOMPARE(boxes.texts, QStringList{"internal error: failed to connect to daemon"});
    QVERIFY(!applet->started());
    QVERIFY(applet->mainWindow() == nullptr);
    QCOMPARE(runEventLoopOnce(), 1);
}

void DaemonManagerTest::oldRpcClientOutlivesARestartOnAWorker()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    DaemonManager *mgr = applet->daemonManager();
    QSignalSpy started(mgr, &DaemonManager::daemonStarted);
    QSignalSpy restarted(mgr, &DaemonManager::daemonRestarted);
    applet->start();
    QVERIFY(started.wait(kAnswerLimitMs));

    // A worker reads commit diffs with the client it was given, as the tray
    // does, while the daemon is restarted and the application object's client
    // replaced; it makes one more call after the replacement.
    auto rpc = applet->rpcClient();
    std::atomic<bool> replaced{false};
    std::atomic<int> calls_after{0};
    std::thread worker([rpc, &replaced, &calls_after] {
        for (;;) {
            const bool last = replaced.load();
            CommitDetails details;
            rpc->getCommitDiff("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11", "",
                               "0123456789abcdef0123456789abcdef01234567", &details);
            if (last) {
                calls_after++;
                return;
            }
        }
    });
    QVERIFY(killDaemon(mgr));
    const bool came_back = restarted.wait(kAnswerLimitMs);
    replaced = true;
    worker.join();
    QVERIFY(came_back);
    QCOMPARE(calls_after.load(), 1);
    QVERIFY(applet->rpcClient() != rpc);
    QVERIFY(applet->rpcClient()->isConnected());
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(DaemonManagerTest)
#include "test_daemon_manager.moc"
