/*
 * Turns tree rows into pictures and tool tips. Painting maps the view's index through the filter
 * proxy to the model item, whose type selects the library or category layout; the drawing
 * functions then put that layout on the painter. After either kind of row the pinned header is
 * painted again, because the row just drawn may have covered it. Two side effects run through
 * these const methods: measuring a category tells the model its header height, and choosing a sync
 * icon records it for later paints.
 */
#include "views/repo-item-delegate.h"

#include "daemon-manager.h"
#include "icon-font.h"
#include "last-sync-error.h"
#include "nimbrel-applet.h"
#include "paint-utils.h"
#include "rpc/nimbrel-rpc-client.h"
#include "settings-manager.h"
#include "sync-error-text.h"
#include "text-utils.h"
#include "views/repo-tree-view.h"
#include "views/repo-item.h"
#include "views/repo-tree-model.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace
{

const int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const int kLineFlags = Qt::AlignLeft | Qt::AlignTop;
const QSize kRepoRowSize(270, 50);
const int kRepoIconSize = 24;
const int kSyncIconSize = 16;
const int kArrowSize = 20;
const int kNameFontPx = 14;
const int kStatusFontPx = 10;
const int kCategoryFontPx = 14;
const int kAngleDown = 0xF107;
const int kAngleRight = 0xF105;
const char kSelectedColor[] = "#eef3ff";
const char kDropTargetColor[] = "#EFEEEE";
const char kSecondaryColor[] = "#959595";

// The daemon record's id decides, so a library that has just a download task counts as not synced.
// The sync_state tests below mean something only once this holds.
bool isSynced(const RepoItem *item)
{
    return !item->daemonRepo().id.isEmpty();
}

// The flagged file sync error of a library, -1 when none.
int flaggedError(const RepoItem *item)
{
    return LastSyncError::instance()->getRepoSyncError(item->daemonRepo().id);
}

// Elides first and measures afterwards, so `bounds` covers the text really drawn. The row layout
// places the status under the name's bounds and the owner after the status's bounds, and would
// leave gaps or overlap if the full text were measured.
RepoItemDelegate::Text layoutText(const QString &text, const QFont &font, const char *pen,
                                  const QRect &rect, int flags)
{
    RepoItemDelegate::Text t;
    t.text = fitTextToWidth(text, font, rect.width());
    t.font = font;
    t.pen = QColor(pen);
    t.rect = rect;
    t.flags = flags;
    t.bounds = QFontMetrics(font).boundingRect(rect, flags, t.text);
    return t;
}

// Saves and restores the painter so that one text's font and pen do not carry over to the next, or
// to the base font taken from the painter for a later row. Empty text is normal here: most library
// rows have no owner text.
void drawText(QPainter *painter, const RepoItemDelegate::Text &t)
{
    if (t.text.isEmpty())
        return;
    painter->save();
    painter->setFont(t.font);
    painter->setPen(t.pen);
    painter->drawText(t.rect, t.flags, t.text);
    painter->restore();
}

// Libraries synced here among the category's rows that `shown` accepts, a
// group container's counted through its group categories.
int syncedCount(const QStandardItem *category,
                const std::function<bool(const QStandardItem *)> &shown)
{
    // A nested category is not itself passed to `shown`; its library rows are. A container whose
    // two groups hold 2 and 3 shown, synced libraries gives 5.
    int count = 0;
    for (int row = 0; row < category->rowCount(); ++row) {
        const QStandardItem *child = category->child(row);
        if (!child)
            continue;
        // The type check is what makes the static_cast valid; the items carry their class in
        // type().
        if (child->type() == REPO_ITEM_TYPE)
            count += shown(child) && isSynced(static_cast<const RepoItem *>(child)) ? 1 : 0;
        else if (child->type() == REPO_CATEGORY_ITEM_TYPE)
            count += syncedCount(child, shown);
    }
    return count;
}

} // namespace

RepoItemDelegate::RepoItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// Null when the parent is missing or not a tree view. Callers must allow for that, as the layouts
// do: they then show no drop target and draw categories collapsed.
QTreeView *RepoItemDelegate::treeView() const
{
    return qobject_cast<QTreeView *>(parent());
}

// Accepts an index of the proxy or of the item model itself, and unwraps a single proxy level. The
// item still belongs to its model, so callers must not delete it.
QStandardItem *RepoItemDelegate::sourceItem(const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return nullptr;
    QModelIndex source = index;
    auto *proxy = qobject_cast<const QSortFilterProxyModel *>(index.model());
    if (proxy)
        source = proxy->mapToSource(index);
    auto *model = qobject_cast<const QStandardItemModel *>(source.model());
    return model ? model->itemFromIndex(source) : nullptr;
}

// The reverse of sourceItem. An item the filter hides has no proxy index and gives an invalid one,
// which the category count relies on to leave hidden rows out.
QModelIndex RepoItemDelegate::viewIndex(const QStandardItem *item) const
{
    const QTreeView *view = treeView();
    if (!view || !item)
        return QModelIndex();
    if (auto *proxy = qobject_cast<const QSortFilterProxyModel *>(view->model()))
        return proxy->mapFromSource(item->index());
    return item->index();
}

// Library rows have a fixed size, and the offsets in layoutRepoItem are chosen for it: the 24
// pixel icon starts 13 down and leaves 13 below in a row of 50.
QSize RepoItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStandardItem *item = sourceItem(index);
    if (item && item->type() == REPO_ITEM_TYPE)
        return kRepoRowSize;
    if (item && item->type() == REPO_CATEGORY_ITEM_TYPE)
        return sizeHintForRepoCategoryItem(option, static_cast<const RepoCategoryItem *>(item));
    return QStyledItemDelegate::sizeHint(option, index);
}

QSize RepoItemDelegate::sizeHintForRepoCategoryItem(const QStyleOptionViewItem &option,
                                                    const RepoCategoryItem *category) const
{
    const QSize s =
        QFontMetrics(changeFontSize(option.font, kCategoryFontPx)).size(0, category->title());
    // The added 20 is the 10 pixel margin that layoutRepoCategoryItem keeps above and below the
    // title. A text 17 high gives a row of 40, one 26 high gives 46.
    const int height = std::max(s.height(), 20) + 20;
    const int width = std::min(s.width(), 20) + 405;
    // The model holds one height for its headers, so the category measured last sets it. A
    // category outside a RepoTreeModel is simply measured.
    if (auto *model = qobject_cast<RepoTreeModel *>(category->model()))
        model->setHeaderRowHeight(height);
    return QSize(width, height);
}

void RepoItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QStandardItem *item = sourceItem(index);
    if (item && item->type() == REPO_ITEM_TYPE) {
        paintRepoItem(painter, option, static_cast<const RepoItem *>(item));
    } else if (item && item->type() == REPO_CATEGORY_ITEM_TYPE) {
        paintRepoCategoryItem(painter, option, static_cast<const RepoCategoryItem *>(item));
    } else {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Has to come after the row: the header lies over the row at the top of the viewport, which
    // would otherwise hide it. Rows of other types returned above and pin nothing.
    paintPinnedHeader(painter, option);
}

// The daemon's own error outranks a flagged file error, which counts only while the library is
// synchronised. Download text applies only to a library not synced here.
QString RepoItemDelegate::repoStatusText(const RepoItem *item, int error_id) const
{
    const LocalRepo &local = item->daemonRepo();
    const CloneTask &task = item->downloadTask();
    QString text;
    if (isSynced(item) && local.sync_state == LocalRepo::SYNC_STATE_ERROR) {
        text = local.getErrorString();
    } else if (isSynced(item) && local.sync_state == LocalRepo::SYNC_STATE_IN_PROGRESS) {
        text = local.sync_state_str;
        // A background call that gets no answer becomes -1 through value_or and, like a failed
        // one, leaves the percentage out. On success 45 adds ", 45%"; the rate is fetched but not
        // shown.
        int rate = 0, percent = 0;
        const auto rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
        // Painting waits for nobody: a background call.
        if (local.has_data_transfer && rpc &&
            nimbApplet->daemonManager()
                    ->backgroundCall([&] {
                        return rpc->getRepoTransferInfo(local.id, &rate, &percent, nullptr);
                    })
                    .value_or(-1) == 0)
            text += QStringLiteral(", %1%").arg(percent);
    } else if (isSynced(item) && local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED &&
               error_id >= 0) {
        text = translateFileSyncErrorCode(error_id);
    } else if (!isSynced(item) && !task.repo_id.isEmpty() && task.isDisplayable()) {
        text = task.error_str.isEmpty() ? task.state_str : task.error_str;
    }
    // The fallback for the remaining states, such as a synchronised library without a flagged
    // error, and also for a chosen state whose text is empty: the line then tells when the library
    // last changed.
    if (text.isEmpty())
        text = translateCommitTime(item->serverRepo().mtime, false);
    return text;
}

RepoItemDelegate::RepoRowLayout RepoItemDelegate::layoutRepoItem(const QFont &base,
                                                                 const QStyleOptionViewItem &option,
                                                                 const RepoItem *item) const
{
    RepoRowLayout layout;
    const QRect &r = option.rect;
    layout.rect = r;

    const auto *view = qobject_cast<const RepoTreeView *>(treeView());
    // Selection or focus outranks the drop target, so a selected row keeps its colour while
    // something is dragged over it.
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus))
        layout.background = QColor(kSelectedColor);
    else if (view && view->dropTarget().isValid() && viewIndex(item) == view->dropTarget())
        layout.background = QColor(kDropTargetColor);
    else
        layout.background = QColor("white");

    const bool nested = item->depth() > 0;
    // A nested row starts 25 further right and is 25 narrower, so the text ends at the same place.
    // In a row 300 wide at x 0, names run from 52 or 77 to 256, just short of the sync icon at
    // 258.
    const int left = r.x() + (nested ? 43 : 18);
    const int width = r.width() - (nested ? 120 : 95);

    layout.repo_icon = item->serverRepo().getIcon();
    layout.repo_icon_rect = QRect(left, r.y() + 13, kRepoIconSize, kRepoIconSize);

    const QFont name_font = changeFontSize(base, kNameFontPx);
    const QString &name = item->serverRepo().name;
    layout.name = layoutText(name, name_font, "black",
                             QRect(left + 34, r.y() + 8, width, textHeightInFont(name, name_font)),
                             kWrapFlags);
    // The name's measured rectangle anchors the status line, so the two keep their distance
    // whatever the font's height.
    const QRect &n = layout.name.bounds;

    const int error_id = flaggedError(item);
    const QFont small_font = changeFontSize(base, kStatusFontPx);
    const QString status = repoStatusText(item, error_id);
    layout.status = layoutText(
        status, small_font, kSecondaryColor,
        QRect(n.left(), n.bottom() + 5, width, textHeightInFont(status, small_font)), kWrapFlags);
    const QRect &s = layout.status.bounds;

    // Looks at the direct parent only, and a top-level item has none. The type is checked before
    // the cast because a parent may be another kind of item.
    const auto *category = item->parent() && item->parent()->type() == REPO_CATEGORY_ITEM_TYPE
                               ? static_cast<const RepoCategoryItem *>(item->parent())
                               : nullptr;
    if (category && category->orderIndex() == CATEGORY_SHARED_WITH_ME) {
        const QString owner = QStringLiteral(", %1").arg(item->serverRepo().owner_name);
        // What remains after the status, keeping 40 at the right for the sync icon. With the right
        // edge at 299, a status ending at 150 leaves 109; one ending at 256 leaves 3, the minimum
        // that keeps the rectangle's width positive.
        const int room = r.right() - s.right() - 40;
        layout.owner = layoutText(
            owner, small_font, kSecondaryColor,
            QRect(s.right(), s.top(), room >= 4 ? room : 3, textHeightInFont(owner, small_font)),
            kWrapFlags);
    }

    layout.sync_icon = syncStatusIconName(item, error_id);
    // Centres the 16 pixel icon: a row from 0 to 49 has its middle at 24, so the icon covers 16 to
    // 31.
    const int middle = (r.y() + r.bottom()) / 2;
    layout.sync_icon_rect = QRect(r.right() - 41, middle - 8, kSyncIconSize, kSyncIconSize);
    return layout;
}

// Background first, as everything else is drawn over it. The text sizes apply to the painter's
// current font here, whereas category rows start from the option's font.
void RepoItemDelegate::paintRepoItem(QPainter *painter, const QStyleOptionViewItem &option,
                                     const RepoItem *item) const
{
    const RepoRowLayout layout = layoutRepoItem(painter->font(), option, item);
    painter->save();
    painter->fillRect(layout.rect, layout.background);
    painter->restore();

    painter->save();
    painter->drawPixmap(layout.repo_icon_rect, layout.repo_icon.pixmap(layout.repo_icon_rect.size(),
                                                                       QIcon::Normal, QIcon::Off));
    painter->restore();

    drawText(painter, layout.name);
    drawText(painter, layout.status);
    drawText(painter, layout.owner);

    painter->save();
    const QIcon icon(QStringLiteral(":/images/sync/%1.png").arg(layout.sync_icon));
    painter->drawPixmap(layout.sync_icon_rect,
                        icon.pixmap(layout.sync_icon_rect.size(), QIcon::Normal, QIcon::Off));
    painter->restore();
}

// The order of the tests matters: not synced here comes first, then the global auto-sync switch,
// which shows "pause" even for a library in error. Without an applet auto sync counts as on.
QString RepoItemDelegate::syncStatusIconName(const RepoItem *item, int error_id) const
{
    const LocalRepo &local = item->daemonRepo();
    const bool auto_sync = !nimbApplet || nimbApplet->settingsManager()->autoSync();
    QString name;
    if (!isSynced(item)) {
        name = QStringLiteral("cloud-unsynced");
    } else if (!auto_sync) {
        name = QStringLiteral("pause");
    } else if (local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED && error_id >= 0) {
        name = QStringLiteral("exclamation");
    } else {
        switch (local.sync_state) {
        case LocalRepo::SYNC_STATE_AUTO_SYNC_OFF:
            name = QStringLiteral("pause");
            break;
        case LocalRepo::SYNC_STATE_WAITING:
            name = QStringLiteral("waiting");
            break;
        case LocalRepo::SYNC_STATE_INITIALIZING:
            // Keeps the picture from before: a library last shown as "cloud-synced" stays so while
            // initializing. The name is stored again below, so it also survives repeated paints in
            // this state; a library not painted before gets "waiting".
            name = last_status_icon_.value(local.id, QStringLiteral("waiting"));
            break;
        case LocalRepo::SYNC_STATE_IN_PROGRESS:
            name = QStringLiteral("cloud-sync");
            break;
        case LocalRepo::SYNC_STATE_SYNCHRONIZED:
            name = QStringLiteral("cloud-synced");
            break;
        case LocalRepo::SYNC_STATE_ERROR:
            name = QStringLiteral("exclamation");
            break;
        case LocalRepo::SYNC_STATE_UNKNOWN:
        default:
            name = QStringLiteral("question");
            break;
        }
    }
    // Libraries not synced here share the empty id. Their entry is never read back, since the
    // lookup above is reached only with a real id.
    last_status_icon_.insert(local.id, name);
    return name;
}

// Goes through syncStatusIconName, so asking for the icon also updates the remembered name.
QIcon RepoItemDelegate::getSyncStatusIcon(const RepoItem *item, int error_id) const
{
    return QIcon(QStringLiteral(":/images/sync/%1.png").arg(syncStatusIconName(item, error_id)));
}

RepoItemDelegate::CategoryRowLayout
RepoItemDelegate::layoutRepoCategoryItem(const QStyleOptionViewItem &option,
                                         const RepoCategoryItem *category) const
{
    CategoryRowLayout layout;
    const QRect &r = option.rect;
    layout.rect = r;
    layout.background = QColor("white");

    const QTreeView *view = treeView();
    // The view knows its rows by proxy index, so the category has to be mapped before asking
    // whether it is expanded.
    const bool expanded = view && view->isExpanded(viewIndex(category));
    const QFont font = changeFontSize(option.font, kCategoryFontPx);
    const int title_height = textHeightInFont(category->title(), font);
    const int arrow_left = r.x() + (category->depth() > 0 ? 45 : 20);
    layout.arrow = expanded ? kAngleDown : kAngleRight;
    layout.arrow_color = QColor("#BBB");
    // Centres the arrow on the title, which starts 10 below the row's top: a title 26 high puts
    // the arrow at 13, one 20 high at 10.
    layout.arrow_rect =
        QRect(arrow_left, (title_height - 20) / 2 + r.y() + 10, kArrowSize, kArrowSize);

    // Both numbers count the rows the filter shows.
    auto shown = [this, view](const QStandardItem *row) {
        return !view || viewIndex(row).isValid();
    };
    // For example "3/7": three synced libraries among seven matching ones. The text is built
    // before the title because its width decides where the title must stop.
    const QString count = QStringLiteral("%1/%2")
                              .arg(syncedCount(category, shown))
                              .arg(category->matchedReposCount());
    const int count_width = textWidthInFont(count, font);
    // QRect built from two points includes both corners. With the right edge at 299 and a count 30
    // wide, the count covers 249 to 279 and the title ends at 247, so a long title is elided
    // before it reaches the number.
    layout.title = layoutText(category->title(), font, "#747474",
                              QRect(QPoint(arrow_left + 32, r.y() + 10),
                                    QPoint(r.right() - count_width - 22, r.bottom() - 10)),
                              kWrapFlags);
    layout.count = layoutText(count, font, "#AAAAAA",
                              QRect(QPoint(r.right() - count_width - 20, r.y() + 10),
                                    QPoint(r.right() - 20, r.bottom() - 10)),
                              kLineFlags);
    // The count is never elided: its rectangle is made to fit it.
    layout.count.text = count;
    return layout;
}

void RepoItemDelegate::paintRepoCategoryItem(QPainter *painter, const QStyleOptionViewItem &option,
                                             const RepoCategoryItem *category) const
{
    const CategoryRowLayout layout = layoutRepoCategoryItem(option, category);
    painter->save();
    painter->fillRect(layout.rect, layout.background);
    painter->restore();
    // Without the icon font the arrow is left out; title and count are still drawn in their
    // places.
    if (awesome) {
        painter->save();
        const QIcon arrow = awesome->icon(layout.arrow, layout.arrow_color);
        painter->drawPixmap(layout.arrow_rect,
                            arrow.pixmap(layout.arrow_rect.size(), QIcon::Normal, QIcon::Off));
        painter->restore();
    }
    drawText(painter, layout.title);
    drawText(painter, layout.count);
}

RepoCategoryItem *RepoItemDelegate::pinnedHeader(const QStyleOptionViewItem &option) const
{
    const QTreeView *view = treeView();
    if (!view)
        return nullptr;
    // (0, 0) is the viewport's top-left corner. The option's rectangle must contain it too, so
    // painting rows further down pins nothing. The direct parent is taken: a library inside a
    // group pins the group, and a group row at the top pins its container.
    const QModelIndex top = view->indexAt(QPoint(0, 0));
    if (!top.model() || !top.parent().isValid() || !option.rect.contains(QPoint(0, 0)))
        return nullptr;
    QStandardItem *parent = sourceItem(top.parent());
    return parent && parent->type() == REPO_CATEGORY_ITEM_TYPE
               ? static_cast<RepoCategoryItem *>(parent)
               : nullptr;
}

void RepoItemDelegate::paintPinnedHeader(QPainter *painter,
                                         const QStyleOptionViewItem &option) const
{
    const RepoCategoryItem *category = pinnedHeader(option);
    if (!category)
        return;
    // A copy with only the rectangle changed: the header sits at the viewport's top whatever the
    // row's own scroll offset. Calling paintRepoCategoryItem directly, not paint(), keeps this
    // from pinning again and recursing.
    QStyleOptionViewItem header = option;
    header.rect =
        QRect(0, 0, option.rect.width(), sizeHintForRepoCategoryItem(option, category).height());
    paintRepoCategoryItem(painter, header, category);
}

// Follows the order of repoStatusText but adds no transfer percentage, so it makes no daemon call,
// and has no fallback to the commit time: a library neither synced nor showing a download gets an
// empty tip.
QString RepoItemDelegate::repoItemToolTip(const RepoItem *item) const
{
    const LocalRepo &local = item->daemonRepo();
    const CloneTask &task = item->downloadTask();
    if (isSynced(item)) {
        if (local.sync_state == LocalRepo::SYNC_STATE_ERROR)
            return local.getErrorString();
        const int error_id = flaggedError(item);
        if (local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED && error_id >= 0)
            return translateFileSyncErrorCode(error_id);
        return local.sync_state_str;
    }
    if (!task.repo_id.isEmpty() && task.isDisplayable())
        return task.error_str.isEmpty() ? task.state_str : task.error_str;
    return QString();
}

void RepoItemDelegate::showRepoItemToolTip(const RepoItem *item, const QPoint &pos, QWidget *widget,
                                           const QRect &rect) const
{
    // An empty text makes QToolTip hide a tip still showing, so rows without one need no special
    // case. The -1 lets Qt derive the display time from the text's length, and the tip goes when
    // the pointer leaves `rect`.
    QToolTip::showText(pos, repoItemToolTip(item), widget, rect, -1);
}
