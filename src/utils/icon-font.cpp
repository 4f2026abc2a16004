/*
 * Turns code points of an icon font into QIcons that are drawn as text whenever they are needed.
 * IconFont::icon wraps a code point and a colour in a GlyphEngine, which asks its IconFont for the
 * font at each paint. Icons made before initFontAwesome therefore use the loaded family once they
 * are painted again. The engines keep a plain pointer, so the IconFont must outlive its icons.
 */
#include "icon-font.h"

#include <QFile>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QtDebug>

IconFont *awesome = nullptr;

namespace
{

// Where Debian's fonts-font-awesome installs the font; the first that loads
// wins.
const char *const kFontFiles[] = {
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
    "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf",
};

class GlyphEngine : public QIconEngine
{
public:
    GlyphEngine(const IconFont *owner, int code_point, const QColor &color)
        : owner_(owner), code_point_(code_point), color_(color)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        QColor c = color_;
        // An opaque colour is drawn at 40 percent when disabled.
        if (mode == QIcon::Disabled)
            c.setAlphaF(c.alphaF() * 0.4);
        painter->setPen(c);
        // A glyph fills about nine tenths of its em box.
        painter->setFont(owner_->font(qRound(rect.height() * 0.9)));
        // The cast keeps 16 bits, so code points must not exceed 0xFFFF.
        painter->drawText(rect, Qt::AlignCenter, QString(QChar(char16_t(code_point_))));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // A new QPixmap has undefined content; without the fill, stray pixels could show around
        // the glyph.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new GlyphEngine(owner_, code_point_, color_); }

private:
    const IconFont *owner_;
    int code_point_;
    QColor color_;
};

} // namespace

IconFont::IconFont(QObject *parent) : QObject(parent) {}

bool IconFont::initFontAwesome()
{
    for (const char *file : kFontFiles) {
        if (!QFile::exists(file))
            continue;
        int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A file that Qt cannot load gives id -1, and the next path is tried.
        if (id >= 0 && !families.isEmpty()) {
            family_ = families.first();
            return true;
        }
    }
    qWarning("[IconFont] no Font Awesome font could be loaded");
    return false;
}

QIcon IconFont::icon(int code_point, const QColor &color) const
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphEngine(this, code_point, color));
}

QFont IconFont::font(int pixel_size) const
{
    QFont f(family_);
    // QFont rejects pixel sizes below 1, which an empty rectangle would produce.
    f.setPixelSize(qMax(1, pixel_size));
    return f;
}
