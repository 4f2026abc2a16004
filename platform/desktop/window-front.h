// Bringing a top-level window in front of other programs' windows. GUI
// thread.
//
// Show, raise and activate 100 ms later; a window hidden now or by then only
// when forced.
#pragma once

#include <QtGlobal>

// `win_id` is a widget's native window id (QWidget::winId). The window is
// shown, raised and activated 100 ms later, so that it comes forward after
// the event that asked for it has been handled. Unless `force` is set, a
// window hidden now, or closed by the user in those 100 ms, is left alone.
void nimb_window_order_front(quintptr win_id, bool force);
