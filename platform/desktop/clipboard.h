// The desktop's clipboard. GUI thread.
#pragma once

#include <QString>

// Replaces the clipboard's content with `text`.
void nimb_clipboard_set_text(const QString &text);
