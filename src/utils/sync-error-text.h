// Messages for the user of the daemon's sync error ids (0 to 40; 29 is "no
// error"), translated in the context "QObject". Free functions without
// state; safe on any thread.
#pragma once

#include <QString>

// The message of a sync error id. 29 and ids outside 0..40 log the warning
// "Unknown sync error" and give an empty text.
QString translateSyncErrorCode(int code);

// The longer message painted into a library's row for errors that concern
// one file (it points to the sync errors list); the plain message for the
// other ids.
QString translateFileSyncErrorCode(int code);
