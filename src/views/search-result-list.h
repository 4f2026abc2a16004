// The search tab's hits: SearchResultListModel owns one QListWidgetItem per
// hit (name, icon, the whole FileSearchResult under Qt::UserRole) and always
// ends with an empty placeholder row (type 999) that holds the "load more"
// button while the server has more; SearchResultItemDelegate paints a row;
// SearchResultListView offers "&Show in folder". GUI thread only.
#pragma once

#include "server-api/file-search-result.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <vector>

class QAction;
class QListWidgetItem;
#include <QMenu>

class SearchResultListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The type of the last row.
    static const int kPlaceholderType = 999;

    SearchResultListModel() = default;
    ~SearchResultListModel() override;

    // Takes the items; in one model reset replaces (or, loading more,
    // extends) the rows and appends a new placeholder. Returns the row to
    // scroll to after loading more (the first new hit), else an invalid
    // index.
    QModelIndex updateSearchResults(const std::vector<QListWidgetItem *> &items,
                                    bool is_loading_more, bool has_more);

    // The placeholder's index while the server has more; else invalid.
    const QModelIndex &loadMoreIndex() const { return load_more_index_; }
    // The item of a row, or null.
    const QListWidgetItem *itemAt(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    std::vector<QListWidgetItem *> items_;
    QModelIndex load_more_index_;
};

class SearchResultItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class SearchResultListView : public QListView
{
    Q_OBJECT
public:
    explicit SearchResultListView(QWidget *parent = nullptr);

    QAction *showInFolderAction() const { return show_in_folder_action_; }
    // The menu of the last right-click while it is open.
    QMenu *lastMenu() const { return last_menu_; }

private Q_SLOTS:
    void openParentDir();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createActions();
    void updateActions();

    QAction *show_in_folder_action_;
    QPointer<QMenu> last_menu_;
};

// Where a hit lies: its library's name, then the folder that holds it
// ("Docs", "Docs/a/b").
QString searchHitLocation(const FileSearchResult &hit);

// The hit of a row item; an empty one for none.
FileSearchResult searchResultOf(const QListWidgetItem *item);
