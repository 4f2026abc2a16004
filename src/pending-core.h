// The core managers and background services that the application object
// creates and starts but whose own code is not written yet. Each class below
// has the interface its callers use and says in one comment what it does not
// do yet. GUI thread only.
#pragma once

#include "account-manager.h"
#include "process-singletons.h"

#include <QAbstractNetworkCache>
#include <QObject>
#include <QString>
#include <QUrl>

// Stand-in until the notification poller lands: polls nothing.
class MessagePoller
{
public:
    void start() {}
};

// Stand-in until the single-instance service lands: serves nothing, and its
// client never connects, so every command fails.
class NimbrelAppletRpcServer
{
public:
    class Client
    {
    public:
        virtual ~Client() = default;
        virtual bool connect() { return false; }
        virtual bool sendPingCommand(QString *reply) { return false; }
        virtual bool sendActivateCommand() { return false; }
        virtual bool sendExitCommand() { return false; }
        virtual bool sendOpenNimbrelUrlCommand(const QUrl &url) { return false; }
    };
    static NimbrelAppletRpcServer *instance() { return processInstance<NimbrelAppletRpcServer>(); }
    static Client *getClient() { return new Client; }
    void start() {}
};

// Stand-in until open-file links land: a link is only kept as the pending
// one (a later one replaces it); nothing is ever opened, and no running copy
// is reached.
class OpenLocalHelper
{
public:
    static OpenLocalHelper *instance() { return processInstance<OpenLocalHelper>(); }
    bool activateRunningInstance() { return false; }
    void handleOpenLocalFromCommandLine(const QString &text) { pending_link_ = text; }
    bool openLocalFile(const QUrl &url) { return false; }
    void setPendingLink(const QString &link) { pending_link_ = link; }
    QString pendingLink() const { return pending_link_; }

private:
    QString pending_link_;
};

// Stand-in until the avatar service lands: fetches nothing.
class AvatarService
{
public:
    static AvatarService *instance() { return processInstance<AvatarService>(); }
    void start() {}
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

// Stand-in until the account info service lands: refreshes nothing, so a
// new current account's profile is not fetched.
class AccountInfoService
{
public:
    static AccountInfoService *instance() { return processInstance<AccountInfoService>(); }
    void start() {}
    void refresh() {}
};

// Stand-ins until account refresh and library sync tokens land: no request
// is sent and nothing is stored or emitted, so every account keeps the
// server information and profile it was loaded with, and a re-logged
// account's libraries get no sync token the daemon lacks.
inline void AccountManager::updateServerInfoForAllAccounts() {}
inline void AccountManager::updateAccountServerInfo(const Account &account) {}
inline void AccountManager::updateAccountInfo(const Account &account, const AccountInfo &info) {}
inline void AccountManager::getSyncedReposToken(const Account &account) {}

// Stand-ins until the file-manager host lands: no listener is started.
inline void finderSyncListenerStart() {}
inline void finderSyncListenerStop() {}
