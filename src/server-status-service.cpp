/*
 * Keeps a connected flag per host and updates it from two sources: its own pings and the outcomes
 * reported for ordinary requests. refresh walks the accounts and starts pings, whose results meet
 * in onPingFinished; request outcomes meet in updateOnRequestFinished. Both paths write statuses_,
 * which the two summary queries read, while pending_pings_ holds the running pings so that refresh
 * does not start a second one for a host.
 */
#include "server-status-service.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "server-api/api-error.h"
#include "server-api/login-requests.h"

namespace
{

QString hostOf(const QUrl &url)
{
    return url.host(QUrl::FullyDecoded);
}

std::vector<Account> accountList()
{
    if (!nimbApplet || !nimbApplet->accountManager())
        return {};
    return nimbApplet->accountManager()->accounts();
}

} // namespace

ServerStatusService *ServerStatusService::instance()
{
    static ServerStatusService *const service = new ServerStatusService;
    return service;
}

ServerStatusService::ServerStatusService(QObject *parent) : QObject(parent)
{
    refresh(false);
}

ServerStatusService::~ServerStatusService()
{
    // Pings leave this table when they finish, so what remains here was not yet given to
    // deleteLater() and must be freed now.
    qDeleteAll(pending_pings_);
}

void ServerStatusService::refresh(bool only_unconnected)
{
    for (const Account &account : accountList()) {
        const QString host = hostOf(account.serverUrl);
        if (!account.isValid()) {
            statuses_.remove(host);
            Q_EMIT serverStatusChanged();
            continue;
        }
        if (pending_pings_.contains(host))
            continue;
        auto it = statuses_.find(host);
        // A host counts as connected until a ping or request proves otherwise, so with
        // only_unconnected a host first seen here is not pinged in this pass.
        if (it == statuses_.end())
            it = statuses_.insert(host, ServerStatus{account.serverUrl, true});
        if (only_unconnected && it->connected)
            continue;
        pingServer(account.serverUrl);
    }
}

void ServerStatusService::pingServer(const QUrl &url)
{
    auto *ping = new PingServerRequest(url);
    connect(ping, &PingServerRequest::success, this, &ServerStatusService::onPingServerSuccess);
    connect(ping, &PingServerRequest::failed, this, &ServerStatusService::onPingServerFailed);
    ping->send();
    pending_pings_.insert(hostOf(url), ping);
}

void ServerStatusService::onPingServerSuccess()
{
    onPingFinished(true);
}

void ServerStatusService::onPingServerFailed()
{
    onPingFinished(false);
}

void ServerStatusService::onPingFinished(bool ok)
{
    // Both slots come here by direct call, so sender() still names the ping; a call from outside a
    // signal gives null and is dropped.
    auto *ping = qobject_cast<PingServerRequest *>(sender());
    if (!ping)
        return;
    const QString host = hostOf(ping->url());
    statuses_.insert(host, ServerStatus{ping->url(), ok});
    Q_EMIT serverStatusChanged();
    // Removed only after the signal: a slot that calls refresh from it directly still finds the
    // host pending, and no second ping is started.
    pending_pings_.remove(host);
    ping->deleteLater();
}

void ServerStatusService::updateOnSuccessfullRequest(const QUrl &url)
{
    updateOnRequestFinished(url, true);
}

void ServerStatusService::updateOnFailedRequest(const QUrl &url)
{
    updateOnRequestFinished(url, false);
}

void ServerStatusService::updateOnRequestFinished(const QUrl &url, bool ok)
{
    if (nimbApplet && nimbApplet->closingDown())
        return;
    const QString host = hostOf(url);
    for (const Account &account : accountList()) {
        if (hostOf(account.serverUrl) != host)
            continue;
        if (!account.isValid()) {
            statuses_.remove(host);
            Q_EMIT serverStatusChanged();
            continue;
        }
        const auto it = statuses_.constFind(host);
        const bool changed = it != statuses_.constEnd() && it->connected != ok;
        statuses_.insert(host, ServerStatus{url, ok});
        if (changed)
            Q_EMIT serverStatusChanged();
        // The first account with a token settles the host; later accounts on the same host are not
        // looked at.
        return;
    }
    qWarning("ServerStatusService: ignore request for host \"%s\"", host.toUtf8().constData());
}

bool ServerStatusService::allServersConnected() const
{
    for (const ServerStatus &status : statuses_) {
        if (!status.connected)
            return false;
    }
    return true;
}

// With one host up and another down, this and allServersConnected() both return false.
bool ServerStatusService::allServersDisconnected() const
{
    if (statuses_.isEmpty())
        return false;
    for (const ServerStatus &status : statuses_) {
        if (status.connected)
            return false;
    }
    return true;
}
