#include "open-local-helper.h"

#include "applet-rpc-server.h"
#include "process-singletons.h"

#include <QUrlQuery>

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

QUrl OpenLocalHelper::generateLocalFileNimbrelUrl(const QString &repo_id, const Account &,
                                                  const QString &path) const
{
    QUrlQuery query;
    query.addQueryItem("repo_id", repo_id);
    query.addQueryItem("path", path);
    QUrl url;
    url.setScheme("amberstrand");
    url.setHost("openfile");
    url.setQuery(query);
    return url;
}
