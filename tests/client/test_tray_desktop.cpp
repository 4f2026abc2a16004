// The tray icon on a real X display and a private session bus. Built twice:
// with TRAY_HOST the test plays the panel's tray watcher, the notification
// server and the file manager on a second bus connection, registered before
// the first tray icon exists (Qt chooses its kind of tray once); without it
// the desktop has no tray host at all.
#include "client-test-support.h"
#include "sync-world.h"

#include "notifications.h"
#include "text-utils.h"
#include "views/main-window.h"
#include "views/tray-icon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QThread>
#include <QVariantMap>

#include <memory>

namespace
{

// What a fake was asked, one line per call; read from the test's thread.
class CallLog
{
public:
    void add(const QString &line)
    {
        QMutexLocker lock(&mutex_);
        lines_ << line;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    mutable QMutex mutex_;
    QStringList lines_;
};

class WatcherFake : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit WatcherFake(CallLog *log) : log_(log) {}
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service) { log_->add(service); }
    void RegisterStatusNotifierHost(const QString &) {}

private:
    CallLog *log_;
};

class NotificationsFake : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationsFake(CallLog *log) : log_(log) {}

public Q_SLOTS:
    uint Notify(const QString &app_name, uint replaces_id, const QString &app_icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &, int expire_timeout)
    {
        const uint id = ++last_id_;
        log_->add(QString("%1 | %2 | %3 | %4 | %5 | %6 | %7 | %8")
                      .arg(id)
                      .arg(app_name)
                      .arg(replaces_id)
                      .arg(app_icon, summary, body, actions.join(","))
                      .arg(expire_timeout));
        return id;
    }
    QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }
    void CloseNotification(uint) {}

private:
    CallLog *log_;
    uint last_id_ = 40;
};

class FileManagerFake : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManagerFake(CallLog *log) : log_(log) {}

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &) { log_->add(uris.join(",")); }

private:
    CallLog *log_;
};

// The desktop's services on a bus connection of their own, answered on a
// thread of their own: Qt's tray asks the watcher with blocking calls from
// the GUI thread.
class DesktopFakes
{
public:
    DesktopFakes()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop-fakes")),
          watcher_(new WatcherFake(&items)), notifications_(new NotificationsFake(&notified)),
          file_manager_(new FileManagerFake(&revealed))
    {
        thread_.start();
        add(watcher_, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher");
        add(notifications_, "org.freedesktop.Notifications", "/org/freedesktop/Notifications");
        add(file_manager_, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1");
    }
    ~DesktopFakes()
    {
        QDBusConnection::disconnectFromBus("desktop-fakes");
        thread_.quit();
        thread_.wait();
        delete watcher_;
        delete notifications_;
        delete file_manager_;
    }

    // The panel ends (its tray host's name goes) or starts again.
    void dropTrayHost() { QVERIFY(bus_.unregisterService("org.kde.StatusNotifierWatcher")); }
    void restoreTrayHost() { QVERIFY(bus_.registerService("org.kde.StatusNotifierWatcher")); }

    // A signal of the notification server.
    void emitNotificationSignal(const QString &name, const QVariantList &args)
    {
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         "org.freedesktop.Notifications", name);
        signal.setArguments(args);
        bus_.send(signal);
    }
    QDBusConnection &bus() { return bus_; }

    CallLog items, notified, revealed;

private:
    void add(QObject *fake, const QString &service, const QString &path)
    {
        // Registering gives the object children: it moves with them.
        QVERIFY(bus_.registerObject(path, fake, QDBusConnection::ExportAllContents));
        fake->moveToThread(&thread_);
        QVERIFY(bus_.registerService(service));
    }

    QThread thread_;
    QDBusConnection bus_;
    WatcherFake *watcher_;
    NotificationsFake *notifications_;
    FileManagerFake *file_manager_;
};

#ifdef TRAY_HOST
// The number n of the unique name ":1.n" the bus gives a new connection;
// the bus counts them up, so the difference of two calls is the number of
// connections opened in between, the second call's own included.
int connectionNumber()
{
    static int probes = 0;
    const QString name = QString("probe-%1").arg(++probes);
    int n = -1;
    {
        const QDBusConnection probe =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        n = probe.baseService().section('.', 1).toInt();
    }
    QDBusConnection::disconnectFromBus(name);
    return n;
}
#endif

} // namespace

class TrayDesktopTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
#ifdef TRAY_HOST
    void statusNotifierItem();
    void trayHostWatchedNotPolled();
    void notificationClickReveals();
#else
    void menuBarWithoutTrayHost();
#endif

private:
    std::unique_ptr<DesktopFakes> fakes_;
};

void TrayDesktopTest::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().isConnected());
#ifdef TRAY_HOST
    fakes_ = std::make_unique<DesktopFakes>();
#endif
}

void TrayDesktopTest::cleanupTestCase()
{
    fakes_.reset();
}

#ifdef TRAY_HOST

void TrayDesktopTest::statusNotifierItem()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    NimbrelTrayIcon *tray = applet->trayIcon();
    tray->show();
    QVERIFY(waitUntil([&] { return !fakes_->items.lines().isEmpty(); }, kLimitMs));
    const QString item = fakes_->items.lines().last();
    QVERIFY(!item.isEmpty());
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());

    // The panel's click activates the item: the main window is asked for.
    QSignalSpy activated(tray, &QSystemTrayIcon::activated);
    fakes_->bus().asyncCall(QDBusMessage::createMethodCall(item, "/StatusNotifierItem",
                                                           "org.kde.StatusNotifierItem", "Activate")
                            << 10 << 10);
    QVERIFY(waitUntil([&] { return !activated.isEmpty(); }, kLimitMs));
    QCOMPARE(activated.first().first().value<QSystemTrayIcon::ActivationReason>(),
             QSystemTrayIcon::Trigger);
}

// The refresh ticks leave the session bus alone; the window's menu bar
// follows the panel's tray host as its name comes and goes.
void TrayDesktopTest::trayHostWatchedNotPolled()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QVERIFY(applet.startWithDaemon(kLimitMs));
    NimbrelTrayIcon *tray = applet->trayIcon();
    QMenuBar *bar = applet->mainWindow()->menuBar();
    QVERIFY(bar->actions().isEmpty());

    const int before = connectionNumber();
    for (int tick = 0; tick < 10; ++tick) {
        QVERIFY(QMetaObject::invokeMethod(tray, "refreshTrayIcon"));
        QCoreApplication::processEvents();
    }
    QCOMPARE(connectionNumber() - before, 1);

    fakes_->dropTrayHost();
    QVERIFY(waitFor([&] { return !bar->actions().isEmpty() && !bar->isHidden(); }));
    QCOMPARE(bar->actions().first()->menu(), tray->fileMenu());
    fakes_->restoreTrayHost();
    QVERIFY(waitFor([&] { return bar->isHidden(); }));
}

void TrayDesktopTest::notificationClickReveals()
{
    SyncWorld world;
    NimbrelTrayIcon *tray = world.applet->trayIcon();
    tray->setMessageHook({});
    QVERIFY(world.start());
    const Library docs = world.addLibrary("Docs", {{"a.txt", "a"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    // A tray host is there: no menu bar.
    QVERIFY(world.applet->mainWindow()->menuBar()->actions().isEmpty());

    // The poller's message for a server commit that adds a file goes to the
    // notification server.
    const int before = fakes_->notified.lines().size();
    world.home.writeFile("seed-Docs/new.txt", "n");
    world.commitSeed("Docs", docs.id);
    QVERIFY(waitFor(
        [&] {
            const QStringList lines = fakes_->notified.lines();
            return lines.size() > before && lines.last().contains("\"Docs\" is synchronized");
        },
        world.nudge(docs.id)));
    const QStringList fields = fakes_->notified.lines().last().split(" | ");
    QCOMPARE(fields.mid(1, 3), (QStringList{getBrand(), "0", "dialog-information"}));
    QCOMPARE(fields.mid(6), (QStringList{"default,Show", "-1"}));
    const uint id = fields.first().toUInt();

    auto *notifications = tray->findChild<NimbDesktopNotifications *>();
    QVERIFY(notifications);
    QVERIFY(waitFor([&] { return notifications->shownIds().contains(id); }));
    QSignalSpy clicked(notifications, &NimbDesktopNotifications::clicked);

    // A click on a notification of someone else does nothing; one on ours
    // reveals the new file.
    fakes_->emitNotificationSignal("ActionInvoked", {id + 100, QString("default")});
    fakes_->emitNotificationSignal("ActionInvoked", {id, QString("default")});
    QVERIFY(waitFor([&] { return !clicked.isEmpty(); }));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toUInt(), id);
    QVERIFY(waitFor([&] { return !fakes_->revealed.lines().isEmpty(); }));
    QCOMPARE(fakes_->revealed.lines().join("\n"),
             QUrl::fromLocalFile(docs.folder + "/new.txt").toString());

    // A closed notification is forgotten: its click counts no more. A body
    // reaches a server that reads markup escaped: a name is never a link.
    tray->showMessage("t", "<a href=\"https://evil.example/\">session expired</a> & co", "", "", "",
                      QSystemTrayIcon::Warning, false);
    QVERIFY(waitFor([&] { return notifications->shownIds().size() == 2; }));
    const uint second = id + 1;
    QVERIFY(notifications->shownIds().contains(second));
    QVERIFY(fakes_->notified.lines().last().contains("dialog-warning"));
    QCOMPARE(fakes_->notified.lines().last().split(" | ").at(5),
             "&lt;a href=\"https://evil.example/\"&gt;session expired&lt;/a&gt; &amp; co");
    fakes_->emitNotificationSignal("NotificationClosed", {id, 2u});
    fakes_->emitNotificationSignal("ActionInvoked", {id, QString("default")});
    fakes_->emitNotificationSignal("ActionInvoked", {second, QString("default")});
    QVERIFY(waitFor([&] { return clicked.size() == 2; }));
    QCOMPARE(clicked.last().first().toUInt(), second);
    QVERIFY(!notifications->shownIds().contains(id));
}

#else

void TrayDesktopTest::menuBarWithoutTrayHost()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QVERIFY(applet.startWithDaemon(kLimitMs));
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    NimbrelTrayIcon *tray = applet->trayIcon();

    // The window's "File" menu holds the context menu's actions.
    QMenuBar *bar = applet->mainWindow()->menuBar();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->actions().size(), 1);
    QMenu *file = bar->actions().first()->menu();
    QCOMPARE(file->title(), QString("File"));
    QCOMPARE(file->actions().size(), tray->menu()->actions().size());
    QStringList texts;
    for (QAction *a : file->actions())
        texts << a->text();
    QVERIFY(texts.contains("&Quit") && texts.contains("Settings") && texts.contains("&About"));

    // Without a notification server the tray's own balloon is used.
    QVERIFY(!tray->findChild<NimbDesktopNotifications *>()->available());
}

#endif

QTEST_MAIN(TrayDesktopTest)
#include "test_tray_desktop.moc"
