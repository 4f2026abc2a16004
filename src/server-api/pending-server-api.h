// Requests of the server API whose own code is not written yet, each with
// the interface its callers use and one comment on what it does not do yet.
// GUI thread only, like every request.
#pragma once

#include "server-api/api-request.h"
#include "url-utils.h"

#include <QNetworkReply>
#include <QUrl>

// Stand-in until the login and account requests land: the GET "api2/ping/"
// on the bare server URL, without token, reporting success() for any reply
// and failed(...) as every request does; the body is not read.
class PingServerRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit PingServerRequest(const QUrl &server_url)
        : NimbrelApiRequest(urlJoin(server_url, "api2/ping/"), METHOD_GET, QString())
    {
    }

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &) override { Q_EMIT success(); }
};
