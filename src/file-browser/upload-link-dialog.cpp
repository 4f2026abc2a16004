/*
 * Shows a link in a text field above a row with a copy and an OK button. Copying leaves the dialog
 * open; OK closes it as accepted.
 */
#include "file-browser/upload-link-dialog.h"

#include "desktop-glue.h"
#include "file-browser/link-dialog-parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// With a null parent passed to QDialog, no parent object will delete this dialog.
UploadLinkDialog::UploadLinkDialog(const QString &link, QWidget *) : QDialog(nullptr)
{
    setObjectName("UploadLinkDialog");
    link_dialog::setUpWindow(this, tr("Upload Link"), true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 9, 9, 9);
    auto *label = new QLabel(tr("Upload link:"), this);
    label->setObjectName("mLinkLabel");
    layout->addWidget(label);
    link_edit_ = link_dialog::linkEdit(link, "mLink", this);
    layout->addWidget(link_edit_);

    auto *copy = new QPushButton(tr("Copy to clipboard"), this);
    copy->setObjectName("mCopyBtn");
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("mOkBtn");
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(link_dialog::spacer(this));
    bottom->addWidget(link_dialog::spacer(this));
    bottom->addWidget(copy);
    bottom->addWidget(ok);
    // The row was made without a parent; adding it hands its ownership to the outer layout.
    layout->addLayout(bottom);

    setMinimumWidth(300);
    setMaximumWidth(400);

    connect(copy, &QPushButton::clicked, this, &UploadLinkDialog::onCopyText);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void UploadLinkDialog::onCopyText()
{
    // Read from the field at the click, as the dialog keeps the link nowhere else.
    utils::mac::copyTextToPasteboard(link_edit_->text());
}
