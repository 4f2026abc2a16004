// The activities tab: the current account's activity feed, page by page from
// EventsService, with loading, failure and logged-out pages. Built once by
// the cloud view; owns its pages and list. GUI thread only.
//
// events-list-view holds its model, rows and delegate. Rows are painted by
// their delegates; context menus open with popup(), so no nested event loop
// runs.
#pragma once

#include "tab-view.h"

#include "server-api/api-error.h"
#include "server-api/nimb-event.h"

#include <vector>

class EventsListModel;
class EventsListView;
class LoadMoreButton;
class QLabel;

class ActivitiesTab : public TabView
{
    Q_OBJECT
public:
    // Pages of the tab's stack.
    enum Page { LOADING = 0, LOADING_FAILED = 1, LOGGED_OUT = 2, EVENTS = 3 };

    explicit ActivitiesTab(QWidget *parent = nullptr);

    void startRefresh() override;
    void stopRefresh() override;

    int currentPage() const;
    EventsListView *listView() const { return events_list_view_; }
    EventsListModel *model() const { return events_list_model_; }
    QLabel *failedLabel() const { return loading_failed_text_; }
    LoadMoreButton *loadMoreButton() const { return load_more_btn_; }

public Q_SLOTS:
    void refresh() override;

private Q_SLOTS:
    void refreshEvents(const std::vector<NimbEvent> &events, bool is_loading_more, bool has_more);
    void refreshFailed(const ApiError &error);
    void loadMoreEvents();

protected:
    void showEvent(QShowEvent *event) override;

private:
    EventsListView *events_list_view_;
    EventsListModel *events_list_model_;
    QLabel *loading_failed_text_;
    LoadMoreButton *load_more_btn_ = nullptr;
};
