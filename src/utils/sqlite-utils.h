// The client's two SQLite helpers: run one SQL text, and walk the rows of a
// query with a callback. Failures are logged (GLib warning) and returned as
// -1; nothing is retried and the database is never closed here. The handle
// belongs to the caller and is used on its owner's thread.
#pragma once

#include <sqlite3.h>

// Runs `sql` with sqlite3_exec; 0, or -1 after logging SQLite's message.
int sqlite_query_exec(sqlite3 *db, const char *sql);

// Prepares `sql` and hands each row to `callback`; a callback returning false
// ends the walk after that row (the row counts). Returns the rows handed
// over, or -1 when the text does not prepare, holds no statement, or a step
// fails with SQLITE_ERROR. Any other step result (busy, locked, ...) ends the
// walk with the rows counted so far.
int sqlite_foreach_selected_row(sqlite3 *db, const char *sql,
                                bool (*callback)(sqlite3_stmt *stmt, void *data), void *data);
