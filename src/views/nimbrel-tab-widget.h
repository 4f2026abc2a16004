// The main window's tab widget: a NimbrelTabBar above a pane of pages. Tabs
// are added and removed by the cloud view; pages stay owned by the pane while
// they are in it and are never deleted by a removal. GUI thread only.
//
// The tabs are icon-only (NimbrelTabBar), the text as tooltip, so a tab is as
// wide as the style sheet says whatever its text.
#pragma once

#include <QWidget>

class NimbrelTabBar;
class QStackedLayout;

class NimbrelTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NimbrelTabWidget(QWidget *parent = nullptr);

    // Appends a tab and its page; the first tab added becomes current.
    void addTab(QWidget *page, const QString &text, const QString &iconPath,
                const QString &highlightedIconPath);
    // Removes tab `index` (nothing when there is none) and `page` from the
    // pane (nothing when it is not there). The page is not deleted and keeps
    // the pane as parent.
    void removeTab(int index, QWidget *page);

    int currentIndex() const;
    int count() const;

    // Makes the tabs share `width` evenly: the widget's own style sheet sets
    // each tab's minimum width to width / count() - 1 pixels.
    // REQUIRES: at least one tab.
    void adjustTabsWidth(int width);

    NimbrelTabBar *tabBar() const { return tab_bar_; }

Q_SIGNALS:
    void currentTabChanged(int index);

private:
    NimbrelTabBar *tab_bar_;
    QWidget *pane_;
    QStackedLayout *stack_;
};
