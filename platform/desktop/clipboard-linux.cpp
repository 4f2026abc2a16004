/*
 * Puts text on the clipboard through QGuiApplication, which must already exist.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void nimb_clipboard_set_text(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
