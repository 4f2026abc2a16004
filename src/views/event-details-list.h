// The changed paths of one commit, as the activity details dialog lists
// them: one painted row per path (EventDetailsFileItem) with a coloured mark
// for its kind of change, in EventDetailsListModel, and a view whose double
// click and context menu open a path or its folder. The model owns its
// items, the view its delegate and menu. GUI thread only.
#pragma once

#include "server-api/commit-details.h"
#include "server-api/nimb-event.h"

#include <QIcon>
#include <QListView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <vector>

class QAction;
class QMenu;

// Roles: DisplayRole and ToolTipRole the path, DecorationRole the folder or
// file-type icon; no others.
class EventDetailsFileItem : public QStandardItem
{
public:
    enum EType {
        FILE_ADDED = 0,
        FILE_DELETED,
        FILE_MODIFIED,
        FILE_RENAMED,
        DIR_ADDED,
        DIR_DELETED,
    };

    // `name` the path (the new one of a rename), `second_path` the old path
    // of a rename.
    EventDetailsFileItem(const QString &name, EType etype, const QString &second_path = QString());

    const QString &name() const { return name_; }
    const QString &secondPath() const { return second_path_; }
    EType etype() const { return etype_; }
    QIcon etype_icon() const;
    QString etype_color() const;
    // Deleted paths cannot be opened.
    bool isFileOpenable() const;

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    QString name_;
    QString second_path_;
    EType etype_;
};

class EventDetailsListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    EventDetailsListModel(const NimbEvent &event, QObject *parent = nullptr);

    // Replaces the rows: added, deleted and modified files, added and
    // deleted folders, then the renames.
    void setCommitDetails(const CommitDetails &details);

private:
    void processEventCategory(const std::vector<QString> &paths, EventDetailsFileItem::EType etype);

    NimbEvent event_;
    CommitDetails details_;
};

class EventDetailsFileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class EventDetailsListView : public QListView
{
    Q_OBJECT
public:
    EventDetailsListView(const NimbEvent &event, QWidget *parent = nullptr);

    QMenu *contextMenu() const { return context_menu_; }
    QAction *openAction() const { return open_action_; }
    QAction *openParentAction() const { return open_parent_action_; }

private Q_SLOTS:
    void onItemDoubleClicked(const QModelIndex &index);
    void onOpen();
    void onOpenInFileBrowser();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    EventDetailsFileItem *itemAt(const QModelIndex &index) const;

    NimbEvent event_;
    QMenu *context_menu_;
    QAction *open_action_;
    QAction *open_parent_action_;
    // The row under the last context-menu request; a copy, so that a model
    // reset cannot leave it dangling.
    QString item_name_;
    bool has_item_ = false;
};
