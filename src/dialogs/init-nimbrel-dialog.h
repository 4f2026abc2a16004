// First-run dialog: the user picks an existing folder, in which the client's
// data folder is created. Built and run modally by the configurator on the
// GUI thread.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class InitNimbrelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InitNimbrelDialog(QWidget *parent = nullptr);

    // Cancelling or closing asks whether to quit; only "Yes" rejects.
    void reject() override;

Q_SIGNALS:
    // The data folder was created: "<picked>/<brand>/.amberstrand-data".
    void nimbrelDirSet(const QString &dir);

private Q_SLOTS:
    void onChooseClicked();
    void onOkClicked();

private:
    QLineEdit *location_;
    QPushButton *choose_btn_;
    QPushButton *ok_btn_;
    QPushButton *cancel_btn_;
};
