#include "file-browser/get-file-task.h"

#include "configurator.h"
#include "nimb-fs.h"
#include "nimbrel-applet.h"
#include "utils/file-utils.h"
#include "utils/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace
{

// A download may take hours; only a transfer that stalls this long fails.
const int kGetTransferTimeoutMs = 36000000;
// What a copy to another file system holds in memory at a time.
const qint64 kCopyChunkBytes = qint64(1) << 20;
// What the network stack reads ahead of this task.
const qint64 kReadAheadBytes = qint64(1) << 20;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// Renames `from` to `to` unless something is there under any equivalent
// spelling (-1, EEXIST). Never by a rename that can replace: where the
// system cannot refuse to (ENOTSUP), nothing moves.
int renameNoReplace(const QString &from, const QString &to)
{
    return nimb_fs_rename_noreplace(QFile::encodeName(from).constData(),
                                    QFile::encodeName(to).constData());
}

// The permissions of a user's file that replaces the one at `path`: that
// file's, else a new file's.
mode_t userFileMode(const QString &path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return st.st_mode & 0777;
    return newFileMode();
}

} // namespace

GetFileTask::GetFileTask(const QUrl &url, const QString &local_path)
    : FileServerTask(url, local_path)
{
}

GetFileTask::~GetFileTask()
{
    dropTemporaryFile();
}

void GetFileTask::replaceOnlyIf(qint64 mtime_ms, qint64 size)
{
    guarded_ = true;
    expected_mtime_ = mtime_ms;
    expected_size_ = size;
}

void GetFileTask::moveAsideAnyLocalFile(const QStringList &claimed_names)
{
    move_aside_ = true;
    claimed_names_.clear();
    for (const QString &name : claimed_names)
        claimed_names_.insert(name.normalized(QString::NormalizationForm_C));
}

void GetFileTask::dropTemporaryFile()
{
    if (!tmp_file_)
        return;
    tmp_file_->close();
    tmp_file_->remove();
    tmp_file_.reset();
}

void GetFileTask::fail(const QString &text)
{
    setError(FileNetworkTask::LocalFileError, text);
    finish(false);
}

void GetFileTask::prepare()
{
    const QString dir = pathJoin(nimbApplet->configurator()->nimbrelDir(), "fcachetmp");
    if (!createDirIfNotExists(dir)) {
        fail(tr("Failed to create folders"));
        return;
    }
    // A retry starts over in a new file.
    dropTemporaryFile();
    auto tmp = std::make_unique<QTemporaryFile>(pathJoin(dir, "nimb-XXXXXX"));
    tmp->setAutoRemove(false);
    if (!tmp->open()) {
        fail(tr("Failed to create temporary files"));
        return;
    }
    tmp_file_ = std::move(tmp);
}

void GetFileTask::sendRequest()
{
    // Every request (a redirect's too) fetches the whole body again.
    tmp_file_->seek(0);
    tmp_file_->resize(0);
    received_ = 0;
    QNetworkRequest request(url());
    request.setTransferTimeout(kGetTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = getQNAM()->get(request);
    // The network stack reads the socket on a thread of its own. Unbounded,
    // it stays in its read loop for as long as a fast link keeps data
    // coming, so an abort queued to it waits, up to the end of the body,
    // while it reads on; bounded, it comes back to its events at least once
    // per buffer, and it stops reading once a cancelled task stops taking
    // data.
    reply->setReadBufferSize(kReadAheadBytes);
    watchReply(reply);
    connect(reply, &QNetworkReply::readyRead, this, &GetFileTask::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileServerTask::progressUpdate);
}

void GetFileTask::httpReadyRead()
{
    QNetworkReply *r = reply();
    if (!r || isCanceled() || hasEnded())
        return;
    const QByteArray data = r->readAll();
    // The body of a redirect or an error is not the file.
    if (data.isEmpty() ||
        !isSuccess(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return;
    received_ += data.size();
    if (tmp_file_->write(data) != data.size()) {
        fail(tr("Failed to create folders"));
        // Nothing more is written, so nothing more needs to come.
        r->abort();
    }
}

void GetFileTask::onHttpRequestFinished()
{
    // Marked from the owner's thread while the body came in.
    if (isCanceled()) {
        finishCanceled();
        return;
    }
    // What arrived with the end of the reply.
    httpReadyRead();
    if (hasEnded())
        return;
    if (isCutShort(received_)) {
        failCutShort();
        return;
    }
    // The last buffered bytes: a write that fails here fails as any other.
    if (!tmp_file_->flush()) {
        fail(tr("Failed to create folders"));
        return;
    }
    moveIntoPlace();
}

void GetFileTask::moveIntoPlace()
{
    // A user's link stays as it is: the file it leads to is replaced.
    const QString target = user_file_ ? linkEnd(localPath()) : localPath();
    if (target.isEmpty()) {
        fail(tr("Failed to write file to disk"));
        return;
    }
    // The window refused a target in the data folder when it was chosen;
    // a link changed since is caught here, where the write lands.
    if (user_file_ &&
        isPathWithin(target,
                     QFileInfo(nimbApplet->configurator()->nimbrelDir()).canonicalFilePath())) {
        qWarning("[file server task] not writing %s: it lands in the client's data folder at %s",
                 localPath().toUtf8().constData(), target.toUtf8().constData());
        fail(tr("Failed to write file to disk"));
        return;
    }
    const QString parent = getParentPath(target);
    if (!createDirIfNotExists(parent)) {
        fail(hasInvalidCharInPath(parent) ? tr("Invalid characters in file path")
                                          : tr("Failed to write file to disk"));
        return;
    }
    // The new file is made whole beside the target, so that one rename on
    // that file system replaces the old file: moved there from the
    // temporary folder when both share a file system, else copied. The
    // name is taken from the temporary file made there, which goes with
    // this scope unless the rename took it.
    QTemporaryFile staged(pathJoin(parent, ".nimb-XXXXXX.tmp"));
    if (!staged.open()) {
        fail(tr("Failed to write file to disk"));
        return;
    }
    const QString staged_path = staged.fileName();
    // An unnamed temporary file gets its name here.
    const QString data_path = tmp_file_->fileName();
    if (std::rename(QFile::encodeName(data_path).constData(),
                    QFile::encodeName(staged_path).constData()) == 0) {
        tmp_file_.reset();
    } else if (errno != EXDEV || !copyInto(&staged)) {
        if (!hasEnded())
            fail(tr("Failed to write file to disk"));
        return;
    }
    staged.close();
    // On disk before it takes the old file's place: where the file system
    // does not order the two itself, a power cut could leave an empty file
    // in place of both.
    if (!syncFile(staged_path, user_file_ ? userFileMode(target) : 0600)) {
        fail(tr("Failed to write file to disk"));
        return;
    }
    // A cancel marked from the owner's thread until now leaves the file in
    // place as it is; from here on the cancel comes too late.
    if (!claimResult()) {
        finishCanceled();
        return;
    }
    if (move_aside_ && QFileInfo(target).exists()) {
        // As late as it can be: a file written there while the body came
        // in is moved too.
        moved_aside_to_ = moveAside(target);
        if (moved_aside_to_.isEmpty()) {
            fail(tr("Failed to write file to disk"));
            return;
        }
    } else if (guarded_) {
        // As late as it can be, after any copy from another file system:
        // an edit saved while the body came in is seen here.
        const QFileInfo info(target);
        if (info.exists() && (info.lastModified().toMSecsSinceEpoch() != expected_mtime_ ||
                              info.size() != expected_size_)) {
            kept_changed_file_ = true;
            fail(tr("The local copy was changed during the download and has been kept"));
            return;
        }
    }
    if (std::rename(QFile::encodeName(staged_path).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        // The file moved aside goes back to its name.
        if (!moved_aside_to_.isEmpty() && renameNoReplace(moved_aside_to_, target) == 0)
            moved_aside_to_.clear();
        if (QFileInfo::exists(target))
            fail(tr("Failed to remove the older version of the downloaded file"));
        else
            fail(hasInvalidCharInPath(target) ? tr("Invalid characters in file path")
                                              : tr("Failed to move file"));
        return;
    }
    // The file lives at the local path now.
    staged.setAutoRemove(false);
    const QFileInfo placed(target);
    placed_mtime_ = placed.lastModified().toMSecsSinceEpoch();
    placed_size_ = placed.size();
    dropTemporaryFile();
    syncFolder(parent);
    finish(true);
}

QString GetFileTask::moveAside(const QString &target)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // Made in form C, as the file system layer makes new names.
    const QString base = info.completeBaseName().normalized(QString::NormalizationForm_C);
    const QString suffix = info.suffix().isEmpty()
                               ? QString()
                               : "." + info.suffix().normalized(QString::NormalizationForm_C);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QString("%1 (local copy)%2").arg(base, suffix)
                                    : QString("%1 (local copy %2)%3").arg(base).arg(n).arg(suffix);
        // A name a row holds is that file's copy, even while no file is
        // there; its next open would take these bytes for its own.
        if (claimed_names_.contains(name)) {
            errno = EEXIST;
            continue;
        }
        const QString aside = pathJoin(folder, name);
        // Never over another file: the name is taken only while free.
        if (renameNoReplace(target, aside) == 0)
            return aside;
        if (errno != EEXIST)
            break;
    }
    qWarning("[file server task] failed to move the local file %s aside: %s",
             target.toUtf8().constData(), std::strerror(errno));
    return QString();
}

bool GetFileTask::copyInto(QFile *staged)
{
    if (!tmp_file_->seek(0))
        return false;
    QByteArray chunk;
    while (!tmp_file_->atEnd()) {
        // A long copy to a slow disk stops at a cancel.
        if (isCanceled()) {
            finishCanceled();
            return false;
        }
        chunk = tmp_file_->read(kCopyChunkBytes);
        if (chunk.isEmpty() || staged->write(chunk) != chunk.size())
            return false;
    }
    return staged->flush();
}
