// The events service against the test server's activity feed, with the
// client and its daemon running and Alice current: pro servers only, full
// and short pages, pages shifted by new activities, one request at a time
// and the forced refresh; and search hits named from the library list.
#include "api-test-support.h"
#include "library-test-support.h"

#include "events-service.h"
#include "server-api/activity-requests.h"
#include "views/activities-tab.h"
#include "views/cloud-view.h"
#include "views/main-window.h"

#include <QDateTime>

namespace
{

const qint64 kNewest = 1700000000;

// The service's reports, in order: "ok <count> more=<0|1> next=<0|1>
// <minutes of the first event before kNewest>" or "failed <status>".
class EventsLog : public QObject
{
public:
    EventsLog()
    {
        connect(EventsService::instance(), &EventsService::refreshSuccess, this,
                [this](const std::vector<NimbEvent> &events, bool next, bool more) {
                    reports << QString("ok %1 more=%2 next=%3 %4")
                                   .arg(events.size())
                                   .arg(int(more))
                                   .arg(int(next))
                                   .arg(events.empty() ? QString()
                                                       : QString::number(
                                                             (kNewest - events.front().time) / 60));
                });
        connect(EventsService::instance(), &EventsService::refreshFailed, this,
                [this](const ApiError &e) {
                    reports << "failed " + QString::number(e.httpErrorCode());
                });
    }
    bool waitFor(qsizetype n)
    {
        return waitUntil([&] { return reports.size() >= n; }, kAnswerLimitMs);
    }
    QStringList reports;
};

struct Feed : LibraryFixture {
    // The client running with Alice current on a server of the edition
    // given.
    bool startOn(bool pro)
    {
        server.control("POST", "/server-info",
                       compact({{"features", pro ? QJsonArray{"nimbrel-pro"} : QJsonArray{}}}));
        if (!start())
            return false;
        if (!waitUntil(
                [&] {
                    return manager()->currentAccount().serverInfo.proEdition == pro &&
                           manager()->currentAccount().username == kAlice;
                },
                kAnswerLimitMs))
            return false;
        // The main window's activities tab loads the feed of a professional
        // server by itself; the tests start once it has, from a clean log.
        if (pro) {
            ActivitiesTab *tab = (*applet)->mainWindow()->cloudView()->activitiesTab();
            if (!waitUntil([&] { return tab->currentPage() == ActivitiesTab::EVENTS; },
                           kAnswerLimitMs) ||
                !roundTrip())
                return false;
        }
        server.reset();
        return true;
    }
    void add(const QJsonArray &list)
    {
        server.control("POST", "/activities", compact({{"email", kAlice}, {"events", list}}));
    }
    // The "page" of every activities request so far.
    QStringList pages()
    {
        QStringList out;
        for (const QJsonValue &r : server.requests())
            if (r.toObject().value("endpoint").toString() == "activities")
                out << r.toObject().value("query").toObject().value("page").toString();
        return out;
    }
    // A request of the test's own, answered: every request the client sent
    // before it has reached the server.
    bool roundTrip()
    {
        auto *request = new GetStarredFilesRequest(alice);
        const bool ok = runRequest(request).ok;
        delete request;
        return ok;
    }
};

} // namespace

class EventsServiceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingWithoutProEdition();
    void fullAndShortPages();
    void shiftedPagesEmitOnlyOlderEvents();
    void oneRequestAtATime();
    void forcedRefreshAfterAnAnswerThatNeverCame();
    void searchHitsNamedFromTheLibraryList();
};

void EventsServiceTest::nothingWithoutProEdition()
{
    Feed f;
    QVERIFY(f.startOn(false));
    f.add(activityEvents(3, kNewest, "a"));
    EventsLog log;
    EventsService::instance()->refresh();
    EventsService::instance()->refresh(true);
    QVERIFY(f.roundTrip());
    QCOMPARE(f.pages(), QStringList());
    QCOMPARE(log.reports, QStringList());
}

// 49 events: a full first page says there is more, the short second says
// there is not and the next "load more" starts from page 0.
void EventsServiceTest::fullAndShortPages()
{
    Feed f;
    QVERIFY(f.startOn(true));
    f.add(activityEvents(49, kNewest, "a"));
    EventsLog log;
    EventsService::instance()->refresh();
    QVERIFY(log.waitFor(1));
    EventsService::instance()->loadMore();
    QVERIFY(log.waitFor(2));
    QCOMPARE(log.reports, (QStringList{"ok 25 more=1 next=0 0", "ok 24 more=0 next=1 25"}));
    EventsService::instance()->loadMore();
    QVERIFY(log.waitFor(3));
    QCOMPARE(f.pages(), (QStringList{"1", "2", "0"}));
    // A new refresh starts over from the first page.
    EventsService::instance()->refresh();
    QVERIFY(log.waitFor(4));
    QCOMPARE(log.reports.last(), "ok 25 more=1 next=0 0");
}

// Three activities arrive between pages: page 2 then starts with three
// events already shown, which are dropped.
void EventsServiceTest::shiftedPagesEmitOnlyOlderEvents()
{
    Feed f;
    QVERIFY(f.startOn(true));
    f.add(activityEvents(60, kNewest, "a"));
    EventsLog log;
    EventsService::instance()->refresh();
    QVERIFY(log.waitFor(1));
    f.add(activityEvents(3, kNewest + 600, "n"));
    EventsService::instance()->loadMore();
    QVERIFY(log.waitFor(2));
    QCOMPARE(log.reports.last(), "ok 22 more=1 next=1 25");
    EventsService::instance()->loadMore();
    QVERIFY(log.waitFor(3));
    QCOMPARE(log.reports.last(), "ok 13 more=0 next=1 47");
}

// A second request while one is held by the server is dropped.
void EventsServiceTest::oneRequestAtATime()
{
    Feed f;
    QVERIFY(f.startOn(true));
    f.add(activityEvents(30, kNewest, "a"));
    EventsLog log;
    EventsService::instance()->refresh();
    QVERIFY(log.waitFor(1));
    f.server.reset();
    f.server.fault(compact({{"endpoint", "activities"}, {"delay", 600}, {"times", 1}}));
    EventsService::instance()->loadMore();
    QTRY_COMPARE_WITH_TIMEOUT(f.endpointCount("activities"), 1, kAnswerLimitMs);
    EventsService::instance()->loadMore();
    EventsService::instance()->refresh();
    f.server.control("DELETE", "/faults");
    QVERIFY(log.waitFor(2));
    QVERIFY(f.roundTrip());
    QCOMPARE(f.pages(), QStringList{"2"});
    QCOMPARE(log.reports.last(), "ok 5 more=0 next=1 25");
}

void EventsServiceTest::forcedRefreshAfterAnAnswerThatNeverCame()
{
    Feed f;
    QVERIFY(f.startOn(true));
    f.add(activityEvents(2, kNewest, "a"));
    f.server.fault(compact({{"endpoint", "activities"}, {"delay", 600}, {"times", 1}}));
    EventsLog log;
    EventsService::instance()->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(f.endpointCount("activities"), 1, kAnswerLimitMs);
    EventsService::instance()->refresh();
    EventsService::instance()->refresh(true);
    QVERIFY(log.waitFor(1));
    QCOMPARE(log.reports, QStringList{"ok 2 more=0 next=0 0"});
    QCOMPARE(f.endpointCount("activities"), 2);
    f.server.control("DELETE", "/faults");

    f.server.fault(compact({{"endpoint", "activities"}, {"status", 500}, {"times", 1}}));
    EventsService::instance()->refresh();
    QVERIFY(log.waitFor(2));
    QCOMPARE(log.reports.last(), "failed 500");
}

// A search hit of a library in the repository list service's list carries
// that library's name; one of a library the list lacks has none.
void EventsServiceTest::searchHitsNamedFromTheLibraryList()
{
    Feed f;
    QVERIFY(f.startOn(false));
    const QString lib = f.makeLibrary(kAlice, "Projects");
    f.commitTree(lib, {{{"plan.txt"}, "p"}});
    RefreshLog refreshed;
    QVERIFY(refreshed.refreshAndWait(true));
    const QString late = f.makeLibrary(kAlice, "Late");
    f.commitTree(late, {{{"plan-b.txt"}, "p"}});
    QStringList hits;
    auto *search = new FileSearchRequest(f.alice, "plan", 1, 10);
    QVERIFY(runRequest(search, [&hits](const std::vector<FileSearchResult> &results, bool, bool) {
                for (const FileSearchResult &r : results)
                    hits << r.name + ":" + r.repo_name;
            }).ok);
    delete search;
    hits.sort();
    QCOMPARE(hits, (QStringList{"plan-b.txt:", "plan.txt:Projects"}));
}

QTEST_MAIN(EventsServiceTest)
#include "test_events_service.moc"
