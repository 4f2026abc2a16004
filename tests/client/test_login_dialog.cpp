// Logging in, offscreen against the test server: the second-factor and
// certificate prompts, the login dialog (addresses, validation, every kind
// of failure, the second factor, re-login, preconfiguration), the sign-on in
// the system browser (opened links recorded by a URL handler, the poll
// timer's slot driven directly) and the logged-out view. The web-view
// sign-on needs a display and is tested apart.
#include "login-test-support.h"

#include "account-manager.h"
#include "certs-manager.h"
#include "dialogs/login-dialog.h"
#include "dialogs/logout-view.h"
#include "dialogs/ssl-confirm-dialog.h"
#include "dialogs/two-factor-dialog.h"
#include "server-api/api-client.h"
#include "settings-manager.h"
#include "ssl-dump.h"
#include "text-utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>

namespace
{

const char kAlice[] = "alice@example.com";
const char kBob[] = "bob@example.com";
// The client's own log line, matched word for word. The sign-on tests count it to know that an
// answer came in after the polling had ended, so a change of its wording makes their waits run
// out.
const QString kLateAnswer = "client sso status after the poll ended: ignored";

// A missing widget ends the whole run through qFatal(), so the callers can use the result without
// a check.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Enters everything a login needs. Where the address is fixed, as in a re-login or with a
// preconfigured server, the box is not editable and keeps its own text.
void fill(LoginDialog &dialog, const QString &server, const QString &user, const QString &password,
          const QString &computer = "box")
{
    auto *address = child<QComboBox>(&dialog, "mServerAddr");
    if (address->isEditable())
        address->setEditText(server);
    child<QLineEdit>(&dialog, "mUsername")->setText(user);
    child<QLineEdit>(&dialog, "mPassword")->setText(password);
    child<QLineEdit>(&dialog, "mComputerName")->setText(computer);
}

// The "Login" button is disabled while a password login runs, so its state tells whether one does.
// A sign-on in the browser leaves it enabled.
bool idle(LoginDialog &dialog)
{
    return child<QPushButton>(&dialog, "mSubmitBtn")->isEnabled();
}

// Clicks "Login" and waits until the dialog is accepted or idle again.
void submit(LoginDialog &dialog)
{
    // When the input is refused, the button is enabled again by the time click() returns and the
    // wait ends at once. Rejected cannot serve as the sign of a failure, since a new dialog's
    // result already has that value; hence the look at the button.
    child<QPushButton>(&dialog, "mSubmitBtn")->click();
    // The bound only ends a broken run; callers check the outcome.
    (void) QTest::qWaitFor(
        [&dialog] { return dialog.result() == QDialog::Accepted || idle(dialog); }, kReplyLimitMs);
}

// Read afresh from the settings at each call, newest address first; an empty list when nothing has
// been stored.
QStringList usedAddresses()
{
    return QSettings().value("UsedServerAddresses/main").toStringList();
}

// The logged REST requests of `endpoint`'s path.
QList<QJsonObject> logged(RestTestServer *server, const QString &path)
{
    // The path has to match in full. A query is logged apart from it, so it does not get in the
    // way.
    QList<QJsonObject> out;
    for (const QJsonValue &v : server->requests()) {
        if (v.toObject().value("path").toString() == path)
            out << v.toObject();
    }
    return out;
}

// Answers the two-factor prompt with `code` (and the remember box), or
// cancels it when `code` is null.
std::function<void(QDialog *)> twoFactorAnswer(const QString &code, bool remember)
{
    // Captures by value, as the function is kept in the boxes and called long after this one has
    // returned. Dialogs of other types, such as the warning after a wrong code, are left alone.
    return [code, remember](QDialog *dialog) {
        if (!qobject_cast<TwoFactorDialog *>(dialog))
            return;
        // Only a null string cancels. An empty but non-null one would be typed in as the code.
        if (code.isNull()) {
            child<QPushButton>(dialog, "pushButton_2")->click();
            return;
        }
        child<QLineEdit>(dialog, "mLineEdit")->setText(code);
        child<QCheckBox>(dialog, "mRememberDevice")->setChecked(remember);
        child<QPushButton>(dialog, "mSubmit")->click();
    };
}

// The links the client hands to the desktop, in order.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks()
    {
        // Qt calls the handler by its name, so open() has to stay a slot that takes a QUrl. Both
        // schemes are caught, or a test could start a real browser.
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    ~OpenedLinks() override
    {
        // The handlers hold for the whole process. Left in place, they would point to an object
        // that is gone.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class LoginDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void twoFactorPrompt();
    void certificatePromptText();
    void certificateSwapAsks_data();
    void certificateSwapAsks();
    void addressWithoutScheme();
    void validation_data();
    void validation();
    void failures_data();
    void failures();
    void passwordLogin();
    void secondFactor();
    void relogin();
    void preconfiguration_data();
    void preconfiguration();
    void browserSignOn();
    void browserSignOnEnds_data();
    void browserSignOnEnds();
    void logoutView();

private:
    // Has to last for the whole run: init() hands the paths of these files to the server again
    // before each test.
    QTemporaryDir certs_;
    // Speaks plain http, for the tests in which certificates play no part; tls_ serves the same
    // interface over https.
    RestTestServer *plain_ = nullptr;
    RestTestServer *tls_ = nullptr;
    // The certificate tls_ presents at the start of each test. second_ is the one
    // certificateSwapAsks() puts in its place.
    QSslCertificate first_;
    QSslCertificate second_;
};

void LoginDialogTest::initTestCase()
{
    const QString dir = certs_.path();
    // Both certificates carry the same names, for localhost as well as 127.0.0.1. They differ in
    // key and fingerprint, so a swap changes the identity but never the match with the host.
    QVERIFY(makeSelfSigned(dir, "first", "/CN=localhost", "DNS:localhost,IP:127.0.0.1"));
    QVERIFY(makeSelfSigned(dir, "second", "/CN=localhost", "DNS:localhost,IP:127.0.0.1"));
    // value(0) yields a null certificate when the file could not be read, which the check below
    // catches.
    first_ = QSslCertificate::fromPath(certs_.filePath("first.pem")).value(0);
    second_ = QSslCertificate::fromPath(certs_.filePath("second.pem")).value(0);
    QVERIFY(!first_.isNull() && !second_.isNull());
    plain_ = new RestTestServer;
    tls_ = new RestTestServer(
        {"--cert", certs_.filePath("first.pem"), "--key", certs_.filePath("first.key")});
    QVERIFY(plain_->port > 0 && tls_->port > 0);
}

void LoginDialogTest::cleanupTestCase()
{
    delete plain_;
    delete tls_;
}

void LoginDialogTest::init()
{
    // Runs before every test and data row, so each starts with the same two accounts. Alice can
    // log in as "alice" and has no second factor; Bob needs the code 123456. The empty feature
    // list means that a test wanting the browser sign-on has to announce it itself.
    for (RestTestServer *server : {plain_, tls_}) {
        server->reset();
        server->control("POST", "/accounts",
                        json({{"email", kAlice},
                              {"username", "alice"},
                              {"password", "secret"},
                              {"contact_email", "alice.contact@example.com"},
                              {"otp", QJsonValue::Null}}));
        server->control("POST", "/accounts",
                        json({{"email", kBob}, {"password", "hunter2"}, {"otp", "123456"}}));
        server->control("POST", "/server-info", json({{"features", QJsonArray()}}));
    }
    // certificateSwapAsks() leaves the second certificate in the server, so the first one is put
    // back here.
    tls_->control(
        "POST", "/tls",
        json({{"cert", certs_.filePath("first.pem")}, {"key", certs_.filePath("first.key")}}));
    // New connections: a kept one would skip the certificate check.
    NimbrelApiClient::resetQNAM();
}

void LoginDialogTest::twoFactorPrompt()
{
    // Not started, because the prompt needs no daemon or account here; the object is there to
    // record the warning box.
    Client client;
    // Pressing Return in the code field submits; an empty code is refused
    // and the prompt stays; blanks are a code.
    TwoFactorDialog prompt;
    QCOMPARE(prompt.windowTitle(), QString("Two Factor Authentication"));
    prompt.show();
    // The key presses below should reach a window that is really up, hence the wait.
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    auto *code = child<QLineEdit>(&prompt, "mLineEdit");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(client.boxes.texts, QStringList{"Please enter the two factor authentication token"});
    QVERIFY(prompt.isVisible());
    // Only a truly empty field is refused. Two blanks pass and come back from getText() as typed,
    // not trimmed.
    code->setText("  ");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(prompt.result(), int(QDialog::Accepted));
    QCOMPARE(prompt.getText(), QString("  "));
    QVERIFY(!prompt.rememberDeviceChecked());
}

void LoginDialogTest::certificatePromptText()
{
    const QUrl url("https://files.example:8443/x");
    const QString head = QString("files.example uses an invalid security certificate. The "
                                 "connection may be insecure. Do you want to continue?\n\n"
                                 "Current RSA key fingerprint is %1")
                             .arg(dumpCertificateFingerprint(first_, QCryptographicHash::Md5));
    // A null previous certificate means that none was remembered, and then the line about the
    // previous fingerprint is missing altogether.
    const struct {
        QSslCertificate previous;
        QString text;
    } cases[] = {
        {QSslCertificate(), head},
        {second_, head + "\nPrevious RSA key fingerprint is " +
                      dumpCertificateFingerprint(second_, QCryptographicHash::Md5)},
    };
    for (const auto &c : cases) {
        SslConfirmDialog dialog(url, first_, c.previous);
        QCOMPARE(dialog.windowTitle(), QString("Untrusted Connection"));
        QCOMPARE(child<QLabel>(&dialog, "mHint")->text(), c.text);
        // The box starts unchecked, so a choice is kept only when the user asks for it.
        QVERIFY(!dialog.rememberChoice());
        child<QCheckBox>(&dialog, "mRememberChoiceCheckBox")->setChecked(true);
        QVERIFY(dialog.rememberChoice());
    }
}

void LoginDialogTest::certificateSwapAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("remember");
    QTest::newRow("no") << false << false;
    QTest::newRow("yes, remembered") << true << true;
    QTest::newRow("yes, once") << true << false;
}

// The API client asks through the real prompt when the server's
// certificate differs from the remembered one.
void LoginDialogTest::certificateSwapAsks()
{
    QFETCH(bool, yes);
    QFETCH(bool, remember);
    Client client;
    QVERIFY(client.start());
    const QUrl server = tls_->url("");
    // The order sets up the conflict: the first certificate is remembered for this address, then
    // the server changes to the second, and only then does the client connect.
    client.applet->certsManager()->saveCertificate(server, first_);
    tls_->control(
        "POST", "/tls",
        json({{"cert", certs_.filePath("second.pem")}, {"key", certs_.filePath("second.key")}}));
    int asked = 0;
    // Called for each dialog that opens. Those that are no certificate prompt are passed over, so
    // asked counts the prompts alone.
    client.boxes.dialogs = [&](QDialog *dialog) {
        auto *prompt = qobject_cast<SslConfirmDialog *>(dialog);
        if (!prompt)
            return;
        ++asked;
        // This line appears only when the prompt was given an earlier certificate, so it shows
        // that the remembered one was found and handed on.
        QVERIFY(child<QLabel>(prompt, "mHint")->text().contains("Previous RSA key"));
        child<QCheckBox>(prompt, "mRememberChoiceCheckBox")->setChecked(remember);
        child<QPushButton>(prompt, yes ? "mYesBtn" : "mNoBtn")->click();
    };

    LoginDialog dialog;
    fill(dialog, server.toString(), kAlice, "secret");
    submit(dialog);
    QCOMPARE(asked, 1);
    // A refusal ends as a network error, and the remembered certificate stays. The server logs no
    // login request, so the password was never sent over the refused connection.
    if (!yes) {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(client.boxes.texts.size(), 2);
        QVERIFY2(client.boxes.texts.last().startsWith("Network Error:\n "),
                 qPrintable(client.boxes.texts.last()));
        QCOMPARE(client.applet->certsManager()->getCertificate(server), first_);
        QVERIFY(logged(tls_, "/api2/auth-token/").isEmpty());
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // "Yes" without the check box lets the login through but leaves the first certificate stored,
    // so the next new connection meets the same difference again.
    QCOMPARE(client.applet->certsManager()->getCertificate(server), remember ? second_ : first_);

    // A remembered answer is not asked again.
    NimbrelApiClient::resetQNAM();
    LoginDialog again;
    fill(again, server.toString(), kAlice, "secret");
    submit(again);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    // A choice made once is asked again (the new current account's profile
    // fetch may be asked too); a remembered one never.
    if (remember)
        QCOMPARE(asked, 1);
    else
        QVERIFY2(asked >= 2, qPrintable(QString::number(asked)));
}

// Typed without a scheme, the address is reached over https and stored as
// typed; a new dialog starts with the build's server and offers it.
void LoginDialogTest::addressWithoutScheme()
{
    Client client;
    QVERIFY(client.start());
    // The address as a user would type it, with a port but without a scheme, such as
    // "localhost:8443".
    const QString typed = QString("localhost:%1").arg(tls_->port);
    // Stored under the full https address, which is the one the client has to arrive at from the
    // typed text. Otherwise the certificate prompt would appear and the list of boxes below would
    // not be empty.
    client.applet->certsManager()->saveCertificate(tls_->url("", "localhost"), first_);
    {
        LoginDialog dialog;
        fill(dialog, typed, kAlice, "secret");
        submit(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(client.boxes.texts, QStringList());
    QCOMPARE(logged(tls_, "/api2/auth-token/").size(), 1);
    QCOMPARE(client.accounts()->currentAccount().serverUrl, tls_->url("", "localhost"));
    QCOMPARE(usedAddresses(), QStringList{typed});

    // The build's server is only the text in the box and no entry of the list, so the list counts
    // one item, the address used before.
    LoginDialog next;
    auto *address = child<QComboBox>(&next, "mServerAddr");
    QCOMPARE(address->currentText(), QString(AMBERSTRAND_DEFAULT_LOGIN_SERVER));
    QCOMPARE(address->count(), 1);
    QCOMPARE(address->itemText(0), typed);

    // The "https://" label stands before an address without a scheme only.
    auto *scheme = child<QLabel>(&next, "label");
    QVERIFY(!scheme->isHidden());
    address->setEditText("https://files.example.org");
    QVERIFY(scheme->isHidden());
    address->setEditText("http://192.168.1.24:8000");
    QVERIFY(scheme->isHidden());
    // Back to an address without a scheme: the label has to return, not just disappear once.
    address->setEditText("files.example.org");
    QVERIFY(!scheme->isHidden());
}

// Each row spoils one field and fills in the others, so the warning can come only from the check
// of that field. Three blanks count as no computer name, although passwordLogin() shows that
// blanks around a real name are kept.
void LoginDialogTest::validation_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no address") << "" << kAlice << "secret"
                                << "box"
                                << "Please enter the server address";
    QTest::newRow("bad address") << "http://a b" << kAlice << "secret"
                                 << "box"
                                 << "http://a b is not a valid server address";
    QTest::newRow("no user") << "http://h.example"
                             << ""
                             << "secret"
                             << "box"
                             << "Please enter the username";
    QTest::newRow("no password") << "http://h.example" << kAlice << ""
                                 << "box"
                                 << "Please enter the password";
    QTest::newRow("blank computer") << "http://h.example" << kAlice << "secret"
                                    << "   "
                                    << "Please enter the computer name";
}

void LoginDialogTest::validation()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, computer);
    QFETCH(QString, warning);
    Client client;
    QVERIFY(client.start());
    // Read before the attempt to show that a refused form stores nothing, neither the computer
    // name nor the address.
    const QString stored_name = client.applet->settingsManager()->getComputerName();
    LoginDialog dialog;
    fill(dialog, server, user, password, computer);
    submit(dialog);
    QCOMPARE(client.boxes.texts, QStringList{warning});
    QVERIFY(idle(dialog));
    QCOMPARE(usedAddresses(), QStringList());
    QCOMPARE(client.applet->settingsManager()->getComputerName(), stored_name);
}

// The status also picks the request that fails. A positive one is the answer to the login itself;
// a negative one, as -500, is sent with its sign dropped to the account info request that follows;
// 0 stands for a port where nothing listens. The warning is only the beginning of the text, since
// the rest of a network error depends on the system.
void LoginDialogTest::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("warning");
    QTest::newRow("400") << 400 << "{}"
                         << "Failed to login: Incorrect email or password";
    QTest::newRow("401") << 401 << "{}"
                         << "Failed to login";
    QTest::newRow("429") << 429 << "{}"
                         << "Failed to login: Logging in too frequently, please wait a minute";
    QTest::newRow("500") << 500 << "{}"
                         << "Failed to login: Internal Server Error";
    // A status of 200 does not make a login: an answer that is not JSON is reported like a server
    // error.
    QTest::newRow("unparsable") << 200 << "not json"
                                << "Failed to login: Internal Server Error";
    // Here the login itself succeeds and a token is issued. Without the account info the whole
    // attempt still fails, and no account is stored.
    QTest::newRow("account info 500") << -500 << "{}"
                                      << "Failed to login: Internal Server Error";
    QTest::newRow("closed port") << 0 << ""
                                 << "Network Error:\n ";
}

void LoginDialogTest::failures()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(QString, warning);
    Client client;
    QVERIFY(client.start());
    QString server = plain_->url("").toString();
    if (status == 0) {
        // A port that was free a moment ago.
        QTcpServer probe;
        // Listening without a port number lets the system pick a free one. The probe closes at the
        // end of this block, so the connection made later is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        server = QString("http://127.0.0.1:%1").arg(probe.serverPort());
    } else {
        // For status -500 this picks "account-info", and qAbs() below turns the value into the 500
        // that the server sends.
        const char *endpoint = status < 0 ? "account-info" : "auth-token";
        plain_->fault(
            json({{"endpoint", endpoint}, {"status", qAbs(status)}, {"body", body}, {"times", 1}}));
    }
    LoginDialog dialog;
    fill(dialog, server, kAlice, "secret");
    submit(dialog);
    // The result of a new dialog is Rejected too, so this only says that the dialog was not
    // accepted. The single box and the idle state show that the attempt has really ended.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(client.boxes.texts.size(), 1);
    QVERIFY2(client.boxes.texts.first().startsWith(warning),
             qPrintable(client.boxes.texts.first()));
    QVERIFY(idle(dialog));
    QCOMPARE(child<QLabel>(&dialog, "mStatusText")->text(), QString());
    QVERIFY(!client.accounts()->hasAccount());
    // Remembered although the login failed.
    QCOMPARE(usedAddresses(), QStringList{server});
}

void LoginDialogTest::passwordLogin()
{
    Client client;
    QVERIFY(client.start());
    // Two older addresses, to show at the end that the new one goes to the front and pushes none
    // of them out.
    QSettings().setValue("UsedServerAddresses/main", QStringList{"old.example", "x.example"});
    const QString server = plain_->url("").toString();
    LoginDialog dialog;
    // The user name as the server knows it, the computer name with blanks.
    fill(dialog, server, "alice", "secret", " my box ");
    child<QCheckBox>(&dialog, "mAutomaticLogin")->setChecked(false);
    // Clicked directly and not through submit(), because the checks below look at the busy state.
    // No answer can be handled before the event loop runs, so that state is still there.
    child<QPushButton>(&dialog, "mSubmitBtn")->click();
    // While logging in, the inputs wait; the check box and Cancel do not.
    QVERIFY(!child<QComboBox>(&dialog, "mServerAddr")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "mSSOBtn")->isEnabled());
    QVERIFY(child<QCheckBox>(&dialog, "mAutomaticLogin")->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "mCancelBtn")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "mStatusText")->text(), QString("Logging in..."));
    QVERIFY(
        QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }, kReplyLimitMs));

    QCOMPARE(client.boxes.texts, QStringList());
    const Account current = client.accounts()->currentAccount();
    QCOMPARE(current.serverUrl, QUrl(server));
    // The user typed "alice", but the account carries the address the server gives for it.
    QCOMPARE(current.username, QString(kAlice));
    QVERIFY(!current.isAutomaticLogin);
    QCOMPARE(current.accountInfo.contactEmail, QString("alice.contact@example.com"));
    // The blanks around the name are kept, both in the settings and in the device name sent with
    // the login.
    QCOMPARE(client.applet->settingsManager()->getComputerName(), QString(" my box "));
    const QList<QJsonObject> logins = logged(plain_, "/api2/auth-token/");
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins[0].value("form").toObject().value("device_name").toString(),
             QString(" my box "));
    // No account exists yet, so the login request carries no token, and no code either, as Alice
    // has no second factor.
    QCOMPARE(receivedHeader(logins[0], "Authorization"), QString());
    QCOMPARE(receivedHeader(logins[0], "X-NIMBREL-OTP"), QString());
    QCOMPARE(usedAddresses(), (QStringList{server, "old.example", "x.example"}));
}

// A login first goes out without a code; the server's refusal opens the prompt, and a second
// request carries what was entered. One dialog goes through a cancel, a wrong code and the right
// code, and a new one then uses the remembered device.
void LoginDialogTest::secondFactor()
{
    Client client;
    QVERIFY(client.start());
    const QString server = plain_->url("").toString();
    {
        // Cancelled: no warning, the dialog is idle.
        client.boxes.dialogs = twoFactorAnswer(QString(), false);
        LoginDialog dialog;
        fill(dialog, server, kBob, "hunter2");
        submit(dialog);
        QCOMPARE(client.boxes.titles, QStringList{"Two Factor Authentication"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(idle(dialog));
        QCOMPARE(child<QLabel>(&dialog, "mStatusText")->text(), QString());

        // A wrong code fails once; the next login asks again instead of
        // sending the spent code.
        client.boxes.titles.clear();
        // The hook is replaced before each attempt, while the dialog and what is typed into it
        // stay the same.
        client.boxes.dialogs = twoFactorAnswer("000000", false);
        submit(dialog);
        QCOMPARE(client.boxes.texts.last(),
                 QString("Failed to login: Incorrect email or password"));
        client.boxes.dialogs = twoFactorAnswer("123456", true);
        submit(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The brand is the title of the warning about the wrong code, which stands between the two
        // prompts.
        QCOMPARE(client.boxes.titles, (QStringList{"Two Factor Authentication", getBrand(),
                                                   "Two Factor Authentication"}));
    }
    const QList<QJsonObject> logins = logged(plain_, "/api2/auth-token/");
    // Writes each request as "code/trust", with nothing where a header was not sent. A request
    // that carries neither becomes "/".
    const QStringList sent_codes = [&logins] {
        QStringList codes;
        for (const QJsonObject &l : logins)
            codes << receivedHeader(l, "X-NIMBREL-OTP") + "/" +
                         receivedHeader(l, "X-NIMBREL-2FA-TRUST-DEVICE");
        return codes;
    }();
    // The cancelled try sent one request, "/". The wrong code took two, "/" and "000000/", and the
    // right one two more, "/" and "123456/1". The fourth entry shows that the spent code was not
    // sent again.
    QCOMPARE(sent_codes, (QStringList{"/", "/", "000000/", "/", "123456/1"}));
    const Account bob = client.accounts()->currentAccount();
    QCOMPARE(bob.username, QString(kBob));
    // This token came from checking the remember box, and the login further down sends it in place
    // of a code.
    QVERIFY(!bob.s2faToken.isEmpty());

    // The remembered device skips the prompt.
    client.boxes.titles.clear();
    // Empties the request log for the count below. The login after it still succeeds, so the
    // account and the remembered device outlast the reset.
    plain_->reset();
    LoginDialog again;
    fill(again, server, kBob, "hunter2");
    submit(again);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    // The hook with the right code is still set, so a prompt would be answered and the login would
    // pass all the same. Only the empty list of titles shows that there was none.
    QCOMPARE(client.boxes.titles, QStringList());
    const QList<QJsonObject> later = logged(plain_, "/api2/auth-token/");
    QCOMPARE(later.size(), 1);
    QCOMPARE(receivedHeader(later[0], "X-NIMBREL-S2FA"), bob.s2faToken);
    QCOMPARE(receivedHeader(later[0], "X-NIMBREL-OTP"), QString());
}

void LoginDialogTest::relogin()
{
    Client client;
    QVERIFY(client.start());
    Account alice(plain_->url(""), kAlice, "old-token", 0, false, false);
    // The account has two addresses, the one it is known by and a contact address. The dialog
    // offers the contact address as the user name.
    alice.accountInfo.email = kAlice;
    alice.accountInfo.contactEmail = "alice.contact@example.com";
    client.accounts()->setCurrentAccount(alice);

    LoginDialog dialog;
    // Turns the dialog from adding an account to renewing this one: other titles, a fixed address,
    // the name filled in and the focus on the password, which is all that is missing.
    dialog.initFromAccount(alice);
    QCOMPARE(dialog.windowTitle(), QString("Re-login"));
    QCOMPARE(child<QLabel>(&dialog, "mTitle")->text(), QString("Re-login"));
    auto *address = child<QComboBox>(&dialog, "mServerAddr");
    // The address must not change here, or the login could lead to an account on another server.
    QVERIFY(!address->isEditable());
    QCOMPARE(address->count(), 1);
    QCOMPARE(address->currentText(), plain_->url("").toString());
    // The account's address has its scheme: shown once, without the label.
    QVERIFY(child<QLabel>(&dialog, "label")->isHidden());
    QCOMPARE(child<QLineEdit>(&dialog, "mUsername")->text(), QString("alice.contact@example.com"));
    QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "mPassword"));
    QVERIFY(!child<QCheckBox>(&dialog, "mAutomaticLogin")->isChecked());

    // The contact e-mail is no login name on this server: the server's own
    // e-mail is what the renewed account carries.
    child<QLineEdit>(&dialog, "mUsername")->setText("alice");
    child<QLineEdit>(&dialog, "mPassword")->setText("secret");
    submit(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::vector<Account> accounts = client.accounts()->accounts();
    // Still one account: the server's own address matches the user name already stored, so the
    // entry is renewed. Had the typed "alice" been stored, there would be a second one.
    QCOMPARE(int(accounts.size()), 1);
    QCOMPARE(accounts[0].username, QString(kAlice));
    QVERIFY(accounts[0].token != "old-token" && !accounts[0].token.isEmpty());
}

// "rc" is the text of the preconfiguration, "stored" the addresses used earlier, "items" the list
// the box then offers and "text" what it shows at first.
void LoginDialogTest::preconfiguration_data()
{
    QTest::addColumn<QByteArray>("rc");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editable");
    const QString fallback = AMBERSTRAND_DEFAULT_LOGIN_SERVER;
    // With both settings the given address is the whole list: the stored one is not offered, and
    // nothing else can be typed.
    QTest::newRow("only that address")
        << QByteArray("PreconfigureServerAddr=https://pre.example\n"
                      "PreconfigureServerAddrOnly=true\n")
        << QStringList{"a.example"} << QStringList{"https://pre.example"} << "https://pre.example"
        << false;
    // Without an address the restriction has nothing to hold to and is ignored, so the box stays
    // editable.
    QTest::newRow("only, but no address")
        << QByteArray("PreconfigureServerAddrOnly=true\n") << QStringList{"a.example"}
        << QStringList{"a.example"} << fallback << true;
    // The preconfigured address goes behind the stored ones, and the box still starts with the
    // build's server.
    QTest::newRow("appended") << QByteArray("PreconfigureServerAddr=https://pre.example\n")
                              << QStringList{"a.example", "b.example"}
                              << QStringList{"a.example", "b.example", "https://pre.example"}
                              << fallback << true;
    // An address that is already stored is not added a second time and keeps its place.
    QTest::newRow("already stored")
        << QByteArray("PreconfigureServerAddr=https://pre.example\n")
        << QStringList{"https://pre.example", "a.example"}
        << QStringList{"https://pre.example", "a.example"} << fallback << true;
    QTest::newRow("compared with case")
        << QByteArray("PreconfigureServerAddr=https://Pre.example\n")
        << QStringList{"https://pre.example"}
        << QStringList{"https://pre.example", "https://Pre.example"} << fallback << true;
}

void LoginDialogTest::preconfiguration()
{
    QFETCH(QByteArray, rc);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(bool, editable);
    Client client(rc);
    QVERIFY(client.start());
    // Written before the dialog is built, as the dialog fills its list from the settings.
    QSettings().setValue("UsedServerAddresses/main", stored);
    LoginDialog dialog;
    auto *address = child<QComboBox>(&dialog, "mServerAddr");
    QStringList shown;
    for (int i = 0; i < address->count(); ++i)
        shown << address->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(address->currentText(), text);
    QCOMPARE(address->isEditable(), editable);
    // An editable QComboBox comes with a completer that ignores case and could change an address
    // while it is being typed, so the dialog has to remove it.
    QVERIFY(!address->completer());
    QVERIFY(child<QCheckBox>(&dialog, "mAutomaticLogin")->isChecked());
    QCOMPARE(dialog.windowTitle(), QString("Add an account"));
}

void LoginDialogTest::browserSignOn()
{
    // This feature in the server's answer is what sends the sign-on to the system browser.
    plain_->control("POST", "/server-info",
                    json({{"features", QJsonArray{"client-sso-via-local-browser"}}}));
    // Sets who is signed in once the link is visited. The client never learns a name or password
    // in this test, yet ends up with Alice's account.
    plain_->control("POST", "/web-login", json({{"email", kAlice}}));
    // The server for the sign-on comes from the preconfiguration, so the address field of the
    // dialog is not filled in.
    Client client("PreconfigureShibbolethLoginUrl=" + plain_->url("").toString().toUtf8() + "\n");
    QVERIFY(client.start());
    // Has to exist before the click, so that the link is recorded here and not opened on the
    // desktop.
    OpenedLinks links;
    MessageLog log;
    LoginDialog dialog;
    auto *timer = dialog.findChild<QTimer *>("clientSSOTimer");
    QVERIFY(timer);
    child<QLineEdit>(&dialog, "mComputerName")->setText(" sso box");
    child<QPushButton>(&dialog, "mSSOBtn")->click();
    QVERIFY(QTest::qWaitFor([&links] { return !links.urls.isEmpty(); }, kReplyLimitMs));
    QCOMPARE(client.boxes.texts, QStringList());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!timer->isSingleShot());
    // The computer name went along with the link request, as it stands.
    QCOMPARE(logged(plain_, "/api2/client-sso-link/")[0]
                 .value("query")
                 .toObject()
                 .value("shib_device_name")
                 .toString(),
             QString(" sso box"));
    // The inputs stay usable meanwhile.
    QVERIFY(idle(dialog));

    const QUrl link = links.urls.first();
    // The link's path is "/client-sso/token/" with the real token in the middle. Split at the
    // slashes, part 0 is empty, part 1 is "client-sso" and part 2 is the token.
    const QString token = link.path().section('/', 2, 2);
    QVERIFY(!token.isEmpty());
    // Whoever has the token can ask for the result of the sign-on, so the log must not show it;
    // the line checked next has "***" in its place.
    QCOMPARE(log.countContaining(token), 0);
    QCOMPARE(log.count(QString("open sso link in browser: %1")
                           .arg(plain_->url("/client-sso/***/").toString())),
             1);
    QCOMPARE(client.applet->settingsManager()->getLastShibUrl(), plain_->url("").toString());

    for (int i = 1; i <= 2; ++i) {
        // Called by name, which also reaches a slot that is not public, and saves waiting for the
        // timer's three seconds. Each round waits for its own log line before the next begins.
        QMetaObject::invokeMethod(&dialog, "checkClientSSOStatus");
        QVERIFY(QTest::qWaitFor(
            [&log, i] { return log.count("waiting for client sso login") == i; }, kReplyLimitMs));
    }
    // The user signs in in the browser; two answers of "success" are on
    // their way at once.
    QCOMPARE(RestTestServer::get(link), 200L);
    // Both calls are made before the event loop can handle an answer, so two requests are under
    // way. The first "success" ends the polling, and the second has to be ignored.
    QMetaObject::invokeMethod(&dialog, "checkClientSSOStatus");
    QMetaObject::invokeMethod(&dialog, "checkClientSSOStatus");
    // Waits for both outcomes. With the first alone, the late answer could still arrive after the
    // checks below and go unnoticed.
    QVERIFY(QTest::qWaitFor(
        [&] { return dialog.result() == QDialog::Accepted && log.count(kLateAnswer) == 1; },
        kReplyLimitMs));
    QVERIFY(!timer->isActive());
    const std::vector<Account> accounts = client.accounts()->accounts();
    QCOMPARE(int(accounts.size()), 1);
    QCOMPARE(accounts[0].username, QString(kAlice));
    QCOMPARE(accounts[0].serverUrl, plain_->url(""));
    // The dialog's own fetch, and the profile fetch of the new current
    // account: the second "success" made no second account.
    QTRY_COMPARE_WITH_TIMEOUT(logged(plain_, "/api2/account/info/").size(), 2, kReplyLimitMs);
    QCOMPARE(client.boxes.texts, QStringList());
}

// "how" is either the word the server gives as status, or one of the two names "500" and "no link
// token", for which the test sets up a fault. The last row has no warning, since its failure is
// only logged.
void LoginDialogTest::browserSignOnEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("warning");
    QTest::newRow("other word") << "error"
                                << "SSO login failed.";
    QTest::newRow("500") << "500"
                         << "Failed to get client sso status.";
    QTest::newRow("no token in the link") << "no link token"
                                          << "";
}

// A sign-on that does not succeed ends the polling with one box, however
// many answers were still on their way.
void LoginDialogTest::browserSignOnEnds()
{
    QFETCH(QString, how);
    QFETCH(QString, warning);
    plain_->control("POST", "/server-info",
                    json({{"features", QJsonArray{"client-sso-via-local-browser"}}}));
    if (how == "no link token") {
        // A fault can also replace the body of a good answer: with status 200 the client gets a
        // link whose path does not have the form it takes the token from.
        plain_->fault(
            json({{"endpoint", "sso-link"},
                  {"status", 200},
                  {"body", json({{"link", plain_->url("/sso/elsewhere/").toString()}}).constData()},
                  {"times", 1}}));
    }
    Client client("PreconfigureShibbolethLoginUrl=" + plain_->url("").toString().toUtf8() + "\n");
    QVERIFY(client.start());
    OpenedLinks links;
    MessageLog log;
    LoginDialog dialog;
    auto *timer = dialog.findChild<QTimer *>("clientSSOTimer");
    child<QPushButton>(&dialog, "mSSOBtn")->click();
    QVERIFY(QTest::qWaitFor([&links] { return !links.urls.isEmpty(); }, kReplyLimitMs));
    // The link is opened all the same, but without a token there is nothing to ask about, so the
    // polling never starts and no box appears.
    if (how == "no link token") {
        QCOMPARE(links.urls.first(), plain_->url("/sso/elsewhere/"));
        QVERIFY(!timer->isActive());
        QCOMPARE(log.countStartingWith("failed to parse token from client sso link"), 1);
        QCOMPARE(client.boxes.texts, QStringList());
        return;
    }
    const QString token = links.urls.first().path().section('/', 2, 2);
    // Two faults, one for each of the two requests sent below. For the other row the word is
    // stored with the sign-on itself, so every answer repeats it.
    if (how == "500")
        plain_->fault(json({{"endpoint", "sso-status"}, {"status", 500}, {"times", 2}}));
    else
        plain_->control("POST", "/sso/" + token, json({{"status", how}}));
    QMetaObject::invokeMethod(&dialog, "checkClientSSOStatus");
    QMetaObject::invokeMethod(&dialog, "checkClientSSOStatus");
    // Both answers have come: one opened a box, the other one either
    // another box or nothing.
    QVERIFY(QTest::qWaitFor([&] { return client.boxes.texts.size() + log.count(kLateAnswer) >= 2; },
                            kReplyLimitMs));
    QCOMPARE(client.boxes.texts, QStringList{warning});
    QVERIFY(!timer->isActive());
    // A sign-on that fails leaves no half-made account behind.
    QVERIFY(!client.accounts()->hasAccount());
}

void LoginDialogTest::logoutView()
{
    Client client;
    QVERIFY(client.start());
    LogoutView view;
    QCOMPARE(view.objectName(), QString("LogoutView"));
    QCOMPARE(view.styleSheet(), QString());
    auto *label = view.findChild<QLabel *>();
    QCOMPARE(label->text(), QString("<a style=\"color:#777\" href=\"#\">Add an account</a>"));
    QSignalSpy add(client.accounts(), &AccountManager::requireAddAccount);
    // Emits the label's signal directly, which does the same as a click on the link without having
    // to find its place in the text.
    Q_EMIT label->linkActivated("#");
    QCOMPARE(add.count(), 1);

    // A view bound to one account, as a file browser window's is, logs that
    // account in again, also while the account list holds none.
    LogoutView bound;
    // The account has no token and is not in the account list, so the view can know it only from
    // this call.
    bound.setAccount(Account(plain_->url(""), kAlice, QString()));
    auto *bound_label = bound.findChild<QLabel *>();
    QCOMPARE(bound_label->text(),
             QString("You are logout. Please <a style=\"color:#777\" href=\"#\">login</a>"));
    Q_EMIT bound_label->linkActivated("#");
    QCOMPARE(client.boxes.titles, QStringList{"Re-login"});
    // Still the one request from the first view: a bound view opens the login for its own account
    // and does not ask for a new one.
    QCOMPARE(add.count(), 1);

    // The first view is bound to no account and follows the list. As soon as an account is there,
    // its text and the action behind its link change.
    client.accounts()->setCurrentAccount(Account(plain_->url(""), kAlice, "t"));
    QCOMPARE(label->text(),
             QString("You are logout. Please <a style=\"color:#777\" href=\"#\">login</a>"));
    // The view updates itself at each of these signals. If each update connected the link again,
    // the one click below would open several dialogs, and the list of titles would be longer than
    // two.
    for (int i = 0; i < 3; ++i)
        Q_EMIT client.accounts()->accountsChanged();
    Q_EMIT label->linkActivated("#");
    QCOMPARE(client.boxes.titles, (QStringList{"Re-login", "Re-login"}));
    QCOMPARE(add.count(), 1);

    // Until this call the view has no style of its own, as checked at the start; the background
    // comes only with it.
    view.setQssStyleForTab();
    QVERIFY(view.styleSheet().contains("background-color: #F5F5F7;"));
}

QTEST_MAIN(LoginDialogTest)
#include "test_login_dialog.moc"
