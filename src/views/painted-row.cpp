/*
 * Small helpers for rows painted by hand; the two that draw restore the painter's state, so a
 * caller's pen and brush survive the call.
 */
#include "painted-row.h"

#include "nimbrel-applet.h"
#include "views/main-window.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void fillRowBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    painter->save();
    painter->fillRect(option.rect, QColor(marked ? "#eef3ff" : "white"));
    painter->restore();
}

void drawRowSeparator(QPainter *painter, const QPoint &from, const QPoint &to)
{
    painter->save();
    painter->setPen(
        QPen(QBrush(QColor("#DFDFE5")), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(from, to);
    painter->restore();
}

QString rowToolTip(const QString &text)
{
    // The paragraph tag makes Qt read the tip as rich text, where "pre" keeps spaces and line
    // breaks; unescaped text would be read as markup too.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

int textColumnWidth()
{
    const int kAtMinimumWidth = 210;
    // Before the daemon first answers there is no main window to grow with.
    const MainWindow *window = nimbApplet ? nimbApplet->mainWindow() : nullptr;
    if (!window)
        return kAtMinimumWidth;
    // With a minimum width of 400, a window 500 wide gives 100 + 210 = 310.
    return window->width() - window->minimumWidth() + kAtMinimumWidth;
}
