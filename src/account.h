// The client's record of one server login: a plain value type, copied
// freely; any thread.
//
// Only the login fields are kept so far; the server information and the
// profile (the two parts filled by the account manager from the server)
// join here with the server API.
#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

class Account
{
public:
    Account() = default;
    Account(const QUrl &server_url, const QString &user_name, const QString &api_token,
            qint64 last_visited = 0, bool shibboleth = false, bool automatic_login = true,
            const QString &s2fa_token = QString())
        : serverUrl(server_url), username(user_name), token(api_token), lastVisited(last_visited),
          isShibboleth(shibboleth), isAutomaticLogin(automatic_login), s2faToken(s2fa_token)
    {
    }

    // Logged in: the token is not empty.
    bool isValid() const { return !token.isEmpty(); }

    // Same server URL and user name; token and flags are not compared.
    bool operator==(const Account &other) const
    {
        return serverUrl == other.serverUrl && username == other.username;
    }
    bool operator!=(const Account &other) const { return !(*this == other); }

    QUrl serverUrl;
    QString username;
    QString token;
    // Milliseconds since the Unix epoch.
    qint64 lastVisited = 0;
    bool isShibboleth = false;
    bool isAutomaticLogin = true;
    QString s2faToken;
};
