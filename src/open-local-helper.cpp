#include "open-local-helper.h"

#include "applet-rpc-server.h"
#include "process-singletons.h"
#include "repo-service.h"

#include <QUrlQuery>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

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
    if (url.scheme() != QLatin1String("amberstrand")) {
        qWarning("[OpenLocalHelper] unknown scheme %s\n", url.scheme().toUtf8().constData());
        return false;
    }
    const QString command = url.host(QUrl::FullyDecoded);
    if (command != QLatin1String("openfile")) {
        qWarning("[OpenLocalHelper] unknown command %s\n", command.toUtf8().constData());
        return false;
    }
    const QUrlQuery query(url);
    const QString repo_id = query.queryItemValue("repo_id", QUrl::FullyDecoded);
    const QString path = query.queryItemValue("path", QUrl::FullyDecoded);
    if (repo_id.size() < 36) {
        qWarning("[OpenLocalHelper] invalid repo_id %s\n", repo_id.toUtf8().constData());
        return false;
    }
    qDebug("[OpenLocalHelper] open local file: repo %s, path %s\n", repo_id.toUtf8().constData(),
           path.toUtf8().constData());
    RepoService::instance()->openLocalFile(repo_id, path, nullptr);
    return true;
}

void OpenLocalHelper::checkPendingOpenLocalRequest()
{
    if (pending_link_.isEmpty())
        return;
    // Emptied first: opening may run a box, and a refresh meanwhile must not
    // open the same link again.
    const QString link = std::exchange(pending_link_, QString());
    openLocalFile(QUrl(link));
}

QUrl OpenLocalHelper::generateLocalFileNimbrelUrl(const QString &repo_id, const Account &,
                                                  const QString &path) const
{
    // Every value is percent-encoded here, "%" included: a query item added
    // as it stands keeps a "%41" in a file name as an escape, which the
    // reader then decodes into another name.
    auto item = [](const char *name, const QString &value) {
        return QString::fromLatin1(name) + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value, "/"));
    };
    QUrl url;
    url.setScheme("amberstrand");
    url.setHost("openfile");
    url.setQuery(item("repo_id", repo_id) + QLatin1Char('&') + item("path", path),
                 QUrl::StrictMode);
    return url;
}
