// The rule every writer keeps: a file under the client's data folder belongs
// to the client. A path in the file cache is the copy of exactly one library
// file: only that file's download writes it, only its own saves go up from
// it. So a Save As (of one entry, of each of several, and "Save local version
// as") is checked where its write lands, links followed to their end whether
// that exists or not, and is refused inside the data folder (the browser
// window, and GetFileTask again when it writes a user's file); and a copy the
// index does not know is moved aside only to a name in its folder that no row
// here holds and nothing on disk takes under any equivalent spelling, by a
// rename that never replaces (GetFileTask::moveAsideAnyLocalFile).
//
// The file index of the cloud file browser, "autoupdate-cache.db" in the data
// folder: for each copy in the local file cache, which server version of the
// file was downloaded (file id, the library's head commit), by which account
// (Account::getSignature), and the size and modification time the copy had
// when its row was written. One per process (instance()); the handle is
// opened by start() and closed at exit. GUI thread only.
//
// DESIGN: rows are always read with "SELECT *" by column position, so
// `commit_id`, added to older databases by ALTER TABLE, must stay the
// seventh column. Values reach SQL only through sqlite3_mprintf's %Q and
// %lld. Paths are keys in their one form (normalizedLibraryPath). A failed
// statement is logged by the SQLite helpers and changes nothing; without an
// open handle (start failed or never ran) every call answers empty.
#pragma once

#include "core-hooks.h"

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

class FileCache
{
public:
    struct CacheEntry {
        QString repo_id;
        QString path;
        QString account_sig;
        QString file_id;
        QString commit_id;
        // Milliseconds since the epoch and bytes, as the copy had them when
        // the row was written.
        qint64 nimbrel_mtime = 0;
        qint64 nimbrel_size = 0;
    };

    static FileCache *instance();

    FileCache() = default;
    ~FileCache();
    FileCache(const FileCache &) = delete;
    FileCache &operator=(const FileCache &) = delete;

    // Opens "<data dir>/autoupdate-cache.db" of the application object's
    // folders, ending the client through its errorAndExit when that fails.
    void start();
    // The same for `data_dir`, failing through `hooks`: true once the
    // database is open. The tables of older versions are dropped.
    bool start(const QString &data_dir, const CoreHooks &hooks);

    // Fills *entry from the row of (library, path) and answers true; false
    // leaves *entry as it was.
    bool getCacheEntry(const QString &repo_id, const QString &path, CacheEntry *entry) const;
    // Writes the row of (library, path) with size and modification time read
    // from `local_file_path` now. A null signature or file id writes nothing
    // (the columns are NOT NULL).
    void saveCachedFileId(const QString &repo_id, const QString &path, const QString &account_sig,
                          const QString &file_id, const QString &commit_id,
                          const QString &local_file_path);
    // The same with the copy's modification time (ms) and size as given: the
    // state an upload read, which a save made since must not overwrite.
    void saveCachedFileId(const QString &repo_id, const QString &path, const QString &account_sig,
                          const QString &file_id, const QString &commit_id,
                          const QString &local_file_path, qint64 mtime, qint64 size);
    QList<CacheEntry> getAllCachedFiles() const;
    // Deletes the one row of (library, path): pruning an unedited copy must
    // not take the row of an edited copy of the same file version elsewhere.
    void removeCachedFile(const QString &repo_id, const QString &path);
    // The rows of the account signed `from` become those of `to` (an
    // account that moved to another address).
    void renameAccountSignature(const QString &from, const QString &to);
    // The names of the files directly inside `parent_dir` whose rows the
    // library has, of any account, whether their copy is there or not:
    // each of those paths is that file's copy, so no other file may be put
    // there (GetFileTask::moveAsideAnyLocalFile).
    QStringList namesHeldIn(const QString &repo_id, const QString &parent_dir) const;
    // The rows of `account_sig` for the files directly inside `parent_dir`
    // ("/docs" and "/docs/" alike; letter case and "%" or "_" in names
    // matter) whose cached copy exists.
    QList<CacheEntry> getCachedFilesForDirectory(const QString &account_sig, const QString &repo_id,
                                                 const QString &parent_dir) const;
    // A row of getCachedFilesForDirectory with where its copy lies and the
    // copy's modification time (ms since the epoch, as QFileInfo counts it)
    // and size now.
    struct CachedCopy {
        CacheEntry entry;
        QString local_path;
        qint64 mtime = 0;
        qint64 size = 0;
    };
    // The same rows with their copies, each read by one stat: the folder
    // status reads every copy of the folder once a second.
    QList<CachedCopy> getCachedCopiesForDirectory(const QString &account_sig,
                                                  const QString &repo_id,
                                                  const QString &parent_dir) const;

private:
    QList<CacheEntry> selectRows(const char *sql) const;
    // The rows for the files directly inside `parent_dir`, of
    // `*account_sig` only unless that is null.
    QList<CacheEntry> rowsInFolder(const QString &repo_id, const QString &parent_dir,
                                   const QString *account_sig) const;

    sqlite3 *db_ = nullptr;
};
