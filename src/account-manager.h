// The user's server accounts and the account each synchronised library
// belongs to. One instance, owned by the application object.
// getAccountByRepo may be called from any thread; everything else runs on the
// GUI thread.
//
// DESIGN: the account list (element 0 the current account) and the
// library-to-account cache each have their own mutex and are never locked
// together: getAccountByRepo copies the list under the first, then holds the
// second across its calls into the daemon, so a concurrent lookup of the same
// library waits instead of asking the daemon twice. The cache is emptied
// whenever the list changes (accountsChanged).
//
// Not built yet: the accounts database (start loads no account, so the list
// stays empty and hasAccount is false), logging in and out, and the server
// information of each account; those calls below do nothing yet.
#pragma once

#include "account.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

class NimbrelRpcClient;

class AccountManager : public QObject
{
    Q_OBJECT
public:
    AccountManager();

    // Opens the accounts database and loads the list (not built yet).
    void start() {}
    // Both run once the daemon answers (not built yet).
    void removeNonautoLoginSyncTokens() {}
    void updateServerInfoForAllAccounts() {}

    // Makes `account` current: its entry, or a new one, moves to the front
    // of the list, then accountsChanged. Not built yet: nothing is stored
    // and no server information is fetched.
    void setCurrentAccount(const Account &account);

    // A copy of the list, current account first.
    std::vector<Account> accounts() const;
    bool hasAccount() const;
    // A copy of the current account, or an empty one.
    Account currentAccount() const;

    // The account a synchronised library belongs to, matched by the host of
    // the library's "server-url" and, when the library records one, its
    // "email" as the user name (scheme and port take no part). Asks the
    // daemon through `rpc` on a cache miss; an empty Account when the daemon
    // does not know the library or no account matches (nothing is cached
    // then). The second form uses the application object's RPC client.
    // Any thread.
    Account getAccountByRepo(const QString &repo_id, NimbrelRpcClient *rpc);
    Account getAccountByRepo(const QString &repo_id);

Q_SIGNALS:
    void accountsChanged();

private Q_SLOTS:
    void onAccountsChanged();

private:
    QHash<QString, Account> account_cache_;
    std::vector<Account> accounts_;
    mutable QMutex accounts_mutex_;
    QMutex cache_mutex_;
};
