/*
 * Drives the daemon's process through Qt signals and three timers, all handled on the GUI thread.
 * A start leads through started() to repeated readiness probes, and the first answer announces the
 * daemon; an unrequested exit leads through the restart timer back to a new start. A second,
 * independent loop serves background calls: a time-out clears answering_, and a probe thread runs
 * until the daemon replies, without touching state_. Handlers that could start or probe anything
 * ask stopIfEnding first, because timers still fire in a nested event loop while the client ends.
 */
#include "daemon-manager.h"

#include "configurator.h"
#include "process-end.h"
#include "process-utils.h"
#include "rpc/nimbrel-rpc-client.h"
#include "text-utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

namespace
{

const char kDaemonName[] = "amberstrand-daemon";
const int kProbeIntervalMs = 1000;
const int kMaxFailedProbes = 16;
const int kRestartDelayMs = 2000;
const int kRestartLimit = 2;
const int kRestartLimitConnected = 10;
// Upper bound on how long the destructor blocks for the killed process.
const int kKillWaitMs = 50;
const int kAnswerProbeIntervalMs = 1000;

const char *stateName(DaemonManager::State state)
{
    // There is no default label, so a compiler can warn when a new state is missing here.
    switch (state) {
    case DaemonManager::DAEMON_INIT:
        return "init";
    case DaemonManager::DAEMON_STARTING:
        return "starting";
    case DaemonManager::DAEMON_CONNECTING:
        return "connecting";
    case DaemonManager::DAEMON_CONNECTED:
        return "connected";
    case DaemonManager::DAEMON_DEAD:
        return "dead";
    case DaemonManager::NIMBREL_EXITING:
        return "nimbrel_exiting";
    }
    return "unknown";
}

} // namespace

DaemonManager::DaemonManager(Configurator *configurator, CoreHooks hooks,
                             std::function<bool()> rpc_connected)
    : configurator_(configurator), hooks_(std::move(hooks)),
      rpc_connected_(std::move(rpc_connected)), daemon_(nullptr),
      conn_daemon_timer_(new QTimer(this)), restart_timer_(new QTimer(this)), state_(DAEMON_INIT),
      first_start_(true), restart_count_(0), failed_probes_(0),
      program_(QDir(QCoreApplication::applicationDirPath()).filePath(kDaemonName)),
      answering_(true), answer_timer_(new QTimer(this)), answer_probe_(nullptr),
      probe_answered_(false)
{
    connect(conn_daemon_timer_, &QTimer::timeout, this, &DaemonManager::checkDaemonReady);
    connect(answer_timer_, &QTimer::timeout, this, &DaemonManager::probeAnswer);
    // The other two timers repeat until stopped. A repeating restart timer would replace the
    // daemon it had just started every 2 seconds.
    restart_timer_->setSingleShot(true);
    connect(restart_timer_, &QTimer::timeout, this, &DaemonManager::restartNimbrelDaemon);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DaemonManager::systemShutDown);
}

DaemonManager::~DaemonManager()
{
    conn_daemon_timer_->stop();
    restart_timer_->stop();
    answer_timer_->stop();
    // The probe thread writes probe_answered_ through this, so it must end before the members go.
    // Deleting a QThread that still runs would abort the program.
    if (answer_probe_) {
        // Bounded by the probe's short time-out.
        answer_probe_->wait();
        delete answer_probe_;
    }
    if (daemon_) {
        // The kill's end must not reach our slots while we are going.
        daemon_->disconnect(this);
        qWarning("[Daemon Mgr] stopping nimbrel daemon");
        daemon_->kill();
        daemon_->waitForFinished(kKillWaitMs);
        daemon_ = nullptr;
    }
}

void DaemonManager::transitionTo(State state)
{
    qDebug("daemon mgr: %s => %s", stateName(state_), stateName(state));
    state_ = state;
}

// Asked again after anything that blocks, since the answer can change meanwhile. It leaves state_
// alone, so callers must return on true.
bool DaemonManager::stopIfEnding()
{
    if (!hooks_.closingDown())
        return false;
    conn_daemon_timer_->stop();
    restart_timer_->stop();
    answer_timer_->stop();
    return true;
}

void DaemonManager::startNimbrelDaemon()
{
    Configurator *config = configurator_;
    if (first_start_) {
        // A daemon left over from an earlier run would hold our folders.
        shutdown_process_in_data_dir(kDaemonName,
                                     QFile::encodeName(config->nimbrelDir()).constData());
    }

    if (daemon_) {
        // The previous process has ended; only its object is left.
        daemon_->disconnect(this);
        daemon_->deleteLater();
    }
    daemon_ = new QProcess(this);
    connect(daemon_, &QProcess::started, this, &DaemonManager::onDaemonStarted);
    connect(daemon_, &QProcess::finished, this, &DaemonManager::onDaemonFinished);
    connect(daemon_, &QProcess::errorOccurred, this, &DaemonManager::onDaemonError);
    // Read in the client and captured by value, because the modifier runs in the child between
    // fork and exec, where little more than plain system calls may be used.
    const int client_pid = int(QCoreApplication::applicationPid());
    daemon_->setChildProcessModifier([client_pid] { nimb_die_with_parent(client_pid); });

    const QStringList args{"-c", config->dovelDir(),   "-d", config->nimbrelDir(),
                           "-w", config->worktreeDir()};
    // Set before start(), so a signal caused by the start finds this state and not the previous
    // daemon's.
    transitionTo(DAEMON_STARTING);
    daemon_->start(program_, args, QIODevice::ReadWrite);
    QString text;
    QDebug(&text).nospace() << args;
    qWarning("starting nimb-daemon: %s", text.toUtf8().constData());
}

void DaemonManager::onDaemonStarted()
{
    qDebug("nimbrel daemon is now running, checking if the service is ready");
    conn_daemon_timer_->start(kProbeIntervalMs);
    transitionTo(DAEMON_CONNECTING);
}

// Handles only a failed start. A crash also arrives through finished(), where onDaemonFinished
// decides about a restart; acting on it here as well would handle one exit twice.
void DaemonManager::onDaemonError(QProcess::ProcessError error)
{
    // A program that cannot be run reports neither started() nor finished():
    // without this the client would wait for it forever, showing nothing.
    if (error != QProcess::FailedToStart || state_ == NIMBREL_EXITING)
        return;
    qWarning("failed to start nimbrel daemon %s: %s", program_.toUtf8().constData(),
             daemon_->errorString().toUtf8().constData());
    hooks_.errorAndExit(tr("%1 client failed to initialize").arg(getBrand()));
}

void DaemonManager::checkDaemonReady()
{
    if (stopIfEnding())
        return;
    bool ready = false;
    {
        // Connecting is not enough: the daemon counts as ready once it also answers a request,
        // whose value is ignored. The block closes the probe's client before any signal is
        // emitted.
        NimbrelRpcClient probe(configurator_->daemonSocketPath());
        if (probe.connectDaemon(false)) {
            QString use_proxy;
            ready = probe.nimbrelGetConfig("use_proxy", &use_proxy) == 0;
        }
    }
    // A probe blocks for a while; the client may have begun to end meanwhile.
    if (stopIfEnding())
        return;

    if (ready) {
        qDebug("nimb daemon is ready");
        // Timer, state and counters are settled before the signals, so receivers see a connected
        // daemon and their background calls are not skipped. If the daemon had been held
        // unresponsive, daemonAnswersAgain comes before daemonRestarted.
        conn_daemon_timer_->stop();
        transitionTo(DAEMON_CONNECTED);
        restart_count_ = 0;
        setAnswering();
        if (first_start_) {
            first_start_ = false;
            Q_EMIT daemonStarted();
        } else {
            Q_EMIT daemonRestarted();
        }
        return;
    }

    qDebug("nimb daemon is not ready");
    // The count carries over restarts: after 10 failures before the first answer, the sixth
    // failure following a later restart makes 16 and ends the client.
    if (++failed_probes_ >= kMaxFailedProbes) {
        qWarning("nimbrel rpc is not ready after %d retry, abort", failed_probes_);
        // Stopped before the box opens: its event loop must not run probes.
        conn_daemon_timer_->stop();
        hooks_.errorAndExit(tr("%1 client failed to initialize").arg(getBrand()));
    }
}

void DaemonManager::onDaemonFinished(int exit_code, QProcess::ExitStatus status)
{
    qWarning("Nimbrel daemon process %s with code %d ",
             status == QProcess::CrashExit && state_ != NIMBREL_EXITING ? "crashed"
                                                                        : "exited normally",
             exit_code);
    if (state_ == NIMBREL_EXITING || stopIfEnding())
        return;
    if (state_ == DAEMON_CONNECTING) {
        // Without this, probes would go on during the restart delay and use up the failure
        // allowance with no daemon running. No daemonDead is sent, since this process was never
        // announced as ready.
        conn_daemon_timer_->stop();
    } else {
        transitionTo(DAEMON_DEAD);
        Q_EMIT daemonDead();
    }
    scheduleRestartDaemon();
}

void DaemonManager::scheduleRestartDaemon()
{
    if (stopIfEnding())
        return;
    const int limit = rpc_connected_() ? kRestartLimitConnected : kRestartLimit;
    // Counted before comparing: with a limit of 2 the first exit gives 1 and restarts, the second
    // gives 2 and ends the client. With 10, nine exits restart and the tenth ends it.
    if (++restart_count_ < limit) {
        restart_timer_->start(kRestartDelayMs);
        return;
    }
    qWarning("reaching max tries of restarting nimbrel daemon, aborting");
    hooks_.errorAndExit(tr("%1 exited unexpectedly").arg(getBrand()));
}

void DaemonManager::restartNimbrelDaemon()
{
    if (state_ == NIMBREL_EXITING || stopIfEnding())
        return;
    qWarning("Trying to restart nimbrel daemon");
    startNimbrelDaemon();
}

void DaemonManager::onCallUnanswered()
{
    if (!answering_)
        return;
    qWarning("nimbrel daemon did not answer within %u ms, periodic calls wait until it answers",
             kBackgroundCallMs);
    // Cleared even when the client is ending, so later background calls return at once instead of
    // each waiting out the bound; only the probing is left out then.
    answering_ = false;
    if (!stopIfEnding())
        answer_timer_->start(kAnswerProbeIntervalMs);
}

// Reached from a successful start and from a successful probe. The signal goes out only on a
// change, so an ordinary first start emits nothing here.
void DaemonManager::setAnswering()
{
    answer_timer_->stop();
    if (answering_)
        return;
    // Set before the signal, or background calls made by its receivers would be skipped.
    answering_ = true;
    qWarning("nimbrel daemon answers again");
    Q_EMIT daemonAnswersAgain();
}

void DaemonManager::probeAnswer()
{
    // A probe may take 2 seconds while the timer ticks every second, so a tick that finds one
    // running does nothing.
    if (answer_probe_ || stopIfEnding())
        return;
    probe_answered_ = false;
    // Off the GUI thread: the daemon may hold the probe for the whole bound.
    answer_probe_ = QThread::create([this, socket = configurator_->daemonSocketPath()] {
        // The bound holds for the calling thread only, so it has to be built inside the thread.
        // The socket path was read on the GUI thread by the capture.
        bramix_call::ThreadCallBound bound(kBackgroundCallMs);
        NimbrelRpcClient probe(socket);
        QString use_proxy;
        probe_answered_ =
            probe.connectDaemon(false, 1) && probe.nimbrelGetConfig("use_proxy", &use_proxy) == 0;
    });
    // The signal is emitted in the probe thread, but the manager lives in the GUI thread, so the
    // slot is queued and runs there.
    connect(answer_probe_, &QThread::finished, this, &DaemonManager::onAnswerProbeDone);
    answer_probe_->start();
}

void DaemonManager::onAnswerProbeDone()
{
    // finished() is emitted shortly before the thread has really ended; waiting makes the delete
    // legal. Clearing the pointer lets the next tick probe again if this one failed.
    answer_probe_->wait();
    delete answer_probe_;
    answer_probe_ = nullptr;
    if (probe_answered_ && !hooks_.closingDown())
        setAnswering();
}

// Kills nothing: the state makes onDaemonFinished, onDaemonError and restartNimbrelDaemon do
// nothing from here on, and the destructor does the kill.
void DaemonManager::systemShutDown()
{
    transitionTo(NIMBREL_EXITING);
}
