// The server list against the real status service and the test server: what
// it shows with no account and with two accounts on one host, the style
// sheet's hold on its list, and an open list following a connection the
// server drops and takes up again.
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "dialogs/server-status-dialog.h"
#include "server-status-service.h"

#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace
{

QImage picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Each row as "<text> <tool tip> <picture>", the picture named by the
// resource it equals.
QStringList rows(const ServerStatusDialog &dialog)
{
    const QImage up = picture(QIcon(":/images/sync/done.png"));
    const QImage down = picture(QIcon(":/images/remove-red.png"));
    auto *list = dialog.findChild<QListWidget *>("mList");
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        const QImage image = picture(item->icon());
        const QString name = image == up ? "done" : image == down ? "remove-red" : "other";
        out << item->text() + " " + item->toolTip() + " " + name;
    }
    return out;
}

} // namespace

class ServerStatusDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init() { server_->reset(); }

    // In this order: the process's service keeps the hosts it met.
    void noAccount();
    void twoAccountsOnOneHost();
    void followsADroppedConnection();

private:
    RestTestServer *server_ = nullptr;
};

void ServerStatusDialogTest::initTestCase()
{
    server_ = new RestTestServer;
    QVERIFY(server_->port > 0);
    // The pictures exist: a missing one would make every row "other".
    QVERIFY(!picture(QIcon(":/images/sync/done.png")).isNull());
    QVERIFY(!picture(QIcon(":/images/remove-red.png")).isNull());
}

void ServerStatusDialogTest::cleanupTestCase()
{
    delete server_;
}

void ServerStatusDialogTest::noAccount()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    ServerStatusDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Servers connection status"));
    QCOMPARE(rows(dialog), QStringList());
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QString("Close"));
    dialog.show();
    buttons.first()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void ServerStatusDialogTest::twoAccountsOnOneHost()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    for (const QString user : {"alice", "bob"})
        applet->accountManager()->setCurrentAccount(
            Account(server_->url("/"), user, "token-" + user));
    ServerStatusService *service = ServerStatusService::instance();
    QSignalSpy changed(service, &ServerStatusService::serverStatusChanged);
    service->refresh(false);
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 0, kReplyLimitMs);

    ServerStatusDialog dialog;
    QCOMPARE(rows(dialog), QStringList{"127.0.0.1 connected done"});

    // The application's style sheet keeps the focus off the list.
    applet->refreshQss();
    auto *list = dialog.findChild<QListWidget *>("mList");
    dialog.ensurePolished();
    list->ensurePolished();
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    qApp->setStyleSheet(QString());
}

void ServerStatusDialogTest::followsADroppedConnection()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->accountManager()->setCurrentAccount(Account(server_->url("/"), "alice", "token"));
    ServerStatusService *service = ServerStatusService::instance();
    const QUrl url = server_->url("/_test/echo/status");
    QVERIFY(echoSucceeds(url));

    ServerStatusDialog dialog;
    dialog.show();
    QCOMPARE(rows(dialog), QStringList{"127.0.0.1 connected done"});
    server_->fault(R"({"endpoint": "echo", "drop_request_after": 1})");
    QVERIFY(!echoSucceeds(url));
    QCOMPARE(rows(dialog), QStringList{"127.0.0.1 disconnected remove-red"});
    server_->reset();
    QVERIFY(echoSucceeds(url));
    QCOMPARE(rows(dialog), QStringList{"127.0.0.1 connected done"});
    QVERIFY(service->allServersConnected());
}

QTEST_MAIN(ServerStatusDialogTest)
#include "test_server_status_dialog.moc"
