// The client's record of one server login (`Account`) with its two parts,
// what the server said about itself (`ServerInfo`) and the user's profile and
// quota (`AccountInfo`), and the device parameters a login sends. Plain value
// types, copied freely; any thread, except getNimbrelLoginParams (GUI thread:
// it reads the application object's client id).
//
// The account's signature is the key of its caches.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

class ServerInfo
{
public:
    // Splits `version` at every "." (empty pieces kept); with fewer than
    // three pieces nothing changes and the result is false. Otherwise the
    // first three become major, minor and patch (a piece that is no decimal
    // int gives 0), later pieces are ignored, and the result is true.
    bool setVersionFromString(const QString &version);
    // Sets the flag of the feature `name` (exact, case-sensitive); false for
    // a name it does not know.
    bool setFeature(const QString &name, bool value);
    // setFeature(name, true) for each name; unknown names are skipped, flags
    // not named keep their value.
    void setFeaturesFromList(const QStringList &names);

    // "major.minor.patch".
    QString getVersionString() const;
    // The set flags among "nimbrel-pro", "office-preview", "file-search" and
    // "disable-sync-with-any-folder", in this order: the list the account
    // manager stores. The single-sign-on feature is never listed.
    QStringList getFeatureStrings() const;

    // Versions, the four stored features and the texts; the single-sign-on
    // flag takes no part.
    bool operator==(const ServerInfo &other) const;
    bool operator!=(const ServerInfo &other) const { return !(*this == other); }

    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int encryptedLibraryVersion = 2;
    bool proEdition = false;
    bool officePreview = false;
    bool fileSearch = false;
    bool disableSyncWithAnyFolder = false;
    bool clientSSOViaLocalBrowser = false;
    QString customBrand;
    QString customLogo;
    QString encryptedLibraryPwdHashAlgo;
    QString encryptedLibraryPwdHashParams;
};

class AccountInfo
{
public:
    QString email;
    QString name;
    QString contactEmail;
    // Bytes.
    qint64 totalStorage = 0;
    qint64 usedStorage = 0;
};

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

    // Same server URL and user name; token, parts and flags are not compared.
    bool operator==(const Account &other) const
    {
        return serverUrl == other.serverUrl && username == other.username;
    }
    bool operator!=(const Account &other) const { return !(*this == other); }

    // The server URL, exactly one "/", and `relativePath` without its
    // leading slashes: the address of every request on this account.
    QUrl getAbsoluteUrl(const QString &relativePath) const;

    // The account's key in the client's caches: the first 7 lower-case hex
    // digits of the MD5 of the server host (fully decoded) followed by the
    // user name; empty while the account has no token.
    QString getSignature() const;

    ServerInfo serverInfo;
    AccountInfo accountInfo;
    QUrl serverUrl;
    QString username;
    QString token;
    // Milliseconds since the Unix epoch.
    qint64 lastVisited = 0;
    bool isShibboleth = false;
    bool isAutomaticLogin = true;
    QString s2faToken;
};

// The five device parameters of a login, each key `prefix` followed by
// "platform", "device_id", "device_name", "client_version" or
// "platform_version". The device name is `computerName`, or the host name
// when that is empty; the device id is the application object's client id.
QHash<QString, QString> getNimbrelLoginParams(const QString &computerName, const QString &prefix);
