// The page a tab or a file browser shows instead of its content when there
// is no usable account: one centred link, to log in again to the current
// account or to add a first one. Its owner decides when it is visible; the
// view keeps its text and link in step with the accounts. GUI thread only.
#pragma once

#include <QWidget>

class QLabel;

class LogoutView : public QWidget
{
    Q_OBJECT
public:
    explicit LogoutView(QWidget *parent = nullptr);

    // The look of a tab page; the file browser does without.
    void setQssStyleForTab();

public Q_SLOTS:
    // Chooses the text and the one action of the link anew; the link's
    // previous action is dropped first, so a click always does one thing.
    void onAccountChanged();
    // Runs the re-login dialog for the current account.
    void reloginCurrentAccount();

private:
    QLabel *label_;
};
