/*
 * Shows the activity feed of the current account in a stack of four pages. refresh() picks the
 * logged-out page or shows the spinner and asks the shared EventsService, whose signals come back
 * to refreshEvents() or refreshFailed(), and these choose the final page. Further pages of the
 * feed take the same route: the button in the list's last row calls loadMoreEvents(), and the
 * answer arrives in refreshEvents() with is_loading_more telling the model how to take it. Avatar
 * updates go straight from AvatarService to the model.
 */
#include "activities-tab.h"

#include "account-manager.h"
#include "avatar-service.h"
#include "dialogs/logout-view.h"
#include "events-list-view.h"
#include "events-service.h"
#include "load-more-button.h"
#include "loading-view.h"
#include "nimbrel-applet.h"
#include "text-utils.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{

// A current account that may ask the server for anything.
bool hasLoggedInAccount()
{
    AccountManager *accounts = nimbApplet->accountManager();
    // The hasAccount() test has to come first, because front() on an empty list is undefined.
    return accounts->hasAccount() && accounts->accounts().front().isValid();
}

} // namespace

ActivitiesTab::ActivitiesTab(QWidget *parent) : TabView(parent)
{
    auto *events_page = new QWidget(this);
    events_page->setObjectName("EventsContainerView");
    auto *events_layout = new QVBoxLayout(events_page);
    events_layout->setContentsMargins(0, 0, 0, 0);
    events_layout->setSpacing(0);
    events_list_view_ = new EventsListView;
    events_layout->addWidget(events_list_view_);
    // The tab owns the model so that it outlives no view and leaks nowhere.
    events_list_model_ = new EventsListModel(this);
    events_list_view_->setModel(events_list_model_);

    auto *loading_view = new LoadingView;
    loading_view->setQssStyleForTab();

    auto *failed_page = new QWidget(this);
    auto *failed_layout = new QVBoxLayout(failed_page);
    loading_failed_text_ = new QLabel;
    loading_failed_text_->setObjectName("loadingFailedText");
    loading_failed_text_->setAlignment(Qt::AlignCenter);
    failed_layout->addWidget(loading_failed_text_);
    connect(loading_failed_text_, &QLabel::linkActivated, this, &ActivitiesTab::refresh);

    auto *logout_view = new LogoutView;
    logout_view->setQssStyleForTab();

    // The Page values double as stack indices, so the pages go in by ascending value:
    // insertWidget() appends when the index is past the end, and another order would leave a page
    // under the wrong number.
    stack_->insertWidget(LOADING, loading_view);
    stack_->insertWidget(LOADING_FAILED, failed_page);
    stack_->insertWidget(LOGGED_OUT, logout_view);
    stack_->insertWidget(EVENTS, events_page);

    // The slots are connected before the refresh() that ends the constructor, so an answer to that
    // first request finds its receiver.
    EventsService *events = EventsService::instance();
    connect(events, &EventsService::refreshSuccess, this, &ActivitiesTab::refreshEvents);
    connect(events, &EventsService::refreshFailed, this, &ActivitiesTab::refreshFailed);
    connect(AvatarService::instance(), &AvatarService::avatarUpdated, events_list_model_,
            &EventsListModel::onAvatarUpdated);

    refresh();
}

int ActivitiesTab::currentPage() const
{
    return stack_->currentIndex();
}

void ActivitiesTab::refresh()
{
    if (hasLoggedInAccount()) {
        stack_->setCurrentIndex(LOADING);
        EventsService::instance()->refresh(true);
    } else {
        stack_->setCurrentIndex(LOGGED_OUT);
    }
}

void ActivitiesTab::startRefresh()
{
    AccountManager *accounts = nimbApplet->accountManager();
    // Periodic refreshing starts for a professional edition server only, while stopRefresh() stops
    // the service whatever the account is.
    if (accounts->hasAccount() && accounts->currentAccount().serverInfo.proEdition)
        EventsService::instance()->start();
}

void ActivitiesTab::stopRefresh()
{
    EventsService::instance()->stop();
}

void ActivitiesTab::showEvent(QShowEvent *event)
{
    TabView::showEvent(event);
    if (stack_->currentIndex() == EVENTS)
        events_list_view_->update();
}

void ActivitiesTab::refreshEvents(const std::vector<NimbEvent> &events, bool is_loading_more,
                                  bool has_more)
{
    // Drops the previous load-more row together with its button.
    const QModelIndex old_more = events_list_model_->loadMoreIndex();
    if (old_more.isValid())
        events_list_model_->removeRow(old_more.row());
    // The button went with its row, so the pointer is cleared here; loadMoreButton() then answers
    // null until a later page brings a new button.
    load_more_btn_ = nullptr;

    stack_->setCurrentIndex(EVENTS);

    const QModelIndex first_new =
        events_list_model_->updateEvents(events, is_loading_more, has_more);
    // An invalid index means there is no row to bring into view, and the list keeps its scroll
    // position.
    if (first_new.isValid())
        events_list_view_->scrollTo(first_new, QAbstractItemView::EnsureVisible);

    if (has_more) {
        // Each answer that promises more gets a fresh button, and setIndexWidget() hands its
        // ownership to the list view.
        load_more_btn_ = new LoadMoreButton;
        connect(load_more_btn_, &LoadMoreButton::clicked, this, &ActivitiesTab::loadMoreEvents);
        events_list_view_->setIndexWidget(events_list_model_->loadMoreIndex(), load_more_btn_);
    }
}

void ActivitiesTab::refreshFailed(const ApiError &error)
{
    QString text;
    // A 404 is taken as a server without the activities feature, so that text offers no retry;
    // other failures get the link.
    if (error.type() == ApiError::HTTP_ERROR && error.httpErrorCode() == 404) {
        text = tr("File Activities are only supported in %1 Server Professional Edition.")
                   .arg(getBrand());
    } else {
        // The href is only a placeholder: a click makes the label emit linkActivated, which the
        // constructor wired to refresh().
        const QString link = QString("<a style=\"color:#777\" href=\"#\">%1</a>").arg(tr("retry"));
        text = tr("Failed to get actvities information. Please %1").arg(link);
    }
    loading_failed_text_->setText(text);
    stack_->setCurrentIndex(LOADING_FAILED);
}

void ActivitiesTab::loadMoreEvents()
{
    EventsService::instance()->loadMore();
}
