#include "text-column.h"

#include "nimbrel-applet.h"
#include "views/pending-views.h"

int textColumnWidth()
{
    const int kAtMinimumWidth = 210;
    // Before the daemon first answers there is no main window to grow with.
    const MainWindow *window = nimbApplet ? nimbApplet->mainWindow() : nullptr;
    if (!window)
        return kAtMinimumWidth;
    return window->width() - window->minimumWidth() + kAtMinimumWidth;
}
