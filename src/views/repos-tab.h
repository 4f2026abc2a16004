// The "Libraries" tab: the current account's libraries on the server as the
// libraries tree, with a filter field above it, and the pages shown while
// the list loads, when it failed and when no account is logged in. The cloud
// view owns the tab; the tab owns the tree, its models and its pages. GUI
// thread only.
//
// Four pages: loading, failed with a "retry" link, logged out, tree. It starts
// and stops RepoService's periodic list while shown.
#pragma once

#include "views/tab-view.h"

#include <vector>

class ApiError;
class LoadingView;
class LogoutView;
class RepoFilterProxyModel;
class RepoTreeModel;
class RepoTreeView;
class SearchBar;
class ServerRepo;

class ReposTab : public TabView
{
    Q_OBJECT
public:
    // The stack's pages.
    enum Page {
        INDEX_LOADING_VIEW = 0,
        INDEX_LOADING_FAILED_VIEW = 1,
        INDEX_LOGOUT_VIEW = 2,
        INDEX_REPOS_VIEW = 3,
    };

    explicit ReposTab(QWidget *parent = nullptr);

    RepoTreeView *treeView() const { return tree_view_; }
    int currentPage() const;

public Q_SLOTS:
    // With a logged-in current account: clears and hides the filter, shows
    // the spinner and asks the library service for the list. Otherwise
    // shows the logged-out page.
    void refresh() override;

public:
    // The library service refreshes its list periodically while the tab is
    // shown.
    void startRefresh() override;
    void stopRefresh() override;

private Q_SLOTS:
    void refreshRepos(const std::vector<ServerRepo> &repos);
    // Only a failed first load shows the failure page: a failed periodic
    // refresh keeps the tree as it was.
    void refreshReposFailed(const ApiError &error);
    void onFilterTextChanged(const QString &text);

private:
    void showPage(Page page);

    RepoTreeView *tree_view_;
    RepoTreeModel *tree_model_;
    RepoFilterProxyModel *filter_model_;
    LoadingView *loading_view_;
    QWidget *loading_failed_view_;
    LogoutView *logout_view_;
    SearchBar *filter_text_;
};
