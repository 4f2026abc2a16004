// What the REST tests share: a request on the test server's echo route that
// reports the status and body it got, a recorder of a request's reports,
// and a log of the warnings the client writes.
#pragma once

#include "server-api/api-error.h"
#include "server-api/api-request.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

// Bounds that only end a broken run.
const int kReplyLimitMs = 60000;

// A JSON object as one line, as the test server's control routes take it.
inline QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Waits for the first report of a Reports.
#define WAIT_REPORT(reports) QTRY_VERIFY_WITH_TIMEOUT((reports).count > 0, kReplyLimitMs)

// An 8 x 8 PNG of one colour, as a server sends a picture.
inline QByteArray pngOf(Qt::GlobalColor color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A header the test server logged for a request (names compared without
// case); empty when it was not sent.
inline QString receivedHeader(const QJsonObject &entry, const QString &name)
{
    const QJsonObject headers = entry.value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

// What the server logged of one request, in one line: "METHOD path
// ?k=v&... form:k=v&...", query items and form fields sorted by name.
inline QString receivedLine(const QJsonObject &entry)
{
    auto items = [](const QJsonObject &o) {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << it.key() + "=" + it.value().toString();
        out.sort();
        return out.join('&');
    };
    QString line = entry.value("method").toString() + " " + entry.value("path").toString();
    if (!entry.value("query").toObject().isEmpty())
        line += " ?" + items(entry.value("query").toObject());
    if (!entry.value("form").toObject().isEmpty())
        line += " form:" + items(entry.value("form").toObject());
    return line;
}

class EchoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    EchoRequest(const QUrl &url, Method method, const QString &token = QString())
        : NimbrelApiRequest(url, method, token)
    {
    }

Q_SIGNALS:
    void success(int status, const QByteArray &body);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override
    {
        Q_EMIT success(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                       reply.readAll());
    }
};

// What one request reported.
struct RequestOutcome {
    int reports = 0;
    bool ok = false;
    ApiError error;
};

// Sends `request` and waits for its first report, or with
// `until_reply_ends` until its reply has been handled, whether it reported
// or not (the reply's handler has run once isFinished() is seen here).
// `handler` gets the success arguments.
template <typename Request, typename Handler>
RequestOutcome runRequest(Request *request, Handler handler, bool until_reply_ends = false)
{
    RequestOutcome out;
    QObject::connect(request, &Request::success, request, [&out, handler](auto &&...args) {
        ++out.reports;
        out.ok = true;
        handler(args...);
    });
    QObject::connect(request, &NimbrelApiRequest::failed, request, [&out](const ApiError &e) {
        ++out.reports;
        out.error = e;
    });
    request->send();
    // A request that never reports shows as no report and no success.
    static_cast<void>(QTest::qWaitFor(
        [&out, request, until_reply_ends] {
            if (until_reply_ends)
                return request->reply() && request->reply()->isFinished();
            return out.reports > 0;
        },
        kReplyLimitMs));
    return out;
}

template <typename Request> RequestOutcome runRequest(Request *request)
{
    return runRequest(request, [](auto &&...) {});
}

// Every report of one request, in order.
class Reports : public QObject
{
    Q_OBJECT
public:
    explicit Reports(EchoRequest *request)
    {
        connect(request, &EchoRequest::success, this, [this](int status, const QByteArray &body) {
            ++count;
            this->status = status;
            this->body = body;
        });
        connect(request, &NimbrelApiRequest::failed, this, [this](const ApiError &e) {
            ++count;
            ok = false;
            error = e;
        });
    }
    QJsonObject echo() const { return QJsonDocument::fromJson(body).object(); }

    int count = 0;
    bool ok = true;
    int status = 0;
    QByteArray body;
    ApiError error;
};

// Sends a GET of the echo route `url` and waits for its report; true on
// success.
inline bool echoSucceeds(const QUrl &url)
{
    EchoRequest request(url, NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    return QTest::qWaitFor([&reports] { return reports.count > 0; }, kReplyLimitMs) && reports.ok;
}

// The warnings and debug lines of the process while it lives (also passed
// on to the previous handler).
class MessageLog
{
public:
    MessageLog()
    {
        current() = this;
        previous_ = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    // How many lines equal `text`.
    int count(const QString &text)
    {
        QMutexLocker lock(&mutex_);
        return int(lines_.count(text));
    }
    int countStartingWith(const QString &text)
    {
        QMutexLocker lock(&mutex_);
        int n = 0;
        for (const QString &l : std::as_const(lines_))
            n += l.startsWith(text) ? 1 : 0;
        return n;
    }
    // How many lines hold `text` anywhere.
    int countContaining(const QString &text)
    {
        QMutexLocker lock(&mutex_);
        return int(lines_.filter(text).size());
    }
    void clear()
    {
        QMutexLocker lock(&mutex_);
        lines_.clear();
    }

private:
    static MessageLog *&current()
    {
        static MessageLog *log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (MessageLog *log = current()) {
            QMutexLocker lock(&log->mutex_);
            log->lines_ << text;
        }
        if (current() && current()->previous_)
            current()->previous_(type, context, text);
    }

    QMutex mutex_;
    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};
