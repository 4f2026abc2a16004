// The account settings dialog against the real daemon and the test server:
// what it accepts as a server address, what a change writes to the account
// store and to the daemon's library, and a daemon that does not answer.
#include "library-test-support.h"

#include "dialogs/account-settings-dialog.h"

#include "bramix.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <csignal>
#include <functional>

namespace
{

const QString kLibrary = "5f6e7d8c-1111-4222-8333-944455556666";

// Types `address` and clicks OK; whether the dialog closed accepted.
bool submit(AccountSettingsDialog &dialog, const QString &address)
{
    dialog.findChild<QLineEdit *>("mServerAddr")->setText(address);
    dialog.findChild<QPushButton *>("mOkBtn")->click();
    return dialog.result() == QDialog::Accepted;
}

QString storedUrl(LibraryFixture &f)
{
    return query(f.accountsDb(), "SELECT url FROM Accounts WHERE username = '" + kAlice + "'")
        .join(',');
}

// Alice's token in her row (NULL read as none) and in the account
// manager's entry, "gone" when she has neither.
QStringList storedToken(LibraryFixture &f)
{
    QStringList tokens =
        query(f.accountsDb(), "SELECT token FROM Accounts WHERE username = '" + kAlice + "'")
            .replaceInStrings(QRegularExpression("^NULL$"), QString());
    tokens << "gone";
    for (const Account &account : f.manager()->accounts()) {
        if (account.username == kAlice)
            tokens.last() = account.token;
    }
    return tokens;
}

// The library's server as the daemon records it, which is without the
// trailing "/".
QString libraryServer(LibraryFixture &f)
{
    QString url;
    f.rpc()->getRepoProperty(kLibrary, "server-url", &url);
    return url + "/";
}

} // namespace

class AccountSettingsDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addresses();
    void unansweredDaemonPutsTheOldAddressBack();
    void changesOnlyTheAddressOfTheAccountAsItIsNow();
};

void AccountSettingsDialogTest::addresses()
{
    LibraryFixture f;
    QVERIFY(f.start({f.planted(kLibrary, "docs", kAlice)}));
    const QString old_url = f.alice.serverUrl.toString();
    const QString port = QString::number(f.server.port);
    const QString moved = "http://localhost:" + port + "/";
    const QString ok = "Successfully updated current account information";

    struct Case {
        QString typed;
        bool accepted;
        QString box;
        QString stored; // the account's row and the library's server after it
        QString library;
    };
    // Each case starts from the account as the previous one left it; the
    // dialog is opened anew with the stored account.
    const QList<Case> cases = {
        {"   ", false, "Please enter the server address", old_url, old_url},
        {"HTTP://localhost:" + port + "/", false,
         "HTTP://localhost:" + port + "/ is not a valid server address", old_url, old_url},
        {"localhost:" + port, false, "localhost:" + port + " is not a valid server address",
         old_url, old_url},
        {"http://exa mple.com/", false, "http://exa mple.com/ is not a valid server address",
         old_url, old_url},
        // Unchanged: only the success box, nothing written.
        {old_url, true, ok, old_url, old_url},
        // Blanks around the address are dropped.
        {"  " + moved + "\t", true, ok, moved, moved},
        // Only a trailing "/" less still counts as a change.
        {moved.chopped(1), true, ok, moved.chopped(1), moved},
    };
    for (const Case &c : cases) {
        const Account current = f.manager()->currentAccount();
        SignalLog log(f.manager());
        f.boxes.texts.clear();
        AccountSettingsDialog dialog(current);
        QCOMPARE(dialog.findChild<QLineEdit *>("mUsername")->text(), kAlice);
        QVERIFY(!dialog.findChild<QLineEdit *>("mUsername")->isEnabled());
        QCOMPARE(submit(dialog, c.typed), c.accepted);
        QCOMPARE(f.boxes.texts, QStringList{c.box});
        QCOMPARE(storedUrl(f), c.stored);
        QCOMPARE(f.manager()->currentAccount().serverUrl.toString(), c.stored);
        QCOMPARE(f.manager()->currentAccount().token, f.alice.token);
        QCOMPARE(libraryServer(f), c.library);
        if (c.stored == current.serverUrl.toString())
            QVERIFY(log.names.isEmpty());
    }
}

void AccountSettingsDialogTest::unansweredDaemonPutsTheOldAddressBack()
{
    LibraryFixture f;
    QVERIFY(f.start({f.planted(kLibrary, "docs", kAlice)}));
    const QString old_url = f.alice.serverUrl.toString();
    const std::vector<int> daemons = daemonsOf(f.cfg()->nimbrelDir());
    QCOMPARE(daemons.size(), size_t(1));

    AccountSettingsDialog dialog(f.alice);
    // The server rejects the token while the dialog is open: the address
    // goes back, the dead token does not.
    f.manager()->invalidateCurrentLogin();
    f.boxes.texts.clear();
    bramix_client_set_call_timeout(300);
    ::kill(daemons[0], SIGSTOP);
    const bool accepted =
        submit(dialog, "http://localhost:" + QString::number(f.server.port) + "/");
    ::kill(daemons[0], SIGCONT);
    bramix_client_set_call_timeout(0);

    QVERIFY(!accepted);
    QCOMPARE(f.boxes.texts.size(), 1);
    QVERIFY2(f.boxes.texts[0].startsWith("Failed to save the changes: "),
             qPrintable(f.boxes.texts[0]));
    // The account is back on the address of its libraries. (The stopped
    // daemon may still carry out the call once it runs again, so the
    // library is not looked at.)
    QCOMPARE(storedUrl(f), old_url);
    QCOMPARE(f.manager()->currentAccount().serverUrl.toString(), old_url);
    QCOMPARE(storedToken(f), QStringList({"", ""}));
}

// What happens to the account while the dialog is open stays: OK changes
// the address of the account as the account manager holds it then, and
// nothing else.
void AccountSettingsDialogTest::changesOnlyTheAddressOfTheAccountAsItIsNow()
{
    struct Case {
        const char *name;
        // Changes Alice's account while the dialog is open; the token she
        // is to keep, or "gone".
        std::function<QString(LibraryFixture &)> meanwhile;
    };
    const QList<Case> cases = {
        {"a 401 clears the token",
         [](LibraryFixture &f) {
             f.manager()->invalidateCurrentLogin();
             return QString();
         }},
        {"a re-login renews the token",
         [](LibraryFixture &f) {
             const QString renewed = f.server.newToken(kAlice);
             f.manager()->setCurrentAccount(Account(f.alice.serverUrl, kAlice, renewed));
             return renewed;
         }},
        // Nothing to change: no row comes back, the libraries stay.
        {"the account is removed",
         [](LibraryFixture &f) {
             f.manager()->removeAccount(f.alice);
             return QString("gone");
         }},
    };
    for (const Case &c : cases) {
        LibraryFixture f;
        QVERIFY(f.start({f.planted(kLibrary, "docs", kAlice)}));
        const QString old_url = f.alice.serverUrl.toString();
        const QString moved = "http://localhost:" + QString::number(f.server.port) + "/";

        AccountSettingsDialog dialog(f.manager()->currentAccount());
        const QString kept = c.meanwhile(f);
        f.boxes.texts.clear();
        const bool accepted = submit(dialog, moved);

        QCOMPARE(storedToken(f), kept == "gone" ? QStringList{"gone"} : QStringList({kept, kept}));
        if (kept == "gone") {
            QVERIFY2(!accepted, c.name);
            QCOMPARE(f.boxes.texts, QStringList{"Failed to save account information"});
            QCOMPARE(libraryServer(f), old_url);
            continue;
        }
        QVERIFY2(accepted, c.name);
        QCOMPARE(f.boxes.texts, QStringList{"Successfully updated current account information"});
        QCOMPARE(storedUrl(f), moved);
        QCOMPARE(libraryServer(f), moved);
    }
}

QTEST_MAIN(AccountSettingsDialogTest)
#include "test_account_settings_dialog.moc"
