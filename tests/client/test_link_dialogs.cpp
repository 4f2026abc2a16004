// The share, upload and internal link dialogs: what each shows in which
// mode, what its buttons put on the clipboard, and the share-link form
// against the test server (links made, the server's refusals in the warning
// box, nothing sent without a logged-in account).
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

const QString kAlice = "alice@example.com";
// Only shown and copied, never opened. It has no query part, so the direct form of it is the same
// text with "?dl=1" at the end.
const QString kLink = "https://links.example.org/d/0a1b2c3d4e/";

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// The named widgets of `dialog` that show when it does, by object name.
QStringList visibleNames(QWidget *dialog, const QStringList &names)
{
    // isVisibleTo() asks whether the widget would show along with the dialog, so the answer does
    // not hang on what the screen does. A name without a widget is left out just like a hidden
    // one. The result keeps the order of names.
    QStringList out;
    for (const QString &name : names) {
        auto *widget = dialog->findChild<QWidget *>(name);
        if (widget && widget->isVisibleTo(dialog))
            out << name;
    }
    return out;
}

// The order counts: visibleNames() returns names in this order and the test compares whole lists,
// so the rows of sharedLinkModes_data() must list theirs the same way.
const QStringList kSharedLinkWidgets = {
    "mPasswordLabel", "mShowPassword", "mPassword",       "mExpireDaysLabel", "mExpireDays",
    "mLinkLabel",     "mLink",         "mDirectDownload", "mCopyBtn",         "mGenerateBtn"};

// A missing child gives a warning and a null pointer. The callers use the pointer unchecked, so
// after a renamed widget that warning is the last useful line before the crash.
template <typename T> T *child(QWidget *dialog, const QString &name)
{
    T *widget = dialog->findChild<T *>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

} // namespace

class LinkDialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sharedLinkModes_data();
    void sharedLinkModes();
    void sharedLinkCopiesWhatItShows();
    void generateLinks_data();
    void generateLinks();
    void generateFailures_data();
    void generateFailures();
    void generateWithoutLogin();
    void enterInTheFormMakesTheLink();
    void internalLink();
    void uploadLink();

private:
    // Keeps the order of the server's log, so last() is the newest request. The counts taken from
    // it hold for one test only because init() resets the server first.
    QList<QJsonObject> requestsOf(const QString &endpoint)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : server_->requests())
            if (v.toObject().value("endpoint").toString() == endpoint)
                out << v.toObject();
        return out;
    }
    // One more round trip, so that anything sent before has reached the
    // server's log (the absence of a request cannot be waited for).
    void settle() { QVERIFY(echoSucceeds(server_->url("/_test/echo/settle"))); }

    // One server for the whole run, made in initTestCase() and deleted in cleanupTestCase(); the
    // tests in between only reset it.
    RestTestServer *server_ = nullptr;
    Account account_;
    QString lib_;
    // Holds the files on disk that become the library's first content; the directory goes away
    // with the test object.
    QTemporaryDir files_;
};

// The account comes first because the token, the library's owner and the commit all name its
// address. If a check fails here, Qt Test runs none of the test functions.
void LinkDialogsTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact({{"email", kAlice}, {"name", "Alice"}}));
    account_ = Account(server_->url("/"), kAlice, server_->newToken(kAlice));
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "Lib"}}))
               .value("repo_id")
               .toString();
    // The blank in "a b.txt" is there for the percent-encoding: generateLinks() passes
    // "%2Fdocs%2Fa%20b.txt" and looks for "/docs/a b.txt". Each file holds its own name as
    // content.
    for (const QString name : {"docs/a b.txt", "docs/c.txt", "e.txt", "f.txt", "g.txt"}) {
        const QString path = files_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The file is closed when it goes out of scope at the end of each round, so the content is
        // on disk before the folder is committed.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    // The request carries the folder's path and not the content, so all files must be written by
    // now. Paths below the folder become paths in the library.
    server_->control("POST", "/repos/" + lib_ + "/commit-folder",
                     compact({{"folder", files_.path()}, {"email", kAlice}}));
}

void LinkDialogsTest::cleanupTestCase()
{
    delete server_;
}

// Qt Test calls this before every test function and every data row. Clearing the clipboard keeps a
// compare from passing on text that an earlier row copied.
void LinkDialogsTest::init()
{
    server_->reset();
    QGuiApplication::clipboard()->clear();
}

// With a link, four of the ten widgets show. Without one, all but "mDirectDownload" do, as there
// is no link yet that could be switched.
void LinkDialogsTest::sharedLinkModes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("a link: shown and copied")
        << kLink << QStringList{"mLinkLabel", "mLink", "mDirectDownload", "mCopyBtn"};
    QTest::newRow("no link: the form")
        << QString()
        << QStringList{"mPasswordLabel", "mShowPassword", "mPassword", "mExpireDaysLabel",
                       "mExpireDays",    "mLinkLabel",    "mLink",     "mCopyBtn",
                       "mGenerateBtn"};
}

void LinkDialogsTest::sharedLinkModes()
{
    QFETCH(QString, link);
    QFETCH(QStringList, visible);
    QWidget parent;
    SharedLinkDialog dialog(link, lib_, "%2Fe.txt", &parent);
    // A parent is passed in, yet the dialog reports none: it is a window of its own, and the
    // parent's end does not delete it.
    QCOMPARE(dialog.parentWidget(), nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Share Link"));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.minimumWidth(), 300);
    QCOMPARE(dialog.maximumWidth(), 400);
    dialog.show();
    QCOMPARE(visibleNames(&dialog, kSharedLinkWidgets), visible);

    auto *edit = child<QLineEdit>(&dialog, "mLink");
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->text(), link);
    // The whole link is selected while the cursor stands at 0, so a link wider than the field
    // shows its beginning. A plain selectAll() would leave the cursor at the end. For the row
    // without a link both texts are empty.
    QCOMPARE(edit->selectedText(), link);
    QCOMPARE(edit->cursorPosition(), 0);

    // The password shows in clear only while asked to.
    auto *password = child<QLineEdit>(&dialog, "mPassword");
    auto *show = child<QCheckBox>(&dialog, "mShowPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // Days are whole numbers.
    auto *days = child<QLineEdit>(&dialog, "mExpireDays");
    // Keys that are no digits are dropped one by one instead of spoiling the entry: of "1x2.5" the
    // "x" and the dot go, which leaves "125".
    QTest::keyClicks(days, "1x2.5");
    QCOMPARE(days->text(), QString("125"));
}

// "Direct Download" switches the link between its two forms, and the copy
// takes the form shown.
void LinkDialogsTest::sharedLinkCopiesWhatItShows()
{
    SharedLinkDialog dialog(kLink, lib_, "%2Fe.txt");
    dialog.show();
    auto *edit = child<QLineEdit>(&dialog, "mLink");
    auto *direct = child<QCheckBox>(&dialog, "mDirectDownload");
    auto *copy = child<QPushButton>(&dialog, "mCopyBtn");

    direct->click();
    QCOMPARE(edit->text(), kLink + "?dl=1");
    copy->click();
    QCOMPARE(clipboard(), kLink + "?dl=1");
    direct->click();
    QCOMPARE(edit->text(), kLink);
    // The clipboard still holds the "?dl=1" form from the first copy, so the compare below passes
    // only if this click copies anew.
    copy->click();
    QCOMPARE(clipboard(), kLink);
}

// "path" is the percent-encoded form the dialog is given, "stored_path" the decoded one the server
// keeps. The second row shares a folder. The test finds its link by the stored path, so the rows
// use different ones.
void LinkDialogsTest::generateLinks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("stored_path");
    QTest::newRow("nothing but the path") << "%2Fdocs%2Fa%20b.txt"
                                          << ""
                                          << ""
                                          << "/docs/a b.txt";
    QTest::newRow("password and three days") << "%2Fdocs"
                                             << "secret-pw"
                                             << "3"
                                             << "/docs";
}

// Each click makes a link of the item with what the form holds; the new
// link replaces the one shown and the form stays.
void LinkDialogsTest::generateLinks()
{
    QFETCH(QString, path);
    QFETCH(QString, password);
    QFETCH(QString, days);
    QFETCH(QString, stored_path);

    // Declared before the dialog and so destroyed after it: the button works with the current
    // account of this applet's account manager.
    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account_);
    SharedLinkDialog dialog(QString(), lib_, path);
    dialog.show();
    child<QLineEdit>(&dialog, "mPassword")->setText(password);
    child<QLineEdit>(&dialog, "mExpireDays")->setText(days);
    auto *edit = child<QLineEdit>(&dialog, "mLink");
    // Taken before the click, so that the expiry the server works out can be measured from a
    // moment known here.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    child<QPushButton>(&dialog, "mGenerateBtn")->click();
    // The answer comes in through the event loop. The field starts out empty, so any text in it
    // means that the link has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!edit->text().isEmpty(), kReplyLimitMs);
    QVERIFY(f.boxes.texts.isEmpty());

    // The link the server made, as the server stored it.
    const QJsonObject links =
        QJsonDocument::fromJson(server_->control("GET", "/share-links")).object();
    QString token;
    // The server lists its links as an object with the token as key, so the token is found by
    // searching the values for the path.
    for (auto it = links.begin(); it != links.end(); ++it)
        if (it.value().toObject().value("path").toString() == stored_path)
            token = it.key();
    QVERIFY(!token.isEmpty());
    const QJsonObject stored = links.value(token).toObject();
    QVERIFY(edit->text().endsWith("/d/" + token + "/"));
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(stored.value("repo_id").toString(), lib_);
    QCOMPARE(stored.value("path").toString(), stored_path);
    // An empty password field must reach the server as no password at all: it is stored as null,
    // not as an empty string.
    QCOMPARE(stored.value("password"),
             password.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(password));
    if (days.isEmpty()) {
        QVERIFY(stored.value("expire_date").isNull());
    } else {
        const QDateTime expiry =
            QDateTime::fromString(stored.value("expire_date").toString(), Qt::ISODate);
        QVERIFY(expiry.isValid());
        // Three days are 259200 seconds, and two minutes either way are allowed for clocks and the
        // round trip, so 259081 to 259319 pass. The bounds are fixed at three days and fit only a
        // row with "3".
        const qint64 secs = before.secsTo(expiry);
        QVERIFY2(secs > 3 * 86400 - 120 && secs < 3 * 86400 + 120,
                 qPrintable(QString::number(secs)));
    }
    const QJsonObject form = requestsOf("share-link-create").last().value("form").toObject();
    // Fields left empty are missing from the request instead of being sent empty.
    QCOMPARE(form.contains("password"), !password.isEmpty());
    QCOMPARE(form.contains("expiration_time"), !days.isEmpty());

    // The form stays for another link; "Direct Download" stays hidden.
    QCOMPARE(visibleNames(&dialog, {"mGenerateBtn", "mPassword", "mDirectDownload"}),
             QStringList({"mGenerateBtn", "mPassword"}));
}

// A fault of 0 means none is set up: there the server itself refuses the password "short", and its
// wording must reach the user. The other rows build the expected text with ApiError, so they
// follow its wording.
void LinkDialogsTest::generateFailures_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("400: the server's own words")
        << "short" << 0 << "Failed to generate share link: Password is too short.";
    QTest::newRow("500: the error's text")
        << "" << 500 << "Failed to generate share link: " + ApiError::fromHttpError(500).toString();
    QTest::newRow("403: the error's text")
        << "" << 403 << "Failed to generate share link: " + ApiError::fromHttpError(403).toString();
}

// A refused link leaves the dialog open and its fields as they were.
void LinkDialogsTest::generateFailures()
{
    QFETCH(QString, password);
    QFETCH(int, fault);
    QFETCH(QString, box);

    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account_);
    // The fault is good for one request, so it hits the click below and nothing after it.
    if (fault)
        server_->fault(
            compact({{"endpoint", "share-link-create"}, {"status", fault}, {"times", 1}}));
    SharedLinkDialog dialog(QString(), lib_, "%2Ff.txt");
    dialog.show();
    child<QLineEdit>(&dialog, "mPassword")->setText(password);
    child<QPushButton>(&dialog, "mGenerateBtn")->click();
    // The box is recorded instead of waiting for a user, so its count tells when the refusal has
    // been handled.
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.texts.size(), 1, kReplyLimitMs);
    QCOMPARE(f.boxes.texts.first(), box);
    QCOMPARE(f.boxes.icons.first(), QMessageBox::Warning);
    QCOMPARE(f.boxes.titles.first(), QString("Amberstrand"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLineEdit>(&dialog, "mLink")->text(), QString());
    QCOMPARE(child<QLineEdit>(&dialog, "mPassword")->text(), password);
}

// Without a logged-in account "Generate link" sends and shows nothing.
void LinkDialogsTest::generateWithoutLogin()
{
    AccountHome f;
    // Works on a copy, since account_ is shared by the other tests. An account with an empty token
    // counts as logged out.
    Account logged_out = account_;
    logged_out.token.clear();
    f.applet->accountManager()->setCurrentAccount(logged_out);
    SharedLinkDialog dialog(QString(), lib_, "%2Fg.txt");
    dialog.show();
    child<QPushButton>(&dialog, "mGenerateBtn")->click();
    settle();
    QCOMPARE(requestsOf("share-link-create").size(), 0);
    QVERIFY(f.boxes.texts.isEmpty());
}

// Enter in either field of the form makes a link; it never copies the
// empty link over what the clipboard holds.
void LinkDialogsTest::enterInTheFormMakesTheLink()
{
    AccountHome f;
    f.applet->accountManager()->setCurrentAccount(account_);
    // A known text that no dialog produces: if Return triggered the copy button, the empty link
    // would replace it.
    QGuiApplication::clipboard()->setText("the user's own");
    const QList<QPair<QString, QString>> fields = {{"mPassword", "%2Fdocs%2Fc.txt"},
                                                   {"mExpireDays", "%2Fg.txt"}};
    // Each field gets a new dialog, because the wait below relies on a link field that starts
    // empty.
    for (const auto &[field, path] : fields) {
        SharedLinkDialog dialog(QString(), lib_, path);
        dialog.show();
        auto *edit = child<QLineEdit>(&dialog, field);
        // The password has to be one the server takes; generateFailures() shows that "short" is
        // refused.
        edit->setText(field == "mPassword" ? "secret-pw" : "2");
        // A QDialog answers Return by clicking its default button, so which button has that role
        // decides what happens here.
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!child<QLineEdit>(&dialog, "mLink")->text().isEmpty(),
                                 kReplyLimitMs);
        QCOMPARE(clipboard(), QString("the user's own"));
    }
    // One request for each of the two key presses: Return must not send the form twice.
    QCOMPARE(requestsOf("share-link-create").size(), 2);
    QVERIFY(f.boxes.texts.isEmpty());
}

// The two links cannot be edited, and the buttons copy the links given.
void LinkDialogsTest::internalLink()
{
    // Both links hold a bare blank, and the dialog has to show and copy them exactly as given,
    // without encoding them.
    const QString web = "https://cloud.example.org/smart-link/5f2e/a b.txt";
    const QString local = "amberstrand://openfile?repo_id=" + lib_ + "&path=/a b.txt";
    QWidget parent;
    NimbrelLinkDialog dialog(web, local, &parent);
    QCOMPARE(dialog.parentWidget(), nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Amberstrand Internal Link"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog.minimumWidth(), 450);
    dialog.show();
    QCOMPARE(child<QLabel>(&dialog, "mWebLinkLabel")->text(),
             QString("Amberstrand Internal Link:"));
    QCOMPARE(child<QLabel>(&dialog, "mProtocolLinkLabel")->text(),
             QString("Amberstrand Desktop Access Link:"));
    // The focus starts on the OK button and not in one of the link fields.
    QCOMPARE(dialog.focusWidget(), child<QPushButton>(&dialog, "mOkBtn"));

    const QList<QPair<QString, QString>> rows = {{"mWebLink", web}, {"mProtocolLink", local}};
    for (const auto &[name, link] : rows) {
        auto *edit = child<QLineEdit>(&dialog, name);
        // A copy button is named after its field, as "mWebLinkCopyBtn" is for "mWebLink".
        auto *copy = child<QPushButton>(&dialog, name + "CopyBtn");
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->text(), link);
        QCOMPARE(copy->toolTip(), QString("Copy to clipboard"));
        QTest::keyClicks(edit, "typed");
        QCOMPARE(edit->text(), link);
        // Read-only stops the typing above but not setText(). With the field changed this way, the
        // copy still yields the link the dialog was built with, unlike the share dialog, which
        // copies what its field shows.
        edit->setText("changed");
        copy->click();
        QCOMPARE(clipboard(), link);
    }
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    child<QPushButton>(&dialog, "mOkBtn")->click();
    QCOMPARE(accepted.size(), 1);
}

// The dialog has a single link that is ready from the start, so nothing here needs the server: the
// copy and the OK button act at once.
void LinkDialogsTest::uploadLink()
{
    const QString link = "https://cloud.example.org/u/d/77aa/";
    UploadLinkDialog dialog(link);
    QCOMPARE(dialog.windowTitle(), QString("Upload Link"));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog.minimumWidth(), 300);
    QCOMPARE(dialog.maximumWidth(), 400);
    dialog.show();
    QCOMPARE(child<QLabel>(&dialog, "mLinkLabel")->text(), QString("Upload link:"));
    auto *edit = child<QLineEdit>(&dialog, "mLink");
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->selectedText(), link);
    child<QPushButton>(&dialog, "mCopyBtn")->click();
    QCOMPARE(clipboard(), link);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    child<QPushButton>(&dialog, "mOkBtn")->click();
    QCOMPARE(accepted.size(), 1);
}

QTEST_MAIN(LinkDialogsTest)
#include "test_link_dialogs.moc"
