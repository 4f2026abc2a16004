// The file-manager extension's context-menu commands, whose requests and
// dialogs are not written yet. GUI thread only.
#pragma once

#include "finder-sync/finder-sync-host.h"

// Stand-ins until the host's commands land: each command and result is
// dropped; nothing is asked of the server and nothing is shown.
inline void FinderSyncHost::doLockFile(const QString &, bool) {}
inline void FinderSyncHost::doShareLink(const QString &) {}
inline void FinderSyncHost::doInternalLink(const QString &) {}
inline void FinderSyncHost::onShareLinkGenerated(const QString &) {}
inline void FinderSyncHost::onShareLinkGeneratedFailed(const ApiError &) {}
inline void FinderSyncHost::onLockFileSuccess() {}
inline void FinderSyncHost::doShowFileHistory(const QString &) {}
inline void FinderSyncHost::doShowFileLockedBy(const QString &) {}
inline void FinderSyncHost::onGetFileLockInfoSuccess(bool, const QString &) {}
inline void FinderSyncHost::onGetFileLockInfoFailed(const ApiError &) {}
inline void FinderSyncHost::onGetSmartLinkSuccess(const QString &, const QString &) {}
inline void FinderSyncHost::onGetSmartLinkFailed(const ApiError &) {}
inline void FinderSyncHost::doShareToUser(const QString &) {}
inline void FinderSyncHost::doShareToGroup(const QString &) {}
inline void FinderSyncHost::doGetUploadLink(const QString &) {}
inline void FinderSyncHost::onGetUploadLinkSuccess(const QString &) {}
inline void FinderSyncHost::onGetUploadLinkFailed(const ApiError &) {}
