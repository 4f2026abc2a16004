// The cloud file browser's search results: a table of the server's results
// (model), folders first in natural order (proxy), painted rows (delegate)
// and the view that opens a result or the folder that holds it. The window
// (FileBrowserDialog) owns model, view and delegate; the proxy is a child of
// the model. GUI thread only.
#pragma once

#include "server-api/file-search-result.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>
#include <vector>

class FileBrowserDialog;
class QAction;
class QMenu;

// Columns "Name", "Last Modified" (quint64 seconds), "Size" (quint64 bytes,
// "" for a folder). A result is a folder exactly when its full path ends
// in "/".
class FileBrowserSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FileBrowserSearchModel(QObject *parent = nullptr);

    void setSearchResult(const std::vector<FileSearchResult> &results);
    // The result of source row `row`, or null.
    const FileSearchResult *resultAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<FileSearchResult> results_;
};

class FileSearchSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FileSearchSortFilterProxyModel(FileBrowserSearchModel *model);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    FileBrowserSearchModel *model_;
};

class FileBrowserSearchItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileBrowserSearchItemDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

class FileBrowserSearchView : public QTableView
{
    Q_OBJECT
public:
    // REQUIRES: `parent` is the browser window.
    explicit FileBrowserSearchView(QWidget *parent);

    // Takes only a FileBrowserSearchModel, shown through a new proxy.
    void setModel(QAbstractItemModel *model) override;
    FileSearchSortFilterProxyModel *proxyModel() const { return proxy_model_; }

    // Sets the menu up for a right click at `pos` (viewport coordinates):
    // true when it is to be shown, with the clicked result kept until the
    // next call, a model reset or the end of contextMenuEvent.
    bool prepareContextMenu(const QPoint &pos);
    QMenu *contextMenu() const { return context_menu_; }

Q_SIGNALS:
    void clearSearchBar();

public Q_SLOTS:
    void onAboutToReset();
    void openParentDir();
    void onItemDoubleClicked(const QModelIndex &index);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    FileBrowserDialog *parent_;
    FileBrowserSearchModel *search_model_ = nullptr;
    FileSearchSortFilterProxyModel *proxy_model_ = nullptr;
    std::optional<FileSearchResult> search_item_;
    QMenu *context_menu_;
    QAction *open_parent_dir_action_;
};
