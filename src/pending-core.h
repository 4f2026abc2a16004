// The core managers and background services that the application object
// creates and starts but whose own code is not written yet. Each class below
// has the interface its callers use and says in one comment what it does not
// do yet. GUI thread only.
#pragma once

#include "process-singletons.h"

#include <QAbstractNetworkCache>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QSysInfo>
#include <QUrl>

// Stand-in until the settings manager lands: stores nothing; every setting
// reads as its default and every change is dropped; the proxy file is not
// written. The computer name is the host name.
class SettingsManager
{
public:
    static void removeAllSettings() {}
    void loadSettings() {}
    bool hideDockIcon() const { return false; }
    void setHideDockIcon(bool hidden) {}
    void setAutoStart(bool enabled) {}
    bool hideMainWindowWhenStarted() const { return false; }
    QString getComputerName() const { return QSysInfo::machineHostName(); }
    void setComputerName(const QString &name) {}
    void writeSystemProxyInfo(const QUrl &server_url, const QString &path) {}
};

// Stand-in until the certificates manager lands: the certificates the user
// trusts are kept in memory for this run only; "certs.db" is neither read
// nor written, so the daemon does not learn of them. Any thread.
class CertsManager
{
public:
    void start() {}
    void saveCertificate(const QUrl &url, const QSslCertificate &cert)
    {
        QMutexLocker lock(&mutex_);
        certs_.insert(certKey(url), cert);
    }
    // The certificate trusted for the server of `url`, or a null one.
    QSslCertificate getCertificate(const QUrl &url)
    {
        QMutexLocker lock(&mutex_);
        return certs_.value(certKey(url));
    }

private:
    // Scheme, host and an explicit port: every address of one server shares
    // a key.
    static QString certKey(const QUrl &url)
    {
        QUrl key;
        key.setScheme(url.scheme());
        key.setHost(url.host(QUrl::FullyDecoded), QUrl::DecodedMode);
        key.setPort(url.port());
        return key.toString();
    }

    QMutex mutex_;
    QHash<QString, QSslCertificate> certs_;
};

// Stand-in until translations land: installs none, the texts stay English.
class I18NHelper
{
public:
    static I18NHelper *getInstance() { return processInstance<I18NHelper>(); }
    void init() {}
};

// Stand-in until the avatar service lands: fetches nothing.
class AvatarService
{
public:
    static AvatarService *instance() { return processInstance<AvatarService>(); }
    void start() {}
};

// Stand-in until the server status service lands: pings nothing and keeps
// no status; the REST replies it is told of change nothing.
class ServerStatusService
{
public:
    static ServerStatusService *instance() { return processInstance<ServerStatusService>(); }
    void start() {}
    void refresh(bool only_unconnected) {}
    void updateOnSuccessfullRequest(const QUrl &url) {}
    void updateOnFailedRequest(const QUrl &url) {}
};

// Stand-in until the customization service lands: fetches nothing and has
// no disk cache, so the REST client caches nothing.
class CustomizationService
{
public:
    static CustomizationService *instance() { return processInstance<CustomizationService>(); }
    void start() {}
    QAbstractNetworkCache *diskCache() { return nullptr; }
};

// Stand-in until the account info service lands: refreshes nothing.
class AccountInfoService
{
public:
    static AccountInfoService *instance() { return processInstance<AccountInfoService>(); }
    void start() {}
};

// Stand-ins until the file-manager host lands: no listener is started.
inline void finderSyncListenerStart() {}
inline void finderSyncListenerStop() {}
