// The local test server (tools/test-server) as a process on port 0 for the
// client's REST tests, a client of its "/_test/" control API (curl, which
// never goes through the proxy the client under test is given), and
// certificates made with the openssl command. Include once per test program.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtTest>

#include <curl/curl.h>

class RestTestServer
{
public:
    // `extra`: further options of the server (--cert, --key).
    explicit RestTestServer(const QStringList &extra = {})
    {
        tls_ = extra.contains("--cert");
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start("/usr/bin/python3", QStringList{"-B", TEST_SERVER_PATH, "--data",
                                                    dir_.filePath("data"), "--port", "0"} +
                                            extra);
        // The bound only ends a broken run.
        QByteArray line;
        while (!line.contains('\n') && proc_.waitForReadyRead(60000))
            line += proc_.readAllStandardOutput();
        port = QJsonDocument::fromJson(line).object().value("port").toInt();
    }
    ~RestTestServer()
    {
        proc_.terminate();
        proc_.waitForFinished(60000);
    }

    // The address of `path` on this server, named by `host`.
    QUrl url(const QString &path, const QString &host = "127.0.0.1") const
    {
        return QUrl(QString("%1://%2:%3%4")
                        .arg(QString(tls_ ? "https" : "http"), host, QString::number(port), path));
    }

    // One control request; its answer (empty when it failed, with a test
    // failure recorded).
    QByteArray control(const char *method, const QString &path, const QByteArray &body = {})
    {
        long status = 0;
        const QByteArray out = perform(method, url("/_test" + path), body, &status);
        if (status != 200) {
            QTest::qFail(qPrintable(QString("control %1 %2: %3 %4")
                                        .arg(method, path)
                                        .arg(status)
                                        .arg(QString::fromUtf8(out))),
                         __FILE__, __LINE__);
            return QByteArray();
        }
        return out;
    }
    // A GET of `address` as a browser would send it (no redirect followed):
    // its HTTP status, 0 when it could not be sent.
    static long get(const QUrl &address)
    {
        long status = 0;
        perform("GET", address, QByteArray(), &status);
        return status;
    }
    QJsonObject controlObject(const char *method, const QString &path, const QByteArray &body = {})
    {
        return QJsonDocument::fromJson(control(method, path, body)).object();
    }

    // A new API token of the account `email`.
    QString newToken(const QString &email)
    {
        const QJsonObject body{{"email", email}};
        return controlObject("POST", "/api-tokens",
                             QJsonDocument(body).toJson(QJsonDocument::Compact))
            .value("token")
            .toString();
    }

    void fault(const QByteArray &spec) { control("POST", "/faults", spec); }
    // The next `times` requests of the echo route are redirected to
    // `location`.
    void redirectEcho(const QUrl &location, int times, int status = 302)
    {
        fault(QJsonDocument(QJsonObject{{"endpoint", "echo"},
                                        {"location", location.toString()},
                                        {"times", times},
                                        {"status", status}})
                  .toJson(QJsonDocument::Compact));
    }
    // Clears the faults (and wakes requests held by a delay), the counters
    // and the request log.
    void reset()
    {
        control("DELETE", "/faults");
        control("DELETE", "/counters");
        control("DELETE", "/requests");
    }
    // The REST requests received since the last reset, oldest first.
    QJsonArray requests() { return QJsonDocument::fromJson(control("GET", "/requests")).array(); }
    QJsonObject counters() { return controlObject("GET", "/counters"); }
    // Waits until an "endless" fault on `endpoint` has sent body bytes: the
    // body is flowing. (A download's progress signals would not tell: the
    // network layer sends them at most every 100 ms, so a loaded machine
    // may see none for a long time.)
    bool endlessBodyFlowing(const QString &endpoint, int limit_ms)
    {
        return QTest::qWaitFor(
            [&] { return counters().value("endless_sent").toObject().value(endpoint).toInt() > 0; },
            limit_ms);
    }

    // Waits until the connection of the first "endless" body since the last
    // reset has closed; that body's {"endpoint", "sent", "closed"} (empty
    // when it has not closed within `limit_ms`).
    QJsonObject closedEndlessBody(int limit_ms)
    {
        QJsonObject body;
        const bool closed = QTest::qWaitFor(
            [&] {
                body = counters().value("endless_bodies").toArray().at(0).toObject();
                return body.value("closed").isString();
            },
            limit_ms);
        return closed ? body : QJsonObject();
    }

    int port = 0;

private:
    static QByteArray perform(const char *method, const QUrl &address, const QByteArray &body,
                              long *status)
    {
        CURL *curl = curl_easy_init();
        QByteArray out;
        const QByteArray u = address.toEncoded();
        curl_easy_setopt(curl, CURLOPT_URL, u.constData());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        if (!body.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        }
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION, +[](char *p, size_t s, size_t n, void *u) -> size_t {
                static_cast<QByteArray *>(u)->append(p, qsizetype(s * n));
                return s * n;
            });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out);
        const CURLcode rc = curl_easy_perform(curl);
        *status = 0;
        if (rc == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, status);
        curl_easy_cleanup(curl);
        return out;
    }

    QTemporaryDir dir_;
    QProcess proc_;
    bool tls_ = false;
};

// Runs openssl with `args` in `dir`; true when it succeeded.
inline bool runOpenssl(const QString &dir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("openssl", args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("openssl %s: %s", qPrintable(args.join(' ')), p.readAll().constData());
        return false;
    }
    return true;
}

// A self-signed certificate for `subject` with `san` (for example
// "IP:127.0.0.1"), as <name>.pem and <name>.key in `dir`; `ca` makes it a
// certificate authority.
inline bool makeSelfSigned(const QString &dir, const QString &name, const QString &subject,
                           const QString &san, bool ca = false)
{
    QStringList args{
        "req",         "-x509", "-newkey",    "ec",    "-pkeyopt", "ec_paramgen_curve:prime256v1",
        "-nodes",      "-days", "2",          "-subj", subject,    "-keyout",
        name + ".key", "-out",  name + ".pem"};
    if (!san.isEmpty())
        args << "-addext"
             << "subjectAltName=" + san;
    if (ca)
        args << "-addext"
             << "basicConstraints=critical,CA:TRUE"
             << "-addext"
             << "keyUsage=critical,keyCertSign";
    return runOpenssl(dir, args);
}

// A certificate for 127.0.0.1 (or the one name of `san`, also its common
// name) issued with the key of `issuer`
// (<issuer>.pem and <issuer>.key), as <name>.pem and <name>.key, and
// <name>-chain.pem holding it followed by `chain_ca`.pem, the chain a server
// presents. It names no authority key, so that a certificate signed by
// another key under the same issuer name is matched to `chain_ca` by name
// alone.
inline bool makeIssued(const QString &dir, const QString &name, const QString &issuer,
                       const QString &chain_ca, const QString &san = "IP:127.0.0.1")
{
    static int serial = 100;
    QFile ext(QDir(dir).filePath(name + ".ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=" + san.toUtf8() +
              "\nauthorityKeyIdentifier=none\nsubjectKeyIdentifier=none\n");
    ext.close();
    if (!runOpenssl(dir,
                    {"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                     "-nodes", "-subj", "/CN=" + san.section(':', 1), "-keyout", name + ".key",
                     "-out", name + ".csr"}) ||
        !runOpenssl(dir, {"x509", "-req", "-in", name + ".csr", "-CA", issuer + ".pem", "-CAkey",
                          issuer + ".key", "-set_serial", QString::number(++serial), "-days", "2",
                          "-extfile", name + ".ext", "-out", name + ".pem"}))
        return false;
    QFile chain(QDir(dir).filePath(name + "-chain.pem"));
    QFile leaf(QDir(dir).filePath(name + ".pem")), ca(QDir(dir).filePath(chain_ca + ".pem"));
    if (!chain.open(QIODevice::WriteOnly) || !leaf.open(QIODevice::ReadOnly) ||
        !ca.open(QIODevice::ReadOnly))
        return false;
    chain.write(leaf.readAll() + ca.readAll());
    return true;
}
