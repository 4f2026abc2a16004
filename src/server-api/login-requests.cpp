/*
 * Builds the requests of the sign-in phase and turns their replies into signals. Each constructor
 * joins an endpoint path to the server address and, where the endpoint takes parameters, adds them
 * before the caller sends. Each requestSuccess that reads a body parses it into a map and checks
 * the one value it cannot do without. If that value is missing the request ends in failed with a
 * JSON error, although the HTTP exchange itself succeeded.
 */
#include "login-requests.h"

#include "account.h"
#include "url-utils.h"

namespace
{

const char kPingPath[] = "api2/ping/";
const char kAuthTokenPath[] = "api2/auth-token/";
const char kClientSSOLinkPath[] = "api2/client-sso-link/";

} // namespace

PingServerRequest::PingServerRequest(const QUrl &server_url)
    : NimbrelApiRequest(urlJoin(server_url, kPingPath), METHOD_GET, QString())
{
}

void PingServerRequest::requestSuccess(QNetworkReply &reply)
{
    Q_EMIT success();
}

LoginRequest::LoginRequest(const QUrl &server_url, const QString &username,
                           const QString &password, const QString &computer_name)
    : NimbrelApiRequest(urlJoin(server_url, kAuthTokenPath), METHOD_POST, QString())
{
    setFormParam("username", username);
    setFormParam("password", password);
    const QHash<QString, QString> params = getNimbrelLoginParams(computer_name, QString());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        setFormParam(it.key(), it.value());
}

void LoginRequest::requestSuccess(QNetworkReply &reply)
{
    const QString s2fa_token = QString::fromUtf8(reply.rawHeader("X-NIMBREL-S2FA"));
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "failed to parse json:%s\n"))
        return;
    // The type is tested, not the text, because toString() would turn a number such as 12 into
    // "12" and pass it off as a token. A missing or null token is refused too, but an empty JSON
    // string still reaches success.
    if (map.value("token").typeId() != QMetaType::QString) {
        qWarning("failed to parse json:%s\n", "no string \"token\"");
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(map.value("token").toString(), s2fa_token);
}

ClientSSOLinkRequest::ClientSSOLinkRequest(const QUrl &server_url, const QString &computer_name)
    : NimbrelApiRequest(urlJoin(server_url, kClientSSOLinkPath), METHOD_POST, QString())
{
    const QHash<QString, QString> params = getNimbrelLoginParams(computer_name, "shib_");
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        setUrlParam(it.key(), it.value());
}

void ClientSSOLinkRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "ClientSSOLinkRequest: failed to parse json: %s"))
        return;
    // A missing key gives an invalid QVariant, whose toString() is empty, so the single check
    // below covers a missing, a null and an empty link.
    const QString link = map.value("link").toString();
    if (link.isEmpty()) {
        qWarning("ClientSSOLinkRequest: failed to parse link");
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(link);
}

// The token is one path segment, whatever it holds.
ClientSSOStatusRequest::ClientSSOStatusRequest(const QUrl &server_url, const QString &token)
    : NimbrelApiRequest(
          urlJoin(server_url, QString("api2/client-sso-link/%1/").arg(encodePathSegment(token))),
          METHOD_GET, QString())
{
}

void ClientSSOStatusRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "ClientSSOStatusRequest: failed to parse json: %s"))
        return;
    ClientSSOStatus status;
    status.status = map.value("status").toString();
    status.username = map.value("username").toString();
    status.apiToken = map.value("apiToken").toString();
    // Only the status is required. The user name and apiToken may be empty in a successful result,
    // so a receiver must check them before use.
    if (status.status.isEmpty()) {
        qWarning("ClientSSOStatusRequest: failed to parse status");
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(status);
}
