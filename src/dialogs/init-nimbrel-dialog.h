// First-run dialog: the user picks an existing folder, in which the brand
// folder and, inside it, the client's data folder are created. Built and run
// modally by the configurator on the GUI thread.
//
// It checks an empty field, then a missing folder, then a path too deep for the
// sockets; a folder it cannot make is reported and it stays open; the data
// folder is 0700.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class InitNimbrelDialog;
}

class InitNimbrelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InitNimbrelDialog(QWidget *parent = nullptr);
    ~InitNimbrelDialog() override;

    // Cancel, the window's close button and Escape ask whether to quit; only
    // "Yes" rejects.
    void reject() override;

Q_SIGNALS:
    // The data folder was made: the absolute path of
    // "<picked>/<brand>/.amberstrand-data". Emitted once, just before the
    // dialog accepts.
    void nimbrelDirSet(const QString &path);

private Q_SLOTS:
    // Warns and stays open when the field is empty, names no folder, names
    // one too deep for the sockets, or the folders cannot be made.
    void onOkClicked();
    void onCancelClicked();
    void chooseDir();

private:
    std::unique_ptr<Ui::InitNimbrelDialog> ui_;
};
