/*
 * Turns feed events into model rows and draws them with a delegate that lays out a 75-pixel row by
 * hand. Rows are told apart by item type: painting, tooltips and double clicks go through
 * EventItemDelegate::getItem(), which yields null for the load-more row, so that row is left
 * alone. The model stores no avatars; paint() asks AvatarService for them, so onAvatarUpdated()
 * merely has to announce a data change. The drawing order in paint() matters: the description is
 * placed under the nickname as drawn, and the library name takes the width the description left
 * over.
 */
#include "events-list-view.h"

#include "avatar-service.h"
#include "event-details-dialog.h"
#include "nimbrel-applet.h"
#include "paint-utils.h"
#include "painted-row.h"
#include "text-utils.h"
#include "views/main-window.h"

#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace
{

// Must equal what EventItem::type() returns, because the static_casts to EventItem below rest on
// this comparison alone.
const int kEventItemType = QStandardItem::UserType;
const int kRowHeight = 75;
const int kAvatarSize = 40;
const int kMaxTimeWidth = 100;
const int kMaxLibraryNameWidth = 80;

// The avatar cut to a disc of `size` pixels; a null image leaves the bare
// white disc.
QImage roundAvatar(const QImage &avatar, int size)
{
    QImage masked(size, size, QImage::Format_ARGB32_Premultiplied);
    masked.fill(Qt::transparent);
    QPainter painter(&masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(0, 0, size, size);
    // SourceIn keeps the avatar's colours but multiplies them by the alpha already in the image,
    // so the disc drawn above acts as the mask and its antialiased rim stays smooth.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QRect(0, 0, size, size), avatar, avatar.rect());
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(0, 0, size, size, Qt::transparent);
    return masked;
}

// Widths of the name and the operation label in `room` pixels: each its own
// width when both fit; otherwise the shorter keeps its width up to half the
// room and the other takes what is left, so neither is cut to a stub.
void shareRoom(int room, int *name_w, int *op_w)
{
    if (*name_w + *op_w <= room)
        return;
    // With 200 pixels of room, widths 60 and 300 become 60 and 140, while 150 and 150 become 100
    // each. For an odd room the spare pixel goes to the operation label.
    const int half = room / 2;
    if (*name_w <= half)
        *op_w = room - *name_w;
    else if (*op_w <= half)
        *name_w = room - *op_w;
    else {
        *name_w = half;
        *op_w = room - half;
    }
}

// `text` as it fits in `lines` lines of `width` pixels, broken between words
// (inside a word only when one word is wider than a line): the lines that
// fit, joined by line feeds, the last one elided.
QString fitTextToLines(const QString &text, const QFont &font, int width, int lines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList kept;
    int rest = 0;
    layout.beginLayout();
    // Lays out all lines but the last; `rest` ends up as the index of the first character not yet
    // placed. With `lines` = 2 the loop runs at most once.
    while (kept.size() < lines - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        kept << text.mid(line.textStart(), line.textLength()).trimmed();
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // The remainder goes to the last line in one piece, so it can be elided as a whole. Text that
    // already fitted in the earlier lines adds no empty line here.
    if (rest < text.size())
        kept << fitTextToWidth(text.mid(rest).trimmed(), font, width);
    return kept.join(QLatin1Char('\n'));
}

} // namespace

EventsListModel::EventsListModel(QObject *parent) : QStandardItemModel(parent) {}

QModelIndex EventsListModel::updateEvents(const std::vector<NimbEvent> &events,
                                          bool is_loading_more, bool has_more)
{
    // clear() also deletes an old load-more row, which invalidates load_more_index_. When loading
    // more, nothing is removed here, so the caller has to drop that row first or the new events
    // land behind it.
    if (!is_loading_more)
        clear();
    QStandardItem *first = nullptr;
    for (const NimbEvent &event : events) {
        auto *item = new EventItem(event);
        appendRow(item);
        if (!first)
            first = item;
    }
    if (has_more) {
        auto *more = new QStandardItem;
        appendRow(more);
        // Taken after appendRow(), since an item has no valid index until it belongs to a model.
        load_more_index_ = more->index();
    }
    if (is_loading_more && first)
        return first->index();
    return QModelIndex();
}

void EventsListModel::onAvatarUpdated(const QString &email, const QImage &)
{
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *it = item(row);
        // The load-more row comes last, so the first row that is not an event ends the search. The
        // loop does not stop at a match, because one author may have several rows.
        if (!it || it->type() != kEventItemType)
            break;
        if (static_cast<const EventItem *>(it)->event().author == email) {
            const QModelIndex idx = index(row, 0);
            Q_EMIT dataChanged(idx, idx);
        }
    }
}

EventItemDelegate::EventItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

const EventItem *EventItemDelegate::getItem(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    // An index from another kind of model, such as a proxy, fails this cast and counts as no
    // event.
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return nullptr;
    const QStandardItem *item = model->itemFromIndex(index);
    if (!item || item->type() != kEventItemType)
        return nullptr;
    return static_cast<const EventItem *>(item);
}

QSize EventItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), kRowHeight);
}

void EventItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const EventItem *item = getItem(index);
    if (!item)
        return;
    const NimbEvent &event = item->event();
    const QRect &rect = option.rect;
    const int L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();

    fillRowBackground(painter, option);

    painter->setRenderHint(QPainter::Antialiasing);

    painter->save();
    const double ratio = globalDevicePixelRatio();
    const int side = int(kAvatarSize * ratio);
    const QImage avatar =
        event.anonymous ? QImage() : AvatarService::instance()->getAvatar(event.author);
    // Rendered in device pixels and then tagged with the ratio, so it still covers 40 logical
    // pixels but stays sharp: at a ratio of 1.5 the image is 60 pixels wide.
    QImage disc = roundAvatar(avatar, side);
    disc.setDevicePixelRatio(ratio);
    painter->drawImage(QPoint(L + 10, T + 10), disc);
    painter->restore();

    const QFont time_font = changeFontSize(painter->font(), 13);
    const QFont nick_font = changeFontSize(painter->font(), 16);
    const QFont op_font = changeFontSize(painter->font(), 13);
    const QFont desc_font = changeFontSize(painter->font(), 13);
    const QFont lib_font = time_font;

    const QString time_text = translateCommitTime(event.time, false);
    const int time_w = qMin(textWidthInFont(time_text, time_font), kMaxTimeWidth);
    int op_w = textWidthInFont(event.op_desc, op_font);
    int nick_w = textWidthInFont(event.nick, nick_font);
    // The 89 covers the 60 pixels left of the nickname, the 10 before the label, the label's 8
    // extra pixels, the right margin of 10 and one pixel of gap. In a row with L = 0 and R = 324
    // and a 60-pixel time, nickname and label share 175. Without a label, 79 leaves 9 pixels
    // before the time.
    if (event.is_v2)
        shareRoom(R - L - time_w - 89, &nick_w, &op_w);
    else
        nick_w = qMin(R - L - time_w - 79, nick_w);

    // Receives the rectangle the nickname really occupied; the description below takes its left
    // edge and top from it.
    QRect nick_drawn;
    painter->save();
    painter->setPen(QColor("black"));
    painter->setFont(nick_font);
    painter->drawText(QRect(L + 60, T + 10, nick_w, 30), Qt::AlignLeft | Qt::AlignTop,
                      fitTextToWidth(event.nick, nick_font, nick_w), &nick_drawn);
    painter->restore();

    if (event.is_v2) {
        painter->save();
        painter->setPen(QColor("#0000EE"));
        painter->setFont(op_font);
        painter->drawText(QRect(L + nick_w + 70, T + 13, op_w + 8, 18), Qt::AlignCenter,
                          fitTextToWidth(event.op_desc, op_font, op_w));
        painter->restore();
    }

    painter->save();
    painter->setPen(QColor("#959595"));
    painter->setFont(time_font);
    painter->drawText(QRect(R - time_w - 10, T + 10, time_w, 30), Qt::AlignRight | Qt::AlignTop,
                      time_text);
    painter->restore();

    const int lib_w = qMin(textWidthInFont(event.repo_name, lib_font), kMaxLibraryNameWidth);
    // Leaves 9 pixels between the widest description and the library name.
    const int desc_w = R - L - lib_w - 79;
    const int desc_h = textHeightInFont(event.desc, desc_font);
    QString desc = event.desc;
    // Line feeds in the description become spaces, so the only break in the drawn text is the one
    // fitTextToLines() puts in.
    desc.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QRect desc_drawn;
    painter->save();
    painter->setPen(QColor("black"));
    painter->setFont(desc_font);
    painter->drawText(QRect(nick_drawn.left(), nick_drawn.bottom() + 3, desc_w, 2 * desc_h),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      fitTextToLines(desc, desc_font, desc_w, 2), &desc_drawn);
    painter->restore();

    // A short description hands its unused width to the library name, which may then exceed its
    // 80-pixel cap. With L = 0, R = 324 and lib_w = 80, desc_w is 165; a description drawn 100
    // wide leaves 145 for the name.
    const int lib_room = desc_w + lib_w - desc_drawn.width();
    const int lib_h = textHeightInFont(event.repo_name, lib_font);
    painter->save();
    painter->setPen(QColor("black"));
    painter->setFont(lib_font);
    painter->drawText(QRect(R - lib_room - 10, B - lib_h - 10, lib_room, 30),
                      Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                      fitTextToWidth(event.repo_name, lib_font, lib_room));
    painter->restore();

    drawRowSeparator(painter, QPoint(L, B + 1), QPoint(R, B + 1));
}

EventsListView::EventsListView(QWidget *parent) : QListView(parent)
{
    // The view does not take ownership of a delegate, so the parent passed here is what frees it.
    setItemDelegate(new EventItemDelegate(this));
    connect(this, &QAbstractItemView::doubleClicked, this, &EventsListView::onItemDoubleClicked);
    // Standard items are editable by default; without this a double click would also open an
    // inline editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

const EventItem *EventsListView::getItem(const QModelIndex &index) const
{
    return EventItemDelegate::getItem(index);
}

void EventsListView::onItemDoubleClicked(const QModelIndex &index)
{
    const EventItem *item = getItem(index);
    if (!item || !item->event().isDetailsDisplayable())
        return;
    auto *dialog = new EventDetailsDialog(item->event(), nimbApplet->mainWindow());
    // show() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool EventsListView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip && event->type() != QEvent::WhatsThis)
        return QAbstractItemView::viewportEvent(event);
    const QPoint global = QCursor::pos();
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(global));
    if (const EventItem *item = getItem(index)) {
        // Passing the row's rectangle makes the tip vanish once the cursor leaves the row; -1 lets
        // Qt choose the display time. The text comes straight from the event, as the items have no
        // tooltip role.
        QToolTip::showText(global, rowToolTip(item->event().desc), viewport(), visualRect(index),
                           -1);
    }
    // Handled even when no event lies under the cursor, so the default item tooltip is never
    // looked up.
    return true;
}
