/*
 * Hands out cached previews and fetches the missing ones in the background, paints filling the
 * queue and the timer emptying it. getThumbnail at most enqueues a key; checkPendingRequests later
 * turns one waiting key into the request held in get_thumbnail_req_, and sends no other while that
 * pointer is set. Both result slots go through takeRequest, which clears it; a success then ends
 * in the pixmap cache and a signal, a failure back in queue_.
 */
#include "file-browser/thumbnail-service.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/api-error.h"
#include "server-api/thumbnail-request.h"
#include "utils/paint-utils.h"
#include "text-utils.h"

#include <QPixmapCache>

namespace
{

const int kQueueTimerMs = 1000;
const char kPlaceholder[] = ":/images/files_v2/file_image.png";
const int kPlaceholderSize = 24;

// The current account: the account list puts it first.
Account currentAccount()
{
    if (!nimbApplet)
        return Account();
    const std::vector<Account> accounts = nimbApplet->accountManager()->accounts();
    return accounts.empty() ? Account() : accounts.front();
}

// The previews of different accounts (and servers) never mix.
QString pixmapCacheKey(const ThumbnailKey &key)
{
    const Account account = currentAccount();
    return md5(account.serverUrl.host(QUrl::FullyDecoded) + account.username + key.repo_id +
               key.path + key.dirent_id + QString::number(key.size));
}

} // namespace

ThumbnailService *ThumbnailService::instance()
{
    return processInstance<ThumbnailService>();
}

ThumbnailService::ThumbnailService()
{
    queue_timer_.setInterval(kQueueTimerMs);
    connect(&queue_timer_, &QTimer::timeout, this, &ThumbnailService::checkPendingRequests);
}

ThumbnailService::~ThumbnailService()
{
    // Not reporting to a service that is gone.
    delete get_thumbnail_req_;
}

void ThumbnailService::start()
{
    queue_timer_.start();
}

QPixmap ThumbnailService::getThumbnail(const QString &repo_id, const QString &path,
                                       const QString &dirent_id, uint size)
{
    const ThumbnailKey key{repo_id, path, dirent_id, size};
    QPixmap cached;
    if (QPixmapCache::find(pixmapCacheKey(key), &cached))
        return cached;
    // The key in flight has already left the queue, so the queue's check for waiting keys cannot
    // see it. Without this test a request outlasting the five-minute window would be queued a
    // second time by a repaint.
    const bool in_flight =
        get_thumbnail_req_ &&
        key == ThumbnailKey{get_thumbnail_req_->repoId(), get_thumbnail_req_->path(),
                            get_thumbnail_req_->direntId(), get_thumbnail_req_->size()};
    if (!in_flight)
        queue_.enqueue(key);
    return iconPixmap(kPlaceholder, QSize(kPlaceholderSize, kPlaceholderSize));
}

void ThumbnailService::checkPendingRequests()
{
    // Ahead of the early returns, so that back-offs go on counting down while a request is in
    // flight or no account is there.
    queue_.tick();
    if (get_thumbnail_req_)
        return;
    // Without an account the keys stay waiting for one.
    const Account account = currentAccount();
    if (!account.isValid())
        return;
    // Only now, with a request sure to follow: dequeue removes the key, and one taken but not sent
    // would be refused by enqueue for the rest of its five minutes.
    const ThumbnailKey key = queue_.dequeue();
    if (key.isEmpty())
        return;
    get_thumbnail_req_ =
        new GetThumbnailRequest(account, key.repo_id, key.path, key.dirent_id, key.size);
    connect(get_thumbnail_req_, &GetThumbnailRequest::success, this,
            &ThumbnailService::onGetThumbnailSuccess);
    connect(get_thumbnail_req_, &GetThumbnailRequest::failed, this,
            &ThumbnailService::onGetThumbnailFailed);
    get_thumbnail_req_->send();
}

ThumbnailKey ThumbnailService::takeRequest(QObject *sender)
{
    if (!get_thumbnail_req_ || sender != get_thumbnail_req_)
        return ThumbnailKey();
    GetThumbnailRequest *request = get_thumbnail_req_;
    get_thumbnail_req_ = nullptr;
    // Deferred, because this runs inside the request's own signal; the object lives on until
    // control returns to the event loop, so its fields can still be read below.
    request->deleteLater();
    return ThumbnailKey{request->repoId(), request->path(), request->direntId(), request->size()};
}

void ThumbnailService::onGetThumbnailSuccess(const QPixmap &thumbnail)
{
    const ThumbnailKey key = takeRequest(sender());
    if (key.isEmpty())
        return;
    // Cached before the signal goes out, so that a receiver asking for the preview again finds it
    // there.
    QPixmapCache::insert(pixmapCacheKey(key), thumbnail);
    queue_.clearBackoff(key);
    Q_EMIT thumbnailUpdated(thumbnail, key.path);
}

void ThumbnailService::onGetThumbnailFailed(const ApiError &)
{
    const ThumbnailKey key = takeRequest(sender());
    if (!key.isEmpty())
        queue_.handleFailure(key);
}
