// Scenes of the tray icon. The desktop ones run under the script's desktop
// session: the icon in the panel (trayer, at the screen's bottom) with its
// menu open, and a notification drawn by the notification server (dunst, at
// the screen's top right). Each shows a small stand-by window far from both,
// which the grab leaves out. The "File" menu bar of a desktop without tray
// runs in the plain session.
#include "scenes.h"

#include "nimbrel-applet.h"
#include "text-utils.h"
#include "utils/commit-desc-text.h"
#include "views/tray-icon.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace
{

// Runs the event loop until `done` or 10 s.
template <typename Fn> bool settle(Fn done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QTest::qWait(50);
    QTest::qWait(300);
    return done();
}

QWidget *standBy()
{
    auto *window = new QLabel(QStringLiteral("."));
    window->setGeometry(20, 400, 40, 20);
    return window;
}

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

void addTrayScenes(QList<Scene> *scenes)
{
    Scene menu{QStringLiteral("tray-menu"),
               [] {
                   QWidget *window = standBy();
                   QObject::connect(window, &QObject::destroyed, [] {
                       nimbApplet->trayIcon()->menu()->hide();
                       nimbApplet->trayIcon()->hide();
                   });
                   return window;
               },
               [](QWidget *) {
                   NimbrelTrayIcon *tray = nimbApplet->trayIcon();
                   tray->setState(NimbrelTrayIcon::TRAY_DAEMON_UP);
                   tray->show();
                   settle([tray] { return tray->geometry().isValid(); });
                   QMenu *menu = tray->menu();
                   const QRect icon = tray->geometry();
                   menu->popup(QPoint(icon.left(), icon.top() - menu->sizeHint().height()));
                   settle([menu] { return menu->isVisible(); });
               },
               [](QWidget *) {
                   const QRect screen = screenRect();
                   const QRect menu = nimbApplet->trayIcon()->menu()->geometry();
                   return QRect(menu.left() - 40, menu.top() - 20, menu.width() + 120,
                                screen.bottom() - menu.top() + 21);
               },
               true};
    scenes->append(menu);

    Scene notification{
        QStringLiteral("tray-notification"), [] { return standBy(); },
        [](QWidget *) {
            // The texts the notification poller makes of the
            // daemon's message, in the run's language.
            nimbApplet->trayIcon()->showMessage(
                QCoreApplication::translate("MessagePoller", "\"%1\" is synchronized")
                    .arg(QStringLiteral("Project Documents")),
                translateCommitDesc(QStringLiteral("Added or modified \"reports/summary.docx\".")),
                QString(), QString(), QString(), QSystemTrayIcon::Information, false);
            // The server draws it on its own; give it the time.
            QTest::qWait(1500);
        },
        [](QWidget *) {
            const QRect screen = screenRect();
            return QRect(screen.right() - 480, 0, 480, 90);
        },
        true};
    scenes->append(notification);

    scenes->append({QStringLiteral("tray-no-host-menu-bar"),
                    [] {
                        auto *window = new QMainWindow;
                        window->setWindowTitle(getBrand());
                        window->setCentralWidget(new QLabel);
                        window->menuBar()->addMenu(nimbApplet->trayIcon()->fileMenu());
                        window->setGeometry(100, 100, 460, 380);
                        QObject::connect(window, &QObject::destroyed,
                                         [] { nimbApplet->trayIcon()->fileMenu()->hide(); });
                        return window;
                    },
                    [](QWidget *widget) {
                        auto *window = static_cast<QMainWindow *>(widget);
                        QMenu *file = nimbApplet->trayIcon()->fileMenu();
                        window->menuBar()->setActiveAction(file->menuAction());
                        settle([file] { return file->isVisible(); });
                    },
                    [](QWidget *widget) {
                        return widget->frameGeometry().united(
                            nimbApplet->trayIcon()->fileMenu()->geometry());
                    }});
}
