// The main window and its cloud view on the real application object, its
// daemon and the test server: where the window stands and what it stores,
// the tabs each kind of server gets, the drop area, the storage bar, the
// transfer rates and the server status button.
#include "library-test-support.h"
#include "sync-world.h"

#include "daemon-manager.h"
#include "dialogs/create-repo-dialog.h"
#include "server-status-service.h"
#include "views/account-view.h"
#include "views/cloud-view.h"
#include "views/main-window.h"
#include "views/nimbrel-tab-bar.h"
#include "views/nimbrel-tab-widget.h"
#include "views/activities-tab.h"

#include "views/repo-tree-view.h"
#include "views/repos-tab.h"
#include "views/search-bar.h"
#include "views/search-tab.h"
#include "views/starred-files-tab.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace
{

const qint64 kGB = 1000 * 1000 * 1000;

MainWindow *window(LibraryFixture &f)
{
    return (*f.applet)->mainWindow();
}

CloudView *view(LibraryFixture &f)
{
    return window(f)->cloudView();
}

template <typename T> T *part(LibraryFixture &f, const char *name)
{
    return view(f)->findChild<T *>(name);
}

QVariant stored(const char *key)
{
    return QSettings().value(QString("MainWindow/") + key);
}

void forgetGeometry()
{
    QSettings().remove("MainWindow");
}

// The server's features for every account on it, fetched again for the
// current account, which then is switched to `account`.
// Making the account current asks for its server information once. A
// second request would answer after the first had changed the tabs, and
// its reply, compared with what the account had when it asked, would
// signal the change again and reset the search tab under the test.
void useFeatures(LibraryFixture &f, const QStringList &features, const Account &account)
{
    f.server.control("POST", "/server-info",
                     compact({{"features", QJsonArray::fromStringList(features)}}));
    f.manager()->setCurrentAccount(account);
}

QStringList tabTexts(LibraryFixture &f)
{
    QStringList texts;
    NimbrelTabBar *bar = view(f)->tabWidget()->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        texts << bar->tabText(i);
    return texts;
}

QList<CreateRepoDialog *> createDialogs()
{
    QList<CreateRepoDialog *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<CreateRepoDialog *>(w); d && d->isVisible())
            dialogs << d;
    return dialogs;
}

// Sends `type` with `urls` to the drop area; whether it was accepted.
bool drag(QWidget *area, QEvent::Type type, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = area->rect().center();
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.setAccepted(false);
        QCoreApplication::sendEvent(area, &e);
        return e.isAccepted();
    }
    if (type == QEvent::Drop) {
        QDropEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.setAccepted(false);
        QCoreApplication::sendEvent(area, &e);
        return e.isAccepted();
    }
    QDragLeaveEvent e;
    QCoreApplication::sendEvent(area, &e);
    return e.isAccepted();
}

// Makes every block of an upload wait a little at the server and writes
// files enough to keep the library uploading for a while.
void startSlowUpload(SyncWorld &world, const Library &library)
{
    world.server.fault(R"({"endpoint": "block-put", "delay": 0.5})");
    QByteArray noise(256 * 1024, 0);
    for (int i = 0; i < 24; ++i) {
        for (qsizetype j = 0; j < noise.size(); ++j)
            noise[j] = char((j * 131 + i * 7919 + (j >> 9)) & 0xff);
        writeAt(library.folder + QString("/part-%1.bin").arg(i), noise);
    }
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void defaultPlaceAndStoredGeometry_data();
    void defaultPlaceAndStoredGeometry();
    void storageBarRange_data();
    void storageBarRange();
    void rates_data();
    void rates();

    void builtAndFirstUsePlace();
    void geometryWrittenOnEveryHide();
    void keys();
    void tabsFollowTheServer();
    void dropArea();
    void storageBar();
    void ratesFromTheDaemon();
    void rateOfASlowUpload();
    void windowServesWhileTheDaemonIsStopped();
    void serverStatus();
};

void MainWindowTest::defaultPlaceAndStoredGeometry_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QVariant>("pos");
    QTest::addColumn<QList<QRect>>("available");
    QTest::addColumn<QSize>("want_size");
    QTest::addColumn<QPoint>("want_pos");

    const QList<QRect> one = {QRect(0, 0, 1440, 875)};
    // Screen 0 is 1440 x 900 in full: a 325 x 585 window by default at
    // (1440 - 1 - 325 - 144, min(max(900 - 585, 20) / 2, 144)).
    const QPoint default_pos(970, 144);
    QTest::newRow("nothing stored")
        << QVariant() << QVariant() << one << QSize(325, 585) << default_pos;
    QTest::newRow("negative size") << QVariant(QSize(-1, 400)) << QVariant(QPoint(10, 10)) << one
                                   << QSize(325, 585) << QPoint(10, 10);
    QTest::newRow("clamped to the first screen")
        << QVariant(QSize(2000, 2000)) << QVariant(QPoint(0, 0)) << one << QSize(1340, 855)
        << QPoint(0, 0);
    // A second screen that was unplugged: the default place, with the size
    // clamped.
    QTest::newRow("on no screen") << QVariant(QSize(2000, 600)) << QVariant(QPoint(2000, 100))
                                  << one << QSize(1340, 600) << QPoint(1440 - 1 - 1340 - 144, 144);
    QTest::newRow("on the second screen")
        << QVariant(QSize(400, 600)) << QVariant(QPoint(1500, 50))
        << QList<QRect>{QRect(0, 0, 1440, 875), QRect(1440, 0, 1024, 768)} << QSize(400, 600)
        << QPoint(1500, 50);
    // Only the top-left tenth must be on a screen.
    QTest::newRow("mostly off the edge") << QVariant(QSize(400, 600)) << QVariant(QPoint(1400, 815))
                                         << one << QSize(400, 600) << QPoint(1400, 815);
    QTest::newRow("tenth off the edge")
        << QVariant(QSize(400, 600)) << QVariant(QPoint(1401, 816)) << one << QSize(400, 600)
        << QPoint(1440 - 1 - 400 - 144, 144);
    QTest::newRow("no screen") << QVariant(QSize(400, 600)) << QVariant(QPoint(5, 5))
                               << QList<QRect>{} << QSize(400, 600)
                               << QPoint(1440 - 1 - 400 - 144, 144);
}

void MainWindowTest::defaultPlaceAndStoredGeometry()
{
    QFETCH(QVariant, size);
    QFETCH(QVariant, pos);
    QFETCH(QList<QRect>, available);
    QFETCH(QSize, want_size);
    QFETCH(QPoint, want_pos);
    const MainWindow::Geometry g =
        MainWindow::fitStoredGeometry(size, pos, QRect(0, 0, 1440, 900), available);
    QCOMPARE(g.size, want_size);
    QCOMPARE(g.pos, want_pos);
}

void MainWindowTest::storageBarRange_data()
{
    QTest::addColumn<qint64>("used");
    QTest::addColumn<qint64>("total");
    // -1 where the range had to be scaled to fit an int.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("permille");

    QTest::newRow("empty fills 3 %") << qint64(0) << 10 * kGB << 10000000 << 30;
    QTest::newRow("half") << 5 * kGB << 10 * kGB << 10000000 << 500;
    QTest::newRow("over quota is full") << 12 * kGB << 10 * kGB << 10000000 << 1000;
    QTest::newRow("3 TB") << 1500 * kGB << 3000 * kGB << -1 << 500;
    QTest::newRow("3 TB over quota") << 4000 * kGB << 3000 * kGB << -1 << 1000;
    QTest::newRow("largest") << qint64(LLONG_MAX) << qint64(LLONG_MAX) << -1 << 1000;
}

void MainWindowTest::storageBarRange()
{
    QFETCH(qint64, used);
    QFETCH(qint64, total);
    QFETCH(int, maximum);
    QFETCH(int, permille);
    const CloudView::StorageBar bar = CloudView::storageBarRange(used, total);
    QVERIFY(bar.maximum > 0);
    QVERIFY(bar.value >= 0 && bar.value <= bar.maximum);
    if (maximum >= 0)
        QCOMPARE(bar.maximum, maximum);
    QCOMPARE(int(qint64(bar.value) * 1000 / bar.maximum), permille);
}

void MainWindowTest::rates_data()
{
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 kB/s";
    QTest::newRow("just below 1 MB/s") << qint64(1048575) << "1023 kB/s";
    QTest::newRow("1 MB/s") << qint64(1048576) << "1.0 MB/s";
    QTest::newRow("1.5 MB/s") << qint64(1536000) << "1.5 MB/s";
    QTest::newRow("20 MB/s") << qint64(20971520) << "20 MB/s";
}

void MainWindowTest::rates()
{
    QFETCH(qint64, rate);
    QFETCH(QString, text);
    QCOMPARE(CloudView::readableRate(rate), text);
}

void MainWindowTest::builtAndFirstUsePlace()
{
    LibraryFixture f;
    // A first use ignores what is stored: the data folder is new.
    QSettings().setValue("MainWindow/pos", QPoint(3, 4));
    QSettings().setValue("MainWindow/size", QSize(400, 590));
    QVERIFY(f.start());
    MainWindow *w = window(f);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), MainWindow::getDefaultPosition(QSize(325, 585)));

    const Qt::WindowFlags flags = Qt::Window | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    QCOMPARE(w->windowFlags() & ~Qt::WindowTitleHint, flags);
    QCOMPARE(w->windowTitle(), QString("Amberstrand"));
    QCOMPARE(w->centralWidget()->objectName(), QString("mainWrapper"));
    QCOMPARE(w->centralWidget()->styleSheet(),
             QString("QWidget#mainWrapper {border : 0; border-radius: 0px;}"));

    // The cloud view: the header stays hidden; the account strip and the
    // tabs stand between it and the drop area.
    CloudView *v = view(f);
    QCOMPARE(v->objectName(), QString("CloudView"));
    QCOMPARE(v->layout()->contentsMargins(), QMargins(1, 0, 1, 0));
    QVERIFY(part<QWidget>(f, "mHeader")->isHidden());
    auto *box = static_cast<QVBoxLayout *>(v->layout());
    QCOMPARE(box->itemAt(1)->widget(), v->accountView());
    QCOMPARE(box->itemAt(2)->widget(), v->tabWidget());
    QCOMPARE(box->itemAt(3)->widget()->objectName(), QString("mDropArea"));
    QCOMPARE(box->itemAt(4)->widget()->objectName(), QString("mFooter"));
    QCOMPARE(part<QPushButton>(f, "mCloseBtn")->toolTip(), QString("Close"));
    QCOMPARE(part<QPushButton>(f, "mMinimizeBtn")->toolTip(), QString("Minimize"));
    QCOMPARE(part<QLabel>(f, "mUploadRate")->text(), QString("0 kB/s"));

    // The next show of the run takes what the hide stored.
    w->hide();
    QCOMPARE(stored("pos").toPoint(), w->pos());
    QSettings().setValue("MainWindow/pos", QPoint(20, 30));
    w->showWindow();
    QCOMPARE(w->pos(), QPoint(20, 30));
}

void MainWindowTest::geometryWrittenOnEveryHide()
{
    LibraryFixture f;
    QVERIFY(f.start());
    MainWindow *w = window(f);
    QVERIFY(QTest::qWaitForWindowExposed(w));

    struct Case {
        const char *name;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"close", [w] { w->close(); }},
        {"hide", [w] { w->hide(); }},
        {"plain hide", [w] { static_cast<QWidget *>(w)->hide(); }},
        {"minimise", [w] { w->showMinimized(); }},
        {"header close", [&f] { part<QPushButton>(f, "mCloseBtn")->click(); }},
    };
    for (const Case &c : cases) {
        w->showWindow();
        QVERIFY(w->isVisible());
        forgetGeometry();
        c.act();
        QVERIFY2(stored("size").toSize() == w->size(), c.name);
        QVERIFY2(stored("pos").toPoint() == w->pos(), c.name);
        QVERIFY2(!(*f.applet)->closingDown(), c.name);
        if (QString(c.name) != "minimise")
            QVERIFY2(!w->isVisible(), c.name);
    }
    // The client goes on: its daemon still answers.
    QVERIFY(f.rpc()->isConnected());
}

void MainWindowTest::keys()
{
    LibraryFixture f;
    QVERIFY(f.startClient());
    MainWindow *w = window(f);

    // F5 reads the style sheets from the working folder first.
    QFile css("qt.css");
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write("QWidget#marker-from-working-folder { color: red; }\n");
    css.close();
    QVERIFY(!qApp->styleSheet().contains("marker-from-working-folder"));
    QTest::keyClick(w, Qt::Key_F5);
    QVERIFY(qApp->styleSheet().contains("marker-from-working-folder"));
    QFile::remove("qt.css");
    QTest::keyClick(w, Qt::Key_F5);
    QVERIFY(!qApp->styleSheet().contains("marker-from-working-folder"));

    // F6 prints the automatic upload's records: none here.
    const QByteArray dump = captureStdout([w] { QTest::keyClick(w, Qt::Key_F6); });
    QCOMPARE(dump, QByteArray("---------------BEGIN CACHE INFO -------------\n"
                              "---------------END CACHE INFO -------------\n"));
}

void MainWindowTest::tabsFollowTheServer()
{
    LibraryFixture f;
    QVERIFY(f.start());
    CloudView *v = view(f);
    QCOMPARE(tabTexts(f), (QStringList{"Libraries", "Starred"}));

    const QStringList all = {"Libraries", "Starred", "Activities", "Search"};
    const struct {
        const char *name;
        QStringList features;
        QStringList tabs;
    } cases[] = {
        {"pro", {"nimbrel-pro"}, all.mid(0, 3)},
        {"pro and search", {"nimbrel-pro", "file-search"}, all},
        {"search alone", {"file-search"}, all.mid(0, 2)},
        {"pro and search again", {"nimbrel-pro", "file-search"}, all},
        {"community", {}, all.mid(0, 2)},
    };
    for (const auto &c : cases) {
        useFeatures(f, c.features, c.name == QString("community") ? f.bob : f.alice);
        QVERIFY2(waitUntil([&] { return tabTexts(f) == c.tabs; }, kAnswerLimitMs), c.name);
        // The tabs share the view's width.
        QCOMPARE(
            v->tabWidget()->styleSheet(),
            QString("QTabBar::tab { min-width: %1px; }").arg(v->width() / int(c.tabs.size()) - 1));
    }

    // A custom brand of a professional server titles the window and the
    // header; after a switch to an account without one the header shows
    // the client's brand again, but the title stays.
    f.server.control("POST", "/server-info",
                     compact({{"features", QJsonArray{"nimbrel-pro"}},
                              {"desktop-custom-brand", "Example Cloud"}}));
    f.manager()->updateAccountServerInfo(f.manager()->currentAccount());
    QVERIFY(waitUntil([&] { return window(f)->windowTitle() == "Example Cloud"; }, kAnswerLimitMs));
    QCOMPARE(part<QLabel>(f, "mBrand")->text(), QString("Example Cloud"));
    f.server.control("POST", "/server-info", compact({{"desktop-custom-brand", QJsonValue()}}));
    useFeatures(f, {}, f.alice);
    QVERIFY(waitUntil([&] { return tabTexts(f) == all.mid(0, 2); }, kAnswerLimitMs));
    QCOMPARE(part<QLabel>(f, "mBrand")->text(), QString("Amberstrand"));
    QCOMPARE(window(f)->windowTitle(), QString("Example Cloud"));

    // The pages are made once and put back.
    useFeatures(f, {"nimbrel-pro", "file-search"}, f.alice);
    QVERIFY(waitUntil([&] { return tabTexts(f) == all; }, kAnswerLimitMs));
    QWidget *pages[] = {v->reposTab(), v->starredFilesTab(), v->activitiesTab(), v->searchTab()};
    auto *stack = v->tabWidget()->findChild<QWidget *>("pane");
    for (QWidget *page : pages)
        QCOMPARE(page->parentWidget(), stack);

    // The strip's refresh reaches the page of the current tab only: each
    // content tab asks the server for its own list. A one-letter search is
    // below the typing threshold, so only a refresh sends it.
    v->searchTab()->searchBar()->setText("a");
    // Every refresh of the libraries tab clears its filter field.
    auto *repos_filter = v->reposTab()->findChild<SearchBar *>();
    auto starred = [&] {
        return f.endpointCount("starred-files") + f.endpointCount("starred-items");
    };
    // Each tab takes one load at a time: the account switch's loads end first.
    auto settled = [&] {
        return v->starredFilesTab()->currentPage() != StarredFilesTab::LOADING &&
               v->activitiesTab()->currentPage() != ActivitiesTab::LOADING;
    };
    QVERIFY(waitUntil(settled, kAnswerLimitMs));
    const int counts_before[] = {starred(), f.endpointCount("activities"),
                                 f.endpointCount("search")};
    v->tabWidget()->tabBar()->setCurrentIndex(0);
    repos_filter->setText("marker");
    Q_EMIT v->accountView()->refresh();
    QVERIFY(repos_filter->text().isEmpty());
    repos_filter->setText("marker");
    v->tabWidget()->tabBar()->setCurrentIndex(1);
    Q_EMIT v->accountView()->refresh();
    QVERIFY(waitUntil([&] { return starred() > counts_before[0]; }, kAnswerLimitMs));
    v->tabWidget()->tabBar()->setCurrentIndex(2);
    Q_EMIT v->accountView()->refresh();
    QVERIFY(waitUntil([&] { return f.endpointCount("activities") > counts_before[1]; },
                      kAnswerLimitMs));
    v->tabWidget()->tabBar()->setCurrentIndex(3);
    Q_EMIT v->accountView()->refresh();
    QVERIFY(waitUntil([&] { return f.endpointCount("search") == counts_before[2] + 1; },
                      kAnswerLimitMs));
    QCOMPARE(repos_filter->text(), QString("marker"));
    QVERIFY(waitUntil(settled, kAnswerLimitMs));

    // A new sort order reloads the libraries; an account change reloads
    // every tab it shows and resets the search.
    Q_EMIT v->accountView()->sortOrderUpdated();
    QVERIFY(repos_filter->text().isEmpty());
    repos_filter->setText("marker");
    const int starred_before = starred();
    const int activities_before = f.endpointCount("activities");
    Q_EMIT f.manager()->accountsChanged();
    QVERIFY(repos_filter->text().isEmpty());
    QVERIFY(v->searchTab()->searchBar()->text().isEmpty());
    QVERIFY(waitUntil(
        [&] {
            return starred() > starred_before && f.endpointCount("activities") > activities_before;
        },
        kAnswerLimitMs));
}

void MainWindowTest::dropArea()
{
    LibraryFixture f;
    QVERIFY(f.startClient());
    CloudView *v = view(f);
    auto *area = part<QWidget>(f, "mDropArea");
    auto *inner = part<QFrame>(f, "mDropInner");
    auto *footer = part<QFrame>(f, "mFooter");
    const QString top_border = "QFrame#mFooter { border-top: 1px solid #DCDCDE; }";
    QTRY_VERIFY(area->isHidden()); // No account yet.
    QCOMPARE(footer->styleSheet(), top_border);

    useFeatures(f, {}, f.alice);
    QTRY_VERIFY(!area->isHidden());
    QCOMPARE(footer->styleSheet(), QString());
    v->tabWidget()->tabBar()->setCurrentIndex(1);
    QVERIFY(area->isHidden());
    QCOMPARE(footer->styleSheet(), top_border);
    v->tabWidget()->tabBar()->setCurrentIndex(0);
    QVERIFY(!area->isHidden());
    useFeatures(f, {"disable-sync-with-any-folder"}, f.alice);
    QVERIFY(waitUntil([&] { return area->isHidden(); }, kAnswerLimitMs));
    useFeatures(f, {}, f.alice);
    QVERIFY(waitUntil([&] { return !area->isHidden(); }, kAnswerLimitMs));

    const QString folder = f.home.path("photos");
    const QString other = f.home.path("music");
    QDir().mkpath(folder);
    QDir().mkpath(other);
    f.home.writeFile("notes.txt", "x");
    const struct {
        const char *name;
        QList<QUrl> urls;
    } refused[] = {
        {"two folders", {QUrl::fromLocalFile(folder), QUrl::fromLocalFile(other)}},
        {"a file", {QUrl::fromLocalFile(f.home.path("notes.txt"))}},
        {"a web address", {QUrl("http://example.org/photos")}},
        {"nothing", {}},
    };
    for (const auto &c : refused) {
        QVERIFY2(!drag(area, QEvent::DragEnter, c.urls), c.name);
        QVERIFY2(inner->styleSheet().isEmpty(), c.name);
    }

    const QString highlighted = "QFrame#mDropInner {border: 1.5px dashed #0000EE;}";
    const QString normal = "QFrame#mDropInner {border: 1.5px dashed #E4E4E4;}";
    QVERIFY(drag(area, QEvent::DragEnter, {QUrl::fromLocalFile(folder)}));
    QCOMPARE(inner->styleSheet(), highlighted);
    drag(area, QEvent::DragLeave, {});
    QCOMPARE(inner->styleSheet(), normal);
    QVERIFY(drag(area, QEvent::DragEnter, {QUrl::fromLocalFile(folder)}));
    QVERIFY(createDialogs().isEmpty());
    QVERIFY(drag(area, QEvent::Drop, {QUrl::fromLocalFile(folder)}));
    QCOMPARE(inner->styleSheet(), normal);
    const QList<CreateRepoDialog *> opened = createDialogs();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->findChild<QLineEdit *>("mDirectory")->text(), folder);
    QVERIFY(opened.first()->testAttribute(Qt::WA_DeleteOnClose));
    opened.first()->close();

    // Without an account nothing opens.
    f.manager()->removeAccount(f.alice);
    QTRY_VERIFY(!f.manager()->hasAccount());
    QTRY_VERIFY(area->isHidden());
    v->showCreateRepoDialog(folder);
    QVERIFY(createDialogs().isEmpty());
}

void MainWindowTest::storageBar()
{
    LibraryFixture f;
    QVERIFY(f.start());
    auto *bar = part<QProgressBar>(f, "mStorageUsage");

    const struct {
        const char *name;
        qint64 used, total;
        bool visible;
        const char *color;
        int percent_shown;
        QString tooltip;
    } cases[] = {
        {"no total", 0, 0, false, "", 0, ""},
        {"empty", 0, 10 * kGB, true, "#92C87A", 3, "0B/10.0GB"},
        {"half", 5 * kGB, 10 * kGB, true, "#FF9A2A", 50, "5.0GB/10.0GB"},
        {"nearly full", 9 * kGB, 10 * kGB, true, "#FF2A2A", 90, "9.0GB/10.0GB"},
        // A fuller account before it: the bar must not keep its value.
        {"over quota", 12 * kGB, 10 * kGB, true, "#FF2A2A", 100, "12.0GB/10.0GB"},
        {"3 TB", 1500 * kGB, 3000 * kGB, true, "#FF9A2A", 50, "1500.0GB/3000.0GB"},
    };
    for (const auto &c : cases) {
        AccountInfo info = f.manager()->currentAccount().accountInfo;
        info.usedStorage = c.used;
        info.totalStorage = c.total;
        f.manager()->updateAccountInfo(f.manager()->currentAccount(), info);
        QVERIFY2(bar->isHidden() == !c.visible, c.name);
        QVERIFY2(!bar->isTextVisible(), c.name);
        QVERIFY2(bar->toolTip() == c.tooltip, qPrintable(c.name + (": " + bar->toolTip())));
        if (!c.visible)
            continue;
        QVERIFY2(bar->styleSheet().contains(c.color), c.name);
        QVERIFY2(bar->maximum() > 0, c.name);
        const int shown = int(qint64(bar->value()) * 100 / bar->maximum());
        QVERIFY2(shown == c.percent_shown, qPrintable(c.name + (": " + QString::number(shown))));
    }

    // Another account's report changes nothing; a logged-out account has no
    // bar.
    AccountInfo info = f.bob.accountInfo;
    info.totalStorage = 10 * kGB;
    info.usedStorage = 0;
    f.manager()->updateAccountInfo(f.bob, info);
    QCOMPARE(bar->toolTip(), QString("1500.0GB/3000.0GB"));
    f.manager()->clearAccountToken(f.manager()->currentAccount());
    QTRY_VERIFY(bar->isHidden());
}

void MainWindowTest::ratesFromTheDaemon()
{
    LibraryFixture f;
    QVERIFY(f.start());
    CloudView *v = view(f);
    auto *up = part<QLabel>(f, "mUploadRate");
    auto *down = part<QLabel>(f, "mDownloadRate");
    QVERIFY(window(f)->isVisible());
    auto tick = [v] { QMetaObject::invokeMethod(v, "refreshStatusBar"); };

    up->setText("old");
    down->setText("old");
    tick();
    QCOMPARE(up->text(), QString("0 kB/s"));
    QCOMPARE(down->text(), QString("0 kB/s"));

    // A daemon that does not answer leaves both labels.
    up->setText("old");
    down->setText("old");
    {
        const std::vector<int> pids = daemonsOf(f.cfg()->nimbrelDir());
        QCOMPARE(int(pids.size()), 1);
        StoppedDaemon stopped(pids.front());
        QVERIFY(stopped.stopped());
        tick();
        QCOMPARE(up->text(), QString("old"));
        QCOMPARE(down->text(), QString("old"));
    }
    // Nor is the daemon asked while the window is hidden.
    window(f)->hide();
    tick();
    QCOMPARE(up->text(), QString("old"));
}

void MainWindowTest::rateOfASlowUpload()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library library = world.addLibrary("photos", {{"a.txt", "a"}});
    QVERIFY2(!library.folder.isEmpty(), qPrintable(world.clone_failure));
    auto *up = world.applet->mainWindow()->cloudView()->findChild<QLabel *>("mUploadRate");
    QVERIFY(world.applet->mainWindow()->isVisible());
    QCOMPARE(up->text(), QString("0 kB/s"));

    // The upload spans the footer's ticks.
    startSlowUpload(world, library);
    QVERIFY(waitFor([&] { return up->text() != "0 kB/s"; }, world.nudge(library.id)));
    QVERIFY(up->text().endsWith("B/s"));
    world.server.control("DELETE", "/faults");
}

void MainWindowTest::windowServesWhileTheDaemonIsStopped()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library library = world.addLibrary("photos", {{"a.txt", "a"}});
    QVERIFY2(!library.folder.isEmpty(), qPrintable(world.clone_failure));
    // The account current: the libraries tab lists the library, and every
    // category is open.
    world.applet->accountManager()->setCurrentAccount(
        Account(world.server.url("/"), kEmail, world.server.newToken(kEmail)));
    MainWindow *w = world.applet->mainWindow();
    QVERIFY(w->isVisible());
    RepoTreeView *tree = w->cloudView()->reposTab()->treeView();
    QVERIFY(waitFor([&] { return tree->model()->rowCount() > 0; }));
    QVERIFY(waitFor([&] {
        tree->expandAll();
        const QModelIndex synced = tree->model()->index(tree->model()->rowCount() - 1, 0);
        return tree->model()->rowCount(synced) == 1;
    }));

    startSlowUpload(world, library);
    QVERIFY(waitFor(
        [&] {
            LocalRepo local;
            return world.rpc()->getLocalRepo(library.id, &local) == 0 &&
                   local.sync_state == LocalRepo::SYNC_STATE_IN_PROGRESS && local.has_data_transfer;
        },
        world.nudge(library.id)));

    // Stopped for ten seconds with the RPC library's own time-out; a thread
    // of the test lets it go on, whatever the GUI thread does meanwhile.
    const std::vector<int> pids = daemonsOf(world.dataDir());
    QCOMPARE(int(pids.size()), 1);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    {
        StoppedDaemon stopped(pids.front(), 0);
        QVERIFY(stopped.stopped());
        std::atomic<bool> continued{false};
        std::thread waker([&] {
            std::this_thread::sleep_for(std::chrono::seconds(10));
            ::kill(pids.front(), SIGCONT);
            continued = true;
        });
        ticker.start(100);
        while (!continued)
            QTest::qWait(100);
        ticker.stop();
        waker.join();
    }
    // Ten seconds hold a hundred ticks; a window frozen from its first call
    // into the stopped daemon would have served about ten.
    QVERIFY2(ticks >= 30, qPrintable(QString("%1 ticks").arg(ticks)));

    // Once the daemon answers again, so do the periodic reads.
    DaemonManager *daemon = world.applet->daemonManager();
    QVERIFY(waitFor([&] { return daemon->daemonAnswering(); }));
    auto *up = w->cloudView()->findChild<QLabel *>("mUploadRate");
    up->setText("old");
    QVERIFY(waitFor([&] { return up->text() != "old"; }));
    world.server.control("DELETE", "/faults");
}

void MainWindowTest::serverStatus()
{
    LibraryFixture f;
    QVERIFY(f.startClient());
    ServerStatusService *service = ServerStatusService::instance();
    // A fresh view shows the form's text until the first report.
    {
        CloudView fresh;
        QCOMPARE(fresh.findChild<QToolButton *>("mServerStatusBtn")->text(), QString("..."));
    }
    auto *button = part<QToolButton>(f, "mServerStatusBtn");

    // Alice's server answers; Bob's, on another host, has closed its port.
    Account bob = f.bob;
    bob.serverUrl = QUrl("http://localhost:1/");
    f.manager()->setCurrentAccount(bob);
    f.manager()->setCurrentAccount(f.alice);
    service->refresh(false);
    QVERIFY(waitUntil(
        [&] { return !service->allServersConnected() && !service->allServersDisconnected(); },
        kAnswerLimitMs));
    QCOMPARE(button->toolTip(), QString("some servers not connected"));
    QVERIFY(!button->isHidden());
    QVERIFY(!button->icon().isNull());

    service->updateOnFailedRequest(f.alice.serverUrl);
    QVERIFY(service->allServersDisconnected());
    QCOMPARE(button->toolTip(), QString("no server connected"));
    QVERIFY(!button->isHidden());

    service->updateOnSuccessfullRequest(f.alice.serverUrl);
    service->updateOnSuccessfullRequest(bob.serverUrl);
    QVERIFY(service->allServersConnected());
    QCOMPARE(button->toolTip(), QString("all servers connected"));
    QVERIFY(button->isHidden());

    // Its click runs the server list.
    f.boxes.titles.clear();
    button->show();
    button->click();
    QCOMPARE(f.boxes.titles.size(), 1);
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
