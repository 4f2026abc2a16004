// The client's status item on the desktop panel: the icon of the client's
// state (waiting for the daemon, auto sync off, a warning, a transfer running)
// with the transfer rates as tooltip, the context menu, and the desktop
// notifications of the rest of the client, whose click reveals a changed file
// of a finished sync or opens the file sync errors. GUI thread only, except
// the commit-diff reading a click starts on the global thread pool.
//
// DESIGN
// - Qt chooses the kind of tray once (a StatusNotifierItem when a watcher is
//   on the session bus, else an XEmbed tray). A left click shows the main
//   window: no dock activates the program here.
// - Notifications go straight to the session bus's notification server with
//   a "default" action, so a click names the notification; without that
//   server the tray's own balloon is used. Either way a click acts on the data
//   of the last message shown.
// - Without a tray host the main window carries a "File" menu bar holding the
//   context menu's actions, checked at start and again whenever the panel's
//   tray host name comes or goes on the session bus (Qt's own check opens a
//   bus connection each time, so it is not asked on a timer).
//
// - Details: icons cached by path. The notification server's action, time-out
//   and ids are those of platform/desktop/notifications.h; the balloon shows
//   10 s, and its messageClicked counts only then, since Qt's tray reports
//   any click of the server as its own. "&Online help" opens
//   AMBERSTRAND_HELP_SITE. A click on a finished sync's notification reads
//   the commit diff on the global pool (its own copy of the RPC client, taken
//   on the GUI thread before the job starts) and reveals the path
//   trayPathToReveal picks.
#pragma once

#include "server-api/commit-details.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>

class AboutDialog;
class NimbDesktopNotifications;
class QAction;
class QMenu;
class QTimer;
class SyncErrorsDialog;

// One call of NimbrelTrayIcon::showMessage.
struct TrayMessage {
    QString title;
    QString message;
    QString repo_id;
    QString commit_id;
    QString previous_commit_id;
    QSystemTrayIcon::MessageIcon icon;
    bool is_sync_error;
};

// The path a click on a finished sync's notification reveals: the first
// added file, modified file, added folder or rename target inside the
// worktree, else the folder inside the worktree that held the first deleted
// file or folder, else the worktree itself. Any thread.
QString trayPathToReveal(const QString &worktree, const CommitDetails &details);

class NimbrelTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT
public:
    enum TrayState {
        TRAY_DAEMON_UP = 0,
        TRAY_DAEMON_DOWN = 1,
        TRAY_AUTO_SYNC_DISABLED = 2,
        TRAY_TRANSFER_1 = 3,
        TRAY_TRANSFER_2 = 4,
        TRAY_WARNING = 5,
        TRAY_NOTIFICATION = 6,
    };
    // Receives each message instead of the desktop (tests), standing in for
    // the tray's own balloon: messageClicked() then acts on it.
    using MessageHook = std::function<void(const TrayMessage &message)>;

    explicit NimbrelTrayIcon(QObject *parent = nullptr);
    ~NimbrelTrayIcon() override;

    // Shows the icon, starts the refresh each second and creates the file
    // sync errors dialog (hidden). Once, when the daemon first answers.
    void start();

    // Nothing happens, not even a new tooltip, when `state` is the current
    // one; an empty tooltip shows the brand.
    void setState(TrayState state, const QString &tooltip = QString());
    TrayState state() const { return state_; }

    // A desktop notification; its last three arguments and the flag are kept
    // for a click, replacing those of the previous message.
    void showMessage(const QString &title, const QString &message, const QString &repo_id,
                     const QString &commit_id, const QString &previous_commit_id,
                     QSystemTrayIcon::MessageIcon icon, bool is_sync_error);
    void setMessageHook(MessageHook hook) { message_hook_ = std::move(hook); }

    // Cleared when a file sync errors dialog is shown.
    void clearSyncErrorFlag() { sync_error_ = false; }
    bool hasSyncError() const { return sync_error_; }

    // The context menu, and the main window's "File" menu of a desktop
    // without tray host (the same actions).
    QMenu *menu() const { return context_menu_; }
    QMenu *fileMenu() const { return file_menu_; }
    // The resource path of a state's picture; ".png" alone outside the states.
    static QString stateIconPath(int state);

public Q_SLOTS:
    void showSettingsWindow();
    // A sync-errors model saw a newer error.
    void slotSyncErrorUpdate() { sync_error_ = true; }

private Q_SLOTS:
    void disableAutoSync();
    void enableAutoSync();
    void quitNimbrel();
    void showMainWindow();
    void openNimbrelFolder();
    void openLogDirectory();
    void showSyncErrorsDialog();
    void about();
    void openHelp();

    void prepareContextMenu();
    void rotateTrayIcon();
    void refreshTrayIcon();
    void refreshTrayIconToolTip();
    void onMessageClicked();
    void onActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void createActions();
    void createContextMenu();
    // The main window's "File" menu bar while no tray host is there.
    void updateMenuBar();
    QIcon stateToIcon(TrayState state);
    QIcon getIcon(const QString &path);

    QMenu *context_menu_ = nullptr;
    QMenu *file_menu_ = nullptr;
    bool file_menu_in_bar_ = false;

    QAction *disable_auto_sync_action_ = nullptr;
    QAction *enable_auto_sync_action_ = nullptr;
    QAction *quit_action_ = nullptr;
    QAction *show_main_window_action_ = nullptr;
    QAction *settings_action_ = nullptr;
    QAction *open_nimbrel_folder_action_ = nullptr;
    QAction *open_log_directory_action_ = nullptr;
    QAction *show_sync_errors_action_ = nullptr;
    QAction *about_action_ = nullptr;
    QAction *open_help_action_ = nullptr;

    QTimer *rotate_timer_ = nullptr;
    QTimer *refresh_timer_ = nullptr;
    int nth_trayicon_ = 0;
    int rotate_counter_ = 0;
    TrayState state_ = TRAY_DAEMON_UP;

    QString repo_id_;
    QString commit_id_;
    QString previous_commit_id_;
    bool is_sync_error_ = false;

    QHash<QString, QIcon> icon_cache_;
    SyncErrorsDialog *sync_errors_dialog_ = nullptr;
    AboutDialog *about_dialog_ = nullptr;
    bool sync_error_ = false;

    NimbDesktopNotifications *notifications_ = nullptr;
    // The last message went out as Qt's own balloon (no notification server).
    bool last_message_in_balloon_ = false;
    MessageHook message_hook_;
};
