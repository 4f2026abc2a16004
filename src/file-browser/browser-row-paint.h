// What the file table and the search results share: the header's look,
// the view's settings, and for the cell painters the background with its
// row lines, the icon, the elided name and the grey detail text, each at
// the places both tables use. GUI thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QFont;
class QPainter;
class QPixmap;
class QRect;
class QStyleOptionViewItem;
class QTableView;

// The horizontal header's value of `section` for `role`: its text from
// `titles` (none past them), a 12-pixel font, left and vertically centred,
// "#959595"; the vertical header has none.
QVariant browserHeaderData(const QStringList &titles, int section, Qt::Orientation orientation,
                           int role);

// Rows of 40 pixels without a vertical header or grid, whole rows selected
// (several at once), an interactive header whose last section stretches,
// drops only.
void setUpBrowserTable(QTableView *view);

// Fills the cell "#eef3ff" when selected, else white; the "#DFDFE5" line
// along its bottom, and along its top too in row 0.
void paintBrowserCellBackground(QPainter *painter, const QStyleOptionViewItem &option, int row);

// The pixmap at its logical size (at most 28 and `row_height` each way),
// centred in the 28-pixel icon place of the name cell.
void paintBrowserIcon(QPainter *painter, const QRect &cell, const QPixmap &pixmap, int row_height);

// The name on one line from 41 pixels into the cell, black, in `font`,
// elided in `measure_font` to the cell's width less 62.
void paintBrowserName(QPainter *painter, const QRect &cell, const QString &name, const QFont &font,
                      const QFont &measure_font);

// A detail (time, size, modifier) on one line, "#959595", in `font`.
void paintBrowserDetail(QPainter *painter, const QRect &cell, const QString &text,
                        const QFont &font);
