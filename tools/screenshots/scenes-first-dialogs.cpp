// Scenes of the dialogs around the client's life: the first-run folder
// dialog, the uninstall prompt and the server list with one server reached
// and one not. The server list follows the real status service: a local
// listener answers every request for "localhost", while nothing listens on
// 127.0.0.1's port 1.
#include "scenes.h"

#include "account-manager.h"
#include "dialogs/init-nimbrel-dialog.h"
#include "dialogs/server-status-dialog.h"
#include "dialogs/uninstall-helper-dialog.h"
#include "nimbrel-applet.h"
#include "server-status-service.h"

#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace
{

// Answers every request on a connection with 200 and closes it.
QTcpServer *startAnsweringServer()
{
    auto *server = new QTcpServer(qApp);
    // Both address families: "localhost" may be tried as ::1 first.
    server->listen(QHostAddress::Any);
    QObject::connect(server, &QTcpServer::newConnection, server, [server] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: 6\r\nConnection: close\r\n\r\n\"pong\"");
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return server;
}

bool statusesSettled()
{
    const QHash<QString, ServerStatus> &statuses = ServerStatusService::instance()->statuses();
    return statuses.size() == 2 && !statuses.value("127.0.0.1").connected &&
           statuses.value("localhost").connected;
}

} // namespace

void addFirstDialogScenes(QList<Scene> *scenes)
{
    scenes->append(
        {QStringLiteral("first-run"),
         [] {
             auto *dialog = new InitNimbrelDialog;
             dialog->findChild<QLineEdit *>("mDirectory")->setText(QStringLiteral("/home/alice"));
             return dialog;
         },
         {}});
    scenes->append({QStringLiteral("uninstall"), [] { return new UninstallHelperDialog; }, {}});
    scenes->append({QStringLiteral("server-status"),
                    [] {
                        const QTcpServer *server = startAnsweringServer();
                        AccountManager *accounts = nimbApplet->accountManager();
                        accounts->setCurrentAccount(
                            Account(QUrl("http://127.0.0.1:1/"), "bob@example.com", "token-b"));
                        accounts->setCurrentAccount(
                            Account(QUrl(QString("http://localhost:%1/").arg(server->serverPort())),
                                    "alice@example.com", "token-a"));
                        ServerStatusService::instance()->refresh(false);
                        return new ServerStatusDialog;
                    },
                    [](QWidget *) {
                        // A picture of other states is still taken, and shows it.
                        if (!QTest::qWaitFor(statusesSettled, 30000))
                            qWarning("server-status: the statuses did not settle");
                    }});
}
