// Scenes of opening files from links and search results: the boxes the
// repository list service and the download helper show, made by their own
// code (the box is taken from the answer hook and copied into a window).
#include "scenes.h"

#include "account.h"
#include "file-browser/progress-dialog.h"
#include "file-download-helper.h"
#include "modal.h"
#include "repo-service.h"
#include "server-api/server-repo.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <functional>

// A copy of the first message box `trigger` shows (other dialogs are
// rejected, a transfer's progress dialog once its task ended), waiting up
// to 10 s for one.
QWidget *boxOf(const std::function<void()> &trigger)
{
    QPointer<QMessageBox> copy;
    setModalAnswerer([&copy](QDialog *dialog) {
        if (auto *progress = qobject_cast<FileBrowserProgressDialog *>(dialog)) {
            bool ended = false;
            QObject::connect(progress, &QDialog::finished, progress, [&ended] { ended = true; });
            QElapsedTimer clock;
            clock.start();
            while (!ended && clock.elapsed() < 10000)
                QEventLoop().processEvents(QEventLoop::AllEvents, 100);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || copy)
            return;
        copy = new QMessageBox(box->icon(), box->windowTitle(), box->text());
        for (QAbstractButton *button : box->buttons()) {
            QPushButton *made = copy->addButton(button->text(), box->buttonRole(button));
            if (button == box->defaultButton())
                copy->setDefaultButton(made);
        }
    });
    trigger();
    QElapsedTimer clock;
    clock.start();
    while (!copy && clock.elapsed() < 10000)
        QEventLoop().processEvents(QEventLoop::AllEvents, 100);
    setModalAnswerer(ModalAnswerer());
    if (copy)
        return copy;
    return new QLabel(QStringLiteral("no box was shown"));
}

namespace
{

const QString kLongFolder =
    QStringLiteral("/home/user/Amberstrand/Projects/Quarterly reports/2026/Third quarter/Drafts");

} // namespace

void addLinkScenes(QList<Scene> *scenes)
{
    scenes->append({"open-file-missing",
                    [] {
                        return boxOf([] {
                            FileDownloadHelper::openFile(kLongFolder +
                                                         "/Summary for the board meeting.docx");
                        });
                    },
                    {}});
    scenes->append({"open-file-no-library",
                    [] {
                        return boxOf([] {
                            RepoService::instance()->openLocalFile(
                                "0f5c2b9e-6a41-4d7e-9c3b-2e8f1a7d4b60",
                                "/Projects/Summary for the board meeting.docx");
                        });
                    },
                    {}});
    // The listing and the download fail (nothing listens at the address):
    // the helper shows why once the progress dialog closes.
    scenes->append({"download-failed",
                    [] {
                        return boxOf([] {
                            ServerRepo repo;
                            repo.id = "0f5c2b9e-6a41-4d7e-9c3b-2e8f1a7d4b60";
                            repo.name = "Projects";
                            const Account account(QUrl("http://127.0.0.1:9/"), "user@example.com",
                                                  "token");
                            auto *helper = new FileDownloadHelper(
                                account, repo, "/Quarterly reports/2026/Summary.docx", nullptr);
                            helper->start();
                        });
                    },
                    {}});
}
