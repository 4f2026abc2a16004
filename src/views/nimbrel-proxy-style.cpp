/*
 * Both overrides leave the work to the platform style and alter one detail: drawControl changes
 * what the base style is told, sizeFromContents changes what it answers. Neither keeps any state,
 * and an element, contents type or option that they do not single out passes through unchanged.
 */
#include "nimbrel-proxy-style.h"

#include <QFontMetricsF>
#include <QStyleOptionMenuItem>
#include <QStyleOptionTab>
#include <QtMath>

void NimbrelProxyStyle::drawControl(ControlElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (element == CE_TabBarTabLabel) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            if (tab->state & State_HasFocus) {
                // The caller's option is const, so the focus bit is cleared in a copy.
                QStyleOptionTab copy(*tab);
                copy.state &= ~State_HasFocus;
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize NimbrelProxyStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                          const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_MenuItem)
        return result;
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return result;
    // Qt puts the shortcut after a tab in the item's text; only the label before it is measured.
    const QString label = item->text.section(QLatin1Char('\t'), 0, 0);
    if (!label.contains(QLatin1Char('&')))
        return result;
    const QFontMetricsF metrics(item->font);
    const qreal counted = metrics.horizontalAdvance(label);
    const qreal shown =
        metrics.boundingRect(QRectF(), Qt::TextSingleLine | Qt::TextShowMnemonic, label).width();
    // Rounded up with one pixel to spare: a label counted as 108.4 and shown as 99.0 adds 10 + 1 =
    // 11 pixels.
    if (counted > shown)
        result.rwidth() += qCeil(counted - shown) + 1;
    return result;
}
