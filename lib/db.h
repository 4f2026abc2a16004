/* SQLite helpers: open/close a connection, prepare, run statements with typed
 * parameters, walk rows and read single values. Every failure is logged as a
 * warning with SQLite's text and reported by the return value. Stateless:
 * a connection may be used from any thread; callers that share one across
 * threads guard it themselves. Strings returned are freed with g_free().
 *
 * Every handle opened here waits 500 ms for another connection's lock; failures
 * are returned as -1/NULL/FALSE. */
#ifndef NIMB_DB_H
#define NIMB_DB_H

#include <glib.h>
#include <sqlite3.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Called with the statement on the current row; TRUE goes on, FALSE stops. */
typedef gboolean (*SqliteRowFunc)(sqlite3_stmt *stmt, void *data);

/* Opens (creating when absent) the file for reading and writing. Each handle
 * waits briefly for a lock another connection holds before giving up.
 * 0 with *db set, or -1 with *db NULL. */
int sqlite_open_db(const char *db_path, sqlite3 **db);

int sqlite_close_db(sqlite3 *db);

/* The caller steps, resets and finalises the statement. NULL on failure. */
sqlite3_stmt *sqlite_query_prepare(sqlite3 *db, const char *sql);

/* The trailing arguments are n pairs (type name, value), bound to the
 * parameters 1..n in order: "int" (int), "int64" (gint64), "string"
 * (const char *, NULL binds SQL NULL). */

/* Runs one statement that returns no rows: 0 when it completes, else -1. */
int sqlite_query_exec(sqlite3 *db, const char *sql, int n, ...);

/* TRUE when the query yields a row; FALSE otherwise, failures included. */
gboolean sqlite_check_for_existence(sqlite3 *db, const char *sql, int n, ...);

/* Number of rows handed to callback (the row on which it returned FALSE
 * counts), or -1 when the query fails or stepping ends in any error. */
int sqlite_foreach_selected_row(sqlite3 *db, const char *sql, SqliteRowFunc callback, void *data,
                                int n, ...);

/* Row callbacks for a query whose first row holds the one wanted value: each
 * stores column 0 of that row into `data` and stops the walk.
 * sqlite_row_get_string: data is a char ** that receives a g_strdup'ed copy
 * (NULL for a NULL column); sqlite_row_get_int64: data is a gint64 *. */
gboolean sqlite_row_get_string(sqlite3_stmt *stmt, void *data);
gboolean sqlite_row_get_int64(sqlite3_stmt *stmt, void *data);

int sqlite_begin_transaction(sqlite3 *db);
int sqlite_end_transaction(sqlite3 *db);

/* Column 0 of the first row of a query without parameters: -1 when no row
 * comes back or stepping fails, 0 when it cannot be prepared or is empty. */
int sqlite_get_int(sqlite3 *db, const char *sql);
gint64 sqlite_get_int64(sqlite3 *db, const char *sql);

/* Newly allocated copy of column 0 of the first row, or NULL (no row,
 * failure, or a NULL column). */
char *sqlite_get_string(sqlite3 *db, const char *sql);

#ifdef __cplusplus
}
#endif

#endif
