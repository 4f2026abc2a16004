// The base of the main window's tab pages: a stack of the tab's own pages and
// the three operations the cloud view and Qt's show and hide events drive.
// Periodic work of a page runs only while it is shown. GUI thread only.
#pragma once

#include <QWidget>

class QStackedWidget;

class TabView : public QWidget
{
    Q_OBJECT
public:
    explicit TabView(QWidget *parent = nullptr);

public Q_SLOTS:
    // Reloads the tab's content.
    virtual void refresh() = 0;

public:
    // Start and stop the tab's periodic work; called only from showEvent and
    // hideEvent, so they alternate with the page's visibility.
    virtual void startRefresh() = 0;
    virtual void stopRefresh() = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The tab's pages (loading, failure, logged out, content), filled by the
    // subclass; owned by this widget.
    QStackedWidget *stack_;
};
