// Runs amberstrand-daemon as a child process of the client: starts it on the
// client's folders, probes its RPC service every second until it answers,
// restarts it after an exit the client did not ask for, ends the client with
// a message when it keeps failing, and kills it when the client ends. One
// instance, owned by the application object (a test builds one with a
// configurator and hooks of its own); GUI thread only.
//
// DESIGN
// - States: init -> starting (process asked to start) -> connecting (running,
//   probed once a second) -> connected (answered). An exit that was not asked
//   for moves a started or connected daemon to dead and emits daemonDead; an
//   exit while still connecting stays in connecting. After aboutToQuit the
//   state is nimbrel_exiting and exits are only logged.
// - Restarts: 2 s after each unexpected exit, while the exits in a row since
//   the daemon last answered stay below 2, or below 10 once the application
//   object's RPC client has connected; beyond that "%1 exited unexpectedly".
// - Probes: each one blocks the GUI thread while the probing RPC client
//   retries its connection (up to 11 s); the 16th failed probe of the whole
//   run ends the client with "%1 client failed to initialize", and so does a
//   daemon program that cannot be started at all.
// - Once the client is ending (a fatal exit under way, its box possibly still
//   open and running a nested event loop), the manager probes no more and
//   restarts nothing: no probe blocks the box and no late daemonStarted
//   starts services on the way out.
// - The daemon dies with the client: the system kills it when the client's
//   process ends in any way (set up in the child before it runs).
// - Signals arrive only through the event loop, after startNimbrelDaemon has
//   returned.
// - Calls nobody waits for (timers' refreshes, painting) go through
//   backgroundCall: they give up after kBackgroundCallMs instead of the RPC
//   library's long time-out, so a stopped or hung daemon costs the GUI thread
//   one short wait. Once one has gone unanswered the daemon is held
//   unresponsive and they are skipped; a probe on a thread of the manager's
//   own (one at a time, joined by the destructor) asks the daemon once a
//   second until it answers, and so does a start that answers. Calls a user
//   starts keep the long time-out.
//
// - Details: the daemon program is taken from the client program's own folder
//   (the build writes both into one folder; there is no application bundle)
//   and run with -c <config> -d <data> -w <worktree>. Until the daemon first
//   answers, each start first stops a stray daemon whose -d names the same
//   data folder (shutdown_process_in_data_dir), never those of other folders.
//   A probe is a short-lived NimbrelRpcClient (connect, then
//   nimbrel_get_config("use_proxy")); a program that cannot be started is
//   QProcess::errorOccurred(FailedToStart), which brings neither started nor
//   finished. The manager's end kills the daemon with signal 9; the child
//   gets SIGKILL as its parent-death signal.
// - Background calls: the timers' refreshes (library tree, footer rates, tray
//   tool tip, notification poller, sync-errors model, library details,
//   system-proxy writes), the selection's read of the library tree and the
//   painting of a transferring row. They give up after 2 s (ThreadCallBound
//   over bramix_client_set_thread_call_timeout; after one time-out the rest
//   of the batch fails at once); calls a user starts keep the library's 30 s.
#pragma once

#include "core-hooks.h"
#include "rpc/bramix-call.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <optional>
#include <type_traits>

class Configurator;
class QThread;

class DaemonManager : public QObject
{
    Q_OBJECT
public:
    enum State {
        DAEMON_INIT = 0,
        DAEMON_STARTING = 1,
        DAEMON_CONNECTING = 2,
        DAEMON_CONNECTED = 3,
        DAEMON_DEAD = 4,
        NIMBREL_EXITING = 5,
    };

    // The daemon runs on `configurator`'s folders (borrowed; it outlives the
    // manager). `rpc_connected` tells whether the application object's RPC
    // client has connected, which raises the restart limit.
    DaemonManager(Configurator *configurator, CoreHooks hooks, std::function<bool()> rpc_connected);
    ~DaemonManager() override;

    // Stops a stray daemon of the same data folder (only until the daemon
    // first answers), then starts a new daemon process.
    void startNimbrelDaemon();

    State state() const { return state_; }

    // The daemon program: "amberstrand-daemon" in the client program's
    // folder unless set otherwise (tests run the daemon of their build).
    QString daemonProgram() const { return program_; }
    void setDaemonProgram(const QString &program) { program_ = program; }

    // After an unexpected exit: a restart 2 s later while the restart count
    // stays below its limit, else the fatal exit.
    void scheduleRestartDaemon();

    // How long a call nobody waits for may take.
    static const unsigned int kBackgroundCallMs = 2000;
    // Runs `call` (one or a few calls into the daemon that nobody waits for)
    // with the short bound: its result, or nothing when it was skipped (the
    // daemon is held unresponsive) or went unanswered (the daemon is held
    // unresponsive from now on). GUI thread.
    template <typename Fn> std::optional<std::invoke_result_t<Fn>> backgroundCall(Fn &&call)
    {
        if (!answering_)
            return std::nullopt;
        bramix_call::ThreadCallBound bound(kBackgroundCallMs);
        std::optional<std::invoke_result_t<Fn>> result(call());
        if (!bound.timedOut())
            return result;
        onCallUnanswered();
        return std::nullopt;
    }
    // False while the daemon is held unresponsive.
    bool daemonAnswering() const { return answering_; }

Q_SIGNALS:
    // The daemon answered for the first time in this run.
    void daemonStarted();
    // The process ended unexpectedly while not being probed.
    void daemonDead();
    // A restarted daemon answered.
    void daemonRestarted();
    // The daemon answers again after a call nobody waited for went
    // unanswered: periodic calls run again.
    void daemonAnswersAgain();

public Q_SLOTS:
    void onDaemonStarted();
    void onDaemonFinished(int exit_code, QProcess::ExitStatus status);
    void checkDaemonReady();
    void restartNimbrelDaemon();
    void systemShutDown();

private Q_SLOTS:
    void onDaemonError(QProcess::ProcessError error);

private:
    void transitionTo(State state);
    void onCallUnanswered();
    void setAnswering();
    // Starts one probe of an unresponsive daemon unless one runs.
    void probeAnswer();
    void onAnswerProbeDone();
    // True, with the readiness and restart timers stopped, once the client
    // is ending.
    bool stopIfEnding();

    Configurator *configurator_;
    CoreHooks hooks_;
    std::function<bool()> rpc_connected_;
    QProcess *daemon_;
    QTimer *conn_daemon_timer_;
    QTimer *restart_timer_;
    State state_;
    bool first_start_;
    // Unexpected exits in a row since the daemon last answered.
    int restart_count_;
    // Failed probes over the whole run; never reset.
    int failed_probes_;
    QString program_;
    // False from a background call that went unanswered until the daemon
    // answers a probe or a start.
    bool answering_;
    QTimer *answer_timer_;
    // The probe running, or null; the result it leaves for the GUI thread.
    QThread *answer_probe_;
    std::atomic<bool> probe_answered_;
};
