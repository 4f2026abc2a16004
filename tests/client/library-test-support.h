// Shared by the tests of the repository list service, the open-file links
// and the download helper: the test server with users and libraries, the
// client with its real daemon (libraries planted before it starts), a log
// of the service's reports, and a recorder of what the desktop was asked to
// open. Include after the other test headers; links nimb_daemon and curl.
#pragma once

#include "account-test-support.h"
#include "api-test-support.h"
#include "client-test-support.h"
#include "daemon-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-browser-manager.h"
#include "repo-service.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/repo-requests.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>
#include <memory>
#include <utility>

const int kAnswerLimitMs = 60000;
const QString kAlice = "alice@example.com";
const QString kBob = "bob@example.com";

// Writes `data` to the file at `path`, making its folders.
inline void writeLocalFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

// `count` events of Alice creating files in her library "r" ("lib") for
// the server's activity feed, newest first, one minute apart, the first at
// `newest` seconds; each file names its place after `tag`.
inline QJsonArray activityEvents(int count, qint64 newest, const QString &tag)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{
            {"author_email", kAlice},
            {"author_name", "Alice"},
            {"repo_id", "r"},
            {"repo_name", "lib"},
            {"op_type", "create"},
            {"obj_type", "file"},
            {"path", QString("/%1%2.txt").arg(tag).arg(i)},
            {"name", QString("%1%2.txt").arg(tag).arg(i)},
            {"time",
             QDateTime::fromSecsSinceEpoch(newest - 60 * i, Qt::UTC).toString(Qt::ISODate)}});
    return out;
}

// The test server with Alice and Bob, and a client whose daemon runs with
// the libraries planted for it; Alice is the current account.
struct LibraryFixture {
    RestTestServer server;
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    std::unique_ptr<TestApplet> applet;
    Account alice, bob;

    bool makeUsers()
    {
        if (server.port <= 0)
            return false;
        for (const auto &[email, name] : {std::pair{kAlice, "Alice"}, std::pair{kBob, "Bob"}}) {
            server.control("POST", "/accounts", compact({{"email", email}, {"name", name}}));
            Account a(server.url("/"), email, server.newToken(email));
            a.accountInfo.name = name;
            (email == kAlice ? alice : bob) = a;
        }
        return !alice.token.isEmpty() && !bob.token.isEmpty();
    }
    // A library of `owner` on the server (encrypted with `password` when
    // given); its id.
    QString makeLibrary(const QString &owner, const QString &name,
                        const QString &password = QString())
    {
        QJsonObject body{{"owner", owner}, {"name", name}};
        if (!password.isEmpty())
            body["password"] = password;
        return server.controlObject("POST", "/repos", compact(body)).value("repo_id").toString();
    }
    // Files of a plain library: path parts -> content.
    void commitTree(const QString &repo_id, const QList<std::pair<QStringList, QString>> &files)
    {
        QJsonArray entries;
        for (const auto &[path, content] : files)
            entries.append(
                QJsonObject{{"path", QJsonArray::fromStringList(path)}, {"content", content}});
        server.control("POST", "/repos/" + repo_id + "/commit-tree",
                       compact({{"entries", entries}}));
    }
    // The server's file id of `path` in the library's head.
    QString fileId(const QString &repo_id, const QString &path)
    {
        return server.controlObject("GET", "/repos/" + repo_id + "/tree")
            .value("files")
            .toObject()
            .value(path)
            .toObject()
            .value("id")
            .toString();
    }
    // Folders ready, the libraries planted, the daemon answering; no account
    // is made current. `before_start` runs with the folders ready, before
    // the application starts.
    bool startClient(const std::vector<PlantedLibrary> &libraries = {},
                     const std::function<void()> &before_start = {})
    {
        if (alice.token.isEmpty() && !makeUsers())
            return false;
        applet = std::make_unique<TestApplet>(&boxes);
        (*applet)->configurator()->checkInit();
        if (!libraries.empty() &&
            plantLibraries((*applet)->configurator(), libraries).size() != int(libraries.size()))
            return false;
        if (before_start)
            before_start();
        QSignalSpy started((*applet)->daemonManager(), &DaemonManager::daemonStarted);
        (*applet)->start();
        return started.wait(kAnswerLimitMs) && (*applet)->rpcClient()->isConnected();
    }
    // startClient, then Bob known and Alice current.
    bool start(const std::vector<PlantedLibrary> &libraries = {},
               const std::function<void()> &before_start = {})
    {
        if (!startClient(libraries, before_start))
            return false;
        manager()->setCurrentAccount(bob);
        manager()->setCurrentAccount(alice);
        return true;
    }
    // Waits until the main window's own list load is over and a request of
    // the test's own was answered (so every request sent before it reached
    // the server), then clears the server's faults, counters and log.
    bool settle()
    {
        if (!mainWindowLibrariesLoaded(kAnswerLimitMs))
            return false;
        ListReposRequest request(alice);
        if (!runRequest(&request).ok)
            return false;
        server.reset();
        return true;
    }
    // A library planted for `email` on this server.
    PlantedLibrary planted(const QString &id, const QString &name, const QString &email,
                           const QString &host = "127.0.0.1")
    {
        return PlantedLibrary{id, name, server.url("/", host).toString(), email, QString()};
    }
    AccountManager *manager() { return (*applet)->accountManager(); }
    NimbrelRpcClient *rpc() { return (*applet)->rpcClient().get(); }
    Configurator *cfg() { return (*applet)->configurator(); }
    QString accountsDb() { return QDir(cfg()->nimbrelDir()).filePath("accounts.db"); }
    QString worktree(const QString &name) { return QDir(cfg()->worktreeDir()).filePath(name); }
    int endpointCount(const QString &name)
    {
        return server.counters().value("endpoints").toObject().value(name).toInt();
    }
};

// The repository list service's reports, in order: "ok <ids>" (sorted, a
// sub-folder library as id<parent id:parent path>) or "failed <status>".
class RefreshLog : public QObject
{
public:
    RefreshLog()
    {
        connect(
            RepoService::instance(), &RepoService::refreshSuccess, this,
            [this](const std::vector<ServerRepo> &repos) {
                QStringList ids;
                for (const ServerRepo &r : repos)
                    ids << (r.isSubfolder()
                                ? QString("%1<%2:%3>").arg(r.id, r.parent_repo_id, r.parent_path)
                                : r.id);
                ids.sort();
                reports << "ok " + ids.join(',');
            });
        connect(RepoService::instance(), &RepoService::refreshFailed, this,
                [this](const ApiError &e) {
                    reports << "failed " + QString::number(e.httpErrorCode());
                });
    }
    // Runs a refresh and waits for its report.
    bool refreshAndWait(bool force = false)
    {
        const qsizetype before = reports.size();
        RepoService::instance()->refresh(force);
        return waitUntil([&] { return reports.size() > before; }, kAnswerLimitMs);
    }
    QStringList reports;
};

// The open cloud file browser windows as "<library id> <folder>", oldest
// first.
inline QStringList browserWindows()
{
    QStringList out;
    for (FileBrowserDialog *dialog : FileBrowserManager::getInstance()->dialogs())
        out << dialog->repo().id + " " + dialog->currentPath();
    return out;
}

// Drops local files on the window's page stack, as a file manager would;
// whether the window took the drag and the drop.
inline std::pair<bool, bool> dropOnBrowser(FileBrowserDialog *w, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = w->pageStack()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->pageStack(), &enter);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->pageStack(), &dropped);
    return {enter.isAccepted(), dropped.isAccepted()};
}

// Closes every cloud file browser window and lets it go.
inline void closeBrowserWindows()
{
    FileBrowserManager::getInstance()->closeAllDialogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the desktop was asked to open (QDesktopServices' "file" handler)
// while it lives: local paths, in order.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList paths;

public Q_SLOTS:
    void open(const QUrl &url) { paths << url.toLocalFile(); }
};
