/*
 * Builds a dialog with one row per link, the web link first, and an OK button that accepts it. The
 * constructor stores both strings before any row is made; the rows show them, and the two copy
 * slots read the stored strings again on each click. The widgets are children of the dialog, so Qt
 * frees them with it.
 */
#include "file-browser/nimbrel-link-dialog.h"

#include "desktop-glue.h"
#include "file-browser/link-dialog-parts.h"
#include "icon-font.h"
#include "text-utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const int kCopyGlyph = 0xF0C5;

QPushButton *copyButton(const QString &object_name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(object_name);
    // Without the icon font object the button still works, with only its tooltip to tell what it
    // does.
    if (awesome)
        button->setIcon(awesome->icon(kCopyGlyph, QColor("#808081")));
    button->setToolTip(NimbrelLinkDialog::tr("Copy to clipboard"));
    return button;
}

} // namespace

NimbrelLinkDialog::NimbrelLinkDialog(const QString &web_link, const QString &protocol_link,
                                     QWidget *)
    : QDialog(nullptr), web_link_(web_link), protocol_link_(protocol_link)
{
    setObjectName("NimbrelLinkDialog");
    link_dialog::setUpWindow(this, tr("%1 Internal Link").arg(getBrand()), false);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 9, 9, 9);

    // Adds a label and, below it, the edit beside its copy button. The edit goes out through the
    // pointer to the member and the button is returned, so that each one can be connected to its
    // own slot. The object names share one stem: "mWebLink" gives "mWebLinkLabel" and
    // "mWebLinkCopyBtn".
    auto addLinkRow = [this, layout](const QString &label, const QString &link, const QString &name,
                                     QLineEdit **edit) {
        auto *text = new QLabel(label, this);
        text->setObjectName(name + "Label");
        layout->addWidget(text);
        *edit = link_dialog::linkEdit(link, name, this);
        QPushButton *copy = copyButton(name + "CopyBtn", this);
        auto *row = new QHBoxLayout;
        row->addWidget(*edit);
        row->addWidget(copy);
        layout->addLayout(row);
        return copy;
    };
    QPushButton *copy_web =
        addLinkRow(tr("%1 Internal Link:").arg(getBrand()), web_link_, "mWebLink", &web_link_edit_);
    QPushButton *copy_protocol = addLinkRow(tr("%1 Desktop Access Link:").arg(getBrand()),
                                            protocol_link_, "mProtocolLink", &protocol_link_edit_);
    connect(copy_web, &QPushButton::clicked, this, &NimbrelLinkDialog::onCopyWebText);
    connect(copy_protocol, &QPushButton::clicked, this, &NimbrelLinkDialog::onCopyProtocolText);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("mOkBtn");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        bottom->addWidget(link_dialog::spacer(this));
    bottom->addWidget(ok);
    layout->addLayout(bottom);

    setMinimumWidth(450);
    // The edits and copy buttons come earlier in the dialog, so the focus is set explicitly to
    // start on OK.
    ok->setFocus(Qt::OtherFocusReason);
}

void NimbrelLinkDialog::onCopyWebText()
{
    utils::mac::copyTextToPasteboard(web_link_);
}

void NimbrelLinkDialog::onCopyProtocolText()
{
    utils::mac::copyTextToPasteboard(protocol_link_);
}
