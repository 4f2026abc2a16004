/*
 * Keeps one link label matched to the account state. Both a change in the account manager and
 * setAccount lead to onAccountChanged, which rewires the link and its text; a click then goes to
 * reloginCurrentAccount or straight to the manager's requireAddAccount.
 */
#include "logout-view.h"

#include "account-manager.h"
#include "nimbrel-applet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

const char kLinkTemplate[] = "<a style=\"color:#777\" href=\"#\">%1</a>";

} // namespace

LogoutView::LogoutView(QWidget *parent) : QWidget(parent)
{
    setObjectName("LogoutView");
    label_ = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->setAlignment(Qt::AlignCenter);

    connect(nimbApplet->accountManager(), &AccountManager::accountsChanged, this,
            &LogoutView::onAccountChanged);
    // The signal reports only later changes, so the first text is set by hand.
    onAccountChanged();
}

void LogoutView::setQssStyleForTab()
{
    setStyleSheet("border: 0; margin: 0;border-top: 1px solid #DCDCDE;background-color: #F5F5F7;");
}

void LogoutView::setAccount(const Account &account)
{
    account_ = account;
    onAccountChanged();
}

void LogoutView::onAccountChanged()
{
    // The receiver is left open because the previous action may belong to this view or to the
    // account manager.
    disconnect(label_, &QLabel::linkActivated, nullptr, nullptr);
    AccountManager *accounts = nimbApplet->accountManager();
    if (account_.serverUrl.isValid() || accounts->hasAccount()) {
        connect(label_, &QLabel::linkActivated, this, &LogoutView::reloginCurrentAccount);
        label_->setText(tr("You are logout. Please ") + QString(kLinkTemplate).arg(tr("login")));
    } else {
        connect(label_, &QLabel::linkActivated, accounts, &AccountManager::requireAddAccount);
        label_->setText(QString(kLinkTemplate).arg(tr("Add an account")));
    }
}

void LogoutView::reloginCurrentAccount()
{
    if (account_.serverUrl.isValid()) {
        // A copy, so a setAccount call during the re-login cannot change the account being used.
        const Account bound = account_;
        nimbApplet->accountManager()->reloginAccount(bound);
        return;
    }
    const std::vector<Account> accounts = nimbApplet->accountManager()->accounts();
    // Calling front() on an empty vector is undefined.
    if (accounts.empty())
        return;
    const Account current = accounts.front();
    nimbApplet->accountManager()->reloginAccount(current);
}
