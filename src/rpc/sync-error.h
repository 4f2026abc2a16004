// One recorded sync error of a file, as the sync-errors dialog lists it:
// plain value type built by the RPC client; any thread.
#pragma once

#include <QString>

typedef struct _GObject GObject;

class SyncError
{
public:
    // The fields of a NimbrelFileSyncError record (borrowed), with the
    // client's message for its error id.
    static SyncError fromGObject(GObject *record);

    // The daemon's id of the record, used to delete it.
    int id = 0;
    QString repo_id;
    QString repo_name;
    QString path;
    // Seconds since the epoch.
    qint64 timestamp = 0;
    int error_id = 0;
    QString error_str;

    // The same record of the daemon: every field but the text, which is
    // only the client's rendering of error_id.
    bool operator==(const SyncError &other) const
    {
        return id == other.id && repo_id == other.repo_id && repo_name == other.repo_name &&
               path == other.path && error_id == other.error_id && timestamp == other.timestamp;
    }
    bool operator!=(const SyncError &other) const { return !(*this == other); }
};
