/*
 * Builds the window around a CloudView and carries its geometry through QSettings. Closing, hiding
 * and minimising write size and position; a show event reads them back, fits them to the present
 * screens and applies them. Because a show overwrites the current geometry, whatever hides the
 * window must have stored it before. Activating the application while it has no active window
 * brings this one up through checkShowWindow().
 */
#include "main-window.h"

#include "configurator.h"
#include "file-browser/auto-update-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "utils/desktop-glue.h"
#include "utils/paint-utils.h"
#include "utils/text-utils.h"
#include "views/cloud-view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace
{

const char kSettingsGroup[] = "MainWindow";
const QSize kDefaultSize(325, 585);

// Whether this process already read the stored geometry once: a first use
// places the window by default only on its first show. A process singleton,
// so that each test starts as a new process would.
struct GeometryReadFlag {
    bool read = false;
};

} // namespace

MainWindow::MainWindow()
{
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowTitle(getBrand());

    // Without Qt::WindowTitleHint among them Qt adds it itself, so the
    // window keeps the platform's native frame.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);

    cloud_view_ = new CloudView;
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cloud_view_);
    auto *wrapper = new QWidget;
    wrapper->setObjectName("mainWrapper");
    wrapper->setLayout(layout);
    // The object-name selector confines the rule to the wrapper; a plain QWidget rule would
    // cascade to the widgets inside it.
    wrapper->setStyleSheet("QWidget#mainWrapper {border : 0; border-radius: 0px;}");
    setCentralWidget(wrapper);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::checkShowWindow);
}

void MainWindow::showWindow()
{
    showNormal();
    show();
    raise();
    activateWindow();
    // Without an application object the window raises itself; with one whose main window is not
    // set, this step is skipped.
    if (MainWindow *window = nimbApplet ? nimbApplet->mainWindow() : this)
        utils::mac::orderFrontRegardless(window->winId(), false);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // size() excludes the window frame and pos() includes it, matching resize() and move() in
    // readSettings(), so a round trip does not make the window drift.
    settings.setValue("size", size());
    settings.setValue("pos", pos());
    settings.endGroup();
}

void MainWindow::hide()
{
    writeSettings();
    QWidget::hide();
}

void MainWindow::refreshQss()
{
    nimbApplet->refreshQss();
}

void MainWindow::checkShowWindow()
{
    if (!(QGuiApplication::applicationState() & Qt::ApplicationActive))
        return;
    // Any dialog, popup or other window already in use keeps the focus instead of being covered by
    // the main window.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QApplication::activeWindow())
        return;
    showWindow();
}

bool MainWindow::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    // Stores the geometry on the way into the minimised state; an event whose old state was
    // already minimised writes nothing.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        static_cast<QWindowStateChangeEvent *>(event)->oldState() != Qt::WindowMinimized)
        writeSettings();
    if (event->type() == QEvent::Hide)
        writeSettings();
    return result;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        nimbApplet->refreshQss();
        break;
    case Qt::Key_F6:
        AutoUpdateManager::instance()->dumpCacheStatus();
        break;
    default:
        QMainWindow::keyPressEvent(event);
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    writeSettings();
    // Calls the base version, since MainWindow::hide() would write the settings a second time.
    QWidget::hide();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Runs before the base handler, so the geometry is in place when the rest of the show is
    // processed.
    readSettings();
    QMainWindow::showEvent(event);
}

QPoint MainWindow::defaultPositionOn(const QRect &screen, const QSize &size)
{
    // On a 1920 x 1080 screen at the origin, a 325 x 585 window gets margin 150 and top margin
    // min(495 / 2, 150) = 150, hence position (1444, 150). If the window is taller than the
    // screen, the free height counts as 20, giving a top margin of at most 10.
    const int margin = std::min(int(screen.width() * 0.1), 150);
    const int top_margin = std::min(std::max(screen.height() - size.height(), 20) / 2, margin);
    return QPoint(screen.right() - size.width() - margin, screen.top() + top_margin);
}

QPoint MainWindow::getDefaultPosition(const QSize &size)
{
    return defaultPositionOn(getScreenSize(0), size);
}

MainWindow::Geometry MainWindow::fitStoredGeometry(const QVariant &stored_size,
                                                   const QVariant &stored_pos,
                                                   const QRect &first_screen,
                                                   const QList<QRect> &available_geometries)
{
    // A missing key reads as an invalid size, whose sides are negative.
    QSize size = stored_size.toSize();
    if (size.width() < 0 || size.height() < 0) {
        size = kDefaultSize;
    } else if (!available_geometries.isEmpty()) {
        const QRect &available = available_geometries.first();
        // A stored 2000 x 1200 on an available 1920 x 1040 becomes 1820 x 1020. With no screens
        // listed the size stays as stored, and the position falls back below.
        size = QSize(std::min(size.width(), available.width() - 100),
                     std::min(size.height(), available.height() - 20));
    }

    // Worked out after the size is settled, because the default position depends on it.
    const QPoint fallback = defaultPositionOn(first_screen, size);
    const QPoint pos =
        stored_pos.canConvert<QPoint>() && stored_pos.isValid() ? stored_pos.toPoint() : fallback;
    // For a 325 x 585 window this is a 33 x 59 rectangle, which must lie wholly inside one
    // screen's available area; straddling two screens does not count.
    const QRect top_left_tenth(pos,
                               QSize(qRound(size.width() / 10.0), qRound(size.height() / 10.0)));
    const bool visible =
        std::any_of(available_geometries.begin(), available_geometries.end(),
                    [&](const QRect &available) { return available.contains(top_left_tenth); });
    return Geometry{visible ? pos : fallback, size};
}

void MainWindow::readSettings()
{
    GeometryReadFlag *flag = processInstance<GeometryReadFlag>();
    QSettings settings;
    settings.beginGroup(kSettingsGroup);

    Geometry geometry;
    // The flag limits this branch to the first read in the process. Without it, each show during a
    // first run would discard the place the user had moved the window to.
    if (!flag->read && nimbApplet && nimbApplet->configurator()->isFirstUse()) {
        geometry = Geometry{getDefaultPosition(kDefaultSize), kDefaultSize};
    } else {
        QList<QRect> available;
        for (const QScreen *screen : QGuiApplication::screens())
            available << screen->availableGeometry();
        geometry = fitStoredGeometry(settings.value("size"), settings.value("pos"),
                                     getScreenSize(0), available);
    }
    settings.endGroup();

    flag->read = true;
    move(geometry.pos);
    resize(geometry.size);
}
