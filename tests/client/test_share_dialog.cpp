// Sharing a folder with users and groups: the share dialog and its user-name
// completer against the test server (shares and groups set up through the
// server, boxes answered by the test hook, the completer's pause and cache
// clock driven here), and the share table on its own.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "avatar-service.h"
#include "server-api/share-requests.h"
#include "views/private-share-dialog.h"
#include "views/shared-items-table.h"
#include "views/user-name-completer.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace
{

const QString kAlice = "alice@example.com";
const QString kBob = "bob@example.com";
const QString kCarol = "carol@example.com";
const int kLimitMs = 60000;

NimbrelUser user(const QString &email, const QString &name = QString())
{
    NimbrelUser u;
    u.email = email;
    u.name = name;
    return u;
}

NimbrelGroup group(int id, const QString &name, const QString &owner = QString())
{
    NimbrelGroup g;
    g.id = id;
    g.name = name;
    g.owner = owner;
    return g;
}

// "name:r" or "name:rw" per row of the model.
QStringList rows(const QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString() + ":" +
                   (model->index(row, 1).data(Qt::EditRole).toInt() ? "r" : "rw");
    return out;
}

// A share to be in place before the dialog opens: a user e-mail or a group
// name, and its permission.
struct Existing {
    QString who;
    SharePermission permission;
};

} // namespace

Q_DECLARE_METATYPE(QList<Existing>)

class ShareDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loading_data();
    void loading();
    void addValidation_data();
    void addValidation();
    void sameNamedGroupsCheckTheGroupShared();
    void addIsShownAtOnceAndRolledBack();
    void changeAndRemove_data();
    void changeAndRemove();
    void refusedEditOutlivesTheEarlierReply_data() { changeAndRemove_data(); }
    void refusedEditOutlivesTheEarlierReply();
    void parentGoesUnderARefusalsBox_data();
    void parentGoesUnderARefusalsBox();
    void tableModel();
    void completerSearches();
    void completerKeys();

private:
    // A new folder path of the library for one case.
    QString freshPath() { return QString("/f%1").arg(++paths_); }
    void share(const QString &path, const Existing &existing);
    // The dialog once its shares have loaded; null when loading failed.
    std::unique_ptr<PrivateShareDialog> openLoaded(const QString &path, bool to_group);
    // A fresh folder shared with `who` read-write and `other` read-only,
    // its dialog loaded and shown; null when loading failed.
    std::unique_ptr<PrivateShareDialog> openTwoShares(bool to_group, const QString &who,
                                                      const QString &other, QString *path);
    // Types `pattern` into the dialog's user input, lets the completer
    // search and chooses `email` from its list with Return.
    void chooseUser(PrivateShareDialog *dialog, const QString &pattern, const QString &email);
    QList<QJsonObject> requestsOf(const QString &endpoint);
    QString sharesPath() const { return "/api2/repos/" + lib_ + "/dir/shared_items/"; }
    int searches();

    RestTestServer *server_ = nullptr;
    Account account_;
    QString lib_;
    QHash<QString, int> groups_;
    int dup_a_ = 0;
    int dup_b_ = 0;
    int paths_ = 0;
};

void ShareDialogTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact({{"email", kAlice}, {"name", "Alice"}}));
    server_->control("POST", "/accounts", compact({{"email", kBob}, {"name", "Bob"}}));
    server_->control(
        "POST", "/accounts",
        compact({{"email", kCarol}, {"name", "Carol"}, {"contact_email", "c@home.org"}}));
    for (int i = 0; i < 10; ++i)
        server_->control("POST", "/accounts",
                         compact({{"email", QString("member%1@example.com").arg(i)},
                                  {"name", QString("Member %1").arg(i)}}));
    const QString token = server_->newToken(kAlice);
    account_ = Account(server_->url("/"), kAlice, token);
    lib_ = server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", "Lib"}}))
               .value("repo_id")
               .toString();
    for (const char *name : {"Team", "Ops"})
        groups_[name] =
            server_
                ->controlObject("POST", "/groups", compact({{"name", name}, {"creator", kAlice}}))
                .value("id")
                .toInt();
    dup_a_ =
        server_->controlObject("POST", "/groups", compact({{"name", "dup"}, {"creator", kAlice}}))
            .value("id")
            .toInt();
    dup_b_ =
        server_->controlObject("POST", "/groups", compact({{"name", "dup"}, {"creator", kAlice}}))
            .value("id")
            .toInt();
    // Groups of another user, which the account does not list.
    for (const char *name : {"Outside", "Later"})
        groups_[name] =
            server_->controlObject("POST", "/groups", compact({{"name", name}, {"creator", kBob}}))
                .value("id")
                .toInt();
}

void ShareDialogTest::cleanupTestCase()
{
    delete server_;
}

void ShareDialogTest::init()
{
    server_->reset();
}

void ShareDialogTest::share(const QString &path, const Existing &existing)
{
    const bool is_group = !existing.who.contains('@');
    const int gid = existing.who == "dup-a"   ? dup_a_
                    : existing.who == "dup-b" ? dup_b_
                                              : groups_.value(existing.who);
    auto *request = new PrivateShareRequest(
        account_, lib_, path, user(existing.who), gid, existing.permission,
        is_group ? GROUP_SHARE : USER_SHARE, PrivateShareRequest::ADD_SHARE);
    QVERIFY(runRequest(request).ok);
    request->deleteLater();
}

QList<QJsonObject> ShareDialogTest::requestsOf(const QString &endpoint)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : server_->requests())
        if (endpoint.isEmpty() || v.toObject().value("endpoint").toString() == endpoint)
            out << v.toObject();
    return out;
}

int ShareDialogTest::searches()
{
    return server_->counters().value("endpoints").toObject().value("search-user").toInt();
}

std::unique_ptr<PrivateShareDialog> ShareDialogTest::openLoaded(const QString &path, bool to_group)
{
    auto dialog = std::make_unique<PrivateShareDialog>(account_, lib_, "Lib", path, to_group);
    bool rejected = false;
    connect(dialog.get(), &QDialog::rejected, [&rejected] { rejected = true; });
    if (!waitUntil([&] { return dialog->mCancelBtn->isEnabled() || rejected; }, kLimitMs) ||
        rejected)
        return nullptr;
    return dialog;
}

std::unique_ptr<PrivateShareDialog> ShareDialogTest::openTwoShares(bool to_group,
                                                                   const QString &who,
                                                                   const QString &other,
                                                                   QString *path)
{
    *path = freshPath();
    share(*path, {who, READ_WRITE});
    share(*path, {other, READ_ONLY});
    std::unique_ptr<PrivateShareDialog> dialog = openLoaded(*path, to_group);
    if (dialog)
        dialog->show();
    return dialog;
}

void ShareDialogTest::chooseUser(PrivateShareDialog *dialog, const QString &pattern,
                                 const QString &email)
{
    auto *input = dialog->findChild<QLineEdit *>("mUsernameInputBar");
    auto *completer = input->findChild<NimbrelUserNameCompleter *>();
    input->setText(pattern);
    QMetaObject::invokeMethod(completer, "autoSuggest");
    QTreeWidget *popup = completer->popup();
    QVERIFY(waitUntil([&] { return popup->isVisible(); }, kLimitMs));
    for (int i = 0; i < popup->topLevelItemCount(); ++i) {
        if (popup->topLevelItem(i)->data(1, Qt::UserRole).value<NimbrelUser>().email == email)
            popup->setCurrentItem(popup->topLevelItem(i));
    }
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(completer->currentSelectedUser().email, email);
}

// Loading: the inputs wait for the shares, group mode asks for the groups
// first, and a failure of either load closes the dialog with its text.
void ShareDialogTest::loading_data()
{
    QTest::addColumn<bool>("to_group");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("box");

    QTest::newRow("user mode, a folder") << false << "/docs/plans"
                                         << ""
                                         << "Share plans" << QStringList{"shared-items"} << "";
    QTest::newRow("group mode, the library")
        << true << "/"
        << ""
        << "Share Lib" << QStringList{"groups", "shared-items"} << "";
    QTest::newRow("shares fail") << false << "/docs"
                                 << "shared-items"
                                 << "Share docs" << QStringList{"shared-items"}
                                 << "Failed to get share information of the folder";
    QTest::newRow("groups fail") << true << "/docs"
                                 << "groups"
                                 << "Share docs" << QStringList{"groups"}
                                 << "Failed to get your groups and contacts information";
}

void ShareDialogTest::loading()
{
    QFETCH(bool, to_group);
    QFETCH(QString, path);
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QStringList, asked);
    QFETCH(QString, box);

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    if (!fault.isEmpty())
        server_->fault(compact({{"endpoint", fault}, {"status", 500}, {"times", 1}}));

    PrivateShareDialog dialog(account_, lib_, "Lib", path, to_group);
    QCOMPARE(dialog.windowTitle(), title);
    QWidget *input = to_group ? static_cast<QWidget *>(dialog.mInputStack->widget(1))
                              : dialog.findChild<QLineEdit *>("mUsernameInputBar");
    QCOMPARE(dialog.mInputStack->currentWidget(), input);
    const QList<QWidget *> five = {dialog.mInputStack->widget(0), dialog.mInputStack->widget(1),
                                   dialog.mOkBtn, dialog.mCancelBtn, dialog.mPermission};
    for (QWidget *w : five)
        QVERIFY(!w->isEnabled());

    QVERIFY(waitUntil([&] { return dialog.mCancelBtn->isEnabled() || !boxes.texts.isEmpty(); },
                      kLimitMs));
    QStringList endpoints;
    for (const QJsonObject &r : requestsOf(""))
        endpoints << r.value("endpoint").toString();
    QCOMPARE(endpoints, asked);
    if (!box.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList{box});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.mCancelBtn->isEnabled());
        return;
    }
    QVERIFY(boxes.texts.isEmpty());
    for (QWidget *w : five)
        QVERIFY(w->isEnabled());
    if (to_group) {
        auto *combo = static_cast<QComboBox *>(input);
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        QCOMPARE(names, QStringList({"Team", "Ops", "dup", "dup"}));
        QCOMPARE(combo->currentText(), QString());
    }
}

// "Share" with every kind of input: the box it shows, or the add it sends
// as the server decoded it.
void ShareDialogTest::addValidation_data()
{
    QTest::addColumn<bool>("to_group");
    QTest::addColumn<QList<Existing>>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("permission_index");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("sent");

    const QList<Existing> none;
    const QString user_put = "PUT %4 ?p=%1 form:permission=%2&share_type=user&username=" + kBob;
    const QString group_put = "PUT %4 ?p=%1 form:group_id=%3&permission=%2&share_type=group";

    QTest::newRow("user, empty") << false << none << "  "
                                 << "" << 0 << "Please enter the username"
                                 << "";
    QTest::newRow("group, empty") << true << none << " "
                                  << "" << 0 << "Please enter the group name"
                                  << "";
    QTest::newRow("user, none chosen") << false << none << "bob"
                                       << "" << 0 << "Please enter the username"
                                       << "";
    QTest::newRow("group, other letter case") << true << none << "team"
                                              << "" << 0 << "No such group \"team\""
                                              << "";
    QTest::newRow("user, same permission") << false << QList<Existing>{{kBob, READ_ONLY}} << "bo"
                                           << kBob << 1 << "Already shared to user Bob"
                                           << "";
    QTest::newRow("group, same permission")
        << true << QList<Existing>{{"Team", READ_WRITE}} << " Team "
        << "" << 0 << "Already shared to group Team"
        << "";
    QTest::newRow("user, other permission")
        << false << QList<Existing>{{kBob, READ_ONLY}} << "bo" << kBob << 0 << "" << user_put;
    QTest::newRow("group, other permission")
        << true << QList<Existing>{{"Team", READ_WRITE}} << "Team"
        << "" << 1 << "" << group_put;
    QTest::newRow("user, new") << false << none << "bo" << kBob << 1 << "" << user_put;
}

void ShareDialogTest::addValidation()
{
    QFETCH(bool, to_group);
    QFETCH(QList<Existing>, existing);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(int, permission_index);
    QFETCH(QString, box);
    QFETCH(QString, sent);

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    const QString path = freshPath();
    for (const Existing &e : existing)
        share(path, e);
    std::unique_ptr<PrivateShareDialog> dialog = openLoaded(path, to_group);
    QVERIFY(dialog);
    // Right after loading "Share" is enabled whatever the input holds.
    QVERIFY(dialog->mOkBtn->isEnabled());
    const QStringList before = rows(dialog->findChild<SharedItemsTableModel *>());

    if (!chosen.isEmpty()) {
        chooseUser(dialog.get(), typed, chosen);
        QVERIFY(dialog->mOkBtn->isEnabled());
    } else if (to_group) {
        static_cast<QComboBox *>(dialog->mInputStack->widget(1))->setEditText(typed);
        QCOMPARE(dialog->mOkBtn->isEnabled(), !typed.trimmed().isEmpty());
    } else {
        dialog->findChild<QLineEdit *>("mUsernameInputBar")->setText(typed);
        // Typing in user mode waits for a user chosen from the list.
        QVERIFY(!dialog->mOkBtn->isEnabled());
    }
    dialog->mPermission->setCurrentIndex(permission_index);
    server_->control("DELETE", "/requests");
    QMetaObject::invokeMethod(dialog.get(), "onOkBtnClicked");

    if (!box.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList{box});
        QCOMPARE(rows(dialog->findChild<SharedItemsTableModel *>()), before);
        QVERIFY(!dialog->inProgress());
        QVERIFY(requestsOf("shared-items").isEmpty());
        return;
    }
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QVERIFY(boxes.texts.isEmpty());
    const QList<QJsonObject> puts = requestsOf("shared-items");
    QCOMPARE(puts.size(), 1);
    QCOMPARE(receivedLine(puts.first()), QString(sent)
                                             .replace("%1", path)
                                             .replace("%2", permission_index ? "r" : "rw")
                                             .replace("%3", QString::number(groups_["Team"]))
                                             .replace("%4", sharesPath()));
    // The folder's shares on the server now hold the new permission.
    const QJsonObject shares = server_->controlObject("GET", "/folder-shares")
                                   .value(lib_.toLower())
                                   .toObject()
                                   .value(path)
                                   .toObject();
    const QString who = to_group ? QString::number(groups_["Team"]) : kBob;
    QCOMPARE(shares.value(to_group ? "group" : "user").toObject().value(who).toString(),
             QString(permission_index ? "r" : "rw"));
    QVERIFY(dialog->mStatusText->text().isEmpty());
}

// With two groups of one name, the group checked for an existing share is
// the group the share is sent to: never an add for a group that already
// has that permission.
void ShareDialogTest::sameNamedGroupsCheckTheGroupShared()
{
    for (const QString &shared : QStringList{"dup-a", "dup-b"}) {
        TestHome home;
        BoxAnswers boxes;
        TestApplet applet(&boxes);
        const QString path = freshPath();
        share(path, {shared, READ_WRITE});
        std::unique_ptr<PrivateShareDialog> dialog = openLoaded(path, true);
        QVERIFY(dialog);
        static_cast<QComboBox *>(dialog->mInputStack->widget(1))->setEditText("dup");
        server_->control("DELETE", "/requests");
        QMetaObject::invokeMethod(dialog.get(), "onOkBtnClicked");
        QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
        const QString shared_id = QString::number(shared == "dup-a" ? dup_a_ : dup_b_);
        for (const QJsonObject &r : requestsOf("shared-items"))
            QVERIFY2(r.value("form").toObject().value("group_id").toString() != shared_id,
                     qPrintable(shared));
        if (boxes.texts.isEmpty())
            QCOMPARE(requestsOf("shared-items").size(), 1);
        else
            QCOMPARE(boxes.texts, QStringList{"Already shared to group dup"});
    }
}

// An add is in the table before the server answers; a second "Share" then
// only warns; a refused add is gone again when its box opens.
void ShareDialogTest::addIsShownAtOnceAndRolledBack()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    const QString path = freshPath();
    share(path, {kCarol, READ_ONLY});
    std::unique_ptr<PrivateShareDialog> dialog = openLoaded(path, false);
    QVERIFY(dialog);
    auto *model = dialog->findChild<SharedItemsTableModel *>();
    QCOMPARE(rows(model), QStringList{"Carol:r"});
    chooseUser(dialog.get(), "bob", kBob);

    server_->control("DELETE", "/requests");
    server_->fault(compact({{"endpoint", "shared-items"}, {"delay", 600}, {"times", 1}}));
    QMetaObject::invokeMethod(dialog.get(), "onOkBtnClicked");
    QCOMPARE(rows(model), QStringList({"Carol:r", "Bob:rw"}));
    QVERIFY(dialog->inProgress());
    // Bob with the other permission passes the check, then waits.
    dialog->mPermission->setCurrentIndex(1);
    QMetaObject::invokeMethod(dialog.get(), "onOkBtnClicked");
    QCOMPARE(boxes.texts, QStringList{"The previous operation is still in progres"});
    QCOMPARE(rows(model), QStringList({"Carol:r", "Bob:rw"}));
    server_->control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(rows(model), QStringList({"Carol:r", "Bob:rw"}));
    QCOMPARE(requestsOf("shared-items").size(), 1);

    // A refused add: the answerer sees the table as it was.
    QStringList seen;
    setModalAnswerer([&](QDialog *box) {
        seen << static_cast<QMessageBox *>(box)->text() << rows(model).join(",");
    });
    chooseUser(dialog.get(), "mem", "member3@example.com");
    dialog->mPermission->setCurrentIndex(1);
    server_->fault(compact({{"endpoint", "shared-items"}, {"status", 500}, {"times", 1}}));
    QMetaObject::invokeMethod(dialog.get(), "onOkBtnClicked");
    QCOMPARE(rows(model), QStringList({"Carol:r", "Bob:rw", "Member 3:r"}));
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(seen, QStringList({"Share Operation Failed: Server Error", "Carol:r,Bob:rw"}));
    QCOMPARE(rows(model), QStringList({"Carol:r", "Bob:rw"}));
}

// Changes and removals through the table's editor, in both modes: what
// each sends, the status texts, a refused change shown until its box
// closes, and edits refused while a removal is outstanding.
void ShareDialogTest::changeAndRemove_data()
{
    QTest::addColumn<bool>("to_group");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("other");

    QTest::newRow("user") << false << kBob << kCarol;
    QTest::newRow("group") << true << "Team"
                           << "Ops";
    // A confirmed change of a group missing from the account's groups keeps
    // the table's own record of it.
    QTest::newRow("group not among the account's") << true << "Outside"
                                                   << "Later";
}

void ShareDialogTest::changeAndRemove()
{
    QFETCH(bool, to_group);
    QFETCH(QString, who);
    QFETCH(QString, other);

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QString path;
    std::unique_ptr<PrivateShareDialog> dialog = openTwoShares(to_group, who, other, &path);
    QVERIFY(dialog);
    auto *model = dialog->findChild<SharedItemsTableModel *>();
    auto *table = dialog->findChild<SharedItemsTableView *>();
    const QString name = to_group ? who : "Bob";
    const QString other_name = to_group ? other : "Carol";
    QCOMPARE(rows(model), QStringList({name + ":rw", other_name + ":r"}));
    QCOMPARE(table->currentIndex(), model->index(0, 0));
    int signals_seen = 0;
    connect(model, qOverload<int, SharePermission>(&SharedItemsTableModel::updateShareItem),
            [&] { ++signals_seen; });
    connect(
        model,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::updateShareItem),
        [&] { ++signals_seen; });
    connect(model, qOverload<int, SharePermission>(&SharedItemsTableModel::removeShareItem),
            [&] { ++signals_seen; });
    connect(
        model,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::removeShareItem),
        [&] { ++signals_seen; });

    // Opens the permission editor of `row`, makes one choice in it and
    // leaves it as focus leaving it does: its value is handed over once more
    // and it closes.
    auto choose = [&](int row, int choice, bool commit_on_leave = true) {
        const QModelIndex cell = model->index(row, 1);
        table->edit(cell);
        auto *editor = qobject_cast<QComboBox *>(table->indexWidget(cell));
        QVERIFY(editor);
        editor->setCurrentIndex(choice);
        if (table->indexWidget(cell) == editor) {
            QAbstractItemDelegate *delegate = table->itemDelegate();
            if (commit_on_leave)
                Q_EMIT delegate->commitData(editor);
            Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    };
    const QString target =
        to_group ? "group_id=" + QString::number(groups_[who]) + "&p=" + path + "&share_type=group"
                 : "p=" + path + "&share_type=user&username=" + kBob;

    server_->control("DELETE", "/requests");
    choose(0, 1);
    QCOMPARE(signals_seen, 1);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(rows(model), QStringList({name + ":r", other_name + ":r"}));
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(dialog->mStatusText->text(), QString("Updated successfully"));
    QCOMPARE(table->currentIndex(), model->index(0, 0));
    QCOMPARE(requestsOf("shared-items").size(), 1);
    QCOMPARE(receivedLine(requestsOf("shared-items").first()),
             "POST " + sharesPath() + " ?" + target + " form:permission=r");

    // The same permission again sends nothing.
    choose(0, 1);
    QCOMPARE(signals_seen, 1);

    // A refused change: the box still sees it, the old permission comes
    // back once the box is closed.
    QStringList seen;
    setModalAnswerer([&](QDialog *box) {
        seen << static_cast<QMessageBox *>(box)->text() << rows(model).join(",");
    });
    server_->fault(compact({{"endpoint", "shared-items"}, {"status", 500}, {"times", 1}}));
    choose(0, 0);
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(seen, QStringList({"Share Operation Failed: Server Error",
                                name + ":rw," + other_name + ":r"}));
    QCOMPARE(rows(model), QStringList({name + ":r", other_name + ":r"}));

    // A removal takes the row at once; while it is outstanding an edit is
    // refused without a signal, and an editor left unchanged asks nothing.
    seen.clear();
    server_->control("DELETE", "/requests");
    server_->fault(compact({{"endpoint", "shared-items"}, {"delay", 600}, {"times", 1}}));
    choose(0, 3);
    QCOMPARE(signals_seen, 3);
    QCOMPARE(rows(model), QStringList{other_name + ":r"});
    QVERIFY(dialog->inProgress());
    choose(0, 1);
    QVERIFY(seen.isEmpty());
    choose(0, 0, false);
    QVERIFY(waitUntil([&] { return !seen.isEmpty(); }, kLimitMs));
    QCOMPARE(seen, QStringList({"The previous operation is still in progres", other_name + ":r"}));
    QCOMPARE(signals_seen, 3);
    server_->control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(dialog->mStatusText->text(), QString("Removed successfully"));
    QCOMPARE(receivedLine(requestsOf("shared-items").first()),
             "DELETE " + sharesPath() + " ?" + target);
    QCOMPARE(rows(model), QStringList{other_name + ":r"});
    // Clicking a row clears the status.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model->index(0, 0)).center());
    QVERIFY(dialog->mStatusText->text().isEmpty());
}

// A second change while the first is outstanding is refused; the first
// reply arrives while the refusal's box is open and resets the table. The
// box comes once, after the refused editor has closed, so the reset frees
// no editor still in use, and the table shows what the server holds.
void ShareDialogTest::refusedEditOutlivesTheEarlierReply()
{
    QFETCH(bool, to_group);
    QFETCH(QString, who);
    QFETCH(QString, other);

    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QString path;
    std::unique_ptr<PrivateShareDialog> dialog = openTwoShares(to_group, who, other, &path);
    QVERIFY(dialog);
    auto *model = dialog->findChild<SharedItemsTableModel *>();
    auto *table = dialog->findChild<SharedItemsTableView *>();
    const QString name = to_group ? who : "Bob";
    const QString other_name = to_group ? other : "Carol";
    auto openEditor = [&](int row) {
        const QModelIndex cell = model->index(row, 1);
        table->setCurrentIndex(cell);
        table->edit(cell);
        return qobject_cast<QComboBox *>(table->indexWidget(cell));
    };

    // The first change goes out and its reply is held.
    server_->control("DELETE", "/requests");
    server_->fault(compact({{"endpoint", "shared-items"}, {"delay", 600}, {"times", 1}}));
    QComboBox *first = openEditor(0);
    QVERIFY(first);
    first->setCurrentIndex(1);
    QVERIFY(dialog->inProgress());

    // The box of the refused second change lets the held reply in, as a
    // user reading it would.
    QStringList seen;
    setModalAnswerer([&](QDialog *box) {
        seen << static_cast<QMessageBox *>(box)->text()
             << (table->indexWidget(model->index(1, 1)) ? "editor open" : "editor closed");
        server_->control("DELETE", "/faults");
        QVERIFY(waitUntil([&] { return !dialog->inProgress(); }, kLimitMs));
    });
    QComboBox *second = openEditor(1);
    QVERIFY(second);
    second->setCurrentIndex(0);
    // Handed over again, as focus leaving the editor does: still one box.
    QVERIFY(!model->setData(model->index(1, 1), 0, Qt::EditRole));
    QVERIFY(!table->indexWidget(model->index(1, 1)));

    QVERIFY(waitUntil([&] { return !seen.isEmpty() && !dialog->inProgress(); }, kLimitMs));
    QCOMPARE(seen, QStringList({"The previous operation is still in progres", "editor closed"}));
    QCOMPARE(rows(model), QStringList({name + ":r", other_name + ":r"}));
    QCOMPARE(requestsOf("shared-items").size(), 1);
    const QJsonObject shares = server_->controlObject("GET", "/folder-shares")
                                   .value(lib_.toLower())
                                   .toObject()
                                   .value(path)
                                   .toObject()
                                   .value(to_group ? "group" : "user")
                                   .toObject();
    const QString other_key = to_group ? QString::number(groups_[other]) : kCarol;
    const QString who_key = to_group ? QString::number(groups_[who]) : kBob;
    QCOMPARE(shares.value(who_key).toString(), QString("r"));
    QCOMPARE(shares.value(other_key).toString(), QString("r"));
}

// The window that parents the dialog goes while the box of a refused add,
// change or removal is open: the dialog goes with it, its request too, and
// nothing of either is used afterwards.
void ShareDialogTest::parentGoesUnderARefusalsBox_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("add") << "add";
    QTest::newRow("change") << "change";
    QTest::newRow("removal") << "removal";
}

void ShareDialogTest::parentGoesUnderARefusalsBox()
{
    QFETCH(QString, action);
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    const QString path = freshPath();
    share(path, {kBob, READ_WRITE});
    auto *window = new QWidget;
    const QPointer<PrivateShareDialog> dialog =
        new PrivateShareDialog(account_, lib_, "Lib", path, false, window);
    QVERIFY(waitUntil([&] { return dialog->mCancelBtn->isEnabled(); }, kLimitMs));
    auto *model = dialog->findChild<SharedItemsTableModel *>();
    QCOMPARE(rows(model), QStringList{"Bob:rw"});
    if (action == "add")
        chooseUser(dialog, "carol", kCarol);

    QStringList seen;
    setModalAnswerer([&](QDialog *box) {
        seen << static_cast<QMessageBox *>(box)->text();
        delete window;
    });
    server_->control("DELETE", "/requests");
    server_->fault(compact({{"endpoint", "shared-items"}, {"status", 500}, {"times", 1}}));
    if (action == "add")
        QMetaObject::invokeMethod(dialog, "onOkBtnClicked");
    else
        QVERIFY(model->setData(model->index(0, 1), action == "change" ? 1 : 3, Qt::EditRole));
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kLimitMs));
    QCOMPARE(seen, QStringList{"Share Operation Failed: Server Error"});
    QCOMPARE(requestsOf("shared-items").size(), 1);
}

// The table on its own: headers, column widths, edits and their rollback,
// tooltips.
void ShareDialogTest::tableModel()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QObject owner;
    SharedItemsTableModel users(USER_SHARE, &owner);
    SharedItemsTableModel groups(GROUP_SHARE, &owner);
    QCOMPARE(users.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("User"));
    QCOMPARE(groups.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Group"));
    QCOMPARE(groups.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("Permission"));

    NimbrelUser carol = user(kCarol, "Carol");
    carol.contact_email = "c@home.org";
    groups.setShareInfo({{READ_ONLY, group(1, "Team")}, {READ_WRITE, group(2, "Ops")}},
                        {{READ_WRITE, user(kBob, "Bob")}, {READ_ONLY, carol}});
    users.setShareInfo({}, {{READ_WRITE, user(kBob, "Bob")}, {READ_ONLY, carol}});
    QCOMPARE(rows(&groups), QStringList({"Team:r", "Ops:rw"}));
    QCOMPARE(rows(&users), QStringList({"Bob:rw", "Carol:r"}));

    // Tooltips: a group's creator when known; a user's contact e-mail, else
    // the e-mail.
    groups.addNewShareInfo(GroupShareInfo{READ_WRITE, group(3, "New", kAlice)});
    QCOMPARE(groups.index(0, 0).data(Qt::ToolTipRole), QVariant());
    QCOMPARE(groups.index(2, 0).data(Qt::ToolTipRole).toString(), "Created by " + kAlice);
    QCOMPARE(users.index(0, 0).data(Qt::ToolTipRole).toString(), kBob);
    QCOMPARE(users.index(1, 0).data(Qt::ToolTipRole).toString(), QString("c@home.org"));
    QCOMPARE(users.index(1, 1).data(Qt::ToolTipRole).toString(), QString("Click to edit"));
    QCOMPARE(users.index(1, 1).data().toString(), QString("Read Only"));

    // Two adds, then a failure: the list from before the second.
    users.addNewShareInfo(UserShareInfo{READ_ONLY, user(kBob, "Bob")});
    users.addNewShareInfo(UserShareInfo{READ_WRITE, user("d@x.org", "Dee")});
    QCOMPARE(rows(&users), QStringList({"Bob:r", "Carol:r", "Dee:rw"}));
    users.shareOperationFailed(PrivateShareRequest::ADD_SHARE);
    QCOMPARE(rows(&users), QStringList({"Bob:r", "Carol:r"}));

    // Removing emits the share's current permission; the same permission
    // emits nothing; the other one emits the new value.
    QList<QPair<QString, int>> emitted;
    connect(
        &users,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::removeShareItem),
        [&](const NimbrelUser &u, SharePermission p) {
            emitted.append({"remove " + u.email, p});
        });
    connect(
        &users,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::updateShareItem),
        [&](const NimbrelUser &u, SharePermission p) {
            emitted.append({"update " + u.email, p});
        });
    QVERIFY(users.setData(users.index(1, 1), 1, Qt::EditRole));
    QVERIFY(emitted.isEmpty());
    QVERIFY(users.setData(users.index(1, 1), 0, Qt::EditRole));
    QVERIFY(users.setData(users.index(0, 1), 3, Qt::EditRole));
    QCOMPARE(emitted, (QList<QPair<QString, int>>{{"update " + kCarol, 0}, {"remove " + kBob, 1}}));
    QCOMPARE(rows(&users), QStringList({"Carol:rw"}));
    users.shareOperationFailed(PrivateShareRequest::REMOVE_SHARE);
    QCOMPARE(rows(&users), QStringList({"Bob:r", "Carol:rw"}));
    QVERIFY(!users.setData(users.index(0, 0), 1, Qt::DisplayRole));

    // Widths: the view's width less 150 for the names, 150 for permissions.
    SharedItemsTableView view(nullptr);
    view.setModel(&users);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(450, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(users.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(300, 40));
    QCOMPARE(users.index(0, 1).data(Qt::SizeHintRole).toSize(), QSize(150, 40));
    QCOMPARE(view.columnWidth(0), 300);
    QCOMPARE(view.columnWidth(1), 150);
    view.resize(600, 200);
    QTRY_COMPARE(users.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(450, 40));
    // A reset keeps the widths.
    users.setShareInfo({}, {{READ_WRITE, user(kBob, "Bob")}});
    QCOMPARE(view.columnWidth(0), 450);
    QCOMPARE(view.columnWidth(1), 150);
    QVERIFY(boxes.texts.isEmpty());
}

// The completer's searches: one per paused pattern, none for blanks, the
// cache for 5 s, answers for an older text kept but not shown, the own
// user dropped, the list's height and avatars that arrive later.
void ShareDialogTest::completerSearches()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QLineEdit editor;
    editor.resize(300, 30);
    editor.show();
    auto *completer = new NimbrelUserNameCompleter(account_, &editor);
    qint64 now = 1000000;
    completer->setClock([&now] { return now; });
    QTreeWidget *popup = completer->popup();
    auto suggest = [&](const QString &text) {
        editor.setText(text);
        QMetaObject::invokeMethod(completer, "autoSuggest");
    };
    auto shown = [&] {
        QStringList out;
        for (int i = 0; i < popup->topLevelItemCount(); ++i)
            out << popup->topLevelItem(i)->text(1);
        return out;
    };

    // Typing starts the pause, a program's text does not.
    auto *timer = completer->findChild<QTimer *>();
    QVERIFY(timer && !timer->isActive());
    editor.setText("x");
    QVERIFY(!timer->isActive());
    QTest::keyClick(&editor, Qt::Key_A);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    timer->stop();

    suggest("   ");
    QCOMPARE(searches(), 0);

    // Ten matches: seven rows show, plus 6 pixels.
    suggest(" member ");
    QMetaObject::invokeMethod(completer, "autoSuggest");
    QVERIFY(waitUntil([&] { return popup->isVisible(); }, kLimitMs));
    QCOMPARE(searches(), 1);
    QCOMPARE(popup->topLevelItemCount(), 10);
    QCOMPARE(shown().first(), QString("Member 0 <member0@example.com>"));
    const int row = popup->visualItemRect(popup->topLevelItem(0)).height();
    QVERIFY(row > 0);
    QCOMPARE(popup->height(), std::max(popup->minimumHeight(), row * 7 + 6));
    QCOMPARE(popup->width(), editor.width());
    QCOMPARE(popup->geometry().topLeft(), editor.mapToGlobal(QPoint(0, editor.height())));

    // Within 5 s the cache answers; after them the server is asked again.
    popup->hide();
    now += 4999;
    suggest("member");
    QVERIFY(popup->isVisible());
    QCOMPARE(searches(), 1);
    popup->hide();
    now += 1;
    suggest("member");
    QVERIFY(waitUntil([&] { return popup->isVisible(); }, kLimitMs));
    QCOMPARE(searches(), 2);

    // Two matches (the own user among them is never listed); a contact
    // e-mail is shown in place of the e-mail.
    popup->hide();
    server_->fault(compact({{"endpoint", "search-user"},
                            {"status", 200},
                            {"times", 1},
                            {"body", QString(R"({"users": [{"email": "%1", "name": "Alice"},
                                        {"email": "%2", "name": "Bob"},
                                        {"email": "%3", "name": "Carol", "contact_email": "c@home.org"}]})")
                                         .arg(kAlice, kBob, kCarol)}}));
    suggest("o");
    QVERIFY(waitUntil([&] { return popup->isVisible(); }, kLimitMs));
    QCOMPARE(shown(), QStringList({"Bob <" + kBob + ">", "Carol <c@home.org>"}));
    QCOMPARE(popup->height(), std::max(popup->minimumHeight(), row * 2 + 6));

    // An avatar fetched later replaces the icon of the rows showing its
    // e-mail.
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    Q_EMIT AvatarService::instance()->avatarUpdated(kBob, red);
    auto iconColour = [&](int i) {
        return popup->topLevelItem(i)->icon(0).pixmap(8, 8).toImage().pixelColor(4, 4);
    };
    QCOMPARE(iconColour(0), QColor(Qt::red));
    Q_EMIT AvatarService::instance()->avatarUpdated(kCarol, red);
    QVERIFY(iconColour(1) != QColor(Qt::red));

    // An answer for a text typed on is cached, not shown.
    popup->hide();
    server_->fault(compact({{"endpoint", "search-user"}, {"delay", 600}, {"times", 1}}));
    const int before = searches();
    suggest("bo");
    suggest("bo");
    QVERIFY(waitUntil([&] { return searches() == before + 1; }, kLimitMs));
    editor.setText("bob");
    server_->control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return completer->findChildren<SearchUsersRequest *>().isEmpty(); },
                      kLimitMs));
    QVERIFY(!popup->isVisible());
    suggest("bo");
    QVERIFY(popup->isVisible());
    QCOMPARE(searches(), before + 1);
    QCOMPARE(shown(), QStringList({"Bob <" + kBob + ">"}));
    QVERIFY(boxes.texts.isEmpty());
}

// The completer's keys: Up and Down move the row, another key closes the
// list and reaches the field, Escape keeps the text, Return chooses.
void ShareDialogTest::completerKeys()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QLineEdit editor;
    editor.show();
    auto *completer = new NimbrelUserNameCompleter(account_, &editor);
    QTreeWidget *popup = completer->popup();
    QSignalSpy returns(&editor, &QLineEdit::returnPressed);
    auto open = [&](const QString &text) {
        editor.setText(text);
        QMetaObject::invokeMethod(completer, "autoSuggest");
        QVERIFY(waitUntil([&] { return popup->isVisible(); }, kLimitMs));
    };

    open("member");
    QCOMPARE(popup->currentItem(), popup->topLevelItem(0));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Up);
    QCOMPARE(popup->currentItem(), popup->topLevelItem(1));
    QVERIFY(popup->isVisible());

    editor.setCursorPosition(6);
    QTest::keyClick(popup, Qt::Key_Left);
    QVERIFY(!popup->isVisible());
    QCOMPARE(editor.cursorPosition(), 5);

    open("member");
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(editor.text(), QString("member"));
    QVERIFY(completer->currentSelectedUser().email.isEmpty());
    QCOMPARE(returns.count(), 0);

    // The list comes from the cache now, in its own order.
    open("member");
    QTest::keyClick(popup, Qt::Key_Down);
    const NimbrelUser second = popup->topLevelItem(1)->data(1, Qt::UserRole).value<NimbrelUser>();
    QVERIFY(second.email.startsWith("member"));
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(editor.text(), second.name);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(completer->currentSelectedUser().email, second.email);

    // A user without a name leaves the field empty.
    server_->fault(compact({{"endpoint", "search-user"},
                            {"status", 200},
                            {"times", 1},
                            {"body", R"({"users": [{"email": "nameless@example.com"}]})"}}));
    open("nameless");
    QTest::keyClick(popup, Qt::Key_Enter);
    QCOMPARE(editor.text(), QString());
    QCOMPARE(completer->currentSelectedUser().email, QString("nameless@example.com"));
    QCOMPARE(returns.count(), 2);
}

QTEST_MAIN(ShareDialogTest)
#include "test_share_dialog.moc"
