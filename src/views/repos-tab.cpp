/*
 * Shows the account's libraries as a filterable tree and swaps stacked pages as the list loads,
 * arrives or fails. refresh() asks RepoService for the list, and the answer comes back by signal
 * to refreshRepos() or refreshReposFailed(). Rows pass from the tree model through the filter
 * proxy to the view. A new list and a change of the filter text both end in onFilterTextChanged(),
 * which filters, sorts and expands.
 */
#include "views/repos-tab.h"

#include "account-manager.h"
#include "dialogs/logout-view.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "server-api/api-error.h"
#include "server-api/server-repo.h"
#include "views/loading-view.h"
#include "views/repo-item-delegate.h"
#include "views/repo-tree-model.h"
#include "views/repo-tree-view.h"
#include "views/search-bar.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

ReposTab::ReposTab(QWidget *parent) : TabView(parent)
{
    tree_view_ = new RepoTreeView(this);
    tree_model_ = new RepoTreeModel(this);
    tree_model_->setDisplayView(tree_view_);
    filter_model_ = new RepoFilterProxyModel(this);
    filter_model_->setSourceModel(tree_model_);
    filter_model_->setDynamicSortFilter(true);
    tree_view_->setModel(filter_model_);
    tree_view_->setItemDelegate(new RepoItemDelegate(tree_view_));

    loading_view_ = new LoadingView;
    loading_view_->setQssStyleForTab();

    loading_failed_view_ = new QWidget(this);
    auto *failed_layout = new QVBoxLayout(loading_failed_view_);
    auto *failed_label = new QLabel;
    failed_label->setObjectName("loadingFailedText");
    failed_label->setAlignment(Qt::AlignCenter);
    failed_label->setWordWrap(true);
    const QString link = QString("<a style=\"color:#777\" href=\"#\">%1</a>").arg(tr("retry"));
    failed_label->setText(tr("Failed to get libraries information<br/>Please %1").arg(link));
    connect(failed_label, &QLabel::linkActivated, this, &ReposTab::refresh);
    failed_layout->addWidget(failed_label);

    logout_view_ = new LogoutView;
    logout_view_->setQssStyleForTab();

    filter_text_ = new SearchBar;
    filter_text_->setPlaceholderText(tr("Search libraries"));
    connect(filter_text_, &QLineEdit::textChanged, this, &ReposTab::onFilterTextChanged);

    auto *vbox = static_cast<QVBoxLayout *>(layout());
    vbox->setSpacing(0);
    vbox->insertWidget(0, filter_text_);
    // Inserted in rising order, so that each page lands at the index its Page value names.
    stack_->insertWidget(INDEX_LOADING_VIEW, loading_view_);
    stack_->insertWidget(INDEX_LOADING_FAILED_VIEW, loading_failed_view_);
    stack_->insertWidget(INDEX_LOGOUT_VIEW, logout_view_);
    stack_->insertWidget(INDEX_REPOS_VIEW, tree_view_);

    RepoService *service = RepoService::instance();
    connect(service, &RepoService::refreshSuccess, this, &ReposTab::refreshRepos);
    connect(service, &RepoService::refreshFailed, this, &ReposTab::refreshReposFailed);

    // Comes last, because an answer needs the models, the pages and the connections above.
    refresh();
}

int ReposTab::currentPage() const
{
    return stack_->currentIndex();
}

void ReposTab::showPage(Page page)
{
    stack_->setCurrentIndex(page);
}

void ReposTab::refresh()
{
    AccountManager *accounts = nimbApplet ? nimbApplet->accountManager() : nullptr;
    // front() of an empty list is undefined, so hasAccount() is tested first. Without an applet
    // object the logged-out page is shown.
    if (accounts && accounts->hasAccount() && accounts->accounts().front().isValid()) {
        // Clearing a field that has text emits textChanged, so the old filter is gone before the
        // new list arrives.
        filter_text_->clear();
        filter_text_->setVisible(false);
        showPage(INDEX_LOADING_VIEW);
        RepoService::instance()->refresh(true);
    } else {
        showPage(INDEX_LOGOUT_VIEW);
    }
}

void ReposTab::refreshRepos(const std::vector<ServerRepo> &repos)
{
    tree_model_->setRepos(repos);
    // Called directly, since the text has not changed and no signal will come, yet the new rows
    // need filtering, sorting and expanding.
    onFilterTextChanged(filter_text_->text());
    filter_text_->setVisible(true);
    showPage(INDEX_REPOS_VIEW);
}

void ReposTab::refreshReposFailed(const ApiError &)
{
    qDebug("failed to refresh repos");
    // refresh() shows the loading page before it asks, so this page tells its request from a
    // periodic one.
    if (stack_->currentIndex() == INDEX_LOADING_VIEW)
        showPage(INDEX_LOADING_FAILED_VIEW);
}

void ReposTab::onFilterTextChanged(const QString &text)
{
    tree_model_->onFilterTextChanged(text);
    filter_model_->setFilterText(text.trimmed());
    filter_model_->sort(0, Qt::AscendingOrder);
    // Matches may lie in collapsed categories, so all are opened while there is text; an empty
    // field returns to the remembered ones.
    if (text.isEmpty())
        tree_view_->restoreExpandedCategries();
    else
        tree_view_->expandAll();
}

void ReposTab::startRefresh()
{
    RepoService::instance()->start();
}

void ReposTab::stopRefresh()
{
    RepoService::instance()->stop();
}
