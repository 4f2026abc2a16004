// The calling side of the single-instance service: how a second start and the
// command-line actions reach a running client. Made by
// NimbrelAppletRpcServer::getClient(); owned by its caller; used on one
// thread. Each call waits at most the RPC library's call time-out.
//
// Users: a second start, -K, -P, -X and -f. A socket nobody serves, or one the
// system cannot address, is a failed connect().
#pragma once

#include "applet-rpc-server.h"

typedef struct _BramixClient BramixClient;

class AppletRpcClient : public NimbrelAppletRpcServer::Client
{
public:
    AppletRpcClient();
    ~AppletRpcClient() override;
    AppletRpcClient(const AppletRpcClient &) = delete;
    AppletRpcClient &operator=(const AppletRpcClient &) = delete;

    // False when nothing listens on the socket or it cannot be reached (a
    // path the system cannot address); the client then stays unconnected.
    bool connect() override;
    bool sendPingCommand(QString *reply) override;
    bool sendActivateCommand() override;
    bool sendExitCommand() override;
    // The link goes fully percent-encoded.
    bool sendOpenNimbrelUrlCommand(const QUrl &url) override;

private:
    bool sendIntCommand(const char *name);

    BramixClient *client_;
};
