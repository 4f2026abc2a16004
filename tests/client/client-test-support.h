// Shared by the client tests: a private home per test case and an answerer
// that records the application object's message boxes and clicks a button.
#pragma once

#include "daemon-manager.h"
#include "nimbrel-applet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// Points HOME and DOVEL_CONF_DIR into a fresh folder and unsets
// NIMBREL_DATA_DIR; writes ~/.nimbrelrc when `rc` is not empty. The previous
// values come back when it goes.
class TestHome
{
public:
    explicit TestHome(const QByteArray &rc = QByteArray())
        : saved_home_(qgetenv("HOME")), saved_conf_(qgetenv("DOVEL_CONF_DIR")),
          saved_data_(qgetenv("NIMBREL_DATA_DIR"))
    {
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("DOVEL_CONF_DIR", QFile::encodeName(dovelDir()));
        qunsetenv("NIMBREL_DATA_DIR");
        if (!rc.isEmpty())
            writeFile(".nimbrelrc", "[preconfigure]\n" + rc);
    }
    ~TestHome()
    {
        qputenv("HOME", saved_home_);
        qputenv("DOVEL_CONF_DIR", saved_conf_);
        qputenv("NIMBREL_DATA_DIR", saved_data_);
    }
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
    QTemporaryDir dir_;
    QByteArray saved_home_, saved_conf_, saved_data_;
};

// A TestHome whose client folders lie in a short temporary folder: the
// daemon's socket path in the data folder must fit a socket address (108
// bytes), which the test's own home is too deep for. `rc`: further lines of
// the group "preconfigure".
class DaemonTestHome
{
public:
    explicit DaemonTestHome(const QByteArray &rc = QByteArray())
        : home("PreconfigureDirectory=" + QFile::encodeName(parent_.path()) + "\n" + rc)
    {
    }

private:
    QTemporaryDir parent_{QDir::tempPath() + "/s-XXXXXX"};

public:
    TestHome home;
};

// Records every box (its text) and clicks the button whose text is next in
// `answers`, or the first button when no answer is left.
class BoxAnswers
{
public:
    QStringList texts;
    QStringList titles;
    QStringList answers;

    NimbrelApplet::MessageBoxAnswerer answerer()
    {
        return [this](QMessageBox *box) {
            texts << box->text();
            titles << box->windowTitle();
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
        };
    }
};

// Builds the application object for one test case and publishes it. Its
// start runs the daemon of this build.
class TestApplet
{
public:
    explicit TestApplet(BoxAnswers *boxes)
    {
        nimbApplet = &applet;
        applet.setMessageBoxAnswerer(boxes->answerer());
        applet.daemonManager()->setDaemonProgram(AMBERSTRAND_DAEMON_PATH);
    }
    ~TestApplet() { nimbApplet = nullptr; }
    NimbrelApplet *operator->() { return &applet; }
    NimbrelApplet applet;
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
            if (!nimbApplet->closingDown())
                QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    const int status = QCoreApplication::exec();
    return status;
}
