// Two services acting for the account manager's current account:
// - AccountInfoService fetches the account's profile and quota each time an
//   account is made current and has the account manager store them; a
//   failed fetch is silent and leaves the stored profile.
// - AutoLoginService opens a page of the server's web interface in the
//   browser, logged in through a one-time token when the account has a
//   token and the server is 4.2.0 or newer; otherwise, and when the token
//   request fails, the page opens without login.
// One instance each (instance()). GUI thread only.
//
// A relative page with no account opens nothing.
#pragma once

#include <QObject>
#include <QString>

class AccountInfo;
class ApiError;

class AccountInfoService : public QObject
{
    Q_OBJECT
public:
    static AccountInfoService *instance();

    // Nothing to start: refresh() works from the first call.
    void start() {}

public Q_SLOTS:
    // Fetches the current account's profile; nothing without a token.
    void refresh();
    // The outcome of the fetch; the request is the sender.
    void onFetchAccountInfoSuccess(const AccountInfo &info);
    void onFetchAccountInfoFailed();
};

class AutoLoginService : public QObject
{
    Q_OBJECT
public:
    static AutoLoginService *instance();

public Q_SLOTS:
    // `next`: a path relative to the current account's server or an
    // absolute address. A relative path while there is no account opens
    // nothing (the desktop would take it for a local file).
    void startAutoLogin(const QString &next);
    // The outcome of the token request; the request is the sender.
    void onGetLoginTokenSuccess(const QString &token);
    void onGetLoginTokenFailed(const ApiError &error);
};
