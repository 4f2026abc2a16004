// Linux: raise() and activateWindow(); the window manager may still decline
// to steal the focus.
#include "window-front.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void nimb_window_order_front(quintptr win_id, bool force)
{
    QWidget *widget = QWidget::find(WId(win_id));
    if (!widget)
        return;
    QWidget *window = widget->window();
    if (!force && !window->isVisible())
        return;
    QPointer<QWidget> guard(window);
    QTimer::singleShot(100, window, [guard, force] {
        // A window the user closed in the meantime stays closed.
        if (!guard || (!force && !guard->isVisible()))
            return;
        guard->show();
        guard->raise();
        guard->activateWindow();
    });
}
