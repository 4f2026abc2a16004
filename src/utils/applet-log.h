// The client log: "applet.log" in the "logs" folder of the configuration
// folder. Every GLib message of the default and "Dovel" domains and every Qt
// message (through the Qt handlers below) is stamped "[%x %X]" and appended;
// rotation moves a log above 300,000,000 bytes to "applet-old.log".
//
// DESIGN: messages come from every thread; rotation runs on the GUI thread
// and closes and reopens the file. One recursive lock covers each write and
// the whole rotation, so no writer uses a stream that rotation has closed;
// it is recursive because rotation logs through the same handler. While no
// file is open (before init, or after a failed rotation) messages go to
// standard output.
//
// Qt debug messages pass only when NIMBREL_CLIENT_DEBUG is set to something
// other than "", "false" or "0". The rotation check is hourly.
#pragma once

#include <QString>
#include <QtGlobal>

// Creates "<config_dir>/logs" (0755) and opens "applet.log" for appending,
// then installs the handler for the default and "Dovel" domains. 0 on
// success; -1 (errno set) when the folder or the file cannot be had. A second
// call replaces the open file.
int applet_log_init(const char *config_dir);

// Moves "applet.log" to "applet-old.log" (replacing it) and starts a new
// one when the log is larger than 300,000,000 bytes. A missing log is not
// reported.
void applet_log_rotate(const char *config_dir);

// One rotation step: deletes old_logfile, closes the log, renames logfile to
// old_logfile and opens logfile anew. 0, or -1 with the log left on the file
// (first step) or on standard output (later steps).
int nimbrel_log_reopen(const char *logfile, const char *old_logfile);

// True when NIMBREL_CLIENT_DEBUG's value (null when unset) asks for debug
// messages: not empty, and neither "false" nor "0" (case-sensitive).
bool applet_log_debug_wanted(const char *value);

// Qt message handlers handing every message to GLib in the default domain
// as "%s\n": the debug variant passes qDebug, the normal one drops it; a
// fatal message is logged as critical and then aborts.
void applet_qt_message_handler_debug(QtMsgType type, const QMessageLogContext &ctx,
                                     const QString &msg);
void applet_qt_message_handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
