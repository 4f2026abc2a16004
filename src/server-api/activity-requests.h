// The REST requests behind the activities, starred-files and search tabs:
// the starred items in both of the server's forms, one page of the activity
// feed, the changes of one commit and one page of file-search hits. Each is
// a NimbrelApiRequest with the account's token: created with new on the GUI
// thread, its success(...) or failed(...) connected, sent, and released by
// its creator with deleteLater() once it has reported. A reply that is no
// JSON reports failed with HTTP 500 after the class's warning.
//
// Search hits are named from RepoService's list of libraries.
#pragma once

#include "account.h"
#include "server-api/api-request.h"
#include "server-api/commit-details.h"
#include "server-api/file-search-result.h"
#include "server-api/nimb-event.h"
#include "server-api/starred-item.h"

#include <QString>

#include <vector>

// GET "api2/starredfiles/": the whole reply is the array of items (older
// servers' form).
class GetStarredFilesRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit GetStarredFilesRequest(const Account &account);

Q_SIGNALS:
    void success(const std::vector<StarredItem> &items);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api/v2.1/starred-items/": the items in the member
// "starred_item_list" (servers from 7.0.0 on).
class GetStarredFilesRequestV2 : public NimbrelApiRequest
{
    Q_OBJECT
public:
    explicit GetStarredFilesRequestV2(const Account &account);

Q_SIGNALS:
    void success(const std::vector<StarredItem> &items);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api/v2.1/activities/" with "page" and "avatar_size": one page of the
// account's activity feed, newest first, from the member "events". The
// page size is the server's; it is not sent.
class GetEventsRequestV2 : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetEventsRequestV2(const Account &account, int page, int page_size, int avatar_size);

Q_SIGNALS:
    void success(const std::vector<NimbEvent> &events);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/repo_history_changes/<repo id>/?commit_id=": what one commit
// changed against its parent.
class GetCommitDetailsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetCommitDetailsRequest(const Account &account, const QString &repo_id,
                            const QString &commit_id);

Q_SIGNALS:
    void success(const CommitDetails &details);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// GET "api2/search/": one page of the files and folders whose names match
// `keyword`, in every library or in `repo_id` alone. A hit's library name
// comes from the repository list service (empty for a library it does not
// hold); a reply without "results" fails with HTTP 500.
class FileSearchRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // "page" is sent only when `page` > 0, "search_repo" only for a
    // non-empty `repo_id`.
    FileSearchRequest(const Account &account, const QString &keyword, int page, int per_page,
                      const QString &repo_id = QString());

    const QString &keyword() const { return keyword_; }
    int page() const { return page_; }

Q_SIGNALS:
    // `is_loading_more`: this page follows an earlier one (page > 1);
    // `has_more`: the server holds further hits.
    void success(const std::vector<FileSearchResult> &results, bool is_loading_more, bool has_more);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString keyword_;
    int page_;
};
