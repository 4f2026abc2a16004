// The library requests against the test server: each request's verb, path,
// parameters and token as the server received them and what it made of the
// reply, the three forms of a new library, forced replies for the members a
// request needs and for bodies that are no JSON, and the batches of sync
// tokens (their order, a failing batch, and tokens a batch did not ask for).
#include "api-test-support.h"
#include "rest-test-server.h"

#include "server-api/repo-requests.h"
#include "server-api/repo-tokens-request.h"

#include <QJsonArray>
#include <QUuid>

#include <functional>
#include <memory>

namespace
{

// The user whose token signs the requests under test. initTestCase registers this address on the
// server, and the expected owners and e-mail fields are built from it.
const QString kAlice = "alice@example.com";

using Outcome = RequestOutcome;

// Text that is no JSON object gives an empty object, so a bad reply shows up as a failed
// comparison in the calling test.
QJsonObject jsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

// One server and its three starting libraries serve the whole run; their ids are taken once in
// initTestCase and used after each reset, so a reset has to leave those libraries in place. Slots
// run in declaration order: listAndGet, which expects exactly two libraries for Alice, comes
// before the tests that create more.
class RepoRequestsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt calls this before each test function and again before each data row, so request counts
    // and forced replies start afresh per row.
    void init();

    void listAndGet();
    void downloadInfo();
    void createForms_data();
    void createForms();
    void subLibrary();
    void defaultLibrary();
    void unusableReplies_data();
    void unusableReplies();
    void tokenBatchesInOrder();
    void failingBatchEndsTheRequest();
    void tokensOnlyForAskedIds();
    void tokensWithoutIdsOrBatchSize();

private:
    // Forces the next answer of `endpoint`.
    void forceBody(const QString &endpoint, const QByteArray &body, int status = 200);
    // The request log since init, as endpoint, method and path.
    QStringList requestLines();
    QStringList repoTokenBatches();
    QString newLibrary(const QString &owner, const QString &name);

    // Owned by the test object: made in initTestCase, deleted in cleanupTestCase.
    RestTestServer *server_ = nullptr;
    Account account_;
    // Alice owns mine_, may read Bob's shared_, and has no access to Carol's foreign_, whose
    // requests are refused with 404.
    QString mine_;
    QString shared_;
    QString foreign_;
};

void RepoRequestsTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts",
                     compact({{"email", kAlice}, {"name", "Alice"}, {"password", "pw"}}));
    const QString token = server_->newToken(kAlice);
    QVERIFY(!token.isEmpty());
    account_ = Account(server_->url("/"), kAlice, token);
    // Set by hand, as no account request runs here. downloadInfo expects this name, not the
    // address, as `username` in more_info.
    account_.accountInfo.name = "Alice";
    mine_ = newLibrary(kAlice, "mine");
    shared_ = newLibrary("bob@example.com", "bobs");
    foreign_ = newLibrary("carol@example.com", "carols");
    // Permission "r" is what makes this library read-only and of type "srepo" in listAndGet.
    server_->control("POST", "/repos/" + shared_ + "/share",
                     compact({{"email", kAlice}, {"permission", "r"}}));
}

void RepoRequestsTest::cleanupTestCase()
{
    delete server_;
}

void RepoRequestsTest::init()
{
    server_->reset();
}

// Creates the library through the server's control interface, not through a request under test. A
// reply without `repo_id` gives an empty string.
QString RepoRequestsTest::newLibrary(const QString &owner, const QString &name)
{
    return server_->controlObject("POST", "/repos", compact({{"owner", owner}, {"name", name}}))
        .value("repo_id")
        .toString();
}

// The fault is used up by one request (`times` 1), so a later request to the same endpoint gets
// the server's real answer. The body passes through a QString and therefore has to be text, though
// it need not be valid JSON.
void RepoRequestsTest::forceBody(const QString &endpoint, const QByteArray &body, int status)
{
    server_->fault(compact(
        {{"endpoint", endpoint}, {"status", status}, {"body", QString(body)}, {"times", 1}}));
}

// Gives lines such as "repos-list GET /api2/repos/". The query is not part of them, so tests of
// parameters read the log themselves. A request with a missing or different token gets a suffix,
// which breaks an exact comparison and can also be filtered for.
QStringList RepoRequestsTest::requestLines()
{
    QStringList lines;
    for (const QJsonValue &v : server_->requests()) {
        const QJsonObject r = v.toObject();
        lines << r.value("endpoint").toString() + " " + r.value("method").toString() + " " +
                     r.value("path").toString();
        // Every library request carries the account's token.
        if (r.value("headers").toObject().value("Authorization").toString() !=
            "Token " + account_.token)
            lines.last() += " (no token)";
    }
    return lines;
}

// One entry per token request, in log order, holding its ids as sent: comma-separated in the
// `repos` query parameter. This shows both how the ids were split and in which sequence the
// batches went out.
QStringList RepoRequestsTest::repoTokenBatches()
{
    QStringList batches;
    for (const QJsonValue &v : server_->requests()) {
        if (v.toObject().value("endpoint").toString() == "repo-tokens")
            batches << v.toObject().value("query").toObject().value("repos").toString();
    }
    return batches;
}

void RepoRequestsTest::listAndGet()
{
    std::vector<ServerRepo> repos;
    ListReposRequest list(account_);
    QVERIFY(runRequest(&list, [&](const std::vector<ServerRepo> &r) { repos = r; }).ok);
    // Checked before the list is indexed: a failed QCOMPARE leaves the function, so repos[1] is
    // never read from a shorter list.
    QCOMPARE(repos.size(), size_t(2));
    // The order of the server's list is not relied on; the id decides which entry is which.
    const ServerRepo &own = repos[0].id == mine_ ? repos[0] : repos[1];
    const ServerRepo &theirs = repos[0].id == mine_ ? repos[1] : repos[0];
    QCOMPARE(own.name + " " + own.type + " " + own.permission + " " + own.owner,
             "mine repo rw " + kAlice);
    // No display name was given for Bob, and the expected owner_name is the part of his address
    // before the @.
    QCOMPARE(theirs.id + " " + theirs.type + " " + theirs.owner + " " + theirs.owner_name,
             shared_ + " srepo bob@example.com bob");
    QVERIFY(theirs.readonly);
    QVERIFY(!own.readonly && !own.encrypted && !own.is_virtual);
    QCOMPARE(own.head_commit_id.size(), 40);

    ServerRepo one;
    GetRepoRequest get(account_, mine_);
    QCOMPARE(get.repoId(), mine_);
    QVERIFY(runRequest(&get, [&](const ServerRepo &r) { one = r; }).ok);
    // Fetching the library by id must agree with its list entry, down to the head commit.
    QCOMPARE(one.id + " " + one.name + " " + one.head_commit_id,
             mine_ + " mine " + own.head_commit_id);

    GetRepoRequest get_foreign(account_, foreign_);
    const Outcome refused = runRequest(&get_foreign);
    QCOMPARE(refused.error.httpErrorCode(), 404);

    // Group libraries come only from a server that has groups.
    forceBody("repos-list", R"([{"type": "grepo", "id": "g1", "owner": "Team", "groupid": 4,
        "share_from": "dan@example.com", "share_from_name": "Dan", "permission": "r"}])");
    ListReposRequest groups(account_);
    QVERIFY(runRequest(&groups, [&](const std::vector<ServerRepo> &r) { repos = r; }).ok);
    QCOMPARE(repos.size(), size_t(1));
    // For a group library the members change places: the reply's `owner` "Team" becomes
    // group_name, while owner and owner_name come from `share_from` and `share_from_name`.
    QCOMPARE(repos[0].group_name + " " + QString::number(repos[0].group_id) + " " + repos[0].owner +
                 " " + repos[0].owner_name,
             QString("Team 4 dan@example.com Dan"));

    // Valid JSON of the wrong shape, an object where a list is expected, counts as success with no
    // libraries. Only text that cannot be parsed fails, as unusableReplies shows.
    forceBody("repos-list", R"({"repos": []})");
    ListReposRequest object(account_);
    // Filled with three blank entries first, so the empty result must come from the callback and
    // not from a vector that was empty already.
    repos.resize(3);
    QVERIFY(runRequest(&object, [&](const std::vector<ServerRepo> &r) { repos = r; }).ok);
    QVERIFY(repos.empty());

    // Forced replies are logged like real ones, hence three list requests here.
    QCOMPARE(requestLines(),
             QStringList({"repos-list GET /api2/repos/", "repo-get GET /api2/repos/" + mine_ + "/",
                          "repo-get GET /api2/repos/" + foreign_ + "/",
                          "repos-list GET /api2/repos/", "repos-list GET /api2/repos/"}));
}

void RepoRequestsTest::downloadInfo()
{
    RepoDownloadInfo info;
    // The last argument asks for a read-only download. It must come back in two places:
    // info.readonly and `is_readonly` 1 inside more_info.
    DownloadRepoRequest request(account_, mine_, true);
    QVERIFY(request.readOnly());
    QCOMPARE(request.account().username, kAlice);
    QVERIFY(runRequest(&request, [&](const RepoDownloadInfo &i) { info = i; }).ok);
    QCOMPARE(info.repo_id + " " + info.repo_name + " " + info.email, mine_ + " mine " + kAlice);
    QCOMPARE(info.token.size(), 40);
    QVERIFY(info.readonly && !info.encrypted);
    // Version 1 goes with an unencrypted library; createForms likewise treats only versions above
    // 1 as encrypted.
    QCOMPARE(info.enc_version, 1);
    QCOMPARE(info.repo_version, 1);
    // more_info is JSON held in a string. Comparing the parsed object ignores key order but still
    // fails on a missing or additional member.
    const QJsonObject more = jsonObject(info.more_info);
    QCOMPARE(more, QJsonObject({{"is_readonly", 1},
                                {"server_url", server_->url("/").toString()},
                                {"repo_salt", ""},
                                {"username", "Alice"}}));

    DownloadRepoRequest refused(account_, foreign_, false);
    QCOMPARE(runRequest(&refused).error.httpErrorCode(), 404);
    QCOMPARE(requestLines(),
             QStringList({"download-info GET /api2/repos/" + mine_ + "/download-info/",
                          "download-info GET /api2/repos/" + foreign_ + "/download-info/"}));
}

using Maker = std::function<CreateRepoRequest *(const Account &)>;
// Lets the std::function travel in a test data column. The rows hold makers instead of finished
// requests because constructing a request can itself write a log line, which createForms has to
// catch.
Q_DECLARE_METATYPE(Maker)

void RepoRequestsTest::createForms_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QJsonObject>("form");
    QTest::addColumn<bool>("logged");
    // The version expected in the reply, not the one sent. 0 marks a row the server refuses with
    // HTTP 400.
    QTest::addColumn<int>("enc_version");
    // Each row makes a library of its own id.
    const QString id = "6f0e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    const QString id2 = "6f0e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5c";
    const QString id3 = "6f0e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5d";
    // Filler text; the test checks that it arrives unchanged in the right form field. The hash row
    // passes `magic` as the password hash and leaves the magic argument empty.
    const QString magic = QString(64, 'a'), key = QString(96, 'b'), salt = QString(64, 'c');
    // A null QString means no password, so the form has no `passwd` field. The next row passes "",
    // which is empty but not null, and there the field is sent.
    QTest::newRow("plain") << Maker([](const Account &a) {
        return new CreateRepoRequest(a, "lib", "my lib", QString());
    }) << QJsonObject({{"name", "lib"}, {"desc", "my lib"}})
                           << false << 1;
    // The client logs an encrypted library because a password was given, yet the server makes a
    // plain one of version 1 from the empty password.
    QTest::newRow("server-encrypted, empty password")
        << Maker([](const Account &a) { return new CreateRepoRequest(a, "lib", "", ""); })
        << QJsonObject({{"name", "lib"}, {"desc", ""}, {"passwd", ""}}) << true << 1;
    QTest::newRow("server-encrypted")
        << Maker([](const Account &a) { return new CreateRepoRequest(a, "lib", "", "pw"); })
        << QJsonObject({{"name", "lib"}, {"desc", ""}, {"passwd", "pw"}}) << true << 2;
    QTest::newRow("client-encrypted, empty hash fields left out")
        << Maker([=](const Account &a) {
               // This form takes no salt, so `salt` is absent, and the three empty hash values are
               // dropped. The lambda captures by value because it runs after this function has
               // returned and its locals are gone.
               return new CreateRepoRequest(a, "lib", "d", 2, id, magic, key, "", "", "");
           })
        << QJsonObject({{"name", "lib"},
                        {"desc", "d"},
                        {"enc_version", "2"},
                        {"repo_id", id},
                        {"magic", magic},
                        {"random_key", key}})
        << false << 2;
    QTest::newRow("client-encrypted with salt and hash")
        << Maker([=](const Account &a) {
               // An empty magic is still sent, unlike empty hash fields, which are left out in the
               // row above.
               return new CreateRepoRequest(a, "lib", "d", 4, id2, "", key, salt, "pbkdf2_sha256",
                                            "1000", magic);
           })
        << QJsonObject({{"name", "lib"},
                        {"desc", "d"},
                        {"enc_version", "4"},
                        {"repo_id", id2},
                        {"magic", ""},
                        {"random_key", key},
                        {"salt", salt},
                        {"pwd_hash_algo", "pbkdf2_sha256"},
                        {"pwd_hash_params", "1000"},
                        {"pwd_hash", magic}})
        << false << 4;
    // The server refuses a library of version 4 without salt; what counts
    // here is that the salt is sent.
    QTest::newRow("empty salt still sent") << Maker([=](const Account &a) {
        return new CreateRepoRequest(a, "lib", "d", 4, id3, magic, key, "", "", "", "");
    })
                                           << QJsonObject({{"name", "lib"},
                                                           {"desc", "d"},
                                                           {"enc_version", "4"},
                                                           {"repo_id", id3},
                                                           {"magic", magic},
                                                           {"random_key", key},
                                                           {"salt", ""}})
                                           << false << 0;
}

void RepoRequestsTest::createForms()
{
    QFETCH(Maker, make);
    QFETCH(QJsonObject, form);
    QFETCH(bool, logged);
    QFETCH(int, enc_version);
    // Must exist before the maker runs: the "Encrypted repo" line is counted right after
    // construction, before anything is sent.
    MessageLog log;
    std::unique_ptr<CreateRepoRequest> request(make(account_));
    QCOMPARE(log.count("Encrypted repo"), logged ? 1 : 0);
    QCOMPARE(request->account().username, kAlice);
    RepoDownloadInfo info;
    const Outcome out = runRequest(request.get(), [&](const RepoDownloadInfo &i) { info = i; });

    const QJsonArray log_entries = server_->requests();
    QCOMPARE(log_entries.size(), 1);
    const QJsonObject sent = log_entries[0].toObject();
    QCOMPARE(sent.value("method").toString() + " " + sent.value("path").toString(),
             QString("POST /api2/repos/"));
    // The whole form is compared, so a field that should have been left out fails the row just as
    // a missing one does.
    QCOMPARE(sent.value("form").toObject(), form);
    // For the refused row the form was all there was to check; no library exists to look up.
    if (enc_version == 0) {
        QCOMPARE(out.error.httpErrorCode(), 400);
        return;
    }
    QVERIFY(out.ok);
    QCOMPARE(info.repo_name, QString("lib"));
    QCOMPARE(info.encrypted, enc_version > 1);
    QCOMPARE(info.enc_version, enc_version);
    QVERIFY(!info.readonly);
    // The default -1 tells a missing member from a real 0.
    QCOMPARE(jsonObject(info.more_info).value("is_readonly").toInt(-1), 0);
    // With client-side encryption the client chooses the id and the server has to keep it. In the
    // other rows the id is the server's own, so there is nothing to compare.
    if (form.contains("repo_id"))
        QCOMPARE(info.repo_id, form.value("repo_id").toString());
    // The new library is the user's.
    server_->control("DELETE", "/requests");
    ListReposRequest list(account_);
    bool listed = false;
    // The outcome is not checked here: a failed list never calls the lambda and leaves `listed`
    // false, which fails the check below.
    runRequest(&list, [&](const std::vector<ServerRepo> &repos) {
        for (const ServerRepo &r : repos)
            listed = listed || (r.id == info.repo_id && r.encrypted == (enc_version > 1));
    });
    QVERIFY(listed);
}

void RepoRequestsTest::subLibrary()
{
    QTemporaryDir folder;
    // The parent library needs a real /docs folder before a sub-library can be made from it. It is
    // built on disk and then committed into mine_ by the server.
    QVERIFY(QDir(folder.path()).mkpath("docs"));
    QFile file(folder.filePath("docs/a.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("alpha");
    // Closing flushes the file, so the server reads "alpha" and not an empty file when it commits
    // the folder.
    file.close();
    server_->control("POST", "/repos/" + mine_ + "/commit-folder",
                     compact({{"folder", folder.path()}}));

    QString first, second;
    // As with new libraries, a null password leaves the parameter out, while "" below sends it
    // empty.
    CreateSubrepoRequest plain(account_, "Docs", mine_, "/docs", QString());
    QVERIFY(runRequest(&plain, [&](const QString &id) { first = id; }).ok);
    CreateSubrepoRequest with_password(account_, "Docs", mine_, "/docs", "");
    QVERIFY(runRequest(&with_password, [&](const QString &id) { second = id; }).ok);
    QCOMPARE(first.size(), 36);
    // Asking twice for the same folder yields the same library, even though the second request
    // carries a password parameter.
    QCOMPARE(second, first);
    const QJsonArray sent = server_->requests();
    QCOMPARE(sent[0].toObject().value("path").toString(),
             "/api2/repos/" + mine_ + "/dir/sub_repo/");
    QCOMPARE(sent[0].toObject().value("query").toObject(),
             QJsonObject({{"p", "/docs"}, {"name", "Docs"}}));
    QCOMPARE(sent[1].toObject().value("query").toObject(),
             QJsonObject({{"p", "/docs"}, {"name", "Docs"}, {"password", ""}}));
    // The folder becomes the root of the sub-library: the file is listed as a.txt, not docs/a.txt.
    QCOMPARE(
        server_->controlObject("GET", "/repos/" + first + "/tree").value("files").toObject().keys(),
        QStringList{"a.txt"});

    // The library password travels in the query; the client's log lines
    // about a failed request name the address without it.
    MessageLog log;
    forceBody("sub-repo", "{}", 500);
    CreateSubrepoRequest refused(account_, "Docs", mine_, "/docs", "s3cret-pw");
    QCOMPARE(runRequest(&refused).error.httpErrorCode(), 500);
    // Shows that the password really was sent; without this, its absence from the log below would
    // prove nothing.
    QCOMPARE(server_->requests().last().toObject().value("query").toObject().value("password"),
             QJsonValue("s3cret-pw"));
    // Exactly one failure line must be there, so the zero count that follows is about what the
    // line says, not about a line that was never written.
    QCOMPARE(log.countStartingWith("request failed for"), 1);
    QCOMPARE(log.countContaining("s3cret"), 0);

    // Valid JSON without an id still reports success, with an empty id, so a caller has to check
    // for that. The default library requests differ: there a missing member is an error.
    forceBody("sub-repo", "{}");
    CreateSubrepoRequest empty(account_, "Docs", mine_, "/docs", QString());
    first = "x";
    QVERIFY(runRequest(&empty, [&](const QString &id) { first = id; }).ok);
    QVERIFY(first.isEmpty());
}

void RepoRequestsTest::defaultLibrary()
{
    // Both values start as the opposite of what the first reply should give, so a callback that
    // never ran would be noticed.
    bool exists = true;
    QString id = "x";
    auto onGet = [&](bool e, const QString &i) {
        exists = e;
        id = i;
    };
    // Alice must have no default library when this test starts; the one created below is then
    // found by the same kind of request, under the same id.
    GetDefaultRepoRequest none(account_);
    QVERIFY(runRequest(&none, onGet).ok);
    QVERIFY(!exists);
    QVERIFY(id.isEmpty());

    QString made;
    CreateDefaultRepoRequest create(account_);
    QVERIFY(runRequest(&create, [&](const QString &i) { made = i; }).ok);
    QCOMPARE(made.size(), 36);
    GetDefaultRepoRequest found(account_);
    QVERIFY(runRequest(&found, onGet).ok);
    QVERIFY(exists);
    QCOMPARE(id, made);
    QCOMPARE(requestLines(), QStringList({"default-repo GET /api2/default-repo/",
                                          "default-repo-create POST /api2/default-repo/",
                                          "default-repo GET /api2/default-repo/"}));

    // "exists" false wins over anything else the reply holds.
    forceBody("default-repo", R"({"exists": false, "repo_id": "r"})");
    GetDefaultRepoRequest not_there(account_);
    QVERIFY(runRequest(&not_there, onGet).ok);
    QVERIFY(!exists);
    QVERIFY(id.isEmpty());

    // Missing members fail with HTTP 500 and log nothing of the request's own.
    MessageLog log;
    // The first body lacks `exists`; the second says the library exists but does not name it.
    // Neither may reach the caller as a success.
    for (const QByteArray &body : {QByteArray("{}"), QByteArray(R"({"exists": true})")}) {
        forceBody("default-repo", body);
        GetDefaultRepoRequest broken(account_);
        const Outcome out = runRequest(&broken, onGet);
        QVERIFY2(!out.ok, body.constData());
        QCOMPARE(out.error.httpErrorCode(), 500);
    }
    forceBody("default-repo-create", R"({"id": "r"})");
    CreateDefaultRepoRequest broken(account_);
    QCOMPARE(runRequest(&broken).error.httpErrorCode(), 500);
    // Counts cannot be negative, so a sum of 0 means that none of the three prefixes was logged.
    // Bodies that are no JSON do log them, as unusableReplies checks.
    QCOMPARE(log.countStartingWith("GetDefaultRepoRequest") +
                 log.countStartingWith("CreateDefaultRepoRequest") +
                 log.countStartingWith("failed to parse"),
             0);
}

using RequestMaker = std::function<NimbrelApiRequest *(const Account &)>;
// The maker returns the base class, so requests with different success signals fit in one column.
Q_DECLARE_METATYPE(RequestMaker)

void RepoRequestsTest::unusableReplies_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<RequestMaker>("make");
    // The start of the log line each request writes. The wording and spacing differ between
    // requests, and the comparison is by exact prefix.
    QTest::addColumn<QString>("warning");
    // A local copy, so the [=] lambdas hold the id itself and do not capture `this`. It is filled
    // by now, because initTestCase runs before the data functions.
    const QString mine = mine_;
    QTest::newRow("list") << "repos-list"
                          << RequestMaker([](const Account &a) { return new ListReposRequest(a); })
                          << "ListReposRequest:failed to parse json:";
    QTest::newRow("download information") << "download-info" << RequestMaker([=](const Account &a) {
        return new DownloadRepoRequest(a, mine, false);
    }) << "failed to parse json:";
    QTest::newRow("one library") << "repo-get" << RequestMaker([=](const Account &a) {
        return new GetRepoRequest(a, mine);
    }) << "failed to parse json:";
    QTest::newRow("create") << "repo-create" << RequestMaker([](const Account &a) {
        return new CreateRepoRequest(a, "n", "", QString());
    }) << "failed to parse json:";
    QTest::newRow("sub-library") << "sub-repo" << RequestMaker([=](const Account &a) {
        return new CreateSubrepoRequest(a, "n", mine, "/", QString());
    }) << "failed to parse json:";
    QTest::newRow("default library") << "default-repo" << RequestMaker([](const Account &a) {
        return new GetDefaultRepoRequest(a);
    }) << "GetDefaultRepoRequest: failed to parse json:";
    QTest::newRow("new default library")
        << "default-repo-create"
        << RequestMaker([](const Account &a) { return new CreateDefaultRepoRequest(a); })
        << "CreateDefaultRepoRequest: failed to parse json:";
    QTest::newRow("one batch of tokens") << "repo-tokens" << RequestMaker([=](const Account &a) {
        return new SingleBatchRepoTokensRequest(a, {mine});
    }) << "SingleBatchRepoTokensRequest: failed to parse json:";
}

void RepoRequestsTest::unusableReplies()
{
    QFETCH(QString, endpoint);
    QFETCH(RequestMaker, make);
    QFETCH(QString, warning);
    // Cut off inside a string but sent with status 200: the transfer succeeds and the parsing
    // fails. The code 500 expected below is thus set by the client, not received from the server.
    forceBody(endpoint, "{\"cut");
    MessageLog log;
    std::unique_ptr<NimbrelApiRequest> request(make(account_));
    Outcome out;
    // Connected before send so that no report is missed. A request that wrongly succeeded would
    // never raise `reports`, and the wait below would time out.
    connect(request.get(), &NimbrelApiRequest::failed, this, [&out](const ApiError &e) {
        ++out.reports;
        out.error = e;
    });
    request->send();
    QTRY_VERIFY_WITH_TIMEOUT(out.reports > 0, kReplyLimitMs);
    QCOMPARE(out.error.type(), ApiError::HTTP_ERROR);
    QCOMPARE(out.error.httpErrorCode(), 500);
    QCOMPARE(log.countStartingWith(warning), 1);
}

void RepoRequestsTest::tokenBatchesInOrder()
{
    // Three libraries alice may use among 101 ids; the others get no token
    // but count for their batch all the same.
    QStringList ids;
    // Random ids the server does not know. With a batch size of 50, 101 of them make batches of
    // 50, 50 and 1.
    for (int i = 0; i < 101; ++i)
        ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The known ids are spread over the batches: index 3 is in the first, 60 and 99 in the second,
    // 100 alone in the third. mine_ appears twice, at 3 and 99, and is asked for twice but ends up
    // as one entry in the result.
    ids[3] = mine_;
    ids[60] = shared_;
    ids[100] = foreign_;
    ids[99] = mine_;
    GetRepoTokensRequest request(account_, ids, 3, 50);
    QCOMPARE(request.tries(), 3);
    QCOMPARE(request.repoIds(), ids);
    QCOMPARE(request.account().username, kAlice);
    const Outcome out = runRequest(&request);
    QVERIFY(out.ok);
    // Success is reported once for the whole request, not once per batch.
    QCOMPARE(out.reports, 1);
    // The ids go out in the order given, neither sorted nor stripped of duplicates. The last batch
    // holds just the foreign library and brings no token, which does not make the request fail.
    QCOMPARE(repoTokenBatches(),
             QStringList({ids.mid(0, 50).join(','), ids.mid(50, 50).join(','), ids[100]}));
    // QMap returns its keys in ascending order, so the expected list is sorted to match.
    QStringList with_token{mine_, shared_};
    with_token.sort();
    QCOMPARE(request.repoTokens().keys(), with_token);
    QCOMPARE(request.repoTokens().value(mine_).size(), 40);
    QVERIFY(requestLines().filter("(no token)").isEmpty());
}

void RepoRequestsTest::failingBatchEndsTheRequest()
{
    QStringList ids;
    for (int i = 0; i < 101; ++i)
        ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
    ids[0] = mine_;
    // The fault is tied to index 70, which lies in the second batch (50 to 99), so the first batch
    // still gets its real answer.
    server_->fault(compact({{"endpoint", "repo-tokens"}, {"status", 429}, {"repo_id", ids[70]}}));
    GetRepoTokensRequest request(account_, ids, 3, 50);
    const Outcome out = runRequest(&request);
    QVERIFY(!out.ok);
    QCOMPARE(out.error.type(), ApiError::HTTP_ERROR);
    // The server's own code is passed on. Although the request was made with 3 tries, the log
    // below shows the failing batch just once: the request does not repeat it by itself.
    QCOMPARE(out.error.httpErrorCode(), 429);
    // The first batch's tokens stay; the third batch is never sent.
    QCOMPARE(request.repoTokens().keys(), QStringList{mine_});
    // Gives work still waiting in the event queue a chance to run, so that a third batch queued
    // after the failure could show up in the log.
    QCoreApplication::processEvents();
    QCOMPARE(repoTokenBatches(),
             QStringList({ids.mid(0, 50).join(','), ids.mid(50, 50).join(',')}));
    QCOMPARE(out.reports, 1);
}

void RepoRequestsTest::tokensOnlyForAskedIds()
{
    // A server answers with a token for a library the batch did not ask
    // about (another account's, say): it must not replace anything.
    const QString other = QUuid::createUuid().toString(QUuid::WithoutBraces);
    forceBody("repo-tokens", compact({{mine_, "asked-token"}, {other, "planted-token"}}));
    GetRepoTokensRequest request(account_, {mine_}, 3, 50);
    QVERIFY(runRequest(&request).ok);
    // Comparing the whole map also proves the unasked id was not added. The outer parentheses keep
    // the commas in the braces from being read as extra macro arguments.
    QCOMPARE(request.repoTokens(), (QMap<QString, QString>{{mine_, "asked-token"}}));
}

void RepoRequestsTest::tokensWithoutIdsOrBatchSize()
{
    // No ids: success from within send, and nothing goes to the server.
    GetRepoTokensRequest none(account_, {}, 3, 50);
    // Counted by hand and read straight after send, with no event loop in between, so a success
    // delivered later would fail the test. The connection has to be made before send for the same
    // reason.
    int successes = 0;
    connect(&none, &GetRepoTokensRequest::success, this, [&successes] { ++successes; });
    none.send();
    QCOMPARE(successes, 1);
    QVERIFY(none.repoTokens().isEmpty());

    // A batch size of 0 counts as 1.
    GetRepoTokensRequest single(account_, {mine_, shared_}, 3, 0);
    QVERIFY(runRequest(&single).ok);
    // The log covers the whole test, so these two single-id batches also show that the request
    // without ids sent nothing.
    QCOMPARE(repoTokenBatches(), QStringList({mine_, shared_}));
    QCOMPARE(single.repoTokens().size(), 2);
}

QTEST_MAIN(RepoRequestsTest)
#include "test_repo_requests.moc"
