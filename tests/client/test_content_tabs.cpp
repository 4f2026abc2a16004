// The activities, search and starred-files tabs and the changed files of
// one activity, against the test server and the real daemon, offscreen:
// pages and load-more rows, failure pages, the search's edit rules, the
// starred list's request form by server version, and what the rows open.
// Timer slots are driven directly; the tabs' own timers are stopped.
#include "library-test-support.h"

#include "avatar-service.h"
#include "events-service.h"
#include "file-download-helper.h"
#include "utils/file-type-icons.h"
#include "utils/text-utils.h"
#include "views/search-bar.h"
#include "server-api/activity-requests.h"
#include "url-catcher.h"
#include "views/activities-tab.h"
#include "views/event-details-dialog.h"
#include "views/event-details-list.h"
#include "views/events-list-view.h"
#include "views/load-more-button.h"
#include "views/main-window.h"

#include "views/search-result-list.h"
#include "views/search-tab.h"
#include "views/starred-files-list.h"
#include "views/starred-files-tab.h"
#include "views/painted-row.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrlQuery>

namespace
{

const qint64 kNewest = 1700000000;

// Sends a context-menu request at the centre of `rect` of the view.
void rightClick(QAbstractItemView *view, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(view->viewport(), &event);
}

// The tool tip that a hover over `index` shows.
QString toolTipOver(QAbstractItemView *view, const QModelIndex &index)
{
    const QPoint pos = view->visualRect(index).center();
    const QPoint global = view->viewport()->mapToGlobal(pos);
    QCursor::setPos(global);
    QHelpEvent event(QEvent::ToolTip, pos, global);
    QCoreApplication::sendEvent(view->viewport(), &event);
    return QToolTip::text();
}

} // namespace

class ContentTabsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void activityPages();
    void activityFailures_data();
    void activityFailures();
    void activityRows();
    void detailsOfRealCommits();
    void detailsOfAnEncryptedLibrary_data();
    void detailsOfAnEncryptedLibrary();
    void searchEdits();
    void searchPagesAndRows();
    void searchHideDropsTheRequest();
    void searchIgnoresASupersededAnswer();
    void starredRequestForm_data();
    void starredRequestForm();
    void starredRowsAndOpening();
    void smallestWindowTextColumn();

private:
    void setServerVersion(const QString &version);
    QList<QJsonObject> requestsOf(const QString &endpoint);
    bool waitPage(TabView *tab, const std::function<int()> &page, int want);

    std::unique_ptr<LibraryFixture> f_;
    std::unique_ptr<OpenedFiles> opened_;
    QString docs_, synced_;
};

void ContentTabsTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    f_->server.control("POST", "/server-info",
                       compact({{"features", QJsonArray{"nimbrel-pro", "file-search"}}}));
    QVERIFY(f_->makeUsers());
    docs_ = f_->makeLibrary(kAlice, "Docs");
    f_->commitTree(docs_, {{{"report.pdf"}, "r1"},
                           {{"a", "b", "report.pdf"}, "r2"},
                           {{"a", "reports", "q.txt"}, "q"}});
    synced_ = f_->makeLibrary(kAlice, "Synced");
    QVERIFY(f_->start({f_->planted(synced_, "Synced", kAlice)}));
    opened_ = std::make_unique<OpenedFiles>();
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
}

void ContentTabsTest::init()
{
    f_->server.reset();
    f_->boxes.texts.clear();
    f_->boxes.dialogs = nullptr;
    opened_->paths.clear();
}

void ContentTabsTest::cleanupTestCase()
{
    opened_.reset();
    f_.reset();
}

void ContentTabsTest::setServerVersion(const QString &version)
{
    f_->server.control("POST", "/server-info", compact({{"version", version}}));
    f_->manager()->updateAccountServerInfo(f_->manager()->currentAccount());
    QVERIFY(waitUntil(
        [&] { return f_->manager()->currentAccount().serverInfo.getVersionString() == version; },
        kAnswerLimitMs));
}

QList<QJsonObject> ContentTabsTest::requestsOf(const QString &endpoint)
{
    QList<QJsonObject> out;
    for (const QJsonValue &r : f_->server.requests())
        if (r.toObject().value("endpoint").toString() == endpoint)
            out << r.toObject();
    return out;
}

bool ContentTabsTest::waitPage(TabView *, const std::function<int()> &page, int want)
{
    return waitUntil([&] { return page() == want; }, kAnswerLimitMs);
}

// 50 events: a full first page ends in a load-more row; load more replaces
// it by 25 rows and a new one and brings the first new row into view; a
// page with nothing new appends nothing and no further row.
void ContentTabsTest::activityPages()
{
    f_->server.control(
        "POST", "/activities",
        compact(
            {{"email", kAlice}, {"events", activityEvents(50, kNewest, "a")}, {"replace", true}}));
    ActivitiesTab tab;
    tab.resize(400, 300);
    tab.show();
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, ActivitiesTab::EVENTS));
    EventsListModel *model = tab.model();
    QCOMPARE(model->rowCount(), 26);
    QCOMPARE(model->item(25)->type(), int(QStandardItem::Type));
    QCOMPARE(model->loadMoreIndex().row(), 25);
    QVERIFY(tab.loadMoreButton());
    QCOMPARE(tab.listView()->indexWidget(model->loadMoreIndex()), tab.loadMoreButton());

    tab.loadMoreButton()->findChild<QToolButton *>()->click();
    QVERIFY(waitUntil([&] { return model->rowCount() == 51; }, kAnswerLimitMs));
    QCOMPARE(model->loadMoreIndex().row(), 50);
    QCOMPARE(model->item(25)->type(), int(QStandardItem::UserType));
    QVERIFY(static_cast<EventItem *>(model->item(25))->event().desc.contains("a25.txt"));
    QVERIFY(tab.listView()->viewport()->rect().intersects(
        tab.listView()->visualRect(model->index(25, 0))));
    const int scrolled = tab.listView()->verticalScrollBar()->value();

    tab.loadMoreButton()->findChild<QToolButton *>()->click();
    QVERIFY(waitUntil([&] { return model->rowCount() == 50; }, kAnswerLimitMs));
    QVERIFY(!model->loadMoreIndex().isValid());
    QCOMPARE(tab.listView()->verticalScrollBar()->value(), scrolled);

    // A first page of 24 has no load-more row.
    f_->server.control(
        "POST", "/activities",
        compact(
            {{"email", kAlice}, {"events", activityEvents(24, kNewest, "b")}, {"replace", true}}));
    tab.refresh();
    QVERIFY(waitUntil([&] { return model->rowCount() == 24; }, kAnswerLimitMs));
    QVERIFY(!model->loadMoreIndex().isValid());
}

void ContentTabsTest::activityFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("no feed") << 404
                             << "File Activities are only supported in " + getBrand() +
                                    " Server Professional Edition.";
    QTest::newRow("server error")
        << 500
        << "Failed to get actvities information. Please <a style=\"color:#777\" "
           "href=\"#\">retry</a>";
}

// The failure text by status; "retry" asks again and shows the list.
void ContentTabsTest::activityFailures()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    f_->server.control(
        "POST", "/activities",
        compact(
            {{"email", kAlice}, {"events", activityEvents(3, kNewest, "c")}, {"replace", true}}));
    f_->server.fault(compact({{"endpoint", "activities"}, {"status", status}, {"times", 1}}));
    ActivitiesTab tab;
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, ActivitiesTab::LOADING_FAILED));
    QCOMPARE(tab.failedLabel()->text(), text);
    Q_EMIT tab.failedLabel()->linkActivated("#");
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, ActivitiesTab::EVENTS));
    QCOMPARE(tab.model()->rowCount(), 3);
}

// Anonymous events ask for no avatar; an avatar repaints its author's rows
// only; the tool tip shows server text as text; a double click opens a
// details dialog only for an event with a commit.
void ContentTabsTest::activityRows()
{
    QJsonArray list;
    list.append(QJsonObject{{"author_email", kBob},
                            {"author_name", "Bob"},
                            {"repo_id", docs_},
                            {"repo_name", "Docs"},
                            {"op_type", "create"},
                            {"obj_type", "file"},
                            {"path", "/<b>&amp; x.txt"},
                            {"name", "<b>&amp; x.txt"},
                            {"commit_id", "c0ffee"},
                            {"time", "2023-11-14T22:13:20+00:00"}});
    list.append(QJsonObject{{"repo_id", docs_},
                            {"repo_name", "Docs"},
                            {"op_type", "create"},
                            {"obj_type", "file"},
                            {"path", "/anon.txt"},
                            {"name", "anon.txt"},
                            {"time", "2023-11-14T22:12:20+00:00"}});
    for (const QJsonValue &e : activityEvents(2, kNewest, "d"))
        list.append(e);
    f_->server.control("POST", "/activities",
                       compact({{"email", kAlice}, {"events", list}, {"replace", true}}));
    ActivitiesTab tab;
    tab.resize(500, 400);
    tab.show();
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, ActivitiesTab::EVENTS));
    EventsListModel *model = tab.model();
    QCOMPARE(model->rowCount(), 4);
    const NimbEvent anon = static_cast<EventItem *>(model->item(1))->event();
    QVERIFY(anon.anonymous);
    QCOMPARE(anon.nick, QString("anonymous"));
    tab.grab();
    // Every fetch the painting queued, one per tick.
    for (int i = 0; i < 4; ++i) {
        AvatarService::instance()->checkPendingRequests();
        QVERIFY(waitUntil([] { return !AvatarService::instance()->isFetching(); }, kAnswerLimitMs));
    }
    QVERIFY(f_->endpointCount("avatar") >= 1);
    for (const QJsonObject &r : requestsOf("avatar"))
        QVERIFY2(!r.value("path").toString().contains("anonymous"),
                 qPrintable(r.value("path").toString()));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    model->onAvatarUpdated(kAlice, QImage());
    QList<int> rows;
    for (const QList<QVariant> &args : changed)
        rows << args.at(0).toModelIndex().row();
    QCOMPARE(rows, (QList<int>{2, 3}));

    const QString tip = toolTipOver(tab.listView(), model->index(0, 0));
    QCOMPARE(tip, "<p style='white-space:pre'>" +
                      static_cast<EventItem *>(model->item(0))->event().desc.toHtmlEscaped() +
                      "</p>");
    QVERIFY(tip.contains("&lt;b&gt;&amp;amp;"));

    MainWindow *window = nimbApplet->mainWindow();
    QVERIFY(window);
    for (int row : {1, 2, 0, 0})
        Q_EMIT tab.listView()->doubleClicked(model->index(row, 0));
    const QList<EventDetailsDialog *> dialogs = window->findChildren<EventDetailsDialog *>();
    QCOMPARE(dialogs.size(), 2);
    for (EventDetailsDialog *d : dialogs) {
        QVERIFY(d->isVisible());
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QString("Modification Details"));
        d->close();
    }
}

// A commit that adds a file, drops a folder and moves a file lists, in this
// order, the added file, the deleted file and folder, and the rename; the
// menu opens "&Open" only for what can be opened, and the parent folder of
// a top-level path is the library's root.
void ContentTabsTest::detailsOfRealCommits()
{
    const QString lib = f_->makeLibrary(kAlice, "Changes");
    f_->commitTree(lib, {{{"a.txt"}, "moved"}, {{"dir", "x.txt"}, "x"}});
    f_->commitTree(lib, {{{"c.txt"}, "moved"}, {{"b.txt"}, "new"}});
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    NimbEvent event;
    event.repo_id = lib;
    event.commit_id =
        f_->server.controlObject("GET", "/repos/" + lib + "/tree").value("commit_id").toString();
    EventDetailsDialog dialog(event);
    QCOMPARE(dialog.windowTitle(), QString("Modification Details"));
    QCOMPARE(dialog.currentPage(), 0);
    QVERIFY(waitUntil([&] { return dialog.currentPage() == 1; }, kAnswerLimitMs));
    QStringList rows;
    for (int r = 0; r < dialog.model()->rowCount(); ++r) {
        auto *item = static_cast<EventDetailsFileItem *>(dialog.model()->item(r));
        rows << QString("%1 %2 %3 %4")
                    .arg(item->etype())
                    .arg(item->secondPath(), item->name(), item->etype_color());
        QCOMPARE(item->data(Qt::ToolTipRole).toString(), item->name());
    }
    QCOMPARE(rows, (QStringList{"0  b.txt #6CC644", "1  dir/x.txt #BD2C00", "5  dir #BD2C00",
                                "3 a.txt c.txt #677A85"}));

    dialog.resize(400, 300);
    dialog.show();
    EventDetailsListView *view = dialog.listView();
    QMenu *menu = view->contextMenu();
    // Below the rows: no menu.
    rightClick(view, QPoint(10, view->viewport()->height() - 2));
    QVERIFY(!menu->isVisible());
    for (const auto &[row, openable] :
         {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}, std::pair{0, true}}) {
        rightClick(view, view->visualRect(dialog.model()->index(row, 0)).center());
        QVERIFY(menu->isVisible());
        QCOMPARE(view->openAction()->isEnabled(), openable);
        QVERIFY(view->openParentAction()->isEnabled());
        menu->hide();
    }
    // The menu was last asked over "b.txt".
    closeBrowserWindows();
    view->openParentAction()->trigger();
    QCOMPARE(browserWindows(), QStringList{lib + " /"});
    closeBrowserWindows();
    // A deleted path is not opened by a double click.
    Q_EMIT view->doubleClicked(dialog.model()->index(1, 0));
    QCOMPARE(f_->boxes.texts, QStringList());
    QCOMPARE(browserWindows(), QStringList());
}

void ContentTabsTest::detailsOfAnEncryptedLibrary_data()
{
    QTest::addColumn<bool>("give");
    QTest::newRow("password given") << true;
    QTest::newRow("password refused") << false;
}

// The server refuses the changes of an encrypted library without its
// password: the password dialog asks for it; given, the list loads; refused,
// the details close.
void ContentTabsTest::detailsOfAnEncryptedLibrary()
{
    QFETCH(bool, give);
    static QString secret;
    if (secret.isEmpty()) {
        secret = f_->makeLibrary(kAlice, "Secret", "right-pw");
        RefreshLog log;
        QVERIFY(log.refreshAndWait(true));
    }
    f_->server.fault(compact({{"endpoint", "commit-details"}, {"status", 400}, {"times", 1}}));
    f_->boxes.dialogs = [&](QDialog *d) {
        if (!give)
            return d->reject();
        d->findChild<QLineEdit *>("mPassword")->setText("right-pw");
        d->findChild<QPushButton *>("mOkBtn")->click();
        waitUntil([&] { return d->result() != 0; }, kAnswerLimitMs);
    };
    NimbEvent event;
    event.repo_id = secret;
    event.commit_id =
        f_->server.controlObject("GET", "/repos/" + secret + "/tree").value("commit_id").toString();
    EventDetailsDialog dialog(event);
    dialog.show();
    if (give) {
        QVERIFY(waitUntil([&] { return dialog.currentPage() == 1; }, kAnswerLimitMs));
        QVERIFY(dialog.isVisible());
        QCOMPARE(f_->endpointCount("commit-details"), 2);
    } else {
        QVERIFY(waitUntil([&] { return !dialog.isVisible(); }, kAnswerLimitMs));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.currentPage(), 0);
    }
    QCOMPARE(f_->boxes.texts, QStringList{"Please provide the library password"});
}

// Edits of two characters search nothing, also when they cut a pending
// three; the search starts once an edit has rested; a further edit before
// it makes one search; refresh searches any length at once.
void ContentTabsTest::searchEdits()
{
    SearchTab tab;
    tab.timer()->stop();
    auto tick = [&] { QMetaObject::invokeMethod(&tab, "doRealSearch"); };
    auto rest = [] { QTest::qWait(350); };
    auto queries = [&] {
        QStringList out;
        for (const QJsonObject &r : requestsOf("search")) {
            const QJsonObject q = r.value("query").toObject();
            out << QString("%1 %2 %3")
                       .arg(q.value("q").toString(), q.value("page").toString(),
                            q.value("per_page").toString());
        }
        return out;
    };
    auto roundTrip = [&] {
        auto *request = new GetStarredFilesRequest(f_->alice);
        runRequest(request);
        delete request;
    };

    tab.searchBar()->setText("re");
    rest();
    tick();
    QCOMPARE(tab.currentPage(), int(SearchTab::IDLE));
    QVERIFY(!tab.request());

    tab.searchBar()->setText("rep");
    tab.searchBar()->setText("repo");
    rest();
    tick();
    tick();
    QCOMPARE(tab.currentPage(), int(SearchTab::LOADING));
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, SearchTab::RESULTS));
    QCOMPARE(queries(), QStringList{"repo 1 10"});

    // Cut to two characters before the search was due: none goes out.
    tab.searchBar()->setText("abc");
    tab.searchBar()->setText("ab");
    rest();
    tick();
    roundTrip();
    QCOMPARE(queries(), QStringList{"repo 1 10"});
    QCOMPARE(tab.currentPage(), int(SearchTab::IDLE));

    tab.searchBar()->setText("q");
    tab.refresh();
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, SearchTab::RESULTS));
    QCOMPARE(queries(), (QStringList{"repo 1 10", "q 1 10"}));
}

// Hits with their locations and icons; a page with more ends in a button
// row that loads page 2 without the loading page; the last row is always
// the empty placeholder; double click and "&Show in folder" open.
void ContentTabsTest::searchPagesAndRows()
{
    // Twelve files more make two pages.
    QList<std::pair<QStringList, QString>> files{
        {{"report.pdf"}, "r1"}, {{"a", "b", "report.pdf"}, "r2"}, {{"a", "reports", "q.txt"}, "q"}};
    for (int i = 0; i < 12; ++i)
        files.append({{QString("report-%1.txt").arg(i)}, "x"});
    f_->commitTree(docs_, files);

    SearchTab tab;
    tab.timer()->stop();
    tab.resize(400, 500);
    tab.show();
    tab.searchBar()->setText("report");
    tab.refresh();
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, SearchTab::RESULTS));
    SearchResultListModel *model = tab.model();
    QCOMPARE(model->rowCount(), 11);
    QCOMPARE(model->itemAt(model->index(10, 0))->type(), SearchResultListModel::kPlaceholderType);
    QCOMPARE(model->loadMoreIndex().row(), 10);
    QVERIFY(tab.loadMoreButton());

    tab.loadMoreButton()->findChild<QToolButton *>()->click();
    QCOMPARE(tab.currentPage(), int(SearchTab::RESULTS));
    QVERIFY(waitUntil([&] { return model->rowCount() == 16; }, kAnswerLimitMs));
    QCOMPARE(requestsOf("search").last().value("query").toObject().value("page").toString(),
             QString("2"));
    QVERIFY(!model->loadMoreIndex().isValid());
    QVERIFY(!tab.loadMoreButton());
    QCOMPARE(model->itemAt(model->index(15, 0))->type(), SearchResultListModel::kPlaceholderType);
    QVERIFY(tab.listView()->viewport()->rect().intersects(
        tab.listView()->visualRect(model->index(10, 0))));
    QCOMPARE(tab.listView()->sizeHintForIndex(model->index(15, 0)), QSize(276, 61));

    // Locations as painted: the library, then the folder.
    QHash<QString, int> rowOf;
    for (int r = 0; r < 15; ++r)
        rowOf[searchResultOf(model->itemAt(model->index(r, 0))).fullpath] = r;
    QVERIFY(rowOf.contains("/report.pdf") && rowOf.contains("/a/b/report.pdf") &&
            rowOf.contains("/a/reports/"));
    for (const auto &[path, where] :
         {std::pair{"/report.pdf", "Docs"}, std::pair{"/a/b/report.pdf", "Docs/a/b"},
          std::pair{"/a/reports/", "Docs/a"}})
        QCOMPARE(searchHitLocation(searchResultOf(model->itemAt(model->index(rowOf[path], 0)))),
                 QString(where));
    QCOMPARE(model->index(rowOf["/a/reports/"], 0)
                 .data(Qt::DecorationRole)
                 .value<QIcon>()
                 .pixmap(36)
                 .toImage(),
             QIcon(getIconByFolder()).pixmap(36).toImage());

    // Opening: a folder hit passes its path with the trailing "/".
    closeBrowserWindows();
    Q_EMIT tab.listView()->doubleClicked(model->index(rowOf["/a/reports/"], 0));
    QCOMPARE(browserWindows(), QStringList{docs_ + " /a/reports/"});
    tab.listView()->setCurrentIndex(model->index(rowOf["/a/b/report.pdf"], 0));
    rightClick(tab.listView(), tab.listView()->visualRect(tab.listView()->currentIndex()).center());
    QVERIFY(tab.listView()->lastMenu() && tab.listView()->lastMenu()->isVisible());
    QVERIFY(tab.listView()->showInFolderAction()->isEnabled());
    tab.listView()->showInFolderAction()->trigger();
    tab.listView()->lastMenu()->close();
    // The library's window shows the hit's folder.
    QCOMPARE(browserWindows(), QStringList{docs_ + " /a/b/"});
    closeBrowserWindows();

    // No selection: the entry is disabled; below the rows: no menu.
    tab.listView()->clearSelection();
    rightClick(tab.listView(), tab.listView()->visualRect(model->index(0, 0)).center());
    QVERIFY(!tab.listView()->showInFolderAction()->isEnabled());
    tab.listView()->lastMenu()->close();
    QTest::qWait(0);
    tab.listView()->scrollToBottom();
    rightClick(tab.listView(), QPoint(5, tab.listView()->viewport()->height() - 1));
    QVERIFY(!tab.listView()->lastMenu() || !tab.listView()->lastMenu()->isVisible());
}

// Hiding the tab drops the search in flight: its answer never shows.
void ContentTabsTest::searchHideDropsTheRequest()
{
    SearchTab tab;
    tab.show();
    tab.timer()->stop();
    f_->server.fault(compact({{"endpoint", "search"}, {"delay", 60}, {"times", 1}}));
    tab.searchBar()->setText("report");
    tab.refresh();
    QVERIFY(waitUntil([&] { return f_->endpointCount("search") == 1; }, kAnswerLimitMs));
    tab.hide();
    QVERIFY(!tab.request());
    QVERIFY(!tab.timer()->isActive());
    f_->server.control("DELETE", "/faults");
    auto *request = new GetStarredFilesRequest(f_->alice);
    runRequest(request);
    delete request;
    QTest::qWait(0);
    QCOMPARE(tab.currentPage(), int(SearchTab::LOADING));
}

// A search replaced by a newer one may still answer before it is freed (a
// box's nested event loop holds the deletion back): the answer is ignored.
void ContentTabsTest::searchIgnoresASupersededAnswer()
{
    SearchTab tab;
    tab.timer()->stop();
    tab.searchBar()->setText("report");
    tab.refresh();
    const QPointer<FileSearchRequest> old = tab.request();
    tab.searchBar()->setText("nothing-matches-this");
    tab.refresh();
    // No event loop has run: the old request is still there.
    QVERIFY(old && old != tab.request());
    FileSearchResult late;
    late.repo_id = docs_;
    late.name = "late.txt";
    late.fullpath = "/late.txt";
    Q_EMIT old->success({late}, false, false);
    Q_EMIT old->failed(ApiError());
    QCOMPARE(tab.currentPage(), int(SearchTab::LOADING));
    QCOMPARE(tab.model()->rowCount(), 0);

    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, SearchTab::RESULTS));
    QCOMPARE(tab.model()->rowCount(), 1); // the placeholder only
    QVERIFY(!old);
}

void ContentTabsTest::starredRequestForm_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("6.9.9") << "6.9.9"
                           << "starred-files";
    QTest::newRow("0.0.0") << "0.0.0"
                           << "starred-files";
    QTest::newRow("7.0.0") << "7.0.0"
                           << "starred-items";
    QTest::newRow("7.1.2") << "7.1.2"
                           << "starred-items";
}

// The request form by server version; one request at a time, also while
// the first one is held; an empty list shows the empty page.
void ContentTabsTest::starredRequestForm()
{
    QFETCH(QString, version);
    QFETCH(QString, endpoint);
    setServerVersion(version);
    f_->server.reset();
    f_->server.fault(compact({{"endpoint", endpoint}, {"delay", 60}, {"times", 1}}));
    StarredFilesTab tab;
    QVERIFY(waitUntil([&] { return f_->endpointCount(endpoint) == 1; }, kAnswerLimitMs));
    tab.refresh();
    tab.refresh();
    f_->server.control("DELETE", "/faults");
    QVERIFY(
        waitUntil([&] { return tab.currentPage() != StarredFilesTab::LOADING; }, kAnswerLimitMs));
    // Anything sent before this answer has arrived.
    auto *request = new GetCommitDetailsRequest(f_->alice, docs_, "0");
    runRequest(request);
    delete request;
    const QJsonObject counts = f_->server.counters().value("endpoints").toObject();
    QCOMPARE(counts.value("starred-files").toInt() + counts.value("starred-items").toInt(), 1);
    QCOMPARE(counts.value(endpoint).toInt(), 1);
    QCOMPARE(tab.currentPage(), int(StarredFilesTab::EMPTY));
    QCOMPARE(tab.findChild<QLabel *>("emptyText")->text(),
             QString("You have no starred files yet."));
}

// Rows newest first with their detail line per form; a synced file opens
// from its folder, a folder in the file browser, an unsynced file through a
// download; web addresses keep names that hold "#" as names.
void ContentTabsTest::starredRowsAndOpening()
{
    writeLocalFile(f_->worktree("Synced/s.txt"), "s");
    auto star = [&](const QString &repo, const QString &name, const QString &path, bool dir,
                    int mtime) {
        f_->server.control(
            "POST", "/starred",
            compact({{"email", kAlice},
                     {"repo_id", repo},
                     {"repo_name", name},
                     {"path", path},
                     {"is_dir", dir},
                     {"mtime", mtime},
                     {"size", 2048},
                     {"mtime_iso",
                      QDateTime::fromSecsSinceEpoch(mtime, Qt::UTC).toString(Qt::ISODate)}}));
    };
    static bool starred = false;
    if (!starred) {
        starred = true;
        star(synced_, "Synced", "/s.txt", false, 1700000300);
        star(docs_, "Docs", "/a/b", true, 1700000200);
        star(docs_, "Docs", "/report.pdf", false, 1700000100);
        star(docs_, "Docs", "/", true, 1700000050);
        star(docs_, "Docs", "/x#y?%.txt", false, 1700000000);
    }
    for (const QString &version : {QString("6.9.9"), QString("7.1.2")}) {
        setServerVersion(version);
        StarredFilesTab tab;
        QVERIFY(waitPage(
            &tab, [&] { return tab.currentPage(); }, StarredFilesTab::FILES));
        QStringList rows;
        for (int r = 0; r < tab.model()->rowCount(); ++r) {
            const StarredItem &file = static_cast<StarredFileItem *>(tab.model()->item(r))->file();
            rows << file.name() + " | " + StarredFileItemDelegate::detailLine(file);
            QCOMPARE(tab.model()->item(r)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        const QString size = version == "7.1.2" ? QString() : readableFileSize(2048) + "  ";
        auto when = [&](qint64 t) { return size + translateCommitTime(t, false); };
        if (version == "6.9.9")
            QCOMPARE(rows,
                     (QStringList{"s.txt | " + when(1700000300), "b | " + when(1700000200),
                                  "report.pdf | " + when(1700000100), " | " + when(1700000050),
                                  "x#y?%.txt | " + when(1700000000)}));
        else
            QCOMPARE(rows,
                     (QStringList{"s.txt | " + when(1700000300), "b | " + when(1700000200),
                                  "report.pdf | " + when(1700000100), "Docs | " + when(1700000050),
                                  "x#y?%.txt | " + when(1700000000)}));
    }

    StarredFilesTab tab;
    tab.resize(400, 400);
    tab.show();
    QVERIFY(waitPage(
        &tab, [&] { return tab.currentPage(); }, StarredFilesTab::FILES));
    StarredFilesListView *view = tab.listView();
    auto index = [&](int row) { return tab.model()->index(row, 0); };
    QCOMPARE(view->sizeHintForIndex(index(0)), QSize(276, 56));

    closeBrowserWindows();
    Q_EMIT view->doubleClicked(index(0));
    QCOMPARE(opened_->paths, QStringList{f_->worktree("Synced/s.txt")});
    QCOMPARE(browserWindows(), QStringList());
    Q_EMIT view->doubleClicked(index(1));
    QCOMPARE(browserWindows(), QStringList{docs_ + " /a/b/"});
    // The library's root: its window only comes forward.
    Q_EMIT view->doubleClicked(index(3));
    QCOMPARE(browserWindows(), QStringList{docs_ + " /a/b/"});
    closeBrowserWindows();

    view->setCurrentIndex(index(2));
    rightClick(view, view->visualRect(index(2)).center());
    QVERIFY(view->lastMenu() && view->lastMenu()->isVisible());
    QVERIFY(view->openAction()->isEnabled() && view->viewOnWebAction()->isEnabled());
    view->openAction()->trigger();
    QVERIFY(view->findChild<FileDownloadHelper *>());
    view->lastMenu()->close();

    UrlCatcher urls({"http"});
    for (int row : {1, 3, 4}) {
        view->setCurrentIndex(index(row));
        rightClick(view, view->visualRect(index(row)).center());
        view->viewOnWebAction()->trigger();
        view->lastMenu()->close();
    }
    const QString base = f_->server.url("/").toString();
    QStringList opened;
    for (const QUrl &u : urls.urls)
        opened << QString::fromUtf8(u.toEncoded());
    QCOMPARE(opened, (QStringList{base + "library/" + docs_ + "/Docs/a/b",
                                  base + "library/" + docs_ + "/Docs",
                                  base + "lib/" + docs_ + "/file/x%23y%3F%25.txt"}));

    // Below the rows: no menu; the tool tip is the name, escaped.
    view->clearSelection();
    rightClick(view, QPoint(5, view->viewport()->height() - 1));
    QVERIFY(!view->lastMenu() || !view->lastMenu()->isVisible());
    QCOMPARE(toolTipOver(view, index(4)), QString("<p style='white-space:pre'>x#y?%.txt</p>"));
}

// The text column of the search and starred rows grows with the main
// window from 210 pixels at its smallest width.
void ContentTabsTest::smallestWindowTextColumn()
{
    MainWindow *window = nimbApplet->mainWindow();
    QVERIFY(window);
    window->setMinimumWidth(360);
    window->resize(window->minimumWidth(), 500);
    QCOMPARE(textColumnWidth(), 210);
    window->resize(window->minimumWidth() + 100, 500);
    QCOMPARE(textColumnWidth(), 310);
}

QTEST_MAIN(ContentTabsTest)
#include "test_content_tabs.moc"
