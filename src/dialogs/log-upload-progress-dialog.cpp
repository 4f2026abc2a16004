#include "dialogs/log-upload-progress-dialog.h"

#include "text-utils.h"

#include <QHideEvent>

namespace
{

const qint64 kMaxBarValue = 2147483647;

} // namespace

LogUploadProgressDialog::LogUploadProgressDialog(QWidget *parent) : QProgressDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(tr("Compressing"));
    setCancelButtonText(tr("Cancel"));
    show();
    raise();
    activateWindow();
}

void LogUploadProgressDialog::updateData(qint64 done, qint64 total)
{
    if (total <= kMaxBarValue) {
        if (maximum() != total)
            setMaximum(int(total));
        setValue(int(done));
    } else {
        setMaximum(int(kMaxBarValue));
        setValue(int(double(done) * double(kMaxBarValue) / double(total)));
    }
    setLabelText(tr("%1 of %2").arg(readableFileSizeV2(done), readableFileSizeV2(total)));
}

void LogUploadProgressDialog::hideEvent(QHideEvent *event)
{
    QProgressDialog::hideEvent(event);
    // A cancel, or the value reaching the maximum, hides a progress dialog
    // without closing it. This one is never shown again, so hidden by the
    // program is done: it goes as a closed one would. A hide that comes from
    // the window system (minimised) is not: the upload goes on and reports
    // its end through this dialog's uploader.
    if (!event->spontaneous())
        deleteLater();
}
