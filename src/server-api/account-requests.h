// Requests about a server and a logged-in account: the server's
// capabilities, the user's profile and quota, a one-time web login token,
// the report of a finished remote wipe, a library password check and the
// user's avatar. Each request is created with new by its caller, which
// connects success(...) and failed(const ApiError&), calls send() and
// releases it with deleteLater() once it has reported; the slot finds the
// request through sender() and reads the values it was built with through
// its accessors. GUI thread only.
#pragma once

#include "account.h"
#include "server-api/api-request.h"

#include <QImage>
#include <QString>
#include <QUrl>

class FetchImageRequest;

// GET "api2/server-info/": what the server is and can do. Members the reply
// lacks keep the defaults of ServerInfo.
class ServerInfoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // With the account's token.
    explicit ServerInfoRequest(const Account &account);
    // On a bare server address, without a token; account() is empty.
    explicit ServerInfoRequest(const QUrl &server_url);

    const Account &account() const { return account_; }

Q_SIGNALS:
    void success(const ServerInfo &info);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
};

// GET "api2/account/info/": the user's profile and quota.
class FetchAccountInfoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit FetchAccountInfoRequest(const Account &account);

    const Account &account() const { return account_; }

Q_SIGNALS:
    void success(const AccountInfo &info);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
};

// POST "api2/client-login/": a one-time token that logs the browser into
// the web interface; the caller opens nextUrl() with it. A reply without a
// "token" fails with 500.
class GetLoginTokenRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetLoginTokenRequest(const Account &account, const QString &next_url);

    const Account &account() const { return account_; }
    const QString &nextUrl() const { return next_url_; }

Q_SIGNALS:
    void success(const QString &token);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
    QString next_url_;
};

// POST "api2/device-wiped/": this device has wiped its data. The token
// travels in the form, not in an "Authorization" header.
class RemoteWipeReportRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit RemoteWipeReportRequest(const Account &account);

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api2/repos/<library id>/" with the password of an encrypted
// library: success when the server accepts it.
class SetRepoPasswordRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    SetRepoPasswordRequest(const Account &account, const QString &repo_id,
                           const QString &password);

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/avatars/user/<e-mail>/resized/<size>/", then the image the
// reply names. success() with a null image when the server's time stamp
// equals the known one (the avatar is unchanged); otherwise mtime() becomes
// the server's and the image request's report is this request's report.
class GetAvatarRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // `mtime`: the time stamp of the avatar the caller has, negative for
    // none.
    GetAvatarRequest(const Account &account, const QString &email, qint64 mtime, int size);
    // Releases the image request (deleteLater).
    ~GetAvatarRequest() override;

    const Account &account() const { return account_; }
    const QString &email() const { return email_; }
    qint64 mtime() const { return mtime_; }

Q_SIGNALS:
    void success(const QImage &avatar);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
    QString email_;
    qint64 mtime_;
    FetchImageRequest *fetch_img_req_ = nullptr;
};
