// What the hand-painted rows of the activity, search and starred-files
// lists share: the background, the separator line, the tool tip of server
// text and the width of the text column. GUI thread only.
//
// Server text in tool tips is HTML-escaped. The text column of the search and
// starred rows is textColumnWidth(): 210 pixels at the main window's minimum
// width, growing with it.
#pragma once

#include <QString>

class QPainter;
class QPoint;
class QStyleOptionViewItem;

// Fills the row "#eef3ff" when it is selected or has focus, else white;
// hovering changes nothing.
void fillRowBackground(QPainter *painter, const QStyleOptionViewItem &option);

// The 1-pixel "#DFDFE5" line under a row.
void drawRowSeparator(QPainter *painter, const QPoint &from, const QPoint &to);

// A row's tool tip: the text unwrapped and unchanged, its markup escaped so
// that server text shows as it is.
QString rowToolTip(const QString &text);

// The width of the text column in the search and starred-files rows: 210
// pixels at the main window's minimum width, growing with the window.
int textColumnWidth();
