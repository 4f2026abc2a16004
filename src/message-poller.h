// The notification poller: takes at most one message a second from the
// daemon's notification queue and turns it into a tray message, a flag on a
// library (LastSyncError) or a question about files a sync would delete.
// Owned by the application object; GUI thread only.
//
// DESIGN
// - The poller has its own RPC client, used by no one else: made when it
//   starts (once the daemon's folders are known) and replaced after every
//   daemon restart. Polling pauses from daemonDead until daemonRestarted.
// - A message is handled whole inside the timer's slot, modal box included,
//   and no further message is fetched until the user has answered. Qt never
//   runs a timer's slot inside itself, but a daemon restart during the box
//   starts the timer anew and that timer fires in the box's event loop: a
//   busy flag makes such a check return at once. The answer to the box goes
//   through the poller's current client, which the restart may have replaced.
//
// - The client comes from newRpcClient() at its start. Tray messages go to
//   NimbrelTrayIcon::showMessage (a hook tests set takes them instead of the
//   desktop).
#pragma once

#include <QObject>
#include <QString>

#include <jansson.h>

#include <memory>

class NimbrelRpcClient;
class QTimer;

// One message of the daemon's queue.
struct SyncNotification {
    QString type;
    QString content;

    // The string members "type" and "content" of the daemon's object; a
    // missing or other member reads as "".
    static SyncNotification fromJson(const json_t *object);
};

class MessagePoller : public QObject
{
    Q_OBJECT
public:
    explicit MessagePoller(QObject *parent = nullptr);
    ~MessagePoller() override;

    // Connects its client and polls every 1,000 ms, pausing while the
    // daemon is down. Once the daemon answered.
    void start();

    // Shows, flags or asks what the message says (see the .cpp for the
    // types); unknown types and malformed contents are dropped with a
    // warning at most.
    void processNotification(const SyncNotification &notification);

public Q_SLOTS:
    void onDaemonDead();
    void onDaemonRestarted();
    void checkNotification();

private:
    void showSyncDone(const SyncNotification &notification);
    void showSyncError(const QString &content);
    void askDeleteConfirmation(const QString &content);

    std::unique_ptr<NimbrelRpcClient> rpc_client_;
    QTimer *check_notification_timer_;
    // A message is being handled (a box may be open).
    bool busy_;
};
