#include "paint-utils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QScreen>

namespace
{

int widthIn(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(0, text).width();
}

} // namespace

QString fitTextToWidth(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (widthIn(metrics, text) <= width)
        return text;

    const QString dots = QStringLiteral("...");
    const int limit = width - widthIn(metrics, dots);
    // The longest proper prefix that fits, found by halving: names of
    // thousands of characters are painted in tables, and measuring every
    // shorter prefix in turn would stall the painting.
    qsizetype fits = 0;
    qsizetype too_long = text.size();
    while (too_long - fits > 1) {
        const qsizetype mid = fits + (too_long - fits) / 2;
        if (widthIn(metrics, text.left(mid)) <= limit)
            fits = mid;
        else
            too_long = mid;
    }
    // Never split a surrogate pair: half of one is no character at all.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    return text.left(fits) + dots;
}

QFont changeFontSize(const QFont &font, int pixels)
{
    QFont copy(font);
    copy.setPixelSize(pixels);
    return copy;
}

int textWidthInFont(QString text, const QFont &font)
{
    return widthIn(QFontMetrics(font), text);
}

int textHeightInFont(QString text, const QFont &font)
{
    return QFontMetrics(font).size(Qt::TextSingleLine, text).height();
}

QPixmap iconPixmap(const QString &path, const QSize &size)
{
    // The ratio is part of the key: the same icon is drawn anew for a
    // screen of another ratio.
    const QString key = QStringLiteral("icon-pixmap:%1:%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(globalDevicePixelRatio());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QIcon(path).pixmap(size, QIcon::Normal, QIcon::Off);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

double globalDevicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QRect getScreenSize(int index)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QRect();
    return screens.at(index)->geometry();
}

bool shouldUseFramelessWindow()
{
    return false;
}
