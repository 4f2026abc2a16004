/*
 * Turns a numeric sync error id into its message or its level by using the id as an index into one
 * constant table. Both lookups check the range first, then read a single row, so there is no state
 * to set up and no order of calls to respect. Because the row is found by position alone, the
 * order of the table has to match the numbering in the header.
 */
#include "sync-error.h"

#include <glib.h>

// Short names that keep each row of the table compact.
#define L_REPO SYNC_ERROR_LEVEL_REPO
#define L_FILE SYNC_ERROR_LEVEL_FILE
#define L_NET SYNC_ERROR_LEVEL_NETWORK

// The id column is for readers and users of the table; the lookups here never compare it, so two
// swapped rows would silently exchange their messages and levels. A row left out at the end would
// still compile, zero-filled: a NULL message and level 0, which reads as a library error.
const SyncErrorInfo sync_error_info_tbl[N_SYNC_ERROR_ID] = {
    {0, L_FILE, "File is locked by another application"},
    {1, L_FILE, "Folder is locked by another application"},
    {2, L_FILE, "File is locked by another user"},
    {3, L_FILE, "Path is invalid"},
    {4, L_FILE, "Error when indexing"},
    {5, L_FILE, "Path ends with space or period character"},
    {6, L_FILE, "Path contains invalid characters like '|' or ':'"},
    {7, L_FILE, "Update to file denied by folder permission setting"},
    {8, L_FILE, "No permission to sync this folder"},
    {9, L_FILE, "Created or updated a file in a non-writable library or folder"},
    {10, L_REPO, "Permission denied on server"},
    {11, L_REPO, "Do not have write permission to the library"},
    {12, L_REPO, "Storage quota full"},
    {13, L_NET, "Network error"},
    {14, L_NET, "Cannot resolve proxy address"},
    {15, L_NET, "Cannot resolve server address"},
    {16, L_NET, "Cannot connect to server"},
    {17, L_NET, "Failed to establish secure connection. Please check server SSL certificate"},
    {18, L_NET, "Data transfer was interrupted. Please check network or firewall"},
    {19, L_NET, "Data transfer timed out. Please check network or firewall"},
    {20, L_NET, "Unhandled http redirect from server. Please check server cofiguration"},
    {21, L_REPO, "Server error"},
    {22, L_REPO, "Internal data corrupt on the client. Please try to resync the library"},
    {23, L_REPO,
     "Failed to write data on the client. Please check disk space or folder permissions"},
    {24, L_REPO, "Library deleted on server"},
    {25, L_REPO, "Library damaged on server"},
    {26, L_REPO, "Not enough memory"},
    {27, L_FILE, "Concurrent updates to file. File is saved as conflict file"},
    {28, L_REPO, "Unknown error"},
    {29, L_REPO, "No error"},
    {30, L_FILE,
     "A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder"},
    {31, L_FILE, "File or directory is invalid on Windows"},
    {32, L_REPO, "Library cannot be synced since it has too many files"},
    {33, L_REPO, "Waiting for confirmation to delete files"},
    {34, L_REPO, "Files cannot be uploaded to this library due to file number limit settings"},
    {35, L_FILE,
     "Failed to checkout file on the client. Please check disk space or folder permissions"},
    {36, L_REPO, "Failed to upload file blocks. Please check network or firewall"},
    {37, L_FILE,
     "Path has character case conflict with existing file or folder. Will not be downloaded"},
    {38, L_REPO, "Syncing is stopped by logout. Please re-sync the library if needed"},
    {39, L_REPO, "Encryption key is corrupted. Please create a new library and upload files again"},
    {40, L_FILE,
     "Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules"},
};

/* The doubled parentheses are deliberate: the precondition text in the
 * critical warning reads "(error >= 0 && error < N_SYNC_ERROR_ID)". */
const char *sync_error_id_to_str(int error)
{
    // Ids 0 to 40 pass; -1 and 41 return the fallback, whose text equals that of row 28, so the
    // string alone does not reveal a bad id.
    g_return_val_if_fail((error >= 0 && error < N_SYNC_ERROR_ID), "Unknown error");
    return sync_error_info_tbl[error].message;
}

int sync_error_level(int error)
{
    // The fallback is -1 because 0 is already a real level. For example, 13 gives 2 (network),
    // while 41 gives -1.
    g_return_val_if_fail((error >= 0 && error < N_SYNC_ERROR_ID), -1);
    return sync_error_info_tbl[error].level;
}
