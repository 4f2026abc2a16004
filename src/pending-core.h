// Core functions the application object and the services call but whose
// own code is not written yet. Each stand-in below has the interface its
// callers use and says in one comment what it does not do yet. GUI thread
// only.
#pragma once

#include "account-manager.h"

// Stand-ins until account refresh and library sync tokens land: no request
// is sent and nothing is stored or emitted, so every account keeps the
// server information and profile it was loaded with, and a re-logged
// account's libraries get no sync token the daemon lacks.
inline void AccountManager::updateServerInfoForAllAccounts() {}
inline void AccountManager::updateAccountServerInfo(const Account &account) {}
inline void AccountManager::updateAccountInfo(const Account &account, const AccountInfo &info) {}
inline void AccountManager::getSyncedReposToken(const Account &account) {}

// Stand-ins until the file-manager host lands: no listener is started.
inline void finderSyncListenerStart() {}
inline void finderSyncListenerStop() {}
