/*
 * Funnels log output into one shared stream. A Qt message goes from either handler through
 * forward() and toGlib() into g_log, and applet_log, which applet_log_init installs as the GLib
 * handler, filters, stamps and writes it. Direct GLib messages join the same path at applet_log.
 * applet_log_rotate only measures the file and leaves the exchange of streams to
 * nimbrel_log_reopen, which holds the lock that applet_log takes for each write.
 */
#include "applet-log.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sys/stat.h>

namespace
{

// Guards log_fp and every write to it; recursive because nimbrel_log_reopen
// logs through applet_log while holding it.
std::recursive_mutex log_lock;
FILE *log_fp = nullptr;
// Set once by applet_log_init; read by every writer.
std::atomic<int> pass_level{0};

const gint64 kRotateAbove = 300000000;

void applet_log(const gchar *log_domain, GLogLevelFlags log_level, const gchar *message,
                gpointer user_data)
{
    // GLib gives less severe levels higher numbers. With pass_level 1 the limit is 128, so info
    // (64) and debug (128) pass, while user-defined levels, from 256 up, are dropped.
    if (!message || int(log_level) > pass_level * G_LOG_LEVEL_DEBUG)
        return;
    if (log_level & G_LOG_FLAG_FATAL)
        fputs(message, stderr);

    char stamp[1024];
    time_t now = time(nullptr);
    struct tm tm;
    // localtime_r fills this call's own buffer; the stamp is made before the lock is taken, when
    // other threads may be doing the same.
    localtime_r(&now, &tm);
    strftime(stamp, sizeof(stamp), "[%x %X]", &tm);

    std::lock_guard<std::recursive_mutex> guard(log_lock);
    if (log_fp) {
        fputs(stamp, log_fp);
        fputs(message, log_fp);
        const size_t len = strlen(message);
        // Messages from toGlib already end in a line feed; others, such as the stat warning in
        // applet_log_rotate, get theirs here.
        if (len > 0 && message[len - 1] != '\n')
            fputc('\n', log_fp);
        // abort() does not flush stdio buffers, so without this the fatal message that forward()
        // logs just before aborting could be lost.
        fflush(log_fp);
    } else {
        printf("%s %s", stamp, message);
    }
}

void toGlib(GLogLevelFlags level, const QString &msg)
{
    // The text is passed as an argument, never as the format, so a percent sign in it is harmless.
    g_log(nullptr, level, "%s\n", msg.toUtf8().constData());
}

void forward(QtMsgType type, const QString &msg, bool with_debug)
{
    switch (type) {
    case QtDebugMsg:
        if (with_debug)
            toGlib(G_LOG_LEVEL_DEBUG, msg);
        break;
    case QtInfoMsg:
        toGlib(G_LOG_LEVEL_INFO, msg);
        break;
    case QtWarningMsg:
        toGlib(G_LOG_LEVEL_WARNING, msg);
        break;
    case QtCriticalMsg:
        toGlib(G_LOG_LEVEL_CRITICAL, msg);
        break;
    case QtFatalMsg:
        toGlib(G_LOG_LEVEL_CRITICAL, msg);
        abort();
    }
}

} // namespace

int applet_log_init(const char *config_dir)
{
    gchar *dir = g_build_filename(config_dir, "logs", nullptr);
    gchar *file = g_build_filename(dir, "applet.log", nullptr);
    int ret = -1;
    if (g_mkdir_with_parents(dir, 0755) == 0) {
        pass_level = 1;
        FILE *fp = fopen(file, "a+e");
        if (!fp) {
            // Saved because g_warning may itself change errno, which callers read after -1.
            const int err = errno;
            g_warning("Open file %s failed errno=%d\n", file, err);
            errno = err;
        } else {
            {
                std::lock_guard<std::recursive_mutex> guard(log_lock);
                if (log_fp)
                    fclose(log_fp);
                log_fp = fp;
            }
            // The mask includes the fatal and recursion flags; GLib picks a handler only when its
            // mask covers every bit of the message's level.
            const GLogLevelFlags all = GLogLevelFlags(~0);
            g_log_set_handler(nullptr, all, applet_log, nullptr);
            g_log_set_handler("Dovel", all, applet_log, nullptr);
            ret = 0;
        }
    }
    const int err = errno;
    g_free(file);
    g_free(dir);
    errno = err;
    return ret;
}

void applet_log_rotate(const char *config_dir)
{
    gchar *dir = g_build_filename(config_dir, "logs", nullptr);
    gchar *file = g_build_filename(dir, "applet.log", nullptr);
    gchar *old_file = g_build_filename(dir, "applet-old.log", nullptr);
    GStatBuf st;
    if (g_stat(file, &st) < 0) {
        if (errno != ENOENT)
            g_warning("Get log file %s stat failed errno=%d.", file, errno);
    } else if (gint64(st.st_size) > kRotateAbove) {
        nimbrel_log_reopen(file, old_file);
    }
    g_free(old_file);
    g_free(file);
    g_free(dir);
}

int nimbrel_log_reopen(const char *logfile, const char *old_logfile)
{
    // Held for the whole move: writers wait instead of writing to a closed
    // stream.
    std::lock_guard<std::recursive_mutex> guard(log_lock);
    if (g_file_test(old_logfile, G_FILE_TEST_EXISTS)) {
        if (g_unlink(old_logfile) < 0) {
            g_warning("Delete old log file %s failed errno=%d.", old_logfile, errno);
            return -1;
        }
        g_warning("Deleted old log file %s.", old_logfile);
    }
    if (log_fp) {
        FILE *fp = log_fp;
        // Cleared before fclose, so the warnings below find no stream and go to standard output
        // instead of a closed file.
        log_fp = nullptr;
        if (fclose(fp) != 0) {
            g_warning("Failed to close file %s\n", logfile);
            return -1;
        }
    }
    // After a failure here the large file is still in place, so the next applet_log_rotate tries
    // again.
    if (g_rename(logfile, old_logfile) < 0) {
        g_warning("Rename %s to backup file failed errno=%d.\n", logfile, errno);
        return -1;
    }
    g_warning("Renamed %s to backup file %s.\n", logfile, old_logfile);
    FILE *fp = fopen(logfile, "a+e");
    if (!fp) {
        g_warning("Failed to open file %s\n", logfile);
        return -1;
    }
    log_fp = fp;
    return 0;
}

bool applet_log_debug_wanted(const char *value)
{
    // Any other text counts as a yes, even "no" or "FALSE".
    return value && value[0] != '\0' && strcmp(value, "false") != 0 && strcmp(value, "0") != 0;
}

void applet_qt_message_handler_debug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    forward(type, msg, true);
}

void applet_qt_message_handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    forward(type, msg, false);
}
