#include "open-local-helper.h"

#include "applet-rpc-server.h"
#include "process-singletons.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

OpenLocalHelper *OpenLocalHelper::instance()
{
    return processInstance<OpenLocalHelper>();
}

bool OpenLocalHelper::activateRunningInstance()
{
    std::unique_ptr<NimbrelAppletRpcServer::Client> client(NimbrelAppletRpcServer::getClient());
    return client->connect() && client->sendActivateCommand();
}

void OpenLocalHelper::handleOpenLocalFromCommandLine(const QString &text)
{
    std::unique_ptr<NimbrelAppletRpcServer::Client> client(NimbrelAppletRpcServer::getClient());
    if (!client->connect()) {
        // No copy runs: this one opens the link once it has started.
        pending_link_ = text;
        return;
    }
    client->sendOpenNimbrelUrlCommand(QUrl(text));
    client.reset();
    std::fflush(stdout);
    std::exit(0);
}

bool OpenLocalHelper::openLocalFile(const QUrl &url)
{
    Q_UNUSED(url);
    return false;
}
