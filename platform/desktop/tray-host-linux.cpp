// Linux: the panel registers "org.kde.StatusNotifierWatcher" on the session
// bus; the bus daemon's NameOwnerChanged signal, matched once, tells when.
#include "tray-host.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace
{

const char kHostName[] = "org.kde.StatusNotifierWatcher";

} // namespace

NimbTrayHostWatcher::NimbTrayHostWatcher(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    watcher_ =
        new QDBusServiceWatcher(kHostName, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NimbTrayHostWatcher::changed);
}
