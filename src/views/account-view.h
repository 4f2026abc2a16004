// The account strip at the top of the cloud view: the current account's
// avatar, name and server, and, through the avatar's menu, every account
// operation (switch, server address, log in or out, delete, add). Beside
// them the settings button, the sort menu of the library list and the
// refresh icon. The accounts belong to the account manager; each menu entry
// carries a copy of the account it acts on. GUI thread only.
//
// The cloud view calls onAccountChanged() (the view listens to the account
// manager only for requireAddAccount). Each entry's account travels as QVariant
// data; the slots read it back from the sending QAction and do nothing for any
// other sender. A release over an account's own entry (which only opens its
// submenu) triggers it; plain entries are left to the menu, which triggers them
// itself.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class AccountView : public QWidget
{
    Q_OBJECT
public:
    explicit AccountView(QWidget *parent = nullptr);
    ~AccountView() override;

Q_SIGNALS:
    // The refresh icon was pressed.
    void refresh();
    // The user chose an order for the library list (stored already).
    void sortOrderUpdated();

public Q_SLOTS:
    // Rebuilds the account menu from the account manager, current first.
    void onAccountChanged();
    void showAddAccountDialog();
    void deleteAccount();
    void editAccountSettings();
    // Switches to the entry's account, or logs it in again when it has no
    // token.
    void onAccountItemClicked();
    void updateAccountInfoDisplay();
    void updateAvatar();
    // Logs the entry's account in again, or out.
    void toggleAccount();
    // Opens the current account's server root, logged in; `link` is not
    // used, whatever it points to.
    void visitServerInBrowser(const QString &link);
    void slotShowSettingsDialog();

protected:
    // Paints the avatar as a circle, animates and forwards the refresh icon,
    // and turns a release over the account menu into a click on its entry.
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void buildSortMenu();
    void paintAvatar();

    QToolButton *mAccountBtn;
    QLabel *mEmail;
    QLabel *mServerAddr;
    QPushButton *mSettingsPushButton;
    QPushButton *mSortPushButton;
    QLabel *mRefreshLabel;

    // Both menus have no parent; the view deletes them.
    QMenu *account_menu_;
    QAction *add_account_action_ = nullptr;
    QMenu *sort_menu_;
    QAction *sort_by_time_ = nullptr;
    QAction *sort_by_name_ = nullptr;
};
