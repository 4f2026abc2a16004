/*
 * Shows one folder of a library as a sortable table and turns menu, key and mouse input into
 * commands for the browser window. The model keeps the folder's entries plus two maps keyed by
 * entry name, download progress and cache status, which a timer refreshes; a proxy sorts the rows
 * and the delegate paints cells from the model's roles. View rows are proxy rows, so they are
 * mapped to the source before an entry is looked up. The view holds in item_ a copy of the entry a
 * menu was opened on; while it is empty, commands act on the selection. Action states are prepared
 * before a menu opens or a table shortcut is matched.
 */
#include "file-browser/file-table.h"

#include "file-browser/browser-row-paint.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/data-manager.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/thumbnail-service.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "utils/file-type-icons.h"
#include "utils/paint-utils.h"
#include "utils/paths.h"
#include "utils/text-utils.h"
#include "views/painted-row.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QTimer>

namespace
{

const int kRefreshIntervalMs = 1000;
const int kIconSize = 28;
const int kMarkSize = 16;
const int kRowHeight = 40;
const int kLockVersion = 4 * 1048576 + 2 * 1024 - 1;
const int kSyncFolderVersion = 4 * 1048576 + 1 * 1024 - 1;

// The download bar's sheet. Its fill takes the colour the progress dialog's
// bar has (the style's highlight): a grey as light as the row's own would
// leave an empty-looking box beside the percentage.
QString progressStyle()
{
    // Built on the first call and kept, because the delegate asks for the sheet each time it
    // paints a bar. The colour is therefore the palette's highlight at that first call.
    static const QString style =
        QStringLiteral("QProgressBar { border: 1px solid grey; border-radius: 2px; color: black; "
                       "background-color: #fbfbfb; } "
                       "QProgressBar::chunk { background-color: %1; width: 1px; }")
            .arg(QApplication::palette().color(QPalette::Highlight).name());
    return style;
}

// Decides by the text after the last dot, in any letter case: "photo.JPG" gives "jpg" and answers
// true, "photo.png.zip" gives "zip" and answers false. A name without a dot has no suffix and
// answers false.
bool hasThumbnail(const QString &name)
{
    static const QSet<QString> kSuffixes = {"gif", "png", "jpg", "jpeg", "ico"};
    const qsizetype dot = name.lastIndexOf('.');
    return dot >= 0 && kSuffixes.contains(name.mid(dot + 1).toLower());
}

// Packs the three parts into one number so that versions compare with a plain <=. The order holds
// while minor and patch stay below 1024: 4.1.3 gives 4194304 + 1024 + 3 = 4195331, which is less
// than 4.2.0 at 4196352.
int versionNumber(const ServerInfo &info)
{
    return info.majorVersion * 1048576 + info.minorVersion * 1024 + info.patchVersion;
}

// Whether `key` types one of the shortcuts of `actions`.
bool isShortcutOf(const QList<QAction *> &actions, const QKeyEvent *key)
{
    // The keypad flag is masked out because it only tells where the key sits; left in, a key of
    // the keypad would not match a shortcut written without it.
    const QKeySequence typed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction *action : actions) {
        for (const QKeySequence &shortcut : action->shortcuts()) {
            if (shortcut.matches(typed) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

// Whether Cut, Rename and Delete apply to the entry: a file locked by the
// user may change, one locked by somebody else or read-only may not.
bool mayChange(const NimbDirent &dirent)
{
    // A folder is judged by its permission alone, as the lock fields are not consulted for it. For
    // a file the user's own lock is tested first, so it wins over both is_locked and readonly.
    if (dirent.isDir())
        return !dirent.readonly;
    return dirent.locked_by_me || (!dirent.is_locked && !dirent.readonly);
}

} // namespace

// ---- FileTableModel --------------------------------------------------------

FileTableModel::FileTableModel(QObject *parent)
    : QAbstractTableModel(parent), dialog_(qobject_cast<FileBrowserDialog *>(parent)),
      timer_(new QTimer(this))
{
    // The parent must be the browser window: library, folder and account are read through dialog_
    // later without a null check.
    Q_ASSERT(dialog_);
    // Both slots hang on one timer and run in the order of these connections. Everything they show
    // is polled, so a change in the transfer queue or the cache appears at the next tick at the
    // latest.
    connect(timer_, &QTimer::timeout, this, &FileTableModel::updateDownloadInfo);
    connect(timer_, &QTimer::timeout, this, &FileTableModel::updateFileCacheStatus);
    connect(ThumbnailService::instance(), &ThumbnailService::thumbnailUpdated, this,
            &FileTableModel::updateThumbnail);
    timer_->start(kRefreshIntervalMs);
}

// Replaces the whole list. Both maps are emptied inside the reset because they are keyed by bare
// name, and the same name in another folder is another file. They are filled again only after
// endResetModel, since the refreshes announce changes by row and the views must know the new rows
// by then. Restarting the timer puts the next refresh a full interval later. Pointers from
// direntAt do not survive this call.
void FileTableModel::setDirents(const QList<NimbDirent> &dirents)
{
    beginResetModel();
    dirents_ = dirents;
    progress_.clear();
    cache_status_.clear();
    endResetModel();
    updateFileCacheStatus();
    updateDownloadInfo();
    timer_->start(kRefreshIntervalMs);
}

// Takes a source row and answers null outside the list, which also covers the row -1 of an invalid
// index. The pointer leads into the list itself, so it holds only until the list changes; code
// that may run an event loop has to copy the entry first.
const NimbDirent *FileTableModel::direntAt(int row) const
{
    return row >= 0 && row < dirents_.size() ? &dirents_[row] : nullptr;
}

void FileTableModel::insertItem(int row, const NimbDirent &dirent)
{
    // A row equal to the size is allowed and appends; anything beyond is ignored. The begin and
    // end calls must enclose the change, or the proxy's row mapping would no longer fit the list.
    if (row < 0 || row > dirents_.size())
        return;
    beginInsertRows(QModelIndex(), row, row);
    dirents_.insert(row, dirent);
    endInsertRows();
}

// Linear search for the exact name, letter case included; -1 when the folder shows no such entry.
// The changes by name below take that as nothing to do, so an answer for an entry that has gone is
// harmless.
int FileTableModel::rowOfName(const QString &name) const
{
    for (int row = 0; row < dirents_.size(); ++row)
        if (dirents_[row].name == name)
            return row;
    return -1;
}

// No role is named in the signal, so views take every role of the row as changed, and the proxy
// can move the row if its sort value is another one now.
void FileTableModel::rowChanged(int row)
{
    Q_EMIT dataChanged(index(row, FILE_COLUMN_NAME), index(row, FILE_COLUMN_PROGRESS));
}

void FileTableModel::replaceItem(const QString &name, const NimbDirent &dirent)
{
    const int row = rowOfName(name);
    if (row < 0)
        return;
    dirents_[row] = dirent;
    rowChanged(row);
}

void FileTableModel::removeItemNamed(const QString &name)
{
    const int row = rowOfName(name);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    dirents_.removeAt(row);
    endRemoveRows();
}

void FileTableModel::renameItemNamed(const QString &name, const QString &new_name)
{
    const int row = rowOfName(name);
    if (row < 0)
        return;
    // The progress and status maps still hold the old name, so the row shows neither until the
    // next refresh asks for the new one.
    dirents_[row].name = new_name;
    rowChanged(row);
}

int FileTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(dirents_.size());
}

int FileTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FILE_MAX_COLUMN);
}

QVariant FileTableModel::data(const QModelIndex &index, int role) const
{
    const NimbDirent *dirent = index.isValid() ? direntAt(index.row()) : nullptr;
    if (!dirent)
        return QVariant();
    const int column = index.column();

    if (role == Qt::DecorationRole && column == FILE_COLUMN_NAME) {
        if (!dirent->isDir() && hasThumbnail(dirent->name)) {
            // The service is asked for device pixels: 28 at a ratio of 1, 56 at a ratio of 2. When
            // it announces a picture later, updateThumbnail has the cell ask here again.
            const uint size = uint(kIconSize * globalDevicePixelRatio());
            return ThumbnailService::instance()->getThumbnail(
                dialog_->repo().id, pathJoin(dialog_->currentPath(), dirent->name), dirent->id,
                size);
        }
        QString icon;
        if (dirent->isDir())
            icon = dirent->readonly ? ":/images/files_v2/file_folder_readonly.png"
                                    : ":/images/files_v2/file_folder.png";
        else
            icon = getIconByFileNameV2(dirent->name);
        return iconPixmap(icon, QSize(kIconSize, kIconSize));
    }
    if (role == Qt::SizeHintRole)
        return QSize(120, kRowHeight);
    // 1 is the user's own lock, 2 somebody else's, 0 none. The own lock is tested first because
    // is_locked may be set along with it. The delegate picks its mark by these numbers.
    if (role == DirentLockRole && column == FILE_COLUMN_NAME)
        return dirent->locked_by_me ? 1 : dirent->is_locked ? 2 : 0;
    if (role == DirentLockOwnerRole && column == FILE_COLUMN_NAME)
        return dirent->lock_owner;
    if (role == Qt::ToolTipRole && column == FILE_COLUMN_NAME) {
        if (dirent->lock_owner.isEmpty())
            return QVariant();
        // The owner's name comes from the server: escaped, so that it shows
        // as written whatever it looks like.
        return rowToolTip(QCoreApplication::translate("QAbstractTableModel", "locked by %1")
                              .arg(dirent->getLockOwnerDisplayString()));
    }
    // An entry without a status answers an invalid value and not a number, because 0 is a status
    // of its own that the delegate marks as done.
    if (role == CacheStatusRole) {
        const auto it = cache_status_.constFind(dirent->name);
        return it == cache_status_.cend() ? QVariant() : QVariant(it.value());
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // Time and size go out as raw numbers so that the proxy sorts them by value; the delegate
    // turns them into text when it paints. A folder's size is an empty string, for which the
    // delegate draws nothing.
    switch (column) {
    case FILE_COLUMN_NAME:
        return dirent->name;
    case FILE_COLUMN_MTIME:
        return quint64(dirent->mtime);
    case FILE_COLUMN_SIZE:
        return dirent->isDir() ? QVariant(QString()) : QVariant(quint64(dirent->size));
    case FILE_COLUMN_MODIFIER:
        return dirent->isDir() ? QString() : dirent->modifier_name;
    case FILE_COLUMN_PROGRESS:
        return progress_.value(dirent->name);
    default:
        return QVariant();
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return browserHeaderData({QCoreApplication::translate("QAbstractTableModel", "Name"),
                              QCoreApplication::translate("QAbstractTableModel", "Last Modified"),
                              QCoreApplication::translate("QAbstractTableModel", "Size"),
                              QCoreApplication::translate("QAbstractTableModel", "Modifier")},
                             section, orientation, role);
}

// Gives the folder as the queue names it: "/docs/" becomes "/docs". The length check keeps the
// root as "/" where chopping would leave an empty path.
QString FileTableModel::currentFolderOfTasks() const
{
    QString folder = dialog_->currentPath();
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

void FileTableModel::updateDownloadInfo()
{
    // The map is built anew on each tick, so a transfer that has left the queue loses its bar
    // without any signal from the queue.
    progress_.clear();
    // The window's folder may end in "/" (as the manager opens it), while
    // the queue names a file's parent without one.
    const QList<FileDownloadTask *> tasks =
        TransferManager::instance()->getDownloadTasks(dialog_->repo().id, currentFolderOfTasks());
    for (const FileDownloadTask *task : tasks)
        progress_.insert(getBaseName(task->path()), task->progress().toString());
    // The size column is announced although the progress has a column of its own: that one is
    // hidden, and the delegate reads it while painting the size cell. The check for an empty list
    // avoids a range that ends at row -1.
    if (!dirents_.isEmpty())
        Q_EMIT dataChanged(index(0, FILE_COLUMN_SIZE), index(rowCount() - 1, FILE_COLUMN_SIZE));
}

// Announces only the name cells whose status changed, so that an idle folder is not repainted
// every second. With the old map {a: 1} and the new one {a: 0, b: 2}, a differs and b is new, so
// both are announced; a file c in neither map is not. The value -1 stands for no status, which
// also catches an entry that lost its status. The new map is stored after the loop because the
// loop compares against the old one.
void FileTableModel::updateFileCacheStatus()
{
    if (dirents_.isEmpty())
        return;
    const QHash<QString, int> status = AutoUpdateManager::instance()->getFileStatusForDirectory(
        dialog_->account().getSignature(), dialog_->repo().id, dialog_->currentPath(), dirents_);
    if (status == cache_status_)
        return;
    for (int row = 0; row < dirents_.size(); ++row) {
        const QString &name = dirents_.at(row).name;
        const int now = status.value(name, -1);
        const auto old = cache_status_.constFind(name);
        if (old != cache_status_.cend() ? old.value() != now : now != -1) {
            const QModelIndex cell = index(row, FILE_COLUMN_NAME);
            Q_EMIT dataChanged(cell, cell, {CacheStatusRole});
        }
    }
    cache_status_ = status;
}

// The picture itself is not kept, as data() fetches it from the service again. Only the base name
// is compared, so a thumbnail for a file of the same name in another folder costs one needless
// repaint and no wrong picture: data() asks with this folder's path.
void FileTableModel::updateThumbnail(const QPixmap &thumbnail, const QString &path)
{
    Q_UNUSED(thumbnail);
    const int row = rowOfName(getBaseName(path));
    if (row < 0)
        return;
    const QModelIndex cell = index(row, FILE_COLUMN_NAME);
    Q_EMIT dataChanged(cell, cell, {Qt::DecorationRole});
}

// ---- FileTableSortFilterProxyModel -----------------------------------------

FileTableSortFilterProxyModel::FileTableSortFilterProxyModel(FileTableModel *model)
    : QSortFilterProxyModel(model), model_(model)
{
    setSourceModel(model);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool FileTableSortFilterProxyModel::lessThan(const QModelIndex &left,
                                             const QModelIndex &right) const
{
    // The indexes given to lessThan belong to the source model, so their rows go to direntAt
    // without mapping.
    const NimbDirent *l = model_->direntAt(left.row());
    const NimbDirent *r = model_->direntAt(right.row());
    if (!l || !r)
        return QSortFilterProxyModel::lessThan(left, right);
    // Keeps folders above files in both directions. Ascending, a folder on the left against a file
    // gives false != true, so it counts as less and comes first. Descending, the proxy puts
    // greater items first; the same pair gives false != false, so the folder is not less and stays
    // on top.
    if (l->isDir() != r->isDir())
        return r->isDir() != (sortOrder() == Qt::AscendingOrder);
    // Other columns fall to the base class, which compares the raw display values, text without
    // regard to letter case. Since folders and files were separated above, a folder's empty size
    // never meets a number here.
    if (left.column() != FILE_COLUMN_NAME || right.column() != FILE_COLUMN_NAME)
        return QSortFilterProxyModel::lessThan(left, right);
    return digitalCompare(l->name, r->name) < 0;
}

// ---- FileTableViewDelegate -------------------------------------------------

void FileTableViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const int height = index.data(Qt::SizeHintRole).toSize().height();

    // Paired with the restore at the end: the progress branch moves the painter's origin, and the
    // next cell would be drawn in the wrong place if that stayed.
    painter->save();
    paintBrowserCellBackground(painter, option, index.row());
    const QVariant display = index.data(Qt::DisplayRole);
    QString text = display.toString();
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    bool detail = false;

    switch (index.column()) {
    case FILE_COLUMN_NAME: {
        paintBrowserIcon(painter, rect, index.data(Qt::DecorationRole).value<QPixmap>(), height);
        const int lock = index.data(FileTableModel::DirentLockRole).toInt();
        if (lock != 0) {
            const QString mark =
                QString(":/images/filebrowser/%1.png").arg(lock == 1 ? "locked-by-me" : "locked");
            painter->drawPixmap(rect.left() + 26, rect.top() + 16,
                                iconPixmap(mark, QSize(kMarkSize, kMarkSize)));
        }
        paintBrowserName(painter, rect, text, font, option.font);
        const QVariant status = index.data(FileTableModel::CacheStatusRole);
        if (status.isValid()) {
            // 0 is done and 1 is syncing; every other value gets the exclamation mark. Among
            // those, 2 is the value for which prepareSingleEntryMenu offers to retry the upload or
            // to save or delete the local version.
            const int value = status.toInt();
            const QString mark = value == 0   ? "status-done"
                                 : value == 1 ? "status-syncing"
                                              : "exclamation";
            painter->drawPixmap(
                QRect(rect.right() - 19, (rect.top() + rect.bottom()) / 2 - 8, kMarkSize,
                      kMarkSize),
                iconPixmap(":/images/sync/" + mark + ".png", QSize(kMarkSize, kMarkSize)));
        }
        break;
    }
    case FILE_COLUMN_SIZE: {
        // A download's bar takes the place of the size. The text "45%" loses its sign and becomes
        // 45; text that is no number leaves the bar at 0 but still shows it.
        QString progress = index.sibling(index.row(), FILE_COLUMN_PROGRESS).data().toString();
        if (!progress.isEmpty()) {
            if (progress.endsWith('%'))
                progress.chop(1);
            bool ok = false;
            const int value = progress.toInt(&ok);
            QProgressBar bar;
            // The lower bound of 38 keeps the bar at least 30 wide in a narrow column. In a cell
            // of 100 by 40 the bar measures 92 by 16 and starts 9 below the top edge.
            bar.setFixedSize(qMax(rect.width(), 38) - 8, rect.height() / 2 - 4);
            bar.setRange(0, 100);
            bar.setValue(ok ? value : 0);
            bar.setAlignment(Qt::AlignCenter);
            bar.setStyleSheet(progressStyle());
            painter->translate(rect.left(), rect.top() + height / 4 - 1);
            // The bar is never shown as a widget, only rendered into the cell at the moved origin.
            // The detail flag stays false on this path, so no text is drawn with the shifted
            // coordinates.
            bar.render(painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        } else if (!text.isEmpty()) {
            text = readableFileSize(display.toLongLong());
            detail = true;
        }
        break;
    }
    case FILE_COLUMN_MTIME:
        text = translateCommitTime(display.toLongLong(), true);
        detail = true;
        break;
    case FILE_COLUMN_MODIFIER:
        detail = true;
        break;
    default:
        break;
    }
    if (detail)
        paintBrowserDetail(painter, rect, text, font);
    painter->restore();
}

// ---- FileTableView ---------------------------------------------------------

FileTableView::FileTableView(QWidget *parent)
    : QTableView(parent), context_menu_(new QMenu(this)), paste_menu_(new QMenu(this)),
      parent_(qobject_cast<FileBrowserDialog *>(parent))
{
    // The parent must be the browser window, and parent_ has to be set before createActions, which
    // reads the account and the library through it.
    Q_ASSERT(parent_);
    setUpBrowserTable(this);
    setItemDelegate(new FileTableViewDelegate(this));
    connect(this, &QAbstractItemView::doubleClicked, this, &FileTableView::onItemDoubleClicked);

    createActions();
    // An open menu runs its own event loop inside contextMenuEvent; closing it with the window
    // lets that loop end.
    connect(parent_, &FileBrowserDialog::aboutToClose, context_menu_, &QMenu::close);
    connect(parent_, &FileBrowserDialog::aboutToClose, paste_menu_, &QMenu::close);
}

// Makes an action owned by the view and connects it to its slot. With on_view it is also added to
// the table itself: a widget shortcut works only through a widget that has the action and the
// focus, and event() looks for keys only among the view's own actions. Without it the command can
// be reached through the menu alone.
QAction *FileTableView::addAction(const QString &text, const QKeySequence &shortcut, bool on_view,
                                  void (FileTableView::*slot)())
{
    auto *action = new QAction(text, this);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The table's keys: Copy or Paste typed in the search field stay
        // the field's.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(action, &QAction::triggered, this, slot);
    if (on_view)
        QTableView::addAction(action);
    return action;
}

void FileTableView::createActions()
{
    const QString brand = getBrand();
    retry_upload_action_ = addAction(QCoreApplication::translate("QTableView", "Retry Upload"), {},
                                     true, &FileTableView::onRetryUploadCachedFile);
    delete_local_version_action_ =
        addAction(QCoreApplication::translate("QTableView", "Delete Local Version"), {}, true,
                  &FileTableView::onDeleteLocalVersion);
    local_version_save_as_action_ =
        addAction(QCoreApplication::translate("QTableView", "Local Version Save As..."), {}, true,
                  &FileTableView::onLocalVersionSaveAs);
    saveas_action_ = addAction(QCoreApplication::translate("QTableView", "&Save As..."),
                               QKeySequence("Alt+S"), true, &FileTableView::onSaveAs);
    share_action_ = addAction(
        QCoreApplication::translate("QTableView", "&Generate %1 Download Link").arg(brand),
        QKeySequence("Alt+G"), true, &FileTableView::onShare);
    // Alt+L is the key of Lock as well. This action is not added to the view, so in the table the
    // key belongs to Lock alone and is not ambiguous.
    upload_link_action_ =
        addAction(QCoreApplication::translate("QTableView", "&Generate %1 Upload Link").arg(brand),
                  QKeySequence("Alt+L"), false, &FileTableView::onGenUploadLink);
    share_nimbrel_action_ = addAction(
        QCoreApplication::translate("QTableView", "G&enerate %1 Internal Link").arg(brand),
        QKeySequence("Alt+E"), true, &FileTableView::onShareNimbrel);
    share_to_user_action_ = addAction(QCoreApplication::translate("QTableView", "Share to User"),
                                      {}, false, &FileTableView::onShareToUser);
    share_to_group_action_ = addAction(QCoreApplication::translate("QTableView", "Share to Group"),
                                       {}, false, &FileTableView::onShareToGroup);
    move_action_ = addAction(QCoreApplication::translate("QTableView", "Cu&t"), QKeySequence::Cut,
                             true, &FileTableView::onMove);
    copy_action_ = addAction(QCoreApplication::translate("QTableView", "&Copy"), QKeySequence::Copy,
                             true, &FileTableView::onCopy);
    paste_action_ = addAction(QCoreApplication::translate("QTableView", "&Paste"),
                              QKeySequence::Paste, true, &FileTableView::onPaste);
    lock_action_ = addAction(QCoreApplication::translate("QTableView", "&Lock"),
                             QKeySequence("Alt+L"), true, &FileTableView::onLock);
    rename_action_ = addAction(QCoreApplication::translate("QTableView", "&Rename"),
                               QKeySequence("Alt+R"), true, &FileTableView::onRename);
    remove_action_ = addAction(QCoreApplication::translate("QTableView", "&Delete"), {}, true,
                               &FileTableView::onRemove);
    cancel_download_action_ =
        addAction(QCoreApplication::translate("QTableView", "Canc&el Download"),
                  QKeySequence("Alt+C"), true, &FileTableView::onCancelDownload);
    sync_subdirectory_action_ =
        addAction(QCoreApplication::translate("QTableView", "&Sync this folder"), {}, true,
                  &FileTableView::onSyncSubdirectory);
    open_local_cache_folder_action_ =
        addAction(QCoreApplication::translate("QTableView", "Open Local Cache Folder"), {}, true,
                  &FileTableView::onOpenLocalCacheFolder);

    context_menu_->addActions(
        {retry_upload_action_, delete_local_version_action_, local_version_save_as_action_});
    context_menu_->addSeparator();
    context_menu_->addActions({saveas_action_, share_action_, upload_link_action_,
                               share_nimbrel_action_, share_to_user_action_,
                               share_to_group_action_});
    context_menu_->addSeparator();
    context_menu_->addActions({move_action_, copy_action_, paste_action_});
    context_menu_->addSeparator();
    context_menu_->addActions({lock_action_, rename_action_, remove_action_});
    context_menu_->addSeparator();
    context_menu_->addActions({cancel_download_action_, sync_subdirectory_action_});
    context_menu_->addSeparator();
    context_menu_->addAction(open_local_cache_folder_action_);
    // The same action sits in both menus, so prepareCommonActions sets its state once for the two
    // of them.
    paste_menu_->addAction(paste_action_);

    const QString pro_only = QCoreApplication::translate(
        "QTableView", "This feature is available in pro version only\n");
    // The limits for lock, sync and sharing are set once for the life of the view. Preparing a
    // menu later shows or hides these actions but never enables them, so what is disabled here
    // stays so.
    const ServerInfo &info = parent_->account().serverInfo;
    if (!info.proEdition || versionNumber(info) <= kLockVersion) {
        lock_action_->setEnabled(false);
        lock_action_->setToolTip(pro_only);
    }
    if (versionNumber(info) <= kSyncFolderVersion) {
        sync_subdirectory_action_->setEnabled(false);
        sync_subdirectory_action_->setToolTip(pro_only);
    }
    if (parent_->repo().encrypted) {
        for (QAction *action :
             {share_action_, upload_link_action_, share_to_user_action_, share_to_group_action_})
            action->setEnabled(false);
    }
    if (parent_->currentReadonly()) {
        move_action_->setEnabled(false);
        paste_action_->setEnabled(false);
    }
}

// Accepts only a FileTableModel and ignores any other model, null included. The proxy is a child
// of the table model and goes with it. The progress column can be hidden only after the base call,
// because the header has no sections before that.
void FileTableView::setModel(QAbstractItemModel *model)
{
    auto *table = qobject_cast<FileTableModel *>(model);
    if (!table)
        return;
    source_model_ = table;
    proxy_model_ = new FileTableSortFilterProxyModel(table);
    QTableView::setModel(proxy_model_);
    hideColumn(FILE_COLUMN_PROGRESS);
    connect(table, &QAbstractItemModel::modelAboutToBeReset, this, &FileTableView::onAboutToReset);
    setSortingEnabled(true);
    sortByColumn(FILE_COLUMN_NAME, Qt::AscendingOrder);
}

// Answers only for a selection of exactly one row, else null. The pointer is one of direntAt and
// lasts no longer than the model's list stays unchanged.
const NimbDirent *FileTableView::getSelectedItemFromSource()
{
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.size() != 1 || !source_model_)
        return nullptr;
    return source_model_->direntAt(proxy_model_->mapToSource(rows.first()).row());
}

QList<const NimbDirent *> FileTableView::getSelectedItemsFromSource()
{
    QList<const NimbDirent *> out;
    if (!selectionModel() || !source_model_)
        return out;
    for (const QModelIndex &row : selectionModel()->selectedRows())
        if (const NimbDirent *dirent =
                source_model_->direntAt(proxy_model_->mapToSource(row).row()))
            out.append(dirent);
    return out;
}

// Puts back what the last menu may have left on, so it has to run before the single or multiple
// preparation, which only turns the cached copy commands on again. Paste is shown whenever
// something was cut or copied, but enabled only when that came from the same server and user and
// this folder is writable. The result tells whether a click on empty space has a menu to show.
bool FileTableView::prepareCommonActions()
{
    for (QAction *action :
         {retry_upload_action_, delete_local_version_action_, local_version_save_as_action_})
        action->setVisible(false);
    open_local_cache_folder_action_->setEnabled(false);
    const Account &clip = FileBrowserDialog::account_to_be_pasted_from_;
    const Account &account = parent_->account();
    const bool can_paste = parent_->hasFilesToBePasted();
    paste_action_->setVisible(can_paste);
    paste_action_->setEnabled(can_paste && !parent_->currentReadonly() &&
                              clip.serverUrl == account.serverUrl &&
                              clip.username == account.username);
    return can_paste;
}

QMenu *FileTableView::prepareContextMenu(const QPoint &pos)
{
    item_.reset();
    const bool can_paste = prepareCommonActions();

    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !source_model_)
        return can_paste ? paste_menu_ : nullptr;
    const int row = proxy_model_->mapToSource(index).row();
    const NimbDirent *dirent = source_model_->direntAt(row);
    if (!dirent)
        return nullptr;

    const QModelIndexList selected = selectionModel()->selectedRows();
    bool row_selected = false;
    for (const QModelIndex &s : selected)
        row_selected = row_selected || proxy_model_->mapToSource(s).row() == row;
    // With rows 2 and 5 selected, a click on 5 opens the menu for both, while a click on 7 opens
    // one for row 7 alone. In the first case item_ stays empty and the commands read the
    // selection; in the second it holds a copy, which stays valid if the list changes while the
    // menu is open.
    if (selected.size() == 1 || !row_selected) {
        item_ = *dirent;
        prepareSingleEntryMenu(*dirent, row);
    } else {
        prepareMultiEntryMenu(getSelectedItemsFromSource());
    }
    return context_menu_;
}

// Gives the actions the states a menu for the selection would have, without setting item_. With
// nothing selected only the common actions are refreshed; the others keep their last state, and
// their commands then find no entry to act on.
void FileTableView::prepareForSelection()
{
    prepareCommonActions();
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.size() == 1 && source_model_) {
        const int row = proxy_model_->mapToSource(rows.first()).row();
        if (const NimbDirent *dirent = source_model_->direntAt(row))
            prepareSingleEntryMenu(*dirent, row);
    } else if (rows.size() > 1) {
        prepareMultiEntryMenu(getSelectedItemsFromSource());
    }
    // The menu shows Cancel Download in place of Save As on a file being
    // downloaded; the key still goes to the window, which tells the user
    // why it cannot save the file now.
    saveas_action_->setVisible(true);
}

// Whether a command may run now. While item_ is set the states are those of its open menu and are
// used as they are; otherwise they are worked out again for the selection, which also covers a
// menu opened on several rows.
bool FileTableView::offered(QAction *action)
{
    // Without a menu open (a key ran the command) the actions may still be
    // as the last menu left them, for other entries.
    if (!item_)
        prepareForSelection();
    return action->isVisible() && action->isEnabled();
}

// The type is checked first because the cast to a key event holds only for that type of event.
// While item_ is set nothing is prepared, so the states of an open menu are not replaced by those
// of the selection.
bool FileTableView::event(QEvent *event)
{
    // Sent before the key's shortcut is looked for: the actions then offer
    // their keys for the selection, as the menu would offer them. Only for
    // the table's own keys: the menu's state is looked up on disk and in the
    // download queue, too much for every key typed.
    if (event->type() == QEvent::ShortcutOverride && !item_ &&
        isShortcutOf(actions(), static_cast<const QKeyEvent *>(event)))
        prepareForSelection();
    return QTableView::event(event);
}

// The actions are shared by all menus and keep their last state, so each one that depends on the
// entry is set in both directions. It relies on prepareCommonActions having hidden the three
// commands for a cached copy. The row is a source row.
void FileTableView::prepareSingleEntryMenu(const NimbDirent &dirent, int row)
{
    const Account &account = parent_->account();
    const QString &repo_id = parent_->repo().id;
    const QString path = pathJoin(parent_->currentPath(), dirent.name);

    // The menu for several entries changes this text, so it is set back each time.
    saveas_action_->setText(QCoreApplication::translate("QTableView", "&Save As..."));
    saveas_action_->setVisible(true);
    saveas_action_->setEnabled(!dirent.isDir());
    for (QAction *action : {rename_action_, share_action_, share_nimbrel_action_})
        action->setVisible(true);
    cancel_download_action_->setVisible(false);

    for (QAction *action : {move_action_, rename_action_, remove_action_})
        action->setEnabled(mayChange(dirent));
    if (dirent.isDir()) {
        lock_action_->setVisible(false);
        sync_subdirectory_action_->setVisible(true);
        upload_link_action_->setVisible(true);
        const bool may_share =
            account.serverInfo.proEdition && parent_->repo().owner == account.username;
        share_to_user_action_->setVisible(may_share);
        share_to_group_action_->setVisible(may_share);
    } else {
        // The order decides: the user's own lock offers Unlock even on a read-only file, a lock of
        // somebody else or a read-only file offers nothing, and only a free, writable file offers
        // Lock.
        if (dirent.locked_by_me) {
            lock_action_->setText(QCoreApplication::translate("QTableView", "Un&lock"));
            lock_action_->setVisible(true);
        } else if (dirent.is_locked || dirent.readonly) {
            lock_action_->setVisible(false);
        } else {
            lock_action_->setText(QCoreApplication::translate("QTableView", "&Lock"));
            lock_action_->setVisible(true);
        }
        for (QAction *action : {sync_subdirectory_action_, share_to_user_action_,
                                share_to_group_action_, upload_link_action_})
            action->setVisible(false);
        // A file in the download queue offers Cancel Download where Save As would stand, so the
        // two are never shown together in this menu.
        if (TransferManager::instance()->getDownloadTask(repo_id, path)) {
            cancel_download_action_->setVisible(true);
            saveas_action_->setVisible(false);
        }
    }

    const QVariant status =
        source_model_->index(row, FILE_COLUMN_NAME).data(FileTableModel::CacheStatusRole);
    if (status.isValid() && status.toInt() == 2) {
        for (QAction *action :
             {retry_upload_action_, delete_local_version_action_, local_version_save_as_action_})
            action->setVisible(true);
    }
    // The command needs a copy on disk: an empty path or one that does not exist leaves it
    // disabled.
    const QString local = DataManager::getLocalCacheFilePath(repo_id, path);
    open_local_cache_folder_action_->setEnabled(!local.isEmpty() && QFileInfo::exists(local));
}

void FileTableView::prepareMultiEntryMenu(const QList<const NimbDirent *> &selected)
{
    bool all_files = true;
    bool may_change = true;
    bool readonly = false;
    for (const NimbDirent *dirent : selected) {
        all_files = all_files && !dirent->isDir();
        may_change = may_change && mayChange(*dirent);
        readonly = readonly || dirent->readonly;
    }
    // Each entry as its own menu would have it: one entry that may not
    // change disables the command for all. A read-only one leaves Delete
    // on, so that the command refuses it with the reason instead of a grey
    // entry without one.
    move_action_->setEnabled(may_change);
    // A read-only file next to a writable one gives may_change false and readonly true: Cut is
    // grey, Delete stays on and onRemove explains the refusal. A file locked by somebody else but
    // not read-only turns both off.
    remove_action_->setEnabled(may_change || readonly);
    saveas_action_->setText(QCoreApplication::translate("QTableView", "&Save As To..."));
    saveas_action_->setVisible(true);
    saveas_action_->setEnabled(all_files);
    for (QAction *action : {lock_action_, rename_action_, share_action_, upload_link_action_,
                            share_nimbrel_action_, share_to_user_action_, share_to_group_action_,
                            cancel_download_action_, sync_subdirectory_action_})
        action->setVisible(false);
}

void FileTableView::contextMenuEvent(QContextMenuEvent *event)
{
    // A command of the menu may ask a question, in whose event loop the
    // window, and this view with it, can be closed and deleted.
    const QPointer<FileTableView> self(this);
    // The chosen command runs while exec has not returned yet, so item_ must keep its value until
    // then. It is cleared afterwards, or the next key would act on the menu's entry instead of the
    // selection.
    if (QMenu *menu = prepareContextMenu(event->pos()))
        menu->exec(viewport()->mapToGlobal(event->pos()));
    if (self)
        item_.reset();
}

// The entry a command for one file acts on: the menu's entry if there is one, else the only
// selected row, else null. *from_selection tells the two sources apart for commands that treat
// them differently. The pointer may lead into item_ or into the model's list, so callers whose
// receiver may ask a question copy the entry first.
const NimbDirent *FileTableView::target(bool *from_selection)
{
    if (from_selection)
        *from_selection = !item_;
    return item_ ? &*item_ : getSelectedItemFromSource();
}

// Returns copies, not pointers, because the receiver may open a dialog during which the model
// replaces its list.
QList<NimbDirent> FileTableView::chosenEntries()
{
    QList<NimbDirent> out;
    if (item_) {
        out.append(*item_);
        return out;
    }
    for (const NimbDirent *dirent : getSelectedItemsFromSource())
        out.append(*dirent);
    return out;
}

// A new list makes the entry of an open menu outdated. A command chosen after that finds item_
// empty and falls back to the selection, which the reset clears as well.
void FileTableView::onAboutToReset()
{
    item_.reset();
}

void FileTableView::onItemDoubleClicked(const QModelIndex &index)
{
    if (!proxy_model_)
        return;
    if (const NimbDirent *dirent = source_model_->direntAt(proxy_model_->mapToSource(index).row()))
        Q_EMIT direntClicked(*dirent);
}

// The three commands on a cached copy act on the entry the menu was opened
// on, or else on the one selected row; a menu opened on a row outside the
// selection must not act on another file.
void FileTableView::onRetryUploadCachedFile()
{
    if (const NimbDirent *dirent = target())
        parent_->onGetDirentReupload(*dirent);
}

void FileTableView::onDeleteLocalVersion()
{
    if (const NimbDirent *dirent = target())
        Q_EMIT deleteLocalVersion(*dirent);
}

void FileTableView::onLocalVersionSaveAs()
{
    if (const NimbDirent *dirent = target())
        Q_EMIT localVersionSaveAs(*dirent);
}

void FileTableView::onSaveAs()
{
    // For several rows this also rejects a selection with a folder in it, since the preparation
    // enables Save As only when all entries are files.
    if (!offered(saveas_action_))
        return;
    const QList<NimbDirent> dirents = chosenEntries();
    if (!dirents.isEmpty())
        Q_EMIT direntSaveAs(dirents);
}

void FileTableView::onLock()
{
    if (!offered(lock_action_))
        return;
    const NimbDirent *dirent = target();
    // The same signal serves Lock and Unlock; the entry carries the locked_by_me that chose the
    // menu's text.
    if (dirent && !dirent->isDir() && !dirent->readonly)
        Q_EMIT direntLock(*dirent);
}

void FileTableView::onRename()
{
    if (!offered(rename_action_))
        return;
    const NimbDirent *dirent = target();
    if (!dirent || dirent->readonly)
        return;
    // The window's prompt may outlive the row and the context entry.
    const NimbDirent chosen = *dirent;
    Q_EMIT direntRename(chosen);
}

void FileTableView::onRemove()
{
    const QString refused =
        QCoreApplication::translate("QTableView", "Unable to remove readonly files");
    // Read-only entries are looked for before offered() is asked, here and for the selection
    // below. For a single read-only entry Delete is normally disabled, and asking first would end
    // the command without telling the user why.
    if (item_) {
        if (item_->readonly) {
            nimbApplet->warningBox(refused, this);
            return;
        }
        if (!offered(remove_action_))
            return;
        // The window's question may outlive the context entry.
        const NimbDirent chosen = *item_;
        Q_EMIT direntRemove(chosen);
        return;
    }
    const QList<NimbDirent> dirents = chosenEntries();
    if (dirents.isEmpty())
        return;
    for (const NimbDirent &dirent : dirents) {
        if (dirent.readonly) {
            nimbApplet->warningBox(refused, this);
            return;
        }
    }
    // One read-only entry has refused the whole selection by now, so the list is sent complete or
    // not at all.
    if (offered(remove_action_))
        Q_EMIT direntRemove(dirents);
}

void FileTableView::onShare()
{
    if (!offered(share_action_))
        return;
    bool from_selection = false;
    const NimbDirent *dirent = target(&from_selection);
    // A folder is shared only from a menu opened on it; a folder that is merely selected when the
    // key is typed is passed over. The internal link below follows the same rule.
    if (dirent && !(from_selection && dirent->isDir()))
        Q_EMIT direntShare(*dirent);
}

void FileTableView::onShareNimbrel()
{
    if (!offered(share_nimbrel_action_))
        return;
    bool from_selection = false;
    const NimbDirent *dirent = target(&from_selection);
    if (dirent && !(from_selection && dirent->isDir()))
        Q_EMIT direntShareNimbrel(*dirent);
}

// This command and the two for sharing with users and groups do not ask offered(): they are not on
// the view, so only a menu that has just been prepared can start them. They are meant for folders,
// and a file taken from the selection is ignored.
void FileTableView::onGenUploadLink()
{
    bool from_selection = false;
    const NimbDirent *dirent = target(&from_selection);
    if (dirent && !(from_selection && !dirent->isDir()))
        Q_EMIT direntUploadLink(*dirent);
}

void FileTableView::onShareToUser()
{
    bool from_selection = false;
    const NimbDirent *dirent = target(&from_selection);
    if (dirent && !(from_selection && !dirent->isDir()))
        Q_EMIT direntShareToUserOrGroup(*dirent, false);
}

void FileTableView::onShareToGroup()
{
    bool from_selection = false;
    const NimbDirent *dirent = target(&from_selection);
    // The flag tells the receiver which kind is meant: true for a group, false for a user.
    if (dirent && !(from_selection && !dirent->isDir()))
        Q_EMIT direntShareToUserOrGroup(*dirent, true);
}

// Collects names for the clipboard with 1 for a folder and 0 for a file, so "docs" and "a.txt"
// become {"a.txt": 0, "docs": 1}. With refuse_readonly the first read-only entry shows a warning
// and ends the whole command; *names may then be partly filled, and callers must not use it after
// false. An empty selection also answers false, which leaves the earlier clipboard as it was.
bool FileTableView::namesToPaste(bool refuse_readonly, QMap<QString, int> *names)
{
    QList<const NimbDirent *> dirents;
    if (item_)
        dirents.append(&*item_);
    else
        dirents = getSelectedItemsFromSource();
    for (const NimbDirent *dirent : dirents) {
        if (refuse_readonly && dirent->readonly) {
            nimbApplet->warningBox(
                QCoreApplication::translate("QTableView", "Unable to cut readonly files"), this);
            return false;
        }
        names->insert(dirent->name, dirent->isDir() ? 1 : 0);
    }
    return !names->isEmpty();
}

void FileTableView::onCopy()
{
    QMap<QString, int> names;
    // Copy needs no offered(): the preparations never hide or disable it, and copying leaves the
    // source entries unchanged.
    if (namesToPaste(false, &names))
        parent_->setFilesToBePasted(true, names);
}

void FileTableView::onMove()
{
    QMap<QString, int> names;
    // The names come first so that a read-only entry gets its warning; offered() would find Cut
    // disabled and end without one.
    if (namesToPaste(true, &names) && offered(move_action_))
        parent_->setFilesToBePasted(false, names);
}

void FileTableView::onPaste()
{
    // Checked again when the command runs from a key or from the menu on empty space, because what
    // was cut or copied may have changed since the last preparation.
    if (offered(paste_action_))
        Q_EMIT direntPaste();
}

void FileTableView::onCancelDownload()
{
    if (item_) {
        Q_EMIT cancelDownload(*item_);
        return;
    }
    // Sends one signal for each selected entry without looking whether it is in the queue, so the
    // receiver must cope with entries that are not being downloaded.
    for (const NimbDirent *dirent : getSelectedItemsFromSource())
        Q_EMIT cancelDownload(*dirent);
}

void FileTableView::onSyncSubdirectory()
{
    // Works only on the folder a menu was opened on and passes its bare name, which the receiver
    // has to join to the current folder.
    if (item_ && item_->isDir())
        Q_EMIT syncSubdirectory(item_->name);
}

void FileTableView::onOpenLocalCacheFolder()
{
    parent_->onOpenLocalCacheFolder();
}
