// The page a tab or a file browser shows instead of its content when there
// is no usable account: one centred link, to log in again to the current
// account (or to the account the view was given) or to add a first one. Its
// owner decides when it is visible; the view keeps its text and link in step
// with the accounts. GUI thread only.
#pragma once

#include "account.h"

#include <QWidget>

class QLabel;

class LogoutView : public QWidget
{
    Q_OBJECT
public:
    explicit LogoutView(QWidget *parent = nullptr);

    // The look of a tab page; the file browser does without.
    void setQssStyleForTab();
    // Binds the view to one account, as a file browser window is: the link
    // always logs that account in again, whatever the account list holds.
    void setAccount(const Account &account);

public Q_SLOTS:
    // Chooses the text and the one action of the link anew; the link's
    // previous action is dropped first, so a click always does one thing.
    void onAccountChanged();
    // Runs the re-login dialog for the bound account, else for the current
    // one.
    void reloginCurrentAccount();

private:
    QLabel *label_;
    Account account_;
};
