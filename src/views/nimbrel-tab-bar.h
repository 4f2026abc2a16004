// The main window's tab bar: each tab drawn as an icon only (its text is the
// tooltip), the current one in its highlighted icon with a short underline.
// Owned by NimbrelTabWidget. GUI thread only.
#pragma once

#include <QStringList>
#include <QTabBar>

class NimbrelTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit NimbrelTabBar(QWidget *parent = nullptr);

    // Appends a tab showing `iconPath`, or `highlightedIconPath` while it is
    // current; `text` is its tooltip. Returns the new tab's index.
    int addTab(const QString &text, const QString &iconPath, const QString &highlightedIconPath);

    // The resource paths given with the tab at `index`; empty for no tab.
    QString iconPath(int index) const { return icon_paths_.value(index); }
    QString highlightedIconPath(int index) const { return highlighted_icon_paths_.value(index); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The size of a tab without its text, which is never drawn: the style
    // sheet's width decides, whatever the length of a translated name.
    QSize tabSizeHint(int index) const override;
    // Every removal drops the tab's paths, so the lists stay parallel to the
    // tabs whoever removes one.
    void tabRemoved(int index) override;

private:
    QStringList icon_paths_;
    QStringList highlighted_icon_paths_;
};
