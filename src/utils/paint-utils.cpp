#include "paint-utils.h"

#include <QFontMetrics>
#include <QGuiApplication>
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
    QString left = text;
    while (!left.isEmpty()) {
        // Never split a surrogate pair: half of one is no character at all.
        const qsizetype n = left.size();
        const bool pair =
            n >= 2 && left.at(n - 1).isLowSurrogate() && left.at(n - 2).isHighSurrogate();
        left.chop(pair ? 2 : 1);
        if (widthIn(metrics, left) <= limit)
            break;
    }
    return left + dots;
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
