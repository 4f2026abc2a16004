// Users' avatars by e-mail, for the account view, the activity list and the
// sharing dialog: answered at once from memory or from PNG files in
// "avatars" in the data folder, fetched from the server in the background
// through the current account (256 pixels), one request at a time, at most
// one new one per timer tick (1000 ms), each e-mail queued at most once per
// five minutes and backed off 2, 4, 8... ticks after failures. A fetched
// avatar is announced with avatarUpdated.
//
// DESIGN: the table "Avatar" in accounts.db, on a connection of its own,
// keeps the server's time stamp of each file so that the server answers "no
// change" without sending the image; its rows go with their account
// (ON DELETE CASCADE). When the table cannot be had the service runs without
// time stamps: avatars are fetched only while missing. Files are named by
// the MD5 of the account's server host, the e-mail and "/256"; lookups use
// the current account, and a fetched avatar is saved under the account of
// its request. One instance (instance()). GUI thread only.
//
// The queue, the fetch in flight and the memory cache are dropped only when
// another account, or the same with another token, becomes current. Tests run
// the ticks and set the clock of the five-minute guard. The test server's media
// files carry "Last-Modified" so that the cache keeps them.
#pragma once

#include "account.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

#include <sqlite3.h>

class ApiError;
class GetAvatarRequest;

class AvatarService : public QObject
{
    Q_OBJECT
public:
    // The size at which the account view draws the current user's avatar.
    static const int kAvatarSize = 40;

    static AvatarService *instance();

    AvatarService();
    ~AvatarService() override;

    // Prepares the folder (its failure ends the client) and the table, and
    // starts the timer.
    void start();

    // The avatar to show now; the built-in image while none is known. Queues
    // a fetch when there is none, or, with the table, to check the server's.
    QImage getAvatar(const QString &email);
    // From memory, else from the file; a null image when neither has it.
    QImage loadAvatarFromLocal(const QString &email);
    // Whether the e-mail's file exists; a missing file drops its row.
    bool avatarFileExists(const QString &email);
    QString avatarPathForEmail(const Account &account, const QString &email) const;
    // Starts the request for the e-mail, or queues it while another is in
    // flight.
    void fetchImageFromServer(const QString &email);
    // Whether a request is in flight.
    bool isFetching() const { return get_avatar_req_ != nullptr; }

    // The clock of the five-minute queueing guard, milliseconds since the
    // epoch; the system clock unless a test sets another.
    void setClock(std::function<qint64()> now) { now_ = std::move(now); }

Q_SIGNALS:
    void avatarUpdated(const QString &email, const QImage &image);

public Q_SLOTS:
    // The timer's tick: counts the back-offs down and starts the next fetch.
    void checkPendingRequests();
    void onGetAvatarSuccess(const QImage &image);
    void onGetAvatarFailed(const ApiError &error);
    // The current account was switched: the queue, the back-offs, the
    // request in flight and the memory cache are dropped; the files stay.
    void onAccountChanged();

private:
    // The account list changed: onAccountChanged() when the current account
    // is another one, or the same one with another token, than before.
    void onAccountListChanged();
    void enqueueAvatarRequest(const QString &email);
    QString dequeueAvatarRequest();
    // Closes the connection after a failed step; the service then runs
    // without time stamps.
    void closeDb();
    // Runs one statement built by sqlite3_mprintf (takes `sql`).
    void execSql(char *sql);
    // Deletes the request in flight later and forgets it.
    void clearRequest();

    GetAvatarRequest *get_avatar_req_ = nullptr;
    QString avatars_dir_;
    QHash<QString, QImage> avatars_;
    // A child, so that a test can find it and run the ticks itself.
    QTimer queue_timer_{this};
    sqlite3 *db_ = nullptr;

    QStringList queue_;
    // E-mail to (back-off length, remaining wait), in timer ticks.
    QHash<QString, QPair<int, int>> backoffs_;
    // E-mail to the earliest time it may be queued again.
    QHash<QString, qint64> enqueue_times_;
    std::function<qint64()> now_;
    // The current account as of the last account list change.
    Account served_account_;
};
