// Previews of a library's image files for the file browser's table: answered
// at once from the process's pixmap cache, or with the generic image icon
// while the preview is fetched in the background through the current
// account (the first of the account list). One instance (instance()); GUI
// thread only.
//
// DESIGN: one request in flight at a time, at most one new one per timer tick
// (1000 ms, running once start() was called; keys only queue before). The
// queue lets a key in at most once per five minutes and backs failing keys
// off (ThumbnailRequestQueue). Previews live in QPixmapCache under its own
// limit, so an evicted one is fetched again on a later paint; nothing is
// written to disk. A failed fetch is silent: the row keeps the icon.
//
// Keys: the MD5 of the current account's host and user with the key's four
// fields; the key hashes with seed 0, as the table's seed is ignored. Failures
// back off 2, 4, 8 ... ticks, at most an hour. Tests run the ticks and set the
// queue's clock.
#pragma once

#include "file-browser/thumbnail-request-queue.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <functional>

class ApiError;
class GetThumbnailRequest;

class ThumbnailService : public QObject
{
    Q_OBJECT
public:
    static ThumbnailService *instance();

    ThumbnailService();
    ~ThumbnailService() override;

    // Starts the timer that sends the queued fetches.
    void start();

    // The cached preview of the file at this version and size, else the
    // placeholder (":/images/files_v2/file_image.png", 24 x 24) with a fetch
    // queued, unless that very key is in flight.
    QPixmap getThumbnail(const QString &repo_id, const QString &path, const QString &dirent_id,
                         uint size);

    // Whether a request is in flight.
    bool isFetching() const { return get_thumbnail_req_ != nullptr; }
    // The queue's clock (milliseconds since the epoch); tests set their own.
    void setClock(std::function<qint64()> now) { queue_.setClock(std::move(now)); }

Q_SIGNALS:
    // A preview arrived for the file at `path` (of any library: the receiver
    // matches the path).
    void thumbnailUpdated(const QPixmap &thumbnail, const QString &path);

public Q_SLOTS:
    void onGetThumbnailSuccess(const QPixmap &thumbnail);
    void onGetThumbnailFailed(const ApiError &error);
    // The timer's tick: counts the back-offs down and sends the next fetch
    // unless one is in flight or no account is there to send it.
    void checkPendingRequests();

private:
    // Takes the request in flight out of service (deleted later) and returns
    // its key; an empty key when `sender` is not the request in flight.
    ThumbnailKey takeRequest(QObject *sender);

    GetThumbnailRequest *get_thumbnail_req_ = nullptr;
    ThumbnailRequestQueue queue_;
    // A child, so that a test can find it and run the ticks itself.
    QTimer queue_timer_{this};
};
