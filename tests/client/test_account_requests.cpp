// The login, server and account requests against the test server: what
// each sends (as the server decoded it), what it makes of the server's
// answers, and how it fails on answers it cannot use, among them addresses
// of schemes other than http and https.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "configurator.h"
#include "server-api/account-requests.h"
#include "server-api/address-requests.h"
#include "server-api/login-requests.h"

#include <QBuffer>
#include <QRegularExpression>

namespace
{

// The tests share this one user. initTestCase creates her, and tests change her by posting to
// /accounts again under the same address, so a change that affects logging in has to be undone
// before the next test runs.
const char kAlice[] = "alice@example.com";

// The one report of a request.
struct Outcome {
    // Successes and failures are counted together, so 0 means that neither signal came within the
    // time limit. In that case ok stays false and code() reads a default ApiError, which is why
    // tests of failures compare this count as well as the code.
    int reports = 0;
    bool ok = false;
    ApiError error;
    // 0 for a success, else the HTTP status of the failure.
    int code() const { return ok ? 0 : error.httpErrorCode(); }
};

// Sends `request`, hands the arguments of its success signal to
// `on_success` and waits for the first report. The caller still owns the
// request.
template <typename Request, typename... Args, typename Slot>
Outcome sendAndWait(Request *request, void (Request::*success)(Args...), Slot on_success)
{
    Outcome out;
    // Receiver of both connections. The lambdas write to `out` by reference, and the request
    // outlives this call, so the connections have to end on return. Destroying the context does
    // that, and as it is declared after `out` it goes first. Reports that arrive after the return
    // are therefore not counted.
    QObject context;
    QObject::connect(request, success, &context, [&out, on_success](Args... args) {
        ++out.reports;
        out.ok = true;
        on_success(args...);
    });
    QObject::connect(request, &NimbrelApiRequest::failed, &context, [&out](const ApiError &e) {
        ++out.reports;
        out.error = e;
    });
    // Sent only after both signals are connected, so a request that reports from within send() is
    // counted too. qWaitFor tests its condition before it waits and would then return at once.
    request->send();
    // The bound only ends a broken run; the caller checks the report.
    (void) QTest::qWaitFor([&out] { return out.reports > 0; }, kReplyLimitMs);
    return out;
}

// A real PNG, `size` pixels wide and high. The width tells the tests which picture came back:
// avatar() plants one of 6 pixels for Alice and expects 4 for the server's default one.
QByteArray pngData(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // A QImage built from a size starts with uninitialised pixels; filling it gives the same data
    // on each run.
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A forced answer of `endpoint`, once.
QByteArray forced(const QString &endpoint, int status, const QByteArray &body)
{
    // The body travels inside a JSON string, so it has to be valid UTF-8; binary data such as a
    // PNG would be altered on the way.
    return json({{"endpoint", endpoint},
                 {"status", status},
                 {"body", QString::fromUtf8(body)},
                 {"times", 1}});
}

} // namespace

Q_DECLARE_METATYPE(QJsonObject)

class AccountRequestsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these slots by name. It runs initTestCase first, the tests in the order
    // declared here with init() before each test and before each row of a data-driven one, and
    // cleanupTestCase at the end. A function ending in _data supplies the rows for the test it is
    // named after.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void loginSendsTheDeviceAndNoAuthorization();
    void loginWithSecondFactor();
    void loginFailures_data();
    void loginFailures();
    void serverInfo_data();
    void serverInfo();
    void accountInfoLoginTokenWipeAndPassword();
    void avatar();
    void avatarFailures_data();
    void avatarFailures();
    void logoAndUploadLink_data();
    void logoAndUploadLink();
    void browserSignOn();

private:
    // The requests the server received since the last reset with this
    // endpoint name, oldest first.
    QList<QJsonObject> logged(const QString &endpoint);

    RestTestServer *server_ = nullptr;
    TestHome *home_ = nullptr;
    // The applet gets the address of this member, so it has to live as long as the applet does,
    // which is until cleanupTestCase deletes it.
    BoxAnswers boxes_;
    TestApplet *applet_ = nullptr;
    // Alice with a valid token, for requests that need a logged-in user. Tests that need another
    // token work on a copy.
    Account account_;
};

// The home directory with its preconfigured setting is in place before the applet is built and its
// configurator initialised; the server comes last. A failed check in here makes Qt Test skip all
// the tests, so they can rely on the server and on account_.
void AccountRequestsTest::initTestCase()
{
    home_ = new TestHome("PreconfigureDirectory=~/sync\n");
    applet_ = new TestApplet(&boxes_);
    (*applet_)->configurator()->checkInit();
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts",
                     json({{"email", kAlice}, {"password", "pw"}, {"name", "Alice"}}));
    // The token comes straight from the server's control interface, so the tests that use account_
    // do not depend on LoginRequest working.
    const QString token = server_->controlObject("POST", "/api-tokens", json({{"email", kAlice}}))
                              .value("token")
                              .toString();
    QVERIFY(!token.isEmpty());
    account_ = Account(server_->url("/"), kAlice, token);
}

void AccountRequestsTest::init()
{
    // Empties the request log, so that the sizes and positions the tests check count from the
    // start of the current test or row. Alice and her token have to survive this, since they are
    // made once, before the first call.
    server_->reset();
}

void AccountRequestsTest::cleanupTestCase()
{
    // Torn down in the reverse order of initTestCase: the home goes last, after the applet that
    // ran in it.
    delete server_;
    delete applet_;
    delete home_;
}

// Matches the server's name for an endpoint, such as "auth-token", and not the path. If the
// endpoint was not asked the list is empty, which is how tests prove that a fetch did not happen.
QList<QJsonObject> AccountRequestsTest::logged(const QString &endpoint)
{
    QList<QJsonObject> entries;
    for (const QJsonValue &v : server_->requests()) {
        if (v.toObject().value("endpoint").toString() == endpoint)
            entries << v.toObject();
    }
    return entries;
}

void AccountRequestsTest::loginSendsTheDeviceAndNoAuthorization()
{
    auto *ping = new PingServerRequest(server_->url("/"));
    QCOMPARE(sendAndWait(ping, &PingServerRequest::success, [] {}).code(), 0);
    ping->deleteLater();

    // Starts as "unset" so that the comparison with an empty string below shows that the signal
    // delivered one, and not just that the variable was left alone.
    QString token, s2fa = "unset";
    auto *login = new LoginRequest(server_->url("/"), kAlice, "pw", "my box");
    const Outcome out =
        sendAndWait(login, &LoginRequest::success, [&](const QString &t, const QString &s) {
            token = t;
            s2fa = s;
        });
    login->deleteLater();
    QCOMPARE(out.code(), 0);
    QCOMPARE(token.size(), 40);
    QCOMPARE(s2fa, QString(""));

    const QList<QJsonObject> entries = logged("auth-token");
    QCOMPARE(entries.size(), 1);
    const QJsonObject form = entries[0].value("form").toObject();
    // The whole form is compared, so an extra field fails the test just as a missing one does. The
    // platform and the client version are literals here and again in browserSignOn(); both places
    // have to follow when the client reports something else.
    const QJsonObject expected{
        {"username", kAlice},      {"password", "pw"},
        {"platform", "linux"},     {"device_id", (*applet_)->getUniqueClientId()},
        {"device_name", "my box"}, {"client_version", "9.0.21"},
        {"platform_version", ""}};
    QCOMPARE(form, expected);
    // The comparison above would accept any id as long as the applet and the form agree. This one
    // fixes the format: exactly 40 lower-case hexadecimal digits.
    QVERIFY(
        QRegularExpression("^[0-9a-f]{40}$").match(form.value("device_id").toString()).hasMatch());
    QCOMPARE(receivedHeader(entries[0], "Authorization"), QString());
    QCOMPARE(receivedHeader(logged("api-ping").value(0), "Authorization"), QString());
}

// Three logins build on each other: without a code, which fails; with the code and a request for
// trust, which yields the second token; and with that token in place of the code.
void AccountRequestsTest::loginWithSecondFactor()
{
    // Only the one-time code is posted. The password set in initTestCase stays in force, as the
    // logins below still send "pw".
    server_->control("POST", "/accounts", json({{"email", kAlice}, {"otp", "123456"}}));

    // The server asks for the code: the header stays readable on the
    // failed request's reply.
    auto *first = new LoginRequest(server_->url("/"), kAlice, "pw", "box");
    Outcome out = sendAndWait(first, &LoginRequest::success, [](QString, QString) {});
    // A missing code is reported as 401, while a wrong password gives 400 in loginFailures(). The
    // status and the header together tell the client to ask for a code.
    QCOMPARE(out.code(), 401);
    QCOMPARE(first->reply()->rawHeader("X-NIMBREL-OTP"), QByteArray("required"));
    first->deleteLater();

    // The code with trust: a token and a token to remember.
    QString token, s2fa;
    auto *second = new LoginRequest(server_->url("/"), kAlice, "pw", "box");
    // Extra headers have to be set before sendAndWait(), which sends the request.
    second->setHeader("X-NIMBREL-OTP", "123456");
    second->setHeader("X-NIMBREL-2FA-TRUST-DEVICE", "1");
    out = sendAndWait(second, &LoginRequest::success, [&](const QString &t, const QString &s) {
        token = t;
        s2fa = s;
    });
    second->deleteLater();
    QCOMPARE(out.code(), 0);
    QVERIFY(!token.isEmpty());
    QVERIFY(!s2fa.isEmpty());

    // The remembered token alone is enough.
    QString again;
    auto *third = new LoginRequest(server_->url("/"), kAlice, "pw", "box");
    third->setHeader("X-NIMBREL-S2FA", s2fa);
    out = sendAndWait(third, &LoginRequest::success,
                      [&](const QString &t, const QString &) { again = t; });
    third->deleteLater();
    QCOMPARE(out.code(), 0);
    // All logins come from one client, and the server hands back the token it already gave out
    // instead of a new one.
    QCOMPARE(again, token);

    // A null takes the one-time code away again. loginFailures() runs next and expects 400 for a
    // wrong password, not the 401 of a missing code.
    server_->control("POST", "/accounts", json({{"email", kAlice}, {"otp", QJsonValue()}}));
}

// `fault` is a forced answer, empty to let the server judge the login itself. `code` is what
// Outcome::code() has to give, and `warning` is the start of the expected log message, empty where
// the log is not checked.
void AccountRequestsTest::loginFailures_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("warning");
    QTest::newRow("wrong password") << "wrong" << QByteArray() << 400 << "";
    QTest::newRow("too many logins") << "pw" << forced("auth-token", 429, "{}") << 429 << "";
    // The server answers 200 here; the 500 is what the request itself reports for a reply it
    // cannot use. A number does not pass as a token in this request, whereas GetLoginTokenRequest
    // turns 12 into "12".
    QTest::newRow("numeric token")
        << "pw" << forced("auth-token", 200, R"({"token": 5})") << 500 << "failed to parse json:";
    QTest::newRow("no JSON") << "pw" << forced("auth-token", 200, "<html>") << 500
                             << "failed to parse json:";
}

void AccountRequestsTest::loginFailures()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, fault);
    QFETCH(int, code);
    QFETCH(QString, warning);
    if (!fault.isEmpty())
        server_->fault(fault);
    // Created just before the request, so the count below covers the messages of this one login.
    MessageLog log;
    auto *login = new LoginRequest(server_->url("/"), kAlice, password, "box");
    const Outcome out = sendAndWait(login, &LoginRequest::success, [](QString, QString) {});
    login->deleteLater();
    QCOMPARE(out.reports, 1);
    QCOMPARE(out.code(), code);
    if (!warning.isEmpty())
        QCOMPARE(log.countStartingWith(warning), 1);
}

void AccountRequestsTest::serverInfo_data()
{
    QTest::addColumn<QJsonObject>("info");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("encVersion");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<bool>("sso");
    QTest::addColumn<QStringList>("texts");

    // All the members a row can set, each as null. Every row starts from this object, so a value
    // posted by an earlier row is cleared and cannot show up in a later one.
    const QJsonObject none{{"version", QJsonValue()},
                           {"encrypted_library_version", QJsonValue()},
                           {"features", QJsonValue()},
                           {"desktop-custom-logo", QJsonValue()},
                           {"desktop-custom-brand", QJsonValue()},
                           {"encrypted_library_pwd_hash_algo", QJsonValue()},
                           {"encrypted_library_pwd_params", QJsonValue()}};
    // Puts the given members over the nulls. With only a version of "9.0.5", for example, the
    // result still has seven members, six of them null.
    auto with = [&none](const QJsonObject &members) {
        QJsonObject o = none;
        for (auto it = members.begin(); it != members.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    // An encrypted library version that is left out reads as 2, unlike one that is not a number,
    // which reads as 0 in the last row.
    QTest::newRow("only a version") << with({{"version", "9.0.5"}}) << "9.0.5" << 2 << QStringList()
                                    << false << QStringList({"", "", "", ""});
    // Of the four features two come back as strings. The one for signing on through the local
    // browser becomes the flag in the `sso` column instead, and the unknown "x" is dropped.
    // `texts` holds the logo, the brand, the hash algorithm and its parameters, in that order.
    QTest::newRow("everything")
        << with({{"version", "11.0.2"},
                 {"encrypted_library_version", 4},
                 {"features",
                  QJsonArray{"nimbrel-pro", "client-sso-via-local-browser", "file-search", "x"}},
                 {"desktop-custom-logo", "custom/logo.png"},
                 {"desktop-custom-brand", "Brand"},
                 {"encrypted_library_pwd_hash_algo", "argon2id"},
                 {"encrypted_library_pwd_params", "2,102400,8"}})
        << "11.0.2" << 4 << QStringList({"nimbrel-pro", "file-search"}) << true
        << QStringList({"custom/logo.png", "Brand", "argon2id", "2,102400,8"});
    // With no version given the version string is "0.0.0", so callers get a well-formed version
    // even from a server that does not name one.
    QTest::newRow("nothing, an encrypted version that is no number")
        << with({{"encrypted_library_version", "two"}}) << "0.0.0" << 0 << QStringList() << false
        << QStringList({"", "", "", ""});
}

void AccountRequestsTest::serverInfo()
{
    QFETCH(QJsonObject, info);
    QFETCH(QString, version);
    QFETCH(int, encVersion);
    QFETCH(QStringList, features);
    QFETCH(bool, sso);
    QFETCH(QStringList, texts);
    server_->control("POST", "/server-info", json(info));

    // Once for the account (with its token), once on the bare address.
    for (bool bare : {false, true}) {
        ServerInfo got;
        auto *request =
            bare ? new ServerInfoRequest(server_->url("/")) : new ServerInfoRequest(account_);
        const Outcome out = sendAndWait(request, &ServerInfoRequest::success,
                                        [&got](const ServerInfo &i) { got = i; });
        QCOMPARE(request->account().username, bare ? QString() : QString(kAlice));
        request->deleteLater();
        QCOMPARE(out.code(), 0);
        QCOMPARE(got.getVersionString(), version);
        QCOMPARE(got.encryptedLibraryVersion, encVersion);
        QCOMPARE(got.getFeatureStrings(), features);
        QCOMPARE(got.clientSSOViaLocalBrowser, sso);
        QCOMPARE(QStringList({got.customLogo, got.customBrand, got.encryptedLibraryPwdHashAlgo,
                              got.encryptedLibraryPwdHashParams}),
                 texts);
    }
    // One row sends two requests after init() emptied the log. The oldest comes first, so entry 0
    // belongs to the account and entry 1 to the bare address, which has no token to send.
    const QList<QJsonObject> entries = logged("server-info");
    QCOMPARE(entries.size(), 2);
    QCOMPARE(receivedHeader(entries[0], "Authorization"), "Token " + account_.token);
    QCOMPARE(receivedHeader(entries[1], "Authorization"), QString());
}

void AccountRequestsTest::accountInfoLoginTokenWipeAndPassword()
{
    // With an empty name the nickname ends up in info.name. The total of -2 has to come through as
    // a negative number and not be clamped or read as unsigned.
    server_->control("POST", "/accounts",
                     json({{"email", kAlice},
                           {"name", ""},
                           {"nickname", "Nick"},
                           {"contact_email", "c@example.com"},
                           {"total", -2},
                           {"usage", 7}}));
    AccountInfo info;
    auto *fetch = new FetchAccountInfoRequest(account_);
    QCOMPARE(sendAndWait(fetch, &FetchAccountInfoRequest::success,
                         [&info](const AccountInfo &i) { info = i; })
                 .code(),
             0);
    QCOMPARE(fetch->account().token, account_.token);
    fetch->deleteLater();
    QCOMPARE(QStringList({info.email, info.name, info.contactEmail}),
             QStringList({kAlice, "Nick", "c@example.com"}));
    QCOMPARE(info.totalStorage, qint64(-2));
    QCOMPARE(info.usedStorage, qint64(7));

    // A one-time token; then replies without a usable "token" member.
    struct TokenCase {
        QByteArray fault;
        int code;
        QString token;
    };
    // A token of "*" stands for any token of 32 characters. Where a code of 500 is expected the
    // success handler does not run, so the token stays empty. A missing member, a null and broken
    // JSON all fail, while the number 12 is accepted as text.
    const QList<TokenCase> token_cases = {
        {QByteArray(), 0, "*"},
        {forced("client-login", 200, "{}"), 500, ""},
        {forced("client-login", 200, R"({"token": null})"), 500, ""},
        {forced("client-login", 200, R"({"token": 12})"), 0, "12"},
        {forced("client-login", 200, "[1"), 500, ""},
    };
    for (const TokenCase &c : token_cases) {
        if (!c.fault.isEmpty())
            server_->fault(c.fault);
        QString token;
        auto *request = new GetLoginTokenRequest(account_, "/library/x/?p=%2F");
        const Outcome out = sendAndWait(request, &GetLoginTokenRequest::success,
                                        [&token](const QString &t) { token = t; });
        // The address to open after the login is kept exactly as given; its %2F is not decoded to
        // a slash.
        QCOMPARE(request->nextUrl(), QString("/library/x/?p=%2F"));
        request->deleteLater();
        QCOMPARE(out.code(), c.code);
        if (c.token == "*")
            QCOMPARE(token.size(), 32);
        else
            QCOMPARE(token, c.token);
    }

    // The wiped device's token travels in the form only.
    Account wiped = account_;
    // The device gets a token of its own, so reporting it as wiped leaves the one in account_
    // valid for the library password checks below and for later tests.
    wiped.token = server_
                      ->controlObject("POST", "/api-tokens",
                                      json({{"email", kAlice}, {"device_id", "wiped-box"}}))
                      .value("token")
                      .toString();
    auto *wipe = new RemoteWipeReportRequest(wiped);
    QCOMPARE(sendAndWait(wipe, &RemoteWipeReportRequest::success, [] {}).code(), 0);
    wipe->deleteLater();
    const QJsonObject wipe_entry = logged("device-wiped").value(0);
    QCOMPARE(receivedHeader(wipe_entry, "Authorization"), QString());
    QCOMPARE(wipe_entry.value("form").toObject(), QJsonObject({{"token", wiped.token}}));
    // The report carried nothing but the token, so this entry shows that the server found the user
    // and the device from it.
    QVERIFY(server_->controlObject("GET", "/api-tokens")
                .value("wiped_devices")
                .toArray()
                .contains(QJsonObject({{"email", kAlice}, {"device_id", "wiped-box"}})));

    // A library password, right and wrong.
    const QString repo_id =
        server_
            ->controlObject("POST", "/repos",
                            json({{"owner", kAlice}, {"name", "Enc"}, {"password", "secret"}}))
            .value("repo_id")
            .toString();
    // The order matters: the right password goes first, so the wrong one is entry 1 of the log
    // checked below.
    for (const auto &[password, code] : {std::pair<QString, int>{"secret", 0}, {"wrong", 400}}) {
        auto *check = new SetRepoPasswordRequest(account_, repo_id, password);
        QCOMPARE(sendAndWait(check, &SetRepoPasswordRequest::success, [] {}).code(), code);
        check->deleteLater();
    }
    QCOMPARE(logged("repo-password").value(1).value("form").toObject(),
             QJsonObject({{"password", "wrong"}}));
}

void AccountRequestsTest::avatar()
{
    const QByteArray png = pngData(6);
    server_->control("POST", "/accounts",
                     json({{"email", kAlice},
                           {"avatar", QString::fromLatin1(png.toBase64())},
                           {"avatar_mtime", 9}}));
    // `known` is the time stamp the client claims to have, `downloads` tells whether the picture
    // is fetched, and `size` is the expected width, 0 where no picture arrives.
    struct Case {
        QString email;
        qint64 known;
        bool downloads;
        int size;
    };
    // A known time stamp equal to the server's means "unchanged"; a
    // negative one always downloads. An address with "/", "?" and "#" asks
    // for its own avatar (the server's default one).
    const QList<Case> cases = {
        {kAlice, -1, true, 6},
        {kAlice, 3, true, 6},
        {kAlice, 9, false, 0},
        {"x/y?z#w%2F@example.com", -1, true, 4},
    };
    for (const Case &c : cases) {
        // init() runs once for the whole test and not for each case, so the log is emptied here;
        // otherwise the counts below would add up over the cases.
        server_->reset();
        QImage image;
        auto *request = new GetAvatarRequest(account_, c.email, c.known, 72);
        const Outcome out = sendAndWait(request, &GetAvatarRequest::success,
                                        [&image](const QImage &i) { image = i; });
        QCOMPARE(out.code(), 0);
        QCOMPARE(request->email(), c.email);
        // The request ends up with the server's time stamp, not the one it was given: Alice's case
        // with 3 reads 9 afterwards. The default avatar has 0.
        QCOMPARE(request->mtime(), c.email == kAlice ? qint64(9) : qint64(0));
        request->deleteLater();
        // An unchanged avatar is still a success, but with a null image, whose width is 0. A
        // receiver has to take that as "keep the old picture".
        QCOMPARE(image.isNull(), !c.downloads);
        QCOMPARE(image.width(), c.size);
        const QList<QJsonObject> avatars = logged("avatar");
        QCOMPARE(avatars.size(), 1);
        // This is the path after the server decoded it, so the special characters must have been
        // escaped. Sent raw, the "?" would have ended the path at "x/y", and the "%2F" would have
        // come out as a slash.
        QCOMPARE(avatars[0].value("path").toString(),
                 "/api2/avatars/user/" + c.email + "/resized/72/");
        // An avatar takes two requests: the first returns a time stamp and the picture's address,
        // and the second fetches the picture. The second is left out when the time stamps match.
        QCOMPARE(logged("image").size(), c.downloads ? 1 : 0);
    }
}

// Faults on "avatar" break the first step and faults on "image" the second. An unusable
// description gives 500, a bad picture or a refused address 400, and an HTTP error keeps its own
// status. As 400 has two causes, the test tells them apart by the warning.
void AccountRequestsTest::avatarFailures_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no url") << forced("avatar", 200, R"({"mtime": 1})") << 500
                            << "GetAvatarRequest: no 'url' value in response\n";
    // The number gets past the check for 'url', so the message is about the 'mtime' that this
    // reply lacks as well.
    QTest::newRow("url not a string") << forced("avatar", 200, R"({"url": 5})") << 500
                                      << "GetAvatarRequest: no 'mtime' value in response\n";
    QTest::newRow("no JSON") << forced("avatar", 200, "{") << 500
                             << "GetAvatarRequest: failed to parse json:";
    QTest::newRow("not an image") << forced("image", 200, "GIF89a but not") << 400
                                  << "FetchImageRequest: invalid image data\n";
    QTest::newRow("image missing") << forced("image", 404, "") << 404 << "";
    // /dev/zero yields bytes without end, so following this address would not finish; it has to be
    // refused before anything is opened.
    QTest::newRow("a file address")
        << forced("avatar", 200, R"({"url": "file:///dev/zero", "mtime": 1})") << 400
        << "refusing to fetch file:///dev/zero";
    QTest::newRow("a data address")
        << forced("avatar", 200, R"({"url": "data:image/png;base64,AAAA", "mtime": 1})") << 400
        << "refusing to fetch data:";
}

void AccountRequestsTest::avatarFailures()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, code);
    QFETCH(QString, warning);
    server_->fault(fault);
    MessageLog log;
    // A time stamp of -1 forces the download, without which the rows with a fault on "image" would
    // not reach that step.
    auto *request = new GetAvatarRequest(account_, kAlice, -1, 36);
    const Outcome out = sendAndWait(request, &GetAvatarRequest::success, [](QImage) {});
    request->deleteLater();
    QCOMPARE(out.reports, 1);
    QCOMPARE(out.code(), code);
    if (!warning.isEmpty())
        QCOMPARE(log.countStartingWith(warning), 1);
    // A refused address is not fetched.
    if (code == 400 && warning.startsWith("refusing"))
        QCOMPARE(logged("image").size(), 0);
}

// An address starting with "/" is a path on the test server, "page" stands for the upload page
// made during the test, and anything else is used as a complete address.
void AccountRequestsTest::logoAndUploadLink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("want");
    QTest::newRow("logo") << "logo"
                          << "/media/custom/logo.png" << QByteArray() << 0 << "";
    QTest::newRow("logo not an image")
        << "logo"
        << "/media/custom/logo.png" << forced("logo", 200, "text") << 400 << "";
    // The logo request reports a refused address as 400; the upload link request reports it as
    // 500, as the last row shows.
    QTest::newRow("logo file address") << "logo"
                                       << "file:///dev/zero" << QByteArray() << 400 << "";
    QTest::newRow("upload link") << "link"
                                 << "page" << QByteArray() << 0 << "upload-api";
    QTest::newRow("upload link of two characters")
        << "link"
        << "page" << forced("log-upload-page", 200, R"({"upload_link": "ab"})") << 500 << "";
    // Here the page itself is fetched and the link inside it is what must be turned down. In the
    // last row the page's own address is refused.
    QTest::newRow("upload link to a file")
        << "link"
        << "page" << forced("log-upload-page", 200, R"({"upload_link": "file:///etc/passwd"})")
        << 500 << "";
    QTest::newRow("upload page no JSON")
        << "link"
        << "page" << forced("log-upload-page", 200, "nope") << 500 << "";
    QTest::newRow("upload page file address") << "link"
                                              << "file:///dev/zero" << QByteArray() << 500 << "";
}

void AccountRequestsTest::logoAndUploadLink()
{
    QFETCH(QString, kind);
    QFETCH(QString, address);
    QFETCH(QByteArray, fault);
    QFETCH(int, code);
    QFETCH(QString, want);
    // Planted for every row, whether it needs them or not. Calls to the control interface do not
    // appear among the server's requests, so the rows with a file address can still expect that
    // list to be empty.
    server_->control(
        "POST", "/media",
        json({{"name", "custom/logo.png"}, {"data", QString::fromLatin1(pngData(3).toBase64())}}));
    const QString page = server_->controlObject("POST", "/upload-links").value("page").toString();
    // section() counts from 0, and the leading slash makes field 0 empty: in "/a/b/c/tok" field 4
    // is "tok". The upload link expected below is built from this token.
    const QString token = page.section('/', 4, 4);
    // For "page" this first makes a meaningless relative address, which the next statement
    // replaces with the real one.
    QUrl url = address.startsWith('/') ? server_->url(address) : QUrl(address);
    if (address == "page")
        url = server_->url(page);
    if (!fault.isEmpty())
        server_->fault(fault);

    Outcome out;
    QString got;
    if (kind == "logo") {
        auto *request = new FetchCustomLogoRequest(url);
        out = sendAndWait(request, &FetchCustomLogoRequest::success,
                          [&got](const QUrl &u) { got = u.toString(); });
        request->deleteLater();
        if (out.ok)
            QCOMPARE(got, url.toString());
    } else {
        auto *request = new GetUploadFileLinkRequest(url.toString());
        out = sendAndWait(request, &GetUploadFileLinkRequest::success,
                          [&got](const QString &link) { got = link; });
        request->deleteLater();
        if (out.ok)
            QCOMPARE(got, server_->url("/upload-api/" + token).toString());
    }
    QCOMPARE(out.reports, 1);
    QCOMPARE(out.code(), code);
    // Nothing but http and https is fetched.
    if (url.scheme() == "file")
        QCOMPARE(server_->requests().size(), 0);
}

// Follows a sign-on through the browser: ask for a link, take the token from it, poll the status,
// let the user sign in, and poll again for the name and API token. Two unusable replies come at
// the end.
void AccountRequestsTest::browserSignOn()
{
    QString link;
    auto *link_request = new ClientSSOLinkRequest(server_->url("/"), "my box");
    QCOMPARE(sendAndWait(link_request, &ClientSSOLinkRequest::success,
                         [&link](const QString &l) { link = l; })
                 .code(),
             0);
    link_request->deleteLater();
    // The device description goes into the query with prefixed names, not into a form as in
    // LoginRequest, and the body stays empty. The whole query is compared, so extra members fail
    // too.
    const QJsonObject entry = logged("sso-link").value(0);
    QCOMPARE(entry.value("query").toObject(),
             QJsonObject({{"shib_platform", "linux"},
                          {"shib_device_id", (*applet_)->getUniqueClientId()},
                          {"shib_device_name", "my box"},
                          {"shib_client_version", "9.0.21"},
                          {"shib_platform_version", ""}}));
    QCOMPARE(receivedHeader(entry, "Authorization"), QString());
    QCOMPARE(entry.value("body").toString(), QString());
    // The token is the second part of the link's path, as field 0 before the leading slash is
    // empty: "/x/tok/" gives "tok". Both the status requests and the control call below identify
    // the sign-on by it.
    const QString token = QUrl(link).path().section('/', 2, 2);
    QVERIFY(!token.isEmpty());

    // Polls once and returns the code. `*status` is written only on success, so after a failure it
    // still holds the previous answer.
    auto status_of = [this, &token](ClientSSOStatus *status) {
        auto *request = new ClientSSOStatusRequest(server_->url("/"), token);
        const Outcome out = sendAndWait(request, &ClientSSOStatusRequest::success,
                                        [status](const ClientSSOStatus &s) { *status = s; });
        request->deleteLater();
        return out.code();
    };
    ClientSSOStatus status;
    QCOMPARE(status_of(&status), 0);
    QCOMPARE(status.status, QString("waiting"));
    // Plays the user's part: it completes the waiting sign-on as Alice, so the next poll finds it
    // done.
    server_->control("POST", "/sso/" + token, json({{"email", kAlice}}));
    QCOMPARE(status_of(&status), 0);
    QCOMPARE(status.status, QString("success"));
    QCOMPARE(status.username, QString(kAlice));
    QCOMPARE(status.apiToken.size(), 40);

    MessageLog log;
    // Valid JSON with status 200, but an empty status says nothing about the sign-on, so the
    // request fails with 500 even though an API token is present. An empty link below is treated
    // the same way.
    server_->fault(forced("sso-status", 200, R"({"status": "", "apiToken": "x"})"));
    QCOMPARE(status_of(&status), 500);
    QCOMPARE(log.count("ClientSSOStatusRequest: failed to parse status"), 1);
    server_->fault(forced("sso-link", 200, R"({"link": ""})"));
    // The pointer is reused for a new request; the earlier one was already handed to deleteLater()
    // and must not be sent again.
    link_request = new ClientSSOLinkRequest(server_->url("/"), "my box");
    QCOMPARE(sendAndWait(link_request, &ClientSSOLinkRequest::success, [](QString) {}).code(), 500);
    link_request->deleteLater();
    QCOMPARE(log.count("ClientSSOLinkRequest: failed to parse link"), 1);
}

QTEST_MAIN(AccountRequestsTest)
#include "test_account_requests.moc"
