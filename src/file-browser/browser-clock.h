// The file browser's clock: milliseconds since the epoch, read by the
// listing cache and the library password cache. Tests replace it to step
// over their one-minute and half-hour bounds without waiting. GUI thread
// only.
#pragma once

#include <QtGlobal>

#include <functional>

// The current time in milliseconds since the epoch (the test clock when one
// is set).
qint64 fileBrowserNowMs();

// Tests only: `clock` answers fileBrowserNowMs() from now on; an empty
// function brings the system clock back.
void setFileBrowserClockForTests(std::function<qint64()> clock);
