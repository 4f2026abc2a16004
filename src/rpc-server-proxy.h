// Carries the single-instance service's commands from the RPC library's
// threads to the GUI thread: the service's handlers emit these signals, and
// receivers on the GUI thread get them queued. One process-wide instance,
// made on the GUI thread (by the service's constructor) before any handler
// runs; its signals may be emitted from any thread.
#pragma once

#include <QObject>
#include <QUrl>

class RpcServerProxy : public QObject
{
    Q_OBJECT
public:
    static RpcServerProxy *instance();

Q_SIGNALS:
    // A second start asks the running client to come forward.
    void activateCommand();
    // `--stop` or `--remove-user-data` asks it to quit.
    void exitCommand();
    // A link of the "amberstrand" scheme handed over by a second start.
    void openNimbrelUrlCommand(const QUrl &url);
};
