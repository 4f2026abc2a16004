// Requests on absolute addresses that a server handed out: an avatar image,
// a custom logo, and the upload address behind a public upload page. They
// carry no token. Each request is created with new by its caller, which
// connects success(...) and failed(const ApiError&), calls send() and
// releases it with deleteLater() once it has reported. GUI thread only.
//
// DESIGN: an address from a server's reply is fetched only when it is http
// or https. Any other scheme ("file:", "data:", ...) would make the client
// read a local file or device of the user ("file:///dev/zero" never ends)
// on the server's word; such a request fails without being sent, with the
// status its class gives for a reply it cannot use, and reports from the
// event loop as a reply would, never inside send(). Images and logos stop at
// the picture cap (NimbrelApiClient::kMaxPictureReplyBytes).
//
// The refused scheme fails with 400 for images, 500 for the upload link.
#pragma once

#include "server-api/api-request.h"

#include <QImage>
#include <QString>
#include <QUrl>

// True for an http or https address.
bool isWebAddress(const QUrl &url);

class AbsoluteAddressRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // `refusal_code`: the HTTP status of the failure for an address that is
    // not http or https.
    AbsoluteAddressRequest(const QUrl &url, int refusal_code);

public Q_SLOTS:
    void send() override;

private:
    int refusal_code_;
};

// GET of an image address (parsed leniently); the whole body decoded as an
// image, its format taken from the data. Data that is no image fails with
// 400.
class FetchImageRequest : public AbsoluteAddressRequest
{
    Q_OBJECT
public:
    explicit FetchImageRequest(const QString &address);

Q_SIGNALS:
    void success(const QImage &avatar);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET of a custom logo through the disk cache, where the logo stays for its
// users; the body is decoded only to check that it is an image (else 400).
class FetchCustomLogoRequest : public AbsoluteAddressRequest
{
    Q_OBJECT
public:
    explicit FetchCustomLogoRequest(const QUrl &url);

Q_SIGNALS:
    // The request's address.
    void success(const QUrl &url);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET of a public upload page (parsed leniently): the upload address in its
// member "upload_link". A link of 2 characters or fewer, or one that is no
// valid http or https address, fails with 500.
class GetUploadFileLinkRequest : public AbsoluteAddressRequest
{
    Q_OBJECT
public:
    explicit GetUploadFileLinkRequest(const QString &address);

Q_SIGNALS:
    void success(const QString &link);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};
