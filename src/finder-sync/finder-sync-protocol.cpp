/*
 * Reads the extension's requests by fixed offsets and builds the replies to them. Integers go
 * through getU32 and putU32, which fix the byte order in one place. A watch-set reply is grown
 * from records and padded with its header left blank; finderSyncWriteReplyHeader fills that in and
 * must run once the length is final.
 */
#include "finder-sync/finder-sync-protocol.h"

#include <QStringList>

namespace
{

// Reads little-endian: the bytes 01 02 00 00 give 513. The unsigned casts keep a byte above 127
// from being sign-extended.
uint32_t getU32(const QByteArray &b, int at)
{
    if (b.size() < at + 4)
        return 0;
    const auto *p = reinterpret_cast<const uint8_t *>(b.constData() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void putU32(QByteArray *b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = char(uint8_t(v >> (8 * i)));
}

// 6.3.0 packed as major * 2^20 + minor * 2^10 + patch.
const qint64 kInternalLinkVersion = 0x600C00;

} // namespace

PathStatus finderSyncPathStatusFromWord(const QString &word)
{
    // The position is the enum value ("synced" at 4 is PATH_STATUS_SYNCED), so both lists must
    // change together.
    static const char *const kWords[] = {"none",     "syncing", "error",  "ignored",     "synced",
                                         "readonly", "paused",  "locked", "locked_by_me"};
    for (uint32_t i = 0; i < sizeof(kWords) / sizeof(kWords[0]); ++i)
        if (word == QLatin1String(kWords[i]))
            return PathStatus(i);
    return PATH_STATUS_NONE;
}

bool finderSyncInternalLinkSupported(const Account &account)
{
    const ServerInfo &info = account.serverInfo;
    // The sum keeps version order while minor and patch stay below 1024: 6.2.9 packs to 0x600809,
    // below the limit, and 7.0.0 to 0x700000, above it.
    qint64 packed = (qint64(info.majorVersion) << 20) + (qint64(info.minorVersion) << 10) +
                    qint64(info.patchVersion);
    return packed >= kInternalLinkVersion;
}

QByteArray finderSyncWatchSetRecords(const std::vector<LocalRepo> &repos, int header_size,
                                     int max_entries)
{
    size_t count = repos.size();
    if (max_entries >= 0 && size_t(max_entries) < count)
        count = size_t(max_entries);
    QByteArray records;
    for (size_t i = 0; i < count; ++i) {
        const LocalRepo &repo = repos[i];
        QByteArray id = repo.id.toUtf8().left(kFinderSyncRepoIdSize);
        id.append(QByteArray(kFinderSyncRepoIdSize - id.size(), '\0'));
        QByteArray text =
            repo.worktree.toUtf8() + '\t' +
            (finderSyncInternalLinkSupported(repo.account) ? "internal-link-supported"
                                                           : "internal-link-unsupported");
        records += id;
        records += text;
        records += '\0';
        records += char(uint8_t(repo.sync_state));
        records += '\0';
    }
    QByteArray out(header_size, '\0');
    out += records;
    // The outer % 4 adds nothing to an aligned length: 93 bytes gain 3, 96 gain none.
    out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    return out;
}

bool finderSyncRequestPath(const QByteArray &request, QString *path)
{
    QByteArray field = request.mid(kFinderSyncPathOffset, kFinderSyncPathSize);
    int end = field.indexOf('\0');
    if (end < 0)
        return false;
    *path = QString::fromUtf8(field.left(end));
    // *path is already set here, so callers can log a refused path; "a..b" passes, "a/../b" does
    // not.
    const QStringList parts = path->split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

QString finderSyncRequestRepoId(const QByteArray &request)
{
    QByteArray field = request.mid(kFinderSyncRepoIdOffset, kFinderSyncRepoIdSize);
    int end = field.indexOf('\0');
    // An id of 36 bytes fills the field, so a missing zero byte is accepted here, unlike in the
    // path.
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

void finderSyncWriteReplyHeader(const QByteArray &request, QByteArray *reply)
{
    putU32(reply, 0, getU32(request, 0) & 0x1f);
    putU32(reply, 4, uint32_t(reply->size()));
    putU32(reply, 8, getU32(request, 8));
    putU32(reply, 12, 0);
    putU32(reply, 16, 0);
    putU32(reply, 20, getU32(request, 20) + 1);
}

QByteArray finderSyncStatusReply(const QByteArray &request, PathStatus status)
{
    QByteArray reply(kFinderSyncStatusReplySize, '\0');
    // Depends only on the request and the reply's length, so a caller that writes the header again
    // gets the same bytes.
    finderSyncWriteReplyHeader(request, &reply);
    putU32(&reply, 32, status);
    return reply;
}
