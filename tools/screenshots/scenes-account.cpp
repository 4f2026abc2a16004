// Scenes of the account strip and the preferences: the strip with its
// account menu and an account's submenu open, the account settings dialog
// and the four tabs of the settings dialog. The accounts live only in the
// account manager's memory; no daemon runs, so the settings show their
// defaults.
#include "scenes.h"

#include "account-manager.h"
#include "dialogs/account-settings-dialog.h"
#include "dialogs/settings-dialog.h"
#include "nimbrel-applet.h"
#include "views/account-view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

Account ann()
{
    Account account(QUrl("https://files.example.org"), "ann@example.org", "token");
    account.accountInfo.name = "Ann Example";
    return account;
}

Account bert()
{
    // Logged out: no token.
    Account account(QUrl("https://cloud.example.net"), "bert@example.net", QString());
    account.accountInfo.contactEmail = "bert.contact@example.net";
    return account;
}

// The strip at the top of a window of `width` × `height`: room for its
// menus when they are shown.
QWidget *accountStrip(int width, int height)
{
    AccountManager *accounts = nimbApplet->accountManager();
    accounts->setCurrentAccount(bert());
    accounts->setCurrentAccount(ann());
    auto *window = new QWidget;
    window->setObjectName("CloudView");
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AccountView(window));
    layout->addStretch();
    window->resize(width, height);
    return window;
}

SettingsDialog *settingsTab(int tab)
{
    auto *dialog = new SettingsDialog;
    dialog->setCurrentTab(tab);
    return dialog;
}

} // namespace

void addAccountScenes(QList<Scene> *scenes)
{
    scenes->append({"account-view", [] { return accountStrip(420, 66); }, {}});
    scenes->append({"account-view-menu", [] { return accountStrip(760, 200); },
                    [](QWidget *window) {
                        auto *button = window->findChild<QToolButton *>("mAccountBtn");
                        QMenu *menu = button->menu();
                        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
                        (void) QTest::qWaitForWindowExposed(menu, 5000);
                        // Hovering the second account opens its submenu.
                        QAction *second = menu->actions().at(1);
                        QTest::mouseMove(menu, menu->actionGeometry(second).center());
                        menu->setActiveAction(second);
                        (void) QTest::qWaitFor([second] { return second->menu()->isVisible(); },
                                               3000);
                        QTest::qWait(200);
                    }});
    scenes->append({"account-settings", [] { return new AccountSettingsDialog(ann()); }, {}});
    scenes->append({"settings-basic", [] { return settingsTab(0); }, {}});
    scenes->append({"settings-advanced", [] { return settingsTab(1); }, {}});
    scenes->append({"settings-language", [] { return settingsTab(2); }, {}});
    scenes->append({"settings-network", [] { return settingsTab(3); },
                    [](QWidget *window) {
                        window->findChild<QComboBox *>("mProxyMethodComboBox")->setCurrentIndex(1);
                        window->findChild<QLineEdit *>("mProxyHost")->setText("proxy.example.org");
                        window->findChild<QSpinBox *>("mProxyPort")->setValue(3128);
                        window->findChild<QCheckBox *>("mProxyRequirePassword")->setChecked(true);
                        window->findChild<QLineEdit *>("mProxyUsername")->setText("ann");
                        window->findChild<QLineEdit *>("mProxyPassword")->setText("secret");
                    }});
}
