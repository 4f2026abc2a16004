// Scenes of the questions the cloud file browser asks before it changes an
// entry: the new-folder and rename prompts and the delete question of one
// entry and of several. Each is asked by a real window listing a cached
// folder; the scene shows a copy of what it asked, parentless.
#include "scenes.h"

#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-table.h"
#include "modal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace
{

const QString kRepoId = QStringLiteral("5e1a7c93-2b64-4d8f-a0c1-9b2d3e4f5a6b");
const qint64 kNow = 1718000000;
const QString kLongName = QStringLiteral("Meeting notes of the quarterly planning review.docx");

NimbDirent entry(const QString &name, bool folder)
{
    NimbDirent d = folder ? NimbDirent::dir(name) : NimbDirent::file(name, 18811);
    d.mtime = kNow - 600;
    return d;
}

// A window of a library whose root listing is cached; the caller deletes it.
FileBrowserDialog *window()
{
    const QList<NimbDirent> listing{entry("Contracts", true), entry(kLongName, false),
                                    entry("Site plan.pdf", false)};
    DirentsCache::instance()->saveCachedDirents(kRepoId, "/", false, listing);
    ServerRepo repo;
    repo.id = kRepoId;
    repo.name = QStringLiteral("Project Documents");
    Account account(QUrl("http://127.0.0.1:1/"), QStringLiteral("alice@example.com"),
                    QStringLiteral("token"));
    return new FileBrowserDialog(account, repo, "/");
}

// A copy of the first text prompt `trigger` asks, with its title, label and
// text; other dialogs are rejected.
QWidget *promptOf(const std::function<void()> &trigger)
{
    QPointer<QInputDialog> copy;
    setModalAnswerer([&copy](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input || copy)
            return;
        copy = new QInputDialog;
        copy->setWindowTitle(input->windowTitle());
        copy->setLabelText(input->labelText());
        copy->setTextValue(input->textValue());
    });
    trigger();
    QElapsedTimer clock;
    clock.start();
    while (!copy && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    setModalAnswerer(ModalAnswerer());
    if (copy)
        return copy;
    return new QLabel(QStringLiteral("no prompt was shown"));
}

// What the window asks when `ask` runs on it.
QWidget *askedBy(QWidget *(*of)(const std::function<void()> &),
                 const std::function<void(FileBrowserDialog *)> &ask)
{
    FileBrowserDialog *w = window();
    QWidget *shown = of([w, &ask] { ask(w); });
    delete w;
    return shown;
}

} // namespace

void addFileActionScenes(QList<Scene> *scenes)
{
    scenes->append({"file-browser-new-folder",
                    [] {
                        return askedBy(promptOf, [](FileBrowserDialog *w) {
                            w->uploadMenu()->actions().at(2)->trigger();
                        });
                    },
                    {}});
    scenes->append({"file-browser-rename",
                    [] {
                        return askedBy(promptOf, [](FileBrowserDialog *w) {
                            Q_EMIT w->tableView()->direntRename(entry(kLongName, false));
                        });
                    },
                    {}});
    scenes->append({"file-browser-delete-file",
                    [] {
                        return askedBy(boxOf, [](FileBrowserDialog *w) {
                            Q_EMIT w->tableView()->direntRemove(entry(kLongName, false));
                        });
                    },
                    {}});
    scenes->append({"file-browser-delete-items",
                    [] {
                        return askedBy(boxOf, [](FileBrowserDialog *w) {
                            const NimbDirent a = entry("Contracts", true);
                            const NimbDirent b = entry("Site plan.pdf", false);
                            Q_EMIT w->tableView()->direntRemove(QList<NimbDirent>{a, b});
                        });
                    },
                    {}});
}
