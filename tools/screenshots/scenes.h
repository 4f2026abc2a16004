// Scenes of the screenshot program: each builds one top-level window with
// fixed data, on a clean client (a home, process singletons and application
// object of its own). The program shows it, waits until it is exposed, runs
// `after` (a click, typing, focus), grabs it from the screen into
// <scene>.png and deletes it. GUI thread only.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class ActivitiesTab;
class SearchTab;
class StarredFilesTab;

struct Scene {
    QString name;
    // A new parentless window; the program owns it.
    std::function<QWidget *()> build;
    // Runs once the window is exposed, before the grab; may be empty.
    std::function<void(QWidget *)> after;
    // The part of the screen to grab instead of the window (a panel, a menu
    // or a notification beside it); may be empty.
    std::function<QRect(QWidget *)> area;
    // Shot only in the desktop run (AMBERSTRAND_SCREENSHOTS_DESKTOP set: a
    // session bus with a tray host and a notification server), and only
    // there.
    bool desktop = false;
    // Shown inside a window manager's frame and grabbed with it: only when
    // the program runs with AMBERSTRAND_SCREENSHOTS_FRAMED set (and the
    // other scenes only without it).
    bool framed = false;
};

// The tab frame, the search bar, the spinner, the load-more row and the sheet
// of every picture.
void addWidgetScenes(QList<Scene> *scenes);
// The libraries tree: every sync state, groups, an owner, a selection, a
// pinned header and a filter.
void addRepoTreeScenes(QList<Scene> *scenes);
// The sync errors window (empty, widened, at its own size), the library
// details and the About window.
void addDialogScenes(QList<Scene> *scenes);
// The login dialog and its prompts, the single-sign-on web view and the
// logged-out view.
void addLoginScenes(QList<Scene> *scenes);
// The log upload's progress dialog, packing and uploading.
void addLogUploadScenes(QList<Scene> *scenes);

// The boxes shown when a file of a link or a search result cannot be opened
// or downloaded.
void addLinkScenes(QList<Scene> *scenes);
// The cloud file browser: a listing at the root and deep down, empty, read
// only, with its upload menu open, loading, failed, logged out, search
// results; the root permission check while its listing waits.
void addFileBrowserScenes(QList<Scene> *scenes);
// The link dialogs: a share link, the share-link form, an internal link and
// an upload link.
void addLinkDialogScenes(QList<Scene> *scenes);
// The transfer progress dialog: a download waiting and half done, a folder
// upload naming its current file, 5 GB, and the question about a failed
// file of one upload and of a list.
void addTransferScenes(QList<Scene> *scenes);
// A copy of the first message box `trigger` shows, as a window of a scene;
// other dialogs are rejected, a transfer's progress dialog once its task
// ended.
QWidget *boxOf(const std::function<void()> &trigger);
// The first-run folder dialog, the uninstall prompt and the server list.
void addFirstDialogScenes(QList<Scene> *scenes);
// The account strip with its menu, the account settings dialog and the four
// tabs of the settings dialog.
void addAccountScenes(QList<Scene> *scenes);
// The main window: the first start in its frame and without account, two,
// three and four tabs, a folder dragged over the drop area, a full storage
// bar, a server down.
void addMainWindowScenes(QList<Scene> *scenes);
// The library password prompt, syncing a library, making one from a folder
// and the default-library offer.
void addLibraryDialogScenes(QList<Scene> *scenes);
// The share dialog with users, with groups and with its permission editor
// open.
void addShareScenes(QList<Scene> *scenes);
// The activities, search and starred-files tabs (filled, failed, empty) and
// the changed files of one activity.
void addContentTabScenes(QList<Scene> *scenes);
// The tray icon on a panel with its menu open, its notification, and the
// window's "File" menu of a desktop without tray.
void addTrayScenes(QList<Scene> *scenes);

// The fixed data of the tab scenes, handed to a tab as a server's answer
// would be: the libraries of the current account (through the library
// list service), starred files, activities and the hits of a search.
void fillLibraries();
void fillStarredFilesTab(StarredFilesTab *tab);
void fillActivitiesTab(ActivitiesTab *tab);
void fillSearchTab(SearchTab *tab);
// The cloud file browser's file table with every mark, its menus, and the
// search results with their menu.
void addFileTableScenes(QList<Scene> *scenes);
// The file browser's new-folder and rename prompts and its delete questions.
void addFileActionScenes(QList<Scene> *scenes);
// The file browser's question before an upload replaces a file, and a
// download in its table beside an upload's progress dialog.
void addFileTransferScenes(QList<Scene> *scenes);
