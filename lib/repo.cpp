/* The library record types; all code comes from their tables in repo.h. */
#include "repo.h"

// Each line expands one property table into the private property enum, the static property array,
// the GObject registration, the constructors and the accessors of a record type; the table named
// here must be the one its NIMBREL_RECORD_DECLARE in repo.h used.
NIMBREL_RECORD_DEFINE(NimbrelRepo, nimbrel_repo, NIMBREL_REPO_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelSyncTask, nimbrel_sync_task, NIMBREL_SYNC_TASK_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelSessionInfo, nimbrel_session_info, NIMBREL_SESSION_INFO_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelDiffEntry, nimbrel_diff_entry, NIMBREL_DIFF_ENTRY_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelEncryptionInfo, nimbrel_encryption_info,
                      NIMBREL_ENCRYPTION_INFO_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelFileSyncError, nimbrel_file_sync_error,
                      NIMBREL_FILE_SYNC_ERROR_PROPERTIES)
