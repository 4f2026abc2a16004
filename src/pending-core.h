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
#include <QStringList>
#include <QUrl>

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

// Stand-in until the auto-login service lands: opens no browser; each
// address it was asked to open is only recorded, for tests.
class AutoLoginService
{
public:
    static AutoLoginService *instance() { return processInstance<AutoLoginService>(); }
    void startAutoLogin(const QString &next) { requested_ << next; }
    const QStringList &requested() const { return requested_; }

private:
    QStringList requested_;
};
