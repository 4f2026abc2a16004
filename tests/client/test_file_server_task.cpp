// The file-server post against the test server's upload links: the
// multipart body the server stores, the reply handling (redirects, HTTP
// errors, an answer past the cap, cancel) and the replacement of the shared manager under a running
// post.
#include "api-test-support.h"
#include "rest-test-server.h"
#include "server-task-test-support.h"

#include "file-browser/file-server-task.h"
#include "file-browser/post-file-task.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

namespace
{

const QString kAlice = "alice@example.com";

using Outcome = TaskOutcome;

} // namespace

// One server, one library and one upload link serve all the tests. Each post needs a running event
// loop, so the tests wait with Qt Test's waiting helpers and never by sleeping.
class FileServerTaskTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void postStoresTheFile();
    void replies_data();
    void replies();
    void cancelWhileHeld();
    void managerReplacedUnderARunningPost();

private:
    // A task posting `data` as `name` to the link, not yet started.
    std::unique_ptr<PostFileTask> task(const QByteArray &data, const QString &name = "f.bin",
                                       const QString &relative_path = QString());
    // Starts the task, calls `during` while it runs, and waits for its end.
    static Outcome run(PostFileTask *task, const std::function<void()> &during = {});
    QStringList stored();

    RestTestServer *server_ = nullptr;
    QTemporaryDir dir_;
    QString lib_;
    QString link_;
    // Kept apart from link_ because the redirect rows need the bare token to build a relative
    // target.
    QString token_;
    // Numbers the local files, so that two tasks in one test do not write over each other's data.
    int files_ = 0;
};

// The order is fixed by what each step needs: the account owns the library, and the library's id
// goes into the link. Qt Test runs this before the "_data" slots, so token_ is set when
// replies_data() reads it.
void FileServerTaskTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact({{"email", kAlice}}));
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "l"}}))
               .value("repo_id")
               .toString();
    token_ =
        server_->controlObject("POST", "/upload-links", compact({{"repo_id", lib_}, {"path", "/"}}))
            .value("token")
            .toString();
    link_ = server_->url("/upload-api/" + token_).toString();
}

void FileServerTaskTest::cleanupTestCase()
{
    delete server_;
}

// Runs before each test and each data row. The exact post counts in replies() need counters that
// start from zero, while the library and its link have to stay usable.
void FileServerTaskTest::init()
{
    server_->reset();
}

std::unique_ptr<PostFileTask> FileServerTaskTest::task(const QByteArray &data, const QString &name,
                                                       const QString &relative_path)
{
    const QString path = dir_.filePath(QString::number(++files_));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        return nullptr;
    // Closing flushes the buffer. The file is opened again for the post below, and its length has
    // to agree with the size handed to the task.
    out.close();
    return std::make_unique<PostFileTask>(QUrl(link_), "/", path, openFileForPost(path), name,
                                          relative_path, quint64(data.size()));
}

Outcome FileServerTaskTest::run(PostFileTask *task, const std::function<void()> &during)
{
    Outcome out;
    // Connected before start(), so that an early end is not missed.
    recordTask(task, &out, task);
    task->start();
    if (during)
        during();
    // The result of the wait is dropped on purpose: after a timeout `ended` is still false, and
    // the callers see that in the outcome.
    static_cast<void>(QTest::qWaitFor([&out] { return out.ended; }, kReplyLimitMs));
    return out;
}

// Gives "path=id" for each file in the library. QJsonObject keeps its keys sorted, so the list
// comes in path order and can be compared as it is.
QStringList FileServerTaskTest::stored()
{
    QStringList out;
    const QJsonObject files =
        server_->controlObject("GET", "/repos/" + lib_ + "/tree").value("files").toObject();
    for (auto it = files.begin(); it != files.end(); ++it)
        out << it.key() + "=" + it.value().toObject().value("id").toString();
    return out;
}

void FileServerTaskTest::postStoresTheFile()
{
    // 300003 bytes, with an ending unlike the rest so that a cut or shifted body shows in the
    // comparison.
    const QByteArray data = QByteArray(300000, 'x') + "end";
    auto plain = task(data, "plain.bin");
    QList<qint64> progress;
    connect(plain.get(), &FileServerTask::progressUpdate, this,
            [&progress](qint64 done, qint64) { progress << done; });
    const Outcome a = run(plain.get());
    QVERIFY(a.success);
    auto nested = task("n", "n.bin", "deep/er");
    const Outcome b = run(nested.get());
    QVERIFY(b.success);
    // Compares the ids that the tasks reported with those the server holds, and shows that
    // "deep/er" became folders.
    QCOMPARE(stored(), (QStringList{"deep/er/n.bin=" + b.oid, "plain.bin=" + a.oid}));
    QVERIFY(!progress.isEmpty());
    // Progress counts the whole multipart body, with its boundaries and part headers, so the
    // highest value must pass the 300003 bytes of the file.
    QVERIFY2(*std::max_element(progress.begin(), progress.end()) > data.size(),
             qPrintable(QString::number(progress.last())));
    QCOMPARE(
        server_->control("POST", "/repos/" + lib_ + "/read-file", compact({{"path", "plain.bin"}})),
        data);
    // The body as the server got it: the boundary, and "relative_path" only
    // when one is set.
    const QJsonArray log = server_->requests();
    // Just the two posts are logged, not the control calls made since, so index 0 is the plain
    // post and index 1 the nested one.
    QCOMPARE(log.size(), 2);
    const QString type =
        log.at(0).toObject().value("headers").toObject().value("Content-Type").toString();
    QVERIFY2(
        QRegularExpression("^multipart/form-data; boundary=_\\.Nimbrel\\._\\{[0-9a-f-]{36}\\}$")
            .match(type)
            .hasMatch(),
        qPrintable(type));
    QVERIFY(!log.at(0).toObject().value("body").toString().contains("relative_path"));
    // The empty line ends the part's headers, so this finds the value itself and not only the
    // field's name.
    QVERIFY(log.at(1).toObject().value("body").toString().contains(
        "name=\"relative_path\"\r\n\r\ndeep/er\r\n"));
}

void FileServerTaskTest::replies_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("posts");
    // "times" is how many posts get the faulty answer. With 1, the first post is redirected and
    // the second is stored, which makes 2.
    QTest::newRow("relative redirect followed")
        << QJsonObject{{"location", "/upload-api/" + token_}, {"times", 1}} << true << 0
        << QString() << 2;
    // Four redirects are followed. The fifth answer ends the task although one more post would
    // have succeeded, so the server counts 5 and not 6.
    QTest::newRow("fifth redirect ends it")
        << QJsonObject{{"location", "/upload-api/" + token_}, {"times", 5}} << false << 500
        << "Internal Server Error" << 5;
    // Qt's network manager can open file addresses itself, so the target must be turned down
    // before it is requested.
    QTest::newRow("redirect to a local file refused")
        << QJsonObject{{"location", "file:///etc/passwd"}, {"times", 1}} << false << 500
        << "Internal Server Error" << 1;
    QTest::newRow("400 has no text")
        << QJsonObject{{"status", 400}, {"times", 1}} << false << 400 << QString() << 1;
    QTest::newRow("404 has no text")
        << QJsonObject{{"status", 404}, {"times", 1}} << false << 404 << QString() << 1;
    QTest::newRow("442") << QJsonObject{{"status", 442}, {"times", 1}} << false << 442
                         << "The uploaded file exceeds the size limit" << 1;
    QTest::newRow("520") << QJsonObject{{"status", 520}, {"times", 1}} << false << 520
                         << "The storage quota has been used up" << 1;
    // Only a 2xx answer carries the stored file's id.
    QTest::newRow("304 without target fails")
        << QJsonObject{{"status", 304}, {"body", "not an id"}, {"times", 1}} << false << 304
        << QString() << 1;
    // The id goes on with 64 MiB of spaces: cut at the cap of a REST answer.
    QTest::newRow("answer past the cap") << QJsonObject{{"endless", 64 << 20}, {"times", 1}}
                                         << false << 500 << "Internal Server Error" << 1;
    // A data address is answered by Qt without any server, so following it could pass for a
    // successful upload.
    QTest::newRow("redirect from http to a data link refused")
        << QJsonObject{{"location", "data:text/plain,x"}, {"times", 1}} << false << 500
        << "Internal Server Error" << 1;
}

void FileServerTaskTest::replies()
{
    QFETCH(QJsonObject, fault);
    QFETCH(bool, success);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, posts);
    // Each row names only its own fault; the endpoint is the same for all and is added here.
    fault["endpoint"] = "upload-post";
    server_->fault(compact(fault));
    auto t = task("data");
    const Outcome out = run(t.get());
    // Checked first, because after a timeout the other fields would hold no result of the task.
    QVERIFY(out.ended);
    QCOMPARE(out.success, success);
    QCOMPARE(out.error, success ? FileNetworkTask::NoError : FileNetworkTask::RequestError);
    QCOMPARE(out.code, code);
    QCOMPARE(out.text, text);
    QCOMPARE(server_->counters().value("endpoints").toObject().value("upload-post").toInt(), posts);
}

void FileServerTaskTest::cancelWhileHeld()
{
    // The server holds its answer for 600 ms, which leaves time to cancel while the post is open.
    server_->fault(compact({{"endpoint", "upload-post"}, {"delay", 600}, {"times", 1}}));
    auto t = task("data");
    const Outcome out = run(t.get(), [this, &t] {
        // Waits until the server has counted the post; a cancel before that could end the task
        // without anything having been sent.
        QTRY_COMPARE_WITH_TIMEOUT(
            server_->counters().value("endpoints").toObject().value("upload-post").toInt(), 1,
            kReplyLimitMs);
        t->cancel();
    });
    // A cancelled task still reports its end, with an error of its own kind and not as a failed
    // request.
    QVERIFY(out.ended && !out.success);
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    QCOMPARE(out.text, "task cancelled");
    QVERIFY(t->isCanceled());
    server_->control("DELETE", "/faults");
}

// After a reset the next post makes a new manager; the post still running
// on the old one ends as a network failure when that manager goes.
void FileServerTaskTest::managerReplacedUnderARunningPost()
{
    server_->fault(compact({{"endpoint", "upload-post"}, {"delay", 600}, {"times", 1}}));
    auto held = task("held");
    Outcome first;
    // Connected by hand and not through run(), which would wait for this post to end before the
    // manager could be replaced.
    recordTask(held.get(), &first, this);
    held->start();
    // The post must have reached the server on the old manager before the reset, or it would not
    // be the running post this test is about.
    QTRY_COMPARE_WITH_TIMEOUT(
        server_->counters().value("endpoints").toObject().value("upload-post").toInt(), 1,
        kReplyLimitMs);
    FileServerTask::resetQNAM();
    auto next = task("next", "next.bin");
    // The held post used up the single fault, so this one is answered at once by way of the new
    // manager.
    QVERIFY(run(next.get()).success);
    QTRY_VERIFY_WITH_TIMEOUT(first.ended, kReplyLimitMs);
    QVERIFY(!first.success);
    QCOMPARE(first.error, FileNetworkTask::RequestError);
    // No HTTP answer arrived, so there is no status; 0 tells a network failure from the codes in
    // replies().
    QCOMPARE(first.code, 0);
    server_->control("DELETE", "/faults");
}

QTEST_MAIN(FileServerTaskTest)
#include "test_file_server_task.moc"
