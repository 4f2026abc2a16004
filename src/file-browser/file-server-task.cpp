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

namespace
{

const int kManagerTransferTimeoutMs = 30000;
// Redirection targets a task follows in its life.
const int kMaxRedirects = 4;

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
    prepare();
    if (!ended_)
        sendRequest();
}

void FileServerTask::cancel()
{
    canceled_ = true;
    // The abort ends in httpRequestFinished, which reports the cancellation.
    if (reply_ && reply_->isRunning())
        reply_->abort();
}

void FileServerTask::watchReply(QNetworkReply *reply)
{
    reply_ = reply;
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

void FileServerTask::finish(bool success)
{
    if (ended_)
        return;
    ended_ = true;
    Q_EMIT finished(success);
}

void FileServerTask::onSslErrors(const QList<QSslError> &)
{
    if (canceled_ || !reply_)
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
    if (!reply || ended_)
        return;
    if (canceled_) {
        setError(FileNetworkTask::TaskCanceled, QObject::tr("task cancelled"));
        releaseReply();
        finish(false);
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 && reply->error() != QNetworkReply::NoError) {
        NetworkStatusDetector::instance()->setNetworkFailure(reply->error());
        qWarning("[file server task] network error: %s\n",
                 reply->errorString().toUtf8().constData());
        setError(FileNetworkTask::RequestError, reply->errorString());
        releaseReply();
        finish(false);
        return;
    }
    if (handleHttpRedirect())
        return;
    if (status < 400 || status > 599) {
        onHttpRequestFinished();
        releaseReply();
        return;
    }
    qWarning("request failed for %s: status code %d\n", urlText(reply->url()).constData(), status);
    if (status == 400) {
        error_ = FileNetworkTask::RequestError;
        http_error_code_ = 400;
    } else {
        setHttpError(status);
    }
    releaseReply();
    finish(false);
}

bool FileServerTask::handleHttpRedirect()
{
    const QVariant target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!target.isValid())
        return false;
    const QUrl from = reply_->url();
    const QUrl to = from.resolved(target.toUrl());
    const bool followed_enough = redirect_count_++ >= kMaxRedirects;
    // A server's redirect may only lead to another web address: a "file:"
    // target would make the task read or write a local path on its word.
    const bool web = to.scheme() == QLatin1String("http") || to.scheme() == QLatin1String("https");
    if (followed_enough || !web) {
        error_ = FileNetworkTask::RequestError;
        http_error_code_ = 500;
        error_string_ = QObject::tr("Internal Server Error");
        qWarning("%s for %s\n", followed_enough ? "too many redirects" : "refused redirect",
                 urlText(from).constData());
        releaseReply();
        finish(false);
        return true;
    }
    qWarning("redirect to %s (from %s)\n", urlText(to).constData(), urlText(from).constData());
    url_ = to;
    releaseReply();
    sendRequest();
    return true;
}

void FileServerTask::doAbort()
{
    manager_ = nullptr;
    if (ended_)
        return;
    if (reply_) {
        qWarning("aborting FileServerTask %s on network error", urlText(reply_->url()).constData());
        reply_->abort();
        return;
    }
    if (canceled_)
        return;
    // The manager deletes its replies before it announces its end, so the
    // running request is gone without a finished(): that is the network
    // failure the replacement causes.
    qWarning("aborting FileServerTask %s on network error", urlText(url_).constData());
    NetworkStatusDetector::instance()->setNetworkFailure(QNetworkReply::OperationCanceledError);
    setError(FileNetworkTask::RequestError, QObject::tr("Operation canceled"));
    finish(false);
}
