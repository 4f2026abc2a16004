#include "file-browser/dirents-cache.h"

#include "file-browser/browser-clock.h"
#include "process-singletons.h"
#include "utils/paths.h"

namespace
{

// Every listing costs 1, so the bound is a number of folders whatever their
// size.
const int kMaxCachedFolders = 100;
const qint64 kExpireMs = 60000;

// The folder in its one form: the browser opens folders as "/docs/" while a
// change expires the parent of "/docs/d.txt" as "/docs".
QString keyOf(const QString &repo_id, const QString &path)
{
    return repo_id + normalizedLibraryPath(path);
}

} // namespace

DirentsCache *DirentsCache::instance()
{
    return processInstance<DirentsCache>();
}

DirentsCache::DirentsCache() : cache_(kMaxCachedFolders) {}

std::pair<bool, const QList<NimbDirent> *> DirentsCache::getCachedDirents(const QString &repo_id,
                                                                          const QString &path)
{
    const CacheEntry *entry = cache_.object(keyOf(repo_id, path));
    if (!entry || fileBrowserNowMs() >= entry->timestamp + kExpireMs)
        return {false, nullptr};
    return {entry->current_readonly, &entry->dirents};
}

void DirentsCache::saveCachedDirents(const QString &repo_id, const QString &path,
                                     bool current_readonly, const QList<NimbDirent> &dirents)
{
    cache_.insert(keyOf(repo_id, path),
                  new CacheEntry{fileBrowserNowMs(), current_readonly, dirents}, 1);
}

void DirentsCache::expireCachedDirents(const QString &repo_id, const QString &path)
{
    const QString key = keyOf(repo_id, path);
    cache_.remove(key);
    expired_at_.insert(key, ++expiries_);
}

quint64 DirentsCache::expiryMark(const QString &repo_id, const QString &path) const
{
    return expired_at_.value(keyOf(repo_id, path));
}
