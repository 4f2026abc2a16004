// Thumbnails of the file browser: the request queue with its own clock and
// ticks run by hand (the five-minute window, the back-off and its cap), and
// the service against the test server, whose thumbnail of a file is the
// file's own bytes (a PNG file is a picture, a text file is not). The
// service's timer is stopped and its ticks run here, except where the
// application starts it with the daemon.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "file-browser/thumbnail-request-queue.h"
#include "file-browser/thumbnail-service.h"
#include "text-utils.h"

#include <QBuffer>
#include <QIcon>
#include <QJsonArray>
#include <QPixmapCache>
#include <QSignalSpy>

namespace
{

const QString kAlice = "alice@example.com";
const QString kBob = "bob@example.com";

QRgb colorOf(const QPixmap &pixmap)
{
    return pixmap.isNull() ? 0 : pixmap.toImage().pixel(0, 0);
}

QImage placeholder()
{
    return QIcon(":/images/files_v2/file_image.png").pixmap(24, 24).toImage();
}

// Ticks (tick, then dequeue, as the service does) until the queue hands out
// a key; -1 when none came within `limit`.
int ticksUntilDequeued(ThumbnailRequestQueue *queue, int limit = 5000)
{
    for (int tick = 0; tick <= limit; ++tick) {
        if (tick > 0)
            queue->tick();
        if (!queue->dequeue().isEmpty())
            return tick;
    }
    return -1;
}

} // namespace

class ThumbnailsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keysAndHash();
    void queueWindowAndRotation();
    void queueBackOff();
    void fetchedOnePerTick();
    void failedFetchBacksOff();
    void newVersionAndSizes();
    void noAccount();
    void startedWithTheDaemon();

private:
    int fetches()
    {
        return server_->counters().value("endpoints").toObject().value("thumbnail").toInt();
    }
    QList<QJsonObject> thumbnailRequests()
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : server_->requests())
            if (v.toObject().value("endpoint").toString() == "thumbnail")
                out << v.toObject();
        return out;
    }
    // The service with its timer stopped (the test runs the ticks) and its
    // queue's clock reading `*now`.
    ThumbnailService *service(const qint64 *now)
    {
        ThumbnailService *s = ThumbnailService::instance();
        s->setClock([now] { return *now; });
        return s;
    }
    Account account(const QString &email) const
    {
        return Account(server_->url("/"), email, tokens_.value(email));
    }

    RestTestServer *server_ = nullptr;
    QHash<QString, QString> tokens_;
    QString lib_;
    QTemporaryDir files_;
};

void ThumbnailsTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    for (const QString &email : {kAlice, kBob}) {
        server_->control("POST", "/accounts", compact({{"email", email}, {"name", email}}));
        tokens_.insert(email, server_->newToken(email));
    }
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "Lib"}}))
               .value("repo_id")
               .toString();
    const QList<QPair<QString, QByteArray>> files = {
        {"red.png", pngOf(Qt::red)}, {"blue.png", pngOf(Qt::blue)}, {"notes.txt", "not a picture"}};
    for (const auto &[name, bytes] : files) {
        QFile file(files_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    server_->control("POST", "/repos/" + lib_ + "/commit-folder",
                     compact({{"folder", files_.path()}, {"email", kAlice}}));
}

void ThumbnailsTest::cleanupTestCase()
{
    delete server_;
}

void ThumbnailsTest::init()
{
    server_->reset();
    QPixmapCache::clear();
}

// Keys are equal in all four fields; the hash is that of the fields run
// together, whatever seed the table gives.
void ThumbnailsTest::keysAndHash()
{
    const ThumbnailKey key{"lib", "/a.png", "oid1", 48};
    QVERIFY(key == (ThumbnailKey{"lib", "/a.png", "oid1", 48}));
    QVERIFY(key != (ThumbnailKey{"lib", "/a.png", "oid2", 48}));
    QVERIFY(key != (ThumbnailKey{"lib", "/a.png", "oid1", 96}));
    QVERIFY(key != (ThumbnailKey{"lib2", "/a.png", "oid1", 48}));
    QCOMPARE(qHash(key), qHash(QStringLiteral("lib/a.pngoid148"), size_t(0)));
    QCOMPARE(qHash(key, 12345), qHash(key));
    QVERIFY(ThumbnailKey().isEmpty());
}

// A key waits once; it is let in again only after its five minutes; the
// keys in back-off are passed over and go to the end.
void ThumbnailsTest::queueWindowAndRotation()
{
    qint64 now = 1000000;
    ThumbnailRequestQueue queue([&now] { return now; });
    const ThumbnailKey a{"lib", "/a.png", "1", 48};
    const ThumbnailKey b{"lib", "/b.png", "1", 48};
    QVERIFY(queue.dequeue().isEmpty());

    queue.enqueue(a);
    queue.enqueue(a);
    QCOMPARE(queue.size(), 1);
    QCOMPARE(queue.dequeue(), a);
    queue.enqueue(a);
    QCOMPARE(queue.size(), 0);
    now += ThumbnailRequestQueue::kEnqueueWindowMs;
    queue.enqueue(a);
    QCOMPARE(queue.size(), 0);
    now += 1;
    queue.enqueue(a);
    QCOMPARE(queue.size(), 1);

    // a fails (back-off 2) and waits; b, queued behind it, goes first.
    QCOMPARE(queue.dequeue(), a);
    now += ThumbnailRequestQueue::kEnqueueWindowMs + 1;
    queue.handleFailure(a);
    queue.enqueue(b);
    QCOMPARE(queue.dequeue(), b);
    QVERIFY(queue.dequeue().isEmpty());
    QVERIFY(queue.contains(a));
    queue.tick();
    QVERIFY(queue.dequeue().isEmpty());
    queue.tick();
    QCOMPARE(queue.dequeue(), a);
}

// Back-off 2, 4, 8 ticks after successive failures, reset by a success,
// and no longer than an hour however often a key fails.
void ThumbnailsTest::queueBackOff()
{
    qint64 now = 1000000;
    ThumbnailRequestQueue queue([&now] { return now; });
    const ThumbnailKey key{"lib", "/a.png", "1", 48};
    // One failure more, queued again once its window is over.
    auto fail = [&] {
        now += ThumbnailRequestQueue::kEnqueueWindowMs + 1;
        queue.handleFailure(key);
    };

    queue.enqueue(key);
    QCOMPARE(ticksUntilDequeued(&queue), 0);
    for (int want : {2, 4, 8}) {
        fail();
        QCOMPARE(ticksUntilDequeued(&queue), want);
    }
    // Refused while its window lasts: the retry comes with a later paint.
    queue.handleFailure(key);
    QCOMPARE(queue.size(), 0);

    queue.clearBackoff(key);
    now += ThumbnailRequestQueue::kEnqueueWindowMs + 1;
    queue.enqueue(key);
    QCOMPARE(ticksUntilDequeued(&queue), 0);

    // 2^11 = 2048 ticks, then capped at an hour; thirty more failures
    // leave it there (a doubling without bound overflows before).
    for (int i = 0; i < 10; ++i) {
        fail();
        queue.dequeue();
    }
    fail();
    QCOMPARE(ticksUntilDequeued(&queue), 2048);
    fail();
    QCOMPARE(ticksUntilDequeued(&queue), ThumbnailRequestQueue::kMaxBackoffSeconds);
    for (int i = 0; i < 30; ++i) {
        fail();
        queue.dequeue();
    }
    fail();
    QCOMPARE(ticksUntilDequeued(&queue), ThumbnailRequestQueue::kMaxBackoffSeconds);
}

// The first paint gives the placeholder and queues the key; each tick sends
// at most one request; a picture reaches the row and the next paint; a
// repaint while the request runs queues nothing.
void ThumbnailsTest::fetchedOnePerTick()
{
    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account(kAlice));
    const qint64 now = 1000000;
    ThumbnailService *thumbs = service(&now);
    QSignalSpy updated(thumbs, &ThumbnailService::thumbnailUpdated);

    QCOMPARE(thumbs->getThumbnail(lib_, "/red.png", "r1", 48).toImage(), placeholder());
    QCOMPARE(thumbs->getThumbnail(lib_, "/blue.png", "b1", 48).toImage(), placeholder());
    QVERIFY(!thumbs->isFetching());
    thumbs->checkPendingRequests();
    QVERIFY(thumbs->isFetching());
    // In flight: another tick sends nothing, a repaint queues nothing.
    thumbs->checkPendingRequests();
    thumbs->getThumbnail(lib_, "/red.png", "r1", 48);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    QCOMPARE(updated.first().at(1).toString(), QString("/red.png"));
    QCOMPARE(colorOf(updated.first().at(0).value<QPixmap>()), QColor(Qt::red).rgb());
    QVERIFY(!thumbs->isFetching());
    QPixmap cached = thumbs->getThumbnail(lib_, "/red.png", "r1", 48);
    QCOMPARE(cached.size(), QSize(8, 8));
    QCOMPARE(colorOf(cached), QColor(Qt::red).rgb());
    // Kept under the MD5 of host, user, library, path, id and size.
    QVERIFY(
        QPixmapCache::find(md5("127.0.0.1" + kAlice + lib_ + "/red.png" + "r1" + "48"), &cached));

    thumbs->checkPendingRequests();
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, kReplyLimitMs);
    QCOMPARE(updated.last().at(1).toString(), QString("/blue.png"));
    thumbs->checkPendingRequests();
    QVERIFY(!thumbs->isFetching());
    QCOMPARE(fetches(), 2);
    const QList<QJsonObject> asked = thumbnailRequests();
    QCOMPARE(asked.first().value("query").toObject(),
             QJsonObject({{"p", "/red.png"}, {"size", "48"}}));

    // Another account's previews are its own.
    f.applet->accountManager()->setCurrentAccount(account(kBob));
    QCOMPARE(thumbs->getThumbnail(lib_, "/red.png", "r1", 48).toImage(), placeholder());
}

// A file that is no picture keeps the placeholder, silently, and its key
// waits 2 ticks once queued again; failures in a row wait 2, 4 ticks, and a
// success resets that.
void ThumbnailsTest::failedFetchBacksOff()
{
    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account(kAlice));
    qint64 now = 1000000;
    ThumbnailService *thumbs = service(&now);
    QSignalSpy updated(thumbs, &ThumbnailService::thumbnailUpdated);
    auto ticksUntilFetch = [&] {
        for (int tick = 1; tick <= 20; ++tick) {
            thumbs->checkPendingRequests();
            if (thumbs->isFetching())
                return tick;
        }
        return -1;
    };
    auto answered = [&] {
        return QTest::qWaitFor([&] { return !thumbs->isFetching(); }, kReplyLimitMs);
    };
    // The next paint of `path` after its window is over.
    auto paintLater = [&](const QString &path) {
        now += ThumbnailRequestQueue::kEnqueueWindowMs + 1;
        return thumbs->getThumbnail(lib_, path, "1", 48);
    };

    QCOMPARE(thumbs->getThumbnail(lib_, "/notes.txt", "1", 48).toImage(), placeholder());
    QCOMPARE(ticksUntilFetch(), 1);
    QVERIFY(answered());
    QCOMPARE(thumbs->getThumbnail(lib_, "/notes.txt", "1", 48).toImage(), placeholder());
    QCOMPARE(ticksUntilFetch(), -1);
    QCOMPARE(paintLater("/notes.txt").toImage(), placeholder());
    QCOMPARE(ticksUntilFetch(), 2);
    QVERIFY(answered());
    QCOMPARE(updated.size(), 0);
    QVERIFY(f.boxes.texts.isEmpty());

    server_->fault(compact({{"endpoint", "thumbnail"}, {"status", 500}, {"times", 2}}));
    thumbs->getThumbnail(lib_, "/red.png", "1", 48);
    QCOMPARE(ticksUntilFetch(), 1);
    QVERIFY(answered());
    paintLater("/red.png");
    QCOMPARE(ticksUntilFetch(), 2);
    QVERIFY(answered());
    paintLater("/red.png");
    QCOMPARE(ticksUntilFetch(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    // Evicted from the pixmap cache: fetched again at once.
    QPixmapCache::clear();
    QCOMPARE(paintLater("/red.png").toImage(), placeholder());
    QCOMPARE(ticksUntilFetch(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, kReplyLimitMs);
}

// A new version of the file is a new key, fetched within the old key's
// window; two sizes are two keys and two requests.
void ThumbnailsTest::newVersionAndSizes()
{
    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account(kAlice));
    const qint64 now = 1000000;
    ThumbnailService *thumbs = service(&now);
    QSignalSpy updated(thumbs, &ThumbnailService::thumbnailUpdated);
    auto fetchNext = [&](int want_updates) {
        thumbs->checkPendingRequests();
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), want_updates, kReplyLimitMs);
    };

    thumbs->getThumbnail(lib_, "/red.png", "r1", 48);
    fetchNext(1);
    QCOMPARE(colorOf(thumbs->getThumbnail(lib_, "/red.png", "r1", 48)), QColor(Qt::red).rgb());
    QCOMPARE(thumbs->getThumbnail(lib_, "/red.png", "r2", 48).toImage(), placeholder());
    fetchNext(2);
    thumbs->getThumbnail(lib_, "/red.png", "r2", 96);
    fetchNext(3);
    QCOMPARE(fetches(), 3);
    QStringList sizes;
    for (const QJsonObject &r : thumbnailRequests())
        sizes << r.value("query").toObject().value("size").toString();
    QCOMPARE(sizes, QStringList({"48", "48", "96"}));
}

// Without an account nothing is fetched; the keys wait for one.
void ThumbnailsTest::noAccount()
{
    AccountHome f;
    const qint64 now = 1000000;
    ThumbnailService *thumbs = service(&now);
    QSignalSpy updated(thumbs, &ThumbnailService::thumbnailUpdated);
    QCOMPARE(thumbs->getThumbnail(lib_, "/blue.png", "b1", 48).toImage(), placeholder());
    thumbs->checkPendingRequests();
    thumbs->checkPendingRequests();
    QVERIFY(!thumbs->isFetching());

    f.applet->accountManager()->setCurrentAccount(account(kAlice));
    thumbs->checkPendingRequests();
    QVERIFY(thumbs->isFetching());
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    QCOMPARE(fetches(), 1);
}

// Once the daemon runs, the application's start has the timer send the
// queued fetches at one a second.
void ThumbnailsTest::startedWithTheDaemon()
{
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    ThumbnailService *thumbs = ThumbnailService::instance();
    auto *timer = thumbs->findChild<QTimer *>();
    QVERIFY(timer && !timer->isActive());
    QVERIFY(applet.startWithDaemon());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    applet->accountManager()->setCurrentAccount(account(kAlice));
    QSignalSpy updated(thumbs, &ThumbnailService::thumbnailUpdated);
    thumbs->getThumbnail(lib_, "/blue.png", "b1", 48);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    QCOMPARE(colorOf(thumbs->getThumbnail(lib_, "/blue.png", "b1", 48)), QColor(Qt::blue).rgb());
}

QTEST_MAIN(ThumbnailsTest)
#include "test_thumbnails.moc"
