/*
 * Lays out head, file range and tail as one run of positions without joining them in memory. Text
 * parts gather in the head, setFilePart closes it and fixes the tail, and a read then works out
 * from its position which of the three it touches.
 */
#include "file-browser/multipart-body.h"

#include <QFile>

#include <algorithm>
#include <cstring>

MultipartBody::MultipartBody(const QByteArray &boundary) : boundary_(boundary) {}

void MultipartBody::addTextPart(const char *name, const QString &value)
{
    head_ += "--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + name +
             "\"\r\n\r\n" + value.toUtf8() + "\r\n";
}

void MultipartBody::setFilePart(const QList<QByteArray> &headers, QFile *file, qint64 offset,
                                qint64 length)
{
    head_ += "--" + boundary_ + "\r\n";
    for (const QByteArray &line : headers)
        head_ += line + "\r\n";
    // The blank line ends the part's headers; a text part added after this would land inside the
    // file's content.
    head_ += "\r\n";
    tail_ = "\r\n--" + boundary_ + "--\r\n";
    file_ = file;
    offset_ = offset;
    length_ = length;
}

bool MultipartBody::open(OpenMode mode)
{
    if (mode & QIODevice::WriteOnly)
        return false;
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 MultipartBody::size() const
{
    return head_.size() + length_ + tail_.size();
}

// With a head of 100 bytes, a file range of 50 and a tail of 20, a read of up to 100 at position
// 90 takes 10, 50 and 20 bytes, returns 80 and reports 90 as the last piece's start.
qint64 MultipartBody::readData(char *data, qint64 max_size)
{
    qint64 at = pos();
    qint64 done = 0;
    auto copy = [&](const QByteArray &bytes, qint64 start) {
        if (done == max_size || at < start || at >= start + bytes.size())
            return;
        const qint64 n = std::min(max_size - done, start + bytes.size() - at);
        std::memcpy(data + done, bytes.constData() + (at - start), size_t(n));
        done += n;
        at += n;
    };
    copy(head_, 0);
    const qint64 file_end = head_.size() + length_;
    if (done < max_size && at >= head_.size() && at < file_end) {
        const qint64 n = std::min(max_size - done, file_end - at);
        const qint64 from = offset_ + (at - head_.size());
        // Only a read of ours moves the file, so in a body read from start
        // to end this seeks once.
        if ((file_->pos() != from && !file_->seek(from)) || file_->read(data + done, n) != n) {
            setErrorString(
                QStringLiteral("%1: shorter than the part to send").arg(file_->fileName()));
            qWarning("[file server task] %s\n", qPrintable(errorString()));
            return -1;
        }
        done += n;
        at += n;
    }
    copy(tail_, file_end);
    // A read at the very end copies nothing, so it returns 0 without calling the handler again.
    if (last_piece_ && done > 0 && at == size())
        last_piece_(at - done);
    return done;
}
