/*
 * Translates the settings' switch into calls of the nimb_fm_extension functions; no state is kept
 * here, so each query asks them afresh.
 */
#include "finder-sync-extension-helper.h"

#include "file-manager-extension.h"

#include <QtGlobal>

#include <string>

bool FinderSyncExtensionHelper::isInstalled()
{
    return nimb_fm_extension_installed();
}

bool FinderSyncExtensionHelper::isEnabled()
{
    // A missing module reads as off, even with no disable flag set.
    return nimb_fm_extension_installed() && !nimb_fm_extension_disabled();
}

bool FinderSyncExtensionHelper::isBundled()
{
    const std::string path = nimb_fm_extension_module_path();
    const bool found = nimb_fm_extension_installed();
    if (found)
        qDebug("[FinderSync] found bundled plugin at %s", path.c_str());
    else
        qDebug("[FinderSync] unable to find bundled plugin at %s", path.c_str());
    return found;
}

bool FinderSyncExtensionHelper::reinstall(bool force)
{
    Q_UNUSED(force);
    if (!isBundled())
        return false;
    qDebug("[FinderSync] current plugin detected: %s", nimb_fm_extension_module_path().c_str());
    return true;
}

bool FinderSyncExtensionHelper::setEnable(bool enable)
{
    // The flag means disabled, hence the negation: setEnable(true) passes false. A result of 0 is
    // success.
    return nimb_fm_extension_set_disabled(!enable) == 0;
}
