// The current account's activity feed for the activities tab: one page at
// a time from the server (professional edition only), keeping the events
// loaded so far. One process-wide instance (instance()); GUI thread only.
//
// DESIGN: at most one request is in flight; a refresh or "load more" while
// one runs is dropped. The server pages its feed by offset, so activities
// that arrive between two pages shift the next page: the events of a later
// page that are not older than the last one loaded were seen already and
// are dropped. refresh(true) clears a flag left by a request whose answer
// never came. Each request reports exactly once: refreshSuccess or
// refreshFailed.
//
// A page holds 25 events.
#pragma once

#include "server-api/api-error.h"
#include "server-api/nimb-event.h"

#include <QObject>

#include <vector>

class GetEventsRequestV2;

class EventsService : public QObject
{
    Q_OBJECT
public:
    static EventsService *instance();
    EventsService() = default;
    ~EventsService() override;

    // The tab calls these; there is nothing to start or stop.
    void start() {}
    void stop() {}

    // The next page after the last one requested.
    void loadMore();

public Q_SLOTS:
    void refresh();
    // The first page, when the current account's server is of the
    // professional edition; `force` first clears a request left in progress.
    void refresh(bool force);

Q_SIGNALS:
    // `events`: only those not loaded before, newest first;
    // `is_loading_more`: a page after the first; `has_more`: the page was
    // full.
    void refreshSuccess(const std::vector<NimbEvent> &events, bool is_loading_more, bool has_more);
    void refreshFailed(const ApiError &error);

private Q_SLOTS:
    void onRefreshSuccessV2(const std::vector<NimbEvent> &events);
    void onRefreshFailed(const ApiError &error);

private:
    void sendRequest(bool is_load_more);

    GetEventsRequestV2 *events_request_ = nullptr;
    std::vector<NimbEvent> events_;
    int events_page_ = -1;
    bool in_refresh_ = false;
};
