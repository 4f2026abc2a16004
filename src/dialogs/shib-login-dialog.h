// The embedded single sign-on: a web view on the server's login page, in a
// profile that keeps nothing on disk; the "talvon_auth" cookie the server
// sets once the user has logged in carries the e-mail and an API token and
// becomes the new current account. Run modally by the login dialog, which
// owns it on its stack. GUI thread only.
//
// Qt WebEngine widgets; main sets Qt::AA_ShareOpenGLContexts before the
// application. The profile has no storage name and no parent, the page none
// either; the page is released before the profile. The cookie counts when the
// server's host domain-matches its domain (RFC 6265) and its value splits at
// the last "@" into a non-empty e-mail and token; a value without "@" is
// refused.
#pragma once

#include "account.h"

#include <QDialog>
#include <QNetworkCookie>
#include <QUrl>

class QLineEdit;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

class ShibLoginDialog : public QDialog
{
    Q_OBJECT
public:
    // Loads `server_url`'s "shib-login" page with the device's login
    // parameters (prefix "shib_") at once.
    ShibLoginDialog(const QUrl &server_url, const QString &computer_name,
                    QWidget *parent = nullptr);
    // The page goes before its profile: a profile released under a live page
    // takes the web engine down.
    ~ShibLoginDialog() override;

private Q_SLOTS:
    // Takes the first usable "talvon_auth" cookie whose domain matches the
    // server's host: makes its account current and accepts. Other cookies,
    // and every cookie after the first usable one, are ignored.
    void onNewCookieCreated(const QUrl &url, const QNetworkCookie &cookie);
    void onWebEngineCookieAdded(const QNetworkCookie &cookie);
    void updateAddressBar(const QUrl &url);

private:
    // "<e-mail>@<token>", possibly in double quotes, split at the last "@";
    // an account without a token when either part is empty or there is no
    // "@".
    Account parseAccount(const QString &value);

    QWebEngineView *webview_;
    QWebEngineProfile *profile_;
    QWebEnginePage *page_;
    QUrl url_;
    QLineEdit *address_text_;
    bool cookie_taken_ = false;
};
