/*
 * Keeps one SQLite row per cached library file, recording which account, file id and commit the
 * local copy came from and the time and size it had when saved. start() opens the database and
 * brings its table up to date; until a handle is in place, reads give empty results and writes do
 * nothing. Writes and lookups by file pass the path through normalizedLibraryPath, so the same
 * file is found under one key. Folder queries narrow rows in SQL, filter them exactly in memory,
 * and for cached copies also check the file on disk.
 */
#include "file-browser/file-cache.h"

#include "configurator.h"
#include "file-browser/data-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "utils/paths.h"
#include "utils/sqlite-utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace
{

// A statement from sqlite3_mprintf, freed with sqlite3_free.
using SqlText = std::unique_ptr<char, decltype(&sqlite3_free)>;

// Takes ownership of the text. A null from a failed sqlite3_mprintf is kept as null, so callers
// test the result before running it.
SqlText sqlText(char *sql)
{
    return SqlText(sql, &sqlite3_free);
}

// The UTF-8 of a value for %Q: null for a null string, so that it becomes
// SQL NULL.
QByteArray utf8OrNull(const QString &value)
{
    return value.isNull() ? QByteArray() : value.toUtf8();
}

// constData() of a null QByteArray points to an empty string, which %Q would write as '' and not
// NULL, so null has to be restored here. The pointer lasts only as long as the array.
const char *orNull(const QByteArray &value)
{
    return value.isNull() ? nullptr : value.constData();
}

// An SQL NULL arrives as a null pointer, which fromUtf8 turns into a null QString.
QString columnText(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
}

// Reads columns by position, so the indexes must follow the table's column order as SELECT *
// returns it. commit_id comes last because start() adds it with ALTER TABLE.
bool readCacheEntryRow(sqlite3_stmt *stmt, void *data)
{
    FileCache::CacheEntry entry;
    entry.repo_id = columnText(stmt, 0);
    entry.path = columnText(stmt, 1);
    entry.account_sig = columnText(stmt, 2);
    entry.file_id = columnText(stmt, 3);
    entry.nimbrel_mtime = sqlite3_column_int64(stmt, 4);
    entry.nimbrel_size = sqlite3_column_int64(stmt, 5);
    entry.commit_id = columnText(stmt, 6);
    static_cast<QList<FileCache::CacheEntry> *>(data)->append(entry);
    return true;
}

bool isCommitIdColumn(sqlite3_stmt *stmt, void *data)
{
    if (columnText(stmt, 1) != QLatin1String("commit_id"))
        return true;
    *static_cast<bool *>(data) = true;
    return false;
}

} // namespace

FileCache *FileCache::instance()
{
    return processInstance<FileCache>();
}

FileCache::~FileCache()
{
    if (db_)
        sqlite3_close(db_);
}

void FileCache::start()
{
    start(nimbApplet->configurator()->nimbrelDir(), nimbApplet->coreHooks());
}

bool FileCache::start(const QString &data_dir, const CoreHooks &hooks)
{
    const QString path = QDir(data_dir).filePath("autoupdate-cache.db");
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        // sqlite3_open can hand back a handle even when it fails. The message belongs to that
        // handle, so it is logged before the close; without a handle there is no message to ask
        // for.
        const char *message = db ? sqlite3_errmsg(db) : nullptr;
        qDebug("failed to open file cache database %s: %s", path.toUtf8().constData(),
               message ? message : "no error given");
        sqlite3_close(db);
        hooks.errorAndExit(
            QCoreApplication::translate("FileCache", "failed to open file cache database"));
        return false;
    }
    // Rows in the two older tables are dropped, not carried over; their files have no entry until
    // they are saved again.
    sqlite_query_exec(db, "DROP TABLE IF EXISTS FileCache;");
    sqlite_query_exec(db, "DROP TABLE IF EXISTS FileCacheV1;");
    // The key leaves out the account: saving the same repo and path under another account replaces
    // the earlier row. commit_id is absent here on purpose of the step below, which appends it to
    // new and existing tables alike and so gives both the same column order.
    sqlite_query_exec(db, "CREATE TABLE IF NOT EXISTS FileCacheV2 ("
                          "repo_id VARCHAR(36), "
                          "path VARCHAR(4096), "
                          "account_sig VARCHAR(40) NOT NULL, "
                          "file_id VARCHAR(40) NOT NULL, "
                          "nimbrel_mtime integer NOT NULL, "
                          "nimbrel_size integer NOT NULL, "
                          "PRIMARY KEY (repo_id, path));");
    bool has_commit_id = false;
    sqlite_foreach_selected_row(db, "PRAGMA table_info(FileCacheV2);", isCommitIdColumn,
                                &has_commit_id);
    if (!has_commit_id)
        sqlite_query_exec(db, "ALTER TABLE FileCacheV2 ADD COLUMN commit_id TEXT;");
    // The handle is replaced only once the new database is open and its table prepared, so a
    // failed second start leaves the earlier one in use.
    if (db_)
        sqlite3_close(db_);
    db_ = db;
    return true;
}

// A missing database or null statement gives an empty list, which callers can't tell from a query
// without matches.
QList<FileCache::CacheEntry> FileCache::selectRows(const char *sql) const
{
    QList<CacheEntry> rows;
    if (db_ && sql)
        sqlite_foreach_selected_row(db_, sql, readCacheEntryRow, &rows);
    return rows;
}

bool FileCache::getCacheEntry(const QString &repo_id, const QString &path, CacheEntry *entry) const
{
    // %Q adds the quotes and doubles those inside the value, so a path such as /it's.txt becomes
    // '/it''s.txt' and can't end the literal early.
    const SqlText sql = sqlText(sqlite3_mprintf("SELECT * FROM FileCacheV2 WHERE repo_id = %Q "
                                                "  AND path = %Q",
                                                repo_id.toUtf8().constData(),
                                                normalizedLibraryPath(path).toUtf8().constData()));
    // The primary key allows at most one match. On a miss the caller's entry is left as it was.
    const QList<CacheEntry> rows = selectRows(sql.get());
    if (rows.isEmpty())
        return false;
    *entry = rows.last();
    return true;
}

// Records the file's time and size as they are on disk at the moment of this call. A caller that
// measured them earlier passes them to the other overload.
void FileCache::saveCachedFileId(const QString &repo_id, const QString &path,
                                 const QString &account_sig, const QString &file_id,
                                 const QString &commit_id, const QString &local_file_path)
{
    const QFileInfo info(local_file_path);
    saveCachedFileId(repo_id, path, account_sig, file_id, commit_id, local_file_path,
                     info.lastModified().toMSecsSinceEpoch(), info.size());
}

// local_file_path is used only for the log line; it is not stored.
void FileCache::saveCachedFileId(const QString &repo_id, const QString &path,
                                 const QString &account_sig, const QString &file_id,
                                 const QString &commit_id, const QString &local_file_path,
                                 qint64 mtime, qint64 size)
{
    if (!db_)
        return;
    const QString key = normalizedLibraryPath(path);
    const QByteArray values[] = {utf8OrNull(repo_id), key.toUtf8(), utf8OrNull(account_sig),
                                 utf8OrNull(file_id), utf8OrNull(commit_id)};
    // REPLACE removes a row with the same key before inserting, so no old value survives. A null
    // commit_id is stored as NULL, but a null account_sig or file_id violates NOT NULL and the
    // statement fails, keeping the old row.
    const SqlText sql = sqlText(sqlite3_mprintf(
        "REPLACE INTO FileCacheV2( repo_id, path, account_sig, file_id, commit_id, "
        "nimbrel_mtime, nimbrel_size ) VALUES (%Q, %Q, %Q, %Q, %Q, %lld, %lld)",
        orNull(values[0]), orNull(values[1]), orNull(values[2]), orNull(values[3]),
        orNull(values[4]), static_cast<long long>(mtime), static_cast<long long>(size)));
    if (!sql || sqlite_query_exec(db_, sql.get()) < 0)
        return;
    qInfo("[DataCache] file cache table updated for %s, repo_id = %s, path = %s, file_id = %s, "
          "commit_id = %s, size = %lld, mtime = %lld",
          local_file_path.toUtf8().constData(), repo_id.toUtf8().constData(),
          key.toUtf8().constData(), file_id.toUtf8().constData(), commit_id.toUtf8().constData(),
          static_cast<long long>(size), static_cast<long long>(mtime));
}

QList<FileCache::CacheEntry> FileCache::getAllCachedFiles() const
{
    return selectRows("SELECT * FROM FileCacheV2");
}

// Deletes the row whichever account it belongs to, and leaves the local file alone.
void FileCache::removeCachedFile(const QString &repo_id, const QString &path)
{
    if (!db_)
        return;
    const SqlText sql = sqlText(sqlite3_mprintf("DELETE FROM FileCacheV2 WHERE repo_id = %Q AND "
                                                "path = %Q",
                                                repo_id.toUtf8().constData(),
                                                normalizedLibraryPath(path).toUtf8().constData()));
    if (sql)
        sqlite_query_exec(db_, sql.get());
}

// Moves all rows of one signature to another in a single statement. As the signature is not in the
// primary key, the change can't collide with existing rows.
void FileCache::renameAccountSignature(const QString &from, const QString &to)
{
    if (!db_ || from.isEmpty() || to.isEmpty() || from == to)
        return;
    const SqlText sql =
        sqlText(sqlite3_mprintf("UPDATE FileCacheV2 SET account_sig = %Q WHERE account_sig = %Q",
                                to.toUtf8().constData(), from.toUtf8().constData()));
    if (sql)
        sqlite_query_exec(db_, sql.get());
}

// Built on the copies, so a row whose local file can't be examined is missing from this list too.
QList<FileCache::CacheEntry> FileCache::getCachedFilesForDirectory(const QString &account_sig,
                                                                   const QString &repo_id,
                                                                   const QString &parent_dir) const
{
    QList<CacheEntry> rows;
    for (const CachedCopy &copy : getCachedCopiesForDirectory(account_sig, repo_id, parent_dir))
        rows.append(copy.entry);
    return rows;
}

// A null account_sig means rows of every account.
QList<FileCache::CacheEntry> FileCache::rowsInFolder(const QString &repo_id,
                                                     const QString &parent_dir,
                                                     const QString *account_sig) const
{
    QString dir = parent_dir;
    // One trailing slash is removed so that dir can be compared with a parent path; the root "/"
    // is kept whole.
    if (dir.size() >= 2 && dir.endsWith('/'))
        dir.chop(1);
    // Only a pre-filter: LIKE ignores ASCII case and takes "%" and "_" in
    // folder names as wildcards; the parent check below makes it exact.
    const QString pattern = QString("%1%").arg(dir == "/" ? dir : dir + "/");
    const QByteArray repo = repo_id.toUtf8(), like = pattern.toUtf8();
    const SqlText sql =
        account_sig ? sqlText(sqlite3_mprintf("SELECT * FROM FileCacheV2 WHERE repo_id = %Q "
                                              "  AND path like %Q   AND account_sig = %Q; ",
                                              repo.constData(), like.constData(),
                                              account_sig->toUtf8().constData()))
                    : sqlText(sqlite3_mprintf("SELECT * FROM FileCacheV2 WHERE repo_id = %Q "
                                              "  AND path like %Q; ",
                                              repo.constData(), like.constData()));
    QList<CacheEntry> rows = selectRows(sql.get());
    // For "/docs/", dir is "/docs" and the pattern "/docs/%". That also matches "/docs/a/b.txt",
    // which is dropped here because its parent is "/docs/a"; only direct children remain.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
                       [&dir](const CacheEntry &row) { return getParentPath(row.path) != dir; }),
        rows.end());
    return rows;
}

// Looks across all accounts and doesn't check the disk, so a name is listed even when its local
// file is gone.
QStringList FileCache::namesHeldIn(const QString &repo_id, const QString &parent_dir) const
{
    QStringList names;
    for (const CacheEntry &row : rowsInFolder(repo_id, parent_dir, nullptr))
        names << getBaseName(row.path);
    return names;
}

// Each result pairs the stored row with the file's present time and size, so a caller can compare
// them with nimbrel_mtime and nimbrel_size.
QList<FileCache::CachedCopy> FileCache::getCachedCopiesForDirectory(const QString &account_sig,
                                                                    const QString &repo_id,
                                                                    const QString &parent_dir) const
{
    QList<CachedCopy> copies;
    // The copies of a folder share their local folder: it is opened once
    // and each copy read relative to it, so the kernel walks the long path
    // of the cache once rather than for every copy.
    QString folder;
    int folder_fd = -1;
    const auto closeFolder = [&folder_fd] {
        if (folder_fd >= 0)
            ::close(folder_fd);
        folder_fd = -1;
    };
    for (const CacheEntry &row : rowsInFolder(repo_id, parent_dir, &account_sig)) {
        CachedCopy copy{row, DataManager::getLocalCacheFilePath(repo_id, row.path)};
        const qsizetype slash = copy.local_path.lastIndexOf('/');
        if (slash <= 0)
            continue;
        // Rows that share a folder reuse the descriptor. A change of folder, or an earlier failed
        // open, closes what is held and tries again.
        if (folder_fd < 0 || QStringView(copy.local_path).left(slash) != folder) {
            closeFolder();
            folder = copy.local_path.left(slash);
            // O_PATH is enough for a base directory in fstatat and needs no read permission on the
            // folder; O_CLOEXEC keeps the descriptor out of programs started meanwhile.
            folder_fd =
                ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        // QFileInfo's time would go through local time and back, the larger
        // part of this call once a second; its ms are the truncated
        // nanoseconds, as here.
        struct stat st;
        // A file that is missing or can't be examined is left out without an error. Flag 0 follows
        // symbolic links, so the target's time and size are used.
        if (folder_fd < 0 ||
            ::fstatat(folder_fd, QFile::encodeName(copy.local_path.mid(slash + 1)).constData(), &st,
                      0) != 0)
            continue;
        // Milliseconds since the epoch, the unit the saved time uses: 12 s and 345678901 ns give
        // 12000 + 345 = 12345.
        copy.mtime = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        copy.size = qint64(st.st_size);
        copies.append(std::move(copy));
    }
    // The last folder is still open when the loop ends.
    closeFolder();
    return copies;
}
