// Scenes of the cloud file browser's file table and search results, in a
// browser window with fixed entries: folders, files, a read-only folder,
// both locks, the three marks of cached copies, a download bar and
// thumbnails (the model's answers for these are fixed here: no server,
// download or file index runs), a selected row, the menus of a file,
// another's locked file, a folder, several rows and the empty area, and
// search results with their menu.
#include "scenes.h"

#include "account.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-table.h"
#include "file-browser/search-view.h"
#include "server-api/server-repo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QStackedWidget>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace
{

const qint64 kNow = 1767225600; // 2026-01-01 00:00 UTC

NimbDirent entry(const QString &name, bool is_dir, quint64 size, qint64 age,
                 const QString &modifier = QStringLiteral("Alice Example"))
{
    NimbDirent d = is_dir ? NimbDirent::dir(name) : NimbDirent::file(name, size);
    d.mtime = kNow - age;
    d.modifier_name = modifier;
    d.id = "id-" + name;
    return d;
}

QList<NimbDirent> listing()
{
    NimbDirent readonly = entry("Shared with me (read-only)", true, 0, 86400 * 3);
    readonly.readonly = true;
    NimbDirent mine = entry("Budget 2026.xlsx", false, 48213, 3600 * 5);
    mine.is_locked = mine.locked_by_me = true;
    mine.lock_owner = "alice@example.com";
    mine.lock_owner_name = "Alice Example";
    NimbDirent theirs = entry("Contract draft.docx", false, 120500, 86400, "Bob Example");
    theirs.is_locked = true;
    theirs.lock_owner = "bob@example.com";
    theirs.lock_owner_name = "Bob Example";
    return {entry("Projects", true, 0, 86400 * 10),
            readonly,
            entry("Photos", true, 0, 86400 * 40),
            mine,
            theirs,
            entry("Holiday beach.jpg", false, 2450000, 86400 * 12),
            entry("Logo.png", false, 35400, 86400 * 30),
            entry("Meeting notes.txt", false, 1500, 600),
            entry("Quarterly report with a rather long name for the column (final).pdf", false,
                  5300000, 86400 * 2),
            entry("Presentation.pptx", false, 18400000, 7200),
            entry("Archive.zip", false, 734003200, 86400 * 90)};
}

// A picture standing for a fetched preview.
QPixmap preview(const QColor &sky, const QColor &ground)
{
    QPixmap pixmap(56, 56);
    pixmap.fill(sky);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor("#ffd23f"));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(34, 8, 14, 14);
    painter.setBrush(ground);
    painter.drawRect(0, 36, 56, 20);
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

// The model with the answers of the services the scene does not run: the
// cached copies' status, a download's progress and two previews.
class SceneModel : public FileTableModel
{
public:
    using FileTableModel::FileTableModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QString name = dirents().value(index.row()).name;
        if (role == CacheStatusRole) {
            static const QHash<QString, int> status = {
                {"Meeting notes.txt", 0}, {"Budget 2026.xlsx", 1}, {"Presentation.pptx", 2}};
            return status.contains(name) ? QVariant(status.value(name)) : QVariant();
        }
        if (role == Qt::DisplayRole && index.column() == FILE_COLUMN_PROGRESS &&
            name.startsWith("Quarterly report"))
            return QStringLiteral("37%");
        if (role == Qt::DecorationRole && index.column() == FILE_COLUMN_NAME) {
            if (name == "Holiday beach.jpg")
                return preview(QColor("#7ec8e3"), QColor("#e9d8a6"));
            if (name == "Logo.png")
                return preview(QColor("#2b2d42"), QColor("#ef233c"));
        }
        return FileTableModel::data(index, role);
    }
};

Account sceneAccount()
{
    Account account(QUrl("https://cloud.example.org/"), "alice@example.com", "token");
    account.serverInfo.setVersionFromString("4.2.0");
    account.serverInfo.proEdition = true;
    return account;
}

ServerRepo sceneRepo()
{
    ServerRepo repo;
    repo.id = "0b8a6f3e-5d0c-4f4e-9d9a-2f1c3e4b5a60";
    repo.name = "My Library";
    repo.owner = "alice@example.com";
    return repo;
}

// The real window on "/Work", listed from the listing cache; its table
// shows the scene's model.
// The listing the window on `path` finds without asking the server.
void cacheListing(const QString &path, const QList<NimbDirent> &dirents)
{
    DirentsCache::instance()->saveCachedDirents(sceneRepo().id, path, false, dirents);
}

// Runs the event loop until the window shows its table (at most 20 s).
void waitForTable(FileBrowserDialog *window)
{
    QElapsedTimer timer;
    timer.start();
    while (window->currentPage() != FileBrowserDialog::TABLE_VIEW && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class FileTableScene : public FileBrowserDialog
{
public:
    explicit FileTableScene(int height = 520)
        : FileBrowserDialog((cacheListing("/Work/", listing()), sceneAccount()), sceneRepo(),
                            "/Work/")
    {
        view = tableView();
        model = new SceneModel(this);
        view->setModel(model);
        model->setDirents(listing());
        resize(720, height);
    }
    QModelIndex indexOf(const QString &name) const
    {
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row) {
            const QModelIndex index = view->proxyModel()->index(row, 0);
            if (index.data().toString() == name)
                return index;
        }
        return QModelIndex();
    }
    void select(const QStringList &names)
    {
        for (const QString &name : names)
            view->selectionModel()->select(indexOf(name),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Opens the menu at `pos` of the viewport, as a right click there would.
    void openMenu(const QPoint &pos)
    {
        waitForTable(this);
        if (QMenu *menu = view->prepareContextMenu(pos)) {
            menu->popup(view->viewport()->mapToGlobal(pos));
            (void) QTest::qWaitForWindowExposed(menu, 5000);
        }
    }
    void openMenuOn(const QStringList &names)
    {
        select(names);
        openMenu(view->visualRect(indexOf(names.first())).center());
    }

    FileTableView *view;
    FileTableModel *model;
};

FileSearchResult searchResult(const QString &path, qint64 size, qint64 age)
{
    FileSearchResult r;
    r.repo_id = sceneRepo().id;
    r.fullpath = path;
    r.name = path.endsWith('/') ? path.section('/', -2, -2) : path.section('/', -1);
    r.size = size;
    r.last_modified = kNow - age;
    return r;
}

// The real window's search results page.
class SearchScene : public FileBrowserDialog
{
public:
    SearchScene() : FileBrowserDialog((cacheListing("/", {}), sceneAccount()), sceneRepo(), "/")
    {
        view = searchView();
        view->setColumnWidth(0, 265);
        searchModel()->setSearchResult({searchResult("/Work/Reports/report10.docx", 48000, 3600),
                                        searchResult("/Work/Reports/", 0, 86400),
                                        searchResult("/Work/Reports/report9.docx", 45100, 7200),
                                        searchResult("/report summary.pdf", 1500, 86400 * 20),
                                        searchResult("/Archive/old reports/", 0, 86400 * 300)});
        resize(720, 420);
    }
    // Once the window listed its folder, shows the results page.
    void showResults()
    {
        waitForTable(this);
        pageStack()->setCurrentWidget(view);
        repaint();
    }
    FileBrowserSearchView *view;
};

} // namespace

void addFileTableScenes(QList<Scene> *scenes)
{
    // The listing with both locks, the three cache marks, a download bar,
    // previews and a selected row.
    scenes->append({"file-table",
                    [] {
                        auto *scene = new FileTableScene;
                        scene->select({"Meeting notes.txt"});
                        return scene;
                    },
                    [](QWidget *window) { waitForTable(static_cast<FileTableScene *>(window)); }});
    scenes->append({"file-table-menu-file", [] { return new FileTableScene(900); },
                    [](QWidget *window) {
                        static_cast<FileTableScene *>(window)->openMenuOn({"Presentation.pptx"});
                    }});
    scenes->append({"file-table-menu-locked", [] { return new FileTableScene(900); },
                    [](QWidget *window) {
                        static_cast<FileTableScene *>(window)->openMenuOn({"Contract draft.docx"});
                    }});
    scenes->append(
        {"file-table-menu-folder", [] { return new FileTableScene(900); },
         [](QWidget *window) { static_cast<FileTableScene *>(window)->openMenuOn({"Projects"}); }});
    scenes->append({"file-table-menu-several", [] { return new FileTableScene(900); },
                    [](QWidget *window) {
                        static_cast<FileTableScene *>(window)->openMenuOn(
                            {"Meeting notes.txt", "Photos", "Logo.png"});
                    }});
    // The empty area below the rows, with entries to paste.
    scenes->append({"file-table-menu-paste",
                    [] {
                        FileBrowserDialog::file_names_to_be_pasted_ = {{"Meeting notes.txt", 0}};
                        FileBrowserDialog::account_to_be_pasted_from_ = sceneAccount();
                        return new FileTableScene(900);
                    },
                    [](QWidget *window) {
                        auto *scene = static_cast<FileTableScene *>(window);
                        scene->openMenu(QPoint(120, scene->view->viewport()->height() - 40));
                        FileBrowserDialog::file_names_to_be_pasted_.clear();
                    }});
    scenes->append({"file-search-results", [] { return new SearchScene; },
                    [](QWidget *window) { static_cast<SearchScene *>(window)->showResults(); }});
    scenes->append({"file-search-results-menu", [] { return new SearchScene; },
                    [](QWidget *window) {
                        auto *scene = static_cast<SearchScene *>(window);
                        scene->showResults();
                        const QModelIndex index = scene->view->model()->index(2, 0);
                        scene->view->selectRow(2);
                        const QPoint pos = scene->view->visualRect(index).center();
                        if (scene->view->prepareContextMenu(pos)) {
                            QMenu *menu = scene->view->contextMenu();
                            menu->popup(scene->view->viewport()->mapToGlobal(pos));
                            (void) QTest::qWaitForWindowExposed(menu, 5000);
                        }
                    }});
}
