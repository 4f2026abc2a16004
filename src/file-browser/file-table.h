// The cloud file browser's file table: the entries of the folder its window
// shows (model), sorted folders first in natural order (proxy), painted with
// lock and cache marks and download bars (delegate), and the view with the
// context menu of every file command. Model and view are children of their
// window (FileBrowserDialog), which they read for its account, library and
// folder; the proxy is a child of the model, the delegate of the view. GUI
// thread only.
//
// DESIGN: the model refreshes once a second from two sources it does not
// own, the download queue and the automatic upload's folder status, and
// announces only what changed (column 2 for downloads, the rows whose cache
// status moved), so an idle folder of thousands of rows costs no repaint.
// Thumbnails are asked of the thumbnail service at paint time and never
// kept: the service answers from its cache or with a placeholder at once.
#pragma once

#include "server-api/nimb-dirent.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>

class FileBrowserDialog;
class QAction;
class QMenu;
class QTimer;

enum {
    FILE_COLUMN_NAME = 0,
    FILE_COLUMN_MTIME,
    FILE_COLUMN_SIZE,
    FILE_COLUMN_MODIFIER,
    FILE_COLUMN_PROGRESS,
    FILE_MAX_COLUMN
};

// Roles beyond Qt's:
// - DirentLockRole (column 0): 1 locked by the user, 2 by somebody else, 0
//   not locked;
// - DirentLockOwnerRole (column 0): the lock owner;
// - CacheStatusRole (any column): the cached copy's status, 0 unchanged,
//   1 uploading, 2 changed; invalid when the folder status does not name it.
// Display values: name, mtime and size as quint64 (so they sort as
// numbers; a folder's size is ""), the modifier ("" for folders), the
// download progress text ("" when not downloading).
class FileTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum {
        DirentLockRole = Qt::UserRole + 1,
        DirentLockOwnerRole,
        CacheStatusRole,
    };

    // REQUIRES: `parent` is the browser window.
    explicit FileTableModel(QObject *parent);

    void setDirents(const QList<NimbDirent> &dirents);
    const QList<NimbDirent> &dirents() const { return dirents_; }
    // The entry of source row `row`, or null.
    const NimbDirent *direntAt(int row) const;

    // Nothing when `row` is past the end.
    void insertItem(int row, const NimbDirent &dirent);
    // Each acts on the first row of that name; nothing when there is none.
    void replaceItem(const QString &name, const NimbDirent &dirent);
    void removeItemNamed(const QString &name);
    void renameItemNamed(const QString &name, const QString &new_name);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

public Q_SLOTS:
    void updateDownloadInfo();
    void updateFileCacheStatus();
    void updateThumbnail(const QPixmap &thumbnail, const QString &path);

private:
    int rowOfName(const QString &name) const;
    void rowChanged(int row);
    // The folder as the download queue names parents: without a trailing
    // "/" but for the root.
    QString currentFolderOfTasks() const;

    FileBrowserDialog *dialog_;
    QList<NimbDirent> dirents_;
    QHash<QString, QString> progress_;
    QHash<QString, int> cache_status_;
    QTimer *timer_;
};

// Folders before files in either order; names in natural order; the other
// columns by their display values (numbers for time and size).
class FileTableSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FileTableSortFilterProxyModel(FileTableModel *model);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    FileTableModel *model_;
};

class FileTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileTableViewDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

class FileTableView : public QTableView
{
    Q_OBJECT
public:
    // REQUIRES: `parent` is the browser window.
    explicit FileTableView(QWidget *parent);

    // Takes only a FileTableModel, shown through a new proxy.
    void setModel(QAbstractItemModel *model) override;
    FileTableSortFilterProxyModel *proxyModel() const { return proxy_model_; }

    // The entry of the one selected row, else null. Borrowed: valid until
    // the model changes.
    const NimbDirent *getSelectedItemFromSource();
    // The entries of all selected rows, in the selection's order. Borrowed
    // too: a command copies them before it hands them on.
    QList<const NimbDirent *> getSelectedItemsFromSource();

    // Sets the actions up for a context menu at `pos` (viewport
    // coordinates) and answers the menu to show there: the context menu,
    // the paste menu, or null for none. The entry of a single-entry menu
    // stays the context entry until the next call, a model reset or the end
    // of contextMenuEvent.
    QMenu *prepareContextMenu(const QPoint &pos);
    // The entry the context menu was prepared for, or null.
    const NimbDirent *contextEntry() const { return item_ ? &*item_ : nullptr; }

    // The commands hand their window copies of the entries: the window asks
    // before it acts, and the rows may change or be listed anew meanwhile.
Q_SIGNALS:
    void direntClicked(const NimbDirent &dirent);
    void direntSaveAs(const QList<NimbDirent> &dirents);
    void deleteLocalVersion(const NimbDirent &dirent);
    void localVersionSaveAs(const NimbDirent &dirent);
    void direntLock(const NimbDirent &dirent);
    void direntRename(const NimbDirent &dirent);
    void direntRemove(const NimbDirent &dirent);
    void direntRemove(const QList<NimbDirent> &dirents);
    void direntShare(const NimbDirent &dirent);
    void direntShareToUserOrGroup(const NimbDirent &dirent, bool to_group);
    void direntShareNimbrel(const NimbDirent &dirent);
    void direntUploadLink(const NimbDirent &dirent);
    void direntPaste();
    void cancelDownload(const NimbDirent &dirent);
    void syncSubdirectory(const QString &folder_name);

public Q_SLOTS:
    void onAboutToReset();
    void onItemDoubleClicked(const QModelIndex &index);
    void onRetryUploadCachedFile();
    void onDeleteLocalVersion();
    void onLocalVersionSaveAs();
    void onSaveAs();
    void onLock();
    void onRename();
    void onRemove();
    void onShare();
    void onGenUploadLink();
    void onShareToUser();
    void onShareToGroup();
    void onShareNimbrel();
    void onCopy();
    void onMove();
    // Emits direntPaste when the window may paste here (the menu's rule).
    void onPaste();
    void onCancelDownload();
    void onSyncSubdirectory();
    void onOpenLocalCacheFolder();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    void createActions();
    QAction *addAction(const QString &text, const QKeySequence &shortcut, bool on_view,
                       void (FileTableView::*slot)());
    // `row`: the entry's source row.
    void prepareSingleEntryMenu(const NimbDirent &dirent, int row);
    void prepareMultiEntryMenu(const QList<const NimbDirent *> &selected);
    // What every menu sets first: the cached-copy commands hidden, Paste by
    // the clipboard and the folder; whether there is something to paste.
    bool prepareCommonActions();
    // The actions as a menu of the selection would set them.
    void prepareForSelection();
    // Whether the menu offers `action` (shown and enabled) for what the
    // command acts on: the open menu's entry, else the selection. Every
    // command that sends something asks first, so a key does only what the
    // menu would.
    bool offered(QAction *action);
    // The context entry, else the single selected entry; `from_selection`
    // tells which. Null when there is none.
    const NimbDirent *target(bool *from_selection = nullptr);
    // Copies of the context entry, or else of the selected entries.
    QList<NimbDirent> chosenEntries();
    // The names of the context entry, or else of the selection, by kind (1
    // folder, 0 file); false with a box when one is read-only and
    // `refuse_readonly` is set.
    bool namesToPaste(bool refuse_readonly, QMap<QString, int> *names);

    std::optional<NimbDirent> item_;
    QMenu *context_menu_;
    QMenu *paste_menu_;
    QAction *retry_upload_action_;
    QAction *delete_local_version_action_;
    QAction *local_version_save_as_action_;
    QAction *saveas_action_;
    QAction *rename_action_;
    QAction *remove_action_;
    QAction *share_action_;
    QAction *upload_link_action_;
    QAction *share_to_user_action_;
    QAction *share_to_group_action_;
    QAction *share_nimbrel_action_;
    QAction *copy_action_;
    QAction *move_action_;
    QAction *paste_action_;
    QAction *cancel_download_action_;
    QAction *sync_subdirectory_action_;
    QAction *lock_action_;
    QAction *open_local_cache_folder_action_;
    FileBrowserDialog *parent_;
    FileTableModel *source_model_ = nullptr;
    FileTableSortFilterProxyModel *proxy_model_ = nullptr;
};
