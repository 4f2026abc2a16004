#include "account-settings-dialog.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The address the daemon records for a server's libraries: the root.
QUrl serverRoot(QUrl url)
{
    url.setPath("/");
    return url;
}

// The account manager's entry for `account` (same server and user name) as
// it is now; false when there is none.
bool storedEntry(const AccountManager *accounts, const Account &account, Account *entry)
{
    for (const Account &stored : accounts->accounts()) {
        if (stored == account) {
            *entry = stored;
            return true;
        }
    }
    return false;
}

} // namespace

AccountSettingsDialog::AccountSettingsDialog(const Account &account, QWidget *parent)
    : QDialog(parent), account_(account)
{
    setObjectName("AccountSettingsDialog");
    resize(483, 123);
    setWindowTitle(tr("Account Settings"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->setSpacing(6);

    auto *form = new QFormLayout;
    form->setSpacing(6);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFormAlignment(Qt::AlignLeft);
    auto *label = new QLabel(tr("Server Address"), this);
    label->setObjectName("label");
    mServerAddr = new QLineEdit(account.serverUrl.toString(), this);
    mServerAddr->setObjectName("mServerAddr");
    form->addRow(label, mServerAddr);
    auto *label_2 = new QLabel(tr("Email"), this);
    label_2->setObjectName("label_2");
    const QString &contact = account.accountInfo.contactEmail;
    mUsername = new QLineEdit(contact.isEmpty() ? account.username : contact, this);
    mUsername->setObjectName("mUsername");
    mUsername->setEnabled(false);
    form->addRow(label_2, mUsername);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    mOkBtn = new QPushButton(tr("OK"), this);
    mOkBtn->setObjectName("mOkBtn");
    mCancelBtn = new QPushButton(tr("Cancel"), this);
    mCancelBtn->setObjectName("mCancelBtn");
    buttons->addWidget(mOkBtn);
    buttons->addWidget(mCancelBtn);
    layout->addLayout(buttons);

    connect(mOkBtn, &QPushButton::clicked, this, &AccountSettingsDialog::onSubmitBtnClicked);
    connect(mCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool AccountSettingsDialog::validateInputs()
{
    const QString text = mServerAddr->text().trimmed();
    if (text.isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the server address"), this);
        return false;
    }
    if ((!text.startsWith("http://") && !text.startsWith("https://")) ||
        !QUrl(text, QUrl::StrictMode).isValid()) {
        nimbApplet->warningBox(tr("%1 is not a valid server address").arg(text), this);
        return false;
    }
    return true;
}

void AccountSettingsDialog::onSubmitBtnClicked()
{
    if (!validateInputs())
        return;
    const QString text = mServerAddr->text().trimmed();
    if (text != account_.serverUrl.toString()) {
        // Only the address is this dialog's to change. The rest is taken as
        // the account manager holds it now: while the dialog was open a
        // rejected token may have been cleared, or a re-login renewed it.
        AccountManager *accounts = nimbApplet->accountManager();
        Account before;
        if (!storedEntry(accounts, account_, &before)) {
            nimbApplet->warningBox(tr("Failed to save account information"), this);
            return;
        }
        Account changed = before;
        changed.serverUrl = QUrl(text, QUrl::TolerantMode);
        if (accounts->replaceAccount(before, changed) < 0) {
            nimbApplet->warningBox(tr("Failed to save account information"), this);
            return;
        }
        QString error;
        const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
        if (!rpc || rpc->updateReposServerHost(serverRoot(before.serverUrl),
                                               serverRoot(changed.serverUrl), &error) < 0) {
            // Account and libraries must stay on one server: the account
            // goes back to the address its libraries still have, so a
            // second OK starts from the same state as the first.
            Account moved;
            if (storedEntry(accounts, changed, &moved)) {
                Account back = moved;
                back.serverUrl = before.serverUrl;
                accounts->replaceAccount(moved, back);
            }
            nimbApplet->warningBox(tr("Failed to save the changes: %1").arg(error), this);
            return;
        }
    }
    nimbApplet->messageBox(tr("Successfully updated current account information"), this);
    accept();
}
