// The application style: the platform's default style, except that tab
// labels never show a focus marking. main installs one instance before any
// window exists. GUI thread only.
#pragma once

#include <QProxyStyle>

class NimbrelProxyStyle : public QProxyStyle
{
public:
    NimbrelProxyStyle() = default;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
