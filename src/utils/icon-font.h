// Icon font: pictures by code point from the Font Awesome 4.7 font that the
// system provides. main creates the one instance (the global `awesome`, a
// child of the application); the views draw with it on the GUI thread.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>

class IconFont : public QObject
{
    Q_OBJECT
public:
    explicit IconFont(QObject *parent = nullptr);

    // Loads the font file into the application's font database. False (with a
    // warning) when no readable Font Awesome file is found; icons are then
    // drawn in the default font.
    bool initFontAwesome();

    // An icon showing the glyph `code_point` in `color`, drawn to fit the size
    // it is asked for.
    QIcon icon(int code_point, const QColor &color) const;

    // The loaded font, sized to `pixel_size`.
    QFont font(int pixel_size) const;

private:
    QString family_;
};

extern IconFont *awesome;
