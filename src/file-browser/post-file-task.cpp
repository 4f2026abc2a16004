#include "file-browser/post-file-task.h"

#include "server-api/api-client.h"
#include "utils/paths.h"

#include "file-browser/multipart-body.h"
#include "socket-low-delay.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUuid>

#include <memory>

namespace
{

// Uploads may take hours; only a transfer that stalls this long fails.
const int kPostTransferTimeoutMs = 36000000;
const qint64 kMaxReplyBytes = NimbrelApiClient::kMaxJsonReplyBytes;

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

bool PostFileTask::fileReaches(quint64 end) const
{
    return file_->size() >= 0 && end <= quint64(file_->size());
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
    // The range is checked before anything is sent: a file that shrank
    // since the upload began cannot fill the chunk. One that shrinks while
    // the body is read ends the request as a network failure.
    qint64 offset = 0;
    qint64 length = file_->size();
    if (isChunked()) {
        offset = qint64(offset_);
        length = chunk_size_;
        if (!fileReaches(offset_ + quint64(chunk_size_))) {
            setError(FileNetworkTask::LocalFileError, "Failed to read file content");
            finish(false);
            return;
        }
    }
    const QByteArray boundary = ("_.Nimbrel._" + QUuid::createUuid().toString()).toUtf8();
    auto body = std::make_unique<MultipartBody>(boundary);
    if (use_upload_)
        body->addTextPart("parent_dir", parent_dir_);
    else
        body->addTextPart("target_file", pathJoin(parent_dir_, name_));
    if (!relative_path_.isEmpty())
        body->addTextPart("relative_path", relative_path_);
    body->setFilePart(
        {"Content-Disposition: " +
             QString("form-data; name=\"file\"; filename=\"%1\"").arg(quotedText(name_)).toUtf8(),
         "Content-Type: application/octet-stream"},
        file_.get(), offset, std::max<qint64>(length, 0));
    // The network stack writes a body in pieces of 16 KiB and lets no
    // caller set its connections' options. The small-segment rule (on by
    // default) gathers those pieces into full segments, so the server takes
    // in a chunk in a few large packets; but with it on, the body's last
    // piece waits for the server's delayed acknowledgement of the ones
    // before (tens of ms, once per chunk of a resumable upload). So the
    // rule is off for the post's own connection from right before its last
    // piece is handed over (which also sends what the rule holds) until the
    // reply ends. The switch is made before the post, so that it sees the
    // request's head go out. A body in one piece tells too little for the
    // switch to know the post's connection from the counts alone: it then
    // reads the list of the process's descriptors.
    const int port = url().port(url().scheme() == QLatin1String("https") ? 443 : 80);
    auto low_delay = std::make_shared<NimbLowDelaySwitch>(url().host().toStdString(), port);
    body->setLastPieceHandler([low_delay](qint64 offset) { low_delay->switchOn(offset); });
    body->open(QIODevice::ReadOnly);

    QNetworkRequest request(url());
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    if (isChunked())
        setContentRangeHeader(&request);
    // The header a post of a QHttpMultiPart carries: the request stays as it
    // was.
    request.setRawHeader("MIME-Version", "1.0");
    request.setTransferTimeout(kPostTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = getQNAM()->post(request, body.get());
    // Set back before the task's end is handled: the owner may send its
    // next request on the same connection at once. Until then the other
    // posts' switches know this one is under way.
    connect(reply, &QNetworkReply::finished, this, [low_delay] { low_delay->restore(); });
    // The previous body (of a redirected request) is released only now:
    // its reply has ended.
    body_ = std::move(body);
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
