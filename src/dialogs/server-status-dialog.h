// The list of the account servers with whether each one can be reached,
// opened modally by the cloud view. It shows the server status service's
// table as it is and follows every change of it while open. GUI thread only.
//
// The table is rebuilt from the status service's on every change.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class ServerStatusDialog;
}

class ServerStatusDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ServerStatusDialog(QWidget *parent = nullptr);
    ~ServerStatusDialog() override;

public Q_SLOTS:
    // Rebuilds the list whole: one row per status, in the table's order.
    void refreshStatus();

private:
    std::unique_ptr<Ui::ServerStatusDialog> ui_;
};
