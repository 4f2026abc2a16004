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
    // is none or it was saved 60000 ms ago or earlier. The path is a key as
    // given: "/docs" and "/docs/" are two folders here. A look-up counts as
    // a use for the eviction order.
    std::pair<bool, const QList<NimbDirent> *> getCachedDirents(const QString &repo_id,
                                                                const QString &path);
    // Stores the listing with the current time, replacing the folder's
    // earlier one; beyond 100 folders the least recently used go first.
    void saveCachedDirents(const QString &repo_id, const QString &path, bool current_readonly,
                           const QList<NimbDirent> &dirents);
    void expireCachedDirents(const QString &repo_id, const QString &path);

    DirentsCache();
    DirentsCache(const DirentsCache &) = delete;
    DirentsCache &operator=(const DirentsCache &) = delete;

private:
    QCache<QString, CacheEntry> cache_;
};
