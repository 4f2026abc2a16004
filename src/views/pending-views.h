// The main window, the library tree view and the share dialog
// as far as their callers use them before their views are written. GUI
// thread only.
#pragma once

#include "account.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTreeView>

// Stand-in until the main window lands: an empty window that is never shown;
// showWindow and writeSettings do nothing.
class MainWindow : public QMainWindow
{
public:
    MainWindow() = default;
    void showWindow() {}
    void writeSettings() {}
};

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

// Stand-in until the share dialog lands: opens nothing. show() only records
// the arguments (account user, library id and name, path, "group" or
// "user") for tests and releases the object, since no window exists that
// the user could close.
class PrivateShareDialog : public QObject
{
public:
    PrivateShareDialog(const Account &account, const QString &repo_id, const QString &repo_name,
                       const QString &path, bool to_group)
        : args_{account.username, repo_id, repo_name, path, to_group ? "group" : "user"}
    {
    }
    static QList<QStringList> &opened()
    {
        static QList<QStringList> list;
        return list;
    }
    void setAttribute(Qt::WidgetAttribute, bool = true) {}
    void show()
    {
        opened() << args_;
        deleteLater();
    }
    void raise() {}
    void activateWindow() {}

private:
    QStringList args_;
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
