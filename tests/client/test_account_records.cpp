// The value types and pure rules under the REST client: the account record
// and its signature, the server information's versions and features, the
// login parameters, the texts of API errors, the cipher filter and the TLS
// defaults, and the network manager's registry of managers.
#include "api-test-support.h"
#include "client-test-support.h"

#include "account.h"
#include "configurator.h"
#include "desktop-glue.h"
#include "network-manager.h"

#include <QCryptographicHash>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QThread>

// Checks the small value types and rules that the REST client builds on, mostly by comparing one
// computed result with a fixed expectation. Table-driven cases come in pairs, where a _data method
// fills the rows and the test of the same name fetches them; ApiError is declared as a metatype
// because those rows hold it in a QVariant. The TLS and proxy tests work on settings shared by the
// whole process, and the login parameters need a running applet.
Q_DECLARE_METATYPE(ApiError)

class AccountRecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cipherFilter_data();
    void cipherFilter();
    void tlsDefaults();
    void registryFollowsManagersOnEveryThread();
    void apiErrorText_data();
    void apiErrorText();
    void serverVersion_data();
    void serverVersion();
    void serverFeatures();
    void accountEqualityUrlAndSignature();
    void loginParameters_data();
    void loginParameters();
};

// The name is cut at its dashes, and a piece such as RC4, PSK, DSS or NULL rejects the cipher. A
// name on the allowed list is kept even without methods, as AES128-SHA shows, while
// ECDHE-RSA-AES256-SHA256 is refused as soon as either method is empty.
void AccountRecordsTest::cipherFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encryption");
    QTest::addColumn<QString>("authentication");
    QTest::addColumn<bool>("kept");
    QTest::newRow("allowed name with DES and CBC") << "DES-CBC3-SHA" << "3DES" << "RSA" << true;
    QTest::newRow("allowed ECDHE triple DES") << "ECDHE-RSA-DES-CBC3-SHA" << "3DES" << "RSA"
                                              << true;
    QTest::newRow("allowed name, no methods") << "AES128-SHA" << "" << "" << true;
    QTest::newRow("RC4 piece") << "ECDHE-RSA-RC4-SHA" << "RC4" << "RSA" << false;
    QTest::newRow("PSK piece") << "PSK-AES128-GCM-SHA256" << "AESGCM" << "PSK" << false;
    QTest::newRow("DSS piece") << "DHE-DSS-AES256-SHA" << "AES" << "DSS" << false;
    QTest::newRow("NULL piece") << "NULL-SHA" << "NULL" << "RSA" << false;
    QTest::newRow("MD5 only as the last piece") << "ECDHE-ECDSA-AES128-MD5" << "AES" << "ECDSA"
                                                << true;
    QTest::newRow("pieces compared case-sensitively") << "ECDHE-RSA-rc4-SHA" << "RC4" << "RSA"
                                                      << true;
    QTest::newRow("no dash") << "TLS_AES_128_GCM_SHA256" << "AESGCM" << "any" << true;
    QTest::newRow("no encryption method") << "ECDHE-RSA-AES256-SHA256" << "" << "RSA" << false;
    QTest::newRow("no authentication method") << "ECDHE-RSA-AES256-SHA256" << "AES" << ""
                                              << false;
}

void AccountRecordsTest::cipherFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, encryption);
    QFETCH(QString, authentication);
    QFETCH(bool, kept);
    QCOMPARE(NetworkManager::isCipherAllowed(name, encryption, authentication), kept);
}

void AccountRecordsTest::tlsDefaults()
{
    // Called for its effect: the default configuration read next is shared by the process and must
    // have been set up by then.
    NetworkManager::instance();
    const QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    const QList<QSslCipher> ciphers = config.ciphers();
    QVERIFY(!ciphers.isEmpty());
    // The lists are compared element by element, so the order of preference has to survive the
    // filter as well.
    QCOMPARE(ciphers, NetworkManager::filterCiphers(QSslConfiguration::supportedCiphers()));
    for (const QSslCipher &c : ciphers)
        QVERIFY2(!c.name().contains("RC4-") && !c.name().startsWith("PSK-"),
                 qPrintable(c.name()));

    // The system's certificate authorities, each once.
    const QList<QSslCertificate> cas = config.caCertificates();
    QVERIFY(!cas.isEmpty());
    // A set drops duplicates, so equal sizes prove that each certificate occurs once. It also
    // serves the lookup of the system's certificates below.
    QSet<QSslCertificate> distinct(cas.begin(), cas.end());
    QCOMPARE(distinct.size(), cas.size());
    for (const QByteArray &der : utils::mac::getSystemCaCertificates())
        QVERIFY(distinct.contains(QSslCertificate(der, QSsl::Der)));
}

void AccountRecordsTest::registryFollowsManagersOnEveryThread()
{
    NetworkManager *network = NetworkManager::instance();
    // The two proxies differ only in their port, which is enough to tell them apart; nothing
    // connects to them.
    const QNetworkProxy first(QNetworkProxy::HttpProxy, "127.0.0.1", 3128);
    const QNetworkProxy second(QNetworkProxy::HttpProxy, "127.0.0.1", 3129);

    auto *here = new QNetworkAccessManager;
    network->addWatch(here);
    // Registering the same manager twice must be harmless, both while it lives and after it is
    // deleted.
    network->addWatch(here);
    QThread thread;
    thread.start();
    auto *there = new QNetworkAccessManager;
    // An object can be pushed to another thread only from the one it lives in, so the move happens
    // right after creation.
    there->moveToThread(&thread);
    network->addWatch(there);
    // Reads the proxy in the manager's own thread. The call blocks until the lambda has run, which
    // keeps the reference to p valid; used on a manager of the calling thread it would deadlock,
    // so the local one is read directly.
    auto proxyOf = [](QNetworkAccessManager *m) {
        QNetworkProxy p;
        QMetaObject::invokeMethod(
            m, [m, &p] { p = m->proxy(); }, Qt::BlockingQueuedConnection);
        return p;
    };

    QSignalSpy changed(network, &NetworkManager::proxyChanged);
    network->applyProxy(first);
    // One signal for the whole change, although two managers were updated.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(here->proxy(), first);
    QCOMPARE(proxyOf(there), first);

    // Managers that are gone are no longer touched.
    delete here;
    // The manager is deleted in the thread it lives in, and the blocking call makes sure it is
    // gone before the next proxy is applied.
    QMetaObject::invokeMethod(there, [there] { delete there; }, Qt::BlockingQueuedConnection);
    network->applyProxy(second);
    QCOMPARE(QNetworkProxy::applicationProxy(), second);
    network->reapplyProxy();
    // The first proxy, the second and the reapplied second each emit once, which makes three.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().first().value<QNetworkProxy>(), second);
    // The application proxy outlives this test, so it is set to none for the tests that follow.
    network->applyProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    thread.quit();
    // The thread must have ended before its object goes out of scope, because destroying a running
    // QThread aborts the program.
    thread.wait();
}

// Status codes 443 and 403 have texts of their own, and 404 falls back to the general server
// error. A network error carries its own message behind a fixed prefix.
void AccountRecordsTest::apiErrorText_data()
{
    QTest::addColumn<ApiError>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << ApiError() << "";
    QTest::newRow("network") << ApiError::fromNetworkError(QNetworkReply::HostNotFoundError,
                                                           "Host x not found")
                             << "Network Error: Host x not found";
    QTest::newRow("quota") << ApiError::fromHttpError(443) << "The storage quota has been used up";
    QTest::newRow("forbidden") << ApiError::fromHttpError(403) << "Permission denied";
    QTest::newRow("not found") << ApiError::fromHttpError(404) << "Server Error";
    QTest::newRow("unparsable reply") << ApiError::fromJsonError() << "Server Error";
}

void AccountRecordsTest::apiErrorText()
{
    QFETCH(ApiError, error);
    QFETCH(QString, text);
    QCOMPARE(error.toString(), text);
    QCOMPARE(ApiError().type(), ApiError::NOT_AN_ERROR);
    // A reply that cannot be parsed is reported as HTTP error 500, which is why its text above is
    // the one of a server error.
    QCOMPARE(ApiError::fromJsonError().type(), ApiError::HTTP_ERROR);
    QCOMPARE(ApiError::fromJsonError().httpErrorCode(), 500);
}

// At least three pieces are needed, and further ones are ignored. A piece that is no int counts as
// 0, so "7.x.3" gives 7.0.3, and 99999999999, which is beyond the range of an int, gives 0.1.2.
// Where "set" is false the version from before remains.
void AccountRecordsTest::serverVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("version");
    QTest::newRow("three numbers") << "7.1.3" << true << "7.1.3";
    QTest::newRow("two numbers") << "7.1" << false << "9.9.9";
    QTest::newRow("four numbers") << "7.1.3.9" << true << "7.1.3";
    QTest::newRow("not a number") << "7.x.3" << true << "7.0.3";
    QTest::newRow("empty pieces") << ".." << true << "0.0.0";
    QTest::newRow("too large") << "99999999999.1.2" << true << "0.1.2";
    QTest::newRow("empty") << "" << false << "9.9.9";
}

void AccountRecordsTest::serverVersion()
{
    QFETCH(QString, text);
    QFETCH(bool, set);
    QFETCH(QString, version);
    ServerInfo info;
    QCOMPARE(info.getVersionString(), QString("0.0.0"));
    QCOMPARE(info.encryptedLibraryVersion, 2);
    // Starts from a version that no row contains, so that a refused text can be recognised by the
    // 9.9.9 it leaves in place.
    info.setVersionFromString("9.9.9");
    QCOMPARE(info.setVersionFromString(text), set);
    QCOMPARE(info.getVersionString(), version);
}

void AccountRecordsTest::serverFeatures()
{
    ServerInfo info;
    // Feature names are compared with their case: "File-Search" is unknown, while "file-search" is
    // accepted below.
    QVERIFY(!info.setFeature("File-Search", true));
    info.setFeaturesFromList({"disable-sync-with-any-folder", "client-sso-via-local-browser",
                              "unknown", "nimbrel-pro", "file-search"});
    QVERIFY(info.proEdition && info.fileSearch && info.disableSyncWithAnyFolder &&
            info.clientSSOViaLocalBrowser && !info.officePreview);
    // The names come back in a fixed order, not in the order they were set, and the unknown one is
    // dropped.
    QCOMPARE(info.getFeatureStrings(),
             QStringList({"nimbrel-pro", "file-search", "disable-sync-with-any-folder"}));

    // The single-sign-on feature is neither stored nor compared.
    ServerInfo same = info;
    same.clientSSOViaLocalBrowser = false;
    QVERIFY(same == info);
    same.setFeature("office-preview", true);
    QVERIFY(same != info);
    ServerInfo other = info;
    other.customLogo = "logo.png";
    QVERIFY(other != info);
}

void AccountRecordsTest::accountEqualityUrlAndSignature()
{
    const QUrl url("https://files.example.com:8443/sub");
    Account a(url, "alice@example.com", "token-a");
    // Differs from the first account in token, last visit, both flags and second-factor token, yet
    // counts as equal, because url and user name alone decide.
    Account b(url, "alice@example.com", "token-b", 5, true, false, "s2fa");
    QVERIFY(a == b);
    QVERIFY(a != Account(url, "bob@example.com", "token-a"));
    QVERIFY(!Account().isValid() && Account().isAutomaticLogin && a.isValid());

    // The signature is the first 7 hex digits of the MD5 of host and user name joined without a
    // separator. An account with an empty token has an empty signature.
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash("files.example.comalice@example.com", QCryptographicHash::Md5)
            .toHex()
            .left(7));
    QCOMPARE(a.getSignature(), expected);
    QCOMPARE(b.getSignature(), expected);
    QCOMPARE(Account(url, "alice@example.com", "").getSignature(), QString());
    // Only the host counts: not the scheme, the port or the path.
    QCOMPARE(Account(QUrl("http://Files.Example.com/"), "alice@example.com", "t").getSignature(),
             expected);

    // The base path is kept and the slashes at the seam become one: /sub and //api2/ping/ give
    // /sub/api2/ping/.
    QCOMPARE(a.getAbsoluteUrl("//api2/ping/"),
             QUrl("https://files.example.com:8443/sub/api2/ping/"));
    // The query must stay a query and %2F must stay encoded instead of being turned into a slash.
    QCOMPARE(Account(QUrl("http://h/"), "u", "t").getAbsoluteUrl("api2/x/?p=%2Fa"),
             QUrl("http://h/api2/x/?p=%2Fa"));
}

// An empty computer name stands for the local host name, and the prefix goes in front of each key,
// so "shib_" yields keys such as shib_device_id.
void AccountRecordsTest::loginParameters_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("password login") << "my box" << "";
    QTest::newRow("browser sign-on, host name") << "" << "shib_";
}

void AccountRecordsTest::loginParameters()
{
    QFETCH(QString, computer);
    QFETCH(QString, prefix);
    TestHome home("PreconfigureDirectory=~/sync\n");
    BoxAnswers boxes;
    // The device id is taken from the running applet, so one has to exist before the parameters
    // are built.
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    const QHash<QString, QString> params = getNimbrelLoginParams(computer, prefix);
    const QHash<QString, QString> expected{
        {prefix + "platform", "linux"},
        {prefix + "device_id", applet->getUniqueClientId()},
        {prefix + "device_name", computer.isEmpty() ? QHostInfo::localHostName() : computer},
        {prefix + "client_version", "9.0.21"},
        {prefix + "platform_version", ""},
    };
    // Whole hashes are compared, so an extra key would fail as well as a missing one.
    QCOMPARE(params, expected);
    QCOMPARE(params.value(prefix + "device_id").size(), 40);
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(AccountRecordsTest)
#include "test_account_records.moc"
