// The REST requests that list, fetch, create and prepare libraries on an
// account's server. Each is a NimbrelApiRequest with the account's token:
// created with new on the GUI thread, its success(...) or failed(...)
// connected, sent, and released by its creator with deleteLater() once it
// has reported. A reply that is no JSON reports failed with HTTP 500 after
// the class's warning; members a reply lacks read as empty texts or 0
// unless a class says otherwise.
//
// The download information carries the more_info the daemon keeps per clone
// task (the server's root address, salt, display name); besides the list and
// one library there are the three create forms, sub-libraries and the default
// library.
#pragma once

#include "account.h"
#include "server-api/api-request.h"
#include "server-api/repo-download-info.h"
#include "server-api/server-repo.h"

#include <QString>

#include <vector>

// GET "api2/repos/": the account's libraries; a reply that is no array
// gives an empty list.
class ListReposRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit ListReposRequest(const Account &account);

Q_SIGNALS:
    void success(const std::vector<ServerRepo> &repos);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/repos/<id>/download-info/": what the daemon needs to sync the
// library, read-only as the caller says.
class DownloadRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    DownloadRepoRequest(const Account &account, const QString &repo_id, bool read_only);

    const Account &account() const { return account_; }
    bool readOnly() const { return read_only_; }

Q_SIGNALS:
    void success(const RepoDownloadInfo &info);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
    bool read_only_;
};

// GET "api2/repos/<id>/": one library.
class GetRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetRepoRequest(const Account &account, const QString &repo_id);

    const QString &repoId() const { return repo_id_; }

Q_SIGNALS:
    void success(const ServerRepo &repo);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
};

// POST "api2/repos/": a new library, answered with its download
// information (never read-only).
class CreateRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // A plain library ("name", "desc"), or one the server encrypts with
    // "passwd" when `passwd` is not a null string (an empty one counts).
    CreateRepoRequest(const Account &account, const QString &name, const QString &desc,
                      const QString &passwd);
    // A library its client encrypted: "enc_version", "repo_id", "magic",
    // "random_key", and each password-hash field that is not empty.
    CreateRepoRequest(const Account &account, const QString &name, const QString &desc,
                      int enc_version, const QString &repo_id, const QString &magic,
                      const QString &random_key, const QString &pwd_hash_algo,
                      const QString &pwd_hash_params, const QString &pwd_hash);
    // As the previous form, with "salt" (sent also when empty).
    CreateRepoRequest(const Account &account, const QString &name, const QString &desc,
                      int enc_version, const QString &repo_id, const QString &magic,
                      const QString &random_key, const QString &salt, const QString &pwd_hash_algo,
                      const QString &pwd_hash_params, const QString &pwd_hash);

    const Account &account() const { return account_; }

Q_SIGNALS:
    void success(const RepoDownloadInfo &info);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    void setClientEncryption(const QString &name, const QString &desc, int enc_version,
                             const QString &repo_id, const QString &magic,
                             const QString &random_key, const QString &pwd_hash_algo,
                             const QString &pwd_hash_params, const QString &pwd_hash);

    Account account_;
};

// GET "api2/repos/<id>/dir/sub_repo/": the library made of a folder of
// another ("p", "name", and "password" unless it is a null string);
// success with an empty id when the reply names none.
class CreateSubrepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    CreateSubrepoRequest(const Account &account, const QString &name, const QString &repo_id,
                         const QString &path, const QString &password);

Q_SIGNALS:
    void success(const QString &sub_repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/default-repo/": whether the user has a default library and its
// id. A reply without "exists", or with "exists" true and no "repo_id",
// fails with HTTP 500.
class GetDefaultRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit GetDefaultRepoRequest(const Account &account);

Q_SIGNALS:
    void success(bool exists, const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api2/default-repo/": the default library, made when missing. A
// reply without "repo_id" fails with HTTP 500.
class CreateDefaultRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit CreateDefaultRepoRequest(const Account &account);

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};
