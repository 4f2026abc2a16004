// The pieces the link dialogs share: their window set-up, the read-only line
// edit that shows a link and the empty widgets that push a row's buttons to
// the right. GUI thread only; widgets belong to the parent given.
//
// The link dialogs (shared-link-dialog, nimbrel-link-dialog,
// upload-link-dialog) are parentless whatever parent is given; the share form's
// request is a child of the dialog, so a window closed before the answer takes
// it along.
#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QWidget;

namespace link_dialog
{

// Title, the client's icon, no context-help button; kept above other
// windows when `stay_on_top`.
void setUpWindow(QDialog *dialog, const QString &title, bool stay_on_top);
// A read-only edit holding `link`, all of it selected with the cursor at the
// start, so that the beginning of a long link is what shows.
QLineEdit *linkEdit(const QString &link, const QString &object_name, QWidget *parent);
// Shows `link` in `edit`, all selected with the cursor at the start.
void showLink(QLineEdit *edit, const QString &link);
// An empty widget that takes a share of a row's free width.
QWidget *spacer(QWidget *parent);

} // namespace link_dialog
