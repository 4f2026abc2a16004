/*
 * Wraps SQLite's one-shot execution and its prepare, step and finalize cycle. The row walk owns
 * its statement and finalizes it before returning, so a callback must neither finalize it nor keep
 * it.
 */
#include "sqlite-utils.h"

#include <glib.h>

int sqlite_query_exec(sqlite3 *db, const char *sql)
{
    char *errmsg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &errmsg);
    if (rc == SQLITE_OK)
        return 0;
    if (errmsg) {
        g_warning("SQL error: %d - %s\n:\t%s\n", rc, errmsg, sql);
        // sqlite3_exec allocates the message and leaves it to the caller, so it is freed once
        // logged.
        sqlite3_free(errmsg);
    }
    return -1;
}

int sqlite_foreach_selected_row(sqlite3 *db, const char *sql,
                                bool (*callback)(sqlite3_stmt *stmt, void *data), void *data)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        const char *msg = sqlite3_errmsg(db);
        g_warning("Couldn't prepare query, error:%d->'%s'\n\t%s\n", rc,
                  msg ? msg : "no error given", sql);
        return -1;
    }
    // Empty text or a lone comment prepares with SQLITE_OK but gives a null statement.
    if (!stmt)
        return -1;
    int count = 0;
    for (;;) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            ++count;
            if (!callback(stmt, data))
                break;
            continue;
        }
        if (rc == SQLITE_ERROR) {
            // The message belongs to the connection and later calls may replace it, so it is
            // logged before the statement is finalized.
            const char *msg = sqlite3_errmsg(db);
            g_warning("Couldn't execute query, error: %d->'%s'\n", rc,
                      msg ? msg : "no error given");
            sqlite3_finalize(stmt);
            return -1;
        }
        break;
    }
    sqlite3_finalize(stmt);
    return count;
}
