// Desktop notifications through the session bus's notification server
// (org.freedesktop.Notifications): each one carries a "default" action, so
// that a click on it is reported with the id of that very notification. GUI
// thread only.
//
// DESIGN: a body is plain text. A server that reads markup in bodies (its
// capability "body-markup") gets it escaped, so a file or library name never
// becomes a link or a format; the capabilities are asked once, before the
// first notification goes out (later ones wait for the answer, in order),
// and asked again after a server that did not answer.
//
// NimbDesktopNotifications calls the server itself (plain D-Bus, asynchronous
// Notify) and reports clicked(id) only for ids it sent, from signals of the
// name's owner. A server that gives no answer to the capabilities is taken to
// read markup.
#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class NimbDesktopNotifications : public QObject
{
    Q_OBJECT
public:
    explicit NimbDesktopNotifications(QObject *parent = nullptr);

    // Whether a notification server runs on the session bus or can be started
    // by it. Asks the bus each time: a desktop may start its server late.
    bool available() const;

    // Sends one notification without waiting for the server: `app_name`
    // names the sender, `icon_name` is a freedesktop icon name ("" for
    // none), `body` plain text, `default_label` the text of the click
    // action. The server's default time-out applies. A refused call is
    // reported by failed() with the texts as given.
    void notify(const QString &app_name, const QString &icon_name, const QString &title,
                const QString &body, const QString &default_label);

    // The ids the server gave to notifications of this object that it still
    // shows.
    const QSet<uint> &shownIds() const { return ids_; }

Q_SIGNALS:
    // The user clicked notification `id` of this object.
    void clicked(uint id);
    // The server refused a notification or did not answer.
    void failed(const QString &title, const QString &body);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Notification {
        QString app_name, icon_name, title, body, default_label;
    };
    enum class Markup { Unknown, Asking, Read, NotRead };

    void askCapabilities();
    void send(const Notification &n);

    QSet<uint> ids_;
    Markup markup_ = Markup::Unknown;
    // Notifications waiting for the capabilities, oldest first.
    QList<Notification> waiting_;
};
