// The upload of one whole local file to an upload link: one
// multipart/form-data POST. Created, started, read and released on one
// thread like every FileServerTask; the log upload runs it on the GUI
// thread.
#pragma once

#include "file-browser/file-server-task.h"

#include <QString>

#include <memory>

class QFile;
class QHttpMultiPart;

// The body is "parent_dir", "relative_path" (only when not empty) and the
// part "file" named `name`, streamed from `file`; the server's answer, the
// stored file's object id, becomes oid(). The task takes `file` (open for
// reading) and frees it with itself, so the file outlives every request
// that streams it.
class PostFileTask : public FileServerTask
{
    Q_OBJECT
public:
    PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path, QFile *file,
                 const QString &name, const QString &relative_path, quint64 size);
    ~PostFileTask() override;

protected:
    void prepare() override {}
    void sendRequest() override;
    void onHttpRequestFinished() override;

private:
    QString parent_dir_;
    std::unique_ptr<QFile> file_;
    QString name_;
    QString relative_path_;
    quint64 total_size_;
    std::unique_ptr<QHttpMultiPart> multipart_;
};
