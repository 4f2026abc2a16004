// Test ground of the file-manager extension: a host on the real per-user
// socket that answers as the desktop client would (or as a test makes it
// misbehave), a controller that records what the core asks of the file
// manager and runs its posts and timers by hand, and a fixture that gives
// each test its own runtime folder and captures the extension's log.
//
// The built module is loaded with g_module_open and driven as Nautilus drives
// it (file infos asked once, and again on the next main-loop turn after an
// invalidation; G_SLICE=always-malloc so the sanitizer sees a freed info).
// client_test_finder_extension (tests/client/) runs the core against the real
// client and daemon; real_nautilus.py runs it in the real Nautilus;
// fuzz_finder_watch_set fuzzes the watch-set parser.
#pragma once

#include "extension-log.h"
#include "finder-sync-client.h"
#include "recording-controller.h"
#include "finder-sync-wire.h"
#include "fm-host.h"
#include "test-support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace exttest
{

using Bytes = std::vector<uint8_t>;
const int kLimitMs = 60000;

// One library as the host lists it.
struct HostRepo {
    std::string id;
    std::string worktree;
    bool internal_link = true;
    uint8_t state = 4;
};

inline Bytes watchSetRecord(const HostRepo &repo)
{
    Bytes out(repo.id.begin(), repo.id.end());
    out.resize(36, 0);
    std::string text =
        repo.worktree + "\t" +
        (repo.internal_link ? "internal-link-supported" : "internal-link-unsupported");
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    out.push_back(repo.state);
    out.push_back(0);
    return out;
}

// A reply to `request` carrying `payload`, with id `id`.
inline Bytes reply(const NimbFmMessage &request, const Bytes &payload, uint32_t id)
{
    Bytes out(kNimbFmHeaderSize, 0);
    out.insert(out.end(), payload.begin(), payload.end());
    while (out.size() % 4)
        out.push_back(0);
    NimbFmHeader h;
    h.bits = request.header.bits & 0x1f;
    h.size = uint32_t(out.size());
    h.remote_port = request.header.remote_port;
    h.id = id;
    nimb_fm_write_header(out.data(), h);
    return out;
}

// One request as the host received it.
struct Request {
    uint32_t id = 0;
    uint32_t size = 0;
    bool wants_reply = false;
    uint32_t version = 0;
    uint32_t command = 0;
    std::string repo_id; // up to the first zero
    std::string path;    // up to the first zero
    Bytes bytes;
};

inline std::string fieldText(const Bytes &b, size_t at, size_t len)
{
    if (b.size() < at + len)
        return std::string();
    const char *p = reinterpret_cast<const char *>(b.data()) + at;
    return std::string(p, strnlen(p, len));
}

// The desktop client's end, on its own thread over the real socket. By
// default it answers the watch set and statuses from its tables; `answer`
// replaces that for a test that needs a wrong or missing reply (return no
// bytes to stay silent).
class FakeHost
{
public:
    using Answer = std::function<std::vector<Bytes>(const NimbFmMessage &, const Request &)>;

    FakeHost()
    {
        int err = 0;
        host_ = NimbFmHost::open(&err);
        EXPECT_TRUE(host_) << "host: " << err;
        if (host_)
            thread_ = std::thread([this] { run(); });
    }
    ~FakeHost()
    {
        if (host_) {
            host_->wake();
            thread_.join();
        }
    }

    void setRepos(const std::vector<HostRepo> &repos)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        repos_ = repos;
    }
    void setStatus(const std::string &path, uint32_t status)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        statuses_[path] = status;
    }
    void setAnswer(Answer answer)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = std::move(answer);
    }

    std::vector<Request> requests()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    void clearRequests()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }
    // Waits until `pred` holds for the requests so far.
    bool waitFor(const std::function<bool(const std::vector<Request> &)> &pred,
                 int limit_ms = kLimitMs)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(limit_ms),
                                 [&] { return pred(requests_); });
    }
    size_t count(uint32_t command, const std::string &path = std::string())
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return countOf(requests_, command, path);
    }
    static size_t countOf(const std::vector<Request> &rs, uint32_t command,
                          const std::string &path = std::string())
    {
        return size_t(std::count_if(rs.begin(), rs.end(), [&](const Request &r) {
            return r.command == command && (path.empty() || r.path == path);
        }));
    }

private:
    void run()
    {
        for (;;) {
            NimbFmMessage m;
            NimbFmResult r = host_->receive(&m);
            if (r == NIMB_FM_WOKEN)
                return;
            if (r != NIMB_FM_OK)
                continue;
            Request req;
            req.id = m.header.id;
            req.size = m.header.size;
            req.wants_reply = m.header.remote_port != 0;
            if (m.bytes.size() >= 32) {
                req.version = nimb_fm_get_u32(m.bytes.data() + 24);
                req.command = nimb_fm_get_u32(m.bytes.data() + 28);
            }
            req.repo_id = fieldText(m.bytes, 32, 36);
            req.path = fieldText(m.bytes, 68, 1024);
            req.bytes = m.bytes;
            // Recorded before the answer: a client that has its reply finds
            // its request here.
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(req);
                changed_.notify_all();
                answer = answer_;
            }
            std::vector<Bytes> replies = answer ? answer(m, req) : defaultAnswer(m, req);
            for (const Bytes &b : replies) {
                int err = 0;
                host_->send(m.header.remote_port, b.data(), b.size(), &err);
            }
        }
    }

    std::vector<Bytes> defaultAnswer(const NimbFmMessage &m, const Request &req)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!req.wants_reply)
            return {};
        if (req.command == 0) {
            Bytes payload;
            for (const HostRepo &repo : repos_) {
                Bytes rec = watchSetRecord(repo);
                payload.insert(payload.end(), rec.begin(), rec.end());
            }
            return {reply(m, payload, req.id + 1)};
        }
        if (req.command == 2) {
            auto it = statuses_.find(req.path);
            uint32_t status = it == statuses_.end() ? 0 : it->second;
            Bytes payload(12, 0);
            nimb_fm_put_u32(payload.data() + 8, status);
            return {reply(m, payload, req.id + 1)};
        }
        return {};
    }

    std::unique_ptr<NimbFmHost> host_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HostRepo> repos_;
    std::map<std::string, uint32_t> statuses_;
    Answer answer_;
    std::vector<Request> requests_;
};

// Each test: its own runtime folder (the service's socket), configuration
// folder (the switch's flag) and the extension's log captured.
// How long an exchange waits for a fake host that is only slow because the
// machine is busy.
constexpr int kPatientExchangeMs = 30000;

class ExtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saveEnv("XDG_RUNTIME_DIR");
        saveEnv("XDG_CONFIG_HOME");
        setenv("XDG_RUNTIME_DIR", dir_.sub("run").c_str(), 1);
        setenv("XDG_CONFIG_HOME", dir_.sub("config").c_str(), 1);
        mkdir(dir_.sub("run").c_str(), 0700);
        fmext::FinderSyncClient::setExchangeTimeoutForTesting(kPatientExchangeMs);
        fmext::extSetLogSink([this](const std::string &line) {
            std::lock_guard<std::mutex> lock(log_mutex_);
            log_.push_back(line);
        });
    }
    void TearDown() override
    {
        fmext::extSetLogSink(nullptr);
        fmext::FinderSyncClient::setExchangeTimeoutForTesting(100);
        for (const auto &e : saved_) {
            if (e.second.first)
                setenv(e.first.c_str(), e.second.second.c_str(), 1);
            else
                unsetenv(e.first.c_str());
        }
    }

    std::vector<std::string> log()
    {
        std::lock_guard<std::mutex> lock(log_mutex_);
        return log_;
    }
    size_t logged(const std::string &line)
    {
        std::vector<std::string> lines = log();
        return size_t(std::count(lines.begin(), lines.end(), line));
    }
    size_t loggedPrefix(const std::string &prefix)
    {
        size_t n = 0;
        for (const std::string &l : log())
            n += l.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    void clearLog()
    {
        std::lock_guard<std::mutex> lock(log_mutex_);
        log_.clear();
    }

    testsupport::TempDir dir_;

private:
    void saveEnv(const char *name)
    {
        const char *v = getenv(name);
        saved_[name] = {v != nullptr, v ? v : ""};
    }
    std::map<std::string, std::pair<bool, std::string>> saved_;
    std::mutex log_mutex_;
    std::vector<std::string> log_;
};

// A gate a host's answer waits at until the test opens it.
class Gate
{
public:
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [this] { return open_; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Runs `fn` on a thread of its own, as the command queue would, and waits.
inline void offMain(const std::function<void()> &fn)
{
    std::thread t(fn);
    t.join();
}

} // namespace exttest
