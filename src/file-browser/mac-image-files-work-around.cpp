/*
 * Keeps one clock reading per exact path string, overwritten at a later opening, and compares it
 * with the same clock when asked, so both calls must spell the path alike.
 */
#include "file-browser/mac-image-files-work-around.h"

#include "file-browser/browser-clock.h"
#include "process-singletons.h"
#include "utils/mime-table.h"

namespace
{

// Viewers touch a file they opened within this time.
const qint64 kImageWindowMs = 10000;

} // namespace

MacImageFilesWorkAround *MacImageFilesWorkAround::instance()
{
    return processInstance<MacImageFilesWorkAround>();
}

void MacImageFilesWorkAround::fileOpened(const QString &local_path)
{
    const QString mime = mimeTypeFromFileName(local_path);
    if (mime.startsWith(QLatin1String("image")) || mime == QLatin1String("application/pdf"))
        images_[local_path] = fileBrowserNowMs();
}

bool MacImageFilesWorkAround::isRecentOpenedImage(const QString &local_path) const
{
    const auto it = images_.constFind(local_path);
    // Opened at 5000, a file counts as recent through 14999 and no longer at 15000.
    return it != images_.constEnd() && fileBrowserNowMs() < it.value() + kImageWindowMs;
}
