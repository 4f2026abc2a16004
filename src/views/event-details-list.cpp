/*
 * Turns the path lists of a commit into rows and lets the user open them. The model makes one item
 * per path, and the delegate reads the item directly to paint a coloured mark and the path, with
 * both paths for a rename. The view resolves an index back to its item, decides by the item's kind
 * whether it can be opened, and passes the library id and path to RepoService. Double click and
 * the context menu share that last step.
 */
#include "event-details-list.h"

#include "file-type-icons.h"
#include "icon-font.h"
#include "paint-utils.h"
#include "painted-row.h"
#include "repo-service.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>

namespace
{

// The look of one kind of change: the glyph's code in the icon font and the colour used for both
// glyph and text.
struct Mark {
    int code_point;
    const char *color;
};

// Kinds outside the table count as an addition that cannot be opened.
Mark markOf(EventDetailsFileItem::EType etype)
{
    switch (etype) {
    case EventDetailsFileItem::FILE_DELETED:
    case EventDetailsFileItem::DIR_DELETED:
        return {0xF068, "#BD2C00"};
    case EventDetailsFileItem::FILE_MODIFIED:
        return {0xF040, "#D0B44C"};
    case EventDetailsFileItem::FILE_RENAMED:
        return {0xF061, "#677A85"};
    default:
        return {0xF067, "#6CC644"};
    }
}

} // namespace

EventDetailsFileItem::EventDetailsFileItem(const QString &name, EType etype,
                                           const QString &second_path)
    : name_(name), second_path_(second_path), etype_(etype)
{
    setEditable(false);
}

QIcon EventDetailsFileItem::etype_icon() const
{
    // Without the icon font there is no mark; the empty icon yields a null pixmap, which paint()
    // skips.
    if (!awesome)
        return QIcon();
    const Mark mark = markOf(etype_);
    return awesome->icon(mark.code_point, QColor(mark.color));
}

QString EventDetailsFileItem::etype_color() const
{
    return markOf(etype_).color;
}

bool EventDetailsFileItem::isFileOpenable() const
{
    // Deleted files and folders have nothing left to open. The list names the permitted kinds, so
    // a kind added to the enum later stays closed until it is entered here.
    return etype_ == FILE_ADDED || etype_ == FILE_MODIFIED || etype_ == FILE_RENAMED ||
           etype_ == DIR_ADDED;
}

QVariant EventDetailsFileItem::data(int role) const
{
    // Answers come from the item's own fields rather than from stored role data. For a rename the
    // name is the new path, so tooltip and file icon follow the new name.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return name_;
    case Qt::DecorationRole:
        if (etype_ == DIR_ADDED || etype_ == DIR_DELETED)
            return QIcon(":/images/folder.png");
        return QIcon(getIconByFileName(name_));
    default:
        return QVariant();
    }
}

EventDetailsListModel::EventDetailsListModel(const NimbEvent &event, QObject *parent)
    : QStandardItemModel(parent), event_(event)
{
}

void EventDetailsListModel::setCommitDetails(const CommitDetails &details)
{
    // Emptying the model first makes a second call replace the rows instead of adding to them. The
    // calls below fix the order on screen: added, deleted and modified files, then added and
    // deleted folders, then renames.
    clear();
    details_ = details;
    processEventCategory(details.added_files, EventDetailsFileItem::FILE_ADDED);
    processEventCategory(details.deleted_files, EventDetailsFileItem::FILE_DELETED);
    processEventCategory(details.modified_files, EventDetailsFileItem::FILE_MODIFIED);
    processEventCategory(details.added_dirs, EventDetailsFileItem::DIR_ADDED);
    processEventCategory(details.deleted_dirs, EventDetailsFileItem::DIR_DELETED);
    for (const auto &[old_path, new_path] : details.renamed_files)
        appendRow(new EventDetailsFileItem(new_path, EventDetailsFileItem::FILE_RENAMED, old_path));
}

void EventDetailsListModel::processEventCategory(const std::vector<QString> &paths,
                                                 EventDetailsFileItem::EType etype)
{
    for (const QString &path : paths)
        appendRow(new EventDetailsFileItem(path, etype));
}

QSize EventDetailsFileItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    // Every row has the same height whatever its text, since paint() draws one line and fits the
    // path to the width.
    return QSize(300, 30);
}

void EventDetailsFileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const QRect &rect = option.rect;
    fillRowBackground(painter, option);

    if (!index.isValid())
        return;
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    const auto *item =
        model ? dynamic_cast<const EventDetailsFileItem *>(model->item(index.row(), 0)) : nullptr;
    if (!item)
        return;
    const int L = rect.left(), T = rect.top(), H = rect.height();
    // The text width follows the view that owns the delegate, and falls back to the row's own
    // width if the parent is not a widget.
    const int W = parent() && parent()->isWidgetType() ? static_cast<QWidget *>(parent())->width()
                                                       : rect.width();

    painter->save();
    // The ratio is cut to a whole number. At 2 the mark is fetched at 24 pixels and, once tagged
    // with that ratio, drawn 12 units high; in a row 30 high it starts 9 below the top.
    const int n = int(globalDevicePixelRatio());
    QPixmap mark = item->etype_icon().pixmap(QSize(12 * n, 12 * n), QIcon::Normal, QIcon::Off);
    if (!mark.isNull()) {
        mark = mark.scaledToHeight(12 * n, Qt::FastTransformation);
        mark.setDevicePixelRatio(n);
        painter->drawPixmap(QPoint(L + 10, T + H / 2 - 6), mark);
    }
    painter->restore();

    // A rename from a.txt to b.txt reads "a.txt -> b.txt".
    const QString text = item->etype() == EventDetailsFileItem::FILE_RENAMED
                             ? item->secondPath() + " -> " + item->name()
                             : item->name();
    painter->save();
    painter->setPen(QColor(item->etype_color()));
    const QFont font = changeFontSize(painter->font(), 14);
    painter->setFont(font);
    // The text starts at 27, clear of the mark that ends at 22. In a view 300 wide it gets 260 and
    // ends at 287. It is fitted with the same font and width as it is drawn with; if these
    // differed, it could be clipped.
    painter->drawText(QRect(L + 27, T, W - 40, H), Qt::AlignLeft | Qt::AlignVCenter,
                      fitTextToWidth(text, font, W - 40));
    painter->restore();
}

EventDetailsListView::EventDetailsListView(const NimbEvent &event, QWidget *parent)
    : QListView(parent), event_(event)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setItemDelegate(new EventDetailsFileItemDelegate(this));
    // Editing is switched off in the view, so a double click opens the row instead of starting an
    // editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this,
            &EventDetailsListView::onItemDoubleClicked);

    // One menu serves every row: contextMenuEvent() records the row's path and adjusts the actions
    // before each use.
    context_menu_ = new QMenu(this);
    open_action_ = new QAction(tr("&Open"), this);
    connect(open_action_, &QAction::triggered, this, &EventDetailsListView::onOpen);
    open_parent_action_ = new QAction(tr("Open &parent folder"), this);
    connect(open_parent_action_, &QAction::triggered, this,
            &EventDetailsListView::onOpenInFileBrowser);
    context_menu_->addAction(open_action_);
    context_menu_->addAction(open_parent_action_);
}

EventDetailsFileItem *EventDetailsListView::itemAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    auto *model = qobject_cast<QStandardItemModel *>(this->model());
    // Null stands for an empty area, another kind of model or a foreign item, so callers test for
    // it before using the result.
    return model ? dynamic_cast<EventDetailsFileItem *>(model->item(index.row(), 0)) : nullptr;
}

void EventDetailsListView::onItemDoubleClicked(const QModelIndex &index)
{
    const EventDetailsFileItem *item = itemAt(index);
    if (!item || !item->isFileOpenable())
        return;
    RepoService::instance()->openLocalFile(event_.repo_id, item->name(), nullptr);
}

void EventDetailsListView::contextMenuEvent(QContextMenuEvent *event)
{
    const EventDetailsFileItem *item = itemAt(indexAt(event->pos()));
    if (!item)
        return;
    // The path is copied instead of keeping the item, because popup() returns at once and
    // setCommitDetails() may delete the rows before an action is chosen.
    item_name_ = item->name();
    has_item_ = true;
    // Only opening depends on the kind of change. The parent folder action stays available for a
    // deleted path too.
    open_action_->setEnabled(item->isFileOpenable());
    // Not exec(): the menu's actions run from the main loop like any click.
    context_menu_->popup(viewport()->mapToGlobal(event->pos()));
}

void EventDetailsListView::onOpen()
{
    if (has_item_)
        RepoService::instance()->openLocalFile(event_.repo_id, item_name_, nullptr);
}

void EventDetailsListView::onOpenInFileBrowser()
{
    if (has_item_)
        RepoService::instance()->openFolder(event_.repo_id, QFileInfo(item_name_).dir().path());
}
