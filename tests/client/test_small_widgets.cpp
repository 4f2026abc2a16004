/*
 * Drives a search field, a one-shot "load more" row, a loading spinner and a proxy style directly,
 * with no server or account. Each test builds its own objects, so no state passes between them.
 * The widget tests show real windows, then read child visibility, geometry and movie state right
 * after the event that should change them. The style test puts a recording style underneath the
 * proxy and compares what arrives there with what was passed in.
 */
#include "views/load-more-button.h"
#include "views/loading-view.h"
#include "views/nimbrel-proxy-style.h"
#include "views/search-bar.h"

#include <QCommonStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QtTest>

namespace
{

// A base style that records what it is asked to draw.
class RecordingStyle : public QCommonStyle
{
public:
    struct Call {
        ControlElement element;
        // Copied by value, because the option may be a temporary that is gone once drawControl
        // returns.
        QStyle::State state;
        bool is_tab;
    };
    // Not owned. drawControl is const, so it records through this pointer into a list the test
    // keeps.
    QList<Call> *calls;

    explicit RecordingStyle(QList<Call> *sink) : calls(sink) {}
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *,
                     const QWidget *) const override
    {
        calls->append({element, option->state,
                       qstyleoption_cast<const QStyleOptionTab *>(option) != nullptr});
    }
};

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchBarPlacesItsChildren();
    void searchBarTogglesOnTypingAndClearing();
    void loadMoreButtonIsSingleUse();
    void unclickedLoadMoreButtonFreesItsSpinner();
    void loadingViewAnimatesOnlyWhileShown();
    void proxyStyleDropsFocusFromTabLabels();
};

void TestSmallWidgets::searchBarPlacesItsChildren()
{
    SearchBar bar;
    bar.setPlaceholderText("Search");
    bar.resize(300, 32);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Set again after the bar is shown and with no resize following, so the label has to be
    // resized and centred by the text change itself.
    bar.setPlaceholderText("Search files and folders");
    QCOMPARE(bar.objectName(), QString("mSearchBar"));
    QVERIFY(!bar.isClearButtonEnabled());
    // The text lives in the bar's own label; the line edit's built-in placeholder stays empty, or
    // the two would be drawn over each other.
    QVERIFY(bar.placeholderText().isEmpty());
    QCOMPARE(bar.clearButton()->pos(), QPoint(249, 9));
    QCOMPARE(bar.clearButton()->iconSize(), QSize(12, 12));
    const QLabel *label = bar.placeholderLabel();
    QCOMPARE(label->text(), QString("Search files and folders"));
    // Sized to its text, which is not cut.
    QVERIFY(label->width() >= label->sizeHint().width());
    // Integer division rounds down: a label 150 wide in the 300 wide bar sits at x = 149 / 2 = 74.
    QCOMPARE(label->pos(), QPoint((300 - label->width() - 1) / 2, (32 - label->height() - 1) / 2));
}

void TestSmallWidgets::searchBarTogglesOnTypingAndClearing()
{
    SearchBar bar;
    bar.setPlaceholderText("Search");
    bar.resize(300, 32);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(bar.placeholderLabel()->isVisible());
    // isVisible() is true only when the parents are shown too, so these checks need the bar on
    // screen first.
    QVERIFY(!bar.clearButton()->isVisible());

    QTest::keyClicks(&bar, "report");
    QVERIFY(!bar.placeholderLabel()->isVisible());
    QVERIFY(bar.clearButton()->isVisible());

    QTest::mouseClick(bar.clearButton(), Qt::LeftButton);
    QVERIFY(bar.text().isEmpty());
    QVERIFY(bar.placeholderLabel()->isVisible());
    QVERIFY(!bar.clearButton()->isVisible());
    QCOMPARE(bar.placeholderLabel()->x(), (300 - bar.placeholderLabel()->width() - 1) / 2);
}

void TestSmallWidgets::loadMoreButtonIsSingleUse()
{
    LoadMoreButton row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *button = row.findChild<QToolButton *>("loadMoreBtn");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("load more"));
    auto *spinner = row.findChild<LoadingView *>();
    QVERIFY(spinner);
    QVERIFY(!spinner->isVisible());
    // The spinner is already a child of the row but takes no place in the layout until the click.
    QCOMPARE(row.layout()->indexOf(spinner), -1);

    QSignalSpy clicked(&row, &LoadMoreButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button->isVisible());
    QVERIFY(spinner->isVisible());
    QVERIFY(row.layout()->indexOf(spinner) >= 0);
    QCOMPARE(spinner->movie()->state(), QMovie::Running);

    // click() also works on a hidden button, so hiding it is not enough to keep the count at 1.
    button->click();
    QCOMPARE(clicked.count(), 1);
}

void TestSmallWidgets::unclickedLoadMoreButtonFreesItsSpinner()
{
    auto *row = new LoadMoreButton;
    // QPointer turns null when its object is destroyed, which makes the spinner's end visible
    // after the row is deleted.
    QPointer<LoadingView> spinner = row->findChild<LoadingView *>();
    QVERIFY(spinner);
    delete row;
    QVERIFY(spinner.isNull());
}

void TestSmallWidgets::loadingViewAnimatesOnlyWhileShown()
{
    QWidget parent;
    auto *view = new LoadingView(&parent);
    QCOMPARE(view->movie()->fileName(), QString(":/images/loading-spinner.gif"));
    QCOMPARE(view->movie()->scaledSize(), QSize(24, 24));
    QCOMPARE(view->alignment(), Qt::AlignCenter);
    QCOMPARE(view->movie()->state(), QMovie::NotRunning);
    parent.show();
    QCOMPARE(view->movie()->state(), QMovie::Running);
    view->hide();
    QCOMPARE(view->movie()->state(), QMovie::NotRunning);
    view->show();
    QCOMPARE(view->movie()->state(), QMovie::Running);
    // Hiding the parent also sends the child a hide event, so the movie must stop without a hide()
    // on the view itself.
    parent.hide();
    QCOMPARE(view->movie()->state(), QMovie::NotRunning);
}

void TestSmallWidgets::proxyStyleDropsFocusFromTabLabels()
{
    QList<RecordingStyle::Call> calls;
    NimbrelProxyStyle style;
    // The proxy takes ownership of the base style. The list is declared before the proxy and so
    // outlives both.
    style.setBaseStyle(new RecordingStyle(&calls));
    QImage canvas(10, 10, QImage::Format_ARGB32);
    QPainter painter(&canvas);

    QStyleOptionTab tab;
    tab.state = QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_Enabled;
    QStyleOption plain;
    plain.state = QStyle::State_HasFocus | QStyle::State_Enabled;

    style.drawControl(QStyle::CE_TabBarTabLabel, &tab, &painter);
    style.drawControl(QStyle::CE_TabBarTabShape, &tab, &painter);
    style.drawControl(QStyle::CE_PushButtonLabel, &plain, &painter);
    // A tab label element with an option that is not a tab's: the element alone must not trigger
    // the rewrite.
    style.drawControl(QStyle::CE_TabBarTabLabel, &plain, &painter);

    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls[0].element, QStyle::CE_TabBarTabLabel);
    // The rewritten option must still cast to a tab option, or a base style could not read the
    // tab's details from it.
    QVERIFY(calls[0].is_tab);
    QCOMPARE(calls[0].state, QStyle::State_Selected | QStyle::State_Enabled);
    QCOMPARE(calls[1].state, tab.state);
    QCOMPARE(calls[2].state, plain.state);
    // Only a tab's own options are rewritten.
    QCOMPARE(calls[3].state, plain.state);
    // The caller's option stays as it was.
    QVERIFY(tab.state & QStyle::State_HasFocus);
}

QTEST_MAIN(TestSmallWidgets)
#include "test_small_widgets.moc"
