// Linux: org.freedesktop.Notifications called directly. Qt's own path
// through the tray icon sends no action for an information icon, so the
// server reports no click, and it does not say which notification a click
// was for.
#include "notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace
{

const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
const char kDefaultAction[] = "default";

} // namespace

NimbDesktopNotifications::NimbDesktopNotifications(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Signals only from the owner of the server's name: another program on
    // the bus cannot click our notifications.
    bus.connect(kService, kPath, kInterface, "ActionInvoked", this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, "NotificationClosed", this,
                SLOT(onNotificationClosed(uint, uint)));
}

bool NimbDesktopNotifications::available() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusConnectionInterface *names = bus.interface();
    if (names->isServiceRegistered(kService).value())
        return true;
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    return startable.isValid() && startable.value().contains(kService);
}

void NimbDesktopNotifications::notify(const QString &app_name, const QString &icon_name,
                                      const QString &title, const QString &body,
                                      const QString &default_label)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Q_EMIT failed(title, body);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    call << app_name << uint(0) << icon_name << title << body
         << QStringList{kDefaultAction, default_label} << QVariantMap() << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, title, body](QDBusPendingCallWatcher *w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    Q_EMIT failed(title, body);
                else
                    ids_.insert(reply.value());
                w->deleteLater();
            });
}

void NimbDesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    if (action == kDefaultAction && ids_.contains(id))
        Q_EMIT clicked(id);
}

void NimbDesktopNotifications::onNotificationClosed(uint id, uint)
{
    ids_.remove(id);
}
