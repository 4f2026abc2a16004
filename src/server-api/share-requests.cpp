/*
 * Encodes folder shares, user search and group listing as REST calls and decodes their replies.
 * Changing and listing a folder's shares use one address, and the HTTP method tells the actions
 * apart. The list replies are read element by element: an element that can't be used is skipped
 * and the rest still reach success, so a short list is no sign of an error.
 */
#include "server-api/share-requests.h"

#include "json-utils.h"
#include "server-api/reply-json.h"

namespace
{

// %1 takes the library id; the folder within the library travels separately as the URL parameter
// "p".
const char kSharedItemsUrl[] = "api2/repos/%1/dir/shared_items/";

NimbrelApiRequest::Method shareMethod(PrivateShareRequest::ShareOperation operation)
{
    switch (operation) {
    case PrivateShareRequest::UPDATE_SHARE:
        return NimbrelApiRequest::METHOD_POST;
    case PrivateShareRequest::REMOVE_SHARE:
        return NimbrelApiRequest::METHOD_DELETE;
    // ADD_SHARE arrives here. An operation newly added to the enum would also go out as PUT until
    // it gets a case of its own.
    default:
        return NimbrelApiRequest::METHOD_PUT;
    }
}

// A text member only when it is a JSON string; `*out` stays as it is
// otherwise.
bool stringMember(const json_t *object, const char *key, QString *out)
{
    // json_object_get gives null for a missing key and for a value that is no object, and
    // json_is_string is false for null, so the one test below covers all these cases.
    const json_t *v = json_object_get(object, key);
    if (!json_is_string(v))
        return false;
    *out = QString::fromUtf8(json_string_value(v), qsizetype(json_string_length(v)));
    return true;
}

} // namespace

// The half of the recipient that does not apply is blanked: a user share stores group id -1, and a
// group share stores an empty user, whatever the caller passed for them.
PrivateShareRequest::PrivateShareRequest(const Account &account, const QString &repo_id,
                                         const QString &path, const NimbrelUser &user, int group_id,
                                         SharePermission permission, ShareType share_type,
                                         ShareOperation operation)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString(kSharedItemsUrl).arg(repo_id)),
                        shareMethod(operation), account.token),
      group_id_(share_type == USER_SHARE ? -1 : group_id),
      user_(share_type == USER_SHARE ? user : NimbrelUser()), permission_(permission),
      share_type_(share_type), operation_(operation)
{
    setUrlParam("p", path);
    // A removal carries no permission, since the recipient and the path are enough to name the
    // share.
    if (operation == ADD_SHARE || operation == UPDATE_SHARE)
        setFormParam("permission", permission == READ_ONLY ? "r" : "rw");
    // The recipient is collected first because its place depends on the operation: form fields
    // when adding, URL parameters when updating or removing. Making group 7's share of /docs
    // read-only gives the URL parameters p, share_type=group and group_id=7, and the form field
    // permission=r. QHash has no fixed order, so nothing may rely on the order of these
    // parameters.
    QHash<QString, QString> who;
    if (share_type == USER_SHARE) {
        who.insert("share_type", "user");
        who.insert("username", user.email);
    } else {
        who.insert("share_type", "group");
        who.insert("group_id", QString::number(group_id));
    }
    for (auto it = who.cbegin(); it != who.cend(); ++it) {
        if (operation == ADD_SHARE)
            setFormParam(it.key(), it.value());
        else
            setUrlParam(it.key(), it.value());
    }
}

void PrivateShareRequest::requestSuccess(QNetworkReply &reply)
{
    // Only the fact that the body parses counts; its content is dropped unread. On a null result
    // failed has already been emitted.
    if (parseReplyOrFail(this, reply, "PrivateShareRequest: "))
        Q_EMIT success();
}

GetPrivateShareItemsRequest::GetPrivateShareItemsRequest(const Account &account,
                                                         const QString &repo_id,
                                                         const QString &path)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString(kSharedItemsUrl).arg(repo_id)), METHOD_GET,
                        account.token)
{
    setUrlParam("p", path);
}

void GetPrivateShareItemsRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "GetPrivateShareItemsRequest: ");
    if (!root)
        return;
    QList<GroupShareInfo> groups;
    QList<UserShareInfo> users;
    // json_array_size is 0 for anything but an array.
    for (size_t i = 0; i < json_array_size(root.get()); ++i) {
        // json_array_get returns a borrowed reference, so the entry is valid only while root is
        // alive and must not be released here.
        const Json entry(json_array_get(root.get(), i));
        const QString type = entry.getString("share_type");
        // Everything but the exact text "r" is read as READ_WRITE, a missing permission included.
        const SharePermission permission =
            entry.getString("permission") == QLatin1String("r") ? READ_ONLY : READ_WRITE;
        // An entry of any other share type is left out of both lists. The group's owner is not
        // read here and stays empty.
        if (type == QLatin1String("group")) {
            const Json info(entry.getObject("group_info"));
            GroupShareInfo share;
            share.permission = permission;
            share.group.id = int(info.getLong("id"));
            share.group.name = info.getString("name");
            groups.append(share);
        } else if (type == QLatin1String("user")) {
            const Json info(entry.getObject("user_info"));
            UserShareInfo share;
            share.permission = permission;
            // Inside "user_info" the member "name" fills the e-mail, by which users are compared
            // and hashed, and "nickname" the display name. Swapping the two would break lookups by
            // user.
            share.user.email = info.getString("name");
            share.user.name = info.getString("nickname");
            users.append(share);
        }
    }
    Q_EMIT success(groups, users);
}

SearchUsersRequest::SearchUsersRequest(const Account &account, const QString &pattern)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/search-user/"), METHOD_GET, account.token),
      pattern_(pattern)
{
    setUrlParam("q", pattern);
}

void SearchUsersRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "SearchUsersRequest: ");
    if (!root)
        return;
    QList<NimbrelUser> users;
    // If the reply is no object or has no "users" array, the size below is 0 and success reports
    // an empty list.
    const json_t *list = json_object_get(root.get(), "users");
    for (size_t i = 0; i < json_array_size(list); ++i) {
        const json_t *element = json_array_get(list, i);
        NimbrelUser user;
        // The e-mail is a user's identity, so an entry without one is skipped; the other texts may
        // be missing and then stay empty.
        if (!stringMember(element, "email", &user.email))
            continue;
        const Json json(element);
        user.name = json.getString("name");
        user.contact_email = json.getString("contact_email");
        user.avatar_url = json.getString("avatar_url");
        users.append(user);
    }
    Q_EMIT success(users);
}

FetchGroupsRequest::FetchGroupsRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/groups/"), METHOD_GET, account.token)
{
    setUrlParam("with_msg", "false");
}

void FetchGroupsRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "FetchGroupsRequest: ");
    if (!root)
        return;
    QList<NimbrelGroup> groups;
    for (size_t i = 0; i < json_array_size(root.get()); ++i) {
        const json_t *element = json_array_get(root.get(), i);
        NimbrelGroup group;
        // A missing id reads as 0, which is why 0 marks the entry as unusable in the next test.
        group.id = int(Json(element).getLong("id"));
        if (!stringMember(element, "name", &group.name) || group.id == 0)
            continue;
        // The result is not needed: a group without a creator is kept, with an empty owner.
        stringMember(element, "creator", &group.owner);
        groups.append(group);
    }
    Q_EMIT success(groups);
}

UnshareRepoRequest::UnshareRepoRequest(const Account &account, const QString &repo_id,
                                       const QString &from_user)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString("api2/beshared-repos/%1/").arg(repo_id)),
                        METHOD_DELETE, account.token),
      repo_id_(repo_id)
{
    setUrlParam("share_type", "personal");
    setUrlParam("from", from_user);
}

// Unlike the other requests here, this one does not parse the body, so a reply that is no JSON
// counts as success too.
void UnshareRepoRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success();
}
