/*
 * Shows search results and opens them. setSearchResult() fills the model, the proxy sorts its
 * rows, and the delegate turns the raw numbers into painted text. The view gets proxy indexes from
 * clicks and must map them to source rows before it asks resultAt(). Pointers from resultAt() go
 * stale at the next reset, so the view copies a result before it runs a menu or emits a signal
 * that may lead to one.
 */
#include "file-browser/search-view.h"

#include "file-browser/browser-row-paint.h"
#include "file-browser/file-browser-dialog.h"
#include "repo-service.h"
#include "utils/file-type-icons.h"
#include "utils/paint-utils.h"
#include "utils/paths.h"
#include "utils/text-utils.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPainter>

namespace
{

// The order must match the titles in headerData(); COLUMN_COUNT stays last so that it equals the
// number of columns, 3.
enum { COLUMN_NAME = 0, COLUMN_MTIME, COLUMN_SIZE, COLUMN_COUNT };

// Reaches the delegate through Qt::SizeHintRole, where it serves as the height for placing the
// icon.
const int kRowHeight = 40;
const int kIconSize = 28;

bool isFolder(const FileSearchResult &result)
{
    return result.fullpath.endsWith('/');
}

} // namespace

// ---- FileBrowserSearchModel ------------------------------------------------

FileBrowserSearchModel::FileBrowserSearchModel(QObject *parent) : QAbstractTableModel(parent) {}

void FileBrowserSearchModel::setSearchResult(const std::vector<FileSearchResult> &results)
{
    // Emits modelAboutToBeReset, on which the view drops its kept result, so the swap has to stay
    // between the begin and end calls.
    beginResetModel();
    results_ = results;
    endResetModel();
}

const FileSearchResult *FileBrowserSearchModel::resultAt(int row) const
{
    // The sign is tested before the cast, since -1 as size_t would be a huge number. The pointer
    // refers into results_ and holds until the next setSearchResult().
    return row >= 0 && size_t(row) < results_.size() ? &results_[size_t(row)] : nullptr;
}

int FileBrowserSearchModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(results_.size());
}

int FileBrowserSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(COLUMN_COUNT);
}

QVariant FileBrowserSearchModel::data(const QModelIndex &index, int role) const
{
    const FileSearchResult *result = index.isValid() ? resultAt(index.row()) : nullptr;
    if (!result)
        return QVariant();
    if (role == Qt::SizeHintRole)
        return QSize(120, kRowHeight);
    if (role == Qt::DecorationRole && index.column() == COLUMN_NAME) {
        const QString icon = isFolder(*result) ? QStringLiteral(":/images/files_v2/file_folder.png")
                                               : getIconByFileNameV2(result->name);
        return iconPixmap(icon, QSize(kIconSize, kIconSize));
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case COLUMN_NAME:
        return result->name;
    case COLUMN_MTIME:
        return quint64(result->last_modified);
    case COLUMN_SIZE:
        // The empty string lets the delegate tell a folder from a file of 0 bytes.
        return isFolder(*result) ? QVariant(QString()) : QVariant(quint64(result->size));
    default:
        return QVariant();
    }
}

QVariant FileBrowserSearchModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    return browserHeaderData({tr("Name"), tr("Last Modified"), tr("Size")}, section, orientation,
                             role);
}

// ---- FileSearchSortFilterProxyModel ----------------------------------------

FileSearchSortFilterProxyModel::FileSearchSortFilterProxyModel(FileBrowserSearchModel *model)
    : QSortFilterProxyModel(model), model_(model)
{
    setSourceModel(model);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool FileSearchSortFilterProxyModel::lessThan(const QModelIndex &left,
                                              const QModelIndex &right) const
{
    // The proxy passes source indexes to lessThan(), so their rows go to resultAt() without
    // mapping.
    const FileSearchResult *l = model_->resultAt(left.row());
    const FileSearchResult *r = model_->resultAt(right.row());
    if (!l || !r)
        return QSortFilterProxyModel::lessThan(left, right);
    // Keeps folders on top in both directions. Ascending, a folder against a file gives false !=
    // true, so the folder is less and comes first. Descending, the same pair gives false != false,
    // so the folder is not less, and the reversed order again puts it first.
    if (isFolder(*l) != isFolder(*r))
        return isFolder(*r) != (sortOrder() == Qt::AscendingOrder);
    // Just pairs of the same kind get here, so the base class compares two sizes as numbers or two
    // folders' empty strings, never a mix.
    if (left.column() != COLUMN_NAME || right.column() != COLUMN_NAME)
        return QSortFilterProxyModel::lessThan(left, right);
    return digitalCompare(l->name, r->name) < 0;
}

// ---- FileBrowserSearchItemDelegate -----------------------------------------

void FileBrowserSearchItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const QRect rect = option.rect;
    // The view uses one painter for many cells; save and restore keep this cell's pen and font
    // from leaking into the next.
    painter->save();
    paintBrowserCellBackground(painter, option, index.row());
    const int height = index.data(Qt::SizeHintRole).toSize().height();
    const QVariant display = index.data(Qt::DisplayRole);
    // The model returns nothing for FontRole, so this is a default QFont; the name cell is given
    // option.font as well.
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    switch (index.column()) {
    case COLUMN_NAME:
        paintBrowserIcon(painter, rect, index.data(Qt::DecorationRole).value<QPixmap>(), height);
        paintBrowserName(painter, rect, display.toString(), font, option.font);
        break;
    case COLUMN_MTIME:
        paintBrowserDetail(painter, rect, translateCommitTime(display.toLongLong(), true), font);
        break;
    case COLUMN_SIZE: {
        // An empty text is painted as it is, because toLongLong() would turn it into 0 and give a
        // folder a size.
        const QString text = display.toString();
        paintBrowserDetail(painter, rect,
                           text.isEmpty() ? text : readableFileSize(display.toLongLong()), font);
        break;
    }
    default:
        qWarning("invalid item (row)");
        break;
    }
    painter->restore();
}

// ---- FileBrowserSearchView -------------------------------------------------

FileBrowserSearchView::FileBrowserSearchView(QWidget *parent)
    : QTableView(parent), parent_(qobject_cast<FileBrowserDialog *>(parent)),
      context_menu_(new QMenu(this))
{
    Q_ASSERT(parent_);
    setUpBrowserTable(this);
    horizontalHeader()->setSortIndicatorClearable(true);
    // Section -1 means unsorted. setSortingEnabled() in setModel() sorts at once by the current
    // indicator, so this leaves the results in the order they came in until a header is clicked.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(this, &QAbstractItemView::doubleClicked, this,
            &FileBrowserSearchView::onItemDoubleClicked);

    // contextMenuEvent() waits inside exec() while the menu is open; closing the menu along with
    // the window lets that call return.
    connect(parent_, &FileBrowserDialog::aboutToClose, context_menu_, &QMenu::close);
    open_parent_dir_action_ =
        new QAction(QIcon(":/images/toolbar/file-gray.png"), tr("&Show in folder"), this);
    open_parent_dir_action_->setIconVisibleInMenu(true);
    open_parent_dir_action_->setStatusTip(tr("Show in folder"));
    connect(open_parent_dir_action_, &QAction::triggered, this,
            &FileBrowserSearchView::openParentDir);
    context_menu_->addAction(open_parent_dir_action_);
    addAction(open_parent_dir_action_);
}

void FileBrowserSearchView::setModel(QAbstractItemModel *model)
{
    // Any other model, or null, fails the cast and leaves the view as it was.
    auto *search = qobject_cast<FileBrowserSearchModel *>(model);
    if (!search)
        return;
    search_model_ = search;
    proxy_model_ = new FileSearchSortFilterProxyModel(search);
    QTableView::setModel(proxy_model_);
    connect(search, &QAbstractItemModel::modelAboutToBeReset, this,
            &FileBrowserSearchView::onAboutToReset);
    setSortingEnabled(true);
}

bool FileBrowserSearchView::prepareContextMenu(const QPoint &pos)
{
    // Cleared first, so each return of false below leaves no result from an earlier click.
    search_item_.reset();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !proxy_model_)
        return false;
    // Sorting makes the row on screen differ from the row in results_, hence the mapping.
    const FileSearchResult *result =
        search_model_->resultAt(proxy_model_->mapToSource(index).row());
    if (!result)
        return false;
    if (selectionModel()->selectedRows().size() != 1) {
        open_parent_dir_action_->setEnabled(false);
        return false;
    }
    open_parent_dir_action_->setEnabled(true);
    // A copy, since results may be replaced while the menu is open and a pointer would then
    // dangle.
    search_item_ = *result;
    return true;
}

void FileBrowserSearchView::contextMenuEvent(QContextMenuEvent *event)
{
    if (prepareContextMenu(event->pos()))
        context_menu_->exec(viewport()->mapToGlobal(event->pos()));
    // The action's handler runs before exec() returns, so the result is no longer needed here.
    search_item_.reset();
}

void FileBrowserSearchView::onAboutToReset()
{
    search_item_.reset();
}

void FileBrowserSearchView::openParentDir()
{
    // A reset while the menu was open has emptied the item, and there is no folder left to enter.
    if (!search_item_)
        return;
    // Comes before clearSearchBar(), which may reset the model and with it search_item_.
    parent_->enterPath(getParentPath(search_item_->fullpath));
    Q_EMIT clearSearchBar();
}

void FileBrowserSearchView::onItemDoubleClicked(const QModelIndex &index)
{
    if (!proxy_model_)
        return;
    const FileSearchResult *result =
        search_model_->resultAt(proxy_model_->mapToSource(index).row());
    if (!result || result->name.isEmpty() || result->fullpath.isEmpty())
        return;
    // A copy: clearing the search bar may reset the model under us.
    const FileSearchResult opened = *result;
    // Opening a folder leaves the search; opening a file keeps the results on screen.
    if (isFolder(opened))
        Q_EMIT clearSearchBar();
    RepoService::instance()->openLocalFile(opened.repo_id, opened.fullpath, nullptr);
}
