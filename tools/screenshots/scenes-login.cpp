// Scenes of the login: the login dialog (new, re-login, logging in), the
// second-factor and certificate prompts, the single-sign-on web view on a
// fixed page, and the logged-out view in both its states.
#include "scenes.h"

#include "account-manager.h"
#include "configurator.h"
#include "dialogs/login-dialog.h"
#include "dialogs/logout-view.h"
#include "dialogs/shib-login-dialog.h"
#include "dialogs/ssl-confirm-dialog.h"
#include "dialogs/two-factor-dialog.h"
#include "nimbrel-applet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace
{

// Two self-signed certificates, fixed so that the fingerprints do not change.
const char kCurrentPem[] = "-----BEGIN CERTIFICATE-----\n"
                           "MIICFDCCAX2gAwIBAgIUPfg3417QNj40vIodZ0mOXHfYQwIwDQYJKoZIhvcNAQEL\n"
                           "BQAwHDEaMBgGA1UEAwwRZmlsZXMuZXhhbXBsZS5vcmcwHhcNMjYxMjE3MDA0NzI4\n"
                           "WhcNMzYxMjE0MDA0NzI4WjAcMRowGAYDVQQDDBFmaWxlcy5leGFtcGxlLm9yZzCB\n"
                           "nzANBgkqhkiG9w0BAQEFAAOBjQAwgYkCgYEAu5GlXlYb1i1PNXGXZ4bgPjNyMc7Z\n"
                           "/lUNEXX4KnfvocwXvsLN9tMoEHc3KkzeX0lWkTfQberrOtQnphA18gS/27sBYwwi\n"
                           "fkv59tUKBLPdq8nbD5qiMWF0LNzEZPyo+I33YlhC/2c/8jh1yycdvY2XmBxiVvKO\n"
                           "q8hIUDk7NK51FncCAwEAAaNTMFEwHQYDVR0OBBYEFIH+ZQLKFJy5ZtPrF/vbN8Mh\n"
                           "ACZkMB8GA1UdIwQYMBaAFIH+ZQLKFJy5ZtPrF/vbN8MhACZkMA8GA1UdEwEB/wQF\n"
                           "MAMBAf8wDQYJKoZIhvcNAQELBQADgYEAU60XVzPd/Epngzux2+WhvPvDbLxchJFN\n"
                           "SrsS4YfYInwvJA5RQgUtbE7KSrsjPP/csaKDE7cuTGZQ1/2TT+wQdgKGsSwbbMFS\n"
                           "2X8qGA0h0p7jQKmpoI4HjV3Nh7hFSVzW4I6/uPn3pANbbgaDxVOywr/mwNwU9qQS\n"
                           "FbRBXotiqzI=\n"
                           "-----END CERTIFICATE-----\n";
// Goes to SslConfirmDialog after the current certificate. The line breaks inside the literals are
// part of the PEM format. Text that cannot be parsed gives a null certificate rather than an
// error, so a slip in editing would show only in the picture.
const char kPreviousPem[] = "-----BEGIN CERTIFICATE-----\n"
                            "MIICFDCCAX2gAwIBAgIUbhYrK0voha51fCQ7KVqjUiSGXvgwDQYJKoZIhvcNAQEL\n"
                            "BQAwHDEaMBgGA1UEAwwRZmlsZXMuZXhhbXBsZS5vcmcwHhcNMjYxMjE3MDA0NzI4\n"
                            "WhcNMzYxMjE0MDA0NzI4WjAcMRowGAYDVQQDDBFmaWxlcy5leGFtcGxlLm9yZzCB\n"
                            "nzANBgkqhkiG9w0BAQEFAAOBjQAwgYkCgYEAule96z7hy04KUlqhtpK0oa2vbLz5\n"
                            "6R9dwgwYB6tdPrrzWXif1XuEqeyPYbQWck/cNaY4WaLTEXJGrI6xT6zStwNDUy9W\n"
                            "XCQxhYuBmu5kbBrp+aNyhGUt6CsyTuCN6DS2uxgq3stVDkKiIW2igGJR4nTVi5rr\n"
                            "+nEDtntQ8ia8e4kCAwEAAaNTMFEwHQYDVR0OBBYEFESL7iKXzRGFwhfl0SZh0qpn\n"
                            "fqh9MB8GA1UdIwQYMBaAFESL7iKXzRGFwhfl0SZh0qpnfqh9MA8GA1UdEwEB/wQF\n"
                            "MAMBAf8wDQYJKoZIhvcNAQELBQADgYEAmx1dif57yX1wC6WG6fVIW0wgwRi19C21\n"
                            "Q0Y36BUWZfzYaBY6v8VJkXQP6fGVl38IobJ3/mL3v9so5GnP4YT9ZxUkEilUZ3d4\n"
                            "1+Bn2qDCTK3eLiULJuixl/2GdAbaCiJ6uQmzA++sieJ7s2zb8NySZzQa5u3uOXsB\n"
                            "tI64d+M/xTs=\n"
                            "-----END CERTIFICATE-----\n";

// Styles are inline and nothing external is referenced, so the page renders without any fetch. The
// button has type 'button' because a button in a form submits it by default, which would navigate
// away from the page.
const char kShibPage[] =
    "<!DOCTYPE html><html><head><title>Sign in</title><style>"
    "body{font-family:'DejaVu Sans';background:#f5f5f7;margin:0}"
    "form{width:320px;margin:60px auto;padding:24px;background:#fff;border:1px solid #ddd}"
    "h1{font-size:20px;margin:0 0 16px}label{display:block;margin:8px 0 4px;font-size:13px}"
    "input{width:100%;box-sizing:border-box;padding:6px;font-size:13px}"
    "button{margin-top:16px;padding:6px 16px;font-size:13px}</style></head><body>"
    "<form><h1>Institutional login</h1><label>User name</label><input value='jim'>"
    "<label>Password</label><input type='password' value='secret'>"
    "<button type='button'>Sign in</button></form></body></html>";

// Returns a plain QWidget pointer so that the function itself can serve as a scene's maker. The
// computer name is overwritten to keep the picture the same on every machine.
QWidget *loginDialog()
{
    auto *dialog = new LoginDialog;
    dialog->findChild<QLineEdit *>("mComputerName")->setText("Jim's laptop");
    return dialog;
}

// The two addresses differ on purpose: a picture then tells which of them a dialog displays. Used
// for the re-login and for the logged-out view with an account.
Account jim()
{
    Account account(QUrl("https://files.example.org"), "jim@example.org", "token");
    account.accountInfo.email = "jim@example.org";
    account.accountInfo.contactEmail = "jim.contact@example.org";
    return account;
}

// Both logged-out scenes use this same view. What sets them apart is whether an account was made
// current before the call.
QWidget *logoutView()
{
    auto *view = new LogoutView;
    view->setQssStyleForTab();
    view->resize(420, 200);
    return view;
}

} // namespace

// The third member, where filled, works on the finished window. "login-busy" uses it to start a
// login and "shib-login" to load its page and wait for it.
void addLoginScenes(QList<Scene> *scenes)
{
    scenes->append({"login", loginDialog, {}});
    scenes->append({"login-relogin",
                    [] {
                        // The cast holds because loginDialog() makes nothing but a LoginDialog; it
                        // must change along with that function.
                        auto *dialog = static_cast<LoginDialog *>(loginDialog());
                        dialog->initFromAccount(jim());
                        return dialog;
                    },
                    {}});
    // Logging in to a server that takes the connection and never answers;
    // the dialog takes its request, and the server, with it.
    scenes->append({"login-busy", loginDialog, [](QWidget *window) {
                        auto *silent = new QTcpServer(window);
                        silent->listen(QHostAddress::LocalHost);
                        // setEditText() changes the text only while the combo box is editable.
                        window->findChild<QComboBox *>("mServerAddr")
                            ->setEditText(QString("http://127.0.0.1:%1").arg(silent->serverPort()));
                        window->findChild<QLineEdit *>("mUsername")->setText("jim@example.org");
                        window->findChild<QLineEdit *>("mPassword")->setText("secret");
                        // Must come last, so that the login starts with the address, user name and
                        // password already filled in. click() does nothing on a disabled button.
                        window->findChild<QPushButton *>("mSubmitBtn")->click();
                    }});
    scenes->append({"two-factor", [] { return new TwoFactorDialog; }, {}});
    scenes->append({"ssl-confirm",
                    [] {
                        // The order is address, current certificate, previous certificate. Both
                        // certificates have the same type, so swapping them would compile and
                        // exchange them in the dialog.
                        return new SslConfirmDialog(QUrl("https://files.example.org"),
                                                    QSslCertificate(QByteArray(kCurrentPem)),
                                                    QSslCertificate(QByteArray(kPreviousPem)));
                    },
                    {}});
    scenes->append({"shib-login",
                    [] {
                        // The ".invalid" ending is reserved and never resolves, so the dialog
                        // cannot reach a real sign-on server. The page is supplied later by the
                        // step on the window.
                        auto *dialog = new ShibLoginDialog(QUrl("https://sso.example.invalid"),
                                                           "Jim's laptop");
                        dialog->resize(720, 520);
                        return dialog;
                    },
                    [](QWidget *window) {
                        auto *view = window->findChild<QWebEngineView *>();
                        bool loaded = false;
                        // Connected before setHtml(), which loads asynchronously, so the signal
                        // cannot be missed. A load of the unreachable address may finish with `ok`
                        // false; that does not count, and a success once seen is kept: false then
                        // true gives true, and a later false leaves it true.
                        QObject::connect(view, &QWebEngineView::loadFinished,
                                         [&loaded](bool ok) { loaded = loaded || ok; });
                        // The second argument is the base address the page is given; the content
                        // comes from kShibPage and not from that host.
                        view->setHtml(kShibPage, QUrl("https://sso.example.invalid/shib-login"));
                        (void) QTest::qWaitFor([&loaded] { return loaded; }, 20000);
                        // The page paints on its own schedule after loading.
                        QTest::qWait(1000);
                    }});
    // Sets no account itself, unlike the next scene, so the view is shown as it is without one.
    scenes->append({"logged-out-add", logoutView, {}});
    scenes->append({"logged-out-login",
                    [] {
                        // An account in a database of this scene's home.
                        nimbApplet->configurator()->checkInit();
                        nimbApplet->accountManager()->start();
                        // Comes after start() and before the view is made, so the manager is
                        // running when it gets the account and the view finds a current account
                        // from its construction on.
                        nimbApplet->accountManager()->setCurrentAccount(jim());
                        return logoutView();
                    },
                    {}});
}
