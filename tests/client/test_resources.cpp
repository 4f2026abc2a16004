/*
 * Checks that the images, style sheets and fonts the client's views rely on are present and really
 * take effect. A table of picture paths drives one test through Qt Test's data rows, and the
 * spinner is decoded frame by frame. The style sheet test shows real widgets under the
 * application's sheet while a message handler gathers what Qt prints into a shared list, then
 * looks at that list and at the widgets' properties.
 */
#include "nimbrel-applet.h"
#include "views/load-more-button.h"
#include "views/loading-view.h"
#include "views/nimbrel-tab-bar.h"
#include "views/nimbrel-tab-widget.h"
#include "views/search-bar.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace
{

// Every picture the views name, and whether an "@2x" companion goes with it.
struct Picture {
    const char *path;
    // True makes picturesLoad demand the companion; false only means it is not looked for, not
    // that it must be absent.
    bool has2x;
};

const Picture kPictures[] = {
    {":/images/nimbrel.png", false},
    {":/images/nimbrel-24.png", true},
    {":/images/nimbrel-32.png", true},
    {":/images/account.png", false},
    {":/images/library-256.png", false},
    {":/images/folder.png", true},
    {":/images/cancel.png", true},
    {":/images/clock.png", true},
    {":/images/cloud-gray.png", true},
    {":/images/info-gray.png", true},
    {":/images/leave-share.png", true},
    {":/images/minus-gray.png", true},
    {":/images/pause-gray.png", true},
    {":/images/play-gray.png", true},
    {":/images/remove-gray.png", true},
    {":/images/resync.png", true},
    {":/images/share.png", true},
    {":/images/sync_now-gray.png", true},
    {":/images/toolbar/download-gray.png", true},
    {":/images/toolbar/file-gray.png", true},
    {":/images/main-panel/library-normal.png", true},
    {":/images/main-panel/library-encrypted.png", true},
    {":/images/main-panel/library-readonly.png", true},
    {":/images/main-panel/download.png", true},
    {":/images/main-panel/upload.png", true},
    {":/images/main-panel/network-error.png", true},
    {":/images/main-panel/search-background.png", true},
    {":/images/tabs/library-normal.png", true},
    {":/images/tabs/star-normal.png", true},
    {":/images/tabs/history-normal.png", true},
    {":/images/tabs/search-normal.png", true},
    {":/images/tabs/highlighted/library-orange.png", true},
    {":/images/tabs/highlighted/star-orange.png", true},
    {":/images/tabs/highlighted/history-orange.png", true},
    {":/images/tabs/highlighted/search-orange.png", true},
    {":/images/sync/cloud-unsynced.png", true},
    {":/images/sync/cloud-synced.png", true},
    {":/images/sync/cloud-sync.png", true},
    {":/images/sync/pause.png", true},
    {":/images/sync/waiting.png", true},
    {":/images/sync/exclamation.png", false},
    {":/images/sync/question.png", false},
    {":/images/mac/daemon_up.png", true},
    {":/images/mac/daemon_down.png", true},
    {":/images/mac/nimbrel_auto_sync_disabled.png", true},
    {":/images/mac/nimbrel_transfer_1.png", false},
    {":/images/mac/nimbrel_transfer_2.png", false},
    {":/images/mac/nimbrel_warning.png", true},
    {":/images/mac/notification.png", true},
};

// Shared by collect and styleSheetsParseAndApply, because a Qt message handler is a plain function
// with no object to carry the list.
QStringList messages;

// While installed, takes the place of Qt's usual output, so warnings land in the list and are not
// printed. The message type is dropped, since the test judges by text alone.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesLoad_data();
    void picturesLoad();
    void spinnerIsAnAnimation();
    void styleSheetsParseAndApply();
    void sheetFontsResolve();
};

// Qt Test calls this before picturesLoad, pairing them by the _data suffix, and then runs
// picturesLoad once per row. The path doubles as the row name, so a failure names its picture.
void TestResources::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("has2x");
    for (const Picture &p : kPictures)
        QTest::newRow(p.path) << QString(p.path) << p.has2x;
}

void TestResources::picturesLoad()
{
    QFETCH(QString, path);
    QFETCH(bool, has2x);
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Pictures must be square. A null image measures 0 by 0 and would pass here, hence the null
    // check first.
    QCOMPARE(image.width(), image.height());
    if (has2x) {
        const QImage image2x(path.left(path.size() - 4) + "@2x.png");
        QVERIFY(!image2x.isNull());
        QVERIFY(image2x.width() > image.width());
    }
}

void TestResources::spinnerIsAnAnimation()
{
    QMovie movie(":/images/loading-spinner.gif");
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
    // Decoding each frame catches a file that is damaged after its first picture.
    for (int frame = 0; frame < movie.frameCount(); ++frame) {
        QVERIFY(movie.jumpToFrame(frame));
        QVERIFY(!movie.currentImage().isNull());
    }
    QVERIFY(movie.nextFrameDelay() > 0);
}

// The sheets load from the resources (no file of that name in the working
// folder), Qt parses them without complaint when it styles the widgets they
// name, and their rules reach those widgets.
void TestResources::styleSheetsParseAndApply()
{
    for (const char *name : {":/qt.css", ":/qt-custom.css", ":/qt-mac.css"})
        QVERIFY2(QFile::exists(name), name);

    NimbrelApplet applet;
    messages.clear();
    // Goes in before refreshQss and stays until the window is exposed, because Qt may complain
    // when the sheet is set or when the widgets are polished for showing.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    applet.refreshQss();

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new NimbrelTabWidget;
    tabs->addTab(new QWidget, "Libraries", ":/images/tabs/library-normal.png",
                 ":/images/tabs/highlighted/library-orange.png");
    auto *search = new SearchBar;
    search->setPlaceholderText("Search");
    auto *more = new LoadMoreButton;
    layout->addWidget(tabs);
    layout->addWidget(search);
    layout->addWidget(more);
    layout->addWidget(new LoadingView);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qInstallMessageHandler(previous);

    QVERIFY(qApp->styleSheet().contains("QLineEdit#mSearchBar"));
    for (const QString &m : std::as_const(messages))
        QVERIFY2(!m.contains("Could not parse"), qPrintable(m));
    // 30 px of content within a 1 px border.
    QCOMPARE(search->height(), 32);
    QCOMPARE(tabs->tabBar()->tabRect(0).height(), 36);
    QCOMPARE(more->findChild<QToolButton *>("loadMoreBtn")->focusPolicy(), Qt::NoFocus);
}

// The sheets name fonts of another platform; the system maps them to
// metric-compatible ones, so texts keep the widths the layouts expect.
void TestResources::sheetFontsResolve()
{
    // QFontInfo reports the font the system picked, whereas QFont would just give back the
    // requested name.
    QCOMPARE(QFontInfo(QFont("Arial")).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont("Times New Roman")).family(), QString("Liberation Serif"));
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
