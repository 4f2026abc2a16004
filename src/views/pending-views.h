// The library tree view and the libraries tab as far as their callers use
// them before their views are written. GUI thread only.
#pragma once

#include "account.h"

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTreeView>

// Stand-in until the libraries tab's tree view lands: a plain QTreeView that
// remembers no expanded categories (restoreExpandedCategries does nothing)
// and takes no drops, so its drop target stays invalid unless a test sets it.
class RepoTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit RepoTreeView(QWidget *parent = nullptr) : QTreeView(parent) {}
    void restoreExpandedCategries() {}
    // The view index of the library row under a drag; invalid when none.
    const QModelIndex &dropTarget() const { return drop_target_; }
    void setDropTarget(const QModelIndex &index) { drop_target_ = index; }

private:
    QModelIndex drop_target_;
};

// Stand-in until the libraries tab lands: shows nothing; refresh() only
// counts its calls, so that callers can be seen asking for a new list.
class ReposTab : public QWidget
{
public:
    explicit ReposTab(QWidget *parent = nullptr) : QWidget(parent) {}
    void refresh() { ++refresh_calls_; }
    int refreshCalls() const { return refresh_calls_; }

private:
    int refresh_calls_ = 0;
};
