/*
 * Opens a connection to the running client's socket and sends it one command per method, waiting
 * for the answer. connect() must succeed first, as every command returns false without a
 * connection.
 */
#include "applet-rpc-client.h"

#include "bramix.h"
#include "rpc/bramix-call.h"

using bramix_call::Error;
using bramix_call::String;

AppletRpcClient::AppletRpcClient() : client_(nullptr) {}

AppletRpcClient::~AppletRpcClient()
{
    bramix_free_client_with_pipe_transport(client_);
}

bool AppletRpcClient::connect()
{
    // Drops an earlier connection, so connect() can be called again. The pointer is nulled at once
    // because the empty-path return below would otherwise leave it dangling.
    bramix_free_client_with_pipe_transport(client_);
    client_ = nullptr;
    const QString path = NimbrelAppletRpcServer::socketPath();
    if (path.isEmpty())
        return false;
    client_ = bramix_call::openConnection(path, kAppletRpcServiceName);
    return client_ != nullptr;
}

bool AppletRpcClient::sendPingCommand(QString *reply)
{
    if (!client_)
        return false;
    Error error;
    String ret{bramix_client_call__string(client_, "ping", error.out(), 0)};
    if (error || !ret.value)
        return false;
    *reply = ret.text();
    return true;
}

bool AppletRpcClient::sendActivateCommand()
{
    return sendIntCommand("activate");
}

bool AppletRpcClient::sendExitCommand()
{
    return sendIntCommand("exit");
}

bool AppletRpcClient::sendOpenNimbrelUrlCommand(const QUrl &url)
{
    if (!client_)
        return false;
    const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
    Error error;
    // The 1 counts the type and value pairs that follow; the server registers this command with
    // the same one "string" argument.
    const int ret = bramix_client_call__int(client_, "open_nimbrel_url", error.out(), 1, "string",
                                            encoded.constData());
    return !error && ret == 0;
}

bool AppletRpcClient::sendIntCommand(const char *name)
{
    if (!client_)
        return false;
    Error error;
    const int ret = bramix_client_call__int(client_, name, error.out(), 0);
    return !error && ret == 0;
}
