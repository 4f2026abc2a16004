// The server data models and the download information, from parsed JSON:
// tables of replies and what each model makes of them, inputs that are no
// object or no array, the order in which a library's picture is chosen, and
// users keyed by e-mail.
#include "json-map.h"
#include "server-api/commit-details.h"
#include "server-api/nimb-dirent.h"
#include "server-api/nimb-event.h"
#include "server-api/nimbrel-user.h"
#include "server-api/repo-download-info.h"
#include "server-api/server-repo.h"
#include "server-api/starred-item.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <memory>

namespace
{

// Gives back the one reference that json_loadb hands out. Models get only the raw pointer through
// get(), so they must not release it themselves.
struct JsonUnref {
    void operator()(json_t *json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonUnref>;

// Turns fixture text into an owned value. A malformed fixture ends the whole run through qFatal,
// so callers need no null check.
JsonPtr parse(const QByteArray &text)
{
    json_error_t error;
    // JSON_DECODE_ANY lets a bare string or null parse. Without it jansson takes only an object or
    // array at the top, and the "x" and null inputs in lists() would stop the run.
    JsonPtr json(json_loadb(text.constData(), size_t(text.size()), JSON_DECODE_ANY, &error));
    if (!json)
        qFatal("bad fixture %s: %s", text.constData(), error.text);
    return json;
}

// Flattens a repo into 16 fields joined by '|', so a row states the whole result in one string and
// a mismatch shows every field at once. Texts that were not read stay empty, numbers show 0 and
// unset flags "-". Changing the order or number of fields means changing every row of
// serverRepo_data.
QString describe(const ServerRepo &r)
{
    return QStringList{r.id,
                       r.name,
                       r.description,
                       QString::number(r.mtime),
                       QString::number(r.size),
                       r.root,
                       r.head_commit_id,
                       r.encrypted ? "enc" : "-",
                       r.readonly ? "ro" : "-",
                       r.is_virtual ? "virtual" : "-",
                       r.type,
                       r.owner_name,
                       r.owner,
                       r.permission,
                       r.group_name,
                       QString::number(r.group_id)}
        .join('|');
}

// Mixes stored fields with the results of name() and isFile(), so the rows also cover what those
// two derive. The kind is printed as its number: the rows expect 0 for a file, 1 for a folder and
// 2 for a library root.
QString describe(const StarredItem &s)
{
    return QStringList{s.repo_id,
                       s.repo_name,
                       s.path,
                       QString::number(s.size),
                       QString::number(s.mtime),
                       s.obj_name,
                       QString::number(int(s.kind)),
                       s.is_v2 ? "v2" : "v1",
                       s.name(),
                       s.isFile() ? "file" : "-"}
        .join('|');
}

// The last field comes from isDetailsDisplayable() rather than from a member. In the rows it reads
// "details" only where a commit id was given.
QString describe(const NimbEvent &e)
{
    return QStringList{e.author,
                       e.nick,
                       e.anonymous ? "anonymous" : "-",
                       e.repo_id,
                       e.repo_name,
                       e.etype,
                       e.commit_id,
                       e.desc,
                       e.op_desc,
                       QString::number(e.time),
                       e.is_v2 ? "v2" : "-",
                       e.isDetailsDisplayable() ? "details" : "-"}
        .join('|');
}

// Prints six lists separated by '|', each with commas inside, so a result with nothing in it is
// five bare bars.
QString describe(const CommitDetails &d)
{
    // Empty entries keep their place between the commas: "a" followed by two empty strings gives
    // "a,,". That makes entries that were not strings visible in the result.
    auto join = [](const std::vector<QString> &list) {
        return QStringList(list.begin(), list.end()).join(',');
    };
    QStringList renamed;
    // Each pair is written as old>new. A pair without a new name ends in ">".
    for (const auto &pair : d.renamed_files)
        renamed << pair.first + ">" + pair.second;
    return QStringList{join(d.added_files), join(d.deleted_files), join(d.modified_files),
                       join(d.added_dirs),  join(d.deleted_dirs),  renamed.join(',')}
        .join('|');
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named like another plus _data
// supplies the rows for it. Such a pair must keep matching names, and the column names must match
// the QFETCH variables in name and type, as both are checked only at run time.
class ServerModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void serverRepo_data();
    void serverRepo();
    void lists();
    void iconOrder_data();
    void iconOrder();
    void iconImages();
    void event_data();
    void event();
    void commitDetails_data();
    void commitDetails();
    void starredItem_data();
    void starredItem();
    void usersKeyedByEmail();
    void downloadInfo_data();
    void downloadInfo();
    void dirent_data();
    void dirent();
};

void ServerModelsTest::serverRepo_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("want");
    // A fragment without braces: each row adds them along with its own type and permission. The
    // first two rows therefore differ only in those two members, and the changed owner and group
    // fields follow from the type.
    const QByteArray base = R"("id": "r1", "name": "Docs", "desc": "d", "mtime": 1700000000,
        "size": 42, "root": "aa", "head_commit_id": "hh", "owner": "Team", "groupid": 7,
        "share_from": "bob@x", "share_from_name": "Bob", "owner_name": "Owner")";
    // For "grepo" the owner member "Team" becomes the group name and groupid the group id, while
    // share_from and share_from_name fill owner and owner_name. The object's own owner_name is not
    // used.
    QTest::newRow("group library: sharer as owner, group from owner")
        << "{" + base + R"(, "type": "grepo", "permission": "rw"})"
        << "r1|Docs|d|1700000000|42|aa|hh|-|-|-|grepo|Bob|bob@x|rw|Team|7";
    // With "repo" the owner members are taken as they are, groupid 7 is dropped to 0, and
    // permission "r" sets the read-only flag.
    QTest::newRow("same object as own library: no group")
        << "{" + base + R"(, "type": "repo", "permission": "r"})"
        << "r1|Docs|d|1700000000|42|aa|hh|-|ro|-|repo|Owner|Team|r||0";
    QTest::newRow("type compared exactly")
        << QByteArray(R"({"type": "GREPO", "owner": "o", "groupid": 7})")
        << "|||0|0|||-|-|-|GREPO||o|||0";
    // The permission text is kept as "R", but the read-only flag needs exactly "r". An integer 1
    // or the text "true" leaves the other two flags unset.
    QTest::newRow("only JSON true sets a flag")
        << QByteArray(R"({"encrypted": 1, "virtual": "true", "permission": "R"})")
        << "|||0|0|||-|-|-||||R||0";
    QTest::newRow("true flags") << QByteArray(R"({"encrypted": true, "virtual": true})")
                                << "|||0|0|||enc|-|virtual||||||0";
    // A wrongly typed member counts as absent rather than being converted: the text "1700000000"
    // gives mtime 0, and 4.5 gives size 0 rather than 4.
    QTest::newRow("texts only from strings, numbers only from integers")
        << QByteArray(R"({"id": 5, "name": null, "mtime": "1700000000", "size": 4.5,
              "groupid": "7", "type": "grepo", "share_from": ["x"]})")
        << "|||0|0|||-|-|-|grepo|||||0";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "|||0|0|||-|-|-||||||0";
}

void ServerModelsTest::serverRepo()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, want);
    // The parsed value is a temporary that lives until the end of this full expression, so it is
    // still there while fromJSON and describe run.
    QCOMPARE(describe(ServerRepo::fromJSON(parse(json).get(), nullptr)), want);
}

void ServerModelsTest::lists()
{
    const JsonPtr repos = parse(R"([{"id": "a"}, 3, {"id": "b"}])");
    const std::vector<ServerRepo> list = ServerRepo::listFromJSON(repos.get(), nullptr);
    // The number 3 in the middle is not skipped. It becomes a repo with empty fields, so positions
    // in the result match positions in the array.
    QCOMPARE(list.size(), size_t(3));
    QCOMPARE(list[0].id + list[1].id + list[2].id, QString("ab"));
    // One object, one string and one null go to every list reader, which must answer with an empty
    // list. CommitDetails expects an object, and the object here has none of its members, so its
    // result is empty too.
    for (const QByteArray &other :
         {QByteArray(R"({"id": "a"})"), QByteArray("\"x\""), QByteArray("null")}) {
        const JsonPtr json = parse(other);
        QVERIFY(ServerRepo::listFromJSON(json.get(), nullptr).empty());
        QVERIFY(NimbEvent::listFromJSON(json.get(), nullptr).empty());
        QVERIFY(StarredItem::listFromJSON(json.get(), nullptr, true).empty());
        QCOMPARE(describe(CommitDetails::fromJSON(json.get(), nullptr)), QString("|||||"));
    }

    // The same array is read in both forms, chosen by the last argument, so the differences below
    // come from the reader alone.
    const JsonPtr starred = parse(R"([{"repo_id": "a", "path": "/x", "is_dir": true},
                                      {"repo": "b", "path": "/y/f.txt"}])");
    const auto first = StarredItem::listFromJSON(starred.get(), nullptr, false);
    const auto second = StarredItem::listFromJSON(starred.get(), nullptr, true);
    // The first form falls back from repo_id to repo, ignores is_dir, and takes the name from the
    // path: "/y/f.txt" gives "f.txt".
    QCOMPARE(describe(first[0]) + " " + describe(first[1]),
             QString("a||/x|0|0||0|v1|x|file "
                     "b||/y/f.txt|0|0||0|v1|f.txt|file"));
    // The second form does not read repo, so the second item has no library id. It takes is_dir
    // into account (kind 1 for the first item), and with no obj_name both names stay empty
    // although the paths are set.
    QCOMPARE(describe(second[0]) + " " + describe(second[1]),
             QString("a||/x|0|0||1|v2||- ||/y/f.txt|0|0||0|v2||file"));

    const JsonPtr events = parse(R"([{"commit_id": "c1"}, []])");
    const auto list_events = NimbEvent::listFromJSON(events.get(), nullptr);
    QCOMPARE(list_events.size(), size_t(2));
    // The first event has a commit id and so has details to show. The second came from an empty
    // array instead of an object and has none.
    QVERIFY(list_events[0].isDetailsDisplayable());
    QVERIFY(!list_events[1].isDetailsDisplayable());
}

// The rows fix the precedence: sub-folder, then encrypted, then read-only, then normal. A
// sub-folder needs both the parent id and the parent path, so each is also tried alone. Rows with
// several flags set are the ones that would catch a changed order.
void ServerModelsTest::iconOrder_data()
{
    QTest::addColumn<QString>("parent_repo_id");
    QTest::addColumn<QString>("parent_path");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("readonly");
    QTest::addColumn<QString>("image");
    QTest::newRow("encrypted sub-folder library") << "p"
                                                  << "/dir" << true << true << "folder";
    QTest::newRow("parent id alone is no sub-folder") << "p"
                                                      << "" << false << false << "library-normal";
    QTest::newRow("parent path alone is no sub-folder")
        << ""
        << "/dir" << false << true << "library-readonly";
    QTest::newRow("encrypted read-only") << ""
                                         << "" << true << true << "library-encrypted";
    QTest::newRow("read-only") << ""
                               << "" << false << true << "library-readonly";
    QTest::newRow("plain") << ""
                           << "" << false << false << "library-normal";
}

// Sets the four fields directly instead of parsing JSON, so the result depends on nothing but the
// choice made in iconPath().
void ServerModelsTest::iconOrder()
{
    QFETCH(QString, parent_repo_id);
    QFETCH(QString, parent_path);
    QFETCH(bool, encrypted);
    QFETCH(bool, readonly);
    QFETCH(QString, image);
    ServerRepo repo;
    repo.parent_repo_id = parent_repo_id;
    repo.parent_path = parent_path;
    repo.encrypted = encrypted;
    repo.readonly = readonly;
    QCOMPARE(repo.iconPath(), ":/images/main-panel/" + image + ".png");
}

void ServerModelsTest::iconImages()
{
    // Paths starting with ":/" are resources linked into the program. One known picture stands for
    // the set: if it is absent the test is skipped rather than failed.
    if (!QFile::exists(":/images/main-panel/library-normal.png"))
        QSKIP("this build links no client pictures");
    ServerRepo repo;
    QImage last;
    // The settings pile up, each step adding one that outranks those before: normal, read-only,
    // encrypted, folder. The picture must therefore change at every step, and reordering the steps
    // would leave two neighbours with the same one.
    for (int step = 0; step < 4; ++step) {
        if (step == 1)
            repo.readonly = true;
        if (step == 2)
            repo.encrypted = true;
        if (step == 3)
            repo.parent_repo_id = repo.parent_path = "p";
        QVERIFY2(QFile::exists(repo.iconPath()), qPrintable(repo.iconPath()));
        const QImage image = repo.getPixmap(24).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        // Compares with the previous step only. On the first pass last is still a null image,
        // which differs from any loaded picture.
        QVERIFY(image != last);
        last = image;
    }
}

void ServerModelsTest::event_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("want");
    // Without an e-mail the author becomes "anonymous" and the flag is set, yet the nick still
    // comes from author_name. The ISO time turns into seconds since the epoch.
    QTest::newRow("no author e-mail") << QByteArray(R"({"author_name": "Al", "op_type": "create",
        "obj_type": "file", "name": "a.txt", "path": "/a.txt", "repo_id": "r", "repo_name": "L",
        "commit_id": "c", "time": "2023-11-14T22:13:20+00:00"})")
                                      << "anonymous|Al|anonymous|r|L|create|c|a.txt|Created "
                                         "file|1700000000|v2|details";
    // An empty name makes the nick "anonymous" without setting the flag, which depends on the
    // e-mail. 23:13:20.750 at +01:00 is 22:13:20.750 UTC, and dropping the fraction gives
    // 1700000000. For a library the description is repo_name.
    QTest::newRow("empty name, e-mail kept")
        << QByteArray(R"({"author_email": "a@x", "author_name": "", "op_type": "delete",
            "obj_type": "repo", "repo_name": "L", "time": "2023-11-14T23:13:20.750+01:00"})")
        << "a@x|anonymous|-||L|delete||L|Deleted library|1700000000|v2|-";
    QTest::newRow("days as a decimal text")
        << QByteArray(R"({"author_email": "a@x", "op_type": "clean_up_trash",
            "obj_type": "repo", "repo_name": "L", "days": "7"})")
        << "a@x|anonymous|-||L|clean_up_trash||L|Removed items older than days 7 from "
           "trash|0|v2|-";
    // Days are read from text only. The integer 7 counts as 0, and 0 selects the "all items"
    // wording.
    QTest::newRow("days as a number count as 0")
        << QByteArray(R"({"author_email": "a@x", "op_type": "clean_up_trash",
            "obj_type": "repo", "repo_name": "L", "days": 7})")
        << "a@x|anonymous|-||L|clean_up_trash||L|Removed all items from trash|0|v2|-";
    // 99999999999 does not fit a 32-bit int, whose maximum is 2147483647, so it counts as 0 like a
    // missing value. A time that cannot be parsed gives 0 as well.
    QTest::newRow("days out of range, time no date")
        << QByteArray(R"({"author_email": "a@x", "op_type": "clean_up_trash",
            "obj_type": "repo", "days": "99999999999", "time": "yesterday"})")
        << "a@x|anonymous|-|||clean_up_trash|||Removed all items from trash|0|v2|-";
    // Only the operation text is lost for an unknown operation. The type and the description "b"
    // are still filled in.
    QTest::newRow("unknown pair: no operation text")
        << QByteArray(R"({"author_email": "a@x", "op_type": "fly", "obj_type": "file",
            "name": "b"})")
        << "a@x|anonymous|-|||fly||b||0|v2|-";
}

void ServerModelsTest::event()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, want);
    QCOMPARE(describe(NimbEvent::fromJSONV2(parse(json).get(), nullptr)), want);
}

void ServerModelsTest::commitDetails_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("want");
    QTest::newRow("every list") << QByteArray(R"({"added_files": ["a", "b"],
        "deleted_files": ["c"], "modified_files": ["d"], "added_dirs": ["e"],
        "deleted_dirs": ["f"], "renamed_files": ["g", "h"]})")
                                << "a,b|c|d|e|f|g>h";
    // renamed_files is a flat list of alternating old and new names. With an odd count the last
    // old name, "o2", is kept with an empty new name.
    QTest::newRow("three renamed paths make two pairs")
        << QByteArray(R"({"renamed_files": ["o1", "n1", "o2"]})") << "|||||o1>n1,o2>";
    // Inside an array, 5 and null become empty entries. A string or an object where an array is
    // expected gives an empty list.
    QTest::newRow("no string, no array")
        << QByteArray(R"({"added_files": ["a", 5, null], "deleted_files": "c",
            "renamed_files": {"a": "b"}})")
        << "a,,|||||";
}

void ServerModelsTest::commitDetails()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, want);
    QCOMPARE(describe(CommitDetails::fromJSON(parse(json).get(), nullptr)), want);
}

void ServerModelsTest::starredItem_data()
{
    QTest::addColumn<bool>("second_form");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("want");
    // An empty repo_id counts as missing, so repo supplies the id. obj_name and is_dir are in the
    // object but have no effect in this form.
    QTest::newRow("first form: library id from repo, name from path")
        << false << QByteArray(R"({"repo_id": "", "repo": "r", "repo_name": "L", "path": "/d/f.txt",
            "mtime": 1700000000, "size": 12, "is_dir": true, "obj_name": "x"})")
        << "r|L|/d/f.txt|12|1700000000||0|v1|f.txt|file";
    // The name is what follows the last slash, which is nothing for "/d/". The mtime must be an
    // integer here, so the text "5" reads as 0.
    QTest::newRow("first form: a path ending in a slash has no name")
        << false << QByteArray(R"({"repo_id": "r", "path": "/d/", "mtime": "5"})")
        << "r||/d/|0|0||0|v1||file";
    // A folder whose path is "/" is the library itself, kind 2. In this form mtime is ISO text,
    // and the given size 12 is not taken over.
    QTest::newRow("second form: library root")
        << true << QByteArray(R"({"repo_id": "r", "path": "/", "obj_name": "L", "is_dir": true,
            "mtime": "2023-11-14T22:13:20Z", "size": 12})")
        << "r||/|0|1700000000|L|2|v2|L|-";
    QTest::newRow("second form: folder")
        << true << QByteArray(R"({"repo_id": "r", "path": "/d", "obj_name": "d", "is_dir": true})")
        << "r||/d|0|0|d|1|v2|d|-";
    // The integer 1 is not JSON true, so this is a file even though its path is "/": is_dir is
    // decided before the path matters.
    QTest::newRow("second form: only true makes a folder")
        << true << QByteArray(R"({"repo_id": "r", "path": "/", "obj_name": "f", "is_dir": 1})")
        << "r||/|0|0|f|0|v2|f|file";
}

void ServerModelsTest::starredItem()
{
    QFETCH(bool, second_form);
    QFETCH(QByteArray, json);
    QFETCH(QString, want);
    // Held in a named variable because either reader may use it in the statement below.
    const JsonPtr object = parse(json);
    const StarredItem item = second_form ? StarredItem::fromJSONV2(object.get(), nullptr)
                                         : StarredItem::fromJSON(object.get(), nullptr);
    QCOMPARE(describe(item), want);
}

void ServerModelsTest::dirent_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("want");

    // type readonly id name size mtime locked by-me owner-shown lock_time modifier
    QTest::newRow("file, all members")
        << QByteArray(R"({"id": "f1", "name": "a.txt", "type": "file", "size": 12,
                          "permission": "r", "mtime": 1700000000, "is_locked": 1,
                          "lock_owner": "u@x", "lock_owner_name": "Ann", "lock_time": 5,
                          "locked_by_me": true, "modifier_name": "Bob"})")
        << "1 1 f1 a.txt 12 1700000000 1 1 Ann 5 Bob";
    QTest::newRow("owner without a name")
        << QByteArray(R"({"type": "file", "is_locked": true, "lock_owner": "u@x"})")
        << "1 0   0 0 1 0 u@x 0 ";
    QTest::newRow("dir keeps size 0, rw writable")
        << QByteArray(R"({"type": "dir", "size": 9, "permission": "rw", "is_locked": 0})")
        << "0 0   0 0 0 0  0 ";
    // The type is compared exactly, so "File" falls to the folder case (0) and loses its size of
    // 9. Likewise "R" does not make it read-only.
    QTest::newRow("File is a folder")
        << QByteArray(R"({"type": "File", "size": 9, "permission": "R"})") << "0 0   0 0 0 0  0 ";
    QTest::newRow("nothing") << QByteArray("{}") << "0 0   0 0 0 0  0 ";
    // A text in is_locked counts as unlocked, and mtime as text reads 0. With no type given the
    // entry is a folder.
    QTest::newRow("mistyped") << QByteArray(R"({"name": 3, "mtime": "1", "is_locked": "yes"})")
                              << "0 0   0 0 0 0  0 ";
}

void ServerModelsTest::dirent()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, want);
    // The parsed value is released at the end of this statement, so d has to hold its own data for
    // the checks that follow.
    const NimbDirent d = NimbDirent::fromJSON(parse(json).get(), nullptr);
    // Each arg() call fills the lowest marker still left, so the calls must stay in the order of
    // the markers. Empty texts leave neighbouring spaces, which is why the rows contain runs of
    // blanks and may end in one.
    const QString got = QString("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                            .arg(int(d.type))
                            .arg(int(d.readonly))
                            .arg(d.id, d.name)
                            .arg(d.size)
                            .arg(d.mtime)
                            .arg(int(d.is_locked))
                            .arg(int(d.locked_by_me))
                            .arg(d.getLockOwnerDisplayString())
                            .arg(d.lock_time)
                            .arg(d.modifier_name);
    QCOMPARE(got, want);

    const JsonPtr list = parse(R"([{"name": "a"}, 3, {"name": "b"}])");
    const QList<NimbDirent> all = NimbDirent::listFromJSON(list.get(), nullptr);
    // As with repos, the number 3 keeps its place as an empty entry, so "b" stays at index 2.
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[2].name, QString("b"));
    QVERIFY(NimbDirent::listFromJSON(parse(R"({"name": "a"})").get(), nullptr).isEmpty());
    // Entries made locally get a modification time of their own, since none is passed in.
    const NimbDirent made = NimbDirent::file("x", 7);
    QVERIFY(made.type == NimbDirent::File && made.size == 7 && made.mtime > 0);
    QVERIFY(NimbDirent::dir("y").isDir());
}

// Equality must rest on the e-mail alone: a and b share it but differ in name and picture, while a
// and c share only the name.
void ServerModelsTest::usersKeyedByEmail()
{
    NimbrelUser a, b, c;
    a.email = b.email = "u@x";
    a.name = "Ann";
    b.name = "Anna";
    b.avatar_url = "http://a";
    c.email = "v@x";
    c.name = "Ann";
    QVERIFY(a == b);
    QVERIFY(a != c);
    // Equal users must hash alike for the same seed, or a QSet could hold both. The next check
    // ties the hash to that of the plain e-mail text.
    QCOMPARE(qHash(a, 3), qHash(b, 3));
    QCOMPARE(qHash(a, 3), qHash(QString("u@x"), 3));
    // a and b collapse into one entry, which leaves two out of three.
    QCOMPARE((QSet<NimbrelUser>{a, b, c}).size(), 2);
}

void ServerModelsTest::downloadInfo_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<QString>("want");
    QTest::addColumn<QByteArray>("more_info");
    const QByteArray base = R"("repo_version": 1, "email": "a@x", "token": "t", "repo_id": "r",
        "repo_name": "L", "magic": "m", "random_key": "k")";
    // A missing enc_version becomes 1. The server_url in more_info keeps scheme, host and port but
    // drops the whole path, "/sub" included. An absent salt is still written, as an empty text.
    QTest::newRow("plain: no enc_version, no salt")
        << "{" + base + R"(, "encrypted": 0})"
        << "https://s.example:8443/sub/api2/repos/r/download-info/" << true
        << "1|a@x|t|r|L|-|ro|1|m|k"
        << QByteArray(R"({"is_readonly": 1, "repo_salt": "", )"
                      R"("server_url": "https://s.example:8443/", "username": "Ann"})");
    // The empty pwd_hash is left out of more_info, while the algorithm and its parameters are
    // passed on. The salt appears there under the key repo_salt.
    QTest::newRow("encrypted true, salt and hash members")
        << "{" + base + R"(, "encrypted": true, "enc_version": 4, "salt": "ss",
            "pwd_hash_algo": "argon2id", "pwd_hash_params": "2,102400,8", "pwd_hash": ""})"
        << "http://h/api2/repos/" << false << "1|a@x|t|r|L|enc|-|4|m|k"
        << QByteArray(R"({"is_readonly": 0, "pwd_hash_algo": "argon2id", )"
                      R"("pwd_hash_params": "2,102400,8", "repo_salt": "ss", )"
                      R"("server_url": "http://h/", "username": "Ann"})");
    // Unlike the models above, this reader converts: the text "1" works as a number and as a true
    // flag, and the boolean true reads as version 1.
    QTest::newRow("numbers as texts and booleans")
        << QByteArray(R"({"repo_version": "1", "encrypted": "1", "enc_version": true})")
        << "http://h/" << false << "1|||||enc|-|1||"
        << QByteArray(R"({"is_readonly": 0, "repo_salt": "", "server_url": "http://h/", )"
                      R"("username": "Ann"})");
}

void ServerModelsTest::downloadInfo()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, url);
    QFETCH(bool, read_only);
    QFETCH(QString, want);
    QFETCH(QByteArray, more_info);
    QVariantMap map = mapFromJSON(parse(json).get(), nullptr);
    // Guards the cases below: an empty map would mean the reply was lost in conversion, not in
    // fromDict.
    QVERIFY(!map.isEmpty());
    const RepoDownloadInfo info = RepoDownloadInfo::fromDict(map, QUrl(url), read_only, "Ann");
    QCOMPARE(QStringList({QString::number(info.repo_version), info.email, info.token, info.repo_id,
                          info.repo_name, info.encrypted ? "enc" : "-", info.readonly ? "ro" : "-",
                          QString::number(info.enc_version), info.magic, info.random_key})
                 .join('|'),
             want);
    // Compared as exact text, so the order of the keys and the spacing count too. The rows list
    // the keys alphabetically.
    QCOMPARE(info.more_info.toUtf8(), more_info);
}

// Supplies main() with an application object, which the pixmaps in iconImages need. The moc
// include must follow because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(ServerModelsTest)
#include "test_server_models.moc"
