// One multipart/form-data POST to an upload or update link of the file
// server: a whole local file, or one chunk of it with range headers.
// Created, started, read and released on one thread like every
// FileServerTask: the log upload runs it on the GUI thread, the reliable
// upload on the file-transfer worker thread.
#pragma once

#include "file-browser/file-server-task.h"

#include <QString>

#include <memory>

class MultipartBody;
class QFile;

// `path` opened read-only for posts; null when it cannot be opened. The
// file belongs to no thread, so that whichever of its owners lets it go
// last (a post ends on the worker thread, its creator on the GUI thread)
// may free it.
std::shared_ptr<QFile> openFileForPost(const QString &path);

// The body: "parent_dir" (upload) or "target_file" = parent dir joined with
// the name (update); "relative_path" when not empty; the part "file" named
// `name`. The file's bytes (all of them, or the chunk) are read from
// `file` while the body is sent. The server's answer (an upload's new
// object id) becomes oid(). The task shares `file` (open for reading) with
// whoever made it, so the file outlives every request that reads it.
class PostFileTask : public FileServerTask
{
    Q_OBJECT
public:
    // The whole file, uploaded into `parent_dir` below `relative_path`.
    PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                 std::shared_ptr<QFile> file, const QString &name, const QString &relative_path,
                 quint64 size);
    // An upload into `parent_dir` (use_upload) or an update of parent dir +
    // name; the chunk of `chunk_size` bytes at `offset` (0: the whole
    // file), whose range names `total_size` as the size of the file.
    PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                 std::shared_ptr<QFile> file, const QString &name, bool use_upload,
                 quint64 total_size, quint64 offset, unsigned int chunk_size);
    ~PostFileTask() override;

protected:
    // Refuses a name that a quoted header cannot carry (CR, LF, NUL):
    // LocalFileError, and nothing is sent.
    void prepare() override;
    void sendRequest() override;
    void onHttpRequestFinished() override;

private Q_SLOTS:
    // Ends the task (RequestError, 500) once the answer is announced or
    // found larger than a REST answer may be.
    void checkReplySize();

private:
    bool isChunked() const { return chunk_size_ > 0; }
    // Whether the file holds at least `end` bytes.
    bool fileReaches(quint64 end) const;
    void setContentRangeHeader(QNetworkRequest *request) const;

    QString parent_dir_;
    std::shared_ptr<QFile> file_;
    QString name_;
    bool use_upload_ = true;
    QString relative_path_;
    quint64 total_size_;
    quint64 offset_ = 0;
    int chunk_size_ = -1;
    // The body of the running request.
    std::unique_ptr<MultipartBody> body_;
};
