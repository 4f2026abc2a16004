/*
 * Holds thumbnail keys in order, each at most once, and ignores a key queued again too soon. A
 * failed key goes through handleFailure and then waits until enough tick() calls have run its
 * countdown to zero; dequeue passes over it meanwhile.
 */
#include "file-browser/thumbnail-request-queue.h"

#include <QDateTime>

#include <algorithm>

size_t qHash(const ThumbnailKey &key, size_t seed) noexcept
{
    Q_UNUSED(seed);
    return qHash(key.repo_id + key.path + key.dirent_id + QString::number(key.size), size_t(0));
}

ThumbnailRequestQueue::ThumbnailRequestQueue(std::function<qint64()> now)
{
    setClock(std::move(now));
}

void ThumbnailRequestQueue::setClock(std::function<qint64()> now)
{
    now_ = now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void ThumbnailRequestQueue::enqueue(const ThumbnailKey &key)
{
    if (queue_.contains(key))
        return;
    const qint64 now = now_();
    const auto until = enqueue_until_.constFind(key);
    if (until != enqueue_until_.constEnd() && now <= until.value())
        return;
    enqueue_until_.insert(key, now + kEnqueueWindowMs);
    queue_.append(key);
}

void ThumbnailRequestQueue::tick()
{
    // Only queued keys count down; the backoff of a key outside the queue stands still.
    for (const ThumbnailKey &key : std::as_const(queue_)) {
        auto backoff = backoffs_.find(key);
        if (backoff != backoffs_.end())
            backoff->countdown = std::max(0, backoff->countdown - 1);
    }
}

ThumbnailKey ThumbnailRequestQueue::dequeue()
{
    // Looks at each key once at most. With A waiting and B ready in A, B, C, it returns B and
    // leaves C, A.
    for (qsizetype n = queue_.size(); n > 0; --n) {
        const ThumbnailKey key = queue_.takeFirst();
        const auto backoff = backoffs_.constFind(key);
        if (backoff == backoffs_.constEnd() || backoff->countdown == 0)
            return key;
        queue_.append(key);
    }
    return ThumbnailKey();
}

void ThumbnailRequestQueue::handleFailure(const ThumbnailKey &key)
{
    Backoff &backoff = backoffs_[key];
    // An interval of 0 becomes 2, then 4, then 8, until kMaxBackoffSeconds caps it.
    const int base = std::max(backoff.interval, 1);
    backoff.interval = std::min(2 * base, kMaxBackoffSeconds);
    backoff.countdown = backoff.interval;
    enqueue(key);
}

void ThumbnailRequestQueue::clearBackoff(const ThumbnailKey &key)
{
    backoffs_.remove(key);
}
