// The single sign-on web view on a virtual X display, against the test
// server's web login pages (served over http: the web engine refuses the
// test server's own certificate): the login page's address, the cookie's
// domain and value, the real page with its redirect and address bar, and the
// login dialog's embedded sign-on ending in a current account.
#include "login-test-support.h"

#include "account-manager.h"
#include "dialogs/login-dialog.h"
#include "dialogs/shib-login-dialog.h"
#include "server-api/account-requests.h"

#include <QLineEdit>
#include <QNetworkCookie>
#include <QPushButton>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace
{

const char kAlice[] = "alice@example.com";

QLineEdit *addressBar(ShibLoginDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("addressText");
}

// Waits until the view has loaded a page and the page has answered a
// script, so that what the load set off has reached the dialog.
bool settled(ShibLoginDialog &dialog, const QString &path)
{
    auto *view = dialog.findChild<QWebEngineView *>();
    bool answered = false;
    const bool loaded = QTest::qWaitFor(
        [&] { return view->url().path() == path && !view->title().isEmpty(); }, kReplyLimitMs);
    view->page()->runJavaScript("1", [&answered](const QVariant &) { answered = true; });
    return loaded && QTest::qWaitFor([&answered] { return answered; }, kReplyLimitMs);
}

// The account the request's token reads on the server, or an empty e-mail.
QString emailOfToken(const Account &account)
{
    FetchAccountInfoRequest request(account);
    QString email;
    bool done = false;
    QObject::connect(&request, &FetchAccountInfoRequest::success,
                     [&](const AccountInfo &info) { email = info.email, done = true; });
    QObject::connect(&request, &FetchAccountInfoRequest::failed, [&done] { done = true; });
    request.send();
    (void) QTest::qWaitFor([&done] { return done; }, kReplyLimitMs);
    return email;
}

} // namespace

class ShibLoginTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loginPageAddress_data();
    void loginPageAddress();
    void cookies_data();
    void cookies();
    void realPage_data();
    void realPage();
    void fromTheLoginDialog();

private:
    RestTestServer *server_ = nullptr;
};

void ShibLoginTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
}

void ShibLoginTest::cleanupTestCase()
{
    delete server_;
}

void ShibLoginTest::init()
{
    server_->reset();
    server_->control("POST", "/accounts", json({{"email", kAlice}, {"password", "secret"}}));
    server_->control("POST", "/web-login", json({{"email", kAlice}, {"cookie", "valid"}}));
    server_->control("POST", "/server-info", json({{"features", QJsonArray()}}));
}

void ShibLoginTest::loginPageAddress_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("page");
    QTest::newRow("no path") << "http://files.invalid"
                             << "http://files.invalid/shib-login";
    QTest::newRow("root") << "http://files.invalid/"
                          << "http://files.invalid/shib-login";
    QTest::newRow("path") << "http://files.invalid/sub"
                          << "http://files.invalid/sub/shib-login";
    QTest::newRow("path with /") << "http://files.invalid/sub/"
                                 << "http://files.invalid/sub/shib-login";
    QTest::newRow("port, escaped") << "http://files.invalid:8000/a%20b"
                                   << "http://files.invalid:8000/a%20b/shib-login";
}

void ShibLoginTest::loginPageAddress()
{
    QFETCH(QString, server);
    QFETCH(QString, page);
    Client client;
    QVERIFY(client.start());
    ShibLoginDialog dialog(QUrl(server), "my box");
    QCOMPARE(dialog.windowTitle(), QString("Single Sign On"));
    QLineEdit *bar = addressBar(dialog);
    QVERIFY(bar->isReadOnly());
    // The address bar follows the view once it starts loading.
    QVERIFY(QTest::qWaitFor([bar] { return bar->text().contains("shib-login"); }, kReplyLimitMs));
    const QUrl loaded(bar->text());
    QCOMPARE(loaded.adjusted(QUrl::RemoveQuery), QUrl(page));
    QCOMPARE(bar->cursorPosition(), 0);
    const QUrlQuery query(loaded);
    QCOMPARE(query.queryItemValue("shib_device_name", QUrl::FullyDecoded), QString("my box"));
    for (const char *key : {"shib_platform", "shib_device_id", "shib_client_version"})
        QVERIFY2(query.hasQueryItem(key), key);
}

void ShibLoginTest::cookies_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("value");
    // "user|token" of the account made current, or empty for none.
    QTest::addColumn<QString>("account");
    const QString host = "http://sso.files.invalid";
    QTest::newRow("host") << host << "talvon_auth"
                          << "sso.files.invalid"
                          << "a@x.org@tok"
                          << "a@x.org|tok";
    QTest::newRow("parent with dot") << host << "talvon_auth"
                                     << ".files.invalid"
                                     << "a@x@t"
                                     << "a@x|t";
    QTest::newRow("parent") << host << "talvon_auth"
                            << "files.invalid"
                            << "a@t"
                            << "a|t";
    QTest::newRow("quoted") << host << "talvon_auth"
                            << "sso.files.invalid"
                            << "\"a@x@t\""
                            << "a@x|t";
    QTest::newRow("not on a label") << host << "talvon_auth"
                                    << "o.files.invalid"
                                    << "a@t"
                                    << "";
    QTest::newRow("other domain") << host << "talvon_auth"
                                  << "other.invalid"
                                  << "a@t"
                                  << "";
    QTest::newRow("child domain") << host << "talvon_auth"
                                  << "x.sso.files.invalid"
                                  << "a@t"
                                  << "";
    QTest::newRow("other name") << host << "auth"
                                << "sso.files.invalid"
                                << "a@t"
                                << "";
    QTest::newRow("no @") << host << "talvon_auth"
                          << "sso.files.invalid"
                          << "token"
                          << "";
    QTest::newRow("no token") << host << "talvon_auth"
                              << "sso.files.invalid"
                              << "a@"
                              << "";
    QTest::newRow("no e-mail") << host << "talvon_auth"
                               << "sso.files.invalid"
                               << "@t"
                               << "";
}

void ShibLoginTest::cookies()
{
    QFETCH(QString, server);
    QFETCH(QString, name);
    QFETCH(QString, domain);
    QFETCH(QString, value);
    QFETCH(QString, account);
    Client client;
    QVERIFY(client.start());
    MessageLog log;
    ShibLoginDialog dialog(QUrl(server), "box");
    QNetworkCookie cookie(name.toUtf8(), value.toUtf8());
    cookie.setDomain(domain);
    QMetaObject::invokeMethod(&dialog, "onNewCookieCreated", Q_ARG(QUrl, QUrl(server)),
                              Q_ARG(QNetworkCookie, cookie));
    if (account.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!client.accounts()->hasAccount());
        const bool parsed = name == "talvon_auth" && !domain.contains("other") &&
                            !domain.startsWith("o.") && !domain.startsWith("x.");
        QCOMPARE(log.count("wrong account information from server"), parsed ? 1 : 0);
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    Account current = client.accounts()->currentAccount();
    QCOMPARE(current.username + "|" + current.token, account);
    QCOMPARE(current.serverUrl, QUrl(server));
    QVERIFY(current.isShibboleth);
    QVERIFY(current.isAutomaticLogin);

    // The first usable cookie wins.
    QNetworkCookie later("talvon_auth", "b@y@u");
    later.setDomain(domain);
    QMetaObject::invokeMethod(&dialog, "onNewCookieCreated", Q_ARG(QUrl, QUrl(server)),
                              Q_ARG(QNetworkCookie, later));
    QCOMPARE(int(client.accounts()->accounts().size()), 1);
    current = client.accounts()->currentAccount();
    QCOMPARE(current.username + "|" + current.token, account);
}

void ShibLoginTest::realPage_data()
{
    QTest::addColumn<QString>("cookie");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("valid") << "valid" << true;
    QTest::newRow("and a second one") << "second" << true;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("other domain") << "domain" << false;
    QTest::newRow("no @") << "no-at" << false;
}

void ShibLoginTest::realPage()
{
    QFETCH(QString, cookie);
    QFETCH(bool, accepted);
    server_->control("POST", "/web-login", json({{"email", kAlice}, {"cookie", cookie}}));
    Client client;
    QVERIFY(client.start());
    MessageLog log;
    {
        ShibLoginDialog dialog(server_->url(""), "web box");
        if (accepted) {
            QVERIFY(QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; },
                                    kReplyLimitMs));
        } else {
            QVERIFY(settled(dialog, "/shib-login/done"));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Redirected, and the address bar followed.
        QVERIFY(QTest::qWaitFor(
            [&dialog] { return QUrl(addressBar(dialog)->text()).path() == "/shib-login/done"; },
            kReplyLimitMs));
    }
    // The page goes before its profile, which the web engine would warn of.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(log.countContaining("Release of profile requested"), 0);

    QList<QJsonObject> pages;
    for (const QJsonValue &v : server_->requests()) {
        if (v.toObject().value("path").toString() == "/shib-login")
            pages << v.toObject();
    }
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].value("query").toObject().value("shib_device_name").toString(),
             QString("web box"));
    if (!accepted) {
        QVERIFY(!client.accounts()->hasAccount());
        QCOMPARE(log.count("wrong account information from server"), cookie == "no-at" ? 1 : 0);
        return;
    }
    const std::vector<Account> accounts = client.accounts()->accounts();
    QCOMPARE(int(accounts.size()), 1);
    QCOMPARE(accounts[0].username, QString(kAlice));
    QCOMPARE(accounts[0].serverUrl, server_->url(""));
    // No request of its own: the token is tried here.
    QCOMPARE(emailOfToken(accounts[0]), QString(kAlice));
}

// Without the browser feature, the login dialog's "Single Sign On" opens the
// web view (a preconfigured http address skips the question) and closes
// accepted with the cookie's account.
void ShibLoginTest::fromTheLoginDialog()
{
    Client client("PreconfigureShibbolethLoginUrl=" + server_->url("").toString().toUtf8() + "\n");
    QVERIFY(client.start());
    bool web_accepted = false;
    client.boxes.dialogs = [&web_accepted](QDialog *dialog) {
        if (!qobject_cast<ShibLoginDialog *>(dialog))
            return;
        web_accepted = QTest::qWaitFor([dialog] { return dialog->result() == QDialog::Accepted; },
                                       kReplyLimitMs);
    };
    LoginDialog login;
    login.findChild<QPushButton *>("mSSOBtn")->click();
    QVERIFY(
        QTest::qWaitFor([&login] { return login.result() == QDialog::Accepted; }, kReplyLimitMs));
    QVERIFY(web_accepted);
    QCOMPARE(client.boxes.titles, QStringList{"Single Sign On"});
    const Account current = client.accounts()->currentAccount();
    QCOMPARE(current.username, QString(kAlice));
    QVERIFY(current.isShibboleth);
    QCOMPARE(emailOfToken(current), QString(kAlice));
}

// Mesa unloads its GL driver when the display closes, before the leak check
// runs; the driver's allocations would then name no library, and the
// suppressions of lsan-web.supp could not keep them apart from ours. Pinned,
// the driver stays mapped to the end.
int pinGlDriver(struct dl_phdr_info *info, size_t, void *)
{
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        (void) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

int main(int argc, char **argv)
{
    // The web engine shares GL contexts with the widgets; set before the
    // application exists, as the client's main does.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ShibLoginTest test;
    const int status = QTest::qExec(&test, argc, argv);
    dl_iterate_phdr(pinGlDriver, nullptr);
    return status;
}

#include "test_shib_login.moc"
