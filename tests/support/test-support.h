/* Helpers shared by the tests: temporary folders and running programs.
 * Not thread-safe; each test owns the objects it creates.
 *
 * Every test makes its folders under $TMPDIR and removes them, also when an
 * assertion fails; a death test whose child ends inside the call removes its
 * folder before that call. */
#ifndef TEST_SUPPORT_H
#define TEST_SUPPORT_H

#include <mutex>
#include <string>
#include <vector>

namespace testsupport
{

/* A fresh folder under $TMPDIR, removed with everything in it on destruction. */
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string sub(const std::string &rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

struct ProcessResult {
    int exit_status = -1; /* exit code, or -1 when killed or timed out */
    bool timed_out = false;
    std::string out;
    std::string err;
};

/* Runs argv[0] with the arguments and optional extra environment ("K=V"),
 * waits at most timeout_ms, kills it on time-out. */
ProcessResult run_process(const std::vector<std::string> &argv, int timeout_ms,
                          const std::vector<std::string> &env = {});

/* A program running in the background; killed (SIGKILL) on destruction. */
class BackgroundProcess
{
public:
    BackgroundProcess(const std::vector<std::string> &argv,
                      const std::vector<std::string> &env = {});
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess &) = delete;
    BackgroundProcess &operator=(const BackgroundProcess &) = delete;
    int pid() const { return pid_; }
    bool running();
    /* Waits for exit up to timeout_ms; returns the exit code, or -1. */
    int wait(int timeout_ms);
    void kill_now();

private:
    int pid_ = -1;
    int status_ = -1;
    bool reaped_ = false;
};

/* Polls pred every 20 ms until it holds or timeout_ms passes. */
template <typename Pred> bool wait_until(Pred pred, int timeout_ms);

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &data);
bool path_exists(const std::string &path);

/* Collects GLib log lines while it lives, so a test can check what a call
 * logged: those of the default domain (also when the daemon's own handler is
 * installed) and of every domain without a handler of its own. Thread-safe. */
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;
    std::vector<std::string> lines();
    /* Number of captured lines containing `text`. */
    int count(const std::string &text);
    bool contains(const std::string &text) { return count(text) > 0; }
    /* Every captured line, concatenated (for failure messages). */
    std::string all();

private:
    static void handler(const char *domain, int level, const char *message, void *self);
    unsigned handler_id_ = 0;
    void (*previous_default_)(const char *, int, const char *, void *) = nullptr;
    void *previous_default_data_ = nullptr;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace testsupport

#include <chrono>
#include <thread>
template <typename Pred> bool testsupport::wait_until(Pred pred, int timeout_ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < end) {
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pred();
}

#endif
