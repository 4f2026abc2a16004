#include "file-browser/progress-dialog.h"

#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "modal.h"
#include "utils/paths.h"
#include "utils/text-utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const qint64 kMaxBarValue = 2147483647;
const int kBottomMargin = 6;

} // namespace

FileBrowserProgressDialog::FileBrowserProgressDialog(FileNetworkTask *task, QWidget *parent)
    : QProgressDialog(parent), task_(task)
{
    qRegisterMetaType<ActionOnFailure>();
    initUI();
    initTaskInfo();

    connect(task, &FileNetworkTask::progressUpdate, this,
            &FileBrowserProgressDialog::onProgressUpdate);
    connect(task, &FileNetworkTask::nameUpdate, this,
            &FileBrowserProgressDialog::onCurrentNameUpdate);
    connect(task, &FileNetworkTask::finished, this, &FileBrowserProgressDialog::onTaskFinished);
    connect(task, &FileNetworkTask::retried, this, &FileBrowserProgressDialog::initTaskInfo);
    // Only this dialog's cancel decides: QProgressDialog's own would hide it
    // whatever the task's state.
    disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
    connect(this, &QProgressDialog::canceled, this, &FileBrowserProgressDialog::cancel);
    if (task->type() == FileNetworkTask::Upload) {
        connect(static_cast<FileUploadTask *>(task), &FileUploadTask::oneFileFailed, this,
                &FileBrowserProgressDialog::onOneFileUploadFailed);
    }
}

void FileBrowserProgressDialog::initUI()
{
    setWindowModality(Qt::NonModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    // The caller shows the dialog, and only the task's end closes it: no
    // showing by itself after a while, no hiding at a full bar.
    setAutoReset(false);
    setAutoClose(false);
    reset();

    // Installed first: its default margins come from this dialog's style.
    auto *layout = new QVBoxLayout(this);
    int left, top, right, bottom;
    layout->getContentsMargins(&left, &top, &right, &bottom);
    layout->setContentsMargins(left, 0, right, kBottomMargin);
    // Names come from the server or the disk: text, never markup.
    description_label_ = new QLabel;
    description_label_->setTextFormat(Qt::PlainText);
    progress_bar_ = new QProgressBar;
    layout->addWidget(description_label_);
    layout->addWidget(progress_bar_);

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    row->getContentsMargins(&left, &top, &right, &bottom);
    row->setContentsMargins(left, 0, right, kBottomMargin);
    more_details_label_ = new QLabel(QProgressDialog::tr("Pending"));
    more_details_label_->setTextFormat(Qt::PlainText);
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cancel_button_ = new QPushButton(QProgressDialog::tr("Cancel"));
    row->addWidget(more_details_label_);
    row->addWidget(spacer);
    row->addWidget(cancel_button_);

    setLabel(description_label_);
    setBar(progress_bar_);
    setCancelButton(cancel_button_);
}

void FileBrowserProgressDialog::initTaskInfo()
{
    task_finished_ = false;
    if (!task_ || task_->isCanceled())
        return;
    const bool download = task_->type() == FileNetworkTask::Download;
    setWindowTitle(download ? QProgressDialog::tr("Download") : QProgressDialog::tr("Upload"));
    const QString name = getBaseName(task_->localFilePath());
    description_label_->setText(download ? QProgressDialog::tr("Downloading %1").arg(name)
                                         : QProgressDialog::tr("Uploading %1").arg(name));
    more_details_label_->setText(QString());
    progress_bar_->setMaximum(0);
    progress_bar_->setValue(0);
}

void FileBrowserProgressDialog::onCurrentNameUpdate(QString current_name)
{
    description_label_->setText(QProgressDialog::tr("Uploading %1").arg(current_name));
}

void FileBrowserProgressDialog::onProgressUpdate(qint64 processed_bytes, qint64 total_bytes)
{
    if (!task_ || task_->isCanceled())
        return;
    // Never 0 (a busy bar) and never below what went through: a server
    // that sent no length reports a total of -1.
    const qint64 total = std::max(total_bytes, processed_bytes + 1);
    if (total <= kMaxBarValue) {
        if (progress_bar_->maximum() != total)
            progress_bar_->setMaximum(int(total));
        progress_bar_->setValue(int(processed_bytes));
    } else {
        // The bar counts in int: larger transfers are scaled.
        progress_bar_->setMaximum(int(kMaxBarValue));
        progress_bar_->setValue(
            int(double(processed_bytes) * double(kMaxBarValue) / double(total)));
    }
    more_details_label_->setText(
        QProgressDialog::tr("%1 of %2")
            .arg(readableFileSizeV2(processed_bytes), readableFileSizeV2(total)));
}

void FileBrowserProgressDialog::onTaskFinished(bool success)
{
    task_finished_ = true;
    // Closed already by its own cancel, after which a download past stopping
    // still ends with its own outcome.
    if (cancel_sent_)
        return;
    cancel_button_->hide();
    // A cancel from elsewhere (log-out, quit, the data manager's end) closes
    // it too: its Cancel would do nothing any more.
    if (success && task_ && !task_->isCanceled())
        accept();
    else
        reject();
}

void FileBrowserProgressDialog::cancel()
{
    if (task_finished_ || cancel_sent_ || !task_ || task_->isCanceled())
        return;
    cancel_sent_ = true;
    if (task_->type() == FileNetworkTask::Download)
        TransferManager::instance()->cancelDownload(task_->repoId(), task_->path());
    else
        task_->cancel();
    reject();
}

void FileBrowserProgressDialog::onOneFileUploadFailed(const QString &filename, bool single_file)
{
    if (!task_ || task_->isCanceled())
        return;
    const QString message =
        QProgressDialog::tr("Failed to upload file \"%1\", do you want to retry?").arg(filename);
    // The question runs an event loop: this dialog may go with its window
    // meanwhile, and the task may end or go.
    const QPointer<FileUploadTask> upload = static_cast<FileUploadTask *>(task_.data());
    const QPointer<FileBrowserProgressDialog> self(this);
    const ActionOnFailure action = retryOrSkipOrAbort(message, single_file);
    if (!self) {
        // Nobody is left to ask again: the upload would wait for ever.
        if (upload)
            upload->cancel();
        return;
    }
    if (!upload || task_finished_)
        return;
    switch (action) {
    case ActionRetry:
        upload->continueWithFailedFile(true);
        break;
    case ActionSkip:
        upload->continueWithFailedFile(false);
        break;
    case ActionAbort:
        cancel();
        break;
    }
}

FileBrowserProgressDialog::ActionOnFailure
FileBrowserProgressDialog::retryOrSkipOrAbort(const QString &message, bool single_file)
{
    ModalDialog<QMessageBox> box(this);
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    box->setWindowTitle(getBrand());
    box->setIcon(QMessageBox::Question);
    QPushButton *retry = box->addButton(QProgressDialog::tr("Retry"), QMessageBox::YesRole);
    QPushButton *skip = nullptr;
    if (!single_file)
        skip = box->addButton(QProgressDialog::tr("Skip"), QMessageBox::NoRole);
    box->addButton(QProgressDialog::tr("Abort"), QMessageBox::RejectRole);
    box->setDefaultButton(retry);
    box.run();
    // A box gone with this dialog answers Abort.
    QAbstractButton *clicked = box ? box->clickedButton() : nullptr;
    if (clicked && clicked == retry)
        return ActionRetry;
    if (clicked && clicked == skip)
        return ActionSkip;
    return ActionAbort;
}

void FileBrowserProgressDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void FileBrowserProgressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
}

QSize FileBrowserProgressDialog::sizeHint() const
{
    return QDialog::sizeHint();
}
