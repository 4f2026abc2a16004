/*
 * Turns a server reply, already flattened to a map, into the record needed to sync a library.
 * Direct members are copied and converted one by one, and the rest is packed into the JSON text
 * more_info. The map is only read, and a missing member is not reported as an error.
 */
#include "repo-download-info.h"

#include "json-map.h"

namespace
{

// A text that stays in more_info also when it is empty: mapToJson leaves
// out null strings.
QString presentText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

RepoDownloadInfo RepoDownloadInfo::fromDict(QMap<QString, QVariant> &map, const QUrl &url,
                                            bool read_only, const QString &username)
{
    RepoDownloadInfo info;
    info.repo_version = map.value("repo_version").toInt();
    info.email = map.value("email").toString();
    info.token = map.value("token").toString();
    info.repo_id = map.value("repo_id").toString();
    info.repo_name = map.value("repo_name").toString();
    info.encrypted = map.value("encrypted").toInt() != 0;
    info.magic = map.value("magic").toString();
    info.random_key = map.value("random_key").toString();
    // value().toInt() alone would give 0 for a missing member, so presence is tested first; a
    // member that is present but not numeric still gives 0.
    info.enc_version = map.contains("enc_version") ? map.value("enc_version").toInt() : 1;
    info.readonly = read_only;

    QUrl server_url = url;
    server_url.setPath(QStringLiteral("/"));

    QMap<QString, QVariant> more;
    more.insert("is_readonly", read_only ? 1 : 0);
    more.insert("server_url", QString::fromUtf8(server_url.toEncoded()));
    more.insert("repo_salt", presentText(map.value("salt").toString()));
    more.insert("username", presentText(username));
    // Empty hash members are dropped here, unlike the salt and user name above, so these keys
    // appear in more_info only with a value.
    for (const char *key : {"pwd_hash_algo", "pwd_hash_params", "pwd_hash"}) {
        const QString value = map.value(key).toString();
        if (!value.isEmpty())
            more.insert(key, value);
    }
    info.more_info = mapToJson(more);
    return info;
}
