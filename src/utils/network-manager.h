// What all of the client's network traffic shares: the registry of its
// QNetworkAccessManagers, the proxy the user chose (applied to the process
// and to every registered manager), the one retry after a proxy error, and
// the process-wide TLS defaults set when the singleton is first made.
// The singleton lives until the process ends. addWatch, and the managers'
// ends, may happen on any thread; applyProxy, reapplyProxy and shouldRetry
// run on the GUI thread.
//
// DESIGN: one mutex guards the registry and the retry flag. A manager of
// another thread gets the proxy by a call queued to its own thread (dropped
// if the manager is gone by then); a manager leaves the registry from its
// destroyed() signal on the destroying thread, under the mutex, so no
// pointer to a destroyed manager is ever used.
//
// The TLS defaults: the cipher list through isCipherAllowed (a pure function of
// the cipher's name and method texts) and the system's CA certificates, each
// once. One retry after a proxy error is allowed per application of the proxy.
// A DefaultProxy handed to applyProxy means the system's configuration
// (setUseSystemConfiguration(true)): Qt's application proxy of that type would
// switch it off, and the retry after a proxy error would leave a "system"
// choice with no proxy.
#pragma once

#include <QList>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QSslCipher>
#include <QString>

class QNetworkAccessManager;

class NetworkManager : public QObject
{
    Q_OBJECT
public:
    static NetworkManager *instance();

    // Registers `manager` for proxy changes (once); its own proxy setting is
    // left alone. Any thread.
    void addWatch(QNetworkAccessManager *manager);
    // Remembers `proxy`, arms the retry, makes it the application proxy (a
    // DefaultProxy: the system's configuration) and sets it on every
    // registered manager, then emits proxyChanged.
    void applyProxy(const QNetworkProxy &proxy);
    // applyProxy with the remembered proxy.
    void reapplyProxy();
    // True for the proxy errors 101-104 and 199 while the retry is armed;
    // the proxy is then applied again and the retry disarmed.
    bool shouldRetry(QNetworkReply::NetworkError error);

    // Whether a cipher of this name and these method texts is kept in the
    // client's cipher list.
    static bool isCipherAllowed(const QString &name, const QString &encryption_method,
                                const QString &authentication_method);
    // `ciphers` without the ones isCipherAllowed drops, in their order.
    static QList<QSslCipher> filterCiphers(const QList<QSslCipher> &ciphers);

Q_SIGNALS:
    void proxyChanged(const QNetworkProxy &proxy);

public Q_SLOTS:
    // Removes `manager` (the destroyed sender) from the registry.
    void onCleanup(QObject *manager);

private:
    NetworkManager();
    static void setTlsDefaults();

    QMutex mutex_;
    // Kept as QObject: a manager leaves from its destroyed() signal, when
    // it is no longer a QNetworkAccessManager.
    QList<QObject *> registry_;
    bool retry_ = true;
    QNetworkProxy proxy_;
};
