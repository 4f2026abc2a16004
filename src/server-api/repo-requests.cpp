/*
 * Builds the library requests and turns their replies into values. The constructors fix address,
 * method and parameters, so an object is complete before it is sent; requestSuccess then parses
 * the body and emits either success or failed, not both. Replies that are read member by member go
 * through replyMap. The two that carry download information continue to
 * RepoDownloadInfo::fromDict, which also needs the request's own address and the account's display
 * name.
 */
#include "repo-requests.h"

#include "json-map.h"
#include "server-api/reply-json.h"

namespace
{

// The reply object as a map (empty for any other JSON value); false after
// failed was reported.
bool replyMap(NimbrelApiRequest *request, QNetworkReply &reply, const char *prefix,
              QMap<QString, QVariant> *map)
{
    // A null root means that failed has already been emitted, so after false the caller must
    // return without emitting anything more.
    JsonPtr root = parseReplyOrFail(request, reply, prefix);
    if (!root)
        return false;
    *map = mapFromJSON(root.get(), nullptr);
    // Valid JSON that is no object still ends here with true, so a caller that depends on a member
    // has to test for it itself.
    return true;
}

} // namespace

ListReposRequest::ListReposRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/"), METHOD_GET, account.token)
{
}

void ListReposRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "ListReposRequest:");
    if (!root)
        return;
    Q_EMIT success(ServerRepo::listFromJSON(root.get(), nullptr));
}

// The account is kept as a copy because its display name is needed again when the reply arrives,
// by which time the caller's object may be gone.
DownloadRepoRequest::DownloadRepoRequest(const Account &account, const QString &repo_id,
                                         bool read_only)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/" + repo_id + "/download-info/"),
                        METHOD_GET, account.token),
      account_(account), read_only_(read_only)
{
}

void DownloadRepoRequest::requestSuccess(QNetworkReply &reply)
{
    QMap<QString, QVariant> map;
    if (!replyMap(this, reply, "", &map))
        return;
    // The read-only flag is the one given to the constructor; nothing in the reply can change it.
    Q_EMIT success(RepoDownloadInfo::fromDict(map, url(), read_only_, account_.accountInfo.name));
}

GetRepoRequest::GetRepoRequest(const Account &account, const QString &repo_id)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString("api2/repos/%1/").arg(repo_id)), METHOD_GET,
                        account.token),
      repo_id_(repo_id)
{
}

void GetRepoRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    // Any JSON body is accepted: one that is no object gives a library with an empty id, still
    // reported through success, so a receiver can't take the signal alone as proof that the
    // library exists.
    Q_EMIT success(ServerRepo::fromJSON(root.get(), nullptr));
}

CreateRepoRequest::CreateRepoRequest(const Account &account, const QString &name,
                                     const QString &desc, const QString &passwd)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/"), METHOD_POST, account.token),
      account_(account)
{
    setFormParam("name", name);
    setFormParam("desc", desc);
    // The test is isNull, not isEmpty: QString() creates a plain library, while QString("") still
    // sends the field. Changing the test would change what callers get for an empty password.
    if (!passwd.isNull()) {
        qWarning("Encrypted repo");
        setFormParam("passwd", passwd);
    }
}

CreateRepoRequest::CreateRepoRequest(const Account &account, const QString &name,
                                     const QString &desc, int enc_version, const QString &repo_id,
                                     const QString &magic, const QString &random_key,
                                     const QString &pwd_hash_algo, const QString &pwd_hash_params,
                                     const QString &pwd_hash)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/"), METHOD_POST, account.token),
      account_(account)
{
    setClientEncryption(name, desc, enc_version, repo_id, magic, random_key, pwd_hash_algo,
                        pwd_hash_params, pwd_hash);
}

// This form differs from the previous one only by the extra text before pwd_hash_algo. A call that
// forgets one of the later texts therefore still compiles, as the shorter form, and its salt is
// then taken for pwd_hash_algo.
CreateRepoRequest::CreateRepoRequest(const Account &account, const QString &name,
                                     const QString &desc, int enc_version, const QString &repo_id,
                                     const QString &magic, const QString &random_key,
                                     const QString &salt, const QString &pwd_hash_algo,
                                     const QString &pwd_hash_params, const QString &pwd_hash)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repos/"), METHOD_POST, account.token),
      account_(account)
{
    setClientEncryption(name, desc, enc_version, repo_id, magic, random_key, pwd_hash_algo,
                        pwd_hash_params, pwd_hash);
    setFormParam("salt", salt);
}

// Shared by both client-side forms, so a field added here reaches both; the salt stays with the
// one constructor that takes it.
void CreateRepoRequest::setClientEncryption(const QString &name, const QString &desc,
                                            int enc_version, const QString &repo_id,
                                            const QString &magic, const QString &random_key,
                                            const QString &pwd_hash_algo,
                                            const QString &pwd_hash_params, const QString &pwd_hash)
{
    setFormParam("name", name);
    setFormParam("desc", desc);
    setFormParam("enc_version", QString::number(enc_version));
    setFormParam("repo_id", repo_id);
    setFormParam("magic", magic);
    setFormParam("random_key", random_key);
    // Empty hash fields are left out of the form altogether. A library with all three empty is
    // posted with six fields, name to random_key, and one with all three filled with nine, before
    // any salt.
    if (!pwd_hash_algo.isEmpty())
        setFormParam("pwd_hash_algo", pwd_hash_algo);
    if (!pwd_hash_params.isEmpty())
        setFormParam("pwd_hash_params", pwd_hash_params);
    if (!pwd_hash.isEmpty())
        setFormParam("pwd_hash", pwd_hash);
}

void CreateRepoRequest::requestSuccess(QNetworkReply &reply)
{
    QMap<QString, QVariant> map;
    if (!replyMap(this, reply, "", &map))
        return;
    // A creation reply goes through the same conversion as download-info. url() is the creation
    // address here, but fromDict resets its path, so server_url comes out the same for both
    // requests.
    Q_EMIT success(RepoDownloadInfo::fromDict(map, url(), false, account_.accountInfo.name));
}

CreateSubrepoRequest::CreateSubrepoRequest(const Account &account, const QString &name,
                                           const QString &repo_id, const QString &path,
                                           const QString &password)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString("api2/repos/%1/dir/sub_repo/").arg(repo_id)),
                        METHOD_GET, account.token)
{
    // The request is a GET, so its arguments go into the URL instead of form fields.
    setUrlParam("p", path);
    setUrlParam("name", name);
    if (!password.isNull())
        setUrlParam("password", password);
}

void CreateSubrepoRequest::requestSuccess(QNetworkReply &reply)
{
    QMap<QString, QVariant> map;
    if (!replyMap(this, reply, "", &map))
        return;
    Q_EMIT success(map.value("sub_repo_id").toString());
}

GetDefaultRepoRequest::GetDefaultRepoRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/default-repo/"), METHOD_GET, account.token)
{
}

void GetDefaultRepoRequest::requestSuccess(QNetworkReply &reply)
{
    QMap<QString, QVariant> map;
    if (!replyMap(this, reply, "GetDefaultRepoRequest: ", &map))
        return;
    // A missing "exists" has to be told apart from false: toBool() on the absent value is false
    // too, and a malformed reply would then be reported as "no default library".
    if (!map.contains("exists")) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    if (!map.value("exists").toBool()) {
        Q_EMIT success(false, QString());
        return;
    }
    // The id is required only once "exists" is true. A reply with "exists" false succeeds without
    // an id, while "exists" true on its own fails.
    if (!map.contains("repo_id")) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(true, map.value("repo_id").toString());
}

CreateDefaultRepoRequest::CreateDefaultRepoRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/default-repo/"), METHOD_POST, account.token)
{
}

void CreateDefaultRepoRequest::requestSuccess(QNetworkReply &reply)
{
    QMap<QString, QVariant> map;
    if (!replyMap(this, reply, "CreateDefaultRepoRequest: ", &map))
        return;
    // Only the presence of the member is tested; an empty "repo_id" is still passed on through
    // success.
    if (!map.contains("repo_id")) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    Q_EMIT success(map.value("repo_id").toString());
}
