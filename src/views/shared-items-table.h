// The table of a folder's existing shares inside the share dialog: the rows
// of one share type (users or groups), a permission cell that opens a
// drop-down to change or remove the share, and the name column that takes
// what the permission column leaves of the view's width. Edits are
// optimistic: the model tells the dialog through a signal (which sends the
// request) and then changes its rows; the list from before the last change
// is kept so that a failed request can put it back. GUI thread only.
//
// The model reads the dialog's in-progress flag through its parent; the view
// sizes its columns from the model's widths after every resize and reset.
#pragma once

#include "server-api/share-info.h"
#include "server-api/share-requests.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QList>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTableView>

class SharedItemsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // `parent` must be the share dialog: edits are refused while it has a
    // change outstanding.
    SharedItemsTableModel(ShareType type, QObject *parent);

    // Replaces both lists in one reset; the rollback copy stays as it was.
    void setShareInfo(const QList<GroupShareInfo> &group_shares,
                      const QList<UserShareInfo> &user_shares);
    // Gives the rows of the same group (or e-mail) the permission of `info`,
    // or appends it when there is none; the list before is kept for a
    // rollback.
    void addNewShareInfo(GroupShareInfo info);
    void addNewShareInfo(UserShareInfo info);

    bool shareExists(int group_id) const;
    // The first share of that group, or an all-empty one.
    GroupShareInfo shareInfo(int group_id) const;
    bool shareExists(const NimbrelUser &user) const;
    UserShareInfo shareInfo(const NimbrelUser &user) const;
    // Column 0 of the first row of that group (or e-mail); row 0 when none.
    QModelIndex getIndexByGroup(int group_id) const;
    QModelIndex getIndexByUser(const NimbrelUser &user) const;

    bool isGroupShare() const { return share_type_ == GROUP_SHARE; }

    void shareOperationSuccess() {}
    // Puts the list of this model's share type back as it was before the
    // last change, whatever the operation was.
    void shareOperationFailed(PrivateShareRequest::ShareOperation operation);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // `value`: the editor's index: 0 read-write, 1 read-only, 3 remove.
    // False, with nothing changed, while the dialog has a change
    // outstanding; the warning follows from the event loop, never from
    // inside this call.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // Removes the one row `row`.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    int nameColumnWidth() const { return name_column_width_; }
    // 150, or what the permission box needs for its longest choice.
    int permissionColumnWidth() const { return permission_column_width_; }

public Q_SLOTS:
    void onResize(const QSize &size);

Q_SIGNALS:
    void updateShareItem(int group_id, SharePermission permission);
    void updateShareItem(const NimbrelUser &user, SharePermission permission);
    void removeShareItem(int group_id, SharePermission permission);
    void removeShareItem(const NimbrelUser &user, SharePermission permission);

private:
    // Tells the user, from the event loop, that an edit was refused while
    // the dialog has a change outstanding.
    void tellEditRefused();

    QList<UserShareInfo> user_shares_;
    QList<UserShareInfo> user_shares_bak_;
    QList<GroupShareInfo> group_shares_;
    QList<GroupShareInfo> group_shares_bak_;
    int share_type_;
    int name_column_width_;
    int permission_column_width_;
    // A refusal box is queued or open.
    bool refusal_told_ = false;
};

class SharedItemsTableView : public QTableView
{
    Q_OBJECT
public:
    explicit SharedItemsTableView(QWidget *parent);

    void setModel(QAbstractItemModel *model) override;
    // Null unless the model is a share model.
    SharedItemsTableModel *sharedItemsModel() const { return model_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The columns take the widths the model gives: the names what the
    // permissions leave of the width.
    void applyColumnWidths();

    SharedItemsTableModel *model_ = nullptr;
};

class SharedItemsHeadView : public QHeaderView
{
    Q_OBJECT
public:
    explicit SharedItemsHeadView(QWidget *parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

class SharedItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SharedItemDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private Q_SLOTS:
    void oncurrentIndexChanged();
};
