/* The client's handling of a file-manager extension request: the fields it
 * reads and the replies it builds from any bytes, as the listener does. */
#include "finder-sync/finder-sync-protocol.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray request(reinterpret_cast<const char *>(data), int(size));
    QString path;
    if (finderSyncRequestPath(request, &path) && path.contains(QLatin1String("/../")))
        __builtin_trap();
    finderSyncRequestRepoId(request);
    const QByteArray reply = finderSyncStatusReply(request, PATH_STATUS_SYNCED);
    if (reply.size() != kFinderSyncStatusReplySize)
        __builtin_trap();
    QByteArray watch(kFinderSyncHeaderSize, '\0');
    finderSyncWriteReplyHeader(request, &watch);
    return 0;
}
