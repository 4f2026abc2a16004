// Scenes of the shared widgets: the tab frame, the search bar, the spinner,
// the load-more row, and a sheet of every picture in the resources.
#include "scenes.h"

#include "views/load-more-button.h"
#include "views/loading-view.h"
#include "views/nimbrel-tab-bar.h"
#include "views/nimbrel-tab-widget.h"
#include "views/search-bar.h"
#include "views/tab-view.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// A tab page showing its name.
class DemoPage : public TabView
{
public:
    explicit DemoPage(const QString &name)
    {
        auto *label = new QLabel(name);
        label->setAlignment(Qt::AlignCenter);
        stack_->addWidget(label);
    }
    void refresh() override {}
    void startRefresh() override {}
    void stopRefresh() override {}
};

// Holds the tab widget and, as the cloud view does, makes its tabs share
// the width on every resize.
class TabHost : public QWidget
{
public:
    TabHost()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        tabs = new NimbrelTabWidget;
        layout->addWidget(tabs);
        const char *const names[][3] = {
            {"Libraries", "library-normal.png", "library-orange.png"},
            {"Starred", "star-normal.png", "star-orange.png"},
            {"Activities", "history-normal.png", "history-orange.png"},
            {"Search", "search-normal.png", "search-orange.png"},
        };
        for (const auto &n : names) {
            // The tab names of the main window, in the run's language.
            const QString name = QCoreApplication::translate("CloudView", n[0]);
            pages << new DemoPage(name);
            tabs->addTab(pages.last(), name, QStringLiteral(":/images/tabs/") + n[1],
                         QStringLiteral(":/images/tabs/highlighted/") + n[2]);
        }
        tabs->tabBar()->setCurrentIndex(1);
        resize(360, 240);
    }
    NimbrelTabWidget *tabs;
    QList<DemoPage *> pages;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        tabs->adjustTabsWidth(width());
    }
};

QWidget *whiteHost(QWidget *child, int width, int height, const QMargins &margins)
{
    auto *host = new QWidget;
    // The host only: a sheet without a selector would reach its children.
    host->setObjectName("sceneHost");
    host->setStyleSheet("QWidget#sceneHost { background-color: white; }");
    host->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(margins);
    layout->addWidget(child);
    host->resize(width, height);
    return host;
}

QWidget *searchScene()
{
    auto *bar = new SearchBar;
    // The search tab's own placeholder, in the run's language.
    bar->setPlaceholderText(QCoreApplication::translate("SearchTab", "Search files"));
    return whiteHost(bar, 320, 60, QMargins(0, 14, 0, 14));
}

// Every picture under ":/images/": its name, then the picture at 1x and as
// the display would show it at 2x (the "@2x" companion where there is one),
// each pixel of both shown as one screen pixel. Pictures larger than 72
// pixels are shown at 72.
class PictureSheet : public QWidget
{
public:
    PictureSheet()
    {
        QDirIterator it(":/images", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QLatin1String("@2x")))
                paths_ << path;
        }
        std::sort(paths_.begin(), paths_.end());
        QFont font = this->font();
        font.setPixelSize(10);
        setFont(font);
        layOut();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (const Cell &cell : cells_) {
            painter.setPen(QColor("#333333"));
            painter.drawText(QRect(cell.x, cell.y, kCellWidth - 6, kNameHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, cell.path.mid(2));
            const int top = cell.y + kNameHeight;
            const int s = cell.size;
            painter.drawPixmap(cell.x, top, picture(cell.path, s, 1.0));
            painter.drawPixmap(cell.x + s + 8, top, picture(cell.path, s, 2.0));
        }
    }

private:
    static const int kCellWidth = 238;
    static const int kColumns = 6;
    static const int kNameHeight = 16;

    struct Cell {
        QString path;
        int size;
        int x, y;
    };

    // The picture at `size` pixels times `ratio`: at 2x its "@2x" companion
    // where there is one (QIcon looks for it only on a 2x screen), else the
    // picture scaled as the display would scale it.
    static QPixmap picture(const QString &path, int size, qreal ratio)
    {
        QImage image(path);
        if (ratio > 1.0) {
            const int dot = path.lastIndexOf('.');
            const QImage companion(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
            if (!companion.isNull())
                image = companion;
        }
        const int pixels = qRound(size * ratio);
        if (image.width() != pixels)
            image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // One picture pixel to one screen pixel, also for a file named "@2x",
        // which QImage would otherwise show at half its size.
        image.setDevicePixelRatio(1.0);
        return QPixmap::fromImage(image);
    }

    void layOut()
    {
        int x = 0, y = 8, row_height = 0, column = 0;
        for (const QString &path : std::as_const(paths_)) {
            const QSize natural = QImageReader(path).size();
            const int size = std::min(72, std::max(natural.width(), natural.height()));
            cells_.append({path, size, 8 + x, y});
            row_height = std::max(row_height, kNameHeight + 2 * size + 12);
            x += kCellWidth;
            if (++column == kColumns) {
                column = 0;
                x = 0;
                y += row_height;
                row_height = 0;
            }
        }
        resize(kColumns * kCellWidth + 16, y + row_height + 8);
    }

    QStringList paths_;
    QList<Cell> cells_;
};

} // namespace

void addWidgetScenes(QList<Scene> *scenes)
{
    scenes->append({"tabs", [] { return new TabHost; }, {}});
    scenes->append({"tabs-readded",
                    [] {
                        auto *host = new TabHost;
                        host->tabs->removeTab(3, host->pages[3]);
                        host->tabs->removeTab(2, host->pages[2]);
                        host->tabs->addTab(host->pages[2],
                                           QCoreApplication::translate("CloudView", "Activities"),
                                           ":/images/tabs/history-normal.png",
                                           ":/images/tabs/highlighted/history-orange.png");
                        host->tabs->addTab(host->pages[3],
                                           QCoreApplication::translate("CloudView", "Search"),
                                           ":/images/tabs/search-normal.png",
                                           ":/images/tabs/highlighted/search-orange.png");
                        return host;
                    },
                    {}});
    scenes->append({"search-empty", searchScene, {}});
    scenes->append({"search-typed", searchScene, [](QWidget *window) {
                        auto *bar = window->findChild<SearchBar *>();
                        window->activateWindow();
                        bar->setFocus();
                        QTest::keyClicks(bar, "quarterly report");
                    }});
    scenes->append({"spinner",
                    [] {
                        auto *view = new LoadingView;
                        view->setQssStyleForTab();
                        view->resize(300, 160);
                        return view;
                    },
                    {}});
    scenes->append(
        {"load-more", [] { return whiteHost(new LoadMoreButton, 320, 64, QMargins()); }, {}});
    scenes->append(
        {"load-more-clicked", [] { return whiteHost(new LoadMoreButton, 320, 64, QMargins()); },
         [](QWidget *window) {
             QTest::mouseClick(window->findChild<QToolButton *>("loadMoreBtn"), Qt::LeftButton);
         }});
    scenes->append({"pictures", [] { return new PictureSheet; }, {}});
}
