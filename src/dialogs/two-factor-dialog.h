// The prompt for the one-time password of a two-factor login and the choice
// to trust this device. Created on the stack by the login dialog for one
// modal run, which reads it back after acceptance. GUI thread only.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TwoFactorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TwoFactorDialog(QWidget *parent = nullptr);

    // The code exactly as typed: a code of blanks is a code, so nothing is
    // trimmed.
    QString getText();
    bool rememberDeviceChecked();

public Q_SLOTS:
    // Accepts with any code; an empty one gets a warning and the prompt
    // stays open.
    void doSubmit();

private:
    QLabel *text_;
    QLineEdit *line_edit_;
    QCheckBox *remember_device_;
    QPushButton *cancel_btn_;
    QPushButton *submit_btn_;
};
