// The file sync errors window: the daemon's recorded errors of files (newest
// first, at most 50) in a table that polls the daemon every 3 s for as long
// as the window exists, shown or hidden. Each model tells the tray icon when
// a newer error appears; showing the window takes the tray's warning back.
// The window is created without a parent and kept by its creator; closing
// only hides it. GUI thread only; the daemon calls are synchronous.
//
// The model keeps its rows when a call fails, changes only differing rows when
// the count is the same, and calls the tray's slotSyncErrorUpdate on a
// different newest id.
#pragma once

#include "rpc/sync-error.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QTableView>

#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;

// The errors as rows. Columns: library name, path (native separators), error
// text, relative time. Roles: display (cells and horizontal header titles),
// tooltip (every cell), text alignment (cells and header), size hint (cells:
// the column's width by 40).
class SyncErrorsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SyncErrorsTableModel(QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The widths follow the view: (width - 610) / 3 more for Library, Path
    // and Error each; Time keeps 80.
    void onResize(const QSize &size);
    // The width of `column` as onResize last set it.
    int columnWidth(int column) const;

    // One answer of the daemon, newest first: a newer head error is
    // remembered and signalled; the same rows change nothing, the same count
    // changes the differing rows in place, another count resets the model.
    void applyErrors(const std::vector<SyncError> &errors);

    const std::vector<SyncError> &errors() const { return errors_; }

public Q_SLOTS:
    // Asks the daemon for its newest 50 errors and applies them. A failed
    // call changes nothing: the next poll asks again.
    void updateErrors();

Q_SIGNALS:
    void sigSyncErrorUpdated();

private:
    std::vector<SyncError> errors_;
    QTimer *update_timer_;
    int library_width_;
    int path_width_;
    int error_width_;
    int newest_id_seen_;
};

class SyncErrorsTableView : public QTableView
{
    Q_OBJECT
public:
    explicit SyncErrorsTableView(QWidget *parent = nullptr);

    // Wide enough for the columns' default widths.
    QSize sizeHint() const override;

Q_SIGNALS:
    void refreshModel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private Q_SLOTS:
    void onItemDoubleClicked(const QModelIndex &index);
    void onDeleteFileAsyncError();

private:
    QMenu *context_menu_;
    QAction *delete_action_;
    // The rows selected when the menu last opened.
    QList<SyncError> errors_to_delete_;
};

class SyncErrorsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SyncErrorsDialog(QWidget *parent = nullptr);

    void updateErrors();

    SyncErrorsTableModel *model() const { return model_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void onModelReset();
    void onLinkActivated(const QString &link);

private:
    QStackedWidget *stack_;
    SyncErrorsTableView *table_;
    SyncErrorsTableModel *model_;
    QWidget *empty_view_;
};
