/*
 * Loads the feed page by page: refresh and loadMore meet in sendRequest, and the answer comes back
 * to a handler. The handlers clear in_refresh_ before they emit, so a receiver may request the
 * next page from its slot. The last entry of events_ decides what a later page adds.
 */
#include "events-service.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/activity-requests.h"

#include <algorithm>

namespace
{

const int kEventsPerPage = 25;
const int kAvatarSize = 36;

} // namespace

EventsService *EventsService::instance()
{
    return processInstance<EventsService>();
}

EventsService::~EventsService()
{
    delete events_request_;
}

void EventsService::refresh()
{
    refresh(false);
}

void EventsService::refresh(bool force)
{
    if (force)
        in_refresh_ = false;
    // For other servers nothing is sent and no signal follows.
    if (nimbApplet->accountManager()->currentAccount().serverInfo.proEdition)
        sendRequest(false);
}

void EventsService::loadMore()
{
    sendRequest(true);
}

void EventsService::sendRequest(bool is_load_more)
{
    if (in_refresh_)
        return;
    const Account account = nimbApplet->accountManager()->currentAccount();
    if (!account.isValid()) {
        in_refresh_ = false;
        return;
    }
    in_refresh_ = true;
    // Deferred, as a receiver of refreshSuccess may get here while the old request is still
    // emitting.
    if (events_request_)
        events_request_->deleteLater();
    if (is_load_more) {
        events_page_ += 1;
    } else {
        events_page_ = 1;
        // Emptied here, so the first page's answer is taken whole.
        events_.clear();
    }
    events_request_ = new GetEventsRequestV2(account, events_page_, kEventsPerPage, kAvatarSize);
    connect(events_request_, &GetEventsRequestV2::success, this,
            &EventsService::onRefreshSuccessV2);
    connect(events_request_, &GetEventsRequestV2::failed, this, &EventsService::onRefreshFailed);
    events_request_->send();
}

void EventsService::onRefreshSuccessV2(const std::vector<NimbEvent> &events)
{
    in_refresh_ = false;
    std::vector<NimbEvent> new_events;
    if (events_.empty()) {
        new_events = events;
    } else {
        // Relies on newest-first order: with last = 100, a page timed 105, 100, 98, 95 adds 98 and
        // 95.
        const qint64 last = events_.back().time;
        auto first_older = std::find_if(events.begin(), events.end(),
                                        [last](const NimbEvent &e) { return e.time < last; });
        new_events.assign(first_older, events.end());
    }
    events_.insert(events_.end(), new_events.begin(), new_events.end());
    // Counts the page as received: 25 events with 3 dropped still mean more.
    const bool has_more = events.size() == size_t(kEventsPerPage);
    // Read before the reset, so a short page 3 still reports as a later page.
    const int page = events_page_;
    if (!has_more)
        events_page_ = -1;
    Q_EMIT refreshSuccess(new_events, page > 1, has_more);
}

void EventsService::onRefreshFailed(const ApiError &error)
{
    in_refresh_ = false;
    Q_EMIT refreshFailed(error);
}
