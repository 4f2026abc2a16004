#include "account-manager.h"

#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QMutexLocker>

AccountManager::AccountManager()
{
    connect(this, &AccountManager::accountsChanged, this, &AccountManager::onAccountsChanged);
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
    // Held for the lookup: a daemon restart may replace the client meanwhile.
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    return getAccountByRepo(repo_id, rpc.get());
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
