// Bringing a top-level window in front of other programs' windows. GUI
// thread.
#pragma once

#include <QtGlobal>

// `win_id` is a widget's native window id (QWidget::winId). Unless `force`
// is set a hidden window is left alone; otherwise the window is raised and
// activated 100 ms later, so that it comes forward after the event that asked
// for it has been handled.
void nimb_window_order_front(quintptr win_id, bool force);
