// A file manager and host process for the extension's core that record
// what the core asks and run its posts and timers by hand; the thread that
// creates it is the main thread. No test framework, so that programs of
// either framework use it.
#pragma once

#include "finder-sync-controller.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace exttest
{

// The file manager and the process, recorded; the test thread is the main
// thread, and runs posts and timers by hand.
class RecordingController : public fmext::FinderSyncController
{
public:
    void setDirectoryURLs(const std::vector<std::string> *folders) override
    {
        directories_set = true;
        directories_nil = folders == nullptr;
        directories = folders ? *folders : std::vector<std::string>();
    }
    void setBadgeImage(const std::string &identifier, const std::string &image,
                       const std::string &label) override
    {
        badge_images.push_back(identifier + "=" + image + "/" + label);
    }
    void setBadgeIdentifier(const std::string &identifier, const std::string &path,
                            bool folder) override
    {
        badges[path] = identifier;
        badge_calls.push_back(path + (folder ? "/" : "") + "=" + identifier);
    }
    std::vector<std::string> selectedItemURLs() override { return selection; }
    bool isDirectory(const std::string &path, bool *is_dir) override
    {
        *is_dir = folders.count(path) > 0;
        return true;
    }
    std::string localizedString(const std::string &key) override { return key; }
    std::string bundlePath() override { return "/test/bundle"; }
    bool disabled() override { return off; }
    // The client asks this first in every call on the queue's worker, so a
    // held gate here holds the queue.
    bool isMainThread() override
    {
        if (std::this_thread::get_id() == main_)
            return true;
        std::unique_lock<std::mutex> lock(mutex_);
        gate_.wait(lock, [this] { return !hold_; });
        return false;
    }
    void holdWorker(bool hold)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hold_ = hold;
        gate_.notify_all();
    }
    void postToMain(std::function<void()> fn) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posts_.push_back(std::move(fn));
        posted_.notify_all();
    }
    uint64_t addTimer(double seconds, std::function<void()> fn) override
    {
        timers_[++next_timer_] = {seconds, std::move(fn)};
        return next_timer_;
    }
    void removeTimer(uint64_t id) override { timers_.erase(id); }

    // Runs the posts that arrived so far; how many ran.
    size_t runPosts()
    {
        std::deque<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(posts_);
        }
        for (auto &fn : now)
            fn();
        return now.size();
    }
    // Fires every timer of `seconds` once.
    void tick(double seconds)
    {
        for (auto &t : timers_)
            if (t.second.first == seconds)
                t.second.second();
    }
    std::set<double> timerIntervals() const
    {
        std::set<double> out;
        for (const auto &t : timers_)
            out.insert(t.second.first);
        return out;
    }

    bool directories_set = false;
    bool directories_nil = false;
    std::vector<std::string> directories;
    std::vector<std::string> badge_images;
    std::map<std::string, std::string> badges;
    std::vector<std::string> badge_calls;
    std::vector<std::string> selection;
    std::set<std::string> folders;
    bool off = false;

private:
    std::thread::id main_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable gate_;
    bool hold_ = false;
    std::deque<std::function<void()>> posts_;
    std::map<uint64_t, std::pair<double, std::function<void()>>> timers_;
    uint64_t next_timer_ = 0;
};

} // namespace exttest
