// The progress window of a log upload: not modal, deletes itself when
// closed or hidden by the program (a cancel, a full bar, the uploader's
// end), never when minimised, and shows, raises and activates itself when
// made. GUI thread only; the uploader that made it drives it until it
// forgets it.
#pragma once

#include <QProgressDialog>

class LogUploadProgressDialog : public QProgressDialog
{
    Q_OBJECT
public:
    explicit LogUploadProgressDialog(QWidget *parent = nullptr);

    // `done` of `total` bytes. A progress bar counts in int, so a total of
    // 2 GiB or more is scaled to 2147483647 steps; the label always names
    // the real sizes.
    void updateData(qint64 done, qint64 total);

protected:
    void hideEvent(QHideEvent *event) override;
};
