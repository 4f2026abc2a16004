// The byte formats between the client and the file-manager extension: the
// one request the extension sends, the status and watch-set replies, and the
// mapping of the daemon's path-status words. Pure functions over bytes; any
// thread.
#pragma once

#include "rpc/local-repo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

const uint32_t kFinderSyncProtocolVersion = 4;
const int kFinderSyncRequestSize = 1092;
const int kFinderSyncStatusReplySize = 36;
const int kFinderSyncHeaderSize = 24;
const int kFinderSyncRepoIdOffset = 32;
const int kFinderSyncRepoIdSize = 36;
const int kFinderSyncPathOffset = 68;
const int kFinderSyncPathSize = 1024;

namespace FinderSyncClient
{
enum CommandType : uint32_t {
    GetWatchSet = 0,
    DoShareLink = 1,
    DoGetFileStatus = 2,
    DoInternalLink = 3,
    DoLockFile = 4,
    DoUnlockFile = 5,
    DoShowFileHistory = 6,
    DoShowFileLockedBy = 7,
    DoGetUploadLink = 8,
    DoShareToUser = 9,
    DoShareToGroup = 10,
};
}

enum PathStatus : uint32_t {
    PATH_STATUS_NONE = 0,
    PATH_STATUS_SYNCING,
    PATH_STATUS_ERROR,
    PATH_STATUS_IGNORED,
    PATH_STATUS_SYNCED,
    PATH_STATUS_READONLY,
    PATH_STATUS_PAUSED,
    PATH_STATUS_LOCKED,
    PATH_STATUS_LOCKED_BY_ME,
};

// Exact, case-sensitive; any other word is PATH_STATUS_NONE.
PathStatus finderSyncPathStatusFromWord(const QString &word);

// "internal-link-supported" from server version 6.3.0 on.
bool finderSyncInternalLinkSupported(const Account &account);

// The watch-set reply: `header_size` zero bytes for the caller, a record per
// library of the first `max_entries` (negative: all), zero padding to a
// multiple of 4.
QByteArray finderSyncWatchSetRecords(const std::vector<LocalRepo> &repos, int header_size,
                                     int max_entries);

// The path field of a request: false when it holds no zero byte (the sender
// overran it) or has "." or ".." components, which could name a file outside
// the library; else true with *path decoded from UTF-8.
bool finderSyncRequestPath(const QByteArray &request, QString *path);
// The repo_id field decoded from UTF-8 (at most 36 bytes, up to a zero byte).
QString finderSyncRequestRepoId(const QByteArray &request);

// Fills the 24-byte reply header of `reply` (bits, size = reply length, the
// request's reply port, msgh_id + 1) from `request`.
void finderSyncWriteReplyHeader(const QByteArray &request, QByteArray *reply);
// The 36-byte status reply.
QByteArray finderSyncStatusReply(const QByteArray &request, PathStatus status);
