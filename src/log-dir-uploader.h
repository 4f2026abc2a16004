// The upload of the client's log files: pack the logs folder on a pool
// thread, ask the upload-link page for an upload address, post the archive
// there, with a progress dialog that can cancel every step. GUI thread
// only. The tray makes an uploader with new (no parent) and calls start();
// the uploader deletes itself (deleteLater) at its end, right before it
// emits finished(), whatever the end was.
//
// DESIGN: compressing -> asking for the link -> uploading -> ended; the
// dialog's cancel ends it from any step. After success or cancel the
// archive is removed; after a failure it stays beside the logs folder for
// the user to send by other means. A step that reports after a cancel
// finds the dialog gone and stops.
//
// The archive is zipped with QuaZip beside the logs folder ("/" in the user
// name replaced); the upload address comes from NIMBREL_LOG_UPLOAD_LINK or the
// build's AMBERSTRAND_LOG_UPLOAD_LINK (a CMake cache setting whose default
// names the unresolvable host "log-upload.invalid"); the archive is posted from
// the GUI thread. An archive finished after a cancel is removed; an archive
// gone before the upload ends it with the failure box.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ApiError;
class GetUploadFileLinkRequest;
class LogUploadProgressDialog;
class PostFileTask;

// The page that hands out the upload address: NIMBREL_LOG_UPLOAD_LINK when
// set and not empty, else the address this build was configured with.
QString logUploadLinkPage();

class LogDirUploader : public QObject
{
    Q_OBJECT
public:
    LogDirUploader() = default;
    ~LogDirUploader() override;

    // The dialog this uploader drives, null once it forgot it.
    LogUploadProgressDialog *dialog() const { return dialog_; }
    const QString &archivePath() const { return archive_path_; }

public Q_SLOTS:
    virtual void start();

Q_SIGNALS:
    void finished();

private Q_SLOTS:
    void onCompressFinished(bool ok, const QString &archive_path);
    void onGetUploadLinkSuccess(const QString &upload_link);
    void onGetUploadLinkFailed(const ApiError &error);
    void onProgressUpdate(qint64 done, qint64 total);
    void onUploadLogDirFinished(bool success);
    void onCanceled();

private:
    void removeArchive();
    void end();

    QString archive_path_;
    PostFileTask *task_ = nullptr;
    GetUploadFileLinkRequest *link_request_ = nullptr;
    QPointer<LogUploadProgressDialog> dialog_;
    bool ended_ = false;
};
