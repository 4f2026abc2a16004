// The tray icon offscreen, against the real daemon and the test server, its
// timers stopped and its ticks run by hand: the state each refresh picks,
// the transfer animation of a slowed upload, both menus and their actions,
// and what a click on a notification reveals.
#include "client-test-support.h"
#include "sync-world.h"
#include "url-catcher.h"

#include "account-manager.h"
#include "configurator.h"
#include "dialogs/settings-dialog.h"
#include "rpc/local-repo.h"
#include "server-status-service.h"
#include "settings-manager.h"
#include "text-utils.h"
#include "views/about-dialog.h"
#include "views/main-window.h"
#include "views/sync-errors-dialog.h"
#include "views/tray-icon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace
{

// The tray's own timers: the animation, then the refresh.
QTimer *rotateTimer(NimbrelTrayIcon *tray)
{
    return tray->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).value(0);
}

QTimer *refreshTimer(NimbrelTrayIcon *tray)
{
    return tray->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).value(1);
}

void run(NimbrelTrayIcon *tray, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(tray, slot));
}

// One tick of the refresh timer.
void tick(NimbrelTrayIcon *tray)
{
    run(tray, "refreshTrayIcon");
    run(tray, "refreshTrayIconToolTip");
}

QAction *action(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The menu's entries, "-" for a separator; hidden ones in brackets.
QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        const QString text = a->isSeparator() ? "-" : a->text();
        out << (a->isVisible() ? text : "(" + text + ")");
    }
    return out;
}

template <typename T> QList<T *> topLevel()
{
    QList<T *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w))
            out << t;
    }
    return out;
}

// Lets every commit-diff reader finish and delivers the reveals they posted.
void finishReveals()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

// Started client with one synced library; the tray's timers stopped, so
// that only the test ticks.
struct TrayWorld : SyncWorld {
    NimbrelTrayIcon *tray = nullptr;
    Library docs;

    bool begin()
    {
        if (!start())
            return false;
        tray = applet->trayIcon();
        refreshTimer(tray)->stop();
        docs = addLibrary("Docs", {{"a.txt", "a"}});
        return !docs.folder.isEmpty();
    }
};

} // namespace

class TrayIconTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructedAndStarted();
    void refreshPicksTheState();
    void transferAnimation();
    void menus();
    void pathToReveal_data();
    void pathToReveal();
    void notificationClick();
};

void TrayIconTest::constructedAndStarted()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    NimbrelTrayIcon *tray = applet->trayIcon();
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_DOWN);
    QCOMPARE(tray->toolTip(), getBrand());
    QVERIFY(!tray->isVisible());
    QVERIFY(!refreshTimer(tray)->isActive() && !rotateTimer(tray)->isActive());
    QVERIFY(tray->icon().isMask());
    QCOMPARE(tray->contextMenu(), tray->menu());

    // Pictures per state; outside the states a path that names none.
    for (int state = 0; state <= 6; ++state) {
        const QString path = NimbrelTrayIcon::stateIconPath(state);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QCOMPARE(NimbrelTrayIcon::stateIconPath(7), QString(".png"));
    QCOMPARE(NimbrelTrayIcon::stateIconPath(-1), QString(".png"));

    // The current state again changes nothing, not even the tooltip; icons
    // come from the cache.
    const qint64 down_icon = tray->icon().cacheKey();
    tray->setState(NimbrelTrayIcon::TRAY_DAEMON_DOWN, "other");
    QCOMPARE(tray->toolTip(), getBrand());
    tray->setState(NimbrelTrayIcon::TRAY_WARNING, "why");
    QCOMPARE(tray->toolTip(), QString("why"));
    tray->setState(NimbrelTrayIcon::TRAY_DAEMON_DOWN);
    QCOMPARE(tray->icon().cacheKey(), down_icon);
    QCOMPARE(tray->toolTip(), getBrand());

    // Started once the daemon answers: shown, refreshing every second.
    QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
    applet->start();
    QVERIFY(started.wait(kLimitMs));
    QVERIFY(tray->isVisible());
    QCOMPARE(refreshTimer(tray)->interval(), 1000);
    QVERIFY(refreshTimer(tray)->isActive());
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    QCOMPARE(topLevel<SyncErrorsDialog>().size(), 1);
    QVERIFY(!topLevel<SyncErrorsDialog>().first()->isVisible());
}

void TrayIconTest::refreshPicksTheState()
{
    TrayWorld world;
    QVERIFY2(world.begin(), qPrintable(world.clone_failure));
    NimbrelTrayIcon *tray = world.tray;
    SettingsManager *settings = world.applet->settingsManager();
    QVERIFY(settings->autoSync());

    // An account on a server that has gone.
    auto gone = std::make_unique<RestTestServer>();
    const QUrl gone_url = gone->url("");
    const QJsonObject login = gone->controlObject(
        "POST", "/accounts", json({{"email", "b@example.com"}, {"password", "secret"}}));
    gone.reset();
    const auto loseServer = [&] {
        world.applet->accountManager()->setCurrentAccount(
            Account(gone_url, "b@example.com", login.value("token").toString("t"), 0, false, true));
        ServerStatusService::instance()->refresh(false);
        QVERIFY(waitFor([] { return !ServerStatusService::instance()->allServersConnected(); }));
    };
    const auto regainServer = [&] {
        // Logged out: its server counts no more.
        world.applet->accountManager()->clearAccountToken(
            world.applet->accountManager()->currentAccount());
        ServerStatusService::instance()->refresh(false);
        QVERIFY(ServerStatusService::instance()->allServersConnected());
    };

    struct Case {
        const char *name;
        std::function<void()> set, unset;
        NimbrelTrayIcon::TrayState state;
        QString tooltip;
    };
    const QList<Case> cases{
        {"all well", [] {}, [] {}, NimbrelTrayIcon::TRAY_DAEMON_UP, getBrand()},
        {"auto sync off", [&] { settings->setAutoSync(false); },
         [&] { settings->setAutoSync(true); }, NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED,
         "auto sync is disabled"},
        {"a server not connected", loseServer, regainServer, NimbrelTrayIcon::TRAY_WARNING,
         "some servers not connected"},
        {"a new sync error", [&] { tray->slotSyncErrorUpdate(); },
         [&] { tray->clearSyncErrorFlag(); }, NimbrelTrayIcon::TRAY_WARNING,
         "have some sync error"},
        {"auto sync off wins over errors",
         [&] {
             tray->slotSyncErrorUpdate();
             settings->setAutoSync(false);
         },
         [&] {
             tray->clearSyncErrorFlag();
             settings->setAutoSync(true);
         },
         NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED, "auto sync is disabled"},
    };
    for (const Case &c : cases) {
        c.set();
        // From another state, so that the refresh's own tooltip shows.
        tray->setState(NimbrelTrayIcon::TRAY_DAEMON_DOWN);
        run(tray, "refreshTrayIcon");
        QVERIFY2(tray->state() == c.state, c.name);
        QVERIFY2(tray->toolTip() == c.tooltip, qPrintable(c.name + (": " + tray->toolTip())));
        c.unset();
    }

    // The warning's first reason stays in the tooltip while the state holds.
    tray->setState(NimbrelTrayIcon::TRAY_DAEMON_DOWN);
    loseServer();
    run(tray, "refreshTrayIcon");
    tray->slotSyncErrorUpdate();
    regainServer();
    run(tray, "refreshTrayIcon");
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_WARNING);
    QCOMPARE(tray->toolTip(), QString("some servers not connected"));
    tray->clearSyncErrorFlag();
    run(tray, "refreshTrayIcon");
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    QCOMPARE(tray->toolTip(), getBrand());
    QVERIFY(!rotateTimer(tray)->isActive());
}

void TrayIconTest::transferAnimation()
{
    TrayWorld world;
    QVERIFY2(world.begin(), qPrintable(world.clone_failure));
    NimbrelTrayIcon *tray = world.tray;
    SettingsManager *settings = world.applet->settingsManager();

    // An upload held to 16 KiB a second, so that every second moves bytes.
    QCOMPARE(world.rpc()->setUploadRateLimit(16384), 0);
    writeAt(world.docs.folder + "/big.bin", QByteArray(4 << 20, 'x'));
    // A tick saw a transfer when it wrote the rates.
    const auto sawTransfer = [&] {
        tray->setToolTip("-");
        tick(tray);
        return tray->toolTip().startsWith("Uploading");
    };
    QVERIFY(waitFor(sawTransfer, world.nudge(world.docs.id)));
    QVERIFY2(QRegularExpression("^Uploading \\d+(\\.\\d+)? ?[KMGT]?B/s\n$")
                 .match(tray->toolTip())
                 .hasMatch(),
             qPrintable(tray->toolTip()));
    QVERIFY(rotateTimer(tray)->isActive());
    QCOMPARE(rotateTimer(tray)->interval(), 250);

    // Frames alternate; a refresh meanwhile changes nothing.
    const auto frame = [&] {
        run(tray, "rotateTrayIcon");
        return int(tray->state());
    };
    const int first = frame();
    QVERIFY(first == 3 || first == 4);
    QCOMPARE(frame(), 7 - first);
    QCOMPARE(frame(), first);
    tray->slotSyncErrorUpdate();
    run(tray, "refreshTrayIcon");
    QCOMPARE(int(tray->state()), first);
    tray->clearSyncErrorFlag();

    // After the last tick that saw a transfer: eight frames, then the brand.
    QVERIFY(waitFor(sawTransfer));
    int frames = 0;
    for (int state = frame(); frames < 20 && (state == 3 || state == 4); state = frame())
        ++frames;
    QCOMPARE(frames, 8);
    QVERIFY(!rotateTimer(tray)->isActive());
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    QCOMPARE(tray->toolTip(), getBrand());

    // Auto sync turned off mid-animation: its state at once; the next frame
    // stops the animation and keeps it.
    QVERIFY(waitFor(sawTransfer));
    frame();
    QCOMPARE(settings->setAutoSync(false), 0);
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED);
    QCOMPARE(tray->toolTip(), getBrand());
    QCOMPARE(frame(), int(NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED));
    QVERIFY(!rotateTimer(tray)->isActive());
    // With auto sync off the tooltip refresh asks nothing and starts nothing.
    run(tray, "refreshTrayIconToolTip");
    QVERIFY(!rotateTimer(tray)->isActive());
    world.rpc()->setUploadRateLimit(0);
}

void TrayIconTest::menus()
{
    TrayWorld world;
    QVERIFY2(world.begin(), qPrintable(world.clone_failure));
    NimbrelTrayIcon *tray = world.tray;
    QMenu *menu = tray->menu();
    UrlCatcher desktop({"file", "https"});
    const QString brand = getBrand();

    // Before the first opening every entry shows.
    const QStringList all{"Show main window",
                          "Open " + brand + " &folder",
                          "Settings",
                          "-",
                          "Open &logs folder",
                          "-",
                          "Show file sync errors",
                          "-",
                          "&About",
                          "&Online help",
                          "-",
                          "Enable auto sync",
                          "Disable auto sync",
                          "-",
                          "&Quit"};
    QCOMPARE(entries(menu), all);
    QVERIFY(action(menu, "Show file sync errors")->isEnabled());
    QCOMPARE(action(menu, "Open " + brand + " &folder")->statusTip(), "open " + brand + " folder");
    QCOMPARE(action(menu, "Open &logs folder")->statusTip(), "open " + brand + " log folder");
    QCOMPARE(action(menu, "&About")->statusTip(), QString("Show the application's About box"));
    QCOMPARE(action(menu, "&Online help")->statusTip(), "open " + brand + " online help");

    // No tray host here: the main window's "File" menu holds the same actions.
    QMenuBar *bar = world.applet->mainWindow()->menuBar();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->actions().size(), 1);
    QMenu *file = bar->actions().first()->menu();
    QVERIFY(file);
    QCOMPARE(file->title(), QString("File"));
    for (int i = 0; i < menu->actions().size(); ++i) {
        if (!menu->actions()[i]->isSeparator())
            QCOMPARE(file->actions()[i], menu->actions()[i]);
    }

    // Opening either menu shows one of the auto-sync entries; the errors
    // entry is greyed until the daemon lists an error.
    Q_EMIT file->aboutToShow();
    QCOMPARE(entries(file).mid(11, 2), (QStringList{"(Enable auto sync)", "Disable auto sync"}));
    QVERIFY(!action(menu, "Show file sync errors")->isEnabled());
    QVERIFY(refuseOneUpload(world, world.docs, "a.txt", "a2"));
    QCOMPARE(world.applet->settingsManager()->setAutoSync(false), 0);
    Q_EMIT menu->aboutToShow();
    QCOMPARE(entries(menu).mid(11, 2), (QStringList{"Enable auto sync", "(Disable auto sync)"}));
    QVERIFY(action(menu, "Show file sync errors")->isEnabled());

    action(menu, "Enable auto sync")->trigger();
    QVERIFY(world.applet->settingsManager()->autoSync());
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    action(menu, "Disable auto sync")->trigger();
    QVERIFY(!world.applet->settingsManager()->autoSync());
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED);

    // The folders and the help site go to the desktop.
    action(menu, "Open " + brand + " &folder")->trigger();
    action(menu, "Open &logs folder")->trigger();
    action(menu, "&Online help")->trigger();
    const Configurator *cfg = world.applet->configurator();
    QCOMPARE(desktop.urls, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(cfg->nimbrelDir()).path()),
                                        QUrl::fromLocalFile(cfg->dovelDir() + "/logs"),
                                        QUrl(AMBERSTRAND_HELP_SITE)}));

    // Settings, the sync errors (back to the plain state) and one About.
    action(menu, "Settings")->trigger();
    QVERIFY(world.applet->settingsDialog()->isVisible());
    tray->slotSyncErrorUpdate();
    action(menu, "Show file sync errors")->trigger();
    QCOMPARE(tray->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    QCOMPARE(topLevel<SyncErrorsDialog>().size(), 1);
    QVERIFY(topLevel<SyncErrorsDialog>().first()->isVisible());
    QVERIFY(!tray->hasSyncError());
    action(menu, "&About")->trigger();
    action(menu, "&About")->trigger();
    QCOMPARE(topLevel<AboutDialog>().size(), 1);
    QVERIFY(topLevel<AboutDialog>().first()->isVisible());
    QVERIFY(world.boxes.texts.isEmpty());

    // Quit ends the event loop with 0.
    QTimer::singleShot(0, action(menu, "&Quit"), &QAction::trigger);
    QCOMPARE(runEventLoopUntilExit(kLimitMs), 0);
}

void TrayIconTest::pathToReveal_data()
{
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QString>("revealed");
    // Lists as "kind:path" items; W = /w/Docs.
    QTest::newRow("added file first") << "mod:m.txt add:a/n.txt newdir:d"
                                      << "/w/Docs/a/n.txt";
    QTest::newRow("modified file") << "del:x newdir:d mod:m.txt"
                                   << "/w/Docs/m.txt";
    QTest::newRow("added folder") << "del:x deldir:y newdir:d mov:o>n"
                                  << "/w/Docs/d";
    QTest::newRow("rename: its new path") << "del:x mov:old.txt>new.txt"
                                          << "/w/Docs/new.txt";
    // The folder inside W that held what was deleted.
    QTest::newRow("deleted file: its folder") << "deldir:y del:a/b/gone.txt"
                                              << "/w/Docs/a/b";
    QTest::newRow("deleted top-level file: W") << "del:gone.txt"
                                               << "/w/Docs";
    QTest::newRow("deleted folder: its folder") << "deldir:x/y"
                                                << "/w/Docs/x";
    QTest::newRow("nothing: W itself") << ""
                                       << "/w/Docs";
}

void TrayIconTest::pathToReveal()
{
    QFETCH(QString, lists);
    QFETCH(QString, revealed);
    CommitDetails details;
    for (const QString &item : lists.split(' ', Qt::SkipEmptyParts)) {
        const QString kind = item.section(':', 0, 0), path = item.section(':', 1);
        if (kind == "add")
            details.added_files.push_back(path);
        else if (kind == "mod")
            details.modified_files.push_back(path);
        else if (kind == "newdir")
            details.added_dirs.push_back(path);
        else if (kind == "mov")
            details.renamed_files.emplace_back(path.section('>', 0, 0), path.section('>', 1));
        else if (kind == "del")
            details.deleted_files.push_back(path);
        else
            details.deleted_dirs.push_back(path);
    }
    QCOMPARE(trayPathToReveal("/w/Docs", details), revealed);
}

void TrayIconTest::notificationClick()
{
    TrayWorld world;
    QVERIFY2(world.begin(), qPrintable(world.clone_failure));
    NimbrelTrayIcon *tray = world.tray;
    UrlCatcher desktop({"file"});

    // A commit on the server adds a file: once synced, the click on its
    // message reveals it (here, without a file manager on the bus, by
    // opening its folder, where the library itself would open the worktree).
    world.home.writeFile("seed-Docs/new.txt", "n");
    const QString commit = world.commitSeed("Docs", world.docs.id);
    QVERIFY(waitFor(
        [&] { return !world.messages.isEmpty() && world.messages.last().commit_id == commit; },
        world.nudge(world.docs.id)));
    QCOMPARE(world.messages.last().previous_commit_id, world.docs.head);
    Q_EMIT tray->messageClicked();
    finishReveals();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(world.docs.folder)});
    const TrayMessage done = world.messages.last();

    // A sync error's message opens the errors and clears the flag.
    tray->slotSyncErrorUpdate();
    tray->showMessage("Docs", "failed", world.docs.id, "", "", QSystemTrayIcon::Information, true);
    Q_EMIT tray->messageClicked();
    QVERIFY(topLevel<SyncErrorsDialog>().first()->isVisible());
    QVERIFY(!tray->hasSyncError());
    topLevel<SyncErrorsDialog>().first()->hide();

    // Without a library id, or for a library the daemon no longer has:
    // nothing.
    desktop.urls.clear();
    tray->showMessage("t", "m", "", "", "", QSystemTrayIcon::Information, false);
    Q_EMIT tray->messageClicked();
    QVERIFY(QDir(world.docs.folder).removeRecursively());
    QVERIFY(waitFor([&] { return !world.rpc()->hasLocalRepo(world.docs.id); }));
    tray->showMessage(done.title, done.message, done.repo_id, done.commit_id,
                      done.previous_commit_id, QSystemTrayIcon::Information, false);
    Q_EMIT tray->messageClicked();
    finishReveals();
    QVERIFY(desktop.urls.isEmpty());
    QVERIFY(!topLevel<SyncErrorsDialog>().first()->isVisible());
}

QTEST_MAIN(TrayIconTest)
#include "test_tray_icon.moc"
