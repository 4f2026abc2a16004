// The "Add an account" dialog: a password login (with a second factor when
// the server asks for one), a re-login that renews an existing account's
// token, and single sign-on, either in an embedded web view (ShibLoginDialog)
// or in the system browser with a status poll. Every form ends by fetching
// the account's profile, making the account current and closing accepted.
// Callers create it on the stack and run it modally; it owns its kept
// requests. GUI thread only.
//
// DESIGN: requests are never waited for. The two kept requests (login,
// account information) are released with deleteLater just before a
// replacement is sent, because the second-factor retry replaces the login
// request from within that request's own failed signal; the login request is
// kept so that a failure of the later account-information request can still
// read the login reply's second-factor header. Status requests of the
// browser sign-on are not kept: each deletes itself once it has reported.
// The poll timer is stopped before any box opens, and answers arriving while
// it is stopped are dropped, so overlapping failures give one box, not one
// per tick nested in each other.
//
// The dialogs of logging in (this, TwoFactorDialog, SslConfirmDialog asked by
// the API client when a server's certificate differs from the remembered one,
// ShibLoginDialog, LogoutView) all run through runModal. The requests it does
// not keep (server information, sign-on link and status) delete themselves once
// they report. The second-factor code and the trust flag are spent by the login
// they rode on. The new login starts with the CMake cache setting
// AMBERSTRAND_DEFAULT_LOGIN_SERVER (default "cloud.amberstrand.org"). Browser
// sign-on: the link opens through openUrl (logged with its token as "***"); a
// 3000 ms timer sends status requests without waiting for answers.
#pragma once

#include "account.h"
#include "server-api/api-error.h"

#include <QDialog>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

class ClientSSOStatus;
class FetchAccountInfoRequest;
class LoginRequest;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    // Turns the dialog into a re-login of `account`; call before exec().
    void initFromAccount(const Account &account);

private Q_SLOTS:
    void doLogin();
    void loginSuccess(const QString &token, const QString &s2fa_token);
    void loginFailed(const ApiError &error);
    void onFetchAccountInfoSuccess(const AccountInfo &info);
    void onFetchAccountInfoFailed(const ApiError &error);

    void loginWithShib();
    void serverInfoSuccess(const ServerInfo &info);
    void serverInfoFailed(const ApiError &error);
    void clientSSOLinkSuccess(const QString &link);
    void clientSSOLinkFailed(const ApiError &error);
    void checkClientSSOStatus();
    void clientSSOStatusSuccess(const ClientSSOStatus &status);
    void clientSSOStatusFailed(const ApiError &error);

private:
    bool validateInputs();
    void disableInputs();
    void enableInputs();
    void setInputsEnabled(bool enabled);
    void onNetworkError(const QNetworkReply::NetworkError &error, const QString &error_string);
    void onHttpError(int code);
    // Asks for the single-sign-on server until a valid https address is
    // given (true, `url` set) or the question is cancelled (false).
    bool getShibLoginUrl(const QString &last_url, QUrl *url);

    // The address the login and its account use: the typed address, or
    // "https://" in front when it names no scheme.
    QUrl requestUrl() const;
    // Sends the account-information request for a freshly logged-in
    // account, releasing the previous one.
    void fetchAccountInfo(const Account &account);
    void onRequestFailed(const ApiError &error);
    void buildForm();

    // The form's widgets (object names as in the designer form).
    QLabel *title_;
    QLabel *logo_;
    QComboBox *server_addr_;
    QLineEdit *username_edit_;
    QLineEdit *password_edit_;
    QCheckBox *automatic_login_;
    QLineEdit *computer_name_edit_;
    QLabel *status_text_;
    QPushButton *sso_btn_;
    QPushButton *submit_btn_;
    QPushButton *cancel_btn_;

    QUrl url_;
    QUrl shib_url_;
    QString username_;
    QString password_;
    QString sso_token_;
    QString computer_name_;
    bool trust_device_ = false;
    LoginRequest *login_request_ = nullptr;
    FetchAccountInfoRequest *account_info_request_ = nullptr;
    QString two_factor_auth_;
    QTimer client_sso_timer_;
    bool sso_done_ = false;
};
