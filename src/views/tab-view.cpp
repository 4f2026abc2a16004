/*
 * A widget with a margin-free page stack, whose show and hide events start and stop the subclass's
 * periodic work before the base handling.
 */
#include "tab-view.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TabView::TabView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget;
    layout->addWidget(stack_);
}

void TabView::showEvent(QShowEvent *event)
{
    startRefresh();
    QWidget::showEvent(event);
}

void TabView::hideEvent(QHideEvent *event)
{
    stopRefresh();
    QWidget::hideEvent(event);
}
