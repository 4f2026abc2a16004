// A library being downloaded or merged into a folder, with its progress
// text: plain value type built by the RPC client; any thread.
#pragma once

#include <QCoreApplication>
#include <QString>

typedef struct _GObject GObject;

class CloneTask
{
    Q_DECLARE_TR_FUNCTIONS(CloneTask)
public:
    // "state", "error", "repo_id", "repo_name" and "worktree" of a
    // NimbrelCloneTask record (borrowed); everything else empty or 0.
    static CloneTask fromGObject(GObject *record);

    // "N%" with transferPercent(done, total), or a null string when total
    // is 0.
    static QString calcProgress(qint64 done, qint64 total);

    // Sets state_str (and error_str for state "error") from the state and
    // the download counters; error_str is emptied in every other state.
    void translateStateInfo();

    bool isCancelable() const;
    bool isRemovable() const;
    bool isDisplayable() const;

    QString repo_id;
    QString repo_name;
    QString worktree;
    QString state;
    // Transfer phase of a task in state "fetch": "fs" or "data".
    QString rt_state;
    QString error_str;
    // Sync error id.
    int error = 0;
    QString state_str;
    // Filled for tasks in state "fetch": blocks in phase "data", objects in
    // phase "fs".
    qint64 block_done = 0;
    qint64 block_total = 0;
    int fs_objects_done = 0;
    int fs_objects_total = 0;
};
