/*
 * Keeps two lists of icon paths in step with the tabs and paints the bar from them. addTab extends
 * both lists, tabRemoved shortens both, and paintEvent looks a tab's icon up by its index, so a
 * tab's position and its list position must stay equal. Tab sizes come from the style, not from
 * the text.
 */
#include "nimbrel-tab-bar.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

namespace
{
const int kIconSize = 24;
}

NimbrelTabBar::NimbrelTabBar(QWidget *parent) : QTabBar(parent)
{
    setMinimumSize(0, 48);
}

int NimbrelTabBar::addTab(const QString &text, const QString &iconPath,
                          const QString &highlightedIconPath)
{
    const int index = QTabBar::addTab(text);
    setTabToolTip(index, text);
    // The base class appends, so while the lists match the tabs this index is also their end.
    icon_paths_.insert(index, iconPath);
    highlighted_icon_paths_.insert(index, highlightedIconPath);
    return index;
}

QSize NimbrelTabBar::tabSizeHint(int index) const
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    // With the text gone, only the style's own spacing and the font height go into the size;
    // sizeFromContents then applies the style sheet's limits.
    option.text.clear();
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(hframe, fontMetrics().height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void NimbrelTabBar::tabRemoved(int index)
{
    if (index >= 0 && index < icon_paths_.size()) {
        icon_paths_.removeAt(index);
        highlighted_icon_paths_.removeAt(index);
    }
    QTabBar::tabRemoved(index);
}

// QTabBar's own painting is not used, so no tab text is ever drawn; with the
// style sheet's 36 px tabs the icon lands at y 14..37 and the underline at
// y 42..43 of the 48 px bar.
void NimbrelTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int current = currentIndex();
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const int x1 = r.left(), y1 = r.top(), w = r.width(), h = r.height();
        // The fill reaches 12 pixels below the tab, to cover the strip that a 36 px tab leaves
        // free in the 48 px bar.
        painter.fillRect(r.adjusted(0, 0, 0, 12), QColor("white"));

        const QString path = i == current ? highlighted_icon_paths_.value(i) : icon_paths_.value(i);
        const QPixmap pixmap =
            QIcon(path).pixmap(QSize(kIconSize, kIconSize), QIcon::Normal, QIcon::Off);
        painter.drawPixmap(
            QRect(x1 + (w - kIconSize) / 2, y1 + 2 + (h - 12) / 2, kIconSize, kIconSize), pixmap);

        if (i == current) {
            const int cx = x1 + w / 2;
            const int yu = y1 + (h - 12) / 2 + 30;
            // Both corners are inside the rectangle: a 100 px tab at x 0 has cx = 50 and an
            // underline over x 40..59, 20 pixels wide and 2 high.
            painter.fillRect(QRect(QPoint(cx - 10, yu), QPoint(cx + 9, yu + 1)), QColor("#0000EE"));
        }
    }
    painter.setPen(QPen(QColor("#DFDFE5"), 1, Qt::SolidLine));
    painter.drawLine(0, 0, width() - 1, 0);
}
