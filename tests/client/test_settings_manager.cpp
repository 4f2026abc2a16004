// The settings manager against the real daemon: the proxy choice of a new
// daemon and the ones stored in it, the setters and what they write, the
// system proxy's file and polls, the proxy applied to REST requests (through
// an HTTP proxy and back), the daemon's use of the system proxy file, and the
// file-manager extension's switch.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "nimbrel-config.h"
#include "nimbrel-session.h"

#include "configurator.h"
#include "daemon-manager.h"
#include "file-manager-extension.h"
#include "finder-sync-extension-helper.h"
#include "network-manager.h"
#include "rpc/clone-task.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-client.h"
#include "settings-manager.h"
#include "system-proxy-poller.h"
#include "views/main-window.h"

#include "views/tray-icon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using Proxy = SettingsManager::NimbrelProxy;

namespace
{

const int kAnswerLimitMs = 60000;

Proxy makeProxy(int type, const QString &host = QString(), int port = 0,
                const QString &user = QString(), const QString &password = QString())
{
    Proxy p;
    p.type = type;
    p.host = host;
    p.port = port;
    p.username = user;
    p.password = password;
    return p;
}

QString describe(const Proxy &p)
{
    return QString("{%1 %2:%3 %4/%5}")
        .arg(p.type)
        .arg(p.host)
        .arg(p.port)
        .arg(p.username, p.password);
}

// tests/daemon/connect-proxy.py on port 0, logging every request it gets.
class ProxyProcess
{
public:
    explicit ProxyProcess(bool require_auth = false)
    {
        QStringList args{"-B", CONNECT_PROXY_PATH};
        if (require_auth)
            args << "--require-auth";
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start("/usr/bin/python3", args << log());
        // The bound only ends a broken run.
        QByteArray line;
        while (!line.contains('\n') && proc_.waitForReadyRead(60000))
            line += proc_.readAllStandardOutput();
        port = QJsonDocument::fromJson(line).object().value("port").toInt();
    }
    ~ProxyProcess()
    {
        proc_.terminate();
        proc_.waitForFinished(60000);
    }
    QString log() const { return dir_.filePath("proxy.log"); }
    // Every request the proxy got: {"request": line, "auth": value or null}.
    QList<QJsonObject> entries() const
    {
        QList<QJsonObject> out;
        for (const QByteArray &line : TestHome::readFile(log()).split('\n')) {
            if (!line.isEmpty() && line != "<missing>")
                out << QJsonDocument::fromJson(line).object();
        }
        return out;
    }
    int count(const QString &request_line) const
    {
        int n = 0;
        for (const QJsonObject &e : entries())
            n += e.value("request").toString() == request_line ? 1 : 0;
        return n;
    }

    int port = 0;

private:
    QTemporaryDir dir_;
    QProcess proc_;
};

// Sets an environment variable for the scope, then puts back what was there.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : name_(name), was_set_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (was_set_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    bool was_set_;
    QByteArray old_;
};

// The application object with its daemon answering.
struct RunningApplet {
    explicit RunningApplet(BoxAnswers *boxes) : applet(boxes)
    {
        QSignalSpy started(applet->daemonManager(), &DaemonManager::daemonStarted);
        applet->start();
        ok = started.wait(kAnswerLimitMs) && applet->rpcClient() &&
             applet->rpcClient()->isConnected();
    }
    SettingsManager *settings() { return applet->settingsManager(); }
    QString get(const QString &key)
    {
        QString value;
        if (applet->rpcClient()->nimbrelGetConfig(key, &value) < 0)
            return "<failed>";
        return value.isNull() ? "<null>" : value;
    }
    void set(const QString &key, const QString &value)
    {
        QCOMPARE(applet->rpcClient()->nimbrelSetConfig(key, value), 0);
    }
    void setInt(const QString &key, int value)
    {
        QCOMPARE(applet->rpcClient()->nimbrelSetConfigInt(key, value), 0);
    }

    TestApplet applet;
    bool ok = false;
};

QTimer *systemProxyTimer(SettingsManager *settings)
{
    return settings->findChild<QTimer *>();
}

// One REST ping to `server`; true when the server answered "pong".
bool ping(RestTestServer *server)
{
    EchoRequest request(server->url("/api2/ping/"), NimbrelApiRequest::METHOD_GET);
    Reports reports(&request);
    request.send();
    if (!QTest::qWaitFor([&] { return reports.count > 0; }, kReplyLimitMs))
        return false;
    return reports.ok && reports.body.trimmed() == "\"pong\"";
}

} // namespace

class SettingsManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDaemonGetsTheSystemProxy();
    void storedProxyChoices();
    void settersWriteOnlyChangesTheDaemonTook();
    void loadSettingsReadsTheDaemon();
    void storeKeys();
    void proxyConversions();
    void usableSystemProxyAndFileText();
    void systemProxyFileFromTheEnvironment();
    void equalPollsWriteOnce();
    void pollsFollowEveryChoice();
    void restRequestsFollowTheProxyChoice();
    void daemonUsesTheSystemProxyFile();
    void fileManagerExtensionSwitch();
};

void SettingsManagerTest::newDaemonGetsTheSystemProxy()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    // The application object loaded the settings once the daemon answered.
    QCOMPARE(a.get("use_proxy"), QString("true"));
    QCOMPARE(a.get("use_system_proxy"), QString("true"));
    QCOMPARE(a.settings()->proxy().type, int(Proxy::SystemProxy));
    QVERIFY(systemProxyTimer(a.settings())->isActive());
    QCOMPARE(systemProxyTimer(a.settings())->interval(), 5000);
    QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
}

void SettingsManagerTest::storedProxyChoices()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    MessageLog log;

    const Proxy start = makeProxy(Proxy::HttpProxy, "start.example", 3128, "a", "b");
    struct Row {
        const char *name;
        QList<std::pair<QString, QString>> seeds; // "proxy_port" is stored as an integer
        Proxy expected;
        const char *warning;
    };
    const Row rows[] = {
        {"socks, every key",
         {{"use_proxy", "true"},
          {"use_system_proxy", "false"},
          {"proxy_type", "socks"},
          {"proxy_addr", "s.example"},
          {"proxy_port", "1080"},
          {"proxy_username", "u"},
          {"proxy_password", "p w\""}},
         makeProxy(Proxy::SocksProxy, "s.example", 1080, "u", "p w\""),
         nullptr},
        {"http",
         {{"proxy_type", "http"}, {"proxy_addr", "h.example"}, {"proxy_port", "8080"}},
         makeProxy(Proxy::HttpProxy, "h.example", 8080, "a", "b"),
         nullptr},
        {"unknown type", {{"proxy_type", "ftp"}}, start, "Unsupported proxy_type ftp"},
        {"empty type", {{"proxy_type", ""}}, makeProxy(Proxy::NoProxy), nullptr},
        {"use_proxy false", {{"use_proxy", "false"}, {"proxy_type", "socks"}}, start, nullptr},
        {"use_proxy empty, not absent", {{"use_proxy", ""}}, start, nullptr},
        {"system", {{"use_system_proxy", "true"}}, makeProxy(Proxy::SystemProxy), nullptr},
    };
    for (const Row &row : rows) {
        // From a known HTTP choice, which the manager also wrote to the daemon.
        a.settings()->setProxy(makeProxy(Proxy::NoProxy));
        a.settings()->setProxy(start);
        QCOMPARE(a.get("use_system_proxy"), QString("false"));
        for (const auto &[key, value] : row.seeds) {
            if (key == "proxy_port")
                a.setInt(key, value.toInt());
            else
                a.set(key, value);
        }
        log.clear();
        a.settings()->loadSettings();
        const Proxy got = a.settings()->proxy();
        QVERIFY2(got == row.expected && got.host == row.expected.host &&
                     got.port == row.expected.port,
                 qPrintable(QString("%1: %2, expected %3")
                                .arg(row.name, describe(got), describe(row.expected))));
        if (row.warning)
            QVERIFY2(log.count(row.warning) == 1, row.name);
        else
            QVERIFY2(log.countStartingWith("Unsupported proxy_type") == 0, row.name);
        // The timer runs exactly while the choice is "system".
        QCOMPARE(systemProxyTimer(a.settings())->isActive(), got.type == Proxy::SystemProxy);
    }
}

void SettingsManagerTest::settersWriteOnlyChangesTheDaemonTook()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    SettingsManager *s = a.settings();

    struct Row {
        const char *key;
        std::function<void()> set;
        std::function<QVariant()> cached;
        QVariant value;
        QString stored;
    };
    const Row rows[] = {
        {"notify_sync", [s] { s->setNotify(false); }, [s] { return s->notify(); }, false, "off"},
        {"allow_invalid_worktree", [s] { s->setAllowInvalidWorktree(true); },
         [s] { return s->allowInvalidWorktree(); }, true, "true"},
        {"sync_extra_temp_file", [s] { s->setSyncExtraTempFile(true); },
         [s] { return s->syncExtraTempFile(); }, true, "true"},
        {"allow_repo_not_found_on_server", [s] { s->setAllowRepoNotFoundOnServer(true); },
         [s] { return s->allowRepoNotFoundOnServer(); }, true, "true"},
        {"disable_verify_certificate", [s] { s->setHttpSyncCertVerifyDisabled(true); },
         [s] { return s->httpSyncCertVerifyDisabled(); }, true, "true"},
        {"delete_confirm_threshold", [s] { s->setDeleteConfirmThreshold(42); },
         [s] { return s->deleteConfirmThreshold(); }, 42, "42"},
        {"download_limit", [s] { s->setMaxDownloadRatio(100); },
         [s] { return s->maxDownloadRatio(); }, 100, "102400"},
        {"upload_limit", [s] { s->setMaxUploadRatio(3); }, [s] { return s->maxUploadRatio(); }, 3,
         "3072"},
    };
    for (const Row &row : rows) {
        row.set();
        QVERIFY2(a.get(row.key) == row.stored, row.key);
        QVERIFY2(row.cached() == row.value, row.key);
        // The cached value again: no call, so a value put there meanwhile
        // stays.
        a.set(row.key, "sentinel");
        row.set();
        QVERIFY2(a.get(row.key) == "sentinel", row.key);
    }

    QSignalSpy changed(s, &SettingsManager::autoSyncChanged);
    QCOMPARE(s->setAutoSync(false), 0);
    QVERIFY(!s->autoSync());
    QCOMPARE(a.applet->trayIcon()->state(), NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(s->setAutoSync(true), 0);
    QCOMPARE(a.applet->trayIcon()->state(), NimbrelTrayIcon::TRAY_DAEMON_UP);
    QCOMPARE(changed.size(), 2);

    s->setComputerName("desk-7");
    QCOMPARE(s->getComputerName(), QString("desk-7"));
    QCOMPARE(a.get("client_name"), QString("desk-7"));

    // Uncached flags: their defaults on a daemon that never stored them,
    // then what was written.
    QVERIFY(s->getHideWindowsIncompatibilityPathMsg());
    QVERIFY(!s->getIgnoreSymlinks());
    s->setHideWindowsIncompatibilityPathMsg(false);
    s->setIgnoreSymlinks(true);
    QCOMPARE(a.get("hide_windows_incompatible_path_notification"), QString("false"));
    QVERIFY(!s->getHideWindowsIncompatibilityPathMsg());
    QVERIFY(s->getIgnoreSymlinks());
}

void SettingsManagerTest::loadSettingsReadsTheDaemon()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    SettingsManager *s = a.settings();
    a.setInt("download_limit", 1023);
    a.setInt("upload_limit", 2048);
    a.set("notify_sync", "off");
    a.set("allow_invalid_worktree", "TRUE");
    a.set("disable_verify_certificate", "true");
    a.setInt("delete_confirm_threshold", 7);
    QSettings().setValue("repo_sort_orders", 3);
    s->loadSettings();
    QCOMPARE(s->maxDownloadRatio(), 0);
    QCOMPARE(s->maxUploadRatio(), 2);
    QVERIFY(!s->notify());
    QVERIFY(!s->allowInvalidWorktree()); // exactly "true" only
    QVERIFY(s->httpSyncCertVerifyDisabled());
    QCOMPARE(s->deleteConfirmThreshold(), 7);
    QCOMPARE(s->repoSortOrder(), 3);
}

void SettingsManagerTest::storeKeys()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    SettingsManager *s = applet->settingsManager();

    // Before the daemon is there every daemon call fails: nothing is cached.
    s->setNotify(false);
    QVERIFY(s->notify());
    QCOMPARE(s->setAutoSync(false), -1);
    QVERIFY(s->autoSync());

    QVERIFY(!s->hideMainWindowWhenStarted());
    QVERIFY(!s->hideDockIcon());
    QVERIFY(s->getFinderSyncExtension());
    QCOMPARE(s->getLastShibUrl(), QString());
    s->setHideMainWindowWhenStarted(true);
    s->setHideDockIcon(true);
    s->setLastShibUrl("https://sso.example/");
    s->setRepoSortOrder(2);
    QVERIFY(s->hideMainWindowWhenStarted());
    QVERIFY(s->hideDockIcon());
    QCOMPARE(s->getLastShibUrl(), QString("https://sso.example/"));
    QCOMPARE(s->repoSortOrder(), 2);
    QSettings settings;
    QCOMPARE(settings.value("Behavior/hideMainWindowWhenStarted").toBool(), true);
    QCOMPARE(settings.value("Settings/lastShiburl").toString(), QString("https://sso.example/"));
    QCOMPARE(settings.value("repo_sort_orders").toInt(), 2);

    settings.setValue("Other/key", 1);
    settings.sync();
    SettingsManager::removeAllSettings();
    settings.sync();
    QVERIFY(settings.allKeys().isEmpty());
    QVERIFY(!s->hideMainWindowWhenStarted());
}

void SettingsManagerTest::proxyConversions()
{
    // ==: none and system equal whatever they hold; others compare all.
    struct Eq {
        Proxy a, b;
        bool equal;
    };
    const Eq eqs[] = {
        {makeProxy(0, "h", 1), makeProxy(0), true},
        {makeProxy(3, "h", 1, "u", "p"), makeProxy(3), true},
        {makeProxy(1, "h", 1, "u", "p"), makeProxy(1, "h", 1, "u", "p"), true},
        {makeProxy(1, "h", 1, "u", "p"), makeProxy(1, "h", 1, "u", "q"), false},
        {makeProxy(1, "h", 1), makeProxy(1, "h", 2), false},
        {makeProxy(1, "h", 1), makeProxy(2, "h", 1), false},
        {makeProxy(0), makeProxy(3), false},
    };
    for (const Eq &e : eqs)
        QVERIFY2((e.a == e.b) == e.equal, qPrintable(describe(e.a) + describe(e.b)));

    struct To {
        Proxy from;
        QNetworkProxy::ProxyType type;
        QString host;
        int port;
        QString user, password;
    };
    const To tos[] = {
        {makeProxy(0, "h", 9, "u", "p"), QNetworkProxy::NoProxy, "", 0, "", ""},
        {makeProxy(1, "h", 9, "u", "p"), QNetworkProxy::HttpProxy, "h", 9, "u", "p"},
        {makeProxy(2, "h", 9, "u", "p"), QNetworkProxy::Socks5Proxy, "h", 9, "u", "p"},
        {makeProxy(1, "h", 9, "u", ""), QNetworkProxy::HttpProxy, "h", 9, "", ""},
        {makeProxy(2, "h", 9, "", "p"), QNetworkProxy::Socks5Proxy, "h", 9, "", ""},
        {makeProxy(3, "h", 9, "u", "p"), QNetworkProxy::Socks5Proxy, "h", 9, "", ""},
    };
    for (const To &t : tos) {
        QNetworkProxy q;
        t.from.toQtNetworkProxy(&q);
        QVERIFY2(q.type() == t.type && q.hostName() == t.host && q.port() == t.port &&
                     q.user() == t.user && q.password() == t.password,
                 qPrintable(describe(t.from)));
    }

    struct From {
        QNetworkProxy from;
        Proxy expected;
    };
    const From froms[] = {
        {QNetworkProxy(QNetworkProxy::HttpProxy, "h", 9, "u", "p"), makeProxy(1, "h", 9, "u", "p")},
        {QNetworkProxy(QNetworkProxy::Socks5Proxy, "h", 9, "u", "p"),
         makeProxy(2, "h", 9, "u", "p")},
        {QNetworkProxy(QNetworkProxy::HttpCachingProxy, "h", 9, "u", "p"), makeProxy(0, "h", 9)},
        {QNetworkProxy(QNetworkProxy::NoProxy, "h", 9), makeProxy(0)},
        {QNetworkProxy(QNetworkProxy::DefaultProxy, "h", 9), makeProxy(0)},
    };
    for (const From &f : froms) {
        Proxy got = makeProxy(2, "old", 1, "old", "old");
        got.fromQtNetworkProxy(f.from);
        QVERIFY2(got.type == f.expected.type && got.host == f.expected.host &&
                     got.port == f.expected.port && got.username == f.expected.username &&
                     got.password == f.expected.password,
                 qPrintable(describe(got)));
    }
}

void SettingsManagerTest::usableSystemProxyAndFileText()
{
    struct Row {
        QNetworkProxy proxy;
        QByteArray text;
    };
    const QByteArray none = R"({"type": "none"})";
    const Row rows[] = {
        {QNetworkProxy(QNetworkProxy::HttpProxy, "p.example", 3128, "u", "pw"),
         R"({"type": "http", "addr": "p.example", "port": 3128, "username": "u", "password": "pw"})"},
        {QNetworkProxy(QNetworkProxy::HttpCachingProxy, "p.example", 80),
         R"({"type": "http", "addr": "p.example", "port": 80, "username": "", "password": ""})"},
        {QNetworkProxy(QNetworkProxy::Socks5Proxy, "s.example", 1080, "u", "%1 \\ \"\n\t"),
         "{\"type\": \"socks\", \"addr\": \"s.example\", \"port\": 1080, \"username\": \"u\", "
         "\"password\": \"%1 \\\\ \\\"\\n\\t\"}"},
        {QNetworkProxy(QNetworkProxy::HttpProxy, "p.example", 3128, "\xc3\xa9"),
         "{\"type\": \"http\", \"addr\": \"p.example\", \"port\": 3128, \"username\": "
         "\"\xc3\xa9\", \"password\": \"\"}"},
        {QNetworkProxy(QNetworkProxy::FtpCachingProxy, "f.example", 21), none},
        {QNetworkProxy(QNetworkProxy::HttpProxy, "", 3128), none},
        {QNetworkProxy(QNetworkProxy::HttpProxy, "p.example", 0), none},
        {QNetworkProxy(QNetworkProxy::NoProxy), none},
        {QNetworkProxy(QNetworkProxy::DefaultProxy, "p.example", 3128), none},
    };
    for (const Row &row : rows) {
        QCOMPARE(systemProxyFileText(row.proxy), row.text);
        QCOMPARE(isUsableSystemProxy(row.proxy), row.text != none);
        // The daemon reads it as JSON.
        QVERIFY(QJsonDocument::fromJson(row.text).isObject());
    }
}

void SettingsManagerTest::systemProxyFileFromTheEnvironment()
{
    TestHome home;
    SettingsManager settings;
    const QString path = home.path("system-proxy.txt");
    const QUrl server("https://server.example/");
    {
        // Debian's Qt asks libproxy, which reads http_proxy without a desktop
        // setting; its password is percent-encoded.
        ScopedEnv env("http_proxy", "http://u:p%22w@127.0.0.1:3128");
        ScopedEnv env2("https_proxy", "http://u:p%22w@127.0.0.1:3128");
        settings.writeSystemProxyInfo(server, path);
        const QByteArray expected = "{\"type\": \"http\", \"addr\": \"127.0.0.1\", \"port\": 3128, "
                                    "\"username\": \"u\", \"password\": \"p\\\"w\"}";
        QCOMPARE(TestHome::readFile(path), expected);
        QCOMPARE(modeOf(path), 0600u);
    }
    {
        ScopedEnv env("http_proxy", QByteArray());
        ScopedEnv env2("https_proxy", QByteArray());
        ScopedEnv env3("all_proxy", QByteArray());
        settings.writeSystemProxyInfo(server, path);
        QCOMPARE(TestHome::readFile(path), QByteArray(R"({"type": "none"})"));
        QCOMPARE(modeOf(path), 0600u);
    }
    // A folder that is not there: nothing written, nothing shown.
    settings.writeSystemProxyInfo(server, home.path("missing/system-proxy.txt"));
    QVERIFY(!QFileInfo::exists(home.path("missing/system-proxy.txt")));
}

void SettingsManagerTest::equalPollsWriteOnce()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    SettingsManager *s = a.settings();
    QCOMPARE(s->proxy().type, int(Proxy::SystemProxy));

    const QNetworkProxy http(QNetworkProxy::HttpProxy, "p.example", 3128, "u", "pw");
    s->onSystemProxyPolled(http);
    QCOMPARE(a.get("proxy_type"), QString("http"));
    QCOMPARE(a.get("proxy_addr"), QString("p.example"));
    QCOMPARE(a.get("proxy_password"), QString("pw"));
    a.set("proxy_addr", "sentinel");
    s->onSystemProxyPolled(http);
    QCOMPARE(a.get("proxy_addr"), QString("sentinel"));

    s->onSystemProxyPolled(QNetworkProxy(QNetworkProxy::NoProxy));
    QCOMPARE(a.get("proxy_type"), QString("none"));

    // Not while another choice stands.
    s->setProxy(makeProxy(Proxy::NoProxy));
    QVERIFY(!systemProxyTimer(s)->isActive());
    s->onSystemProxyPolled(http);
    QCOMPARE(a.get("proxy_type"), QString("none"));

    // The poller itself: the usable proxy or none, from the pool.
    {
        ScopedEnv env("https_proxy", "http://u:pw@127.0.0.1:3128");
        auto *poller = new SystemProxyPoller(QUrl("https://server.example/"));
        QSignalSpy polled(poller, &SystemProxyPoller::systemProxyPolled);
        poller->setAutoDelete(false);
        poller->run();
        QCOMPARE(polled.size(), 1);
        const QNetworkProxy got = polled.at(0).at(0).value<QNetworkProxy>();
        QCOMPARE(got.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(got.port(), quint16(3128));
        delete poller;
    }
}

void SettingsManagerTest::pollsFollowEveryChoice()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    SettingsManager *s = a.settings();
    ScopedEnv env("https_proxy", "http://127.0.0.1:3128");
    // One poll of the system's proxy, handed to the manager as the timer's
    // poller hands it.
    auto poll = [s] {
        SystemProxyPoller poller(QUrl("https://server.example/"));
        poller.setAutoDelete(false);
        connect(&poller, &SystemProxyPoller::systemProxyPolled, s,
                &SettingsManager::onSystemProxyPolled);
        poller.run();
    };
    auto daemon = [&a] {
        QStringList values;
        for (const char *key : {"use_system_proxy", "proxy_type", "proxy_addr", "proxy_port"})
            values << a.get(key);
        return values.join(' ');
    };
    const QString system = "true http 127.0.0.1 3128";

    QCOMPARE(s->proxy().type, int(Proxy::SystemProxy));
    poll();
    QCOMPARE(daemon(), system);
    s->setProxy(makeProxy(Proxy::HttpProxy, "manual.example", 8080));
    QCOMPARE(daemon(), QString("false http manual.example 8080"));
    // Back to the system's proxy, unchanged since the first poll.
    s->setProxy(makeProxy(Proxy::SystemProxy));
    poll();
    QCOMPARE(daemon(), system);
}

void SettingsManagerTest::restRequestsFollowTheProxyChoice()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    RunningApplet a(&boxes);
    QVERIFY(a.ok);
    ScopedEnv env("http_proxy", QByteArray());
    RestTestServer server;
    QVERIFY(server.port > 0);
    ProxyProcess proxy;
    QVERIFY(proxy.port > 0);
    NimbrelApiClient client; // makes the shared manager
    const QString through = QString("GET %1 HTTP/1.1").arg(server.url("/api2/ping/").toString());

    a.settings()->setProxy(makeProxy(Proxy::HttpProxy, "127.0.0.1", proxy.port));
    QCOMPARE(a.get("proxy_type"), QString("http"));
    QCOMPARE(a.get("proxy_port"), QString::number(proxy.port));
    QVERIFY(ping(&server));
    QCOMPARE(proxy.count(through), 1);

    a.settings()->setProxy(makeProxy(Proxy::NoProxy));
    QCOMPARE(a.get("use_proxy"), QString("false"));
    QVERIFY(ping(&server));
    QCOMPARE(proxy.count(through), 1);

    // From HTTP to the system's proxy (none here): the managers drop the
    // proxy chosen before.
    a.settings()->setProxy(makeProxy(Proxy::HttpProxy, "127.0.0.1", proxy.port));
    a.settings()->setProxy(makeProxy(Proxy::SystemProxy));
    QCOMPARE(a.get("use_system_proxy"), QString("true"));
    QVERIFY(ping(&server));
    QCOMPARE(proxy.count(through), 1);
    QCOMPARE(NimbrelApiClient::sharedManager()->proxy().type(), QNetworkProxy::DefaultProxy);
    // The retry after a proxy error applies it again and keeps the system's.
    NetworkManager::instance()->reapplyProxy();
    QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
    QCOMPARE(server.counters().value("endpoints").toObject().value("api-ping").toInt(), 3);
}

void SettingsManagerTest::daemonUsesTheSystemProxyFile()
{
    TestHome home(kPreconfigure);
    TestHooks hooks;
    Configurator cfg(hooks.hooks());
    cfg.checkInit();
    // The daemon logs into a folder the client makes.
    QVERIFY(QDir().mkpath(cfg.dovelDir() + "/logs"));
    RestTestServer server;
    QVERIFY(server.port > 0);
    ProxyProcess proxy(/*require_auth=*/true);
    QVERIFY(proxy.port > 0);

    // The daemon takes the system's proxy from the file.
    {
        const QByteArray conf = QFile::encodeName(cfg.dovelDir());
        const QByteArray data = QFile::encodeName(cfg.nimbrelDir());
        const QByteArray wt = QFile::encodeName(cfg.worktreeDir());
        NimbrelSession *session =
            nimbrel_session_new(data.constData(), wt.constData(), conf.constData());
        QVERIFY(session);
        QCOMPARE(nimbrel_session_config_set_string(session, "use_proxy", "true"), 0);
        QCOMPARE(nimbrel_session_config_set_string(session, "use_system_proxy", "true"), 0);
        g_object_unref(session);
    }
    const QString server_url = server.url("").toString();
    {
        ScopedEnv env("http_proxy",
                      QString("http://u:p%22w@127.0.0.1:%1").arg(proxy.port).toUtf8());
        processInstance<SettingsManager>()->writeSystemProxyInfo(
            QUrl(server_url), QDir(cfg.nimbrelDir()).filePath("system-proxy.txt"));
    }
    // The daemon gets no proxy from its environment: only the file can
    // send it through the proxy.
    ScopedEnv no_env("http_proxy", QByteArray());

    DaemonManager mgr(&cfg, hooks.hooks(), [] { return false; });
    mgr.setDaemonProgram(AMBERSTRAND_DAEMON_PATH);
    QSignalSpy started(&mgr, &DaemonManager::daemonStarted);
    mgr.startNimbrelDaemon();
    QVERIFY(started.wait(kAnswerLimitMs));
    NimbrelRpcClient rpc(cfg.daemonSocketPath());
    QVERIFY(rpc.connectDaemon());

    const QJsonObject repo =
        server.controlObject("POST", "/repos", R"({"owner": "a@example.com", "name": "Proxied"})");
    const QString repo_id = repo.value("repo_id").toString();
    QVERIFY(!repo_id.isEmpty());
    auto task = [&] {
        std::vector<CloneTask> tasks;
        rpc.getCloneTasks(&tasks);
        for (const CloneTask &t : tasks) {
            if (t.repo_id == repo_id)
                return t;
        }
        return CloneTask();
    };
    const QString more = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"server_url", server_url}}).toJson(QJsonDocument::Compact));
    // Refused without an error until the daemon's start-up is done.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (task().repo_id.isEmpty()) {
                QString error;
                rpc.cloneRepo(repo_id, repo.value("version").toInt(), "Proxied",
                              QDir(cfg.worktreeDir()).filePath("Proxied"),
                              repo.value("token").toString(), QString(), QString(), "a@example.com",
                              QString(), 0, more, &error);
            }
            return !task().repo_id.isEmpty();
        },
        kAnswerLimitMs));
    QVERIFY(QTest::qWaitFor([&] { return task().state == "done" || task().state == "error"; },
                            kAnswerLimitMs));
    QCOMPARE(task().state, QString("done"));

    // Every request that passed carried the credentials of the file.
    const QString credentials = "Basic " + QByteArray("u:p\"w").toBase64();
    int passed = 0;
    for (const QJsonObject &e : proxy.entries()) {
        if (!e.value("auth").isNull()) {
            QCOMPARE(e.value("auth").toString(), credentials);
            ++passed;
        }
    }
    QVERIFY2(passed > 0, TestHome::readFile(proxy.log()).constData());
}

void SettingsManagerTest::fileManagerExtensionSwitch()
{
    TestHome home;
    MessageLog log;
    const QString module = home.path("extensions/libmodule.so");
    nimb_fm_extension_set_module_path(QFile::encodeName(module).toStdString());
    const QString flag = QFile::decodeName(nimb_fm_extension_flag_path().c_str());
    QVERIFY(flag.startsWith(home.path(".config/")));
    SettingsManager settings;

    for (const bool installed : {false, true}) {
        if (installed)
            home.writeFile("extensions/libmodule.so", "module");
        for (const bool flagged : {false, true}) {
            const QString row = QString("installed %1, flag %2").arg(installed).arg(flagged);
            QFile::remove(flag);
            if (flagged)
                QVERIFY(FinderSyncExtensionHelper::setEnable(false));
            QCOMPARE(QFileInfo::exists(flag), flagged);
            QVERIFY2(FinderSyncExtensionHelper::isInstalled() == installed, qPrintable(row));
            QVERIFY2(FinderSyncExtensionHelper::isBundled() == installed, qPrintable(row));
            QVERIFY2(FinderSyncExtensionHelper::reinstall(true) == installed, qPrintable(row));
            QVERIFY2(FinderSyncExtensionHelper::isEnabled() == (installed && !flagged),
                     qPrintable(row));

            // The settings switch: stored always; the flag follows only for
            // an installed extension.
            log.clear();
            settings.setFinderSyncExtension(flagged);
            QVERIFY(settings.getFinderSyncExtension() == flagged);
            QVERIFY2(settings.getFinderSyncExtensionAvailable() == installed, qPrintable(row));
            if (installed) {
                QVERIFY2(QFileInfo::exists(flag) == !flagged, qPrintable(row));
                QCOMPARE(log.count("Unable to find FinderSync Extension"), 0);
            } else {
                QVERIFY2(QFileInfo::exists(flag) == flagged, qPrintable(row));
                QCOMPARE(log.count("Unable to find FinderSync Extension"), 1);
            }
        }
    }
    // Turning it on twice, or off twice, succeeds.
    QVERIFY(FinderSyncExtensionHelper::setEnable(true));
    QVERIFY(FinderSyncExtensionHelper::setEnable(true));
    QVERIFY(FinderSyncExtensionHelper::setEnable(false));
    QVERIFY(FinderSyncExtensionHelper::setEnable(false));
    QVERIFY(!FinderSyncExtensionHelper::isEnabled());
    nimb_fm_extension_set_module_path(std::string());
}

QTEST_MAIN(SettingsManagerTest)
#include "test_settings_manager.moc"
