// Scenes of the main window: the first start inside the window manager's
// frame and without it (no account), the tabs of a community, a
// professional and a searchable server, a
// folder dragged over the drop area, a nearly full storage bar and a server
// that does not answer; and the whole window of each tab in its frame, the
// tabs holding the tab scenes' data. The accounts live only in the account manager's
// memory; no daemon runs, so the rates read 0.
#include "scenes.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "server-status-service.h"
#include "views/cloud-view.h"
#include "views/main-window.h"
#include "views/nimbrel-tab-bar.h"
#include "views/nimbrel-tab-widget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

namespace
{

Account ann(const QStringList &features)
{
    Account account(QUrl("https://files.example.org"), "ann@example.org", "token");
    account.accountInfo.name = "Ann Example";
    account.accountInfo.totalStorage = 10LL * 1000 * 1000 * 1000;
    account.accountInfo.usedStorage = 1200LL * 1000 * 1000;
    account.serverInfo.setFeaturesFromList(features);
    return account;
}

// A main window of the current account ann(features), once the view has
// set itself up for it.
QWidget *mainWindow(const QStringList &features)
{
    nimbApplet->accountManager()->setCurrentAccount(ann(features));
    return new MainWindow;
}

// Lets the view's first account set-up run.
void settle(QWidget *)
{
    QTest::qWait(100);
}

// The window of a professional server with search, in its frame, showing
// tab `index` once every tab holds the fixed data of the tab scenes. The
// first loads (to a host that does not exist) fail first and are then
// overwritten.
Scene wholeWindow(const QString &name, int index)
{
    Scene scene{name,
                [] {
                    return mainWindow({"nimbrel-pro", "file-search"});
                },
                [index](QWidget *window) {
                    QTest::qWait(500);
                    CloudView *view = static_cast<MainWindow *>(window)->cloudView();
                    fillLibraries();
                    fillStarredFilesTab(view->starredFilesTab());
                    fillActivitiesTab(view->activitiesTab());
                    fillSearchTab(view->searchTab());
                    view->tabWidget()->tabBar()->setCurrentIndex(index);
                    QTest::qWait(100);
                }};
    scene.framed = true;
    return scene;
}

} // namespace

void addMainWindowScenes(QList<Scene> *scenes)
{
    scenes->append(wholeWindow("main-window-libraries", 0));
    scenes->append(wholeWindow("main-window-starred", 1));
    scenes->append(wholeWindow("main-window-activities", 2));
    scenes->append(wholeWindow("main-window-search", 3));
    // No account yet: the window of a first start, in its frame and alone.
    scenes->append(
        {"main-window-first-start", [] { return new MainWindow; }, settle, {}, false, true});
    scenes->append({"main-window-no-account", [] { return new MainWindow; }, settle});
    scenes->append({"main-window-2-tabs", [] { return mainWindow({}); }, settle});
    scenes->append({"main-window-3-tabs", [] { return mainWindow({"nimbrel-pro"}); }, settle});
    scenes->append({"main-window-4-tabs",
                    [] {
                        return mainWindow({"nimbrel-pro", "file-search"});
                    },
                    settle});
    scenes->append({"main-window-drag-folder", [] { return mainWindow({}); },
                    [](QWidget *window) {
                        settle(window);
                        auto *area = window->findChild<QWidget *>("mDropArea");
                        QMimeData data;
                        data.setUrls({QUrl::fromLocalFile(QDir::homePath())});
                        QDragEnterEvent enter(area->rect().center(), Qt::CopyAction, &data,
                                              Qt::LeftButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(area, &enter);
                    }});
    scenes->append({"main-window-full-storage", [] { return mainWindow({}); },
                    [](QWidget *window) {
                        settle(window);
                        AccountManager *accounts = nimbApplet->accountManager();
                        AccountInfo info = accounts->currentAccount().accountInfo;
                        info.usedStorage = info.totalStorage * 95 / 100;
                        accounts->updateAccountInfo(accounts->currentAccount(), info);
                    }});
    scenes->append({"main-window-server-down", [] { return mainWindow({}); },
                    [](QWidget *window) {
                        settle(window);
                        // Up, then down: the service reports changes only.
                        const QUrl url = nimbApplet->accountManager()->currentAccount().serverUrl;
                        ServerStatusService::instance()->updateOnSuccessfullRequest(url);
                        ServerStatusService::instance()->updateOnFailedRequest(url);
                    }});
}
