/*
 * Asks for a two-factor token and does not accept an empty one. OK runs doSubmit(), which either
 * warns and leaves the dialog open or accepts it; Cancel rejects directly. The caller reads the
 * token and the device choice through the two getters after acceptance.
 */
#include "two-factor-dialog.h"

#include "nimbrel-applet.h"
#include "utils/window-height.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TwoFactorDialog::TwoFactorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("TwoFactorDialog");
    resize(303, 134);
    setWindowTitle(tr("Two Factor Authentication"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));

    text_ = new QLabel(tr("Enter the two factor authentication token"), this);
    text_->setObjectName("mText");
    text_->setWordWrap(true);
    line_edit_ = new QLineEdit(this);
    line_edit_->setObjectName("mLineEdit");
    remember_device_ = new QCheckBox(tr("Remember this device"), this);
    remember_device_->setObjectName("mRememberDevice");
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("pushButton_2");
    submit_btn_ = new QPushButton(tr("OK"), this);
    submit_btn_->setObjectName("mSubmit");
    // As the default button, OK also answers Enter pressed in the token field, so that path goes
    // through doSubmit() too.
    submit_btn_->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_btn_);
    buttons->addWidget(submit_btn_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(line_edit_);
    layout->addWidget(remember_device_);
    layout->addLayout(buttons);

    connect(cancel_btn_, &QPushButton::clicked, this, &TwoFactorDialog::reject);
    connect(submit_btn_, &QPushButton::clicked, this, &TwoFactorDialog::doSubmit);
    // The hint may need more lines than the starting size has room for.
    followWrappedTextHeight(this);
}

QString TwoFactorDialog::getText()
{
    // Returned exactly as typed, without trimming. After a rejected dialog it may be empty or
    // partial.
    return line_edit_->text();
}

bool TwoFactorDialog::rememberDeviceChecked()
{
    return remember_device_->isChecked();
}

void TwoFactorDialog::doSubmit()
{
    // Only a zero-length entry is stopped: a single space passes, and the token's format is not
    // checked here.
    if (line_edit_->text().isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the two factor authentication token"));
        return;
    }
    accept();
}
