/*
 * Searches the account's files as the user types and shows the hits page by page. doSearch()
 * stamps the time of a change in last_modified_, where 0 means that no search is due. A repeating
 * timer polls doRealSearch(), which sends a request once the text has rested; the answer fills the
 * model or brings up the failure page. At most one request is live, because dropRequest() cuts off
 * the old one before another is sent.
 */
#include "search-tab.h"

#include "account-manager.h"
#include "dialogs/logout-view.h"
#include "file-type-icons.h"
#include "load-more-button.h"
#include "loading-view.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "search-bar.h"
#include "search-result-list.h"
#include "server-api/activity-requests.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Both the timer's period and the time the text must rest. For a change at 1000 ms, a tick at 1200
// is too early (200 <= 300) and one at 1500 starts the search.
const int kCheckIntervalMs = 300;
const int kMinKeywordLength = 3;
const int kHitsPerPage = 10;

} // namespace

SearchTab::SearchTab(QWidget *parent) : TabView(parent)
{
    createSearchView();
    createLoadingView();
    createLoadingFailedView();
    auto *logout = new LogoutView;
    logout->setQssStyleForTab();
    logout_view_ = logout;

    stack_->insertWidget(IDLE, idle_page_);
    stack_->insertWidget(LOADING, loading_view_);
    stack_->insertWidget(LOADING_FAILED, loading_failed_view_);
    stack_->insertWidget(LOGGED_OUT, logout_view_);
    stack_->insertWidget(RESULTS, search_view_);
    stack_->setCurrentIndex(IDLE);

    search_timer_ = new QTimer(this);
    connect(line_edit_search_, &QLineEdit::textChanged, this, &SearchTab::doSearch);
    connect(search_view_, &QAbstractItemView::doubleClicked, this, &SearchTab::onDoubleClicked);
    connect(search_timer_, &QTimer::timeout, this, qOverload<>(&SearchTab::doRealSearch));
    search_timer_->start(kCheckIntervalMs);
}

SearchTab::~SearchTab()
{
    search_timer_->stop();
    dropRequest();
    // The view goes first: it uses the model and the delegate, which it
    // does not own, until its end.
    delete search_view_;
    delete search_model_;
    delete search_delegate_;
}

void SearchTab::createSearchView()
{
    line_edit_search_ = new SearchBar;
    line_edit_search_->setPlaceholderText(tr("Search files"));
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, line_edit_search_);

    idle_page_ = new QWidget;
    // The idle page is a plain QWidget, so its picture is painted in eventFilter() and not in a
    // subclass.
    idle_page_->installEventFilter(this);

    search_view_ = new SearchResultListView;
    search_view_->setObjectName("searchResult");
    search_view_->setAttribute(Qt::WA_MacShowFocusRect, false);
    search_model_ = new SearchResultListModel;
    search_view_->setModel(search_model_);
    search_delegate_ = new SearchResultItemDelegate;
    search_view_->setItemDelegate(search_delegate_);
}

void SearchTab::createLoadingView()
{
    auto *loading = new LoadingView;
    loading->setQssStyleForTab();
    loading_view_ = loading;
}

void SearchTab::createLoadingFailedView()
{
    loading_failed_view_ = new QWidget(this);
    auto *layout = new QVBoxLayout(loading_failed_view_);
    loading_failed_text_ = new QLabel;
    loading_failed_text_->setObjectName("loadingFailedText");
    loading_failed_text_->setAlignment(Qt::AlignCenter);
    const QString link = QString("<a style=\"color:#777\" href=\"#\">%1</a>").arg(tr("retry"));
    loading_failed_text_->setText(tr("Failed to search<br/>Please %1").arg(link));
    connect(loading_failed_text_, &QLabel::linkActivated, this, &SearchTab::refresh);
    layout->addWidget(loading_failed_text_);
}

bool SearchTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == idle_page_ && event->type() == QEvent::Paint) {
        const QRect area = static_cast<QPaintEvent *>(event)->rect();
        // A widget may be painted only while its paint event is being delivered, as it is here.
        // Returning true then keeps the page's own paintEvent() from running.
        QPainter painter(idle_page_);
        const QPixmap picture =
            QIcon(":/images/main-panel/search-background.png").pixmap(QSize(72, 72));
        painter.drawPixmap(QRect(area.width() / 2 - 36, area.height() / 2 - 36, 72, 72), picture);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

int SearchTab::currentPage() const
{
    return stack_->currentIndex();
}

void SearchTab::dropRequest()
{
    if (search_request_) {
        // Its answer is for a search that is no longer wanted; deleteLater
        // waits for an event loop that a box's nested loop may not be.
        disconnect(search_request_, nullptr, this, nullptr);
        search_request_->deleteLater();
        search_request_ = nullptr;
    }
}

void SearchTab::refresh()
{
    if (!nimbApplet->accountManager()->currentAccount().isValid()) {
        stack_->setCurrentIndex(LOGGED_OUT);
        return;
    }
    if (line_edit_search_->text().isEmpty())
        return;
    // Any stamp passes the test at once: the search starts now.
    last_modified_ = 1;
    doRealSearch(false);
}

void SearchTab::startRefresh()
{
    // Keeps the interval set in the constructor. stopRefresh() leaves the stamp alone, so a search
    // that was due then starts at a coming tick.
    search_timer_->start();
}

void SearchTab::stopRefresh()
{
    search_timer_->stop();
    dropRequest();
}

void SearchTab::reset()
{
    stopRefresh();
    // If there was text, this runs doSearch(), which clears the stamp. An empty field emits
    // nothing, so the page is also set below.
    line_edit_search_->setText("");
    stack_->setCurrentIndex(IDLE);
}

void SearchTab::doSearch(const QString &keyword)
{
    if (keyword.size() < kMinKeywordLength) {
        // The search that a longer text had made due, or had started, is
        // for a text that is no longer there.
        last_modified_ = 0;
        dropRequest();
        stack_->setCurrentIndex(IDLE);
        return;
    }
    // Each change moves the stamp forward, so the search waits for a pause in typing. A request
    // already sent for the earlier text runs on until doRealSearch() replaces it.
    last_modified_ = QDateTime::currentMSecsSinceEpoch();
}

void SearchTab::doRealSearch(bool load_more)
{
    // Loading more comes from a click, not from typing, so it skips the wait.
    if (!load_more && (last_modified_ == 0 ||
                       QDateTime::currentMSecsSinceEpoch() - last_modified_ <= kCheckIntervalMs))
        return;
    const Account account = nimbApplet->accountManager()->currentAccount();
    // The stamp stays in place, so a search that is due starts at a later tick once the account is
    // valid.
    if (!account.isValid())
        return;
    dropRequest();
    if (load_more) {
        // Loading more leaves the results on screen and asks for the next page, 2 after the first;
        // a new search starts again at page 1 behind the loading page.
        ++current_page_;
    } else {
        current_page_ = 1;
        stack_->setCurrentIndex(LOADING);
    }
    search_request_ =
        new FileSearchRequest(account, line_edit_search_->text(), current_page_, kHitsPerPage, "");
    connect(search_request_, &FileSearchRequest::success, this, &SearchTab::onSearchSuccess);
    connect(search_request_, &FileSearchRequest::failed, this, &SearchTab::onSearchFailed);
    search_request_->send();
    // The stamp is used up; otherwise the next ticks would send the same search again.
    last_modified_ = 0;
}

void SearchTab::loadMoreSearchResults()
{
    doRealSearch(true);
}

void SearchTab::onDoubleClicked(const QModelIndex &index)
{
    const FileSearchResult hit = index.data(Qt::UserRole).value<FileSearchResult>();
    // The placeholder row carries no hit, so a double-click on it ends here.
    if (hit.name.isEmpty() || hit.fullpath.isEmpty())
        return;
    RepoService::instance()->openLocalFile(hit.repo_id, hit.fullpath, nullptr);
}

void SearchTab::onSearchSuccess(const std::vector<FileSearchResult> &results, bool is_loading_more,
                                bool has_more)
{
    std::vector<QListWidgetItem *> items;
    items.reserve(results.size());
    for (const FileSearchResult &hit : results) {
        // Made without a list widget, since the model takes the items over in
        // updateSearchResults() and deletes them later.
        auto *item = new QListWidgetItem(hit.name, nullptr, QListWidgetItem::Type);
        const QString icon =
            hit.fullpath.endsWith('/') ? getIconByFolder() : getIconByFileName(hit.name);
        item->setData(Qt::DecorationRole, QIcon(icon));
        item->setData(Qt::UserRole, QVariant::fromValue(hit));
        items.push_back(item);
    }
    stack_->setCurrentIndex(RESULTS);
    // The reset releases the previous button with the view's index widgets.
    load_more_btn_ = nullptr;
    const QModelIndex first_new =
        search_model_->updateSearchResults(items, is_loading_more, has_more);
    if (first_new.isValid())
        search_view_->scrollTo(first_new, QAbstractItemView::EnsureVisible);
    if (has_more) {
        load_more_btn_ = new LoadMoreButton;
        connect(load_more_btn_, &LoadMoreButton::clicked, this, &SearchTab::loadMoreSearchResults);
        // Must follow the model's reset, which removes index widgets and gives the placeholder its
        // new index. The view takes ownership of the button.
        search_view_->setIndexWidget(search_model_->loadMoreIndex(), load_more_btn_);
    }
}

void SearchTab::onSearchFailed(const ApiError &)
{
    // A failure while loading more also replaces the results; the retry link then searches again
    // from page 1.
    stack_->setCurrentIndex(LOADING_FAILED);
}
