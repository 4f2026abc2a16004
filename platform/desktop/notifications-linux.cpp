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

#include <utility>

namespace
{

const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
// Sent as the action's key in send() and compared in onActionInvoked(), so both must use the same
// string.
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
    const Notification n{app_name, icon_name, title, body, default_label};
    // Once the capabilities are known, a notification goes out directly. Until then it is queued,
    // and only the Unknown state asks: during Asking it just joins the queue that the pending
    // reply will empty.
    if (markup_ == Markup::Read || markup_ == Markup::NotRead) {
        send(n);
        return;
    }
    waiting_.append(n);
    if (markup_ == Markup::Unknown)
        askCapabilities();
}

void NimbDesktopNotifications::askCapabilities()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // exchange() empties the queue before any signal goes out, so a slot that calls notify()
        // cannot change the list being walked. markup_ stays Unknown, so the next notification
        // tries again.
        for (const Notification &n : std::exchange(waiting_, {}))
            Q_EMIT failed(n.title, n.body);
        return;
    }
    // Set before the call so that notifications arriving meanwhile do not start a second query.
    markup_ = Markup::Asking;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "GetCapabilities");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            // Unknown: these go escaped, which a server without markup shows
            // as entities at worst; the next notification asks again.
            markup_ = Markup::Read;
            // send() reads markup_ before it returns, so the temporary Read covers the whole
            // queue.
            for (const Notification &n : std::exchange(waiting_, {}))
                send(n);
            markup_ = Markup::Unknown;
            return;
        }
        // This answer is kept for the object's life, since notify() asks only in the Unknown
        // state.
        markup_ =
            reply.value().contains(QStringLiteral("body-markup")) ? Markup::Read : Markup::NotRead;
        for (const Notification &n : std::exchange(waiting_, {}))
            send(n);
    });
}

void NimbDesktopNotifications::send(const Notification &n)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Q_EMIT failed(n.title, n.body);
        return;
    }
    // A copy, so failed() still reports the unescaped text.
    QString body = n.body;
    // The ampersand goes first; otherwise the ones added for the brackets would be escaped again.
    // In this order a<b becomes a&lt;b, not a&amp;lt;b.
    if (markup_ == Markup::Read)
        body.replace('&', QLatin1String("&amp;"))
            .replace('<', QLatin1String("&lt;"))
            .replace('>', QLatin1String("&gt;"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // Id 0 asks for a new notification instead of replacing one; the actions are a flat list of
    // key and label pairs.
    call << n.app_name << uint(0) << n.icon_name << n.title << body
         << QStringList{kDefaultAction, n.default_label} << QVariantMap() << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The server picks the id, so it is known only from the reply; n is captured by value to
    // outlive this call.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, n](QDBusPendingCallWatcher *w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    Q_EMIT failed(n.title, n.body);
                else
                    ids_.insert(reply.value());
                w->deleteLater();
            });
}

void NimbDesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    // The server may report actions on other programs' notifications too, so the id must be one of
    // ours.
    if (action == kDefaultAction && ids_.contains(id))
        Q_EMIT clicked(id);
}

void NimbDesktopNotifications::onNotificationClosed(uint id, uint)
{
    // Removing an id that is not in the set does nothing, so closings of other programs'
    // notifications need no check.
    ids_.remove(id);
}
