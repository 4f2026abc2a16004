// What the transfer task and progress dialog tests share: the test server
// with one account and its libraries, the client's folders of one test case
// (the temporary downloads need the data folder), and a record of
// everything one transfer task reported.
#pragma once

#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "configurator.h"
#include "file-browser/file-server-task.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPair>
#include <QPointer>

#include <memory>

const QString kAlice = "alice@example.com";

// Everything one task reported, and whether it went. The connections go
// with the record.
struct TransferRecord {
    std::shared_ptr<QObject> context = std::make_shared<QObject>();
    int finished = 0;
    bool success = false;
    FileNetworkTask::TaskError error = FileNetworkTask::NoError;
    int code = 0;
    QString text;
    QString oid;
    QString file_id;
    QStringList names;
    // oneFileFailed, as "name:single" or "name:list".
    QStringList questions;
    QList<int> retries;
    QList<QPair<qint64, qint64>> progress;
    bool gone = false;
};

// Records the reports of `task` into `out`; `on_question` answers
// oneFileFailed of an upload.
inline void recordTransfer(FileNetworkTask *task, TransferRecord *out,
                           const std::function<void(const QString &, bool)> &on_question = {})
{
    QObject *context = out->context.get();
    QObject::connect(task, &FileNetworkTask::finished, context, [out, task](bool success) {
        ++out->finished;
        out->success = success;
        out->error = task->error();
        out->code = task->httpErrorCode();
        out->text = task->errorString();
        out->oid = task->oid();
        if (auto *download = qobject_cast<FileDownloadTask *>(task))
            out->file_id = download->fileId();
    });
    QObject::connect(task, &FileNetworkTask::retried, context,
                     [out](int count) { out->retries << count; });
    QObject::connect(task, &FileNetworkTask::nameUpdate, context,
                     [out](const QString &name) { out->names << name; });
    QObject::connect(task, &FileNetworkTask::progressUpdate, context,
                     [out](qint64 done, qint64 total) { out->progress << qMakePair(done, total); });
    QObject::connect(task, &QObject::destroyed, context, [out] { out->gone = true; });
    if (auto *upload = qobject_cast<FileUploadTask *>(task)) {
        QObject::connect(upload, &FileUploadTask::oneFileFailed, context,
                         [out, on_question](const QString &name, bool single) {
                             out->questions << name + (single ? ":single" : ":list");
                             if (on_question)
                                 on_question(name, single);
                         });
    }
}

// The server of a whole test program: the account and a plain library
// with "a.txt" (300,000 bytes) and "docs/b.txt".
class TransferServer
{
public:
    TransferServer()
    {
        FileServerTask::setRetryDelay(10);
        server.control("POST", "/accounts", compact({{"email", kAlice}}));
        account = Account(server.url("/"), kAlice, server.newToken(kAlice));
        lib = newLibrary("l");
        QByteArray data;
        for (int i = 0; i < 300000; ++i)
            data.append(char('a' + i % 23));
        content = data;
        server.control(
            "POST", "/repos/" + lib + "/commit-tree",
            compact({{"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"a.txt"}},
                                                        {"content", QString(data)}},
                                            QJsonObject{{"path", QJsonArray{"docs", "b.txt"}},
                                                        {"content", "old"}}}}}));
    }

    QString newLibrary(const QString &name, const QString &password = QString())
    {
        QJsonObject body{{"owner", kAlice}, {"name", name}};
        if (!password.isEmpty())
            body["password"] = password;
        return server.controlObject("POST", "/repos", compact(body)).value("repo_id").toString();
    }
    // The head tree's files of `repo_id`, by path.
    QJsonObject files(const QString &repo_id)
    {
        return server.controlObject("GET", "/repos/" + repo_id + "/tree").value("files").toObject();
    }
    QJsonArray dirs(const QString &repo_id)
    {
        return server.controlObject("GET", "/repos/" + repo_id + "/tree").value("dirs").toArray();
    }
    QByteArray read(const QString &repo_id, const QString &path)
    {
        return server.control("POST", "/repos/" + repo_id + "/read-file",
                              compact({{"path", path}}));
    }
    int count(const char *endpoint)
    {
        return server.counters().value("endpoints").toObject().value(endpoint).toInt();
    }
    // The logged requests of `endpoint`, oldest first.
    QList<QJsonObject> requestsOf(const QString &endpoint)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : server.requests())
            if (v.toObject().value("endpoint").toString() == endpoint)
                out << v.toObject();
        return out;
    }

    RestTestServer server;
    Account account;
    QString lib;
    QByteArray content;
};

// The client's side of one test case: a home, its folders and the answer
// hook. Build it first in a test case.
struct TransferGround {
    TransferGround() { applet->configurator()->checkInit(); }
    QString tmpDir() const
    {
        return QDir(applet.applet.configurator()->nimbrelDir()).filePath("fcachetmp");
    }

    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
};

// Waits until `out` saw its task's end.
inline bool ends(const TransferRecord &out)
{
    return waitUntil([&out] { return out.finished > 0; }, kReplyLimitMs);
}
