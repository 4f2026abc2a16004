/*
 * Turns the numeric sync error codes into translated messages for the user. translateSyncErrorCode
 * holds the general table; translateFileSyncErrorCode replaces some of its entries with longer
 * texts that point to the "Show sync errors" menu item and hands the other codes on to the general
 * table. Both look the text up at each call, so the result follows the translators installed at
 * that moment. The English text is also the lookup key: rewording it here detaches it from its
 * existing translations until the catalogs are updated.
 */
#include "sync-error-text.h"

#include <QObject>
#include <QtDebug>

// Returns a null string for a code without a message, so a caller can test for that before showing
// anything.
QString translateSyncErrorCode(int code)
{
    // The ids are the daemon's stored and transmitted numbers; the texts are
    // the client's own and differ from the daemon's English ones in places.
    switch (code) {
    // Codes 0 to 2 tell apart what is locked and by whom: a file or a folder by another
    // application, or a file by another user.
    case 0:
        return QObject::tr("File is locked by another application");
    case 1:
        return QObject::tr("Folder is locked by another application");
    case 2:
        return QObject::tr("File is locked by another user");
    case 3:
        return QObject::tr("Path is invalid");
    case 4:
        return QObject::tr("Error when indexing");
    case 5:
        return QObject::tr("Path ends with space or period character");
    case 6:
        return QObject::tr("Path contains invalid characters like '|' or ':'");
    case 7:
        return QObject::tr("Update to file denied by folder permission setting");
    case 8:
        return QObject::tr("Syncing is denied by cloud-only permission settings");
    case 9:
        return QObject::tr("Created or updated a file in a non-writable library or folder");
    case 10:
        return QObject::tr("Permission denied on server");
    case 11:
        return QObject::tr("Do not have write permission to the library");
    case 12:
        return QObject::tr("Storage quota full");
    case 13:
        return QObject::tr("Network error");
    // Codes 14 and 15 are separate so that the user learns which name failed to resolve, the
    // proxy's or the server's.
    case 14:
        return QObject::tr("Cannot resolve proxy address");
    case 15:
        return QObject::tr("Cannot resolve server address");
    case 16:
        return QObject::tr("Cannot connect to server");
    case 17:
        return QObject::tr(
            "Failed to establish secure connection. Please check server SSL certificate");
    case 18:
        // Unlike 16, which reports that no connection was made, 18 and 19 concern a transfer,
        // broken off in one case and timed out in the other.
        return QObject::tr("Data transfer was interrupted. Please check network or firewall");
    case 19:
        return QObject::tr("Data transfer timed out. Please check network or firewall");
    case 20:
        return QObject::tr("Unhandled http redirect from server. Please check server cofiguration");
    case 21:
        return QObject::tr("Server error");
    case 22:
        return QObject::tr("Internal data corrupt on the client. Please try to resync the library");
    case 23:
        return QObject::tr(
            "Failed to write data on the client. Please check disk space or folder permissions");
    case 24:
        return QObject::tr("Library deleted on server");
    case 25:
        return QObject::tr("Library damaged on server");
    case 26:
        return QObject::tr("Not enough memory");
    case 27:
        return QObject::tr("Concurrent updates to file. File is saved as conflict file");
    // A known code with a text of its own; a number outside the table gets a null string instead.
    case 28:
        return QObject::tr("Unknown error");
    // The numbering skips 29, which falls to the default branch. The compiler joins the adjacent
    // literals into one string before tr() sees it, so the space that ends the first piece is part
    // of both the message and the lookup key.
    case 30:
        return QObject::tr("A folder that may contain not-yet-uploaded files is moved to "
                           "nimbrel-recycle-bin folder.");
    case 31:
        return QObject::tr(
            "The file path contains symbols that are not supported by the Windows system");
    case 32:
        return QObject::tr("Library cannot be synced since it has too many files.");
    case 33:
        return QObject::tr("Waiting for confirmation to delete files");
    case 34:
        return QObject::tr(
            "Files cannot be uploaded to this library due to file number limit settings.");
    // Codes 35 and 36 send the user to different places: a failed download to the local disk and
    // folder permissions, a failed block upload to the network or firewall.
    case 35:
        return QObject::tr(
            "Failed to download file. Please check disk space or folder permissions");
    case 36:
        return QObject::tr("Failed to upload file blocks. Please check network or firewall");
    case 37:
        return QObject::tr("Path has character case conflict with existing file or folder. "
                           "Will not be downloaded");
    case 38:
        return QObject::tr("Syncing is stopped by logout. Please re-sync the library if needed");
    case 39:
        return QObject::tr(
            "Encryption key is corrupted. Please create a new library and upload files again");
    case 40:
        return QObject::tr("Failed to monitor local folder changes. Please check Linux inotify "
                           "limits or ignore rules");
    default:
        // 29 (no error) has no message either.
        qWarning("Unknown sync error");
        return QString();
    }
}

// The codes listed here repeat the general message and add where to find details. The two texts
// are separate translation entries, so a change to the wording of one has to be made in the other
// as well.
QString translateFileSyncErrorCode(int code)
{
    switch (code) {
    // The escaped quotes around the menu item belong to the lookup key, so translations must be
    // entered for the text with them.
    case 0:
        return QObject::tr("File is locked by another application. Right click and choose "
                           "\"Show sync errors\" to find details");
    case 4:
        return QObject::tr("Error when indexing. Right click and choose \"Show sync errors\" to "
                           "find details");
    case 5:
        return QObject::tr("Path ends with space or period character. Right click and choose "
                           "\"Show sync errors\" to find details");
    case 6:
        return QObject::tr("Path contains invalid characters like '|' or ':'. Right click and "
                           "choose \"Show sync errors\" to find details");
    case 9:
        return QObject::tr("Created or updated a file in a non-writable library or folder. Right "
                           "click and choose \"Show sync errors\" to find details");
    case 30:
        return QObject::tr("A folder that may contain not-yet-uploaded files is moved to "
                           "nimbrel-recycle-bin folder. Right click and choose \"Show sync "
                           "errors\" to find details");
    case 31:
        return QObject::tr("The file path contains symbols that are not supported by the Windows "
                           "system. Right click and choose \"Show sync errors\" to find details");
    // 35 gets the hint but 36 does not: a failed block upload shows the general text.
    case 35:
        return QObject::tr("Failed to download file. Please check disk space or folder "
                           "permissions. Right click and choose \"Show sync errors\" to find "
                           "details");
    case 37:
        return QObject::tr("Path has character case conflict with existing file or folder. Will "
                           "not be downloaded. Right click and choose \"Show sync errors\" to "
                           "find details");
    // Code 13, for example, gives "Network error" without a hint. Code 29 and unknown numbers also
    // pass through here, so they log the warning and return a null string just as in the general
    // table.
    default:
        return translateSyncErrorCode(code);
    }
}
