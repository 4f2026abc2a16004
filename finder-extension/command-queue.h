// The serial command queue: one worker thread runs the queued jobs one at a
// time, in order. Owned by the extension's core, which stops it before it
// frees what the jobs use. Any thread may queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace fmext
{

class CommandQueue
{
public:
    CommandQueue();
    // stop().
    ~CommandQueue();
    CommandQueue(const CommandQueue &) = delete;
    CommandQueue &operator=(const CommandQueue &) = delete;

    // Runs `job` on the worker after every job queued before it. Dropped
    // once stop() began.
    void async(std::function<void()> job);

    // Waits until every job queued before the call has run.
    void flush();

    // Drops the jobs that wait, lets the running one end and joins the
    // worker. Idempotent; not from a job.
    void stop();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_job_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace fmext
