// Linux: the termination signals are turned into a byte on a pipe (the only
// thing a signal handler may safely do) that a QSocketNotifier reads on the
// GUI thread; the child's end follows the parent through PR_SET_PDEATHSIG.
#include "process-end.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int wake_fds[2] = {-1, -1};

void onSignal(int signo)
{
    const int saved = errno;
    const char byte = char(signo);
    // Non-blocking: with the pipe full a request is already pending.
    (void) !::write(wake_fds[1], &byte, 1);
    errno = saved;
}

} // namespace

bool nimb_quit_on_termination_signals()
{
    if (wake_fds[0] >= 0)
        return true;
    if (::pipe2(wake_fds, O_CLOEXEC | O_NONBLOCK) < 0) {
        qWarning("cannot watch termination signals: %s", strerror(errno));
        return false;
    }
    auto *notifier = new QSocketNotifier(wake_fds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        int signo = 0;
        while (::read(wake_fds[0], &byte, 1) == 1)
            signo = byte;
        qWarning("got signal %d, quitting", signo);
        // exit() rather than quit(): quit() first asks every window to close,
        // and a window that only hides itself would refuse the request.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signo : kSignals) {
        if (::sigaction(signo, &action, nullptr) < 0) {
            qWarning("cannot catch signal %d: %s", signo, strerror(errno));
            return false;
        }
    }
    return true;
}

void nimb_die_with_parent(int parent_pid)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the call: the child then belongs to
    // another process already.
    if (::getppid() != parent_pid)
        ::kill(::getpid(), SIGKILL);
}
