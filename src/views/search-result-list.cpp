/*
 * Holds the hits of a file search as list rows, paints them and opens a hit's folder from a
 * context menu. Each hit's item carries its whole FileSearchResult, which the delegate and the
 * menu get back through searchResultOf(). Both reach the items by casting the view's model, so
 * SearchResultListModel must be set on the view directly, with no proxy between.
 */
#include "search-result-list.h"

#include "paint-utils.h"
#include "painted-row.h"
#include "paths.h"
#include "repo-service.h"
#include "text-utils.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QListWidgetItem>
#include <QMenu>
#include <QPainter>

FileSearchResult searchResultOf(const QListWidgetItem *item)
{
    if (!item)
        return FileSearchResult();
    // An item without this data, such as the placeholder, gives a default-constructed hit.
    return item->data(Qt::UserRole).value<FileSearchResult>();
}

QString searchHitLocation(const FileSearchResult &hit)
{
    // A folder's path ends in "/" after its name.
    const int slash = hit.fullpath.endsWith('/') ? 1 : 0;
    // Drops the leading "/" and the name. For "/a/b/c.txt" it takes 10 - 1 - 0 - 5 = 4 characters,
    // "a/b/", whose last "/" is chopped below; for the folder "/a/b/" it takes 5 - 1 - 1 - 1 = 2,
    // "a/". A hit at the top of the library leaves nothing, so the library's name stands alone.
    const QString folder = hit.fullpath.mid(1, hit.fullpath.size() - 1 - slash - hit.name.size());
    return folder.isEmpty() ? hit.repo_name : hit.repo_name + "/" + folder.chopped(1);
}

SearchResultListModel::~SearchResultListModel()
{
    // The items belong to no QListWidget that would delete them.
    qDeleteAll(items_);
}

QModelIndex SearchResultListModel::updateSearchResults(const std::vector<QListWidgetItem *> &items,
                                                       bool is_loading_more, bool has_more)
{
    beginResetModel();
    int scroll_row = 0;
    if (!is_loading_more) {
        qDeleteAll(items_);
        items_.clear();
    } else if (!items_.empty() && items_.back()->type() == kPlaceholderType) {
        // The old placeholder's row is where the first new hit goes: after 10 hits that is row 10.
        // A value of 0 means there is nothing to scroll to.
        scroll_row = int(items_.size()) - 1;
        delete items_.back();
        items_.pop_back();
    }
    items_.insert(items_.end(), items.begin(), items.end());
    items_.push_back(new QListWidgetItem(nullptr, kPlaceholderType));
    // Taken after the placeholder is added, because index() returns an invalid index for a row
    // beyond rowCount().
    load_more_index_ = has_more ? index(int(items_.size()) - 1, 0) : QModelIndex();
    endResetModel();
    return scroll_row != 0 ? index(scroll_row, 0) : QModelIndex();
}

const QListWidgetItem *SearchResultListModel::itemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(items_.size()))
        return nullptr;
    return items_[index.row()];
}

int SearchResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant SearchResultListModel::data(const QModelIndex &index, int role) const
{
    const QListWidgetItem *item = itemAt(index);
    return item ? item->data(role) : QVariant();
}

bool SearchResultListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= int(items_.size()))
        return false;
    QListWidgetItem *item = items_[index.row()];
    // An equal value succeeds without a signal, which spares the views an update. The empty role
    // list in the signal means that any role may have changed.
    if (item->data(role) != value) {
        item->setData(role, value);
        Q_EMIT dataChanged(index, index, {});
    }
    return true;
}

QSize SearchResultItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // The size is fixed, whatever the text, because paint() places everything at fixed offsets.
    const auto *model = qobject_cast<const SearchResultListModel *>(index.model());
    if (model && model->itemAt(index))
        return QSize(276, 61);
    return QStyledItemDelegate::sizeHint(option, index);
}

void SearchResultItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SearchResultListModel *>(index.model());
    const QListWidgetItem *item = model ? model->itemAt(index) : nullptr;
    // The placeholder gets no background or separator either; the "load more" button lies over it
    // while there are more hits.
    if (item && item->type() == SearchResultListModel::kPlaceholderType)
        return;
    const FileSearchResult hit = searchResultOf(item);
    const QRect &r = option.rect;

    fillRowBackground(painter, option);

    painter->save();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    painter->drawPixmap(QPoint(r.x() + 10, r.y() + 10),
                        icon.pixmap(QSize(36, 36), QIcon::Normal, QIcon::Off));
    painter->restore();

    const int w = textColumnWidth();

    painter->save();
    painter->setPen(QColor("black"));
    const QFont name_font = changeFontSize(painter->font(), 14);
    painter->setFont(name_font);
    // This box reaches down to y + 34 and overlaps the next line's, which starts at y + 25;
    // AlignTop keeps the name in the upper part.
    painter->drawText(QRect(r.x() + 56, r.y() + 5, w, 30), Qt::AlignLeft | Qt::AlignTop,
                      fitTextToWidth(hit.name, name_font, w));
    painter->restore();

    const QString location = searchHitLocation(hit);
    const QString details =
        readableFileSize(hit.size) + "  " + translateCommitTime(hit.last_modified, false);

    // The two small lines sit right under the name, so that all three fit
    // the 61-pixel row.
    painter->save();
    painter->setPen(QColor("#959595"));
    const QFont small_font = changeFontSize(painter->font(), 11);
    painter->setFont(small_font);
    // A QRect made from two corners includes both, so ending at 55 + w gives exactly w pixels, the
    // width the text is fitted to. The lines take 25 to 40 and 42 to 57, clear of the separator at
    // 60.
    painter->drawText(QRect(QPoint(r.x() + 56, r.y() + 25), QPoint(r.x() + 55 + w, r.y() + 40)),
                      Qt::AlignLeft | Qt::AlignTop, fitTextToWidth(location, small_font, w));
    painter->drawText(QRect(QPoint(r.x() + 56, r.y() + 42), QPoint(r.x() + 55 + w, r.y() + 57)),
                      Qt::AlignLeft | Qt::AlignTop, fitTextToWidth(details, small_font, w));
    painter->restore();

    drawRowSeparator(painter, r.bottomLeft(), r.bottomRight());
}

SearchResultListView::SearchResultListView(QWidget *parent) : QListView(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    createActions();
}

void SearchResultListView::createActions()
{
    show_in_folder_action_ = new QAction(tr("&Show in folder"), this);
    show_in_folder_action_->setIcon(QIcon(":/images/toolbar/file-gray.png"));
    show_in_folder_action_->setIconVisibleInMenu(true);
    show_in_folder_action_->setStatusTip(tr("Show in folder"));
    connect(show_in_folder_action_, &QAction::triggered, this,
            &SearchResultListView::openParentDir);
}

void SearchResultListView::contextMenuEvent(QContextMenuEvent *event)
{
    const auto *model = qobject_cast<const SearchResultListModel *>(this->model());
    if (!model || !model->itemAt(indexAt(event->pos())))
        return;
    updateActions();
    auto *menu = new QMenu(this);
    // The menu deletes itself on closing, which also clears last_menu_. The action belongs to the
    // view, so the next menu can use it again.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(show_in_folder_action_);
    last_menu_ = menu;
    // Not exec(): the action runs from the main loop like any click.
    menu->popup(viewport()->mapToGlobal(event->pos()));
}

void SearchResultListView::updateActions()
{
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty()) {
        show_in_folder_action_->setEnabled(false);
        return;
    }
    const auto *model = qobject_cast<const SearchResultListModel *>(this->model());
    const FileSearchResult hit = searchResultOf(model ? model->itemAt(selected.front()) : nullptr);
    // The hit is copied into the action, so openParentDir() gets the one the menu was opened for
    // even if the rows are replaced meanwhile.
    show_in_folder_action_->setData(QVariant::fromValue(hit));
    show_in_folder_action_->setEnabled(true);
}

void SearchResultListView::openParentDir()
{
    const FileSearchResult hit = show_in_folder_action_->data().value<FileSearchResult>();
    RepoService::instance()->openFolder(hit.repo_id, getParentPath(hit.fullpath));
}
