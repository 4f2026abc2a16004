/*
 * Lists the starred items as fixed-height painted rows, newest change first, and opens them
 * locally or on the website. setFiles fills the model with items that each hold a copy of one
 * entry, and the delegate and the view get that entry back from an index through starredItemOf. A
 * double click and the Open action both end in openItem. The context menu's actions carry their
 * own copy of the selected entry, put there by updateActions before the menu appears, so a refill
 * of the model meanwhile does not change what they act on.
 */
#include "starred-files-list.h"

#include "account-manager.h"
#include "desktop-glue.h"
#include "file-type-icons.h"
#include "nimbrel-applet.h"
#include "paint-utils.h"
#include "painted-row.h"
#include "repo-service.h"
#include "text-utils.h"
#include "url-utils.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace
{

// Each part of a path percent-encoded, the "/" between them kept.
QString encodePath(const QString &path)
{
    // The leading "/" gives an empty first part, so join puts it back: "/a b/c" becomes
    // "/a%20b/c".
    QStringList parts = path.split('/');
    for (QString &part : parts)
        part = encodePathSegment(part);
    return parts.join('/');
}

QPixmap iconAt36(const QString &path)
{
    return QIcon(path).pixmap(QSize(36, 36), QIcon::Normal, QIcon::Off);
}

} // namespace

StarredFileItem::StarredFileItem(const StarredItem &file) : file_(file)
{
    // Setting the flags anew leaves out ItemIsEditable, which a QStandardItem has by default, so a
    // double click opens the item and starts no editor.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

StarredFilesListModel::StarredFilesListModel(QObject *parent) : QStandardItemModel(parent) {}

void StarredFilesListModel::setFiles(const std::vector<StarredItem> &files)
{
    // clear deletes the old items, so no StarredFileItem pointer may be kept across this call.
    clear();
    std::vector<StarredItem> sorted = files;
    // Entries with equal times keep the order they came in: times 5, 9, 5 give 9, then the first
    // 5, then the second.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StarredItem &a, const StarredItem &b) { return a.mtime > b.mtime; });
    for (const StarredItem &file : sorted)
        appendRow(new StarredFileItem(file));
}

QPixmap StarredFileItemDelegate::getIconForFile(const QString &name)
{
    return iconAt36(getIconByFileName(name));
}

QString StarredFileItemDelegate::detailLine(const StarredItem &file)
{
    const QString time = translateCommitTime(file.mtime, false);
    return file.is_v2 ? time : readableFileSize(file.size) + "  " + time;
}

static const StarredFileItem *starredItemOf(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    // A view on a proxy model would hand in the proxy's indexes, and the cast then gives null; the
    // model has to be attached directly.
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    return model ? dynamic_cast<const StarredFileItem *>(model->itemFromIndex(index)) : nullptr;
}

QSize StarredFileItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (starredItemOf(index))
        return QSize(276, 56);
    return QStyledItemDelegate::sizeHint(option, index);
}

void StarredFileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const StarredFileItem *item = starredItemOf(index);
    if (!item)
        return;
    const StarredItem &file = item->file();
    const QRect &r = option.rect;
    const int x = r.x(), y = r.y();
    const int w = textColumnWidth();

    fillRowBackground(painter, option);

    painter->save();
    QPixmap icon;
    if (file.kind == StarredItem::DIR)
        icon = iconAt36(":/images/files/file_folder.png");
    else if (file.kind == StarredItem::REPO)
        icon = iconAt36(":/images/library-256.png");
    else
        icon = getIconForFile(file.name());
    painter->drawPixmap(QPoint(x + 10, y + 10), icon);
    painter->restore();

    painter->save();
    painter->setPen(QColor("black"));
    const QFont name_font = changeFontSize(painter->font(), 14);
    painter->setFont(name_font);
    // QRect takes both corners as inside, so x + 56 to x + 55 + w is exactly w pixels wide, the
    // width the text was fitted to. The rectangle reaches down into the detail line's, but both
    // texts are aligned to the top.
    painter->drawText(QRect(QPoint(x + 56, y + 10), QPoint(x + 55 + w, y + 39)),
                      Qt::AlignLeft | Qt::AlignTop, fitTextToWidth(file.name(), name_font, w));
    painter->restore();

    // Right under the name, so that both lines fit the 56-pixel row.
    const QString detail = detailLine(file);
    painter->save();
    painter->setPen(QColor("#959595"));
    const QFont detail_font = changeFontSize(painter->font(), 13);
    painter->setFont(detail_font);
    painter->drawText(QRect(QPoint(x + 56, y + 30), QPoint(x + 55 + w, y + 52)),
                      Qt::AlignLeft | Qt::AlignTop, fitTextToWidth(detail, detail_font, w));
    painter->restore();

    drawRowSeparator(painter, r.bottomLeft(), r.bottomRight());
}

StarredFilesListView::StarredFilesListView(QWidget *parent) : QListView(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    createActions();
    connect(this, &QAbstractItemView::doubleClicked, this,
            &StarredFilesListView::onItemDoubleClicked);
}

void StarredFilesListView::createActions()
{
    open_action_ = new QAction(tr("&Open"), this);
    open_action_->setIcon(QIcon(":/images/toolbar/file-gray.png"));
    open_action_->setIconVisibleInMenu(true);
    open_action_->setStatusTip(tr("Open this file"));
    connect(open_action_, &QAction::triggered, this, &StarredFilesListView::openLocalFile);

    view_on_web_action_ = new QAction(tr("view on &Web"), this);
    view_on_web_action_->setIcon(QIcon(":/images/cloud-gray.png"));
    view_on_web_action_->setIconVisibleInMenu(true);
    view_on_web_action_->setStatusTip(tr("view this file on website"));
    connect(view_on_web_action_, &QAction::triggered, this, &StarredFilesListView::viewFileOnWeb);
}

const StarredFileItem *StarredFilesListView::itemAt(const QModelIndex &index) const
{
    return starredItemOf(index);
}

void StarredFilesListView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!itemAt(indexAt(event->pos())))
        return;
    // The two actions belong to the view and outlive each menu, which deletes itself on closing,
    // so their entry and enabled state must be renewed before it is shown.
    updateActions();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(open_action_);
    menu->addAction(view_on_web_action_);
    last_menu_ = menu;
    // Not exec(): the actions run from the main loop like any click.
    menu->popup(viewport()->mapToGlobal(event->pos()));
}

void StarredFilesListView::updateActions()
{
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const StarredFileItem *item = selected.isEmpty() ? nullptr : itemAt(selected.front());
    if (!item) {
        open_action_->setEnabled(false);
        view_on_web_action_->setEnabled(false);
        return;
    }
    // A copy, not a pointer: setFiles can delete the item while the menu is still open.
    const QVariant data = QVariant::fromValue(item->file());
    open_action_->setData(data);
    view_on_web_action_->setData(data);
    open_action_->setEnabled(true);
    view_on_web_action_->setEnabled(true);
}

bool StarredFilesListView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip && event->type() != QEvent::WhatsThis)
        return QListView::viewportEvent(event);
    const QPoint global = QCursor::pos();
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(global));
    if (const StarredFileItem *item = itemAt(index)) {
        QToolTip::showText(global, rowToolTip(item->file().name()), viewport(), visualRect(index));
    }
    // True also over the empty area, so that the base class shows no tooltip of its own.
    return true;
}

void StarredFilesListView::onItemDoubleClicked(const QModelIndex &index)
{
    if (const StarredFileItem *item = itemAt(index))
        openItem(item->file());
}

void StarredFilesListView::openLocalFile()
{
    openItem(open_action_->data().value<StarredItem>());
}

void StarredFilesListView::openItem(const StarredItem &file)
{
    // Drops the leading "/": "/docs/a.txt" goes to the service as "docs/a.txt", and a bare "/" as
    // an empty path.
    const QString path = file.path.mid(1);
    if (file.isFile())
        RepoService::instance()->openLocalFile(file.repo_id, path, this);
    else
        RepoService::instance()->openFolder(file.repo_id, path);
}

QString StarredFilesListView::webPath(const StarredItem &file)
{
    // No "/" is written before an encoded path because it brings its own. With repo_id "r1" and
    // the library name "Lib", a folder "/docs" gives "library/r1/Lib/docs", the library itself
    // "library/r1/Lib", and a file "/a.txt" gives "lib/r1/file/a.txt".
    switch (file.kind) {
    case StarredItem::DIR:
        return "library/" + encodePathSegment(file.repo_id) + "/" +
               encodePathSegment(file.repo_name) + encodePath(file.path);
    case StarredItem::REPO:
        return "library/" + encodePathSegment(file.repo_id) + "/" +
               encodePathSegment(file.obj_name);
    default:
        return "lib/" + encodePathSegment(file.repo_id) + "/file" + encodePath(file.path);
    }
}

void StarredFilesListView::viewFileOnWeb()
{
    const StarredItem file = view_on_web_action_->data().value<StarredItem>();
    // The account is read at the click, not when the menu opened. Without a valid one nothing is
    // opened, as webPath gives a relative path that needs the account's address.
    const Account account = nimbApplet->accountManager()->currentAccount();
    if (!account.isValid())
        return;
    openUrl(account.getAbsoluteUrl(webPath(file)));
}
