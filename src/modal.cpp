#include "modal.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>

namespace
{

ModalAnswerer &answerer()
{
    static ModalAnswerer the_answerer;
    return the_answerer;
}

} // namespace

int runModal(QDialog *dialog)
{
    if (!answerer())
        return dialog->exec();
    // A dialog that is never shown keeps the result of its last run: start
    // from "rejected", as an answerer that does nothing means closing it.
    dialog->setResult(QDialog::Rejected);
    // A copy: the answerer may replace the hook while it runs.
    const ModalAnswerer answer = answerer();
    const QPointer<QDialog> guard(dialog);
    answer(dialog);
    return guard ? dialog->result() : int(QDialog::Rejected);
}

int runAsOnlyWindow(QDialog *dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (answerer()) {
        // Queued: an answer that ends the loop must find it running.
        QMetaObject::invokeMethod(
            dialog,
            [dialog = QPointer<QDialog>(dialog), answer = answerer()] {
                answer(dialog);
                if (dialog && dialog->isVisible())
                    dialog->reject();
            },
            Qt::QueuedConnection);
    }
    return QApplication::exec();
}

QString chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    ModalDialog<QFileDialog> chooser(parent, title, start);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chooser.run() != QDialog::Accepted || !chooser)
        return QString();
    return chooser->selectedFiles().value(0);
}

void setModalAnswerer(ModalAnswerer answer)
{
    answerer() = std::move(answer);
}
