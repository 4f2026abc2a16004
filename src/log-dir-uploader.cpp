/*
 * Runs the upload as a chain of asynchronous steps: start() queues the compressor, its result
 * triggers the link request, the link starts a PostFileTask, and the end of the post brings up a
 * message box. Each slot either starts the next step or calls end(), whose work is done once,
 * guarded by ended_. archive_path_ is filled by the first result and used by the later steps and
 * the clean-up; a null dialog_ tells the link step that the upload is no longer wanted.
 */
#include "log-dir-uploader.h"

#include "account-manager.h"
#include "configurator.h"
#include "dialogs/log-upload-progress-dialog.h"
#include "file-browser/post-file-task.h"
#include "log-dir-compressor.h"
#include "nimbrel-applet.h"
#include "paths.h"
#include "server-api/address-requests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>

QString logUploadLinkPage()
{
    const QString link = qEnvironmentVariable("NIMBREL_LOG_UPLOAD_LINK");
    return link.isEmpty() ? QStringLiteral(AMBERSTRAND_LOG_UPLOAD_LINK) : link;
}

LogDirUploader::~LogDirUploader()
{
    // Released through the event loop, so that an object still delivering a signal is not
    // destroyed in the middle of it.
    if (task_)
        task_->deleteLater();
    if (link_request_)
        link_request_->deleteLater();
}

void LogDirUploader::start()
{
    dialog_ = new LogUploadProgressDialog;
    connect(dialog_, &QProgressDialog::canceled, this, &LogDirUploader::onCanceled);

    // The compressor appends to this path: /data/logs becomes /data/logs-(time)-ann.zip, which
    // lies beside the folder and so outside what is being packed.
    const QString logs_dir =
        QDir(QDir(nimbApplet->configurator()->dovelDir()).absoluteFilePath("logs")).absolutePath();
    auto *compressor =
        new LogDirCompressor(logs_dir, nimbApplet->accountManager()->currentAccount().username);
    // The archive may be finished after the user cancelled, when this
    // uploader is already gone: it is removed then, as a cancel removes it.
    QPointer<LogDirUploader> self(this);
    // The receiver is the application and not this uploader: a connection to the uploader would
    // vanish with it, and a late archive would stay on disk.
    connect(
        compressor, &LogDirCompressor::compressFinished, QCoreApplication::instance(),
        [self](bool ok, const QString &path) {
            // ended_ is tested too, because after end() the object lives on until the event loop
            // deletes it.
            if (self && !self->ended_)
                self->onCompressFinished(ok, path);
            else if (ok)
                QFile::remove(path);
        },
        Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(compressor);
}

void LogDirUploader::onCompressFinished(bool ok, const QString &archive_path)
{
    // Empty after a failure, which makes removeArchive() do nothing.
    archive_path_ = archive_path;
    if (!ok) {
        nimbApplet->warningBox(tr("Upload log files failed"));
        end();
        return;
    }
    link_request_ = new GetUploadFileLinkRequest(logUploadLinkPage());
    connect(link_request_, &GetUploadFileLinkRequest::success, this,
            &LogDirUploader::onGetUploadLinkSuccess);
    connect(link_request_, &GetUploadFileLinkRequest::failed, this,
            &LogDirUploader::onGetUploadLinkFailed);
    link_request_->send();
}

void LogDirUploader::onGetUploadLinkFailed(const ApiError &)
{
    qWarning("Get upload link failed.");
    nimbApplet->warningBox(tr("Upload log files failed"));
    end();
}

void LogDirUploader::onGetUploadLinkSuccess(const QString &upload_link)
{
    if (!dialog_) {
        // Cancelled (which ended the uploader already), or the dialog went
        // some other way: either way nothing is uploaded, and the end is
        // reported once.
        removeArchive();
        end();
        return;
    }
    dialog_->setWindowTitle(tr("Upload log files"));
    const QByteArray path = archive_path_.toUtf8();
    // Shared with the post, which streams it until its request has ended.
    const std::shared_ptr<QFile> file =
        QFile::exists(archive_path_) ? openFileForPost(archive_path_) : nullptr;
    // The second look at the file only chooses the log line; both cases end the same way.
    if (!file) {
        if (!QFile::exists(archive_path_))
            qWarning("Upload %s failed. File does not exist.", path.constData());
        else
            qWarning("Upload %s failed. Couldn't open file.", path.constData());
        // Nothing is left to upload: say so and end, as when no link came,
        // instead of leaving a dialog that waits for nothing.
        nimbApplet->warningBox(tr("Upload log files failed"));
        end();
        return;
    }
    task_ = new PostFileTask(QUrl(upload_link), "/", archive_path_, file,
                             getBaseName(archive_path_), QString(), quint64(file->size()));
    // Both slots use task_ without a null check, which holds because only this task is connected
    // to them.
    connect(task_, &PostFileTask::finished, this, &LogDirUploader::onUploadLogDirFinished);
    connect(task_, &PostFileTask::progressUpdate, this, &LogDirUploader::onProgressUpdate);
    task_->start();
}

void LogDirUploader::onProgressUpdate(qint64 done, qint64 total)
{
    // A total of 0 gives no share to show, and a cancelled post must not move the dialog any more.
    if (total != 0 && !task_->isCanceled() && dialog_)
        dialog_->updateData(done, total);
}

void LogDirUploader::onUploadLogDirFinished(bool success)
{
    // onCanceled() has already removed the archive and ended the upload, so a cancelled post
    // reports nothing further.
    if (task_->isCanceled())
        return;
    // Once its value reached the maximum the dialog goes by itself.
    dialog_ = nullptr;
    if (success) {
        removeArchive();
        nimbApplet->messageBox(tr("Successfully uploaded log files"));
    } else {
        QString reason;
        // Three HTTP codes have a text of their own; any other failure shows the task's own error
        // text.
        switch (task_->httpErrorCode()) {
        case 401:
            reason = tr("Authorization expired");
            break;
        case 404:
            reason = tr("Library/Folder not found.");
            break;
        case 403:
            reason = tr("Permission Error!");
            break;
        default:
            reason = task_->errorString();
            break;
        }
        nimbApplet->warningBox(tr("Upload log files failed :%1").arg(reason));
    }
    end();
}

void LogDirUploader::onCanceled()
{
    // Cancelled first, so that a finish the task reports from here on is recognised by
    // isCanceled().
    if (task_)
        task_->cancel();
    // Forgotten before end(), which would otherwise call accept() on a dialog the user has just
    // cancelled.
    dialog_ = nullptr;
    // While the archive is still being packed its path is empty and nothing happens here; the
    // handler set up in start() removes the file later.
    removeArchive();
    end();
}

void LogDirUploader::removeArchive()
{
    if (!archive_path_.isEmpty() && QFile::exists(archive_path_))
        QFile::remove(archive_path_);
}

void LogDirUploader::end()
{
    if (ended_)
        return;
    // Set before accept() and finished(), so that whatever they trigger returns at once if it
    // comes back to end().
    ended_ = true;
    // Only schedules the deletion: the members stay valid for the rest of this function.
    deleteLater();
    if (dialog_) {
        dialog_->accept();
        dialog_ = nullptr;
    }
    Q_EMIT finished();
}
