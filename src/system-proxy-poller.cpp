#include "system-proxy-poller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QString>

namespace
{

// `text` as the contents of a JSON string: quotes, backslashes and control
// characters escaped, the rest as it is (UTF-8 once encoded).
QString jsonStringContent(const QString &text)
{
    // Qt's writer gives ["..."]: the part between the quotes is the content.
    const QString array =
        QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(2, array.size() - 4);
}

} // namespace

bool isUsableSystemProxy(const QNetworkProxy &proxy)
{
    switch (proxy.type()) {
    case QNetworkProxy::NoProxy:
    case QNetworkProxy::DefaultProxy:
    case QNetworkProxy::FtpCachingProxy:
        return false;
    default:
        return !proxy.hostName().isEmpty() && proxy.port() != 0;
    }
}

QNetworkProxy systemProxyForUrl(const QUrl &url)
{
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    if (!proxies.isEmpty() && isUsableSystemProxy(proxies.first()))
        return proxies.first();
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QByteArray systemProxyFileText(const QNetworkProxy &proxy)
{
    if (!isUsableSystemProxy(proxy))
        return QByteArrayLiteral("{\"type\": \"none\"}");
    const bool http = proxy.type() == QNetworkProxy::HttpProxy ||
                      proxy.type() == QNetworkProxy::HttpCachingProxy;
    // One pass over the template, so a "%1" inside a value stays as it is.
    return QString("{\"type\": \"%1\", \"addr\": \"%2\", \"port\": %3, \"username\": \"%4\", "
                   "\"password\": \"%5\"}")
        .arg(QString(http ? "http" : "socks"), jsonStringContent(proxy.hostName()),
             QString::number(proxy.port()), jsonStringContent(proxy.user()),
             jsonStringContent(proxy.password()))
        .toUtf8();
}

SystemProxyPoller::SystemProxyPoller(const QUrl &url) : url_(url)
{
    setAutoDelete(true);
}

void SystemProxyPoller::run()
{
    Q_EMIT systemProxyPolled(systemProxyForUrl(url_));
}
