/*
 * Keeps a folder's shares in two lists, shows the one of its share type and lets the user change
 * or remove a share in place. A pick in the combo box commits at once through setModelData to
 * setData, which copies the list, emits the request signal and then changes the row;
 * shareOperationFailed puts the copy back. The copy is one step deep, so setData refuses edits
 * while the parent dialog is in progress. A resize of the view reaches onResize, and header and
 * cells then both report the model's widths.
 */
#include "shared-items-table.h"

#include "nimbrel-applet.h"
#include "views/private-share-dialog.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

namespace
{

const int kPermissionColumnWidth = 150;
const int kInitialNameColumnWidth = 300;
const int kRowHeight = 40;
const int kTextMargin = 4;

// Editor indexes: the separator at 2 cannot be chosen.
const int kChoiceRemove = 3;

const QColor kSelectedBackground = QColor::fromString("#F9E0C7");
const QColor kBackground = QColor::fromString("white");
const QColor kBottomLine = QColor::fromString("#f3f3f3");
const QColor kForeground = QColor::fromString("black");

// Shares of one group, or of one user by the exact e-mail.
auto sameGroup(int group_id)
{
    return [group_id](const GroupShareInfo &share) { return share.group.id == group_id; };
}

auto sameUser(const NimbrelUser &user)
{
    return [email = user.email](const UserShareInfo &share) { return share.user.email == email; };
}

// The first row that `same` matches, -1 when none does.
template <typename Info, typename Same> int firstRow(const QList<Info> &shares, Same same)
{
    const auto it = std::find_if(shares.begin(), shares.end(), same);
    return it == shares.end() ? -1 : int(it - shares.begin());
}

// Gives every share that `same` matches the permission of `info`, or
// appends `info` when none matches.
template <typename Info, typename Same>
void mergeShare(QList<Info> *shares, const Info &info, Same same)
{
    // The loop runs on after a match because setShareInfo takes its lists without looking for
    // repeats: with two rows for group 7, both get the new permission and nothing is appended.
    bool found = false;
    for (Info &share : *shares) {
        if (same(share)) {
            share.permission = info.permission;
            found = true;
        }
    }
    if (!found)
        shares->append(info);
}

// setData comes here after ruling out an unchanged choice and a removal, so flipping gives the
// chosen permission: choice 1 on a READ_WRITE row ends as READ_ONLY.
SharePermission otherPermission(SharePermission permission)
{
    return permission != READ_ONLY ? READ_ONLY : READ_WRITE;
}

// The permission column, and so its box: 150 pixels, or as wide as the box
// measures itself with its longest choice in the user's language.
int measuredPermissionColumnWidth()
{
    // The box is never shown; it exists to be measured, and being a widget it needs the running
    // application. The three texts must match those of createEditor, or a longer one there could
    // be cut off.
    QComboBox box;
    box.addItems({SharedItemDelegate::tr("Read Write"), SharedItemDelegate::tr("Read Only"),
                  SharedItemDelegate::tr("Remove Share")});
    return qMax(kPermissionColumnWidth, box.sizeHint().width());
}

} // namespace

SharedItemsTableModel::SharedItemsTableModel(ShareType type, QObject *parent)
    : QAbstractTableModel(parent), share_type_(type), name_column_width_(kInitialNameColumnWidth),
      permission_column_width_(measuredPermissionColumnWidth())
{
}

void SharedItemsTableModel::setShareInfo(const QList<GroupShareInfo> &group_shares,
                                         const QList<UserShareInfo> &user_shares)
{
    beginResetModel();
    group_shares_ = group_shares;
    user_shares_ = user_shares;
    endResetModel();
}

void SharedItemsTableModel::addNewShareInfo(GroupShareInfo info)
{
    // The copy has to be taken before the merge, since shareOperationFailed restores exactly this
    // list.
    group_shares_bak_ = group_shares_;
    beginResetModel();
    mergeShare(&group_shares_, info, sameGroup(info.group.id));
    endResetModel();
}

void SharedItemsTableModel::addNewShareInfo(UserShareInfo info)
{
    user_shares_bak_ = user_shares_;
    beginResetModel();
    mergeShare(&user_shares_, info, sameUser(info.user));
    endResetModel();
}

bool SharedItemsTableModel::shareExists(int group_id) const
{
    return firstRow(group_shares_, sameGroup(group_id)) >= 0;
}

GroupShareInfo SharedItemsTableModel::shareInfo(int group_id) const
{
    const int row = firstRow(group_shares_, sameGroup(group_id));
    return row >= 0 ? group_shares_[row] : GroupShareInfo();
}

bool SharedItemsTableModel::shareExists(const NimbrelUser &user) const
{
    return firstRow(user_shares_, sameUser(user)) >= 0;
}

UserShareInfo SharedItemsTableModel::shareInfo(const NimbrelUser &user) const
{
    const int row = firstRow(user_shares_, sameUser(user));
    return row >= 0 ? user_shares_[row] : UserShareInfo();
}

QModelIndex SharedItemsTableModel::getIndexByGroup(int group_id) const
{
    // A missing group gives -1, which max turns into row 0, so shareExists is the way to tell.
    // With no rows at all, index(0, 0) lies outside the table and comes back invalid.
    return index(std::max(firstRow(group_shares_, sameGroup(group_id)), 0), 0);
}

QModelIndex SharedItemsTableModel::getIndexByUser(const NimbrelUser &user) const
{
    return index(std::max(firstRow(user_shares_, sameUser(user)), 0), 0);
}

// The operation is not looked at, because add, change and remove each save the whole list first.
// Swapping the list can bring rows back or take them away, hence a reset instead of dataChanged.
void SharedItemsTableModel::shareOperationFailed(PrivateShareRequest::ShareOperation)
{
    beginResetModel();
    if (isGroupShare())
        group_shares_ = group_shares_bak_;
    else
        user_shares_ = user_shares_bak_;
    endResetModel();
}

int SharedItemsTableModel::rowCount(const QModelIndex &) const
{
    return int(isGroupShare() ? group_shares_.size() : user_shares_.size());
}

int SharedItemsTableModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant SharedItemsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // Sizes do not depend on the share, so they are answered before the row check. They match the
    // header's widths, so sizing to contents lands on the model's numbers.
    if (role == Qt::SizeHintRole)
        return column == 0 ? QSize(name_column_width_, kRowHeight)
                           : QSize(permission_column_width_, kRowHeight);
    if (row >= rowCount())
        return QVariant();
    const SharePermission permission =
        isGroupShare() ? group_shares_[row].permission : user_shares_[row].permission;
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0)
            return isGroupShare() ? group_shares_[row].group.name : user_shares_[row].user.name;
        // Display and edit role use the same test, so the text and the editor's start index agree:
        // READ_WRITE gives "Read Write" and 0, anything else "Read Only" and 1.
        return permission != READ_WRITE ? tr("Read Only") : tr("Read Write");
    case Qt::EditRole:
        if (column != 1)
            return QVariant();
        return permission != READ_WRITE ? 1 : 0;
    case Qt::ToolTipRole:
        if (column == 1)
            return tr("Click to edit");
        if (isGroupShare()) {
            const QString &owner = group_shares_[row].group.owner;
            return owner.isEmpty() ? QVariant() : QVariant(tr("Created by %1").arg(owner));
        } else {
            const NimbrelUser &user = user_shares_[row].user;
            return user.contact_email.isEmpty() ? user.email : user.contact_email;
        }
    default:
        return QVariant();
    }
}

QVariant SharedItemsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return isGroupShare() ? tr("Group") : tr("User");
    if (section == 1)
        return tr("Permission");
    return QVariant();
}

Qt::ItemFlags SharedItemsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 1)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SharedItemsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const int choice = value.toInt();
    const int row = index.row();
    // The editor hands its value over again when it closes: a choice that
    // changes nothing is no edit, so it neither warns nor touches the copy
    // kept for a rollback.
    const SharePermission current =
        isGroupShare() ? group_shares_[row].permission : user_shares_[row].permission;
    if (choice == current)
        return true;
    auto *dialog = qobject_cast<PrivateShareDialog *>(QObject::parent());
    if (dialog && dialog->inProgress()) {
        tellEditRefused();
        return false;
    }

    if (isGroupShare()) {
        // The copy comes before the reference below is taken: the non-const operator[] then
        // detaches the list, so `share` points into the live list and the copy keeps the old row.
        group_shares_bak_ = group_shares_;
        GroupShareInfo &share = group_shares_[row];
        if (choice == kChoiceRemove) {
            // The signal has to come first, because removeRows destroys the row that `share`
            // refers to; nothing may read `share` after it.
            Q_EMIT removeShareItem(share.group.id, share.permission);
            removeRows(row, 1);
            return true;
        }
        // The cast relies on the enum's numbers being the editor's indexes, 0 for READ_WRITE and 1
        // for READ_ONLY. The signal goes out before the row changes, so a slot that looks the
        // share up still sees the old permission.
        Q_EMIT updateShareItem(share.group.id, SharePermission(choice));
        share.permission = otherPermission(share.permission);
    } else {
        user_shares_bak_ = user_shares_;
        UserShareInfo &share = user_shares_[row];
        if (choice == kChoiceRemove) {
            Q_EMIT removeShareItem(share.user, share.permission);
            removeRows(row, 1);
            return true;
        }
        Q_EMIT updateShareItem(share.user, SharePermission(choice));
        share.permission = otherPermission(share.permission);
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

void SharedItemsTableModel::tellEditRefused()
{
    // setData runs inside the editor's own signal, under the view's commit:
    // a box's event loop there would let a reply reset the model and free
    // the editor those callers go on using. The box is shown from the event
    // loop instead, once the delegate has closed the refused editor; one box
    // however often the choice is handed over meanwhile.
    if (refusal_told_)
        return;
    refusal_told_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The box's event loop can destroy the dialog and this model with it; the flag is then
            // left alone. A model that goes before the queued call is delivered takes the call
            // with it, being its context object.
            const QPointer<SharedItemsTableModel> alive(this);
            auto *dialog = qobject_cast<PrivateShareDialog *>(QObject::parent());
            if (nimbApplet)
                nimbApplet->warningBox(tr("The previous operation is still in progres"), dialog);
            if (alive)
                refusal_told_ = false;
        },
        Qt::QueuedConnection);
}

// The count is ignored: one row goes per call. The rollback copy is taken in setData, not here, so
// a direct call leaves the older copy in place.
bool SharedItemsTableModel::removeRows(int row, int, const QModelIndex &parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    if (isGroupShare())
        group_shares_.removeAt(row);
    else
        user_shares_.removeAt(row);
    endRemoveRows();
    return true;
}

void SharedItemsTableModel::onResize(const QSize &size)
{
    // In a view 500 pixels wide with a permission column of 150, the names get 350. The column
    // itself moves when the view calls applyColumnWidths next.
    name_column_width_ = size.width() - permission_column_width_;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

SharedItemsTableView::SharedItemsTableView(QWidget *parent) : QTableView(parent)
{
    setHorizontalHeader(new SharedItemsHeadView(this));
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    setShowGrid(false);
    setContentsMargins(0, 5, 0, 5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SharedItemsTableView::setModel(QAbstractItemModel *model)
{
    // The base call comes first: it lets the header connect to the model's reset, and Qt runs
    // slots in the order they were connected, so applyColumnWidths runs after the header has gone
    // back to its defaults.
    QTableView::setModel(model);
    model_ = qobject_cast<SharedItemsTableModel *>(model);
    // A reset gives the header its default section sizes again.
    if (model_)
        connect(model_, &QAbstractItemModel::modelReset, this,
                &SharedItemsTableView::applyColumnWidths);
}

void SharedItemsTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (model_) {
        // The event carries the viewport's size, without a vertical scroll bar that takes up room.
        // The model needs it before the sections are measured, or they would get the previous
        // width.
        model_->onResize(event->size());
        applyColumnWidths();
    }
}

void SharedItemsTableView::applyColumnWidths()
{
    if (model_)
        horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

SharedItemsHeadView::SharedItemsHeadView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
}

QSize SharedItemsHeadView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    auto *table = qobject_cast<SharedItemsTableView *>(parentWidget());
    if (table && table->sharedItemsModel())
        size.setWidth(logicalIndex == 0 ? table->sharedItemsModel()->nameColumnWidth()
                                        : table->sharedItemsModel()->permissionColumnWidth());
    return size;
}

SharedItemDelegate::SharedItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void SharedItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;

    painter->save();
    painter->fillRect(option.rect, selected ? kSelectedBackground : kBackground);
    painter->restore();

    static const QPen line_pen(QBrush(kBottomLine), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->save();
    painter->setPen(line_pen);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();

    const QSize size_hint = index.data(Qt::SizeHintRole).toSize();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFont font = index.data(Qt::FontRole).value<QFont>();

    const QRect text_rect(option.rect.left() + kTextMargin, option.rect.top() + kTextMargin,
                          size_hint.width(), size_hint.height());
    // drawText fills this with the space the text really takes; the drop-down mark is placed from
    // its right edge, so it follows the text's length in each language.
    QRect bounding;
    painter->save();
    painter->setPen(kForeground);
    painter->setFont(font);
    painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text,
                      &bounding);
    painter->restore();

    if (!selected || index.column() != 1)
        return;
    // A drop-down mark, so that the user sees the permission can be changed.
    const int right = bounding.right();
    // In a 40-pixel row bottom minus top is 39, so y is top + (39 - 7) / 2 - 1 = top + 15, and the
    // 7-pixel mark ends at top + 22.
    const int y = option.rect.top() + (option.rect.bottom() - option.rect.top() - 7) / 2 - 1;
    QPainterPath triangle(QPointF(right + 10, y));
    triangle.lineTo(right + 19, y);
    triangle.lineTo(right + 14, y + 7);
    triangle.lineTo(right + 10, y);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(triangle, kForeground);
    painter->restore();
}

QWidget *SharedItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItem(tr("Read Write"));
    combo->addItem(tr("Read Only"));
    // The separator takes index 2, which moves "Remove Share" to 3, the value of kChoiceRemove.
    combo->insertSeparator(2);
    combo->addItem(tr("Remove Share"));
    // Connected after the items are in, because the first addItem moves the current index from -1
    // to 0 and would otherwise count as a choice.
    connect(combo, &QComboBox::currentIndexChanged, this,
            &SharedItemDelegate::oncurrentIndexChanged);
    return combo;
}

void SharedItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // For a read-only share this moves the box from 0 to 1 and fires currentIndexChanged although
    // the user chose nothing; setData takes the equal value as no edit.
    static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void SharedItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    // A refused choice closes the editor, so that the cell shows the
    // permission the share still has.
    if (!model->setData(index, static_cast<QComboBox *>(editor)->currentIndex(), Qt::EditRole)) {
        // Qt declares this const; closing the editor is the delegate's signal.
        Q_EMIT const_cast<SharedItemDelegate *>(this)->closeEditor(editor);
    }
}

void SharedItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void SharedItemDelegate::oncurrentIndexChanged()
{
    // One slot serves the boxes of all cells, so the sender tells which one changed. commitData
    // has the view call setModelData right away instead of when the box loses focus.
    if (auto *combo = qobject_cast<QComboBox *>(sender()))
        Q_EMIT commitData(combo);
}
