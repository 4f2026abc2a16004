// The progress of one file transfer task: its kind, the file, a bar, the
// sizes and a cancel button; for uploads also the question what to do
// with a file that failed. Not modal. The caller shows the dialog, starts
// the task and keeps it alive; the dialog watches and steers the task and
// never deletes it. It closes itself when the task ends: accepted on
// success, rejected on failure or cancel, also a cancel from elsewhere
// (log-out, quit). File names are shown as plain text. Its texts are translated in the
// context QProgressDialog. GUI thread only.
#pragma once

#include "file-browser/tasks.h"

#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class FileBrowserProgressDialog : public QProgressDialog
{
    Q_OBJECT
public:
    enum ActionOnFailure {
        ActionRetry = 0,
        ActionSkip = 1,
        ActionAbort = 2,
    };
    Q_ENUM(ActionOnFailure)

    FileBrowserProgressDialog(FileNetworkTask *task, QWidget *parent = nullptr);

    FileNetworkTask *task() const { return task_.data(); }

    // Asks (through runModal) whether to retry the failed file, skip it
    // (lists only) or abort the upload.
    ActionOnFailure retryOrSkipOrAbort(const QString &message, bool single_file);

public Q_SLOTS:
    // Cancels the task (a download through the transfer manager) and
    // closes rejected; nothing once the task has ended or was cancelled.
    void cancel();
    void onProgressUpdate(qint64 processed_bytes, qint64 total_bytes);
    void onCurrentNameUpdate(QString current_name);
    void onTaskFinished(bool success);
    // Title, description, an empty detail and a busy bar: at the start and
    // after every retry.
    void initTaskInfo();
    void onOneFileUploadFailed(const QString &filename, bool single_file);

protected:
    // The widgets keep the dialog's own layout (QProgressDialog would place
    // its label, bar and button by hand, over the detail row).
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    QSize sizeHint() const override;

private:
    void initUI();

    // Not owned; a task its owner deleted early is no longer watched.
    QPointer<FileNetworkTask> task_;
    QPushButton *cancel_button_ = nullptr;
    QLabel *description_label_ = nullptr;
    QLabel *more_details_label_ = nullptr;
    QProgressBar *progress_bar_ = nullptr;
    bool task_finished_ = false;
    // This dialog's own cancel ran (and closed it).
    bool cancel_sent_ = false;
};
