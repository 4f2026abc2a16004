// The main window and the tray icon as far as the client's core uses them
// before their views are written. GUI thread only.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QString>

// Stand-in until the main window lands: an empty window that is never shown;
// showWindow and writeSettings do nothing.
class MainWindow : public QMainWindow
{
public:
    MainWindow() = default;
    void showWindow() {}
    void writeSettings() {}
};

// Stand-in until the tray icon lands: shows no icon and no message; only the
// state is remembered.
class NimbrelTrayIcon : public QObject
{
public:
    enum TrayState {
        TRAY_DAEMON_UP = 0,
        TRAY_DAEMON_DOWN = 1,
        TRAY_AUTO_SYNC_DISABLED = 2,
    };
    explicit NimbrelTrayIcon(QObject *parent) : QObject(parent) {}
    void start() {}
    void hide() {}
    void setState(TrayState state, const QString &tooltip = QString()) { state_ = state; }
    TrayState state() const { return state_; }

private:
    TrayState state_ = TRAY_DAEMON_DOWN;
};
