/*
 * Sends the account's queries for starred items, activities, commit changes and file search, and
 * converts the JSON replies into value types. Every handler follows one path: parseReplyOrFail
 * yields the parsed tree or null, null ends the handler, and otherwise the converted values go out
 * with success. The tree belongs to the local JsonPtr and is freed when the handler returns, so
 * whatever is emitted has to be built from it before then.
 */
#include "server-api/activity-requests.h"

#include "json-map.h"
#include "repo-service.h"
#include "server-api/reply-json.h"

GetStarredFilesRequest::GetStarredFilesRequest(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/starredfiles/"), METHOD_GET, account.token)
{
}

// The root itself is handed over as the list; the last argument, false here and true in the V2
// handler, tells the shared parser which of the two forms it reads.
void GetStarredFilesRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "GetStarredFilesRequest: ");
    if (!root)
        return;
    Q_EMIT success(StarredItem::listFromJSON(root.get(), nullptr, false));
}

GetStarredFilesRequestV2::GetStarredFilesRequestV2(const Account &account)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/starred-items/"), METHOD_GET,
                        account.token)
{
}

void GetStarredFilesRequestV2::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "GetStarredItemsRequest: ");
    if (!root)
        return;
    // json_object_get returns a borrowed reference that lives only as long as root, so it must not
    // be released here.
    Q_EMIT success(
        StarredItem::listFromJSON(json_object_get(root.get(), "starred_item_list"), nullptr, true));
}

// The third parameter is unnamed because nothing in the constructor uses it.
GetEventsRequestV2::GetEventsRequestV2(const Account &account, int page, int, int avatar_size)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/activities/"), METHOD_GET, account.token)
{
    setUrlParam("page", QString::number(page));
    setUrlParam("avatar_size", QString::number(avatar_size));
}

void GetEventsRequestV2::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "GetEventsRequestV2: ");
    if (!root)
        return;
    Q_EMIT success(NimbEvent::listFromJSON(json_object_get(root.get(), "events"), nullptr));
}

GetCommitDetailsRequest::GetCommitDetailsRequest(const Account &account, const QString &repo_id,
                                                 const QString &commit_id)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repo_history_changes/" + repo_id + "/"),
                        METHOD_GET, account.token)
{
    setUrlParam("commit_id", commit_id);
}

void GetCommitDetailsRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "GetCommitDetailsRequest: ");
    if (!root)
        return;
    Q_EMIT success(CommitDetails::fromJSON(root.get(), nullptr));
}

// The page number is kept besides being sent, because requestSuccess later derives is_loading_more
// from it.
FileSearchRequest::FileSearchRequest(const Account &account, const QString &keyword, int page,
                                     int per_page, const QString &repo_id)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/search/"), METHOD_GET, account.token),
      keyword_(keyword), page_(page)
{
    setUrlParam("q", keyword);
    if (page > 0)
        setUrlParam("page", QString::number(page));
    setUrlParam("per_page", QString::number(per_page));
    if (!repo_id.isEmpty())
        setUrlParam("search_repo", repo_id);
}

void FileSearchRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "FileSearchResult: ");
    if (!root)
        return;
    const QVariantMap map = mapFromJSON(root.get(), nullptr);
    // Only a missing "results" is a failure; an empty list is a success with no hits.
    if (!map.contains("results")) {
        Q_EMIT failed(ApiError::fromJsonError());
        return;
    }
    std::vector<FileSearchResult> results;
    const QVariantList hits = map.value("results").toList();
    for (const QVariant &hit : hits) {
        const QVariantMap m = hit.toMap();
        // An entry that is not a JSON object converts to an empty map and is dropped, so fewer
        // hits may be reported than the server listed.
        if (m.isEmpty())
            continue;
        FileSearchResult r;
        r.repo_id = m.value("repo_id").toString();
        // The name is looked up locally by id, so repo_id has to be filled in first.
        r.repo_name = RepoService::instance()->getRepo(r.repo_id).name;
        r.name = m.value("name").toString();
        r.oid = m.value("oid").toString();
        // "last_modified" wins when both stamps are present: 200 there and 100 in "mtime" gives
        // 200. With neither, the field keeps its default.
        if (m.contains("last_modified"))
            r.last_modified = m.value("last_modified").toLongLong();
        else if (m.contains("mtime"))
            r.last_modified = m.value("mtime").toLongLong();
        r.fullpath = m.value("fullpath").toString();
        r.size = m.value("size").toLongLong();
        r.is_dir = m.value("is_dir").toBool();
        results.push_back(r);
    }
    // Pages 0 and 1 report is_loading_more as false, page 2 as true. A missing "has_more" reads as
    // false.
    Q_EMIT success(results, page_ > 1, map.value("has_more").toBool());
}
