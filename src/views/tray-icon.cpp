/*
 * Keeps the panel icon in step with the client by polling: a one-second timer works out the state
 * and reads the transfer rates, and a faster timer takes over the icon while data moves. The
 * constructor builds actions, menus and timers but stays hidden; polling begins with start(). Both
 * timers share state_, which decides whether setState() does anything. Messages take a separate
 * path: showMessage() stores the ids in members and hands the text to a notification server, a
 * balloon or the hook, and a later click reads those members and gives copies to a pool job that
 * reveals a path.
 */
#include "views/tray-icon.h"

#include "configurator.h"
#include "daemon-manager.h"
#include "desktop-glue.h"
#include "dialogs/settings-dialog.h"
#include "nimbrel-applet.h"
#include "notifications.h"
#include "paths.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "rpc/sync-error.h"
#include "server-status-service.h"
#include "settings-manager.h"
#include "text-utils.h"
#include "tray-host.h"
#include "views/about-dialog.h"
#include "views/main-window.h"
#include "views/sync-errors-dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRunnable>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace
{

// Has to stay shorter than the animation's run-out. A refresh that sees a transfer resets the
// frame counter, and 8 frames of 250 ms last 2 s, so one refresh per second keeps the animation
// going without a gap.
const int kRefreshIntervalMs = 1000;
const int kRotateIntervalMs = 250;
// Frames shown after the last refresh that saw a transfer.
const int kMaxRotations = 7;
// How long the tray's own balloon stays when no notification server runs.
const int kBalloonMs = 10000;

// Indexed by TrayState, so the order and number of entries have to follow the enum: entry 3 is the
// picture of TRAY_TRANSFER_1. stateIconPath() adds the ".png".
const char *const kStateIcons[] = {
    ":/images/mac/daemon_up",
    ":/images/mac/daemon_down",
    ":/images/mac/nimbrel_auto_sync_disabled",
    ":/images/mac/nimbrel_transfer_1",
    ":/images/mac/nimbrel_transfer_2",
    ":/images/mac/nimbrel_warning",
    ":/images/mac/notification",
};

// Translates Qt's icon kind into a name from the freedesktop icon naming standard. NoIcon ends in
// the default branch and gives an empty name.
QString freedesktopIconName(QSystemTrayIcon::MessageIcon icon)
{
    switch (icon) {
    case QSystemTrayIcon::Information:
        return "dialog-information";
    case QSystemTrayIcon::Warning:
        return "dialog-warning";
    case QSystemTrayIcon::Critical:
        return "dialog-error";
    default:
        return QString();
    }
}

// Asks the settings manager on each call, so a changed setting takes effect at the next timer
// tick. Needs nimbApplet to exist; there is no null check here.
bool autoSyncOn()
{
    return nimbApplet->settingsManager()->autoSync();
}

// Reads the changes of a finished sync's commit on a pool thread and reveals
// one changed path. Works on its own copies only.
class DiffReader : public QRunnable
{
public:
    // The shared pointer keeps the client alive until the job ends, and the copied ids stay the
    // same even if a newer message replaces those in the tray icon.
    DiffReader(std::shared_ptr<NimbrelRpcClient> rpc, const LocalRepo &repo,
               const QString &previous_commit_id, const QString &commit_id)
        : rpc_(std::move(rpc)), repo_(repo), previous_commit_id_(previous_commit_id),
          commit_id_(commit_id)
    {
        // The pool deletes the job after run(), so the code that starts it must not keep or delete
        // the pointer.
        setAutoDelete(true);
    }

    void run() override
    {
        CommitDetails details;
        // A failed read leaves every list empty: the library's folder is shown.
        rpc_->getCommitDiff(repo_.id, previous_commit_id_, commit_id_, &details);
        showInGraphicalShell(trayPathToReveal(repo_.worktree, details));
    }

private:
    const std::shared_ptr<NimbrelRpcClient> rpc_;
    const LocalRepo repo_;
    const QString previous_commit_id_;
    const QString commit_id_;
};

} // namespace

// Takes the front entry of the first list that is not empty. With worktree /w, a modified file
// doc/a.txt and a deleted file b.txt, the modified file wins and the result is /w/doc/a.txt.
QString trayPathToReveal(const QString &worktree, const CommitDetails &details)
{
    if (!details.added_files.empty())
        return pathJoin(worktree, details.added_files.front());
    if (!details.modified_files.empty())
        return pathJoin(worktree, details.modified_files.front());
    if (!details.added_dirs.empty())
        return pathJoin(worktree, details.added_dirs.front());
    // The second name of the pair is the rename target, the one that exists once the sync is done.
    if (!details.renamed_files.empty())
        return pathJoin(worktree, details.renamed_files.front().second);
    // What is gone cannot be shown: the folder that held it is.
    if (!details.deleted_files.empty())
        return getParentPath(pathJoin(worktree, details.deleted_files.front()));
    // A deleted folder doc/old in worktree /w gives /w/doc; one at the top level gives the
    // worktree.
    if (!details.deleted_dirs.empty())
        return getParentPath(pathJoin(worktree, details.deleted_dirs.front()));
    return worktree;
}

NimbrelTrayIcon::NimbrelTrayIcon(QObject *parent)
    : QSystemTrayIcon(parent), notifications_(new NimbDesktopNotifications(this))
{
    // state_ starts as TRAY_DAEMON_UP, so this call sees a change and really sets an icon. With
    // equal values setState() would return early and leave the tray without a picture.
    setState(TRAY_DAEMON_DOWN);

    // The timers are only created here: start() runs the refresh timer, and
    // refreshTrayIconToolTip() starts the rotation when it sees a transfer.
    rotate_timer_ = new QTimer(this);
    connect(rotate_timer_, &QTimer::timeout, this, &NimbrelTrayIcon::rotateTrayIcon);
    refresh_timer_ = new QTimer(this);
    // Both slots hang on one timer and run in the order they are connected: the state first, then
    // the rates, whose tooltip replaces the one the state may just have set.
    connect(refresh_timer_, &QTimer::timeout, this, &NimbrelTrayIcon::refreshTrayIcon);
    connect(refresh_timer_, &QTimer::timeout, this, &NimbrelTrayIcon::refreshTrayIconToolTip);

    // The menus take the action pointers, which are null until createActions() has run, so this
    // order matters.
    createActions();
    createContextMenu();

    // Qt's tray reports every click of the notification server as its own, so
    // it counts only while the last message went out as Qt's balloon.
    connect(this, &QSystemTrayIcon::messageClicked, this, [this] {
        if (last_message_in_balloon_)
            onMessageClicked();
    });
    connect(notifications_, &NimbDesktopNotifications::clicked, this,
            &NimbrelTrayIcon::onMessageClicked);
    // A server that turns a notification down still leaves the user a balloon.
    connect(notifications_, &NimbDesktopNotifications::failed, this,
            [this](const QString &title, const QString &body) {
                // Set before the balloon appears, so that a click on it passes the test in the
                // messageClicked handler above.
                last_message_in_balloon_ = true;
                // Qualified because the class's own showMessage() hides Qt's and would overwrite
                // the data kept for the click. The handler receives no icon kind, so the balloon
                // uses Information.
                QSystemTrayIcon::showMessage(title, body, QSystemTrayIcon::Information, kBalloonMs);
            });
    connect(this, &QSystemTrayIcon::activated, this, &NimbrelTrayIcon::onActivated);
    // A panel may start, end or restart while the client runs.
    connect(new NimbTrayHostWatcher(this), &NimbTrayHostWatcher::changed, this,
            &NimbrelTrayIcon::updateMenuBar);

    hide();
}

NimbrelTrayIcon::~NimbrelTrayIcon()
{
    // The process keeps one tray icon for its whole run; these go with it so
    // that a client torn down in place (tests) leaves nothing behind.
    delete about_dialog_;
    // The dialogs and menus are created without a parent, so Qt's object tree does not free them.
    // A dialog that was never opened is null, which delete accepts.
    delete sync_errors_dialog_;
    delete file_menu_;
    delete context_menu_;
}

void NimbrelTrayIcon::createActions()
{
    const QString brand = getBrand();
    // Each action is a child of the tray icon and belongs to both menus, so one setVisible() or
    // setEnabled() on it changes both.
    auto add = [this](const QString &text, const QString &status_tip,
                      void (NimbrelTrayIcon::*slot)()) {
        auto *action = new QAction(text, this);
        if (!status_tip.isEmpty())
            action->setStatusTip(status_tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    disable_auto_sync_action_ =
        add(tr("Disable auto sync"), QString(), &NimbrelTrayIcon::disableAutoSync);
    enable_auto_sync_action_ =
        add(tr("Enable auto sync"), QString(), &NimbrelTrayIcon::enableAutoSync);
    quit_action_ = add(tr("&Quit"), QString(), &NimbrelTrayIcon::quitNimbrel);
    show_main_window_action_ =
        add(tr("Show main window"), QString(), &NimbrelTrayIcon::showMainWindow);
    settings_action_ = add(tr("Settings"), QString(), &NimbrelTrayIcon::showSettingsWindow);
    open_nimbrel_folder_action_ =
        add(tr("Open %1 &folder").arg(brand), tr("open %1 folder").arg(brand),
            &NimbrelTrayIcon::openNimbrelFolder);
    open_log_directory_action_ = add(tr("Open &logs folder"), tr("open %1 log folder").arg(brand),
                                     &NimbrelTrayIcon::openLogDirectory);
    show_sync_errors_action_ = add(tr("Show file sync errors"), tr("Show file sync errors"),
                                   &NimbrelTrayIcon::showSyncErrorsDialog);
    about_action_ =
        add(tr("&About"), tr("Show the application's About box"), &NimbrelTrayIcon::about);
    open_help_action_ =
        add(tr("&Online help"), tr("open %1 online help").arg(brand), &NimbrelTrayIcon::openHelp);
}

void NimbrelTrayIcon::createContextMenu()
{
    // The "File" menu of a desktop without tray holds the same actions in the
    // same order, so that quitting, the settings and About stay reachable.
    context_menu_ = new QMenu;
    file_menu_ = new QMenu(tr("File"));
    for (QMenu *menu : {context_menu_, file_menu_}) {
        menu->addAction(show_main_window_action_);
        menu->addAction(open_nimbrel_folder_action_);
        menu->addAction(settings_action_);
        menu->addSeparator();
        menu->addAction(open_log_directory_action_);
        menu->addSeparator();
        menu->addAction(show_sync_errors_action_);
        menu->addSeparator();
        menu->addAction(about_action_);
        menu->addAction(open_help_action_);
        menu->addSeparator();
        menu->addAction(enable_auto_sync_action_);
        menu->addAction(disable_auto_sync_action_);
        menu->addSeparator();
        menu->addAction(quit_action_);
        // Whichever menu opens, the shared actions are brought up to date just before it appears.
        connect(menu, &QMenu::aboutToShow, this, &NimbrelTrayIcon::prepareContextMenu);
    }
    setContextMenu(context_menu_);
}

void NimbrelTrayIcon::start()
{
    show();
    refresh_timer_->start(kRefreshIntervalMs);
    // The menu action can create the dialog too, so both places test for null and share one
    // instance.
    if (!sync_errors_dialog_)
        sync_errors_dialog_ = new SyncErrorsDialog;
    sync_errors_dialog_->updateErrors();
    updateMenuBar();
}

// Adds the "File" menu at most once and afterwards only shows or hides the bar. When a tray host
// appears the bar vanishes but keeps its menu for the next time the host goes away.
void NimbrelTrayIcon::updateMenuBar()
{
    MainWindow *window = nimbApplet ? nimbApplet->mainWindow() : nullptr;
    if (!window)
        return;
    const bool no_tray = !QSystemTrayIcon::isSystemTrayAvailable();
    if (no_tray && !file_menu_in_bar_) {
        window->menuBar()->addMenu(file_menu_);
        file_menu_in_bar_ = true;
    }
    // QMainWindow::menuBar() creates a bar if there is none, so a window that has had a tray all
    // along is not asked for one.
    if (file_menu_in_bar_)
        window->menuBar()->setVisible(no_tray);
}

QString NimbrelTrayIcon::stateIconPath(int state)
{
    // The parameter is a plain int, so this keeps the array index within 0 to 6; 7 or -1 gives
    // just ".png".
    if (state < TRAY_DAEMON_UP || state > TRAY_NOTIFICATION)
        return ".png";
    return QString(kStateIcons[state]) + ".png";
}

QIcon NimbrelTrayIcon::getIcon(const QString &path)
{
    // The rotation asks for the same two pictures four times a second, and the cache spares
    // building the icon each time.
    auto it = icon_cache_.constFind(path);
    if (it != icon_cache_.constEnd())
        return *it;
    QIcon icon(path);
    // Marks the picture as a mask, which lets a platform that supports it recolour the icon to
    // suit its panel.
    icon.setIsMask(true);
    icon_cache_.insert(path, icon);
    return icon;
}

// Records the state as a side effect, so call it only for an icon that is set right away;
// otherwise setState() would compare against a state nobody sees.
QIcon NimbrelTrayIcon::stateToIcon(TrayState state)
{
    state_ = state;
    return getIcon(stateIconPath(state));
}

void NimbrelTrayIcon::setState(TrayState state, const QString &tooltip)
{
    if (state == state_)
        return;
    const QString tip = tooltip.isEmpty() ? getBrand() : tooltip;
    setIcon(stateToIcon(state));
    setToolTip(tip);
}

void NimbrelTrayIcon::refreshTrayIcon()
{
    // While the rotation runs it owns the icon. Without this return the steady state would cut
    // into the animation at each refresh and replace the rates in the tooltip.
    if (rotate_timer_->isActive())
        return;
    // The cases are ranked: auto sync being off hides both warnings, and a missing server
    // connection hides a sync error.
    if (!autoSyncOn())
        setState(TRAY_AUTO_SYNC_DISABLED, tr("auto sync is disabled"));
    else if (!ServerStatusService::instance()->allServersConnected())
        setState(TRAY_WARNING, tr("some servers not connected"));
    else if (sync_error_)
        setState(TRAY_WARNING, tr("have some sync error"));
    else
        setState(TRAY_DAEMON_UP);
}

void NimbrelTrayIcon::refreshTrayIconToolTip()
{
    if (!autoSyncOn())
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    int up_rate = 0;
    int down_rate = 0;
    // The lambda writes into this function's locals, so it must have finished when
    // backgroundCall() returns. The download rate is asked only if the upload call returned 0; a
    // failure, or a result without a value, leaves tooltip and animation as they are.
    if (!rpc || !nimbApplet->daemonManager()
                     ->backgroundCall([&] {
                         return rpc->getUploadRate(&up_rate) == 0 &&
                                rpc->getDownloadRate(&down_rate) == 0;
                     })
                     .value_or(false))
        return;
    if (up_rate <= 0 && down_rate <= 0)
        return;

    const QString up = readableFileSize(up_rate);
    const QString down = readableFileSize(down_rate);
    QString tip;
    if (up_rate > 0 && down_rate > 0)
        tip = QString("%1 %2/s, %3 %4/s\n").arg(tr("Uploading"), up, tr("Downloading"), down);
    else if (up_rate > 0)
        tip = QString("%1 %2/s\n").arg(tr("Uploading"), up);
    else
        tip = QString("%1 %2/s\n").arg(tr("Downloading"), down);
    setToolTip(tip);

    // Resetting the counter prolongs a running animation. nth_trayicon_ restarts only with a new
    // one, so the two pictures keep alternating evenly across refreshes.
    rotate_counter_ = 0;
    if (!rotate_timer_->isActive()) {
        nth_trayicon_ = 0;
        rotate_timer_->start(kRotateIntervalMs);
    }
}

void NimbrelTrayIcon::rotateTrayIcon()
{
    // Counter values 0 to 7 each draw a frame. If no refresh resets it, the ninth tick, about 2.25
    // s after the start, ends the animation; switching auto sync off ends it at the next tick.
    if (rotate_counter_ <= kMaxRotations && autoSyncOn()) {
        // Goes around setState(), which would replace the transfer rates in the tooltip with the
        // brand.
        setIcon(stateToIcon(nth_trayicon_ % 2 == 0 ? TRAY_TRANSFER_1 : TRAY_TRANSFER_2));
        ++nth_trayicon_;
        ++rotate_counter_;
        return;
    }
    rotate_timer_->stop();
    // state_ still holds a transfer state here, so setState() takes effect and also clears the
    // rates from the tooltip. A warning that applies returns with the next refresh.
    setState(autoSyncOn() ? TRAY_DAEMON_UP : TRAY_AUTO_SYNC_DISABLED);
}

void NimbrelTrayIcon::prepareContextMenu()
{
    const bool on = autoSyncOn();
    enable_auto_sync_action_->setVisible(!on);
    disable_auto_sync_action_->setVisible(on);

    // Only whether the list is empty matters. Without an RPC client it stays empty and the action
    // is disabled.
    std::vector<SyncError> errors;
    if (const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient())
        rpc->getSyncErrors(&errors, 0, 1);
    show_sync_errors_action_->setEnabled(!errors.empty());
}

void NimbrelTrayIcon::showMessage(const QString &title, const QString &message,
                                  const QString &repo_id, const QString &commit_id,
                                  const QString &previous_commit_id,
                                  QSystemTrayIcon::MessageIcon icon, bool is_sync_error)
{
    // Stored before the message goes out by any route, because onMessageClicked() has only these
    // members to tell what was clicked.
    is_sync_error_ = is_sync_error;
    repo_id_ = repo_id;
    commit_id_ = commit_id;
    previous_commit_id_ = previous_commit_id;

    if (message_hook_) {
        last_message_in_balloon_ = true;
        message_hook_(TrayMessage{title, message, repo_id, commit_id, previous_commit_id, icon,
                                  is_sync_error});
        return;
    }
    // Asked anew for each message, since a notification server can come or go while the client
    // runs.
    last_message_in_balloon_ = !notifications_->available();
    if (last_message_in_balloon_)
        QSystemTrayIcon::showMessage(title, message, icon, kBalloonMs);
    else
        notifications_->notify(getBrand(), freedesktopIconName(icon), title, message, tr("Show"));
}

void NimbrelTrayIcon::onMessageClicked()
{
    // Tested first, so a sync-error message opens the dialog even when it also carries a repo id.
    if (is_sync_error_) {
        showSyncErrorsDialog();
        return;
    }
    // A message without a repo id has nothing to reveal, so its click does nothing.
    if (repo_id_.isEmpty())
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    LocalRepo repo;
    // The order matters: the client is tested before it is used, and repo is read only after the
    // call that fills it. A failed lookup, an empty id or an invalid worktree ends the click
    // silently.
    if (!rpc || rpc->getLocalRepo(repo_id_, &repo) < 0 || repo.id.isEmpty() ||
        repo.worktree_invalid)
        return;
    QThreadPool::globalInstance()->start(
        new DiffReader(rpc, repo, previous_commit_id_, commit_id_));
}

void NimbrelTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is the plain click; double clicks, middle clicks and the context menu request are
    // ignored here.
    if (reason == QSystemTrayIcon::Trigger)
        showMainWindow();
}

void NimbrelTrayIcon::disableAutoSync()
{
    // Changes only the setting; the icon follows at a later timer tick and the menu when it next
    // opens.
    nimbApplet->settingsManager()->setAutoSync(false);
}

void NimbrelTrayIcon::enableAutoSync()
{
    nimbApplet->settingsManager()->setAutoSync(true);
}

void NimbrelTrayIcon::quitNimbrel()
{
    // Ends the event loop with code 0 once control returns to it, so the code after exec() still
    // runs.
    QCoreApplication::exit(0);
}

void NimbrelTrayIcon::showMainWindow()
{
    if (MainWindow *window = nimbApplet->mainWindow())
        window->showWindow();
}

void NimbrelTrayIcon::showSettingsWindow()
{
    SettingsDialog *dialog = nimbApplet->settingsDialog();
    // show() alone leaves a dialog that is already open behind other windows; raise() and
    // activateWindow() bring it forward.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void NimbrelTrayIcon::openNimbrelFolder()
{
    // Opens the folder that contains nimbrelDir(), not that directory itself.
    openUrl(QUrl::fromLocalFile(getParentPath(nimbApplet->configurator()->nimbrelDir())));
}

void NimbrelTrayIcon::openLogDirectory()
{
    openUrl(QUrl::fromLocalFile(pathJoin(nimbApplet->configurator()->dovelDir(), "logs")));
}

void NimbrelTrayIcon::showSyncErrorsDialog()
{
    // Drops a warning at once; the next refresh works out the state again and restores it if its
    // cause persists.
    setState(TRAY_DAEMON_UP);
    if (!sync_errors_dialog_)
        sync_errors_dialog_ = new SyncErrorsDialog;
    sync_errors_dialog_->updateErrors();
    sync_errors_dialog_->show();
    sync_errors_dialog_->raise();
    sync_errors_dialog_->activateWindow();
}

void NimbrelTrayIcon::about()
{
    // Created at the first use and kept for later ones until the destructor deletes it.
    if (!about_dialog_)
        about_dialog_ = new AboutDialog;
    about_dialog_->show();
    about_dialog_->raise();
    about_dialog_->activateWindow();
}

void NimbrelTrayIcon::openHelp()
{
    // QStringLiteral needs a string literal, so the macro has to expand to one at compile time.
    openUrl(QUrl(QStringLiteral(AMBERSTRAND_HELP_SITE)));
}
