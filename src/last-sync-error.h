// Remembered sync errors: what the daemon does not keep, in the client's own
// database "sync_error.db" in the data folder, per account (the current
// account's signature, empty without a token): the newest file sync error id
// the user has seen, and per library the id of the sync error a notification
// flagged it with. One process-wide instance (instance()); GUI thread only.
//
// Before the first start() nothing is stored: writes are skipped and reads
// give their defaults. A failing statement is logged and otherwise ignored;
// only a database that cannot be opened ends the client.
//
// Statements are made with sqlite3_mprintf and %Q. The tray's start() opens it
// (through its sync-errors dialog's model); before that reads give 0 and -1; a
// repeated start() replaces (and closes) the connection.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <sqlite3.h>

class LastSyncError
{
    Q_DECLARE_TR_FUNCTIONS(LastSyncError)
public:
    LastSyncError() = default;
    ~LastSyncError();
    LastSyncError(const LastSyncError &) = delete;
    LastSyncError &operator=(const LastSyncError &) = delete;

    static LastSyncError *instance();

    // Opens (or creates) the database and its tables; a later call opens it
    // anew and closes the connection it replaces. When the file cannot be
    // opened the client ends through errorAndExit and nothing is stored.
    void start();

    void saveLatestErrorID(int id);
    // The newest seen id of the current account; 0 when none was saved.
    int getLastSyncErrorID();
    // The id the library is flagged with; -1 when it is not flagged.
    int getRepoSyncError(const QString &repo_id);
    // Flags the library; a later flag replaces an earlier one.
    void flagRepoSyncError(const QString &repo_id, int err_id);
    void cleanRepoSyncErrors(const QString &repo_id);
    // Removes every flag of the current account.
    void cleanAllSyncErrors();

private:
    // Runs the statement built by sqlite3_mprintf (which `sql` owns).
    void exec(char *sql);

    sqlite3 *db_ = nullptr;
};
