// Text measuring, elision, font and screen helpers for painting. Free
// functions without state; they need the GUI application and run on its
// thread.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

// The text, cut at the end and followed by "..." so that it fits `width`
// pixels in `font`; unchanged when it already fits. A text that cannot keep a
// single character becomes "...".
QString fitTextToWidth(const QString &text, const QFont &font, int width);

// A copy of `font` with the given pixel size.
QFont changeFontSize(const QFont &font, int pixels);

// Width of the text in the font, and height of the text laid out as one line.
int textWidthInFont(QString text, const QFont &font);
int textHeightInFont(QString text, const QFont &font);

// The picture at `path` (a resource or a file) as QIcon(path).pixmap(size)
// draws it, kept in QPixmapCache: a table draws the same few icons in every
// row it paints, and a QIcon made from a file decodes the file again.
QPixmap iconPixmap(const QString &path, const QSize &size);

// The application's device pixel ratio (1 without a GUI application).
double globalDevicePixelRatio();

// Geometry of screen `index` of QGuiApplication::screens(); a null rectangle
// when there is no such screen.
QRect getScreenSize(int index);

// Whether windows draw their own frame: never on this platform.
bool shouldUseFramelessWindow();
