// The tray icon, the library tree view and the libraries tab as far as their
// callers use them before their views are written. GUI thread only.
#pragma once

#include "account.h"
#include "last-sync-error.h"

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTreeView>

#include <functional>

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

// Stand-in until the libraries tab's tree view lands: a plain QTreeView that
// remembers no expanded categories (restoreExpandedCategries does nothing)
// and takes no drops, so its drop target stays invalid unless a test sets it.
class RepoTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit RepoTreeView(QWidget *parent = nullptr) : QTreeView(parent) {}
    void restoreExpandedCategries() {}
    // The view index of the library row under a drag; invalid when none.
    const QModelIndex &dropTarget() const { return drop_target_; }
    void setDropTarget(const QModelIndex &index) { drop_target_ = index; }

private:
    QModelIndex drop_target_;
};

// Stand-in until the libraries tab lands: shows nothing; refresh() only
// counts its calls, so that callers can be seen asking for a new list.
class ReposTab : public QWidget
{
public:
    explicit ReposTab(QWidget *parent = nullptr) : QWidget(parent) {}
    void refresh() { ++refresh_calls_; }
    int refreshCalls() const { return refresh_calls_; }

private:
    int refresh_calls_ = 0;
};
