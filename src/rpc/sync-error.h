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
};
