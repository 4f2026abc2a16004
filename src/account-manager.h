// The user's server accounts: stored in "accounts.db" in the data folder,
// held in memory as a list whose element 0 is the current account, switched,
// replaced, removed and logged out here, and the account each synchronised
// library belongs to. One instance, owned by the application object.
// getAccountByRepo may be called from any thread; everything else runs on
// the GUI thread.
//
// DESIGN: the account list and the library-to-account cache each have their
// own mutex and are never locked together. Every change of the list or of
// an entry is made under the accounts mutex; reads on the GUI thread need
// none, since every writer runs there. getAccountByRepo copies the list
// under the accounts mutex, then holds the cache mutex across its calls into
// the daemon, so a concurrent lookup of the same library waits instead of
// asking twice. The cache is emptied whenever the list changes
// (accountsChanged). The loops over the entries (quit time, start-up) copy
// them under the mutex and release it before they call the daemon or show a
// box: a box runs a nested event loop, and a lookup from the Finder
// listener, which waits holding its own lock, must not wait for the box.
// Signals are emitted and dialogs run with no mutex held.
//
// The accounts database: the table "Accounts" (url, username, token,
// lastVisited, isShibboleth, AutomaticLogin, s2fa_token; key url and
// username) and "ServerInfo" (url, username, key, value), whose rows, like
// those of the other services' tables in the same file, go with their
// account's row (ON DELETE/UPDATE CASCADE). A row is addressed by the URL's
// encoded form and the UTF-8 user name. Statements are built with SQLite's
// "%Q" (a quoted literal), every value as text. When start() fails on a
// schema step the handle is closed and the manager runs on without a
// database: operations change the list only.
//
// More: "accounts.db" is made 0600 before SQLite opens it (tokens are stored
// there as they are); a file that cannot be opened ends the client. The list
// keeps logged-in accounts first, each group newest first. Server information:
// one ServerInfoRequest per account (at start-up, and when an account is made
// current or replaced); its five rows are always written, but only a reply that
// differs from what the account had when it asked tells the daemon "is_pro" and
// changes the entry (signals for the current account only, after the mutex is
// released); updateAccountInfo stores profile and quota the same way. After an
// accepted re-login, getSyncedReposToken asks the server for the tokens of the
// account's libraries (same host, the daemon's "username" unreadable, empty or
// the display name) that have none, 50 ids a batch, and hands them to the
// daemon in ascending id order; each failure shows a box before the next of
// three further tries. The manager owns its requests while they run (deleted
// later once they report), so one in flight at quit goes with the manager.
// Daemon calls read nimbApplet->rpcClient() at each call.
#pragma once

#include "account.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

#include <sqlite3.h>

class ApiError;
class NimbrelRpcClient;

class AccountManager : public QObject
{
    Q_OBJECT
public:
    AccountManager();
    // Closes the database.
    ~AccountManager() override;

    // Opens "accounts.db" (made 0600 first), prepares its tables and loads
    // the accounts, those with a token first, each group newest first. 0 on
    // success; -1 when a schema step failed (the list stays empty). A file
    // that cannot be opened ends the client (errorAndExit).
    int start();

    // A copy of the list, current account first.
    std::vector<Account> accounts() const;
    bool hasAccount() const;
    // A copy of the current account, or an empty one.
    Account currentAccount() const;
    // The first account whose server host (fully decoded) is `host` and
    // whose user name is `username`, or an empty Account.
    Account getAccountByHostAndUsername(const QString &host, const QString &username) const;

    // The account a synchronised library belongs to, matched by the host of
    // the library's "server-url" and, when the library records one, its
    // "email" as the user name (scheme and port take no part). Asks the
    // daemon through `rpc` on a cache miss; an empty Account when the daemon
    // does not know the library or no account matches (nothing is cached
    // then). The second form uses the application object's RPC client.
    // Any thread.
    Account getAccountByRepo(const QString &repo_id, NimbrelRpcClient *rpc);
    Account getAccountByRepo(const QString &repo_id);

    // Makes `account` current (its entry moves to the front, or it is added
    // there) and stores it with the current time; the entry keeps the
    // caller's lastVisited. beforeAccountSwitched first, accountsChanged last.
    void setCurrentAccount(const Account &account);
    // Deletes the account and its dependent rows. When it was current, the
    // next one is made current, or logged out and sent to the re-login
    // dialog, or, when none is left, the login dialog opens. Returns 0.
    int removeAccount(const Account &account);
    // Puts `new_account` in the place of `old_account`, in the list and in
    // its row (the remembered second-factor token stays); accountReplaced
    // when it was listed, then accountsChanged. Returns 0.
    int replaceAccount(const Account &old_account, const Account &new_account);

    // clearSyncToken, then clearAccountToken; nothing goes to the server.
    void logoutDevice(const Account &account);
    // Empties the token of the account's entry and its row.
    void clearAccountToken(const Account &account);
    // Asks the daemon to drop the sync tokens of the account's libraries; a
    // warning box when it refuses.
    void clearSyncToken(const Account &account);
    // clearSyncToken for every account without automatic login.
    void removeNonautoLoginSyncTokens();
    // The start-up decision for the first account: used as it is, or logged
    // out and sent to the re-login dialog.
    void validateAndUseAccount(const Account &account);
    // The server refused the current account's token: it is logged out, the
    // user is told and the re-login dialog opens. Nothing without a current
    // logged-in account.
    void invalidateCurrentLogin();

    // Server information, profile and library sync tokens.
    //
    // A ServerInfoRequest for every account, in list order.
    void updateServerInfoForAllAccounts();
    // Fetches the account's server information: its five rows are stored;
    // when it differs from what `account` had, the daemon is told "is_pro"
    // and the entry takes it (beforeAccountSwitched and accountsChanged for
    // the current account only).
    void updateAccountServerInfo(const Account &account);
    // Stores profile and quota in the account's rows and its entry, then
    // accountInfoUpdated; no signal when the account is not in the list.
    void updateAccountInfo(const Account &account, const AccountInfo &info);
    // Fetches the sync tokens the daemon lacks for the account's libraries
    // and hands them to the daemon; a warning box at every failure, three
    // further tries.
    void getSyncedReposToken(const Account &account);

public Q_SLOTS:
    // The modal re-login dialog for `account`; once it succeeds, the sync
    // tokens the daemon lacks are fetched for the new current account.
    void reloginAccount(const Account &account);
    // Logs out the accounts without automatic login (API and sync tokens).
    void onAboutToQuit();

Q_SIGNALS:
    void beforeAccountSwitched();
    void accountsChanged();
    void accountAboutToRelogin(const Account &account);
    void accountRequireRelogin(const Account &account);
    void requireAddAccount();
    void accountInfoUpdated(const Account &account);
    // replaceAccount put `after` in the place of `before` (before
    // accountsChanged).
    void accountReplaced(const Account &before, const Account &after);

private Q_SLOTS:
    void onAccountsChanged();
    // The outcomes of the requests above; the request is the sender.
    void serverInfoSuccess(const ServerInfo &info);
    void serverInfoFailed(const ApiError &error);
    void onGetRepoTokensSuccess();
    void onGetRepoTokensFailed(const ApiError &error);

private:
    void loadAccounts();
    // Closes the database after a failed schema step; returns -1.
    int closeAfterSchemaFailure();
    // Runs one statement built by sqlite3_mprintf (takes `sql`); nothing
    // without a database.
    void execSql(char *sql);
    // REPLACE INTO ServerInfo, one row per (key, value), in order.
    void storeServerInfoRows(const Account &account,
                             const std::vector<std::pair<const char *, QByteArray>> &rows);
    void sendGetRepoTokensRequet(const Account &account, const QStringList &repo_ids, int tries);
    // The entries without automatic login, copied under the mutex.
    std::vector<Account> accountsWithoutAutomaticLogin() const;

    QHash<QString, Account> account_cache_;
    sqlite3 *db_ = nullptr;
    std::vector<Account> accounts_;
    mutable QMutex accounts_mutex_;
    QMutex cache_mutex_;
};
