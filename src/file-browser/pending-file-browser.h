// The file browser's services as far as the client's core uses them before
// the file browser is written. GUI thread only.
#pragma once

#include "process-singletons.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Stand-in until the file browser's data layer lands: follows no account.
class DataManager
{
public:
    DataManager() = default;
    void start() {}
};

// Stand-in until the file cache lands: opens no database.
class FileCache
{
public:
    static FileCache *instance() { return processInstance<FileCache>(); }
    void start() {}
};

// Stand-in until the automatic upload lands: cleans and watches nothing.
class AutoUpdateManager
{
public:
    static AutoUpdateManager *instance() { return processInstance<AutoUpdateManager>(); }
    void start() {}
};

// Stand-in until thumbnails land: requests nothing.
class ThumbnailService
{
public:
    static ThumbnailService *instance() { return processInstance<ThumbnailService>(); }
    void start() {}
};

// Stand-in until the transfer tasks land: only the kinds of failure that
// the file-server tasks report, since those tasks are built first.
class FileNetworkTask
{
public:
    enum TaskError {
        NoError = 0,
        RequestError = 1,
        LocalFileError = 2,
        TaskCanceled = 3,
    };
};

// What the link dialogs' stand-ins were opened with, oldest first, so tests
// can see what the user would have been shown.
inline QList<QStringList> &pendingLinkDialogsOpened()
{
    static QList<QStringList> opened;
    return opened;
}

// Stand-in until the link dialogs land: each opens nothing. show() only
// records the dialog's kind and arguments and releases the object, since no
// window exists that the user could close.
class PendingLinkDialog : public QObject
{
public:
    explicit PendingLinkDialog(const QStringList &args) : args_(args) {}
    void setAttribute(Qt::WidgetAttribute, bool = true) {}
    void show()
    {
        pendingLinkDialogsOpened() << args_;
        deleteLater();
    }
    void raise() {}
    void activateWindow() {}

private:
    QStringList args_;
};

class SharedLinkDialog : public PendingLinkDialog
{
public:
    SharedLinkDialog(const QString &link, const QString &repo_id, const QString &path)
        : PendingLinkDialog({"SharedLinkDialog", link, repo_id, path})
    {
    }
};

class NimbrelLinkDialog : public PendingLinkDialog
{
public:
    NimbrelLinkDialog(const QString &smart_link, const QString &protocol_link)
        : PendingLinkDialog({"NimbrelLinkDialog", smart_link, protocol_link})
    {
    }
};

class UploadLinkDialog : public PendingLinkDialog
{
public:
    explicit UploadLinkDialog(const QString &upload_link)
        : PendingLinkDialog({"UploadLinkDialog", upload_link})
    {
    }
};
