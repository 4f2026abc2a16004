// The activity, starred-file, search, sharing and thumbnail requests against
// the test server: what each sends as the server received it, what each
// reads from real and forced replies, and shares that reach the server's
// state.
#include "api-test-support.h"
#include "rest-test-server.h"

#include "server-api/activity-requests.h"
#include "server-api/api-client.h"
#include "server-api/share-requests.h"
#include "server-api/thumbnail-request.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

#include <functional>
#include <memory>

namespace
{

const QString kAlice = "alice@example.com";
const QString kBob = "bob@example.com";

// A real, decodable PNG made in memory. Its size of 4 by 4 is what the thumbnail test expects to
// get back.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

// Runs against one test server for the whole program. initTestCase() creates the accounts, the
// library and the group once, and init() resets the server before each data row, which has to
// leave those in place and empty the request log. A test either lets the server answer for itself
// or plants one reply with forceReply(), then runs a request and compares the outcome as text.
class ActivityRequestsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void whatIsSent_data();
    void whatIsSent();
    void searchReplies_data();
    void searchReplies();
    void shareAndGroupReplies_data();
    void shareAndGroupReplies();
    void thumbnails_data();
    void thumbnails();
    void thumbnailThatNeverEnds();
    void starredBothForms();
    void commitDetailsAfterRealCommits();
    void sharesReachTheServer();
    void requestsKeepTheirValues();

private:
    void forceReply(const QString &endpoint, const QByteArray &body);
    QString commit(const QJsonArray &entries);

    // Owned by the test: created in initTestCase() and deleted in cleanupTestCase().
    RestTestServer *server_ = nullptr;
    Account account_;
    // One library shared by all tests, so a commit made in one is still there for the next; tests
    // do not rely on its earlier content beyond what they commit themselves.
    QString lib_;
    int group_ = 0;
};

// The order is fixed: accounts first, then Alice's token, then the library and group that name her
// as owner, and last a commit, which needs the library's id.
void ActivityRequestsTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    // The display name is the first letter in upper case, so Bob is "B". The share listing further
    // down expects exactly that.
    for (const QString &email : {kAlice, kBob})
        server_->control("POST", "/accounts",
                         compact({{"email", email}, {"name", email.left(1).toUpper()}}));
    const QString token = server_->newToken(kAlice);
    account_ = Account(server_->url("/"), kAlice, token);
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "lib"}}))
               .value("repo_id")
               .toString();
    group_ =
        server_->controlObject("POST", "/groups", compact({{"name", "team"}, {"creator", kAlice}}))
            .value("id")
            .toInt();
    // Gives the library the folder /docs that the share requests name.
    commit({QJsonObject{{"path", QJsonArray{"docs", "a.txt"}}, {"content", "a"}}});
}

void ActivityRequestsTest::cleanupTestCase()
{
    delete server_;
}

// Qt Test calls this before every data row, not just once per function. whatIsSent() depends on
// it, as it expects a log with a single request.
void ActivityRequestsTest::init()
{
    server_->reset();
}

// Plants a reply for the next request to `endpoint`; "times" is 1, so the one after that gets the
// server's real answer. The status is 200, so an error a test then sees comes from how the client
// reads the body.
void ActivityRequestsTest::forceReply(const QString &endpoint, const QByteArray &body)
{
    server_->fault(
        compact({{"endpoint", endpoint}, {"status", 200}, {"body", QString(body)}, {"times", 1}}));
}

// The entries are the whole tree of the new commit, not a change to the last one: a path that is
// left out is deleted. Returns the commit's id, or an empty text if the server gave none.
QString ActivityRequestsTest::commit(const QJsonArray &entries)
{
    return server_
        ->controlObject("POST", "/repos/" + lib_ + "/commit-tree",
                        compact({{"entries", entries}, {"email", kAlice}}))
        .value("commit_id")
        .toString();
}

// Each request as the server received it; "%1" in the expected line is the
// library id.
void ActivityRequestsTest::whatIsSent_data()
{
    using Make = std::function<NimbrelApiRequest *(const Account &, const QString &)>;
    // The column holds a function that makes the request, not the request itself, so that each row
    // creates its own object when it runs and owns it there.
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("want");
    NimbrelUser bob;
    bob.email = kBob;
    // Builds a row's function for a share request. The inner lambda copies what it captures,
    // because it is called after this data function has returned.
    auto share = [bob](PrivateShareRequest::ShareOperation op, ShareType type, int group) {
        return Make([=](const Account &a, const QString &lib) {
            return new PrivateShareRequest(a, lib, "/docs", bob, group, READ_ONLY, type, op);
        });
    };
    // initTestCase() has run before the data functions, so the group's id is known here.
    const QString group = QString::number(group_);
    // The 25 that is passed does not appear in the expected line; the page and the avatar size do.
    QTest::newRow("events page 2") << Make([](const Account &a, const QString &) {
        return new GetEventsRequestV2(a, 2, 25, 36);
    }) << "GET /api/v2.1/activities/ ?avatar_size=36&page=2";
    // Page 0 leaves "page" out, and without a library there is no "search_repo". The next row has
    // both.
    QTest::newRow("search page 0, every library") << Make([](const Account &a, const QString &) {
        return new FileSearchRequest(a, "a b", 0, 10);
    }) << "GET /api2/search/ ?per_page=10&q=a b";
    QTest::newRow("search page 2 in one library") << Make([](const Account &a, const QString &lib) {
        return new FileSearchRequest(a, "a", 2, 10, lib);
    }) << "GET /api2/search/ ?page=2&per_page=10&q=a&search_repo=%1";
    // The group id 7 must not turn up in the line of a user share. Adding sends its recipient in
    // the form, while updating and removing name it in the query.
    QTest::newRow("add a user share")
        << share(PrivateShareRequest::ADD_SHARE, USER_SHARE, 7)
        << "PUT /api2/repos/%1/dir/shared_items/ ?p=/docs form:permission=r&share_type=user&"
           "username=" +
               kBob;
    QTest::newRow("update a group share")
        << share(PrivateShareRequest::UPDATE_SHARE, GROUP_SHARE, group_)
        << "POST /api2/repos/%1/dir/shared_items/ ?group_id=" + group +
               "&p=/docs&share_type=group form:permission=r";
    QTest::newRow("remove a user share")
        << share(PrivateShareRequest::REMOVE_SHARE, USER_SHARE, 7)
        << "DELETE /api2/repos/%1/dir/shared_items/ ?p=/docs&share_type=user&username=" + kBob;
    // Removing has no form at all, so the READ_ONLY passed by the helper is not sent.
    QTest::newRow("remove a group share")
        << share(PrivateShareRequest::REMOVE_SHARE, GROUP_SHARE, group_)
        << "DELETE /api2/repos/%1/dir/shared_items/ ?group_id=" + group +
               "&p=/docs&share_type=group";
    QTest::newRow("shared items") << Make([](const Account &a, const QString &lib) {
        return new GetPrivateShareItemsRequest(a, lib, "/docs");
    }) << "GET /api2/repos/%1/dir/shared_items/ ?p=/docs";
    QTest::newRow("search users") << Make([](const Account &a, const QString &) {
        return new SearchUsersRequest(a, "bo");
    }) << "GET /api2/search-user/ ?q=bo";
    QTest::newRow("groups") << Make([](const Account &a, const QString &) {
        return new FetchGroupsRequest(a);
    }) << "GET /api2/groups/ ?with_msg=false";
    // Bob is the one the library is shared from, so he goes into "from".
    QTest::newRow("leave a shared library") << Make([](const Account &a, const QString &lib) {
        return new UnshareRepoRequest(a, lib, kBob);
    }) << "DELETE /api2/beshared-repos/%1/ ?from=" + kBob + "&share_type=personal";
    // The "id" identifies the file for the caller and is not sent; path and size are.
    QTest::newRow("thumbnail") << Make([](const Account &a, const QString &lib) {
        return new GetThumbnailRequest(a, lib, "/docs/a.txt", "id", 96);
    }) << "GET /api2/repos/%1/thumbnail/ ?p=/docs/a.txt&size=96";
    QTest::newRow("commit details") << Make([](const Account &a, const QString &lib) {
        return new GetCommitDetailsRequest(a, lib, "c0ffee");
    }) << "GET /api2/repo_history_changes/%1/ ?commit_id=c0ffee";
    QTest::newRow("starred, first form")
        << Make([](const Account &a, const QString &) { return new GetStarredFilesRequest(a); })
        << "GET /api2/starredfiles/";
    QTest::newRow("starred, second form")
        << Make([](const Account &a, const QString &) { return new GetStarredFilesRequestV2(a); })
        << "GET /api/v2.1/starred-items/";
}

void ActivityRequestsTest::whatIsSent()
{
    // The type has to be the very one the column was added with, or the fetch fails. The comma in
    // it is inside parentheses and so does not split the macro's arguments.
    QFETCH(std::function<NimbrelApiRequest *(const Account &, const QString &)>, make);
    QFETCH(QString, want);
    std::unique_ptr<NimbrelApiRequest> request(make(account_, lib_));
    QSignalSpy failed(request.get(), &NimbrelApiRequest::failed);
    request->send();
    // Waits for the reply to finish, whatever its outcome, since the subject here is what was
    // sent. The request must stay alive until then.
    QTRY_VERIFY_WITH_TIMEOUT(request->reply() && request->reply()->isFinished(), kReplyLimitMs);
    const QJsonArray log = server_->requests();
    // Exactly one entry also shows that the request was not repeated or preceded by another.
    QCOMPARE(log.size(), 1);
    // The expected line carries "%1" where the library's id belongs, because ids are given out by
    // the server at run time.
    QCOMPARE(receivedLine(log.at(0).toObject()), want.arg(lib_));
    QCOMPARE(log.at(0).toObject().value("headers").toObject().value("Authorization").toString(),
             "Token " + account_.token);
}

void ActivityRequestsTest::searchReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("want");
    // Left without its closing brace, so that each row can add its own time fields before it
    // closes the object.
    const QByteArray hit = R"({"repo_id": "%1", "name": "n", "oid": "o", "fullpath": "/n",
                               "size": 5, "is_dir": true)";
    // The row reads library id, library name, name, oid, time, path, size and folder flag. The
    // time is 9 and not 4, and the empty second field is the name of a library the client does not
    // hold.
    QTest::newRow("last_modified wins over mtime")
        << QByteArray(R"({"results": [)" + hit + R"(, "last_modified": 9, "mtime": 4}],
                         "has_more": true})")
        << 1 << "ok more=1 next=0 | %1::n:o:9:/n:5:1";
    // "next" is 1 for page 2 but 0 for pages 0 and 1, as the other rows show.
    QTest::newRow("mtime without last_modified")
        << QByteArray(R"({"results": [)" + hit + R"(, "mtime": 4}], "has_more": false})") << 2
        << "ok more=0 next=1 | %1::n:o:4:/n:5:1";
    QTest::newRow("neither, no has_more") << QByteArray(R"({"results": [)" + hit + R"(}]})") << 0
                                          << "ok more=0 next=0 | %1::n:o:0:/n:5:1";
    // Fields missing from a hit are read as empty or 0 and do not drop the hit.
    QTest::newRow("unknown library")
        << QByteArray(R"({"results": [{"repo_id": "elsewhere", "name": "x"}]})") << 1
        << "ok more=0 next=0 | elsewhere::x::0::0:0";
    // Of the six elements one is left. The empty object is skipped along with the number, the
    // text, the null and the array.
    QTest::newRow("non-object elements skipped")
        << QByteArray(R"({"results": [1, "x", {}, null, [], {"name": "y"}]})") << 1
        << "ok more=0 next=0 | ::y::0::0:0";
    // The reply itself is a 200; the 500 is the client's own code for a body it cannot use.
    QTest::newRow("no results") << QByteArray(R"({"has_more": true})") << 1 << "failed 500";
    QTest::newRow("no JSON") << QByteArray("<html>") << 1 << "failed 500";
}

// A hit's library name comes from the repository list service; a library
// it does not hold has an empty name.
void ActivityRequestsTest::searchReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, page);
    QFETCH(QString, want);
    // Puts the real library id into the body. For a body without "%1", arg() leaves the text as it
    // is and merely prints a warning.
    forceReply("search", QString::fromUtf8(body).arg(lib_).toUtf8());
    MessageLog log;
    QString got;
    auto *request = new FileSearchRequest(account_, "n", page, 10);
    // The callback runs on success alone, so after a failure `got` is still empty and is filled
    // from the error below.
    const RequestOutcome out = runRequest(
        request, [&got](const std::vector<FileSearchResult> &results, bool next, bool more) {
            QStringList rows;
            for (const FileSearchResult &r : results)
                rows << QString("%1:%2:%3:%4:%5:%6:%7:%8")
                            .arg(r.repo_id, r.repo_name, r.name, r.oid)
                            .arg(r.last_modified)
                            .arg(r.fullpath)
                            .arg(r.size)
                            .arg(int(r.is_dir));
            got = QString("ok more=%1 next=%2 | ").arg(int(more)).arg(int(next)) + rows.join(", ");
        });
    delete request;
    // One outcome per request: success and failure together, or either of them twice, would make
    // this more than 1.
    QCOMPARE(out.reports, 1);
    if (!out.ok)
        got = QString("failed %1").arg(out.error.httpErrorCode());
    QCOMPARE(got, want.arg(lib_));
    // A body that is no JSON is logged. Valid JSON without "results" fails as well, but without
    // this message.
    QCOMPARE(log.countStartingWith("FileSearchResult: failed to parse json:"),
             body == "<html>" ? 1 : 0);
}

void ActivityRequestsTest::shareAndGroupReplies_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("want");
    // Groups are listed as id:name:permission and users as e-mail:name:permission. The public
    // share is left out, a missing or malformed info object gives an empty recipient, and "R" is
    // not taken for "r", so that share comes out as "rw".
    QTest::newRow("shares of every kind")
        << "shared-items" << QByteArray(R"([{"share_type": "user", "permission": "r",
                           "user_info": {"name": "b@x", "nickname": "Bee"}},
                          {"share_type": "group", "permission": "rw",
                           "group_info": {"id": 3, "name": "team"}},
                          {"share_type": "public", "permission": "r"},
                          {"share_type": "group", "permission": "R"},
                          {"share_type": "user", "permission": "r", "user_info": 5}])")
        << "groups 3:team:rw 0::rw | users b@x:Bee:r ::r";
    // An object in place of the array is no error and gives two empty lists, hence the two blanks
    // in the expected text.
    QTest::newRow("shares, no array")
        << "shared-items" << QByteArray(R"({"a": 1})") << "groups  | users ";
    // A null or missing e-mail drops the user, an empty one does not: "E" is kept and "N" and "M"
    // are gone. The number 7 is skipped.
    QTest::newRow("users") << "search-user"
                           << QByteArray(R"({"users": [{"email": null, "name": "N"},
                                  {"email": "", "name": "E"}, {"name": "M"},
                                  {"email": "c@x", "name": "C", "contact_email": "cc@x",
                                   "avatar_url": "http://a/p.png"}, 7]})")
                           << ":E:: c@x:C:cc@x:http://a/p.png";
    QTest::newRow("users, no member") << "search-user" << QByteArray("{}") << "";
    // Id 0, a missing name and a name that is no text each drop the group. A missing or malformed
    // creator keeps it with an empty owner, as in "6:six:" and "8:eight:".
    QTest::newRow("groups") << "groups" << QByteArray(R"([{"id": 0, "name": "zero"}, {"id": 4},
                                  {"id": 5, "name": 5}, {"id": 6, "name": "six"},
                                  {"id": 7, "name": "seven", "creator": "o@x"},
                                  {"id": 8, "name": "eight", "creator": 1}])")
                            << "6:six: 7:seven:o@x 8:eight:";
}

void ActivityRequestsTest::shareAndGroupReplies()
{
    QFETCH(QString, endpoint);
    QFETCH(QByteArray, body);
    QFETCH(QString, want);
    forceReply(endpoint, body);
    QString got;
    RequestOutcome out;
    // Whatever is not READ_ONLY is shown as "rw", so the text tells two permissions apart and no
    // more.
    auto perm = [](SharePermission p) { return p == READ_ONLY ? "r" : "rw"; };
    // The endpoint in the row decides which request reads the planted body; it has to be the one
    // that request calls, or the reply would not be used.
    if (endpoint == "shared-items") {
        auto *r = new GetPrivateShareItemsRequest(account_, lib_, "/docs");
        out = runRequest(r, [&](const QList<GroupShareInfo> &g, const QList<UserShareInfo> &u) {
            QStringList gs, us;
            for (const GroupShareInfo &s : g)
                gs << QString("%1:%2:%3").arg(s.group.id).arg(s.group.name, perm(s.permission));
            for (const UserShareInfo &s : u)
                us << QString("%1:%2:%3").arg(s.user.email, s.user.name, perm(s.permission));
            got = "groups " + gs.join(' ') + " | users " + us.join(' ');
        });
        delete r;
    } else if (endpoint == "search-user") {
        auto *r = new SearchUsersRequest(account_, "x");
        out = runRequest(r, [&](const QList<NimbrelUser> &users) {
            QStringList us;
            for (const NimbrelUser &u : users)
                us << QStringList{u.email, u.name, u.contact_email, u.avatar_url}.join(':');
            got = us.join(' ');
        });
        delete r;
    } else {
        auto *r = new FetchGroupsRequest(account_);
        out = runRequest(r, [&](const QList<NimbrelGroup> &groups) {
            QStringList gs;
            for (const NimbrelGroup &g : groups)
                gs << QString("%1:%2:%3").arg(g.id).arg(g.name, g.owner);
            got = gs.join(' ');
        });
        delete r;
    }
    // Every row is a success: odd elements are passed over and do not fail the reply.
    QVERIFY(out.ok);
    QCOMPARE(got, want);
}

// "want" is 200 when a picture has to come out and otherwise the error code. The 400 is set by the
// client for bytes that are no image, as the server delivers them like any other file.
void ActivityRequestsTest::thumbnails_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("want");
    QTest::newRow("png") << pngBytes() << 200;
    QTest::newRow("text") << QByteArray("not an image") << 400;
    QTest::newRow("empty") << QByteArray() << 400;
}

// The thumbnail is the file's own bytes on the test server; unsharing
// succeeds on any body.
void ActivityRequestsTest::thumbnails()
{
    QFETCH(QByteArray, body);
    QFETCH(int, want);
    QTemporaryDir folder;
    QFile file(folder.filePath("t.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body);
    // Closing writes out buffered data, so the server finds the whole file when it reads the
    // folder.
    file.close();
    server_->control("POST", "/repos/" + lib_ + "/commit-folder",
                     compact({{"folder", folder.path()}, {"email", kAlice}}));
    MessageLog log;
    // Stays invalid unless the callback runs. An empty pixmap would have size 0 by 0, which
    // differs from QSize(), so even a callback with no picture is noticed.
    QSize size;
    auto *request = new GetThumbnailRequest(account_, lib_, "/t.png", "id", 48);
    const RequestOutcome out =
        runRequest(request, [&size](const QPixmap &pixmap) { size = pixmap.size(); });
    delete request;
    QCOMPARE(out.reports, 1);
    QCOMPARE(out.ok ? 200 : out.error.httpErrorCode(), want);
    QCOMPARE(size, want == 200 ? QSize(4, 4) : QSize());
    // The message is compared in full with its line end, and must not appear for the valid
    // picture.
    QCOMPARE(log.count("GetThumbnailRequest: invalid image data\n"), want == 400 ? 1 : 0);

    // The same bytes now answer the unshare request, which has to succeed without reading them.
    forceReply("beshared-repos", body);
    auto *leave = new UnshareRepoRequest(account_, lib_, kBob);
    QVERIFY(runRequest(leave).ok);
    delete leave;
}

// A thumbnail whose body never ends stops at the picture cap.
void ActivityRequestsTest::thumbnailThatNeverEnds()
{
    const qint64 cap = NimbrelApiClient::kMaxPictureReplyBytes;
    QTemporaryDir folder;
    QFile file(folder.filePath("big.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
    file.close();
    server_->control("POST", "/repos/" + lib_ + "/commit-folder",
                     compact({{"folder", folder.path()}, {"email", kAlice}}));
    // The server does stop in the end, at eight times the cap, so the test also finishes with a
    // client that reads everything.
    server_->fault(QByteArray(R"({"endpoint": "thumbnail", "endless": )") +
                   QByteArray::number(8 * cap) + "}");
    GetThumbnailRequest request(account_, lib_, "/big.png", "id", 48);
    const RequestOutcome out = runRequest(&request);
    QCOMPARE(out.reports, 1);
    // Breaking off at the cap gives 500, unlike the 400 for a body that arrived but is no image.
    QCOMPARE(out.error.httpErrorCode(), 500);
    const qint64 sent =
        server_->counters().value("endless_sent").toObject().value("thumbnail").toInteger();
    // The client hung up long before the server's end.
    QVERIFY2(sent >= cap && sent < 8 * cap, qPrintable(QString::number(sent)));
}

void ActivityRequestsTest::starredBothForms()
{
    // The number and the ISO text name the same instant, 22:13:20 UTC on 14 November 2023, so both
    // forms of the request have to arrive at 1700000000.
    server_->control("POST", "/starred",
                     compact({{"email", kAlice},
                              {"repo_id", lib_},
                              {"repo_name", "lib"},
                              {"path", "/docs/a.txt"},
                              {"mtime", 1700000000},
                              {"size", 12},
                              {"mtime_iso", "2023-11-14T22:13:20+00:00"}}));
    QStringList first, second;
    auto *old_form = new GetStarredFilesRequest(account_);
    QVERIFY(runRequest(old_form, [&first](const std::vector<StarredItem> &items) {
                for (const StarredItem &i : items)
                    first << QString("%1 %2 %3 %4 %5")
                                 .arg(i.repo_id, i.path, i.name())
                                 .arg(i.mtime)
                                 .arg(i.size);
            }).ok);
    delete old_form;
    auto *new_form = new GetStarredFilesRequestV2(account_);
    // The size is not compared for the second form; id, path, name and time are.
    QVERIFY(runRequest(new_form, [&second](const std::vector<StarredItem> &items) {
                for (const StarredItem &i : items)
                    second << QString("%1 %2 %3 %4").arg(i.repo_id, i.path, i.name()).arg(i.mtime);
            }).ok);
    delete new_form;
    QCOMPARE(first, QStringList{lib_ + " /docs/a.txt a.txt 1700000000 12"});
    QCOMPARE(second, QStringList{lib_ + " /docs/a.txt a.txt 1700000000"});

    MessageLog log;
    // Valid entries were read above, so this planted body isolates the parse failure: error 500
    // and one line in the log.
    forceReply("starred-items", "nope");
    auto *broken = new GetStarredFilesRequestV2(account_);
    QCOMPARE(runRequest(broken).error.httpErrorCode(), 500);
    delete broken;
    QCOMPARE(log.countStartingWith("GetStarredItemsRequest: failed to parse json:"), 1);
}

void ActivityRequestsTest::commitDetailsAfterRealCommits()
{
    auto entry = [](const QJsonArray &path, const QString &content) {
        return QJsonObject{{"path", path}, {"content", content}};
    };
    // The state to compare against. The details requested below describe the step from this commit
    // to the next one.
    commit({entry({"docs", "a.txt"}, "a"), entry({"m.txt"}, "1"), entry({"gone", "g.txt"}, "g")});
    // Against the commit before, a.txt is the same, m.txt goes from "1" to "2" and n.txt is new.
    // g.txt keeps its content under another folder, which makes it a rename.
    const QString id = commit({entry({"docs", "a.txt"}, "a"), entry({"m.txt"}, "2"),
                               entry({"moved", "g.txt"}, "g"), entry({"n.txt"}, "n")});
    CommitDetails details;
    auto *request = new GetCommitDetailsRequest(account_, lib_, id);
    QVERIFY(runRequest(request, [&details](const CommitDetails &d) { details = d; }).ok);
    delete request;
    // Turns the vectors into string lists so that they can be compared with literals and a failure
    // prints the names.
    auto list = [](const std::vector<QString> &v) { return QStringList(v.begin(), v.end()); };
    QCOMPARE(list(details.added_files), QStringList{"n.txt"});
    QCOMPARE(list(details.modified_files), QStringList{"m.txt"});
    // The renamed file counts neither as deleted nor as added, while its old and new folders do
    // count.
    QCOMPARE(list(details.deleted_files), QStringList{});
    QCOMPARE(list(details.added_dirs), QStringList{"moved"});
    QCOMPARE(list(details.deleted_dirs), QStringList{"gone"});
    // The size is checked before the first element is used; a failed check leaves the function.
    QCOMPARE(int(details.renamed_files.size()), 1);
    QCOMPARE(details.renamed_files[0].first, "gone/g.txt");
    QCOMPARE(details.renamed_files[0].second, "moved/g.txt");
}

// The three share operations change what the server holds, and what the
// listing then reads.
void ActivityRequestsTest::sharesReachTheServer()
{
    NimbrelUser bob;
    bob.email = kBob;
    // Passes both Bob and the group each time; `type` decides which of them the share is for.
    auto run = [&](PrivateShareRequest::ShareOperation op, ShareType type, SharePermission p) {
        auto *r = new PrivateShareRequest(account_, lib_, "/docs", bob, group_, p, type, op);
        const bool ok = runRequest(r).ok;
        delete r;
        return ok;
    };
    // Reads the shares back through the client, groups before users, with the permission as a
    // number.
    auto listing = [&] {
        QString got;
        auto *r = new GetPrivateShareItemsRequest(account_, lib_, "/docs");
        runRequest(r, [&got](const QList<GroupShareInfo> &g, const QList<UserShareInfo> &u) {
            for (const GroupShareInfo &s : g)
                got += QString("group %1 %2;").arg(s.group.name).arg(int(s.permission));
            for (const UserShareInfo &s : u)
                got += QString("user %1 %2 %3;").arg(s.user.email, s.user.name).arg(s.permission);
        });
        delete r;
        return got;
    };
    QVERIFY(run(PrivateShareRequest::ADD_SHARE, USER_SHARE, READ_WRITE));
    QVERIFY(run(PrivateShareRequest::ADD_SHARE, GROUP_SHARE, READ_WRITE));
    // Changes the group's share alone. The listing then shows READ_ONLY as 1 for the group, while
    // Bob still has READ_WRITE, which is 0.
    QVERIFY(run(PrivateShareRequest::UPDATE_SHARE, GROUP_SHARE, READ_ONLY));
    QCOMPARE(listing(), "group team 1;user " + kBob + " B 0;");
    // The permission given for a removal has no effect, since that request does not send one.
    QVERIFY(run(PrivateShareRequest::REMOVE_SHARE, USER_SHARE, READ_ONLY));
    QCOMPARE(listing(), QString("group team 1;"));
    QVERIFY(run(PrivateShareRequest::REMOVE_SHARE, GROUP_SHARE, READ_ONLY));
    QCOMPARE(listing(), QString());
}

// Looks at the request objects alone; nothing is sent. The client identifies a finished request by
// these values.
void ActivityRequestsTest::requestsKeepTheirValues()
{
    NimbrelUser bob;
    bob.email = kBob;
    PrivateShareRequest user(account_, lib_, "/", bob, 9, READ_ONLY, USER_SHARE,
                             PrivateShareRequest::UPDATE_SHARE);
    // The 9 passed in is dropped, because a user share has no group and reports -1.
    QCOMPARE(user.groupId(), -1);
    QCOMPARE(user.user().email, kBob);
    PrivateShareRequest group(account_, lib_, "/", bob, 9, READ_WRITE, GROUP_SHARE,
                              PrivateShareRequest::REMOVE_SHARE);
    QCOMPARE(group.groupId(), 9);
    // The reverse case: a group share keeps the 9 and drops Bob.
    QVERIFY(group.user().email.isEmpty());
    QCOMPARE(group.shareOperation(), PrivateShareRequest::REMOVE_SHARE);
    QCOMPARE(group.method(), NimbrelApiRequest::METHOD_DELETE);
    FileSearchRequest search(account_, "kw", 3, 10);
    QCOMPARE(search.keyword(), "kw");
    QCOMPARE(search.page(), 3);
    GetThumbnailRequest thumb(account_, lib_, "/p.png", "oid1", 128);
    QCOMPARE(thumb.account(), account_);
    QCOMPARE(thumb.direntId(), "oid1");
    // Compared with an unsigned literal because QCOMPARE wants both sides to be of the same type.
    QCOMPARE(thumb.size(), 128u);
}

// The thumbnail tests decode into a QPixmap, which needs a GUI application object; QTEST_MAIN
// provides one.
QTEST_MAIN(ActivityRequestsTest)
#include "test_activity_requests.moc"
