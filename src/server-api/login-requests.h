// The requests sent before an account exists: whether a server answers, the
// password login, and the browser sign-on (the link to open and its status).
// None carries a token. Each request is created with new by its caller,
// which connects success(...) and failed(const ApiError&), calls send() and
// releases it with deleteLater() once it has reported. GUI thread only.
//
// Texts from a caller or a server that go into a path (an e-mail, a library id,
// a sign-on token) are one percent-encoded segment.
#pragma once

#include "server-api/api-request.h"

#include <QString>
#include <QUrl>

// What the server says about one browser sign-on; the login dialog reads
// the status text.
class ClientSSOStatus
{
public:
    QString status;
    QString username;
    QString apiToken;
};

// GET "api2/ping/" on a bare server address; the body is not read.
class PingServerRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit PingServerRequest(const QUrl &server_url);

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api2/auth-token/" with the user name, the password and the device's
// login parameters. The login dialog adds the second-factor headers with
// setHeader and reads the reply's headers through reply() after a failure.
class LoginRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    LoginRequest(const QUrl &server_url, const QString &username, const QString &password,
                 const QString &computer_name);

Q_SIGNALS:
    // `s2fa_token`: the reply header "X-NIMBREL-S2FA", empty without it.
    void success(const QString &token, const QString &s2fa_token);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api2/client-sso-link/" with the device's login parameters (prefix
// "shib_") in the query: the link to open in the system browser.
class ClientSSOLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    ClientSSOLinkRequest(const QUrl &server_url, const QString &computer_name);

Q_SIGNALS:
    void success(const QString &link);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/client-sso-link/<token>/": how the sign-on of `token` stands.
// A reply without a status fails with 500.
class ClientSSOStatusRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    ClientSSOStatusRequest(const QUrl &server_url, const QString &token);

Q_SIGNALS:
    void success(const ClientSSOStatus &status);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};
