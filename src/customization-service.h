// The custom logo a server may name in its server information, for the
// cloud view: read from a disk cache, downloaded on every ask that finds no
// download pending, and announced when a download finished so that the
// view asks again.
//
// DESIGN: the disk cache is also the HTTP cache of the REST client's shared
// network access manager, which is how a downloaded logo lands in it. The
// manager that takes it becomes its owner (Qt's setCache) and hands it on
// when the REST client replaces its manager; this service never deletes it
// and is only its parent until a manager takes it. Until start() has set its
// folder the cache stores and returns nothing. One instance (instance()).
// GUI thread only.
//
// The cache folder is "customization". A logo given as an absolute http or
// https address is fetched there; any other text on the account's server.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>

class Account;
class ApiError;
class FetchCustomLogoRequest;
class QAbstractNetworkCache;
class QNetworkDiskCache;

class CustomizationService : public QObject
{
    Q_OBJECT
public:
    static CustomizationService *instance();

    CustomizationService();
    // Releases the downloads still in flight.
    ~CustomizationService() override;

    // Puts the cache in "customization" in the data folder.
    void start();
    // The cache the REST client's network access manager is given.
    QAbstractNetworkCache *diskCache() const;

    // Where the account's logo is: its custom logo as it stands when that is
    // an absolute http or https address, else that path on the account's
    // server; empty when the account names no logo.
    static QUrl logoUrl(const Account &account);

    // The account's logo as cached, or the built-in image when the account
    // names none or none is cached yet (a cached logo that is no image gives
    // an empty pixmap); also starts a download unless one is pending.
    QPixmap getServerLogo(const Account &account);

Q_SIGNALS:
    // A download of the logo at `url` finished; it is in the cache.
    void serverLogoFetched(const QUrl &url);

public Q_SLOTS:
    // The outcome of a download; the request is the sender.
    void onServerLogoFetched(const QUrl &url);
    void onServerLogoFetchFailed(const ApiError &error);

private:
    // Forgets a finished download and deletes its request later.
    void cleanUpRequest(FetchCustomLogoRequest *request);

    QHash<QString, FetchCustomLogoRequest *> pending_;
    // Guarded: the manager that owns it may be gone at the program's end.
    QPointer<QNetworkDiskCache> disk_cache_;
};
