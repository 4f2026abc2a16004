// Whether a desktop panel hosting tray items comes or goes: one watcher of
// the StatusNotifierItem host's bus name on the shared session-bus
// connection, so that a caller re-checks the tray only when it changed
// instead of asking on a timer (each of Qt's tray checks opens a bus
// connection of its own). GUI thread only.
//
// The name watched is "org.kde.StatusNotifierWatcher", through one
// QDBusServiceWatcher.
#pragma once

#include <QObject>

class QDBusServiceWatcher;

class NimbTrayHostWatcher : public QObject
{
    Q_OBJECT
public:
    // Watches from construction on; without a session bus it never reports.
    explicit NimbTrayHostWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    // The host's name got an owner or lost it.
    void changed();

private:
    QDBusServiceWatcher *watcher_ = nullptr;
};
