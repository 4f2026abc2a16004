/*
 * Pairs a tab bar with a stack of pages and keeps both on the same index. The bar leads: its
 * currentChanged signal switches the stack and is then passed on as currentTabChanged. Tabs and
 * pages must therefore be added and removed together and in the same order.
 */
#include "nimbrel-tab-widget.h"

#include "nimbrel-tab-bar.h"

#include <QStackedLayout>
#include <QVBoxLayout>

NimbrelTabWidget::NimbrelTabWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tab_bar_ = new NimbrelTabBar;
    tab_bar_->setExpanding(true);
    layout->addWidget(tab_bar_);

    pane_ = new QWidget;
    pane_->setObjectName("pane");
    stack_ = new QStackedLayout(pane_);
    stack_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane_);

    // Connected before the forwarding below, because slots run in connection order: a listener to
    // currentTabChanged finds the stack already switched.
    connect(tab_bar_, &QTabBar::currentChanged, stack_, &QStackedLayout::setCurrentIndex);
    connect(tab_bar_, &QTabBar::currentChanged, this, &NimbrelTabWidget::currentTabChanged);
}

void NimbrelTabWidget::addTab(QWidget *page, const QString &text, const QString &iconPath,
                              const QString &highlightedIconPath)
{
    tab_bar_->addTab(text, iconPath, highlightedIconPath);
    // The first tab's currentChanged comes before its page is here; the stack makes its first page
    // current by itself.
    stack_->addWidget(page);
}

void NimbrelTabWidget::removeTab(int index, QWidget *page)
{
    if (index >= 0 && index < tab_bar_->count())
        tab_bar_->removeTab(index);
    // removeWidget leaves the page's parent as it is, so the pane still owns
    // a page the cloud view may add again later.
    if (stack_->indexOf(page) >= 0)
        stack_->removeWidget(page);
}

int NimbrelTabWidget::currentIndex() const
{
    return stack_->currentIndex();
}

int NimbrelTabWidget::count() const
{
    return tab_bar_->count();
}

void NimbrelTabWidget::adjustTabsWidth(int width)
{
    Q_ASSERT(count() > 0);
    if (count() == 0)
        return;
    // Whole-number division: 400 pixels over 3 tabs gives w = 133 and a minimum width of 132. Each
    // call replaces the previous style sheet.
    const int w = width / count();
    setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; }").arg(w - 1));
}
