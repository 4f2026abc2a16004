// The starred-files tab: what the current account starred on the server,
// reloaded every five minutes while shown. One request at a time; the form
// of the request follows the server's version. Built once by the cloud
// view. GUI thread only.
//
// The list is starred-files-list; the first request form is used below server
// 7.0.0. The items' web addresses percent-encode each name part.
#pragma once

#include "tab-view.h"

#include "server-api/api-error.h"
#include "server-api/starred-item.h"

#include <vector>

class GetStarredFilesRequest;
class GetStarredFilesRequestV2;
class QLabel;
class QTimer;
class StarredFilesListModel;
class StarredFilesListView;

class StarredFilesTab : public TabView
{
    Q_OBJECT
public:
    // Pages of the tab's stack.
    enum Page { LOADING = 0, LOADING_FAILED = 1, EMPTY = 2, LOGGED_OUT = 3, FILES = 4 };

    explicit StarredFilesTab(QWidget *parent = nullptr);
    ~StarredFilesTab() override;

    void startRefresh() override;
    void stopRefresh() override;

    int currentPage() const;
    StarredFilesListView *listView() const { return files_list_view_; }
    StarredFilesListModel *model() const { return files_list_model_; }
    QTimer *timer() const { return refresh_timer_; }

public Q_SLOTS:
    void refresh() override;

private Q_SLOTS:
    void refreshStarredFiles(const std::vector<StarredItem> &files);
    void refreshStarredFilesV2(const std::vector<StarredItem> &files);
    void refreshStarredFilesFailed(const ApiError &error);

private:
    void createStarredFilesListView();
    void createLoadingFailedView();
    void createEmptyView();
    void showFiles(const std::vector<StarredItem> &files);
    void dropRequests();

    StarredFilesListView *files_list_view_;
    StarredFilesListModel *files_list_model_;
    QWidget *loading_failed_view_;
    QWidget *empty_view_;
    QTimer *refresh_timer_;
    GetStarredFilesRequest *get_starred_files_req_ = nullptr;
    GetStarredFilesRequestV2 *get_starred_files_req_v2_ = nullptr;
    bool in_refresh_ = false;
};
