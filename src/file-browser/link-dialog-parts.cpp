/*
 * Shared set-up for dialogs that show a link: linkEdit fills its field through showLink, so a link
 * put in later gets the same selection as the first.
 */
#include "file-browser/link-dialog-parts.h"

#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QSizePolicy>
#include <QWidget>

namespace link_dialog
{

void setUpWindow(QDialog *dialog, const QString &title, bool stay_on_top)
{
    dialog->setWindowTitle(title);
    dialog->setWindowIcon(QIcon(":/images/nimbrel.png"));
    Qt::WindowFlags flags = dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint;
    if (stay_on_top)
        flags |= Qt::WindowStaysOnTopHint;
    // Setting the flags hides a window that is already visible, so this belongs before the dialog
    // is shown.
    dialog->setWindowFlags(flags);
}

QLineEdit *linkEdit(const QString &link, const QString &object_name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(object_name);
    edit->setReadOnly(true);
    showLink(edit, link);
    return edit;
}

void showLink(QLineEdit *edit, const QString &link)
{
    edit->setText(link);
    // Selected backwards: everything selected and the cursor at 0.
    edit->setSelection(int(link.size()), -int(link.size()));
}

QWidget *spacer(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    // Expanding applies to the width alone, so the filler takes spare room sideways.
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return widget;
}

} // namespace link_dialog
