/* Daemon log, event log and debug flags. See log.h.
 *
 * DESIGN: the log stream and the event stream are process-wide. Writers on
 * any thread take the stream's mutex for one write+flush; the rotation thread
 * takes the same mutex to close, rename and reopen, so no line is ever written
 * to a closed stream. Thresholds and debug flags are set at start-up and read
 * without a lock afterwards (flags are atomic).
 * The streams, their names and mutexes are never destroyed: a thread may log
 * while exit() runs the destructors of static objects.
 * The rotation thread belongs to this module: nimbrel_log_rotate_stop() wakes
 * it from its wait and joins it (the daemon registers it with atexit, so it
 * runs on exit(), not when the daemon leaves through _exit or a signal ends
 * it). A pass that has begun is finished first, and the first pass always
 * runs, so every start checks the logs once. */
#include "log.h"

#include "utils.h"

#include <errno.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace
{

/* Lines at or below the threshold (by level number) are written. */
int nimbrel_log_level = G_LOG_LEVEL_DEBUG;
int dovel_log_level = G_LOG_LEVEL_INFO;

/* Never destroyed (see DESIGN). */
std::mutex &log_mutex = *new std::mutex;
std::string &logfile = *new std::string;
FILE *logfp = nullptr;

std::mutex &event_mutex = *new std::mutex;
std::string &eventfile = *new std::string;
FILE *eventfp = nullptr;

/* The rotation thread and what stops it; rotate_mutex guards the rest. A
 * thread runs until the generation moves past the one it was started in, so
 * a start right after a stop never revives the thread being stopped. */
struct Rotation {
    std::mutex rotate_mutex;
    std::condition_variable wake;
    unsigned generation = 0;
    std::thread thread;
};
Rotation &rotation = *new Rotation;

std::atomic<unsigned> debug_flags{0};

/* Rotation moves a log aside once it holds 300 MiB or more. */
const gint64 LOG_ROTATE_THRESHOLD = 314572799;

/* A second initialisation replaces the stream instead of leaking it.
 * REQUIRES: log_mutex held. */
void close_log_stream()
{
    if (logfp && logfp != stdout)
        fclose(logfp);
    logfp = nullptr;
}

void make_stamp(char *buf, size_t size)
{
    time_t t = time(nullptr);
    struct tm tm;
    localtime_r(&t, &tm);
    if (strftime(buf, size, "[%x %X] ", &tm) == 0)
        buf[0] = '\0';
}

void write_line(const gchar *message)
{
    char stamp[128];
    make_stamp(stamp, sizeof(stamp));
    std::lock_guard<std::mutex> lock(log_mutex);
    if (logfp) {
        fputs(stamp, logfp);
        fputs(message, logfp);
        fflush(logfp);
    } else {
        fprintf(stdout, "%s %s", stamp, message);
        fflush(stdout);
    }
}

void nimbrel_log_handler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                         gpointer data)
{
    if ((int) (level & G_LOG_LEVEL_MASK) > nimbrel_log_level)
        return;
    write_line(message);
}

void dovel_log_handler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                       gpointer data)
{
    if ((int) (level & G_LOG_LEVEL_MASK) > dovel_log_level)
        return;
    write_line(message);
}

int level_from_word(const char *word, int fallback)
{
    if (word && g_strcmp0(word, "debug") == 0)
        return G_LOG_LEVEL_DEBUG;
    if (word && g_strcmp0(word, "info") == 0)
        return G_LOG_LEVEL_INFO;
    if (word && g_strcmp0(word, "warning") == 0)
        return G_LOG_LEVEL_WARNING;
    return fallback;
}

const GDebugKey debug_keys[] = {
    {"Transfer", NIMBREL_DEBUG_TRANSFER},
    {"Sync", NIMBREL_DEBUG_SYNC},
    {"Watch", NIMBREL_DEBUG_WATCH},
    {"Http", NIMBREL_DEBUG_HTTP},
    {"Merge", NIMBREL_DEBUG_MERGE},
    {"Curl", NIMBREL_DEBUG_CURL},
    {"Notification", NIMBREL_DEBUG_NOTIFICATION},
    {"Other", NIMBREL_DEBUG_OTHER},
};

gint64 file_size(const std::string &path)
{
    struct stat st;
    if (stat(path.c_str(), &st) < 0)
        return -1;
    return st.st_size;
}

std::string sibling(const std::string &path, const char *name)
{
    gchar *dir = g_path_get_dirname(path.c_str());
    gchar *p = g_build_filename(dir, name, NULL);
    std::string out = p;
    g_free(dir);
    g_free(p);
    return out;
}

void rotate_event_log()
{
    std::lock_guard<std::mutex> lock(event_mutex);
    if (!eventfp)
        return;
    if (fclose(eventfp) < 0) {
        eventfp = nullptr;
        nimb_warning("Failed to close file %s\n", eventfile.c_str());
        return;
    }
    eventfp = nullptr;
    std::string old = sibling(eventfile, "events-old.log");
    if (nimb_util_rename(eventfile.c_str(), old.c_str()) < 0) {
        nimb_warning("Failed to rename %s to %s\n", eventfile.c_str(), old.c_str());
        /* Keep appending to the file that is still there. */
    }
    eventfp = fopen(eventfile.c_str(), "a");
    if (!eventfp)
        nimb_warning("Failed to open file %s\n", eventfile.c_str());
}

/* One pass over both logs. */
void rotate_if_large()
{
    std::string name;
    {
        std::lock_guard<std::mutex> lock(log_mutex);
        name = logfile;
    }
    if (name != "-" && !name.empty() && file_size(name) > LOG_ROTATE_THRESHOLD)
        nimbrel_log_reopen(sibling(name, "nimbrel-old.log").c_str());

    std::string ev;
    {
        std::lock_guard<std::mutex> lock(event_mutex);
        ev = eventfile;
    }
    if (!ev.empty() && file_size(ev) > LOG_ROTATE_THRESHOLD)
        rotate_event_log();
}

void log_rotate_thread(unsigned generation)
{
    std::unique_lock<std::mutex> lock(rotation.rotate_mutex);
    while (true) {
        lock.unlock();
        rotate_if_large();
        lock.lock();
        if (rotation.wake.wait_for(lock, std::chrono::hours(1),
                                   [generation] { return rotation.generation != generation; }))
            return;
    }
}

} // namespace

int nimbrel_log_init(const char *file, const char *dovel_debug_level_str,
                     const char *nimbrel_debug_level_str)
{
    g_log_set_handler(NULL,
                      (GLogLevelFlags) (G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                      nimbrel_log_handler, NULL);
    g_log_set_handler("Dovel",
                      (GLogLevelFlags) (G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                      dovel_log_handler, NULL);

    nimbrel_log_level = level_from_word(nimbrel_debug_level_str, G_LOG_LEVEL_DEBUG);
    dovel_log_level = level_from_word(dovel_debug_level_str, G_LOG_LEVEL_INFO);

    if (g_strcmp0(file, "-") == 0) {
        std::lock_guard<std::mutex> lock(log_mutex);
        close_log_stream();
        logfile = "-";
        logfp = stdout;
        return 0;
    }

    char *expanded = dovel_expand_path(file);
    FILE *fp = expanded ? fopen(expanded, "a") : nullptr;
    if (!fp) {
        nimb_message("Failed to open file %s\n", expanded ? expanded : (file ? file : "(null)"));
        free(expanded);
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(log_mutex);
        close_log_stream();
        logfile = expanded;
        logfp = fp;
    }
    free(expanded);
    return 0;
}

int nimbrel_log_reopen(const char *logfile_old)
{
    std::unique_lock<std::mutex> lock(log_mutex);
    if (!logfp || logfile == "-")
        return 0;
    std::string cur = logfile;
    int rc = fclose(logfp);
    logfp = nullptr;
    if (rc < 0) {
        lock.unlock();
        nimb_warning("Failed to close file %s\n", cur.c_str());
        return -1;
    }
    if (nimb_util_rename(cur.c_str(), logfile_old) < 0) {
        int err = errno;
        lock.unlock();
        nimb_warning("Failed to rename %s to %s, error: %s\n", cur.c_str(), logfile_old,
                     g_strerror(err));
        return -1;
    }
    logfp = fopen(cur.c_str(), "a");
    if (!logfp) {
        lock.unlock();
        nimb_warning("Failed to open file %s\n", cur.c_str());
        return -1;
    }
    return 0;
}

FILE *nimbrel_get_log_fp(void)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    return logfp;
}

void nimbrel_debug_set_flags_string(const gchar *flags_string)
{
    if (!flags_string)
        return;
    guint nkeys = G_N_ELEMENTS(debug_keys);
    guint flags = g_parse_debug_string(flags_string, debug_keys, nkeys);
    nimbrel_debug_set_flags((NimbrelDebugFlags) flags);
}

void nimbrel_debug_set_flags(NimbrelDebugFlags flags)
{
    debug_flags |= (unsigned) flags;
    g_message("Set debug flags %#x\n", debug_flags.load());
}

gboolean nimbrel_debug_flag_is_set(NimbrelDebugFlags flag)
{
    return (debug_flags.load() & (unsigned) flag) != 0;
}

void nimbrel_debug_impl(NimbrelDebugFlags flag, const gchar *format, ...)
{
    if (!nimbrel_debug_flag_is_set(flag))
        return;
    va_list args;
    va_start(args, format);
    g_logv(NULL, G_LOG_LEVEL_DEBUG, format, args);
    va_end(args);
}

int nimbrel_event_log_init(const char *file)
{
    char *expanded = dovel_expand_path(file);
    FILE *fp = expanded ? fopen(expanded, "a") : nullptr;
    if (!fp) {
        nimb_warning("Failed to open event file %s\n",
                     expanded ? expanded : (file ? file : "(null)"));
        free(expanded);
        return -1;
    }
    std::lock_guard<std::mutex> lock(event_mutex);
    if (eventfp)
        fclose(eventfp);
    eventfile = expanded;
    eventfp = fp;
    free(expanded);
    return 0;
}

void nimbrel_event_message(const char *message)
{
    char stamp[128];
    make_stamp(stamp, sizeof(stamp));
    std::lock_guard<std::mutex> lock(event_mutex);
    if (!eventfp)
        return;
    fputs(stamp, eventfp);
    fputs(message, eventfp);
    fflush(eventfp);
}

int nimbrel_log_rotate_start(void)
{
    std::lock_guard<std::mutex> lock(rotation.rotate_mutex);
    if (rotation.thread.joinable())
        return 0;
    try {
        rotation.thread = std::thread(log_rotate_thread, rotation.generation);
    } catch (const std::system_error &e) {
        nimb_warning("Failed to start log rotate thread: %s\n", e.what());
        return -1;
    }
    return 0;
}

void nimbrel_log_rotate_stop(void)
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(rotation.rotate_mutex);
        rotation.generation++;
        thread.swap(rotation.thread);
    }
    rotation.wake.notify_all();
    if (thread.joinable())
        thread.join();
}
