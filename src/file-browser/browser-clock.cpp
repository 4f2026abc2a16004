/*
 * Answers the time from a replaceable function kept in a function-local static, and from the
 * system clock while that function is empty.
 */
#include "file-browser/browser-clock.h"

#include <QDateTime>

namespace
{

std::function<qint64()> &testClock()
{
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

qint64 fileBrowserNowMs()
{
    if (testClock())
        return testClock()();
    return QDateTime::currentMSecsSinceEpoch();
}

void setFileBrowserClockForTests(std::function<qint64()> clock)
{
    testClock() = std::move(clock);
}
