// What the daemon needs to download or clone one library, as the server's
// download information (or a new library's reply) gives it: plain value
// type, copied freely; any thread. The dialogs pass its fields to
// NimbrelRpcClient::downloadRepo or cloneRepo, more_info last.
#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariant>

class RepoDownloadInfo
{
public:
    // The reply as a map (a missing member reads as empty text or 0; numbers,
    // booleans and numeric texts convert as QVariant converts them). `url`
    // is the request's address: only its scheme, user, host and port reach
    // more_info's "server_url", with the path "/". `username` is the
    // display name from the account's profile.
    static RepoDownloadInfo fromDict(QMap<QString, QVariant> &map, const QUrl &url, bool read_only,
                                     const QString &username);

    int repo_version = 0;
    QString email;
    // The library's sync token.
    QString token;
    QString repo_id;
    QString repo_name;
    bool encrypted = false;
    bool readonly = false;
    // 1 when the reply names none.
    int enc_version = 0;
    QString magic;
    QString random_key;
    // One-line JSON object for the daemon: "is_readonly" (1 or 0),
    // "server_url", "repo_salt" (also when empty), "username", and
    // "pwd_hash_algo", "pwd_hash_params", "pwd_hash" when the reply had them
    // non-empty.
    QString more_info;
};
