// Whether the client can reach the server of every logged-in account, by
// host (accounts whose addresses differ only in scheme or port share one
// status). It follows the outcome of every REST reply the API client
// receives and pings the servers when created and when the network-status
// detector asks after a network failure; it has no timer of its own. One
// instance per process, created by the first instance() call and never
// freed (the API client may report a reply while the program ends). GUI
// thread only.
//
// DESIGN: serverStatusChanged() is emitted when refresh meets an account
// without token (its host's status is removed, also when there was none),
// after each ping's outcome, and when a reply removes the status of a host
// whose account is logged out or turns an existing status from connected to
// not connected or back; a status a reply adds is stored silently. Replies
// that arrive once the application object is closing down change nothing.
// At most one ping per host is in flight.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class PingServerRequest;

struct ServerStatus {
    // The address of the last request or ping that set the state.
    QUrl url;
    bool connected = false;
};

class ServerStatusService : public QObject
{
    Q_OBJECT
public:
    static ServerStatusService *instance();

    // Pings every logged-in account's server (refresh(false)). Public so
    // that a test can have a fresh one; the client uses instance().
    explicit ServerStatusService(QObject *parent = nullptr);
    // Releases the pings still in flight.
    ~ServerStatusService() override;

    // Does nothing: the first instance() call already started the service.
    void start() {}
    // Walks the accounts in list order: a host whose account has no token
    // loses its status; every other host gets a connected status when it
    // has none and is pinged, unless a ping of it is in flight or, with
    // `only_unconnected`, its status is connected.
    void refresh(bool only_unconnected);

    // A REST reply of `url` came with an HTTP status (any) or ended with a
    // network error.
    void updateOnSuccessfullRequest(const QUrl &url);
    void updateOnFailedRequest(const QUrl &url);

    // True when every status is connected, also when there is none.
    bool allServersConnected() const;
    // False when there is no status; else true when none is connected.
    bool allServersDisconnected() const;
    // By host (fully decoded).
    const QHash<QString, ServerStatus> &statuses() const { return statuses_; }

Q_SIGNALS:
    void serverStatusChanged();

private Q_SLOTS:
    void onPingServerSuccess();
    void onPingServerFailed();

private:
    void pingServer(const QUrl &url);
    void onPingFinished(bool ok);
    void updateOnRequestFinished(const QUrl &url, bool ok);

    QHash<QString, ServerStatus> statuses_;
    QHash<QString, PingServerRequest *> pending_pings_;
};
