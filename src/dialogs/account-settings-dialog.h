// The dialog that changes the server address of one stored account: the
// account's row takes the new address and the daemon points the account's
// synchronised libraries to it; token and libraries stay. Run modally by its
// caller, who owns it. GUI thread only.
//
// A changed address goes to the account store, then to the daemon
// (updateReposServerHost, both roots "/"); when the daemon call fails the
// account is put back on the old address, so account and libraries stay on one
// server.
#pragma once

#include "account.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class AccountSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    AccountSettingsDialog(const Account &account, QWidget *parent = nullptr);

private Q_SLOTS:
    // Validates, stores the changed address and moves the libraries; the
    // dialog stays open after any warning.
    void onSubmitBtnClicked();

private:
    // True when the typed address may be used; else one warning box.
    bool validateInputs();

    // The account as it was when the dialog opened; never changed. Its
    // server and user name find the entry to change; nothing else of it is
    // written back.
    const Account account_;
    QLineEdit *mServerAddr;
    QLineEdit *mUsername;
    QPushButton *mOkBtn;
    QPushButton *mCancelBtn;
};
