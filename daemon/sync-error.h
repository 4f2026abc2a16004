/* Sync error ids: the 41 numbered failures the daemon reports about a library,
 * a file or a transfer, each with a level and an English message.
 * Messages are static strings owned by the table; never free them.
 * The table is constant: any thread may call these functions.
 *
 * The ids are stored and sent to the client, so they are never renumbered. */
#ifndef NIMB_SYNC_ERROR_H
#define NIMB_SYNC_ERROR_H

#ifdef __cplusplus
extern "C" {
#endif

/* What an error concerns; decides how it is recorded and whether a task is
 * retried by itself. */
enum {
    SYNC_ERROR_LEVEL_REPO = 0,    /* the whole library */
    SYNC_ERROR_LEVEL_FILE = 1,    /* one path */
    SYNC_ERROR_LEVEL_NETWORK = 2, /* a connection problem that may go away */
};

/* The ids are stored in databases and sent to the client as numbers: never
 * renumber them. */
enum {
    SYNC_ERROR_ID_FILE_LOCKED_BY_APP = 0,
    SYNC_ERROR_ID_FOLDER_LOCKED_BY_APP = 1,
    SYNC_ERROR_ID_FILE_LOCKED = 2,
    SYNC_ERROR_ID_INVALID_PATH = 3,
    SYNC_ERROR_ID_INDEX_ERROR = 4,
    SYNC_ERROR_ID_PATH_END_SPACE_PERIOD = 5,
    SYNC_ERROR_ID_PATH_INVALID_CHARACTER = 6,
    SYNC_ERROR_ID_FOLDER_PERM_DENIED = 7,
    SYNC_ERROR_ID_PERM_NOT_SYNCABLE = 8,
    SYNC_ERROR_ID_UPDATE_TO_READ_ONLY_REPO = 9,
    SYNC_ERROR_ID_ACCESS_DENIED = 10,
    SYNC_ERROR_ID_NO_WRITE_PERMISSION = 11,
    SYNC_ERROR_ID_QUOTA_FULL = 12,
    SYNC_ERROR_ID_NETWORK = 13,
    SYNC_ERROR_ID_RESOLVE_PROXY = 14,
    SYNC_ERROR_ID_RESOLVE_HOST = 15,
    SYNC_ERROR_ID_CONNECT = 16,
    SYNC_ERROR_ID_SSL = 17,
    SYNC_ERROR_ID_TX = 18,
    SYNC_ERROR_ID_TX_TIMEOUT = 19,
    SYNC_ERROR_ID_UNHANDLED_REDIRECT = 20,
    SYNC_ERROR_ID_SERVER = 21,
    SYNC_ERROR_ID_LOCAL_DATA_CORRUPT = 22,
    SYNC_ERROR_ID_WRITE_LOCAL_DATA = 23,
    SYNC_ERROR_ID_SERVER_REPO_DELETED = 24,
    SYNC_ERROR_ID_SERVER_REPO_CORRUPT = 25,
    SYNC_ERROR_ID_NOT_ENOUGH_MEMORY = 26,
    SYNC_ERROR_ID_CONFLICT = 27,
    SYNC_ERROR_ID_GENERAL_ERROR = 28,
    SYNC_ERROR_ID_NO_ERROR = 29,
    SYNC_ERROR_ID_REMOVE_UNCOMMITTED_FOLDER = 30,
    SYNC_ERROR_ID_INVALID_PATH_ON_WINDOWS = 31,
    SYNC_ERROR_ID_TOO_MANY_FILES = 32,
    SYNC_ERROR_ID_DEL_CONFIRMATION_PENDING = 33,
    SYNC_ERROR_ID_FILES_LIMIT = 34,
    SYNC_ERROR_ID_CHECKOUT_FILE = 35,
    SYNC_ERROR_ID_BLOCK_MISSING = 36,
    SYNC_ERROR_ID_CASE_CONFLICT = 37,
    SYNC_ERROR_ID_STOPPED_BY_LOGOUT = 38,
    SYNC_ERROR_ID_ENC_KEY_CORRUPT = 39,
    SYNC_ERROR_ID_WATCH_FAILED = 40,
    N_SYNC_ERROR_ID = 41,
};

typedef struct SyncErrorInfo {
    int id;
    int level;
    const char *message;
} SyncErrorInfo;

/* Indexed by the id; row i has id i. */
extern const SyncErrorInfo sync_error_info_tbl[N_SYNC_ERROR_ID];

/* The message of `error`, a static string. An id outside 0..40 is a caller's
 * bug: critical warning, and "Unknown error". */
const char *sync_error_id_to_str(int error);

/* The level of `error` (SYNC_ERROR_LEVEL_*). An id outside 0..40: critical
 * warning, and -1. */
int sync_error_level(int error);

#ifdef __cplusplus
}
#endif

#endif
