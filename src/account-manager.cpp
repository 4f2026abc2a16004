/*
 * Holds the server accounts in a mutex-guarded list, element 0 being the current one, and mirrors
 * changes to it in SQLite. start() prepares the file and the schema, loads the rows and then
 * connects the quit and re-login handlers; without an open database the SQL helper does nothing
 * and the list works alone. The public operations lock the list just for the step that touches it
 * and emit accountsChanged with the lock released, which in turn empties the library lookup cache.
 * Server requests report back through slots that take their account from the sending request and
 * search the list again before changing an entry.
 */
#include "account-manager.h"

#include "account-info-service.h"
#include "configurator.h"
#include "dialogs/login-dialog.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/account-requests.h"
#include "server-api/api-error.h"
#include "server-api/repo-tokens-request.h"
#include "sqlite-utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A statement from sqlite3_mprintf, freed with sqlite3_free.
using SqlText = std::unique_ptr<char, decltype(&sqlite3_free)>;

// The values a row is addressed by: the URL's encoded form and the UTF-8
// user name.
QByteArray urlKey(const Account &account)
{
    // Inserts, updates and WHERE clauses share this form, so a row written by one statement is
    // found by the next through plain text comparison.
    return account.serverUrl.toEncoded();
}

QByteArray userKey(const Account &account)
{
    return account.username.toUtf8();
}

// Numbers and flags travel as decimal text; the column affinity stores
// them as integers.
QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// The result is a string literal, so the pointer can go straight into a sqlite3_mprintf argument
// list without anything owning it.
const char *flag(bool value)
{
    return value ? "1" : "0";
}

// Milliseconds since the Unix epoch, the unit of lastVisited; a larger value is a later visit,
// which the descending sort in loadAccounts relies on.
QByteArray nowText()
{
    return number(QDateTime::currentMSecsSinceEpoch());
}

// A text column; NULL reads as empty.
QByteArray columnBytes(sqlite3_stmt *stmt, int column)
{
    // The text is fetched before its length: sqlite3_column_text may convert the value, and
    // sqlite3_column_bytes then counts the converted UTF-8 bytes. The pointer lasts only until the
    // statement moves on, hence the copy.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return text ? QByteArray(text, sqlite3_column_bytes(stmt, column)) : QByteArray("");
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(columnBytes(stmt, column));
}

// One row of "Accounts" with the texts it is addressed by, as stored.
struct StoredAccount {
    // The stored bytes are kept beside the parsed account because QUrl may encode a tolerantly
    // parsed URL differently; the ServerInfo query must use the exact text of the row.
    QByteArray url;
    QByteArray username;
    Account account;
};

// Row callback of the SELECT in loadAccounts. The column numbers follow its select list, 0 for url
// to 6 for s2fa_token, so the two must change together. `data` is the vector of StoredAccount that
// receives the row.
bool collectAccount(sqlite3_stmt *stmt, void *data)
{
    StoredAccount row;
    row.url = columnBytes(stmt, 0);
    row.username = columnBytes(stmt, 1);
    Account &a = row.account;
    a.serverUrl = QUrl(QString::fromUtf8(row.url), QUrl::TolerantMode);
    a.username = QString::fromUtf8(row.username);
    a.token = columnText(stmt, 2);
    a.lastVisited = sqlite3_column_int64(stmt, 3);
    // isShibboleth is added without a default, so rows older than the column hold NULL, which
    // sqlite3_column_int reads as 0 and thus as false.
    a.isShibboleth = sqlite3_column_int(stmt, 4) != 0;
    a.isAutomaticLogin = sqlite3_column_int(stmt, 5) != 0;
    a.s2faToken = columnText(stmt, 6);
    static_cast<std::vector<StoredAccount> *>(data)->push_back(row);
    return true;
}

// A stored ServerInfo row into the account; unknown keys are ignored.
bool applyServerInfoRow(sqlite3_stmt *stmt, void *data)
{
    // Row callback of the ServerInfo query in loadAccounts. The keys are the ones
    // serverInfoSuccess and updateAccountInfo write, so a key renamed there has to be renamed here
    // as well.
    Account &a = *static_cast<Account *>(data);
    const QString key = columnText(stmt, 0);
    const QString value = columnText(stmt, 1);
    if (key == "version") {
        a.serverInfo.setVersionFromString(value);
    } else if (key == "encrypted_library_version") {
        // Text that is not a whole decimal number clears ok and gives 0: "4" becomes 4, while "4x"
        // or an empty value becomes 0.
        bool ok = false;
        const int version = value.toInt(&ok, 10);
        a.serverInfo.encryptedLibraryVersion = ok ? version : 0;
    } else if (key == "features") {
        // Reverses the join(',') in serverInfoSuccess: the value "a,b" switches on feature a, then
        // feature b.
        for (const QString &name : value.split(QLatin1Char(',')))
            a.serverInfo.setFeature(name, true);
    } else if (key == "custom-brand") {
        a.serverInfo.customBrand = value;
    } else if (key == "custom-logo") {
        a.serverInfo.customLogo = value;
    } else if (key == "storage.total") {
        a.accountInfo.totalStorage = value.toLongLong();
    } else if (key == "storage.used") {
        a.accountInfo.usedStorage = value.toLongLong();
    } else if (key == "name") {
        a.accountInfo.name = value;
    } else if (key == "email") {
        a.accountInfo.email = value;
    } else if (key == "contact_email") {
        a.accountInfo.contactEmail = value;
    }
    return true;
}

// Passed through the callback's `data` pointer: the caller sets name and starts found at false,
// and findColumn sets found on a match.
struct ColumnProbe {
    const char *name;
    bool found;
};

bool findColumn(sqlite3_stmt *stmt, void *data)
{
    auto *probe = static_cast<ColumnProbe *>(data);
    const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
    if (name && strcmp(name, probe->name) == 0) {
        probe->found = true;
        return false;
    }
    return true;
}

// The file holds API tokens: it is the owner's alone before SQLite opens it
// (SQLite gives its journal the database's mode). False with errno set.
bool makePrivateFile(const QByteArray &path)
{
    // The mode given here counts only when the file is created, so the fchmod below is what
    // restricts a file that already exists. Without O_TRUNC an existing database keeps its
    // content, and O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = fchmod(fd, 0600) == 0;
    // close() may overwrite errno, and start() prints the reason with strerror(errno), so the
    // value left by fchmod is saved and put back.
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

} // namespace

// The direct connection empties the cache inside each emission. Made in the constructor, it comes
// before any other object can connect, and Qt calls slots in connection order, so later receivers
// already find the cache empty.
AccountManager::AccountManager()
{
    // Connected here rather than in start(): the cache must follow the list
    // also when start() failed and the list changes all the same.
    connect(this, &AccountManager::accountsChanged, this, &AccountManager::onAccountsChanged,
            Qt::DirectConnection);
}

AccountManager::~AccountManager()
{
    if (db_)
        sqlite3_close(db_);
}

int AccountManager::start()
{
    const QByteArray path =
        QFile::encodeName(QDir(nimbApplet->configurator()->nimbrelDir()).filePath("accounts.db"));
    // Has to come before sqlite3_open for a second reason: closing any descriptor of a file drops
    // the POSIX locks the process holds on it, which would include those of an open SQLite handle.
    if (!makePrivateFile(path)) {
        qCritical("failed to open account database %s: %s", path.constData(), strerror(errno));
        nimbApplet->errorAndExit(tr("failed to open account database"));
        return -1;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        // A failed sqlite3_open usually still returns a handle, which carries the error text and
        // must be closed; it is null only when SQLite could not allocate it. The message belongs
        // to the handle, so it is logged before the close, and sqlite3_close accepts null.
        const char *msg = db ? sqlite3_errmsg(db) : nullptr;
        qCritical("failed to open account database %s: %s", path.constData(),
                  msg ? msg : "no error given");
        sqlite3_close(db);
        nimbApplet->errorAndExit(tr("failed to open account database"));
        return -1;
    }
    // Set only after a successful open: a null db_ is the sign for execSql and the destructor that
    // there is no database.
    db_ = db;

    // SQLite keeps this setting per connection, not in the file, so it is needed at every start.
    // Without it the ON DELETE and ON UPDATE CASCADE clauses would have no effect, and a removed
    // account would leave its ServerInfo rows behind.
    if (sqlite_query_exec(db_, "PRAGMA foreign_keys=ON;") < 0) {
        qCritical("sqlite version is too low to support foreign key feature\n");
        return closeAfterSchemaFailure();
    }
    if (sqlite_query_exec(db_, "CREATE TABLE IF NOT EXISTS Accounts (url VARCHAR(24), "
                               "username VARCHAR(15), token VARCHAR(40), lastVisited INTEGER, "
                               "PRIMARY KEY(url, username))") < 0) {
        qCritical("failed to create accounts table\n");
        return closeAfterSchemaFailure();
    }
    // Columns added by later versions; rows from before AutomaticLogin read 1.
    const char *const added[][2] = {{"isShibboleth", "INTEGER"},
                                    {"AutomaticLogin", "INTEGER default 1"},
                                    {"s2fa_token", "TEXT"}};
    // A new database passes through this loop too, since the CREATE TABLE above lists only the
    // first four columns. ADD COLUMN fails for a column that exists, hence the probe; on later
    // starts it finds all three and nothing is altered.
    for (const auto &column : added) {
        ColumnProbe probe{column[0], false};
        sqlite_foreach_selected_row(db_, "PRAGMA table_info(Accounts);", findColumn, &probe);
        if (probe.found)
            continue;
        // Both parts are constants from the array above, so no quoting is needed. The first pass
        // builds "ALTER TABLE Accounts ADD COLUMN isShibboleth INTEGER".
        const QByteArray sql =
            QString("ALTER TABLE Accounts ADD COLUMN %1 %2").arg(column[0], column[1]).toUtf8();
        if (sqlite_query_exec(db_, sql.constData()) < 0)
            qCritical("unable to create column %s\n", column[0]);
    }
    // The primary key allows one row per key and account, which is what lets storeServerInfoRows
    // overwrite a value with REPLACE. The foreign key needs its target columns to be unique
    // together, as the primary key of Accounts makes them.
    if (sqlite_query_exec(db_, "CREATE TABLE IF NOT EXISTS ServerInfo (key TEXT NOT NULL, "
                               "value TEXT, url VARCHAR(24), username VARCHAR(15), "
                               "PRIMARY KEY(url, username, key), FOREIGN KEY(url, username) "
                               "REFERENCES Accounts(url, username) ON DELETE CASCADE ON UPDATE "
                               "CASCADE )") < 0) {
        qCritical("failed to create server_info table\n");
        return closeAfterSchemaFailure();
    }

    // Runs after all schema steps, because its first query names the added columns and its second
    // reads ServerInfo.
    loadAccounts();

    // Reached only when the schema is ready: after a failed start() neither quitting nor
    // accountRequireRelogin calls these slots.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AccountManager::onAboutToQuit,
            Qt::DirectConnection);
    // Direct: the re-login dialog runs inside the emission.
    connect(this, &AccountManager::accountRequireRelogin, this, &AccountManager::reloginAccount,
            Qt::DirectConnection);
    return 0;
}

int AccountManager::closeAfterSchemaFailure()
{
    sqlite3_close(db_);
    // Null turns later execSql calls into no-ops and keeps the destructor from closing the handle
    // a second time.
    db_ = nullptr;
    return -1;
}

void AccountManager::execSql(char *sql)
{
    // Ownership is taken before any test, so the text is freed also when there is no database.
    // sqlite3_mprintf returns null when memory runs out, and then no statement runs.
    SqlText owned(sql, &sqlite3_free);
    if (db_ && owned)
        sqlite_query_exec(db_, owned.get());
}

void AccountManager::loadAccounts()
{
    // The list is built in local vectors without the lock and moved into accounts_ at the end, so
    // a lookup on another thread sees either the old list or the complete new one.
    std::vector<StoredAccount> rows;
    sqlite_foreach_selected_row(
        db_,
        "SELECT url, username, token, lastVisited, isShibboleth, "
        "AutomaticLogin, s2fa_token FROM Accounts ORDER BY lastVisited DESC",
        collectAccount, &rows);
    std::vector<Account> list;
    for (StoredAccount &row : rows) {
        // %Q adds the surrounding quotes and doubles each single quote inside, so the user name
        // O'Neil arrives as 'O''Neil' and cannot end the literal early.
        SqlText sql(sqlite3_mprintf("SELECT key, value FROM ServerInfo WHERE url = %Q AND "
                                    "username = %Q",
                                    row.url.constData(), row.username.constData()),
                    &sqlite3_free);
        if (sql)
            sqlite_foreach_selected_row(db_, sql.get(), applyServerInfoRow, &row.account);
        list.push_back(row.account);
    }
    // Logged-in accounts first; within each group the newest first.
    std::stable_sort(list.begin(), list.end(), [](const Account &a, const Account &b) {
        // Example: A without a token visited at 900, B with one at 500 and C with one at 700 end
        // up as C, B, A. The logged-in account used last thus becomes element 0, the current
        // account.
        if (a.token.isEmpty() != b.token.isEmpty())
            return !a.token.isEmpty();
        return a.lastVisited > b.lastVisited;
    });
    QMutexLocker lock(&accounts_mutex_);
    accounts_ = std::move(list);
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

Account AccountManager::getAccountByHostAndUsername(const QString &host,
                                                    const QString &username) const
{
    QMutexLocker lock(&accounts_mutex_);
    for (const Account &account : accounts_) {
        // The comparison is exact, and QUrl keeps host names in lower case, so a `host` containing
        // capitals matches nothing.
        if (account.serverUrl.host(QUrl::FullyDecoded) == host && account.username == username)
            return account;
    }
    return Account();
}

std::vector<Account> AccountManager::accountsWithoutAutomaticLogin() const
{
    std::vector<Account> list;
    QMutexLocker lock(&accounts_mutex_);
    for (const Account &account : accounts_) {
        if (!account.isAutomaticLogin)
            list.push_back(account);
    }
    return list;
}

void AccountManager::setCurrentAccount(const Account &account)
{
    // Emitted while the old account is still element 0, so receivers can read it through
    // currentAccount().
    Q_EMIT beforeAccountSwitched();
    // A copy: `account` may be an entry of the list.
    const Account current = account;
    // Membership of the list, noted under the lock, decides between UPDATE and INSERT further
    // down.
    bool existed = false;
    {
        QMutexLocker lock(&accounts_mutex_);
        // With the list A, B, C, making C current erases it and inserts the caller's copy in
        // front: C, A, B. The entry therefore takes all field values of `account`, not only a new
        // position.
        auto it = std::find(accounts_.begin(), accounts_.end(), current);
        if (it != accounts_.end()) {
            accounts_.erase(it);
            existed = true;
        }
        accounts_.insert(accounts_.begin(), current);
    }
    AccountInfoService::instance()->refresh();
    // The reply stores ServerInfo rows that refer to the Accounts row. For a new account that row
    // is inserted only below, so the reply must be handled after this method has written it.
    updateAccountServerInfo(current);

    const QByteArray token = current.token.toUtf8();
    const QByteArray s2fa = current.s2faToken.toUtf8();
    if (existed) {
        // The temporary byte arrays live until the end of the full expression, and sqlite3_mprintf
        // copies their text into its result, so the constData() pointers stay valid for as long as
        // they are used.
        execSql(sqlite3_mprintf("UPDATE Accounts SET token = %Q, lastVisited = %Q, "
                                "isShibboleth = %Q, AutomaticLogin = %Q, s2fa_token = %Q "
                                "WHERE url = %Q AND username = %Q",
                                token.constData(), nowText().constData(),
                                flag(current.isShibboleth), flag(current.isAutomaticLogin),
                                s2fa.constData(), urlKey(current).constData(),
                                userKey(current).constData()));
    } else {
        execSql(sqlite3_mprintf("INSERT INTO Accounts(url, username, token, lastVisited, "
                                "isShibboleth, AutomaticLogin, s2fa_token) VALUES (%Q, %Q, %Q, "
                                "%Q, %Q, %Q, %Q) ",
                                urlKey(current).constData(), userKey(current).constData(),
                                token.constData(), nowText().constData(),
                                flag(current.isShibboleth), flag(current.isAutomaticLogin),
                                s2fa.constData()));
    }
    Q_EMIT accountsChanged();
}

int AccountManager::removeAccount(const Account &account)
{
    execSql(sqlite3_mprintf("DELETE FROM Accounts WHERE url = %Q AND username = %Q",
                            urlKey(account).constData(), userKey(account).constData()));
    // Must be read before the erase, after which another account stands at the front.
    const bool was_current = currentAccount() == account;
    Account next;
    bool has_next = false;
    {
        QMutexLocker lock(&accounts_mutex_);
        accounts_.erase(std::remove(accounts_.begin(), accounts_.end(), account), accounts_.end());
        if (!accounts_.empty()) {
            // Copied under the lock, because the dialogs and calls below run without it and may
            // change the list.
            next = accounts_.front();
            has_next = true;
        }
    }
    if (was_current) {
        // The order of the tests matters: a next account without automatic login loses its token
        // and goes to the dialog even when it still has one; only one with automatic login and a
        // token is used directly.
        if (!has_next) {
            LoginDialog login;
            runModal(&login);
        } else if (!next.isAutomaticLogin) {
            clearAccountToken(next);
            reloginAccount(next);
        } else if (next.token.isEmpty()) {
            reloginAccount(next);
        } else {
            // `next` is already at the front; the call is still needed to store the visit time,
            // refresh the account information and announce the switch.
            setCurrentAccount(next);
        }
    }
    // Needed for the paths that did not go through setCurrentAccount, such as removing an account
    // that was not current or a dialog that was cancelled.
    Q_EMIT accountsChanged();
    return 0;
}

int AccountManager::replaceAccount(const Account &old_account, const Account &new_account)
{
    bool found = false;
    {
        QMutexLocker lock(&accounts_mutex_);
        // The entry is overwritten where it stands, so the order is kept: replacing B by D in A,
        // B, C gives A, D, C, and a replaced current account stays current.
        auto it = std::find(accounts_.begin(), accounts_.end(), old_account);
        if (it != accounts_.end()) {
            *it = new_account;
            found = true;
        }
    }
    if (found)
        updateAccountServerInfo(new_account);

    // The s2fa_token column keeps its value; the dependent rows follow the
    // changed key through the cascade.
    const QByteArray token = new_account.token.toUtf8();
    // SET writes the new key while WHERE looks for the old one. If no row has the old key, the
    // statement changes nothing and adds no row.
    execSql(sqlite3_mprintf("UPDATE Accounts SET url = %Q, username = %Q, token = %Q, "
                            "lastVisited = %Q, isShibboleth = %Q, AutomaticLogin = %Q "
                            "WHERE url = %Q AND username = %Q",
                            urlKey(new_account).constData(), userKey(new_account).constData(),
                            token.constData(), nowText().constData(),
                            flag(new_account.isShibboleth), flag(new_account.isAutomaticLogin),
                            urlKey(old_account).constData(), userKey(old_account).constData()));
    if (found)
        Q_EMIT accountReplaced(old_account, new_account);
    Q_EMIT accountsChanged();
    return 0;
}

void AccountManager::logoutDevice(const Account &account)
{
    clearSyncToken(account);
    clearAccountToken(account);
}

void AccountManager::clearAccountToken(const Account &account)
{
    {
        QMutexLocker lock(&accounts_mutex_);
        auto it = std::find(accounts_.begin(), accounts_.end(), account);
        if (it != accounts_.end())
            it->token = QString("");
    }
    // The row gets NULL while the entry gets an empty string; columnBytes reads NULL as empty, so
    // both look the same after the next load.
    execSql(sqlite3_mprintf("UPDATE Accounts SET token = NULL WHERE url = %Q AND username = %Q",
                            urlKey(account).constData(), userKey(account).constData()));
    // While the application closes down, the entry and the row are still cleared, but receivers
    // are not told and the cache is not emptied.
    if (!nimbApplet->closingDown())
        Q_EMIT accountsChanged();
}

void AccountManager::clearSyncToken(const Account &account)
{
    QUrl server_url = account.serverUrl;
    server_url.setPath("/");
    // The application's RPC client exists from start(); before that the
    // daemon cannot be told, which is reported like any failed call.
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    // Preset for the case without a client, where the short-circuit below skips the call that
    // could fill in an error text.
    QString error = QStringLiteral("Not connected to the daemon");
    if (!rpc || rpc->removeSyncTokensByAccount(server_url, account.username, &error) < 0)
        nimbApplet->warningBox(tr("Failed to remove local repos sync token: %1").arg(error));
}

void AccountManager::removeNonautoLoginSyncTokens()
{
    for (const Account &account : accountsWithoutAutomaticLogin())
        clearSyncToken(account);
}

void AccountManager::onAboutToQuit()
{
    // Accounts with automatic login keep both tokens for the next start. The others are loaded
    // with an empty token then, and so sort behind those still logged in.
    for (const Account &account : accountsWithoutAutomaticLogin()) {
        clearSyncToken(account);
        clearAccountToken(account);
    }
}

void AccountManager::validateAndUseAccount(const Account &account)
{
    // A token can still be present here when the previous run ended without reaching
    // onAboutToQuit; it is dropped rather than used.
    if (!account.isAutomaticLogin) {
        clearAccountToken(account);
        reloginAccount(account);
    } else if (!account.token.isEmpty()) {
        setCurrentAccount(account);
    } else {
        reloginAccount(account);
    }
}

void AccountManager::invalidateCurrentLogin()
{
    // Copied before anything is cleared, so both signals, and the dialog opened by the second,
    // receive the account with its old token.
    const Account expired = currentAccount();
    // The token test also stops repeats: once the token is cleared, a further call, for example
    // from a second request refused with the same token, returns here without another box or
    // dialog.
    if (!hasAccount() || expired.token.isEmpty())
        return;
    Q_EMIT accountAboutToRelogin(expired);
    clearSyncToken(expired);
    clearAccountToken(expired);
    nimbApplet->warningBox(tr("Authorization expired, please re-login"));
    Q_EMIT accountRequireRelogin(expired);
}

void AccountManager::reloginAccount(const Account &account)
{
    qWarning("Relogin to account %s", account.username.toUtf8().constData());
    LoginDialog login;
    login.initFromAccount(account);
    // The current account is read after the dialog has closed, so the token request uses what the
    // list holds then and not the caller's older copy.
    if (runModal(&login) == QDialog::Accepted)
        getSyncedReposToken(currentAccount());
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
    // Tested only after the cache, so a library that was looked up before is still resolved while
    // there is no client.
    if (!rpc)
        return Account();

    QString server_url;
    if (rpc->getRepoProperty(repo_id, "server-url", &server_url) < 0)
        return Account();
    QString email;
    // The result is ignored on purpose of the test below: a failed read leaves email empty, and an
    // empty email drops the user name condition.
    rpc->getRepoProperty(repo_id, "email", &email);
    const QString host = QUrl(server_url).host(QUrl::FullyDecoded);

    for (const Account &account : list) {
        if (account.serverUrl.host(QUrl::FullyDecoded) != host)
            continue;
        // With accounts ann and bob on the same host, a library recorded for bob skips ann and
        // matches bob; one without an email takes whichever comes first in the list.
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
    // Entries are full copies of accounts, so even a changed token makes them outdated; the whole
    // cache goes instead of single libraries.
    account_cache_.clear();
}

void AccountManager::storeServerInfoRows(
    const Account &account, const std::vector<std::pair<const char *, QByteArray>> &rows)
{
    // Foreign keys are on, so SQLite refuses rows for an account that has no Accounts row: a reply
    // that arrives after removeAccount stores nothing.
    for (const auto &[key, value] : rows) {
        execSql(sqlite3_mprintf("REPLACE INTO ServerInfo(url, username, key, value) VALUES (%Q, "
                                "%Q, %Q, %Q)",
                                urlKey(account).constData(), userKey(account).constData(), key,
                                value.constData()));
    }
}

void AccountManager::updateServerInfoForAllAccounts()
{
    for (const Account &account : accounts())
        updateAccountServerInfo(account);
}

void AccountManager::updateAccountServerInfo(const Account &account)
{
    // Owned by the manager while it runs, so that one still in flight when
    // the manager goes (at quit) goes with it.
    auto *request = new ServerInfoRequest(account);
    request->setParent(this);
    connect(request, &ServerInfoRequest::success, this, &AccountManager::serverInfoSuccess);
    connect(request, &NimbrelApiRequest::failed, this, &AccountManager::serverInfoFailed);
    request->send();
}

void AccountManager::serverInfoSuccess(const ServerInfo &info)
{
    // sender() names the request only while a signal is calling this slot, so the slot must not be
    // called directly.
    auto *request = qobject_cast<ServerInfoRequest *>(sender());
    // The request is still emitting, so it cannot be deleted at once; deleteLater waits for the
    // event loop, which keeps request->account() below valid.
    request->deleteLater();
    const Account account = request->account();
    storeServerInfoRows(account,
                        {{"version", info.getVersionString().toUtf8()},
                         {"encrypted_library_version", number(info.encryptedLibraryVersion)},
                         {"features", info.getFeatureStrings().join(',').toUtf8()},
                         {"custom-logo", info.customLogo.toUtf8()},
                         {"custom-brand", info.customBrand.toUtf8()}});
    // Compared with what the account had when it asked: an unchanged reply
    // neither bothers the daemon nor redraws the views.
    if (info == account.serverInfo)
        return;

    QUrl server_url = account.serverUrl;
    server_url.setPath("/");
    // Without a client only this step is skipped; the entry is updated all the same.
    if (const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient())
        rpc->setServerProperty(server_url, "is_pro", info.proEdition ? "true" : "false");

    bool is_current = false;
    {
        QMutexLocker lock(&accounts_mutex_);
        auto it = std::find(accounts_.begin(), accounts_.end(), account);
        if (it == accounts_.end())
            return;
        // For the current account only its position is noted here. Its entry is written after
        // beforeAccountSwitched, so receivers of that signal still see the old server information.
        is_current = it == accounts_.begin();
        if (!is_current)
            it->serverInfo = info;
    }
    if (!is_current)
        return;
    Q_EMIT beforeAccountSwitched();
    {
        // Found again: a receiver of the signal may have changed the list.
        QMutexLocker lock(&accounts_mutex_);
        auto it = std::find(accounts_.begin(), accounts_.end(), account);
        if (it != accounts_.end())
            it->serverInfo = info;
    }
    Q_EMIT accountsChanged();
}

void AccountManager::serverInfoFailed(const ApiError &error)
{
    // The entry and its stored rows keep the last known values, and no further try is made here.
    sender()->deleteLater();
    qWarning("update server info failed %s\n", error.toString().toUtf8().constData());
}

void AccountManager::updateAccountInfo(const Account &account, const AccountInfo &info)
{
    storeServerInfoRows(account, {{"storage.total", number(info.totalStorage)},
                                  {"storage.used", number(info.usedStorage)},
                                  {"name", info.name.toUtf8()},
                                  {"email", info.email.toUtf8()},
                                  {"contact_email", info.contactEmail.toUtf8()}});
    // Filled under the lock and emitted after its release: the mutex is not recursive, so a
    // receiver that called accounts() during a locked emission would deadlock.
    Account entry;
    {
        QMutexLocker lock(&accounts_mutex_);
        auto it = std::find(accounts_.begin(), accounts_.end(), account);
        if (it == accounts_.end())
            return;
        it->accountInfo.email = info.email;
        it->accountInfo.name = info.name;
        it->accountInfo.contactEmail = info.contactEmail;
        it->accountInfo.totalStorage = info.totalStorage;
        it->accountInfo.usedStorage = info.usedStorage;
        entry = *it;
    }
    Q_EMIT accountInfoUpdated(entry);
}

void AccountManager::getSyncedReposToken(const Account &account)
{
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    std::vector<LocalRepo> repos;
    if (!rpc || rpc->listLocalRepos(&repos) < 0)
        return;
    const QString host = account.serverUrl.host(QUrl::FullyDecoded);
    // Example for an account named Ann: a library on her host recorded for Ann without a token is
    // listed; one recorded for Bob is not, nor is one that already has a token.
    QStringList ids;
    for (const LocalRepo &repo : repos) {
        QString server_url;
        // A library whose server cannot be read is left out, whereas an unreadable user name below
        // lets it through.
        if (rpc->getRepoProperty(repo.id, "server-url", &server_url) < 0 ||
            QUrl(server_url).host(QUrl::FullyDecoded) != host)
            continue;
        // The download information gave the daemon the display name; a
        // library synced before the profile arrived got an empty one, which
        // names nobody and so counts as unreadable.
        QString username;
        if (rpc->getRepoProperty(repo.id, "username", &username) == 0 && !username.isEmpty() &&
            username != account.accountInfo.name)
            continue;
        QString token;
        // A failed read counts as having no token, so the library is asked for.
        if (rpc->getRepoProperty(repo.id, "token", &token) == 0 && !token.isEmpty())
            continue;
        ids << repo.id;
    }
    if (!ids.isEmpty())
        sendGetRepoTokensRequet(account, ids, 3);
}

void AccountManager::sendGetRepoTokensRequet(const Account &account, const QStringList &repo_ids,
                                             int tries)
{
    // The ids and the remaining tries travel inside the request, where onGetRepoTokensFailed reads
    // them back, so several requests can run without shared state in the manager.
    auto *request = new GetRepoTokensRequest(account, repo_ids, tries, 50);
    request->setParent(this);
    connect(request, &GetRepoTokensRequest::success, this, &AccountManager::onGetRepoTokensSuccess);
    connect(request, &NimbrelApiRequest::failed, this, &AccountManager::onGetRepoTokensFailed);
    request->send();
}

void AccountManager::onGetRepoTokensSuccess()
{
    auto *request = qobject_cast<GetRepoTokensRequest *>(sender());
    // Deletion waits for the event loop, so the reference to the request's token map below stays
    // valid through the loop.
    request->deleteLater();
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    // The fetched tokens are dropped here; their libraries still have none, so a later
    // getSyncedReposToken asks for them again.
    if (!rpc)
        return;
    // A QMap iterates in ascending order of library id.
    const QMap<QString, QString> &tokens = request->repoTokens();
    for (auto it = tokens.constBegin(); it != tokens.constEnd(); ++it)
        rpc->setRepoToken(it.key(), it.value());
}

void AccountManager::onGetRepoTokensFailed(const ApiError &error)
{
    auto *request = qobject_cast<GetRepoTokensRequest *>(sender());
    // Read before the box: its event loop may run the deferred deletion.
    const Account account = request->account();
    const QStringList repo_ids = request->repoIds();
    const int tries = request->tries();
    request->deleteLater();
    qWarning("retry get repo tokens request, error = %s", error.toString().toUtf8().constData());
    // The box comes before the next try, so the user sees every failure.
    nimbApplet->warningBox(
        tr("Failed to get repo sync information from server: %1").arg(error.toString()));
    // Counts the further attempts: starting from 3, failures at 3, 2 and 1 each send another
    // request and the one at 0 sends none, which makes at most four requests.
    if (tries > 0)
        sendGetRepoTokensRequet(account, repo_ids, tries - 1);
}
