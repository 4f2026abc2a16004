// The whole client with its daemon and libraries of the test server synced
// into its work-tree folder: the ground of the tests of the file-manager
// extension's host and of the extension against it. GUI thread.
#pragma once

#include "client-test-support.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "finder-sync/finder-sync-listener.h"
#include "rest-test-server.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>

const int kLimitMs = 120000;
const char kEmail[] = "a@example.com";

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The whole client with its daemon and one library of the test server
// synced into <worktree>/Lib.
class FinderWorld
{
public:
    FinderWorld() : home(kPreconfigure), applet(&boxes)
    {
        server.controlObject("POST", "/accounts",
                             json({{"email", kEmail}, {"password", "secret"}}));
    }

    bool start()
    {
        QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
        applet->start();
        return started.wait(kLimitMs) &&
               waitUntil([] { return finderSyncCurrentHost() != nullptr; }, kLimitMs);
    }

    std::shared_ptr<NimbrelRpcClient> rpc() { return applet->rpcClient(); }

    // Clones a new library holding `files`; its id, or "" on failure.
    QString addLibrary(const QMap<QString, QString> &files)
    {
        QJsonObject info =
            server.controlObject("POST", "/repos", json({{"owner", kEmail}, {"name", "Lib"}}));
        const QString id = info.value("repo_id").toString();
        QDir().mkpath(home.path("seed"));
        for (auto it = files.begin(); it != files.end(); ++it)
            home.writeFile("seed/" + it.key(), it.value().toUtf8());
        server.controlObject("POST", "/repos/" + id + "/commit-folder",
                             json({{"folder", home.path("seed")}, {"email", kEmail}}));
        folder = applet->configurator()->worktreeDir() + "/Lib";
        const QJsonObject more{{"server_url", server.url("").toString()}};
        QString error;
        if (!waitUntil(
                [&] {
                    error.clear();
                    return rpc()->cloneRepo(id, info.value("version").toInt(), "Lib", folder,
                                            info.value("token").toString(), QString(), QString(),
                                            kEmail, QString(), 0, QString::fromUtf8(json(more)),
                                            &error) == 0 ||
                           !error.isEmpty();
                },
                kLimitMs) ||
            !error.isEmpty())
            return QString();
        QString state;
        waitUntil(
            [&] {
                std::vector<CloneTask> tasks;
                rpc()->getCloneTasks(&tasks);
                for (const CloneTask &t : tasks)
                    if (t.repo_id == id)
                        state = t.state;
                return state == "done" || state == "error";
            },
            kLimitMs);
        return state == "done" ? id : QString();
    }

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet;
    RestTestServer server;
    QString folder;
};
