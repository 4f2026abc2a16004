// From a new library on the server to files in a folder: the client creates
// a plain, a server-encrypted and two client-encrypted libraries (their
// values made by the real daemon) on the test server, files are committed
// into them there, and the download information of each goes to the daemon,
// which downloads them into the worktree.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "configurator.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/repo-requests.h"

#include <QSignalSpy>
#include <QUuid>

#include <functional>
#include <memory>

namespace
{

const int kAnswerLimitMs = 60000;
// Bounds a clone of a few small files; only a broken run reaches it.
const int kCloneLimitMs = 180000;
const QString kAlice = "alice@example.com";
const QString kPassword = "secret pw";

// Sends a request whose success carries a RepoDownloadInfo and waits for it.
template <typename Request>
bool fetchInfo(Request *request, RepoDownloadInfo *info, ApiError *error)
{
    int reports = 0;
    bool ok = false;
    QObject::connect(request, &Request::success, request, [&](const RepoDownloadInfo &i) {
        ++reports;
        ok = true;
        *info = i;
    });
    QObject::connect(request, &NimbrelApiRequest::failed, request, [&](const ApiError &e) {
        ++reports;
        *error = e;
    });
    request->send();
    static_cast<void>(QTest::qWaitFor([&reports] { return reports > 0; }, kAnswerLimitMs));
    return ok;
}

// The state of the daemon's clone task of `repo_id` ("" while it has none).
QString cloneState(NimbrelRpcClient *rpc, const QString &repo_id, QString *error)
{
    std::vector<CloneTask> tasks;
    rpc->getCloneTasks(&tasks);
    for (CloneTask &task : tasks) {
        if (task.repo_id == repo_id) {
            task.translateStateInfo();
            *error = task.error_str;
            return task.state;
        }
    }
    return QString();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class RepoSyncTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void createdLibrariesArriveInFolders();
};

void RepoSyncTest::createdLibrariesArriveInFolders()
{
    RestTestServer server;
    QVERIFY(server.port > 0);
    server.control("POST", "/accounts", compact({{"email", kAlice}, {"name", "Alice"}}));
    const QString token = server.newToken(kAlice);
    Account account(server.url("/"), kAlice, token);
    account.accountInfo.name = "Alice";

    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QVERIFY(applet.startWithDaemon(kAnswerLimitMs));
    QVERIFY(applet->rpcClient()->isConnected());

    // Each kind of library: how the request is made, and its password.
    struct Kind {
        QString name;
        QString password;
        std::function<CreateRepoRequest *()> make;
    };
    auto clientMade = [&](const QString &name, int version, const QString &algo,
                          const QString &params) {
        return [&, name, version, algo, params]() -> CreateRepoRequest * {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            QString magic, pwd_hash, random_key, salt;
            if (applet->rpcClient()->generateMagicAndRandomKey(version, id, kPassword, algo, params,
                                                               &magic, &pwd_hash, &random_key,
                                                               &salt) < 0)
                return nullptr;
            if (version >= 3)
                return new CreateRepoRequest(account, name, "", version, id, magic, random_key,
                                             salt, algo, params, pwd_hash);
            return new CreateRepoRequest(account, name, "", version, id, magic, random_key, algo,
                                         params, pwd_hash);
        };
    };
    const QList<Kind> kinds = {
        {"plain", QString(),
         [&] { return new CreateRepoRequest(account, "plain", "no password", QString()); }},
        {"server-encrypted", kPassword,
         [&] { return new CreateRepoRequest(account, "server-encrypted", "", kPassword); }},
        {"client-v2", kPassword, clientMade("client-v2", 2, "", "")},
        {"client-v4", kPassword, clientMade("client-v4", 4, "pbkdf2_sha256", "1000")},
    };

    for (const Kind &kind : kinds) {
        std::unique_ptr<CreateRepoRequest> create(kind.make());
        QVERIFY2(create, qPrintable(kind.name));
        RepoDownloadInfo created;
        ApiError error;
        QVERIFY2(fetchInfo(create.get(), &created, &error),
                 qPrintable(kind.name + ": " + QString::number(error.httpErrorCode())));
        QCOMPARE(created.encrypted, !kind.password.isNull());

        // Files committed on the server, then the download information.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("sub"));
        QFile a(folder.filePath("a.txt")), b(folder.filePath("sub/b.txt"));
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.write(kind.name.toUtf8());
        b.write(QByteArray(200000, 'b'));
        a.close();
        b.close();
        QJsonObject commit{{"folder", folder.path()}};
        if (!kind.password.isNull())
            commit.insert("password", kind.password);
        server.control("POST", "/repos/" + created.repo_id + "/commit-folder", compact(commit));

        RepoDownloadInfo info;
        DownloadRepoRequest download(account, created.repo_id, false);
        QVERIFY2(fetchInfo(&download, &info, &error), qPrintable(kind.name));
        QCOMPARE(info.repo_id, created.repo_id);
        QCOMPARE(info.encrypted, created.encrypted);
        QCOMPARE(info.enc_version, created.enc_version);

        // The daemon makes the library's folder, named after it, in the
        // worktree.
        const QString parent = applet->configurator()->worktreeDir();
        const QString worktree = QDir(parent).filePath(kind.name);
        QString rpc_error;
        QCOMPARE(applet->rpcClient()->downloadRepo(info.repo_id, info.repo_version, info.repo_name,
                                                   parent, info.token, kind.password, info.magic,
                                                   info.email, info.random_key, info.enc_version,
                                                   info.more_info, &rpc_error),
                 0);
        QString state, task_error;
        QTRY_VERIFY_WITH_TIMEOUT(
            (state = cloneState(applet->rpcClient().get(), info.repo_id, &task_error)) == "done" ||
                state == "error",
            kCloneLimitMs);
        QVERIFY2(state == "done", qPrintable(kind.name + ": " + task_error));
        QCOMPARE(readFile(worktree + "/a.txt"), kind.name.toUtf8());
        QCOMPARE(readFile(worktree + "/sub/b.txt"), QByteArray(200000, 'b'));

        QString server_url;
        applet->rpcClient()->getRepoProperty(info.repo_id, "server-url", &server_url);
        QCOMPARE(QUrl(server_url).port(), server.port);
    }
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(RepoSyncTest)
#include "test_repo_sync.moc"
