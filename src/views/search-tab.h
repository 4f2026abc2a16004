// The search tab: files and folders of every library of the current account
// whose names hold the typed keyword, page by page from the server. A search
// starts at the first 300 ms tick after an edit that leaves three or more
// characters has rested for 300 ms; at most one request is in flight and a
// new search, hiding the tab or an edit that cancels the search drops it.
// Built once by the cloud view. GUI thread only.
//
// The list is search-result-list. A shorter edit also clears a due search and
// drops the one in flight; a dropped request is disconnected first, so a late
// answer changes nothing.
#pragma once

#include "tab-view.h"

#include "server-api/api-error.h"
#include "server-api/file-search-result.h"

#include <QModelIndex>

#include <vector>

class FileSearchRequest;
class LoadMoreButton;
class QLabel;
class QTimer;
class SearchBar;
class SearchResultItemDelegate;
class SearchResultListModel;
class SearchResultListView;

class SearchTab : public TabView
{
    Q_OBJECT
public:
    // Pages of the tab's stack.
    enum Page { IDLE = 0, LOADING = 1, LOADING_FAILED = 2, LOGGED_OUT = 3, RESULTS = 4 };

    explicit SearchTab(QWidget *parent = nullptr);
    ~SearchTab() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void startRefresh() override;
    void stopRefresh() override;
    // For a new current account: no request, no text, the idle page.
    void reset();

    int currentPage() const;
    SearchBar *searchBar() const { return line_edit_search_; }
    SearchResultListView *listView() const { return search_view_; }
    SearchResultListModel *model() const { return search_model_; }
    QTimer *timer() const { return search_timer_; }
    FileSearchRequest *request() const { return search_request_; }
    LoadMoreButton *loadMoreButton() const { return load_more_btn_; }

public Q_SLOTS:
    void refresh() override;

private Q_SLOTS:
    void doSearch(const QString &keyword);
    void doRealSearch(bool load_more);
    void doRealSearch() { doRealSearch(false); }
    void loadMoreSearchResults();
    void onDoubleClicked(const QModelIndex &index);
    void onSearchSuccess(const std::vector<FileSearchResult> &results, bool is_loading_more,
                         bool has_more);
    void onSearchFailed(const ApiError &error);

private:
    void createSearchView();
    void createLoadingView();
    void createLoadingFailedView();
    void dropRequest();

    SearchBar *line_edit_search_;
    QWidget *idle_page_;
    QWidget *loading_view_;
    QWidget *loading_failed_view_;
    QLabel *loading_failed_text_;
    QWidget *logout_view_;
    SearchResultListView *search_view_;
    SearchResultListModel *search_model_;
    SearchResultItemDelegate *search_delegate_;
    QTimer *search_timer_;
    // Milliseconds since the epoch of the last edit due for a search; 0 for
    // none.
    qint64 last_modified_ = 0;
    FileSearchRequest *search_request_ = nullptr;
    int current_page_ = 1;
    LoadMoreButton *load_more_btn_ = nullptr;
};
