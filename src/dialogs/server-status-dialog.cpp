/*
 * Shows one row per server, with its host name, an icon and a tooltip for the connection state.
 * The constructor fills the list once and then connects the service's change signal to the same
 * refresh.
 */
#include "server-status-dialog.h"

#include "server-status-service.h"
#include "ui_server-status-dialog.h"

#include <QIcon>
#include <QListWidgetItem>

ServerStatusDialog::ServerStatusDialog(QWidget *parent)
    : QDialog(parent), ui_(new Ui::ServerStatusDialog)
{
    ui_->setupUi(this);
    layout()->setContentsMargins(8, 9, 9, 4);
    layout()->setSpacing(5);
    setWindowTitle(tr("Servers connection status"));
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    refreshStatus();
    connect(ServerStatusService::instance(), &ServerStatusService::serverStatusChanged, this,
            &ServerStatusDialog::refreshStatus);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
ServerStatusDialog::~ServerStatusDialog() = default;

void ServerStatusDialog::refreshStatus()
{
    ui_->mList->clear();
    const QIcon connected(QStringLiteral(":/images/sync/done.png"));
    const QIcon disconnected(QStringLiteral(":/images/remove-red.png"));
    const QList<ServerStatus> statuses = ServerStatusService::instance()->statuses().values();
    for (const ServerStatus &status : statuses) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it.
        auto *item = new QListWidgetItem(status.url.host(), ui_->mList);
        item->setIcon(status.connected ? connected : disconnected);
        item->setToolTip(status.connected ? tr("connected") : tr("disconnected"));
    }
}
