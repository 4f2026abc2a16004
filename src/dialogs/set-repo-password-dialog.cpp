/*
 * Sends a typed library password to the server and turns the answer into the dialog's result. A
 * click on OK checks the text, locks the inputs and sends one request; success accepts the dialog,
 * while failure shows a red message and unlocks the inputs for another try.
 */
#include "set-repo-password-dialog.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "utils/window-height.h"
#include "server-api/account-requests.h"
#include "server-api/api-error.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SetRepoPasswordDialog::SetRepoPasswordDialog(const ServerRepo &repo, QWidget *parent)
    : QDialog(parent), repo_(repo)
{
    setObjectName("SetRepoPasswordDialog");
    setWindowTitle(tr("Please provide the library password"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(432, 139);

    auto *frame = new QFrame(this);
    // The label renders rich text, so the library name is escaped: a name such as "a<b" would
    // otherwise be read as markup.
    hint_text_ = new QLabel(tr("Provide the password for library %1")
                                .arg(QString("<b>%1</b>").arg(repo_.name.toHtmlEscaped())),
                            frame);
    hint_text_->setObjectName("mHintText");
    hint_text_->setTextFormat(Qt::RichText);
    hint_text_->setWordWrap(true);
    password_edit_ = new QLineEdit(frame);
    password_edit_->setObjectName("mPassword");
    password_edit_->setEchoMode(QLineEdit::Password);
    error_text_ = new QLabel(frame);
    error_text_->setObjectName("mErrorText");
    error_text_->setStyleSheet("color: red");
    auto *frame_layout = new QVBoxLayout(frame);
    frame_layout->addWidget(hint_text_);
    frame_layout->addWidget(password_edit_);
    frame_layout->addWidget(error_text_);

    ok_btn_ = new QPushButton(tr("OK"), this);
    ok_btn_->setObjectName("mOkBtn");
    ok_btn_->setDefault(true);
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("mCancelBtn");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_btn_);
    buttons->addWidget(cancel_btn_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(ok_btn_, &QPushButton::clicked, this, &SetRepoPasswordDialog::onOkBtnClicked);
    connect(cancel_btn_, &QPushButton::clicked, this, &SetRepoPasswordDialog::reject);
    // The hint may need more lines than the starting size has room for.
    followWrappedTextHeight(this);
}

SetRepoPasswordDialog::~SetRepoPasswordDialog()
{
    // The dialog can go away while a request exists. The QPointer turns null if the request was
    // deleted elsewhere, so it is not released twice.
    if (request_)
        request_->deleteLater();
}

void SetRepoPasswordDialog::setInputsEnabled(bool enabled)
{
    ok_btn_->setEnabled(enabled);
    cancel_btn_->setEnabled(enabled);
    password_edit_->setEnabled(enabled);
}

void SetRepoPasswordDialog::onOkBtnClicked()
{
    error_text_->clear();
    // Stored before the check and the sending, so password() returns exactly the text the request
    // carried. Blanks alone count as empty.
    password_ = password_edit_->text().trimmed();
    if (password_.isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the password"), this);
        return;
    }
    // With OK disabled no second request can be started by a click while this one is pending;
    // requestFailed enables the inputs again.
    setInputsEnabled(false);
    // After a failed try the old request is still held here; it is released before the pointer is
    // overwritten.
    if (request_)
        request_->deleteLater();
    request_ = new SetRepoPasswordRequest(nimbApplet->accountManager()->currentAccount(), repo_.id,
                                          password_);
    connect(request_, &SetRepoPasswordRequest::success, this, &SetRepoPasswordDialog::accept);
    connect(request_, &SetRepoPasswordRequest::failed, this, &SetRepoPasswordDialog::requestFailed);
    request_->send();
}

void SetRepoPasswordDialog::requestFailed(const ApiError &error)
{
    // Only HTTP status 400 is taken as a wrong password; other failures, such as a 500, get the
    // general text.
    error_text_->setText(error.httpErrorCode() == 400 ? tr("Incorrect password")
                                                      : tr("Unknown error"));
    setInputsEnabled(true);
}
