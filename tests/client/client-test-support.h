// The client tests' test ground, shared by every client test:
// - TestHome: a fresh home per test case (folders, settings, singletons);
// - BoxAnswers: the one answer hook for every box and dialog;
// - TestHooks: the application's services for a manager built alone;
// - TestApplet: the whole application object, running this build's daemon;
// - waits on the event loop that end a broken run instead of hanging.
#pragma once

#include "account-manager.h"
#include "bramix.h"
#include "configurator.h"
#include "core-hooks.h"
#include "daemon-manager.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "process-list.h"
#include "process-singletons.h"
#include "views/cloud-view.h"
#include "views/main-window.h"
#include "views/repos-tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// One test case's world: HOME, the XDG folders and DOVEL_CONF_DIR point into
// a fresh folder, NIMBREL_DATA_DIR is unset, QSettings (whose default paths
// Qt keeps per process, whatever HOME says later) writes below the fresh
// folder, and the process-wide singletons start afresh; ~/.nimbrelrc holds
// `rc` in its group "preconfigure" when `rc` is not empty. Everything comes
// back when it goes. Build it first in a test case, before any application
// object or manager, so that it goes last.
class TestHome
{
public:
    explicit TestHome(const QByteArray &rc = QByteArray())
    {
        resetProcessSingletons();
        for (const char *name : kVariables)
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(".config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(".local/share")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path(".cache")));
        qputenv("DOVEL_CONF_DIR", QFile::encodeName(dovelDir()));
        qunsetenv("NIMBREL_DATA_DIR");
        pointSettingsAt(path(".config"), path("system-config"));
        if (!rc.isEmpty())
            writeFile(".nimbrelrc", "[preconfigure]\n" + rc);
    }
    ~TestHome()
    {
        resetProcessSingletons();
        for (const auto &[name, was_set, value] : saved_) {
            if (was_set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        pointSettingsAt(config, config + "/system");
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    QString path(const QString &rel = QString()) const
    {
        return rel.isEmpty() ? dir_.path() : dir_.filePath(rel);
    }
    QString dovelDir() const { return dir_.filePath(".dovel"); }
    void writeFile(const QString &rel, const QByteArray &data) const
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    static void pointSettingsAt(const QString &user, const QString &system)
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, user);
            QSettings::setPath(format, QSettings::SystemScope, system);
        }
    }

    static constexpr const char *kVariables[] = {"HOME",           "XDG_CONFIG_HOME",
                                                 "XDG_DATA_HOME",  "XDG_CACHE_HOME",
                                                 "DOVEL_CONF_DIR", "NIMBREL_DATA_DIR"};
    QTemporaryDir dir_;
    std::vector<std::tuple<const char *, bool, QByteArray>> saved_;
};

// The one answer hook (runModal) while it lives: records every box and
// dialog the client runs and answers it.
// - A message box: its text goes to `texts`; the button whose text is next in
//   `answers` is clicked, or the first button when no answer is left.
// - An input dialog: its label goes to `texts`; `inputs` answers it when set,
//   else the next answer is entered and accepted, or the dialog is rejected
//   when no answer is left.
// - Any other dialog: its window title goes to `texts`; `dialogs` answers it
//   when set (it may fill fields and click), else it is rejected.
// Every window title goes to `titles`.
class BoxAnswers
{
public:
    QStringList texts;
    QStringList titles;
    QStringList answers;
    // The icon, text format and parent of each message box, in the order of
    // `texts`.
    QList<QMessageBox::Icon> icons;
    QList<Qt::TextFormat> formats;
    QList<QPointer<QWidget>> parents;
    std::function<void(QDialog *dialog)> dialogs;
    std::function<void(QInputDialog *dialog)> inputs;
    // Runs while a message box is open, before it is answered: the place for
    // what may happen in a real box's event loop.
    std::function<void(QMessageBox *box)> whileBoxOpen;

    BoxAnswers()
    {
        setModalAnswerer([this](QDialog *dialog) { answer(dialog); });
    }
    ~BoxAnswers() { setModalAnswerer(ModalAnswerer()); }
    BoxAnswers(const BoxAnswers &) = delete;
    BoxAnswers &operator=(const BoxAnswers &) = delete;

private:
    void answer(QDialog *dialog)
    {
        titles << dialog->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            texts << box->text();
            icons << box->icon();
            formats << box->textFormat();
            parents << box->parentWidget();
            // A copy: the hook may replace itself.
            if (const auto hook = whileBoxOpen)
                hook(box);
            const QString want = answers.isEmpty() ? QString() : answers.takeFirst();
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *b : buttons) {
                if (b->text() == want) {
                    b->click();
                    return;
                }
            }
            if (!buttons.isEmpty())
                buttons.first()->click();
        } else if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            texts << input->labelText();
            if (inputs) {
                inputs(input);
                return;
            }
            if (answers.isEmpty())
                return;
            input->setTextValue(answers.takeFirst());
            input->accept();
        } else {
            texts << dialog->windowTitle();
            if (dialogs)
                dialogs(dialog);
        }
    }
};

// The client program under a name of this test process's own: a link in the
// test's home. A start counts the copies of its own name, so the user's own
// amberstrand-client and the programs of other test runs are never taken for
// copies of these, while these count each other. Empty when it cannot be made.
inline QString testClientProgram(const TestHome &home)
{
    const QString program =
        home.path(QString("ambtest-%1").arg(QCoreApplication::applicationPid()));
    if (!QFileInfo(program).isSymLink() && !QFile::link(AMBERSTRAND_CLIENT_PATH, program))
        return QString();
    return program;
}

// The permission bits of `path`, or 01000 when it cannot be read.
inline unsigned modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) < 0)
        return 01000;
    return st.st_mode & 0777;
}

// The ~/.nimbrelrc entries that put the client's folders below "sync" in the
// test's home and keep the first-run and login dialogs closed.
inline const QByteArray kPreconfigure = "PreconfigureDirectory=~/sync\nHideConfigurationWizard=1\n";

// The application's services for a manager built without the application
// object: fatal errors and warnings are recorded; the first fatal error makes
// closingDown() true and ends the event loop with 1, as errorAndExit does.
class TestHooks
{
public:
    QStringList fatal;
    QStringList warnings;
    bool ending = false;

    CoreHooks hooks()
    {
        return CoreHooks{[this](const QString &message) {
                             if (ending)
                                 return;
                             ending = true;
                             fatal << message;
                             QMetaObject::invokeMethod(
                                 qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
                         },
                         [this] { return ending; },
                         [this](const QString &text) { warnings << text; }};
    }
};

// Builds the application object for one test case and publishes it. Its
// start runs the daemon of this build. Boxes and dialogs go to `boxes`.
class TestApplet
{
public:
    explicit TestApplet(BoxAnswers *boxes)
    {
        Q_UNUSED(boxes);
        nimbApplet = &applet;
        applet.daemonManager()->setDaemonProgram(AMBERSTRAND_DAEMON_PATH);
    }
    ~TestApplet() { nimbApplet = nullptr; }
    NimbrelApplet *operator->() { return &applet; }
    // Sets up the folders, starts the application and waits (at most
    // `limit_ms`, which only bounds a broken run) until its daemon answers.
    bool startWithDaemon(int limit_ms = 60000)
    {
        applet.configurator()->checkInit();
        QSignalSpy started(applet.daemonManager(), &DaemonManager::daemonStarted);
        applet.start();
        return started.wait(limit_ms);
    }
    NimbrelApplet applet;
};

// A test case's client home with the application object and its started
// account manager, without a daemon.
struct AccountHome {
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};

    AccountHome()
    {
        applet->configurator()->checkInit();
        applet->accountManager()->start();
    }
};

// Runs the event loop until the client ends (its status) or, after
// `limit_ms`, gives up with -1. The limit only bounds a broken run.
inline int runEventLoopUntilExit(int limit_ms)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(limit_ms);
    return QCoreApplication::exec();
}

// Runs the event loop through what is queued; returns exec()'s status: 1
// when a fatal error has queued the client's end, else 0.
inline int runEventLoopOnce()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (!nimbApplet || !nimbApplet->closingDown())
                QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    const int status = QCoreApplication::exec();
    return status;
}

// The ids of this user's daemons whose "-d" names `data_dir`.
inline std::vector<int> daemonsOf(const QString &data_dir)
{
    std::vector<int> pids;
    for (int pid : nimb_process_find("amberstrand-daemon")) {
        const std::vector<std::string> args = nimb_process_args(pid);
        for (size_t i = 1; i + 1 < args.size(); ++i) {
            if (args[i] == "-d" && QString::fromStdString(args[i + 1]) == data_dir)
                pids.push_back(pid);
        }
    }
    return pids;
}

// A daemon stopped (SIGSTOP) for as long as this lives, so that every call
// to it fails after a short time-out (`call_timeout_ms`; 0 keeps the RPC
// library's own); continued when it goes. The stop is only sent by kill():
// the constructor waits until the kernel shows the process stopped, so that
// no call made afterwards can still be answered.
class StoppedDaemon
{
public:
    explicit StoppedDaemon(int pid, unsigned int call_timeout_ms = 300) : pid_(pid)
    {
        bramix_client_set_call_timeout(call_timeout_ms);
        stopped_ = ::kill(pid_, SIGSTOP) == 0 && waitUntilStopped();
    }
    ~StoppedDaemon()
    {
        ::kill(pid_, SIGCONT);
        bramix_client_set_call_timeout(0);
    }
    StoppedDaemon(const StoppedDaemon &) = delete;
    StoppedDaemon &operator=(const StoppedDaemon &) = delete;
    bool stopped() const { return stopped_; }

private:
    // The state letter of /proc/<pid>/stat is "T" once every thread stopped.
    bool waitUntilStopped() const
    {
        const QString stat = QString("/proc/%1/stat").arg(pid_);
        for (int i = 0; i < 6000; ++i) {
            QFile file(stat);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = file.readAll();
            const int close = line.lastIndexOf(')');
            if (close >= 0 && close + 2 < line.size() && line[close + 2] == 'T')
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    int pid_;
    bool stopped_ = false;
};

// Runs the event loop until `done` holds (true) or `limit_ms` passed (false);
// `done` runs once per round, so it may act. `nudge`, when given, runs every
// `nudge_ms` meanwhile (e.g. asking the daemon to sync now, as a user would).
// The limit only bounds a broken run.
template <typename Fn>
bool waitUntil(Fn done, int limit_ms, const std::function<void()> &nudge = {}, int nudge_ms = 2000)
{
    QElapsedTimer clock, since_nudge;
    clock.start();
    since_nudge.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() > limit_ms)
            return false;
        if (nudge && since_nudge.elapsed() > nudge_ms) {
            nudge();
            since_nudge.restart();
        }
        QTest::qWait(100);
    }
}

// The main window's libraries tab asks the server for the list by itself (at
// start and on every account change) beside a test's own requests. Waits
// until it has its answer or its failure, so that a test counting or
// faulting list requests starts after it.
inline bool mainWindowLibrariesLoaded(int limit_ms)
{
    const ReposTab *tab = nimbApplet->mainWindow()->cloudView()->reposTab();
    return waitUntil([&] { return tab->currentPage() != ReposTab::INDEX_LOADING_VIEW; }, limit_ms);
}

// What `run` printed on standard output (descriptor 1, led to a temporary
// file meanwhile).
inline QByteArray captureStdout(const std::function<void()> &run)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray();
    std::fflush(stdout);
    const int saved = ::dup(1);
    ::dup2(file.handle(), 1);
    run();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}
