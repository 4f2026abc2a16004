// The body of one multipart/form-data post as a single read-only device:
// the text parts and the file part's head, a range of a local file read in
// place, and the closing boundary. Owned by the post that sends it and
// read on that post's thread; the file is borrowed and must stay open
// until the body is gone.
//
// DESIGN: the file's bytes are read straight into the reader's buffer when
// the network stack asks for them, so a chunk of a resumable upload is never
// copied into a buffer of its own, and a whole file streams as before. The
// bytes are those QHttpMultiPart sends for the same parts in the same order
// (the post adds the "MIME-Version: 1.0" header that QHttpMultiPart's post
// adds). A file that turns out shorter than its range fails the read: the
// network stack then ends the request as a network failure, and nothing
// short is sent as if it were whole.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

class QFile;

class MultipartBody : public QIODevice
{
    Q_OBJECT
public:
    // A body with the given boundary (without the leading dashes); parts
    // are added before open().
    explicit MultipartBody(const QByteArray &boundary);

    // A part whose body is `value` in UTF-8, with the header
    // Content-Disposition: form-data; name="<name>".
    void addTextPart(const char *name, const QString &value);
    // The last part: `length` bytes of `file` from `offset`, read only
    // when the body is read, after `headers` (each line without its CR LF).
    // REQUIRES: `file` open for reading.
    void setFilePart(const QList<QByteArray> &headers, QFile *file, qint64 offset, qint64 length);

    // Called on the reader's thread right before a read hands out the piece
    // that ends the body, with the offset in the body where that piece
    // starts.
    void setLastPieceHandler(std::function<void(qint64 offset)> handler)
    {
        last_piece_ = std::move(handler);
    }

    // Read-only and unbuffered (the reader has a buffer of its own); false
    // for a mode that writes.
    bool open(OpenMode mode) override;

    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char *data, qint64 max_size) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray boundary_;
    // Everything before the file's bytes, and everything after them.
    QByteArray head_;
    QByteArray tail_;
    QFile *file_ = nullptr;
    qint64 offset_ = 0;
    qint64 length_ = 0;
    std::function<void(qint64)> last_piece_;
};
