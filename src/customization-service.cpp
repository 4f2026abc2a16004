/*
 * Supplies the logo a server has set for itself. getServerLogo answers at once with the cached or
 * built-in picture and starts a download beside it; serverLogoFetched then tells listeners to ask
 * again. pending_ holds the downloads in flight by URL text, one for each logo, and both outcomes
 * end in cleanUpRequest, which makes the next download of that logo possible.
 */
#include "customization-service.h"

#include "account.h"
#include "configurator.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/address-requests.h"
#include "server-api/api-error.h"

#include <QDir>
#include <QIODevice>
#include <QNetworkDiskCache>

#include <memory>

CustomizationService *CustomizationService::instance()
{
    return processInstance<CustomizationService>();
}

CustomizationService::CustomizationService() : disk_cache_(new QNetworkDiskCache(this)) {}

CustomizationService::~CustomizationService() = default;

void CustomizationService::start()
{
    // The disk cache can store nothing until it has a folder, so this has to run before logos are
    // asked for.
    if (disk_cache_ && nimbApplet)
        disk_cache_->setCacheDirectory(
            QDir(nimbApplet->configurator()->nimbrelDir()).filePath("customization"));
}

QAbstractNetworkCache *CustomizationService::diskCache() const
{
    return disk_cache_.data();
}

QUrl CustomizationService::logoUrl(const Account &account)
{
    const QString &logo = account.serverInfo.customLogo;
    if (logo.isEmpty())
        return QUrl();
    // Joined onto the server, an address would name a path that never
    // exists there.
    const QUrl absolute(logo, QUrl::StrictMode);
    if (absolute.isValid() && isWebAddress(absolute) && !absolute.host().isEmpty())
        return absolute;
    return account.getAbsoluteUrl(logo);
}

QPixmap CustomizationService::getServerLogo(const Account &account)
{
    QPixmap logo(":/images/nimbrel-24.png");
    if (account.serverInfo.customLogo.isEmpty())
        return logo;
    const QUrl url = logoUrl(account);
    if (disk_cache_) {
        // The cache gives the caller ownership of the device, and null when it holds nothing for
        // the URL.
        const std::unique_ptr<QIODevice> data(disk_cache_->data(url));
        if (data) {
            logo = QPixmap();
            logo.loadFromData(data->readAll());
        }
    }
    const QString key = url.toString();
    // Reached after a cache hit too, so that a logo changed on the server is noticed. Only a
    // download still in flight holds back another one.
    if (!pending_.contains(key)) {
        auto *request = new FetchCustomLogoRequest(url);
        // A child, so that the service frees the downloads still in flight.
        request->setParent(this);
        connect(request, &FetchCustomLogoRequest::success, this,
                &CustomizationService::onServerLogoFetched);
        connect(request, &FetchCustomLogoRequest::failed, this,
                &CustomizationService::onServerLogoFetchFailed);
        request->send();
        pending_.insert(key, request);
    }
    return logo;
}

void CustomizationService::onServerLogoFetched(const QUrl &url)
{
    auto *request = qobject_cast<FetchCustomLogoRequest *>(sender());
    // Emitted while the download is still pending, so that a slot asking
    // for the same logo reads the cache without starting another one.
    Q_EMIT serverLogoFetched(url);
    if (request)
        cleanUpRequest(request);
}

void CustomizationService::onServerLogoFetchFailed(const ApiError &)
{
    // No signal goes out on failure: the picture already shown stays, and the next getServerLogo
    // call tries again.
    if (auto *request = qobject_cast<FetchCustomLogoRequest *>(sender()))
        cleanUpRequest(request);
}

void CustomizationService::cleanUpRequest(FetchCustomLogoRequest *request)
{
    // This text has to equal the key used in getServerLogo; otherwise the entry would stay and
    // block later downloads of the logo.
    pending_.remove(request->url().toString());
    // The request is still emitting the signal that led here, so it must not be deleted on the
    // spot.
    request->deleteLater();
}
