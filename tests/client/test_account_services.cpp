// The services acting for the current account against the test server:
// opening web pages logged in, fetching the profile when an account is made
// current, the server's custom logo through the shared HTTP cache, and the
// avatars with their files, table rows, queue and back-off. Opened pages are
// caught through the desktop's URL handler; the avatar timer's ticks are run
// by hand and its five-minute guard reads a clock of the test's.
#include "account-test-support.h"
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"
#include "url-catcher.h"

#include "account-info-service.h"
#include "account-manager.h"
#include "avatar-service.h"
#include "configurator.h"
#include "customization-service.h"
#include "server-api/api-client.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QPixmap>
#include <QSignalSpy>
#include <QUrlQuery>

namespace
{

const char kUser[] = "user@example.com";
const char kOther[] = "other@example.com";

QRgb colorOf(const QImage &image)
{
    return image.isNull() ? 0 : image.pixel(0, 0);
}

// A client home with a started account manager and no daemon.
struct Fixture {
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    AccountManager *manager = nullptr;

    Fixture()
    {
        applet->configurator()->checkInit();
        manager = applet->accountManager();
        manager->start();
    }
    QString dataPath(const QString &name) const
    {
        return QDir(applet.applet.configurator()->nimbrelDir()).filePath(name);
    }
};

} // namespace

class AccountServicesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void autoLogin_data();
    void autoLogin();
    void autoLoginWithoutAccount();
    void profileFetchedWhenMadeCurrent();
    void serverLogo();
    void logoNotAnImage();
    void logoAtAnAbsoluteAddress();
    void avatars();
    void avatarBackOff();
    void avatarsAcrossAccountChanges_data();
    void avatarsAcrossAccountChanges();
    void avatarsFolderBlocked();

private:
    Account account(const QString &email, const QString &version = "9.0.0") const
    {
        Account a(server_->url("/"), email, tokens_.value(email));
        a.serverInfo.setVersionFromString(version);
        return a;
    }
    int count(const QString &endpoint)
    {
        return server_->counters().value("endpoints").toObject().value(endpoint).toInt();
    }
    // The avatar service with `a` made current, its timer stopped (the test
    // runs the ticks) and its clock reading `*now`.
    AvatarService *startAvatars(Fixture &f, const Account &a, const qint64 *now)
    {
        f.manager->setCurrentAccount(a);
        AvatarService *service = AvatarService::instance();
        service->start();
        service->findChild<QTimer *>()->stop();
        service->setClock([now] { return *now; });
        return service;
    }
    // One more round trip, so that anything sent before has reached the
    // server's counters (the absence of a request cannot be waited for).
    void settle()
    {
        EchoRequest request(server_->url("/_test/echo/settle"), NimbrelApiRequest::METHOD_GET);
        Reports reports(&request);
        request.send();
        WAIT_REPORT(reports);
    }

    RestTestServer *server_ = nullptr;
    QHash<QString, QString> tokens_;
};

void AccountServicesTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    for (const char *email : {kUser, kOther}) {
        server_->control("POST", "/accounts",
                         QJsonDocument(QJsonObject{{"email", email},
                                                   {"password", "pw"},
                                                   {"name", ""},
                                                   {"nickname", "Nick"},
                                                   {"avatar", QString(pngOf(Qt::blue).toBase64())},
                                                   {"avatar_mtime", 5}})
                             .toJson(QJsonDocument::Compact));
        tokens_.insert(
            email,
            server_
                ->controlObject(
                    "POST", "/api-tokens",
                    QJsonDocument(QJsonObject{{"email", email}}).toJson(QJsonDocument::Compact))
                .value("token")
                .toString());
    }
}

void AccountServicesTest::cleanupTestCase()
{
    delete server_;
}

void AccountServicesTest::init()
{
    server_->reset();
}

void AccountServicesTest::autoLogin_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("logged_in");
    QTest::addColumn<bool>("token_fails");
    QTest::addColumn<QString>("next");
    // Empty: the page itself is expected, opened at once.
    QTest::addColumn<QString>("next_path");
    QTest::addColumn<int>("logins");

    const QString relative = "library/r1/docs/";
    const QString absolute = "http://other.example:8000/lib/a/?p=/x&q=1#frag";
    QTest::newRow("4.2.0 relative")
        << "4.2.0" << true << false << relative << "/library/r1/docs/" << 1;
    QTest::newRow("4.2.0 absolute")
        << "4.2.0" << true << false << absolute << "/lib/a/?p=/x&q=1#frag" << 1;
    QTest::newRow("4.1.9 relative") << "4.1.9" << true << false << relative << "" << 0;
    QTest::newRow("4.1.9 absolute") << "4.1.9" << true << false << absolute << "" << 0;
    QTest::newRow("no token relative") << "9.0.0" << false << false << relative << "" << 0;
    QTest::newRow("no token absolute") << "9.0.0" << false << false << absolute << "" << 0;
    QTest::newRow("token fails relative")
        << "4.2.0" << true << true << relative << "/library/r1/docs/" << 1;
    QTest::newRow("token fails absolute")
        << "4.2.0" << true << true << absolute << "/lib/a/?p=/x&q=1#frag" << 1;
}

void AccountServicesTest::autoLogin()
{
    QFETCH(QString, version);
    QFETCH(bool, logged_in);
    QFETCH(bool, token_fails);
    QFETCH(QString, next);
    QFETCH(QString, next_path);
    QFETCH(int, logins);

    Fixture f;
    Account a = account(kUser, version);
    if (!logged_in)
        a.token.clear();
    f.manager->setCurrentAccount(a);
    if (token_fails)
        server_->fault(R"({"endpoint": "client-login", "status": 500})");
    UrlCatcher catcher;
    MessageLog log;
    AutoLoginService::instance()->startAutoLogin(next);
    QTRY_VERIFY_WITH_TIMEOUT(!catcher.urls.isEmpty(), kReplyLimitMs);
    settle();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(count("client-login"), logins);

    const QString server = server_->url("").toString();
    const QUrl opened = catcher.urls.first();
    if (next_path.isEmpty()) {
        const QString page = next.startsWith("http") ? next : server + "/" + next;
        QCOMPARE(opened.toString(), page);
    } else if (token_fails) {
        QCOMPARE(opened.toString(), server + next_path);
        QCOMPARE(log.countStartingWith("get login token failed: "), 1);
    } else {
        QCOMPARE(opened.adjusted(QUrl::RemoveQuery).toString(), server + "/client-login/");
        const QUrlQuery query(opened);
        QCOMPARE(query.queryItemValue("next", QUrl::FullyDecoded), next_path);
        QVERIFY(!query.queryItemValue("token").isEmpty());
        QCOMPARE(query.queryItems().size(), 2);
        // The server was asked with the same next page.
        QCOMPARE(count("client-login"), 1);
    }
}

void AccountServicesTest::autoLoginWithoutAccount()
{
    Fixture f;
    UrlCatcher catcher;
    MessageLog log;
    AutoLoginService::instance()->startAutoLogin("library/r1/docs/");
    settle();
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(log.countStartingWith("no account to open library/r1/docs/"), 1);
    QCOMPARE(count("client-login"), 0);
    // An absolute address still opens, without login.
    AutoLoginService::instance()->startAutoLogin("https://example.com/x/");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl("https://example.com/x/")});
}

void AccountServicesTest::profileFetchedWhenMadeCurrent()
{
    Fixture f;
    SignalLog signals_log(f.manager);
    const QString info_signal = "info " + QString(kUser);
    const QString profile_rows =
        QString("SELECT key, value FROM ServerInfo WHERE username = '%1' AND key IN "
                "('storage.total', 'storage.used', 'name', 'email', 'contact_email') "
                "ORDER BY key")
            .arg(kUser);
    const QStringList profile = {"contact_email|", "email|" + QString(kUser), "name|Nick",
                                 "storage.total|-2", "storage.used|0"};

    f.manager->setCurrentAccount(account(kUser));
    // The profile reaches the entry, the signal and the table; its name is
    // the nickname while "name" is empty.
    QTRY_VERIFY_WITH_TIMEOUT(signals_log.names.contains(info_signal), kReplyLimitMs);
    settle();
    QCOMPARE(count("account-info"), 1);
    QCOMPARE(signals_log.names.count(info_signal), 1);
    QCOMPARE(f.manager->currentAccount().accountInfo.name, QString("Nick"));
    QCOMPARE(query(f.dataPath("accounts.db"), profile_rows), profile);

    // An account without token asks for nothing.
    Account logged_out = account(kOther);
    logged_out.token.clear();
    f.manager->setCurrentAccount(logged_out);
    // A failing fetch is silent and leaves the stored profile.
    server_->fault(R"({"endpoint": "account-info", "status": 500})");
    MessageLog log;
    f.manager->setCurrentAccount(account(kUser));
    QTRY_COMPARE_WITH_TIMEOUT(count("account-info"), 2, kReplyLimitMs);
    settle();
    QCOMPARE(count("account-info"), 2);
    QCOMPARE(log.countContaining("FetchAccountInfoRequest"), 0);
    QCOMPARE(signals_log.names.count(info_signal), 1);
    QCOMPARE(query(f.dataPath("accounts.db"), profile_rows), profile);
}

void AccountServicesTest::serverLogo()
{
    Fixture f;
    CustomizationService *service = CustomizationService::instance();
    service->start();
    // The shared manager takes this home's cache.
    NimbrelApiClient::resetQNAM();
    const QImage built_in = QPixmap(":/images/nimbrel-24.png").toImage();
    QVERIFY(!built_in.isNull());

    Account a = account(kUser);
    QCOMPARE(service->getServerLogo(a).toImage(), built_in);
    settle();
    QCOMPARE(count("logo"), 0);

    server_->control("POST", "/media",
                     QJsonDocument(QJsonObject{{"name", "logo.png"},
                                               {"data", QString(pngOf(Qt::red).toBase64())}})
                         .toJson(QJsonDocument::Compact));
    a.serverInfo.customLogo = "media/logo.png";
    server_->fault(R"({"endpoint": "logo", "delay": 600})");
    QSignalSpy fetched(service, &CustomizationService::serverLogoFetched);
    QImage from_slot;
    connect(service, &CustomizationService::serverLogoFetched, this,
            [&] { from_slot = service->getServerLogo(a).toImage(); });

    QCOMPARE(service->getServerLogo(a).toImage(), built_in);
    QTRY_COMPARE_WITH_TIMEOUT(count("logo"), 1, kReplyLimitMs);
    // Held by the delay: no second download.
    QCOMPARE(service->getServerLogo(a).toImage(), built_in);
    settle();
    QCOMPARE(count("logo"), 1);

    server_->control("DELETE", "/faults");
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 1, kReplyLimitMs);
    QCOMPARE(fetched.first().first().toUrl(), server_->url("/media/logo.png"));
    QCOMPARE(colorOf(from_slot), QColor(Qt::red).rgb());
    settle();
    QCOMPARE(count("logo"), 1);

    // Later: the cached logo, and one more fetch (which the HTTP cache may
    // answer without the server).
    QCOMPARE(colorOf(service->getServerLogo(a).toImage()), QColor(Qt::red).rgb());
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 2, kReplyLimitMs);

    // A new shared manager takes the cache over.
    NimbrelApiClient::resetQNAM();
    QCOMPARE(colorOf(service->getServerLogo(a).toImage()), QColor(Qt::red).rgb());
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 3, kReplyLimitMs);
    QCOMPARE(colorOf(service->getServerLogo(a).toImage()), QColor(Qt::red).rgb());
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 4, kReplyLimitMs);
}

void AccountServicesTest::logoNotAnImage()
{
    Fixture f;
    CustomizationService *service = CustomizationService::instance();
    service->start();
    NimbrelApiClient::resetQNAM();
    server_->control("POST", "/media", R"({"name": "bad.png", "text": "not an image"})");
    Account a = account(kUser);
    a.serverInfo.customLogo = "media/bad.png";
    QSignalSpy fetched(service, &CustomizationService::serverLogoFetched);
    MessageLog log;
    QCOMPARE(service->getServerLogo(a).toImage(), QPixmap(":/images/nimbrel-24.png").toImage());
    QTRY_COMPARE_WITH_TIMEOUT(log.count("FetchCustomLogoRequest: invalid image data\n"), 1,
                              kReplyLimitMs);
    QCoreApplication::processEvents();
    QCOMPARE(fetched.size(), 0);
    // The failed download is forgotten: the next call tries again.
    service->getServerLogo(a);
    QTRY_COMPARE_WITH_TIMEOUT(log.count("FetchCustomLogoRequest: invalid image data\n"), 2,
                              kReplyLimitMs);
    QCoreApplication::processEvents();
    QCOMPARE(fetched.size(), 0);
}

// A logo named by an absolute address is fetched there, not joined onto
// the server's address; a path is still joined.
void AccountServicesTest::logoAtAnAbsoluteAddress()
{
    Fixture f;
    CustomizationService *service = CustomizationService::instance();
    service->start();
    NimbrelApiClient::resetQNAM();
    server_->control("POST", "/media",
                     QJsonDocument(QJsonObject{{"name", "abs.png"},
                                               {"data", QString(pngOf(Qt::green).toBase64())}})
                         .toJson(QJsonDocument::Compact));
    Account a = account(kUser);
    a.serverUrl = server_->url("/sub/");
    const QUrl logo = server_->url("/media/abs.png");
    a.serverInfo.customLogo = logo.toString();
    QCOMPARE(CustomizationService::logoUrl(a), logo);
    Account relative = a;
    relative.serverInfo.customLogo = "media/abs.png";
    QCOMPARE(CustomizationService::logoUrl(relative), server_->url("/sub/media/abs.png"));
    relative.serverInfo.customLogo = "file:///etc/passwd";
    QCOMPARE(CustomizationService::logoUrl(relative).scheme(), QString("http"));

    QSignalSpy fetched(service, &CustomizationService::serverLogoFetched);
    service->getServerLogo(a);
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 1, kReplyLimitMs);
    QCOMPARE(fetched.first().first().toUrl(), logo);
    QCOMPARE(count("logo"), 1);
    QCOMPARE(colorOf(service->getServerLogo(a).toImage()), QColor(Qt::green).rgb());
}

void AccountServicesTest::avatars()
{
    Fixture f;
    const Account a = account(kUser);
    qint64 now = 1000000;
    AvatarService *service = startAvatars(f, a, &now);
    QSignalSpy updated(service, &AvatarService::avatarUpdated);
    const QImage built_in(":/images/account.png");
    QVERIFY(!built_in.isNull());
    const QString file = service->avatarPathForEmail(a, kOther);
    const QString db = f.dataPath("accounts.db");
    const QString rows = "SELECT filename, timestamp, url, username FROM Avatar";
    const QRgb blue = QColor(Qt::blue).rgb();

    // Unknown: the built-in image, then fetched, saved and announced.
    QCOMPARE(service->getAvatar(kOther), built_in);
    service->checkPendingRequests();
    QVERIFY(service->isFetching());
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    QVERIFY(!service->isFetching());
    QCOMPARE(updated.first().first().toString(), QString(kOther));
    QCOMPARE(colorOf(QImage(file, "PNG")), blue);
    QCOMPARE(query(db, rows), QStringList{QString("%1|5|%2|%3")
                                              .arg(file, QString::fromUtf8(a.serverUrl.toEncoded()),
                                                   QString(kUser))});
    QCOMPARE(colorOf(service->getAvatar(kOther)), blue);
    QCOMPARE(count("image"), 1);

    // Within five minutes: not queued again.
    service->checkPendingRequests();
    QVERIFY(!service->isFetching());

    // Later, with the server's time stamp unchanged: no image, nothing saved
    // (a file changed meanwhile keeps its content).
    now += 300001;
    {
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        changed.write(pngOf(Qt::red));
    }
    QCOMPARE(colorOf(service->getAvatar(kOther)), blue);
    service->checkPendingRequests();
    QVERIFY(service->isFetching());
    QTRY_VERIFY_WITH_TIMEOUT(!service->isFetching(), kReplyLimitMs);
    QCOMPARE(count("avatar"), 2);
    QCOMPARE(count("image"), 1);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(colorOf(QImage(file, "PNG")), QColor(Qt::red).rgb());

    // A removed file: its row goes at the next lookup and it is fetched
    // again.
    now += 300001;
    service->onAccountChanged();
    QVERIFY(QFile::remove(file));
    QCOMPARE(service->getAvatar(kOther), built_in);
    QCOMPARE(query(db, rows), QStringList());
    service->checkPendingRequests();
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, kReplyLimitMs);
    QCOMPARE(count("image"), 2);
    QVERIFY(QFile::exists(file));

    // Switching accounts empties the queue and the memory; the files stay.
    now += 300001;
    QCOMPARE(colorOf(service->getAvatar(kOther)), blue);
    f.manager->setCurrentAccount(account(kOther));
    service->checkPendingRequests();
    QVERIFY(!service->isFetching());
    QVERIFY(QFile::exists(file));
    // The other account's server host is the same, so the file is found.
    QCOMPARE(colorOf(service->loadAvatarFromLocal(kOther)), blue);
}

void AccountServicesTest::avatarBackOff()
{
    Fixture f;
    qint64 now = 1000000;
    AvatarService *service = startAvatars(f, account(kUser), &now);
    server_->fault(R"({"endpoint": "avatar", "status": 500, "times": 2})");

    // The ticks until the e-mail is taken from the queue again.
    auto ticksUntilFetch = [&]() {
        for (int tick = 1; tick <= 10; ++tick) {
            service->checkPendingRequests();
            if (service->isFetching())
                return tick;
        }
        return -1;
    };

    service->getAvatar(kOther);
    QCOMPARE(ticksUntilFetch(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!service->isFetching(), kReplyLimitMs);
    // Queued again only after five minutes.
    QCOMPARE(ticksUntilFetch(), -1);
    now += 300001;
    service->getAvatar(kOther);
    QCOMPARE(ticksUntilFetch(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!service->isFetching(), kReplyLimitMs);
    now += 300001;
    service->getAvatar(kOther);
    QCOMPARE(ticksUntilFetch(), 4);
    QSignalSpy updated(service, &AvatarService::avatarUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
    // Success ends the back-off.
    now += 300001;
    service->getAvatar(kOther);
    QCOMPARE(ticksUntilFetch(), 1);
}

void AccountServicesTest::avatarsAcrossAccountChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("list changed, same current account") << "list" << true;
    QTest::newRow("other account made current") << "switch" << false;
    QTest::newRow("current account logged out") << "logout" << false;
}

// The fetch in flight and the queue survive a change of the account list
// that leaves the current account as it was; a switch or a new token drops
// them.
void AccountServicesTest::avatarsAcrossAccountChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);

    Fixture f;
    const Account a = account(kUser);
    const qint64 now = 1000000;
    AvatarService *service = startAvatars(f, a, &now);
    QSignalSpy updated(service, &AvatarService::avatarUpdated);
    service->getAvatar(kOther);
    service->checkPendingRequests();
    QVERIFY(service->isFetching());
    service->getAvatar(kUser);

    if (change == "list")
        Q_EMIT f.manager->accountsChanged();
    else if (change == "switch")
        f.manager->setCurrentAccount(account(kOther));
    else
        f.manager->clearAccountToken(a);

    if (kept) {
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, kReplyLimitMs);
        QCOMPARE(updated.first().first().toString(), QString(kOther));
        service->checkPendingRequests();
        QVERIFY(service->isFetching());
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, kReplyLimitMs);
        QCOMPARE(updated.last().first().toString(), QString(kUser));
    } else {
        QVERIFY(!service->isFetching());
        service->checkPendingRequests();
        QVERIFY(!service->isFetching());
    }
}

void AccountServicesTest::avatarsFolderBlocked()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.applet->configurator()->nimbrelDir()));
    {
        QFile blocker(f.dataPath("avatars"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFileInfo(f.dataPath("avatars")).isFile());
    MessageLog log;
    AvatarService::instance()->start();
    QVERIFY(log.count("Failed to create avatars folder") >= 1);
    QCOMPARE(f.boxes.texts, QStringList{"Failed to create avatars folder"});
    QCOMPARE(runEventLoopOnce(), 1);
}

QTEST_MAIN(AccountServicesTest)
#include "test_account_services.moc"
