// The client program ended from outside, with its real daemon running: a
// termination signal quits it as the user's quit does, and its daemon goes
// with it however the client ends.
#include "client-test-support.h"

#include "bramix.h"
#include "process-list.h"
#include "process-utils.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fstream>
#include <sys/types.h>

namespace
{

// Generous bounds that only end a broken run.
const int kLimitMs = 60000;

const QString kDataRel = "sync/Amberstrand/.amberstrand-data";

// True when `pid` has ended (gone, or a zombie no one has reaped yet).
bool ended(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// Waits until the client at `data_dir` has finished its daemon-ready step
// (it then has told the daemon its id); the daemon's id, or 0.
int waitUntilUp(const QString &data_dir, QProcess *client)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kLimitMs && client->state() != QProcess::NotRunning) {
        NimbrelRpcClient probe(data_dir + "/nimbrel.sock");
        QString id;
        const std::vector<int> daemons = daemonsOf(data_dir);
        if (daemons.size() == 1 && probe.connectDaemon(false) &&
            probe.nimbrelGetConfig("client_id", &id) == 0 && !id.isEmpty())
            return daemons.front();
        QTest::qWait(200);
    }
    return 0;
}

bool waitUntilEnded(int pid)
{
    QElapsedTimer clock;
    clock.start();
    while (!ended(pid) && clock.elapsed() < kLimitMs)
        QTest::qWait(100);
    return ended(pid);
}

// How one run of the client program ended.
struct Ending {
    bool up = false;           // the client came up with its daemon
    bool client_ended = false; // the client program ended
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    bool daemon_ended = false; // its daemon ended with it
};

// Starts the client program in `home` under the test's name for it (other
// clients on this machine then do not count it as a second copy), waits
// until it is up, sends it `signo` and waits for both ends. A daemon left
// behind would sync on: it is ours, so it is stopped either way.
Ending runAndEnd(const TestHome &home, int signo)
{
    Ending end;
    const QString program = testClientProgram(home);
    if (program.isEmpty())
        return end;
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(program, QStringList());
    const int daemon = waitUntilUp(home.path(kDataRel), &client);
    end.up = daemon > 0 && ::kill(pid_t(client.processId()), signo) == 0;
    if (end.up) {
        end.client_ended = client.waitForFinished(kLimitMs);
        end.status = client.exitStatus();
        end.code = client.exitCode();
        end.daemon_ended = waitUntilEnded(daemon);
    }
    shutdown_process_in_data_dir("amberstrand-daemon",
                                 QFile::encodeName(home.path(kDataRel)).constData());
    client.kill();
    client.waitForFinished(kLimitMs);
    return end;
}

} // namespace

class ClientEndTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signalQuitsLikeTheUser_data();
    void signalQuitsLikeTheUser();
    void daemonEndsWithAKilledClient();
};

void ClientEndTest::signalQuitsLikeTheUser_data()
{
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGTERM (kill, log-out)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl-C)") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

void ClientEndTest::signalQuitsLikeTheUser()
{
    QFETCH(int, signo);
    TestHome home(kPreconfigure);
    const Ending end = runAndEnd(home, signo);
    QVERIFY(end.up);
    QVERIFY(end.client_ended);
    QCOMPARE(end.status, QProcess::NormalExit);
    QCOMPARE(end.code, 0);
    QVERIFY(end.daemon_ended);
}

void ClientEndTest::daemonEndsWithAKilledClient()
{
    // A client that cannot clean up at all.
    TestHome home(kPreconfigure);
    const Ending end = runAndEnd(home, SIGKILL);
    QVERIFY(end.up);
    QVERIFY(end.client_ended);
    QVERIFY(end.daemon_ended);
}

QTEST_MAIN(ClientEndTest)
#include "test_client_end.moc"
