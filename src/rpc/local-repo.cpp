/*
 * Turns a daemon record into a LocalRepo value and later gives that value its sync state, its
 * display texts and its equality test. fromGObject fills the stored library fields first;
 * setSyncState then needs auto_sync from that step, because it can override the state that the
 * daemon's word names. The RPC client adds the transfer figures afterwards, and operator==
 * compares those too, so a change in progress alone makes two values differ.
 */
#include "local-repo.h"

#include "record-props.h"
#include "sync-error-text.h"

namespace
{
// The error id that stands for no specific sync error; setSyncState gives it a general text
// instead of passing it to translateSyncErrorCode.
const int kNoSyncError = 29;
}

LocalRepo LocalRepo::fromGObject(GObject *record)
{
    LocalRepo repo;
    repo.id = recordString(record, "id");
    repo.name = recordString(record, "name");
    repo.description = recordString(record, "desc");
    repo.worktree = recordString(record, "worktree");
    repo.encrypted = recordBool(record, "encrypted");
    repo.auto_sync = recordBool(record, "auto-sync");
    repo.worktree_invalid = recordBool(record, "worktree-invalid");
    repo.version = recordInt(record, "version");
    repo.relay_id = recordString(record, "relay-id");
    repo.last_sync_time = recordInt64(record, "last-sync-time");
    return repo;
}

bool LocalRepo::operator==(const LocalRepo &other) const
{
    return id == other.id && name == other.name && description == other.description &&
           worktree == other.worktree && encrypted == other.encrypted &&
           auto_sync == other.auto_sync && sync_state == other.sync_state &&
           rt_state == other.rt_state && sync_state_str == other.sync_state_str &&
           sync_error_str == other.sync_error_str && transfer_rate == other.transfer_rate &&
           transfer_percentage == other.transfer_percentage;
}

void LocalRepo::setSyncState(const QString &state_word, int error)
{
    bool in_progress = false;
    if (state_word == "synchronized") {
        sync_state = SYNC_STATE_SYNCHRONIZED;
        sync_state_str = tr("synchronized");
    } else if (state_word == "committing") {
        sync_state = SYNC_STATE_IN_PROGRESS;
        sync_state_str = tr("indexing files");
        // Only the in-progress branches set has_data_transfer; the other states leave it as it
        // was.
        has_data_transfer = false;
        in_progress = true;
    } else if (state_word == "initializing") {
        sync_state = SYNC_STATE_INITIALIZING;
        sync_state_str = tr("sync initializing");
    } else if (state_word == "downloading") {
        sync_state = SYNC_STATE_IN_PROGRESS;
        sync_state_str = tr("downloading");
        has_data_transfer = true;
        in_progress = true;
    } else if (state_word == "uploading") {
        sync_state = SYNC_STATE_IN_PROGRESS;
        sync_state_str = tr("uploading");
        has_data_transfer = true;
        in_progress = true;
    } else if (state_word == "merging") {
        sync_state = SYNC_STATE_IN_PROGRESS;
        sync_state_str = tr("sync merging");
        has_data_transfer = false;
        in_progress = true;
    } else if (state_word == "waiting for sync") {
        sync_state = SYNC_STATE_WAITING;
        sync_state_str = tr("waiting for sync");
    } else if (state_word == "relay not connected") {
        sync_state = SYNC_STATE_WAITING;
        sync_state_str = tr("server not connected");
    } else if (state_word == "relay authenticating") {
        sync_state = SYNC_STATE_WAITING;
        sync_state_str = tr("server authenticating");
    } else if (state_word == "auto sync is turned off") {
        sync_state = SYNC_STATE_AUTO_SYNC_OFF;
        sync_state_str = tr("auto sync is turned off");
    } else if (state_word == "cancel pending") {
        // A pending cancel gets the same state and text as "initializing", so these fields cannot
        // tell the two apart.
        sync_state = SYNC_STATE_INITIALIZING;
        sync_state_str = tr("sync initializing");
    } else if (state_word == "error") {
        sync_state = SYNC_STATE_ERROR;
        // sync_state_str keeps its earlier value here; the text for this state is read through
        // getErrorString.
        sync_error_str =
            error == kNoSyncError ? tr("unknown error") : translateSyncErrorCode(error);
    } else {
        qWarning("unknown sync status: %s\n", state_word.toUtf8().constData());
        sync_state = SYNC_STATE_UNKNOWN;
        sync_state_str = tr("unknown");
    }

    // Runs last so that it can replace what the chain chose: with auto_sync false, "synchronized"
    // and even "error" end as SYNC_STATE_AUTO_SYNC_OFF, while "uploading" stays
    // SYNC_STATE_IN_PROGRESS because in_progress is true.
    if (!in_progress && !auto_sync) {
        sync_state = SYNC_STATE_AUTO_SYNC_OFF;
        sync_state_str = tr("auto sync is turned off");
    }
}
