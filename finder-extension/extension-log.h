// The extension's log: every line goes to one sink, the system log unless a
// test put its own in place. Any thread; the sink is called under a lock, so
// it must not log itself.
#pragma once

#include <functional>
#include <string>

namespace fmext
{

// printf-style; one line.
void extLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty function restores syslog(3).
void extSetLogSink(std::function<void(const std::string &)> sink);

} // namespace fmext
