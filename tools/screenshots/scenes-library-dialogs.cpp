// Scenes of the library dialogs: the password prompt (empty and after a
// wrong password), syncing a library (plain, encrypted, into an existing
// folder, a folder made a sub-library), making a library from a folder, and
// the default-library offer in its four states. No server or daemon is
// asked: nothing is pressed. The root permission check is among the file
// browser's scenes.
#include "scenes.h"

#include "account.h"
#include "dialogs/create-repo-dialog.h"
#include "dialogs/download-repo-dialog.h"
#include "dialogs/init-virtual-drive-dialog.h"
#include "dialogs/set-repo-password-dialog.h"
#include "server-api/api-error.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace
{

// Shows each dialog in a chosen state by building it with fixed data and then writing into its
// child widgets. library() and account() supply the sample values, while syncDialog() and
// defaultLibrary() do the filling-in that several scenes share. addLibraryDialogScenes() only
// stores makers, so no dialog exists until one of them is run. Widgets are found by object name
// and used without a null check, so a name changed in a dialog must be changed here too.
ServerRepo library(bool encrypted = false)
{
    ServerRepo repo;
    repo.id = QStringLiteral("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    repo.name = QStringLiteral("Project Documents");
    // False for the plain sync scenes and the sub-folder one; the password prompts and
    // "sync-library-encrypted" pass true. Nothing else in the library differs between them.
    repo.encrypted = encrypted;
    return repo;
}

Account account()
{
    return Account(QUrl(QStringLiteral("https://files.example.org/")),
                   QStringLiteral("alice@example.com"), QStringLiteral("token"));
}

// The callers here leave `password` at its default, a null string, even for the encrypted library.
QWidget *syncDialog(const ServerRepo &repo, const QString &password = QString())
{
    auto *dialog = new DownloadRepoDialog(account(), repo, password);
    // Set after construction, so it replaces any path the constructor chose and the picture does
    // not depend on the machine's folders.
    dialog->findChild<QLineEdit *>("mDirectory")
        ->setText(QStringLiteral("/home/alice/Amberstrand"));
    return dialog;
}

// The default-library offer as one of its states shows it: the status text
// and picture, and which buttons are offered. Nothing is sent.
// A text of the default-library dialog in the run's language.
QString defaultLibraryText(const char *source)
{
    // The context must be the dialog's class name and `source` its exact text. A lookup that finds
    // nothing returns `source` unchanged, so a mismatch shows up only as English text in a
    // translated run.
    return QCoreApplication::translate("InitVirtualDriveDialog", source);
}

QWidget *defaultLibrary(const QString &text, const QString &icon, const QStringList &buttons)
{
    auto *dialog = new InitVirtualDriveDialog(account());
    // With an empty text the dialog stays as its constructor left it, and `icon` and `buttons` are
    // ignored; "default-library-offer" relies on this.
    if (!text.isEmpty()) {
        dialog->findChild<QLabel *>("mStatusText")->setText(text);
        dialog->findChild<QLabel *>("mStatusIcon")->setPixmap(QPixmap(icon));
        // Sets all five buttons, not just the wanted ones, so whatever the constructor showed is
        // overridden. With {"mFinishBtn", "mOpenBtn"} those two are made visible and the other
        // three hidden; the order in the list has no effect.
        for (const char *name :
             {"mYesBtn", "mNoBtn", "mRunInBackgroundBtn", "mOpenBtn", "mFinishBtn"})
            dialog->findChild<QPushButton *>(name)->setVisible(buttons.contains(name));
    }
    return dialog;
}

} // namespace

// The last member of each entry is empty here: a scene is complete when its maker returns, with no
// later step on the window.
void addLibraryDialogScenes(QList<Scene> *scenes)
{
    scenes->append({QStringLiteral("repo-password"),
                    [] { return new SetRepoPasswordDialog(library(true)); },
                    {}});
    scenes->append({QStringLiteral("repo-password-wrong"),
                    [] {
                        auto *dialog = new SetRepoPasswordDialog(library(true));
                        dialog->findChild<QLineEdit *>("mPassword")->setText("secret");
                        // The error label is filled directly because no password is submitted. The
                        // message is looked up in the dialog's own context to follow the run's
                        // language.
                        dialog->findChild<QLabel *>("mErrorText")
                            ->setText(QCoreApplication::translate("SetRepoPasswordDialog",
                                                                  "Incorrect password"));
                        return dialog;
                    },
                    {}});
    scenes->append({QStringLiteral("sync-library"), [] { return syncDialog(library()); }, {}});
    scenes->append(
        {QStringLiteral("sync-library-encrypted"), [] { return syncDialog(library(true)); }, {}});
    scenes->append({QStringLiteral("sync-library-merge"),
                    [] {
                        // Built without syncDialog(), which would write its own folder into
                        // "mDirectory" after the merge folder was set.
                        auto *dialog = new DownloadRepoDialog(account(), library(), QString());
                        dialog->setMergeWithExisting(
                            QStringLiteral("/home/alice/Documents/Projects"));
                        return dialog;
                    },
                    {}});
    scenes->append({QStringLiteral("sync-library-sub-folder"),
                    [] {
                        // library() returns a fresh value, so these changes stay within this
                        // scene. The parent id reuses the sample id.
                        ServerRepo repo = library();
                        repo.name = QStringLiteral("Drafts");
                        repo.parent_repo_id = repo.id;
                        repo.parent_path = QStringLiteral("/reports/drafts");
                        return syncDialog(repo);
                    },
                    {}});
    scenes->append({QStringLiteral("create-library"),
                    [] {
                        auto *dialog = new CreateRepoDialog(
                            account(), QStringLiteral("/home/alice/Documents/Thesis"), nullptr);
                        // A change of state emits the check box's toggled signal, so slots the
                        // dialog has connected to it run as they would after a click.
                        dialog->findChild<QCheckBox *>("mEncrypteCheckBox")->setChecked(true);
                        return dialog;
                    },
                    {}});
    scenes->append({QStringLiteral("default-library-offer"),
                    [] { return defaultLibrary(QString(), QString(), {}); },
                    {}});
    scenes->append({QStringLiteral("default-library-downloading"),
                    [] {
                        return defaultLibrary(defaultLibraryText("Downloading default library..."),
                                              ":/images/download-48.png", {"mRunInBackgroundBtn"});
                    },
                    {}});
    scenes->append(
        {QStringLiteral("default-library-done"),
         [] {
             return defaultLibrary(
                 defaultLibraryText("The default library has been downloaded.\nYou can click the "
                                    "\"Open\" button to view it."),
                 ":/images/sync/done@2x.png", {"mFinishBtn", "mOpenBtn"});
         },
         {}});
    scenes->append({QStringLiteral("default-library-failed"),
                    [] {
                        // The error text is inserted after translation, since the catalogue is
                        // searched for the text with "%1" still in it.
                        return defaultLibrary(
                            defaultLibraryText("Failed to get default library:\n%1")
                                .arg(ApiError::fromHttpError(500).toString()),
                            ":/images/download-48.png", {"mFinishBtn"});
                    },
                    {}});
}
