/*
 * Gives two tables one look: header values and view settings, then painters that each draw one
 * layer of a cell. The background has to come first, since its fill covers the whole cell and
 * would hide an icon or text drawn earlier. All positions are fixed offsets from the cell's edges,
 * so the icon and name painters depend on each other's numbers. Nothing is kept between calls.
 */
#include "file-browser/browser-row-paint.h"

#include "utils/paint-utils.h"
#include "views/painted-row.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace
{

const int kIconSize = 28;

} // namespace

QVariant browserHeaderData(const QStringList &titles, int section, Qt::Orientation orientation,
                           int role)
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // The bounds check lets a model with more columns than titles ask safely: section 3 of
        // three titles gets an empty value.
        return section >= 0 && section < titles.size() ? QVariant(titles.at(section)) : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setPixelSize(12);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return QBrush(QColor("#959595"));
    default:
        return QVariant();
    }
}

void setUpBrowserTable(QTableView *view)
{
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(40);
    QHeaderView *header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    // This only shows the arrow; sorting on a header click is not switched on here.
    header->setSortIndicatorShown(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setGridStyle(Qt::NoPen);
    view->setShowGrid(false);
    view->setContentsMargins(0, 0, 0, 0);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without tracking, move events reach the view only while a button is held.
    view->setMouseTracking(true);
    view->setDragDropMode(QAbstractItemView::DropOnly);
}

void paintBrowserCellBackground(QPainter *painter, const QStyleOptionViewItem &option, int row)
{
    const QRect &rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(rect, QColor(selected ? "#eef3ff" : "white"));
    // Each row draws only its bottom line, which also serves as the top of the next row; row 0 has
    // no row above to supply one.
    if (row == 0)
        drawRowSeparator(painter, rect.topLeft(), rect.topRight());
    drawRowSeparator(painter, rect.bottomLeft(), rect.bottomRight());
}

void paintBrowserIcon(QPainter *painter, const QRect &cell, const QPixmap &pixmap, int row_height)
{
    // Pixmap sizes are in device pixels, so they are divided by the ratio: 56 pixels at ratio 2
    // take 28 here.
    const double ratio = globalDevicePixelRatio();
    const int w = qMin(int(pixmap.width() / ratio), qMin(kIconSize, row_height));
    const int h = qMin(int(pixmap.height() / ratio), qMin(kIconSize, row_height));
    // A 16-pixel icon in a 40-pixel row lands 15 from the left ((28 - 16) / 2 + 9) and 10 from the
    // top.
    painter->drawPixmap(
        QRect(cell.left() + (kIconSize - w) / 2 + 9, cell.top() + (row_height - h) / 2 - 2, w, h),
        pixmap);
}

void paintBrowserName(QPainter *painter, const QRect &cell, const QString &name, const QFont &font,
                      const QFont &measure_font)
{
    // The icon place ends at 9 + 28 = 37, so 41 leaves a gap of 4; a change to either offset must
    // keep them apart.
    const QRect rect(QPoint(cell.left() + 41, cell.top() - 2),
                     QPoint(cell.right() + 4, cell.bottom() - 2));
    painter->save();
    painter->setPen(QColor("black"));
    painter->setFont(font);
    // In a 200-pixel cell starting at 0, the rectangle runs from 41 to 203 and the name is elided
    // to 137.
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      fitTextToWidth(name, measure_font, rect.right() - rect.left() - 25));
    painter->restore();
}

void paintBrowserDetail(QPainter *painter, const QRect &cell, const QString &text,
                        const QFont &font)
{
    painter->save();
    painter->setPen(QColor("#959595"));
    painter->setFont(font);
    // Detail text is not elided; drawText clips what passes the rectangle.
    painter->drawText(
        QRect(QPoint(cell.left() + 9, cell.top() - 2), QPoint(cell.right() - 1, cell.bottom())),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
