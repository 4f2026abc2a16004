// Remembers that a request failed for network reasons and, on a 10-second
// timer, throws the network access managers away so that fresh connections
// are made, then asks the server-status service to ping the servers that are
// not connected. Process singleton, lives until the process ends.
// setNetworkFailure and networkFailure may be called from any thread; the
// rest runs on the GUI thread.
//
// DESIGN: one mutex guards the failure flag, set from the GUI thread and the
// file-server worker thread; detect() clears it under the mutex and does the
// reset without it. A successful request never clears the flag. The replies
// that a reset aborts end as network errors (operation cancelled) and set
// the flag again, so the next tick resets once more.
#pragma once

#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>

class NetworkStatusDetector : public QObject
{
    Q_OBJECT
public:
    static NetworkStatusDetector *instance();

    // Starts the 10000 ms timer of detect(). GUI thread.
    void start();
    void stop();

    // Records a failure, except for connection refused (1), remote host
    // closed (2) and TLS handshake failed (6); logs only the first one
    // until the next reset. Any thread.
    void setNetworkFailure(QNetworkReply::NetworkError error);
    // Whether a failure was recorded since the last reset. Any thread.
    bool networkFailure() const;

public Q_SLOTS:
    // Timer slot: with a recorded failure, clears it, replaces the REST
    // client's manager, marks the file-server tasks' manager for replacement
    // and pings the disconnected servers; otherwise nothing.
    void detect();

private:
    NetworkStatusDetector();

    mutable QMutex mutex_;
    QTimer *timer_;
    bool has_failure_ = false;
};
