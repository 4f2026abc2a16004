/*
 * Fetches addresses that are complete in themselves and carry no account token.
 * AbsoluteAddressRequest::send() is the common gate: an address that is not http or https is never
 * sent and fails with the code its subclass chose. The subclasses then check the body, as a
 * picture or as JSON with an upload link, before they report success.
 */
#include "address-requests.h"

#include "server-api/api-client.h"

#include <QPixmap>

// A relative address has an empty scheme and is therefore refused, as "file:" is.
bool isWebAddress(const QUrl &url)
{
    // QUrl keeps the scheme in lower case.
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

AbsoluteAddressRequest::AbsoluteAddressRequest(const QUrl &url, int refusal_code)
    : NimbrelApiRequest(url, METHOD_GET, QString()), refusal_code_(refusal_code)
{
}

void AbsoluteAddressRequest::send()
{
    if (isWebAddress(url())) {
        NimbrelApiRequest::send();
        return;
    }
    qWarning("refusing to fetch %s: only http and https addresses are fetched\n",
             url().toDisplayString().toUtf8().constData());
    // Queued so that failed arrives after send() has returned. With this as the context object,
    // the call is dropped if the request is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT failed(ApiError::fromHttpError(refusal_code_)); },
        Qt::QueuedConnection);
}

FetchImageRequest::FetchImageRequest(const QString &address)
    : AbsoluteAddressRequest(QUrl(address, QUrl::TolerantMode), 400)
{
    // The handler reads the whole body into memory, hence a size limit set before sending.
    setMaxReplyBytes(NimbrelApiClient::kMaxPictureReplyBytes);
}

void FetchImageRequest::requestSuccess(QNetworkReply &reply)
{
    const QImage image = QImage::fromData(reply.readAll());
    if (image.isNull()) {
        qWarning("FetchImageRequest: invalid image data\n");
        Q_EMIT failed(ApiError::fromHttpError(400));
        return;
    }
    Q_EMIT success(image);
}

FetchCustomLogoRequest::FetchCustomLogoRequest(const QUrl &url) : AbsoluteAddressRequest(url, 400)
{
    setUseCache(true);
    setMaxReplyBytes(NimbrelApiClient::kMaxPictureReplyBytes);
}

// The pixmap only proves that the data decodes as a picture; it is then discarded and success
// carries just the address.
void FetchCustomLogoRequest::requestSuccess(QNetworkReply &reply)
{
    QPixmap logo;
    if (!logo.loadFromData(reply.readAll())) {
        qWarning("FetchCustomLogoRequest: invalid image data\n");
        Q_EMIT failed(ApiError::fromHttpError(400));
        return;
    }
    Q_EMIT success(url());
}

GetUploadFileLinkRequest::GetUploadFileLinkRequest(const QString &address)
    : AbsoluteAddressRequest(QUrl(address, QUrl::TolerantMode), 500)
{
}

void GetUploadFileLinkRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "failed to parse json:%s\n"))
        return;
    // A missing link reads as empty text and fails the length test below; "/upload" passes that
    // but has no scheme, so it fails too.
    const QString link = map.value("upload_link").toString();
    const QUrl link_url(link);
    // The link is where the caller uploads next: the rule for addresses from
    // a server holds for it too.
    if (link.size() <= 2 || !link_url.isValid() || !isWebAddress(link_url)) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(link);
}
