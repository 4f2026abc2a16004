// Scenes of the cloud file browser window and of the root permission check,
// with fixed listings put in the listing cache. A server that never answers
// is a local listener that takes connections and says nothing; a failing
// one is a local port nobody listens on.
#include "scenes.h"

#include "account-manager.h"
#include "dialogs/check-repo-root-dir-perm-dialog.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "nimbrel-applet.h"
#include "views/search-bar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTcpServer>
#include <QTimer>
#include <QToolButton>

namespace
{

// Serves both as the id of the library and as the key of the cached listing. The two must be equal
// for a window to find what was saved for it.
const QString kRepoId = QStringLiteral("3c7d9e21-58a4-4b6f-9e0d-1f2a3b4c5d6e");
// Modification times are counted back from this constant and not from the clock, so they are the
// same in each run.
const qint64 kNow = 1718000000;

ServerRepo library(bool readonly = false)
{
    ServerRepo repo;
    repo.id = kRepoId;
    repo.name = QStringLiteral("Project Documents");
    repo.readonly = readonly;
    return repo;
}

// The default address points at this machine, so a request made with it does not leave the host.
// The pro flag is raised by the search scene alone.
Account account(const QUrl &url = QUrl("http://127.0.0.1:1/"), bool pro = false)
{
    Account a(url, QStringLiteral("alice@example.com"), QStringLiteral("token"));
    a.serverInfo.proEdition = pro;
    return a;
}

// For a folder the size and modifier passed in are dropped: size becomes 0 and the name empty. The
// age is in seconds before kNow, so 3600 gives a time one hour earlier.
NimbDirent dirent(const QString &name, bool folder, quint64 size, qint64 age,
                  const QString &modifier = QStringLiteral("Alice"))
{
    NimbDirent d;
    d.name = name;
    d.type = folder ? NimbDirent::Folder : NimbDirent::File;
    d.size = folder ? 0 : size;
    d.mtime = kNow - age;
    d.modifier_name = folder ? QString() : modifier;
    return d;
}

// Two folders and four files with ages from ten minutes (600) to two days (172800), and three
// different modifiers, Alice being the default.
QList<NimbDirent> rootListing()
{
    return {dirent("Contracts", true, 0, 86400),
            dirent("Projects", true, 0, 3600),
            dirent("Budget 2024.xlsx", false, 48213, 7200, "Bert"),
            dirent("Meeting notes.docx", false, 18811, 600),
            dirent("Site plan.pdf", false, 2093112, 172800, "Carla"),
            dirent("logo.png", false, 30417, 900)};
}

// A port of this machine that refuses connections.
QUrl refusingServer()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, so no fixed number can clash with a service already
    // running.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/").arg(port));
}

// A listener owned by `owner` that takes connections and never answers.
QUrl silentServer(QObject *owner)
{
    // The listener lives exactly as long as its owner. If it were destroyed early, clients would
    // be refused or cut off instead of being kept waiting.
    auto *server = new QTcpServer(owner);
    server->listen(QHostAddress::LocalHost, 0);
    return QUrl(QString("http://127.0.0.1:%1/").arg(server->serverPort()));
}

// Runs the event loop until `done` holds (at most 20 s).
void waitFor(const std::function<bool()> &done)
{
    // The condition is tested before any event is handled, so one that already holds returns at
    // once. Running out of time is not reported: the caller simply goes on with whatever the
    // window shows by then.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A window on `path` whose listing is already cached.
FileBrowserDialog *cachedWindow(const QString &path, const QList<NimbDirent> &listing,
                                bool readonly = false, bool pro = false)
{
    // The listing is saved before the window exists, so it is there as soon as the window looks.
    // Path and read-only flag go unchanged to both sides; keep the form of the path, such as the
    // closing slash of "/Contracts/", the same for both.
    DirentsCache::instance()->saveCachedDirents(kRepoId, path, readonly, listing);
    return new FileBrowserDialog(account(QUrl("http://127.0.0.1:1/"), pro), library(readonly),
                                 path);
}

// Waits until the window listed its folder (its path bar is there) and
// shows `page`, then paints it whole.
void waitForPage(QWidget *w, FileBrowserDialog::Page page)
{
    // The cast is unchecked, so this may be used only on scenes whose builder returns a
    // FileBrowserDialog.
    auto *window = static_cast<FileBrowserDialog *>(w);
    waitFor([window, page] {
        return !window->pathLabels().isEmpty() && window->currentPage() == page;
    });
    // Paints at once instead of waiting for the event loop; the round of events after it delivers
    // what is still queued.
    window->repaint();
    QCoreApplication::processEvents();
}

} // namespace

// An entry holds a name, a builder and a step that works on the built widget; the upload menu
// scene adds a function that returns a rectangle. The steps rely on what their own builder made,
// so change the two together.
void addFileBrowserScenes(QList<Scene> *scenes)
{
    scenes->append({"file-browser-root", [] { return cachedWindow("/", rootListing()); },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::TABLE_VIEW); }});
    scenes->append({"file-browser-deep",
                    [] {
                        return cachedWindow("/Projects/2024/Quarterly reports/",
                                            {dirent("Q1 report.docx", false, 120334, 5400),
                                             dirent("Q2 report.docx", false, 98112, 3000),
                                             dirent("Figures", true, 0, 4000)});
                    },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::TABLE_VIEW); }});
    // An empty listing is still saved as a listing, and the step expects the table page for it,
    // not a separate page for empty folders.
    scenes->append({"file-browser-empty", [] { return cachedWindow("/Contracts/", {}); },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::TABLE_VIEW); }});
    scenes->append({"file-browser-read-only", [] { return cachedWindow("/", rootListing(), true); },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::TABLE_VIEW); }});
    scenes->append({"file-browser-upload-menu", [] { return cachedWindow("/", rootListing()); },
                    [](QWidget *w) {
                        auto *window = static_cast<FileBrowserDialog *>(w);
                        waitForPage(w, FileBrowserDialog::TABLE_VIEW);
                        QToolButton *button = window->uploadButton();
                        // popup returns immediately, where exec would block here until the menu
                        // closed. The corner lies 2 pixels inside the button's right edge at half
                        // its height: for a button of 100 by 30 that is (98, 15), then mapped to
                        // the screen. The page is awaited first so that the button is in its
                        // place.
                        window->uploadMenu()->popup(
                            button->mapToGlobal(QPoint(button->width() - 2, button->height() / 2)));
                    },
                    [](QWidget *w) {
                        auto *window = static_cast<FileBrowserDialog *>(w);
                        // The menu is a window of its own and may reach beyond the dialog, so the
                        // area is the smallest rectangle around both. Both rectangles are in
                        // screen coordinates and can be joined directly.
                        return window->frameGeometry().united(window->uploadMenu()->geometry());
                    }});
    scenes->append({"file-browser-loading",
                    [] {
                        // The account needs the server's address and the window needs the account,
                        // so the listener must exist before the window that will own it. This
                        // holder owns it in the meantime.
                        auto *holder = new QObject;
                        const Account silent = account(silentServer(holder));
                        nimbApplet->dataManager()->start();
                        nimbApplet->accountManager()->setCurrentAccount(silent);
                        auto *w = new FileBrowserDialog(silent, library(), "/");
                        // From here the window owns the listener through the holder: the
                        // connection stays open while the window is shown, and deleting the window
                        // frees both.
                        holder->setParent(w);
                        return w;
                    },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::LOADING_VIEW); }});
    scenes->append({"file-browser-failed",
                    [] {
                        // A refused connection fails quickly, unlike one to the silent server, so
                        // the failure page can appear well within the limit of waitFor. No
                        // listener has to be kept alive here, hence no holder.
                        const Account refused = account(refusingServer());
                        nimbApplet->dataManager()->start();
                        nimbApplet->accountManager()->setCurrentAccount(refused);
                        return new FileBrowserDialog(refused, library(), "/");
                    },
                    [](QWidget *w) { waitForPage(w, FileBrowserDialog::LOADING_FAILED_VIEW); }});
    scenes->append({"file-browser-logged-out", [] { return cachedWindow("/", rootListing()); },
                    [](QWidget *w) {
                        // No account is logged in on this client.
                        waitForPage(w, FileBrowserDialog::TABLE_VIEW);
                        // Refreshing comes after the cached table is up, so the picture shows a
                        // refresh of a listed folder and not a first load. This scene's builder
                        // sets no current account, unlike the two before it.
                        static_cast<FileBrowserDialog *>(w)->onRefresh();
                        w->repaint();
                    }});
    scenes->append(
        {"file-browser-search", [] { return cachedWindow("/", rootListing(), false, true); },
         [](QWidget *w) {
             auto *window = static_cast<FileBrowserDialog *>(w);
             waitForPage(w, FileBrowserDialog::TABLE_VIEW);
             // The text must be set before the timers are stopped below: a timer started by the
             // typing could otherwise still fire and send a search.
             window->searchBar()->setText("report");
             // Typed, but no search of the window's own is sent:
             // the results below stand for its answer.
             for (QTimer *timer : window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
                 timer->stop();
             // Both entries start from the type's defaults, and the second, a folder with a
             // closing slash in its path, is given no size.
             std::vector<FileSearchResult> results(2);
             results[0].name = "Q1 report.docx";
             results[0].fullpath = "/Projects/2024/Quarterly reports/Q1 report.docx";
             results[0].size = 120334;
             results[0].last_modified = kNow - 5400;
             results[1].name = "Quarterly reports";
             results[1].fullpath = "/Projects/2024/Quarterly reports/";
             results[1].last_modified = kNow - 3000;
             // As the answer of the window's search would come.
             QMetaObject::invokeMethod(window, "onSearchSuccess",
                                       Q_ARG(std::vector<FileSearchResult>, results),
                                       Q_ARG(bool, false), Q_ARG(bool, false));
         }});
    scenes->append({"root-permission-check",
                    [] {
                        auto *holder = new QObject;
                        const Account silent = account(silentServer(holder));
                        nimbApplet->dataManager()->start();
                        nimbApplet->accountManager()->setCurrentAccount(silent);
                        // The library is read-only and the server stays silent, so the check gets
                        // no answer and the dialog remains in its waiting state. For that reason
                        // the scene needs no step that waits for a page.
                        auto *dialog = new CheckRepoRootDirPermDialog(
                            silent, library(true), "/home/alice/Budget 2024.xlsx");
                        // As in the loading scene, the listener now goes away together with the
                        // widget that depends on it.
                        holder->setParent(dialog);
                        return dialog;
                    },
                    {}});
}
