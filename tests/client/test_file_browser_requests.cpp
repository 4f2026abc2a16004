// The file-browser requests against the test server: listings of a real
// library tree and the replies a listing must refuse, quoted addresses,
// share links with their form, changes that reach the library's tree, locks
// and their owners, copy and move tasks with their progress, uploaded
// bytes, and internal and upload links.
#include "api-test-support.h"
#include "rest-test-server.h"

#include "open-local-helper.h"
#include "server-api/file-browser-requests.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrlQuery>

namespace
{

// Alice makes the requests in these tests and owns two libraries. Bob exists so that there is a
// library she holds only by a share.
const QString kAlice = "alice@example.com";
const QString kBob = "bob@example.com";

using Outcome = RequestOutcome;

// A listing's own failure (bad "oid", body no JSON) counted as a failure
// of the request, with the library id it carried kept in `repo_id`.
void relayOwnFailure(GetDirentsRequest *request, QString *repo_id)
{
    // GetDirentsRequest declares its own failed signal, which carries a library id beside the
    // error. It hides the inherited one, so a plain connection to failed on this type would miss
    // HTTP errors. `repo_id` is written when the signal fires and must still exist then.
    QObject::connect(request, &GetDirentsRequest::failed, request,
                     [request, repo_id](const ApiError &e, const QString &r) {
                         *repo_id = r;
                         // The qualified name picks the inherited signal, so a listing's own
                         // failure ends up where an HTTP failure would and lands in
                         // Outcome::error.
                         Q_EMIT request->NimbrelApiRequest::failed(e);
                     });
}

// For requests that may finish without emitting success or failure, as a progress query does while
// its task still runs. Callers look at Outcome::reports, where 0 means that neither came.
template <typename Request> Outcome runToEnd(Request *request)
{
    return runRequest(
        request, [](auto &&...) {}, true);
}

// One text per listing, in the listing's own order, so a single comparison covers order, kind,
// size and permission. A writable two-byte file gives "b.txt:file:2", a read-only one
// "s.txt:file:1:ro", and an empty listing an empty string.
QString summary(const QList<NimbDirent> &dirents)
{
    QStringList out;
    for (const NimbDirent &d : dirents)
        out << QString("%1:%2:%3%4")
                   .arg(d.name, d.isDir() ? "dir" : "file")
                   .arg(d.size)
                   .arg(d.readonly ? ":ro" : "");
    return out.join(' ');
}

} // namespace

// The server, accounts and libraries are made once and shared by all tests, so what one test
// changes in a tree stays for the next. Qt Test runs the slots in the order declared, and that
// matters for `other_`: changesReachTheTree compares its full file list and needs it empty at the
// start, while tasksAndProgress fills it later.
class FileBrowserRequestsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these three by name: the first runs once before the tests, the second once
    // after them, and init() before each test and again before each data row.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listings();
    // Qt Test pairs a test with its table by the "_data" suffix, so both have to be renamed
    // together.
    void listingReplies_data();
    void listingReplies();
    void quotedAddresses_data();
    void quotedAddresses();
    void shareLinks();
    void changesReachTheTree();
    void locksAndOwners();
    void tasksAndProgress();
    void progressReplies_data();
    void progressReplies();
    void uploadedBytes();
    void internalAndUploadLinks();
    void unparsableBodies();

private:
    void forceReply(const QString &endpoint, const QByteArray &body,
                    const QJsonObject &headers = {}, int status = 200);
    QJsonObject lastRequest(const QString &endpoint);
    QStringList files(const QString &repo_id);

    // Created in initTestCase() and deleted in cleanupTestCase(); the fixture owns it.
    RestTestServer *server_ = nullptr;
    Account account_;
    // Alice's library with the sample files. Tests lock files in it and copy out of it but leave
    // its tree as it was, since several of them depend on it.
    QString lib_;
    // Alice's second library, empty at first, which takes the changes that tests make to a tree.
    QString other_;
    // Bob's library, shared with Alice for reading only: its listing must come out read-only and a
    // copy into it must be refused.
    QString shared_;
};

// Accounts come first because the token, the libraries and the share all name them. If a check
// fails here, Qt Test runs none of the tests.
void FileBrowserRequestsTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    // The display name is the first letter of the address in upper case, so Alice is "A".
    // locksAndOwners expects that name as the lock's owner.
    for (const QString &email : {kAlice, kBob})
        server_->control("POST", "/accounts",
                         compact({{"email", email}, {"name", email.left(1).toUpper()}}));
    const QString token = server_->newToken(kAlice);
    account_ = Account(server_->url("/"), kAlice, token);
    // Returns the new library's id, or an empty string if the answer has no "repo_id".
    auto newLibrary = [this](const QString &owner, const QString &name) {
        return server_->controlObject("POST", "/repos", compact({{"owner", owner}, {"name", name}}))
            .value("repo_id")
            .toString();
    };
    lib_ = newLibrary(kAlice, "lib");
    other_ = newLibrary(kAlice, "other");
    shared_ = newLibrary(kBob, "bobs");
    server_->control("POST", "/repos/" + shared_ + "/share",
                     compact({{"email", kAlice}, {"permission", "r"}}));
    // A path is given as its separate parts, {"docs", "b.txt"}, where files() later shows it
    // joined as "docs/b.txt".
    auto entry = [](const QStringList &path, const QString &content) {
        return QJsonObject{{"path", QJsonArray::fromStringList(path)}, {"content", content}};
    };
    // The contents set the sizes that listings() expects: "bb" gives b.txt 2 bytes and "B" gives
    // B.txt 1. The two names differ only in case to catch lookups that ignore it, and "My Docs/a
    // b.txt" has spaces to exercise the encoding of paths.
    server_->control(
        "POST", "/repos/" + lib_ + "/commit-tree",
        compact({{"entries",
                  QJsonArray{entry({"a.txt"}, "aaa"), entry({"docs", "b.txt"}, "bb"),
                             entry({"docs", "B.txt"}, "B"), entry({"My Docs", "a b.txt"}, "ab")}},
                 {"email", kAlice}}));
    server_->control("POST", "/repos/" + shared_ + "/commit-tree",
                     compact({{"entries", QJsonArray{entry({"s.txt"}, "s")}}}));
}

void FileBrowserRequestsTest::cleanupTestCase()
{
    delete server_;
}

void FileBrowserRequestsTest::init()
{
    // With one poll, a copy or move task answers its first progress query as still running and the
    // next as done. tasksAndProgress changes both settings midway, so they are put back for each
    // test. The reset has to spare accounts and libraries, which are not made again.
    server_->reset();
    server_->control("POST", "/tasks", compact({{"polls", 1}, {"fail", false}}));
}

void FileBrowserRequestsTest::forceReply(const QString &endpoint, const QByteArray &body,
                                         const QJsonObject &headers, int status)
{
    // The forced answer serves one request to that endpoint and then the server answers by itself
    // again, so a test that needs it twice must call this twice. The body passes through a QString
    // and so has to be text.
    server_->fault(compact({{"endpoint", endpoint},
                            {"status", status},
                            {"body", QString(body)},
                            {"headers", headers},
                            {"times", 1}}));
}

QJsonObject FileBrowserRequestsTest::lastRequest(const QString &endpoint)
{
    // The loop goes on after a match so that the latest request to the endpoint wins. With no
    // match the result is an empty object, whose values then fail the caller's comparison.
    // Requests answered by a forced reply are found here too.
    QJsonObject found;
    for (const QJsonValue &v : server_->requests())
        if (v.toObject().value("endpoint").toString() == endpoint)
            found = v.toObject();
    return found;
}

QStringList FileBrowserRequestsTest::files(const QString &repo_id)
{
    // Reads the tree through the server's control side, not through the requests under test, so a
    // change is checked independently of them. Directories without files do not appear: after
    // "/m/deep" has been made, only files such as "m/B.txt" are listed.
    const QJsonObject tree = server_->controlObject("GET", "/repos/" + repo_id + "/tree");
    QStringList names = tree.value("files").toObject().keys();
    names.sort();
    return names;
}

void FileBrowserRequestsTest::listings()
{
    QList<NimbDirent> dirents;
    // Starts as true so that the check for a writable directory passes only if the callback has
    // really set it to false.
    bool readonly = true;
    QString repo;
    GetDirentsRequest docs(account_, lib_, "/docs");
    QCOMPARE(docs.repoId() + docs.path(), lib_ + "/docs");
    QVERIFY(runRequest(&docs, [&](bool ro, const QList<NimbDirent> &d, const QString &r) {
                readonly = ro;
                dirents = d;
                repo = r;
            }).ok);
    QCOMPARE(summary(dirents), QString("B.txt:file:1 b.txt:file:2"));
    // The flag is available twice, as the signal's argument and from the request afterwards, and
    // both must agree.
    QVERIFY(!readonly && !docs.readonly());
    QCOMPARE(repo, lib_);
    // The library id is part of the address while the directory goes in the query as "p".
    const QJsonObject sent = lastRequest("dir-list");
    QCOMPARE(sent.value("path").toString(), "/api2/repos/" + lib_ + "/dir/");
    QCOMPARE(sent.value("query").toObject().value("p").toString(), QString("/docs"));
    QCOMPARE(sent.value("headers").toObject().value("Authorization").toString(),
             "Token " + account_.token);

    GetDirentsRequest root(account_, shared_, "/");
    QVERIFY(runRequest(&root, [&](bool ro, const QList<NimbDirent> &d, const QString &) {
                readonly = ro;
                dirents = d;
            }).ok);
    // The "r" share shows on two levels: the directory's own flag here and the ":ro" of the entry
    // below.
    QVERIFY(readonly);
    QCOMPARE(summary(dirents), QString("s.txt:file:1:ro"));

    // An HTTP failure comes through the shared signal only.
    GetDirentsRequest missing(account_, lib_, "/nope");
    QString own_failure;
    relayOwnFailure(&missing, &own_failure);
    const Outcome refused = runRequest(&missing);
    QCOMPARE(refused.error.httpErrorCode(), 404);
    QVERIFY(own_failure.isEmpty());
}

void FileBrowserRequestsTest::listingReplies_data()
{
    QTest::addColumn<QJsonObject>("headers");
    QTest::addColumn<QByteArray>("body");
    // Either "own " with the error code, for a failure the listing itself raised, or "rw " or "ro
    // " followed by the entries as summary() writes them.
    QTest::addColumn<QString>("want");
    // The header "oid" must have exactly 40 characters; the rows with 39 and 41 sit just on either
    // side of that.
    const QString oid(40, 'a');
    // Only the exact type "file" makes a file. "File" and a missing type both count as
    // directories, and a directory's size is reported as 0 although the reply says 9. Of the
    // permissions, "rw" leaves an entry writable and "r" marks it read-only.
    const QByteArray listing =
        R"([{"name": "d", "type": "dir", "size": 9}, {"name": "F", "type": "File", "size": 9},
            {"name": "m", "size": 9}, {"name": "f", "type": "file", "size": 7,
             "permission": "rw"}, {"name": "r", "type": "file", "size": 1,
             "permission": "r"}])";
    const QString entries = "d:dir:0 F:dir:0 m:dir:0 f:file:7 r:file:1:ro";
    QTest::newRow("no oid") << QJsonObject{} << listing << "own 500";
    QTest::newRow("oid 39") << QJsonObject{{"oid", QString(39, 'a')}} << listing << "own 500";
    QTest::newRow("oid 41") << QJsonObject{{"oid", QString(41, 'a')}} << listing << "own 500";
    QTest::newRow("no json") << QJsonObject{{"oid", oid}} << QByteArray("[{") << "own 500";
    QTest::newRow("kinds") << QJsonObject{{"oid", oid}} << listing << "rw " + entries;
    // Only a lower-case "r" makes the directory read-only; "rw", "R" and a missing header all
    // leave it writable.
    QTest::newRow("perm rw") << QJsonObject{{"oid", oid}, {"dir_perm", "rw"}} << listing
                             << "rw " + entries;
    QTest::newRow("perm R") << QJsonObject{{"oid", oid}, {"dir_perm", "R"}} << listing
                            << "rw " + entries;
    QTest::newRow("perm r") << QJsonObject{{"oid", oid}, {"dir_perm", "r"}} << listing
                            << "ro " + entries;
    // Valid JSON that is no array counts as an empty listing and not as a failure, which leaves
    // "rw " with nothing after it.
    QTest::newRow("object") << QJsonObject{{"oid", oid}} << QByteArray(R"({"name": "x"})") << "rw ";
}

void FileBrowserRequestsTest::listingReplies()
{
    QFETCH(QJsonObject, headers);
    QFETCH(QByteArray, body);
    QFETCH(QString, want);
    forceReply("dir-list", body, headers);
    GetDirentsRequest request(account_, lib_, "/");
    QString own_failure;
    relayOwnFailure(&request, &own_failure);
    QString got;
    const Outcome out =
        runRequest(&request, [&](bool ro, const QList<NimbDirent> &d, const QString &) {
            got = QString(ro ? "ro " : "rw ") + summary(d);
        });
    // The library id can only have come through the listing's own signal, so this tells such a
    // failure from a plain HTTP one.
    if (!out.ok) {
        QCOMPARE(own_failure, lib_);
        got = "own " + QString::number(out.error.httpErrorCode());
    }
    QCOMPARE(got, want);
    // The relay raises a second signal for the same failure; the request must still count as
    // having reported once.
    QCOMPARE(out.reports, 1);
}

void FileBrowserRequestsTest::quotedAddresses_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("want");
    QTest::newRow("download empty") << "file-link" << QByteArray(R"("")") << "failed 500";
    QTest::newRow("download three") << "file-link" << QByteArray(R"("x")") << "x";
    QTest::newRow("download any ends")
        << "file-link" << QByteArray("xhttp://h/f.txt'") << "http://h/f.txt";
    QTest::newRow("download invalid")
        << "file-link" << QByteArray(R"("http://h:x/")") << "failed 500";
    QTest::newRow("upload empty") << "upload-link" << QByteArray(R"("")") << "failed 500";
    QTest::newRow("upload") << "upload-link" << QByteArray(R"("http://h/up")") << "http://h/up";
}

void FileBrowserRequestsTest::quotedAddresses()
{
    QFETCH(QString, endpoint);
    QFETCH(QByteArray, body);
    QFETCH(QString, want);
    // The "oid" header becomes the download request's file id.
    forceReply(endpoint, body, {{"oid", "f1"}});
    QString got;
    Outcome out;
    if (endpoint == "file-link") {
        GetFileDownloadLinkRequest request(account_, lib_, "/a.txt");
        out = runRequest(&request, [&](const QString &url) { got = url; });
        // The id is set only on success. On failure it stays empty even though the header was
        // sent.
        if (out.ok)
            QCOMPARE(request.fileId(), QString("f1"));
        else
            QVERIFY(request.fileId().isEmpty());
    } else {
        GetFileUploadLinkRequest request(account_, lib_, "/docs");
        out = runRequest(&request, [&](const QString &url) { got = url; });
    }
    if (!out.ok)
        got = "failed " + QString::number(out.error.httpErrorCode());
    QCOMPARE(got, want);
}

void FileBrowserRequestsTest::shareLinks()
{
    // None yet: an empty link; the path travels percent-encoded as given.
    const QString encoded = "%2FMy%20Docs%2Fa%20b.txt";
    // A value other than empty, so that the check below shows the callback ran and delivered an
    // empty link.
    QString link = "unset";
    GetSharedLinkRequest none(account_, lib_, encoded);
    QVERIFY(runRequest(&none, [&](const QString &l) { link = l; }).ok);
    QVERIFY(link.isEmpty());
    // Compared in its raw form because a parsed query would hide a second encoding, which would
    // turn "%2F" into "%252F".
    QCOMPARE(lastRequest("share-links").value("raw_query").toString(),
             "repo_id=" + lib_ + "&path=" + encoded);

    // Created with a password and an expiry; the path is sent decoded.
    CreateSharedLinkRequest create(account_, lib_, encoded, "12345678", "3");
    QVERIFY(runRequest(&create, [&](const QString &l) { link = l; }).ok);
    QVERIFY(link.contains("/d/"));
    QJsonObject form = lastRequest("share-link-create").value("form").toObject();
    QCOMPARE(form.value("path").toString(), QString("/My Docs/a b.txt"));
    QCOMPARE(form.value("password").toString(), QString("12345678"));
    // The expiry "3" is a number of days from today. It is sent as an ISO date and time carrying
    // the local offset from UTC, so both the date and the offset are compared with the machine's
    // own clock.
    QDateTime expiry = QDateTime::fromString(form.value("expiration_time").toString(), Qt::ISODate);
    QCOMPARE(expiry.date(), QDate::currentDate().addDays(3));
    QCOMPARE(expiry.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());

    QString found;
    // Asking again for the same path must now find the link just created, where the first query
    // found none.
    GetSharedLinkRequest again(account_, lib_, encoded);
    QVERIFY(runRequest(&again, [&](const QString &l) { found = l; }).ok);
    QCOMPARE(found, link);

    // A second link for the path: 400 with the server's words kept.
    CreateSharedLinkRequest twice(account_, lib_, encoded, QString(), QString());
    Outcome out = runRequest(&twice);
    QCOMPARE(out.error.httpErrorCode(), 400);
    QCOMPARE(twice.errorMsg(), QString("Share link a b.txt already exists."));
    form = lastRequest("share-link-create").value("form").toObject();
    // An empty password or expiry is left out of the form altogether and not sent as an empty
    // field.
    QVERIFY(!form.contains("password") && !form.contains("expiration_time"));

    // An expiry that is no number adds no days; a 400 without JSON keeps
    // no message.
    forceReply("share-link-create", "not json", {}, 400);
    CreateSharedLinkRequest bad(account_, lib_, "/a.txt", QString(), "soon");
    out = runRequest(&bad);
    QCOMPARE(out.error.httpErrorCode(), 400);
    QVERIFY(bad.errorMsg().isEmpty());
    expiry = QDateTime::fromString(lastRequest("share-link-create")
                                       .value("form")
                                       .toObject()
                                       .value("expiration_time")
                                       .toString(),
                                   Qt::ISODate);
    // The field is still sent for "soon", with today's time. The bound of a day holds for any
    // moment of today, so it does not depend on the hour the request picks.
    QVERIFY(qAbs(expiry.secsTo(QDateTime::currentDateTime())) < 24 * 3600);
}

void FileBrowserRequestsTest::changesReachTheTree()
{
    const QString repo = other_;
    server_->control("POST", "/repos/" + repo + "/commit-tree",
                     compact({{"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"x.txt"}},
                                                                 {"content", "x"}}}}}));
    QString reported;
    auto keep = [&](const QString &r) { reported = r; };

    // Neither "/n" nor "/n/deep" exists yet, so this succeeds only because the last argument asks
    // for missing parents.
    CreateDirectoryRequest mkdir(account_, repo, "/n/deep", true);
    QVERIFY(runRequest(&mkdir, keep).ok);
    QCOMPARE(reported, repo);
    QCOMPARE(lastRequest("dir-change").value("form").toObject(),
             QJsonObject({{"operation", "mkdir"}, {"create_parents", "true"}}));
    // Without that argument parents are not created: "/m" is missing, so the server answers 404.
    // The choice is still sent, as "false".
    CreateDirectoryRequest no_parents(account_, repo, "/m/deep");
    QCOMPARE(runRequest(&no_parents).error.httpErrorCode(), 404);
    QCOMPARE(lastRequest("dir-change").value("form").toObject().value("create_parents"),
             QJsonValue("false"));

    RenameDirentRequest rename_file(account_, repo, "/x.txt", "y.txt", true);
    QVERIFY(rename_file.isFile() && rename_file.newName() == "y.txt");
    QVERIFY(runRequest(&rename_file).ok);
    // Renaming "/n" also provides the "/m" that the copy below uses as its target.
    RenameDirentRequest rename_dir(account_, repo, "/n", "m", false);
    QVERIFY(runRequest(&rename_dir).ok);
    QCOMPARE(lastRequest("dir-change").value("form").toObject(),
             QJsonObject({{"operation", "rename"}, {"newname", "m"}}));

    CopyMultipleFilesRequest copy(account_, lib_, "/docs", {"b.txt", "B.txt"}, repo, "/m");
    QVERIFY(runRequest(&copy, keep).ok);
    // A copy reports the library it wrote to, not the one it read from.
    QCOMPARE(reported, repo);
    const QJsonObject sent = lastRequest("sync-batch-copy");
    // The body is compared as text, which fixes the order of the names as well: they go out as the
    // caller listed them, "b.txt" before "B.txt", unlike the sorted names of the asynchronous
    // copy. QJsonObject writes its keys in alphabetical order, hence the order of the fields.
    QCOMPARE(sent.value("body").toString(),
             QString(R"({"dst_parent_dir":"/m","dst_repo_id":"%1","src_dirents":["b.txt","B.txt"],)"
                     R"("src_parent_dir":"/docs","src_repo_id":"%2"})")
                 .arg(repo, lib_));
    QCOMPARE(sent.value("headers").toObject().value("Content-Type").toString(),
             QString("application/json"));
    QCOMPARE(sent.value("headers").toObject().value("Accept").toString(),
             QString("application/json"));
    MoveMultipleFilesRequest move(account_, repo, "/m", {"b.txt"}, repo, "/");
    QVERIFY(runRequest(&move).ok);
    // What is left after all the steps: b.txt moved up to the root, B.txt still in "m", and x.txt
    // under its new name.
    QCOMPARE(files(repo), QStringList({"b.txt", "m/B.txt", "y.txt"}));

    RemoveDirentRequest remove_file(account_, repo, "/y.txt", true);
    QVERIFY(runRequest(&remove_file).ok);
    // One request removes a file and a whole directory; "m" takes B.txt with it, so no file
    // remains.
    RemoveDirentsRequest remove_many(account_, repo, "/", {"b.txt", "m"});
    QVERIFY(runRequest(&remove_many).ok);
    QCOMPARE(lastRequest("batch-delete").value("body").toString(),
             QString(R"({"dirents":["b.txt","m"],"parent_dir":"/","repo_id":"%1"})").arg(repo));
    QVERIFY(files(repo).isEmpty());
    // "/m" went with the batch above, so the server has nothing to delete and answers 404.
    RemoveDirentRequest remove_dir(account_, repo, "/m", false);
    QCOMPARE(runRequest(&remove_dir).error.httpErrorCode(), 404);
    QCOMPARE(lastRequest("dir-delete").value("method").toString(), QString("DELETE"));

    // Nothing in the body is read: any answer below 400 is a success.
    forceReply("file-delete", "<html>", {}, 202);
    RemoveDirentRequest any(account_, repo, "/gone", true);
    QVERIFY(runRequest(&any).ok);
}

void FileBrowserRequestsTest::locksAndOwners()
{
    QString reported;
    // The path lacks its leading slash. The request keeps it as given for path() but sends
    // "/docs/b.txt" in the form.
    LockFileRequest lock(account_, lib_, "docs/b.txt", true);
    QCOMPARE(lock.path(), QString("docs/b.txt"));
    QVERIFY(runRequest(&lock, [&](const QString &r) { reported = r; }).ok);
    QCOMPARE(reported, lib_);
    QCOMPARE(lastRequest("file-lock").value("form").toObject(),
             QJsonObject({{"p", "/docs/b.txt"}, {"operation", "lock"}}));

    struct Case {
        QString path;
        QString want;
    };
    // Folds the three possible results into one text: "found " with the owner, "none " with
    // nothing after it, or "failed " with the error code.
    auto owner = [&](const QString &path) {
        QString got;
        GetFileLockInfoRequest request(account_, lib_, path);
        const Outcome out = runRequest(&request, [&](bool found, const QString &who) {
            got = QString(found ? "found " : "none ") + who;
        });
        if (!out.ok)
            got = "failed " + QString::number(out.error.httpErrorCode());
        return got;
    };
    // Only the entry of exactly that name counts; the display name wins.
    QCOMPARE(owner("/docs/b.txt"), QString("found A"));
    // Same directory and same letters, but another case: the lock on b.txt must not be reported
    // for B.txt.
    QCOMPARE(owner("/docs/B.txt"), QString("none "));
    QCOMPARE(owner("/docs/missing.txt"), QString("none "));
    // The owner is looked up by listing the parent directory and searching it for the name.
    QCOMPARE(lastRequest("dir-list").value("query").toObject().value("p").toString(),
             QString("/docs"));
    // This entry has a lock owner but no display name, so the address is reported instead. The
    // 40-character "oid" is needed, or the listing would be refused before its entries are read.
    forceReply("dir-list",
               R"([{"name": "b.txt", "type": "file", "lock_owner": "carol@example.com"}])",
               {{"oid", QString(40, '0')}});
    QCOMPARE(owner("/docs/b.txt"), QString("found carol@example.com"));
    // The listing's own failures are relayed, shared and its own alike.
    forceReply("dir-list", "[]", {});
    // An empty listing would mean "none "; it is the missing "oid" that turns this one into a
    // failure.
    QCOMPARE(owner("/docs/b.txt"), QString("failed 500"));
    GetFileLockInfoRequest gone(account_, lib_, "/nope/x.txt");
    QCOMPARE(runRequest(&gone).error.httpErrorCode(), 404);

    LockFileRequest unlock(account_, lib_, "/docs/b.txt", false);
    QVERIFY(runRequest(&unlock).ok);
    // A path that already starts with a slash does not get a second one.
    QCOMPARE(lastRequest("file-lock").value("form").toObject(),
             QJsonObject({{"p", "/docs/b.txt"}, {"operation", "unlock"}}));
    QCOMPARE(owner("/docs/b.txt"), QString("none "));
}

void FileBrowserRequestsTest::tasksAndProgress()
{
    // The map's kinds stay home; names go in ascending order.
    QString task;
    // Alice may only read `shared_`, so the server refuses to copy into it.
    AsyncCopyMultipleItemsRequest copy(account_, lib_, "/", {{"docs", 0}, {"a.txt", 1}}, shared_,
                                       "/");
    QCOMPARE(runRequest(&copy).error.httpErrorCode(), 403);
    AsyncCopyMultipleItemsRequest copy_ok(account_, lib_, "/", {{"docs", 0}, {"a.txt", 1}}, other_,
                                          "/");
    QCOMPARE(copy_ok.srcDirents().value("docs"), 0);
    QVERIFY(runRequest(&copy_ok, [&](const QString &t) { task = t; }).ok);
    QCOMPARE(lastRequest("async-batch-copy").value("body").toString(),
             QString(R"({"dst_parent_dir":"/","dst_repo_id":"%1","src_dirents":["a.txt","docs"],)"
                     R"("src_parent_dir":"/","src_repo_id":"%2"})")
                 .arg(other_, lib_));
    // Running: no report; then success.
    QueryAsyncOperationProgress running(account_, task);
    const Outcome first = runToEnd(&running);
    QCOMPARE(first.reports, 0);
    QueryAsyncOperationProgress done(account_, task);
    QVERIFY(runRequest(&done).ok);
    QCOMPARE(lastRequest("copy-move-progress").value("query").toObject().value("task_id"),
             QJsonValue(task));
    QVERIFY(files(other_).contains("docs/b.txt"));

    // From here a task is finished at its first query, so one progress request is enough.
    server_->control("POST", "/tasks", compact({{"polls", 0}}));
    // Moves the b.txt that the copy above brought into "/docs". The operation and the kind are
    // passed on exactly as written here.
    AsyncCopyAndMoveOneItemRequest one(account_, other_, "/docs", "b.txt", other_, "/", "move",
                                       "FILE");
    QCOMPARE(one.operation() + one.direntType(), QString("moveFILE"));
    QVERIFY(runRequest(&one, [&](const QString &t) { task = t; }).ok);
    QCOMPARE(lastRequest("copy-move-task").value("form").toObject(),
             QJsonObject({{"src_repo_id", other_},
                          {"src_parent_dir", "/docs"},
                          {"src_dirent_name", "b.txt"},
                          {"dst_repo_id", other_},
                          {"dst_parent_dir", "/"},
                          {"operation", "move"},
                          {"dirent_type", "FILE"}}));
    QueryAsyncOperationProgress moved(account_, task);
    QVERIFY(runRequest(&moved).ok);
    QVERIFY(files(other_).contains("b.txt"));

    // A task set to fail is still created normally and hands back an id; the failure shows only
    // when its progress is queried.
    server_->control("POST", "/tasks", compact({{"fail", true}}));
    AsyncMoveMultipleItemsRequest move(account_, other_, "/", {{"b.txt", 1}}, other_, "/docs");
    QVERIFY(runRequest(&move, [&](const QString &t) { task = t; }).ok);
    MessageLog log;
    QueryAsyncOperationProgress failed(account_, task);
    QCOMPARE(runRequest(&failed).error.httpErrorCode(), 500);
    QCOMPARE(log.count("operation failed"), 1);
}

void FileBrowserRequestsTest::progressReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("want");
    // "successful" is looked at before "failed", so a reply with both counts as success. With
    // neither set, or neither present, the task is taken as still running and nothing is reported.
    // The number 1 counts as true.
    QTest::newRow("both") << QByteArray(R"({"successful": true, "failed": true})") << "success";
    QTest::newRow("neither") << QByteArray(R"({"successful": false, "failed": false})") << "none";
    QTest::newRow("empty") << QByteArray("{}") << "none";
    QTest::newRow("failed") << QByteArray(R"({"failed": 1})") << "failed 500";
    QTest::newRow("no json") << QByteArray("<html>") << "failed 500";
}

void FileBrowserRequestsTest::progressReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, want);
    forceReply("copy-move-progress", body);
    QueryAsyncOperationProgress request(account_, "t");
    const Outcome out = runToEnd(&request);
    // The number of reports is tested first because `ok` alone cannot tell a failure from a
    // request that reported nothing.
    const QString got = out.reports == 0 ? "none"
                        : out.ok         ? "success"
                                         : "failed " + QString::number(out.error.httpErrorCode());
    QCOMPARE(got, want);
}

void FileBrowserRequestsTest::uploadedBytes()
{
    // 5000000000 is above 4294967295, the largest 32-bit value, so a byte count narrowed on the
    // way would show. As a double it is still exact.
    server_->control("POST", "/repos/" + lib_ + "/uploaded-bytes",
                     compact({{"path", "/docs/big.bin"}, {"bytes", 5000000000.0}}));
    // Gives the chunked flag as 1 or 0, then the byte count, or "failed " with the error code.
    auto ask = [&](const QString &parent) {
        QString got;
        GetFileUploadedBytesRequest request(account_, lib_, parent, "big.bin");
        const Outcome out = runRequest(&request, [&](bool chunked, quint64 bytes) {
            got = QString("%1 %2").arg(chunked).arg(bytes);
        });
        return out.ok ? got : "failed " + QString::number(out.error.httpErrorCode());
    };
    // "docs" is given without its slash, and the query below shows it sent as "/docs".
    QCOMPARE(ask("docs"), QString("1 5000000000"));
    QCOMPARE(lastRequest("uploaded-bytes").value("query").toObject(),
             QJsonObject({{"parent_dir", "/docs"}, {"file_name", "big.bin"}}));
    // Nothing has been uploaded to the root, which gives 0 bytes but still says that the server
    // takes chunks.
    QCOMPARE(ask("/"), QString("1 0"));
    // Without "Accept-Ranges: bytes" the body is not read.
    for (const QString &ranges : {"none", "Bytes"}) {
        // The body is no JSON on purpose: if it were read, the request would fail instead of
        // giving "0 0". "Bytes" shows that the header's value is compared with regard to case.
        forceReply("uploaded-bytes", "not json", {{"Accept-Ranges", ranges}});
        QCOMPARE(ask("/docs"), QString("0 0"));
    }
    forceReply("uploaded-bytes", "not json", {{"Accept-Ranges", "bytes"}});
    QCOMPARE(ask("/docs"), QString("failed 500"));
}

void FileBrowserRequestsTest::internalAndUploadLinks()
{
    QString smart, local;
    GetSmartLinkRequest request(account_, lib_, "/My Docs/a b.txt", false);
    QVERIFY(runRequest(&request, [&](const QString &s, const QString &p) {
                smart = s;
                local = p;
            }).ok);
    // The last argument says whether the path is a directory; the query carries it as the text
    // "false".
    QVERIFY(smart.endsWith("/a b.txt"));
    QCOMPARE(lastRequest("smart-link").value("query").toObject(),
             QJsonObject({{"repo_id", lib_}, {"path", "/My Docs/a b.txt"}, {"is_dir", "false"}}));
    // The local link opens the same entry.
    const QUrl url(local);
    QCOMPARE(url.scheme() + " " + url.host(), QString("amberstrand openfile"));
    const QUrlQuery query(url);
    // The link holds the path percent-encoded, so it must be fully decoded before it can equal the
    // original with its spaces.
    QCOMPARE(query.queryItemValue("repo_id", QUrl::FullyDecoded), lib_);
    QCOMPARE(query.queryItemValue("path", QUrl::FullyDecoded), QString("/My Docs/a b.txt"));
    QCOMPARE(request.protocolLink(), local);
    QVERIFY(!local.contains(' '));

    // "/docs" exists but is a directory, and asking for it as a file gives 404.
    GetSmartLinkRequest wrong_kind(account_, lib_, "/docs", false);
    QCOMPARE(runRequest(&wrong_kind).error.httpErrorCode(), 404);

    QString link;
    // The doubled slash is deliberate: the request must still reach the directory "/docs".
    GetUploadLinkRequest upload(account_, lib_, "//docs");
    QVERIFY(runRequest(&upload, [&](const QString &l) { link = l; }).ok);
    QVERIFY(link.contains("/u/d/"));
    // An upload link needs a directory, so an existing file is answered with 404.
    GetUploadLinkRequest file(account_, lib_, "/a.txt");
    QCOMPARE(runRequest(&file).error.httpErrorCode(), 404);
}

void FileBrowserRequestsTest::unparsableBodies()
{
    // Every request that reads JSON fails with HTTP 500 on a body that is
    // none, after its warning.
    MessageLog log;
    // Takes ownership of the request and deletes it, which is why the callers below create theirs
    // with new. The parameter is generic so that runRequest() sees each request's real type.
    // Clearing the log lets each endpoint expect exactly one warning.
    auto check = [&](const QString &endpoint, auto *request) {
        forceReply(endpoint, "<html>");
        const Outcome out = runRequest(request);
        QVERIFY2(!out.ok && out.error.httpErrorCode() == 500, qPrintable(endpoint));
        QVERIFY2(log.countStartingWith("failed to parse json:") == 1, qPrintable(endpoint));
        log.clear();
        delete request;
    };
    auto *a = new GetSharedLinkRequest(account_, lib_, "%2Fa.txt");
    check("share-links", a);
    auto *b = new CreateSharedLinkRequest(account_, lib_, "/a.txt", QString(), QString());
    check("share-link-create", b);
    auto *c = new GetSmartLinkRequest(account_, lib_, "/a.txt", false);
    check("smart-link", c);
    auto *d = new GetUploadLinkRequest(account_, lib_, "/docs");
    check("upload-link-create", d);
    // The forced reply stands in for the server's own here and in the other checks, so these
    // copies and moves need no valid target.
    auto *e = new AsyncCopyAndMoveOneItemRequest(account_, lib_, "/", "a.txt", lib_, "/docs",
                                                 "copy", "FILE");
    check("copy-move-task", e);
    auto *f = new AsyncMoveMultipleItemsRequest(account_, lib_, "/", {{"a.txt", 1}}, lib_, "/docs");
    check("async-batch-move", f);
}

QTEST_MAIN(FileBrowserRequestsTest)
#include "test_file_browser_requests.moc"
