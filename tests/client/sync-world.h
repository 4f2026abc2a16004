// The whole client with its daemon and the test server with one account,
// for the client tests that need libraries synced from the server: cloning a
// library of the server into the worktree, nudging the daemon, the tray
// messages handed to the tray icon's hook, and file sync errors made on
// purpose.
#pragma once

#include "client-test-support.h"

#include "configurator.h"
#include "rest-test-server.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"
#include "rpc/sync-error.h"
#include "views/tray-icon.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Bounds that only end a broken run.
inline const int kLimitMs = 120000;

inline const char kEmail[] = "a@example.com";

inline QString shown(const QString &s)
{
    return s.isNull() ? QString("<null>") : s;
}

// One tray message as a line of text.
inline QString describe(const TrayMessage &m)
{
    return QString("message: %1 | %2 | %3 | %4 | %5 | %6")
        .arg(m.title, m.message, shown(m.repo_id), shown(m.commit_id), shown(m.previous_commit_id),
             m.is_sync_error ? "error" : "-");
}

template <typename Fn> bool waitFor(Fn done, const std::function<void()> &nudge = {})
{
    return waitUntil(done, kLimitMs, nudge);
}

// The files of a folder (names and contents), sorted by name.
inline QStringList folderFiles(const QString &dir)
{
    QStringList out;
    const QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        out << name + "=" + QString::fromUtf8(TestHome::readFile(QDir(dir).filePath(name)));
    return out;
}

// The file names of the server's head of a library, sorted.
inline QStringList serverFiles(RestTestServer &server, const QString &repo_id)
{
    QStringList names =
        server.controlObject("GET", "/repos/" + repo_id + "/tree").value("files").toObject().keys();
    names.sort();
    return names;
}

inline void writeAt(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A library of the test server synced to this computer.
struct Library {
    QString id;
    QString head; // the server's head when it was cloned
    QString folder;
};

// The whole client with its daemon, and the test server with an account,
// for one test case. Tray messages are collected in `messages`.
class SyncWorld
{
public:
    SyncWorld() : home(kPreconfigure), applet(&boxes)
    {
        applet->trayIcon()->setMessageHook([this](const TrayMessage &m) { messages << m; });
        server.controlObject("POST", "/accounts",
                             json({{"email", kEmail}, {"password", "secret"}}));
    }

    // Starts the client and waits until its poller runs.
    bool start()
    {
        QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
        applet->start();
        return started.wait(kLimitMs) && boxes.texts.isEmpty();
    }

    std::shared_ptr<NimbrelRpcClient> rpc() { return applet->rpcClient(); }
    QString worktree() { return applet->configurator()->worktreeDir(); }
    QString dataDir() { return applet->configurator()->nimbrelDir(); }

    // A library `name` on the server holding `files` (name -> content);
    // its values (repo_id, token, head_commit_id, ...).
    QJsonObject createLibrary(const QString &name, const QMap<QString, QString> &files)
    {
        QJsonObject info =
            server.controlObject("POST", "/repos", json({{"owner", kEmail}, {"name", name}}));
        QDir().mkpath(home.path("seed-" + name));
        for (auto it = files.begin(); it != files.end(); ++it)
            home.writeFile("seed-" + name + "/" + it.key(), it.value().toUtf8());
        info.insert("head_commit_id", commitSeed(name, info.value("repo_id").toString()));
        return info;
    }

    // Commits on the server the seed folder of the library `name` made by
    // createLibrary, with what was written into it since; the commit id.
    QString commitSeed(const QString &name, const QString &repo_id)
    {
        return server
            .controlObject("POST", "/repos/" + repo_id + "/commit-folder",
                           json({{"folder", home.path("seed-" + name)}, {"email", kEmail}}))
            .value("commit_id")
            .toString();
    }

    // Asks the daemon to clone the library into <worktree>/<name>; false
    // (clone_failure says why) when it refused. A read-only clone gets a
    // token for reading only.
    bool startClone(const QJsonObject &info, const QString &name, bool read_only = false)
    {
        const QString id = info.value("repo_id").toString();
        QString token = info.value("token").toString();
        QJsonObject more{{"server_url", server.url("").toString()}};
        if (read_only) {
            token = server
                        .controlObject("POST", "/repos/" + id + "/tokens",
                                       json({{"email", kEmail}, {"permission", "r"}}))
                        .value("token")
                        .toString();
            more.insert("is_readonly", 1);
        }
        const QString folder = worktree() + "/" + name;
        QString error;
        // Refused without an error until the daemon's start-up job is done.
        const bool taken = waitFor([&] {
            error.clear();
            // A plain library: no password, magic or key (null, not empty).
            return rpc()->cloneRepo(id, info.value("version").toInt(), name, folder, token,
                                    QString(), QString(), kEmail, QString(), 0,
                                    QString::fromUtf8(json(more)), &error) == 0 ||
                   !error.isEmpty();
        });
        if (!taken || !error.isEmpty()) {
            clone_failure = "clone refused: " + error;
            return false;
        }
        return true;
    }

    // Clones the library into <worktree>/<name> and waits until that is
    // done; the folder, or "" when the clone failed.
    QString clone(const QJsonObject &info, const QString &name, bool read_only = false)
    {
        if (!startClone(info, name, read_only))
            return QString();
        const QString id = info.value("repo_id").toString();
        QString state;
        waitFor([&] {
            std::vector<CloneTask> tasks;
            rpc()->getCloneTasks(&tasks);
            for (const CloneTask &t : tasks) {
                if (t.repo_id == id) {
                    state = t.state;
                    clone_failure = "clone " + t.state + ": " + t.error_str;
                }
            }
            return state == "done" || state == "error";
        });
        return state == "done" ? worktree() + "/" + name : QString();
    }

    // The library `name` holding `files` on the server, cloned into
    // <worktree>/<name> once its folder holds them; an empty folder when that
    // failed (clone_failure says why).
    Library addLibrary(const QString &name, const QMap<QString, QString> &files,
                       bool read_only = false)
    {
        const QJsonObject info = createLibrary(name, files);
        Library library{info.value("repo_id").toString(), info.value("head_commit_id").toString(),
                        clone(info, name, read_only)};
        QStringList want;
        for (auto it = files.begin(); it != files.end(); ++it)
            want << it.key() + "=" + it.value();
        if (!library.folder.isEmpty() &&
            !waitFor([&] { return folderFiles(library.folder) == want; })) {
            clone_failure = "the files never arrived in " + library.folder;
            library.folder.clear();
        }
        return library;
    }

    // Asks the daemon to sync `repo_id` now.
    std::function<void()> nudge(const QString &repo_id)
    {
        return [this, repo_id] { rpc()->syncRepoImmediately(repo_id); };
    }

    QStringList described()
    {
        QStringList out;
        for (const TrayMessage &m : messages)
            out << describe(m);
        return out;
    }

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet;
    RestTestServer server;
    QList<TrayMessage> messages;
    // How the last clone that failed ended.
    QString clone_failure;
};

// The newest error id the daemon lists; 0 when none.
inline int newestErrorId(SyncWorld &world)
{
    std::vector<SyncError> errors;
    world.rpc()->getSyncErrors(&errors, 0, 1);
    return errors.empty() ? 0 : errors.front().id;
}

// Makes the daemon record one file sync error of `path`: the server refuses
// one upload of the edited file with "File <path> is locked", and the retry
// after it goes through, so that nothing more is recorded. True once both
// happened.
inline bool refuseOneUpload(SyncWorld &world, const Library &library, const QString &path,
                            const QByteArray &content)
{
    world.server.fault(json({{"endpoint", "update-branch"},
                             {"repo_id", library.id},
                             {"status", 403},
                             {"body", QString("File %1 is locked").arg(path)},
                             {"times", 1}}));
    const int before = newestErrorId(world);
    QFile file(QDir(library.folder).filePath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        return false;
    file.close();
    return waitFor(
        [&] {
            return newestErrorId(world) != before &&
                   world.server.control("POST", "/repos/" + library.id + "/read-file",
                                        json({{"path", path}})) == content;
        },
        world.nudge(library.id));
}
