#include "file-browser/dirents-cache.h"

#include "file-browser/browser-clock.h"
#include "process-singletons.h"

namespace
{

// Every listing costs 1, so the bound is a number of folders whatever their
// size.
const int kMaxCachedFolders = 100;
const qint64 kExpireMs = 60000;

QString keyOf(const QString &repo_id, const QString &path)
{
    return repo_id + path;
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
    cache_.remove(keyOf(repo_id, path));
}
