/*
 * Turns a clone task record into a value, its display texts and answers on what may be done with
 * it. fromGObject copies the basic fields; translateStateInfo then derives state_str or error_str
 * from them, and for a fetch also from rt_state and the object or block counts, which fromGObject
 * does not fill. The three predicates read only the raw state, so they need no translation first.
 */
#include "clone-task.h"

#include "record-props.h"
#include "sync-error-text.h"
#include "transfer-percent.h"

CloneTask CloneTask::fromGObject(GObject *record)
{
    CloneTask task;
    task.state = recordString(record, "state");
    task.error = recordInt(record, "error");
    task.repo_id = recordString(record, "repo_id");
    task.repo_name = recordString(record, "repo_name");
    task.worktree = recordString(record, "worktree");
    return task;
}

QString CloneTask::calcProgress(qint64 done, qint64 total)
{
    if (total == 0)
        return QString();
    return QString("%1%").arg(transferPercent(done, total));
}

// An unlisted state, or a fetch whose rt_state is neither "fs" nor "data", keeps the earlier
// state_str.
void CloneTask::translateStateInfo()
{
    if (state == "init") {
        state_str = tr("initializing...");
    } else if (state == "check server") {
        state_str = tr("checking server info...");
    } else if (state == "fetch") {
        if (rt_state == "fs") {
            state_str = tr("Downloading file list...");
            if (fs_objects_total != 0)
                state_str += calcProgress(fs_objects_done, fs_objects_total);
        } else if (rt_state == "data") {
            state_str = tr("Downloading files...");
            if (block_total != 0)
                state_str += calcProgress(block_done, block_total);
        }
    } else if (state == "done") {
        state_str = tr("Done");
    } else if (state == "canceling") {
        state_str = tr("Canceling");
    } else if (state == "canceled") {
        state_str = tr("Canceled");
    } else if (state == "error") {
        // state_str stays as it was here; only error_str tells of the failure.
        error_str = translateSyncErrorCode(error);
    } else if (state == "connect") {
        state_str = tr("connecting server...");
    } else if (state == "index") {
        state_str = tr("indexing files...");
    } else if (state == "checkout") {
        state_str = tr("Creating folder...");
    } else if (state == "merge") {
        state_str = tr("Merge file changes...");
    }

    // Drops the text of an earlier error once the task has left that state.
    if (state != "error")
        error_str.clear();
}

bool CloneTask::isCancelable() const
{
    // A failed task is cancelable but not removable; "checkout" and "merge" are neither.
    return state == "init" || state == "connect" || state == "index" || state == "fetch" ||
           state == "error";
}

bool CloneTask::isRemovable() const
{
    return state == "done" || state == "canceled";
}

bool CloneTask::isDisplayable() const
{
    return state != "canceled" && state != "done";
}
