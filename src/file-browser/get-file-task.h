// The download of a file-server link into a local file: the body streams
// into a temporary file in "<data folder>/fcachetmp" and replaces the local
// file only once it has arrived whole, also on another file system. Lives
// on the thread it was started on (the file-transfer worker thread for the
// browser's downloads), like every FileServerTask. The network stack reads
// at most 1 MiB of the body ahead of the task: from a cancel on the task
// takes nothing more, so reading stops within that 1 MiB, and the abort
// closes the connection.
#pragma once

#include "file-browser/file-server-task.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QTemporaryFile;

class GetFileTask : public FileServerTask
{
    Q_OBJECT
public:
    GetFileTask(const QUrl &url, const QString &local_path);
    // Removes the temporary file it still holds (after a failure or a
    // cancel); the file at the local path is left as it is.
    ~GetFileTask() override;

    // A cached copy is the user's to edit: the file at the local path is
    // replaced only when it is absent or still has this modification time
    // (ms since the epoch) and size; otherwise the task keeps it and fails.
    // Set before the task starts; a size of -1 expects no file.
    void replaceOnlyIf(qint64 mtime_ms, qint64 size);
    // The task failed because the local file differed from that.
    bool keptChangedFile() const { return kept_changed_file_; }
    // A local file that no record knows is not the user's edit of a known
    // version, nor to be replaced: with this set, any file found at the
    // local path when the download is in is renamed first (movedAsideTo) to
    // a name beside it that no other file's copy can take, and the download
    // takes its place. That name is none of `claimed_names` (the names in
    // that folder that the file index holds for other files, compared in
    // Unicode form C), nor one that anything is at under any equivalent
    // spelling; it is made in form C. Before the task starts.
    void moveAsideAnyLocalFile(const QStringList &claimed_names);
    // Where such a file went; empty when none was moved.
    const QString &movedAsideTo() const { return moved_aside_to_; }
    // The placed file's modification time (ms since the epoch) and size,
    // read right after it took its place: what the download wrote, whatever
    // an editor makes of it later. Valid after a success.
    qint64 placedMtime() const { return placed_mtime_; }
    qint64 placedSize() const { return placed_size_; }
    // The local path is a file of the user's own (a Save As target), not a
    // cached copy, which is 0600: a symbolic link there stays and the file
    // goes where it leads, and the file keeps the permissions of the one it
    // replaces or, new, gets a new file's usual ones (0666 less the umask).
    // Where it would land in the client's data folder (linkEnd, at the
    // moment of the write) the task fails and writes nothing: a link may
    // have changed since the window checked it. Set before the task starts.
    void setUserFile(bool user_file) { user_file_ = user_file; }

protected:
    void prepare() override;
    void sendRequest() override;
    void onHttpRequestFinished() override;

private Q_SLOTS:
    void httpReadyRead();

private:
    void fail(const QString &text);
    void dropTemporaryFile();
    // Replaces the file at the local path with the finished download, in
    // one rename on the target's file system, after the new file was
    // flushed to disk (and the folder after it); the old file stays until
    // then, and stays for good after any failure or a cancel that came
    // first. Ends the task.
    void moveIntoPlace();
    // The temporary file's bytes appended to `staged`; false on a failure
    // or a cancel (which has then ended the task).
    bool copyInto(QFile *staged);
    // Renames the file at `target` to "<name> (local copy)<.ext>" (or
    // "(local copy N)") in its folder, skipping claimed names, never over
    // another file (nimb_fs_rename_noreplace); the new path, or empty when
    // that failed.
    QString moveAside(const QString &target);

    std::unique_ptr<QTemporaryFile> tmp_file_;
    // Bytes of the current request's body written so far.
    qint64 received_ = 0;
    bool guarded_ = false;
    qint64 expected_mtime_ = 0;
    qint64 expected_size_ = -1;
    bool kept_changed_file_ = false;
    bool move_aside_ = false;
    QSet<QString> claimed_names_;
    QString moved_aside_to_;
    qint64 placed_mtime_ = 0;
    qint64 placed_size_ = -1;
    bool user_file_ = false;
};
