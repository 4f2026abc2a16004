// The system's proxy for one server address: the lookup, the rule for a
// proxy the daemon can use, the text of "system-proxy.txt" the daemon reads
// at its start, and the background lookup the settings manager runs while
// the user's proxy choice is "system". The free functions run on any thread
// (the lookup may block on the desktop's proxy configuration).
//
// "system-proxy.txt" (data folder, read by the daemon at its start when
// "use_system_proxy" is "true"): one JSON line, {"type": "none"} or type,
// address, port, user name and password (JSON-escaped), written with
// writeFileAtomically, mode 0600 (it holds a password); a failed write is only
// logged.
#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QRunnable>
#include <QUrl>

// A proxy the daemon can use: neither "no proxy", "default" nor an FTP
// caching proxy, with a host name and a port.
bool isUsableSystemProxy(const QNetworkProxy &proxy);

// The first proxy the system names for a request to `url` when it is
// usable, else a proxy of type NoProxy.
QNetworkProxy systemProxyForUrl(const QUrl &url);

// One line of JSON, no line feed: {"type": "none"} for a proxy that is not
// usable, else its type ("http" for an HTTP or caching HTTP proxy, "socks"
// for any other), host, port, user name and password.
QByteArray systemProxyFileText(const QNetworkProxy &proxy);

// One lookup of the system proxy for a URL on a pool thread; deleted by the
// pool after run(). systemProxyPolled is emitted exactly once, from the pool
// thread, so receivers connect with a queued connection.
class SystemProxyPoller : public QObject, public QRunnable
{
    Q_OBJECT
public:
    explicit SystemProxyPoller(const QUrl &url);
    void run() override;

Q_SIGNALS:
    // The usable system proxy for the URL, or a NoProxy proxy.
    void systemProxyPolled(const QNetworkProxy &proxy);

private:
    const QUrl url_;
};
