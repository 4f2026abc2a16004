#include "file-browser/post-file-task.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUuid>

namespace
{

// Uploads may take hours; only a transfer that stalls this long fails.
const int kPostTransferTimeoutMs = 36000000;

QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QString("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

PostFileTask::PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                           QFile *file, const QString &name, const QString &relative_path,
                           quint64 size)
    : FileServerTask(url, local_path), parent_dir_(parent_dir), file_(file), name_(name),
      relative_path_(relative_path), total_size_(size)
{
}

// The reply streams from the multipart body, so it goes first (the base's
// destructor would abort it only after the body and the file are gone).
PostFileTask::~PostFileTask()
{
    if (QNetworkReply *r = reply()) {
        r->disconnect(this);
        r->abort();
    }
}

void PostFileTask::sendRequest()
{
    // A redirect sends the whole body again, from the file's start.
    file_->seek(0);
    const QByteArray boundary = ("_.Nimbrel._" + QUuid::createUuid().toString()).toUtf8();
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    multipart->setBoundary(boundary);
    multipart->append(textPart("parent_dir", parent_dir_));
    if (!relative_path_.isEmpty())
        multipart->append(textPart("relative_path", relative_path_));
    QHttpPart file_part;
    file_part.setRawHeader(
        "Content-Disposition",
        QString("form-data; name=\"file\"; filename=\"%1\"").arg(name_).toUtf8());
    file_part.setRawHeader("Content-Type", "application/octet-stream");
    file_part.setBodyDevice(file_.get());
    multipart->append(file_part);

    QNetworkRequest request(url());
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.setTransferTimeout(kPostTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = getQNAM()->post(request, multipart.get());
    // The previous body (of a redirected request) is released only now:
    // its reply is gone.
    multipart_ = std::move(multipart);
    watchReply(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, &FileServerTask::progressUpdate);
}

void PostFileTask::onHttpRequestFinished()
{
    if (isCanceled())
        return;
    oid_ = QString::fromUtf8(reply()->readAll());
    finish(true);
}
