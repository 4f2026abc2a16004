// The extension's view of its messages to the desktop client: the request it
// builds, the two replies it reads, and the records of a watch set. Pure
// functions over bytes; any thread. The client's side of the same format
// lives in src/finder-sync/ (on Qt); both follow the layout below.
//
// In a watch-set record the internal-link flag is the text after the last tab,
// so a work tree whose name holds a tab is read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fmext
{

const uint32_t kFinderSyncProtocolVersion = 4;
const size_t kFinderSyncHeaderSize = 24;
const size_t kFinderSyncRequestSize = 1092;
const size_t kFinderSyncStatusReplySize = 36;
const size_t kFinderSyncRepoIdOffset = 32;
const size_t kFinderSyncRepoIdSize = 36;
const size_t kFinderSyncPathOffset = 68;
const size_t kFinderSyncPathSize = 1024;
const size_t kFinderSyncStatusOffset = 32;
// Header bits of a request that wants a reply (copy-send to the client,
// make-send-once of our port) and of a one-way command (copy-send only).
const uint32_t kFinderSyncReplyRequestBits = 0x1513;
const uint32_t kFinderSyncOneWayBits = 0x13;
// A non-zero local port asks the transport for a reply handle.
const uint32_t kFinderSyncReplyPort = 1;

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
const uint32_t kPathStatusCount = 9;

// One watched library as the extension keeps it; not the client's record of
// the same name.
struct LocalRepo {
    enum SyncState : uint8_t {
        SYNC_STATE_AUTO_SYNC_OFF = 0,
        SYNC_STATE_WAITING,
        SYNC_STATE_INITIALIZING,
        SYNC_STATE_IN_PROGRESS,
        SYNC_STATE_SYNCHRONIZED,
        SYNC_STATE_ERROR,
        SYNC_STATE_UNKNOWN,
        SYNC_STATE_INVALID,
    };
    std::string repo_id;
    std::string worktree; // absolute, no trailing "/"
    SyncState status = SYNC_STATE_UNKNOWN;
    bool internal_link_supported = false;
};

// The fields of `text` as line reads with `separator` as the line end give
// them: no empty field after a trailing separator, none for an empty text.
std::vector<std::string> split_string(const std::string &text, char separator);

// The records of a watch-set reply's payload; a malformed or cut record ends
// the parse and keeps the records before it. Never reads past `length`.
// The caller owns the result.
std::vector<LocalRepo> *deserializeWatchSet(const char *payload, unsigned length);

// A whole request: the header for a reply (`with_reply`) or a one-way
// command, `version`, `command`, `repo_id` (cut to its field) and `path`.
// False, and nothing built, when `path` does not fit its field with its
// terminating zero: a cut path could name another file.
bool buildRequest(uint32_t command, uint32_t id, bool with_reply, const char *repo_id,
                  const char *path, uint8_t out[kFinderSyncRequestSize]);

} // namespace fmext
