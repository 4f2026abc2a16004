/* Collects the GLib log lines of the running test process (those that no
 * domain handler takes), so a test can check what the code logged.
 * One capture at a time; lines may come from any thread. */
#ifndef TEST_LOG_CAPTURE_H
#define TEST_LOG_CAPTURE_H

#include <glib.h>

#include <mutex>
#include <string>
#include <vector>

namespace testsupport
{

class LogCapture
{
public:
    LogCapture() { previous_ = g_log_set_default_handler(&LogCapture::handler, this); }
    ~LogCapture() { g_log_set_default_handler(previous_, nullptr); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    bool contains(const std::string &text) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto &l : lines_)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string all() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        for (const auto &l : lines_)
            out += l;
        return out;
    }

private:
    static void handler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                        gpointer data)
    {
        auto *self = static_cast<LogCapture *>(data);
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->lines_.push_back(message ? message : "");
    }

    GLogFunc previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace testsupport

#endif
