// The error of one REST request: its kind and, by kind, the HTTP status or
// the network error with its text. Plain value type, copied freely; any
// thread. Certificate problems reach callers as network errors: the API
// client settles them while the request runs, so no request reports
// SSL_ERROR.
#pragma once

#include <QList>
#include <QNetworkReply>
#include <QSslError>
#include <QString>

class ApiError
{
public:
    enum ErrorType {
        NOT_AN_ERROR = 0,
        NETWORK_ERROR = 1,
        SSL_ERROR = 2,
        HTTP_ERROR = 3,
    };

    ApiError() = default;

    static ApiError fromNetworkError(const QNetworkReply::NetworkError &error,
                                     const QString &text);
    static ApiError fromHttpError(int code);
    // HTTP_ERROR 500: a reply whose body cannot be parsed or lacks what the
    // request needs.
    static ApiError fromJsonError();

    // The text for the user, translated in the context "QObject"; empty for
    // NOT_AN_ERROR.
    QString toString() const;

    ErrorType type() const { return type_; }
    int httpErrorCode() const { return http_error_code_; }
    QNetworkReply::NetworkError networkError() const { return network_error_; }
    const QString &networkErrorString() const { return network_error_string_; }

private:
    ErrorType type_ = NOT_AN_ERROR;
    int http_error_code_ = 0;
    QNetworkReply::NetworkError network_error_ = QNetworkReply::NoError;
    QString network_error_string_;
    // The reply and errors of an SSL_ERROR (the reply is not owned).
    QNetworkReply *ssl_reply_ = nullptr;
    QList<QSslError> ssl_errors_;
};
