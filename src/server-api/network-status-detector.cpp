/*
 * Collects network failures in one flag and acts on them at the next timer tick, so a burst of
 * failed requests costs one reset and not one each. The timer runs only between start() and
 * stop(), while failures are recorded regardless.
 */
#include "network-status-detector.h"

#include "file-browser/file-server-task.h"
#include "server-api/api-client.h"
#include "server-status-service.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace
{
const int kDetectIntervalMs = 10000;
}

NetworkStatusDetector *NetworkStatusDetector::instance()
{
    static NetworkStatusDetector *const detector = new NetworkStatusDetector;
    return detector;
}

// The timer is a child of this object, so moveToThread takes it along.
NetworkStatusDetector::NetworkStatusDetector() : timer_(new QTimer(this))
{
    // A worker thread may ask first; the timer belongs to the GUI thread.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    connect(timer_, &QTimer::timeout, this, &NetworkStatusDetector::detect);
}

void NetworkStatusDetector::start()
{
    qWarning("Starting the network status detector");
    timer_->start(kDetectIntervalMs);
}

void NetworkStatusDetector::stop()
{
    timer_->stop();
}

void NetworkStatusDetector::setNetworkFailure(QNetworkReply::NetworkError error)
{
    // These three codes return before the lock, so a failure recorded earlier stays recorded.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::SslHandshakeFailedError:
        return;
    default:
        break;
    }
    QMutexLocker lock(&mutex_);
    if (!has_failure_) {
        qWarning("[network detector] got a network failure: %d", int(error));
        has_failure_ = true;
    }
}

bool NetworkStatusDetector::networkFailure() const
{
    QMutexLocker lock(&mutex_);
    return has_failure_;
}

void NetworkStatusDetector::detect()
{
    {
        QMutexLocker lock(&mutex_);
        if (!has_failure_)
            return;
        // Cleared before the reset, so a failure reported during it survives until the next tick.
        // The block ends here because setNetworkFailure locks the same non-recursive mutex and
        // would deadlock if called from within the reset.
        has_failure_ = false;
    }
    qWarning("[network detector] resetting the qt network access manager");
    NimbrelApiClient::resetQNAM();
    FileServerTask::resetQNAM();
    ServerStatusService::instance()->refresh(true);
}
