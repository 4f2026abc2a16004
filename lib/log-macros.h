/* Log lines of every layer: macros that prefix the source file and line and
 * hand the line to GLib's logging. Where the lines go (the daemon's log file,
 * standard output, a test's capture) is decided by the handlers the program
 * installs at start-up (common/log); this header needs none of it.
 * Thread-safe as GLib's logging is. */
#ifndef NIMB_LOG_MACROS_H
#define NIMB_LOG_MACROS_H

#include <glib.h>
#include <string.h>

/* The source file's base name, for the "%s(%d): " prefix of log lines. */
#define NIMB_FILE (strrchr(__FILE__, '/') ? strrchr(__FILE__, '/') + 1 : __FILE__)

#define nimb_warning(fmt, ...) g_warning("%s(%d): " fmt, NIMB_FILE, __LINE__, ##__VA_ARGS__)
#define nimb_message(fmt, ...) g_message("%s(%d): " fmt, NIMB_FILE, __LINE__, ##__VA_ARGS__)
#define nimb_critical(fmt, ...) g_critical("%s(%d): " fmt, NIMB_FILE, __LINE__, ##__VA_ARGS__)

#endif
