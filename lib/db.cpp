/* SQLite helpers. See db.h. */
#include "db.h"

#include "log-macros.h"

#include <stdarg.h>

#include <memory>
#include <utility>

namespace
{

/* Long enough to ride out another connection's short write (the client and
 * the managers each hold their own handles), short enough that a stuck
 * holder only delays one call. */
const int BUSY_TIMEOUT_MS = 500;

const char *errmsg_or_default(sqlite3 *db)
{
    const char *msg = db ? sqlite3_errmsg(db) : NULL;
    return msg ? msg : "no error given";
}

struct StmtFinalizer {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

/* Prepares the whole text. NULL after the warning when preparation fails;
 * NULL without a word when the text holds no statement. */
StmtPtr prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = NULL;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, NULL);
    if (rc != SQLITE_OK) {
        nimb_warning("Couldn't prepare query, error:%d->'%s'\n\t%s\n", rc, errmsg_or_default(db),
                     sql);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return StmtPtr(stmt);
}

/* Binds n (type name, value) pairs to parameters 1..n. 0 or -1. */
int bind_params(sqlite3_stmt *stmt, int n, va_list args)
{
    sqlite3 *db = sqlite3_db_handle(stmt);
    for (int i = 1; i <= n; i++) {
        const char *type = va_arg(args, const char *);
        if (g_strcmp0(type, "int") == 0) {
            int x = va_arg(args, int);
            if (sqlite3_bind_int(stmt, i, x) != SQLITE_OK) {
                nimb_warning("sqlite3_bind_int failed: %s\n", errmsg_or_default(db));
                return -1;
            }
        } else if (g_strcmp0(type, "int64") == 0) {
            gint64 x = va_arg(args, gint64);
            if (sqlite3_bind_int64(stmt, i, x) != SQLITE_OK) {
                nimb_warning("sqlite3_bind_int64 failed: %s\n", errmsg_or_default(db));
                return -1;
            }
        } else if (g_strcmp0(type, "string") == 0) {
            const char *s = va_arg(args, const char *);
            if (sqlite3_bind_text(stmt, i, s, -1, SQLITE_TRANSIENT) != SQLITE_OK) {
                nimb_warning("sqlite3_bind_text failed: %s\n", errmsg_or_default(db));
                return -1;
            }
        } else {
            /* The remaining arguments cannot be read without their type. */
            nimb_warning("BUG: invalid prep stmt parameter type %s.\n", type ? type : "(null)");
            g_critical("file %s: line %d (%s): should not be reached", NIMB_FILE, __LINE__,
                       G_STRFUNC);
            return -1;
        }
    }
    return 0;
}

/* Prepares and binds; NULL on any failure (already logged). */
StmtPtr prepare_and_bind(sqlite3 *db, const char *sql, int n, va_list args)
{
    StmtPtr stmt = prepare(db, sql);
    if (!stmt)
        return nullptr;
    if (n > 0 && bind_params(stmt.get(), n, args) < 0)
        return nullptr;
    return stmt;
}

void log_step_failure(sqlite3 *db, int rc)
{
    nimb_warning("Couldn't execute query, error: %d->'%s'\n", rc, errmsg_or_default(db));
}

/* One step: true on a row; a failure (not the plain end) is logged. */
bool step_to_row(sqlite3 *db, sqlite3_stmt *stmt)
{
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        log_step_failure(db, rc);
    return false;
}

/* Prepares a query without parameters and steps once: the statement on its
 * first row, or NULL. *prepared tells a failed or empty preparation (false)
 * from no row or a failed step (true). */
StmtPtr first_row(sqlite3 *db, const char *sql, bool *prepared)
{
    StmtPtr stmt = prepare(db, sql);
    *prepared = stmt != nullptr;
    if (!stmt)
        return nullptr;
    return step_to_row(db, stmt.get()) ? std::move(stmt) : nullptr;
}

} // namespace

int sqlite_open_db(const char *db_path, sqlite3 **db)
{
    *db = NULL;
    sqlite3 *handle = NULL;
    if (sqlite3_open(db_path, &handle) != SQLITE_OK) {
        nimb_warning("Couldn't open database:'%s', %s\n", db_path, errmsg_or_default(handle));
        sqlite3_close(handle);
        return -1;
    }
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    *db = handle;
    return 0;
}

int sqlite_close_db(sqlite3 *db)
{
    return sqlite3_close(db);
}

sqlite3_stmt *sqlite_query_prepare(sqlite3 *db, const char *sql)
{
    return prepare(db, sql).release();
}

int sqlite_query_exec(sqlite3 *db, const char *sql, int n, ...)
{
    va_list args;
    va_start(args, n);
    StmtPtr stmt = prepare_and_bind(db, sql, n, args);
    va_end(args);
    if (!stmt)
        return -1;

    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE) {
        nimb_warning("Couldn't execute query, error: %d->'%s'\n\t%s\n", rc, errmsg_or_default(db),
                     sql);
        return -1;
    }
    return 0;
}

gboolean sqlite_check_for_existence(sqlite3 *db, const char *sql, int n, ...)
{
    va_list args;
    va_start(args, n);
    StmtPtr stmt = prepare_and_bind(db, sql, n, args);
    va_end(args);
    if (!stmt)
        return FALSE;

    return step_to_row(db, stmt.get());
}

int sqlite_foreach_selected_row(sqlite3 *db, const char *sql, SqliteRowFunc callback, void *data,
                                int n, ...)
{
    va_list args;
    va_start(args, n);
    StmtPtr stmt = prepare_and_bind(db, sql, n, args);
    va_end(args);
    if (!stmt)
        return -1;

    int count = 0;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        count++;
        if (!callback(stmt.get(), data))
            return count;
    }
    /* A walk cut short by a busy, locked or damaged database must not pass
     * for the complete result. */
    if (rc != SQLITE_DONE) {
        log_step_failure(db, rc);
        return -1;
    }
    return count;
}

int sqlite_begin_transaction(sqlite3 *db)
{
    return sqlite_query_exec(db, "BEGIN TRANSACTION;", 0);
}

int sqlite_end_transaction(sqlite3 *db)
{
    return sqlite_query_exec(db, "END TRANSACTION;", 0);
}

int sqlite_get_int(sqlite3 *db, const char *sql)
{
    bool prepared;
    StmtPtr stmt = first_row(db, sql, &prepared);
    if (!stmt)
        return prepared ? -1 : 0;
    return sqlite3_column_int(stmt.get(), 0);
}

gint64 sqlite_get_int64(sqlite3 *db, const char *sql)
{
    bool prepared;
    StmtPtr stmt = first_row(db, sql, &prepared);
    if (!stmt)
        return prepared ? -1 : 0;
    return sqlite3_column_int64(stmt.get(), 0);
}

char *sqlite_get_string(sqlite3 *db, const char *sql)
{
    bool prepared;
    StmtPtr stmt = first_row(db, sql, &prepared);
    if (!stmt)
        return NULL;
    return g_strdup((const char *) sqlite3_column_text(stmt.get(), 0));
}

gboolean sqlite_row_get_string(sqlite3_stmt *stmt, void *data)
{
    *static_cast<char **>(data) =
        g_strdup(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    return FALSE;
}

gboolean sqlite_row_get_int64(sqlite3_stmt *stmt, void *data)
{
    *static_cast<gint64 *>(data) = sqlite3_column_int64(stmt, 0);
    return FALSE;
}
