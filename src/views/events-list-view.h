// The activity feed's list: one painted row per event (EventItem, type 1000)
// in EventsListModel, optionally followed by a plain "load more" row; the
// view opens an event's changed files on a double click. The model owns its
// items; the view owns its delegate. GUI thread only.
#pragma once

#include "server-api/nimb-event.h"

#include <QListView>
#include <QModelIndex>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <vector>

// One event of the feed; it carries no data roles, the delegate draws it.
class EventItem : public QStandardItem
{
public:
    explicit EventItem(const NimbEvent &event) : event_(event) {}
    int type() const override { return QStandardItem::UserType; }
    const NimbEvent &event() const { return event_; }

private:
    NimbEvent event_;
};

class EventsListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit EventsListModel(QObject *parent = nullptr);

    // Appends the events (replacing every row unless `is_loading_more`) and,
    // with `has_more`, a load-more row. Returns the first appended event's
    // index when loading more appended any, else an invalid index.
    QModelIndex updateEvents(const std::vector<NimbEvent> &events, bool is_loading_more,
                             bool has_more);

    // The load-more row; invalid when there is none.
    QModelIndex loadMoreIndex() const { return load_more_index_; }

public Q_SLOTS:
    // Repaints the rows of the author `email`; the image is not kept.
    void onAvatarUpdated(const QString &email, const QImage &img);

private:
    // Persistent so that removing or clearing its row invalidates it: a stale
    // row number would make the next page remove an event row.
    QPersistentModelIndex load_more_index_;
};

class EventItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit EventItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The event row of `index`, or null.
    static const EventItem *getItem(const QModelIndex &index);
};

class EventsListView : public QListView
{
    Q_OBJECT
public:
    explicit EventsListView(QWidget *parent = nullptr);

    // The event row of `index`, or null.
    const EventItem *getItem(const QModelIndex &index) const;

private Q_SLOTS:
    void onItemDoubleClicked(const QModelIndex &index);

protected:
    bool viewportEvent(QEvent *event) override;
};
