// The REST requests of sharing: a folder's shares to users and groups
// (list, add, change, remove), the users and groups to share with, and
// leaving a library another user shared. Each is a NimbrelApiRequest with
// the account's token: created with new on the GUI thread, its success(...)
// or failed(...) connected, sent, and released by its creator with
// deleteLater() once it has reported. A reply that is no JSON reports
// failed with HTTP 500 after the class's warning, except where a class says
// otherwise.
//
// Folder shares go as PUT, POST or DELETE; leaving a shared library succeeds on
// any body.
#pragma once

#include "account.h"
#include "server-api/api-request.h"
#include "server-api/nimbrel-user.h"
#include "server-api/share-info.h"

#include <QList>
#include <QString>

// PUT, POST or DELETE "api2/repos/<id>/dir/shared_items/?p=": adds a share
// of the folder, changes its permission or removes it. The reply must be
// JSON; what it says is not read.
class PrivateShareRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    enum ShareOperation {
        ADD_SHARE = 0,
        UPDATE_SHARE = 1,
        REMOVE_SHARE = 2,
    };

    // A user share names `user` by its e-mail; any other share type is a
    // group share naming `group_id`. `ADD_SHARE` (PUT) sends share type and
    // user or group as form fields, the other operations as query items;
    // a removal (DELETE) sends no permission.
    PrivateShareRequest(const Account &account, const QString &repo_id, const QString &path,
                        const NimbrelUser &user, int group_id, SharePermission permission,
                        ShareType share_type, ShareOperation operation);

    // The group id given for a group share, -1 for a user share.
    int groupId() const { return group_id_; }
    // The user given for a user share, an empty one for a group share.
    const NimbrelUser &user() const { return user_; }
    SharePermission permission() const { return permission_; }
    ShareType shareType() const { return share_type_; }
    ShareOperation shareOperation() const { return operation_; }

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    int group_id_;
    NimbrelUser user_;
    SharePermission permission_;
    ShareType share_type_;
    ShareOperation operation_;
};

// GET "api2/repos/<id>/dir/shared_items/?p=": the folder's shares, split
// into group and user shares; entries of any other type are skipped and a
// reply that is no array gives two empty lists.
class GetPrivateShareItemsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetPrivateShareItemsRequest(const Account &account, const QString &repo_id,
                                const QString &path);

Q_SIGNALS:
    void success(const QList<GroupShareInfo> &group_shares,
                 const QList<UserShareInfo> &user_shares);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/search-user/?q=": the users matching `pattern`, from the member
// "users"; an entry whose "email" is no JSON string is skipped (an empty
// string counts).
class SearchUsersRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    SearchUsersRequest(const Account &account, const QString &pattern);

    const QString &pattern() const { return pattern_; }

Q_SIGNALS:
    void success(const QList<NimbrelUser> &users);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString pattern_;
};

// GET "api2/groups/?with_msg=false": the user's groups; an entry without a
// string "name" or with "id" 0 is skipped.
class FetchGroupsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit FetchGroupsRequest(const Account &account);

Q_SIGNALS:
    void success(const QList<NimbrelGroup> &groups);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// DELETE "api2/beshared-repos/<id>/?share_type=personal&from=": leaves a
// library that `from_user` shared. Any answer of 2xx is success, whatever
// its body.
class UnshareRepoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    UnshareRepoRequest(const Account &account, const QString &repo_id, const QString &from_user);

    const QString &repoId() const { return repo_id_; }

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
};
