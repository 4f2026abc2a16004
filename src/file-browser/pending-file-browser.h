// The file browser's parts that are not written yet, as far as the client's
// core and the browser window use them. GUI thread only.
#pragma once

#include "account-manager.h"
#include "account.h"
#include "configurator.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"
#include "server-api/file-search-result.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"
#include "utils/paths.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Stand-in until the automatic upload lands: only remembers which cached
// files were opened; no change event is filtered yet.
class MacImageFilesWorkAround
{
public:
    static MacImageFilesWorkAround *instance()
    {
        return processInstance<MacImageFilesWorkAround>();
    }
    void fileOpened(const QString &path) { opened_.append(path); }
    const QStringList &openedFiles() const { return opened_; }

private:
    QStringList opened_;
};

// What the stand-ins below were asked to clean, oldest first, so tests can
// see the order of an account's logout.
inline QStringList &pendingFileBrowserCalls()
{
    static QStringList calls;
    return calls;
}

// Stand-in until the automatic upload lands: cleans and watches nothing, so
// its cache dump has nothing to write and only records the call; the cached
// copies it is asked to watch are only listed ("<library id> <path>").
class AutoUpdateManager
{
public:
    static AutoUpdateManager *instance() { return processInstance<AutoUpdateManager>(); }
    void start() {}
    void cleanCachedFile() { pendingFileBrowserCalls() << "cleanCachedFile"; }
    void dumpCacheStatus() { pendingFileBrowserCalls() << "dumpCacheStatus"; }
    void watchCachedFile(const Account &account, const QString &repo_id, const QString &path)
    {
        Q_UNUSED(account);
        watched_ << repo_id + " " + path;
    }
    const QStringList &watchedFiles() const { return watched_; }

private:
    QStringList watched_;
};

// Stand-in until the file table lands: holds the rows the window gives it and
// shows their display values, without icons, locks, cache marks, progress or
// thumbnails.
class FileTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FileTableModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void setDirents(const QList<NimbDirent> &dirents)
    {
        beginResetModel();
        dirents_ = dirents;
        endResetModel();
    }
    const QList<NimbDirent> &dirents() const { return dirents_; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(dirents_.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 5;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= dirents_.size() || role != Qt::DisplayRole)
            return QVariant();
        const NimbDirent &d = dirents_[index.row()];
        switch (index.column()) {
        case 0:
            return d.name;
        case 1:
            return QVariant::fromValue<quint64>(quint64(d.mtime));
        case 2:
            return d.isDir() ? QVariant(QString()) : QVariant::fromValue<quint64>(d.size);
        case 3:
            return d.isDir() ? QString() : d.modifier_name;
        default:
            return QString();
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        static const char *const kHeaders[] = {"Name", "Last Modified", "Size", "Modifier"};
        return section < 4 ? QVariant(QString(kHeaders[section])) : QVariant();
    }

private:
    QList<NimbDirent> dirents_;
};

// Stand-in until the file table lands: a plain table over the model, without
// context menu; its commands are declared for the window to connect and are
// never emitted.
class FileTableView : public QTableView
{
    Q_OBJECT
public:
    explicit FileTableView(QWidget *parent = nullptr) : QTableView(parent)
    {
        verticalHeader()->hide();
        setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
            auto *source = qobject_cast<FileTableModel *>(model());
            if (source && index.row() < source->dirents().size())
                Q_EMIT direntClicked(source->dirents()[index.row()]);
        });
    }
    void setModel(QAbstractItemModel *model) override
    {
        QTableView::setModel(model);
        setColumnHidden(4, true);
        horizontalHeader()->setStretchLastSection(true);
    }

Q_SIGNALS:
    void direntClicked(const NimbDirent &dirent);
    void direntSaveAs(const QList<const NimbDirent *> &dirents);
    void deleteLocalVersion(const NimbDirent &dirent);
    void localVersionSaveAs(const NimbDirent &dirent);
    void direntLock(const NimbDirent &dirent);
    void direntRename(const NimbDirent &dirent);
    void direntRemove(const NimbDirent &dirent);
    void direntRemove(const QList<const NimbDirent *> &dirents);
    void direntShare(const NimbDirent &dirent);
    void direntShareToUserOrGroup(const NimbDirent &dirent, bool to_group);
    void direntShareNimbrel(const NimbDirent &dirent);
    void direntUploadLink(const NimbDirent &dirent);
    void direntPaste();
    void cancelDownload(const NimbDirent &dirent);
    void syncSubdirectory(const QString &folder_name);
};

// Stand-in until the search results view lands: holds the results and shows
// their names, times and sizes as plain values.
class FileBrowserSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FileBrowserSearchModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void setSearchResult(const std::vector<FileSearchResult> &results)
    {
        beginResetModel();
        results_ = results;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(results_.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= results_.size() || role != Qt::DisplayRole)
            return QVariant();
        const FileSearchResult &r = results_[size_t(index.row())];
        switch (index.column()) {
        case 0:
            return r.name;
        case 1:
            return QVariant::fromValue<qint64>(r.last_modified);
        default:
            return r.fullpath.endsWith('/') ? QVariant(QString())
                                            : QVariant::fromValue<qint64>(r.size);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        static const char *const kHeaders[] = {"Name", "Last Modified", "Size"};
        return section < 3 ? QVariant(QString(kHeaders[section])) : QVariant();
    }

private:
    std::vector<FileSearchResult> results_;
};

// Stand-in until the search results view lands: paints as the default
// delegate does.
class FileBrowserSearchItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileBrowserSearchItemDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent)
    {
    }
};

// Stand-in until the search results view lands: a plain table without menu
// or double-click action; it never asks to clear the search field.
class FileBrowserSearchView : public QTableView
{
    Q_OBJECT
public:
    explicit FileBrowserSearchView(QWidget *parent = nullptr) : QTableView(parent)
    {
        verticalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    }

Q_SIGNALS:
    void clearSearchBar();
};
