// What the file-server task tests share: a record of everything one server
// task reported, read on the GUI thread (a task on the worker thread reports
// through queued calls and is read only after finished arrived), and a
// download that holds its thread at a chosen point.
#pragma once

#include "file-browser/file-server-task.h"
#include "file-browser/get-file-task.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSemaphore>
#include <QString>
#include <QStringList>

#include <functional>

struct TaskOutcome {
    bool ended = false;
    bool success = false;
    FileNetworkTask::TaskError error = FileNetworkTask::NoError;
    int code = 0;
    QString text;
    QString oid;
    QString failed_path;
    // oneFileFailed, as "name:single" or "name:list".
    QStringList questions;
    QList<int> retries;
    QStringList names;
    QList<QPair<qint64, qint64>> progress;
};

// Records the reports of `task` into `out` through connections held by
// `context` (a GUI-thread object that outlives the task's reports);
// `on_question` answers oneFileFailed (without it the task waits).
inline void recordTask(FileServerTask *task, TaskOutcome *out, QObject *context,
                       const std::function<void(const QString &, bool)> &on_question = {})
{
    QObject::connect(task, &FileServerTask::finished, context, [out, task](bool success) {
        out->ended = true;
        out->success = success;
        out->error = task->error();
        out->code = task->httpErrorCode();
        out->text = task->errorString();
        out->oid = task->oid();
        out->failed_path = task->failedPath();
    });
    QObject::connect(task, &FileServerTask::oneFileFailed, context,
                     [out, on_question](const QString &name, bool single) {
                         out->questions << name + (single ? ":single" : ":list");
                         if (on_question)
                             on_question(name, single);
                     });
    QObject::connect(task, &FileServerTask::retried, context,
                     [out](int count) { out->retries << count; });
    QObject::connect(task, &FileServerTask::nameUpdate, context,
                     [out](const QString &name) { out->names << name; });
    QObject::connect(task, &FileServerTask::progressUpdate, context,
                     [out](qint64 done, qint64 total) { out->progress << qMakePair(done, total); });
}

// Where a held download's thread stands: at its stop (reached), let go (go),
// past the step after the stop (done).
struct Gate {
    QSemaphore reached, go, done;
};

// A download that stops its thread (the file-transfer worker thread) once
// until the test lets it go: right after its request went out (kSent; the
// thread takes nothing of the body meanwhile), or once the whole reply has
// come, before the file goes in place (kEnd; done once it was put there).
class HeldGetFileTask : public GetFileTask
{
public:
    enum Stop { kSent, kEnd };
    HeldGetFileTask(const QUrl &url, const QString &local_path, Gate *gate, Stop stop)
        : GetFileTask(url, local_path), gate_(gate), stop_(stop)
    {
    }

protected:
    void sendRequest() override
    {
        GetFileTask::sendRequest();
        if (stop_ == kSent)
            hold();
    }
    void onHttpRequestFinished() override
    {
        if (stop_ == kEnd)
            hold();
        GetFileTask::onHttpRequestFinished();
        if (stop_ == kEnd)
            gate_->done.release();
    }

private:
    void hold()
    {
        if (held_)
            return;
        held_ = true;
        gate_->reached.release();
        gate_->go.acquire();
    }

    Gate *gate_;
    Stop stop_;
    bool held_ = false;
};
