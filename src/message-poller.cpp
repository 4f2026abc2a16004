/*
 * Asks the sync daemon over RPC once a second for a notification and turns it into a tray message,
 * a stored library flag or a question to the user. The timer drives checkNotification(), which
 * fetches and unpacks one notification; processNotification() then chooses the handler by its
 * type. busy_ is set while a notification is handled, so timer ticks that arrive during the
 * deletion question fetch nothing. Polling follows the daemon's life: it pauses when the daemon
 * dies and resumes with a new RPC client after a restart.
 */
#include "message-poller.h"

#include "commit-desc-text.h"
#include "daemon-manager.h"
#include "json-utils.h"
#include "last-sync-error.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "text-utils.h"
#include "views/tray-icon.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTimer>

namespace
{

// A tick takes at most one notification, so a backlog of five needs about five seconds to be
// shown.
const int kCheckIntervalMs = 1000;

// Sync errors that leave a mark on their library until the user discards it.
bool isFlaggedError(qint64 id)
{
    // Being flagged is separate from having a text: 3 and 6 share one message in syncErrorText(),
    // but only 6 leaves a mark, while 1, 2, 7 and 8 are shown without one.
    switch (id) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 9:
    case 30:
    case 31:
    case 35:
    case 37:
    case 40:
        return true;
    default:
        return false;
    }
}

// The message of a "sync.error" notification with `path` for %1; a null
// string for an id without one.
QString syncErrorText(qint64 id, const QString &path)
{
    QString text;
    switch (id) {
    case 0:
        text = MessagePoller::tr("Failed to sync file %1\nFile is locked by other application. "
                                 "This file will be updated when you close the application.");
        break;
    case 1:
        text = MessagePoller::tr("Failed to sync folder %1\nSome file in this folder is locked by "
                                 "other application. This folder will be updated when you close "
                                 "the application.");
        break;
    case 2:
        text = MessagePoller::tr("Failed to sync file %1\nFile is locked by another user. Update "
                                 "to this file is not uploaded.");
        break;
    case 3:
    case 6:
        text = MessagePoller::tr("Failed to sync %1\nFile path contains invalid characters. It is "
                                 "not synced to this computer.");
        break;
    case 4:
        text = MessagePoller::tr(
            "Failed to index file %1\nPlease check file permission and disk space.");
        break;
    case 5:
        text = MessagePoller::tr("Failed to sync %1\nFile path is ended with space or period and "
                                 "cannot be created on Windows.");
        break;
    case 7:
        text = MessagePoller::tr("Update to file %1 is denied by folder permission setting.");
        break;
    case 8:
        text = MessagePoller::tr("Syncing is denied by cloud-only permission settings %1.");
        break;
    case 9:
        text = MessagePoller::tr("Updates in read-only library %1 will not be uploaded.");
        break;
    case 27:
        text = MessagePoller::tr("Concurrent updates to file. File %1 is saved as conflict file");
        break;
    case 30:
        text = MessagePoller::tr("Folder %1 is moved to nimbrel-recycle-bin folder since it "
                                 "contains not-yet uploaded files.");
        break;
    case 31:
        text = MessagePoller::tr(
            "The file path %1 contains symbols that are not supported by the Windows system.");
        break;
    case 32:
        // Returned directly, because this text has no %1 and QString::arg() logs a warning when
        // there is no place marker to fill.
        return MessagePoller::tr("Library cannot be synced since it has too many files.");
    case 33:
        return MessagePoller::tr("Waiting for confirmation to delete files");
    case 34:
        return MessagePoller::tr(
            "Files cannot be uploaded to this library due to file number limit settings.");
    case 35:
        text = MessagePoller::tr(
            "Failed to download file %1. Please check disk space or folder permissions");
        break;
    case 37:
        return MessagePoller::tr("Path has character case conflict with existing file or folder. "
                                 "Will not be downloaded");
    default:
        // Null rather than merely empty: showSyncError() tests isNull() to recognise an id without
        // a text.
        return QString();
    }
    // Id 7 with the path docs/a.txt gives "Update to file docs/a.txt is denied by folder
    // permission setting."
    return text.arg(path);
}

// A string member of the parsed object, "" when it is missing.
QString memberText(const Json &json, const char *key)
{
    const QString value = json.getString(key);
    return value.isNull() ? QString("") : value;
}

void showMessage(const QString &title, const QString &message, const QString &repo_id,
                 const QString &commit_id, const QString &previous_commit_id, bool is_sync_error)
{
    nimbApplet->trayIcon()->showMessage(title, message, repo_id, commit_id, previous_commit_id,
                                        QSystemTrayIcon::Information, is_sync_error);
}

} // namespace

SyncNotification SyncNotification::fromJson(const json_t *object)
{
    // checkNotification() releases the object as soon as this returns, so the result must not
    // point into it.
    const Json json(object);
    return SyncNotification{memberText(json, "type"), memberText(json, "content")};
}

MessagePoller::MessagePoller(QObject *parent)
    : QObject(parent), check_notification_timer_(new QTimer(this)), busy_(false)
{
    connect(check_notification_timer_, &QTimer::timeout, this, &MessagePoller::checkNotification);
}

MessagePoller::~MessagePoller()
{
    // The timer is also a child of this object; deleting it here takes it off the list of
    // children, so it is not deleted a second time.
    delete check_notification_timer_;
}

void MessagePoller::start()
{
    rpc_client_ = nimbApplet->newRpcClient();
    rpc_client_->connectDaemon(false);
    check_notification_timer_->start(kCheckIntervalMs);
    DaemonManager *daemon = nimbApplet->daemonManager();
    // With UniqueConnection another start() does not connect the slots twice, which would run them
    // twice for each signal.
    connect(daemon, &DaemonManager::daemonDead, this, &MessagePoller::onDaemonDead,
            Qt::UniqueConnection);
    connect(daemon, &DaemonManager::daemonRestarted, this, &MessagePoller::onDaemonRestarted,
            Qt::UniqueConnection);
}

void MessagePoller::onDaemonDead()
{
    qDebug("pausing message poller when daemon is dead");
    // rpc_client_ stays set until the restart replaces it, so stopping the timer is what keeps
    // ticks from using it meanwhile.
    check_notification_timer_->stop();
}

void MessagePoller::onDaemonRestarted()
{
    qDebug("reviving message poller when daemon is restarted");
    // The old client was connected to the daemon that died, so a new one is made before the timer
    // runs again.
    rpc_client_ = nimbApplet->newRpcClient();
    rpc_client_->connectDaemon(false);
    check_notification_timer_->start(kCheckIntervalMs);
}

void MessagePoller::checkNotification()
{
    // Tested before anything is fetched, so a skipped tick takes no notification from the daemon
    // that would then be lost.
    if (busy_ || !rpc_client_)
        return;
    json_t *message = nullptr;
    // A call that yields no result counts as one that returned false: this tick ends and the next
    // one asks again.
    if (!nimbApplet->daemonManager()
             ->backgroundCall([&] { return rpc_client_->getSyncNotification(&message); })
             .value_or(false))
        return;
    const SyncNotification notification = SyncNotification::fromJson(message);
    // The reference received from the call is given up before the handling, which can last as long
    // as a question box stays open.
    json_decref(message);
    processNotification(notification);
}

void MessagePoller::processNotification(const SyncNotification &notification)
{
    // Restored however the handling ends.
    struct Busy {
        bool &flag;
        // The earlier value is kept instead of assuming false, so a call nested in another does
        // not clear the outer one's mark.
        bool was;
        explicit Busy(bool &f) : flag(f), was(f) { flag = true; }
        ~Busy() { flag = was; }
    } busy(busy_);

    // The type also fixes the form of the content: tab-separated fields for the two upload types,
    // JSON for sync.error and sync.del_confirmation, and the bare library name for repo.removed.
    const QString &type = notification.type;
    if (type == "sync.done" || type == "sync.multipart_upload")
        showSyncDone(notification);
    else if (type == "sync.error")
        showSyncError(notification.content);
    else if (type == "repo.removed")
        showMessage(getBrand(),
                    tr("Folder for library %1 is removed or moved. The library is unsynced.")
                        .arg(notification.content),
                    QString(), QString(), QString(), false);
    else if (type == "sync.del_confirmation")
        askDeleteConfirmation(notification.content);
    // "transfer" and anything else: nothing to show.
}

void MessagePoller::showSyncDone(const SyncNotification &notification)
{
    // The fields are library name, library id, commit id, previous commit id and description.
    // Empty ones must be kept to hold their places: with tabs written as |, Docs|r1|c2||text gives
    // five parts, the fourth empty, whereas dropping it would leave four and the message would be
    // refused.
    const QStringList parts = notification.content.split('\t', Qt::KeepEmptyParts);
    if (parts.size() != 5) {
        qWarning("Bad sync.done message format");
        return;
    }
    const QString title = notification.type == "sync.done"
                              ? tr("\"%1\" is synchronized").arg(parts[0])
                              : tr("Files uploaded to \"%1\"").arg(parts[0]);
    showMessage(title, translateCommitDesc(parts[4].trimmed()), parts[1].trimmed(),
                parts[2].trimmed(), parts[3].trimmed(), false);
}

void MessagePoller::showSyncError(const QString &content)
{
    json_error_t error;
    json_t *object = json_loads(content.toUtf8().constData(), 0, &error);
    if (!object) {
        qWarning("Failed to parse json: %s", error.text);
        return;
    }
    const Json json(object);
    const QString repo_id = memberText(json, "repo_id");
    const QString repo_name = memberText(json, "repo_name");
    const QString path = memberText(json, "path");
    const qint64 err_id = json.getLong("err_id");
    // Freed after the last member is read; `json` wraps this object and must not be used below.
    json_decref(object);

    // Stored before the text is looked up, so the flag does not depend on a message being shown.
    if (isFlaggedError(err_id))
        LastSyncError::instance()->flagRepoSyncError(repo_id, int(err_id));
    const QString text = syncErrorText(err_id, path);
    if (text.isNull()) {
        qWarning("Unknown sync error id %d", int(err_id));
        return;
    }
    showMessage(repo_name, text, repo_id, "", "", true);
}

void MessagePoller::askDeleteConfirmation(const QString &content)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("Failed to parse json: %s", error.errorString().toUtf8().constData());
        return;
    }
    // Valid JSON can still be an array such as [1], which has no named members to read.
    if (!doc.isObject()) {
        qWarning("Malformed json string: %s", content.toUtf8().constData());
        return;
    }
    const QJsonObject object = doc.object();
    // Takes the daemon's English sentence apart so that it can be put together again in the user's
    // language: Deleted "a.txt" and 3 more files. yields a.txt and 3. The first group is greedy,
    // so a quotation mark inside the file name stays part of the name.
    static const QRegularExpression pattern("Deleted \"(.+)\" and (.+) more files.");
    const QRegularExpressionMatch match =
        pattern.match(object.value("delete_files").toString().trimmed());
    // A sentence of another form leaves this text empty; the question below still names the
    // library.
    const QString text =
        match.hasMatch()
            ? tr("Deleted \"%1\" and %2 more files.").arg(match.captured(1), match.captured(2))
            : QString();
    const QString informative = tr("Do you want to delete files in library \"%1\" ?")
                                    .arg(object.value("repo_name").toString().trimmed());
    const QString confirmation_id = object.value("confirmation_id").toString();

    // The daemon is sent the opposite of the answer: agreeing to the deletion gives resync false,
    // declining gives true.
    const bool resync = !nimbApplet->deletingConfirmationBox(text, informative);
    // A daemon restart during the box has replaced the client since.
    if (rpc_client_)
        rpc_client_->addDelConfirmation(confirmation_id, resync);
}
