// The starred-files list: one painted row per starred file, folder or
// library (StarredFileItem) in StarredFilesListModel, newest first, and a
// view that opens an item locally or through the server, or shows it on the
// server's web pages. The model owns its items; the view its actions. GUI
// thread only.
#pragma once

#include "server-api/starred-item.h"

#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <vector>

class QAction;
#include <QMenu>
class Account;

// Selectable and enabled only; no data roles: the delegate draws it.
class StarredFileItem : public QStandardItem
{
public:
    explicit StarredFileItem(const StarredItem &file);
    ~StarredFileItem() override = default;
    const StarredItem &file() const { return file_; }

private:
    StarredItem file_;
};

class StarredFilesListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit StarredFilesListModel(QObject *parent = nullptr);
    // Replaces every row by the files, newest first.
    void setFiles(const std::vector<StarredItem> &files);
};

class StarredFileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The line under the name: size and age, or only the age for the second
    // form, which gives no size.
    static QString detailLine(const StarredItem &file);
    // The file-type picture of the name, 36 x 36.
    static QPixmap getIconForFile(const QString &name);
};

class StarredFilesListView : public QListView
{
    Q_OBJECT
public:
    explicit StarredFilesListView(QWidget *parent = nullptr);

    QAction *openAction() const { return open_action_; }
    QAction *viewOnWebAction() const { return view_on_web_action_; }
    // The menu of the last right-click while it is open.
    QMenu *lastMenu() const { return last_menu_; }

    // The server page of the item, relative to the server: its name parts
    // percent-encoded.
    static QString webPath(const StarredItem &file);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private Q_SLOTS:
    void onItemDoubleClicked(const QModelIndex &index);
    void openLocalFile();
    void viewFileOnWeb();

private:
    void createActions();
    void updateActions();
    void openItem(const StarredItem &file);
    const StarredFileItem *itemAt(const QModelIndex &index) const;

    QAction *open_action_;
    QAction *view_on_web_action_;
    QPointer<QMenu> last_menu_;
};
