#include "shib-login-dialog.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "url-utils.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace
{

const char kAuthCookieName[] = "talvon_auth";

// RFC 6265 domain matching; a leading "." of the cookie's domain is left
// out, as a browser does.
bool domainMatches(const QString &host, QString domain)
{
    if (domain.startsWith('.'))
        domain.remove(0, 1);
    if (domain.isEmpty() || host.isEmpty())
        return false;
    const QString h = host.toLower();
    const QString d = domain.toLower();
    return h == d || h.endsWith("." + d);
}

} // namespace

ShibLoginDialog::ShibLoginDialog(const QUrl &server_url, const QString &computer_name,
                                 QWidget *parent)
    : QDialog(parent), url_(server_url)
{
    setObjectName("ShibLoginDialog");
    setWindowTitle(tr("Single Sign On"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);

    address_text_ = new QLineEdit(url_.toString(), this);
    address_text_->setObjectName("addressText");
    address_text_->setReadOnly(true);
    layout->addWidget(address_text_);

    webview_ = new QWebEngineView(this);
    // No storage name and no parent: an off-the-record profile, so no cookie
    // of an earlier login is used or kept.
    profile_ = new QWebEngineProfile;
    page_ = new QWebEnginePage(profile_);
    webview_->setPage(page_);
    connect(profile_->cookieStore(), &QWebEngineCookieStore::cookieAdded, this,
            &ShibLoginDialog::onWebEngineCookieAdded);

    QUrl login_url = url_;
    QString path = login_url.path(QUrl::FullyDecoded);
    if (!path.endsWith('/'))
        path += '/';
    login_url.setPath(path + "shib-login", QUrl::DecodedMode);

    connect(webview_, &QWebEngineView::urlChanged, this, &ShibLoginDialog::updateAddressBar);
    layout->addWidget(webview_);

    login_url = includeQueryParams(login_url, getNimbrelLoginParams(computer_name, "shib_"));
    webview_->load(login_url);
}

ShibLoginDialog::~ShibLoginDialog()
{
    // The view, which does not own the page, goes with the dialog after this.
    page_->deleteLater();
    profile_->deleteLater();
}

void ShibLoginDialog::updateAddressBar(const QUrl &url)
{
    address_text_->setText(url.toString());
    address_text_->setCursorPosition(0);
}

void ShibLoginDialog::onWebEngineCookieAdded(const QNetworkCookie &cookie)
{
    if (cookie.name() == kAuthCookieName)
        onNewCookieCreated(url_, cookie);
}

void ShibLoginDialog::onNewCookieCreated(const QUrl &url, const QNetworkCookie &cookie)
{
    if (cookie_taken_)
        return;
    if (cookie.name() != kAuthCookieName ||
        !domainMatches(url.host(QUrl::FullyDecoded), cookie.domain()))
        return;
    const Account account = parseAccount(QString::fromUtf8(cookie.value()));
    if (!account.isValid()) {
        qWarning("wrong account information from server");
        return;
    }
    cookie_taken_ = true;
    nimbApplet->accountManager()->setCurrentAccount(account);
    accept();
}

Account ShibLoginDialog::parseAccount(const QString &value)
{
    QString text = value;
    if (text.startsWith('"'))
        text = text.mid(1, text.size() - 2);
    const qsizetype at = text.lastIndexOf('@');
    // Without "@" the value names no account; taking it whole as both the
    // user name and the token would make an account that cannot work.
    if (at < 0)
        return Account();
    const QString email = text.left(at);
    const QString token = text.mid(at + 1);
    if (email.isEmpty() || token.isEmpty())
        return Account();
    return Account(url_, email, token, 0, true, true);
}
