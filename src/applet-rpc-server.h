// The running client's single-instance service "nimbrel-client-rpcserver" on
// "nimbrel_client.sock" in the data folder, through which a second start,
// the command-line actions and handed-over links reach it: "ping", "activate",
// "exit" and "open_nimbrel_url". One process-wide instance (instance()),
// made and started on the GUI thread; it serves until the process ends.
//
// DESIGN
// - The RPC library runs the handlers on its own threads. "ping" is answered
//   there; the other commands only emit a signal of RpcServerProxy, which
//   lives on the GUI thread, so their work (showing the main window,
//   quitting, opening a link) runs later on the GUI thread and their reply 0
//   means "received", not "done". The handlers touch nothing else.
// - Links travel fully percent-encoded, so spaces and non-ASCII characters
//   arrive unchanged.
// - The socket is 0600 in the 0700 data folder and peers of another user are
//   refused by the RPC library.
// - Both ends find the socket the same way: the configuration is checked
//   (Configurator::checkInit, which may create the folders on a first run)
//   and the socket joined to the data folder.
//
// - Started once the daemon answers; a failed start ends the client with
//   "failed to initialize". The commands' work: "activate" shows the main
//   window, "exit" calls QCoreApplication::exit(0), "open_nimbrel_url" opens
//   the link.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

typedef struct _BramixNamedPipeServer BramixNamedPipeServer;

// The service's name, the same on both ends.
inline constexpr char kAppletRpcServiceName[] = "nimbrel-client-rpcserver";

class NimbrelAppletRpcServer : public QObject
{
    Q_OBJECT
public:
    // The calling side of the service, for a process that talks to a running
    // client and then ends. Every operation returns false when it failed.
    class Client
    {
    public:
        virtual ~Client() = default;
        // True when a running client's service was reached. Never blocks.
        virtual bool connect() = 0;
        // "ping": true with the reply ("pong") in *reply.
        virtual bool sendPingCommand(QString *reply) = 0;
        // "activate": true when the running client received it.
        virtual bool sendActivateCommand() = 0;
        // "exit": true when the running client received it; it quits later.
        virtual bool sendExitCommand() = 0;
        // "open_nimbrel_url": true when the running client received the link.
        virtual bool sendOpenNimbrelUrlCommand(const QUrl &url) = 0;
    };

    // Creates the server for the socket (nothing is served before start())
    // and the proxy, whose signals it takes on the GUI thread.
    NimbrelAppletRpcServer();
    // Stops serving (waiting for running calls) and removes the socket.
    ~NimbrelAppletRpcServer() override;

    static NimbrelAppletRpcServer *instance();
    // A new, unconnected client of the service; the caller owns it.
    static Client *getClient();
    // "nimbrel_client.sock" in the data folder, after the configuration has
    // been checked; empty without an application object.
    static QString socketPath();

    // Registers the service and starts serving; once the daemon answered.
    // A failure ends the client through errorAndExit("failed to initialize").
    void start();

private Q_SLOTS:
    void handleActivateCommand();
    void handleExitCommand();
    void handleOpenNimbrelUrlCommand(const QUrl &url);

private:
    BramixNamedPipeServer *server_;
    bool started_;
};
