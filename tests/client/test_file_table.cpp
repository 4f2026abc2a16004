// The cloud file browser's file table and search results, offscreen in a
// browser window: the model's values and its once-a-second refresh from a
// real download (held by a delay fault of the test server) and from the real
// file index, the sort order, the context menus' state for every kind of
// entry, server and library, the commands, and the search view.
#include "transfer-test-support.h"

#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-cache.h"
#include "file-browser/file-table.h"
#include "file-browser/search-view.h"
#include "file-type-icons.h"
#include "utils/paths.h"
#include "paint-utils.h"
#include "text-utils.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"

#include <QDateTime>
#include <QTextDocument>
#include <QVBoxLayout>

#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>

namespace
{

// The second user: as lock owner it makes an entry locked by somebody else, and as library owner
// it makes the library a shared one.
const QString kBob = "bob@example.com";

// The fixed mtime lets modelValues compare the time cell with a number. The readonly flag here
// belongs to the entry itself and is apart from the folder's flag that Browser takes.
NimbDirent dir(const QString &name, bool readonly = false)
{
    NimbDirent d = NimbDirent::dir(name);
    d.readonly = readonly;
    d.mtime = 1600000000;
    return d;
}

// The id is the version the listing reports. A test that wants a cached copy to count as unchanged
// passes the same id here and to cacheCopy, as cacheStatusChanges does with "fa" and "fb".
NimbDirent file(const QString &name, quint64 size = 1500, const QString &id = "f0")
{
    NimbDirent d = NimbDirent::file(name, size);
    d.id = id;
    d.mtime = 1600000000;
    d.modifier_name = "Alice";
    return d;
}

// The owner is kept twice: lock_owner holds the account, which DirentLockOwnerRole returns, and
// lock_owner_name holds the display name, which the tool tip shows.
NimbDirent locked(const QString &name, bool by_me, const QString &owner_name)
{
    NimbDirent d = file(name);
    d.is_locked = true;
    d.locked_by_me = by_me;
    d.lock_owner = by_me ? kAlice : kBob;
    d.lock_owner_name = owner_name;
    return d;
}

// The clipboard lives in static members of the dialog class, so it outlives every window. Without
// this reset a cut in one test would add Paste to the menus of the next.
void clearClipboard()
{
    FileBrowserDialog::file_names_to_be_pasted_.clear();
    FileBrowserDialog::account_to_be_pasted_from_ = Account();
    FileBrowserDialog::is_copyed_when_pasted_ = false;
}

// A browser window of the test server's account, shown offscreen, listing
// `dirents` from the listing cache as a window does once it has listed the
// folder before; its own table and model.
struct Browser {
    // The inner parentheses make the comma an operator: prepare() runs first and the expression
    // then yields the account. The listing is therefore in the cache before the dialog's
    // constructor runs, which lets the window show the folder without asking a server.
    Browser(const Account &account, const ServerRepo &repo, const QString &path,
            const QList<NimbDirent> &dirents, bool readonly = false)
        : window((prepare(repo, path, dirents, readonly), account), repo, path)
    {
        // Both pointers are borrowed from the window and are not deleted here, so they must not be
        // used after the Browser is gone.
        view = window.tableView();
        model = window.tableModel();
        window.resize(700, 500);
        window.show();
        (void) QTest::qWaitForWindowExposed(&window);
        // Runs the event loop until the table page is up, since row positions and selections need
        // a filled table. On a timeout the macro records the failure and returns from this
        // constructor only, so the test body still goes on.
        QTRY_COMPARE(window.currentPage(), FileBrowserDialog::TABLE_VIEW);
    }
    // Static because it runs inside the initializer of the first member, when nothing of the
    // struct exists yet. Search uses it too. The readonly value is that of the whole folder and is
    // stored along with the listing.
    static void prepare(const ServerRepo &repo, const QString &path,
                        const QList<NimbDirent> &dirents, bool readonly)
    {
        DirentsCache::instance()->saveCachedDirents(repo.id, path, readonly, dirents);
        // An encrypted library gets its password marked as set before the window opens on it, so
        // the menu rows for encrypted libraries can be tested on a listed folder.
        if (repo.encrypted)
            nimbApplet->dataManager()->setRepoPasswordSet(repo.id, "secret");
    }
    // The view's row of the entry named `name`.
    QModelIndex indexOf(const QString &name, int column = 0)
    {
        // Walks the sorted view, not the source model, and always compares the name in column 0,
        // whichever column the caller wants. With duplicate names the first in view order wins; an
        // unknown name gives an invalid index.
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row) {
            const QModelIndex index = view->proxyModel()->index(row, column);
            if (index.siblingAtColumn(0).data().toString() == name)
                return index;
        }
        return QModelIndex();
    }
    // Source rows keep the order of the list given to the constructor, while view rows follow the
    // sorting. Checks against the model need this number, not the row of indexOf().
    int sourceRow(const QString &name)
    {
        return view->proxyModel()->mapToSource(indexOf(name)).row();
    }
    // Replaces the old selection. The Rows flag extends each name to its full row, as a user's
    // click would. No context menu is involved, so the context entry stays as it was.
    void select(const QStringList &names)
    {
        view->clearSelection();
        for (const QString &name : names)
            view->selectionModel()->select(indexOf(name),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // visualRect gives viewport coordinates, the same kind of point that menuState builds from the
    // viewport's height for prepareContextMenu.
    QPoint pointOf(const QString &name) { return view->visualRect(indexOf(name)).center(); }
    // The view's names from top to bottom.
    QStringList names()
    {
        QStringList out;
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row)
            out << view->proxyModel()->index(row, 0).data().toString();
        return out;
    }
    // The cell of `name` in `column` painted by the table's delegate.
    QImage paintCell(const QString &name, int column)
    {
        // Painting into a separate transparent image leaves only what the delegate draws, with no
        // grid, neighbours or focus of other rows, so two images of one cell can be compared pixel
        // by pixel. The height of 40 is that of the model's size hint.
        const QModelIndex index = indexOf(name, column);
        QStyleOptionViewItem option;
        // Takes palette, font and state from the view; the highlight colour looked for in
        // downloadProgress comes from there.
        option.initFrom(view);
        option.rect = QRect(0, 0, 200, 40);
        QImage image(200, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view->itemDelegate()->paint(&painter, option, index);
        return image;
    }

    FileBrowserDialog window;
    FileTableView *view;
    FileTableModel *model;
};

// One matching pixel is enough, and the match must be exact, so blended edge pixels do not count.
// Alpha is masked out, which means an unpainted transparent pixel reads as black; do not use this
// to look for black.
bool hasColor(const QImage &image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (color & 0xffffff))
                return true;
    return false;
}

// The menu's visible actions in order, by short keys; "!" marks a disabled
// one.
QString menuKeys(const QMenu *menu)
{
    // No menu at all is a result of its own, expected by the "empty area" row of menuState_data.
    if (!menu)
        return "none";
    // The first part contained in the text wins, so longer texts must stand before the shorter
    // ones they contain. "Local Version Save As..." also contains "Save As..." and "Delete Local
    // Version" contains "Delete"; listed the other way round they would come out as "save" and
    // "delete". The comparison is case-sensitive, so "Unlock" does not match "Lock".
    static const QList<QPair<QString, QString>> keys = {{"Retry Upload", "retry"},
                                                        {"Delete Local Version", "dellocal"},
                                                        {"Local Version Save As...", "localsave"},
                                                        {"Save As To...", "saveto"},
                                                        {"Save As...", "save"},
                                                        {"Download Link", "dlink"},
                                                        {"Upload Link", "ulink"},
                                                        {"Internal Link", "ilink"},
                                                        {"Share to User", "user"},
                                                        {"Share to Group", "group"},
                                                        {"Cut", "cut"},
                                                        {"Copy", "copy"},
                                                        {"Paste", "paste"},
                                                        {"Unlock", "unlock"},
                                                        {"Lock", "lock"},
                                                        {"Rename", "rename"},
                                                        {"Delete", "delete"},
                                                        {"Cancel Download", "cancel"},
                                                        {"Sync this folder", "sync"},
                                                        {"Open Local Cache Folder", "cache"}};
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // The ampersand marks the keyboard mnemonic and may stand anywhere in the text: "&Delete"
        // has to become "Delete" before it is looked up.
        const QString text = QString(action->text()).remove('&');
        // An action that is not in the list shows up as "?" and its text, so a new menu entry
        // makes the comparison fail with a readable name instead of being dropped.
        QString key = "?" + text;
        for (const auto &[part, name] : keys) {
            if (text.contains(part)) {
                key = name;
                break;
            }
        }
        out << (action->isEnabled() ? key : "!" + key);
    }
    return out.join(' ');
}

// The library id differs from the one the Search window is opened on, so opening a result meets a
// library that is not known. A trailing slash in the path makes the result a folder: "/a/sub/" is
// listed as the folder "sub".
FileSearchResult result(const QString &path, qint64 size = 1500, qint64 mtime = 1600000000)
{
    FileSearchResult r;
    r.repo_id = "unknown-lib";
    r.fullpath = path;
    r.name = getBaseName(path);
    r.size = size;
    r.last_modified = mtime;
    return r;
}

// The search results page of a browser window over `results`.
struct Search {
    // The same comma operator as in Browser puts an empty listing of "/" in the cache before the
    // dialog is constructed.
    explicit Search(const std::vector<FileSearchResult> &results)
        : window((Browser::prepare(repo(), "/", {}, false), Account()), repo(), "/")
    {
        view = window.searchView();
        model = window.searchModel();
        window.resize(600, 400);
        window.show();
        (void) QTest::qWaitForWindowExposed(&window);
        // The window's own opening has to end on the table page before the search page is put in
        // its place. The results are then handed straight to the model, so no search request to a
        // server is needed.
        QTRY_COMPARE(window.currentPage(), FileBrowserDialog::TABLE_VIEW);
        window.pageStack()->setCurrentWidget(view);
        model->setSearchResult(results);
    }
    // Called once for the cached listing and once for the window. Both need the same id, or the
    // window would not find the listing. It is static because it runs before the members exist.
    static ServerRepo repo()
    {
        ServerRepo r;
        r.id = "search-lib";
        return r;
    }
    // Returns the first match in view order. Results from different folders can share a name, so
    // searchMenuAndOpen addresses its two "c.txt" by source row instead.
    QModelIndex indexOf(const QString &name)
    {
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row)
            if (view->proxyModel()->index(row, 0).data().toString() == name)
                return view->proxyModel()->index(row, 0);
        return QModelIndex();
    }
    QStringList names()
    {
        QStringList out;
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row)
            out << view->proxyModel()->index(row, 0).data().toString();
        return out;
    }
    void select(const QStringList &names)
    {
        view->clearSelection();
        for (const QString &name : names)
            view->selectionModel()->select(indexOf(name),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    FileBrowserDialog window;
    FileBrowserSearchView *view;
    FileBrowserSearchModel *model;
};

} // namespace

// One server serves the whole run, while init() builds a new ground for each test and for each
// data row of menuState. State that lives in singletons or static members, such as the file cache,
// the clipboard and the transfer list, has to be reset or cancelled by hand.
class FileTableTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void modelValues();
    void changesByName();
    void sorting();
    void downloadProgress();
    void cacheStatusChanges();
    void menuState_data();
    void menuState();
    void commandsRefuseReadOnly();
    void menusInTurn();
    void keysDoWhatTheMenuOffers();
    void copyAndCutMaps();
    void longAndOddNames();
    void searchModelAndOrder();
    void searchMenuAndOpen();

private:
    // The owner decides whether a folder's menu has the Share entries: with kBob as owner they are
    // absent.
    ServerRepo repo(bool encrypted = false, const QString &owner = kAlice)
    {
        ServerRepo r;
        r.id = s_->lib;
        r.name = "Lib";
        r.encrypted = encrypted;
        r.owner = owner;
        return r;
    }
    // Works on a copy, so the server's own account keeps its version. The defaults are the pair
    // with which Lock is enabled; the 4.0.9, 4.1.0 and "not pro" rows of menuState_data each take
    // something away.
    Account account(const QString &version = "4.2.0", bool pro = true)
    {
        Account a = s_->account;
        a.serverInfo.setVersionFromString(version);
        a.serverInfo.proEdition = pro;
        return a;
    }
    // A cached copy of `path` holding `data`, recorded in the file index as
    // version `file_id`.
    void cacheCopy(const QString &path, const QString &file_id, const QByteArray &data)
    {
        const QString local = DataManager::getLocalCacheFilePath(s_->lib, path);
        QDir().mkpath(QFileInfo(local).absolutePath());
        QFile f(local);
        // In a helper QVERIFY returns from the helper only: the failure is recorded, but the
        // calling test goes on without the copy.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        // Closed before it is recorded, so that the index sees the finished file. Data still in
        // the buffer would reach the disk later and look like an edit.
        f.close();
        FileCache::instance()->saveCachedFileId(s_->lib, path, s_->account.getSignature(), file_id,
                                                "c1", local);
    }

    // Created in initTestCase and deleted in cleanupTestCase; the tests only borrow it.
    TransferServer *s_ = nullptr;
    std::unique_ptr<TransferGround> g_;
    TestHooks hooks_;
};

void FileTableTest::initTestCase()
{
    s_ = new TransferServer;
}

void FileTableTest::cleanupTestCase()
{
    // The ground goes first, because the tasks and windows of a test talk to the server, which
    // must still be there while they are torn down.
    g_.reset();
    delete s_;
}

void FileTableTest::init()
{
    // A delay fault that no request has used up would otherwise hold the first matching request of
    // the next test.
    s_->server.control("DELETE", "/faults");
    // The explicit reset matters: assigning the new object directly would construct it while the
    // old ground is still alive, and only then destroy the old one.
    g_.reset();
    g_ = std::make_unique<TransferGround>();
    // The file cache is a single instance, so it is pointed at the new ground's directory each
    // time. This needs the ground to exist already and keeps the cached copies of one test out of
    // the next.
    FileCache::instance()->start(g_->applet->configurator()->nimbrelDir(), hooks_.hooks());
    clearClipboard();
}

// Each kind of entry: what the cells show, the roles, icons and the lock
// owner's tool tip (escaped, so a name that looks like markup shows as
// written); the header.
void FileTableTest::modelValues()
{
    Browser b(account(), repo(), "/",
              {dir("docs"), dir("ro", true), file("a.txt", 1500), locked("mine.txt", true, "Me"),
               locked("theirs.txt", false, "<b>Bob</b> & co")});
    FileTableModel *m = b.model;
    QCOMPARE(m->columnCount(), 5);
    QCOMPARE(m->rowCount(), 5);
    // Reads the source model, so the row numbers below are positions in the list above (0 "docs"
    // to 4 "theirs.txt"), not the sorted positions on screen.
    const auto cell = [m](int row, int column, int role = Qt::DisplayRole) {
        return m->index(row, column).data(role);
    };
    QCOMPARE(cell(0, 0).toString(), QString("docs"));
    QCOMPARE(cell(0, 1).toULongLong(), quint64(1600000000));
    // A folder has no size to show: the cell is empty rather than 0. The modifier is empty because
    // dir() sets none.
    QCOMPARE(cell(0, 2).toString(), QString());
    QCOMPARE(cell(0, 3).toString(), QString());
    QCOMPARE(cell(2, 2).toULongLong(), quint64(1500));
    QCOMPARE(cell(2, 3).toString(), QString("Alice"));
    QCOMPARE(cell(2, 4).toString(), QString());
    QCOMPARE(cell(1, 0, Qt::SizeHintRole).toSize(), QSize(120, 40));

    // Pixmaps are compared as images, pixel by pixel, at the 28 by 28 size the model is expected
    // to deliver.
    const auto same = [](const QVariant &pixmap, const QString &icon) {
        return pixmap.value<QPixmap>().toImage() == QIcon(icon).pixmap(28, 28).toImage();
    };
    QVERIFY(same(cell(0, 0, Qt::DecorationRole), ":/images/files_v2/file_folder.png"));
    QVERIFY(same(cell(1, 0, Qt::DecorationRole), ":/images/files_v2/file_folder_readonly.png"));
    QVERIFY(same(cell(2, 0, Qt::DecorationRole), getIconByFileNameV2("a.txt")));

    // The role's three values: 0 is not locked, 1 locked by this account, 2 locked by another.
    QCOMPARE(cell(2, 0, FileTableModel::DirentLockRole).toInt(), 0);
    QCOMPARE(cell(3, 0, FileTableModel::DirentLockRole).toInt(), 1);
    QCOMPARE(cell(4, 0, FileTableModel::DirentLockRole).toInt(), 2);
    QCOMPARE(cell(4, 0, FileTableModel::DirentLockOwnerRole).toString(), kBob);
    QVERIFY(!cell(2, 0, Qt::ToolTipRole).isValid());
    QCOMPARE(cell(3, 0, Qt::ToolTipRole).toString(),
             QString("<p style='white-space:pre'>locked by Me</p>"));
    const QString tip = cell(4, 0, Qt::ToolTipRole).toString();
    // Tool tips use this same test to choose between markup and plain text. If it failed, the user
    // would see the paragraph tag and the escapes themselves.
    QVERIFY(Qt::mightBeRichText(tip));
    // Rendering the markup back to text proves the escaping: an unescaped name would lose its tags
    // and read "locked by Bob & co".
    QTextDocument doc;
    doc.setHtml(tip);
    QCOMPARE(doc.toPlainText(), QString("locked by <b>Bob</b> & co"));
    // No cached copy was recorded for the entry, so there is no status. That is different from 0,
    // which stands for an unchanged copy.
    QVERIFY(!cell(2, 0, FileTableModel::CacheStatusRole).isValid());
    // Row 9 lies past the five rows: index() gives an invalid index and its data is an invalid
    // variant.
    QVERIFY(!m->index(9, 0).data().isValid());

    QStringList headers;
    for (int section = 0; section < 5; ++section)
        headers << m->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, QStringList({"Name", "Last Modified", "Size", "Modifier", ""}));
    QVERIFY(!m->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().pixelSize(), 12);
    QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
             QColor("#959595"));
    // Column 4 carries the download progress as text, which downloadProgress reads. It stays
    // hidden, and the progress is drawn in the Size column instead.
    QVERIFY(b.view->isColumnHidden(4));
    QCOMPARE(b.view->horizontalHeader()->sortIndicatorSection(), 0);
}

// The window's own operations change rows by name; a row past the end is
// not inserted.
void FileTableTest::changesByName()
{
    // Two entries share the name a.txt, with sizes 1500 and 7, to show which of them an operation
    // by name touches.
    Browser b(account(), repo(), "/", {file("a.txt"), file("b.txt"), file("a.txt", 7)});
    FileTableModel *m = b.model;
    // With three rows, 3 is the last position allowed and appends, while 4 is refused. After the
    // two inserts that follow, the rows are first, a.txt (1500), b.txt, a.txt (7), end.txt.
    m->insertItem(4, file("late.txt"));
    QCOMPARE(m->rowCount(), 3);
    m->insertItem(3, file("end.txt"));
    m->insertItem(0, dir("first"));
    // Created after the inserts, so it holds only what replaceItem announces: one signal covering
    // the row from column 0 to 4.
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    m->replaceItem("a.txt", file("a.txt", 99));
    // Row 1 has the new size and row 3 keeps 7: the first entry of that name is replaced, the
    // second is left alone.
    QCOMPARE(m->dirents().at(1).size, quint64(99));
    QCOMPARE(m->dirents().at(3).size, quint64(7));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().column(), 0);
    QCOMPARE(changed[0][1].toModelIndex().column(), 4);
    m->renameItemNamed("b.txt", "c.txt");
    m->removeItemNamed("a.txt");
    // An unknown name changes nothing. The removal before it took the first a.txt only, so the one
    // of size 7 is still in the list below.
    m->removeItemNamed("missing");
    QStringList names;
    for (const NimbDirent &d : m->dirents())
        names << d.name;
    QCOMPARE(names, QStringList({"first", "c.txt", "a.txt", "end.txt"}));
}

// Folders first in both orders and in every column; natural order of names;
// times and sizes as numbers.
void FileTableTest::sorting()
{
    // The values are picked so that sorting as text gives another order than sorting as numbers:
    // as text "1000" stands before "900" and "10" before "9".
    NimbDirent f9 = file("file9", 9), f10 = file("file10", 10), big = file("file100", 100);
    f9.mtime = 900;
    f10.mtime = 1000;
    big.mtime = 100;
    big.modifier_name = "Zed";
    Browser b(account(), repo(), "/", {f10, dir("zdir"), big, f9, dir("Adir")});
    QCOMPARE(b.names(), QStringList({"Adir", "zdir", "file9", "file10", "file100"}));
    b.view->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(b.names(), QStringList({"zdir", "Adir", "file100", "file10", "file9"}));
    b.view->sortByColumn(2, Qt::AscendingOrder);
    // The first two names are the folders. Their sizes say nothing about their order, so only
    // their place at the top is checked.
    QCOMPARE(b.names().mid(2), QStringList({"file9", "file10", "file100"}));
    QVERIFY(b.names().first().endsWith("dir"));
    b.view->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(b.names().mid(2), QStringList({"file100", "file10", "file9"}));
    QVERIFY(b.names().first().endsWith("dir"));
    b.view->sortByColumn(1, Qt::AscendingOrder);
    // The times are 100, 900 and 1000. Compared as text they would come out as file100, file10,
    // file9.
    QCOMPARE(b.names().mid(2), QStringList({"file100", "file9", "file10"}));
    b.view->sortByColumn(3, Qt::DescendingOrder);
    // file9 and file10 have the same modifier, so their order is left open; only "Zed" has a fixed
    // place, first after the two folders.
    QCOMPARE(b.names().at(2), QString("file100"));
    QVERIFY(b.names().at(0).endsWith("dir"));
}

// A download of a file of the folder: "pending" while its link is held,
// then its percentage, as a bar in the Size cell; only column 2 is
// announced; once the download ends the size text is back at the next tick.
// The window shows the folder as the manager opens it, with a trailing "/".
void FileTableTest::downloadProgress()
{
    // The task below is registered under "/docs/b.txt". The model finds it only if it joins folder
    // and name without doubling the slash.
    Browser b(account(), repo(), "/docs/", {file("b.txt", 1500), file("c.txt", 2000)});
    // Kept to prove at the end that the cell returns to exactly this picture.
    const QImage before = b.paintCell("b.txt", 2);
    // Set before the task is added, or the link request could pass before the fault is there. It
    // applies to one request only.
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    FileDownloadTask *task = TransferManager::instance()->addDownloadTask(
        s_->account, s_->lib, "/docs/b.txt", g_->home.path("b.txt"), false);
    QSignalSpy changed(b.model, &QAbstractItemModel::dataChanged);
    // Called directly instead of waiting for the timer. The event loop does not run between the
    // spy and the checks, so the regular refresh cannot add a second signal to the count.
    b.model->updateDownloadInfo();
    const int row = b.sourceRow("b.txt");
    QCOMPARE(b.model->index(row, 4).data().toString(), QString("pending"));
    QCOMPARE(b.model->index(b.sourceRow("c.txt"), 4).data().toString(), QString());
    QCOMPARE(changed.size(), 1);
    // One signal spans both rows, and it names column 2 although the text changes in column 4: the
    // Size cell is the one that has to be repainted.
    QCOMPARE(changed[0][0].toModelIndex(), b.model->index(0, 2));
    QCOMPARE(changed[0][1].toModelIndex(), b.model->index(1, 2));
    const QImage pending = b.paintCell("b.txt", 2);
    // The bar's fill is the highlight colour, which stands out from the
    // row's #fbfbfb.
    const QRgb fill = QApplication::palette().color(QPalette::Highlight).rgb();
    // While pending, the bar's light background is drawn without any fill, as nothing has been
    // received yet.
    QVERIFY(hasColor(pending, qRgb(0xfb, 0xfb, 0xfb)));
    QVERIFY(!hasColor(pending, fill));

    // The held request gives no real progress, so the task's slot is called by name: 50 of 100
    // bytes must read "50%". invokeMethod returns false if the slot or its argument types do not
    // match, and QVERIFY reports that.
    QVERIFY(QMetaObject::invokeMethod(task, "onFileServerTaskProgressUpdate", Q_ARG(qint64, 50),
                                      Q_ARG(qint64, 100)));
    b.model->updateDownloadInfo();
    QCOMPARE(b.model->index(row, 4).data().toString(), QString("50%"));
    const QImage half = b.paintCell("b.txt", 2);
    QVERIFY(hasColor(half, fill));
    QVERIFY(hasColor(half, qRgb(0xfb, 0xfb, 0xfb)));

    task->cancel();
    // Cleared after the cancel, so the wait below ends with a later announcement. wait() runs the
    // event loop, and here the model's own timer does the refresh.
    changed.clear();
    QVERIFY(changed.wait(5000));
    QCOMPARE(b.model->index(row, 4).data().toString(), QString());
    QCOMPARE(b.paintCell("b.txt", 2), before);
}

// The cached copies' status from the file index: unchanged copies, then
// one edited: only its row is announced, and an unchanged status announces
// nothing.
void FileTableTest::cacheStatusChanges()
{
    // Recorded before the window opens, under the same ids as in the listing, so both copies count
    // as unchanged from the start.
    cacheCopy("/a.txt", "fa", "aaa");
    cacheCopy("/b.txt", "fb", "bbb");
    Browser b(account(), repo(), "/",
              {file("a.txt", 3, "fa"), file("b.txt", 3, "fb"), file("c.txt", 3, "fc")});
    const auto status = [&b](const QString &name) {
        return b.model->index(b.sourceRow(name), 0).data(FileTableModel::CacheStatusRole);
    };
    QCOMPARE(status("a.txt").toInt(), 0);
    QCOMPARE(status("b.txt").toInt(), 0);
    // The index has no copy of c.txt, so its status is invalid rather than 0.
    QVERIFY(!status("c.txt").isValid());

    QSignalSpy changed(b.model, &QAbstractItemModel::dataChanged);
    b.model->updateFileCacheStatus();
    QCOMPARE(changed.size(), 0);

    // The file is edited behind the index's back, as another program would do it. The append takes
    // it from 3 to 9 bytes, so the change does not depend on how fine the file times are.
    QFile copy(DataManager::getLocalCacheFilePath(s_->lib, "/b.txt"));
    QVERIFY(copy.open(QIODevice::Append));
    copy.write("edited");
    copy.close();
    b.model->updateFileCacheStatus();
    // Only b.txt's row is announced, and only its column 0; a.txt was looked at again but kept its
    // status.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), b.model->index(b.sourceRow("b.txt"), 0));
    QCOMPARE(changed[0][1].toModelIndex(), b.model->index(b.sourceRow("b.txt"), 0));
    QCOMPARE(status("b.txt").toInt(), 2);
    // The status is still 2, so the count stays at 1: the model compares with what it showed
    // before.
    b.model->updateFileCacheStatus();
    QCOMPARE(changed.size(), 1);
}

// The menu column is compared as a whole with the string of menuKeys, so it fixes the order, the
// presence and the enabled state of each action. An absent word means hidden; "!" means shown but
// disabled.
void FileTableTest::menuState_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("pro");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("folder_readonly");
    QTest::addColumn<QString>("owner");
    // Names right-clicked; several select them all and click the first;
    // "" clicks the empty area.
    QTest::addColumn<QStringList>("names");
    // "", "same" or "other" account on the clipboard.
    QTest::addColumn<QString>("clipboard");
    // "status2" edits a.txt's cached copy, "queued" holds its download.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("menu");

    const QString me = kAlice;
    // Open Local Cache Folder is disabled here because a.txt has no cached copy; the "edited copy"
    // row is the one that enables it.
    const QString plain = "save dlink ilink cut copy lock rename delete !cache";
    QTest::newRow("file") << "4.2.0" << true << false << false << me << QStringList{"a.txt"} << ""
                          << "" << plain;
    QTest::newRow("locked by me") << "4.2.0" << true << false << false << me
                                  << QStringList{"mine.txt"} << ""
                                  << ""
                                  << "save dlink ilink cut copy unlock rename delete !cache";
    // An entry locked by somebody else can still be read, linked and copied. What would change it
    // is disabled, and the menu offers neither Lock nor Unlock.
    QTest::newRow("locked by another")
        << "4.2.0" << true << false << false << me << QStringList{"theirs.txt"} << ""
        << ""
        << "save dlink ilink !cut copy !rename !delete !cache";
    QTest::newRow("read-only file")
        << "4.2.0" << true << false << false << me << QStringList{"ro.txt"} << ""
        << ""
        << "save dlink ilink !cut copy !rename !delete !cache";
    QTest::newRow("own folder")
        << "4.2.0" << true << false << false << me << QStringList{"docs"} << ""
        << ""
        << "!save dlink ulink ilink user group cut copy rename delete sync !cache";
    // In a library of another owner the two Share entries are gone, not just disabled.
    QTest::newRow("shared folder")
        << "4.2.0" << true << false << false << kBob << QStringList{"docs"} << ""
        << ""
        << "!save dlink ulink ilink cut copy rename delete sync !cache";
    QTest::newRow("read-only folder")
        << "4.2.0" << true << false << false << me << QStringList{"rodir"} << ""
        << ""
        << "!save dlink ulink ilink user group !cut copy !rename !delete sync !cache";
    // Encryption turns off the download link, and for a folder also the upload link and sharing;
    // the internal link stays.
    QTest::newRow("encrypted file")
        << "4.2.0" << true << true << false << me << QStringList{"a.txt"} << ""
        << ""
        << "save !dlink ilink cut copy lock rename delete !cache";
    QTest::newRow("encrypted folder")
        << "4.2.0" << true << true << false << me << QStringList{"docs"} << ""
        << ""
        << "!save !dlink !ulink ilink !user !group cut copy rename delete sync !cache";
    QTest::newRow("4.0.9 pro file")
        << "4.0.9" << true << false << false << me << QStringList{"a.txt"} << ""
        << ""
        << "save dlink ilink cut copy !lock rename delete !cache";
    // Read with the 4.1.0 rows below, this shows two separate limits: folder sync is off at 4.0.9
    // and on at 4.1.0, while Lock is off at both and on at 4.2.0.
    QTest::newRow("4.0.9 pro folder")
        << "4.0.9" << true << false << false << me << QStringList{"docs"} << ""
        << ""
        << "!save dlink ulink ilink user group cut copy rename delete !sync !cache";
    QTest::newRow("4.1.0 pro file")
        << "4.1.0" << true << false << false << me << QStringList{"a.txt"} << ""
        << ""
        << "save dlink ilink cut copy !lock rename delete !cache";
    QTest::newRow("4.1.0 pro folder")
        << "4.1.0" << true << false << false << me << QStringList{"docs"} << ""
        << ""
        << "!save dlink ulink ilink user group cut copy rename delete sync !cache";
    QTest::newRow("4.2.0 not pro file")
        << "4.2.0" << false << false << false << me << QStringList{"a.txt"} << ""
        << ""
        << "save dlink ilink cut copy !lock rename delete !cache";
    // Without the pro edition even the owner's folder has no Share entries, and a file's Lock is
    // disabled, while sync does not depend on the edition.
    QTest::newRow("4.2.0 not pro folder")
        << "4.2.0" << false << false << false << me << QStringList{"docs"} << ""
        << ""
        << "!save dlink ulink ilink cut copy rename delete sync !cache";
    // An edited copy puts three extra commands for the local version at the top, ahead of the
    // server's commands, and enables the cache folder.
    QTest::newRow("edited copy")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt"} << ""
        << "status2"
        << "retry dellocal localsave save dlink ilink cut copy lock rename delete cache";
    // While a download is queued, Save As is not in the menu and Cancel Download is.
    QTest::newRow("queued download")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt"} << ""
        << "queued"
        << "dlink ilink cut copy lock rename delete cancel !cache";
    // One folder in the selection is enough to disable Save As To. The commands for a single
    // entry, such as rename, links and lock, are absent for several rows.
    QTest::newRow("several with a folder")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt", "docs", "mine.txt"} << ""
        << ""
        << "!saveto cut copy delete !cache";
    QTest::newRow("several files")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt", "mine.txt"} << ""
        << ""
        << "saveto cut copy delete !cache";
    // One entry that its own menu would not let change holds Cut and
    // Delete back for all.
    QTest::newRow("several with a file locked by another")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt", "theirs.txt"} << ""
        << ""
        << "saveto !cut copy !delete !cache";
    // A read-only entry leaves Delete on: the command refuses it with the
    // reason.
    QTest::newRow("several with a read-only file")
        << "4.2.0" << true << false << false << me << QStringList{"ro.txt", "a.txt"} << ""
        << ""
        << "saveto !cut copy delete !cache";
    QTest::newRow("several with a read-only folder")
        << "4.2.0" << true << false << false << me << QStringList{"docs", "rodir"} << ""
        << ""
        << "!saveto !cut copy delete !cache";
    QTest::newRow("file, clipboard")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt"} << "same"
        << ""
        << "save dlink ilink cut copy paste lock rename delete !cache";
    QTest::newRow("file, another account's clipboard")
        << "4.2.0" << true << false << false << me << QStringList{"a.txt"} << "other"
        << ""
        << "save dlink ilink cut copy !paste lock rename delete !cache";
    // Only Paste follows the folder's flag here. The file itself is not marked read-only, so its
    // own commands stay enabled.
    QTest::newRow("file in read-only folder, clipboard")
        << "4.2.0" << true << false << true << me << QStringList{"a.txt"} << "same"
        << ""
        << "save dlink ilink cut copy !paste lock rename delete !cache";
    QTest::newRow("empty area") << "4.2.0" << true << false << false << me << QStringList{""} << ""
                                << ""
                                << "none";
    QTest::newRow("empty area, clipboard")
        << "4.2.0" << true << false << false << me << QStringList{""} << "same"
        << ""
        << "paste";
    QTest::newRow("empty area, another account's clipboard")
        << "4.2.0" << true << false << false << me << QStringList{""} << "other"
        << ""
        << "!paste";
    QTest::newRow("empty area of a read-only folder, clipboard")
        << "4.2.0" << true << false << true << me << QStringList{""} << "same"
        << ""
        << "!paste";
}

void FileTableTest::menuState()
{
    QFETCH(QString, version);
    QFETCH(bool, pro);
    QFETCH(bool, encrypted);
    QFETCH(bool, folder_readonly);
    QFETCH(QString, owner);
    QFETCH(QStringList, names);
    QFETCH(QString, clipboard);
    QFETCH(QString, setup);
    QFETCH(QString, menu);

    const Account acc = account(version, pro);
    if (setup == "status2")
        cacheCopy("/a.txt", "fa", "edited");
    // Appending after the copy was recorded makes it an edited one with status 2. The file is
    // closed at the end of the block, before the window looks at it.
    if (setup == "status2") {
        QFile copy(DataManager::getLocalCacheFilePath(s_->lib, "/a.txt"));
        QVERIFY(copy.open(QIODevice::Append));
        copy.write(" more");
    }
    if (setup == "queued") {
        // The fault must be in place before the task is added, so the download stays queued while
        // the menu is built.
        s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
        TransferManager::instance()->addDownloadTask(s_->account, s_->lib, "/a.txt",
                                                     g_->home.path("a.txt"), false);
    }
    if (!clipboard.isEmpty()) {
        FileBrowserDialog::file_names_to_be_pasted_.insert("x.txt", 0);
        // The other account has the same user name on another server, so comparing the user name
        // alone would wrongly allow the paste.
        FileBrowserDialog::account_to_be_pasted_from_ =
            clipboard == "same" ? acc : Account(QUrl("https://other.example.org/"), kAlice, "t");
    }
    Browser b(acc, repo(encrypted, owner), "/",
              {dir("docs"), dir("rodir", true), file("a.txt", 3, "fa"),
               locked("mine.txt", true, "Me"), locked("theirs.txt", false, "Bob"),
               [] {
                   NimbDirent d = file("ro.txt");
                   d.readonly = true;
                   return d;
               }()},
              folder_readonly);
    // A point near the bottom edge of the viewport. Six rows of 40 pixels take 240, which ends
    // well above it, so the click hits no row.
    QPoint at(10, b.view->viewport()->height() - 5);
    if (!names.first().isEmpty()) {
        b.select(names);
        at = b.pointOf(names.first());
    }
    QCOMPARE(menuKeys(b.view->prepareContextMenu(at)), menu);
    // The context entry exists only for a menu on a single row. For several rows or the empty area
    // it must be empty, since the commands then act on the selection or the folder.
    if (names.size() == 1 && !names.first().isEmpty())
        QCOMPARE(b.view->contextEntry()->name, names.first());
    else
        QVERIFY(!b.view->contextEntry());
    // The transfer manager is a single instance, so a queued task would otherwise reach into the
    // next row's test.
    TransferManager::instance()->cancelAllDownloadTasks();
}

// Delete and Cut refuse a selection or a context entry that holds a
// read-only entry: a box, nothing emitted, the clipboard unchanged.
void FileTableTest::commandsRefuseReadOnly()
{
    NimbDirent ro = file("ro.txt");
    ro.readonly = true;
    Browser b(account(), repo(), "/", {file("a.txt"), ro, dir("docs")});
    // The signal has two overloads: the commands send a single entry when a context entry is set
    // and a list when they act on the selection. One spy for each shows which way was taken.
    QSignalSpy one(b.view, qOverload<const NimbDirent &>(&FileTableView::direntRemove));
    QSignalSpy many(b.view, qOverload<const QList<NimbDirent> &>(&FileTableView::direntRemove));
    b.select({"a.txt", "ro.txt"});
    b.view->onRemove();
    b.view->onMove();
    QCOMPARE(g_->boxes.texts,
             QStringList({"Unable to remove readonly files", "Unable to cut readonly files"}));
    QVERIFY(!b.window.hasFilesToBePasted());

    // The window asks before it deletes; No keeps the entries.
    g_->boxes.answers = {"No", "No"};
    b.select({"a.txt", "docs"});
    b.view->onRemove();
    // A total of 1 also proves that the earlier onRemove on the selection with ro.txt emitted
    // nothing.
    QCOMPARE(many.size(), 1);
    QCOMPARE(many[0][0].value<QList<NimbDirent>>().size(), 2);

    b.select({"ro.txt"});
    // Opening the menu on one row sets the context entry, and onRemove then judges that entry. The
    // refusal comes before the signal, so the spy stays empty.
    QVERIFY(b.view->prepareContextMenu(b.pointOf("ro.txt")));
    b.view->onRemove();
    QCOMPARE(one.size(), 0);
    b.select({"docs"});
    QVERIFY(b.view->prepareContextMenu(b.pointOf("docs")));
    b.view->onRemove();
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0][0].value<NimbDirent>().name, QString("docs"));
    QCOMPARE(
        g_->boxes.texts.mid(2),
        QStringList({"Do you really want to delete these items", "Unable to remove readonly files",
                     "Do you really want to delete folder \"docs\"?"}));

    // The menu of several rows with a read-only one: Delete is there to
    // click, and says why it deletes nothing.
    b.select({"a.txt", "ro.txt"});
    QMenu *menu = b.view->prepareContextMenu(b.pointOf("a.txt"));
    QVERIFY(menu);
    // Only a visible and enabled action is triggered. If Delete were disabled, no sixth box would
    // appear and the check below would fail.
    for (QAction *action : menu->actions())
        if (action->isVisible() && action->isEnabled() && action->text() == "&Delete")
            action->trigger();
    QCOMPARE(g_->boxes.texts.mid(5), QStringList{"Unable to remove readonly files"});
    QCOMPARE(many.size(), 1);
}

// One window, menus in turn: the several-rows menu decides Cut and Delete
// for its own rows, whatever the single-entry menu before it set.
void FileTableTest::menusInTurn()
{
    Browser b(account(), repo(), "/",
              {file("a.txt"), locked("mine.txt", true, "Me"), locked("theirs.txt", false, "Bob")});
    const auto menu = [&b](const QStringList &names) {
        b.select(names);
        const QString keys = menuKeys(b.view->prepareContextMenu(b.pointOf(names.first())));
        // Drops the context entry as a model reset does, but leaves the actions as this menu set
        // them; that leftover state is what the next menu has to overrule.
        b.view->onAboutToReset();
        return keys;
    };
    // This menu leaves Cut and Delete disabled, and the next one must enable them again. The last
    // line checks the opposite direction.
    QCOMPARE(menu({"theirs.txt"}), QString("save dlink ilink !cut copy !rename !delete !cache"));
    QCOMPARE(menu({"a.txt", "mine.txt"}), QString("saveto cut copy delete !cache"));
    QCOMPARE(menu({"a.txt"}), QString("save dlink ilink cut copy lock rename delete !cache"));
    QCOMPARE(menu({"a.txt", "theirs.txt"}), QString("saveto !cut copy !delete !cache"));
}

// Keys run what the menu of the selection offers, whatever menu was open
// before: nothing on a file locked by somebody else, no paste into a
// read-only folder or of another account's clipboard; a plain file's
// commands after the menu of a locked one, Save As of a file being
// downloaded (the window tells why not), a paste into a writable folder.
// A key that is none of the table's leaves the actions alone.
void FileTableTest::keysDoWhatTheMenuOffers()
{
    Browser b(account(), repo(), "/", {file("a.txt"), locked("theirs.txt", false, "Bob")});
    b.window.activateWindow();
    // Key presses reach the table's shortcuts only in an active window, so the test waits for that
    // before it gives the table the focus.
    QVERIFY(QTest::qWaitForWindowActive(&b.window));
    b.view->setFocus();
    QSignalSpy renamed(b.view, &FileTableView::direntRename);
    QSignalSpy locked_spy(b.view, &FileTableView::direntLock);
    QSignalSpy pasted(b.view, &FileTableView::direntPaste);
    // What the table sends is looked at here; the server's lock and paste
    // are the window's.
    disconnect(b.view, &FileTableView::direntLock, &b.window, nullptr);
    // Cuts every connection from this signal to the window; the spies are separate receivers and
    // still record it.
    disconnect(b.view, &FileTableView::direntPaste, &b.window, nullptr);
    const auto menu = [&b](const QString &name) {
        b.select({name});
        QVERIFY(b.view->prepareContextMenu(b.pointOf(name)));
        // With the context entry gone, the keys work on the selection, while the actions keep the
        // state this menu gave them.
        b.view->onAboutToReset();
    };
    const auto keys = [&b](Qt::Key key, Qt::KeyboardModifier modifier) {
        QTest::keyClick(b.view, key, modifier);
    };

    // The menu of a plain file leaves Rename, Lock and Cut enabled, then the selection moves to
    // the locked file. The keys must judge the new selection instead of using the leftover state.
    menu("a.txt");
    b.select({"theirs.txt"});
    keys(Qt::Key_R, Qt::AltModifier);
    keys(Qt::Key_L, Qt::AltModifier);
    keys(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(renamed.size(), 0);
    QCOMPARE(locked_spy.size(), 0);
    QVERIFY(!b.window.hasFilesToBePasted());

    // Other keys leave the actions as the last menu set them: nothing is
    // looked up for a key that is none of the table's.
    menu("theirs.txt");
    b.select({"a.txt"});
    int changes = 0;
    QObject counting;
    // QAction emits changed when its enabled or visible state is altered, so a count of 0 proves
    // the states were not worked out anew. The counter is declared before the receiver object, so
    // the connections end before it does.
    for (QAction *action : b.view->actions())
        connect(action, &QAction::changed, &counting, [&changes] { ++changes; });
    keys(Qt::Key_F9, Qt::NoModifier);
    keys(Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(changes, 0);

    // The reverse case: theirs.txt's menu left Rename and Cut disabled, yet the keys must work
    // because a.txt is selected now.
    keys(Qt::Key_R, Qt::AltModifier);
    keys(Qt::Key_X, Qt::ControlModifier);
    keys(Qt::Key_L, Qt::AltModifier);
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed[0][0].value<NimbDirent>().name, QString("a.txt"));
    QCOMPARE(FileBrowserDialog::file_names_to_be_pasted_, (QMap<QString, int>{{"a.txt", 0}}));
    QCOMPARE(locked_spy.size(), 1);
    QCOMPARE(locked_spy[0][0].value<NimbDirent>().name, QString("a.txt"));

    // Save As on a file being downloaded: the window says why it cannot
    // save it now.
    s_->server.fault(compact({{"endpoint", "file-link"}, {"delay", 60}, {"times", 1}}));
    TransferManager::instance()->addDownloadTask(s_->account, s_->lib, "/a.txt",
                                                 g_->home.path("a.txt"), false);
    // Answers the file chooser by picking a path and accepting it; other dialogs are left alone.
    // accept is called by name because it is protected in QFileDialog.
    g_->boxes.dialogs = [this](QDialog *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(g_->home.path("saved.txt"));
            QMetaObject::invokeMethod(chooser, "accept");
        }
    };
    QSignalSpy saved(b.view, &FileTableView::direntSaveAs);
    keys(Qt::Key_S, Qt::AltModifier);
    // The table does send the request; the refusal comes from the window, which knows of the
    // running download.
    QCOMPARE(saved.size(), 1);
    QVERIFY2(g_->boxes.texts.contains("File \"a.txt\" is being downloaded, please try again later"),
             qPrintable(g_->boxes.texts.join('|')));
    TransferManager::instance()->cancelAllDownloadTasks();

    // The clipboard now holds a.txt: no paste into a read-only folder, nor
    // of another account's clipboard.
    FileBrowserDialog::dir_path_to_be_pasted_from_ = "/elsewhere";
    // Each listing is cached before enterPath, so the window can show the folder at once with the
    // read-only flag stored here.
    DirentsCache::instance()->saveCachedDirents(s_->lib, "/ro/", true, {file("b.txt")});
    b.window.enterPath("/ro/");
    QVERIFY(b.window.currentReadonly());
    // The cut above left this window's own account on the clipboard, so the read-only folder is
    // the only reason left to refuse the paste.
    b.select({"b.txt"});
    keys(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pasted.size(), 0);
    DirentsCache::instance()->saveCachedDirents(s_->lib, "/rw/", false, {file("c.txt")});
    b.window.enterPath("/rw/");
    b.select({"c.txt"});
    // Now the folder is writable and only the account is foreign, which tests the second reason on
    // its own.
    FileBrowserDialog::account_to_be_pasted_from_ =
        Account(QUrl("https://other.example.org/"), kAlice, "t");
    keys(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pasted.size(), 0);
    // The window's own account's clipboard into a writable folder.
    FileBrowserDialog::account_to_be_pasted_from_ = b.window.account();
    keys(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pasted.size(), 1);
}

// Copy and Cut put names by kind (1 folder, 0 file) on the clipboard, with
// the window's folder and account; the context entry alone when a menu was
// opened on one row.
void FileTableTest::copyAndCutMaps()
{
    Browser b(account(), repo(), "/docs", {file("a.txt"), dir("sub"), file("b.txt")});
    b.select({"a.txt", "sub"});
    // No menu has been opened, so there is no context entry and the whole selection is copied. The
    // map is keyed by name, so the order of selection does not matter.
    b.view->onCopy();
    QVERIFY(FileBrowserDialog::is_copyed_when_pasted_);
    QCOMPARE(FileBrowserDialog::file_names_to_be_pasted_,
             (QMap<QString, int>{{"a.txt", 0}, {"sub", 1}}));
    QCOMPARE(FileBrowserDialog::dir_path_to_be_pasted_from_, QString("/docs"));
    QCOMPARE(FileBrowserDialog::account_to_be_pasted_from_, s_->account);

    b.select({"b.txt"});
    QVERIFY(b.view->prepareContextMenu(b.pointOf("b.txt")));
    // Cut replaces the earlier content instead of adding to it: a.txt and sub are gone and the
    // copy flag is off.
    b.view->onMove();
    QVERIFY(!FileBrowserDialog::is_copyed_when_pasted_);
    QCOMPARE(FileBrowserDialog::file_names_to_be_pasted_, (QMap<QString, int>{{"b.txt", 0}}));

    // A model reset drops the context entry.
    b.model->setDirents({file("c.txt")});
    QVERIFY(!b.view->contextEntry());
}

// Names of 10,000 characters, with a line feed or markup: kept as they are
// in the model, drawn elided on one line inside the row.
void FileTableTest::longAndOddNames()
{
    const QString huge = QString(10000, 'n');
    Browser b(account(), repo(), "/",
              {file(huge), file("two\nlines.txt"), file("<b>bold</b>.txt")});
    QCOMPARE(b.model->index(b.sourceRow(huge), 0).data().toString(), huge);
    for (const QString &name : {huge, QString("two\nlines.txt"), QString("<b>bold</b>.txt")}) {
        const QModelIndex index = b.indexOf(name);
        QStyleOptionViewItem option;
        option.initFrom(b.view);
        // The row covers y 40 to 79 of a larger image, which leaves room for text that runs out of
        // it to be seen.
        option.rect = QRect(0, 40, 200, 40);
        QImage image(260, 160, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        b.view->itemDelegate()->paint(&painter, option, index);
        // Painting must be finished before the pixels are read. The scan starts at y 82, which
        // leaves two pixels of tolerance below the row.
        painter.end();
        // Nothing below the row: one line only.
        for (int y = 82; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
    // The limit is 200 pixels. Each "n" is more than one pixel wide, so the result must also be
    // shorter than 200 characters.
    const QString elided = fitTextToWidth(huge, b.view->font(), 200);
    QVERIFY(elided.endsWith("...") && elided.size() < 200);
}

// The search model's values, and its order: folders first in both orders
// and any column, natural order of names.
void FileTableTest::searchModelAndOrder()
{
    Search s({result("/a/file10", 10), result("/a/sub/"), result("/file9", 9),
              result("/b/", 0, 1700000000)});
    QCOMPARE(s.model->columnCount(), 3);
    // Section -1 means that no column is sorted: the results stay in the order in which they were
    // given until the user picks a column.
    QCOMPARE(s.view->horizontalHeader()->sortIndicatorSection(), -1);
    QCOMPARE(s.names(), QStringList({"file10", "sub", "file9", "b"}));
    QStringList headers;
    // Asks for one section more than the three columns, so the last header must be empty.
    for (int section = 0; section < 4; ++section)
        headers << s.model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, QStringList({"Name", "Last Modified", "Size", ""}));
    const QModelIndex folder = s.model->index(1, 0);
    // result() gives the folder a size of 1500, so the empty cell shows that the model leaves out
    // the size of folders.
    QCOMPARE(folder.siblingAtColumn(2).data().toString(), QString());
    QCOMPARE(s.model->index(0, 2).data().toULongLong(), quint64(10));
    QCOMPARE(folder.data(Qt::DecorationRole).value<QPixmap>().toImage(),
             QIcon(":/images/files_v2/file_folder.png").pixmap(28, 28).toImage());

    s.view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(s.names(), QStringList({"b", "sub", "file9", "file10"}));
    s.view->sortByColumn(0, Qt::DescendingOrder);
    // Descending order turns round the names within the folders and within the files, but the two
    // groups keep their places.
    QCOMPARE(s.names(), QStringList({"sub", "b", "file10", "file9"}));
    // The values would place the folders elsewhere without the rule: sub's 1500 is larger than
    // both files' sizes, and b has the latest time.
    for (int column : {1, 2}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            s.view->sortByColumn(column, order);
            QVERIFY(s.names().mid(0, 2).contains("b") && s.names().mid(0, 2).contains("sub"));
        }
    }
    s.view->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(s.names().mid(2), QStringList({"file9", "file10"}));
}

// "Show in folder" for exactly one selected row goes to the result's
// folder and clears the search; a double click clears it for a folder and
// opens the result (here a library the client does not know: its box);
// a result without a path opens nothing. A future time reads "Just now".
void FileTableTest::searchMenuAndOpen()
{
    Search s({result("/a/b/c.txt"), result("/c.txt"), result("/d/"), result("", 1),
              result("/future.txt", 1, QDateTime::currentSecsSinceEpoch() + 3600)});
    QSignalSpy cleared(s.view, &FileBrowserSearchView::clearSearchBar);
    const auto at = [&s](const QString &name) {
        return s.view->visualRect(s.indexOf(name)).center();
    };
    s.select({"c.txt", "d"});
    // Two selected rows have no single parent folder to show, so there is no menu and the action
    // is disabled as well.
    QVERIFY(!s.view->prepareContextMenu(at("c.txt")));
    QVERIFY(!s.view->contextMenu()->actions().first()->isEnabled());

    for (const QString &path : {QString("/a/b/c.txt"), QString("/c.txt")}) {
        // Both results are called "c.txt", so a lookup by name could not tell them apart; the
        // source row can.
        const int row = path == "/c.txt" ? 1 : 0;
        const QModelIndex index = s.view->proxyModel()->mapFromSource(s.model->index(row, 0));
        s.view->clearSelection();
        s.view->selectionModel()->select(index,
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(s.view->prepareContextMenu(s.view->visualRect(index).center()));
        QAction *show = s.view->contextMenu()->actions().first();
        QCOMPARE(show->text(), QString("&Show in folder"));
        QVERIFY(show->isEnabled());
        show->trigger();
        // The parent folder comes without a trailing slash, except for the root, which is the
        // slash itself.
        QCOMPARE(s.window.currentPath(), QString(row == 1 ? "/" : "/a/b"));
    }
    QCOMPARE(cleared.size(), 2);

    // Source row 3 is the result with an empty path: the search stays as it is and no box appears.
    s.view->onItemDoubleClicked(s.view->proxyModel()->mapFromSource(s.model->index(3, 0)));
    QCOMPARE(cleared.size(), 2);
    QVERIFY(g_->boxes.texts.isEmpty());
    // The folder clears the search, and the one box names the library id that result() sets.
    s.view->onItemDoubleClicked(s.indexOf("d"));
    QCOMPARE(cleared.size(), 3);
    QCOMPARE(g_->boxes.texts.size(), 1);
    QVERIFY(g_->boxes.texts.first().contains("unknown-lib"));

    // The cell holds the plain time in seconds, here an hour ahead of the clock.
    const QModelIndex future = s.indexOf("future.txt").siblingAtColumn(1);
    QCOMPARE(translateCommitTime(future.data().toLongLong(), true), QString("Just now"));
    // The kept result goes with a reset.
    s.select({"c.txt"});
    QVERIFY(s.view->prepareContextMenu(at("c.txt")));
    // The new, empty result list resets the model after the menu has kept c.txt. openParentDir
    // then has nothing to go to: the count stays at 3 and the path stays "/", where the second
    // menu command left it.
    s.model->setSearchResult({});
    s.view->openParentDir();
    QCOMPARE(cleared.size(), 3);
    QCOMPARE(s.window.currentPath(), QString("/"));
}

// Provides main() with a QApplication and runs the private slots, calling init() before each test.
// The include below brings in the generated meta-object code, which a Q_OBJECT class declared in a
// source file needs.
QTEST_MAIN(FileTableTest)
#include "test_file_table.moc"
