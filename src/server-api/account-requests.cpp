/*
 * Each constructor fixes the address, method, token and form fields of one request, and the
 * matching requestSuccess turns the reply into that class's success signal. Handlers that need
 * JSON parse it into a map first and return without a signal of their own when parsing fails. The
 * avatar request is the one that runs in two stages: its JSON reply names an image, which a second
 * request then fetches and whose signals are passed on as its own.
 */
#include "account-requests.h"

#include "server-api/address-requests.h"
#include "url-utils.h"

namespace
{

const char kServerInfoPath[] = "api2/server-info/";

} // namespace

ServerInfoRequest::ServerInfoRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl(kServerInfoPath), METHOD_GET, account.token),
      account_(account)
{
}

ServerInfoRequest::ServerInfoRequest(const QUrl &server_url)
    : NimbrelApiRequest(urlJoin(server_url, kServerInfoPath), METHOD_GET, QString())
{
}

// Each member is tested with contains() before it is assigned, because value() on an absent key
// would overwrite the ServerInfo default with an empty text or list.
void ServerInfoRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "failed to parse json:%s\n"))
        return;
    ServerInfo info;
    if (map.contains("version"))
        info.setVersionFromString(map.value("version").toString());
    if (map.contains("encrypted_library_version")) {
        bool ok = false;
        // Going through text accepts the version both as a JSON number and as a string: 2 and "2"
        // both give 2. Text that is not a whole decimal number, such as "2a", gives 0.
        const int version = map.value("encrypted_library_version").toString().toInt(&ok, 10);
        info.encryptedLibraryVersion = ok ? version : 0;
    }
    if (map.contains("features"))
        info.setFeaturesFromList(map.value("features").toStringList());
    if (map.contains("desktop-custom-logo"))
        info.customLogo = map.value("desktop-custom-logo").toString();
    if (map.contains("desktop-custom-brand"))
        info.customBrand = map.value("desktop-custom-brand").toString();
    if (map.contains("encrypted_library_pwd_hash_algo"))
        info.encryptedLibraryPwdHashAlgo = map.value("encrypted_library_pwd_hash_algo").toString();
    if (map.contains("encrypted_library_pwd_params"))
        info.encryptedLibraryPwdHashParams = map.value("encrypted_library_pwd_params").toString();
    Q_EMIT success(info);
}

FetchAccountInfoRequest::FetchAccountInfoRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/account/info/"), METHOD_GET, account.token),
      account_(account)
{
}

// Absent members need no test here: value() yields an empty text for them, or 0 for the two
// storage counters.
void FetchAccountInfoRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "FetchAccountInfoRequest: failed to parse json:%s\n"))
        return;
    AccountInfo info;
    info.email = map.value("email").toString();
    info.name = map.value("name").toString();
    info.contactEmail = map.value("contact_email").toString();
    info.totalStorage = map.value("total").toLongLong();
    info.usedStorage = map.value("usage").toLongLong();
    // "nickname" is consulted only when "name" is absent or empty, so this must follow the
    // assignment of info.name.
    if (info.name.isEmpty())
        info.name = map.value("nickname").toString();
    Q_EMIT success(info);
}

GetLoginTokenRequest::GetLoginTokenRequest(const Account &account, const QString &next_url)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/client-login/"), METHOD_POST, account.token),
      account_(account), next_url_(next_url)
{
}

void GetLoginTokenRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "GetLoginTokenRequest: failed to parse json:%s\n"))
        return;
    // A null member is left out of the map: only a present, non-null token
    // counts, of whatever type.
    if (!map.contains("token")) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    // The token is passed on as text, so a numeric 42 is reported as "42".
    Q_EMIT success(map.value("token").toString());
}

RemoteWipeReportRequest::RemoteWipeReportRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/device-wiped/"), METHOD_POST, QString())
{
    setFormParam("token", account.token);
}

// The reply body is not read: reaching this handler is the whole answer.
void RemoteWipeReportRequest::requestSuccess(QNetworkReply &reply)
{
    Q_EMIT success();
}

// The library id is encoded as one path segment, so a "/" inside it cannot select another route.
// The password travels in the form and stays out of the address.
SetRepoPasswordRequest::SetRepoPasswordRequest(const Account &account, const QString &repo_id,
                                               const QString &password)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/" + encodePathSegment(repo_id) + "/"),
                        METHOD_POST, account.token)
{
    setFormParam("password", password);
}

void SetRepoPasswordRequest::requestSuccess(QNetworkReply &reply)
{
    Q_EMIT success();
}

// The e-mail is one path segment: a valid address may hold "/", "?" or "#",
// which would otherwise name another route or cut the path short.
GetAvatarRequest::GetAvatarRequest(const Account &account, const QString &email, qint64 mtime,
                                   int size)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString("api2/avatars/user/%1/resized/%2/")
                                                   .arg(encodePathSegment(email),
                                                        QString::number(size))),
                        METHOD_GET, account.token),
      account_(account), email_(email), mtime_(mtime)
{
}

// Deletion is deferred because the image request may still be on the call stack: its forwarded
// signal can lead a receiver to destroy this object.
GetAvatarRequest::~GetAvatarRequest()
{
    if (fetch_img_req_)
        fetch_img_req_->deleteLater();
}

// The time stamp is compared before "url" is looked at, so an unchanged avatar succeeds even when
// the reply names no image. With a known stamp of 100, a server stamp of 100 ends here with a null
// image, while 120 is stored and the fetch goes ahead. A negative known stamp matches nothing, so
// the image is then fetched whatever the server's stamp. Without "mtime" the known stamp stays and
// the image is fetched too.
void GetAvatarRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "GetAvatarRequest: failed to parse json:%s\n"))
        return;
    const QVariant url = map.value("url");
    if (!map.contains("mtime")) {
        qWarning("GetAvatarRequest: no 'mtime' value in response\n");
    } else {
        const qint64 server_mtime = map.value("mtime").toLongLong();
        if (mtime_ >= 0 && mtime_ == server_mtime) {
            Q_EMIT success(QImage());
            return;
        }
        // Stored before the image arrives, so mtime() keeps the server's stamp even if the fetch
        // then fails.
        mtime_ = server_mtime;
    }
    // An absent "url" gives an invalid variant, so the type test catches it together with values
    // that are not text.
    if (url.typeId() != QMetaType::QString) {
        qWarning("GetAvatarRequest: no 'url' value in response\n");
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }

    if (fetch_img_req_)
        fetch_img_req_->deleteLater();
    // The address is percent-decoded first, "a%20b" becoming "a b"; FetchImageRequest then parses
    // the result in tolerant mode.
    fetch_img_req_ = new FetchImageRequest(QUrl::fromPercentEncoding(url.toString().toUtf8()));
    // Signal is connected to signal, so the caller sees one request. Both connections must exist
    // before send() so that no report is missed.
    connect(fetch_img_req_, &FetchImageRequest::failed, this, &GetAvatarRequest::failed);
    connect(fetch_img_req_, &FetchImageRequest::success, this, &GetAvatarRequest::success);
    fetch_img_req_->send();
}
