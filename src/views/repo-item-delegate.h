// Paints the rows of the libraries tree: a library row (icon, name, status
// line, owner, sync status icon) and a category row (arrow, title,
// synced/matching count), and keeps the header of the category scrolled
// into pinned over the top of the view. Its parent is the tree view; the
// view's model is a RepoFilterProxyModel over a RepoTreeModel. GUI thread
// only; painting a library row may read the flagged sync error from the
// client's database and the transfer from the daemon.
//
// Painting is split in two: a layout step that decides colours, texts with
// their rectangles and the icon name (what the tests read), and the painter
// that draws exactly that.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QRect>
#include <QStyledItemDelegate>

class QStandardItem;
class QTreeView;
class RepoCategoryItem;
class RepoItem;

class RepoItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // One text as drawn: elided `text` in `rect` with `flags`; `bounds` is
    // the rectangle the text takes there.
    struct Text {
        QString text;
        QFont font;
        QColor pen;
        QRect rect;
        int flags = 0;
        QRect bounds;
    };
    struct RepoRowLayout {
        QColor background;
        QRect rect;
        QIcon repo_icon;
        QRect repo_icon_rect;
        Text name;
        Text status;
        // Empty text outside "Shared with me".
        Text owner;
        // Name of the picture under ":/images/sync/".
        QString sync_icon;
        QRect sync_icon_rect;
    };
    struct CategoryRowLayout {
        QColor background;
        QRect rect;
        // Font Awesome code point of the arrow, in `arrow_color`.
        int arrow = 0;
        QColor arrow_color;
        QRect arrow_rect;
        Text title;
        // "synced/matching".
        Text count;
    };

    explicit RepoItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A category row's size; also tells the category's model the height,
    // which the view needs to tell a click on the pinned header.
    QSize sizeHintForRepoCategoryItem(const QStyleOptionViewItem &option,
                                      const RepoCategoryItem *category) const;

    // The row's layout with `base` as the font the sizes apply to. Choosing
    // the sync icon remembers it for the library.
    RepoRowLayout layoutRepoItem(const QFont &base, const QStyleOptionViewItem &option,
                                 const RepoItem *item) const;
    CategoryRowLayout layoutRepoCategoryItem(const QStyleOptionViewItem &option,
                                             const RepoCategoryItem *category) const;
    // The category whose header is pinned over the view after painting the
    // row of `option`: only the row at the top of the viewport pins one,
    // when it is not itself a top-level category. Null otherwise.
    RepoCategoryItem *pinnedHeader(const QStyleOptionViewItem &option) const;

    // The picture name of a library's sync status, `error_id` being the
    // sync error flagged for it (-1 when none); remembered per library so
    // that "initializing" keeps the picture shown before it.
    QString syncStatusIconName(const RepoItem *item, int error_id) const;
    QIcon getSyncStatusIcon(const RepoItem *item, int error_id) const;

    // The tool tip of a library row; empty when it has none.
    QString repoItemToolTip(const RepoItem *item) const;
    void showRepoItemToolTip(const RepoItem *item, const QPoint &pos, QWidget *widget,
                             const QRect &rect) const;

private:
    QTreeView *treeView() const;
    // The tree model's item behind a view index; null for none.
    QStandardItem *sourceItem(const QModelIndex &index) const;
    // The view index of a tree model item.
    QModelIndex viewIndex(const QStandardItem *item) const;
    QString repoStatusText(const RepoItem *item, int error_id) const;

    void paintRepoItem(QPainter *painter, const QStyleOptionViewItem &option,
                       const RepoItem *item) const;
    void paintRepoCategoryItem(QPainter *painter, const QStyleOptionViewItem &option,
                               const RepoCategoryItem *category) const;
    void paintPinnedHeader(QPainter *painter, const QStyleOptionViewItem &option) const;

    // Library id -> sync icon name last chosen (the empty id for libraries
    // not synced here). Written while painting; only grows.
    mutable QHash<QString, QString> last_status_icon_;
};
