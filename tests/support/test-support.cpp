/*
 * Makes and removes temporary folders, runs child programs and collects GLib log lines for tests.
 * Both ways of starting a program build arguments and environment with the same two helpers and
 * tell GLib not to reap the child, so waitpid here has to collect it. run_process does this in one
 * loop, while BackgroundProcess records in reaped_ that the pid is no longer its own.
 */
#include "test-support.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport
{

// Works depth first, because g_rmdir removes only an empty folder. Failures are ignored.
static void remove_tree(const std::string &path)
{
    GDir *dir = g_dir_open(path.c_str(), 0, NULL);
    if (dir) {
        const char *name;
        while ((name = g_dir_read_name(dir))) {
            std::string child = path + "/" + name;
            // G_FILE_TEST_IS_DIR follows links, so a link to a folder must be told apart and only
            // unlinked; otherwise the walk would empty its target.
            if (g_file_test(child.c_str(), G_FILE_TEST_IS_DIR) &&
                !g_file_test(child.c_str(), G_FILE_TEST_IS_SYMLINK)) {
                g_chmod(child.c_str(), 0755);
                remove_tree(child);
            } else {
                g_unlink(child.c_str());
            }
        }
        g_dir_close(dir);
    }
    g_rmdir(path.c_str());
}

TempDir::TempDir()
{
    char *p = g_dir_make_tmp("amberstrand-test-XXXXXX", NULL);
    if (!p)
        throw std::runtime_error("cannot make temporary folder");
    path_ = p;
    g_free(p);
}

TempDir::~TempDir()
{
    remove_tree(path_);
}

// The pointers borrow from v, which must outlive them unchanged. The closing null ends the list:
// two arguments give three entries.
static std::vector<char *> to_cvec(const std::vector<std::string> &v)
{
    std::vector<char *> out;
    for (auto &s : v)
        out.push_back(const_cast<char *>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

static char **merged_env(const std::vector<std::string> &extra)
{
    char **envp = g_get_environ();
    for (auto &kv : extra) {
        auto eq = kv.find('=');
        // Splits at the first '=', so A=b=c sets A to b=c. The call may move the array, so only
        // the returned pointer may be used.
        envp = g_environ_setenv(envp, kv.substr(0, eq).c_str(), kv.substr(eq + 1).c_str(), TRUE);
    }
    return envp;
}

ProcessResult run_process(const std::vector<std::string> &argv, int timeout_ms,
                          const std::vector<std::string> &env)
{
    ProcessResult r;
    auto args = to_cvec(argv);
    char **envp = merged_env(env);
    GPid pid;
    int out_fd, err_fd;
    GError *error = NULL;
    // No search of PATH is asked for, so argv[0] must be a path. On failure exit_status stays -1
    // and err holds GLib's message.
    if (!g_spawn_async_with_pipes(NULL, args.data(), envp, G_SPAWN_DO_NOT_REAP_CHILD, NULL, NULL,
                                  &pid, NULL, &out_fd, &err_fd, &error)) {
        g_strfreev(envp);
        r.err = error->message;
        g_error_free(error);
        return r;
    }
    g_strfreev(envp);

    /* Drain both pipes while waiting, so a chatty child never blocks. */
    auto deadline = g_get_monotonic_time() + (gint64) timeout_ms * 1000;
    bool out_open = true, err_open = true;
    int status = 0;
    bool exited = false;
    while (true) {
        fd_set rfds;
        FD_ZERO(&rfds);
        if (out_open)
            FD_SET(out_fd, &rfds);
        if (err_open)
            FD_SET(err_fd, &rfds);
        // The 20 ms limit lets the loop notice the exit and the deadline when no output comes.
        // Once both pipes have ended, a plain sleep takes the place of select.
        struct timeval tv = {0, 20000};
        int n = (out_open || err_open)
                    ? select(std::max(out_fd, err_fd) + 1, &rfds, NULL, NULL, &tv)
                    : (g_usleep(20000), 0);
        char buf[4096];
        if (n > 0 && out_open && FD_ISSET(out_fd, &rfds)) {
            ssize_t k = read(out_fd, buf, sizeof(buf));
            // A pipe at end of file stays readable, so it must leave the set or the loop would
            // spin.
            if (k <= 0)
                out_open = false;
            else
                r.out.append(buf, k);
        }
        if (n > 0 && err_open && FD_ISSET(err_fd, &rfds)) {
            ssize_t k = read(err_fd, buf, sizeof(buf));
            if (k <= 0)
                err_open = false;
            else
                r.err.append(buf, k);
        }
        if (!exited && waitpid(pid, &status, WNOHANG) == pid)
            exited = true;
        // Exit alone is not enough: the pipes may still hold output.
        if (exited && !out_open && !err_open)
            break;
        if (g_get_monotonic_time() > deadline) {
            // If the child exited but a descendant still holds a pipe open, this is no time-out
            // and the child's exit code is kept.
            if (!exited) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                r.timed_out = true;
            }
            break;
        }
    }
    close(out_fd);
    close(err_fd);
    r.exit_status = (!r.timed_out && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return r;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string> &argv,
                                     const std::vector<std::string> &env)
{
    auto args = to_cvec(argv);
    char **envp = merged_env(env);
    GPid pid;
    GError *error = NULL;
    gboolean ok =
        g_spawn_async(NULL, args.data(), envp, G_SPAWN_DO_NOT_REAP_CHILD, NULL, NULL, &pid, &error);
    g_strfreev(envp);
    if (!ok) {
        std::string msg = error->message;
        g_error_free(error);
        throw std::runtime_error("spawn failed: " + msg);
    }
    pid_ = pid;
}

BackgroundProcess::~BackgroundProcess()
{
    kill_now();
}

bool BackgroundProcess::running()
{
    // After the reap the system may give the pid to another process, so it is not asked about
    // again.
    if (reaped_)
        return false;
    int st;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
        reaped_ = true;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return false;
    }
    return true;
}

int BackgroundProcess::wait(int timeout_ms)
{
    wait_until([this] { return !running(); }, timeout_ms);
    return reaped_ ? status_ : -1;
}

void BackgroundProcess::kill_now()
{
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        int st;
        // Blocks until the child is reaped, so no zombie stays and a later call, such as the
        // destructor's, does nothing.
        waitpid(pid_, &st, 0);
        reaped_ = true;
    }
}

std::string read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened gives an empty string, just like an empty file.
    ss << f.rdbuf();
    return ss.str();
}

void write_file(const std::string &path, const std::string &data)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << data;
}

bool path_exists(const std::string &path)
{
    return access(path.c_str(), F_OK) == 0;
}

LogCapture::LogCapture()
{
    auto fn = [](const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer self) {
        handler(domain, level, message, self);
    };
    // This handler takes lines without a domain; the default handler set below takes those of
    // domains that have no handler.
    handler_id_ = g_log_set_handler(
        NULL, (GLogLevelFlags) (G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION), fn,
        this);
    previous_default_ = reinterpret_cast<void (*)(const char *, int, const char *, void *)>(
        g_log_set_default_handler(fn, this));
}

LogCapture::~LogCapture()
{
    g_log_set_default_handler(reinterpret_cast<GLogFunc>(previous_default_),
                              previous_default_data_);
    g_log_remove_handler(NULL, handler_id_);
}

void LogCapture::handler(const char *, int, const char *message, void *self)
{
    auto *cap = static_cast<LogCapture *>(self);
    std::lock_guard<std::mutex> lock(cap->mutex_);
    cap->lines_.emplace_back(message ? message : "");
}

std::vector<std::string> LogCapture::lines()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so all() and count() walk it without the lock. Holding mutex_ while calling
    // lines() would deadlock.
    return lines_;
}

std::string LogCapture::all()
{
    std::string out;
    for (const auto &l : lines())
        out += l;
    return out;
}

int LogCapture::count(const std::string &text)
{
    // Counts lines, not occurrences: text found twice in one line adds 1.
    int n = 0;
    for (const auto &l : lines())
        if (l.find(text) != std::string::npos)
            n++;
    return n;
}

} // namespace testsupport
