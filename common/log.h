/* Daemon log, event log and debug flags.
 * Every part of the daemon logs through the macros of log-macros.h and
 * nimbrel_debug() below, which go through GLib's logging to the handlers
 * installed by nimbrel_log_init().
 * Thread-safe: any thread may log; rotation swaps streams under a lock.
 *
 * Lines start with the stamp "[%x %X] "; errors are logged once where they are
 * found (nimb_warning, prefixed "%s(%d): " with the source file and line) and
 * returned. Debug lines are written only while their flag is set (-D or
 * NIMBREL_DEBUG). The main log and "events.log" each have a mutex; the rotation
 * thread checks at start and then hourly and moves a log of 300 MiB or more to
 * "nimbrel-old.log" / "events-old.log". main registers nimbrel_log_rotate_stop
 * with atexit. */
#ifndef NIMBREL_LOG_H
#define NIMBREL_LOG_H

#include "log-macros.h"

#include <glib.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    NIMBREL_DEBUG_TRANSFER = 1 << 1,
    NIMBREL_DEBUG_SYNC = 1 << 2,
    NIMBREL_DEBUG_WATCH = 1 << 3,
    NIMBREL_DEBUG_HTTP = 1 << 4,
    NIMBREL_DEBUG_MERGE = 1 << 5,
    NIMBREL_DEBUG_CURL = 1 << 6,
    NIMBREL_DEBUG_NOTIFICATION = 1 << 7,
    NIMBREL_DEBUG_OTHER = 1 << 8,
} NimbrelDebugFlags;

/* Debug line behind a flag: "%.10s(%d): " prefix, written only while the
 * flag is set. */
#define nimbrel_debug(flag, fmt, ...)                                                              \
    nimbrel_debug_impl((flag), "%.10s(%d): " fmt, NIMB_FILE, __LINE__, ##__VA_ARGS__)

int nimbrel_log_init(const char *logfile, const char *dovel_debug_level_str,
                     const char *nimbrel_debug_level_str);
int nimbrel_log_reopen(const char *logfile_old);
FILE *nimbrel_get_log_fp(void);

void nimbrel_debug_set_flags_string(const gchar *flags_string);
void nimbrel_debug_set_flags(NimbrelDebugFlags flags);
gboolean nimbrel_debug_flag_is_set(NimbrelDebugFlags flag);
void nimbrel_debug_impl(NimbrelDebugFlags flag, const gchar *format, ...) G_GNUC_PRINTF(2, 3);

int nimbrel_event_log_init(const char *logfile);
void nimbrel_event_message(const char *message);

/* Starts the thread that moves a log of 300 MiB or more aside, checking at
 * once and then hourly; a running thread is kept. 0 or -1. */
int nimbrel_log_rotate_start(void);
/* Stops and joins the rotation thread, after any pass it has begun (the first
 * pass always runs). Nothing happens when it is not running. Any thread but
 * the rotation thread itself. */
void nimbrel_log_rotate_stop(void);

#ifdef __cplusplus
}
#endif

#endif
