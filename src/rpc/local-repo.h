// A library synchronised on this computer, as the daemon reports it, with
// its sync state and the texts the views show for it. Plain value type built
// by the RPC client; any thread.
#pragma once

#include "account.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

typedef struct _GObject GObject;

class LocalRepo
{
    Q_DECLARE_TR_FUNCTIONS(LocalRepo)
public:
    // Stored as int; the Finder host sends it as one byte per library.
    enum SyncState {
        SYNC_STATE_AUTO_SYNC_OFF = 0,
        SYNC_STATE_WAITING = 1,
        SYNC_STATE_INITIALIZING = 2,
        SYNC_STATE_IN_PROGRESS = 3,
        SYNC_STATE_SYNCHRONIZED = 4,
        SYNC_STATE_ERROR = 5,
        SYNC_STATE_UNKNOWN = 6,
    };

    // The library fields of a NimbrelRepo record (borrowed); the account and
    // the sync-state fields keep their defaults.
    static LocalRepo fromGObject(GObject *record);

    // Sets sync_state and its text from the daemon's state word; "error"
    // sets the error text instead. A library without automatic sync reads as
    // SYNC_STATE_AUTO_SYNC_OFF unless a transfer or commit is in progress.
    void setSyncState(const QString &state_word, int error);

    QString getErrorString() const { return sync_error_str; }

    // Equal when what the library tree shows of the library agrees: id,
    // name, description, worktree, the two flags, the sync state and its
    // texts, and the transfer. The worktree-invalid flag, version, relay,
    // account, last sync time and has-transfer flag are left out.
    bool operator==(const LocalRepo &other) const;
    bool operator!=(const LocalRepo &other) const { return !(*this == other); }

    QString id;
    QString name;
    QString description;
    QString worktree;
    bool encrypted = false;
    bool auto_sync = false;
    bool worktree_invalid = false;
    int version = 0;
    QString relay_id;
    // Filled by the RPC client's library list only.
    Account account;
    // Seconds since the epoch.
    qint64 last_sync_time = 0;
    SyncState sync_state = SYNC_STATE_AUTO_SYNC_OFF;
    // Transfer phase of a running transfer: "fs" or "data".
    QString rt_state;
    QString sync_state_str;
    QString sync_error_str;
    int transfer_percentage = 0;
    // Bytes per second.
    int transfer_rate = 0;
    bool has_data_transfer = false;
};

Q_DECLARE_METATYPE(LocalRepo)
