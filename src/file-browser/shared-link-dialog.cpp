/*
 * Shows a share link, or a form that makes one. The link passed to the constructor picks the mode:
 * a given link can be copied and switched to its download form, while an empty one brings up the
 * password and expiry fields. slotGenSharedLink() sends those fields in a request, whose answer
 * arrives in one of the two slots at the end. link_ holds the plain link and link_edit_ what is
 * shown, which may carry a suffix, so changes start from link_.
 */
#include "file-browser/shared-link-dialog.h"

#include "account-manager.h"
#include "desktop-glue.h"
#include "file-browser/link-dialog-parts.h"
#include "nimbrel-applet.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The parent argument is not used: QDialog gets null, so no parent window deletes this dialog or
// stays behind it.
SharedLinkDialog::SharedLinkDialog(const QString &link, const QString &repo_id, const QString &path,
                                   QWidget *)
    : QDialog(nullptr), link_(link), repo_id_(repo_id), path_(path)
{
    setObjectName("SharedLinkDialog");
    link_dialog::setUpWindow(this, tr("Share Link"), true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 9, 9, 9);

    // Adds the label to the layout at once, so the order of the calls is the order on screen; the
    // result is returned for labels that are hidden later.
    auto label = [this, layout](const QString &text, const QString &name) {
        auto *widget = new QLabel(text, this);
        widget->setObjectName(name);
        layout->addWidget(widget);
        return widget;
    };

    QLabel *password_label = label(tr("Password"), "mPasswordLabel");
    auto *show_password = new QCheckBox(tr("Show password"), this);
    show_password->setObjectName("mShowPassword");
    password_edit_ = new QLineEdit(this);
    password_edit_->setObjectName("mPassword");
    password_edit_->setEchoMode(QLineEdit::Password);
    auto *password_row = new QHBoxLayout;
    password_row->addWidget(show_password);
    password_row->addWidget(password_edit_);
    layout->addLayout(password_row);

    QLabel *expire_label = label(tr("Expire days"), "mExpireDaysLabel");
    expire_days_edit_ = new QLineEdit(this);
    expire_days_edit_->setObjectName("mExpireDays");
    // The validator limits what can be typed, but the field may stay empty; slotGenSharedLink()
    // hands its text on as it stands.
    expire_days_edit_->setValidator(new QIntValidator(expire_days_edit_));
    layout->addWidget(expire_days_edit_);

    label(tr("Share link:"), "mLinkLabel");
    link_edit_ = link_dialog::linkEdit(link_, "mLink", this);
    layout->addWidget(link_edit_);

    auto *direct_download = new QCheckBox(tr("Direct Download"), this);
    direct_download->setObjectName("mDirectDownload");
    auto *copy = new QPushButton(tr("Copy to clipboard"), this);
    copy->setObjectName("mCopyBtn");
    generate_btn_ = new QPushButton(tr("Generate link"), this);
    generate_btn_->setObjectName("mGenerateBtn");
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(direct_download);
    bottom->addWidget(link_dialog::spacer(this));
    bottom->addWidget(link_dialog::spacer(this));
    bottom->addWidget(copy);
    bottom->addWidget(generate_btn_);
    layout->addLayout(bottom);

    // Decided once: a link made in the form keeps the form.
    if (!link_.isEmpty()) {
        // The casts give the braced list one element type; the loop cannot deduce it from a mix of
        // label, check box, edit and button pointers.
        for (QWidget *widget :
             {static_cast<QWidget *>(password_label), static_cast<QWidget *>(show_password),
              static_cast<QWidget *>(password_edit_), static_cast<QWidget *>(expire_label),
              static_cast<QWidget *>(expire_days_edit_), static_cast<QWidget *>(generate_btn_)})
            widget->hide();
    } else {
        // Nothing shows the box again, so it stays hidden after a link has been generated.
        direct_download->hide();
        // Enter in the password or the expiry field makes the link; the
        // dialog would otherwise give Enter to the first button, "Copy to
        // clipboard", which would copy the still empty link.
        generate_btn_->setDefault(true);
    }

    setMinimumWidth(300);
    setMaximumWidth(400);

    connect(show_password, &QCheckBox::stateChanged, this,
            &SharedLinkDialog::slotShowPasswordCheckBoxClicked);
    connect(direct_download, &QCheckBox::stateChanged, this,
            &SharedLinkDialog::onDownloadStateChanged);
    connect(copy, &QPushButton::clicked, this, &SharedLinkDialog::onCopyText);
    connect(generate_btn_, &QPushButton::clicked, this, &SharedLinkDialog::slotGenSharedLink);
}

void SharedLinkDialog::onCopyText()
{
    // Takes the text on display, so a ticked "Direct Download" is copied with its suffix.
    utils::mac::copyTextToPasteboard(link_edit_->text());
}

void SharedLinkDialog::onDownloadStateChanged(int state)
{
    // Built from link_ and not from the field, so repeated ticking does not pile up suffixes:
    // "abc" becomes "abc?dl=1" and then "abc" again.
    link_dialog::showLink(link_edit_, state == Qt::Checked ? link_ + "?dl=1" : link_);
}

void SharedLinkDialog::slotShowPasswordCheckBoxClicked(int state)
{
    // Changes the display alone; text() returns the typed password in both modes.
    password_edit_->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}

void SharedLinkDialog::slotGenSharedLink()
{
    // Read at each click, so the request uses the account that is current then, not the one from
    // when the dialog opened.
    const Account account = nimbApplet->accountManager()->currentAccount();
    // Without a valid account the click ends here with no request and no message.
    if (!account.isValid())
        return;
    auto *request = new CreateSharedLinkRequest(account, repo_id_, path_, password_edit_->text(),
                                                expire_days_edit_->text());
    // Goes with the dialog when the window is closed before the answer.
    request->setParent(this);
    connect(request, &CreateSharedLinkRequest::success, this,
            &SharedLinkDialog::onCreateSharedLinkSuccess);
    connect(request, &CreateSharedLinkRequest::failed, this,
            &SharedLinkDialog::onCreateSharedLinkFailed);
    request->send();
}

void SharedLinkDialog::onCreateSharedLinkSuccess(const QString &link)
{
    // sender() is null when the slot is called directly, hence the test. The request is still
    // emitting its signal, so it must not be deleted on the spot.
    if (QObject *request = sender())
        request->deleteLater();
    // Stored before it is shown, because onDownloadStateChanged() derives its text from link_.
    link_ = link;
    link_dialog::showLink(link_edit_, link_);
}

void SharedLinkDialog::onCreateSharedLinkFailed(const ApiError &error)
{
    auto *request = qobject_cast<CreateSharedLinkRequest *>(sender());
    QString why = error.toString();
    // For status 400 the text comes from the request's own errorMsg(); other failures, such as a
    // 403, keep error.toString(). The null test covers a call that did not come from a request.
    if (error.type() == ApiError::HTTP_ERROR && error.httpErrorCode() == 400 && request)
        why = request->errorMsg();
    if (request)
        request->deleteLater();
    nimbApplet->warningBox(tr("Failed to generate share link: %1").arg(why), this);
}
