/*
 * Builds each error through a factory that sets only the fields of its kind, which the text for
 * the user is then chosen by.
 */
#include "api-error.h"

#include <QObject>

ApiError ApiError::fromNetworkError(const QNetworkReply::NetworkError &error, const QString &text)
{
    ApiError e;
    e.type_ = NETWORK_ERROR;
    e.network_error_ = error;
    e.network_error_string_ = text;
    return e;
}

ApiError ApiError::fromHttpError(int code)
{
    ApiError e;
    e.type_ = HTTP_ERROR;
    e.http_error_code_ = code;
    return e;
}

ApiError ApiError::fromJsonError()
{
    // Callers cannot tell this from a status 500 sent by the server.
    return fromHttpError(500);
}

QString ApiError::toString() const
{
    switch (type_) {
    case NETWORK_ERROR:
        return QObject::tr("Network Error: %1").arg(network_error_string_);
    case HTTP_ERROR:
        // Compared as a status code, not a port.
        if (http_error_code_ == 443)
            return QObject::tr("The storage quota has been used up");
        if (http_error_code_ == 403)
            return QObject::tr("Permission denied");
        // Statuses without their own text, such as 404 or 500, end here.
        return QObject::tr("Server Error");
    case SSL_ERROR:
        return QObject::tr("SSL Error");
    case NOT_AN_ERROR:
        break;
    }
    return QString();
}
