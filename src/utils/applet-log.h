// The client log: "applet.log" in the "logs" folder of the configuration
// folder, fed by GLib's logging and by every Qt message.
#pragma once

#include <QtGlobal>

// Stand-in until the client log lands: opens no file and installs no handler,
// so messages keep going to Qt's and GLib's default output; returns 0.
int applet_log_init(const char *config_dir);

// Stand-in until the client log lands: does nothing.
void applet_log_rotate(const char *config_dir);

// Stand-in until the client log lands: the Qt message handlers pass messages
// to Qt's default handler (the debug variant keeps debug messages, the normal
// one drops them).
void applet_qt_message_handler_debug(QtMsgType type, const QMessageLogContext &ctx,
                                     const QString &msg);
void applet_qt_message_handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
