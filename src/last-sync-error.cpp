/*
 * Keeps two SQLite tables whose rows belong to account signatures. Writers build a statement with
 * sqlite3_mprintf and hand it to exec(), which runs and frees it; readers preset a FirstInt with
 * their default and let readFirstInt overwrite it when a row is found. The signature is taken anew
 * at each call, so a change of account changes the rows in use without another start().
 */
#include "last-sync-error.h"

#include "account-manager.h"
#include "configurator.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "sqlite-utils.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace
{

// With accountsig alone as the key, the REPLACE in saveLatestErrorID() overwrites the account's
// row instead of adding a second.
const char kCreateSyncErrorId[] =
    "CREATE TABLE IF NOT EXISTS SyncErrorID (     id integer NOT NULL,      accountsig "
    "VARCHAR(255) NOT NULL,      PRIMARY KEY (accountsig))";
const char kCreateRepoSyncError[] =
    "CREATE TABLE IF NOT EXISTS RepoSyncError (    accountsig text NOT NULL,    repoid text NOT "
    "NULL,    errid integer NOT NULL,    PRIMARY KEY (accountsig, repoid))";

// The current account's signature in UTF-8 ("" without an account or token).
QByteArray currentSignature()
{
    if (!nimbApplet)
        return QByteArray("");
    return nimbApplet->accountManager()->currentAccount().getSignature().toUtf8();
}

// The integer column `name` of the row; `fallback` when the row has none.
int columnInt(sqlite3_stmt *stmt, const char *name, int fallback)
{
    // The readers select *, so the column is found by its name and its position in the table does
    // not matter.
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        if (std::strcmp(sqlite3_column_name(stmt, i), name) == 0)
            return sqlite3_column_int(stmt, i);
    }
    return fallback;
}

// Carries a value in and out of readFirstInt: `value` enters as the default and stays so when no
// row matches.
struct FirstInt {
    const char *column;
    int value;
};

bool readFirstInt(sqlite3_stmt *stmt, void *data)
{
    auto *first = static_cast<FirstInt *>(data);
    first->value = columnInt(stmt, first->column, first->value);
    // The primary keys let at most one row match either reader's query, so there is no second row
    // to ask for.
    return false;
}

// Frees what sqlite3_mprintf made.
struct Sql {
    // May be null when sqlite3_mprintf runs out of memory; sqlite3_free accepts that.
    char *text;
    ~Sql() { sqlite3_free(text); }
};

} // namespace

LastSyncError::~LastSyncError()
{
    sqlite3_close(db_);
}

LastSyncError *LastSyncError::instance()
{
    return processInstance<LastSyncError>();
}

void LastSyncError::start()
{
    const QString path = QDir(nimbApplet->configurator()->nimbrelDir()).filePath("sync_error.db");
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        const char *message = db ? sqlite3_errmsg(db) : nullptr;
        qDebug("failed to open sync error id database %s: %s", path.toUtf8().constData(),
               message ? message : "no error given");
        // A failed open still hands back a handle to be closed.
        sqlite3_close(db);
        nimbApplet->errorAndExit(tr("failed to open sync error id database"));
        return;
    }
    sqlite_query_exec(db, kCreateSyncErrorId);
    sqlite_query_exec(db, kCreateRepoSyncError);
    // Reached only with the new file open, so a failed start() leaves the earlier connection in
    // use. On the first call db_ is null, which sqlite3_close ignores.
    sqlite3_close(db_);
    db_ = db;
}

void LastSyncError::exec(char *sql)
{
    // Takes ownership before the test, so the text is freed even when no database is open.
    Sql owned{sql};
    if (db_ && sql)
        sqlite_query_exec(db_, sql);
}

void LastSyncError::saveLatestErrorID(int id)
{
    // The id is stored as given, without a comparison with the one already there.
    exec(sqlite3_mprintf("REPLACE INTO SyncErrorID(id, accountsig) VALUES (%d, %Q)", id,
                         currentSignature().constData()));
}

int LastSyncError::getLastSyncErrorID()
{
    FirstInt first{"id", 0};
    if (!db_)
        return first.value;
    Sql sql{sqlite3_mprintf("SELECT *  FROM SyncErrorID  WHERE accountsig = %Q",
                            currentSignature().constData())};
    if (sql.text)
        sqlite_foreach_selected_row(db_, sql.text, readFirstInt, &first);
    return first.value;
}

int LastSyncError::getRepoSyncError(const QString &repo_id)
{
    // The default cannot be 0, as in getLastSyncErrorID(): 0 is an error id that a library can be
    // flagged with.
    FirstInt first{"errid", -1};
    if (!db_)
        return first.value;
    Sql sql{sqlite3_mprintf("SELECT * FROM RepoSyncError WHERE accountsig = %Q AND repoid = %Q",
                            currentSignature().constData(), repo_id.toUtf8().constData())};
    if (sql.text)
        sqlite_foreach_selected_row(db_, sql.text, readFirstInt, &first);
    return first.value;
}

void LastSyncError::flagRepoSyncError(const QString &repo_id, int err_id)
{
    exec(sqlite3_mprintf(
        "REPLACE INTO RepoSyncError (accountsig, repoid, errid) VALUES (%Q, %Q, %d)",
        currentSignature().constData(), repo_id.toUtf8().constData(), err_id));
}

void LastSyncError::cleanRepoSyncErrors(const QString &repo_id)
{
    exec(sqlite3_mprintf("DELETE FROM RepoSyncError WHERE accountsig = %Q AND repoid = %Q",
                         currentSignature().constData(), repo_id.toUtf8().constData()));
}

void LastSyncError::cleanAllSyncErrors()
{
    // SyncErrorID is left alone, so the newest seen id outlasts the flags.
    exec(sqlite3_mprintf("DELETE FROM RepoSyncError WHERE accountsig = %Q",
                         currentSignature().constData()));
}
