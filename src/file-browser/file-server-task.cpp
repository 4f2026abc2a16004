#include "file-browser/file-server-task.h"

#include "certs-manager.h"
#include "network-manager.h"
#include "nimbrel-applet.h"
#include "server-api/network-status-detector.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace
{

const int kManagerTransferTimeoutMs = 30000;
// Redirection targets a task follows in its life.
const int kMaxRedirects = 4;
// Retries a task schedules in its life.
const int kMaxRetries = 3;
std::atomic<int> g_retry_delay_ms{10000};

// The shared managers, one per thread that ran a task, and the generation
// that resetQNAM raises. Made on first use and never freed, so a task may
// ask for its manager at any time of the process's life.
struct QNAMHolder {
    QMutex mutex;
    QHash<QThread *, QNetworkAccessManager *> managers;
    QHash<QThread *, quint64> made_in;
    quint64 generation = 0;
};

QNAMHolder &holder()
{
    static auto *h = new QNAMHolder;
    return *h;
}

QByteArray urlText(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo).toUtf8();
}

bool isWebUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

FileServerTask::FileServerTask(const QUrl &url, const QString &local_path)
    : url_(url), local_path_(local_path)
{
}

FileServerTask::~FileServerTask()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void FileServerTask::setRetryDelay(int ms)
{
    g_retry_delay_ms = ms;
}

void FileServerTask::resetQNAM()
{
    QNAMHolder &h = holder();
    QMutexLocker lock(&h.mutex);
    ++h.generation;
}

QNetworkAccessManager *FileServerTask::getQNAM()
{
    QNAMHolder &h = holder();
    QThread *thread = QThread::currentThread();
    QNetworkAccessManager *old = nullptr;
    QNetworkAccessManager *manager = nullptr;
    bool made = false;
    {
        QMutexLocker lock(&h.mutex);
        manager = h.managers.value(thread);
        if (!manager || h.made_in.value(thread) != h.generation) {
            old = manager;
            manager = new QNetworkAccessManager;
            manager->setTransferTimeout(kManagerTransferTimeoutMs);
            manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
            h.managers.insert(thread, manager);
            h.made_in.insert(thread, h.generation);
            made = true;
        }
    }
    if (old)
        old->deleteLater();
    if (made) {
        NetworkManager::instance()->addWatch(manager);
        // A manager of a worker thread goes with its thread.
        connect(thread, &QThread::finished, manager, &QObject::deleteLater);
        connect(manager, &QObject::destroyed, manager, [thread, manager] {
            QNAMHolder &h = holder();
            QMutexLocker lock(&h.mutex);
            if (h.managers.value(thread) == manager) {
                h.managers.remove(thread);
                h.made_in.remove(thread);
            }
        });
    }
    if (manager_ != manager) {
        if (manager_)
            disconnect(manager_, &QObject::destroyed, this, &FileServerTask::doAbort);
        manager_ = manager;
        connect(manager, &QObject::destroyed, this, &FileServerTask::doAbort);
    }
    return manager;
}

void FileServerTask::start()
{
    if (!isWebUrl(url_)) {
        refuse("refused link", url_);
        return;
    }
    prepareAndSend();
}

void FileServerTask::prepareAndSend()
{
    prepare();
    if (!ended_)
        sendRequest();
}

bool FileServerTask::markCanceled()
{
    int stage = kRunning;
    stage_.compare_exchange_strong(stage, kCanceled);
    return stage != kClaimed;
}

bool FileServerTask::claimResult()
{
    int stage = kRunning;
    return stage_.compare_exchange_strong(stage, kClaimed);
}

void FileServerTask::cancel()
{
    if (!markCanceled())
        return;
    // The abort ends in httpRequestFinished, which reports the cancellation.
    if (reply_ && reply_->isRunning())
        reply_->abort();
}

void FileServerTask::continueWithFailedFile(bool, const QString &) {}

bool FileServerTask::maybeRetry()
{
    if (isCanceled() || !retryEnabled() || retry_count_ >= kMaxRetries)
        return false;
    ++retry_count_;
    qDebug("[file server task] schedule file server task retry for the %d time\n", retry_count_);
    QTimer::singleShot(g_retry_delay_ms.load(), this, &FileServerTask::retry);
    return true;
}

void FileServerTask::retry()
{
    if (isCanceled()) {
        qWarning("[file server task] stop retrying because task is cancelled\n");
        return;
    }
    qDebug("[file server task] now retry the file server task for the %d time\n", retry_count_);
    Q_EMIT retried(retry_count_);
    prepareAndSend();
}

void FileServerTask::watchReply(QNetworkReply *reply)
{
    reply_ = reply;
    in_flight_ = true;
    connect(reply, &QNetworkReply::sslErrors, this, &FileServerTask::onSslErrors);
    connect(reply, &QNetworkReply::finished, this, &FileServerTask::httpRequestFinished);
}

void FileServerTask::releaseReply()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->deleteLater();
    }
    reply_ = nullptr;
    in_flight_ = false;
}

void FileServerTask::setError(FileNetworkTask::TaskError error, const QString &text)
{
    qWarning("[file server task] error: %s\n", text.toUtf8().constData());
    error_ = error;
    error_string_ = text;
}

void FileServerTask::setHttpError(int code)
{
    error_ = FileNetworkTask::RequestError;
    http_error_code_ = code;
    switch (code) {
    case 442:
        error_string_ = QObject::tr("The uploaded file exceeds the size limit");
        break;
    case 443:
    case 520:
        error_string_ = QObject::tr("The storage quota has been used up");
        break;
    case 500:
        error_string_ = QObject::tr("Internal Server Error");
        break;
    default:
        break;
    }
}

void FileServerTask::takeError(const FileServerTask &other)
{
    error_ = other.error_;
    error_string_ = other.error_string_;
    http_error_code_ = other.http_error_code_;
}

void FileServerTask::clearError()
{
    error_ = FileNetworkTask::NoError;
    error_string_.clear();
    http_error_code_ = 0;
}

void FileServerTask::finish(bool success)
{
    if (ended_)
        return;
    ended_ = true;
    Q_EMIT finished(success);
}

void FileServerTask::onSslErrors(const QList<QSslError> &)
{
    if (isCanceled() || !reply_)
        return;
    const QSslCertificate cert = reply_->sslConfiguration().peerCertificate();
    // Only a certificate the user trusted earlier lets the transfer go on;
    // any other error stands and ends the request as a network failure.
    if (!cert.isNull() && nimbApplet && nimbApplet->certsManager() &&
        cert == nimbApplet->certsManager()->getCertificate(reply_->url()))
        reply_->ignoreSslErrors();
}

void FileServerTask::httpRequestFinished()
{
    QNetworkReply *reply = reply_;
    if (!reply)
        return;
    if (ended_) {
        releaseReply();
        return;
    }
    if (isCanceled()) {
        releaseReply();
        finishCanceled();
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 2xx answer whose body broke off (the connection dropped, the
    // transfer timed out) is as much a network failure as no answer: taken
    // as a success it would put a cut file in place of a whole one.
    const bool success_status = status >= 200 && status <= 299;
    if ((status == 0 || success_status) && reply->error() != QNetworkReply::NoError) {
        NetworkStatusDetector::instance()->setNetworkFailure(reply->error());
        const QString text = reply->errorString();
        releaseReply();
        networkFailure(text);
        return;
    }
    if (handleHttpRedirect())
        return;
    // Only a 2xx answer carries the file or the id: a 304, 1xx or
    // nonstandard status with a body of its own would otherwise replace a
    // download with that body or report an upload as stored.
    if (success_status) {
        onHttpRequestFinished();
        releaseReply();
        return;
    }
    qWarning("request failed for %s: status code %d\n", urlText(reply->url()).constData(), status);
    releaseReply();
    if (status == 400) {
        error_ = FileNetworkTask::RequestError;
        http_error_code_ = 400;
        finish(false);
        return;
    }
    if (maybeRetry())
        return;
    setHttpError(status);
    finish(false);
}

bool FileServerTask::isCutShort(qint64 received) const
{
    if (!reply_)
        return false;
    // A compressed body is announced by its compressed length.
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && (encoding.isEmpty() || encoding == "identity") &&
           received < length.toLongLong();
}

void FileServerTask::failCutShort()
{
    networkFailure(QObject::tr("Connection closed"));
}

void FileServerTask::finishCanceled()
{
    setError(FileNetworkTask::TaskCanceled, QObject::tr("task cancelled"));
    finish(false);
}

void FileServerTask::networkFailure(const QString &text)
{
    qWarning("[file server task] network error: %s\n", text.toUtf8().constData());
    if (maybeRetry())
        return;
    setError(FileNetworkTask::RequestError, text);
    finish(false);
}

void FileServerTask::refuse(const char *why, const QUrl &url)
{
    error_ = FileNetworkTask::RequestError;
    http_error_code_ = 500;
    error_string_ = QObject::tr("Internal Server Error");
    qWarning("%s for %s\n", why, urlText(url).constData());
    finish(false);
}

bool FileServerTask::handleHttpRedirect()
{
    const QVariant target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!target.isValid())
        return false;
    const QUrl from = reply_->url();
    const QUrl to = from.resolved(target.toUrl());
    releaseReply();
    if (redirect_count_++ >= kMaxRedirects) {
        refuse("too many redirects", from);
        return true;
    }
    // A server's redirect may only lead to another web address, and never
    // from an encrypted one to a plain one: a "file:" target would read or
    // write a local path on its word, an "http:" one would send a file in
    // the clear.
    if (!isWebUrl(to) ||
        (from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"))) {
        refuse("refused redirect", from);
        return true;
    }
    qWarning("redirect to %s (from %s)\n", urlText(to).constData(), urlText(from).constData());
    url_ = to;
    sendRequest();
    return true;
}

void FileServerTask::doAbort()
{
    manager_ = nullptr;
    if (ended_ || !in_flight_)
        return;
    if (reply_) {
        qWarning("aborting FileServerTask %s on network error", urlText(reply_->url()).constData());
        reply_->abort();
        return;
    }
    in_flight_ = false;
    if (isCanceled()) {
        finishCanceled();
        return;
    }
    // The manager deletes its replies before it announces its end, so the
    // running request is gone without a finished(): that is the network
    // failure the replacement causes.
    qWarning("aborting FileServerTask %s on network error", urlText(url_).constData());
    NetworkStatusDetector::instance()->setNetworkFailure(QNetworkReply::OperationCanceledError);
    networkFailure(QObject::tr("Operation canceled"));
}
