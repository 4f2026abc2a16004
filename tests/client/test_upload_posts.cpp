// Uploads against the test server's upload and update links: single posts
// as the server decodes them (upload, update with the head commit, names a
// quoted header must escape or refuse), the reliable upload of one file
// (whole or resumable in 1 MiB chunks of sparse files, retries, the owner's
// question, 442, a file that shrinks meanwhile) and lists of files (summed
// progress, skip, retry to a new link, 442, folder paths).
#include "api-test-support.h"
#include "rest-test-server.h"
#include "server-task-test-support.h"

#include "file-browser/multipart-body.h"
#include "file-browser/post-file-task.h"
#include "file-browser/post-files-task.h"
#include "file-browser/reliable-post-file-task.h"
#include "server-api/file-browser-requests.h"
#include "socket-low-delay.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace
{

const QString kAlice = "alice@example.com";
const qint64 kMiB = 1048576;
const qint64 kResumableAbove = 100 * kMiB;
const QByteArray kTail = "0123456789";

using Outcome = TaskOutcome;

// `size` bytes that differ from their neighbours, so that a byte read from
// the wrong place shows.
QByteArray pattern(int size, bool printable)
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = printable ? char('!' + (i * 7 + i / 94) % 94) : char((i * 7 + i / 251) % 251);
    return out;
}

// The multipart body of a file post with one text part, as it must go over
// the wire.
QByteArray expectedBody(const QByteArray &boundary, const char *text_name, const QByteArray &text,
                        const QByteArray &file_name, const QByteArray &data)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + text_name +
           "\"\r\n\r\n" + text + "\r\n--" + boundary +
           "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + file_name +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + data + "\r\n--" + boundary +
           "--\r\n";
}

// The low-delay option of each TCP connection of this process to `port`.
QList<bool> lowDelayTo(int port)
{
    QList<bool> out;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return out;
    while (const dirent *entry = readdir(dir)) {
        const int fd = atoi(entry->d_name);
        sockaddr_in peer = {};
        socklen_t len = sizeof(peer);
        int on = 0;
        socklen_t on_len = sizeof(on);
        if (fd > 2 && getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == port &&
            getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &on_len) == 0)
            out << (on != 0);
    }
    closedir(dir);
    return out;
}

void record(FileServerTask *task, Outcome *out,
            const std::function<void(const QString &, bool)> &on_question = {})
{
    recordTask(task, out, task, on_question);
}

} // namespace

class UploadPostsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void postsAsDecoded_data();
    void postsAsDecoded();
    void bodyReads_data();
    void bodyReads();
    void chunksAsSent();
    void fileShrinksUnderARunningPost();
    void resumable_data();
    void resumable();
    void failuresRetriedThenAsked_data();
    void failuresRetriedThenAsked();
    void quotaEndsAtOnce();
    void fileShrinksMidUpload();
    void lists();
    void listSkipAndRetryToANewLink();
    void listEndsOn442();
    void folderPaths();

private:
    // A new upload (or update) address of `folder`.
    QString address(const QString &folder, bool use_upload = true);
    QString write(const QString &rel, const QByteArray &data);
    // A sparse file of `size` bytes whose last ten bytes are kTail.
    QString writeSparse(const QString &rel, qint64 size);
    bool waitEnd(const Outcome &out);
    QJsonObject files();
    int posts(const char *endpoint = "upload-post");
    QJsonArray requestsOf(const QString &endpoint);
    std::unique_ptr<ReliablePostFileTask> reliable(const QString &local, const QString &name,
                                                   bool accept_user_confirmation = false,
                                                   bool use_upload = true);

    RestTestServer *server_ = nullptr;
    Account account_;
    QString lib_;
    QTemporaryDir dir_;
    int files_ = 0;
};

void UploadPostsTest::initTestCase()
{
    FileServerTask::setRetryDelay(10);
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact({{"email", kAlice}}));
    account_ = Account(server_->url("/"), kAlice, server_->newToken(kAlice));
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "l"}}))
               .value("repo_id")
               .toString();
    server_->control(
        "POST", "/repos/" + lib_ + "/commit-tree",
        compact({{"entries", QJsonArray{QJsonObject{{"path", QJsonArray{"docs", "b.txt"}},
                                                    {"content", "old"}}}}}));
}

void UploadPostsTest::cleanupTestCase()
{
    delete server_;
}

void UploadPostsTest::init()
{
    server_->reset();
    // Fresh connections: a post that finds a kept-alive connection closed
    // under it is sent again by the network stack, which would blur the
    // counts of posts.
    FileServerTask::resetQNAM();
}

QString UploadPostsTest::address(const QString &folder, bool use_upload)
{
    GetFileUploadLinkRequest request(account_, lib_, folder, use_upload);
    QString url;
    runRequest(&request, [&url](const QString &u) { url = u; });
    return url;
}

QString UploadPostsTest::write(const QString &rel, const QByteArray &data)
{
    const QString path = dir_.filePath(rel);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return QString();
    return path;
}

QString UploadPostsTest::writeSparse(const QString &rel, qint64 size)
{
    const QString path = write(rel, QByteArray());
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadWrite) || !f.resize(size) ||
        !f.seek(size - kTail.size()) || f.write(kTail) != kTail.size())
        return QString();
    return path;
}

bool UploadPostsTest::waitEnd(const Outcome &out)
{
    return QTest::qWaitFor([&out] { return out.ended; }, 5 * kReplyLimitMs);
}

QJsonObject UploadPostsTest::files()
{
    return server_->controlObject("GET", "/repos/" + lib_ + "/tree").value("files").toObject();
}

int UploadPostsTest::posts(const char *endpoint)
{
    return server_->counters().value("endpoints").toObject().value(endpoint).toInt();
}

QJsonArray UploadPostsTest::requestsOf(const QString &endpoint)
{
    QJsonArray out;
    for (const QJsonValue &v : server_->requests())
        if (v.toObject().value("endpoint").toString() == endpoint)
            out << v;
    return out;
}

std::unique_ptr<ReliablePostFileTask> UploadPostsTest::reliable(const QString &local,
                                                                const QString &name,
                                                                bool accept_user_confirmation,
                                                                bool use_upload)
{
    return std::make_unique<ReliablePostFileTask>(
        account_, lib_, QUrl(address("/docs", use_upload)), "/docs", local, name, use_upload,
        accept_user_confirmation);
}

void UploadPostsTest::postsAsDecoded_data()
{
    QTest::addColumn<bool>("use_upload");
    QTest::addColumn<QString>("name");
    // The path the server stored, "" when nothing may be sent.
    QTest::addColumn<QString>("stored");
    QTest::newRow("upload") << true << "n.bin"
                            << "docs/n.bin";
    QTest::newRow("update") << false << "b.txt"
                            << "docs/b.txt";
    QTest::newRow("quote") << true << "say \"hi\".txt"
                           << "docs/say \"hi\".txt";
    QTest::newRow("backslash") << true << "back\\slash.txt"
                               << "docs/back\\slash.txt";
    QTest::newRow("semicolon and non-ASCII") << true << "a; b é.txt"
                                             << "docs/a; b é.txt";
    QTest::newRow("carriage return") << true << "cr\r.txt"
                                     << "";
    QTest::newRow("line feed") << true << "lf\n.txt"
                               << "";
}

void UploadPostsTest::postsAsDecoded()
{
    QFETCH(bool, use_upload);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const QByteArray data = "contents of " + name.toUtf8();
    const QString local = write("post.bin", data);
    QUrl url(address("/docs", use_upload));
    if (!use_upload)
        url.setQuery("head=" + QString(40, 'c'));
    auto file = openFileForPost(local);
    QVERIFY(file);
    PostFileTask task(url, "/docs", local, file, name, use_upload, quint64(data.size()), 0, 0);
    Outcome out;
    record(&task, &out);
    task.start();
    QVERIFY(waitEnd(out));
    const char *endpoint = use_upload ? "upload-post" : "update-post";
    if (stored.isEmpty()) {
        QVERIFY(!out.success);
        QCOMPARE(out.error, FileNetworkTask::LocalFileError);
        QCOMPARE(out.text, QString("Invalid characters in file path"));
        QCOMPARE(posts(endpoint), 0);
        return;
    }
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(files().value(stored).toObject().value("id").toString(), out.oid);
    QCOMPARE(server_->control("POST", "/repos/" + lib_ + "/read-file", compact({{"path", stored}})),
             data);
    const QJsonObject sent = requestsOf(endpoint).last().toObject();
    const QString body = sent.value("body").toString();
    QCOMPARE(body.contains("name=\"target_file\"\r\n\r\n/docs/b.txt\r\n"), !use_upload);
    QCOMPARE(body.contains("name=\"parent_dir\"\r\n\r\n/docs\r\n"), use_upload);
    QCOMPARE(sent.value("query").toObject().value("head").toString(),
             use_upload ? QString() : QString(40, 'c'));
    QVERIFY(receivedHeader(sent, "Content-Range").isEmpty());
}

void UploadPostsTest::bodyReads_data()
{
    // How many bytes each read asks for.
    QTest::addColumn<int>("step");
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("the network stack's 16 KiB") << 16384;
    QTest::newRow("all at once") << (1 << 20);
}

// The body as one device: whatever the size of the reads and wherever they
// start (the network stack starts over after a dropped kept-alive
// connection), it gives the same bytes; a file shorter than its range
// fails the read instead of ending the body early.
void UploadPostsTest::bodyReads()
{
    QFETCH(int, step);
    const QByteArray data = pattern(40000, false);
    const qint64 offset = 5, length = 30000;
    QFile file(write("body.bin", data));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray boundary = "_.Nimbrel._{b}";
    MultipartBody body(boundary);
    body.addTextPart("parent_dir", "/docs");
    body.setFilePart({"Content-Disposition: form-data; name=\"file\"; filename=\"f\"",
                      "Content-Type: application/octet-stream"},
                     &file, offset, length);
    QList<qint64> last_pieces;
    body.setLastPieceHandler([&last_pieces](qint64 offset) { last_pieces << offset; });
    QVERIFY(body.open(QIODevice::ReadOnly));
    const QByteArray expected =
        expectedBody(boundary, "parent_dir", "/docs", "f", data.mid(offset, length));
    QCOMPARE(body.size(), qint64(expected.size()));
    const qint64 head = expected.indexOf(data.mid(offset, 16));
    const qint64 tail = head + length;
    for (qint64 start : {qint64(0), qint64(3), head - 1, head, head + 1, tail - 1, tail, tail + 2,
                         qint64(expected.size()), qint64(0)}) {
        QVERIFY(body.seek(start));
        last_pieces.clear();
        QByteArray got;
        for (;;) {
            const QByteArray piece = body.read(step);
            if (piece.isEmpty())
                break;
            got += piece;
        }
        QCOMPARE(got.size(), expected.size() - start);
        QVERIFY2(got == expected.mid(start), qPrintable(QString("from %1").arg(start)));
        // Once, right before the piece that ends the body, with where that
        // piece starts.
        QList<qint64> want;
        if (start < expected.size())
            want << start + (expected.size() - start - 1) / step * step;
        QCOMPARE(last_pieces, want);
    }
    QVERIFY(QFile::resize(file.fileName(), offset + length - 1));
    QVERIFY(body.seek(0));
    QByteArray buffer(step, '\0');
    qint64 total = 0, n = 0;
    while ((n = body.read(buffer.data(), step)) > 0)
        total += n;
    QCOMPARE(n, qint64(-1));
    QVERIFY(total < tail);
}

// Two chunks of a small file, posted as a resumable upload posts them: the
// bytes of each post are the multipart body byte for byte, and the server
// gathers the file.
void UploadPostsTest::chunksAsSent()
{
    const QByteArray data = pattern(70000, true);
    const QString local = write("chunks.txt", data);
    const QUrl url(address("/docs"));
    auto file = openFileForPost(local);
    QVERIFY(file);
    const int switched = NimbLowDelaySwitch::switchedOn();
    for (qint64 offset : {qint64(0), qint64(40000)}) {
        const qint64 length = offset == 0 ? 40000 : data.size() - offset;
        PostFileTask task(url, "/docs", local, file, "chunks.txt", true, quint64(data.size()),
                          quint64(offset), unsigned(length));
        Outcome out;
        record(&task, &out);
        task.start();
        QVERIFY(waitEnd(out));
        QVERIFY2(out.success, qPrintable(out.text));
        const QJsonObject sent = requestsOf("upload-post").last().toObject();
        const QString type = receivedHeader(sent, "Content-Type");
        QVERIFY(type.startsWith("multipart/form-data; boundary=_.Nimbrel._{"));
        const QByteArray boundary = type.section("boundary=", 1).toUtf8();
        QCOMPARE(
            sent.value("body").toString().toUtf8(),
            expectedBody(boundary, "parent_dir", "/docs", "chunks.txt", data.mid(offset, length))
                .left(16 * 1024));
        QCOMPARE(
            qint64(sent.value("body_size").toDouble()),
            expectedBody(boundary, "parent_dir", "/docs", "chunks.txt", data.mid(offset, length))
                .size());
        QCOMPARE(receivedHeader(sent, "MIME-Version"), QString("1.0"));
    }
    QCOMPARE(server_->control("POST", "/repos/" + lib_ + "/read-file",
                              compact({{"path", "docs/chunks.txt"}})),
             data);
    // Each post's connection sent its last piece with low delay (so it did
    // not wait for the server's acknowledgement of the pieces before), and
    // had the small-segment rule back once the post was done.
    QCOMPARE(NimbLowDelaySwitch::switchedOn(), switched + 2);
    const QList<bool> low_delay = lowDelayTo(url.port());
    QVERIFY(!low_delay.isEmpty());
    QVERIFY(!low_delay.contains(true));
}

// A file cut short after its range was checked, while the post reads it:
// the post fails as a network failure and the server stores nothing.
void UploadPostsTest::fileShrinksUnderARunningPost()
{
    const QString local = writeSparse("cut.bin", 2 * kMiB);
    auto file = openFileForPost(local);
    QVERIFY(file);
    PostFileTask task(QUrl(address("/docs")), "/docs", local, file, "cut.bin", true,
                      quint64(2 * kMiB), 0, unsigned(kMiB));
    Outcome out;
    record(&task, &out);
    task.start();
    // The body is read only once the event loop runs.
    QVERIFY(QFile(local).resize(100));
    QVERIFY(waitEnd(out));
    QVERIFY(!out.success);
    QCOMPARE(out.error, FileNetworkTask::RequestError);
    QVERIFY(!files().contains("docs/cut.bin"));
    GetFileUploadedBytesRequest bytes(account_, lib_, "/docs", "cut.bin");
    quint64 held = 1;
    runRequest(&bytes, [&held](bool, quint64 b) { held = b; });
    QCOMPARE(held, quint64(0));
}

void UploadPostsTest::resumable_data()
{
    QTest::addColumn<qint64>("size");
    // What the server holds before (-1: nothing asked of it).
    QTest::addColumn<qint64>("held");
    QTest::addColumn<QJsonObject>("bytes_fault");
    // Bytes appended to the file once its first chunk went up.
    QTest::addColumn<int>("grow");
    QTest::addColumn<int>("posts");
    QTest::addColumn<QString>("first_range");
    QTest::addColumn<QString>("last_range");

    const qint64 big = kResumableAbove + 10;
    QTest::newRow("100 MiB in one post")
        << kResumableAbove << qint64(0) << QJsonObject() << 0 << 1 << ""
        << "";
    // The file grows after the first chunk: every range keeps the size the
    // upload began with, so the server gathers exactly that file.
    QTest::newRow("10 bytes more in 101 chunks")
        << big << qint64(0) << QJsonObject() << 5 << 101 << "bytes 0-1048575/104857610"
        << "bytes 104857600-104857609/104857610";
    QTest::newRow("resumed from what the server holds")
        << big << kResumableAbove - 2 * kMiB << QJsonObject() << 0 << 3
        << "bytes 102760448-103809023/104857610"
        << "bytes 104857600-104857609/104857610";
    QTest::newRow("server held it whole: posted once more in one piece")
        << big << big << QJsonObject() << 0 << 1 << ""
        << "";
    QTest::newRow("no Accept-Ranges: bytes")
        << big << kResumableAbove - 2 * kMiB
        << QJsonObject{{"headers", QJsonObject{{"Accept-Ranges", "none"}}}} << 0 << 1 << ""
        << "";
    QTest::newRow("bytes request failing")
        << big << qint64(0) << QJsonObject{{"status", 500}} << 0 << 1 << ""
        << "";
}

void UploadPostsTest::resumable()
{
    QFETCH(qint64, size);
    QFETCH(qint64, held);
    QFETCH(QJsonObject, bytes_fault);
    QFETCH(int, grow);
    QFETCH(int, posts);
    QFETCH(QString, first_range);
    QFETCH(QString, last_range);
    // A name of its own: a taken name would be numbered.
    const QString name = QString("big-%1.bin").arg(++files_);
    const QString local = writeSparse(name, size);
    QVERIFY(!local.isEmpty());
    server_->control("POST", "/repos/" + lib_ + "/uploaded-bytes",
                     compact({{"path", "/docs/" + name}, {"bytes", held}}));
    if (!bytes_fault.isEmpty()) {
        bytes_fault["endpoint"] = "uploaded-bytes";
        server_->fault(compact(bytes_fault));
    }
    auto task = reliable(local, name);
    Outcome out;
    record(task.get(), &out);
    bool grown = false;
    connect(task.get(), &FileServerTask::progressUpdate, this, [&](qint64 done, qint64) {
        if (grow > 0 && !grown && done >= kMiB) {
            grown = true;
            QFile f(local);
            QVERIFY(f.open(QIODevice::Append));
            f.write(QByteArray(grow, 'g'));
        }
    });
    task->start();
    QVERIFY(waitEnd(out));
    QVERIFY2(out.success, qPrintable(out.text));
    QCOMPARE(this->posts(), posts);
    const QJsonArray sent = requestsOf("upload-post");
    QCOMPARE(receivedHeader(sent.first().toObject(), "Content-Range"), first_range);
    QCOMPARE(receivedHeader(sent.last().toObject(), "Content-Range"), last_range);
    if (!first_range.isEmpty())
        QCOMPARE(receivedHeader(sent.last().toObject(), "Content-Disposition"),
                 QString("attachment; filename=\"%1\"").arg(name));
    const QJsonObject file = files().value("docs/" + name).toObject();
    QCOMPARE(file.value("id").toString(), out.oid);
    QCOMPARE(qint64(file.value("size").toDouble()), size);
    if (grow > 0) {
        // The file gathered from its chunks, read back whole.
        const QByteArray back = server_->control("POST", "/repos/" + lib_ + "/read-file",
                                                 compact({{"path", "docs/" + name}}));
        QCOMPARE(back.size(), size);
        QCOMPARE(back.right(kTail.size()), kTail);
        QCOMPARE(back.count('\0'), size - kTail.size());
    }
    // Nothing stays held once the file is stored.
    server_->control("DELETE", "/faults");
    GetFileUploadedBytesRequest bytes(account_, lib_, "/docs", name);
    quint64 left = 1;
    runRequest(&bytes, [&left](bool, quint64 b) { left = b; });
    QCOMPARE(left, quint64(0));
}

void UploadPostsTest::failuresRetriedThenAsked_data()
{
    // Network failures: nothing listens at the link's port (a connection
    // that drops under a request may be sent again by the network stack
    // itself, which would blur the count).
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("code");
    QTest::newRow("network failures, asked") << true << true << 0;
    QTest::newRow("network failures, no one to ask") << true << false << 0;
    // 400 is retried here like any other request error.
    QTest::newRow("400, no one to ask") << false << false << 400;
}

// Four posts in all (the first and three retries), then the owner's
// question or the end; an answer starts the whole upload again, with no
// retries left.
void UploadPostsTest::failuresRetriedThenAsked()
{
    QFETCH(bool, refused);
    QFETCH(bool, confirm);
    QFETCH(int, code);
    QUrl url(address("/docs"));
    if (refused) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url.setPort(closed.serverPort());
    } else {
        server_->fault(compact({{"endpoint", "upload-post"}, {"status", 400}}));
    }
    ReliablePostFileTask task(account_, lib_, url, "/docs", write("r.txt", "retried"), "r.txt",
                              true, confirm);
    Outcome out;
    record(&task, &out);
    task.start();
    if (confirm) {
        QTRY_COMPARE_WITH_TIMEOUT(out.questions, QStringList{"r.txt:single"}, kReplyLimitMs);
        task.continueWithFailedFile(true, QString());
        QTRY_COMPARE_WITH_TIMEOUT(out.questions.size(), 2, kReplyLimitMs);
        QVERIFY(!out.ended);
    } else {
        QVERIFY(waitEnd(out));
        QVERIFY(!out.success);
        QCOMPARE(out.error, FileNetworkTask::RequestError);
        QCOMPARE(out.code, code);
        QVERIFY(!out.text.isEmpty() || code == 400);
        QVERIFY(out.questions.isEmpty());
    }
    QCOMPARE(out.retries, (QList<int>{1, 2, 3}));
    if (!refused)
        QCOMPARE(posts(), 4);
}

void UploadPostsTest::quotaEndsAtOnce()
{
    for (int status : {442, 443}) {
        server_->reset();
        server_->fault(compact({{"endpoint", "upload-post"}, {"status", status}}));
        auto task = reliable(write("q.txt", "q"), "q.txt", true);
        Outcome out;
        record(task.get(), &out);
        task->start();
        QVERIFY(waitEnd(out));
        QVERIFY(!out.success);
        QCOMPARE(out.code, status);
        QCOMPARE(out.text, status == 442 ? QString("The uploaded file exceeds the size limit")
                                         : QString("The storage quota has been used up"));
        QVERIFY(out.questions.isEmpty() && out.retries.isEmpty());
        QCOMPARE(posts(), 1);
    }
}

// The chunk past the file's new end is refused before it is read, and that
// local failure is not retried.
void UploadPostsTest::fileShrinksMidUpload()
{
    const QString local = writeSparse("shrinks.bin", kResumableAbove + 10);
    auto task = reliable(local, "shrinks.bin");
    Outcome out;
    record(task.get(), &out);
    bool cut = false;
    connect(task.get(), &FileServerTask::progressUpdate, this, [&](qint64 done, qint64) {
        if (!cut && done >= 3 * kMiB) {
            cut = true;
            QFile(local).resize(2 * kMiB);
        }
    });
    task->start();
    QVERIFY(waitEnd(out));
    QVERIFY(!out.success);
    QCOMPARE(out.error, FileNetworkTask::LocalFileError);
    QCOMPARE(out.text, QString("Failed to read file content"));
    QVERIFY(out.retries.isEmpty());
    QCOMPARE(posts(), 3);
    QVERIFY(!files().contains("docs/shrinks.bin"));
}

void UploadPostsTest::lists()
{
    // All of them, in order. The first post is held until the summed
    // progress (every 100 ms while a file goes up) was seen.
    write("list/a.txt", QByteArray(5000, 'a'));
    write("list/b.txt", "b");
    server_->fault(compact({{"endpoint", "upload-post"}, {"delay", 60}, {"times", 1}}));
    PostFilesTask task(QUrl(address("/docs")), "/docs", dir_.filePath("list"), {"a.txt", "b.txt"},
                       false);
    Outcome out;
    record(&task, &out);
    task.start();
    QTRY_VERIFY_WITH_TIMEOUT(!out.progress.isEmpty(), kReplyLimitMs);
    server_->control("DELETE", "/faults");
    QVERIFY(waitEnd(out));
    QVERIFY(out.success);
    QCOMPARE(task.successfulNames(), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(out.names, (QStringList{"a.txt", "b.txt"}));
    QVERIFY(files().contains("docs/a.txt") && files().contains("docs/b.txt"));
    QCOMPARE(out.progress.first().second, qint64(5000 + 1 + 2 * 1024));

    // None at all.
    PostFilesTask empty(QUrl(address("/docs")), "/docs", dir_.filePath("list"), {}, false);
    Outcome none;
    record(&empty, &none);
    empty.start();
    QVERIFY(none.ended && none.success);
    QVERIFY(empty.successfulNames().isEmpty());
}

void UploadPostsTest::listSkipAndRetryToANewLink()
{
    write("skip/a.txt", "a");
    write("skip/c.txt", "c");
    write("skip/d.txt", "d");
    const QString first = address("/docs");
    PostFilesTask task(QUrl(first), "/docs", dir_.filePath("skip"),
                       {"a.txt", "missing.txt", "c.txt", "d.txt"}, false);
    Outcome out;
    QString next;
    qsizetype seen = -1;
    record(&task, &out, [&](const QString &, bool) {
        if (out.questions.size() == 1) {
            // The missing file is skipped; the next one then fails on the
            // server (its four posts) and is retried with a new link, whose
            // first post is held until the progress was seen.
            server_->fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
            task.continueWithFailedFile(false, QString());
        } else {
            server_->control("DELETE", "/faults");
            server_->fault(compact({{"endpoint", "upload-post"}, {"delay", 60}, {"times", 1}}));
            next = address("/docs");
            seen = out.progress.size();
            task.continueWithFailedFile(true, next);
        }
    });
    task.start();
    // The skipped file counts as done, and in the total.
    const qint64 total = 3 + 4 * 1024;
    QTRY_VERIFY_WITH_TIMEOUT(seen >= 0 && out.progress.size() > seen, kReplyLimitMs);
    QVERIFY(out.progress.last().first >= 2 * 1024 + 1);
    QCOMPARE(out.progress.last().second, total);
    server_->control("DELETE", "/faults");
    QVERIFY(waitEnd(out));
    QVERIFY(out.success);
    QCOMPARE(out.questions, (QStringList{"missing.txt:list", "c.txt:list"}));
    QCOMPARE(task.successfulNames(), (QStringList{"a.txt", "c.txt", "d.txt"}));
    // After the answer everything goes to the new link.
    QStringList paths;
    for (const QJsonValue &v : requestsOf("upload-post"))
        paths << v.toObject().value("path").toString();
    const QString old_path = QUrl(first).path(), new_path = QUrl(next).path();
    QCOMPARE(paths,
             (QStringList{old_path, old_path, old_path, old_path, old_path, new_path, new_path}));
    QVERIFY(files().contains("docs/c.txt") && files().contains("docs/d.txt"));
}

void UploadPostsTest::listEndsOn442()
{
    write("big/a.txt", "a");
    write("big/b.txt", "b");
    server_->fault(compact({{"endpoint", "upload-post"}, {"status", 442}, {"times", 1}}));
    PostFilesTask task(QUrl(address("/docs")), "/docs", dir_.filePath("big"), {"a.txt", "b.txt"},
                       false);
    Outcome out;
    record(&task, &out);
    task.start();
    QVERIFY(waitEnd(out));
    QVERIFY(!out.success);
    QCOMPARE(out.code, 442);
    QCOMPARE(out.failed_path, QString("a.txt"));
    QVERIFY(out.questions.isEmpty());
    QVERIFY(task.successfulNames().isEmpty());
    QCOMPARE(posts(), 1);
}

// A folder upload of "Pictures": every file goes below the folder's name
// joined with its own folder, named by its last component.
void UploadPostsTest::folderPaths()
{
    write("Pictures/photos/2020/a.jpg", "a");
    write("Pictures/top.jpg", "t");
    PostFilesTask task(QUrl(address("/")), "/docs", dir_.filePath("Pictures"),
                       {"photos/2020/a.jpg", "top.jpg"}, true);
    Outcome out;
    record(&task, &out);
    task.start();
    QVERIFY(waitEnd(out));
    QVERIFY(out.success);
    QCOMPARE(out.names, (QStringList{"a.jpg", "top.jpg"}));
    QStringList relative;
    for (const QJsonValue &v : requestsOf("upload-post")) {
        const QString body = v.toObject().value("body").toString();
        const int at = body.indexOf("name=\"relative_path\"\r\n\r\n");
        relative << body.mid(at + 24).section("\r\n", 0, 0);
    }
    QCOMPARE(relative, (QStringList{"Pictures/photos/2020", "Pictures/"}));
    QVERIFY(files().contains("docs/Pictures/photos/2020/a.jpg"));
    QVERIFY(files().contains("docs/Pictures/top.jpg"));
}

QTEST_MAIN(UploadPostsTest)
#include "test_upload_posts.moc"
