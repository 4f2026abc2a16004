// The listing cache of the cloud file browser: the entries of one folder of
// one library as the server last listed them, trusted for one minute so that
// going back and forth between folders does not ask the server each time.
// One per process (instance()); a pointer from getCachedDirents points into
// the cache and is valid until the cache is next changed. GUI thread only.
//
// It keeps up to 100 folders, each trusted for 60 s on fileBrowserNowMs, the
// clock tests set.
#pragma once

#include "server-api/nimb-dirent.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

class DirentsCache
{
public:
    struct CacheEntry {
        // Milliseconds since the epoch (fileBrowserNowMs) when stored.
        qint64 timestamp = 0;
        bool current_readonly = false;
        QList<NimbDirent> dirents;
    };

    static DirentsCache *instance();

    // (read-only flag, listing) of the folder, or (false, null) when there
    // is none or it was saved 60000 ms ago or earlier. A folder is one key in
    // any spelling of its path (normalizedLibraryPath): "/docs", "/docs/"
    // and "docs" are one folder. A look-up counts as a use for the eviction
    // order.
    std::pair<bool, const QList<NimbDirent> *> getCachedDirents(const QString &repo_id,
                                                                const QString &path);
    // Stores the listing with the current time, replacing the folder's
    // earlier one; beyond 100 folders the least recently used go first.
    void saveCachedDirents(const QString &repo_id, const QString &path, bool current_readonly,
                           const QList<NimbDirent> &dirents);
    void expireCachedDirents(const QString &repo_id, const QString &path);
    // Changes whenever the folder's listing is expired. A listing asked for
    // before an expiry may describe the folder before the change: its answer
    // is cached only while the mark is what it was when it was asked for.
    quint64 expiryMark(const QString &repo_id, const QString &path) const;

    DirentsCache();
    DirentsCache(const DirentsCache &) = delete;
    DirentsCache &operator=(const DirentsCache &) = delete;

private:
    QCache<QString, CacheEntry> cache_;
    // By folder key, the count of expiries (of any folder) at its last one.
    // One number per folder changed in this run: small, and kept so that a
    // folder evicted from the cache still has its mark.
    QHash<QString, quint64> expired_at_;
    quint64 expiries_ = 0;
};
