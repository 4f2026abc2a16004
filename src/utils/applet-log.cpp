#include "applet-log.h"

#include <QString>

int applet_log_init(const char *)
{
    return 0;
}

void applet_log_rotate(const char *) {}

void applet_qt_message_handler_debug(QtMsgType type, const QMessageLogContext &ctx,
                                     const QString &msg)
{
    qt_message_output(type, ctx, msg);
}

void applet_qt_message_handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type != QtDebugMsg)
        qt_message_output(type, ctx, msg);
}
