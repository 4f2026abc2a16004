/*
 * Supplies avatar images at once from memory, disk or a built-in picture, and refreshes them from
 * the server in the background. getAvatar() queues an address, a timer takes queued addresses one
 * at a time, and a reply updates the memory cache, the image file, the Avatar table and the
 * listeners. start() has to run first, since it sets the folder, opens the database and starts the
 * timer. The queue, waits and cached images belong to one account and are dropped when it changes.
 */
#include "avatar-service.h"

#include "account-manager.h"
#include "configurator.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/account-requests.h"
#include "server-api/api-error.h"
#include "sqlite-utils.h"
#include "text-utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

namespace
{

// Length of one tick. Backoff waits are counted in ticks, so a wait of 4 is about four seconds.
const int kQueueTimerMs = 1000;
const qint64 kEnqueueGuardMs = 300000;
// Part of the file name as well as of the request, so another size would no longer find the files
// already stored.
const int kServerAvatarSize = 256;
const char kBuiltInAvatar[] = ":/images/account.png";

using SqlText = std::unique_ptr<char, decltype(&sqlite3_free)>;

AccountManager *accountManager()
{
    return nimbApplet ? nimbApplet->accountManager() : nullptr;
}

Account currentAccount()
{
    AccountManager *manager = accountManager();
    return manager ? manager->currentAccount() : Account();
}

// Expects data to point to a qint64. It stays untouched when no row matches, so the caller's
// starting value then stands.
bool readTimestamp(sqlite3_stmt *stmt, void *data)
{
    *static_cast<qint64 *>(data) = sqlite3_column_int64(stmt, 0);
    return false;
}

} // namespace

AvatarService *AvatarService::instance()
{
    return processInstance<AvatarService>();
}

AvatarService::AvatarService() : now_([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    queue_timer_.setInterval(kQueueTimerMs);
    connect(&queue_timer_, &QTimer::timeout, this, &AvatarService::checkPendingRequests);
    if (AccountManager *manager = accountManager()) {
        // The baseline that onAccountListChanged() compares with; without it the first list change
        // would look like a switch of account.
        served_account_ = currentAccount();
        connect(manager, &AccountManager::accountsChanged, this,
                &AvatarService::onAccountListChanged);
    }
}

AvatarService::~AvatarService()
{
    if (db_)
        sqlite3_close(db_);
}

void AvatarService::start()
{
    const QDir data_dir(nimbApplet->configurator()->nimbrelDir());
    avatars_dir_ = data_dir.filePath("avatars");
    if (!QDir().mkpath(avatars_dir_)) {
        qWarning("Failed to create avatars folder");
        nimbApplet->errorAndExit(tr("Failed to create avatars folder"));
        return;
    }

    const QByteArray db_path = QFile::encodeName(data_dir.filePath("accounts.db"));
    // The first step that fails closes the database, and avatars then work without stored
    // timestamps. SQLite normally leaves foreign keys off on a new connection, so they are
    // switched on here; otherwise removing an account would not remove its Avatar rows.
    if (sqlite3_open(db_path.constData(), &db_) != SQLITE_OK) {
        const char *msg = db_ ? sqlite3_errmsg(db_) : nullptr;
        qWarning("failed to avatar autoupdate database %s: %s", db_path.constData(),
                 msg ? msg : "no error given");
        closeDb();
    } else if (sqlite_query_exec(db_, "PRAGMA foreign_keys=ON;") < 0) {
        qWarning("sqlite version is too low to support foreign key feature\n");
        qWarning("feature avatar autoupdate is disabled\n");
        closeDb();
    } else if (sqlite_query_exec(db_, "CREATE TABLE IF NOT EXISTS Avatar (filename TEXT PRIMARY "
                                      "KEY, timestamp BIGINT, url VARCHAR(24), username "
                                      "VARCHAR(15), FOREIGN KEY(url, username) REFERENCES "
                                      "Accounts(url, username) ON DELETE CASCADE ON UPDATE "
                                      "CASCADE )") < 0) {
        qWarning("failed to create avatar table\n");
        closeDb();
    }

    queue_timer_.start();
}

void AvatarService::closeDb()
{
    sqlite3_close(db_);
    db_ = nullptr;
}

// Takes ownership of text made by sqlite3_mprintf and frees it even when the database is closed. A
// null text, from a failed allocation, is skipped.
void AvatarService::execSql(char *sql)
{
    const SqlText text(sql, &sqlite3_free);
    if (db_ && text)
        sqlite_query_exec(db_, text.get());
}

QString AvatarService::avatarPathForEmail(const Account &account, const QString &email) const
{
    // For host "h" and address "a" the hashed text is "ha/256". The user name takes no part, so
    // accounts on one host share files.
    const QString name = md5(account.serverUrl.host(QUrl::FullyDecoded) + email + "/" +
                             QString::number(kServerAvatarSize));
    return QDir(avatars_dir_).filePath(name);
}

bool AvatarService::avatarFileExists(const QString &email)
{
    const QString path = avatarPathForEmail(currentAccount(), email);
    const bool exists = QFile::exists(path);
    // The row goes with its file. A timestamp left behind would be sent with the next fetch
    // although the image it describes is gone.
    if (!exists && db_)
        execSql(
            sqlite3_mprintf("DELETE FROM Avatar WHERE filename = %Q", path.toUtf8().constData()));
    return exists;
}

QImage AvatarService::loadAvatarFromLocal(const QString &email)
{
    const auto it = avatars_.constFind(email);
    if (it != avatars_.constEnd())
        return *it;
    QImage image;
    if (avatarFileExists(email)) {
        image.load(avatarPathForEmail(currentAccount(), email));
        // A file that cannot be decoded is cached as a null image, which getAvatar() still treats
        // as missing.
        avatars_.insert(email, image);
    }
    return image;
}

QImage AvatarService::getAvatar(const QString &email)
{
    // The avatar path needs an account: without one only the built-in image.
    AccountManager *manager = accountManager();
    if (!manager || !manager->hasAccount())
        return QImage(kBuiltInAvatar);
    const QImage image = loadAvatarFromLocal(email);
    // With a database even a known image is asked for again, since its timestamp can be sent
    // along; without one only a missing image is. An address already being fetched is not queued
    // twice.
    if ((db_ || image.isNull()) && !(get_avatar_req_ && get_avatar_req_->email() == email))
        enqueueAvatarRequest(email);
    return image.isNull() ? QImage(kBuiltInAvatar) : image;
}

void AvatarService::enqueueAvatarRequest(const QString &email)
{
    if (queue_.contains(email))
        return;
    const qint64 now = now_();
    const auto it = enqueue_times_.constFind(email);
    // Queued at 1000 ms, an address is refused up to and including 301000 ms, even if it has left
    // the queue meanwhile.
    if (it != enqueue_times_.constEnd() && *it >= now)
        return;
    enqueue_times_.insert(email, now + kEnqueueGuardMs);
    queue_.append(email);
}

QString AvatarService::dequeueAvatarRequest()
{
    // Goes round the queue at most once, moving waiting addresses to the back. With a waiting and
    // b ready, b is returned and a stays; if all wait, the queue ends in its old order.
    for (qsizetype n = queue_.size(); n > 0 && !queue_.isEmpty(); --n) {
        const QString email = queue_.takeFirst();
        const auto it = backoffs_.constFind(email);
        if (it == backoffs_.constEnd() || it->second == 0)
            return email;
        queue_.append(email);
    }
    return QString();
}

void AvatarService::checkPendingRequests()
{
    // Waits count down before the in-flight test, so they also pass while another fetch runs. Only
    // queued addresses count down, and none goes below 0.
    for (const QString &email : std::as_const(queue_)) {
        auto it = backoffs_.find(email);
        if (it != backoffs_.end())
            it->second = qMax(0, it->second - 1);
    }
    if (get_avatar_req_)
        return;
    const QString email = dequeueAvatarRequest();
    if (!email.isEmpty())
        fetchImageFromServer(email);
}

void AvatarService::fetchImageFromServer(const QString &email)
{
    if (get_avatar_req_) {
        if (get_avatar_req_->email() != email)
            enqueueAvatarRequest(email);
        return;
    }
    AccountManager *manager = accountManager();
    if (!manager || !manager->hasAccount())
        return;
    const Account account = manager->currentAccount();
    // Stays -1 when there is no database or no row for this file.
    qint64 mtime = -1;
    if (db_) {
        const SqlText sql(sqlite3_mprintf("SELECT timestamp FROM Avatar WHERE filename = %Q",
                                          avatarPathForEmail(account, email).toUtf8().constData()),
                          &sqlite3_free);
        if (sql)
            sqlite_foreach_selected_row(db_, sql.get(), readTimestamp, &mtime);
    }
    get_avatar_req_ = new GetAvatarRequest(account, email, mtime, kServerAvatarSize);
    // A child, so that the service frees it also while it is in flight or
    // waiting for its deferred delete.
    get_avatar_req_->setParent(this);
    connect(get_avatar_req_, &GetAvatarRequest::success, this, &AvatarService::onGetAvatarSuccess);
    connect(get_avatar_req_, &GetAvatarRequest::failed, this, &AvatarService::onGetAvatarFailed);
    get_avatar_req_->send();
}

void AvatarService::clearRequest()
{
    // Deletion is deferred because this runs inside slots called by the request's own signals,
    // where deleting the sender directly would pull it away in mid-emit.
    get_avatar_req_->deleteLater();
    get_avatar_req_ = nullptr;
}

void AvatarService::onGetAvatarSuccess(const QImage &image)
{
    // A reply of a request dropped by an account change is not ours.
    if (!get_avatar_req_ || sender() != get_avatar_req_)
        return;
    // Copied now, because the request is given up before the last use below. A null image changes
    // neither file, row nor cache, and only ends the request.
    const QString email = get_avatar_req_->email();
    if (!image.isNull()) {
        const Account account = get_avatar_req_->account();
        const QString path = avatarPathForEmail(account, email);
        // Cached before saving, so the new image is shown even if the file cannot be written.
        avatars_.insert(email, image);
        if (!image.save(path, "PNG"))
            qWarning("Unable to save new avatar file %s", qPrintable(path));
        // The url and user name must match a row of Accounts, or the foreign key rejects this one.
        if (db_)
            execSql(sqlite3_mprintf(
                "REPLACE INTO Avatar(filename, timestamp, url, username) VALUES (%Q, %Q, %Q, %Q)",
                path.toUtf8().constData(), QByteArray::number(get_avatar_req_->mtime()).constData(),
                account.serverUrl.toEncoded().constData(), account.username.toUtf8().constData()));
        Q_EMIT avatarUpdated(email, image);
    }
    clearRequest();
    backoffs_.remove(email);
}

void AvatarService::onGetAvatarFailed(const ApiError &)
{
    if (!get_avatar_req_ || sender() != get_avatar_req_)
        return;
    const QString email = get_avatar_req_->email();
    clearRequest();
    // Successive failures wait 2, 4, 8... ticks.
    QPair<int, int> &backoff = backoffs_[email];
    // The first failure finds 0 and gives 1 * 2 = 2, the next 2 * 2 = 4, then 8. A success removes
    // the entry, so the count starts over.
    const int length = (backoff.first < 2 ? 1 : backoff.first) * 2;
    backoff.first = backoff.second = length;
    enqueueAvatarRequest(email);
}

void AvatarService::onAccountListChanged()
{
    // What is dropped belongs to the current account: images looked up with
    // its server's host, fetches made with its token. The list also changes
    // without a switch (the current account's server information, another
    // account added or removed); dropping then would lose a running fetch
    // and the queue until a view happens to ask again.
    const Account current = currentAccount();
    // Account equality ignores the token, so it is compared separately to notice a new login to
    // the same account.
    if (current == served_account_ && current.token == served_account_.token)
        return;
    served_account_ = current;
    onAccountChanged();
}

void AvatarService::onAccountChanged()
{
    queue_.clear();
    backoffs_.clear();
    enqueue_times_.clear();
    // Nulling the pointer makes a late reply of the old request fail the sender test in both reply
    // slots.
    if (get_avatar_req_)
        clearRequest();
    avatars_.clear();
}
