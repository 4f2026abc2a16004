/*
 * Logs in to a server by password or by single sign-on and makes the result the current account. A
 * password login checks and copies the fields, sends a LoginRequest and then fetches the account
 * information, whose success stores the account and accepts the dialog. Sign-on through the local
 * browser polls the server for its status and joins that path at fetchAccountInfo(); the other
 * kind of sign-on runs in a ShibLoginDialog of its own. Failures of the login and of the account
 * information meet in onRequestFailed(), from where a demand for a second factor leads back to
 * doLogin() with the code.
 */
#include "login-dialog.h"

#include "account-manager.h"
#include "desktop-glue.h"
#include "dialogs/shib-login-dialog.h"
#include "dialogs/two-factor-dialog.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "paint-utils.h"
#include "server-api/account-requests.h"
#include "server-api/login-requests.h"
#include "settings-manager.h"
#include "text-utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

namespace
{

// Group and key of one string list in QSettings, most recent address first. doLogin() writes it
// and the constructor offers it in the address box.
const char kUsedServerAddresses[] = "UsedServerAddresses";
const char kUsedServerAddressesKey[] = "main";
// A tick does not wait for the answer to the one before, so slow replies can overlap. The status
// slots therefore drop answers that arrive after the timer has stopped.
const int kClientSSOStatusIntervalMs = 3000;

// Whether an address names its scheme, so that "https://" is not put or
// shown in front of it.
bool hasScheme(const QString &address)
{
    return address.startsWith("https://") || address.startsWith("http://");
}

// The server fixed at build time that a new login starts with.
#ifndef AMBERSTRAND_DEFAULT_LOGIN_SERVER
#define AMBERSTRAND_DEFAULT_LOGIN_SERVER "cloud.amberstrand.org"
#endif

QLabel *rightAligned(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QFrame *sunkenLine(const char *name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Requests that the dialog does not keep go once they have reported,
// whether or not the dialog still exists.
template <typename Request> void releaseWhenReported(Request *request)
{
    // The request is its own receiver, so these connections do not depend on the dialog.
    // deleteLater is needed because the slot runs while the request is still emitting. It takes no
    // arguments, so it fits the success signal of each request type.
    QObject::connect(request, &Request::success, request, &QObject::deleteLater);
    QObject::connect(request, &NimbrelApiRequest::failed, request, &QObject::deleteLater);
}

} // namespace

LoginDialog::LoginDialog(QWidget *parent) : QDialog(parent)
{
    // Comes first: everything below works on the widgets made there.
    buildForm();
    setWindowTitle(tr("Add an account"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The timer is a member that also has a parent. That does not delete it twice: members are
    // destroyed before the QObject base deletes its children, and the timer leaves the child list
    // as it goes.
    client_sso_timer_.setParent(this);
    client_sso_timer_.setObjectName("clientSSOTimer");
    connect(&client_sso_timer_, &QTimer::timeout, this, &LoginDialog::checkClientSSOStatus);

    status_text_->setText(QString());
    logo_->setPixmap(QPixmap(":/images/nimbrel-32.png"));

    const QString preconfigured =
        nimbApplet->readPreconfigureExpandedString("PreconfigureServerAddr");
    const bool preconfigured_only =
        nimbApplet->readPreconfigureEntry("PreconfigureServerAddrOnly").toBool();
    // Both conditions are needed: with the "only" entry but no address, the box would be empty and
    // could not be edited. That case falls back to the ordinary list.
    if (preconfigured_only && !preconfigured.isEmpty()) {
        server_addr_->setMaxCount(1);
        server_addr_->addItem(preconfigured);
        server_addr_->setCurrentIndex(0);
        server_addr_->setEditable(false);
    } else {
        QSettings settings;
        settings.beginGroup(kUsedServerAddresses);
        QStringList used = settings.value(kUsedServerAddressesKey).toStringList();
        settings.endGroup();
        // A preconfigured address goes to the end, and only if it is not there yet: the list a, b
        // becomes a, b, c for c and stays a, b for b.
        if (!preconfigured.isEmpty() && !used.contains(preconfigured))
            used << preconfigured;
        server_addr_->addItems(used);
        server_addr_->clearEditText();
        // The stored addresses are offered in the list, but a new login
        // starts with the build's server rather than the one used last.
        server_addr_->setEditText(AMBERSTRAND_DEFAULT_LOGIN_SERVER);
    }

    // An editable combo box completes typed text from its own list. Without the completer an
    // address stays as typed, even when it is the beginning of a stored one.
    server_addr_->setCompleter(nullptr);
    automatic_login_->setChecked(true);
    computer_name_edit_->setText(nimbApplet->settingsManager()->getComputerName());

    connect(submit_btn_, &QPushButton::clicked, this, &LoginDialog::doLogin);

    const QRect screen = getScreenSize(0);
    // Centres the dialog with the size buildForm() gave it. On a 1920 x 1080 screen at the origin,
    // 550 x 414 gives x = 959 - 274 = 685 and y = 539 - 206 = 333.
    move((screen.left() + screen.right()) / 2 - (width() - 1) / 2,
         (screen.top() + screen.bottom()) / 2 - (height() - 1) / 2);

    connect(sso_btn_, &QPushButton::clicked, this, &LoginDialog::loginWithShib);
}

LoginDialog::~LoginDialog()
{
    // Replies still in flight report to nobody; the requests go with the
    // event loop's next turn.
    if (login_request_)
        login_request_->deleteLater();
    if (account_info_request_)
        account_info_request_->deleteLater();
}

// Runs once, from the constructor. The texts "logo" and "status text" are placeholders that the
// constructor replaces before the dialog is shown.
void LoginDialog::buildForm()
{
    setObjectName("LoginDialog");
    resize(550, 414);
    setStyleSheet("QLineEdit {\nmin-width: 260px;\n}");

    auto *header = new QWidget(this);
    header->setObjectName("widget");
    header->setStyleSheet("background: white;");
    title_ = new QLabel(tr("Add an account"), header);
    title_->setObjectName("mTitle");
    QFont title_font("Sans Serif");
    title_font.setPointSize(11);
    title_->setFont(title_font);
    logo_ = new QLabel(QStringLiteral("logo"), header);
    logo_->setObjectName("mLogo");
    auto *header_layout = new QHBoxLayout(header);
    header_layout->addWidget(title_);
    header_layout->addStretch();
    header_layout->addWidget(logo_);

    server_addr_ = new QComboBox(this);
    server_addr_->setObjectName("mServerAddr");
    server_addr_->setEditable(true);
    server_addr_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Its visibility follows the address through the connection below, which exists before the
    // constructor or initFromAccount() fills the box, so the first address already counts.
    auto *scheme = new QLabel(QStringLiteral("https://"), this);
    scheme->setObjectName("label");
    auto *address_row = new QGridLayout;
    address_row->setObjectName("gridLayout_2");
    address_row->setHorizontalSpacing(1);
    address_row->addWidget(scheme, 0, 0);
    address_row->addWidget(server_addr_, 0, 1);
    address_row->setColumnStretch(1, 1);
    // The label stands for the scheme an address without one is reached
    // with; beside an address that has one (a re-login shows the account's
    // whole address) it would show the scheme twice.
    connect(server_addr_, &QComboBox::currentTextChanged, scheme,
            [scheme](const QString &text) { scheme->setVisible(!hasScheme(text)); });

    auto *hint = new QLabel(tr("For example: %1").arg("https://cloud.amberstrand.org"), this);
    hint->setObjectName("hint");
    hint->setTextFormat(Qt::RichText);
    hint->setOpenExternalLinks(false);
    auto *hint_2 = new QLabel(tr("or %1").arg("http://192.168.1.24:8000"), this);
    hint_2->setObjectName("hint_2");
    auto *hints = new QVBoxLayout;
    hints->setSpacing(2);
    hints->addWidget(hint);
    hints->addWidget(hint_2);

    username_edit_ = new QLineEdit(this);
    username_edit_->setObjectName("mUsername");
    password_edit_ = new QLineEdit(this);
    password_edit_->setObjectName("mPassword");
    password_edit_->setEchoMode(QLineEdit::Password);
    automatic_login_ = new QCheckBox(tr("Automatic Login"), this);
    automatic_login_->setObjectName("mAutomaticLogin");
    auto *computer_label = rightAligned(tr("Computer Name:"), "label_5", this);
    computer_label->setWordWrap(true);
    computer_name_edit_ = new QLineEdit(this);
    computer_name_edit_->setObjectName("mComputerName");
    auto *hint_3 = new QLabel(tr("e.g. Jim's laptop"), this);
    hint_3->setObjectName("hint_3");
    status_text_ = new QLabel(QStringLiteral("status text"), this);
    status_text_->setObjectName("mStatusText");
    status_text_->setWordWrap(true);

    auto *grid = new QGridLayout;
    grid->setObjectName("gridLayout");
    grid->setSpacing(10);
    grid->setContentsMargins(0, 20, 0, 20);
    grid->addWidget(rightAligned(tr("Server:"), "serverUrl", this), 0, 0);
    grid->addLayout(address_row, 0, 1);
    grid->addLayout(hints, 1, 1);
    grid->addWidget(rightAligned(tr("Email / Username:"), "label_2", this), 2, 0);
    grid->addWidget(username_edit_, 2, 1);
    grid->addWidget(rightAligned(tr("Password:"), "label_3", this), 3, 0);
    grid->addWidget(password_edit_, 3, 1);
    grid->addWidget(automatic_login_, 4, 1);
    grid->addWidget(computer_label, 5, 0);
    grid->addWidget(computer_name_edit_, 5, 1);
    grid->addWidget(hint_3, 6, 1);
    grid->addWidget(status_text_, 7, 1);

    // The stretches take the spare width first, so the form keeps its own
    // width in the middle.
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(12, 0, 12, 0);
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);

    sso_btn_ = new QPushButton(tr("Single Sign On"), this);
    sso_btn_->setObjectName("mSSOBtn");
    submit_btn_ = new QPushButton(tr("Login"), this);
    submit_btn_->setObjectName("mSubmitBtn");
    // Enter in a text field presses this button.
    submit_btn_->setDefault(true);
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("mCancelBtn");
    connect(cancel_btn_, &QPushButton::clicked, this, &LoginDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(9, 9, 9, 9);
    buttons->addWidget(sso_btn_);
    buttons->addStretch();
    buttons->addWidget(submit_btn_);
    buttons->addWidget(cancel_btn_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(sunkenLine("line", this));
    layout->addStretch();
    layout->addLayout(centred);
    layout->addStretch();
    layout->addWidget(sunkenLine("line_2", this));
    layout->addLayout(buttons);

    // From the password, Tab goes straight to the computer name, past the "Automatic Login" box
    // that lies between them on the form.
    setTabOrder(server_addr_, username_edit_);
    setTabOrder(username_edit_, password_edit_);
    setTabOrder(password_edit_, computer_name_edit_);
    setTabOrder(computer_name_edit_, submit_btn_);
    setTabOrder(submit_btn_, cancel_btn_);
}

// Turns a newly made dialog into a re-login for one account; to be called before the dialog runs.
// The server is fixed to the account's, while the user name can still be changed.
void LoginDialog::initFromAccount(const Account &account)
{
    setWindowTitle(tr("Re-login"));
    title_->setText(tr("Re-login"));
    // Drops the addresses the constructor loaded, so the account's server is the only entry.
    server_addr_->clear();
    server_addr_->setMaxCount(1);
    server_addr_->addItem(account.serverUrl.toString());
    server_addr_->setCurrentIndex(0);
    server_addr_->setEditable(false);
    const AccountInfo &info = account.accountInfo;
    // The contact email is preferred for display and is also what gets sent as the user name.
    // After a successful login the account's name is taken from the server's answer, not from this
    // field.
    username_edit_->setText(!info.contactEmail.isEmpty() ? info.contactEmail : info.email);
    // The password is the field that is not filled in from the account or the settings.
    password_edit_->setFocus(Qt::OtherFocusReason);
    automatic_login_->setChecked(account.isAutomaticLogin);
}

// Stops at the first bad field with a warning. The members are written only after all tests have
// passed, so a failed check leaves the values of the last valid input in place.
bool LoginDialog::validateInputs()
{
    const QString address = server_addr_->currentText();
    if (address.isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the server address"), this);
        return false;
    }
    // Strict parsing refuses a malformed address instead of repairing it. A bare host name still
    // passes, because it parses as a relative path; requestUrl() adds the scheme later.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        nimbApplet->warningBox(tr("%1 is not a valid server address").arg(address), this);
        return false;
    }
    if (username_edit_->text().isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the username"), this);
        return false;
    }
    if (password_edit_->text().isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the password"), this);
        return false;
    }
    if (computer_name_edit_->text().trimmed().isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the computer name"), this);
        return false;
    }
    url_ = url;
    username_ = username_edit_->text();
    password_ = password_edit_->text();
    // Only the test trims: blanks around the name are the user's choice.
    computer_name_ = computer_name_edit_->text();
    // Saved before the login is tried, so the name is offered again even if the login fails.
    nimbApplet->settingsManager()->setComputerName(computer_name_);
    return true;
}

QUrl LoginDialog::requestUrl() const
{
    const QString text = url_.toString();
    if (hasScheme(text))
        return url_;
    return QUrl("https://" + text, QUrl::TolerantMode);
}

void LoginDialog::disableInputs()
{
    setInputsEnabled(false);
}

void LoginDialog::enableInputs()
{
    setInputsEnabled(true);
}

void LoginDialog::setInputsEnabled(bool enabled)
{
    // "Automatic Login" and "Cancel" stay usable while a login runs.
    const QList<QWidget *> inputs{server_addr_, username_edit_,      password_edit_,
                                  submit_btn_,  computer_name_edit_, sso_btn_};
    for (QWidget *input : inputs)
        input->setEnabled(enabled);
}

// Runs when "Login" is pressed and again from onHttpError() once the user has entered a
// second-factor code. The second run goes through the same checks and differs only in the headers
// it adds.
void LoginDialog::doLogin()
{
    if (!validateInputs())
        return;

    // Remembered before any request, so that a failed login keeps it too.
    QSettings settings;
    settings.beginGroup(kUsedServerAddresses);
    QStringList used = settings.value(kUsedServerAddressesKey).toStringList();
    // Moves the address to the front without a duplicate: with a, b, c stored, a login to c leaves
    // c, a, b.
    used.removeAll(url_.toString());
    used.prepend(url_.toString());
    settings.setValue(kUsedServerAddressesKey, used);
    settings.endGroup();

    status_text_->setText(tr("Logging in..."));
    disableInputs();

    // On a retry this can run inside the old request's own failed signal, by way of onHttpError(),
    // so the request must outlive the current call.
    if (login_request_)
        login_request_->deleteLater();
    const QUrl server = requestUrl();
    login_request_ = new LoginRequest(server, username_, password_, computer_name_);
    // Set only on a retry after the prompt. Without a code the header is left out altogether, not
    // sent empty.
    if (!two_factor_auth_.isEmpty())
        login_request_->setHeader("X-NIMBREL-OTP", two_factor_auth_);
    if (trust_device_)
        login_request_->setHeader("X-NIMBREL-2FA-TRUST-DEVICE", "1");
    // The host is taken from requestUrl() because url_ without a scheme has no host part: the
    // whole text would count as its path, and the lookup would get an empty host.
    const Account known =
        nimbApplet->accountManager()->getAccountByHostAndUsername(server.host(), username_);
    // The second-factor token that an earlier login returned and the account kept. An account that
    // is not known yet, or has no such token, sends no header.
    if (!known.s2faToken.isEmpty())
        login_request_->setHeader("X-NIMBREL-S2FA", known.s2faToken);

    connect(login_request_, &LoginRequest::success, this, &LoginDialog::loginSuccess);
    connect(login_request_, &LoginRequest::failed, this, &LoginDialog::loginFailed);
    login_request_->send();
}

void LoginDialog::loginSuccess(const QString &token, const QString &s2fa_token)
{
    // A code is good for one login: sent again, a wrong one would keep the
    // server from ever asking for a new one.
    two_factor_auth_.clear();
    trust_device_ = false;
    // Still provisional: it has the typed user name, and nothing is stored yet. If the account
    // information cannot be fetched, the account manager is left as it was.
    fetchAccountInfo(Account(requestUrl(), username_, token, 0, false, true, s2fa_token));
}

// Both the password login and the browser sign-on end here. A new call replaces a pending request,
// and onFetchAccountInfoSuccess() compares the sender with the pointer to tell the two apart.
void LoginDialog::fetchAccountInfo(const Account &account)
{
    if (account_info_request_)
        account_info_request_->deleteLater();
    account_info_request_ = new FetchAccountInfoRequest(account);
    connect(account_info_request_, &FetchAccountInfoRequest::success, this,
            &LoginDialog::onFetchAccountInfoSuccess);
    connect(account_info_request_, &FetchAccountInfoRequest::failed, this,
            &LoginDialog::onFetchAccountInfoFailed);
    account_info_request_->send();
}

void LoginDialog::loginFailed(const ApiError &error)
{
    // The code that was sent is spent whatever the error. It is dropped before the error is
    // handled, because onRequestFailed() may lead to the prompt, which stores a new code in the
    // same members.
    two_factor_auth_.clear();
    trust_device_ = false;
    onRequestFailed(error);
}

void LoginDialog::onFetchAccountInfoSuccess(const AccountInfo &info)
{
    // A replaced request that still reported speaks for an older login.
    if (sender() != account_info_request_)
        return;
    Account account = account_info_request_->account();
    // The server's email replaces whatever was typed, so a login by user name and one by contact
    // email both end up under the name the server reports.
    account.username = info.email;
    // Read from the widget only now, because the box stays usable during the login and the user
    // may have changed it since.
    account.isAutomaticLogin = automatic_login_->isChecked();
    AccountManager *accounts = nimbApplet->accountManager();
    accounts->setCurrentAccount(account);
    accounts->updateAccountInfo(account, info);
    done(QDialog::Accepted);
}

void LoginDialog::onFetchAccountInfoFailed(const ApiError &error)
{
    onRequestFailed(error);
}

// Shared by the login and the account-information request. Every error type other than HTTP_ERROR
// is reported as a network error.
void LoginDialog::onRequestFailed(const ApiError &error)
{
    if (error.type() == ApiError::HTTP_ERROR)
        onHttpError(error.httpErrorCode());
    else
        onNetworkError(error.networkError(), error.networkErrorString());
}

void LoginDialog::onNetworkError(const QNetworkReply::NetworkError &error,
                                 const QString &error_string)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Network Error:\n %1").arg(error_string), this);
    enableInputs();
    status_text_->setText(QString());
}

// Either asks for a second factor and logs in again, or tells the user why the login failed.
// Except for the retry, each way out enables the inputs again and clears the status text. `code`
// belongs to the request that failed, which need not be the login request whose reply is examined
// here.
void LoginDialog::onHttpError(int code)
{
    // The login reply decides, also after a failed account-information
    // request: it is the one that may ask for a second factor.
    QNetworkReply *reply = login_request_ ? login_request_->reply() : nullptr;
    // Without a login request, as in a browser sign-on, there is no reply to examine and the error
    // is reported by its code alone.
    if (reply && reply->hasRawHeader("X-NIMBREL-OTP") &&
        QString::fromUtf8(reply->rawHeader("X-NIMBREL-OTP")) == "required") {
        TwoFactorDialog prompt;
        if (runModal(&prompt) == QDialog::Accepted) {
            two_factor_auth_ = prompt.getText();
            trust_device_ = prompt.rememberDeviceChecked();
            // A cancelled prompt or an empty code falls through without a message and gives the
            // form back to the user.
            if (!two_factor_auth_.isEmpty()) {
                // Returns straight afterwards: doLogin() has disabled the inputs for the new
                // request, and the lines at the end would enable them while it runs.
                doLogin();
                return;
            }
        }
    } else {
        QString reason;
        // A code not listed here, such as 403, leaves the reason empty and gives the plain "Failed
        // to login".
        if (code == 500)
            reason = tr("Internal Server Error");
        else if (code == 429)
            reason = tr("Logging in too frequently, please wait a minute");
        else if (code == 400)
            reason = tr("Incorrect email or password");
        nimbApplet->warningBox(
            reason.isEmpty() ? tr("Failed to login") : tr("Failed to login: %1").arg(reason), this);
    }
    enableInputs();
    status_text_->setText(QString());
}

// Single sign-on.

void LoginDialog::loginWithShib()
{
    QString preconfigured =
        nimbApplet->readPreconfigureEntry("PreconfigureShibbolethLoginUrl").toString().trimmed();
    if (!preconfigured.isEmpty()) {
        if (QUrl(preconfigured, QUrl::TolerantMode).isValid()) {
            qWarning("Using preconfigured shibboleth login url: %s\n",
                     preconfigured.toUtf8().constData());
        } else {
            qWarning("Invalid preconfigured shibboleth login url: %s\n",
                     preconfigured.toUtf8().constData());
            // Cleared so that the test below treats it as absent and the user is asked for an
            // address instead.
            preconfigured.clear();
        }
    }

    QUrl server;
    if (preconfigured.isEmpty()) {
        if (!getShibLoginUrl(nimbApplet->settingsManager()->getLastShibUrl(), &server))
            return;
    } else {
        server = QUrl(preconfigured, QUrl::TolerantMode);
    }
    // Remembered before the server has answered, so the next prompt starts with this address even
    // if the sign-on fails.
    nimbApplet->settingsManager()->setLastShibUrl(server.toString());
    shib_url_ = server;

    // Not kept in a member: the request deletes itself after its report. If the dialog goes first,
    // Qt drops the connections to it and the report reaches nobody here.
    auto *request = new ServerInfoRequest(server);
    connect(request, &ServerInfoRequest::success, this, &LoginDialog::serverInfoSuccess);
    connect(request, &ServerInfoRequest::failed, this, &LoginDialog::serverInfoFailed);
    releaseWhenReported(request);
    request->send();
}

bool LoginDialog::getShibLoginUrl(const QString &last_url, QUrl *url)
{
    // Carried from round to round, so that after a warning the user corrects the last entry
    // instead of typing it anew.
    QString text = last_url;
    for (;;) {
        bool ok = false;
        text = nimbApplet
                   ->getText(this, tr("Single Sign On"), tr("%1 Server Address").arg(getBrand()),
                             QLineEdit::Normal, text, &ok)
                   .trimmed();
        if (!ok)
            return false;
        if (text.isEmpty()) {
            nimbApplet->warningBox(tr("Server address must not be empty"), this);
        } else if (!text.startsWith("https://")) {
            nimbApplet->warningBox(
                tr("%1 is not a valid server address. It has to start with 'https://'").arg(text),
                this);
        } else if (const QUrl parsed(text, QUrl::StrictMode); !parsed.isValid()) {
            nimbApplet->warningBox(tr("%1 is not a valid server address").arg(text), this);
        } else {
            *url = parsed;
            return true;
        }
    }
}

void LoginDialog::serverInfoSuccess(const ServerInfo &info)
{
    // Without sign-on through the local browser, the whole sign-on happens in a modal
    // ShibLoginDialog. Its acceptance closes this dialog too, without a call to fetchAccountInfo()
    // here.
    if (!info.clientSSOViaLocalBrowser) {
        ShibLoginDialog shib(shib_url_, computer_name_edit_->text(), this);
        if (runModal(&shib) == QDialog::Accepted)
            accept();
        return;
    }
    qInfo("begin sso login via local browser");
    // The computer name is read from the field because validateInputs(), which fills
    // computer_name_, does not run on this path.
    auto *request = new ClientSSOLinkRequest(shib_url_, computer_name_edit_->text());
    connect(request, &ClientSSOLinkRequest::success, this, &LoginDialog::clientSSOLinkSuccess);
    connect(request, &ClientSSOLinkRequest::failed, this, &LoginDialog::clientSSOLinkFailed);
    releaseWhenReported(request);
    request->send();
}

void LoginDialog::serverInfoFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Failed to get server info. Please check the server address."), this);
}

void LoginDialog::clientSSOLinkSuccess(const QString &link)
{
    static const QRegularExpression token_re("/client-sso/([^/]+)");
    // The token alone fetches an API token, and logs may be uploaded.
    QString masked = link;
    masked.replace(token_re, "/client-sso/***");
    qInfo("open sso link in browser: %s", masked.toUtf8().constData());
    openUrl(QUrl(link, QUrl::TolerantMode));

    const QRegularExpressionMatch match = token_re.match(link);
    // The browser has been opened by now, but without a token there is no status to ask for, so no
    // polling starts.
    if (!match.hasMatch()) {
        qWarning("failed to parse token from client sso link %s", link.toUtf8().constData());
        return;
    }
    sso_token_ = match.captured(1);
    // Restarts the timer if an earlier sign-on is still being polled, and from then on only the
    // new token is asked about. The flag can be reset after this line, since no tick arrives
    // before control returns to the event loop.
    client_sso_timer_.start(kClientSSOStatusIntervalMs);
    sso_done_ = false;
}

void LoginDialog::clientSSOLinkFailed(const ApiError &error)
{
    Q_UNUSED(error);
    nimbApplet->warningBox(tr("Failed to get client sso link."), this);
}

void LoginDialog::checkClientSSOStatus()
{
    auto *request = new ClientSSOStatusRequest(shib_url_, sso_token_);
    connect(request, &ClientSSOStatusRequest::success, this, &LoginDialog::clientSSOStatusSuccess);
    connect(request, &ClientSSOStatusRequest::failed, this, &LoginDialog::clientSSOStatusFailed);
    releaseWhenReported(request);
    request->send();
}

// "waiting" keeps the polling going, "success" fetches the account information, and every other
// status ends the sign-on as failed.
void LoginDialog::clientSSOStatusSuccess(const ClientSSOStatus &status)
{
    // Polling has ended: an answer to a request sent before is stale.
    if (!client_sso_timer_.isActive()) {
        qDebug("client sso status after the poll ended: ignored");
        return;
    }
    if (status.status == "waiting") {
        qInfo("waiting for client sso login");
        return;
    }
    // Stopped before the message box below, which runs an event loop of its own: the timer would
    // go on sending requests behind it.
    client_sso_timer_.stop();
    if (status.status == "success") {
        if (sso_done_)
            return;
        // Lets one sign-on fetch the account information once at most; clientSSOLinkSuccess()
        // clears the flag for the next.
        sso_done_ = true;
        qInfo("client sso login success %s", status.username.toUtf8().constData());
        // Name and token come from the server's answer, not from the form. From here on the path
        // is the same as after a password login.
        fetchAccountInfo(Account(shib_url_, status.username, status.apiToken, 0, false, true));
        return;
    }
    qWarning("client sso login failed: %s", status.status.toUtf8().constData());
    nimbApplet->warningBox(tr("SSO login failed."), this);
}

// One failed status request ends the polling, and the user has to start the sign-on again. The
// timer is stopped before the box appears, for the same reason as in clientSSOStatusSuccess(), and
// later answers to overlapping requests are ignored, so a sign-on shows one message at most.
void LoginDialog::clientSSOStatusFailed(const ApiError &error)
{
    Q_UNUSED(error);
    if (!client_sso_timer_.isActive()) {
        qDebug("client sso status after the poll ended: ignored");
        return;
    }
    client_sso_timer_.stop();
    nimbApplet->warningBox(tr("Failed to get client sso status."), this);
}
