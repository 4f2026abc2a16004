// The upload of a list of local files into one library folder, one after
// another (one ReliablePostFileTask each), with their summed progress every
// 100 ms and the owner asked about every file that still fails. Lives on
// the GUI thread, where its owner calls it.
//
// DESIGN: index -1 -> one entry after another -> finished(true) after the
// last; a failed entry waits for the owner's continueWithFailedFile (retry
// it or skip it, posting from then on to the new link) or cancel(). Only a
// file too large for the server (442) ends the list by itself. Sizes are
// counted with 1024 bytes more per file, so that empty files move the bar.
#pragma once

#include "file-browser/file-server-task.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTimer;
class ReliablePostFileTask;

class PostFilesTask : public FileServerTask
{
    Q_OBJECT
public:
    // `names`: the files as paths relative to the local folder
    // `local_path`. With `use_relative_path` each file is placed below the
    // local folder's name joined with its own folder.
    PostFilesTask(const QUrl &url, const QString &parent_dir, const QString &local_path,
                  const QStringList &names, bool use_relative_path);
    ~PostFilesTask() override;

    // The entries of names that were uploaded, in order.
    const QStringList &successfulNames() const { return successful_names_; }

public Q_SLOTS:
    // Retry the failed entry, or skip it; the next posts go to `link`.
    void continueWithFailedFile(bool retry, const QString &link) override;
    void cancel() override;

protected:
    // Counts the sizes.
    void prepare() override;
    void sendRequest() override;
    // The task sends nothing of its own.
    void onHttpRequestFinished() override {}

private Q_SLOTS:
    void onProgressUpdate();
    void onPostTaskProgressUpdate(qint64 uploaded, qint64 total);
    void onPostTaskFinished(bool success);

private:
    void startNext(const QString &link);

    QString parent_dir_;
    QList<qint64> sizes_;
    QStringList names_;
    QStringList successful_names_;
    QString current_name_;
    ReliablePostFileTask *current_task_ = nullptr;
    int index_ = -1;
    qint64 current_bytes_ = 0;
    qint64 done_bytes_ = 0;
    qint64 total_bytes_ = 0;
    QTimer *progress_timer_;
    bool use_relative_path_;
};
