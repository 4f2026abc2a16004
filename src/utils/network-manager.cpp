/*
 * Sets the process's TLS defaults once and spreads proxy changes to the registered network access
 * managers. The constructor installs the filtered ciphers and the system's certificate
 * authorities. After that, addWatch registers managers, applyProxy stores a proxy and hands it to
 * each of them, and shouldRetry applies the stored proxy again after a proxy error. The mutex
 * guards the registry, the stored proxy and the retry flag, which callers on several threads
 * share.
 */
#include "network-manager.h"

#include "desktop-glue.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>

namespace
{

// Taken whatever their pieces say; the triple-DES ones would fail the piece
// test below.
const char *const kAllowedCiphers[] = {
    "ECDHE-ECDSA-CHACHA20-POLY1305", "ECDHE-RSA-CHACHA20-POLY1305", "ECDHE-RSA-AES256-GCM-SHA384",
    "ECDHE-RSA-AES128-GCM-SHA256",   "DHE-RSA-AES256-GCM-SHA384",   "DHE-RSA-AES128-GCM-SHA256",
    "ECDHE-RSA-AES256-SHA384",       "ECDHE-RSA-AES128-SHA256",     "ECDHE-RSA-AES256-SHA",
    "ECDHE-RSA-AES128-SHA",          "DHE-RSA-AES256-SHA256",       "DHE-RSA-AES128-SHA256",
    "DHE-RSA-AES256-SHA",            "DHE-RSA-AES128-SHA",          "ECDHE-RSA-DES-CBC3-SHA",
    "EDH-RSA-DES-CBC3-SHA",          "AES256-GCM-SHA384",           "AES128-GCM-SHA256",
    "AES256-SHA256",                 "AES128-SHA256",               "AES256-SHA",
    "AES128-SHA",                    "DES-CBC3-SHA",
};

// Pieces of a cipher name (before its last "-") that drop it.
const char *const kWeakPieces[] = {"RC4", "PSK", "CBC", "MD5", "DES", "DSS", "EXP", "NULL"};

bool isProxyError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return false;
    }
}

} // namespace

NetworkManager *NetworkManager::instance()
{
    // Initialised once even when several threads call at the same time, and not deleted, so the
    // pointer stays valid until the process ends.
    static NetworkManager *const manager = new NetworkManager;
    return manager;
}

NetworkManager::NetworkManager()
{
    // The first caller may be a worker thread; the slots belong to the GUI
    // thread.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    setTlsDefaults();
}

void NetworkManager::setTlsDefaults()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCiphers(filterCiphers(QSslConfiguration::supportedCiphers()));

    QList<QSslCertificate> cas;
    QSet<QSslCertificate> seen;
    for (const QByteArray &der : utils::mac::getSystemCaCertificates()) {
        for (const QSslCertificate &cert : QSslCertificate::fromData(der, QSsl::Der)) {
            // The same authority may be listed more than once; the set drops repeats while the
            // list keeps the order in which they were found.
            if (!seen.contains(cert)) {
                seen.insert(cert);
                cas << cert;
            }
        }
    }
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

bool NetworkManager::isCipherAllowed(const QString &name, const QString &encryption_method,
                                     const QString &authentication_method)
{
    for (const char *allowed : kAllowedCiphers) {
        if (name == QLatin1String(allowed))
            return true;
    }
    // Names on the allowed list have already returned true, so this applies only to the others.
    if (encryption_method.isEmpty() || authentication_method.isEmpty())
        return false;
    const QStringList pieces = name.split(QLatin1Char('-'));
    // The last piece is never compared; a name without "-" has only that.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        // Whole pieces are compared: "DHE-PSK-AES128-CBC-SHA" is dropped at "PSK", whereas a piece
        // such as "CBC3" does not match "CBC".
        for (const char *weak : kWeakPieces) {
            if (pieces[i] == QLatin1String(weak))
                return false;
        }
    }
    return true;
}

QList<QSslCipher> NetworkManager::filterCiphers(const QList<QSslCipher> &ciphers)
{
    QList<QSslCipher> kept;
    for (const QSslCipher &c : ciphers) {
        if (isCipherAllowed(c.name(), c.encryptionMethod(), c.authenticationMethod()))
            kept << c;
    }
    return kept;
}

void NetworkManager::addWatch(QNetworkAccessManager *manager)
{
    QMutexLocker lock(&mutex_);
    QObject *object = manager;
    // A second registration would connect onCleanup again and list the manager twice.
    if (registry_.contains(object))
        return;
    // A direct connection runs onCleanup in the destroying thread, before the destructor ends. A
    // queued one would leave a dangling pointer in the registry for applyProxy to use.
    connect(manager, &QObject::destroyed, this, &NetworkManager::onCleanup,
            Qt::DirectConnection);
    registry_.append(object);
}

void NetworkManager::onCleanup(QObject *manager)
{
    QMutexLocker lock(&mutex_);
    // The manager is already partly destroyed here; its address is only compared.
    registry_.removeAll(manager);
}

void NetworkManager::applyProxy(const QNetworkProxy &proxy)
{
    {
        QMutexLocker lock(&mutex_);
        proxy_ = proxy;
        // Each applied proxy allows one new retry.
        retry_ = true;
        // A default proxy means "as the system says". Qt's application proxy
        // of that type would switch the system configuration off instead, and
        // a retry after a proxy error would leave the process with none.
        if (proxy.type() == QNetworkProxy::DefaultProxy)
            QNetworkProxyFactory::setUseSystemConfiguration(true);
        else
            QNetworkProxy::setApplicationProxy(proxy);
        // setProxy has to run in the manager's own thread, so managers of other threads get a
        // queued call. The call is bound to the manager and is dropped if the manager is destroyed
        // first.
        for (QObject *object : std::as_const(registry_)) {
            auto *manager = static_cast<QNetworkAccessManager *>(object);
            if (manager->thread() == QThread::currentThread())
                manager->setProxy(proxy);
            else
                QMetaObject::invokeMethod(
                    manager, [manager, proxy] { manager->setProxy(proxy); },
                    Qt::QueuedConnection);
        }
    }
    // Emitted after the lock is released, so directly connected slots may call back into this
    // class.
    Q_EMIT proxyChanged(proxy);
}

void NetworkManager::reapplyProxy()
{
    QNetworkProxy proxy;
    {
        QMutexLocker lock(&mutex_);
        // Copied so that the lock is free again when applyProxy takes the same mutex.
        proxy = proxy_;
    }
    applyProxy(proxy);
}

bool NetworkManager::shouldRetry(QNetworkReply::NetworkError error)
{
    if (!isProxyError(error))
        return false;
    {
        QMutexLocker lock(&mutex_);
        // The retry for this proxy is used up; without this test a dead proxy could be retried
        // endlessly.
        if (!retry_)
            return false;
    }
    reapplyProxy();
    QMutexLocker lock(&mutex_);
    // Must come after reapplyProxy, because applyProxy sets the flag to true. A first proxy error
    // thus returns true, and the next returns false until applyProxy is called anew.
    retry_ = false;
    return true;
}
