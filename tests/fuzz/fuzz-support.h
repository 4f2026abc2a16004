/* Shared pieces of the libFuzzer targets: quiet logging, a private data
 * folder removed at exit, a session holding the stores the parsers read, and
 * a check that aborts with a message (libFuzzer then keeps the input). */
#ifndef NIMB_FUZZ_SUPPORT_H
#define NIMB_FUZZ_SUPPORT_H

#include <glib.h>
#include <glib/gstdio.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "commit-mgr.h"
#include "fs-mgr.h"
#include "nimbrel-session.h"

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);               \
            abort();                                                                               \
        }                                                                                          \
    } while (0)

namespace fuzz
{

inline void drop_log(const gchar *, GLogLevelFlags, const gchar *, gpointer) {}

/* The daemon's worker pools run on GLib's shared pool threads, which nobody
 * joins: past two idle ones, or after 15 s idle, a thread ends on its own,
 * during whatever input runs then. Its per-thread slice cache (2032 bytes)
 * is freed as it ends, and libFuzzer's leak check of that input can catch it
 * half-way and report it as leaked. Idle threads are kept for good instead;
 * the pools bound how many there are. */
inline void keep_pool_threads()
{
    g_thread_pool_set_max_unused_threads(-1);
    g_thread_pool_set_max_idle_time(0);
}

/* Warnings about bad input are the expected outcome; FUZZ_LOG=1 shows them.
 * Every target calls this first, so it also keeps the pool threads. */
inline void quiet_logs()
{
    keep_pool_threads();
    if (!g_getenv("FUZZ_LOG"))
        g_log_set_default_handler(drop_log, nullptr);
}

/* A private folder, removed when the process exits normally. Never
 * destroyed: the exit handler needs its name after static destructors. */
inline const std::string &data_dir()
{
    static const std::string *dir = [] {
        gchar *d = g_dir_make_tmp("nimb-fuzz-XXXXXX", nullptr);
        auto *s = new std::string(d ? d : "/tmp/nimb-fuzz");
        g_free(d);
        atexit([] {
            std::string cmd = "rm -rf '" + data_dir() + "'";
            if (system(cmd.c_str()) != 0)
                fprintf(stderr, "could not remove %s\n", data_dir().c_str());
        });
        return s;
    }();
    return *dir;
}

/* The global session with its fs and commit managers over data_dir(). */
inline NimbrelSession *session()
{
    static NimbrelSession *s = [] {
        quiet_logs();
        nimbrel_session_set_store_env();
        NimbrelSession *n = g_new0(NimbrelSession, 1);
        n->nimb_dir = g_strdup(data_dir().c_str());
        n->tmp_file_dir = g_strdup((data_dir() + "/tmpfiles").c_str());
        g_mkdir_with_parents(n->tmp_file_dir, 0700);
        n->fs_mgr = nimb_fs_manager_new(n, n->nimb_dir);
        nimb_fs_manager_init(n->fs_mgr);
        n->commit_mgr = nimb_commit_manager_new(n);
        nimb_commit_manager_init(n->commit_mgr);
        return n;
    }();
    nimbrel = s;
    return s;
}

constexpr const char *REPO = "4d9c8b0e-5f3a-4c2b-9e1d-7a6b5c4d3e2f";

/* Reads the input as a sequence of fields. */
class Input
{
public:
    Input(const uint8_t *data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ == end_; }
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    /* Bytes up to the next `sep` (dropped) or the end. */
    std::string field(char sep = '\n')
    {
        const uint8_t *q = p_;
        while (q < end_ && *q != (uint8_t) sep)
            q++;
        std::string s(reinterpret_cast<const char *>(p_), q - p_);
        p_ = q < end_ ? q + 1 : q;
        return s;
    }
    std::string rest()
    {
        std::string s(reinterpret_cast<const char *>(p_), end_ - p_);
        p_ = end_;
        return s;
    }

private:
    const uint8_t *p_, *end_;
};

} // namespace fuzz

#endif
