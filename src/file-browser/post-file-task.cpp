#include "file-browser/post-file-task.h"

#include "server-api/api-client.h"
#include "utils/paths.h"

#include <QBuffer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUuid>

namespace
{

// Uploads may take hours; only a transfer that stalls this long fails.
const int kPostTransferTimeoutMs = 36000000;
const qint64 kMaxReplyBytes = NimbrelApiClient::kMaxJsonReplyBytes;

QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QString("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value.toUtf8());
    return part;
}

// The name as the text of a quoted header parameter: '"' and '\' as
// quoted pairs, so that neither ends the text early.
QString quotedText(QString name)
{
    name.replace('\\', QLatin1String("\\\\"));
    name.replace('"', QLatin1String("\\\""));
    return name;
}

bool breaksHeader(const QString &name)
{
    return name.contains('\r') || name.contains('\n') || name.contains(QChar(0));
}

} // namespace

std::shared_ptr<QFile> openFileForPost(const QString &path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    file->moveToThread(nullptr);
    return file;
}

PostFileTask::PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                           std::shared_ptr<QFile> file, const QString &name,
                           const QString &relative_path, quint64 size)
    : FileServerTask(url, local_path), parent_dir_(parent_dir), file_(std::move(file)), name_(name),
      relative_path_(relative_path), total_size_(size)
{
}

PostFileTask::PostFileTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                           std::shared_ptr<QFile> file, const QString &name, bool use_upload,
                           quint64 total_size, quint64 offset, unsigned int chunk_size)
    : FileServerTask(url, local_path), parent_dir_(parent_dir), file_(std::move(file)), name_(name),
      use_upload_(use_upload), total_size_(total_size), offset_(offset),
      chunk_size_(int(chunk_size))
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

void PostFileTask::prepare()
{
    if (!breaksHeader(name_))
        return;
    setError(FileNetworkTask::LocalFileError, QObject::tr("Invalid characters in file path"));
    finish(false);
}

std::unique_ptr<QBuffer> PostFileTask::readChunk() const
{
    // A map past the end of the file would succeed, and the copy would
    // then die of SIGBUS: a file that shrank since the upload began ends
    // here instead.
    const quint64 end = offset_ + quint64(chunk_size_);
    if (file_->size() < 0 || end > quint64(file_->size()))
        return nullptr;
    uchar *map = file_->map(qint64(offset_), chunk_size_);
    if (!map)
        return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(reinterpret_cast<const char *>(map), chunk_size_);
    file_->unmap(map);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

void PostFileTask::setContentRangeHeader(QNetworkRequest *request) const
{
    request->setRawHeader("Content-Range", QString("bytes %1-%2/%3")
                                               .arg(offset_)
                                               .arg(offset_ + quint64(chunk_size_) - 1)
                                               .arg(total_size_)
                                               .toUtf8());
    request->setRawHeader("Content-Disposition",
                          "attachment; filename=\"" + QUrl::toPercentEncoding(name_) + "\"");
}

void PostFileTask::sendRequest()
{
    std::unique_ptr<QBuffer> chunk;
    QIODevice *body = file_.get();
    if (isChunked()) {
        chunk = readChunk();
        if (!chunk) {
            setError(FileNetworkTask::LocalFileError, "Failed to read file content");
            finish(false);
            return;
        }
        body = chunk.get();
    } else {
        // A redirect sends the whole body again, from the file's start.
        file_->seek(0);
    }
    const QByteArray boundary = ("_.Nimbrel._" + QUuid::createUuid().toString()).toUtf8();
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    multipart->setBoundary(boundary);
    if (use_upload_)
        multipart->append(textPart("parent_dir", parent_dir_));
    else
        multipart->append(textPart("target_file", pathJoin(parent_dir_, name_)));
    if (!relative_path_.isEmpty())
        multipart->append(textPart("relative_path", relative_path_));
    QHttpPart file_part;
    file_part.setRawHeader(
        "Content-Disposition",
        QString("form-data; name=\"file\"; filename=\"%1\"").arg(quotedText(name_)).toUtf8());
    file_part.setRawHeader("Content-Type", "application/octet-stream");
    file_part.setBodyDevice(body);
    multipart->append(file_part);

    QNetworkRequest request(url());
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    if (isChunked())
        setContentRangeHeader(&request);
    request.setTransferTimeout(kPostTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = getQNAM()->post(request, multipart.get());
    // The previous body and chunk (of a redirected request) are released
    // only now: their reply has ended.
    multipart_ = std::move(multipart);
    chunk_ = std::move(chunk);
    watchReply(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, &FileServerTask::progressUpdate);
    // The answer is an object id: it is held only up to the cap of a REST
    // answer (the reply's buffer bounds what Qt reads ahead).
    reply->setReadBufferSize(2 * kMaxReplyBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &PostFileTask::checkReplySize);
    connect(reply, &QNetworkReply::readyRead, this, &PostFileTask::checkReplySize);
}

void PostFileTask::checkReplySize()
{
    QNetworkReply *r = reply();
    if (!r || hasEnded() || isCanceled())
        return;
    const QVariant announced = r->header(QNetworkRequest::ContentLengthHeader);
    if ((!announced.isValid() || announced.toLongLong() <= kMaxReplyBytes) &&
        r->bytesAvailable() <= kMaxReplyBytes)
        return;
    qWarning("[file server task] the answer to the post of %s is larger than %lld bytes\n",
             qUtf8Printable(name_), static_cast<long long>(kMaxReplyBytes));
    setHttpError(500);
    finish(false);
    // The end of the aborted reply finds the task ended.
    r->abort();
}

void PostFileTask::onHttpRequestFinished()
{
    if (isCanceled())
        return;
    checkReplySize();
    if (hasEnded())
        return;
    const QByteArray body = reply()->readAll();
    if (isCutShort(body.size())) {
        failCutShort();
        return;
    }
    oid_ = QString::fromUtf8(body);
    finish(true);
}
