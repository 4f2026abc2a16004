/*
 * Copies a daemon record into the value type by property name. A missing property leaves 0 or an
 * empty text, and the message comes last because it needs the error id.
 */
#include "sync-error.h"

#include "record-props.h"
#include "sync-error-text.h"

SyncError SyncError::fromGObject(GObject *record)
{
    SyncError error;
    error.id = recordInt(record, "id");
    error.repo_id = recordString(record, "repo_id");
    error.repo_name = recordString(record, "repo_name");
    error.path = recordString(record, "path");
    error.timestamp = recordInt64(record, "timestamp");
    error.error_id = recordInt(record, "err_id");
    error.error_str = translateSyncErrorCode(error.error_id);
    return error;
}
