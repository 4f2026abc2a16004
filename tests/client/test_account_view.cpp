// The account strip against the test server and the real daemon: the menu
// built from the stored accounts, switching, re-login, logout and delete,
// the sort menu, the server link, the avatar's painting and the settings
// button.
#include "library-test-support.h"
#include "url-catcher.h"

#include "dialogs/login-dialog.h"
#include "dialogs/settings-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-browser-manager.h"
#include "file-browser/file-cache.h"
#include "settings-manager.h"
#include "views/account-view.h"
#include "views/cloud-view.h"
#include "views/main-window.h"

#include "bramix.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>

#include <csignal>

namespace
{

// The same id names the library planted with the daemon and the one the cached copies are filed
// under, so a logout or delete meets both as one library.
const QString kLibrary = "0a1b2c3d-1111-4222-8333-944455556666";

// Looks the button up by its object name and asks for its menu anew on each call, so the actions
// seen are the current ones after the view has rebuilt them.
QMenu *accountMenu(AccountView &view)
{
    return view.findChild<QToolButton *>("mAccountBtn")->menu();
}

// Returns the raw label text. For the server address that includes the link's markup, which the
// tests compare literally.
QString label(AccountView &view, const char *name)
{
    return view.findChild<QLabel *>(name)->text();
}

// The account menu as text: "-" for a separator, "title[Entry,...]" for an
// account's submenu.
QStringList menuText(AccountView &view)
{
    QStringList out;
    for (QAction *a : accountMenu(view)->actions()) {
        // A separator has neither submenu nor text, so without this branch it would show up as an
        // empty string.
        if (a->isSeparator()) {
            out << "-";
        } else if (a->menu()) {
            QStringList entries;
            for (QAction *e : a->menu()->actions())
                entries << e->text();
            out << a->text() + "[" + entries.join(',') + "]";
        } else {
            out << a->text();
        }
    }
    return out;
}

// The entry `text` of the submenu of `email`'s account.
QAction *entry(AccountView &view, const QString &email, const QString &text)
{
    // Entries are looked up through the live menu. Callers do so again after onAccountChanged(),
    // since that call rebuilds the submenus and an earlier pointer may be gone.
    for (QAction *a : accountMenu(view)->actions()) {
        // Passes over the separator and "Add an account", which have no submenu, and compares the
        // Account stored in the action's data, so a changed display name does not matter.
        if (!a->menu() || a->data().value<Account>().username != email)
            continue;
        // An empty `text` asks for the account's own line, the action that carries the submenu.
        if (text.isEmpty())
            return a;
        for (QAction *e : a->menu()->actions())
            if (e->text() == text)
                return e;
    }
    // Callers use the result without a check, so a missing account or entry ends the test program
    // instead of failing a comparison.
    return nullptr;
}

// Renders an icon to pixels so that two icons can be compared by what they show. QImage's
// comparison also looks at the format, hence the common ARGB32.
QImage picture(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected picture takes the same way through QIcon as the one under test, so both are scaled
// alike and equal sources give equal pixels.
QImage picture(const char *path, int size)
{
    return picture(QIcon(path), size);
}

// Has every dialog other than a box recorded by class name in `names`.
void recordDialogs(LibraryFixture &f, QStringList *names)
{
    // The callback keeps the bare pointer, so `names` has to live for as long as the fixture may
    // still report a dialog.
    f.boxes.dialogs = [names](QDialog *d) { *names << d->metaObject()->className(); };
}

// Finds an entry of the sort menu by its exact text, and gives null when there is none. The menu's
// heading, "Sort libraries by", is an action too and is found the same way.
QAction *sortEntry(AccountView &view, const QString &text)
{
    for (QAction *a : view.findChild<QPushButton *>("mSortPushButton")->menu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// What browser windows and the account list did, oldest first.
QStringList &browserEvents()
{
    // One list for the whole process, so entries of an earlier test are still in it. A test clears
    // it right before the step whose events it wants to see.
    static QStringList events;
    return events;
}

// A browser window of the library on the account, whose closing is
// recorded among the calls of the logout.
void openRecordedBrowser(const Account &account)
{
    // An id and a name are all the window is given here. The id matches the planted library where
    // there is one.
    ServerRepo repo;
    repo.id = kLibrary;
    repo.name = "docs";
    FileBrowserDialog *window =
        FileBrowserManager::getInstance()->openOrActivateDialog(account, repo, "/");
    // The connection has no receiver object and lasts as long as the window. The lambda captures
    // nothing and writes to the static list, so it cannot outlive what it uses.
    QObject::connect(window, &FileBrowserDialog::aboutToClose,
                     [] { browserEvents() << "browser closed"; });
}

} // namespace

// Drives the view from outside, by widget names, menu entries and slots, and checks the account
// manager, the databases and the daemon behind it. start() brings up Alice and Bob with Alice
// current, startClient() a client without accounts. A view made by a test is refreshed by calling
// onAccountChanged() after the manager has changed, and entries are then looked up again. Every
// test has its own fixture, but browserEvents() and the singletons behind FileCache and
// AutoUpdateManager are shared by the process.
class AccountViewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noAccount();
    void menuOfTheAccounts();
    void switchingAndRelogin();
    void logout();
    void logoutOfAnotherAccount();
    void deleteWhenUnsyncFails();
    void notFromAMenuDoesNothing();
    void sortMenu();
    void serverLinkAndSettings();
    void avatarIsRound();
};

void AccountViewTest::noAccount()
{
    LibraryFixture f;
    QVERIFY(f.startClient());
    // The main window's strip: the manager's call for a first account is
    // answered once per strip, and the client has only this one.
    AccountView &view = *(*f.applet)->mainWindow()->cloudView()->accountView();
    // Without accounts the separator is missing as well, so the list has exactly one element.
    QCOMPARE(menuText(view), QStringList{"Add an account"});
    QCOMPARE(label(view, "mEmail"), QString("No account"));
    QCOMPARE(label(view, "mServerAddr"), QString());
    QCOMPARE(picture(view.findChild<QToolButton *>("mAccountBtn")->icon(), 40),
             picture(":/images/account.png", 40));

    // "Add an account" runs the login dialog, once, also when chosen with a
    // release of the mouse over the menu.
    QStringList dialogs;
    // From here on a dialog leaves its class name in the list, so the comparisons below count
    // dialogs as well as name them.
    recordDialogs(f, &dialogs);
    QMenu *menu = accountMenu(view);
    menu->popup(QPoint(0, 0));
    // The entry's position is needed for the click, and a menu is laid out once it is shown, so
    // the test waits for the window first.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().first()).center());
    // The exact list catches a second dialog, which would appear if the release and the menu's own
    // trigger both ran the action.
    QCOMPARE(dialogs, QStringList{"LoginDialog"});
    // As does the manager's call for a first account.
    Q_EMIT f.manager()->requireAddAccount();
    QCOMPARE(dialogs, (QStringList{"LoginDialog", "LoginDialog"}));
}

void AccountViewTest::menuOfTheAccounts()
{
    LibraryFixture f;
    QVERIFY(f.start());
    // Bob's token goes before the view exists, so the first menu built already shows him as not
    // logged in, with "Login" in the place of "Logout".
    f.manager()->clearAccountToken(f.bob);
    AccountView view;
    const QString host = f.alice.serverUrl.host();
    QCOMPARE(menuText(view),
             (QStringList{"Alice (" + host + ")[Choose,Account settings,Logout,Delete]",
                          "Bob (" + host + "), not logged in[Choose,Account settings,Login,Delete]",
                          "-", "Add an account"}));
    // Every entry carries its account.
    for (const QString &email : {kAlice, kBob})
        for (const QString &text : {"", "Choose", "Account settings", "Delete"})
            QCOMPARE(entry(view, email, text)->data().value<Account>().username, email);
    // The default action is the one a menu shows highlighted; here it is the entry that switches
    // to the account.
    QCOMPARE(entry(view, kAlice, "")->menu()->defaultAction()->text(), QString("Choose"));
    // The check mark follows the current account, not the login: Alice is current, Bob is not.
    QCOMPARE(picture(entry(view, kAlice, "")->icon(), 16),
             picture(":/images/account-checked.png", 16));
    QCOMPARE(picture(entry(view, kBob, "")->icon(), 16), picture(":/images/account-else.png", 16));
    QCOMPARE(label(view, "mServerAddr"),
             "<a style=\"color:#A4A4A4; text-decoration: none;\" href=\"" +
                 f.alice.serverUrl.toString() + "\">" + host + "</a>");

    // Display names: profile name, else contact e-mail, else the e-mail.
    struct Case {
        QString name, contact, shown;
    };
    for (const Case &c : {Case{"Al", "c@example.com", "Al"},
                          Case{"", "c@example.com", "c@example.com"}, Case{"", "", kAlice}}) {
        // The account is read from the manager in each round, so the names are set on top of what
        // the previous round stored.
        AccountInfo info = f.manager()->currentAccount().accountInfo;
        info.name = c.name;
        info.contactEmail = c.contact;
        f.manager()->updateAccountInfo(f.manager()->currentAccount(), info);
        // The label and the menu are both rebuilt here, and the next two checks look at one each.
        view.onAccountChanged();
        QCOMPARE(label(view, "mEmail"), c.shown);
        QVERIFY(entry(view, kAlice, "")->text().startsWith(c.shown + " ("));
    }
    // Rebuilt four times, the menu keeps one submenu per account.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A submenu released with deleteLater() stays a child of the menu until its deferred delete is
    // handled, which the line above forces. The two left belong to Alice and Bob.
    QCOMPARE(accountMenu(view)->findChildren<QMenu *>().size(), 2);

    // A pro server: the edition behind the link.
    Account pro = f.manager()->currentAccount();
    pro.serverInfo.proEdition = true;
    // The edition is put into the manager's own record, because the view reads the account from
    // there when it is refreshed.
    f.manager()->replaceAccount(f.manager()->currentAccount(), pro);
    view.onAccountChanged();
    // The link in front was compared in full above, so the end of the text is enough here.
    QVERIFY2(label(view, "mServerAddr").endsWith("</a> <small>pro version<small>"),
             qPrintable(label(view, "mServerAddr")));
}

void AccountViewTest::switchingAndRelogin()
{
    LibraryFixture f;
    QVERIFY(f.start());
    AccountView view;
    QStringList dialogs;
    recordDialogs(f, &dialogs);

    // A release over Bob's own entry switches to him.
    QMenu *menu = accountMenu(view);
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // A QMenu opens the submenu of such an entry and does not trigger its action, so the switch
    // has to come from separate handling of the release. Trigger alone, as used further down,
    // would not cover that path.
    QTest::mouseRelease(menu, Qt::LeftButton, {},
                        menu->actionGeometry(entry(view, kBob, "")).center());
    QCOMPARE(f.manager()->currentAccount().username, kBob);
    // The popup is closed before the rebuild below replaces the actions it is showing.
    menu->hide();
    view.onAccountChanged();
    QCOMPARE(label(view, "mEmail"), QString("Bob"));
    entry(view, kAlice, "Choose")->trigger();
    QCOMPARE(f.manager()->currentAccount().username, kAlice);
    // Both accounts still have their tokens, so neither switch may ask for a login.
    QVERIFY(dialogs.isEmpty());

    // Without a token: the login dialog instead of a switch, from the entry
    // and from "Login".
    f.manager()->clearAccountToken(f.bob);
    view.onAccountChanged();
    entry(view, kBob, "")->trigger();
    entry(view, kBob, "Login")->trigger();
    QCOMPARE(dialogs, (QStringList{"LoginDialog", "LoginDialog"}));
    // The dialogs ended without a login, so Alice has to be current still; choosing Bob alone must
    // not switch.
    QCOMPARE(f.manager()->currentAccount().username, kAlice);

    // The current account without a token shows the default avatar.
    f.manager()->clearAccountToken(f.alice);
    view.onAccountChanged();
    QCOMPARE(picture(view.findChild<QToolButton *>("mAccountBtn")->icon(), 40),
             picture(":/images/account.png", 40));

    // "Account settings" runs the dialog for the entry's account.
    entry(view, kBob, "Account settings")->trigger();
    // The list already holds the two login dialogs, so the newest element is the one to look at.
    QCOMPARE(dialogs.last(), QString("AccountSettingsDialog"));
}

void AccountViewTest::logout()
{
    LibraryFixture f;
    PlantedLibrary library = f.planted(kLibrary, "docs", kAlice);
    // The library's sync token is a different thing from the account's login token. Logout has to
    // clear both, and they are checked separately below.
    library.token = "sync-token";
    QVERIFY(f.start({library}));
    QString token;
    // The token is read back first, so that finding it empty later can be put down to the logout
    // and not to a planting that failed.
    QCOMPARE(f.rpc()->getRepoProperty(kLibrary, "token", &token), 0);
    QCOMPARE(token, QString("sync-token"));

    // Cached copies of the browser: Alice's unedited and edited ones, and
    // Bob's unedited one.
    struct Copy {
        QString path;
        Account account;
        bool edited;
        bool kept;
    };
    // Of the three copies just one may go: Alice's unedited one. Her edited copy stays although
    // she logs out, and Bob's stays because another account owns it.
    const QList<Copy> copies = {{"/plain.txt", f.alice, false, false},
                                {"/edited.txt", f.alice, true, true},
                                {"/bobs.txt", f.bob, false, true}};
    for (const Copy &c : copies) {
        const QString local = DataManager::getLocalCacheFilePath(kLibrary, c.path);
        writeLocalFile(local, "cached");
        // The id is recorded while the file holds "cached". A later write makes the copy differ
        // from its record, which is what counts as edited.
        FileCache::instance()->saveCachedFileId(kLibrary, c.path, c.account.getSignature(), "id",
                                                "", local);
        if (c.edited)
            writeLocalFile(local, "edited since");
    }

    AccountView view;
    openRecordedBrowser(f.alice);
    // Cleared after the window has opened, so that the list starts with the logout.
    browserEvents().clear();
    connect(f.manager(), &AccountManager::accountsChanged, &view,
            [] { browserEvents() << "accountsChanged"; });
    entry(view, kAlice, "Logout")->trigger();
    // The order matters: the window is closed while the account still has its login, and the
    // account list changes after that.
    QCOMPARE(browserEvents(), (QStringList{"browser closed", "accountsChanged"}));
    QVERIFY(FileBrowserManager::getInstance()->dialogs().isEmpty());
    for (const Copy &c : copies) {
        FileCache::CacheEntry row;
        QCOMPARE(QFile::exists(DataManager::getLocalCacheFilePath(kLibrary, c.path)), c.kept);
        // File and cache row go together; a row without its file, or a file without its row, fails
        // here.
        QCOMPARE(FileCache::instance()->getCacheEntry(kLibrary, c.path, &row), c.kept);
    }
    // Starts from a text that is not empty, so a call that writes nothing cannot pass for a
    // cleared token.
    token = "kept";
    f.rpc()->getRepoProperty(kLibrary, "token", &token);
    QVERIFY2(token.isEmpty(), qPrintable(token));
    QVERIFY(f.manager()->currentAccount().token.isEmpty());
    // ifnull makes NULL and an empty text read alike, as either means that there is no token.
    QCOMPARE(query(f.accountsDb(),
                   "SELECT ifnull(token, '') FROM Accounts WHERE username = '" + kAlice + "'"),
             QStringList{""});
    // The account stays, shown as not logged in.
    view.onAccountChanged();
    QVERIFY(entry(view, kAlice, "")->text().endsWith(", not logged in"));
}

// Bob's "Logout" while Alice is current cleans Bob's copies and records:
// Alice's unedited copy stays, watched, so her next save goes up.
void AccountViewTest::logoutOfAnotherAccount()
{
    LibraryFixture f;
    QVERIFY(f.start({f.planted(kLibrary, "docs", kAlice)}));
    QCOMPARE(f.manager()->currentAccount().username, kAlice);
    AutoUpdateManager *updates = AutoUpdateManager::instance();
    // Both copies lie in the same library, so the account is the one thing that can tell them
    // apart during the cleaning.
    const QList<std::pair<QString, Account>> copies = {{"/alices.txt", f.alice},
                                                       {"/bobs.txt", f.bob}};
    for (const auto &[path, account] : copies) {
        const QString local = DataManager::getLocalCacheFilePath(kLibrary, path);
        writeLocalFile(local, "cached");
        FileCache::instance()->saveCachedFileId(kLibrary, path, account.getSignature(), "id", "",
                                                local);
        // The file is written before it is watched, since a file watcher needs an existing path.
        updates->watchCachedFile(account, kLibrary, path);
    }

    AccountView view;
    entry(view, kBob, "Logout")->trigger();
    for (const auto &[path, account] : copies) {
        const bool alices = account.username == kAlice;
        const QString local = DataManager::getLocalCacheFilePath(kLibrary, path);
        FileCache::CacheEntry row;
        AutoUpdateManager::WatchInfo info;
        QCOMPARE(QFile::exists(local), alices);
        QCOMPARE(FileCache::instance()->getCacheEntry(kLibrary, path, &row), alices);
        // Asks for the manager's record and for the actual watch. Both have to be gone for Bob's
        // copy and both still there for Alice's.
        QCOMPARE(updates->watchInfo(local, &info), alices);
        QCOMPARE(updates->isWatching(local), alices);
    }
    QCOMPARE(f.manager()->currentAccount().username, kAlice);
    QVERIFY(!f.manager()->currentAccount().token.isEmpty());
    // The update manager outlives the fixture, so the watch that was meant to survive the logout
    // is taken off by hand.
    updates->removeWatch(DataManager::getLocalCacheFilePath(kLibrary, "/alices.txt"));
}

void AccountViewTest::deleteWhenUnsyncFails()
{
    LibraryFixture f;
    QVERIFY(f.start({f.planted(kLibrary, "docs", kAlice)}));
    AccountView view;
    // The same action is used for both answers. "No" changes no account, so the menu is not
    // rebuilt in between.
    QAction *remove = entry(view, kAlice, "Delete");

    // "No" keeps everything.
    f.boxes.answers = {"No"};
    remove->trigger();
    QCOMPARE(f.manager()->accounts().size(), size_t(2));

    const std::vector<int> daemons = daemonsOf(f.cfg()->nimbrelDir());
    // Exactly one daemon has to serve the fixture, or stopping the first would not keep the
    // client's call from being answered.
    QCOMPARE(daemons.size(), size_t(1));
    f.boxes.texts.clear();
    openRecordedBrowser(f.alice);
    browserEvents().clear();
    f.boxes.answers = {"Yes"};
    // A stopped daemon keeps its socket but does not answer. The shortened timeout makes the
    // unsync call give up instead of holding up the test.
    bramix_client_set_call_timeout(300);
    ::kill(daemons[0], SIGSTOP);
    remove->trigger();
    ::kill(daemons[0], SIGCONT);
    // Resuming the daemon and resetting the timeout come before the first check, because a failed
    // QCOMPARE returns at once and would leave both as they are for the following tests.
    bramix_client_set_call_timeout(0);

    QCOMPARE(f.boxes.texts.size(), 2);
    QCOMPARE(f.boxes.texts[0],
             "Are you sure you want to remove account " + kAlice +
                 "?<br><br>The account will be removed locally. All syncing configuration will "
                 "be removed too. The account at the server will not be affected.");
    QVERIFY2(f.boxes.texts[1].startsWith("Failed to unsync libraries of this account: "),
             qPrintable(f.boxes.texts[1]));
    // The browser is closed even though the unsync fails.
    QCOMPARE(browserEvents(), QStringList{"browser closed"});
    // Removed all the same; Bob is current now.
    QCOMPARE(f.manager()->accounts().size(), size_t(1));
    QCOMPARE(f.manager()->currentAccount().username, kBob);
    QCOMPARE(query(f.accountsDb(), "SELECT username FROM Accounts"), QStringList{kBob});
}

void AccountViewTest::notFromAMenuDoesNothing()
{
    LibraryFixture f;
    QVERIFY(f.start());
    AccountView view;
    QStringList dialogs;
    recordDialogs(f, &dialogs);
    browserEvents().clear();
    // invokeMethod calls the slots by name without an action as sender, so they have no account to
    // work on. It returns false for a slot that does not exist, so a renamed slot fails here too.
    for (const char *slot :
         {"deleteAccount", "editAccountSettings", "toggleAccount", "onAccountItemClicked"})
        QVERIFY(QMetaObject::invokeMethod(&view, slot));
    QVERIFY(f.boxes.texts.isEmpty());
    QVERIFY(dialogs.isEmpty());
    QVERIFY(browserEvents().isEmpty());
    QCOMPARE(f.manager()->accounts().size(), size_t(2));
    QCOMPARE(f.manager()->currentAccount().token, f.alice.token);
}

void AccountViewTest::sortMenu()
{
    LibraryFixture f;
    QVERIFY(f.start());
    const QImage selected = picture(":/images/account-checked.png", 16);
    const QImage other = picture(":/images/account-else.png", 16);
    struct Case {
        int stored;
        bool time_selected, name_selected;
    };
    // 0 stands for modification time and 1 for library names. 7 is neither, and then no entry may
    // be marked.
    for (const Case &c : {Case{0, true, false}, Case{1, false, true}, Case{7, false, false}}) {
        (*f.applet)->settingsManager()->setRepoSortOrder(c.stored);
        // The value is also written straight to the settings and loaded again, so that the view
        // starts from what is stored, including the 7. The view is built after that, as its first
        // icons show the order at that moment.
        QSettings().setValue("repo_sort_orders", c.stored);
        (*f.applet)->settingsManager()->loadSettings();
        AccountView view;
        QAction *by_time = sortEntry(view, "Modification time");
        QAction *by_name = sortEntry(view, "Library names");
        QVERIFY(!sortEntry(view, "Sort libraries by")->isEnabled());
        QCOMPARE(picture(by_time->icon(), 16), c.time_selected ? selected : other);
        QCOMPARE(picture(by_name->icon(), 16), c.name_selected ? selected : other);

        QSignalSpy updated(&view, &AccountView::sortOrderUpdated);
        by_name->trigger();
        // The spy counts across both clicks, hence 1 here and 2 below. With 1 already stored the
        // signal still comes, although the order stays the same.
        QCOMPARE(updated.size(), 1);
        QCOMPARE((*f.applet)->settingsManager()->repoSortOrder(), 1);
        QCOMPARE(picture(by_name->icon(), 16), selected);
        QCOMPARE(picture(by_time->icon(), 16), other);
        by_time->trigger();
        QCOMPARE(updated.size(), 2);
        QCOMPARE((*f.applet)->settingsManager()->repoSortOrder(), 0);
        QCOMPARE(picture(by_time->icon(), 16), selected);
    }
}

void AccountViewTest::serverLinkAndSettings()
{
    LibraryFixture f;
    QVERIFY(f.start());
    AccountView view;
    // Has to exist before the link is activated, since it catches the address that would otherwise
    // go to the desktop's browser.
    UrlCatcher catcher;
    // Whatever the link says, the server's root opens.
    QMetaObject::invokeMethod(view.findChild<QLabel *>("mServerAddr"), "linkActivated",
                              Q_ARG(QString, "http://elsewhere.example/x"));
    QVERIFY(waitUntil([&] { return !catcher.urls.isEmpty(); }, kAnswerLimitMs));
    const QUrl opened = catcher.urls.first();
    QCOMPARE(opened.host(), f.alice.serverUrl.host());
    // The address may be the root itself or a page that leads on to it, in which case the target
    // is in the "next" parameter. Both count as the server's root.
    QVERIFY2(opened.path() == "/" || QUrlQuery(opened).queryItemValue("next") == "/",
             qPrintable(opened.toString()));

    // The refresh icon and the settings button.
    QSignalSpy refreshed(&view, &AccountView::refresh);
    // The press alone has to do; no release follows.
    QTest::mousePress(view.findChild<QLabel *>("mRefreshLabel"), Qt::LeftButton);
    QCOMPARE(refreshed.size(), 1);
    view.findChild<QPushButton *>("mSettingsPushButton")->click();
    QVERIFY((*f.applet)->settingsDialog()->isVisible());
    (*f.applet)->settingsDialog()->hide();
}

void AccountViewTest::avatarIsRound()
{
    LibraryFixture f;
    QVERIFY(f.startClient());
    AccountView view;
    auto *button = view.findChild<QToolButton *>("mAccountBtn");
    QImage image(button->size(), QImage::Format_ARGB32);
    // Pixels the button does not paint keep alpha 0, which is how the corners are told from the
    // picture.
    image.fill(Qt::transparent);
    // The empty flags leave out the window background, which render() draws by default and which
    // would fill the corners.
    button->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The button is 40 pixels wide and high, so its corners are at 0 and 39.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(20, 20)), 255);
    // The middle is the avatar's own picture, not the button's text.
    QCOMPARE(image.pixel(20, 5), picture(":/images/account.png", 40).pixel(20, 5));
}

QTEST_MAIN(AccountViewTest)
#include "test_account_view.moc"
