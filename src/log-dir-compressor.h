// Packs the client's logs folder into one zip archive beside it, on a pool
// thread. Made with new and started on QThreadPool::globalInstance(), which
// deletes it after run(); it reports once through compressFinished, a
// signal emitted on the pool thread (receivers on the GUI thread get it
// queued).
#pragma once

#include <QObject>
#include <QRunnable>
#include <QString>

class LogDirCompressor : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // `logs_dir`: the absolute logs folder; `user_name`: the current
    // account's user name, part of the archive's name. Both are taken on
    // the GUI thread, so run() touches no manager.
    LogDirCompressor(const QString &logs_dir, const QString &user_name);

    void run() override;

    // The archive run() made; empty before and after a failure.
    const QString &archivePath() const { return archive_path_; }

Q_SIGNALS:
    void compressFinished(bool ok, const QString &archive_path);

private:
    QString logs_dir_;
    QString user_name_;
    QString archive_path_;
};
