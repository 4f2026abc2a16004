/*
 * Tests the tab widget together with its icon tab bar: tooltips and icon paths per tab, removing
 * and adding tabs, tab widths, and which page is told to start or stop refreshing. Most cases
 * build a shown four-tab Frame whose pages count the calls they receive, then act through the bar
 * or the widget and compare counts, indexes and style sheets. A table, the pages and the tabs
 * share one index order at the start, which tests that remove tabs then change deliberately.
 */
#include "views/nimbrel-tab-bar.h"
#include "views/nimbrel-tab-widget.h"
#include "views/tab-view.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace
{

// A tab page that counts the calls the frame makes.
class CountingPage : public TabView
{
public:
    int refreshes = 0;
    int starts = 0;
    int stops = 0;
    // The overrides do not call the base class, so counting is their whole effect and no real
    // refresh work runs.
    void refresh() override { ++refreshes; }
    void startRefresh() override { ++starts; }
    void stopRefresh() override { ++stops; }
    void resetCounts() { refreshes = starts = stops = 0; }
};

struct Tab {
    const char *text;
    const char *icon;
    const char *highlighted;
};

// The position here is also the tab index and the index into Frame::pages.
const Tab kTabs[] = {
    {"Libraries", ":/images/tabs/library-normal.png",
     ":/images/tabs/highlighted/library-orange.png"},
    {"Starred", ":/images/tabs/star-normal.png", ":/images/tabs/highlighted/star-orange.png"},
    {"Activities", ":/images/tabs/history-normal.png",
     ":/images/tabs/highlighted/history-orange.png"},
    {"Search", ":/images/tabs/search-normal.png", ":/images/tabs/highlighted/search-orange.png"},
};

// A tab widget with the four tabs, shown.
struct Frame {
    NimbrelTabWidget widget;
    // Borrowed pointers: the widget keeps the pages, even after removeTab(), so tests can add the
    // same page again.
    CountingPage *pages[4];

    Frame()
    {
        for (int i = 0; i < 4; ++i) {
            pages[i] = new CountingPage;
            widget.addTab(pages[i], kTabs[i].text, kTabs[i].icon, kTabs[i].highlighted);
        }
        widget.resize(400, 300);
        widget.show();
    }
    NimbrelTabBar *bar() const { return widget.tabBar(); }
};

} // namespace

class TestTabFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabsShowTheirTextAsTooltip();
    void removeAndAddAgainKeepsEachTabsIcons();
    void removeTabOfNothingChangesNothing();
    void adjustTabsWidth();
    void longTextsDoNotWidenTheTabs();
    void switchingStopsOnePageAndStartsTheOther();
    void hidingTheWindowStopsTheVisiblePage();
};

void TestTabFrame::tabsShowTheirTextAsTooltip()
{
    Frame f;
    QCOMPARE(f.widget.count(), 4);
    QCOMPARE(f.widget.currentIndex(), 0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.bar()->tabToolTip(i), QString(kTabs[i].text));
        QCOMPARE(f.bar()->iconPath(i), QString(kTabs[i].icon));
        QCOMPARE(f.bar()->highlightedIconPath(i), QString(kTabs[i].highlighted));
    }
}

void TestTabFrame::removeAndAddAgainKeepsEachTabsIcons()
{
    Frame f;
    // The spy starts after the frame is built, so the signals of adding the first tabs are not
    // counted.
    QSignalSpy changed(&f.widget, &NimbrelTabWidget::currentTabChanged);
    f.bar()->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(f.widget.currentIndex(), 1);

    // A QPointer turns null when its object is deleted, so it shows whether removeTab() destroyed
    // the page.
    QPointer<CountingPage> page2 = f.pages[2], page3 = f.pages[3];
    // The higher index goes first. Removing tab 2 first would move tab 3 down to index 2, and the
    // second call would then name the wrong index.
    f.widget.removeTab(3, f.pages[3]);
    f.widget.removeTab(2, f.pages[2]);
    QCOMPARE(f.widget.count(), 2);
    QCOMPARE(f.widget.currentIndex(), 1);
    QVERIFY(f.bar()->iconPath(2).isEmpty());
    // Removed pages live on, hidden, still owned by the pane.
    QVERIFY(page2 && page3);
    QVERIFY(page2->parent() != nullptr);
    QVERIFY(!page2->isVisible());

    // The pages come back in swapped order with new icon names, so an icon path left over from the
    // old tab 2 or 3 would show up. Page 3 is now tab 2, and page 2 is tab 3.
    f.widget.addTab(f.pages[3], "Search", "a-normal.png", "a-high.png");
    f.widget.addTab(f.pages[2], "Activities", "b-normal.png", "b-high.png");
    QCOMPARE(f.widget.count(), 4);
    QCOMPARE(f.widget.currentIndex(), 1);
    QCOMPARE(f.bar()->iconPath(2), QString("a-normal.png"));
    QCOMPARE(f.bar()->highlightedIconPath(2), QString("a-high.png"));
    QCOMPARE(f.bar()->iconPath(3), QString("b-normal.png"));
    QCOMPARE(f.bar()->tabToolTip(3), QString("Activities"));

    f.bar()->setCurrentIndex(3);
    QVERIFY(f.pages[2]->isVisible());
}

void TestTabFrame::removeTabOfNothingChangesNothing()
{
    Frame f;
    CountingPage stranger;
    // Both indexes lie outside 0 to 3 and the page was never added, so neither argument matches a
    // tab.
    f.widget.removeTab(7, &stranger);
    f.widget.removeTab(-1, &stranger);
    QCOMPARE(f.widget.count(), 4);
    QCOMPARE(f.bar()->iconPath(3), QString(kTabs[3].icon));
    QVERIFY(f.pages[0]->isVisible());
}

void TestTabFrame::adjustTabsWidth()
{
    Frame f;
    f.widget.adjustTabsWidth(400);
    // The expected width is an equal share less one pixel: 400 / 4 - 1 = 99 with four tabs, and
    // 400 / 2 - 1 = 199 once two are gone.
    QVERIFY2(f.widget.styleSheet().contains("min-width: 99px"), qPrintable(f.widget.styleSheet()));
    f.widget.removeTab(3, f.pages[3]);
    f.widget.removeTab(2, f.pages[2]);
    f.widget.adjustTabsWidth(400);
    QVERIFY2(f.widget.styleSheet().contains("min-width: 199px"), qPrintable(f.widget.styleSheet()));
    // The exact comparison shows that a second call replaces the earlier rule instead of appending
    // to it.
    QCOMPARE(f.widget.styleSheet(), QString("QTabBar::tab { min-width: 199px; }"));
}

// The texts are tooltips only: a language with long names must not push the
// last tab out of the bar behind scroll buttons.
void TestTabFrame::longTextsDoNotWidenTheTabs()
{
    NimbrelTabWidget widget;
    const QString long_text(60, QLatin1Char('W'));
    for (const Tab &tab : kTabs)
        widget.addTab(new CountingPage, long_text, tab.icon, tab.highlighted);
    widget.resize(328, 300);
    widget.adjustTabsWidth(328);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (int i = 0; i < 4; ++i)
        QVERIFY2(widget.tabBar()->tabRect(i).width() <= 328 / 4,
                 qPrintable(QString::number(widget.tabBar()->tabRect(i).width())));
    // QRect::right() is the last pixel inside the rectangle, so four tabs of 328 / 4 = 82 pixels
    // end at 327, just within the bar.
    QVERIFY(widget.tabBar()->tabRect(3).right() < 328);
    QCOMPARE(widget.tabBar()->tabToolTip(0), long_text);
}

void TestTabFrame::switchingStopsOnePageAndStartsTheOther()
{
    Frame f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    // Showing the window has already started the first page once. The reset that follows leaves
    // just the calls made by the switch.
    QCOMPARE(f.pages[0]->starts, 1);
    for (CountingPage *p : f.pages)
        p->resetCounts();

    f.bar()->setCurrentIndex(1);
    QCOMPARE(f.pages[0]->stops, 1);
    QCOMPARE(f.pages[0]->starts, 0);
    QCOMPARE(f.pages[1]->starts, 1);
    QCOMPARE(f.pages[1]->stops, 0);
    // Counts cannot be negative, so a sum of 0 means that neither uninvolved page was started or
    // stopped.
    QCOMPARE(f.pages[2]->starts + f.pages[2]->stops + f.pages[3]->starts + f.pages[3]->stops, 0);
    for (CountingPage *p : f.pages)
        QCOMPARE(p->refreshes, 0);
}

void TestTabFrame::hidingTheWindowStopsTheVisiblePage()
{
    Frame f;
    // The switch comes before the reset, so its own stop and start are not mistaken for those of
    // hiding and showing.
    f.bar()->setCurrentIndex(2);
    for (CountingPage *p : f.pages)
        p->resetCounts();
    f.widget.hide();
    // No event loop runs between hide() and this check, so the page must be stopped before hide()
    // returns.
    QCOMPARE(f.pages[2]->stops, 1);
    QCOMPARE(f.pages[0]->stops + f.pages[1]->stops + f.pages[3]->stops, 0);
    f.widget.show();
    QCOMPARE(f.pages[2]->starts, 1);
}

QTEST_MAIN(TestTabFrame)
#include "test_tab_frame.moc"
