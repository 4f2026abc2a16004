// The waiting thumbnails of the file browser: which previews to fetch next,
// each queued at most once per five minutes, and how long one whose fetch
// failed waits before it is tried again. A plain value owned by the
// thumbnail service; GUI thread only.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// One preview: a file of a library in one version at one edge length. A new
// version of the file (another object id) is another key.
struct ThumbnailKey {
    QString repo_id;
    QString path;
    QString dirent_id;
    uint size = 0;

    bool isEmpty() const { return repo_id.isEmpty(); }
    bool operator==(const ThumbnailKey &other) const
    {
        return repo_id == other.repo_id && path == other.path && dirent_id == other.dirent_id &&
               size == other.size;
    }
    bool operator!=(const ThumbnailKey &other) const { return !(*this == other); }
};

// The string hash of the four fields run together, with seed 0 whatever seed
// the table asks for, so that a key hashes alike in every run.
size_t qHash(const ThumbnailKey &key, size_t seed = 0) noexcept;

// DESIGN: a failed key backs off 2, 4, 8 ... ticks (one tick a second); the
// interval stops doubling at kMaxBackoffSeconds, an hour, so that it never
// overflows, however often one file fails. The back-off only counts down
// while the key waits, and it is kept until the key's next success.
class ThumbnailRequestQueue
{
public:
    // How long a queued key may not be queued again.
    static constexpr qint64 kEnqueueWindowMs = 300000;
    static constexpr int kMaxBackoffSeconds = 3600;

    // `now`: milliseconds since the epoch; the system clock when empty.
    explicit ThumbnailRequestQueue(std::function<qint64()> now = {});

    void setClock(std::function<qint64()> now);

    // Appends the key unless it is waiting already or was queued less than
    // five minutes ago.
    void enqueue(const ThumbnailKey &key);
    // One timer tick: the back-off of every waiting key counts down by one.
    void tick();
    // The first waiting key whose back-off is over, taken out of the queue;
    // the keys passed over go to the end. An empty key when none may go.
    ThumbnailKey dequeue();
    // A fetch of the key failed: its back-off doubles (at least 2 ticks), and
    // it is queued again when its five minutes are over.
    void handleFailure(const ThumbnailKey &key);
    // A fetch of the key succeeded: it waits no more than any new key.
    void clearBackoff(const ThumbnailKey &key);

    int size() const { return int(queue_.size()); }
    bool contains(const ThumbnailKey &key) const { return queue_.contains(key); }

private:
    struct Backoff {
        int interval = 0;  // seconds, as many ticks
        int countdown = 0; // ticks left before the key may be fetched
    };

    QList<ThumbnailKey> queue_;
    QHash<ThumbnailKey, Backoff> backoffs_;
    // The time until which a key may not be queued again; never pruned, as
    // the files a user looks at in one run are few.
    QHash<ThumbnailKey, qint64> enqueue_until_;
    std::function<qint64()> now_;
};
