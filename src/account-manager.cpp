#include "account-manager.h"

#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QMutexLocker>

#include <algorithm>

AccountManager::AccountManager()
{
    connect(this, &AccountManager::accountsChanged, this, &AccountManager::onAccountsChanged);
}

void AccountManager::setCurrentAccount(const Account &account)
{
    const Account copy = account;
    {
        QMutexLocker lock(&accounts_mutex_);
        accounts_.erase(std::remove(accounts_.begin(), accounts_.end(), copy), accounts_.end());
        accounts_.insert(accounts_.begin(), copy);
    }
    Q_EMIT accountsChanged();
}

std::vector<Account> AccountManager::accounts() const
{
    QMutexLocker lock(&accounts_mutex_);
    return accounts_;
}

bool AccountManager::hasAccount() const
{
    QMutexLocker lock(&accounts_mutex_);
    return !accounts_.empty();
}

Account AccountManager::currentAccount() const
{
    QMutexLocker lock(&accounts_mutex_);
    return accounts_.empty() ? Account() : accounts_.front();
}

Account AccountManager::getAccountByRepo(const QString &repo_id)
{
    return getAccountByRepo(repo_id, nimbApplet ? nimbApplet->rpcClient() : nullptr);
}

Account AccountManager::getAccountByRepo(const QString &repo_id, NimbrelRpcClient *rpc)
{
    const std::vector<Account> list = accounts();

    QMutexLocker lock(&cache_mutex_);
    auto cached = account_cache_.constFind(repo_id);
    if (cached != account_cache_.constEnd())
        return cached.value();
    if (!rpc)
        return Account();

    QString server_url;
    if (rpc->getRepoProperty(repo_id, "server-url", &server_url) < 0)
        return Account();
    QString email;
    rpc->getRepoProperty(repo_id, "email", &email);
    const QString host = QUrl(server_url).host(QUrl::FullyDecoded);

    for (const Account &account : list) {
        if (account.serverUrl.host(QUrl::FullyDecoded) != host)
            continue;
        if (!email.isEmpty() && account.username != email)
            continue;
        account_cache_.insert(repo_id, account);
        return account;
    }
    return Account();
}

void AccountManager::onAccountsChanged()
{
    QMutexLocker lock(&cache_mutex_);
    account_cache_.clear();
}
