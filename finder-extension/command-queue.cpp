/*
 * Runs queued jobs on one worker thread. Producers append under the mutex and signal `wake_`; the
 * worker takes the oldest job, runs it unlocked and signals `idle_` once nothing is left, which is
 * what flush waits for.
 */
#include "command-queue.h"

namespace fmext
{

// The worker is the last member declared, so the mutex, conditions and flags it uses exist before
// it starts.
CommandQueue::CommandQueue() : worker_([this] { run(); }) {}

CommandQueue::~CommandQueue()
{
    stop();
}

void CommandQueue::async(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_)
        return;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void CommandQueue::flush()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !running_job_); });
}

void CommandQueue::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        wake_.notify_one();
        idle_.notify_all();
    }
    if (worker_.joinable())
        worker_.join();
}

void CommandQueue::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_job_ = true;
        // Unlocked so that a job may itself queue another.
        lock.unlock();
        job();
        // The job's captures go before the queue reports idle.
        job = nullptr;
        lock.lock();
        running_job_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
}

} // namespace fmext
