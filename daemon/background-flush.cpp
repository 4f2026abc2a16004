/* Background flush. See background-flush.h. */
#include "background-flush.h"

#include "store-flush.h"

void BackgroundFlush::request()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
    }
    // thread_ is touched by the owner alone and needs no lock. With pending_ already set, a new
    // thread's first wait returns at once.
    if (!thread_.joinable()) {
        stop_ = false;
        thread_ = std::thread([this] { loop(); });
    } else {
        cv_.notify_one();
    }
}

void BackgroundFlush::finish()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        pending_ = false;
    }
    cv_.notify_one();
    thread_.join();
}

void BackgroundFlush::loop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || pending_; });
        if (stop_)
            return;
        // Cleared before the flush starts: a request made meanwhile sets it again, and the next
        // wait returns without needing the notification.
        pending_ = false;
        lock.unlock(); /* never held across the flush */
        const char *paths[] = {folder_.c_str()};
        nimb_store_flush(paths, 1);
        lock.lock();
    }
}
