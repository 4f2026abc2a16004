// The main window, the tray icon and the share dialog as far as their
// callers use them before their views are written. GUI thread only.
#pragma once

#include "account.h"
#include "last-sync-error.h"

#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>

// Stand-in until the main window lands: an empty window that is never shown;
// showWindow and writeSettings do nothing.
class MainWindow : public QMainWindow
{
public:
    MainWindow() = default;
    void showWindow() {}
    void writeSettings() {}
};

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

// Stand-in until the tray icon lands: shows no icon and no message; only the
// state and the sync-error flag are remembered, and each message is handed
// to the message hook (set by tests) instead of the desktop. Its start opens
// the remembered sync errors, as the sync-errors model of the real tray will.
class NimbrelTrayIcon : public QObject
{
    Q_OBJECT
public:
    enum TrayState {
        TRAY_DAEMON_UP = 0,
        TRAY_DAEMON_DOWN = 1,
        TRAY_AUTO_SYNC_DISABLED = 2,
    };
    using MessageHook = std::function<void(const TrayMessage &message)>;

    explicit NimbrelTrayIcon(QObject *parent) : QObject(parent) {}
    void start() { LastSyncError::instance()->start(); }
    void hide() {}
    void setState(TrayState state, const QString &tooltip = QString()) { state_ = state; }
    TrayState state() const { return state_; }
    void showMessage(const QString &title, const QString &message, const QString &repo_id,
                     const QString &commit_id, const QString &previous_commit_id,
                     QSystemTrayIcon::MessageIcon icon, bool is_sync_error)
    {
        if (message_hook_)
            message_hook_(TrayMessage{title, message, repo_id, commit_id, previous_commit_id, icon,
                                      is_sync_error});
    }
    void setMessageHook(MessageHook hook) { message_hook_ = std::move(hook); }

    // Cleared when a sync-errors dialog is shown.
    void clearSyncErrorFlag() { sync_error_ = false; }
    bool hasSyncError() const { return sync_error_; }

public Q_SLOTS:
    // A sync-errors model saw a newer error.
    void slotSyncErrorUpdate() { sync_error_ = true; }

private:
    TrayState state_ = TRAY_DAEMON_DOWN;
    bool sync_error_ = false;
    MessageHook message_hook_;
};

// Stand-in until the share dialog lands: opens nothing. show() only records
// the arguments (account user, library id and name, path, "group" or
// "user") for tests and releases the object, since no window exists that
// the user could close.
class PrivateShareDialog : public QObject
{
public:
    PrivateShareDialog(const Account &account, const QString &repo_id, const QString &repo_name,
                       const QString &path, bool to_group)
        : args_{account.username, repo_id, repo_name, path, to_group ? "group" : "user"}
    {
    }
    static QList<QStringList> &opened()
    {
        static QList<QStringList> list;
        return list;
    }
    void setAttribute(Qt::WidgetAttribute, bool = true) {}
    void show()
    {
        opened() << args_;
        deleteLater();
    }
    void raise() {}
    void activateWindow() {}

private:
    QStringList args_;
};
