// The application style: the platform's default style, except that tab
// labels never show a focus marking and a menu item is wide enough for its
// whole label. main installs one instance before any window exists. GUI
// thread only.
#pragma once

#include <QProxyStyle>

class NimbrelProxyStyle : public QProxyStyle
{
public:
    NimbrelProxyStyle() = default;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // A menu item's label is elided against its width with the mnemonic's
    // '&' still counted, while the item is measured without it: a menu whose
    // widest item is a long label (a one-entry menu in a long translation)
    // showed that label cut. Menu items get the difference.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};
