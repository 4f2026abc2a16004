/*
 * Formats a line and hands it to the current sink under one mutex, so lines do not interleave and
 * the sink cannot be replaced during a call.
 */
#include "extension-log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <syslog.h>

namespace fmext
{

namespace
{

std::mutex &sinkMutex()
{
    // Created at first use, so logging works even during static initialization.
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string &)> &sink()
{
    static std::function<void(const std::string &)> fn;
    return fn;
}

} // namespace

void extLog(const char *format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to 2047 bytes.
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink())
        sink()(line);
    else
        syslog(LOG_NOTICE, "%s", line);
}

void extSetLogSink(std::function<void(const std::string &)> fn)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(fn);
}

} // namespace fmext
